// Loading the weighted name lists and drawing names from them.
#include "league/NameLists.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "common/helpers.h"
#include "platform/files.h"
#include "platform/paths.h"

CNameList g_lastNames;
int32_t g_lastNamesTotalWeight = 0;
CNameList g_firstNames;
int32_t g_firstNamesTotalWeight = 0;

std::string CNameEntry::Name() const { return ReadFixedField(m_name, NAME_WIDTH); }

namespace {
constexpr int64_t MAX_TOTAL_WEIGHT = INT32_MAX;

std::unique_ptr<CNameEntry> MakeEntry(const std::string& line) {
    auto entry = std::make_unique<CNameEntry>();
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos)
        return entry; // no name and weight 0: never picked

    // Cleaned before the cut, so that a stray byte costs no letter of the name.
    const std::string name = Substring(SanitizeName(line.substr(0, blank)), 1, CNameEntry::NAME_WIDTH);
    CopyToFixedField(name, entry->m_name, CNameEntry::NAME_WIDTH);
    for (int i = 1; i < CNameEntry::NAME_WIDTH; ++i) {
        char& c = entry->m_name[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    // A negative weight would shrink the running sum and hand its values to later names.
    entry->m_weight = std::max(0, ParseIntLikeAtoi(line.substr(blank)));
    return entry;
}

void LoadNameFile(const char* fileName, CNameList& list, int32_t& total) {
    total = 0;
    std::FILE* file = OpenFile(ProgramPath(fileName), "r");
    if (file == nullptr)
        return;
    int64_t sum = 0;
    std::string line;
    while (ReadTextLine(file, line)) {
        if (line == "#")
            break;
        std::unique_ptr<CNameEntry> entry = MakeEntry(line);
        sum = std::min(sum + entry->m_weight, MAX_TOTAL_WEIGHT);
        list.push_back(std::move(entry));
    }
    std::fclose(file);
    total = static_cast<int32_t>(sum);
}

std::string PickName(const CNameList& list, int32_t total) {
    const int r = RandomInt(total);
    int64_t runningSum = 0;
    for (const auto& entry : list) {
        runningSum += entry->m_weight;
        // The weight test keeps a weight-0 entry out when the draw itself is 0 (total 0).
        if (entry->m_weight > 0 && r <= runningSum)
            return entry->Name();
    }
    return {};
}
} // namespace

void LoadLastNames() { LoadNameFile("names.dat", g_lastNames, g_lastNamesTotalWeight); }
void LoadFirstNames() { LoadNameFile("fnames.dat", g_firstNames, g_firstNamesTotalWeight); }

std::string PickLastName() { return PickName(g_lastNames, g_lastNamesTotalWeight); }
std::string PickFirstName() { return PickName(g_firstNames, g_firstNamesTotalWeight); }
