#pragma once

#include <QString>

#include <vector>

class zevImage;
class zevRT_api;

/// The environment image that an environment plug-in streams as float RGB buffers, top row first. `create` adds it to
/// the scene's images under a name of its own and makes it the environment; `update` copies a buffer of the same size
/// into it while the renderer is paused. Names with "hdri_internal" mark such images. For the GUI thread only.
class LumHDRPluginImage {
public:
    explicit LumHDRPluginImage(zevRT_api* api) : api_(api) {}

    /// The image stays in the scene's database.
    ~LumHDRPluginImage() = default;

    /// `counter` is the caller's, raised before each call; it goes on to the first free name.
    void create(int* counter, const float* rgb, int width, int height);

    /// The buffer has the size of the last `create`.
    void update(const float* rgb);

    /// A flat RGBE file whose first scanline is the buffer's first row.
    void writeRadiance(const char* path) const;

    /// The current environment image, three floats a pixel in its own row order; empty when there is none.
    std::vector<float> environmentPixels(int* width, int* height) const;

    const QString& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void copyMirrored(const float* rgb);

    int width_ = 0;
    int height_ = 0;
    zevRT_api* api_;
    zevImage* image_ = nullptr;
    QString name_;
};
