<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>API</name>
    <message>
        <source>Abbe number</source>
        <translation>Liczba Abbego</translation>
    </message>
    <message>
        <source>Abbe Number (Dispersion)</source>
        <translation>Liczba Abbego (dyspersja)</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>Światło otaczające</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Apply to back of geometry</source>
        <translation>Nałóż na tył geometrii</translation>
    </message>
    <message>
        <source>Apply to front of geometry</source>
        <translation>Nałóż na przód geometrii</translation>
    </message>
    <message>
        <source>Axial Noise</source>
        <translation>Szum osiowy</translation>
    </message>
    <message>
        <source>Backscatter</source>
        <translation>Rozpraszanie wsteczne</translation>
    </message>
    <message>
        <source>Backside Base Color</source>
        <translation>Kolor bazowy tyłu</translation>
    </message>
    <message>
        <source>Backside Wire Color</source>
        <translation>Kolor siatki tyłu</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Baza</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Kolor bazowy</translation>
    </message>
    <message>
        <source>Base transmission</source>
        <translation>Transmisja bazowa</translation>
    </message>
    <message>
        <source>Base Transmission Color</source>
        <translation>Kolor transmisji bazowej</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>Wysokość wypukłości</translation>
    </message>
    <message>
        <source>Bump Scale</source>
        <translation>Skala wypukłości</translation>
    </message>
    <message>
        <source>Bumpiness</source>
        <translation>Wypukłość</translation>
    </message>
    <message>
        <source>Clear-coat Refraction Index</source>
        <translation>Współczynnik załamania lakieru</translation>
    </message>
    <message>
        <source>Clear-coat Roughness</source>
        <translation>Chropowatość lakieru</translation>
    </message>
    <message>
        <source>Clip geometry below ground</source>
        <translation>Przytnij geometrię poniżej podłoża</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Color1</source>
        <translation>Kolor1</translation>
    </message>
    <message>
        <source>Color2</source>
        <translation>Kolor2</translation>
    </message>
    <message>
        <source>Color Density</source>
        <translation>Gęstość koloru</translation>
    </message>
    <message>
        <source>Color Noise</source>
        <translation>Szum koloru</translation>
    </message>
    <message>
        <source>Contour Color</source>
        <translation>Kolor konturu</translation>
    </message>
    <message>
        <source>Contour Angle</source>
        <translation>Kąt konturu</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>Szerokość konturu</translation>
    </message>
    <message>
        <source>Contour Quality</source>
        <translation>Jakość konturu</translation>
    </message>
    <message>
        <source>Contour width is in pixels</source>
        <translation>Szerokość konturu w pikselach</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Konwertowanie geometrii Lumetra</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Rozproszenie</translation>
    </message>
    <message>
        <source>Diffuse Transmission</source>
        <translation>Transmisja rozproszona</translation>
    </message>
    <message>
        <source>Dispersion Samples</source>
        <translation>Próbki dyspersji</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>Edginess</source>
        <translation>Wyrazistość krawędzi</translation>
    </message>
    <message>
        <source>Environment Shadows</source>
        <translation>Cienie otoczenia</translation>
    </message>
    <message>
        <source>Fall-off</source>
        <translation>Zanikanie</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Fresnel</source>
        <translation>Fresnel</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>Oświetlenie globalne</translation>
    </message>
    <message>
        <source>Glossy</source>
        <translation>Połysk</translation>
    </message>
    <message>
        <source>Glossy Samples</source>
        <translation>Próbki połysku</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Indirect multiplier</source>
        <translation>Mnożnik pośredni</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Natężenie</translation>
    </message>
    <message>
        <source>Interior Edge Contour</source>
        <translation>Kontur krawędzi wewnętrznych</translation>
    </message>
    <message>
        <source>Internal Culling</source>
        <translation>Odrzucanie wewnętrzne</translation>
    </message>
    <message>
        <source>Ior</source>
        <translation>IOR</translation>
    </message>
    <message>
        <source>Ior out</source>
        <translation>IOR zewn.</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>Lumen</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Wielkość</translation>
    </message>
    <message>
        <source>Material Contour</source>
        <translation>Kontur materiału</translation>
    </message>
    <message>
        <source>Metal Color</source>
        <translation>Kolor metalu</translation>
    </message>
    <message>
        <source>Metal Coverage</source>
        <translation>Pokrycie metalem</translation>
    </message>
    <message>
        <source>Metal flake size</source>
        <translation>Rozmiar płatków metalu</translation>
    </message>
    <message>
        <source>Metal Flake Size</source>
        <translation>Rozmiar płatków metalu</translation>
    </message>
    <message>
        <source>Metal flake visibility</source>
        <translation>Widoczność płatków metalu</translation>
    </message>
    <message>
        <source>Metal Flake Visibility</source>
        <translation>Widoczność płatków metalu</translation>
    </message>
    <message>
        <source>Metal Roughness</source>
        <translation>Chropowatość metalu</translation>
    </message>
    <message>
        <source>Metal samples</source>
        <translation>Próbki metalu</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>lustro</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Modulate</source>
        <translation>Moduluj</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Mnożnik</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>Normalmap</source>
        <translation>Mapa normalnych</translation>
    </message>
    <message>
        <source>Normalmap angle</source>
        <translation>Kąt mapy normalnych</translation>
    </message>
    <message>
        <source>Normalmap height</source>
        <translation>Wysokość mapy normalnych</translation>
    </message>
    <message>
        <source>Normalmap shift u</source>
        <translation>Przesunięcie u mapy normalnych</translation>
    </message>
    <message>
        <source>Normalmap shift v</source>
        <translation>Przesunięcie v mapy normalnych</translation>
    </message>
    <message>
        <source>Normalmap tile u</source>
        <translation>Powtórzenia u mapy normalnych</translation>
    </message>
    <message>
        <source>Normalmap tile v</source>
        <translation>Powtórzenia v mapy normalnych</translation>
    </message>
    <message>
        <source>Normalmap wrapmode u</source>
        <translation>Zawijanie u mapy normalnych</translation>
    </message>
    <message>
        <source>Normalmap wrapmode v</source>
        <translation>Zawijanie v mapy normalnych</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>Tryb krycia</translation>
    </message>
    <message>
        <source>Outline Contour</source>
        <translation>Kontur obrysu</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Promień</translation>
    </message>
    <message>
        <source>Reflectivity</source>
        <translation>Odbijalność</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>Współczynnik załamania</translation>
    </message>
    <message>
        <source>Refraction Index Outside</source>
        <translation>Współczynnik załamania na zewnątrz</translation>
    </message>
    <message>
        <source>Ring Width</source>
        <translation>Szerokość słojów</translation>
    </message>
    <message>
        <source>Ring Noise</source>
        <translation>Szum słojów</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>Chropowatość</translation>
    </message>
    <message>
        <source>Roughness Transmission</source>
        <translation>Chropowatość transmisji</translation>
    </message>
    <message>
        <source>Roughness x</source>
        <translation>Chropowatość x</translation>
    </message>
    <message>
        <source>Roughness X</source>
        <translation>Chropowatość X</translation>
    </message>
    <message>
        <source>Roughness y</source>
        <translation>Chropowatość y</translation>
    </message>
    <message>
        <source>Roughness Y</source>
        <translation>Chropowatość Y</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Próbki</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Shadow modulate</source>
        <translation>Modulacja cienia</translation>
    </message>
    <message>
        <source>Shadow Multiplier</source>
        <translation>Mnożnik cienia</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Kolor cienia</translation>
    </message>
    <message>
        <source>Sheen</source>
        <translation>Meszek</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Odblask</translation>
    </message>
    <message>
        <source>Specular angle</source>
        <translation>Kąt odblasku</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>Kolor odblasku</translation>
    </message>
    <message>
        <source>Specular shift u</source>
        <translation>Przesunięcie u odblasku</translation>
    </message>
    <message>
        <source>Specular shift v</source>
        <translation>Przesunięcie v odblasku</translation>
    </message>
    <message>
        <source>Specular tile u</source>
        <translation>Powtórzenia u odblasku</translation>
    </message>
    <message>
        <source>Specular tile v</source>
        <translation>Powtórzenia v odblasku</translation>
    </message>
    <message>
        <source>Specular Transmission</source>
        <translation>Transmisja lustrzana</translation>
    </message>
    <message>
        <source>Specular wrapmode u</source>
        <translation>Zawijanie u odblasku</translation>
    </message>
    <message>
        <source>Specular wrapmode v</source>
        <translation>Zawijanie v odblasku</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Lustrzaność</translation>
    </message>
    <message>
        <source>Specularmap</source>
        <translation>Mapa odblasku</translation>
    </message>
    <message>
        <source>Subsurface Color</source>
        <translation>Kolor podpowierzchniowy</translation>
    </message>
    <message>
        <source>Surface Color</source>
        <translation>Kolor powierzchni</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizuj</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Tekstura</translation>
    </message>
    <message>
        <source>Texture angle</source>
        <translation>Kąt tekstury</translation>
    </message>
    <message>
        <source>Texture Color</source>
        <translation>Kolor tekstury</translation>
    </message>
    <message>
        <source>Texture modulate</source>
        <translation>Modulacja tekstury</translation>
    </message>
    <message>
        <source>Texture shift u</source>
        <translation>Przesunięcie u tekstury</translation>
    </message>
    <message>
        <source>Texture shift v</source>
        <translation>Przesunięcie v tekstury</translation>
    </message>
    <message>
        <source>Texture tile u</source>
        <translation>Powtórzenia u tekstury</translation>
    </message>
    <message>
        <source>Texture tile v</source>
        <translation>Powtórzenia v tekstury</translation>
    </message>
    <message>
        <source>Texture wrapmode u</source>
        <translation>Zawijanie u tekstury</translation>
    </message>
    <message>
        <source>Texture wrapmode v</source>
        <translation>Zawijanie v tekstury</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Transform Obj To Uv</source>
        <translation>Przekształć obiekt do UV</translation>
    </message>
    <message>
        <source>Translucency</source>
        <translation>Przeświecalność</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Transmisja</translation>
    </message>
    <message>
        <source>Transmission Out</source>
        <translation>Transmisja na zewnątrz</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>Dwustronny</translation>
    </message>
    <message>
        <source>Twosided</source>
        <translation>Dwustronny</translation>
    </message>
    <message>
        <source>Two-sided</source>
        <translation>Dwustronny</translation>
    </message>
    <message>
        <source>Use color map alpha</source>
        <translation>Użyj kanału alfa mapy kolorów</translation>
    </message>
    <message>
        <source>Use Diffuse Map Alpha</source>
        <translation>Użyj kanału alfa mapy rozproszenia</translation>
    </message>
    <message>
        <source>Uv</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Vein Thickness</source>
        <translation>Grubość żyłek</translation>
    </message>
    <message>
        <source>Vein Noise</source>
        <translation>Szum żyłek</translation>
    </message>
    <message>
        <source>Vein Noise Scale</source>
        <translation>Skala szumu żyłek</translation>
    </message>
    <message>
        <source>Visible in Caustics (experimental)</source>
        <translation>Widoczny w kaustykach (eksperymentalne)</translation>
    </message>
    <message>
        <source>Visible to Camera</source>
        <translation>Widoczny dla kamery</translation>
    </message>
    <message>
        <source>Visible to the eye</source>
        <translation>Widoczny dla oka</translation>
    </message>
    <message>
        <source>Visible in reflections</source>
        <translation>Widoczny w odbiciach</translation>
    </message>
    <message>
        <source>Visible in Reflections</source>
        <translation>Widoczny w odbiciach</translation>
    </message>
    <message>
        <source>Visible in Shadows</source>
        <translation>Widoczny w cieniach</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Wire Color</source>
        <translation>Kolor siatki</translation>
    </message>
</context>
<context>
    <name>BatchJob</name>
    <message>
        <source>Cannot start Lumetra 4 (already installed?)
</source>
        <translation>Nie można uruchomić Lumetra 4 (już zainstalowany?)
</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4</source>
        <translation>Nie udało się zainicjować Lumetra 4</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4. Incompatible zevrender version.</source>
        <translation>Nie udało się zainicjować Lumetra 4. Niezgodna wersja zevrender.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;
</source>
        <translation>Nie można otworzyć pliku „%1”
</translation>
    </message>
    <message>
        <source>Lumetra 4 requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra 4 on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra 4 wymaga procesora z zestawem instrukcji SSE2 lub nowszym. Uruchomienie Lumetra 4 na tym komputerze nie jest możliwe. W razie pytań prosimy o kontakt z Orvane pod adresem %1</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4 API
</source>
        <translation>Nie udało się zainicjować API Lumetra 4
</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra 4
</source>
        <translation>Nie można zainicjować Lumetra 4
</translation>
    </message>
    <message>
        <source>Failed reading input file &quot;%1&quot;. Please contact %2</source>
        <translation>Nie udało się odczytać pliku wejściowego „%1”. Prosimy o kontakt: %2</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>Nie udało się zapisać wyniku VR do %1. Klatki pozostają w %2.</translation>
    </message>
    <message>
        <source>Cannot create the output folder %1. Nothing was rendered.</source>
        <translation>Nie można utworzyć folderu wyjściowego %1. Nic nie zostało wyrenderowane.</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render: this run writes %2 instead.</source>
        <translation>%1 istnieje z wcześniejszego renderowania: to uruchomienie zapisuje zamiast tego %2.</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render, and the job&apos;s names give no free name to write instead. Nothing was rendered.</source>
        <translation>%1 istnieje z wcześniejszego renderowania, a nazwy zadania nie dają wolnej nazwy do zapisania zamiast niej. Nic nie zostało wyrenderowane.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both! The animation of %1 has neither &quot;Video Output&quot; nor &quot;Frames Output&quot; chosen. Nothing was rendered.</source>
        <translation>Wybierz kodowanie wideo, tworzenie klatek lub oba! W animacji %1 nie wybrano ani „Wyjścia wideo”, ani „Wyjścia klatek”. Nic nie zostało wyrenderowane.</translation>
    </message>
    <message>
        <source>Saved passes beside it: %1</source>
        <translation>Zapisano obok przebiegi: %1</translation>
    </message>
    <message>
        <source>Saved render to %1 (render region %2)</source>
        <translation>Zapisano render w %1 (region renderowania %2)</translation>
    </message>
    <message>
        <source>Saved frames to %1 (render region %2)</source>
        <translation>Zapisano klatki w %1 (region renderowania %2)</translation>
    </message>
    <message>
        <source>Saved movie to %1 (render region %2)</source>
        <translation>Zapisano film w %1 (region renderowania %2)</translation>
    </message>
</context>
<context>
    <name>LocalConnection</name>
    <message>
        <source>Connection error: %1</source>
        <translation>Błąd połączenia: %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Brak połączenia</translation>
    </message>
</context>
<context>
    <name>LocalSocket</name>
    <message>
        <source>Connection error: %1</source>
        <translation>Błąd połączenia: %1</translation>
    </message>
    <message>
        <source>The local server %1 belongs to another user: nothing is sent to it.</source>
        <translation>Lokalny serwer %1 należy do innego użytkownika: nic nie zostanie do niego wysłane.</translation>
    </message>
</context>
<context>
    <name>LumAboutDialog</name>
    <message>
        <source>Disclaimers</source>
        <translation>Zastrzeżenia</translation>
    </message>
    <message>
        <source>Light for your products</source>
        <translation>Światło dla Twoich produktów</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Wersja %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>LumAddColorDialog</name>
    <message>
        <source>Edit Color</source>
        <translation>Edytuj kolor</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>Dodaj kolor</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>Nazwa koloru</translation>
    </message>
    <message>
        <source>Please specify a color name</source>
        <translation>Podaj nazwę koloru</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>Kolor o tej nazwie już istnieje.
Podaj inną nazwę.</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>Nazwa koloru:</translation>
    </message>
</context>
<context>
    <name>LumAddToGroupDialog</name>
    <message>
        <source>New Group</source>
        <translation>Nowa grupa</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>Dodaj do grupy</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modele</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>Nazwa grupy:</translation>
    </message>
</context>
<context>
    <name>LumAdvancedPage</name>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Fast realtime updates</source>
        <translation>Szybkie aktualizacje w czasie rzeczywistym</translation>
    </message>
    <message>
        <source>Graphics effects</source>
        <translation>Efekty graficzne</translation>
    </message>
    <message>
        <source>Use gloss instead of roughness for materials.</source>
        <translation>Używaj połysku zamiast chropowatości w materiałach.</translation>
    </message>
    <message>
        <source>Link materials of duplicate parts</source>
        <translation>Łącz materiały zduplikowanych części</translation>
    </message>
    <message>
        <source>Respect animation ordering</source>
        <translation>Zachowuj kolejność animacji</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez proxy</translation>
    </message>
    <message>
        <source>Automatic proxy detection</source>
        <translation>Automatyczne wykrywanie proxy</translation>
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
        <translation>Włącz uwierzytelnianie proxy</translation>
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
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>The information level to display and onwards.</source>
        <translation>Najniższy wyświetlany poziom informacji.</translation>
    </message>
    <message>
        <source>Display log window on critical errors</source>
        <translation>Pokazuj okno dziennika przy błędach krytycznych</translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation>Łącze na żywo</translation>
    </message>
    <message>
        <source>Live Linking Network Port</source>
        <translation>Port sieciowy łącza na żywo</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Próg</translation>
    </message>
    <message>
        <source>History back buffer %1 entries</source>
        <translation>Liczba wpisów w buforze historii: %1</translation>
    </message>
</context>
<context>
    <name>LumAnimationCameraWidget</name>
    <message>
        <source>Select the camera that you want to animate</source>
        <translation>Wybierz kamerę, którą chcesz animować</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>Dodaj kamerę</translation>
    </message>
    <message>
        <source>The free camera cannot be animated: choose a stored camera, or add one with Add camera, which starts where the view stands.</source>
        <translation>Kamery swobodnej nie można animować: wybierz zapisaną kamerę albo dodaj nową przyciskiem „Dodaj kamerę”; zacznie ona tam, gdzie stoi widok.</translation>
    </message>
</context>
<context>
    <name>LumAnimationModelWidget</name>
    <message>
        <source>Select the models that you want the animation to be applied to</source>
        <translation>Wybierz modele, do których ma zostać zastosowana animacja</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modele</translation>
    </message>
    <message>
        <source>Each animation moves one model, group or part; a turntable turns one model with all its parts. Add another animation for each further model.</source>
        <translation>Każda animacja porusza jeden model, grupę lub część; obrotnica obraca jeden model ze wszystkimi jego częściami. Dla każdego kolejnego modelu dodaj osobną animację.</translation>
    </message>
</context>
<context>
    <name>LumAnimationProperties</name>
    <message>
        <source>Select an animation node to edit</source>
        <translation>Wybierz węzeł animacji do edycji</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Translate X</source>
        <translation>Przesunięcie X</translation>
    </message>
    <message>
        <source>Translate Y</source>
        <translation>Przesunięcie Y</translation>
    </message>
    <message>
        <source>Translate Z</source>
        <translation>Przesunięcie Z</translation>
    </message>
    <message>
        <source>Original local</source>
        <translation>Pierwotny lokalny</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Globalny</translation>
    </message>
    <message>
        <source>Axis orientation:</source>
        <translation>Orientacja osi:</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Degrees:</source>
        <translation>Stopnie:</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Otoczenie</translation>
    </message>
    <message>
        <source>Center of rotation:</source>
        <translation>Środek obrotu:</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Counter Clockwise</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Kierunek:</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>Oś:</translation>
    </message>
    <message>
        <source>Pivot point</source>
        <translation>Punkt obrotu</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Wskaż</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Helper object:</source>
        <translation>Obiekt pomocniczy:</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Początek układu</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>Dynamic Pivot Point</source>
        <translation>Dynamiczny punkt obrotu</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Ustawienia czasu</translation>
    </message>
    <message>
        <source>Motion ease</source>
        <translation>Wygładzanie ruchu</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Self</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>The end must come after the start, %1.</source>
        <translation>Koniec musi wypadać po początku, %1.</translation>
    </message>
</context>
<context>
    <name>LumAnimationTypeWidget</name>
    <message>
        <source>Choose which type of animation you want to add to your project</source>
        <translation>Wybierz typ animacji, którą chcesz dodać do projektu</translation>
    </message>
    <message>
        <source>Camera animation:</source>
        <translation>Animacja kamery:</translation>
    </message>
    <message>
        <source>Model/part animation:</source>
        <translation>Animacja modelu/części:</translation>
    </message>
</context>
<context>
    <name>LumAnimationWizard</name>
    <message>
        <source>Turntable</source>
        <translation>Obrotnica</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>obrotnica %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>przesunięcie %1</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>obrót %1</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Orbita</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>orbita %1</translation>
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
        <translation>Nachylenie</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>nachylenie %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Animation Type</source>
        <translation>Typ animacji</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>Kreator animacji</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>The animation &quot;%1&quot; cannot be added to &quot;%2&quot;.</source>
        <translation>Nie można dodać animacji „%1” do „%2”.</translation>
    </message>
    <message>
        <source>Select Model to Animate</source>
        <translation>Wybierz model do animacji</translation>
    </message>
    <message>
        <source>Select Camera to Animate</source>
        <translation>Wybierz kamerę do animacji</translation>
    </message>
    <message>
        <source>Animation Properties</source>
        <translation>Właściwości animacji</translation>
    </message>
</context>
<context>
    <name>LumCIELABColorInput</name>
    <message>
        <source>Out of Range</source>
        <translation>Poza zakresem</translation>
    </message>
    <message>
        <source>Value is out of range. Valid range is %1-%2</source>
        <translation>Wartość jest poza zakresem. Prawidłowy zakres to %1–%2</translation>
    </message>
