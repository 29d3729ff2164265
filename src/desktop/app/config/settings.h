#pragma once

#include <QMap>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QThread>

struct LumFolderEntry {
    QString path;
    bool readOnly = false;
    bool isDefault = false;

    bool operator==(const LumFolderEntry&) const = default;
};

using LumFolderList = QList<LumFolderEntry>;

/// The user's preferences with their defaults, grouped like the sections of the configuration file.
struct LumSettings {
    // Folders
    QString renderingsFolder;
    QString scenesFolder;
    QString animationsFolder;
    QString lastOpenFolder;
    QString lastImportFolder;
    QString lastEnvironmentFolder;
    QString lastBackplateFolder;
    QString lastTextureFolder;
    LumFolderList materialFolders;
    LumFolderList environmentFolders;
    LumFolderList textureFolders;
    LumFolderList backplateFolders;
    LumFolderList colorFolders;
    LumFolderList materialTemplateFolders;

    // User interface
    int defaultWidth = 800;
    int defaultHeight = 450;
    bool defaultKeepAspectRatio = false;
    bool defaultLockResolution = false;
    QString language;                     ///< a `LumLanguage::key`; empty for that of the system
    QString title;                        ///< replaces the title of the main window
    QStringList recentFiles;              ///< most recent first
    bool spaceNavigatorMajorAxis = true;  ///< only the dominant axis moves
    bool spaceNavigatorModelMode = false; ///< inverts the axes
    float spaceNavigatorSensitivity = 0.5f;
    bool showAdvancedMaterials = false;
    QPoint preferencePosition;
    QPoint libraryPosition;
    QSize librarySize;
    bool showToolbar = true;
    QPoint mainWindowPosition;
    QString styleSheet; ///< a path; empty for the light theme
    QPoint settingsPosition;
    QSize settingsSize;
    bool showSelectionOutlines = true;
    bool useSlowObjectHighlight = false;
    bool disableObjectMoving = false;
    int materialIconSize = 64;
    int environmentIconSize = 64;
    int backplateIconSize = 64;
    int textureIconSize = 64;
    int screenshotIconSize = 64;
    int inProjectIconSize = 64;
    int colorIconSize = 64;
    QList<int> materialLibrarySizes = {100, 200};
    QList<int> environmentLibrarySizes = {100, 200};
    QList<int> backplateLibrarySizes = {100, 200};
    QList<int> textureLibrarySizes = {100, 200};
    QList<int> screenshotLibrarySizes = {100, 200};
    int toolbarSize = 32;
    int toolbarPlacement = 3; ///< 0 left, 1 right, 2 top, otherwise bottom
    bool toolbarShowText = true;
    bool stretchToolbar = false;
    bool autoToolbar = false;
    bool showWelcomeWindow = true;
    bool undoCameraMovements = false;
    bool ignoreMaterialLibraryIncompatibility = false;
    int backgroundBrightness = 0; ///< around the view: -3 (brightest) to 3
    bool reverseScrollingCameraDistance = false;
    bool enableWindowDocking = true;
    bool enableSliderCompression = false;
    int filterState = 3; ///< 1 selects parts, 2 filters by part names, 4 by material names
    bool enableHeadsUpDisplay = false;
    bool enableCoordinateLegend = false;
    bool warningChangeSceneHierarchy = true;
    bool enableRealtimeSubmenus = false;
    bool showProjectMaterialViewInMaterialEditTab = true;

