#pragma once

#include "core/scene/math/matrix.h"

#include <string>

/// How one file enters the scene. An import may change the record: a scene file brings settings of its own.
struct LumImport_parm {
    enum UpAxis : int { X, Y, Z, MinusX, MinusY, MinusZ };
    enum SizeMode : int { Automatic = 0, SameAsLastImport = 10, KeepOriginal = 11 };

    /// After the import: how the geometry was turned, scaled and moved.
    zevMatrix transform;
    std::string file;
    float tessellation = 0.2f; ///< 0.001 to 1; higher is finer
    int upAxis = Y;
    int groupBy = 0; ///< for Alias files: 0 shader, 1 layer, 2 object
    int sizeMode = Automatic;
    float unitScale = 0; ///< metres in a unit of the file; 0 when unknown

    bool newScene = true;
    bool centerGeometry = true;
    bool snapToGround = true;
    bool useLastTransform = false; ///< the dialog preselects `SameAsLastImport`
    bool addToScene = true;        ///< otherwise the scene's geometry is removed first
    bool retainMaterials = false;
    bool adjustCamera = true;
    bool adjustEnvironment = true;
    bool keepIndividualParts = true;
    bool separateMaterialsByLayer = false;
    bool groupObjects = true; ///< an OBJ file is divided by its objects, not by its materials
    bool accurateTessellation = false;
    bool mergeGroups = false;
    bool mergeObjects = false;
    bool importCameras = false;
    bool openAsScene = false; ///< the user wants the scene file opened, not imported
    bool updateGeometry = false;
    bool useStoredSettings = false; ///< the import settings in the data count, as those of a scene file do
    bool calculateNormals = false;
    bool liveLink = false; ///< the scene comes over the live link; `file` only names the import
};