</context>
<context>
    <name>LumCMYKColorInput</name>
    <message>
        <source>Cyan</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
</context>
<context>
    <name>LumCameraPage</name>
    <message>
        <source>Perspective</source>
        <translation>Perspektywa</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Ortogonalny</translation>
    </message>
    <message>
        <source>Select &quot;look at&quot; point</source>
        <translation>Wybierz punkt „patrz na”</translation>
    </message>
    <message>
        <source>Select &quot;point of focus&quot;</source>
        <translation>Wybierz punkt ostrości</translation>
    </message>
    <message>
        <source>Stay Above Ground</source>
        <translation>Pozostań nad podłożem</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Dodaj kamerę</translation>
    </message>
    <message>
        <source>Add Viewset</source>
        <translation>Dodaj zestaw widoków</translation>
    </message>
    <message>
        <source>Remove Viewset</source>
        <translation>Usuń zestaw widoków</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Tryb edycji</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Position and Orientation</source>
        <translation>Położenie i orientacja</translation>
    </message>
    <message>
        <source>View orientation</source>
        <translation>Orientacja widoku</translation>
    </message>
    <message>
        <source>Distance (Dolly)</source>
        <translation>Odległość (najazd)</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>Azymut (orbita)</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>Nachylenie (elewacja)</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Skręcenie</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sferyczne</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Bezwzględne</translation>
    </message>
    <message>
        <source>Lens Settings</source>
        <translation>Ustawienia obiektywu</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Focal Length (35 mm equivalent)</source>
        <translation>Ogniskowa (odpowiednik 35 mm)</translation>
    </message>
    <message>
        <source>Field of View (Zoom)</source>
        <translation>Pole widzenia (zoom)</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>Głębia ostrości</translation>
    </message>
    <message>
        <source>Focus Distance</source>
        <translation>Odległość ostrzenia</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>Przysłona</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>Połowy</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Trójpodział</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Ćwiartki</translation>
    </message>
    <message>
        <source>Misc Settings</source>
        <translation>Inne ustawienia</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Exit Edit Mode</source>
        <translation>Zakończ tryb edycji</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(niezapisana)</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Usuń kamerę</translation>
    </message>
    <message>
        <source>Viewset</source>
        <translation>Zestaw widoków</translation>
    </message>
    <message>
        <source>Failed to add camera %1</source>
        <translation>Nie udało się dodać kamery %1</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>Kamera istnieje</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>Kamera %1 już istnieje.</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Nazwa kamery</translation>
    </message>
    <message>
        <source>Camera names cannot be empty.</source>
        <translation>Nazwa kamery nie może być pusta.</translation>
    </message>
</context>
<context>
    <name>LumCameraProperties</name>
    <message>
        <source>Make Active</source>
        <translation>Uaktywnij</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>Podaj prawidłową nazwę obiektu.</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>Kamera istnieje</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>Kamera %1 już istnieje.</translation>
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
        <translation>Nie można włączyć renderowania stereoskopowego.
Włącz poczwórne buforowanie OpenGL w karcie graficznej.</translation>
    </message>
</context>
<context>
    <name>LumChooseLibraryFolder</name>
    <message>
        <source>Please select a folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>No write permissions to %1. Please change permissions or choose another folder.</source>
        <translation>Brak uprawnień do zapisu w %1. Zmień uprawnienia lub wybierz inny folder.</translation>
    </message>
</context>
<context>
    <name>LumColorDialog</name>
    <message>
        <source>Pick a color</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>Save color to library</source>
        <translation>Zapisz kolor w bibliotece</translation>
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
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>CIE-L*ab</source>
        <translation>CIE-L*ab</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelwiny</translation>
    </message>
</context>
<context>
    <name>LumColorGroupTree</name>
    <message>
        <source>Add Group</source>
        <translation>Dodaj grupę</translation>
    </message>
    <message>
        <source>You cannot add a new group to a read only group.</source>
        <translation>Nie można dodać nowej grupy do grupy tylko do odczytu.</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nowa grupa</translation>
    </message>
    <message>
        <source>Add new color group</source>
        <translation>Dodaj nową grupę kolorów</translation>
    </message>
    <message>
        <source>Group %1 already exists. Please choose another name.</source>
        <translation>Grupa %1 już istnieje. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Usuń grupę</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>Czy na pewno usunąć %1?</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Zmień nazwę grupy</translation>
    </message>
    <message>
        <source>Rename group:</source>
        <translation>Nowa nazwa grupy:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
</context>
<context>
    <name>LumColorImportDialog</name>
    <message>
        <source>Import Colors</source>
        <translation>Importuj kolory</translation>
    </message>
    <message>
        <source>Separated by</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Przecinek</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Średnik</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Color Formats</source>
        <translation>Formaty kolorów</translation>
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
        <translation>Formatowanie</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Could not open %1 for import.</source>
        <translation>Nie można otworzyć %1 do importu.</translation>
    </message>
    <message>
        <source>Import file %1 is empty.</source>
        <translation>Plik importu %1 jest pusty.</translation>
    </message>
</context>
<context>
    <name>LumColorLibrary</name>
    <message>
        <source>Could not open file: %1</source>
        <translation>Nie można otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library type.</source>
        <translation>Nieprawidłowy typ biblioteki kolorów Lumetra.</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library version.</source>
        <translation>Nieprawidłowa wersja biblioteki kolorów Lumetra.</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryItem</name>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryPage</name>
    <message>
        <source>Color from the library will be gamma corrected in the image.</source>
        <translation>Kolory z biblioteki będą miały korekcję gamma na obrazie.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>Szukaj: </translation>
    </message>
    <message>
        <source>Find perceptual nearest colors in selected group</source>
        <translation>Znajdź percepcyjnie najbliższe kolory w wybranej grupie</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>The group %1 is read only.</source>
        <translation>Grupa %1 jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>Wybierz grupę kolorów.</translation>
    </message>
    <message>
        <source>Please input a name for the color</source>
        <translation>Podaj nazwę koloru</translation>
    </message>
    <message>
        <source>Please specify a valid name.</source>
        <translation>Podaj prawidłową nazwę.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Rename color:</source>
        <translation>Nowa nazwa koloru:</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>Nazwa koloru</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>Kolor o tej nazwie już istnieje.
Podaj inną nazwę.</translation>
    </message>
    <message>
        <source>Remove Colors</source>
        <translation>Usuń kolory</translation>
    </message>
    <message>
        <source>Delete the selected colors?</source>
        <translation>Usunąć wybrane kolory?</translation>
    </message>
    <message>
        <source>Import Color Library</source>
        <translation>Importuj bibliotekę kolorów</translation>
    </message>
    <message>
        <source>Please select a group to import into.</source>
        <translation>Wybierz grupę, do której chcesz importować.</translation>
    </message>
    <message>
        <source>Cannot import color library into the read only group: %1</source>
        <translation>Nie można importować biblioteki kolorów do grupy tylko do odczytu: %1</translation>
    </message>
    <message>
        <source>All Formats (*.vcq *.csv);;Lumetra Color Library (*.vcq);;Comma Separated File (*.csv)</source>
        <translation>Wszystkie formaty (*.vcq *.csv);;Biblioteka kolorów Lumetra (*.vcq);;Plik rozdzielany przecinkami (*.csv)</translation>
    </message>
    <message>
        <source>Export Color Library</source>
        <translation>Eksportuj bibliotekę kolorów</translation>
    </message>
    <message>
        <source>The color library of this type cannot be exported.</source>
        <translation>Biblioteki kolorów tego typu nie można eksportować.</translation>
    </message>
    <message>
        <source>Please select colors from the list to export.</source>
        <translation>Wybierz z listy kolory do eksportu.</translation>
    </message>
    <message>
        <source>Lumetra Color Library (*.vcq)</source>
        <translation>Biblioteka kolorów Lumetra (*.vcq)</translation>
    </message>
    <message>
        <source>Failed to export selected colors to file: %1</source>
        <translation>Nie udało się wyeksportować wybranych kolorów do pliku: %1</translation>
    </message>
</context>
<context>
    <name>LumColorListWidget</name>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Edit Color</source>
        <translation>Edytuj kolor</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>Dodaj kolor</translation>
    </message>
</context>
<context>
    <name>LumColorManagement</name>
    <message>
        <source>Could not load color management profile: %1</source>
        <translation>Nie można wczytać profilu zarządzania kolorem: %1</translation>
    </message>
    <message>
        <source>Successfully loaded ICC profile: %1</source>
        <translation>Wczytano profil ICC: %1</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB byte for perceptual intent.</source>
        <translation>Utworzono transformację profilu kolorów dla RGB (bajty) z intencją percepcyjną.</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB byte for perceptual intent.</source>
        <translation>Nie udało się utworzyć transformacji profilu kolorów dla RGB (bajty) z intencją percepcyjną.</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB float for perceptual intent.</source>
        <translation>Utworzono transformację profilu kolorów dla RGB (float) z intencją percepcyjną.</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB float for perceptual intent.</source>
        <translation>Nie udało się utworzyć transformacji profilu kolorów dla RGB (float) z intencją percepcyjną.</translation>
    </message>
    <message>
        <source>Note: Only RGB color profiles accepted.</source>
        <translation>Uwaga: akceptowane są tylko profile kolorów RGB.</translation>
    </message>
</context>
<context>
    <name>LumColorManagementPage</name>
    <message>
        <source>Color Management</source>
        <translation>Zarządzanie kolorem</translation>
    </message>
    <message>
        <source>Gamma correct color dialog selection</source>
        <translation>Korekcja gamma koloru wybranego w oknie kolorów</translation>
    </message>
    <message>
        <source>Gamma correct color library</source>
        <translation>Korekcja gamma biblioteki kolorów</translation>
    </message>
    <message>
        <source>Enable Color Management</source>
        <translation>Włącz zarządzanie kolorem</translation>
    </message>
    <message>
        <source>ICC profile</source>
        <translation>Profil ICC</translation>
    </message>
</context>
<context>
    <name>LumConfigureFolders</name>
    <message>
        <source>Configure Folders</source>
        <translation>Konfiguruj foldery</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Usuń folder</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Edit folder</source>
        <translation>Edytuj folder</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>The folder could not be found.</source>
        <translation>Nie znaleziono folderu.</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Usuń folder</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder?</source>
        <translation>Czy na pewno usunąć folder?</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>Folder domyślny</translation>
    </message>
    <message>
        <source>Please select one folder to be the default folder.</source>
        <translation>Wybierz jeden folder jako domyślny.</translation>
    </message>
    <message>
        <source>Only one folder can be default.</source>
        <translation>Tylko jeden folder może być domyślny.</translation>
    </message>
</context>
<context>
    <name>LumDeleteItemsDialog</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>LumDisclaimerDialog</name>
    <message>
        <source>Lumetra Disclaimers</source>
        <translation>Zastrzeżenia Lumetra</translation>
    </message>
    <message>
        <source>Colors shown on screen may not match the printed standards of their color system. Consult those standards for accurate color.</source>
        <translation>Kolory wyświetlane na ekranie mogą odbiegać od drukowanych wzorników ich systemu barw. Aby uzyskać dokładne kolory, należy korzystać z tych wzorników.</translation>
    </message>
    <message>
        <source>A monitor can only approximate registered color samples. Neither the software nor the hardware is responsible for the difference.</source>
        <translation>Monitor może jedynie w przybliżeniu odwzorować zarejestrowane próbki kolorów. Za różnicę nie odpowiada ani oprogramowanie, ani sprzęt.</translation>
    </message>
    <message>
        <source>Grainor texture patterns are provided as they are, without any warranty of performance, merchantability or fitness for a purpose. The whole risk of their use lies with the user, and their provider is not liable for any loss or damage arising from them.</source>
        <translation>Wzory tekstur Grainor są udostępniane w stanie, w jakim są, bez jakiejkolwiek gwarancji wydajności, przydatności handlowej lub przydatności do określonego celu. Całe ryzyko związane z ich używaniem ponosi użytkownik, a ich dostawca nie odpowiada za żadne straty ani szkody z nich wynikające.</translation>
    </message>
</context>
<context>
    <name>LumDoneControl</name>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>LumDoubleSliderEdit</name>
    <message>
        <source>The slider&apos;s range is centred on the value typed last, and reaches from nothing to twice that value.</source>
        <translation>Zakres suwaka jest wyśrodkowany na ostatnio wpisanej wartości i sięga od zera do dwukrotności tej wartości.</translation>
    </message>
</context>
<context>
    <name>LumDragAndDropDialog</name>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>Wypukłość</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Odblask</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Krycie</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Dodaj etykietę</translation>
    </message>
    <message>
        <source>Texture Map Type</source>
        <translation>Typ mapy tekstury</translation>
    </message>
</context>
<context>
    <name>LumEaseChooser</name>
    <message>
        <source>Linear</source>
        <translation>Liniowy</translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation>Łagodny start</translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation>Łagodny koniec</translation>
    </message>
    <message>
        <source>Ease In/Out</source>
        <translation>Łagodny start i koniec</translation>
    </message>
</context>
<context>
    <name>LumEditFolder</name>
    <message>
        <source>Read only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Default folder</source>
        <translation>Folder domyślny</translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation>Edytuj folder</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Folder name cannot be empty</source>
        <translation>Nazwa folderu nie może być pusta</translation>
    </message>
</context>
<context>
    <name>LumElementSelectionDialog</name>
    <message>
        <source>Pivot Selection</source>
        <translation>Wybór punktu obrotu</translation>
    </message>
    <message>
        <source>Please select an element from the tree</source>
        <translation>Wybierz element z drzewa</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Zwiń wszystko</translation>
    </message>
</context>
<context>
    <name>LumEnvironmentPage</name>
    <message>
        <source>Error Loading Studio Light Editor</source>
        <translation>Błąd wczytywania edytora świateł studyjnych</translation>
    </message>
    <message>
        <source>An error occurred loading the Studio Light Editor, please reinstall it</source>
        <translation>Wystąpił błąd podczas wczytywania edytora świateł studyjnych. Zainstaluj go ponownie</translation>
    </message>
    <message>
        <source>Error Loading HDR Editor</source>
        <translation>Błąd wczytywania edytora HDR</translation>
    </message>
    <message>
        <source>An error occurred loading the HDR editor. Please restart Lumetra to see if this resolves the problem. If the problem persists, please contact Orvane.</source>
        <translation>Wystąpił błąd podczas wczytywania edytora HDR. Uruchom ponownie Lumetra, aby sprawdzić, czy to rozwiąże problem. Jeśli problem nie ustąpi, skontaktuj się z Orvane.</translation>
    </message>
    <message>
        <source>Ground Shadows</source>
        <translation>Cienie na podłożu</translation>
    </message>
    <message>
        <source>Ground Reflections</source>
        <translation>Odbicia na podłożu</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>Spłaszcz podłoże</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Dostosuj jasność</translation>
    </message>
    <message>
        <source>Ground Grid</source>
        <translation>Siatka podłoża</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Ground Size</source>
        <translation>Rozmiar podłoża</translation>
    </message>
    <message>
        <source>Lighting Environment</source>
        <translation>Otoczenie oświetlenia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Backplate Image</source>
        <translation>Obraz tła</translation>
    </message>
    <message>
        <source>Load Environment</source>
        <translation>Wczytaj otoczenie</translation>
    </message>
    <message>
        <source>Reload Environment</source>
        <translation>Wczytaj ponownie otoczenie</translation>
    </message>
    <message>
        <source>Load Backplate</source>
        <translation>Wczytaj obraz tła</translation>
    </message>
    <message>
        <source>Clear Backplate</source>
        <translation>Usuń obraz tła</translation>
    </message>
    <message>
        <source>Reload Backplate</source>
        <translation>Wczytaj ponownie obraz tła</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Edit or Create New Environment</source>
        <translation>Edytuj lub utwórz nowe otoczenie</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Oświetlenie</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Otoczenie:</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Obrót:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Podłoże</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Kolor cienia</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>Otwórz otoczenie</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Otoczenie</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Nie można otworzyć %1</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>Otwórz obraz tła</translation>
    </message>
    <message>
        <source>Backplate</source>
        <translation>Obraz tła</translation>
    </message>
    <message>
        <source>Edit HDRI</source>
        <translation>Edytuj HDRI</translation>
    </message>
</context>
<context>
    <name>LumFileCopyProgress</name>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Rename file</source>
        <translation>Zmień nazwę pliku</translation>
    </message>
    <message>
        <source>Importing %1 out of %2 files
%3 to %4</source>
        <translation>Importowanie pliku %1 z %2
%3 do %4</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Could not overwrite %1.
Please check permissions.</source>
        <translation>Nie można zastąpić %1.
Sprawdź uprawnienia.</translation>
    </message>
</context>
<context>
    <name>LumFolderItemDelegate</name>
    <message>
        <source>Shared Folders</source>
        <translation>Foldery współdzielone</translation>
    </message>
</context>
<context>
    <name>LumFolderPage</name>
    <message>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>Specify location for all folders</source>
        <translation>Wskaż położenie wszystkich folderów</translation>
    </message>
    <message>
        <source>Customize each folder</source>
        <translation>Dostosuj każdy folder</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Zasoby</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Tekstury</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>Obrazy tła</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Otoczenia</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiały</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>Rendery</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Sceny</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animacje</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>Szablony materiałów</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Click on a folder button to add a shared folder or to change folder location for a specific resource.</source>
        <translation>Kliknij przycisk folderu, aby dodać folder współdzielony lub zmienić położenie folderu danego zasobu.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Folder changes</source>
        <translation>Zmiany folderów</translation>
    </message>
    <message>
        <source>Changes to folder preferences are not updated until Lumetra is restarted.</source>
        <translation>Zmiany ustawień folderów zaczną obowiązywać po ponownym uruchomieniu Lumetra.</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>Czy uruchomić ponownie teraz?</translation>
    </message>
    <message>
        <source>Failed to create new folder: %1</source>
        <translation>Nie udało się utworzyć nowego folderu: %1</translation>
    </message>
</context>
<context>
    <name>LumFolderTreeWidget</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>Renderuj miniatury</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>Renderuj miniatury wysokiej jakości</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>Add folder to %1</source>
        <translation>Dodaj folder do %1</translation>
    </message>
    <message>
        <source>Failed to add folder
%1
to
%2</source>
        <translation>Nie udało się dodać folderu
%1
do
%2</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Zmień nazwę folderu</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2.</source>
        <translation>Nie można zmienić nazwy z %1 na %2.</translation>
    </message>
    <message>
        <source>Failed to rename folder to %1.
Please choose another name</source>
        <translation>Nie udało się zmienić nazwy folderu na %1.
Wybierz inną nazwę</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Usuń folder</translation>
    </message>
    <message>
        <source>Remove folder %1 from disk?</source>
        <translation>Usunąć folder %1 z dysku?</translation>
    </message>
    <message>
        <source>Failed to remove folder %1.
Please check permissions.</source>
        <translation>Nie udało się usunąć folderu %1.
Sprawdź uprawnienia.</translation>
    </message>
</context>
<context>
    <name>LumGeneralPage</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 sekund</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 sekund</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 sekund</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuta</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minut</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minut</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minut</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>Adjust aspect ratio to backplate</source>
        <translation>Dopasuj proporcje do obrazu tła</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Automatyczna aktualizacja</translation>
    </message>
    <message>
        <source>Ask where to save each screenshot</source>
        <translation>Pytaj, gdzie zapisać każdy zrzut</translation>
    </message>
    <message>
        <source>Save a camera with each screenshot</source>
        <translation>Zapisuj kamerę z każdym zrzutem</translation>
    </message>
    <message>
        <source>Backup versions by enabling serialized saves. Every time you save, you make a new revision.</source>
        <translation>Twórz kopie zapasowe przez zapis seryjny. Każdy zapis tworzy nową wersję.</translation>
    </message>
    <message>
        <source>Number of cores to use</source>
        <translation>Liczba używanych rdzeni</translation>
    </message>
    <message>
        <source>Pause Realtime Render after:</source>
        <translation>Wstrzymaj renderowanie w czasie rzeczywistym po:</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Zrzuty</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Material Environment Image</source>
        <translation>Obraz otoczenia materiałów</translation>
    </message>
    <message>
        <source>Backup versions</source>
        <translation>Kopie zapasowe</translation>
    </message>
    <message>
        <source>Backup history depth</source>
        <translation>Głębokość historii kopii</translation>
    </message>
    <message>
        <source>All cores</source>
        <translation>Wszystkie rdzenie</translation>
    </message>
    <message>
        <source>Environment Image</source>
        <translation>Obraz otoczenia</translation>
    </message>
</context>
<context>
    <name>LumGrayColorInput</name>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
</context>
<context>
    <name>LumHSVColorInput</name>
    <message>
        <source>Hue</source>
        <translation>Barwa</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Jasność</translation>
    </message>
