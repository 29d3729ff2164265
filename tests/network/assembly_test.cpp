/*
 * Feeds bands of rows to a FrameBuffer and slave figures to RTLoadBalance, and checks the
 * assembled pixels and the rows that each slave gets. A band runs from its first row up to, but
 * not including, its end row, and its byte length tells whether it holds full rows or quarter-size
 * ones. Once the bands cover the whole image, newCompleteFrame fires and frame() turns to the
 * buffer just filled. Bands carry fill values, so that a byte of the frame can show which band
 * wrote it.
 */
#include "network/rtnetwork_api/frame_buffer.h"
#include "network/rtnetwork_api/load_balance.h"

#include <QSignalSpy>
#include <QtEndian>

#include <gmock/gmock.h>

using namespace testing;

namespace {

QByteArray filled(qsizetype size, char value)
{
    return QByteArray(size, value);
}

// Drops the columns, so that the expectations can be written as plain pairs of rows.
std::vector<std::pair<int, int>> rowsOf(const std::vector<RTRegion>& bands)
{
    std::vector<std::pair<int, int>> rows;
    for (const RTRegion& band : bands)
        rows.emplace_back(band.firstRow, band.endRow);
    return rows;
}

} // namespace

TEST(FrameBuffer, CompletesWhenEveryBandHasArrivedAndSwapsBuffers)
{
    FrameBuffer buffer;
    QSignalSpy complete(&buffer, &FrameBuffer::newCompleteFrame);
    buffer.resize(1920, 1080);
    EXPECT_EQ(buffer.frame(), nullptr);
    // Bytes in one band: 1920 * 3 * 540 = 3110400, half of the image.
    const int half = 1920 * 3 * 540;

    // Whichever band comes first, the frame completes on the second.
    buffer.addRows(filled(half, 2).constData(), half, 1920, 540, 1080);
    EXPECT_FALSE(buffer.isComplete());
    EXPECT_EQ(complete.count(), 0);
    buffer.addRows(filled(half, 1).constData(), half, 1920, 0, 540);
    ASSERT_EQ(complete.count(), 1);
    const unsigned char* first = buffer.frame();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first[0], 1);
    // The last byte of the image comes from the band that arrived first, so a band lands by its
    // rows and not by its order of arrival.
    EXPECT_EQ(first[size_t(half) * 2 - 1], 2);

    // The displayed frame is never written: the next goes to the other buffer.
    buffer.addRows(filled(half, 7).constData(), half, 1920, 0, 540);
    EXPECT_EQ(buffer.frame()[0], 1);
    // A reset forgets the rows that arrived.
    buffer.reset();
    // Without the reset the top band of sevens would still count, and this bottom band would
    // complete a frame.
    buffer.addRows(filled(half, 8).constData(), half, 1920, 540, 1080);
    EXPECT_EQ(complete.count(), 1);
    buffer.addRows(filled(half, 9).constData(), half, 1920, 0, 540);
    ASSERT_EQ(complete.count(), 2);
    EXPECT_NE(buffer.frame(), first);
    EXPECT_EQ(buffer.frame()[0], 9);
    EXPECT_EQ(buffer.frame()[size_t(half)], 8);

    // A new size drops the displayed frame, whose bytes no longer fit the image; frame() stays
    // null until a frame of the new size completes.
    buffer.resize(16, 8);
    EXPECT_EQ(buffer.frame(), nullptr);
}

TEST(FrameBuffer, ExpandsQuarterSizeBandsIntoBlocks)
{
    FrameBuffer buffer;
    buffer.resize(10, 8);
    // 3 pixels a stored row, 2 stored rows; pixel k of stored row s is (s * 3 + k) in every channel.
    QByteArray quarter;
    // These 2 * 3 * 3 = 18 bytes stand for rows that take 240 at full size. Ten pixels need three
    // stored ones, as a quarter of the width is rounded up.
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 3; ++k)
            quarter += QByteArray(3, char(s * 3 + k));
    buffer.addRows(quarter.constData(), unsigned(quarter.size()), 10, 0, 8);
    ASSERT_NE(buffer.frame(), nullptr);
    // A stored pixel covers a block of four by four, cut to two columns at the right edge. Row 5,
    // column 9 reads stored row 1, pixel 2, which is 1 * 3 + 2 = 5.
    for (int r = 0; r < 8; ++r)
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(buffer.frame()[(r * 10 + j) * 3 + 1], (r / 4) * 3 + j / 4) << r << "," << j;
}

