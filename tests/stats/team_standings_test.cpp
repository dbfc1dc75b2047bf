// The standings after a game: won-lost counters and their splits, last ten, streak,
// percentage, attendance and the teams' season totals, as they reach Teams.dat.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "StatsFixture.h"
#include "engine/Game.h"
#include "league/GameCodes.h"
#include "league/Team.h"
#include "support/TempFolder.h"
#include "support/WholeGameFixture.h"

namespace {
// Gives each test a fresh pair of teams with a game between them. Tests prepare teams, pitchers
// and game lines first, then call Finish, which sets the score and books the result. Several calls
// in one test add up on the same two teams.
class TeamStandings : public ::testing::Test {
protected:
    // A finished game: runs of both sides and the innings begun.
    void Finish(int visitorRuns, int homeRuns, int innings = 9) {
        CGameState& game = m_fixture.Game();
        game.m_runs[VISITORS] = visitorRuns;
        game.m_runs[HOME] = homeRuns;
        game.m_inningsPlayed = innings;
        // Adds to what the teams already hold. The players' game lines are not cleared in between,
        // so a second Finish adds the same lines again, which the pitching totals test relies on.
        game.UpdateStandings();
    }

    // Both accessors return references, so a test can plant old counters before a game and read
    // the new ones after it.
    CTeam& Visitors() { return m_fixture.Team(VISITORS); }
    CTeam& Home() { return m_fixture.Team(HOME); }

    CStatsFixture m_fixture;
};

// A final score with the innings played, and whether the result belongs in the one-run and
// extra-inning splits.
struct CResultCase {
    int visitorRuns;
    int homeRuns;
    int innings;
    bool oneRun;
    bool extraInnings;
};

TEST(TeamStandingsResult, BooksWinnerAndLoserWithTheirSplits) {
    // The two splits are independent: 3-1 in 9 innings is in neither, 2-5 in 12 is extra innings
    // only, 1-0 in 9 is one run only, and 0-1 in 10 is both.
    const CResultCase cases[] = {
        {1, 0, 9, true, false},  {3, 1, 9, false, false}, {0, 1, 10, true, true},
        {2, 5, 12, false, true}, {4, 3, 11, true, true},
    };
    for (const CResultCase& c : cases) {
        // A new fixture for each case keeps the teams at zero, so the counters can be compared
        // with exactly 1.
        CStatsFixture fixture;
        CGameState& game = fixture.Game();
        game.m_runs[VISITORS] = c.visitorRuns;
        game.m_runs[HOME] = c.homeRuns;
        game.m_inningsPlayed = c.innings;
        game.UpdateStandings();

        const bool visitorsWon = c.visitorRuns > c.homeRuns;
        CTeam& winner = fixture.Team(visitorsWon ? VISITORS : HOME);
        CTeam& loser = fixture.Team(visitorsWon ? HOME : VISITORS);
        SCOPED_TRACE(std::to_string(c.visitorRuns) + "-" + std::to_string(c.homeRuns) + " in " +
                     std::to_string(c.innings));
        EXPECT_EQ(winner.m_wins, 1);
        EXPECT_EQ(winner.m_losses, 0);
        EXPECT_EQ(loser.m_losses, 1);
        EXPECT_EQ(winner.m_gamesPlayed, 1);
        EXPECT_EQ(loser.m_gamesPlayed, 1);
        EXPECT_EQ(winner.m_winPct, 1.0);
        EXPECT_EQ(loser.m_winPct, 0.0);
        // The visitors win away and the home side loses at home. For 1-0 the winner's m_awayWins
        // and the loser's m_homeLosses become 1 and their counterparts stay 0.
        EXPECT_EQ(visitorsWon ? winner.m_awayWins : winner.m_homeWins, 1);
        EXPECT_EQ(visitorsWon ? winner.m_homeWins : winner.m_awayWins, 0);
        EXPECT_EQ(visitorsWon ? loser.m_homeLosses : loser.m_awayLosses, 1);
        EXPECT_EQ(visitorsWon ? loser.m_awayLosses : loser.m_homeLosses, 0);
        EXPECT_EQ(winner.GetWinsVsTeam(loser.m_number), 1);
        EXPECT_EQ(loser.GetLossesVsTeam(winner.m_number), 1);
        EXPECT_EQ(winner.GetLossesVsTeam(loser.m_number), 0);
        EXPECT_EQ(winner.m_oneRunWins, c.oneRun ? 1 : 0);
        EXPECT_EQ(loser.m_oneRunLosses, c.oneRun ? 1 : 0);
        EXPECT_EQ(winner.m_extraInningWins, c.extraInnings ? 1 : 0);
        EXPECT_EQ(loser.m_extraInningLosses, c.extraInnings ? 1 : 0);
        // The sign gives the direction: positive for games won in a row, negative for games lost.
        EXPECT_EQ(winner.m_streak, 1);
        EXPECT_EQ(loser.m_streak, -1);
    }
}

TEST_F(TeamStandings, OpposingStarterHandAnythingButRightCountsAsLeft) {
    // The visitors' starter is stored with a hand that is neither 'R' nor 'L'.
    m_fixture.Starter(VISITORS).m_throws = 'S';
    Finish(2, 4);
    EXPECT_EQ(Home().m_winsVsLhp, 1);
    EXPECT_EQ(Home().m_winsVsRhp, 0);
    EXPECT_EQ(Visitors().m_lossesVsRhp, 1); // the home starter throws right
    EXPECT_EQ(Visitors().m_lossesVsLhp, 0);

    // A reliever who came on later does not change whom the side started.
    m_fixture.Game().m_pitchersUsed[HOME].push_back(&m_fixture.Reliever(HOME));
    Finish(5, 1);
    // The home list now holds two pitchers, yet the win is booked against the starter's right
    // hand. It is the first such win, as the visitors lost the game before.
    EXPECT_EQ(Visitors().m_winsVsRhp, 1);
    EXPECT_EQ(Home().m_lossesVsLhp, 1);
}

TEST_F(TeamStandings, LastTenAndStreakFollowTheResults) {
    Finish(5, 1); // visitors win
    Finish(0, 2); // home wins
    Finish(0, 3); // home wins
    // 2 is a win, 1 a loss and 0 a place not yet filled. The newest result sits at index 9 and
    // older ones move toward index 0, so win, loss, loss ends in 2, 1, 1.
    const uint8_t visitors[10] = {0, 0, 0, 0, 0, 0, 0, 2, 1, 1};
    const uint8_t home[10] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 2};
    EXPECT_EQ(0, std::memcmp(Visitors().m_lastTenResults, visitors, 10));
    EXPECT_EQ(0, std::memcmp(Home().m_lastTenResults, home, 10));
    EXPECT_EQ(Visitors().m_streak, -2);
    EXPECT_EQ(Home().m_streak, 2);
    EXPECT_DOUBLE_EQ(Home().m_winPct, 2.0 / 3.0);

