#pragma once

/// The result of starting a session, checking or loading a scene file, and setting a scene up.
enum zevRT_status : int {
    zevRT_OK = 0,
    zevRT_CANNOT_START = 1,
    zevRT_CORE_FAILED = 2,
    zevRT_INCOMPATIBLE_CORE = 3,
    zevRT_CANNOT_OPEN = 4,
    zevRT_FILE_TOO_SHORT = 5,
    zevRT_SETUP_FAILED = 5,
    zevRT_NO_SSE2 = 6,
    zevRT_BEGIN_FAILED = 7,
    zevRT_PARSE_FAILED = 9,
    zevRT_SCENE_ERROR = 10,
    zevRT_FILE_TOO_NEW = 11,
    zevRT_NOT_A_SCENE = 12,
    zevRT_NO_PREFERENCES = 14,
    zevRT_IMPORTER_OUTPUT = 15,
};
