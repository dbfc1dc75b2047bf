// Conversion and checks of the text tables.
#include "TextSources.h"

#include <set>
#include <sstream>
#include <vector>

namespace {

// Turns UTF-8 source text into Latin-1 and judges the result line by line as a name list, an
// injury table or a city list. ConvertTextSource has to run first: the checks measure lengths in
// bytes and split at LF alone, so they count on one byte per character and no CR. A check stops at
// the first fault, returns false and leaves the reason in error, which stays untouched on success.
// No state outlives a call.
constexpr int NAME_MAX = 15;
constexpr long NAME_TOTAL_MAX = 32767;
constexpr std::size_t INJURY_NAME_MAX = 50;
constexpr std::size_t LINE_MAX = 199;
constexpr std::size_t CITY_NAME_MAX = 50;
constexpr std::size_t CITIES_MIN = 89;

std::string At(int line) { return "line " + std::to_string(line) + ": "; }

// A final newline adds no empty line, but an empty line inside the text is kept: "a\n\nb\n" gives
// "a", "" and "b". Empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without LF runs to the end of the text; start then becomes size + 1 and the
        // loop ends.
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Nine digits at most, so that std::stoi and std::stol cannot overflow: 999999999 still fits 32
// bits. Signs and blanks fail too, so a number that passes is never negative.
bool IsDigits(const std::string& text) {
    if (text.empty() || text.size() > 9)
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The accented capitals of Latin-1 lie in 0xC0..0xDE, except 0xD7, which is the multiplication
// sign. The parameter is unsigned because a plain char above 0x7F may be negative.
bool IsCapital(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }

} // namespace

// On failure latin1 keeps what was converted before the fault, so use it only after true.
bool ConvertTextSource(const std::string& utf8, std::string& latin1, std::string& error) {
    latin1.clear();
    int line = 1;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c == '\r')
            continue;
        // The LF is counted for error messages and then copied by the ASCII branch below.
        if (c == '\n')
            ++line;
        if (c < 0x80) {
            latin1.push_back(static_cast<char>(c));
            continue;
        }
        // Latin-1 above 0x7F is U+0080..U+00FF: two bytes, C2 or C3 then a continuation.
        if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size() &&
            (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) {
            const unsigned char next = static_cast<unsigned char>(utf8[i + 1]);
            // The low two bits of the lead byte become the top bits: C3 A9 gives 0xC0 | 0x29 =
            // 0xE9, the Latin-1 e with an acute accent.
            latin1.push_back(static_cast<char>(((c & 0x03) << 6) | (next & 0x3F)));
            ++i;
            continue;
        }
        // The lead byte alone picks the message: C4..F4 start characters from U+0100 up. Whatever
        // else arrives here, such as a stray continuation byte or a C3 without one, is not UTF-8.
        error =
            At(line) + (c >= 0xC4 && c <= 0xF4 ? "a character outside Latin-1" : "bytes that are not UTF-8");
        return false;
    }
    if (!latin1.empty() && latin1.back() != '\n')
        latin1.push_back('\n');
    return true;
}

// Success is returned only from the "#" line; leaving the loop means that the end mark was
// missing.
bool CheckNameList(const std::string& latin1, std::string& error) {
    const std::vector<std::string> lines = SplitLines(latin1);
    std::set<std::string> seen;
    long total = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = lines[i];
        const int number = static_cast<int>(i) + 1;
        if (text == "#") {
            if (i + 1 != lines.size()) {
                error = At(number) + "\"#\" must be the last line";
                return false;
            }
            if (seen.empty()) {
                error = "the list holds no name";
                return false;
            }
            return true;
        }
        // Exactly one blank may stand in the line: "Anna 12" passes, while a second blank anywhere
        // is refused.
        const std::size_t blank = text.find(' ');
        if (blank == std::string::npos || text.find(' ', blank + 1) != std::string::npos) {
            error = At(number) + "expected \"Name weight\"";
            return false;
        }
        const std::string name = text.substr(0, blank);
        const std::string weight = text.substr(blank + 1);
        if (name.empty() || name.size() > NAME_MAX || !IsCapital(static_cast<unsigned char>(name[0]))) {
            error = At(number) + "a name has 1 to 15 characters and an initial capital";
            return false;
        }
        for (std::size_t k = 1; k < name.size(); ++k)
            if (name[k] >= 'A' && name[k] <= 'Z') {
                error = At(number) + "only the first letter of a name is a capital";
                return false;
            }
        if (!seen.insert(name).second) {
            error = At(number) + "\"" + name + "\" is listed twice";
            return false;
        }
        // IsDigits goes first, because std::stol throws on text without a number.
        if (!IsDigits(weight) || std::stol(weight) < 1) {
            error = At(number) + "a weight is a whole number of at least 1";
            return false;
        }
        // Checked after each addition, the sum never exceeds 32767 + 999999999, which fits a
        // 32-bit long.
        total += std::stol(weight);
        if (total > NAME_TOTAL_MAX) {
            error = At(number) + "the weights add up to more than 32767";
            return false;
        }
    }
    error = "the list must end with a line \"#\"";
    return false;
}

