/*
 * Checks how a list of named, typed parameters is turned into offsets, and how values are then
 * written into a plain struct through them. init() lays out the list, set() converts and stores
 * one value, and array_begin(), array_append() and array_finish() do the same for arrays, in that
 * order. Tests share one block and compare its fields with the recorded messages, so that a
 * refused value is seen both to be reported and to leave the block alone.
 */
#include "core/scene/shading/parameters.h"

#include "core/scene/platform/memory.h"
#include "support/message_recorder.h"

#include <gmock/gmock.h>

#include <numeric>

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Must match block_list in order and type, because the list holds no offsets: they are computed
// from the types. Here that gives 0, 4, 8, 32, 48, 56, 64 and 80, and 96 bytes in all.
struct Block {
    int32_t count = 0;
    float gain = 0;
    zevVector position{};
    zevColor color{};
    // Not null, so that a refused write can be told from one that stored a null pointer.
    const char* file = "unchanged";
    zevShader* shader = nullptr;
    zevArray<int32_t> indices;
    zevArray<const char*> names;
};

// The empty entry at the end stops the list.
constexpr zevParameter block_list[] = {
    {zevINT, "count"},
    {zevFLOAT, "gain"},
    {zevVECTOR, "position"},
    {zevCOLOR, "color"},
    {zevSTRING, "file"},
    {zevSHADER, "shader"},
    {zev_array_of(zevINT), "indices"},
    {zev_array_of(zevSTRING), "names"},
    {},
};

class Parameters : public testing::Test {
protected:
    Parameters() { parameters.init("block", sizeof(Block), block_list, 0, pool); }

    // Passes the type code that belongs to T along with the address, since the parameters see only
    // untyped memory.
    template <class T>
    zevParameters::Result set(const char* name, const T& value)
    {
        return parameters.set(name, zev_type_of<T>, &value, true, &block);
    }

    MessageRecorder messages;
    // Declared before the parameters that are set up with it, so it is destroyed after them.
    zevMemory_pool pool{1024};
    zevParameters parameters;
    Block block;
};

TEST_F(Parameters, AreLaidOutByTheirAlignment)
{
    // A vector needs 8-byte alignment, so after a 4-byte float it starts at 8 and ends at 32. The
    // base shifts everything: 40 + 4 is rounded up to 48, and the size becomes 72. That is more
    // than the 32 given to init(), yet no warning is expected, as 72 - 40 = 32 belongs to the list
    // itself. zevALIGN moves the next parameter to 8 without an entry of its own, and the type
    // that is left out takes no room.
    const struct {
        std::vector<zevParameter> list;
        int base;
        std::vector<int> offsets;
        int size;
    } cases[] = {
        {{{zevFLOAT, "a"}, {zevVECTOR, "b"}, {}}, 0, {0, 8}, 32},
        {{{zevFLOAT, "a"}, {zevVECTOR, "b"}, {}}, 40, {40, 48}, 72},
        {{{zevFLOAT, "a"}, {zevALIGN}, {zevINT, "b"}, {}}, 0, {0, 8}, 16},
        {{{zevFLOAT, "a"}, {zevSUB_SHADER, "left out"}, {zevINT, "b"}, {}}, 0, {0, 4}, 8},
        {{{}}, 12, {}, 12},
    };
    for (const auto& expected : cases) {
        parameters.init("list", 32, expected.list.data(), expected.base, pool);
        std::vector<int> offsets;
        std::ranges::transform(parameters.entries, std::back_inserter(offsets), &zevParameters::Entry::offset);
        EXPECT_EQ(offsets, expected.offsets);
        EXPECT_EQ(parameters.size, expected.size);
    }
    EXPECT_THAT(messages.problems(), ElementsAre(HasSubstr("Unknown parameter type '12'")));

    parameters.init("small", 8, block_list, 0, pool);
    EXPECT_TRUE(messages.saw("\"small\": parameter definition size (96) is larger than given size (8)"));
}

