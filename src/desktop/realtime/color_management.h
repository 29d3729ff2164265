#pragma once

#include <QCoreApplication>

#include <cstdint>
#include <memory>
#include <vector>

/// Converts the renderer's sRGB to the colours of the user's display. Without a profile, or while colour management is
/// off in the configuration, 8-bit colours pass unchanged. For the GUI thread only.
class LumColorManagement {
    Q_DECLARE_TR_FUNCTIONS(LumColorManagement)

public:
    /// The entries along each edge of the colour table, and the floats in the whole of it.
    static constexpr int tableEdge = 33;
    static constexpr int tableSize = tableEdge * tableEdge * tableEdge * 3;

    /// `enabled` is the configuration's switch, which is read at every conversion.
    explicit LumColorManagement(const bool& enabled) : enabled_(enabled) {}

    /// Replaces the profile; an empty path leaves none. Returns whether 8-bit colours can be converted.
    bool loadProfile(const QString& iccPath);

    /// Says in words whether the file would do.
    static QString profileReport(const QString& iccPath);

    /// Whether 8-bit colours change.
    bool isActive() const { return enabled_ && byteTransform_; }

    /// Returns `rgb` itself, or a converted copy that lasts until the next call.
    const uint8_t* transformImage(const uint8_t* rgb, int width, int height);
    void transformInPlace(uint8_t* rgb, int pixels) const;
    void transformColor(uint8_t r, uint8_t g, uint8_t b, uint8_t* outR, uint8_t* outG, uint8_t* outB) const;

    /// Writes `tableSize` floats: the display's R, G and B for a grid over the sRGB cube, red varying fastest.
    /// False without a profile.
    bool fillColorTable(float* table);

    /// Whether the profile has changed since the table was last filled.
    bool colorTableIsStale() const { return tableIsStale_; }

private:
    struct DeleteTransform {
        void operator()(void* transform) const;
    };
    using Transform = std::unique_ptr<void, DeleteTransform>;

    const bool& enabled_;
    Transform byteTransform_;
    Transform floatTransform_;
    std::vector<uint8_t> converted_;
    bool tableIsStale_ = true;
};
