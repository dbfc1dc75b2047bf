// The player of the game: every player of both active rosters is scored on his line of this
// game, with a bonus for the winning side and for the pitcher of record for the win. The
// first player with the highest score is chosen, visitors before home and each side in
// roster order; the choice is counted in his record.
#include "engine/GameState.h"
#include "league/Player.h"
#include "league/Team.h"
#include "stats/PlayerStatistics.h"
#include "stats/RateFigures.h"

namespace {
constexpr double WINNING_SIDE_BONUS = 2.0;
constexpr double WINNING_PITCHER_BONUS = 1.0;

// A pitcher is scored on his pitching alone, anybody else on his batting alone. Outs beyond
// whole innings add nothing.
double ScorePlayer(const CGameState& game, const CPlayer& player, bool sideWon) {
    double score = sideWon ? WINNING_SIDE_BONUS : 0.0;
    if (player.m_isPitcher != 0) {
        const CPitchingLine& line = player.m_gamePitching;
        score += line.m_innings - 1.2 * line.m_runs - 0.2 * line.m_hits + 0.1 * line.m_strikeouts;
        if (&player == game.m_winningPitcher)
            score += WINNING_PITCHER_BONUS;
    } else {
        const CBattingLine& line = player.m_gameBatting;
        score += line.m_hits + 0.5 * line.m_runs + line.m_rbi + 0.7 * line.m_homeRuns;
    }
    return score;
}
} // namespace

void CPlayerStatistics::ChoosePlayerOfTheGame(CGameState& game) {
    // The visitors' pitcher on the mound stands first at 0; a player replaces the candidate
    // only with a strictly greater score, so ties go to the earlier player. When the
    // candidate himself is reached, his stored score becomes his real one.
    CPlayer* candidate = game.m_teams[VISITORS] ? game.m_teams[VISITORS]->m_fielders[0] : nullptr;
    if (candidate != nullptr)
        candidate->m_selectionScore = 0;
    for (int side : {VISITORS, HOME}) {
        if (!game.m_teams[side])
            continue;
        const bool sideWon = game.IsLeading(side);
        for (CPlayer* player : game.m_teams[side]->m_players) {
            if (player == nullptr)
                continue;
            player->m_selectionScore = ScorePlayer(game, *player, sideWon);
            if (candidate == nullptr || player->m_selectionScore > candidate->m_selectionScore)
                candidate = player;
        }
    }
    game.m_playerOfTheGame = candidate;
    if (candidate != nullptr)
        AddCount(candidate->m_awardCounts[AWARD_PLAYER_OF_GAME], 1);
}
