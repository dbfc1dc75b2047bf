// The record book's page tables, the texts of an entry and the typed edits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>

#include "history/RecordBookCategories.h"
#include "league/RecordBook.h"

namespace {

// The tests take the record book's helpers one by one, without a screen or a file: a field code is
// resolved to a page, an entry and a field, a stored entry is turned into texts, and a typed
// answer is written into an entry. Each record has four codes in a row, the value first and the
// date or year last. The text and edit tests start from an entry of zero bytes, which counts as
// unset, so every field that matters is set in the test itself.
CRecordBookEntry Zero() {
    CRecordBookEntry record;
    std::memset(&record, 0, sizeof record);
    return record;
}

} // namespace

TEST(RecordBookPages, CodesAddressThePageEntriesAndFields) {
    const auto first = FindRecordFieldCode(10);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->entry, RECORD_BATTING_AVERAGE);
    EXPECT_EQ(first->field, RECORD_FIELD_VALUE);
    EXPECT_FALSE(first->page->teamBook);

    // The single-game page runs from entry 36 to entry 34, four codes a record.
    const auto gameFirst = FindRecordFieldCode(200);
    // 255 - 200 = 55, which is 13 x 4 + 3: the last field of the page's fourteenth record.
    const auto gameLast = FindRecordFieldCode(255);
    ASSERT_TRUE(gameFirst && gameLast);
    EXPECT_EQ(gameFirst->entry, 36);
    EXPECT_EQ(gameLast->entry, 34);
    EXPECT_EQ(gameLast->field, RECORD_FIELD_WHEN);
    EXPECT_TRUE(gameLast->page->IsDated());

    // 428..431: entry 33 on the team pitching page, with the year only.
    for (int code = 428; code <= 431; ++code) {
        const auto target = FindRecordFieldCode(code);
        ASSERT_TRUE(target) << code;
        EXPECT_EQ(target->entry, RECORD_GAME_STRIKEOUTS);
        // The offset from the record's first code is the field number, 0 to 3.
        EXPECT_EQ(target->field, code - 428);
        EXPECT_TRUE(target->page->teamBook);
        EXPECT_FALSE(target->page->IsDated());
    }

    // Codes at the edges and in the gaps between pages. The league batting page has 16 records
    // from code 10, so 10 + 16 x 4 = 74 is the first code past it; 199 and 256 enclose the
    // single-game page.
    for (int code : {9, 74, 99, 144, 199, 256, 309, 362, 399, 432, 500})
        EXPECT_FALSE(FindRecordFieldCode(code)) << code;
}

TEST(RecordBookPages, NoCodeReachesAReservedOrUnshownEntry) {
    // Entries without a category, so neither book may show them. The second set holds entries that
    // only the team pages leave out.
    const std::set<int> reserved = {7, 9, 11, 14, 15, 28};
    const std::set<int> teamHidden = {1, 5, 17, 21, 24, 26, 32, 34};
    std::set<int> league;
    std::set<int> team;
    // Tries a whole range of codes instead of walking the page tables, so a code that resolves by
    // mistake is found too.
    for (int code = 0; code < 1000; ++code) {
        const auto target = FindRecordFieldCode(code);
        if (!target)
            continue;
        EXPECT_EQ(reserved.count(target->entry), 0u) << code;
        EXPECT_NE(FindRecordCategory(target->entry), nullptr) << code;
        (target->page->teamBook ? team : league).insert(target->entry);
    }
    // The sets reduce the four codes of a record to one entry, so these are counts of records, not
    // of codes.
    EXPECT_EQ(league.size(), 41u);
    EXPECT_EQ(team.size(), 21u);
    for (int entry : team) {
        EXPECT_EQ(teamHidden.count(entry), 0u) << entry;
        // An entry at or above this limit must not be reachable through a team page.
        EXPECT_LT(entry, RECORD_BOOK_TEAM_ENTRIES);
    }
    for (int entry : reserved)
        EXPECT_EQ(FindRecordCategory(entry), nullptr);
    // Only the league books have a single-game page.
    EXPECT_EQ(FindRecordPage(true, RECORD_PAGE_SINGLE_GAME), nullptr);
    // The two captions entry 33 has; one caption for both kinds elsewhere.
    EXPECT_EQ(RecordCaption(*FindRecordCategory(33), false), "STRIKEOUTS");
    EXPECT_EQ(RecordCaption(*FindRecordCategory(33), true), "K's IN ONE GAME");
    EXPECT_EQ(RecordCaption(*FindRecordCategory(29), true), "EARNED RUN AVERAGE");
}

