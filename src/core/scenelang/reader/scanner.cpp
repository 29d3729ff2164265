/*
 * Turns scene text into tokens, from a stack of inputs: the opened one at the bottom, included
 * files and the output of commands above it. `next` repeats `scan` until there is a token; `scan`
 * picks a function by the first byte, and false means that what was read, such as a comment,
 * yields none. When an input above the bottom one ends, it is popped and the one below goes on, so
 * the caller sees a single run of tokens. Each input keeps its own line number, which is also
 * handed to the message functions. `open` must succeed before `next` is called, because `scan`
 * reads through `input_`.
 */
#include "core/scenelang/reader/scanner.h"

#include "core/scene/platform/files.h"
#include "core/scene/platform/messages.h"
#include "core/scene/scene.h"
#include "core/scenelang/binary_block.h"
#include "core/scenelang/scene_language.h"

#include <array>
#include <atomic>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

namespace scenelang {
namespace {

constexpr size_t most_suspended_inputs = 12;

/// A scene file, or a file that one includes, is read only when it is a regular file of at most this size.
constexpr off_t largest_input_file = off_t(16) << 30;
constexpr size_t longest_word = 1000;
constexpr size_t longest_short_string = 998;
// Counts the whole word with its prefix: 1999 characters hold 1997 digits, which decode to 999
// bytes.
constexpr size_t longest_short_hex_string = 1999;

// Shared by the whole process and read by each `open`. It is atomic because scenes may be parsed
// on several threads.
std::atomic<Input::Streamer> installed_streamer;

constexpr bool is_blank(int c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

constexpr bool is_digit(int c)
{
    return c >= '0' && c <= '9';
}

constexpr bool is_sign(int c)
{
    return c == '-' || c == '+';
}

// Wider than hexadecimal on purpose of `scan_word`: a word with the prefix and a letter from g to
// z still counts as data, and `decode_hex` reads that letter as 0. Capitals do not match, so
// "xXAB" stays an ordinary word.
constexpr bool is_hex_form(int c)
{
    return is_digit(c) || (c >= 'a' && c <= 'z');
}

constexpr bool is_word_character(int c)
{
    return is_hex_form(c) || (c >= 'A' && c <= 'Z') || c == '_';
}

constexpr bool starts_word(int c)
{
    return is_word_character(c) && !is_digit(c);
}

/// The line ends among the bytes of a binary block, eight bytes at a time: blocks of many megabytes are common.
ptrdiff_t count_line_ends(std::span<const std::byte> bytes)
{
    constexpr uint64_t ones = 0x0101010101010101, low_bits = 0x7f7f7f7f7f7f7f7f;
    ptrdiff_t count = 0;
    size_t place = 0;
    for (; place + sizeof(uint64_t) <= bytes.size(); place += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + place, sizeof word);
        // A byte of `differs` is zero where the byte was a line end; exactly those get their top bit in `ends`.
        const uint64_t differs = word ^ ('\n' * ones);
        // For a line end `differs` is 0x00, the sum 0x7f and the result 0x80, one set bit. For 'a'
        // it is 0x6b, the sum 0xea, and the result 0. A sum is at most 0xfe, so no carry reaches
        // the neighbouring byte and the count is exact.
        const uint64_t ends = ~(((differs & low_bits) + low_bits) | differs | low_bits);
        count += std::popcount(ends);
    }
    for (; place < bytes.size(); ++place)
        count += bytes[place] == std::byte{'\n'};
    return count;
}

// A string ends with its line at the latest, so a missing quote cannot swallow the text that
// follows.
constexpr bool is_quotable(int c)
{
    return c != '"' && c != '\r' && c != '\n' && c != Input::end;
}

constexpr auto punctuation = [] {
    std::array<Symbol, 256> symbols{};
    for (std::string_view text : symbol_texts)
        if (text.size() == 1)
            symbols[text[0]] = *Symbol::find(text);
    return symbols;
}();

// Two digits make a byte, the high one first. An odd count is filled up with a 0: "4a5" becomes
// 0x4a and 0x50.
void decode_hex(std::string_view digits, std::string& bytes)
{
    const auto nibble = [&](size_t i) {
        const char c = i < digits.size() ? digits[i] : '0';
        return is_digit(c) ? c - '0' : c <= 'f' ? c - 'a' + 10 : 0;
    };
    bytes.resize((digits.size() + 1) / 2);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char(nibble(2 * i) << 4 | nibble(2 * i + 1));
}

std::optional<bool> truth_of(std::string_view word)
{
    if (word == "on" || word == "true" || word == "ON" || word == "TRUE")
        return true;
    if (word == "off" || word == "false" || word == "OFF" || word == "FALSE")
        return false;
    return std::nullopt;
}

void set_symbol(Token& token, Symbol symbol)
{
    token.kind = Token::Reserved;
    token.symbol = symbol;
}

void set_not_finite(Token& token, bool infinite)
{
    zev_warning(infinite ? "Infinite value encountered\n" : "Nan value encountered\n");
    token.kind = Token::Float;
    token.real = 0;
}

void set_number(Token& token, std::string_view text, bool is_integer)
{
    const auto whole = is_integer ? zev_parse_number<int64_t>(text) : std::nullopt;
    // Unsigned 32-bit values are accepted too and keep their bits: "4294967295" gives the integer
    // -1, while `real` is positive. "4294967296" is beyond the range and becomes a `Float`.
    if (whole && *whole >= INT32_MIN && *whole <= UINT32_MAX) {
        token.kind = Token::Integer;
        token.integer = int32_t(*whole);
        token.real = float(*whole);
        return;
    }

    token.kind = Token::Float;
    token.real = zev_parse_number<float>(text).value_or(0);
    if (std::isinf(token.real))
        set_not_finite(token, true);
}

/// After `zev_fopen_regular` failed: why a file that exists is refused, to follow the message in brackets.
std::string refusal(int error)
{
    switch (error) {
    case EINVAL:
        return " (not a regular file)";
    case EFBIG:
        return " (larger than 16 GB)";
    default:
        return "";
    }
}

// Stands in for `fclose` with standard input, which the scanner does not own.
int leave_open(FILE*)
{
    return 0;
}

bool commands_enabled()
{
    const char* setting = std::getenv("ZEV_ALLOW_EXECUTE");
    return setting && std::string_view(setting) == "1";
}

} // namespace

Scanner::~Scanner()
{
    zev_set_lineno(-1);
}

bool Scanner::open(const char* path, FILE* stream)
{
    // Owns the stream from here on, so it is closed even when an installed streamer takes
    // precedence and the stream goes unread. Standard input is used only for the name "-" without
    // a stream.
    Input::Stream file(stream, std::fclose);
    const std::string name = path ? path : "";
    if (const Input::Streamer streamer = installed_streamer) {
        push_input(name, streamer);
    } else if (!file && name == "-") {
        push_input("stdin", Input::Stream(stdin, leave_open));
    } else {
        if (!file)
            file.reset(zev_fopen_regular(name.c_str(), largest_input_file));
        if (!file) {
            zev_warning("Could not open file \"%s\"%s\n", name.c_str(), refusal(errno).c_str());
            return false;
        }
        push_input(name, std::move(file));
    }
    return true;
}

void Scanner::include(const std::string& file)
{
    if (!has_room_for_input())
        return zev_error("Includes nested to deeply\n");

    zev_note("Including \"%s\"\n", file.c_str());
    if (Input::Stream stream{zev_fopen_regular(file.c_str(), largest_input_file), std::fclose})
        push_input(file, std::move(stream));
    else
        zev_error("Cannot open include file \"%s\"%s\n", file.c_str(), refusal(errno).c_str());
}

// Needs both the caller's permission and the environment variable. A refusal and a failed start
// end in the same message, and reading goes on in the current input.
void Scanner::execute(const std::string& command, bool allowed)
{
    if (!has_room_for_input())
        return zev_error("Input files nested to deeply\n");

    if (allowed && commands_enabled()) {
        zev_note("Executing \"%s\"\n", command.c_str());
        if (Input::Stream pipe{popen(command.c_str(), "r"), pclose})
            return push_input(command, std::move(pipe));
    }
    zev_error("Cannot execute \"%s\"\n", command.c_str());
}

bool Scanner::has_room_for_input() const
{
    // Tested before an input is added: with 12 on the stack one more still fits, which leaves 12
    // suspended and one being read.
    return inputs_.size() <= most_suspended_inputs;
}

template <class Source>
void Scanner::push_input(std::string name, Source source)
{
    inputs_.emplace_back(scene_, std::move(name), std::move(source));
    resume_top_input();
}

// Must follow each push and pop. It also gives messages the name and line of the input now on top,
// so after an include they count on from the including line.
void Scanner::resume_top_input()
{
    input_ = &inputs_.back();
    zev_set_file_name(input_->name.c_str());
    zev_set_lineno(input_->line);
}

void Scanner::add_lines(int count)
{
    // The line number stops at `INT32_MAX - 1` and does not overflow.
    input_->line += std::min(count, INT32_MAX - 1 - input_->line);
    zev_set_lineno(input_->line);
}

void Scanner::note_progress()
{
    // The length of the input is unknown, so the bar only shows that something is going on.
    zev_note("Parsing \"%s\" line %d\r", file_name().c_str(), line());
    zev_progress_set(scene_, float(line() / 50000 % 100) * 0.01f);
    std::fflush(stdout);
    // The next multiple after the current line, so a binary block that jumps over several
    // multiples causes one note. Once capped at `INT32_MAX`, it is out of reach of `add_lines` and
    // the notes end.
    const int64_t next = (int64_t(line()) / lines_between_notes + 1) * lines_between_notes;
    next_progress_line_ = int(std::min<int64_t>(next, INT32_MAX));
}

void Scanner::next(Token& token)
{
    // The parser compares `symbol` whatever the kind is, so it must not survive from the token
    // before. Other fields may, and count only for the kind that sets them.
    token.symbol = {};
    while (!scan(token)) {
    }
    has_tokens_ = has_tokens_ || token.kind != Token::End;
}

bool Scanner::scan(Token& token)
{
    while (is_blank(input_->look()))
        input_->take(1);

    const int c = input_->look();
    if (is_digit(c) || is_sign(c) || c == '.')
        return scan_number(token);
    if (starts_word(c))
        return scan_word(token);

    switch (c) {
    case '"':
        return scan_quoted(token);
    case '$':
        return scan_variable(token);
    case '#':
        return scan_directive(token);
    case block_marker[0]:
        return scan_block(token);
    case '\'':
        input_->take(1);
        return false;
    case '\n':
        input_->take(1);
        add_lines(1);
        if (line() >= next_progress_line_)
            note_progress();
        return false;
    case '/':
        if (input_->look(1) == '/')
            skip_to_line_end();
        else if (input_->look(1) == '*')
            skip_block_comment();
        else
            return scan_punctuation(token);
        return false;
    case Input::end:
        token.kind = Token::End;
        // A saved scene cut within its first lines would otherwise read as an empty one.
        if (inputs_.size() == 1 && !has_tokens_ && input_->ends_within_written_line())
            halt_at_cut();
        if (inputs_.size() == 1)
            return true;
        // Closes the ended input. The one below goes on behind the place where it was suspended.
        inputs_.pop_back();
        resume_top_input();
        return false;
    default:
        return scan_punctuation(token);
    }
}

/// The place of the first byte from `start` on that does not belong.
inline size_t Scanner::span_of(bool (*belongs)(int), size_t start)
{
    while (belongs(input_->look(start)))
        ++start;
    return start;
}

bool Scanner::scan_number(Token& token)
{
    const size_t sign = is_sign(input_->look());
    const size_t whole = span_of(is_digit, sign);
    size_t length = whole;
    // A point belongs to the number only if a digit follows: "1." is the integer 1 and then a
    // point.
    if (input_->look(length) == '.' && is_digit(input_->look(length + 1)))
        length = span_of(is_digit, length + 1);
    if (length == sign)
        return scan_punctuation(token);

    if (const int e = input_->look(length); e == 'e' || e == 'E') {
        // Without digits the letter is no exponent: "2em" is 2 and then the word "em".
        const size_t exponent = length + 1 + is_sign(input_->look(length + 1));
        if (is_digit(input_->look(exponent)))
            length = span_of(is_digit, exponent);
    }

    // Some C libraries print "1.#INF" and "1.#IND" for what is not a finite number.
    if (length == sign + 1 && input_->look(sign) == '1' &&
        (input_->look(length) == '.' || input_->look(length) == ' ')) {
        const bool infinite = input_->looks_at("#INF", length + 1);
        if (infinite || input_->looks_at("#IND", length + 1)) {
            // The number, one separator and four characters: for "-1.#INF" `length` is 2, so 7
            // bytes are taken.
            input_->take(length + 5);
            set_not_finite(token, infinite);
            return true;
        }
    }

    set_number(token, input_->take(length), length == whole);
    return true;
}

bool Scanner::scan_word(Token& token)
{
    const size_t length = span_of(is_word_character, 0);
    // Looked up before the word is taken, because `take` returns a view that is valid until the
    // next `look`. Nothing below may look ahead while `word` is still in use.
    const bool ends_input = input_->look(length) == Input::end;
    const std::string_view word = input_->take(length);
    const auto is_hex = [&](std::string_view prefix) {
        return word.starts_with(prefix) && std::ranges::all_of(word.substr(prefix.size()), is_hex_form);
    };
    // The writer ends every line, so hexadecimal data that runs into the end of the input was cut off: a scene saved
    // only up to its picture would otherwise read as an empty one.
    if (ends_input && (is_hex("xX") || is_hex("bX")))
        halt_at_cut();

    // Keywords come first, then truth values, "inf" and "nan", then hexadecimal data. What is left
    // is a plain string.
    if (const auto keyword = Symbol::find(word == "fov4" ? "fov" : word)) {
        set_symbol(token, *keyword);
    } else if (const auto truth = truth_of(word)) {
        token.kind = Token::Boolean;
        token.integer = *truth;
    } else if (word == "inf" || word == "nan") {
        set_not_finite(token, word == "inf");
    } else if (is_hex("xX")) {
        token.kind = word.size() <= longest_short_hex_string ? Token::String : Token::LongString;
        decode_hex(word.substr(2), token.text);
    } else if (is_hex("bX")) {
        token.kind = Token::Data;
        decode_hex(word.substr(2), token.text);
    } else {
        // The rest of a longer word has been taken already and is dropped.
        token.kind = Token::String;
        token.text = word.substr(0, longest_word);
    }
    return true;
}

bool Scanner::scan_variable(Token& token)
{
    if (!starts_word(input_->look(1)))
        return scan_punctuation(token);
    token.kind = Token::Variable;
    token.text = input_->take(span_of(is_word_character, 1)).substr(1, longest_word);
    return true;
}

// A positive `line` replaces the current one in the message. `zev_scene_parse` adds no message of
// its own for `Halt::Cut`.
void Scanner::halt_at_cut(int line)
{
    zev_critical("Error reading file \"%s\" at line %d: unexpected end of file\n", file_name().c_str(),
                 line > 0 ? line : this->line());
    throw Halt::Cut;
}

bool Scanner::scan_quoted(Token& token)
{
    // There are no escapes, so the next quote on the line closes the string: for "ab" in quotes
    // `closing` is 3, and 4 bytes are taken. Without one, just the opening quote is dropped and
    // the rest is scanned as ordinary text.
    const size_t closing = span_of(is_quotable, 1);
    if (input_->look(closing) != '"') {
        // The writer closes every string that it opens on the same line.
        if (input_->look(closing) == Input::end && input_->ends_within_written_line())
            halt_at_cut();
        input_->take(1);
        return false;
    }
    token.text = input_->take(closing + 1).substr(1, closing - 1);
    token.kind = token.text.size() <= longest_short_string ? Token::String : Token::LongString;
    return true;
}

bool Scanner::scan_directive(Token& token)
{
    const auto accept = [&](std::string_view text) {
        return input_->looks_at(text) && input_->take(text.size()) == text;
    };

    for (std::string_view text : symbol_texts) {
        if (text[0] == '#' && accept(text)) {
            set_symbol(token, *Symbol::find(text));
            return true;
        }
    }
    // An "#endif" that arrives here ends a section that was read or skipped, and is dropped
    // without checking for an "#ifdef" before it.
    if (accept("#ifdef"))
        skip_unless_defined();
    else if (!accept("#endif"))
        return scan_punctuation(token);
    return false;
}

/// A character that is no punctuation either is echoed and skipped. Only printable ones are echoed: the bytes of a
/// file of another kind would otherwise reach the terminal, with its control sequences.
bool Scanner::scan_punctuation(Token& token)
{
    const unsigned char c = input_->take(1)[0];
    if (punctuation[c] == Symbol()) {
        if (c >= ' ' && c < 0x7f)
            std::putchar(c);
        return false;
    }
    set_symbol(token, punctuation[c]);
    return true;
}

bool Scanner::scan_block(Token& token)
{
    if (!input_->looks_at(block_marker)) {
        input_->take(1);
        token.kind = Token::Invalid;
        return true;
    }
    input_->take(block_marker.size());

    const int first_line = line();
    char letter = 0;
    int32_t count = 0;
    read_block_bytes(reinterpret_cast<std::byte*>(&letter), sizeof letter, first_line);
    read_block_bytes(reinterpret_cast<std::byte*>(&count), sizeof count, first_line);
    // Must come before the size is computed, as a negative count would turn into a huge `size_t`.
    if (count < 0) {
        zev_critical("Fatal error reading \"%s\". A binary array has %d values.\n", file_name().c_str(), count);
        throw Halt::Failed;
    }
    const size_t size = size_t(count) * block_word_size;
    BinaryArray block;
    if (size > 0) {
        block.words.reset(static_cast<std::byte*>(zev_malloc(size)));
        if (!block.words)
            throw Halt::Failed;
        read_block_bytes(block.words.get(), size, first_line);
    }
    // The bytes of a block are lines of the file as any other, where they hold line ends, as they are stored. They are
    // counted once all are read, so that every message about the block or a cut within it names the line where it
    // begins.
    const auto line_ends = [](std::span<const std::byte> bytes) {
        // Three such counts are added up below, and a third of the range for each keeps the sum
        // within an `int`.
        return int(std::min<ptrdiff_t>(count_line_ends(bytes), INT32_MAX / 3));
    };
    // Has to happen before `scramble`, which changes the words in place. The letter and the count
    // are included, as their bytes may equal a line end too.
    const int block_lines = line_ends(std::as_bytes(std::span(&letter, 1))) +
                            line_ends(std::as_bytes(std::span(&count, 1))) + line_ends({block.words.get(), size});

    token.kind = Token::Block;
    if (const auto kind = BlockKind::from_letter(letter)) {
        scramble({block.words.get(), size}, count, kind->scrambling);
        block.element = kind->element;
        block.word_count = count;
    } else if (letter == 'b') {
        token.kind = Token::Data;
        token.text.assign(reinterpret_cast<const char*>(block.words.get()), count);
    } else {
        // The letter comes from the file: one that a terminal would act on is shown by its number.
        if (std::isprint(static_cast<unsigned char>(letter)))
            zev_warning("Unknown binary type '%c'\n", letter);
        else
            zev_warning("Unknown binary type '\\x%02x'\n", static_cast<unsigned char>(letter));
    }
    add_lines(block_lines);
    token.block = std::move(block);
    return true;
}

// Fills all of `destination` or throws, so the callers need no check for a short read.
void Scanner::read_block_bytes(std::byte* destination, size_t size, int line)
{
    if (const size_t missing = size - input_->read(destination, size)) {
        zev_critical("Fatal error reading \"%s\". It is truncated.\n", file_name().c_str());
        zev_warning("Input file is truncated (reading %zu bytes of binary data)\n", missing);
        halt_at_cut(line);
    }
}

// Leaves the line end itself to the caller, which counts it.
void Scanner::skip_to_line_end()
{
    while (input_->look() != '\n' && input_->look() != Input::end)
        input_->take(1);
}

void Scanner::skip_block_comment()
{
    input_->take(2);
    while (!input_->looks_at("*/")) {
        if (input_->look() == Input::end)
            return;
        if (input_->take(1) == "\n")
            add_lines(1);
    }
    input_->take(2);
}

void Scanner::skip_unless_defined()
{
    while (is_blank(input_->look()) || input_->look() == '\n')
        if (input_->take(1) == "\n")
            add_lines(1);
    const std::string variable(input_->take(span_of(is_word_character, 0)));
    if (std::getenv(variable.c_str()))
        return;

    constexpr std::string_view closing = "#endif";
    // "#endif" must begin a line and stand alone on it. Sections within the skipped one are not
    // counted, so the first such line ends the skipping. It is left unread for `scan_directive`.
    const auto at_closing_line = [&] {
        if (!input_->looks_at(closing))
            return false;
        const int after = input_->look(closing.size());
        return after == '\n' || after == '\r' || after == Input::end;
    };
    // Drops the rest of the "#ifdef" line before the first test.
    do {
        skip_to_line_end();
        if (input_->look() == Input::end)
            return;
        input_->take(1);
        add_lines(1);
    } while (!at_closing_line());
}

} // namespace scenelang

// Holds for scenes opened from now on; one being read keeps the source it began with. A null
// pointer brings back the reading of files.
void zev_set_input_streamer(int (*streamer)(char* buffer, int size))
{
    scenelang::installed_streamer = streamer;
}
