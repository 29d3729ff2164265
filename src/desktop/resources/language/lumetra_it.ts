<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>API</name>
    <message>
        <source>Abbe number</source>
        <translation>Numero di Abbe</translation>
    </message>
    <message>
        <source>Abbe Number (Dispersion)</source>
        <translation>Numero di Abbe (dispersione)</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>Ambientale</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Apply to back of geometry</source>
        <translation>Applica al retro della geometria</translation>
    </message>
    <message>
        <source>Apply to front of geometry</source>
        <translation>Applica al fronte della geometria</translation>
    </message>
    <message>
        <source>Axial Noise</source>
        <translation>Rumore assiale</translation>
    </message>
    <message>
        <source>Backscatter</source>
        <translation>Retrodiffusione</translation>
    </message>
    <message>
        <source>Backside Base Color</source>
        <translation>Colore base retro</translation>
    </message>
    <message>
        <source>Backside Wire Color</source>
        <translation>Colore wireframe retro</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Colore base</translation>
    </message>
    <message>
        <source>Base transmission</source>
        <translation>Trasmissione base</translation>
    </message>
    <message>
        <source>Base Transmission Color</source>
        <translation>Colore trasmissione base</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>Altezza rilievo</translation>
    </message>
    <message>
        <source>Bump Scale</source>
        <translation>Scala rilievo</translation>
    </message>
    <message>
        <source>Bumpiness</source>
        <translation>Rilievo</translation>
    </message>
    <message>
        <source>Clear-coat Refraction Index</source>
        <translation>Indice di rifrazione vernice trasparente</translation>
    </message>
    <message>
        <source>Clear-coat Roughness</source>
        <translation>Rugosità vernice trasparente</translation>
    </message>
    <message>
        <source>Clip geometry below ground</source>
        <translation>Taglia la geometria sotto il terreno</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Color1</source>
        <translation>Colore 1</translation>
    </message>
    <message>
        <source>Color2</source>
        <translation>Colore 2</translation>
    </message>
    <message>
        <source>Color Density</source>
        <translation>Densità colore</translation>
    </message>
    <message>
        <source>Color Noise</source>
        <translation>Rumore colore</translation>
    </message>
    <message>
        <source>Contour Color</source>
        <translation>Colore contorno</translation>
    </message>
    <message>
        <source>Contour Angle</source>
        <translation>Angolo contorno</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>Spessore contorno</translation>
    </message>
    <message>
        <source>Contour Quality</source>
        <translation>Qualità contorno</translation>
    </message>
    <message>
        <source>Contour width is in pixels</source>
        <translation>Spessore contorno in pixel</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Conversione della geometria Lumetra</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Diffusione</translation>
    </message>
    <message>
        <source>Diffuse Transmission</source>
        <translation>Trasmissione diffusa</translation>
    </message>
    <message>
        <source>Dispersion Samples</source>
        <translation>Campioni dispersione</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Edginess</source>
        <translation>Definizione bordi</translation>
    </message>
    <message>
        <source>Environment Shadows</source>
        <translation>Ombre dell&apos;ambiente</translation>
    </message>
    <message>
        <source>Fall-off</source>
        <translation>Attenuazione</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Fresnel</source>
        <translation>Fresnel</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>Illuminazione globale</translation>
    </message>
    <message>
        <source>Glossy</source>
        <translation>Lucido</translation>
    </message>
    <message>
        <source>Glossy Samples</source>
        <translation>Campioni lucidi</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Indirect multiplier</source>
        <translation>Moltiplicatore indiretto</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Interior Edge Contour</source>
        <translation>Contorno bordi interni</translation>
    </message>
    <message>
        <source>Internal Culling</source>
        <translation>Culling interno</translation>
    </message>
    <message>
        <source>Ior</source>
        <translation>IOR</translation>
    </message>
    <message>
        <source>Ior out</source>
        <translation>IOR esterno</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>Lumen</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Material Contour</source>
        <translation>Contorno materiale</translation>
    </message>
    <message>
        <source>Metal Color</source>
        <translation>Colore metallo</translation>
    </message>
    <message>
        <source>Metal Coverage</source>
        <translation>Copertura metallo</translation>
    </message>
    <message>
        <source>Metal flake size</source>
        <translation>Dimensione scaglie metalliche</translation>
    </message>
    <message>
        <source>Metal Flake Size</source>
        <translation>Dimensione scaglie metalliche</translation>
    </message>
    <message>
        <source>Metal flake visibility</source>
        <translation>Visibilità scaglie metalliche</translation>
    </message>
    <message>
        <source>Metal Flake Visibility</source>
        <translation>Visibilità scaglie metalliche</translation>
    </message>
    <message>
        <source>Metal Roughness</source>
        <translation>Rugosità metallo</translation>
    </message>
    <message>
        <source>Metal samples</source>
        <translation>Campioni metallo</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>specchio</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Modulate</source>
        <translation>Modula</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Moltiplicatore</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Normalmap</source>
        <translation>Normal map</translation>
    </message>
    <message>
        <source>Normalmap angle</source>
        <translation>Angolo normal map</translation>
    </message>
    <message>
        <source>Normalmap height</source>
        <translation>Altezza normal map</translation>
    </message>
    <message>
        <source>Normalmap shift u</source>
        <translation>Spostamento U normal map</translation>
    </message>
    <message>
        <source>Normalmap shift v</source>
        <translation>Spostamento V normal map</translation>
    </message>
    <message>
        <source>Normalmap tile u</source>
        <translation>Ripetizione U normal map</translation>
    </message>
    <message>
        <source>Normalmap tile v</source>
        <translation>Ripetizione V normal map</translation>
    </message>
    <message>
        <source>Normalmap wrapmode u</source>
        <translation>Modalità ripetizione U normal map</translation>
    </message>
    <message>
        <source>Normalmap wrapmode v</source>
        <translation>Modalità ripetizione V normal map</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>Modalità opacità</translation>
    </message>
    <message>
        <source>Outline Contour</source>
        <translation>Contorno esterno</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Reflectivity</source>
        <translation>Riflettività</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>Indice di rifrazione</translation>
    </message>
    <message>
        <source>Refraction Index Outside</source>
        <translation>Indice di rifrazione esterno</translation>
    </message>
    <message>
        <source>Ring Width</source>
        <translation>Spessore anelli</translation>
    </message>
    <message>
        <source>Ring Noise</source>
        <translation>Rumore anelli</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>Rugosità</translation>
    </message>
    <message>
        <source>Roughness Transmission</source>
        <translation>Rugosità trasmissione</translation>
    </message>
    <message>
        <source>Roughness x</source>
        <translation>Rugosità x</translation>
    </message>
    <message>
        <source>Roughness X</source>
        <translation>Rugosità X</translation>
    </message>
    <message>
        <source>Roughness y</source>
        <translation>Rugosità y</translation>
    </message>
    <message>
        <source>Roughness Y</source>
        <translation>Rugosità Y</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Shadow modulate</source>
        <translation>Modula ombra</translation>
    </message>
    <message>
        <source>Shadow Multiplier</source>
        <translation>Moltiplicatore ombra</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Colore ombra</translation>
    </message>
    <message>
        <source>Sheen</source>
        <translation>Lucentezza tessuto</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Speculare</translation>
    </message>
    <message>
        <source>Specular angle</source>
        <translation>Angolo speculare</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>Colore speculare</translation>
    </message>
    <message>
        <source>Specular shift u</source>
        <translation>Spostamento U speculare</translation>
    </message>
    <message>
        <source>Specular shift v</source>
        <translation>Spostamento V speculare</translation>
    </message>
    <message>
        <source>Specular tile u</source>
        <translation>Ripetizione U speculare</translation>
    </message>
    <message>
        <source>Specular tile v</source>
        <translation>Ripetizione V speculare</translation>
    </message>
    <message>
        <source>Specular Transmission</source>
        <translation>Trasmissione speculare</translation>
    </message>
    <message>
        <source>Specular wrapmode u</source>
        <translation>Modalità ripetizione U speculare</translation>
    </message>
    <message>
        <source>Specular wrapmode v</source>
        <translation>Modalità ripetizione V speculare</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Specularità</translation>
    </message>
    <message>
        <source>Specularmap</source>
        <translation>Mappa speculare</translation>
    </message>
    <message>
        <source>Subsurface Color</source>
        <translation>Colore sottosuperficie</translation>
    </message>
    <message>
        <source>Surface Color</source>
        <translation>Colore superficie</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Texture angle</source>
        <translation>Angolo texture</translation>
    </message>
    <message>
        <source>Texture Color</source>
        <translation>Colore texture</translation>
    </message>
    <message>
        <source>Texture modulate</source>
        <translation>Modula texture</translation>
    </message>
    <message>
        <source>Texture shift u</source>
        <translation>Spostamento U texture</translation>
    </message>
    <message>
        <source>Texture shift v</source>
        <translation>Spostamento V texture</translation>
    </message>
    <message>
        <source>Texture tile u</source>
        <translation>Ripetizione U texture</translation>
    </message>
    <message>
        <source>Texture tile v</source>
        <translation>Ripetizione V texture</translation>
    </message>
    <message>
        <source>Texture wrapmode u</source>
        <translation>Modalità ripetizione U texture</translation>
    </message>
    <message>
        <source>Texture wrapmode v</source>
        <translation>Modalità ripetizione V texture</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Transform Obj To Uv</source>
        <translation>Trasforma oggetto in UV</translation>
    </message>
    <message>
        <source>Translucency</source>
        <translation>Traslucenza</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Trasmissione</translation>
    </message>
    <message>
        <source>Transmission Out</source>
        <translation>Trasmissione esterna</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>Doppia faccia</translation>
    </message>
    <message>
        <source>Twosided</source>
        <translation>Doppia faccia</translation>
    </message>
    <message>
        <source>Two-sided</source>
        <translation>Doppia faccia</translation>
    </message>
    <message>
        <source>Use color map alpha</source>
        <translation>Usa alfa della mappa colore</translation>
    </message>
    <message>
        <source>Use Diffuse Map Alpha</source>
        <translation>Usa alfa della mappa diffusa</translation>
    </message>
    <message>
        <source>Uv</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Vein Thickness</source>
        <translation>Spessore venature</translation>
    </message>
    <message>
        <source>Vein Noise</source>
        <translation>Rumore venature</translation>
    </message>
    <message>
        <source>Vein Noise Scale</source>
        <translation>Scala rumore venature</translation>
    </message>
    <message>
        <source>Visible in Caustics (experimental)</source>
        <translation>Visibile nelle caustiche (sperimentale)</translation>
    </message>
    <message>
        <source>Visible to Camera</source>
        <translation>Visibile alla fotocamera</translation>
    </message>
    <message>
        <source>Visible to the eye</source>
        <translation>Visibile all&apos;occhio</translation>
    </message>
    <message>
        <source>Visible in reflections</source>
        <translation>Visibile nei riflessi</translation>
    </message>
    <message>
        <source>Visible in Reflections</source>
        <translation>Visibile nei riflessi</translation>
    </message>
    <message>
        <source>Visible in Shadows</source>
        <translation>Visibile nelle ombre</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Wire Color</source>
        <translation>Colore wireframe</translation>
    </message>
</context>
<context>
    <name>BatchJob</name>
    <message>
        <source>Cannot start Lumetra 4 (already installed?)
</source>
        <translation>Impossibile avviare Lumetra 4 (già installato?)
</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4</source>
        <translation>Inizializzazione di Lumetra 4 non riuscita</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4. Incompatible zevrender version.</source>
        <translation>Inizializzazione di Lumetra 4 non riuscita. Versione di zevrender incompatibile.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;
</source>
        <translation>Impossibile aprire il file &quot;%1&quot;
</translation>
    </message>
    <message>
        <source>Lumetra 4 requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra 4 on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra 4 richiede una CPU con il set di istruzioni SSE2 o superiore. Non è possibile eseguire Lumetra 4 su questo computer. Per qualsiasi domanda contattare Orvane all&apos;indirizzo %1</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4 API
</source>
        <translation>Inizializzazione dell&apos;API di Lumetra 4 non riuscita
</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra 4
</source>
        <translation>Impossibile inizializzare Lumetra 4
</translation>
    </message>
    <message>
        <source>Failed reading input file &quot;%1&quot;. Please contact %2</source>
        <translation>Lettura del file di input &quot;%1&quot; non riuscita. Contattare %2</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>Impossibile scrivere l&apos;output VR in %1. I fotogrammi sono conservati in %2.</translation>
    </message>
    <message>
        <source>Cannot create the output folder %1. Nothing was rendered.</source>
        <translation>Impossibile creare la cartella di output %1. Non è stato renderizzato nulla.</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render: this run writes %2 instead.</source>
        <translation>%1 esiste già da un rendering precedente: questa esecuzione scrive invece %2.</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render, and the job&apos;s names give no free name to write instead. Nothing was rendered.</source>
        <translation>%1 esiste già da un rendering precedente e i nomi del lavoro non danno alcun nome libero da scrivere al suo posto. Non è stato renderizzato nulla.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both! The animation of %1 has neither &quot;Video Output&quot; nor &quot;Frames Output&quot; chosen. Nothing was rendered.</source>
        <translation>Scegliere se codificare un video, creare fotogrammi o entrambi! L&apos;animazione di %1 non ha scelto né &quot;Output video&quot; né &quot;Output fotogrammi&quot;. Non è stato eseguito alcun rendering.</translation>
    </message>
    <message>
        <source>Saved passes beside it: %1</source>
        <translation>Passaggi salvati accanto: %1</translation>
    </message>
    <message>
        <source>Saved render to %1 (render region %2)</source>
        <translation>Rendering salvato in %1 (regione di rendering %2)</translation>
    </message>
    <message>
        <source>Saved frames to %1 (render region %2)</source>
        <translation>Fotogrammi salvati in %1 (regione di rendering %2)</translation>
    </message>
    <message>
        <source>Saved movie to %1 (render region %2)</source>
        <translation>Video salvato in %1 (regione di rendering %2)</translation>
    </message>
</context>
<context>
    <name>LocalConnection</name>
    <message>
        <source>Connection error: %1</source>
        <translation>Errore di connessione: %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connesso</translation>
    </message>
</context>
<context>
    <name>LocalSocket</name>
    <message>
        <source>Connection error: %1</source>
        <translation>Errore di connessione: %1</translation>
    </message>
    <message>
        <source>The local server %1 belongs to another user: nothing is sent to it.</source>
        <translation>Il server locale %1 appartiene a un altro utente: non gli viene inviato nulla.</translation>
    </message>
</context>
<context>
    <name>LumAboutDialog</name>
    <message>
        <source>Disclaimers</source>
        <translation>Esclusioni di responsabilità</translation>
    </message>
    <message>
        <source>Light for your products</source>
        <translation>Luce per i tuoi prodotti</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versione %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>LumAddColorDialog</name>
    <message>
        <source>Edit Color</source>
        <translation>Modifica colore</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>Aggiungi colore</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>Nome colore</translation>
    </message>
    <message>
        <source>Please specify a color name</source>
        <translation>Specificare un nome per il colore</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>Nome colore già esistente.
Specificare un altro nome.</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>Nome colore:</translation>
    </message>
</context>
<context>
    <name>LumAddToGroupDialog</name>
    <message>
        <source>New Group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>Aggiungi al gruppo</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>Nome gruppo:</translation>
    </message>
</context>
<context>
    <name>LumAdvancedPage</name>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Fast realtime updates</source>
        <translation>Aggiornamenti in tempo reale rapidi</translation>
    </message>
    <message>
        <source>Graphics effects</source>
        <translation>Effetti grafici</translation>
    </message>
    <message>
        <source>Use gloss instead of roughness for materials.</source>
        <translation>Usa la lucidità al posto della rugosità per i materiali.</translation>
    </message>
    <message>
        <source>Link materials of duplicate parts</source>
        <translation>Collega i materiali delle parti duplicate</translation>
    </message>
    <message>
        <source>Respect animation ordering</source>
        <translation>Rispetta l&apos;ordine delle animazioni</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nessun proxy</translation>
    </message>
    <message>
        <source>Automatic proxy detection</source>
        <translation>Rilevamento automatico del proxy</translation>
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
        <translation>Abilita autenticazione proxy</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>The information level to display and onwards.</source>
        <translation>Livello di informazioni da visualizzare e successivi.</translation>
    </message>
    <message>
        <source>Display log window on critical errors</source>
        <translation>Mostra la finestra del log in caso di errori critici</translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation>Collegamento dal vivo</translation>
    </message>
    <message>
        <source>Live Linking Network Port</source>
        <translation>Porta di rete del collegamento dal vivo</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>History back buffer %1 entries</source>
        <translation>Buffer cronologia: %1 voci</translation>
    </message>
</context>
<context>
    <name>LumAnimationCameraWidget</name>
    <message>
        <source>Select the camera that you want to animate</source>
        <translation>Selezionare la fotocamera da animare</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>Aggiungi fotocamera</translation>
    </message>
    <message>
        <source>The free camera cannot be animated: choose a stored camera, or add one with Add camera, which starts where the view stands.</source>
        <translation>La fotocamera libera non può essere animata: scegli una fotocamera salvata, oppure aggiungine una con «Aggiungi fotocamera», che parte da dove si trova la vista.</translation>
    </message>
</context>
<context>
    <name>LumAnimationModelWidget</name>
    <message>
        <source>Select the models that you want the animation to be applied to</source>
        <translation>Selezionare i modelli a cui applicare l&apos;animazione</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Each animation moves one model, group or part; a turntable turns one model with all its parts. Add another animation for each further model.</source>
        <translation>Ogni animazione sposta un modello, un gruppo o una parte; una piattaforma rotante ruota un modello con tutte le sue parti. Aggiungere un&apos;altra animazione per ogni ulteriore modello.</translation>
    </message>
</context>
<context>
    <name>LumAnimationProperties</name>
    <message>
        <source>Select an animation node to edit</source>
        <translation>Selezionare un nodo di animazione da modificare</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Translate X</source>
        <translation>Trasla X</translation>
    </message>
    <message>
        <source>Translate Y</source>
        <translation>Trasla Y</translation>
    </message>
    <message>
        <source>Translate Z</source>
        <translation>Trasla Z</translation>
    </message>
    <message>
        <source>Original local</source>
        <translation>Locale originale</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Globale</translation>
    </message>
    <message>
        <source>Axis orientation:</source>
        <translation>Orientamento assi:</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslazione</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Degrees:</source>
        <translation>Gradi:</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Center of rotation:</source>
        <translation>Centro di rotazione:</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>Counter Clockwise</source>
        <translation>Antiorario</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Direzione:</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>Asse:</translation>
    </message>
    <message>
        <source>Pivot point</source>
        <translation>Punto di rotazione</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Helper object:</source>
        <translation>Oggetto ausiliario:</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Dynamic Pivot Point</source>
        <translation>Punto di rotazione dinamico</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Impostazioni tempo</translation>
    </message>
    <message>
        <source>Motion ease</source>
        <translation>Andamento del movimento</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Self</source>
        <translation>Se stesso</translation>
    </message>
    <message>
        <source>The end must come after the start, %1.</source>
        <translation>La fine deve venire dopo l&apos;inizio, %1.</translation>
    </message>
</context>
<context>
    <name>LumAnimationTypeWidget</name>
    <message>
        <source>Choose which type of animation you want to add to your project</source>
        <translation>Scegliere il tipo di animazione da aggiungere al progetto</translation>
    </message>
    <message>
        <source>Camera animation:</source>
        <translation>Animazione fotocamera:</translation>
    </message>
    <message>
        <source>Model/part animation:</source>
        <translation>Animazione modello/parte:</translation>
    </message>
</context>
<context>
    <name>LumAnimationWizard</name>
    <message>
        <source>Turntable</source>
        <translation>Piattaforma rotante</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>piattaforma rotante %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslazione</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>traslazione %1</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>rotazione %1</translation>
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
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>inclinazione %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Animation Type</source>
        <translation>Tipo di animazione</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>Procedura guidata animazione</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>The animation &quot;%1&quot; cannot be added to &quot;%2&quot;.</source>
        <translation>Impossibile aggiungere l&apos;animazione &quot;%1&quot; a &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Select Model to Animate</source>
        <translation>Seleziona il modello da animare</translation>
    </message>
    <message>
        <source>Select Camera to Animate</source>
        <translation>Seleziona la fotocamera da animare</translation>
    </message>
    <message>
        <source>Animation Properties</source>
        <translation>Proprietà animazione</translation>
    </message>