</context>
<context>
    <name>LumHotkeyDialog</name>
    <message>
        <source>Lumetra Hotkeys</source>
        <translation>Skróty klawiszowe Lumetra</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>Obracanie</translation>
    </message>
    <message>
        <source>LMB Drag</source>
        <translation>Przeciąganie LPM</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Przesuwanie</translation>
    </message>
    <message>
        <source>MMB Drag</source>
        <translation>Przeciąganie ŚPM</translation>
    </message>
    <message>
        <source>Dolly</source>
        <translation>Najazd</translation>
    </message>
    <message>
        <source>Scroll Mouse Wheel</source>
        <translation>Przewijanie kółkiem myszy</translation>
    </message>
    <message>
        <source>Focal Length Zoom</source>
        <translation>Zoom ogniskowej</translation>
    </message>
    <message>
        <source>Alt + Mouse Wheel</source>
        <translation>Alt + kółko myszy</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektywa</translation>
    </message>
    <message>
        <source>Alt + RMB Drag</source>
        <translation>Alt + przeciąganie PPM</translation>
    </message>
    <message>
        <source>Pick Pivot Point</source>
        <translation>Wskaż punkt obrotu</translation>
    </message>
    <message>
        <source>RMB</source>
        <translation>PPM</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Pochylenie</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Kółko myszy</translation>
    </message>
    <message>
        <source>Next Camera</source>
        <translation>Następna kamera</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Otoczenie</translation>
    </message>
    <message>
        <source>Brightness Large Change</source>
        <translation>Jasność – duża zmiana</translation>
    </message>
    <message>
        <source>Up/Down Arrows</source>
        <translation>Strzałki w górę/w dół</translation>
    </message>
    <message>
        <source>Brightness Small Change</source>
        <translation>Jasność – mała zmiana</translation>
    </message>
    <message>
        <source>Left/Right Arrows</source>
        <translation>Strzałki w lewo/w prawo</translation>
    </message>
    <message>
        <source>Rotate Environment</source>
        <translation>Obróć otoczenie</translation>
    </message>
    <message>
        <source>Reset Environment Position</source>
        <translation>Resetuj położenie otoczenia</translation>
    </message>
    <message>
        <source>Background Mode: Environment</source>
        <translation>Tryb tła: otoczenie</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Background Mode: Color</source>
        <translation>Tryb tła: kolor</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Background Mode: Backplate Image</source>
        <translation>Tryb tła: obraz tła</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>Spłaszcz podłoże</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>Pokaż źródła światła</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Zapisz projekt jako</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>Zakończ aplikację</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Import Model</source>
        <translation>Importuj model</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>Otwórz otoczenie</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>Otwórz obraz tła</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Renderuj</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Toggle Project Menu</source>
        <translation>Pokaż/ukryj menu projektu</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Toggle Library</source>
        <translation>Pokaż/ukryj bibliotekę</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Toggle Toolbar</source>
        <translation>Pokaż/ukryj pasek narzędzi</translation>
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
        <translation>Pokaż/ukryj listę skrótów</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Toggle Heads-Up Display</source>
        <translation>Pokaż/ukryj wyświetlacz informacji</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>Pełny ekran wł./wył.</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Toggle Presentation Mode</source>
        <translation>Tryb prezentacji wł./wył.</translation>
    </message>
    <message>
        <source>Show Next Model Set</source>
        <translation>Pokaż następny zestaw modeli</translation>
    </message>
    <message>
        <source>Marquee Select</source>
        <translation>Zaznaczanie prostokątem</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiały</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Edytuj materiał</translation>
    </message>
    <message>
        <source>Double Click LMB</source>
        <translation>Dwuklik LPM</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>Wybierz materiał</translation>
    </message>
    <message>
        <source>LMB</source>
        <translation>LPM</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>Zastosuj wybrany materiał</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>Zastosuj kopię materiału</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Czas rzeczywisty</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>Tryb wydajności</translation>
    </message>
    <message>
        <source>Alt + P</source>
        <translation>Alt + P</translation>
    </message>
    <message>
        <source>Toggle Pause</source>
        <translation>Wstrzymaj/wznów</translation>
    </message>
    <message>
        <source>Toggle Self Shadows</source>
        <translation>Cienie własne wł./wył.</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Toggle Global Illumination</source>
        <translation>Oświetlenie globalne wł./wył.</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>Toggle Playback</source>
        <translation>Odtwarzanie wł./wył.</translation>
    </message>
    <message>
        <source>Toggle Timeline</source>
        <translation>Pokaż/ukryj oś czasu</translation>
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
        <translation>Stary</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Do this for all items</source>
        <translation>Zastosuj do wszystkich elementów</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Compare the two items</source>
        <translation>Porównaj oba elementy</translation>
    </message>
    <message>
        <source>No preview available..</source>
        <translation>Podgląd niedostępny..</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Rozmiar: %1 B</translation>
    </message>
    <message>
        <source>Dimensions: %1x%2 px</source>
        <translation>Wymiary: %1x%2 px</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Plik: %1</translation>
    </message>
</context>
<context>
    <name>LumImageLibrary</name>
    <message>
        <source>Failed to move</source>
        <translation>Nie udało się przenieść</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>Nie udało się przenieść następujących plików do %1:
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>Sprawdź uprawnienia do zapisu folderu i plików.</translation>
    </message>
    <message>
        <source>Export to folder</source>
        <translation>Eksportuj do folderu</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Copied these files to the folder %1:
%2</source>
        <translation>Skopiowano te pliki do folderu %1:
%2</translation>
    </message>
    <message>
        <source>Select files to import</source>
        <translation>Wybierz pliki do importu</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Root folder</source>
        <translation>Folder główny</translation>
    </message>
    <message>
        <source>No root folder specified?</source>
        <translation>Nie podano folderu głównego?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Odczytywanie %1</translation>
    </message>
    <message>
        <source>Reloading %1 out of %2 images</source>
        <translation>Ponowne wczytywanie obrazu %1 z %2</translation>
    </message>
    <message>
        <source>Could not save image cache file: %1. This will slow down your library reload when Lumetra is restarted.</source>
        <translation>Nie można zapisać pliku pamięci podręcznej obrazów: %1. Spowolni to ponowne wczytanie biblioteki po restarcie Lumetra.</translation>
    </message>
</context>
<context>
    <name>LumImageLibraryData</name>
    <message>
        <source>Size: %1 x %2</source>
        <translation>Rozmiar: %1 x %2</translation>
    </message>
</context>
<context>
    <name>LumImportDialog</name>
    <message>
        <source>Lumetra Import</source>
        <translation>Import Lumetra</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Plik: %1</translation>
    </message>
    <message>
        <source>Open file
Closes the current scene and opens the zsn in its original saved state.</source>
        <translation>Otwórz plik
Zamyka bieżącą scenę i otwiera plik zsn w stanie, w jakim został zapisany.</translation>
    </message>
    <message>
        <source>Import file
Imports the zsn into the current scene. Customize the import with the settings below.</source>
        <translation>Importuj plik
Importuje plik zsn do bieżącej sceny. Import można dostosować poniższymi ustawieniami.</translation>
    </message>
    <message>
        <source>Lumetra ZSN Import</source>
        <translation>Import ZSN Lumetra</translation>
    </message>
    <message>
        <source>Add to Scene</source>
        <translation>Dodaj do sceny</translation>
    </message>
    <message>
        <source>New Geometry</source>
        <translation>Nowa geometria</translation>
    </message>
    <message>
        <source>Update Geometry</source>
        <translation>Aktualizuj geometrię</translation>
    </message>
    <message>
        <source>Center Geometry</source>
        <translation>Wyśrodkuj geometrię</translation>
    </message>
    <message>
        <source>Snap to Ground</source>
        <translation>Przyciągnij do podłoża</translation>
    </message>
    <message>
        <source>Keep Original</source>
        <translation>Zachowaj oryginalne</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Same Scale as Last Import</source>
        <translation>Ta sama skala co przy ostatnim imporcie</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>metr</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>cale</translation>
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
        <translation>Orientacja „w górę”</translation>
    </message>
    <message>
        <source>Adjust Camera to Look at Geometry</source>
        <translation>Ustaw kamerę na geometrię</translation>
    </message>
    <message>
        <source>Adjust Environment to Fit Geometry</source>
        <translation>Dopasuj otoczenie do geometrii</translation>
    </message>
    <message>
        <source>Import Cameras</source>
        <translation>Importuj kamery</translation>
    </message>
    <message>
        <source>Environment and Camera</source>
        <translation>Otoczenie i kamera</translation>
    </message>
    <message>
        <source>Retain Materials</source>
        <translation>Zachowaj materiały</translation>
    </message>
    <message>
        <source>Keep Individual Parts</source>
        <translation>Zachowaj osobne części</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiały</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Obiekty</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>Shader</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Warstwa</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>Separate materials by layer</source>
        <translation>Rozdziel materiały według warstw</translation>
    </message>
    <message>
        <source>Use Material Template</source>
        <translation>Użyj szablonu materiału</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Grupuj według</translation>
    </message>
    <message>
        <source>Calculate Normals</source>
        <translation>Oblicz normalne</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Tessellation Quality</source>
        <translation>Jakość teselacji</translation>
    </message>
    <message>
        <source>Accurate Tessellation</source>
        <translation>Dokładna teselacja</translation>
    </message>
    <message>
        <source>&amp;Hide Settings</source>
        <translation>&amp;Ukryj ustawienia</translation>
    </message>
    <message>
        <source>&amp;Show Settings</source>
        <translation>&amp;Pokaż ustawienia</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Geometry Unit:</source>
        <translation>Jednostka geometrii:</translation>
    </message>
    <message>
        <source>Up axis: %1 (Show Settings, Up Orientation)</source>
        <translation>Oś w górę: %1 (Pokaż ustawienia, Orientacja „w górę”)</translation>
    </message>
</context>
<context>
    <name>LumImportProgressDialog</name>
    <message>
        <source>Importing</source>
        <translation>Importowanie</translation>
    </message>
    <message>
        <source>Cancel import</source>
        <translation>Anuluj import</translation>
    </message>
    <message>
        <source>Cancel Import</source>
        <translation>Anuluj import</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel import?</source>
        <translation>Czy na pewno anulować import?</translation>
    </message>
    <message>
        <source>Continue import</source>
        <translation>Kontynuuj import</translation>
    </message>
</context>
<context>
    <name>LumInterfacePage</name>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Brightest</source>
        <translation>Najjaśniejszy</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Jaśniejszy</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Ciemniejszy</translation>
    </message>
    <message>
        <source>Darkest</source>
        <translation>Najciemniejszy</translation>
    </message>
    <message>
        <source>Object highlight</source>
        <translation>Podświetlanie obiektów</translation>
    </message>
    <message>
        <source>Disable this feature on slower systems</source>
        <translation>Wyłącz tę funkcję na wolniejszych komputerach</translation>
    </message>
    <message>
        <source>Use CPU for selection outlines</source>
        <translation>Kontury zaznaczenia liczone na CPU</translation>
    </message>
    <message>
        <source>Enable this if object highlight is unstable on your GPU.</source>
        <translation>Włącz, jeśli podświetlanie obiektów działa niestabilnie na Twoim GPU.</translation>
    </message>
    <message>
        <source>Lumetra 2 style material paste/link</source>
        <translation>Wklejanie/łączenie materiałów w stylu Lumetra 2</translation>
    </message>
    <message>
        <source>Include camera movements in the undo stack</source>
        <translation>Uwzględniaj ruchy kamery w historii cofania</translation>
    </message>
    <message>
        <source>Reverse camera distance scrolling</source>
        <translation>Odwróć przewijanie odległości kamery</translation>
    </message>
    <message>
        <source>Enable sub menus in the realtime view</source>
        <translation>Włącz podmenu w widoku czasu rzeczywistego</translation>
    </message>
    <message>
        <source>Show project materials view in material edit tab</source>
        <translation>Pokazuj materiały projektu na karcie edycji materiału</translation>
    </message>
    <message>
        <source>Experimental features</source>
        <translation>Funkcje eksperymentalne</translation>
    </message>
    <message>
        <source>Restrict to dominant axis</source>
        <translation>Ogranicz do osi dominującej</translation>
    </message>
    <message>
        <source>Invert Axis</source>
        <translation>Odwróć oś</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>3Dconnexion Settings</source>
        <translation>Ustawienia 3Dconnexion</translation>
    </message>
    <message>
        <source>3D mouse sensitivity</source>
        <translation>Czułość myszy 3D</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Background brightness</source>
        <translation>Jasność tła</translation>
    </message>
    <message>
        <source>Language change</source>
        <translation>Zmiana języka</translation>
    </message>
    <message>
        <source>Please restart Lumetra to change to language.</source>
        <translation>Uruchom ponownie Lumetra, aby zmienić język.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Changes to preferences are not updated until Lumetra is restarted.</source>
        <translation>Zmiany ustawień zaczną obowiązywać po ponownym uruchomieniu Lumetra.</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>Czy uruchomić ponownie teraz?</translation>
    </message>
</context>
<context>
    <name>LumLibraryPage</name>
    <message>
        <source>New folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>Szukaj: </translation>
    </message>
    <message>
        <source>Updating Library</source>
        <translation>Aktualizowanie biblioteki</translation>
    </message>
    <message>
        <source>The folder %1 is read only.
Please choose another writable folder.</source>
        <translation>Folder %1 jest tylko do odczytu.
Wybierz inny folder z prawem zapisu.</translation>
    </message>
    <message>
        <source>Please select one or more items to export from the icon list.</source>
        <translation>Wybierz na liście ikon co najmniej jeden element do eksportu.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>Czy na pewno usunąć?</translation>
    </message>
    <message>
        <source>Could not delete file.</source>
        <translation>Nie można usunąć pliku.</translation>
    </message>
    <message>
        <source>Could not delete files.</source>
        <translation>Nie można usunąć plików.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Check permissions for deleting files.</source>
        <translation>Sprawdź uprawnienia do usuwania plików.</translation>
    </message>
    <message>
        <source>Rename material</source>
        <translation>Zmień nazwę materiału</translation>
    </message>
    <message>
        <source>Rename image</source>
        <translation>Zmień nazwę obrazu</translation>
    </message>
    <message>
        <source>Input new name:</source>
        <translation>Podaj nową nazwę:</translation>
    </message>
    <message>
        <source>Material already exists.
Please choose another name</source>
        <translation>Materiał już istnieje.
Wybierz inną nazwę</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2</source>
        <translation>Nie można zmienić nazwy z %1 na %2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Sortuj A–Z</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Sortuj Z–A</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>Renderuj miniatury</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>Renderuj miniatury wysokiej jakości</translation>
    </message>
    <message>
        <source>Reload Thumbnail</source>
        <translation>Wczytaj ponownie miniaturę</translation>
    </message>
    <message>
        <source>Use Environment</source>
        <translation>Użyj otoczenia</translation>
    </message>
    <message>
        <source>Open in Viewer</source>
        <translation>Otwórz w przeglądarce</translation>
    </message>
</context>
<context>
    <name>LumLibraryWindow</name>
    <message>
        <source>Materials</source>
        <translation>Materiały</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Otoczenia</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>Obrazy tła</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Tekstury</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>Rendery</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Lumetra Library</source>
        <translation>Biblioteka Lumetra</translation>
    </message>
</context>
<context>
    <name>LumLightIntensityWidget</name>
    <message>
        <source>Watt</source>
        <translation>Wat</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>Lumen</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
    </message>
</context>
<context>
    <name>LumLogContext</name>
    <message>
        <source>Debug</source>
        <translation>Debugowanie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Krytyczny</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>Fatalny</translation>
    </message>
</context>
<context>
    <name>LumLogWindow</name>
    <message>
        <source>Lumetra Log Window</source>
        <translation>Okno dziennika Lumetra</translation>
    </message>
    <message>
        <source>The entries of the log will be colored according to their importance:
warning messages are yellow, critical messages are red
and fatal messages are black.</source>
        <translation>Wpisy dziennika są kolorowane według ważności:
ostrzeżenia są żółte, komunikaty krytyczne czerwone,
a błędy fatalne czarne.</translation>
    </message>
    <message>
        <source>Show this window on critical errors</source>
        <translation>Pokazuj to okno przy błędach krytycznych</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Zapisz do pliku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>Zapisz dziennik do pliku</translation>
    </message>
    <message>
        <source>Could not write log to file %1.</source>
        <translation>Nie można zapisać dziennika do pliku %1.</translation>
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
        <source>Enable Docking</source>
        <translation>Włącz dokowanie</translation>
    </message>
    <message>
        <source>Dock Windows</source>
        <translation>Zadokuj okna</translation>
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
        <source>Manual</source>
        <translation>Podręcznik</translation>
    </message>
    <message>
        <source>Online Manual</source>
        <translation>Podręcznik online</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Szybki start</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Nauka</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Samouczki</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>Webinaria</translation>
    </message>
    <message>
        <source>Quicktips</source>
        <translation>Szybkie porady</translation>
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
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation>Łącze na żywo</translation>
    </message>
    <message>
        <source>Stereoscopic Settings</source>
        <translation>Ustawienia stereoskopii</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Metr</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centymetr</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Milimetr</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Stopy</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the geometry?</source>
        <translation>Czy na pewno usunąć geometrię?</translation>
    </message>
    <message>
        <source>Model Units</source>
        <translation>Jednostki modelu</translation>
    </message>
    <message>
        <source>Warning. This can be used to adjust the unit of the model. It will not resize models.</source>
        <translation>Uwaga. Ta opcja zmienia jednostkę modelu. Nie zmienia rozmiaru modeli.</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>Otwórz otoczenie</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Nie można otworzyć %1</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>Otwórz obraz tła</translation>
    </message>
    <message>
        <source>Show normal</source>
        <translation>Pokaż normalnie</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>All Formats</source>
        <translation>Wszystkie formaty</translation>
    </message>
    <message>
        <source>Screenshot folder</source>
        <translation>Folder zrzutów</translation>
    </message>
    <message>
        <source>Backplate folder</source>
        <translation>Folder obrazów tła</translation>
    </message>
    <message>
        <source>Texture folder</source>
        <translation>Folder tekstur</translation>
    </message>
    <message>
        <source>Environment folder</source>
        <translation>Folder otoczeń</translation>
    </message>
    <message>
        <source>Scene folder</source>
        <translation>Folder scen</translation>
    </message>
    <message>
        <source>Material folder</source>
        <translation>Folder materiałów</translation>
    </message>
    <message>
        <source>Animation folder</source>
        <translation>Folder animacji</translation>
    </message>
    <message>
        <source>Color folder</source>
        <translation>Folder kolorów</translation>
    </message>
    <message>
        <source>Material template folder</source>
        <translation>Folder szablonów materiałów</translation>
    </message>
    <message>
        <source>Invalid folder</source>
        <translation>Nieprawidłowy folder</translation>
    </message>
    <message>
        <source>%1 is invalid. Please choose another folder.</source>
        <translation>%1 jest nieprawidłowy. Wybierz inny folder.</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Wybierz: %1</translation>
    </message>
    <message>
        <source>Lumetra Error</source>
        <translation>Błąd Lumetra</translation>
    </message>
    <message>
        <source>Lumetra is not set up corrected.
Please reinstall.</source>
        <translation>Lumetra nie jest poprawnie skonfigurowana.
Zainstaluj ją ponownie.</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Importuj plik</translation>
    </message>
    <message>
        <source>Do you want to save your changes to the current scene?</source>
        <translation>Czy zapisać zmiany w bieżącej scenie?</translation>
    </message>
    <message>
        <source>Network Realtime Rendering Enabled</source>
        <translation>Sieciowe renderowanie w czasie rzeczywistym włączone</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Czy zapisać zmiany?</translation>
    </message>
    <message>
        <source>Realtime Network</source>
        <translation>Sieć czasu rzeczywistego</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Renderuj</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteka</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>Szablony materiałów</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Otoczenie</translation>
    </message>
    <message>
        <source>Realtime Settings</source>
        <translation>Ustawienia czasu rzeczywistego</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Quit Lumetra?</source>
        <translation>Zakończyć Lumetra?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Lumetra?</source>
        <translation>Czy na pewno zakończyć pracę z Lumetra?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Zapisz zmiany</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>Nie można odczytać danych z %1</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open %1</source>
        <translation>Nieobsługiwana wersja. Do otwarcia pliku %1 potrzebna jest nowsza wersja Lumetra.</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file.</source>
        <translation>%1 nie jest prawidłowym plikiem ZSN.</translation>
    </message>
    <message>
        <source>Unknown error opening %1</source>
        <translation>Nieznany błąd podczas otwierania %1</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>Nie można otworzyć pliku.</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open this file.</source>
        <translation>Nieobsługiwana wersja. Do otwarcia tego pliku potrzebna jest nowsza wersja Lumetra.</translation>
    </message>
    <message>
        <source>This is not a valid ZSN file.</source>
        <translation>To nie jest prawidłowy plik ZSN.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicjowanie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Ostatnia zmiana: %1</translation>
    </message>
    <message>
        <source>Lumetra Package</source>
        <translation>Pakiet Lumetra</translation>
    </message>
    <message>
        <source>Save Package</source>
        <translation>Zapisz pakiet</translation>
    </message>
    <message>
        <source>%1 could not be written.
Please check the folder&apos;s permissions and free space.</source>
        <translation>Nie można zapisać %1.
Sprawdź uprawnienia folderu i ilość wolnego miejsca.</translation>
    </message>
    <message>
        <source>Do you wish to continue to save the package?</source>
        <translation>Czy kontynuować zapisywanie pakietu?</translation>
    </message>
    <message>
        <source>Could not find the following file:</source>
        <translation>Nie znaleziono następującego pliku:</translation>
    </message>
    <message>
        <source>These files have the same name, and only the first of them would be opened from the package:</source>
        <translation>Te pliki mają tę samą nazwę i z pakietu zostałby otwarty tylko pierwszy z nich:</translation>
    </message>
    <message>
        <source>Compressing to archive package %1</source>
        <translation>Kompresowanie do pakietu %1</translation>
    </message>
    <message>
        <source>Open Package</source>
        <translation>Otwórz pakiet</translation>
    </message>
    <message>
        <source>%1 cannot be read as a package.</source>
        <translation>Nie można odczytać %1 jako pakietu.</translation>
    </message>
    <message>
        <source>%1 holds no scene.</source>
        <translation>%1 nie zawiera sceny.</translation>
    </message>
    <message>
        <source>Copy files to content folder or keep them in a single folder?</source>
        <translation>Skopiować pliki do folderu zawartości czy zachować je w jednym folderze?</translation>
    </message>
    <message>
        <source>Copy files puts the scene into the Scenes folder, environment images into the Environments library and every other picture, a backplate too, into the Textures library.</source>
        <translation>„Kopiuj pliki” umieszcza scenę w folderze Sceny, obrazy otoczenia w bibliotece Otoczenia, a każdy inny obraz, także obraz tła, w bibliotece Tekstury.</translation>
    </message>
    <message>
        <source>Copy files</source>
        <translation>Kopiuj pliki</translation>
    </message>
    <message>
        <source>Keep files in a single folder</source>
        <translation>Zachowaj pliki w jednym folderze</translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Extracting files from package %1</source>
        <translation>Wyodrębnianie plików z pakietu %1</translation>
    </message>
    <message>
        <source>Failed to extract %1.
