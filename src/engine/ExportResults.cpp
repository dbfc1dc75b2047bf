// Writes the exported result of a finished counting game of an internet league (the layout
// is in ExportResults.h). The whole file goes to a temporary file beside the old one and is
// renamed over it, so another copy of the league never reads half a result or the tail of
// an older, longer one.
#include "engine/ExportResults.h"

#include "common/helpers.h"
#include "engine/GameState.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "platform/files.h"
#include "platform/journal.h"
#include "platform/paths.h"

namespace {
const char* const EXCHANGE_FOLDER = "EXPIMP";

// One team's block: its two records, its organisation's players and their lines.
bool WriteTeamBlock(CAtomicFileWriter& file, CTeam& team) {
    bool ok = file.Write(&team.Record(), TEAM_RECORD_SIZE) &&
              file.Write(&team.StaffRecord(), TEAM_STAFF_RECORD_SIZE);
    // The other copy replaces its whole organisation, minor leaguers included.
    team.BuildOrganizationList();
    const int32_t count = static_cast<int32_t>(team.m_players.size());
    ok = ok && file.Write(&count, sizeof count);
    for (const CPlayer* player : team.m_players)
        ok = ok && file.Write(&player->Record(), PLAYER_RECORD_SIZE);
    CPlayerGameResult result;
    for (const CPlayer* player : team.m_players) {
        result.m_gameBatting = player->m_gameBatting;
        result.m_gamePitching = player->m_gamePitching;
        result.m_playerId = player->m_id;
        result.m_injuryKind = player->m_gameInjuryKind;
        result.m_injuredThisGame = player->m_injuredThisGame;
        ok = ok && file.Write(&result, sizeof result);
    }
    return ok;
}
} // namespace

std::string GameResultPath(int gameNumber) {
    return LeaguePath(std::string(EXCHANGE_FOLDER) + "/GAME" + IntToString(gameNumber) + ".EXP");
}

bool CGameState::ExportResults() {
    const std::string path = GameResultPath(m_gameNumber);
    const std::string folder = LeaguePath(EXCHANGE_FOLDER);
    CAtomicFileWriter file;
    bool ok = (FolderExists(folder) || CreateFolder(folder)) && file.Open(path);
    for (int team : {VISITORS, HOME})
        ok = ok && WriteTeamBlock(file, *m_teams[team]);

    CGameResultRecord game;
    game.m_homeRuns = m_runs[HOME];
    game.m_visitorRuns = m_runs[VISITORS];
    game.m_winningPitcher = m_winningPitcher != nullptr ? m_winningPitcher->m_id : 0;
    game.m_losingPitcher = m_losingPitcher != nullptr ? m_losingPitcher->m_id : 0;
    game.m_innings = m_inningsPlayed;
    game.m_isRestart = m_exportFlag ? 1 : 0;
    ok = ok && file.Write(&game, sizeof game) && file.Commit();

    if (!ok) {
        file.Abort();
        // A write that failed the game's step is told by the step, once, with what was undone.
        if (!(IsFileStepOpen() && HasFileStepFailed()))
            g_leagueUi->ShowMessage("Could not save results to", path);
        return false;
    }
    g_leagueUi->ShowMessage("Results saved to", path);
    return true;
}
