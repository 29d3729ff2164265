<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>API</name>
    <message>
        <source>Abbe number</source>
        <translation>Abbe-Zahl</translation>
    </message>
    <message>
        <source>Abbe Number (Dispersion)</source>
        <translation>Abbe-Zahl (Dispersion)</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>Umgebungslicht</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Apply to back of geometry</source>
        <translation>Auf Rückseite der Geometrie anwenden</translation>
    </message>
    <message>
        <source>Apply to front of geometry</source>
        <translation>Auf Vorderseite der Geometrie anwenden</translation>
    </message>
    <message>
        <source>Axial Noise</source>
        <translation>Axiales Rauschen</translation>
    </message>
    <message>
        <source>Backscatter</source>
        <translation>Rückstreuung</translation>
    </message>
    <message>
        <source>Backside Base Color</source>
        <translation>Grundfarbe Rückseite</translation>
    </message>
    <message>
        <source>Backside Wire Color</source>
        <translation>Drahtfarbe Rückseite</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Grundfarbe</translation>
    </message>
    <message>
        <source>Base transmission</source>
        <translation>Basistransmission</translation>
    </message>
    <message>
        <source>Base Transmission Color</source>
        <translation>Basis-Transmissionsfarbe</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>Bump-Höhe</translation>
    </message>
    <message>
        <source>Bump Scale</source>
        <translation>Bump-Skalierung</translation>
    </message>
    <message>
        <source>Bumpiness</source>
        <translation>Bump-Stärke</translation>
    </message>
    <message>
        <source>Clear-coat Refraction Index</source>
        <translation>Klarlack-Brechungsindex</translation>
    </message>
    <message>
        <source>Clear-coat Roughness</source>
        <translation>Klarlack-Rauheit</translation>
    </message>
    <message>
        <source>Clip geometry below ground</source>
        <translation>Geometrie unter dem Boden abschneiden</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Color1</source>
        <translation>Farbe 1</translation>
    </message>
    <message>
        <source>Color2</source>
        <translation>Farbe 2</translation>
    </message>
    <message>
        <source>Color Density</source>
        <translation>Farbdichte</translation>
    </message>
    <message>
        <source>Color Noise</source>
        <translation>Farbrauschen</translation>
    </message>
    <message>
        <source>Contour Color</source>
        <translation>Konturfarbe</translation>
    </message>
    <message>
        <source>Contour Angle</source>
        <translation>Konturwinkel</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>Konturbreite</translation>
    </message>
    <message>
        <source>Contour Quality</source>
        <translation>Konturqualität</translation>
    </message>
    <message>
        <source>Contour width is in pixels</source>
        <translation>Konturbreite in Pixeln</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Lumetra-Geometrie wird konvertiert</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Diffus</translation>
    </message>
    <message>
        <source>Diffuse Transmission</source>
        <translation>Diffuse Transmission</translation>
    </message>
    <message>
        <source>Dispersion Samples</source>
        <translation>Dispersions-Samples</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Edginess</source>
        <translation>Kantigkeit</translation>
    </message>
    <message>
        <source>Environment Shadows</source>
        <translation>Umgebungsschatten</translation>
    </message>
    <message>
        <source>Fall-off</source>
        <translation>Abfall</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Fresnel</source>
        <translation>Fresnel</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>Globale Beleuchtung</translation>
    </message>
    <message>
        <source>Glossy</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>Glossy Samples</source>
        <translation>Glanz-Samples</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Indirect multiplier</source>
        <translation>Indirekter Faktor</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Interior Edge Contour</source>
        <translation>Innenkantenkontur</translation>
    </message>
    <message>
        <source>Internal Culling</source>
        <translation>Internes Culling</translation>
    </message>
    <message>
        <source>Ior</source>
        <translation>Brechungsindex</translation>
    </message>
    <message>
        <source>Ior out</source>
        <translation>Brechungsindex außen</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>Lumen</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Material Contour</source>
        <translation>Materialkontur</translation>
    </message>
    <message>
        <source>Metal Color</source>
        <translation>Metallfarbe</translation>
    </message>
    <message>
        <source>Metal Coverage</source>
        <translation>Metallbedeckung</translation>
    </message>
    <message>
        <source>Metal flake size</source>
        <translation>Metallflockengröße</translation>
    </message>
    <message>
        <source>Metal Flake Size</source>
        <translation>Metallflockengröße</translation>
    </message>
    <message>
        <source>Metal flake visibility</source>
        <translation>Metallflocken-Sichtbarkeit</translation>
    </message>
    <message>
        <source>Metal Flake Visibility</source>
        <translation>Metallflocken-Sichtbarkeit</translation>
    </message>
    <message>
        <source>Metal Roughness</source>
        <translation>Metall-Rauheit</translation>
    </message>
    <message>
        <source>Metal samples</source>
        <translation>Metall-Samples</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Modulate</source>
        <translation>Modulieren</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Normalmap</source>
        <translation>Normal-Map</translation>
    </message>
    <message>
        <source>Normalmap angle</source>
        <translation>Normal-Map-Winkel</translation>
    </message>
    <message>
        <source>Normalmap height</source>
        <translation>Normal-Map-Höhe</translation>
    </message>
    <message>
        <source>Normalmap shift u</source>
        <translation>Normal-Map-Versatz U</translation>
    </message>
    <message>
        <source>Normalmap shift v</source>
        <translation>Normal-Map-Versatz V</translation>
    </message>
    <message>
        <source>Normalmap tile u</source>
        <translation>Normal-Map-Kachelung U</translation>
    </message>
    <message>
        <source>Normalmap tile v</source>
        <translation>Normal-Map-Kachelung V</translation>
    </message>
    <message>
        <source>Normalmap wrapmode u</source>
        <translation>Normal-Map-Wiederholmodus U</translation>
    </message>
    <message>
        <source>Normalmap wrapmode v</source>
        <translation>Normal-Map-Wiederholmodus V</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>Deckkraftmodus</translation>
    </message>
    <message>
        <source>Outline Contour</source>
        <translation>Umrisskontur</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Reflectivity</source>
        <translation>Reflexionsgrad</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>Brechungsindex</translation>
    </message>
    <message>
        <source>Refraction Index Outside</source>
        <translation>Brechungsindex außen</translation>
    </message>
    <message>
        <source>Ring Width</source>
        <translation>Ringbreite</translation>
    </message>
    <message>
        <source>Ring Noise</source>
        <translation>Ringrauschen</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>Rauheit</translation>
    </message>
    <message>
        <source>Roughness Transmission</source>
        <translation>Transmissionsrauheit</translation>
    </message>
    <message>
        <source>Roughness x</source>
        <translation>Rauheit X</translation>
    </message>
    <message>
        <source>Roughness X</source>
        <translation>Rauheit X</translation>
    </message>
    <message>
        <source>Roughness y</source>
        <translation>Rauheit Y</translation>
    </message>
    <message>
        <source>Roughness Y</source>
        <translation>Rauheit Y</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Shadow modulate</source>
        <translation>Schatten modulieren</translation>
    </message>
    <message>
        <source>Shadow Multiplier</source>
        <translation>Schattenfaktor</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Schattenfarbe</translation>
    </message>
    <message>
        <source>Sheen</source>
        <translation>Schimmer</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Glanzlicht</translation>
    </message>
    <message>
        <source>Specular angle</source>
        <translation>Glanzlicht-Winkel</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>Glanzlichtfarbe</translation>
    </message>
    <message>
        <source>Specular shift u</source>
        <translation>Glanzlicht-Versatz U</translation>
    </message>
    <message>
        <source>Specular shift v</source>
        <translation>Glanzlicht-Versatz V</translation>
    </message>
    <message>
        <source>Specular tile u</source>
        <translation>Glanzlicht-Kachelung U</translation>
    </message>
    <message>
        <source>Specular tile v</source>
        <translation>Glanzlicht-Kachelung V</translation>
    </message>
    <message>
        <source>Specular Transmission</source>
        <translation>Spiegelnde Transmission</translation>
    </message>
    <message>
        <source>Specular wrapmode u</source>
        <translation>Glanzlicht-Wiederholmodus U</translation>
    </message>
    <message>
        <source>Specular wrapmode v</source>
        <translation>Glanzlicht-Wiederholmodus V</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Glanzstärke</translation>
    </message>
    <message>
        <source>Specularmap</source>
        <translation>Glanzlicht-Map</translation>
    </message>
    <message>
        <source>Subsurface Color</source>
        <translation>Subsurface-Farbe</translation>
    </message>
    <message>
        <source>Surface Color</source>
        <translation>Oberflächenfarbe</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textur</translation>
    </message>
    <message>
        <source>Texture angle</source>
        <translation>Texturwinkel</translation>
    </message>
    <message>
        <source>Texture Color</source>
        <translation>Texturfarbe</translation>
    </message>
    <message>
        <source>Texture modulate</source>
        <translation>Textur modulieren</translation>
    </message>
    <message>
        <source>Texture shift u</source>
        <translation>Texturversatz U</translation>
    </message>
    <message>
        <source>Texture shift v</source>
        <translation>Texturversatz V</translation>
    </message>
    <message>
        <source>Texture tile u</source>
        <translation>Texturkachelung U</translation>
    </message>
    <message>
        <source>Texture tile v</source>
        <translation>Texturkachelung V</translation>
    </message>
    <message>
        <source>Texture wrapmode u</source>
        <translation>Textur-Wiederholmodus U</translation>
    </message>
    <message>
        <source>Texture wrapmode v</source>
        <translation>Textur-Wiederholmodus V</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Transform Obj To Uv</source>
        <translation>Objekt- in UV-Koordinaten umrechnen</translation>
    </message>
    <message>
        <source>Translucency</source>
        <translation>Lichtdurchlässigkeit</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <source>Transmission Out</source>
        <translation>Transmission außen</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>Zweiseitig</translation>
    </message>
    <message>
        <source>Twosided</source>
        <translation>Zweiseitig</translation>
    </message>
    <message>
        <source>Two-sided</source>
        <translation>Zweiseitig</translation>
    </message>
    <message>
        <source>Use color map alpha</source>
        <translation>Alpha der Farb-Map verwenden</translation>
    </message>
    <message>
        <source>Use Diffuse Map Alpha</source>
        <translation>Alpha der Diffus-Map verwenden</translation>
    </message>
    <message>
        <source>Uv</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Vein Thickness</source>
        <translation>Aderdicke</translation>
    </message>
    <message>
        <source>Vein Noise</source>
        <translation>Aderrauschen</translation>
    </message>
    <message>
        <source>Vein Noise Scale</source>
        <translation>Aderrauschen-Skalierung</translation>
    </message>
    <message>
        <source>Visible in Caustics (experimental)</source>
        <translation>In Kaustiken sichtbar (experimentell)</translation>
    </message>
    <message>
        <source>Visible to Camera</source>
        <translation>Für Kamera sichtbar</translation>
    </message>
    <message>
        <source>Visible to the eye</source>
        <translation>Für das Auge sichtbar</translation>
    </message>
    <message>
        <source>Visible in reflections</source>
        <translation>In Spiegelungen sichtbar</translation>
    </message>
    <message>
        <source>Visible in Reflections</source>
        <translation>In Spiegelungen sichtbar</translation>
    </message>
    <message>
        <source>Visible in Shadows</source>
        <translation>In Schatten sichtbar</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Wire Color</source>
        <translation>Drahtfarbe</translation>
    </message>
</context>
<context>
    <name>BatchJob</name>
    <message>
        <source>Cannot start Lumetra 4 (already installed?)
</source>
        <translation>Lumetra 4 kann nicht gestartet werden (bereits installiert?)
</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4</source>
        <translation>Lumetra 4 konnte nicht initialisiert werden</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4. Incompatible zevrender version.</source>
        <translation>Lumetra 4 konnte nicht initialisiert werden. Inkompatible zevrender-Version.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;
</source>
        <translation>Datei „%1“ kann nicht geöffnet werden
</translation>
    </message>
    <message>
        <source>Lumetra 4 requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra 4 on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra 4 benötigt einen Prozessor mit dem Befehlssatz SSE2 oder besser. Auf diesem Rechner kann Lumetra 4 nicht ausgeführt werden. Fragen an Orvane unter %1</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4 API
</source>
        <translation>Lumetra-4-API konnte nicht initialisiert werden
</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra 4
</source>
        <translation>Lumetra 4 konnte nicht initialisiert werden
</translation>
    </message>
    <message>
        <source>Failed reading input file &quot;%1&quot;. Please contact %2</source>
        <translation>Eingabedatei „%1“ konnte nicht gelesen werden. Bitte wenden Sie sich an %2</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>Die VR-Ausgabe konnte nicht nach %1 geschrieben werden. Die Einzelbilder liegen in %2.</translation>
    </message>
    <message>
        <source>Cannot create the output folder %1. Nothing was rendered.</source>
        <translation>Der Ausgabeordner %1 kann nicht erstellt werden. Es wurde nichts gerendert.</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render: this run writes %2 instead.</source>
        <translation>%1 ist von einem früheren Rendering vorhanden: Dieser Lauf schreibt stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render, and the job&apos;s names give no free name to write instead. Nothing was rendered.</source>
        <translation>%1 ist von einem früheren Rendering vorhanden, und die Namen des Auftrags ergeben keinen freien Namen, der stattdessen geschrieben werden kann. Es wurde nichts gerendert.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both! The animation of %1 has neither &quot;Video Output&quot; nor &quot;Frames Output&quot; chosen. Nothing was rendered.</source>
        <translation>Sie müssen Videokodierung, Einzelbilder oder beides wählen! Für die Animation von %1 ist weder „Videoausgabe“ noch „Einzelbildausgabe“ gewählt. Es wurde nichts gerendert.</translation>
    </message>
    <message>
        <source>Saved passes beside it: %1</source>
        <translation>Durchgänge daneben gespeichert: %1</translation>
    </message>
    <message>
        <source>Saved render to %1 (render region %2)</source>
        <translation>Rendering gespeichert unter %1 (Renderbereich %2)</translation>
    </message>
    <message>
        <source>Saved frames to %1 (render region %2)</source>
        <translation>Einzelbilder gespeichert unter %1 (Renderbereich %2)</translation>
    </message>
    <message>
        <source>Saved movie to %1 (render region %2)</source>
        <translation>Film gespeichert unter %1 (Renderbereich %2)</translation>
    </message>
</context>
<context>
    <name>LocalConnection</name>
    <message>
        <source>Connection error: %1</source>
        <translation>Verbindungsfehler: %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
</context>
<context>
    <name>LocalSocket</name>
    <message>
        <source>Connection error: %1</source>
        <translation>Verbindungsfehler: %1</translation>
    </message>
    <message>
        <source>The local server %1 belongs to another user: nothing is sent to it.</source>
        <translation>Der lokale Server %1 gehört einem anderen Benutzer: Ihm wird nichts gesendet.</translation>
    </message>
</context>
<context>
    <name>LumAboutDialog</name>
    <message>
        <source>Disclaimers</source>
        <translation>Haftungsausschlüsse</translation>
    </message>
    <message>
        <source>Light for your products</source>
        <translation>Licht für Ihre Produkte</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>LumAddColorDialog</name>
    <message>
        <source>Edit Color</source>
        <translation>Farbe bearbeiten</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>Farbe hinzufügen</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>Farbname</translation>
    </message>
    <message>
        <source>Please specify a color name</source>
        <translation>Bitte geben Sie einen Farbnamen an</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>Dieser Farbname ist bereits vorhanden.
Bitte geben Sie einen anderen Namen an.</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>Farbname:</translation>
    </message>
</context>
<context>
    <name>LumAddToGroupDialog</name>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>Zu Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>Gruppenname:</translation>
    </message>
</context>
<context>
    <name>LumAdvancedPage</name>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Fast realtime updates</source>
        <translation>Schnelle Echtzeit-Aktualisierung</translation>
    </message>
    <message>
        <source>Graphics effects</source>
        <translation>Grafikeffekte</translation>
    </message>
    <message>
        <source>Use gloss instead of roughness for materials.</source>
        <translation>Für Materialien Glanz statt Rauheit verwenden.</translation>
    </message>
    <message>
        <source>Link materials of duplicate parts</source>
        <translation>Materialien gleicher Bauteile verknüpfen</translation>
    </message>
    <message>
        <source>Respect animation ordering</source>
        <translation>Reihenfolge der Animationen beachten</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>Automatic proxy detection</source>
        <translation>Proxy automatisch erkennen</translation>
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
        <translation>Proxy-Authentifizierung aktivieren</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>The information level to display and onwards.</source>
        <translation>Die Meldungsstufe, ab der angezeigt wird.</translation>
    </message>
    <message>
        <source>Display log window on critical errors</source>
        <translation>Protokollfenster bei kritischen Fehlern zeigen</translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation>Live-Verknüpfung</translation>
    </message>
    <message>
        <source>Live Linking Network Port</source>
        <translation>Netzwerkport für Live-Verknüpfung</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>History back buffer %1 entries</source>
        <translation>Verlaufspuffer %1 Einträge</translation>
    </message>
</context>
<context>
    <name>LumAnimationCameraWidget</name>
    <message>
        <source>Select the camera that you want to animate</source>
        <translation>Wählen Sie die Kamera, die Sie animieren möchten</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>Kamera hinzufügen</translation>
    </message>
    <message>
        <source>The free camera cannot be animated: choose a stored camera, or add one with Add camera, which starts where the view stands.</source>
        <translation>Die freie Kamera kann nicht animiert werden: Wählen Sie eine gespeicherte Kamera, oder fügen Sie mit „Kamera hinzufügen“ eine hinzu, die dort beginnt, wo die Ansicht steht.</translation>
    </message>
</context>
<context>
    <name>LumAnimationModelWidget</name>
    <message>
        <source>Select the models that you want the animation to be applied to</source>
        <translation>Wählen Sie die Modelle, auf die die Animation angewendet werden soll</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>Each animation moves one model, group or part; a turntable turns one model with all its parts. Add another animation for each further model.</source>
        <translation>Jede Animation bewegt ein Modell, eine Gruppe oder ein Bauteil; ein Drehteller dreht ein Modell mit allen Bauteilen. Fügen Sie für jedes weitere Modell eine eigene Animation hinzu.</translation>
    </message>
</context>
<context>
    <name>LumAnimationProperties</name>
    <message>
        <source>Select an animation node to edit</source>
        <translation>Wählen Sie einen Animationsknoten zum Bearbeiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Translate X</source>
        <translation>Verschieben X</translation>
    </message>
    <message>
        <source>Translate Y</source>
        <translation>Verschieben Y</translation>
    </message>
    <message>
        <source>Translate Z</source>
        <translation>Verschieben Z</translation>
    </message>
    <message>
        <source>Original local</source>
        <translation>Ursprünglich lokal</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Axis orientation:</source>
        <translation>Achsausrichtung:</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Degrees:</source>
        <translation>Grad:</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Center of rotation:</source>
        <translation>Drehzentrum:</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Counter Clockwise</source>
        <translation>Gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Richtung:</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>Achse:</translation>
    </message>
    <message>
        <source>Pivot point</source>
        <translation>Drehpunkt</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Helper object:</source>
        <translation>Hilfsobjekt:</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Ursprung</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Dynamic Pivot Point</source>
        <translation>Dynamischer Drehpunkt</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Zeiteinstellungen</translation>
    </message>
    <message>
        <source>Motion ease</source>
        <translation>Bewegungsverlauf</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Self</source>
        <translation>Selbst</translation>
    </message>
    <message>
        <source>The end must come after the start, %1.</source>
        <translation>Das Ende muss nach dem Start liegen, %1.</translation>
    </message>
</context>
<context>
    <name>LumAnimationTypeWidget</name>
    <message>
        <source>Choose which type of animation you want to add to your project</source>
        <translation>Wählen Sie, welche Art von Animation Sie Ihrem Projekt hinzufügen möchten</translation>
    </message>
    <message>
        <source>Camera animation:</source>
        <translation>Kameraanimation:</translation>
    </message>
    <message>
        <source>Model/part animation:</source>
        <translation>Modell-/Bauteilanimation:</translation>
    </message>
</context>
<context>
    <name>LumAnimationWizard</name>
    <message>
        <source>Turntable</source>
        <translation>Drehteller</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>Drehteller %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>Verschiebung %1</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>Drehung %1</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Umkreisen</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>Umkreisen %1</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Inclination</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>Neigung %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Animation Type</source>
        <translation>Animationsart</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>Animationsassistent</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>The animation &quot;%1&quot; cannot be added to &quot;%2&quot;.</source>
        <translation>Die Animation „%1“ kann nicht zu „%2“ hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Select Model to Animate</source>
        <translation>Zu animierendes Modell wählen</translation>
    </message>
    <message>
        <source>Select Camera to Animate</source>
        <translation>Zu animierende Kamera wählen</translation>
    </message>
    <message>
        <source>Animation Properties</source>
        <translation>Animationseigenschaften</translation>
    </message>
