// The standings after a finished counting regular-season game: both teams' won-lost
// counters and their splits, the last ten results, the streak, the winning percentage, the
// home team's attendance, and the teams' season batting and pitching totals summed from the
// players' lines of this game. Everything lands in the two team objects of the game; the
// game's finish saves them.
#include <cstdint>
#include <vector>

#include "engine/GameState.h"
#include "league/Player.h"
#include "league/Team.h"
#include "stats/PlayerStatistics.h"
#include "stats/RateFigures.h"
#include "stats/TeamStandings.h"

namespace {
// These codes are stored in the team's m_lastTenResults, so changing them would change the meaning
// of results already booked.
constexpr uint8_t LAST_TEN_WIN = 2;
constexpr uint8_t LAST_TEN_LOSS = 1;
constexpr int REGULATION_INNINGS = 9;
// Team ERA counts a third of an inning as this decimal, not as an exact third.
constexpr double TEAM_THIRD = 0.33333;

// The figure a / b, or the old value while the divisor total is 0.
void SetRatio(double& figure, double numerator, double divisor) {
    // Skipping a zero divisor keeps infinities and NaN out of the stored figures.
    if (divisor != 0)
        figure = numerator / divisor;
}

void BookResult(CTeam& team, bool won) {
    // Index 0 is the oldest result and drops out; index 9 takes the newest. The loop must run
    // upwards: downwards it would copy the last result into every slot.
    for (int i = 0; i < 9; ++i)
        team.m_lastTenResults[i] = team.m_lastTenResults[i + 1];
    team.m_lastTenResults[9] = won ? LAST_TEN_WIN : LAST_TEN_LOSS;
}
} // namespace

// Changes both teams' counters by one game and has no guard against a repeat, so it must run once
// per game.
void BookGameStandings(CTeam& visitors, CTeam& home, const CStandingsOfGame& game) {
    // Any side other than 0 is taken as 1, which keeps both indexes into starterThrows within its
    // two sides.
    const int winnerSide = game.winnerSide == 0 ? 0 : 1;
    const int loserSide = 1 - winnerSide;
    CTeam& winner = winnerSide == 0 ? visitors : home;
    CTeam& loser = winnerSide == 0 ? home : visitors;

    if (winnerSide == 0) {
        AddCount(winner.m_awayWins, 1);
        AddCount(loser.m_homeLosses, 1);
    } else {
        AddCount(winner.m_homeWins, 1);
        AddCount(loser.m_awayLosses, 1);
    }

    // Out-of-range numbers are ignored by the team's accessors: nothing outside the record.
    winner.SetWinsVsTeam(loser.m_number, winner.GetWinsVsTeam(loser.m_number) + 1);
    loser.SetLossesVsTeam(winner.m_number, loser.GetLossesVsTeam(winner.m_number) + 1);

    BookResult(winner, true);
    BookResult(loser, false);

    // A game of exactly 9 innings is not an extra-inning game; 10 is the first that counts.
    if (game.innings > REGULATION_INNINGS) {
        AddCount(winner.m_extraInningWins, 1);
        AddCount(loser.m_extraInningLosses, 1);
    }
    // A 5-4 result has a lead of 1 and counts here; 6-4 has a lead of 2 and does not.
    if (game.runLead < 2) {
        AddCount(winner.m_oneRunWins, 1);
        AddCount(loser.m_oneRunLosses, 1);
    }

    // The opposing starter's hand: 'R' is a right-hander, anything else counts as a left-hander.
    if (const char hand = game.starterThrows[loserSide]; hand != 0)
        AddCount(hand == 'R' ? winner.m_winsVsRhp : winner.m_winsVsLhp, 1);
    // Each team is booked against the other side's starter. If the visitors win with a left-hander
    // against a right-hander, they gain a win against right-handers and the home team a loss
    // against left-handers. A hand of 0 books no split.
    if (const char hand = game.starterThrows[winnerSide]; hand != 0)
        AddCount(hand == 'R' ? loser.m_lossesVsRhp : loser.m_lossesVsLhp, 1);

    // The sign tells the kind of streak: positive for wins, negative for losses. A win turns 3
    // into 4 but -2 into 1; a loss turns -2 into -3 but 4 into -1.
    winner.m_streak = static_cast<int16_t>(winner.m_streak > 0 ? winner.m_streak + 1 : 1);
    loser.m_streak = static_cast<int16_t>(loser.m_streak < 0 ? loser.m_streak - 1 : -1);

    AddCount(winner.m_wins, 1);
    AddCount(winner.m_gamesPlayed, 1);
    AddCount(loser.m_losses, 1);
    AddCount(loser.m_gamesPlayed, 1);
    // Runs after the counters above are raised, so the percentage includes this game: 60 wins in
    // 100 games give 0.6.
    for (CTeam* team : {&winner, &loser})
        SetRatio(team->m_winPct, team->m_wins, team->m_gamesPlayed);
}

