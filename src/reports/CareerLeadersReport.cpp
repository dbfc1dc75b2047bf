// The career leaders report: nine batting and six pitching boards of the top 25 career totals,
// the retired players of retired.dat ranked together with the league's players.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/TextColumns.h"
#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/CareerTotals.h"
#include "league/Player.h"
#include "league/ReportFile.h"
#include "league/sortkeys.h"
#include "reports/LeagueReports.h"
#include "stats/BoxScore.h"

namespace {
constexpr int BOARD_ROWS = 25;
// The shortest rank text, "3   1)", has 6 characters and "3   25)" has 7, so padding to 7 starts
// every name in the same column.
constexpr int RANK_WIDTH = 7;
// Counted from the start of the row, so the rank column, the name and the star all share these 30
// characters.
constexpr int NAME_COLUMN_WIDTH = 30;

// Who may appear on a group's boards; each group builds its own list.
enum class EGroup { AVERAGE, BATTING, ERA, PITCHING };

// Chooses how ValueText prints a board's figure; it has to agree with the key the board's
// predicate sorts by, as nothing else ties the two together.
enum class EValue { AVERAGE, COUNT, ERA, WON_LOST };

// A candidate's career totals, added up once per report: the boards compare these, with the
// key types and the rules of the career sort predicates, so the boards come out the same.
struct CCandidate {
    // Borrowed: the player belongs to the retired list or to g_allPlayers, which must outlive the
    // candidate.
    const CPlayer* m_player;
    uint8_t m_isPitcher;
    // At bats and innings only decide who qualifies; no board prints or ranks by them.
    int m_atBats;
    int m_innings;
    double m_average;
    double m_era;
    int m_hits;
    int m_homeRuns;
    int m_rbi;
    int m_doubles;
    int m_triples;
    int m_walks;
    int m_runs;
    int m_stolenBases;
    int m_wins;
    // No board ranks by losses; they are here for the won-lost text beside the wins and the ERA.
    int m_losses;
    int m_strikeouts;
    int m_completeGames;
    int m_shutouts;
    int m_saves;
};

// The pitching keys move only pitchers ahead.
#define KORVANE_CAREER_BOARD_KEYS(X)                                                                         \
    X(CompareAverage, CCandidate, r->m_average, PLAIN, none)                                                 \
    X(CompareHits, CCandidate, r->m_hits, PLAIN, none)                                                       \
    X(CompareHomeRuns, CCandidate, r->m_homeRuns, PLAIN, none)                                               \
    X(CompareRbi, CCandidate, r->m_rbi, PLAIN, none)                                                         \
    X(CompareDoubles, CCandidate, r->m_doubles, PLAIN, none)                                                 \
    X(CompareTriples, CCandidate, r->m_triples, PLAIN, none)                                                 \
    X(CompareWalks, CCandidate, r->m_walks, PLAIN, none)                                                     \
    X(CompareRuns, CCandidate, r->m_runs, PLAIN, none)                                                       \
    X(CompareStolenBases, CCandidate, r->m_stolenBases, PLAIN, none)                                         \
    X(CompareEra, CCandidate, r->m_era, PITCHER, none)                                                       \
    X(CompareWins, CCandidate, r->m_wins, PITCHER, none)                                                     \
    X(CompareStrikeouts, CCandidate, r->m_strikeouts, PITCHER, none)                                         \
    X(CompareCompleteGames, CCandidate, r->m_completeGames, PITCHER, none)                                   \
    X(CompareShutouts, CCandidate, r->m_shutouts, PITCHER, none)                                             \
    X(CompareSaves, CCandidate, r->m_saves, PITCHER, none)

// Defines one comparison function for each row of the list above, under the name in its first
// column. BOARDS refers to them by those names, so a new board needs a key row first.
KORVANE_CAREER_BOARD_KEYS(KORVANE_DEFINE_SORT_PREDICATE)

struct CBoard {
    const char* heading;
    EGroup group;
    // Compares two candidates by the key of this board; the direction is not part of it but is set
    // in g_sortDescending before each sort.
    int (*predicate)(const CCandidate*, const CCandidate*);
    EValue value;
    // Null on the other boards, which is harmless because ValueText follows it only for COUNT. On
    // a COUNT board it must name the same total the predicate compares, or the figures printed
    // would not match the ranking.
    int CCandidate::*total; // the COUNT boards' total
};

// In the order written; each group's boards follow one another, and each sort starts from
// the order the board before it left, so equal totals come out as they always have.
const CBoard BOARDS[] = {
    {"6  BATTING AVG TOP 25 (Minimum 2000 AB)", EGroup::AVERAGE, CompareAverage, EValue::AVERAGE, nullptr},
    {"6  HITS TOP 25", EGroup::BATTING, CompareHits, EValue::COUNT, &CCandidate::m_hits},
    {"6  HOMERUNS TOP 25", EGroup::BATTING, CompareHomeRuns, EValue::COUNT, &CCandidate::m_homeRuns},
    {"6  RBI TOP 25", EGroup::BATTING, CompareRbi, EValue::COUNT, &CCandidate::m_rbi},
    {"6  DOUBLES TOP 25", EGroup::BATTING, CompareDoubles, EValue::COUNT, &CCandidate::m_doubles},
    {"6  TRIPLES TOP 25", EGroup::BATTING, CompareTriples, EValue::COUNT, &CCandidate::m_triples},
    {"6  BASES ON BALLS TOP 25", EGroup::BATTING, CompareWalks, EValue::COUNT, &CCandidate::m_walks},
    {"6  RUNS TOP 25", EGroup::BATTING, CompareRuns, EValue::COUNT, &CCandidate::m_runs},
    {"6  STOLEN BASES TOP 25", EGroup::BATTING, CompareStolenBases, EValue::COUNT,
     &CCandidate::m_stolenBases},
    {"6  ERA TOP 25  (Minimum 1000 IP)", EGroup::ERA, CompareEra, EValue::ERA, nullptr},
    {"6  WINS TOP 25", EGroup::PITCHING, CompareWins, EValue::WON_LOST, nullptr},
    {"6  STRIKEOUTS TOP 25", EGroup::PITCHING, CompareStrikeouts, EValue::COUNT, &CCandidate::m_strikeouts},
    {"6  COMPLETE GAMES TOP 25", EGroup::PITCHING, CompareCompleteGames, EValue::COUNT,
     &CCandidate::m_completeGames},
    {"6  SHUTOUTS TOP 25", EGroup::PITCHING, CompareShutouts, EValue::COUNT, &CCandidate::m_shutouts},
    {"6  SAVES TOP 25", EGroup::PITCHING, CompareSaves, EValue::COUNT, &CCandidate::m_saves},
};

// Calls every career getter once for a player, so that the many comparisons of fifteen sorts read
// plain fields instead of adding up the seasons again.
CCandidate MakeCandidate(const CPlayer& player) {
    // The values fill CCandidate by position. Most of them are ints, so a field added or moved in
    // the struct without the same change here would still compile and put totals under the wrong
    // heading.
    return {&player,
            player.m_isPitcher,
            GetCareerAtBats(player),
            GetCareerInningsPitched(player),
            GetCareerBattingAverage(player),
            GetCareerEra(player),
            GetCareerHits(player),
            GetCareerHomeRuns(player),
            GetCareerRbi(player),
            GetCareerDoubles(player),
            GetCareerTriples(player),
            GetCareerWalks(player),
            GetCareerRuns(player),
            GetCareerStolenBases(player),
            GetCareerWins(player),
            GetCareerLosses(player),
            GetCareerPitchingStrikeouts(player),
            GetCareerCompleteGames(player),
            GetCareerShutouts(player),
            GetCareerSaves(player)};
}

// The minimums are inclusive: 2000 at bats are enough for the average board and 1999 are not. Only
// the BATTING group looks at the pitcher flag; the other three go by at bats or innings alone.
bool Qualifies(const CCandidate& candidate, EGroup group) {
    switch (group) {
    case EGroup::AVERAGE:
        return candidate.m_atBats >= 2000;
    case EGroup::BATTING:
        return candidate.m_isPitcher == 0;
    case EGroup::ERA:
        return candidate.m_innings >= 1000;
    case EGroup::PITCHING:
        return candidate.m_innings >= 10;
    }
    // Each enumerator returns above, so this is reached only by a value outside the enum.
    return false;
}

std::string WonLost(const CCandidate& candidate) {
    return IntToString(candidate.m_wins) + "-" + IntToString(candidate.m_losses);
}

// Right-aligns the figure to 4 characters, except on the WON_LOST board, where the text follows
// the name column directly. An ERA of 3.10 with 95 wins and 80 losses gives "3.10   (  95-80)",
// the record being padded to 7.
std::string ValueText(const CBoard& board, const CCandidate& candidate) {
    switch (board.value) {
    case EValue::AVERAGE:
        return PadLeftToWidth(FormatDecimal(candidate.m_average, 3), 4);
    case EValue::COUNT:
        return PadLeftToWidth(IntToString(candidate.*board.total), 4);
    case EValue::ERA:
        return PadLeftToWidth(FormatDecimal(candidate.m_era, 2), 4) + "   (" +
               PadLeftToWidth(WonLost(candidate), 7) + ")";
    case EValue::WON_LOST:
        return WonLost(candidate);
    }
    return {};
}

// Prints the front of the list as it stands, so the caller must have sorted it by this board's
// key. A list shorter than 25 gives fewer rows, and an empty one leaves the heading alone.
void WriteBoard(CReportText& text, const CBoard& board, const std::vector<const CCandidate*>& list) {
    text.Blank();
    text.Line(board.heading);
    const int rows = std::min(static_cast<int>(list.size()), BOARD_ROWS);
    for (int rank = 1; rank <= rows; ++rank) {
        // Ranks count from 1 and the list from 0. Equal totals still get successive ranks, since
        // the rank is just the position.
        const CCandidate& candidate = *list[static_cast<std::size_t>(rank - 1)];
        const CPlayer& player = *candidate.m_player;
        std::string row = "3   " + IntToString(rank) + ")";
        PadWithBlanks(row, RANK_WIDTH);
        row += " " + SanitizeName(player.FirstName()) + " " + SanitizeName(player.LastName());
        if (player.m_isRetiring == 0)
            row += " *";
        PadWithBlanks(row, NAME_COLUMN_WIDTH);
        text.Line(row + ValueText(board, candidate));
    }
}

void WriteTitle(CReportText& text, const char* title) {
    text.Line(title);
    text.Blank();
    text.Line("1     (* = still active)");
    text.Blank();
}
} // namespace

