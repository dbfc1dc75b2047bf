// The computer's extensions and the position-key answers they rest on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestOrganization.h"
#include "contract_players.h"
#include "league/League.h"
#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"
#include "teamops/ComputerTransactions.h"
#include "teamops/RosterLevels.h"
#include "teamops/contracts.h"

namespace {

using namespace contracttest;

// Checks which players a computer team extends and on what terms, along with the need, star,
// prospect and salary limit answers. Tests fill an organization, script the random draws, run
// RunComputerExtensions and read the players' extensions and both logs; the answers are also asked
// directly. AddStaying supplies players who cover next season's needs, AddPriced the candidates
// for an extension. The need and prospect answers are asked only after the organization list is
// built, while the star answer replaces that list with the active roster.
class ComputerContracts : public ::testing::Test {
protected:
    ComputerContracts() {
        m_league->m_seasonGames = 162;
        CTeam& team = m_org.Team();
        team.SetName("Harbor");
        team.SetAbbreviation("HAR");
        // Market size 5 puts no cap on the salaries used here and the cash is ample, so money
        // stops an offer only where a test changes one of them.
        team.m_marketSize = 5;
        team.m_cash = 100'000'000;
    }

    // A player under contract next season (two years left) of the kind at the value.
    CPlayer& AddStaying(int value, int position, int role = 0) {
        CPlayer& player = m_org.Add(value, position, role);
        // Two years left means he is still under contract next season; with one year he would
        // leave unless extended.
        player.m_contract.m_years = 2;
        return player;
    }

    // A player whose demand gives back his overall value, on the active roster, in his
    // last year, not wanting to test the market.
    CPlayer& AddPriced(int kind, int value, int age) {
        CPlayer& player = m_org.Add(value, kind == BATTER ? 3 : 1, kind == BATTER ? 0 : kind);
        // The id is kept across MakePricedPlayer and put back afterwards, so the player still
        // matches his organization entry and his roster slot.
        const int id = player.m_id;
        MakePricedPlayer(player, kind, value);
        player.m_id = static_cast<int16_t>(id);
        player.SetFirstName("Ben");
        player.SetLastName("Ott" + std::to_string(id));
        player.m_age = static_cast<int16_t>(age);
        // Entry 7 is the grade that the prospect check reads, separate from the value in entry 0.
        player.m_overallValues[7] = static_cast<int16_t>(value);
        player.m_loyalty = 3; // never tests the market
        player.m_isGeneratedProspect = 1;
        // One year left at 2,000,000, the salary from which the two percent raise is worked out.
        player.m_contract = CContractTerms{0, 1, {}, 1, 2'000'000, 0};
        m_org.PutOn(ROSTER_LEVEL_ACTIVE, player);
        return player;
    }

    // Rebuilds the list on each call, so players added or changed since the last question are
    // counted. A nonzero excluded id leaves that player out of the count.
    bool Needs(int key, int excluded = 0) {
        m_org.Team().BuildOrganizationListUnscouted();
        return TeamNeedsPositionNextSeason(key, m_org.Team(), excluded);
    }

