<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>API</name>
    <message>
        <source>Abbe number</source>
        <translation>Abbeovo číslo</translation>
    </message>
    <message>
        <source>Abbe Number (Dispersion)</source>
        <translation>Abbeovo číslo (disperze)</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>Okolní</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>Apply to back of geometry</source>
        <translation>Použít na zadní stranu geometrie</translation>
    </message>
    <message>
        <source>Apply to front of geometry</source>
        <translation>Použít na přední stranu geometrie</translation>
    </message>
    <message>
        <source>Axial Noise</source>
        <translation>Axiální šum</translation>
    </message>
    <message>
        <source>Backscatter</source>
        <translation>Zpětný rozptyl</translation>
    </message>
    <message>
        <source>Backside Base Color</source>
        <translation>Základní barva zadní strany</translation>
    </message>
    <message>
        <source>Backside Wire Color</source>
        <translation>Barva drátu zadní strany</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Základ</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Základní barva</translation>
    </message>
    <message>
        <source>Base transmission</source>
        <translation>Propustnost základu</translation>
    </message>
    <message>
        <source>Base Transmission Color</source>
        <translation>Barva propustnosti základu</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>Výška hrbolatosti</translation>
    </message>
    <message>
        <source>Bump Scale</source>
        <translation>Měřítko hrbolatosti</translation>
    </message>
    <message>
        <source>Bumpiness</source>
        <translation>Hrbolatost</translation>
    </message>
    <message>
        <source>Clear-coat Refraction Index</source>
        <translation>Index lomu bezbarvého laku</translation>
    </message>
    <message>
        <source>Clear-coat Roughness</source>
        <translation>Drsnost bezbarvého laku</translation>
    </message>
    <message>
        <source>Clip geometry below ground</source>
        <translation>Oříznout geometrii pod podlahou</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Color1</source>
        <translation>Barva 1</translation>
    </message>
    <message>
        <source>Color2</source>
        <translation>Barva 2</translation>
    </message>
    <message>
        <source>Color Density</source>
        <translation>Hustota barvy</translation>
    </message>
    <message>
        <source>Color Noise</source>
        <translation>Barevný šum</translation>
    </message>
    <message>
        <source>Contour Color</source>
        <translation>Barva obrysu</translation>
    </message>
    <message>
        <source>Contour Angle</source>
        <translation>Úhel obrysu</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>Šířka obrysu</translation>
    </message>
    <message>
        <source>Contour Quality</source>
        <translation>Kvalita obrysu</translation>
    </message>
    <message>
        <source>Contour width is in pixels</source>
        <translation>Šířka obrysu je v pixelech</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Převod geometrie Lumetra</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Difuzní</translation>
    </message>
    <message>
        <source>Diffuse Transmission</source>
        <translation>Difuzní propustnost</translation>
    </message>
    <message>
        <source>Dispersion Samples</source>
        <translation>Vzorky disperze</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Vzdálenost</translation>
    </message>
    <message>
        <source>Edginess</source>
        <translation>Ostrost hran</translation>
    </message>
    <message>
        <source>Environment Shadows</source>
        <translation>Stíny prostředí</translation>
    </message>
    <message>
        <source>Fall-off</source>
        <translation>Útlum</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Fresnel</source>
        <translation>Fresnel</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>Globální osvětlení</translation>
    </message>
    <message>
        <source>Glossy</source>
        <translation>Lesklý</translation>
    </message>
    <message>
        <source>Glossy Samples</source>
        <translation>Vzorky lesku</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Indirect multiplier</source>
        <translation>Násobitel nepřímého světla</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
    </message>
    <message>
        <source>Interior Edge Contour</source>
        <translation>Obrys vnitřních hran</translation>
    </message>
    <message>
        <source>Internal Culling</source>
        <translation>Vnitřní ořezávání</translation>
    </message>
    <message>
        <source>Ior</source>
        <translation>IOR</translation>
    </message>
    <message>
        <source>Ior out</source>
        <translation>IOR vně</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Úrovně</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>Lumen</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Síla</translation>
    </message>
    <message>
        <source>Material Contour</source>
        <translation>Obrys materiálu</translation>
    </message>
    <message>
        <source>Metal Color</source>
        <translation>Barva kovu</translation>
    </message>
    <message>
        <source>Metal Coverage</source>
        <translation>Pokrytí kovem</translation>
    </message>
    <message>
        <source>Metal flake size</source>
        <translation>Velikost kovových šupinek</translation>
    </message>
    <message>
        <source>Metal Flake Size</source>
        <translation>Velikost kovových šupinek</translation>
    </message>
    <message>
        <source>Metal flake visibility</source>
        <translation>Viditelnost kovových šupinek</translation>
    </message>
    <message>
        <source>Metal Flake Visibility</source>
        <translation>Viditelnost kovových šupinek</translation>
    </message>
    <message>
        <source>Metal Roughness</source>
        <translation>Drsnost kovu</translation>
    </message>
    <message>
        <source>Metal samples</source>
        <translation>Vzorky kovu</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>zrcadlo</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Modulate</source>
        <translation>Modulovat</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Násobitel</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normála</translation>
    </message>
    <message>
        <source>Normalmap</source>
        <translation>Normálová mapa</translation>
    </message>
    <message>
        <source>Normalmap angle</source>
        <translation>Úhel normálové mapy</translation>
    </message>
    <message>
        <source>Normalmap height</source>
        <translation>Výška normálové mapy</translation>
    </message>
    <message>
        <source>Normalmap shift u</source>
        <translation>Posun normálové mapy U</translation>
    </message>
    <message>
        <source>Normalmap shift v</source>
        <translation>Posun normálové mapy V</translation>
    </message>
    <message>
        <source>Normalmap tile u</source>
        <translation>Opakování normálové mapy U</translation>
    </message>
    <message>
        <source>Normalmap tile v</source>
        <translation>Opakování normálové mapy V</translation>
    </message>
    <message>
        <source>Normalmap wrapmode u</source>
        <translation>Režim opakování normálové mapy U</translation>
    </message>
    <message>
        <source>Normalmap wrapmode v</source>
        <translation>Režim opakování normálové mapy V</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>Režim neprůhlednosti</translation>
    </message>
    <message>
        <source>Outline Contour</source>
        <translation>Vnější obrys</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Poloměr</translation>
    </message>
    <message>
        <source>Reflectivity</source>
        <translation>Odrazivost</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>Index lomu</translation>
    </message>
    <message>
        <source>Refraction Index Outside</source>
        <translation>Index lomu vně</translation>
    </message>
    <message>
        <source>Ring Width</source>
        <translation>Šířka letokruhů</translation>
    </message>
    <message>
        <source>Ring Noise</source>
        <translation>Šum letokruhů</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>Drsnost</translation>
    </message>
    <message>
        <source>Roughness Transmission</source>
        <translation>Drsnost propustnosti</translation>
    </message>
    <message>
        <source>Roughness x</source>
        <translation>Drsnost X</translation>
    </message>
    <message>
        <source>Roughness X</source>
        <translation>Drsnost X</translation>
    </message>
    <message>
        <source>Roughness y</source>
        <translation>Drsnost Y</translation>
    </message>
    <message>
        <source>Roughness Y</source>
        <translation>Drsnost Y</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Vzorky</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Měřítko</translation>
    </message>
    <message>
        <source>Shadow modulate</source>
        <translation>Modulace stínu</translation>
    </message>
    <message>
        <source>Shadow Multiplier</source>
        <translation>Násobitel stínu</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Barva stínu</translation>
    </message>
    <message>
        <source>Sheen</source>
        <translation>Sametový lesk</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Odlesk</translation>
    </message>
    <message>
        <source>Specular angle</source>
        <translation>Úhel odlesku</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>Barva odlesku</translation>
    </message>
    <message>
        <source>Specular shift u</source>
        <translation>Posun odlesku U</translation>
    </message>
    <message>
        <source>Specular shift v</source>
        <translation>Posun odlesku V</translation>
    </message>
    <message>
        <source>Specular tile u</source>
        <translation>Opakování odlesku U</translation>
    </message>
    <message>
        <source>Specular tile v</source>
        <translation>Opakování odlesku V</translation>
    </message>
    <message>
        <source>Specular Transmission</source>
        <translation>Zrcadlová propustnost</translation>
    </message>
    <message>
        <source>Specular wrapmode u</source>
        <translation>Režim opakování odlesku U</translation>
    </message>
    <message>
        <source>Specular wrapmode v</source>
        <translation>Režim opakování odlesku V</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Odrazivost odlesku</translation>
    </message>
    <message>
        <source>Specularmap</source>
        <translation>Mapa odlesku</translation>
    </message>
    <message>
        <source>Subsurface Color</source>
        <translation>Barva podpovrchu</translation>
    </message>
    <message>
        <source>Surface Color</source>
        <translation>Barva povrchu</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizovat</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
    <message>
        <source>Texture angle</source>
        <translation>Úhel textury</translation>
    </message>
    <message>
        <source>Texture Color</source>
        <translation>Barva textury</translation>
    </message>
    <message>
        <source>Texture modulate</source>
        <translation>Modulace textury</translation>
    </message>
    <message>
        <source>Texture shift u</source>
        <translation>Posun textury U</translation>
    </message>
    <message>
        <source>Texture shift v</source>
        <translation>Posun textury V</translation>
    </message>
    <message>
        <source>Texture tile u</source>
        <translation>Opakování textury U</translation>
    </message>
    <message>
        <source>Texture tile v</source>
        <translation>Opakování textury V</translation>
    </message>
    <message>
        <source>Texture wrapmode u</source>
        <translation>Režim opakování textury U</translation>
    </message>
    <message>
        <source>Texture wrapmode v</source>
        <translation>Režim opakování textury V</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Tloušťka</translation>
    </message>
    <message>
        <source>Transform Obj To Uv</source>
        <translation>Převést objekt na UV</translation>
    </message>
    <message>
        <source>Translucency</source>
        <translation>Průsvitnost</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Propustnost</translation>
    </message>
    <message>
        <source>Transmission Out</source>
        <translation>Propustnost vně</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Průhlednost</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>Oboustranný</translation>
    </message>
    <message>
        <source>Twosided</source>
        <translation>Oboustranný</translation>
    </message>
    <message>
        <source>Two-sided</source>
        <translation>Oboustranný</translation>
    </message>
    <message>
        <source>Use color map alpha</source>
        <translation>Použít alfu barevné mapy</translation>
    </message>
    <message>
        <source>Use Diffuse Map Alpha</source>
        <translation>Použít alfu difuzní mapy</translation>
    </message>
    <message>
        <source>Uv</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Vein Thickness</source>
        <translation>Tloušťka žilek</translation>
    </message>
    <message>
        <source>Vein Noise</source>
        <translation>Šum žilek</translation>
    </message>
    <message>
        <source>Vein Noise Scale</source>
        <translation>Měřítko šumu žilek</translation>
    </message>
    <message>
        <source>Visible in Caustics (experimental)</source>
        <translation>Viditelné v kaustikách (experimentální)</translation>
    </message>
    <message>
        <source>Visible to Camera</source>
        <translation>Viditelné pro kameru</translation>
    </message>
    <message>
        <source>Visible to the eye</source>
        <translation>Viditelné okem</translation>
    </message>
    <message>
        <source>Visible in reflections</source>
        <translation>Viditelné v odrazech</translation>
    </message>
    <message>
        <source>Visible in Reflections</source>
        <translation>Viditelné v odrazech</translation>
    </message>
    <message>
        <source>Visible in Shadows</source>
        <translation>Viditelné ve stínech</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>Wire Color</source>
        <translation>Barva drátu</translation>
    </message>
</context>
<context>
    <name>BatchJob</name>
    <message>
        <source>Cannot start Lumetra 4 (already installed?)
</source>
        <translation>Nelze spustit Lumetra 4 (již nainstalováno?)
</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4</source>
        <translation>Inicializace Lumetra 4 selhala</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4. Incompatible zevrender version.</source>
        <translation>Inicializace Lumetra 4 selhala. Nekompatibilní verze zevrender.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;
</source>
        <translation>Nelze otevřít soubor „%1“
</translation>
    </message>
    <message>
        <source>Lumetra 4 requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra 4 on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra 4 vyžaduje procesor s instrukční sadou SSE2 nebo novější. Na tomto počítači Lumetra 4 nespustíte. S dotazy se obraťte na Orvane na adrese %1</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4 API
</source>
        <translation>Inicializace API Lumetra 4 selhala
</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra 4
</source>
        <translation>Lumetra 4 nelze inicializovat
</translation>
    </message>
    <message>
        <source>Failed reading input file &quot;%1&quot;. Please contact %2</source>
        <translation>Čtení vstupního souboru „%1“ selhalo. Kontaktujte prosím %2</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>Výstup VR nelze zapsat do %1. Snímky zůstávají v %2.</translation>
    </message>
    <message>
        <source>Cannot create the output folder %1. Nothing was rendered.</source>
        <translation>Výstupní složku %1 nelze vytvořit. Nic nebylo vykresleno.</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render: this run writes %2 instead.</source>
        <translation>%1 existuje z dřívějšího renderování: tento běh místo toho zapíše %2.</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render, and the job&apos;s names give no free name to write instead. Nothing was rendered.</source>
        <translation>%1 existuje z dřívějšího renderování a názvy úlohy nedávají žádný volný název, který by bylo možné zapsat místo něj. Nic nebylo vyrenderováno.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both! The animation of %1 has neither &quot;Video Output&quot; nor &quot;Frames Output&quot; chosen. Nothing was rendered.</source>
        <translation>Musíte zvolit kódování videa, vytvoření snímků, nebo obojí! Animace %1 nemá zvolen ani „Výstup videa“, ani „Výstup snímků“. Nic nebylo vykresleno.</translation>
    </message>
    <message>
        <source>Saved passes beside it: %1</source>
        <translation>Průchody uloženy vedle něj: %1</translation>
    </message>
    <message>
        <source>Saved render to %1 (render region %2)</source>
        <translation>Render uložen do %1 (oblast renderu %2)</translation>
    </message>
    <message>
        <source>Saved frames to %1 (render region %2)</source>
        <translation>Snímky uloženy do %1 (oblast renderu %2)</translation>
    </message>
    <message>
        <source>Saved movie to %1 (render region %2)</source>
        <translation>Video uloženo do %1 (oblast renderu %2)</translation>
    </message>
</context>
<context>
    <name>LocalConnection</name>
    <message>
        <source>Connection error: %1</source>
        <translation>Chyba připojení: %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nepřipojeno</translation>
    </message>
</context>
<context>
    <name>LocalSocket</name>
    <message>
        <source>Connection error: %1</source>
        <translation>Chyba připojení: %1</translation>
    </message>
    <message>
        <source>The local server %1 belongs to another user: nothing is sent to it.</source>
        <translation>Místní server %1 patří jinému uživateli: nic se mu neodešle.</translation>
    </message>
</context>
<context>
    <name>LumAboutDialog</name>
    <message>
        <source>Disclaimers</source>
        <translation>Prohlášení</translation>
    </message>
    <message>
        <source>Light for your products</source>
        <translation>Světlo pro vaše produkty</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Verze %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>LumAddColorDialog</name>
    <message>
        <source>Edit Color</source>
        <translation>Upravit barvu</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>Přidat barvu</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>Název barvy</translation>
    </message>
    <message>
        <source>Please specify a color name</source>
        <translation>Zadejte prosím název barvy</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>Barva s tímto názvem již existuje.
Zadejte prosím jiný název.</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>Název barvy:</translation>
    </message>
</context>
<context>
    <name>LumAddToGroupDialog</name>
    <message>
        <source>New Group</source>
        <translation>Nová skupina</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>Přidat do skupiny</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modely</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>Název skupiny:</translation>
    </message>
</context>
<context>
    <name>LumAdvancedPage</name>
    <message>
        <source>Advanced</source>
        <translation>Pokročilé</translation>
    </message>
    <message>
        <source>Fast realtime updates</source>
        <translation>Rychlé aktualizace v reálném čase</translation>
    </message>
    <message>
        <source>Graphics effects</source>
        <translation>Grafické efekty</translation>
    </message>
    <message>
        <source>Use gloss instead of roughness for materials.</source>
        <translation>U materiálů používat lesk místo drsnosti.</translation>
    </message>
    <message>
        <source>Link materials of duplicate parts</source>
        <translation>Propojit materiály duplicitních dílů</translation>
    </message>
    <message>
        <source>Respect animation ordering</source>
        <translation>Dodržovat pořadí animací</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez proxy</translation>
    </message>
    <message>
        <source>Automatic proxy detection</source>
        <translation>Automatická detekce proxy</translation>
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
        <translation>Povolit ověřování proxy</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hostitel</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>The information level to display and onwards.</source>
        <translation>Úroveň informací, od které se zobrazují záznamy.</translation>
    </message>
    <message>
        <source>Display log window on critical errors</source>
        <translation>Při kritických chybách zobrazit okno protokolu</translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation>Živé propojení</translation>
    </message>
    <message>
        <source>Live Linking Network Port</source>
        <translation>Síťový port živého propojení</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokol</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Práh</translation>
    </message>
    <message>
        <source>History back buffer %1 entries</source>
        <translation>Počet záznamů v historii: %1</translation>
    </message>
</context>
<context>
    <name>LumAnimationCameraWidget</name>
    <message>
        <source>Select the camera that you want to animate</source>
        <translation>Vyberte kameru, kterou chcete animovat</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>Přidat kameru</translation>
    </message>
    <message>
        <source>The free camera cannot be animated: choose a stored camera, or add one with Add camera, which starts where the view stands.</source>
        <translation>Volnou kameru nelze animovat: vyberte uloženou kameru, nebo přidejte novou tlačítkem Přidat kameru; začne tam, kde právě stojí pohled.</translation>
    </message>
</context>
<context>
    <name>LumAnimationModelWidget</name>
    <message>
        <source>Select the models that you want the animation to be applied to</source>
        <translation>Vyberte modely, na které se má animace použít</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modely</translation>
    </message>
    <message>
        <source>Each animation moves one model, group or part; a turntable turns one model with all its parts. Add another animation for each further model.</source>
        <translation>Každá animace pohybuje jedním modelem, skupinou nebo dílem; otočný stůl otáčí jedním modelem se všemi jeho díly. Pro každý další model přidejte další animaci.</translation>
    </message>
</context>
<context>
    <name>LumAnimationProperties</name>
    <message>
        <source>Select an animation node to edit</source>
        <translation>Vyberte uzel animace k úpravě</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Translate X</source>
        <translation>Posun X</translation>
    </message>
    <message>
        <source>Translate Y</source>
        <translation>Posun Y</translation>
    </message>
    <message>
        <source>Translate Z</source>
        <translation>Posun Z</translation>
    </message>
    <message>
        <source>Original local</source>
        <translation>Původní lokální</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Globální</translation>
    </message>
    <message>
        <source>Axis orientation:</source>
        <translation>Orientace os:</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotace</translation>
    </message>
    <message>
        <source>Degrees:</source>
        <translation>Stupně:</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Center of rotation:</source>
        <translation>Střed rotace:</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Po směru hodin</translation>
    </message>
    <message>
        <source>Counter Clockwise</source>
        <translation>Proti směru hodin</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Směr:</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>Osa:</translation>
    </message>
    <message>
        <source>Pivot point</source>
        <translation>Otočný bod</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Helper object:</source>
        <translation>Pomocný objekt:</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Počátek</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Střed</translation>
    </message>
    <message>
        <source>Dynamic Pivot Point</source>
        <translation>Dynamický otočný bod</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Nastavení času</translation>
    </message>
    <message>
        <source>Motion ease</source>
        <translation>Plynulost pohybu</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začátek</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvání</translation>
    </message>
    <message>
        <source>Self</source>
        <translation>Vlastní objekt</translation>
    </message>
    <message>
        <source>The end must come after the start, %1.</source>
        <translation>Konec musí následovat po začátku, %1.</translation>
    </message>
</context>
<context>
    <name>LumAnimationTypeWidget</name>
    <message>
        <source>Choose which type of animation you want to add to your project</source>
        <translation>Zvolte typ animace, kterou chcete přidat do projektu</translation>
    </message>
    <message>
        <source>Camera animation:</source>
        <translation>Animace kamery:</translation>
    </message>
    <message>
        <source>Model/part animation:</source>
        <translation>Animace modelu/dílu:</translation>
    </message>
</context>
<context>
    <name>LumAnimationWizard</name>
    <message>
        <source>Turntable</source>
        <translation>Otočný stůl</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>otočný stůl %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>posun %1</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotace</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>rotace %1</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Orbit</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>orbit %1</translation>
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
        <translation>Sklon</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>sklon %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Animation Type</source>
        <translation>Typ animace</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>Průvodce animací</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Dokončit</translation>
    </message>
    <message>
        <source>The animation &quot;%1&quot; cannot be added to &quot;%2&quot;.</source>
        <translation>Animaci „%1“ nelze přidat k „%2“.</translation>
    </message>
    <message>
        <source>Select Model to Animate</source>
        <translation>Vyberte model k animaci</translation>
    </message>
    <message>
        <source>Select Camera to Animate</source>
        <translation>Vyberte kameru k animaci</translation>
    </message>
    <message>
        <source>Animation Properties</source>
        <translation>Vlastnosti animace</translation>
    </message>
