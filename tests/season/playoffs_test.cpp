// The end of the regular season and the postseason: tie-breakers, the series of every round,
// booked wins and the season's end.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "InStep.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "league/startup.h"
#include "season/Playoffs.h"
#include "season/Standings.h"
#include "support/LeagueFixtures.h"
#include "support/UnsteppedChanges.h"
#include "transactions/TradeSchedule.h"

namespace {

// A pair is equal only when both members match, so {1, 2} (team 1 visits team 2) differs from {2,
// 1}. The tests that fix who visits compare these directly; the others accept both orders.
struct CGameSlot {
    int visitor, home;
    bool operator==(const CGameSlot&) const = default;
};

// Loads the day again on each call, so a test sees what the last step stored and not a copy it
// still holds. Free slots are left out and the rest keep slot order, which the comparisons with
// literal lists rely on.
std::vector<CGameSlot> GamesOn(int dayNumber) {
    CScheduleDay day;
    day.Load(dayNumber);
    std::vector<CGameSlot> games;
    for (const CScheduledGame& game : day.m_games)
        if (!game.IsFree())
            games.push_back({game.m_visitingTeam, game.m_homeTeam});
    return games;
}

// The days from first to last on which the team has a game.
std::vector<int> DaysOfTeam(int team, int first, int last) {
    // A day is pushed once for each game, so a team booked twice on one day shows that day twice
    // and the comparison with the expected list fails.
    std::vector<int> days;
    for (int day = first; day <= last; ++day)
        for (const CGameSlot& game : GamesOn(day))
            if (game.home == team || game.visitor == team)
                days.push_back(day);
    return days;
}

// Writes the record straight into the stored team, so it has to run while a CLayingOutLeague is
// alive, as SetRecords arranges. The places are not touched here. A failed ASSERT leaves only this
// function, not the test that called it.
void SetRecord(int number, int wins, int losses) {
    CTeam team;
    team.Load(number);
    team.m_wins = static_cast<uint8_t>(wins);
    team.m_losses = static_cast<uint8_t>(losses);
    team.m_gamesPlayed = static_cast<uint8_t>(wins + losses);
    // The share of wins has to follow the two counts: 20 wins and 10 losses give 20 / 30, about
    // 0.667. A team without games gets 0.0 instead of a division by zero.
    team.m_winPct = wins + losses > 0 ? static_cast<double>(wins) / (wins + losses) : 0.0;
    ASSERT_TRUE(team.Save(number));
}

// Counts the challenge season ends.
class CCountingLeagueUi : public CLeagueUi {
public:
    // Puts itself into g_leagueUi for as long as it lives and puts the previous one back at the
    // end. Copying is deleted because a copy's destructor would also write g_leagueUi.
    CCountingLeagueUi() : m_previous(g_leagueUi) { g_leagueUi = this; }
    ~CCountingLeagueUi() override { g_leagueUi = m_previous; }
    CCountingLeagueUi(const CCountingLeagueUi&) = delete;
    CCountingLeagueUi& operator=(const CCountingLeagueUi&) = delete;
    void FinishChallengeSeason() override { ++m_challengeEnds; }
    int m_challengeEnds = 0;

private:
    CLeagueUi* m_previous;
};

// Each step of a trade pass does nothing, so a pass run through this runner proposes no trade
// while a test plays through the days.
class CIdleRunner : public CTradePassRunner {
public:
    void BuildTeamList() override {}
    void ProposePositionSwapTrades() override {}
    void ProposeSellOffTrades() override {}
    void ProposeStarTrades() override {}
    void ProposePitcherTrades() override {}
    void ProposeSurplusTrades() override {}
    void FreeTeamList() override {}
};

// The teams are numbered through both leagues, division by division: 8 teams in 2 divisions give
// 1-2, 3-4 | 5-6, 7-8. With 3 divisions the same 8 teams leave one-team divisions: 1-2, 3, 4 |
// 5-6, 7, 8.
CTestLeagueSpec Spec(int teams, int divisions) {
    CTestLeagueSpec spec;
    spec.m_teamCount = teams;
    spec.m_divisionsPerLeague = divisions;
    spec.m_fillMinorClubs = false;
    return spec;
}

// A league whose regular season ended on day 118; teams' records are set by each test.
class Playoffs : public ::testing::Test {
protected:
    // Day 119 is the first day after the regular season, where the tie-breaker games are looked
    // for, and 900 is the id the first added game must get. Tests that need another start change
    // these afterwards.
    explicit Playoffs(int teams = 12, int divisions = 3) : m_league(Spec(teams, divisions)) {
        m_league->m_dayNumber = 119;
        m_league->m_nextGameId = 900;
    }
    // The two lists are global and hold team objects, so whatever a test leaves in them has to be
    // deleted here or the next test would start its round with those teams. This body runs before
    // m_league is destroyed.
    ~Playoffs() override {
        DeleteAllObjects(g_playoffTeams[0]);
        DeleteAllObjects(g_playoffTeams[1]);
    }