</context>
<context>
    <name>LumCIELABColorInput</name>
    <message>
        <source>Out of Range</source>
        <translation>Fuori intervallo</translation>
    </message>
    <message>
        <source>Value is out of range. Valid range is %1-%2</source>
        <translation>Valore fuori intervallo. L&apos;intervallo valido è %1-%2</translation>
    </message>
</context>
<context>
    <name>LumCMYKColorInput</name>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
</context>
<context>
    <name>LumCameraPage</name>
    <message>
        <source>Perspective</source>
        <translation>Prospettica</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Ortografica</translation>
    </message>
    <message>
        <source>Select &quot;look at&quot; point</source>
        <translation>Seleziona il punto di mira</translation>
    </message>
    <message>
        <source>Select &quot;point of focus&quot;</source>
        <translation>Seleziona il punto di messa a fuoco</translation>
    </message>
    <message>
        <source>Stay Above Ground</source>
        <translation>Resta sopra il terreno</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Aggiungi fotocamera</translation>
    </message>
    <message>
        <source>Add Viewset</source>
        <translation>Aggiungi set di viste</translation>
    </message>
    <message>
        <source>Remove Viewset</source>
        <translation>Rimuovi set di viste</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Modalità modifica</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Anteriore</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Posteriore</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superiore</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Inferiore</translation>
    </message>
    <message>
        <source>Position and Orientation</source>
        <translation>Posizione e orientamento</translation>
    </message>
    <message>
        <source>View orientation</source>
        <translation>Orientamento vista</translation>
    </message>
    <message>
        <source>Distance (Dolly)</source>
        <translation>Distanza (carrello)</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>Azimut (orbita)</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>Inclinazione (elevazione)</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Rollio</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sferico</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Assoluto</translation>
    </message>
    <message>
        <source>Lens Settings</source>
        <translation>Impostazioni obiettivo</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Focal Length (35 mm equivalent)</source>
        <translation>Lunghezza focale (equivalente 35 mm)</translation>
    </message>
    <message>
        <source>Field of View (Zoom)</source>
        <translation>Campo visivo (zoom)</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>Profondità di campo</translation>
    </message>
    <message>
        <source>Focus Distance</source>
        <translation>Distanza di messa a fuoco</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>Diaframma (f-stop)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>Metà</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Terzi</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Quarti</translation>
    </message>
    <message>
        <source>Misc Settings</source>
        <translation>Altre impostazioni</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Exit Edit Mode</source>
        <translation>Esci dalla modalità modifica</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(non salvata)</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Rimuovi fotocamera</translation>
    </message>
    <message>
        <source>Viewset</source>
        <translation>Set di viste</translation>
    </message>
    <message>
        <source>Failed to add camera %1</source>
        <translation>Impossibile aggiungere la fotocamera %1</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>Fotocamera esistente</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>La fotocamera %1 esiste già.</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Nome fotocamera</translation>
    </message>
    <message>
        <source>Camera names cannot be empty.</source>
        <translation>Il nome della fotocamera non può essere vuoto.</translation>
    </message>
</context>
<context>
    <name>LumCameraProperties</name>
    <message>
        <source>Make Active</source>
        <translation>Rendi attiva</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>Specificare un nome valido per l&apos;oggetto.</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>Fotocamera esistente</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>La fotocamera %1 esiste già.</translation>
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
        <translation>Impossibile abilitare il rendering stereoscopico.
Abilitare il quad buffering OpenGL sulla scheda grafica.</translation>
    </message>
</context>
<context>
    <name>LumChooseLibraryFolder</name>
    <message>
        <source>Please select a folder</source>
        <translation>Selezionare una cartella</translation>
    </message>
    <message>
        <source>No write permissions to %1. Please change permissions or choose another folder.</source>
        <translation>Nessun permesso di scrittura su %1. Modificare i permessi o scegliere un&apos;altra cartella.</translation>
    </message>
</context>
<context>
    <name>LumColorDialog</name>
    <message>
        <source>Pick a color</source>
        <translation>Preleva un colore</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleziona colore</translation>
    </message>
    <message>
        <source>Save color to library</source>
        <translation>Salva il colore nella libreria</translation>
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
        <translation>Scala di grigi</translation>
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
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>You cannot add a new group to a read only group.</source>
        <translation>Non è possibile aggiungere un nuovo gruppo a un gruppo di sola lettura.</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Add new color group</source>
        <translation>Aggiungi un nuovo gruppo di colori</translation>
    </message>
    <message>
        <source>Group %1 already exists. Please choose another name.</source>
        <translation>Il gruppo %1 esiste già. Scegliere un altro nome.</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Rimuovi gruppo</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>Rimuovere %1?</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Rinomina gruppo</translation>
    </message>
    <message>
        <source>Rename group:</source>
        <translation>Rinomina gruppo:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
</context>
<context>
    <name>LumColorImportDialog</name>
    <message>
        <source>Import Colors</source>
        <translation>Importa colori</translation>
    </message>
    <message>
        <source>Separated by</source>
        <translation>Separati da</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgola</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto e virgola</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulazione</translation>
    </message>
    <message>
        <source>Color Formats</source>
        <translation>Formati colore</translation>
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
        <translation>Formattazione</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Could not open %1 for import.</source>
        <translation>Impossibile aprire %1 per l&apos;importazione.</translation>
    </message>
    <message>
        <source>Import file %1 is empty.</source>
        <translation>Il file di importazione %1 è vuoto.</translation>
    </message>
</context>
<context>
    <name>LumColorLibrary</name>
    <message>
        <source>Could not open file: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library type.</source>
        <translation>Tipo di libreria colori Lumetra non valido.</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library version.</source>
        <translation>Versione della libreria colori Lumetra non valida.</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryItem</name>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryPage</name>
    <message>
        <source>Color from the library will be gamma corrected in the image.</source>
        <translation>I colori della libreria verranno corretti in gamma nell&apos;immagine.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>Cerca: </translation>
    </message>
    <message>
        <source>Find perceptual nearest colors in selected group</source>
        <translation>Trova i colori percettivamente più vicini nel gruppo selezionato</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>The group %1 is read only.</source>
        <translation>Il gruppo %1 è di sola lettura.</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>Selezionare un gruppo di colori.</translation>
    </message>
    <message>
        <source>Please input a name for the color</source>
        <translation>Inserire un nome per il colore</translation>
    </message>
    <message>
        <source>Please specify a valid name.</source>
        <translation>Specificare un nome valido.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Rename color:</source>
        <translation>Rinomina colore:</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>Nome colore</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>Nome colore già esistente.
Specificare un altro nome.</translation>
    </message>
    <message>
        <source>Remove Colors</source>
        <translation>Rimuovi colori</translation>
    </message>
    <message>
        <source>Delete the selected colors?</source>
        <translation>Eliminare i colori selezionati?</translation>
    </message>
    <message>
        <source>Import Color Library</source>
        <translation>Importa libreria colori</translation>
    </message>
    <message>
        <source>Please select a group to import into.</source>
        <translation>Selezionare un gruppo in cui importare.</translation>
    </message>
    <message>
        <source>Cannot import color library into the read only group: %1</source>
        <translation>Impossibile importare la libreria colori nel gruppo di sola lettura: %1</translation>
    </message>
    <message>
        <source>All Formats (*.vcq *.csv);;Lumetra Color Library (*.vcq);;Comma Separated File (*.csv)</source>
        <translation>Tutti i formati (*.vcq *.csv);;Libreria colori Lumetra (*.vcq);;File con valori separati da virgola (*.csv)</translation>
    </message>
    <message>
        <source>Export Color Library</source>
        <translation>Esporta libreria colori</translation>
    </message>
    <message>
        <source>The color library of this type cannot be exported.</source>
        <translation>La libreria colori di questo tipo non può essere esportata.</translation>
    </message>
    <message>
        <source>Please select colors from the list to export.</source>
        <translation>Selezionare dall&apos;elenco i colori da esportare.</translation>
    </message>
    <message>
        <source>Lumetra Color Library (*.vcq)</source>
        <translation>Libreria colori Lumetra (*.vcq)</translation>
    </message>
    <message>
        <source>Failed to export selected colors to file: %1</source>
        <translation>Impossibile esportare i colori selezionati nel file: %1</translation>
    </message>
</context>
<context>
    <name>LumColorListWidget</name>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Edit Color</source>
        <translation>Modifica colore</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>Aggiungi colore</translation>
    </message>
</context>
<context>
    <name>LumColorManagement</name>
    <message>
        <source>Could not load color management profile: %1</source>
        <translation>Impossibile caricare il profilo di gestione del colore: %1</translation>
    </message>
    <message>
        <source>Successfully loaded ICC profile: %1</source>
        <translation>Profilo ICC caricato: %1</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB byte for perceptual intent.</source>
        <translation>Trasformazione del profilo colore per RGB byte con intento percettivo creata.</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB byte for perceptual intent.</source>
        <translation>Impossibile creare la trasformazione del profilo colore per RGB byte con intento percettivo.</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB float for perceptual intent.</source>
        <translation>Trasformazione del profilo colore per RGB float con intento percettivo creata.</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB float for perceptual intent.</source>
        <translation>Impossibile creare la trasformazione del profilo colore per RGB float con intento percettivo.</translation>
    </message>
    <message>
        <source>Note: Only RGB color profiles accepted.</source>
        <translation>Nota: sono accettati solo profili colore RGB.</translation>
    </message>
</context>
<context>
    <name>LumColorManagementPage</name>
    <message>
        <source>Color Management</source>
        <translation>Gestione del colore</translation>
    </message>
    <message>
        <source>Gamma correct color dialog selection</source>
        <translation>Correzione gamma della selezione nella finestra colori</translation>
    </message>
    <message>
        <source>Gamma correct color library</source>
        <translation>Correzione gamma della libreria colori</translation>
    </message>
    <message>
        <source>Enable Color Management</source>
        <translation>Abilita gestione del colore</translation>
    </message>
    <message>
        <source>ICC profile</source>
        <translation>Profilo ICC</translation>
    </message>
</context>
<context>
    <name>LumConfigureFolders</name>
    <message>
        <source>Configure Folders</source>
        <translation>Configura cartelle</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Rimuovi cartella</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Edit folder</source>
        <translation>Modifica cartella</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>The folder could not be found.</source>
        <translation>Impossibile trovare la cartella.</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Rimuovi cartella</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder?</source>
        <translation>Rimuovere la cartella?</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>Cartella predefinita</translation>
    </message>
    <message>
        <source>Please select one folder to be the default folder.</source>
        <translation>Selezionare una cartella come cartella predefinita.</translation>
    </message>
    <message>
        <source>Only one folder can be default.</source>
        <translation>Solo una cartella può essere predefinita.</translation>
    </message>
</context>
<context>
    <name>LumDeleteItemsDialog</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>LumDisclaimerDialog</name>
    <message>
        <source>Lumetra Disclaimers</source>
        <translation>Esclusioni di responsabilità di Lumetra</translation>
    </message>
    <message>
        <source>Colors shown on screen may not match the printed standards of their color system. Consult those standards for accurate color.</source>
        <translation>I colori mostrati sullo schermo potrebbero non corrispondere agli standard stampati del relativo sistema di colori. Per colori precisi, consultare tali standard.</translation>
    </message>
    <message>
        <source>A monitor can only approximate registered color samples. Neither the software nor the hardware is responsible for the difference.</source>
        <translation>Un monitor può solo approssimare i campioni di colore registrati. Né il software né l&apos;hardware sono responsabili della differenza.</translation>
    </message>
    <message>
        <source>Grainor texture patterns are provided as they are, without any warranty of performance, merchantability or fitness for a purpose. The whole risk of their use lies with the user, and their provider is not liable for any loss or damage arising from them.</source>
        <translation>I motivi di texture Grainor sono forniti così come sono, senza alcuna garanzia di prestazioni, commerciabilità o idoneità a uno scopo specifico. L&apos;intero rischio del loro utilizzo ricade sull&apos;utente e il loro fornitore non è responsabile di alcuna perdita o danno che ne derivi.</translation>
    </message>
</context>
<context>
    <name>LumDoneControl</name>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>LumDoubleSliderEdit</name>
    <message>
        <source>The slider&apos;s range is centred on the value typed last, and reaches from nothing to twice that value.</source>
        <translation>L&apos;intervallo del cursore è centrato sull&apos;ultimo valore digitato e va da zero al doppio di quel valore.</translation>
    </message>
</context>
<context>
    <name>LumDragAndDropDialog</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>Rilievo</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Speculare</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Aggiungi etichetta</translation>
    </message>
    <message>
        <source>Texture Map Type</source>
        <translation>Tipo di mappa texture</translation>
    </message>
</context>
<context>
    <name>LumEaseChooser</name>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation>Accelerazione</translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation>Decelerazione</translation>
    </message>
    <message>
        <source>Ease In/Out</source>
        <translation>Accelerazione/decelerazione</translation>
    </message>
</context>
<context>
    <name>LumEditFolder</name>
    <message>
        <source>Read only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Default folder</source>
        <translation>Cartella predefinita</translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation>Modifica cartella</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Folder name cannot be empty</source>
        <translation>Il nome della cartella non può essere vuoto</translation>
    </message>
</context>
<context>
    <name>LumElementSelectionDialog</name>
    <message>
        <source>Pivot Selection</source>
        <translation>Selezione del punto di rotazione</translation>
    </message>
    <message>
        <source>Please select an element from the tree</source>
        <translation>Selezionare un elemento dall&apos;albero</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Comprimi tutto</translation>
    </message>
</context>
<context>
    <name>LumEnvironmentPage</name>
    <message>
        <source>Error Loading Studio Light Editor</source>
        <translation>Errore nel caricamento dell&apos;editor luci da studio</translation>
    </message>
    <message>
        <source>An error occurred loading the Studio Light Editor, please reinstall it</source>
        <translation>Si è verificato un errore nel caricamento dell&apos;editor luci da studio. Reinstallarlo</translation>
    </message>
    <message>
        <source>Error Loading HDR Editor</source>
        <translation>Errore nel caricamento dell&apos;editor HDR</translation>
    </message>
    <message>
        <source>An error occurred loading the HDR editor. Please restart Lumetra to see if this resolves the problem. If the problem persists, please contact Orvane.</source>
        <translation>Si è verificato un errore nel caricamento dell&apos;editor HDR. Riavviare Lumetra per verificare se il problema si risolve. Se il problema persiste, contattare Orvane.</translation>
    </message>
    <message>
        <source>Ground Shadows</source>
        <translation>Ombre sul terreno</translation>
    </message>
    <message>
        <source>Ground Reflections</source>
        <translation>Riflessi sul terreno</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>Appiattisci terreno</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Regola luminosità</translation>
    </message>
    <message>
        <source>Ground Grid</source>
        <translation>Griglia del terreno</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Ground Size</source>
        <translation>Dimensione terreno</translation>
    </message>
    <message>
        <source>Lighting Environment</source>
        <translation>Ambiente di illuminazione</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Backplate Image</source>
        <translation>Immagine di backplate</translation>
    </message>
    <message>
        <source>Load Environment</source>
        <translation>Carica ambiente</translation>
    </message>
    <message>
        <source>Reload Environment</source>
        <translation>Ricarica ambiente</translation>
    </message>
    <message>
        <source>Load Backplate</source>
        <translation>Carica backplate</translation>
    </message>
    <message>
        <source>Clear Backplate</source>
        <translation>Rimuovi backplate</translation>
    </message>
    <message>
        <source>Reload Backplate</source>
        <translation>Ricarica backplate</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Edit or Create New Environment</source>
        <translation>Modifica o crea un nuovo ambiente</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Ambiente:</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Rotazione:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Terreno</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Colore ombra</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>Apri ambiente</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Impossibile aprire %1</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>Apri backplate</translation>
    </message>
    <message>
        <source>Backplate</source>
        <translation>Backplate</translation>
    </message>
    <message>
        <source>Edit HDRI</source>
        <translation>Modifica HDRI</translation>
    </message>
</context>
<context>
    <name>LumFileCopyProgress</name>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Rename file</source>
        <translation>Rinomina file</translation>
    </message>
    <message>
        <source>Importing %1 out of %2 files
%3 to %4</source>
        <translation>Importazione del file %1 di %2
%3 in %4</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Could not overwrite %1.
Please check permissions.</source>
        <translation>Impossibile sovrascrivere %1.
Verificare i permessi.</translation>
    </message>
</context>
<context>
    <name>LumFolderItemDelegate</name>
    <message>
        <source>Shared Folders</source>
        <translation>Cartelle condivise</translation>
    </message>
</context>
<context>
    <name>LumFolderPage</name>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Specify location for all folders</source>
        <translation>Specifica il percorso per tutte le cartelle</translation>
    </message>
    <message>
        <source>Customize each folder</source>
        <translation>Personalizza ogni cartella</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Risorse</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>Backplate</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Ambienti</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiali</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scene</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animazioni</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>Modelli di materiale</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Click on a folder button to add a shared folder or to change folder location for a specific resource.</source>
        <translation>Fare clic sul pulsante di una cartella per aggiungere una cartella condivisa o cambiare il percorso di una risorsa specifica.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Folder changes</source>
        <translation>Modifiche alle cartelle</translation>
    </message>
    <message>
        <source>Changes to folder preferences are not updated until Lumetra is restarted.</source>
        <translation>Le modifiche alle preferenze delle cartelle non vengono applicate finché Lumetra non viene riavviato.</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>Riavviare ora?</translation>
    </message>
    <message>
        <source>Failed to create new folder: %1</source>
        <translation>Impossibile creare la nuova cartella: %1</translation>
    </message>
</context>
<context>
    <name>LumFolderTreeWidget</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>Rendering miniature</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>Rendering miniature in alta qualità</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Add folder to %1</source>
        <translation>Aggiungi cartella a %1</translation>
    </message>
    <message>
        <source>Failed to add folder
%1
to
%2</source>
        <translation>Impossibile aggiungere la cartella
%1
a
%2</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Rinomina cartella</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2.</source>
        <translation>Impossibile rinominare %1 in %2.</translation>
    </message>
    <message>
        <source>Failed to rename folder to %1.
Please choose another name</source>
        <translation>Impossibile rinominare la cartella in %1.
Scegliere un altro nome</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Rimuovi cartella</translation>
    </message>
    <message>
        <source>Remove folder %1 from disk?</source>
        <translation>Rimuovere la cartella %1 dal disco?</translation>
    </message>
    <message>
        <source>Failed to remove folder %1.
Please check permissions.</source>
        <translation>Impossibile rimuovere la cartella %1.
Verificare i permessi.</translation>
    </message>
</context>
<context>
    <name>LumGeneralPage</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 secondi</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 secondi</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 secondi</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuti</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minuti</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuti</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>Adjust aspect ratio to backplate</source>
        <translation>Adatta le proporzioni al backplate</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Aggiornamento automatico</translation>
    </message>
    <message>
        <source>Ask where to save each screenshot</source>
        <translation>Chiedi dove salvare ogni screenshot</translation>
    </message>
    <message>
        <source>Save a camera with each screenshot</source>
        <translation>Salva una fotocamera con ogni screenshot</translation>
    </message>
    <message>
        <source>Backup versions by enabling serialized saves. Every time you save, you make a new revision.</source>
        <translation>Conserva versioni di backup con i salvataggi numerati. A ogni salvataggio viene creata una nuova revisione.</translation>
    </message>
    <message>
        <source>Number of cores to use</source>
        <translation>Numero di core da usare</translation>
    </message>
    <message>
        <source>Pause Realtime Render after:</source>
        <translation>Sospendi il rendering in tempo reale dopo:</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Material Environment Image</source>
        <translation>Immagine ambiente dei materiali</translation>
    </message>
    <message>
        <source>Backup versions</source>
        <translation>Versioni di backup</translation>
    </message>
    <message>
        <source>Backup history depth</source>
        <translation>Profondità cronologia backup</translation>
    </message>
    <message>
        <source>All cores</source>
        <translation>Tutti i core</translation>
    </message>
    <message>
        <source>Environment Image</source>
        <translation>Immagine ambiente</translation>
    </message>
</context>
<context>
    <name>LumGrayColorInput</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
