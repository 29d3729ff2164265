<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>LumMainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Render</source>
        <translation>&amp;Renderowanie</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nowy...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Otwórz ostatnie</translation>
    </message>
    <message>
        <source>Revision Manager...</source>
        <translation>Menedżer wersji...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>&amp;Export to OBJ...</source>
        <translation>&amp;Eksportuj do OBJ...</translation>
    </message>
    <message>
        <source>Open Package...</source>
        <translation>Otwórz pakiet...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>Zapisz pakiet...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Add Ground Plane</source>
        <translation>Dodaj podłoże</translation>
    </message>
    <message>
        <source>Clear Geometry</source>
        <translation>Usuń geometrię</translation>
    </message>
    <message>
        <source>Set Model Units</source>
        <translation>Ustaw jednostki modelu</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>Zapisz zrzut</translation>
    </message>
    <message>
        <source>Pause Realtime Render</source>
        <translation>Wstrzymaj renderowanie w czasie rzeczywistym</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>Tryb wydajności</translation>
    </message>
    <message>
        <source>Model Sets</source>
        <translation>Zestawy modeli</translation>
    </message>
    <message>
        <source>Next Model Set</source>
        <translation>Następny zestaw modeli</translation>
    </message>
    <message>
        <source>Show All Model Sets</source>
        <translation>Pokaż wszystkie zestawy modeli</translation>
    </message>
    <message>
        <source>Log...</source>
        <translation>Dziennik...</translation>
    </message>
    <message>
        <source>Show Coordinate Legend</source>
        <translation>Pokaż legendę współrzędnych</translation>
    </message>
    <message>
        <source>Heads-Up Display</source>
        <translation>Wyświetlacz informacji</translation>
    </message>
    <message>
        <source>Selection Outlines</source>
        <translation>Kontury zaznaczenia</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>Pokaż źródła światła</translation>
    </message>
    <message>
        <source>Show Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Tryb prezentacji</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>Pokaż pasek narzędzi</translation>
    </message>
    <message>
        <source>Hot Keys Overview...</source>
        <translation>Przegląd skrótów klawiszowych...</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Sprawdź aktualizacje...</translation>
    </message>
    <message>
        <source>Disclaimers</source>
        <translation>Zastrzeżenia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut</translation>
    </message>
</context>
<context>
    <name>LumMainToolBar</name>
    <message>
        <source>Show text</source>
        <translation>Pokaż tekst</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>Ukryj tekst</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Małe</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnie</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duże</translation>
    </message>
</context>
<context>
    <name>LumPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Zapisz zmiany</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>LumGeneralPage</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>Plugins</source>
        <translation>Wtyczki</translation>
    </message>
</context>
</TS>
