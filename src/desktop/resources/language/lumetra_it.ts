<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>LumMainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Render</source>
        <translation>&amp;Rendering</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuovo...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Apri recenti</translation>
    </message>
    <message>
        <source>Revision Manager...</source>
        <translation>Gestione revisioni...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>&amp;Export to OBJ...</source>
        <translation>&amp;Esporta in OBJ...</translation>
    </message>
    <message>
        <source>Open Package...</source>
        <translation>Apri pacchetto...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>Salva pacchetto...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add Ground Plane</source>
        <translation>Aggiungi piano di appoggio</translation>
    </message>
    <message>
        <source>Clear Geometry</source>
        <translation>Cancella geometria</translation>
    </message>
    <message>
        <source>Set Model Units</source>
        <translation>Imposta unità del modello</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>Salva istantanea</translation>
    </message>
    <message>
        <source>Pause Realtime Render</source>
        <translation>Sospendi rendering in tempo reale</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>Modalità prestazioni</translation>
    </message>
    <message>
        <source>Model Sets</source>
        <translation>Set di modelli</translation>
    </message>
    <message>
        <source>Next Model Set</source>
        <translation>Set di modelli successivo</translation>
    </message>
    <message>
        <source>Show All Model Sets</source>
        <translation>Mostra tutti i set di modelli</translation>
    </message>
    <message>
        <source>Log...</source>
        <translation>Registro...</translation>
    </message>
    <message>
        <source>Show Coordinate Legend</source>
        <translation>Mostra legenda coordinate</translation>
    </message>
    <message>
        <source>Heads-Up Display</source>
        <translation>Display informativo</translation>
    </message>
    <message>
        <source>Selection Outlines</source>
        <translation>Contorni della selezione</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>Mostra sorgenti luminose</translation>
    </message>
    <message>
        <source>Show Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Modalità presentazione</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>Mostra barra degli strumenti</translation>
    </message>
    <message>
        <source>Hot Keys Overview...</source>
        <translation>Elenco tasti rapidi...</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Verifica aggiornamenti...</translation>
    </message>
    <message>
        <source>Disclaimers</source>
        <translation>Esclusioni di responsabilità</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Istantanea</translation>
    </message>
</context>
<context>
    <name>LumMainToolBar</name>
    <message>
        <source>Show text</source>
        <translation>Mostra testo</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>Nascondi testo</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccole</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medie</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grandi</translation>
    </message>
</context>
<context>
    <name>LumPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LumGeneralPage</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>Plugins</source>
        <translation>Plug-in</translation>
    </message>
</context>
</TS>