</context>
<context>
    <name>LumHSVColorInput</name>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>LumHotkeyDialog</name>
    <message>
        <source>Lumetra Hotkeys</source>
        <translation>Tasti rapidi di Lumetra</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>Ruota vista</translation>
    </message>
    <message>
        <source>LMB Drag</source>
        <translation>Trascina con tasto sinistro</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>MMB Drag</source>
        <translation>Trascina con tasto centrale</translation>
    </message>
    <message>
        <source>Dolly</source>
        <translation>Carrello</translation>
    </message>
    <message>
        <source>Scroll Mouse Wheel</source>
        <translation>Scorri la rotellina del mouse</translation>
    </message>
    <message>
        <source>Focal Length Zoom</source>
        <translation>Zoom con lunghezza focale</translation>
    </message>
    <message>
        <source>Alt + Mouse Wheel</source>
        <translation>Alt + rotellina del mouse</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Prospettiva</translation>
    </message>
    <message>
        <source>Alt + RMB Drag</source>
        <translation>Alt + trascina con tasto destro</translation>
    </message>
    <message>
        <source>Pick Pivot Point</source>
        <translation>Seleziona punto di rotazione</translation>
    </message>
    <message>
        <source>RMB</source>
        <translation>Tasto destro</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclina</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Rotellina del mouse</translation>
    </message>
    <message>
        <source>Next Camera</source>
        <translation>Fotocamera successiva</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Brightness Large Change</source>
        <translation>Luminosità, variazione ampia</translation>
    </message>
    <message>
        <source>Up/Down Arrows</source>
        <translation>Frecce su/giù</translation>
    </message>
    <message>
        <source>Brightness Small Change</source>
        <translation>Luminosità, variazione fine</translation>
    </message>
    <message>
        <source>Left/Right Arrows</source>
        <translation>Frecce sinistra/destra</translation>
    </message>
    <message>
        <source>Rotate Environment</source>
        <translation>Ruota ambiente</translation>
    </message>
    <message>
        <source>Reset Environment Position</source>
        <translation>Reimposta posizione ambiente</translation>
    </message>
    <message>
        <source>Background Mode: Environment</source>
        <translation>Modalità sfondo: ambiente</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Background Mode: Color</source>
        <translation>Modalità sfondo: colore</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Background Mode: Backplate Image</source>
        <translation>Modalità sfondo: immagine di backplate</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>Appiattisci terreno</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>Mostra sorgenti luminose</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Salva progetto con nome</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Apri progetto</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>Esci dall&apos;applicazione</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Import Model</source>
        <translation>Importa modello</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>Apri ambiente</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>Apri backplate</translation>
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
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Toggle Project Menu</source>
        <translation>Mostra/nascondi menu progetto</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Barra spaziatrice</translation>
    </message>
    <message>
        <source>Toggle Library</source>
        <translation>Mostra/nascondi libreria</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Toggle Toolbar</source>
        <translation>Mostra/nascondi barra degli strumenti</translation>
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
        <translation>Mostra/nascondi elenco tasti rapidi</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Toggle Heads-Up Display</source>
        <translation>Mostra/nascondi display informativo</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>Attiva/disattiva schermo intero</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Toggle Presentation Mode</source>
        <translation>Attiva/disattiva modalità presentazione</translation>
    </message>
    <message>
        <source>Show Next Model Set</source>
        <translation>Mostra il set di modelli successivo</translation>
    </message>
    <message>
        <source>Marquee Select</source>
        <translation>Selezione a riquadro</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiali</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Modifica materiale</translation>
    </message>
    <message>
        <source>Double Click LMB</source>
        <translation>Doppio clic con tasto sinistro</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>Seleziona materiale</translation>
    </message>
    <message>
        <source>LMB</source>
        <translation>Tasto sinistro</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>Applica materiale selezionato</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>Applica copia del materiale</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Tempo reale</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>Modalità prestazioni</translation>
    </message>
    <message>
        <source>Alt + P</source>
        <translation>Alt + P</translation>
    </message>
    <message>
        <source>Toggle Pause</source>
        <translation>Attiva/disattiva pausa</translation>
    </message>
    <message>
        <source>Toggle Self Shadows</source>
        <translation>Attiva/disattiva ombre proprie</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Toggle Global Illumination</source>
        <translation>Attiva/disattiva illuminazione globale</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>Toggle Playback</source>
        <translation>Avvia/interrompi riproduzione</translation>
    </message>
    <message>
        <source>Toggle Timeline</source>
        <translation>Mostra/nascondi timeline</translation>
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
        <translation>Vecchio</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Do this for all items</source>
        <translation>Applica a tutti gli elementi</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Compare the two items</source>
        <translation>Confronta i due elementi</translation>
    </message>
    <message>
        <source>No preview available..</source>
        <translation>Nessuna anteprima disponibile..</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Dimensione: %1 byte</translation>
    </message>
    <message>
        <source>Dimensions: %1x%2 px</source>
        <translation>Dimensioni: %1x%2 px</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
</context>
<context>
    <name>LumImageLibrary</name>
    <message>
        <source>Failed to move</source>
        <translation>Spostamento non riuscito</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>Impossibile spostare i seguenti file in %1:
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>Verificare i permessi di scrittura della cartella e dei file.</translation>
    </message>
    <message>
        <source>Export to folder</source>
        <translation>Esporta nella cartella</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Copied these files to the folder %1:
%2</source>
        <translation>Questi file sono stati copiati nella cartella %1:
%2</translation>
    </message>
    <message>
        <source>Select files to import</source>
        <translation>Seleziona i file da importare</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Root folder</source>
        <translation>Cartella principale</translation>
    </message>
    <message>
        <source>No root folder specified?</source>
        <translation>Nessuna cartella principale specificata?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lettura di %1</translation>
    </message>
    <message>
        <source>Reloading %1 out of %2 images</source>
        <translation>Ricaricamento dell&apos;immagine %1 di %2</translation>
    </message>
    <message>
        <source>Could not save image cache file: %1. This will slow down your library reload when Lumetra is restarted.</source>
        <translation>Impossibile salvare il file di cache delle immagini: %1. La libreria verrà ricaricata più lentamente al riavvio di Lumetra.</translation>
    </message>
</context>
<context>
    <name>LumImageLibraryData</name>
    <message>
        <source>Size: %1 x %2</source>
        <translation>Dimensione: %1 x %2</translation>
    </message>
</context>
<context>
    <name>LumImportDialog</name>
    <message>
        <source>Lumetra Import</source>
        <translation>Importazione Lumetra</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>Open file
Closes the current scene and opens the zsn in its original saved state.</source>
        <translation>Apri file
Chiude la scena corrente e apre il file zsn nello stato in cui è stato salvato.</translation>
    </message>
    <message>
        <source>Import file
Imports the zsn into the current scene. Customize the import with the settings below.</source>
        <translation>Importa file
Importa il file zsn nella scena corrente. Personalizzare l&apos;importazione con le impostazioni seguenti.</translation>
    </message>
    <message>
        <source>Lumetra ZSN Import</source>
        <translation>Importazione ZSN Lumetra</translation>
    </message>
    <message>
        <source>Add to Scene</source>
        <translation>Aggiungi alla scena</translation>
    </message>
    <message>
        <source>New Geometry</source>
        <translation>Nuova geometria</translation>
    </message>
    <message>
        <source>Update Geometry</source>
        <translation>Aggiorna geometria</translation>
    </message>
    <message>
        <source>Center Geometry</source>
        <translation>Centra geometria</translation>
    </message>
    <message>
        <source>Snap to Ground</source>
        <translation>Aggancia al terreno</translation>
    </message>
    <message>
        <source>Keep Original</source>
        <translation>Mantieni originale</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Same Scale as Last Import</source>
        <translation>Stessa scala dell&apos;ultima importazione</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>metri</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pollici</translation>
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
        <translation>Orientamento verso l&apos;alto</translation>
    </message>
    <message>
        <source>Adjust Camera to Look at Geometry</source>
        <translation>Orienta la fotocamera verso la geometria</translation>
    </message>
    <message>
        <source>Adjust Environment to Fit Geometry</source>
        <translation>Adatta l&apos;ambiente alla geometria</translation>
    </message>
    <message>
        <source>Import Cameras</source>
        <translation>Importa fotocamere</translation>
    </message>
    <message>
        <source>Environment and Camera</source>
        <translation>Ambiente e fotocamera</translation>
    </message>
    <message>
        <source>Retain Materials</source>
        <translation>Mantieni i materiali</translation>
    </message>
    <message>
        <source>Keep Individual Parts</source>
        <translation>Mantieni le singole parti</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiali</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>Shader</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Separate materials by layer</source>
        <translation>Separa i materiali per livello</translation>
    </message>
    <message>
        <source>Use Material Template</source>
        <translation>Usa modello di materiale</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Raggruppa per</translation>
    </message>
    <message>
        <source>Calculate Normals</source>
        <translation>Calcola normali</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Tessellation Quality</source>
        <translation>Qualità di tassellazione</translation>
    </message>
    <message>
        <source>Accurate Tessellation</source>
        <translation>Tassellazione accurata</translation>
    </message>
    <message>
        <source>&amp;Hide Settings</source>
        <translation>&amp;Nascondi impostazioni</translation>
    </message>
    <message>
        <source>&amp;Show Settings</source>
        <translation>&amp;Mostra impostazioni</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Geometry Unit:</source>
        <translation>Unità della geometria:</translation>
    </message>
    <message>
        <source>Up axis: %1 (Show Settings, Up Orientation)</source>
        <translation>Asse verso l&apos;alto: %1 (Mostra impostazioni, Orientamento verso l&apos;alto)</translation>
    </message>
</context>
<context>
    <name>LumImportProgressDialog</name>
    <message>
        <source>Importing</source>
        <translation>Importazione in corso</translation>
    </message>
    <message>
        <source>Cancel import</source>
        <translation>Annulla importazione</translation>
    </message>
    <message>
        <source>Cancel Import</source>
        <translation>Annulla importazione</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel import?</source>
        <translation>Annullare l&apos;importazione?</translation>
    </message>
    <message>
        <source>Continue import</source>
        <translation>Continua importazione</translation>
    </message>
</context>
<context>
    <name>LumInterfacePage</name>
    <message>
        <source>Interface</source>
        <translation>Interfaccia</translation>
    </message>
    <message>
        <source>Brightest</source>
        <translation>Chiarissimo</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Più chiaro</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Più scuro</translation>
    </message>
    <message>
        <source>Darkest</source>
        <translation>Scurissimo</translation>
    </message>
    <message>
        <source>Object highlight</source>
        <translation>Evidenziazione oggetti</translation>
    </message>
    <message>
        <source>Disable this feature on slower systems</source>
        <translation>Disattivare questa funzione sui sistemi più lenti</translation>
    </message>
    <message>
        <source>Use CPU for selection outlines</source>
        <translation>Usa la CPU per i contorni di selezione</translation>
    </message>
    <message>
        <source>Enable this if object highlight is unstable on your GPU.</source>
        <translation>Attivare se l&apos;evidenziazione degli oggetti è instabile sulla GPU.</translation>
    </message>
    <message>
        <source>Lumetra 2 style material paste/link</source>
        <translation>Incolla/collega materiali come in Lumetra 2</translation>
    </message>
    <message>
        <source>Include camera movements in the undo stack</source>
        <translation>Includi i movimenti della fotocamera nella cronologia di annullamento</translation>
    </message>
    <message>
        <source>Reverse camera distance scrolling</source>
        <translation>Inverti lo scorrimento della distanza della fotocamera</translation>
    </message>
    <message>
        <source>Enable sub menus in the realtime view</source>
        <translation>Abilita i sottomenu nella vista in tempo reale</translation>
    </message>
    <message>
        <source>Show project materials view in material edit tab</source>
        <translation>Mostra la vista dei materiali del progetto nella scheda di modifica materiale</translation>
    </message>
    <message>
        <source>Experimental features</source>
        <translation>Funzioni sperimentali</translation>
    </message>
    <message>
        <source>Restrict to dominant axis</source>
        <translation>Limita all&apos;asse dominante</translation>
    </message>
    <message>
        <source>Invert Axis</source>
        <translation>Inverti asse</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>3Dconnexion Settings</source>
        <translation>Impostazioni 3Dconnexion</translation>
    </message>
    <message>
        <source>3D mouse sensitivity</source>
        <translation>Sensibilità mouse 3D</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Background brightness</source>
        <translation>Luminosità dello sfondo</translation>
    </message>
    <message>
        <source>Language change</source>
        <translation>Cambio lingua</translation>
    </message>
    <message>
        <source>Please restart Lumetra to change to language.</source>
        <translation>Riavviare Lumetra per cambiare la lingua.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Changes to preferences are not updated until Lumetra is restarted.</source>
        <translation>Le modifiche alle preferenze non vengono applicate finché Lumetra non viene riavviato.</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>Riavviare ora?</translation>
    </message>
</context>
<context>
    <name>LumLibraryPage</name>
    <message>
        <source>New folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>Cerca: </translation>
    </message>
    <message>
        <source>Updating Library</source>
        <translation>Aggiornamento della libreria</translation>
    </message>
    <message>
        <source>The folder %1 is read only.
Please choose another writable folder.</source>
        <translation>La cartella %1 è di sola lettura.
Scegliere un&apos;altra cartella scrivibile.</translation>
    </message>
    <message>
        <source>Please select one or more items to export from the icon list.</source>
        <translation>Selezionare uno o più elementi da esportare dall&apos;elenco delle icone.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>Eliminare?</translation>
    </message>
    <message>
        <source>Could not delete file.</source>
        <translation>Impossibile eliminare il file.</translation>
    </message>
    <message>
        <source>Could not delete files.</source>
        <translation>Impossibile eliminare i file.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Check permissions for deleting files.</source>
        <translation>Verificare i permessi di eliminazione dei file.</translation>
    </message>
    <message>
        <source>Rename material</source>
        <translation>Rinomina materiale</translation>
    </message>
    <message>
        <source>Rename image</source>
        <translation>Rinomina immagine</translation>
    </message>
    <message>
        <source>Input new name:</source>
        <translation>Inserire il nuovo nome:</translation>
    </message>
    <message>
        <source>Material already exists.
Please choose another name</source>
        <translation>Il materiale esiste già.
Scegliere un altro nome</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2</source>
        <translation>Impossibile rinominare %1 in %2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Ordina A-Z</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Ordina Z-A</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>Rendering miniature</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>Rendering miniature in alta qualità</translation>
    </message>
    <message>
        <source>Reload Thumbnail</source>
        <translation>Ricarica miniatura</translation>
    </message>
    <message>
        <source>Use Environment</source>
        <translation>Usa ambiente</translation>
    </message>
    <message>
        <source>Open in Viewer</source>
        <translation>Apri nel visualizzatore</translation>
    </message>
</context>
<context>
    <name>LumLibraryWindow</name>
    <message>
        <source>Materials</source>
        <translation>Materiali</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Ambienti</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>Backplate</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Lumetra Library</source>
        <translation>Libreria di Lumetra</translation>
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
        <translation>Potenza</translation>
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
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critico</translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation>Irreversibile</translation>
    </message>
</context>
<context>
    <name>LumLogWindow</name>
    <message>
        <source>Lumetra Log Window</source>
        <translation>Finestra del log di Lumetra</translation>
    </message>
    <message>
        <source>The entries of the log will be colored according to their importance:
warning messages are yellow, critical messages are red
and fatal messages are black.</source>
        <translation>Le voci del log sono colorate in base alla loro importanza:
gli avvisi sono gialli, i messaggi critici sono rossi
e i messaggi irreversibili sono neri.</translation>
    </message>
    <message>
        <source>Show this window on critical errors</source>
        <translation>Mostra questa finestra in caso di errori critici</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>Salva il log su file</translation>
    </message>
    <message>
        <source>Could not write log to file %1.</source>
        <translation>Impossibile scrivere il log nel file %1.</translation>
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
        <translation>Es&amp;ci</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add Ground Plane</source>
        <translation>Aggiungi piano del terreno</translation>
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
        <translation>Salva screenshot</translation>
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
        <translation>Log...</translation>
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
        <source>Enable Docking</source>
        <translation>Abilita ancoraggio</translation>
    </message>
    <message>
        <source>Dock Windows</source>
        <translation>Ancora finestre</translation>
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
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Online Manual</source>
        <translation>Manuale online</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Guida rapida</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Formazione</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>Webinar</translation>
    </message>
    <message>
        <source>Quicktips</source>
        <translation>Suggerimenti rapidi</translation>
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
        <source>Live Linking</source>
        <translation>Collegamento dal vivo</translation>
    </message>
    <message>
        <source>Stereoscopic Settings</source>
        <translation>Impostazioni stereoscopiche</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Metri</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centimetri</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimetri</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Piedi</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the geometry?</source>
        <translation>Cancellare la geometria?</translation>
    </message>
    <message>
        <source>Model Units</source>
        <translation>Unità del modello</translation>
    </message>
    <message>
        <source>Warning. This can be used to adjust the unit of the model. It will not resize models.</source>
        <translation>Attenzione: consente di regolare l&apos;unità del modello, ma non ridimensiona i modelli.</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>Apri ambiente</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Impossibile aprire %1</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>Apri backplate</translation>
    </message>
    <message>
        <source>Show normal</source>
        <translation>Mostra normale</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>All Formats</source>
        <translation>Tutti i formati</translation>
    </message>
    <message>
        <source>Screenshot folder</source>
        <translation>Cartella screenshot</translation>
    </message>
    <message>
        <source>Backplate folder</source>
        <translation>Cartella backplate</translation>
    </message>
    <message>
        <source>Texture folder</source>
        <translation>Cartella texture</translation>
    </message>
    <message>
        <source>Environment folder</source>
        <translation>Cartella ambienti</translation>
    </message>
    <message>
        <source>Scene folder</source>
        <translation>Cartella scene</translation>
    </message>
    <message>
        <source>Material folder</source>
        <translation>Cartella materiali</translation>
    </message>
    <message>
        <source>Animation folder</source>
        <translation>Cartella animazioni</translation>
    </message>
    <message>
        <source>Color folder</source>
        <translation>Cartella colori</translation>
    </message>
    <message>
        <source>Material template folder</source>
        <translation>Cartella modelli di materiale</translation>
    </message>
    <message>
        <source>Invalid folder</source>
        <translation>Cartella non valida</translation>
    </message>
    <message>
        <source>%1 is invalid. Please choose another folder.</source>
        <translation>%1 non è valida. Scegliere un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Seleziona %1</translation>
    </message>
    <message>
        <source>Lumetra Error</source>
        <translation>Errore di Lumetra</translation>
    </message>
    <message>
        <source>Lumetra is not set up corrected.
Please reinstall.</source>
        <translation>Lumetra non è configurato correttamente.
Reinstallarlo.</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Importa file</translation>
    </message>
    <message>
        <source>Do you want to save your changes to the current scene?</source>
        <translation>Salvare le modifiche alla scena corrente?</translation>
    </message>
    <message>
        <source>Network Realtime Rendering Enabled</source>
        <translation>Rendering in tempo reale in rete abilitato</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Realtime Network</source>
        <translation>Rete in tempo reale</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>Modelli di materiale</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Realtime Settings</source>
        <translation>Impostazioni tempo reale</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Quit Lumetra?</source>
        <translation>Uscire da Lumetra?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Lumetra?</source>
        <translation>Vuoi davvero uscire da Lumetra?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>Impossibile leggere i dati da %1</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open %1</source>
        <translation>Versione non supportata. È necessaria una versione più recente di Lumetra per aprire %1</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file.</source>
        <translation>%1 non è un file ZSN valido.</translation>
    </message>
    <message>
        <source>Unknown error opening %1</source>
        <translation>Errore sconosciuto durante l&apos;apertura di %1</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open this file.</source>
        <translation>Versione non supportata. È necessaria una versione più recente di Lumetra per aprire questo file.</translation>
    </message>
    <message>
        <source>This is not a valid ZSN file.</source>
        <translation>Questo non è un file ZSN valido.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inizializzazione</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Ultima modifica: %1</translation>
    </message>
    <message>
        <source>Lumetra Package</source>
        <translation>Pacchetto Lumetra</translation>
    </message>
    <message>
        <source>Save Package</source>
        <translation>Salva pacchetto</translation>
    </message>
    <message>
        <source>%1 could not be written.
Please check the folder&apos;s permissions and free space.</source>
        <translation>Impossibile scrivere %1.
