// Builds the exported result of a finished counting game of an internet league (the layout
// is in ExportResults.h) as the game ends, and writes it once the user asks for it, after the
// game's step has committed: the whole file in one step of its own, replaced whole, so another
// copy of the league never reads half a result or the tail of an older, longer one.
#include "engine/ExportResults.h"

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "platform/paths.h"

#include <utility>
#include <vector>

namespace {
const char* const EXCHANGE_FOLDER = "EXPIMP";

template <class T> void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// One team's block: its two records, its organisation's players and their lines. The team's
// list is left as the game had it, and no player changes: the game goes on to its finish as if
// nothing were exported.
void AppendTeamBlock(std::string& bytes, CTeam& team) {
    bytes.append(reinterpret_cast<const char*>(&team.Record()), TEAM_RECORD_SIZE);
    bytes.append(reinterpret_cast<const char*>(&team.StaffRecord()), TEAM_STAFF_RECORD_SIZE);
    // The other copy replaces its whole organisation, minor leaguers included; their scouted
    // views are what a look rewrites there before anything reads them.
    const std::vector<CPlayer*> listed = team.m_players;
    team.BuildOrganizationListUnscouted();
    const std::vector<CPlayer*> organisation = std::exchange(team.m_players, listed);
    Append(bytes, static_cast<int32_t>(organisation.size()));
    for (const CPlayer* player : organisation)
        bytes.append(reinterpret_cast<const char*>(&player->Record()), PLAYER_RECORD_SIZE);
    CPlayerGameResult result;
    for (const CPlayer* player : organisation) {
        result.m_gameBatting = player->m_gameBatting;
        result.m_gamePitching = player->m_gamePitching;
        result.m_playerId = player->m_id;
        result.m_injuryKind = player->m_gameInjuryKind;
        result.m_injuredThisGame = player->m_injuredThisGame;
        Append(bytes, result);
    }
}
} // namespace

std::string GameResultPath(int gameNumber) {
    return LeaguePath(std::string(EXCHANGE_FOLDER) + "/GAME" + IntToString(gameNumber) + ".EXP");
}

bool ExportGameResult(int gameNumber, const std::string& bytes) {
    return ExportExchangeFile(GameResultPath(gameNumber), bytes,
                              "The export of game " + IntToString(gameNumber) +
                                  "'s result was interrupted and has been undone.",
                              {"Results saved to", "Could not save results to"});
}

std::string CGameState::ExportedResult() {
    std::string bytes;
    for (int team : {VISITORS, HOME})
        AppendTeamBlock(bytes, *m_teams[team]);
    CGameResultRecord game;
    game.m_homeRuns = m_runs[HOME];
    game.m_visitorRuns = m_runs[VISITORS];
    game.m_winningPitcher = m_winningPitcher != nullptr ? m_winningPitcher->m_id : 0;
    game.m_losingPitcher = m_losingPitcher != nullptr ? m_losingPitcher->m_id : 0;
    game.m_innings = m_inningsPlayed;
    game.m_isRestart = m_exportFlag ? 1 : 0;
    Append(bytes, game);
    return bytes;
}

void CGameState::OfferResultExport() {
    // Asked once the game's step holds, with no step open; a game undone asks nothing.
    // Escape answers No.
    AfterCommit([number = m_gameNumber, bytes = ExportedResult()] {
        if (g_leagueUi->AskYesNo("Export the results to a file ?", "(For internet league)"))
            ExportGameResult(number, bytes);
    });
}
