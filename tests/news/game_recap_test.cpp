// The game recap: two hand-built teams, the winning pitcher's line set directly and the
// draws scripted.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/objectlists.h"
#include "common/randomscript.h"
#include "engine/GameState.h"
#include "league/Team.h"
#include "news/GameRecapStory.h"
#include "news/NewspaperStories.h"
#include "news/StoryIndex.h"
#include "news/StoryKit.h"
#include "support/LeagueFixtures.h"

#include "InStep.h"

namespace {

using Lines = std::vector<std::string>;

// Visitors (Hawks) beat the home team (Millbrook Miners) 3-0; Walt Abbott, a right-hander,
// pitched a complete game; Joe Star is the winners' best hitter, behind a pitcher with a
// higher game score. Nothing sets off a remark.
class CRecapFixture {
public:
    CRecapFixture() {
        m_league->m_weekday = 3;
        m_league->m_dayNumber = 88;
        // The game starts without teams here, and Winners() and Losers() dereference these
        // pointers, so both are made first. Side 0 is the visitors, side 1 the home team.
        for (int side : {0, 1})
            m_game.m_teams[side] = std::make_unique<CTeam>();
        Winners().SetName("Hawks");
        Winners().m_number = 4;
        // The record before this game: the recap adds today's win itself and prints 41-30. The
        // pitcher's 5-3 further down is printed as it is set.
        Winners().m_wins = 40;
        Winners().m_losses = 30;
        Losers().SetName("Millbrook Miners");
        Losers().m_number = 9;
        // Between the .250 and .300 limits of routine four, so that neither the good nor the
        // struggling offense is named unless a test changes it.
        Losers().m_battingTotals.m_avg = 0.270;
        m_game.m_runs[0] = 3;
        m_game.m_hits[0] = 8;
        m_game.m_attendance = 31234;

        CPlayer& pitcher = m_players.Add(1, "Abbott", 0, 1, 1);
        pitcher.SetFirstName("Walt");
        // The game and the roster below keep the addresses of players while more are added, so the
        // fixture relies on Add leaving earlier players where they are.
        m_game.m_winningPitcher = &pitcher;
        pitcher.m_throws = 'R';
        // Age 30, grade 6, ten starts and two shutouts match none of the special leads: 22 counts
        // as young in set B, 37 as a veteran in set A, and a first start or first shutout has its
        // own text. The scripted draws alone then choose the wording.
        pitcher.m_age = 30;
        pitcher.m_pitchingDisplayGrades[0] = 6;
        pitcher.m_seasonPitching.m_gamesStarted = 10;
        pitcher.m_seasonPitching.m_wins = 5;
        pitcher.m_seasonPitching.m_losses = 3;
        pitcher.m_seasonPitching.m_shutouts = 2;
        pitcher.m_gamePitches = 104;
        pitcher.m_gameStrikes = 70;
        // Higher than the star's 5, so a sort by score puts the pitcher first and the recap has to
        // pass over him to find the best hitter.
        pitcher.m_selectionScore = 9;
        // Line() reaches the pitching line through m_winningPitcher, so this has to follow its
        // assignment. Clearing the whole line also sets the hit batsmen to zero.
        Line() = {};
        Line().m_hits = 1;
        Line().m_strikeouts = 7;
        Line().m_walks = 2;
        // Fits a nine-inning game: 27 outs, one hit and two walks make 30.
        Line().m_battersFaced = 30;

        CPlayer& star = m_players.Add(2, "Star", 0, 6);
        star.SetFirstName("Joe");
        star.m_gamePositions[1] = 6;
        star.m_selectionScore = 5;
        star.m_gameBatting.m_atBats = 4;
        star.m_gameBatting.m_hits = 2;
        CPlayer& other = m_players.Add(3, "Bench", 0, 8);
        other.m_selectionScore = 1;
        // The opponent who reaches base in the remarks. He is found by his id 5 and is left out of
        // the winners' roster.
        CPlayer& runner = m_players.Add(5, "Runner", 0, 4);
        runner.SetFirstName("Rick");
        // Deliberately not in score order (1, 9, 5), so that a test can see the recap sort the
        // roster.
        Winners().m_players = {&other, &pitcher, &star};
    }
    // The draw script and the story body being built are global and outlive the fixture. Tests
    // that make one fixture for each case depend on this to start every case with neither left
    // over.
    ~CRecapFixture() {
        randomtest::Reset();
        DiscardStoryBody();
    }

