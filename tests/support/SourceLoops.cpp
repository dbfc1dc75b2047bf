// A reader of C++ sources that finds the loops calling given functions: comments, strings and
// preprocessor lines blanked, the rest cut into tokens, brackets paired, function bodies told
// from other blocks by what stands before their brace, and each loop statement's extent found
// by the statement grammar (braced or not, do ... while included).
#include "support/SourceLoops.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {

struct CToken {
    std::string text;
    int line = 1;
};

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The text with comments, string and character literals and preprocessor lines turned to
// blanks; line breaks stay, so lines keep their numbers.
std::string CodeOnly(const std::string& text) {
    std::string code = text;
    const std::size_t n = code.size();
    auto blank = [&code](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < code.size(); ++k)
            if (code[k] != '\n')
                code[k] = ' ';
    };
    bool lineStart = true;
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '\n') {
            lineStart = true;
            ++i;
            continue;
        }
        if (lineStart && c == '#') {
            std::size_t end = i;
            while (end < n && (text[end] != '\n' || (end > 0 && text[end - 1] == '\\')))
                ++end;
            blank(i, end);
            i = end;
            continue;
        }
        if (c != ' ' && c != '\t')
            lineStart = false;
        if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            const std::size_t end = text.find('\n', i);
            blank(i, end == std::string::npos ? n : end);
            i = end == std::string::npos ? n : end;
        } else if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? n : end + 2;
            blank(i, stop);
            i = stop;
        } else if (c == 'R' && i + 1 < n && text[i + 1] == '"' && (i == 0 || !IsIdentifierChar(text[i - 1]))) {
            const std::size_t open = text.find('(', i + 2);
            const std::string close = ")" + text.substr(i + 2, open == std::string::npos ? 0 : open - i - 2) + "\"";
            const std::size_t end = open == std::string::npos ? std::string::npos : text.find(close, open);
            const std::size_t stop = end == std::string::npos ? n : end + close.size();
            blank(i, stop);
            i = stop;
        } else if (c == '"' || (c == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
            std::size_t end = i + 1;
            while (end < n && text[end] != c && text[end] != '\n')
                end += text[end] == '\\' ? 2 : 1;
            blank(i, end + 1);
            i = end + 1;
        } else {
            ++i;
        }
    }
    return code;
}

std::vector<CToken> Tokens(const std::string& code) {
    std::vector<CToken> tokens;
    int line = 1;
    for (std::size_t i = 0; i < code.size();) {
        const char c = code[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c)) != 0) {
            ++i;
        } else if (IsIdentifierChar(c)) {
            std::size_t end = i;
            while (end < code.size() && IsIdentifierChar(code[end]))
                ++end;
            tokens.push_back({code.substr(i, end - i), line});
            i = end;
        } else if ((c == ':' || c == '-') && i + 1 < code.size() && code[i + 1] == (c == ':' ? ':' : '>')) {
            tokens.push_back({code.substr(i, 2), line});
            i += 2;
        } else {
            tokens.push_back({std::string(1, c), line});
            ++i;
        }
    }
    return tokens;
}

class CLoopReader {
public:
    CLoopReader(std::string file, const std::string& text, const std::set<std::string>& calls)
        : m_file(std::move(file)), m_tokens(Tokens(CodeOnly(text))), m_calls(calls) {
        PairBrackets();
    }

    std::vector<CSourceLoop> Loops() {
        std::vector<CSourceLoop> loops;
        ReadScope(0, m_tokens.size(), EScope::Outside, loops);
        return loops;
    }

private:
    enum class EScope { Outside, Function, Other };

    const std::string& At(std::size_t i) const {
        static const std::string none;
        return i < m_tokens.size() ? m_tokens[i].text : none;
    }
    std::size_t Match(std::size_t i) const { return i < m_match.size() ? m_match[i] : m_tokens.size(); }

    void PairBrackets() {
        m_match.assign(m_tokens.size(), m_tokens.size());
        std::vector<std::size_t> open;
        for (std::size_t i = 0; i < m_tokens.size(); ++i) {
            const std::string& t = m_tokens[i].text;
            if (t == "(" || t == "[" || t == "{") {
                open.push_back(i);
            } else if ((t == ")" || t == "]" || t == "}") && !open.empty()) {
                m_match[open.back()] = i;
                m_match[i] = open.back();
                open.pop_back();
            }
        }
    }

