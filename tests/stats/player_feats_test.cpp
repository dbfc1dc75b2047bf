// Post-game feats: the news items, history lines, stories and special-feats counts that a
// game's outstanding lines set off, with scripted draws for the wording.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "StatsFixture.h"
#include "common/randomscript.h"
#include "league/GameCodes.h"
#include "league/SeasonFeats.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
using Lines = std::vector<std::string>;

// A hitting line of this game; total bases follow from the hits.
struct CHitting {
    // A field left out of a case's initializer stays 0, so each case names just the hits, RBI and
    // runs that matter to it.
    int singles = 0;
    int doubles = 0;
    int triples = 0;
    int homeRuns = 0;
    int rbi = 0;
    int runs = 0;
};

// Hits are the sum of the four kinds and at-bats are one more, so six singles show up in the log
// as 6 H in 7 AB. Total bases weigh the kinds 1 to 4: two singles, two doubles and a homer make 2
// + 4 + 4 = 10. The values are narrowed to the line's 8-bit and 16-bit fields, so a case must stay
// within them. The season line is left alone; a test that needs it fills it separately.
void SetHitting(CPlayer& player, const CHitting& h) {
    CBattingLine& line = player.m_gameBatting;
    line.m_hits = static_cast<uint16_t>(h.singles + h.doubles + h.triples + h.homeRuns);
    line.m_atBats = static_cast<uint16_t>(line.m_hits + 1);
    line.m_doubles = static_cast<uint8_t>(h.doubles);
    line.m_triples = static_cast<uint8_t>(h.triples);
    line.m_homeRuns = static_cast<uint8_t>(h.homeRuns);
    line.m_totalBases = static_cast<uint16_t>(h.singles + 2 * h.doubles + 3 * h.triples + 4 * h.homeRuns);
    line.m_rbi = static_cast<uint8_t>(h.rbi);
    line.m_runs = static_cast<uint8_t>(h.runs);
}

// Career totals: earlier seasons in the history rows (a home-run row holds at most 255), the
// current season's line as the crediting left it.
void SetCareer(CPlayer& player, int earlierHomeRuns, int earlierHits) {
    // Fills the rows from the first on, 255 at a time, until nothing is left: 499 becomes 255 +
    // 244, and 799 needs four rows, 255 + 255 + 255 + 34. The remaining rows are set to 0. A total
    // larger than all rows together can hold would lose its excess here.
    for (auto& row : player.m_battingHistory) {
        const int homeRuns = std::min(earlierHomeRuns, 255);
        row.m_homeRuns = static_cast<uint8_t>(homeRuns);
        earlierHomeRuns -= homeRuns;
    }
    // Hits fit a 16-bit field, so even 2998 goes into one row without being spread.
    player.m_battingHistory[0].m_hits = static_cast<uint16_t>(earlierHits);
}

// Each story asked for: "big game 3 Smith".
Lines StoryNames(const CRecordingStories& stories) {
    // The names keep the order of the calls, so comparing them checks the sequence of the stories
    // as well as their content.
    Lines names;
    for (const CStoryCall& call : stories.Calls())
        names.push_back(call.story + " " + std::to_string(call.kind) + " " + call.player->LastName());
    return names;
}

// Gives each test its own season counts by swapping the global g_specialFeats, and puts the former
// object back afterwards, so feats counted in one test do not reach the next.
class PlayerFeats : public ::testing::Test {
protected:
    // The member initializer takes the global first, and the body installs the empty counts once
    // the members exist.
    PlayerFeats() : m_savedFeats(std::move(g_specialFeats)) {
        g_specialFeats = std::make_unique<CSpecialFeats>();
    }
    ~PlayerFeats() override {
        // Scripted draws are global too; without the reset, draws left over from one test could
        // steer the next.
        randomtest::Reset();
        g_specialFeats = std::move(m_savedFeats);
    }

    // Ends the game with the side winning 5-3 and reports the feats.
    void FinishWonBy(int side) {
        // The side indexes the run array and 1 - side is the opponent, so VISITORS and HOME have
        // to be 0 and 1. The runs are assigned, not added, so a test may call this repeatedly for
        // the same game.
        m_fixture.Game().m_runs[side] = 5;
        m_fixture.Game().m_runs[1 - side] = 3;
        m_fixture.Game().ReportPlayerFeats();
    }

