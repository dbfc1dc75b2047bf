/*
 * Ties each record's entry number to its captions, its kind of value and its place on a page, and
 * converts between stored records and text. A button code goes through FindRecordFieldCode, which
 * finds the page, the entry and the field; ApplyRecordEdit then stores the typed answer there. For
 * display, ShownRecordTexts builds the four texts from the single-text functions and blanks those
 * with nothing to show. The tables are constant and nothing is remembered between calls, so the
 * lists and code bases must agree with each other as written.
 */
#include "history/RecordBookCategories.h"

#include <array>

#include "common/helpers.h"
#include "league/RecordBook.h"
#include "platform/files.h"

namespace {

using enum ERecordValueKind;
using enum ERecordTimeKind;

// Entries 7, 9, 11, 14, 15 and 28 are reserved: no row, so nothing shows or edits them.
const CRecordCategory CATEGORIES[] = {
    {0, "BATTING AVERAGE", "BATTING AVERAGE", AVERAGE_3, YEAR},
    {1, "ROOKIE AVG", nullptr, AVERAGE_3, YEAR}, // team books keep it, never show it
    {2, "AT BATS", "AT BATS", COUNT, YEAR},
    {3, "RUNS", "RUNS", COUNT, YEAR},
    {4, "HITS", "HITS", COUNT, YEAR},
    {5, "ROOKIE HITS", nullptr, COUNT, YEAR},
    {6, "HITTING STREAK", "HITTING STREAK", COUNT, YEAR},
    {8, "DOUBLES", "DOUBLES", COUNT, YEAR},
    {10, "TRIPLES", "TRIPLES", COUNT, YEAR},
    {12, "HOMERUNS", "HOMERUNS", COUNT, YEAR},
    {13, "ROOKIE HR", "ROOKIE HR", COUNT, YEAR},
    {16, "RBI", "RBI", COUNT, YEAR},
    {17, "ROOKIE RBI", nullptr, COUNT, YEAR},
    {18, "WALKS", "WALKS", COUNT, YEAR},
    {19, "STRIKEOUTS", "STRIKEOUTS", COUNT, YEAR},
    {20, "STOLEN BASES", "STOLEN BASES", COUNT, YEAR},
    {21, "GAMES STARTED", nullptr, COUNT, YEAR},
    {22, "GAMES", "GAMES", COUNT, YEAR},
    {23, "WINS", "WINS", COUNT, YEAR},
    {24, "ROOKIE WINS", nullptr, COUNT, YEAR},
    {25, "SAVES", "SAVES", COUNT, YEAR},
    {26, "ROOKIE SAVES", nullptr, COUNT, YEAR},
    {27, "LOSSES", "LOSSES", COUNT, YEAR},
    {29, "EARNED RUN AVERAGE", "EARNED RUN AVERAGE", AVERAGE_2, YEAR},
    {30, "BASES ON BALLS", "BASES ON BALLS", COUNT, YEAR},
    {31, "STRIKEOUTS", "STRIKEOUTS", COUNT, YEAR},
    {32, "ROOKIE STRIKEOUTS", nullptr, COUNT, YEAR},
    {33, "STRIKEOUTS", "K's IN ONE GAME", COUNT, DATE},
    {34, "BASES ON BALLS", nullptr, COUNT, DATE},
    {35, "AT BATS X INNINGS", nullptr, COUNT, DATE},
    {36, "AT BATS 9 INNINGS", nullptr, COUNT, DATE},
    {37, "RUNS", nullptr, COUNT, DATE},
    {38, "HITS X INNINGS", nullptr, COUNT, DATE},
    {39, "HITS 9 INNINGS", nullptr, COUNT, DATE},
    {40, "DOUBLES", nullptr, COUNT, DATE},
    {41, "TRIPLES", nullptr, COUNT, DATE},
    {42, "HOMERUNS", nullptr, COUNT, DATE},
    {43, "BASES ON BALLS", nullptr, COUNT, DATE},
    {44, "STRIKEOUTS", nullptr, COUNT, DATE},
    {45, "RBI", nullptr, COUNT, DATE},
    {46, "STOLEN BASES", nullptr, COUNT, DATE},
};

// The position in a list fixes both the panel's place and its four button codes, so reordering a
// list moves the codes too. An entry listed here needs a row in CATEGORIES, or the record book
// screen skips its panel and leaves a gap.
constexpr int LEAGUE_BATTING[] = {0, 2, 4, 8, 10, 12, 16, 3, 18, 19, 20, 6, 1, 5, 13, 17};
constexpr int LEAGUE_PITCHING[] = {29, 22, 21, 23, 27, 25, 30, 31, 24, 26, 32};
constexpr int LEAGUE_SINGLE_GAME[] = {36, 35, 39, 38, 40, 41, 42, 45, 37, 46, 43, 44, 33, 34};
// The team lists hold only entries with a team caption; one without it would be drawn with an
// empty heading.
constexpr int TEAM_BATTING[] = {0, 2, 4, 8, 10, 12, 16, 3, 18, 19, 20, 6, 13};
constexpr int TEAM_PITCHING[] = {29, 22, 23, 27, 25, 30, 31, 33};

// Each record takes four codes, so the ranges are 10..73, 100..143, 200..255, 310..361 and
// 400..431. They must not overlap, since the first page that matches wins, and must stay below
// 500, where the report and team codes begin. League batting has room for six more records before
// it meets 100.
const std::array<CRecordPage, 5> PAGES = {{
    {false, RECORD_PAGE_BATTING, 10, LEAGUE_BATTING},
    {false, RECORD_PAGE_PITCHING, 100, LEAGUE_PITCHING},
    {false, RECORD_PAGE_SINGLE_GAME, 200, LEAGUE_SINGLE_GAME},
    {true, RECORD_PAGE_BATTING, 310, TEAM_BATTING},
    {true, RECORD_PAGE_PITCHING, 400, TEAM_PITCHING},
}};

} // namespace