Package may be corrupted.
Trying to continue..</source>
        <translation>Nie udało się wyodrębnić %1.
Pakiet może być uszkodzony.
Próba kontynuacji..</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>Nie można skopiować %1 do %2!</translation>
    </message>
    <message>
        <source>Could not move %1 to %2.</source>
        <translation>Nie można przenieść %1 do %2.</translation>
    </message>
    <message>
        <source>Save ZSN file as</source>
        <translation>Zapisz plik ZSN jako</translation>
    </message>
    <message>
        <source>ZSN files (*.zsn)</source>
        <translation>Pliki ZSN (*.zsn)</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>Wersje</translation>
    </message>
    <message>
        <source>No revisions available.</source>
        <translation>Brak dostępnych wersji.</translation>
    </message>
    <message>
        <source>Could not revert %1. The file is unchanged.</source>
        <translation>Nie można przywrócić %1. Plik nie został zmieniony.</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Zapisywanie pliku</translation>
    </message>
    <message>
        <source>Export to OBJ File</source>
        <translation>Eksportuj do pliku OBJ</translation>
    </message>
    <message>
        <source>Screenshot filename</source>
        <translation>Nazwa pliku zrzutu</translation>
    </message>
    <message>
        <source>Could not save screenshot. Try to change the screenshot format to PNG.</source>
        <translation>Nie można zapisać zrzutu. Spróbuj zmienić format zrzutu na PNG.</translation>
    </message>
    <message>
        <source>Screenshot could not be written to disk.
Please check the folder %1 for write permissions.</source>
        <translation>Nie można zapisać zrzutu na dysku.
Sprawdź uprawnienia do zapisu w folderze %1.</translation>
    </message>
    <message>
        <source>Saved screenshot to %1</source>
        <translation>Zapisano zrzut w %1</translation>
    </message>
    <message>
        <source>Saved package to %1</source>
        <translation>Zapisano pakiet w %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Undo (an import cannot be undone)</source>
        <translation>Cofnij (importu nie można cofnąć)</translation>
    </message>
    <message>
        <source>Undo (a ground plane added cannot be undone)</source>
        <translation>Cofnij (dodanego podłoża nie można cofnąć)</translation>
    </message>
    <message>
        <source>Undo - %1</source>
        <translation>Cofnij - %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the scene names them:</source>
        <translation>Niektóre obrazy sceny %1 nie znajdują się tam, gdzie wskazuje scena:</translation>
    </message>
    <message>
        <source>Backups are kept only while &quot;Backup versions&quot; is ticked on the General page of the preferences. Each is numbered by the scene&apos;s revision, which every save counts up, also while backups are off.</source>
        <translation>Kopie zapasowe są zachowywane tylko wtedy, gdy na stronie Ogólne w preferencjach zaznaczono &quot;Kopie zapasowe&quot;. Każda nosi numer rewizji sceny, który każdy zapis zwiększa, także przy wyłączonych kopiach.</translation>
    </message>
</context>
<context>
    <name>LumMaterialEditPage</name>
    <message>
        <source>The Color texture is the matte color beneath the metal: it shows only as far as the Specular color leaves room, a tenth where Specular is 0.9. A pattern on the metal itself goes into the Specular slot.</source>
        <translation>Tekstura Kolor to matowy kolor pod metalem: widać ją tylko na tyle, na ile kolor Odblask zostawia jej miejsca, jedną dziesiątą przy Odblasku 0,9. Wzór na samym metalu należy umieścić w miejscu Odblask.</translation>
    </message>
    <message>
        <source>The veil is thinnest where the part faces the view, so the Color texture shows most along the part&apos;s outline.</source>
        <translation>Zasłona jest najcieńsza tam, gdzie część jest zwrócona do widoku, więc tekstura Kolor widoczna jest głównie wzdłuż obrysu części.</translation>
    </message>
    <message>
        <source>Please select a material to edit.</source>
        <translation>Wybierz materiał do edycji.</translation>
    </message>
    <message>
        <source>Double-click a material to edit it.</source>
        <translation>Kliknij dwukrotnie materiał, aby go edytować.</translation>
    </message>
    <message>
        <source>Save to library</source>
        <translation>Zapisz w bibliotece</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Tekstury</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etykiety</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>Zapisz nazwę materiału</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>Nie można zapisać nazwy materiału: %1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Odblask</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>Wypukłość</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Krycie</translation>
    </message>
    <message>
        <source>Open Texture</source>
        <translation>Otwórz teksturę</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Tekstura</translation>
    </message>
    <message>
        <source>Failed to reload texture %1</source>
        <translation>Nie udało się ponownie wczytać tekstury %1</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowany</translation>
    </message>
    <message>
        <source>Anisotropic</source>
        <translation>Anizotropowy</translation>
    </message>
    <message>
        <source>Dielectric</source>
        <translation>Dielektryk</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Rozpraszający</translation>
    </message>
    <message>
        <source>Emissive</source>
        <translation>Emisyjny</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>Kamień szlachetny</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólny</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Szkło</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Skóra</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Ciecz</translation>
    </message>
    <message>
        <source>Metallic Paint</source>
        <translation>Lakier metaliczny</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metal</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Lakier</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>Plastik</translation>
    </message>
    <message>
        <source>Solid Glass</source>
        <translation>Szkło lite</translation>
    </message>
    <message>
        <source>Thin Film</source>
        <translation>Cienka powłoka</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Półprzezroczysty</translation>
    </message>
    <message>
        <source>Velvet</source>
        <translation>Aksamit</translation>
    </message>
    <message>
        <source>Special Materials</source>
        <translation>Materiały specjalne</translation>
    </message>
    <message>
        <source>Cut Away</source>
        <translation>Przekrój</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Płaski</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Podłoże</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>Kreskówkowy</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Siatka krawędzi</translation>
    </message>
    <message>
        <source>Xray</source>
        <translation>Rentgen</translation>
    </message>
    <message>
        <source>Light Source Materials</source>
        <translation>Materiały źródeł światła</translation>
    </message>
    <message>
        <source>Point Light Diffuse</source>
        <translation>Światło punktowe rozproszone</translation>
    </message>
    <message>
        <source>Point Light IES Profile</source>
        <translation>Światło punktowe z profilem IES</translation>
    </message>
    <message>
        <source>Area Light Diffuse</source>
        <translation>Światło powierzchniowe rozproszone</translation>
    </message>
    <message>
        <source>Ombrel Paint</source>
        <translation>Lakier Ombrel</translation>
    </message>
    <message>
        <source>Grainor Plastic</source>
        <translation>Plastik Grainor</translation>
    </message>
    <message>
        <source>Cannot find the texture %1</source>
        <translation>Nie można znaleźć tekstury %1</translation>
    </message>
</context>
<context>
    <name>LumMaterialLabelPage</name>
    <message>
        <source>Click a part of the material being edited</source>
        <translation>Kliknij część z edytowanym materiałem</translation>
    </message>
    <message>
        <source>The label was made smaller to fit on the face it lies on</source>
        <translation>Etykietę zmniejszono, aby zmieściła się na powierzchni, na której leży</translation>
    </message>
    <message>
        <source>Planar X</source>
        <translation>Płaskie X</translation>
    </message>
    <message>
        <source>Planar Y</source>
        <translation>Płaskie Y</translation>
    </message>
    <message>
        <source>Planar Z</source>
        <translation>Płaskie Z</translation>
    </message>
    <message>
        <source>UV coordinates</source>
        <translation>Współrzędne UV</translation>
    </message>
    <message>
        <source>Box map</source>
        <translation>Mapowanie sześcienne</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sferyczne</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>Cylindryczne</translation>
    </message>
    <message>
        <source>Normal projection</source>
        <translation>Rzutowanie wzdłuż normalnej</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>No
Label
Loaded</source>
        <translation>Nie
wczytano
etykiety</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Dodaj etykietę</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>Usuń etykietę</translation>
    </message>
    <message>
        <source>Move label up in hierarchy</source>
        <translation>Przesuń etykietę w górę hierarchii</translation>
    </message>
    <message>
        <source>Move label down in hierarchy</source>
        <translation>Przesuń etykietę w dół hierarchii</translation>
    </message>
    <message>
        <source>Add Label</source>
        <translation>Dodaj etykietę</translation>
    </message>
    <message>
        <source>Duplicate Label</source>
        <translation>Powiel etykietę</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Load label</source>
        <translation>Wczytaj etykietę</translation>
    </message>
    <message>
        <source>Refresh label</source>
        <translation>Odśwież etykietę</translation>
    </message>
    <message>
        <source>Failed to reload image %1</source>
        <translation>Nie udało się ponownie wczytać obrazu %1</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mapowanie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation>Przesunięcie X</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>Przesunięcie Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>Odbij poziomo</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>Odbij pionowo</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzaj</translation>
    </message>
    <message>
        <source>Label Properties</source>
        <translation>Właściwości etykiety</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Natężenie</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Głębokość</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>Współczynnik załamania</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Odblask</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>Dwustronna</translation>
    </message>
    <message>
        <source>Load Label</source>
        <translation>Wczytaj etykietę</translation>
    </message>
    <message>
        <source>Failed to load %1</source>
        <translation>Nie udało się wczytać %1</translation>
    </message>
    <message>
        <source>Not placed yet: this label shows nowhere until it is placed on the part. Click this mark or press Position, then click the part in the view.</source>
        <translation>Jeszcze nie umieszczona: ta etykieta nie jest nigdzie widoczna, dopóki nie zostanie umieszczona na części. Kliknij ten znak lub naciśnij „Położenie”, a potem kliknij część w widoku.</translation>
    </message>
</context>
<context>
    <name>LumMaterialLibrary</name>
    <message>
        <source>Lumetra material refresh</source>
        <translation>Odświeżanie materiałów Lumetra</translation>
    </message>
    <message>
        <source>Scanning for material updates</source>
        <translation>Wyszukiwanie aktualizacji materiałów</translation>
    </message>
    <message>
        <source>Updating %1 out of %2 materials</source>
        <translation>Aktualizowanie materiału %1 z %2</translation>
    </message>
    <message>
        <source>Incompatible material files have been found, please use the library import option to convert these files to Lumetra %1.</source>
        <translation>Znaleziono niezgodne pliki materiałów. Użyj opcji importu biblioteki, aby przekonwertować je do formatu Lumetra %1.</translation>
    </message>
    <message>
        <source>Ignore this message in the future</source>
        <translation>Nie pokazuj więcej tego komunikatu</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Nie udało się przenieść</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>Nie udało się przenieść następujących plików do %1:
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>Sprawdź uprawnienia do zapisu folderu i plików.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Failed to clone material.</source>
        <translation>Nie udało się sklonować materiału.</translation>
    </message>
    <message>
        <source>The folder %1 is read only.</source>
        <translation>Folder %1 jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>Could not write these material files:
</source>
        <translation>Nie można zapisać tych plików materiałów:
</translation>
    </message>
    <message>
        <source>Failed to read the file: %1</source>
        <translation>Nie udało się odczytać pliku: %1</translation>
    </message>
    <message>
        <source>This is not a valid material file: 
 %1</source>
        <translation>To nie jest prawidłowy plik materiału: 
 %1</translation>
    </message>
    <message>
        <source>%1 does not contain any material definitions.</source>
        <translation>%1 nie zawiera żadnych definicji materiałów.</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>Nie udało się utworzyć nowego folderu w %1.
Sprawdź uprawnienia do zapisu.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing</source>
        <translation>Nie można otworzyć %1 do zapisu</translation>
    </message>
    <message>
        <source>Export Lumetra Materials</source>
        <translation>Eksportuj materiały Lumetra</translation>
    </message>
    <message>
        <source>Lumetra Material Package (*.vmq)</source>
        <translation>Pakiet materiałów Lumetra (*.vmq)</translation>
    </message>
    <message>
        <source>Could not create configuration file %1</source>
        <translation>Nie można utworzyć pliku konfiguracji %1</translation>
    </message>
    <message>
        <source>Exporting items..</source>
        <translation>Eksportowanie elementów..</translation>
    </message>
    <message>
        <source>Materials: %1, textures: %2</source>
        <translation>Materiały: %1, tekstury: %2</translation>
    </message>
    <message>
        <source>Could not locate texture: %1</source>
        <translation>Nie można znaleźć tekstury: %1</translation>
    </message>
    <message>
        <source>These files share a file name, and only one of each can be imported from the package:
</source>
        <translation>Te pliki mają wspólną nazwę i z pakietu można zaimportować tylko po jednym z nich:
</translation>
    </message>
    <message>
        <source>Could not write the package %1.</source>
        <translation>Nie można zapisać pakietu %1.</translation>
    </message>
    <message>
        <source>Import Lumetra Materials</source>
        <translation>Importuj materiały Lumetra</translation>
    </message>
    <message>
        <source>All Files (*.vmq *.mtl);;Lumetra Material Package (*.vmq);;Lumetra 2 Materials (*.mtl)</source>
        <translation>Wszystkie pliki (*.vmq *.mtl);;Pakiet materiałów Lumetra (*.vmq);;Materiały Lumetra 2 (*.mtl)</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importowanie %1</translation>
    </message>
    <message>
        <source>Could not find Configuration.xml in the bundle. Aborting!</source>
        <translation>Nie znaleziono pliku Configuration.xml w pakiecie. Przerwano!</translation>
    </message>
    <message>
        <source>Import Lumetra Material Bundle</source>
        <translation>Importuj zestaw materiałów Lumetra</translation>
    </message>
    <message>
        <source>Importing Lumetra Material Bundle</source>
        <translation>Importowanie zestawu materiałów Lumetra</translation>
    </message>
    <message>
        <source>Importing items..</source>
        <translation>Importowanie elementów..</translation>
    </message>
    <message>
        <source>Invalid bundle. Aborting!</source>
        <translation>Nieprawidłowy zestaw. Przerwano!</translation>
    </message>
    <message>
        <source>Rename file %1</source>
        <translation>Zmień nazwę pliku %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>Nie można skopiować %1 do %2!</translation>
    </message>
    <message>
        <source>These files are named in the package but could not be taken from it:
</source>
        <translation>Te pliki są wymienione w pakiecie, ale nie udało się ich z niego pobrać:
</translation>
    </message>
</context>
<context>
    <name>LumMaterialMapPage</name>
    <message>
        <source>Procedurals</source>
        <translation>Proceduralne</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Texture Map</source>
        <translation>Mapa tekstury</translation>
    </message>
    <message>
        <source>Granite</source>
        <translation>Granit</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Skóra</translation>
    </message>
    <message>
        <source>Marble</source>
        <translation>Marmur</translation>
    </message>
    <message>
        <source>Noise (Texture)</source>
        <translation>Szum (tekstura)</translation>
    </message>
    <message>
        <source>Noise (Fractal)</source>
        <translation>Szum (fraktalny)</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Drewno</translation>
    </message>
    <message>
        <source>Mapping Tool</source>
        <translation>Narzędzie mapowania</translation>
    </message>
    <message>
        <source>Texture Type:</source>
        <translation>Typ tekstury:</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>Wczytaj ponownie teksturę</translation>
    </message>
    <message>
        <source>Load new texture</source>
        <translation>Wczytaj nową teksturę</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>Usuń teksturę</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Inverse Color</source>
        <translation>Kolor odwrócony</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>Tryb krycia</translation>
    </message>
    <message>
        <source>Planar X</source>
        <translation>Płaskie X</translation>
    </message>
    <message>
        <source>Planar Y</source>
        <translation>Płaskie Y</translation>
    </message>
    <message>
        <source>Planar Z</source>
        <translation>Płaskie Z</translation>
    </message>
    <message>
        <source>UV Coordinates</source>
        <translation>Współrzędne UV</translation>
    </message>
    <message>
        <source>Box Map</source>
        <translation>Mapowanie sześcienne</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sferyczne</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>Cylindryczne</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Planar</source>
        <translation>Płaskie</translation>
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
        <translation>Przesunięcie X</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>Przesunięcie Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>Wysokość wypukłości</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizuj</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzaj</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Odbij poziomo</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Odbij pionowo</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>Mapa normalnych</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
</context>
<context>
    <name>LumMaterialPropertiesWidget</name>
    <message>
        <source>Color Tweaker</source>
        <translation>Korektor kolorów</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Znajdź plik</translation>
    </message>
    <message>
        <source>IES Files</source>
        <translation>Pliki IES</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateDialog</name>
    <message>
        <source>Lumetra Material Templates</source>
        <translation>Szablony materiałów Lumetra</translation>
    </message>
    <message>
        <source>Add Template - Automatic</source>
        <translation>Dodaj szablon – automatycznie</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Część</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Add Template - Manual</source>
        <translation>Dodaj szablon – ręcznie</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Powiel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>To Scene</source>
        <translation>Do sceny</translation>
    </message>
    <message>
        <source>To Selection</source>
        <translation>Do zaznaczenia</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Szablony</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Dodaj element</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Usuń element</translation>
    </message>
    <message>
        <source>Drag and drop materials from the library to set the new material</source>
        <translation>Przeciągnij i upuść materiały z biblioteki, aby ustawić nowy materiał</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>Szablon materiału</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>Nie można zapisać szablonu materiału %1.</translation>
    </message>
    <message>
        <source>Source Type:</source>
        <translation>Typ źródła:</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Szablon %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please setup the folder to material templates.</source>
        <translation>Nie udało się utworzyć szablonu materiału %1.
Skonfiguruj folder szablonów materiałów.</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please check write permissions to %2.</source>
        <translation>Nie udało się utworzyć szablonu materiału %1.
Sprawdź uprawnienia do zapisu w %2.</translation>
    </message>
    <message>
        <source>Duplicate Material Template</source>
        <translation>Powiel szablon materiału</translation>
    </message>
    <message>
        <source>Failed to duplicate the current material template.
Please check permission for the folder with the material templates.</source>
        <translation>Nie udało się powielić bieżącego szablonu materiału.
Sprawdź uprawnienia folderu z szablonami materiałów.</translation>
    </message>
    <message>
        <source>Original Material</source>
        <translation>Materiał pierwotny</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>Nowy materiał</translation>
    </message>
    <message>
        <source>Delete the selected items?</source>
        <translation>Usunąć wybrane elementy?</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateList</name>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Powiel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1</source>
        <translation>Czy na pewno usunąć %1</translation>
    </message>
    <message>
        <source>Cannot delete read only material template.</source>
        <translation>Nie można usunąć szablonu materiału tylko do odczytu.</translation>
    </message>
    <message>
        <source>Could not remove every file of %1.</source>
        <translation>Nie można usunąć wszystkich plików %1.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateListDelegate</name>
    <message>
        <source>Material Template Rename</source>
        <translation>Zmiana nazwy szablonu materiału</translation>
    </message>
    <message>
        <source>Failed to rename material template from %1 to %2.</source>
        <translation>Nie udało się zmienić nazwy szablonu materiału z %1 na %2.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateManager</name>
    <message>
        <source>Import Material Template</source>
        <translation>Importuj szablon materiału</translation>
    </message>
    <message>
        <source>Template already exists.</source>
        <translation>Szablon już istnieje.</translation>
    </message>
    <message>
        <source>Do you wish to rename or overwrite existing template?</source>
        <translation>Czy zmienić nazwę, czy zastąpić istniejący szablon?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Zmień nazwę szablonu</translation>
    </message>
    <message>
        <source>Please rename the material template</source>
        <translation>Zmień nazwę szablonu materiału</translation>
    </message>
    <message>
        <source>Material Template Export</source>
        <translation>Eksport szablonu materiału</translation>
    </message>
    <message>
        <source>Please choose a material template to export.</source>
        <translation>Wybierz szablon materiału do eksportu.</translation>
    </message>
    <message>
        <source>Export Material Template</source>
        <translation>Eksportuj szablon materiału</translation>
    </message>
    <message>
        <source>Failed to write the material template package %1.</source>
        <translation>Nie udało się zapisać pakietu szablonu materiału %1.</translation>
    </message>
    <message>
        <source>No valid material template contained in %1</source>
        <translation>%1 nie zawiera prawidłowego szablonu materiału</translation>
    </message>
    <message>
        <source>Error loading template file: %1</source>
        <translation>Błąd wczytywania pliku szablonu: %1</translation>
    </message>
    <message>
        <source>Please setup a valid folder for Material Templates in Preferences.</source>
        <translation>Ustaw w Preferencjach prawidłowy folder szablonów materiałów.</translation>
    </message>
    <message>
        <source>Could not create a new folder in the material template folder.
Please check write permissons for %1.</source>
        <translation>Nie można utworzyć nowego folderu w folderze szablonów materiałów.
Sprawdź uprawnienia do zapisu w %1.</translation>
    </message>
    <message>
        <source>Failed to write to %1.
Please check permissions.</source>
        <translation>Nie udało się zapisać do %1.