</context>
<context>
    <name>LumCIELABColorInput</name>
    <message>
        <source>Out of Range</source>
        <translation>Außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Value is out of range. Valid range is %1-%2</source>
        <translation>Der Wert liegt außerhalb des Bereichs. Gültiger Bereich: %1–%2</translation>
    </message>
</context>
<context>
    <name>LumCMYKColorInput</name>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>LumCameraPage</name>
    <message>
        <source>Perspective</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Orthografisch</translation>
    </message>
    <message>
        <source>Select &quot;look at&quot; point</source>
        <translation>Zielpunkt wählen</translation>
    </message>
    <message>
        <source>Select &quot;point of focus&quot;</source>
        <translation>Fokuspunkt wählen</translation>
    </message>
    <message>
        <source>Stay Above Ground</source>
        <translation>Über dem Boden bleiben</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Kamera hinzufügen</translation>
    </message>
    <message>
        <source>Add Viewset</source>
        <translation>Ansichtssatz hinzufügen</translation>
    </message>
    <message>
        <source>Remove Viewset</source>
        <translation>Ansichtssatz entfernen</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Position and Orientation</source>
        <translation>Position und Ausrichtung</translation>
    </message>
    <message>
        <source>View orientation</source>
        <translation>Blickrichtung</translation>
    </message>
    <message>
        <source>Distance (Dolly)</source>
        <translation>Abstand (Dolly)</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>Azimut (Umkreisen)</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>Neigung (Elevation)</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sphärisch</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>Lens Settings</source>
        <translation>Objektiveinstellungen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Focal Length (35 mm equivalent)</source>
        <translation>Brennweite (Kleinbild-Äquivalent)</translation>
    </message>
    <message>
        <source>Field of View (Zoom)</source>
        <translation>Bildwinkel (Zoom)</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>Schärfentiefe</translation>
    </message>
    <message>
        <source>Focus Distance</source>
        <translation>Fokusabstand</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>Blendenzahl</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>Hälften</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Drittel</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Viertel</translation>
    </message>
    <message>
        <source>Misc Settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Exit Edit Mode</source>
        <translation>Bearbeitungsmodus beenden</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(nicht gespeichert)</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Kamera entfernen</translation>
    </message>
    <message>
        <source>Viewset</source>
        <translation>Ansichtssatz</translation>
    </message>
    <message>
        <source>Failed to add camera %1</source>
        <translation>Kamera %1 konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>Kamera vorhanden</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>Kamera %1 ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Kameraname</translation>
    </message>
    <message>
        <source>Camera names cannot be empty.</source>
        <translation>Kameranamen dürfen nicht leer sein.</translation>
    </message>
</context>
<context>
    <name>LumCameraProperties</name>
    <message>
        <source>Make Active</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>Bitte geben Sie einen gültigen Namen für das Objekt an.</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>Kamera vorhanden</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>Kamera %1 ist bereits vorhanden.</translation>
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
        <translation>Stereoskopisches Rendering kann nicht aktiviert werden.
Bitte aktivieren Sie OpenGL-Quad-Buffering für Ihre Grafikkarte.</translation>
    </message>
</context>
<context>
    <name>LumChooseLibraryFolder</name>
    <message>
        <source>Please select a folder</source>
        <translation>Bitte wählen Sie einen Ordner</translation>
    </message>
    <message>
        <source>No write permissions to %1. Please change permissions or choose another folder.</source>
        <translation>Keine Schreibrechte für %1. Bitte ändern Sie die Rechte oder wählen Sie einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>LumColorDialog</name>
    <message>
        <source>Pick a color</source>
        <translation>Farbe aufnehmen</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Save color to library</source>
        <translation>Farbe in Bibliothek speichern</translation>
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
        <translation>Graustufen</translation>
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
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>You cannot add a new group to a read only group.</source>
        <translation>Zu einer schreibgeschützten Gruppe kann keine Gruppe hinzugefügt werden.</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Add new color group</source>
        <translation>Neue Farbgruppe hinzufügen</translation>
    </message>
    <message>
        <source>Group %1 already exists. Please choose another name.</source>
        <translation>Gruppe %1 ist bereits vorhanden. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Gruppe entfernen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>Möchten Sie %1 wirklich entfernen?</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Rename group:</source>
        <translation>Gruppe umbenennen:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
</context>
<context>
    <name>LumColorImportDialog</name>
    <message>
        <source>Import Colors</source>
        <translation>Farben importieren</translation>
    </message>
    <message>
        <source>Separated by</source>
        <translation>Getrennt durch</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Color Formats</source>
        <translation>Farbformate</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>RGB (0-1)</source>
        <translation>RGB (0–1)</translation>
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
        <translation>Formatierung</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Could not open %1 for import.</source>
        <translation>%1 konnte nicht zum Import geöffnet werden.</translation>
    </message>
    <message>
        <source>Import file %1 is empty.</source>
        <translation>Importdatei %1 ist leer.</translation>
    </message>
</context>
<context>
    <name>LumColorLibrary</name>
    <message>
        <source>Could not open file: %1</source>
        <translation>Datei konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library type.</source>
        <translation>Ungültiger Typ der Lumetra-Farbbibliothek.</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library version.</source>
        <translation>Ungültige Version der Lumetra-Farbbibliothek.</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryItem</name>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryPage</name>
    <message>
        <source>Color from the library will be gamma corrected in the image.</source>
        <translation>Farben aus der Bibliothek werden im Bild gammakorrigiert.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>Suchen: </translation>
    </message>
    <message>
        <source>Find perceptual nearest colors in selected group</source>
        <translation>Wahrnehmungsmäßig nächste Farben in der gewählten Gruppe finden</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>The group %1 is read only.</source>
        <translation>Die Gruppe %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>Bitte wählen Sie eine Farbgruppe.</translation>
    </message>
    <message>
        <source>Please input a name for the color</source>
        <translation>Bitte geben Sie einen Namen für die Farbe ein</translation>
    </message>
    <message>
        <source>Please specify a valid name.</source>
        <translation>Bitte geben Sie einen gültigen Namen an.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename color:</source>
        <translation>Farbe umbenennen:</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>Farbname</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>Dieser Farbname ist bereits vorhanden.
Bitte geben Sie einen anderen Namen an.</translation>
    </message>
    <message>
        <source>Remove Colors</source>
        <translation>Farben entfernen</translation>
    </message>
    <message>
        <source>Delete the selected colors?</source>
        <translation>Die ausgewählten Farben löschen?</translation>
    </message>
    <message>
        <source>Import Color Library</source>
        <translation>Farbbibliothek importieren</translation>
    </message>
    <message>
        <source>Please select a group to import into.</source>
        <translation>Bitte wählen Sie eine Gruppe, in die importiert werden soll.</translation>
    </message>
    <message>
        <source>Cannot import color library into the read only group: %1</source>
        <translation>In die schreibgeschützte Gruppe %1 kann keine Farbbibliothek importiert werden</translation>
    </message>
    <message>
        <source>All Formats (*.vcq *.csv);;Lumetra Color Library (*.vcq);;Comma Separated File (*.csv)</source>
        <translation>Alle Formate (*.vcq *.csv);;Lumetra-Farbbibliothek (*.vcq);;CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Export Color Library</source>
        <translation>Farbbibliothek exportieren</translation>
    </message>
    <message>
        <source>The color library of this type cannot be exported.</source>
        <translation>Eine Farbbibliothek dieses Typs kann nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Please select colors from the list to export.</source>
        <translation>Bitte wählen Sie in der Liste die zu exportierenden Farben.</translation>
    </message>
    <message>
        <source>Lumetra Color Library (*.vcq)</source>
        <translation>Lumetra-Farbbibliothek (*.vcq)</translation>
    </message>
    <message>
        <source>Failed to export selected colors to file: %1</source>
        <translation>Die ausgewählten Farben konnten nicht in die Datei exportiert werden: %1</translation>
    </message>
</context>
<context>
    <name>LumColorListWidget</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Edit Color</source>
        <translation>Farbe bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>Farbe hinzufügen</translation>
    </message>
</context>
<context>
    <name>LumColorManagement</name>
    <message>
        <source>Could not load color management profile: %1</source>
        <translation>Farbmanagement-Profil konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Successfully loaded ICC profile: %1</source>
        <translation>ICC-Profil geladen: %1</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB byte for perceptual intent.</source>
        <translation>Profiltransformation für RGB-Byte mit wahrnehmungsorientiertem Rendering-Intent erstellt.</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB byte for perceptual intent.</source>
        <translation>Profiltransformation für RGB-Byte mit wahrnehmungsorientiertem Rendering-Intent konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB float for perceptual intent.</source>
        <translation>Profiltransformation für RGB-Float mit wahrnehmungsorientiertem Rendering-Intent erstellt.</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB float for perceptual intent.</source>
        <translation>Profiltransformation für RGB-Float mit wahrnehmungsorientiertem Rendering-Intent konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Note: Only RGB color profiles accepted.</source>
        <translation>Hinweis: Es werden nur RGB-Farbprofile akzeptiert.</translation>
    </message>
</context>
<context>
    <name>LumColorManagementPage</name>
    <message>
        <source>Color Management</source>
        <translation>Farbmanagement</translation>
    </message>
    <message>
        <source>Gamma correct color dialog selection</source>
        <translation>Auswahl im Farbdialog gammakorrigieren</translation>
    </message>
    <message>
        <source>Gamma correct color library</source>
        <translation>Farbbibliothek gammakorrigieren</translation>
    </message>
    <message>
        <source>Enable Color Management</source>
        <translation>Farbmanagement aktivieren</translation>
    </message>
    <message>
        <source>ICC profile</source>
        <translation>ICC-Profil</translation>
    </message>
</context>
<context>
    <name>LumConfigureFolders</name>
    <message>
        <source>Configure Folders</source>
        <translation>Ordner konfigurieren</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit folder</source>
        <translation>Ordner bearbeiten</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>The folder could not be found.</source>
        <translation>Der Ordner wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder?</source>
        <translation>Möchten Sie den Ordner wirklich entfernen?</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>Standardordner</translation>
    </message>
    <message>
        <source>Please select one folder to be the default folder.</source>
        <translation>Bitte wählen Sie einen Ordner als Standardordner.</translation>
    </message>
    <message>
        <source>Only one folder can be default.</source>
        <translation>Nur ein Ordner kann Standard sein.</translation>
    </message>
</context>
<context>
    <name>LumDeleteItemsDialog</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>LumDisclaimerDialog</name>
    <message>
        <source>Lumetra Disclaimers</source>
        <translation>Lumetra-Haftungsausschlüsse</translation>
    </message>
    <message>
        <source>Colors shown on screen may not match the printed standards of their color system. Consult those standards for accurate color.</source>
        <translation>Die auf dem Bildschirm gezeigten Farben können von den gedruckten Standards ihres Farbsystems abweichen. Für genaue Farben sind diese Standards maßgeblich.</translation>
    </message>
    <message>
        <source>A monitor can only approximate registered color samples. Neither the software nor the hardware is responsible for the difference.</source>
        <translation>Ein Monitor kann registrierte Farbmuster nur annähernd wiedergeben. Weder die Software noch die Hardware ist für die Abweichung verantwortlich.</translation>
    </message>
    <message>
        <source>Grainor texture patterns are provided as they are, without any warranty of performance, merchantability or fitness for a purpose. The whole risk of their use lies with the user, and their provider is not liable for any loss or damage arising from them.</source>
        <translation>Die Texturmuster von Grainor werden ohne Mängelgewähr bereitgestellt, ohne jede Gewährleistung für Leistung, Marktgängigkeit oder Eignung für einen bestimmten Zweck. Das gesamte Risiko ihrer Verwendung trägt der Benutzer; ihr Anbieter haftet nicht für Verluste oder Schäden, die aus ihnen entstehen.</translation>
    </message>
</context>
<context>
    <name>LumDoneControl</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>LumDoubleSliderEdit</name>
    <message>
        <source>The slider&apos;s range is centred on the value typed last, and reaches from nothing to twice that value.</source>
        <translation>Der Bereich des Schiebereglers ist um den zuletzt eingegebenen Wert zentriert und reicht von null bis zum Doppelten dieses Werts.</translation>
    </message>
</context>
<context>
    <name>LumDragAndDropDialog</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>Bump</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Glanzlicht</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Etikett hinzufügen</translation>
    </message>
    <message>
        <source>Texture Map Type</source>
        <translation>Textur-Map-Typ</translation>
    </message>
</context>
<context>
    <name>LumEaseChooser</name>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation>Langsam beginnen</translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation>Langsam enden</translation>
    </message>
    <message>
        <source>Ease In/Out</source>
        <translation>Langsam beginnen/enden</translation>
    </message>
</context>
<context>
    <name>LumEditFolder</name>
    <message>
        <source>Read only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Default folder</source>
        <translation>Standardordner</translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation>Ordner bearbeiten</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Folder name cannot be empty</source>
        <translation>Der Ordnername darf nicht leer sein</translation>
    </message>
</context>
<context>
    <name>LumElementSelectionDialog</name>
    <message>
        <source>Pivot Selection</source>
        <translation>Drehpunktauswahl</translation>
    </message>
    <message>
        <source>Please select an element from the tree</source>
        <translation>Bitte wählen Sie ein Element im Baum</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Alle einklappen</translation>
    </message>
</context>
<context>
    <name>LumEnvironmentPage</name>
    <message>
        <source>Error Loading Studio Light Editor</source>
        <translation>Fehler beim Laden des Studiolicht-Editors</translation>
    </message>
    <message>
        <source>An error occurred loading the Studio Light Editor, please reinstall it</source>
        <translation>Beim Laden des Studiolicht-Editors ist ein Fehler aufgetreten. Bitte installieren Sie ihn neu</translation>
    </message>
    <message>
        <source>Error Loading HDR Editor</source>
        <translation>Fehler beim Laden des HDR-Editors</translation>
    </message>
    <message>
        <source>An error occurred loading the HDR editor. Please restart Lumetra to see if this resolves the problem. If the problem persists, please contact Orvane.</source>
        <translation>Beim Laden des HDR-Editors ist ein Fehler aufgetreten. Bitte starten Sie Lumetra neu, um zu sehen, ob das Problem damit behoben ist. Besteht das Problem weiter, wenden Sie sich bitte an Orvane.</translation>
    </message>
    <message>
        <source>Ground Shadows</source>
        <translation>Bodenschatten</translation>
    </message>
    <message>
        <source>Ground Reflections</source>
        <translation>Bodenspiegelungen</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>Boden abflachen</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Helligkeit anpassen</translation>
    </message>
    <message>
        <source>Ground Grid</source>
        <translation>Bodenraster</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Ground Size</source>
        <translation>Bodengröße</translation>
    </message>
    <message>
        <source>Lighting Environment</source>
        <translation>Beleuchtungsumgebung</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Backplate Image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Load Environment</source>
        <translation>Umgebung laden</translation>
    </message>
    <message>
        <source>Reload Environment</source>
        <translation>Umgebung neu laden</translation>
    </message>
    <message>
        <source>Load Backplate</source>
        <translation>Hintergrundbild laden</translation>
    </message>
    <message>
        <source>Clear Backplate</source>
        <translation>Hintergrundbild entfernen</translation>
    </message>
    <message>
        <source>Reload Backplate</source>
        <translation>Hintergrundbild neu laden</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Edit or Create New Environment</source>
        <translation>Umgebung bearbeiten oder neu erstellen</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Umgebung:</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Drehung:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Schattenfarbe</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>Umgebung öffnen</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>Hintergrundbild öffnen</translation>
    </message>
    <message>
        <source>Backplate</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Edit HDRI</source>
        <translation>HDRI bearbeiten</translation>
    </message>
</context>
<context>
    <name>LumFileCopyProgress</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename file</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <source>Importing %1 out of %2 files
%3 to %4</source>
        <translation>Importiere Datei %1 von %2
%3 nach %4</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Could not overwrite %1.
Please check permissions.</source>
        <translation>%1 konnte nicht überschrieben werden.
Bitte prüfen Sie die Zugriffsrechte.</translation>
    </message>
</context>
<context>
    <name>LumFolderItemDelegate</name>
    <message>
        <source>Shared Folders</source>
        <translation>Freigegebene Ordner</translation>
    </message>
</context>
<context>
    <name>LumFolderPage</name>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Specify location for all folders</source>
        <translation>Ort für alle Ordner festlegen</translation>
    </message>
    <message>
        <source>Customize each folder</source>
        <translation>Jeden Ordner einzeln anpassen</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>Hintergrundbilder</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Umgebungen</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>Renderbilder</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Szenen</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animationen</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>Materialvorlagen</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Click on a folder button to add a shared folder or to change folder location for a specific resource.</source>
        <translation>Klicken Sie auf eine Ordnerschaltfläche, um einen freigegebenen Ordner hinzuzufügen oder den Ordnerort für eine Ressource zu ändern.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Folder changes</source>
        <translation>Ordneränderungen</translation>
    </message>
    <message>
        <source>Changes to folder preferences are not updated until Lumetra is restarted.</source>
        <translation>Änderungen an den Ordnern in den Voreinstellungen werden erst nach einem Neustart von Lumetra wirksam.</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>Möchten Sie jetzt neu starten?</translation>
    </message>
    <message>
        <source>Failed to create new folder: %1</source>
        <translation>Neuer Ordner konnte nicht erstellt werden: %1</translation>
    </message>
</context>
<context>
    <name>LumFolderTreeWidget</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>Vorschaubilder rendern</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>Hochwertige Vorschaubilder rendern</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add folder to %1</source>
        <translation>Ordner zu %1 hinzufügen</translation>
    </message>
    <message>
        <source>Failed to add folder
%1
to
%2</source>
        <translation>Ordner
%1
konnte nicht zu
%2 hinzugefügt werden</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2.</source>
        <translation>%1 konnte nicht in %2 umbenannt werden.</translation>
    </message>
    <message>
        <source>Failed to rename folder to %1.
Please choose another name</source>
        <translation>Ordner konnte nicht in %1 umbenannt werden.
Bitte wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <source>Remove folder %1 from disk?</source>
        <translation>Ordner %1 von der Festplatte entfernen?</translation>
    </message>
    <message>
        <source>Failed to remove folder %1.
Please check permissions.</source>
        <translation>Ordner %1 konnte nicht entfernt werden.
Bitte prüfen Sie die Zugriffsrechte.</translation>
    </message>
</context>
<context>
    <name>LumGeneralPage</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 Sekunden</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 Sekunden</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 Sekunden</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>Adjust aspect ratio to backplate</source>
        <translation>Seitenverhältnis an Hintergrundbild anpassen</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Ask where to save each screenshot</source>
        <translation>Für jeden Screenshot nach dem Speicherort fragen</translation>
    </message>
    <message>
        <source>Save a camera with each screenshot</source>
        <translation>Mit jedem Screenshot eine Kamera speichern</translation>
    </message>
    <message>
        <source>Backup versions by enabling serialized saves. Every time you save, you make a new revision.</source>
        <translation>Sicherungsversionen durch fortlaufendes Speichern: Bei jedem Speichern entsteht eine neue Revision.</translation>
    </message>
    <message>
        <source>Number of cores to use</source>
        <translation>Anzahl der zu nutzenden Kerne</translation>
    </message>
    <message>
        <source>Pause Realtime Render after:</source>
        <translation>Echtzeit-Rendering anhalten nach:</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Screenshots</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Material Environment Image</source>
        <translation>Umgebungsbild für Materialien</translation>
    </message>
    <message>
        <source>Backup versions</source>
        <translation>Sicherungsversionen</translation>
    </message>
    <message>
        <source>Backup history depth</source>
        <translation>Anzahl der Sicherungen</translation>
    </message>
    <message>
        <source>All cores</source>
        <translation>Alle Kerne</translation>
    </message>
    <message>
        <source>Environment Image</source>
        <translation>Umgebungsbild</translation>
    </message>
</context>
<context>
    <name>LumGrayColorInput</name>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
</context>
<context>
    <name>LumHSVColorInput</name>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hellwert</translation>
    </message>