bool CheckInjuryTable(const std::string& latin1, std::string& error) {
    const std::vector<std::string> lines = SplitLines(latin1);
    if (lines.size() < 2) {
        error = "a heading and at least one injury type are needed";
        return false;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = lines[i];
        const int number = static_cast<int>(i) + 1;
        if (text.size() > LINE_MAX) {
            error = At(number) + "longer than 199 bytes";
            return false;
        }
        // The heading is held to the length limit only; its wording is free.
        if (i == 0)
            continue;
        // The closing comma has to be tested here, since the split below gives the same fields
        // with or without it.
        if (text.empty() || text == "," || text.back() != ',') {
            error = At(number) + "every field ends with a comma, and no line is empty";
            return false;
        }
        std::vector<std::string> fields;
        std::stringstream stream(text);
        // "Sprain,5,1,10,3," gives five fields, as std::getline adds no empty one after the last
        // comma. An empty field in the middle is kept and fails the digit test.
        for (std::string field; std::getline(stream, field, ',');)
            fields.push_back(field);
        if (fields.size() < 5 || fields.size() > 9) {
            error = At(number) + "expected a name, the loss, two lengths and one to five situations";
            return false;
        }
        if (fields[0].empty() || fields[0].size() > INJURY_NAME_MAX) {
            error = At(number) + "a name has 1 to 50 characters";
            return false;
        }
        // All numeric fields are tested before any std::stoi. The name is field 0, so "field 1" in
        // the message is the loss.
        for (std::size_t f = 1; f < fields.size(); ++f)
            if (!IsDigits(fields[f])) {
                error = At(number) + "field " + std::to_string(f) + " is not a number";
                return false;
            }
        const int loss = std::stoi(fields[1]);
        const int shortest = std::stoi(fields[2]);
        const int longest = std::stoi(fields[3]);
        if (loss > 100 || shortest < 1 || shortest > longest || longest > 255) {
            error = At(number) + "loss 0..100 and lengths 1 <= shortest <= longest <= 255";
            return false;
        }
        for (std::size_t f = 4; f < fields.size(); ++f) {
            const int key = std::stoi(fields[f]);
            if (key < 1 || key > 8) {
                error = At(number) + "situations are 1..8";
                return false;
            }
        }
    }
    return true;
}

bool MakeCityList(const std::string& latin1, std::string& cities, std::string& error) {
    const std::vector<std::string> lines = SplitLines(latin1);
    std::set<std::string> seen;
    cities.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& name = lines[i];
        const int number = static_cast<int>(i) + 1;
        // Skipped lines still count, so the reported number matches the source.
        if (!name.empty() && name[0] == '#')
            continue;
        if (name.empty() || name.size() > CITY_NAME_MAX || name.front() == ' ' || name.back() == ' ') {
            error = At(number) + "a city has 1 to 50 characters and no blank at either end";
            return false;
        }
        // Without the cast, accented letters could be negative where char is signed and pass for
        // control characters.
        for (const char c : name)
            if (c == ',' || static_cast<unsigned char>(c) < 32) {
                error = At(number) + "a city holds no comma and no control character";
                return false;
            }
        if (!seen.insert(name).second) {
            error = At(number) + "\"" + name + "\" is listed twice";
            return false;
        }
        cities += name + "\n";
    }
    if (seen.size() < CITIES_MIN) {
        error = "the list holds " + std::to_string(seen.size()) + " cities; a league of 40 teams needs 89";
        return false;
    }
    return true;
}