    CTempProgramFolder m_folder;
    CTestLeague m_league;
    COrganization m_org;
    CRecordingLogSink m_logs;
};

TEST_F(ComputerContracts, NeedsCountPlayersStayingAboveTheMark) {
    // Five starters at 326 are one short of the six wanted. The 600 added next has the value but
    // not the years, so the need remains.
    for (int i = 0; i < 5; ++i)
        AddStaying(326, 1, 1);
    AddStaying(600, 1, 1).m_contract.m_years = 1; // leaves after this season
    EXPECT_TRUE(Needs(POSITION_KEY_STARTER));
    CPlayer& extended = AddStaying(326, 1, 1);
    extended.m_contract.m_years = 1;
    // A signed extension makes up for the expiring contract, so he becomes the sixth. Excluding
    // him by id brings the count back to five.
    extended.m_extension.m_salary = 1'000'000;
    EXPECT_FALSE(Needs(POSITION_KEY_STARTER)); // six
    EXPECT_TRUE(Needs(POSITION_KEY_STARTER, extended.m_id));

    // A closer counts from 465 x 0.7 = 325.5; 464 x 0.7 = 324.8 rounds to 325.
    CPlayer& closer = AddStaying(464, 1, 3);
    EXPECT_TRUE(Needs(POSITION_KEY_CLOSER));
    // The value is changed in place; the same closer now reaches 326 after rounding and fills the
    // single closer's place.
    closer.m_overallValues[0] = 465;
    EXPECT_FALSE(Needs(POSITION_KEY_CLOSER));

    // Middle relievers on half the scale: 652 x 0.5 = 326.
    for (int i = 0; i < 6; ++i)
        AddStaying(i == 0 ? 650 : 652, 1, 2);
    EXPECT_TRUE(Needs(POSITION_KEY_MIDDLE_RELIEVER));
    AddStaying(652, 1, 2);
    EXPECT_FALSE(Needs(POSITION_KEY_MIDDLE_RELIEVER));

    // Three catchers, one of each other position; 326 is above the mark, 325 is not.
    for (int i = 0; i < 3; ++i)
        AddStaying(326, 2);
    EXPECT_FALSE(Needs(2));
    AddStaying(325, 4);
    EXPECT_TRUE(Needs(4));
    AddStaying(326, 10);
    EXPECT_FALSE(Needs(10));
    EXPECT_TRUE(Needs(9));
    EXPECT_FALSE(Needs(1));  // a pitcher without a role is no key with a target
    EXPECT_FALSE(Needs(14)); // nor is any other
}

TEST_F(ComputerContracts, StarsAreActiveBattersAboveThreeEighty) {
    CTeam& team = m_org.Team();
    CPlayer& batter = m_org.Add(380, 5);
    m_org.PutOn(ROSTER_LEVEL_ACTIVE, batter);
    // At 500 he would be a star by value, so the false answer for key 6 below rests on his level
    // alone.
    m_org.PutOn(ROSTER_LEVEL_AAA, m_org.Add(500, 6)); // not on the active roster
    for (int role = 1; role <= 3; ++role)
        m_org.PutOn(ROSTER_LEVEL_ACTIVE, m_org.Add(700, 1, role));

    EXPECT_FALSE(TeamHasStarAtPositionKey(5, team));
    // The mark itself is not enough: 380 fails and 381 passes.
    batter.m_overallValues[0] = 381;
    EXPECT_TRUE(TeamHasStarAtPositionKey(5, team));
    // The batter and three pitchers remain, without the AAA player. The question overwrites
    // m_players, so a caller that needs the whole organization afterwards must build its list
    // again.
    EXPECT_EQ(team.m_players.size(), 4u); // rebuilt as the active roster
    EXPECT_FALSE(TeamHasStarAtPositionKey(6, team));
    // Keys 11 to 13 are the pitcher roles. Active pitchers worth 700 are there, yet none counts as
    // a star.
    for (int key : {11, 12, 13})
        EXPECT_FALSE(TeamHasStarAtPositionKey(key, team)) << key;
}

TEST_F(ComputerContracts, ProspectsAreYoungWithGradeAndValue) {
    struct Case {
        int role;
        int age;
        int grade;
        int value;
        bool prospect;
    };
    // A batter needs age 24 or less, a grade of 300 and a value of 280, and missing one by a
    // single point is enough to fail. For role 2 the marks are 0.7 of that, 210 and 196; role 3
    // passes at 0.75, 225 and 210.
    const Case cases[] = {
        {0, 24, 300, 280, true}, {0, 25, 300, 280, false}, {0, 24, 299, 280, false}, {0, 24, 300, 279, false},
        {2, 24, 210, 196, true}, {2, 24, 209, 196, false}, {3, 24, 225, 210, true},  {3, 24, 225, 209, false},
    };
    for (const Case& c : cases) {
        // A new organization for each case, so that a prospect from an earlier row cannot answer
        // for this one.
        COrganization org;
        CPlayer& player = org.Add(c.value, c.role == 0 ? 7 : 1, c.role);
        player.m_age = static_cast<int16_t>(c.age);
        player.m_overallValues[7] = static_cast<int16_t>(c.grade);
        const int key = GetPlayerPositionKey(player);
        org.Team().BuildOrganizationListUnscouted();
        EXPECT_EQ(org.Team().HasProspectAtPositionKey(key, 0), c.prospect)
            << c.role << " " << c.age << " " << c.grade << " " << c.value;
        // With the player himself excluded nobody is left, so a man cannot count as his own
        // replacement.
        EXPECT_FALSE(org.Team().HasProspectAtPositionKey(key, player.m_id));
    }
}

TEST(MarketLimits, SmallMarketsCapSalaries) {
    struct Case {
        int market;
        int salary;
        bool within;
    };
    // The caps are inclusive: 6,000,000 for sizes 3 and 4, 5,000,000 for size 2 and 4,000,000 for
    // size 1. Sizes 5 and 10 pass the amounts given, even one close to the top of a 32-bit int.
    const Case cases[] = {
        {4, 6'000'001, false}, {4, 6'000'000, true},      {3, 6'000'001, false}, {3, 6'000'000, true},
        {2, 5'000'001, false}, {2, 5'000'000, true},      {1, 4'000'001, false}, {1, 4'000'000, true},
        {5, 20'000'000, true}, {10, 2'000'000'000, true},
    };
    for (const Case& c : cases) {
        CTeam team;
        team.m_marketSize = static_cast<uint8_t>(c.market);
        EXPECT_EQ(IsSalaryWithinMarketLimit(team, c.salary), c.within) << c.market << " " << c.salary;
    }
}

TEST_F(ComputerContracts, ExtensionAddsTwoPercentAndWritesBothLogs) {
    CPlayer& player = AddPriced(BATTER, 330, 30); // demands less than he earns
    CRecordedDraws draws;
    randomtest::ScriptResults({2}); // RandomInt(3): offer
    m_org.Team().RunComputerExtensions();

    // 2,000,000 x 1.02 = 2,040,000. The raise starts from his present salary because his demand is
    // lower.
    ASSERT_EQ(player.m_extension.m_salary, 2'040'000);
    EXPECT_EQ(player.m_extension.m_isBigLeague, 1);
    EXPECT_EQ(player.RejectedOffers(), 0);
    EXPECT_EQ(randomtest::TakeRequestedRanges(), std::vector<int>{3});
    // The length comes from his demand, so the expected text takes it from the extension instead
    // of fixing a number.
    const std::string years = std::to_string(player.m_extension.m_years) + " years.";
    const std::vector<std::string> teamLines = m_logs.Lines("ttrans5.txt");
    const std::vector<std::string> leagueLines = m_logs.Lines("ltrans.txt");
    ASSERT_GE(teamLines.size(), 3u);
    ASSERT_GE(leagueLines.size(), 3u);
    // Only the last three lines are compared, so earlier entries do not matter. The salary is
    // printed with dots between the thousands, and a blank line ends the entry.
    EXPECT_EQ(std::vector<std::string>(teamLines.end() - 3, teamLines.end()),
              (std::vector<std::string>{"1    Ben Ott1 has been signed to a contract extention,",
                                        "1     $2.040.000 per year, for " + years, ""}));
    EXPECT_EQ(std::vector<std::string>(leagueLines.end() - 3, leagueLines.end()),
              (std::vector<std::string>{"1    Harbor : Ben Ott1 has been signed to a contract extention,",
                                        "1       $2.040.000 per year, for " + years, ""}));

    // Considered once only.
    m_logs.Clear();
    m_org.Team().RunComputerExtensions();
    // No range requested means the second run stops before the offer draw, not that an offer was
    // drawn and refused.
    EXPECT_TRUE(randomtest::TakeRequestedRanges().empty());
    EXPECT_TRUE(m_logs.Writes().empty());
}

TEST_F(ComputerContracts, HumanTeamsAndRefusedOffersChangeNothing) {
    CPlayer& player = AddPriced(BATTER, 330, 30);
    CRecordedDraws draws;
    m_org.Team().m_isHumanManaged = 1;
    m_org.Team().RunComputerExtensions();
    // A team under human control is left alone before any draw is made.
    EXPECT_TRUE(randomtest::TakeRequestedRanges().empty());

    m_org.Team().m_isHumanManaged = 0;
    randomtest::ScriptResults({1}); // RandomInt(3) = 1: no offer
    m_org.Team().RunComputerExtensions();
    m_org.Team().m_marketSize = 1;
    // Already at the cap of market size 1, so even the two percent raise takes him over it.
    player.m_contract.m_salary = 4'000'000;
    randomtest::ScriptResults({2});
    m_org.Team().RunComputerExtensions(); // 4,080,000 is above the small market's limit
    EXPECT_EQ(player.m_extension.m_salary, 0);
    EXPECT_TRUE(m_logs.Writes().empty());
}

TEST_F(ComputerContracts, OldDesignatedHitterGivesWayToAProspect) {
    // One staying player fills the single place at this position, so the veteran cannot be kept
    // out of need.
    AddStaying(400, 10); // no need at designated hitter next season
    CPlayer& prospect = m_org.Add(300, 10);
    prospect.m_age = 23;
    CPlayer& veteran = AddPriced(BATTER, 330, 38);
    veteran.m_position = 10;

    CRecordedDraws draws;
    m_org.Team().RunComputerExtensions();
    EXPECT_TRUE(randomtest::TakeRequestedRanges().empty()); // not even an offer draw
    EXPECT_EQ(veteran.m_extension.m_salary, 0);

    // The same man as a pitcher is wanted whatever his age.
    veteran.m_isPitcher = 1;
    veteran.m_pitcherRole = 1;
    // Both scripted results are 2, so the offer is made whether or not his demand uses one of them
    // first.
    randomtest::ScriptResults({2, 2}); // his demand as a pitcher may draw its years
    m_org.Team().RunComputerExtensions();
    // The offer draw comes last, after any draws for the demand, so only the final range is
    // checked.
    EXPECT_EQ(randomtest::TakeRequestedRanges().back(), 3);
    EXPECT_TRUE(HasSignedExtension(veteran));
}

TEST_F(ComputerContracts, MinorLeagueQualifierGetsAMinorLeagueExtension) {
    CPlayer& player = AddPriced(BATTER, 250, 30);
    player.m_contract.m_salary = 500'000;
    player.m_position = 10;
    AddStaying(400, 10); // no need: only the coin decides
    m_org.PutOn(ROSTER_LEVEL_AAA, player);
    // AddPriced also put him on the active roster. Clearing that slot leaves him on the AAA roster
    // alone.
    m_org.Team().SetPlayerSlot(m_org.Team().FindSlot(ACTIVE_ROSTER_SLOTS, player.m_id), 0);

    CRecordedDraws draws;
    randomtest::ScriptResults({1, 2, 2}); // CoinFlip true; RandomInt(2) of a cheap demand; offer
    m_org.Team().RunComputerExtensions();
    const std::vector<int> ranges = randomtest::TakeRequestedRanges();
    ASSERT_FALSE(ranges.empty());
    // The coin comes first with range 2 and the offer last with range 3; draws for the demand may
    // fall in between.
    EXPECT_EQ(ranges.front(), 2);
    EXPECT_EQ(ranges.back(), 3);

    // The flag alone carries this kind of extension: salary and years stay 0, so a test for a
    // salary above zero would miss it.
    EXPECT_EQ(player.m_extension.m_isMinorLeague, 1);
    EXPECT_EQ(player.m_extension.m_isBigLeague, 0);
    EXPECT_EQ(player.m_extension.m_salary, 0);
    EXPECT_EQ(player.m_extension.m_years, 0);
    // A minor league extension is reported in the team's log only, unlike the big league one,
    // which goes to both.
    EXPECT_TRUE(m_logs.Lines("ltrans.txt").empty());
    const std::vector<std::string> lines = m_logs.Lines("ttrans5.txt");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "1    Ben Ott" + std::to_string(player.m_id) +
                                           " has been signed to a minor league contract extention.");
    EXPECT_EQ(lines.back(), "");
}

TEST_F(ComputerContracts, BestPlayersClaimThePayrollFirst) {
    // The lesser player is added first, so going through the players in the order they joined
    // would serve him before the better one.
    CPlayer& lesser = AddPriced(BATTER, 330, 30);
    CPlayer& better = AddPriced(BATTER, 340, 30);
    CTeam& team = m_org.Team();
    // Room for one extension of 2,040,000 next season, not two.
    team.m_cash = 0;
    team.m_lastBroadcastRevenue = 2'040'000 - 1'000'000;
    CRecordedDraws draws;
    randomtest::ScriptResults({2, 2});
    team.RunComputerExtensions();
    EXPECT_EQ(better.m_extension.m_salary, 2'040'000);
    EXPECT_EQ(lesser.m_extension.m_salary, 0);
}

} // namespace
