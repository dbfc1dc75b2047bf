// The automatic pitching staff, depth charts and batting orders, and the whole automatic
// management of a computer team.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/randomscript.h"
#include "league/PlayerRatingGeneration.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "platform/random.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"
#include "teamops/AutoLineups.h"
#include "teamops/TestOrganization.h"

#include "InStep.h"

namespace {

// Scripted draws for one test; strict, so an unexpected draw fails it.
class CScriptedDraws {
public:
    explicit CScriptedDraws(const std::vector<int>& results) {
        randomtest::ScriptResults(results);
        randomtest::SetStrict(true);
    }
    ~CScriptedDraws() { randomtest::Reset(); }
    CScriptedDraws(const CScriptedDraws&) = delete;
    CScriptedDraws& operator=(const CScriptedDraws&) = delete;
};

class AutoStaff : public ::testing::Test {
protected:
    CPlayer& AddActive(int value, int position, int role = 0) {
        CPlayer& player = m_org.Add(value, position, role);
        m_org.PutOn(ROSTER_LEVEL_ACTIVE, player);
        return player;
    }

    // Six starters (ids 1..6: 500, 490, 480, 470, 460, 300), five middle relievers
    // (7..11: 280 down to 240) and a closer (12: 300).
    void AddPitchers() {
        for (int value : {500, 490, 480, 470, 460, 300})
            AddActive(value, 1, 1);
        for (int value : {280, 270, 260, 250, 240})
            AddActive(value, 1, 2);
        AddActive(300, 1, 3);
    }

    std::vector<int> Rotation() const {
        return std::vector<int>(std::begin(m_team.m_rotation), std::end(m_team.m_rotation));
    }

