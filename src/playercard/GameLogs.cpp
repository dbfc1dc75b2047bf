// The game-by-game logs of the card's Game by Game sub-tab: the season's batting or pitching
// log entries as a small report in glog.txt of the league folder, shown in the card's box.
#include <array>
#include <string>

#include "common/TextColumns.h"
#include "common/helpers.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "playercard/PlayerViewer.h"
#include "stats/BoxScore.h"

namespace {

constexpr const char* FOOTER = "\n  * = Player of the Game\n\n";
constexpr int MAX_TEAM_NUMBER = 40;

std::string TwoDigits(int value) {
    std::string text(value < 10 ? 1 : 0, '0');
    text += IntToString(value);
    return text;
}

// The entries carry no year: they belong to the league's current season.
std::string GameDate(int month, int day) {
    return TwoDigits(month) + "/" + TwoDigits(day) + "/" + IntToString(g_league ? g_league->m_year : 0);
}

// Opponents' abbreviations padded to three characters, each team read once per report; a
// number that is no team gives three blanks.
class COpponentNames {
public:
    const std::string& Name(int team) {
        static const std::string none(3, ' ');
        if (team < 1 || team > MAX_TEAM_NUMBER)
            return none;
        std::string& name = m_names[static_cast<std::size_t>(team)];
        if (name.empty()) {
            name = GetTeamAbbreviation(team);
            PadWithBlanks(name, 3);
        }
        return name;
    }

private:
    std::array<std::string, MAX_TEAM_NUMBER + 1> m_names;
};

// Right-aligned to two characters.
std::string Column2(int value) {
    std::string text = IntToString(value);
    return text.size() < 2 ? " " + text : text;
}

std::string Decision(int decision) {
    switch (decision) {
    case 1:
        return " WIN  ";
    case 2:
        return "LOSS  ";
    case 3:
        return "SAVE  ";
    default:
        return "      ";
    }
}

std::string InningsPitched(const CPitchingLogEntry& entry) {
    std::string text = IntToString(entry.m_innings);
    if (entry.m_thirds > 0)
        text += std::string(".") + IntToString(entry.m_thirds);
    while (text.size() < 3)
        text.insert(text.begin(), ' ');
    return text;
}

bool WriteGameLog(const std::string& text) {
    // A failed write leaves whatever glog.txt held (the user is told); the caller must not show it.
    return WriteLeagueTextFile(CPlayerViewer::GameLogPath(), text);
}

} // namespace

std::string CPlayerViewer::GameLogPath() { return LeaguePath("glog.txt"); }

std::string CPlayerViewer::BattingGameLogText(const CPlayer& player) {
    std::string text = "6  Game-by-Game batting of " + player.FirstName() + " " + player.LastName() + " :\n";
    text += "\n";
    text += "6  DATE       OPP  # AB  R  H BI BB  K HR  PoG\n";
    COpponentNames opponents;
    // Doubles and triples are kept in the entries but not reported.
    for (const CBattingLogEntry& e : player.BattingLog()) {
        text += "3  " + GameDate(e.m_month, e.m_day) + " " + opponents.Name(e.m_opponent);
        for (int count : {e.m_lineupSlot, e.m_atBats, e.m_runs, e.m_hits, e.m_rbi, e.m_walks, e.m_strikeouts,
                          e.m_homeRuns})
            text += "  " + IntToString(count);
        text += "  ";
        if (e.m_playerOfTheGame != 0)
            text += " *";
        text += "\n";
    }
    return text + FOOTER;
}

std::string CPlayerViewer::PitchingGameLogText(const CPlayer& player) {
    std::string text = "6  Game-by-Game pitching of " + player.FirstName() + " " + player.LastName() + " :\n";
    text += "\n";
    text += "6  DATE       OPP Start  IP HA  R ER BB  K  Dec. PoG\n";
    COpponentNames opponents;
    for (const CPitchingLogEntry& e : player.PitchingLog()) {
        text += std::string("3  ") + GameDate(e.m_month, e.m_day) + " " + opponents.Name(e.m_opponent) + "  ";
        text += e.m_started != 0 ? "YES  " : " NO  ";
        text += InningsPitched(e);
        for (int count : {e.m_hits, e.m_runs, e.m_earnedRuns, e.m_walks, e.m_strikeouts}) {
            text += ' ';
            text += Column2(count);
        }
        text += "  ";
        text += Decision(e.m_decision);
        if (e.m_playerOfTheGame != 0)
            text += "*";
        text += "\n";
    }
    return text + FOOTER;
}

bool CPlayerViewer::WriteBattingGameLog(const CPlayer& player) {
    return WriteGameLog(BattingGameLogText(player));
}

bool CPlayerViewer::WritePitchingGameLog(const CPlayer& player) {
    return WriteGameLog(PitchingGameLogText(player));
}

void CPlayerViewer::ShowGameLog() {
    const bool written =
        m_tab == CARD_TAB_BATTING_STATS ? WriteBattingGameLog(*m_player) : WritePitchingGameLog(*m_player);
    // Without this player's log the box stays empty rather than show an earlier player's;
    // an empty path reads nothing and leaves only the box's filler lines.
    m_gameLogBox->LoadFile(written ? GameLogPath() : std::string());
}
