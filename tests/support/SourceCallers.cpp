// The callers of a few names, found in the program's sources by their text.
#include "support/SourceCallers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

namespace {

// The first line of a function's definition: at the left margin, a name before its '('.
const std::regex DEFINITION_START(R"(^[A-Za-z].*?\b([A-Za-z_][\w:~]*)\s*\()");
const std::regex FIRST_NAME(R"(([A-Za-z_][\w:~]*)\s*\()");

std::string Alternatives(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : "|") + name;
    return "(?:" + joined + ")";
}

// The function the line at index at belongs to: the nearest definition start above it (itself
// included), or, for a member defined on one line, the line's own name.
std::string EnclosingFunction(const std::vector<std::string>& lines, std::size_t at, const std::string& code) {
    std::smatch match;
    if (code.find(") override {") != std::string::npos || code.find(") const override {") != std::string::npos) {
        const std::string definition = code.substr(code.find_first_not_of(' '));
        const std::string afterType = definition.substr(definition.find(' ') + 1);
        if (std::regex_search(afterType, match, FIRST_NAME))
            return match[1];
    }
    for (std::size_t j = at + 1; j-- > 0;)
        if (!lines[j].empty() && lines[j].back() != ';' && std::regex_search(lines[j], match, DEFINITION_START)) {
            std::regex_search(lines[j], match, FIRST_NAME);
            return match[1];
        }
    return "?";
}

} // namespace

std::set<std::string> CallersInTheSources(const std::string& sourcesFolder, const std::vector<std::string>& names,
                                          const std::vector<std::string>& excluded) {
    const std::regex call(R"(\b)" + Alternatives(names) + R"(\s*\()");
    const std::regex declaration(R"(\b(?:bool|void|int|EAnswer|std::string|std::optional<std::string>)[&*]?\s+(?:\w+::)*)" +
                                 Alternatives(names) + R"(\s*\()");
    std::vector<std::string> words;
    for (const std::string& name : names)
        words.push_back(name.substr(0, name.find_first_of("\\([")));
    const std::filesystem::path sources(sourcesFolder);
    std::set<std::string> callers;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string file = entry.path().lexically_relative(sources).generic_string();
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h")
            continue;
        bool left = false;
        for (const std::string& prefix : excluded)
            left = left || file.rfind(prefix, 0) == 0;
        if (left)
            continue;
        std::ifstream in(entry.path());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string code = lines[i].substr(0, lines[i].find("//"));
            // The regular expressions only where a name stands: they are slow on every line.
            if (std::none_of(words.begin(), words.end(),
                             [&code](const std::string& word) { return code.find(word) != std::string::npos; }))
                continue;
            if (std::regex_search(std::regex_replace(code, declaration, ""), call))
                callers.insert(file + " " + EnclosingFunction(lines, i, code));
        }
    }
    return callers;
}
