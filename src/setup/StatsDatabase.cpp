#include "setup/StatsDatabase.h"

#include <climits>
#include <cstdio>
#include <optional>
#include <tuple>
#include <utility>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "platform/files.h"

CCsvRowList g_statsMasterRows(CCsvRowList::EKey::MasterRow);
CCsvRowList g_statsBattingRows;
CCsvRowList g_statsPitchingRows;
CCsvRowList g_statsFieldingRows;
CCsvIdRowList g_importPlayerIds;

namespace {
std::string ToLowerAscii(std::string text) {
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return text;
}

bool IsVersion4() { return IsStatsDatabaseVersion4(); }

// Where a file's header line tells the two layouts apart: the column and its name in each.
struct CLayoutMark {
    const char* file;
    int version3Column;
    const char* version3;
    int version4Column;
    const char* version4;
};
// batting.csv has TB after H in 3.x; fielding.csv has POS second in 3.x; teams.csv has the year
// first in 4.x, second in 3.x.
constexpr CLayoutMark BATTING_MARK = {"batting.csv", 8, "TB", 8, "2B"};
constexpr CLayoutMark FIELDING_MARK = {"fielding.csv", 1, "POS", 1, "YEARID"};
constexpr CLayoutMark TEAMS_MARK = {"teams.csv", 1, "YEARID", 0, "YEARID"};
constexpr const CLayoutMark* LAYOUT_MARKS[] = {&BATTING_MARK, &FIELDING_MARK, &TEAMS_MARK};

// A header column's name in capitals (the header plain already).
std::string ColumnName(const std::string& header, int column) {
    return ToUpperLatin1(GetRowField(header, column));
}

const char* VersionText(EStatsLayout layout) { return layout == EStatsLayout::Version3 ? "3.x" : "4.x"; }

// Whether the folder's file fits the version; else the user is told which file does not, and
// why. A missing or empty file has nothing to be misread.
bool CheckFileLayout(const std::string& folder, const CLayoutMark& mark, bool version4) {
    const EStatsLayout layout = StatsFileLayout(folder + mark.file);
    const EStatsLayout other = version4 ? EStatsLayout::Version3 : EStatsLayout::Version4;
    if (layout == other) {
        g_leagueUi->ShowMessage("Wrong database version !", std::string(mark.file) + " looks like version " +
                                                                VersionText(other) + " of the database.");
        return false;
    }
    if (layout == EStatsLayout::Unknown) {
        g_leagueUi->ShowMessage("Unknown database layout !",
                                "The header of " + std::string(mark.file) + " names no known layout.");
        return false;
    }
    return true;
}

enum class EFile { Fielding, Master, Batting, Pitching };

// Reads one file into its list; rows outside the years first..last are dropped at once.
void LoadFile(const std::string& path, EFile kind, CCsvRowList& list, int first, int last) {
    std::FILE* file = OpenFile(path, "rb");
    if (file == nullptr)
        return;
    const int fieldingYearColumn = IsVersion4() ? 2 : 3;
    // One buffer for every line; only the rows kept are copied out of it.
    std::string text;
    while (ReadWholeLine(file, text)) {
        StripSpreadsheetAdditions(text);
        if (text.empty())
            break;
        if (kind != EFile::Master) {
            NormalizeStatsRow(text);
            const int year = GetRowNumber(text, kind == EFile::Fielding ? fieldingYearColumn : 2);
            if (year < first || year > last)
                continue;
        }
        list.Add(std::string(text));
    }
    std::fclose(file);
}

void LoadDatabase(const std::string& folder, int year, int firstYear, int lastYear) {
    ClearStatsDatabase();
    LoadFile(folder + "fielding.csv", EFile::Fielding, g_statsFieldingRows, year, year);
    LoadFile(folder + "master.csv", EFile::Master, g_statsMasterRows, INT_MIN, INT_MAX);
    LoadFile(folder + "batting.csv", EFile::Batting, g_statsBattingRows, firstYear, lastYear);
    LoadFile(folder + "pitching.csv", EFile::Pitching, g_statsPitchingRows, firstYear, lastYear);
    // Grouped now, so the first import does not pay for it player by player.
    for (const CCsvRowList* list :
         {&g_statsFieldingRows, &g_statsMasterRows, &g_statsBattingRows, &g_statsPitchingRows})
        list->RowsOf(std::string());
}
} // namespace

std::string CCsvRowList::NormalizeId(const std::string& id) const {
    return m_key == EKey::MasterRow ? ToUpperLatin1(id) : ToLowerAscii(id);
}

std::string CCsvRowList::KeyOf(const std::string& text) const {
    return NormalizeId(GetRowField(text, m_key == EKey::MasterRow ? 0 : 1));
}

const std::vector<int>& CCsvRowList::RowsOf(const std::string& id) const {
    if (!m_indexed) {
        m_index.clear();
        for (int i = 0; i < GetSize(); ++i)
            m_index[KeyOf(m_rows[static_cast<std::size_t>(i)]->m_text)].push_back(i);
        m_indexed = true;
    }
    static const std::vector<int> none;
    const auto found = m_index.find(NormalizeId(id));
    return found != m_index.end() ? found->second : none;
}

std::string GetRowField(const std::string& text, int column) {
    std::size_t start = 0;
    for (int i = 0; i < column; ++i) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            return std::string();
        start = comma + 1;
    }
    const std::size_t comma = text.find(',', start);
    const std::size_t end = comma == std::string::npos ? text.size() : comma;
    std::string field = text.substr(start, end - start);
    StripCsvFieldQuotes(field);
    return field;
}