    // Records as {team, wins, losses}; the places are then stored as the day change stores them.
    void SetRecords(const std::vector<std::vector<int>>& records) {
        {
            CLayingOutLeague layingOut;
            for (const auto& r : records)
                SetRecord(r[0], r[1], r[2]);
            // The places follow from the records, so this comes after the last SetRecord. Teams
            // missing from the list keep the record they had, which lets a test change only two
            // teams later on.
            m_league->UpdateAllStandings();
        }
    }

    // The length of the list is the number of rounds: {5, 7, 7} makes three, the first a best of
    // 5. The array is indexed from 0, while m_postseasonRound counts from 1.
    void SetRounds(std::vector<int> bestOf) {
        m_league->m_postseasonRoundCount = static_cast<uint8_t>(bestOf.size());
        for (std::size_t r = 0; r < bestOf.size(); ++r)
            m_league->m_postseasonBestOf[r] = static_cast<uint8_t>(bestOf[r]);
    }

    // Declared before m_ui, so the league is built first and destroyed last, and the counting
    // interface is taken out of g_leagueUi while the league still exists.
    CTestLeague m_league;
    CCountingLeagueUi m_ui;
};

class PlayoffsTwoDivisions : public Playoffs {
protected:
    PlayoffsTwoDivisions() : Playoffs(8, 2) {}
};

class PlayoffsOneTeamDivisions : public Playoffs {
protected:
    PlayoffsOneTeamDivisions() : Playoffs(8, 3) {}
};

} // namespace

TEST(NextGameId, StartsAtOneAndSkipsTheAllStarGame) {
    // Each pair is the counter and the id expected from it. Counters below 1 are raised to 1, and
    // the neighbours 4999 and 5001 show that 5000 alone is skipped.
    const std::vector<std::pair<int, int>> cases = {{-3, 1},      {0, 1},       {1, 1},
                                                    {4999, 4999}, {5000, 5001}, {5001, 5001}};
    for (const auto& [counter, id] : cases)
        EXPECT_EQ(NextGameId(counter), id) << counter;
}

// Two divisions per league: teams 1-2, 3-4 | 5-6, 7-8.
TEST_F(PlayoffsTwoDivisions, ATieForADivisionLeadAddsOneGameWithTheSortedLeaderVisiting) {
    SetRecords({{1, 20, 10},
                {2, 20, 10},
                {3, 22, 8},
                {4, 10, 20},
                {5, 21, 9},
                {6, 9, 21},
                {7, 18, 12},
                {8, 12, 18}});
    // Guards the premise of the test: with equal records, team 1 must be stored as the leader, or
    // the expected visitor below would mean nothing.
    CTeam leader;
    leader.Load(1);
    ASSERT_EQ(leader.m_divisionPlace, 1);

    // The result tells whether a game was added. Team 2 has the most wins outside the leaders,
    // which in a league of three divisions would carry it through without a game; with two
    // divisions the tie has to be played.
    EXPECT_TRUE(RunInStep([&] { return m_league->ResolveEndOfSeasonTies(); }));
    // Equal records keep the division's slot order: team 1 leads and visits.
    EXPECT_EQ(GamesOn(119), (std::vector<CGameSlot>{{1, 2}}));
    // The game takes the id the counter held, 900, and the counter moves on to 901. The day is
    // marked as a postseason day although no round has started.
    CScheduleDay day;
    day.Load(119);
    EXPECT_EQ(day.m_games[0].m_gameId, 900);
    EXPECT_EQ(day.m_isPostseasonDay, 1);
    EXPECT_EQ(m_league->m_nextGameId, 901);

    // Once decided, no tie is left and nothing more is added.
    SetRecords({{1, 21, 10}, {2, 20, 11}});
    EXPECT_FALSE(RunInStep([&] { return m_league->ResolveEndOfSeasonTies(); }));
    // The one game is the tie-breaker from the first call, still on the day; a second one would
    // make the size 2.
    EXPECT_EQ(GamesOn(119).size(), 1u);
}