    CTeam& Winners() { return *m_game.m_teams[0]; }
    CTeam& Losers() { return *m_game.m_teams[1]; }
    CPlayer& Pitcher() { return *m_game.m_winningPitcher; }
    CPitchingLine& Line() { return Pitcher().m_gamePitching; }
    CPlayer& Star() { return *PlayerById(2); }
    CGameState& Game() { return m_game; }
    // Records the first opponent to reach base, under the losing side's index 1. In the remarks
    // way 1 reads as a single, 3 as a triple, 4 as a homer, 5 as a walk and 6 as hit by a pitch;
    // outs is the number out at that moment.
    void FirstBaserunner(int id, int inning, int way, int outs) {
        m_game.m_firstBaserunner[1] = {id, inning, way, outs};
    }
    // Sets only hits, walks and batters faced. A hit batsman has to be set apart, and battersFaced
    // should agree with the rest: 27 for a perfect game, 28 with one man on.
    void NoHitter(int walks, int battersFaced) {
        Line().m_hits = 0;
        Line().m_walks = static_cast<uint8_t>(walks);
        Line().m_battersFaced = static_cast<uint16_t>(battersFaced);
    }

    // Writes the recap with these first draws (the rest from the generator) and answers the
    // lines of the new story's file; empty when no story was written.
    Lines Write(const std::vector<int>& draws) {
        // The new story's file is numbered with the count after writing, so the count tells both
        // whether a story was written and which file to read.
        const int before = StoryCount();
        randomtest::Seed(7);
        // The scripted results are used up first; later draws come from the seeded generator, so a
        // test scripts only the choices it checks and the rest stays the same from run to run.
        randomtest::ScriptResults(draws);
        // The test main installs a check that the open league's folder changes only inside a step,
        // and writing a story changes it.
        RunInGameStep([&] { WriteGameStory(0, m_game, nullptr); });
        // Drops scripted draws that the story did not use, before anything else can draw them.
        randomtest::Reset();
        if (StoryCount() == before)
            return {};
        std::istringstream in(
            m_folder.ReadFile("test.lg/news/story" + std::to_string(StoryCount()) + ".txt"));
        Lines lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The body as one text, lines joined as the newspaper joins them.
    static std::string Body(const Lines& lines) {
        std::string body;
        for (std::size_t i = 2; i < lines.size(); ++i)
            body += lines[i];
        return body;
    }

private:
    // Members are destroyed in reverse order, so this order matters: the game, which points to the
    // players, goes first, then the players and the league, and the folder last.
    CTempProgramFolder m_folder;
    CTestLeague m_league;
    CTestPlayers m_players;
    CGameState m_game;
};

// An empty part is found in any text. Cases that expect no remark therefore look for a fixed
// phrase and require that it is absent.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

TEST(GameRecap, APerfectGameHasItsHeadlineDatelineAndTheCrowd) {
    CRecapFixture f;
    // No hits, no walks and 27 batters faced, three for each of nine innings.
    f.NoHitter(0, 27);
    // headline 1, routine 3, quote now (long quote 11 does not exist: 7), strikeouts 1,
    // star sentence 2, opening 1, final score.
    const Lines lines = f.Write({1, 3, 1, 7, 1, 2, 1, 1});
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Walt Abbott throws PERFECT GAME against Millbrook Miners");
    EXPECT_EQ(lines[1], " ");
    // rfind from position 0 can match only at the very start, so this tests a prefix. The dateline
    // is the home team's name in capitals.
    EXPECT_EQ(lines[2].rfind("MILLBROOK MINERS - Great things can happen", 0), 0u) << lines[2];
    const std::string body = CRecapFixture::Body(lines);
    EXPECT_TRUE(Has(body, "in a perfect game against Millbrook Miners."));
    EXPECT_TRUE(Has(body, "The crowd of 31234 gave him a standing ovation"));
    EXPECT_TRUE(Has(body, "'I hit the corners with all of my pitches. That helped a lot!'"));
    EXPECT_TRUE(Has(body, "Abbott (5-3) fanned 7 and walked none, throwing 104 pitches."));
    EXPECT_TRUE(Has(body, "Joe Star helped Abbott at the plate, he went 2 for 4."));
    EXPECT_TRUE(Has(body, "The final score of the game was 3-0."));
    EXPECT_EQ(StoryCount(), 1);
    CStoryHeader header;
    ASSERT_TRUE(header.Read(1));
    // The header carries the league's day, the winning pitcher's id and the winners' m_number. The
    // 4 is that number, not the side, which is 0 here.
    EXPECT_EQ(header.m_dayNumber, 88);
    EXPECT_EQ(header.m_playerId, 1);
    EXPECT_EQ(header.m_teamIndex, 4);
    // getline removes only the newline, so a carriage return written to the file would still be at
    // the end of a line.
    for (const std::string& line : lines)
        EXPECT_EQ(line.find('\r'), std::string::npos);
    // The finished story must leave the shared body empty, or its lines would run into the next
    // one.
    EXPECT_TRUE(g_storyLines.empty());
    EXPECT_EQ(g_storyCurrentLine, nullptr);
}

TEST(GameRecap, ANoHitterTellsOfALateWalkOrHitBatsman) {
    struct CCase {
        const char* name;
        int walks, battersFaced, id, inning, way, outs;
        const char* remark; // empty: none
    };
    // The remark needs a first baserunner in the 5th inning or later. An unknown id, a third out
    // or a way outside the table drops only the remark; the story is still written. Ten innings
    // with nobody on, 30 batters, get the no-hitter headline and not that of the perfect game.
    const CCase cases[] = {
        {"walk in the 4th", 1, 28, 5, 4, 5, 0, ""},
        {"walk in the 5th, no outs", 1, 28, 5, 5, 5, 0,
         "Rick Runner spoiled the bid for a perfect game when he walked with no outs in the 5th inning."},
        {"hit batsman, two away", 0, 28, 5, 8, 6, 2,
         "Rick Runner spoiled the bid for a perfect game when he was hit by a pitch with 2 away in the 8th "
         "inning."},
        {"ten innings, nobody on", 0, 30, 0, 0, 0, 0, ""},
        {"an id naming nobody", 1, 28, 999, 6, 5, 1, ""},
        {"outs outside the table", 1, 28, 5, 6, 5, 3, ""},
        {"a way outside the table", 1, 28, 5, 6, 9, 1, ""},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRecapFixture f;
        f.NoHitter(c.walks, c.battersFaced);
        // With no walk, the 28th batter has to be accounted for by a hit batsman: 27 + 1.
        if (c.walks == 0 && c.way == 6)
            f.Line().m_hitBatsmen = 1;
        f.FirstBaserunner(c.id, c.inning, c.way, c.outs);
        // Headline 1 and routine 3. The remark itself has no scripted choice here, as its wording
        // is the same in both cases that have one.
        const Lines lines = f.Write({1, 3});
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], "Walt Abbott NO-HITS Millbrook Miners");
        const std::string body = CRecapFixture::Body(lines);
        EXPECT_TRUE(Has(body, "in a no-hit shutout against Millbrook Miners."));
        // Checks both directions: the phrase has to be there when a remark is expected and missing
        // when it is not.
        EXPECT_EQ(Has(body, "spoiled the bid"), *c.remark != '\0');
        if (*c.remark != '\0') {
            EXPECT_TRUE(Has(body, c.remark)) << body;
        }
    }
}

