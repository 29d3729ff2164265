<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>LumMainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Render</source>
        <translation>&amp;Renderizar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Abrir reciente</translation>
    </message>
    <message>
        <source>Revision Manager...</source>
        <translation>Gestor de revisiones...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>&amp;Export to OBJ...</source>
        <translation>&amp;Exportar a OBJ...</translation>
    </message>
    <message>
        <source>Open Package...</source>
        <translation>Abrir paquete...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>Guardar paquete...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Add Ground Plane</source>
        <translation>Añadir suelo</translation>
    </message>
    <message>
        <source>Clear Geometry</source>
        <translation>Borrar geometría</translation>
    </message>
    <message>
        <source>Set Model Units</source>
        <translation>Definir unidades del modelo</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>Guardar captura</translation>
    </message>
    <message>
        <source>Pause Realtime Render</source>
        <translation>Pausar render en tiempo real</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>Modo rendimiento</translation>
    </message>
    <message>
        <source>Model Sets</source>
        <translation>Conjuntos de modelos</translation>
    </message>
    <message>
        <source>Next Model Set</source>
        <translation>Siguiente conjunto de modelos</translation>
    </message>
    <message>
        <source>Show All Model Sets</source>
        <translation>Mostrar todos los conjuntos</translation>
    </message>
    <message>
        <source>Log...</source>
        <translation>Registro...</translation>
    </message>
    <message>
        <source>Show Coordinate Legend</source>
        <translation>Mostrar leyenda de coordenadas</translation>
    </message>
    <message>
        <source>Heads-Up Display</source>
        <translation>Información superpuesta</translation>
    </message>
    <message>
        <source>Selection Outlines</source>
        <translation>Contornos de selección</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>Mostrar fuentes de luz</translation>
    </message>
    <message>
        <source>Show Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Modo presentación</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>Mostrar barra de herramientas</translation>
    </message>
    <message>
        <source>Hot Keys Overview...</source>
        <translation>Resumen de atajos...</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <source>Disclaimers</source>
        <translation>Avisos legales</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura</translation>
    </message>
</context>
<context>
    <name>LumMainToolBar</name>
    <message>
        <source>Show text</source>
        <translation>Mostrar texto</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>Ocultar texto</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeños</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medianos</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grandes</translation>
    </message>
</context>
<context>
    <name>LumPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LumGeneralPage</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>Plugins</source>
        <translation>Complementos</translation>
    </message>
</context>
</TS>