</context>
<context>
    <name>LumCIELABColorInput</name>
    <message>
        <source>Out of Range</source>
        <translation>Mimo rozsah</translation>
    </message>
    <message>
        <source>Value is out of range. Valid range is %1-%2</source>
        <translation>Hodnota je mimo rozsah. Platný rozsah je %1–%2</translation>
    </message>
</context>
<context>
    <name>LumCMYKColorInput</name>
    <message>
        <source>Cyan</source>
        <translation>Azurová</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Purpurová</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Černá</translation>
    </message>
</context>
<context>
    <name>LumCameraPage</name>
    <message>
        <source>Perspective</source>
        <translation>Perspektiva</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Ortografická</translation>
    </message>
    <message>
        <source>Select &quot;look at&quot; point</source>
        <translation>Vybrat bod pohledu</translation>
    </message>
    <message>
        <source>Select &quot;point of focus&quot;</source>
        <translation>Vybrat bod zaostření</translation>
    </message>
    <message>
        <source>Stay Above Ground</source>
        <translation>Zůstat nad podlahou</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Přidat kameru</translation>
    </message>
    <message>
        <source>Add Viewset</source>
        <translation>Přidat sadu pohledů</translation>
    </message>
    <message>
        <source>Remove Viewset</source>
        <translation>Odebrat sadu pohledů</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Režim úprav</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Zepředu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zezadu</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Zleva</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Zprava</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Shora</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Zdola</translation>
    </message>
    <message>
        <source>Position and Orientation</source>
        <translation>Poloha a orientace</translation>
    </message>
    <message>
        <source>View orientation</source>
        <translation>Orientace pohledu</translation>
    </message>
    <message>
        <source>Distance (Dolly)</source>
        <translation>Vzdálenost (dolly)</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>Azimut (orbit)</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>Sklon (elevace)</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Natočení</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sférické</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolutní</translation>
    </message>
    <message>
        <source>Lens Settings</source>
        <translation>Nastavení objektivu</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>Focal Length (35 mm equivalent)</source>
        <translation>Ohnisková vzdálenost (ekvivalent 35 mm)</translation>
    </message>
    <message>
        <source>Field of View (Zoom)</source>
        <translation>Zorné pole (zoom)</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>Hloubka ostrosti</translation>
    </message>
    <message>
        <source>Focus Distance</source>
        <translation>Vzdálenost zaostření</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>Clonové číslo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>Poloviny</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Třetiny</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Čtvrtiny</translation>
    </message>
    <message>
        <source>Misc Settings</source>
        <translation>Další nastavení</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Mřížka</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odemknout</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zamknout</translation>
    </message>
    <message>
        <source>Exit Edit Mode</source>
        <translation>Ukončit režim úprav</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(neuloženo)</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Odebrat kameru</translation>
    </message>
    <message>
        <source>Viewset</source>
        <translation>Sada pohledů</translation>
    </message>
    <message>
        <source>Failed to add camera %1</source>
        <translation>Kameru %1 nelze přidat</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>Kamera existuje</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>Kamera %1 již existuje.</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Název kamery</translation>
    </message>
    <message>
        <source>Camera names cannot be empty.</source>
        <translation>Název kamery nesmí být prázdný.</translation>
    </message>
</context>
<context>
    <name>LumCameraProperties</name>
    <message>
        <source>Make Active</source>
        <translation>Nastavit jako aktivní</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>Zadejte prosím platný název objektu.</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>Kamera existuje</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>Kamera %1 již existuje.</translation>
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
        <translation>Stereoskopické renderování nelze zapnout.
Zapněte prosím na grafické kartě čtyřnásobné vyrovnávání OpenGL (quad buffering).</translation>
    </message>
</context>
<context>
    <name>LumChooseLibraryFolder</name>
    <message>
        <source>Please select a folder</source>
        <translation>Vyberte prosím složku</translation>
    </message>
    <message>
        <source>No write permissions to %1. Please change permissions or choose another folder.</source>
        <translation>Do %1 nelze zapisovat. Změňte prosím oprávnění nebo zvolte jinou složku.</translation>
    </message>
</context>
<context>
    <name>LumColorDialog</name>
    <message>
        <source>Pick a color</source>
        <translation>Vybrat barvu</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Vybrat barvu</translation>
    </message>
    <message>
        <source>Save color to library</source>
        <translation>Uložit barvu do knihovny</translation>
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
        <translation>Stupně šedi</translation>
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
        <translation>Přidat skupinu</translation>
    </message>
    <message>
        <source>You cannot add a new group to a read only group.</source>
        <translation>Do skupiny jen pro čtení nelze přidat novou skupinu.</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nová skupina</translation>
    </message>
    <message>
        <source>Add new color group</source>
        <translation>Přidat novou skupinu barev</translation>
    </message>
    <message>
        <source>Group %1 already exists. Please choose another name.</source>
        <translation>Skupina %1 již existuje. Zvolte prosím jiný název.</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Odebrat skupinu</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>Opravdu chcete odebrat %1?</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Přejmenovat skupinu</translation>
    </message>
    <message>
        <source>Rename group:</source>
        <translation>Přejmenovat skupinu:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
</context>
<context>
    <name>LumColorImportDialog</name>
    <message>
        <source>Import Colors</source>
        <translation>Importovat barvy</translation>
    </message>
    <message>
        <source>Separated by</source>
        <translation>Oddělovač</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Čárka</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Středník</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulátor</translation>
    </message>
    <message>
        <source>Color Formats</source>
        <translation>Formáty barev</translation>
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
        <translation>Formátování</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Could not open %1 for import.</source>
        <translation>%1 nelze otevřít pro import.</translation>
    </message>
    <message>
        <source>Import file %1 is empty.</source>
        <translation>Soubor pro import %1 je prázdný.</translation>
    </message>
</context>
<context>
    <name>LumColorLibrary</name>
    <message>
        <source>Could not open file: %1</source>
        <translation>Soubor nelze otevřít: %1</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library type.</source>
        <translation>Neplatný typ knihovny barev Lumetra.</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library version.</source>
        <translation>Neplatná verze knihovny barev Lumetra.</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryItem</name>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryPage</name>
    <message>
        <source>Color from the library will be gamma corrected in the image.</source>
        <translation>Barva z knihovny bude v obrázku gama korigována.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>Hledat: </translation>
    </message>
    <message>
        <source>Find perceptual nearest colors in selected group</source>
        <translation>Najít vjemově nejbližší barvy ve vybrané skupině</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>The group %1 is read only.</source>
        <translation>Skupina %1 je jen pro čtení.</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>Vyberte prosím skupinu barev.</translation>
    </message>
    <message>
        <source>Please input a name for the color</source>
        <translation>Zadejte prosím název barvy</translation>
    </message>
    <message>
        <source>Please specify a valid name.</source>
        <translation>Zadejte prosím platný název.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Rename color:</source>
        <translation>Přejmenovat barvu:</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>Název barvy</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>Barva s tímto názvem již existuje.
Zadejte prosím jiný název.</translation>
    </message>
    <message>
        <source>Remove Colors</source>
        <translation>Odebrat barvy</translation>
    </message>
    <message>
        <source>Delete the selected colors?</source>
        <translation>Smazat vybrané barvy?</translation>
    </message>
    <message>
        <source>Import Color Library</source>
        <translation>Importovat knihovnu barev</translation>
    </message>
    <message>
        <source>Please select a group to import into.</source>
        <translation>Vyberte prosím skupinu, do které se má importovat.</translation>
    </message>
    <message>
        <source>Cannot import color library into the read only group: %1</source>
        <translation>Knihovnu barev nelze importovat do skupiny jen pro čtení: %1</translation>
    </message>
    <message>
        <source>All Formats (*.vcq *.csv);;Lumetra Color Library (*.vcq);;Comma Separated File (*.csv)</source>
        <translation>Všechny formáty (*.vcq *.csv);;Knihovna barev Lumetra (*.vcq);;Soubor CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Color Library</source>
        <translation>Exportovat knihovnu barev</translation>
    </message>
    <message>
        <source>The color library of this type cannot be exported.</source>
        <translation>Knihovnu barev tohoto typu nelze exportovat.</translation>
    </message>
    <message>
        <source>Please select colors from the list to export.</source>
        <translation>Vyberte prosím v seznamu barvy k exportu.</translation>
    </message>
    <message>
        <source>Lumetra Color Library (*.vcq)</source>
        <translation>Knihovna barev Lumetra (*.vcq)</translation>
    </message>
    <message>
        <source>Failed to export selected colors to file: %1</source>
        <translation>Vybrané barvy nelze exportovat do souboru: %1</translation>
    </message>
</context>
<context>
    <name>LumColorListWidget</name>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Edit Color</source>
        <translation>Upravit barvu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>Přidat barvu</translation>
    </message>
</context>
<context>
    <name>LumColorManagement</name>
    <message>
        <source>Could not load color management profile: %1</source>
        <translation>Profil správy barev nelze načíst: %1</translation>
    </message>
    <message>
        <source>Successfully loaded ICC profile: %1</source>
        <translation>Profil ICC byl úspěšně načten: %1</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB byte for perceptual intent.</source>
        <translation>Transformace barevného profilu pro RGB byte s vjemovým záměrem byla úspěšně vytvořena.</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB byte for perceptual intent.</source>
        <translation>Transformaci barevného profilu pro RGB byte s vjemovým záměrem nelze vytvořit.</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB float for perceptual intent.</source>
        <translation>Transformace barevného profilu pro RGB float s vjemovým záměrem byla úspěšně vytvořena.</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB float for perceptual intent.</source>
        <translation>Transformaci barevného profilu pro RGB float s vjemovým záměrem nelze vytvořit.</translation>
    </message>
    <message>
        <source>Note: Only RGB color profiles accepted.</source>
        <translation>Poznámka: Přijímají se pouze barevné profily RGB.</translation>
    </message>
</context>
<context>
    <name>LumColorManagementPage</name>
    <message>
        <source>Color Management</source>
        <translation>Správa barev</translation>
    </message>
    <message>
        <source>Gamma correct color dialog selection</source>
        <translation>Gama korekce výběru v dialogu barev</translation>
    </message>
    <message>
        <source>Gamma correct color library</source>
        <translation>Gama korekce knihovny barev</translation>
    </message>
    <message>
        <source>Enable Color Management</source>
        <translation>Zapnout správu barev</translation>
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
        <translation>Nastavit složky</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Jen pro čtení</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Přidat složku</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Odebrat složku</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Edit folder</source>
        <translation>Upravit složku</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Přidat složku</translation>
    </message>
    <message>
        <source>The folder could not be found.</source>
        <translation>Složku nelze najít.</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Odebrat složku</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder?</source>
        <translation>Opravdu chcete složku odebrat?</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>Výchozí složka</translation>
    </message>
    <message>
        <source>Please select one folder to be the default folder.</source>
        <translation>Vyberte prosím jednu složku jako výchozí.</translation>
    </message>
    <message>
        <source>Only one folder can be default.</source>
        <translation>Výchozí může být jen jedna složka.</translation>
    </message>
</context>
<context>
    <name>LumDeleteItemsDialog</name>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
</context>
<context>
    <name>LumDisclaimerDialog</name>
    <message>
        <source>Lumetra Disclaimers</source>
        <translation>Prohlášení Lumetra</translation>
    </message>
    <message>
        <source>Colors shown on screen may not match the printed standards of their color system. Consult those standards for accurate color.</source>
        <translation>Barvy zobrazené na obrazovce nemusí odpovídat tištěným standardům jejich barevného systému. Pro přesné barvy se řiďte těmito standardy.</translation>
    </message>
    <message>
        <source>A monitor can only approximate registered color samples. Neither the software nor the hardware is responsible for the difference.</source>
        <translation>Monitor dokáže registrované vzorky barev jen přibližně napodobit. Za rozdíl neodpovídá software ani hardware.</translation>
    </message>
    <message>
        <source>Grainor texture patterns are provided as they are, without any warranty of performance, merchantability or fitness for a purpose. The whole risk of their use lies with the user, and their provider is not liable for any loss or damage arising from them.</source>
        <translation>Texturové vzory Grainor jsou poskytovány tak, jak jsou, bez jakékoli záruky výkonu, prodejnosti nebo vhodnosti pro určitý účel. Veškeré riziko jejich použití nese uživatel a jejich poskytovatel neodpovídá za žádnou ztrátu ani škodu, která z nich vznikne.</translation>
    </message>
</context>
<context>
    <name>LumDoneControl</name>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
</context>
<context>
    <name>LumDoubleSliderEdit</name>
    <message>
        <source>The slider&apos;s range is centred on the value typed last, and reaches from nothing to twice that value.</source>
        <translation>Rozsah posuvníku je vystředěn na naposledy zadanou hodnotu a sahá od nuly do dvojnásobku této hodnoty.</translation>
    </message>
</context>
<context>
    <name>LumDragAndDropDialog</name>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>Hrbolatost</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Odlesk</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Neprůhlednost</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Přidat štítek</translation>
    </message>
    <message>
        <source>Texture Map Type</source>
        <translation>Typ mapy textury</translation>
    </message>
</context>
<context>
    <name>LumEaseChooser</name>
    <message>
        <source>Linear</source>
        <translation>Lineární</translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation>Náběh</translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation>Doběh</translation>
    </message>
    <message>
        <source>Ease In/Out</source>
        <translation>Náběh/doběh</translation>
    </message>
</context>
<context>
    <name>LumEditFolder</name>
    <message>
        <source>Read only</source>
        <translation>Jen pro čtení</translation>
    </message>
    <message>
        <source>Default folder</source>
        <translation>Výchozí složka</translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation>Upravit složku</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Folder name cannot be empty</source>
        <translation>Název složky nesmí být prázdný</translation>
    </message>
</context>
<context>
    <name>LumElementSelectionDialog</name>
    <message>
        <source>Pivot Selection</source>
        <translation>Výběr otočného bodu</translation>
    </message>
    <message>
        <source>Please select an element from the tree</source>
        <translation>Vyberte prosím prvek ve stromu</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Sbalit vše</translation>
    </message>
</context>
<context>
    <name>LumEnvironmentPage</name>
    <message>
        <source>Error Loading Studio Light Editor</source>
        <translation>Chyba při načítání editoru studiového světla</translation>
    </message>
    <message>
        <source>An error occurred loading the Studio Light Editor, please reinstall it</source>
        <translation>Při načítání editoru studiového světla došlo k chybě, nainstalujte jej prosím znovu</translation>
    </message>
    <message>
        <source>Error Loading HDR Editor</source>
        <translation>Chyba při načítání editoru HDR</translation>
    </message>
    <message>
        <source>An error occurred loading the HDR editor. Please restart Lumetra to see if this resolves the problem. If the problem persists, please contact Orvane.</source>
        <translation>Při načítání editoru HDR došlo k chybě. Restartujte prosím Lumetra a zjistěte, zda se tím problém vyřeší. Pokud problém přetrvává, kontaktujte prosím Orvane.</translation>
    </message>
    <message>
        <source>Ground Shadows</source>
        <translation>Stíny na podlaze</translation>
    </message>
    <message>
        <source>Ground Reflections</source>
        <translation>Odrazy na podlaze</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>Zploštit podlahu</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Upravit jas</translation>
    </message>
    <message>
        <source>Ground Grid</source>
        <translation>Mřížka podlahy</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Ground Size</source>
        <translation>Velikost podlahy</translation>
    </message>
    <message>
        <source>Lighting Environment</source>
        <translation>Světelné prostředí</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Backplate Image</source>
        <translation>Obrázek podkladu</translation>
    </message>
    <message>
        <source>Load Environment</source>
        <translation>Načíst prostředí</translation>
    </message>
    <message>
        <source>Reload Environment</source>
        <translation>Znovu načíst prostředí</translation>
    </message>
    <message>
        <source>Load Backplate</source>
        <translation>Načíst podklad</translation>
    </message>
    <message>
        <source>Clear Backplate</source>
        <translation>Odstranit podklad</translation>
    </message>
    <message>
        <source>Reload Backplate</source>
        <translation>Znovu načíst podklad</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Pokročilé</translation>
    </message>
    <message>
        <source>Edit or Create New Environment</source>
        <translation>Upravit nebo vytvořit prostředí</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Osvětlení</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Prostředí:</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Rotace:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadí</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Podlaha</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Barva stínu</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>Otevřít prostředí</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 nelze otevřít</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>Otevřít podklad</translation>
    </message>
    <message>
        <source>Backplate</source>
        <translation>Podklad</translation>
    </message>
    <message>
        <source>Edit HDRI</source>
        <translation>Upravit HDRI</translation>
    </message>
</context>
<context>
    <name>LumFileCopyProgress</name>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Rename file</source>
        <translation>Přejmenovat soubor</translation>
    </message>
    <message>
        <source>Importing %1 out of %2 files
%3 to %4</source>
        <translation>Import souboru %1 z %2
%3 do %4</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Could not overwrite %1.
Please check permissions.</source>
        <translation>%1 nelze přepsat.
Zkontrolujte prosím oprávnění.</translation>
    </message>
</context>
<context>
    <name>LumFolderItemDelegate</name>
    <message>
        <source>Shared Folders</source>
        <translation>Sdílené složky</translation>
    </message>
</context>
<context>
    <name>LumFolderPage</name>
    <message>
        <source>Folders</source>
        <translation>Složky</translation>
    </message>
    <message>
        <source>Specify location for all folders</source>
        <translation>Zadat umístění pro všechny složky</translation>
    </message>
    <message>
        <source>Customize each folder</source>
        <translation>Nastavit každou složku zvlášť</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Zdroje</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Textury</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>Podklady</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiály</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>Rendery</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scény</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animace</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>Šablony materiálů</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>Click on a folder button to add a shared folder or to change folder location for a specific resource.</source>
        <translation>Kliknutím na tlačítko složky přidáte sdílenou složku nebo změníte umístění složky pro určitý zdroj.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Folder changes</source>
        <translation>Změny složek</translation>
    </message>
    <message>
        <source>Changes to folder preferences are not updated until Lumetra is restarted.</source>
        <translation>Změny v předvolbách složek se projeví až po restartu Lumetra.</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>Chcete nyní restartovat?</translation>
    </message>
    <message>
        <source>Failed to create new folder: %1</source>
        <translation>Novou složku nelze vytvořit: %1</translation>
    </message>
</context>
<context>
    <name>LumFolderTreeWidget</name>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>Renderovat náhledy</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>Renderovat náhledy ve vysoké kvalitě</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Přidat složku</translation>
    </message>
    <message>
        <source>Add folder to %1</source>
        <translation>Přidat složku do %1</translation>
    </message>
    <message>
        <source>Failed to add folder
%1
to
%2</source>
        <translation>Složku
%1
nelze přidat do
%2</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Přejmenovat složku</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2.</source>
        <translation>%1 nelze přejmenovat na %2.</translation>
    </message>
    <message>
        <source>Failed to rename folder to %1.
Please choose another name</source>
        <translation>Složku nelze přejmenovat na %1.
Zvolte prosím jiný název</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Odebrat složku</translation>
    </message>
    <message>
        <source>Remove folder %1 from disk?</source>
        <translation>Odebrat složku %1 z disku?</translation>
    </message>
    <message>
        <source>Failed to remove folder %1.
Please check permissions.</source>
        <translation>Složku %1 nelze odebrat.
Zkontrolujte prosím oprávnění.</translation>
    </message>
</context>
<context>
    <name>LumGeneralPage</name>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nikdy</translation>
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
        <translation>1 hodina</translation>
    </message>
    <message>
        <source>Adjust aspect ratio to backplate</source>
        <translation>Přizpůsobit poměr stran podkladu</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Automatická aktualizace</translation>
    </message>
    <message>
        <source>Ask where to save each screenshot</source>
        <translation>U každého snímku obrazovky se ptát, kam jej uložit</translation>
    </message>
    <message>
        <source>Save a camera with each screenshot</source>
        <translation>S každým snímkem obrazovky uložit kameru</translation>
    </message>
    <message>
        <source>Backup versions by enabling serialized saves. Every time you save, you make a new revision.</source>
        <translation>Záložní verze pomocí číslovaného ukládání. Každým uložením vznikne nová revize.</translation>
    </message>
    <message>
        <source>Number of cores to use</source>
        <translation>Počet použitých jader</translation>
    </message>
    <message>
        <source>Pause Realtime Render after:</source>
        <translation>Pozastavit renderování v reálném čase po:</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Snímky obrazovky</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Material Environment Image</source>
        <translation>Obrázek prostředí materiálů</translation>
    </message>
    <message>
        <source>Backup versions</source>
        <translation>Záložní verze</translation>
    </message>
    <message>
        <source>Backup history depth</source>
        <translation>Hloubka historie záloh</translation>
    </message>
    <message>
        <source>All cores</source>
        <translation>Všechna jádra</translation>
    </message>
    <message>
        <source>Environment Image</source>
        <translation>Obrázek prostředí</translation>
    </message>
</context>
<context>
    <name>LumGrayColorInput</name>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
</context>
<context>
    <name>LumHSVColorInput</name>
    <message>
        <source>Hue</source>
        <translation>Odstín</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sytost</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