TEST(FrameBuffer, IgnoresBandsOutsideTheImage)
{
    FrameBuffer buffer;
    QSignalSpy complete(&buffer, &FrameBuffer::newCompleteFrame);
    buffer.resize(10, 8);
    const QByteArray rows = filled(10 * 3 * 8, 5);
    struct Band {
        const char* what;
        unsigned length;
        int width, firstRow, endRow;
    };
    // A full row has 30 bytes. The short quarter band has 8 bytes where one stored row of 3 pixels
    // needs 9; the last band would run from byte 120 to 270 in a buffer of 240.
    const Band bad[] = {
        {"negative rows", 10 * 3 * 4, 10, -4, 4},         {"rows reversed", 0, 10, 4, 0},
        {"rows beyond the image", 10 * 3 * 4, 10, 4, 12}, {"wrong width", 12 * 3 * 4, 12, 0, 4},
        {"short quarter data", 3 * 3 * 1 - 1, 10, 0, 4},  {"bytes beyond the buffer", 10 * 3 * 5, 10, 4, 8},
    };
    for (const Band& band : bad)
        buffer.addRows(rows.constData(), band.length, band.width, band.firstRow, band.endRow);
    EXPECT_FALSE(buffer.isComplete());
    // None of them counted rows 0 to 3, nor wrote into the buffer.
    buffer.addRows(rows.constData(), 10 * 3 * 4, 10, 4, 8);
    EXPECT_EQ(complete.count(), 0);
    buffer.addRows(filled(10 * 3 * 4, 1).constData(), 10 * 3 * 4, 10, 0, 4);
    ASSERT_EQ(complete.count(), 1);
    // Byte 119 is the last of row 3, so the band of fives below did not reach into this one.
    EXPECT_EQ(buffer.frame()[10 * 3 * 4 - 1], 1);

    // Whole packets from a slave, each with one fault, then a good one.
    const auto packet = [](RTFramePacket::Header header, qsizetype pixels) {
        return std::unique_ptr<RTFramePacket>(RTFramePacket::ofBand(header, filled(pixels, 3)))->data();
    };
    const RTFramePacket::Header top{.width = 10, .firstRow = 0, .endRow = 4, .frameCount = 1, .frameId = 1};
    QByteArray hugeHeader = packet(top, 120);
    // Overwrites the first four bytes of the packet with 2^30, far more than the packet holds.
    qToBigEndian(qint32(1 << 30), hugeHeader.data());
    RTFramePacket::Header negative = top, wide = top, floats = top;
    negative.firstRow = -4;
    wide.width = 11;
    floats.dataType = RTFramePacket::Float;
    // Where the header is at fault the pixel bytes agree with it: rows -4 to 4 carry 8 * 30 = 240
    // bytes, a width of 11 carries 4 * 33 = 132. The refusal then cannot come from a wrong length.
    for (const QByteArray& bad : {hugeHeader, packet(negative, 240), packet(wide, 132), packet(top, 8),
                                  packet(floats, 120), packet(top, 0).left(24)})
        EXPECT_FALSE(buffer.addPacket(bad));
    EXPECT_FALSE(buffer.isComplete());
    // If a refused packet had counted the top rows, this bottom band would complete the frame.
    buffer.addRows(rows.constData(), 10 * 3 * 4, 10, 4, 8);
    EXPECT_EQ(complete.count(), 1);
    EXPECT_TRUE(buffer.addPacket(packet(top, 120)));
    ASSERT_EQ(complete.count(), 2);
    EXPECT_EQ(buffer.frame()[0], 3);

    // Nothing completes before the first size.
    FrameBuffer unsized;
    // No rows arrived and no rows are needed, which must not pass for a complete frame.
    unsized.addRows(nullptr, 0, 0, 0, 0);
    EXPECT_EQ(unsized.frame(), nullptr);
}

