#pragma once

#include "core/scenelang/reader/input.h"
#include "core/scenelang/reader/token.h"

#include <deque>

namespace scenelang {

/// Cuts scene text into tokens. It owns the stack of open inputs and keeps the position that prefixes the core's
/// messages up to date. Input that cannot be read on, such as a truncated binary block, throws `Halt`.
class Scanner {
public:
    explicit Scanner(zevScene& scene) : scene_(scene) {}
    ~Scanner();

    /// Takes over the stream, if there is one.
    bool open(const char* path, FILE* stream);

    /// The next token comes from the file, or from the output of the command.
    void include(const std::string& file);
    void execute(const std::string& command, bool allowed);

    /// Overwrites the token, so that its storage is used again.
    void next(Token& token);

    /// For files that report their own progress.
    void stop_progress_notes() { next_progress_line_ = INT32_MAX; }

    const std::string& file_name() const { return input_->name; }
    int line() const { return input_->line; }

    /// Whether the last token read ends a saved scene that was cut within a line: a statement broken off there is
    /// not wrong but incomplete.
    bool at_cut_end() { return input_->look() == Input::end && input_->ends_within_written_line(); }

private:
    template <class Source>
    void push_input(std::string name, Source source);
    void resume_top_input();
    bool has_room_for_input() const;
    void add_lines(int count);
    void note_progress();

    /// These return false when they have only skipped something.
    bool scan(Token& token);
    bool scan_number(Token& token);
    bool scan_word(Token& token);
    bool scan_variable(Token& token);
    bool scan_quoted(Token& token);
    bool scan_directive(Token& token);
    bool scan_punctuation(Token& token);
    bool scan_block(Token& token);

    /// A block that the input ends inside was cut; the message names the `line` where the block began.
    void read_block_bytes(std::byte* destination, size_t size, int line);
    size_t span_of(bool (*belongs)(int), size_t start);
    void skip_to_line_end();
    void skip_block_comment();
    void skip_unless_defined();
    /// Ends the reading of a saved scene that was cut short, naming the `line`, or else the current one.
    [[noreturn]] void halt_at_cut(int line = 0);

    static constexpr int lines_between_notes = 10000;

    zevScene& scene_;
    std::deque<Input> inputs_;
    bool has_tokens_ = false; ///< whether anything but comments and blanks was read
    Input* input_ = nullptr;
    int next_progress_line_ = lines_between_notes;
};

} // namespace scenelang
