// Weekly and yearly development, setbacks and breakthroughs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DevelopmentFixture.h"
#include "league/Coach.h"
#include "teamops/Development.h"
#include "teamops/scouting.h"

namespace {

// Draws a routine is expected to make: the n of each and the result the script gives it.
struct CDraws {
    std::vector<int> ranges, results;
    CDraws& Draw(int n, int result) {
        ranges.push_back(n);
        results.push_back(result);
        return *this;
    }
};

// The recovery pass of a player whose components are all inside their bands: a coin and
// RandomInt(3) for each component, neither ending the pass.
void QuietRecovery(CDraws& d) {
    for (int i = 1; i <= 6; ++i)
        d.Draw(2, 2).Draw(3, 2);
}

// Side events that all miss and no talent move, with the coaches system off (skill 5).
void QuietWeekEnd(CDraws& d, bool pitcher, bool declining) {
    if (pitcher) {
        if (declining)
            d.Draw(10, 2);
        d.Draw(400, 2).Draw(400, 2).Draw(800, 2).Draw(1000, 2);
    } else {
        if (declining)
            d.Draw(15, 2);
        d.Draw(300, 2).Draw(300, 2).Draw(400, 2).Draw(500, 2).Draw(1000, 2).Draw(1000, 2);
    }
}

const CCoach* g_scoutSeen = nullptr;
bool g_scouted = false;
void NoteScout(const CPlayer&, const CCoach* scout) {
    g_scoutSeen = scout;
    g_scouted = true;
}

class WeeklyDevelopmentTest : public DevelopmentTest {
protected:
    WeeklyDevelopmentTest() { scoutingtest::SetObserver(NoteScout); }
    ~WeeklyDevelopmentTest() override { scoutingtest::SetObserver(nullptr); }

    void Hire(int job, int id, int CCoach::*skill, int value) {
        auto coach = std::make_unique<CCoach>();
        coach->m_id = id;
        (*coach).*skill = value;
        team.m_coachIds[job - 1] = id;
        team.m_coaches.Add(std::move(coach));
    }
    void Develop() { (player.m_isPitcher != 0 ? DevelopPitcherWeekly : DevelopHitterWeekly)(player, team); }
    // The ranges asked for, the first results scripted and the rest from the generator.
    std::vector<int> RangesAfter(const std::vector<int>& first) {
        randomtest::Seed(7);
        randomtest::ScriptResults(first);
        Develop();
        std::vector<int> ranges = randomtest::TakeRequestedRanges();
        randomtest::Reset();
        return ranges;
    }
};

TEST_F(WeeklyDevelopmentTest, WithTheCoachesSystemOffEveryPlayerHasSkillFive) {
    // The team employs a hitting coach of skill 10 for its active player.
    Hire(COACH_JOB_HITTING_COACH, 11, &CCoach::m_hittingCoach, 10);
    team.SetPlayerSlot(ACTIVE_ROSTER_SLOTS.first, 1);
    struct Case {
        bool pitcher;
        int age;
        std::vector<int> leading; // setback (when young enough), breakthrough, step
    };
    const Case cases[] = {
        {false, 21, {150, 150, 125}}, // RandomInt(10b + 100) can set him back
        {false, 22, {150, 125}},      // no setback draw from 22: RandomInt(200 - 10b) first
        {true, 22, {100, 200, 165}},  // RandomInt(10b + 50) up to 22
        {true, 23, {200, 165}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pitcher ? "pitcher " : "hitter ") + std::to_string(c.age));
        MakeQuietPlayer(player, c.pitcher, c.age);
        const std::vector<int> ranges = RangesAfter({2, 2, 2});
        ASSERT_GE(ranges.size(), c.leading.size());
        EXPECT_EQ(std::vector<int>(ranges.begin(), ranges.begin() + c.leading.size()), c.leading);
    }

    // A growth week (RandomInt(115 - 2b)) and a wear week (RandomInt(2b + 100)) past the peak.
    for (bool growth : {true, false}) {
        SCOPED_TRACE(growth ? "growth" : "wear");
        MakeQuietPlayer(player, false, 30);
        CDraws d;
        QuietRecovery(d);
        if (growth) {
            d.Draw(2, 1).Draw(2, 1); // a growth week, and he grows
            for (int i = 1; i <= 6; ++i)
                d.Draw(105, 50);
        } else {
            d.Draw(2, 2);
            for (int i = 1; i <= 6; ++i)
                d.Draw(110, 50);
        }
        QuietWeekEnd(d, false, false);
        EXPECT_EQ(Scripted(d.results, [&] { Develop(); }), d.ranges);
    }
}