</context>
<context>
    <name>LumHotkeyDialog</name>
    <message>
        <source>Lumetra Hotkeys</source>
        <translation>Klávesové zkratky Lumetra</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>Otáčení</translation>
    </message>
    <message>
        <source>LMB Drag</source>
        <translation>Tažení LTM</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Posun pohledu</translation>
    </message>
    <message>
        <source>MMB Drag</source>
        <translation>Tažení STM</translation>
    </message>
    <message>
        <source>Dolly</source>
        <translation>Dolly</translation>
    </message>
    <message>
        <source>Scroll Mouse Wheel</source>
        <translation>Otáčení kolečkem myši</translation>
    </message>
    <message>
        <source>Focal Length Zoom</source>
        <translation>Zoom ohniskovou vzdáleností</translation>
    </message>
    <message>
        <source>Alt + Mouse Wheel</source>
        <translation>Alt + kolečko myši</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektiva</translation>
    </message>
    <message>
        <source>Alt + RMB Drag</source>
        <translation>Alt + tažení PTM</translation>
    </message>
    <message>
        <source>Pick Pivot Point</source>
        <translation>Vybrat otočný bod</translation>
    </message>
    <message>
        <source>RMB</source>
        <translation>PTM</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Náklon</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Kolečko myši</translation>
    </message>
    <message>
        <source>Next Camera</source>
        <translation>Další kamera</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Brightness Large Change</source>
        <translation>Velká změna jasu</translation>
    </message>
    <message>
        <source>Up/Down Arrows</source>
        <translation>Šipky nahoru/dolů</translation>
    </message>
    <message>
        <source>Brightness Small Change</source>
        <translation>Malá změna jasu</translation>
    </message>
    <message>
        <source>Left/Right Arrows</source>
        <translation>Šipky vlevo/vpravo</translation>
    </message>
    <message>
        <source>Rotate Environment</source>
        <translation>Otočit prostředí</translation>
    </message>
    <message>
        <source>Reset Environment Position</source>
        <translation>Resetovat polohu prostředí</translation>
    </message>
    <message>
        <source>Background Mode: Environment</source>
        <translation>Režim pozadí: prostředí</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Background Mode: Color</source>
        <translation>Režim pozadí: barva</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Background Mode: Backplate Image</source>
        <translation>Režim pozadí: obrázek podkladu</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>Zploštit podlahu</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>Zobrazit světelné zdroje</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nový projekt</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Uložit projekt</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Uložit projekt jako</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Otevřít projekt</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>Ukončit aplikaci</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Import Model</source>
        <translation>Importovat model</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>Otevřít prostředí</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>Otevřít podklad</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Snímek obrazovky</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Renderovat</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Rozhraní</translation>
    </message>
    <message>
        <source>Toggle Project Menu</source>
        <translation>Přepnout nabídku projektu</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Mezerník</translation>
    </message>
    <message>
        <source>Toggle Library</source>
        <translation>Přepnout knihovnu</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Toggle Toolbar</source>
        <translation>Přepnout panel nástrojů</translation>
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
        <translation>Přepnout seznam zkratek</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Toggle Heads-Up Display</source>
        <translation>Přepnout informační panel</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>Přepnout celou obrazovku</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Toggle Presentation Mode</source>
        <translation>Přepnout prezentační režim</translation>
    </message>
    <message>
        <source>Show Next Model Set</source>
        <translation>Zobrazit další sadu modelů</translation>
    </message>
    <message>
        <source>Marquee Select</source>
        <translation>Výběr obdélníkem</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiály</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Upravit materiál</translation>
    </message>
    <message>
        <source>Double Click LMB</source>
        <translation>Dvojklik LTM</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>Vybrat materiál</translation>
    </message>
    <message>
        <source>LMB</source>
        <translation>LTM</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>Použít vybraný materiál</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>Použít kopii materiálu</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Reálný čas</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>Výkonný režim</translation>
    </message>
    <message>
        <source>Alt + P</source>
        <translation>Alt + P</translation>
    </message>
    <message>
        <source>Toggle Pause</source>
        <translation>Přepnout pozastavení</translation>
    </message>
    <message>
        <source>Toggle Self Shadows</source>
        <translation>Přepnout vlastní stíny</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Toggle Global Illumination</source>
        <translation>Přepnout globální osvětlení</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animace</translation>
    </message>
    <message>
        <source>Toggle Playback</source>
        <translation>Přepnout přehrávání</translation>
    </message>
    <message>
        <source>Toggle Timeline</source>
        <translation>Přepnout časovou osu</translation>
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
        <translation>Starý</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Do this for all items</source>
        <translation>Provést pro všechny položky</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Compare the two items</source>
        <translation>Porovnat obě položky</translation>
    </message>
    <message>
        <source>No preview available..</source>
        <translation>Náhled není k dispozici..</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Velikost: %1 B</translation>
    </message>
    <message>
        <source>Dimensions: %1x%2 px</source>
        <translation>Rozměry: %1x%2 px</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Soubor: %1</translation>
    </message>
</context>
<context>
    <name>LumImageLibrary</name>
    <message>
        <source>Failed to move</source>
        <translation>Přesun selhal</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>Následující soubory nelze přesunout do %1:
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>Zkontrolujte prosím oprávnění k zápisu pro složku a soubory.</translation>
    </message>
    <message>
        <source>Export to folder</source>
        <translation>Exportovat do složky</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Copied these files to the folder %1:
%2</source>
        <translation>Do složky %1 byly zkopírovány tyto soubory:
%2</translation>
    </message>
    <message>
        <source>Select files to import</source>
        <translation>Vyberte soubory k importu</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Root folder</source>
        <translation>Kořenová složka</translation>
    </message>
    <message>
        <source>No root folder specified?</source>
        <translation>Není zadána kořenová složka?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Čtení %1</translation>
    </message>
    <message>
        <source>Reloading %1 out of %2 images</source>
        <translation>Znovu se načítá obrázek %1 z %2</translation>
    </message>
    <message>
        <source>Could not save image cache file: %1. This will slow down your library reload when Lumetra is restarted.</source>
        <translation>Soubor mezipaměti obrázků nelze uložit: %1. Opětovné načtení knihovny po restartu Lumetra bude pomalejší.</translation>
    </message>
</context>
<context>
    <name>LumImageLibraryData</name>
    <message>
        <source>Size: %1 x %2</source>
        <translation>Velikost: %1 x %2</translation>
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
        <translation>Soubor: %1</translation>
    </message>
    <message>
        <source>Open file
Closes the current scene and opens the zsn in its original saved state.</source>
        <translation>Otevřít soubor
Zavře aktuální scénu a otevře soubor zsn v jeho původním uloženém stavu.</translation>
    </message>
    <message>
        <source>Import file
Imports the zsn into the current scene. Customize the import with the settings below.</source>
        <translation>Importovat soubor
Importuje soubor zsn do aktuální scény. Import upravíte nastavením níže.</translation>
    </message>
    <message>
        <source>Lumetra ZSN Import</source>
        <translation>Import ZSN Lumetra</translation>
    </message>
    <message>
        <source>Add to Scene</source>
        <translation>Přidat do scény</translation>
    </message>
    <message>
        <source>New Geometry</source>
        <translation>Nová geometrie</translation>
    </message>
    <message>
        <source>Update Geometry</source>
        <translation>Aktualizovat geometrii</translation>
    </message>
    <message>
        <source>Center Geometry</source>
        <translation>Vystředit geometrii</translation>
    </message>
    <message>
        <source>Snap to Ground</source>
        <translation>Přichytit k podlaze</translation>
    </message>
    <message>
        <source>Keep Original</source>
        <translation>Zachovat původní</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umístění</translation>
    </message>
    <message>
        <source>Same Scale as Last Import</source>
        <translation>Stejné měřítko jako při posledním importu</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádná</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>metr</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>palce</translation>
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
        <translation>Orientace nahoru</translation>
    </message>
    <message>
        <source>Adjust Camera to Look at Geometry</source>
        <translation>Namířit kameru na geometrii</translation>
    </message>
    <message>
        <source>Adjust Environment to Fit Geometry</source>
        <translation>Přizpůsobit prostředí geometrii</translation>
    </message>
    <message>
        <source>Import Cameras</source>
        <translation>Importovat kamery</translation>
    </message>
    <message>
        <source>Environment and Camera</source>
        <translation>Prostředí a kamera</translation>
    </message>
    <message>
        <source>Retain Materials</source>
        <translation>Zachovat materiály</translation>
    </message>
    <message>
        <source>Keep Individual Parts</source>
        <translation>Zachovat jednotlivé díly</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiály</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekty</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>Shader</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Vrstva</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Separate materials by layer</source>
        <translation>Oddělit materiály podle vrstev</translation>
    </message>
    <message>
        <source>Use Material Template</source>
        <translation>Použít šablonu materiálu</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Seskupit podle</translation>
    </message>
    <message>
        <source>Calculate Normals</source>
        <translation>Vypočítat normály</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Tessellation Quality</source>
        <translation>Kvalita teselace</translation>
    </message>
    <message>
        <source>Accurate Tessellation</source>
        <translation>Přesná teselace</translation>
    </message>
    <message>
        <source>&amp;Hide Settings</source>
        <translation>&amp;Skrýt nastavení</translation>
    </message>
    <message>
        <source>&amp;Show Settings</source>
        <translation>&amp;Zobrazit nastavení</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importovat</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>Geometry Unit:</source>
        <translation>Jednotka geometrie:</translation>
    </message>
    <message>
        <source>Up axis: %1 (Show Settings, Up Orientation)</source>
        <translation>Osa nahoru: %1 (Zobrazit nastavení, Orientace nahoru)</translation>
    </message>
</context>
<context>
    <name>LumImportProgressDialog</name>
    <message>
        <source>Importing</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Cancel import</source>
        <translation>Zrušit import</translation>
    </message>
    <message>
        <source>Cancel Import</source>
        <translation>Zrušit import</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel import?</source>
        <translation>Opravdu chcete import zrušit?</translation>
    </message>
    <message>
        <source>Continue import</source>
        <translation>Pokračovat v importu</translation>
    </message>
</context>
<context>
    <name>LumInterfacePage</name>
    <message>
        <source>Interface</source>
        <translation>Rozhraní</translation>
    </message>
    <message>
        <source>Brightest</source>
        <translation>Nejsvětlejší</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Světlejší</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Tmavší</translation>
    </message>
    <message>
        <source>Darkest</source>
        <translation>Nejtmavší</translation>
    </message>
    <message>
        <source>Object highlight</source>
        <translation>Zvýraznění objektu</translation>
    </message>
    <message>
        <source>Disable this feature on slower systems</source>
        <translation>Na pomalejších systémech tuto funkci vypněte</translation>
    </message>
    <message>
        <source>Use CPU for selection outlines</source>
        <translation>Pro obrysy výběru používat CPU</translation>
    </message>
    <message>
        <source>Enable this if object highlight is unstable on your GPU.</source>
        <translation>Zapněte, pokud je zvýraznění objektů na vaší GPU nestabilní.</translation>
    </message>
    <message>
        <source>Lumetra 2 style material paste/link</source>
        <translation>Vkládání/propojení materiálů ve stylu Lumetra 2</translation>
    </message>
    <message>
        <source>Include camera movements in the undo stack</source>
        <translation>Zahrnout pohyby kamery do historie Zpět</translation>
    </message>
    <message>
        <source>Reverse camera distance scrolling</source>
        <translation>Obrátit směr posouvání vzdálenosti kamery</translation>
    </message>
    <message>
        <source>Enable sub menus in the realtime view</source>
        <translation>Povolit podnabídky v zobrazení v reálném čase</translation>
    </message>
    <message>
        <source>Show project materials view in material edit tab</source>
        <translation>Zobrazit materiály projektu na kartě úprav materiálu</translation>
    </message>
    <message>
        <source>Experimental features</source>
        <translation>Experimentální funkce</translation>
    </message>
    <message>
        <source>Restrict to dominant axis</source>
        <translation>Omezit na převládající osu</translation>
    </message>
    <message>
        <source>Invert Axis</source>
        <translation>Obrátit osu</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>3Dconnexion Settings</source>
        <translation>Nastavení 3Dconnexion</translation>
    </message>
    <message>
        <source>3D mouse sensitivity</source>
        <translation>Citlivost 3D myši</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Nízká</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Vysoká</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Background brightness</source>
        <translation>Jas pozadí</translation>
    </message>
    <message>
        <source>Language change</source>
        <translation>Změna jazyka</translation>
    </message>
    <message>
        <source>Please restart Lumetra to change to language.</source>
        <translation>Pro změnu jazyka restartujte prosím Lumetra.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restartovat</translation>
    </message>
    <message>
        <source>Changes to preferences are not updated until Lumetra is restarted.</source>
        <translation>Změny předvoleb se projeví až po restartu Lumetra.</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>Chcete nyní restartovat?</translation>
    </message>
</context>
<context>
    <name>LumLibraryPage</name>
    <message>
        <source>New folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>Hledat: </translation>
    </message>
    <message>
        <source>Updating Library</source>
        <translation>Aktualizace knihovny</translation>
    </message>
    <message>
        <source>The folder %1 is read only.
Please choose another writable folder.</source>
        <translation>Složka %1 je jen pro čtení.
Zvolte prosím jinou zapisovatelnou složku.</translation>
    </message>
    <message>
        <source>Please select one or more items to export from the icon list.</source>
        <translation>Vyberte prosím v seznamu ikon jednu nebo více položek k exportu.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>Opravdu chcete mazat?</translation>
    </message>
    <message>
        <source>Could not delete file.</source>
        <translation>Soubor nelze smazat.</translation>
    </message>
    <message>
        <source>Could not delete files.</source>
        <translation>Soubory nelze smazat.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Check permissions for deleting files.</source>
        <translation>Zkontrolujte oprávnění k mazání souborů.</translation>
    </message>
    <message>
        <source>Rename material</source>
        <translation>Přejmenovat materiál</translation>
    </message>
    <message>
        <source>Rename image</source>
        <translation>Přejmenovat obrázek</translation>
    </message>
    <message>
        <source>Input new name:</source>
        <translation>Zadejte nový název:</translation>
    </message>
    <message>
        <source>Material already exists.
Please choose another name</source>
        <translation>Materiál již existuje.
Zvolte prosím jiný název</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2</source>
        <translation>%1 nelze přejmenovat na %2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Seřadit A–Z</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Seřadit Z–A</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>Renderovat náhledy</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>Renderovat náhledy ve vysoké kvalitě</translation>
    </message>
    <message>
        <source>Reload Thumbnail</source>
        <translation>Znovu načíst náhled</translation>
    </message>
    <message>
        <source>Use Environment</source>
        <translation>Použít prostředí</translation>
    </message>
    <message>
        <source>Open in Viewer</source>
        <translation>Otevřít v prohlížeči</translation>
    </message>
</context>
<context>
    <name>LumLibraryWindow</name>
    <message>
        <source>Materials</source>
        <translation>Materiály</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>Podklady</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Textury</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>Rendery</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>Lumetra Library</source>
        <translation>Knihovna Lumetra</translation>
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
        <translation>Výkon</translation>
    </message>
</context>
<context>
    <name>LumLogContext</name>
    <message>
        <source>Debug</source>
        <translation>Ladění</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritické</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>Fatální</translation>
    </message>
</context>
<context>
    <name>LumLogWindow</name>
    <message>
        <source>Lumetra Log Window</source>
        <translation>Okno protokolu Lumetra</translation>
    </message>
    <message>
        <source>The entries of the log will be colored according to their importance:
warning messages are yellow, critical messages are red
and fatal messages are black.</source>
        <translation>Záznamy protokolu jsou obarveny podle důležitosti:
varování jsou žlutá, kritické zprávy červené
a fatální zprávy černé.</translation>
    </message>
    <message>
        <source>Show this window on critical errors</source>
        <translation>Při kritických chybách zobrazit toto okno</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Uložit do souboru</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>Uložit protokol do souboru</translation>
    </message>
    <message>
        <source>Could not write log to file %1.</source>
        <translation>Protokol nelze zapsat do souboru %1.</translation>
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
    <name>LumMainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Ú&amp;pravy</translation>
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
        <translation>Uložit snímek obrazovky</translation>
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
        <source>Enable Docking</source>
        <translation>Povolit ukotvení</translation>
    </message>
    <message>
        <source>Dock Windows</source>
        <translation>Ukotvit okna</translation>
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
        <source>Manual</source>
        <translation>Příručka</translation>
    </message>
    <message>
        <source>Online Manual</source>
        <translation>Online příručka</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Rychlý průvodce</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Výuka</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Návody</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>Webináře</translation>
    </message>
    <message>
        <source>Quicktips</source>
        <translation>Rychlé tipy</translation>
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
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation>Živé propojení</translation>
    </message>
    <message>
        <source>Stereoscopic Settings</source>
        <translation>Nastavení stereoskopie</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Snímek obrazovky</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Metr</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Palce</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centimetr</translation>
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
        <translation>Opravdu chcete odstranit geometrii?</translation>
    </message>
    <message>
        <source>Model Units</source>
        <translation>Jednotky modelu</translation>
    </message>
    <message>
        <source>Warning. This can be used to adjust the unit of the model. It will not resize models.</source>
        <translation>Upozornění: Slouží k úpravě jednotky modelu. Velikost modelů se nezmění.</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>Otevřít prostředí</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 nelze otevřít</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>Otevřít podklad</translation>
    </message>
    <message>
        <source>Show normal</source>
        <translation>Zobrazit normálně</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>All Formats</source>
        <translation>Všechny formáty</translation>
    </message>
    <message>
        <source>Screenshot folder</source>
        <translation>Složka snímků obrazovky</translation>
    </message>
    <message>
        <source>Backplate folder</source>
        <translation>Složka podkladů</translation>
    </message>
    <message>
        <source>Texture folder</source>
        <translation>Složka textur</translation>
    </message>
    <message>
        <source>Environment folder</source>
        <translation>Složka prostředí</translation>
    </message>
    <message>
        <source>Scene folder</source>
        <translation>Složka scén</translation>
    </message>
    <message>
        <source>Material folder</source>
        <translation>Složka materiálů</translation>
    </message>
    <message>
        <source>Animation folder</source>
        <translation>Složka animací</translation>
    </message>
    <message>
        <source>Color folder</source>
        <translation>Složka barev</translation>
    </message>
    <message>
        <source>Material template folder</source>
        <translation>Složka šablon materiálů</translation>
    </message>
    <message>
        <source>Invalid folder</source>
        <translation>Neplatná složka</translation>
    </message>
    <message>
        <source>%1 is invalid. Please choose another folder.</source>
        <translation>%1 je neplatná. Zvolte prosím jinou složku.</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Vybrat %1</translation>
    </message>
    <message>
        <source>Lumetra Error</source>
        <translation>Chyba Lumetra</translation>
    </message>
    <message>
        <source>Lumetra is not set up corrected.
Please reinstall.</source>
        <translation>Lumetra není správně nastavena.
Nainstalujte ji prosím znovu.</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Importovat soubor</translation>
    </message>
    <message>
        <source>Do you want to save your changes to the current scene?</source>
        <translation>Chcete uložit změny aktuální scény?</translation>
    </message>
    <message>
        <source>Network Realtime Rendering Enabled</source>
        <translation>Síťové renderování v reálném čase je zapnuto</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Chcete uložit změny?</translation>
    </message>
    <message>
        <source>Realtime Network</source>
        <translation>Síť v reálném čase</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Renderovat</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animace</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Knihovna</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>Šablony materiálů</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scéna</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Realtime Settings</source>
        <translation>Nastavení reálného času</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Quit Lumetra?</source>
        <translation>Ukončit Lumetra?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Lumetra?</source>
        <translation>Opravdu chcete ukončit Lumetra?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Uložit změny</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>Nelze číst data z %1</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open %1</source>
        <translation>Nepodporovaná verze. K otevření souboru %1 potřebujete novější verzi Lumetra.</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file.</source>
        <translation>%1 není platný soubor ZSN.</translation>
    </message>
    <message>
        <source>Unknown error opening %1</source>
        <translation>Neznámá chyba při otevírání %1</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>Soubor nelze otevřít.</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open this file.</source>
        <translation>Nepodporovaná verze. K otevření tohoto souboru potřebujete novější verzi Lumetra.</translation>
    </message>
    <message>
        <source>This is not a valid ZSN file.</source>
        <translation>Toto není platný soubor ZSN.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Otevřít soubor</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicializace</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Naposledy změněno: %1</translation>
    </message>
    <message>
        <source>Lumetra Package</source>
        <translation>Balíček Lumetra</translation>
    </message>
    <message>
        <source>Save Package</source>
        <translation>Uložit balíček</translation>
    </message>
    <message>
        <source>%1 could not be written.
Please check the folder&apos;s permissions and free space.</source>
        <translation>%1 nelze zapsat.
