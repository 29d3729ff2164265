<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>API</name>
    <message>
        <source>Abbe number</source>
        <translation>Nombre d&apos;Abbe</translation>
    </message>
    <message>
        <source>Abbe Number (Dispersion)</source>
        <translation>Nombre d&apos;Abbe (dispersion)</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>Ambiant</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Apply to back of geometry</source>
        <translation>Appliquer à l&apos;arrière de la géométrie</translation>
    </message>
    <message>
        <source>Apply to front of geometry</source>
        <translation>Appliquer à l&apos;avant de la géométrie</translation>
    </message>
    <message>
        <source>Axial Noise</source>
        <translation>Bruit axial</translation>
    </message>
    <message>
        <source>Backscatter</source>
        <translation>Rétrodiffusion</translation>
    </message>
    <message>
        <source>Backside Base Color</source>
        <translation>Couleur de base de la face arrière</translation>
    </message>
    <message>
        <source>Backside Wire Color</source>
        <translation>Couleur filaire de la face arrière</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Couleur de base</translation>
    </message>
    <message>
        <source>Base transmission</source>
        <translation>Transmission de base</translation>
    </message>
    <message>
        <source>Base Transmission Color</source>
        <translation>Couleur de transmission de base</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>Hauteur du relief</translation>
    </message>
    <message>
        <source>Bump Scale</source>
        <translation>Échelle du relief</translation>
    </message>
    <message>
        <source>Bumpiness</source>
        <translation>Intensité du relief</translation>
    </message>
    <message>
        <source>Clear-coat Refraction Index</source>
        <translation>Indice de réfraction du vernis</translation>
    </message>
    <message>
        <source>Clear-coat Roughness</source>
        <translation>Rugosité du vernis</translation>
    </message>
    <message>
        <source>Clip geometry below ground</source>
        <translation>Couper la géométrie sous le sol</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Color1</source>
        <translation>Couleur 1</translation>
    </message>
    <message>
        <source>Color2</source>
        <translation>Couleur 2</translation>
    </message>
    <message>
        <source>Color Density</source>
        <translation>Densité de couleur</translation>
    </message>
    <message>
        <source>Color Noise</source>
        <translation>Bruit de couleur</translation>
    </message>
    <message>
        <source>Contour Color</source>
        <translation>Couleur du contour</translation>
    </message>
    <message>
        <source>Contour Angle</source>
        <translation>Angle du contour</translation>
    </message>
    <message>
        <source>Contour Width</source>
        <translation>Épaisseur du contour</translation>
    </message>
    <message>
        <source>Contour Quality</source>
        <translation>Qualité du contour</translation>
    </message>
    <message>
        <source>Contour width is in pixels</source>
        <translation>Épaisseur du contour en pixels</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Conversion de la géométrie Lumetra</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Diffus</translation>
    </message>
    <message>
        <source>Diffuse Transmission</source>
        <translation>Transmission diffuse</translation>
    </message>
    <message>
        <source>Dispersion Samples</source>
        <translation>Échantillons de dispersion</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Edginess</source>
        <translation>Netteté des arêtes</translation>
    </message>
    <message>
        <source>Environment Shadows</source>
        <translation>Ombres de l&apos;environnement</translation>
    </message>
    <message>
        <source>Fall-off</source>
        <translation>Atténuation</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Fresnel</source>
        <translation>Fresnel</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>Illumination globale</translation>
    </message>
    <message>
        <source>Glossy</source>
        <translation>Brillant</translation>
    </message>
    <message>
        <source>Glossy Samples</source>
        <translation>Échantillons de brillance</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Indirect multiplier</source>
        <translation>Multiplicateur indirect</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Interior Edge Contour</source>
        <translation>Contour des arêtes intérieures</translation>
    </message>
    <message>
        <source>Internal Culling</source>
        <translation>Élimination interne</translation>
    </message>
    <message>
        <source>Ior</source>
        <translation>Indice de réfraction</translation>
    </message>
    <message>
        <source>Ior out</source>
        <translation>Indice de réfraction extérieur</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Lumen</source>
        <translation>Lumen</translation>
    </message>
    <message>
        <source>Magnitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Material Contour</source>
        <translation>Contour de matériau</translation>
    </message>
    <message>
        <source>Metal Color</source>
        <translation>Couleur du métal</translation>
    </message>
    <message>
        <source>Metal Coverage</source>
        <translation>Couverture métallique</translation>
    </message>
    <message>
        <source>Metal flake size</source>
        <translation>Taille des paillettes métalliques</translation>
    </message>
    <message>
        <source>Metal Flake Size</source>
        <translation>Taille des paillettes métalliques</translation>
    </message>
    <message>
        <source>Metal flake visibility</source>
        <translation>Visibilité des paillettes métalliques</translation>
    </message>
    <message>
        <source>Metal Flake Visibility</source>
        <translation>Visibilité des paillettes métalliques</translation>
    </message>
    <message>
        <source>Metal Roughness</source>
        <translation>Rugosité du métal</translation>
    </message>
    <message>
        <source>Metal samples</source>
        <translation>Échantillons du métal</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>miroir</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Modulate</source>
        <translation>Moduler</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicateur</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Normalmap</source>
        <translation>Carte de normales</translation>
    </message>
    <message>
        <source>Normalmap angle</source>
        <translation>Angle de la carte de normales</translation>
    </message>
    <message>
        <source>Normalmap height</source>
        <translation>Hauteur de la carte de normales</translation>
    </message>
    <message>
        <source>Normalmap shift u</source>
        <translation>Décalage U de la carte de normales</translation>
    </message>
    <message>
        <source>Normalmap shift v</source>
        <translation>Décalage V de la carte de normales</translation>
    </message>
    <message>
        <source>Normalmap tile u</source>
        <translation>Pavage U de la carte de normales</translation>
    </message>
    <message>
        <source>Normalmap tile v</source>
        <translation>Pavage V de la carte de normales</translation>
    </message>
    <message>
        <source>Normalmap wrapmode u</source>
        <translation>Répétition U de la carte de normales</translation>
    </message>
    <message>
        <source>Normalmap wrapmode v</source>
        <translation>Répétition V de la carte de normales</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>Mode d&apos;opacité</translation>
    </message>
    <message>
        <source>Outline Contour</source>
        <translation>Contour extérieur</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Reflectivity</source>
        <translation>Réflectivité</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>Indice de réfraction</translation>
    </message>
    <message>
        <source>Refraction Index Outside</source>
        <translation>Indice de réfraction extérieur</translation>
    </message>
    <message>
        <source>Ring Width</source>
        <translation>Largeur des cernes</translation>
    </message>
    <message>
        <source>Ring Noise</source>
        <translation>Bruit des cernes</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>Rugosité</translation>
    </message>
    <message>
        <source>Roughness Transmission</source>
        <translation>Rugosité de transmission</translation>
    </message>
    <message>
        <source>Roughness x</source>
        <translation>Rugosité x</translation>
    </message>
    <message>
        <source>Roughness X</source>
        <translation>Rugosité X</translation>
    </message>
    <message>
        <source>Roughness y</source>
        <translation>Rugosité y</translation>
    </message>
    <message>
        <source>Roughness Y</source>
        <translation>Rugosité Y</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Shadow modulate</source>
        <translation>Modulation de l&apos;ombre</translation>
    </message>
    <message>
        <source>Shadow Multiplier</source>
        <translation>Multiplicateur d&apos;ombre</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Couleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Sheen</source>
        <translation>Lustre</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Spéculaire</translation>
    </message>
    <message>
        <source>Specular angle</source>
        <translation>Angle spéculaire</translation>
    </message>
    <message>
        <source>Specular Color</source>
        <translation>Couleur spéculaire</translation>
    </message>
    <message>
        <source>Specular shift u</source>
        <translation>Décalage U spéculaire</translation>
    </message>
    <message>
        <source>Specular shift v</source>
        <translation>Décalage V spéculaire</translation>
    </message>
    <message>
        <source>Specular tile u</source>
        <translation>Pavage U spéculaire</translation>
    </message>
    <message>
        <source>Specular tile v</source>
        <translation>Pavage V spéculaire</translation>
    </message>
    <message>
        <source>Specular Transmission</source>
        <translation>Transmission spéculaire</translation>
    </message>
    <message>
        <source>Specular wrapmode u</source>
        <translation>Répétition U spéculaire</translation>
    </message>
    <message>
        <source>Specular wrapmode v</source>
        <translation>Répétition V spéculaire</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Spécularité</translation>
    </message>
    <message>
        <source>Specularmap</source>
        <translation>Carte spéculaire</translation>
    </message>
    <message>
        <source>Subsurface Color</source>
        <translation>Couleur de subsurface</translation>
    </message>
    <message>
        <source>Surface Color</source>
        <translation>Couleur de surface</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Texture angle</source>
        <translation>Angle de la texture</translation>
    </message>
    <message>
        <source>Texture Color</source>
        <translation>Couleur de la texture</translation>
    </message>
    <message>
        <source>Texture modulate</source>
        <translation>Modulation de la texture</translation>
    </message>
    <message>
        <source>Texture shift u</source>
        <translation>Décalage U de la texture</translation>
    </message>
    <message>
        <source>Texture shift v</source>
        <translation>Décalage V de la texture</translation>
    </message>
    <message>
        <source>Texture tile u</source>
        <translation>Pavage U de la texture</translation>
    </message>
    <message>
        <source>Texture tile v</source>
        <translation>Pavage V de la texture</translation>
    </message>
    <message>
        <source>Texture wrapmode u</source>
        <translation>Répétition U de la texture</translation>
    </message>
    <message>
        <source>Texture wrapmode v</source>
        <translation>Répétition V de la texture</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Transform Obj To Uv</source>
        <translation>Transformer objet vers UV</translation>
    </message>
    <message>
        <source>Translucency</source>
        <translation>Translucidité</translation>
    </message>
    <message>
        <source>Transmission</source>
        <translation>Transmission</translation>
    </message>
    <message>
        <source>Transmission Out</source>
        <translation>Transmission sortante</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>Double face</translation>
    </message>
    <message>
        <source>Twosided</source>
        <translation>Double face</translation>
    </message>
    <message>
        <source>Two-sided</source>
        <translation>Double face</translation>
    </message>
    <message>
        <source>Use color map alpha</source>
        <translation>Utiliser l&apos;alpha de la carte de couleur</translation>
    </message>
    <message>
        <source>Use Diffuse Map Alpha</source>
        <translation>Utiliser l&apos;alpha de la carte diffuse</translation>
    </message>
    <message>
        <source>Uv</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Vein Thickness</source>
        <translation>Épaisseur des veines</translation>
    </message>
    <message>
        <source>Vein Noise</source>
        <translation>Bruit des veines</translation>
    </message>
    <message>
        <source>Vein Noise Scale</source>
        <translation>Échelle du bruit des veines</translation>
    </message>
    <message>
        <source>Visible in Caustics (experimental)</source>
        <translation>Visible dans les caustiques (expérimental)</translation>
    </message>
    <message>
        <source>Visible to Camera</source>
        <translation>Visible par la caméra</translation>
    </message>
    <message>
        <source>Visible to the eye</source>
        <translation>Visible à l&apos;œil</translation>
    </message>
    <message>
        <source>Visible in reflections</source>
        <translation>Visible dans les réflexions</translation>
    </message>
    <message>
        <source>Visible in Reflections</source>
        <translation>Visible dans les réflexions</translation>
    </message>
    <message>
        <source>Visible in Shadows</source>
        <translation>Visible dans les ombres</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Wire Color</source>
        <translation>Couleur filaire</translation>
    </message>
</context>
<context>
    <name>BatchJob</name>
    <message>
        <source>Cannot start Lumetra 4 (already installed?)
