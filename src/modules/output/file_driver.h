#pragma once

#include "modules/output/frame_store.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

/// Gathers an image and writes it, completely or not at all, when it is saved. A format only encodes.
///
/// The name comes from a scene, which may be a stranger's, so what it can reach is bounded: the file always carries
/// the suffix of its format (one is appended when the name lacks it), and it is only ever a regular file, put in place
/// by renaming. A link of the name is replaced, not followed, and a device, a pipe or a folder is refused.
class zevFile_driver : public zevOutput_driver {
public:
    bool init(zevScene& scene, int width, int height, const char* file, int first_element, float gamma, int elements)
        override;
    void output_block(const zevImage_block* block) override { frame_.put(*block); }
    bool save_images() override;
    void end(zevScene&) override { frame_.release(); }

protected:
    /// By default grey, RGB and RGBA.
    virtual bool can_hold(int channels) const { return channels == 1 || channels == 3 || channels == 4; }

    /// The suffixes of the format, in lower case, the usual one first.
    virtual std::vector<std::string_view> suffixes() const = 0;

    /// Throws when it fails. Errors of the stream itself may also be left for the caller to find.
    virtual void write(FILE* stream) const = 0;

    const zevFrame_store& frame() const { return frame_; }

    /// The output's element string, such as "rgba", "z" or "f4-7".
    const std::string& elements() const { return elements_; }

    /// The core's colour of a picture with alpha is premultiplied by it, as EXR keeps it. A format of straight alpha
    /// holds the colour of what covers the pixel: the colour divided by alpha, and 0 where nothing covers it. Where
    /// the colour, times the gain with which it is shown, is brighter than the alpha, the alpha rises to it (up to 1).
    std::vector<float> straight_row(int y, float shown_gain = 1) const;

    /// The first `channels` channels of a straight row as the view shows them: 255 (gain v)^(1 / gamma), with linear
    /// alpha.
    std::vector<uint8_t> display_row(int y, int channels) const;

private:
    std::string name_with_suffix(std::string name) const;

    zevFrame_store frame_;
    std::string file_;
    std::string elements_;
    float gain_ = 1;
    float inverse_gamma_ = 1;
};