Zkontrolujte prosím oprávnění složky a volné místo.</translation>
    </message>
    <message>
        <source>Do you wish to continue to save the package?</source>
        <translation>Chcete pokračovat v ukládání balíčku?</translation>
    </message>
    <message>
        <source>Could not find the following file:</source>
        <translation>Následující soubor nelze najít:</translation>
    </message>
    <message>
        <source>These files have the same name, and only the first of them would be opened from the package:</source>
        <translation>Tyto soubory mají stejný název a z balíčku by se otevřel jen první z nich:</translation>
    </message>
    <message>
        <source>Compressing to archive package %1</source>
        <translation>Komprimace do balíčku %1</translation>
    </message>
    <message>
        <source>Open Package</source>
        <translation>Otevřít balíček</translation>
    </message>
    <message>
        <source>%1 cannot be read as a package.</source>
        <translation>%1 nelze načíst jako balíček.</translation>
    </message>
    <message>
        <source>%1 holds no scene.</source>
        <translation>%1 neobsahuje žádnou scénu.</translation>
    </message>
    <message>
        <source>Copy files to content folder or keep them in a single folder?</source>
        <translation>Zkopírovat soubory do složek obsahu, nebo je ponechat v jedné složce?</translation>
    </message>
    <message>
        <source>Copy files puts the scene into the Scenes folder, environment images into the Environments library and every other picture, a backplate too, into the Textures library.</source>
        <translation>„Kopírovat soubory“ uloží scénu do složky Scény, obrázky prostředí do knihovny Prostředí a každý jiný obrázek, i podklad, do knihovny Textury.</translation>
    </message>
    <message>
        <source>Copy files</source>
        <translation>Kopírovat soubory</translation>
    </message>
    <message>
        <source>Keep files in a single folder</source>
        <translation>Ponechat soubory v jedné složce</translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Složku %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>Extracting files from package %1</source>
        <translation>Rozbalování souborů z balíčku %1</translation>
    </message>
    <message>
        <source>Failed to extract %1.
Package may be corrupted.
Trying to continue..</source>
        <translation>%1 nelze rozbalit.
Balíček může být poškozen.
Pokus o pokračování..</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>%1 nelze zkopírovat do %2!</translation>
    </message>
    <message>
        <source>Could not move %1 to %2.</source>
        <translation>%1 nelze přesunout do %2.</translation>
    </message>
    <message>
        <source>Save ZSN file as</source>
        <translation>Uložit soubor ZSN jako</translation>
    </message>
    <message>
        <source>ZSN files (*.zsn)</source>
        <translation>Soubory ZSN (*.zsn)</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>Revize</translation>
    </message>
    <message>
        <source>No revisions available.</source>
        <translation>Žádné revize nejsou k dispozici.</translation>
    </message>
    <message>
        <source>Could not revert %1. The file is unchanged.</source>
        <translation>%1 nelze vrátit. Soubor zůstal beze změny.</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Ukládání souboru</translation>
    </message>
    <message>
        <source>Export to OBJ File</source>
        <translation>Exportovat do souboru OBJ</translation>
    </message>
    <message>
        <source>Screenshot filename</source>
        <translation>Název snímku obrazovky</translation>
    </message>
    <message>
        <source>Could not save screenshot. Try to change the screenshot format to PNG.</source>
        <translation>Snímek obrazovky nelze uložit. Zkuste změnit formát snímků obrazovky na PNG.</translation>
    </message>
    <message>
        <source>Screenshot could not be written to disk.
Please check the folder %1 for write permissions.</source>
        <translation>Snímek obrazovky nelze zapsat na disk.
Zkontrolujte prosím oprávnění k zápisu do složky %1.</translation>
    </message>
    <message>
        <source>Saved screenshot to %1</source>
        <translation>Snímek obrazovky uložen do %1</translation>
    </message>
    <message>
        <source>Saved package to %1</source>
        <translation>Balíček uložen do %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Undo (an import cannot be undone)</source>
        <translation>Zpět (import nelze vrátit zpět)</translation>
    </message>
    <message>
        <source>Undo (a ground plane added cannot be undone)</source>
        <translation>Zpět (přidanou podlahu nelze vrátit zpět)</translation>
    </message>
    <message>
        <source>Undo - %1</source>
        <translation>Zpět - %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the scene names them:</source>
        <translation>Některé obrázky scény %1 nejsou tam, kde je scéna uvádí:</translation>
    </message>
    <message>
        <source>Backups are kept only while &quot;Backup versions&quot; is ticked on the General page of the preferences. Each is numbered by the scene&apos;s revision, which every save counts up, also while backups are off.</source>
        <translation>Zálohy se uchovávají, jen když je na stránce Obecné v předvolbách zaškrtnuto &quot;Záložní verze&quot;. Každá nese číslo revize scény, které každé uložení zvýší, i když jsou zálohy vypnuté.</translation>
    </message>
</context>
<context>
    <name>LumMaterialEditPage</name>
    <message>
        <source>The Color texture is the matte color beneath the metal: it shows only as far as the Specular color leaves room, a tenth where Specular is 0.9. A pattern on the metal itself goes into the Specular slot.</source>
        <translation>Textura Barva je matná barva pod kovem: projeví se jen natolik, nakolik jí barva Odlesk ponechá místo, při Odlesku 0,9 jedna desetina. Vzor na samotném kovu patří do pozice Odlesk.</translation>
    </message>
    <message>
        <source>The veil is thinnest where the part faces the view, so the Color texture shows most along the part&apos;s outline.</source>
        <translation>Závoj je nejtenčí tam, kde díl směřuje k pohledu, proto se textura Barva projeví hlavně podél obrysu dílu.</translation>
    </message>
    <message>
        <source>Please select a material to edit.</source>
        <translation>Vyberte prosím materiál k úpravě.</translation>
    </message>
    <message>
        <source>Double-click a material to edit it.</source>
        <translation>Materiál upravíte dvojitým kliknutím.</translation>
    </message>
    <message>
        <source>Save to library</source>
        <translation>Uložit do knihovny</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Textury</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Štítky</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>Uložit název materiálu</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>Název materiálu nelze uložit: %1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Odlesk</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>Hrbolatost</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Neprůhlednost</translation>
    </message>
    <message>
        <source>Open Texture</source>
        <translation>Otevřít texturu</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textura</translation>
    </message>
    <message>
        <source>Failed to reload texture %1</source>
        <translation>Texturu %1 nelze znovu načíst</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Pokročilý</translation>
    </message>
    <message>
        <source>Anisotropic</source>
        <translation>Anizotropní</translation>
    </message>
    <message>
        <source>Dielectric</source>
        <translation>Dielektrikum</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Difuzní</translation>
    </message>
    <message>
        <source>Emissive</source>
        <translation>Emisní</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>Drahokam</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecný</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Sklo</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Kůže</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Kapalina</translation>
    </message>
    <message>
        <source>Metallic Paint</source>
        <translation>Metalický lak</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Kov</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Lak</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>Plast</translation>
    </message>
    <message>
        <source>Solid Glass</source>
        <translation>Plné sklo</translation>
    </message>
    <message>
        <source>Thin Film</source>
        <translation>Tenká vrstva</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Průsvitný</translation>
    </message>
    <message>
        <source>Velvet</source>
        <translation>Samet</translation>
    </message>
    <message>
        <source>Special Materials</source>
        <translation>Speciální materiály</translation>
    </message>
    <message>
        <source>Cut Away</source>
        <translation>Řez</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plochý</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Podlaha</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>Toon</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Drátový model</translation>
    </message>
    <message>
        <source>Xray</source>
        <translation>Rentgen</translation>
    </message>
    <message>
        <source>Light Source Materials</source>
        <translation>Materiály světelných zdrojů</translation>
    </message>
    <message>
        <source>Point Light Diffuse</source>
        <translation>Bodové světlo difuzní</translation>
    </message>
    <message>
        <source>Point Light IES Profile</source>
        <translation>Bodové světlo s profilem IES</translation>
    </message>
    <message>
        <source>Area Light Diffuse</source>
        <translation>Plošné světlo difuzní</translation>
    </message>
    <message>
        <source>Ombrel Paint</source>
        <translation>Lak Ombrel</translation>
    </message>
    <message>
        <source>Grainor Plastic</source>
        <translation>Plast Grainor</translation>
    </message>
    <message>
        <source>Cannot find the texture %1</source>
        <translation>Texturu %1 nelze najít</translation>
    </message>
</context>
<context>
    <name>LumMaterialLabelPage</name>
    <message>
        <source>Click a part of the material being edited</source>
        <translation>Klikněte na díl s upravovaným materiálem</translation>
    </message>
    <message>
        <source>The label was made smaller to fit on the face it lies on</source>
        <translation>Štítek byl zmenšen, aby se vešel na plochu, na které leží</translation>
    </message>
    <message>
        <source>Planar X</source>
        <translation>Planární X</translation>
    </message>
    <message>
        <source>Planar Y</source>
        <translation>Planární Y</translation>
    </message>
    <message>
        <source>Planar Z</source>
        <translation>Planární Z</translation>
    </message>
    <message>
        <source>UV coordinates</source>
        <translation>Souřadnice UV</translation>
    </message>
    <message>
        <source>Box map</source>
        <translation>Krabicová mapa</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sférické</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>Válcové</translation>
    </message>
    <message>
        <source>Normal projection</source>
        <translation>Normálová projekce</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Štítek</translation>
    </message>
    <message>
        <source>No
Label
Loaded</source>
        <translation>Žádný
štítek
nenačten</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Přidat štítek</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>Smazat štítek</translation>
    </message>
    <message>
        <source>Move label up in hierarchy</source>
        <translation>Posunout štítek v hierarchii nahoru</translation>
    </message>
    <message>
        <source>Move label down in hierarchy</source>
        <translation>Posunout štítek v hierarchii dolů</translation>
    </message>
    <message>
        <source>Add Label</source>
        <translation>Přidat štítek</translation>
    </message>
    <message>
        <source>Duplicate Label</source>
        <translation>Duplikovat štítek</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Load label</source>
        <translation>Načíst štítek</translation>
    </message>
    <message>
        <source>Refresh label</source>
        <translation>Obnovit štítek</translation>
    </message>
    <message>
        <source>Failed to reload image %1</source>
        <translation>Obrázek %1 nelze znovu načíst</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mapování</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation>Posun X</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>Posun Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>Převrátit vodorovně</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>Převrátit svisle</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Label Properties</source>
        <translation>Vlastnosti štítku</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intenzita</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Hloubka</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>Index lomu</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Odlesk</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>Oboustranný</translation>
    </message>
    <message>
        <source>Load Label</source>
        <translation>Načíst štítek</translation>
    </message>
    <message>
        <source>Failed to load %1</source>
        <translation>%1 nelze načíst</translation>
    </message>
    <message>
        <source>Not placed yet: this label shows nowhere until it is placed on the part. Click this mark or press Position, then click the part in the view.</source>
        <translation>Zatím neumístěno: tento štítek není nikde vidět, dokud jej neumístíte na díl. Klikněte na tuto značku nebo stiskněte „Poloha“ a pak klikněte na díl v pohledu.</translation>
    </message>
</context>
<context>
    <name>LumMaterialLibrary</name>
    <message>
        <source>Lumetra material refresh</source>
        <translation>Obnovení materiálů Lumetra</translation>
    </message>
    <message>
        <source>Scanning for material updates</source>
        <translation>Hledání aktualizací materiálů</translation>
    </message>
    <message>
        <source>Updating %1 out of %2 materials</source>
        <translation>Aktualizace materiálu %1 z %2</translation>
    </message>
    <message>
        <source>Incompatible material files have been found, please use the library import option to convert these files to Lumetra %1.</source>
        <translation>Byly nalezeny nekompatibilní soubory materiálů. Převeďte je prosím na Lumetra %1 pomocí importu do knihovny.</translation>
    </message>
    <message>
        <source>Ignore this message in the future</source>
        <translation>Tuto zprávu příště nezobrazovat</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Přesun selhal</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>Následující soubory nelze přesunout do %1:
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>Zkontrolujte prosím oprávnění k zápisu pro složku a soubory.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>Failed to clone material.</source>
        <translation>Materiál nelze naklonovat.</translation>
    </message>
    <message>
        <source>The folder %1 is read only.</source>
        <translation>Složka %1 je jen pro čtení.</translation>
    </message>
    <message>
        <source>Could not write these material files:
</source>
        <translation>Tyto soubory materiálů nelze zapsat:
</translation>
    </message>
    <message>
        <source>Failed to read the file: %1</source>
        <translation>Soubor nelze přečíst: %1</translation>
    </message>
    <message>
        <source>This is not a valid material file: 
 %1</source>
        <translation>Toto není platný soubor materiálu: 
 %1</translation>
    </message>
    <message>
        <source>%1 does not contain any material definitions.</source>
        <translation>%1 neobsahuje žádné definice materiálů.</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>V %1 nelze vytvořit novou složku.
Zkontrolujte prosím oprávnění k zápisu.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing</source>
        <translation>%1 nelze otevřít pro zápis</translation>
    </message>
    <message>
        <source>Export Lumetra Materials</source>
        <translation>Exportovat materiály Lumetra</translation>
    </message>
    <message>
        <source>Lumetra Material Package (*.vmq)</source>
        <translation>Balíček materiálů Lumetra (*.vmq)</translation>
    </message>
    <message>
        <source>Could not create configuration file %1</source>
        <translation>Konfigurační soubor %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>Exporting items..</source>
        <translation>Export položek..</translation>
    </message>
    <message>
        <source>Materials: %1, textures: %2</source>
        <translation>Materiály: %1, textury: %2</translation>
    </message>
    <message>
        <source>Could not locate texture: %1</source>
        <translation>Texturu nelze najít: %1</translation>
    </message>
    <message>
        <source>These files share a file name, and only one of each can be imported from the package:
</source>
        <translation>Tyto soubory mají stejný název a z balíčku lze importovat jen jeden z každého:
</translation>
    </message>
    <message>
        <source>Could not write the package %1.</source>
        <translation>Balíček %1 nelze zapsat.</translation>
    </message>
    <message>
        <source>Import Lumetra Materials</source>
        <translation>Importovat materiály Lumetra</translation>
    </message>
    <message>
        <source>All Files (*.vmq *.mtl);;Lumetra Material Package (*.vmq);;Lumetra 2 Materials (*.mtl)</source>
        <translation>Všechny soubory (*.vmq *.mtl);;Balíček materiálů Lumetra (*.vmq);;Materiály Lumetra 2 (*.mtl)</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Import %1</translation>
    </message>
    <message>
        <source>Could not find Configuration.xml in the bundle. Aborting!</source>
        <translation>V balíčku nebyl nalezen Configuration.xml. Přerušeno!</translation>
    </message>
    <message>
        <source>Import Lumetra Material Bundle</source>
        <translation>Importovat sadu materiálů Lumetra</translation>
    </message>
    <message>
        <source>Importing Lumetra Material Bundle</source>
        <translation>Import sady materiálů Lumetra</translation>
    </message>
    <message>
        <source>Importing items..</source>
        <translation>Import položek..</translation>
    </message>
    <message>
        <source>Invalid bundle. Aborting!</source>
        <translation>Neplatná sada. Přerušeno!</translation>
    </message>
    <message>
        <source>Rename file %1</source>
        <translation>Přejmenovat soubor %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>%1 nelze zkopírovat do %2!</translation>
    </message>
    <message>
        <source>These files are named in the package but could not be taken from it:
</source>
        <translation>Tyto soubory jsou v balíčku uvedeny, ale nelze je z něj získat:
</translation>
    </message>
</context>
<context>
    <name>LumMaterialMapPage</name>
    <message>
        <source>Procedurals</source>
        <translation>Procedurální</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>Texture Map</source>
        <translation>Mapa textury</translation>
    </message>
    <message>
        <source>Granite</source>
        <translation>Žula</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Kůže</translation>
    </message>
    <message>
        <source>Marble</source>
        <translation>Mramor</translation>
    </message>
    <message>
        <source>Noise (Texture)</source>
        <translation>Šum (textura)</translation>
    </message>
    <message>
        <source>Noise (Fractal)</source>
        <translation>Šum (fraktál)</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Dřevo</translation>
    </message>
    <message>
        <source>Mapping Tool</source>
        <translation>Nástroj mapování</translation>
    </message>
    <message>
        <source>Texture Type:</source>
        <translation>Typ textury:</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>Znovu načíst texturu</translation>
    </message>
    <message>
        <source>Load new texture</source>
        <translation>Načíst novou texturu</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>Smazat texturu</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Inverse Color</source>
        <translation>Inverzní barva</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>Režim neprůhlednosti</translation>
    </message>
    <message>
        <source>Planar X</source>
        <translation>Planární X</translation>
    </message>
    <message>
        <source>Planar Y</source>
        <translation>Planární Y</translation>
    </message>
    <message>
        <source>Planar Z</source>
        <translation>Planární Z</translation>
    </message>
    <message>
        <source>UV Coordinates</source>
        <translation>Souřadnice UV</translation>
    </message>
    <message>
        <source>Box Map</source>
        <translation>Krabicová mapa</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sférické</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>Válcové</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Planar</source>
        <translation>Planární</translation>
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
        <translation>Posun X</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>Posun Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Úhel</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>Výška hrbolatosti</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizovat</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Převrátit vodorovně</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Převrátit svisle</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>Normálová mapa</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
</context>
<context>
    <name>LumMaterialPropertiesWidget</name>
    <message>
        <source>Color Tweaker</source>
        <translation>Úprava barvy</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Pokročilé</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Najít soubor</translation>
    </message>
    <message>
        <source>IES Files</source>
        <translation>Soubory IES</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateDialog</name>
    <message>
        <source>Lumetra Material Templates</source>
        <translation>Šablony materiálů Lumetra</translation>
    </message>
    <message>
        <source>Add Template - Automatic</source>
        <translation>Přidat šablonu – automaticky</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Díl</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Add Template - Manual</source>
        <translation>Přidat šablonu – ručně</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>To Scene</source>
        <translation>Na scénu</translation>
    </message>
    <message>
        <source>To Selection</source>
        <translation>Na výběr</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Šablony</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Přidat položku</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Smazat položku</translation>
    </message>
    <message>
        <source>Drag and drop materials from the library to set the new material</source>
        <translation>Nový materiál nastavíte přetažením materiálu z knihovny</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>Šablona materiálu</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>Šablonu materiálu %1 nelze uložit.</translation>
    </message>
    <message>
        <source>Source Type:</source>
        <translation>Typ zdroje:</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Šablona %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please setup the folder to material templates.</source>
        <translation>Šablonu materiálu %1 nelze vytvořit.
Nastavte prosím složku šablon materiálů.</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please check write permissions to %2.</source>
        <translation>Šablonu materiálu %1 nelze vytvořit.
Zkontrolujte prosím oprávnění k zápisu do %2.</translation>
    </message>
    <message>
        <source>Duplicate Material Template</source>
        <translation>Duplikovat šablonu materiálu</translation>
    </message>
    <message>
        <source>Failed to duplicate the current material template.
Please check permission for the folder with the material templates.</source>
        <translation>Aktuální šablonu materiálu nelze duplikovat.
Zkontrolujte prosím oprávnění ke složce se šablonami materiálů.</translation>
    </message>
    <message>
        <source>Original Material</source>
        <translation>Původní materiál</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>Nový materiál</translation>
    </message>
    <message>
        <source>Delete the selected items?</source>
        <translation>Smazat vybrané položky?</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateList</name>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1</source>
        <translation>Opravdu chcete smazat %1</translation>
    </message>
    <message>
        <source>Cannot delete read only material template.</source>
        <translation>Šablonu materiálu jen pro čtení nelze smazat.</translation>
    </message>
    <message>
        <source>Could not remove every file of %1.</source>
        <translation>Nelze odebrat všechny soubory %1.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateListDelegate</name>
    <message>
        <source>Material Template Rename</source>
        <translation>Přejmenování šablony materiálu</translation>
    </message>
    <message>
        <source>Failed to rename material template from %1 to %2.</source>
        <translation>Šablonu materiálu nelze přejmenovat z %1 na %2.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateManager</name>
    <message>
        <source>Import Material Template</source>
        <translation>Importovat šablonu materiálu</translation>
    </message>
    <message>
        <source>Template already exists.</source>
        <translation>Šablona již existuje.</translation>
    </message>
    <message>
        <source>Do you wish to rename or overwrite existing template?</source>
        <translation>Chcete existující šablonu přejmenovat, nebo přepsat?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Přejmenovat šablonu</translation>
    </message>
    <message>
        <source>Please rename the material template</source>
        <translation>Přejmenujte prosím šablonu materiálu</translation>
    </message>
    <message>
        <source>Material Template Export</source>
        <translation>Export šablony materiálu</translation>
    </message>
    <message>
        <source>Please choose a material template to export.</source>
        <translation>Zvolte prosím šablonu materiálu k exportu.</translation>
    </message>
    <message>
        <source>Export Material Template</source>
        <translation>Exportovat šablonu materiálu</translation>
    </message>
    <message>
        <source>Failed to write the material template package %1.</source>
        <translation>Balíček šablony materiálu %1 nelze zapsat.</translation>
    </message>
    <message>
        <source>No valid material template contained in %1</source>
        <translation>%1 neobsahuje žádnou platnou šablonu materiálu</translation>
    </message>
    <message>
        <source>Error loading template file: %1</source>
        <translation>Chyba při načítání souboru šablony: %1</translation>
    </message>
    <message>
        <source>Please setup a valid folder for Material Templates in Preferences.</source>
        <translation>V předvolbách nastavte prosím platnou složku pro šablony materiálů.</translation>
    </message>
    <message>
        <source>Could not create a new folder in the material template folder.
Please check write permissons for %1.</source>
        <translation>Ve složce šablon materiálů nelze vytvořit novou složku.