</source>
        <translation>Impossible de démarrer Lumetra 4 (déjà installé&#xa0;?)
</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4</source>
        <translation>Échec de l&apos;initialisation de Lumetra 4</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4. Incompatible zevrender version.</source>
        <translation>Échec de l&apos;initialisation de Lumetra 4. Version de zevrender incompatible.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;
</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;»
</translation>
    </message>
    <message>
        <source>Lumetra 4 requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra 4 on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra 4 nécessite un processeur prenant en charge le jeu d&apos;instructions SSE2 ou supérieur. Vous ne pourrez pas utiliser Lumetra 4 sur cette machine. Pour toute question, contactez Orvane à l&apos;adresse %1</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra 4 API
</source>
        <translation>Échec de l&apos;initialisation de l&apos;API de Lumetra 4
</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra 4
</source>
        <translation>Impossible d&apos;initialiser Lumetra 4
</translation>
    </message>
    <message>
        <source>Failed reading input file &quot;%1&quot;. Please contact %2</source>
        <translation>Échec de la lecture du fichier d&apos;entrée «&#xa0;%1&#xa0;». Veuillez contacter %2</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>Impossible d&apos;écrire la sortie VR dans %1. Les images sont conservées dans %2.</translation>
    </message>
    <message>
        <source>Cannot create the output folder %1. Nothing was rendered.</source>
        <translation>Impossible de créer le dossier de sortie %1. Rien n&apos;a été rendu.</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render: this run writes %2 instead.</source>
        <translation>%1 existe déjà d&apos;un rendu précédent : ce rendu écrit %2 à la place.</translation>
    </message>
    <message>
        <source>%1 is there from an earlier render, and the job&apos;s names give no free name to write instead. Nothing was rendered.</source>
        <translation>%1 existe déjà d&apos;un rendu précédent, et les noms de la tâche ne donnent aucun nom libre à écrire à la place. Rien n&apos;a été rendu.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both! The animation of %1 has neither &quot;Video Output&quot; nor &quot;Frames Output&quot; chosen. Nothing was rendered.</source>
        <translation>Vous devez choisir d&apos;encoder une vidéo, de créer des images, ou les deux&#xa0;! L&apos;animation de %1 n&apos;a ni «&#xa0;Sortie vidéo&#xa0;» ni «&#xa0;Sortie en images&#xa0;» de choisie. Rien n&apos;a été rendu.</translation>
    </message>
    <message>
        <source>Saved passes beside it: %1</source>
        <translation>Passes enregistrées à côté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saved render to %1 (render region %2)</source>
        <translation>Rendu enregistré dans %1 (région de rendu %2)</translation>
    </message>
    <message>
        <source>Saved frames to %1 (render region %2)</source>
        <translation>Images enregistrées dans %1 (région de rendu %2)</translation>
    </message>
    <message>
        <source>Saved movie to %1 (render region %2)</source>
        <translation>Vidéo enregistrée dans %1 (région de rendu %2)</translation>
    </message>
</context>
<context>
    <name>LocalConnection</name>
    <message>
        <source>Connection error: %1</source>
        <translation>Erreur de connexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
</context>
<context>
    <name>LocalSocket</name>
    <message>
        <source>Connection error: %1</source>
        <translation>Erreur de connexion&#xa0;: %1</translation>
    </message>
    <message>
        <source>The local server %1 belongs to another user: nothing is sent to it.</source>
        <translation>Le serveur local %1 appartient à un autre utilisateur&#xa0;: rien ne lui est envoyé.</translation>
    </message>
</context>
<context>
    <name>LumAboutDialog</name>
    <message>
        <source>Disclaimers</source>
        <translation>Mentions légales</translation>
    </message>
    <message>
        <source>Light for your products</source>
        <translation>La lumière pour vos produits</translation>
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
        <translation>Modifier la couleur</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>Ajouter une couleur</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>Nom de la couleur</translation>
    </message>
    <message>
        <source>Please specify a color name</source>
        <translation>Veuillez indiquer un nom de couleur</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>Ce nom de couleur existe déjà.
Veuillez indiquer un autre nom.</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>Nom de la couleur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LumAddToGroupDialog</name>
    <message>
        <source>New Group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>Ajouter au groupe</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Group name:</source>
        <translation>Nom du groupe&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LumAdvancedPage</name>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Fast realtime updates</source>
        <translation>Mises à jour rapides en temps réel</translation>
    </message>
    <message>
        <source>Graphics effects</source>
        <translation>Effets graphiques</translation>
    </message>
    <message>
        <source>Use gloss instead of roughness for materials.</source>
        <translation>Utiliser la brillance au lieu de la rugosité pour les matériaux.</translation>
    </message>
    <message>
        <source>Link materials of duplicate parts</source>
        <translation>Lier les matériaux des pièces en double</translation>
    </message>
    <message>
        <source>Respect animation ordering</source>
        <translation>Respecter l&apos;ordre des animations</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Aucun proxy</translation>
    </message>
    <message>
        <source>Automatic proxy detection</source>
        <translation>Détection automatique du proxy</translation>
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
        <translation>Activer l&apos;authentification du proxy</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>The information level to display and onwards.</source>
        <translation>Niveau d&apos;information minimal à afficher.</translation>
    </message>
    <message>
        <source>Display log window on critical errors</source>
        <translation>Afficher le journal en cas d&apos;erreur critique</translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation>Liaison directe</translation>
    </message>
    <message>
        <source>Live Linking Network Port</source>
        <translation>Port réseau de la liaison directe</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>History back buffer %1 entries</source>
        <translation>Historique conservé&#xa0;: %1 entrées</translation>
    </message>
</context>
<context>
    <name>LumAnimationCameraWidget</name>
    <message>
        <source>Select the camera that you want to animate</source>
        <translation>Sélectionnez la caméra à animer</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>Ajouter une caméra</translation>
    </message>
    <message>
        <source>The free camera cannot be animated: choose a stored camera, or add one with Add camera, which starts where the view stands.</source>
        <translation>La caméra libre ne peut pas être animée : choisissez une caméra enregistrée, ou ajoutez-en une avec « Ajouter une caméra », qui part de là où se trouve la vue.</translation>
    </message>
</context>
<context>
    <name>LumAnimationModelWidget</name>
    <message>
        <source>Select the models that you want the animation to be applied to</source>
        <translation>Sélectionnez les modèles auxquels appliquer l&apos;animation</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Each animation moves one model, group or part; a turntable turns one model with all its parts. Add another animation for each further model.</source>
        <translation>Chaque animation déplace un modèle, un groupe ou une pièce&#xa0;; un plateau tournant fait tourner un modèle avec toutes ses pièces. Ajoutez une autre animation pour chaque modèle supplémentaire.</translation>
    </message>
</context>
<context>
    <name>LumAnimationProperties</name>
    <message>
        <source>Select an animation node to edit</source>
        <translation>Sélectionnez un nœud d&apos;animation à modifier</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Translate X</source>
        <translation>Translation X</translation>
    </message>
    <message>
        <source>Translate Y</source>
        <translation>Translation Y</translation>
    </message>
    <message>
        <source>Translate Z</source>
        <translation>Translation Z</translation>
    </message>
    <message>
        <source>Original local</source>
        <translation>Local d&apos;origine</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Axis orientation:</source>
        <translation>Orientation des axes&#xa0;:</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Degrees:</source>
        <translation>Degrés&#xa0;:</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Center of rotation:</source>
        <translation>Centre de rotation&#xa0;:</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>Counter Clockwise</source>
        <translation>Sens antihoraire</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Direction&#xa0;:</translation>
    </message>
    <message>
        <source>Axis:</source>
        <translation>Axe&#xa0;:</translation>
    </message>
    <message>
        <source>Pivot point</source>
        <translation>Point de pivot</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Helper object:</source>
        <translation>Objet auxiliaire&#xa0;:</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Dynamic Pivot Point</source>
        <translation>Point de pivot dynamique</translation>
    </message>
    <message>
        <source>Time Settings</source>
        <translation>Réglages de temps</translation>
    </message>
    <message>
        <source>Motion ease</source>
        <translation>Lissage du mouvement</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Self</source>
        <translation>Lui-même</translation>
    </message>
    <message>
        <source>The end must come after the start, %1.</source>
        <translation>La fin doit venir après le début, %1.</translation>
    </message>
</context>
<context>
    <name>LumAnimationTypeWidget</name>
    <message>
        <source>Choose which type of animation you want to add to your project</source>
        <translation>Choisissez le type d&apos;animation à ajouter à votre projet</translation>
    </message>
    <message>
        <source>Camera animation:</source>
        <translation>Animation de caméra&#xa0;:</translation>
    </message>
    <message>
        <source>Model/part animation:</source>
        <translation>Animation de modèle/pièce&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LumAnimationWizard</name>
    <message>
        <source>Turntable</source>
        <translation>Plateau tournant</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>plateau tournant %1</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>translation %1</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>rotation %1</translation>
    </message>
    <message>
        <source>Orbit</source>
        <translation>Orbite</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>orbite %1</translation>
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
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>inclinaison %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Animation Type</source>
        <translation>Type d&apos;animation</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>Assistant d&apos;animation</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>The animation &quot;%1&quot; cannot be added to &quot;%2&quot;.</source>
        <translation>Impossible d&apos;ajouter l&apos;animation «&#xa0;%1&#xa0;» à «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Select Model to Animate</source>
        <translation>Sélectionner le modèle à animer</translation>
    </message>
    <message>
        <source>Select Camera to Animate</source>
        <translation>Sélectionner la caméra à animer</translation>
    </message>
    <message>
        <source>Animation Properties</source>
        <translation>Propriétés de l&apos;animation</translation>
    </message>
</context>
<context>
    <name>LumCIELABColorInput</name>
    <message>
        <source>Out of Range</source>
        <translation>Hors limites</translation>
    </message>
    <message>
        <source>Value is out of range. Valid range is %1-%2</source>
        <translation>Valeur hors limites. Plage valide&#xa0;: %1-%2</translation>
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
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
</context>
<context>
    <name>LumCameraPage</name>
    <message>
        <source>Perspective</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Orthographique</translation>
    </message>
    <message>
        <source>Select &quot;look at&quot; point</source>
        <translation>Sélectionner le point «&#xa0;visé&#xa0;»</translation>
    </message>
    <message>
        <source>Select &quot;point of focus&quot;</source>
        <translation>Sélectionner le «&#xa0;point de mise au point&#xa0;»</translation>
    </message>
    <message>
        <source>Stay Above Ground</source>
        <translation>Rester au-dessus du sol</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Ajouter une caméra</translation>
    </message>
    <message>
        <source>Add Viewset</source>
        <translation>Ajouter un jeu de vues</translation>
    </message>
    <message>
        <source>Remove Viewset</source>
        <translation>Supprimer le jeu de vues</translation>
    </message>
    <message>
        <source>Edit Mode</source>
        <translation>Mode édition</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arrière</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Dessus</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dessous</translation>
    </message>
    <message>
        <source>Position and Orientation</source>
        <translation>Position et orientation</translation>
    </message>
    <message>
        <source>View orientation</source>
        <translation>Orientation de la vue</translation>
    </message>
    <message>
        <source>Distance (Dolly)</source>
        <translation>Distance (travelling)</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>Azimut (orbite)</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>Inclinaison (élévation)</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Roulis</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sphérique</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolu</translation>
    </message>
    <message>
        <source>Lens Settings</source>
        <translation>Réglages de l&apos;objectif</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Focal Length (35 mm equivalent)</source>
        <translation>Focale (équivalent 35 mm)</translation>
    </message>
    <message>
        <source>Field of View (Zoom)</source>
        <translation>Champ de vision (zoom)</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>Profondeur de champ</translation>
    </message>
    <message>
        <source>Focus Distance</source>
        <translation>Distance de mise au point</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>Ouverture (f)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>Moitiés</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Tiers</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Quarts</translation>
    </message>
    <message>
        <source>Misc Settings</source>
        <translation>Réglages divers</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Exit Edit Mode</source>
        <translation>Quitter le mode édition</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(non enregistré)</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Supprimer la caméra</translation>
    </message>
    <message>
        <source>Viewset</source>
        <translation>Jeu de vues</translation>
    </message>
    <message>
        <source>Failed to add camera %1</source>
        <translation>Impossible d&apos;ajouter la caméra %1</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>La caméra existe</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>La caméra %1 existe déjà.</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Nom de la caméra</translation>
    </message>
    <message>
        <source>Camera names cannot be empty.</source>
        <translation>Le nom d&apos;une caméra ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>LumCameraProperties</name>
    <message>
        <source>Make Active</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>Veuillez indiquer un nom valide pour l&apos;objet.</translation>
    </message>
    <message>
        <source>Camera Exists</source>
        <translation>La caméra existe</translation>
    </message>
    <message>
        <source>Camera %1 already exists.</source>
        <translation>La caméra %1 existe déjà.</translation>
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
        <translation>Impossible d&apos;activer le rendu stéréoscopique.
Veuillez activer le quad buffering OpenGL sur votre carte graphique.</translation>
    </message>
</context>
<context>
    <name>LumChooseLibraryFolder</name>
    <message>
        <source>Please select a folder</source>
        <translation>Veuillez sélectionner un dossier</translation>
    </message>
    <message>
        <source>No write permissions to %1. Please change permissions or choose another folder.</source>
        <translation>Aucune autorisation d&apos;écriture sur %1. Modifiez les autorisations ou choisissez un autre dossier.</translation>
    </message>
</context>
<context>
    <name>LumColorDialog</name>
    <message>
        <source>Pick a color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Sélectionner la couleur</translation>
    </message>
    <message>
        <source>Save color to library</source>
        <translation>Enregistrer la couleur dans la bibliothèque</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RVB</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMJN</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>TSV</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Niveaux de gris</translation>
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
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>You cannot add a new group to a read only group.</source>
        <translation>Impossible d&apos;ajouter un groupe à un groupe en lecture seule.</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Add new color group</source>
        <translation>Ajouter un groupe de couleurs</translation>
    </message>
    <message>
        <source>Group %1 already exists. Please choose another name.</source>
        <translation>Le groupe %1 existe déjà. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Remove Group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1?</source>
        <translation>Voulez-vous vraiment supprimer %1&#xa0;?</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Rename group:</source>
        <translation>Renommer le groupe&#xa0;:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
</context>
<context>
    <name>LumColorImportDialog</name>
    <message>
        <source>Import Colors</source>
        <translation>Importer des couleurs</translation>
    </message>
    <message>
        <source>Separated by</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Color Formats</source>
        <translation>Formats de couleur</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RVB</translation>
    </message>
    <message>
        <source>RGB (0-1)</source>
        <translation>RVB (0-1)</translation>
    </message>
    <message>
        <source>HEX</source>
        <translation>HEX</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMJN</translation>
    </message>
    <message>
        <source>HSV</source>
        <translation>TSV</translation>
    </message>
    <message>
        <source>CIE-L*ab</source>
        <translation>CIE-L*ab</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Mise en forme</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Could not open %1 for import.</source>
        <translation>Impossible d&apos;ouvrir %1 pour l&apos;importation.</translation>
    </message>
    <message>
        <source>Import file %1 is empty.</source>
        <translation>Le fichier d&apos;importation %1 est vide.</translation>
    </message>
</context>
<context>
    <name>LumColorLibrary</name>
    <message>
        <source>Could not open file: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library type.</source>
        <translation>Type de bibliothèque de couleurs Lumetra non valide.</translation>
    </message>
    <message>
        <source>Invalid Lumetra color library version.</source>
        <translation>Version de bibliothèque de couleurs Lumetra non valide.</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryItem</name>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
</context>
<context>
    <name>LumColorLibraryPage</name>
    <message>
        <source>Color from the library will be gamma corrected in the image.</source>
        <translation>Les couleurs de la bibliothèque seront corrigées en gamma dans l&apos;image.</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>Rechercher&#xa0;: </translation>
    </message>
    <message>
        <source>Find perceptual nearest colors in selected group</source>
        <translation>Trouver les couleurs perceptuellement les plus proches dans le groupe sélectionné</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>The group %1 is read only.</source>
        <translation>Le groupe %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>Veuillez sélectionner un groupe de couleurs.</translation>
    </message>
    <message>
        <source>Please input a name for the color</source>
        <translation>Veuillez saisir un nom pour la couleur</translation>
    </message>
    <message>
        <source>Please specify a valid name.</source>
        <translation>Veuillez indiquer un nom valide.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Rename color:</source>
        <translation>Renommer la couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Color Name</source>
        <translation>Nom de la couleur</translation>
    </message>
    <message>
        <source>Color name already exists.
Please specify another name.</source>
        <translation>Ce nom de couleur existe déjà.
Veuillez indiquer un autre nom.</translation>
    </message>
    <message>
        <source>Remove Colors</source>
        <translation>Supprimer les couleurs</translation>
    </message>
    <message>
        <source>Delete the selected colors?</source>
        <translation>Supprimer les couleurs sélectionnées&#xa0;?</translation>
    </message>
    <message>
        <source>Import Color Library</source>
        <translation>Importer une bibliothèque de couleurs</translation>
    </message>
    <message>
        <source>Please select a group to import into.</source>
        <translation>Veuillez sélectionner le groupe dans lequel importer.</translation>
    </message>
    <message>
        <source>Cannot import color library into the read only group: %1</source>
        <translation>Impossible d&apos;importer la bibliothèque de couleurs dans le groupe en lecture seule&#xa0;: %1</translation>
    </message>
    <message>
        <source>All Formats (*.vcq *.csv);;Lumetra Color Library (*.vcq);;Comma Separated File (*.csv)</source>
        <translation>Tous les formats (*.vcq *.csv);;Bibliothèque de couleurs Lumetra (*.vcq);;Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export Color Library</source>
        <translation>Exporter la bibliothèque de couleurs</translation>
    </message>
    <message>
        <source>The color library of this type cannot be exported.</source>
        <translation>Ce type de bibliothèque de couleurs ne peut pas être exporté.</translation>
    </message>
    <message>
        <source>Please select colors from the list to export.</source>
        <translation>Veuillez sélectionner dans la liste les couleurs à exporter.</translation>
    </message>
    <message>
        <source>Lumetra Color Library (*.vcq)</source>
        <translation>Bibliothèque de couleurs Lumetra (*.vcq)</translation>
    </message>
    <message>
        <source>Failed to export selected colors to file: %1</source>
        <translation>Impossible d&apos;exporter les couleurs sélectionnées dans le fichier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LumColorListWidget</name>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Edit Color</source>
        <translation>Modifier la couleur</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add Color</source>
        <translation>Ajouter une couleur</translation>
    </message>
</context>
<context>
    <name>LumColorManagement</name>
    <message>
        <source>Could not load color management profile: %1</source>
        <translation>Impossible de charger le profil de gestion des couleurs&#xa0;: %1</translation>
    </message>
    <message>
        <source>Successfully loaded ICC profile: %1</source>
        <translation>Profil ICC chargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB byte for perceptual intent.</source>
        <translation>Transformation de profil couleur créée pour RVB octet, intention perceptuelle.</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB byte for perceptual intent.</source>
        <translation>Impossible de créer la transformation de profil couleur pour RVB octet, intention perceptuelle.</translation>
    </message>
    <message>
        <source>Successfully created color profile transform for RGB float for perceptual intent.</source>
        <translation>Transformation de profil couleur créée pour RVB flottant, intention perceptuelle.</translation>
    </message>
    <message>
        <source>Failed to create color profile transform for RGB float for perceptual intent.</source>
        <translation>Impossible de créer la transformation de profil couleur pour RVB flottant, intention perceptuelle.</translation>
    </message>
    <message>
        <source>Note: Only RGB color profiles accepted.</source>
        <translation>Remarque&#xa0;: seuls les profils couleur RVB sont acceptés.</translation>
    </message>
</context>
<context>
    <name>LumColorManagementPage</name>
    <message>
        <source>Color Management</source>
        <translation>Gestion des couleurs</translation>
    </message>
    <message>
        <source>Gamma correct color dialog selection</source>
        <translation>Correction gamma de la sélection du sélecteur de couleur</translation>
    </message>
    <message>
        <source>Gamma correct color library</source>
        <translation>Correction gamma de la bibliothèque de couleurs</translation>
    </message>
    <message>
        <source>Enable Color Management</source>
        <translation>Activer la gestion des couleurs</translation>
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
        <translation>Configurer les dossiers</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit folder</source>
        <translation>Modifier le dossier</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>The folder could not be found.</source>
        <translation>Dossier introuvable.</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the folder?</source>
        <translation>Voulez-vous vraiment supprimer ce dossier&#xa0;?</translation>
    </message>
    <message>
        <source>Default Folder</source>
        <translation>Dossier par défaut</translation>
    </message>
    <message>
        <source>Please select one folder to be the default folder.</source>
        <translation>Veuillez sélectionner un dossier comme dossier par défaut.</translation>
    </message>
    <message>
        <source>Only one folder can be default.</source>
        <translation>Un seul dossier peut être par défaut.</translation>
    </message>
</context>
<context>
    <name>LumDeleteItemsDialog</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>LumDisclaimerDialog</name>
    <message>
        <source>Lumetra Disclaimers</source>
        <translation>Mentions légales de Lumetra</translation>
    </message>
    <message>
        <source>Colors shown on screen may not match the printed standards of their color system. Consult those standards for accurate color.</source>
        <translation>Les couleurs affichées à l&apos;écran peuvent ne pas correspondre aux nuanciers imprimés de leur système de couleurs. Consultez ces nuanciers pour des couleurs exactes.</translation>
    </message>
    <message>
        <source>A monitor can only approximate registered color samples. Neither the software nor the hardware is responsible for the difference.</source>
        <translation>Un moniteur ne peut qu&apos;approcher les échantillons de couleur déposés. Ni le logiciel ni le matériel ne sont responsables de l&apos;écart.</translation>
    </message>
    <message>
        <source>Grainor texture patterns are provided as they are, without any warranty of performance, merchantability or fitness for a purpose. The whole risk of their use lies with the user, and their provider is not liable for any loss or damage arising from them.</source>
        <translation>Les motifs de texture Grainor sont fournis en l&apos;état, sans aucune garantie de performance, de qualité marchande ou d&apos;adéquation à un usage particulier. L&apos;utilisateur assume l&apos;intégralité des risques liés à leur utilisation, et leur fournisseur décline toute responsabilité pour toute perte ou tout dommage qui en découlerait.</translation>
    </message>
</context>
<context>
    <name>LumDoneControl</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>LumDoubleSliderEdit</name>
    <message>
        <source>The slider&apos;s range is centred on the value typed last, and reaches from nothing to twice that value.</source>
        <translation>La plage du curseur est centrée sur la dernière valeur saisie et va de zéro au double de cette valeur.</translation>
    </message>
</context>
<context>
    <name>LumDragAndDropDialog</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Spéculaire</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>Texture Map Type</source>
        <translation>Type de texture</translation>
    </message>
</context>
<context>
    <name>LumEaseChooser</name>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Ease In</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>Ease Out</source>
        <translation>Décélération</translation>
    </message>
    <message>
        <source>Ease In/Out</source>
        <translation>Accélération/décélération</translation>
    </message>
</context>
<context>
    <name>LumEditFolder</name>
    <message>
        <source>Read only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Default folder</source>
        <translation>Dossier par défaut</translation>
    </message>
    <message>
        <source>Edit Folder</source>
        <translation>Modifier le dossier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Folder name cannot be empty</source>
        <translation>Le nom du dossier ne peut pas être vide</translation>
    </message>
</context>
<context>
    <name>LumElementSelectionDialog</name>
    <message>
        <source>Pivot Selection</source>
        <translation>Sélection du pivot</translation>
    </message>
    <message>
        <source>Please select an element from the tree</source>
        <translation>Veuillez sélectionner un élément dans l&apos;arborescence</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Tout réduire</translation>
    </message>
</context>
<context>
    <name>LumEnvironmentPage</name>
    <message>
        <source>Error Loading Studio Light Editor</source>
        <translation>Erreur de chargement de l&apos;éditeur d&apos;éclairage studio</translation>
    </message>
    <message>
        <source>An error occurred loading the Studio Light Editor, please reinstall it</source>
        <translation>Une erreur s&apos;est produite au chargement de l&apos;éditeur d&apos;éclairage studio&#xa0;; veuillez le réinstaller</translation>
    </message>
    <message>
        <source>Error Loading HDR Editor</source>
        <translation>Erreur de chargement de l&apos;éditeur HDR</translation>
    </message>
    <message>
        <source>An error occurred loading the HDR editor. Please restart Lumetra to see if this resolves the problem. If the problem persists, please contact Orvane.</source>
        <translation>Une erreur s&apos;est produite au chargement de l&apos;éditeur HDR. Redémarrez Lumetra pour voir si le problème est résolu. S&apos;il persiste, contactez Orvane.</translation>
    </message>
    <message>
        <source>Ground Shadows</source>
        <translation>Ombres au sol</translation>
    </message>
    <message>
        <source>Ground Reflections</source>
        <translation>Réflexions au sol</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>Aplatir le sol</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Ajuster la luminosité</translation>
    </message>
    <message>
        <source>Ground Grid</source>
        <translation>Grille au sol</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Ground Size</source>
        <translation>Taille du sol</translation>
    </message>
    <message>
        <source>Lighting Environment</source>
        <translation>Environnement d&apos;éclairage</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Backplate Image</source>
        <translation>Image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Load Environment</source>
        <translation>Charger un environnement</translation>
    </message>
    <message>
        <source>Reload Environment</source>
        <translation>Recharger l&apos;environnement</translation>
    </message>
    <message>
        <source>Load Backplate</source>
        <translation>Charger un arrière-plan</translation>
    </message>
    <message>
        <source>Clear Backplate</source>
        <translation>Effacer l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Reload Backplate</source>
        <translation>Recharger l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Edit or Create New Environment</source>
        <translation>Modifier ou créer un environnement</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Environnement&#xa0;:</translation>
    </message>
    <message>
        <source>Rotation:</source>
        <translation>Rotation&#xa0;:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Shadow Color</source>
        <translation>Couleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>Ouvrir un environnement</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>Ouvrir un arrière-plan</translation>
    </message>
    <message>
        <source>Backplate</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Edit HDRI</source>
        <translation>Modifier l&apos;HDRI</translation>
    </message>
</context>
<context>
    <name>LumFileCopyProgress</name>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Rename file</source>
        <translation>Renommer le fichier</translation>
    </message>
    <message>
        <source>Importing %1 out of %2 files
%3 to %4</source>
        <translation>Importation du fichier %1 sur %2
%3 vers %4</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Could not overwrite %1.
Please check permissions.</source>
        <translation>Impossible de remplacer %1.
Veuillez vérifier les autorisations.</translation>
    </message>
</context>
<context>
    <name>LumFolderItemDelegate</name>
    <message>
        <source>Shared Folders</source>
        <translation>Dossiers partagés</translation>
    </message>
</context>
<context>
    <name>LumFolderPage</name>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Specify location for all folders</source>
        <translation>Indiquer un emplacement pour tous les dossiers</translation>
    </message>
    <message>
        <source>Customize each folder</source>
        <translation>Personnaliser chaque dossier</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>Arrière-plans</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Environnements</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>Rendus</translation>
    </message>
    <message>
        <source>Scenes</source>
        <translation>Scènes</translation>
    </message>
    <message>
        <source>Animations</source>
        <translation>Animations</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>Gabarits de matériaux</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Click on a folder button to add a shared folder or to change folder location for a specific resource.</source>
        <translation>Cliquez sur le bouton d&apos;un dossier pour ajouter un dossier partagé ou changer l&apos;emplacement du dossier d&apos;une ressource.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Folder changes</source>
        <translation>Modification des dossiers</translation>
    </message>
    <message>
        <source>Changes to folder preferences are not updated until Lumetra is restarted.</source>
        <translation>Les modifications des préférences de dossiers ne s&apos;appliquent qu&apos;après le redémarrage de Lumetra.</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>Voulez-vous redémarrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to create new folder: %1</source>
        <translation>Impossible de créer le dossier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LumFolderTreeWidget</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>Rendre les vignettes</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>Rendre les vignettes en haute qualité</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Add folder to %1</source>
        <translation>Ajouter un dossier à %1</translation>
    </message>
    <message>
        <source>Failed to add folder
%1
to
%2</source>
        <translation>Impossible d&apos;ajouter le dossier
%1
à
%2</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2.</source>
        <translation>Impossible de renommer %1 en %2.</translation>
    </message>
    <message>
        <source>Failed to rename folder to %1.
Please choose another name</source>
        <translation>Impossible de renommer le dossier en %1.
Veuillez choisir un autre nom</translation>
    </message>
    <message>
        <source>Remove folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Remove folder %1 from disk?</source>
        <translation>Supprimer le dossier %1 du disque&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to remove folder %1.
Please check permissions.</source>
        <translation>Impossible de supprimer le dossier %1.
Veuillez vérifier les autorisations.</translation>
    </message>
</context>
<context>
    <name>LumGeneralPage</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>15 seconds</source>
        <translation>15 secondes</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 secondes</translation>
    </message>
    <message>
        <source>45 seconds</source>
        <translation>45 secondes</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>Adjust aspect ratio to backplate</source>
        <translation>Adapter le format d&apos;image à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Mise à jour automatique</translation>
    </message>
    <message>
        <source>Ask where to save each screenshot</source>
        <translation>Demander où enregistrer chaque capture d&apos;écran</translation>
    </message>
    <message>
        <source>Save a camera with each screenshot</source>
        <translation>Enregistrer une caméra avec chaque capture d&apos;écran</translation>
    </message>
    <message>
        <source>Backup versions by enabling serialized saves. Every time you save, you make a new revision.</source>
        <translation>Sauvegarder des versions en numérotant les enregistrements&#xa0;: chaque enregistrement crée une nouvelle révision.</translation>
    </message>
    <message>
        <source>Number of cores to use</source>
        <translation>Nombre de cœurs à utiliser</translation>
    </message>
    <message>
        <source>Pause Realtime Render after:</source>
        <translation>Mettre en pause le rendu temps réel après&#xa0;:</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d&apos;écran</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Material Environment Image</source>
        <translation>Image d&apos;environnement des matériaux</translation>
    </message>
    <message>
        <source>Backup versions</source>
        <translation>Versions de sauvegarde</translation>
    </message>
    <message>
        <source>Backup history depth</source>
        <translation>Profondeur de l&apos;historique des sauvegardes</translation>
    </message>
    <message>
        <source>All cores</source>
        <translation>Tous les cœurs</translation>
    </message>
    <message>
        <source>Environment Image</source>
        <translation>Image d&apos;environnement</translation>
    </message>
</context>
<context>
    <name>LumGrayColorInput</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
</context>
<context>
    <name>LumHSVColorInput</name>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>LumHotkeyDialog</name>
    <message>
        <source>Lumetra Hotkeys</source>
        <translation>Raccourcis clavier de Lumetra</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>Orbite libre</translation>
    </message>
    <message>
        <source>LMB Drag</source>
        <translation>Clic gauche + glisser</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Panoramique</translation>
    </message>
    <message>
        <source>MMB Drag</source>
        <translation>Clic milieu + glisser</translation>
    </message>
    <message>
        <source>Dolly</source>
        <translation>Travelling</translation>
    </message>
    <message>
        <source>Scroll Mouse Wheel</source>
        <translation>Molette de la souris</translation>
    </message>
    <message>
        <source>Focal Length Zoom</source>
        <translation>Zoom par focale</translation>
    </message>
    <message>
        <source>Alt + Mouse Wheel</source>
        <translation>Alt + molette</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Alt + RMB Drag</source>
        <translation>Alt + clic droit + glisser</translation>
    </message>
    <message>
        <source>Pick Pivot Point</source>
        <translation>Choisir le point de pivot</translation>
    </message>
    <message>
        <source>RMB</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Molette de la souris</translation>
    </message>
    <message>
        <source>Next Camera</source>
        <translation>Caméra suivante</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Brightness Large Change</source>
        <translation>Luminosité&#xa0;: grand pas</translation>
    </message>
    <message>
        <source>Up/Down Arrows</source>
        <translation>Flèches haut/bas</translation>
    </message>
    <message>
        <source>Brightness Small Change</source>
        <translation>Luminosité&#xa0;: petit pas</translation>
    </message>
    <message>
        <source>Left/Right Arrows</source>
        <translation>Flèches gauche/droite</translation>
    </message>
    <message>
        <source>Rotate Environment</source>
        <translation>Faire pivoter l&apos;environnement</translation>
    </message>
    <message>
        <source>Reset Environment Position</source>
        <translation>Réinitialiser la position de l&apos;environnement</translation>
    </message>
    <message>
        <source>Background Mode: Environment</source>
        <translation>Mode de fond&#xa0;: environnement</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Background Mode: Color</source>
        <translation>Mode de fond&#xa0;: couleur</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Background Mode: Backplate Image</source>
        <translation>Mode de fond&#xa0;: image d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Flatten Ground</source>
        <translation>Aplatir le sol</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>Afficher les sources lumineuses</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import Model</source>
        <translation>Importer un modèle</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>Ouvrir un environnement</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>Ouvrir un arrière-plan</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Rendu</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Toggle Project Menu</source>
        <translation>Afficher/masquer le menu du projet</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Barre d&apos;espace</translation>
    </message>
    <message>
        <source>Toggle Library</source>
        <translation>Afficher/masquer la bibliothèque</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Toggle Toolbar</source>
        <translation>Afficher/masquer la barre d&apos;outils</translation>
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
        <translation>Afficher/masquer la liste des raccourcis</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Toggle Heads-Up Display</source>
        <translation>Afficher/masquer l&apos;affichage tête haute</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>Basculer en plein écran</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Toggle Presentation Mode</source>
        <translation>Basculer en mode présentation</translation>
    </message>
    <message>
        <source>Show Next Model Set</source>
        <translation>Afficher le jeu de modèles suivant</translation>
    </message>
    <message>
        <source>Marquee Select</source>
        <translation>Sélection rectangulaire</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Modifier le matériau</translation>
    </message>
    <message>
        <source>Double Click LMB</source>
        <translation>Double-clic gauche</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>Sélectionner le matériau</translation>
    </message>
    <message>
        <source>LMB</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>Appliquer le matériau sélectionné</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>Appliquer une copie du matériau</translation>
    </message>
    <message>
        <source>Realtime</source>
        <translation>Temps réel</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>Mode performance</translation>
    </message>
    <message>
        <source>Alt + P</source>
        <translation>Alt + P</translation>
    </message>
    <message>
        <source>Toggle Pause</source>
        <translation>Activer/désactiver la pause</translation>
    </message>
    <message>
        <source>Toggle Self Shadows</source>
        <translation>Activer/désactiver les ombres propres</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Toggle Global Illumination</source>
        <translation>Activer/désactiver l&apos;illumination globale</translation>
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
        <translation>Lecture/pause</translation>
    </message>
    <message>
        <source>Toggle Timeline</source>
        <translation>Afficher/masquer la chronologie</translation>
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
        <translation>Ancien</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Do this for all items</source>
        <translation>Faire de même pour tous les éléments</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Compare the two items</source>
        <translation>Comparer les deux éléments</translation>
    </message>
    <message>
        <source>No preview available..</source>
        <translation>Aucun aperçu disponible..</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Taille&#xa0;: %1 octets</translation>
    </message>
    <message>
        <source>Dimensions: %1x%2 px</source>
        <translation>Dimensions&#xa0;: %1x%2 px</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LumImageLibrary</name>
    <message>
        <source>Failed to move</source>
        <translation>Échec du déplacement</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>Impossible de déplacer les fichiers suivants vers %1&#xa0;:
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>Veuillez vérifier les autorisations d&apos;écriture du dossier et des fichiers.</translation>
    </message>
    <message>
        <source>Export to folder</source>
        <translation>Exporter vers un dossier</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Copied these files to the folder %1:
%2</source>
        <translation>Ces fichiers ont été copiés dans le dossier %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Select files to import</source>
        <translation>Sélectionnez les fichiers à importer</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Root folder</source>
        <translation>Dossier racine</translation>
    </message>
    <message>
        <source>No root folder specified?</source>
        <translation>Aucun dossier racine indiqué&#xa0;?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>Reloading %1 out of %2 images</source>
        <translation>Rechargement de l&apos;image %1 sur %2</translation>
    </message>
    <message>
        <source>Could not save image cache file: %1. This will slow down your library reload when Lumetra is restarted.</source>
        <translation>Impossible d&apos;enregistrer le fichier de cache d&apos;images&#xa0;: %1. Le rechargement de la bibliothèque sera plus lent au prochain démarrage de Lumetra.</translation>
    </message>
</context>
<context>
    <name>LumImageLibraryData</name>
    <message>
        <source>Size: %1 x %2</source>
        <translation>Taille&#xa0;: %1 x %2</translation>
    </message>
</context>
<context>
    <name>LumImportDialog</name>
    <message>
        <source>Lumetra Import</source>
        <translation>Importation Lumetra</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open file
Closes the current scene and opens the zsn in its original saved state.</source>
        <translation>Ouvrir le fichier
Ferme la scène actuelle et ouvre le zsn dans son état enregistré d&apos;origine.</translation>
    </message>
    <message>
        <source>Import file
Imports the zsn into the current scene. Customize the import with the settings below.</source>
        <translation>Importer le fichier
Importe le zsn dans la scène actuelle. Personnalisez l&apos;importation avec les réglages ci-dessous.</translation>
    </message>
    <message>
        <source>Lumetra ZSN Import</source>
        <translation>Importation ZSN Lumetra</translation>
    </message>
    <message>
        <source>Add to Scene</source>
        <translation>Ajouter à la scène</translation>
    </message>
    <message>
        <source>New Geometry</source>
        <translation>Nouvelle géométrie</translation>
    </message>
    <message>
        <source>Update Geometry</source>
        <translation>Mettre à jour la géométrie</translation>
    </message>
    <message>
        <source>Center Geometry</source>
        <translation>Centrer la géométrie</translation>
    </message>
    <message>
        <source>Snap to Ground</source>
        <translation>Poser sur le sol</translation>
    </message>
    <message>
        <source>Keep Original</source>
        <translation>Conserver l&apos;original</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Same Scale as Last Import</source>
        <translation>Même échelle que la dernière importation</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>mètre</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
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
        <translation>Orientation vers le haut</translation>
    </message>
    <message>
        <source>Adjust Camera to Look at Geometry</source>
        <translation>Orienter la caméra vers la géométrie</translation>
    </message>
    <message>
        <source>Adjust Environment to Fit Geometry</source>
        <translation>Adapter l&apos;environnement à la géométrie</translation>
    </message>
    <message>
        <source>Import Cameras</source>
        <translation>Importer les caméras</translation>
    </message>
    <message>
        <source>Environment and Camera</source>
        <translation>Environnement et caméra</translation>
    </message>
    <message>
        <source>Retain Materials</source>
        <translation>Conserver les matériaux</translation>
    </message>
    <message>
        <source>Keep Individual Parts</source>
        <translation>Conserver les pièces séparées</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Shader</source>
        <translation>Shader</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Calque</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Separate materials by layer</source>
        <translation>Séparer les matériaux par calque</translation>
    </message>
    <message>
        <source>Use Material Template</source>
        <translation>Utiliser un gabarit de matériau</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Grouper par</translation>
    </message>
    <message>
        <source>Calculate Normals</source>
        <translation>Calculer les normales</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Tessellation Quality</source>
        <translation>Qualité de tessellation</translation>
    </message>
    <message>
        <source>Accurate Tessellation</source>
        <translation>Tessellation précise</translation>
    </message>
    <message>
        <source>&amp;Hide Settings</source>
        <translation>&amp;Masquer les réglages</translation>
    </message>
    <message>
        <source>&amp;Show Settings</source>
        <translation>&amp;Afficher les réglages</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Geometry Unit:</source>
        <translation>Unité de la géométrie&#xa0;:</translation>
    </message>
    <message>
        <source>Up axis: %1 (Show Settings, Up Orientation)</source>
        <translation>Axe vers le haut&#xa0;: %1 (Afficher les réglages, Orientation vers le haut)</translation>
    </message>
</context>
<context>
    <name>LumImportProgressDialog</name>
    <message>
        <source>Importing</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Cancel import</source>
        <translation>Annuler l&apos;importation</translation>
    </message>
    <message>
        <source>Cancel Import</source>
        <translation>Annuler l&apos;importation</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel import?</source>
        <translation>Voulez-vous vraiment annuler l&apos;importation&#xa0;?</translation>
    </message>
    <message>
        <source>Continue import</source>
        <translation>Poursuivre l&apos;importation</translation>
    </message>
</context>
<context>
    <name>LumInterfacePage</name>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Brightest</source>
        <translation>Très clair</translation>
    </message>
    <message>
        <source>Brighter</source>
        <translation>Plus clair</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Plus sombre</translation>
    </message>
    <message>
        <source>Darkest</source>
        <translation>Très sombre</translation>
    </message>
    <message>
        <source>Object highlight</source>
        <translation>Surbrillance des objets</translation>
    </message>
    <message>
        <source>Disable this feature on slower systems</source>
        <translation>Désactivez cette fonction sur les systèmes lents</translation>
    </message>
    <message>
        <source>Use CPU for selection outlines</source>
        <translation>Utiliser le processeur pour les contours de sélection</translation>
    </message>
    <message>
        <source>Enable this if object highlight is unstable on your GPU.</source>
        <translation>Activez cette option si la surbrillance des objets est instable sur votre carte graphique.</translation>
    </message>
    <message>
        <source>Lumetra 2 style material paste/link</source>
        <translation>Collage/liaison de matériaux façon Lumetra 2</translation>
    </message>
    <message>
        <source>Include camera movements in the undo stack</source>
        <translation>Inclure les mouvements de caméra dans l&apos;historique d&apos;annulation</translation>
    </message>
    <message>
        <source>Reverse camera distance scrolling</source>
        <translation>Inverser le défilement de la distance de la caméra</translation>
    </message>
    <message>
        <source>Enable sub menus in the realtime view</source>
        <translation>Activer les sous-menus dans la vue temps réel</translation>
    </message>
    <message>
        <source>Show project materials view in material edit tab</source>
        <translation>Afficher les matériaux du projet dans l&apos;onglet d&apos;édition de matériau</translation>
    </message>
    <message>
        <source>Experimental features</source>
        <translation>Fonctions expérimentales</translation>
    </message>
    <message>
        <source>Restrict to dominant axis</source>
        <translation>Limiter à l&apos;axe dominant</translation>
    </message>
    <message>
        <source>Invert Axis</source>
        <translation>Inverser l&apos;axe</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>3Dconnexion Settings</source>
        <translation>Réglages 3Dconnexion</translation>
    </message>
    <message>
        <source>3D mouse sensitivity</source>
        <translation>Sensibilité de la souris 3D</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Background brightness</source>
        <translation>Luminosité du fond</translation>
    </message>
    <message>
        <source>Language change</source>
        <translation>Changement de langue</translation>
    </message>
    <message>
        <source>Please restart Lumetra to change to language.</source>
        <translation>Veuillez redémarrer Lumetra pour changer de langue.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Changes to preferences are not updated until Lumetra is restarted.</source>
        <translation>Les modifications des préférences ne s&apos;appliquent qu&apos;après le redémarrage de Lumetra.</translation>
    </message>
    <message>
        <source>Would you like to restart now?</source>
        <translation>Voulez-vous redémarrer maintenant&#xa0;?</translation>
    </message>
</context>
<context>
    <name>LumLibraryPage</name>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Search: </source>
        <translation>Rechercher&#xa0;: </translation>
    </message>
    <message>
        <source>Updating Library</source>
        <translation>Mise à jour de la bibliothèque</translation>
    </message>
    <message>
        <source>The folder %1 is read only.
Please choose another writable folder.</source>
        <translation>Le dossier %1 est en lecture seule.
Veuillez choisir un autre dossier accessible en écriture.</translation>
    </message>
    <message>
        <source>Please select one or more items to export from the icon list.</source>
        <translation>Veuillez sélectionner dans la liste d&apos;icônes un ou plusieurs éléments à exporter.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>Voulez-vous vraiment supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>Could not delete file.</source>
        <translation>Impossible de supprimer le fichier.</translation>
    </message>
    <message>
        <source>Could not delete files.</source>
        <translation>Impossible de supprimer les fichiers.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Check permissions for deleting files.</source>
        <translation>Vérifiez les autorisations de suppression des fichiers.</translation>
    </message>
    <message>
        <source>Rename material</source>
        <translation>Renommer le matériau</translation>
    </message>
    <message>
        <source>Rename image</source>
        <translation>Renommer l&apos;image</translation>
    </message>
    <message>
        <source>Input new name:</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>Material already exists.
Please choose another name</source>
        <translation>Ce matériau existe déjà.
Veuillez choisir un autre nom</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Could not rename from %1 to %2</source>
        <translation>Impossible de renommer %1 en %2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Trier de A à Z</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Trier de Z à A</translation>
    </message>
    <message>
        <source>Render Thumbnails</source>
        <translation>Rendre les vignettes</translation>
    </message>
    <message>
        <source>Render High Quality Thumbnails</source>
        <translation>Rendre les vignettes en haute qualité</translation>
    </message>
    <message>
        <source>Reload Thumbnail</source>
        <translation>Recharger la vignette</translation>
    </message>
    <message>
        <source>Use Environment</source>
        <translation>Utiliser l&apos;environnement</translation>
    </message>
    <message>
        <source>Open in Viewer</source>
        <translation>Ouvrir dans la visionneuse</translation>
    </message>
</context>
<context>
    <name>LumLibraryWindow</name>
    <message>
        <source>Materials</source>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Environnements</translation>
    </message>
    <message>
        <source>Backplates</source>
        <translation>Arrière-plans</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>Renderings</source>
        <translation>Rendus</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Lumetra Library</source>
        <translation>Bibliothèque Lumetra</translation>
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
        <translation>Puissance</translation>
    </message>
</context>
<context>
    <name>LumLogContext</name>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critique</translation>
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
        <translation>Journal de Lumetra</translation>
    </message>
    <message>
        <source>The entries of the log will be colored according to their importance:
warning messages are yellow, critical messages are red
and fatal messages are black.</source>
        <translation>Les entrées du journal sont colorées selon leur importance&#xa0;:
les avertissements en jaune, les messages critiques en rouge
et les messages fatals en noir.</translation>
    </message>
    <message>
        <source>Show this window on critical errors</source>
        <translation>Afficher cette fenêtre en cas d&apos;erreur critique</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save log to file</source>
        <translation>Enregistrer le journal dans un fichier</translation>
    </message>
    <message>
        <source>Could not write log to file %1.</source>
        <translation>Impossible d&apos;écrire le journal dans le fichier %1.</translation>
    </message>
</context>
<context>
    <name>LumMainToolBar</name>
    <message>
        <source>Show text</source>
        <translation>Afficher le texte</translation>
    </message>
    <message>
        <source>Hide text</source>
        <translation>Masquer le texte</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petites</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyennes</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Render</source>
        <translation>&amp;Rendu</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open recent</source>
        <translation>Ouvrir un fichier récent</translation>
    </message>
    <message>
        <source>Revision Manager...</source>
        <translation>Gestionnaire de révisions...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>&amp;Export to OBJ...</source>
        <translation>E&amp;xporter en OBJ...</translation>
    </message>
    <message>
        <source>Open Package...</source>
        <translation>Ouvrir un paquet...</translation>
    </message>
    <message>
        <source>Save Package...</source>
        <translation>Enregistrer un paquet...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add Ground Plane</source>
        <translation>Ajouter un sol</translation>
    </message>
    <message>
        <source>Clear Geometry</source>
        <translation>Effacer la géométrie</translation>
    </message>
    <message>
        <source>Set Model Units</source>
        <translation>Définir les unités du modèle</translation>
    </message>
    <message>
        <source>Save Screenshot</source>
        <translation>Enregistrer une capture</translation>
    </message>
    <message>
        <source>Pause Realtime Render</source>
        <translation>Suspendre le rendu temps réel</translation>
    </message>
    <message>
        <source>Performance Mode</source>
        <translation>Mode performance</translation>
    </message>
    <message>
        <source>Model Sets</source>
        <translation>Jeux de modèles</translation>
    </message>
    <message>
        <source>Next Model Set</source>
        <translation>Jeu de modèles suivant</translation>
    </message>
    <message>
        <source>Show All Model Sets</source>
        <translation>Afficher tous les jeux de modèles</translation>
    </message>
    <message>
        <source>Log...</source>
        <translation>Journal...</translation>
    </message>
    <message>
        <source>Show Coordinate Legend</source>
        <translation>Afficher le repère des axes</translation>
    </message>
    <message>
        <source>Heads-Up Display</source>
        <translation>Affichage tête haute</translation>
    </message>
    <message>
        <source>Selection Outlines</source>
        <translation>Contours de sélection</translation>
    </message>
    <message>
        <source>Show Light Sources</source>
        <translation>Afficher les sources lumineuses</translation>
    </message>
    <message>
        <source>Show Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Presentation Mode</source>
        <translation>Mode présentation</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>Afficher la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Enable Docking</source>
        <translation>Activer l&apos;ancrage</translation>
    </message>
    <message>
        <source>Dock Windows</source>
        <translation>Ancrer les fenêtres</translation>
    </message>
    <message>
        <source>Hot Keys Overview...</source>
        <translation>Aperçu des raccourcis...</translation>
    </message>
    <message>
        <source>Check for Updates...</source>
        <translation>Rechercher des mises à jour...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Online Manual</source>
        <translation>Manuel en ligne</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Guide de démarrage rapide</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <source>Tutorials</source>
        <translation>Tutoriels</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>Webinaires</translation>
    </message>
    <message>
        <source>Quicktips</source>
        <translation>Astuces</translation>
    </message>
    <message>
        <source>Disclaimers</source>
        <translation>Mentions légales</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Live Linking</source>
        <translation>Liaison directe</translation>
    </message>
    <message>
        <source>Stereoscopic Settings</source>
        <translation>Réglages stéréoscopiques</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Mètre</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centimètre</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimètre</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the geometry?</source>
        <translation>Voulez-vous vraiment effacer la géométrie&#xa0;?</translation>
    </message>
    <message>
        <source>Model Units</source>
        <translation>Unités du modèle</translation>
    </message>
    <message>
        <source>Warning. This can be used to adjust the unit of the model. It will not resize models.</source>
        <translation>Attention&#xa0;: cette option ajuste l&apos;unité du modèle. Elle ne redimensionne pas les modèles.</translation>
    </message>
    <message>
        <source>Open Environment</source>
        <translation>Ouvrir un environnement</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>Open Backplate</source>
        <translation>Ouvrir un arrière-plan</translation>
    </message>
    <message>
        <source>Show normal</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>All Formats</source>
        <translation>Tous les formats</translation>
    </message>
    <message>
        <source>Screenshot folder</source>
        <translation>Dossier des captures d&apos;écran</translation>
    </message>
    <message>
        <source>Backplate folder</source>
        <translation>Dossier des arrière-plans</translation>
    </message>
    <message>
        <source>Texture folder</source>
        <translation>Dossier des textures</translation>
    </message>
    <message>
        <source>Environment folder</source>
        <translation>Dossier des environnements</translation>
    </message>
    <message>
        <source>Scene folder</source>
        <translation>Dossier des scènes</translation>
    </message>
    <message>
        <source>Material folder</source>
        <translation>Dossier des matériaux</translation>
    </message>
    <message>
        <source>Animation folder</source>
        <translation>Dossier des animations</translation>
    </message>
    <message>
        <source>Color folder</source>
        <translation>Dossier des couleurs</translation>
    </message>
    <message>
        <source>Material template folder</source>
        <translation>Dossier des gabarits de matériaux</translation>
    </message>
    <message>
        <source>Invalid folder</source>
        <translation>Dossier non valide</translation>
    </message>
    <message>
        <source>%1 is invalid. Please choose another folder.</source>
        <translation>%1 n&apos;est pas valide. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Sélectionner %1</translation>
    </message>
    <message>
        <source>Lumetra Error</source>
        <translation>Erreur de Lumetra</translation>
    </message>
    <message>
        <source>Lumetra is not set up corrected.
Please reinstall.</source>
        <translation>Lumetra n&apos;est pas correctement installé.
Veuillez le réinstaller.</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Importer un fichier</translation>
    </message>
    <message>
        <source>Do you want to save your changes to the current scene?</source>
        <translation>Voulez-vous enregistrer les modifications de la scène actuelle&#xa0;?</translation>
    </message>
    <message>
        <source>Network Realtime Rendering Enabled</source>
        <translation>Rendu temps réel en réseau activé</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Voulez-vous enregistrer les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>Realtime Network</source>
        <translation>Réseau temps réel</translation>
    </message>
    <message>
        <source>Render</source>
        <translation>Rendu</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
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
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Material Templates</source>
        <translation>Gabarits de matériaux</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Realtime Settings</source>
        <translation>Réglages temps réel</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Quit Lumetra?</source>
        <translation>Quitter Lumetra&#xa0;?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Lumetra?</source>
        <translation>Voulez-vous vraiment quitter Lumetra&#xa0;?</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>Impossible de lire les données de %1</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open %1</source>
        <translation>Version non prise en charge. Une version plus récente de Lumetra est nécessaire pour ouvrir %1</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file.</source>
        <translation>%1 n&apos;est pas un fichier ZSN valide.</translation>
    </message>
    <message>
        <source>Unknown error opening %1</source>
        <translation>Erreur inconnue à l&apos;ouverture de %1</translation>
    </message>
    <message>
        <source>Cannot open file.</source>
        <translation>Impossible d&apos;ouvrir le fichier.</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer version of Lumetra to open this file.</source>
        <translation>Version non prise en charge. Une version plus récente de Lumetra est nécessaire pour ouvrir ce fichier.</translation>
    </message>
    <message>
        <source>This is not a valid ZSN file.</source>
        <translation>Ce fichier n&apos;est pas un fichier ZSN valide.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Dernière modification&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lumetra Package</source>
        <translation>Paquet Lumetra</translation>
    </message>
    <message>
        <source>Save Package</source>
        <translation>Enregistrer le paquet</translation>
    </message>
    <message>
        <source>%1 could not be written.
Please check the folder&apos;s permissions and free space.</source>
        <translation>Impossible d&apos;écrire %1.
Veuillez vérifier les autorisations du dossier et l&apos;espace libre.</translation>
    </message>
    <message>
        <source>Do you wish to continue to save the package?</source>
        <translation>Voulez-vous poursuivre l&apos;enregistrement du paquet&#xa0;?</translation>
    </message>
    <message>
        <source>Could not find the following file:</source>
        <translation>Fichier introuvable&#xa0;:</translation>
    </message>
    <message>
        <source>These files have the same name, and only the first of them would be opened from the package:</source>
        <translation>Ces fichiers portent le même nom&#xa0;; seul le premier serait ouvert depuis le paquet&#xa0;:</translation>
    </message>
    <message>
        <source>Compressing to archive package %1</source>
        <translation>Compression dans le paquet %1</translation>
    </message>
    <message>
        <source>Open Package</source>
        <translation>Ouvrir un paquet</translation>
    </message>
    <message>
        <source>%1 cannot be read as a package.</source>
        <translation>%1 ne peut pas être lu comme un paquet.</translation>
    </message>
    <message>
        <source>%1 holds no scene.</source>
        <translation>%1 ne contient aucune scène.</translation>
    </message>
    <message>
        <source>Copy files to content folder or keep them in a single folder?</source>
        <translation>Copier les fichiers dans le dossier de contenu ou les conserver dans un seul dossier&#xa0;?</translation>
    </message>
    <message>
        <source>Copy files puts the scene into the Scenes folder, environment images into the Environments library and every other picture, a backplate too, into the Textures library.</source>
        <translation>« Copier les fichiers » place la scène dans le dossier Scènes, les images d&apos;environnement dans la bibliothèque Environnements et toute autre image, un arrière-plan aussi, dans la bibliothèque Textures.</translation>
    </message>
    <message>
        <source>Copy files</source>
        <translation>Copier les fichiers</translation>
    </message>
    <message>
        <source>Keep files in a single folder</source>
        <translation>Conserver les fichiers dans un seul dossier</translation>
    </message>
    <message>
        <source>Could not create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>Extracting files from package %1</source>
        <translation>Extraction des fichiers du paquet %1</translation>
    </message>
    <message>
        <source>Failed to extract %1.
Package may be corrupted.
Trying to continue..</source>
        <translation>Impossible d&apos;extraire %1.
Le paquet est peut-être endommagé.
Tentative de poursuite..</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>Impossible de copier %1 vers %2&#xa0;!</translation>
    </message>
    <message>
        <source>Could not move %1 to %2.</source>
        <translation>Impossible de déplacer %1 vers %2.</translation>
    </message>
    <message>
        <source>Save ZSN file as</source>
        <translation>Enregistrer le fichier ZSN sous</translation>
    </message>
    <message>
        <source>ZSN files (*.zsn)</source>
        <translation>Fichiers ZSN (*.zsn)</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>Révisions</translation>
    </message>
    <message>
        <source>No revisions available.</source>
        <translation>Aucune révision disponible.</translation>
    </message>
    <message>
        <source>Could not revert %1. The file is unchanged.</source>
        <translation>Impossible de rétablir %1. Le fichier n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Enregistrement du fichier</translation>
    </message>
    <message>
        <source>Export to OBJ File</source>
        <translation>Exporter vers un fichier OBJ</translation>
    </message>
    <message>
        <source>Screenshot filename</source>
        <translation>Nom du fichier de capture</translation>
    </message>
    <message>
        <source>Could not save screenshot. Try to change the screenshot format to PNG.</source>
        <translation>Impossible d&apos;enregistrer la capture d&apos;écran. Essayez le format PNG.</translation>
    </message>
    <message>
        <source>Screenshot could not be written to disk.
Please check the folder %1 for write permissions.</source>
        <translation>Impossible d&apos;écrire la capture d&apos;écran sur le disque.
Veuillez vérifier les autorisations d&apos;écriture du dossier %1.</translation>
    </message>
    <message>
        <source>Saved screenshot to %1</source>
        <translation>Capture d&apos;écran enregistrée dans %1</translation>
    </message>
    <message>
        <source>Saved package to %1</source>
        <translation>Paquet enregistré dans %1</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Undo (an import cannot be undone)</source>
        <translation>Annuler (une importation ne peut pas être annulée)</translation>
    </message>
    <message>
        <source>Undo (a ground plane added cannot be undone)</source>
        <translation>Annuler (un sol ajouté ne peut pas être annulé)</translation>
    </message>
    <message>
        <source>Undo - %1</source>
        <translation>Annuler - %1</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the scene names them:</source>
        <translation>Certaines images de %1 ne sont pas là où la scène les indique :</translation>
    </message>
    <message>
        <source>Backups are kept only while &quot;Backup versions&quot; is ticked on the General page of the preferences. Each is numbered by the scene&apos;s revision, which every save counts up, also while backups are off.</source>
        <translation>Les sauvegardes ne sont conservées que lorsque &quot;Versions de sauvegarde&quot; est coché dans la page Général des préférences. Chacune porte le numéro de révision de la scène, que chaque enregistrement augmente, même sauvegardes désactivées.</translation>
    </message>
</context>
<context>
    <name>LumMaterialEditPage</name>
    <message>
        <source>The Color texture is the matte color beneath the metal: it shows only as far as the Specular color leaves room, a tenth where Specular is 0.9. A pattern on the metal itself goes into the Specular slot.</source>
        <translation>La texture Couleur est la couleur mate sous le métal : elle n&apos;apparaît que dans la mesure où la couleur Spéculaire lui laisse de la place, un dixième pour Spéculaire à 0,9. Un motif sur le métal lui-même va dans l&apos;emplacement Spéculaire.</translation>
    </message>
    <message>
        <source>The veil is thinnest where the part faces the view, so the Color texture shows most along the part&apos;s outline.</source>
        <translation>Le voile est le plus fin là où la pièce fait face à la vue : la texture Couleur apparaît donc surtout le long du contour de la pièce.</translation>
    </message>
    <message>
        <source>Please select a material to edit.</source>
        <translation>Veuillez sélectionner un matériau à modifier.</translation>
    </message>
    <message>
        <source>Double-click a material to edit it.</source>
        <translation>Double-cliquez sur un matériau pour le modifier.</translation>
    </message>
    <message>
        <source>Save to library</source>
        <translation>Enregistrer dans la bibliothèque</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Textures</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>Enregistrer le nom du matériau</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>Impossible d&apos;enregistrer le nom du matériau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Spéculaire</translation>
    </message>
    <message>
        <source>Bump</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Open Texture</source>
        <translation>Ouvrir une texture</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Failed to reload texture %1</source>
        <translation>Impossible de recharger la texture %1</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Anisotropic</source>
        <translation>Anisotrope</translation>
    </message>
    <message>
        <source>Dielectric</source>
        <translation>Diélectrique</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Diffus</translation>
    </message>
    <message>
        <source>Emissive</source>
        <translation>Émissif</translation>
    </message>
    <message>
        <source>Gem</source>
        <translation>Gemme</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Verre</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Cuir</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Liquide</translation>
    </message>
    <message>
        <source>Metallic Paint</source>
        <translation>Peinture métallisée</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Métal</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Peinture</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>Plastique</translation>
    </message>
    <message>
        <source>Solid Glass</source>
        <translation>Verre massif</translation>
    </message>
    <message>
        <source>Thin Film</source>
        <translation>Couche mince</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>Translucide</translation>
    </message>
    <message>
        <source>Velvet</source>
        <translation>Velours</translation>
    </message>
    <message>
        <source>Special Materials</source>
        <translation>Matériaux spéciaux</translation>
    </message>
    <message>
        <source>Cut Away</source>
        <translation>Vue en coupe</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>Ground</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Toon</source>
        <translation>Toon</translation>
    </message>
    <message>
        <source>Wireframe</source>
        <translation>Filaire</translation>
    </message>
    <message>
        <source>Xray</source>
        <translation>Rayons X</translation>
    </message>
    <message>
        <source>Light Source Materials</source>
        <translation>Matériaux de source lumineuse</translation>
    </message>
    <message>
        <source>Point Light Diffuse</source>
        <translation>Lumière ponctuelle diffuse</translation>
    </message>
    <message>
        <source>Point Light IES Profile</source>
        <translation>Lumière ponctuelle à profil IES</translation>
    </message>
    <message>
        <source>Area Light Diffuse</source>
        <translation>Lumière surfacique diffuse</translation>
    </message>
    <message>
        <source>Ombrel Paint</source>
        <translation>Peinture Ombrel</translation>
    </message>
    <message>
        <source>Grainor Plastic</source>
        <translation>Plastique Grainor</translation>
    </message>
    <message>
        <source>Cannot find the texture %1</source>
        <translation>Texture %1 introuvable</translation>
    </message>
</context>
<context>
    <name>LumMaterialLabelPage</name>
    <message>
        <source>Click a part of the material being edited</source>
        <translation>Cliquez sur une pièce du matériau en cours de modification</translation>
    </message>
    <message>
        <source>The label was made smaller to fit on the face it lies on</source>
        <translation>L&apos;étiquette a été réduite pour tenir sur la face où elle se trouve</translation>
    </message>
    <message>
        <source>Planar X</source>
        <translation>Planaire X</translation>
    </message>
    <message>
        <source>Planar Y</source>
        <translation>Planaire Y</translation>
    </message>
    <message>
        <source>Planar Z</source>
        <translation>Planaire Z</translation>
    </message>
    <message>
        <source>UV coordinates</source>
        <translation>Coordonnées UV</translation>
    </message>
    <message>
        <source>Box map</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sphérique</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>Cylindrique</translation>
    </message>
    <message>
        <source>Normal projection</source>
        <translation>Projection normale</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>No
Label
Loaded</source>
        <translation>Aucune
étiquette
chargée</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>Delete label</source>
        <translation>Supprimer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Move label up in hierarchy</source>
        <translation>Monter l&apos;étiquette dans la hiérarchie</translation>
    </message>
    <message>
        <source>Move label down in hierarchy</source>
        <translation>Descendre l&apos;étiquette dans la hiérarchie</translation>
    </message>
    <message>
        <source>Add Label</source>
        <translation>Ajouter une étiquette</translation>
    </message>
    <message>
        <source>Duplicate Label</source>
        <translation>Dupliquer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Load label</source>
        <translation>Charger une étiquette</translation>
    </message>
    <message>
        <source>Refresh label</source>
        <translation>Actualiser l&apos;étiquette</translation>
    </message>
    <message>
        <source>Failed to reload image %1</source>
        <translation>Impossible de recharger l&apos;image %1</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation>Décalage X</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>Décalage Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Flip horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Label Properties</source>
        <translation>Propriétés de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Refraction Index</source>
        <translation>Indice de réfraction</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Spéculaire</translation>
    </message>
    <message>
        <source>Two sided</source>
        <translation>Double face</translation>
    </message>
    <message>
        <source>Load Label</source>
        <translation>Charger une étiquette</translation>
    </message>
    <message>
        <source>Failed to load %1</source>
        <translation>Impossible de charger %1</translation>
    </message>
    <message>
        <source>Not placed yet: this label shows nowhere until it is placed on the part. Click this mark or press Position, then click the part in the view.</source>
        <translation>Pas encore placée : cette étiquette n&apos;apparaît nulle part tant qu&apos;elle n&apos;est pas placée sur la pièce. Cliquez sur cette marque ou sur « Position », puis sur la pièce dans la vue.</translation>
    </message>
</context>
<context>
    <name>LumMaterialLibrary</name>
    <message>
        <source>Lumetra material refresh</source>
        <translation>Actualisation des matériaux Lumetra</translation>
    </message>
    <message>
        <source>Scanning for material updates</source>
        <translation>Recherche de mises à jour des matériaux</translation>
    </message>
    <message>
        <source>Updating %1 out of %2 materials</source>
        <translation>Mise à jour du matériau %1 sur %2</translation>
    </message>
    <message>
        <source>Incompatible material files have been found, please use the library import option to convert these files to Lumetra %1.</source>
        <translation>Des fichiers de matériaux incompatibles ont été trouvés&#xa0;; utilisez l&apos;importation de la bibliothèque pour les convertir vers Lumetra %1.</translation>
    </message>
    <message>
        <source>Ignore this message in the future</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Échec du déplacement</translation>
    </message>
    <message>
        <source>Failed to move the following files to %1:
</source>
        <translation>Impossible de déplacer les fichiers suivants vers %1&#xa0;:
</translation>
    </message>
    <message>
        <source>Please check write permissions for the folder and the files.</source>
        <translation>Veuillez vérifier les autorisations d&apos;écriture du dossier et des fichiers.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Failed to clone material.</source>
        <translation>Impossible de cloner le matériau.</translation>
    </message>
    <message>
        <source>The folder %1 is read only.</source>
        <translation>Le dossier %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>Could not write these material files:
</source>
        <translation>Impossible d&apos;écrire ces fichiers de matériaux&#xa0;:
</translation>
    </message>
    <message>
        <source>Failed to read the file: %1</source>
        <translation>Impossible de lire le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>This is not a valid material file: 
 %1</source>
        <translation>Ce fichier n&apos;est pas un fichier de matériau valide&#xa0;: 
 %1</translation>
    </message>
    <message>
        <source>%1 does not contain any material definitions.</source>
        <translation>%1 ne contient aucune définition de matériau.</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>Impossible de créer un dossier dans %1.
Veuillez vérifier les autorisations d&apos;écriture.</translation>
    </message>
    <message>
        <source>Could not open %1 for writing</source>
        <translation>Impossible d&apos;ouvrir %1 en écriture</translation>
    </message>
    <message>
        <source>Export Lumetra Materials</source>
        <translation>Exporter des matériaux Lumetra</translation>
    </message>
    <message>
        <source>Lumetra Material Package (*.vmq)</source>
        <translation>Paquet de matériaux Lumetra (*.vmq)</translation>
    </message>
    <message>
        <source>Could not create configuration file %1</source>
        <translation>Impossible de créer le fichier de configuration %1</translation>
    </message>
    <message>
        <source>Exporting items..</source>
        <translation>Exportation des éléments..</translation>
    </message>
    <message>
        <source>Materials: %1, textures: %2</source>
        <translation>Matériaux&#xa0;: %1, textures&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not locate texture: %1</source>
        <translation>Texture introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>These files share a file name, and only one of each can be imported from the package:
</source>
        <translation>Ces fichiers portent le même nom&#xa0;; un seul de chacun peut être importé depuis le paquet&#xa0;:
</translation>
    </message>
    <message>
        <source>Could not write the package %1.</source>
        <translation>Impossible d&apos;écrire le paquet %1.</translation>
    </message>
    <message>
        <source>Import Lumetra Materials</source>
        <translation>Importer des matériaux Lumetra</translation>
    </message>
    <message>
        <source>All Files (*.vmq *.mtl);;Lumetra Material Package (*.vmq);;Lumetra 2 Materials (*.mtl)</source>
        <translation>Tous les fichiers (*.vmq *.mtl);;Paquet de matériaux Lumetra (*.vmq);;Matériaux Lumetra 2 (*.mtl)</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>Importation de %1</translation>
    </message>
    <message>
        <source>Could not find Configuration.xml in the bundle. Aborting!</source>
        <translation>Configuration.xml introuvable dans le lot. Abandon&#xa0;!</translation>
    </message>
    <message>
        <source>Import Lumetra Material Bundle</source>
        <translation>Importer un lot de matériaux Lumetra</translation>
    </message>
    <message>
        <source>Importing Lumetra Material Bundle</source>
        <translation>Importation du lot de matériaux Lumetra</translation>
    </message>
    <message>
        <source>Importing items..</source>
        <translation>Importation des éléments..</translation>
    </message>
    <message>
        <source>Invalid bundle. Aborting!</source>
        <translation>Lot non valide. Abandon&#xa0;!</translation>
    </message>
    <message>
        <source>Rename file %1</source>
        <translation>Renommer le fichier %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2!</source>
        <translation>Impossible de copier %1 vers %2&#xa0;!</translation>
    </message>
    <message>
        <source>These files are named in the package but could not be taken from it:
</source>
        <translation>Ces fichiers sont cités dans le paquet mais n&apos;ont pas pu en être extraits&#xa0;:
</translation>
    </message>
</context>
<context>
    <name>LumMaterialMapPage</name>
    <message>
        <source>Procedurals</source>
        <translation>Procédurales</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Texture Map</source>
        <translation>Texture image</translation>
    </message>
    <message>
        <source>Granite</source>
        <translation>Granit</translation>
    </message>
    <message>
        <source>Leather</source>
        <translation>Cuir</translation>
    </message>
    <message>
        <source>Marble</source>
        <translation>Marbre</translation>
    </message>
    <message>
        <source>Noise (Texture)</source>
        <translation>Bruit (texture)</translation>
    </message>
    <message>
        <source>Noise (Fractal)</source>
        <translation>Bruit (fractal)</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Bois</translation>
    </message>
    <message>
        <source>Mapping Tool</source>
        <translation>Outil de projection</translation>
    </message>
    <message>
        <source>Texture Type:</source>
        <translation>Type de texture&#xa0;:</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>Recharger la texture</translation>
    </message>
    <message>
        <source>Load new texture</source>
        <translation>Charger une nouvelle texture</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>Supprimer la texture</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Inverse Color</source>
        <translation>Couleur inversée</translation>
    </message>
    <message>
        <source>Opacity Mode</source>
        <translation>Mode d&apos;opacité</translation>
    </message>
    <message>
        <source>Planar X</source>
        <translation>Planaire X</translation>
    </message>
    <message>
        <source>Planar Y</source>
        <translation>Planaire Y</translation>
    </message>
    <message>
        <source>Planar Z</source>
        <translation>Planaire Z</translation>
    </message>
    <message>
        <source>UV Coordinates</source>
        <translation>Coordonnées UV</translation>
    </message>
    <message>
        <source>Box Map</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sphérique</translation>
    </message>
    <message>
        <source>Cylindrical</source>
        <translation>Cylindrique</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Planar</source>
        <translation>Planaire</translation>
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
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Shift X</source>
        <translation>Décalage X</translation>
    </message>
    <message>
        <source>Shift Y</source>
        <translation>Décalage Y</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Bump Height</source>
        <translation>Hauteur du relief</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>Normal Map</source>
        <translation>Carte de normales</translation>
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
        <translation>Ajusteur de couleur</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Find File</source>
        <translation>Rechercher un fichier</translation>
    </message>
    <message>
        <source>IES Files</source>
        <translation>Fichiers IES</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateDialog</name>
    <message>
        <source>Lumetra Material Templates</source>
        <translation>Gabarits de matériaux Lumetra</translation>
    </message>
    <message>
        <source>Add Template - Automatic</source>
        <translation>Ajouter un gabarit - automatique</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Add Template - Manual</source>
        <translation>Ajouter un gabarit - manuel</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>To Scene</source>
        <translation>À la scène</translation>
    </message>
    <message>
        <source>To Selection</source>
        <translation>À la sélection</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Gabarits</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l&apos;élément</translation>
    </message>
    <message>
        <source>Drag and drop materials from the library to set the new material</source>
        <translation>Glissez-déposez des matériaux depuis la bibliothèque pour définir le nouveau matériau</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>Gabarit de matériau</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>Impossible d&apos;enregistrer le gabarit de matériau %1.</translation>
    </message>
    <message>
        <source>Source Type:</source>
        <translation>Type de source&#xa0;:</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Gabarit %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please setup the folder to material templates.</source>
        <translation>Impossible de créer le gabarit de matériau %1.
Veuillez configurer le dossier des gabarits de matériaux.</translation>
    </message>
    <message>
        <source>Failed to create %1 material template.
Please check write permissions to %2.</source>
        <translation>Impossible de créer le gabarit de matériau %1.
Veuillez vérifier les autorisations d&apos;écriture sur %2.</translation>
    </message>
    <message>
        <source>Duplicate Material Template</source>
        <translation>Dupliquer le gabarit de matériau</translation>
    </message>
    <message>
        <source>Failed to duplicate the current material template.
Please check permission for the folder with the material templates.</source>
        <translation>Impossible de dupliquer le gabarit de matériau actuel.
Veuillez vérifier les autorisations du dossier des gabarits de matériaux.</translation>
    </message>
    <message>
        <source>Original Material</source>
        <translation>Matériau d&apos;origine</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>Nouveau matériau</translation>
    </message>
    <message>
        <source>Delete the selected items?</source>
        <translation>Supprimer les éléments sélectionnés&#xa0;?</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateList</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Are you sure you want to delete %1</source>
        <translation>Voulez-vous vraiment supprimer %1</translation>
    </message>
    <message>
        <source>Cannot delete read only material template.</source>
        <translation>Impossible de supprimer un gabarit de matériau en lecture seule.</translation>
    </message>
    <message>
        <source>Could not remove every file of %1.</source>
        <translation>Impossible de supprimer tous les fichiers de %1.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateListDelegate</name>
    <message>
        <source>Material Template Rename</source>
        <translation>Renommer le gabarit de matériau</translation>
    </message>
    <message>
        <source>Failed to rename material template from %1 to %2.</source>
        <translation>Impossible de renommer le gabarit de matériau %1 en %2.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateManager</name>
    <message>
        <source>Import Material Template</source>
        <translation>Importer un gabarit de matériau</translation>
    </message>
    <message>
        <source>Template already exists.</source>
        <translation>Ce gabarit existe déjà.</translation>
    </message>
    <message>
        <source>Do you wish to rename or overwrite existing template?</source>
        <translation>Voulez-vous renommer ou remplacer le gabarit existant&#xa0;?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Rename Template</source>
        <translation>Renommer le gabarit</translation>
    </message>
    <message>
        <source>Please rename the material template</source>
        <translation>Veuillez renommer le gabarit de matériau</translation>
    </message>
    <message>
        <source>Material Template Export</source>
        <translation>Exportation de gabarit de matériau</translation>
    </message>
    <message>
        <source>Please choose a material template to export.</source>
        <translation>Veuillez choisir un gabarit de matériau à exporter.</translation>
    </message>
    <message>
        <source>Export Material Template</source>
        <translation>Exporter le gabarit de matériau</translation>
    </message>
    <message>
        <source>Failed to write the material template package %1.</source>
        <translation>Impossible d&apos;écrire le paquet de gabarit de matériau %1.</translation>
    </message>
    <message>
        <source>No valid material template contained in %1</source>
        <translation>Aucun gabarit de matériau valide dans %1</translation>
    </message>
    <message>
        <source>Error loading template file: %1</source>
        <translation>Erreur de chargement du fichier de gabarit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Please setup a valid folder for Material Templates in Preferences.</source>
        <translation>Veuillez configurer un dossier valide pour les gabarits de matériaux dans les préférences.</translation>
    </message>
    <message>
        <source>Could not create a new folder in the material template folder.
Please check write permissons for %1.</source>
        <translation>Impossible de créer un dossier dans le dossier des gabarits de matériaux.
Veuillez vérifier les autorisations d&apos;écriture sur %1.</translation>
    </message>
    <message>
        <source>Failed to write to %1.
Please check permissions.</source>
        <translation>Impossible d&apos;écrire dans %1.
Veuillez vérifier les autorisations.</translation>
    </message>
</context>
<context>
    <name>LumMaterialTemplateTreeWidget</name>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>Nouveau matériau</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l&apos;élément</translation>
    </message>
</context>
<context>
    <name>LumModelProperties</name>
    <message>
        <source>Meter</source>
        <translation>Mètre</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centimètre</translation>
    </message>
    <message>
        <source>Millimeter</source>
        <translation>Millimètre</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>Scene Information</source>
        <translation>Informations sur la scène</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Please input a valid name.</source>
        <translation>Veuillez saisir un nom valide.</translation>
    </message>
    <message>
        <source>File %1 already exists. Please use another name.</source>
        <translation>Le fichier %1 existe déjà. Veuillez utiliser un autre nom.</translation>
    </message>
    <message>
        <source>File %1 could not be renamed to %2.
Please check permissions.</source>
        <translation>Impossible de renommer le fichier %1 en %2.
Veuillez vérifier les autorisations.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Units:</source>
        <translation>Unités&#xa0;:</translation>
    </message>
    <message>
        <source>Parts:</source>
        <translation>Pièces&#xa0;:</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>Triangles&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LumMoveControl</name>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Faire pivoter</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>Poser sur le sol</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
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
        <translation>Axe&#xa0;:</translation>
    </message>
    <message>
        <source>Shift+LMB drag to rotate by 15 degree increments</source>
        <translation>Maj + clic gauche + glisser pour pivoter par pas de 15 degrés</translation>
    </message>
</context>
<context>
    <name>LumNumberRange</name>
    <message>
        <source>At least %1</source>
        <translation>Au moins %1</translation>
    </message>
    <message>
        <source>At most %1</source>
        <translation>Au plus %1</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 à %2</translation>
    </message>
</context>
<context>
    <name>LumObjectProperties</name>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Matériau&#xa0;:</translation>
    </message>
    <message>
        <source>Model Set</source>
        <translation>Jeu de modèles</translation>
    </message>
    <message>
        <source>Rounded Edges / Experimental</source>
        <translation>Arêtes arrondies / expérimental</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Minimum Edge Angle</source>
        <translation>Angle d&apos;arête minimal</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Modifier le matériau</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>Lier les matériaux</translation>
    </message>
    <message>
        <source>Unlink Materials</source>
        <translation>Délier les matériaux</translation>
    </message>
    <message>
        <source>Add new Render Layer</source>
        <translation>Ajouter un calque de rendu</translation>
    </message>
    <message>
        <source>Remove from Render Layer</source>
        <translation>Retirer du calque de rendu</translation>
    </message>
    <message>
        <source>Rename Render Layer</source>
        <translation>Renommer le calque de rendu</translation>
    </message>
    <message>
        <source>Render Layer</source>
        <translation>Calque de rendu</translation>
    </message>
    <message>
        <source>Add New Model Set</source>
        <translation>Ajouter un jeu de modèles</translation>
    </message>
    <message>
        <source>Remove from Model Set</source>
        <translation>Retirer du jeu de modèles</translation>
    </message>
    <message>
        <source>Rename Model Set</source>
        <translation>Renommer le jeu de modèles</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Source file: %1</source>
        <translation>Fichier source&#xa0;: %1</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Link objects with material: %1</source>
        <translation>Lier les objets au matériau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Please specify a valid name for the object.</source>
        <translation>Veuillez indiquer un nom valide pour l&apos;objet.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Calque %1</translation>
    </message>
    <message>
        <source>Add Render Layer</source>
        <translation>Ajouter un calque de rendu</translation>
    </message>
    <message>
        <source>Render Layer Name</source>
        <translation>Nom du calque de rendu</translation>
    </message>
    <message>
        <source>Render layer %1 already exists. Please choose another name.</source>
        <translation>Le calque de rendu %1 existe déjà. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Add Model Set</source>
        <translation>Ajouter un jeu de modèles</translation>
    </message>
    <message>
        <source>Model Set Name</source>
        <translation>Nom du jeu de modèles</translation>
    </message>
</context>
<context>
    <name>LumOmbrelColorTweaker</name>
    <message>
        <source>Ombrel Color Tweaker</source>
        <translation>Ajusteur de couleur Ombrel</translation>
    </message>
    <message>
        <source>Near Spec</source>
        <translation>Près du spéculaire</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>Face</translation>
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
        <translation>Fournit une boîte de dialogue de réglages</translation>
    </message>
    <message>
        <source>Edit HDR image</source>
        <translation>Modifier l&apos;image HDR</translation>
    </message>
    <message>
        <source>Add highlight</source>
        <translation>Ajouter un reflet</translation>
    </message>
    <message>
        <source>Adds menu item to program menu</source>
        <translation>Ajoute une entrée au menu du programme</translation>
    </message>
    <message>
        <source>Adds menu item to context menus of items in the Rendering tab in the Library window</source>
        <translation>Ajoute une entrée aux menus contextuels des éléments de l&apos;onglet Rendus de la bibliothèque</translation>
    </message>
    <message>
        <source>Provides a proxy for camera manipulation</source>
        <translation>Fournit un intermédiaire pour la manipulation de la caméra</translation>
    </message>
    <message>
        <source>Import model through URI</source>
        <translation>Importer un modèle par URI</translation>
    </message>
    <message>
        <source>Performs action on post scene save</source>
        <translation>Agit après l&apos;enregistrement de la scène</translation>
    </message>
    <message>
        <source>Performs action on post package save</source>
        <translation>Agit après l&apos;enregistrement du paquet</translation>
    </message>
    <message>
        <source>Auto load</source>
        <translation>Chargement automatique</translation>
    </message>
    <message>
        <source>Has a window</source>
        <translation>Possède une fenêtre</translation>
    </message>
    <message>
        <source>Tied to scene</source>
        <translation>Lié à la scène</translation>
    </message>
    <message>
        <source>Generic Plugin</source>
        <translation>Module générique</translation>
    </message>
    <message>
        <source>Environment Plugin</source>
        <translation>Module d&apos;environnement</translation>
    </message>
    <message>
        <source>Data Integration Plugin</source>
        <translation>Module d&apos;intégration de données</translation>
    </message>
    <message>
        <source>Camera Input Device Plugin</source>
        <translation>Module de périphérique de caméra</translation>
    </message>
    <message>
        <source>None specified</source>
        <translation>Non précisé</translation>
    </message>
</context>
<context>
    <name>LumPluginContext</name>
    <message>
        <source>Version mismatch. Cannot load plugin %1.</source>
        <translation>Version incompatible. Impossible de charger le module %1.</translation>
    </message>
    <message>
        <source>%1 will be enabled upon next start of Lumetra.</source>
        <translation>%1 sera activé au prochain démarrage de Lumetra.</translation>
    </message>
    <message>
        <source>%1 will be disabled upon next start of Lumetra.</source>
        <translation>%1 sera désactivé au prochain démarrage de Lumetra.</translation>
    </message>
    <message>
        <source>Could not copy plugin to the plugin directory! (%1 -&gt; %2)</source>
        <translation>Impossible de copier le module dans le dossier des modules&#xa0;! (%1 -&gt; %2)</translation>
    </message>
    <message>
        <source>Could not create plugin directory!</source>
        <translation>Impossible de créer le dossier des modules !</translation>
    </message>
    <message>
        <source>Could not create plugin-32 directory!</source>
        <translation>Impossible de créer le dossier des modules 32 bits !</translation>
    </message>
    <message>
        <source>Could not create plugin-64 directory!</source>
        <translation>Impossible de créer le dossier des modules 64 bits !</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>No plug-ins are installed.</source>
        <translation>Aucun module externe n&apos;est installé.</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Modules externes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID&#xa0;:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Capabilities:</source>
        <translation>Fonctions&#xa0;:</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Chargé</translation>
    </message>
    <message>
        <source>Unloaded</source>
        <translation>Non chargé</translation>
    </message>
</context>
<context>
    <name>LumPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LumPreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Save video</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>The renderer gave no picture for frame %1.</source>
        <translation>Le moteur de rendu n&apos;a fourni aucune image pour l&apos;image %1.</translation>
    </message>
    <message>
        <source>Calculating seconds remaining</source>
        <translation>Calcul du temps restant</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) remaining</source>
        <translation>
            <numerusform>%n seconde restante</numerusform>
            <numerusform>%n secondes restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Generating movie file</source>
        <translation>Génération du fichier vidéo</translation>
    </message>
    <message>
        <source>The frames cannot be written to %1.</source>
        <translation>Impossible d&apos;écrire les images dans %1.</translation>
    </message>
    <message>
        <source>The movie encoder %1 cannot be started.</source>
        <translation>Impossible de démarrer l&apos;encodeur vidéo %1.</translation>
    </message>
    <message>
        <source>The movie encoder took longer than %1 seconds.</source>
        <translation>L&apos;encodeur vidéo a mis plus de %1 secondes.</translation>
    </message>
    <message>
        <source>The movie encoder failed:</source>
        <translation>Échec de l&apos;encodeur vidéo&#xa0;:</translation>
    </message>
    <message>
        <source>There is no preview during a realtime network session.</source>
        <translation>Aucun aperçu pendant une session réseau temps réel.</translation>
    </message>
    <message>
        <source>The preview cannot be made: there is no renderer or no folder.</source>
        <translation>Impossible de créer l&apos;aperçu&#xa0;: aucun moteur de rendu ou aucun dossier.</translation>
    </message>
    <message>
        <source>Rendering preview frames</source>
        <translation>Rendu des images d&apos;aperçu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Save video to</source>
        <translation>Enregistrer la vidéo dans</translation>
    </message>
    <message>
        <source>There is no movie to save.</source>
        <translation>Aucune vidéo à enregistrer.</translation>
    </message>
    <message>
        <source>The movie cannot be saved as %1.</source>
        <translation>Impossible d&apos;enregistrer la vidéo sous %1.</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Fermer l&apos;aperçu</translation>
    </message>
    <message>
        <source>Are you sure you want to close the preview window without saving the animation?</source>
        <translation>Voulez-vous vraiment fermer la fenêtre d&apos;aperçu sans enregistrer l&apos;animation&#xa0;?</translation>
    </message>
