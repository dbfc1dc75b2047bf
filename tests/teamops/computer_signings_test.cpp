// The computer's signings from the pool and its releases during the season.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "TestOrganization.h"
#include "contract_players.h"
#include "league/League.h"
#include "league/texttables.h"
#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"
#include "teamops/ComputerTransactions.h"
#include "teamops/RosterLevels.h"
#include "teamops/contracts.h"

#include "InStep.h"

namespace {

using namespace contracttest;

// Whether the log holds the lines one after the other (the roster manager writes its own
// lines after a move).
bool HasItem(const CRecordingLogSink& logs, const std::string& log, const std::vector<std::string>& item) {
    // The copy keeps both search iterators in one container. The match must be gapless and in
    // order, so the blank string that ends an expected item also proves that the item is closed by
    // an empty line.
    const std::vector<std::string> lines = logs.Lines(log);
    return std::search(lines.begin(), lines.end(), item.begin(), item.end()) != lines.end();
}

// Sets up one computer-managed club and a pool of unassigned players for the signing tests. A test
// fills the organisation, puts it on levels, prices the pool players and sets the funds, then
// scripts the random draws and runs a signing method inside a day change. The outcome is read from
// three places: the player's flags and contract, the club's slots and levels, and the recorded
// transaction logs. The order matters, because the funds are worked out from the payroll at that
// moment.
class ComputerSignings : public ::testing::Test {
protected:
    // The 162 games are the denominator for the rest-of-season costs, so 81 games played means
    // half a salary. The name Harbor reappears in the expected league log lines, which must change
    // along with it.
    ComputerSignings() {
        m_league->m_seasonGames = 162;
        m_league->m_rosterLimit = 25;
        CTeam& team = m_org.Team();
        team.SetName("Harbor");
        team.SetAbbreviation("HAR");
        team.m_marketSize = 5;
    }

    // Five healthy starters, two of every fielder and five middle relievers: 26.
    void AddCore() {
        // The starters go in first, so player 1 is a starter and slot 5 holds the first catcher;
        // NeedIsTheFirstShortKey depends on both.
        for (int i = 0; i < 5; ++i)
            m_org.Add(400, 1, 1);
        for (int position = 2; position <= 9; ++position)
            for (int i = 0; i < 2; ++i)
                m_org.Add(350, position);
        // Role 2 is the middle reliever. No closer is added, which leaves the closer as the need
        // in tests that call this and add nothing more.
        for (int i = 0; i < 5; ++i)
            m_org.Add(300, 1, 2);
    }

    // Every player of the organisation is on a level, so the roster manager has a team.
    void PutEverybodyOnLevels() {
        CTeam& team = m_org.Team();
        // Slots that name nobody and players who already have a level are passed over, so a level
        // chosen by a test beforehand stays. The active roster is counted again for each player:
        // with the 26 of AddCore, 25 become active and the last goes to AAA.
        for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot)
            if (const CPlayer* player = PlayerById(team.GetPlayerSlot(slot));
                player && team.GetPlayerLevel(player->m_id) == 0)
                m_org.PutOn(team.CountActiveRoster() < 25 ? ROSTER_LEVEL_ACTIVE : ROSTER_LEVEL_AAA, *player);
    }

    // An unassigned player priced exactly (id past the organisation's).
    CPlayer& AddToPool(int kind, int value, int id) {
        CPlayer& player = m_pool.Add(id);
        // This clears the whole record and sets the id to 1, so the id, the names and the flags
        // have to be written after it.
        MakePricedPlayer(player, kind, value);
        player.m_id = static_cast<int16_t>(id);
        player.SetFirstName("Free");
        player.SetLastName("Agent" + std::to_string(id));
        // The tests read this flag as "still in the pool": it is 1 here, drops to 0 on a signing
        // and returns to 1 on a release.
        player.m_isDraftEligible = 1;
        player.m_isGeneratedProspect = 1;
        return player;
    }