    CTestLeague m_league;
    COrganization m_org;
    CTeam& m_team = m_org.Team();
};

TEST(RotationAccessors, SizeAndNextStarterStayWithinTheFiveSlots) {
    struct Case {
        int storedSize;
        int storedNext;
        int size;
        int next;
    };
    const Case cases[] = {
        {5, 3, 5, 3}, {4, 5, 4, 1},   {6, 6, 5, 1}, {6, 5, 5, 5},   {0, 1, 1, 1},
        {0, 0, 1, 1}, {255, 4, 5, 4}, {1, 1, 1, 1}, {3, 255, 3, 1},
    };
    for (const Case& c : cases) {
        CTeam team;
        team.m_rotationSize = static_cast<uint8_t>(c.storedSize);
        team.m_nextStarter = static_cast<uint8_t>(c.storedNext);
        EXPECT_EQ(team.GetRotationSize(), c.size) << c.storedSize;
        EXPECT_EQ(team.GetNextStarter(), c.next) << c.storedSize << " " << c.storedNext;
        EXPECT_EQ(team.m_rotationSize, c.storedSize);
    }
}

TEST_F(AutoStaff, AFourManRotationMakesTheFifthStarterSpotStarter) {
    AddPitchers();
    m_team.m_rotationSize = 4;
    for (int draw : {1, 20}) {
        m_team.m_nextStarter = 5;
        CScriptedDraws draws({draw});
        m_team.AutoSetPitchingStaff(true);
        EXPECT_EQ(Rotation(), (std::vector<int>{1, 2, 3, 4, 0}));
        EXPECT_EQ(m_team.m_spotStarter, 5);
        EXPECT_EQ(m_team.m_spotStartPct, 10 + draw); // 11..30
        EXPECT_EQ(m_team.m_nextStarter, 1);
        EXPECT_EQ(m_team.m_rotationSize, 4);
    }
    EXPECT_TRUE(m_team.m_players.empty());
    EXPECT_TRUE(m_team.m_candidates.empty());
}

TEST_F(AutoStaff, AnEraRotationOfSixFillsExactlyFiveSlots) {
    AddPitchers();
    m_team.m_rotationSize = 6;
    m_team.m_nextStarter = 6;
    CScriptedDraws draws({7});
    m_team.AutoSetPitchingStaff(true);
    EXPECT_EQ(Rotation(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(m_team.m_spotStarter, 6);
    EXPECT_EQ(m_team.m_spotStartPct, 17);
    EXPECT_EQ(m_team.m_nextStarter, 1);
    EXPECT_EQ(m_team.m_rotationSize, 6); // the stored byte stays
}

TEST_F(AutoStaff, TheBullpen) {
    AddPitchers();
    m_team.m_rotationSize = 5;
    m_team.m_nextStarter = 3;
    // Against right-handed batters 10 is best, against left-handed ones 10 and then 9.
    for (int id = 7; id <= 12; ++id) {
        g_allPlayers[id - 1]->m_overallValues[2] = static_cast<int16_t>(100 + id);
        g_allPlayers[id - 1]->m_overallValues[1] = static_cast<int16_t>(100 + id);
    }
    g_allPlayers[9]->m_overallValues[2] = 400; // id 10
    g_allPlayers[9]->m_overallValues[1] = 400;
    g_allPlayers[8]->m_overallValues[1] = 300;  // id 9
    g_allPlayers[11]->m_overallValues[1] = 500; // the closer is never a set-up man

    CScriptedDraws draws({5});
    m_team.AutoSetPitchingStaff(true);
    EXPECT_EQ(m_team.m_nextStarter, 3);
    EXPECT_EQ(m_team.m_closers[0], 12);
    EXPECT_EQ(m_team.m_closers[1], 0);
    EXPECT_EQ(m_team.m_setupRelievers[0], 10);
    EXPECT_EQ(m_team.m_setupRelievers[1], 9);
    // By overall value among the rest: 7 (280), 8 (270), 11 (240).
    EXPECT_EQ(std::vector<int>(std::begin(m_team.m_middleRelievers), std::end(m_team.m_middleRelievers)),
              (std::vector<int>{7, 8, 11, 0}));
    EXPECT_EQ(std::vector<int>(std::begin(m_team.m_mopUpRelievers), std::end(m_team.m_mopUpRelievers)),
              (std::vector<int>{0, 0, 0}));

    // A weak closer yields to the best regular middle reliever.
    g_allPlayers[11]->m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA] = 2;
    CScriptedDraws again({5});
    m_team.AutoSetPitchingStaff(true);
    EXPECT_EQ(m_team.m_closers[0], 7);
    // With nobody else, a regular starter outside the rotation closes.
    for (int id = 7; id <= 11; ++id)
        g_allPlayers[id - 1]->m_isGeneratedProspect = 0;
    CScriptedDraws third({5});
    m_team.AutoSetPitchingStaff(true);
    EXPECT_EQ(m_team.m_closers[0], 6);
}

TEST_F(AutoStaff, MiddleAndMopUpRelievers) {
    AddPitchers();
    m_team.m_rotationSize = 5;
    // A starter with a good ERA grade who can relieve joins the middle relief; the
    // weakest relievers do the mop-up.
    CPlayer& swingman = *g_allPlayers[5]; // id 6, 300
    swingman.m_durationAsReliever = 2;
    swingman.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA] = 4;
    for (int value : {230, 220, 210})
        AddActive(value, 1, 2); // ids 13..15
    CScriptedDraws draws({5});
    m_team.AutoSetPitchingStaff(true);
    EXPECT_EQ(m_team.m_spotStarter, 6);
    // Set-up men by the values against each hand (all 0 here: list order, 12 the closer).
    EXPECT_EQ(m_team.m_setupRelievers[0], 7);
    EXPECT_EQ(m_team.m_setupRelievers[1], 8);
    EXPECT_EQ(std::vector<int>(std::begin(m_team.m_middleRelievers), std::end(m_team.m_middleRelievers)),
              (std::vector<int>{6, 9, 10, 0}));
    EXPECT_EQ(std::vector<int>(std::begin(m_team.m_mopUpRelievers), std::end(m_team.m_mopUpRelievers)),
              (std::vector<int>{11, 13, 0}));
}

TEST_F(AutoStaff, ReplayRotationsPreferRegulars) {
    m_league->m_isReplayMode = 1;
    AddPitchers();
    for (int id = 1; id <= 12; ++id)
        g_allPlayers[id - 1]->m_overallValues[9] = g_allPlayers[id - 1]->m_overallValues[0];
    g_allPlayers[0]->m_isGeneratedProspect = 0; // the best starter played too little
    g_allPlayers[2]->m_isGeneratedProspect = 0;
    m_team.m_rotationSize = 5;
    m_team.AutoSetPitchingStaff(true);
    EXPECT_EQ(Rotation(), (std::vector<int>{2, 4, 5, 6, 1}));
    // The second walk filled it at the best starter; the spot starter is the next starter
    // outside it.
    EXPECT_EQ(m_team.m_spotStarter, 3);

    // With five regulars the first walk fills it at the last of them; the spot starter is
    // looked for only after him, so the unused best starter is none.
    g_allPlayers[2]->m_isGeneratedProspect = 1;
    m_team.AutoSetPitchingStaff(true);
    EXPECT_EQ(Rotation(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(m_team.m_spotStarter, 0);
}

TEST_F(AutoStaff, InjuredOrMissingPitchers) {
    AddPitchers();
    m_team.m_rotationSize = 5;
    g_allPlayers[0]->m_healthStatus = 5;
    CScriptedDraws draws({});
    m_team.AutoSetPitchingStaff(true);
    EXPECT_EQ(Rotation(), (std::vector<int>{2, 3, 4, 5, 6})); // full, but no starter left to spot
    EXPECT_EQ(m_team.m_spotStarter, 0);
    EXPECT_EQ(m_team.m_spotStartPct, 0);

    // Without a pitcher only the rotation is emptied.
    m_team.m_closers[0] = 12;
    for (int slot = ACTIVE_ROSTER_SLOTS.first; slot < ACTIVE_ROSTER_SLOTS.end(); ++slot)
        m_team.SetPlayerSlot(slot, 0);
    m_team.AutoSetPitchingStaff(true);
    EXPECT_EQ(Rotation(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(m_team.m_closers[0], 12);
}

// Eight fielders, three catchers and a designated hitter who fields first base better
// than the first baseman; values against both hands follow the ids downwards.
class DepthCharts : public AutoStaff {
protected:
    DepthCharts() {
        for (int position = 2; position <= 9; ++position)
            AddActive(400, position); // ids 1..8
        AddActive(300, 2);            // 9, second catcher
        AddActive(200, 2);            // 10, third catcher, the best glove
        g_allPlayers[9]->m_defense[2] = 4;
        CPlayer& hitter = AddActive(350, 10); // 11
        hitter.m_defense[3] = 4;
        for (int id = 1; id <= 11; ++id) {
            g_allPlayers[id - 1]->m_overallValues[1] = static_cast<int16_t>(500 - id);
            g_allPlayers[id - 1]->m_overallValues[2] = static_cast<int16_t>(500 - id);
        }
        AddActive(500, 1, 1); // a pitcher never appears
    }

    const CDepthChartEntry& Entry(int chart, int row, int entry) const {
        return *m_team.DepthChartEntry(chart, row, entry);
    }
};

TEST_F(DepthCharts, StartersReplacementsAndBackups) {
    randomtest::Seed(11);
    randomtest::RecordRanges();
    m_team.AutoSetDepthCharts(true);
    std::vector<int> ranges = randomtest::TakeRequestedRanges();
    randomtest::Reset();
    EXPECT_TRUE(std::all_of(ranges.begin(), ranges.end(), [](int n) { return n == 5; }));

    for (int chart = 0; chart < TEAM_ORDER_COUNT; ++chart) {
        SCOPED_TRACE(chart);
        const bool designatedHitter = chart % 2 == 1;
        for (int position = 2; position <= 9; ++position) {
            if (position != 3) {
                EXPECT_EQ(Entry(chart, position, 0).m_playerId, position - 1);
            }
        }
        // The designated hitter's glove takes first base; the first baseman hits instead.
        EXPECT_EQ(Entry(chart, 3, 0).m_playerId, designatedHitter ? 11 : 2);
        EXPECT_EQ(Entry(chart, 10, 0).m_playerId, designatedHitter ? 2 : 0);
        // Without him at first base he is its defensive replacement and first backup.
        EXPECT_EQ(Entry(chart, 3, 1).m_playerId, designatedHitter ? 0 : 11);
        EXPECT_EQ(Entry(chart, 3, 2).m_playerId, designatedHitter ? 0 : 11);
        if (!designatedHitter) {
            EXPECT_GE(Entry(chart, 3, 2).m_startingPct, 6);
            EXPECT_LE(Entry(chart, 3, 2).m_startingPct, 10);
        }
        // Catchers: the best glove replaces, the first backup starts 16..20 %, the next 1 %.
        EXPECT_EQ(Entry(chart, 2, 1).m_playerId, 10);
        EXPECT_EQ(Entry(chart, 2, 1).m_startingPct, 0);
        EXPECT_EQ(Entry(chart, 2, 2).m_playerId, 9);
        EXPECT_GE(Entry(chart, 2, 2).m_startingPct, 16);
        EXPECT_LE(Entry(chart, 2, 2).m_startingPct, 20);
        EXPECT_EQ(Entry(chart, 2, 3).m_playerId, 10);
        EXPECT_EQ(Entry(chart, 2, 3).m_startingPct, 1);
        EXPECT_EQ(Entry(chart, 2, 4).m_playerId, 0);
        // With the designated hitter the first bench player backs him up.
        EXPECT_EQ(Entry(chart, 10, 2).m_playerId, designatedHitter ? 9 : 0);
        EXPECT_EQ(Entry(chart, 10, 3).m_playerId, 0);
        for (int row : {0, 1, 11, 12})
            for (int entry = 0; entry < DEPTH_CHART_ENTRIES; ++entry)
                EXPECT_EQ(Entry(chart, row, entry).m_playerId, 0);
    }
    EXPECT_TRUE(m_team.m_players.empty());
    EXPECT_TRUE(m_team.m_candidates.empty());
}

// A farm team's charts: those with the designated hitter as a whole build leaves them, of the
// others the starters, and the generator as far on.
TEST_F(DepthCharts, AFarmTeamBuildsWhatItsGamesRead) {
    randomtest::Seed(11);
    m_team.AutoSetDepthCharts(true);
    const int nextAfterWhole = RandomInt(1000);
    CDepthChartEntry whole[TEAM_ORDER_COUNT][DEPTH_CHART_ROWS][DEPTH_CHART_ENTRIES];
    std::memcpy(whole, m_team.m_depthCharts, sizeof whole);

    std::memset(m_team.m_depthCharts, 0, sizeof m_team.m_depthCharts);
    randomtest::Seed(11);
    m_team.BuildActiveRosterList();
    AutoSetDesignatedHitterDepthCharts(m_team);
    EXPECT_EQ(RandomInt(1000), nextAfterWhole);
    randomtest::Reset();
    for (int chart = 0; chart < TEAM_ORDER_COUNT; ++chart)
        for (int row = 0; row < DEPTH_CHART_ROWS; ++row)
            for (int entry = 0; entry < DEPTH_CHART_ENTRIES; ++entry) {
                const CDepthChartEntry& farm = Entry(chart, row, entry);
                const CDepthChartEntry& built =
                    chart % 2 == 1 || entry == 0 ? whole[chart][row][entry] : CDepthChartEntry{};
                EXPECT_EQ(farm.m_playerId, built.m_playerId) << chart << " " << row << " " << entry;
                EXPECT_EQ(farm.m_startingPct, built.m_startingPct) << chart << " " << row << " " << entry;
            }
    // The list stays for the farm game; the candidates go.
    EXPECT_FALSE(m_team.m_players.empty());
    EXPECT_TRUE(m_team.m_candidates.empty());
}

TEST_F(DepthCharts, AnEmptyRosterLeavesTheChartsAlone) {
    m_team.m_depthCharts[2][5][0] = CDepthChartEntry{77, 0, 0};
    for (int slot = ACTIVE_ROSTER_SLOTS.first; slot < ACTIVE_ROSTER_SLOTS.end(); ++slot)
        m_team.SetPlayerSlot(slot, 0);
    m_team.AutoSetDepthCharts(true);
    EXPECT_EQ(Entry(2, 5, 0).m_playerId, 77);
}

TEST_F(DepthCharts, OpenPositionsWidenTheirSearch) {
    struct Case {
        const char* what;
        int benchPosition; // the shortstop's stand-in
        int benchDefenseAtShort;
        bool found;
    };
    const Case cases[] = {
        {"a fielder who can play there", 7, 1, true},
        {"from round 11 a middle infielder", 4, 0, true},
        {"from round 21 anybody", 7, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COrganization org;
        for (int position : {2, 3, 4, 5, 7, 8, 9}) {
            CPlayer& player = org.Add(400, position);
            org.PutOn(ROSTER_LEVEL_ACTIVE, player);
        }
        CPlayer& standIn = org.Add(100, c.benchPosition);
        standIn.m_defense[6] = static_cast<uint8_t>(c.benchDefenseAtShort);
        org.PutOn(ROSTER_LEVEL_ACTIVE, standIn);
        org.Team().AutoSetDepthCharts(true);
        EXPECT_EQ(org.Team().DepthChartEntry(0, 6, 0)->m_playerId, standIn.m_id);
    }
    // With nobody left the position stays empty.
    COrganization noShortstop;
    for (int position : {2, 3, 4, 5, 7, 8, 9})
        noShortstop.PutOn(ROSTER_LEVEL_ACTIVE, noShortstop.Add(400, position));
    noShortstop.Team().AutoSetDepthCharts(true);
    EXPECT_EQ(noShortstop.Team().DepthChartEntry(0, 6, 0)->m_playerId, 0);
    EXPECT_EQ(noShortstop.Team().DepthChartEntry(0, 9, 0)->m_playerId, 7);
}

// The charts against each hand follow that hand's value: the overall values in a career
// league, the overall grades in a replay league; the other kind's keys count for nothing.
TEST_F(DepthCharts, EachChartFollowsTheValueAgainstItsHandOfTheLeaguesKind) {
    struct Case {
        const char* what;
        bool replay;
        int vsRight, vsLeft, otherVsRight, otherVsLeft; // m_overallValues indexes
    };
    const Case cases[] = {
        {"career league", false, 2, 1, 10, 11},
        {"replay league", true, 10, 11, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_league->m_isReplayMode = c.replay ? 1 : 0;
        for (int id = 1; id <= 11; ++id)
            for (int index : {c.vsRight, c.vsLeft, c.otherVsRight, c.otherVsLeft})
                g_allPlayers[id - 1]->m_overallValues[index] = static_cast<int16_t>(500 - id);
        g_allPlayers[8]->m_overallValues[c.vsLeft] = 999;       // the second catcher, against lefties
        g_allPlayers[9]->m_overallValues[c.otherVsRight] = 999; // the third, in the other kind only
        g_allPlayers[9]->m_overallValues[c.otherVsLeft] = 999;
        randomtest::Seed(5);
        m_team.AutoSetDepthCharts(true);
        randomtest::Reset();
        for (int chart = 0; chart < TEAM_ORDER_COUNT; ++chart) {
            SCOPED_TRACE(chart);
            const bool vsLeft = chart >= 2;
            EXPECT_EQ(Entry(chart, 2, 0).m_playerId, vsLeft ? 9 : 1);
            // The first catcher on the bench backs up, the starter never.
            EXPECT_EQ(Entry(chart, 2, 2).m_playerId, vsLeft ? 1 : 9);
            EXPECT_EQ(Entry(chart, 2, 3).m_playerId, 10);
        }
    }
}

// A starter the roster lists twice is one player: never his own backup.
TEST_F(DepthCharts, AStarterListedTwiceIsNotHisOwnBackup) {
    m_team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.end() - 1, 1); // the first catcher again
    randomtest::Seed(7);
    m_team.AutoSetDepthCharts(true);
    randomtest::Reset();
    for (int chart = 0; chart < TEAM_ORDER_COUNT; ++chart) {
        SCOPED_TRACE(chart);
        EXPECT_EQ(Entry(chart, 2, 0).m_playerId, 1);
        EXPECT_EQ(Entry(chart, 2, 1).m_playerId, 10);
        EXPECT_EQ(Entry(chart, 2, 2).m_playerId, 9);
        EXPECT_EQ(Entry(chart, 2, 3).m_playerId, 10);
        EXPECT_EQ(Entry(chart, 2, 4).m_playerId, 0);
    }
}

TEST_F(DepthCharts, ReplayBackupsStartAsOftenAsTheyPlayed) {
    m_league->m_isReplayMode = 1;
    g_allPlayers[8]->m_previousFielding[2].m_games = 81; // half the season
    for (int seasonGames : {162, 0, -5}) {
        SCOPED_TRACE(seasonGames);
        m_league->m_seasonGames = static_cast<int16_t>(seasonGames);
        randomtest::Seed(3);
        m_team.AutoSetDepthCharts(true);
        randomtest::Reset();
        const int first = Entry(0, 2, 2).m_startingPct;
        const int second = Entry(0, 2, 3).m_startingPct;
        if (seasonGames > 0) {
            EXPECT_GE(first, 50 - 10 + 10); // 50 % less up to 10, plus 10 for the catcher
            EXPECT_LE(first, 49 + 10);
        } else {
            // No season length: no share, a token start.
            EXPECT_GE(first, 11);
            EXPECT_LE(first, 13);
        }
        EXPECT_GE(second, 1);
        EXPECT_LE(second, 3);
    }
}

// Batting orders against right-handed pitching from a chart set by hand.
class BattingOrders : public AutoStaff {
protected:
    BattingOrders() {
        struct Batter {
            int position;
            int value; // batting value against right-handers
            double avg;
            int homeRuns;
            int speed;
        };
        // 1 catcher: best hitter; 2, 3 and 5 the power; 4 the speed; 6 the average.
        const Batter batters[] = {
            {2, 900, .250, 10, 5}, {3, 300, .250, 40, 5}, {4, 290, .250, 35, 5}, {5, 280, .250, 10, 15},
            {6, 270, .250, 30, 5}, {7, 260, .320, 10, 5}, {8, 500, .250, 10, 5}, {9, 400, .250, 10, 5},
        };
        for (const Batter& b : batters) {
            CPlayer& player = AddActive(300, b.position);
            player.m_overallValues[5] = static_cast<int16_t>(b.value);
            player.m_overallValues[4] = static_cast<int16_t>(b.value);
            player.m_overallValues[6] = static_cast<int16_t>(b.speed);
            for (int line : {RATING_LINE_VS_LEFT, RATING_LINE_VS_RIGHT}) {
                player.m_battingRatings[line].m_avg = b.avg;
                player.m_battingRatings[line].m_homeRuns = static_cast<uint8_t>(b.homeRuns);
                player.m_battingRatings[line].m_walks = 50;
            }
        }
        for (int chart = 0; chart < TEAM_ORDER_COUNT; ++chart)
            for (int position = 2; position <= 9; ++position)
                m_team.m_depthCharts[chart][position][0].m_playerId = static_cast<uint16_t>(position - 1);
    }

    std::vector<std::pair<int, int>> Order(int index) const {
        std::vector<std::pair<int, int>> order;
        for (const CLineupEntry& entry : m_team.m_lineups[index])
            order.emplace_back(entry.m_playerId, entry.m_position);
        return order;
    }
};

TEST_F(BattingOrders, SpotsByValuePowerSpeedAndAverage) {
    ASSERT_TRUE(m_team.BuildLineup(false, false, true));
    // Speed leads off, average second, the best hitter third, power fourth to sixth.
    EXPECT_EQ(Order(0), (std::vector<std::pair<int, int>>{
                            {4, 5}, {6, 7}, {1, 2}, {2, 3}, {3, 4}, {5, 6}, {7, 8}, {8, 9}, {0, 0}}));
    EXPECT_EQ(g_allPlayers[3]->m_gamePosition, 5);
    EXPECT_TRUE(m_team.m_players.empty());
    EXPECT_TRUE(m_team.m_candidates.empty());

    // Nearly as fast and more often on base: the second batter leads off.
    g_allPlayers[5]->m_overallValues[6] = 13;
    ASSERT_TRUE(m_team.BuildLineup(false, false, true));
    EXPECT_EQ(Order(0)[0], std::make_pair(6, 7));
    EXPECT_EQ(Order(0)[1], std::make_pair(4, 5));
    g_allPlayers[5]->m_overallValues[6] = 12;
    ASSERT_TRUE(m_team.BuildLineup(false, false, true));
    EXPECT_EQ(Order(0)[0], std::make_pair(4, 5));
}

// The third spot goes to the best hitter against the starting pitcher's hand.
TEST_F(BattingOrders, TheThirdBatterIsTheBestAgainstThePitchersHand) {
    g_allPlayers[6]->m_overallValues[4] = 950; // the left fielder, against left-handers only
    for (const bool vsLeft : {false, true}) {
        SCOPED_TRACE(vsLeft);
        ASSERT_TRUE(m_team.BuildLineup(vsLeft, false, true));
        EXPECT_EQ(Order(LineupIndex(vsLeft, false))[2], vsLeft ? std::make_pair(7, 8) : std::make_pair(1, 2));
    }
}

TEST_F(BattingOrders, TheDesignatedHitterBatsNinthOrLater) {
    CPlayer& hitter = AddActive(300, 10); // id 9
    for (int chart : {1, 3})
        m_team.m_depthCharts[chart][10][0].m_playerId = static_cast<uint16_t>(hitter.m_id);
    m_team.AutoSetLineups(true);
    for (int index = 0; index < TEAM_ORDER_COUNT; ++index) {
        SCOPED_TRACE(index);
        const auto order = Order(index);
        std::set<int> ids;
        std::set<int> positions;
        for (const auto& [id, position] : order) {
            if (id != 0)
                ids.insert(id);
            positions.insert(position);
        }
        const bool designatedHitter = index % 2 == 1;
        EXPECT_EQ(ids.size(), designatedHitter ? 9u : 8u);
        EXPECT_EQ(positions, designatedHitter ? (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10})
                                              : (std::set<int>{0, 2, 3, 4, 5, 6, 7, 8, 9}));
        if (!designatedHitter) {
            EXPECT_EQ(order[8], std::make_pair(0, 0));
        }
    }
}

TEST_F(BattingOrders, AStarterOffTheRosterLeavesTheOrderAlone) {
    const CPlayer& outsider = m_org.Add(300, 5); // in the organisation, not on the roster
    for (CLineupEntry& entry : m_team.m_lineups[0])
        entry = CLineupEntry{55, 3, 0};
    const auto before = Order(0);
    for (int id : {static_cast<int>(outsider.m_id), 0, 31000}) {
        m_team.m_depthCharts[0][5][0].m_playerId = static_cast<uint16_t>(id);
        EXPECT_FALSE(m_team.BuildLineup(false, false, true)) << id;
        EXPECT_EQ(Order(0), before);
        EXPECT_TRUE(m_team.m_candidates.empty());
        EXPECT_TRUE(m_team.m_players.empty());
    }
    EXPECT_EQ(g_allPlayers[0]->m_gamePosition, 0); // nobody was touched
}

// A farm game builds only the order it plays: the marks of all four orders, made once per
// starter, and that one order must leave the players and the order exactly as the build of all
// four does. The charts differ by hand and rule, so a player's last order decides his marks;
// in the second case one order lacks a starter and marks nobody.
TEST_F(BattingOrders, OneMarkedOrderIsTheOrderTheFullBuildMakes) {
    CPlayer& hitter = AddActive(300, 10);      // id 9: the designated hitter against right-handers
    CPlayer& leftFielder = AddActive(300, 7);  // id 10: plays only against left-handers
    CPlayer& leftHitter = AddActive(300, 10);  // id 11: the designated hitter against left-handers
    const CPlayer& outsider = m_org.Add(300, 5); // in the organisation, not on the roster
    for (CPlayer* player : {&hitter, &leftFielder, &leftHitter})
        for (int line : {RATING_LINE_VS_LEFT, RATING_LINE_VS_RIGHT})
            player->m_battingRatings[line].m_walks = 40;
    // Each hand its own averages and power, so the work lines tell the hands apart.
    for (std::size_t i = 0; i < g_allPlayers.size(); ++i) {
        CPlayer& player = *g_allPlayers[i];
        player.m_battingRatings[RATING_LINE_VS_LEFT].m_avg = .200 + .010 * static_cast<double>(i);
        player.m_battingRatings[RATING_LINE_VS_RIGHT].m_homeRuns = static_cast<uint8_t>(5 + 3 * i);
        player.m_overallValues[4] = static_cast<int16_t>(200 + 37 * i % 300);
    }
    m_team.m_depthCharts[1][10][0].m_playerId = static_cast<uint16_t>(hitter.m_id);
    m_team.m_depthCharts[3][10][0].m_playerId = static_cast<uint16_t>(leftHitter.m_id);
    for (int chart : {2, 3}) {
        m_team.m_depthCharts[chart][2][0].m_playerId = 2; // the first baseman catches ...
        m_team.m_depthCharts[chart][3][0].m_playerId = 1; // ... and the catcher plays first
        m_team.m_depthCharts[chart][7][0].m_playerId = static_cast<uint16_t>(leftFielder.m_id);
    }

    struct CMarks {
        std::vector<std::vector<int>> orders;
        std::vector<std::vector<double>> players;
        bool operator==(const CMarks&) const = default;
    };
    const auto marks = [this] {
        CMarks now;
        for (int index = 0; index < TEAM_ORDER_COUNT; ++index)
            for (const auto& [id, position] : Order(index))
                now.orders.push_back({index, id, position});
        for (const auto& player : g_allPlayers) {
            const CBattingLine& work = player->m_recentBatting;
            now.players.push_back({static_cast<double>(player->m_id), static_cast<double>(player->m_gamePosition),
                                   work.m_avg, work.m_slg, work.m_obp, static_cast<double>(work.m_homeRuns)});
        }
        return now;
    };
    const auto forget = [this] {
        for (auto& order : m_team.m_lineups)
            for (CLineupEntry& entry : order)
                entry = CLineupEntry{};
        for (const auto& player : g_allPlayers) {
            player->m_gamePosition = 0;
            player->m_recentBatting = CBattingLine{};
        }
    };
    for (const bool missingStarter : {false, true}) {
        SCOPED_TRACE(missingStarter);
        if (missingStarter)
            m_team.m_depthCharts[2][5][0].m_playerId = static_cast<uint16_t>(outsider.m_id);
        forget();
        m_team.AutoSetLineups(true);
        const CMarks full = marks();

        forget();
        m_team.BuildActiveRosterList();
        MarkAllLineupStarters(m_team);
        for (int index = 0; index < TEAM_ORDER_COUNT; ++index)
            EXPECT_EQ(BuildMarkedLineup(m_team, index >= 2, index % 2 == 1), !(missingStarter && index == 2));
        m_team.m_players.clear();
        EXPECT_EQ(marks(), full);
        // Marked by the left-handers' orders only; the catcher last by an order against right-handers.
        EXPECT_EQ(leftFielder.m_gamePosition, 7);
        EXPECT_EQ(g_allPlayers[0]->m_gamePosition, 2);
    }
}

TEST_F(AutoStaff, ManagingAComputerTeam) {
    CRecordingLogSink sink;
    m_org.AddStandardPlayers();
    m_team.m_usesDesignatedHitter = 1;
    m_team.m_rotationSize = 5;
    // Damaged slots: ids beyond the players and an empty slot are skipped everywhere.
    g_allPlayers[51]->m_isEmptySlot = 1; // the weaker closer
    m_team.SetPlayerSlot(200, 31000);
    m_team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first + 40, 31000);
    m_team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first + 41, 52);

    m_team.AutoManageRoster();
    EXPECT_EQ(m_team.CountActiveRoster(), 25);
    std::set<int> active;
    for (int slot = ACTIVE_ROSTER_SLOTS.first; slot < ACTIVE_ROSTER_SLOTS.end(); ++slot)
        if (int id = m_team.GetPlayerSlot(slot))
            active.insert(id);
    EXPECT_EQ(active.count(31000), 0u);
    EXPECT_EQ(active.count(52), 0u);
    std::set<int> rotation(std::begin(m_team.m_rotation), std::end(m_team.m_rotation));
    EXPECT_EQ(rotation, (std::set<int>{35, 36, 37, 38, 39}));
    EXPECT_EQ(m_team.m_closers[0], 51);
    for (int index = 0; index < TEAM_ORDER_COUNT; ++index) {
        int filled = 0;
        for (const CLineupEntry& entry : m_team.m_lineups[index]) {
            if (entry.m_playerId == 0)
                continue;
            ++filled;
            EXPECT_EQ(active.count(entry.m_playerId), 1u) << entry.m_playerId;
        }
        EXPECT_EQ(filled, index % 2 == 1 ? 9 : 8) << index;
    }
    for (int chart = 0; chart < TEAM_ORDER_COUNT; ++chart)
        for (int row = 2; row <= 9; ++row)
            EXPECT_EQ(active.count(m_team.m_depthCharts[chart][row][0].m_playerId), 1u)
                << chart << " " << row;

    // A human-managed team is left as it is.
    COrganization human;
    human.AddStandardPlayers();
    human.Team().m_isHumanManaged = 1;
    const std::string before(reinterpret_cast<const char*>(&human.Team().Record()), TEAM_RECORD_SIZE);
    human.Team().AutoManageRoster();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&human.Team().Record()), TEAM_RECORD_SIZE), before);
}

