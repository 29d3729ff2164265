#pragma once

#include "core/scene/hierarchy/object.h"
#include "engine_api/records/camera_record.h"
#include "engine_api/records/parameter_sets.h"

#include <atomic>
#include <functional>

class zevLight;

/// Columns and rows of the view, counted from the bottom left; the ends are exclusive.
struct zevRT_rectangle {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;

    bool operator==(const zevRT_rectangle&) const = default;
};

/// An edit that waits for the end of a pass. It names objects and materials by their identifiers, and does nothing
/// when they have gone in the meantime.
struct zevRT_command {
    /// Each with its payload. Those that concern only the renderer have none: it takes the state's view settings.
    enum Kind : uint32_t {
        SetCamera = 1,         ///< Camera
        SetNamedCamera = 2,    ///< Camera; the flag stores the environment
        UseCamera = 3,         ///< name
        RemoveCamera = 4,      ///< name
        SetOwnEnvironment = 5, ///< Camera without a record
        SetTint = 6,
        Park = 7,
        RenderInBackground = 8, ///< path
        AddToQueue = 9,         ///< path
        SaveScene = 10,         ///< path
        ExportObj = 11,         ///< path
        ClearScene = 12,
        ApplyObjectParameters = 13, ///< object parameters
        FreeObjectParameters = 14,  ///< object parameters
        AssignMaterial = 15,        ///< Assignment
        HideMaterial = 16,          ///< identifier, as for the next three
        RemoveMaterial = 17,
        ShowMaterial = 18,
        RestoreMaterial = 19,
        HideMaterialsByName = 20,     ///< pattern
        ShowMaterialsByName = 21,     ///< pattern
        ApplyMaterialParameters = 23, ///< shader parameters
        FreeMaterialParameters = 24,  ///< shader parameters
        SetFastUpdates = 25,
        MoveGroup = 26, ///< Move of a group
        DragGroup = 27,
        PlaceObject = 28, ///< Placement
        DragObject = 29,
        MoveLight = 30, ///< Move of a light
        DragLight = 31,
        HideObject = 32, ///< identifier, as for the next three
        ShowObject = 33,
        DeleteObject = 34,
        UndeleteObject = 35,
        SetRoundedEdges = 36, ///< Edges
        LoadBackplate = 37,   ///< path
        HideBackplate = 38,
        ReloadBackplate = 39,
        SetBackplateVisible = 40, ///< bool
        AdjustBackplate = 41,     ///< Intensity
        LoadEnvironment = 42,     ///< path
        DragEnvironment = 43,     ///< matrix
        MoveEnvironment = 44,     ///< matrix
        ResetEnvironmentTransform = 45,
        SetEnvironmentBrightness = 46, ///< float
        SetEnvironmentSize = 47,       ///< float
        SetEnvironmentGamma = 48,      ///< float
        SetEnvironmentVisible = 49,    ///< bool
        SetEnvironmentHeight = 50,     ///< float
        SetEnvironmentFlag = 51,       ///< bool
        ReloadEnvironment = 52,
        RefreshEnvironment = 53,
        SetShadowQuality = 54,     ///< float
        SetGroundShadows = 55,     ///< bool
        SetFlattenGround = 56,     ///< bool
        SetGroundReflections = 57, ///< bool
        SetGroundSize = 58,        ///< float
        SetSharpShadows = 59,      ///< bool
        SetGroundShadowColor = 60, ///< colour
        SetGroundIndirect = 61,    ///< bool
        SetBackgroundColor = 62,   ///< colour
        SetTime = 63,              ///< float
        SetIlluminationMode = 64,  ///< int
        SetResolution = 65,        ///< Size
        SetDetailedIndirect = 66,  ///< bool
        SetRayBounces = 67,        ///< int
        SetAlphaChannel = 68,
        SetFloatDisplay = 69,
        SetRowRange = 70, ///< rectangle, of which the rows count
        SetRegion = 71,   ///< rectangle
        Restart = 72,     ///< nothing, or a new indirect trace level
        SetPaused = 73,   ///< bool
        SetStereo = 74,
        SetReplaceSamples = 75,
        SetEyeDistance = 76,
        SetThreadCount = 77,     ///< int
        SetMeterScale = 78,      ///< float
        Call = 79,               ///< Callback
        SetFocusedCaustics = 80, ///< bool
        SwapPhotonMaps = 81,
        SwapPhotonMapsWhenDue = 82, ///< Done
        Synchronise = 83,           ///< Done, or nothing
        MoveNode = 84,              ///< Relocation
    };

    struct Camera {
        std::string name;
        LumCameraRecord record;
        bool flag;
    };
    struct Assignment {
        int object_id, material_id;
    };
    template <class Target>
    struct Move {
        Target* target;
        zevMatrix matrix;
    };
    struct Placement {
        int object_id;
        zevMatrix world, local;
    };
    struct Edges {
        int object_id;
        zevRounded_edges edges;
    };
    struct Intensity {
        float gamma, brightness;
    };
    struct Size {
        int width, height;
    };
    struct Relocation {
        int item_id, parent_id, sibling_id;
    };
    using Callback = std::function<bool()>;

    /// Set when the command and all before it have taken full effect, whereupon the session's signal is notified.
    /// It is shared, so that a sender may give up waiting.
    using Done = std::shared_ptr<std::atomic<bool>>;

    Kind kind;
    std::variant<std::monostate, bool, int, float, zevColor, zevMatrix, std::string, Camera, Assignment, Move<zevGroup>,
                 Move<zevLight>, Placement, Edges, Intensity, Size, zevRT_rectangle, Relocation, Callback, Done,
                 zevRT_shader_params_ptr, std::unique_ptr<zevRT_object_params>>
        payload{};

    template <class T>
    T& as()
    {
        return std::get<T>(payload);
    }
};
