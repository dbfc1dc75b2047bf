// The team and coach sort predicates on real records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/objectlists.h"
#include "league/Coach.h"
#include "league/Team.h"
#include "league/sortpredicates.h"

namespace {

// Sorts small hand-built lists of teams and coaches with the sort predicates and checks the order
// that results, or calls a predicate directly on two records. The direction is taken from the
// global g_sortDescending, 0 for ascending and 1 for descending, so a test has to set it before it
// sorts or compares. The lists own their records through unique_ptr, and the order is read back as
// names or key values.
std::unique_ptr<CTeam> MakeTeam(const std::string& name, double gamesBehind, double winPct) {
    auto team = std::make_unique<CTeam>();
    team->SetName(name);
    team->m_gamesBehind = gamesBehind;
    team->m_winPct = winPct;
    return team;
}

std::vector<std::string> Names(const std::vector<std::unique_ptr<CTeam>>& teams) {
    std::vector<std::string> names;
    for (const auto& team : teams)
        names.push_back(team->GetName());
    return names;
}

// Teams C, D and E all stand at 2.5 games, so only their percentages, .480, .520 and .500, can
// order them. They come out D, E, C both times: the direction turns round the games behind but not
// the tie-break.
TEST(TeamSort, GamesBehindTiesGoToTheBetterPercentageInEitherDirection) {
    for (int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        std::vector<std::unique_ptr<CTeam>> teams;
        teams.push_back(MakeTeam("C", 2.5, 0.480));
        teams.push_back(MakeTeam("A", 0.0, 0.600));
        teams.push_back(MakeTeam("D", 2.5, 0.520));
        teams.push_back(MakeTeam("B", 1.0, 0.550));
        teams.push_back(MakeTeam("E", 2.5, 0.500));
        g_sortDescending = direction;
        ShellSortObjects(teams, CompareTeamsGamesBehind);
        // The tie-break ignores the direction, yet the global has to hold the caller's value after
        // the sort.
        EXPECT_EQ(g_sortDescending, direction);
        if (direction == 0)
            EXPECT_EQ(Names(teams), (std::vector<std::string>{"A", "B", "D", "E", "C"}));
        else
            EXPECT_EQ(Names(teams), (std::vector<std::string>{"D", "E", "C", "B", "A"}));
    }
}

TEST(TeamSort, WinningPercentageAndName) {
    std::vector<std::unique_ptr<CTeam>> teams;
    teams.push_back(MakeTeam("boston", 0, 0.400));
    teams.push_back(MakeTeam("Boston", 0, 0.700));
    // Byte order puts 'Z' (0x5A) between 'B' (0x42) and 'b' (0x62), so this name belongs in the
    // middle. A comparison that ignored case would put it last.
    teams.push_back(MakeTeam(std::string(50, 'Z'), 0, 0.500));
    g_sortDescending = 1;
    ShellSortObjects(teams, CompareTeamsWinPct);
    EXPECT_EQ(Names(teams), (std::vector<std::string>{"Boston", std::string(50, 'Z'), "boston"}));
    g_sortDescending = 0;
    // The percentage sort has already left the names in ascending order, so this sort must keep
    // them; the descending one below has to move them.
    ShellSortObjects(teams, CompareTeamsName);
    EXPECT_EQ(Names(teams), (std::vector<std::string>{"Boston", std::string(50, 'Z'), "boston"}));
    g_sortDescending = 1;
    ShellSortObjects(teams, CompareTeamsName);
    EXPECT_EQ(Names(teams), (std::vector<std::string>{"boston", std::string(50, 'Z'), "Boston"}));
}

TEST(CoachSort, IntKeysCompareTheirLowByte) {
    std::vector<std::unique_ptr<CCoach>> coaches;
    // As a whole int 259 is above 255 and would sort last.
    for (int experience : {1, 0, 256 + 3, 255, 2}) {
        auto coach = std::make_unique<CCoach>();
        coach->m_experience = experience;
        coach->m_overall = experience;
        coaches.push_back(std::move(coach));
    }
    g_sortDescending = 0;
    ShellSortObjects(coaches, CompareCoachesExperience);
    std::vector<int> order;
    for (const auto& coach : coaches)
        order.push_back(coach->m_experience);
    // 0 is the empty text, below every other value; 259 counts as 3, 255 as the top byte.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 256 + 3, 255}));

    g_sortDescending = 1;
    ShellSortObjects(coaches, CompareCoachesOverallRating);
    EXPECT_EQ(coaches.front()->m_overall, 255);
    EXPECT_EQ(coaches.back()->m_overall, 0);
}

TEST(CoachSort, EveryKeyReadsItsOwnMember) {
    struct Case {
        int (*predicate)(const CCoach*, const CCoach*);
        // A member of the base record, applied below to whole CCoach objects.
        int CCoachRecord::*member;
    };
    const Case cases[] = {
        {CompareCoachesExperience, &CCoachRecord::m_experience},
        {CompareCoachesHittingCoachSkill, &CCoachRecord::m_hittingCoach},
        {CompareCoachesPitchingCoachSkill, &CCoachRecord::m_pitchingCoach},
        {CompareCoachesScoutHittingSkill, &CCoachRecord::m_scoutHitting},
        {CompareCoachesScoutPitchingSkill, &CCoachRecord::m_scoutPitching},
        {CompareCoachesDevelopHittingSkill, &CCoachRecord::m_developHitting},
        {CompareCoachesDevelopPitchingSkill, &CCoachRecord::m_developPitching},
        {CompareCoachesType, &CCoachRecord::m_type},
        {CompareCoachesAge, &CCoachRecord::m_age},
        {CompareCoachesWorkPreference, &CCoachRecord::m_workPreference},
        {CompareCoachesOverallRating, &CCoachRecord::m_overall},
    };
    g_sortDescending = 0;
    for (const Case& c : cases) {
        CCoach low;
        CCoach high;
        // Every other member points the other way, so only the key can decide.
        for (const Case& other : cases) {
            low.*other.member = 9;
            high.*other.member = 1;
        }
        // Written after the loop, which has also set the key itself to 9 and 1.
        low.*c.member = 2;
        high.*c.member = 8;
        // A predicate answers -1 when its first argument goes first and otherwise 0, not 1.
        EXPECT_EQ(c.predicate(&low, &high), -1);
        EXPECT_EQ(c.predicate(&high, &low), 0);
    }
    CCoach a;
    CCoach b;
    // 'A' (0x41) sorts before 'a' (0x61); the direction is still the 0 set above.
    a.SetLastName("Adams");
    b.SetLastName("adams");
    EXPECT_EQ(CompareCoachesName(&a, &b), -1);
    EXPECT_EQ(CompareCoachesName(&b, &a), 0);
}

} // namespace