Zkontrolujte prosím oprávnění k zápisu pro %1.</translation>
    </message>
    <message>
        <source>Failed to write to %1.
Please check permissions.</source>
        <translation>Do %1 nelze zapisovat.
Zkontrolujte prosím oprávnění.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateTreeWidget</name>
    <message>
        <source>Source</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>Nový materiál</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Přidat položku</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Smazat položku</translation>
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
        <translation>Centimetr</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Milimetr</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Palce</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Stopy</translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation>Informace o scéně</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Please input a valid name.</source>
        <translation>Zadejte prosím platný název.</translation>
    </message>
    <message>
        <source>File %1 already exists. Please use another name.</source>
        <translation>Soubor %1 již existuje. Použijte prosím jiný název.</translation>
    </message>
    <message>
        <source>File %1 could not be renamed to %2.
Please check permissions.</source>
        <translation>Soubor %1 nelze přejmenovat na %2.
Zkontrolujte prosím oprávnění.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Jednotky:</translation>
    </message>
    <message>
        <source>Parts:</source>
        <translation>Díly:</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>Trojúhelníky:</translation>
    </message>
</context>
<context>
    <name>LumMoveControl</name>
    <message>
        <source>Scale</source>
        <translation>Měřítko</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Posunout</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>Přichytit k podlaze</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Lokální</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Globální</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>Osa:</translation>
    </message>
    <message>
        <source>Shift+LMB drag to rotate by 15 degree increments</source>
        <translation>Shift+tažení LTM otáčí po 15 stupních</translation>
    </message>
</context>
<context>
    <name>LumNumberRange</name>
    <message>
        <source>At least %1</source>
        <translation>Nejméně %1</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>Nejvýše %1</translation>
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
        <translation>Název:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Materiál:</translation>
    </message>
    <message>
        <source>Model Set</source>
        <translation>Sada modelů</translation>
    </message>
    <message>
        <source>Rounded Edges / Experimental</source>
        <translation>Zaoblené hrany / experimentální</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Poloměr</translation>
    </message>
    <message>
        <source>Minimum Edge Angle</source>
        <translation>Minimální úhel hrany</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Upravit materiál</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>Propojit materiály</translation>
    </message>
    <message>
        <source>Unlink Materials</source>
        <translation>Zrušit propojení materiálů</translation>
    </message>
    <message>
        <source>Add new Render Layer</source>
        <translation>Přidat novou renderovací vrstvu</translation>
    </message>
    <message>
        <source>Remove from Render Layer</source>
        <translation>Odebrat z renderovací vrstvy</translation>
    </message>
    <message>
        <source>Rename Render Layer</source>
        <translation>Přejmenovat renderovací vrstvu</translation>
    </message>
    <message>
        <source>Render Layer</source>
        <translation>Renderovací vrstva</translation>
    </message>
    <message>
        <source>Add New Model Set</source>
        <translation>Přidat novou sadu modelů</translation>
    </message>
    <message>
        <source>Remove from Model Set</source>
        <translation>Odebrat ze sady modelů</translation>
    </message>
    <message>
        <source>Rename Model Set</source>
        <translation>Přejmenovat sadu modelů</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Skupina</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>Zdrojový soubor: %1</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekty</translation>
    </message>
    <message>
        <source>Link objects with material: %1</source>
        <translation>Propojit objekty s materiálem: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>Zadejte prosím platný název objektu.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Vrstva %1</translation>
    </message>
    <message>
        <source>Add Render Layer</source>
        <translation>Přidat renderovací vrstvu</translation>
    </message>
    <message>
        <source>Render Layer Name</source>
        <translation>Název renderovací vrstvy</translation>
    </message>
    <message>
        <source>Render layer %1 already exists. Please choose another name.</source>
        <translation>Renderovací vrstva %1 již existuje. Zvolte prosím jiný název.</translation>
    </message>
    <message>
        <source>Add Model Set</source>
        <translation>Přidat sadu modelů</translation>
    </message>
    <message>
        <source>Model Set Name</source>
        <translation>Název sady modelů</translation>
    </message>
</context>
<context>
    <name>LumOmbrelColorTweaker</name>
    <message>
        <source>Ombrel Color Tweaker</source>
        <translation>Úprava barvy Ombrel</translation>
    </message>
    <message>
        <source>Near Spec</source>
        <translation>Blízký odlesk</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Čelní</translation>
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
        <translation>Poskytuje dialog nastavení</translation>
    </message>
    <message>
        <source>Edit HDR image</source>
        <translation>Upravit obrázek HDR</translation>
    </message>
    <message>
        <source>Add highlight</source>
        <translation>Přidat světelný odraz</translation>
    </message>
    <message>
        <source>Adds menu item to program menu</source>
        <translation>Přidává položku do nabídky programu</translation>
    </message>
    <message>
        <source>Adds menu item to context menus of items in the Rendering tab in the Library window</source>
        <translation>Přidává položku do místních nabídek položek na kartě Rendery v okně Knihovna</translation>
    </message>
    <message>
        <source>Provides a proxy for camera manipulation</source>
        <translation>Poskytuje proxy pro ovládání kamery</translation>
    </message>
    <message>
        <source>Import model through URI</source>
        <translation>Importovat model přes URI</translation>
    </message>
    <message>
        <source>Performs action on post scene save</source>
        <translation>Provádí akci po uložení scény</translation>
    </message>
    <message>
        <source>Performs action on post package save</source>
        <translation>Provádí akci po uložení balíčku</translation>
    </message>
    <message>
        <source>Auto load</source>
        <translation>Automatické načtení</translation>
    </message>
    <message>
        <source>Has a window</source>
        <translation>Má okno</translation>
    </message>
    <message>
        <source>Tied to scene</source>
        <translation>Vázáno na scénu</translation>
    </message>
    <message>
        <source>Generic Plugin</source>
        <translation>Obecný zásuvný modul</translation>
    </message>
    <message>
        <source>Environment Plugin</source>
        <translation>Zásuvný modul prostředí</translation>
    </message>
    <message>
        <source>Data Integration Plugin</source>
        <translation>Zásuvný modul integrace dat</translation>
    </message>
    <message>
        <source>Camera Input Device Plugin</source>
        <translation>Zásuvný modul vstupního zařízení kamery</translation>
    </message>
    <message>
        <source>None specified</source>
        <translation>Neuvedeno</translation>
    </message>
</context>
<context>
    <name>LumPluginContext</name>
    <message>
        <source>Version mismatch. Cannot load plugin %1.</source>
        <translation>Nesoulad verzí. Zásuvný modul %1 nelze načíst.</translation>
    </message>
    <message>
        <source>%1 will be enabled upon next start of Lumetra.</source>
        <translation>%1 bude zapnut při příštím spuštění Lumetra.</translation>
    </message>
    <message>
        <source>%1 will be disabled upon next start of Lumetra.</source>
        <translation>%1 bude vypnut při příštím spuštění Lumetra.</translation>
    </message>
    <message>
        <source>Could not copy plugin to the plugin directory! (%1 -&gt; %2)</source>
        <translation>Zásuvný modul nelze zkopírovat do složky zásuvných modulů! (%1 -&gt; %2)</translation>
    </message>
    <message>
        <source>Could not create plugin directory!</source>
        <translation>Složku zásuvných modulů nelze vytvořit!</translation>
    </message>
    <message>
        <source>Could not create plugin-32 directory!</source>
        <translation>Složku 32bitových zásuvných modulů nelze vytvořit!</translation>
    </message>
    <message>
        <source>Could not create plugin-64 directory!</source>
        <translation>Složku 64bitových zásuvných modulů nelze vytvořit!</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>No plug-ins are installed.</source>
        <translation>Nejsou nainstalovány žádné zásuvné moduly.</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Zásuvné moduly</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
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
        <translation>Stav:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Soubor:</translation>
    </message>
    <message>
        <source>Capabilities:</source>
        <translation>Schopnosti:</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Načteno</translation>
    </message>
    <message>
        <source>Unloaded</source>
        <translation>Nenačteno</translation>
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
    <name>LumPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Save video</source>
        <translation>Uložit video</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>The renderer gave no picture for frame %1.</source>
        <translation>Renderer nevrátil žádný obraz pro snímek %1.</translation>
    </message>
    <message>
        <source>Calculating seconds remaining</source>
        <translation>Výpočet zbývajícího času</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) remaining</source>
        <translation>
            <numerusform>Zbývá %n sekunda</numerusform>
            <numerusform>Zbývají %n sekundy</numerusform>
            <numerusform>Zbývá %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Generating movie file</source>
        <translation>Vytváření souboru videa</translation>
    </message>
    <message>
        <source>The frames cannot be written to %1.</source>
        <translation>Snímky nelze zapsat do %1.</translation>
    </message>
    <message>
        <source>The movie encoder %1 cannot be started.</source>
        <translation>Kodér videa %1 nelze spustit.</translation>
    </message>
    <message>
        <source>The movie encoder took longer than %1 seconds.</source>
        <translation>Kodér videa běžel déle než %1 sekund.</translation>
    </message>
    <message>
        <source>The movie encoder failed:</source>
        <translation>Kodér videa selhal:</translation>
    </message>
    <message>
        <source>There is no preview during a realtime network session.</source>
        <translation>Během síťové relace v reálném čase není náhled k dispozici.</translation>
    </message>
    <message>
        <source>The preview cannot be made: there is no renderer or no folder.</source>
        <translation>Náhled nelze vytvořit: chybí renderer nebo složka.</translation>
    </message>
    <message>
        <source>Rendering preview frames</source>
        <translation>Renderování snímků náhledu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Save video to</source>
        <translation>Uložit video do</translation>
    </message>
    <message>
        <source>There is no movie to save.</source>
        <translation>Není k dispozici žádné video k uložení.</translation>
    </message>
    <message>
        <source>The movie cannot be saved as %1.</source>
        <translation>Video nelze uložit jako %1.</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Zavřít náhled</translation>
    </message>
    <message>
        <source>Are you sure you want to close the preview window without saving the animation?</source>
        <translation>Opravdu chcete zavřít okno náhledu bez uložení animace?</translation>
    </message>
</context>
<context>
    <name>LumProjectMaterialView</name>
    <message>
        <source>Rendering material spheres</source>
        <translation>Renderování koulí materiálů</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Rename Material</source>
        <translation>Přejmenovat materiál</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>Uložit název materiálu</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>Název materiálu nelze uložit: %1</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Upravit materiál</translation>
    </message>
    <message>
        <source>Copy Material</source>
        <translation>Kopírovat materiál</translation>
    </message>
    <message>
        <source>Render Selected Thumbnail</source>
        <translation>Renderovat vybraný náhled</translation>
    </message>
    <message>
        <source>Render All Thumbnails</source>
        <translation>Renderovat všechny náhledy</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>Propojit materiály</translation>
    </message>
    <message>
        <source>Select Parts with Material</source>
        <translation>Vybrat díly s materiálem</translation>
    </message>
    <message>
        <source>Save to Library</source>
        <translation>Uložit do knihovny</translation>
    </message>
</context>
<context>
    <name>LumProjectWindow</name>
    <message>
        <source>Scene</source>
        <translation>Scéna</translation>
    </message>
    <message>
        <source>Scene Tree</source>
        <translation>Strom scény</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Material Editing</source>
        <translation>Úpravy materiálu</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Environment and Background</source>
        <translation>Prostředí a pozadí</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Nastavení kamery</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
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
        <translation>Materiály</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scéna</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animace</translation>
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
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Compressed single file size: %1
Estimated output size for all files: %2</source>
        <translation>Velikost jednoho komprimovaného souboru: %1
Odhadovaná velikost všech souborů: %2</translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewWindow</name>
    <message>
        <source>Image Quality Preview</source>
        <translation>Náhled kvality obrázku</translation>
    </message>
</context>
<context>
    <name>LumQueueProgressDialog</name>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Lumetra Network Queue Connection</source>
        <translation>Připojení k síťové frontě Lumetra</translation>
    </message>
    <message>
        <source>Failed to connect to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>K síťové frontě Lumetra se nelze připojit.
Zkontrolujte prosím, zda je fronta nainstalována a spuštěna.</translation>
    </message>
    <message>
        <source>Connecting to Lumetra Network Queue</source>
        <translation>Připojování k síťové frontě Lumetra</translation>
    </message>
    <message>
        <source>Sending job to Lumetra Network Queue</source>
        <translation>Odesílání úlohy do síťové fronty Lumetra</translation>
    </message>
    <message>
        <source>Validating Lumetra Queue Connection</source>
        <translation>Ověřování připojení k frontě Lumetra</translation>
    </message>
    <message>
        <source>Could not send job to Lumetra Network Queue.
Check if Queue is connected to the Network Master.</source>
        <translation>Úlohu nelze odeslat do síťové fronty Lumetra.
Zkontrolujte, zda je fronta připojena k řídicímu uzlu sítě.</translation>
    </message>
    <message>
        <source>Could not connect to Lumetra Network Queue.
Check if Queue is connected to the Network Master.
Also check if Queue version is newer than %1</source>
        <translation>K síťové frontě Lumetra se nelze připojit.
Zkontrolujte, zda je fronta připojena k řídicímu uzlu sítě.
Zkontrolujte také, zda je verze fronty novější než %1</translation>
    </message>
    <message>
        <source>Failed to send job to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>Úlohu se nepodařilo odeslat do síťové fronty Lumetra.
Zkontrolujte prosím, zda je fronta nainstalována a spuštěna.</translation>
    </message>
    <message>
        <source>Could not connect to the Lumetra Network Queue.
Trying to start Queue and reconnect.</source>
        <translation>K síťové frontě Lumetra se nelze připojit.
Zkouší se spustit frontu a znovu se připojit.</translation>
    </message>
    <message>
        <source>Retry connecting to Lumetra Network Queue</source>
        <translation>Znovu se připojit k síťové frontě Lumetra</translation>
    </message>
    <message>
        <source>Disconnected from the Lumetra Network Queue</source>
        <translation>Odpojeno od síťové fronty Lumetra</translation>
    </message>
    <message>
        <source>Failed to finish within the 30 second timeout period.</source>
        <translation>Nedokončeno v časovém limitu 30 s.</translation>
    </message>
</context>
<context>
    <name>LumRGBColorInput</name>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
</context>
<context>
    <name>LumRTClusterSettingsDialog</name>
    <message>
        <source>Manage Realtime Network Rendering Clusters</source>
        <translation>Správa clusterů pro síťové renderování v reálném čase</translation>
    </message>
    <message>
        <source>New Cluster</source>
        <translation>Nový cluster</translation>
    </message>
    <message>
        <source>Remove Cluster</source>
        <translation>Odebrat cluster</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Save Cluster</source>
        <translation>Uložit cluster</translation>
    </message>
    <message>
        <source>Clusters:</source>
        <translation>Clustery:</translation>
    </message>
    <message>
        <source>Enter Cluster name</source>
        <translation>Zadejte název clusteru</translation>
    </message>
    <message>
        <source>Cluster name:</source>
        <translation>Název clusteru:</translation>
    </message>
    <message>
        <source>Error in cluster name</source>
        <translation>Chyba v názvu clusteru</translation>
    </message>
    <message>
        <source>No cluster name was entered</source>
        <translation>Nebyl zadán název clusteru</translation>
    </message>
    <message>
        <source>Illegal character entered, please don&apos;t use any of the following characters: %1 and whitespaces</source>
        <translation>Zadán nepovolený znak, nepoužívejte prosím žádný z následujících znaků: %1 ani mezery</translation>
    </message>
    <message>
        <source>Cluster already exists, please enter a unique name</source>
        <translation>Cluster již existuje, zadejte prosím jedinečný název</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>Vyberte cluster</translation>
    </message>
    <message>
        <source>No cluster have been selected.</source>
        <translation>Nebyl vybrán žádný cluster.</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContext</name>
    <message>
        <source>Click to select the camera &quot;look at&quot; point</source>
        <translation>Kliknutím vyberte bod pohledu kamery</translation>
    </message>
    <message>
        <source>Click to select the depth of field focus point</source>
        <translation>Kliknutím vyberte bod zaostření hloubky ostrosti</translation>
    </message>
    <message>
        <source>Click to position the label</source>
        <translation>Kliknutím umístěte štítek</translation>
    </message>
    <message>
        <source>Click to position texture</source>
        <translation>Kliknutím umístěte texturu</translation>
    </message>
    <message>
        <source>Ctrl+Click adds highlight, click and drag to position</source>
        <translation>Ctrl+kliknutí přidá světelný odraz, tažením jej umístíte</translation>
    </message>
    <message>
        <source>Click and drag to position diffuse highlight. (Ctrl+click for new)</source>
        <translation>Tažením umístěte difuzní světelný odraz. (Ctrl+kliknutí pro nový)</translation>
    </message>
    <message>
        <source>Click to select helper object</source>
        <translation>Kliknutím vyberte pomocný objekt</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContextMenu</name>
    <message>
        <source>Material</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Viditelnost</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Smazat výběr</translation>
    </message>
    <message>
        <source>Delete Part</source>
        <translation>Smazat díl</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Upravit materiál</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>Vybrat materiál</translation>
    </message>
    <message>
        <source>Unlink Material</source>
        <translation>Zrušit propojení materiálu</translation>
    </message>
    <message>
        <source>Add Material to Library</source>
        <translation>Přidat materiál do knihovny</translation>
    </message>
    <message>
        <source>Select Parts With Material</source>
        <translation>Vybrat díly s materiálem</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>Použít vybraný materiál</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>Použít kopii materiálu</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Přesunout</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>Přesunout díl</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>Přesunout model</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Přesunout výběr</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>Skrýt výběr</translation>
    </message>
    <message>
        <source>Hide Part</source>
        <translation>Skrýt díl</translation>
    </message>
    <message>
        <source>Show Part in Scene Tree</source>
        <translation>Zobrazit díl ve stromu scény</translation>
    </message>
    <message>
        <source>Show Only</source>
        <translation>Zobrazit pouze</translation>
    </message>
    <message>
        <source>Undo Hide Part</source>
        <translation>Vrátit skrytí dílu</translation>
    </message>
    <message>
        <source>Show All Parts</source>
        <translation>Zobrazit všechny díly</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>Zaměřit pohled</translation>
    </message>
    <message>
        <source>Look At Object Center</source>
        <translation>Zaměřit na střed objektu</translation>
    </message>
    <message>
        <source>Center and Fit Object</source>
        <translation>Vystředit a přizpůsobit objekt</translation>
    </message>
    <message>
        <source>Import Linked</source>
        <translation>Importovat propojené</translation>
    </message>
</context>
<context>
    <name>LumRealtimeNetworkDiagnosticsDialog</name>
    <message>
        <source>Synchronize frames</source>
        <translation>Synchronizovat snímky</translation>
    </message>
    <message>
        <source>Auto load balance</source>
        <translation>Automatické vyvažování zátěže</translation>
    </message>
    <message>
        <source>Show Regions</source>
        <translation>Zobrazit oblasti</translation>
    </message>
    <message>
        <source>Load balance</source>
        <translation>Vyvažování zátěže</translation>
    </message>
    <message>
        <source>Realtime Network Diagnostics</source>
        <translation>Diagnostika sítě v reálném čase</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Jádra</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>Snímek č.</translation>
    </message>
    <message>
        <source>Y-start</source>
        <translation>Začátek Y</translation>
    </message>
    <message>
        <source>Y-end</source>
        <translation>Konec Y</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latence</translation>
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
        <translation>Spustit relaci</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Enable diagnostics</source>
        <translation>Zapnout diagnostiku</translation>
    </message>
    <message>
        <source>Realtime Network Rendering</source>
        <translation>Síťové renderování v reálném čase</translation>
    </message>
    <message>
        <source>Network Clusters:</source>
        <translation>Síťové clustery:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>Vyberte cluster</translation>
    </message>
    <message>
        <source>Please select a cluster</source>
        <translation>Vyberte prosím cluster</translation>
    </message>
    <message>
        <source>Generating scene</source>
        <translation>Generování scény</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Sending job to slaves</source>
        <translation>Odesílání úlohy podřízeným uzlům</translation>
    </message>
    <message>
        <source>Failed to start Realtime Network</source>
        <translation>Síť v reálném čase nelze spustit</translation>
    </message>
    <message>
        <source>Realtime Network Rendering loading scene</source>
        <translation>Síťové renderování v reálném čase načítá scénu</translation>
    </message>
    <message>
        <source>An error occurred: %1</source>
        <translation>Došlo k chybě: %1</translation>
    </message>
    <message>
        <source>No clusters returned, please make sure to configure the clusters in the Queue</source>
        <translation>Nebyly vráceny žádné clustery, nastavte je prosím ve frontě</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n core(s))</source>
        <translation>
            <numerusform>%1 (%n jádro)</numerusform>
            <numerusform>%1 (%n jádra)</numerusform>
            <numerusform>%1 (%n jader)</numerusform>
        </translation>
    </message>
    <message>
        <source>Realtime Network Rendering slaves connecting</source>
        <translation>Připojování podřízených uzlů síťového renderování v reálném čase</translation>
    </message>
    <message>
        <source>Unable to listen on port %1</source>
        <translation>Na portu %1 nelze naslouchat</translation>
    </message>
    <message>
        <source>RT Session running</source>
        <translation>Relace RT běží</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Zastavit relaci</translation>
    </message>
    <message>
        <source>Realtime Network Session Ended</source>
        <translation>Síťová relace v reálném čase skončila</translation>
    </message>
    <message>
        <source>Disconnected from Queue</source>
        <translation>Odpojeno od fronty</translation>
    </message>
    <message>
        <source>Unable to connect to the Network Queue.</source>
        <translation>K síťové frontě se nelze připojit.</translation>
    </message>