</context>
<context>
    <name>LumHotkeyDialog</name>
    <message>
        <source>Lumetra Hotkeys</source>
        <translation>Lumetra-Tastenkürzel</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>LMB Drag</source>
        <translation>Linke Maustaste ziehen</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>MMB Drag</source>
        <translation>Mittlere Maustaste ziehen</translation>
    </message>
    <message>
        <source>Dolly</source>
        <translation>Dolly</translation>
    </message>
    <message>
        <source>Scroll Mouse Wheel</source>
        <translation>Mausrad drehen</translation>
    </message>
    <message>
        <source>Focal Length Zoom</source>
        <translation>Brennweiten-Zoom</translation>
    </message>
    <message>
        <source>Alt + Mouse Wheel</source>
        <translation>Alt + Mausrad</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <source>Alt + RMB Drag</source>
        <translation>Alt + rechte Maustaste ziehen</translation>
    </message>
    <message>
        <source>Pick Pivot Point</source>
        <translation>Drehpunkt wählen</translation>
    </message>
    <message>
        <source>RMB</source>
        <translation>Rechte Maustaste</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Kippen</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Next Camera</source>
        <translation>Nächste Kamera</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Brightness Large Change</source>
        <translation>Helligkeit grob ändern</translation>
    </message>
    <message>
        <source>Up/Down Arrows</source>
        <translation>Pfeil auf/ab</translation>
    </message>
    <message>
        <source>Brightness Small Change</source>
        <translation>Helligkeit fein ändern</translation>
    </message>
    <message>
        <source>Left/Right Arrows</source>
        <translation>Pfeil links/rechts</translation>
    </message>
    <message>
        <source>Rotate Environment</source>
        <translation>Umgebung drehen</translation>
    </message>
    <message>
        <source>Reset Environment Position</source>
        <translation>Umgebungsposition zurücksetzen</translation>
    </message>
    <message>
        <source>Background Mode: Environment</source>
        <translation>Hintergrundmodus: Umgebung</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Background Mode: Color</source>
        <translation>Hintergrundmodus: Farbe</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Background Mode: Backplate Image</source>
        <translation>Hintergrundmodus: Hintergrundbild</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>Boden abflachen</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>Lichtquellen zeigen</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Import Model</source>
        <translation>Modell importieren</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>Umgebung öffnen</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>Hintergrundbild öffnen</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Rendern</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Toggle Project Menu</source>
        <translation>Projektmenü ein/aus</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Toggle Library</source>
        <translation>Bibliothek ein/aus</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Toggle Toolbar</source>
        <translation>Werkzeugleiste ein/aus</translation>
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
        <translation>Tastenkürzelliste ein/aus</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Toggle Heads-Up Display</source>
        <translation>Head-up-Display ein/aus</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>Vollbild ein/aus</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Toggle Presentation Mode</source>
        <translation>Präsentationsmodus ein/aus</translation>
    </message>
    <message>
        <source>Show Next Model Set</source>
        <translation>Nächsten Modellsatz zeigen</translation>
    </message>
    <message>
        <source>Marquee Select</source>
        <translation>Rechteckauswahl</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Material bearbeiten</translation>
    </message>
    <message>
        <source>Double Click LMB</source>
        <translation>Doppelklick linke Maustaste</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>Material auswählen</translation>
    </message>
    <message>
        <source>LMB</source>
        <translation>Linke Maustaste</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>Ausgewähltes Material zuweisen</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>Materialkopie zuweisen</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Echtzeit</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>Leistungsmodus</translation>
    </message>
    <message>
        <source>Alt + P</source>
        <translation>Alt + P</translation>
    </message>
    <message>
        <source>Toggle Pause</source>
        <translation>Pause ein/aus</translation>
    </message>
    <message>
        <source>Toggle Self Shadows</source>
        <translation>Eigenschatten ein/aus</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Toggle Global Illumination</source>
        <translation>Globale Beleuchtung ein/aus</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Toggle Playback</source>
        <translation>Wiedergabe ein/aus</translation>
    </message>
    <message>
        <source>Toggle Timeline</source>
        <translation>Zeitleiste ein/aus</translation>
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
        <translation>Alt</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Do this for all items</source>
        <translation>Für alle Elemente übernehmen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Compare the two items</source>
        <translation>Die beiden Elemente vergleichen</translation>
    </message>
    <message>
        <source>No preview available..</source>
        <translation>Keine Vorschau verfügbar.</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Größe: %1 Byte</translation>
    </message>
    <message>
        <source>Dimensions: %1x%2 px</source>
        <translation>Abmessungen: %1 × %2 px</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
</context>
<context>
    <name>LumImageLibrary</name>
    <message>
        <source>Failed to move</source>
        <translation>Verschieben fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>Folgende Dateien konnten nicht nach %1 verschoben werden:
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>Bitte prüfen Sie die Schreibrechte für den Ordner und die Dateien.</translation>
    </message>
    <message>
        <source>Export to folder</source>
        <translation>In Ordner exportieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Copied these files to the folder %1:
%2</source>
        <translation>Diese Dateien wurden in den Ordner %1 kopiert:
%2</translation>
    </message>
    <message>
        <source>Select files to import</source>
        <translation>Zu importierende Dateien wählen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Root folder</source>
        <translation>Stammordner</translation>
    </message>
    <message>
        <source>No root folder specified?</source>
        <translation>Kein Stammordner angegeben?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>Reloading %1 out of %2 images</source>
        <translation>Lade Bild %1 von %2 neu</translation>
    </message>
    <message>
        <source>Could not save image cache file: %1. This will slow down your library reload when Lumetra is restarted.</source>
        <translation>Bildcache-Datei konnte nicht gespeichert werden: %1. Dadurch lädt die Bibliothek nach einem Neustart von Lumetra langsamer.</translation>
    </message>
</context>
<context>
    <name>LumImageLibraryData</name>
    <message>
        <source>Size: %1 x %2</source>
        <translation>Größe: %1 × %2</translation>
    </message>
</context>
<context>
    <name>LumImportDialog</name>
    <message>
        <source>Lumetra Import</source>
        <translation>Lumetra-Import</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Open file
Closes the current scene and opens the zsn in its original saved state.</source>
        <translation>Datei öffnen
Schließt die aktuelle Szene und öffnet die ZSN-Datei im ursprünglich gespeicherten Zustand.</translation>
    </message>
    <message>
        <source>Import file
Imports the zsn into the current scene. Customize the import with the settings below.</source>
        <translation>Datei importieren
Importiert die ZSN-Datei in die aktuelle Szene. Passen Sie den Import mit den Einstellungen unten an.</translation>
    </message>
    <message>
        <source>Lumetra ZSN Import</source>
        <translation>Lumetra-ZSN-Import</translation>
    </message>
    <message>
        <source>Add to Scene</source>
        <translation>Zur Szene hinzufügen</translation>
    </message>
    <message>
        <source>New Geometry</source>
        <translation>Neue Geometrie</translation>
    </message>
    <message>
        <source>Update Geometry</source>
        <translation>Geometrie aktualisieren</translation>
    </message>
    <message>
        <source>Center Geometry</source>
        <translation>Geometrie zentrieren</translation>
    </message>
    <message>
        <source>Snap to Ground</source>
        <translation>Auf Boden setzen</translation>
    </message>
    <message>
        <source>Keep Original</source>
        <translation>Original beibehalten</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Same Scale as Last Import</source>
        <translation>Gleiche Skalierung wie beim letzten Import</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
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
        <translation>Ausrichtung nach oben</translation>
    </message>
    <message>
        <source>Adjust Camera to Look at Geometry</source>
        <translation>Kamera auf Geometrie ausrichten</translation>
    </message>
    <message>
        <source>Adjust Environment to Fit Geometry</source>
        <translation>Umgebung an Geometrie anpassen</translation>
    </message>
    <message>
        <source>Import Cameras</source>
        <translation>Kameras importieren</translation>
    </message>
    <message>
        <source>Environment and Camera</source>
        <translation>Umgebung und Kamera</translation>
    </message>
    <message>
        <source>Retain Materials</source>
        <translation>Materialien beibehalten</translation>
    </message>
    <message>
        <source>Keep Individual Parts</source>
        <translation>Einzelne Bauteile beibehalten</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>Shader</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Separate materials by layer</source>
        <translation>Materialien nach Ebene trennen</translation>
    </message>
    <message>
        <source>Use Material Template</source>
        <translation>Materialvorlage verwenden</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Gruppieren nach</translation>
    </message>
    <message>
        <source>Calculate Normals</source>
        <translation>Normalen berechnen</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Tessellation Quality</source>
        <translation>Tessellierungsqualität</translation>
    </message>
    <message>
        <source>Accurate Tessellation</source>
        <translation>Genaue Tessellierung</translation>
    </message>
    <message>
        <source>&amp;Hide Settings</source>
        <translation>Optionen &amp;ausblenden</translation>
    </message>
    <message>
        <source>&amp;Show Settings</source>
        <translation>Optionen &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Geometry Unit:</source>
        <translation>Geometrieeinheit:</translation>
    </message>
    <message>
        <source>Up axis: %1 (Show Settings, Up Orientation)</source>
        <translation>Achse nach oben: %1 (Optionen zeigen, Ausrichtung nach oben)</translation>
    </message>
</context>
<context>
    <name>LumImportProgressDialog</name>
    <message>
        <source>Importing</source>
        <translation>Importiere</translation>
    </message>
    <message>
        <source>Cancel import</source>
        <translation>Import abbrechen</translation>
    </message>
    <message>
        <source>Cancel Import</source>
        <translation>Import abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel import?</source>
        <translation>Möchten Sie den Import wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Continue import</source>
        <translation>Import fortsetzen</translation>
    </message>
</context>
<context>
    <name>LumInterfacePage</name>
    <message>
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Brightest</source>
        <translation>Am hellsten</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Heller</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Dunkler</translation>
    </message>
    <message>
        <source>Darkest</source>
        <translation>Am dunkelsten</translation>
    </message>
    <message>
        <source>Object highlight</source>
        <translation>Objekthervorhebung</translation>
    </message>
    <message>
        <source>Disable this feature on slower systems</source>
        <translation>Auf langsameren Systemen deaktivieren</translation>
    </message>
    <message>
        <source>Use CPU for selection outlines</source>
        <translation>Prozessor für Auswahlumrisse verwenden</translation>
    </message>
    <message>
        <source>Enable this if object highlight is unstable on your GPU.</source>
        <translation>Aktivieren, wenn die Objekthervorhebung auf Ihrer Grafikkarte instabil ist.</translation>
    </message>
    <message>
        <source>Lumetra 2 style material paste/link</source>
        <translation>Material einfügen/verknüpfen wie in Lumetra 2</translation>
    </message>
    <message>
        <source>Include camera movements in the undo stack</source>
        <translation>Kamerabewegungen in den Rückgängig-Verlauf aufnehmen</translation>
    </message>
    <message>
        <source>Reverse camera distance scrolling</source>
        <translation>Scrollrichtung für Kameraabstand umkehren</translation>
    </message>
    <message>
        <source>Enable sub menus in the realtime view</source>
        <translation>Untermenüs in der Echtzeitansicht aktivieren</translation>
    </message>
    <message>
        <source>Show project materials view in material edit tab</source>
        <translation>Projektmaterialien im Reiter „Material bearbeiten“ zeigen</translation>
    </message>
    <message>
        <source>Experimental features</source>
        <translation>Experimentelle Funktionen</translation>
    </message>
    <message>
        <source>Restrict to dominant axis</source>
        <translation>Auf dominante Achse beschränken</translation>
    </message>
    <message>
        <source>Invert Axis</source>
        <translation>Achse umkehren</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>3Dconnexion Settings</source>
        <translation>3Dconnexion-Einstellungen</translation>
    </message>
    <message>
        <source>3D mouse sensitivity</source>
        <translation>Empfindlichkeit der 3D-Maus</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Background brightness</source>
        <translation>Hintergrundhelligkeit</translation>
    </message>
    <message>
        <source>Language change</source>
        <translation>Sprachwechsel</translation>
    </message>
    <message>
        <source>Please restart Lumetra to change to language.</source>
        <translation>Bitte starten Sie Lumetra neu, um die Sprache zu wechseln.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Changes to preferences are not updated until Lumetra is restarted.</source>
        <translation>Änderungen an den Voreinstellungen werden erst nach einem Neustart von Lumetra wirksam.</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>Möchten Sie jetzt neu starten?</translation>
    </message>
</context>
<context>
    <name>LumLibraryPage</name>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>Suchen: </translation>
    </message>
    <message>
        <source>Updating Library</source>
        <translation>Bibliothek wird aktualisiert</translation>
    </message>
    <message>
        <source>The folder %1 is read only.
Please choose another writable folder.</source>
        <translation>Der Ordner %1 ist schreibgeschützt.
Bitte wählen Sie einen anderen, beschreibbaren Ordner.</translation>
    </message>
    <message>
        <source>Please select one or more items to export from the icon list.</source>
        <translation>Bitte wählen Sie in der Symbolliste ein oder mehrere Elemente zum Exportieren.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>Möchten Sie wirklich löschen?</translation>
    </message>
    <message>
        <source>Could not delete file.</source>
        <translation>Datei konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Could not delete files.</source>
        <translation>Dateien konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Check permissions for deleting files.</source>
        <translation>Prüfen Sie die Rechte zum Löschen von Dateien.</translation>
    </message>
    <message>
        <source>Rename material</source>
        <translation>Material umbenennen</translation>
    </message>
    <message>
        <source>Rename image</source>
        <translation>Bild umbenennen</translation>
    </message>
    <message>
        <source>Input new name:</source>
        <translation>Neuen Namen eingeben:</translation>
    </message>
    <message>
        <source>Material already exists.
Please choose another name</source>
        <translation>Das Material ist bereits vorhanden.
Bitte wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2</source>
        <translation>%1 konnte nicht in %2 umbenannt werden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Sortieren A–Z</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Sortieren Z–A</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>Vorschaubilder rendern</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>Hochwertige Vorschaubilder rendern</translation>
    </message>
    <message>
        <source>Reload Thumbnail</source>
        <translation>Vorschaubild neu laden</translation>
    </message>
    <message>
        <source>Use Environment</source>
        <translation>Umgebung verwenden</translation>
    </message>
    <message>
        <source>Open in Viewer</source>
        <translation>Im Viewer öffnen</translation>
    </message>
</context>
<context>
    <name>LumLibraryWindow</name>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Umgebungen</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>Hintergrundbilder</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>Renderbilder</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Lumetra Library</source>
        <translation>Lumetra-Bibliothek</translation>
    </message>
</context>
<context>
    <name>LumLightIntensityWidget</name>
    <message>
        <source>Watt</source>
        <translation>Watt</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>Lumen</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
</context>
<context>
    <name>LumLogContext</name>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>Schwerwiegend</translation>
    </message>
</context>
<context>
    <name>LumLogWindow</name>
    <message>
        <source>Lumetra Log Window</source>
        <translation>Lumetra-Protokollfenster</translation>
    </message>
    <message>
        <source>The entries of the log will be colored according to their importance:
warning messages are yellow, critical messages are red
and fatal messages are black.</source>
        <translation>Die Protokolleinträge sind nach Wichtigkeit eingefärbt:
Warnungen sind gelb, kritische Meldungen rot
und schwerwiegende Meldungen schwarz.</translation>
    </message>
    <message>
        <source>Show this window on critical errors</source>
        <translation>Dieses Fenster bei kritischen Fehlern zeigen</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>Protokoll in Datei speichern</translation>
    </message>
    <message>
        <source>Could not write log to file %1.</source>
        <translation>Protokoll konnte nicht in Datei %1 geschrieben werden.</translation>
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
        <source>Enable Docking</source>
        <translation>Andocken erlauben</translation>
    </message>
    <message>
        <source>Dock Windows</source>
        <translation>Fenster andocken</translation>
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
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Online Manual</source>
        <translation>Online-Handbuch</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Schnellstartanleitung</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutorials</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>Webinare</translation>
    </message>
    <message>
        <source>Quicktips</source>
        <translation>Kurztipps</translation>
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
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation>Live-Verknüpfung</translation>
    </message>
    <message>
        <source>Stereoscopic Settings</source>
        <translation>Stereoskopie-Einstellungen</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the geometry?</source>
        <translation>Möchten Sie die Geometrie wirklich entfernen?</translation>
    </message>
    <message>
        <source>Model Units</source>
        <translation>Modelleinheiten</translation>
    </message>
    <message>
        <source>Warning. This can be used to adjust the unit of the model. It will not resize models.</source>
        <translation>Achtung: Hiermit wird die Einheit des Modells angepasst. Die Modellgröße wird nicht geändert.</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>Umgebung öffnen</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>Hintergrundbild öffnen</translation>
    </message>
    <message>
        <source>Show normal</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>All Formats</source>
        <translation>Alle Formate</translation>
    </message>
    <message>
        <source>Screenshot folder</source>
        <translation>Screenshot-Ordner</translation>
    </message>
    <message>
        <source>Backplate folder</source>
        <translation>Hintergrundbild-Ordner</translation>
    </message>
    <message>
        <source>Texture folder</source>
        <translation>Texturordner</translation>
    </message>
    <message>
        <source>Environment folder</source>
        <translation>Umgebungsordner</translation>
    </message>
    <message>
        <source>Scene folder</source>
        <translation>Szenenordner</translation>
    </message>
    <message>
        <source>Material folder</source>
        <translation>Materialordner</translation>
    </message>
    <message>
        <source>Animation folder</source>
        <translation>Animationsordner</translation>
    </message>
    <message>
        <source>Color folder</source>
        <translation>Farbordner</translation>
    </message>
    <message>
        <source>Material template folder</source>
        <translation>Materialvorlagen-Ordner</translation>
    </message>
    <message>
        <source>Invalid folder</source>
        <translation>Ungültiger Ordner</translation>
    </message>
    <message>
        <source>%1 is invalid. Please choose another folder.</source>
        <translation>%1 ist ungültig. Bitte wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 wählen</translation>
    </message>
    <message>
        <source>Lumetra Error</source>
        <translation>Lumetra-Fehler</translation>
    </message>
    <message>
        <source>Lumetra is not set up corrected.
Please reinstall.</source>
        <translation>Lumetra ist nicht korrekt eingerichtet.
Bitte installieren Sie es neu.</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Datei importieren</translation>
    </message>
    <message>
        <source>Do you want to save your changes to the current scene?</source>
        <translation>Möchten Sie die Änderungen an der aktuellen Szene speichern?</translation>
    </message>
    <message>
        <source>Network Realtime Rendering Enabled</source>
        <translation>Netzwerk-Echtzeit-Rendering aktiviert</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Möchten Sie Ihre Änderungen speichern?</translation>
    </message>
    <message>
        <source>Realtime Network</source>
        <translation>Echtzeit-Netzwerk</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Rendern</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>Materialvorlagen</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Realtime Settings</source>
        <translation>Echtzeit-Einstellungen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Quit Lumetra?</source>
        <translation>Lumetra beenden?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Lumetra?</source>
        <translation>Möchten Sie Lumetra wirklich beenden?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>Daten können nicht aus %1 gelesen werden</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open %1</source>
        <translation>Nicht unterstützte Version. Um %1 zu öffnen, benötigen Sie eine neuere Version von Lumetra.</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file.</source>
        <translation>%1 ist keine gültige ZSN-Datei.</translation>
    </message>
    <message>
        <source>Unknown error opening %1</source>
        <translation>Unbekannter Fehler beim Öffnen von %1</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open this file.</source>
        <translation>Nicht unterstützte Version. Zum Öffnen dieser Datei benötigen Sie eine neuere Version von Lumetra.</translation>
    </message>
    <message>
        <source>This is not a valid ZSN file.</source>
        <translation>Dies ist keine gültige ZSN-Datei.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Zuletzt geändert: %1</translation>
    </message>
    <message>
        <source>Lumetra Package</source>
        <translation>Lumetra-Paket</translation>
    </message>
    <message>
        <source>Save Package</source>
        <translation>Paket speichern</translation>
    </message>
    <message>
        <source>%1 could not be written.
Please check the folder&apos;s permissions and free space.</source>
        <translation>%1 konnte nicht geschrieben werden.
Bitte prüfen Sie die Rechte des Ordners und den freien Speicherplatz.</translation>
    </message>
    <message>
        <source>Do you wish to continue to save the package?</source>
        <translation>Möchten Sie das Paket trotzdem speichern?</translation>
    </message>
    <message>
        <source>Could not find the following file:</source>
        <translation>Folgende Datei wurde nicht gefunden:</translation>
    </message>
    <message>
        <source>These files have the same name, and only the first of them would be opened from the package:</source>
        <translation>Diese Dateien haben denselben Namen, und nur die erste würde aus dem Paket geöffnet:</translation>
    </message>
    <message>
        <source>Compressing to archive package %1</source>
        <translation>Komprimiere in Archivpaket %1</translation>
    </message>
    <message>
        <source>Open Package</source>
        <translation>Paket öffnen</translation>
    </message>
    <message>
        <source>%1 cannot be read as a package.</source>
        <translation>%1 kann nicht als Paket gelesen werden.</translation>
    </message>
    <message>
        <source>%1 holds no scene.</source>
        <translation>%1 enthält keine Szene.</translation>
    </message>
    <message>
        <source>Copy files to content folder or keep them in a single folder?</source>
        <translation>Dateien in den Inhaltsordner kopieren oder in einem einzigen Ordner behalten?</translation>
    </message>
    <message>
        <source>Copy files puts the scene into the Scenes folder, environment images into the Environments library and every other picture, a backplate too, into the Textures library.</source>
        <translation>„Dateien kopieren“ legt die Szene in den Ordner „Szenen“, Umgebungsbilder in die Bibliothek „Umgebungen“ und jedes andere Bild, auch ein Hintergrundbild, in die Bibliothek „Texturen“.</translation>
    </message>
    <message>
        <source>Copy files</source>
        <translation>Dateien kopieren</translation>
    </message>
    <message>
        <source>Keep files in a single folder</source>
        <translation>Dateien in einem Ordner behalten</translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Extracting files from package %1</source>
        <translation>Entpacke Dateien aus Paket %1</translation>
    </message>
    <message>
        <source>Failed to extract %1.