    // The oldest result leaves once ten are stored.
    for (int i = 0; i < 9; ++i)
        Finish(1, 0);
    // Twelve games are booked by now and the first two have dropped out. The visitors' loss in the
    // third game is the oldest left, followed by nine wins.
    EXPECT_EQ(Visitors().m_lastTenResults[0], 1);
    EXPECT_EQ(Visitors().m_lastTenResults[9], 2);

    // A result against the run of play restarts the streak at one game: a loss turns 4 into -1,
    // not 3, and a win turns -6 into 1.
    Visitors().m_streak = 4;
    Finish(0, 1);
    EXPECT_EQ(Visitors().m_streak, -1);
    Visitors().m_streak = -6;
    Finish(3, 1);
    EXPECT_EQ(Visitors().m_streak, 1);
}

TEST_F(TeamStandings, CountersWrapAndAPercentageWithoutGamesKeepsItsValue) {
    // The counters hold one byte, so one more win takes 255 to 0. Games played wraps to 0 as well,
    // which leaves nothing to divide by, and the percentage keeps its 0.6.
    Visitors().m_wins = 255;
    Visitors().m_gamesPlayed = 255;
    Visitors().m_winPct = 0.6;
    // The loser's head-to-head counter wraps in the same way, from 255 to 0.
    Home().SetLossesVsTeam(Visitors().m_number, 255);
    Finish(1, 0);
    EXPECT_EQ(Visitors().m_wins, 0);
    EXPECT_EQ(Visitors().m_gamesPlayed, 0);
    EXPECT_EQ(Visitors().m_winPct, 0.6);
    EXPECT_EQ(Home().GetLossesVsTeam(Visitors().m_number), 0);
}