// A record nobody holds reads as not yet set, not as a record of .000 in year 0; once any
// field has something, every field shows as stored.
TEST(RecordBookTexts, UnsetFullAndOddEntriesShowAsStored) {
    CRecordBookEntry record = Zero();
    EXPECT_TRUE(IsRecordUnset(record));
    // One entry for each way a value is written: three decimals, two decimals and a whole number.
    for (int entry : {RECORD_BATTING_AVERAGE, RECORD_EARNED_RUN_AVERAGE, RECORD_HOME_RUNS})
        EXPECT_EQ(RecordValueText(entry, record), "Not yet set") << entry;
    EXPECT_EQ(RecordHolderText(record), "");
    EXPECT_EQ(RecordTeamText(record), "");
    EXPECT_EQ(RecordWhenText(record, false), "");
    EXPECT_EQ(RecordWhenText(record, true), "");
    // One field other than zero is enough to make the record count as set; its year then shows as
    // a plain 0.
    record.m_count = 3; // a triples record of nobody yet
    EXPECT_FALSE(IsRecordUnset(record));
    EXPECT_EQ(RecordValueText(RECORD_HOME_RUNS, record), "3");
    EXPECT_EQ(RecordWhenText(record, false), "0");
    record = Zero();
    // A holder's name alone also makes the record set, so the zero average and the zero date now
    // appear as figures.
    record.SetHolderName("Babe Smith");
    EXPECT_EQ(RecordValueText(RECORD_BATTING_AVERAGE, record), ".000");
    EXPECT_EQ(RecordWhenText(record, true), "0/0/0");

    // Fields filled to the last byte have no terminator: the texts stop at the field's end.
    std::memset(record.m_holderName, 'H', sizeof record.m_holderName);
    std::memset(record.m_teamName, 'T', sizeof record.m_teamName);
    record.m_day = 31;
    record.m_month = 12;
    record.m_year = 1999;
    // Rounds to .400 with three decimals and no leading zero, and to 0.40 with two decimals and
    // the zero kept. The count of the same entry does not show in either text.
    record.m_rate = 0.3996;
    record.m_count = 2'000'000;
    EXPECT_EQ(RecordHolderText(record), std::string(40, 'H'));
    EXPECT_EQ(RecordTeamText(record), std::string(20, 'T'));
    EXPECT_EQ(RecordWhenText(record, true), "12/31/1999");
    EXPECT_EQ(RecordValueText(RECORD_BATTING_AVERAGE, record), ".400");
    EXPECT_EQ(RecordValueText(RECORD_EARNED_RUN_AVERAGE, record), "0.40");
    EXPECT_EQ(RecordValueText(RECORD_AT_BATS, record), "2000000");

    // Odd stored values must come out as text too: the average reads "nan" and the negative year
    // keeps its sign.
    record.m_rate = std::numeric_limits<double>::quiet_NaN();
    record.m_year = -5;
    EXPECT_EQ(RecordValueText(RECORD_BATTING_AVERAGE, record), "nan");
    EXPECT_EQ(RecordWhenText(record, false), "-5");
}