Package may be corrupted.
Trying to continue..</source>
        <translation>%1 konnte nicht entpackt werden.
Das Paket ist möglicherweise beschädigt.
Versuche fortzufahren..</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>%1 konnte nicht nach %2 kopiert werden!</translation>
    </message>
    <message>
        <source>Could not move %1 to %2.</source>
        <translation>%1 konnte nicht nach %2 verschoben werden.</translation>
    </message>
    <message>
        <source>Save ZSN file as</source>
        <translation>ZSN-Datei speichern unter</translation>
    </message>
    <message>
        <source>ZSN files (*.zsn)</source>
        <translation>ZSN-Dateien (*.zsn)</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>Revisionen</translation>
    </message>
    <message>
        <source>No revisions available.</source>
        <translation>Keine Revisionen verfügbar.</translation>
    </message>
    <message>
        <source>Could not revert %1. The file is unchanged.</source>
        <translation>%1 konnte nicht wiederhergestellt werden. Die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Datei wird gespeichert</translation>
    </message>
    <message>
        <source>Export to OBJ File</source>
        <translation>In OBJ-Datei exportieren</translation>
    </message>
    <message>
        <source>Screenshot filename</source>
        <translation>Screenshot-Dateiname</translation>
    </message>
    <message>
        <source>Could not save screenshot. Try to change the screenshot format to PNG.</source>
        <translation>Screenshot konnte nicht gespeichert werden. Versuchen Sie, das Screenshot-Format auf PNG umzustellen.</translation>
    </message>
    <message>
        <source>Screenshot could not be written to disk.
Please check the folder %1 for write permissions.</source>
        <translation>Screenshot konnte nicht gespeichert werden.
Bitte prüfen Sie die Schreibrechte für den Ordner %1.</translation>
    </message>
    <message>
        <source>Saved screenshot to %1</source>
        <translation>Screenshot gespeichert unter %1</translation>
    </message>
    <message>
        <source>Saved package to %1</source>
        <translation>Paket gespeichert unter %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Undo (an import cannot be undone)</source>
        <translation>Rückgängig (ein Import kann nicht rückgängig gemacht werden)</translation>
    </message>
    <message>
        <source>Undo (a ground plane added cannot be undone)</source>
        <translation>Rückgängig (eine hinzugefügte Bodenfläche kann nicht rückgängig gemacht werden)</translation>
    </message>
    <message>
        <source>Undo - %1</source>
        <translation>Rückgängig - %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the scene names them:</source>
        <translation>Einige Bilder von %1 liegen nicht dort, wo die Szene sie angibt:</translation>
    </message>
    <message>
        <source>Backups are kept only while &quot;Backup versions&quot; is ticked on the General page of the preferences. Each is numbered by the scene&apos;s revision, which every save counts up, also while backups are off.</source>
        <translation>Sicherungen werden nur angelegt, solange &quot;Sicherungsversionen&quot; auf der Seite Allgemein der Voreinstellungen angehakt ist. Jede trägt die Revisionsnummer der Szene, die jedes Speichern hochzählt, auch wenn keine Sicherungen angelegt werden.</translation>
    </message>
</context>
<context>
    <name>LumMaterialEditPage</name>
    <message>
        <source>The Color texture is the matte color beneath the metal: it shows only as far as the Specular color leaves room, a tenth where Specular is 0.9. A pattern on the metal itself goes into the Specular slot.</source>
        <translation>Die Farbe-Textur ist die matte Farbe unter dem Metall: Sie zeigt sich nur so weit, wie die Glanzlicht-Farbe Raum lässt, bei Glanzlicht 0,9 ein Zehntel. Ein Muster auf dem Metall selbst gehört in den Glanzlicht-Platz.</translation>
    </message>
    <message>
        <source>The veil is thinnest where the part faces the view, so the Color texture shows most along the part&apos;s outline.</source>
        <translation>Der Schleier ist dort am dünnsten, wo das Teil zur Ansicht zeigt; die Farbe-Textur zeigt sich daher vor allem am Umriss des Teils.</translation>
    </message>
    <message>
        <source>Please select a material to edit.</source>
        <translation>Bitte wählen Sie ein Material zum Bearbeiten.</translation>
    </message>
    <message>
        <source>Double-click a material to edit it.</source>
        <translation>Doppelklicken Sie auf ein Material, um es zu bearbeiten.</translation>
    </message>
    <message>
        <source>Save to library</source>
        <translation>In Bibliothek speichern</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiketten</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>Materialname speichern</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>Materialname konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Glanzlicht</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>Bump</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Open Texture</source>
        <translation>Textur öffnen</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textur</translation>
    </message>
    <message>
        <source>Failed to reload texture %1</source>
        <translation>Textur %1 konnte nicht neu geladen werden</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Anisotropic</source>
        <translation>Anisotrop</translation>
    </message>
    <message>
        <source>Dielectric</source>
        <translation>Dielektrisch</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Diffus</translation>
    </message>
    <message>
        <source>Emissive</source>
        <translation>Selbstleuchtend</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>Edelstein</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Glas</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Leder</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Flüssigkeit</translation>
    </message>
    <message>
        <source>Metallic Paint</source>
        <translation>Metalliclack</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metall</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Lack</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>Kunststoff</translation>
    </message>
    <message>
        <source>Solid Glass</source>
        <translation>Massivglas</translation>
    </message>
    <message>
        <source>Thin Film</source>
        <translation>Dünnschicht</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Durchscheinend</translation>
    </message>
    <message>
        <source>Velvet</source>
        <translation>Samt</translation>
    </message>
    <message>
        <source>Special Materials</source>
        <translation>Spezialmaterialien</translation>
    </message>
    <message>
        <source>Cut Away</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Flach</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>Toon</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Drahtgitter</translation>
    </message>
    <message>
        <source>Xray</source>
        <translation>Röntgen</translation>
    </message>
    <message>
        <source>Light Source Materials</source>
        <translation>Lichtquellen-Materialien</translation>
    </message>
    <message>
        <source>Point Light Diffuse</source>
        <translation>Punktlicht diffus</translation>
    </message>
    <message>
        <source>Point Light IES Profile</source>
        <translation>Punktlicht IES-Profil</translation>
    </message>
    <message>
        <source>Area Light Diffuse</source>
        <translation>Flächenlicht diffus</translation>
    </message>
    <message>
        <source>Ombrel Paint</source>
        <translation>Ombrel-Lack</translation>
    </message>
    <message>
        <source>Grainor Plastic</source>
        <translation>Grainor-Kunststoff</translation>
    </message>
    <message>
        <source>Cannot find the texture %1</source>
        <translation>Die Textur %1 wurde nicht gefunden</translation>
    </message>
</context>
<context>
    <name>LumMaterialLabelPage</name>
    <message>
        <source>Click a part of the material being edited</source>
        <translation>Klicken Sie auf ein Teil des bearbeiteten Materials</translation>
    </message>
    <message>
        <source>The label was made smaller to fit on the face it lies on</source>
        <translation>Das Etikett wurde verkleinert, damit es auf die Fläche passt, auf der es liegt</translation>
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
        <translation>UV-Koordinaten</translation>
    </message>
    <message>
        <source>Box map</source>
        <translation>Box-Projektion</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sphärisch</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>Zylindrisch</translation>
    </message>
    <message>
        <source>Normal projection</source>
        <translation>Normalenprojektion</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message>
        <source>No
Label
Loaded</source>
        <translation>Kein
Etikett
geladen</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Etikett hinzufügen</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>Etikett löschen</translation>
    </message>
    <message>
        <source>Move label up in hierarchy</source>
        <translation>Etikett in der Hierarchie nach oben</translation>
    </message>
    <message>
        <source>Move label down in hierarchy</source>
        <translation>Etikett in der Hierarchie nach unten</translation>
    </message>
    <message>
        <source>Add Label</source>
        <translation>Etikett hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate Label</source>
        <translation>Etikett duplizieren</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Load label</source>
        <translation>Etikett laden</translation>
    </message>
    <message>
        <source>Refresh label</source>
        <translation>Etikett aktualisieren</translation>
    </message>
    <message>
        <source>Failed to reload image %1</source>
        <translation>Bild %1 konnte nicht neu geladen werden</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Projektion</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation>Versatz X</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>Versatz Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Label Properties</source>
        <translation>Etiketteigenschaften</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>Brechungsindex</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Glanzlicht</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>Zweiseitig</translation>
    </message>
    <message>
        <source>Load Label</source>
        <translation>Etikett laden</translation>
    </message>
    <message>
        <source>Failed to load %1</source>
        <translation>%1 konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Not placed yet: this label shows nowhere until it is placed on the part. Click this mark or press Position, then click the part in the view.</source>
        <translation>Noch nicht platziert: Dieses Etikett ist nirgends zu sehen, bis es auf dem Teil platziert ist. Klicken Sie auf diese Marke oder auf „Position“ und dann auf das Teil in der Ansicht.</translation>
    </message>
</context>
<context>
    <name>LumMaterialLibrary</name>
    <message>
        <source>Lumetra material refresh</source>
        <translation>Lumetra-Materialaktualisierung</translation>
    </message>
    <message>
        <source>Scanning for material updates</source>
        <translation>Suche nach Materialaktualisierungen</translation>
    </message>
    <message>
        <source>Updating %1 out of %2 materials</source>
        <translation>Aktualisiere Material %1 von %2</translation>
    </message>
    <message>
        <source>Incompatible material files have been found, please use the library import option to convert these files to Lumetra %1.</source>
        <translation>Es wurden inkompatible Materialdateien gefunden. Bitte konvertieren Sie diese Dateien mit der Importfunktion der Bibliothek nach Lumetra %1.</translation>
    </message>
    <message>
        <source>Ignore this message in the future</source>
        <translation>Diese Meldung künftig ignorieren</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Verschieben fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>Folgende Dateien konnten nicht nach %1 verschoben werden:
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>Bitte prüfen Sie die Schreibrechte für den Ordner und die Dateien.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to clone material.</source>
        <translation>Material konnte nicht dupliziert werden.</translation>
    </message>
    <message>
        <source>The folder %1 is read only.</source>
        <translation>Der Ordner %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Could not write these material files:
</source>
        <translation>Diese Materialdateien konnten nicht geschrieben werden:
</translation>
    </message>
    <message>
        <source>Failed to read the file: %1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>This is not a valid material file: 
 %1</source>
        <translation>Dies ist keine gültige Materialdatei: 
 %1</translation>
    </message>
    <message>
        <source>%1 does not contain any material definitions.</source>
        <translation>%1 enthält keine Materialdefinitionen.</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>In %1 konnte kein neuer Ordner erstellt werden.
Bitte prüfen Sie die Schreibrechte.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing</source>
        <translation>%1 konnte nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>Export Lumetra Materials</source>
        <translation>Lumetra-Materialien exportieren</translation>
    </message>
    <message>
        <source>Lumetra Material Package (*.vmq)</source>
        <translation>Lumetra-Materialpaket (*.vmq)</translation>
    </message>
    <message>
        <source>Could not create configuration file %1</source>
        <translation>Konfigurationsdatei %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Exporting items..</source>
        <translation>Exportiere Elemente..</translation>
    </message>
    <message>
        <source>Materials: %1, textures: %2</source>
        <translation>Materialien: %1, Texturen: %2</translation>
    </message>
    <message>
        <source>Could not locate texture: %1</source>
        <translation>Textur nicht gefunden: %1</translation>
    </message>
    <message>
        <source>These files share a file name, and only one of each can be imported from the package:
</source>
        <translation>Diese Dateien haben denselben Dateinamen, und von jedem Namen kann nur eine aus dem Paket importiert werden:
</translation>
    </message>
    <message>
        <source>Could not write the package %1.</source>
        <translation>Das Paket %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Import Lumetra Materials</source>
        <translation>Lumetra-Materialien importieren</translation>
    </message>
    <message>
        <source>All Files (*.vmq *.mtl);;Lumetra Material Package (*.vmq);;Lumetra 2 Materials (*.mtl)</source>
        <translation>Alle Dateien (*.vmq *.mtl);;Lumetra-Materialpaket (*.vmq);;Lumetra-2-Materialien (*.mtl)</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importiere %1</translation>
    </message>
    <message>
        <source>Could not find Configuration.xml in the bundle. Aborting!</source>
        <translation>Configuration.xml wurde im Bundle nicht gefunden. Abbruch!</translation>
    </message>
    <message>
        <source>Import Lumetra Material Bundle</source>
        <translation>Lumetra-Materialbundle importieren</translation>
    </message>
    <message>
        <source>Importing Lumetra Material Bundle</source>
        <translation>Importiere Lumetra-Materialbundle</translation>
    </message>
    <message>
        <source>Importing items..</source>
        <translation>Importiere Elemente..</translation>
    </message>
    <message>
        <source>Invalid bundle. Aborting!</source>
        <translation>Ungültiges Bundle. Abbruch!</translation>
    </message>
    <message>
        <source>Rename file %1</source>
        <translation>Datei %1 umbenennen</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>%1 konnte nicht nach %2 kopiert werden!</translation>
    </message>
    <message>
        <source>These files are named in the package but could not be taken from it:
</source>
        <translation>Diese Dateien sind im Paket genannt, konnten aber nicht daraus entnommen werden:
</translation>
    </message>
</context>
<context>
    <name>LumMaterialMapPage</name>
    <message>
        <source>Procedurals</source>
        <translation>Prozedural</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Texture Map</source>
        <translation>Textur-Map</translation>
    </message>
    <message>
        <source>Granite</source>
        <translation>Granit</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Leder</translation>
    </message>
    <message>
        <source>Marble</source>
        <translation>Marmor</translation>
    </message>
    <message>
        <source>Noise (Texture)</source>
        <translation>Rauschen (Textur)</translation>
    </message>
    <message>
        <source>Noise (Fractal)</source>
        <translation>Rauschen (Fraktal)</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Mapping Tool</source>
        <translation>Projektionswerkzeug</translation>
    </message>
    <message>
        <source>Texture Type:</source>
        <translation>Texturtyp:</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>Textur neu laden</translation>
    </message>
    <message>
        <source>Load new texture</source>
        <translation>Neue Textur laden</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>Textur löschen</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Inverse Color</source>
        <translation>Invertierte Farbe</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>Deckkraftmodus</translation>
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
        <translation>UV-Koordinaten</translation>
    </message>
    <message>
        <source>Box Map</source>
        <translation>Box-Projektion</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sphärisch</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>Zylindrisch</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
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
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation>Versatz X</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>Versatz Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>Bump-Höhe</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>Normal-Map</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>LumMaterialPropertiesWidget</name>
    <message>
        <source>Color Tweaker</source>
        <translation>Farbanpassung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Datei suchen</translation>
    </message>
    <message>
        <source>IES Files</source>
        <translation>IES-Dateien</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateDialog</name>
    <message>
        <source>Lumetra Material Templates</source>
        <translation>Lumetra-Materialvorlagen</translation>
    </message>
    <message>
        <source>Add Template - Automatic</source>
        <translation>Vorlage hinzufügen – automatisch</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Bauteil</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Add Template - Manual</source>
        <translation>Vorlage hinzufügen – manuell</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>To Scene</source>
        <translation>Auf Szene</translation>
    </message>
    <message>
        <source>To Selection</source>
        <translation>Auf Auswahl</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Drag and drop materials from the library to set the new material</source>
        <translation>Ziehen Sie Materialien aus der Bibliothek hierher, um das neue Material festzulegen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>Materialvorlage</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>Die Materialvorlage %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Source Type:</source>
        <translation>Quelltyp:</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Vorlage %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please setup the folder to material templates.</source>
        <translation>Materialvorlage %1 konnte nicht erstellt werden.
Bitte richten Sie den Ordner für Materialvorlagen ein.</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please check write permissions to %2.</source>
        <translation>Materialvorlage %1 konnte nicht erstellt werden.
Bitte prüfen Sie die Schreibrechte für %2.</translation>
    </message>
    <message>
        <source>Duplicate Material Template</source>
        <translation>Materialvorlage duplizieren</translation>
    </message>
    <message>
        <source>Failed to duplicate the current material template.
Please check permission for the folder with the material templates.</source>
        <translation>Die aktuelle Materialvorlage konnte nicht dupliziert werden.
Bitte prüfen Sie die Rechte für den Ordner mit den Materialvorlagen.</translation>
    </message>
    <message>
        <source>Original Material</source>
        <translation>Ursprüngliches Material</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>Neues Material</translation>
    </message>
    <message>
        <source>Delete the selected items?</source>
        <translation>Die ausgewählten Einträge löschen?</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateList</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1</source>
        <translation>Möchten Sie %1 wirklich löschen</translation>
    </message>
    <message>
        <source>Cannot delete read only material template.</source>
        <translation>Eine schreibgeschützte Materialvorlage kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Could not remove every file of %1.</source>
        <translation>Nicht alle Dateien von %1 konnten entfernt werden.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateListDelegate</name>
    <message>
        <source>Material Template Rename</source>
        <translation>Materialvorlage umbenennen</translation>
    </message>
    <message>
        <source>Failed to rename material template from %1 to %2.</source>
        <translation>Die Materialvorlage konnte nicht von %1 in %2 umbenannt werden.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateManager</name>
    <message>
        <source>Import Material Template</source>
        <translation>Materialvorlage importieren</translation>
    </message>
    <message>
        <source>Template already exists.</source>
        <translation>Die Vorlage ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Do you wish to rename or overwrite existing template?</source>
        <translation>Möchten Sie die vorhandene Vorlage umbenennen oder überschreiben?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Vorlage umbenennen</translation>
    </message>
    <message>
        <source>Please rename the material template</source>
        <translation>Bitte benennen Sie die Materialvorlage um</translation>
    </message>
    <message>
        <source>Material Template Export</source>
        <translation>Materialvorlage exportieren</translation>
    </message>
    <message>
        <source>Please choose a material template to export.</source>
        <translation>Bitte wählen Sie eine Materialvorlage zum Exportieren.</translation>
    </message>
    <message>
        <source>Export Material Template</source>
        <translation>Materialvorlage exportieren</translation>
    </message>
    <message>
        <source>Failed to write the material template package %1.</source>
        <translation>Das Materialvorlagen-Paket %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No valid material template contained in %1</source>
        <translation>%1 enthält keine gültige Materialvorlage</translation>
    </message>
    <message>
        <source>Error loading template file: %1</source>
        <translation>Fehler beim Laden der Vorlagendatei: %1</translation>
    </message>
    <message>
        <source>Please setup a valid folder for Material Templates in Preferences.</source>
        <translation>Bitte richten Sie in den Voreinstellungen einen gültigen Ordner für Materialvorlagen ein.</translation>
    </message>
    <message>
        <source>Could not create a new folder in the material template folder.
Please check write permissons for %1.</source>
        <translation>Im Materialvorlagen-Ordner konnte kein neuer Ordner erstellt werden.
Bitte prüfen Sie die Schreibrechte für %1.</translation>
    </message>
    <message>
        <source>Failed to write to %1.
Please check permissions.</source>
        <translation>In %1 konnte nicht geschrieben werden.
Bitte prüfen Sie die Zugriffsrechte.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateTreeWidget</name>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>Neues Material</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eintrag löschen</translation>
    </message>
</context>
<context>
    <name>LumModelProperties</name>
    <message>
        <source>Meter</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation>Szeneninformationen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Please input a valid name.</source>
        <translation>Bitte geben Sie einen gültigen Namen ein.</translation>
    </message>
    <message>
        <source>File %1 already exists. Please use another name.</source>
        <translation>Die Datei %1 ist bereits vorhanden. Bitte verwenden Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>File %1 could not be renamed to %2.
Please check permissions.</source>
        <translation>Die Datei %1 konnte nicht in %2 umbenannt werden.
Bitte prüfen Sie die Zugriffsrechte.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Einheiten:</translation>
    </message>
    <message>
        <source>Parts:</source>
        <translation>Bauteile:</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>Dreiecke:</translation>
    </message>