    Lines Stories() { return StoryNames(m_fixture.Stories()); }

    // Declared ahead of m_fixture because members are initialized in declaration order: the global
    // is moved out before the fixture is built. The fixture's constructor therefore runs while
    // g_specialFeats is null, since the new counts arrive in the constructor body.
    std::unique_ptr<CSpecialFeats> m_savedFeats;
    CStatsFixture m_fixture;
};

// One hitting line with everything it should set off. An empty list is an expectation as well:
// that kind of output must not appear. The cycle count is measured from fresh counts.
struct CHittingCase {
    const char* name;
    CHitting hitting;
    bool won;
    Lines teamNews;
    Lines leagueNews;
    Lines sixHitLog;
    Lines stories;
    int cycles;
};

TEST(PlayerFeatsHitting, HitsBigGamesAndCycles) {
    const std::string four = "1    John Smith has 4 hits against Millbrook Miners.";
    const std::string five = "1    John Smith has 5 hits against Millbrook Miners.";
    const std::string six = "1    John Smith has 6 hits against Millbrook Miners.";
    const std::string cycleTeam = "1    John Smith hits for the cycle against Millbrook Miners!";
    const std::string cycleLeague = "1    HBC: John Smith hits for the cycle against Millbrook Miners!";
    // The cases pin the limits. Four hits make team news, six also reach the league and the
    // six-hit log. Big game story 2 needs a win, and either six hits or five hits with ten bases:
    // 2 + 4 + 4 = 10 gets it, 2 + 4 + 3 = 9 does not. A cycle brings story 3 even in a loss, and
    // it replaces story 2: the cycle of five has 2 + 2 + 3 + 4 = 11 bases in a win, yet a single
    // story is expected. Without a single there is no cycle.
    const CHittingCase cases[] = {
        {"four singles", {.singles = 4}, true, {four}, {}, {}, {}, 0},
        {"six singles lost",
         {.singles = 6},
         false,
         {six},
         {"1    HBC: John Smith has 6 hits against Millbrook Miners."},
         {"1 6/15/2001, 6 H in 7 AB, John Smith (HBC), 0 HR, 0 RBI"},
         {},
         0},
        {"six singles won",
         {.singles = 6, .homeRuns = 0, .rbi = 2},
         true,
         {six},
         {"1    HBC: John Smith has 6 hits against Millbrook Miners."},
         {"1 6/15/2001, 6 H in 7 AB, John Smith (HBC), 0 HR, 2 RBI"},
         {"big game 2 Smith"},
         0},
        {"five hits ten bases won",
         {.singles = 2, .doubles = 2, .homeRuns = 1},
         true,
         {five},
         {},
         {},
         {"big game 2 Smith"},
         0},
        {"five hits ten bases lost",
         {.singles = 2, .doubles = 2, .homeRuns = 1},
         false,
         {five},
         {},
         {},
         {},
         0},
        {"five hits nine bases won", {.singles = 2, .doubles = 2, .triples = 1}, true, {five}, {}, {}, {}, 0},
        {"cycle of five won",
         {.singles = 2, .doubles = 1, .triples = 1, .homeRuns = 1},
         true,
         {five, cycleTeam},
         {cycleLeague},
         {},
         {"big game 3 Smith"},
         1},
        {"cycle of four lost",
         {.singles = 1, .doubles = 1, .triples = 1, .homeRuns = 1},
         false,
         {four, cycleTeam},
         {cycleLeague},
         {},
         {"big game 3 Smith"},
         1},
        {"three hits without a single", {.doubles = 1, .triples = 1, .homeRuns = 1}, true, {}, {}, {}, {}, 0},
    };
    for (const CHittingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs counts that start from nothing, or an earlier cycle would add to the
        // expected number. This is a plain TEST, so it does the swap itself.
        auto saved = std::move(g_specialFeats);
        g_specialFeats = std::make_unique<CSpecialFeats>();
        {
            // The inner block ends the fixture's life before the case's counts are replaced below.
            // The checks inside are EXPECTs, which do not leave the function, so a failed one
            // still reaches the restore.
            CStatsFixture fixture;
            SetHitting(fixture.Fielder(VISITORS, 2), c.hitting);
            // The opponent has 3, so the visitors win 4-3 or lose 2-3.
            fixture.Game().m_runs[VISITORS] = c.won ? 4 : 2;
            fixture.Game().m_runs[HOME] = 3;
            fixture.Game().ReportPlayerFeats();

            EXPECT_EQ(fixture.TeamNews(VISITORS), c.teamNews);
            EXPECT_EQ(fixture.TeamNews(HOME), Lines{});
            EXPECT_EQ(fixture.LeagueNews(), c.leagueNews);
            EXPECT_EQ(fixture.Logs().Lines("l6h.txt"), c.sixHitLog);
            EXPECT_EQ(StoryNames(fixture.Stories()), c.stories);
            EXPECT_EQ(g_specialFeats->m_cycles, c.cycles);
            // The last-cycle fields are checked just for cases with a cycle; the date is that of
            // the fixture's game, the 6/15/2001 seen in the log lines.
            if (c.cycles > 0) {
                EXPECT_EQ(g_specialFeats->m_lastCyclePlayer, CStatsFixture::Id(VISITORS, 2));
                EXPECT_EQ(g_specialFeats->m_lastCycleDay, 15);
                EXPECT_EQ(g_specialFeats->m_lastCycleMonth, 6);
                EXPECT_EQ(g_specialFeats->m_lastCycleYear, 2001);
            }
        }
        g_specialFeats = std::move(saved);
    }
}

