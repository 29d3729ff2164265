/*
 * Reads the parameter lists of shaders, with the arrays and nested shaders in them, and passes the
 * entries to the scene interface as typed values. One loop, `read_list`, serves braces and
 * brackets alike: it is given the function for an entry and recovers from syntax errors at the
 * next comma. Values go through `read_value`, which settles the type from the count of numbers, a
 * brace behind a word or the declared type, and hands type and address to a callable that sets a
 * parameter or appends to an array. A shader value may have a list of its own, so these functions
 * recurse.
 */
#include "core/scenelang/binary_block.h"
#include "core/scenelang/reader/parser.h"

#include <cstring>

namespace scenelang {
namespace {

/// Appends the words of a block of the same kind.
void join(BinaryArray& block, const BinaryArray& more)
{
    if (more.word_count == 0)
        return;
    const size_t size = block.word_count * block_word_size;
    const size_t added = more.word_count * block_word_size;
    // If this fails, the old words still belong to `block` and are freed as the exception unwinds.
    // On success they may have moved, so the old pointer is released without being freed.
    auto* words = static_cast<std::byte*>(zev_realloc(block.words.get(), size + added));
    if (!words)
        throw Halt::Failed;
    (void)block.words.release();
    block.words.reset(words);
    std::memcpy(words + size, more.words.get(), added);
    block.word_count += more.word_count;
}

void append_elements(zevScene_api& api, const BinaryArray& block)
{
    const zevType element = block.element;
    const size_t stride = words_per_element(element);
    // An incomplete last element is left out: with 3 words per element and 7 words, those at 0 and
    // 3 are appended and the loop stops at 6.
    for (size_t word = 0; word + stride <= block.word_count; word += stride)
        api.array_append(element, block.words.get() + word * block_word_size);
}

} // namespace

void Parser::read_optional_parameters()
{
    if (accept("{"))
        read_parameters();
}

/// Reads from behind the opening brace up to and with the closing one.
void Parser::read_parameters()
{
    read_list("}", "Bad parameter list\n", &Parser::read_parameter);
    expect("}");
}

/// Reads entries that are separated by commas, and stops before `closing` or a closing brace.
void Parser::read_list(Symbol closing, const char* complaint, void (Parser::*entry)())
{
    const Nesting nesting(*this);
    // A brace also ends an array whose bracket was never closed. `expect("]")` then fails in
    // `read_array`, and the list around it recovers.
    const auto at_end = [&] { return at(closing) || at("}"); };
    while (!at_end()) {
        const char* problem = "Bad parameter\n";
        try {
            if (include_item() || id_item())
                continue;
            if (!at(","))
                (this->*entry)();
            problem = complaint;
            if (!at_end())
                expect(",");
        } catch (SyntaxError) {
            zev_warning("%s", problem);
            // `skip` drops a nested block or array whole, so the comma found here belongs to this
            // list. At the end of the input it throws `Halt`, which ends the loop.
            while (!at_end() && !accept(","))
                skip();
        }
    }
}

void Parser::read_parameter()
{
    const std::string text = name();
    const char* const parameter = text.c_str();
    if (accept("[")) {
        read_array(parameter);
    } else if (accept("!")) {
        api_.sub_shader(parameter, read_nested_shader(name()));
    } else if (peek().kind == Token::Boolean) {
        api_.parameter(parameter, boolean());
    } else {
        read_value([&] { return api_.parameter_type(parameter); },
                   [&](zevType type, const void* value) { api_.parameter(parameter, type, value); });
    }
}

/// Reads from behind the opening bracket.
void Parser::read_array(const char* name)
{
    if (peek().kind == Token::Block) {
        read_binary_array(name);
    } else {
        api_.begin_array(name);
        read_list("]", "Bad array parameter\n", &Parser::read_array_element);
        api_.end_array();
    }
    expect("]");
}

void Parser::read_array_element()
{
    if (peek().kind == Token::Boolean)
        return api_.array_append(zevINT, &take().integer);

    read_value([&] { return api_.array_type(); },
               [&](zevType type, const void* value) {
                   // Array elements are separated by commas, so "1 2" is a syntax error here,
                   // while "1 2 3" is one color.
                   if (type == zevFLOAT2)
                       fail();
                   api_.array_append(type, value);
               });
}

/// All blocks between the brackets make one array.
void Parser::read_binary_array(const char* name)
{
    // Neighbouring blocks of one element type are joined, so integer blocks of 4 and 6 words
    // become a run of 10. A run without words is not extended: a new one follows it.
    std::vector<BinaryArray> runs;
    while (peek().kind == Token::Block) {
        BinaryArray& block = take().block;
        if (!runs.empty() && runs.back().element == block.element && runs.back().words)
            join(runs.back(), block);
        else if (block.element != zevNO_TYPE)
            runs.push_back(std::move(block));
    }
    if (runs.empty())
        return;

    const zevType element = runs[0].element;
    const size_t count = runs[0].word_count / words_per_element(element);
    const zevType declared = api_.parameter_type(name);
    const bool fits = declared == zev_array_of(element) || declared == zevSTRING || declared == zevOPEN_LIST;
    // One call passes the whole array if there is a single run, of a type that the parameter
    // takes, and its count fits 32 bits. Otherwise the elements are appended one by one.
    if (fits && runs.size() == 1 && count <= INT32_MAX) {
        // An interface that keeps arrays takes over the memory, so the run must let go of it.
        // Otherwise the run frees it on return.
        const zevArray<std::byte> array{api_.keeps_arrays() ? runs[0].words.release() : runs[0].words.get(),
                                        int32_t(count)};
        api_.parameter(name, zev_array_of(element), &array);
    } else {
        api_.begin_array(name);
        for (const BinaryArray& run : runs)
            append_elements(api_, run);
        api_.end_array();
    }
}

/// Numbers, a shader with its parameters, or a word that means what the declared type says.
template <class Declared, class Deliver>
void Parser::read_value(Declared declared_type, Deliver deliver)
{
    // Noted before the token is taken. Unless a brace follows, a long string is delivered only to
    // a parameter declared as a string and is dropped for other types.
    const bool is_long = peek().kind == Token::LongString;
    Numbers numbers;
    const std::optional<std::string> word = name_or_numbers(numbers);
    if (!word) {
        pass_numbers(numbers, deliver);
    } else if (at("{")) {
        const zevShader_handle shader = read_nested_shader(*word);
        deliver(zevSHADER, &shader);
    } else if (const zevType declared = declared_type(); declared == zevSTRING || !is_long) {
        pass_word(*word, declared, deliver);
    }
}

template <class Deliver>
void Parser::pass_numbers(const Numbers& numbers, Deliver deliver)
{
    const float* const values = numbers.values.data();
    switch (numbers.count) {
    case 1:
        // "2" is passed as an integer and "2.0" as a float.
        return numbers.integer ? deliver(zevINT, &*numbers.integer) : deliver(zevFLOAT, values);
    case 2:
        return deliver(zevFLOAT2, values);
    case 3:
        return deliver(zevCOLOR, values);
    case 4:
        return deliver(zevCOLOR_RGBA, values);
    case 16: {
        const zevMatrix matrix = numbers.matrix();
        return deliver(zevMATRIX, &matrix);
    }
    default:
        fail();
    }
}

template <class Deliver>
void Parser::pass_word(const std::string& word, zevType declared, Deliver deliver)
{
    if (declared == zevSTRING) {
        deliver(zevSTRING, word.c_str());
    } else if (declared == zevSHADER) {
        const zevShader_handle shader = read_nested_shader(word);
        deliver(zevSHADER, &shader);
    } else if (declared == zevMATRIX) {
        if (const zevMatrix* matrix = api_.find_matrix(word.c_str()))
            deliver(zevMATRIX, matrix);
        else
            zev_warning("Unknown matrix \"%s\"\n", word.c_str());
    } else if (declared == zevOBJECT) {
        if (const zevObject_handle object = api_.find_object(word.c_str()))
            deliver(zevOBJECT, &object);
        else
            zev_warning("Unknown object \"%s\"\n", word.c_str());
    }
}

zevShader_handle Parser::shader_value()
{
    return read_shader(name());
}

// Syntax errors in the list are caught by `read_list`, so `end_shader` is reached unless the parse
// halts.
zevShader_handle Parser::read_shader(const std::string& type)
{
    api_.begin_shader(nullptr, type.c_str());
    read_optional_parameters();
    api_.end_shader(true);
    return api_.current_shader();
}

// Sets the outer shader aside while the inner one is read. `read_shader` fetches the handle before
// `pop_shader` brings the outer one back.
zevShader_handle Parser::read_nested_shader(const std::string& type)
{
    api_.push_shader();
    const zevShader_handle shader = read_shader(type);
    api_.pop_shader();
    return shader;
}

} // namespace scenelang