TEST(GameRecap, OneAndTwoHitShutoutsCountTheirHits) {
    struct CCase {
        int hits, headline;
        const char* expected;
    };
    // The same headline number gives "one hit" or "2 hits" depending on the line. The "2nd" of the
    // last case is the pitcher's season shutouts, set to 2 by the fixture, and not the hits
    // allowed.
    const CCase cases[] = {{1, 1, "Walt Abbott shuts out Millbrook Miners on one hit"},
                           {1, 3, "Walt Abbott fires 1-hitter against Millbrook Miners"},
                           {2, 1, "Walt Abbott shuts out Millbrook Miners on 2 hits"},
                           {2, 5, "Walt Abbott pitches 2-hit shutout against Millbrook Miners"},
                           {2, 8, "Walt Abbott pitches his 2nd shutout of the season"}};
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.expected);
        CRecapFixture f;
        f.Line().m_hits = static_cast<uint16_t>(c.hits);
        // Headline, set A, then the first routine lead, so the body begins the same way whichever
        // headline was drawn.
        const Lines lines = f.Write({c.headline, 1, 1});
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], c.expected);
        EXPECT_EQ(lines[1], " ");
        EXPECT_EQ(lines[2].rfind("MILLBROOK MINERS - Millbrook Miners' bats were sleeping.", 0), 0u)
            << lines[2];
    }
}