Sprawdź uprawnienia.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateTreeWidget</name>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>Nowy materiał</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Dodaj element</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Usuń element</translation>
    </message>
</context>
<context>
    <name>LumModelProperties</name>
    <message>
        <source>Meter</source>
        <translation>Metr</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centymetr</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Milimetr</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Stopy</translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation>Informacje o scenie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Please input a valid name.</source>
        <translation>Podaj prawidłową nazwę.</translation>
    </message>
    <message>
        <source>File %1 already exists. Please use another name.</source>
        <translation>Plik %1 już istnieje. Użyj innej nazwy.</translation>
    </message>
    <message>
        <source>File %1 could not be renamed to %2.
Please check permissions.</source>
        <translation>Nie można zmienić nazwy pliku %1 na %2.
Sprawdź uprawnienia.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Jednostki:</translation>
    </message>
    <message>
        <source>Parts:</source>
        <translation>Części:</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>Trójkąty:</translation>
    </message>
</context>
<context>
    <name>LumMoveControl</name>
    <message>
        <source>Scale</source>
        <translation>Skaluj</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>Przyciągnij do podłoża</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokalny</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Globalny</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>Oś:</translation>
    </message>
    <message>
        <source>Shift+LMB drag to rotate by 15 degree increments</source>
        <translation>Shift+przeciąganie LPM obraca co 15 stopni</translation>
    </message>
</context>
<context>
    <name>LumNumberRange</name>
    <message>
        <source>At least %1</source>
        <translation>Co najmniej %1</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>Najwyżej %1</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Od %1 do %2</translation>
    </message>
</context>
<context>
    <name>LumObjectProperties</name>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Materiał:</translation>
    </message>
    <message>
        <source>Model Set</source>
        <translation>Zestaw modeli</translation>
    </message>
    <message>
        <source>Rounded Edges / Experimental</source>
        <translation>Zaokrąglone krawędzie / eksperymentalne</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Promień</translation>
    </message>
    <message>
        <source>Minimum Edge Angle</source>
        <translation>Minimalny kąt krawędzi</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Edytuj materiał</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>Połącz materiały</translation>
    </message>
    <message>
        <source>Unlink Materials</source>
        <translation>Rozłącz materiały</translation>
    </message>
    <message>
        <source>Add new Render Layer</source>
        <translation>Dodaj nową warstwę renderowania</translation>
    </message>
    <message>
        <source>Remove from Render Layer</source>
        <translation>Usuń z warstwy renderowania</translation>
    </message>
    <message>
        <source>Rename Render Layer</source>
        <translation>Zmień nazwę warstwy renderowania</translation>
    </message>
    <message>
        <source>Render Layer</source>
        <translation>Warstwa renderowania</translation>
    </message>
    <message>
        <source>Add New Model Set</source>
        <translation>Dodaj nowy zestaw modeli</translation>
    </message>
    <message>
        <source>Remove from Model Set</source>
        <translation>Usuń z zestawu modeli</translation>
    </message>
    <message>
        <source>Rename Model Set</source>
        <translation>Zmień nazwę zestawu modeli</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>Plik źródłowy: %1</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Obiekty</translation>
    </message>
    <message>
        <source>Link objects with material: %1</source>
        <translation>Połącz obiekty z materiałem: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>Podaj prawidłową nazwę obiektu.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Warstwa %1</translation>
    </message>
    <message>
        <source>Add Render Layer</source>
        <translation>Dodaj warstwę renderowania</translation>
    </message>
    <message>
        <source>Render Layer Name</source>
        <translation>Nazwa warstwy renderowania</translation>
    </message>
    <message>
        <source>Render layer %1 already exists. Please choose another name.</source>
        <translation>Warstwa renderowania %1 już istnieje. Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Add Model Set</source>
        <translation>Dodaj zestaw modeli</translation>
    </message>
    <message>
        <source>Model Set Name</source>
        <translation>Nazwa zestawu modeli</translation>
    </message>
</context>
<context>
    <name>LumOmbrelColorTweaker</name>
    <message>
        <source>Ombrel Color Tweaker</source>
        <translation>Korektor kolorów Ombrel</translation>
    </message>
    <message>
        <source>Near Spec</source>
        <translation>Blisko odbicia</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Na wprost</translation>
    </message>
    <message>
        <source>Flop</source>
        <translation>Pod kątem</translation>
    </message>
</context>
<context>
    <name>LumPlugin</name>
    <message>
        <source>Provides settings dialog</source>
        <translation>Udostępnia okno ustawień</translation>
    </message>
    <message>
        <source>Edit HDR image</source>
        <translation>Edytuj obraz HDR</translation>
    </message>
    <message>
        <source>Add highlight</source>
        <translation>Dodaj rozbłysk</translation>
    </message>
    <message>
        <source>Adds menu item to program menu</source>
        <translation>Dodaje pozycję do menu programu</translation>
    </message>
    <message>
        <source>Adds menu item to context menus of items in the Rendering tab in the Library window</source>
        <translation>Dodaje pozycję do menu kontekstowych elementów na karcie Rendery w oknie biblioteki</translation>
    </message>
    <message>
        <source>Provides a proxy for camera manipulation</source>
        <translation>Udostępnia pośrednika do sterowania kamerą</translation>
    </message>
    <message>
        <source>Import model through URI</source>
        <translation>Importuj model przez URI</translation>
    </message>
    <message>
        <source>Performs action on post scene save</source>
        <translation>Wykonuje akcję po zapisaniu sceny</translation>
    </message>
    <message>
        <source>Performs action on post package save</source>
        <translation>Wykonuje akcję po zapisaniu pakietu</translation>
    </message>
    <message>
        <source>Auto load</source>
        <translation>Wczytywanie automatyczne</translation>
    </message>
    <message>
        <source>Has a window</source>
        <translation>Ma okno</translation>
    </message>
    <message>
        <source>Tied to scene</source>
        <translation>Powiązana ze sceną</translation>
    </message>
    <message>
        <source>Generic Plugin</source>
        <translation>Wtyczka ogólna</translation>
    </message>
    <message>
        <source>Environment Plugin</source>
        <translation>Wtyczka otoczenia</translation>
    </message>
    <message>
        <source>Data Integration Plugin</source>
        <translation>Wtyczka integracji danych</translation>
    </message>
    <message>
        <source>Camera Input Device Plugin</source>
        <translation>Wtyczka urządzenia sterującego kamerą</translation>
    </message>
    <message>
        <source>None specified</source>
        <translation>Nie określono</translation>
    </message>
</context>
<context>
    <name>LumPluginContext</name>
    <message>
        <source>Version mismatch. Cannot load plugin %1.</source>
        <translation>Niezgodność wersji. Nie można wczytać wtyczki %1.</translation>
    </message>
    <message>
        <source>%1 will be enabled upon next start of Lumetra.</source>
        <translation>%1 zostanie włączona przy następnym uruchomieniu Lumetra.</translation>
    </message>
    <message>
        <source>%1 will be disabled upon next start of Lumetra.</source>
        <translation>%1 zostanie wyłączona przy następnym uruchomieniu Lumetra.</translation>
    </message>
    <message>
        <source>Could not copy plugin to the plugin directory! (%1 -&gt; %2)</source>
        <translation>Nie można skopiować wtyczki do katalogu wtyczek! (%1 -&gt; %2)</translation>
    </message>
    <message>
        <source>Could not create plugin directory!</source>
        <translation>Nie można utworzyć katalogu wtyczek!</translation>
    </message>
    <message>
        <source>Could not create plugin-32 directory!</source>
        <translation>Nie można utworzyć katalogu wtyczek 32-bitowych!</translation>
    </message>
    <message>
        <source>Could not create plugin-64 directory!</source>
        <translation>Nie można utworzyć katalogu wtyczek 64-bitowych!</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>No plug-ins are installed.</source>
        <translation>Nie zainstalowano żadnych wtyczek.</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Wtyczki</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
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
        <translation>Stan:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Capabilities:</source>
        <translation>Możliwości:</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Wczytana</translation>
    </message>
    <message>
        <source>Unloaded</source>
        <translation>Niewczytana</translation>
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
    <name>LumPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Save video</source>
        <translation>Zapisz wideo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>The renderer gave no picture for frame %1.</source>
        <translation>Renderer nie zwrócił obrazu dla klatki %1.</translation>
    </message>
    <message>
        <source>Calculating seconds remaining</source>
        <translation>Obliczanie pozostałego czasu</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) remaining</source>
        <translation>
            <numerusform>Pozostała %n sekunda</numerusform>
            <numerusform>Pozostały %n sekundy</numerusform>
            <numerusform>Pozostało %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Generating movie file</source>
        <translation>Generowanie pliku filmu</translation>
    </message>
    <message>
        <source>The frames cannot be written to %1.</source>
        <translation>Nie można zapisać klatek w %1.</translation>
    </message>
    <message>
        <source>The movie encoder %1 cannot be started.</source>
        <translation>Nie można uruchomić kodera filmu %1.</translation>
    </message>
    <message>
        <source>The movie encoder took longer than %1 seconds.</source>
        <translation>Koder filmu pracował dłużej niż %1 s.</translation>
    </message>
    <message>
        <source>The movie encoder failed:</source>
        <translation>Błąd kodera filmu:</translation>
    </message>
    <message>
        <source>There is no preview during a realtime network session.</source>
        <translation>Podgląd jest niedostępny podczas sieciowej sesji czasu rzeczywistego.</translation>
    </message>
    <message>
        <source>The preview cannot be made: there is no renderer or no folder.</source>
        <translation>Nie można utworzyć podglądu: brak renderera lub folderu.</translation>
    </message>
    <message>
        <source>Rendering preview frames</source>
        <translation>Renderowanie klatek podglądu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Save video to</source>
        <translation>Zapisz wideo w</translation>
    </message>
    <message>
        <source>There is no movie to save.</source>
        <translation>Brak filmu do zapisania.</translation>
    </message>
    <message>
        <source>The movie cannot be saved as %1.</source>
        <translation>Nie można zapisać filmu jako %1.</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Zamknij podgląd</translation>
    </message>
    <message>
        <source>Are you sure you want to close the preview window without saving the animation?</source>
        <translation>Czy na pewno zamknąć okno podglądu bez zapisania animacji?</translation>
    </message>
</context>
<context>
    <name>LumProjectMaterialView</name>
    <message>
        <source>Rendering material spheres</source>
        <translation>Renderowanie kul materiałów</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Rename Material</source>
        <translation>Zmień nazwę materiału</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>Zapisz nazwę materiału</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>Nie można zapisać nazwy materiału: %1</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Edytuj materiał</translation>
    </message>
    <message>
        <source>Copy Material</source>
        <translation>Kopiuj materiał</translation>
    </message>
    <message>
        <source>Render Selected Thumbnail</source>
        <translation>Renderuj wybraną miniaturę</translation>
    </message>
    <message>
        <source>Render All Thumbnails</source>
        <translation>Renderuj wszystkie miniatury</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>Połącz materiały</translation>
    </message>
    <message>
        <source>Select Parts with Material</source>
        <translation>Zaznacz części z materiałem</translation>
    </message>
    <message>
        <source>Save to Library</source>
        <translation>Zapisz w bibliotece</translation>
    </message>
</context>
<context>
    <name>LumProjectWindow</name>
    <message>
        <source>Scene</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>Scene Tree</source>
        <translation>Drzewo sceny</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Material Editing</source>
        <translation>Edycja materiału</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Otoczenie</translation>
    </message>
    <message>
        <source>Environment and Background</source>
        <translation>Otoczenie i tło</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ustawienia kamery</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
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
        <translation>Materiały</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animacja</translation>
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
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Compressed single file size: %1
Estimated output size for all files: %2</source>
        <translation>Rozmiar pojedynczego skompresowanego pliku: %1
Szacowany rozmiar wszystkich plików: %2</translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewWindow</name>
    <message>
        <source>Image Quality Preview</source>
        <translation>Podgląd jakości obrazu</translation>
    </message>
</context>
<context>
    <name>LumQueueProgressDialog</name>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Lumetra Network Queue Connection</source>
        <translation>Połączenie z kolejką sieciową Lumetra</translation>
    </message>
    <message>
        <source>Failed to connect to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>Nie udało się połączyć z kolejką sieciową Lumetra.
Sprawdź, czy kolejka jest zainstalowana i uruchomiona.</translation>
    </message>
    <message>
        <source>Connecting to Lumetra Network Queue</source>
        <translation>Łączenie z kolejką sieciową Lumetra</translation>
    </message>
    <message>
        <source>Sending job to Lumetra Network Queue</source>
        <translation>Wysyłanie zadania do kolejki sieciowej Lumetra</translation>
    </message>
    <message>
        <source>Validating Lumetra Queue Connection</source>
        <translation>Sprawdzanie połączenia z kolejką Lumetra</translation>
    </message>
    <message>
        <source>Could not send job to Lumetra Network Queue.
Check if Queue is connected to the Network Master.</source>
        <translation>Nie można wysłać zadania do kolejki sieciowej Lumetra.
Sprawdź, czy kolejka jest połączona z serwerem sieciowym.</translation>
    </message>
    <message>
        <source>Could not connect to Lumetra Network Queue.
Check if Queue is connected to the Network Master.
Also check if Queue version is newer than %1</source>
        <translation>Nie można połączyć się z kolejką sieciową Lumetra.
Sprawdź, czy kolejka jest połączona z serwerem sieciowym.
Sprawdź też, czy wersja kolejki jest nowsza niż %1</translation>
    </message>
    <message>
        <source>Failed to send job to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>Nie udało się wysłać zadania do kolejki sieciowej Lumetra.
Sprawdź, czy kolejka jest zainstalowana i uruchomiona.</translation>
    </message>
    <message>
        <source>Could not connect to the Lumetra Network Queue.
Trying to start Queue and reconnect.</source>
        <translation>Nie można połączyć się z kolejką sieciową Lumetra.
Próba uruchomienia kolejki i ponownego połączenia.</translation>
    </message>
    <message>
        <source>Retry connecting to Lumetra Network Queue</source>
        <translation>Ponów łączenie z kolejką sieciową Lumetra</translation>
    </message>
    <message>
        <source>Disconnected from the Lumetra Network Queue</source>
        <translation>Rozłączono z kolejką sieciową Lumetra</translation>
    </message>
    <message>
        <source>Failed to finish within the 30 second timeout period.</source>
        <translation>Nie zakończono w limicie czasu 30 s.</translation>
    </message>
</context>
<context>
    <name>LumRGBColorInput</name>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
</context>
<context>
    <name>LumRTClusterSettingsDialog</name>
    <message>
        <source>Manage Realtime Network Rendering Clusters</source>
        <translation>Zarządzaj klastrami sieciowego renderowania w czasie rzeczywistym</translation>
    </message>
    <message>
        <source>New Cluster</source>
        <translation>Nowy klaster</translation>
    </message>
    <message>
        <source>Remove Cluster</source>
        <translation>Usuń klaster</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Save Cluster</source>
        <translation>Zapisz klaster</translation>
    </message>
    <message>
        <source>Clusters:</source>
        <translation>Klastry:</translation>
    </message>
    <message>
        <source>Enter Cluster name</source>
        <translation>Podaj nazwę klastra</translation>
    </message>
    <message>
        <source>Cluster name:</source>
        <translation>Nazwa klastra:</translation>
    </message>
    <message>
        <source>Error in cluster name</source>
        <translation>Błąd w nazwie klastra</translation>
    </message>
    <message>
        <source>No cluster name was entered</source>
        <translation>Nie podano nazwy klastra</translation>
    </message>
    <message>
        <source>Illegal character entered, please don&apos;t use any of the following characters: %1 and whitespaces</source>
        <translation>Wprowadzono niedozwolony znak; nie używaj następujących znaków: %1 ani spacji</translation>
    </message>
    <message>
        <source>Cluster already exists, please enter a unique name</source>
        <translation>Klaster już istnieje; podaj unikatową nazwę</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>Wybierz klaster</translation>
    </message>
    <message>
        <source>No cluster have been selected.</source>
        <translation>Nie wybrano klastra.</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContext</name>
    <message>
        <source>Click to select the camera &quot;look at&quot; point</source>
        <translation>Kliknij, aby wybrać punkt „patrz na” kamery</translation>
    </message>
    <message>
        <source>Click to select the depth of field focus point</source>
        <translation>Kliknij, aby wybrać punkt ostrości głębi ostrości</translation>
    </message>
    <message>
        <source>Click to position the label</source>
        <translation>Kliknij, aby umieścić etykietę</translation>
    </message>
    <message>
        <source>Click to position texture</source>
        <translation>Kliknij, aby umieścić teksturę</translation>
    </message>
    <message>
        <source>Ctrl+Click adds highlight, click and drag to position</source>
        <translation>Ctrl+klik dodaje rozbłysk, przeciągnij, aby umieścić</translation>
    </message>
    <message>
        <source>Click and drag to position diffuse highlight. (Ctrl+click for new)</source>
        <translation>Kliknij i przeciągnij, aby umieścić rozproszony rozbłysk. (Ctrl+klik tworzy nowy)</translation>
    </message>
    <message>
        <source>Click to select helper object</source>
        <translation>Kliknij, aby wybrać obiekt pomocniczy</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContextMenu</name>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Widoczność</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Usuń zaznaczenie</translation>
    </message>
    <message>
        <source>Delete Part</source>
        <translation>Usuń część</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Edytuj materiał</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>Wybierz materiał</translation>
    </message>
    <message>
        <source>Unlink Material</source>
        <translation>Odłącz materiał</translation>
    </message>
    <message>
        <source>Add Material to Library</source>
        <translation>Dodaj materiał do biblioteki</translation>
    </message>
    <message>
        <source>Select Parts With Material</source>
        <translation>Zaznacz części z materiałem</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>Zastosuj wybrany materiał</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>Zastosuj kopię materiału</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>Przesuń część</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>Przesuń model</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Przesuń zaznaczenie</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>Ukryj zaznaczenie</translation>
    </message>
    <message>
        <source>Hide Part</source>
        <translation>Ukryj część</translation>
    </message>
    <message>
        <source>Show Part in Scene Tree</source>
        <translation>Pokaż część w drzewie sceny</translation>
    </message>
    <message>
        <source>Show Only</source>
        <translation>Pokaż tylko to</translation>
    </message>
    <message>
        <source>Undo Hide Part</source>
        <translation>Cofnij ukrycie części</translation>
    </message>
    <message>
        <source>Show All Parts</source>
        <translation>Pokaż wszystkie części</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>Patrz na</translation>
    </message>
    <message>
        <source>Look At Object Center</source>
        <translation>Patrz na środek obiektu</translation>
    </message>
    <message>
        <source>Center and Fit Object</source>
        <translation>Wyśrodkuj i dopasuj obiekt</translation>
    </message>
    <message>
        <source>Import Linked</source>
        <translation>Importuj jako połączone</translation>
    </message>
</context>
<context>
    <name>LumRealtimeNetworkDiagnosticsDialog</name>
    <message>
        <source>Synchronize frames</source>
        <translation>Synchronizuj klatki</translation>
    </message>
    <message>
        <source>Auto load balance</source>
        <translation>Automatyczne równoważenie obciążenia</translation>
    </message>
    <message>
        <source>Show Regions</source>
        <translation>Pokaż regiony</translation>
    </message>
    <message>
        <source>Load balance</source>
        <translation>Równoważenie obciążenia</translation>
    </message>
    <message>
        <source>Realtime Network Diagnostics</source>
        <translation>Diagnostyka sieci czasu rzeczywistego</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Rdzenie</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>Klatka nr</translation>
    </message>
    <message>
        <source>Y-start</source>
        <translation>Początek Y</translation>
    </message>
    <message>
        <source>Y-end</source>
        <translation>Koniec Y</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Opóźnienie</translation>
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
        <translation>Rozpocznij sesję</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Enable diagnostics</source>
        <translation>Włącz diagnostykę</translation>
    </message>
    <message>
        <source>Realtime Network Rendering</source>
        <translation>Sieciowe renderowanie w czasie rzeczywistym</translation>
    </message>
    <message>
        <source>Network Clusters:</source>
        <translation>Klastry sieciowe:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>Wybierz klaster</translation>
    </message>
    <message>
        <source>Please select a cluster</source>
        <translation>Wybierz klaster</translation>
    </message>
    <message>
        <source>Generating scene</source>
        <translation>Generowanie sceny</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Sending job to slaves</source>
        <translation>Wysyłanie zadania do węzłów roboczych</translation>
    </message>
    <message>
        <source>Failed to start Realtime Network</source>
        <translation>Nie udało się uruchomić sieci czasu rzeczywistego</translation>
    </message>
    <message>
        <source>Realtime Network Rendering loading scene</source>
        <translation>Sieciowe renderowanie w czasie rzeczywistym: wczytywanie sceny</translation>
    </message>
    <message>
        <source>An error occurred: %1</source>
        <translation>Wystąpił błąd: %1</translation>
    </message>
    <message>
        <source>No clusters returned, please make sure to configure the clusters in the Queue</source>
        <translation>Nie zwrócono żadnych klastrów; skonfiguruj klastry w kolejce</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n core(s))</source>
        <translation>
            <numerusform>%1 (%n rdzeń)</numerusform>
            <numerusform>%1 (%n rdzenie)</numerusform>
            <numerusform>%1 (%n rdzeni)</numerusform>
        </translation>
    </message>
    <message>
        <source>Realtime Network Rendering slaves connecting</source>
        <translation>Sieciowe renderowanie w czasie rzeczywistym: łączenie węzłów roboczych</translation>
    </message>
    <message>
        <source>Unable to listen on port %1</source>
        <translation>Nie można nasłuchiwać na porcie %1</translation>
    </message>
    <message>
        <source>RT Session running</source>
        <translation>Sesja czasu rzeczywistego trwa</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Zatrzymaj sesję</translation>
    </message>
    <message>
        <source>Realtime Network Session Ended</source>
        <translation>Sieciowa sesja czasu rzeczywistego zakończona</translation>
    </message>
    <message>
        <source>Disconnected from Queue</source>
        <translation>Rozłączono z kolejką</translation>
    </message>
    <message>
        <source>Unable to connect to the Network Queue.</source>
        <translation>Nie można połączyć się z kolejką sieciową.</translation>
    </message>
