<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>API</name>
    <message>
        <source>Abbe number</source>
        <translation>Número de Abbe</translation>
    </message>
    <message>
        <source>Abbe Number (Dispersion)</source>
        <translation>Número de Abbe (dispersión)</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Apply to back of geometry</source>
        <translation>Aplicar a la cara posterior de la geometría</translation>
    </message>
    <message>
        <source>Apply to front of geometry</source>
        <translation>Aplicar a la cara frontal de la geometría</translation>
    </message>
    <message>
        <source>Axial Noise</source>
        <translation>Ruido axial</translation>
    </message>
    <message>
        <source>Backscatter</source>
        <translation>Retrodispersión</translation>
    </message>
    <message>
        <source>Backside Base Color</source>
        <translation>Color base posterior</translation>
    </message>
    <message>
        <source>Backside Wire Color</source>
        <translation>Color de alambre posterior</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Color base</translation>
    </message>
    <message>
        <source>Base transmission</source>
        <translation>Transmisión base</translation>
    </message>
    <message>
        <source>Base Transmission Color</source>
        <translation>Color de transmisión base</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>Altura del relieve</translation>
    </message>
    <message>
        <source>Bump Scale</source>
        <translation>Escala del relieve</translation>
    </message>
    <message>
        <source>Bumpiness</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>Clear-coat Refraction Index</source>
        <translation>Índice de refracción de la capa transparente</translation>
    </message>
    <message>
        <source>Clear-coat Roughness</source>
        <translation>Rugosidad de la capa transparente</translation>
    </message>
    <message>
        <source>Clip geometry below ground</source>
        <translation>Recortar la geometría bajo el suelo</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Color1</source>
        <translation>Color1</translation>
    </message>
    <message>
        <source>Color2</source>
        <translation>Color2</translation>
    </message>
    <message>
        <source>Color Density</source>
        <translation>Densidad del color</translation>
    </message>
    <message>
        <source>Color Noise</source>
        <translation>Ruido de color</translation>
    </message>
    <message>
        <source>Contour Color</source>
        <translation>Color del contorno</translation>
    </message>
    <message>
        <source>Contour Angle</source>
        <translation>Ángulo del contorno</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>Ancho del contorno</translation>
    </message>
    <message>
        <source>Contour Quality</source>
        <translation>Calidad del contorno</translation>
    </message>
    <message>
        <source>Contour width is in pixels</source>
        <translation>El ancho del contorno se mide en píxeles</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Convirtiendo la geometría de Lumetra</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Difuso</translation>
    </message>
    <message>
        <source>Diffuse Transmission</source>
        <translation>Transmisión difusa</translation>
    </message>
    <message>
        <source>Dispersion Samples</source>
        <translation>Muestras de dispersión</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distancia</translation>
    </message>
    <message>
        <source>Edginess</source>
        <translation>Aristas</translation>
    </message>
    <message>
        <source>Environment Shadows</source>
        <translation>Sombras del entorno</translation>
    </message>
    <message>
        <source>Fall-off</source>
        <translation>Atenuación</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Fresnel</source>
        <translation>Fresnel</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>Iluminación global</translation>
    </message>
    <message>
        <source>Glossy</source>
        <translation>Brillante</translation>
    </message>
    <message>
        <source>Glossy Samples</source>
        <translation>Muestras de lustre</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Indirect multiplier</source>
        <translation>Multiplicador indirecto</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Interior Edge Contour</source>
        <translation>Contorno de aristas interiores</translation>
    </message>
    <message>
        <source>Internal Culling</source>
        <translation>Ocultación interna</translation>
    </message>
    <message>
        <source>Ior</source>
        <translation>IOR</translation>
    </message>
    <message>
        <source>Ior out</source>
        <translation>IOR exterior</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>Lumen</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Magnitud</translation>
    </message>
    <message>
        <source>Material Contour</source>
        <translation>Contorno de material</translation>
    </message>
    <message>
        <source>Metal Color</source>
        <translation>Color del metal</translation>
    </message>
    <message>
        <source>Metal Coverage</source>
        <translation>Cobertura del metal</translation>
    </message>
    <message>
        <source>Metal flake size</source>
        <translation>Tamaño de las escamas metálicas</translation>
    </message>
    <message>
        <source>Metal Flake Size</source>
        <translation>Tamaño de las escamas metálicas</translation>
    </message>
    <message>
        <source>Metal flake visibility</source>
        <translation>Visibilidad de las escamas metálicas</translation>
    </message>
    <message>
        <source>Metal Flake Visibility</source>
        <translation>Visibilidad de las escamas metálicas</translation>
    </message>
    <message>
        <source>Metal Roughness</source>
        <translation>Rugosidad del metal</translation>
    </message>
    <message>
        <source>Metal samples</source>
        <translation>Muestras del metal</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>espejo</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Modulate</source>
        <translation>Modular</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicador</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normalmap</source>
        <translation>Mapa de normales</translation>
    </message>
    <message>
        <source>Normalmap angle</source>
        <translation>Ángulo del mapa de normales</translation>
    </message>
    <message>
        <source>Normalmap height</source>
        <translation>Altura del mapa de normales</translation>
    </message>
    <message>
        <source>Normalmap shift u</source>
        <translation>Desplazamiento u del mapa de normales</translation>
    </message>
    <message>
        <source>Normalmap shift v</source>
        <translation>Desplazamiento v del mapa de normales</translation>
    </message>
    <message>
        <source>Normalmap tile u</source>
        <translation>Repetición u del mapa de normales</translation>
    </message>
    <message>
        <source>Normalmap tile v</source>
        <translation>Repetición v del mapa de normales</translation>
    </message>
    <message>
        <source>Normalmap wrapmode u</source>
        <translation>Modo de ajuste u del mapa de normales</translation>
    </message>
    <message>
        <source>Normalmap wrapmode v</source>
        <translation>Modo de ajuste v del mapa de normales</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>Modo de opacidad</translation>
    </message>
    <message>
        <source>Outline Contour</source>
        <translation>Contorno exterior</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Reflectivity</source>
        <translation>Reflectividad</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>Índice de refracción</translation>
    </message>
    <message>
        <source>Refraction Index Outside</source>
        <translation>Índice de refracción exterior</translation>
    </message>
    <message>
        <source>Ring Width</source>
        <translation>Ancho de los anillos</translation>
    </message>
    <message>
        <source>Ring Noise</source>
        <translation>Ruido de los anillos</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>Rugosidad</translation>
    </message>
    <message>
        <source>Roughness Transmission</source>
        <translation>Rugosidad de transmisión</translation>
    </message>
    <message>
        <source>Roughness x</source>
        <translation>Rugosidad x</translation>
    </message>
    <message>
        <source>Roughness X</source>
        <translation>Rugosidad X</translation>
    </message>
    <message>
        <source>Roughness y</source>
        <translation>Rugosidad y</translation>
    </message>
    <message>
        <source>Roughness Y</source>
        <translation>Rugosidad Y</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Shadow modulate</source>
        <translation>Modular sombra</translation>
    </message>
    <message>
        <source>Shadow Multiplier</source>
        <translation>Multiplicador de sombra</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Color de sombra</translation>
    </message>
    <message>
        <source>Sheen</source>
        <translation>Satinado</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Especular</translation>
    </message>
    <message>
        <source>Specular angle</source>
        <translation>Ángulo especular</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>Color especular</translation>
    </message>
    <message>
        <source>Specular shift u</source>
        <translation>Desplazamiento u especular</translation>
    </message>
    <message>
        <source>Specular shift v</source>
        <translation>Desplazamiento v especular</translation>
    </message>
    <message>
        <source>Specular tile u</source>
        <translation>Repetición u especular</translation>
    </message>
    <message>
        <source>Specular tile v</source>
        <translation>Repetición v especular</translation>
    </message>
    <message>
        <source>Specular Transmission</source>
        <translation>Transmisión especular</translation>
    </message>
    <message>
        <source>Specular wrapmode u</source>
        <translation>Modo de ajuste u especular</translation>
    </message>
    <message>
        <source>Specular wrapmode v</source>
        <translation>Modo de ajuste v especular</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Especularidad</translation>
    </message>
    <message>
        <source>Specularmap</source>
        <translation>Mapa especular</translation>
    </message>
    <message>
        <source>Subsurface Color</source>
        <translation>Color subsuperficial</translation>
    </message>
    <message>
        <source>Surface Color</source>
        <translation>Color de superficie</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
    <message>
        <source>Texture angle</source>
        <translation>Ángulo de la textura</translation>
    </message>
    <message>
        <source>Texture Color</source>
        <translation>Color de la textura</translation>
    </message>
    <message>
        <source>Texture modulate</source>
        <translation>Modular textura</translation>
    </message>
    <message>
        <source>Texture shift u</source>
        <translation>Desplazamiento u de la textura</translation>
    </message>
    <message>
        <source>Texture shift v</source>
        <translation>Desplazamiento v de la textura</translation>
    </message>
    <message>
        <source>Texture tile u</source>
        <translation>Repetición u de la textura</translation>
    </message>
    <message>
        <source>Texture tile v</source>
        <translation>Repetición v de la textura</translation>
    </message>
    <message>
        <source>Texture wrapmode u</source>
        <translation>Modo de ajuste u de la textura</translation>
    </message>
    <message>
        <source>Texture wrapmode v</source>
        <translation>Modo de ajuste v de la textura</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Transform Obj To Uv</source>
        <translation>Transformar objeto a UV</translation>
    </message>
    <message>
        <source>Translucency</source>
        <translation>Translucidez</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Transmission Out</source>
        <translation>Transmisión exterior</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>Doble cara</translation>
    </message>
    <message>
        <source>Twosided</source>
        <translation>Doble cara</translation>
    </message>
    <message>
        <source>Two-sided</source>
        <translation>Doble cara</translation>
    </message>
    <message>
        <source>Use color map alpha</source>
        <translation>Usar alfa del mapa de color</translation>
    </message>
    <message>
        <source>Use Diffuse Map Alpha</source>
        <translation>Usar alfa del mapa difuso</translation>
    </message>
    <message>
        <source>Uv</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Vein Thickness</source>
        <translation>Grosor de las vetas</translation>
    </message>
    <message>
        <source>Vein Noise</source>
        <translation>Ruido de las vetas</translation>
    </message>
    <message>
        <source>Vein Noise Scale</source>
        <translation>Escala del ruido de las vetas</translation>
    </message>
    <message>
        <source>Visible in Caustics (experimental)</source>
        <translation>Visible en cáusticas (experimental)</translation>
    </message>
    <message>
        <source>Visible to Camera</source>
        <translation>Visible para la cámara</translation>
    </message>
    <message>
        <source>Visible to the eye</source>
        <translation>Visible a la vista</translation>
    </message>
    <message>
        <source>Visible in reflections</source>
        <translation>Visible en reflejos</translation>
    </message>
    <message>
        <source>Visible in Reflections</source>
        <translation>Visible en reflejos</translation>
    </message>
    <message>
        <source>Visible in Shadows</source>
        <translation>Visible en sombras</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Wire Color</source>
        <translation>Color de alambre</translation>
    </message>
</context>
<context>
    <name>BatchJob</name>
    <message>
        <source>Cannot start Lumetra 4 (already installed?)
</source>
        <translation>No se puede iniciar Lumetra 4 (¿ya está instalado?)
</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4</source>
        <translation>Error al inicializar Lumetra 4</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4. Incompatible zevrender version.</source>
        <translation>Error al inicializar Lumetra 4. Versión de zevrender incompatible.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;
</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;
</translation>
    </message>
    <message>
        <source>Lumetra 4 requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra 4 on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra 4 requiere un procesador con el juego de instrucciones SSE2 o superior. No podrá ejecutar Lumetra 4 en este equipo. Si tiene preguntas, póngase en contacto con Orvane en %1</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4 API
</source>
        <translation>Error al inicializar la API de Lumetra 4
</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra 4
</source>
        <translation>No se pudo inicializar Lumetra 4
</translation>
    </message>
    <message>
        <source>Failed reading input file &quot;%1&quot;. Please contact %2</source>
        <translation>Error al leer el archivo de entrada &quot;%1&quot;. Póngase en contacto con %2</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>No se pudo escribir la salida VR en %1. Los fotogramas se conservan en %2.</translation>
    </message>
    <message>
        <source>Cannot create the output folder %1. Nothing was rendered.</source>
        <translation>No se puede crear la carpeta de salida %1. No se ha renderizado nada.</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render: this run writes %2 instead.</source>
        <translation>%1 ya existe de un render anterior: esta ejecución escribe %2 en su lugar.</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render, and the job&apos;s names give no free name to write instead. Nothing was rendered.</source>
        <translation>%1 ya existe de un render anterior y los nombres del trabajo no dan ningún nombre libre que escribir en su lugar. No se ha renderizado nada.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both! The animation of %1 has neither &quot;Video Output&quot; nor &quot;Frames Output&quot; chosen. Nothing was rendered.</source>
        <translation>¡Debe elegir codificar vídeo, crear fotogramas o ambas cosas! La animación de %1 no tiene elegida ni &quot;Salida de vídeo&quot; ni &quot;Salida de fotogramas&quot;. No se ha renderizado nada.</translation>
    </message>
    <message>
        <source>Saved passes beside it: %1</source>
        <translation>Pases guardados a su lado: %1</translation>
    </message>
    <message>
        <source>Saved render to %1 (render region %2)</source>
        <translation>Render guardado en %1 (región de render %2)</translation>
    </message>
    <message>
        <source>Saved frames to %1 (render region %2)</source>
        <translation>Fotogramas guardados en %1 (región de render %2)</translation>
    </message>
    <message>
        <source>Saved movie to %1 (render region %2)</source>
        <translation>Película guardada en %1 (región de render %2)</translation>
    </message>
</context>
<context>
    <name>LocalConnection</name>
    <message>
        <source>Connection error: %1</source>
        <translation>Error de conexión: %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Sin conexión</translation>
    </message>
</context>
<context>
    <name>LocalSocket</name>
    <message>
        <source>Connection error: %1</source>
        <translation>Error de conexión: %1</translation>
    </message>
    <message>
        <source>The local server %1 belongs to another user: nothing is sent to it.</source>
        <translation>El servidor local %1 pertenece a otro usuario: no se le envía nada.</translation>
    </message>
</context>
<context>
    <name>LumAboutDialog</name>
    <message>
        <source>Disclaimers</source>
        <translation>Avisos legales</translation>
    </message>
    <message>
        <source>Light for your products</source>
        <translation>Luz para sus productos</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>LumAddColorDialog</name>
    <message>
        <source>Edit Color</source>
        <translation>Editar color</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>Añadir color</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>Nombre del color</translation>
    </message>
    <message>
        <source>Please specify a color name</source>
        <translation>Indique un nombre para el color</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>Ya existe un color con ese nombre.
Indique otro nombre.</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>Nombre del color:</translation>
    </message>
</context>
<context>
    <name>LumAddToGroupDialog</name>
    <message>
        <source>New Group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>Añadir al grupo</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>Nombre del grupo:</translation>
    </message>
</context>
<context>
    <name>LumAdvancedPage</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Fast realtime updates</source>
        <translation>Actualizaciones rápidas en tiempo real</translation>
    </message>
    <message>
        <source>Graphics effects</source>
        <translation>Efectos gráficos</translation>
    </message>
    <message>
        <source>Use gloss instead of roughness for materials.</source>
        <translation>Usar lustre en lugar de rugosidad en los materiales.</translation>
    </message>
    <message>
        <source>Link materials of duplicate parts</source>
        <translation>Vincular los materiales de piezas duplicadas</translation>
    </message>
    <message>
        <source>Respect animation ordering</source>
        <translation>Respetar el orden de las animaciones</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sin proxy</translation>
    </message>
    <message>
        <source>Automatic proxy detection</source>
        <translation>Detección automática del proxy</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>SOCKS v5</source>
        <translation>SOCKS v5</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>Activar autenticación del proxy</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>The information level to display and onwards.</source>
        <translation>Nivel de información a partir del cual se muestra.</translation>
    </message>
    <message>
        <source>Display log window on critical errors</source>
        <translation>Mostrar la ventana de registro ante errores críticos</translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation>Enlace en vivo</translation>
    </message>
    <message>
        <source>Live Linking Network Port</source>
        <translation>Puerto de red del enlace en vivo</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>History back buffer %1 entries</source>
        <translation>Historial en búfer: %1 entradas</translation>
    </message>
</context>
<context>
    <name>LumAnimationCameraWidget</name>
    <message>
        <source>Select the camera that you want to animate</source>
        <translation>Seleccione la cámara que quiere animar</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>Añadir cámara</translation>
    </message>
    <message>
        <source>The free camera cannot be animated: choose a stored camera, or add one with Add camera, which starts where the view stands.</source>
        <translation>La cámara libre no se puede animar: elija una cámara guardada o añada una con «Añadir cámara», que empieza donde está la vista.</translation>
    </message>
</context>
<context>
    <name>LumAnimationModelWidget</name>
    <message>
        <source>Select the models that you want the animation to be applied to</source>
        <translation>Seleccione los modelos a los que se aplicará la animación</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Each animation moves one model, group or part; a turntable turns one model with all its parts. Add another animation for each further model.</source>
        <translation>Cada animación mueve un modelo, grupo o pieza; una plataforma giratoria gira un modelo con todas sus piezas. Añada otra animación para cada modelo adicional.</translation>
    </message>
</context>
<context>
    <name>LumAnimationProperties</name>
    <message>
        <source>Select an animation node to edit</source>
        <translation>Seleccione un nodo de animación para editarlo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Translate X</source>
        <translation>Trasladar X</translation>
    </message>
    <message>
        <source>Translate Y</source>
        <translation>Trasladar Y</translation>
    </message>
    <message>
        <source>Translate Z</source>
        <translation>Trasladar Z</translation>
    </message>
    <message>
        <source>Original local</source>
        <translation>Local original</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Axis orientation:</source>
        <translation>Orientación de los ejes:</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslación</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Degrees:</source>
        <translation>Grados:</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Center of rotation:</source>
        <translation>Centro de rotación:</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sentido horario</translation>
    </message>
    <message>
        <source>Counter Clockwise</source>
        <translation>Sentido antihorario</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>Eje:</translation>
    </message>
    <message>
        <source>Pivot point</source>
        <translation>Pivote</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Helper object:</source>
        <translation>Objeto auxiliar:</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Dynamic Pivot Point</source>
        <translation>Pivote dinámico</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Ajustes de tiempo</translation>
    </message>
    <message>
        <source>Motion ease</source>
        <translation>Suavizado del movimiento</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Self</source>
        <translation>Propio</translation>
    </message>
    <message>
        <source>The end must come after the start, %1.</source>
        <translation>El final debe ir después del inicio, %1.</translation>
    </message>
</context>
<context>
    <name>LumAnimationTypeWidget</name>
    <message>
        <source>Choose which type of animation you want to add to your project</source>
        <translation>Elija el tipo de animación que quiere añadir al proyecto</translation>
    </message>
    <message>
        <source>Camera animation:</source>
        <translation>Animación de cámara:</translation>
    </message>
    <message>
        <source>Model/part animation:</source>
        <translation>Animación de modelo/pieza:</translation>
    </message>
</context>
<context>
    <name>LumAnimationWizard</name>
    <message>
        <source>Turntable</source>
        <translation>Plataforma giratoria</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>plataforma giratoria %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslación</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>traslación %1</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>rotación %1</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Órbita</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>órbita %1</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>zoom %1</source>
        <translation>zoom %1</translation>
    </message>
    <message>
        <source>Inclination</source>
        <translation>Inclinación</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>inclinación %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Animation Type</source>
        <translation>Tipo de animación</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>Asistente de animación</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>The animation &quot;%1&quot; cannot be added to &quot;%2&quot;.</source>
        <translation>La animación &quot;%1&quot; no se puede añadir a &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Select Model to Animate</source>
        <translation>Seleccionar el modelo que animar</translation>
    </message>
    <message>
        <source>Select Camera to Animate</source>
        <translation>Seleccionar la cámara que animar</translation>
    </message>
    <message>
        <source>Animation Properties</source>
        <translation>Propiedades de la animación</translation>
    </message>
</context>
<context>
    <name>LumCIELABColorInput</name>
    <message>
        <source>Out of Range</source>
        <translation>Fuera de rango</translation>
    </message>
    <message>
        <source>Value is out of range. Valid range is %1-%2</source>
        <translation>El valor está fuera de rango. El rango válido es %1-%2</translation>
    </message>
</context>
<context>
    <name>LumCMYKColorInput</name>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