    // Funds that leave room for this much more this season.
    void AllowThisSeason(int extra) {
        // The payroll is read at the time of the call, so the organisation must be complete by
        // then; a salary added later would use up part of the room meant for the signing.
        CTeam& team = m_org.Team();
        team.m_cash = 0;
        team.m_lastBroadcastRevenue = team.ComputePayroll() + extra - 1'000'000;
    }

    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // league and outlives it.
    CTempProgramFolder m_folder;
    CTestLeague m_league;
    COrganization m_org;
    // A reference to the organisation's own player store, so it must be declared after m_org. Pool
    // and club share one range of ids, which is why the pool players start at 100.
    CTestPlayers& m_pool = m_org.Players();
    CRecordingLogSink m_logs;
};

TEST_F(ComputerSignings, NeedIsTheFirstShortKey) {
    CTeam& team = m_org.Team();
    AddCore();
    EXPECT_EQ(ChooseSigningNeed(team), POSITION_KEY_CLOSER);
    // Asking for the need must not leave a gathered player list behind on the team.
    EXPECT_TRUE(team.m_players.empty());
    m_org.Add(300, 1, 3);
    // Nothing is short now, and 0 is the answer for no need, although the club has no designated
    // hitter at all.
    EXPECT_EQ(ChooseSigningNeed(team), 0); // never a designated hitter
    CPlayer& starter = *PlayerById(1);
    // Sixty days is the first length at which an injured player stops counting. Four healthy
    // starters remain, one too few; at 59 days he counts again.
    starter.m_injuryDays = 60;
    EXPECT_EQ(ChooseSigningNeed(team), POSITION_KEY_STARTER);
    starter.m_injuryDays = 59;
    PlayerById(team.GetPlayerSlot(5))->m_position = 3; // a catcher short: two at third
    EXPECT_EQ(ChooseSigningNeed(team), 2);
    // Starter and catcher are both short now, so the answer shows which of the two comes first.
    PlayerById(1)->m_injuryDays = 255;
    EXPECT_EQ(ChooseSigningNeed(team), POSITION_KEY_STARTER); // before everything else
}

// The draft's and trades' question shares the limits and leaves the organisation listed.
TEST_F(ComputerSignings, SurplusLimitsByKey) {
    struct Case {
        int position;
        int role;
        int limit; // 0: never a surplus
    };
    // Starters and middle relievers have 18 each, closers only 3, catchers 8 and the other
    // fielders tried here 6. The designated hitter's 0 stands for no limit and is tried with 30
    // and then 31 players.
    const Case cases[] = {{1, 1, 18}, {1, 2, 18}, {1, 3, 3}, {2, 0, 8}, {3, 0, 6}, {9, 0, 6}, {10, 0, 0}};
    for (const Case& c : cases) {
        // A new organisation for each case, so the players of the previous key are not counted.
        COrganization org;
        for (int i = 0; i < (c.limit == 0 ? 30 : c.limit); ++i)
            org.Add(300, c.position, c.role).m_injuryDays = 255; // the injured count too
        const int key = GetPlayerPositionKey(*PlayerById(1));
        // Holding exactly the limit is not yet a surplus; the one player added below tips it.
        // Three closers give false, four give true.
        EXPECT_FALSE(TeamHasSurplusAtPositionKey(org.Team(), key)) << key;
        EXPECT_FALSE(org.Team().HasEnoughAtPositionKey(key)) << key;
        org.Add(300, c.position, c.role);
        EXPECT_EQ(TeamHasSurplusAtPositionKey(org.Team(), key), c.limit != 0) << key;
        // HasEnoughAtPositionKey was already asked above and lists the organisation, yet the list
        // is empty after the surplus question. The next call fills it again, with everybody and
        // not just the players of the key: four for the closers' case.
        EXPECT_TRUE(org.Team().m_players.empty());
        EXPECT_EQ(org.Team().HasEnoughAtPositionKey(key), c.limit != 0) << key;
        EXPECT_EQ(org.Team().m_players.size(), static_cast<std::size_t>(c.limit == 0 ? 31 : c.limit + 1));
    }
}