</context>
<context>
    <name>LumProjectMaterialView</name>
    <message>
        <source>Rendering material spheres</source>
        <translation>Rendu des sphères de matériaux</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Rename Material</source>
        <translation>Renommer le matériau</translation>
    </message>
    <message>
        <source>Save material name</source>
        <translation>Enregistrer le nom du matériau</translation>
    </message>
    <message>
        <source>Could not save material name: %1</source>
        <translation>Impossible d&apos;enregistrer le nom du matériau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Modifier le matériau</translation>
    </message>
    <message>
        <source>Copy Material</source>
        <translation>Copier le matériau</translation>
    </message>
    <message>
        <source>Render Selected Thumbnail</source>
        <translation>Rendre la vignette sélectionnée</translation>
    </message>
    <message>
        <source>Render All Thumbnails</source>
        <translation>Rendre toutes les vignettes</translation>
    </message>
    <message>
        <source>Link Materials</source>
        <translation>Lier les matériaux</translation>
    </message>
    <message>
        <source>Select Parts with Material</source>
        <translation>Sélectionner les pièces ayant ce matériau</translation>
    </message>
    <message>
        <source>Save to Library</source>
        <translation>Enregistrer dans la bibliothèque</translation>
    </message>
</context>
<context>
    <name>LumProjectWindow</name>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Scene Tree</source>
        <translation>Arborescence de la scène</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Material Editing</source>
        <translation>Édition de matériau</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Environment and Background</source>
        <translation>Environnement et fond</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Réglages de la caméra</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