Verificare i permessi della cartella e lo spazio libero.</translation>
    </message>
    <message>
        <source>Do you wish to continue to save the package?</source>
        <translation>Continuare a salvare il pacchetto?</translation>
    </message>
    <message>
        <source>Could not find the following file:</source>
        <translation>Impossibile trovare il seguente file:</translation>
    </message>
    <message>
        <source>These files have the same name, and only the first of them would be opened from the package:</source>
        <translation>Questi file hanno lo stesso nome e solo il primo verrebbe aperto dal pacchetto:</translation>
    </message>
    <message>
        <source>Compressing to archive package %1</source>
        <translation>Compressione nel pacchetto archivio %1</translation>
    </message>
    <message>
        <source>Open Package</source>
        <translation>Apri pacchetto</translation>
    </message>
    <message>
        <source>%1 cannot be read as a package.</source>
        <translation>Impossibile leggere %1 come pacchetto.</translation>
    </message>
    <message>
        <source>%1 holds no scene.</source>
        <translation>%1 non contiene alcuna scena.</translation>
    </message>
    <message>
        <source>Copy files to content folder or keep them in a single folder?</source>
        <translation>Copiare i file nella cartella dei contenuti o tenerli in un&apos;unica cartella?</translation>
    </message>
    <message>
        <source>Copy files puts the scene into the Scenes folder, environment images into the Environments library and every other picture, a backplate too, into the Textures library.</source>
        <translation>«Copia file» mette la scena nella cartella Scene, le immagini d&apos;ambiente nella libreria Ambienti e ogni altra immagine, anche un backplate, nella libreria Texture.</translation>
    </message>
    <message>
        <source>Copy files</source>
        <translation>Copia file</translation>
    </message>
    <message>
        <source>Keep files in a single folder</source>
        <translation>Tieni i file in un&apos;unica cartella</translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Extracting files from package %1</source>
        <translation>Estrazione dei file dal pacchetto %1</translation>
    </message>
    <message>
        <source>Failed to extract %1.
Package may be corrupted.
Trying to continue..</source>
        <translation>Impossibile estrarre %1.
Il pacchetto potrebbe essere danneggiato.
Tentativo di proseguire..</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>Impossibile copiare %1 in %2!</translation>
    </message>
    <message>
        <source>Could not move %1 to %2.</source>
        <translation>Impossibile spostare %1 in %2.</translation>
    </message>
    <message>
        <source>Save ZSN file as</source>
        <translation>Salva file ZSN con nome</translation>
    </message>
    <message>
        <source>ZSN files (*.zsn)</source>
        <translation>File ZSN (*.zsn)</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>Revisioni</translation>
    </message>
    <message>
        <source>No revisions available.</source>
        <translation>Nessuna revisione disponibile.</translation>
    </message>
    <message>
        <source>Could not revert %1. The file is unchanged.</source>
        <translation>Impossibile ripristinare %1. Il file non è stato modificato.</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Salvataggio del file</translation>
    </message>
    <message>
        <source>Export to OBJ File</source>
        <translation>Esporta in file OBJ</translation>
    </message>
    <message>
        <source>Screenshot filename</source>
        <translation>Nome file dello screenshot</translation>
    </message>
    <message>
        <source>Could not save screenshot. Try to change the screenshot format to PNG.</source>
        <translation>Impossibile salvare lo screenshot. Provare a impostare il formato PNG.</translation>
    </message>
    <message>
        <source>Screenshot could not be written to disk.
Please check the folder %1 for write permissions.</source>
        <translation>Impossibile scrivere lo screenshot su disco.
Verificare i permessi di scrittura della cartella %1.</translation>
    </message>
    <message>
        <source>Saved screenshot to %1</source>
        <translation>Screenshot salvato in %1</translation>
    </message>
    <message>
        <source>Saved package to %1</source>
        <translation>Pacchetto salvato in %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Undo (an import cannot be undone)</source>
        <translation>Annulla (un&apos;importazione non può essere annullata)</translation>
    </message>
    <message>
        <source>Undo (a ground plane added cannot be undone)</source>
        <translation>Annulla (un piano del terreno aggiunto non può essere annullato)</translation>
    </message>
    <message>
        <source>Undo - %1</source>
        <translation>Annulla - %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the scene names them:</source>
        <translation>Alcune immagini di %1 non si trovano dove la scena le indica:</translation>
    </message>
    <message>
        <source>Backups are kept only while &quot;Backup versions&quot; is ticked on the General page of the preferences. Each is numbered by the scene&apos;s revision, which every save counts up, also while backups are off.</source>
        <translation>I backup vengono conservati solo mentre &quot;Versioni di backup&quot; è selezionato nella pagina Generale delle preferenze. Ognuno porta il numero di revisione della scena, che ogni salvataggio incrementa, anche con i backup disattivati.</translation>
    </message>
</context>
<context>
    <name>LumMaterialEditPage</name>
    <message>
        <source>The Color texture is the matte color beneath the metal: it shows only as far as the Specular color leaves room, a tenth where Specular is 0.9. A pattern on the metal itself goes into the Specular slot.</source>
        <translation>La texture Colore è il colore opaco sotto il metallo: si vede solo nella misura in cui il colore Speculare le lascia spazio, un decimo con Speculare a 0,9. Un motivo sul metallo stesso va nello slot Speculare.</translation>
    </message>
    <message>
        <source>The veil is thinnest where the part faces the view, so the Color texture shows most along the part&apos;s outline.</source>
        <translation>Il velo è più sottile dove la parte è rivolta alla vista, perciò la texture Colore si vede soprattutto lungo il contorno della parte.</translation>
    </message>
    <message>
        <source>Please select a material to edit.</source>
        <translation>Selezionare un materiale da modificare.</translation>
    </message>
    <message>
        <source>Double-click a material to edit it.</source>
        <translation>Fare doppio clic su un materiale per modificarlo.</translation>
    </message>
    <message>
        <source>Save to library</source>
        <translation>Salva nella libreria</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>Salva nome materiale</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>Impossibile salvare il nome del materiale: %1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Speculare</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>Rilievo</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Open Texture</source>
        <translation>Apri texture</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Failed to reload texture %1</source>
        <translation>Impossibile ricaricare la texture %1</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Anisotropic</source>
        <translation>Anisotropo</translation>
    </message>
    <message>
        <source>Dielectric</source>
        <translation>Dielettrico</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Diffuso</translation>
    </message>
    <message>
        <source>Emissive</source>
        <translation>Emissivo</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>Gemma</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generico</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Vetro</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Pelle</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Liquido</translation>
    </message>
    <message>
        <source>Metallic Paint</source>
        <translation>Vernice metallizzata</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Metallo</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Vernice</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>Plastica</translation>
    </message>
    <message>
        <source>Solid Glass</source>
        <translation>Vetro pieno</translation>
    </message>
    <message>
        <source>Thin Film</source>
        <translation>Film sottile</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Traslucido</translation>
    </message>
    <message>
        <source>Velvet</source>
        <translation>Velluto</translation>
    </message>
    <message>
        <source>Special Materials</source>
        <translation>Materiali speciali</translation>
    </message>
    <message>
        <source>Cut Away</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Piatto</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Terreno</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>Toon</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Wireframe</translation>
    </message>
    <message>
        <source>Xray</source>
        <translation>Raggi X</translation>
    </message>
    <message>
        <source>Light Source Materials</source>
        <translation>Materiali sorgente luminosa</translation>
    </message>
    <message>
        <source>Point Light Diffuse</source>
        <translation>Luce puntiforme diffusa</translation>
    </message>
    <message>
        <source>Point Light IES Profile</source>
        <translation>Luce puntiforme profilo IES</translation>
    </message>
    <message>
        <source>Area Light Diffuse</source>
        <translation>Luce d&apos;area diffusa</translation>
    </message>
    <message>
        <source>Ombrel Paint</source>
        <translation>Vernice Ombrel</translation>
    </message>
    <message>
        <source>Grainor Plastic</source>
        <translation>Plastica Grainor</translation>
    </message>
    <message>
        <source>Cannot find the texture %1</source>
        <translation>Impossibile trovare la texture %1</translation>
    </message>
</context>
<context>
    <name>LumMaterialLabelPage</name>
    <message>
        <source>Click a part of the material being edited</source>
        <translation>Fare clic su una parte del materiale in modifica</translation>
    </message>
    <message>
        <source>The label was made smaller to fit on the face it lies on</source>
        <translation>L&apos;etichetta è stata ridotta per stare sulla faccia su cui si trova</translation>
    </message>
    <message>
        <source>Planar X</source>
        <translation>Planare X</translation>
    </message>
    <message>
        <source>Planar Y</source>
        <translation>Planare Y</translation>
    </message>
    <message>
        <source>Planar Z</source>
        <translation>Planare Z</translation>
    </message>
    <message>
        <source>UV coordinates</source>
        <translation>Coordinate UV</translation>
    </message>
    <message>
        <source>Box map</source>
        <translation>Mappatura a box</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sferica</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>Cilindrica</translation>
    </message>
    <message>
        <source>Normal projection</source>
        <translation>Proiezione normale</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>No
Label
Loaded</source>
        <translation>Nessuna
etichetta
caricata</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Aggiungi etichetta</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>Elimina etichetta</translation>
    </message>
    <message>
        <source>Move label up in hierarchy</source>
        <translation>Sposta l&apos;etichetta in alto nella gerarchia</translation>
    </message>
    <message>
        <source>Move label down in hierarchy</source>
        <translation>Sposta l&apos;etichetta in basso nella gerarchia</translation>
    </message>
    <message>
        <source>Add Label</source>
        <translation>Aggiungi etichetta</translation>
    </message>
    <message>
        <source>Duplicate Label</source>
        <translation>Duplica etichetta</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Load label</source>
        <translation>Carica etichetta</translation>
    </message>
    <message>
        <source>Refresh label</source>
        <translation>Aggiorna etichetta</translation>
    </message>
    <message>
        <source>Failed to reload image %1</source>
        <translation>Impossibile ricaricare l&apos;immagine %1</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Mappatura</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation>Spostamento X</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>Spostamento Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Label Properties</source>
        <translation>Proprietà etichetta</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>Indice di rifrazione</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Speculare</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>Doppia faccia</translation>
    </message>
    <message>
        <source>Load Label</source>
        <translation>Carica etichetta</translation>
    </message>
    <message>
        <source>Failed to load %1</source>
        <translation>Impossibile caricare %1</translation>
    </message>
    <message>
        <source>Not placed yet: this label shows nowhere until it is placed on the part. Click this mark or press Position, then click the part in the view.</source>
        <translation>Non ancora posizionata: questa etichetta non compare da nessuna parte finché non viene posizionata sulla parte. Fare clic su questo segno o premere «Posizione», quindi fare clic sulla parte nella vista.</translation>
    </message>
</context>
<context>
    <name>LumMaterialLibrary</name>
    <message>
        <source>Lumetra material refresh</source>
        <translation>Aggiornamento materiali Lumetra</translation>
    </message>
    <message>
        <source>Scanning for material updates</source>
        <translation>Ricerca di aggiornamenti dei materiali</translation>
    </message>
    <message>
        <source>Updating %1 out of %2 materials</source>
        <translation>Aggiornamento del materiale %1 di %2</translation>
    </message>
    <message>
        <source>Incompatible material files have been found, please use the library import option to convert these files to Lumetra %1.</source>
        <translation>Sono stati trovati file di materiale incompatibili: usare l&apos;opzione di importazione della libreria per convertirli in Lumetra %1.</translation>
    </message>
    <message>
        <source>Ignore this message in the future</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Spostamento non riuscito</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>Impossibile spostare i seguenti file in %1:
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>Verificare i permessi di scrittura della cartella e dei file.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed to clone material.</source>
        <translation>Impossibile clonare il materiale.</translation>
    </message>
    <message>
        <source>The folder %1 is read only.</source>
        <translation>La cartella %1 è di sola lettura.</translation>
    </message>
    <message>
        <source>Could not write these material files:
</source>
        <translation>Impossibile scrivere questi file di materiale:
</translation>
    </message>
    <message>
        <source>Failed to read the file: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>This is not a valid material file: 
 %1</source>
        <translation>Questo non è un file di materiale valido: 
 %1</translation>
    </message>
    <message>
        <source>%1 does not contain any material definitions.</source>
        <translation>%1 non contiene alcuna definizione di materiale.</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>Impossibile creare la nuova cartella in %1.
Verificare i permessi di scrittura.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing</source>
        <translation>Impossibile aprire %1 in scrittura</translation>
    </message>
    <message>
        <source>Export Lumetra Materials</source>
        <translation>Esporta materiali Lumetra</translation>
    </message>
    <message>
        <source>Lumetra Material Package (*.vmq)</source>
        <translation>Pacchetto materiali Lumetra (*.vmq)</translation>
    </message>
    <message>
        <source>Could not create configuration file %1</source>
        <translation>Impossibile creare il file di configurazione %1</translation>
    </message>
    <message>
        <source>Exporting items..</source>
        <translation>Esportazione degli elementi..</translation>
    </message>
    <message>
        <source>Materials: %1, textures: %2</source>
        <translation>Materiali: %1, texture: %2</translation>
    </message>
    <message>
        <source>Could not locate texture: %1</source>
        <translation>Impossibile trovare la texture: %1</translation>
    </message>
    <message>
        <source>These files share a file name, and only one of each can be imported from the package:
</source>
        <translation>Questi file hanno lo stesso nome e dal pacchetto se ne può importare solo uno per nome:
</translation>
    </message>
    <message>
        <source>Could not write the package %1.</source>
        <translation>Impossibile scrivere il pacchetto %1.</translation>
    </message>
    <message>
        <source>Import Lumetra Materials</source>
        <translation>Importa materiali Lumetra</translation>
    </message>
    <message>
        <source>All Files (*.vmq *.mtl);;Lumetra Material Package (*.vmq);;Lumetra 2 Materials (*.mtl)</source>
        <translation>Tutti i file (*.vmq *.mtl);;Pacchetto materiali Lumetra (*.vmq);;Materiali Lumetra 2 (*.mtl)</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importazione di %1</translation>
    </message>
    <message>
        <source>Could not find Configuration.xml in the bundle. Aborting!</source>
        <translation>Configuration.xml non trovato nel bundle. Operazione interrotta!</translation>
    </message>
    <message>
        <source>Import Lumetra Material Bundle</source>
        <translation>Importa bundle di materiali Lumetra</translation>
    </message>
    <message>
        <source>Importing Lumetra Material Bundle</source>
        <translation>Importazione del bundle di materiali Lumetra</translation>
    </message>
    <message>
        <source>Importing items..</source>
        <translation>Importazione degli elementi..</translation>
    </message>
    <message>
        <source>Invalid bundle. Aborting!</source>
        <translation>Bundle non valido. Operazione interrotta!</translation>
    </message>
    <message>
        <source>Rename file %1</source>
        <translation>Rinomina file %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>Impossibile copiare %1 in %2!</translation>
    </message>
    <message>
        <source>These files are named in the package but could not be taken from it:
</source>
        <translation>Questi file sono elencati nel pacchetto ma non è stato possibile estrarli:
</translation>
    </message>
</context>
<context>
    <name>LumMaterialMapPage</name>
    <message>
        <source>Procedurals</source>
        <translation>Procedurali</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Texture Map</source>
        <translation>Mappa texture</translation>
    </message>
    <message>
        <source>Granite</source>
        <translation>Granito</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Pelle</translation>
    </message>
    <message>
        <source>Marble</source>
        <translation>Marmo</translation>
    </message>
    <message>
        <source>Noise (Texture)</source>
        <translation>Rumore (texture)</translation>
    </message>
    <message>
        <source>Noise (Fractal)</source>
        <translation>Rumore (frattale)</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Legno</translation>
    </message>
    <message>
        <source>Mapping Tool</source>
        <translation>Strumento di mappatura</translation>
    </message>
    <message>
        <source>Texture Type:</source>
        <translation>Tipo di texture:</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>Ricarica texture</translation>
    </message>
    <message>
        <source>Load new texture</source>
        <translation>Carica nuova texture</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>Elimina texture</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alfa</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Inverse Color</source>
        <translation>Colore inverso</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>Modalità opacità</translation>
    </message>
    <message>
        <source>Planar X</source>
        <translation>Planare X</translation>
    </message>
    <message>
        <source>Planar Y</source>
        <translation>Planare Y</translation>
    </message>
    <message>
        <source>Planar Z</source>
        <translation>Planare Z</translation>
    </message>
    <message>
        <source>UV Coordinates</source>
        <translation>Coordinate UV</translation>
    </message>
    <message>
        <source>Box Map</source>
        <translation>Mappatura a box</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sferica</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>Cilindrica</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Planar</source>
        <translation>Planare</translation>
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
        <translation>Spostamento X</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>Spostamento Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>Altezza rilievo</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Rifletti verticalmente</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>Normal map</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
</context>
<context>
    <name>LumMaterialPropertiesWidget</name>
    <message>
        <source>Color Tweaker</source>
        <translation>Regolazione colore</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Trova file</translation>
    </message>
    <message>
        <source>IES Files</source>
        <translation>File IES</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateDialog</name>
    <message>
        <source>Lumetra Material Templates</source>
        <translation>Modelli di materiale Lumetra</translation>
    </message>
    <message>
        <source>Add Template - Automatic</source>
        <translation>Aggiungi modello - automatico</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Parte</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Add Template - Manual</source>
        <translation>Aggiungi modello - manuale</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>To Scene</source>
        <translation>Alla scena</translation>
    </message>
    <message>
        <source>To Selection</source>
        <translation>Alla selezione</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Aggiungi elemento</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Elimina elemento</translation>
    </message>
    <message>
        <source>Drag and drop materials from the library to set the new material</source>
        <translation>Trascinare i materiali dalla libreria per impostare il nuovo materiale</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>Modello di materiale</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>Impossibile salvare il modello di materiale %1.</translation>
    </message>
    <message>
        <source>Source Type:</source>
        <translation>Tipo di origine:</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Modello %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please setup the folder to material templates.</source>
        <translation>Impossibile creare il modello di materiale %1.
Configurare la cartella dei modelli di materiale.</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please check write permissions to %2.</source>
        <translation>Impossibile creare il modello di materiale %1.
Verificare i permessi di scrittura su %2.</translation>
    </message>
    <message>
        <source>Duplicate Material Template</source>
        <translation>Duplica modello di materiale</translation>
    </message>
    <message>
        <source>Failed to duplicate the current material template.
Please check permission for the folder with the material templates.</source>
        <translation>Impossibile duplicare il modello di materiale corrente.
Verificare i permessi della cartella dei modelli di materiale.</translation>
    </message>
    <message>
        <source>Original Material</source>
        <translation>Materiale originale</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>Nuovo materiale</translation>
    </message>
    <message>
        <source>Delete the selected items?</source>
        <translation>Eliminare gli elementi selezionati?</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateList</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1</source>
        <translation>Eliminare %1</translation>
    </message>
    <message>
        <source>Cannot delete read only material template.</source>
        <translation>Impossibile eliminare un modello di materiale di sola lettura.</translation>
    </message>
    <message>
        <source>Could not remove every file of %1.</source>
        <translation>Impossibile rimuovere tutti i file di %1.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateListDelegate</name>
    <message>
        <source>Material Template Rename</source>
        <translation>Rinomina modello di materiale</translation>
    </message>
    <message>
        <source>Failed to rename material template from %1 to %2.</source>
        <translation>Impossibile rinominare il modello di materiale da %1 a %2.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateManager</name>
    <message>
        <source>Import Material Template</source>
        <translation>Importa modello di materiale</translation>
    </message>
    <message>
        <source>Template already exists.</source>
        <translation>Il modello esiste già.</translation>
    </message>
    <message>
        <source>Do you wish to rename or overwrite existing template?</source>
        <translation>Rinominare o sovrascrivere il modello esistente?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Rinomina modello</translation>
    </message>
    <message>
        <source>Please rename the material template</source>
        <translation>Rinominare il modello di materiale</translation>
    </message>
    <message>
        <source>Material Template Export</source>
        <translation>Esportazione modello di materiale</translation>
    </message>
    <message>
        <source>Please choose a material template to export.</source>
        <translation>Scegliere un modello di materiale da esportare.</translation>
    </message>
    <message>
        <source>Export Material Template</source>
        <translation>Esporta modello di materiale</translation>
    </message>
    <message>
        <source>Failed to write the material template package %1.</source>
        <translation>Impossibile scrivere il pacchetto del modello di materiale %1.</translation>
    </message>
    <message>
        <source>No valid material template contained in %1</source>
        <translation>Nessun modello di materiale valido in %1</translation>
    </message>
    <message>
        <source>Error loading template file: %1</source>
        <translation>Errore nel caricamento del file modello: %1</translation>
    </message>
    <message>
        <source>Please setup a valid folder for Material Templates in Preferences.</source>
        <translation>Impostare una cartella valida per i modelli di materiale nelle Preferenze.</translation>
    </message>
    <message>
        <source>Could not create a new folder in the material template folder.
Please check write permissons for %1.</source>
        <translation>Impossibile creare una nuova cartella nella cartella dei modelli di materiale.
Verificare i permessi di scrittura su %1.</translation>
    </message>
    <message>
        <source>Failed to write to %1.
Please check permissions.</source>
        <translation>Impossibile scrivere in %1.
Verificare i permessi.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateTreeWidget</name>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>Nuovo materiale</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Aggiungi elemento</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Elimina elemento</translation>
    </message>
