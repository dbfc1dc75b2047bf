// The season paragraph, its leader ranks and the honour and award stories, on a league of
// two leagues (teams 1..2 and 3..4) whose teams are written with the team writer.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/objectlists.h"
#include "common/randomscript.h"
#include "engine/GameState.h"
#include "league/InjuryTable.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "news/HonourStories.h"
#include "news/SeasonParagraph.h"
#include "news/StoryIndex.h"
#include "news/StoryKit.h"
#include "support/LeagueFixtures.h"
#include "support/StoryBody.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"

#include "InStep.h"

namespace {
// These index m_leaderRanks through Rank, so their order has to match the order in which
// ComputeStoryLeaderRanks stores the categories: HOME_RUNS is 2 because it is the third entry.
enum : int { AVG, DOUBLES, HOME_RUNS, RBI, ERA, WINS };

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each test gets its own folder, league and player list. Tests set player fields directly, rewrite
// a team when its roster or games played matter, and then read the result either as a pending body
// (Paragraph) or as the lines of a finished story file (Story, Written). The scripted draws pick
// the wording, so an expected sentence holds only for the draws listed beside it.
class StoryFixture : public ::testing::Test {
protected:
    // Month 6 is what makes the monthly award tell May; tests that need another month change it
    // afterwards. The conference ranges and the m_conference that WriteTeam stores have to agree:
    // teams 1 and 2 belong to index 0, teams 3 and 4 to index 1.
    StoryFixture() {
        m_league->m_leagueCount = 2;
        m_league->m_dayNumber = 40;
        m_league->m_year = 2026;
        m_league->m_month = 6;
        m_league->GetConference(0).SetName("North League");
        m_league->GetConference(0).m_firstTeam = 1;
        m_league->GetConference(0).m_lastTeam = 2;
        m_league->GetConference(1).SetName("South League");
        m_league->GetConference(1).m_firstTeam = 3;
        m_league->GetConference(1).m_lastTeam = 4;
        // All four teams exist on disk with empty rosters before a test starts, so a story that
        // names team 3 finds its name even when the test writes only team 1 again.
        for (int n = 1; n <= 4; ++n)
            WriteTeam(n, 100, {});
    }
    // The scripted draws and the pending body live outside the fixture. Without these two calls a
    // test that stops at a failed ASSERT would hand its leftovers to the next one.
    ~StoryFixture() override {
        randomtest::Reset();
        DiscardStoryBody();
    }

    // Builds the team afresh each time, so a second call for the same number replaces roster and
    // games instead of adding to them. The number must be 1 to 4 because it indexes NAMES, and
    // games must fit in a byte: 162 does, anything above 255 would wrap.
    void WriteTeam(int number, int games, const std::vector<int>& ids) {
        // Entry 0 is a filler that lets the team number serve as the index without subtracting
        // one.
        static const char* const NAMES[] = {"", "Hawks", "Miners", "Owls", "Bears"};
        CTeam team;
        team.m_number = static_cast<uint8_t>(number);
        team.m_conference = static_cast<uint8_t>(number <= 2 ? 0 : 1);
        team.m_gamesPlayed = static_cast<uint8_t>(games);
        team.SetName(NAMES[number]);
        for (std::size_t slot = 0; slot < ids.size(); ++slot)
            team.SetPlayerSlot(static_cast<int>(slot), ids[slot]);
        // A scope object: it has to be alive while Save runs, so it is declared before it and ends
        // with the function.
        CLayingOutLeague layingOut;
        // A failing ASSERT leaves only this helper, not the test that called it, so such a test
        // runs on with the team unwritten.
        ASSERT_TRUE(team.Save(number));
    }