    // The index after the statement that starts at i.
    std::size_t SkipStatement(std::size_t i) const {
        const std::string& t = At(i);
        if (i >= m_tokens.size())
            return m_tokens.size();
        if (t == "{")
            return Match(i) + 1;
        if (t == "if") {
            std::size_t head = i + 1;
            if (At(head) == "constexpr")
                ++head;
            std::size_t end = SkipStatement(Match(head) + 1);
            if (At(end) == "else")
                end = SkipStatement(end + 1);
            return end;
        }
        if (t == "for" || t == "while" || t == "switch")
            return SkipStatement(Match(i + 1) + 1);
        if (t == "do") {
            const std::size_t tail = SkipStatement(i + 1); // "while"
            return Match(tail + 1) + 2;                    // after "( ... ) ;"
        }
        if (t == "try") {
            std::size_t end = Match(i + 1) + 1;
            while (At(end) == "catch")
                end = Match(Match(end + 1) + 1) + 1;
            return end;
        }
        for (std::size_t k = i; k < m_tokens.size(); ++k) {
            const std::string& s = At(k);
            if (s == ";")
                return k + 1;
            if (s == "(" || s == "[" || s == "{")
                k = Match(k);
            else if (s == "}")
                return k; // the end of the block around a statement without its ';'
        }
        return m_tokens.size();
    }

    // The first token of the head of a block opened at `brace`: just after the previous ';',
    // '{' or '}' outside brackets.
    std::size_t HeadStart(std::size_t brace) const {
        std::size_t k = brace;
        while (k > 0) {
            const std::string& s = At(k - 1);
            if (s == ";" || s == "{" || s == "}")
                break;
            if (s == ")" || s == "]")
                k = Match(k - 1);
            else
                --k;
        }
        return k;
    }

    // The qualified name ending at token `last` ("CScreenButtons :: TakeTurn" -> one name).
    std::string QualifiedName(std::size_t last) const {
        std::string name = At(last);
        std::size_t k = last;
        while (k >= 2 && (At(k - 1) == "::" || At(k - 1) == "~")) {
            if (At(k - 1) == "~") {
                name = "~" + name;
                --k;
                continue;
            }
            name = At(k - 2) + "::" + name;
            k -= 2;
        }
        return name;
    }

    // The function whose body a brace at file, namespace or class scope opens; empty when the
    // brace opens something else (a class, a namespace, a table).
    std::string FunctionOpenedBy(std::size_t brace) const {
        static const std::set<std::string> AFTER_PARAMETERS = {"const", "override", "final", "noexcept",
                                                               "mutable", "volatile", "&", "&&"};
        std::size_t k = brace;
        while (k > 0 && AFTER_PARAMETERS.count(At(k - 1)) != 0)
            --k;
        for (;;) {
            if (k == 0 || At(k - 1) != ")")
                return "";
            const std::size_t open = Match(k - 1);
            if (open == 0 || open >= m_tokens.size())
                return "";
            const std::size_t name = open - 1;
            if (!IsIdentifierChar(At(name).front()))
                return "";
            // A constructor's initializer: the name before it is the constructor's ("public:"
            // ends no initializer list).
            static const std::set<std::string> ACCESS = {"public", "protected", "private"};
            const bool afterAccess = name > 1 && At(name - 1) == ":" && ACCESS.count(At(name - 2)) != 0;
            if (name > 0 && !afterAccess && (At(name - 1) == ":" || At(name - 1) == ",")) {
                k = name - 1;
                while (k > 0 && At(k) == ",") {
                    if (At(k - 1) == ")" || At(k - 1) == "}")
                        k = Match(k - 1) - 1; // the initializer's name
                    else
                        return "";
                    if (k == 0 || (At(k - 1) != "," && At(k - 1) != ":"))
                        return "";
                    --k;
                }
                if (At(k) != ":")
                    return "";
                continue;
            }
            static const std::set<std::string> KEYWORDS = {"if", "for", "while", "switch", "catch", "sizeof", "decltype"};
            if (KEYWORDS.count(At(name)) != 0)
                return "";
            return QualifiedName(name);
        }
    }