</context>
<context>
    <name>LumRealtimeOverlay</name>
    <message>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>Set Environment</source>
        <translation>Nastavit prostředí</translation>
    </message>
    <message>
        <source>Set Backplate</source>
        <translation>Nastavit podklad</translation>
    </message>
    <message>
        <source>LumetraVR Preview</source>
        <translation>Náhled LumetraVR</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>Trojúhelníky:</translation>
    </message>
    <message>
        <source>Res:</source>
        <translation>Rozl.:</translation>
    </message>
    <message>
        <source>Focal Length:</source>
        <translation>Ohnisková vzdálenost:</translation>
    </message>
</context>
<context>
    <name>LumRenderAnimationWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>Zahrnout alfu (průhlednost)</translation>
    </message>
    <message>
        <source>Video Output</source>
        <translation>Výstup videa</translation>
    </message>
    <message>
        <source>Frames Output</source>
        <translation>Výstup snímků</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Přednastavení</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Časový rozsah</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>Celá délka</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Pracovní oblast</translation>
    </message>
    <message>
        <source>Frame range</source>
        <translation>Rozsah snímků</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvání</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Snímky</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Vybrat složku</translation>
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
        <translation>AVI (nekomprimované)</translation>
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
        <translation>Chyba při spuštění Lumetra</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra.
The startup file, startup.zsn, is missing or unreadable.
Please reinstall Lumetra to correct this issue.</source>
        <translation>Lumetra nelze inicializovat.
Spouštěcí soubor startup.zsn chybí nebo jej nelze přečíst.
Problém vyřešíte přeinstalací Lumetra.</translation>
    </message>
    <message>
        <source>Cannot start Lumetra (already installed?)</source>
        <translation>Nelze spustit Lumetra (již nainstalováno?)</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra</source>
        <translation>Inicializace Lumetra selhala</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra. Incompatible render version.</source>
        <translation>Inicializace Lumetra selhala. Nekompatibilní verze rendereru.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Soubor %1 nelze otevřít</translation>
    </message>
    <message>
        <source>Lumetra requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra vyžaduje procesor s instrukční sadou SSE2 nebo novější. Na tomto počítači Lumetra nespustíte. S dotazy se obraťte na Orvane na adrese %1</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra API</source>
        <translation>Inicializace API Lumetra selhala</translation>
    </message>
    <message>
        <source>%1 is broken and contains invalid data. Loading blank scene instead.</source>
        <translation>%1 je poškozen a obsahuje neplatná data. Místo něj se načte prázdná scéna.</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer release of Lumetra to open this file.</source>
        <translation>Nepodporovaná verze. K otevření tohoto souboru potřebujete novější verzi Lumetra.</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra</source>
        <translation>Lumetra nelze inicializovat</translation>
    </message>
    <message>
        <source>The scene&apos;s output folder %1 does not exist on this computer: %2 is offered instead.</source>
        <translation>Výstupní složka scény %1 na tomto počítači neexistuje: místo ní je nabídnuta %2.</translation>
    </message>
    <message>
        <source>Could not find texture %1</source>
        <translation>Texturu %1 nelze najít</translation>
    </message>
    <message>
        <source>Could not find texture %1: %2 of the same name is used in its place.</source>
        <translation>Texturu %1 nelze najít: místo ní se použije %2 se stejným názvem.</translation>
    </message>
    <message>
        <source>Could not find the backplate %1</source>
        <translation>Podklad %1 nelze najít</translation>
    </message>
    <message>
        <source>Could not find the backplate %1: %2 of the same name is used in its place.</source>
        <translation>Podklad %1 nelze najít: místo něj se použije %2 se stejným názvem.</translation>
    </message>
    <message>
        <source>Could not find the environment image %1</source>
        <translation>Obrázek prostředí %1 nelze najít</translation>
    </message>
    <message>
        <source>Could not find the environment image %1: %2 of the same name is used in its place.</source>
        <translation>Obrázek prostředí %1 nelze najít: místo něj se použije %2 se stejným názvem.</translation>
    </message>
    <message>
        <source>Could not find the label picture %1</source>
        <translation>Obrázek štítku %1 nelze najít</translation>
    </message>
    <message>
        <source>Could not find the label picture %1: %2 of the same name is used in its place.</source>
        <translation>Obrázek štítku %1 nelze najít: místo něj se použije %2 se stejným názvem.</translation>
    </message>
    <message>
        <source>Could not find the bump map %1</source>
        <translation>Mapu hrbolatosti %1 nelze najít</translation>
    </message>
    <message>
        <source>Could not find the bump map %1: %2 of the same name is used in its place.</source>
        <translation>Mapu hrbolatosti %1 nelze najít: místo ní se použije %2 se stejným názvem.</translation>
    </message>
</context>
<context>
    <name>LumRenderDialog</name>
    <message>
        <source>Render</source>
        <translation>Renderovat</translation>
    </message>
    <message>
        <source>Render options</source>
        <translation>Možnosti renderování</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Výstup</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Fronta</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Oblast</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Průchody</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation>Lumetra</translation>
    </message>
    <message>
        <source>Network Queue went offline</source>
        <translation>Síťová fronta přešla do režimu offline</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Maximum time quality setting cannot be used with network rendering.
Please select another quality mode.</source>
        <translation>Nastavení kvality s maximálním časem nelze použít při síťovém renderování.
Zvolte prosím jiný režim kvality.</translation>
    </message>
    <message>
        <source>&amp;Process queue</source>
        <translation>&amp;Zpracovat frontu</translation>
    </message>
    <message>
        <source>Change Quality Settings</source>
        <translation>Změnit nastavení kvality</translation>
    </message>
    <message>
        <source>The maximum time quality setting is not supported with network rendering.
Please go to the quality tab and change it before using the &quot;send to network&quot; render mode.</source>
        <translation>Nastavení kvality s maximálním časem není při síťovém renderování podporováno.
Před použitím režimu renderování „odeslat do sítě“ jej změňte na kartě kvality.</translation>
    </message>
    <message>
        <source>Render in background</source>
        <translation>Renderovat na pozadí</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>Přidat do fronty</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>Odeslat do sítě</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>Výstupní složku %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 již existuje.
Chcete jej přepsat?</translation>
    </message>
    <message>
        <source>You cannot use EXR or TIFF 32 for the frames when encoding a movie!</source>
        <translation>Při kódování videa nelze pro snímky použít EXR ani TIFF 32!</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both!</source>
        <translation>Musíte zvolit kódování videa, vytvoření snímků, nebo obojí!</translation>
    </message>
    <message>
        <source>Please specify a name for LumetraVR.</source>
        <translation>Zadejte prosím název pro LumetraVR.</translation>
    </message>
    <message>
        <source>The LumetraVR name &quot;%1&quot; cannot name a file.</source>
        <translation>Název LumetraVR „%1“ nemůže být názvem souboru.</translation>
    </message>
    <message>
        <source>The delta between the horizontal angles is larger than 360.0 degrees.</source>
        <translation>Rozdíl mezi vodorovnými úhly je větší než 360,0 stupňů.</translation>
    </message>
    <message>
        <source>The delta between the vertical angles is larger than 360.0 degrees.</source>
        <translation>Rozdíl mezi svislými úhly je větší než 360,0 stupňů.</translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation>Chcete pokračovat?</translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation>Výstupní složka neexistuje.</translation>
    </message>
    <message>
        <source>Do you wish to create the output folder at &quot;%1?&quot;</source>
        <translation>Chcete vytvořit výstupní složku v „%1?“</translation>
    </message>
    <message>
        <source>Unable to create the output folder.</source>
        <translation>Výstupní složku nelze vytvořit.</translation>
    </message>
    <message>
        <source>Cannot create movie output folder: %1!</source>
        <translation>Výstupní složku videa nelze vytvořit: %1!</translation>
    </message>
    <message>
        <source>Saved movie to %1</source>
        <translation>Video uloženo do %1</translation>
    </message>
    <message>
        <source>Open directory</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>Saved render to %1</source>
        <translation>Render uložen do %1</translation>
    </message>
    <message>
        <source>The render was stopped before its first pixel: no picture was saved.</source>
        <translation>Renderování bylo zastaveno před prvním pixelem: žádný obrázek nebyl uložen.</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>Frontu nelze aktualizovat.
Zkontrolujte prosím oprávnění k zápisu do
%1</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>Přidání do fronty selhalo</translation>
    </message>
    <message>
        <source>Added to the queue</source>
        <translation>Přidáno do fronty</translation>
    </message>
    <message>
        <source>Rendering in the background. The view stays paused: Shift+P resumes it.</source>
        <translation>Vykreslování běží na pozadí. Pohled zůstává pozastaven: Shift+P jej obnoví.</translation>
    </message>
    <message>
        <source>Saved frames to %1</source>
        <translation>Snímky uloženy do %1</translation>
    </message>
    <message>
        <source>Saved LumetraVR viewer to %1</source>
        <translation>Prohlížeč LumetraVR uložen do %1</translation>
    </message>
    <message>
        <source>Saved network render to %1</source>
        <translation>Síťový render uložen do %1</translation>
    </message>
    <message>
        <source>Network queue result saved to: %1</source>
        <translation>Výsledek síťové fronty uložen do: %1</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2</source>
        <translation>Síťová úloha %1 selhala: %2</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2. The frames that it rendered before are in %3</source>
        <translation>Síťová úloha %1 selhala: %2. Snímky, které předtím vyrenderovala, jsou v %3</translation>
    </message>
</context>
<context>
    <name>LumRenderImageWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>Zahrnout alfu (průhlednost)</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Přednastavení</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>palce</translation>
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
        <translation>Výstup obrázku</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Velikost tisku</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>%1 X %2 %3 at %4</source>
        <comment>print width, print height, unit, resolution</comment>
        <translation>%1 X %2 %3 při %4</translation>
    </message>
</context>
<context>
    <name>LumRenderMainTab</name>
    <message>
        <source>Still Image</source>
        <translation>Statický obrázek</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animace</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Render Mode</source>
        <translation>Režim renderování</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Na pozadí</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>Přidat do fronty</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>Odeslat do sítě</translation>
    </message>
    <message>
        <source>There are no animations present in the scene. Please assign your animations via the animation wizard or the scene tree&apos;s right-click menu</source>
        <translation>Ve scéně nejsou žádné animace. Přiřaďte prosím animace pomocí průvodce animací nebo místní nabídky stromu scény</translation>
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
        <translation>Kódování souboru videa..</translation>
    </message>
    <message>
        <source>Could not create the animation video file! The encoder crashed.</source>
        <translation>Soubor videa animace nelze vytvořit! Kodér havaroval.</translation>
    </message>
    <message>
        <source>Could not create the animation video file! Error code %1</source>
        <translation>Soubor videa animace nelze vytvořit! Kód chyby %1</translation>
    </message>
    <message>
        <source>Could not start the video encoder %1</source>
        <translation>Kodér videa %1 nelze spustit</translation>
    </message>
</context>
<context>
    <name>LumRenderNetworkTab</name>
    <message>
        <source>Open network queue</source>
        <translation>Otevřít síťovou frontu</translation>
    </message>
    <message>
        <source>Set Network Queue Location</source>
        <translation>Nastavit umístění síťové fronty</translation>
    </message>
    <message>
        <source>Network Rendering</source>
        <translation>Síťové renderování</translation>
    </message>
    <message>
        <source>Status: Not Found</source>
        <translation>Stav: nenalezeno</translation>
    </message>
    <message>
        <source>Status: Connected</source>
        <translation>Stav: připojeno</translation>
    </message>
    <message>
        <source>Status: Installed</source>
        <translation>Stav: nainstalováno</translation>
    </message>
    <message>
        <source>Find Lumetra Network Queue</source>
        <translation>Najít síťovou frontu Lumetra</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Všechny soubory (*.*)</translation>
    </message>
    <message>
        <source>Error in filename</source>
        <translation>Chyba v názvu souboru</translation>
    </message>
    <message>
        <source>Please select the network rendering queue application.</source>
        <translation>Vyberte prosím aplikaci fronty síťového renderování.</translation>
    </message>
</context>
<context>
    <name>LumRenderPassesTab</name>
    <message>
        <source>Output</source>
        <translation>Výstup</translation>
    </message>
    <message>
        <source>Depth pass</source>
        <translation>Průchod hloubky</translation>
    </message>
    <message>
        <source>Geometric normal pass</source>
        <translation>Průchod geometrických normál</translation>
    </message>
    <message>
        <source>Clown pass</source>
        <translation>Průchod clown</translation>
    </message>
    <message>
        <source>Render layers</source>
        <translation>Renderovací vrstvy</translation>
    </message>
    <message>
        <source>The passes are written beside a still, and beside every frame of an animation that keeps its frames. A movie without &quot;Frames Output&quot; gets none.</source>
        <translation>Průchody se zapisují vedle statického snímku a vedle každého snímku animace, která své snímky zachovává. Video bez „Výstup snímků“ žádné nedostane.</translation>
    </message>
</context>
<context>
    <name>LumRenderQualityTab</name>
    <message>
        <source>Per frame</source>
        <translation>Na snímek</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Hodiny</translation>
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
        <translation>Celková doba</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Vzorky</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>Odrazy paprsků</translation>
    </message>
    <message>
        <source>Anti aliasing</source>
        <translation>Vyhlazování hran</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Stín</translation>
    </message>
    <message>
        <source>Global illumination</source>
        <translation>Globální osvětlení</translation>
    </message>
    <message>
        <source>DOF</source>
        <translation>Hloubka ostrosti</translation>
    </message>
    <message>
        <source>Caustics</source>
        <translation>Kaustiky</translation>
    </message>
    <message>
        <source>Pixel blur</source>
        <translation>Rozmazání pixelů</translation>
    </message>
    <message>
        <source>Sharp shadows</source>
        <translation>Ostré stíny</translation>
    </message>
    <message>
        <source>Sharper texture filtering</source>
        <translation>Ostřejší filtrování textur</translation>
    </message>
    <message>
        <source>Global illumination cache</source>
        <translation>Mezipaměť globálního osvětlení</translation>
    </message>
    <message>
        <source>Maximum time</source>
        <translation>Maximální čas</translation>
    </message>
    <message>
        <source>Maximum samples</source>
        <translation>Maximum vzorků</translation>
    </message>
    <message>
        <source>Advanced control</source>
        <translation>Pokročilé řízení</translation>
    </message>
    <message>
        <source>Samples per frame</source>
        <translation>Vzorky na snímek</translation>
    </message>
</context>
<context>
    <name>LumRenderQueueTab</name>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animace</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Render queue</source>
        <translation>Fronta renderování</translation>
    </message>
    <message>
        <source>Stop render queue processing</source>
        <translation>Zastavit zpracování fronty renderování</translation>
    </message>
    <message>
        <source>Jobs done: %v of %m</source>
        <translation>Dokončené úlohy: %v z %m</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Add job</source>
        <translation>Přidat úlohu</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>Odeslat do sítě</translation>
    </message>
    <message>
        <source>Delete job</source>
        <translation>Smazat úlohu</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Incompatible Mode</source>
        <translation>Nekompatibilní režim</translation>
    </message>
    <message>
        <source>Job &quot;%1&quot; cannot be sent to network rendering because it is in maximum time mode and maximum time mode can only be rendered locally.</source>
        <translation>Úlohu „%1“ nelze odeslat k síťovému renderování, protože je v režimu maximálního času, který lze renderovat jen místně.</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>Přidání do fronty selhalo</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>Frontu nelze aktualizovat.
Zkontrolujte prosím oprávnění k zápisu do
%1</translation>
    </message>
    <message>
        <source>Error reading the queue</source>
        <translation>Chyba při čtení fronty</translation>
    </message>
    <message>
        <source>Failed to read the queue file.
The queue will be reset.</source>
        <translation>Soubor fronty nelze přečíst.
Fronta bude vynulována.</translation>
    </message>
    <message>
        <source>Error resetting the queue</source>
        <translation>Chyba při nulování fronty</translation>
    </message>
    <message>
        <source>Failed to reset the queue.
Please manually delete the file %1</source>
        <translation>Frontu nelze vynulovat.
Smažte prosím ručně soubor %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Naposledy změněno: %1</translation>
    </message>
    <message>
        <source>Delete job?</source>
        <translation>Smazat úlohu?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected jobs?</source>
        <translation>Opravdu chcete smazat vybrané úlohy?</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>Smazání selhalo</translation>
    </message>
    <message>
        <source>Failed to delete file.
Please make sure there is write permissions to
%1</source>
        <translation>Soubor nelze smazat.
Zkontrolujte prosím oprávnění k zápisu do
%1</translation>
    </message>
    <message>
        <source>Queue job %1 failed; it stays in the queue</source>
        <translation>Úloha fronty %1 selhala; zůstává ve frontě</translation>
    </message>
    <message>
        <source>Queue result saved to: %1</source>
        <translation>Výsledek fronty uložen do: %1</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment successful</source>
        <translation>Nasazení VR z fronty přes FTP proběhlo úspěšně</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment failed</source>
        <translation>Nasazení VR z fronty přes FTP selhalo</translation>
    </message>
    <message>
        <source>Cannot start %1 for the queue job %2</source>
        <translation>%1 nelze spustit pro úlohu fronty %2</translation>
    </message>
    <message>
        <source>Cancel render queue</source>
        <translation>Zrušit frontu renderování</translation>
    </message>
    <message>
        <source>Do you wish to cancel the processing of the render queue?</source>
        <translation>Chcete zrušit zpracování fronty renderování?</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2</source>
        <translation>Fronta renderování je hotová. Uložené výsledky: %1 z %2</translation>
    </message>
    <message>
        <source>Queue result saved to: %1 (render region %2)</source>
        <translation>Výsledek fronty uložen do: %1 (oblast renderu %2)</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2. Rendered as a render region only: %3</source>
        <translation>Fronta renderování je hotová. Uložené výsledky: %1 z %2. Vyrenderována jen oblast renderu: %3</translation>
    </message>
</context>
<context>
    <name>LumRenderRegionTab</name>
    <message>
        <source>Region render</source>
        <translation>Render oblasti</translation>
    </message>
    <message>
        <source>Region position:</source>
        <translation>Poloha oblasti:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Vlevo:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Nahoře:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Šířka:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Výška:</translation>
    </message>