</context>
<context>
    <name>LumPropertiesTab</name>
    <message>
        <source>Materials</source>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewSlider</name>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Compressed single file size: %1
Estimated output size for all files: %2</source>
        <translation>Taille d&apos;un fichier compressé&#xa0;: %1
Taille estimée de tous les fichiers&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>LumQualityPreviewWindow</name>
    <message>
        <source>Image Quality Preview</source>
        <translation>Aperçu de la qualité d&apos;image</translation>
    </message>
</context>
<context>
    <name>LumQueueProgressDialog</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Lumetra Network Queue Connection</source>
        <translation>Connexion à la file d&apos;attente réseau Lumetra</translation>
    </message>
    <message>
        <source>Failed to connect to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>Impossible de se connecter à la file d&apos;attente réseau Lumetra.
Vérifiez que la file d&apos;attente est installée et en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Connecting to Lumetra Network Queue</source>
        <translation>Connexion à la file d&apos;attente réseau Lumetra</translation>
    </message>
    <message>
        <source>Sending job to Lumetra Network Queue</source>
        <translation>Envoi de la tâche à la file d&apos;attente réseau Lumetra</translation>
    </message>
    <message>
        <source>Validating Lumetra Queue Connection</source>
        <translation>Vérification de la connexion à la file d&apos;attente Lumetra</translation>
    </message>
    <message>
        <source>Could not send job to Lumetra Network Queue.
