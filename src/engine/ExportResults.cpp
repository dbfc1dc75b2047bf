// Builds the exported result of a finished counting game of an internet league (the layout
// is in ExportResults.h) as the game ends and, when the user asked for it before the game's
// step opened, writes it in that step: replaced whole, so another copy of the league never
// reads half a result or the tail of an older, longer one, and all or nothing with the game,
// so a result is never booked here without its file nor its file left without the game.
#include "engine/ExportResults.h"

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/paths.h"

#include <utility>
#include <vector>

namespace {
const char* const EXCHANGE_FOLDER = "EXPIMP";

// The games whose results steps that have committed wrote, not yet told.
std::vector<int> g_writtenResults;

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

EAnswer AskToExportResults() {
    if (!g_league || g_league->m_isInternetLeague == 0)
        return EAnswer::NO;
    // A league that cannot be written plays nothing: its step is refused, and tells why.
    if (IsOpenLeagueFolderGone() || IsLeagueAwaitingRollback())
        return EAnswer::NO;
    // Both answers play: Escape, a close or the end asked is "do not play".
    return g_leagueUi->AskQuestion("Export the results to a file ?", "(For internet league)");
}

bool ExportGameResult(int gameNumber, const std::string& bytes) {
    const std::string path = GameResultPath(gameNumber);
    if (!CreateFolder(LeaguePath(EXCHANGE_FOLDER)) || !WriteWholeFileAtomic(path, bytes)) {
        // A file of the folder that the layer refused has failed the step already; the step's
        // end undoes the game with it and tells the failure once.
        if (!HasFileStepFailed())
            ShowSaveFailure(path);
        return false;
    }
    // Told only once the step holds: a step that fails takes the file and drops this.
    AfterCommit([gameNumber] { g_writtenResults.push_back(gameNumber); });
    return true;
}

void TellExportedResults() {
    if (g_writtenResults.empty())
        return;
    const std::vector<int> written = std::exchange(g_writtenResults, {});
    if (written.size() == 1)
        g_leagueUi->ShowMessage("Results saved to", GameResultPath(written.front()));
    else
        g_leagueUi->ShowMessage("Results of " + IntToString(static_cast<int>(written.size())) +
                                    " games saved to",
                                LeaguePath(EXCHANGE_FOLDER));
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