// Builds the candidates once, then goes through BOARDS in order: a new group refills the list,
// each board sorts it again and writes its top rows.
bool WriteCareerLeadersReport() {
    // Each retired record is read once; the league's players are read in place, since
    // nothing here changes a player.
    CPlayerList retired;
    // This list has to live until the last board is written, because the candidates point at its
    // players.
    LoadRetiredPlayers(retired);
    std::vector<CCandidate> everyone;
    // An upper bound, as empty slots of the league are skipped below.
    everyone.reserve(retired.size() + g_allPlayers.size());
    for (const auto& player : retired)
        everyone.push_back(MakeCandidate(*player));
    for (const auto& player : g_allPlayers)
        if (player && player->m_isEmptySlot == 0)
            everyone.push_back(MakeCandidate(*player));

    CReportText text;
    WriteTitle(text, "2  Career Batting Leaders ");
    // Holds pointers into everyone, so nothing may be added to that vector from here on: a
    // reallocation would leave them dangling. Sorting moves only these pointers, never the
    // candidates.
    std::vector<const CCandidate*> list;
    const CBoard* previous = nullptr;
    for (const CBoard& board : BOARDS) {
        // The list is refilled only when the group changes, four times in all. Within a group it
        // keeps the order of the last board: the home run sort starts from the hits order. Rows of
        // one group placed apart in BOARDS would start afresh and could order their ties
        // differently.
        if (previous == nullptr || previous->group != board.group) {
            list.clear();
            for (const CCandidate& candidate : everyone)
                if (Qualifies(candidate, board.group))
                    list.push_back(&candidate);
            // ERA is the first pitching group, so its change of group is where the second half of
            // the report begins. Moving its row in BOARDS would move this title as well.
            if (board.group == EGroup::ERA) {
                text.Blank();
                text.Rule();
                WriteTitle(text, "2  Career Pitching Leaders ");
            }
        }
        // A low ERA is the better one, so that board alone sorts ascending. The direction is a
        // shared global and must be set before the sort.
        g_sortDescending = board.group == EGroup::ERA ? 0 : 1;
        ShellSortObjects(list, board.predicate);
        WriteBoard(text, board, list);
        previous = &board;
    }
    // Other code shares the direction, so it is left descending whichever board comes last in the
    // table.
    g_sortDescending = 1;
    return WriteReportFile(text);
}