</context>
<context>
    <name>LumCameraPage</name>
    <message>
        <source>Perspective</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Ortográfica</translation>
    </message>
    <message>
        <source>Select &quot;look at&quot; point</source>
        <translation>Seleccionar el punto &quot;mirar a&quot;</translation>
    </message>
    <message>
        <source>Select &quot;point of focus&quot;</source>
        <translation>Seleccionar el &quot;punto de enfoque&quot;</translation>
    </message>
    <message>
        <source>Stay Above Ground</source>
        <translation>Mantener sobre el suelo</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Añadir cámara</translation>
    </message>
    <message>
        <source>Add Viewset</source>
        <translation>Añadir conjunto de vistas</translation>
    </message>
    <message>
        <source>Remove Viewset</source>
        <translation>Quitar conjunto de vistas</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modo de edición</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Posterior</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Position and Orientation</source>
        <translation>Posición y orientación</translation>
    </message>
    <message>
        <source>View orientation</source>
        <translation>Orientación de la vista</translation>
    </message>
    <message>
        <source>Distance (Dolly)</source>
        <translation>Distancia (dolly)</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>Acimut (órbita)</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>Inclinación (elevación)</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Esférica</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluta</translation>
    </message>
    <message>
        <source>Lens Settings</source>
        <translation>Ajustes del objetivo</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Focal Length (35 mm equivalent)</source>
        <translation>Distancia focal (equivalente a 35 mm)</translation>
    </message>
    <message>
        <source>Field of View (Zoom)</source>
        <translation>Campo de visión (zoom)</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>Profundidad de campo</translation>
    </message>
    <message>
        <source>Focus Distance</source>
        <translation>Distancia de enfoque</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>Número f</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>Mitades</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Tercios</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Cuartos</translation>
    </message>
    <message>
        <source>Misc Settings</source>
        <translation>Otros ajustes</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Exit Edit Mode</source>
        <translation>Salir del modo de edición</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(sin guardar)</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Quitar cámara</translation>
    </message>
    <message>
        <source>Viewset</source>
        <translation>Conjunto de vistas</translation>
    </message>
    <message>
        <source>Failed to add camera %1</source>
        <translation>No se pudo añadir la cámara %1</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>La cámara ya existe</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>La cámara %1 ya existe.</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Nombre de la cámara</translation>
    </message>
    <message>
        <source>Camera names cannot be empty.</source>
        <translation>El nombre de la cámara no puede estar vacío.</translation>
    </message>
</context>
<context>
    <name>LumCameraProperties</name>
    <message>
        <source>Make Active</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>Indique un nombre válido para el objeto.</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>La cámara ya existe</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>La cámara %1 ya existe.</translation>
    </message>
</context>
<context>
    <name>LumCentralWidget</name>
    <message>
        <source>Lumetra</source>
        <translation>Lumetra</translation>
    </message>
    <message>
        <source>Cannot enable stereoscopic rendering.
Please enable OpenGL quad buffering on your graphics card.</source>
        <translation>No se puede activar el render estereoscópico.
Active el cuádruple búfer de OpenGL en la tarjeta gráfica.</translation>
    </message>
</context>
<context>
    <name>LumChooseLibraryFolder</name>
    <message>
        <source>Please select a folder</source>
        <translation>Seleccione una carpeta</translation>
    </message>
    <message>
        <source>No write permissions to %1. Please change permissions or choose another folder.</source>
        <translation>No hay permiso de escritura en %1. Cambie los permisos o elija otra carpeta.</translation>
    </message>
</context>
<context>
    <name>LumColorDialog</name>
    <message>
        <source>Pick a color</source>
        <translation>Elegir un color</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message>
        <source>Save color to library</source>
        <translation>Guardar el color en la biblioteca</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>CIE-L*ab</source>
        <translation>CIE-L*ab</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
</context>
<context>
    <name>LumColorGroupTree</name>
    <message>
        <source>Add Group</source>
        <translation>Añadir grupo</translation>
    </message>
    <message>
        <source>You cannot add a new group to a read only group.</source>
        <translation>No se puede añadir un grupo nuevo a un grupo de solo lectura.</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Add new color group</source>
        <translation>Añadir un grupo de colores nuevo</translation>
    </message>
    <message>
        <source>Group %1 already exists. Please choose another name.</source>
        <translation>El grupo %1 ya existe. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Quitar grupo</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>¿Seguro que quiere quitar %1?</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renombrar grupo</translation>
    </message>
    <message>
        <source>Rename group:</source>
        <translation>Renombrar grupo:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
</context>
<context>
    <name>LumColorImportDialog</name>
    <message>
        <source>Import Colors</source>
        <translation>Importar colores</translation>
    </message>
    <message>
        <source>Separated by</source>
        <translation>Separados por</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Color Formats</source>
        <translation>Formatos de color</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>RGB (0-1)</source>
        <translation>RGB (0-1)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>HSV</translation>
    </message>
    <message>
        <source>CIE-L*ab</source>
        <translation>CIE-L*ab</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Could not open %1 for import.</source>
        <translation>No se pudo abrir %1 para importarlo.</translation>
    </message>
    <message>
        <source>Import file %1 is empty.</source>
        <translation>El archivo de importación %1 está vacío.</translation>
    </message>
</context>
<context>
    <name>LumColorLibrary</name>
    <message>
        <source>Could not open file: %1</source>
        <translation>No se pudo abrir el archivo: %1</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library type.</source>
        <translation>El tipo de biblioteca de colores de Lumetra no es válido.</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library version.</source>
        <translation>La versión de biblioteca de colores de Lumetra no es válida.</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryItem</name>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryPage</name>
    <message>
        <source>Color from the library will be gamma corrected in the image.</source>
        <translation>Los colores de la biblioteca se corregirán con gamma en la imagen.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>Buscar: </translation>
    </message>
    <message>
        <source>Find perceptual nearest colors in selected group</source>
        <translation>Buscar los colores perceptualmente más cercanos en el grupo seleccionado</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>The group %1 is read only.</source>
        <translation>El grupo %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>Seleccione un grupo de colores.</translation>
    </message>
    <message>
        <source>Please input a name for the color</source>
        <translation>Escriba un nombre para el color</translation>
    </message>
    <message>
        <source>Please specify a valid name.</source>
        <translation>Indique un nombre válido.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Rename color:</source>
        <translation>Renombrar color:</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>Nombre del color</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>Ya existe un color con ese nombre.
Indique otro nombre.</translation>
    </message>
    <message>
        <source>Remove Colors</source>
        <translation>Quitar colores</translation>
    </message>
    <message>
        <source>Delete the selected colors?</source>
        <translation>¿Eliminar los colores seleccionados?</translation>
    </message>
    <message>
        <source>Import Color Library</source>
        <translation>Importar biblioteca de colores</translation>
    </message>
    <message>
        <source>Please select a group to import into.</source>
        <translation>Seleccione el grupo en el que importar.</translation>
    </message>
    <message>
        <source>Cannot import color library into the read only group: %1</source>
        <translation>No se puede importar la biblioteca de colores en el grupo de solo lectura: %1</translation>
    </message>
    <message>
        <source>All Formats (*.vcq *.csv);;Lumetra Color Library (*.vcq);;Comma Separated File (*.csv)</source>
        <translation>Todos los formatos (*.vcq *.csv);;Biblioteca de colores de Lumetra (*.vcq);;Archivo separado por comas (*.csv)</translation>
    </message>
    <message>
        <source>Export Color Library</source>
        <translation>Exportar biblioteca de colores</translation>
    </message>
    <message>
        <source>The color library of this type cannot be exported.</source>
        <translation>Este tipo de biblioteca de colores no se puede exportar.</translation>
    </message>
    <message>
        <source>Please select colors from the list to export.</source>
        <translation>Seleccione en la lista los colores que exportar.</translation>
    </message>
    <message>
        <source>Lumetra Color Library (*.vcq)</source>
        <translation>Biblioteca de colores de Lumetra (*.vcq)</translation>
    </message>
    <message>
        <source>Failed to export selected colors to file: %1</source>
        <translation>No se pudieron exportar los colores seleccionados al archivo: %1</translation>
    </message>
</context>
<context>
    <name>LumColorListWidget</name>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Edit Color</source>
        <translation>Editar color</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>Añadir color</translation>
    </message>
</context>
<context>
    <name>LumColorManagement</name>
    <message>
        <source>Could not load color management profile: %1</source>
        <translation>No se pudo cargar el perfil de gestión del color: %1</translation>
    </message>
    <message>
        <source>Successfully loaded ICC profile: %1</source>
        <translation>Perfil ICC cargado correctamente: %1</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB byte for perceptual intent.</source>
        <translation>Transformación de perfil de color creada correctamente para RGB en bytes con intención perceptual.</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB byte for perceptual intent.</source>
        <translation>No se pudo crear la transformación de perfil de color para RGB en bytes con intención perceptual.</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB float for perceptual intent.</source>
        <translation>Transformación de perfil de color creada correctamente para RGB en coma flotante con intención perceptual.</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB float for perceptual intent.</source>
        <translation>No se pudo crear la transformación de perfil de color para RGB en coma flotante con intención perceptual.</translation>
    </message>
    <message>
        <source>Note: Only RGB color profiles accepted.</source>
        <translation>Nota: solo se aceptan perfiles de color RGB.</translation>
    </message>
</context>
<context>
    <name>LumColorManagementPage</name>
    <message>
        <source>Color Management</source>
        <translation>Gestión del color</translation>
    </message>
    <message>
        <source>Gamma correct color dialog selection</source>
        <translation>Corregir con gamma la selección del diálogo de color</translation>
    </message>
    <message>
        <source>Gamma correct color library</source>
        <translation>Corregir con gamma la biblioteca de colores</translation>
    </message>
    <message>
        <source>Enable Color Management</source>
        <translation>Activar la gestión del color</translation>
    </message>
    <message>
        <source>ICC profile</source>
        <translation>Perfil ICC</translation>
    </message>
</context>
<context>
    <name>LumConfigureFolders</name>
    <message>
        <source>Configure Folders</source>
        <translation>Configurar carpetas</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Quitar carpeta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit folder</source>
        <translation>Editar carpeta</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>The folder could not be found.</source>
        <translation>No se encontró la carpeta.</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Quitar carpeta</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder?</source>
        <translation>¿Seguro que quiere quitar la carpeta?</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>Carpeta predeterminada</translation>
    </message>
    <message>
        <source>Please select one folder to be the default folder.</source>
        <translation>Seleccione una carpeta como carpeta predeterminada.</translation>
    </message>
    <message>
        <source>Only one folder can be default.</source>
        <translation>Solo puede haber una carpeta predeterminada.</translation>
    </message>
</context>
<context>
    <name>LumDeleteItemsDialog</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>LumDisclaimerDialog</name>
    <message>
        <source>Lumetra Disclaimers</source>
        <translation>Avisos legales de Lumetra</translation>
    </message>
    <message>
        <source>Colors shown on screen may not match the printed standards of their color system. Consult those standards for accurate color.</source>
        <translation>Los colores que se muestran en pantalla pueden no coincidir con los estándares impresos de su sistema de color. Consulte esos estándares para obtener colores exactos.</translation>
    </message>
    <message>
        <source>A monitor can only approximate registered color samples. Neither the software nor the hardware is responsible for the difference.</source>
        <translation>Un monitor solo puede aproximar las muestras de color registradas. Ni el software ni el hardware son responsables de la diferencia.</translation>
    </message>
    <message>
        <source>Grainor texture patterns are provided as they are, without any warranty of performance, merchantability or fitness for a purpose. The whole risk of their use lies with the user, and their provider is not liable for any loss or damage arising from them.</source>
        <translation>Los patrones de textura de Grainor se proporcionan tal cual, sin garantía alguna de rendimiento, comerciabilidad o idoneidad para un fin determinado. El usuario asume todo el riesgo de su uso, y su proveedor no es responsable de ninguna pérdida o daño derivado de ellos.</translation>
    </message>
</context>
<context>
    <name>LumDoneControl</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>LumDoubleSliderEdit</name>
    <message>
        <source>The slider&apos;s range is centred on the value typed last, and reaches from nothing to twice that value.</source>
        <translation>El rango del control deslizante está centrado en el último valor escrito y va de cero al doble de ese valor.</translation>
    </message>
</context>
<context>
    <name>LumDragAndDropDialog</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Especular</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Añadir etiqueta</translation>
    </message>
    <message>
        <source>Texture Map Type</source>
        <translation>Tipo de mapa de textura</translation>
    </message>
</context>
<context>
    <name>LumEaseChooser</name>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation>Entrada suave</translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation>Salida suave</translation>
    </message>
    <message>
        <source>Ease In/Out</source>
        <translation>Entrada/salida suave</translation>
    </message>
</context>
<context>
    <name>LumEditFolder</name>
    <message>
        <source>Read only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Default folder</source>
        <translation>Carpeta predeterminada</translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation>Editar carpeta</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Folder name cannot be empty</source>
        <translation>El nombre de la carpeta no puede estar vacío</translation>
    </message>
</context>
<context>
    <name>LumElementSelectionDialog</name>
    <message>
        <source>Pivot Selection</source>
        <translation>Selección del pivote</translation>
    </message>
    <message>
        <source>Please select an element from the tree</source>
        <translation>Seleccione un elemento del árbol</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Contraer todo</translation>
    </message>
</context>
<context>
    <name>LumEnvironmentPage</name>
    <message>
        <source>Error Loading Studio Light Editor</source>
        <translation>Error al cargar el editor de luces de estudio</translation>
    </message>
    <message>
        <source>An error occurred loading the Studio Light Editor, please reinstall it</source>
        <translation>Se produjo un error al cargar el editor de luces de estudio; vuelva a instalarlo</translation>
    </message>
    <message>
        <source>Error Loading HDR Editor</source>
        <translation>Error al cargar el editor HDR</translation>
    </message>
    <message>
        <source>An error occurred loading the HDR editor. Please restart Lumetra to see if this resolves the problem. If the problem persists, please contact Orvane.</source>
        <translation>Se produjo un error al cargar el editor HDR. Reinicie Lumetra por si así se resuelve el problema. Si el problema persiste, póngase en contacto con Orvane.</translation>
    </message>
    <message>
        <source>Ground Shadows</source>
        <translation>Sombras en el suelo</translation>
    </message>
    <message>
        <source>Ground Reflections</source>
        <translation>Reflejos en el suelo</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>Aplanar el suelo</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Ajustar el brillo</translation>
    </message>
    <message>
        <source>Ground Grid</source>
        <translation>Cuadrícula del suelo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Ground Size</source>
        <translation>Tamaño del suelo</translation>
    </message>
    <message>
        <source>Lighting Environment</source>
        <translation>Entorno de iluminación</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Backplate Image</source>
        <translation>Imagen de backplate</translation>
    </message>
    <message>
        <source>Load Environment</source>
        <translation>Cargar entorno</translation>
    </message>
    <message>
        <source>Reload Environment</source>
        <translation>Recargar entorno</translation>
    </message>
    <message>
        <source>Load Backplate</source>
        <translation>Cargar backplate</translation>
    </message>
    <message>
        <source>Clear Backplate</source>
        <translation>Quitar backplate</translation>
    </message>
    <message>
        <source>Reload Backplate</source>
        <translation>Recargar backplate</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Edit or Create New Environment</source>
        <translation>Editar o crear un entorno nuevo</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Entorno:</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Rotación:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Color de sombra</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>Abrir entorno</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>No se puede abrir %1</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>Abrir backplate</translation>
    </message>
    <message>
        <source>Backplate</source>
        <translation>Backplate</translation>
    </message>
    <message>
        <source>Edit HDRI</source>
        <translation>Editar HDRI</translation>
    </message>
</context>
<context>
    <name>LumFileCopyProgress</name>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Rename file</source>
        <translation>Renombrar archivo</translation>
    </message>
    <message>
        <source>Importing %1 out of %2 files
%3 to %4</source>
        <translation>Importando el archivo %1 de %2
%3 a %4</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Could not overwrite %1.
Please check permissions.</source>
        <translation>No se pudo sobrescribir %1.
Compruebe los permisos.</translation>
    </message>
</context>
<context>
    <name>LumFolderItemDelegate</name>
    <message>
        <source>Shared Folders</source>
        <translation>Carpetas compartidas</translation>
    </message>
</context>
<context>
    <name>LumFolderPage</name>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Specify location for all folders</source>
        <translation>Indicar una ubicación para todas las carpetas</translation>
    </message>
    <message>
        <source>Customize each folder</source>
        <translation>Personalizar cada carpeta</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturas</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>Backplates</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Entornos</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>Renders</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Escenas</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animaciones</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>Plantillas de material</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Click on a folder button to add a shared folder or to change folder location for a specific resource.</source>
        <translation>Pulse el botón de una carpeta para añadir una carpeta compartida o cambiar la ubicación de la carpeta de un recurso concreto.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Folder changes</source>
        <translation>Cambios de carpetas</translation>
    </message>
    <message>
        <source>Changes to folder preferences are not updated until Lumetra is restarted.</source>
        <translation>Los cambios en las preferencias de carpetas no se aplican hasta que se reinicia Lumetra.</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>¿Quiere reiniciar ahora?</translation>
    </message>
    <message>
        <source>Failed to create new folder: %1</source>
        <translation>No se pudo crear la carpeta nueva: %1</translation>
    </message>
</context>
<context>
    <name>LumFolderTreeWidget</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>Renderizar miniaturas</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>Renderizar miniaturas de alta calidad</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Add folder to %1</source>
        <translation>Añadir carpeta a %1</translation>
    </message>
    <message>
        <source>Failed to add folder
%1
to
%2</source>
        <translation>No se pudo añadir la carpeta
%1
a
%2</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Renombrar carpeta</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2.</source>
        <translation>No se pudo renombrar %1 a %2.</translation>
    </message>
    <message>
        <source>Failed to rename folder to %1.
Please choose another name</source>
        <translation>No se pudo renombrar la carpeta a %1.
Elija otro nombre</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Quitar carpeta</translation>
    </message>
    <message>
        <source>Remove folder %1 from disk?</source>
        <translation>¿Quitar la carpeta %1 del disco?</translation>
    </message>
    <message>
        <source>Failed to remove folder %1.
Please check permissions.</source>
        <translation>No se pudo quitar la carpeta %1.
Compruebe los permisos.</translation>
    </message>
</context>
<context>
    <name>LumGeneralPage</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 segundos</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 segundos</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 segundos</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>Adjust aspect ratio to backplate</source>
        <translation>Ajustar la relación de aspecto al backplate</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Actualización automática</translation>
    </message>
    <message>
        <source>Ask where to save each screenshot</source>
        <translation>Preguntar dónde guardar cada captura</translation>
    </message>
    <message>
        <source>Save a camera with each screenshot</source>
        <translation>Guardar una cámara con cada captura</translation>
    </message>
    <message>
        <source>Backup versions by enabling serialized saves. Every time you save, you make a new revision.</source>
        <translation>Guarde versiones de copia de seguridad activando el guardado numerado. Cada vez que guarde, se crea una revisión nueva.</translation>
    </message>
    <message>
        <source>Number of cores to use</source>
        <translation>Número de núcleos que usar</translation>
    </message>
    <message>
        <source>Pause Realtime Render after:</source>
        <translation>Pausar el render en tiempo real tras:</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Material Environment Image</source>
        <translation>Imagen de entorno de los materiales</translation>
    </message>
    <message>
        <source>Backup versions</source>
        <translation>Versiones de copia de seguridad</translation>
    </message>
    <message>
        <source>Backup history depth</source>
        <translation>Profundidad del historial de copias</translation>
    </message>
    <message>
        <source>All cores</source>
        <translation>Todos los núcleos</translation>
    </message>
    <message>
        <source>Environment Image</source>
        <translation>Imagen de entorno</translation>
    </message>
</context>
<context>
    <name>LumGrayColorInput</name>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
