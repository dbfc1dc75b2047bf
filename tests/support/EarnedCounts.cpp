/*
 * Counts what the league's files hold and compares two such counts. CountEarned reads the record
 * book, both player lists and the history logs into local objects, so a test can call it before
 * and after a command and hand both results to EarnedFewer. That function walks a table of member
 * pointers and describes the counts that dropped.
 */
#include "support/EarnedCounts.h"

#include <cstdio>

#include "history/HallOfFame.h"
#include "history/LeagueHistoryScreen.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "platform/files.h"

namespace {

struct CCountName {
    int CEarnedCounts::*count;
    const char* name;
};

// EarnedFewer sees only the fields listed here; a new field of CEarnedCounts needs a row, or its
// loss goes unreported.
const CCountName COUNT_NAMES[] = {
    {&CEarnedCounts::records, "record book entries (records.dat)"},
    {&CEarnedCounts::careerRows, "career rows (players.dat and retired.dat)"},
    {&CEarnedCounts::retiredCareerRows, "career rows of the retired players (retired.dat)"},
    {&CEarnedCounts::retiredPlayers, "retired players (retired.dat)"},
    {&CEarnedCounts::hallOfFame, "hall of fame members (retired.dat)"},
    {&CEarnedCounts::historyLines, "league history lines (news/l*.txt)"},
};

// The history logs' codes, as the history screen lists them (the career leaders board, a
// report written anew each time it is shown, is none of them).
const int HISTORY_LOGS[] = {CMD_HISTORY_LEAGUE_HISTORY,     CMD_HISTORY_NO_HITTERS,
                            CMD_HISTORY_THREE_HOMERS,       CMD_HISTORY_SIX_HITS,
                            CMD_HISTORY_FIFTEEN_STRIKEOUTS, CMD_HISTORY_FIFTY_HOMER_SEASONS,
                            CMD_HISTORY_TWENTY_WIN_SEASONS};

int CountRecords() {
    CRecordBook book;
    book.Load();
    int records = 0;
    for (const auto& section : book.m_leagueSections)
        for (const CRecordBookEntry& entry : section)
            records += entry.IsEmpty() ? 0 : 1;
    for (const auto& section : book.m_teamSections)
        for (const CRecordBookEntry& entry : section)
            records += entry.IsEmpty() ? 0 : 1;
    return records;
}

// The season rows of the players of the list; of players.dat's, only the used slots (a
// retired player's record keeps the mark of the slot he left empty).
int CountCareerRows(const CPlayerList& players, bool usedSlotsOnly) {
    int rows = 0;
    for (const auto& player : players) {
        if (usedSlotsOnly && player->m_isEmptySlot != 0)
            continue;
        // A year of 0 marks an unused row. A player with five batting and two pitching rows in use
        // adds 7, even where the years coincide.
        for (const CBattingSeason& row : player->m_battingHistory)
            rows += row.m_year != 0 ? 1 : 0;
        for (const CPitchingSeason& row : player->m_pitchingHistory)
            rows += row.m_year != 0 ? 1 : 0;
    }
    return rows;
}

int CountHistoryLines() {
    int lines = 0;
    for (const int code : HISTORY_LOGS) {
        std::FILE* file = OpenFile(CLeagueHistoryScreen::SectionPath(code), "rb");
        // A log that can't be opened counts as no lines, so one that disappears shows up as a
        // drop.
        if (file == nullptr)
            continue;
        std::string line;
        while (ReadWholeLine(file, line))
            lines += line.empty() ? 0 : 1;
        std::fclose(file);
    }
    return lines;
}

} // namespace

CEarnedCounts CountEarned() {
    CEarnedCounts counts;
    counts.records = CountRecords();
    CPlayerList players;
    LoadAllPlayers(players);
    CPlayerList retired;
    LoadRetiredPlayers(retired);
    counts.retiredCareerRows = CountCareerRows(retired, false);
    // Adding the retired rows keeps the total level when a player retires: 40 + 10 rows become 33
    // + 17 if he takes 7 along, still 50.
    counts.careerRows = CountCareerRows(players, true) + counts.retiredCareerRows;
    counts.retiredPlayers = static_cast<int>(retired.size());
    counts.hallOfFame = static_cast<int>(CollectInductees(retired).size());
    counts.historyLines = CountHistoryLines();
    return counts;
}

std::vector<std::string> EarnedFewer(const CEarnedCounts& before, const CEarnedCounts& after) {
    std::vector<std::string> fewer;
    for (const CCountName& count : COUNT_NAMES) {
        const int was = before.*count.count;
        const int is = after.*count.count;
        // Equal or higher counts add nothing. For 12 records before and 9 after, the line reads
        // "record book entries (records.dat): 12 before, 9 after (3 fewer)".
        if (is < was)
            fewer.push_back(std::string(count.name) + ": " + std::to_string(was) + " before, " + std::to_string(is) +
                            " after (" + std::to_string(was - is) + " fewer)");
    }
    return fewer;
}
