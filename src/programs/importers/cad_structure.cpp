/*
 * Looks over the layout of a STEP or IGES file without building any geometry, and returns the
 * first fault as a phrase, or an empty text when there is none. Both checks load the whole file
 * through text_of, which turns away what cannot be opened, is blank or is binary. The STEP check
 * then walks the text character by character, gathers statements up to each semicolon and moves a
 * section state forward with them. The IGES check goes record by record and looks at the letter in
 * one fixed column. Neither keeps anything between calls.
 */
#include "programs/importers/cad_structure.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>

namespace importer {
namespace {

std::optional<std::string> read_all(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

/// Text files hold no control characters besides the spacing ones; a binary file shows one within its first block.
bool looks_binary(const std::string& content)
{
    // Bounds the scan, so a large text file costs no more than 64 KiB of checking.
    constexpr size_t first_block = 65536;
    const size_t end = std::min(content.size(), first_block);
    for (size_t i = 0; i < end; ++i) {
        // Without the cast, a byte from 0x80 up could be negative and count as a control
        // character; accented letters in names would then make the file binary.
        const auto c = static_cast<unsigned char>(content[i]);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') || c == 0x7f)
            return true;
    }
    return false;
}

bool is_blank(const std::string& content)
{
    return content.find_first_not_of(" \t\r\n\f\v") == std::string::npos;
}

/// The file's text when it can be a text file of the format at all, else why not.
std::optional<std::string> text_of(const std::filesystem::path& file, const char* format, std::string& problem)
{
    // Either the text comes back and the problem stays untouched, or nothing comes back and the
    // problem says why. Blankness is tested before binary content, and so an empty file gets its
    // own message.
    std::optional<std::string> read = read_all(file);
    if (!read)
        problem = "the file cannot be opened";
    else if (is_blank(*read))
        problem = "the file is empty";
    else if (looks_binary(*read))
        problem = std::string("it is a binary file, not the text of ") + format;
    else
        return read;
    return std::nullopt;
}

std::string on_line(int line, const std::string& what)
{
    return "line " + std::to_string(line) + ": " + what;
}

/// How much of a statement is kept: enough to tell its keyword and whether it is an entity.
constexpr size_t kept_of_a_statement = 64;

/// Where a STEP file stands between its statements.
enum class Section { Start, BeforeHeader, Header, BetweenSections, Data, End };

/// True for "#12=..." (spaces are already taken out).
bool is_entity(const std::string& statement)
{
    // Starts after the '#' and runs over the digits. For "#12=A" it stops at 3, on the '='; for
    // "#=A" it stays at 1, which means no number; for "#12" it reaches the end, and the size test
    // keeps the last comparison within the text.
    size_t at = 1;
    while (at < statement.size() && std::isdigit(static_cast<unsigned char>(statement[at])))
        ++at;
    return statement.starts_with('#') && at > 1 && at < statement.size() && statement[at] == '=';
}

} // namespace

std::string step_structure_problem(const std::filesystem::path& file)
{
    std::string problem;
    const std::optional<std::string> read = text_of(file, "a STEP file", problem);
    if (!read)
        return problem;
    const std::string& content = *read;

    Section section = Section::Start;
    bool had_data = false;
    // Holds the start of the current statement and is empty between statements, which is how the
    // loop below knows that a new one begins.
    std::string statement; // without spaces, strings and comments
    int line = 1, statement_line = 1, depth = 0;
    bool in_string = false, in_comment = false;

    // Takes the statement that a semicolon ends; returns the fault it shows, if any.
    const auto take = [&]() -> std::string {
        // The keyword ends at the first bracket, so "DATA" is found both in "DATA;" and in
        // "DATA('a');". Without a bracket it is the whole statement.
        const std::string keyword = statement.substr(0, statement.find('('));
        switch (section) {
        case Section::Start:
            if (keyword != "ISO-10303-21")
                return "it does not begin with ISO-10303-21;";
            section = Section::BeforeHeader;
            return {};
        case Section::BeforeHeader:
            if (keyword != "HEADER")
                return on_line(statement_line, "the header section (HEADER;) is missing");
            section = Section::Header;
            return {};
        case Section::Header:
            // Any other header statement passes unread. An entity here means that the data began
            // while the header was still open.
            if (keyword == "ENDSEC")
                section = Section::BetweenSections;
            else if (statement.starts_with('#'))
                return on_line(statement_line, "an entity inside the header section, which is not closed (ENDSEC;)");
            return {};
        case Section::BetweenSections:
            if (keyword == "DATA") {
                section = Section::Data;
                had_data = true;
            } else if (keyword == "END-ISO-10303-21") {
                // A file may have several data sections; had_data stays set after the first, and
                // the closing line is accepted only then.
                if (!had_data)
                    return "it has no data section (DATA;)";
                section = Section::End;
            } else {
                return on_line(statement_line, "a statement outside any section");
            }
            return {};
        case Section::Data:
            if (keyword == "ENDSEC") {
                section = Section::BetweenSections;
                return {};
            }
            if (!is_entity(statement))
                return on_line(statement_line, "a statement that is not an entity (#number = ...)");
            // The depth is that of the whole statement at its semicolon: "#1=A((1,2);" leaves 1.
            if (depth != 0)
                return on_line(statement_line, "the brackets of an entity do not close");
            return {};
        // Not reached from the loop, which stops as soon as this section is entered; whatever
        // follows the closing line is not examined.
        case Section::End:
            return {};
        }
        return {};
    };

    for (size_t i = 0; i < content.size() && section != Section::End; ++i) {
        const char c = content[i];
        const char next = i + 1 < content.size() ? content[i + 1] : '\0';
        // Counted ahead of the comment and string branches, so that line breaks inside those count
        // too. The characters skipped by the extra steps below are a slash, an asterisk or a
        // quote, never a line break.
        if (c == '\n')
            ++line;
        if (in_comment) {
            if (c == '*' && next == '/') {
                in_comment = false;
                ++i;
            }
            continue;
        }
        if (in_string) {
            // A doubled quote stands for one quote within the string: 'it''s' is a single string
            // and does not end after "it".
            if (c == '\'' && next == '\'')
                ++i;
            else if (c == '\'')
                in_string = false;
            continue;
        }
        if (c == '/' && next == '*') {
            in_comment = true;
            ++i;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        // The first character that is neither space nor comment fixes the line, so a fault in an
        // entity spread over several lines names the line where it starts.
        if (statement.empty())
            statement_line = line;
        if (c == ';') {
            if (std::string fault = take(); !fault.empty())
                return fault;
            // Both must start afresh, or the next statement would carry the text and the open
            // brackets of this one.
            statement.clear();
            depth = 0;
            continue;
        }
        if (c == '\'') {
            in_string = true;
            // The string's content is dropped, so a semicolon or bracket inside it neither ends
            // the statement nor changes the depth.
            statement += "''";
            continue;
        }
        if (c == '(')
            ++depth;
        // The depth falls only at a closing bracket: "#1=A(2));" goes 1, 0, -1 and is reported at
        // once, without waiting for the semicolon.
        if (c == ')' && --depth < 0)
            return on_line(statement_line, "a bracket closes that was never opened");
        // Brackets are counted before this limit applies, so they are still matched in an entity
        // far longer than the part kept.
        if (statement.size() < kept_of_a_statement)
            statement += c;
    }

    const bool cut_inside = !statement.empty() || in_string || in_comment;
    // Reached when the text runs out or the closing line was taken; only the latter is a sound
    // end, and each other section tells what was still awaited.
    switch (section) {
    case Section::Start:
        return "it does not begin with ISO-10303-21;";
    case Section::BeforeHeader:
        return "it ends before its header section (HEADER;)";
    case Section::Header:
        return "it ends inside its header section, which is not closed (ENDSEC;)";
    case Section::BetweenSections:
        return had_data ? "it ends without its last line (END-ISO-10303-21;)"
                        : "it ends before its data section (DATA;)";
    case Section::Data:
        return cut_inside ? "it ends inside the entity on line " + std::to_string(statement_line) +
                                ", before its data section is closed (ENDSEC;)"
                          : std::string("it ends before its data section is closed (ENDSEC;)");
    case Section::End:
        return {};
    }
    return {};
}

std::string iges_structure_problem(const std::filesystem::path& file)
{
    std::string problem;
    const std::optional<std::string> read = text_of(file, "an IGES file", problem);
    if (!read)
        return problem;
    const std::string& content = *read;

    constexpr size_t section_column = 72; // column 73, counted from 0
    // Keeps the letter of the latest record that is not blank, so empty lines after the terminate
    // record do no harm.
    char last = '\0';
    int number = 0;
    for (size_t at = 0; at < content.size();) {
        size_t end = content.find('\n', at);
        if (end == std::string::npos)
            end = content.size();
        std::string record = content.substr(at, end - at);
        // Steps over the line break; after a last line without one this lies past the end and
        // stops the loop.
        at = end + 1;
        // Blank lines count as well, so the number agrees with what a text editor shows.
        ++number;
        // With Windows line ends the carriage return would otherwise count as a column, and a
        // record of 72 columns would pass as one of 73.
        if (record.ends_with('\r'))
            record.pop_back();
        if (is_blank(record))
            continue;
        if (record.size() <= section_column)
            return on_line(number, "not an IGES record: it is shorter than 73 columns");
        last = record[section_column];
        if (std::string_view("SGDPT").find(last) == std::string_view::npos)
            return on_line(number, "not an IGES record: column 73 holds no section letter (S, G, D, P or T)");
    }
    if (last != 'T')
        return "it ends without its terminate record (T): the file is cut short";
    return {};
}

} // namespace importer