TEST(GameRecap, AShutoutTellsWhoBrokeUpTheNoHitterFromTheFifthOn) {
    struct CCase {
        int inning, way, outs, draw;
        const char* remark; // empty: none
    };
    // The man who broke it up must have got a hit, in the 5th inning or later. The 4th-inning
    // single falls short by one inning, and the walk in the 7th is no hit although the inning is
    // late enough. Draws 1, 2 and 3 pick the three wordings.
    const CCase cases[] = {
        {4, 1, 0, 1, ""},
        {5, 1, 1, 1,
         "Rick Runner spoiled the bid for a no-hitter when he singled with one out in the 5th inning."},
        {9, 4, 2, 2,
         "The bid for a no-hitter was broken up when Rick Runner homered with two outs in the 9th inning."},
        {7, 3, 0, 3, "With no outs in the 7th inning Rick Runner tripled to break up the no-hitter."},
        {7, 5, 0, 1, ""}, // a walk came first
    };
    for (const CCase& c : cases) {
        // A number serves as the label: a single in the 5th is shown as 51, a homer in the 9th as
        // 94.
        SCOPED_TRACE(c.inning * 10 + c.way);
        CRecapFixture f;
        f.FirstBaserunner(5, c.inning, c.way, c.outs);
        // Headline, set, routine, then the wording of the remark. Where no remark is due, the
        // fourth value goes to the next choice the story makes.
        const std::string body = CRecapFixture::Body(f.Write({2, 1, 1, c.draw}));
        EXPECT_EQ(Has(body, "no-hitter"), *c.remark != '\0') << body;
        if (*c.remark != '\0') {
            EXPECT_TRUE(Has(body, c.remark)) << body;
        }
    }
}

TEST(GameRecap, TheLeadParagraphFollowsTheFirstRowThatHolds) {
    struct CCase {
        const char* name;
        int set, starts, age, grade, wins, shutouts;
        const char* lead;
    };
    // Most rows move one value of the fixture's pitcher across a limit. The others test
    // precedence: a first start wins over age 40, grade 2 and a first shutout, and a veteran of 38
    // wins over his first shutout. "bats were sleeping" and "hitter were dominated by" are the
    // routine leads of sets A and B, reached when no special row holds.
    const CCase cases[] = {
        {"first start, whatever else", 1, 1, 40, 2, 9, 1,
         "by pitching a shutout in his first big-league start."},
        {"A: 36 is no veteran", 1, 10, 36, 6, 5, 2, "bats were sleeping."},
        {"A: 37 is", 1, 10, 37, 6, 5, 2, "Age doesn't matter."},
        {"A: veteran before first shutout", 1, 10, 38, 6, 5, 1, "Age doesn't matter."},
        {"B: 22 is young", 2, 10, 22, 6, 5, 2, "didn't look unexperienced at all."},
        {"B: 23 is not", 2, 10, 23, 6, 5, 2, "hitter were dominated by"},
        {"A: grade 4", 1, 10, 30, 4, 5, 2, "had an unexpectedly great performance"},
        {"A: grade 5", 1, 10, 30, 5, 5, 2, "bats were sleeping."},
        {"B: grade 2", 2, 10, 30, 2, 5, 2, ", usually uneffective, had a great performance"},
        {"B: grade 3", 2, 10, 30, 3, 5, 2, "hitter were dominated by"},
        {"A: first shutout", 1, 10, 30, 6, 5, 1, "It was a great day for Hawks' right-hander Walt Abbott."},
        {"B: first shutout", 2, 10, 30, 6, 5, 1, "will never forget this day."},
        {"grade 8, one win", 1, 10, 30, 8, 1, 2, "bats were sleeping."},
        {"grade 8, two wins", 1, 10, 30, 8, 2, 2, "had some fun again."},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CRecapFixture f;
        CPlayer& p = f.Pitcher();
        p.m_seasonPitching.m_gamesStarted = static_cast<uint8_t>(c.starts);
        p.m_age = static_cast<int16_t>(c.age);
        p.m_pitchingDisplayGrades[0] = static_cast<uint8_t>(c.grade);
        p.m_seasonPitching.m_wins = static_cast<uint8_t>(c.wins);
        p.m_seasonPitching.m_shutouts = static_cast<uint8_t>(c.shutouts);
        // Headline, set, then 1 for a choice within the set where there is one.
        const std::string body = CRecapFixture::Body(f.Write({1, c.set, 1}));
        // Only the lead is compared. A row without a choice leaves the scripted 1 to a later draw,
        // so the text after the lead differs from case to case.
        EXPECT_TRUE(Has(body, c.lead)) << body;
    }
}