TEST(RestOfSeason, ShareOfTheSeasonLeft) {
    CTestLeague league;
    struct Case {
        int seasonGames;
        int played;
        int salary;
        int cost;
    };
    // The cost is the salary times the games left over the games of the season: 81 of 162 left
    // gives half. Games beyond the schedule (165 of 162) cost 0 and not a negative sum, and a
    // season length of 0 or below gives 0 without a division. The last row has 108 of 162 games
    // left: two thirds of 2,147,483,647 is 1,431,655,764.67, rounded to the nearest. Its product
    // does not fit in 32 bits, so the calculation needs a wider type.
    const Case cases[] = {
        {162, 81, 1'000'000, 500'000},
        {162, 0, 1'000'000, 1'000'000},
        {162, 162, 1'000'000, 0},
        {162, 165, 1'000'000, 0},
        {0, 10, 1'000'000, 0},
        {-5, 0, 1'000'000, 0},
        {162, 54, 2'147'483'647, 1'431'655'765},
    };
    for (const Case& c : cases) {
        // The season length comes from the league and the games played from the team, so both must
        // be set before the call.
        league->m_seasonGames = static_cast<int16_t>(c.seasonGames);
        CTeam team;
        team.m_gamesPlayed = static_cast<uint8_t>(c.played);
        EXPECT_EQ(RestOfSeasonCost(team, c.salary), c.cost) << c.seasonGames << " " << c.played;
    }
}

TEST_F(ComputerSignings, NeedsSigningTakesTheBestAffordableOfTheKey) {
    AddCore();
    PutEverybodyOnLevels();
    // The need is a closer. The dear one is better but over the budget, and the starter has the
    // highest value of the three but the wrong key, so the cheap closer is the only right choice.
    CPlayer& dear = AddToPool(CLOSER, 350, 100);
    CPlayer& cheap = AddToPool(CLOSER, 330, 101);
    CPlayer& starter = AddToPool(STARTER, 480, 102);
    // A salary demand refreshes the player's overall value, so it is asked of a copy and the pool
    // players stay as they were made.
    CPlayer probe;
    probe.Record() = cheap.Record();
    const int cheapSalary = ComputeSalaryDemand(probe, false).m_salary;
    probe.Record() = dear.Record();
    // If the better closer did not ask for more, the budget could not tell the two apart and the
    // test would prove nothing.
    ASSERT_GT(ComputeSalaryDemand(probe, false).m_salary, cheapSalary);
    m_org.Team().m_gamesPlayed = 81;
    // The room equals the cheap closer's cost for the remaining half season exactly, so a price
    // that just fits must be accepted. The games played have to be set first, since the cost
    // depends on them.
    AllowThisSeason(RestOfSeasonCost(m_org.Team(), cheapSalary));

    CRecordedDraws draws;
    randomtest::ScriptResults({1}); // one pass
    RunInDayChange([this] { m_org.Team().SignFreeAgentsForNeeds(); });

    EXPECT_EQ(dear.m_isDraftEligible, 1);
    EXPECT_EQ(starter.m_isDraftEligible, 1);
    // The checks below read his slot, level and contract, so the test stops here if he was not
    // signed.
    ASSERT_EQ(cheap.m_isDraftEligible, 0);
    EXPECT_GE(m_org.Team().FindSlot(ORGANIZATION_SLOTS, cheap.m_id), 0);
    EXPECT_NE(m_org.Team().GetPlayerLevel(cheap.m_id), 0);
    // The contract holds the salary of a full year, although only half of it counted against this
    // season's funds.
    EXPECT_EQ(cheap.m_contract.m_salary, cheapSalary);
    EXPECT_EQ(cheap.m_contract.m_years, 1);
    // A signing for a need leaves this flag at 0; an upgrade sets it, and it then protects the
    // player from a release in the same season.
    EXPECT_EQ(cheap.m_signedThisSeason, 0);
    EXPECT_TRUE(m_org.Team().m_candidates.empty());
    EXPECT_TRUE(m_org.Team().m_players.empty());

    const std::string who = PositionAbbrev(1) + " Free Agent101";
    const std::string money = "1     $" + FormatThousands(cheapSalary) + " per year, for 1 year.";
    // The league's log names the club, while the club's own log has the same item without it.
    EXPECT_TRUE(HasItem(m_logs, "ltrans.txt",
                        {"1   Harbor: Free agent " + who + " has been signed to a contract of", money, ""}));
    EXPECT_TRUE(HasItem(m_logs, "ttrans5.txt",
                        {"1     Free agent " + who + " has been signed to a contract of", money, ""}));
}

// Clubs that share one gathering of the pool: whom another club signed since it was gathered
// is not signed again.
TEST_F(ComputerSignings, ASharedPoolGatheringLeavesOutWhomAnotherClubSigned) {
    AddCore();
    PutEverybodyOnLevels();
    CPlayer& best = AddToPool(CLOSER, 350, 100);
    CPlayer& next = AddToPool(CLOSER, 330, 101);
    m_org.Team().m_gamesPlayed = 81;
    // Ample funds, so the better closer can only be passed over because he is no longer in the
    // pool.
    AllowThisSeason(100'000'000);
    std::vector<CPlayer*> gathering = {&best, &next};
    // Cleared after the gathering was built, so the list still names him and the signing has to
    // look at the flag again.
    best.m_isDraftEligible = 0; // signed by the club before

    CRecordedDraws draws;
    randomtest::ScriptResults({1}); // one pass
    RunInDayChange([&] { SignFreeAgentsForNeeds(m_org.Team(), gathering); });

    EXPECT_LT(m_org.Team().FindSlot(ORGANIZATION_SLOTS, best.m_id), 0);
    EXPECT_GE(m_org.Team().FindSlot(ORGANIZATION_SLOTS, next.m_id), 0);
    EXPECT_EQ(next.m_isDraftEligible, 0);
}

// A pass that signed somebody changed the organisation: the next pass asks for the need again,
// while a pass that signed nobody leaves the next one the same need.
TEST_F(ComputerSignings, APassAfterASigningTakesTheNextNeed) {
    for (int i = 0; i < 4; ++i)
        m_org.Add(400, 1, 1); // a starter short, and no closer
    for (int position = 2; position <= 9; ++position)
        for (int i = 0; i < 2; ++i)
            m_org.Add(350, position);
    // Together with the four starters and sixteen fielders this makes 25, so everybody fits on the
    // active roster.
    for (int i = 0; i < 5; ++i)
        m_org.Add(300, 1, 2);
    PutEverybodyOnLevels();
    CPlayer& starter = AddToPool(STARTER, 420, 100);
    CPlayer& spare = AddToPool(STARTER, 410, 101);
    CPlayer& closer = AddToPool(CLOSER, 330, 102);
    m_org.Team().m_gamesPlayed = 81;
    AllowThisSeason(100'000'000);

    CRecordedDraws draws;
    // A pass goes ahead while its number does not exceed its draw: passes 1, 2 and 3 run on a 3,
    // and the fourth draw of 1 stops. The first takes the starter, the second the closer, and the
    // third finds nothing short.
    randomtest::ScriptResults({3, 3, 3, 1}); // three passes
    RunInDayChange([this] { m_org.Team().SignFreeAgentsForNeeds(); });
    EXPECT_EQ(starter.m_isDraftEligible, 0);
    EXPECT_EQ(spare.m_isDraftEligible, 1) << "five starters: the second pass wants a closer";
    EXPECT_EQ(closer.m_isDraftEligible, 0);
    EXPECT_GE(m_org.Team().FindSlot(ORGANIZATION_SLOTS, closer.m_id), 0);
}

TEST_F(ComputerSignings, EveryPassDrawsFirst) {
    AddCore();
    m_org.Add(300, 1, 3);
    CRecordedDraws draws;
    randomtest::ScriptResults({2, 2, 2});
    m_org.Team().SignFreeAgentsForNeeds(); // nothing needed: passes 1 and 2 run, 3 stops
    // Three draws for two passes: the draw comes before the need is looked up, so it is made even
    // when nobody is wanted. Dropping it would shift the random numbers that follow.
    EXPECT_EQ(randomtest::TakeRequestedRanges(), (std::vector<int>{5, 5, 5}));
    randomtest::ScriptResults({1});
    // For a club run by a human the method returns before its first draw, so the scripted result
    // is not asked for.
    m_org.Team().m_isHumanManaged = 1;
    m_org.Team().SignFreeAgentsForNeeds();
    EXPECT_TRUE(randomtest::TakeRequestedRanges().empty());
    EXPECT_TRUE(m_logs.Writes().empty());
}

TEST_F(ComputerSignings, FullOrganizationSignsNobody) {
    CTeam& team = m_org.Team();
    // The slots are occupied, but the id belongs to no player. The club is full and short
    // everywhere at once, so only the lack of a slot can stop a signing.
    for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot)
        team.SetPlayerSlot(slot, 999); // names nobody: every key is short
    CPlayer& starter = AddToPool(STARTER, 300, 100);
    team.m_cash = 100'000'000;
    CRecordedDraws draws;
    randomtest::ScriptResults({5, 2, 2, 2}); // five passes asked; the first ends them
    team.SignFreeAgentsForNeeds();
    const std::vector<int> ranges = randomtest::TakeRequestedRanges();
    // Only draws of range 5 are counted, since these decide on a pass; other ranges may occur in
    // between.
    EXPECT_EQ(std::count(ranges.begin(), ranges.end(), 5), 1);
    EXPECT_EQ(starter.m_isDraftEligible, 1);
    // The refusal must come before a contract is written, or a player still in the pool would
    // carry a salary.
    EXPECT_EQ(starter.m_contract.m_salary, 0);
    EXPECT_TRUE(m_logs.Writes().empty());

    randomtest::ScriptResults({3});
    team.SignFreeAgentUpgrades();
    EXPECT_EQ(starter.m_isDraftEligible, 1);
    EXPECT_EQ(starter.m_signedThisSeason, 0);
    EXPECT_TRUE(m_logs.Writes().empty());
}

