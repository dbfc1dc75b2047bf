// The career leaders report: nine batting and six pitching boards of the top 25 career totals,
// the retired players of retired.dat ranked together with the league's players.
#include <algorithm>
#include <vector>

#include "common/helpers.h"
#include "common/objectlists.h"
#include "league/CareerTotals.h"
#include "league/Player.h"
#include "league/sortpredicates.h"
#include "reports/LeagueReports.h"
#include "reports/ReportFile.h"
#include "reports/TextColumns.h"
#include "stats/BoxScore.h"

namespace {
constexpr int BOARD_ROWS = 25;
constexpr int RANK_WIDTH = 7;
constexpr int NAME_COLUMN_WIDTH = 30;

// Who may appear on a group's boards; each group builds its own list.
enum class EGroup { AVERAGE, BATTING, ERA, PITCHING };

enum class EValue { AVERAGE, COUNT, ERA, WON_LOST };

struct CBoard {
    const char* heading;
    EGroup group;
    int (*predicate)(const CPlayer*, const CPlayer*);
    EValue value;
    int (*total)(const CPlayerRecord&); // the COUNT boards' total
};

// In the order written; each group's boards follow one another, and each sort starts from
// the order the board before it left, so equal totals come out as they always have.
const CBoard BOARDS[] = {
    {"6  BATTING AVG TOP 25 (Minimum 2000 AB)", EGroup::AVERAGE, ComparePlayersCareerBattingAverage,
     EValue::AVERAGE, nullptr},
    {"6  HITS TOP 25", EGroup::BATTING, ComparePlayersCareerHits, EValue::COUNT, GetCareerHits},
    {"6  HOMERUNS TOP 25", EGroup::BATTING, ComparePlayersCareerHomeRuns, EValue::COUNT, GetCareerHomeRuns},
    {"6  RBI TOP 25", EGroup::BATTING, ComparePlayersCareerRbi, EValue::COUNT, GetCareerRbi},
    {"6  DOUBLES TOP 25", EGroup::BATTING, ComparePlayersCareerDoubles, EValue::COUNT, GetCareerDoubles},
    {"6  TRIPLES TOP 25", EGroup::BATTING, ComparePlayersCareerTriples, EValue::COUNT, GetCareerTriples},
    {"6  BASES ON BALLS TOP 25", EGroup::BATTING, ComparePlayersCareerWalks, EValue::COUNT, GetCareerWalks},
    {"6  RUNS TOP 25", EGroup::BATTING, ComparePlayersCareerRuns, EValue::COUNT, GetCareerRuns},
    {"6  STOLEN BASES TOP 25", EGroup::BATTING, ComparePlayersCareerStolenBases, EValue::COUNT,
     GetCareerStolenBases},
    {"6  ERA TOP 25  (Minimum 1000 IP)", EGroup::ERA, ComparePlayersCareerEra, EValue::ERA, nullptr},
    {"6  WINS TOP 25", EGroup::PITCHING, ComparePlayersCareerWins, EValue::WON_LOST, nullptr},
    {"6  STRIKEOUTS TOP 25", EGroup::PITCHING, ComparePlayersCareerStrikeoutsPitched, EValue::COUNT,
     GetCareerPitchingStrikeouts},
    {"6  COMPLETE GAMES TOP 25", EGroup::PITCHING, ComparePlayersCareerCompleteGames, EValue::COUNT,
     GetCareerCompleteGames},
    {"6  SHUTOUTS TOP 25", EGroup::PITCHING, ComparePlayersCareerShutouts, EValue::COUNT, GetCareerShutouts},
    {"6  SAVES TOP 25", EGroup::PITCHING, ComparePlayersCareerSaves, EValue::COUNT, GetCareerSaves},
};

bool Qualifies(const CPlayer& player, EGroup group) {
    switch (group) {
    case EGroup::AVERAGE:
        return GetCareerAtBats(player) >= 2000;
    case EGroup::BATTING:
        return player.m_isPitcher == 0;
    case EGroup::ERA:
        return GetCareerInningsPitched(player) >= 1000;
    case EGroup::PITCHING:
        return GetCareerInningsPitched(player) >= 10;
    }
    return false;
}

std::string WonLost(const CPlayer& player) {
    return IntToString(GetCareerWins(player)) + "-" + IntToString(GetCareerLosses(player));
}

std::string ValueText(const CBoard& board, const CPlayer& player) {
    switch (board.value) {
    case EValue::AVERAGE:
        return PadLeftToWidth(FormatDecimal(GetCareerBattingAverage(player), 3), 4);
    case EValue::COUNT:
        return PadLeftToWidth(IntToString(board.total(player)), 4);
    case EValue::ERA:
        return PadLeftToWidth(FormatDecimal(GetCareerEra(player), 2), 4) + "   (" +
               PadLeftToWidth(WonLost(player), 7) + ")";
    case EValue::WON_LOST:
        return WonLost(player);
    }
    return {};
}

void WriteBoard(CReportText& text, const CBoard& board, const std::vector<const CPlayer*>& list) {
    text.Blank();
    text.Line(board.heading);
    const int rows = std::min(static_cast<int>(list.size()), BOARD_ROWS);
    for (int rank = 1; rank <= rows; ++rank) {
        const CPlayer& player = *list[static_cast<std::size_t>(rank - 1)];
        std::string row = "3   " + IntToString(rank) + ")";
        PadWithBlanks(row, RANK_WIDTH);
        row += " " + SanitizeName(player.FirstName()) + " " + SanitizeName(player.LastName());
        if (player.m_isRetiring == 0)
            row += " *";
        PadWithBlanks(row, NAME_COLUMN_WIDTH);
        text.Line(row + ValueText(board, player));
    }
}

void WriteTitle(CReportText& text, const char* title) {
    text.Line(title);
    text.Blank();
    text.Line("1     (* = still active)");
    text.Blank();
}
} // namespace

bool WriteCareerLeadersReport() {
    // Each retired record is read once; the league's players are ranked in place, since
    // nothing here changes a player.
    CPlayerList retired;
    LoadRetiredPlayers(retired);
    std::vector<const CPlayer*> everyone;
    everyone.reserve(retired.size() + g_allPlayers.size());
    for (const auto& player : retired)
        everyone.push_back(player.get());
    for (const auto& player : g_allPlayers)
        if (player && player->m_isEmptySlot == 0)
            everyone.push_back(player.get());

    CReportText text;
    WriteTitle(text, "2  Career Batting Leaders ");
    std::vector<const CPlayer*> list;
    const CBoard* previous = nullptr;
    for (const CBoard& board : BOARDS) {
        if (previous == nullptr || previous->group != board.group) {
            list.clear();
            for (const CPlayer* player : everyone)
                if (Qualifies(*player, board.group))
                    list.push_back(player);
            if (board.group == EGroup::ERA) {
                text.Blank();
                text.Rule();
                WriteTitle(text, "2  Career Pitching Leaders ");
            }
        }
        g_sortDescending = board.group == EGroup::ERA ? 0 : 1;
        ShellSortObjects(list, board.predicate);
        WriteBoard(text, board, list);
        previous = &board;
    }
    g_sortDescending = 1;
    return WriteReportFile(text);
}