TEST(GameRecap, RoutineFourReadsTheLosersAverage) {
    // Both limits belong to the middle band: exactly .300 is not yet good and exactly .250 not yet
    // struggling.
    const std::pair<double, const char*> cases[] = {{0.3001, "offense is good, but"},
                                                    {0.300, "hitters looked uncomfortable"},
                                                    {0.250, "hitters looked uncomfortable"},
                                                    {0.2499, "offense is struggling"}};
    for (const auto& [average, lead] : cases) {
        SCOPED_TRACE(average);
        CRecapFixture f;
        f.Losers().m_battingTotals.m_avg = average;
        const std::string body = CRecapFixture::Body(f.Write({1, 1, 4}));
        EXPECT_TRUE(Has(body, lead)) << body;
        // Built from three places: m_throws 'R', the season's two shutouts and the one hit in the
        // fixture's pitching line.
        EXPECT_TRUE(Has(body, "The right-hander fired his 2nd shutout of the season, a 1-hitter.")) << body;
    }
}

TEST(GameRecap, TheStrikeoutSentenceGoesByStrikeoutsWalksAndDraw) {
    struct CCase {
        int strikeouts, walks, draw;
        const char* sentence;
    };
    // Up to 9 strikeouts the draw picks the sentence, and draw 3 then goes by walks: none is
    // excellent control, 1 to 5 an ordinary sentence, 6 imperfect control. From 10 on the
    // strikeouts decide, whichever draw is scripted: 10 and 12 are overpowering, 13 and 15
    // astounding, 16 unbelievable.
    const CCase cases[] = {
        {9, 2, 1, "Abbott (5-3) fanned 9 and walked 2, throwing 104 pitches."},
        {0, 0, 1, "Abbott (5-3) fanned none and walked none, throwing 104 pitches."},
        {9, 2, 2, "Abbott (5-3) struck out 9 and walked 2, throwing 70 of 104 pitches for strikes."},
        {9, 0, 3, "Abbott (5-3) showed excellent control, walking nobody and fanning 9."},
        {9, 1, 3, "Abbott (5-3) struck out 9 and issued 1 BB, throwing 70 of 104 pitches for strikes."},
        {9, 5, 3, "Abbott (5-3) struck out 9 and issued 5 BB,"},
        {9, 6, 3, "Abbott (5-3) did not have perfect control, walking 6. He struck out 9."},
        {10, 2, 3, "Abbott (5-3) was overpowering, fanning 10 while walking 2, throwing 104 pitches."},
        {12, 2, 1, "Abbott (5-3) was overpowering, fanning 12"},
        {13, 2, 2, "Abbott (5-3) struck out an astounding 13 and walked 2,"},
        {15, 2, 1, "Abbott (5-3) struck out an astounding 15"},
        {16, 2, 1, "Abbott (5-3) was really unbelievable, striking out 16 and walking 2, throwing 70 of 104"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.strikeouts) + " K " + std::to_string(c.walks) + " BB");
        CRecapFixture f;
        f.Line().m_strikeouts = static_cast<uint16_t>(c.strikeouts);
        f.Line().m_walks = static_cast<uint8_t>(c.walks);
        // Headline, set A, routine 1, no quote yet, the strikeout draw, quote 11 after it.
        const std::string body = CRecapFixture::Body(f.Write({1, 1, 1, 2, c.draw, 11}));
        EXPECT_TRUE(Has(body, c.sentence)) << body;
        // The fourth draw, 2, puts the quote off until after the strikeouts, so the sentence has
        // to come first in the body.
        EXPECT_LT(body.find(c.sentence),
                  body.find("'I had my stuff going. Everything I tried worked. What a day!'"));
    }
}

