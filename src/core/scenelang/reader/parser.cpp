#include "core/scenelang/reader/parser.h"

#include "core/scene/platform/text.h"

#include <utility>

namespace {

/// Of the last parse on this thread; parses on other threads have their own.
thread_local std::string first_problem;

} // namespace

namespace scenelang {
namespace {

constexpr int deepest_nesting = 1000;

/// An error this close to the last one is taken for its consequence and not reported.
constexpr uint64_t tokens_between_errors = 3;

} // namespace

Parser::Parser(zevScene& scene, Scanner& scanner, zevScene_api& api, zevVariables& variables, zevOptions& options)
    : scene_(scene), scanner_(scanner), api_(api), variables_(variables), options_(options)
{
    set_variable("frame", std::to_string(options.frame_number));
    set_variable("name", options.output_name ? options.output_name : "untitled");
}

void Parser::run()
{
    try {
        while (peek().kind != Token::End)
            if (!statement())
                fail();
    } catch (SyntaxError) {
        // With no enclosing block there is no safe place to go on from: one more statement is read, the rest dropped.
        try {
            while (peek().kind != Token::End && !statement())
                skip();
        } catch (SyntaxError) {
        }
        zev_warning("Unknown option\n");
        throw Halt::Failed;
    }
}

Parser::Nesting::Nesting(Parser& parser) : depth_(parser.depth_)
{
    if (depth_ == deepest_nesting) {
        parser.report("memory exhausted");
        throw Halt::Failed;
    }
    ++depth_;
}

void Parser::expect(Symbol symbol)
{
    if (!accept(symbol))
        fail();
}

Token& Parser::expect(Token::Kind kind)
{
    if (peek().kind != kind)
        fail();
    return take();
}

void Parser::report(const char* problem)
{
    zev_critical("Error reading file \"%s\" at line %d: %s\n", scanner_.file_name().c_str(), scanner_.line(), problem);
    if (first_problem.empty())
        first_problem = zev_format("Line %d: %s", scanner_.line(), problem);
}

void Parser::report_syntax_error()
{
    if ((has_token_ && token_.kind == Token::End) || scanner_.at_cut_end()) {
        report("unexpected end of file");
        throw Halt::Cut;
    }
    if (tokens_since_error_ >= tokens_between_errors)
        report("syntax error");
    tokens_since_error_ = 0;
}

void Parser::fail()
{
    report_syntax_error();
    throw SyntaxError();
}

/// Drops the next token, and with an opening brace or bracket all that it encloses.
void Parser::skip()
{
    int braces = 0;
    bool in_array = false;
    do {
        if (peek().kind == Token::End)
            fail();
        if (in_array && braces == 0 && at("}"))
            break;
        if (braces == 0 && (at("[") || at("]")))
            in_array = at("[");
        braces += at("{") - at("}");
        take();
    } while (braces > 0 || in_array);
    tokens_since_error_ = 0;
}

/// Reads the longest phrase of the rules, and what follows it. False when none starts at the next token.
bool Parser::apply(std::span<const Rule> rules)
{
    Phrase read;
    const auto continues = [&](const Rule& rule) {
        return rule.phrase.size() > read.size() && rule.phrase.starts_with(read) && at(rule.phrase[read.size()]);
    };
    while (std::ranges::any_of(rules, continues))
        read.append(take().symbol);
    if (read.size() == 0)
        return false;

    const auto rule = std::ranges::find_if(rules, [&](const Rule& candidate) {
        return candidate.phrase.size() == read.size() && candidate.phrase.starts_with(read);
    });
    if (rule == rules.end())
        fail();
    rule->read(*this, rule->phrase.text());
    return true;
}

/// Reads from behind the opening brace up to and with the closing one.
void Parser::read_body(const Body& body)
{
    const Nesting nesting(*this);
    if (!body.may_be_empty && at("}")) {
        report_syntax_error();
        body.complain();
    }

    auto complain = body.complain_at_start;
    bool recovering = false;
    while (!accept("}")) {
        try {
            if ((this->*body.item)()) {
                complain = body.complain;
                recovering = false;
            } else if (recovering) {
                skip();
            } else {
                fail();
            }
        } catch (SyntaxError) {
            if (!std::exchange(recovering, true))
                complain();
        }
    }
}

} // namespace scenelang

std::string zev_scene_parse_problem()
{
    return first_problem;
}

bool zev_scene_parse(zevScene& scene, const char* path, zevScene_api& api, zevVariables& variables, zevOptions& options,
                     FILE* stream)
{
    using scenelang::Halt;

    Halt halt = Halt::Failed;
    first_problem.clear();
    try {
        scenelang::Scanner scanner(scene);
        if (!scanner.open(path, stream))
            return false;
        scenelang::Parser(scene, scanner, api, variables, options).run();
        return true;
    } catch (Halt reason) {
        halt = reason;
    } catch (const std::bad_alloc&) {
        zev_error("Out of memory!\n");
    }

    api.abandon_open_blocks();
    if (halt == Halt::Failed)
        zev_critical("Parsing of \"%s\" failed\n", path ? path : "");
    else if (halt == Halt::Stopped)
        zev_critical("Parsing of \"%s\" stopped early\n", path ? path : "");
    return halt == Halt::RenderingStopped;
}