TEST_F(WeeklyDevelopmentTest, TheCoachOfHisLevelSetsTheSkillAndScoutsHim) {
    league->m_isCoachSystemOn = 1;
    constexpr int HITTING = 11, PITCHING = 12, AAA_MANAGER = 14;
    struct Case {
        const char* name;
        bool pitcher;
        int level;
        int staffSkill;   // the hitting or pitching coach's; 0: no such coach
        int managerSkill; // the AAA manager's developing skill; 0: none
        int setbackRange;
        int scout; // coach id seen by the re-derivation, 0 none
    };
    const Case cases[] = {
        {"active", false, ROSTER_LEVEL_ACTIVE, 8, 3, 180, HITTING},
        {"disabled list", false, ROSTER_LEVEL_DL, 8, 3, 180, HITTING},
        {"no level", false, 0, 8, 3, 180, HITTING},
        {"AAA", false, ROSTER_LEVEL_AAA, 8, 7, 170, AAA_MANAGER},
        {"AAA without a manager", false, ROSTER_LEVEL_AAA, 8, 0, 110, HITTING},
        {"active without a coach", false, ROSTER_LEVEL_ACTIVE, 0, 3, 110, 0},
        {"damaged low skill", false, ROSTER_LEVEL_ACTIVE, -4, 3, 110, HITTING},
        {"damaged high skill", false, ROSTER_LEVEL_ACTIVE, 99, 3, 200, HITTING},
        {"pitcher on the disabled list", true, ROSTER_LEVEL_DL, 6, 3, 110, PITCHING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        team.m_coaches.RemoveAll();
        std::fill(std::begin(team.m_coachIds), std::end(team.m_coachIds), 0);
        for (int slot = 0; slot < 470; ++slot)
            team.SetPlayerSlot(slot, 0);
        if (c.staffSkill != 0) {
            if (c.pitcher)
                Hire(COACH_JOB_PITCHING_COACH, PITCHING, &CCoach::m_pitchingCoach, c.staffSkill);
            else
                Hire(COACH_JOB_HITTING_COACH, HITTING, &CCoach::m_hittingCoach, c.staffSkill);
        }
        if (c.managerSkill != 0)
            Hire(COACH_JOB_AAA_MANAGER, AAA_MANAGER, &CCoach::m_developHitting, c.managerSkill);
        if (c.level != 0)
            team.SetPlayerSlot(RosterLevelSlots(c.level).first, 1);
        MakeQuietPlayer(player, c.pitcher, c.pitcher ? 22 : 21);
        g_scouted = false;
        const std::vector<int> ranges = RangesAfter({2});
        ASSERT_FALSE(ranges.empty());
        EXPECT_EQ(ranges[0], c.setbackRange);
        ASSERT_TRUE(g_scouted);
        EXPECT_EQ(g_scoutSeen ? g_scoutSeen->m_id : 0, c.scout);
    }
}

TEST_F(WeeklyDevelopmentTest, DeclineComesWithAgeAndTheAgingClass) {
    struct Case {
        bool pitcher;
        int age;
        int birthDay; // January 1975: the 1st gives class 3 (onset 35), the 12th class 4 (40)
        std::vector<int> decline;
        bool declining;
    };
    const Case cases[] = {
        {false, 34, 1, {}, false},     // before the onset no draw
        {false, 35, 1, {7}, false},    // x = 6: even a 7 fails, and the second draw is not made
        {false, 36, 1, {7, 6}, false}, // x = 5: only two 7s
        {false, 36, 1, {7, 7}, true},   {false, 42, 1, {1, 1}, true}, // x < 0: always
        {false, 40, 12, {5, 5}, true},                                // class 4, x = 3
        {false, 40, 12, {5, 4}, false}, {true, 36, 1, {7, 7}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.age) + (c.declining ? " declining" : ""));
        MakeQuietPlayer(player, c.pitcher, c.age);
        player.m_birthDay = static_cast<int16_t>(c.birthDay);
        CDraws d;
        QuietRecovery(d);
        for (int r : c.decline)
            d.Draw(7, r);
        d.Draw(2, 2); // no growth: a wear week, which a declining player also feels on coin flips
        for (int i = 1; i <= 6; ++i) {
            d.Draw(110, 50);
            if (c.declining)
                d.Draw(2, 2);
        }
        QuietWeekEnd(d, c.pitcher, c.declining);
        EXPECT_EQ(Scripted(d.results, [&] { Develop(); }), d.ranges);
    }
}