TEST_F(TeamStandings, DamagedTeamNumberAndMissingStarterAreSkipped) {
    // Neither 41 nor 0 is a number with a head-to-head entry, so the result must be booked without
    // touching those tables.
    Visitors().m_number = 41;
    Home().m_number = 0;
    m_fixture.Game().m_pitchersUsed[VISITORS].clear();
    // A copy of the record taken before the game, to compare the tables with afterwards.
    const CTeamRecord before = Home().Record();
    Finish(3, 4);
    // No head-to-head entry anywhere moved, and no win against a starter was booked.
    EXPECT_EQ(0, std::memcmp(Home().m_winsVsTeam, before.m_winsVsTeam, sizeof before.m_winsVsTeam));
    EXPECT_EQ(0, std::memcmp(Visitors().m_lossesVsTeam, before.m_lossesVsTeam, sizeof before.m_lossesVsTeam));
    // The home side won, but the visitors list no pitcher, so there is no hand to book the win
    // under. The visitors' loss still counts, because the home starter is listed.
    EXPECT_EQ(Home().m_winsVsRhp + Home().m_winsVsLhp, 0);
    EXPECT_EQ(Visitors().m_lossesVsRhp, 1);
    EXPECT_EQ(Home().m_wins, 1);
}

TEST_F(TeamStandings, BattingTotalsSumEveryListedPlayer) {
    CBattingLine& catcher = m_fixture.Fielder(HOME, 2).m_gameBatting;
    catcher.m_atBats = 4;
    catcher.m_hits = 2;
    catcher.m_doubles = 1;
    catcher.m_homeRuns = 1;
    catcher.m_walks = 1;
    catcher.m_plateAppearances = 5;
    catcher.m_rbi = 3;
    catcher.m_runs = 1;
    CBattingLine& pitcher = m_fixture.Starter(HOME).m_gameBatting;
    pitcher.m_atBats = 2;
    pitcher.m_strikeouts = 2;
    pitcher.m_hitByPitch = 1;
    pitcher.m_plateAppearances = 3;
    pitcher.m_stolenBases = 1;
    // Totals from earlier games, to which both players' lines are added: 94 + 4 + 2 at-bats make
    // 100, 28 + 2 hits make 30, and 100 + 5 + 3 plate appearances make 108.
    Home().m_battingTotals.m_atBats = 94;
    Home().m_battingTotals.m_hits = 28;
    Home().m_battingTotals.m_plateAppearances = 100;
    Visitors().m_battingTotals.m_avg = 0.25;
    Finish(2, 3);

    const CTeamBattingLine& totals = Home().m_battingTotals;
    EXPECT_EQ(totals.m_atBats, 100);
    EXPECT_EQ(totals.m_hits, 30);
    EXPECT_EQ(totals.m_plateAppearances, 108);
    EXPECT_EQ(totals.m_strikeouts, 2);
    EXPECT_EQ(totals.m_doubles, 1);
    EXPECT_EQ(totals.m_homeRuns, 1);
    EXPECT_EQ(totals.m_rbi, 3);
    EXPECT_EQ(totals.m_runs, 1);
    EXPECT_EQ(totals.m_walks, 1);
    EXPECT_EQ(totals.m_hitByPitch, 1);
    EXPECT_EQ(totals.m_stolenBases, 1);
    EXPECT_DOUBLE_EQ(totals.m_avg, 0.30);
    // 30 hits, 1 walk and 1 hit batter give 32. The divisor is plate appearances, 108, and not the
    // sum of at-bats, walks and hit batters, which would be 102.
    EXPECT_DOUBLE_EQ(totals.m_obp, 32.0 / 108.0);
    // Each hit counts one base, the double adds 1 and the homer 3, so 34 bases over 100 at-bats.
    EXPECT_DOUBLE_EQ(totals.m_slg, (30 + 1 + 3.0) / 100.0);
    // A team whose game produced no at-bat keeps its averages.
    EXPECT_EQ(Visitors().m_battingTotals.m_avg, 0.25);
}

TEST_F(TeamStandings, PitchingTotalsCarryThirdsAndUseTheTeamThird) {
    CPlayer& starter = m_fixture.Starter(VISITORS);
    starter.m_gamePitching.m_thirds = 2;
    starter.m_gamePitching.m_strikeouts = 3;
    // An old average that the game must replace: with outs recorded and no earned run, it becomes
    // 0.
    Visitors().m_pitchingTotals.m_era = 4.5;
    Finish(0, 1);
    const CTeamPitchingLine& totals = Visitors().m_pitchingTotals;
    EXPECT_EQ(totals.m_innings, 0);
    EXPECT_EQ(totals.m_thirds, 2);
    EXPECT_EQ(totals.m_era, 0.0); // 0 earned runs over 2 thirds

    // The same line is added again: 2 + 2 thirds are carried into 1 inning and 1 third, and 3 + 3
    // strikeouts make 6.
    Finish(0, 1);
    EXPECT_EQ(totals.m_innings, 1);
    EXPECT_EQ(totals.m_thirds, 1);
    EXPECT_EQ(totals.m_strikeouts, 6);

    // 1 earned run in one third, with the team's 0.33333: 27.0002..., not 27.
    CStatsFixture fixture;
    CPitchingLine& line = fixture.Starter(HOME).m_gamePitching;
    line.m_thirds = 1;
    line.m_earnedRuns = 1;
    line.m_runs = 2;
    line.m_hits = 1;
    line.m_atBats = 4;
    line.m_wins = 1;
    line.m_completeGames = 1;
    fixture.Game().m_runs[HOME] = 1;
    fixture.Game().UpdateStandings();
    const CTeamPitchingLine& home = fixture.Team(HOME).m_pitchingTotals;
    EXPECT_DOUBLE_EQ(home.m_era, 9.0 / 0.33333);
    // The exact comparison above and this bound both fail if a true third is used, since 9 divided
    // by 1/3 is 27.
    EXPECT_GT(home.m_era, 27.0002);
    EXPECT_DOUBLE_EQ(home.m_avgAgainst, 0.25);
    EXPECT_EQ(home.m_runs, 2);
    EXPECT_EQ(home.m_wins, 1);
    EXPECT_EQ(home.m_completeGames, 1);
}