Check if Queue is connected to the Network Master.</source>
        <translation>Impossible d&apos;envoyer la tâche à la file d&apos;attente réseau Lumetra.
Vérifiez que la file d&apos;attente est connectée au nœud principal du réseau.</translation>
    </message>
    <message>
        <source>Could not connect to Lumetra Network Queue.
Check if Queue is connected to the Network Master.
Also check if Queue version is newer than %1</source>
        <translation>Impossible de se connecter à la file d&apos;attente réseau Lumetra.
Vérifiez que la file d&apos;attente est connectée au nœud principal du réseau.
Vérifiez aussi que la version de la file d&apos;attente est postérieure à %1</translation>
    </message>
    <message>
        <source>Failed to send job to the Lumetra Network Queue.
Please check if the Queue is installed and running.</source>
        <translation>Impossible d&apos;envoyer la tâche à la file d&apos;attente réseau Lumetra.
Vérifiez que la file d&apos;attente est installée et en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Could not connect to the Lumetra Network Queue.
Trying to start Queue and reconnect.</source>
        <translation>Impossible de se connecter à la file d&apos;attente réseau Lumetra.
Tentative de démarrage de la file d&apos;attente et de reconnexion.</translation>
    </message>
    <message>
        <source>Retry connecting to Lumetra Network Queue</source>
        <translation>Nouvelle tentative de connexion à la file d&apos;attente réseau Lumetra</translation>
    </message>
    <message>
        <source>Disconnected from the Lumetra Network Queue</source>
        <translation>Déconnecté de la file d&apos;attente réseau Lumetra</translation>
    </message>
    <message>
        <source>Failed to finish within the 30 second timeout period.</source>
        <translation>Non terminé dans le délai de 30 s.</translation>
    </message>
</context>
<context>
    <name>LumRGBColorInput</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
</context>
<context>
    <name>LumRTClusterSettingsDialog</name>
    <message>
        <source>Manage Realtime Network Rendering Clusters</source>
        <translation>Gérer les grappes de rendu réseau temps réel</translation>
    </message>
    <message>
        <source>New Cluster</source>
        <translation>Nouvelle grappe</translation>
    </message>
    <message>
        <source>Remove Cluster</source>
        <translation>Supprimer la grappe</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save Cluster</source>
        <translation>Enregistrer la grappe</translation>
    </message>
    <message>
        <source>Clusters:</source>
        <translation>Grappes&#xa0;:</translation>
    </message>
    <message>
        <source>Enter Cluster name</source>
        <translation>Saisissez le nom de la grappe</translation>
    </message>
    <message>
        <source>Cluster name:</source>
        <translation>Nom de la grappe&#xa0;:</translation>
    </message>
    <message>
        <source>Error in cluster name</source>
        <translation>Erreur dans le nom de la grappe</translation>
    </message>
    <message>
        <source>No cluster name was entered</source>
        <translation>Aucun nom de grappe saisi</translation>
    </message>
    <message>
        <source>Illegal character entered, please don&apos;t use any of the following characters: %1 and whitespaces</source>
        <translation>Caractère non autorisé&#xa0;; n&apos;utilisez aucun des caractères suivants&#xa0;: %1 ni d&apos;espaces</translation>
    </message>
    <message>
        <source>Cluster already exists, please enter a unique name</source>
        <translation>Cette grappe existe déjà&#xa0;; veuillez saisir un nom unique</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>Sélectionner une grappe</translation>
    </message>
    <message>
        <source>No cluster have been selected.</source>
        <translation>Aucune grappe sélectionnée.</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContext</name>
    <message>
        <source>Click to select the camera &quot;look at&quot; point</source>
        <translation>Cliquez pour choisir le point visé par la caméra</translation>
    </message>
    <message>
        <source>Click to select the depth of field focus point</source>
        <translation>Cliquez pour choisir le point de mise au point de la profondeur de champ</translation>
    </message>
    <message>
        <source>Click to position the label</source>
        <translation>Cliquez pour placer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Click to position texture</source>
        <translation>Cliquez pour placer la texture</translation>
    </message>
    <message>
        <source>Ctrl+Click adds highlight, click and drag to position</source>
        <translation>Ctrl+clic ajoute un reflet, cliquer-glisser pour le placer</translation>
    </message>
    <message>
        <source>Click and drag to position diffuse highlight. (Ctrl+click for new)</source>
        <translation>Cliquez et glissez pour placer le reflet diffus. (Ctrl+clic pour en créer un)</translation>
    </message>
    <message>
        <source>Click to select helper object</source>
        <translation>Cliquez pour choisir l&apos;objet auxiliaire</translation>
    </message>
</context>
<context>
    <name>LumRealtimeContextMenu</name>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Delete Part</source>
        <translation>Supprimer la pièce</translation>
    </message>
    <message>
        <source>Edit Material</source>
        <translation>Modifier le matériau</translation>
    </message>
    <message>
        <source>Select Material</source>
        <translation>Sélectionner le matériau</translation>
    </message>
    <message>
        <source>Unlink Material</source>
        <translation>Délier le matériau</translation>
    </message>
    <message>
        <source>Add Material to Library</source>
        <translation>Ajouter le matériau à la bibliothèque</translation>
    </message>
    <message>
        <source>Select Parts With Material</source>
        <translation>Sélectionner les pièces ayant ce matériau</translation>
    </message>
    <message>
        <source>Apply Selected Material</source>
        <translation>Appliquer le matériau sélectionné</translation>
    </message>
    <message>
        <source>Apply Copy of Material</source>
        <translation>Appliquer une copie du matériau</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>Déplacer la pièce</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>Déplacer le modèle</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Déplacer la sélection</translation>
    </message>
    <message>
        <source>Hide Selection</source>
        <translation>Masquer la sélection</translation>
    </message>
    <message>
        <source>Hide Part</source>
        <translation>Masquer la pièce</translation>
    </message>
    <message>
        <source>Show Part in Scene Tree</source>
        <translation>Montrer la pièce dans l&apos;arborescence</translation>
    </message>
    <message>
        <source>Show Only</source>
        <translation>Afficher uniquement</translation>
    </message>
    <message>
        <source>Undo Hide Part</source>
        <translation>Réafficher la pièce</translation>
    </message>
    <message>
        <source>Show All Parts</source>
        <translation>Afficher toutes les pièces</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>Viser</translation>
    </message>
    <message>
        <source>Look At Object Center</source>
        <translation>Viser le centre de l&apos;objet</translation>
    </message>
    <message>
        <source>Center and Fit Object</source>
        <translation>Centrer et cadrer l&apos;objet</translation>
    </message>
    <message>
        <source>Import Linked</source>
        <translation>Importer avec liaison</translation>
    </message>
</context>
<context>
    <name>LumRealtimeNetworkDiagnosticsDialog</name>
    <message>
        <source>Synchronize frames</source>
        <translation>Synchroniser les images</translation>
    </message>
    <message>
        <source>Auto load balance</source>
        <translation>Équilibrage de charge automatique</translation>
    </message>
    <message>
        <source>Show Regions</source>
        <translation>Afficher les régions</translation>
    </message>
    <message>
        <source>Load balance</source>
        <translation>Équilibrage de charge</translation>
    </message>
    <message>
        <source>Realtime Network Diagnostics</source>
        <translation>Diagnostic du réseau temps réel</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Cores</source>
        <translation>Cœurs</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>IPS</translation>
    </message>
    <message>
        <source>Frame #</source>
        <translation>Image n°</translation>
    </message>
    <message>
        <source>Y-start</source>
        <translation>Début Y</translation>
    </message>
    <message>
        <source>Y-end</source>
        <translation>Fin Y</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>Latence</translation>
    </message>
    <message>
        <source>FPS: %1</source>
        <translation>IPS&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LumRealtimeNetworkDialog</name>
    <message>
        <source>Start Session</source>
        <translation>Démarrer la session</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Enable diagnostics</source>
        <translation>Activer le diagnostic</translation>
    </message>
    <message>
        <source>Realtime Network Rendering</source>
        <translation>Rendu réseau temps réel</translation>
    </message>
    <message>
        <source>Network Clusters:</source>
        <translation>Grappes réseau&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Select a cluster</source>
        <translation>Sélectionner une grappe</translation>
    </message>
    <message>
        <source>Please select a cluster</source>
        <translation>Veuillez sélectionner une grappe</translation>
    </message>
    <message>
        <source>Generating scene</source>
        <translation>Génération de la scène</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Sending job to slaves</source>
        <translation>Envoi de la tâche aux nœuds de rendu</translation>
    </message>
    <message>
        <source>Failed to start Realtime Network</source>
        <translation>Impossible de démarrer le réseau temps réel</translation>
    </message>
    <message>
        <source>Realtime Network Rendering loading scene</source>
        <translation>Rendu réseau temps réel&#xa0;: chargement de la scène</translation>
    </message>
    <message>
        <source>An error occurred: %1</source>
        <translation>Une erreur s&apos;est produite&#xa0;: %1</translation>
    </message>
    <message>
        <source>No clusters returned, please make sure to configure the clusters in the Queue</source>
        <translation>Aucune grappe renvoyée&#xa0;; veuillez configurer les grappes dans la file d&apos;attente</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n core(s))</source>
        <translation>
            <numerusform>%1 (%n cœur)</numerusform>
            <numerusform>%1 (%n cœurs)</numerusform>
        </translation>
    </message>
    <message>
        <source>Realtime Network Rendering slaves connecting</source>
        <translation>Rendu réseau temps réel&#xa0;: connexion des nœuds de rendu</translation>
    </message>
    <message>
        <source>Unable to listen on port %1</source>
        <translation>Impossible d&apos;écouter sur le port %1</translation>
    </message>
    <message>
        <source>RT Session running</source>
        <translation>Session temps réel en cours</translation>
    </message>
    <message>
        <source>Stop Session</source>
        <translation>Arrêter la session</translation>
    </message>
    <message>
        <source>Realtime Network Session Ended</source>
        <translation>Session réseau temps réel terminée</translation>
    </message>
    <message>
        <source>Disconnected from Queue</source>
        <translation>Déconnecté de la file d&apos;attente</translation>
    </message>
    <message>
        <source>Unable to connect to the Network Queue.</source>
        <translation>Impossible de se connecter à la file d&apos;attente réseau.</translation>
    </message>
</context>
<context>
    <name>LumRealtimeOverlay</name>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Set Environment</source>
        <translation>Définir l&apos;environnement</translation>
    </message>
    <message>
        <source>Set Backplate</source>
        <translation>Définir l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>LumetraVR Preview</source>
        <translation>Aperçu LumetraVR</translation>
    </message>
    <message>
        <source>FPS:</source>
        <translation>IPS&#xa0;:</translation>
    </message>
    <message>
        <source>Triangles:</source>
        <translation>Triangles&#xa0;:</translation>
    </message>
    <message>
        <source>Res:</source>
        <translation>Rés.&#xa0;:</translation>
    </message>
    <message>
        <source>Focal Length:</source>
        <translation>Focale&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LumRenderAnimationWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>Inclure l&apos;alpha (transparence)</translation>
    </message>
    <message>
        <source>Video Output</source>
        <translation>Sortie vidéo</translation>
    </message>
    <message>
        <source>Frames Output</source>
        <translation>Sortie en images</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Time range</source>
        <translation>Plage de temps</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>Durée totale</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Zone de travail</translation>
    </message>
    <message>
        <source>Frame range</source>
        <translation>Plage d&apos;images</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Sélectionner un dossier</translation>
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
        <translation>AVI (non compressé)</translation>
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
        <translation>Erreur au démarrage de Lumetra</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra.
