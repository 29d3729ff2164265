#pragma once

#include "core/raytrace/photons/photon_octree.h"
#include "core/raytrace/sampling/xorshift_sampler.h"

class zevRender_checkpoint;

/// The environment, an emissive object or a light, and how many of its paths have been of use.
struct zevPhoton_emitter {
    zevShader* shader;
    zevLight* light = nullptr;
    zevObject* object = nullptr;
    float power = 0;
    double emitted = 0, visible = 0;

    bool is_environment() const { return !light && !object; }

    /// The share of its paths that store a photon.
    float ratio() const { return emitted > 0 ? float(visible / emitted) : 1; }
};

/// Uses thread `thread`, which must have entered the scene, for the questions to the shaders.
std::vector<zevPhoton_emitter> zev_collect_photon_emitters(zevScene& scene, int thread);

/// A Markov chain over the paths of one emitter (Hachisuka and Jensen, "Robust Adaptive Photon Tracing Using Photon
/// Path Visibility", 2011). Each step tries an independent path and, when that stores nothing, a small change of the
/// last one that did; so the work goes to the paths that matter, however few they are. One thread at a time traces it.
class zevProgressive_batch {
public:
    /// A pass takes `steps` steps, unless independent paths have stored `limit` photons before.
    zevProgressive_batch(int emitter, int steps, int limit, uint32_t seed)
        : emitter(emitter), steps_(steps), limit_(limit), sampler_(seed)
    {
    }

    /// `path_types` marks the kind of photons. The pass ends early when the checkpoint says that the render ends.
    void trace(zevScene& scene, int thread, const zevPhoton_emitter& source, uint32_t path_types, zevPhoton_octree& map,
               zevRender_checkpoint& checkpoint);

    /// Takes a landing of the path that the calling thread is tracing, if it is tracing one.
    static void store(const zevColor& power, const zevRay& ray);

    const int emitter;

    /// Of the last pass: the independent paths, and those among them that stored a photon.
    int emitted = 0, visible = 0;

private:
    struct Walk;

    void mutate(Walk& walk, bool whole_path);

    const int steps_, limit_;
    zevXorshift_sampler sampler_;
};