TEST(RecordBookEdits, TypedAnswersConvertAsTheCRuntime) {
    // One row is an entry, a field and a typed text, followed by the whole state expected
    // afterwards. Fields the edit must leave alone are listed with their starting values, so a
    // stray change fails the row.
    struct Case {
        int entry;
        int field;
        bool dated;
        std::string typed;
        double rate;
        int count;
        int month;
        int day;
        int year;
    };
    // Starting from count 7, rate 0.25, date 1/2/3.
    const Case cases[] = {
        {RECORD_BATTING_AVERAGE, RECORD_FIELD_VALUE, false, ".4055", 0.4055, 7, 1, 2, 3},
        {RECORD_EARNED_RUN_AVERAGE, RECORD_FIELD_VALUE, false, " 3.46 era", 3.46, 7, 1, 2, 3},
        {RECORD_EARNED_RUN_AVERAGE, RECORD_FIELD_VALUE, false, "none", 0.0, 7, 1, 2, 3},
        {RECORD_AT_BATS, RECORD_FIELD_VALUE, false, "700", 0.25, 700, 1, 2, 3},
        {RECORD_AT_BATS, RECORD_FIELD_VALUE, false, "12 games", 0.25, 12, 1, 2, 3},
        {RECORD_AT_BATS, RECORD_FIELD_VALUE, false, "1.75", 0.25, 1, 1, 2, 3},
        {RECORD_AT_BATS, RECORD_FIELD_VALUE, false, "many", 0.25, 0, 1, 2, 3},
        {RECORD_AT_BATS, RECORD_FIELD_VALUE, false, "-40", 0.25, -40, 1, 2, 3},
        {RECORD_AT_BATS, RECORD_FIELD_VALUE, false, "99999999999", 0.25, 2147483647, 1, 2, 3},
        {RECORD_AT_BATS, RECORD_FIELD_VALUE, false, "", 0.25, 7, 1, 2, 3}, // Escape keeps
        {RECORD_AT_BATS, RECORD_FIELD_WHEN, false, "1987", 0.25, 7, 1, 2, 1987},
        {RECORD_AT_BATS, RECORD_FIELD_WHEN, false, "", 0.25, 7, 1, 2, 3},
        {RECORD_GAME_HITS, RECORD_FIELD_WHEN, true, "4,13,1951", 0.25, 7, 4, 13, 1951},
        {RECORD_GAME_HITS, RECORD_FIELD_WHEN, true, "4/13/1951", 0.25, 7, 4, 0, 0},
        {RECORD_GAME_HITS, RECORD_FIELD_WHEN, true, "4, 13, 1951", 0.25, 7, 4, 13, 1951},
        {RECORD_GAME_HITS, RECORD_FIELD_WHEN, true, "4,13", 0.25, 7, 4, 13, 0},
        {RECORD_GAME_HITS, RECORD_FIELD_WHEN, true, "2,30,-1,9", 0.25, 7, 2, 30, -1},
        {RECORD_GAME_HITS, RECORD_FIELD_WHEN, true, "", 0.25, 7, 1, 2, 3}, // the whole date stays
    };
    // Numbers are read from the start of the text up to the first character that does not fit.
    // "1.75" gives the count 1, "many" gives 0 and "99999999999" stops at 2147483647. A date needs
    // commas: "4/13/1951" yields month 4, and day and year become 0.
    for (const Case& c : cases) {
        CRecordBookEntry record = Zero();
        record.m_count = 7;
        record.m_rate = 0.25;
        record.m_month = 1;
        record.m_day = 2;
        record.m_year = 3;
        // Id and name are set so that the checks below can show that editing a value or a date
        // does not touch the holder.
        record.m_playerId = 77;
        record.SetHolderName("Old Holder");
        ApplyRecordEdit(record, c.entry, c.field, c.dated, c.typed);
        // Names the typed text in a failure message, as all rows share the same checks.
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        EXPECT_DOUBLE_EQ(record.m_rate, c.rate);
        EXPECT_EQ(record.m_count, c.count);
        EXPECT_EQ(record.m_month, c.month);
        EXPECT_EQ(record.m_day, c.day);
        EXPECT_EQ(record.m_year, c.year);
        EXPECT_EQ(record.m_playerId, 77);
        EXPECT_EQ(record.GetHolderName(), "Old Holder");
    }
}

TEST(RecordBookEdits, NamesAreCutToTheFieldAndCannotForgeLinksOrLines) {
    CRecordBookEntry record = Zero();
    record.m_playerId = 12;
    record.m_count = 61;
    // 45 and 25 characters go into fields of 40 and 20; the rest is dropped.
    ApplyRecordEdit(record, RECORD_HOME_RUNS, RECORD_FIELD_HOLDER, false, std::string(45, 'n'));
    ApplyRecordEdit(record, RECORD_HOME_RUNS, RECORD_FIELD_TEAM, false, std::string(25, 't'));
    EXPECT_EQ(RecordHolderText(record), std::string(40, 'n'));
    EXPECT_EQ(RecordTeamText(record), std::string(20, 't'));
    // Typing a new holder's name does not change the stored player id or the count.
    EXPECT_EQ(record.m_playerId, 12);
    EXPECT_EQ(record.m_count, 61);

    // The byte A7 and the line break are removed, while "$" and ".htm" stay. The x after \xA7 also
    // ends the escape; a hex digit in its place would be read as part of it.
    ApplyRecordEdit(record, RECORD_HOME_RUNS, RECORD_FIELD_HOLDER, false, "Ruth\xA7x.htm$\nBabe");
    // An empty answer keeps the stored team, as it does for values and dates.
    ApplyRecordEdit(record, RECORD_HOME_RUNS, RECORD_FIELD_TEAM, false, "");
    EXPECT_EQ(RecordHolderText(record), "Ruthx.htm$Babe");
    EXPECT_EQ(RecordTeamText(record), std::string(20, 't'));
}