    // Position 6 is what the stories print as "shortstop". Plate appearances start equal to the
    // at-bats; a test about qualifying for the batting title sets them apart afterwards.
    CPlayer& Batter(int id, const std::string& last, int atBats) {
        CPlayer& p = m_players.Add(id, last, 0, 6);
        p.SetFirstName("Joe");
        p.m_seasonBatting.m_atBats = static_cast<uint16_t>(atBats);
        p.m_seasonBatting.m_plateAppearances = static_cast<uint16_t>(atBats);
        return p;
    }
    // Games is the number the season paragraph checks for a pitcher: 3 are enough, 2 are not. The
    // throwing hand gives the word "right-hander" in the injury stories.
    CPlayer& Pitcher(int id, const std::string& last, int games) {
        CPlayer& p = m_players.Add(id, last, 0, 1, 1);
        p.SetFirstName("Walt");
        p.m_throws = 'R';
        p.m_seasonPitching.m_games = static_cast<uint8_t>(games);
        return p;
    }
    // Player ids start at 1 while the list starts at 0, so player 1 sits in entry 0. The id must
    // belong to a player already added; id 0 would wrap to a huge index.
    static int Rank(int id, int category) {
        return g_allPlayers[static_cast<std::size_t>(id) - 1]->m_leaderRanks[category];
    }