</context>
<context>
    <name>LumRealtimeOverlay</name>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Set Environment</source>
        <translation>Ustaw otoczenie</translation>
    </message>
    <message>
        <source>Set Backplate</source>
        <translation>Ustaw obraz tła</translation>
    </message>
    <message>
        <source>LumetraVR Preview</source>
        <translation>Podgląd LumetraVR</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>Trójkąty:</translation>
    </message>
    <message>
        <source>Res:</source>
        <translation>Rozdz.:</translation>
    </message>
    <message>
        <source>Focal Length:</source>
        <translation>Ogniskowa:</translation>
    </message>
</context>
<context>
    <name>LumRenderAnimationWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>Uwzględnij kanał alfa (przezroczystość)</translation>
    </message>
    <message>
        <source>Video Output</source>
        <translation>Wyjście wideo</translation>
    </message>
    <message>
        <source>Frames Output</source>
        <translation>Wyjście klatek</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Ustawienia wstępne</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Zakres czasu</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>Cały czas trwania</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Obszar roboczy</translation>
    </message>
    <message>
        <source>Frame range</source>
        <translation>Zakres klatek</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Klatki</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Wybierz folder</translation>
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
        <translation>AVI (bez kompresji)</translation>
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
        <translation>Błąd uruchamiania Lumetra</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra.
The startup file, startup.zsn, is missing or unreadable.
Please reinstall Lumetra to correct this issue.</source>
        <translation>Nie można zainicjować Lumetra.
Plik startowy startup.zsn nie istnieje lub nie można go odczytać.
Zainstaluj ponownie Lumetra, aby rozwiązać ten problem.</translation>
    </message>
    <message>
        <source>Cannot start Lumetra (already installed?)</source>
        <translation>Nie można uruchomić Lumetra (już zainstalowana?)</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra</source>
        <translation>Nie udało się zainicjować Lumetra</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra. Incompatible render version.</source>
        <translation>Nie udało się zainicjować Lumetra. Niezgodna wersja renderera.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Lumetra requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra wymaga procesora z zestawem instrukcji SSE2 lub nowszym. Uruchomienie Lumetra na tym komputerze nie jest możliwe. W razie pytań prosimy o kontakt z Orvane pod adresem %1</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra API</source>
        <translation>Nie udało się zainicjować API Lumetra</translation>
    </message>
    <message>
        <source>%1 is broken and contains invalid data. Loading blank scene instead.</source>
        <translation>%1 jest uszkodzony i zawiera nieprawidłowe dane. Zamiast niego wczytano pustą scenę.</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer release of Lumetra to open this file.</source>
        <translation>Nieobsługiwana wersja. Do otwarcia tego pliku potrzebna jest nowsza wersja Lumetra.</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra</source>
        <translation>Nie można zainicjować Lumetra</translation>
    </message>
    <message>
        <source>The scene&apos;s output folder %1 does not exist on this computer: %2 is offered instead.</source>
        <translation>Folder wyjściowy sceny %1 nie istnieje na tym komputerze: zamiast niego proponowany jest %2.</translation>
    </message>
    <message>
        <source>Could not find texture %1</source>
        <translation>Nie można znaleźć tekstury %1</translation>
    </message>
    <message>
        <source>Could not find texture %1: %2 of the same name is used in its place.</source>
        <translation>Nie można znaleźć tekstury %1: zamiast niej używany jest plik %2 o tej samej nazwie.</translation>
    </message>
    <message>
        <source>Could not find the backplate %1</source>
        <translation>Nie można znaleźć obrazu tła %1</translation>
    </message>
    <message>
        <source>Could not find the backplate %1: %2 of the same name is used in its place.</source>
        <translation>Nie można znaleźć obrazu tła %1: zamiast niego używany jest plik %2 o tej samej nazwie.</translation>
    </message>
    <message>
        <source>Could not find the environment image %1</source>
        <translation>Nie można znaleźć obrazu otoczenia %1</translation>
    </message>
    <message>
        <source>Could not find the environment image %1: %2 of the same name is used in its place.</source>
        <translation>Nie można znaleźć obrazu otoczenia %1: zamiast niego używany jest plik %2 o tej samej nazwie.</translation>
    </message>
    <message>
        <source>Could not find the label picture %1</source>
        <translation>Nie można znaleźć obrazu etykiety %1</translation>
    </message>
    <message>
        <source>Could not find the label picture %1: %2 of the same name is used in its place.</source>
        <translation>Nie można znaleźć obrazu etykiety %1: zamiast niego używany jest plik %2 o tej samej nazwie.</translation>
    </message>
    <message>
        <source>Could not find the bump map %1</source>
        <translation>Nie można znaleźć mapy wypukłości %1</translation>
    </message>
    <message>
        <source>Could not find the bump map %1: %2 of the same name is used in its place.</source>
        <translation>Nie można znaleźć mapy wypukłości %1: zamiast niej używany jest plik %2 o tej samej nazwie.</translation>
    </message>
</context>
<context>
    <name>LumRenderDialog</name>
    <message>
        <source>Render</source>
        <translation>Renderuj</translation>
    </message>
    <message>
        <source>Render options</source>
        <translation>Opcje renderowania</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Kolejka</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Przebiegi</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation>Lumetra</translation>
    </message>
    <message>
        <source>Network Queue went offline</source>
        <translation>Kolejka sieciowa przeszła w tryb offline</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Maximum time quality setting cannot be used with network rendering.
Please select another quality mode.</source>
        <translation>Ustawienia jakości „maksymalny czas” nie można używać z renderowaniem sieciowym.
Wybierz inny tryb jakości.</translation>
    </message>
    <message>
        <source>&amp;Process queue</source>
        <translation>&amp;Przetwarzaj kolejkę</translation>
    </message>
    <message>
        <source>Change Quality Settings</source>
        <translation>Zmień ustawienia jakości</translation>
    </message>
    <message>
        <source>The maximum time quality setting is not supported with network rendering.
Please go to the quality tab and change it before using the &quot;send to network&quot; render mode.</source>
        <translation>Ustawienie jakości „maksymalny czas” nie jest obsługiwane przy renderowaniu sieciowym.
Przed użyciem trybu „wyślij do sieci” zmień je na karcie jakości.</translation>
    </message>
    <message>
        <source>Render in background</source>
        <translation>Renderuj w tle</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>Dodaj do kolejki</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>Wyślij do sieci</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>Nie można utworzyć folderu wyjściowego %1</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>You cannot use EXR or TIFF 32 for the frames when encoding a movie!</source>
        <translation>Przy kodowaniu filmu nie można używać formatu EXR ani TIFF 32 dla klatek!</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both!</source>
        <translation>Wybierz kodowanie wideo, tworzenie klatek lub oba!</translation>
    </message>
    <message>
        <source>Please specify a name for LumetraVR.</source>
        <translation>Podaj nazwę dla LumetraVR.</translation>
    </message>
    <message>
        <source>The LumetraVR name &quot;%1&quot; cannot name a file.</source>
        <translation>Nazwa LumetraVR „%1” nie może być nazwą pliku.</translation>
    </message>
    <message>
        <source>The delta between the horizontal angles is larger than 360.0 degrees.</source>
        <translation>Różnica między kątami poziomymi przekracza 360,0 stopni.</translation>
    </message>
    <message>
        <source>The delta between the vertical angles is larger than 360.0 degrees.</source>
        <translation>Różnica między kątami pionowymi przekracza 360,0 stopni.</translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation>Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation>Folder wyjściowy nie istnieje.</translation>
    </message>
    <message>
        <source>Do you wish to create the output folder at &quot;%1?&quot;</source>
        <translation>Czy utworzyć folder wyjściowy w „%1”?</translation>
    </message>
    <message>
        <source>Unable to create the output folder.</source>
        <translation>Nie można utworzyć folderu wyjściowego.</translation>
    </message>
    <message>
        <source>Cannot create movie output folder: %1!</source>
        <translation>Nie można utworzyć folderu wyjściowego filmu: %1!</translation>
    </message>
    <message>
        <source>Saved movie to %1</source>
        <translation>Zapisano film w %1</translation>
    </message>
    <message>
        <source>Open directory</source>
        <translation>Otwórz katalog</translation>
    </message>
    <message>
        <source>Saved render to %1</source>
        <translation>Zapisano render w %1</translation>
    </message>
    <message>
        <source>The render was stopped before its first pixel: no picture was saved.</source>
        <translation>Renderowanie zatrzymano przed pierwszym pikselem: nie zapisano żadnego obrazu.</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>Nie udało się zaktualizować kolejki.
Upewnij się, że masz uprawnienia do zapisu w
%1</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>Nie udało się dodać do kolejki</translation>
    </message>
    <message>
        <source>Added to the queue</source>
        <translation>Dodano do kolejki</translation>
    </message>
    <message>
        <source>Rendering in the background. The view stays paused: Shift+P resumes it.</source>
        <translation>Renderowanie w tle. Widok pozostaje wstrzymany: Shift+P go wznawia.</translation>
    </message>
    <message>
        <source>Saved frames to %1</source>
        <translation>Zapisano klatki w %1</translation>
    </message>
    <message>
        <source>Saved LumetraVR viewer to %1</source>
        <translation>Zapisano przeglądarkę LumetraVR w %1</translation>
    </message>
    <message>
        <source>Saved network render to %1</source>
        <translation>Zapisano render sieciowy w %1</translation>
    </message>
    <message>
        <source>Network queue result saved to: %1</source>
        <translation>Wynik kolejki sieciowej zapisano w: %1</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2</source>
        <translation>Zadanie sieciowe %1 nie powiodło się: %2</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2. The frames that it rendered before are in %3</source>
        <translation>Zadanie sieciowe %1 nie powiodło się: %2. Klatki wyrenderowane wcześniej są w %3</translation>
    </message>
</context>
<context>
    <name>LumRenderImageWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>Uwzględnij kanał alfa (przezroczystość)</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Ustawienia wstępne</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>cal</translation>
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
        <translation>Wyjście obrazu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Rozmiar wydruku</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>%1 X %2 %3 at %4</source>
        <comment>print width, print height, unit, resolution</comment>
        <translation>%1 X %2 %3 przy %4</translation>
    </message>
</context>
<context>
    <name>LumRenderMainTab</name>
    <message>
        <source>Still Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Render Mode</source>
        <translation>Tryb renderowania</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>W tle</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>Dodaj do kolejki</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>Wyślij do sieci</translation>
    </message>
    <message>
        <source>There are no animations present in the scene. Please assign your animations via the animation wizard or the scene tree&apos;s right-click menu</source>
        <translation>W scenie nie ma animacji. Przypisz animacje w kreatorze animacji lub w menu kontekstowym drzewa sceny</translation>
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
        <translation>Kodowanie pliku wideo..</translation>
    </message>
    <message>
        <source>Could not create the animation video file! The encoder crashed.</source>
        <translation>Nie można utworzyć pliku wideo animacji! Koder uległ awarii.</translation>
    </message>
    <message>
        <source>Could not create the animation video file! Error code %1</source>
        <translation>Nie można utworzyć pliku wideo animacji! Kod błędu %1</translation>
    </message>
    <message>
        <source>Could not start the video encoder %1</source>
        <translation>Nie można uruchomić kodera wideo %1</translation>
    </message>
</context>
<context>
    <name>LumRenderNetworkTab</name>
    <message>
        <source>Open network queue</source>
        <translation>Otwórz kolejkę sieciową</translation>
    </message>
    <message>
        <source>Set Network Queue Location</source>
        <translation>Ustaw położenie kolejki sieciowej</translation>
    </message>
    <message>
        <source>Network Rendering</source>
        <translation>Renderowanie sieciowe</translation>
    </message>
    <message>
        <source>Status: Not Found</source>
        <translation>Stan: nie znaleziono</translation>
    </message>
    <message>
        <source>Status: Connected</source>
        <translation>Stan: połączono</translation>
    </message>
    <message>
        <source>Status: Installed</source>
        <translation>Stan: zainstalowano</translation>
    </message>
    <message>
        <source>Find Lumetra Network Queue</source>
        <translation>Znajdź kolejkę sieciową Lumetra</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Error in filename</source>
        <translation>Błąd w nazwie pliku</translation>
    </message>
    <message>
        <source>Please select the network rendering queue application.</source>
        <translation>Wybierz aplikację kolejki renderowania sieciowego.</translation>
    </message>
</context>
<context>
    <name>LumRenderPassesTab</name>
    <message>
        <source>Output</source>
        <translation>Wyjście</translation>
    </message>
    <message>
        <source>Depth pass</source>
        <translation>Przebieg głębi</translation>
    </message>
    <message>
        <source>Geometric normal pass</source>
        <translation>Przebieg normalnych geometrii</translation>
    </message>
    <message>
        <source>Clown pass</source>
        <translation>Przebieg maski obiektów</translation>
    </message>
    <message>
        <source>Render layers</source>
        <translation>Warstwy renderowania</translation>
    </message>
    <message>
        <source>The passes are written beside a still, and beside every frame of an animation that keeps its frames. A movie without &quot;Frames Output&quot; gets none.</source>
        <translation>Przebiegi są zapisywane obok obrazu oraz obok każdej klatki animacji, która zachowuje klatki. Film bez „Wyjścia klatek” nie otrzymuje żadnych.</translation>
    </message>
</context>
<context>
    <name>LumRenderQualityTab</name>
    <message>
        <source>Per frame</source>
        <translation>Na klatkę</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Milisekundy</translation>
    </message>
    <message>
        <source>Total duration</source>
        <translation>Całkowity czas</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Próbki</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>Odbicia promieni</translation>
    </message>
    <message>
        <source>Anti aliasing</source>
        <translation>Wygładzanie krawędzi</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Cienie</translation>
    </message>
    <message>
        <source>Global illumination</source>
        <translation>Oświetlenie globalne</translation>
    </message>
    <message>
        <source>DOF</source>
        <translation>Głębia ostrości</translation>
    </message>
    <message>
        <source>Caustics</source>
        <translation>Kaustyki</translation>
    </message>
    <message>
        <source>Pixel blur</source>
        <translation>Rozmycie pikseli</translation>
    </message>
    <message>
        <source>Sharp shadows</source>
        <translation>Ostre cienie</translation>
    </message>
    <message>
        <source>Sharper texture filtering</source>
        <translation>Ostrzejsze filtrowanie tekstur</translation>
    </message>
    <message>
        <source>Global illumination cache</source>
        <translation>Pamięć podręczna oświetlenia globalnego</translation>
    </message>
    <message>
        <source>Maximum time</source>
        <translation>Maksymalny czas</translation>
    </message>
    <message>
        <source>Maximum samples</source>
        <translation>Maksymalna liczba próbek</translation>
    </message>
    <message>
        <source>Advanced control</source>
        <translation>Sterowanie zaawansowane</translation>
    </message>
    <message>
        <source>Samples per frame</source>
        <translation>Próbki na klatkę</translation>
    </message>
</context>
<context>
    <name>LumRenderQueueTab</name>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Render queue</source>
        <translation>Kolejka renderowania</translation>
    </message>
    <message>
        <source>Stop render queue processing</source>
        <translation>Zatrzymaj przetwarzanie kolejki renderowania</translation>
    </message>
    <message>
        <source>Jobs done: %v of %m</source>
        <translation>Ukończone zadania: %v z %m</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Add job</source>
        <translation>Dodaj zadanie</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>Wyślij do sieci</translation>
    </message>
    <message>
        <source>Delete job</source>
        <translation>Usuń zadanie</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Incompatible Mode</source>
        <translation>Niezgodny tryb</translation>
    </message>
    <message>
        <source>Job &quot;%1&quot; cannot be sent to network rendering because it is in maximum time mode and maximum time mode can only be rendered locally.</source>
        <translation>Zadania „%1” nie można wysłać do renderowania sieciowego, ponieważ jest w trybie maksymalnego czasu, który można renderować tylko lokalnie.</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>Nie udało się dodać do kolejki</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>Nie udało się zaktualizować kolejki.
Upewnij się, że masz uprawnienia do zapisu w
%1</translation>
    </message>
    <message>
        <source>Error reading the queue</source>
        <translation>Błąd odczytu kolejki</translation>
    </message>
    <message>
        <source>Failed to read the queue file.
The queue will be reset.</source>
        <translation>Nie udało się odczytać pliku kolejki.
Kolejka zostanie wyczyszczona.</translation>
    </message>
    <message>
        <source>Error resetting the queue</source>
        <translation>Błąd czyszczenia kolejki</translation>
    </message>
    <message>
        <source>Failed to reset the queue.
Please manually delete the file %1</source>
        <translation>Nie udało się wyczyścić kolejki.
Usuń ręcznie plik %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Ostatnia zmiana: %1</translation>
    </message>
    <message>
        <source>Delete job?</source>
        <translation>Usunąć zadanie?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected jobs?</source>
        <translation>Czy na pewno usunąć wybrane zadania?</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>Nie udało się usunąć</translation>
    </message>
    <message>
        <source>Failed to delete file.
Please make sure there is write permissions to
%1</source>
        <translation>Nie udało się usunąć pliku.
Upewnij się, że masz uprawnienia do zapisu w
%1</translation>
    </message>
    <message>
        <source>Queue job %1 failed; it stays in the queue</source>
        <translation>Zadanie kolejki %1 nie powiodło się; pozostaje w kolejce</translation>
    </message>
    <message>
        <source>Queue result saved to: %1</source>
        <translation>Wynik kolejki zapisano w: %1</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment successful</source>
        <translation>Wdrożenie VR z kolejki przez FTP powiodło się</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment failed</source>
        <translation>Wdrożenie VR z kolejki przez FTP nie powiodło się</translation>
    </message>
    <message>
        <source>Cannot start %1 for the queue job %2</source>
        <translation>Nie można uruchomić %1 dla zadania kolejki %2</translation>
    </message>
    <message>
        <source>Cancel render queue</source>
        <translation>Anuluj kolejkę renderowania</translation>
    </message>
    <message>
        <source>Do you wish to cancel the processing of the render queue?</source>
        <translation>Czy anulować przetwarzanie kolejki renderowania?</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2</source>
        <translation>Kolejka renderowania zakończona. Zapisane wyniki: %1 z %2</translation>
    </message>
    <message>
        <source>Queue result saved to: %1 (render region %2)</source>
        <translation>Wynik kolejki zapisano w: %1 (region renderowania %2)</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2. Rendered as a render region only: %3</source>
        <translation>Kolejka renderowania zakończona. Zapisane wyniki: %1 z %2. Wyrenderowano tylko region renderowania: %3</translation>
    </message>
</context>
<context>
    <name>LumRenderRegionTab</name>
    <message>
        <source>Region render</source>
        <translation>Renderowanie regionu</translation>
    </message>
    <message>
        <source>Region position:</source>
        <translation>Położenie regionu:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Od lewej:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Od góry:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
