/*
 * Assembles bands of image rows, arriving in any order, in the back one of two buffers and
 * publishes the picture once each row is flagged. addPacket() unpacks a frame packet for
 * addRows(), which checks the band against the size given to resize(), stores it at full or
 * quarter size and emits the signal when the last missing row is in. The flags describe only the
 * frame in progress, while pixels are not cleared between frames.
 */
#include "network/rtnetwork_api/frame_buffer.h"

#include "network/rtnetwork_api/slave_manager.h"
#include "network/rtnetwork_common/packets.h"

#include <algorithm>
#include <cstring>

FrameBuffer::FrameBuffer(RTSlaveManager* manager) : manager_(manager) {}

void FrameBuffer::resize(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // It points into a buffer that assign() may reallocate, so it must not survive the resize.
    front_ = nullptr;
    const size_t bytes = size_t(width_) * size_t(height_) * pixelBytes;
    bufferA_.assign(bytes, 0);
    bufferB_.assign(bytes, 0);
    rowArrived_.assign(size_t(height_), 0);
}

void FrameBuffer::reset()
{
    std::fill(rowArrived_.begin(), rowArrived_.end(), 0);
}

bool FrameBuffer::addRows(const char* data, unsigned length, int width, int firstRow, int endRow)
{
    if (width != width_ || firstRow < 0 || firstRow > endRow || endRow > height_ || (length > 0 && !data))
        return false;
    const size_t rowBytes = size_t(width) * pixelBytes;
    const size_t offset = rowBytes * size_t(firstRow);
    if (bufferA_.size() < size_t(length) + offset)
        return false;

    const int rows = endRow - firstRow;
    const size_t bandBytes = rowBytes * size_t(rows);
    // Rounded up, so that partial blocks count: a band 10 pixels wide and 6 rows high has 3 x 2
    // quarter-size pixels, 18 bytes, against 180 at full size.
    const int quarterWidth = (width + 3) / 4;
    const size_t quarterBytes = size_t((rows + 3) / 4) * size_t(quarterWidth) * pixelBytes;
    const bool quarter = length < bandBytes;
    if (quarter && length < quarterBytes)
        return false;

    unsigned char* target = front_ == bufferA_.data() ? bufferB_.data() : bufferA_.data();
    if (quarter) {
        const auto* source = reinterpret_cast<const unsigned char*>(data);
        for (int r = firstRow; r < endRow; ++r) {
            const unsigned char* sourceRow = source + size_t((r - firstRow) / 4) * quarterWidth * pixelBytes;
            unsigned char* targetRow = target + size_t(r) * rowBytes;
            for (int j = 0; j < width; ++j)
                std::memcpy(targetRow + size_t(j) * pixelBytes, sourceRow + size_t(j / 4) * pixelBytes, pixelBytes);
        }
    } else if (bandBytes > 0) {
        // Bytes beyond the band are no rows of it.
        std::memcpy(target + offset, data, bandBytes);
    }
    std::fill(rowArrived_.begin() + firstRow, rowArrived_.begin() + endRow, 1);

    if (showRegions_ && manager_)
        markRegions(target);

    if (isComplete()) {
        // The new front is set before the signal, because a directly connected slot reads frame()
        // while emit is still running.
        front_ = target;
        reset();
        emit newCompleteFrame();
    }
    return true;
}

bool FrameBuffer::addPacket(const QByteArray& payload)
{
    qsizetype offset = 0;
    const auto header = RTFramePacket::header(payload, &offset);
    if (!header || header->dataType != RTFramePacket::Color8)
        return false;
    return addRows(payload.constData() + offset, unsigned(payload.size() - offset), header->width, header->firstRow,
                   header->endRow);
}

bool FrameBuffer::isComplete() const
{
    return !rowArrived_.empty() && std::all_of(rowArrived_.begin(), rowArrived_.end(), [](char r) { return r != 0; });
}

void FrameBuffer::markRegions(unsigned char* target) const
{
    static constexpr unsigned char mark[pixelBytes] = {255, 80, 60};
    // The mark covers the left fifth of the row: 128 pixels at a width of 640.
    const int marked = int(width_ * 0.2);
    for (const RTSlave* slave : manager_->slaves) {
        const int row = slave->region.firstRow;
        if (row < 0 || row >= height_)
            continue;
        unsigned char* pixel = target + size_t(row) * size_t(width_) * pixelBytes;
        for (int j = 0; j < marked; ++j, pixel += pixelBytes)
            std::memcpy(pixel, mark, pixelBytes);
    }
}
