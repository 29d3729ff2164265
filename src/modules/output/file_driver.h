#pragma once

#include "modules/output/frame_store.h"

#include <cstdio>
#include <string>
#include <vector>

/// Gathers an image and writes it, completely or not at all, when it is saved. A format only encodes.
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

    /// Throws when it fails. Errors of the stream itself may also be left for the caller to find.
    virtual void write(FILE* stream) const = 0;

    const zevFrame_store& frame() const { return frame_; }

    /// The output's element string, such as "rgba", "z" or "f4-7".
    const std::string& elements() const { return elements_; }

    /// The first `channels` channels of a row as the view shows them: 255 (gain v)^(1 / gamma), with linear alpha.
    std::vector<uint8_t> display_row(int y, int channels) const;

private:
    zevFrame_store frame_;
    std::string file_;
    std::string elements_;
    float gain_ = 1;
    float inverse_gamma_ = 1;
};