TEST_F(PlayerFeats, ThreeHomersInALossCountWithoutAStory) {
    // The third listed player of the visitors draws third: raw 16384 gives "hits".
    randomtest::ScriptRaw({0, 0, 16384});
    SetHitting(m_fixture.Fielder(VISITORS, 2), {.homeRuns = 3, .rbi = 4});
    // The loss is what suppresses the story: the news, the log line and the season count are
    // expected regardless of who won.
    FinishWonBy(HOME);

    EXPECT_EQ(m_fixture.TeamNews(VISITORS),
              (Lines{"1    John Smith hits 3 homers against Millbrook Miners."}));
    EXPECT_EQ(m_fixture.LeagueNews(),
              (Lines{"1    HBC: John Smith hits 3 homers against Millbrook Miners."}));
    EXPECT_EQ(m_fixture.Logs().Lines("l3hr.txt"), (Lines{"1 6/15/2001, 3 HR, John Smith (HBC), 4 RBI"}));
    EXPECT_EQ(Stories(), Lines{});
    EXPECT_EQ(g_specialFeats->m_threeHomerGames, 1);
    EXPECT_EQ(g_specialFeats->m_lastThreeHomerPlayer, CStatsFixture::Id(VISITORS, 2));
    EXPECT_EQ(g_specialFeats->m_lastThreeHomerDay, 15);
    EXPECT_EQ(g_specialFeats->m_lastThreeHomerMonth, 6);
    EXPECT_EQ(g_specialFeats->m_lastThreeHomerYear, 2001);
}

// A damaged special.dat may hold any count: the season's counts stop at their most, and a
// feat after a count at the most or below zero counts without overflowing.
TEST_F(PlayerFeats, CountsFromADamagedSpecialFileNeverOverflow) {
    // Pairs the count in the file with the count after one more feat. A count at the most stays
    // there, one below it rises to it, and INT32_MAX is left as it is. A negative count is taken
    // as zero before the raise, so -7 becomes 1.
    const struct {
        int32_t stored;
        int32_t counted;
    } cases[] = {{INT32_MAX, INT32_MAX},
                 {SPECIAL_FEAT_COUNT_MAX, SPECIAL_FEAT_COUNT_MAX},
                 {SPECIAL_FEAT_COUNT_MAX - 1, SPECIAL_FEAT_COUNT_MAX},
                 {-7, 1}};
    // One line with both feats, a cycle and three homers, so a single report exercises both
    // counters.
    SetHitting(m_fixture.Fielder(VISITORS, 2), {.singles = 1, .doubles = 1, .triples = 1, .homeRuns = 3, .rbi = 4});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        CSpecialFeats crafted;
        crafted.m_cycles = c.stored;
        crafted.m_threeHomerGames = c.stored;
        // The file is the plain memory image of the structure, which lets the test store counts
        // that normal play would not produce. ASSERT stops here on a failed write, since Load
        // would otherwise read something else.
        ASSERT_TRUE(WriteWholeFileAtomic(LeaguePath("special.dat"), &crafted, sizeof crafted));
        // Loading replaces the counts left by the previous pass, so the same game can be reported
        // again for each case.
        g_specialFeats->Load();
        FinishWonBy(VISITORS);
        EXPECT_EQ(g_specialFeats->m_cycles, c.counted);
        EXPECT_EQ(g_specialFeats->m_threeHomerGames, c.counted);
        // Shows that the feat was registered even where the count could not rise.
        EXPECT_EQ(g_specialFeats->m_lastCyclePlayer, CStatsFixture::Id(VISITORS, 2));
    }
}