    // The body being built, lines joined.
    static std::string Body() { return PendingStoryBody(); }
    // Returns what StorySeasonParagraph adds to the pending body, or an empty string when the
    // player is below the threshold. The body is discarded first so that older text can't show up
    // in the result, and again afterwards so that this text can't reach a later story.
    std::string Paragraph(CPlayer& player, const std::vector<int>& draws, int team = 1) {
        DiscardStoryBody();
        randomtest::Seed(3);
        // These results answer the first draws in order. Draws past the end of the list come from
        // the generator, and the fixed seed keeps them the same from run to run.
        randomtest::ScriptResults(draws);
        StorySeasonParagraph(player, team);
        randomtest::Reset();
        const std::string text = Body();
        DiscardStoryBody();
        return text;
    }
    // The lines of the newest story file; empty when the call wrote no story. The honours'
    // stories are written by the day change.
    template <typename Write> std::vector<std::string> Story(const std::vector<int>& draws, Write write) {
        return Written(draws, [&] { RunInDayStep(write); });
    }
    // Runs the writer without choosing a step for it, so that Story can wrap it in a day step and
    // the injury tests in a game step. If the writer produced several stories, only the last one
    // is returned.
    template <typename Write> std::vector<std::string> Written(const std::vector<int>& draws, Write write) {
        const int before = StoryCount();
        randomtest::Seed(5);
        randomtest::ScriptResults(draws);
        write();
        randomtest::Reset();
        // An unchanged count is the sign that no story was written. Reading the file regardless
        // would return the previous story and let a "no story" test fail for the wrong reason.
        if (StoryCount() == before)
            return {};
        // Story files are numbered from 1, so the count is also the number of the newest file.
        std::istringstream in(
            m_folder.ReadFile("test.lg/news/story" + std::to_string(StoryCount()) + ".txt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    static std::string Text(const std::vector<std::string>& lines) {
        std::string text;
        for (std::size_t i = 1; i < lines.size(); ++i)
            text += lines[i];
        return text;
    }

    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // league and players are set up and outlasts both.
    CTempProgramFolder m_folder;
    CTestLeague m_league{4};
    CTestPlayers m_players;
};

} // namespace

// Kind 1 counts hits and has no singular word ("1 hits"), kinds 2 and 3 turn 0 and 1 into "no" and
// "one", and kind 4 also draws which of its words for a home run to use. Kind 5 lies past the
// known kinds and gives an empty phrase.
TEST(StoryStatPhrase, CountsReadAsWords) {
    struct Case {
        int kind, count, draw;
        const char* text;
    } const cases[] = {
        {1, 0, 0, "0 hits"},       {1, 1, 0, "1 hits"},     {2, 0, 0, "no doubles"}, {2, 1, 0, "one double"},
        {2, 7, 0, "7 doubles"},    {3, 1, 0, "one triple"}, {3, 0, 0, "no triples"}, {4, 0, 1, "no homeruns"},
        {4, 1, 2, "one longball"}, {4, 1, 3, "one tater"},  {4, 12, 4, "12 bombs"},  {5, 3, 0, ""},
    };
    for (const Case& c : cases) {
        randomtest::Seed(1);
        // A draw of 0 in the table means the phrase should need no random number, so nothing is
        // scripted for it.
        if (c.draw)
            randomtest::ScriptResults({c.draw});
        // Strict mode covers the cases with an empty script too, which are the ones expected to
        // draw nothing.
        randomtest::SetStrict(true);
        EXPECT_EQ(StoryStatPhrase(c.kind, c.count), c.text);
        randomtest::Reset();
    }
}

// The limits are tested from both sides: 20 at-bats give a batter his paragraph and 19 don't, 3
// games give a pitcher his and 2 don't.
TEST_F(StoryFixture, ParagraphThresholdsAndNumbers) {
    CPlayer& batter = Batter(1, "Smith", 20);
    batter.m_seasonBatting.m_avg = 0.3;
    WriteTeam(1, 100, {1});
    // homers word 1, sentence 2.
    EXPECT_EQ(Paragraph(batter, {1, 2}),
              "Smith has hit no homeruns this year while batting .300. He adds no doubles, "
              "along with 0 runs scored. ");
    batter.m_seasonBatting.m_atBats = 19;
    EXPECT_EQ(Paragraph(batter, {}), "");

    CPlayer& pitcher = Pitcher(2, "Abbott", 3);
    pitcher.m_seasonPitching.m_innings = 45;
    // Thirds of an inning are printed as a digit after the point, not as a decimal fraction: 45
    // innings and 2 thirds read "45.2".
    pitcher.m_seasonPitching.m_thirds = 2;
    pitcher.m_seasonPitching.m_shutouts = 1;
    EXPECT_EQ(Paragraph(pitcher, {5, 2}),
              "His ERA of 0.00 helped him to a 0-0 record this year. He struck out 0 "
              "and walked 0 in 45.2 innings. He has 0 complete games and one shutout. ");
    // With no thirds left over the point is dropped as well, giving "45 innings" and not "45.0".
    pitcher.m_seasonPitching.m_thirds = 0;
    EXPECT_TRUE(Has(Paragraph(pitcher, {5, 1}),
                    " in 45 innings. Walt has pitched one shutout and 0 complete games."));
    pitcher.m_seasonPitching.m_games = 2;
    EXPECT_EQ(Paragraph(pitcher, {}), "");
}

// Tied players share a place and the next one skips it: 30, 30 and 20 home runs rank 1, 1 and 3.
// Rank 0 means that the player holds no place in the category.
TEST_F(StoryFixture, RanksShareTiesAndForgetPlayersWhoDroppedOut) {
    // 162 team games: 3.1 x 162 = 502.2 rounds to 502, so 503 plate appearances qualify.
    Batter(1, "A", 100).m_seasonBatting.m_homeRuns = 30;
    Batter(2, "B", 100).m_seasonBatting.m_homeRuns = 30;
    Batter(3, "C", 100).m_seasonBatting.m_homeRuns = 20;
    CPlayer& qualified = Batter(4, "D", 100);
    qualified.m_seasonBatting.m_plateAppearances = 503;
    qualified.m_seasonBatting.m_avg = 0.3;
    CPlayer& short_ = Batter(5, "E", 100);
    // One plate appearance short. His .400 would beat the .300 of player 4, so the expected 0 can
    // only come from his being left out, not from his being outranked.
    short_.m_seasonBatting.m_plateAppearances = 502;
    short_.m_seasonBatting.m_avg = 0.4;
    WriteTeam(1, 162, {1, 2, 3, 4, 5});
    ComputeStoryLeaderRanks();
    EXPECT_EQ(Rank(1, HOME_RUNS), 1);
    EXPECT_EQ(Rank(2, HOME_RUNS), 1);
    EXPECT_EQ(Rank(3, HOME_RUNS), 3);
    EXPECT_EQ(Rank(4, AVG), 1);
    EXPECT_EQ(Rank(5, AVG), 0);

    // Player 3 leaves the league's teams: his old place goes with him.
    WriteTeam(1, 162, {1, 2, 4, 5});
    // Ranks are stored in the player, and player 3 is still in the player list after leaving the
    // team. The second run therefore has to clear his 3 as well as assign new places.
    ComputeStoryLeaderRanks();
    EXPECT_EQ(Rank(3, HOME_RUNS), 0);
}

// Smith is the only player on a roster and so leads all three categories. His 400 plate
// appearances qualify, since 100 team games ask for 3.1 x 100 = 310. The test never calls
// ComputeStoryLeaderRanks, so the ranks have to be worked out on the way to the paragraph.
TEST_F(StoryFixture, TripleCrownOnlyInThePostseason) {
    CPlayer& batter = Batter(1, "Smith", 400);
    batter.m_seasonBatting.m_avg = 0.35;
    batter.m_seasonBatting.m_homeRuns = 40;
    batter.m_seasonBatting.m_rbi = 120;
    WriteTeam(1, 100, {1});
    EXPECT_TRUE(Has(Paragraph(batter, {1, 1}),
                    "He's 1st in the North League in batting, 1st in homeruns and 1st in RBI! "));
    // Same player, same numbers, same draws: the postseason flag alone swaps the sentence about
    // his ranks for the triple crown.
    m_league->m_isPostseason = 1;
    const std::string text = Paragraph(batter, {1, 1});
    EXPECT_TRUE(Has(text, "HE HAS WON THE TRIPLE CROWN!!!"));
    EXPECT_FALSE(Has(text, "He's 1st"));
}

// The last two arguments are the winners' team numbers. They supply "Hawks'" and "Owls'" here,
// because neither player was put on a written roster.
TEST_F(StoryFixture, WeeklyHonourBlocksPerLeague) {
    CPlayer& a = Batter(1, "Smith", 10);
    a.m_awardCounts[AWARD_PLAYER_OF_WEEK] = 1;
    CPlayer& b = Batter(2, "Jones", 10);
    // 11 ends in 1 but takes "th", which a rule looking only at the last digit would print as
    // "11st".
    b.m_awardCounts[AWARD_PLAYER_OF_WEEK] = 11;
    // Two leagues: headline 3; block A lead 5, numbers 2, coin false (no paragraph);
    // block B lead 5, numbers 2, coin false.
    const auto two = Story({3, 5, 2, 2, 2, 5, 2, 2, 2},
                           [&] { WriteWeeklyMonthlyAwardStory(HONOUR_PLAYER_OF_WEEK, &a, &b, 1, 3); });
    // Stops the test before two[0] is read from an empty list.
    ASSERT_FALSE(two.empty());
    EXPECT_EQ(two[0], "Smith and Jones win Player of the Week award");
    const std::string body = Text(two);
    EXPECT_TRUE(Has(body,
                    "Hawks' shortstop Joe Smith had some reason to celebrate, as the league named him the "
                    "North League Player of the Week."));
    EXPECT_TRUE(Has(body,
                    "Owls' shortstop Joe Jones had some reason to celebrate as well, as the league named him "
                    "the South League Player of the Week."));

    // Counters as ordinals.
    const auto nth = Story({1, 2, 2, 2, 2, 6, 2, 2, 2},
                           [&] { WriteWeeklyMonthlyAwardStory(HONOUR_PLAYER_OF_WEEK, &a, &b, 1, 3); });
    EXPECT_TRUE(Has(Text(nth), "It's the 1st time that the North League"));
    EXPECT_TRUE(Has(Text(nth), "who wins the award for the 11th time"));

    // No second winner: nothing at all.
    const int count = StoryCount();
    EXPECT_TRUE(
        Story({}, [&] { WriteWeeklyMonthlyAwardStory(HONOUR_PLAYER_OF_WEEK, &a, nullptr, 1, 0); }).empty());
    EXPECT_EQ(StoryCount(), count);

    // One league: one block, no " as well", the second winner never read.
    m_league->m_leagueCount = 1;
    const auto one = Story({4, 5, 2, 2, 2},
                           [&] { WriteWeeklyMonthlyAwardStory(HONOUR_PLAYER_OF_WEEK, &a, nullptr, 1, 0); });
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(one[0], "Hawks' Smith wins Player of the Week award");
    EXPECT_TRUE(Has(Text(one), "had some reason to celebrate, as the league named him the "));
    EXPECT_FALSE(Has(Text(one), "Jones"));
}

// Each kind of streak has its own smallest length worth telling: 7 games for hits, 6 for runs
// batted in, 3 for home runs. Each limit is paired with a case one below it. When both the hitting
// and the RBI streak are long enough, a coin chooses one: for 9 and 8 a draw of 1 tells the
// hitting streak, for 9 and 6 a draw of 2 tells the RBI.
TEST_F(StoryFixture, WeeklyStreakSentences) {
    m_league->m_leagueCount = 1;
    struct Case {
        int hitting, rbi, homer;
        std::vector<int> draws; // headline, lead, numbers, streak coin(s), paragraph coin
        // Null in present or absent means that this side isn't checked for the case.
        const char* present;
        const char* absent;
    } const cases[] = {
        {7, 0, 0, {1, 1, 1, 1, 1, 2}, "on a 7 game hitting streak", nullptr},
        {6, 0, 0, {1, 1, 1, 1, 2}, nullptr, "hitting streak"},
        {9, 8, 0, {1, 1, 1, 1, 2, 2}, "extended his hitting streak to 9 games", "drive in at least one run"},
        {9, 6, 0, {1, 1, 1, 2, 2}, "managed to drive in at least one run", "hitting streak"},
        {0, 5, 0, {1, 1, 1, 1, 2}, nullptr, "drive in at least one run"},
        {0, 0, 3, {1, 1, 1, 2, 2}, "He now has homered in 3 consecutive games as well!", nullptr},
        {0, 0, 2, {1, 1, 1, 2, 2}, nullptr, "homered in"},
    };
    for (const Case& c : cases) {
        CPlayer& a = Batter(1, "Smith", 10);
        // All three streaks are set in each pass, zeros included, so no length from the previous
        // case can carry over.
        a.m_streaks[STREAK_CURRENT_HITTING] = static_cast<uint8_t>(c.hitting);
        a.m_streaks[STREAK_CURRENT_RBI] = static_cast<uint8_t>(c.rbi);
        a.m_streaks[STREAK_CURRENT_HOME_RUN] = static_cast<uint8_t>(c.homer);
        const std::string text = Text(
            Story(c.draws, [&] { WriteWeeklyMonthlyAwardStory(HONOUR_PLAYER_OF_WEEK, &a, nullptr, 1, 0); }));
        // Prints the whole story with any failure below, which shows which wording the draws
        // really picked.
        SCOPED_TRACE(text);
        if (c.present) {
            EXPECT_TRUE(Has(text, c.present));
        }
        if (c.absent) {
            EXPECT_FALSE(Has(text, c.absent));
        }
    }
}

// The weekly award reads last week's pitching line, the monthly one the line of the month just
// finished. Month m uses index m - 2, so month 6 reads index 1.
TEST_F(StoryFixture, PitcherRemarksAndMonthlyParagraph) {
    m_league->m_leagueCount = 1;
    CPlayer& p = Pitcher(1, "Abbott", 10);
    // Both remarks would fit two starts that were complete games and shutouts. The shutouts take
    // precedence and the complete games go unmentioned.
    p.m_pitchingLastWeek.m_shutouts = 2;
    p.m_pitchingLastWeek.m_completeGames = 2;
    const std::string week = Text(
        Story({1, 1, 2, 2}, [&] { WriteWeeklyMonthlyAwardStory(HONOUR_PLAYER_OF_WEEK, &p, nullptr, 1, 0); }));
    EXPECT_TRUE(Has(week, "He pitched two shutouts!"));
    EXPECT_FALSE(Has(week, "complete both starts"));

    // June 1 tells May (index 1) with the season paragraph; four shutouts get no remark.
    p.m_pitchingByMonth[1].m_shutouts = 4;
    p.m_seasonPitching.m_era = 2.5;
    // The list has one draw more than the one for May below: its last value is the coin for the
    // season paragraph, which April's award doesn't toss.
    const auto june = Story(
        {1, 3, 1, 1}, [&] { WriteWeeklyMonthlyAwardStory(HONOUR_PITCHER_OF_MONTH, &p, nullptr, 1, 0); });
    EXPECT_TRUE(Has(Text(june),
                    "pitcher Walt Abbott is the North League winner of the Pitcher of the Month award in "
                    "May."));
    EXPECT_FALSE(Has(Text(june), "shutout"));
    EXPECT_TRUE(Has(Text(june), "this season"));

    // May 1 tells April without a paragraph; October 1 and earlier months write nothing.
    m_league->m_month = 5;
    const auto may =
        Story({1, 3, 1}, [&] { WriteWeeklyMonthlyAwardStory(HONOUR_PITCHER_OF_MONTH, &p, nullptr, 1, 0); });
    EXPECT_TRUE(Has(Text(may), "award in April."));
    EXPECT_FALSE(Has(Text(may), "this season"));
    for (int month : {4, 11}) {
        m_league->m_month = static_cast<int16_t>(month);
        EXPECT_TRUE(Story({}, [&] {
                        WriteWeeklyMonthlyAwardStory(HONOUR_BATTER_OF_MONTH, &p, nullptr, 1, 0);
                    }).empty());
    }
}

// The award kind selects the configured name: 1 takes m_batterAwardName and 3 takes
// m_rookieAwardName. A first win gets no sentence about earlier wins; from the second on an
// ordinal is told, with 11, 12 and 13 all taking "th".
TEST_F(StoryFixture, SeasonAwardStories) {
    // The size of the array bounds the copy, so a longer name would be cut and still end in a
    // null.
    std::snprintf(m_league->m_batterAwardName, sizeof m_league->m_batterAwardName, "%s", "Golden Bat");
    CPlayer& a = Batter(1, "Smith", 10);
    CPlayer& b = Batter(2, "Jones", 10);
    a.m_experience = 9;
    struct Case {
        int count;
        const char* sentence;
    } const cases[] = {{1, nullptr},
                       {2, "Smith wins the award for the 2nd time in his 9-year career."},
                       {11, "the 11th time"},
                       {12, "the 12th time"},
                       {13, "the 13th time"}};
    for (const Case& c : cases) {
        a.m_awardCounts[AWARD_SEASON_AWARDS] = static_cast<uint16_t>(c.count);
        const auto lines = Story({1, 2, 2}, [&] { WriteSeasonAwardStory(1, &a, &b, 1, 3); });
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "Golden Bat winners announced");
        const std::string text = Text(lines);
        EXPECT_TRUE(
            Has(text, "The Golden Bat in the North League was handed to Hawks' shortstop Joe Smith!"));
        if (c.sentence) {
            EXPECT_TRUE(Has(text, c.sentence)) << text;
        } else {
            EXPECT_FALSE(Has(text, "wins the award for the")) << text;
        }
    }
    // The batter award with two leagues draws its headline from four.
    randomtest::Seed(1);
    // Records the range of each draw, so the first entry shows how many headlines there were to
    // choose from.
    randomtest::RecordRanges();
    RunInDayStep([&] { WriteSeasonAwardStory(1, &a, &b, 1, 3); });
    EXPECT_EQ(randomtest::TakeRequestedRanges().front(), 4);
    randomtest::Reset();