// Three divisions per league: teams 1-2, 3-4, 5-6 | 7-8, 9-10, 11-12.
TEST_F(Playoffs, TieBreakersWithWildCards) {
    struct CCase {
        const char* name;
        std::vector<std::vector<int>> records;
        std::vector<std::pair<int, int>> pairs; // the teams of each game, either way round
    };
    // Second-league records without a tie: the leaders have 25, 24 and 23 wins and the others 10,
    // 11 and 12. Whatever a case expects therefore comes from teams 1 to 6.
    const std::vector<std::vector<int>> calm = {{7, 25, 5},   {8, 10, 20}, {9, 24, 6},
                                                {10, 11, 19}, {11, 23, 7}, {12, 12, 18}};
    // Takes its list by value and appends the calm league to that copy, so calm stays the same for
    // the next case.
    auto with = [&](std::vector<std::vector<int>> first) {
        first.insert(first.end(), calm.begin(), calm.end());
        return first;
    };
    // What decides is the loser's wins against the other teams that do not lead. In the first case
    // team 2 has 20 against 15 and 16, so it goes on as the wild card; in the second, team 4 has
    // 21, so losing the tie would put team 1 or 2 out and they must play.
    const std::vector<CCase> cases = {
        {"a tie whose loser has the most wins outside the leaders: both go on",
         with({{1, 20, 10}, {2, 20, 10}, {3, 22, 8}, {4, 15, 15}, {5, 21, 9}, {6, 16, 14}}),
         {}},
        {"a tie whose loser does not top the wild card: one game",
         with({{1, 20, 10}, {2, 20, 10}, {3, 22, 8}, {4, 21, 9}, {5, 25, 5}, {6, 16, 14}}),
         {{1, 2}}},
        {"a tie for the wild card: one game",
         with({{1, 25, 5}, {2, 18, 12}, {3, 24, 6}, {4, 18, 12}, {5, 23, 7}, {6, 12, 18}}),
         {{2, 4}}},
        {"no tie anywhere",
         with({{1, 25, 5}, {2, 18, 12}, {3, 24, 6}, {4, 17, 13}, {5, 23, 7}, {6, 12, 18}}),
         {}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetRecords(c.records);
        // The cases share day 119, so an empty day is saved over it first. Otherwise the game of
        // teams 1 and 2 from the second case would be counted in the third.
        CScheduleDay empty;
        {
            CLayingOutLeague layingOut;
            ASSERT_TRUE(empty.Save(119));
        }
        EXPECT_EQ(RunInStep([&] { return m_league->ResolveEndOfSeasonTies(); }), !c.pairs.empty());
        const std::vector<CGameSlot> games = GamesOn(119);
        // Has to stop the test when the counts differ, because the loop below uses the index of a
        // game to read c.pairs.
        ASSERT_EQ(games.size(), c.pairs.size());
        for (std::size_t i = 0; i < games.size(); ++i) {
            const auto [a, b] = c.pairs[i];
            EXPECT_TRUE((games[i] == CGameSlot{a, b}) || (games[i] == CGameSlot{b, a}));
        }
    }
}

TEST_F(PlayoffsTwoDivisions, AThreeWayTieGivesOneGameBetweenTheFirstTwo) {
    // Team 3 moves into the first division: 1, 2, 3 | 4.
    CLeagueConference& first = m_league->GetConference(0);
    // Team 4 moves up to the first slot of its division and 0 clears its old one. This must come
    // before SetRecords, which stores the places by division.
    first.m_divisionTeams[0][2] = 3;
    first.m_divisionTeams[1][0] = 4;
    first.m_divisionTeams[1][1] = 0;
    SetRecords({{1, 20, 10},
                {2, 20, 10},
                {3, 20, 10},
                {4, 25, 5},
                {5, 21, 9},
                {6, 9, 21},
                {7, 18, 12},
                {8, 12, 18}});
    EXPECT_TRUE(RunInStep([&] { return m_league->ResolveEndOfSeasonTies(); }));
    // Team 3 has the same 20-10 record but gets no game; the first two in slot order play, with
    // the first visiting.
    EXPECT_EQ(GamesOn(119), (std::vector<CGameSlot>{{1, 2}}));
}

// Teams 1-2, 3, 4 | 5-6, 7, 8: one-team divisions and, once 1 and 2 tie, a league where every
// team leads its division (an empty wild-card list).
TEST_F(PlayoffsOneTeamDivisions, OneTeamDivisionsAndAnAllLeadersLeagueNeedNoGame) {
    SetRecords({{1, 20, 10},
                {2, 20, 10},
                {3, 22, 8},
                {4, 15, 15},
                {5, 21, 9},
                {6, 9, 21},
                {7, 18, 12},
                {8, 12, 18}});
    EXPECT_FALSE(RunInStep([&] { return m_league->ResolveEndOfSeasonTies(); }));
    EXPECT_TRUE(GamesOn(119).empty());

    // Both tied teams reach the playoffs; the other league's wild card is team 6.
    SetRounds({5, 7, 7});
    RunInStep([&] { m_league->StartPlayoffs(); });
    // Keyed by the team on side 0, so four entries mean that no team stands on that side of two
    // series.
    std::map<int, int> opponents;
    for (int series = 0; series < 4; ++series)
        opponents[m_league->GetSeriesTeam(series, 0, 1)] = m_league->GetSeriesTeam(series, 1, 1);
    EXPECT_EQ(opponents.size(), 4u);
    EXPECT_EQ(m_league->m_playoffSchedulingScratch, 4);
    int seen = 0;
    for (const auto& [a, b] : opponents)
        for (int team : {a, b})
            seen |= 1 << team;
    // Bits 1 to 8 are set, one for each team. Four series have eight places, so each team appears
    // exactly once, and a place left at 0 would set bit 0 and fail.
    EXPECT_EQ(seen, 0b111111110);
}

TEST_F(PlayoffsTwoDivisions, SeriesDaysHomeTeamsAndIds) {
    // firstTeamHome speaks of team 1, which is passed second to SchedulePlayoffSeries and hosts
    // the opening games.
    struct CCase {
        const char* name;
        int round, bestOf, startDay;
        std::vector<int> days;
        std::vector<bool> firstTeamHome;
    };
    // Round 1 starts two days after the current day and a later round one day after, with a free
    // day at each change of park. From day 119 a best of 7 in round 2 has two games on 120-121,
    // three on 123-125 and two on 127-128. From day 416 the fourth game would fall on 421, so the
    // series is cut after 420.
    const std::vector<CCase> cases = {
        {"best of 5 in round 1", 1, 5, 119, {121, 122, 124, 125, 127}, {true, true, false, false, true}},
        {"best of 7 in a later round",
         2,
         7,
         119,
         {120, 121, 123, 124, 125, 127, 128},
         {true, true, false, false, false, true, true}},
        {"best of 6 plays as 7",
         2,
         6,
         119,
         {120, 121, 123, 124, 125, 127, 128},
         {true, true, false, false, false, true, true}},
        {"a final past the year's end",
         2,
         7,
         360,
         {361, 362, 364, 365, 366, 368, 369},
         {true, true, false, false, false, true, true}},
        {"nothing past the schedule's last day", 2, 7, 416, {417, 418, 420}, {true, true, false}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_league->m_dayNumber = static_cast<int16_t>(c.startDay);
        m_league->m_postseasonRound = static_cast<uint8_t>(c.round);
        RunInStep([&] { SchedulePlayoffSeries(*m_league, 3, 1, c.bestOf); });
        const std::vector<int> days = DaysOfTeam(1, c.startDay, SCHEDULE_LAST_DAY);
        EXPECT_EQ(days, c.days);
        // Bounded by both lists, so a wrong number of days is reported by the comparison above and
        // does not read past the end here.
        for (std::size_t i = 0; i < days.size() && i < c.firstTeamHome.size(); ++i)
            EXPECT_EQ(GamesOn(days[i]).at(0).home == 1, c.firstTeamHome[i]) << days[i];
        // The cases share one schedule and the same two teams, and several start on day 119, so
        // games left over would appear among the next case's days.
        RunInStep([&] { CancelSeriesGamesAhead(*m_league, 1); }); // clear some for the next case
        m_league->m_dayNumber = static_cast<int16_t>(m_league->m_dayNumber + 5);
        RunInStep([&] { CancelSeriesGamesAhead(*m_league, 1); });
    }

    // Ids go on from the counter and never take the all-star game's.
    m_league->m_dayNumber = 200;
    // The round is still 2 from the last case, so the series opens on day 201, the day after 200.
    // Its first game takes 4999 and the second has to jump to 5001.
    m_league->m_nextGameId = 4999;
    RunInStep([&] { SchedulePlayoffSeries(*m_league, 3, 1, 5); });
    CScheduleDay first, second;
    first.Load(201);
    second.Load(202);
    EXPECT_EQ(first.m_games[0].m_gameId, 4999);
    EXPECT_EQ(second.m_games[0].m_gameId, 5001);
    EXPECT_EQ(first.m_isPostseasonDay, 1);
}

TEST_F(PlayoffsTwoDivisions, TheFinalHasTheFirstLeaguesTeamHomeFirstWhateverTheRecords) {
    // Team 6 has by far the better record, so home games given by record would go to it and the
    // test would fail.
    SetRecords({{1, 10, 20}, {6, 28, 2}});
    SetRounds({7, 7});
    // The round equals the number of rounds set above, which makes this series the final.
    m_league->m_postseasonRound = 2;
    g_playoffTeams[0].push_back(LoadLeagueTeam(1));
    g_playoffTeams[1].push_back(LoadLeagueTeam(6));
    RunInStep([&] { m_league->SchedulePlayoffRound(); });
    // Side 1 of a series is the team that is home first, side 0 its opponent.
    EXPECT_EQ(m_league->GetSeriesTeam(0, 0, 2), 6);
    EXPECT_EQ(m_league->GetSeriesTeam(0, 1, 2), 1);
    std::vector<int> homeGames;
    const std::vector<int> days = DaysOfTeam(1, 120, 130);
    for (std::size_t i = 0; i < days.size(); ++i)
        if (GamesOn(days[i]).at(0).home == 1)
            homeGames.push_back(static_cast<int>(i) + 1);
    EXPECT_EQ(homeGames, (std::vector<int>{1, 2, 6, 7}));
}

TEST_F(PlayoffsTwoDivisions, ASweepTakesTheRestOfTheSeriesOffTheSchedule) {
    SetRounds({7, 7});
    m_league->m_postseasonRound = 1;
    g_playoffTeams[0].push_back(LoadLeagueTeam(1));
    g_playoffTeams[0].push_back(LoadLeagueTeam(3));
    g_playoffTeams[1].push_back(LoadLeagueTeam(5));
    g_playoffTeams[1].push_back(LoadLeagueTeam(7));
    RunInStep([&] { m_league->SchedulePlayoffRound(); });
    // Despite its name, this holds the number of a team, the one on side 1 of series 0, and not
    // the index of a series.
    const int series = m_league->GetSeriesTeam(0, 1, 1); // home first
    ASSERT_NE(series, 0);
    const std::vector<int> days = DaysOfTeam(series, 120, 140);
    ASSERT_EQ(days.size(), 7u);

    // Bad team numbers book nothing.
    for (int bad : {0, -1, 9, 41, 300})
        RunInStep([&] { m_league->RecordPostseasonWin(bad); });
    // Covers all four places of a first round although two series are set up here, so a win booked
    // under a wrong index would show as well.
    for (int s = 0; s < 4; ++s)
        for (int side = 0; side < 2; ++side)
            EXPECT_EQ(m_league->GetSeriesWins(s, side, 1), 0);

    // Four wins decide a best of 7. The current day moves to each game's day before the win is
    // booked, because the games taken off are those still ahead; the four played ones must stay
    // for the comparison below.
    for (int game = 0; game < 4; ++game) {
        EXPECT_FALSE(m_league->IsPlayoffRoundFinished());
        m_league->m_dayNumber = static_cast<int16_t>(days[game]);
        RunInStep([&] { m_league->RecordPostseasonWin(series); });
    }
    EXPECT_EQ(m_league->GetSeriesWins(0, 1, 1), 4);
    EXPECT_EQ(DaysOfTeam(series, 120, 140), (std::vector<int>(days.begin(), days.begin() + 4)));
    // The other league's series is still open, and its games stay.
    EXPECT_FALSE(m_league->IsPlayoffRoundFinished());
    EXPECT_EQ(DaysOfTeam(m_league->GetSeriesTeam(1, 1, 1), 120, 140).size(), 7u);
    // The wins are set directly, without playing the other series: the round counts as finished by
    // its wins, whichever side has them.
    m_league->SetSeriesWins(1, 0, 1, 4);
    EXPECT_TRUE(m_league->IsPlayoffRoundFinished());

    // Booked and written: the league file carries the wins.
    CLeague reread;
    // A second CLeague is filled from the file alone, so the 4 can only come from what the steps
    // wrote and not from the league in memory.
    reread.Load();
    EXPECT_EQ(reread.GetSeriesWins(0, 1, 1), 4);
}

TEST_F(PlayoffsTwoDivisions, NextRoundsEndWithAChampionOrWithAnUnpairableCount) {
    SetRounds({7, 7});
    m_league->m_isPostseason = 1;
    m_league->m_postseasonRound = 2;
    // One winner: the champion, the season's end and the challenge end once.
    m_league->SetSeriesTeam(0, 0, 2, 6);
    m_league->SetSeriesTeam(0, 1, 2, 1);
    // Team 6 on side 0 reaches four wins and is the only winner of the last round, so there is
    // nobody left to pair it with.
    m_league->SetSeriesWins(0, 0, 2, 4);
    ASSERT_TRUE(m_league->IsPlayoffRoundFinished());
    RunInStep([&] { m_league->StartNextPlayoffRound(); });
    EXPECT_EQ(m_league->m_champion, 6);
    EXPECT_EQ(m_league->m_isSeasonOver, 1);
    EXPECT_EQ(m_league->m_isPostseason, 1);
    EXPECT_EQ(m_ui.m_challengeEnds, 1);

    // Three winners (leagues of different division counts): no round, no champion.
    m_league->m_isSeasonOver = 0;
    // Undoes what the first half set, so the values checked below come from the second call. The
    // count in m_ui is not reset: still 1 at the end means no further challenge end.
    m_league->m_champion = 0;
    m_league->m_postseasonRound = 1;
    // The pairs are 1-2, 3-4 and 5-6, and side 1 wins each, so teams 2 and 4 go on in the first
    // league and team 6 in the second: two winners against one.
    for (int s = 0; s < 3; ++s) {
        m_league->SetSeriesTeam(s, 0, 1, 2 * s + 1);
        m_league->SetSeriesTeam(s, 1, 1, 2 * s + 2);
        m_league->SetSeriesWins(s, 1, 1, 4);
    }
    ASSERT_TRUE(m_league->IsPlayoffRoundFinished());
    RunInStep([&] { m_league->StartNextPlayoffRound(); });
    EXPECT_EQ(m_league->m_isSeasonOver, 1);
    EXPECT_EQ(m_league->m_champion, 0);
    // The round number does not move on when no round can be made, and the lists of winners are
    // left empty.
    EXPECT_EQ(m_league->m_postseasonRound, 1);
    EXPECT_EQ(m_ui.m_challengeEnds, 1);
    EXPECT_TRUE(g_playoffTeams[0].empty() && g_playoffTeams[1].empty());
}

TEST_F(PlayoffsTwoDivisions, OneLeagueEndsTheSeasonWithoutAPostseason) {
    // With a single league there is no opponent for a final. The season is over at once,
    // m_isPostseason stays 0 and, unlike the end with a champion, no challenge end is reported.
    m_league->m_leagueCount = 1;
    RunInStep([&] { m_league->StartPlayoffs(); });
    EXPECT_EQ(m_league->m_isSeasonOver, 1);
    EXPECT_EQ(m_league->m_isPostseason, 0);
    EXPECT_EQ(m_league->m_champion, 0);
    EXPECT_EQ(m_ui.m_challengeEnds, 0);
    for (int day = 119; day <= 140; ++day)
        EXPECT_TRUE(GamesOn(day).empty()) << day;
}

// From the last regular day through every round to a champion, by the day change: the better
// record wins every game, so every series is a sweep.
TEST_F(PlayoffsTwoDivisions, ASeasonEndsWithAChampionThroughTheDayChange) {
    CIdleRunner runner;
    CTradePassRunner* savedRunner = g_tradePassRunner;
    g_tradePassRunner = &runner;
    g_bulkSimulation = true;
    SetRounds({7, 7});
    SetRecords(
        {{1, 20, 10}, {2, 14, 16}, {3, 22, 8}, {4, 10, 20}, {5, 21, 9}, {6, 9, 21}, {7, 26, 4}, {8, 12, 18}});
    // Taken once before any game is played, so the winners depend on the regular season alone.
    // Team 3 (22-8) beats team 1 (20-10), team 7 (26-4) beats team 5 (21-9), and then 7 beats 3.
    std::map<int, double> pct;
    for (int team = 1; team <= 8; ++team)
        pct[team] = LoadLeagueTeam(team)->m_winPct;
    // Goes back to the last regular day, so that AdvanceDay itself has to start the playoffs and
    // the test never calls StartPlayoffs.
    m_league->m_dayNumber = 118;
    m_league->m_month = 4;
    m_league->m_day = 28;

    int played = 0;
    // The limit of 40 days makes a season that never ends fail at the checks below instead of
    // looping forever.
    for (int step = 0; step < 40 && m_league->m_isSeasonOver == 0; ++step) {
        const int today = m_league->m_dayNumber;
        for (int slot = 0; slot < SCHEDULE_GAMES_PER_DAY; ++slot) {
            // Loaded again for each slot, because booking the previous win may have changed the
            // stored schedule and saving an older copy would undo that.
            CScheduleDay day;
            day.Load(today);
            CScheduledGame& game = day.m_games[slot];
            if (game.IsFree() || game.m_isPlayed)
                continue;
            const int home = game.m_homeTeam, visitor = game.m_visitingTeam;
            // Equal percentages go to the home team, so there is always one winner.
            const int winner = pct[home] >= pct[visitor] ? home : visitor;
            game.RecordResult(home, visitor, winner == home ? 5 : 1, winner == home ? 1 : 5, 9, 0, 0);
            {
                CLayingOutLeague layingOut;
                ASSERT_TRUE(day.Save(today));
            }
            // Only games played once the postseason has begun are counted; a game on day 118 is
            // not.
            if (m_league->m_isPostseason != 0)
                ++played;
            RunInStep([&] { m_league->RecordPostseasonWin(winner); });
        }
        RunInStep([&] { m_league->AdvanceDay(); });
    }
    // The runner is a local object, so the global pointer must go back before it is destroyed. The
    // bulk flag is global too and would carry over into later tests.
    g_tradePassRunner = savedRunner;
    g_bulkSimulation = false;

    EXPECT_EQ(m_league->m_isSeasonOver, 1);
    EXPECT_EQ(m_league->m_champion, 7);
    EXPECT_EQ(m_ui.m_challengeEnds, 1);
    EXPECT_EQ(played, 12); // three sweeps
    // Both rounds stay in the record for the bracket.
    EXPECT_EQ(m_league->GetSeriesTeam(0, 1, 1), 3);
    EXPECT_EQ(m_league->GetSeriesTeam(0, 0, 1), 1);
    EXPECT_EQ(m_league->GetSeriesTeam(1, 1, 1), 7);
    EXPECT_EQ(m_league->GetSeriesTeam(1, 0, 1), 5);
    // In the final, team 7 is on side 0 despite its better record, since the first league's team
    // is home first there. In round 1 the better record had side 1.
    EXPECT_EQ(m_league->GetSeriesTeam(0, 0, 2), 7);
    EXPECT_EQ(m_league->GetSeriesTeam(0, 1, 2), 3);
    EXPECT_EQ(m_league->GetSeriesWins(0, 0, 2), 4);
}