// Searches by number instead of indexing, because the reserved entries leave gaps: entry 8 is the
// eighth row, not the ninth.
const CRecordCategory* FindRecordCategory(int entry) {
    for (const CRecordCategory& category : CATEGORIES)
        if (category.entry == entry)
            return &category;
    return nullptr;
}

// A null caption becomes an empty string, as a std::string cannot be built from a null pointer.
std::string RecordCaption(const CRecordCategory& category, bool teamBook) {
    const char* caption = teamBook ? category.teamCaption : category.leagueCaption;
    return caption ? caption : "";
}

// An entry without a category counts as no average, so its value is read from and written to
// m_count.
bool IsAverageRecord(int entry) {
    const CRecordCategory* category = FindRecordCategory(entry);
    return category && category->value != COUNT;
}

std::span<const CRecordPage> RecordPages() { return PAGES; }

const CRecordPage* FindRecordPage(bool teamBook, int page) {
    for (const CRecordPage& candidate : PAGES)
        if (candidate.teamBook == teamBook && candidate.page == page)
            return &candidate;
    return nullptr;
}

// Code 217 lies on the page based at 200: 17 / 4 gives position 4, which is entry 40, and 17 % 4
// gives field 1, the holder. Codes in the gaps between pages give no result.
std::optional<CRecordFieldCode> FindRecordFieldCode(int code) {
    for (const CRecordPage& page : PAGES) {
        if (code < page.codeBase || code > page.LastCode())
            continue;
        const int position = (code - page.codeBase) / RECORD_FIELDS;
        return CRecordFieldCode{&page, position, page.entries[static_cast<std::size_t>(position)],
                                (code - page.codeBase) % RECORD_FIELDS};
    }
    return std::nullopt;
}

