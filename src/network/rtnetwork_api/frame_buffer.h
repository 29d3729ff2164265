#pragma once

#include <QObject>

#include <vector>

class RTSlaveManager;

/// Puts the slaves' bands together into whole frames of 8-bit RGB rows, double buffered: rows go to the buffer
/// that is not displayed, and the two swap roles when every row has arrived. Used on one thread only.
class FrameBuffer : public QObject {
    Q_OBJECT

public:
    static constexpr int pixelBytes = 3;

    /// The manager is read only to mark where each slave's band begins.
    explicit FrameBuffer(RTSlaveManager* manager = nullptr);

    /// Both buffers anew, zero-filled; no frame is complete until every row has arrived again.
    void resize(int width, int height);

    /// The frame being assembled starts over; pixels stay.
    void reset();

    /// One band of full rows, or of rows at a quarter of their size (one pixel for each 4 x 4 block). A band
    /// outside the image, of another width or with too few bytes changes nothing, and is false.
    bool addRows(const char* data, unsigned length, int width, int firstRow, int endRow);

    /// The band of a slave's frame packet; one with a bad header, of floating-point pixels or outside the image
    /// changes nothing, and is false.
    bool addPacket(const QByteArray& payload);

    bool isComplete() const;

    /// The last complete frame, width x height x 3 bytes; null until one is complete after a resize.
    const unsigned char* frame() const { return front_; }

    int width() const { return width_; }
    int height() const { return height_; }

    bool showRegions() const { return showRegions_; }
    void setShowRegions(bool show) { showRegions_ = show; }

signals:
    void newCompleteFrame();

private:
    void markRegions(unsigned char* target) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> bufferA_;
    std::vector<unsigned char> bufferB_;
    const unsigned char* front_ = nullptr;
    std::vector<char> rowArrived_;
    bool showRegions_ = false;
    RTSlaveManager* manager_;
};