TEST(GameRecap, TheScoreSentenceAndTheRecordOutsideThePostseason) {
    struct CCase {
        int runs, draw;
        bool postseason;
        const char* sentence; // empty: none
    };
    // Draw 2 is the plain score and draw 3 the record, 40 + 1 wins and 30 losses. In the
    // postseason draw 3 adds nothing. One run takes the singular.
    const CCase cases[] = {
        {3, 2, false, "Hawks scored 3 runs on 8 hits."},
        {1, 2, false, "Hawks scored 1 run on 8 hits."},
        {3, 3, false, "Hawks improved it's record to 41-30, scoring 3 runs on 8 hits."},
        {1, 3, false, "Hawks improved it's record to 41-30, scoring 1 run on 8 hits."},
        {3, 3, true, ""},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.sentence);
        CRecapFixture f;
        // Set after the fixture has opened its league. Each case makes a new fixture, so the flag
        // does not carry over.
        g_league->m_isPostseason = c.postseason ? 1 : 0;
        f.Game().m_runs[0] = c.runs;
        // ... quote first (20), strikeouts 1, star 2, opening 1: then the score draw.
        const std::string body = CRecapFixture::Body(f.Write({1, 1, 1, 1, 20, 1, 2, 1, c.draw}));
        // Has to stop the test on failure: with an empty body, size() - 17 below would wrap round
        // and substr would throw.
        ASSERT_TRUE(Has(body, "he went 2 for 4.")) << body;
        // The end of the body is compared, so nothing may follow the last sentence. "he went 2 for
        // 4. " is 17 characters with its closing space, and the + 1 of the other branch counts
        // that same space.
        if (*c.sentence == '\0')
            EXPECT_EQ(body.substr(body.size() - 17), "he went 2 for 4. ");
        else
            EXPECT_EQ(body.substr(body.size() - std::string(c.sentence).size() - 1),
                      std::string(c.sentence) + " ");
    }
}

TEST(GameRecap, TheStarIsTheBestHitterNamedByHisStartingPosition) {
    struct CCase {
        int started, primary;
        const char* sentence;
    };
    // The position comes from m_gamePositions[1], 6 for the shortstop. If that is 0 the primary
    // position is used, so 8 makes him a centerfielder.
    const CCase cases[] = {
        {6, 6,
         "Hawks' shortstop Joe Star went 2 for 4. That was enough to support the brilliant performance of "
         "Abbott."},
        {0, 8, "Hawks' centerfielder Joe Star went 2 for 4. That was enough"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.sentence);
        CRecapFixture f;
        f.Star().m_gamePositions[1] = static_cast<int16_t>(c.started);
        f.Star().m_position = static_cast<int16_t>(c.primary);
        // Set to the opposite value first, so that the check below shows the recap's own sort
        // setting it.
        g_sortDescending = 0;
        const std::string body = CRecapFixture::Body(f.Write({1, 1, 1, 1, 20, 1, 3, 1, 1}));
        EXPECT_TRUE(Has(body, c.sentence)) << body;
        // The winners are left in game-score order for the feats pass.
        EXPECT_EQ(g_sortDescending, 1);
        // Scores 9 and 5 come first and second, although the fixture listed the man with 1 at the
        // front.
        EXPECT_EQ(f.Winners().m_players[0], &f.Pitcher());
        EXPECT_EQ(f.Winners().m_players[1], &f.Star());
    }
}