    // Miscellaneous
    QString startupHdr;
    QString networkMaster;
    int screenshotNumber = 0;
    bool screenshotSaveCamera = true;
    bool screenshotPromptFilename = false;
    int screenshotFormat = 0; ///< 0 JPEG, 1 PNG
    int screenshotCompression = 99;
    int pauseAfterSeconds = 0; ///< 0 for never
    int aggressiveScheduler = 64;
    int renderThreads = 0; ///< 0 for every processor
    bool adjustAspectRatioToBackplate = true;
    int nextUpdateCheck = 0; ///< hours since 2000-01-01 00:00 UTC
    bool enableAutoUpdate = true;
    int betaUpdates = 0;
    int renderDpi = 300;
    bool experimental = false; ///< set only by hand, through the access code in the file
    bool experimentalFeatures = false;
    bool enableGpu = true;
    bool oldStyleMaterialPaste = false;
    int maxPreviewFrames = 8;
    float maxPreviewTime = 2.5f;
    int maxPreviewMode = 1; ///< 0 limits the seconds, otherwise the samples
    bool colorGammaCorrection = true;
    bool colorLibraryGammaCorrection = true;
    bool stereoModeEnable = false;
    bool stereoRendering = false;
    float stereoEyeDistance = 0.1f;
    QString ftpHost;
    quint16 ftpPort = 21;
    QString ftpRemoteRoot = QStringLiteral("/");
    QString ftpUsername;
    QString ftpPassword; ///< kept in the credential store
    bool ftpConfirm = true;
    bool ftpGenTag = true;
    QString materialHdrImage = QStringLiteral("Materials 2k.hdr"); ///< the environment of material previews
    bool showLightSources = true;
    bool enableLiveLinking = false;
    bool useGlossInsteadOfRoughness = false;
    QString iccColorProfile;
    bool enableColorManagement = false;
    bool enableBackupVersions = false;
    int coresToUse = QThread::idealThreadCount();
    bool linkDuplicateMaterials = false;
    int backupHistoryDepth = 5;

    // Network
    QString proxyHost;
    QString proxyUserName;
    QString proxyPassword; ///< kept in the credential store
    int proxyPort = -1;
    int proxyType = -1; ///< 0 none, 1 as the system, 2 HTTP, 3 SOCKS 5; -1 when never set
    bool proxyAuthentication = false;
    QString networkQueueLocation;

    // Import
    int upVector = 1; ///< 0 X, 1 Y, 2 Z, 3 -X, 4 -Y, 5 -Z
    int stepUpVector = 1;
    int igesUpVector = 1;
    int proeUpVector = 2;
    int fbxUpVector = 1;
    int dwgUpVector = 1;
    int sketchupUpVector = 2;
    int rhinoUpVector = 2;
    int mayaUpVector = 1; ///< not stored
    int aliasUpVector = 2;
    int aliasGroupBy = 0;  ///< 0 shader, 1 layer, 2 object
    int geometryScale = 0; ///< 0 automatic, 10 as the last import, 11 original
    int geometryUnit = 0;  ///< 0 none, 1 metre, 2 inch, 3 cm, 4 mm
    int objGroupBy = 0;    ///< 0 materials, 1 objects
    int importAction = 1;  ///< 1 adds to the scene, 2 updates geometry
    float tessellationQuality = 0.2f;
    float stepTessellationQuality = 0.2f;
    float igesTessellationQuality = 0.2f;
    float proeTessellationQuality = 0.2f;
    float aliasTessellationQuality = 0.2f;
    float mayaTessellationQuality = 0.2f;
    bool stepUseOldImporter = false;
    bool igesUseOldImporter = false;
    bool aliasAccurateTessellation = false;
    bool cadAccurateTessellation = false;
    bool centerModel = true;
    bool snapToGround = true;
    bool sldUseNewImporter = false;
    bool solidedgeUseNewImporter = false;
    bool keepSeparateParts = false;
    bool showImportSettings = false;
    bool adjustCamera = true;
    bool retainMaterials = true;
    bool aliasSeparateMaterials = false;
    bool objComputeNormals = true;

    // Plug-ins, by name
    QMap<QString, bool> pluginEnabled;
    QMap<QString, QByteArray> pluginConfig; ///< stored only for the names in `pluginEnabled`

    bool operator==(const LumSettings&) const = default;
};