    // A class's, a namespace's or an enumeration's head ("template <class T>" names no class).
    bool IsTypeHead(std::size_t brace) const {
        const std::size_t head = HeadStart(brace);
        for (std::size_t k = head; k < brace; ++k) {
            const std::string& t = At(k);
            const bool parameter = k > head && (At(k - 1) == "<" || At(k - 1) == ",");
            if ((t == "class" || t == "struct" || t == "union" || t == "enum" || t == "namespace") && !parameter)
                return true;
        }
        return false;
    }

    // The blocks between from and to, inside a scope of the kind given.
    void ReadScope(std::size_t from, std::size_t to, EScope scope, std::vector<CSourceLoop>& loops) {
        for (std::size_t i = from; i < to; ++i) {
            if (At(i) != "{")
                continue;
            const std::size_t close = std::min(Match(i), to);
            if (scope == EScope::Outside && !IsTypeHead(i)) {
                const std::string function = FunctionOpenedBy(i);
                if (!function.empty()) {
                    ReadFunction(function, i + 1, close, loops);
                    i = close;
                    continue;
                }
            }
            // A class or namespace holds functions; other blocks at that level (a table) none.
            ReadScope(i + 1, close, scope == EScope::Outside && IsTypeHead(i) ? EScope::Outside : EScope::Other, loops);
            i = close;
        }
    }

    void ReadFunction(const std::string& function, std::size_t from, std::size_t to,
                      std::vector<CSourceLoop>& loops) {
        struct CLoopExtent {
            std::size_t begin, end;
        };
        std::vector<CLoopExtent> extents;
        std::set<std::size_t> doTails;
        for (std::size_t i = from; i < to; ++i) {
            const std::string& t = At(i);
            if ((t == "for" || t == "while" || t == "do") && doTails.count(i) == 0) {
                const std::size_t end = SkipStatement(i);
                extents.push_back({i, end});
                if (t == "do")
                    doTails.insert(SkipStatement(i + 1));
            }
        }
        // The entries of the function, in order: its polling loops and, once, its calls in no loop.
        std::map<std::size_t, int> entries; // first token -> line
        for (std::size_t i = from; i < to; ++i) {
            if (m_calls.count(At(i)) == 0 || At(i + 1) != "(")
                continue;
            std::size_t innermost = m_tokens.size();
            for (const CLoopExtent& extent : extents)
                if (extent.begin < i && i < extent.end && (innermost == m_tokens.size() || extent.begin > innermost))
                    innermost = extent.begin;
            if (innermost == m_tokens.size()) {
                // The calls in no loop are one entry, at the first of them.
                const bool noLoopSeen = std::any_of(entries.begin(), entries.end(), [this](const auto& entry) {
                    return m_calls.count(At(entry.first)) != 0;
                });
                if (!noLoopSeen)
                    entries.emplace(i, m_tokens[i].line);
            } else {
                entries.emplace(innermost, m_tokens[innermost].line);
            }
        }
        int ordinal = 0;
        for (const auto& [first, line] : entries) {
            ++ordinal;
            std::string name = m_file + " " + function;
            if (ordinal > 1)
                name += " #" + std::to_string(ordinal);
            loops.push_back({name, line});
        }
    }

    std::string m_file;
    std::vector<CToken> m_tokens;
    std::vector<std::size_t> m_match;
    const std::set<std::string>& m_calls;
};

} // namespace

std::vector<CSourceLoop> PollingLoopsIn(const std::string& file, const std::string& text,
                                        const std::set<std::string>& calls) {
    return CLoopReader(file, text, calls).Loops();
}

std::vector<CSourceLoop> PollingLoopsBelow(const std::string& folder, const std::string& skipped,
                                           const std::set<std::string>& calls) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<CSourceLoop> loops;
    for (const std::filesystem::path& path : files) {
        const std::string file = path.lexically_relative(folder).generic_string();
        if (!skipped.empty() && file.rfind(skipped, 0) == 0)
            continue;
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<CSourceLoop> found = PollingLoopsIn(file, text, calls);
        loops.insert(loops.end(), found.begin(), found.end());
    }
    return loops;
}