</context>
<context>
    <name>LumModelProperties</name>
    <message>
        <source>Meter</source>
        <translation>Metri</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centimetri</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimetri</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Piedi</translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation>Informazioni sulla scena</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Please input a valid name.</source>
        <translation>Inserire un nome valido.</translation>
    </message>
    <message>
        <source>File %1 already exists. Please use another name.</source>
        <translation>Il file %1 esiste già. Usare un altro nome.</translation>
    </message>
    <message>
        <source>File %1 could not be renamed to %2.
Please check permissions.</source>
        <translation>Impossibile rinominare il file %1 in %2.
Verificare i permessi.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Parts:</source>
        <translation>Parti:</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>Triangoli:</translation>
    </message>
</context>
<context>
    <name>LumMoveControl</name>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Trasla</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>Aggancia al terreno</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Globale</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>Asse:</translation>
    </message>
    <message>
        <source>Shift+LMB drag to rotate by 15 degree increments</source>
        <translation>Maiusc+trascina con tasto sinistro per ruotare a scatti di 15 gradi</translation>
    </message>
</context>
<context>
    <name>LumNumberRange</name>
    <message>
        <source>At least %1</source>
        <translation>Almeno %1</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>Al massimo %1</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Da %1 a %2</translation>
    </message>
</context>
<context>
    <name>LumObjectProperties</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Materiale:</translation>
    </message>
    <message>
        <source>Model Set</source>
        <translation>Set di modelli</translation>
    </message>
    <message>
        <source>Rounded Edges / Experimental</source>
        <translation>Spigoli arrotondati / sperimentale</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Minimum Edge Angle</source>
        <translation>Angolo minimo degli spigoli</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Modifica materiale</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>Collega materiali</translation>
    </message>
    <message>
        <source>Unlink Materials</source>
        <translation>Scollega materiali</translation>
    </message>
    <message>
        <source>Add new Render Layer</source>
        <translation>Aggiungi nuovo livello di rendering</translation>
    </message>
    <message>
        <source>Remove from Render Layer</source>
        <translation>Rimuovi dal livello di rendering</translation>
    </message>
    <message>
        <source>Rename Render Layer</source>
        <translation>Rinomina livello di rendering</translation>
    </message>
    <message>
        <source>Render Layer</source>
        <translation>Livello di rendering</translation>
    </message>
    <message>
        <source>Add New Model Set</source>
        <translation>Aggiungi nuovo set di modelli</translation>
    </message>
    <message>
        <source>Remove from Model Set</source>
        <translation>Rimuovi dal set di modelli</translation>
    </message>
    <message>
        <source>Rename Model Set</source>
        <translation>Rinomina set di modelli</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>File di origine: %1</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>Link objects with material: %1</source>
        <translation>Collega gli oggetti con il materiale: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>Specificare un nome valido per l&apos;oggetto.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Livello %1</translation>
    </message>
    <message>
        <source>Add Render Layer</source>
        <translation>Aggiungi livello di rendering</translation>
    </message>
    <message>
        <source>Render Layer Name</source>
        <translation>Nome livello di rendering</translation>
    </message>
    <message>
        <source>Render layer %1 already exists. Please choose another name.</source>
        <translation>Il livello di rendering %1 esiste già. Scegliere un altro nome.</translation>
    </message>
    <message>
        <source>Add Model Set</source>
        <translation>Aggiungi set di modelli</translation>
    </message>
    <message>
        <source>Model Set Name</source>
        <translation>Nome set di modelli</translation>
    </message>
</context>
<context>
    <name>LumOmbrelColorTweaker</name>
    <message>
        <source>Ombrel Color Tweaker</source>
        <translation>Regolazione colore Ombrel</translation>
    </message>
    <message>
        <source>Near Spec</source>
        <translation>Speculare vicino</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Frontale</translation>
    </message>
    <message>
        <source>Flop</source>
        <translation>Radente</translation>
    </message>
</context>
<context>
    <name>LumPlugin</name>
    <message>
        <source>Provides settings dialog</source>
        <translation>Fornisce una finestra di impostazioni</translation>
    </message>
    <message>
        <source>Edit HDR image</source>
        <translation>Modifica immagine HDR</translation>
    </message>
    <message>
        <source>Add highlight</source>
        <translation>Aggiungi punto luce</translation>
    </message>
    <message>
        <source>Adds menu item to program menu</source>
        <translation>Aggiunge una voce al menu del programma</translation>
    </message>
    <message>
        <source>Adds menu item to context menus of items in the Rendering tab in the Library window</source>
        <translation>Aggiunge una voce ai menu contestuali degli elementi della scheda Rendering della finestra Libreria</translation>
    </message>
    <message>
        <source>Provides a proxy for camera manipulation</source>
        <translation>Fornisce un proxy per la manipolazione della fotocamera</translation>
    </message>
    <message>
        <source>Import model through URI</source>
        <translation>Importa modello tramite URI</translation>
    </message>
    <message>
        <source>Performs action on post scene save</source>
        <translation>Esegue un&apos;azione dopo il salvataggio della scena</translation>
    </message>
    <message>
        <source>Performs action on post package save</source>
        <translation>Esegue un&apos;azione dopo il salvataggio del pacchetto</translation>
    </message>
    <message>
        <source>Auto load</source>
        <translation>Caricamento automatico</translation>
    </message>
    <message>
        <source>Has a window</source>
        <translation>Ha una finestra</translation>
    </message>
    <message>
        <source>Tied to scene</source>
        <translation>Legato alla scena</translation>
    </message>
    <message>
        <source>Generic Plugin</source>
        <translation>Plugin generico</translation>
    </message>
    <message>
        <source>Environment Plugin</source>
        <translation>Plugin ambiente</translation>
    </message>
    <message>
        <source>Data Integration Plugin</source>
        <translation>Plugin integrazione dati</translation>
    </message>
    <message>
        <source>Camera Input Device Plugin</source>
        <translation>Plugin dispositivo di input fotocamera</translation>
    </message>
    <message>
        <source>None specified</source>
        <translation>Nessuno specificato</translation>
    </message>
</context>
<context>
    <name>LumPluginContext</name>
    <message>
        <source>Version mismatch. Cannot load plugin %1.</source>
        <translation>Versione non corrispondente. Impossibile caricare il plugin %1.</translation>
    </message>
    <message>
        <source>%1 will be enabled upon next start of Lumetra.</source>
        <translation>%1 verrà abilitato al prossimo avvio di Lumetra.</translation>
    </message>
    <message>
        <source>%1 will be disabled upon next start of Lumetra.</source>
        <translation>%1 verrà disabilitato al prossimo avvio di Lumetra.</translation>
    </message>
    <message>
        <source>Could not copy plugin to the plugin directory! (%1 -&gt; %2)</source>
        <translation>Impossibile copiare il plugin nella cartella dei plugin! (%1 -&gt; %2)</translation>
    </message>
    <message>
        <source>Could not create plugin directory!</source>
        <translation>Impossibile creare la cartella dei plugin!</translation>
    </message>
    <message>
        <source>Could not create plugin-32 directory!</source>
        <translation>Impossibile creare la cartella dei plugin a 32 bit!</translation>
    </message>
    <message>
        <source>Could not create plugin-64 directory!</source>
        <translation>Impossibile creare la cartella dei plugin a 64 bit!</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>No plug-ins are installed.</source>
        <translation>Nessun plugin installato.</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plugin</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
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
        <translation>Stato:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Capabilities:</source>
        <translation>Funzionalità:</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Caricato</translation>
    </message>
    <message>
        <source>Unloaded</source>
        <translation>Non caricato</translation>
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
    <name>LumPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Save video</source>
        <translation>Salva video</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>The renderer gave no picture for frame %1.</source>
        <translation>Il renderer non ha restituito alcuna immagine per il fotogramma %1.</translation>
    </message>
    <message>
        <source>Calculating seconds remaining</source>
        <translation>Calcolo dei secondi rimanenti</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) remaining</source>
        <translation>
            <numerusform>%n secondo rimanente</numerusform>
            <numerusform>%n secondi rimanenti</numerusform>
        </translation>
    </message>
    <message>
        <source>Generating movie file</source>
        <translation>Generazione del file video</translation>
    </message>
    <message>
        <source>The frames cannot be written to %1.</source>
        <translation>Impossibile scrivere i fotogrammi in %1.</translation>
    </message>
    <message>
        <source>The movie encoder %1 cannot be started.</source>
        <translation>Impossibile avviare l&apos;encoder video %1.</translation>
    </message>
    <message>
        <source>The movie encoder took longer than %1 seconds.</source>
        <translation>L&apos;encoder video ha impiegato più di %1 secondi.</translation>
    </message>
    <message>
        <source>The movie encoder failed:</source>
        <translation>Errore dell&apos;encoder video:</translation>
    </message>
    <message>
        <source>There is no preview during a realtime network session.</source>
        <translation>Nessuna anteprima durante una sessione di rendering in tempo reale in rete.</translation>
    </message>
    <message>
        <source>The preview cannot be made: there is no renderer or no folder.</source>
        <translation>Impossibile creare l&apos;anteprima: manca il renderer o la cartella.</translation>
    </message>
    <message>
        <source>Rendering preview frames</source>
        <translation>Rendering dei fotogrammi di anteprima</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Save video to</source>
        <translation>Salva video in</translation>
    </message>
    <message>
        <source>There is no movie to save.</source>
        <translation>Nessun video da salvare.</translation>
    </message>
    <message>
        <source>The movie cannot be saved as %1.</source>
        <translation>Impossibile salvare il video come %1.</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Chiudi anteprima</translation>
    </message>
    <message>
        <source>Are you sure you want to close the preview window without saving the animation?</source>
        <translation>Chiudere la finestra di anteprima senza salvare l&apos;animazione?</translation>
    </message>
</context>
<context>
    <name>LumProjectMaterialView</name>
    <message>
        <source>Rendering material spheres</source>
        <translation>Rendering delle sfere dei materiali</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Rename Material</source>
        <translation>Rinomina materiale</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>Salva nome materiale</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>Impossibile salvare il nome del materiale: %1</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Modifica materiale</translation>
    </message>
    <message>
        <source>Copy Material</source>
        <translation>Copia materiale</translation>
    </message>
    <message>
        <source>Render Selected Thumbnail</source>
        <translation>Rendering miniatura selezionata</translation>
    </message>
    <message>
        <source>Render All Thumbnails</source>
        <translation>Rendering di tutte le miniature</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>Collega materiali</translation>
    </message>
    <message>
        <source>Select Parts with Material</source>
        <translation>Seleziona parti con il materiale</translation>
    </message>
    <message>
        <source>Save to Library</source>
        <translation>Salva nella libreria</translation>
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
        <translation>Albero della scena</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Material Editing</source>
        <translation>Modifica materiale</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Environment and Background</source>
        <translation>Ambiente e sfondo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Impostazioni fotocamera</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
</context>
<context>
    <name>LumPropertiesTab</name>
    <message>
        <source>Materials</source>
        <translation>Materiali</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewSlider</name>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Compressed single file size: %1
Estimated output size for all files: %2</source>
        <translation>Dimensione del singolo file compresso: %1
Dimensione stimata di tutti i file: %2</translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewWindow</name>
    <message>
        <source>Image Quality Preview</source>
        <translation>Anteprima qualità immagine</translation>
    </message>
</context>
<context>
    <name>LumQueueProgressDialog</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Lumetra Network Queue Connection</source>
        <translation>Connessione alla coda di rete Lumetra</translation>
    </message>
    <message>
        <source>Failed to connect to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>Impossibile connettersi alla coda di rete Lumetra.
Verificare che la coda sia installata e in esecuzione.</translation>
    </message>
    <message>
        <source>Connecting to Lumetra Network Queue</source>
        <translation>Connessione alla coda di rete Lumetra in corso</translation>
    </message>
    <message>
        <source>Sending job to Lumetra Network Queue</source>
        <translation>Invio del lavoro alla coda di rete Lumetra</translation>
    </message>
    <message>
        <source>Validating Lumetra Queue Connection</source>
        <translation>Verifica della connessione alla coda Lumetra</translation>
    </message>
    <message>
        <source>Could not send job to Lumetra Network Queue.
Check if Queue is connected to the Network Master.</source>
        <translation>Impossibile inviare il lavoro alla coda di rete Lumetra.
Verificare che la coda sia connessa al Network Master.</translation>
    </message>
    <message>
        <source>Could not connect to Lumetra Network Queue.
Check if Queue is connected to the Network Master.
Also check if Queue version is newer than %1</source>
        <translation>Impossibile connettersi alla coda di rete Lumetra.
Verificare che la coda sia connessa al Network Master.
Verificare anche che la versione della coda sia successiva alla %1</translation>
    </message>
    <message>
        <source>Failed to send job to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>Impossibile inviare il lavoro alla coda di rete Lumetra.
Verificare che la coda sia installata e in esecuzione.</translation>
    </message>
    <message>
        <source>Could not connect to the Lumetra Network Queue.
Trying to start Queue and reconnect.</source>
        <translation>Impossibile connettersi alla coda di rete Lumetra.
Tentativo di avviare la coda e riconnettersi.</translation>
    </message>
    <message>
        <source>Retry connecting to Lumetra Network Queue</source>
        <translation>Nuovo tentativo di connessione alla coda di rete Lumetra</translation>
    </message>
    <message>
        <source>Disconnected from the Lumetra Network Queue</source>
        <translation>Disconnesso dalla coda di rete Lumetra</translation>
    </message>
    <message>
        <source>Failed to finish within the 30 second timeout period.</source>
        <translation>Operazione non completata entro il limite di 30 secondi.</translation>
    </message>
</context>
<context>
    <name>LumRGBColorInput</name>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
</context>
<context>
    <name>LumRTClusterSettingsDialog</name>
    <message>
        <source>Manage Realtime Network Rendering Clusters</source>
        <translation>Gestisci i cluster di rendering in tempo reale in rete</translation>
    </message>
    <message>
        <source>New Cluster</source>
        <translation>Nuovo cluster</translation>
    </message>
    <message>
        <source>Remove Cluster</source>
        <translation>Rimuovi cluster</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Save Cluster</source>
        <translation>Salva cluster</translation>
    </message>
    <message>
        <source>Clusters:</source>
        <translation>Cluster:</translation>
    </message>
    <message>
        <source>Enter Cluster name</source>
        <translation>Inserire il nome del cluster</translation>
    </message>
    <message>
        <source>Cluster name:</source>
        <translation>Nome cluster:</translation>
    </message>
    <message>
        <source>Error in cluster name</source>
        <translation>Errore nel nome del cluster</translation>
    </message>
    <message>
        <source>No cluster name was entered</source>
        <translation>Nessun nome di cluster inserito</translation>
    </message>
    <message>
        <source>Illegal character entered, please don&apos;t use any of the following characters: %1 and whitespaces</source>
        <translation>Carattere non consentito: non usare nessuno dei seguenti caratteri: %1 né spazi</translation>
    </message>
    <message>
        <source>Cluster already exists, please enter a unique name</source>
        <translation>Il cluster esiste già: inserire un nome univoco</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>Seleziona un cluster</translation>
    </message>
    <message>
        <source>No cluster have been selected.</source>
        <translation>Nessun cluster selezionato.</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContext</name>
    <message>
        <source>Click to select the camera &quot;look at&quot; point</source>
        <translation>Fare clic per selezionare il punto di mira della fotocamera</translation>
    </message>
    <message>
        <source>Click to select the depth of field focus point</source>
        <translation>Fare clic per selezionare il punto di messa a fuoco della profondità di campo</translation>
    </message>
    <message>
        <source>Click to position the label</source>
        <translation>Fare clic per posizionare l&apos;etichetta</translation>
    </message>
    <message>
        <source>Click to position texture</source>
        <translation>Fare clic per posizionare la texture</translation>
    </message>
    <message>
        <source>Ctrl+Click adds highlight, click and drag to position</source>
        <translation>Ctrl+clic aggiunge un punto luce, fare clic e trascinare per posizionarlo</translation>
    </message>
    <message>
        <source>Click and drag to position diffuse highlight. (Ctrl+click for new)</source>
        <translation>Fare clic e trascinare per posizionare il punto luce diffuso. (Ctrl+clic per uno nuovo)</translation>
    </message>
    <message>
        <source>Click to select helper object</source>
        <translation>Fare clic per selezionare l&apos;oggetto ausiliario</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContextMenu</name>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilità</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Elimina selezione</translation>
    </message>
    <message>
        <source>Delete Part</source>
        <translation>Elimina parte</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Modifica materiale</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>Seleziona materiale</translation>
    </message>
    <message>
        <source>Unlink Material</source>
        <translation>Scollega materiale</translation>
    </message>
    <message>
        <source>Add Material to Library</source>
        <translation>Aggiungi materiale alla libreria</translation>
    </message>
    <message>
        <source>Select Parts With Material</source>
        <translation>Seleziona parti con il materiale</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>Applica materiale selezionato</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>Applica copia del materiale</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>Sposta parte</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>Sposta modello</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Sposta selezione</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>Nascondi selezione</translation>
    </message>
    <message>
        <source>Hide Part</source>
        <translation>Nascondi parte</translation>
    </message>
    <message>
        <source>Show Part in Scene Tree</source>
        <translation>Mostra parte nell&apos;albero della scena</translation>
    </message>
    <message>
        <source>Show Only</source>
        <translation>Mostra solo</translation>
    </message>
    <message>
        <source>Undo Hide Part</source>
        <translation>Ripristina parte</translation>
    </message>
    <message>
        <source>Show All Parts</source>
        <translation>Mostra tutte le parti</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>Guarda verso</translation>
    </message>
    <message>
        <source>Look At Object Center</source>
        <translation>Guarda verso il centro dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Center and Fit Object</source>
        <translation>Centra e adatta oggetto</translation>
    </message>
    <message>
        <source>Import Linked</source>
        <translation>Importa collegato</translation>
    </message>
</context>
<context>
    <name>LumRealtimeNetworkDiagnosticsDialog</name>
    <message>
        <source>Synchronize frames</source>
        <translation>Sincronizza fotogrammi</translation>
    </message>
    <message>
        <source>Auto load balance</source>
        <translation>Bilanciamento automatico</translation>
    </message>
    <message>
        <source>Show Regions</source>
        <translation>Mostra regioni</translation>
    </message>
    <message>
        <source>Load balance</source>
        <translation>Bilanciamento del carico</translation>
    </message>
    <message>
        <source>Realtime Network Diagnostics</source>
        <translation>Diagnostica della rete in tempo reale</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>Fotogramma n.</translation>
    </message>
    <message>
        <source>Y-start</source>
        <translation>Inizio Y</translation>
    </message>
    <message>
        <source>Y-end</source>
        <translation>Fine Y</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latenza</translation>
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
        <translation>Avvia sessione</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Enable diagnostics</source>
        <translation>Abilita diagnostica</translation>
    </message>
    <message>
        <source>Realtime Network Rendering</source>
        <translation>Rendering in tempo reale in rete</translation>
    </message>
    <message>
        <source>Network Clusters:</source>
        <translation>Cluster di rete:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>Seleziona un cluster</translation>
    </message>
    <message>
        <source>Please select a cluster</source>
        <translation>Selezionare un cluster</translation>
    </message>
    <message>
        <source>Generating scene</source>
        <translation>Generazione della scena</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Sending job to slaves</source>
        <translation>Invio del lavoro ai nodi di calcolo</translation>
    </message>
    <message>
        <source>Failed to start Realtime Network</source>
        <translation>Impossibile avviare la rete in tempo reale</translation>
    </message>
    <message>
        <source>Realtime Network Rendering loading scene</source>
        <translation>Rendering in tempo reale in rete: caricamento della scena</translation>
    </message>
    <message>
        <source>An error occurred: %1</source>
        <translation>Si è verificato un errore: %1</translation>
    </message>
    <message>
        <source>No clusters returned, please make sure to configure the clusters in the Queue</source>
        <translation>Nessun cluster restituito: configurare i cluster nella coda</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n core(s))</source>
        <translation>
            <numerusform>%1 (%n core)</numerusform>
            <numerusform>%1 (%n core)</numerusform>
        </translation>
    </message>
    <message>
        <source>Realtime Network Rendering slaves connecting</source>
        <translation>Rendering in tempo reale in rete: connessione dei nodi di calcolo</translation>
    </message>
    <message>
        <source>Unable to listen on port %1</source>
        <translation>Impossibile restare in ascolto sulla porta %1</translation>
    </message>
    <message>
        <source>RT Session running</source>
        <translation>Sessione in tempo reale in corso</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Interrompi sessione</translation>
    </message>
    <message>
        <source>Realtime Network Session Ended</source>
        <translation>Sessione di rete in tempo reale terminata</translation>
    </message>
    <message>
        <source>Disconnected from Queue</source>
        <translation>Disconnesso dalla coda</translation>
    </message>
    <message>
        <source>Unable to connect to the Network Queue.</source>
        <translation>Impossibile connettersi alla coda di rete.</translation>
    </message>
