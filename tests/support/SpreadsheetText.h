// A comma-separated file as a spreadsheet may save it (a byte-order mark, a tab after each
// comma, quoted fields, blanks around fields, CRLF line ends) and the header lines a database
// file may start with (none, an unknown one, the other layout's): each case makes a file's text
// from its plain text, and says how a reader takes it.
#pragma once

#include <string>
#include <vector>

#include "common/TextFormat.h"

namespace spreadsheet {

// Each line's fields, rejoined: before + field + after, and the separator between them.
inline std::string EachField(const std::string& text, const std::string& before, const std::string& after,
                             const std::string& separator = ",", const std::string& lineEnd = "\n") {
    std::string out;
    for (const std::string& line : SplitTextLines(text)) {
        std::size_t at = 0;
        for (;;) {
            const std::size_t comma = line.find(',', at);
            // An empty line stays empty: it ends a database file.
            if (!line.empty())
                out += before + line.substr(at, comma == std::string::npos ? std::string::npos : comma - at) +
                       after;
            if (comma == std::string::npos)
                break;
            out += separator;
            at = comma + 1;
        }
        out += lineEnd;
    }
    return out;
}

// The text with its first line replaced (removed when the new one is empty).
inline std::string WithHeader(const std::string& text, const std::string& header) {
    const std::size_t end = text.find('\n');
    const std::string rest = end == std::string::npos ? std::string() : text.substr(end + 1);
    return header.empty() ? rest : header + "\n" + rest;
}

enum class EOutcome {
    READ,         // read as the plain text is
    UNKNOWN,      // the header names no known layout
    OTHER_LAYOUT, // the header is the other layout's
};

struct CCase {
    const char* name;
    EOutcome outcome;
    // The file's text from the plain text and the other layout's header line.
    std::string (*make)(const std::string& text, const std::string& otherHeader);
};

inline const std::vector<CCase>& Cases() {
    static const std::vector<CCase> cases = {
        {"a byte-order mark", EOutcome::READ,
         [](const std::string& text, const std::string&) { return "\xEF\xBB\xBF" + text; }},
        {"a tab after each comma", EOutcome::READ,
         [](const std::string& text, const std::string&) { return EachField(text, "", "", ",\t"); }},
        {"quoted fields", EOutcome::READ,
         [](const std::string& text, const std::string&) { return EachField(text, "\"", "\""); }},
        {"blanks around fields", EOutcome::READ,
         [](const std::string& text, const std::string&) { return EachField(text, " ", "  "); }},
        {"CRLF line ends", EOutcome::READ,
         [](const std::string& text, const std::string&) { return EachField(text, "", "", ",", "\r\n"); }},
        {"no header line", EOutcome::UNKNOWN,
         [](const std::string& text, const std::string&) { return WithHeader(text, ""); }},
        {"an unknown header", EOutcome::UNKNOWN,
         [](const std::string& text, const std::string&) {
             return WithHeader(text, "id,season,club,circuit,games,ab,runs,hits,doubles,triples,homers");
         }},
        {"the other layout's header", EOutcome::OTHER_LAYOUT,
         [](const std::string& text, const std::string& otherHeader) {
             return WithHeader(text, otherHeader);
         }},
    };
    return cases;
}

} // namespace spreadsheet