</context>
<context>
    <name>LumHSVColorInput</name>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>LumHotkeyDialog</name>
    <message>
        <source>Lumetra Hotkeys</source>
        <translation>Atajos de teclado de Lumetra</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>Orbitar</translation>
    </message>
    <message>
        <source>LMB Drag</source>
        <translation>Arrastrar con botón izq.</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>MMB Drag</source>
        <translation>Arrastrar con botón central</translation>
    </message>
    <message>
        <source>Dolly</source>
        <translation>Dolly</translation>
    </message>
    <message>
        <source>Scroll Mouse Wheel</source>
        <translation>Girar la rueda del ratón</translation>
    </message>
    <message>
        <source>Focal Length Zoom</source>
        <translation>Zoom por distancia focal</translation>
    </message>
    <message>
        <source>Alt + Mouse Wheel</source>
        <translation>Alt + rueda del ratón</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Alt + RMB Drag</source>
        <translation>Alt + arrastrar con botón der.</translation>
    </message>
    <message>
        <source>Pick Pivot Point</source>
        <translation>Elegir pivote</translation>
    </message>
    <message>
        <source>RMB</source>
        <translation>Botón der.</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinar</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Rueda del ratón</translation>
    </message>
    <message>
        <source>Next Camera</source>
        <translation>Cámara siguiente</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Brightness Large Change</source>
        <translation>Cambio de brillo grande</translation>
    </message>
    <message>
        <source>Up/Down Arrows</source>
        <translation>Flechas arriba/abajo</translation>
    </message>
    <message>
        <source>Brightness Small Change</source>
        <translation>Cambio de brillo pequeño</translation>
    </message>
    <message>
        <source>Left/Right Arrows</source>
        <translation>Flechas izquierda/derecha</translation>
    </message>
    <message>
        <source>Rotate Environment</source>
        <translation>Girar el entorno</translation>
    </message>
    <message>
        <source>Reset Environment Position</source>
        <translation>Restablecer la posición del entorno</translation>
    </message>
    <message>
        <source>Background Mode: Environment</source>
        <translation>Modo de fondo: entorno</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Background Mode: Color</source>
        <translation>Modo de fondo: color</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Background Mode: Backplate Image</source>
        <translation>Modo de fondo: imagen de backplate</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>Aplanar el suelo</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>Mostrar fuentes de luz</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Guardar proyecto como</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>Salir de la aplicación</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Import Model</source>
        <translation>Importar modelo</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>Abrir entorno</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>Abrir backplate</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Renderizar</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Toggle Project Menu</source>
        <translation>Mostrar/ocultar el menú del proyecto</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Barra espaciadora</translation>
    </message>
    <message>
        <source>Toggle Library</source>
        <translation>Mostrar/ocultar la biblioteca</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Toggle Toolbar</source>
        <translation>Mostrar/ocultar la barra de herramientas</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Toggle Hotkey List</source>
        <translation>Mostrar/ocultar la lista de atajos</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Toggle Heads-Up Display</source>
        <translation>Mostrar/ocultar la información superpuesta</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>Activar/desactivar pantalla completa</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Toggle Presentation Mode</source>
        <translation>Activar/desactivar el modo presentación</translation>
    </message>
    <message>
        <source>Show Next Model Set</source>
        <translation>Mostrar el siguiente conjunto de modelos</translation>
    </message>
    <message>
        <source>Marquee Select</source>
        <translation>Selección por marco</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Editar material</translation>
    </message>
    <message>
        <source>Double Click LMB</source>
        <translation>Doble clic con botón izq.</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>Seleccionar material</translation>
    </message>
    <message>
        <source>LMB</source>
        <translation>Botón izq.</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>Aplicar el material seleccionado</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>Aplicar una copia del material</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Tiempo real</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>Modo rendimiento</translation>
    </message>
    <message>
        <source>Alt + P</source>
        <translation>Alt + P</translation>
    </message>
    <message>
        <source>Toggle Pause</source>
        <translation>Pausar/reanudar</translation>
    </message>
    <message>
        <source>Toggle Self Shadows</source>
        <translation>Activar/desactivar autosombras</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Toggle Global Illumination</source>
        <translation>Activar/desactivar la iluminación global</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>Toggle Playback</source>
        <translation>Reproducir/detener</translation>
    </message>
    <message>
        <source>Toggle Timeline</source>
        <translation>Mostrar/ocultar la línea de tiempo</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>LumImageCompareDialog</name>
    <message>
        <source>Old</source>
        <translation>Antiguo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Do this for all items</source>
        <translation>Hacer lo mismo con todos los elementos</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Compare the two items</source>
        <translation>Comparar los dos elementos</translation>
    </message>
    <message>
        <source>No preview available..</source>
        <translation>No hay vista previa disponible..</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Tamaño: %1 bytes</translation>
    </message>
    <message>
        <source>Dimensions: %1x%2 px</source>
        <translation>Dimensiones: %1x%2 px</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
</context>
<context>
    <name>LumImageLibrary</name>
    <message>
        <source>Failed to move</source>
        <translation>No se pudo mover</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>No se pudieron mover los siguientes archivos a %1:
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>Compruebe los permisos de escritura de la carpeta y de los archivos.</translation>
    </message>
    <message>
        <source>Export to folder</source>
        <translation>Exportar a carpeta</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Copied these files to the folder %1:
%2</source>
        <translation>Se copiaron estos archivos en la carpeta %1:
%2</translation>
    </message>
    <message>
        <source>Select files to import</source>
        <translation>Seleccione los archivos que importar</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Root folder</source>
        <translation>Carpeta raíz</translation>
    </message>
    <message>
        <source>No root folder specified?</source>
        <translation>¿No se ha indicado una carpeta raíz?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <source>Reloading %1 out of %2 images</source>
        <translation>Recargando la imagen %1 de %2</translation>
    </message>
    <message>
        <source>Could not save image cache file: %1. This will slow down your library reload when Lumetra is restarted.</source>
        <translation>No se pudo guardar el archivo de caché de imágenes: %1. La recarga de la biblioteca será más lenta al reiniciar Lumetra.</translation>
    </message>
</context>
<context>
    <name>LumImageLibraryData</name>
    <message>
        <source>Size: %1 x %2</source>
        <translation>Tamaño: %1 x %2</translation>
    </message>
</context>
<context>
    <name>LumImportDialog</name>
    <message>
        <source>Lumetra Import</source>
        <translation>Importación de Lumetra</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source>Open file
Closes the current scene and opens the zsn in its original saved state.</source>
        <translation>Abrir archivo
Cierra la escena actual y abre el zsn en el estado en que se guardó.</translation>
    </message>
    <message>
        <source>Import file
Imports the zsn into the current scene. Customize the import with the settings below.</source>
        <translation>Importar archivo
Importa el zsn en la escena actual. Personalice la importación con los ajustes de abajo.</translation>
    </message>
    <message>
        <source>Lumetra ZSN Import</source>
        <translation>Importación de ZSN de Lumetra</translation>
    </message>
    <message>
        <source>Add to Scene</source>
        <translation>Añadir a la escena</translation>
    </message>
    <message>
        <source>New Geometry</source>
        <translation>Geometría nueva</translation>
    </message>
    <message>
        <source>Update Geometry</source>
        <translation>Actualizar geometría</translation>
    </message>
    <message>
        <source>Center Geometry</source>
        <translation>Centrar la geometría</translation>
    </message>
    <message>
        <source>Snap to Ground</source>
        <translation>Ajustar al suelo</translation>
    </message>
    <message>
        <source>Keep Original</source>
        <translation>Mantener original</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Same Scale as Last Import</source>
        <translation>Misma escala que la última importación</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>metro</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Up Orientation</source>
        <translation>Orientación hacia arriba</translation>
    </message>
    <message>
        <source>Adjust Camera to Look at Geometry</source>
        <translation>Ajustar la cámara para mirar a la geometría</translation>
    </message>
    <message>
        <source>Adjust Environment to Fit Geometry</source>
        <translation>Ajustar el entorno a la geometría</translation>
    </message>
    <message>
        <source>Import Cameras</source>
        <translation>Importar cámaras</translation>
    </message>
    <message>
        <source>Environment and Camera</source>
        <translation>Entorno y cámara</translation>
    </message>
    <message>
        <source>Retain Materials</source>
        <translation>Conservar materiales</translation>
    </message>
    <message>
        <source>Keep Individual Parts</source>
        <translation>Mantener las piezas por separado</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>Shader</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Separate materials by layer</source>
        <translation>Separar materiales por capa</translation>
    </message>
    <message>
        <source>Use Material Template</source>
        <translation>Usar plantilla de material</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Agrupar por</translation>
    </message>
    <message>
        <source>Calculate Normals</source>
        <translation>Calcular normales</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometría</translation>
    </message>
    <message>
        <source>Tessellation Quality</source>
        <translation>Calidad del teselado</translation>
    </message>
    <message>
        <source>Accurate Tessellation</source>
        <translation>Teselado preciso</translation>
    </message>
    <message>
        <source>&amp;Hide Settings</source>
        <translation>&amp;Ocultar ajustes</translation>
    </message>
    <message>
        <source>&amp;Show Settings</source>
        <translation>&amp;Mostrar ajustes</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Geometry Unit:</source>
        <translation>Unidad de la geometría:</translation>
    </message>
    <message>
        <source>Up axis: %1 (Show Settings, Up Orientation)</source>
        <translation>Eje hacia arriba: %1 (Mostrar ajustes, Orientación hacia arriba)</translation>
    </message>
</context>
<context>
    <name>LumImportProgressDialog</name>
    <message>
        <source>Importing</source>
        <translation>Importando</translation>
    </message>
    <message>
        <source>Cancel import</source>
        <translation>Cancelar importación</translation>
    </message>
    <message>
        <source>Cancel Import</source>
        <translation>Cancelar importación</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel import?</source>
        <translation>¿Seguro que quiere cancelar la importación?</translation>
    </message>
    <message>
        <source>Continue import</source>
        <translation>Continuar importación</translation>
    </message>
</context>
<context>
    <name>LumInterfacePage</name>
    <message>
        <source>Interface</source>
        <translation>Interfaz</translation>
    </message>
    <message>
        <source>Brightest</source>
        <translation>Máximo brillo</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Más brillante</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Brillante</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Más oscuro</translation>
    </message>
    <message>
        <source>Darkest</source>
        <translation>Máxima oscuridad</translation>
    </message>
    <message>
        <source>Object highlight</source>
        <translation>Resaltado de objetos</translation>
    </message>
    <message>
        <source>Disable this feature on slower systems</source>
        <translation>Desactive esta función en equipos lentos</translation>
    </message>
    <message>
        <source>Use CPU for selection outlines</source>
        <translation>Usar la CPU para los contornos de selección</translation>
    </message>
    <message>
        <source>Enable this if object highlight is unstable on your GPU.</source>
        <translation>Active esta opción si el resaltado de objetos es inestable en su GPU.</translation>
    </message>
    <message>
        <source>Lumetra 2 style material paste/link</source>
        <translation>Pegar/vincular materiales al estilo de Lumetra 2</translation>
    </message>
    <message>
        <source>Include camera movements in the undo stack</source>
        <translation>Incluir los movimientos de cámara en el historial de deshacer</translation>
    </message>
    <message>
        <source>Reverse camera distance scrolling</source>
        <translation>Invertir el desplazamiento de la distancia de cámara</translation>
    </message>
    <message>
        <source>Enable sub menus in the realtime view</source>
        <translation>Activar submenús en la vista en tiempo real</translation>
    </message>
    <message>
        <source>Show project materials view in material edit tab</source>
        <translation>Mostrar la vista de materiales del proyecto en la pestaña de edición de materiales</translation>
    </message>
    <message>
        <source>Experimental features</source>
        <translation>Funciones experimentales</translation>
    </message>
    <message>
        <source>Restrict to dominant axis</source>
        <translation>Limitar al eje dominante</translation>
    </message>
    <message>
        <source>Invert Axis</source>
        <translation>Invertir eje</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>3Dconnexion Settings</source>
        <translation>Ajustes de 3Dconnexion</translation>
    </message>
    <message>
        <source>3D mouse sensitivity</source>
        <translation>Sensibilidad del ratón 3D</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background brightness</source>
        <translation>Brillo del fondo</translation>
    </message>
    <message>
        <source>Language change</source>
        <translation>Cambio de idioma</translation>
    </message>
    <message>
        <source>Please restart Lumetra to change to language.</source>
        <translation>Reinicie Lumetra para cambiar el idioma.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Changes to preferences are not updated until Lumetra is restarted.</source>
        <translation>Los cambios en las preferencias no se aplican hasta que se reinicia Lumetra.</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>¿Quiere reiniciar ahora?</translation>
    </message>
</context>
<context>
    <name>LumLibraryPage</name>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>Buscar: </translation>
    </message>
    <message>
        <source>Updating Library</source>
        <translation>Actualizando la biblioteca</translation>
    </message>
    <message>
        <source>The folder %1 is read only.
Please choose another writable folder.</source>
        <translation>La carpeta %1 es de solo lectura.
Elija otra carpeta con permiso de escritura.</translation>
    </message>
    <message>
        <source>Please select one or more items to export from the icon list.</source>
        <translation>Seleccione en la lista de iconos uno o más elementos que exportar.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>¿Seguro que quiere eliminar?</translation>
    </message>
    <message>
        <source>Could not delete file.</source>
        <translation>No se pudo eliminar el archivo.</translation>
    </message>
    <message>
        <source>Could not delete files.</source>
        <translation>No se pudieron eliminar los archivos.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Check permissions for deleting files.</source>
        <translation>Compruebe los permisos para eliminar archivos.</translation>
    </message>
    <message>
        <source>Rename material</source>
        <translation>Renombrar material</translation>
    </message>
    <message>
        <source>Rename image</source>
        <translation>Renombrar imagen</translation>
    </message>
    <message>
        <source>Input new name:</source>
        <translation>Escriba el nombre nuevo:</translation>
    </message>
    <message>
        <source>Material already exists.
Please choose another name</source>
        <translation>El material ya existe.
Elija otro nombre</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2</source>
        <translation>No se pudo renombrar %1 a %2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Ordenar A-Z</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Ordenar Z-A</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>Renderizar miniaturas</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>Renderizar miniaturas de alta calidad</translation>
    </message>
    <message>
        <source>Reload Thumbnail</source>
        <translation>Recargar miniatura</translation>
    </message>
    <message>
        <source>Use Environment</source>
        <translation>Usar entorno</translation>
    </message>
    <message>
        <source>Open in Viewer</source>
        <translation>Abrir en el visor</translation>
    </message>
</context>
<context>
    <name>LumLibraryWindow</name>
    <message>
        <source>Materials</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Entornos</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>Backplates</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturas</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>Renders</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Lumetra Library</source>
        <translation>Biblioteca de Lumetra</translation>
    </message>
</context>
<context>
    <name>LumLightIntensityWidget</name>
    <message>
        <source>Watt</source>
        <translation>Vatio</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>Lumen</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
</context>
<context>
    <name>LumLogContext</name>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>Fatal</translation>
    </message>
</context>
<context>
    <name>LumLogWindow</name>
    <message>
        <source>Lumetra Log Window</source>
        <translation>Ventana de registro de Lumetra</translation>
    </message>
    <message>
        <source>The entries of the log will be colored according to their importance:
warning messages are yellow, critical messages are red
and fatal messages are black.</source>
        <translation>Las entradas del registro se colorean según su importancia:
las advertencias en amarillo, los mensajes críticos en rojo
y los mensajes fatales en negro.</translation>
    </message>
    <message>
        <source>Show this window on critical errors</source>
        <translation>Mostrar esta ventana ante errores críticos</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Guardar en archivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>Guardar el registro en un archivo</translation>
    </message>
    <message>
        <source>Could not write log to file %1.</source>
        <translation>No se pudo escribir el registro en el archivo %1.</translation>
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
        <source>Enable Docking</source>
        <translation>Permitir acoplar</translation>
    </message>
    <message>
        <source>Dock Windows</source>
        <translation>Acoplar ventanas</translation>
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
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Online Manual</source>
        <translation>Manual en línea</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Guía de inicio rápido</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Aprendizaje</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutoriales</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>Seminarios web</translation>
    </message>
    <message>
        <source>Quicktips</source>
        <translation>Consejos rápidos</translation>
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
        <source>Live Linking</source>
        <translation>Enlace en vivo</translation>
    </message>
    <message>
        <source>Stereoscopic Settings</source>
        <translation>Ajustes estereoscópicos</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Metro</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centímetro</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Milímetro</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the geometry?</source>
        <translation>¿Seguro que quiere borrar la geometría?</translation>
    </message>
    <message>
        <source>Model Units</source>
        <translation>Unidades del modelo</translation>
    </message>
    <message>
        <source>Warning. This can be used to adjust the unit of the model. It will not resize models.</source>
        <translation>Advertencia: sirve para ajustar la unidad del modelo. No cambia el tamaño de los modelos.</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>Abrir entorno</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>No se puede abrir %1</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>Abrir backplate</translation>
    </message>
    <message>
        <source>Show normal</source>
        <translation>Mostrar normal</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>All Formats</source>
        <translation>Todos los formatos</translation>
    </message>
    <message>
        <source>Screenshot folder</source>
        <translation>Carpeta de capturas</translation>
    </message>
    <message>
        <source>Backplate folder</source>
        <translation>Carpeta de backplates</translation>
    </message>
    <message>
        <source>Texture folder</source>
        <translation>Carpeta de texturas</translation>
    </message>
    <message>
        <source>Environment folder</source>
        <translation>Carpeta de entornos</translation>
    </message>
    <message>
        <source>Scene folder</source>
        <translation>Carpeta de escenas</translation>
    </message>
    <message>
        <source>Material folder</source>
        <translation>Carpeta de materiales</translation>
    </message>
    <message>
        <source>Animation folder</source>
        <translation>Carpeta de animaciones</translation>
    </message>
    <message>
        <source>Color folder</source>
        <translation>Carpeta de colores</translation>
    </message>
    <message>
        <source>Material template folder</source>
        <translation>Carpeta de plantillas de material</translation>
    </message>
    <message>
        <source>Invalid folder</source>
        <translation>Carpeta no válida</translation>
    </message>
    <message>
        <source>%1 is invalid. Please choose another folder.</source>
        <translation>%1 no es válida. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Seleccionar %1</translation>
    </message>
    <message>
        <source>Lumetra Error</source>
        <translation>Error de Lumetra</translation>
    </message>
    <message>
        <source>Lumetra is not set up corrected.
Please reinstall.</source>
        <translation>Lumetra no está configurado correctamente.
Vuelva a instalarlo.</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Importar archivo</translation>
    </message>
    <message>
        <source>Do you want to save your changes to the current scene?</source>
        <translation>¿Quiere guardar los cambios de la escena actual?</translation>
    </message>
    <message>
        <source>Network Realtime Rendering Enabled</source>
        <translation>Render en red en tiempo real activado</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>¿Quiere guardar los cambios?</translation>
    </message>
    <message>
        <source>Realtime Network</source>
        <translation>Red en tiempo real</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Renderizar</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>Plantillas de material</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Realtime Settings</source>
        <translation>Ajustes de tiempo real</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Quit Lumetra?</source>
        <translation>¿Salir de Lumetra?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Lumetra?</source>
        <translation>¿Seguro que quiere salir de Lumetra?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>No se pueden leer datos de %1</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open %1</source>
        <translation>Versión no compatible. Necesita una versión más reciente de Lumetra para abrir %1</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file.</source>
        <translation>%1 no es un archivo ZSN válido.</translation>
    </message>
    <message>
        <source>Unknown error opening %1</source>
        <translation>Error desconocido al abrir %1</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>No se puede abrir el archivo.</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open this file.</source>
        <translation>Versión no compatible. Necesita una versión más reciente de Lumetra para abrir este archivo.</translation>
    </message>
    <message>
        <source>This is not a valid ZSN file.</source>
        <translation>No es un archivo ZSN válido.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicializando</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Última modificación: %1</translation>
    </message>
    <message>
        <source>Lumetra Package</source>
        <translation>Paquete de Lumetra</translation>
    </message>
    <message>
        <source>Save Package</source>
        <translation>Guardar paquete</translation>
    </message>
    <message>
        <source>%1 could not be written.
Please check the folder&apos;s permissions and free space.</source>
        <translation>No se pudo escribir %1.
Compruebe los permisos de la carpeta y el espacio libre.</translation>
    </message>
    <message>
        <source>Do you wish to continue to save the package?</source>
        <translation>¿Quiere seguir guardando el paquete?</translation>
    </message>
    <message>
        <source>Could not find the following file:</source>
        <translation>No se encontró el siguiente archivo:</translation>
    </message>
    <message>
        <source>These files have the same name, and only the first of them would be opened from the package:</source>
        <translation>Estos archivos tienen el mismo nombre y solo se abriría el primero de ellos desde el paquete:</translation>
    </message>
    <message>
        <source>Compressing to archive package %1</source>
        <translation>Comprimiendo en el paquete %1</translation>
    </message>
    <message>
        <source>Open Package</source>
        <translation>Abrir paquete</translation>
    </message>
    <message>
        <source>%1 cannot be read as a package.</source>
        <translation>%1 no se puede leer como paquete.</translation>
    </message>
    <message>
        <source>%1 holds no scene.</source>
        <translation>%1 no contiene ninguna escena.</translation>
    </message>
    <message>
        <source>Copy files to content folder or keep them in a single folder?</source>
        <translation>¿Copiar los archivos a la carpeta de contenido o mantenerlos en una sola carpeta?</translation>
    </message>
    <message>
        <source>Copy files puts the scene into the Scenes folder, environment images into the Environments library and every other picture, a backplate too, into the Textures library.</source>
        <translation>«Copiar archivos» pone la escena en la carpeta Escenas, las imágenes de entorno en la biblioteca Entornos y cualquier otra imagen, también un backplate, en la biblioteca Texturas.</translation>
    </message>
    <message>
        <source>Copy files</source>
        <translation>Copiar archivos</translation>
    </message>
    <message>
        <source>Keep files in a single folder</source>
        <translation>Mantener los archivos en una sola carpeta</translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Extracting files from package %1</source>
        <translation>Extrayendo archivos del paquete %1</translation>
    </message>
    <message>
        <source>Failed to extract %1.
