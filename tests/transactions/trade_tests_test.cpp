// The trade candidate tests on hand-made organisations: weakness, depth, comparability,
// upgrades, the balancing searches, salaries, this season's teams and the last check.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/randomscript.h"
#include "league/Team.h"
#include "support/LeagueFixtures.h"
#include "transactions/TradeFixture.h"
#include "transactions/TradeTests.h"

namespace {
constexpr int C = 2, SS = 6, DH = 10, SP = 11, MR = 12, CL = 13;

class TradeTestsTest : public ::testing::Test {
protected:
    TradeTestsTest() {
        for (int key = 0; key < 14; ++key)
            league->m_averageRatingByPosition[key] = 300;
        league->m_isFinancialSystemOn = 1;
    }
    ~TradeTestsTest() override { randomtest::Reset(); }

    // A 28-year-old of the team at the key (11..13 make a pitcher of that role), listed.
    CPlayer& Sign(CTeam& team, int value, int key, int injuryDays = 0) {
        const int id = m_nextId++;
        CPlayer& player =
            players.Add(id, "P" + std::to_string(id), value, key > 10 ? 1 : key, key > 10 ? key - 10 : 0);
        player.m_age = 28;
        player.m_injuryDays = static_cast<int16_t>(injuryDays);
        player.m_loyalty = 3; // never tests the market
        team.SetPlayerSlot(team.CountFilledSlots(ORGANIZATION_SLOTS), id);
        team.BuildOrganizationListUnscouted();
        return player;
    }
    // Enough good players under contract next season that the team can spare one at the key.
    void Deepen(CTeam& team, int key) {
        for (int i = 0; i < 6; ++i)
            Sign(team, key == MR ? 700 : 500, key).m_contract.m_years = 3;
    }