</context>
<context>
    <name>LumRealtimeOverlay</name>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Set Environment</source>
        <translation>Imposta ambiente</translation>
    </message>
    <message>
        <source>Set Backplate</source>
        <translation>Imposta backplate</translation>
    </message>
    <message>
        <source>LumetraVR Preview</source>
        <translation>Anteprima LumetraVR</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>FPS:</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>Triangoli:</translation>
    </message>
    <message>
        <source>Res:</source>
        <translation>Ris.:</translation>
    </message>
    <message>
        <source>Focal Length:</source>
        <translation>Lunghezza focale:</translation>
    </message>
</context>
<context>
    <name>LumRenderAnimationWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>Includi alfa (trasparenza)</translation>
    </message>
    <message>
        <source>Video Output</source>
        <translation>Output video</translation>
    </message>
    <message>
        <source>Frames Output</source>
        <translation>Output fotogrammi</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Intervallo di tempo</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>Durata intera</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Area di lavoro</translation>
    </message>
    <message>
        <source>Frame range</source>
        <translation>Intervallo di fotogrammi</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Fotogrammi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleziona cartella</translation>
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
        <translation>AVI (non compresso)</translation>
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
        <translation>Errore di avvio di Lumetra</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra.
The startup file, startup.zsn, is missing or unreadable.
Please reinstall Lumetra to correct this issue.</source>
        <translation>Impossibile inizializzare Lumetra.
Il file di avvio, startup.zsn, è mancante o illeggibile.
Reinstallare Lumetra per risolvere il problema.</translation>
    </message>
    <message>
        <source>Cannot start Lumetra (already installed?)</source>
        <translation>Impossibile avviare Lumetra (già installato?)</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra</source>
        <translation>Inizializzazione di Lumetra non riuscita</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra. Incompatible render version.</source>
        <translation>Inizializzazione di Lumetra non riuscita. Versione di rendering incompatibile.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Lumetra requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra richiede una CPU con il set di istruzioni SSE2 o superiore. Non è possibile eseguire Lumetra su questo computer. Per qualsiasi domanda contattare Orvane all&apos;indirizzo %1</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra API</source>
        <translation>Inizializzazione dell&apos;API di Lumetra non riuscita</translation>
    </message>
    <message>
        <source>%1 is broken and contains invalid data. Loading blank scene instead.</source>
        <translation>%1 è danneggiato e contiene dati non validi. Viene caricata una scena vuota.</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer release of Lumetra to open this file.</source>
        <translation>Versione non supportata. È necessaria una versione più recente di Lumetra per aprire questo file.</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra</source>
        <translation>Impossibile inizializzare Lumetra</translation>
    </message>
    <message>
        <source>The scene&apos;s output folder %1 does not exist on this computer: %2 is offered instead.</source>
        <translation>La cartella di output %1 della scena non esiste su questo computer: viene proposta %2.</translation>
    </message>
    <message>
        <source>Could not find texture %1</source>
        <translation>Impossibile trovare la texture %1</translation>
    </message>
    <message>
        <source>Could not find texture %1: %2 of the same name is used in its place.</source>
        <translation>Impossibile trovare la texture %1: al suo posto si usa %2, con lo stesso nome.</translation>
    </message>
    <message>
        <source>Could not find the backplate %1</source>
        <translation>Impossibile trovare il backplate %1</translation>
    </message>
    <message>
        <source>Could not find the backplate %1: %2 of the same name is used in its place.</source>
        <translation>Impossibile trovare il backplate %1: al suo posto si usa %2, con lo stesso nome.</translation>
    </message>
    <message>
        <source>Could not find the environment image %1</source>
        <translation>Impossibile trovare l’immagine dell’ambiente %1</translation>
    </message>
    <message>
        <source>Could not find the environment image %1: %2 of the same name is used in its place.</source>
        <translation>Impossibile trovare l’immagine dell’ambiente %1: al suo posto si usa %2, con lo stesso nome.</translation>
    </message>
    <message>
        <source>Could not find the label picture %1</source>
        <translation>Impossibile trovare l’immagine dell’etichetta %1</translation>
    </message>
    <message>
        <source>Could not find the label picture %1: %2 of the same name is used in its place.</source>
        <translation>Impossibile trovare l’immagine dell’etichetta %1: al suo posto si usa %2, con lo stesso nome.</translation>
    </message>
    <message>
        <source>Could not find the bump map %1</source>
        <translation>Impossibile trovare la mappa di rilievo %1</translation>
    </message>
    <message>
        <source>Could not find the bump map %1: %2 of the same name is used in its place.</source>
        <translation>Impossibile trovare la mappa di rilievo %1: al suo posto si usa %2, con lo stesso nome.</translation>
    </message>
</context>
<context>
    <name>LumRenderDialog</name>
    <message>
        <source>Render</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Render options</source>
        <translation>Opzioni di rendering</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>Coda</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Passate</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation>Lumetra</translation>
    </message>
    <message>
        <source>Network Queue went offline</source>
        <translation>La coda di rete non è più in linea</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Maximum time quality setting cannot be used with network rendering.
Please select another quality mode.</source>
        <translation>L&apos;impostazione di qualità a tempo massimo non può essere usata con il rendering in rete.
Selezionare un&apos;altra modalità di qualità.</translation>
    </message>
    <message>
        <source>&amp;Process queue</source>
        <translation>&amp;Elabora coda</translation>
    </message>
    <message>
        <source>Change Quality Settings</source>
        <translation>Modifica impostazioni di qualità</translation>
    </message>
    <message>
        <source>The maximum time quality setting is not supported with network rendering.
Please go to the quality tab and change it before using the &quot;send to network&quot; render mode.</source>
        <translation>L&apos;impostazione di qualità a tempo massimo non è supportata con il rendering in rete.
Modificarla nella scheda Qualità prima di usare la modalità di rendering &quot;invia in rete&quot;.</translation>
    </message>
    <message>
        <source>Render in background</source>
        <translation>Rendering in background</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>Aggiungi alla coda</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>Invia in rete</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>Impossibile creare la cartella di output %1</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 esiste già.
Sovrascriverlo?</translation>
    </message>
    <message>
        <source>You cannot use EXR or TIFF 32 for the frames when encoding a movie!</source>
        <translation>Non è possibile usare EXR o TIFF 32 per i fotogrammi quando si codifica un video!</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both!</source>
        <translation>Scegliere se codificare un video, creare fotogrammi o entrambi!</translation>
    </message>
    <message>
        <source>Please specify a name for LumetraVR.</source>
        <translation>Specificare un nome per LumetraVR.</translation>
    </message>
    <message>
        <source>The LumetraVR name &quot;%1&quot; cannot name a file.</source>
        <translation>Il nome LumetraVR &quot;%1&quot; non può essere usato come nome di file.</translation>
    </message>
    <message>
        <source>The delta between the horizontal angles is larger than 360.0 degrees.</source>
        <translation>La differenza tra gli angoli orizzontali supera 360,0 gradi.</translation>
    </message>
    <message>
        <source>The delta between the vertical angles is larger than 360.0 degrees.</source>
        <translation>La differenza tra gli angoli verticali supera 360,0 gradi.</translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation>Continuare?</translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation>La cartella di output non esiste.</translation>
    </message>
    <message>
        <source>Do you wish to create the output folder at &quot;%1?&quot;</source>
        <translation>Creare la cartella di output in &quot;%1?&quot;</translation>
    </message>
    <message>
        <source>Unable to create the output folder.</source>
        <translation>Impossibile creare la cartella di output.</translation>
    </message>
    <message>
        <source>Cannot create movie output folder: %1!</source>
        <translation>Impossibile creare la cartella di output del video: %1!</translation>
    </message>
    <message>
        <source>Saved movie to %1</source>
        <translation>Video salvato in %1</translation>
    </message>
    <message>
        <source>Open directory</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>Saved render to %1</source>
        <translation>Rendering salvato in %1</translation>
    </message>
    <message>
        <source>The render was stopped before its first pixel: no picture was saved.</source>
        <translation>Il rendering è stato interrotto prima del suo primo pixel: nessuna immagine è stata salvata.</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>Impossibile aggiornare la coda.
Verificare di avere i permessi di scrittura su
%1</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>Aggiunta alla coda non riuscita</translation>
    </message>
    <message>
        <source>Added to the queue</source>
        <translation>Aggiunto alla coda</translation>
    </message>
    <message>
        <source>Rendering in the background. The view stays paused: Shift+P resumes it.</source>
        <translation>Rendering in background. La vista resta in pausa: Shift+P la riprende.</translation>
    </message>
    <message>
        <source>Saved frames to %1</source>
        <translation>Fotogrammi salvati in %1</translation>
    </message>
    <message>
        <source>Saved LumetraVR viewer to %1</source>
        <translation>Visualizzatore LumetraVR salvato in %1</translation>
    </message>
    <message>
        <source>Saved network render to %1</source>
        <translation>Rendering di rete salvato in %1</translation>
    </message>
    <message>
        <source>Network queue result saved to: %1</source>
        <translation>Risultato della coda di rete salvato in: %1</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2</source>
        <translation>Il lavoro di rete %1 non è riuscito: %2</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2. The frames that it rendered before are in %3</source>
        <translation>Il lavoro di rete %1 non è riuscito: %2. I fotogrammi renderizzati prima si trovano in %3</translation>
    </message>
</context>
<context>
    <name>LumRenderImageWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>Includi alfa (trasparenza)</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pollici</translation>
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
        <translation>Output immagine</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Dimensioni di stampa</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleziona cartella</translation>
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
        <translation>Immagine fissa</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Render Mode</source>
        <translation>Modalità di rendering</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>Aggiungi alla coda</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>Invia in rete</translation>
    </message>
    <message>
        <source>There are no animations present in the scene. Please assign your animations via the animation wizard or the scene tree&apos;s right-click menu</source>
        <translation>Nella scena non ci sono animazioni. Assegnare le animazioni con la procedura guidata animazione o con il menu contestuale dell&apos;albero della scena</translation>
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
        <translation>Codifica del file video..</translation>
    </message>
    <message>
        <source>Could not create the animation video file! The encoder crashed.</source>
        <translation>Impossibile creare il file video dell&apos;animazione! L&apos;encoder si è arrestato in modo anomalo.</translation>
    </message>
    <message>
        <source>Could not create the animation video file! Error code %1</source>
        <translation>Impossibile creare il file video dell&apos;animazione! Codice di errore %1</translation>
    </message>
    <message>
        <source>Could not start the video encoder %1</source>
        <translation>Impossibile avviare l&apos;encoder video %1</translation>
    </message>
</context>
<context>
    <name>LumRenderNetworkTab</name>
    <message>
        <source>Open network queue</source>
        <translation>Apri coda di rete</translation>
    </message>
    <message>
        <source>Set Network Queue Location</source>
        <translation>Imposta percorso della coda di rete</translation>
    </message>
    <message>
        <source>Network Rendering</source>
        <translation>Rendering in rete</translation>
    </message>
    <message>
        <source>Status: Not Found</source>
        <translation>Stato: non trovata</translation>
    </message>
    <message>
        <source>Status: Connected</source>
        <translation>Stato: connessa</translation>
    </message>
    <message>
        <source>Status: Installed</source>
        <translation>Stato: installata</translation>
    </message>
    <message>
        <source>Find Lumetra Network Queue</source>
        <translation>Trova la coda di rete Lumetra</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Error in filename</source>
        <translation>Errore nel nome file</translation>
    </message>
    <message>
        <source>Please select the network rendering queue application.</source>
        <translation>Selezionare l&apos;applicazione della coda di rendering in rete.</translation>
    </message>
</context>
<context>
    <name>LumRenderPassesTab</name>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Depth pass</source>
        <translation>Passata di profondità</translation>
    </message>
    <message>
        <source>Geometric normal pass</source>
        <translation>Passata normali geometriche</translation>
    </message>
    <message>
        <source>Clown pass</source>
        <translation>Passata clown</translation>
    </message>
    <message>
        <source>Render layers</source>
        <translation>Livelli di rendering</translation>
    </message>
    <message>
        <source>The passes are written beside a still, and beside every frame of an animation that keeps its frames. A movie without &quot;Frames Output&quot; gets none.</source>
        <translation>Le passate vengono scritte accanto a un&apos;immagine fissa e accanto a ogni fotogramma di un&apos;animazione che conserva i fotogrammi. Un video senza &quot;Output fotogrammi&quot; non ne riceve.</translation>
    </message>
</context>
<context>
    <name>LumRenderQualityTab</name>
    <message>
        <source>Per frame</source>
        <translation>Per fotogramma</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisecondi</translation>
    </message>
    <message>
        <source>Total duration</source>
        <translation>Durata totale</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Campioni</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>Rimbalzi dei raggi</translation>
    </message>
    <message>
        <source>Anti aliasing</source>
        <translation>Anti-aliasing</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Global illumination</source>
        <translation>Illuminazione globale</translation>
    </message>
    <message>
        <source>DOF</source>
        <translation>Profondità di campo</translation>
    </message>
    <message>
        <source>Caustics</source>
        <translation>Caustiche</translation>
    </message>
    <message>
        <source>Pixel blur</source>
        <translation>Sfocatura pixel</translation>
    </message>
    <message>
        <source>Sharp shadows</source>
        <translation>Ombre nitide</translation>
    </message>
    <message>
        <source>Sharper texture filtering</source>
        <translation>Filtraggio texture più nitido</translation>
    </message>
    <message>
        <source>Global illumination cache</source>
        <translation>Cache illuminazione globale</translation>
    </message>
    <message>
        <source>Maximum time</source>
        <translation>Tempo massimo</translation>
    </message>
    <message>
        <source>Maximum samples</source>
        <translation>Campioni massimi</translation>
    </message>
    <message>
        <source>Advanced control</source>
        <translation>Controllo avanzato</translation>
    </message>
    <message>
        <source>Samples per frame</source>
        <translation>Campioni per fotogramma</translation>
    </message>
</context>
<context>
    <name>LumRenderQueueTab</name>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Render queue</source>
        <translation>Coda di rendering</translation>
    </message>
    <message>
        <source>Stop render queue processing</source>
        <translation>Interrompi l&apos;elaborazione della coda di rendering</translation>
    </message>
    <message>
        <source>Jobs done: %v of %m</source>
        <translation>Lavori completati: %v di %m</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Add job</source>
        <translation>Aggiungi lavoro</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>Invia in rete</translation>
    </message>
    <message>
        <source>Delete job</source>
        <translation>Elimina lavoro</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Incompatible Mode</source>
        <translation>Modalità incompatibile</translation>
    </message>
    <message>
        <source>Job &quot;%1&quot; cannot be sent to network rendering because it is in maximum time mode and maximum time mode can only be rendered locally.</source>
        <translation>Il lavoro &quot;%1&quot; non può essere inviato al rendering in rete perché è in modalità tempo massimo, che può essere elaborata solo in locale.</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>Aggiunta alla coda non riuscita</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>Impossibile aggiornare la coda.
Verificare di avere i permessi di scrittura su
%1</translation>
    </message>
    <message>
        <source>Error reading the queue</source>
        <translation>Errore di lettura della coda</translation>
    </message>
    <message>
        <source>Failed to read the queue file.
The queue will be reset.</source>
        <translation>Impossibile leggere il file della coda.
La coda verrà reimpostata.</translation>
    </message>
    <message>
        <source>Error resetting the queue</source>
        <translation>Errore di reimpostazione della coda</translation>
    </message>
    <message>
        <source>Failed to reset the queue.
Please manually delete the file %1</source>
        <translation>Impossibile reimpostare la coda.
Eliminare manualmente il file %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Ultima modifica: %1</translation>
    </message>
    <message>
        <source>Delete job?</source>
        <translation>Eliminare il lavoro?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected jobs?</source>
        <translation>Eliminare i lavori selezionati?</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>Eliminazione non riuscita</translation>
    </message>
    <message>
        <source>Failed to delete file.
Please make sure there is write permissions to
%1</source>
        <translation>Impossibile eliminare il file.
Verificare di avere i permessi di scrittura su
%1</translation>
    </message>
    <message>
        <source>Queue job %1 failed; it stays in the queue</source>
        <translation>Il lavoro in coda %1 non è riuscito e resta nella coda</translation>
    </message>
    <message>
        <source>Queue result saved to: %1</source>
        <translation>Risultato della coda salvato in: %1</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment successful</source>
        <translation>Pubblicazione FTP del VR in coda riuscita</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment failed</source>
        <translation>Pubblicazione FTP del VR in coda non riuscita</translation>
    </message>
    <message>
        <source>Cannot start %1 for the queue job %2</source>
        <translation>Impossibile avviare %1 per il lavoro in coda %2</translation>
    </message>
    <message>
        <source>Cancel render queue</source>
        <translation>Annulla coda di rendering</translation>
    </message>
    <message>
        <source>Do you wish to cancel the processing of the render queue?</source>
        <translation>Annullare l&apos;elaborazione della coda di rendering?</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2</source>
        <translation>Coda di rendering completata. Risultati salvati: %1 di %2</translation>
    </message>
    <message>
        <source>Queue result saved to: %1 (render region %2)</source>
        <translation>Risultato della coda salvato in: %1 (regione di rendering %2)</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2. Rendered as a render region only: %3</source>
        <translation>Coda di rendering completata. Risultati salvati: %1 di %2. Renderizzato solo come regione di rendering: %3</translation>
    </message>
</context>
<context>
    <name>LumRenderRegionTab</name>
    <message>
        <source>Region render</source>
        <translation>Rendering di una regione</translation>
    </message>
    <message>
        <source>Region position:</source>
        <translation>Posizione della regione:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Sinistra:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
