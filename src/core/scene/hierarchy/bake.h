#pragma once

class zevObject;
class zevScene;
struct zevShader;

/// Evaluates a shader at the vertices of an object. The meaning of the last three arguments is the implementation's.
class zevBake_vertices_api {
public:
    virtual bool bake(zevScene& scene, zevObject& object, zevShader* shader, void* data, int first, int second) = 0;

protected:
    ~zevBake_vertices_api() = default;
};

/// The implementation must live as long as the scene.
void zev_register_bake_vertices_class(zevScene& scene, zevBake_vertices_api* api);

/// Bakes with the photon maps of the scene's illumination in place. False when no implementation is registered.
bool zev_bake_vertices(zevScene& scene, zevObject& object, zevShader* shader, void* data, int first, int second);