TEST_F(ComputerSignings, UpgradesSkipSurplusAndStarsUnlessRelieversOnly) {
    AddCore();
    for (int i = 0; i < 4; ++i)
        m_org.Add(300, 1, 3); // a surplus of closers
    PutEverybodyOnLevels();
    // A strong player at position 3, where the pool's batter also plays, keeps that batter out
    // although his 450 is higher than the star's 381.
    CPlayer& star = m_org.Add(381, 3);
    m_org.PutOn(ROSTER_LEVEL_ACTIVE, star);
    m_org.Team().m_cash = 100'000'000;
    CPlayer& thirdBase = AddToPool(BATTER, 450, 100); // the team has a star there
    CPlayer& closer = AddToPool(CLOSER, 330, 101);    // and too many of these
    // By far the lowest value of the three, yet the only one whose key is neither over its limit
    // nor held by a star.
    CPlayer& reliever = AddToPool(MIDDLE_RELIEVER, 150, 102);

    CRecordedDraws draws;
    // The first draw is what differs between the two runs: 1 here, and 3 below for relievers only.
    randomtest::ScriptResults({1, 2});
    RunInDayChange([this] { m_org.Team().SignFreeAgentUpgrades(); });
    EXPECT_EQ(thirdBase.m_isDraftEligible, 1);
    EXPECT_EQ(closer.m_isDraftEligible, 1);
    ASSERT_EQ(reliever.m_isDraftEligible, 0);
    EXPECT_EQ(reliever.m_signedThisSeason, 1);
    EXPECT_EQ(reliever.m_contract.m_isBigLeague, 0); // a minor league contract
    EXPECT_EQ(reliever.m_contract.m_salary, 0);
    EXPECT_EQ(reliever.m_contract.m_years, 1);
    const std::string who = PositionAbbrev(1) + " Free Agent102";
    EXPECT_TRUE(
        HasItem(m_logs, "ltrans.txt",
                {"1   Harbor: Free agent " + who + " has been signed to a minor league contract.", ""}));
    EXPECT_TRUE(HasItem(m_logs, "ttrans5.txt",
                        {"1     Free agent " + who + " has been signed to a minor league contract.", ""}));

    randomtest::ScriptResults({3, 2});
    RunInDayChange([this] { m_org.Team().SignFreeAgentUpgrades(); }); // relievers only, surplus or not
    EXPECT_EQ(thirdBase.m_isDraftEligible, 1);
    // The club already has four closers, one over the limit, and takes a fifth: this kind of run
    // ignores the surplus. The batter stays in the pool again.
    EXPECT_EQ(closer.m_isDraftEligible, 0);
    EXPECT_EQ(closer.m_signedThisSeason, 1);
}

