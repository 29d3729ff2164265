#pragma once

#include <cstdint>

// Numbered queries, for plug-ins that are built without the scene's declaration. Code that has it reads the members.

class zevScene;
struct zevRay;

/// Queries whose answer is an address or a number.
enum zevInfo : int32_t {
    zevQUERY_CAMERA_TO_WORLD = 0,
    zevQUERY_WORLD_TO_RASTER = 1,
    zevQUERY_CONFIGURED_THREADS = 2,
    zevQUERY_THREADS = 3,
    zevQUERY_WIDTH = 4,
    zevQUERY_HEIGHT = 5,
    zevQUERY_OUTPUT_NAME = 6,
    zevQUERY_EXTENT = 7, ///< double*
    zevQUERY_FRAME = 8,
    zevQUERY_LIGHTS = 9,
    zevQUERY_OBJECTS = 10,
    zevQUERY_RENDERABLE_OBJECTS = 11, ///< std::vector<zevObject*>*
    zevQUERY_OPTIONS = 12,
    zevQUERY_SCENE_API = 13,
    zevQUERY_VIEW = 14,
    zevQUERY_PIXEL_COSINE = 15, ///< float*
    zevQUERY_PIXEL_SIZE = 16,   ///< float*
    zevQUERY_SLAVE_MODE = 17,
    zevQUERY_TILE_COUNT = 18,
    zevQUERY_SETUP_FLAGS = 19, ///< uint32_t*

    // Only for a ray
    zevQUERY_OBJECT_TO_WORLD = 256,
    zevQUERY_WORLD_TO_OBJECT = 257,
    zevQUERY_LIGHT_TO_WORLD = 258,
    zevQUERY_INSIDE_MATERIAL = 259, ///< whether the path is inside the material that it has hit
};

/// Queries that fill a buffer.
enum zevInfo2 : int32_t {
    zevQUERY_BOUNDS = 512,    ///< zevBox
    zevQUERY_EPSILON = 513,   ///< float
    zevQUERY_TILE_SIZE = 514, ///< two ints: the largest width and height

    // Only for a ray; each a zevVector2f
    zevQUERY_PIXEL_POSITION = 1025,
    zevQUERY_PIXEL_FOOTPRINT = 1026,
    zevQUERY_SAMPLE_FOOTPRINT = 1027,
};

/// 0, after a warning, when there is no answer.
intptr_t zev_info(const zevScene& scene, zevInfo kind);
intptr_t zev_info(const zevRay& ray, zevInfo kind);

bool zev_info(const zevScene& scene, zevInfo2 kind, void* buffer);
bool zev_info(const zevRay& ray, zevInfo2 kind, void* buffer);