int GetRowNumber(const std::string& text, int column) { return ParseIntLikeAtoi(GetRowField(text, column)); }

void NormalizeStatsRow(std::string& text) {
    const std::string first = GetRowField(text, 0);
    if (first != "0" && ParseIntLikeAtoi(first) == 0)
        text.insert(0, "0,");
}

void ClearStatsDatabase() {
    DeleteAllObjects(g_statsFieldingRows);
    DeleteAllObjects(g_statsMasterRows);
    DeleteAllObjects(g_statsBattingRows);
    DeleteAllObjects(g_statsPitchingRows);
}

void LoadStatsDatabase(const std::string& folder, int year) {
    LoadDatabase(folder, year, year - 30, year + 30);
}

void LoadStatsDatabaseForRollover(const std::string& folder, int year) {
    LoadDatabase(folder, year, year, year + 30);
}

bool IsStatsDatabaseVersion4() { return g_league == nullptr || g_league->m_isHistoricImport != 0; }

EStatsLayout StatsFileLayout(const std::string& path) {
    const std::string name = path.substr(path.find_last_of("/\\") + 1);
    const CLayoutMark* mark = nullptr;
    for (const CLayoutMark* candidate : LAYOUT_MARKS)
        if (ToUpperLatin1(name) == ToUpperLatin1(candidate->file))
            mark = candidate;
    if (mark == nullptr)
        return EStatsLayout::Unknown;
    std::FILE* file = OpenFile(path, "rb");
    if (file == nullptr)
        return EStatsLayout::Absent;
    std::string header;
    const bool read = ReadWholeLine(file, header);
    std::fclose(file);
    if (!read)
        return EStatsLayout::Absent;
    StripSpreadsheetAdditions(header);
    if (ColumnName(header, mark->version4Column) == mark->version4)
        return EStatsLayout::Version4;
    if (ColumnName(header, mark->version3Column) == mark->version3)
        return EStatsLayout::Version3;
    return EStatsLayout::Unknown;
}

bool CheckStatsDatabaseLayout(const std::string& folder) {
    const bool version4 = IsStatsDatabaseVersion4();
    return CheckFileLayout(folder, BATTING_MARK, version4) &&
           CheckFileLayout(folder, FIELDING_MARK, version4);
}

bool CheckTeamsFileLayout(const std::string& folder, bool version4) {
    return CheckFileLayout(folder, TEAMS_MARK, version4);
}

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The quoted field whose opening quote is at `quote`: its text, "" read as one quote and a comma
// as a blank (kept, it would split the field for every reader), and where it ends (its comma, or
// npos at the line's end). Nothing when the quote is never closed.
std::optional<std::pair<std::string, std::size_t>> QuotedField(const std::string& line, std::size_t quote) {
    std::string field;
    for (std::size_t i = quote + 1; i < line.size(); ++i) {
        if (line[i] != '"') {
            field += line[i] == ',' ? ' ' : line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            ++i;
        } else {
            // What follows the closing quote up to the comma stays with the field.
            const std::size_t end = line.find(',', i);
            field += line.substr(i + 1, (end == std::string::npos ? line.size() : end) - i - 1);
            return std::pair{std::move(field), end};
        }
    }
    return std::nullopt;
}
} // namespace

void StripSpreadsheetAdditions(std::string& line) {
    if (line.compare(0, 3, "\xEF\xBB\xBF") == 0)
        line.erase(0, 3);
    // Most lines of a database hold nothing to strip.
    if (line.find_first_of(" \t\"") == std::string::npos)
        return;
    std::string plain;
    plain.reserve(line.size());
    for (std::size_t at = 0;;) {
        std::size_t first = at;
        while (first < line.size() && IsBlank(line[first]))
            ++first;
        std::string field;
        std::size_t end = line.find(',', at);
        const auto quoted =
            first < line.size() && line[first] == '"' ? QuotedField(line, first) : std::nullopt;
        if (quoted)
            std::tie(field, end) = *quoted;
        else
            field = line.substr(at, (end == std::string::npos ? line.size() : end) - at);
        std::size_t from = 0;
        std::size_t to = field.size();
        while (from < to && IsBlank(field[from]))
            ++from;
        while (to > from && IsBlank(field[to - 1]))
            --to;
        plain.append(field, from, to - from);
        if (end == std::string::npos)
            break;
        plain += ',';
        at = end + 1;
    }
    line = std::move(plain);
}

int ParseDatabasePosition(const std::string& text) {
    static const struct {
        const char* text;
        int code;
    } positions[] = {{"C", 2},  {"1B", 3}, {"2B", 4}, {"3B", 5}, {"SS", 6},
                     {"LF", 7}, {"CF", 8}, {"RF", 9}, {"P", 1},  {"OF", 8}};
    for (const auto& position : positions)
        if (text == position.text)
            return position.code;
    return ParseDatabasePositionLetter(text);
}

int ParseDatabasePositionLetter(const std::string& text) {
    if (text.size() != 1)
        return 0;
    switch (text[0]) {
    case 'C':
        return 2;
    case '1':
        return 3;
    case '2':
        return 4;
    case '3':
        return 5;
    case 'S':
        return 6;
    case 'L':
        return 7;
    case 'R':
        return 9;
    case 'P':
        return 1;
    case 'O':
        return 8;
    case 'D':
        return 10;
    default:
        return 0;
    }
}