</context>
<context>
    <name>LumRenderVRWidget</name>
    <message>
        <source>No centre chosen: all models turn about the point that the view looks at.</source>
        <translation>Nie wybrano środka: wszystkie modele obracają się wokół punktu, na który patrzy widok.</translation>
    </message>
    <message>
        <source>Rotation Control</source>
        <translation>Sterowanie obrotem</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>Sterowanie płynnością</translation>
    </message>
    <message>
        <source>Animation Frames</source>
        <translation>Klatki animacji</translation>
    </message>
    <message>
        <source>Time Range:</source>
        <translation>Zakres czasu:</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>Cały czas trwania</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Obszar roboczy</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>Zapętl animację</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>Klatki w poziomie</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>Klatki w pionie</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>Liczba obrazów do wyrenderowania</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>Przyrost kąta w poziomie</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>Przyrost kąta w pionie</translation>
    </message>
    <message>
        <source>Resulting FPS</source>
        <translation>Wynikowa liczba FPS</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Angle Control</source>
        <translation>Sterowanie kątem</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>Wyjście LumetraVR</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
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
        <translation>Kanał alfa</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Jakość obrazu</translation>
    </message>
    <message>
        <source>Create iBooks widget</source>
        <translation>Utwórz widżet iBooks</translation>
    </message>
    <message>
        <source>Create iBooks widget to use with iBooks author</source>
        <translation>Utwórz widżet iBooks do użycia w iBooks Author</translation>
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
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Down-scale with browser width</source>
        <translation>Zmniejszaj wraz z szerokością przeglądarki</translation>
    </message>
    <message>
        <source>If the width of the browser gets too small then scale VR down to fit.</source>
        <translation>Jeśli okno przeglądarki stanie się zbyt wąskie, VR zostanie zmniejszone, aby się zmieściło.</translation>
    </message>
    <message>
        <source>Add resizable GUI button</source>
        <translation>Dodaj przycisk zmiany rozmiaru</translation>
    </message>
    <message>
        <source>Add play GUI button</source>
        <translation>Dodaj przycisk odtwarzania</translation>
    </message>
    <message>
        <source>Allow fullscreen mode by double-click</source>
        <translation>Zezwalaj na pełny ekran po dwukliku</translation>
    </message>
    <message>
        <source>Show loading screen</source>
        <translation>Pokazuj ekran wczytywania</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>Maksymalny rozmiar obrazu: 80x80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Name Of Div</source>
        <translation>Nazwa elementu div</translation>
    </message>
    <message>
        <source>Rotation Damping</source>
        <translation>Tłumienie obrotu</translation>
    </message>
    <message>
        <source>Mouse Sensitivity</source>
        <translation>Czułość myszy</translation>
    </message>
    <message>
        <source>Zoom-In</source>
        <translation>Przybliżenie</translation>
    </message>
    <message>
        <source>Maximum Allowed Zoom-In Percent</source>
        <translation>Maksymalne dozwolone przybliżenie (%)</translation>
    </message>
    <message>
        <source>FTP Deployment</source>
        <translation>Wdrażanie przez FTP</translation>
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
        <translation>Katalog główny na serwerze</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Dane logowania</translation>
    </message>
    <message>
        <source>Anonymous login</source>
        <translation>Logowanie anonimowe</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Confirm before deployment</source>
        <translation>Potwierdzaj przed wdrożeniem</translation>
    </message>
    <message>
        <source>Confirm deployment after a VR has been rendered.</source>
        <translation>Potwierdzaj wdrożenie po wyrenderowaniu VR.</translation>
    </message>
    <message>
        <source>Generate embeddable HTML code</source>
        <translation>Generuj kod HTML do osadzenia</translation>
    </message>
    <message>
        <source>Embed FTP settings in ZSN file</source>
        <translation>Osadź ustawienia FTP w pliku ZSN</translation>
    </message>
    <message>
        <source>Embedding settings will make it possible to have separate settings for different ZSN files.</source>
        <translation>Osadzenie ustawień pozwala mieć osobne ustawienia dla różnych plików ZSN.</translation>
    </message>
    <message>
        <source>Test connectivity</source>
        <translation>Testuj połączenie</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>nd.</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>Wybierz ikonę wczytywania</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>Obrazy (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Podgląd nieudany</translation>
    </message>
    <message>
        <source>Failed to render the preview image.</source>
        <translation>Nie udało się wyrenderować obrazu podglądu.</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Klatki</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>Utwórz animację, aby użyć tej opcji.</translation>
    </message>
    <message>
        <source>Embedding settings</source>
        <translation>Osadzanie ustawień</translation>
    </message>
    <message>
        <source>The FTP settings will be stored in the scene file, where anybody who opens the file can read them.
This is an easy way to keep a separate set of deployment settings for each model.</source>
        <translation>Ustawienia FTP zostaną zapisane w pliku sceny, gdzie może je odczytać każdy, kto otworzy plik.
To prosty sposób na osobny zestaw ustawień wdrożenia dla każdego modelu.</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Nieprawidłowe ustawienia</translation>
    </message>
    <message>
        <source>Fill out a correct host, username and password and try again.</source>
        <translation>Podaj poprawny host, nazwę użytkownika i hasło, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <comment>create the widget, for which device</comment>
        <translation>%1 dla %2</translation>
    </message>
    <message>
        <source>Horizontal Angle Begin</source>
        <translation>Początkowy kąt poziomy</translation>
    </message>
    <message>
        <source>Horizontal Angle End</source>
        <translation>Końcowy kąt poziomy</translation>
    </message>
    <message>
        <source>Vertical Angle Begin</source>
        <translation>Początkowy kąt pionowy</translation>
    </message>
    <message>
        <source>Vertical Angle End</source>
        <translation>Końcowy kąt pionowy</translation>
    </message>
</context>
<context>
    <name>LumResolutionPresets</name>
    <message>
        <source>The still image and the animation share this size; a VR set has its own.</source>
        <translation>Obraz statyczny i animacja mają wspólny ten rozmiar; zestaw VR ma własny.</translation>
    </message>
</context>
<context>
    <name>LumRevisionManager</name>
    <message>
        <source>Revision Manager</source>
        <translation>Menedżer wersji</translation>
    </message>
    <message>
        <source>Revision list</source>
        <translation>Lista wersji</translation>
    </message>
    <message>
        <source>Preview revision</source>
        <translation>Podgląd wersji</translation>
    </message>
    <message>
        <source>Delete old revisions</source>
        <translation>Usuń stare wersje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Revert to selected version</source>
        <translation>Przywróć wybraną wersję</translation>
    </message>
    <message>
        <source>Revision %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Latest revision</source>
        <translation>Najnowsza wersja</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>Wersje</translation>
    </message>
    <message>
        <source>Please select a revision to revert to.</source>
        <translation>Wybierz wersję do przywrócenia.</translation>
    </message>
    <message>
        <source>Delete all old revisions and only keep the latest?</source>
        <translation>Usunąć wszystkie stare wersje i zachować tylko najnowszą?</translation>
    </message>
</context>
<context>
    <name>LumRoughnessWidget</name>
    <message>
        <source>Gloss</source>
        <translation>Połysk</translation>
    </message>
</context>
<context>
    <name>LumSaveColorToLibraryDialog</name>
    <message>
        <source>Color name</source>
        <translation>Nazwa koloru</translation>
    </message>
    <message>
        <source>Select color group</source>
        <translation>Wybierz grupę kolorów</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>Wybierz grupę kolorów.</translation>
    </message>
    <message>
        <source>Please give the color a name.</source>
        <translation>Nadaj kolorowi nazwę.</translation>
    </message>
    <message>
        <source>Please select a color group:</source>
        <translation>Wybierz grupę kolorów:</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>Nazwa koloru:</translation>
    </message>
</context>
<context>
    <name>LumScaleWidget</name>
    <message>
        <source>Scale:</source>
        <translation>Skala:</translation>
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
        <translation>odbicie</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Konwertowanie geometrii Lumetra</translation>
    </message>
    <message>
        <source>Free Camera</source>
        <translation>Kamera swobodna</translation>
    </message>
</context>
<context>
    <name>LumScenePage</name>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Select Parts</source>
        <translation>Zaznacz części</translation>
    </message>
    <message>
        <source>Filter by Part Names</source>
        <translation>Filtruj wg nazw części</translation>
    </message>
    <message>
        <source>Filter by Material Names</source>
        <translation>Filtruj wg nazw materiałów</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modele</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kamery</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Zwiń wszystko</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Zwiń</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Rozwiń</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>Dodaj kamerę</translation>
    </message>
    <message>
        <source>Add Turntable</source>
        <translation>Dodaj obrotnicę</translation>
    </message>
    <message>
        <source>Add Translation</source>
        <translation>Dodaj przesunięcie</translation>
    </message>
    <message>
        <source>Add Rotation</source>
        <translation>Dodaj obrót</translation>
    </message>
    <message>
        <source>Add Sub-Group</source>
        <translation>Dodaj podgrupę</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>Wklej animację</translation>
    </message>
    <message>
        <source>Paste linked animation</source>
        <translation>Wklej połączoną animację</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Edit material</source>
        <translation>Edytuj materiał</translation>
    </message>
    <message>
        <source>Copy material</source>
        <translation>Kopiuj materiał</translation>
    </message>
    <message>
        <source>Paste material</source>
        <translation>Wklej materiał</translation>
    </message>
    <message>
        <source>Link material</source>
        <translation>Połącz materiał</translation>
    </message>
    <message>
        <source>Unlink material</source>
        <translation>Odłącz materiał</translation>
    </message>
    <message>
        <source>Change material type</source>
        <translation>Zmień typ materiału</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Widoczność</translation>
    </message>
    <message>
        <source>Show all parts</source>
        <translation>Pokaż wszystkie części</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>Pokaż tylko to</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Odkryj</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Powiel</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>Patrz na</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>Dodaj do grupy</translation>
    </message>
    <message>
        <source>Set as active camera</source>
        <translation>Ustaw jako aktywną kamerę</translation>
    </message>
    <message>
        <source>Add Orbit</source>
        <translation>Dodaj orbitę</translation>
    </message>
    <message>
        <source>Add Inclination</source>
        <translation>Dodaj nachylenie</translation>
    </message>
    <message>
        <source>Add Zoom</source>
        <translation>Dodaj zoom</translation>
    </message>
    <message>
        <source>Exit camera edit</source>
        <translation>Zakończ edycję kamery</translation>
    </message>
    <message>
        <source>Edit camera</source>
        <translation>Edytuj kamerę</translation>
    </message>
    <message>
        <source>Copy animation</source>
        <translation>Kopiuj animację</translation>
    </message>
    <message>
        <source>Unlink animation</source>
        <translation>Odłącz animację</translation>
    </message>
    <message>
        <source>zoom %1</source>
        <translation>zoom %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Failed to paste animation to node.</source>
        <translation>Nie udało się wkleić animacji do węzła.</translation>
    </message>
    <message>
        <source>Select Material Type</source>
        <translation>Wybierz typ materiału</translation>
    </message>
    <message>
        <source>Remove parts?</source>
        <translation>Usunąć części?</translation>
    </message>
    <message>
        <source>Remove part?</source>
        <translation>Usunąć część?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the parts?</source>
        <translation>Czy na pewno usunąć części?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the part?</source>
        <translation>Czy na pewno usunąć część?</translation>
    </message>
    <message>
        <source>Delete Animation?</source>
        <translation>Usunąć animację?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the animation?</source>
        <translation>Czy na pewno usunąć animację?</translation>
    </message>
    <message>
        <source>Delete Camera?</source>
        <translation>Usunąć kamerę?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the camera?</source>
        <translation>Czy na pewno usunąć kamerę?</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Usuń zaznaczone</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected nodes?</source>
        <translation>Czy na pewno usunąć zaznaczone węzły?</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nowa grupa</translation>
    </message>
    <message>
        <source>Enter new group name</source>
        <translation>Podaj nazwę nowej grupy</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>obrotnica %1</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>przesunięcie %1</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>obrót %1</translation>
    </message>
    <message>
        <source>vr_object %1</source>
        <translation>obiekt VR %1</translation>
    </message>
    <message>
        <source>vr_camera %1</source>
        <translation>kamera VR %1</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>orbita %1</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>nachylenie %1</translation>
    </message>
    <message>
        <source>LumetraVR Object</source>
        <translation>Obiekt LumetraVR</translation>
    </message>
    <message>
        <source>LumetraVR Camera</source>
        <translation>Kamera LumetraVR</translation>
    </message>
    <message>
        <source>Unlock camera</source>
        <translation>Odblokuj kamerę</translation>
    </message>
    <message>
        <source>Lock camera</source>
        <translation>Zablokuj kamerę</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtr:</translation>
    </message>
</context>
<context>
    <name>LumSceneSelectionDialog</name>
    <message>
        <source>Apply Template to Selection</source>
        <translation>Zastosuj szablon do zaznaczenia</translation>
    </message>
    <message>
        <source>Select Model or Parts to Apply Material Template</source>
        <translation>Wybierz model lub części, do których zastosować szablon materiału</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modele</translation>
    </message>
</context>
<context>
    <name>LumSceneTreeWidget</name>
    <message>
        <source>Parts</source>
        <translation>Części</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiały</translation>
    </message>
    <message>
        <source>Change Scene Hierarchy</source>
        <translation>Zmiana hierarchii sceny</translation>
    </message>
    <message>
        <source>You are about to make changes to the scene hierarchy.
This will break update geometry and live linking.
Do you wish to continue?</source>
        <translation>Zamierzasz zmienić hierarchię sceny.
Uniemożliwi to aktualizację geometrii i łącze na żywo.
Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Nie pokazuj więcej tego komunikatu</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>Nie można zmienić nazwy „%1”.</translation>
    </message>
</context>
<context>
    <name>LumSearchLineEdit</name>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>LumSettingsPage</name>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>Odbicia promieni</translation>
    </message>
    <message>
        <source>Indirect Bounces</source>
        <translation>Odbicia pośrednie</translation>
    </message>
    <message>
        <source>Shadow Quality</source>
        <translation>Jakość cieni</translation>
    </message>
    <message>
        <source>Bloom Intensity</source>
        <translation>Natężenie poświaty</translation>
    </message>
    <message>
        <source>Bloom Radius</source>
        <translation>Promień poświaty</translation>
    </message>
    <message>
        <source>Vignetting Strength</source>
        <translation>Siła winietowania</translation>
    </message>
    <message>
        <source>Lock Aspect</source>
        <translation>Zablokuj proporcje</translation>
    </message>
    <message>
        <source>Lock Resolution</source>
        <translation>Zablokuj rozdzielczość</translation>
    </message>
    <message>
        <source>Self Shadows</source>
        <translation>Cienie własne</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>Oświetlenie globalne</translation>
    </message>
    <message>
        <source>Ground Illumination</source>
        <translation>Oświetlenie podłoża</translation>
    </message>
    <message>
        <source>Focused Caustics</source>
        <translation>Skupione kaustyki</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Ustawienia wstępne</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Korekty</translation>
    </message>
</context>
<context>
    <name>LumShell</name>
    <message>
        <source>Could not open %1.</source>
        <translation>Nie można otworzyć %1.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 zakończył działanie ze stanem %2.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>Nie można uruchomić %1.</translation>
    </message>
    <message>
        <source>No program to show web pages was found on this computer. Open the page by hand in a web browser.</source>
        <translation>Na tym komputerze nie znaleziono programu do wyświetlania stron internetowych. Otwórz stronę ręcznie w przeglądarce internetowej.</translation>
    </message>
    <message>
        <source>No program to show folders was found on this computer.</source>
        <translation>Na tym komputerze nie znaleziono programu do wyświetlania folderów.</translation>
    </message>
    <message>
        <source>No program to open this kind of file was found on this computer.</source>
        <translation>Na tym komputerze nie znaleziono programu, który otwiera ten rodzaj pliku.</translation>
    </message>
    <message>
        <source>The web browser of this computer could not show the page. Open the page by hand in a web browser.</source>
        <translation>Przeglądarka internetowa tego komputera nie mogła wyświetlić strony. Otwórz stronę ręcznie w przeglądarce internetowej.</translation>
    </message>
    <message>
        <source>The program that shows folders on this computer could not show the folder.</source>
        <translation>Program, który na tym komputerze wyświetla foldery, nie mógł wyświetlić folderu.</translation>
    </message>
    <message>
        <source>The program that opens this kind of file on this computer could not open it.</source>
        <translation>Program, który na tym komputerze otwiera ten rodzaj pliku, nie mógł go otworzyć.</translation>
    </message>
</context>
<context>
    <name>LumSplashWindow</name>
    <message>
        <source>Initializing...</source>
        <translation>Inicjowanie...</translation>
    </message>
</context>
<context>
    <name>LumStereoscopicDialog</name>
    <message>
        <source>Stereoscopic rendering</source>
        <translation>Renderowanie stereoskopowe</translation>
    </message>
    <message>
        <source>Lumetra Stereoscopic Settings</source>
        <translation>Ustawienia stereoskopii Lumetra</translation>
    </message>
    <message>
        <source>Eye distance</source>
        <translation>Rozstaw oczu</translation>
    </message>
    <message>
        <source>Enable Stereoscopic Mode</source>
        <translation>Włącz tryb stereoskopowy</translation>
    </message>
    <message>
        <source>Restart Lumetra</source>
        <translation>Uruchom ponownie Lumetra</translation>
    </message>
    <message>
        <source>Please restart Lumetra to enable stereoscopic rendering.</source>
        <translation>Uruchom ponownie Lumetra, aby włączyć renderowanie stereoskopowe.</translation>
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
        <translation>Nie
wczytano
tekstury</translation>
    </message>
</context>
<context>
    <name>LumTextureMapInputWidget</name>
    <message>
        <source>Load new texture</source>
        <translation>Wczytaj nową teksturę</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>Usuń teksturę</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>Wczytaj ponownie teksturę</translation>
    </message>
    <message>
        <source>Blend with Color:</source>
        <translation>Mieszaj z kolorem:</translation>
    </message>
    <message>
        <source>Show texture</source>
        <translation>Pokaż teksturę</translation>
    </message>
    <message>
        <source>Texture:</source>
        <translation>Tekstura:</translation>
    </message>
</context>
<context>
    <name>LumTexturePositioning</name>
    <message>
        <source>Mapping Tool</source>
        <translation>Narzędzie mapowania</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
</context>
<context>
    <name>LumTimeEdit</name>
    <message>
        <source>&quot;%1&quot; is not a time: type minutes.seconds.milliseconds, such as 01.30.500, with minutes and seconds up to 59.</source>
        <translation>„%1” nie jest czasem: wpisz minuty.sekundy.milisekundy, np. 01.30.500, z minutami i sekundami do 59.</translation>
    </message>
</context>
<context>
    <name>LumTimelineContext</name>
    <message>
        <source>Root timeline</source>
        <translation>Główna oś czasu</translation>
    </message>
</context>
<context>
    <name>LumTimelineEditor</name>
    <message>
        <source>Start: %1</source>
        <translation>Początek: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>Koniec: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Czas trwania: %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineSettings</name>
    <message>
        <source>Timeline settings</source>
        <translation>Ustawienia osi czasu</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Klatki</translation>
    </message>
    <message>
        <source>Max seconds per frame</source>
        <translation>Maks. sekund na klatkę</translation>
    </message>
    <message>
        <source>Max samples per frames</source>
        <translation>Maks. próbek na klatkę</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Timeline unit</source>
        <translation>Jednostka osi czasu</translation>
    </message>
    <message>
        <source>Preview settings</source>
        <translation>Ustawienia podglądu</translation>
    </message>
    <message>
        <source>Please enter a frame rate from 1 to 120.</source>
        <translation>Podaj liczbę klatek na sekundę od 1 do 120.</translation>
    </message>
    <message>
        <source>You have chosen a FPS higher than 60.
Are you sure you want to continue?</source>
        <translation>Wybrano wartość FPS wyższą niż 60.
Czy na pewno kontynuować?</translation>
    </message>
</context>
<context>
    <name>LumTimelineTree</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Dodaj do folderu</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <source>Add sub-folder</source>
        <translation>Dodaj podfolder</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Powiel</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Odbij lustrzanie</translation>
    </message>
    <message>
        <source>The name will change to &quot;%1&quot; because vertical pipes, forward and back slashes are not allowed.</source>
        <translation>Nazwa zostanie zmieniona na „%1”, ponieważ pionowe kreski, ukośniki i ukośniki odwrotne są niedozwolone.</translation>
    </message>
    <message>
        <source>Do you accept this name?</source>
        <translation>Czy akceptujesz tę nazwę?</translation>
    </message>
    <message>
        <source>Name change</source>
        <translation>Zmiana nazwy</translation>
    </message>
    <message>
        <source>Create or add to folder</source>
        <translation>Utwórz folder lub dodaj do folderu</translation>
    </message>
    <message>
        <source>Input folder name:</source>
        <translation>Podaj nazwę folderu:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Zmień nazwę folderu</translation>
    </message>
    <message>
        <source>Input new folder name:</source>
        <translation>Podaj nową nazwę folderu:</translation>
    </message>
    <message>
        <source>A folder of that name exists already.</source>
        <translation>Folder o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>Czy na pewno usunąć?</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>odbicie</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>duplikat</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Klatka %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineTreeHeaderView</name>
    <message>
        <source>Start: %1</source>
        <translation>Początek: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>Koniec: %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineWindow</name>
    <message>
        <source>Animation</source>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Przewiń wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Przewiń do przodu</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Zapętl</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Timeline settings</source>
        <translation>Ustawienia osi czasu</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>Kreator animacji</translation>
    </message>
    <message>
        <source>Animation Preview</source>
        <translation>Podgląd animacji</translation>
    </message>
    <message>
        <source>No animation is applied.
Please create or activate an animation to use this feature.</source>
        <translation>Nie zastosowano żadnej animacji.
Utwórz lub uaktywnij animację, aby użyć tej funkcji.</translation>
    </message>
</context>
<context>
    <name>LumTransformationProperties</name>
    <message>
        <source>Scale</source>
        <translation>Skaluj</translation>
    </message>
    <message>
        <source>Move Tool</source>
        <translation>Narzędzie przesuwania</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>Przyciągnij do podłoża</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
</context>
<context>
    <name>LumUndo</name>
    <message>
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
    <message>
        <source>Resolution change</source>
        <translation>Zmiana rozdzielczości</translation>
    </message>
    <message>
        <source>Settings change</source>
        <translation>Zmiana ustawień</translation>
    </message>
    <message>
        <source>New environment</source>
        <translation>Nowe otoczenie</translation>
    </message>
    <message>
        <source>New backplate</source>
        <translation>Nowy obraz tła</translation>
    </message>
    <message>
        <source>Camera change</source>
        <translation>Zmiana kamery</translation>
    </message>
    <message>
        <source>Node delete</source>
        <translation>Usunięcie węzła</translation>
    </message>
    <message>
        <source>Node undelete</source>
        <translation>Przywrócenie węzła</translation>
    </message>
    <message>
        <source>Node hide</source>
        <translation>Ukrycie węzła</translation>
    </message>
    <message>
        <source>Node show</source>
        <translation>Pokazanie węzła</translation>
    </message>
    <message>
        <source>Material change</source>
        <translation>Zmiana materiału</translation>
    </message>
    <message>
        <source>Material assign</source>
        <translation>Przypisanie materiału</translation>
    </message>
    <message>
        <source>Material link</source>
        <translation>Połączenie materiału</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>Przesunięcie modelu</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>Przesuń część</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Przesuń zaznaczenie</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>Przyciągnij do podłoża</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Move Animation</source>
        <translation>Przesuń animację</translation>
    </message>
    <message>
        <source>Stretch Animation</source>
        <translation>Rozciągnij animację</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Zmień nazwę folderu</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <translation>Dodaj do folderu</translation>
    </message>
    <message>
        <source>Add Sub-folder</source>
        <translation>Dodaj podfolder</translation>
    </message>
    <message>
        <source>Arrange Animations</source>
        <translation>Uporządkuj animacje</translation>
    </message>
    <message>
        <source>Duplicate Animation</source>
        <translation>Powiel animację</translation>
    </message>
    <message>
        <source>Mirror Animation</source>
        <translation>Odbij animację</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmiana nazwy</translation>
    </message>
    <message>
        <source>Render layer change</source>
        <translation>Zmiana warstwy renderowania</translation>
    </message>
    <message>
        <source>Environment transformation</source>
        <translation>Przekształcenie otoczenia</translation>
    </message>
    <message>
        <source>Add animation</source>
        <translation>Dodanie animacji</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>Wklejenie animacji</translation>
    </message>
    <message>
        <source>Animation change</source>
        <translation>Zmiana animacji</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalowanie</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>Głębia ostrości</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nowa grupa</translation>
    </message>
    <message>
        <source>Reorganize scene tree</source>
        <translation>Reorganizacja drzewa sceny</translation>
    </message>
</context>
<context>
    <name>LumVRFtp</name>
    <message>
        <source>Confirmation</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>Do you want to deploy to FTP now?</source>
        <translation>Czy wdrożyć teraz na serwer FTP?</translation>
    </message>
    <message>
        <source>iframe tag</source>
        <translation>Znacznik iframe</translation>
    </message>
    <message>
        <source>Use the following iframe HTML tag to embed the VR rendering into your site. The iframe values can be updated to correct the source location of the VR or adjust width and height.</source>
        <translation>Użyj poniższego znacznika HTML iframe, aby osadzić render VR w swojej witrynie. Wartości iframe można zmienić, aby poprawić adres źródła VR lub dostosować szerokość i wysokość.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
</context>
<context>
    <name>LumVRFtpDialog</name>
    <message>
        <source>Testing FTP settings</source>
        <translation>Testowanie ustawień FTP</translation>
    </message>
    <message>
        <source>VR FTP Deployment</source>
        <translation>Wdrażanie VR przez FTP</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Could not find data directory at %1!

Aborting deployment..</source>
        <translation>Nie znaleziono katalogu danych w %1!

Przerywanie wdrażania..</translation>
    </message>
    <message>
        <source>Creating index..</source>
        <translation>Tworzenie indeksu..</translation>
    </message>
    <message>
        <source>Post indexing..</source>
        <translation>Po indeksowaniu..</translation>
    </message>
    <message>
        <source>Settings are valid and working!</source>
        <translation>Ustawienia są prawidłowe i działają!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Authenticated..</source>
        <translation>Uwierzytelniono..</translation>
    </message>
    <message>
        <source>Authenticating..</source>
        <translation>Uwierzytelnianie..</translation>
    </message>
    <message>
        <source>Connecting to server..</source>
        <translation>Łączenie z serwerem..</translation>
    </message>
    <message>
        <source>Commencing transfer..</source>
        <translation>Rozpoczynanie transferu..</translation>
    </message>
    <message>
        <source>Settings are not valid..

%1</source>
        <translation>Ustawienia są nieprawidłowe..

%1</translation>
    </message>
    <message>
        <source>%1

Aborting deployment..</source>
        <translation>%1

Przerywanie wdrażania..</translation>
    </message>
    <message>
        <source>%1 of %2 files transferred
%3 of %4 @ %7/s
%5 elapsed, %6 ETR</source>
        <translation>Przesłano plików: %1 z %2
%3 z %4 @ %7/s
upłynęło %5, pozostało %6</translation>
    </message>
    <message>
        <source>Transmission finished in %1 (%2 in total)</source>
        <translation>Transfer zakończony w %1 (łącznie %2)</translation>
    </message>
</context>
<context>
    <name>LumVRFtpUploader</name>
    <message>
        <source>The FTP settings hold a line break</source>
        <translation>Ustawienia FTP zawierają znak końca wiersza</translation>
    </message>
    <message>
        <source>The file name %1 holds a line break</source>
        <translation>Nazwa pliku %1 zawiera znak końca wiersza</translation>
    </message>
</context>
<context>
    <name>LumVRIBooksWidgetDialog</name>
    <message>
        <source>iBooks Widget Usage</source>
        <translation>Korzystanie z widżetu iBooks</translation>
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
        <translation>Widżet iBooks został utworzony. Znajdziesz go tutaj:
%1

Aby go użyć, otwórz iBooks Author i utwórz nową książkę. Znajdź plik i przeciągnij
go do książki. Można też kliknąć menu „Insert” -&gt; „Widget”
-&gt; „HTML”. Na bieżącej stronie powstanie widżet. Pokaż Inspektora
(menu „View” -&gt; „Show Inspector”), wybierz „Widget inspector” i
wskaż widżet.

Podgląd na iPadzie jest możliwy po kliknięciu przycisku „Preview”, gdy
iPad jest podłączony do komputera. Można też wyeksportować iBook do
pliku i przesłać go za pomocą iTunes.</translation>
    </message>
    <message>
        <source>Don&apos;t show this message next time</source>
        <translation>Nie pokazuj tego komunikatu następnym razem</translation>
    </message>
</context>
<context>
    <name>LumVRRotationCenterWidget</name>
    <message>
        <source>Environment</source>
        <translation>Otoczenie</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Obiekt</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modele</translation>
    </message>
    <message>
        <source>All models turn about the environment&apos;s vertical axis.</source>
        <translation>Wszystkie modele obracają się wokół pionowej osi otoczenia.</translation>
    </message>
    <message>
        <source>All models turn together about their common centre.</source>
        <translation>Wszystkie modele obracają się razem wokół wspólnego środka.</translation>
    </message>
    <message>
        <source>All models turn together about the part chosen below.</source>
        <translation>Wszystkie modele obracają się razem wokół części wybranej poniżej.</translation>
    </message>
</context>
<context>
    <name>LumVRWizard</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Render Options</source>
        <translation>Opcje renderowania</translation>
    </message>
    <message>
        <source>Choose object to be used for LumetraVR center.</source>
        <translation>Wybierz obiekt, który będzie środkiem LumetraVR.</translation>
    </message>
    <message>
        <source>LumetraVR Wizard</source>
        <translation>Kreator LumetraVR</translation>
    </message>
    <message>
        <source>Render Now</source>
        <translation>Renderuj teraz</translation>
    </message>
    <message>
        <source>Please specify a name.</source>
        <translation>Podaj nazwę.</translation>
    </message>
</context>
<context>
    <name>LumVRWizardAnimationPage</name>
    <message>
        <source>Frames</source>
        <translation>Klatki</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>Zapętl animację</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>Cały czas trwania</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Obszar roboczy</translation>
    </message>
    <message>
        <source>Time range:</source>
        <translation>Zakres czasu:</translation>
    </message>
    <message>
        <source>Resulting FPS:</source>
        <translation>Wynikowa liczba FPS:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>LumetraVR Animation</source>
        <translation>Animacja LumetraVR</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>nd.</translation>
    </message>
</context>
<context>
    <name>LumVRWizardCameraPage</name>
    <message>
        <source>Distance (Dolly)</source>
        <translation>Odległość (najazd)</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>Azymut (orbita)</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>Nachylenie (elewacja)</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektywa</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>Połowy</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Trójpodział</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Ćwiartki</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Pick Initial LumetraVR View</source>
        <translation>Wybierz początkowy widok LumetraVR</translation>
    </message>
</context>
<context>
    <name>LumVRWizardFramesPage</name>
    <message>
        <source>Angle Control</source>
        <translation>Sterowanie kątem</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>Sterowanie płynnością</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>Klatki w poziomie</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>Klatki w pionie</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>Liczba obrazów do wyrenderowania</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>Przyrost kąta w poziomie</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>Przyrost kąta w pionie</translation>
    </message>
    <message>
        <source>Set LumetraVR Smoothness</source>
        <translation>Ustaw płynność LumetraVR</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>The Inclination angle of the camera is not part of the chosen Vertical Angle interval.</source>
        <translation>Kąt nachylenia kamery nie mieści się w wybranym przedziale kątów pionowych.</translation>
    </message>
    <message>
        <source>The Inclination angle is %1, but the vertical angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>Kąt nachylenia wynosi %1, a przedział kątów pionowych to od %2 do %3.
Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>The Azimuth angle of the camera is not part of the chosen horizontal angle interval.</source>
        <translation>Kąt azymutu kamery nie mieści się w wybranym przedziale kątów poziomych.</translation>
    </message>
    <message>
        <source>The Azimuth angle is %1, but the horizontal angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>Kąt azymutu wynosi %1, a przedział kątów poziomych to od %2 do %3.
Czy chcesz kontynuować?</translation>
    </message>
</context>
<context>
    <name>LumVRWizardModelWidget</name>
    <message>
        <source>Pick LumetraVR rotation center</source>
        <translation>Wybierz środek obrotu LumetraVR</translation>
    </message>
</context>
<context>
    <name>LumVRWizardRenderPage</name>
    <message>
        <source>Render Now renders the set here, in a render window. For a render in the background or in the queue, use Render Options.</source>
        <translation>„Renderuj teraz” renderuje zestaw tutaj, w oknie renderowania. Aby renderować w tle lub w kolejce, użyj „Opcje renderowania”.</translation>
    </message>
    <message>
        <source>Afterwards the view stays where the set was rendered from, so that the scene saved then renders the same set. Cancel gives you your own view back.</source>
        <translation>Widok pozostaje potem tam, skąd zestaw został wyrenderowany, aby zapisana wtedy scena renderowała ten sam zestaw. „Anuluj” przywraca Twój własny widok.</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>Wyjście LumetraVR</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Ustawienia wstępne</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Loading icon</source>
        <translation>Ikona wczytywania</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>Maksymalny rozmiar obrazu: 80x80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Set LumetraVR Output</source>
        <translation>Ustaw wyjście LumetraVR</translation>
    </message>
    <message>
        <source>None selected</source>
        <translation>Nic nie wybrano</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>Wybierz ikonę wczytywania</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>Obrazy (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>LumVRWizardStartPage</name>
    <message>
        <source>Turntable</source>
        <translation>Obrotnica</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sferyczny</translation>
    </message>
    <message>
        <source>Hemispherical</source>
        <translation>Półsferyczny</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>Obracanie swobodne</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>Which type of LumetraVR do you want to create?</source>
        <translation>Jaki typ LumetraVR chcesz utworzyć?</translation>
    </message>
    <message>
        <source>Pick LumetraVR Mode</source>
        <translation>Wybierz tryb LumetraVR</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>Utwórz animację, aby użyć tej opcji.</translation>
    </message>
</context>
<context>
    <name>LumWelcomeWidget</name>
    <message>
        <source>&lt;h3&gt;Welcome to Lumetra %1&lt;/h3&gt;&lt;p&gt;Begin by importing one of your models by clicking on &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; in the toolbar.&lt;/p&gt;&lt;p&gt;Or, open a project(.zsn) by going to File-&gt;Open&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Witamy w Lumetra %1&lt;/h3&gt;&lt;p&gt;Zacznij od zaimportowania jednego ze swoich modeli, klikając &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; na pasku narzędzi.&lt;/p&gt;&lt;p&gt;Możesz też otworzyć projekt (.zsn), wybierając Plik-&gt;Otwórz&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this dialog again</source>
        <translation>Nie pokazuj więcej tego okna</translation>
    </message>
</context>
<context>
    <name>MISC</name>
    <message>
        <source>Editing %1 camera</source>
        <translation>Edycja kamery %1</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::LumRoughnessWidget</name>
    <message>
        <source>Metal Gloss</source>
        <translation>Połysk metalu</translation>
    </message>
    <message>
        <source>Clear-coat Gloss</source>
        <translation>Połysk lakieru</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Merging Parts</source>
        <translation>Scalanie części</translation>
    </message>
    <message>
        <source>Preparing Geometry</source>
        <translation>Przygotowywanie geometrii</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Konwertowanie geometrii Lumetra</translation>
    </message>
    <message>
        <source>Processing Geometry</source>
        <translation>Przetwarzanie geometrii</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>Nie udało się utworzyć nowego folderu w %1.
Sprawdź uprawnienia do zapisu.</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>Szablon materiału</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>Nie można zapisać szablonu materiału %1.</translation>
    </message>
    <message>
        <source>Cannot create animation output folder: %1</source>
        <translation>Nie można utworzyć folderu wyjściowego animacji: %1</translation>
    </message>
    <message>
        <source>Could not find FFMPEG executable %1</source>
        <translation>Nie znaleziono pliku wykonywalnego FFMPEG %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>Could not find any frames to process in %1</source>
        <translation>Nie znaleziono klatek do przetworzenia w %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2! Error code %3</source>
        <translation>Nie można skopiować %1 do %2! Kod błędu %3</translation>
    </message>
    <message>
        <source>Default loading icon</source>
        <translation>Domyślna ikona wczytywania</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>nd.</translation>
    </message>
    <message>
        <source>Invalid VR name &quot;%1&quot;.</source>
        <translation>Nieprawidłowa nazwa VR „%1”.</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>Nie można utworzyć folderu wyjściowego %1</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>Nie udało się zapisać wyniku VR do %1. Klatki pozostają w %2.</translation>
    </message>
    <message>
        <source>Cannot load the file transfer library: %1</source>
        <translation>Nie można załadować biblioteki przesyłania plików: %1</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Host %1 odmówił połączenia</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Replace iBooks Widget</source>
        <translation>Zastąp widżet iBooks</translation>
    </message>
    <message>
        <source>Do you want to replace the iBooks widget?</source>
        <translation>Czy zastąpić widżet iBooks?</translation>
    </message>
    <message>
        <source>Copying files..</source>
        <translation>Kopiowanie plików..</translation>
    </message>
    <message>
        <source>Creating VR..</source>
        <translation>Tworzenie VR..</translation>
    </message>
    <message>
        <source>Checking Geometry</source>
        <translation>Sprawdzanie geometrii</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped before its first picture: no picture was kept.</source>
        <translation>Zestaw LumetraVR został zatrzymany przed pierwszym obrazem: nie zachowano żadnego obrazu.</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped and no viewer was made of it. The pictures rendered so far, %1 of %2, are in %3.</source>
        <translation>Zestaw LumetraVR został zatrzymany i nie utworzono z niego przeglądarki. Obrazy wyrenderowane do tej pory, %1 z %2, są w %3.</translation>
    </message>
</context>
<context>
    <name>RTNetwork</name>
    <message>
        <source>The Network API has no more slaves available and is shutting down.</source>
        <translation>Sieci nie pozostały żadne dostępne węzły robocze; zostaje zamknięta.</translation>
    </message>
    <message>
        <source>All slaves failed to load the scene</source>
        <translation>Żaden węzeł roboczy nie zdołał wczytać sceny</translation>
    </message>
</context>
<context>
    <name>Zip</name>
    <message>
        <source>File exists. Choose new destination for extraction.</source>
        <translation>Plik istnieje. Wybierz nowe miejsce docelowe wyodrębniania.</translation>
    </message>
    <message>
        <source>The package %1 is refused: its %2 MB would unpack to %3 MB, which only a damaged or hostile package claims.</source>
        <translation>Pakiet %1 został odrzucony: jego %2 MB rozpakowałoby się do %3 MB, a taki rozmiar deklaruje tylko uszkodzony lub złośliwy pakiet.</translation>
    </message>
    <message>
        <source>The package %1 is refused: it would unpack to %2 MB, and %3 has only %4 MB free.</source>
        <translation>Pakiet %1 został odrzucony: po rozpakowaniu zająłby %2 MB, a w %3 jest wolnych tylko %4 MB.</translation>
    </message>
</context>
<context>
    <name>zevImport_manager</name>
    <message>
        <source>Lumetra %1 Import Error</source>
        <translation>Błąd importu Lumetra %1</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>Nieznany format pliku</translation>
    </message>
    <message>
        <source>Cannot start new thread</source>
        <translation>Nie można uruchomić nowego wątku</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Nie można otworzyć %1</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>Nie można odczytać danych z %1</translation>
    </message>
    <message>
        <source>Unsupported ZSN version in file %1. You need a newer version of Lumetra.</source>
        <translation>Nieobsługiwana wersja ZSN w pliku %1. Potrzebna jest nowsza wersja Lumetra.</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file</source>
        <translation>%1 nie jest prawidłowym plikiem ZSN</translation>
    </message>
    <message>
        <source>Unknown error?</source>
        <translation>Nieznany błąd?</translation>
    </message>
    <message>
        <source>Make sure Alias is installed and the path to the Alias binaries is in the environment variable PATH.</source>
        <translation>Upewnij się, że program Alias jest zainstalowany, a ścieżka do jego plików wykonywalnych znajduje się w zmiennej środowiskowej PATH.</translation>
    </message>
    <message>
        <source>Please reinstall Lumetra or contact %1.</source>
        <translation>Zainstaluj ponownie Lumetra lub skontaktuj się z %1.</translation>
    </message>
    <message>
        <source>Cannot start importer (%1) (error code %2)</source>
        <translation>Nie można uruchomić importera (%1) (kod błędu %2)</translation>
    </message>
    <message>
        <source>Could not find any installation of Maya 2011, 2012 or 2013.
Please install Maya and retry.</source>
        <translation>Nie znaleziono instalacji programu Maya 2011, 2012 ani 2013.
Zainstaluj program Maya i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>There was an error importing this file</source>
        <translation>Podczas importu tego pliku wystąpił błąd</translation>
    </message>
    <message>
        <source>Could not start importer</source>
        <translation>Nie można uruchomić importera</translation>
    </message>
    <message>
        <source>Failed importing geometry</source>
        <translation>Nie udało się zaimportować geometrii</translation>
    </message>
    <message>
        <source>Inside Rhino, please select View/Shaded prior to saving it.</source>
        <translation>W programie Rhino wybierz przed zapisem View/Shaded.</translation>
    </message>
    <message>
        <source>You may need to export polygonal data from your modeling system.</source>
        <translation>Może być konieczne wyeksportowanie danych wielokątowych z programu do modelowania.</translation>
    </message>
    <message>
        <source>%1 does not contain 3d geometry.
%2
For additional help please contact %3</source>
        <translation>%1 nie zawiera geometrii 3D.
%2
Aby uzyskać dodatkową pomoc, skontaktuj się z %3</translation>
    </message>
    <message>
        <source>Failed reading %1</source>
        <translation>Nie udało się odczytać %1</translation>
    </message>
    <message>
        <source>%1 files cannot be imported: Lumetra has no importer for them.</source>
        <translation>Nie można importować plików %1: Lumetra nie ma dla nich importera.</translation>
    </message>
    <message>
        <source>The file is damaged: the importer stopped while reading it.</source>
        <translation>Plik jest uszkodzony: importer zatrzymał się podczas jego odczytu.</translation>
    </message>
    <message numerus="yes">
        <source>The file may be damaged: the importer was still reading it after %n minute(s) and was ended.</source>
        <translation>
            <numerusform>Plik może być uszkodzony: importer wciąż go odczytywał po %n minucie i został zakończony.</numerusform>
            <numerusform>Plik może być uszkodzony: importer wciąż go odczytywał po %n minutach i został zakończony.</numerusform>
            <numerusform>Plik może być uszkodzony: importer wciąż go odczytywał po %n minutach i został zakończony.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No live-link client connected within %n second(s).</source>
        <translation>
            <numerusform>Żaden klient łącza na żywo nie połączył się w ciągu %n sekundy.</numerusform>
            <numerusform>Żaden klient łącza na żywo nie połączył się w ciągu %n sekund.</numerusform>
            <numerusform>Żaden klient łącza na żywo nie połączył się w ciągu %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was read with errors, and parts of it may be missing.</source>
        <translation>Plik został odczytany z błędami i może brakować jego części.</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the file names them:</source>
        <translation>Niektóre obrazy pliku %1 nie znajdują się tam, gdzie wskazuje plik:</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: another program uses port %1. Choose another port under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>Łącze na żywo jest włączone, ale nie nasłuchuje: port %1 zajmuje inny program. Wybierz inny port w menu Edycja &gt; Preferencje &gt; Zaawansowane, a następnie wyłącz i ponownie włącz łącze na żywo.</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: only the system may open port %1. Choose a port above 1023 under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>Łącze na żywo jest włączone, ale nie nasłuchuje: port %1 może otworzyć tylko system. Wybierz port powyżej 1023 w menu Edycja &gt; Preferencje &gt; Zaawansowane, a następnie wyłącz i ponownie włącz łącze na żywo.</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: port %1 could not be opened (%2).</source>
        <translation>Łącze na żywo jest włączone, ale nie nasłuchuje: nie udało się otworzyć portu %1 (%2).</translation>
    </message>
</context>
<context>
    <name>zevLink_receiver</name>
    <message>
        <source>The live link client did not identify itself</source>
        <translation>Klient łącza na żywo nie przedstawił się</translation>
    </message>
    <message>
        <source>The live link scene has groups nested deeper than %1 levels</source>
        <translation>Scena łącza na żywo zawiera grupy zagnieżdżone głębiej niż na %1 poziomach</translation>
    </message>
    <message>
        <source>Incorrect link request version</source>
        <translation>Nieprawidłowa wersja żądania łącza</translation>
    </message>
</context>
<context>
    <name>zevQt_win</name>
    <message>
        <source>Rendering</source>
        <translation>Renderowanie</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message numerus="yes">
        <source>%n core(s)</source>
        <translation>
            <numerusform>%n rdzeń</numerusform>
            <numerusform>%n rdzenie</numerusform>
            <numerusform>%n rdzeni</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Stop rendering now?</source>
        <translation>Zatrzymać renderowanie teraz?</translation>
    </message>
    <message>
        <source>Save and stop</source>
        <translation>Zapisz i zatrzymaj</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
</context>
</TS>