Package may be corrupted.
Trying to continue..</source>
        <translation>No se pudo extraer %1.
Puede que el paquete esté dañado.
Intentando continuar..</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>¡No se pudo copiar %1 a %2!</translation>
    </message>
    <message>
        <source>Could not move %1 to %2.</source>
        <translation>No se pudo mover %1 a %2.</translation>
    </message>
    <message>
        <source>Save ZSN file as</source>
        <translation>Guardar archivo ZSN como</translation>
    </message>
    <message>
        <source>ZSN files (*.zsn)</source>
        <translation>Archivos ZSN (*.zsn)</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>Revisiones</translation>
    </message>
    <message>
        <source>No revisions available.</source>
        <translation>No hay revisiones disponibles.</translation>
    </message>
    <message>
        <source>Could not revert %1. The file is unchanged.</source>
        <translation>No se pudo revertir %1. El archivo no ha cambiado.</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Guardando archivo</translation>
    </message>
    <message>
        <source>Export to OBJ File</source>
        <translation>Exportar a archivo OBJ</translation>
    </message>
    <message>
        <source>Screenshot filename</source>
        <translation>Nombre del archivo de captura</translation>
    </message>
    <message>
        <source>Could not save screenshot. Try to change the screenshot format to PNG.</source>
        <translation>No se pudo guardar la captura. Pruebe a cambiar el formato de captura a PNG.</translation>
    </message>
    <message>
        <source>Screenshot could not be written to disk.
Please check the folder %1 for write permissions.</source>
        <translation>No se pudo escribir la captura en el disco.
Compruebe los permisos de escritura de la carpeta %1.</translation>
    </message>
    <message>
        <source>Saved screenshot to %1</source>
        <translation>Captura guardada en %1</translation>
    </message>
    <message>
        <source>Saved package to %1</source>
        <translation>Paquete guardado en %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Undo (an import cannot be undone)</source>
        <translation>Deshacer (una importación no se puede deshacer)</translation>
    </message>
    <message>
        <source>Undo (a ground plane added cannot be undone)</source>
        <translation>Deshacer (un suelo añadido no se puede deshacer)</translation>
    </message>
    <message>
        <source>Undo - %1</source>
        <translation>Deshacer - %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the scene names them:</source>
        <translation>Algunas imágenes de %1 no están donde la escena las indica:</translation>
    </message>
    <message>
        <source>Backups are kept only while &quot;Backup versions&quot; is ticked on the General page of the preferences. Each is numbered by the scene&apos;s revision, which every save counts up, also while backups are off.</source>
        <translation>Las copias de seguridad solo se guardan mientras &quot;Versiones de copia de seguridad&quot; está marcado en la página General de las preferencias. Cada una lleva el número de revisión de la escena, que cada guardado aumenta, también con las copias desactivadas.</translation>
    </message>
</context>
<context>
    <name>LumMaterialEditPage</name>
    <message>
        <source>The Color texture is the matte color beneath the metal: it shows only as far as the Specular color leaves room, a tenth where Specular is 0.9. A pattern on the metal itself goes into the Specular slot.</source>
        <translation>La textura Color es el color mate bajo el metal: solo se ve en la medida en que el color Especular le deja sitio, una décima parte con Especular en 0,9. Un motivo sobre el propio metal va en la ranura Especular.</translation>
    </message>
    <message>
        <source>The veil is thinnest where the part faces the view, so the Color texture shows most along the part&apos;s outline.</source>
        <translation>El velo es más fino donde la pieza mira a la vista, así que la textura Color se ve sobre todo a lo largo del contorno de la pieza.</translation>
    </message>
    <message>
        <source>Please select a material to edit.</source>
        <translation>Seleccione un material para editarlo.</translation>
    </message>
    <message>
        <source>Double-click a material to edit it.</source>
        <translation>Haga doble clic en un material para editarlo.</translation>
    </message>
    <message>
        <source>Save to library</source>
        <translation>Guardar en la biblioteca</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturas</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>Guardar nombre del material</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>No se pudo guardar el nombre del material: %1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Especular</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Open Texture</source>
        <translation>Abrir textura</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
    <message>
        <source>Failed to reload texture %1</source>
        <translation>No se pudo recargar la textura %1</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Anisotropic</source>
        <translation>Anisótropo</translation>
    </message>
    <message>
        <source>Dielectric</source>
        <translation>Dieléctrico</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Difuso</translation>
    </message>
    <message>
        <source>Emissive</source>
        <translation>Emisivo</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>Gema</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Vidrio</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Cuero</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Líquido</translation>
    </message>
    <message>
        <source>Metallic Paint</source>
        <translation>Pintura metalizada</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Pintura</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>Plástico</translation>
    </message>
    <message>
        <source>Solid Glass</source>
        <translation>Vidrio macizo</translation>
    </message>
    <message>
        <source>Thin Film</source>
        <translation>Película fina</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Translúcido</translation>
    </message>
    <message>
        <source>Velvet</source>
        <translation>Terciopelo</translation>
    </message>
    <message>
        <source>Special Materials</source>
        <translation>Materiales especiales</translation>
    </message>
    <message>
        <source>Cut Away</source>
        <translation>Corte</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Suelo</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>Toon</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Alambre</translation>
    </message>
    <message>
        <source>Xray</source>
        <translation>Rayos X</translation>
    </message>
    <message>
        <source>Light Source Materials</source>
        <translation>Materiales de fuente de luz</translation>
    </message>
    <message>
        <source>Point Light Diffuse</source>
        <translation>Luz puntual difusa</translation>
    </message>
    <message>
        <source>Point Light IES Profile</source>
        <translation>Luz puntual con perfil IES</translation>
    </message>
    <message>
        <source>Area Light Diffuse</source>
        <translation>Luz de área difusa</translation>
    </message>
    <message>
        <source>Ombrel Paint</source>
        <translation>Pintura Ombrel</translation>
    </message>
    <message>
        <source>Grainor Plastic</source>
        <translation>Plástico Grainor</translation>
    </message>
    <message>
        <source>Cannot find the texture %1</source>
        <translation>No se encuentra la textura %1</translation>
    </message>
</context>
<context>
    <name>LumMaterialLabelPage</name>
    <message>
        <source>Click a part of the material being edited</source>
        <translation>Haga clic en una pieza del material que se está editando</translation>
    </message>
    <message>
        <source>The label was made smaller to fit on the face it lies on</source>
        <translation>La etiqueta se ha reducido para que quepa en la cara en la que se encuentra</translation>
    </message>
    <message>
        <source>Planar X</source>
        <translation>Planar X</translation>
    </message>
    <message>
        <source>Planar Y</source>
        <translation>Planar Y</translation>
    </message>
    <message>
        <source>Planar Z</source>
        <translation>Planar Z</translation>
    </message>
    <message>
        <source>UV coordinates</source>
        <translation>Coordenadas UV</translation>
    </message>
    <message>
        <source>Box map</source>
        <translation>Mapeado de caja</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Esférico</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>Cilíndrico</translation>
    </message>
    <message>
        <source>Normal projection</source>
        <translation>Proyección normal</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>No
Label
Loaded</source>
        <translation>Ninguna
etiqueta
cargada</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Añadir etiqueta</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>Eliminar etiqueta</translation>
    </message>
    <message>
        <source>Move label up in hierarchy</source>
        <translation>Subir la etiqueta en la jerarquía</translation>
    </message>
    <message>
        <source>Move label down in hierarchy</source>
        <translation>Bajar la etiqueta en la jerarquía</translation>
    </message>
    <message>
        <source>Add Label</source>
        <translation>Añadir etiqueta</translation>
    </message>
    <message>
        <source>Duplicate Label</source>
        <translation>Duplicar etiqueta</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Load label</source>
        <translation>Cargar etiqueta</translation>
    </message>
    <message>
        <source>Refresh label</source>
        <translation>Actualizar etiqueta</translation>
    </message>
    <message>
        <source>Failed to reload image %1</source>
        <translation>No se pudo recargar la imagen %1</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mapeado</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation>Desplazamiento X</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>Desplazamiento Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Label Properties</source>
        <translation>Propiedades de la etiqueta</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>Índice de refracción</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Especular</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>Doble cara</translation>
    </message>
    <message>
        <source>Load Label</source>
        <translation>Cargar etiqueta</translation>
    </message>
    <message>
        <source>Failed to load %1</source>
        <translation>No se pudo cargar %1</translation>
    </message>
    <message>
        <source>Not placed yet: this label shows nowhere until it is placed on the part. Click this mark or press Position, then click the part in the view.</source>
        <translation>Aún sin colocar: esta etiqueta no se ve en ningún sitio hasta que se coloque en la pieza. Haga clic en esta marca o pulse «Posición» y después haga clic en la pieza en la vista.</translation>
    </message>
</context>
<context>
    <name>LumMaterialLibrary</name>
    <message>
        <source>Lumetra material refresh</source>
        <translation>Actualización de materiales de Lumetra</translation>
    </message>
    <message>
        <source>Scanning for material updates</source>
        <translation>Buscando actualizaciones de materiales</translation>
    </message>
    <message>
        <source>Updating %1 out of %2 materials</source>
        <translation>Actualizando el material %1 de %2</translation>
    </message>
    <message>
        <source>Incompatible material files have been found, please use the library import option to convert these files to Lumetra %1.</source>
        <translation>Se han encontrado archivos de material incompatibles; use la opción de importación de la biblioteca para convertirlos a Lumetra %1.</translation>
    </message>
    <message>
        <source>Ignore this message in the future</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>No se pudo mover</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>No se pudieron mover los siguientes archivos a %1:
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>Compruebe los permisos de escritura de la carpeta y de los archivos.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to clone material.</source>
        <translation>No se pudo clonar el material.</translation>
    </message>
    <message>
        <source>The folder %1 is read only.</source>
        <translation>La carpeta %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>Could not write these material files:
</source>
        <translation>No se pudieron escribir estos archivos de material:
</translation>
    </message>
    <message>
        <source>Failed to read the file: %1</source>
        <translation>No se pudo leer el archivo: %1</translation>
    </message>
    <message>
        <source>This is not a valid material file: 
 %1</source>
        <translation>No es un archivo de material válido: 
 %1</translation>
    </message>
    <message>
        <source>%1 does not contain any material definitions.</source>
        <translation>%1 no contiene ninguna definición de material.</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>No se pudo crear una carpeta nueva en %1.
Compruebe los permisos de escritura.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing</source>
        <translation>No se pudo abrir %1 para escribir</translation>
    </message>
    <message>
        <source>Export Lumetra Materials</source>
        <translation>Exportar materiales de Lumetra</translation>
    </message>
    <message>
        <source>Lumetra Material Package (*.vmq)</source>
        <translation>Paquete de materiales de Lumetra (*.vmq)</translation>
    </message>
    <message>
        <source>Could not create configuration file %1</source>
        <translation>No se pudo crear el archivo de configuración %1</translation>
    </message>
    <message>
        <source>Exporting items..</source>
        <translation>Exportando elementos..</translation>
    </message>
    <message>
        <source>Materials: %1, textures: %2</source>
        <translation>Materiales: %1, texturas: %2</translation>
    </message>
    <message>
        <source>Could not locate texture: %1</source>
        <translation>No se encuentra la textura: %1</translation>
    </message>
    <message>
        <source>These files share a file name, and only one of each can be imported from the package:
</source>
        <translation>Estos archivos comparten nombre y solo se puede importar uno de cada uno desde el paquete:
</translation>
    </message>
    <message>
        <source>Could not write the package %1.</source>
        <translation>No se pudo escribir el paquete %1.</translation>
    </message>
    <message>
        <source>Import Lumetra Materials</source>
        <translation>Importar materiales de Lumetra</translation>
    </message>
    <message>
        <source>All Files (*.vmq *.mtl);;Lumetra Material Package (*.vmq);;Lumetra 2 Materials (*.mtl)</source>
        <translation>Todos los archivos (*.vmq *.mtl);;Paquete de materiales de Lumetra (*.vmq);;Materiales de Lumetra 2 (*.mtl)</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importando %1</translation>
    </message>
    <message>
        <source>Could not find Configuration.xml in the bundle. Aborting!</source>
        <translation>No se encontró Configuration.xml en el lote. ¡Se cancela!</translation>
    </message>
    <message>
        <source>Import Lumetra Material Bundle</source>
        <translation>Importar lote de materiales de Lumetra</translation>
    </message>
    <message>
        <source>Importing Lumetra Material Bundle</source>
        <translation>Importando lote de materiales de Lumetra</translation>
    </message>
    <message>
        <source>Importing items..</source>
        <translation>Importando elementos..</translation>
    </message>
    <message>
        <source>Invalid bundle. Aborting!</source>
        <translation>Lote no válido. ¡Se cancela!</translation>
    </message>
    <message>
        <source>Rename file %1</source>
        <translation>Renombrar archivo %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>¡No se pudo copiar %1 a %2!</translation>
    </message>
    <message>
        <source>These files are named in the package but could not be taken from it:
</source>
        <translation>Estos archivos figuran en el paquete pero no se pudieron extraer de él:
</translation>
    </message>
</context>
<context>
    <name>LumMaterialMapPage</name>
    <message>
        <source>Procedurals</source>
        <translation>Procedurales</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Texture Map</source>
        <translation>Mapa de textura</translation>
    </message>
    <message>
        <source>Granite</source>
        <translation>Granito</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Cuero</translation>
    </message>
    <message>
        <source>Marble</source>
        <translation>Mármol</translation>
    </message>
    <message>
        <source>Noise (Texture)</source>
        <translation>Ruido (textura)</translation>
    </message>
    <message>
        <source>Noise (Fractal)</source>
        <translation>Ruido (fractal)</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Madera</translation>
    </message>
    <message>
        <source>Mapping Tool</source>
        <translation>Herramienta de mapeado</translation>
    </message>
    <message>
        <source>Texture Type:</source>
        <translation>Tipo de textura:</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>Recargar textura</translation>
    </message>
    <message>
        <source>Load new texture</source>
        <translation>Cargar textura nueva</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>Eliminar textura</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Inverse Color</source>
        <translation>Color invertido</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>Modo de opacidad</translation>
    </message>
    <message>
        <source>Planar X</source>
        <translation>Planar X</translation>
    </message>
    <message>
        <source>Planar Y</source>
        <translation>Planar Y</translation>
    </message>
    <message>
        <source>Planar Z</source>
        <translation>Planar Z</translation>
    </message>
    <message>
        <source>UV Coordinates</source>
        <translation>Coordenadas UV</translation>
    </message>
    <message>
        <source>Box Map</source>
        <translation>Mapeado de caja</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Esférico</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>Cilíndrico</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Planar</source>
        <translation>Planar</translation>
    </message>
    <message>
        <source>MatCap</source>
        <translation>MatCap</translation>
    </message>
    <message>
        <source>MatCap + VCol</source>
        <translation>MatCap + VCol</translation>
    </message>
    <message>
        <source>MatCap * Tex</source>
        <translation>MatCap * Tex</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation>Desplazamiento X</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>Desplazamiento Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>Altura del relieve</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>Mapa de normales</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
</context>
<context>
    <name>LumMaterialPropertiesWidget</name>
    <message>
        <source>Color Tweaker</source>
        <translation>Ajuste de color</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Buscar archivo</translation>
    </message>
    <message>
        <source>IES Files</source>
        <translation>Archivos IES</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateDialog</name>
    <message>
        <source>Lumetra Material Templates</source>
        <translation>Plantillas de material de Lumetra</translation>
    </message>
    <message>
        <source>Add Template - Automatic</source>
        <translation>Añadir plantilla - automática</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Pieza</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Add Template - Manual</source>
        <translation>Añadir plantilla - manual</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>To Scene</source>
        <translation>A la escena</translation>
    </message>
    <message>
        <source>To Selection</source>
        <translation>A la selección</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Añadir elemento</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>Drag and drop materials from the library to set the new material</source>
        <translation>Arrastre materiales desde la biblioteca para definir el material nuevo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>Plantilla de material</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>No se pudo guardar la plantilla de material %1.</translation>
    </message>
    <message>
        <source>Source Type:</source>
        <translation>Tipo de origen:</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Plantilla %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please setup the folder to material templates.</source>
        <translation>No se pudo crear la plantilla de material %1.
Configure la carpeta de plantillas de material.</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please check write permissions to %2.</source>
        <translation>No se pudo crear la plantilla de material %1.
Compruebe los permisos de escritura en %2.</translation>
    </message>
    <message>
        <source>Duplicate Material Template</source>
        <translation>Duplicar plantilla de material</translation>
    </message>
    <message>
        <source>Failed to duplicate the current material template.
Please check permission for the folder with the material templates.</source>
        <translation>No se pudo duplicar la plantilla de material actual.
Compruebe los permisos de la carpeta de plantillas de material.</translation>
    </message>
    <message>
        <source>Original Material</source>
        <translation>Material original</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>Material nuevo</translation>
    </message>
    <message>
        <source>Delete the selected items?</source>
        <translation>¿Eliminar los elementos seleccionados?</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateList</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1</source>
        <translation>¿Seguro que quiere eliminar %1?</translation>
    </message>
    <message>
        <source>Cannot delete read only material template.</source>
        <translation>No se puede eliminar una plantilla de material de solo lectura.</translation>
    </message>
    <message>
        <source>Could not remove every file of %1.</source>
        <translation>No se pudieron quitar todos los archivos de %1.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateListDelegate</name>
    <message>
        <source>Material Template Rename</source>
        <translation>Renombrar plantilla de material</translation>
    </message>
    <message>
        <source>Failed to rename material template from %1 to %2.</source>
        <translation>No se pudo renombrar la plantilla de material %1 a %2.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateManager</name>
    <message>
        <source>Import Material Template</source>
        <translation>Importar plantilla de material</translation>
    </message>
    <message>
        <source>Template already exists.</source>
        <translation>La plantilla ya existe.</translation>
    </message>
    <message>
        <source>Do you wish to rename or overwrite existing template?</source>
        <translation>¿Quiere renombrar o sobrescribir la plantilla existente?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Renombrar plantilla</translation>
    </message>
    <message>
        <source>Please rename the material template</source>
        <translation>Renombre la plantilla de material</translation>
    </message>
    <message>
        <source>Material Template Export</source>
        <translation>Exportación de plantilla de material</translation>
    </message>
    <message>
        <source>Please choose a material template to export.</source>
        <translation>Elija una plantilla de material que exportar.</translation>
    </message>
    <message>
        <source>Export Material Template</source>
        <translation>Exportar plantilla de material</translation>
    </message>
    <message>
        <source>Failed to write the material template package %1.</source>
        <translation>No se pudo escribir el paquete de plantilla de material %1.</translation>
    </message>
    <message>
        <source>No valid material template contained in %1</source>
        <translation>%1 no contiene ninguna plantilla de material válida</translation>
    </message>
    <message>
        <source>Error loading template file: %1</source>
        <translation>Error al cargar el archivo de plantilla: %1</translation>
    </message>
    <message>
        <source>Please setup a valid folder for Material Templates in Preferences.</source>
        <translation>Configure en Preferencias una carpeta válida para las plantillas de material.</translation>
    </message>
    <message>
        <source>Could not create a new folder in the material template folder.
Please check write permissons for %1.</source>
        <translation>No se pudo crear una carpeta nueva en la carpeta de plantillas de material.
Compruebe los permisos de escritura de %1.</translation>
    </message>
    <message>
        <source>Failed to write to %1.
Please check permissions.</source>
        <translation>No se pudo escribir en %1.
Compruebe los permisos.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateTreeWidget</name>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>Material nuevo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Añadir elemento</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar elemento</translation>
    </message>
</context>
<context>
    <name>LumModelProperties</name>
    <message>
        <source>Meter</source>
        <translation>Metro</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centímetro</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Milímetro</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation>Información de la escena</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Please input a valid name.</source>
        <translation>Escriba un nombre válido.</translation>
    </message>
    <message>
        <source>File %1 already exists. Please use another name.</source>
        <translation>El archivo %1 ya existe. Use otro nombre.</translation>
    </message>
    <message>
        <source>File %1 could not be renamed to %2.
