#pragma once

#include "core/scenelang/scene_language.h"
#include "support/sample_scene.h"
#include "support/test_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// A binary array block, made without the writer.
template <class T>
std::string block_of(char kind, const std::vector<T>& values, std::optional<int32_t> claimed = {})
{
    const int32_t count = claimed.value_or(values.size());
    return std::string("\x01\x02\x03") + kind + std::string(reinterpret_cast<const char*>(&count), sizeof count) +
           std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

/// Parses text into any interface.
class LanguageTest : public testing::Test, protected TestScene {
protected:
    explicit LanguageTest(Modules modules = Modules::None) : TestScene(modules) {}

    bool parse(std::string_view text, zevScene_api& api)
    {
        const std::string path = folder.write("scene.zsn", text);
        return zev_scene_parse(scene(), path.c_str(), api, *facade().get_variables(), scene().options, nullptr);
    }

    /// The text of what `describe` tells a writer.
    template <class Describe>
    std::string written(Describe describe, uint32_t flags = 0)
    {
        const std::string path = folder / "written.zsn";
        const auto writer = zev_make_scene_writer(path.c_str(), false);
        writer->set_api_flags(flags);
        describe(*writer);
        writer->finish();
        return read_file(path);
    }

    std::string copy(std::string_view text, uint32_t flags = 0)
    {
        return written([&](zevScene_api& writer) { parsed = parse(text, writer); }, flags);
    }

    /// What the parser makes of the text: its copy, with every run of white space as one blank.
    std::string understood(std::string_view text)
    {
        std::istringstream words(copy(text));
        std::string result;
        for (std::string word; words >> word;)
            result += (result.empty() ? "" : " ") + word;
        return result;
    }

    bool parsed = false;
};
