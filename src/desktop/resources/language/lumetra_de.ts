<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>LumMainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Render</source>
        <translation>&amp;Rendern</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Revision Manager...</source>
        <translation>Revisionsverwaltung...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Export to OBJ...</source>
        <translation>Als OBJ &amp;exportieren...</translation>
    </message>
    <message>
        <source>Open Package...</source>
        <translation>Paket öffnen...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>Paket speichern...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Add Ground Plane</source>
        <translation>Bodenfläche hinzufügen</translation>
    </message>
    <message>
        <source>Clear Geometry</source>
        <translation>Geometrie entfernen</translation>
    </message>
    <message>
        <source>Set Model Units</source>
        <translation>Modelleinheiten festlegen</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>Screenshot speichern</translation>
    </message>
    <message>
        <source>Pause Realtime Render</source>
        <translation>Echtzeit-Rendering anhalten</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>Leistungsmodus</translation>
    </message>
    <message>
        <source>Model Sets</source>
        <translation>Modellsätze</translation>
    </message>
    <message>
        <source>Next Model Set</source>
        <translation>Nächster Modellsatz</translation>
    </message>
    <message>
        <source>Show All Model Sets</source>
        <translation>Alle Modellsätze zeigen</translation>
    </message>
    <message>
        <source>Log...</source>
        <translation>Protokoll...</translation>
    </message>
    <message>
        <source>Show Coordinate Legend</source>
        <translation>Koordinatenlegende zeigen</translation>
    </message>
    <message>
        <source>Heads-Up Display</source>
        <translation>Head-up-Display</translation>
    </message>
    <message>
        <source>Selection Outlines</source>
        <translation>Auswahlumrisse</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>Lichtquellen zeigen</translation>
    </message>
    <message>
        <source>Show Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Präsentationsmodus</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>Werkzeugleiste zeigen</translation>
    </message>
    <message>
        <source>Hot Keys Overview...</source>
        <translation>Tastenkürzel-Übersicht...</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Nach Updates suchen...</translation>
    </message>
    <message>
        <source>Disclaimers</source>
        <translation>Haftungsausschlüsse</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
</context>
<context>
    <name>LumMainToolBar</name>
    <message>
        <source>Show text</source>
        <translation>Text zeigen</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>Text ausblenden</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
</context>
<context>
    <name>LumPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LumGeneralPage</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>Plugins</source>
        <translation>Plug-ins</translation>
    </message>
</context>
</TS>
