/*
 * Evaluates numbers, names and expressions while reading them, without building a tree. A bare
 * literal is read directly, while parentheses lead to expression(), which climbs by operator
 * precedence and takes its pieces from operand(). A variable stays unresolved in its Value until
 * as_number() or as_text() asks for it, since it may serve as either. define_variable() stores
 * results in variables_ for later expressions.
 */
#include "core/scene/platform/string_db.h"
#include "core/scene/platform/text.h"
#include "core/scene/scene.h"
#include "core/scenelang/reader/parser.h"

#include <cmath>

namespace scenelang {
namespace {

constexpr size_t longest_text = 1023;

// Ordered from loosest to tightest, because expression() compares these values and adds one to
// them.
enum Precedence { Choice, Comparison, Sum, Product, Negation, Power };

struct Operator {
    Symbol symbol;
    Precedence precedence;
    float (*apply)(float, float);
};

constexpr Operator operators[] = {
    {"?", Choice, nullptr},
    {"<", Comparison, [](float a, float b) { return float(a < b); }},
    {">", Comparison, [](float a, float b) { return float(a > b); }},
    {"+", Sum, [](float a, float b) { return a + b; }},
    {"-", Sum, [](float a, float b) { return a - b; }},
    {"*", Product, [](float a, float b) { return a * b; }},
    {"/", Product, [](float a, float b) { return a / b; }},
    {"^", Power, [](float a, float b) { return std::pow(a, b); }},
};

constexpr std::pair<Symbol, float (*)(float)> functions[] = {
    {Symbol("cos"), [](float x) { return std::cos(x); }},   {Symbol("sin"), [](float x) { return std::sin(x); }},
    {Symbol("log"), [](float x) { return std::log(x); }},   {Symbol("sqrt"), [](float x) { return std::sqrt(x); }},
    {Symbol("int"), [](float x) { return std::trunc(x); }},
};

const Operator* find_operator(Symbol symbol)
{
    const auto* found = std::ranges::find(operators, symbol, &Operator::symbol);
    return found == std::end(operators) ? nullptr : found;
}

/// The number that the text starts with, 0 when there is none.
template <class Number>
Number leading_number(std::string_view text)
{
    return zev_take_number<Number>(text).value_or(0);
}

/// Towards zero; what no integer can hold goes to the nearest one.
int32_t truncated(float value)
{
    // The test for NaN comes first, since clamping lets it through and converting it is undefined.
    // The clamp works in double, as float cannot hold INT32_MAX exactly: 3e9 gives 2147483647 and
    // -2.7 gives -2.
    return std::isnan(value) ? 0 : int32_t(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

int32_t negated(int32_t value)
{
    // Unsigned arithmetic avoids an overflow: INT32_MIN comes back as itself.
    return int32_t(0u - uint32_t(value));
}

} // namespace

zevMatrix Parser::Numbers::matrix() const
{
    zevMatrix result;
    result.set(values.data());
    return result;
}

bool Parser::at_number()
{
    // Functions such as cos count only inside parentheses, and a bare variable is taken for a
    // name.
    const Token::Kind kind = peek().kind;
    return kind == Token::Integer || kind == Token::Float || at("-") || at("(") || at("atof");
}

bool Parser::at_name()
{
    const Token::Kind kind = peek().kind;
    return kind == Token::String || kind == Token::LongString || kind == Token::Variable || at("(");
}

void Parser::read_number(Numbers& numbers)
{
    if (numbers.count == numbers.values.size())
        fail();
    float& value = numbers.values[numbers.count++];
    // Set again only for a plain integer literal, which it keeps exact: 16777217 becomes 16777216
    // in a float.
    numbers.integer.reset();

    if (at("(") || at("atof")) {
        value = as_number(operand(false));
        return;
    }
    const bool negative = accept("-");
    const Token& token = peek().kind == Token::Integer ? take() : expect(Token::Float);
    value = negative ? -token.real : token.real;
    if (token.kind == Token::Integer)
        numbers.integer = negative ? negated(token.integer) : token.integer;
}

void Parser::read_numbers(Numbers& numbers)
{
    while (at_number())
        read_number(numbers);
}

/// Either may start with a parenthesis, and only what it holds tells them apart.
std::optional<std::string> Parser::name_or_numbers(Numbers& numbers)
{
    if (at("(")) {
        const Value value = parenthesized(false);
        if (value.kind == Value::Text)
            return value.text;
        // A variable in parentheses counts as a number here, whatever its text. The caller must
        // pass numbers with a free slot.
        numbers.values[numbers.count++] = as_number(value);
    } else if (at_name()) {
        return name();
    }
    read_numbers(numbers);
    return std::nullopt;
}

float Parser::number()
{
    Numbers numbers;
    read_number(numbers);
    return numbers.values[0];
}

zevVector Parser::vector()
{
    // Braces fix the evaluation from left to right; the arguments of an ordinary call could be
    // read in another order.
    return {number(), number(), number()};
}

zevColor Parser::color()
{
    return {number(), number(), number()};
}

int32_t Parser::integer()
{
    if (accept("atoi"))
        return leading_number<int32_t>(as_text(parenthesized(true)));
    if (at("(") || at("int"))
        return truncated(as_number(operand(false)));
    if (accept("-"))
        return negated(expect(Token::Integer).integer);
    return expect(Token::Integer).integer;
}

bool Parser::boolean()
{
    return expect(Token::Boolean).integer != 0;
}

std::string Parser::name()
{
    if (!at_name())
        fail();
    // Text is expected here, so inside parentheses a + joins two variables instead of adding them.
    return as_text(operand(true));
}

Parser::Value Parser::parenthesized(bool text_expected)
{
    expect("(");
    Value value = expression(Choice, text_expected);
    expect(")");
    return value;
}

Parser::Value Parser::expression(int lowest_precedence, bool text_expected)
{
    const Nesting nesting(*this);
    Value value = operand(text_expected);
    // Each round folds one operator into value. For 8 - 3 - 2 the right side is read at Product
    // and stops after 3, giving 5 and then 3. For 2 ^ 3 ^ 2 it is read at Power and takes in 3 ^
    // 2, giving 512.
    for (const Operator* next; (next = find_operator(peek().symbol)) && next->precedence >= lowest_precedence;) {
        take();
        if (next->precedence == Choice) {
            // Both results are evaluated, whichever is chosen. The second stops before another
            // "?", so choices group from the left: 1 ? 0 : 1 ? 5 : 6 gives 0 first and then 6.
            const float chosen = as_number(expression(Choice, false));
            expect(":");
            const float otherwise = as_number(expression(Comparison, false));
            value = {Value::Number, as_number(value) > 0 ? chosen : otherwise};
        } else {
            // Only the power groups from the right.
            const int tighter = next->precedence == Power ? Power : next->precedence + 1;
            value = combine(next->symbol, value, expression(tighter, text_expected), text_expected);
        }
    }
    return value;
}

Parser::Value Parser::combine(Symbol operation, const Value& left, const Value& right, bool text_expected)
{
    // Two variables are added as numbers unless text is expected. A number cannot be joined to a
    // text, as as_text() calls fail() for it.
    if (operation == Symbol("+") && (text_expected || left.kind == Value::Text || right.kind == Value::Text))
        return {Value::Text, 0, (as_text(left) + as_text(right)).substr(0, longest_text)};
    return {Value::Number, find_operator(operation)->apply(as_number(left), as_number(right))};
}

Parser::Value Parser::operand(bool text_expected)
{
    switch (peek().kind) {
    case Token::Integer:
    case Token::Float:
        return {Value::Number, take().real};
    case Token::String:
    case Token::LongString:
        return {Value::Text, 0, take().text};
    case Token::Variable:
        return {Value::Variable, 0, take().text};
    default:
        break;
    }

    // The minus covers powers but not products, so -2 ^ 2 gives -4.
    if (accept("-"))
        return {Value::Number, -as_number(expression(Negation, false))};
    if (accept("atof"))
        return {Value::Number, leading_number<float>(as_text(parenthesized(true)))};
    if (accept("atoi"))
        return {Value::Number, float(leading_number<int32_t>(as_text(parenthesized(true))))};
    if (accept("itoa"))
        return {Value::Text, 0, std::to_string(truncated(as_number(parenthesized(false))))};
    if (accept("ftoa"))
        return {Value::Text, 0, zev_format("%f", as_number(parenthesized(false)))};
    for (const auto& [symbol, function] : functions)
        if (accept(symbol))
            return {Value::Number, function(as_number(parenthesized(false)))};
    return parenthesized(text_expected);
}

float Parser::as_number(const Value& value)
{
    if (value.kind == Value::Text)
        fail();
    if (value.kind == Value::Number)
        return value.number;
    // Null means that the variable is not defined; a defined one without a leading number gives 0
    // with no warning.
    if (const char* text = variables_.find(value.text))
        return leading_number<float>(text);
    zev_warning("Unknown variable $%s (using 0)\n", value.text.c_str());
    return 0;
}

std::string Parser::as_text(const Value& value)
{
    if (value.kind == Value::Number)
        fail();
    if (value.kind == Value::Text)
        return value.text;
    if (const char* text = variables_.find(value.text))
        return text;
    zev_warning("Unknown variable $%s (using \"\")\n", value.text.c_str());
    return {};
}

void Parser::define_variable()
{
    const std::string variable = expect(Token::Variable).text;
    // Evaluated before the variable is set, so it may use the variable's old value. A lone
    // variable on the right is stored as a number, not as its text.
    const Value value = expression(Choice, false);
    set_variable(variable.c_str(), value.kind == Value::Text ? value.text : zev_format_number(as_number(value)));
}

void Parser::set_variable(const char* name, const std::string& text)
{
    variables_.add(name, zev_string_dup(scene_, text.c_str()));
}

} // namespace scenelang
