#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace scenelang {

/// The text of an anonymous shader, kept until the shader is used as a value.
struct ShaderText {
    std::string text;
    bool is_binary = false; ///< Its line feeds may be data, so it must not be indented.
};

/// Where the writer's text goes: to a stream, or into a shader's text. The first failure is reported and remembered.
class TextOutput {
public:
    enum Stream { Owned, Borrowed, Substitute };

    /// Without a stream nothing is written. That, and a substitute for the one that was wanted, count as failures.
    TextOutput(FILE* stream, Stream kind)
        : stream_(stream), closes_(stream && stream != stdout && kind == Owned), good_(stream && kind != Substitute)
    {
    }
    ~TextOutput();
    TextOutput(const TextOutput&) = delete;
    TextOutput& operator=(const TextOutput&) = delete;

    void plain(std::string_view text);
    void binary(std::string_view bytes);

    /// Puts the indentation before the text and before each further line of it.
    void indented(std::string_view text);

    /// In quotes, or in hexadecimal when quotes cannot hold it.
    void string(std::string_view text, bool starts_line = false);
    void hexadecimal(std::string_view prefix, std::string_view bytes);
    void shader(const ShaderText& shader);

    /// Holds back what `write` writes until more text follows it to the stream.
    template <class Write>
    void hold_back(Write write)
    {
        plain("");
        ShaderText held;
        ShaderText* const outer = std::exchange(capture, &held);
        write();
        capture = outer;
        held_back_ = std::move(held.text);
    }

    /// What is still held back, which will now never be written.
    std::string withdraw() { return std::exchange(held_back_, {}); }

    void flush();
    void fail(const std::string& reason);
    bool good() const { return good_; }

    int indentation = 0;
    ShaderText* capture = nullptr; ///< Receives the text in place of the stream.

private:
    void put(std::string_view bytes);
    void check(bool succeeded);

    FILE* stream_;
    bool closes_;
    bool good_;
    std::string held_back_;
};

} // namespace scenelang
