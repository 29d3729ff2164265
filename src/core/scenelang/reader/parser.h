#pragma once

#include "core/scene/options.h"
#include "core/scenelang/reader/scanner.h"
#include "core/scenelang/scene_language.h"

#include <array>

namespace scenelang {

/// The keywords that open a construct, written as one text: "ambient trace level".
class Phrase {
public:
    constexpr Phrase() = default;
    consteval Phrase(const char* text) : text_(text)
    {
        for (std::string_view rest = text; !rest.empty();) {
            const std::string_view word = rest.substr(0, rest.find(' '));
            append(Symbol::find(word).value());
            rest.remove_prefix(std::min(word.size() + 1, rest.size()));
        }
    }

    constexpr void append(Symbol symbol) { symbols_[size_++] = symbol; }
    size_t size() const { return size_; }
    Symbol operator[](size_t i) const { return symbols_[i]; }
    const char* text() const { return text_; }

    bool starts_with(const Phrase& start) const
    {
        return start.size_ <= size_ && std::equal(&start.symbols_[0], &start.symbols_[start.size_], &symbols_[0]);
    }

private:
    const char* text_ = "";
    std::array<Symbol, 4> symbols_{};
    size_t size_ = 0;
};

/// Reads one input by recursive descent and describes it to a `zevScene_api`. A syntax error is recovered from in the
/// innermost block, so that every block that is begun is also ended, unless the parse as a whole halts.
class Parser {
public:
    Parser(zevScene& scene, Scanner& scanner, zevScene_api& api, zevVariables& variables, zevOptions& options);

    /// Reads to the end of the input, or throws `Halt`.
    void run();

private:
    struct SyntaxError {};

    /// `read` is called after the keywords and is given their text.
    struct Rule {
        Phrase phrase;
        void (*read)(Parser&, const char* phrase);
    };

    /// What a block may hold. `item` returns false, having taken nothing, when no item starts at the next token.
    struct Body {
        bool (Parser::*item)();
        bool may_be_empty;
        void (*complain)();
        void (*complain_at_start)() = complain; ///< For an error before the first item.
    };

    /// Counts one level for as long as it lives. A file must not be able to exhaust the stack.
    class Nesting {
    public:
        explicit Nesting(Parser& parser);
        ~Nesting() { --depth_; }

    private:
        int& depth_;
    };

    /// What an expression yields. A variable becomes a number or a text, depending on its use.
    struct Value {
        enum Kind { Number, Text, Variable } kind;
        float number = 0;
        std::string text{};
    };

    /// A run of numbers, whose length decides the type.
    struct Numbers {
        std::array<float, 16> values;
        size_t count = 0;
        std::optional<int32_t> integer; ///< Set when the last one was written as an integer.

        zevMatrix matrix() const;
    };

    // Tokens and recovery: parser.cpp. A token is scanned only when it is needed, so none is read across an include.
    Token& peek()
    {
        if (!has_token_)
            scanner_.next(token_);
        has_token_ = true;
        return token_;
    }
    /// The result is valid until the next `peek`.
    Token& take()
    {
        peek();
        has_token_ = false;
        ++tokens_since_error_;
        return token_;
    }
    bool at(Symbol symbol) { return peek().symbol == symbol; }
    bool accept(Symbol symbol) { return at(symbol) && (take(), true); }
    void expect(Symbol symbol);
    Token& expect(Token::Kind kind);
    void report(const char* problem);
    void report_syntax_error();
    [[noreturn]] void fail();
    void skip();
    bool apply(std::span<const Rule> rules);
    void read_body(const Body& body);

    // Numbers, texts and expressions: expressions.cpp.
    bool at_number();
    bool at_name();
    float number();
    void read_number(Numbers& numbers);
    void read_numbers(Numbers& numbers);
    std::optional<std::string> name_or_numbers(Numbers& numbers);
    zevVector vector();
    zevColor color();
    int32_t integer();
    bool boolean();
    std::string name();
    Value parenthesized(bool text_expected);
    Value expression(int lowest_precedence, bool text_expected);
    Value operand(bool text_expected);
    Value combine(Symbol operation, const Value& left, const Value& right, bool text_expected);
    float as_number(const Value& value);
    std::string as_text(const Value& value);
    void define_variable();
    void set_variable(const char* name, const std::string& text);

    // The hierarchy, materials and transforms: statements.cpp.
    bool statement();
    bool group_item();
    bool object_item();
    bool light_item();
    bool material_item();
    bool shape_item();
    bool transform_item();
    bool include_item();
    bool id_item();
    bool motion_item();
    bool animation_item();
    bool icon_item();
    std::string block_name();
    void read_element(const Body& body);
    void read_group(bool placed);
    void read_frame();
    void read_group_body();
    void read_object(bool placed);
    void modify_object();
    void read_object_body();
    void read_light(bool modify);
    void define_material();
    void modify_material();
    void read_material_reference();
    void read_material_body();
    void define_geometry();
    void define_shader();
    void define_matrix();
    void read_accel(bool for_lights);
    void read_version();
    void render();
    void read_rotation();
    void read_scale();
    void read_matrix(bool set);
    void apply_matrix(const zevMatrix& matrix, bool set);

    // Options, image and camera: settings.cpp.
    void read_options();
    void read_image();
    void read_camera(bool modify);
    bool option_item();
    bool image_item();
    bool camera_item();
    template <auto Read>
    static void forward(Parser& parser, const char* name);
    template <auto Field, auto Read>
    static void assign(Parser& parser, const char*);
    template <class Change>
    void change_options(Change change);
    void read_estimate(zevOptions::Photons& photons, const char* parameter);
    void read_shadow_mode(zevShadow_mode mode, bool with_contrast);
    std::optional<zevFile_mode> file_mode();
    void read_photon_file();
    void read_ambient_file();
    void read_geometry_feature_size();
    void read_output();
    void read_filter(const std::string& filter);
    void read_field_of_view();

    // Parameter lists, arrays and shader values: parameter_lists.cpp.
    void read_optional_parameters();
    void read_parameters();
    void read_list(Symbol closing, const char* complaint, void (Parser::*entry)());
    void read_parameter();
    void read_array(const char* name);
    void read_array_element();
    void read_binary_array(const char* name);
    template <class Declared, class Deliver>
    void read_value(Declared declared_type, Deliver deliver);
    template <class Deliver>
    void pass_numbers(const Numbers& numbers, Deliver deliver);
    template <class Deliver>
    void pass_word(const std::string& word, zevType declared, Deliver deliver);
    zevShader_handle shader_value();
    zevShader_handle read_shader(const std::string& type);
    zevShader_handle read_nested_shader(const std::string& type);

    zevScene& scene_;
    Scanner& scanner_;
    zevScene_api& api_;
    zevVariables& variables_;
    zevOptions& options_;

    Token token_;
    bool has_token_ = false;
    uint64_t tokens_since_error_ = UINT32_MAX;
    int depth_ = 0;
    int open_elements_ = 0;

    /// Inside a motion block the transforms go here and not to the interface.
    std::optional<zevMatrix> motion_;

    zevVector camera_position_{};
    std::optional<zevVector> camera_target_;
};

} // namespace scenelang