TEST_F(WeeklyDevelopmentTest, WearAmountsOfDecliningAndInjuredPlayers) {
    struct Case {
        const char* name;
        int age;
        bool injured;
        bool homersWear;
        int homeRuns, walks; // both sides after the week
    };
    const Case cases[] = {
        {"declining, home runs wear", 42, false, true, 17, 57}, // 3 from component 4 on
        {"declining", 42, false, false, 20, 58},                // 2
        {"healthy", 30, false, false, 20, 59},                  // 1
        {"injured", 30, true, false, 20, 59},                   // worn on the extra RandomInt(5)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeQuietPlayer(player, false, c.age);
        player.m_healthStatus = c.injured ? 5 : 0;
        const bool declining = c.age >= 35;
        CDraws d;
        QuietRecovery(d);
        if (declining)
            d.Draw(7, 1).Draw(7, 1);
        d.Draw(2, 2);
        for (int i = 1; i <= 6; ++i) {
            const bool wears = i == 5 || (i == 4 && c.homersWear);
            if (c.injured) {
                d.Draw(110, 50).Draw(5, wears ? 1 : 2);
            } else {
                d.Draw(110, wears ? 1 : 50);
                if (declining && !wears)
                    d.Draw(2, 2);
            }
            if (i == 4 && wears)
                d.Draw(7, 7).Draw(2, 1); // the amount survives both adjustments
        }
        QuietWeekEnd(d, false, declining);
        EXPECT_EQ(Scripted(d.results, [&] { Develop(); }), d.ranges);
        for (int line : {RATING_LINE_VS_LEFT, RATING_LINE_VS_RIGHT}) {
            EXPECT_EQ(CountOf(player, DEV_COMP_HOMERS, line), c.homeRuns);
            EXPECT_EQ(CountOf(player, DEV_COMP_WALKS, line), c.walks);
        }
        EXPECT_EQ(CountOf(player, DEV_COMP_WALKS, RATING_LINE_OVERALL), c.walks); // re-derived at the end
    }
}

TEST_F(WeeklyDevelopmentTest, ADecliningHitterMayLoseSpeedRangeAndHealth) {
    MakeQuietPlayer(player, false, 42);
    player.m_speed = 3;
    player.m_stealing = 3;
    player.m_defense[6] = 4;
    player.m_fielding[6].m_games = 30;
    CDraws d;
    QuietRecovery(d);
    d.Draw(7, 1).Draw(7, 1).Draw(2, 2);
    for (int i = 1; i <= 6; ++i)
        d.Draw(110, 50).Draw(2, 2);
    d.Draw(15, 1).Draw(2, 1).Draw(15, 3); // speed, then the range and sure hands at shortstop
    d.Draw(400, 2).Draw(500, 2).Draw(1000, 2).Draw(1000, 2);
    EXPECT_EQ(Scripted(d.results, [&] { Develop(); }), d.ranges);
    EXPECT_EQ(player.m_speed, 2);
    EXPECT_EQ(player.m_defense[6], 3);
    EXPECT_EQ(player.m_injuryProneness, 2);
    EXPECT_EQ(News(), (std::vector<std::string>{"1   John Doe speed drops to D ...",
                                                "1   John Doe range at SS drops to C ..."}));
}

using YearlyDevelopmentTest = DevelopmentTest;