</context>
<context>
    <name>LumMoveControl</name>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>Auf Boden setzen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokal</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>Achse:</translation>
    </message>
    <message>
        <source>Shift+LMB drag to rotate by 15 degree increments</source>
        <translation>Umschalt + linke Maustaste ziehen dreht in Schritten von 15 Grad</translation>
    </message>
</context>
<context>
    <name>LumNumberRange</name>
    <message>
        <source>At least %1</source>
        <translation>Mindestens %1</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>Höchstens %1</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Von %1 bis %2</translation>
    </message>
</context>
<context>
    <name>LumObjectProperties</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>Model Set</source>
        <translation>Modellsatz</translation>
    </message>
    <message>
        <source>Rounded Edges / Experimental</source>
        <translation>Abgerundete Kanten / experimentell</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Minimum Edge Angle</source>
        <translation>Minimaler Kantenwinkel</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Material bearbeiten</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>Materialien verknüpfen</translation>
    </message>
    <message>
        <source>Unlink Materials</source>
        <translation>Materialverknüpfung lösen</translation>
    </message>
    <message>
        <source>Add new Render Layer</source>
        <translation>Neue Render-Ebene hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Render Layer</source>
        <translation>Aus Render-Ebene entfernen</translation>
    </message>
    <message>
        <source>Rename Render Layer</source>
        <translation>Render-Ebene umbenennen</translation>
    </message>
    <message>
        <source>Render Layer</source>
        <translation>Render-Ebene</translation>
    </message>
    <message>
        <source>Add New Model Set</source>
        <translation>Neuen Modellsatz hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Model Set</source>
        <translation>Aus Modellsatz entfernen</translation>
    </message>
    <message>
        <source>Rename Model Set</source>
        <translation>Modellsatz umbenennen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>Quelldatei: %1</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Link objects with material: %1</source>
        <translation>Objekte mit Material verknüpfen: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>Bitte geben Sie einen gültigen Namen für das Objekt an.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Ebene %1</translation>
    </message>
    <message>
        <source>Add Render Layer</source>
        <translation>Render-Ebene hinzufügen</translation>
    </message>
    <message>
        <source>Render Layer Name</source>
        <translation>Name der Render-Ebene</translation>
    </message>
    <message>
        <source>Render layer %1 already exists. Please choose another name.</source>
        <translation>Die Render-Ebene %1 ist bereits vorhanden. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Add Model Set</source>
        <translation>Modellsatz hinzufügen</translation>
    </message>
    <message>
        <source>Model Set Name</source>
        <translation>Name des Modellsatzes</translation>
    </message>
</context>
<context>
    <name>LumOmbrelColorTweaker</name>
    <message>
        <source>Ombrel Color Tweaker</source>
        <translation>Ombrel-Farbanpassung</translation>
    </message>
    <message>
        <source>Near Spec</source>
        <translation>Glanz nah</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Aufsicht</translation>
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
        <translation>Bietet einen Einstellungsdialog</translation>
    </message>
    <message>
        <source>Edit HDR image</source>
        <translation>HDR-Bild bearbeiten</translation>
    </message>
    <message>
        <source>Add highlight</source>
        <translation>Glanzpunkt hinzufügen</translation>
    </message>
    <message>
        <source>Adds menu item to program menu</source>
        <translation>Fügt dem Programmmenü einen Eintrag hinzu</translation>
    </message>
    <message>
        <source>Adds menu item to context menus of items in the Rendering tab in the Library window</source>
        <translation>Fügt den Kontextmenüs der Elemente im Reiter „Renderbilder“ des Bibliotheksfensters einen Eintrag hinzu</translation>
    </message>
    <message>
        <source>Provides a proxy for camera manipulation</source>
        <translation>Bietet einen Proxy für die Kamerasteuerung</translation>
    </message>
    <message>
        <source>Import model through URI</source>
        <translation>Modell über URI importieren</translation>
    </message>
    <message>
        <source>Performs action on post scene save</source>
        <translation>Führt nach dem Speichern der Szene eine Aktion aus</translation>
    </message>
    <message>
        <source>Performs action on post package save</source>
        <translation>Führt nach dem Speichern des Pakets eine Aktion aus</translation>
    </message>
    <message>
        <source>Auto load</source>
        <translation>Automatisch laden</translation>
    </message>
    <message>
        <source>Has a window</source>
        <translation>Hat ein Fenster</translation>
    </message>
    <message>
        <source>Tied to scene</source>
        <translation>An Szene gebunden</translation>
    </message>
    <message>
        <source>Generic Plugin</source>
        <translation>Allgemeines Plug-in</translation>
    </message>
    <message>
        <source>Environment Plugin</source>
        <translation>Umgebungs-Plug-in</translation>
    </message>
    <message>
        <source>Data Integration Plugin</source>
        <translation>Datenintegrations-Plug-in</translation>
    </message>
    <message>
        <source>Camera Input Device Plugin</source>
        <translation>Kamera-Eingabegeräte-Plug-in</translation>
    </message>
    <message>
        <source>None specified</source>
        <translation>Nicht angegeben</translation>
    </message>
</context>
<context>
    <name>LumPluginContext</name>
    <message>
        <source>Version mismatch. Cannot load plugin %1.</source>
        <translation>Versionskonflikt. Plug-in %1 kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>%1 will be enabled upon next start of Lumetra.</source>
        <translation>%1 wird beim nächsten Start von Lumetra aktiviert.</translation>
    </message>
    <message>
        <source>%1 will be disabled upon next start of Lumetra.</source>
        <translation>%1 wird beim nächsten Start von Lumetra deaktiviert.</translation>
    </message>
    <message>
        <source>Could not copy plugin to the plugin directory! (%1 -&gt; %2)</source>
        <translation>Das Plug-in konnte nicht in den Plug-in-Ordner kopiert werden! (%1 -&gt; %2)</translation>
    </message>
    <message>
        <source>Could not create plugin directory!</source>
        <translation>Der Plug-in-Ordner konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Could not create plugin-32 directory!</source>
        <translation>Der Ordner für 32-Bit-Plug-ins konnte nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Could not create plugin-64 directory!</source>
        <translation>Der Ordner für 64-Bit-Plug-ins konnte nicht erstellt werden!</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>No plug-ins are installed.</source>
        <translation>Es sind keine Plug-ins installiert.</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plug-ins</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Capabilities:</source>
        <translation>Fähigkeiten:</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <source>Unloaded</source>
        <translation>Nicht geladen</translation>
    </message>
</context>
<context>
    <name>LumPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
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
    <name>LumPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Save video</source>
        <translation>Video speichern</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>The renderer gave no picture for frame %1.</source>
        <translation>Der Renderer hat für Einzelbild %1 kein Bild geliefert.</translation>
    </message>
    <message>
        <source>Calculating seconds remaining</source>
        <translation>Verbleibende Zeit wird berechnet</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) remaining</source>
        <translation>
            <numerusform>%n Sekunde verbleibend</numerusform>
            <numerusform>%n Sekunden verbleibend</numerusform>
        </translation>
    </message>
    <message>
        <source>Generating movie file</source>
        <translation>Filmdatei wird erzeugt</translation>
    </message>
    <message>
        <source>The frames cannot be written to %1.</source>
        <translation>Die Einzelbilder können nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The movie encoder %1 cannot be started.</source>
        <translation>Der Film-Encoder %1 kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The movie encoder took longer than %1 seconds.</source>
        <translation>Der Film-Encoder hat länger als %1 Sekunden gebraucht.</translation>
    </message>
    <message>
        <source>The movie encoder failed:</source>
        <translation>Der Film-Encoder ist fehlgeschlagen:</translation>
    </message>
    <message>
        <source>There is no preview during a realtime network session.</source>
        <translation>Während einer Echtzeit-Netzwerksitzung gibt es keine Vorschau.</translation>
    </message>
    <message>
        <source>The preview cannot be made: there is no renderer or no folder.</source>
        <translation>Die Vorschau kann nicht erstellt werden: Es gibt keinen Renderer oder keinen Ordner.</translation>
    </message>
    <message>
        <source>Rendering preview frames</source>
        <translation>Vorschaubilder werden gerendert</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Save video to</source>
        <translation>Video speichern unter</translation>
    </message>
    <message>
        <source>There is no movie to save.</source>
        <translation>Es gibt keinen Film zum Speichern.</translation>
    </message>
    <message>
        <source>The movie cannot be saved as %1.</source>
        <translation>Der Film kann nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Vorschau schließen</translation>
    </message>
    <message>
        <source>Are you sure you want to close the preview window without saving the animation?</source>
        <translation>Möchten Sie das Vorschaufenster wirklich schließen, ohne die Animation zu speichern?</translation>
    </message>
</context>
<context>
    <name>LumProjectMaterialView</name>
    <message>
        <source>Rendering material spheres</source>
        <translation>Materialkugeln werden gerendert</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename Material</source>
        <translation>Material umbenennen</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>Materialname speichern</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>Materialname konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Material bearbeiten</translation>
    </message>
    <message>
        <source>Copy Material</source>
        <translation>Material kopieren</translation>
    </message>
    <message>
        <source>Render Selected Thumbnail</source>
        <translation>Ausgewähltes Vorschaubild rendern</translation>
    </message>
    <message>
        <source>Render All Thumbnails</source>
        <translation>Alle Vorschaubilder rendern</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>Materialien verknüpfen</translation>
    </message>
    <message>
        <source>Select Parts with Material</source>
        <translation>Bauteile mit diesem Material auswählen</translation>
    </message>
    <message>
        <source>Save to Library</source>
        <translation>In Bibliothek speichern</translation>
    </message>
</context>
<context>
    <name>LumProjectWindow</name>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Scene Tree</source>
        <translation>Szenenbaum</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Material Editing</source>
        <translation>Materialbearbeitung</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Environment and Background</source>
        <translation>Umgebung und Hintergrund</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameraeinstellungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
</context>
<context>
    <name>LumPropertiesTab</name>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewSlider</name>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Compressed single file size: %1
Estimated output size for all files: %2</source>
        <translation>Komprimierte Größe einer Datei: %1
Geschätzte Ausgabegröße aller Dateien: %2</translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewWindow</name>
    <message>
        <source>Image Quality Preview</source>
        <translation>Vorschau der Bildqualität</translation>
    </message>
</context>
<context>
    <name>LumQueueProgressDialog</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Lumetra Network Queue Connection</source>
        <translation>Verbindung zur Lumetra-Netzwerkwarteschlange</translation>
    </message>
    <message>
        <source>Failed to connect to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>Verbindung zur Lumetra-Netzwerkwarteschlange fehlgeschlagen.
Bitte prüfen Sie, ob die Warteschlange installiert ist und läuft.</translation>
    </message>
    <message>
        <source>Connecting to Lumetra Network Queue</source>
        <translation>Verbinde mit der Lumetra-Netzwerkwarteschlange</translation>
    </message>
    <message>
        <source>Sending job to Lumetra Network Queue</source>
        <translation>Sende Auftrag an die Lumetra-Netzwerkwarteschlange</translation>
    </message>
    <message>
        <source>Validating Lumetra Queue Connection</source>
        <translation>Prüfe die Verbindung zur Lumetra-Warteschlange</translation>
    </message>
    <message>
        <source>Could not send job to Lumetra Network Queue.
Check if Queue is connected to the Network Master.</source>
        <translation>Der Auftrag konnte nicht an die Lumetra-Netzwerkwarteschlange gesendet werden.
Prüfen Sie, ob die Warteschlange mit dem Netzwerk-Master verbunden ist.</translation>
    </message>
    <message>
        <source>Could not connect to Lumetra Network Queue.
Check if Queue is connected to the Network Master.
Also check if Queue version is newer than %1</source>
        <translation>Verbindung zur Lumetra-Netzwerkwarteschlange nicht möglich.
Prüfen Sie, ob die Warteschlange mit dem Netzwerk-Master verbunden ist.
Prüfen Sie auch, ob die Version der Warteschlange neuer als %1 ist</translation>
    </message>
    <message>
        <source>Failed to send job to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>Senden des Auftrags an die Lumetra-Netzwerkwarteschlange fehlgeschlagen.
Bitte prüfen Sie, ob die Warteschlange installiert ist und läuft.</translation>
    </message>
    <message>
        <source>Could not connect to the Lumetra Network Queue.
Trying to start Queue and reconnect.</source>
        <translation>Verbindung zur Lumetra-Netzwerkwarteschlange nicht möglich.
Versuche, die Warteschlange zu starten und neu zu verbinden.</translation>
    </message>
    <message>
        <source>Retry connecting to Lumetra Network Queue</source>
        <translation>Erneuter Verbindungsversuch mit der Lumetra-Netzwerkwarteschlange</translation>
    </message>
    <message>
        <source>Disconnected from the Lumetra Network Queue</source>
        <translation>Verbindung zur Lumetra-Netzwerkwarteschlange getrennt</translation>
    </message>
    <message>
        <source>Failed to finish within the 30 second timeout period.</source>
        <translation>Nicht innerhalb der Zeitgrenze von 30 Sekunden abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>LumRGBColorInput</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
</context>
<context>
    <name>LumRTClusterSettingsDialog</name>
    <message>
        <source>Manage Realtime Network Rendering Clusters</source>
        <translation>Cluster für Echtzeit-Netzwerk-Rendering verwalten</translation>
    </message>
    <message>
        <source>New Cluster</source>
        <translation>Neuer Cluster</translation>
    </message>
    <message>
        <source>Remove Cluster</source>
        <translation>Cluster entfernen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Save Cluster</source>
        <translation>Cluster speichern</translation>
    </message>
    <message>
        <source>Clusters:</source>
        <translation>Cluster:</translation>
    </message>
    <message>
        <source>Enter Cluster name</source>
        <translation>Clusternamen eingeben</translation>
    </message>
    <message>
        <source>Cluster name:</source>
        <translation>Clustername:</translation>
    </message>
    <message>
        <source>Error in cluster name</source>
        <translation>Fehler im Clusternamen</translation>
    </message>
    <message>
        <source>No cluster name was entered</source>
        <translation>Es wurde kein Clustername eingegeben</translation>
    </message>
    <message>
        <source>Illegal character entered, please don&apos;t use any of the following characters: %1 and whitespaces</source>
        <translation>Unzulässiges Zeichen. Bitte verwenden Sie keines der folgenden Zeichen: %1 und keine Leerzeichen</translation>
    </message>
    <message>
        <source>Cluster already exists, please enter a unique name</source>
        <translation>Der Cluster ist bereits vorhanden. Bitte geben Sie einen eindeutigen Namen ein</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>Cluster wählen</translation>
    </message>
    <message>
        <source>No cluster have been selected.</source>
        <translation>Es wurde kein Cluster ausgewählt.</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContext</name>
    <message>
        <source>Click to select the camera &quot;look at&quot; point</source>
        <translation>Klicken Sie, um den Zielpunkt der Kamera zu wählen</translation>
    </message>
    <message>
        <source>Click to select the depth of field focus point</source>
        <translation>Klicken Sie, um den Fokuspunkt der Schärfentiefe zu wählen</translation>
    </message>
    <message>
        <source>Click to position the label</source>
        <translation>Klicken Sie, um das Etikett zu platzieren</translation>
    </message>
    <message>
        <source>Click to position texture</source>
        <translation>Klicken Sie, um die Textur zu platzieren</translation>
    </message>
    <message>
        <source>Ctrl+Click adds highlight, click and drag to position</source>
        <translation>Strg+Klick fügt einen Glanzpunkt hinzu, Klicken und Ziehen platziert ihn</translation>
    </message>
    <message>
        <source>Click and drag to position diffuse highlight. (Ctrl+click for new)</source>
        <translation>Klicken und ziehen, um den diffusen Glanzpunkt zu platzieren. (Strg+Klick für neuen)</translation>
    </message>
    <message>
        <source>Click to select helper object</source>
        <translation>Klicken Sie, um das Hilfsobjekt zu wählen</translation>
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
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Delete Part</source>
        <translation>Bauteil löschen</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Material bearbeiten</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>Material auswählen</translation>
    </message>
    <message>
        <source>Unlink Material</source>
        <translation>Materialverknüpfung lösen</translation>
    </message>
    <message>
        <source>Add Material to Library</source>
        <translation>Material zur Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Select Parts With Material</source>
        <translation>Bauteile mit diesem Material auswählen</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>Ausgewähltes Material zuweisen</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>Materialkopie zuweisen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>Bauteil verschieben</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>Modell verschieben</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Auswahl verschieben</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>Auswahl ausblenden</translation>
    </message>
    <message>
        <source>Hide Part</source>
        <translation>Bauteil ausblenden</translation>
    </message>
    <message>
        <source>Show Part in Scene Tree</source>
        <translation>Bauteil im Szenenbaum zeigen</translation>
    </message>
    <message>
        <source>Show Only</source>
        <translation>Nur dies zeigen</translation>
    </message>
    <message>
        <source>Undo Hide Part</source>
        <translation>Ausblenden rückgängig</translation>
    </message>
    <message>
        <source>Show All Parts</source>
        <translation>Alle Bauteile zeigen</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>Anvisieren</translation>
    </message>
    <message>
        <source>Look At Object Center</source>
        <translation>Objektmitte anvisieren</translation>
    </message>
    <message>
        <source>Center and Fit Object</source>
        <translation>Objekt zentrieren und einpassen</translation>
    </message>
    <message>
        <source>Import Linked</source>
        <translation>Verknüpft importieren</translation>
    </message>
</context>
<context>
    <name>LumRealtimeNetworkDiagnosticsDialog</name>
    <message>
        <source>Synchronize frames</source>
        <translation>Einzelbilder synchronisieren</translation>
    </message>
    <message>
        <source>Auto load balance</source>
        <translation>Automatische Lastverteilung</translation>
    </message>
    <message>
        <source>Show Regions</source>
        <translation>Bereiche zeigen</translation>
    </message>
    <message>
        <source>Load balance</source>
        <translation>Lastverteilung</translation>
    </message>
    <message>
        <source>Realtime Network Diagnostics</source>
        <translation>Echtzeit-Netzwerkdiagnose</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Kerne</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>Bild Nr.</translation>
    </message>
    <message>
        <source>Y-start</source>
        <translation>Y-Anfang</translation>
    </message>
    <message>
        <source>Y-end</source>
        <translation>Y-Ende</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latenz</translation>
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
        <translation>Sitzung starten</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Enable diagnostics</source>
        <translation>Diagnose aktivieren</translation>
    </message>
    <message>
        <source>Realtime Network Rendering</source>
        <translation>Echtzeit-Netzwerk-Rendering</translation>
    </message>
    <message>
        <source>Network Clusters:</source>
        <translation>Netzwerk-Cluster:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>Cluster wählen</translation>
    </message>
    <message>
        <source>Please select a cluster</source>
        <translation>Bitte wählen Sie einen Cluster</translation>
    </message>
    <message>
        <source>Generating scene</source>
        <translation>Szene wird erzeugt</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Sending job to slaves</source>
        <translation>Auftrag wird an die Render-Knoten gesendet</translation>
    </message>
    <message>
        <source>Failed to start Realtime Network</source>
        <translation>Echtzeit-Netzwerk konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Realtime Network Rendering loading scene</source>
        <translation>Echtzeit-Netzwerk-Rendering lädt die Szene</translation>
    </message>
    <message>
        <source>An error occurred: %1</source>
        <translation>Ein Fehler ist aufgetreten: %1</translation>
    </message>
    <message>
        <source>No clusters returned, please make sure to configure the clusters in the Queue</source>
        <translation>Keine Cluster erhalten. Bitte richten Sie die Cluster in der Warteschlange ein</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n core(s))</source>
        <translation>
            <numerusform>%1 (%n Kern)</numerusform>
            <numerusform>%1 (%n Kerne)</numerusform>
        </translation>
    </message>
    <message>
        <source>Realtime Network Rendering slaves connecting</source>
        <translation>Render-Knoten des Echtzeit-Netzwerk-Renderings verbinden sich</translation>
    </message>
    <message>
        <source>Unable to listen on port %1</source>
        <translation>Port %1 kann nicht abgehört werden</translation>
    </message>
    <message>
        <source>RT Session running</source>
        <translation>Echtzeit-Sitzung läuft</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Sitzung beenden</translation>
    </message>
    <message>
        <source>Realtime Network Session Ended</source>
        <translation>Echtzeit-Netzwerksitzung beendet</translation>
    </message>
    <message>
        <source>Disconnected from Queue</source>
        <translation>Verbindung zur Warteschlange getrennt</translation>
    </message>
    <message>
        <source>Unable to connect to the Network Queue.</source>
        <translation>Verbindung zur Netzwerkwarteschlange nicht möglich.</translation>
    </message>