// What a computer team's management leaves behind: the team record, every player's record
// and work lines, and the generator's next draw (so a kept build draws as often as a fresh one).
struct CManagedState {
    std::string team;
    std::vector<std::string> players;
    int nextDraw = 0;
    bool operator==(const CManagedState&) const = default;
};

template <class T> std::string BytesOf(const T& value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

CManagedState ManageAfterChange(const std::function<void(CTeam&)>& change, bool keep, int& uses) {
    rostertest::KeepUnchangedRosters(keep);
    COrganization org;
    org.AddStandardPlayers();
    CTeam& team = org.Team();
    team.m_usesDesignatedHitter = 1;
    team.m_rotationSize = 5;
    SeedRandom(11);
    team.AutoManageRoster();
    team.AutoManageRoster(); // settled: the inputs are kept
    change(team);
    team.AutoManageRoster();
    uses = rostertest::KeptRosterUses();
    CManagedState state;
    state.team = BytesOf(team.Record());
    for (const auto& player : g_allPlayers)
        if (player)
            state.players.push_back(BytesOf(player->Record()) + BytesOf(player->m_recentBatting) +
                                    BytesOf(player->m_recentPitching));
    state.nextDraw = RandomInt(32767);
    rostertest::KeepUnchangedRosters(true);
    return state;
}

// A kept staff, charts and batting orders are what the builders would make again, after
// every kind of change, with the same draws: a change of anything they read builds them
// afresh; a change of what they do not read (a tired arm, the next starter) keeps them.
TEST(KeptRosters, AKeptBuildIsTheFreshBuildAfterEachKindOfChange) {
    CTempProgramFolder folder;
    CTestLeague league;
    CRecordingLogSink sink;
    struct Case {
        const char* name;
        std::function<void(CTeam&)> change;
        bool keeps;
    };
    auto active = [](CTeam& team, int nth) {
        return PlayerById(team.GetPlayerSlot(ACTIVE_ROSTER_SLOTS.first + nth));
    };
    auto activeWhere = [](CTeam& team, const std::function<bool(const CPlayer&)>& pred) -> CPlayer& {
        for (int slot = ACTIVE_ROSTER_SLOTS.first; slot < ACTIVE_ROSTER_SLOTS.end(); ++slot)
            if (CPlayer* player = PlayerById(team.GetPlayerSlot(slot)); player && pred(*player))
                return *player;
        throw std::runtime_error("no such active player");
    };
    auto starter = [](const CPlayer& p) { return p.m_isPitcher && p.m_pitcherRole == 1; };
    auto reliever = [](const CPlayer& p) { return p.m_isPitcher && p.m_pitcherRole == 2; };
    auto shortstop = [](const CPlayer& p) { return !p.m_isPitcher && p.m_position == 6; };
    auto hitter = [](const CPlayer& p) { return p.m_position == 10; };
    const Case cases[] = {
        {"nothing", [](CTeam&) {}, true},
        {"a tired starter", [&](CTeam& team) { activeWhere(team, starter).m_healthStatus = 2; }, true},
        {"the next starter moved on", [](CTeam& team) { team.m_nextStarter = 3; }, true},
        {"the work lines used elsewhere",
         [&](CTeam& team) { active(team, 0)->m_recentBatting = CBattingLine{}; }, true},
        {"an injured starter", [&](CTeam& team) { activeWhere(team, starter).m_healthStatus = 5; }, false},
        {"an injured shortstop", [&](CTeam& team) { activeWhere(team, shortstop).m_healthStatus = 5; }, false},
        {"a middle reliever made a starter",
         [&](CTeam& team) { activeWhere(team, reliever).m_pitcherRole = 1; }, false},
        {"a reliever's longer outings",
         [&](CTeam& team) { activeWhere(team, reliever).m_durationAsStarter = 4; }, false},
        {"a closer's ERA grade", [&](CTeam& team) {
             activeWhere(team, [](const CPlayer& p) { return p.m_pitcherRole == 3; })
                 .m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA] = 1;
         }, false},
        {"a shortstop's value against left-handers",
         [&](CTeam& team) { activeWhere(team, shortstop).m_overallValues[1] = 900; }, false},
        {"a shortstop's speed", [&](CTeam& team) { activeWhere(team, shortstop).m_overallValues[6] = 99; }, false},
        {"a shortstop's defence at second",
         [&](CTeam& team) { activeWhere(team, shortstop).m_defense[4] = 9; }, false},
        {"a shortstop's batting against right-handers", [&](CTeam& team) {
             CPlayer& player = activeWhere(team, shortstop);
             player.m_battingRatings[RATING_LINE_VS_RIGHT].m_homeRuns = 45;
             player.m_battingRatings[RATING_LINE_VS_RIGHT].m_avg = 0.330;
         }, false},
        {"a designated hitter's grades", [&](CTeam& team) {
             activeWhere(team, hitter).m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + GRADE_WALKS] = 1;
         }, false},
        {"a four-man rotation", [](CTeam& team) { team.m_rotationSize = 4; }, false},
        {"a player released", [](CTeam& team) {
             const int id = team.m_rotation[0];
             RunInRelease(PlayerById(id), [&] { team.ReleasePlayer(id, false); });
         }, false},
        {"the staff changed by hand", [](CTeam& team) { std::swap(team.m_closers[0], team.m_rotation[1]); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CManagedState states[2];
        int uses[2] = {};
        for (bool keep : {false, true})
            states[keep] = ManageAfterChange(c.change, keep, uses[keep]);
        EXPECT_EQ(uses[false], 0);
        EXPECT_EQ(uses[true], c.keeps ? 2 : 1);
        EXPECT_TRUE(states[true].team == states[false].team);
        EXPECT_TRUE(states[true].players == states[false].players);
        EXPECT_EQ(states[true].nextDraw, states[false].nextDraw);
    }
}

} // namespace