// One filled part is enough to make a record count as set, so a record with just a year is shown
// with that year and a blank value instead of "Not yet set".
bool IsRecordUnset(const CRecordBookEntry& record) {
    return record.IsEmpty() && record.m_teamName[0] == 0 && record.m_count == 0 && record.m_rate == 0.0 &&
           record.m_year == 0 && record.m_month == 0 && record.m_day == 0;
}

// The unset test comes first, so that a blank record does not read as a zero figure.
std::string RecordValueText(int entry, const CRecordBookEntry& record) {
    if (IsRecordUnset(record))
        return "Not yet set";
    const CRecordCategory* category = FindRecordCategory(entry);
    if (category && category->value == AVERAGE_3)
        return FormatDecimal(record.m_rate, 3);
    if (category && category->value == AVERAGE_2)
        return FormatDecimal(record.m_rate, 2);
    return IntToString(record.m_count);
}

std::string RecordHolderText(const CRecordBookEntry& record) { return record.GetHolderName(); }

std::string RecordTeamText(const CRecordBookEntry& record) { return record.GetTeamName(); }

std::string RecordWhenText(const CRecordBookEntry& record, bool dated) {
    if (IsRecordUnset(record))
        return {};
    if (!dated)
        return IntToString(record.m_year);
    return IntToString(record.m_month) + "/" + IntToString(record.m_day) + "/" + IntToString(record.m_year);
}

void ShownRecordTexts(int entry, const CRecordBookEntry& record, bool dated,
                      std::string (&texts)[RECORD_FIELDS]) {
    texts[RECORD_FIELD_VALUE] = RecordValueText(entry, record);
    texts[RECORD_FIELD_HOLDER] = RecordHolderText(record);
    texts[RECORD_FIELD_TEAM] = RecordTeamText(record);
    texts[RECORD_FIELD_WHEN] = RecordWhenText(record, dated);
    // An unset record must leave here: its count and rate are zero, and the next test would wipe
    // "Not yet set".
    if (IsRecordUnset(record))
        return;
    if (IsAverageRecord(entry) ? record.m_rate == 0.0 : record.m_count == 0)
        texts[RECORD_FIELD_VALUE].clear();
    // A dated record loses its date only when all three parts are zero; month 4 and day 13 without
    // a year still show as "4/13/0".
    if (record.m_year == 0 && (!dated || (record.m_month == 0 && record.m_day == 0)))
        texts[RECORD_FIELD_WHEN].clear();
}

// Changes only the record in memory; the caller has to save the book afterwards.
void ApplyRecordEdit(CRecordBookEntry& record, int entry, int field, bool dated, const std::string& typed) {
    // An empty text keeps the field: a record set by play is never wiped by a slip of Return.
    if (typed.empty())
        return;
    switch (field) {
    case RECORD_FIELD_VALUE:
        // The entry decides which member takes the number, and the other is left alone: ".345" for
        // entry 0 goes to m_rate, "61" for entry 12 to m_count.
        if (IsAverageRecord(entry))
            record.m_rate = ParseDoubleLikeAtof(typed);
        else
            record.m_count = ParseIntLikeAtoi(typed);
        break;
    case RECORD_FIELD_HOLDER:
        record.SetHolderName(SanitizeName(typed));
        break;
    case RECORD_FIELD_TEAM:
        record.SetTeamName(SanitizeName(typed));
        break;
    case RECORD_FIELD_WHEN:
        // The order typed is month, day, year: "4,13,1951" stores 4, 13 and 1951.
        if (dated) {
            // The last part needs a comma after it to count as a field.
            const std::string line = typed + ",";
            record.m_month = ParseIntLikeAtoi(GetCsvField(0, line));
            record.m_day = ParseIntLikeAtoi(GetCsvField(1, line));
            record.m_year = ParseIntLikeAtoi(GetCsvField(2, line));
        } else {
            record.m_year = ParseIntLikeAtoi(typed);
        }
        break;
    default:
        break;
    }
}