</context>
<context>
    <name>LumRenderVRWidget</name>
    <message>
        <source>No centre chosen: all models turn about the point that the view looks at.</source>
        <translation>Nessun centro scelto: tutti i modelli ruotano attorno al punto verso cui guarda la vista.</translation>
    </message>
    <message>
        <source>Rotation Control</source>
        <translation>Controllo rotazione</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>Controllo fluidità</translation>
    </message>
    <message>
        <source>Animation Frames</source>
        <translation>Fotogrammi animazione</translation>
    </message>
    <message>
        <source>Time Range:</source>
        <translation>Intervallo di tempo:</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>Durata intera</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Area di lavoro</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>Animazione in loop</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>Fotogrammi orizzontali</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>Fotogrammi verticali</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>Numero di immagini da renderizzare</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>Incremento angolo orizzontale</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>Incremento angolo verticale</translation>
    </message>
    <message>
        <source>Resulting FPS</source>
        <translation>FPS risultanti</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Angle Control</source>
        <translation>Controllo angolo</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>Output LumetraVR</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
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
        <translation>Canale alfa</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Qualità immagine</translation>
    </message>
    <message>
        <source>Create iBooks widget</source>
        <translation>Crea widget iBooks</translation>
    </message>
    <message>
        <source>Create iBooks widget to use with iBooks author</source>
        <translation>Crea un widget iBooks da usare con iBooks Author</translation>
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
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Down-scale with browser width</source>
        <translation>Riduci in base alla larghezza del browser</translation>
    </message>
    <message>
        <source>If the width of the browser gets too small then scale VR down to fit.</source>
        <translation>Se la finestra del browser diventa troppo stretta, il VR viene ridotto per adattarsi.</translation>
    </message>
    <message>
        <source>Add resizable GUI button</source>
        <translation>Aggiungi pulsante di ridimensionamento</translation>
    </message>
    <message>
        <source>Add play GUI button</source>
        <translation>Aggiungi pulsante di riproduzione</translation>
    </message>
    <message>
        <source>Allow fullscreen mode by double-click</source>
        <translation>Consenti lo schermo intero con doppio clic</translation>
    </message>
    <message>
        <source>Show loading screen</source>
        <translation>Mostra schermata di caricamento</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>Dimensione massima immagine: 80x80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Name Of Div</source>
        <translation>Nome del div</translation>
    </message>
    <message>
        <source>Rotation Damping</source>
        <translation>Smorzamento rotazione</translation>
    </message>
    <message>
        <source>Mouse Sensitivity</source>
        <translation>Sensibilità del mouse</translation>
    </message>
    <message>
        <source>Zoom-In</source>
        <translation>Zoom avanti</translation>
    </message>
    <message>
        <source>Maximum Allowed Zoom-In Percent</source>
        <translation>Percentuale massima di zoom avanti</translation>
    </message>
    <message>
        <source>FTP Deployment</source>
        <translation>Pubblicazione FTP</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Remote root</source>
        <translation>Radice remota</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Credenziali</translation>
    </message>
    <message>
        <source>Anonymous login</source>
        <translation>Accesso anonimo</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Confirm before deployment</source>
        <translation>Conferma prima della pubblicazione</translation>
    </message>
    <message>
        <source>Confirm deployment after a VR has been rendered.</source>
        <translation>Chiedi conferma della pubblicazione dopo il rendering di un VR.</translation>
    </message>
    <message>
        <source>Generate embeddable HTML code</source>
        <translation>Genera codice HTML incorporabile</translation>
    </message>
    <message>
        <source>Embed FTP settings in ZSN file</source>
        <translation>Incorpora le impostazioni FTP nel file ZSN</translation>
    </message>
    <message>
        <source>Embedding settings will make it possible to have separate settings for different ZSN files.</source>
        <translation>Incorporando le impostazioni è possibile avere impostazioni diverse per ciascun file ZSN.</translation>
    </message>
    <message>
        <source>Test connectivity</source>
        <translation>Verifica connessione</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>Seleziona icona di caricamento</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>Immagini (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Anteprima non riuscita</translation>
    </message>
    <message>
        <source>Failed to render the preview image.</source>
        <translation>Impossibile eseguire il rendering dell&apos;immagine di anteprima.</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Fotogrammi</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>Creare un&apos;animazione per usare questa opzione.</translation>
    </message>
    <message>
        <source>Embedding settings</source>
        <translation>Incorporamento delle impostazioni</translation>
    </message>
    <message>
        <source>The FTP settings will be stored in the scene file, where anybody who opens the file can read them.
This is an easy way to keep a separate set of deployment settings for each model.</source>
        <translation>Le impostazioni FTP verranno salvate nel file della scena, dove chiunque apra il file potrà leggerle.
È un modo semplice per avere impostazioni di pubblicazione distinte per ogni modello.</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Impostazioni non valide</translation>
    </message>
    <message>
        <source>Fill out a correct host, username and password and try again.</source>
        <translation>Inserire host, nome utente e password corretti e riprovare.</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <comment>create the widget, for which device</comment>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>Horizontal Angle Begin</source>
        <translation>Angolo orizzontale iniziale</translation>
    </message>
    <message>
        <source>Horizontal Angle End</source>
        <translation>Angolo orizzontale finale</translation>
    </message>
    <message>
        <source>Vertical Angle Begin</source>
        <translation>Angolo verticale iniziale</translation>
    </message>
    <message>
        <source>Vertical Angle End</source>
        <translation>Angolo verticale finale</translation>
    </message>
</context>
<context>
    <name>LumResolutionPresets</name>
    <message>
        <source>The still image and the animation share this size; a VR set has its own.</source>
        <translation>L’immagine fissa e l’animazione condividono questa dimensione; un set VR ha la propria.</translation>
    </message>
</context>
<context>
    <name>LumRevisionManager</name>
    <message>
        <source>Revision Manager</source>
        <translation>Gestione revisioni</translation>
    </message>
    <message>
        <source>Revision list</source>
        <translation>Elenco revisioni</translation>
    </message>
    <message>
        <source>Preview revision</source>
        <translation>Anteprima revisione</translation>
    </message>
    <message>
        <source>Delete old revisions</source>
        <translation>Elimina revisioni precedenti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Revert to selected version</source>
        <translation>Ripristina la versione selezionata</translation>
    </message>
    <message>
        <source>Revision %1</source>
        <translation>Revisione %1</translation>
    </message>
    <message>
        <source>Latest revision</source>
        <translation>Ultima revisione</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>Revisioni</translation>
    </message>
    <message>
        <source>Please select a revision to revert to.</source>
        <translation>Selezionare una revisione da ripristinare.</translation>
    </message>
    <message>
        <source>Delete all old revisions and only keep the latest?</source>
        <translation>Eliminare tutte le revisioni precedenti e mantenere solo l&apos;ultima?</translation>
    </message>
</context>
<context>
    <name>LumRoughnessWidget</name>
    <message>
        <source>Gloss</source>
        <translation>Lucidità</translation>
    </message>
</context>
<context>
    <name>LumSaveColorToLibraryDialog</name>
    <message>
        <source>Color name</source>
        <translation>Nome colore</translation>
    </message>
    <message>
        <source>Select color group</source>
        <translation>Seleziona gruppo di colori</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>Selezionare un gruppo di colori.</translation>
    </message>
    <message>
        <source>Please give the color a name.</source>
        <translation>Assegnare un nome al colore.</translation>
    </message>
    <message>
        <source>Please select a color group:</source>
        <translation>Selezionare un gruppo di colori:</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>Nome colore:</translation>
    </message>
</context>
<context>
    <name>LumScaleWidget</name>
    <message>
        <source>Scale:</source>
        <translation>Scala:</translation>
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
        <translation>specchio</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Conversione della geometria Lumetra</translation>
    </message>
    <message>
        <source>Free Camera</source>
        <translation>Fotocamera libera</translation>
    </message>
</context>
<context>
    <name>LumScenePage</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Select Parts</source>
        <translation>Seleziona parti</translation>
    </message>
    <message>
        <source>Filter by Part Names</source>
        <translation>Filtra per nome parte</translation>
    </message>
    <message>
        <source>Filter by Material Names</source>
        <translation>Filtra per nome materiale</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Fotocamere</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Comprimi tutto</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Comprimi</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Espandi</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>Aggiungi fotocamera</translation>
    </message>
    <message>
        <source>Add Turntable</source>
        <translation>Aggiungi piattaforma rotante</translation>
    </message>
    <message>
        <source>Add Translation</source>
        <translation>Aggiungi traslazione</translation>
    </message>
    <message>
        <source>Add Rotation</source>
        <translation>Aggiungi rotazione</translation>
    </message>
    <message>
        <source>Add Sub-Group</source>
        <translation>Aggiungi sottogruppo</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>Incolla animazione</translation>
    </message>
    <message>
        <source>Paste linked animation</source>
        <translation>Incolla animazione collegata</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Edit material</source>
        <translation>Modifica materiale</translation>
    </message>
    <message>
        <source>Copy material</source>
        <translation>Copia materiale</translation>
    </message>
    <message>
        <source>Paste material</source>
        <translation>Incolla materiale</translation>
    </message>
    <message>
        <source>Link material</source>
        <translation>Collega materiale</translation>
    </message>
    <message>
        <source>Unlink material</source>
        <translation>Scollega materiale</translation>
    </message>
    <message>
        <source>Change material type</source>
        <translation>Cambia tipo di materiale</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilità</translation>
    </message>
    <message>
        <source>Show all parts</source>
        <translation>Mostra tutte le parti</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>Mostra solo</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>Guarda verso</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>Aggiungi al gruppo</translation>
    </message>
    <message>
        <source>Set as active camera</source>
        <translation>Imposta come fotocamera attiva</translation>
    </message>
    <message>
        <source>Add Orbit</source>
        <translation>Aggiungi orbita</translation>
    </message>
    <message>
        <source>Add Inclination</source>
        <translation>Aggiungi inclinazione</translation>
    </message>
    <message>
        <source>Add Zoom</source>
        <translation>Aggiungi zoom</translation>
    </message>
    <message>
        <source>Exit camera edit</source>
        <translation>Esci dalla modifica fotocamera</translation>
    </message>
    <message>
        <source>Edit camera</source>
        <translation>Modifica fotocamera</translation>
    </message>
    <message>
        <source>Copy animation</source>
        <translation>Copia animazione</translation>
    </message>
    <message>
        <source>Unlink animation</source>
        <translation>Scollega animazione</translation>
    </message>
    <message>
        <source>zoom %1</source>
        <translation>zoom %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed to paste animation to node.</source>
        <translation>Impossibile incollare l&apos;animazione nel nodo.</translation>
    </message>
    <message>
        <source>Select Material Type</source>
        <translation>Seleziona tipo di materiale</translation>
    </message>
    <message>
        <source>Remove parts?</source>
        <translation>Rimuovere le parti?</translation>
    </message>
    <message>
        <source>Remove part?</source>
        <translation>Rimuovere la parte?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the parts?</source>
        <translation>Eliminare le parti?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the part?</source>
        <translation>Eliminare la parte?</translation>
    </message>
    <message>
        <source>Delete Animation?</source>
        <translation>Eliminare l&apos;animazione?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the animation?</source>
        <translation>Vuoi davvero eliminare l&apos;animazione?</translation>
    </message>
    <message>
        <source>Delete Camera?</source>
        <translation>Eliminare la fotocamera?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the camera?</source>
        <translation>Vuoi davvero eliminare la fotocamera?</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Elimina selezionati</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected nodes?</source>
        <translation>Eliminare i nodi selezionati?</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Enter new group name</source>
        <translation>Inserire il nome del nuovo gruppo</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>piattaforma rotante %1</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>traslazione %1</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>rotazione %1</translation>
    </message>
    <message>
        <source>vr_object %1</source>
        <translation>oggetto VR %1</translation>
    </message>
    <message>
        <source>vr_camera %1</source>
        <translation>fotocamera VR %1</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>orbita %1</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>inclinazione %1</translation>
    </message>
    <message>
        <source>LumetraVR Object</source>
        <translation>Oggetto LumetraVR</translation>
    </message>
    <message>
        <source>LumetraVR Camera</source>
        <translation>Fotocamera LumetraVR</translation>
    </message>
    <message>
        <source>Unlock camera</source>
        <translation>Sblocca fotocamera</translation>
    </message>
    <message>
        <source>Lock camera</source>
        <translation>Blocca fotocamera</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtro:</translation>
    </message>
</context>
<context>
    <name>LumSceneSelectionDialog</name>
    <message>
        <source>Apply Template to Selection</source>
        <translation>Applica modello alla selezione</translation>
    </message>
    <message>
        <source>Select Model or Parts to Apply Material Template</source>
        <translation>Seleziona il modello o le parti a cui applicare il modello di materiale</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelli</translation>
    </message>
</context>
<context>
    <name>LumSceneTreeWidget</name>
    <message>
        <source>Parts</source>
        <translation>Parti</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiali</translation>
    </message>
    <message>
        <source>Change Scene Hierarchy</source>
        <translation>Modifica gerarchia della scena</translation>
    </message>
    <message>
        <source>You are about to make changes to the scene hierarchy.
This will break update geometry and live linking.
Do you wish to continue?</source>
        <translation>Si sta per modificare la gerarchia della scena.
L&apos;aggiornamento della geometria e il collegamento dal vivo non funzioneranno più.
Continuare?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>Impossibile rinominare &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>LumSearchLineEdit</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>LumSettingsPage</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>Rimbalzi dei raggi</translation>
    </message>
    <message>
        <source>Indirect Bounces</source>
        <translation>Rimbalzi indiretti</translation>
    </message>
    <message>
        <source>Shadow Quality</source>
        <translation>Qualità ombre</translation>
    </message>
    <message>
        <source>Bloom Intensity</source>
        <translation>Intensità bloom</translation>
    </message>
    <message>
        <source>Bloom Radius</source>
        <translation>Raggio bloom</translation>
    </message>
    <message>
        <source>Vignetting Strength</source>
        <translation>Intensità vignettatura</translation>
    </message>
    <message>
        <source>Lock Aspect</source>
        <translation>Blocca proporzioni</translation>
    </message>
    <message>
        <source>Lock Resolution</source>
        <translation>Blocca risoluzione</translation>
    </message>
    <message>
        <source>Self Shadows</source>
        <translation>Ombre proprie</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>Illuminazione globale</translation>
    </message>
    <message>
        <source>Ground Illumination</source>
        <translation>Illuminazione del terreno</translation>
    </message>
    <message>
        <source>Focused Caustics</source>
        <translation>Caustiche focalizzate</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Regolazioni</translation>
    </message>
</context>
<context>
    <name>LumShell</name>
    <message>
        <source>Could not open %1.</source>
        <translation>Impossibile aprire %1.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 è terminato con lo stato %2.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>Impossibile avviare %1.</translation>
    </message>
    <message>
        <source>No program to show web pages was found on this computer. Open the page by hand in a web browser.</source>
        <translation>Su questo computer non è stato trovato alcun programma per mostrare le pagine web. Aprire la pagina a mano in un browser web.</translation>
    </message>
    <message>
        <source>No program to show folders was found on this computer.</source>
        <translation>Su questo computer non è stato trovato alcun programma per mostrare le cartelle.</translation>
    </message>
    <message>
        <source>No program to open this kind of file was found on this computer.</source>
        <translation>Su questo computer non è stato trovato alcun programma che apra questo tipo di file.</translation>
    </message>
    <message>
        <source>The web browser of this computer could not show the page. Open the page by hand in a web browser.</source>
        <translation>Il browser web di questo computer non è riuscito a mostrare la pagina. Aprire la pagina a mano in un browser web.</translation>
    </message>
    <message>
        <source>The program that shows folders on this computer could not show the folder.</source>
        <translation>Il programma che mostra le cartelle su questo computer non è riuscito a mostrare la cartella.</translation>
    </message>
    <message>
        <source>The program that opens this kind of file on this computer could not open it.</source>
        <translation>Il programma che apre questo tipo di file su questo computer non è riuscito ad aprirlo.</translation>
    </message>
</context>
<context>
    <name>LumSplashWindow</name>
    <message>
        <source>Initializing...</source>
        <translation>Inizializzazione...</translation>
    </message>
</context>
<context>
    <name>LumStereoscopicDialog</name>
    <message>
        <source>Stereoscopic rendering</source>
        <translation>Rendering stereoscopico</translation>
    </message>
    <message>
        <source>Lumetra Stereoscopic Settings</source>
        <translation>Impostazioni stereoscopiche di Lumetra</translation>
    </message>
    <message>
        <source>Eye distance</source>
        <translation>Distanza interoculare</translation>
    </message>
    <message>
        <source>Enable Stereoscopic Mode</source>
        <translation>Abilita modalità stereoscopica</translation>
    </message>
    <message>
        <source>Restart Lumetra</source>
        <translation>Riavvia Lumetra</translation>
    </message>
    <message>
        <source>Please restart Lumetra to enable stereoscopic rendering.</source>
        <translation>Riavviare Lumetra per abilitare il rendering stereoscopico.</translation>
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
        <translation>Nessuna
texture
caricata</translation>
    </message>
</context>
<context>
    <name>LumTextureMapInputWidget</name>
    <message>
        <source>Load new texture</source>
        <translation>Carica nuova texture</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>Elimina texture</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>Ricarica texture</translation>
    </message>
    <message>
        <source>Blend with Color:</source>
        <translation>Fondi con il colore:</translation>
    </message>
    <message>
        <source>Show texture</source>
        <translation>Mostra texture</translation>
    </message>
    <message>
        <source>Texture:</source>
        <translation>Texture:</translation>
    </message>
</context>
<context>
    <name>LumTexturePositioning</name>
    <message>
        <source>Mapping Tool</source>
        <translation>Strumento di mappatura</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
</context>
<context>
    <name>LumTimeEdit</name>
    <message>
        <source>&quot;%1&quot; is not a time: type minutes.seconds.milliseconds, such as 01.30.500, with minutes and seconds up to 59.</source>
        <translation>&quot;%1&quot; non è un tempo: digitare minuti.secondi.millisecondi, ad esempio 01.30.500, con minuti e secondi fino a 59.</translation>
    </message>
</context>
<context>
    <name>LumTimelineContext</name>
    <message>
        <source>Root timeline</source>
        <translation>Timeline principale</translation>
    </message>
</context>
<context>
    <name>LumTimelineEditor</name>
    <message>
        <source>Start: %1</source>
        <translation>Inizio: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>Fine: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Durata: %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineSettings</name>
    <message>
        <source>Timeline settings</source>
        <translation>Impostazioni timeline</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Fotogrammi</translation>
    </message>
    <message>
        <source>Max seconds per frame</source>
        <translation>Secondi massimi per fotogramma</translation>
    </message>
    <message>
        <source>Max samples per frames</source>
        <translation>Campioni massimi per fotogramma</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>FPS</translation>
    </message>
    <message>
        <source>Timeline unit</source>
        <translation>Unità della timeline</translation>
    </message>
    <message>
        <source>Preview settings</source>
        <translation>Impostazioni anteprima</translation>
    </message>
    <message>
        <source>Please enter a frame rate from 1 to 120.</source>
        <translation>Inserire una frequenza fotogrammi da 1 a 120.</translation>
    </message>
    <message>
        <source>You have chosen a FPS higher than 60.
Are you sure you want to continue?</source>
        <translation>È stato scelto un valore di FPS superiore a 60.
Continuare?</translation>
    </message>
</context>
<context>
    <name>LumTimelineTree</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Aggiungi alla cartella</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <source>Add sub-folder</source>
        <translation>Aggiungi sottocartella</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Specchia</translation>
    </message>
    <message>
        <source>The name will change to &quot;%1&quot; because vertical pipes, forward and back slashes are not allowed.</source>
        <translation>Il nome diventerà &quot;%1&quot; perché le barre verticali e le barre normali e inverse non sono consentite.</translation>
    </message>
    <message>
        <source>Do you accept this name?</source>
        <translation>Accettare questo nome?</translation>
    </message>
    <message>
        <source>Name change</source>
        <translation>Modifica del nome</translation>
    </message>
    <message>
        <source>Create or add to folder</source>
        <translation>Crea o aggiungi alla cartella</translation>
    </message>
    <message>
        <source>Input folder name:</source>
        <translation>Inserire il nome della cartella:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Rinomina cartella</translation>
    </message>
    <message>
        <source>Input new folder name:</source>
        <translation>Inserire il nuovo nome della cartella:</translation>
    </message>
    <message>
        <source>A folder of that name exists already.</source>
        <translation>Esiste già una cartella con questo nome.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>Eliminare?</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>specchio</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>duplicato</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Fotogramma %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineTreeHeaderView</name>
    <message>
        <source>Start: %1</source>
        <translation>Inizio: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>Fine: %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineWindow</name>
    <message>
        <source>Animation</source>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Riavvolgi</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Timeline settings</source>
        <translation>Impostazioni timeline</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>Procedura guidata animazione</translation>
    </message>
    <message>
        <source>Animation Preview</source>
        <translation>Anteprima animazione</translation>
    </message>
    <message>
        <source>No animation is applied.
Please create or activate an animation to use this feature.</source>
        <translation>Nessuna animazione applicata.
Creare o attivare un&apos;animazione per usare questa funzione.</translation>
    </message>
</context>
<context>
    <name>LumTransformationProperties</name>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Move Tool</source>
        <translation>Strumento di spostamento</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>Aggancia al terreno</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traslazione</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
</context>
<context>
    <name>LumUndo</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Resolution change</source>
        <translation>Modifica risoluzione</translation>
    </message>
    <message>
        <source>Settings change</source>
        <translation>Modifica impostazioni</translation>
    </message>
    <message>
        <source>New environment</source>
        <translation>Nuovo ambiente</translation>
    </message>
    <message>
        <source>New backplate</source>
        <translation>Nuovo backplate</translation>
    </message>
    <message>
        <source>Camera change</source>
        <translation>Modifica fotocamera</translation>
    </message>
    <message>
        <source>Node delete</source>
        <translation>Eliminazione nodo</translation>
    </message>
    <message>
        <source>Node undelete</source>
        <translation>Ripristino nodo</translation>
    </message>
    <message>
        <source>Node hide</source>
        <translation>Nascondi nodo</translation>
    </message>
    <message>
        <source>Node show</source>
        <translation>Mostra nodo</translation>
    </message>
    <message>
        <source>Material change</source>
        <translation>Modifica materiale</translation>
    </message>
    <message>
        <source>Material assign</source>
        <translation>Assegnazione materiale</translation>
    </message>
    <message>
        <source>Material link</source>
        <translation>Collegamento materiale</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>Sposta modello</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>Sposta parte</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Sposta selezione</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>Aggancia al terreno</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Move Animation</source>
        <translation>Sposta animazione</translation>
    </message>
    <message>
        <source>Stretch Animation</source>
        <translation>Allunga animazione</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Rinomina cartella</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <translation>Aggiungi alla cartella</translation>
    </message>
    <message>
        <source>Add Sub-folder</source>
        <translation>Aggiungi sottocartella</translation>
    </message>
    <message>
        <source>Arrange Animations</source>
        <translation>Riordina animazioni</translation>
    </message>
    <message>
        <source>Duplicate Animation</source>
        <translation>Duplica animazione</translation>
    </message>
    <message>
        <source>Mirror Animation</source>
        <translation>Specchia animazione</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Render layer change</source>
        <translation>Modifica livello di rendering</translation>
    </message>
    <message>
        <source>Environment transformation</source>
        <translation>Trasformazione ambiente</translation>
    </message>
    <message>
        <source>Add animation</source>
        <translation>Aggiungi animazione</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>Incolla animazione</translation>
    </message>
    <message>
        <source>Animation change</source>
        <translation>Modifica animazione</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Trasla</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>Profondità di campo</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Reorganize scene tree</source>
        <translation>Riorganizza albero della scena</translation>
    </message>
</context>
<context>
    <name>LumVRFtp</name>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Do you want to deploy to FTP now?</source>
        <translation>Pubblicare ora via FTP?</translation>
    </message>
    <message>
        <source>iframe tag</source>
        <translation>Tag iframe</translation>
    </message>
    <message>
        <source>Use the following iframe HTML tag to embed the VR rendering into your site. The iframe values can be updated to correct the source location of the VR or adjust width and height.</source>
        <translation>Usare il seguente tag HTML iframe per incorporare il rendering VR nel proprio sito. I valori dell&apos;iframe possono essere modificati per correggere la posizione di origine del VR o regolarne larghezza e altezza.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
</context>
<context>
    <name>LumVRFtpDialog</name>
    <message>
        <source>Testing FTP settings</source>
        <translation>Verifica delle impostazioni FTP</translation>
    </message>
    <message>
        <source>VR FTP Deployment</source>
        <translation>Pubblicazione FTP del VR</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Could not find data directory at %1!

Aborting deployment..</source>
        <translation>Impossibile trovare la cartella dei dati in %1!

Pubblicazione interrotta..</translation>
    </message>
    <message>
        <source>Creating index..</source>
        <translation>Creazione dell&apos;indice..</translation>
    </message>
    <message>
        <source>Post indexing..</source>
        <translation>Post-indicizzazione..</translation>
    </message>
    <message>
        <source>Settings are valid and working!</source>
        <translation>Le impostazioni sono valide e funzionanti!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Authenticated..</source>
        <translation>Autenticato..</translation>
    </message>
    <message>
        <source>Authenticating..</source>
        <translation>Autenticazione..</translation>
    </message>
    <message>
        <source>Connecting to server..</source>
        <translation>Connessione al server..</translation>
    </message>
    <message>
        <source>Commencing transfer..</source>
        <translation>Avvio del trasferimento..</translation>
    </message>
    <message>
        <source>Settings are not valid..

%1</source>
        <translation>Le impostazioni non sono valide..

%1</translation>
    </message>
    <message>
        <source>%1

Aborting deployment..</source>
        <translation>%1

Pubblicazione interrotta..</translation>
    </message>
    <message>
        <source>%1 of %2 files transferred
%3 of %4 @ %7/s
%5 elapsed, %6 ETR</source>
        <translation>%1 file su %2 trasferiti
%3 su %4 a %7/s
%5 trascorsi, %6 rimanenti</translation>
    </message>
    <message>
        <source>Transmission finished in %1 (%2 in total)</source>
        <translation>Trasferimento completato in %1 (%2 in totale)</translation>
    </message>
</context>
<context>
    <name>LumVRFtpUploader</name>
    <message>
        <source>The FTP settings hold a line break</source>
        <translation>Le impostazioni FTP contengono un&apos;interruzione di riga</translation>
    </message>
    <message>
        <source>The file name %1 holds a line break</source>
        <translation>Il nome file %1 contiene un&apos;interruzione di riga</translation>
    </message>
</context>
<context>
    <name>LumVRIBooksWidgetDialog</name>
    <message>
        <source>iBooks Widget Usage</source>
        <translation>Uso del widget iBooks</translation>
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
        <translation>Il widget iBooks è stato creato e si trova qui:
%1

Per usarlo, aprire iBooks Author e creare un nuovo libro. Trovare il file e trascinarlo
nel libro. In alternativa, fare clic sul menu &quot;Inserisci&quot; -&gt; &quot;Widget&quot;
-&gt; &quot;HTML&quot;. Viene creato un widget nella pagina corrente. Mostrare l&apos;Inspector
(menu &quot;Vista&quot; -&gt; &quot;Mostra Inspector&quot;), selezionare &quot;Inspector widget&quot; e
scegliere il widget.

Per visualizzarlo su un iPad, fare clic sul pulsante &quot;Anteprima&quot; mentre un
iPad è collegato al computer. In alternativa, esportare l&apos;iBook in un
file e trasferirlo con iTunes.</translation>
    </message>
    <message>
        <source>Don&apos;t show this message next time</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
</context>
<context>
    <name>LumVRRotationCenterWidget</name>
    <message>
        <source>Environment</source>
        <translation>Ambiente</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>All models turn about the environment&apos;s vertical axis.</source>
        <translation>Tutti i modelli ruotano attorno all&apos;asse verticale dell&apos;ambiente.</translation>
    </message>
    <message>
        <source>All models turn together about their common centre.</source>
        <translation>Tutti i modelli ruotano insieme attorno al loro centro comune.</translation>
    </message>
    <message>
        <source>All models turn together about the part chosen below.</source>
        <translation>Tutti i modelli ruotano insieme attorno alla parte scelta qui sotto.</translation>
    </message>
</context>
<context>
    <name>LumVRWizard</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Render Options</source>
        <translation>Opzioni di rendering</translation>
    </message>
    <message>
        <source>Choose object to be used for LumetraVR center.</source>
        <translation>Scegliere l&apos;oggetto da usare come centro del LumetraVR.</translation>
    </message>
    <message>
        <source>LumetraVR Wizard</source>
        <translation>Procedura guidata LumetraVR</translation>
    </message>
    <message>
        <source>Render Now</source>
        <translation>Avvia rendering</translation>
    </message>
    <message>
        <source>Please specify a name.</source>
        <translation>Specificare un nome.</translation>
    </message>
</context>
<context>
    <name>LumVRWizardAnimationPage</name>
    <message>
        <source>Frames</source>
        <translation>Fotogrammi</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>Animazione in loop</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>Durata intera</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Area di lavoro</translation>
    </message>
    <message>
        <source>Time range:</source>
        <translation>Intervallo di tempo:</translation>
    </message>
    <message>
        <source>Resulting FPS:</source>
        <translation>FPS risultanti:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>LumetraVR Animation</source>
        <translation>Animazione LumetraVR</translation>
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
        <translation>Distanza (carrello)</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>Azimut (orbita)</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>Inclinazione (elevazione)</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Prospettiva</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>Metà</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Terzi</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Quarti</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Pick Initial LumetraVR View</source>
        <translation>Scegli la vista iniziale del LumetraVR</translation>
    </message>
</context>
<context>
    <name>LumVRWizardFramesPage</name>
    <message>
        <source>Angle Control</source>
        <translation>Controllo angolo</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>Controllo fluidità</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>Fotogrammi orizzontali</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>Fotogrammi verticali</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>Numero di immagini da renderizzare</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>Incremento angolo orizzontale</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>Incremento angolo verticale</translation>
    </message>
    <message>
        <source>Set LumetraVR Smoothness</source>
        <translation>Imposta la fluidità del LumetraVR</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>The Inclination angle of the camera is not part of the chosen Vertical Angle interval.</source>
        <translation>L&apos;angolo di inclinazione della fotocamera non rientra nell&apos;intervallo di angoli verticali scelto.</translation>
    </message>
    <message>
        <source>The Inclination angle is %1, but the vertical angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>L&apos;angolo di inclinazione è %1, ma l&apos;intervallo di angoli verticali è compreso tra %2 e %3.
Continuare?</translation>
    </message>
    <message>
        <source>The Azimuth angle of the camera is not part of the chosen horizontal angle interval.</source>
        <translation>L&apos;angolo di azimut della fotocamera non rientra nell&apos;intervallo di angoli orizzontali scelto.</translation>
    </message>
    <message>
        <source>The Azimuth angle is %1, but the horizontal angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>L&apos;angolo di azimut è %1, ma l&apos;intervallo di angoli orizzontali è compreso tra %2 e %3.
Continuare?</translation>
    </message>
</context>
<context>
    <name>LumVRWizardModelWidget</name>
    <message>
        <source>Pick LumetraVR rotation center</source>
        <translation>Scegli il centro di rotazione del LumetraVR</translation>
    </message>
</context>
<context>
    <name>LumVRWizardRenderPage</name>
    <message>
        <source>Render Now renders the set here, in a render window. For a render in the background or in the queue, use Render Options.</source>
        <translation>«Avvia rendering» esegue il rendering della serie qui, in una finestra di rendering. Per il rendering in background o in coda, usa «Opzioni di rendering».</translation>
    </message>
    <message>
        <source>Afterwards the view stays where the set was rendered from, so that the scene saved then renders the same set. Cancel gives you your own view back.</source>
        <translation>In seguito la vista resta dove è stata renderizzata la serie, così la scena salvata allora produce la stessa serie. «Annulla» ti restituisce la tua vista.</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>Output LumetraVR</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Loading icon</source>
        <translation>Icona di caricamento</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>Dimensione massima immagine: 80x80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Set LumetraVR Output</source>
        <translation>Imposta l&apos;output del LumetraVR</translation>
    </message>
    <message>
        <source>None selected</source>
        <translation>Nessuna selezione</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>Seleziona icona di caricamento</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>Immagini (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>LumVRWizardStartPage</name>
    <message>
        <source>Turntable</source>
        <translation>Piattaforma rotante</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sferico</translation>
    </message>
    <message>
        <source>Hemispherical</source>
        <translation>Emisferico</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>Rotazione libera</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>Which type of LumetraVR do you want to create?</source>
        <translation>Quale tipo di LumetraVR si desidera creare?</translation>
    </message>
    <message>
        <source>Pick LumetraVR Mode</source>
        <translation>Scegli la modalità LumetraVR</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>Creare un&apos;animazione per usare questa opzione.</translation>
    </message>
</context>
<context>
    <name>LumWelcomeWidget</name>
    <message>
        <source>&lt;h3&gt;Welcome to Lumetra %1&lt;/h3&gt;&lt;p&gt;Begin by importing one of your models by clicking on &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; in the toolbar.&lt;/p&gt;&lt;p&gt;Or, open a project(.zsn) by going to File-&gt;Open&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Benvenuto in Lumetra %1&lt;/h3&gt;&lt;p&gt;Per iniziare, importare uno dei propri modelli facendo clic su &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; nella barra degli strumenti.&lt;/p&gt;&lt;p&gt;Oppure aprire un progetto (.zsn) da File-&gt;Apri&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this dialog again</source>
        <translation>Non mostrare più questa finestra</translation>
    </message>
</context>
<context>
    <name>MISC</name>
    <message>
        <source>Editing %1 camera</source>
        <translation>Modifica della fotocamera %1</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::LumRoughnessWidget</name>
    <message>
        <source>Metal Gloss</source>
        <translation>Lucidità metallo</translation>
    </message>
    <message>
        <source>Clear-coat Gloss</source>
        <translation>Lucidità vernice trasparente</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Merging Parts</source>
        <translation>Unione delle parti</translation>
    </message>
    <message>
        <source>Preparing Geometry</source>
        <translation>Preparazione della geometria</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Conversione della geometria Lumetra</translation>
    </message>
    <message>
        <source>Processing Geometry</source>
        <translation>Elaborazione della geometria</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>Impossibile creare la nuova cartella in %1.
Verificare i permessi di scrittura.</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>Modello di materiale</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>Impossibile salvare il modello di materiale %1.</translation>
    </message>
    <message>
        <source>Cannot create animation output folder: %1</source>
        <translation>Impossibile creare la cartella di output dell&apos;animazione: %1</translation>
    </message>
    <message>
        <source>Could not find FFMPEG executable %1</source>
        <translation>Impossibile trovare l&apos;eseguibile FFMPEG %1</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Could not find any frames to process in %1</source>
        <translation>Nessun fotogramma da elaborare in %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2! Error code %3</source>
        <translation>Impossibile copiare %1 in %2! Codice di errore %3</translation>
    </message>
    <message>
        <source>Default loading icon</source>
        <translation>Icona di caricamento predefinita</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Invalid VR name &quot;%1&quot;.</source>
        <translation>Nome VR &quot;%1&quot; non valido.</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>Impossibile creare la cartella di output %1</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sovrascrivi</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 esiste già.
Sovrascriverlo?</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>Impossibile scrivere l&apos;output VR in %1. I fotogrammi sono conservati in %2.</translation>
    </message>
    <message>
        <source>Cannot load the file transfer library: %1</source>
        <translation>Impossibile caricare la libreria per il trasferimento dei file: %1</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Connessione rifiutata dall&apos;host %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Replace iBooks Widget</source>
        <translation>Sostituisci widget iBooks</translation>
    </message>
    <message>
        <source>Do you want to replace the iBooks widget?</source>
        <translation>Sostituire il widget iBooks?</translation>
    </message>
    <message>
        <source>Copying files..</source>
        <translation>Copia dei file..</translation>
    </message>
    <message>
        <source>Creating VR..</source>
        <translation>Creazione del VR..</translation>
    </message>
    <message>
        <source>Checking Geometry</source>
        <translation>Controllo della geometria</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped before its first picture: no picture was kept.</source>
        <translation>Il set LumetraVR è stato interrotto prima della sua prima immagine: non è stata conservata alcuna immagine.</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped and no viewer was made of it. The pictures rendered so far, %1 of %2, are in %3.</source>
        <translation>Il set LumetraVR è stato interrotto e non ne è stato creato alcun visualizzatore. Le immagini renderizzate finora, %1 di %2, si trovano in %3.</translation>
    </message>
</context>
<context>
    <name>RTNetwork</name>
    <message>
        <source>The Network API has no more slaves available and is shutting down.</source>
        <translation>La rete non ha più nodi di calcolo disponibili e si sta chiudendo.</translation>
    </message>
    <message>
        <source>All slaves failed to load the scene</source>
        <translation>Nessun nodo di calcolo è riuscito a caricare la scena</translation>
    </message>
</context>
<context>
    <name>Zip</name>
    <message>
        <source>File exists. Choose new destination for extraction.</source>
        <translation>Il file esiste. Scegliere una nuova destinazione per l&apos;estrazione.</translation>
    </message>
    <message>
        <source>The package %1 is refused: its %2 MB would unpack to %3 MB, which only a damaged or hostile package claims.</source>
        <translation>Il pacchetto %1 è rifiutato: i suoi %2 MB si espanderebbero in %3 MB, cosa che dichiara solo un pacchetto danneggiato o malevolo.</translation>
    </message>
    <message>
        <source>The package %1 is refused: it would unpack to %2 MB, and %3 has only %4 MB free.</source>
        <translation>Il pacchetto %1 è rifiutato: si espanderebbe in %2 MB e %3 ha solo %4 MB liberi.</translation>
    </message>
</context>
<context>
    <name>zevImport_manager</name>
    <message>
        <source>Lumetra %1 Import Error</source>
        <translation>Errore di importazione di Lumetra %1</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>Formato di file sconosciuto</translation>
    </message>
    <message>
        <source>Cannot start new thread</source>
        <translation>Impossibile avviare un nuovo thread</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Impossibile aprire %1</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>Impossibile leggere i dati da %1</translation>
    </message>
    <message>
        <source>Unsupported ZSN version in file %1. You need a newer version of Lumetra.</source>
        <translation>Versione ZSN non supportata nel file %1. È necessaria una versione più recente di Lumetra.</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file</source>
        <translation>%1 non è un file ZSN valido</translation>
    </message>
    <message>
        <source>Unknown error?</source>
        <translation>Errore sconosciuto?</translation>
    </message>
    <message>
        <source>Make sure Alias is installed and the path to the Alias binaries is in the environment variable PATH.</source>
        <translation>Verificare che Alias sia installato e che il percorso dei suoi eseguibili sia nella variabile d&apos;ambiente PATH.</translation>
    </message>
    <message>
        <source>Please reinstall Lumetra or contact %1.</source>
        <translation>Reinstallare Lumetra o contattare %1.</translation>
    </message>
    <message>
        <source>Cannot start importer (%1) (error code %2)</source>
        <translation>Impossibile avviare l&apos;importatore (%1) (codice di errore %2)</translation>
    </message>
    <message>
        <source>Could not find any installation of Maya 2011, 2012 or 2013.
Please install Maya and retry.</source>
        <translation>Impossibile trovare un&apos;installazione di Maya 2011, 2012 o 2013.
Installare Maya e riprovare.</translation>
    </message>
    <message>
        <source>There was an error importing this file</source>
        <translation>Si è verificato un errore durante l&apos;importazione del file</translation>
    </message>
    <message>
        <source>Could not start importer</source>
        <translation>Impossibile avviare l&apos;importatore</translation>
    </message>
    <message>
        <source>Failed importing geometry</source>
        <translation>Importazione della geometria non riuscita</translation>
    </message>
    <message>
        <source>Inside Rhino, please select View/Shaded prior to saving it.</source>
        <translation>In Rhino, selezionare Vista/Ombreggiata prima di salvare.</translation>
    </message>
    <message>
        <source>You may need to export polygonal data from your modeling system.</source>
        <translation>Potrebbe essere necessario esportare dati poligonali dal proprio software di modellazione.</translation>
    </message>
    <message>
        <source>%1 does not contain 3d geometry.
%2
For additional help please contact %3</source>
        <translation>%1 non contiene geometria 3D.
%2
Per ulteriore assistenza contattare %3</translation>
    </message>
    <message>
        <source>Failed reading %1</source>
        <translation>Lettura di %1 non riuscita</translation>
    </message>
    <message>
        <source>%1 files cannot be imported: Lumetra has no importer for them.</source>
        <translation>Impossibile importare i file %1: Lumetra non dispone di un importatore per questo formato.</translation>
    </message>
    <message>
        <source>The file is damaged: the importer stopped while reading it.</source>
        <translation>Il file è danneggiato: l&apos;importatore si è interrotto durante la lettura.</translation>
    </message>
    <message numerus="yes">
        <source>The file may be damaged: the importer was still reading it after %n minute(s) and was ended.</source>
        <translation>
            <numerusform>Il file potrebbe essere danneggiato: l&apos;importatore lo stava ancora leggendo dopo %n minuto ed è stato terminato.</numerusform>
            <numerusform>Il file potrebbe essere danneggiato: l&apos;importatore lo stava ancora leggendo dopo %n minuti ed è stato terminato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No live-link client connected within %n second(s).</source>
        <translation>
            <numerusform>Nessun client del collegamento dal vivo connesso entro %n secondo.</numerusform>
            <numerusform>Nessun client del collegamento dal vivo connesso entro %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was read with errors, and parts of it may be missing.</source>
        <translation>Il file è stato letto con errori e alcune sue parti potrebbero mancare.</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the file names them:</source>
        <translation>Alcune immagini di %1 non si trovano dove il file le indica:</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: another program uses port %1. Choose another port under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>Il collegamento dal vivo è attivo, ma non è in ascolto: un altro programma usa la porta %1. Scegli un’altra porta in Modifica &gt; Preferenze &gt; Avanzate, poi disattiva e riattiva il collegamento dal vivo.</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: only the system may open port %1. Choose a port above 1023 under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>Il collegamento dal vivo è attivo, ma non è in ascolto: solo il sistema può aprire la porta %1. Scegli una porta superiore a 1023 in Modifica &gt; Preferenze &gt; Avanzate, poi disattiva e riattiva il collegamento dal vivo.</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: port %1 could not be opened (%2).</source>
        <translation>Il collegamento dal vivo è attivo, ma non è in ascolto: non è stato possibile aprire la porta %1 (%2).</translation>
    </message>
</context>
<context>
    <name>zevLink_receiver</name>
    <message>
        <source>The live link client did not identify itself</source>
        <translation>Il client del collegamento dal vivo non si è identificato</translation>
    </message>
    <message>
        <source>The live link scene has groups nested deeper than %1 levels</source>
        <translation>La scena del collegamento dal vivo contiene gruppi annidati oltre %1 livelli</translation>
    </message>
    <message>
        <source>Incorrect link request version</source>
        <translation>Versione della richiesta di collegamento non corretta</translation>
    </message>
</context>
<context>
    <name>zevQt_win</name>
    <message>
        <source>Rendering</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message numerus="yes">
        <source>%n core(s)</source>
        <translation>
            <numerusform>%n core</numerusform>
            <numerusform>%n core</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Stop rendering now?</source>
        <translation>Interrompere ora il rendering?</translation>
    </message>
    <message>
        <source>Save and stop</source>
        <translation>Salva e interrompi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
</TS>