TEST_F(Parameters, ConvertNumbersByValue)
{
    set("count", -2.9f);
    set("gain", 3);
    set("position", zevColor(1, 2, 3));
    // The fraction is cut off, not rounded: -2.9 becomes -2.
    EXPECT_EQ(block.count, -2);
    EXPECT_EQ(block.gain, 3);
    EXPECT_EQ(block.position, zevVector(1, 2, 3));
    EXPECT_THAT(messages.problems(), IsEmpty());

    set("gain", zevColor(4, 5, 6));
    EXPECT_EQ(block.gain, 4);
    // The gain sits at offset 4 and the position at 8, so copying all 12 bytes of the colour would
    // have run into the position.
    EXPECT_EQ(block.position, zevVector(1, 2, 3));
    EXPECT_THAT(messages.problems(), ElementsAre(HasSubstr("Type mismatch for parameter \"gain\"!")));
}

TEST_F(Parameters, NeverMakeAPointerFromANumber)
{
    for (const char* name : {"file", "shader", "indices"})
        EXPECT_EQ(set(name, zevColor(1, 2, 3)), zevParameters::Ignored) << name;

    // The element type of an array is checked at each append, so a number offered to an array of
    // strings is dropped and the finished array is empty.
    zevParameter_array array;
    ASSERT_TRUE(parameters.array_begin("names", array));
    const double number = 1.5;
    parameters.array_append(zevREAL, &number, array);
    parameters.array_finish(&block, array);

    EXPECT_STREQ(block.file, "unchanged");
    EXPECT_EQ(block.shader, nullptr);
    EXPECT_EQ(block.indices.data, nullptr);
    EXPECT_TRUE(block.names.empty());
    // Three mismatches come from "file", "indices" and the array element; the shader is reported
    // as an error instead.
    EXPECT_THAT(messages.warnings(), AllOf(SizeIs(3), Each(HasSubstr("Type mismatch"))));
    EXPECT_THAT(messages.errors(), ElementsAre(HasSubstr("A shader is required for parameter \"shader\"")));
}

TEST_F(Parameters, UnknownNamesAreReportedUnlessTheListIsOpen)
{
    const char* const text = "shiny";
    // This name is accepted although the list lacks it; the value goes to the parameters object,
    // not to the block.
    EXPECT_EQ(set("attribute", text), zevParameters::Written);
    EXPECT_EQ(parameters.attribute, text);
    EXPECT_EQ(set("other", 1), zevParameters::UnknownName);

    // The open-list entry turns an unknown name into a silent Ignored, so only "other" is reported
    // below.
    constexpr zevParameter open_list[] = {{zevINT, "n"}, {zevOPEN_LIST}, {}};
    parameters.init("open", 4, open_list, 0, pool);
    EXPECT_EQ(set("another", 1), zevParameters::Ignored);
    EXPECT_THAT(messages.problems(), ElementsAre(HasSubstr("Unknown parameter \"other\"")));
}

TEST_F(Parameters, CollectArraysElementByElement)
{
    // More than 65535 elements, so a 16-bit count would not pass.
    std::vector<int32_t> expected(70000);
    std::iota(expected.begin(), expected.end(), 0);

    zevParameter_array array;
    ASSERT_TRUE(parameters.array_begin("indices", array));
    for (const int32_t index : expected) {
        // Even indices are sent as floats with an extra half that the conversion cuts off again: 2
        // goes in as 2.5 and is stored as 2.
        const float fraction = float(index) + 0.5f;
        parameters.array_append(index % 2 ? zevINT : zevFLOAT, index % 2 ? static_cast<const void*>(&index) : &fraction,
                                array);
    }
    parameters.array_finish(&block, array);
    // The finished array belongs to the block struct, which does not free it, so this owner does.
    const zevBlock<int32_t> owner(block.indices.data);
    EXPECT_TRUE(std::ranges::equal(block.indices, expected));

    // The array was emptied by the first finish. Finishing it again warns and must not overwrite
    // the stored one.
    parameters.array_finish(&block, array);
    EXPECT_EQ(block.indices.size(), expected.size());
    EXPECT_FALSE(parameters.array_begin("gain", array));
    EXPECT_THAT(messages.problems(), ElementsAre(HasSubstr("Ignoring empty array declaration"),
                                                 HasSubstr("Parameter \"gain\" is not of type array")));
}

} // namespace