</context>
<context>
    <name>LumRealtimeOverlay</name>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Set Environment</source>
        <translation>Umgebung festlegen</translation>
    </message>
    <message>
        <source>Set Backplate</source>
        <translation>Hintergrundbild festlegen</translation>
    </message>
    <message>
        <source>LumetraVR Preview</source>
        <translation>LumetraVR-Vorschau</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>Dreiecke:</translation>
    </message>
    <message>
        <source>Res:</source>
        <translation>Aufl.:</translation>
    </message>
    <message>
        <source>Focal Length:</source>
        <translation>Brennweite:</translation>
    </message>
</context>
<context>
    <name>LumRenderAnimationWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>Alpha einschließen (Transparenz)</translation>
    </message>
    <message>
        <source>Video Output</source>
        <translation>Videoausgabe</translation>
    </message>
    <message>
        <source>Frames Output</source>
        <translation>Einzelbildausgabe</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Zeitbereich</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>Gesamte Dauer</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>Frame range</source>
        <translation>Bildbereich</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Ordner wählen</translation>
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
        <translation>AVI (unkomprimiert)</translation>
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
        <translation>Lumetra-Startfehler</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra.
The startup file, startup.zsn, is missing or unreadable.
Please reinstall Lumetra to correct this issue.</source>
        <translation>Lumetra konnte nicht initialisiert werden.
Die Startdatei startup.zsn fehlt oder ist nicht lesbar.
Bitte installieren Sie Lumetra neu, um das Problem zu beheben.</translation>
    </message>
    <message>
        <source>Cannot start Lumetra (already installed?)</source>
        <translation>Lumetra kann nicht gestartet werden (bereits installiert?)</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra</source>
        <translation>Lumetra konnte nicht initialisiert werden</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra. Incompatible render version.</source>
        <translation>Lumetra konnte nicht initialisiert werden. Inkompatible Renderer-Version.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Lumetra requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra benötigt einen Prozessor mit dem Befehlssatz SSE2 oder besser. Auf diesem Rechner kann Lumetra nicht ausgeführt werden. Fragen an Orvane unter %1</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra API</source>
        <translation>Lumetra-API konnte nicht initialisiert werden</translation>
    </message>
    <message>
        <source>%1 is broken and contains invalid data. Loading blank scene instead.</source>
        <translation>%1 ist beschädigt und enthält ungültige Daten. Stattdessen wird eine leere Szene geladen.</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer release of Lumetra to open this file.</source>
        <translation>Nicht unterstützte Version. Zum Öffnen dieser Datei benötigen Sie eine neuere Version von Lumetra.</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra</source>
        <translation>Lumetra konnte nicht initialisiert werden</translation>
    </message>
    <message>
        <source>The scene&apos;s output folder %1 does not exist on this computer: %2 is offered instead.</source>
        <translation>Der Ausgabeordner %1 der Szene ist auf diesem Computer nicht vorhanden: Stattdessen wird %2 angeboten.</translation>
    </message>
    <message>
        <source>Could not find texture %1</source>
        <translation>Textur %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Could not find texture %1: %2 of the same name is used in its place.</source>
        <translation>Textur %1 wurde nicht gefunden: Stattdessen wird %2 mit demselben Namen verwendet.</translation>
    </message>
    <message>
        <source>Could not find the backplate %1</source>
        <translation>Hintergrundbild %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Could not find the backplate %1: %2 of the same name is used in its place.</source>
        <translation>Hintergrundbild %1 wurde nicht gefunden: Stattdessen wird %2 mit demselben Namen verwendet.</translation>
    </message>
    <message>
        <source>Could not find the environment image %1</source>
        <translation>Umgebungsbild %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Could not find the environment image %1: %2 of the same name is used in its place.</source>
        <translation>Umgebungsbild %1 wurde nicht gefunden: Stattdessen wird %2 mit demselben Namen verwendet.</translation>
    </message>
    <message>
        <source>Could not find the label picture %1</source>
        <translation>Etikettenbild %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Could not find the label picture %1: %2 of the same name is used in its place.</source>
        <translation>Etikettenbild %1 wurde nicht gefunden: Stattdessen wird %2 mit demselben Namen verwendet.</translation>
    </message>
    <message>
        <source>Could not find the bump map %1</source>
        <translation>Bump-Map %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Could not find the bump map %1: %2 of the same name is used in its place.</source>
        <translation>Bump-Map %1 wurde nicht gefunden: Stattdessen wird %2 mit demselben Namen verwendet.</translation>
    </message>
</context>
<context>
    <name>LumRenderDialog</name>
    <message>
        <source>Render</source>
        <translation>Rendern</translation>
    </message>
    <message>
        <source>Render options</source>
        <translation>Render-Optionen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation>Lumetra</translation>
    </message>
    <message>
        <source>Network Queue went offline</source>
        <translation>Die Netzwerkwarteschlange ist offline</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Maximum time quality setting cannot be used with network rendering.
Please select another quality mode.</source>
        <translation>Die Qualitätseinstellung „Maximale Zeit“ kann nicht mit Netzwerk-Rendering verwendet werden.
Bitte wählen Sie einen anderen Qualitätsmodus.</translation>
    </message>
    <message>
        <source>&amp;Process queue</source>
        <translation>&amp;Aufträge rendern</translation>
    </message>
    <message>
        <source>Change Quality Settings</source>
        <translation>Qualitätseinstellungen ändern</translation>
    </message>
    <message>
        <source>The maximum time quality setting is not supported with network rendering.
Please go to the quality tab and change it before using the &quot;send to network&quot; render mode.</source>
        <translation>Die Qualitätseinstellung „Maximale Zeit“ wird beim Netzwerk-Rendering nicht unterstützt.
Bitte ändern Sie sie im Reiter „Qualität“, bevor Sie den Render-Modus „An Netzwerk senden“ verwenden.</translation>
    </message>
    <message>
        <source>Render in background</source>
        <translation>Im Hintergrund rendern</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>In Warteschlange</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>An Netzwerk senden</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>Ausgabeordner %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <source>You cannot use EXR or TIFF 32 for the frames when encoding a movie!</source>
        <translation>Beim Kodieren eines Films können Sie für die Einzelbilder kein EXR oder TIFF 32 verwenden!</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both!</source>
        <translation>Sie müssen Videokodierung, Einzelbilder oder beides wählen!</translation>
    </message>
    <message>
        <source>Please specify a name for LumetraVR.</source>
        <translation>Bitte geben Sie einen Namen für LumetraVR an.</translation>
    </message>
    <message>
        <source>The LumetraVR name &quot;%1&quot; cannot name a file.</source>
        <translation>Der LumetraVR-Name „%1“ ist als Dateiname nicht verwendbar.</translation>
    </message>
    <message>
        <source>The delta between the horizontal angles is larger than 360.0 degrees.</source>
        <translation>Die Differenz der horizontalen Winkel ist größer als 360,0 Grad.</translation>
    </message>
    <message>
        <source>The delta between the vertical angles is larger than 360.0 degrees.</source>
        <translation>Die Differenz der vertikalen Winkel ist größer als 360,0 Grad.</translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation>Der Ausgabeordner ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Do you wish to create the output folder at &quot;%1?&quot;</source>
        <translation>Möchten Sie den Ausgabeordner unter „%1“ erstellen?</translation>
    </message>
    <message>
        <source>Unable to create the output folder.</source>
        <translation>Der Ausgabeordner kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Cannot create movie output folder: %1!</source>
        <translation>Ausgabeordner für den Film kann nicht erstellt werden: %1!</translation>
    </message>
    <message>
        <source>Saved movie to %1</source>
        <translation>Film gespeichert unter %1</translation>
    </message>
    <message>
        <source>Open directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Saved render to %1</source>
        <translation>Rendering gespeichert unter %1</translation>
    </message>
    <message>
        <source>The render was stopped before its first pixel: no picture was saved.</source>
        <translation>Das Rendern wurde vor seinem ersten Pixel gestoppt: Es wurde kein Bild gespeichert.</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>Die Warteschlange konnte nicht aktualisiert werden.
Bitte stellen Sie sicher, dass Schreibrechte bestehen für
%1</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>Hinzufügen zur Warteschlange fehlgeschlagen</translation>
    </message>
    <message>
        <source>Added to the queue</source>
        <translation>Zur Warteschlange hinzugefügt</translation>
    </message>
    <message>
        <source>Rendering in the background. The view stays paused: Shift+P resumes it.</source>
        <translation>Es wird im Hintergrund gerendert. Die Ansicht bleibt angehalten: Shift+P setzt sie fort.</translation>
    </message>
    <message>
        <source>Saved frames to %1</source>
        <translation>Einzelbilder gespeichert unter %1</translation>
    </message>
    <message>
        <source>Saved LumetraVR viewer to %1</source>
        <translation>LumetraVR-Betrachter gespeichert unter %1</translation>
    </message>
    <message>
        <source>Saved network render to %1</source>
        <translation>Netzwerk-Rendering gespeichert unter %1</translation>
    </message>
    <message>
        <source>Network queue result saved to: %1</source>
        <translation>Ergebnis der Netzwerk-Warteschlange gespeichert unter: %1</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2</source>
        <translation>Der Netzwerkauftrag %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2. The frames that it rendered before are in %3</source>
        <translation>Der Netzwerkauftrag %1 ist fehlgeschlagen: %2. Die zuvor gerenderten Einzelbilder liegen in %3</translation>
    </message>
</context>
<context>
    <name>LumRenderImageWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>Alpha einschließen (Transparenz)</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Image Output</source>
        <translation>Bildausgabe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Druckgröße</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>%1 X %2 %3 at %4</source>
        <comment>print width, print height, unit, resolution</comment>
        <translation>%1 X %2 %3 bei %4</translation>
    </message>
</context>
<context>
    <name>LumRenderMainTab</name>
    <message>
        <source>Still Image</source>
        <translation>Standbild</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Render Mode</source>
        <translation>Render-Modus</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>In Warteschlange</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>An Netzwerk senden</translation>
    </message>
    <message>
        <source>There are no animations present in the scene. Please assign your animations via the animation wizard or the scene tree&apos;s right-click menu</source>
        <translation>Die Szene enthält keine Animationen. Bitte legen Sie Animationen mit dem Animationsassistenten oder über das Kontextmenü des Szenenbaums an</translation>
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
        <translation>Videodatei wird kodiert..</translation>
    </message>
    <message>
        <source>Could not create the animation video file! The encoder crashed.</source>
        <translation>Die Videodatei der Animation konnte nicht erstellt werden! Der Encoder ist abgestürzt.</translation>
    </message>
    <message>
        <source>Could not create the animation video file! Error code %1</source>
        <translation>Die Videodatei der Animation konnte nicht erstellt werden! Fehlercode %1</translation>
    </message>
    <message>
        <source>Could not start the video encoder %1</source>
        <translation>Der Video-Encoder %1 konnte nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>LumRenderNetworkTab</name>
    <message>
        <source>Open network queue</source>
        <translation>Netzwerkwarteschlange öffnen</translation>
    </message>
    <message>
        <source>Set Network Queue Location</source>
        <translation>Ort der Netzwerkwarteschlange festlegen</translation>
    </message>
    <message>
        <source>Network Rendering</source>
        <translation>Netzwerk-Rendering</translation>
    </message>
    <message>
        <source>Status: Not Found</source>
        <translation>Status: nicht gefunden</translation>
    </message>
    <message>
        <source>Status: Connected</source>
        <translation>Status: verbunden</translation>
    </message>
    <message>
        <source>Status: Installed</source>
        <translation>Status: installiert</translation>
    </message>
    <message>
        <source>Find Lumetra Network Queue</source>
        <translation>Lumetra-Netzwerkwarteschlange suchen</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Error in filename</source>
        <translation>Fehler im Dateinamen</translation>
    </message>
    <message>
        <source>Please select the network rendering queue application.</source>
        <translation>Bitte wählen Sie das Programm der Netzwerk-Render-Warteschlange.</translation>
    </message>
</context>
<context>
    <name>LumRenderPassesTab</name>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Depth pass</source>
        <translation>Tiefendurchgang</translation>
    </message>
    <message>
        <source>Geometric normal pass</source>
        <translation>Geometrienormalen-Durchgang</translation>
    </message>
    <message>
        <source>Clown pass</source>
        <translation>Clown-Durchgang</translation>
    </message>
    <message>
        <source>Render layers</source>
        <translation>Render-Ebenen</translation>
    </message>
    <message>
        <source>The passes are written beside a still, and beside every frame of an animation that keeps its frames. A movie without &quot;Frames Output&quot; gets none.</source>
        <translation>Die Durchgänge werden neben ein Standbild geschrieben und neben jedes Einzelbild einer Animation, deren Einzelbilder behalten werden. Ein Film ohne „Einzelbildausgabe“ erhält keine.</translation>
    </message>
</context>
<context>
    <name>LumRenderQualityTab</name>
    <message>
        <source>Per frame</source>
        <translation>Pro Bild</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisekunden</translation>
    </message>
    <message>
        <source>Total duration</source>
        <translation>Gesamtdauer</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>Strahltiefe</translation>
    </message>
    <message>
        <source>Anti aliasing</source>
        <translation>Kantenglättung</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Global illumination</source>
        <translation>Globale Beleuchtung</translation>
    </message>
    <message>
        <source>DOF</source>
        <translation>Schärfentiefe</translation>
    </message>
    <message>
        <source>Caustics</source>
        <translation>Kaustiken</translation>
    </message>
    <message>
        <source>Pixel blur</source>
        <translation>Pixelunschärfe</translation>
    </message>
    <message>
        <source>Sharp shadows</source>
        <translation>Harte Schatten</translation>
    </message>
    <message>
        <source>Sharper texture filtering</source>
        <translation>Schärfere Texturfilterung</translation>
    </message>
    <message>
        <source>Global illumination cache</source>
        <translation>Cache für globale Beleuchtung</translation>
    </message>
    <message>
        <source>Maximum time</source>
        <translation>Maximale Zeit</translation>
    </message>
    <message>
        <source>Maximum samples</source>
        <translation>Maximale Samples</translation>
    </message>
    <message>
        <source>Advanced control</source>
        <translation>Erweiterte Steuerung</translation>
    </message>
    <message>
        <source>Samples per frame</source>
        <translation>Samples pro Bild</translation>
    </message>
</context>
<context>
    <name>LumRenderQueueTab</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Render queue</source>
        <translation>Render-Warteschlange</translation>
    </message>
    <message>
        <source>Stop render queue processing</source>
        <translation>Abarbeitung der Render-Warteschlange anhalten</translation>
    </message>
    <message>
        <source>Jobs done: %v of %m</source>
        <translation>Fertige Aufträge: %v von %m</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Add job</source>
        <translation>Auftrag hinzufügen</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>An Netzwerk senden</translation>
    </message>
    <message>
        <source>Delete job</source>
        <translation>Auftrag löschen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Incompatible Mode</source>
        <translation>Inkompatibler Modus</translation>
    </message>
    <message>
        <source>Job &quot;%1&quot; cannot be sent to network rendering because it is in maximum time mode and maximum time mode can only be rendered locally.</source>
        <translation>Auftrag „%1“ kann nicht an das Netzwerk-Rendering gesendet werden, da er im Modus „Maximale Zeit“ steht, der nur lokal gerendert werden kann.</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>Hinzufügen zur Warteschlange fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>Die Warteschlange konnte nicht aktualisiert werden.
Bitte stellen Sie sicher, dass Schreibrechte bestehen für
%1</translation>
    </message>
    <message>
        <source>Error reading the queue</source>
        <translation>Fehler beim Lesen der Warteschlange</translation>
    </message>
    <message>
        <source>Failed to read the queue file.
The queue will be reset.</source>
        <translation>Die Warteschlangendatei konnte nicht gelesen werden.
Die Warteschlange wird zurückgesetzt.</translation>
    </message>
    <message>
        <source>Error resetting the queue</source>
        <translation>Fehler beim Zurücksetzen der Warteschlange</translation>
    </message>
    <message>
        <source>Failed to reset the queue.
Please manually delete the file %1</source>
        <translation>Die Warteschlange konnte nicht zurückgesetzt werden.
Bitte löschen Sie die Datei %1 von Hand</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Zuletzt geändert: %1</translation>
    </message>
    <message>
        <source>Delete job?</source>
        <translation>Auftrag löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected jobs?</source>
        <translation>Möchten Sie die ausgewählten Aufträge wirklich löschen?</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to delete file.
Please make sure there is write permissions to
%1</source>
        <translation>Die Datei konnte nicht gelöscht werden.
Bitte stellen Sie sicher, dass Schreibrechte bestehen für
%1</translation>
    </message>
    <message>
        <source>Queue job %1 failed; it stays in the queue</source>
        <translation>Auftrag %1 der Warteschlange fehlgeschlagen; er bleibt in der Warteschlange</translation>
    </message>
    <message>
        <source>Queue result saved to: %1</source>
        <translation>Ergebnis der Warteschlange gespeichert unter: %1</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment successful</source>
        <translation>FTP-Bereitstellung des VR aus der Warteschlange erfolgreich</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment failed</source>
        <translation>FTP-Bereitstellung des VR aus der Warteschlange fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot start %1 for the queue job %2</source>
        <translation>%1 kann für den Auftrag %2 der Warteschlange nicht gestartet werden</translation>
    </message>
    <message>
        <source>Cancel render queue</source>
        <translation>Render-Warteschlange abbrechen</translation>
    </message>
    <message>
        <source>Do you wish to cancel the processing of the render queue?</source>
        <translation>Möchten Sie die Abarbeitung der Render-Warteschlange abbrechen?</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2</source>
        <translation>Render-Warteschlange fertig. Gespeicherte Ergebnisse: %1 von %2</translation>
    </message>
    <message>
        <source>Queue result saved to: %1 (render region %2)</source>
        <translation>Ergebnis der Warteschlange gespeichert unter: %1 (Renderbereich %2)</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2. Rendered as a render region only: %3</source>
        <translation>Render-Warteschlange fertig. Gespeicherte Ergebnisse: %1 von %2. Nur als Renderbereich gerendert: %3</translation>
    </message>
</context>
<context>
    <name>LumRenderRegionTab</name>
    <message>
        <source>Region render</source>
        <translation>Bereich rendern</translation>
    </message>
    <message>
        <source>Region position:</source>
        <translation>Bereichsposition:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