class ComputerReleases : public ComputerSignings {
protected:
    // An organisation of n: players of 28 with big-league contracts at third base, all on
    // the A roster (their own key has no surplus below seven).
    void MakeOrganization(int n) {
        // Positions 1 to 9 go round in turn, and those at position 1 are starters. With 34 players
        // no position has more than four, well below the surplus limits.
        for (int i = 0; i < n; ++i) {
            CPlayer& player = m_org.Add(300, 1 + i % 9, i % 9 == 0 ? 1 : 0);
            m_org.PutOn(i < 25 ? ROSTER_LEVEL_ACTIVE : ROSTER_LEVEL_AAA, player);
        }
        // Past the 50th game, before which nobody is released, and exactly half the season for the
        // salary check.
        m_org.Team().m_gamesPlayed = 81;
    }
    // Moves a player to a level.
    void MoveTo(int level, const CPlayer& player) {
        m_org.Team().RemovePlayerFromLevels(player.m_id, true);
        m_org.PutOn(level, player);
    }
};

TEST_F(ComputerReleases, OldSurplusMinorLeaguerGoesWithHisSalary) {
    MakeOrganization(34);
    // These push position 4 over its limit of six, so the release does not depend on the second
    // draw.
    for (int i = 0; i < 6; ++i)
        m_org.Add(300, 4); // seven at second base with the one below
    CPlayer& old = m_org.Add(200, 4);
    // Thirty is old enough for a release from AAA; the table in the next test shows that 29 is
    // not.
    old.m_age = 30;
    old.m_contract.m_years = 1;
    old.m_contract.m_salary = 1'000'000;
    m_org.PutOn(ROSTER_LEVEL_AAA, old);
    // Releases need more than forty players in the organisation, so 41 is the smallest number that
    // works.
    ASSERT_EQ(m_org.Team().CountFilledSlots(ORGANIZATION_SLOTS), 41);
    // An amount already on the books shows that the salary is added to the expenses and does not
    // replace them.
    m_org.Team().m_playerExpenses = 100;

    CRecordedDraws draws;
    randomtest::ScriptResults({2, 2}); // CoinFlip false: go on; a RandomInt(4) would refuse
    RunInDayChange([this] { m_org.Team().ReleaseSurplusPlayers(); });
    EXPECT_EQ(m_org.Team().FindSlot(ORGANIZATION_SLOTS, old.m_id), -1);
    EXPECT_EQ(m_org.Team().GetPlayerLevel(old.m_id), 0);
    EXPECT_EQ(old.m_isDraftEligible, 1);
    EXPECT_EQ(old.m_contract.m_salary, 0);
    // He is owed the rest of his year: 1,000,000 for 81 of 162 games is 500,000, on top of the
    // 100.
    EXPECT_EQ(m_org.Team().m_playerExpenses, 100 + 500'000);
    const std::string who = PositionAbbrev(4) + " First Player" + std::to_string(old.m_id) + ".";
    EXPECT_TRUE(HasItem(m_logs, "ltrans.txt", {"1   Harbor: Released " + who, ""}));
    EXPECT_TRUE(HasItem(m_logs, "ttrans5.txt", {"1     Released " + who, ""}));
}

TEST_F(ComputerReleases, WhoMayBeReleased) {
    struct Case {
        const char* what;
        int organization; // with the player
        int age;
        int level;
        bool bigLeague;
        int years;
        int gamesPlayed;
        bool signedThisSeason;
        std::vector<int> script; // CoinFlip, then RandomInt(4) for a key without surplus
        bool released;
    };
    // Most rows change one condition of the second one, which releases: 41 players, age 33, AAA,
    // no big-league contract, 81 games, draws 2 and 1. The limits show up in pairs: 40 and 41
    // players, 49 and 50 games, two years and one year left on a big-league contract. The rows
    // with age 28 on A follow a separate rule, where only the big-league contract decides.
    const Case cases[] = {
        {"forty players keep everybody", 40, 33, ROSTER_LEVEL_AAA, false, 1, 81, false, {2, 1}, false},
        {"forty-one may release", 41, 33, ROSTER_LEVEL_AAA, false, 1, 81, false, {2, 1}, true},
        {"half the calls do nothing", 41, 33, ROSTER_LEVEL_AAA, false, 1, 81, false, {1, 1}, false},
        {"not before the 50th game", 41, 33, ROSTER_LEVEL_AAA, false, 1, 49, false, {2, 1}, false},
        {"from the 50th game", 41, 33, ROSTER_LEVEL_AAA, false, 1, 50, false, {2, 1}, true},
        {"no surplus and RandomInt(4) not 1", 41, 33, ROSTER_LEVEL_AAA, false, 1, 81, false, {2, 2}, false},
        {"29 on AAA: too young for the first rule",
         41,
         29,
         ROSTER_LEVEL_AAA,
         false,
         1,
         81,
         false,
         {2, 1},
         false},
        {"28 on A without a big-league contract", 41, 28, ROSTER_LEVEL_A, false, 2, 81, false, {2}, true},
        {"28 on A with a big-league contract", 41, 28, ROSTER_LEVEL_A, true, 2, 81, false, {2}, false},
        {"on the active roster", 41, 33, ROSTER_LEVEL_ACTIVE, false, 1, 81, false, {2, 1}, false},
        {"big-league years to come", 41, 33, ROSTER_LEVEL_AA, true, 2, 81, false, {2, 1}, false},
        {"big-league last year", 41, 33, ROSTER_LEVEL_AA, true, 1, 81, false, {2, 1}, true},
        {"signed as an upgrade this season", 41, 33, ROSTER_LEVEL_A, false, 1, 81, true, {2, 1}, false},
    };
    for (const Case& c : cases) {
        COrganization org;
        // One fewer than the row asks for, because the player under test is added afterwards and
        // completes the number.
        for (int i = 0; i < c.organization - 1; ++i)
            org.PutOn(i < 25 ? ROSTER_LEVEL_ACTIVE : ROSTER_LEVEL_AAA,
                      org.Add(300, 1 + i % 9, i % 9 == 0 ? 1 : 0));
        // Position 7 has four others at either size, so he is the fifth, below the limit of six.
        // Without a surplus the first rule needs its second draw to be 1.
        CPlayer& player = org.Add(200, 7);
        player.m_age = static_cast<int16_t>(c.age);
        player.m_contract.m_isBigLeague = c.bigLeague ? 1 : 0;
        player.m_contract.m_years = c.years;
        player.m_signedThisSeason = c.signedThisSeason ? 1 : 0;
        org.PutOn(c.level, player);
        org.Team().m_gamesPlayed = static_cast<uint8_t>(c.gamesPlayed);
        CRecordedDraws draws;
        randomtest::ScriptResults(c.script);
        RunInDayChange([&org] { org.Team().ReleaseSurplusPlayers(); });
        EXPECT_EQ(org.Team().FindSlot(ORGANIZATION_SLOTS, player.m_id) < 0, c.released) << c.what;
    }
}

TEST_F(ComputerReleases, PlayersWhoPlayedOrHaveAnExtensionStay) {
    for (int what = 0; what < 3; ++what) {
        COrganization org;
        for (int i = 0; i < 40; ++i)
            org.PutOn(i < 25 ? ROSTER_LEVEL_ACTIVE : ROSTER_LEVEL_AAA,
                      org.Add(300, 1 + i % 9, i % 9 == 0 ? 1 : 0));
        CPlayer& player = org.Add(200, 7);
        player.m_age = 33;
        player.m_contract.m_isBigLeague = 0;
        // One protection per round: a game batted, a game pitched or an extension. Each must be
        // enough by itself, so the other two are left unset.
        if (what == 0)
            player.m_seasonBatting.m_games = 1;
        else if (what == 1)
            player.m_seasonPitching.m_games = 1;
        else
            player.m_extension.m_isMinorLeague = 1;
        org.PutOn(ROSTER_LEVEL_A, player);
        org.Team().m_gamesPlayed = 81;
        CRecordedDraws draws;
        // Both draws favour a release, so only the protection can keep him.
        randomtest::ScriptResults({2, 1});
        RunInDayChange([&org] { org.Team().ReleaseSurplusPlayers(); });
        EXPECT_GE(org.Team().FindSlot(ORGANIZATION_SLOTS, player.m_id), 0) << what;
    }
}

} // namespace