    // The rookie award never counts awards and its fifth headline is the pitcher's.
    m_league->m_leagueCount = 1;
    std::snprintf(m_league->m_rookieAwardName, sizeof m_league->m_rookieAwardName, "%s", "Rookie Prize");
    // Smith's award count is still 13 from the last pass of the loop, so a missing sentence here
    // isn't due to a low count. He is a shortstop, yet draw 5 still gives "pitched great".
    const auto rookie = Story({5, 1}, [&] { WriteSeasonAwardStory(3, &a, nullptr, 1, 0); });
    ASSERT_FALSE(rookie.empty());
    EXPECT_EQ(rookie[0], "Smith pitched great, wins Rookie Prize");
    EXPECT_FALSE(Has(Text(rookie), "wins the award for the"));

    const int count = StoryCount();
    m_league->m_leagueCount = 2;
    // With two leagues both winners are needed. Each call leaves out a different one, and a story
    // from either would raise the count.
    RunInDayStep([&] {
        WriteSeasonAwardStory(2, &a, nullptr, 1, 0);
        WriteSeasonAwardStory(2, nullptr, &b, 0, 3);
    });
    EXPECT_EQ(StoryCount(), count);
}

namespace {
// Adds an injury table with one entry and a game between the Hawks (side 0) and the Owls (side 1).
// The table is global, so the earlier contents are kept in m_savedTypes and put back when the test
// ends.
class InjuryFixture : public StoryFixture {
protected:
    // The table holds this fixture's one type only, whatever an earlier test left in it.
    InjuryFixture() : m_savedTypes(std::move(g_injuryTypes)) {
        // A list that has been moved from isn't promised to be empty, so it is cleared before the
        // new type goes in.
        g_injuryTypes.clear();
        auto type = std::make_unique<CInjuryType>();
        std::snprintf(type->m_name, sizeof type->m_name, "%s", "torn ligament");
        // The list takes ownership. Injury types count from 1, so this first entry is the one a
        // player refers to with m_injuryType 1.
        g_injuryTypes.push_back(std::move(type));
        for (int side : {0, 1})
            m_game.m_teams[side] = std::make_unique<CTeam>();
        Own().SetName("Hawks");
        Own().m_number = 1;
        // One game more than the 10 at which the season paragraph is still left out.
        Own().m_gamesPlayed = 11;
        m_game.m_teams[1]->SetName("Owls");
        m_game.m_teams[1]->m_number = 3;
        m_game.m_inning = 4;
    }
    // Assigning the saved list drops the fixture's own type. This has to happen in the destructor
    // body, because m_savedTypes is gone once the body has ended.
    ~InjuryFixture() override { g_injuryTypes = std::move(m_savedTypes); }
    CTeam& Own() { return *m_game.m_teams[0]; }
    // Sets only the length of the injury; the type has to be on the player already. The values 254
    // and 255 aren't day counts but mean a finished career and a finished season.
    std::vector<std::string> Injure(CPlayer& player, int cause, int days, const std::vector<int>& draws) {
        player.m_injuryDays = static_cast<int16_t>(days);
        // Told at the game's end, when the injury happened in it.
        return Written(draws,
                       [&] { RunInGameStep([&] { WriteInjuryStory(cause, player, Own(), m_game); }); });
    }
    CObjectList<CInjuryType> m_savedTypes;
    CGameState m_game;
};
} // namespace

TEST_F(InjuryFixture, NoStoryWithoutAKnownInjuryType) {
    CPlayer& p = Batter(1, "Smith", 100);
    // The table knows only type 1, so these are the value just below it, the one just past the
    // end, and a negative one.
    for (int type : {0, 2, -1}) {
        p.m_injuryType = static_cast<int16_t>(type);
        const int count = StoryCount();
        EXPECT_TRUE(Injure(p, 1, 40, {}).empty());
        EXPECT_EQ(StoryCount(), count);
    }
}

// Days become weeks: 30 days are 4 weeks and 2 days and read "4 weeks", while one day more reads
// "4-5 weeks".
TEST_F(InjuryFixture, HeadlinesDurationsAndTheSeasonParagraph) {
    CPlayer& p = Batter(1, "Smith", 100);
    p.m_injuryType = 1;
    // Headline 1, scene 2, diagnosis 4; the paragraph draws come from the generator.
    auto lines = Injure(p, 1, 30, {1, 2, 4});
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Hawks' Smith out for 4 weeks");
    std::string text = Text(lines);
    // rfind from position 0 can match only at the very start, so this checks the prefix.
    EXPECT_EQ(text.rfind("HAWKS - Hawks' players were scared", 0), 0u) << text;
    EXPECT_TRUE(Has(text,
                    "will probaby miss 4 weeks. After being examined by several specialists the diagnosis is "
                    "clear: torn ligament."));
    EXPECT_TRUE(Has(text, "this year") || Has(text, "this season") || Has(text, "season")) << text;

    lines = Injure(p, 1, 31, {4, 2, 4});
    EXPECT_EQ(lines[0], "Hawks' Smith severely injured ");
    EXPECT_TRUE(Has(Text(lines), "miss 4-5 weeks."));

    // Ten team games: no season paragraph, the diagnosis ends the story.
    Own().m_gamesPlayed = 10;
    lines = Injure(p, 1, 31, {2, 2, 4});
    EXPECT_EQ(lines[0], "Joe Smith out for 4-5 weeks");
    text = Text(lines);
    // The ending is 15 characters long, counting the trailing blank that closes each sentence.
    EXPECT_EQ(text.substr(text.size() - 15), "torn ligament. ");

    // Out for the season: one of the three season headlines, no duration.
    lines = Injure(p, 1, 255, {3});
    EXPECT_EQ(lines[0], "Season ending injury strikes Hawks' Smith");
    // A line drive with an ordinary length has one text and draws nothing for it.
    p.m_throws = 'R';
    lines = Injure(p, 3, 40, {1, 7});
    EXPECT_TRUE(Has(Text(lines), "was part of a scary incident")) << Text(lines);
    EXPECT_TRUE(Has(Text(lines), "Hawks wasted no time"));
}

// Being first in the rotation makes a pitcher the "ace", but a career-ending injury still calls
// him by his throwing hand.
TEST_F(InjuryFixture, PitchersCareerOverAndTheAce) {
    CPlayer& p = Pitcher(1, "Abbott", 2);
    p.m_injuryType = 1;
    Own().m_rotation[0] = 1;
    auto lines = Injure(p, 6, 254, {1});
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Huge blow for Hawks' Abbott, career over");
    EXPECT_TRUE(Has(Text(lines), "Hawks' right-hander Walt Abbott fell victim to a career ending injury"));
    EXPECT_TRUE(Has(Text(lines), "His career featured a record of 0-0 with an ERA of "));

    lines = Injure(p, 6, 255, {1, 1, 1});
    EXPECT_TRUE(Has(Text(lines), "Hawks' ace Walt Abbott experienced probably the worst case"));
    EXPECT_FALSE(Has(Text(lines), "His career featured"));

    // Another id now leads the rotation, so Abbott loses the word "ace".
    Own().m_rotation[0] = 9;
    // The game only points at the batter, who belongs to the player list. Cause 6 names him as the
    // man the pitch was thrown to. 40 days are 5 full weeks and 5 days, told as "at least 5
    // weeks".
    m_game.m_batter = &Batter(2, "Hitter", 50);
    lines = Injure(p, 6, 40, {1, 3, 1});
    EXPECT_TRUE(Has(Text(lines),
                    "Hawks is without its right-hander Walt Abbott for at least 5 weeks. He injured "
                    "himself while throwing a pitch to Joe Hitter in a game against Owls."))
        << Text(lines);
}