Please check permissions.</source>
        <translation>No se pudo renombrar el archivo %1 a %2.
Compruebe los permisos.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>Parts:</source>
        <translation>Piezas:</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>Triángulos:</translation>
    </message>
</context>
<context>
    <name>LumMoveControl</name>
    <message>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Trasladar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>Ajustar al suelo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>Eje:</translation>
    </message>
    <message>
        <source>Shift+LMB drag to rotate by 15 degree increments</source>
        <translation>Mayús + arrastrar con botón izq. para girar en pasos de 15 grados</translation>
    </message>
</context>
<context>
    <name>LumNumberRange</name>
    <message>
        <source>At least %1</source>
        <translation>Como mínimo %1</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>Como máximo %1</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 a %2</translation>
    </message>
</context>
<context>
    <name>LumObjectProperties</name>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>Model Set</source>
        <translation>Conjunto de modelos</translation>
    </message>
    <message>
        <source>Rounded Edges / Experimental</source>
        <translation>Aristas redondeadas / experimental</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Minimum Edge Angle</source>
        <translation>Ángulo mínimo de arista</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Editar material</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>Vincular materiales</translation>
    </message>
    <message>
        <source>Unlink Materials</source>
        <translation>Desvincular materiales</translation>
    </message>
    <message>
        <source>Add new Render Layer</source>
        <translation>Añadir capa de render nueva</translation>
    </message>
    <message>
        <source>Remove from Render Layer</source>
        <translation>Quitar de la capa de render</translation>
    </message>
    <message>
        <source>Rename Render Layer</source>
        <translation>Renombrar capa de render</translation>
    </message>
    <message>
        <source>Render Layer</source>
        <translation>Capa de render</translation>
    </message>
    <message>
        <source>Add New Model Set</source>
        <translation>Añadir conjunto de modelos nuevo</translation>
    </message>
    <message>
        <source>Remove from Model Set</source>
        <translation>Quitar del conjunto de modelos</translation>
    </message>
    <message>
        <source>Rename Model Set</source>
        <translation>Renombrar conjunto de modelos</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>Archivo de origen: %1</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Link objects with material: %1</source>
        <translation>Vincular objetos con el material: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>Indique un nombre válido para el objeto.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Capa %1</translation>
    </message>
    <message>
        <source>Add Render Layer</source>
        <translation>Añadir capa de render</translation>
    </message>
    <message>
        <source>Render Layer Name</source>
        <translation>Nombre de la capa de render</translation>
    </message>
    <message>
        <source>Render layer %1 already exists. Please choose another name.</source>
        <translation>La capa de render %1 ya existe. Elija otro nombre.</translation>
    </message>
    <message>
        <source>Add Model Set</source>
        <translation>Añadir conjunto de modelos</translation>
    </message>
    <message>
        <source>Model Set Name</source>
        <translation>Nombre del conjunto de modelos</translation>
    </message>
</context>
<context>
    <name>LumOmbrelColorTweaker</name>
    <message>
        <source>Ombrel Color Tweaker</source>
        <translation>Ajuste de color Ombrel</translation>
    </message>
    <message>
        <source>Near Spec</source>
        <translation>Especular cercano</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Cara</translation>
    </message>
    <message>
        <source>Flop</source>
        <translation>Flop</translation>
    </message>
</context>
<context>
    <name>LumPlugin</name>
    <message>
        <source>Provides settings dialog</source>
        <translation>Ofrece un diálogo de ajustes</translation>
    </message>
    <message>
        <source>Edit HDR image</source>
        <translation>Editar imagen HDR</translation>
    </message>
    <message>
        <source>Add highlight</source>
        <translation>Añadir reflejo de luz</translation>
    </message>
    <message>
        <source>Adds menu item to program menu</source>
        <translation>Añade una entrada al menú del programa</translation>
    </message>
    <message>
        <source>Adds menu item to context menus of items in the Rendering tab in the Library window</source>
        <translation>Añade una entrada a los menús contextuales de los elementos de la pestaña Renders de la ventana Biblioteca</translation>
    </message>
    <message>
        <source>Provides a proxy for camera manipulation</source>
        <translation>Ofrece un intermediario para manejar la cámara</translation>
    </message>
    <message>
        <source>Import model through URI</source>
        <translation>Importar modelo mediante URI</translation>
    </message>
    <message>
        <source>Performs action on post scene save</source>
        <translation>Realiza una acción tras guardar la escena</translation>
    </message>
    <message>
        <source>Performs action on post package save</source>
        <translation>Realiza una acción tras guardar el paquete</translation>
    </message>
    <message>
        <source>Auto load</source>
        <translation>Carga automática</translation>
    </message>
    <message>
        <source>Has a window</source>
        <translation>Tiene ventana</translation>
    </message>
    <message>
        <source>Tied to scene</source>
        <translation>Ligado a la escena</translation>
    </message>
    <message>
        <source>Generic Plugin</source>
        <translation>Complemento genérico</translation>
    </message>
    <message>
        <source>Environment Plugin</source>
        <translation>Complemento de entorno</translation>
    </message>
    <message>
        <source>Data Integration Plugin</source>
        <translation>Complemento de integración de datos</translation>
    </message>
    <message>
        <source>Camera Input Device Plugin</source>
        <translation>Complemento de dispositivo de entrada de cámara</translation>
    </message>
    <message>
        <source>None specified</source>
        <translation>Sin especificar</translation>
    </message>
</context>
<context>
    <name>LumPluginContext</name>
    <message>
        <source>Version mismatch. Cannot load plugin %1.</source>
        <translation>Versiones no coincidentes. No se puede cargar el complemento %1.</translation>
    </message>
    <message>
        <source>%1 will be enabled upon next start of Lumetra.</source>
        <translation>%1 se activará la próxima vez que se inicie Lumetra.</translation>
    </message>
    <message>
        <source>%1 will be disabled upon next start of Lumetra.</source>
        <translation>%1 se desactivará la próxima vez que se inicie Lumetra.</translation>
    </message>
    <message>
        <source>Could not copy plugin to the plugin directory! (%1 -&gt; %2)</source>
        <translation>¡No se pudo copiar el complemento a la carpeta de complementos! (%1 -&gt; %2)</translation>
    </message>
    <message>
        <source>Could not create plugin directory!</source>
        <translation>¡No se pudo crear la carpeta de complementos!</translation>
    </message>
    <message>
        <source>Could not create plugin-32 directory!</source>
        <translation>¡No se pudo crear la carpeta de complementos de 32 bits!</translation>
    </message>
    <message>
        <source>Could not create plugin-64 directory!</source>
        <translation>¡No se pudo crear la carpeta de complementos de 64 bits!</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>No plug-ins are installed.</source>
        <translation>No hay ningún complemento instalado.</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Complementos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Capabilities:</source>
        <translation>Capacidades:</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Cargado</translation>
    </message>
    <message>
        <source>Unloaded</source>
        <translation>Descargado</translation>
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
    <name>LumPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Save video</source>
        <translation>Guardar vídeo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>The renderer gave no picture for frame %1.</source>
        <translation>El renderizador no dio ninguna imagen para el fotograma %1.</translation>
    </message>
    <message>
        <source>Calculating seconds remaining</source>
        <translation>Calculando los segundos restantes</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) remaining</source>
        <translation>
            <numerusform>Queda %n segundo</numerusform>
            <numerusform>Quedan %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Generating movie file</source>
        <translation>Generando el archivo de película</translation>
    </message>
    <message>
        <source>The frames cannot be written to %1.</source>
        <translation>Los fotogramas no se pueden escribir en %1.</translation>
    </message>
    <message>
        <source>The movie encoder %1 cannot be started.</source>
        <translation>No se puede iniciar el codificador de película %1.</translation>
    </message>
    <message>
        <source>The movie encoder took longer than %1 seconds.</source>
        <translation>El codificador de película tardó más de %1 segundos.</translation>
    </message>
    <message>
        <source>The movie encoder failed:</source>
        <translation>Error del codificador de película:</translation>
    </message>
    <message>
        <source>There is no preview during a realtime network session.</source>
        <translation>No hay vista previa durante una sesión de red en tiempo real.</translation>
    </message>
    <message>
        <source>The preview cannot be made: there is no renderer or no folder.</source>
        <translation>No se puede crear la vista previa: no hay renderizador o no hay carpeta.</translation>
    </message>
    <message>
        <source>Rendering preview frames</source>
        <translation>Renderizando fotogramas de vista previa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Save video to</source>
        <translation>Guardar vídeo en</translation>
    </message>
    <message>
        <source>There is no movie to save.</source>
        <translation>No hay ninguna película que guardar.</translation>
    </message>
    <message>
        <source>The movie cannot be saved as %1.</source>
        <translation>La película no se puede guardar como %1.</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Cerrar vista previa</translation>
    </message>
    <message>
        <source>Are you sure you want to close the preview window without saving the animation?</source>
        <translation>¿Seguro que quiere cerrar la ventana de vista previa sin guardar la animación?</translation>
    </message>
</context>
<context>
    <name>LumProjectMaterialView</name>
    <message>
        <source>Rendering material spheres</source>
        <translation>Renderizando esferas de material</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Rename Material</source>
        <translation>Renombrar material</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>Guardar nombre del material</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>No se pudo guardar el nombre del material: %1</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Editar material</translation>
    </message>
    <message>
        <source>Copy Material</source>
        <translation>Copiar material</translation>
    </message>
    <message>
        <source>Render Selected Thumbnail</source>
        <translation>Renderizar la miniatura seleccionada</translation>
    </message>
    <message>
        <source>Render All Thumbnails</source>
        <translation>Renderizar todas las miniaturas</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>Vincular materiales</translation>
    </message>
    <message>
        <source>Select Parts with Material</source>
        <translation>Seleccionar las piezas con el material</translation>
    </message>
    <message>
        <source>Save to Library</source>
        <translation>Guardar en la biblioteca</translation>
    </message>
</context>
<context>
    <name>LumProjectWindow</name>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Scene Tree</source>
        <translation>Árbol de escena</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Material Editing</source>
        <translation>Edición de materiales</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Environment and Background</source>
        <translation>Entorno y fondo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ajustes de cámara</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
</context>
<context>
    <name>LumPropertiesTab</name>
    <message>
        <source>Materials</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Escena</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewSlider</name>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Compressed single file size: %1
Estimated output size for all files: %2</source>
        <translation>Tamaño de un archivo comprimido: %1
Tamaño estimado de todos los archivos: %2</translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewWindow</name>
    <message>
        <source>Image Quality Preview</source>
        <translation>Vista previa de la calidad de imagen</translation>
    </message>
</context>
<context>
    <name>LumQueueProgressDialog</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Lumetra Network Queue Connection</source>
        <translation>Conexión con la cola de red de Lumetra</translation>
    </message>
    <message>
        <source>Failed to connect to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>No se pudo conectar con la cola de red de Lumetra.
Compruebe que la cola está instalada y en marcha.</translation>
    </message>
    <message>
        <source>Connecting to Lumetra Network Queue</source>
        <translation>Conectando con la cola de red de Lumetra</translation>
    </message>
    <message>
        <source>Sending job to Lumetra Network Queue</source>
        <translation>Enviando el trabajo a la cola de red de Lumetra</translation>
    </message>
    <message>
        <source>Validating Lumetra Queue Connection</source>
        <translation>Validando la conexión con la cola de Lumetra</translation>
    </message>
    <message>
        <source>Could not send job to Lumetra Network Queue.
Check if Queue is connected to the Network Master.</source>
        <translation>No se pudo enviar el trabajo a la cola de red de Lumetra.
Compruebe que la cola está conectada al maestro de red.</translation>
    </message>
    <message>
        <source>Could not connect to Lumetra Network Queue.
Check if Queue is connected to the Network Master.
Also check if Queue version is newer than %1</source>
        <translation>No se pudo conectar con la cola de red de Lumetra.
Compruebe que la cola está conectada al maestro de red.
Compruebe también que la versión de la cola es posterior a %1</translation>
    </message>
    <message>
        <source>Failed to send job to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>No se pudo enviar el trabajo a la cola de red de Lumetra.
Compruebe que la cola está instalada y en marcha.</translation>
    </message>
    <message>
        <source>Could not connect to the Lumetra Network Queue.
Trying to start Queue and reconnect.</source>
        <translation>No se pudo conectar con la cola de red de Lumetra.
Intentando iniciar la cola y volver a conectar.</translation>
    </message>
    <message>
        <source>Retry connecting to Lumetra Network Queue</source>
        <translation>Reintentar la conexión con la cola de red de Lumetra</translation>
    </message>
    <message>
        <source>Disconnected from the Lumetra Network Queue</source>
        <translation>Desconectado de la cola de red de Lumetra</translation>
    </message>
    <message>
        <source>Failed to finish within the 30 second timeout period.</source>
        <translation>No terminó en el plazo de 30 segundos.</translation>
    </message>
</context>
<context>
    <name>LumRGBColorInput</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
</context>
<context>
    <name>LumRTClusterSettingsDialog</name>
    <message>
        <source>Manage Realtime Network Rendering Clusters</source>
        <translation>Gestionar clústeres de render en red en tiempo real</translation>
    </message>
    <message>
        <source>New Cluster</source>
        <translation>Nuevo clúster</translation>
    </message>
    <message>
        <source>Remove Cluster</source>
        <translation>Quitar clúster</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Save Cluster</source>
        <translation>Guardar clúster</translation>
    </message>
    <message>
        <source>Clusters:</source>
        <translation>Clústeres:</translation>
    </message>
    <message>
        <source>Enter Cluster name</source>
        <translation>Escriba el nombre del clúster</translation>
    </message>
    <message>
        <source>Cluster name:</source>
        <translation>Nombre del clúster:</translation>
    </message>
    <message>
        <source>Error in cluster name</source>
        <translation>Error en el nombre del clúster</translation>
    </message>
    <message>
        <source>No cluster name was entered</source>
        <translation>No se escribió ningún nombre de clúster</translation>
    </message>
    <message>
        <source>Illegal character entered, please don&apos;t use any of the following characters: %1 and whitespaces</source>
        <translation>Carácter no permitido; no use ninguno de los siguientes caracteres: %1 ni espacios</translation>
    </message>
    <message>
        <source>Cluster already exists, please enter a unique name</source>
        <translation>El clúster ya existe; escriba un nombre único</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>Seleccione un clúster</translation>
    </message>
    <message>
        <source>No cluster have been selected.</source>
        <translation>No se ha seleccionado ningún clúster.</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContext</name>
    <message>
        <source>Click to select the camera &quot;look at&quot; point</source>
        <translation>Haga clic para seleccionar el punto &quot;mirar a&quot; de la cámara</translation>
    </message>
    <message>
        <source>Click to select the depth of field focus point</source>
        <translation>Haga clic para seleccionar el punto de enfoque de la profundidad de campo</translation>
    </message>
    <message>
        <source>Click to position the label</source>
        <translation>Haga clic para colocar la etiqueta</translation>
    </message>
    <message>
        <source>Click to position texture</source>
        <translation>Haga clic para colocar la textura</translation>
    </message>
    <message>
        <source>Ctrl+Click adds highlight, click and drag to position</source>
        <translation>Ctrl+clic añade un reflejo de luz; haga clic y arrastre para colocarlo</translation>
    </message>
    <message>
        <source>Click and drag to position diffuse highlight. (Ctrl+click for new)</source>
        <translation>Haga clic y arrastre para colocar el reflejo difuso. (Ctrl+clic para uno nuevo)</translation>
    </message>
    <message>
        <source>Click to select helper object</source>
        <translation>Haga clic para seleccionar el objeto auxiliar</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContextMenu</name>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Eliminar selección</translation>
    </message>
    <message>
        <source>Delete Part</source>
        <translation>Eliminar pieza</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Editar material</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>Seleccionar material</translation>
    </message>
    <message>
        <source>Unlink Material</source>
        <translation>Desvincular material</translation>
    </message>
    <message>
        <source>Add Material to Library</source>
        <translation>Añadir material a la biblioteca</translation>
    </message>
    <message>
        <source>Select Parts With Material</source>
        <translation>Seleccionar las piezas con el material</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>Aplicar el material seleccionado</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>Aplicar una copia del material</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>Mover pieza</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>Mover modelo</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Mover selección</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>Ocultar selección</translation>
    </message>
    <message>
        <source>Hide Part</source>
        <translation>Ocultar pieza</translation>
    </message>
    <message>
        <source>Show Part in Scene Tree</source>
        <translation>Mostrar la pieza en el árbol de escena</translation>
    </message>
    <message>
        <source>Show Only</source>
        <translation>Mostrar solo</translation>
    </message>
    <message>
        <source>Undo Hide Part</source>
        <translation>Deshacer ocultar pieza</translation>
    </message>
    <message>
        <source>Show All Parts</source>
        <translation>Mostrar todas las piezas</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>Mirar a</translation>
    </message>
    <message>
        <source>Look At Object Center</source>
        <translation>Mirar al centro del objeto</translation>
    </message>
    <message>
        <source>Center and Fit Object</source>
        <translation>Centrar y encuadrar el objeto</translation>
    </message>
    <message>
        <source>Import Linked</source>
        <translation>Importar vinculado</translation>
    </message>
</context>
<context>
    <name>LumRealtimeNetworkDiagnosticsDialog</name>
    <message>
        <source>Synchronize frames</source>
        <translation>Sincronizar fotogramas</translation>
    </message>
    <message>
        <source>Auto load balance</source>
        <translation>Equilibrio de carga automático</translation>
    </message>
    <message>
        <source>Show Regions</source>
        <translation>Mostrar regiones</translation>
    </message>
    <message>
        <source>Load balance</source>
        <translation>Equilibrio de carga</translation>
    </message>
    <message>
        <source>Realtime Network Diagnostics</source>
        <translation>Diagnóstico del render en red en tiempo real</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Núcleos</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>Fotograma n.º</translation>
    </message>
    <message>
        <source>Y-start</source>
        <translation>Inicio Y</translation>
    </message>
    <message>
        <source>Y-end</source>
        <translation>Fin Y</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latencia</translation>
    </message>
    <message>
        <source>FPS: %1</source>
        <translation>FPS: %1</translation>
    </message>