    CTestLeague league{2};
    CTestPlayers players;
    CTeam team, other;
    int m_nextId = 1;
};

TEST_F(TradeTestsTest, WeaknessAveragesTheHealthyAgainstTheLeague) {
    struct Case {
        const char* name;
        int key;
        std::vector<std::pair<int, int>> valueAndInjury;
        int leagueAverage;
        bool weak;
    };
    const std::vector<Case> cases = {
        {"four healthy starters sum 0", SP, {{500, 0}, {500, 0}, {500, 0}, {500, 0}, {500, 254}}, 300, true},
        {"five starters", SP, {{500, 0}, {500, 0}, {500, 0}, {500, 0}, {500, 253}}, 300, false},
        {"five relievers lose 20", MR, {{300, 0}, {300, 0}, {300, 0}, {300, 0}, {300, 0}}, 296, false},
        {"five relievers one short", MR, {{300, 0}, {300, 0}, {300, 0}, {300, 0}, {300, 0}}, 297, true},
        {"four relievers over five", MR, {{300, 0}, {300, 0}, {300, 0}, {300, 0}}, 241, true},
        {"four relievers at the average", MR, {{300, 0}, {300, 0}, {300, 0}, {300, 0}}, 240, false},
        {"catcher out for his career", C, {{400, 254}}, 300, true},
        {"catcher out for the season", C, {{400, 255}}, 300, true},
        {"catcher out 253 days", C, {{400, 253}}, 300, false},
        {"damaged negative injury", C, {{400, -5}}, 300, false},
        {"the best catcher counts", C, {{250, 0}, {310, 0}}, 300, false},
        {"closer below", CL, {{299, 0}}, 300, true},
        {"no player at all", SS, {}, 0, true},
    };
    for (const Case& c : cases) {
        CTeam fresh;
        for (const auto& [value, injury] : c.valueAndInjury)
            Sign(fresh, value, c.key, injury);
        league->m_averageRatingByPosition[c.key] = c.leagueAverage;
        EXPECT_EQ(IsTeamWeakAtPosition(c.key, fresh), c.weak) << c.name;
    }
}

TEST_F(TradeTestsTest, VeryWeakCountsEveryPlayerAndNeedsMoreThan25Below) {
    Sign(team, 300, SS, 255);
    league->m_averageRatingByPosition[SS] = 325;
    EXPECT_FALSE(IsTeamVeryWeakAtPosition(SS, team));
    EXPECT_TRUE(IsTeamWeakAtPosition(SS, team)); // the injured player counts only here
    league->m_averageRatingByPosition[SS] = 326;
    EXPECT_TRUE(IsTeamVeryWeakAtPosition(SS, team));
}

TEST_F(TradeTestsTest, KeysOutsideTheTableFindAndCountNobody) {
    Sign(team, 300, SS);
    Sign(team, 300, SP);
    for (int key : {-1, 0, 1, 14, 99}) {
        EXPECT_FALSE(IsTeamWeakAtPosition(key, team)) << key;
        EXPECT_FALSE(IsTeamVeryWeakAtPosition(key, team)) << key;
        EXPECT_EQ(FindDepthPlayerAtKey(key, team), nullptr) << key;
        EXPECT_EQ(FindBestHealthyPlayerAtKey(key, team), nullptr) << key;
        EXPECT_EQ(CountPlayersAtKey(key, team), 0) << key;
    }
}

TEST_F(TradeTestsTest, DepthPlayerOfAFieldingKeyFallsBackOnTheLastOfTheKey) {
    const CPlayer& injured = Sign(team, 350, C, 40);
    const CPlayer& best = Sign(team, 450, C);
    Sign(team, 400, C);
    Sign(team, 100, SS);
    EXPECT_EQ(FindDepthPlayerAtKey(C, team), &injured); // fewer than three healthy
    EXPECT_EQ(FindBestHealthyPlayerAtKey(C, team), &best);
    EXPECT_EQ(CountPlayersAtKey(C, team), 3);
    EXPECT_EQ(team.m_players.front(), &best); // left sorted highest first

    CTeam hurt;
    Sign(hurt, 300, CL, 30);
    EXPECT_EQ(FindDepthPlayerAtKey(CL, hurt), nullptr);
    EXPECT_EQ(FindBestHealthyPlayerAtKey(CL, hurt), nullptr);
    EXPECT_EQ(CountPlayersAtKey(CL, hurt), 1);
}

// While the indexes live a kept list is trusted until the trade code says lists may have
// changed: a list counted in slot order and then sorted, or sorted another way and announced,
// is indexed afresh and answers as a walk of it.
TEST_F(TradeTestsTest, KeptListsAreTrustedUntilTheyMayHaveChanged) {
    const CPlayer& backup = Sign(team, 300, C);
    const CPlayer& regular = Sign(team, 400, C);
    Sign(team, 500, SS);
    const CTradeKeyIndexes indexes;
    // Counted first in slot order, then sorted by the next test: the sort moves the list.
    EXPECT_EQ(CountPlayersAtKey(C, team), 2);
    EXPECT_EQ(FindDepthPlayerAtKey(C, team), &backup);
    EXPECT_EQ(FindBestHealthyPlayerAtKey(C, team), &regular);
    EXPECT_EQ(team.m_players.front()->m_id, 3);
    // Lowest first, as the balancing searches leave a list.
    std::reverse(team.m_players.begin(), team.m_players.end());
    CTradeKeyIndexes::ListsChanged();
    EXPECT_EQ(CountPlayersAtKey(SS, team), 1);
    EXPECT_EQ(FindBestHealthyPlayerAtKey(C, team), &regular);
    EXPECT_EQ(team.m_players.front()->m_id, 3);
}

#ifndef NDEBUG
// Debug builds look at every trusted list: one changed without ListsChanged stops the program.
TEST_F(TradeTestsTest, ListChangedWithoutSayingSoIsCaught) {
    Sign(team, 300, C);
    Sign(team, 400, C);
    EXPECT_DEATH(
        {
            CTradeKeyIndexes indexes;
            CountPlayersAtKey(C, team);
            team.BuildOrganizationListUnscouted();
            std::reverse(team.m_players.begin(), team.m_players.end());
            CountPlayersAtKey(C, team);
        },
        "without ListsChanged");
}
#endif

// A pass keeps each list's players by key: the answers are the walk's, and a list that
// changed (sorted another way, rebuilt, a player added) is indexed afresh.
TEST_F(TradeTestsTest, KeyIndexesAnswerAsTheWalkAndFollowTheList) {
    Sign(team, 450, C, 40);
    Sign(team, 300, C);
    Sign(team, 320, C, 254);
    Sign(team, 500, SS);
    Sign(team, 100, SS, 10);
    for (int value : {500, 480, 470, 460, 450, 300})
        Sign(team, value, SP);
    Sign(team, 350, MR);
    Sign(team, 360, CL, 31);
    const auto answers = [this] {
        std::vector<std::string> out;
        for (int key = 2; key <= 13; ++key) {
            const CPlayer* best = FindBestHealthyPlayerAtKey(key, team);
            const CPlayer* depth = key == SP || key == MR ? nullptr : FindDepthPlayerAtKey(key, team);
            out.push_back(std::to_string(IsTeamWeakAtPosition(key, team)) +
                          std::to_string(IsTeamVeryWeakAtPosition(key, team)) + " " +
                          std::to_string(CountPlayersAtKey(key, team)) + " " +
                          std::to_string(best ? best->m_id : 0) + " " +
                          std::to_string(depth ? depth->m_id : 0));
        }
        return out;
    };
    const std::vector<std::string> walked = answers();
    {
        CTradeKeyIndexes indexes;
        EXPECT_EQ(answers(), walked);
        EXPECT_EQ(answers(), walked);          // from the kept index
        team.BuildOrganizationListUnscouted(); // slot order again
        CTradeKeyIndexes::ListsChanged();
        EXPECT_EQ(answers(), walked);
        const CPlayer& newBest = Sign(team, 600, C);
        CTradeKeyIndexes::ListsChanged();
        EXPECT_EQ(FindBestHealthyPlayerAtKey(C, team), &newBest);
        EXPECT_EQ(CountPlayersAtKey(C, team), 3); // the one out 254 days is not counted
    }
    EXPECT_EQ(FindBestHealthyPlayerAtKey(C, team)->m_id, m_nextId - 1);
}

// A pass that works a listed player's values out again (a salary demand does) has the indexes
// forget what they keep: the next key test sees the new values and sorts the list again.
TEST_F(TradeTestsTest, ValuesWorkedOutAgainAreSeenAfterForgetting) {
    CPlayer& backup = Sign(team, 300, C);
    CPlayer& regular = Sign(team, 400, C);
    const CTradeKeyIndexes indexes;
    EXPECT_EQ(FindBestHealthyPlayerAtKey(C, team), &regular);
    EXPECT_FALSE(IsTeamWeakAtPosition(C, team));
    Sign(other, 350, C);
    EXPECT_EQ(CountPlayersAtKey(C, other), 1);
    backup.m_overallValues[0] = 450;
    // Only the lists that hold him.
    CTradeKeyIndexes::Forget(backup);
    EXPECT_EQ(FindBestHealthyPlayerAtKey(C, team), &backup);
    EXPECT_EQ(team.m_players.front(), &backup);
    EXPECT_EQ(CountPlayersAtKey(C, other), 1);
    // An injury, all of them.
    backup.m_injuryDays = 40;
    CTradeKeyIndexes::Forget();
    EXPECT_EQ(FindBestHealthyPlayerAtKey(C, team), &regular);
    // A weakness worked out before is worked out again.
    EXPECT_FALSE(IsTeamWeakAtPosition(C, team));
    backup.m_overallValues[0] = 250;
    regular.m_overallValues[0] = 200;
    CTradeKeyIndexes::Forget(regular);
    EXPECT_TRUE(IsTeamWeakAtPosition(C, team));
}

// The passes keep answers read from the listed players (a partner turned down) while the
// changes count stays: every way a list or a player's values may change moves it, with the
// indexes open or not.
TEST_F(TradeTestsTest, EveryChangeALaterAnswerMustSeeMovesTheChangesCount) {
    CPlayer& catcher = Sign(team, 300, C);
    const std::function<void()> changes[] = {
        [] { CTradeKeyIndexes::ListsChanged(); },
        [] { CTradeKeyIndexes::Forget(); },
        [&] { CTradeKeyIndexes::Forget(catcher); },
        [] { const CTradeKeyIndexes::CPause pause; },
    };
    for (bool open : {false, true}) {
        std::optional<CTradeKeyIndexes> indexes;
        if (open)
            indexes.emplace();
        for (std::size_t i = 0; i < std::size(changes); ++i) {
            CountPlayersAtKey(C, team);
            const uint64_t before = CTradeKeyIndexes::Changes();
            IsUpgradeForTeam(&catcher, team); // asking changes nothing
            EXPECT_EQ(CTradeKeyIndexes::Changes(), before);
            changes[i]();
            EXPECT_NE(CTradeKeyIndexes::Changes(), before) << i << " " << open;
        }
    }
}

#ifndef NDEBUG
// Debug builds check what a pass takes from an index against the list: a player changed while
// his list's index is kept stops the program.
TEST_F(TradeTestsTest, PlayerChangedUnderAKeptIndexIsCaught) {
    CPlayer& catcher = Sign(team, 300, C);
    Sign(team, 400, SS);
    EXPECT_DEATH(
        {
            CTradeKeyIndexes indexes;
            CountPlayersAtKey(C, team);
            catcher.m_injuryDays = 254;
            CountPlayersAtKey(C, team);
        },
        "changed a listed player");
    EXPECT_DEATH(
        {
            CTradeKeyIndexes indexes;
            SortByOverallValueDescending(team.m_players);
            catcher.m_overallValues[0] = 500;
            SortByOverallValueDescending(team.m_players);
        },
        "changed a listed player");
}
#endif

TEST_F(TradeTestsTest, DepthOfTheRotationAndBullpenIsDrawn) {
    std::vector<const CPlayer*> rotation;
    for (int value : {500, 490, 480, 470})
        rotation.push_back(&Sign(team, value, SP));
    Sign(team, 600, SP, 30); // injured: walked but not counted
    struct Case {
        std::vector<int> flips; // 1 true, 2 false
        int nth;                // healthy starter returned, 1-based
    };
    for (const Case& c :
         std::vector<Case>{{{2}, 3}, {{1, 2, 2}, 3}, {{1, 1, 2}, 2}, {{1, 2, 1}, 4}, {{1, 1, 1}, 4}}) {
        randomtest::SetStrict(true);
        randomtest::ScriptResults(c.flips);
        EXPECT_EQ(FindDepthPlayerAtKey(SP, team), rotation[c.nth - 1]) << c.flips.size() << " flips";
        randomtest::Reset();
    }
    CTeam thin;
    for (int value : {500, 490, 480})
        Sign(thin, value, MR);
    randomtest::ScriptResults({1, 2, 1}); // n = 4 of three healthy
    EXPECT_EQ(FindDepthPlayerAtKey(MR, thin), nullptr);
}

TEST_F(TradeTestsTest, ComparablePlayersByAgeAndValue) {
    struct Case {
        int ageA, valueA, keyA, ageB, valueB, keyB;
        bool comparable;
    };
    const std::vector<Case> cases = {
        {24, 300, SS, 26, 300, SS, false}, {25, 300, SS, 27, 300, SS, true},
        {33, 300, SS, 36, 300, SS, false}, {30, 300, SS, 38, 300, SS, false},
        {27, 300, SS, 34, 300, SS, true},  {27, 320, CL, 27, 400, SS, true},
        {27, 320, CL, 27, 425, SS, true},  {27, 320, CL, 27, 426, SS, false},
        {27, 300, SS, 27, 326, C, false},  {27, 240, MR, 27, 325, SS, true},
        {24, 300, SS, 25, 300, SS, true},
    };
    for (const Case& c : cases) {
        CPlayer& a = Sign(team, c.valueA, c.keyA);
        CPlayer& b = Sign(team, c.valueB, c.keyB);
        a.m_age = static_cast<int16_t>(c.ageA);
        b.m_age = static_cast<int16_t>(c.ageB);
        EXPECT_EQ(ArePlayersComparable(&a, &b), c.comparable)
            << c.ageA << "/" << c.valueA << " vs " << c.ageB << "/" << c.valueB;
        EXPECT_EQ(ArePlayersComparable(&b, &a), c.comparable);
    }
    EXPECT_FALSE(ArePlayersComparable(nullptr, team.m_players.front()));
}

TEST_F(TradeTestsTest, UpgradeForTheTeam) {
    team.m_usesDesignatedHitter = 0;
    Sign(team, 200, DH);
    CPlayer& hitter = Sign(other, 500, DH);
    EXPECT_FALSE(IsUpgradeForTeam(&hitter, team));
    team.m_usesDesignatedHitter = 1;
    EXPECT_TRUE(IsUpgradeForTeam(&hitter, team));

    CTeam star;
    Sign(star, 381, SS);
    EXPECT_FALSE(IsUpgradeForTeam(&Sign(other, 600, SS), star));

    CTeam weak; // weak at short: 280 against 300
    Sign(weak, 280, SS);
    EXPECT_TRUE(IsUpgradeForTeam(&Sign(other, 296, SS), weak));
    EXPECT_FALSE(IsUpgradeForTeam(&Sign(other, 295, SS), weak));
    league->m_averageRatingByPosition[SS] = 280; // no longer weak
    EXPECT_FALSE(IsUpgradeForTeam(&Sign(other, 400, SS), weak));

    CTeam noCloser;
    Sign(noCloser, 500, CL, 30);
    EXPECT_TRUE(IsUpgradeForTeam(&Sign(other, 100, CL), noCloser));
    CTeam closer;
    Sign(closer, 300, CL);
    EXPECT_TRUE(IsUpgradeForTeam(&Sign(other, 300, CL), closer));
    EXPECT_FALSE(IsUpgradeForTeam(&Sign(other, 299, CL), closer));
    EXPECT_FALSE(IsUpgradeForTeam(nullptr, closer));
}

TEST_F(TradeTestsTest, FillerAddsASecondMiddleRelieverButNoSecondOfAnotherKey) {
    Deepen(team, MR);
    Deepen(team, C);
    const CPlayer& catcher = Sign(team, 10, C);
    const CPlayer& reliever = Sign(team, 20, MR);
    CPlayer& givenReliever = Sign(team, 600, MR);
    CPlayer& givenCatcher = Sign(team, 500, C);
    const CTradeProposal proposal = MakeProposal(1, 2, {givenReliever.m_id, givenCatcher.m_id}, {});
    EXPECT_EQ(FindFillerPlayer(team, other, proposal), reliever.m_id);
    EXPECT_EQ(g_sortDescending, 1);
    EXPECT_EQ(team.m_players.front(), &catcher); // left lowest first
}

TEST_F(TradeTestsTest, FillerThresholdsForRelievers) {
    struct Case {
        int grade, overall, age;
        bool found;
    };
    for (const Case& c : std::vector<Case>{
             {179, 167, 30, true}, {180, 167, 30, false}, {179, 168, 30, false}, {179, 167, 31, false}}) {
        CTeam giving;
        Deepen(giving, MR);
        CPlayer& filler = Sign(giving, c.overall, MR);
        filler.m_overallValues[7] = static_cast<int16_t>(c.grade);
        filler.m_age = static_cast<int16_t>(c.age);
        EXPECT_EQ(FindFillerPlayer(giving, other, CTradeProposal{}), c.found ? filler.m_id : 0)
            << c.grade << " " << c.overall << " " << c.age;
    }
}

TEST_F(TradeTestsTest, FillerSkipsWhatEitherTeamCannotSpare) {
    CPlayer& needed = Sign(team, 100, MR); // the team needs relievers next season
    EXPECT_EQ(FindFillerPlayer(team, other, CTradeProposal{}), 0);
    Deepen(team, MR);
    EXPECT_EQ(FindFillerPlayer(team, other, CTradeProposal{}), needed.m_id);
    for (int i = 0; i < 19; ++i)
        Sign(other, 100, MR); // the receiving team holds more than 18
    EXPECT_EQ(FindFillerPlayer(team, other, CTradeProposal{}), 0);
    EXPECT_EQ(other.m_players.size(), 19u); // left as its organisation
}

TEST_F(TradeTestsTest, ProspectsAreYoungWithGrades) {
    struct Case {
        int key, age, overall, grade, requested;
        bool found;
    };
    const std::vector<Case> cases = {
        {SS, 24, 289, 321, SS, true}, {SS, 25, 289, 321, SS, false}, {SS, 24, 290, 321, SS, false},
        {SS, 24, 289, 320, 0, false}, {SS, 24, 289, 321, 0, true},   {SS, 24, 289, 321, C, false},
        {CL, 24, 202, 225, CL, true}, {CL, 24, 202, 224, CL, false}, {CL, 24, 203, 225, CL, false},
    };
    for (const Case& c : cases) {
        CTeam giving;
        Deepen(giving, c.key);
        CPlayer& prospect = Sign(giving, c.overall, c.key);
        prospect.m_age = static_cast<int16_t>(c.age);
        prospect.m_overallValues[7] = static_cast<int16_t>(c.grade);
        EXPECT_EQ(FindTradeProspect(c.requested, giving, other, CTradeProposal{}),
                  c.found ? prospect.m_id : 0)
            << c.key << " age " << c.age << " " << c.overall << "/" << c.grade;
        EXPECT_EQ(g_sortDescending, 1);
    }
}

TEST_F(TradeTestsTest, AffordingASalaryHasNoMargin) {
    team.m_lastMerchandisingRevenue = 1000000;
    team.m_lastAttendanceRevenue = 2000000;
    team.m_lastBroadcastRevenue = 3000000;
    team.m_cash = 500000;
    CPlayer& paid = Sign(team, 300, SS);
    paid.m_contract.m_isBigLeague = 1;
    paid.m_contract.m_salary = 4000000;
    CPlayer& minor = Sign(team, 300, SS);
    minor.m_contract.m_salary = 9000000; // no big-league contract
    CPlayer& wanted = Sign(team, 300, C);
    wanted.m_contract.m_isBigLeague = 1;
    wanted.m_contract.m_salary = 50000000; // his own salary is not counted
    EXPECT_TRUE(CanAffordPlayerSalary(wanted, 2500000, team));
    EXPECT_FALSE(CanAffordPlayerSalary(wanted, 2500001, team));
    wanted.m_loyalty = 2;
    wanted.m_birthYear = 16; // market number 16 - 28 + ... ; loyalty 2 tests the market when it is 1 mod 15
    wanted.m_birthDay = 0;
    wanted.m_birthMonth = 28;
    EXPECT_FALSE(CanAffordPlayerSalary(wanted, 0, team));
}

TEST_F(TradeTestsTest, PayrollSumsDoNotOverflow) {
    team.m_cash = 2000000000;
    for (int i = 0; i < 3; ++i) {
        CPlayer& player = Sign(team, 300, SS);
        player.m_contract.m_isBigLeague = 1;
        player.m_contract.m_salary = 2000000000;
    }
    CPlayer& wanted = Sign(other, 300, C);
    EXPECT_FALSE(CanAffordPlayerSalary(wanted, 0, team));
    EXPECT_FALSE(ValidateTradeProposal(team, other, MakeProposal(1, 2, {}, {wanted.m_id})));
}

TEST_F(TradeTestsTest, ChangedTeamsThisSeasonFromTheCurrentHistoryRow) {
    CPlayer& batter = Sign(team, 300, SS);
    for (int row = 0; row < 25; ++row)
        batter.BattingHistoryRow(row)->m_year = 1999;
    batter.BattingHistoryRow(0)->SetTeams("XYZ QRS");
    EXPECT_TRUE(HasNotChangedTeamsThisSeason(batter)); // no current row
    batter.BattingHistoryRow(1)->m_year = 0;
    batter.BattingHistoryRow(1)->SetTeams("ABC");
    EXPECT_TRUE(HasNotChangedTeamsThisSeason(batter));
    batter.BattingHistoryRow(1)->SetTeams("ABC DEF");
    EXPECT_FALSE(HasNotChangedTeamsThisSeason(batter));
    batter.BattingHistoryRow(1)->SetTeams("ABCDEFGHIJKLMNO"); // a full field, no terminator
    batter.BattingHistoryRow(1)->m_awardMark = ' ';
    EXPECT_TRUE(HasNotChangedTeamsThisSeason(batter));

    CPlayer& pitcher = Sign(team, 300, SP);
    for (int row = 0; row < 25; ++row)
        pitcher.BattingHistoryRow(row)->m_year = 1999;
    pitcher.PitchingHistoryRow(0)->SetTeams("ABC DEF");
    EXPECT_FALSE(HasNotChangedTeamsThisSeason(pitcher));
    pitcher.PitchingHistoryRow(0)->SetTeams("ABC");
    pitcher.BattingHistoryRow(0)->m_year = 0;
    pitcher.BattingHistoryRow(0)->SetTeams("ABC DEF");
    EXPECT_TRUE(HasNotChangedTeamsThisSeason(pitcher));
}

TEST_F(TradeTestsTest, ValidationChecksInjuriesThenBothPayrolls) {
    CPlayer& fromA = Sign(team, 300, SS);
    CPlayer& fromB = Sign(other, 300, C);
    fromA.m_contract.m_isBigLeague = fromB.m_contract.m_isBigLeague = 1;
    fromA.m_contract.m_salary = 1000000;
    fromB.m_contract.m_salary = 3000000;
    CPlayer& stays = Sign(team, 300, SS);
    stays.m_contract.m_isBigLeague = 1;
    stays.m_contract.m_salary = 5000000;
    const CTradeProposal proposal = MakeProposal(1, 2, {fromA.m_id}, {fromB.m_id});
    // Team A after the trade: 5,000,000 + 3,000,000 = revenues 4,000,000 + cash 2,000,000 + 2,000,000.
    team.m_lastBroadcastRevenue = 4000000;
    team.m_cash = 2000000;
    // Team B after the trade: 1,000,000 = revenues - 1,000,000 + 2,000,000.
    other.m_cash = -1000000;
    EXPECT_TRUE(ValidateTradeProposal(team, other, proposal));
    team.m_cash -= 1;
    EXPECT_FALSE(ValidateTradeProposal(team, other, proposal));
    team.m_cash += 1;
    other.m_cash -= 1;
    EXPECT_FALSE(ValidateTradeProposal(team, other, proposal));
    league->m_isFinancialSystemOn = 0;
    EXPECT_TRUE(ValidateTradeProposal(team, other, proposal));

    fromB.m_injuryDays = 253;
    EXPECT_TRUE(ValidateTradeProposal(team, other, proposal));
    for (int days : {254, 255}) {
        fromB.m_injuryDays = static_cast<int16_t>(days);
        EXPECT_FALSE(ValidateTradeProposal(team, other, proposal)) << days;
    }
}

TEST_F(TradeTestsTest, ProposalKeysLeaveMiddleRelieversOpen) {
    const CTradeProposal proposal =
        MakeProposal(1, 2, {Sign(team, 1, MR).m_id}, {Sign(other, 1, CL).m_id, 9999});
    EXPECT_FALSE(ProposalHasPositionKey(MR, proposal));
    EXPECT_TRUE(ProposalHasPositionKey(CL, proposal));
    EXPECT_FALSE(ProposalHasPositionKey(SP, proposal));
}
} // namespace

// A generated league signs every player into an empty history row, which leaves a blank
// before his first team: he has still not changed teams until a trade adds a second one.
TEST_F(TradeLeague, OnlyATradeMakesASignedPlayerChangeTeams) {
    const int batter = OrgPlayer(1, 6);
    const int pitcher = OrgPlayer(1, 1);
    const int received = OrgPlayer(2, 6);
    for (const int id : {batter, pitcher, received})
        EXPECT_TRUE(HasNotChangedTeamsThisSeason(*PlayerById(id))) << id;
    ASSERT_TRUE(MakeProposal(1, 2, {batter, pitcher}, {received}).Execute());
    for (const int id : {batter, pitcher, received})
        EXPECT_FALSE(HasNotChangedTeamsThisSeason(*PlayerById(id))) << id;
}