TEST_F(YearlyDevelopmentTest, ASetbackPullsDownWhatWasAboveItsBandTenTimes) {
    // Every grade 1 and already at the bottom; doubles far above the grade-1 band.
    MakeQuietPlayer(player, false, 30, 1);
    SetComponent(player, DEV_COMP_AVG, 96);
    SetComponent(player, DEV_COMP_DOUBLES, 20);
    SetComponent(player, DEV_COMP_TRIPLES, 1);
    SetComponent(player, DEV_COMP_HOMERS, 5);
    SetComponent(player, DEV_COMP_WALKS, 15);
    SetComponent(player, DEV_COMP_STRIKEOUTS, 160);
    CDraws d;
    for (int i = 0; i < 4; ++i)
        d.Draw(2, 1); // every talent drop allowed: none possible
    for (int pass = 0; pass < 10; ++pass)
        d.Draw(2, 1); // doubles: the amount stays 1
    EXPECT_EQ(Scripted(d.results, [&] { ApplyMajorRatingSetback(player, team); }), d.ranges);
    // The band test saw 20 all along, so all ten steps were taken.
    EXPECT_EQ(CountOf(player, DEV_COMP_DOUBLES, RATING_LINE_VS_LEFT), 10);
    EXPECT_EQ(CountOf(player, DEV_COMP_DOUBLES, RATING_LINE_OVERALL), 10);
    EXPECT_TRUE(std::all_of(std::begin(player.m_battingGrades), std::end(player.m_battingGrades),
                            [](uint8_t g) { return g == 1; }));
    EXPECT_TRUE(News().empty());

    // A pitcher's setback may also cost a grade of duration.
    MakeQuietPlayer(player, true, 30);
    player.m_durationAsStarter = 3;
    EXPECT_EQ(Scripted({2, 2, 2, 2, 1, 1}, [&] { ApplyMajorRatingSetback(player, team); }),
              (std::vector<int>{2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(player.m_durationAsStarter, 2);
    EXPECT_EQ(News(), std::vector<std::string>{"1   John Doe duration drops to D ..."});
}

TEST_F(YearlyDevelopmentTest, ABreakthroughNeverRaisesAnAverageGradeOfFour) {
    for (int grade : {3, 4}) {
        SCOPED_TRACE(grade);
        logs.Clear();
        MakeQuietPlayer(player, false, 30);
        *TalentGradeOf(player, DEV_COMP_AVG) = static_cast<uint8_t>(grade);
        Scripted({1, 2, 2, 2}, [&] { ApplyTalentBreakthrough(player, team); });
        EXPECT_EQ(TalentGrade(player, DEV_COMP_AVG), 4);
        EXPECT_EQ(News().size(), grade == 3 ? 1u : 0u);
    }
}

TEST_F(YearlyDevelopmentTest, RecoveryPassesAreOneFewerThanDrawnAndOnlyOnACoin) {
    struct Case {
        bool pitcher;
        int passes;
        int coin;
        int moved; // recovery steps taken on walks
    };
    const Case cases[] = {
        {false, 1, 1, 0}, {false, 3, 2, 0}, {false, 3, 1, 2},
        {false, 2, 1, 1}, {true, 2, 1, 1},  {true, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pitcher ? "pitcher " : "hitter ") + std::to_string(c.passes) +
                     " passes, coin " + std::to_string(c.coin));
        MakeQuietPlayer(player, c.pitcher, 22); // before the peak of 25
        const int walks = c.pitcher ? 100 : 5;  // below the grade-3 band
        SetComponent(player, DEV_COMP_WALKS, walks);
        CDraws d;
        d.Draw(100, 2).Draw(100, 2).Draw(c.pitcher ? 70 : 50, 2).Draw(c.pitcher ? 70 : 50, 2);
        d.Draw(150, 1); // a step size of 1
        d.Draw(c.pitcher ? 2 : 3, c.passes).Draw(2, c.coin);
        EXPECT_EQ(Scripted(d.results,
                           [&] { (c.pitcher ? DevelopPitcherYearly : DevelopHitterYearly)(player, team); }),
                  d.ranges);
        const int expected = c.pitcher ? walks - c.moved : walks + c.moved;
        EXPECT_EQ(CountOf(player, DEV_COMP_WALKS, RATING_LINE_VS_RIGHT), expected);
    }
}

// A year of Mondays over a whole generated league: grades stay in 1..5 and no count wraps.
TEST(DevelopmentProperty, AYearOfWeeksKeepsGradesAndCountsSound) {
    CTestLeagueSpec spec;
    spec.m_teamCount = 2;
    spec.m_leagueCount = 1;
    spec.m_divisionsPerLeague = 1;
    CRecordingLogSink logs;
    for (uint64_t seed : {3u, 17u, 2024u}) {
        SCOPED_TRACE(seed);
        spec.m_seed = seed;
        CTestLeague league(spec);
        ASSERT_TRUE(league.IsBuilt());
        randomtest::Seed(seed);
        std::vector<std::unique_ptr<CTeam>> teams;
        for (int number = 1; number <= spec.m_teamCount; ++number) {
            teams.push_back(std::make_unique<CTeam>());
            teams.back()->Load(number);
            teams.back()->BuildOrganizationList();
        }
        // Development raises a count only up to its band's best limit (+ 10 for a slugger's
        // leap); a wrapped subtraction would leave it far above.
        auto highest = [](const CPlayer& p, int component) {
            return std::max(CountOf(p, component, RATING_LINE_VS_LEFT),
                            CountOf(p, component, RATING_LINE_VS_RIGHT));
        };
        std::vector<std::vector<int>> ceilings;
        for (const auto& team : teams)
            for (const CPlayer* p : team->m_players) {
                std::vector<int> c;
                for (int component = 1; component <= 6; ++component)
                    c.push_back(std::max(highest(*p, component), component == 1 ? 400 : 210));
                ceilings.push_back(c);
            }
        for (int week = 0; week < 52; ++week)
            for (const auto& team : teams)
                for (CPlayer* p : team->m_players)
                    (p->m_isPitcher != 0 ? DevelopPitcherWeekly : DevelopHitterWeekly)(*p, *team);
        std::size_t k = 0;
        for (const auto& team : teams)
            for (const CPlayer* p : team->m_players) {
                SCOPED_TRACE(p->FullName());
                const uint8_t* grades = p->m_isPitcher != 0 ? p->m_pitchingGrades : p->m_battingGrades;
                for (int i = 0; i < 6; ++i)
                    EXPECT_TRUE(grades[i] >= 1 && grades[i] <= 5)
                        << "grade " << i << " is " << int{grades[i]};
                for (int component = 1; component <= 6; ++component)
                    EXPECT_LE(highest(*p, component), ceilings[k][component - 1])
                        << "component " << component;
                ++k;
            }
        randomtest::Reset();
    }
}

} // namespace