</context>
<context>
    <name>LumRealtimeNetworkDialog</name>
    <message>
        <source>Start Session</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Enable diagnostics</source>
        <translation>Activar diagnóstico</translation>
    </message>
    <message>
        <source>Realtime Network Rendering</source>
        <translation>Render en red en tiempo real</translation>
    </message>
    <message>
        <source>Network Clusters:</source>
        <translation>Clústeres de red:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>Seleccione un clúster</translation>
    </message>
    <message>
        <source>Please select a cluster</source>
        <translation>Seleccione un clúster</translation>
    </message>
    <message>
        <source>Generating scene</source>
        <translation>Generando la escena</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Sending job to slaves</source>
        <translation>Enviando el trabajo a los nodos</translation>
    </message>
    <message>
        <source>Failed to start Realtime Network</source>
        <translation>No se pudo iniciar la red en tiempo real</translation>
    </message>
    <message>
        <source>Realtime Network Rendering loading scene</source>
        <translation>El render en red en tiempo real está cargando la escena</translation>
    </message>
    <message>
        <source>An error occurred: %1</source>
        <translation>Se produjo un error: %1</translation>
    </message>
    <message>
        <source>No clusters returned, please make sure to configure the clusters in the Queue</source>
        <translation>No se recibió ningún clúster; configure los clústeres en la cola</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n core(s))</source>
        <translation>
            <numerusform>%1 (%n núcleo)</numerusform>
            <numerusform>%1 (%n núcleos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Realtime Network Rendering slaves connecting</source>
        <translation>Los nodos del render en red en tiempo real se están conectando</translation>
    </message>
    <message>
        <source>Unable to listen on port %1</source>
        <translation>No se puede escuchar en el puerto %1</translation>
    </message>
    <message>
        <source>RT Session running</source>
        <translation>Sesión en tiempo real en curso</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Detener sesión</translation>
    </message>
    <message>
        <source>Realtime Network Session Ended</source>
        <translation>Sesión de red en tiempo real finalizada</translation>
    </message>
    <message>
        <source>Disconnected from Queue</source>
        <translation>Desconectado de la cola</translation>
    </message>
    <message>
        <source>Unable to connect to the Network Queue.</source>
        <translation>No se puede conectar con la cola de red.</translation>
    </message>
</context>
<context>
    <name>LumRealtimeOverlay</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Set Environment</source>
        <translation>Definir entorno</translation>
    </message>
    <message>
        <source>Set Backplate</source>
        <translation>Definir backplate</translation>
    </message>
    <message>
        <source>LumetraVR Preview</source>
        <translation>Vista previa de LumetraVR</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>Triángulos:</translation>
    </message>
    <message>
        <source>Res:</source>
        <translation>Res.:</translation>
    </message>
    <message>
        <source>Focal Length:</source>
        <translation>Distancia focal:</translation>
    </message>
</context>
<context>
    <name>LumRenderAnimationWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>Incluir alfa (transparencia)</translation>
    </message>
    <message>
        <source>Video Output</source>
        <translation>Salida de vídeo</translation>
    </message>
    <message>
        <source>Frames Output</source>
        <translation>Salida de fotogramas</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Intervalo de tiempo</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>Duración completa</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Área de trabajo</translation>
    </message>
    <message>
        <source>Frame range</source>
        <translation>Intervalo de fotogramas</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Fotogramas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Quicktime (MPEG4)</source>
        <translation>Quicktime (MPEG4)</translation>
    </message>
    <message>
        <source>Quicktime</source>
        <translation>Quicktime</translation>
    </message>
    <message>
        <source>AVI (MPEG4)</source>
        <translation>AVI (MPEG4)</translation>
    </message>
    <message>
        <source>AVI (uncompressed)</source>
        <translation>AVI (sin comprimir)</translation>
    </message>
    <message>
        <source>Flash Video</source>
        <translation>Flash Video</translation>
    </message>
</context>
<context>
    <name>LumRenderContext</name>
    <message>
        <source>Lumetra Startup Error</source>
        <translation>Error de inicio de Lumetra</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra.
The startup file, startup.zsn, is missing or unreadable.
Please reinstall Lumetra to correct this issue.</source>
        <translation>No se pudo inicializar Lumetra.
El archivo de inicio, startup.zsn, falta o no se puede leer.
Vuelva a instalar Lumetra para corregirlo.</translation>
    </message>
    <message>
        <source>Cannot start Lumetra (already installed?)</source>
        <translation>No se puede iniciar Lumetra (¿ya está instalado?)</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra</source>
        <translation>Error al inicializar Lumetra</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra. Incompatible render version.</source>
        <translation>Error al inicializar Lumetra. Versión del renderizador incompatible.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Lumetra requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra requiere un procesador con el juego de instrucciones SSE2 o superior. No podrá ejecutar Lumetra en este equipo. Si tiene preguntas, póngase en contacto con Orvane en %1</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra API</source>
        <translation>Error al inicializar la API de Lumetra</translation>
    </message>
    <message>
        <source>%1 is broken and contains invalid data. Loading blank scene instead.</source>
        <translation>%1 está dañado y contiene datos no válidos. Se carga una escena vacía en su lugar.</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer release of Lumetra to open this file.</source>
        <translation>Versión no compatible. Necesita una versión más reciente de Lumetra para abrir este archivo.</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra</source>
        <translation>No se pudo inicializar Lumetra</translation>
    </message>
    <message>
        <source>The scene&apos;s output folder %1 does not exist on this computer: %2 is offered instead.</source>
        <translation>La carpeta de salida %1 de la escena no existe en este equipo: se ofrece %2 en su lugar.</translation>
    </message>
    <message>
        <source>Could not find texture %1</source>
        <translation>No se encontró la textura %1</translation>
    </message>
    <message>
        <source>Could not find texture %1: %2 of the same name is used in its place.</source>
        <translation>No se encontró la textura %1: se usa en su lugar %2, del mismo nombre.</translation>
    </message>
    <message>
        <source>Could not find the backplate %1</source>
        <translation>No se encontró el backplate %1</translation>
    </message>
    <message>
        <source>Could not find the backplate %1: %2 of the same name is used in its place.</source>
        <translation>No se encontró el backplate %1: se usa en su lugar %2, del mismo nombre.</translation>
    </message>
    <message>
        <source>Could not find the environment image %1</source>
        <translation>No se encontró la imagen del entorno %1</translation>
    </message>
    <message>
        <source>Could not find the environment image %1: %2 of the same name is used in its place.</source>
        <translation>No se encontró la imagen del entorno %1: se usa en su lugar %2, del mismo nombre.</translation>
    </message>
    <message>
        <source>Could not find the label picture %1</source>
        <translation>No se encontró la imagen de la etiqueta %1</translation>
    </message>
    <message>
        <source>Could not find the label picture %1: %2 of the same name is used in its place.</source>
        <translation>No se encontró la imagen de la etiqueta %1: se usa en su lugar %2, del mismo nombre.</translation>
    </message>
    <message>
        <source>Could not find the bump map %1</source>
        <translation>No se encontró el mapa de relieve %1</translation>
    </message>
    <message>
        <source>Could not find the bump map %1: %2 of the same name is used in its place.</source>
        <translation>No se encontró el mapa de relieve %1: se usa en su lugar %2, del mismo nombre.</translation>
    </message>
</context>
<context>
    <name>LumRenderDialog</name>
    <message>
        <source>Render</source>
        <translation>Renderizar</translation>
    </message>
    <message>
        <source>Render options</source>
        <translation>Opciones de render</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Cola</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Pases</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation>Lumetra</translation>
    </message>
    <message>
        <source>Network Queue went offline</source>
        <translation>La cola de red se ha desconectado</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Maximum time quality setting cannot be used with network rendering.
Please select another quality mode.</source>
        <translation>El ajuste de calidad por tiempo máximo no se puede usar con el render en red.
Seleccione otro modo de calidad.</translation>
    </message>
    <message>
        <source>&amp;Process queue</source>
        <translation>&amp;Procesar cola</translation>
    </message>
    <message>
        <source>Change Quality Settings</source>
        <translation>Cambiar los ajustes de calidad</translation>
    </message>
    <message>
        <source>The maximum time quality setting is not supported with network rendering.
Please go to the quality tab and change it before using the &quot;send to network&quot; render mode.</source>
        <translation>El ajuste de calidad por tiempo máximo no es compatible con el render en red.
Cámbielo en la pestaña Calidad antes de usar el modo de render &quot;Enviar a la red&quot;.</translation>
    </message>
    <message>
        <source>Render in background</source>
        <translation>Renderizar en segundo plano</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>Añadir a la cola</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>Enviar a la red</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>No se puede crear la carpeta de salida %1</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ya existe.
¿Quiere sobrescribirlo?</translation>
    </message>
    <message>
        <source>You cannot use EXR or TIFF 32 for the frames when encoding a movie!</source>
        <translation>¡No se puede usar EXR ni TIFF 32 para los fotogramas al codificar una película!</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both!</source>
        <translation>¡Debe elegir codificar vídeo, crear fotogramas o ambas cosas!</translation>
    </message>
    <message>
        <source>Please specify a name for LumetraVR.</source>
        <translation>Indique un nombre para LumetraVR.</translation>
    </message>
    <message>
        <source>The LumetraVR name &quot;%1&quot; cannot name a file.</source>
        <translation>El nombre de LumetraVR &quot;%1&quot; no sirve como nombre de archivo.</translation>
    </message>
    <message>
        <source>The delta between the horizontal angles is larger than 360.0 degrees.</source>
        <translation>La diferencia entre los ángulos horizontales supera los 360,0 grados.</translation>
    </message>
    <message>
        <source>The delta between the vertical angles is larger than 360.0 degrees.</source>
        <translation>La diferencia entre los ángulos verticales supera los 360,0 grados.</translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation>¿Quiere continuar?</translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation>La carpeta de salida no existe.</translation>
    </message>
    <message>
        <source>Do you wish to create the output folder at &quot;%1?&quot;</source>
        <translation>¿Quiere crear la carpeta de salida en &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Unable to create the output folder.</source>
        <translation>No se puede crear la carpeta de salida.</translation>
    </message>
    <message>
        <source>Cannot create movie output folder: %1!</source>
        <translation>¡No se puede crear la carpeta de salida de la película: %1!</translation>
    </message>
    <message>
        <source>Saved movie to %1</source>
        <translation>Película guardada en %1</translation>
    </message>
    <message>
        <source>Open directory</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Saved render to %1</source>
        <translation>Render guardado en %1</translation>
    </message>
    <message>
        <source>The render was stopped before its first pixel: no picture was saved.</source>
        <translation>El render se detuvo antes de su primer píxel: no se guardó ninguna imagen.</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>No se pudo actualizar la cola.
Compruebe que hay permiso de escritura en
%1</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>No se pudo añadir a la cola</translation>
    </message>
    <message>
        <source>Added to the queue</source>
        <translation>Añadido a la cola</translation>
    </message>
    <message>
        <source>Rendering in the background. The view stays paused: Shift+P resumes it.</source>
        <translation>Renderizando en segundo plano. La vista sigue en pausa: Shift+P la reanuda.</translation>
    </message>
    <message>
        <source>Saved frames to %1</source>
        <translation>Fotogramas guardados en %1</translation>
    </message>
    <message>
        <source>Saved LumetraVR viewer to %1</source>
        <translation>Visor de LumetraVR guardado en %1</translation>
    </message>
    <message>
        <source>Saved network render to %1</source>
        <translation>Render de red guardado en %1</translation>
    </message>
    <message>
        <source>Network queue result saved to: %1</source>
        <translation>Resultado de la cola de red guardado en: %1</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2</source>
        <translation>El trabajo de red %1 ha fallado: %2</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2. The frames that it rendered before are in %3</source>
        <translation>El trabajo de red %1 ha fallado: %2. Los fotogramas que renderizó antes están en %3</translation>
    </message>
</context>
<context>
    <name>LumRenderImageWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>Incluir alfa (transparencia)</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pulgada</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>PPP</translation>
    </message>
    <message>
        <source>Image Output</source>
        <translation>Salida de imagen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Tamaño de impresión</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>%1 X %2 %3 at %4</source>
        <comment>print width, print height, unit, resolution</comment>
        <translation>%1 X %2 %3 a %4</translation>
    </message>
</context>
<context>
    <name>LumRenderMainTab</name>
    <message>
        <source>Still Image</source>
        <translation>Imagen fija</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Render Mode</source>
        <translation>Modo de render</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Segundo plano</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>Añadir a la cola</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>Enviar a la red</translation>
    </message>
    <message>
        <source>There are no animations present in the scene. Please assign your animations via the animation wizard or the scene tree&apos;s right-click menu</source>
        <translation>No hay animaciones en la escena. Asigne animaciones con el asistente de animación o con el menú contextual del árbol de escena</translation>
    </message>
</context>
<context>
    <name>LumRenderMovieDialog</name>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Encoding video file..</source>
        <translation>Codificando el archivo de vídeo..</translation>
    </message>
    <message>
        <source>Could not create the animation video file! The encoder crashed.</source>
        <translation>¡No se pudo crear el archivo de vídeo de la animación! El codificador falló.</translation>
    </message>
    <message>
        <source>Could not create the animation video file! Error code %1</source>
        <translation>¡No se pudo crear el archivo de vídeo de la animación! Código de error %1</translation>
    </message>
    <message>
        <source>Could not start the video encoder %1</source>
        <translation>No se pudo iniciar el codificador de vídeo %1</translation>
    </message>
</context>
<context>
    <name>LumRenderNetworkTab</name>
    <message>
        <source>Open network queue</source>
        <translation>Abrir la cola de red</translation>
    </message>
    <message>
        <source>Set Network Queue Location</source>
        <translation>Definir la ubicación de la cola de red</translation>
    </message>
    <message>
        <source>Network Rendering</source>
        <translation>Render en red</translation>
    </message>
    <message>
        <source>Status: Not Found</source>
        <translation>Estado: no encontrada</translation>
    </message>
    <message>
        <source>Status: Connected</source>
        <translation>Estado: conectada</translation>
    </message>
    <message>
        <source>Status: Installed</source>
        <translation>Estado: instalada</translation>
    </message>
    <message>
        <source>Find Lumetra Network Queue</source>
        <translation>Buscar la cola de red de Lumetra</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Error in filename</source>
        <translation>Error en el nombre de archivo</translation>
    </message>
    <message>
        <source>Please select the network rendering queue application.</source>
        <translation>Seleccione la aplicación de cola de render en red.</translation>
    </message>
</context>
<context>
    <name>LumRenderPassesTab</name>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Depth pass</source>
        <translation>Pase de profundidad</translation>
    </message>
    <message>
        <source>Geometric normal pass</source>
        <translation>Pase de normales geométricas</translation>
    </message>
    <message>
        <source>Clown pass</source>
        <translation>Pase de ID de color</translation>
    </message>
    <message>
        <source>Render layers</source>
        <translation>Capas de render</translation>
    </message>
    <message>
        <source>The passes are written beside a still, and beside every frame of an animation that keeps its frames. A movie without &quot;Frames Output&quot; gets none.</source>
        <translation>Los pases se escriben junto a una imagen fija y junto a cada fotograma de una animación que conserva sus fotogramas. Una película sin &quot;Salida de fotogramas&quot; no recibe ninguno.</translation>
    </message>
</context>
<context>
    <name>LumRenderQualityTab</name>
    <message>
        <source>Per frame</source>
        <translation>Por fotograma</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisegundos</translation>
    </message>
    <message>
        <source>Total duration</source>
        <translation>Duración total</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Muestras</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>Rebotes de rayos</translation>
    </message>
    <message>
        <source>Anti aliasing</source>
        <translation>Suavizado de bordes</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Global illumination</source>
        <translation>Iluminación global</translation>
    </message>
    <message>
        <source>DOF</source>
        <translation>Prof. de campo</translation>
    </message>
    <message>
        <source>Caustics</source>
        <translation>Cáusticas</translation>
    </message>
    <message>
        <source>Pixel blur</source>
        <translation>Desenfoque de píxel</translation>
    </message>
    <message>
        <source>Sharp shadows</source>
        <translation>Sombras nítidas</translation>
    </message>
    <message>
        <source>Sharper texture filtering</source>
        <translation>Filtrado de texturas más nítido</translation>
    </message>
    <message>
        <source>Global illumination cache</source>
        <translation>Caché de iluminación global</translation>
    </message>
    <message>
        <source>Maximum time</source>
        <translation>Tiempo máximo</translation>
    </message>
    <message>
        <source>Maximum samples</source>
        <translation>Muestras máximas</translation>
    </message>
    <message>
        <source>Advanced control</source>
        <translation>Control avanzado</translation>
    </message>
    <message>
        <source>Samples per frame</source>
        <translation>Muestras por fotograma</translation>
    </message>
</context>
<context>
    <name>LumRenderQueueTab</name>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Render queue</source>
        <translation>Cola de render</translation>
    </message>
    <message>
        <source>Stop render queue processing</source>
        <translation>Detener el procesamiento de la cola de render</translation>
    </message>
    <message>
        <source>Jobs done: %v of %m</source>
        <translation>Trabajos terminados: %v de %m</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Add job</source>
        <translation>Añadir trabajo</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>Enviar a la red</translation>
    </message>
    <message>
        <source>Delete job</source>
        <translation>Eliminar trabajo</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Incompatible Mode</source>
        <translation>Modo incompatible</translation>
    </message>
    <message>
        <source>Job &quot;%1&quot; cannot be sent to network rendering because it is in maximum time mode and maximum time mode can only be rendered locally.</source>
        <translation>El trabajo &quot;%1&quot; no se puede enviar al render en red porque está en modo de tiempo máximo, y ese modo solo se puede renderizar localmente.</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>No se pudo añadir a la cola</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>No se pudo actualizar la cola.
Compruebe que hay permiso de escritura en
%1</translation>
    </message>
    <message>
        <source>Error reading the queue</source>
        <translation>Error al leer la cola</translation>
    </message>
    <message>
        <source>Failed to read the queue file.
The queue will be reset.</source>
        <translation>No se pudo leer el archivo de la cola.
La cola se restablecerá.</translation>
    </message>
    <message>
        <source>Error resetting the queue</source>
        <translation>Error al restablecer la cola</translation>
    </message>
    <message>
        <source>Failed to reset the queue.
Please manually delete the file %1</source>
        <translation>No se pudo restablecer la cola.
Elimine manualmente el archivo %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Última modificación: %1</translation>
    </message>
    <message>
        <source>Delete job?</source>
        <translation>¿Eliminar el trabajo?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected jobs?</source>
        <translation>¿Seguro que quiere eliminar los trabajos seleccionados?</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>No se pudo eliminar</translation>
    </message>
    <message>
        <source>Failed to delete file.
Please make sure there is write permissions to
%1</source>
        <translation>No se pudo eliminar el archivo.
Compruebe que hay permiso de escritura en
%1</translation>
    </message>
    <message>
        <source>Queue job %1 failed; it stays in the queue</source>
        <translation>El trabajo de la cola %1 falló; permanece en la cola</translation>
    </message>
    <message>
        <source>Queue result saved to: %1</source>
        <translation>Resultado de la cola guardado en: %1</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment successful</source>
        <translation>Despliegue FTP de VR de la cola correcto</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment failed</source>
        <translation>Error en el despliegue FTP de VR de la cola</translation>
    </message>
    <message>
        <source>Cannot start %1 for the queue job %2</source>
        <translation>No se puede iniciar %1 para el trabajo de la cola %2</translation>
    </message>
    <message>
        <source>Cancel render queue</source>
        <translation>Cancelar la cola de render</translation>
    </message>
    <message>
        <source>Do you wish to cancel the processing of the render queue?</source>
        <translation>¿Quiere cancelar el procesamiento de la cola de render?</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2</source>
        <translation>Cola de render terminada. Resultados guardados: %1 de %2</translation>
    </message>
    <message>
        <source>Queue result saved to: %1 (render region %2)</source>
        <translation>Resultado de la cola guardado en: %1 (región de render %2)</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2. Rendered as a render region only: %3</source>
        <translation>Cola de render terminada. Resultados guardados: %1 de %2. Renderizado solo como región de render: %3</translation>
    </message>
</context>
<context>
    <name>LumRenderRegionTab</name>
    <message>
        <source>Region render</source>
        <translation>Render de región</translation>
    </message>
    <message>
        <source>Region position:</source>
        <translation>Posición de la región:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
</context>
<context>
    <name>LumRenderVRWidget</name>
    <message>
        <source>No centre chosen: all models turn about the point that the view looks at.</source>
        <translation>Ningún centro elegido: todos los modelos giran alrededor del punto al que mira la vista.</translation>
    </message>
    <message>
        <source>Rotation Control</source>
        <translation>Control de rotación</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>Control de suavidad</translation>
    </message>
    <message>
        <source>Animation Frames</source>
        <translation>Fotogramas de animación</translation>
    </message>
    <message>
        <source>Time Range:</source>
        <translation>Intervalo de tiempo:</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>Duración completa</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Área de trabajo</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>Repetir la animación en bucle</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>Fotogramas horizontales</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>Fotogramas verticales</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>Número de imágenes que renderizar</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>Incrementos del ángulo horizontal</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>Incrementos del ángulo vertical</translation>
    </message>
    <message>
        <source>Resulting FPS</source>
        <translation>FPS resultantes</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Angle Control</source>
        <translation>Control de ángulos</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>Salida de LumetraVR</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Alpha channel</source>
        <translation>Canal alfa</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Calidad de imagen</translation>
    </message>
    <message>
        <source>Create iBooks widget</source>
        <translation>Crear widget de iBooks</translation>
    </message>
    <message>
        <source>Create iBooks widget to use with iBooks author</source>
        <translation>Crear un widget de iBooks para usarlo con iBooks Author</translation>
    </message>
    <message>
        <source>iPad Retina</source>
        <translation>iPad Retina</translation>
    </message>
    <message>
        <source>iPad &amp; iPad Mini</source>
        <translation>iPad &amp; iPad Mini</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Down-scale with browser width</source>
        <translation>Reducir con el ancho del navegador</translation>
    </message>
    <message>
        <source>If the width of the browser gets too small then scale VR down to fit.</source>
        <translation>Si el navegador se estrecha demasiado, reducir la VR para que quepa.</translation>
    </message>
    <message>
        <source>Add resizable GUI button</source>
        <translation>Añadir botón de cambio de tamaño</translation>
    </message>
    <message>
        <source>Add play GUI button</source>
        <translation>Añadir botón de reproducción</translation>
    </message>
    <message>
        <source>Allow fullscreen mode by double-click</source>
        <translation>Permitir pantalla completa con doble clic</translation>
    </message>
    <message>
        <source>Show loading screen</source>
        <translation>Mostrar pantalla de carga</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>Tamaño máximo de imagen: 80x80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Name Of Div</source>
        <translation>Nombre del div</translation>
    </message>
    <message>
        <source>Rotation Damping</source>
        <translation>Amortiguación de la rotación</translation>
    </message>
    <message>
        <source>Mouse Sensitivity</source>
        <translation>Sensibilidad del ratón</translation>
    </message>
    <message>
        <source>Zoom-In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Maximum Allowed Zoom-In Percent</source>
        <translation>Porcentaje máximo de acercamiento</translation>
    </message>
    <message>
        <source>FTP Deployment</source>
        <translation>Despliegue por FTP</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Remote root</source>
        <translation>Raíz remota</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Credenciales</translation>
    </message>
    <message>
        <source>Anonymous login</source>
        <translation>Acceso anónimo</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Confirm before deployment</source>
        <translation>Confirmar antes de desplegar</translation>
    </message>
    <message>
        <source>Confirm deployment after a VR has been rendered.</source>
        <translation>Confirmar el despliegue después de renderizar una VR.</translation>
    </message>
    <message>
        <source>Generate embeddable HTML code</source>
        <translation>Generar código HTML incrustable</translation>
    </message>
    <message>
        <source>Embed FTP settings in ZSN file</source>
        <translation>Incrustar los ajustes de FTP en el archivo ZSN</translation>
    </message>
    <message>
        <source>Embedding settings will make it possible to have separate settings for different ZSN files.</source>
        <translation>Al incrustar los ajustes, cada archivo ZSN puede tener sus propios ajustes.</translation>
    </message>
    <message>
        <source>Test connectivity</source>
        <translation>Probar la conexión</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>Seleccionar icono de carga</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>Imágenes (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Error en la vista previa</translation>
    </message>
    <message>
        <source>Failed to render the preview image.</source>
        <translation>No se pudo renderizar la imagen de vista previa.</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Fotogramas</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>Cree una animación para usar esta opción.</translation>
    </message>
    <message>
        <source>Embedding settings</source>
        <translation>Incrustar ajustes</translation>
    </message>
    <message>
        <source>The FTP settings will be stored in the scene file, where anybody who opens the file can read them.
This is an easy way to keep a separate set of deployment settings for each model.</source>
        <translation>Los ajustes de FTP se guardarán en el archivo de escena, donde cualquiera que abra el archivo podrá leerlos.
Es una forma sencilla de tener ajustes de despliegue distintos para cada modelo.</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Ajustes no válidos</translation>
    </message>
    <message>
        <source>Fill out a correct host, username and password and try again.</source>
        <translation>Rellene correctamente el servidor, el usuario y la contraseña y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <comment>create the widget, for which device</comment>
        <translation>%1 para %2</translation>
    </message>
    <message>
        <source>Horizontal Angle Begin</source>
        <translation>Ángulo horizontal inicial</translation>
    </message>
    <message>
        <source>Horizontal Angle End</source>
        <translation>Ángulo horizontal final</translation>
    </message>
    <message>
        <source>Vertical Angle Begin</source>
        <translation>Ángulo vertical inicial</translation>
    </message>
    <message>
        <source>Vertical Angle End</source>
        <translation>Ángulo vertical final</translation>
    </message>
</context>
<context>
    <name>LumResolutionPresets</name>
    <message>
        <source>The still image and the animation share this size; a VR set has its own.</source>
        <translation>La imagen fija y la animación comparten este tamaño; un conjunto VR tiene el suyo propio.</translation>
    </message>
</context>
<context>
    <name>LumRevisionManager</name>
    <message>
        <source>Revision Manager</source>
        <translation>Gestor de revisiones</translation>
    </message>
    <message>
        <source>Revision list</source>
        <translation>Lista de revisiones</translation>
    </message>
    <message>
        <source>Preview revision</source>
        <translation>Vista previa de la revisión</translation>
    </message>
    <message>
        <source>Delete old revisions</source>
        <translation>Eliminar revisiones antiguas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Revert to selected version</source>
        <translation>Revertir a la versión seleccionada</translation>
    </message>
    <message>
        <source>Revision %1</source>
        <translation>Revisión %1</translation>
    </message>
    <message>
        <source>Latest revision</source>
        <translation>Última revisión</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>Revisiones</translation>
    </message>
    <message>
        <source>Please select a revision to revert to.</source>
        <translation>Seleccione la revisión a la que revertir.</translation>
    </message>
    <message>
        <source>Delete all old revisions and only keep the latest?</source>
        <translation>¿Eliminar todas las revisiones antiguas y conservar solo la última?</translation>
    </message>
</context>
<context>
    <name>LumRoughnessWidget</name>
    <message>
        <source>Gloss</source>
        <translation>Lustre</translation>
    </message>
</context>
<context>
    <name>LumSaveColorToLibraryDialog</name>
    <message>
        <source>Color name</source>
        <translation>Nombre del color</translation>
    </message>
    <message>
        <source>Select color group</source>
        <translation>Seleccionar grupo de colores</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>Seleccione un grupo de colores.</translation>
    </message>
    <message>
        <source>Please give the color a name.</source>
        <translation>Dé un nombre al color.</translation>
    </message>
    <message>
        <source>Please select a color group:</source>
        <translation>Seleccione un grupo de colores:</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>Nombre del color:</translation>
    </message>
</context>
<context>
    <name>LumScaleWidget</name>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>LumSceneModel</name>
    <message>
        <source>mirror</source>
        <translation>espejo</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Convirtiendo la geometría de Lumetra</translation>
    </message>
    <message>
        <source>Free Camera</source>
        <translation>Cámara libre</translation>
    </message>
</context>
<context>
    <name>LumScenePage</name>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select Parts</source>
        <translation>Seleccionar piezas</translation>
    </message>
    <message>
        <source>Filter by Part Names</source>
        <translation>Filtrar por nombre de pieza</translation>
    </message>
    <message>
        <source>Filter by Material Names</source>
        <translation>Filtrar por nombre de material</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Contraer todo</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Contraer</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Expandir</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>Añadir cámara</translation>
    </message>
    <message>
        <source>Add Turntable</source>
        <translation>Añadir plataforma giratoria</translation>
    </message>
    <message>
        <source>Add Translation</source>
        <translation>Añadir traslación</translation>
    </message>
    <message>
        <source>Add Rotation</source>
        <translation>Añadir rotación</translation>
    </message>
    <message>
        <source>Add Sub-Group</source>
        <translation>Añadir subgrupo</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>Pegar animación</translation>
    </message>
    <message>
        <source>Paste linked animation</source>
        <translation>Pegar animación vinculada</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Edit material</source>
        <translation>Editar material</translation>
    </message>
    <message>
        <source>Copy material</source>
        <translation>Copiar material</translation>
    </message>
    <message>
        <source>Paste material</source>
        <translation>Pegar material</translation>
    </message>
    <message>
        <source>Link material</source>
        <translation>Vincular material</translation>
    </message>
    <message>
        <source>Unlink material</source>
        <translation>Desvincular material</translation>
    </message>
    <message>
        <source>Change material type</source>
        <translation>Cambiar el tipo de material</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilidad</translation>
    </message>
    <message>
        <source>Show all parts</source>
        <translation>Mostrar todas las piezas</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>Mostrar solo</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>Mirar a</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>Añadir al grupo</translation>
    </message>
    <message>
        <source>Set as active camera</source>
        <translation>Definir como cámara activa</translation>
    </message>
    <message>
        <source>Add Orbit</source>
        <translation>Añadir órbita</translation>
    </message>
    <message>
        <source>Add Inclination</source>
        <translation>Añadir inclinación</translation>
    </message>
    <message>
        <source>Add Zoom</source>
        <translation>Añadir zoom</translation>
    </message>
    <message>
        <source>Exit camera edit</source>
        <translation>Salir de la edición de cámara</translation>
    </message>
    <message>
        <source>Edit camera</source>
        <translation>Editar cámara</translation>
    </message>
    <message>
        <source>Copy animation</source>
        <translation>Copiar animación</translation>
    </message>
    <message>
        <source>Unlink animation</source>
        <translation>Desvincular animación</translation>
    </message>
    <message>
        <source>zoom %1</source>
        <translation>zoom %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to paste animation to node.</source>
        <translation>No se pudo pegar la animación en el nodo.</translation>
    </message>
    <message>
        <source>Select Material Type</source>
        <translation>Seleccionar tipo de material</translation>
    </message>
    <message>
        <source>Remove parts?</source>
        <translation>¿Quitar las piezas?</translation>
    </message>
    <message>
        <source>Remove part?</source>
        <translation>¿Quitar la pieza?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the parts?</source>
        <translation>¿Seguro que quiere eliminar las piezas?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the part?</source>
        <translation>¿Seguro que quiere eliminar la pieza?</translation>
    </message>
    <message>
        <source>Delete Animation?</source>
        <translation>¿Eliminar la animación?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the animation?</source>
        <translation>¿Seguro que quiere eliminar la animación?</translation>
    </message>
    <message>
        <source>Delete Camera?</source>
        <translation>¿Eliminar la cámara?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the camera?</source>
        <translation>¿Seguro que quiere eliminar la cámara?</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Eliminar lo seleccionado</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected nodes?</source>
        <translation>¿Seguro que quiere eliminar los nodos seleccionados?</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Enter new group name</source>
        <translation>Escriba el nombre del grupo nuevo</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>plataforma giratoria %1</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>traslación %1</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>rotación %1</translation>
    </message>
    <message>
        <source>vr_object %1</source>
        <translation>objeto VR %1</translation>
    </message>
    <message>
        <source>vr_camera %1</source>
        <translation>cámara VR %1</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>órbita %1</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>inclinación %1</translation>
    </message>
    <message>
        <source>LumetraVR Object</source>
        <translation>Objeto de LumetraVR</translation>
    </message>
    <message>
        <source>LumetraVR Camera</source>
        <translation>Cámara de LumetraVR</translation>
    </message>
    <message>
        <source>Unlock camera</source>
        <translation>Desbloquear cámara</translation>
    </message>
    <message>
        <source>Lock camera</source>
        <translation>Bloquear cámara</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtrar:</translation>
    </message>
</context>
<context>
    <name>LumSceneSelectionDialog</name>
    <message>
        <source>Apply Template to Selection</source>
        <translation>Aplicar plantilla a la selección</translation>
    </message>
    <message>
        <source>Select Model or Parts to Apply Material Template</source>
        <translation>Seleccione el modelo o las piezas a los que aplicar la plantilla de material</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
</context>
<context>
    <name>LumSceneTreeWidget</name>
    <message>
        <source>Parts</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>Change Scene Hierarchy</source>
        <translation>Cambiar la jerarquía de la escena</translation>
    </message>
    <message>
        <source>You are about to make changes to the scene hierarchy.
This will break update geometry and live linking.
Do you wish to continue?</source>
        <translation>Va a cambiar la jerarquía de la escena.
Esto impedirá actualizar la geometría y el enlace en vivo.
¿Quiere continuar?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>&quot;%1&quot; no se puede renombrar.</translation>
    </message>
</context>
<context>
    <name>LumSearchLineEdit</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>LumSettingsPage</name>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>Rebotes de rayos</translation>
    </message>
    <message>
        <source>Indirect Bounces</source>
        <translation>Rebotes indirectos</translation>
    </message>
    <message>
        <source>Shadow Quality</source>
        <translation>Calidad de sombras</translation>
    </message>
    <message>
        <source>Bloom Intensity</source>
        <translation>Intensidad del resplandor</translation>
    </message>
    <message>
        <source>Bloom Radius</source>
        <translation>Radio del resplandor</translation>
    </message>
    <message>
        <source>Vignetting Strength</source>
        <translation>Intensidad del viñeteado</translation>
    </message>
    <message>
        <source>Lock Aspect</source>
        <translation>Bloquear aspecto</translation>
    </message>
    <message>
        <source>Lock Resolution</source>
        <translation>Bloquear resolución</translation>
    </message>
    <message>
        <source>Self Shadows</source>
        <translation>Autosombras</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>Iluminación global</translation>
    </message>
    <message>
        <source>Ground Illumination</source>
        <translation>Iluminación del suelo</translation>
    </message>
    <message>
        <source>Focused Caustics</source>
        <translation>Cáusticas enfocadas</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ajustes de imagen</translation>
    </message>
</context>
<context>
    <name>LumShell</name>
    <message>
        <source>Could not open %1.</source>
        <translation>No se pudo abrir %1.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 terminó con el estado %2.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>No se pudo iniciar %1.</translation>
    </message>
    <message>
        <source>No program to show web pages was found on this computer. Open the page by hand in a web browser.</source>
        <translation>No se encontró en este equipo ningún programa para mostrar páginas web. Abra la página a mano en un navegador web.</translation>
    </message>
    <message>
        <source>No program to show folders was found on this computer.</source>
        <translation>No se encontró en este equipo ningún programa para mostrar carpetas.</translation>
    </message>
    <message>
        <source>No program to open this kind of file was found on this computer.</source>
        <translation>No se encontró en este equipo ningún programa que abra este tipo de archivo.</translation>
    </message>
    <message>
        <source>The web browser of this computer could not show the page. Open the page by hand in a web browser.</source>
        <translation>El navegador web de este equipo no pudo mostrar la página. Abra la página a mano en un navegador web.</translation>
    </message>
    <message>
        <source>The program that shows folders on this computer could not show the folder.</source>
        <translation>El programa que muestra carpetas en este equipo no pudo mostrar la carpeta.</translation>
    </message>
    <message>
        <source>The program that opens this kind of file on this computer could not open it.</source>
        <translation>El programa que abre este tipo de archivo en este equipo no pudo abrirlo.</translation>
    </message>
</context>
<context>
    <name>LumSplashWindow</name>
    <message>
        <source>Initializing...</source>
        <translation>Inicializando...</translation>
    </message>
</context>
<context>
    <name>LumStereoscopicDialog</name>
    <message>
        <source>Stereoscopic rendering</source>
        <translation>Render estereoscópico</translation>
    </message>
    <message>
        <source>Lumetra Stereoscopic Settings</source>
        <translation>Ajustes estereoscópicos de Lumetra</translation>
    </message>
    <message>
        <source>Eye distance</source>
        <translation>Distancia entre ojos</translation>
    </message>
    <message>
        <source>Enable Stereoscopic Mode</source>
        <translation>Activar el modo estereoscópico</translation>
    </message>
    <message>
        <source>Restart Lumetra</source>
        <translation>Reiniciar Lumetra</translation>
    </message>
    <message>
        <source>Please restart Lumetra to enable stereoscopic rendering.</source>
        <translation>Reinicie Lumetra para activar el render estereoscópico.</translation>
    </message>
</context>
<context>
    <name>LumTemperatureColorInput</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
</context>
<context>
    <name>LumTextureButton</name>
    <message>
        <source>No
Texture
Loaded</source>
        <translation>Ninguna
textura
cargada</translation>
    </message>
</context>
<context>
    <name>LumTextureMapInputWidget</name>
    <message>
        <source>Load new texture</source>
        <translation>Cargar textura nueva</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>Eliminar textura</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>Recargar textura</translation>
    </message>
    <message>
        <source>Blend with Color:</source>
        <translation>Mezclar con el color:</translation>
    </message>
    <message>
        <source>Show texture</source>
        <translation>Mostrar textura</translation>
    </message>
    <message>
        <source>Texture:</source>
        <translation>Textura:</translation>
    </message>
</context>
<context>
    <name>LumTexturePositioning</name>
    <message>
        <source>Mapping Tool</source>
        <translation>Herramienta de mapeado</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
</context>
<context>
    <name>LumTimeEdit</name>
    <message>
        <source>&quot;%1&quot; is not a time: type minutes.seconds.milliseconds, such as 01.30.500, with minutes and seconds up to 59.</source>
        <translation>&quot;%1&quot; no es un tiempo: escriba minutos.segundos.milisegundos, como 01.30.500, con minutos y segundos hasta 59.</translation>
    </message>
</context>
<context>
    <name>LumTimelineContext</name>
    <message>
        <source>Root timeline</source>
        <translation>Línea de tiempo raíz</translation>
    </message>
</context>
<context>
    <name>LumTimelineEditor</name>
    <message>
        <source>Start: %1</source>
        <translation>Inicio: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>Fin: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Duración: %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineSettings</name>
    <message>
        <source>Timeline settings</source>
        <translation>Ajustes de la línea de tiempo</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Fotogramas</translation>
    </message>
    <message>
        <source>Max seconds per frame</source>
        <translation>Máx. segundos por fotograma</translation>
    </message>
    <message>
        <source>Max samples per frames</source>
        <translation>Máx. muestras por fotograma</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Timeline unit</source>
        <translation>Unidad de la línea de tiempo</translation>
    </message>
    <message>
        <source>Preview settings</source>
        <translation>Ajustes de vista previa</translation>
    </message>
    <message>
        <source>Please enter a frame rate from 1 to 120.</source>
        <translation>Escriba una frecuencia de fotogramas de 1 a 120.</translation>
    </message>
    <message>
        <source>You have chosen a FPS higher than 60.
Are you sure you want to continue?</source>
        <translation>Ha elegido más de 60 FPS.
¿Seguro que quiere continuar?</translation>
    </message>
</context>
<context>
    <name>LumTimelineTree</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Añadir a carpeta</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Add sub-folder</source>
        <translation>Añadir subcarpeta</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Reflejar</translation>
    </message>
    <message>
        <source>The name will change to &quot;%1&quot; because vertical pipes, forward and back slashes are not allowed.</source>
        <translation>El nombre cambiará a &quot;%1&quot; porque no se permiten barras verticales, barras ni barras invertidas.</translation>
    </message>
    <message>
        <source>Do you accept this name?</source>
        <translation>¿Acepta este nombre?</translation>
    </message>
    <message>
        <source>Name change</source>
        <translation>Cambio de nombre</translation>
    </message>
    <message>
        <source>Create or add to folder</source>
        <translation>Crear carpeta o añadir a ella</translation>
    </message>
    <message>
        <source>Input folder name:</source>
        <translation>Escriba el nombre de la carpeta:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Renombrar carpeta</translation>
    </message>
    <message>
        <source>Input new folder name:</source>
        <translation>Escriba el nombre nuevo de la carpeta:</translation>
    </message>
    <message>
        <source>A folder of that name exists already.</source>
        <translation>Ya existe una carpeta con ese nombre.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>¿Seguro que quiere eliminar?</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>espejo</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>duplicado</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Fotograma %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineTreeHeaderView</name>
    <message>
        <source>Start: %1</source>
        <translation>Inicio: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>Fin: %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineWindow</name>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Rebobinar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Timeline settings</source>
        <translation>Ajustes de la línea de tiempo</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>Asistente de animación</translation>
    </message>
    <message>
        <source>Animation Preview</source>
        <translation>Vista previa de la animación</translation>
    </message>
    <message>
        <source>No animation is applied.
Please create or activate an animation to use this feature.</source>
        <translation>No hay ninguna animación aplicada.
Cree o active una animación para usar esta función.</translation>
    </message>
</context>
<context>
    <name>LumTransformationProperties</name>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Move Tool</source>
        <translation>Herramienta de movimiento</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>Ajustar al suelo</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslación</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
</context>
<context>
    <name>LumUndo</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Resolution change</source>
        <translation>Cambio de resolución</translation>
    </message>
    <message>
        <source>Settings change</source>
        <translation>Cambio de ajustes</translation>
    </message>
    <message>
        <source>New environment</source>
        <translation>Entorno nuevo</translation>
    </message>
    <message>
        <source>New backplate</source>
        <translation>Backplate nuevo</translation>
    </message>
    <message>
        <source>Camera change</source>
        <translation>Cambio de cámara</translation>
    </message>
    <message>
        <source>Node delete</source>
        <translation>Eliminar nodo</translation>
    </message>
    <message>
        <source>Node undelete</source>
        <translation>Recuperar nodo</translation>
    </message>
    <message>
        <source>Node hide</source>
        <translation>Ocultar nodo</translation>
    </message>
    <message>
        <source>Node show</source>
        <translation>Mostrar nodo</translation>
    </message>
    <message>
        <source>Material change</source>
        <translation>Cambio de material</translation>
    </message>
    <message>
        <source>Material assign</source>
        <translation>Asignar material</translation>
    </message>
    <message>
        <source>Material link</source>
        <translation>Vincular material</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>Mover modelo</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>Mover pieza</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Mover selección</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>Ajustar al suelo</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Move Animation</source>
        <translation>Mover animación</translation>
    </message>
    <message>
        <source>Stretch Animation</source>
        <translation>Estirar animación</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renombrar carpeta</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <translation>Añadir a carpeta</translation>
    </message>
    <message>
        <source>Add Sub-folder</source>
        <translation>Añadir subcarpeta</translation>
    </message>
    <message>
        <source>Arrange Animations</source>
        <translation>Reordenar animaciones</translation>
    </message>
    <message>
        <source>Duplicate Animation</source>
        <translation>Duplicar animación</translation>
    </message>
    <message>
        <source>Mirror Animation</source>
        <translation>Reflejar animación</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Render layer change</source>
        <translation>Cambio de capa de render</translation>
    </message>
    <message>
        <source>Environment transformation</source>
        <translation>Transformación del entorno</translation>
    </message>
    <message>
        <source>Add animation</source>
        <translation>Añadir animación</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>Pegar animación</translation>
    </message>
    <message>
        <source>Animation change</source>
        <translation>Cambio de animación</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotar</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Trasladar</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>Profundidad de campo</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Reorganize scene tree</source>
        <translation>Reorganizar el árbol de escena</translation>
    </message>
</context>
<context>
    <name>LumVRFtp</name>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>Do you want to deploy to FTP now?</source>
        <translation>¿Quiere desplegar por FTP ahora?</translation>
    </message>
    <message>
        <source>iframe tag</source>
        <translation>Etiqueta iframe</translation>
    </message>
    <message>
        <source>Use the following iframe HTML tag to embed the VR rendering into your site. The iframe values can be updated to correct the source location of the VR or adjust width and height.</source>
        <translation>Use la siguiente etiqueta HTML iframe para incrustar el render VR en su sitio. Puede cambiar los valores del iframe para corregir la ubicación de origen de la VR o ajustar el ancho y el alto.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
</context>
<context>
    <name>LumVRFtpDialog</name>
    <message>
        <source>Testing FTP settings</source>
        <translation>Probando los ajustes de FTP</translation>
    </message>
    <message>
        <source>VR FTP Deployment</source>
        <translation>Despliegue de VR por FTP</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not find data directory at %1!

Aborting deployment..</source>
        <translation>¡No se encontró la carpeta de datos en %1!

Se cancela el despliegue..</translation>
    </message>
    <message>
        <source>Creating index..</source>
        <translation>Creando el índice..</translation>
    </message>
    <message>
        <source>Post indexing..</source>
        <translation>Tras la indexación..</translation>
    </message>
    <message>
        <source>Settings are valid and working!</source>
        <translation>¡Los ajustes son válidos y funcionan!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Authenticated..</source>
        <translation>Autenticado..</translation>
    </message>
    <message>
        <source>Authenticating..</source>
        <translation>Autenticando..</translation>
    </message>
    <message>
        <source>Connecting to server..</source>
        <translation>Conectando con el servidor..</translation>
    </message>
    <message>
        <source>Commencing transfer..</source>
        <translation>Iniciando la transferencia..</translation>
    </message>
    <message>
        <source>Settings are not valid..

%1</source>
        <translation>Los ajustes no son válidos..

%1</translation>
    </message>
    <message>
        <source>%1

Aborting deployment..</source>
        <translation>%1

Se cancela el despliegue..</translation>
    </message>
    <message>
        <source>%1 of %2 files transferred
%3 of %4 @ %7/s
%5 elapsed, %6 ETR</source>
        <translation>%1 de %2 archivos transferidos
%3 de %4 a %7/s
%5 transcurrido, %6 restante</translation>
    </message>
    <message>
        <source>Transmission finished in %1 (%2 in total)</source>
        <translation>Transferencia terminada en %1 (%2 en total)</translation>
    </message>
</context>
<context>
    <name>LumVRFtpUploader</name>
    <message>
        <source>The FTP settings hold a line break</source>
        <translation>Los ajustes de FTP contienen un salto de línea</translation>
    </message>
    <message>
        <source>The file name %1 holds a line break</source>
        <translation>El nombre de archivo %1 contiene un salto de línea</translation>
    </message>
</context>
<context>
    <name>LumVRIBooksWidgetDialog</name>
    <message>
        <source>iBooks Widget Usage</source>
        <translation>Uso del widget de iBooks</translation>
    </message>
    <message>
        <source>The iBooks widget has been created. Find it here:
%1

To use it, open iBooks Author and create a new book. Find your file and drag
it to the book. Another approach is to click menu &quot;Insert&quot; -&gt; &quot;Widget&quot;
-&gt; &quot;HTML&quot;. This creates a widget on the current page. Show the Inspector
(click menu &quot;View&quot; -&gt; &quot;Show Inspector&quot;), select &quot;Widget inspector&quot; and
choose the widget.

Viewing on an iPad can be done by clicking the &quot;Preview&quot; button while an
iPad is connected to the computer. Another way is to export the iBook to a
file and transfer it using iTunes.</source>
        <translation>Se ha creado el widget de iBooks. Lo encontrará aquí:
%1

Para usarlo, abra iBooks Author y cree un libro nuevo. Busque el archivo y arrástrelo
al libro. Otra forma es elegir el menú &quot;Insertar&quot; -&gt; &quot;Widget&quot;
-&gt; &quot;HTML&quot;. Así se crea un widget en la página actual. Muestre el inspector
(menú &quot;Visualización&quot; -&gt; &quot;Mostrar inspector&quot;), seleccione &quot;Inspector de widgets&quot; y
elija el widget.

Para verlo en un iPad, pulse el botón &quot;Vista previa&quot; mientras haya un
iPad conectado al ordenador. También puede exportar el iBook a un
archivo y transferirlo con iTunes.</translation>
    </message>
    <message>
        <source>Don&apos;t show this message next time</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
</context>
<context>
    <name>LumVRRotationCenterWidget</name>
    <message>
        <source>Environment</source>
        <translation>Entorno</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>All models turn about the environment&apos;s vertical axis.</source>
        <translation>Todos los modelos giran alrededor del eje vertical del entorno.</translation>
    </message>
    <message>
        <source>All models turn together about their common centre.</source>
        <translation>Todos los modelos giran juntos alrededor de su centro común.</translation>
    </message>
    <message>
        <source>All models turn together about the part chosen below.</source>
        <translation>Todos los modelos giran juntos alrededor de la pieza elegida abajo.</translation>
    </message>
</context>
<context>
    <name>LumVRWizard</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Render Options</source>
        <translation>Opciones de render</translation>
    </message>
    <message>
        <source>Choose object to be used for LumetraVR center.</source>
        <translation>Elija el objeto que servirá de centro de LumetraVR.</translation>
    </message>
    <message>
        <source>LumetraVR Wizard</source>
        <translation>Asistente de LumetraVR</translation>
    </message>
    <message>
        <source>Render Now</source>
        <translation>Renderizar ahora</translation>
    </message>
    <message>
        <source>Please specify a name.</source>
        <translation>Indique un nombre.</translation>
    </message>
</context>
<context>
    <name>LumVRWizardAnimationPage</name>
    <message>
        <source>Frames</source>
        <translation>Fotogramas</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>Repetir la animación en bucle</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>Duración completa</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Área de trabajo</translation>
    </message>
    <message>
        <source>Time range:</source>
        <translation>Intervalo de tiempo:</translation>
    </message>
    <message>
        <source>Resulting FPS:</source>
        <translation>FPS resultantes:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>LumetraVR Animation</source>
        <translation>Animación de LumetraVR</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
</context>
<context>
    <name>LumVRWizardCameraPage</name>
    <message>
        <source>Distance (Dolly)</source>
        <translation>Distancia (dolly)</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>Acimut (órbita)</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>Inclinación (elevación)</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>Mitades</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Tercios</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Cuartos</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Pick Initial LumetraVR View</source>
        <translation>Elegir la vista inicial de LumetraVR</translation>
    </message>
</context>
<context>
    <name>LumVRWizardFramesPage</name>
    <message>
        <source>Angle Control</source>
        <translation>Control de ángulos</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>Control de suavidad</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>Fotogramas horizontales</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>Fotogramas verticales</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>Número de imágenes que renderizar</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>Incrementos del ángulo horizontal</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>Incrementos del ángulo vertical</translation>
    </message>
    <message>
        <source>Set LumetraVR Smoothness</source>
        <translation>Definir la suavidad de LumetraVR</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>The Inclination angle of the camera is not part of the chosen Vertical Angle interval.</source>
        <translation>El ángulo de inclinación de la cámara no está dentro del intervalo de ángulo vertical elegido.</translation>
    </message>
    <message>
        <source>The Inclination angle is %1, but the vertical angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>El ángulo de inclinación es %1, pero el intervalo de ángulo vertical va de %2 a %3.
¿Quiere continuar?</translation>
    </message>
    <message>
        <source>The Azimuth angle of the camera is not part of the chosen horizontal angle interval.</source>
        <translation>El ángulo de acimut de la cámara no está dentro del intervalo de ángulo horizontal elegido.</translation>
    </message>
    <message>
        <source>The Azimuth angle is %1, but the horizontal angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>El ángulo de acimut es %1, pero el intervalo de ángulo horizontal va de %2 a %3.
¿Quiere continuar?</translation>
    </message>
</context>
<context>
    <name>LumVRWizardModelWidget</name>
    <message>
        <source>Pick LumetraVR rotation center</source>
        <translation>Elegir el centro de rotación de LumetraVR</translation>
    </message>
</context>
<context>
    <name>LumVRWizardRenderPage</name>
    <message>
        <source>Render Now renders the set here, in a render window. For a render in the background or in the queue, use Render Options.</source>
        <translation>«Renderizar ahora» renderiza el conjunto aquí, en una ventana de render. Para renderizarlo en segundo plano o en la cola, use «Opciones de render».</translation>
    </message>
    <message>
        <source>Afterwards the view stays where the set was rendered from, so that the scene saved then renders the same set. Cancel gives you your own view back.</source>
        <translation>Después, la vista se queda donde se renderizó el conjunto, para que la escena guardada entonces renderice el mismo conjunto. «Cancelar» le devuelve su propia vista.</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>Salida de LumetraVR</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Loading icon</source>
        <translation>Icono de carga</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>Tamaño máximo de imagen: 80x80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Set LumetraVR Output</source>
        <translation>Definir la salida de LumetraVR</translation>
    </message>
    <message>
        <source>None selected</source>
        <translation>Nada seleccionado</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>Seleccionar icono de carga</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>Imágenes (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>LumVRWizardStartPage</name>
    <message>
        <source>Turntable</source>
        <translation>Plataforma giratoria</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Esférica</translation>
    </message>
    <message>
        <source>Hemispherical</source>
        <translation>Semiesférica</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>Volteo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>Which type of LumetraVR do you want to create?</source>
        <translation>¿Qué tipo de LumetraVR quiere crear?</translation>
    </message>
    <message>
        <source>Pick LumetraVR Mode</source>
        <translation>Elegir el modo de LumetraVR</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>Cree una animación para usar esta opción.</translation>
    </message>
</context>
<context>
    <name>LumWelcomeWidget</name>
    <message>
        <source>&lt;h3&gt;Welcome to Lumetra %1&lt;/h3&gt;&lt;p&gt;Begin by importing one of your models by clicking on &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; in the toolbar.&lt;/p&gt;&lt;p&gt;Or, open a project(.zsn) by going to File-&gt;Open&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Bienvenido a Lumetra %1&lt;/h3&gt;&lt;p&gt;Empiece importando uno de sus modelos con un clic en &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; en la barra de herramientas.&lt;/p&gt;&lt;p&gt;O abra un proyecto (.zsn) desde Archivo-&gt;Abrir&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this dialog again</source>
        <translation>No volver a mostrar este diálogo</translation>
    </message>
</context>
<context>
    <name>MISC</name>
    <message>
        <source>Editing %1 camera</source>
        <translation>Editando la cámara %1</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::LumRoughnessWidget</name>
    <message>
        <source>Metal Gloss</source>
        <translation>Lustre del metal</translation>
    </message>
    <message>
        <source>Clear-coat Gloss</source>
        <translation>Lustre de la capa transparente</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Merging Parts</source>
        <translation>Combinando piezas</translation>
    </message>
    <message>
        <source>Preparing Geometry</source>
        <translation>Preparando la geometría</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Convirtiendo la geometría de Lumetra</translation>
    </message>
    <message>
        <source>Processing Geometry</source>
        <translation>Procesando la geometría</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>No se pudo crear una carpeta nueva en %1.
Compruebe los permisos de escritura.</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>Plantilla de material</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>No se pudo guardar la plantilla de material %1.</translation>
    </message>
    <message>
        <source>Cannot create animation output folder: %1</source>
        <translation>No se puede crear la carpeta de salida de la animación: %1</translation>
    </message>
    <message>
        <source>Could not find FFMPEG executable %1</source>
        <translation>No se encontró el ejecutable de FFMPEG %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Could not find any frames to process in %1</source>
        <translation>No se encontró ningún fotograma que procesar en %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2! Error code %3</source>
        <translation>¡No se pudo copiar %1 a %2! Código de error %3</translation>
    </message>
    <message>
        <source>Default loading icon</source>
        <translation>Icono de carga predeterminado</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Invalid VR name &quot;%1&quot;.</source>
        <translation>Nombre de VR no válido: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>No se puede crear la carpeta de salida %1</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ya existe.
¿Quiere sobrescribirlo?</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>No se pudo escribir la salida VR en %1. Los fotogramas se conservan en %2.</translation>
    </message>
    <message>
        <source>Cannot load the file transfer library: %1</source>
        <translation>No se puede cargar la biblioteca de transferencia de archivos: %1</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>El servidor %1 rechazó la conexión</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Replace iBooks Widget</source>
        <translation>Reemplazar el widget de iBooks</translation>
    </message>
    <message>
        <source>Do you want to replace the iBooks widget?</source>
        <translation>¿Quiere reemplazar el widget de iBooks?</translation>
    </message>
    <message>
        <source>Copying files..</source>
        <translation>Copiando archivos..</translation>
    </message>
    <message>
        <source>Creating VR..</source>
        <translation>Creando la VR..</translation>
    </message>
    <message>
        <source>Checking Geometry</source>
        <translation>Comprobando la geometría</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped before its first picture: no picture was kept.</source>
        <translation>El conjunto LumetraVR se detuvo antes de su primera imagen: no se conservó ninguna imagen.</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped and no viewer was made of it. The pictures rendered so far, %1 of %2, are in %3.</source>
        <translation>El conjunto LumetraVR se detuvo y no se creó ningún visor con él. Las imágenes renderizadas hasta ahora, %1 de %2, están en %3.</translation>
    </message>
</context>
<context>
    <name>RTNetwork</name>
    <message>
        <source>The Network API has no more slaves available and is shutting down.</source>
        <translation>La red ya no tiene nodos disponibles y se está cerrando.</translation>
    </message>
    <message>
        <source>All slaves failed to load the scene</source>
        <translation>Ningún nodo pudo cargar la escena</translation>
    </message>
</context>
<context>
    <name>Zip</name>
    <message>
        <source>File exists. Choose new destination for extraction.</source>
        <translation>El archivo ya existe. Elija otro destino para la extracción.</translation>
    </message>
    <message>
        <source>The package %1 is refused: its %2 MB would unpack to %3 MB, which only a damaged or hostile package claims.</source>
        <translation>Se rechaza el paquete %1: sus %2 MB se descomprimirían en %3 MB, algo que solo declara un paquete dañado o malicioso.</translation>
    </message>
    <message>
        <source>The package %1 is refused: it would unpack to %2 MB, and %3 has only %4 MB free.</source>
        <translation>Se rechaza el paquete %1: se descomprimiría en %2 MB y %3 solo tiene %4 MB libres.</translation>
    </message>
</context>
<context>
    <name>zevImport_manager</name>
    <message>
        <source>Lumetra %1 Import Error</source>
        <translation>Error de importación de Lumetra %1</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>Formato de archivo desconocido</translation>
    </message>
    <message>
        <source>Cannot start new thread</source>
        <translation>No se puede iniciar un hilo nuevo</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>No se puede abrir %1</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>No se pueden leer datos de %1</translation>
    </message>
    <message>
        <source>Unsupported ZSN version in file %1. You need a newer version of Lumetra.</source>
        <translation>Versión de ZSN no compatible en el archivo %1. Necesita una versión más reciente de Lumetra.</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file</source>
        <translation>%1 no es un archivo ZSN válido</translation>
    </message>
    <message>
        <source>Unknown error?</source>
        <translation>¿Error desconocido?</translation>
    </message>
    <message>
        <source>Make sure Alias is installed and the path to the Alias binaries is in the environment variable PATH.</source>
        <translation>Compruebe que Alias está instalado y que la ruta de sus ejecutables está en la variable de entorno PATH.</translation>
    </message>
    <message>
        <source>Please reinstall Lumetra or contact %1.</source>
        <translation>Vuelva a instalar Lumetra o póngase en contacto con %1.</translation>
    </message>
    <message>
        <source>Cannot start importer (%1) (error code %2)</source>
        <translation>No se puede iniciar el importador (%1) (código de error %2)</translation>
    </message>
    <message>
        <source>Could not find any installation of Maya 2011, 2012 or 2013.
Please install Maya and retry.</source>
        <translation>No se encontró ninguna instalación de Maya 2011, 2012 o 2013.
Instale Maya y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>There was an error importing this file</source>
        <translation>Se produjo un error al importar este archivo</translation>
    </message>
    <message>
        <source>Could not start importer</source>
        <translation>No se pudo iniciar el importador</translation>
    </message>
    <message>
        <source>Failed importing geometry</source>
        <translation>Error al importar la geometría</translation>
    </message>
    <message>
        <source>Inside Rhino, please select View/Shaded prior to saving it.</source>
        <translation>En Rhino, seleccione Vista/Sombreado antes de guardar.</translation>
    </message>
    <message>
        <source>You may need to export polygonal data from your modeling system.</source>
        <translation>Puede que tenga que exportar datos poligonales desde su programa de modelado.</translation>
    </message>
    <message>
        <source>%1 does not contain 3d geometry.
%2
For additional help please contact %3</source>
        <translation>%1 no contiene geometría 3D.
%2
Para obtener más ayuda, póngase en contacto con %3</translation>
    </message>
    <message>
        <source>Failed reading %1</source>
        <translation>Error al leer %1</translation>
    </message>
    <message>
        <source>%1 files cannot be imported: Lumetra has no importer for them.</source>
        <translation>No se pueden importar archivos %1: Lumetra no tiene importador para ellos.</translation>
    </message>
    <message>
        <source>The file is damaged: the importer stopped while reading it.</source>
        <translation>El archivo está dañado: el importador se detuvo al leerlo.</translation>
    </message>
    <message numerus="yes">
        <source>The file may be damaged: the importer was still reading it after %n minute(s) and was ended.</source>
        <translation>
            <numerusform>Puede que el archivo esté dañado: el importador seguía leyéndolo tras %n minuto y se detuvo.</numerusform>
            <numerusform>Puede que el archivo esté dañado: el importador seguía leyéndolo tras %n minutos y se detuvo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No live-link client connected within %n second(s).</source>
        <translation>
            <numerusform>Ningún cliente de enlace en vivo se conectó en %n segundo.</numerusform>
            <numerusform>Ningún cliente de enlace en vivo se conectó en %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was read with errors, and parts of it may be missing.</source>
        <translation>El archivo se leyó con errores y pueden faltar partes de él.</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the file names them:</source>
        <translation>Algunas imágenes de %1 no están donde el archivo las indica:</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: another program uses port %1. Choose another port under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>El enlace en vivo está activado, pero no está escuchando: otro programa usa el puerto %1. Elija otro puerto en Edición &gt; Preferencias &gt; Avanzado y, después, desactive y vuelva a activar el enlace en vivo.</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: only the system may open port %1. Choose a port above 1023 under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>El enlace en vivo está activado, pero no está escuchando: solo el sistema puede abrir el puerto %1. Elija un puerto superior a 1023 en Edición &gt; Preferencias &gt; Avanzado y, después, desactive y vuelva a activar el enlace en vivo.</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: port %1 could not be opened (%2).</source>
        <translation>El enlace en vivo está activado, pero no está escuchando: no se pudo abrir el puerto %1 (%2).</translation>
    </message>
</context>
<context>
    <name>zevLink_receiver</name>
    <message>
        <source>The live link client did not identify itself</source>
        <translation>El cliente de enlace en vivo no se identificó</translation>
    </message>
    <message>
        <source>The live link scene has groups nested deeper than %1 levels</source>
        <translation>La escena del enlace en vivo tiene grupos anidados a más de %1 niveles</translation>
    </message>
    <message>
        <source>Incorrect link request version</source>
        <translation>Versión de la solicitud de enlace incorrecta</translation>
    </message>
</context>
<context>
    <name>zevQt_win</name>
    <message>
        <source>Rendering</source>
        <translation>Renderizando</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message numerus="yes">
        <source>%n core(s)</source>
        <translation>
            <numerusform>%n núcleo</numerusform>
            <numerusform>%n núcleos</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Stop rendering now?</source>
        <translation>¿Detener el render ahora?</translation>
    </message>
    <message>
        <source>Save and stop</source>
        <translation>Guardar y detener</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
</TS>