TEST(GameRecap, TheHittersGameLineNamesHisHomersDoublesRunsAndRbi) {
    struct CCase {
        int atBats, hits, homeRuns, doubles, runs, rbi;
        std::vector<int> draws;
        const char* line;
    };
    // The first draw picks the opening, and each item mentioned takes one more, in the order
    // homers, doubles, runs, RBI. The 4 for 5 case has no doubles, so {1, 3, 1, 3} is opening,
    // homers, runs and RBI. A single run or RBI is left out and draws nothing, and so are five
    // homers and six runs, which is why {5} is enough there.
    const CCase cases[] = {
        {4, 1, 0, 0, 1, 1, {2}, "got 1 hit in 4 AB."},
        {4, 2, 0, 0, 0, 0, {6}, "finished with 2 hits in 4 AB."},
        {5,
         3,
         1,
         1,
         2,
         3,
         {3, 2, 3, 3, 1},
         "collected 3 hits in 5 trips to the plate, homering once, stroking a double, scoring two runs and "
         "driving in 3 runs."},
        {5,
         4,
         4,
         0,
         5,
         8,
         {1, 3, 1, 3},
         "went 4 for 5, connecting for 4 homeruns, scoring FIVE times with 8 RBI."},
        {5, 5, 5, 0, 6, 1, {5}, "finished 5 for 5."},
        {5, 3, 0, 2, 0, 0, {4, 3}, "stroked 3 hits in 5 AB, stroking two 2B's."},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.line);
        CPlayer player;
        CBattingLine& line = player.m_gameBatting;
        line.m_atBats = static_cast<uint16_t>(c.atBats);
        line.m_hits = static_cast<uint16_t>(c.hits);
        line.m_homeRuns = static_cast<uint8_t>(c.homeRuns);
        line.m_doubles = static_cast<uint8_t>(c.doubles);
        line.m_runs = static_cast<uint8_t>(c.runs);
        line.m_rbi = static_cast<uint8_t>(c.rbi);
        randomtest::ScriptResults(c.draws);
        // Any draw beyond the scripted ones now throws, so a case also fixes how many draws its
        // line takes.
        randomtest::SetStrict(true);
        // An exception from a missing draw is reported as a failure of this case, and the loop
        // goes on to the reset below. There is no fixture here whose destructor would do it.
        EXPECT_NO_THROW(EXPECT_EQ(StoryHitterGameLine(player), c.line));
        randomtest::Reset();
    }
}

TEST(GameRecap, EveryRecapHoldsOneQuoteFromItsList) {
    // The no-hitter and the shutout have separate quote lists, and the first one's version of this
    // quote ends with "What a day!". The shutout script is one value longer because it also draws
    // a set.
    for (int hits : {0, 1}) {
        CRecapFixture f;
        if (hits == 0)
            f.NoHitter(1, 28);
        // Quote 4 of either list carries the accent.
        const std::string body =
            CRecapFixture::Body(hits == 0 ? f.Write({1, 3, 1, 4}) : f.Write({1, 1, 1, 1, 4}));
        // The literal is split after \xB4 because a hex escape takes in every hex digit that
        // follows, and the "e" of "em" is one.
        const std::string quote = hits == 0 ? "'I was able to keep\xB4"
                                              "em off balance. That certainly helped. What a day!'"
                                            : "'I was able to keep\xB4"
                                              "em off balance. That certainly helped.'";
        EXPECT_TRUE(Has(body, quote)) << body;
        int quoteEnds = 0;
        // A closing quote mark follows a full stop or an exclamation mark, while the apostrophe in
        // "Miners' bats" follows a letter and is not counted. Starts at 1 because it looks at the
        // character before.
        for (std::size_t at = 1; at < body.size(); ++at)
            quoteEnds += body[at] == '\'' && (body[at - 1] == '.' || body[at - 1] == '!') ? 1 : 0;
        EXPECT_EQ(quoteEnds, 1) << body;
    }
}

TEST(GameRecap, AWinnerWhoseLineFitsNoBranchGetsNoStory) {
    CRecapFixture f;
    // 24 batters without a hit or a walk make eight innings, which is neither the perfect game nor
    // the no-hitter of the other tests.
    f.NoHitter(0, 24);
    EXPECT_TRUE(f.Write({}).empty());
    EXPECT_EQ(StoryCount(), 0);
    // Giving up must also leave no half-built body behind.
    EXPECT_TRUE(g_storyLines.empty());
}

TEST(GameRecap, TheNewspaperWritesRecapsThroughTheSeamWhileItLives) {
    CRecapFixture f;
    // Kept so that the end can check that exactly this pointer is put back, whether or not it was
    // null.
    CGameStories* const before = g_gameStories;
    {
        // The constructor puts the object into g_gameStories and the destructor takes it out
        // again, so the inner block sets how long the newspaper receives games.
        CNewspaperStories stories;
        EXPECT_EQ(g_gameStories, &stories);
        // No draws are scripted, as only the number of stories is checked here.
        randomtest::Seed(3);
        RunInGameStep([&] { stories.WriteGameStory(0, f.Game(), nullptr); });
        EXPECT_EQ(StoryCount(), 1);
        // The winners' star: a three-homer story.
        RunInGameStep([&] { stories.WriteGameStory(1, f.Game(), &f.Star()); });
        EXPECT_EQ(StoryCount(), 2);
    }
    EXPECT_EQ(g_gameStories, before);
}