TEST_F(TeamStandings, PitchersAreAddedInOrderOfUseOnlyWhenTheyPitched) {
    // The reliever entered after the starter; a reliever on the roster who did not pitch
    // adds nothing even with a line.
    CPlayer& starter = m_fixture.Starter(HOME);
    CPlayer& reliever = m_fixture.Reliever(HOME);
    // 6 innings and 2 thirds plus the reliever's 2 innings and 1 third make exactly 9 innings with
    // no thirds left. The 3 earned runs over those 9 innings give the 3.0 below.
    starter.m_gamePitching.m_innings = 6;
    starter.m_gamePitching.m_thirds = 2;
    starter.m_gamePitching.m_earnedRuns = 3;
    reliever.m_gamePitching.m_innings = 2;
    reliever.m_gamePitching.m_thirds = 1;
    reliever.m_gamePitching.m_saves = 1;
    // Being in m_pitchersUsed is what makes a pitcher's line count. The visitors' reliever has 5
    // innings in his line but is not added to the list, so his team's total stays 0.
    m_fixture.Game().m_pitchersUsed[HOME].push_back(&reliever);
    m_fixture.Reliever(VISITORS).m_gamePitching.m_innings = 5;
    Finish(3, 4);

    const CTeamPitchingLine& home = Home().m_pitchingTotals;
    EXPECT_EQ(home.m_innings, 9);
    EXPECT_EQ(home.m_thirds, 0);
    EXPECT_EQ(home.m_saves, 1);
    EXPECT_DOUBLE_EQ(home.m_era, 3.0);
    EXPECT_EQ(Visitors().m_pitchingTotals.m_innings, 0);
}

TEST_F(TeamStandings, AttendanceGoesToTheHomeTeam) {
    Home().m_attendance = 100000;
    m_fixture.Game().m_attendance = 31250;
    Finish(1, 2);
    // 100000 + 31250; the visitors draw nothing from the same crowd.
    EXPECT_EQ(Home().m_attendance, 131250);
    EXPECT_EQ(Visitors().m_attendance, 0);
}

// Offsets in the 3000-byte Teams.dat record that readers of the standings rely on.
template <class T> T ReadAt(const std::string& file, int team, int offset) {
    T value{};
    // The team number is the record's index, so team 7 starts at 7 * 3000 = 21000 and the field's
    // offset is added to that.
    const std::size_t at =
        static_cast<std::size_t>(team) * TEAM_RECORD_SIZE + static_cast<std::size_t>(offset);
    // A file too short for the field is reported as a failure and zero is returned, so nothing is
    // read past the end and the remaining checks still run. T must have the width of the stored
    // field.
    if (file.size() >= at + sizeof value)
        std::memcpy(&value, file.data() + at, sizeof value);
    else
        ADD_FAILURE() << "Teams.dat holds no field at " << at;
    return value;
}