TEST(FrameBuffer, MarksWhereEachSlavesBandBegins)
{
    RTSlaveManager manager;
    for (const int firstRow : {0, 4}) {
        auto* slave = new RTSlave(new RTStateConnection(new RTTcpSocket));
        slave->region = {firstRow, 0, firstRow + 4, 10};
        manager.slaves.append(slave);
    }
    FrameBuffer buffer(&manager);
    buffer.setShowRegions(true);
    buffer.resize(10, 8);
    // The image is black, so a coloured pixel can only come from the marks.
    const QByteArray rows = filled(10 * 3 * 8, 0);
    buffer.addRows(rows.constData(), unsigned(rows.size()), 10, 0, 8);
    ASSERT_NE(buffer.frame(), nullptr);
    const auto pixel = [&](int r, int j) {
        const unsigned char* p = buffer.frame() + (r * 10 + j) * 3;
        return std::tuple(int(p[0]), int(p[1]), int(p[2]));
    };
    // The mark lies on the first row of each region and ends before column 2.
    for (const int row : {0, 4}) {
        EXPECT_EQ(pixel(row, 1), std::tuple(255, 80, 60));
        EXPECT_EQ(pixel(row, 2), std::tuple(0, 0, 0));
    }
    EXPECT_EQ(pixel(1, 0), std::tuple(0, 0, 0));
}

TEST(LoadBalance, SplitsRowsByCoresOnBlocksOfFour)
{
    struct Case {
        std::vector<int> cores;
        int height;
        std::vector<std::pair<int, int>> rows;
    };
    // Each height is rounded to the nearest multiple of four by itself, halves upwards, and the
    // last band takes the rest. With 1080 rows for four equal slaves, 270 becomes 272, so the
    // third band starts at 544 and not at 540, and the last has 264 rows.
    const Case cases[] = {
        {{4, 2, 2}, 1000, {{0, 500}, {500, 752}, {752, 1000}}},
        {{1, 1, 1, 1}, 1080, {{0, 272}, {272, 544}, {544, 816}, {816, 1080}}},
        {{8}, 1080, {{0, 1080}}},
        // A slave that reports no cores counts as one; more slaves than rows stay inside the image.
        {{0, 0}, 100, {{0, 52}, {52, 100}}},
        {{1, 1, 1}, 2, {{0, 0}, {0, 0}, {0, 2}}},
    };
    for (const Case& c : cases) {
        const std::vector<RTRegion> bands = RTLoadBalance::byCores(c.cores, 640, c.height);
        EXPECT_EQ(rowsOf(bands), c.rows) << c.height;
        for (const RTRegion& band : bands)
            EXPECT_EQ(band.endColumn, 640);
    }
    EXPECT_TRUE(RTLoadBalance::byCores({}, 640, 480).empty());
}

TEST(LoadBalance, AutomaticGrowsTheFasterSlavesBands)
{
    // No new split becomes an empty list, which fails an expectation of bands instead of
    // dereferencing nothing.
    const auto rows = [](std::vector<RTRegion> current, std::vector<float> fps, int height) {
        const auto bands = RTLoadBalance::automatic(current, fps, 640, height);
        return bands ? rowsOf(*bands) : std::vector<std::pair<int, int>>{};
    };
    const RTRegion top{0, 0, 500, 640}, bottom{500, 0, 1000, 640};
    // The faster slave gets a tenth more: 500 * 1.1 = 550, which rounds to 552.
    EXPECT_THAT(rows({top, bottom}, {2.0f, 1.0f}, 1000), ElementsAre(Pair(0, 552), Pair(552, 1000)));
    // The slowest first: a tenth less, on a block of four.
    EXPECT_THAT(rows({top, bottom}, {1.0f, 2.0f}, 1000), ElementsAre(Pair(0, 452), Pair(452, 1000)));
    // A fast slave leaves 4 rows to each after it.
    const RTRegion most{0, 0, 990, 640};
    // A tenth more than 990 would be 1089, so the limit of 1000 - 2 * 4 = 992 applies.
    EXPECT_THAT(rows({most, {}, {}}, {9.0f, 1.0f, 1.0f}, 1000),
                ElementsAre(Pair(0, 992), Pair(992, 996), Pair(996, 1000)));
    // A slave that just came has no rows yet.
    EXPECT_THAT(rows({top, {}, bottom}, {1.0f, 1.0f, 1.0f}, 1000),
                ElementsAre(Pair(0, 452), Pair(452, 456), Pair(456, 1000)));
    // Before the slaves report their speed nothing moves.
    EXPECT_FALSE(RTLoadBalance::automatic({top, bottom}, {0.0f, 0.0f}, 640, 1000));
}
