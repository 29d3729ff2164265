<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>&amp;Affichage</translation>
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
        <translation>&amp;Exporter en OBJ...</translation>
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
        <translation>Afficher la barre d'outils</translation>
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
        <source>Disclaimers</source>
        <translation>Avertissements</translation>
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
        <source>Screenshot</source>
        <translation>Capture</translation>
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
    <name>LumGeneralPage</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>LumPluginPage</name>
    <message>
        <source>Plugins</source>
        <translation>Modules externes</translation>
    </message>
</context>
</TS>