TEST_F(TeamStandings, SavedTeamHoldsTheCountersAtTheirOffsets) {
    CTempProgramFolder folder;
    // Puts both home wins in the column against left-handers, so the neighbouring counters at 1641
    // and 1642 must read 0 and 2.
    m_fixture.Starter(VISITORS).m_throws = 'L';
    m_fixture.Starter(HOME).m_gamePitching.m_thirds = 1;
    m_fixture.Starter(HOME).m_gamePitching.m_earnedRuns = 1;
    m_fixture.Game().m_attendance = 4321;
    Finish(1, 2);
    Finish(1, 3);
    const int number = CStatsFixture::TEAM_NUMBER[HOME];
    // The number given here picks the record that ReadAt looks up below.
    ASSERT_TRUE(Home().Save(number));

    const std::string file = folder.ReadFile("test.lg/Teams.dat");
    EXPECT_EQ(ReadAt<uint8_t>(file, number, 1633), 2); // wins
    EXPECT_EQ(ReadAt<uint8_t>(file, number, 1641), 0); // losses vs left
    EXPECT_EQ(ReadAt<uint8_t>(file, number, 1642), 2); // wins vs left
    // The ten results fill 1648 to 1657 with the newest last, so two wins stand in the final two
    // bytes and the first byte is still 0.
    EXPECT_EQ(ReadAt<uint8_t>(file, number, 1656), 2); // last ten
    EXPECT_EQ(ReadAt<uint8_t>(file, number, 1657), 2);
    EXPECT_EQ(ReadAt<uint8_t>(file, number, 1648), 0);
    EXPECT_EQ(ReadAt<uint8_t>(file, number, 1660 + CStatsFixture::TEAM_NUMBER[VISITORS]), 2); // vs team 7
    EXPECT_EQ(ReadAt<double>(file, number, 1744), 1.0);                                       // percentage
    EXPECT_EQ(ReadAt<int16_t>(file, number, 1760), 2);                                        // streak
    EXPECT_EQ(ReadAt<int32_t>(file, number, 1984), 8642);                                     // attendance
    // The two games add the starter's single third twice, giving 0 innings and 2 thirds, with 2
    // earned runs.
    EXPECT_DOUBLE_EQ(ReadAt<double>(file, number, 1840), 2 * 9.0 / (0 + 2 * 0.33333));        // ERA
}
} // namespace

// The game's finish books the standings of a whole quick-simulated game into Teams.dat.
TEST(TeamStandingsInAGame, AFinishedGameReachesTheSavedTeams) {
    CWholeGameFixture whole(5, 101);
    ASSERT_TRUE(whole.IsReady());

    constexpr int HOME_TEAM = 2;
    constexpr int VISITING_TEAM = 1;
    CTeam before[2];
    // Loaded before the game is played, since the checks compare what this one game added to the
    // saved teams.
    before[VISITORS].Load(VISITING_TEAM);
    before[HOME].Load(HOME_TEAM);

    CGame* const game = &whole.Game();
    game->Play();
    ASSERT_TRUE(game->m_gameOver);
    // Copied before EndGame, so the checks do not depend on what the game object holds afterwards.
    const int runs[2] = {game->m_runs[VISITORS], game->m_runs[HOME]};
    const int hits[2] = {game->m_hits[VISITORS], game->m_hits[HOME]};
    const int attendance = game->m_attendance;
    whole.EndGame();

    CTeam after[2];
    // Loaded into new objects, so the numbers checked are those that were saved, not those left in
    // the game's teams.
    after[VISITORS].Load(VISITING_TEAM);
    after[HOME].Load(HOME_TEAM);
    const int winner = runs[VISITORS] > runs[HOME] ? VISITORS : HOME;
    for (int side : {VISITORS, HOME}) {
        SCOPED_TRACE(side == VISITORS ? "visitors" : "home");
        const bool won = side == winner;
        EXPECT_EQ(after[side].m_gamesPlayed, before[side].m_gamesPlayed + 1);
        EXPECT_EQ(after[side].m_wins, before[side].m_wins + (won ? 1 : 0));
        EXPECT_EQ(after[side].m_lastTenResults[9], won ? 2 : 1);
        EXPECT_EQ(after[side].m_battingTotals.m_hits, before[side].m_battingTotals.m_hits + hits[side]);
        // A side's pitchers allow the hits of the other side, hence 1 - side.
        EXPECT_EQ(after[side].m_pitchingTotals.m_hits, before[side].m_pitchingTotals.m_hits + hits[1 - side]);
        // At least the 27 outs of the opponents' innings were recorded (a home win may end early).
        const int outs =
            3 * (after[side].m_pitchingTotals.m_innings - before[side].m_pitchingTotals.m_innings) +
            after[side].m_pitchingTotals.m_thirds - before[side].m_pitchingTotals.m_thirds;
        // 24 outs are 8 innings, the least for the visitors' pitchers when the home side leads and
        // skips its last turn. The difference in thirds may be negative, as from 10 innings 2
        // thirds to 19 innings: 27 - 2 = 25 outs.
        EXPECT_GE(outs, 24);
    }
    EXPECT_EQ(after[HOME].m_attendance, before[HOME].m_attendance + attendance);
    EXPECT_EQ(after[VISITORS].m_attendance, before[VISITORS].m_attendance);
}
