#pragma once

#include <string>
#include <vector>

/// An image file as a reader that shares no code with the product sees it. Empty when it cannot be read.
struct PictureFile {
    explicit PictureFile(const std::string& path);

    /// Counted from the top left.
    float value(int x, int y, int channel = 0) const { return values.at((y * width + x) * channels.size() + channel); }

    int width = 0;
    int height = 0;

    /// One letter for each.
    std::string channels;
    std::vector<float> values;
};