TEST_F(PlayerFeats, EveryListedPlayerDrawsTheHomerVerb) {
    // No player has a feat here, yet each listed player still asks for one draw from a range of
    // three. The other tests rely on this: a scripted draw reaches the intended player by his
    // place in the list, visitors first, so making the draw conditional would shift their scripts.
    randomtest::RecordRanges();
    FinishWonBy(VISITORS);
    EXPECT_EQ(randomtest::TakeRequestedRanges(), std::vector<int>(2 * CStatsFixture::PLAYERS_PER_TEAM, 3));
    EXPECT_TRUE(m_fixture.Logs().Writes().empty());
    EXPECT_TRUE(m_fixture.Stories().Calls().empty());
}

TEST(PlayerFeatsVerbs, RawDrawPicksTheVerb) {
    // The limits split 32768 raw values into 8192, 16384 and 8192, so the middle verb covers twice
    // as many as either outer one. The cases sit on both sides of each limit: 8191 and 8192, 24575
    // and 24576.
    const struct {
        int raw;
        const char* verb;
    } cases[] = {{0, "slams"},    {8191, "slams"},    {8192, "hits"},    {16384, "hits"},
                 {24575, "hits"}, {24576, "crushes"}, {32767, "crushes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        CStatsFixture fixture;
        // The home team's first listed player draws eleventh.
        std::vector<int> raw(10, 0);
        // Ten zeros serve the ten visitors, so the value under test falls to the home starter.
        raw.push_back(c.raw);
        randomtest::ScriptRaw(raw);
        SetHitting(fixture.Starter(HOME), {.homeRuns = 2});
        fixture.Game().ReportPlayerFeats();
        // No fixture destructor resets the script in this plain TEST, so it is cleared before the
        // next case.
        randomtest::Reset();
        EXPECT_EQ(fixture.TeamNews(HOME),
                  Lines{std::string("1    Roy Jensen ") + c.verb + " 2 homers against Harbor City Gulls."});
        // Two homers are news for the team alone; three are needed to reach the league.
        EXPECT_EQ(fixture.LeagueNews(), Lines{});
    }
}

TEST_F(PlayerFeats, RunsBattedInAndScoredWithTheirOwnCoinFlips) {
    // Draws: two players' verbs, then this player's verb, the team flip (true) and the
    // league flip (false).
    randomtest::ScriptResults({1, 1, 1, 1, 2});
    // Two separate items come from one line: eight RBI go to team and league, four runs to the
    // team. With the team flip true the wording is "drives in 8 runs"; with the league flip false
    // it is "has 8 RBI".
    SetHitting(m_fixture.Fielder(VISITORS, 2), {.singles = 1, .homeRuns = 1, .rbi = 8, .runs = 4});
    FinishWonBy(VISITORS);
    EXPECT_EQ(m_fixture.TeamNews(VISITORS),
              (Lines{"1    John Smith drives in 8 runs against Millbrook Miners.",
                     "1    John Smith scores 4 runs against Millbrook Miners."}));
    EXPECT_EQ(m_fixture.LeagueNews(), (Lines{"1    HBC: John Smith has 8 RBI against Millbrook Miners."}));

    // Five RBI make only the team item, worded by the one flip.
    CStatsFixture fixture;
    // Three verbs come first, then the flip: 2 counts as false and picks "has 5 RBI".
    randomtest::ScriptResults({1, 1, 1, 2});
    SetHitting(fixture.Fielder(VISITORS, 2), {.homeRuns = 1, .rbi = 5});
    fixture.Game().ReportPlayerFeats();
    EXPECT_EQ(fixture.TeamNews(VISITORS), (Lines{"1    John Smith has 5 RBI against Millbrook Miners."}));
    EXPECT_EQ(fixture.LeagueNews(), Lines{});
}

TEST_F(PlayerFeats, FifteenStrikeoutsReachTheLeagueAndTheLog) {
    // The visitors' ten verbs and their starter's flip, the home starter's verb, then his
    // team flip (false) and league flip (true).
    std::vector<int> results(12, 1);
    // The twelve ones are ten verbs, one flip and one verb, so their order among themselves does
    // not matter. The 2 is the false team flip, giving "fans 15 batters", and the 1 is the true
    // league flip, giving "strikes out 15".
    results.insert(results.end(), {2, 1});
    randomtest::ScriptResults(results);
    CPitchingLine& line = m_fixture.Starter(HOME).m_gamePitching;
    line.m_strikeouts = 15;
    // Eight innings and two thirds are logged as 8.2 IP.
    line.m_innings = 8;
    line.m_thirds = 2;
    line.m_hits = 5;
    line.m_earnedRuns = 2;
    line.m_walks = 3;
    // Eleven strikeouts on the other side: the team item only.
    m_fixture.Starter(VISITORS).m_gamePitching.m_strikeouts = 11;
    FinishWonBy(HOME);

    EXPECT_EQ(m_fixture.TeamNews(HOME),
              (Lines{"1    Roy Jensen fans 15 batters against Harbor City Gulls."}));
    EXPECT_EQ(m_fixture.LeagueNews(),
              (Lines{"1    MIL: Roy Jensen strikes out 15 against Harbor City Gulls."}));
    EXPECT_EQ(m_fixture.Logs().Lines("l15k.txt"),
              (Lines{"1 6/15/2001, 15 Ks, Roy Jensen (MIL), 8.2 IP, 5 HA, 2 ER, 3 BB"}));
    // The size is asserted first because the next line indexes the list. The wording is left open;
    // the name is enough to show whose item it is.
    ASSERT_EQ(m_fixture.TeamNews(VISITORS).size(), 1u);
    EXPECT_NE(m_fixture.TeamNews(VISITORS)[0].find("Walt Abbott"), std::string::npos);
}

// Earlier totals plus one game's hitting, with the league news they should bring. The earlier
// totals exclude the game itself.
struct CMilestoneCase {
    const char* name;
    int earlierHomeRuns;
    int earlierHits;
    CHitting game;
    bool postseason;
    Lines leagueNews;
};

TEST(PlayerFeatsMilestones, AnnouncedWhenTheGameBeganOneShort) {
    // What counts is the total before the game, which must be exactly one short. 499 plus one
    // announces the 500th, while 498 plus two also ends at 500 but announces nothing. A homer is a
    // hit too, so one swing can complete both milestones, with the homer item first.
    const CMilestoneCase cases[] = {
        {"498 plus two homers", 498, 0, {.homeRuns = 2}, false, {}},
        {"499 plus one homer",
         499,
         0,
         {.homeRuns = 1},
         false,
         {"1    HBC: John Smith hits his 500th career homer!!"}},
        {"599 plus one homer",
         599,
         0,
         {.homeRuns = 1},
         false,
         {"1    HBC: John Smith hits his 600th career homer!!"}},
        {"799 plus one homer",
         799,
         0,
         {.homeRuns = 1},
         false,
         {"1    HBC: John Smith hits his 800th career homer!!"}},
        {"1999 plus two hits",
         0,
         1999,
         {.singles = 2},
         false,
         {"1    HBC: John Smith gets his 2000th career hit!!"}},
        {"2998 plus two hits", 0, 2998, {.singles = 2}, false, {}},
        {"499 homers and 1999 hits plus a homer",
         499,
         1999,
         {.homeRuns = 1},
         false,
         {"1    HBC: John Smith hits his 500th career homer!!",
          "1    HBC: John Smith gets his 2000th career hit!!"}},
        // Postseason games are not in the career totals: 500 + 1 in the postseason is no 500th.
        {"postseason", 500, 2000, {.homeRuns = 1}, true, {}},
    };
    for (const CMilestoneCase& c : cases) {
        SCOPED_TRACE(c.name);
        CStatsFixture fixture;
        CPlayer& batter = fixture.Fielder(VISITORS, 2);
        SetHitting(batter, c.game);
        SetCareer(batter, c.earlierHomeRuns, c.earlierHits);
        // In the regular season the total before the game is history plus season line minus this
        // game: 499 + 1 - 1 = 499. In the postseason the season line lacks the game, so nothing
        // may be subtracted; 500 - 1 would look like 499 and wrongly announce a 500th.
        if (c.postseason) {
            fixture.SetPostseason(true);
        } else {
            // A regular-season game is in the season line already.
            batter.m_seasonBatting.m_homeRuns = batter.m_gameBatting.m_homeRuns;
            batter.m_seasonBatting.m_hits = batter.m_gameBatting.m_hits;
        }
        fixture.Game().ReportPlayerFeats();
        EXPECT_EQ(fixture.LeagueNews(), c.leagueNews);
    }
}

// Captures the season feats as the story writer sees them.
class CFeatsSeenByStories : public CGameStories {
public:
    // Both kinds of story feed one list, so their order relative to each other is kept.
    void WriteGameStory(int kind, CGameState&, CPlayer* player) override { Capture(kind, *player); }
    void WriteBigGameStory(int kind, CGameState&, CPlayer& player) override { Capture(kind, player); }

    struct CSeen {
        int kind;
        int playerId;
        // Held by value: the global changes after the story, and a pointer would show the later
        // state.
        CSpecialFeats feats;
    };
    std::vector<CSeen> m_seen;

private:
    void Capture(int kind, const CPlayer& player) { m_seen.push_back({kind, player.m_id, *g_specialFeats}); }
};

TEST_F(PlayerFeats, StoriesSeeTheRaisedCountAndThePreviousOccurrence) {
    // Seeds an earlier occurrence that differs from this game in player and date, so old and new
    // values can be told apart.
    g_specialFeats->m_threeHomerGames = 4;
    g_specialFeats->m_lastThreeHomerPlayer = 321;
    g_specialFeats->m_lastThreeHomerDay = 2;
    g_specialFeats->m_lastThreeHomerMonth = 5;
    g_specialFeats->m_lastThreeHomerYear = 2001;
    g_specialFeats->m_cycles = 1;
    g_specialFeats->m_lastCyclePlayer = 99;
    CFeatsSeenByStories stories;
    // Takes the place of the fixture's recorder, which notes the calls but not the counts at that
    // moment.
    m_fixture.Game().m_stories = &stories;
    SetHitting(m_fixture.Fielder(HOME, 3), {.homeRuns = 3, .rbi = 5});
    SetHitting(m_fixture.Fielder(HOME, 5), {.singles = 1, .doubles = 1, .triples = 1, .homeRuns = 1});
    FinishWonBy(HOME);

    ASSERT_EQ(stories.m_seen.size(), 2u);
    EXPECT_EQ(stories.m_seen[0].kind, 1);
    EXPECT_EQ(stories.m_seen[0].playerId, CStatsFixture::Id(HOME, 3));
    // The count goes up before the story is written, 4 to 5, while the last player is still the
    // seeded 321. Reversing either step would let a story give the wrong number or name the
    // current player as the previous one.
    EXPECT_EQ(stories.m_seen[0].feats.m_threeHomerGames, 5);
    EXPECT_EQ(stories.m_seen[0].feats.m_lastThreeHomerPlayer, 321);
    EXPECT_EQ(stories.m_seen[0].feats.m_lastThreeHomerMonth, 5);
    EXPECT_EQ(stories.m_seen[1].kind, 3);
    EXPECT_EQ(stories.m_seen[1].playerId, CStatsFixture::Id(HOME, 5));
    EXPECT_EQ(stories.m_seen[1].feats.m_cycles, 2);
    EXPECT_EQ(stories.m_seen[1].feats.m_lastCyclePlayer, 99);
    // The first player's feat is complete by the time the second story is written, so its raised
    // count is visible here.
    EXPECT_EQ(stories.m_seen[1].feats.m_threeHomerGames, 5);

    // Once the stories are written, the last-occurrence fields move on to this game.
    EXPECT_EQ(g_specialFeats->m_lastThreeHomerPlayer, CStatsFixture::Id(HOME, 3));
    EXPECT_EQ(g_specialFeats->m_lastThreeHomerDay, 15);
    EXPECT_EQ(g_specialFeats->m_lastCyclePlayer, CStatsFixture::Id(HOME, 5));
}
} // namespace