// Adds one player's line of this game to the team's running totals, then derives the figures from
// those totals, not from the game alone.
void AddBattingTotals(CTeamBattingLine& totals, const CBattingLine& line) {
    AddCount(totals.m_atBats, line.m_atBats);
    AddCount(totals.m_hits, line.m_hits);
    AddCount(totals.m_strikeouts, line.m_strikeouts);
    AddCount(totals.m_doubles, line.m_doubles);
    AddCount(totals.m_triples, line.m_triples);
    AddCount(totals.m_homeRuns, line.m_homeRuns);
    AddCount(totals.m_runs, line.m_runs);
    AddCount(totals.m_rbi, line.m_rbi);
    AddCount(totals.m_stolenBases, line.m_stolenBases);
    AddCount(totals.m_caughtStealing, line.m_caughtStealing);
    AddCount(totals.m_walks, line.m_walks);
    AddCount(totals.m_hitByPitch, line.m_hitByPitch);
    AddCount(totals.m_plateAppearances, line.m_plateAppearances);

    // Hits already count one base for every hit, so only the extra bases are added. Ten hits with
    // 2 doubles, 1 triple and 1 homer give 10 + 2 + 2 + 3 = 17.
    const double totalBases =
        totals.m_hits + totals.m_doubles + 2.0 * totals.m_triples + 3.0 * totals.m_homeRuns;
    SetRatio(totals.m_avg, totals.m_hits, totals.m_atBats);
    // The divisor is the counted plate appearances, not a sum of at-bats, walks and the like.
    SetRatio(totals.m_obp, static_cast<double>(totals.m_hits) + totals.m_walks + totals.m_hitByPitch,
             totals.m_plateAppearances);
    SetRatio(totals.m_slg, totalBases, totals.m_atBats);
}

void AddPitchingTotals(CTeamPitchingLine& totals, const CPitchingLine& line) {
    AddCount(totals.m_innings, line.m_innings);
    AddCount(totals.m_thirds, line.m_thirds);
    // One carry is enough while both sides hold at most 2 thirds, as the sum is then at most 4. 10
    // innings and 2 thirds plus 6 and 2 make 16 and 4, carried to 17 and 1.
    if (totals.m_thirds > 2) {
        AddCount(totals.m_innings, 1);
        AddCount(totals.m_thirds, -3);
    }
    AddCount(totals.m_hits, line.m_hits);
    AddCount(totals.m_strikeouts, line.m_strikeouts);
    AddCount(totals.m_runs, line.m_runs);
    AddCount(totals.m_earnedRuns, line.m_earnedRuns);
    AddCount(totals.m_walks, line.m_walks);
    AddCount(totals.m_wins, line.m_wins);
    AddCount(totals.m_losses, line.m_losses);
    AddCount(totals.m_saves, line.m_saves);
    AddCount(totals.m_hitBatsmen, line.m_hitBatsmen);
    AddCount(totals.m_completeGames, line.m_completeGames);
    AddCount(totals.m_shutouts, line.m_shutouts);
    AddCount(totals.m_atBatsAgainst, line.m_atBats);
    AddCount(totals.m_battersFaced, line.m_battersFaced);
    AddCount(totals.m_doubles, line.m_doubles);
    AddCount(totals.m_triples, line.m_triples);
    AddCount(totals.m_homeRuns, line.m_homeRuns);

    SetRatio(totals.m_avgAgainst, totals.m_hits, totals.m_atBatsAgainst);
    // Needs the carried innings and thirds from above. 50 earned runs in 120 innings and 1 third
    // give 450 / 120.33333, about 3.74.
    SetRatio(totals.m_era, totals.m_earnedRuns * 9.0, totals.m_innings + totals.m_thirds * TEAM_THIRD);
}

void CPlayerStatistics::UpdateStandings(CGameState& game) {
    // Both teams are needed, so if either is absent nothing is booked, not even the attendance.
    if (!game.m_teams[VISITORS] || !game.m_teams[HOME])
        return;
    CTeam& home = *game.m_teams[HOME];
    // Added as unsigned because signed overflow is undefined in C++; only the home team gets the
    // crowd.
    home.m_attendance = static_cast<int32_t>(static_cast<uint32_t>(home.m_attendance) +
                                             static_cast<uint32_t>(game.m_attendance));

    CStandingsOfGame result;
    // The home side is booked as winner whenever the visitors do not lead, so the game must be
    // decided before this runs.
    result.winnerSide = game.IsLeading(VISITORS) ? VISITORS : HOME;
    result.innings = game.m_inningsPlayed;
    result.runLead = game.GetRunLead(result.winnerSide);
    for (int side : {VISITORS, HOME}) {
        const std::vector<CPlayer*>& pitchers = game.m_pitchersUsed[side];
        // The first pitcher used is the starter. His hand is reduced to 'R' or 'L', and a side
        // that used no pitcher gives 0, which leaves that split unbooked.
        result.starterThrows[side] = pitchers.empty() ? 0 : pitchers.front()->m_throws == 'R' ? 'R' : 'L';
    }
    BookGameStandings(*game.m_teams[VISITORS], *game.m_teams[HOME], result);

    // Batting is summed over the team's whole player list, pitching only over those who pitched in
    // this game.
    for (int side : {VISITORS, HOME}) {
        CTeam& team = *game.m_teams[side];
        for (const CPlayer* player : team.m_players)
            AddBattingTotals(team.m_battingTotals, player->m_gameBatting);
        for (const CPlayer* pitcher : game.m_pitchersUsed[side])
            AddPitchingTotals(team.m_pitchingTotals, pitcher->m_gamePitching);
    }
}
