<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>LumMainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úp&amp;ravy</translation>
    </message>
    <message>
        <source>&amp;Render</source>
        <translation>&amp;Render</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazení</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nový...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otevřít...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Otevřít nedávné</translation>
    </message>
    <message>
        <source>Revision Manager...</source>
        <translation>Správce revizí...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importovat...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Uložit jako...</translation>
    </message>
    <message>
        <source>&amp;Export to OBJ...</source>
        <translation>&amp;Exportovat do OBJ...</translation>
    </message>
    <message>
        <source>Open Package...</source>
        <translation>Otevřít balíček...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>Uložit balíček...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>U&amp;končit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Add Ground Plane</source>
        <translation>Přidat podlahu</translation>
    </message>
    <message>
        <source>Clear Geometry</source>
        <translation>Odstranit geometrii</translation>
    </message>
    <message>
        <source>Set Model Units</source>
        <translation>Nastavit jednotky modelu</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>Uložit snímek</translation>
    </message>
    <message>
        <source>Pause Realtime Render</source>
        <translation>Pozastavit renderování v reálném čase</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>Výkonný režim</translation>
    </message>
    <message>
        <source>Model Sets</source>
        <translation>Sady modelů</translation>
    </message>
    <message>
        <source>Next Model Set</source>
        <translation>Další sada modelů</translation>
    </message>
    <message>
        <source>Show All Model Sets</source>
        <translation>Zobrazit všechny sady modelů</translation>
    </message>
    <message>
        <source>Log...</source>
        <translation>Protokol...</translation>
    </message>
    <message>
        <source>Show Coordinate Legend</source>
        <translation>Zobrazit legendu souřadnic</translation>
    </message>
    <message>
        <source>Heads-Up Display</source>
        <translation>Informační panel</translation>
    </message>
    <message>
        <source>Selection Outlines</source>
        <translation>Obrysy výběru</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>Zobrazit světelné zdroje</translation>
    </message>
    <message>
        <source>Show Fullscreen</source>
        <translation>Zobrazit na celou obrazovku</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Prezentační režim</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>Zobrazit panel nástrojů</translation>
    </message>
    <message>
        <source>Hot Keys Overview...</source>
        <translation>Přehled klávesových zkratek...</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Vyhledat aktualizace...</translation>
    </message>
    <message>
        <source>Disclaimers</source>
        <translation>Prohlášení</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Snímek</translation>
    </message>
</context>
<context>
    <name>LumMainToolBar</name>
    <message>
        <source>Show text</source>
        <translation>Zobrazit text</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>Skrýt text</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Malé</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Střední</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Velké</translation>
    </message>
</context>
<context>
    <name>LumPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Uložit změny</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>LumGeneralPage</name>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>Plugins</source>
        <translation>Zásuvné moduly</translation>
    </message>
</context>
</TS>