The startup file, startup.zsn, is missing or unreadable.
Please reinstall Lumetra to correct this issue.</source>
        <translation>Impossible d&apos;initialiser Lumetra.
Le fichier de démarrage startup.zsn est absent ou illisible.
Veuillez réinstaller Lumetra pour corriger ce problème.</translation>
    </message>
    <message>
        <source>Cannot start Lumetra (already installed?)</source>
        <translation>Impossible de démarrer Lumetra (déjà installé&#xa0;?)</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra</source>
        <translation>Échec de l&apos;initialisation de Lumetra</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra. Incompatible render version.</source>
        <translation>Échec de l&apos;initialisation de Lumetra. Version du moteur de rendu incompatible.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Lumetra requires a CPU that contains the SSE2 instruction set or better. You will not be able to run Lumetra on this machine. Contact Orvane with any questions at %1</source>
        <translation>Lumetra nécessite un processeur prenant en charge le jeu d&apos;instructions SSE2 ou supérieur. Vous ne pourrez pas utiliser Lumetra sur cette machine. Pour toute question, contactez Orvane à l&apos;adresse %1</translation>
    </message>
    <message>
        <source>Failed initializing Lumetra API</source>
        <translation>Échec de l&apos;initialisation de l&apos;API de Lumetra</translation>
    </message>
    <message>
        <source>%1 is broken and contains invalid data. Loading blank scene instead.</source>
        <translation>%1 est endommagé et contient des données non valides. Une scène vide est chargée à la place.</translation>
    </message>
    <message>
        <source>Unsupported version. You need a newer release of Lumetra to open this file.</source>
        <translation>Version non prise en charge. Une version plus récente de Lumetra est nécessaire pour ouvrir ce fichier.</translation>
    </message>
    <message>
        <source>Could not initialize Lumetra</source>
        <translation>Impossible d&apos;initialiser Lumetra</translation>
    </message>
    <message>
        <source>The scene&apos;s output folder %1 does not exist on this computer: %2 is offered instead.</source>
        <translation>Le dossier de sortie %1 de la scène n&apos;existe pas sur cet ordinateur : %2 est proposé à la place.</translation>
    </message>
    <message>
        <source>Could not find texture %1</source>
        <translation>Texture %1 introuvable</translation>
    </message>
    <message>
        <source>Could not find texture %1: %2 of the same name is used in its place.</source>
        <translation>Texture %1 introuvable : %2, du même nom, est utilisée à sa place.</translation>
    </message>
    <message>
        <source>Could not find the backplate %1</source>
        <translation>Image d’arrière-plan %1 introuvable</translation>
    </message>
    <message>
        <source>Could not find the backplate %1: %2 of the same name is used in its place.</source>
        <translation>Image d’arrière-plan %1 introuvable : %2, du même nom, est utilisée à sa place.</translation>
    </message>
    <message>
        <source>Could not find the environment image %1</source>
        <translation>Image d’environnement %1 introuvable</translation>
    </message>
    <message>
        <source>Could not find the environment image %1: %2 of the same name is used in its place.</source>
        <translation>Image d’environnement %1 introuvable : %2, du même nom, est utilisée à sa place.</translation>
    </message>
    <message>
        <source>Could not find the label picture %1</source>
        <translation>Image d’étiquette %1 introuvable</translation>
    </message>
    <message>
        <source>Could not find the label picture %1: %2 of the same name is used in its place.</source>
        <translation>Image d’étiquette %1 introuvable : %2, du même nom, est utilisée à sa place.</translation>
    </message>
    <message>
        <source>Could not find the bump map %1</source>
        <translation>Carte de relief %1 introuvable</translation>
    </message>
    <message>
        <source>Could not find the bump map %1: %2 of the same name is used in its place.</source>
        <translation>Carte de relief %1 introuvable : %2, du même nom, est utilisée à sa place.</translation>
    </message>
</context>
<context>
    <name>LumRenderDialog</name>
    <message>
        <source>Render</source>
        <translation>Rendu</translation>
    </message>
    <message>
        <source>Render options</source>
        <translation>Options de rendu</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Queue</source>
        <translation>File d&apos;attente</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Passes</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Lumetra</source>
        <translation>Lumetra</translation>
    </message>
    <message>
        <source>Network Queue went offline</source>
        <translation>La file d&apos;attente réseau est hors ligne</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>Maximum time quality setting cannot be used with network rendering.
Please select another quality mode.</source>
        <translation>Le réglage de qualité «&#xa0;durée maximale&#xa0;» n&apos;est pas utilisable avec le rendu en réseau.
Veuillez choisir un autre mode de qualité.</translation>
    </message>
    <message>
        <source>&amp;Process queue</source>
        <translation>&amp;Traiter la file d&apos;attente</translation>
    </message>
    <message>
        <source>Change Quality Settings</source>
        <translation>Modifier les réglages de qualité</translation>
    </message>
    <message>
        <source>The maximum time quality setting is not supported with network rendering.
Please go to the quality tab and change it before using the &quot;send to network&quot; render mode.</source>
        <translation>Le réglage de qualité «&#xa0;durée maximale&#xa0;» n&apos;est pas pris en charge avec le rendu en réseau.
Modifiez-le dans l&apos;onglet Qualité avant d&apos;utiliser le mode de rendu «&#xa0;Envoyer au réseau&#xa0;».</translation>
    </message>
    <message>
        <source>Render in background</source>
        <translation>Rendu en arrière-plan</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>Mettre en file d&apos;attente</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>Envoyer au réseau</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>Impossible de créer le dossier de sortie %1</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>You cannot use EXR or TIFF 32 for the frames when encoding a movie!</source>
        <translation>Impossible d&apos;utiliser EXR ou TIFF 32 pour les images lors de l&apos;encodage d&apos;une vidéo&#xa0;!</translation>
    </message>
    <message>
        <source>You have to choose to encode video, create frames or both!</source>
        <translation>Vous devez choisir d&apos;encoder une vidéo, de créer des images, ou les deux&#xa0;!</translation>
    </message>
    <message>
        <source>Please specify a name for LumetraVR.</source>
        <translation>Veuillez indiquer un nom pour LumetraVR.</translation>
    </message>
    <message>
        <source>The LumetraVR name &quot;%1&quot; cannot name a file.</source>
        <translation>Le nom LumetraVR «&#xa0;%1&#xa0;» ne peut pas servir de nom de fichier.</translation>
    </message>
    <message>
        <source>The delta between the horizontal angles is larger than 360.0 degrees.</source>
        <translation>L&apos;écart entre les angles horizontaux dépasse 360,0 degrés.</translation>
    </message>
    <message>
        <source>The delta between the vertical angles is larger than 360.0 degrees.</source>
        <translation>L&apos;écart entre les angles verticaux dépasse 360,0 degrés.</translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation>Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>The output folder does not exist.</source>
        <translation>Le dossier de sortie n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Do you wish to create the output folder at &quot;%1?&quot;</source>
        <translation>Voulez-vous créer le dossier de sortie «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to create the output folder.</source>
        <translation>Impossible de créer le dossier de sortie.</translation>
    </message>
    <message>
        <source>Cannot create movie output folder: %1!</source>
        <translation>Impossible de créer le dossier de sortie vidéo&#xa0;: %1&#xa0;!</translation>
    </message>
    <message>
        <source>Saved movie to %1</source>
        <translation>Vidéo enregistrée dans %1</translation>
    </message>
    <message>
        <source>Open directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Saved render to %1</source>
        <translation>Rendu enregistré dans %1</translation>
    </message>
    <message>
        <source>The render was stopped before its first pixel: no picture was saved.</source>
        <translation>Le rendu a été arrêté avant son premier pixel : aucune image n&apos;a été enregistrée.</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>Impossible de mettre à jour la file d&apos;attente.
Vérifiez les autorisations d&apos;écriture sur
%1</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>Échec de l&apos;ajout à la file d&apos;attente</translation>
    </message>
    <message>
        <source>Added to the queue</source>
        <translation>Ajouté à la file d&apos;attente</translation>
    </message>
    <message>
        <source>Rendering in the background. The view stays paused: Shift+P resumes it.</source>
        <translation>Rendu en arrière-plan. La vue reste en pause : Shift+P la reprend.</translation>
    </message>
    <message>
        <source>Saved frames to %1</source>
        <translation>Images enregistrées dans %1</translation>
    </message>
    <message>
        <source>Saved LumetraVR viewer to %1</source>
        <translation>Visionneuse LumetraVR enregistrée dans %1</translation>
    </message>
    <message>
        <source>Saved network render to %1</source>
        <translation>Rendu réseau enregistré dans %1</translation>
    </message>
    <message>
        <source>Network queue result saved to: %1</source>
        <translation>Résultat de la file d&apos;attente réseau enregistré dans&#xa0;: %1</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2</source>
        <translation>La tâche réseau %1 a échoué&#xa0;: %2</translation>
    </message>
    <message>
        <source>The network job %1 failed: %2. The frames that it rendered before are in %3</source>
        <translation>La tâche réseau %1 a échoué&#xa0;: %2. Les images rendues auparavant se trouvent dans %3</translation>
    </message>
</context>
<context>
    <name>LumRenderImageWidget</name>
    <message>
        <source>Include alpha (transparency)</source>
        <translation>Inclure l&apos;alpha (transparence)</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pouce</translation>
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
        <translation>Sortie image</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Print size</source>
        <translation>Taille d&apos;impression</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>%1 X %2 %3 at %4</source>
        <comment>print width, print height, unit, resolution</comment>
        <translation>%1 X %2 %3 à %4</translation>
    </message>
</context>
<context>
    <name>LumRenderMainTab</name>
    <message>
        <source>Still Image</source>
        <translation>Image fixe</translation>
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
        <translation>Mode de rendu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>En arrière-plan</translation>
    </message>
    <message>
        <source>Add to queue</source>
        <translation>Mettre en file d&apos;attente</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>Envoyer au réseau</translation>
    </message>
    <message>
        <source>There are no animations present in the scene. Please assign your animations via the animation wizard or the scene tree&apos;s right-click menu</source>
        <translation>La scène ne contient aucune animation. Créez vos animations avec l&apos;assistant d&apos;animation ou le menu contextuel de l&apos;arborescence de la scène</translation>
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
        <translation>Encodage du fichier vidéo..</translation>
    </message>
    <message>
        <source>Could not create the animation video file! The encoder crashed.</source>
        <translation>Impossible de créer le fichier vidéo de l&apos;animation&#xa0;! L&apos;encodeur s&apos;est arrêté brutalement.</translation>
    </message>
    <message>
        <source>Could not create the animation video file! Error code %1</source>
        <translation>Impossible de créer le fichier vidéo de l&apos;animation&#xa0;! Code d&apos;erreur %1</translation>
    </message>
    <message>
        <source>Could not start the video encoder %1</source>
        <translation>Impossible de démarrer l&apos;encodeur vidéo %1</translation>
    </message>
</context>
<context>
    <name>LumRenderNetworkTab</name>
    <message>
        <source>Open network queue</source>
        <translation>Ouvrir la file d&apos;attente réseau</translation>
    </message>
    <message>
        <source>Set Network Queue Location</source>
        <translation>Définir l&apos;emplacement de la file d&apos;attente réseau</translation>
    </message>
    <message>
        <source>Network Rendering</source>
        <translation>Rendu en réseau</translation>
    </message>
    <message>
        <source>Status: Not Found</source>
        <translation>État&#xa0;: introuvable</translation>
    </message>
    <message>
        <source>Status: Connected</source>
        <translation>État&#xa0;: connecté</translation>
    </message>
    <message>
        <source>Status: Installed</source>
        <translation>État&#xa0;: installé</translation>
    </message>
    <message>
        <source>Find Lumetra Network Queue</source>
        <translation>Rechercher la file d&apos;attente réseau Lumetra</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Error in filename</source>
        <translation>Erreur dans le nom de fichier</translation>
    </message>
    <message>
        <source>Please select the network rendering queue application.</source>
        <translation>Veuillez sélectionner l&apos;application de file d&apos;attente de rendu réseau.</translation>
    </message>
</context>
<context>
    <name>LumRenderPassesTab</name>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Depth pass</source>
        <translation>Passe de profondeur</translation>
    </message>
    <message>
        <source>Geometric normal pass</source>
        <translation>Passe de normales géométriques</translation>
    </message>
    <message>
        <source>Clown pass</source>
        <translation>Passe d&apos;identification</translation>
    </message>
    <message>
        <source>Render layers</source>
        <translation>Calques de rendu</translation>
    </message>
    <message>
        <source>The passes are written beside a still, and beside every frame of an animation that keeps its frames. A movie without &quot;Frames Output&quot; gets none.</source>
        <translation>Les passes sont écrites à côté d&apos;une image fixe et de chaque image d&apos;une animation qui conserve ses images. Une vidéo sans «&#xa0;Sortie en images&#xa0;» n&apos;en reçoit aucune.</translation>
    </message>
</context>
<context>
    <name>LumRenderQualityTab</name>
    <message>
        <source>Per frame</source>
        <translation>Par image</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>Millisecondes</translation>
    </message>
    <message>
        <source>Total duration</source>
        <translation>Durée totale</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Échantillons</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>Rebonds de rayons</translation>
    </message>
    <message>
        <source>Anti aliasing</source>
        <translation>Anticrénelage</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Global illumination</source>
        <translation>Illumination globale</translation>
    </message>
    <message>
        <source>DOF</source>
        <translation>Profondeur de champ</translation>
    </message>
    <message>
        <source>Caustics</source>
        <translation>Caustiques</translation>
    </message>
    <message>
        <source>Pixel blur</source>
        <translation>Flou de pixel</translation>
    </message>
    <message>
        <source>Sharp shadows</source>
        <translation>Ombres nettes</translation>
    </message>
    <message>
        <source>Sharper texture filtering</source>
        <translation>Filtrage de texture plus net</translation>
    </message>
    <message>
        <source>Global illumination cache</source>
        <translation>Cache d&apos;illumination globale</translation>
    </message>
    <message>
        <source>Maximum time</source>
        <translation>Durée maximale</translation>
    </message>
    <message>
        <source>Maximum samples</source>
        <translation>Échantillons maximum</translation>
    </message>
    <message>
        <source>Advanced control</source>
        <translation>Contrôle avancé</translation>
    </message>
    <message>
        <source>Samples per frame</source>
        <translation>Échantillons par image</translation>
    </message>
</context>
<context>
    <name>LumRenderQueueTab</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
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
        <translation>File d&apos;attente de rendu</translation>
    </message>
    <message>
        <source>Stop render queue processing</source>
        <translation>Arrêter le traitement de la file d&apos;attente</translation>
    </message>
    <message>
        <source>Jobs done: %v of %m</source>
        <translation>Tâches terminées : %v sur %m</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Add job</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <source>Send to network</source>
        <translation>Envoyer au réseau</translation>
    </message>
    <message>
        <source>Delete job</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Incompatible Mode</source>
        <translation>Mode incompatible</translation>
    </message>
    <message>
        <source>Job &quot;%1&quot; cannot be sent to network rendering because it is in maximum time mode and maximum time mode can only be rendered locally.</source>
        <translation>La tâche «&#xa0;%1&#xa0;» ne peut pas être envoyée au rendu en réseau&#xa0;: elle est en mode durée maximale, qui ne peut être rendu qu&apos;en local.</translation>
    </message>
    <message>
        <source>Failed add to queue</source>
        <translation>Échec de l&apos;ajout à la file d&apos;attente</translation>
    </message>
    <message>
        <source>Failed to update the queue.
Please make sure there is write permissions to
%1</source>
        <translation>Impossible de mettre à jour la file d&apos;attente.
Vérifiez les autorisations d&apos;écriture sur
%1</translation>
    </message>
    <message>
        <source>Error reading the queue</source>
        <translation>Erreur de lecture de la file d&apos;attente</translation>
    </message>
    <message>
        <source>Failed to read the queue file.
The queue will be reset.</source>
        <translation>Impossible de lire le fichier de la file d&apos;attente.
La file d&apos;attente va être réinitialisée.</translation>
    </message>
    <message>
        <source>Error resetting the queue</source>
        <translation>Erreur de réinitialisation de la file d&apos;attente</translation>
    </message>
    <message>
        <source>Failed to reset the queue.
Please manually delete the file %1</source>
        <translation>Impossible de réinitialiser la file d&apos;attente.
Veuillez supprimer manuellement le fichier %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Dernière modification&#xa0;: %1</translation>
    </message>
    <message>
        <source>Delete job?</source>
        <translation>Supprimer la tâche&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected jobs?</source>
        <translation>Voulez-vous vraiment supprimer les tâches sélectionnées&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to delete</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>Failed to delete file.
Please make sure there is write permissions to
%1</source>
        <translation>Impossible de supprimer le fichier.
Vérifiez les autorisations d&apos;écriture sur
%1</translation>
    </message>
    <message>
        <source>Queue job %1 failed; it stays in the queue</source>
        <translation>La tâche %1 de la file d&apos;attente a échoué&#xa0;; elle reste dans la file d&apos;attente</translation>
    </message>
    <message>
        <source>Queue result saved to: %1</source>
        <translation>Résultat de la file d&apos;attente enregistré dans&#xa0;: %1</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment successful</source>
        <translation>Déploiement FTP de la VR de la file d&apos;attente réussi</translation>
    </message>
    <message>
        <source>Queue VR FTP deployment failed</source>
        <translation>Échec du déploiement FTP de la VR de la file d&apos;attente</translation>
    </message>
    <message>
        <source>Cannot start %1 for the queue job %2</source>
        <translation>Impossible de démarrer %1 pour la tâche %2 de la file d&apos;attente</translation>
    </message>
    <message>
        <source>Cancel render queue</source>
        <translation>Annuler la file d&apos;attente de rendu</translation>
    </message>
    <message>
        <source>Do you wish to cancel the processing of the render queue?</source>
        <translation>Voulez-vous annuler le traitement de la file d&apos;attente de rendu&#xa0;?</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2</source>
        <translation>File d&apos;attente de rendu terminée. Résultats enregistrés : %1 sur %2</translation>
    </message>
    <message>
        <source>Queue result saved to: %1 (render region %2)</source>
        <translation>Résultat de la file d&apos;attente enregistré dans&#xa0;: %1 (région de rendu %2)</translation>
    </message>
    <message>
        <source>Render queue done. Results saved: %1 of %2. Rendered as a render region only: %3</source>
        <translation>File d&apos;attente de rendu terminée. Résultats enregistrés : %1 sur %2. Rendu seulement comme région de rendu : %3</translation>
    </message>
</context>
<context>
    <name>LumRenderRegionTab</name>
    <message>
        <source>Region render</source>
        <translation>Rendu de région</translation>
    </message>
    <message>
        <source>Region position:</source>
        <translation>Position de la région&#xa0;:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche&#xa0;:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut&#xa0;:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LumRenderVRWidget</name>
    <message>
        <source>No centre chosen: all models turn about the point that the view looks at.</source>
        <translation>Aucun centre choisi : tous les modèles tournent autour du point que regarde la vue.</translation>
    </message>
    <message>
        <source>Rotation Control</source>
        <translation>Contrôle de la rotation</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>Contrôle de la fluidité</translation>
    </message>
    <message>
        <source>Animation Frames</source>
        <translation>Images de l&apos;animation</translation>
    </message>
    <message>
        <source>Time Range:</source>
        <translation>Plage de temps&#xa0;:</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>Durée totale</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Zone de travail</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>Animation en boucle</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>Images horizontales</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>Images verticales</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>Nombre d&apos;images à rendre</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>Pas d&apos;angle horizontal</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>Pas d&apos;angle vertical</translation>
    </message>
    <message>
        <source>Resulting FPS</source>
        <translation>IPS obtenues</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Angle Control</source>
        <translation>Contrôle des angles</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>Sortie LumetraVR</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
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
        <translation>Canal alpha</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Qualité d&apos;image</translation>
    </message>
    <message>
        <source>Create iBooks widget</source>
        <translation>Créer un widget iBooks</translation>
    </message>
    <message>
        <source>Create iBooks widget to use with iBooks author</source>
        <translation>Créer un widget iBooks pour iBooks Author</translation>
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
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Down-scale with browser width</source>
        <translation>Réduire selon la largeur du navigateur</translation>
    </message>
    <message>
        <source>If the width of the browser gets too small then scale VR down to fit.</source>
        <translation>Si la fenêtre du navigateur devient trop étroite, la VR est réduite pour tenir.</translation>
    </message>
    <message>
        <source>Add resizable GUI button</source>
        <translation>Ajouter un bouton de redimensionnement</translation>
    </message>
    <message>
        <source>Add play GUI button</source>
        <translation>Ajouter un bouton de lecture</translation>
    </message>
    <message>
        <source>Allow fullscreen mode by double-click</source>
        <translation>Autoriser le plein écran par double-clic</translation>
    </message>
    <message>
        <source>Show loading screen</source>
        <translation>Afficher un écran de chargement</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>Taille maximale de l&apos;image&#xa0;: 80x80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>LumetraVR</source>
        <translation>LumetraVR</translation>
    </message>
    <message>
        <source>Name Of Div</source>
        <translation>Nom du div</translation>
    </message>
    <message>
        <source>Rotation Damping</source>
        <translation>Amortissement de la rotation</translation>
    </message>
    <message>
        <source>Mouse Sensitivity</source>
        <translation>Sensibilité de la souris</translation>
    </message>
    <message>
        <source>Zoom-In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Maximum Allowed Zoom-In Percent</source>
        <translation>Zoom avant maximal autorisé (%)</translation>
    </message>
    <message>
        <source>FTP Deployment</source>
        <translation>Déploiement FTP</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Remote root</source>
        <translation>Racine distante</translation>
    </message>
    <message>
        <source>Credentials</source>
        <translation>Identifiants</translation>
    </message>
    <message>
        <source>Anonymous login</source>
        <translation>Connexion anonyme</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Confirm before deployment</source>
        <translation>Confirmer avant le déploiement</translation>
    </message>
    <message>
        <source>Confirm deployment after a VR has been rendered.</source>
        <translation>Confirmer le déploiement après le rendu d&apos;une VR.</translation>
    </message>
    <message>
        <source>Generate embeddable HTML code</source>
        <translation>Générer un code HTML intégrable</translation>
    </message>
    <message>
        <source>Embed FTP settings in ZSN file</source>
        <translation>Intégrer les réglages FTP au fichier ZSN</translation>
    </message>
    <message>
        <source>Embedding settings will make it possible to have separate settings for different ZSN files.</source>
        <translation>Intégrer les réglages permet d&apos;avoir des réglages distincts pour chaque fichier ZSN.</translation>
    </message>
    <message>
        <source>Test connectivity</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>Sélectionner l&apos;icône de chargement</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>Images (*.jpg *.png)</translation>
    </message>
    <message>
        <source>Preview Failed</source>
        <translation>Échec de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Failed to render the preview image.</source>
        <translation>Impossible de rendre l&apos;image d&apos;aperçu.</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>Créez une animation pour utiliser cette option.</translation>
    </message>
    <message>
        <source>Embedding settings</source>
        <translation>Intégration des réglages</translation>
    </message>
    <message>
        <source>The FTP settings will be stored in the scene file, where anybody who opens the file can read them.
This is an easy way to keep a separate set of deployment settings for each model.</source>
        <translation>Les réglages FTP seront stockés dans le fichier de scène, où toute personne qui l&apos;ouvre pourra les lire.
C&apos;est un moyen simple de conserver des réglages de déploiement distincts pour chaque modèle.</translation>
    </message>
    <message>
        <source>Invalid settings</source>
        <translation>Réglages non valides</translation>
    </message>
    <message>
        <source>Fill out a correct host, username and password and try again.</source>
        <translation>Indiquez un hôte, un nom d&apos;utilisateur et un mot de passe corrects, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <comment>create the widget, for which device</comment>
        <translation>%1 pour %2</translation>
    </message>
    <message>
        <source>Horizontal Angle Begin</source>
        <translation>Angle horizontal de début</translation>
    </message>
    <message>
        <source>Horizontal Angle End</source>
        <translation>Angle horizontal de fin</translation>
    </message>
    <message>
        <source>Vertical Angle Begin</source>
        <translation>Angle vertical de début</translation>
    </message>
    <message>
        <source>Vertical Angle End</source>
        <translation>Angle vertical de fin</translation>
    </message>
</context>
<context>
    <name>LumResolutionPresets</name>
    <message>
        <source>The still image and the animation share this size; a VR set has its own.</source>
        <translation>L’image fixe et l’animation partagent cette taille ; un ensemble VR a la sienne.</translation>
    </message>
</context>
<context>
    <name>LumRevisionManager</name>
    <message>
        <source>Revision Manager</source>
        <translation>Gestionnaire de révisions</translation>
    </message>
    <message>
        <source>Revision list</source>
        <translation>Liste des révisions</translation>
    </message>
    <message>
        <source>Preview revision</source>
        <translation>Aperçu de la révision</translation>
    </message>
    <message>
        <source>Delete old revisions</source>
        <translation>Supprimer les anciennes révisions</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Revert to selected version</source>
        <translation>Rétablir la version sélectionnée</translation>
    </message>
    <message>
        <source>Revision %1</source>
        <translation>Révision %1</translation>
    </message>
    <message>
        <source>Latest revision</source>
        <translation>Dernière révision</translation>
    </message>
    <message>
        <source>Revisions</source>
        <translation>Révisions</translation>
    </message>
    <message>
        <source>Please select a revision to revert to.</source>
        <translation>Veuillez sélectionner la révision à rétablir.</translation>
    </message>
    <message>
        <source>Delete all old revisions and only keep the latest?</source>
        <translation>Supprimer toutes les anciennes révisions et ne garder que la dernière&#xa0;?</translation>
    </message>
</context>
<context>
    <name>LumRoughnessWidget</name>
    <message>
        <source>Gloss</source>
        <translation>Brillance</translation>
    </message>
</context>
<context>
    <name>LumSaveColorToLibraryDialog</name>
    <message>
        <source>Color name</source>
        <translation>Nom de la couleur</translation>
    </message>
    <message>
        <source>Select color group</source>
        <translation>Sélectionner un groupe de couleurs</translation>
    </message>
    <message>
        <source>Please select a color group.</source>
        <translation>Veuillez sélectionner un groupe de couleurs.</translation>
    </message>
    <message>
        <source>Please give the color a name.</source>
        <translation>Veuillez donner un nom à la couleur.</translation>
    </message>
    <message>
        <source>Please select a color group:</source>
        <translation>Veuillez sélectionner un groupe de couleurs&#xa0;:</translation>
    </message>
    <message>
        <source>Color name:</source>
        <translation>Nom de la couleur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LumScaleWidget</name>
    <message>
        <source>Scale:</source>
        <translation>Échelle&#xa0;:</translation>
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
        <translation>miroir</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Conversion de la géométrie Lumetra</translation>
    </message>
    <message>
        <source>Free Camera</source>
        <translation>Caméra libre</translation>
    </message>
</context>
<context>
    <name>LumScenePage</name>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Select Parts</source>
        <translation>Sélectionner des pièces</translation>
    </message>
    <message>
        <source>Filter by Part Names</source>
        <translation>Filtrer par nom de pièce</translation>
    </message>
    <message>
        <source>Filter by Material Names</source>
        <translation>Filtrer par nom de matériau</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Caméras</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Développer</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>Ajouter une caméra</translation>
    </message>
    <message>
        <source>Add Turntable</source>
        <translation>Ajouter un plateau tournant</translation>
    </message>
    <message>
        <source>Add Translation</source>
        <translation>Ajouter une translation</translation>
    </message>
    <message>
        <source>Add Rotation</source>
        <translation>Ajouter une rotation</translation>
    </message>
    <message>
        <source>Add Sub-Group</source>
        <translation>Ajouter un sous-groupe</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>Coller l&apos;animation</translation>
    </message>
    <message>
        <source>Paste linked animation</source>
        <translation>Coller l&apos;animation liée</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Edit material</source>
        <translation>Modifier le matériau</translation>
    </message>
    <message>
        <source>Copy material</source>
        <translation>Copier le matériau</translation>
    </message>
    <message>
        <source>Paste material</source>
        <translation>Coller le matériau</translation>
    </message>
    <message>
        <source>Link material</source>
        <translation>Lier le matériau</translation>
    </message>
    <message>
        <source>Unlink material</source>
        <translation>Délier le matériau</translation>
    </message>
    <message>
        <source>Change material type</source>
        <translation>Changer le type de matériau</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>Show all parts</source>
        <translation>Afficher toutes les pièces</translation>
    </message>
    <message>
        <source>Show only</source>
        <translation>Afficher uniquement</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Look At</source>
        <translation>Viser</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add to Group</source>
        <translation>Ajouter au groupe</translation>
    </message>
    <message>
        <source>Set as active camera</source>
        <translation>Définir comme caméra active</translation>
    </message>
    <message>
        <source>Add Orbit</source>
        <translation>Ajouter une orbite</translation>
    </message>
    <message>
        <source>Add Inclination</source>
        <translation>Ajouter une inclinaison</translation>
    </message>
    <message>
        <source>Add Zoom</source>
        <translation>Ajouter un zoom</translation>
    </message>
    <message>
        <source>Exit camera edit</source>
        <translation>Quitter l&apos;édition de la caméra</translation>
    </message>
    <message>
        <source>Edit camera</source>
        <translation>Modifier la caméra</translation>
    </message>
    <message>
        <source>Copy animation</source>
        <translation>Copier l&apos;animation</translation>
    </message>
    <message>
        <source>Unlink animation</source>
        <translation>Délier l&apos;animation</translation>
    </message>
    <message>
        <source>zoom %1</source>
        <translation>zoom %1</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Failed to paste animation to node.</source>
        <translation>Impossible de coller l&apos;animation sur le nœud.</translation>
    </message>
    <message>
        <source>Select Material Type</source>
        <translation>Sélectionner le type de matériau</translation>
    </message>
    <message>
        <source>Remove parts?</source>
        <translation>Supprimer les pièces&#xa0;?</translation>
    </message>
    <message>
        <source>Remove part?</source>
        <translation>Supprimer la pièce&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the parts?</source>
        <translation>Voulez-vous vraiment supprimer les pièces&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the part?</source>
        <translation>Voulez-vous vraiment supprimer la pièce&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Animation?</source>
        <translation>Supprimer l&apos;animation&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the animation?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;animation&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Camera?</source>
        <translation>Supprimer la caméra&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the camera?</source>
        <translation>Voulez-vous vraiment supprimer la caméra&#xa0;?</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected nodes?</source>
        <translation>Voulez-vous vraiment supprimer les nœuds sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Enter new group name</source>
        <translation>Saisissez le nom du nouveau groupe</translation>
    </message>
    <message>
        <source>turntable %1</source>
        <translation>plateau tournant %1</translation>
    </message>
    <message>
        <source>translation %1</source>
        <translation>translation %1</translation>
    </message>
    <message>
        <source>rotation %1</source>
        <translation>rotation %1</translation>
    </message>
    <message>
        <source>vr_object %1</source>
        <translation>objet VR %1</translation>
    </message>
    <message>
        <source>vr_camera %1</source>
        <translation>caméra VR %1</translation>
    </message>
    <message>
        <source>orbit %1</source>
        <translation>orbite %1</translation>
    </message>
    <message>
        <source>inclination %1</source>
        <translation>inclinaison %1</translation>
    </message>
    <message>
        <source>LumetraVR Object</source>
        <translation>Objet LumetraVR</translation>
    </message>
    <message>
        <source>LumetraVR Camera</source>
        <translation>Caméra LumetraVR</translation>
    </message>
    <message>
        <source>Unlock camera</source>
        <translation>Déverrouiller la caméra</translation>
    </message>
    <message>
        <source>Lock camera</source>
        <translation>Verrouiller la caméra</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtrer&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LumSceneSelectionDialog</name>
    <message>
        <source>Apply Template to Selection</source>
        <translation>Appliquer le gabarit à la sélection</translation>
    </message>
    <message>
        <source>Select Model or Parts to Apply Material Template</source>
        <translation>Sélectionnez le modèle ou les pièces auxquels appliquer le gabarit de matériau</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modèles</translation>
    </message>
</context>
<context>
    <name>LumSceneTreeWidget</name>
    <message>
        <source>Parts</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>Change Scene Hierarchy</source>
        <translation>Modifier la hiérarchie de la scène</translation>
    </message>
    <message>
        <source>You are about to make changes to the scene hierarchy.
This will break update geometry and live linking.
Do you wish to continue?</source>
        <translation>Vous allez modifier la hiérarchie de la scène.
La mise à jour de la géométrie et la liaison directe ne fonctionneront plus.
Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>Impossible de renommer «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>LumSearchLineEdit</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>LumSettingsPage</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Ray Bounces</source>
        <translation>Rebonds de rayons</translation>
    </message>
    <message>
        <source>Indirect Bounces</source>
        <translation>Rebonds indirects</translation>
    </message>
    <message>
        <source>Shadow Quality</source>
        <translation>Qualité des ombres</translation>
    </message>
    <message>
        <source>Bloom Intensity</source>
        <translation>Intensité du bloom</translation>
    </message>
    <message>
        <source>Bloom Radius</source>
        <translation>Rayon du bloom</translation>
    </message>
    <message>
        <source>Vignetting Strength</source>
        <translation>Intensité du vignettage</translation>
    </message>
    <message>
        <source>Lock Aspect</source>
        <translation>Verrouiller le format</translation>
    </message>
    <message>
        <source>Lock Resolution</source>
        <translation>Verrouiller la résolution</translation>
    </message>
    <message>
        <source>Self Shadows</source>
        <translation>Ombres propres</translation>
    </message>
    <message>
        <source>Global Illumination</source>
        <translation>Illumination globale</translation>
    </message>
    <message>
        <source>Ground Illumination</source>
        <translation>Illumination du sol</translation>
    </message>
    <message>
        <source>Focused Caustics</source>
        <translation>Caustiques focalisées</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ajustements</translation>
    </message>
</context>
<context>
    <name>LumShell</name>
    <message>
        <source>Could not open %1.</source>
        <translation>Impossible d&apos;ouvrir %1.</translation>
    </message>
    <message>
        <source>%1 ended with status %2.</source>
        <translation>%1 s&apos;est terminé avec le code %2.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>Impossible de démarrer %1.</translation>
    </message>
    <message>
        <source>No program to show web pages was found on this computer. Open the page by hand in a web browser.</source>
        <translation>Aucun programme pour afficher les pages web n’a été trouvé sur cet ordinateur. Ouvrez la page à la main dans un navigateur web.</translation>
    </message>
    <message>
        <source>No program to show folders was found on this computer.</source>
        <translation>Aucun programme pour afficher les dossiers n’a été trouvé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>No program to open this kind of file was found on this computer.</source>
        <translation>Aucun programme pour ouvrir ce type de fichier n’a été trouvé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The web browser of this computer could not show the page. Open the page by hand in a web browser.</source>
        <translation>Le navigateur web de cet ordinateur n’a pas pu afficher la page. Ouvrez la page à la main dans un navigateur web.</translation>
    </message>
    <message>
        <source>The program that shows folders on this computer could not show the folder.</source>
        <translation>Le programme qui affiche les dossiers sur cet ordinateur n’a pas pu afficher le dossier.</translation>
    </message>
    <message>
        <source>The program that opens this kind of file on this computer could not open it.</source>
        <translation>Le programme qui ouvre ce type de fichier sur cet ordinateur n’a pas pu l’ouvrir.</translation>
    </message>
</context>
<context>
    <name>LumSplashWindow</name>
    <message>
        <source>Initializing...</source>
        <translation>Initialisation...</translation>
    </message>
</context>
<context>
    <name>LumStereoscopicDialog</name>
    <message>
        <source>Stereoscopic rendering</source>
        <translation>Rendu stéréoscopique</translation>
    </message>
    <message>
        <source>Lumetra Stereoscopic Settings</source>
        <translation>Réglages stéréoscopiques de Lumetra</translation>
    </message>
    <message>
        <source>Eye distance</source>
        <translation>Écart entre les yeux</translation>
    </message>
    <message>
        <source>Enable Stereoscopic Mode</source>
        <translation>Activer le mode stéréoscopique</translation>
    </message>
    <message>
        <source>Restart Lumetra</source>
        <translation>Redémarrer Lumetra</translation>
    </message>
    <message>
        <source>Please restart Lumetra to enable stereoscopic rendering.</source>
        <translation>Veuillez redémarrer Lumetra pour activer le rendu stéréoscopique.</translation>
    </message>
</context>
<context>
    <name>LumTemperatureColorInput</name>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
</context>
<context>
    <name>LumTextureButton</name>
    <message>
        <source>No
Texture
Loaded</source>
        <translation>Aucune
texture
chargée</translation>
    </message>
</context>
<context>
    <name>LumTextureMapInputWidget</name>
    <message>
        <source>Load new texture</source>
        <translation>Charger une nouvelle texture</translation>
    </message>
    <message>
        <source>Delete texture</source>
        <translation>Supprimer la texture</translation>
    </message>
    <message>
        <source>Reload texture</source>
        <translation>Recharger la texture</translation>
    </message>
    <message>
        <source>Blend with Color:</source>
        <translation>Mélanger avec la couleur&#xa0;:</translation>
    </message>
    <message>
        <source>Show texture</source>
        <translation>Afficher la texture</translation>
    </message>
    <message>
        <source>Texture:</source>
        <translation>Texture&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LumTexturePositioning</name>
    <message>
        <source>Mapping Tool</source>
        <translation>Outil de projection</translation>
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
        <translation>«&#xa0;%1&#xa0;» n’est pas une durée&#xa0;: saisissez minutes.secondes.millisecondes, par exemple 01.30.500, avec des minutes et des secondes jusqu’à 59.</translation>
    </message>
</context>
<context>
    <name>LumTimelineContext</name>
    <message>
        <source>Root timeline</source>
        <translation>Chronologie racine</translation>
    </message>
</context>
<context>
    <name>LumTimelineEditor</name>
    <message>
        <source>Start: %1</source>
        <translation>Début&#xa0;: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>Fin&#xa0;: %1</translation>
    </message>
    <message>
        <source>Duration: %1</source>
        <translation>Durée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineSettings</name>
    <message>
        <source>Timeline settings</source>
        <translation>Réglages de la chronologie</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Max seconds per frame</source>
        <translation>Secondes max. par image</translation>
    </message>
    <message>
        <source>Max samples per frames</source>
        <translation>Échantillons max. par image</translation>
    </message>
    <message>
        <source>FPS</source>
        <translation>IPS</translation>
    </message>
    <message>
        <source>Timeline unit</source>
        <translation>Unité de la chronologie</translation>
    </message>
    <message>
        <source>Preview settings</source>
        <translation>Réglages de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Please enter a frame rate from 1 to 120.</source>
        <translation>Veuillez saisir une fréquence d&apos;images de 1 à 120.</translation>
    </message>
    <message>
        <source>You have chosen a FPS higher than 60.
Are you sure you want to continue?</source>
        <translation>Vous avez choisi plus de 60 IPS.
Voulez-vous vraiment continuer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>LumTimelineTree</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Add to folder</source>
        <translation>Ajouter au dossier</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Add sub-folder</source>
        <translation>Ajouter un sous-dossier</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>The name will change to &quot;%1&quot; because vertical pipes, forward and back slashes are not allowed.</source>
        <translation>Le nom deviendra «&#xa0;%1&#xa0;», car les barres verticales, les barres obliques et les barres obliques inverses ne sont pas autorisées.</translation>
    </message>
    <message>
        <source>Do you accept this name?</source>
        <translation>Acceptez-vous ce nom&#xa0;?</translation>
    </message>
    <message>
        <source>Name change</source>
        <translation>Changement de nom</translation>
    </message>
    <message>
        <source>Create or add to folder</source>
        <translation>Créer un dossier ou y ajouter</translation>
    </message>
    <message>
        <source>Input folder name:</source>
        <translation>Nom du dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>Input new folder name:</source>
        <translation>Nouveau nom du dossier&#xa0;:</translation>
    </message>
    <message>
        <source>A folder of that name exists already.</source>
        <translation>Un dossier de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete?</source>
        <translation>Voulez-vous vraiment supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>miroir</translation>
    </message>
    <message>
        <source>duplicate</source>
        <translation>copie</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Image %1</translation>
    </message>
</context>
<context>
    <name>LumTimelineTreeHeaderView</name>
    <message>
        <source>Start: %1</source>
        <translation>Début&#xa0;: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <translation>Fin&#xa0;: %1</translation>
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
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Retour rapide</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avance rapide</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Timeline settings</source>
        <translation>Réglages de la chronologie</translation>
    </message>
    <message>
        <source>Animation Wizard</source>
        <translation>Assistant d&apos;animation</translation>
    </message>
    <message>
        <source>Animation Preview</source>
        <translation>Aperçu de l&apos;animation</translation>
    </message>
    <message>
        <source>No animation is applied.
Please create or activate an animation to use this feature.</source>
        <translation>Aucune animation n&apos;est appliquée.
Veuillez créer ou activer une animation pour utiliser cette fonction.</translation>
    </message>
</context>
<context>
    <name>LumTransformationProperties</name>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Move Tool</source>
        <translation>Outil de déplacement</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>Poser sur le sol</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
</context>
<context>
    <name>LumUndo</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Resolution change</source>
        <translation>Changement de résolution</translation>
    </message>
    <message>
        <source>Settings change</source>
        <translation>Changement de réglages</translation>
    </message>
    <message>
        <source>New environment</source>
        <translation>Nouvel environnement</translation>
    </message>
    <message>
        <source>New backplate</source>
        <translation>Nouvel arrière-plan</translation>
    </message>
    <message>
        <source>Camera change</source>
        <translation>Changement de caméra</translation>
    </message>
    <message>
        <source>Node delete</source>
        <translation>Suppression de nœud</translation>
    </message>
    <message>
        <source>Node undelete</source>
        <translation>Restauration de nœud</translation>
    </message>
    <message>
        <source>Node hide</source>
        <translation>Masquage de nœud</translation>
    </message>
    <message>
        <source>Node show</source>
        <translation>Affichage de nœud</translation>
    </message>
    <message>
        <source>Material change</source>
        <translation>Changement de matériau</translation>
    </message>
    <message>
        <source>Material assign</source>
        <translation>Attribution de matériau</translation>
    </message>
    <message>
        <source>Material link</source>
        <translation>Liaison de matériau</translation>
    </message>
    <message>
        <source>Move Model</source>
        <translation>Déplacement du modèle</translation>
    </message>
    <message>
        <source>Move Part</source>
        <translation>Déplacer la pièce</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Déplacer la sélection</translation>
    </message>
    <message>
        <source>Snap to ground</source>
        <translation>Poser sur le sol</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Move Animation</source>
        <translation>Déplacer l&apos;animation</translation>
    </message>
    <message>
        <source>Stretch Animation</source>
        <translation>Étirer l&apos;animation</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <translation>Ajouter au dossier</translation>
    </message>
    <message>
        <source>Add Sub-folder</source>
        <translation>Ajouter un sous-dossier</translation>
    </message>
    <message>
        <source>Arrange Animations</source>
        <translation>Réorganiser les animations</translation>
    </message>
    <message>
        <source>Duplicate Animation</source>
        <translation>Dupliquer l&apos;animation</translation>
    </message>
    <message>
        <source>Mirror Animation</source>
        <translation>Refléter l&apos;animation</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialisation</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommage</translation>
    </message>
    <message>
        <source>Render layer change</source>
        <translation>Changement de calque de rendu</translation>
    </message>
    <message>
        <source>Environment transformation</source>
        <translation>Transformation de l&apos;environnement</translation>
    </message>
    <message>
        <source>Add animation</source>
        <translation>Ajout d&apos;animation</translation>
    </message>
    <message>
        <source>Paste animation</source>
        <translation>Collage d&apos;animation</translation>
    </message>
    <message>
        <source>Animation change</source>
        <translation>Changement d&apos;animation</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Translation</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>Depth of Field</source>
        <translation>Profondeur de champ</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Reorganize scene tree</source>
        <translation>Réorganisation de l&apos;arborescence</translation>
    </message>
</context>
<context>
    <name>LumVRFtp</name>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Do you want to deploy to FTP now?</source>
        <translation>Voulez-vous déployer sur le FTP maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>iframe tag</source>
        <translation>Balise iframe</translation>
    </message>
    <message>
        <source>Use the following iframe HTML tag to embed the VR rendering into your site. The iframe values can be updated to correct the source location of the VR or adjust width and height.</source>
        <translation>Utilisez la balise HTML iframe suivante pour intégrer le rendu VR à votre site. Vous pouvez modifier les valeurs de l&apos;iframe pour corriger l&apos;emplacement source de la VR ou ajuster la largeur et la hauteur.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>LumVRFtpDialog</name>
    <message>
        <source>Testing FTP settings</source>
        <translation>Test des réglages FTP</translation>
    </message>
    <message>
        <source>VR FTP Deployment</source>
        <translation>Déploiement FTP de la VR</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not find data directory at %1!

Aborting deployment..</source>
        <translation>Dossier de données introuvable à l&apos;emplacement %1&#xa0;!

Abandon du déploiement..</translation>
    </message>
    <message>
        <source>Creating index..</source>
        <translation>Création de l&apos;index..</translation>
    </message>
    <message>
        <source>Post indexing..</source>
        <translation>Post-indexation..</translation>
    </message>
    <message>
        <source>Settings are valid and working!</source>
        <translation>Les réglages sont valides et fonctionnent&#xa0;!</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Authenticated..</source>
        <translation>Authentifié..</translation>
    </message>
    <message>
        <source>Authenticating..</source>
        <translation>Authentification..</translation>
    </message>
    <message>
        <source>Connecting to server..</source>
        <translation>Connexion au serveur..</translation>
    </message>
    <message>
        <source>Commencing transfer..</source>
        <translation>Début du transfert..</translation>
    </message>
    <message>
        <source>Settings are not valid..

%1</source>
        <translation>Réglages non valides..

%1</translation>
    </message>
    <message>
        <source>%1

Aborting deployment..</source>
        <translation>%1

Abandon du déploiement..</translation>
    </message>
    <message>
        <source>%1 of %2 files transferred
%3 of %4 @ %7/s
%5 elapsed, %6 ETR</source>
        <translation>%1 fichiers transférés sur %2
%3 sur %4 à %7/s
%5 écoulé, %6 restant</translation>
    </message>
    <message>
        <source>Transmission finished in %1 (%2 in total)</source>
        <translation>Transfert terminé en %1 (%2 au total)</translation>
    </message>
</context>
<context>
    <name>LumVRFtpUploader</name>
    <message>
        <source>The FTP settings hold a line break</source>
        <translation>Les réglages FTP contiennent un saut de ligne</translation>
    </message>
    <message>
        <source>The file name %1 holds a line break</source>
        <translation>Le nom de fichier %1 contient un saut de ligne</translation>
    </message>
</context>
<context>
    <name>LumVRIBooksWidgetDialog</name>
    <message>
        <source>iBooks Widget Usage</source>
        <translation>Utilisation du widget iBooks</translation>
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
        <translation>Le widget iBooks a été créé. Il se trouve ici&#xa0;:
%1

Pour l&apos;utiliser, ouvrez iBooks Author et créez un livre. Retrouvez votre fichier et faites-le
glisser dans le livre. Vous pouvez aussi cliquer sur le menu «&#xa0;Insertion&#xa0;» -&gt; «&#xa0;Widget&#xa0;»
-&gt; «&#xa0;HTML&#xa0;». Un widget est alors créé sur la page actuelle. Affichez l&apos;Inspecteur
(menu «&#xa0;Présentation&#xa0;» -&gt; «&#xa0;Afficher l&apos;Inspecteur&#xa0;»), sélectionnez «&#xa0;Inspecteur de widget&#xa0;» et
choisissez le widget.

Pour le voir sur un iPad, cliquez sur le bouton «&#xa0;Aperçu&#xa0;» lorsqu&apos;un
iPad est connecté à l&apos;ordinateur. Vous pouvez aussi exporter l&apos;iBook dans un
fichier et le transférer avec iTunes.</translation>
    </message>
    <message>
        <source>Don&apos;t show this message next time</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
</context>
<context>
    <name>LumVRRotationCenterWidget</name>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>All models turn about the environment&apos;s vertical axis.</source>
        <translation>Tous les modèles tournent autour de l&apos;axe vertical de l&apos;environnement.</translation>
    </message>
    <message>
        <source>All models turn together about their common centre.</source>
        <translation>Tous les modèles tournent ensemble autour de leur centre commun.</translation>
    </message>
    <message>
        <source>All models turn together about the part chosen below.</source>
        <translation>Tous les modèles tournent ensemble autour de la pièce choisie ci-dessous.</translation>
    </message>
</context>
<context>
    <name>LumVRWizard</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Render Options</source>
        <translation>Options de rendu</translation>
    </message>
    <message>
        <source>Choose object to be used for LumetraVR center.</source>
        <translation>Choisissez l&apos;objet qui servira de centre à LumetraVR.</translation>
    </message>
    <message>
        <source>LumetraVR Wizard</source>
        <translation>Assistant LumetraVR</translation>
    </message>
    <message>
        <source>Render Now</source>
        <translation>Rendre maintenant</translation>
    </message>
    <message>
        <source>Please specify a name.</source>
        <translation>Veuillez indiquer un nom.</translation>
    </message>
</context>
<context>
    <name>LumVRWizardAnimationPage</name>
    <message>
        <source>Frames</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Loop animation</source>
        <translation>Animation en boucle</translation>
    </message>
    <message>
        <source>Entire duration</source>
        <translation>Durée totale</translation>
    </message>
    <message>
        <source>Work area</source>
        <translation>Zone de travail</translation>
    </message>
    <message>
        <source>Time range:</source>
        <translation>Plage de temps&#xa0;:</translation>
    </message>
    <message>
        <source>Resulting FPS:</source>
        <translation>IPS obtenues&#xa0;:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>LumetraVR Animation</source>
        <translation>Animation LumetraVR</translation>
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
        <translation>Distance (travelling)</translation>
    </message>
    <message>
        <source>Azimuth (Orbit)</source>
        <translation>Azimut (orbite)</translation>
    </message>
    <message>
        <source>Inclination (Elevation)</source>
        <translation>Inclinaison (élévation)</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Halves</source>
        <translation>Moitiés</translation>
    </message>
    <message>
        <source>Thirds</source>
        <translation>Tiers</translation>
    </message>
    <message>
        <source>Quarters</source>
        <translation>Quarts</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Pick Initial LumetraVR View</source>
        <translation>Choisir la vue initiale de LumetraVR</translation>
    </message>
</context>
<context>
    <name>LumVRWizardFramesPage</name>
    <message>
        <source>Angle Control</source>
        <translation>Contrôle des angles</translation>
    </message>
    <message>
        <source>Smoothness Control</source>
        <translation>Contrôle de la fluidité</translation>
    </message>
    <message>
        <source>Horizontal Frames</source>
        <translation>Images horizontales</translation>
    </message>
    <message>
        <source>Vertical Frames</source>
        <translation>Images verticales</translation>
    </message>
    <message>
        <source>Number of images to be rendered</source>
        <translation>Nombre d&apos;images à rendre</translation>
    </message>
    <message>
        <source>Horizontal angle increments</source>
        <translation>Pas d&apos;angle horizontal</translation>
    </message>
    <message>
        <source>Vertical angle increments</source>
        <translation>Pas d&apos;angle vertical</translation>
    </message>
    <message>
        <source>Set LumetraVR Smoothness</source>
        <translation>Définir la fluidité de LumetraVR</translation>
    </message>
    <message>
        <source>Lumetra 4</source>
        <translation>Lumetra 4</translation>
    </message>
    <message>
        <source>The Inclination angle of the camera is not part of the chosen Vertical Angle interval.</source>
        <translation>L&apos;angle d&apos;inclinaison de la caméra n&apos;est pas dans l&apos;intervalle d&apos;angle vertical choisi.</translation>
    </message>
    <message>
        <source>The Inclination angle is %1, but the vertical angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>L&apos;angle d&apos;inclinaison est de %1, mais l&apos;intervalle d&apos;angle vertical va de %2 à %3.
Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>The Azimuth angle of the camera is not part of the chosen horizontal angle interval.</source>
        <translation>L&apos;angle d&apos;azimut de la caméra n&apos;est pas dans l&apos;intervalle d&apos;angle horizontal choisi.</translation>
    </message>
    <message>
        <source>The Azimuth angle is %1, but the horizontal angle interval is between %2 and %3.
Do you wish to continue?</source>
        <translation>L&apos;angle d&apos;azimut est de %1, mais l&apos;intervalle d&apos;angle horizontal va de %2 à %3.
Voulez-vous continuer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>LumVRWizardModelWidget</name>
    <message>
        <source>Pick LumetraVR rotation center</source>
        <translation>Choisir le centre de rotation de LumetraVR</translation>
    </message>
</context>
<context>
    <name>LumVRWizardRenderPage</name>
    <message>
        <source>Render Now renders the set here, in a render window. For a render in the background or in the queue, use Render Options.</source>
        <translation>« Rendre maintenant » rend la série ici, dans une fenêtre de rendu. Pour un rendu en arrière-plan ou dans la file d&apos;attente, utilisez « Options de rendu ».</translation>
    </message>
    <message>
        <source>Afterwards the view stays where the set was rendered from, so that the scene saved then renders the same set. Cancel gives you your own view back.</source>
        <translation>La vue reste ensuite là d&apos;où la série a été rendue, afin que la scène enregistrée alors rende la même série. « Annuler » vous rend votre propre vue.</translation>
    </message>
    <message>
        <source>LumetraVR Output</source>
        <translation>Sortie LumetraVR</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Loading icon</source>
        <translation>Icône de chargement</translation>
    </message>
    <message>
        <source>Maximum image size: 80x80</source>
        <translation>Taille maximale de l&apos;image&#xa0;: 80x80</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Set LumetraVR Output</source>
        <translation>Définir la sortie LumetraVR</translation>
    </message>
    <message>
        <source>None selected</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Sélectionner un dossier</translation>
    </message>
    <message>
        <source>Select loading icon</source>
        <translation>Sélectionner l&apos;icône de chargement</translation>
    </message>
    <message>
        <source>Images (*.jpg *.png)</source>
        <translation>Images (*.jpg *.png)</translation>
    </message>
</context>
<context>
    <name>LumVRWizardStartPage</name>
    <message>
        <source>Turntable</source>
        <translation>Plateau tournant</translation>
    </message>
    <message>
        <source>Spherical</source>
        <translation>Sphérique</translation>
    </message>
    <message>
        <source>Hemispherical</source>
        <translation>Hémisphérique</translation>
    </message>
    <message>
        <source>Tumble</source>
        <translation>Orbite libre</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Which type of LumetraVR do you want to create?</source>
        <translation>Quel type de LumetraVR voulez-vous créer&#xa0;?</translation>
    </message>
    <message>
        <source>Pick LumetraVR Mode</source>
        <translation>Choisir le mode LumetraVR</translation>
    </message>
    <message>
        <source>Create an animation to use this option.</source>
        <translation>Créez une animation pour utiliser cette option.</translation>
    </message>
</context>
<context>
    <name>LumWelcomeWidget</name>
    <message>
        <source>&lt;h3&gt;Welcome to Lumetra %1&lt;/h3&gt;&lt;p&gt;Begin by importing one of your models by clicking on &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; in the toolbar.&lt;/p&gt;&lt;p&gt;Or, open a project(.zsn) by going to File-&gt;Open&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Bienvenue dans Lumetra %1&lt;/h3&gt;&lt;p&gt;Commencez par importer l&apos;un de vos modèles en cliquant sur &lt;img border=1 width=16 height=16 src=&apos;:ui/toolbar/import.svg&apos;/&gt; dans la barre d&apos;outils.&lt;/p&gt;&lt;p&gt;Ou ouvrez un projet (.zsn) avec Fichier-&gt;Ouvrir&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this dialog again</source>
        <translation>Ne plus afficher cette fenêtre</translation>
    </message>
</context>
<context>
    <name>MISC</name>
    <message>
        <source>Editing %1 camera</source>
        <translation>Modification de la caméra %1</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::LumRoughnessWidget</name>
    <message>
        <source>Metal Gloss</source>
        <translation>Brillance du métal</translation>
    </message>
    <message>
        <source>Clear-coat Gloss</source>
        <translation>Brillance du vernis</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Merging Parts</source>
        <translation>Fusion des pièces</translation>
    </message>
    <message>
        <source>Preparing Geometry</source>
        <translation>Préparation de la géométrie</translation>
    </message>
    <message>
        <source>Converting Lumetra Geometry</source>
        <translation>Conversion de la géométrie Lumetra</translation>
    </message>
    <message>
        <source>Processing Geometry</source>
        <translation>Traitement de la géométrie</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Failed to make new folder in %1.
Please check for write permissions.</source>
        <translation>Impossible de créer un dossier dans %1.
Veuillez vérifier les autorisations d&apos;écriture.</translation>
    </message>
    <message>
        <source>Material Template</source>
        <translation>Gabarit de matériau</translation>
    </message>
    <message>
        <source>Could not save the material template %1.</source>
        <translation>Impossible d&apos;enregistrer le gabarit de matériau %1.</translation>
    </message>
    <message>
        <source>Cannot create animation output folder: %1</source>
        <translation>Impossible de créer le dossier de sortie de l&apos;animation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not find FFMPEG executable %1</source>
        <translation>Exécutable FFMPEG %1 introuvable</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Could not find any frames to process in %1</source>
        <translation>Aucune image à traiter dans %1</translation>
    </message>
    <message>
        <source>Could not copy %1 to %2! Error code %3</source>
        <translation>Impossible de copier %1 vers %2&#xa0;! Code d&apos;erreur %3</translation>
    </message>
    <message>
        <source>Default loading icon</source>
        <translation>Icône de chargement par défaut</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Invalid VR name &quot;%1&quot;.</source>
        <translation>Nom de VR non valide «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot create output folder %1</source>
        <translation>Impossible de créer le dossier de sortie %1</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Failed to write the VR output to %1. The frames are kept in %2.</source>
        <translation>Impossible d&apos;écrire la sortie VR dans %1. Les images sont conservées dans %2.</translation>
    </message>
    <message>
        <source>Cannot load the file transfer library: %1</source>
        <translation>Impossible de charger la bibliothèque de transfert de fichiers : %1</translation>
    </message>
    <message>
        <source>Connection refused to host %1</source>
        <translation>Connexion refusée par l&apos;hôte %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Replace iBooks Widget</source>
        <translation>Remplacer le widget iBooks</translation>
    </message>
    <message>
        <source>Do you want to replace the iBooks widget?</source>
        <translation>Voulez-vous remplacer le widget iBooks&#xa0;?</translation>
    </message>
    <message>
        <source>Copying files..</source>
        <translation>Copie des fichiers..</translation>
    </message>
    <message>
        <source>Creating VR..</source>
        <translation>Création de la VR..</translation>
    </message>
    <message>
        <source>Checking Geometry</source>
        <translation>Vérification de la géométrie</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped before its first picture: no picture was kept.</source>
        <translation>Le jeu LumetraVR a été arrêté avant sa première image : aucune image n’a été conservée.</translation>
    </message>
    <message>
        <source>The LumetraVR set was stopped and no viewer was made of it. The pictures rendered so far, %1 of %2, are in %3.</source>
        <translation>Le jeu LumetraVR a été arrêté et aucune visionneuse n’en a été créée. Les images rendues jusqu’ici, %1 sur %2, se trouvent dans %3.</translation>
    </message>
</context>
<context>
    <name>RTNetwork</name>
    <message>
        <source>The Network API has no more slaves available and is shutting down.</source>
        <translation>Le réseau n&apos;a plus aucun nœud de rendu disponible et s&apos;arrête.</translation>
    </message>
    <message>
        <source>All slaves failed to load the scene</source>
        <translation>Aucun nœud de rendu n&apos;a pu charger la scène</translation>
    </message>
</context>
<context>
    <name>Zip</name>
    <message>
        <source>File exists. Choose new destination for extraction.</source>
        <translation>Le fichier existe. Choisissez une autre destination pour l&apos;extraction.</translation>
    </message>
    <message>
        <source>The package %1 is refused: its %2 MB would unpack to %3 MB, which only a damaged or hostile package claims.</source>
        <translation>Le paquet %1 est refusé&#xa0;: ses %2&#xa0;Mo se décompresseraient en %3&#xa0;Mo, ce que seul un paquet endommagé ou malveillant prétend.</translation>
    </message>
    <message>
        <source>The package %1 is refused: it would unpack to %2 MB, and %3 has only %4 MB free.</source>
        <translation>Le paquet %1 est refusé&#xa0;: il se décompresserait en %2&#xa0;Mo, et %3 n’a que %4&#xa0;Mo de libre.</translation>
    </message>
</context>
<context>
    <name>zevImport_manager</name>
    <message>
        <source>Lumetra %1 Import Error</source>
        <translation>Erreur d&apos;importation de Lumetra %1</translation>
    </message>
    <message>
        <source>Unknown file format</source>
        <translation>Format de fichier inconnu</translation>
    </message>
    <message>
        <source>Cannot start new thread</source>
        <translation>Impossible de démarrer un nouveau thread</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>Cannot read data from %1</source>
        <translation>Impossible de lire les données de %1</translation>
    </message>
    <message>
        <source>Unsupported ZSN version in file %1. You need a newer version of Lumetra.</source>
        <translation>Version ZSN non prise en charge dans le fichier %1. Une version plus récente de Lumetra est nécessaire.</translation>
    </message>
    <message>
        <source>%1 is not a valid ZSN file</source>
        <translation>%1 n&apos;est pas un fichier ZSN valide</translation>
    </message>
    <message>
        <source>Unknown error?</source>
        <translation>Erreur inconnue&#xa0;?</translation>
    </message>
    <message>
        <source>Make sure Alias is installed and the path to the Alias binaries is in the environment variable PATH.</source>
        <translation>Vérifiez qu&apos;Alias est installé et que le chemin de ses binaires figure dans la variable d&apos;environnement PATH.</translation>
    </message>
    <message>
        <source>Please reinstall Lumetra or contact %1.</source>
        <translation>Veuillez réinstaller Lumetra ou contacter %1.</translation>
    </message>
    <message>
        <source>Cannot start importer (%1) (error code %2)</source>
        <translation>Impossible de démarrer l&apos;importateur (%1) (code d&apos;erreur %2)</translation>
    </message>
    <message>
        <source>Could not find any installation of Maya 2011, 2012 or 2013.
Please install Maya and retry.</source>
        <translation>Aucune installation de Maya 2011, 2012 ou 2013 trouvée.
Veuillez installer Maya et réessayer.</translation>
    </message>
    <message>
        <source>There was an error importing this file</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;importation de ce fichier</translation>
    </message>
    <message>
        <source>Could not start importer</source>
        <translation>Impossible de démarrer l&apos;importateur</translation>
    </message>
    <message>
        <source>Failed importing geometry</source>
        <translation>Échec de l&apos;importation de la géométrie</translation>
    </message>
    <message>
        <source>Inside Rhino, please select View/Shaded prior to saving it.</source>
        <translation>Dans Rhino, sélectionnez Vue/Ombré avant d&apos;enregistrer le fichier.</translation>
    </message>
    <message>
        <source>You may need to export polygonal data from your modeling system.</source>
        <translation>Vous devrez peut-être exporter des données polygonales depuis votre logiciel de modélisation.</translation>
    </message>
    <message>
        <source>%1 does not contain 3d geometry.
%2
For additional help please contact %3</source>
        <translation>%1 ne contient pas de géométrie 3D.
%2
Pour obtenir de l&apos;aide, contactez %3</translation>
    </message>
    <message>
        <source>Failed reading %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>%1 files cannot be imported: Lumetra has no importer for them.</source>
        <translation>Impossible d&apos;importer les fichiers %1&#xa0;: Lumetra n&apos;a pas d&apos;importateur pour ce format.</translation>
    </message>
    <message>
        <source>The file is damaged: the importer stopped while reading it.</source>
        <translation>Le fichier est endommagé&#xa0;: l&apos;importateur s&apos;est arrêté pendant sa lecture.</translation>
    </message>
    <message numerus="yes">
        <source>The file may be damaged: the importer was still reading it after %n minute(s) and was ended.</source>
        <translation>
            <numerusform>Le fichier est peut-être endommagé : l&apos;importateur le lisait encore après %n minute et a été arrêté.</numerusform>
            <numerusform>Le fichier est peut-être endommagé : l&apos;importateur le lisait encore après %n minutes et a été arrêté.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No live-link client connected within %n second(s).</source>
        <translation>
            <numerusform>Aucun client de liaison directe connecté en %n seconde.</numerusform>
            <numerusform>Aucun client de liaison directe connecté en %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file was read with errors, and parts of it may be missing.</source>
        <translation>Le fichier a été lu avec des erreurs, et certaines de ses parties peuvent manquer.</translation>
    </message>
    <message>
        <source>Some pictures of %1 are not where the file names them:</source>
        <translation>Certaines images de %1 ne sont pas là où le fichier les indique :</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: another program uses port %1. Choose another port under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>La liaison directe est activée, mais elle n’écoute pas : un autre programme utilise le port %1. Choisissez un autre port dans Édition &gt; Préférences &gt; Avancé, puis désactivez et réactivez la liaison directe.</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: only the system may open port %1. Choose a port above 1023 under Edit &gt; Preferences &gt; Advanced, then switch Live Linking off and on again.</source>
        <translation>La liaison directe est activée, mais elle n’écoute pas : seul le système peut ouvrir le port %1. Choisissez un port supérieur à 1023 dans Édition &gt; Préférences &gt; Avancé, puis désactivez et réactivez la liaison directe.</translation>
    </message>
    <message>
        <source>Live Linking is on, but it is not listening: port %1 could not be opened (%2).</source>
        <translation>La liaison directe est activée, mais elle n’écoute pas : le port %1 n’a pas pu être ouvert (%2).</translation>
    </message>
</context>
<context>
    <name>zevLink_receiver</name>
    <message>
        <source>The live link client did not identify itself</source>
        <translation>Le client de liaison directe ne s&apos;est pas identifié</translation>
    </message>
    <message>
        <source>The live link scene has groups nested deeper than %1 levels</source>
        <translation>La scène de la liaison directe contient des groupes imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>Incorrect link request version</source>
        <translation>Version de la demande de liaison incorrecte</translation>
    </message>
</context>
<context>
    <name>zevQt_win</name>
    <message>
        <source>Rendering</source>
        <translation>Rendu en cours</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message numerus="yes">
        <source>%n core(s)</source>
        <translation>
            <numerusform>%n cœur</numerusform>
            <numerusform>%n cœurs</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Stop rendering now?</source>
        <translation>Arrêter le rendu maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Save and stop</source>
        <translation>Enregistrer et arrêter</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
</TS>