</context>
<context>
    <name>LumRenderVRWidget</name>
    <message>
        <source>No centre chosen: all models turn about the point that the view looks at.</source>
        <translation>Není zvolen střed: všechny modely se otáčejí kolem bodu, na který se pohled dívá.</translation>
    </message>
    <message>
        <source>Rotation Control</source>
        <translation>Ovládání rotace</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>Ovládání plynulosti</translation>
    </message>
    <message>
        <source>Animation Frames</source>
        <translation>Snímky animace</translation>
    </message>
    <message>
        <source>Time Range:</source>
        <translation>Časový rozsah:</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>Celá délka</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Pracovní oblast</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>Opakovat animaci</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>Vodorovné snímky</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>Svislé snímky</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>Počet renderovaných obrázků</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>Krok vodorovného úhlu</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>Krok svislého úhlu</translation>
    </message>
    <message>
        <source>Resulting FPS</source>
        <translation>Výsledné FPS</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Trvání</translation>
    </message>
    <message>
        <source>Angle Control</source>
        <translation>Ovládání úhlu</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>Výstup LumetraVR</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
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
        <translation>Alfa kanál</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Kvalita obrázku</translation>
    </message>
    <message>
        <source>Create iBooks widget</source>
        <translation>Vytvořit widget iBooks</translation>
    </message>
    <message>
        <source>Create iBooks widget to use with iBooks author</source>
        <translation>Vytvořit widget iBooks pro iBooks Author</translation>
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
        <translation>Pokročilé</translation>
    </message>
    <message>
        <source>Down-scale with browser width</source>
        <translation>Zmenšit podle šířky prohlížeče</translation>
    </message>
    <message>
        <source>If the width of the browser gets too small then scale VR down to fit.</source>
        <translation>Pokud je okno prohlížeče příliš úzké, VR se zmenší, aby se vešlo.</translation>
    </message>
    <message>
        <source>Add resizable GUI button</source>
        <translation>Přidat tlačítko změny velikosti</translation>
    </message>
    <message>
        <source>Add play GUI button</source>
        <translation>Přidat tlačítko přehrávání</translation>
    </message>
    <message>
        <source>Allow fullscreen mode by double-click</source>
        <translation>Povolit celou obrazovku dvojklikem</translation>
    </message>
    <message>
        <source>Show loading screen</source>
        <translation>Zobrazit úvodní obrazovku načítání</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>Maximální velikost obrázku: 80x80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Name Of Div</source>
        <translation>Název prvku div</translation>
    </message>
    <message>
        <source>Rotation Damping</source>
        <translation>Tlumení rotace</translation>
    </message>
    <message>
        <source>Mouse Sensitivity</source>
        <translation>Citlivost myši</translation>
    </message>
    <message>
        <source>Zoom-In</source>
        <translation>Přiblížení</translation>
    </message>
    <message>
        <source>Maximum Allowed Zoom-In Percent</source>
        <translation>Maximální povolené přiblížení v procentech</translation>
    </message>
    <message>
        <source>FTP Deployment</source>
        <translation>Nasazení přes FTP</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hostitel</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Remote root</source>
        <translation>Vzdálený kořen</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Přihlašovací údaje</translation>
    </message>
    <message>
        <source>Anonymous login</source>
        <translation>Anonymní přihlášení</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Confirm before deployment</source>
        <translation>Potvrdit před nasazením</translation>
    </message>
    <message>
        <source>Confirm deployment after a VR has been rendered.</source>
        <translation>Po vyrenderování VR potvrdit nasazení.</translation>
    </message>
    <message>
        <source>Generate embeddable HTML code</source>
        <translation>Generovat HTML kód pro vložení</translation>
    </message>
    <message>
        <source>Embed FTP settings in ZSN file</source>
        <translation>Vložit nastavení FTP do souboru ZSN</translation>
    </message>
    <message>
        <source>Embedding settings will make it possible to have separate settings for different ZSN files.</source>
        <translation>Vložením nastavení lze mít pro různé soubory ZSN samostatná nastavení.</translation>
    </message>
    <message>
        <source>Test connectivity</source>
        <translation>Otestovat připojení</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Nedostupné</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>Vybrat ikonu načítání</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>Obrázky (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Náhled selhal</translation>
    </message>
    <message>
        <source>Failed to render the preview image.</source>
        <translation>Obrázek náhledu nelze vyrenderovat.</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Snímky</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>Tuto možnost použijete po vytvoření animace.</translation>
    </message>
    <message>
        <source>Embedding settings</source>
        <translation>Vložení nastavení</translation>
    </message>
    <message>
        <source>The FTP settings will be stored in the scene file, where anybody who opens the file can read them.
This is an easy way to keep a separate set of deployment settings for each model.</source>
        <translation>Nastavení FTP budou uložena v souboru scény, kde si je může přečíst každý, kdo soubor otevře.
Tak snadno zachováte samostatná nastavení nasazení pro každý model.</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Neplatná nastavení</translation>
    </message>
    <message>
        <source>Fill out a correct host, username and password and try again.</source>
        <translation>Vyplňte správného hostitele, uživatelské jméno a heslo a zkuste to znovu.</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <comment>create the widget, for which device</comment>
        <translation>%1 pro %2</translation>
    </message>
    <message>
        <source>Horizontal Angle Begin</source>
        <translation>Počáteční vodorovný úhel</translation>
    </message>
    <message>
        <source>Horizontal Angle End</source>
        <translation>Koncový vodorovný úhel</translation>
    </message>
    <message>
        <source>Vertical Angle Begin</source>
        <translation>Počáteční svislý úhel</translation>
    </message>
    <message>
        <source>Vertical Angle End</source>
        <translation>Koncový svislý úhel</translation>
    </message>
</context>
<context>
    <name>LumResolutionPresets</name>
    <message>
        <source>The still image and the animation share this size; a VR set has its own.</source>
        <translation>Statický obrázek a animace sdílejí tuto velikost; sada VR má svou vlastní.</translation>
    </message>
</context>
<context>
    <name>LumRevisionManager</name>
    <message>
        <source>Revision Manager</source>
        <translation>Správce revizí</translation>
    </message>
    <message>
        <source>Revision list</source>
        <translation>Seznam revizí</translation>
    </message>
    <message>
        <source>Preview revision</source>
        <translation>Náhled revize</translation>
    </message>
    <message>
        <source>Delete old revisions</source>
        <translation>Smazat staré revize</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Revert to selected version</source>
        <translation>Vrátit k vybrané verzi</translation>
    </message>
    <message>
        <source>Revision %1</source>
        <translation>Revize %1</translation>
    </message>
    <message>
        <source>Latest revision</source>
        <translation>Poslední revize</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>Revize</translation>
    </message>
    <message>
        <source>Please select a revision to revert to.</source>
        <translation>Vyberte prosím revizi, ke které se má vrátit.</translation>
    </message>
    <message>
        <source>Delete all old revisions and only keep the latest?</source>
        <translation>Smazat všechny staré revize a ponechat jen poslední?</translation>
    </message>
</context>
<context>
    <name>LumRoughnessWidget</name>
    <message>
        <source>Gloss</source>
        <translation>Lesk</translation>
    </message>
</context>
<context>
    <name>LumSaveColorToLibraryDialog</name>
    <message>
        <source>Color name</source>
        <translation>Název barvy</translation>
    </message>
    <message>
        <source>Select color group</source>
        <translation>Vybrat skupinu barev</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>Vyberte prosím skupinu barev.</translation>
    </message>
    <message>
        <source>Please give the color a name.</source>
        <translation>Pojmenujte prosím barvu.</translation>
    </message>
    <message>
        <source>Please select a color group:</source>
        <translation>Vyberte prosím skupinu barev:</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>Název barvy:</translation>
    </message>
</context>
<context>
    <name>LumScaleWidget</name>
    <message>
        <source>Scale:</source>
        <translation>Měřítko:</translation>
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
        <translation>zrcadlo</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Převod geometrie Lumetra</translation>
    </message>
    <message>
        <source>Free Camera</source>
        <translation>Volná kamera</translation>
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
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Select Parts</source>
        <translation>Vybrat díly</translation>
    </message>
    <message>
        <source>Filter by Part Names</source>
        <translation>Filtrovat podle názvů dílů</translation>
    </message>
    <message>
        <source>Filter by Material Names</source>
        <translation>Filtrovat podle názvů materiálů</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modely</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kamery</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Sbalit vše</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Sbalit</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Rozbalit</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>Přidat kameru</translation>
    </message>
    <message>
        <source>Add Turntable</source>
        <translation>Přidat otočný stůl</translation>
    </message>
    <message>
        <source>Add Translation</source>
        <translation>Přidat posun</translation>
    </message>
    <message>
        <source>Add Rotation</source>
        <translation>Přidat rotaci</translation>
    </message>
    <message>
        <source>Add Sub-Group</source>
        <translation>Přidat podskupinu</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animace</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>Vložit animaci</translation>
    </message>
    <message>
        <source>Paste linked animation</source>
        <translation>Vložit propojenou animaci</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiál</translation>
    </message>
    <message>
        <source>Edit material</source>
        <translation>Upravit materiál</translation>
    </message>
    <message>
        <source>Copy material</source>
        <translation>Kopírovat materiál</translation>
    </message>
    <message>
        <source>Paste material</source>
        <translation>Vložit materiál</translation>
    </message>
    <message>
        <source>Link material</source>
        <translation>Propojit materiál</translation>
    </message>
    <message>
        <source>Unlink material</source>
        <translation>Zrušit propojení materiálu</translation>
    </message>
    <message>
        <source>Change material type</source>
        <translation>Změnit typ materiálu</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Viditelnost</translation>
    </message>
    <message>
        <source>Show all parts</source>
        <translation>Zobrazit všechny díly</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>Zobrazit pouze</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Přesunout</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>Zaměřit pohled</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>Přidat do skupiny</translation>
    </message>
    <message>
        <source>Set as active camera</source>
        <translation>Nastavit jako aktivní kameru</translation>
    </message>
    <message>
        <source>Add Orbit</source>
        <translation>Přidat orbit</translation>
    </message>
    <message>
        <source>Add Inclination</source>
        <translation>Přidat sklon</translation>
    </message>
    <message>
        <source>Add Zoom</source>
        <translation>Přidat zoom</translation>
    </message>
    <message>
        <source>Exit camera edit</source>
        <translation>Ukončit úpravy kamery</translation>
    </message>
    <message>
        <source>Edit camera</source>
        <translation>Upravit kameru</translation>
    </message>
    <message>
        <source>Copy animation</source>
        <translation>Kopírovat animaci</translation>
    </message>
    <message>
        <source>Unlink animation</source>
        <translation>Zrušit propojení animace</translation>
    </message>
    <message>
        <source>zoom %1</source>
        <translation>zoom %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>Failed to paste animation to node.</source>
        <translation>Animaci nelze vložit do uzlu.</translation>
    </message>
    <message>
        <source>Select Material Type</source>
        <translation>Vyberte typ materiálu</translation>
    </message>
    <message>
        <source>Remove parts?</source>
        <translation>Odebrat díly?</translation>
    </message>
    <message>
        <source>Remove part?</source>
        <translation>Odebrat díl?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the parts?</source>
        <translation>Opravdu chcete smazat díly?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the part?</source>
        <translation>Opravdu chcete smazat díl?</translation>
    </message>
    <message>
        <source>Delete Animation?</source>
        <translation>Smazat animaci?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the animation?</source>
        <translation>Opravdu chcete smazat animaci?</translation>
    </message>
    <message>
        <source>Delete Camera?</source>
        <translation>Smazat kameru?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the camera?</source>
        <translation>Opravdu chcete smazat kameru?</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Smazat vybrané</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected nodes?</source>
        <translation>Opravdu chcete smazat vybrané uzly?</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nová skupina</translation>
    </message>
    <message>
        <source>Enter new group name</source>
        <translation>Zadejte název nové skupiny</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>otočný stůl %1</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>posun %1</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>rotace %1</translation>
    </message>
    <message>
        <source>vr_object %1</source>
        <translation>VR objekt %1</translation>
    </message>
    <message>
        <source>vr_camera %1</source>
        <translation>VR kamera %1</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>orbit %1</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>sklon %1</translation>
    </message>
    <message>
        <source>LumetraVR Object</source>
        <translation>Objekt LumetraVR</translation>
    </message>
    <message>
        <source>LumetraVR Camera</source>
        <translation>Kamera LumetraVR</translation>
    </message>
    <message>
        <source>Unlock camera</source>
        <translation>Odemknout kameru</translation>
    </message>
    <message>
        <source>Lock camera</source>
        <translation>Zamknout kameru</translation>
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
        <translation>Použít šablonu na výběr</translation>
    </message>
    <message>
        <source>Select Model or Parts to Apply Material Template</source>
        <translation>Vyberte model nebo díly, na které se použije šablona materiálu</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modely</translation>
    </message>
</context>
<context>
    <name>LumSceneTreeWidget</name>
    <message>
        <source>Parts</source>
        <translation>Díly</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiály</translation>
    </message>
    <message>
        <source>Change Scene Hierarchy</source>
        <translation>Změnit hierarchii scény</translation>
    </message>
    <message>
        <source>You are about to make changes to the scene hierarchy.
This will break update geometry and live linking.
Do you wish to continue?</source>
        <translation>Chystáte se změnit hierarchii scény.
Tím přestane fungovat aktualizace geometrie a živé propojení.
Chcete pokračovat?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Tuto zprávu již nezobrazovat</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>„%1“ nelze přejmenovat.</translation>
    </message>
</context>
<context>
    <name>LumSearchLineEdit</name>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
</context>
<context>
    <name>LumSettingsPage</name>
    <message>
        <source>Brightness</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>Odrazy paprsků</translation>
    </message>
    <message>
        <source>Indirect Bounces</source>
        <translation>Nepřímé odrazy</translation>
    </message>
    <message>
        <source>Shadow Quality</source>
        <translation>Kvalita stínů</translation>
    </message>
    <message>
        <source>Bloom Intensity</source>
        <translation>Intenzita záře</translation>
    </message>
    <message>
        <source>Bloom Radius</source>
        <translation>Poloměr záře</translation>
    </message>
    <message>
        <source>Vignetting Strength</source>
        <translation>Síla vinětace</translation>
    </message>
    <message>
        <source>Lock Aspect</source>
        <translation>Zamknout poměr stran</translation>
    </message>
    <message>
        <source>Lock Resolution</source>
        <translation>Zamknout rozlišení</translation>
    </message>
    <message>
        <source>Self Shadows</source>
        <translation>Vlastní stíny</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>Globální osvětlení</translation>
    </message>
    <message>
        <source>Ground Illumination</source>
        <translation>Osvětlení podlahy</translation>
    </message>
    <message>
        <source>Focused Caustics</source>
        <translation>Fokusované kaustiky</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Přednastavení</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Pokročilé</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Úpravy</translation>
    </message>
</context>
<context>
    <name>LumShell</name>
    <message>
        <source>Could not open %1.</source>
        <translation>%1 nelze otevřít.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 skončil se stavem %2.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 nelze spustit.</translation>
    </message>
    <message>
        <source>No program to show web pages was found on this computer. Open the page by hand in a web browser.</source>
        <translation>Na tomto počítači nebyl nalezen žádný program pro zobrazení webových stránek. Otevřete stránku ručně ve webovém prohlížeči.</translation>
    </message>
    <message>
        <source>No program to show folders was found on this computer.</source>
        <translation>Na tomto počítači nebyl nalezen žádný program pro zobrazení složek.</translation>
    </message>
    <message>
        <source>No program to open this kind of file was found on this computer.</source>
        <translation>Na tomto počítači nebyl nalezen žádný program, který by otevřel tento druh souboru.</translation>
    </message>
    <message>
        <source>The web browser of this computer could not show the page. Open the page by hand in a web browser.</source>
        <translation>Webový prohlížeč tohoto počítače nemohl stránku zobrazit. Otevřete stránku ručně ve webovém prohlížeči.</translation>
    </message>
    <message>
        <source>The program that shows folders on this computer could not show the folder.</source>
        <translation>Program, který na tomto počítači zobrazuje složky, nemohl složku zobrazit.</translation>
    </message>
    <message>
        <source>The program that opens this kind of file on this computer could not open it.</source>
        <translation>Program, který na tomto počítači otevírá tento druh souboru, jej nemohl otevřít.</translation>
    </message>
</context>
<context>
    <name>LumSplashWindow</name>
    <message>
        <source>Initializing...</source>
        <translation>Inicializace...</translation>
    </message>
</context>
<context>
    <name>LumStereoscopicDialog</name>
    <message>
        <source>Stereoscopic rendering</source>
        <translation>Stereoskopické renderování</translation>
    </message>
    <message>
        <source>Lumetra Stereoscopic Settings</source>
        <translation>Nastavení stereoskopie Lumetra</translation>
    </message>
    <message>
        <source>Eye distance</source>
        <translation>Vzdálenost očí</translation>
    </message>
    <message>
        <source>Enable Stereoscopic Mode</source>
        <translation>Zapnout stereoskopický režim</translation>
    </message>
    <message>
        <source>Restart Lumetra</source>
        <translation>Restartovat Lumetra</translation>
    </message>
    <message>
        <source>Please restart Lumetra to enable stereoscopic rendering.</source>
        <translation>Pro zapnutí stereoskopického renderování restartujte prosím Lumetra.</translation>
    </message>
</context>
<context>
    <name>LumTemperatureColorInput</name>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
</context>
<context>
    <name>LumTextureButton</name>
    <message>
        <source>No
Texture
Loaded</source>
        <translation>Žádná
textura
nenačtena</translation>
    </message>
</context>
<context>
    <name>LumTextureMapInputWidget</name>
    <message>
        <source>Load new texture</source>
        <translation>Načíst novou texturu</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>Smazat texturu</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>Znovu načíst texturu</translation>
    </message>
    <message>
        <source>Blend with Color:</source>
        <translation>Smíchat s barvou:</translation>
    </message>
    <message>
        <source>Show texture</source>
        <translation>Zobrazit texturu</translation>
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
        <translation>Nástroj mapování</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
</context>
<context>
    <name>LumTimeEdit</name>
    <message>
        <source>&quot;%1&quot; is not a time: type minutes.seconds.milliseconds, such as 01.30.500, with minutes and seconds up to 59.</source>
        <translation>„%1“ není čas: zadejte minuty.sekundy.milisekundy, například 01.30.500, s minutami a sekundami nejvýše 59.</translation>
    </message>
</context>
<context>
    <name>LumTimelineContext</name>
    <message>
        <source>Root timeline</source>
        <translation>Kořenová časová osa</translation>
    </message>
</context>
<context>
    <name>LumTimelineEditor</name>
    <message>
        <source>Start: %1</source>
        <translation>Začátek: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>Konec: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Trvání: %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineSettings</name>
    <message>
        <source>Timeline settings</source>
        <translation>Nastavení časové osy</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Snímky</translation>
    </message>
    <message>
        <source>Max seconds per frame</source>
        <translation>Max. sekund na snímek</translation>
    </message>
    <message>
        <source>Max samples per frames</source>
        <translation>Max. vzorků na snímek</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Timeline unit</source>
        <translation>Jednotka časové osy</translation>
    </message>
    <message>
        <source>Preview settings</source>
        <translation>Nastavení náhledu</translation>
    </message>
    <message>
        <source>Please enter a frame rate from 1 to 120.</source>
        <translation>Zadejte prosím snímkovou frekvenci od 1 do 120.</translation>
    </message>
    <message>
        <source>You have chosen a FPS higher than 60.
Are you sure you want to continue?</source>
        <translation>Zvolili jste FPS vyšší než 60.
Opravdu chcete pokračovat?</translation>
    </message>
</context>
<context>
    <name>LumTimelineTree</name>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Přidat do složky</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Přidat složku</translation>
    </message>
    <message>
        <source>Add sub-folder</source>
        <translation>Přidat podsložku</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Zrcadlit</translation>
    </message>
    <message>
        <source>The name will change to &quot;%1&quot; because vertical pipes, forward and back slashes are not allowed.</source>
        <translation>Název se změní na „%1“, protože svislé čáry, lomítka a zpětná lomítka nejsou povolena.</translation>
    </message>
    <message>
        <source>Do you accept this name?</source>
        <translation>Přijímáte tento název?</translation>
    </message>
    <message>
        <source>Name change</source>
        <translation>Změna názvu</translation>
    </message>
    <message>
        <source>Create or add to folder</source>
        <translation>Vytvořit složku nebo přidat do složky</translation>
    </message>
    <message>
        <source>Input folder name:</source>
        <translation>Zadejte název složky:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Přejmenovat složku</translation>
    </message>
    <message>
        <source>Input new folder name:</source>
        <translation>Zadejte nový název složky:</translation>
    </message>
    <message>
        <source>A folder of that name exists already.</source>
        <translation>Složka s tímto názvem již existuje.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>Opravdu chcete mazat?</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>zrcadlo</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>duplikát</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Snímek %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineTreeHeaderView</name>
    <message>
        <source>Start: %1</source>
        <translation>Začátek: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>Konec: %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineWindow</name>
    <message>
        <source>Animation</source>
        <translation>Animace</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začátek</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Přetočit zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Smyčka</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Timeline settings</source>
        <translation>Nastavení časové osy</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>Průvodce animací</translation>
    </message>
    <message>
        <source>Animation Preview</source>
        <translation>Náhled animace</translation>
    </message>
    <message>
        <source>No animation is applied.
Please create or activate an animation to use this feature.</source>
        <translation>Není použita žádná animace.
Pro použití této funkce vytvořte nebo aktivujte animaci.</translation>
    </message>
</context>
<context>
    <name>LumTransformationProperties</name>
    <message>
        <source>Scale</source>
        <translation>Měřítko</translation>
    </message>
    <message>
        <source>Move Tool</source>
        <translation>Nástroj přesunu</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>Přichytit k podlaze</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Vystředit</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotace</translation>
    </message>
</context>
<context>
    <name>LumUndo</name>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Resolution change</source>
        <translation>Změna rozlišení</translation>
    </message>
    <message>
        <source>Settings change</source>
        <translation>Změna nastavení</translation>
    </message>
    <message>
        <source>New environment</source>
        <translation>Nové prostředí</translation>
    </message>
    <message>
        <source>New backplate</source>
        <translation>Nový podklad</translation>
    </message>
    <message>
        <source>Camera change</source>
        <translation>Změna kamery</translation>
    </message>
    <message>
        <source>Node delete</source>
        <translation>Smazání uzlu</translation>
    </message>
    <message>
        <source>Node undelete</source>
        <translation>Obnovení uzlu</translation>
    </message>
    <message>
        <source>Node hide</source>
        <translation>Skrytí uzlu</translation>
    </message>
    <message>
        <source>Node show</source>
        <translation>Zobrazení uzlu</translation>
    </message>
    <message>
        <source>Material change</source>
        <translation>Změna materiálu</translation>
    </message>
    <message>
        <source>Material assign</source>
        <translation>Přiřazení materiálu</translation>
    </message>
    <message>
        <source>Material link</source>
        <translation>Propojení materiálu</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>Přesun modelu</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>Přesunout díl</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Přesunout výběr</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>Přichytit k podlaze</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Vystředit</translation>
    </message>
    <message>
        <source>Move Animation</source>
        <translation>Přesunout animaci</translation>
    </message>
    <message>
        <source>Stretch Animation</source>
        <translation>Roztáhnout animaci</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Přejmenovat složku</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <translation>Přidat do složky</translation>
    </message>
    <message>
        <source>Add Sub-folder</source>
        <translation>Přidat podsložku</translation>
    </message>
    <message>
        <source>Arrange Animations</source>
        <translation>Uspořádat animace</translation>
    </message>
    <message>
        <source>Duplicate Animation</source>
        <translation>Duplikovat animaci</translation>
    </message>
    <message>
        <source>Mirror Animation</source>
        <translation>Zrcadlit animaci</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetování</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenování</translation>
    </message>
    <message>
        <source>Render layer change</source>
        <translation>Změna renderovací vrstvy</translation>
    </message>
    <message>
        <source>Environment transformation</source>
        <translation>Transformace prostředí</translation>
    </message>
    <message>
        <source>Add animation</source>
        <translation>Přidání animace</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>Vložení animace</translation>
    </message>
    <message>
        <source>Animation change</source>
        <translation>Změna animace</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotace</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Posun</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Změna měřítka</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>Hloubka ostrosti</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nová skupina</translation>
    </message>
    <message>
        <source>Reorganize scene tree</source>
        <translation>Reorganizace stromu scény</translation>
    </message>
</context>
<context>
    <name>LumVRFtp</name>
    <message>
        <source>Confirmation</source>
        <translation>Potvrzení</translation>
    </message>
    <message>
        <source>Do you want to deploy to FTP now?</source>
        <translation>Chcete nyní nasadit na FTP?</translation>
    </message>
    <message>
        <source>iframe tag</source>
        <translation>Značka iframe</translation>
    </message>
    <message>
        <source>Use the following iframe HTML tag to embed the VR rendering into your site. The iframe values can be updated to correct the source location of the VR or adjust width and height.</source>
        <translation>Pomocí následující HTML značky iframe vložíte VR render do svého webu. Hodnoty iframe lze upravit, chcete-li opravit umístění zdroje VR nebo změnit šířku a výšku.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopírovat do schránky</translation>
    </message>
</context>
<context>
    <name>LumVRFtpDialog</name>
    <message>
        <source>Testing FTP settings</source>
        <translation>Testování nastavení FTP</translation>
    </message>
    <message>
        <source>VR FTP Deployment</source>
        <translation>Nasazení VR přes FTP</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Could not find data directory at %1!

Aborting deployment..</source>
        <translation>Datovou složku v %1 nelze najít!

Nasazení se přerušuje..</translation>
    </message>
    <message>
        <source>Creating index..</source>
        <translation>Vytváření indexu..</translation>
    </message>
    <message>
        <source>Post indexing..</source>
        <translation>Dokončování indexu..</translation>
    </message>
    <message>
        <source>Settings are valid and working!</source>
        <translation>Nastavení jsou platná a fungují!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Authenticated..</source>
        <translation>Ověřeno..</translation>
    </message>
    <message>
        <source>Authenticating..</source>
        <translation>Ověřování..</translation>
    </message>
    <message>
        <source>Connecting to server..</source>
        <translation>Připojování k serveru..</translation>
    </message>
    <message>
        <source>Commencing transfer..</source>
        <translation>Zahajování přenosu..</translation>
    </message>
    <message>
        <source>Settings are not valid..

%1</source>
        <translation>Nastavení nejsou platná..

%1</translation>
    </message>
    <message>
        <source>%1

Aborting deployment..</source>
        <translation>%1

Nasazení se přerušuje..</translation>
    </message>
    <message>
        <source>%1 of %2 files transferred
%3 of %4 @ %7/s
%5 elapsed, %6 ETR</source>
        <translation>Přeneseno %1 z %2 souborů
%3 z %4 @ %7/s
uplynulo %5, zbývá %6</translation>
    </message>
    <message>
        <source>Transmission finished in %1 (%2 in total)</source>
        <translation>Přenos dokončen za %1 (celkem %2)</translation>
    </message>
</context>
<context>
    <name>LumVRFtpUploader</name>
    <message>
        <source>The FTP settings hold a line break</source>
        <translation>Nastavení FTP obsahují zalomení řádku</translation>
    </message>
    <message>
        <source>The file name %1 holds a line break</source>
        <translation>Název souboru %1 obsahuje zalomení řádku</translation>
    </message>
</context>
<context>
    <name>LumVRIBooksWidgetDialog</name>
    <message>
        <source>iBooks Widget Usage</source>
        <translation>Použití widgetu iBooks</translation>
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
        <translation>Widget iBooks byl vytvořen. Najdete jej zde:
%1

Chcete-li jej použít, otevřete iBooks Author a vytvořte novou knihu. Najděte svůj soubor
a přetáhněte jej do knihy. Jiný způsob je kliknout na nabídku „Insert“ -&gt; „Widget“
-&gt; „HTML“. Tím se na aktuální stránce vytvoří widget. Zobrazte inspektor
(nabídka „View“ -&gt; „Show Inspector“), vyberte „Widget inspector“ a
zvolte widget.

Na iPadu si jej prohlédnete kliknutím na tlačítko „Preview“, když je
iPad připojen k počítači. Jinou možností je exportovat iBook do
souboru a přenést jej pomocí iTunes.</translation>
    </message>
    <message>
        <source>Don&apos;t show this message next time</source>
        <translation>Tuto zprávu příště nezobrazovat</translation>
    </message>
</context>
<context>
    <name>LumVRRotationCenterWidget</name>
    <message>
        <source>Environment</source>
        <translation>Prostředí</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modely</translation>
    </message>
    <message>
        <source>All models turn about the environment&apos;s vertical axis.</source>
        <translation>Všechny modely se otáčejí kolem svislé osy prostředí.</translation>
    </message>
    <message>
        <source>All models turn together about their common centre.</source>
        <translation>Všechny modely se otáčejí společně kolem svého společného středu.</translation>
    </message>
    <message>
        <source>All models turn together about the part chosen below.</source>
        <translation>Všechny modely se otáčejí společně kolem dílu zvoleného níže.</translation>
    </message>
</context>
<context>
    <name>LumVRWizard</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Render Options</source>
        <translation>Možnosti renderování</translation>
    </message>
    <message>
        <source>Choose object to be used for LumetraVR center.</source>
        <translation>Zvolte objekt, který se použije jako střed LumetraVR.</translation>
    </message>
    <message>
        <source>LumetraVR Wizard</source>
        <translation>Průvodce LumetraVR</translation>
    </message>
    <message>
        <source>Render Now</source>
        <translation>Renderovat nyní</translation>
    </message>
    <message>
        <source>Please specify a name.</source>
        <translation>Zadejte prosím název.</translation>
    </message>
</context>
<context>
    <name>LumVRWizardAnimationPage</name>
    <message>
        <source>Frames</source>
        <translation>Snímky</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>Opakovat animaci</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>Celá délka</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Pracovní oblast</translation>
    </message>
    <message>
        <source>Time range:</source>
        <translation>Časový rozsah:</translation>
    </message>
    <message>
        <source>Resulting FPS:</source>
        <translation>Výsledné FPS:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Trvání:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Možnosti:</translation>
    </message>
    <message>
        <source>LumetraVR Animation</source>
        <translation>Animace LumetraVR</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Nedostupné</translation>
    </message>
</context>
<context>
    <name>LumVRWizardCameraPage</name>
    <message>
        <source>Distance (Dolly)</source>
        <translation>Vzdálenost (dolly)</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>Azimut (orbit)</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>Sklon (elevace)</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektiva</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>Poloviny</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Třetiny</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Čtvrtiny</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Mřížka</translation>
    </message>
    <message>
        <source>Pick Initial LumetraVR View</source>
        <translation>Vyberte výchozí pohled LumetraVR</translation>
    </message>
</context>
<context>
    <name>LumVRWizardFramesPage</name>
    <message>
        <source>Angle Control</source>
        <translation>Ovládání úhlu</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>Ovládání plynulosti</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>Vodorovné snímky</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>Svislé snímky</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>Počet renderovaných obrázků</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>Krok vodorovného úhlu</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>Krok svislého úhlu</translation>
    </message>
    <message>
        <source>Set LumetraVR Smoothness</source>
        <translation>Nastavte plynulost LumetraVR</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>The Inclination angle of the camera is not part of the chosen Vertical Angle interval.</source>
        <translation>Úhel sklonu kamery neleží ve zvoleném intervalu svislého úhlu.</translation>
    </message>
    <message>
        <source>The Inclination angle is %1, but the vertical angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>Úhel sklonu je %1, ale interval svislého úhlu je mezi %2 a %3.
Chcete pokračovat?</translation>
    </message>
    <message>
        <source>The Azimuth angle of the camera is not part of the chosen horizontal angle interval.</source>
        <translation>Azimut kamery neleží ve zvoleném intervalu vodorovného úhlu.</translation>
    </message>
    <message>
        <source>The Azimuth angle is %1, but the horizontal angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>Azimut je %1, ale interval vodorovného úhlu je mezi %2 a %3.
Chcete pokračovat?</translation>
    </message>
</context>
<context>
    <name>LumVRWizardModelWidget</name>
    <message>
        <source>Pick LumetraVR rotation center</source>
        <translation>Vyberte střed rotace LumetraVR</translation>
    </message>
</context>
<context>
    <name>LumVRWizardRenderPage</name>
    <message>
        <source>Render Now renders the set here, in a render window. For a render in the background or in the queue, use Render Options.</source>
        <translation>„Renderovat nyní“ vyrenderuje sadu zde, v okně renderování. Pro renderování na pozadí nebo ve frontě použijte „Možnosti renderování“.</translation>
    </message>
    <message>
        <source>Afterwards the view stays where the set was rendered from, so that the scene saved then renders the same set. Cancel gives you your own view back.</source>
        <translation>Pohled pak zůstane tam, odkud byla sada vyrenderována, aby scéna uložená poté vyrenderovala stejnou sadu. „Zrušit“ vám vrátí váš vlastní pohled.</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>Výstup LumetraVR</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Přednastavení</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Loading icon</source>
        <translation>Ikona načítání</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>Maximální velikost obrázku: 80x80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetovat</translation>
    </message>
    <message>
        <source>Set LumetraVR Output</source>
        <translation>Nastavte výstup LumetraVR</translation>
    </message>
    <message>
        <source>None selected</source>
        <translation>Nic nevybráno</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>Vybrat ikonu načítání</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>Obrázky (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>LumVRWizardStartPage</name>
    <message>
        <source>Turntable</source>
        <translation>Otočný stůl</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sférický</translation>
    </message>
    <message>
        <source>Hemispherical</source>
        <translation>Polosférický</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>Převracení</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animace</translation>
    </message>
    <message>
        <source>Which type of LumetraVR do you want to create?</source>
        <translation>Jaký typ LumetraVR chcete vytvořit?</translation>
    </message>
    <message>
        <source>Pick LumetraVR Mode</source>
        <translation>Vyberte režim LumetraVR</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>Tuto možnost použijete po vytvoření animace.</translation>
    </message>
</context>
<context>
    <name>LumWelcomeWidget</name>
    <message>
        <source>&lt;h3&gt;Welcome to Lumetra %1&lt;/h3&gt;&lt;p&gt;Begin by importing one of your models by clicking on &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; in the toolbar.&lt;/p&gt;&lt;p&gt;Or, open a project(.zsn) by going to File-&gt;Open&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Vítejte v Lumetra %1&lt;/h3&gt;&lt;p&gt;Začněte importem některého ze svých modelů kliknutím na &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; na panelu nástrojů.&lt;/p&gt;&lt;p&gt;Nebo otevřete projekt (.zsn) přes Soubor-&gt;Otevřít&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this dialog again</source>
        <translation>Tento dialog již nezobrazovat</translation>
    </message>
</context>
<context>
    <name>MISC</name>
    <message>
        <source>Editing %1 camera</source>
        <translation>Úprava kamery %1</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::LumRoughnessWidget</name>
    <message>
        <source>Metal Gloss</source>
        <translation>Lesk kovu</translation>
    </message>
    <message>
        <source>Clear-coat Gloss</source>
        <translation>Lesk bezbarvého laku</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Merging Parts</source>
        <translation>Slučování dílů</translation>
    </message>
    <message>
        <source>Preparing Geometry</source>
        <translation>Příprava geometrie</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Převod geometrie Lumetra</translation>
    </message>
    <message>
        <source>Processing Geometry</source>
        <translation>Zpracování geometrie</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>V %1 nelze vytvořit novou složku.
Zkontrolujte prosím oprávnění k zápisu.</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>Šablona materiálu</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>Šablonu materiálu %1 nelze uložit.</translation>
    </message>
    <message>
        <source>Cannot create animation output folder: %1</source>
        <translation>Výstupní složku animace nelze vytvořit: %1</translation>
    </message>
    <message>
        <source>Could not find FFMPEG executable %1</source>
        <translation>Spustitelný soubor FFMPEG %1 nelze najít</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Složku %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>Could not find any frames to process in %1</source>
        <translation>V %1 nebyly nalezeny žádné snímky ke zpracování</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2! Error code %3</source>
        <translation>%1 nelze zkopírovat do %2! Kód chyby %3</translation>
    </message>
    <message>
        <source>Default loading icon</source>
        <translation>Výchozí ikona načítání</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Nedostupné</translation>
    </message>
    <message>
        <source>Invalid VR name &quot;%1&quot;.</source>
        <translation>Neplatný název VR „%1“.</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>Výstupní složku %1 nelze vytvořit</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 již existuje.
Chcete jej přepsat?</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>Výstup VR nelze zapsat do %1. Snímky zůstávají v %2.</translation>
    </message>
    <message>
        <source>Cannot load the file transfer library: %1</source>
        <translation>Nelze načíst knihovnu pro přenos souborů: %1</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Hostitel %1 odmítl připojení</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>Replace iBooks Widget</source>
        <translation>Nahradit widget iBooks</translation>
    </message>
    <message>
        <source>Do you want to replace the iBooks widget?</source>
        <translation>Chcete nahradit widget iBooks?</translation>
    </message>
    <message>
        <source>Copying files..</source>
        <translation>Kopírování souborů..</translation>
    </message>
    <message>
        <source>Creating VR..</source>
        <translation>Vytváření VR..</translation>
    </message>
    <message>
        <source>Checking Geometry</source>
        <translation>Kontrola geometrie</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped before its first picture: no picture was kept.</source>
        <translation>Sada LumetraVR byla zastavena před svým prvním obrázkem: žádný obrázek nebyl zachován.</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped and no viewer was made of it. The pictures rendered so far, %1 of %2, are in %3.</source>
        <translation>Sada LumetraVR byla zastavena a nebyl z ní vytvořen žádný prohlížeč. Dosud vykreslené obrázky, %1 z %2, jsou v %3.</translation>
    </message>
</context>
<context>
    <name>RTNetwork</name>
    <message>
        <source>The Network API has no more slaves available and is shutting down.</source>
        <translation>Síťovému rozhraní nezbyly žádné dostupné podřízené uzly, ukončuje se.</translation>
    </message>
    <message>
        <source>All slaves failed to load the scene</source>
        <translation>Žádnému podřízenému uzlu se nepodařilo načíst scénu</translation>
    </message>
</context>
<context>
    <name>Zip</name>
    <message>
        <source>File exists. Choose new destination for extraction.</source>
        <translation>Soubor existuje. Zvolte nové umístění pro rozbalení.</translation>
    </message>
    <message>
        <source>The package %1 is refused: its %2 MB would unpack to %3 MB, which only a damaged or hostile package claims.</source>
        <translation>Balíček %1 je odmítnut: jeho %2 MB by se rozbalilo na %3 MB, což uvádí jen poškozený nebo škodlivý balíček.</translation>
    </message>
    <message>
        <source>The package %1 is refused: it would unpack to %2 MB, and %3 has only %4 MB free.</source>
        <translation>Balíček %1 je odmítnut: po rozbalení by zabral %2 MB a v %3 je volných jen %4 MB.</translation>
    </message>
</context>
<context>
    <name>zevImport_manager</name>
    <message>
        <source>Lumetra %1 Import Error</source>
        <translation>Chyba importu Lumetra %1</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>Neznámý formát souboru</translation>
    </message>
    <message>
        <source>Cannot start new thread</source>
        <translation>Nelze spustit nové vlákno</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 nelze otevřít</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>Nelze číst data z %1</translation>
    </message>
    <message>
        <source>Unsupported ZSN version in file %1. You need a newer version of Lumetra.</source>
        <translation>Nepodporovaná verze ZSN v souboru %1. Potřebujete novější verzi Lumetra.</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file</source>
        <translation>%1 není platný soubor ZSN</translation>
    </message>
    <message>
        <source>Unknown error?</source>
        <translation>Neznámá chyba?</translation>
    </message>
    <message>
        <source>Make sure Alias is installed and the path to the Alias binaries is in the environment variable PATH.</source>
        <translation>Ujistěte se, že je nainstalován Alias a cesta k jeho programům je v proměnné prostředí PATH.</translation>
    </message>
    <message>
        <source>Please reinstall Lumetra or contact %1.</source>
        <translation>Přeinstalujte prosím Lumetra nebo kontaktujte %1.</translation>
    </message>
    <message>
        <source>Cannot start importer (%1) (error code %2)</source>
        <translation>Importér nelze spustit (%1) (kód chyby %2)</translation>
    </message>
    <message>
        <source>Could not find any installation of Maya 2011, 2012 or 2013.
Please install Maya and retry.</source>
        <translation>Nebyla nalezena žádná instalace Maya 2011, 2012 ani 2013.
Nainstalujte prosím Maya a zkuste to znovu.</translation>
    </message>
    <message>
        <source>There was an error importing this file</source>
        <translation>Při importu tohoto souboru došlo k chybě</translation>
    </message>
    <message>
        <source>Could not start importer</source>
        <translation>Importér nelze spustit</translation>
    </message>
    <message>
        <source>Failed importing geometry</source>
        <translation>Import geometrie selhal</translation>
    </message>
    <message>
        <source>Inside Rhino, please select View/Shaded prior to saving it.</source>
        <translation>V Rhinu před uložením prosím zvolte View/Shaded.</translation>
    </message>
    <message>
        <source>You may need to export polygonal data from your modeling system.</source>
        <translation>Možná bude nutné exportovat ze svého modelovacího systému polygonová data.</translation>
    </message>
    <message>
        <source>%1 does not contain 3d geometry.
%2
For additional help please contact %3</source>
        <translation>%1 neobsahuje 3D geometrii.
%2
Další pomoc získáte u %3</translation>
    </message>
    <message>
        <source>Failed reading %1</source>
        <translation>Čtení %1 selhalo</translation>
    </message>
    <message>
        <source>%1 files cannot be imported: Lumetra has no importer for them.</source>
        <translation>Soubory %1 nelze importovat: Lumetra pro ně nemá importér.</translation>
    </message>
    <message>
        <source>The file is damaged: the importer stopped while reading it.</source>
        <translation>Soubor je poškozen: importér se při jeho čtení zastavil.</translation>
    </message>
    <message numerus="yes">
        <source>The file may be damaged: the importer was still reading it after %n minute(s) and was ended.</source>
        <translation>
            <numerusform>Soubor může být poškozen: importér jej po %n minutě stále četl a byl ukončen.</numerusform>
            <numerusform>Soubor může být poškozen: importér jej po %n minutách stále četl a byl ukončen.</numerusform>
            <numerusform>Soubor může být poškozen: importér jej po %n minutách stále četl a byl ukončen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No live-link client connected within %n second(s).</source>
        <translation>
            <numerusform>Během %n sekundy se nepřipojil žádný klient živého propojení.</numerusform>
            <numerusform>Během %n sekund se nepřipojil žádný klient živého propojení.</numerusform>
            <numerusform>Během %n sekund se nepřipojil žádný klient živého propojení.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was read with errors, and parts of it may be missing.</source>
        <translation>Soubor byl načten s chybami a některé jeho části mohou chybět.</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the file names them:</source>
        <translation>Některé obrázky souboru %1 nejsou tam, kde je soubor uvádí:</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: another program uses port %1. Choose another port under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>Živé propojení je zapnuté, ale nenaslouchá: port %1 používá jiný program. Zvolte jiný port v nabídce Úpravy &gt; Předvolby &gt; Pokročilé a poté živé propojení vypněte a znovu zapněte.</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: only the system may open port %1. Choose a port above 1023 under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>Živé propojení je zapnuté, ale nenaslouchá: port %1 smí otevřít jen systém. Zvolte port nad 1023 v nabídce Úpravy &gt; Předvolby &gt; Pokročilé a poté živé propojení vypněte a znovu zapněte.</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: port %1 could not be opened (%2).</source>
        <translation>Živé propojení je zapnuté, ale nenaslouchá: port %1 se nepodařilo otevřít (%2).</translation>
    </message>
</context>
<context>
    <name>zevLink_receiver</name>
    <message>
        <source>The live link client did not identify itself</source>
        <translation>Klient živého propojení se neidentifikoval</translation>
    </message>
    <message>
        <source>The live link scene has groups nested deeper than %1 levels</source>
        <translation>Scéna živého propojení obsahuje skupiny vnořené hlouběji než do %1 úrovní</translation>
    </message>
    <message>
        <source>Incorrect link request version</source>
        <translation>Nesprávná verze požadavku propojení</translation>
    </message>
</context>
<context>
    <name>zevQt_win</name>
    <message>
        <source>Rendering</source>
        <translation>Renderování</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message numerus="yes">
        <source>%n core(s)</source>
        <translation>
            <numerusform>%n jádro</numerusform>
            <numerusform>%n jádra</numerusform>
            <numerusform>%n jader</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Stop rendering now?</source>
        <translation>Zastavit renderování nyní?</translation>
    </message>
    <message>
        <source>Save and stop</source>
        <translation>Uložit a zastavit</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
</context>
</TS>
