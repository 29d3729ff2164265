<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>API</name>
    <message>
        <source>Abbe number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbe Number (Dispersion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to back of geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to front of geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axial Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backscatter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backside Base Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backside Wire Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Transmission Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bump Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bumpiness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear-coat Refraction Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear-coat Roughness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clip geometry below ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contour Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contour Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contour Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contour width is in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffuse Transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dispersion Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edginess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment Shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fall-off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fresnel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glossy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glossy Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indirect multiplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interior Edge Contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Culling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ior out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metal Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metal Coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metal flake size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metal Flake Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metal flake visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metal Flake Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metal Roughness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metal samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalmap angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalmap height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalmap shift u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalmap shift v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalmap tile u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalmap tile v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalmap wrapmode u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalmap wrapmode v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline Contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reflectivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refraction Index Outside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roughness Transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roughness x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roughness X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roughness y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roughness Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow modulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Multiplier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular shift u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular shift v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular tile u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular tile v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular Transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular wrapmode u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular wrapmode v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specularmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subsurface Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture modulate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture shift u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture shift v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture tile u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture tile v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture wrapmode u</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture wrapmode v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform Obj To Uv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translucency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twosided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-sided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use color map alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Diffuse Map Alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vein Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vein Noise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vein Noise Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible in Caustics (experimental)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible to Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible to the eye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible in reflections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible in Reflections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible in Shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchJob</name>
    <message>
        <source>Cannot start Lumetra 4 (already installed?)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4. Incompatible zevrender version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra 4 requires a CPU that contains the SSE2 instruction set or better.You will not be able to run Lumetra 4 on this machine.Contact Orvane with any questions at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4 API
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not initialize Lumetra 4
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed reading input file &quot;%1&quot;. Please contact %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create folder %1.
Please check permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalConnection</name>
    <message>
        <source>Connection error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalSocket</name>
    <message>
        <source>Connection error: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumAboutDialog</name>
    <message>
        <source>Disclaimers</source>
        <translation type="unfinished">Avisos legales</translation>
    </message>
    <message>
        <source>Light for your products</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumAddColorDialog</name>
    <message>
        <source>Edit Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a color name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumAddToGroupDialog</name>
    <message>
        <source>New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use gloss instead of roughness for materials.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link materials of duplicate parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Respect animation ordering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic proxy detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS v5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The information level to display and onwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display log window on critical errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation type="unfinished">Enlace en vivo</translation>
    </message>
    <message>
        <source>Live Linking Network Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History back buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entries</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumAnimationCameraWidget</name>
    <message>
        <source>Select the camera that you want to animate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumAnimationModelWidget</name>
    <message>
        <source>Select the models that you want the animation to be applied to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumAnimationProperties</name>
    <message>
        <source>Select an animation node to edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis orientation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center of rotation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pivot point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helper object:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic Pivot Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motion ease</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumAnimationTypeWidget</name>
    <message>
        <source>Choose which type of animation you want to add to your project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera animation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model/part animation:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumAnimationWizard</name>
    <message>
        <source>Turntable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoom %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The animation &quot;%1&quot; cannot be added to &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Model to Animate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Camera to Animate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation Properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumCIELABColorInput</name>
    <message>
        <source>Out of Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value is out of range. Valid range is %1-%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumCMYKColorInput</name>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumCameraPage</name>
    <message>
        <source>Perspective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &quot;look at&quot; point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &quot;point of focus&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay Above Ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Viewset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Viewset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position and Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance (Dolly)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal Length (35 mm equivalent)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field of View (Zoom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Edit Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add camera %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera names cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumCameraProperties</name>
    <message>
        <source>Make Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumCentralWidget</name>
    <message>
        <source>Lumetra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot enable stereoscopic rendering.
Please enable OpenGL quad buffering on your graphics card.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumChooseLibraryFolder</name>
    <message>
        <source>Please select a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No write permissions to %1. Please change permissions or choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumColorDialog</name>
    <message>
        <source>Pick a color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save color to library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CIE-L*ab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumColorGroupTree</name>
    <message>
        <source>Add Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot add a new group to a read only group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new color group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1 already exists. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumColorImportDialog</name>
    <message>
        <source>Import Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separated by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB (0-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CIE-L*ab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished">Importar</translation>
    </message>
    <message>
        <source>Could not open %1 for import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import file %1 is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumColorLibrary</name>
    <message>
        <source>Could not open file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Lumetra color library type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Lumetra color library version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumColorLibraryItem</name>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumColorLibraryPage</name>
    <message>
        <source>Color from the library will be gamma corrected in the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished">Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find perceptual nearest colors in selected group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The group %1 is read only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input a name for the color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a valid name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected colors?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Color Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a group to import into to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot import color library into the read only group: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Formats (*.vcq *.csv);;Lumetra Color Library (*.vcq);;Comma Separated File (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Color Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color library of this type cannot be exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select colors from the list to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra Color Library (*.vcq)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export selected colors to file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumColorListWidget</name>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumColorManagement</name>
    <message>
        <source>Could not load color management profile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully loaded icc profile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB byte for perceptual intent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB byte for perceptual intent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB float for perceptual intent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB float for perceptual intent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Only RGB color profiles accepted.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma correct color library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Color Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICC profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumConfigureFolders</name>
    <message>
        <source>Configure Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one folder to be the default folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one folder can be default.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumDeleteItemsDialog</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumDisclaimerDialog</name>
    <message>
        <source>Lumetra Disclaimers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumDoneControl</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumDragAndDropDialog</name>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture Map Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumEaseChooser</name>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ease In/Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumEditFolder</name>
    <message>
        <source>Read only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumElementSelectionDialog</name>
    <message>
        <source>Pivot Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an element from the tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumEnvironmentPage</name>
    <message>
        <source>Error Loading Studio Light Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred loading the Studio Light Editor, please reinstall it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Loading HDR Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred loading the HDR editor. Please restart Lumetra to see if this resolves the problem. If the problem persists, please contact Orvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground Shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground Reflections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backplate Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Backplate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Backplate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Backplate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished">Avanzado</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit or Create New Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backplate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumFileCopyProgress</name>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing %1 out of %2 files
%3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not overwrite %1.
Please check permissions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumFolderItemDelegate</name>
    <message>
        <source>Shared Folders</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize each folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on a folder button to add a shared folder or to change folder location for a specific resource.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes to folder preferences are not updated until Lumetra is restarted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create new folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumFolderTreeWidget</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add folder
%1
to
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to rename folder to %1.
Please choose another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove folder %1 from disk?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove folder %1.
Please check permissions.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust aspect ratio to backplate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask where to save each screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a camera with each screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup versions by enabling serialized saves. Every time you save, you make a new revision.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of cores to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Realtime Render after:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Environment Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup history depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All cores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumGrayColorInput</name>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumHSVColorInput</name>
    <message>
        <source>Hue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumHotkeyDialog</name>
    <message>
        <source>Lumetra Hotkeys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LMB Drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMB Drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dolly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Mouse Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal Length Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt + Mouse Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt + RMB Drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Pivot Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RMB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Large Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up/Down Arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Small Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left/Right Arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Environment Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Mode: Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Mode: Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Mode: Backplate Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation type="unfinished">Mostrar fuentes de luz</translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished">General</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished">Deshacer</translation>
    </message>
    <message>
        <source>Import Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished">Captura</translation>
    </message>
    <message>
        <source>P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished">Interfaz</translation>
    </message>
    <message>
        <source>Toggle Project Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Hotkey List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Heads-Up Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Presentation Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Next Model Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marque Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Click LMB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LMB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation type="unfinished">Modo rendimiento</translation>
    </message>
    <message>
        <source>Alt + P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Self Shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Global Illumination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumImageCompareDialog</name>
    <message>
        <source>Old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do this for all items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare the two items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No preview available..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions: %1x%2 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumImageLibrary</name>
    <message>
        <source>Failed to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied to following files:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select files to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No root folder specified?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished">Importar</translation>
    </message>
    <message>
        <source>Reading </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloading %1 out of %2 images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save image cache file: %1. This will slow down your library reload when Lumetra is restarted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumImageLibraryData</name>
    <message>
        <source>Size: %1 x %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumImportDialog</name>
    <message>
        <source>Lumetra Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file
Closes the current scene and opens the zsn in its original saved state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import file
Imports the zsn into the current scene. Customize the import with the settings below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra ZSN Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to Ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same Scale as Last Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Camera to Look at Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust Environment to Fit Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment and Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retain Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Individual Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shader</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate materials by layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Material Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Normals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tessellation Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accurate Tessellation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hide Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumImportProgressDialog</name>
    <message>
        <source>Importing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel import?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue import</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darkest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable this feature on slower systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use CPU for selection outlines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable this if object highlight is instable on your GPU.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra 2 style material paste/link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include camera movements in the undo stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse camera distance scrolling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable sub menus in the realtime view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show project materials view in material edit tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experimental features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restrict to dominant axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3Dconnexion Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D mouse sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please restart Lumetra to change to language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes to preferences are not updated until Lumetra is restarted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumLibraryPage</name>
    <message>
        <source>New folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished">Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is read only.
Please choose another writable folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select one or more items to export from the icon list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check permissions for deleting files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input new name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material already exists.
Please choose another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in Viewer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumLibraryWindow</name>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumLightIntensityWidget</name>
    <message>
        <source>Watt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumLogContext</name>
    <message>
        <source>Debug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fatal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumLogWindow</name>
    <message>
        <source>Lumetra Log Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entries of the log will be colored according to their importance:
warning messages are yellow, critical messages are red
and fatal messages are black.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this window on critical errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write log to file %1.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear the geometry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning. This can be used to adjust the unit of the model. It will not resize models.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backplate folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material template folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is invalid. Please choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra is not set up corrected.
Please reinstall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your changes to the current scene?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Realtime Rendering Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realtime Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realtime Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Lumetra?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit Lumetra?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished">Guardar cambios</translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read data from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is not a valid ZSN file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error opening </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a valid ZSN file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra Package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written.
Please check the folder&apos;s permissions and free space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to continue to save the package?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find the following file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files have the same name, and only the first of them would be opened from the package:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressing to archive package %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read as a package.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no scene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy files to content folder or keep them in a single folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep files in a single folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting files from package %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to extract %1.
Package may be corrupted.
Trying to continue..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting files: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not move %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save ZSN file as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZSN files (*.zsn)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No revisions available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not revert %1. The file is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to OBJ File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save screenshot. Try to change the screenshot format to PNG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot could not be written to disk.
Please check the folder %1 for write permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved screenshot to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumMaterialEditPage</name>
    <message>
        <source>Please select a material to edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to reload texture %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished">Avanzado</translation>
    </message>
    <message>
        <source>Anisotropic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dielectric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emissive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished">General</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metallic Paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Glass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thin Film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velvet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Source Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Light Diffuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point Light IES Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Light Diffuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ombrel Paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grainor Plastic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumMaterialLabelPage</name>
    <message>
        <source>Planar X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planar Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planar Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UV coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal projection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No
Label
Loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move label up in hierarchy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move label down in hierarchy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to reload image %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumMaterialLibrary</name>
    <message>
        <source>Lumetra material refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning for material updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating %1 out of %2 materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incompatible material files have been found, please use the library import option to convert these files to Lumetra %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore this message in the future</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to clone material.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is read only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write these material files:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a valid material file: 
 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not contain any material definitions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open %1 for writing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Lumetra Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra Material Package (*.vmq)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create configuration file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting items..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 materials, %2 textures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not locate texture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files share a file name, and only one of each can be imported from the package:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the package %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Lumetra Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.vmq *.mtl);;Lumetra Material Package (*.vmq);;Lumetra 2 Materials (*.mtl)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find Configuration.xml in the bundle. Aborting!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Lumetra Material Bundle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing Lumetra Material Bundle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing items..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid bundle. Aborting!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files are named in the package but could not be taken from it:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumMaterialMapPage</name>
    <message>
        <source>Procedurals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Granite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise (Texture)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noise (Fractal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapping Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load new texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planar X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planar Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planar Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UV Coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MatCap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MatCap + VCol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MatCap * Tex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumMaterialPropertiesWidget</name>
    <message>
        <source>Color Tweaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished">Avanzado</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IES Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateDialog</name>
    <message>
        <source>Lumetra Material Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Template - Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Template - Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished">Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop materials from the library to set the new material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please setup the folder to material templates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please check write permissions to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Material Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to duplicate the current material template.
Please check permission for the folder with the material templates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected items?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateList</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete read only material template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not remove every file of %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateListDelegate</name>
    <message>
        <source>Material Template Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to rename material template from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateManager</name>
    <message>
        <source>Import Material Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to rename or overwrite existing template?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please rename the material template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Template Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a material template to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Material Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write the material template package %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid material template contained in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading template file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please setup a valid folder for Material Templates in Preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create a new folder in the material template folder.
Please check write permissons for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write to %1.
Please check permissions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateTreeWidget</name>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumModelProperties</name>
    <message>
        <source>Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input a valid name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 already exists. Please use another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 could not be renamed to %2.
Please check permissions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumMoveControl</name>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+LMB drag to rotate by 15 degree increments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumObjectProperties</name>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded Edges / Experimental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Edge Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new Render Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Render Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Render Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add New Model Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Model Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Model Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link objects with material: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Render Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render Layer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render layer %1 already exists. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Model Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Set Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumOmbrelColorTweaker</name>
    <message>
        <source>Ombrel Color Tweaker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near Spec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumPlugin</name>
    <message>
        <source>Provides settings dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit HDR image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds menu item to program menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds menu item to context menus of items in the Rendering tab in the Library window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provides a proxy for camera manipulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import model through URI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performs action on post scene save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performs action on post package save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tied to scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generic Plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment Plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Integration Plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Input Device Plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None specified</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumPluginContext</name>
    <message>
        <source>Version mismatch. Cannot load plugin %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will be enabled upon next start of Lumetra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will be disabled upon next start of Lumetra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy plugin to the plugin directory! (%1 -&gt; %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>Plugins</source>
        <translation>Complementos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capabilities:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unloaded</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The renderer gave no picture for frame %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating seconds remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> seconds remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating movie file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frames cannot be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The movie encoder %1 cannot be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The movie encoder took longer than %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The movie encoder failed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no preview during a realtime network session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview cannot be made: there is no renderer or no folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rendering preview frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save video to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no movie to save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The movie cannot be saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to close the preview window without saving the animation?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumProjectMaterialView</name>
    <message>
        <source>Rendering material spheres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render Selected Thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render All Thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Parts with Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to Library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumProjectWindow</name>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment and Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumPropertiesTab</name>
    <message>
        <source>Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewSlider</name>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed single file size: %1
Estimated output size for all files: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewWindow</name>
    <message>
        <source>Image Quality Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumQueryServer</name>
    <message>
        <source>&lt;get_material_info/&gt; is missing the id attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;get_material_rendering/&gt; is missing the id and/or size attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find material_id: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find material: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The size must lie between 1 and %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumQueueProgressDialog</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra Network Queue Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to Lumetra Network Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending job to Lumetra Network Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validating Lumetra Queue Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not send job to Lumetra Network Queue.
Check if Queue is connected to the Network Master.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect to Lumetra Network Queue.
Check if Queue is connected to the Network Master.
Also check if Queue version is newer than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send job to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect to the Lumetra Network Queue.
Trying to start Queue and reconnect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry connecting to Lumetra Network Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected from the Lumetra Network Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to finished within 30 sec timeout period.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRGBColorInput</name>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRTClusterSettingsDialog</name>
    <message>
        <source>Manage Realtime Network Rendering Clusters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Cluster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Cluster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Cluster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clusters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Cluster name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cluster name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in cluster name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cluster name was entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal character entered, please don&apos;t use any of the following characters: %1 and whitespaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cluster already exists, please enter a unique name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cluster have been selected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRealtimeContext</name>
    <message>
        <source>Click to select the camera &quot;look at&quot; point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select the depth of field focus point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to position the label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to position texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command+Click adds highlight, click drag to position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click and drag to position diffuse highlight. (Ctrl+click for new)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select helper object</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRealtimeContextMenu</name>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Material to Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Parts With Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Part in Scene Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Hide Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look At Object Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center and Fit Object</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRealtimeNetworkDiagnosticsDialog</name>
    <message>
        <source>Syncronize frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto load balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realtime Network Diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRealtimeNetworkDialog</name>
    <message>
        <source>Start Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable diagnostics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realtime Network Rendering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Clusters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a cluster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending job to slaves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start Realtime Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realtime Network Rendering loading scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occured: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No clusters returned, please make sure to configure the clusers in the Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 cores)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realtime Network Rendering slaves connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to listen on port %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RT Session running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Realtime Network Session Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected from Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to connect to the Network Queue.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRealtimeOverlay</name>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Backplate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LumetraVR Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Res:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal Length:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRenderAnimationWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRenderContext</name>
    <message>
        <source>Lumetra Startup Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not initialize Lumetra.
The startup file, startup.zsn, is missing or unreadable.
Please reinstall Lumetra to correct this issue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start Lumetra (already installed?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed initializing Lumetra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed initializing Lumetra. Incompatible render version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra on this machine. Contact Orvane with any questions at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed initializing Lumetra API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is broken and contains invalid data. Loading blank scene instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer release of Lumetra to open this file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not initialize Lumetra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRenderDialog</name>
    <message>
        <source>Render</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Queue went offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum time quality setting cannot be used with network rendering.
Please select another quality mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Process queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Quality Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum time quality setting is not supported with network rendering.
Please go to the quality tab and change it before using the &quot;send to network&quot; render mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render in background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want you to overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You cannot use EXR or TIFF 32 for the frames when encoding a movie!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a name for LumetraVR.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The LumetraVR name &quot;%1&quot; cannot name a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The delta between the horizontal angles is larger than 360.0 degrees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The delta between the vertical angles is larger than 360.0 degrees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to create the output folder at &quot;%1?&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create the output folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create movie output folder: %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved movie to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved render to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to the queue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRenderImageWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRenderMainTab</name>
    <message>
        <source>Still Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no animations present in the scene. Please assign your animations via the animation wizard or the scene tree&apos;s right-click menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRenderMovieDialog</name>
    <message>
        <source>Lumetra 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding video file..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the animation video file! The encoder crashed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create the animation video file! Error code %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start the video encoder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRenderNetworkTab</name>
    <message>
        <source>Open network queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Network Queue Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network Rendering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status: Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Lumetra Network Queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the network rendering queue application.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRenderPassesTab</name>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometric normal pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clown pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render layers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRenderQualityTab</name>
    <message>
        <source>Per frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anti aliasing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global illumination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caustics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharp shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharper texture filtering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global illumination cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples per frame</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRenderQueueTab</name>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop render queue processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete job</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incompatible Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job &quot;%1&quot; cannot be sent to network rendering because it is in maximum time mode and maximum time mode can only be rendered locally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read the queue file.
The queue will be reset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error resetting the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to reset the queue.
Please manually delete the file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete job?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected jobs?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete file.
Please make sure there is write permissions to
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue job %1 failed; it stays in the queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue result saved to: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue VR FTP deployment successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queue VR FTP deployment failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start %1 for the queue job %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel render queue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to cancel the processing of the render queue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRenderRegionTab</name>
    <message>
        <source>Region render</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRenderVRWidget</name>
    <message>
        <source>Rotation Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resulting FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create iBooks widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create iBooks widget to use with iBooks author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPad Retina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iPad &amp; iPad Mini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished">Avanzado</translation>
    </message>
    <message>
        <source>Down-scale with browser width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the width of the browser gets too small then scale VR down to fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add resizable GUI button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add play GUI button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow fullscreen mode by double-click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show loading screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Of Div</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation Damping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom-In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Allowed Zoom-In Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTP Deployment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm before deployment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm deployment after a VR has been rendered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate embeddable HTML code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embed FTP settings in ZSN file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embedding settings will make it possible to have separate settings for different ZSN files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test connectivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to render the preview image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embedding settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The FTP settings will be stored in the scene file, where anybody who opens the file can read them.
This is an easy way to keep a separate set of deployment settings for each model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill out a correct host, username and password and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRevisionManager</name>
    <message>
        <source>Revision Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revision list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview revision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete old revisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Revert to selected version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revision %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest revision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a revision to revert to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all old revisions and only keep the latest?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumRoughnessWidget</name>
    <message>
        <source>Gloss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumSaveColorToLibraryDialog</name>
    <message>
        <source>Please select a color group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select color group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please give the color a name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumScaleWidget</name>
    <message>
        <source>Scale:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumSceneModel</name>
    <message>
        <source>mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumScenePage</name>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by Part Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter by Material Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Turntable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Sub-Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste linked animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change material type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look At</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as active camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Orbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Inclination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit camera edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoom %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to paste animation to node.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Material Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove parts?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove part?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the parts?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the part?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Animation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the animation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Camera?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the camera?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected nodes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new group name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumSceneSelectionDialog</name>
    <message>
        <source>Apply Template to Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Model or Parts to Apply Material Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumSceneTreeWidget</name>
    <message>
        <source>Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Scene Hierarchy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are about to make changes to the scene hierarchy.
This will break update geometry and live linking.
Do you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumSearchLineEdit</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumSettingsPage</name>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indirect Bounces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadow Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloom Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloom Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vignetting Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Aspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Self Shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground Illumination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focused Caustics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished">Avanzado</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumSplashWindow</name>
    <message>
        <source>Initializing...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumStereoscopicDialog</name>
    <message>
        <source>Stereoscopic rendering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra Stereoscopic Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eye distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Stereoscopic Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Lumetra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please restart Lumetra to enable stereoscopic rendering.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumTemperatureColorInput</name>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumTextureButton</name>
    <message>
        <source>No
Texture
Loaded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumTextureMapInputWidget</name>
    <message>
        <source>Load new texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blend with Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumTexturePositioning</name>
    <message>
        <source>Mapping Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumTimelineContext</name>
    <message>
        <source>Root timeline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumTimelineEditor</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumTimelineSettings</name>
    <message>
        <source>Timeline settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max seconds per frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max samples per frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a frame rate from 1 to 120.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have chosen a FPS higher than 60.
Are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumTimelineTree</name>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add sub-folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name will change to &quot;%1&quot; because vertical pipes, forward and back slashes are not allowed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you accept this name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create or add to folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input folder name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input new folder name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder of that name exists already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumTimelineTreeHeaderView</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumTimelineWindow</name>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No animation is applied.
Please create or activate an animation to use this feature.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumTransformationProperties</name>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumUndo</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New backplate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node undelete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material assign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render layer change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environment transformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reorganize scene tree</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumVRFtp</name>
    <message>
        <source>Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to deploy to FTP now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iframe tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the following iframe HTML tag to embed the VR rendering into your site. The iframe values can be updated to correct the source location of the VR or adjust width and height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumVRFtpDialog</name>
    <message>
        <source>Testing FTP settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VR FTP Deployment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find data directory at %1!

Aborting deployment..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating index..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post indexing..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings are valid and working!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authenticated..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authenticating..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to server..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commencing transfer..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings are not valid..

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Aborting deployment..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 files transferred
%3 of %4 @ %7/s
%5 elapsed, %6 ETR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transmission finished in %1 (%2 in total)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumVRFtpUploader</name>
    <message>
        <source>The FTP settings hold a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name %1 holds a line break</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumVRIBooksWidgetDialog</name>
    <message>
        <source>iBooks Widget Usage</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this message next time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumVRRotationCenterWidget</name>
    <message>
        <source>Environment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumVRWizard</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancelar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose object to be used for LumetraVR center.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LumetraVR Wizard</source>
        <translation type="unfinished">Asistente LumetraVR</translation>
    </message>
    <message>
        <source>Render Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please specify a name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumVRWizardAnimationPage</name>
    <message>
        <source>Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time range:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resulting FPS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LumetraVR Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumVRWizardCameraPage</name>
    <message>
        <source>Distance (Dolly)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Initial LumetraVR View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumVRWizardFramesPage</name>
    <message>
        <source>Angle Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set LumetraVR Smoothness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Inclination angle of the camera is not part of the chosen Vertical Angle interval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Inclination angle is %1, but the vertical angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Azimuth angle of the camera is not part of the chosen horizontal angle interval.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Azimuth angle is %1, but the horizontal angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumVRWizardModelWidget</name>
    <message>
        <source>Pick LumetraVR rotation center</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumVRWizardRenderPage</name>
    <message>
        <source>LumetraVR Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set LumetraVR Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumVRWizardStartPage</name>
    <message>
        <source>Turntable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hemispherical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which type of LumetraVR do you want to create?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick LumetraVR Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LumWelcomeWidget</name>
    <message>
        <source>&lt;h3&gt;Welcome to Lumetra %1&lt;/h3&gt;&lt;p&gt;Begin by importing one of your models by clicking on &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; in the toolbar.&lt;/p&gt;&lt;p&gt;Or, open a project(.zsn) by going to File-&gt;Open&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show this dialog again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MISC</name>
    <message>
        <source>Editing %1 camera</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCoreApplication::LumRoughnessWidget</name>
    <message>
        <source>Metal Gloss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear-coat Gloss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Merging Parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create animation output folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find FFMPEG executable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find any frames to process in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy %1 to %2! Error code %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default loading icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid VR name &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want you to overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace iBooks Widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to replace the iBooks widget?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying files..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating VR..</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Zip</name>
    <message>
        <source>File exists. Choose new destination for extraction.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zevImport_manager</name>
    <message>
        <source>Lumetra %1 Import Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start new thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported ZSN version in file %1. You need a newer version of Lumetra.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure Alias is installed and the path to the Alias binaries is in the environment variable PATH.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please reinstall Lumetra or contact %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start importer (%1) (error code %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find any installation of Maya 2011, 2012 or 2013.
Please install Maya and retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error importing this file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not start importer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed importing geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inside Rhino, please select View/Shaded prior to saving it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may need to export polygonal data from your modeling system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not contain 3d geometry.
%2
For additional help please contact %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed reading %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zevQt_win</name>
    <message>
        <source>Rendering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>core</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop rendering now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