</context>
<context>
    <name>LumRenderVRWidget</name>
    <message>
        <source>No centre chosen: all models turn about the point that the view looks at.</source>
        <translation>Kein Zentrum gewählt: Alle Modelle drehen sich um den Punkt, auf den die Ansicht blickt.</translation>
    </message>
    <message>
        <source>Rotation Control</source>
        <translation>Drehsteuerung</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>Glättungssteuerung</translation>
    </message>
    <message>
        <source>Animation Frames</source>
        <translation>Animationsbilder</translation>
    </message>
    <message>
        <source>Time Range:</source>
        <translation>Zeitbereich:</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>Gesamte Dauer</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>Animation wiederholen</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>Horizontale Bilder</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>Vertikale Bilder</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>Anzahl der zu rendernden Bilder</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>Horizontale Winkelschritte</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>Vertikale Winkelschritte</translation>
    </message>
    <message>
        <source>Resulting FPS</source>
        <translation>Resultierende FPS</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Angle Control</source>
        <translation>Winkelsteuerung</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>LumetraVR-Ausgabe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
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
        <translation>Alphakanal</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>Create iBooks widget</source>
        <translation>iBooks-Widget erstellen</translation>
    </message>
    <message>
        <source>Create iBooks widget to use with iBooks author</source>
        <translation>iBooks-Widget zur Verwendung mit iBooks Author erstellen</translation>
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
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Down-scale with browser width</source>
        <translation>Mit Browserbreite verkleinern</translation>
    </message>
    <message>
        <source>If the width of the browser gets too small then scale VR down to fit.</source>
        <translation>Wird das Browserfenster zu schmal, wird das VR passend verkleinert.</translation>
    </message>
    <message>
        <source>Add resizable GUI button</source>
        <translation>Schaltfläche zur Größenänderung hinzufügen</translation>
    </message>
    <message>
        <source>Add play GUI button</source>
        <translation>Wiedergabeschaltfläche hinzufügen</translation>
    </message>
    <message>
        <source>Allow fullscreen mode by double-click</source>
        <translation>Vollbild per Doppelklick erlauben</translation>
    </message>
    <message>
        <source>Show loading screen</source>
        <translation>Ladebildschirm zeigen</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>Maximale Bildgröße: 80 × 80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Name Of Div</source>
        <translation>Name des Div</translation>
    </message>
    <message>
        <source>Rotation Damping</source>
        <translation>Drehdämpfung</translation>
    </message>
    <message>
        <source>Mouse Sensitivity</source>
        <translation>Mausempfindlichkeit</translation>
    </message>
    <message>
        <source>Zoom-In</source>
        <translation>Hineinzoomen</translation>
    </message>
    <message>
        <source>Maximum Allowed Zoom-In Percent</source>
        <translation>Maximal erlaubtes Hineinzoomen in Prozent</translation>
    </message>
    <message>
        <source>FTP Deployment</source>
        <translation>FTP-Bereitstellung</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Remote root</source>
        <translation>Serververzeichnis</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Zugangsdaten</translation>
    </message>
    <message>
        <source>Anonymous login</source>
        <translation>Anonyme Anmeldung</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Confirm before deployment</source>
        <translation>Vor der Bereitstellung bestätigen</translation>
    </message>
    <message>
        <source>Confirm deployment after a VR has been rendered.</source>
        <translation>Bereitstellung nach dem Rendern eines VR bestätigen.</translation>
    </message>
    <message>
        <source>Generate embeddable HTML code</source>
        <translation>Einbettbaren HTML-Code erzeugen</translation>
    </message>
    <message>
        <source>Embed FTP settings in ZSN file</source>
        <translation>FTP-Einstellungen in ZSN-Datei einbetten</translation>
    </message>
    <message>
        <source>Embedding settings will make it possible to have separate settings for different ZSN files.</source>
        <translation>Eingebettete Einstellungen erlauben getrennte Einstellungen für verschiedene ZSN-Dateien.</translation>
    </message>
    <message>
        <source>Test connectivity</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>Ladesymbol wählen</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>Bilder (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Vorschau fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to render the preview image.</source>
        <translation>Das Vorschaubild konnte nicht gerendert werden.</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>Erstellen Sie eine Animation, um diese Option zu nutzen.</translation>
    </message>
    <message>
        <source>Embedding settings</source>
        <translation>Einstellungen einbetten</translation>
    </message>
    <message>
        <source>The FTP settings will be stored in the scene file, where anybody who opens the file can read them.
This is an easy way to keep a separate set of deployment settings for each model.</source>
        <translation>Die FTP-Einstellungen werden in der Szenendatei gespeichert, wo jeder sie lesen kann, der die Datei öffnet.
So lässt sich leicht für jedes Modell ein eigener Satz Bereitstellungseinstellungen führen.</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Ungültige Einstellungen</translation>
    </message>
    <message>
        <source>Fill out a correct host, username and password and try again.</source>
        <translation>Geben Sie einen gültigen Host, Benutzernamen und ein Passwort ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <comment>create the widget, for which device</comment>
        <translation>%1 für %2</translation>
    </message>
    <message>
        <source>Horizontal Angle Begin</source>
        <translation>Horizontaler Startwinkel</translation>
    </message>
    <message>
        <source>Horizontal Angle End</source>
        <translation>Horizontaler Endwinkel</translation>
    </message>
    <message>
        <source>Vertical Angle Begin</source>
        <translation>Vertikaler Startwinkel</translation>
    </message>
    <message>
        <source>Vertical Angle End</source>
        <translation>Vertikaler Endwinkel</translation>
    </message>
</context>
<context>
    <name>LumResolutionPresets</name>
    <message>
        <source>The still image and the animation share this size; a VR set has its own.</source>
        <translation>Das Standbild und die Animation haben diese Größe gemeinsam; ein VR-Satz hat seine eigene.</translation>
    </message>
</context>
<context>
    <name>LumRevisionManager</name>
    <message>
        <source>Revision Manager</source>
        <translation>Revisionsverwaltung</translation>
    </message>
    <message>
        <source>Revision list</source>
        <translation>Revisionsliste</translation>
    </message>
    <message>
        <source>Preview revision</source>
        <translation>Revisionsvorschau</translation>
    </message>
    <message>
        <source>Delete old revisions</source>
        <translation>Alte Revisionen löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Revert to selected version</source>
        <translation>Auf ausgewählte Version zurücksetzen</translation>
    </message>
    <message>
        <source>Revision %1</source>
        <translation>Revision %1</translation>
    </message>
    <message>
        <source>Latest revision</source>
        <translation>Neueste Revision</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>Revisionen</translation>
    </message>
    <message>
        <source>Please select a revision to revert to.</source>
        <translation>Bitte wählen Sie eine Revision, auf die zurückgesetzt werden soll.</translation>
    </message>
    <message>
        <source>Delete all old revisions and only keep the latest?</source>
        <translation>Alle alten Revisionen löschen und nur die neueste behalten?</translation>
    </message>
</context>
<context>
    <name>LumRoughnessWidget</name>
    <message>
        <source>Gloss</source>
        <translation>Glanz</translation>
    </message>
</context>
<context>
    <name>LumSaveColorToLibraryDialog</name>
    <message>
        <source>Color name</source>
        <translation>Farbname</translation>
    </message>
    <message>
        <source>Select color group</source>
        <translation>Farbgruppe wählen</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>Bitte wählen Sie eine Farbgruppe.</translation>
    </message>
    <message>
        <source>Please give the color a name.</source>
        <translation>Bitte geben Sie der Farbe einen Namen.</translation>
    </message>
    <message>
        <source>Please select a color group:</source>
        <translation>Bitte wählen Sie eine Farbgruppe:</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>Farbname:</translation>
    </message>
</context>
<context>
    <name>LumScaleWidget</name>
    <message>
        <source>Scale:</source>
        <translation>Skalierung:</translation>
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
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Lumetra-Geometrie wird konvertiert</translation>
    </message>
    <message>
        <source>Free Camera</source>
        <translation>Freie Kamera</translation>
    </message>
</context>
<context>
    <name>LumScenePage</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Select Parts</source>
        <translation>Bauteile auswählen</translation>
    </message>
    <message>
        <source>Filter by Part Names</source>
        <translation>Nach Bauteilnamen filtern</translation>
    </message>
    <message>
        <source>Filter by Material Names</source>
        <translation>Nach Materialnamen filtern</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Alle einklappen</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Ausklappen</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>Kamera hinzufügen</translation>
    </message>
    <message>
        <source>Add Turntable</source>
        <translation>Drehteller hinzufügen</translation>
    </message>
    <message>
        <source>Add Translation</source>
        <translation>Verschiebung hinzufügen</translation>
    </message>
    <message>
        <source>Add Rotation</source>
        <translation>Drehung hinzufügen</translation>
    </message>
    <message>
        <source>Add Sub-Group</source>
        <translation>Untergruppe hinzufügen</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>Animation einfügen</translation>
    </message>
    <message>
        <source>Paste linked animation</source>
        <translation>Verknüpfte Animation einfügen</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Edit material</source>
        <translation>Material bearbeiten</translation>
    </message>
    <message>
        <source>Copy material</source>
        <translation>Material kopieren</translation>
    </message>
    <message>
        <source>Paste material</source>
        <translation>Material einfügen</translation>
    </message>
    <message>
        <source>Link material</source>
        <translation>Material verknüpfen</translation>
    </message>
    <message>
        <source>Unlink material</source>
        <translation>Materialverknüpfung lösen</translation>
    </message>
    <message>
        <source>Change material type</source>
        <translation>Materialtyp ändern</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>Show all parts</source>
        <translation>Alle Bauteile zeigen</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>Nur dies zeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>Anvisieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>Zu Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Set as active camera</source>
        <translation>Als aktive Kamera festlegen</translation>
    </message>
    <message>
        <source>Add Orbit</source>
        <translation>Umkreisen hinzufügen</translation>
    </message>
    <message>
        <source>Add Inclination</source>
        <translation>Neigung hinzufügen</translation>
    </message>
    <message>
        <source>Add Zoom</source>
        <translation>Zoom hinzufügen</translation>
    </message>
    <message>
        <source>Exit camera edit</source>
        <translation>Kamerabearbeitung beenden</translation>
    </message>
    <message>
        <source>Edit camera</source>
        <translation>Kamera bearbeiten</translation>
    </message>
    <message>
        <source>Copy animation</source>
        <translation>Animation kopieren</translation>
    </message>
    <message>
        <source>Unlink animation</source>
        <translation>Animationsverknüpfung lösen</translation>
    </message>
    <message>
        <source>zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to paste animation to node.</source>
        <translation>Die Animation konnte nicht in den Knoten eingefügt werden.</translation>
    </message>
    <message>
        <source>Select Material Type</source>
        <translation>Materialtyp wählen</translation>
    </message>
    <message>
        <source>Remove parts?</source>
        <translation>Bauteile entfernen?</translation>
    </message>
    <message>
        <source>Remove part?</source>
        <translation>Bauteil entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the parts?</source>
        <translation>Möchten Sie die Bauteile wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the part?</source>
        <translation>Möchten Sie das Bauteil wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Animation?</source>
        <translation>Animation löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the animation?</source>
        <translation>Möchten Sie die Animation wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Camera?</source>
        <translation>Kamera löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the camera?</source>
        <translation>Möchten Sie die Kamera wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected nodes?</source>
        <translation>Möchten Sie die ausgewählten Knoten wirklich löschen?</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Enter new group name</source>
        <translation>Neuen Gruppennamen eingeben</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>Drehteller %1</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>Verschiebung %1</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>Drehung %1</translation>
    </message>
    <message>
        <source>vr_object %1</source>
        <translation>VR-Objekt %1</translation>
    </message>
    <message>
        <source>vr_camera %1</source>
        <translation>VR-Kamera %1</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>Umkreisen %1</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>Neigung %1</translation>
    </message>
    <message>
        <source>LumetraVR Object</source>
        <translation>LumetraVR-Objekt</translation>
    </message>
    <message>
        <source>LumetraVR Camera</source>
        <translation>LumetraVR-Kamera</translation>
    </message>
    <message>
        <source>Unlock camera</source>
        <translation>Kamera entsperren</translation>
    </message>
    <message>
        <source>Lock camera</source>
        <translation>Kamera sperren</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
</context>
<context>
    <name>LumSceneSelectionDialog</name>
    <message>
        <source>Apply Template to Selection</source>
        <translation>Vorlage auf Auswahl anwenden</translation>
    </message>
    <message>
        <source>Select Model or Parts to Apply Material Template</source>
        <translation>Modell oder Bauteile wählen, auf die die Materialvorlage angewendet wird</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
</context>
<context>
    <name>LumSceneTreeWidget</name>
    <message>
        <source>Parts</source>
        <translation>Bauteile</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Change Scene Hierarchy</source>
        <translation>Szenenhierarchie ändern</translation>
    </message>
    <message>
        <source>You are about to make changes to the scene hierarchy.
This will break update geometry and live linking.
Do you wish to continue?</source>
        <translation>Sie ändern gleich die Szenenhierarchie.
Dadurch funktionieren „Geometrie aktualisieren“ und die Live-Verknüpfung nicht mehr.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Diese Meldung nicht mehr zeigen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>„%1“ kann nicht umbenannt werden.</translation>
    </message>
</context>
<context>
    <name>LumSearchLineEdit</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>LumSettingsPage</name>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>Strahltiefe</translation>
    </message>
    <message>
        <source>Indirect Bounces</source>
        <translation>Indirekte Strahltiefe</translation>
    </message>
    <message>
        <source>Shadow Quality</source>
        <translation>Schattenqualität</translation>
    </message>
    <message>
        <source>Bloom Intensity</source>
        <translation>Bloom-Intensität</translation>
    </message>
    <message>
        <source>Bloom Radius</source>
        <translation>Bloom-Radius</translation>
    </message>
    <message>
        <source>Vignetting Strength</source>
        <translation>Vignettierungsstärke</translation>
    </message>
    <message>
        <source>Lock Aspect</source>
        <translation>Seitenverhältnis sperren</translation>
    </message>
    <message>
        <source>Lock Resolution</source>
        <translation>Auflösung sperren</translation>
    </message>
    <message>
        <source>Self Shadows</source>
        <translation>Eigenschatten</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>Globale Beleuchtung</translation>
    </message>
    <message>
        <source>Ground Illumination</source>
        <translation>Bodenbeleuchtung</translation>
    </message>
    <message>
        <source>Focused Caustics</source>
        <translation>Fokussierte Kaustiken</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Anpassungen</translation>
    </message>
</context>
<context>
    <name>LumShell</name>
    <message>
        <source>Could not open %1.</source>
        <translation>%1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 endete mit dem Status %2.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>No program to show web pages was found on this computer. Open the page by hand in a web browser.</source>
        <translation>Auf diesem Computer wurde kein Programm zum Anzeigen von Webseiten gefunden. Öffnen Sie die Seite von Hand in einem Webbrowser.</translation>
    </message>
    <message>
        <source>No program to show folders was found on this computer.</source>
        <translation>Auf diesem Computer wurde kein Programm zum Anzeigen von Ordnern gefunden.</translation>
    </message>
    <message>
        <source>No program to open this kind of file was found on this computer.</source>
        <translation>Auf diesem Computer wurde kein Programm gefunden, das diese Art von Datei öffnet.</translation>
    </message>
    <message>
        <source>The web browser of this computer could not show the page. Open the page by hand in a web browser.</source>
        <translation>Der Webbrowser dieses Computers konnte die Seite nicht anzeigen. Öffnen Sie die Seite von Hand in einem Webbrowser.</translation>
    </message>
    <message>
        <source>The program that shows folders on this computer could not show the folder.</source>
        <translation>Das Programm, das auf diesem Computer Ordner anzeigt, konnte den Ordner nicht anzeigen.</translation>
    </message>
    <message>
        <source>The program that opens this kind of file on this computer could not open it.</source>
        <translation>Das Programm, das auf diesem Computer diese Art von Datei öffnet, konnte sie nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>LumSplashWindow</name>
    <message>
        <source>Initializing...</source>
        <translation>Initialisierung...</translation>
    </message>
</context>
<context>
    <name>LumStereoscopicDialog</name>
    <message>
        <source>Stereoscopic rendering</source>
        <translation>Stereoskopisches Rendering</translation>
    </message>
    <message>
        <source>Lumetra Stereoscopic Settings</source>
        <translation>Lumetra-Stereoskopie-Einstellungen</translation>
    </message>
    <message>
        <source>Eye distance</source>
        <translation>Augenabstand</translation>
    </message>
    <message>
        <source>Enable Stereoscopic Mode</source>
        <translation>Stereoskopie-Modus aktivieren</translation>
    </message>
    <message>
        <source>Restart Lumetra</source>
        <translation>Lumetra neu starten</translation>
    </message>
    <message>
        <source>Please restart Lumetra to enable stereoscopic rendering.</source>
        <translation>Bitte starten Sie Lumetra neu, um das stereoskopische Rendering zu aktivieren.</translation>
    </message>
</context>
<context>
    <name>LumTemperatureColorInput</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
</context>
<context>
    <name>LumTextureButton</name>
    <message>
        <source>No
Texture
Loaded</source>
        <translation>Keine
Textur
geladen</translation>
    </message>
</context>
<context>
    <name>LumTextureMapInputWidget</name>
    <message>
        <source>Load new texture</source>
        <translation>Neue Textur laden</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>Textur löschen</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>Textur neu laden</translation>
    </message>
    <message>
        <source>Blend with Color:</source>
        <translation>Mit Farbe mischen:</translation>
    </message>
    <message>
        <source>Show texture</source>
        <translation>Textur zeigen</translation>
    </message>
    <message>
        <source>Texture:</source>
        <translation>Textur:</translation>
    </message>
</context>
<context>
    <name>LumTexturePositioning</name>
    <message>
        <source>Mapping Tool</source>
        <translation>Projektionswerkzeug</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>LumTimeEdit</name>
    <message>
        <source>&quot;%1&quot; is not a time: type minutes.seconds.milliseconds, such as 01.30.500, with minutes and seconds up to 59.</source>
        <translation>„%1“ ist keine Zeit: Geben Sie Minuten.Sekunden.Millisekunden ein, etwa 01.30.500, mit Minuten und Sekunden bis 59.</translation>
    </message>
</context>
<context>
    <name>LumTimelineContext</name>
    <message>
        <source>Root timeline</source>
        <translation>Hauptzeitleiste</translation>
    </message>
</context>
<context>
    <name>LumTimelineEditor</name>
    <message>
        <source>Start: %1</source>
        <translation>Anfang: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>Ende: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Dauer: %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineSettings</name>
    <message>
        <source>Timeline settings</source>
        <translation>Zeitleisten-Einstellungen</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Max seconds per frame</source>
        <translation>Max. Sekunden pro Bild</translation>
    </message>
    <message>
        <source>Max samples per frames</source>
        <translation>Max. Samples pro Bild</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Timeline unit</source>
        <translation>Zeitleisten-Einheit</translation>
    </message>
    <message>
        <source>Preview settings</source>
        <translation>Vorschaueinstellungen</translation>
    </message>
    <message>
        <source>Please enter a frame rate from 1 to 120.</source>
        <translation>Bitte geben Sie eine Bildrate von 1 bis 120 ein.</translation>
    </message>
    <message>
        <source>You have chosen a FPS higher than 60.
Are you sure you want to continue?</source>
        <translation>Sie haben mehr als 60 FPS gewählt.
Möchten Sie wirklich fortfahren?</translation>
    </message>
</context>
<context>
    <name>LumTimelineTree</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Zu Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add sub-folder</source>
        <translation>Unterordner hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>The name will change to &quot;%1&quot; because vertical pipes, forward and back slashes are not allowed.</source>
        <translation>Der Name wird in „%1“ geändert, da senkrechte Striche, Schräg- und Backslashes nicht erlaubt sind.</translation>
    </message>
    <message>
        <source>Do you accept this name?</source>
        <translation>Akzeptieren Sie diesen Namen?</translation>
    </message>
    <message>
        <source>Name change</source>
        <translation>Namensänderung</translation>
    </message>
    <message>
        <source>Create or add to folder</source>
        <translation>Ordner erstellen oder hinzufügen</translation>
    </message>
    <message>
        <source>Input folder name:</source>
        <translation>Ordnername eingeben:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>Input new folder name:</source>
        <translation>Neuen Ordnernamen eingeben:</translation>
    </message>
    <message>
        <source>A folder of that name exists already.</source>
        <translation>Ein Ordner dieses Namens ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>Möchten Sie wirklich löschen?</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>Duplikat</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Bild %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineTreeHeaderView</name>
    <message>
        <source>Start: %1</source>
        <translation>Anfang: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>Ende: %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineWindow</name>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Zurückspulen</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorspulen</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Timeline settings</source>
        <translation>Zeitleisten-Einstellungen</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>Animationsassistent</translation>
    </message>
    <message>
        <source>Animation Preview</source>
        <translation>Animationsvorschau</translation>
    </message>
    <message>
        <source>No animation is applied.
Please create or activate an animation to use this feature.</source>
        <translation>Es ist keine Animation zugewiesen.
Bitte erstellen oder aktivieren Sie eine Animation, um diese Funktion zu nutzen.</translation>
    </message>
</context>
<context>
    <name>LumTransformationProperties</name>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Move Tool</source>
        <translation>Verschiebewerkzeug</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>Auf Boden setzen</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
</context>
<context>
    <name>LumUndo</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Resolution change</source>
        <translation>Auflösung ändern</translation>
    </message>
    <message>
        <source>Settings change</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <source>New environment</source>
        <translation>Neue Umgebung</translation>
    </message>
    <message>
        <source>New backplate</source>
        <translation>Neues Hintergrundbild</translation>
    </message>
    <message>
        <source>Camera change</source>
        <translation>Kamera ändern</translation>
    </message>
    <message>
        <source>Node delete</source>
        <translation>Knoten löschen</translation>
    </message>
    <message>
        <source>Node undelete</source>
        <translation>Knoten wiederherstellen</translation>
    </message>
    <message>
        <source>Node hide</source>
        <translation>Knoten ausblenden</translation>
    </message>
    <message>
        <source>Node show</source>
        <translation>Knoten einblenden</translation>
    </message>
    <message>
        <source>Material change</source>
        <translation>Material ändern</translation>
    </message>
    <message>
        <source>Material assign</source>
        <translation>Material zuweisen</translation>
    </message>
    <message>
        <source>Material link</source>
        <translation>Material verknüpfen</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>Modell verschieben</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>Bauteil verschieben</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Auswahl verschieben</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>Auf Boden setzen</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Move Animation</source>
        <translation>Animation verschieben</translation>
    </message>
    <message>
        <source>Stretch Animation</source>
        <translation>Animation dehnen</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Ordner umbenennen</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <translation>Zu Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add Sub-folder</source>
        <translation>Unterordner hinzufügen</translation>
    </message>
    <message>
        <source>Arrange Animations</source>
        <translation>Animationen anordnen</translation>
    </message>
    <message>
        <source>Duplicate Animation</source>
        <translation>Animation duplizieren</translation>
    </message>
    <message>
        <source>Mirror Animation</source>
        <translation>Animation spiegeln</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Render layer change</source>
        <translation>Render-Ebene ändern</translation>
    </message>
    <message>
        <source>Environment transformation</source>
        <translation>Umgebung transformieren</translation>
    </message>
    <message>
        <source>Add animation</source>
        <translation>Animation hinzufügen</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>Animation einfügen</translation>
    </message>
    <message>
        <source>Animation change</source>
        <translation>Animation ändern</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>Schärfentiefe</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Reorganize scene tree</source>
        <translation>Szenenbaum neu ordnen</translation>
    </message>
</context>
<context>
    <name>LumVRFtp</name>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Do you want to deploy to FTP now?</source>
        <translation>Möchten Sie jetzt per FTP bereitstellen?</translation>
    </message>
    <message>
        <source>iframe tag</source>
        <translation>iframe-Tag</translation>
    </message>
    <message>
        <source>Use the following iframe HTML tag to embed the VR rendering into your site. The iframe values can be updated to correct the source location of the VR or adjust width and height.</source>
        <translation>Verwenden Sie das folgende iframe-HTML-Tag, um das VR-Rendering in Ihre Website einzubetten. Die iframe-Werte lassen sich anpassen, um den Quellort des VR zu korrigieren oder Breite und Höhe zu ändern.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In Zwischenablage kopieren</translation>
    </message>
</context>
<context>
    <name>LumVRFtpDialog</name>
    <message>
        <source>Testing FTP settings</source>
        <translation>FTP-Einstellungen werden getestet</translation>
    </message>
    <message>
        <source>VR FTP Deployment</source>
        <translation>VR-FTP-Bereitstellung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not find data directory at %1!

Aborting deployment..</source>
        <translation>Datenverzeichnis unter %1 nicht gefunden!

Bereitstellung wird abgebrochen..</translation>
    </message>
    <message>
        <source>Creating index..</source>
        <translation>Index wird erstellt..</translation>
    </message>
    <message>
        <source>Post indexing..</source>
        <translation>Nachbearbeitung des Index..</translation>
    </message>
    <message>
        <source>Settings are valid and working!</source>
        <translation>Die Einstellungen sind gültig und funktionieren!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Authenticated..</source>
        <translation>Authentifiziert..</translation>
    </message>
    <message>
        <source>Authenticating..</source>
        <translation>Authentifizierung..</translation>
    </message>
    <message>
        <source>Connecting to server..</source>
        <translation>Verbindung zum Server..</translation>
    </message>
    <message>
        <source>Commencing transfer..</source>
        <translation>Übertragung beginnt..</translation>
    </message>
    <message>
        <source>Settings are not valid..

%1</source>
        <translation>Die Einstellungen sind ungültig..

%1</translation>
    </message>
    <message>
        <source>%1

Aborting deployment..</source>
        <translation>%1

Bereitstellung wird abgebrochen..</translation>
    </message>
    <message>
        <source>%1 of %2 files transferred
%3 of %4 @ %7/s
%5 elapsed, %6 ETR</source>
        <translation>%1 von %2 Dateien übertragen
%3 von %4 mit %7/s
%5 vergangen, noch %6</translation>
    </message>
    <message>
        <source>Transmission finished in %1 (%2 in total)</source>
        <translation>Übertragung abgeschlossen in %1 (insgesamt %2)</translation>
    </message>
</context>
<context>
    <name>LumVRFtpUploader</name>
    <message>
        <source>The FTP settings hold a line break</source>
        <translation>Die FTP-Einstellungen enthalten einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>The file name %1 holds a line break</source>
        <translation>Der Dateiname %1 enthält einen Zeilenumbruch</translation>
    </message>
</context>
<context>
    <name>LumVRIBooksWidgetDialog</name>
    <message>
        <source>iBooks Widget Usage</source>
        <translation>Verwendung des iBooks-Widgets</translation>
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
        <translation>Das iBooks-Widget wurde erstellt. Sie finden es hier:
%1

Öffnen Sie zur Verwendung iBooks Author und legen Sie ein neues Buch an. Ziehen Sie
die Datei in das Buch. Alternativ wählen Sie im Menü „Einfügen“ &gt; „Widget“
&gt; „HTML“. Damit entsteht ein Widget auf der aktuellen Seite. Blenden Sie den Inspektor ein
(Menü „Darstellung“ &gt; „Inspektor einblenden“), wählen Sie „Widget-Inspektor“ und
wählen Sie das Widget.

Zum Ansehen auf einem iPad klicken Sie auf „Vorschau“, während ein
iPad mit dem Computer verbunden ist. Alternativ exportieren Sie das iBook in eine
Datei und übertragen es mit iTunes.</translation>
    </message>
    <message>
        <source>Don&apos;t show this message next time</source>
        <translation>Diese Meldung nicht mehr zeigen</translation>
    </message>
</context>
<context>
    <name>LumVRRotationCenterWidget</name>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>All models turn about the environment&apos;s vertical axis.</source>
        <translation>Alle Modelle drehen sich um die senkrechte Achse der Umgebung.</translation>
    </message>
    <message>
        <source>All models turn together about their common centre.</source>
        <translation>Alle Modelle drehen sich gemeinsam um ihre gemeinsame Mitte.</translation>
    </message>
    <message>
        <source>All models turn together about the part chosen below.</source>
        <translation>Alle Modelle drehen sich gemeinsam um das unten gewählte Bauteil.</translation>
    </message>
</context>
<context>
    <name>LumVRWizard</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Render Options</source>
        <translation>Render-Optionen</translation>
    </message>
    <message>
        <source>Choose object to be used for LumetraVR center.</source>
        <translation>Wählen Sie das Objekt, das als Mittelpunkt für LumetraVR dient.</translation>
    </message>
    <message>
        <source>LumetraVR Wizard</source>
        <translation>LumetraVR-Assistent</translation>
    </message>
    <message>
        <source>Render Now</source>
        <translation>Jetzt rendern</translation>
    </message>
    <message>
        <source>Please specify a name.</source>
        <translation>Bitte geben Sie einen Namen an.</translation>
    </message>
</context>
<context>
    <name>LumVRWizardAnimationPage</name>
    <message>
        <source>Frames</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>Animation wiederholen</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>Gesamte Dauer</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>Time range:</source>
        <translation>Zeitbereich:</translation>
    </message>
    <message>
        <source>Resulting FPS:</source>
        <translation>Resultierende FPS:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>LumetraVR Animation</source>
        <translation>LumetraVR-Animation</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>LumVRWizardCameraPage</name>
    <message>
        <source>Distance (Dolly)</source>
        <translation>Abstand (Dolly)</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>Azimut (Umkreisen)</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>Neigung (Elevation)</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>Hälften</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Drittel</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Viertel</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Pick Initial LumetraVR View</source>
        <translation>Anfangsansicht für LumetraVR wählen</translation>
    </message>
</context>
<context>
    <name>LumVRWizardFramesPage</name>
    <message>
        <source>Angle Control</source>
        <translation>Winkelsteuerung</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>Glättungssteuerung</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>Horizontale Bilder</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>Vertikale Bilder</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>Anzahl der zu rendernden Bilder</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>Horizontale Winkelschritte</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>Vertikale Winkelschritte</translation>
    </message>
    <message>
        <source>Set LumetraVR Smoothness</source>
        <translation>Glättung für LumetraVR festlegen</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>The Inclination angle of the camera is not part of the chosen Vertical Angle interval.</source>
        <translation>Der Neigungswinkel der Kamera liegt nicht im gewählten vertikalen Winkelbereich.</translation>
    </message>
    <message>
        <source>The Inclination angle is %1, but the vertical angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>Der Neigungswinkel ist %1, der vertikale Winkelbereich liegt aber zwischen %2 und %3.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The Azimuth angle of the camera is not part of the chosen horizontal angle interval.</source>
        <translation>Der Azimutwinkel der Kamera liegt nicht im gewählten horizontalen Winkelbereich.</translation>
    </message>
    <message>
        <source>The Azimuth angle is %1, but the horizontal angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>Der Azimutwinkel ist %1, der horizontale Winkelbereich liegt aber zwischen %2 und %3.
Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>LumVRWizardModelWidget</name>
    <message>
        <source>Pick LumetraVR rotation center</source>
        <translation>Drehzentrum für LumetraVR wählen</translation>
    </message>
</context>
<context>
    <name>LumVRWizardRenderPage</name>
    <message>
        <source>Render Now renders the set here, in a render window. For a render in the background or in the queue, use Render Options.</source>
        <translation>„Jetzt rendern“ rendert die Bildfolge hier, in einem Renderfenster. Zum Rendern im Hintergrund oder in der Warteschlange wählen Sie „Render-Optionen“.</translation>
    </message>
    <message>
        <source>Afterwards the view stays where the set was rendered from, so that the scene saved then renders the same set. Cancel gives you your own view back.</source>
        <translation>Danach bleibt die Ansicht dort, von wo aus die Bildfolge gerendert wurde, sodass die danach gespeicherte Szene dieselbe Bildfolge rendert. „Abbrechen“ gibt Ihnen Ihre eigene Ansicht zurück.</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>LumetraVR-Ausgabe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Loading icon</source>
        <translation>Ladesymbol</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>Maximale Bildgröße: 80 × 80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Set LumetraVR Output</source>
        <translation>LumetraVR-Ausgabe festlegen</translation>
    </message>
    <message>
        <source>None selected</source>
        <translation>Nichts ausgewählt</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>Ladesymbol wählen</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>Bilder (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>LumVRWizardStartPage</name>
    <message>
        <source>Turntable</source>
        <translation>Drehteller</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sphärisch</translation>
    </message>
    <message>
        <source>Hemispherical</source>
        <translation>Hemisphärisch</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>Freies Drehen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Which type of LumetraVR do you want to create?</source>
        <translation>Welche Art von LumetraVR möchten Sie erstellen?</translation>
    </message>
    <message>
        <source>Pick LumetraVR Mode</source>
        <translation>LumetraVR-Modus wählen</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>Erstellen Sie eine Animation, um diese Option zu nutzen.</translation>
    </message>
</context>
<context>
    <name>LumWelcomeWidget</name>
    <message>
        <source>&lt;h3&gt;Welcome to Lumetra %1&lt;/h3&gt;&lt;p&gt;Begin by importing one of your models by clicking on &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; in the toolbar.&lt;/p&gt;&lt;p&gt;Or, open a project(.zsn) by going to File-&gt;Open&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Willkommen bei Lumetra %1&lt;/h3&gt;&lt;p&gt;Importieren Sie zunächst eines Ihrer Modelle mit einem Klick auf &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; in der Werkzeugleiste.&lt;/p&gt;&lt;p&gt;Oder öffnen Sie ein Projekt (.zsn) über Datei-&gt;Öffnen&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this dialog again</source>
        <translation>Diesen Dialog nicht mehr zeigen</translation>
    </message>
</context>
<context>
    <name>MISC</name>
    <message>
        <source>Editing %1 camera</source>
        <translation>Kamera %1 wird bearbeitet</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::LumRoughnessWidget</name>
    <message>
        <source>Metal Gloss</source>
        <translation>Metallglanz</translation>
    </message>
    <message>
        <source>Clear-coat Gloss</source>
        <translation>Klarlack-Glanz</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Merging Parts</source>
        <translation>Bauteile werden zusammengeführt</translation>
    </message>
    <message>
        <source>Preparing Geometry</source>
        <translation>Geometrie wird vorbereitet</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Lumetra-Geometrie wird konvertiert</translation>
    </message>
    <message>
        <source>Processing Geometry</source>
        <translation>Geometrie wird verarbeitet</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>In %1 konnte kein neuer Ordner erstellt werden.
Bitte prüfen Sie die Schreibrechte.</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>Materialvorlage</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>Die Materialvorlage %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Cannot create animation output folder: %1</source>
        <translation>Ausgabeordner für die Animation kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Could not find FFMPEG executable %1</source>
        <translation>FFMPEG-Programmdatei %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not find any frames to process in %1</source>
        <translation>In %1 wurden keine zu verarbeitenden Einzelbilder gefunden</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2! Error code %3</source>
        <translation>%1 konnte nicht nach %2 kopiert werden! Fehlercode %3</translation>
    </message>
    <message>
        <source>Default loading icon</source>
        <translation>Standard-Ladesymbol</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Invalid VR name &quot;%1&quot;.</source>
        <translation>Ungültiger VR-Name „%1“.</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>Ausgabeordner %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei überschreiben?</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>Die VR-Ausgabe konnte nicht nach %1 geschrieben werden. Die Einzelbilder liegen in %2.</translation>
    </message>
    <message>
        <source>Cannot load the file transfer library: %1</source>
        <translation>Die Bibliothek für Dateiübertragungen kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Verbindung zu Host %1 abgelehnt</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Replace iBooks Widget</source>
        <translation>iBooks-Widget ersetzen</translation>
    </message>
    <message>
        <source>Do you want to replace the iBooks widget?</source>
        <translation>Möchten Sie das iBooks-Widget ersetzen?</translation>
    </message>
    <message>
        <source>Copying files..</source>
        <translation>Dateien werden kopiert..</translation>
    </message>
    <message>
        <source>Creating VR..</source>
        <translation>VR wird erstellt..</translation>
    </message>
    <message>
        <source>Checking Geometry</source>
        <translation>Geometrie wird geprüft</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped before its first picture: no picture was kept.</source>
        <translation>Der LumetraVR-Satz wurde vor seinem ersten Bild angehalten: Es wurde kein Bild behalten.</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped and no viewer was made of it. The pictures rendered so far, %1 of %2, are in %3.</source>
        <translation>Der LumetraVR-Satz wurde angehalten, und es wurde kein Viewer daraus erstellt. Die bisher gerenderten Bilder, %1 von %2, liegen in %3.</translation>
    </message>
</context>
<context>
    <name>RTNetwork</name>
    <message>
        <source>The Network API has no more slaves available and is shutting down.</source>
        <translation>Dem Netzwerk stehen keine Render-Knoten mehr zur Verfügung; es wird beendet.</translation>
    </message>
    <message>
        <source>All slaves failed to load the scene</source>
        <translation>Keiner der Render-Knoten konnte die Szene laden</translation>
    </message>
</context>
<context>
    <name>Zip</name>
    <message>
        <source>File exists. Choose new destination for extraction.</source>
        <translation>Datei ist bereits vorhanden. Wählen Sie ein anderes Ziel zum Entpacken.</translation>
    </message>
    <message>
        <source>The package %1 is refused: its %2 MB would unpack to %3 MB, which only a damaged or hostile package claims.</source>
        <translation>Das Paket %1 wird abgelehnt: Seine %2 MB würden zu %3 MB entpackt, was nur ein beschädigtes oder bösartiges Paket angibt.</translation>
    </message>
    <message>
        <source>The package %1 is refused: it would unpack to %2 MB, and %3 has only %4 MB free.</source>
        <translation>Das Paket %1 wird abgelehnt: Es würde zu %2 MB entpackt, und in %3 sind nur %4 MB frei.</translation>
    </message>
</context>
<context>
    <name>zevImport_manager</name>
    <message>
        <source>Lumetra %1 Import Error</source>
        <translation>Lumetra-%1-Importfehler</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>Unbekanntes Dateiformat</translation>
    </message>
    <message>
        <source>Cannot start new thread</source>
        <translation>Neuer Thread kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>Daten können nicht aus %1 gelesen werden</translation>
    </message>
    <message>
        <source>Unsupported ZSN version in file %1. You need a newer version of Lumetra.</source>
        <translation>Nicht unterstützte ZSN-Version in Datei %1. Sie benötigen eine neuere Version von Lumetra.</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file</source>
        <translation>%1 ist keine gültige ZSN-Datei</translation>
    </message>
    <message>
        <source>Unknown error?</source>
        <translation>Unbekannter Fehler?</translation>
    </message>
    <message>
        <source>Make sure Alias is installed and the path to the Alias binaries is in the environment variable PATH.</source>
        <translation>Stellen Sie sicher, dass Alias installiert ist und der Pfad zu den Alias-Programmdateien in der Umgebungsvariable PATH steht.</translation>
    </message>
    <message>
        <source>Please reinstall Lumetra or contact %1.</source>
        <translation>Bitte installieren Sie Lumetra neu oder wenden Sie sich an %1.</translation>
    </message>
    <message>
        <source>Cannot start importer (%1) (error code %2)</source>
        <translation>Importer kann nicht gestartet werden (%1) (Fehlercode %2)</translation>
    </message>
    <message>
        <source>Could not find any installation of Maya 2011, 2012 or 2013.
Please install Maya and retry.</source>
        <translation>Es wurde keine Installation von Maya 2011, 2012 oder 2013 gefunden.
Bitte installieren Sie Maya und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There was an error importing this file</source>
        <translation>Beim Importieren dieser Datei ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Could not start importer</source>
        <translation>Importer konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Failed importing geometry</source>
        <translation>Geometrie konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>Inside Rhino, please select View/Shaded prior to saving it.</source>
        <translation>Bitte wählen Sie in Rhino vor dem Speichern „View/Shaded“.</translation>
    </message>
    <message>
        <source>You may need to export polygonal data from your modeling system.</source>
        <translation>Möglicherweise müssen Sie Polygondaten aus Ihrem Modellierprogramm exportieren.</translation>
    </message>
    <message>
        <source>%1 does not contain 3d geometry.
%2
For additional help please contact %3</source>
        <translation>%1 enthält keine 3D-Geometrie.
%2
Weitere Hilfe erhalten Sie bei %3</translation>
    </message>
    <message>
        <source>Failed reading %1</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 files cannot be imported: Lumetra has no importer for them.</source>
        <translation>%1-Dateien können nicht importiert werden: Lumetra hat keinen Importer dafür.</translation>
    </message>
    <message>
        <source>The file is damaged: the importer stopped while reading it.</source>
        <translation>Die Datei ist beschädigt: Der Importer wurde beim Lesen angehalten.</translation>
    </message>
    <message numerus="yes">
        <source>The file may be damaged: the importer was still reading it after %n minute(s) and was ended.</source>
        <translation>
            <numerusform>Die Datei ist möglicherweise beschädigt: Der Importer las nach %n Minute noch und wurde beendet.</numerusform>
            <numerusform>Die Datei ist möglicherweise beschädigt: Der Importer las nach %n Minuten noch und wurde beendet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No live-link client connected within %n second(s).</source>
        <translation>
            <numerusform>Innerhalb von %n Sekunde hat sich kein Live-Link-Client verbunden.</numerusform>
            <numerusform>Innerhalb von %n Sekunden hat sich kein Live-Link-Client verbunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was read with errors, and parts of it may be missing.</source>
        <translation>Die Datei wurde mit Fehlern gelesen; Teile davon können fehlen.</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the file names them:</source>
        <translation>Einige Bilder von %1 liegen nicht dort, wo die Datei sie angibt:</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: another program uses port %1. Choose another port under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>Die Live-Verknüpfung ist eingeschaltet, wartet aber nicht auf Verbindungen: Ein anderes Programm belegt Port %1. Wählen Sie unter Bearbeiten &gt; Voreinstellungen &gt; Erweitert einen anderen Port und schalten Sie die Live-Verknüpfung dann aus und wieder ein.</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: only the system may open port %1. Choose a port above 1023 under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>Die Live-Verknüpfung ist eingeschaltet, wartet aber nicht auf Verbindungen: Port %1 darf nur das System öffnen. Wählen Sie unter Bearbeiten &gt; Voreinstellungen &gt; Erweitert einen Port über 1023 und schalten Sie die Live-Verknüpfung dann aus und wieder ein.</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: port %1 could not be opened (%2).</source>
        <translation>Die Live-Verknüpfung ist eingeschaltet, wartet aber nicht auf Verbindungen: Port %1 ließ sich nicht öffnen (%2).</translation>
    </message>
</context>
<context>
    <name>zevLink_receiver</name>
    <message>
        <source>The live link client did not identify itself</source>
        <translation>Der Live-Link-Client hat sich nicht ausgewiesen</translation>
    </message>
    <message>
        <source>The live link scene has groups nested deeper than %1 levels</source>
        <translation>Die Szene der Live-Verknüpfung enthält Gruppen, die tiefer als %1 Ebenen verschachtelt sind</translation>
    </message>
    <message>
        <source>Incorrect link request version</source>
        <translation>Falsche Version der Verknüpfungsanfrage</translation>
    </message>
</context>
<context>
    <name>zevQt_win</name>
    <message>
        <source>Rendering</source>
        <translation>Rendern</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message numerus="yes">
        <source>%n core(s)</source>
        <translation>
            <numerusform>%n Kern</numerusform>
            <numerusform>%n Kerne</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Stop rendering now?</source>
        <translation>Rendern jetzt beenden?</translation>
    </message>
    <message>
        <source>Save and stop</source>
        <translation>Speichern und beenden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
</context>
</TS>
