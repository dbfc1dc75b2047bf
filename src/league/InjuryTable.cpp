// injury.txt: the injury table of the program folder.
#include "league/InjuryTable.h"

#include <cstdio>

#include "common/helpers.h"
#include "platform/files.h"
#include "platform/paths.h"

// Owns the types in file order: the type with id n is at index n - 1.
CObjectList<CInjuryType> g_injuryTypes;

namespace {
// Fields 0..3 are the name, the loss and the two day limits, so the situations take fields 4..8.
constexpr int FIRST_SITUATION_FIELD = 4;
constexpr int SITUATION_FIELDS = 5;

// Closes the file on every return from ReadInjuryTypes; unique_ptr does not call it for a null
// pointer.
struct CFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool EndsTable(const std::string& line) { return line.empty() || line == ","; }

std::unique_ptr<CInjuryType> ParseInjuryLine(const std::string& line, int number) {
    auto type = std::make_unique<CInjuryType>();
    CopyToFixedField(GetCsvField(0, line), type->m_name, sizeof(type->m_name));
    type->m_effectivenessLoss = ParseIntLikeAtoi(GetCsvField(1, line));
    type->m_minDays = ParseIntLikeAtoi(GetCsvField(2, line));
    type->m_maxDays = ParseIntLikeAtoi(GetCsvField(3, line));
    for (int i = 0; i < SITUATION_FIELDS; ++i)
        type->m_situations[i] = ParseIntLikeAtoi(GetCsvField(FIRST_SITUATION_FIELD + i, line));
    type->m_id = number;
    return type;
}
} // namespace

std::string CInjuryType::GetName() const { return ReadFixedField(m_name, sizeof(m_name)); }

void ReadInjuryTypes() {
    // Emptied first, so a second read replaces the table instead of adding to it, and a missing
    // file leaves no types.
    DeleteAllObjects(g_injuryTypes);
    // Binary mode: ReadTextLine strips "\r" itself, so CRLF and LF files read alike.
    std::unique_ptr<std::FILE, CFileCloser> file(OpenFile(ProgramPath("injury.txt"), "rb"));
    if (!file)
        return;
    std::string line;
    if (!ReadTextLine(file.get(), line)) // the heading
        return;
    // The size is tested before the read, so a full table takes no further line. The first blank
    // line ends the table, and anything after it is ignored.
    while (static_cast<int>(g_injuryTypes.size()) < INJURY_TYPE_MAX && ReadTextLine(file.get(), line) &&
           !EndsTable(line)) {
        const int number = static_cast<int>(g_injuryTypes.size()) + 1;
        g_injuryTypes.push_back(ParseInjuryLine(line, number));
    }
}

std::string GetInjuryTypeName(int type) {
    // Ids start at 1; 0 or a number past the table gives an empty name.
    if (type < 1 || type > static_cast<int>(g_injuryTypes.size()))
        return {};
    return g_injuryTypes[static_cast<size_t>(type) - 1]->GetName();
}
