// The hitter stories: the three-homer game, the big hitting game, the cycle and their
// hit-by-hit sentences, on two hand-built teams with the batter's game line and at-bat log
// set directly and the draws scripted.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/randomscript.h"
#include "engine/GameState.h"
#include "league/SeasonFeats.h"
#include "league/Team.h"
#include "news/BigGameStory.h"
#include "news/HitDetails.h"
#include "news/NewspaperStories.h"
#include "news/StoryIndex.h"
#include "news/StoryKit.h"
#include "news/ThreeHomerStory.h"
#include "support/LeagueFixtures.h"
#include "support/StoryBody.h"

#include "InStep.h"

namespace {

using Lines = std::vector<std::string>;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The search resumes one character past the start of each match, so overlapping matches count too.
// Tests use it where a phrase must occur an exact number of times, which Has can't show.
int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The visiting Hawks (41-30 after this game) beat the Millbrook Miners 7-3 on 12 hits in
// front of 31234. Joe Star, the Hawks' starting shortstop aged 28, bats; Pete Arm and Sam
// Lefty pitch for the Miners; Old Timer is another player of the league.
class CHitterFixture {
public:
    // The global feats are moved out in the initializer list, before the body installs an empty
    // CSpecialFeats, and the destructor moves them back. Fixtures may therefore nest, as in the
    // singles test: an inner one saves the outer one's feats and restores them when it ends.
    CHitterFixture() : m_savedFeats(std::move(g_specialFeats)) {
        g_specialFeats = std::make_unique<CSpecialFeats>();
        // Weekday 5 is what the pure hitter's lead prints as "on Friday", and day 91 comes back as
        // the day number in the story header.
        m_league->m_weekday = 5;
        m_league->m_dayNumber = 91;
        for (int side : {0, 1})
            m_game.m_teams[side] = std::make_unique<CTeam>();
        Hawks().SetName("Hawks");
        // The header's team index is checked against this number, 4, and not against the side
        // index 0 that the Hawks have in the game.
        Hawks().m_number = 4;
        Hawks().m_wins = 41;
        Hawks().m_losses = 30;
        Miners().SetName("Millbrook Miners");
        Miners().m_number = 9;
        Score(7, 3);
        m_game.m_hits[0] = 12;
        m_game.m_attendance = 31234;

        // Id 2 is fixed: Star() looks him up by it and the header test expects it. The ids 10 and
        // 11 of the pitchers and 3 of Old Timer are used in the same way by the log entries and
        // the feats.
        CPlayer& star = m_players.Add(2, "Star", 0, 6);
        star.SetFirstName("Joe");
        star.m_gamePositions[1] = 6;
        star.m_age = 28;
        // The average agrees with the counts, 98 / 316 = .310. It lies above .300 but below the
        // .320 set for the previous season, so the season sentence takes one draw by default and
        // the extra draw for a good season isn't asked for.
        star.m_seasonBatting.m_avg = 0.310;
        star.m_seasonBatting.m_hits = 98;
        star.m_seasonBatting.m_atBats = 316;
        star.m_seasonBatting.m_homeRuns = 21;
        star.m_seasonBatting.m_rbi = 64;
        star.m_previousSeasonBatting.m_avg = 0.320;
        CPlayer& arm = m_players.Add(10, "Arm", 0, 1, 1);
        arm.SetFirstName("Pete");
        CPlayer& lefty = m_players.Add(11, "Lefty", 0, 1, 1);
        lefty.SetFirstName("Sam");
        CPlayer& old = m_players.Add(3, "Timer", 0, 3);
        old.SetFirstName("Old");
        // The winning side's list has to hold the batter. A later test clears it and then gets no
        // story at all.
        Hawks().m_players = {&old, &star};
        Miners().m_players = {&arm, &lefty};
    }
    ~CHitterFixture() {
        // A failed ASSERT leaves a test early, but this still runs, so scripted draws and a
        // half-built story body can't reach the next test.
        randomtest::Reset();
        DiscardStoryBody();
        g_specialFeats = std::move(m_savedFeats);
    }

    CTeam& Hawks() { return *m_game.m_teams[0]; }
    CTeam& Miners() { return *m_game.m_teams[1]; }
    CPlayer& Star() { return *PlayerById(2); }
    CGameState& Game() { return m_game; }
    CBattingLine& Line() { return Star().m_gameBatting; }
    void Score(int visitors, int home) {
        m_game.m_runs[0] = visitors;
        m_game.m_runs[1] = home;
    }
    // His at-bat i: a hit of this kind (0 none) off Pete Arm in this inning.
    CAtBatLogEntry& AtBat(int i, int kind, int inning, int runs = 0) {
        // At-bats are numbered from 1 and used directly as the log index. The entry is cleared
        // before it is filled, so calling this again for the same at-bat drops its old flags;
        // tying and walk-off marks must be set afterwards, through the returned reference.
        CAtBatLogEntry& entry = Star().m_gameAtBatLog[i];
        entry = {};
        entry.m_hitKind = kind;
        entry.m_inning = inning;
        entry.m_pitcherId = 10;
        entry.m_runsOnPlay = runs;
        return entry;
    }
    // The zone becomes the field named in the text: 3 reads "left-center" and 6 "right field". The
    // runs count the batter himself, so 1 is a solo home run and 2 a two-run one.
    CAtBatLogEntry& HomeRun(int i, int inning, int runs, int zone, int feet) {
        CAtBatLogEntry& entry = AtBat(i, 4, inning, runs);
        entry.m_sector = zone;
        entry.m_distance = feet;
        return entry;
    }
    // Today's line from the log's hits.
    void SetLine(int atBats, int runs, int rbi) {
        // Hits, total bases and extra-base counts are derived from the log, so the log must be
        // filled first. Runs and RBI are taken as given and needn't agree with the runs in the
        // log, which lets a test silence or force the sentence about them.
        CBattingLine& line = Line();
        line = {};
        line.m_atBats = static_cast<uint16_t>(atBats);
        line.m_runs = static_cast<uint8_t>(runs);
        line.m_rbi = static_cast<uint8_t>(rbi);
        // Only entries 1 to 14 are read, whatever the at-bat count says. Entries beyond the count
        // are ignored even if they are filled.
        for (int i = 1; i <= std::min(atBats, 14); ++i) {
            const int kind = Star().m_gameAtBatLog[i].m_hitKind;
            if (kind < 1 || kind > 4)
                continue;
            ++line.m_hits;
            // The hit kind is also its number of bases, from 1 for a single to 4 for a home run.
            // Kinds 1, 2, 1, 2, 4 give five hits and 10 total bases.
            line.m_totalBases = static_cast<uint16_t>(line.m_totalBases + kind);
            if (kind == 2)
                ++line.m_doubles;
            else if (kind == 3)
                ++line.m_triples;
            else if (kind == 4)
                ++line.m_homeRuns;
        }
    }
    // Three solo home runs in at-bats 1, 3 and 4 (1st, 4th and 7th innings) of four.
    void ThreeSoloHomers() {
        // At-bat 2 is a plain out, so the line reads 3 for 4 with three runs and three RBI. The
        // tests below that rewrite entry 2, 3 or 4 start from this log.
        HomeRun(1, 1, 1, 1, 410);
        AtBat(2, 0, 3);
        HomeRun(3, 4, 1, 3, 380);
        HomeRun(4, 7, 1, 6, 430);
        SetLine(4, 3, 3);
    }

    // Writes the story with these first draws (the rest from the generator) and answers the
    // new story file's lines; empty when no story was written.
    Lines Write(int kind, const std::vector<int>& draws) {
        // The story count tells whether anything was written: if it hasn't moved, the writer
        // declined. The seed is fixed so that draws after the scripted ones are the same on every
        // run.
        const int before = StoryCount();
        randomtest::Seed(11);
        randomtest::ScriptResults(draws);
        RunInGameStep([&] {
            if (kind == 1) {
                WriteThreeHomerStory(m_game, Star());
            } else {
                WriteBigGameStory(kind, m_game, Star());
            }
        });
        randomtest::Reset();
        if (StoryCount() == before)
            return {};
        // Story files are numbered from 1, so the new count is also the number of the newest file.
        // This lets a test call Write several times on one fixture and get the latest story each
        // time.
        std::istringstream in(
            m_folder.ReadFile("test.lg/news/story" + std::to_string(StoryCount()) + ".txt"));
        Lines lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // The ranges of every draw the story asks for.
    std::vector<int> Ranges(int kind) {
        // No results are scripted here, so the path through the story depends on seed 5. Tests
        // should rely only on ranges that come before the first draw whose result changes the
        // path.
        randomtest::Seed(5);
        randomtest::RecordRanges();
        RunInGameStep([&] {
            if (kind == 1) {
                WriteThreeHomerStory(m_game, Star());
            } else {
                WriteBigGameStory(kind, m_game, Star());
            }
        });
        std::vector<int> ranges = randomtest::TakeRequestedRanges();
        randomtest::Reset();
        return ranges;
    }
    // The hit details alone, with these draws; the body they appended.
    std::string Details(const std::vector<int>& draws) {
        // The body is discarded before the call so that only text from this call is returned, and
        // again afterwards so that a later Write doesn't begin with it. No story file is made on
        // this path.
        DiscardStoryBody();
        randomtest::Seed(13);
        randomtest::ScriptResults(draws);
        StoryHitDetails(Star());
        randomtest::Reset();
        const std::string body = PendingStoryBody();
        DiscardStoryBody();
        return body;
    }
    // The default start skips the headline and the line holding one space that the three-homer
    // story puts after it. The big game story has no such line, so its tests pass 1. Lines are
    // joined with nothing between them, so a phrase that runs over a line break matches only if
    // the break kept its space.
    static std::string Body(const Lines& lines, std::size_t from = 2) {
        std::string body;
        for (std::size_t i = from; i < lines.size(); ++i)
            body += lines[i];
        return body;
    }

private:
    // This must stay the first member. Members are initialized in the order of declaration, so the
    // global feats are saved before the folder, league and players are set up.
    std::unique_ptr<CSpecialFeats> m_savedFeats;
    CTempProgramFolder m_folder;
    CTestLeague m_league;
    CTestPlayers m_players;
    CGameState m_game;
};

} // namespace

// ---- The three-homer story ----

TEST(ThreeHomerStory, TellsEachHomerWithItsOwnFormThenHisGame) {
    CHitterFixture f;
    f.ThreeSoloHomers();
    // headline 10, young lead 1, the first form left three times, game part 1, runs 1
    // (three), RBI 1, "Overall he", no season sentence, no previous-game remark.
    const Lines lines = f.Write(1, {10, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2});
    // This stops the test before lines[0] to lines[2] are read, since Write answers an empty list
    // when no story was written.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Joe Star slams 3 HR");
    EXPECT_EQ(lines[1], " ");
    EXPECT_EQ(lines[2].rfind("MILLBROOK MINERS - Joe Star was in a groove", 0), 0u) << lines[2];
    const std::string body = CHitterFixture::Body(lines);
    EXPECT_TRUE(Has(body, "He powered Hawks to a 7-3 win over Millbrook Miners by homering three times."));
    EXPECT_TRUE(Has(body,
                    "His 1st blast, a solo homerun off Pete Arm in the 1st inning, landed an estimated 410 "
                    "feet from home plate."))
        << body;
    // Drawing 1 three times doesn't repeat a sentence: each draw picks from the forms still left,
    // so the three home runs get forms 1, 2 and 3 in turn.
    EXPECT_TRUE(Has(body, "Number 2 in the 4th inning, a shot estimated 380 at feet, cleared the wall in "
                          "left-center."));
    EXPECT_TRUE(Has(body,
                    "A pitch from Pete Arm in the 7th inning left his bat for a solo homerun, landing 430 "
                    "feet from home plate in right field."));
    EXPECT_TRUE(Has(body, "Overall he went 3 for 4, scoring three times and driving in 3 runs. "));
    EXPECT_FALSE(Has(body, "The final score"));
    EXPECT_FALSE(Has(body, "tied"));
    // The header carries what the index needs to find the story again: day, team and player. It is
    // read by story number, 1 being the first story written.
    CStoryHeader header;
    ASSERT_TRUE(header.Read(1));
    EXPECT_EQ(header.m_dayNumber, 91);
    EXPECT_EQ(header.m_teamIndex, 4);
    EXPECT_EQ(header.m_playerId, 2);
    // The shared line buffer must be empty once the story is on file, or the next story would
    // begin with this one's lines.
    EXPECT_TRUE(g_storyLines.empty());
}

TEST(ThreeHomerStory, CountWordsAndHeadlines) {
    // The table starts at three home runs, so the index is the count less 3. Small letters for
    // three and four, capitals from five to nine and digits from 10 are the exact spellings
    // expected, because the stories print the word as it is.
    const char* const words[] = {"three", "four", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "10", "11"};
    for (int homeRuns = 3; homeRuns <= 11; ++homeRuns)
        EXPECT_EQ(StoryHomeRunCountWord(homeRuns), words[homeRuns - 3]);

    CHitterFixture f;
    f.ThreeSoloHomers();
    EXPECT_EQ(f.Write(1, {2})[0], "Hawks' Joe Star goes deep three times");
    // Veteran lead 6 keeps the count word as stored, with its small letter.
    f.Star().m_age = 38;
    const Lines lines = f.Write(1, {14, 6});
    EXPECT_EQ(lines[0], "Joe Star parks three against Millbrook Miners");
    EXPECT_TRUE(Has(CHitterFixture::Body(lines), "MILLBROOK MINERS - three dingers in one game is certainly "
                                                 "something special, especially for Joe Star who did it "
                                                 "against Millbrook Miners, at age 38!"));
}

TEST(ThreeHomerStory, TheFormPoolUsesEveryFormOnceThenStartsAgain) {
    // Any seed will do for the first part: whatever is drawn, seven draws must give seven
    // different forms. The recorded ranges show how, as each draw asks for a number up to the
    // count of forms left and an empty pool fills up again to 7.
    randomtest::Seed(21);
    randomtest::RecordRanges();
    CStoryFormPool pool;
    std::set<int> forms;
    for (int i = 0; i < STORY_HOME_RUN_FORMS; ++i)
        forms.insert(pool.Draw());
    EXPECT_EQ(forms, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    const int eighth = pool.Draw();
    EXPECT_GE(eighth, 1);
    EXPECT_LE(eighth, 7);
    EXPECT_EQ(randomtest::TakeRequestedRanges(), (std::vector<int>{7, 6, 5, 4, 3, 2, 1, 7}));
    randomtest::Reset();

    // The p-th form left, in order: 3, then 5 (the 4th of 1 2 4 5 6 7), then 1.
    randomtest::ScriptResults({3, 4, 1});
    CStoryFormPool ordered;
    EXPECT_EQ(ordered.Draw(), 3);
    EXPECT_EQ(ordered.Draw(), 5);
    EXPECT_EQ(ordered.Draw(), 1);
    randomtest::Reset();
}

TEST(ThreeHomerStory, EightHomersAreAllToldAndAtBatsPastTheFourteenthAreNot) {
    CHitterFixture f;
    // Each home run falls in the inning of its own number, so finding "14th inning" proves that
    // the last logged at-bat was told. The 11th checks that the ordinal doesn't turn into "11st".
    for (int i = 1; i <= 14; ++i)
        f.HomeRun(i, i, 1, 4, 400 + i);
    f.SetLine(14, 14, 14);
    f.Line().m_atBats = 200; // a damaged count reads the 14 logged at-bats only
    f.Star().m_age = 36;
    const std::string body = CHitterFixture::Body(f.Write(1, {1, 1}));
    // Fourteen home runs take the pool of seven forms round exactly twice, and every one must
    // still yield its sentence. One " inning" for each home run makes the count a count of
    // sentences.
    EXPECT_EQ(Count(body, " inning"), 14) << body;
    EXPECT_TRUE(Has(body, "14th inning"));
    EXPECT_TRUE(Has(body, "11th inning"));
    EXPECT_FALSE(Has(body, "15th"));
}

TEST(ThreeHomerStory, TyingAndWalkOffHomersGetOneRemarkEach) {
    CHitterFixture f;
    f.ThreeSoloHomers();
    // This replaces the plain home run that ThreeSoloHomers logged for at-bat 3. A single number
    // holds the tied score, so 4 is printed as "4-4".
    CAtBatLogEntry& tying = f.HomeRun(3, 4, 1, 3, 380);
    tying.m_isTyingHit = 1;
    tying.m_scoreWhenTied = 4;
    // Two runs on the play turn the solo home run into a "two-run homerun". The walk-off mark goes
    // on the last home run, as the remark speaks of his final one.
    f.HomeRun(4, 11, 2, 6, 430).m_isWalkOffHit = 1;
    // headline 1, lead 1, form 1, form 1 (2), tie remark 3, form 1 (3), winning remark 2.
    const std::string body = CHitterFixture::Body(f.Write(1, {1, 1, 1, 1, 3, 1, 2}));
    EXPECT_TRUE(Has(body, "cleared the wall in left-center. The game was tied, 4-4, after the blast. A pitch "
                          "from Pete Arm in the 11th inning left his bat for a two-run homerun,"))
        << body;
    EXPECT_TRUE(Has(body, "in right field. His final homerun proved to be the game winner as well!"));
    // Each remark belongs to the one home run that carries its mark, so the others must add
    // neither word.
    EXPECT_EQ(Count(body, "tied"), 1);
    EXPECT_EQ(Count(body, "winner"), 1);
}

TEST(ThreeHomerStory, AgeAndPowerChooseTheLeadTable) {
    struct CCase {
        int age, grade;
        std::vector<int> leadRanges; // after the headline, before the first home-run form
    };
    // The rows sit on both sides of two limits. Up to age 35 the lead is drawn from 6, and a grade
    // of 9 adds a draw from 3 that a grade of 8 doesn't get. At 36 there is one draw from 10, and
    // the grade of 9 no longer matters.
    const CCase cases[] = {
        {35, 8, {6}},
        {35, 9, {6, 3}},
        {36, 9, {10}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.age * 100 + c.grade);
        CHitterFixture f;
        f.ThreeSoloHomers();
        f.Star().m_age = static_cast<int16_t>(c.age);
        f.Star().m_battingDisplayGrades[6 + 3] = static_cast<uint8_t>(c.grade);
        const std::vector<int> ranges = f.Ranges(1);
        // The ranges are indexed up to one past the lead draws, so the list has to be longer than
        // the headline draw and the lead draws together.
        ASSERT_GT(ranges.size(), c.leadRanges.size() + 1);
        EXPECT_EQ(ranges[0], 15);
        EXPECT_EQ(std::vector<int>(ranges.begin() + 1, ranges.begin() + 1 + c.leadRanges.size()),
                  c.leadRanges);
        // A range of 7 is the first draw from a full form pool. Finding it here proves that the
        // lead asked for no more draws than the row lists.
        EXPECT_EQ(ranges[1 + c.leadRanges.size()], 7);
    }
    // A slugger's extra draw gives forms 7 to 10.
    CHitterFixture f;
    f.ThreeSoloHomers();
    f.Star().m_battingDisplayGrades[6 + 3] = 9;
    const std::string body = CHitterFixture::Body(f.Write(1, {1, 2, 1, 4}));
    EXPECT_TRUE(Has(body, "MILLBROOK MINERS - Hawks' shortstop Joe Star flexed his muscles")) << body;
}

TEST(ThreeHomerStory, AHitterWhoCameInLaterIsNamedByHisPosition) {
    CHitterFixture f;
    f.ThreeSoloHomers();
    // With no starting position in today's game, the story still has to call him a shortstop. Lead
    // 4 is scripted because its text names the position.
    f.Star().m_gamePositions[1] = 0;
    const std::string body = CHitterFixture::Body(f.Write(1, {1, 4}));
    EXPECT_TRUE(
        Has(body, "Hawks' shortstop Joe Star accomplished that feat in a 7-3 win over Millbrook Miners."))
        << body;
}

TEST(ThreeHomerStory, HallOfFameRemarkOnlyAboveTheMarks) {
    struct CCase {
        int hits, homeRuns, rbi;
        bool remark;
    };
    const CCase cases[] = {
        {2500, 500, 1000, false},
        {2501, 500, 1000, true},
        {2500, 501, 1000, true},
        {2500, 500, 1001, true},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.hits + c.homeRuns + c.rbi);
        CHitterFixture f;
        f.ThreeSoloHomers();
        // With one run and one RBI the script holds no draws for wording those two counts, unlike
        // the first test with three of each, so the season sentence comes sooner in the list.
        f.SetLine(4, 1, 1);
        CSeasonBattingLine& season = f.Star().m_seasonBatting;
        // The season's own counts are cleared so that the career totals come from the history rows
        // alone and land exactly on or one above a mark.
        season.m_hits = 0;
        season.m_homeRuns = 0;
        season.m_rbi = 0;
        season.m_atBats = 0;
        // Past seasons of 100 hits, 20 home runs and 40 RBI, the rest in the last row.
        CBattingSeason* past = f.Star().m_battingHistory;
        for (int row = 0; row < 25; ++row) {
            // Twenty-four rows give 2400 hits, 480 home runs and 960 RBI, and the last row adds
            // what is missing: for 2501 hits it holds 101. Spreading the totals keeps home runs
            // and RBI within the eight bits each row has for them.
            past[row].m_hits = static_cast<uint16_t>(row < 24 ? 100 : c.hits - 2400);
            past[row].m_homeRuns = static_cast<uint8_t>(row < 24 ? 20 : c.homeRuns - 480);
            past[row].m_rbi = static_cast<uint8_t>(row < 24 ? 40 : c.rbi - 960);
            past[row].m_atBats = 360;
        }
        // headline 1, lead 1, forms, game part 1, "Overall he", season sentence 3, Hall of
        // Fame form 1, no previous-game remark.
        const std::string body = CHitterFixture::Body(f.Write(1, {1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 2}));
        EXPECT_TRUE(Has(body, "In " + std::to_string(25 * 360) + " career at bats, he has hit " +
                                  std::to_string(c.homeRuns) + " homeruns and collected " +
                                  std::to_string(c.rbi) + " RBI."))
            << body;
        // All three totals on the mark give no remark, and passing any one of them by a single
        // unit is enough. The comparison is therefore strictly greater, joined by "or".
        EXPECT_EQ(Has(body, "It's pretty obvious that he will enter the Hall of Fame some day!"), c.remark);
    }
}

TEST(ThreeHomerStory, ThePreviousThreeHomerGameIsNamedOnlyAfterExactlyThree) {
    struct CCase {
        const char* name;
        // The id is that of the last player with a three-homer game before this one. Zero means
        // there was none, and 999 belongs to no player in the fixture; both must leave the remark
        // out without failing.
        int homeRuns, previousId;
        const char* remark; // empty: none
    };
    const CCase cases[] = {
        {"the season's first", 3, 0, ""},
        {"after Old Timer's", 3, 3,
         "Old Timer was the last player to hit 3 homeruns in a game, doing it 6/14/2001."},
        {"an id beyond the players", 3, 999, ""},
        {"four home runs", 4, 3, ""},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CHitterFixture f;
        f.ThreeSoloHomers();
        if (c.homeRuns == 4) {
            // At-bat 2 changes from an out to a home run, so the line has to be built again to
            // show four of them.
            f.HomeRun(2, 3, 1, 5, 390);
            f.SetLine(4, 4, 4);
        }
        g_specialFeats->m_lastThreeHomerPlayer = c.previousId;
        g_specialFeats->m_lastThreeHomerMonth = 6;
        g_specialFeats->m_lastThreeHomerDay = 14;
        g_specialFeats->m_lastThreeHomerYear = 2001;
        // These are the headline, the lead and one form for each of three home runs. A fourth home
        // run takes one more form draw, which is added below so that the draws after it still meet
        // the right questions.
        std::vector<int> draws = {1, 1, 1, 1, 1};
        if (c.homeRuns == 4)
            draws.push_back(1);
        // game part, runs, RBI, "Overall he", no season sentence, then both flips true.
        for (int d : {1, 1, 1, 1, 2, 1, 1})
            draws.push_back(d);
        const std::string body = CHitterFixture::Body(f.Write(1, draws));
        // An empty expected text means that the remark must be absent, so this line covers both
        // outcomes and the exact wording is checked only where there is one.
        EXPECT_EQ(Has(body, "was the last player"), *c.remark != '\0') << body;
        if (*c.remark != '\0') {
            EXPECT_TRUE(Has(body, c.remark)) << body;
        }
        EXPECT_EQ(g_specialFeats->m_lastThreeHomerPlayer, c.previousId); // read, never written
    }
}

TEST(ThreeHomerStory, ClosingSentenceAfterLeadsSixToTenInTheRegularSeason) {
    CHitterFixture f;
    f.ThreeSoloHomers();
    // headline 1, young lead 6, forms, game part, runs, RBI, flips: no season sentence,
    // no previous remark; closing 3.
    std::string body = CHitterFixture::Body(f.Write(1, {1, 6, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3}));
    EXPECT_TRUE(Has(body, "Hawks improved it's record to 41-30, scoring 7 runs on 12 hits.")) << body;

    // A 1-0 win checks that a single run is written as "1 run". Closing form 2 leaves out the
    // record, so only the runs and hits appear.
    f.Score(1, 0);
    body = CHitterFixture::Body(f.Write(1, {1, 6, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2}));
    EXPECT_TRUE(Has(body, "Hawks scored 1 run on 12 hits.")) << body;
    f.Score(7, 3);

    // Lead 5 (form 1 again): no closing sentence.
    body = CHitterFixture::Body(f.Write(1, {1, 5, 1, 1, 1, 1, 1, 1, 1, 2, 2, 1}));
    EXPECT_TRUE(Has(body, "Joe Star was in a groove, and the results spoke for themselves."));
    EXPECT_FALSE(Has(body, "final score"));

    // In the postseason the home runs end the story.
    g_league->m_isPostseason = 1;
    body = CHitterFixture::Body(f.Write(1, {1, 6, 1, 1, 1, 2, 1}));
    // Comparing the end of the body, with its trailing space, proves that nothing follows the last
    // home run: no game part, no season sentence and no closing, even though lead 6 would bring a
    // closing in the regular season.
    EXPECT_TRUE(body.ends_with("landing 430 feet from home plate in right field. ")) << body;
}

TEST(ThreeHomerStory, ABadPitcherIdEndsTheHomeRunSentences) {
    // Zero, a negative id and an id past the last player are the three kinds of pitcher number
    // that can't be looked up.
    for (int id : {0, -3, 999}) {
        SCOPED_TRACE(id);
        CHitterFixture f;
        f.ThreeSoloHomers();
        // Entry 3 is his second home run. The first sentence has already been written and stays,
        // but the third home run and the summary of his game are dropped along with the second.
        f.Star().m_gameAtBatLog[3].m_pitcherId = id;
        const std::string body = CHitterFixture::Body(f.Write(1, {1, 1, 1, 2}));
        EXPECT_TRUE(Has(body, "His 1st blast")) << body;
        EXPECT_FALSE(Has(body, "Number 2"));
        EXPECT_FALSE(Has(body, "Overall he"));
        EXPECT_FALSE(Has(body, "Joe went"));
    }
}

TEST(ThreeHomerStory, ALosingSideOrAStrangerGetsNoStory) {
    CHitterFixture f;
    f.ThreeSoloHomers();
    // The two refusals are tested one at a time. First the Hawks lose while he is on their list;
    // then the winning score is put back and he is taken off it.
    f.Score(2, 3);
    EXPECT_TRUE(f.Write(1, {}).empty());
    f.Score(7, 3);
    f.Hawks().m_players.clear();
    EXPECT_TRUE(f.Write(1, {}).empty());
    EXPECT_EQ(StoryCount(), 0);
}

// ---- The big hitting game and the cycle ----

TEST(BigGameStory, HitsWordsAndHeadlines) {
    struct CCase {
        const char* name;
        std::vector<int> kinds; // his hits in at-bats 1..
        int headline;
        const char* expected;
    };
    const CCase cases[] = {
        {"five hits, 10 bases", {1, 2, 1, 2, 4}, 1, "Joe Star collects five hits against Millbrook Miners"},
        {"six singles", {1, 1, 1, 1, 1, 1}, 1, "Joe Star collects six hits against Millbrook Miners"},
        {"six singles, headline 11", {1, 1, 1, 1, 1, 1}, 11, "6-hit performance by Hawks' Joe Star"},
        {"ten hits", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, "Joe Star collects 10 hits against Millbrook Miners"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CHitterFixture f;
        int i = 0;
        for (int kind : c.kinds) {
            ++i;
            f.AtBat(i, kind, i);
        }
        f.SetLine(i, 1, 1);
        // Only the headline is scripted, since it is all that differs between the rows. The rest
        // comes from Write's fixed seed, and just the start of the body is checked.
        const Lines lines = f.Write(2, {c.headline});
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], c.expected);
        EXPECT_EQ(lines[1].rfind("MILLBROOK MINERS - ", 0), 0u) << lines[1]; // no blank line
    }
}

TEST(BigGameStory, APureHitterAlwaysGetsTheLateLeadsAndAClosingSentence) {
    for (double average : {0.340, 0.341}) {
        SCOPED_TRACE(average);
        CHitterFixture f;
        for (int i = 1; i <= 6; ++i)
            f.AtBat(i, 1, i);
        // No runs and no RBI means that the sentence about them is left out and takes no draw,
        // which keeps the scripts below short.
        f.SetLine(6, 0, 0);
        f.Star().m_battingRatings[0].m_avg = average;
        const std::vector<int> ranges = f.Ranges(2);
        ASSERT_GE(ranges.size(), 3u);
        EXPECT_EQ(ranges[1], 10);
        // The first lead draw is from 10 for every hitter. Only above .340 does a draw from 4
        // follow, which gives leads 7 to 10 after 6 is added; at exactly .340 the third range must
        // be something else.
        EXPECT_EQ(ranges[2] == 4, average > 0.340);
    }
    CHitterFixture f;
    for (int i = 1; i <= 6; ++i)
        f.AtBat(i, 1, i);
    f.SetLine(6, 0, 0);
    f.Star().m_battingRatings[0].m_avg = 0.341;
    // headline 1, lead 1 then 1 + 6 = 7, singles opening and six inning flips, season 1,
    // closing 3.
    const std::string body = CHitterFixture::Body(f.Write(2, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3}), 1);
    EXPECT_TRUE(Has(body, "with a 6 hit performance on Friday.")) << body;
    // The script picks 1 at the first lead draw, yet the closing sentence appears. The second draw
    // has replaced that lead with number 7.
    EXPECT_TRUE(body.ends_with("Hawks improved it's record to 41-30, scoring 7 runs on 12 hits. ")) << body;
}

TEST(BigGameStory, ClosingSentenceSaysRunAfterOneRun) {
    CHitterFixture f;
    f.Score(1, 0);
    for (int i = 1; i <= 6; ++i)
        f.AtBat(i, 1, i);
    f.SetLine(6, 0, 0);
    // In order these are the headline, lead 6, the singles opening, six inning pieces, the season
    // sentence and closing form 2. An average of .340 or less is needed for this order, as a pure
    // hitter would take a second lead draw.
    const std::string body = CHitterFixture::Body(f.Write(2, {1, 6, 1, 1, 1, 1, 1, 1, 1, 1, 2}), 1);
    EXPECT_TRUE(body.ends_with("Hawks scored 1 run on 12 hits. ")) << body;
    // Postseason: none.
    g_league->m_isPostseason = 1;
    // The season sentence is left out of the postseason too, so this script has one draw fewer
    // than the one above.
    const std::string post = CHitterFixture::Body(f.Write(2, {1, 6, 1, 1, 1, 1, 1, 1, 1, 2}), 1);
    EXPECT_FALSE(Has(post, "scored 1 run")) << post;
}

TEST(CycleStory, CountsTheSeasonsCyclesAndNamesTheOneBefore) {
    struct CCase {
        const char* name;
        // The cycle count already includes today's, so 1 stands for the first in league history
        // and 2 prints "2nd". The form chooses the wording, and previousId is the player who did
        // it before, or 0 for nobody.
        int cycles, form, previousId;
        std::vector<const char*> expected;
    };
    const CCase cases[] = {
        {"the first", 1, 3, 0, {"1 players in league history have so far hit for the cycle, including Joe."}},
        {"the second",
         2,
         2,
         3,
         {"He's now the 2nd player in league history to hit for the cycle!",
          "Old Timer was the last player to hit for the cycle, doing it 7/4/2001."}},
        {"his own second",
         2,
         2,
         2,
         {"Joe Star was the last player to hit for the cycle, doing it 7/4/2001."}},
        {"12th", 12, 1, 0, {"He becomes the 12th player in league history collect at least a single,"}},
        {"13th", 13, 2, 0, {"He's now the 13th player"}},
        {"21st", 21, 2, 0, {"He's now the 21st player"}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CHitterFixture f;
        f.AtBat(1, 1, 1);
        f.AtBat(2, 2, 3);
        f.AtBat(3, 3, 5);
        // These four hits make the smallest possible cycle, one of each kind. In the script below
        // the double, the triple and the home run each take a form draw, while the single takes
        // none.
        f.HomeRun(4, 7, 1, 4, 400);
        f.SetLine(4, 1, 1);
        g_specialFeats->m_cycles = c.cycles;
        g_specialFeats->m_lastCyclePlayer = c.previousId;
        g_specialFeats->m_lastCycleMonth = 7;
        g_specialFeats->m_lastCycleDay = 4;
        g_specialFeats->m_lastCycleYear = 2001;
        // headline 3, lead 1, double 1, triple 1, home-run form 1, runs flip, season 1,
        // count form, previous flip true.
        const Lines lines = f.Write(3, {3, 1, 1, 1, 1, 1, 1, c.form, 1});
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], "Hawks' Joe Star hits for the cycle");
        const std::string body = CHitterFixture::Body(lines, 1);
        EXPECT_TRUE(Has(body, "by squeezing four hits out of his bat. That's not the best part, though."))
            << body;
        for (const char* part : c.expected)
            EXPECT_TRUE(Has(body, part)) << body;
        // The remark depends only on there being a player before him. It is also made when that
        // player is Joe himself, in which case his full name is used again.
        EXPECT_EQ(Has(body, "was the last player"), c.previousId != 0);
        EXPECT_EQ(g_specialFeats->m_cycles, c.cycles);
    }
}

TEST(CycleStory, ACycleInALossNeverTellsOfAWin) {
    CHitterFixture f;
    f.Score(2, 3);
    f.AtBat(1, 1, 1);
    f.AtBat(2, 2, 3);
    f.AtBat(3, 3, 5);
    f.HomeRun(4, 7, 1, 4, 400);
    f.SetLine(4, 1, 1);
    // A loss changes the lead table: the draw is from 4 here, where the big hitting game in a win
    // draws from 10. The scripted lead 1 then says "in a game against" instead of naming a win.
    const std::vector<int> ranges = f.Ranges(3);
    ASSERT_GE(ranges.size(), 2u);
    EXPECT_EQ(ranges[1], 4);
    const std::string body = CHitterFixture::Body(f.Write(3, {1, 1}), 1);
    EXPECT_TRUE(Has(body,
                    "MILLBROOK MINERS - Hawks' shortstop Joe Star accomplished a difficult feat in a game "
                    "against Millbrook Miners, hitting for the cycle"))
        << body;
    EXPECT_FALSE(Has(body, "win over"));
    // A big hitting game in a loss is not told.
    EXPECT_TRUE(f.Write(2, {}).empty());
}

TEST(CycleStory, TheNewspaperWritesBothKindsThroughTheSeam) {
    CHitterFixture f;
    f.AtBat(1, 1, 1);
    f.AtBat(2, 2, 3);
    f.AtBat(3, 3, 5);
    f.HomeRun(4, 7, 1, 4, 400);
    f.SetLine(4, 1, 1);
    CNewspaperStories stories;
    randomtest::Seed(3);
    RunInGameStep([&] {
        // The stories are asked for through g_gameStories here and not through the free function
        // that Write calls, so this test covers the hand-over itself.
        g_gameStories->WriteBigGameStory(3, f.Game(), f.Star());
        g_gameStories->WriteBigGameStory(2, f.Game(), f.Star());
    });
    randomtest::Reset();
    // The cycle has only four hits, yet the story of kind 2 is written as well. The writer itself
    // sets no minimum of five hits.
    EXPECT_EQ(StoryCount(), 2);
}

// ---- Hit details ----

TEST(HitDetails, TheSinglesSummaryListsEachSingleWithItsRuns) {
    CHitterFixture f;
    f.AtBat(1, 1, 1, 1);
    f.AtBat(2, 1, 4);
    // The out in the 5th takes no draw and leaves no gap: the commas and the "and" before the last
    // item count singles only.
    f.AtBat(3, 0, 5);
    f.AtBat(4, 1, 7);
    f.SetLine(4, 0, 1);
    // "He had singles ", inning pieces " inning ", " ", " inning ", RBI flip true, season 1.
    EXPECT_EQ(f.Details({1, 1, 2, 1, 1, 1}),
              "He had singles in the 1st inning (one RBI) , in the 4th and in the 7th inning . Joe did drive "
              "in one, he didn't score himself. He is hitting .310 this season, with 21 HR and 64 RBI. ");

    // One single: its runs end the sentence.
    struct CCase {
        // Runs on the play as stored in the log. None adds nothing, one and two have their own
        // words, and from three on the number is printed in digits.
        int runs;
        const char* expected;
    };
    const CCase cases[] = {
        {0, "He collected a single in the 3rd. "},
        {1, "He collected a single in the 3rd, driving in one run. "},
        {2, "He collected a single in the 3rd, plating two runners. "},
        {3, "He collected a single in the 3rd, plating 3 runners. "},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.runs);
        CHitterFixture g;
        g.AtBat(1, 1, 3, c.runs);
        // Runs and RBI on his line stay at 0 even when the single drove men in. The wording must
        // come from the log entry, and the separate runs and RBI sentence stays silent.
        g.SetLine(1, 0, 0);
        // The postseason removes the season sentence, so the result can be compared as a whole and
        // the script needs just the one draw for the opening.
        g_league->m_isPostseason = 1;
        EXPECT_EQ(g.Details({2}), c.expected);
    }
    // Three runs on a single of several: digits.
    CHitterFixture h;
    h.AtBat(1, 1, 2, 3);
    h.AtBat(2, 1, 6);
    h.SetLine(2, 0, 3);
    g_league->m_isPostseason = 1;
    EXPECT_TRUE(Has(h.Details({2, 2, 2, 1}), "He collected singles in the 2nd (3 RBIs) and in the 6th . "));
}

TEST(HitDetails, DoublesTakeTheirFormAndAThreeRunDoubleMayClearTheBases) {
    struct CCase {
        // The form is drawn first. With three runs a second draw follows: 1 replaces the form with
        // the bases-clearing sentence and 2 keeps form 2 as drawn. The rows with two, four and no
        // runs script one draw only.
        int runs;
        std::vector<int> draws;
        const char* expected;
    };
    const CCase cases[] = {
        {3, {2, 1}, "His 1st cleared the based, a three-run double off Pete Arm in the 5th inning."},
        {3, {2, 2}, "Number 1 in the 5th inning accounted for a three-run double."},
        {2, {4}, "In the 5th inning he belted a two-run double off Pete Arm."},
        {4, {1}, "His 1st hit was a 4-run double off Pete Arm in the 5th inning."},
        {0, {5}, "A double off Pete Arm in the 5th inning accounted for his 1st hit."},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.expected);
        CHitterFixture f;
        f.AtBat(1, 2, 5, c.runs);
        f.SetLine(1, 0, 0);
        g_league->m_isPostseason = 1;
        EXPECT_EQ(f.Details(c.draws), std::string(c.expected) + " ");
    }
}

TEST(HitDetails, ATripleAsTheFirstHitDrawnAsForm2IsLeftOut) {
    CHitterFixture f;
    f.AtBat(1, 3, 2, 1);
    f.AtBat(2, 3, 6);
    f.SetLine(2, 0, 0);
    g_league->m_isPostseason = 1;
    // Both triples take a draw of 2. The first one adds no text but still counts as a hit, which
    // is why the next is number 2.
    EXPECT_EQ(f.Details({2, 2}), "Hit number 2 followed in the 6th inning, a triple. ");
}

TEST(HitDetails, TieAndWinningRemarksFollowExtraBaseHitsOnly) {
    CHitterFixture f;
    CAtBatLogEntry& single = f.AtBat(1, 1, 3, 1);
    // The single carries a tying mark of its own, with a score of 2, so that the exact body below
    // proves that no "2-2" remark is made for it.
    single.m_isTyingHit = 1;
    single.m_scoreWhenTied = 2;
    CAtBatLogEntry& tying = f.AtBat(2, 2, 6, 1);
    tying.m_isTyingHit = 1;
    tying.m_scoreWhenTied = 4;
    f.HomeRun(3, 9, 1, 5, 415).m_isWalkOffHit = 1;
    f.SetLine(3, 1, 3);
    g_league->m_isPostseason = 1;
    // double 1, tie remark 3, home-run form 6, winning remark 2, single opening, runs flip.
    const std::string body = f.Details({1, 3, 6, 2, 2, 2});
    // Extra-base hits come first, in the order of his at-bats, and singles follow at the end even
    // if they came earlier. The hit numbers still follow the log: the double is his 2nd hit
    // because of the single before it.
    EXPECT_EQ(body,
              "His 2nd hit was a RBI double off Pete Arm in the 6th inning. The game was tied, 4-4, "
              "after the blast. In the 9th inning he unloaded a solo homerun off Pete Arm. His final hit "
              "proved to be the game winner as well! He collected a single in the 3rd, driving in one "
              "run. Joe scored one run, and he collected 3 RBI as well! ");
}

TEST(HitDetails, ACycleTellsEverySingleAndWhenTheSetIsComplete) {
    struct CCase {
        const char* name;
        std::vector<int> kinds;
        const char* afterCompletion; // the start of the sentence that follows the remark
    };
    const CCase cases[] = {
        {"home run last", {1, 2, 3, 4}, "Joe scored"},
        {"single last", {4, 3, 2, 1, 1}, "A single in the 5th"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CHitterFixture f;
        int i = 0;
        for (int kind : c.kinds) {
            ++i;
            if (kind == 4)
                f.HomeRun(i, i, 1, 2, 400);
            else
                f.AtBat(i, kind, i);
        }
        f.SetLine(i, 1, 0);
        g_league->m_isPostseason = 1;
        randomtest::Seed(2);
        const std::string body = f.Details({});
        EXPECT_EQ(Count(body, "That drive completed the cycle, causing a smile on his face!"), 1) << body;
        // Every other kind occurs once in both rows, so i less 3 is the number of singles: 1 of
        // four hits and 2 of five. Each gets its own sentence in place of the summary, whose
        // openings are ruled out below.
        EXPECT_EQ(Count(body, "A single in the "), i - 3);
        EXPECT_FALSE(Has(body, "He had"));
        EXPECT_FALSE(Has(body, "He collected"));
        const std::size_t remark = body.find("his face!");
        const std::size_t next = body.find(c.afterCompletion, remark);
        // "his face!" has nine characters and one space follows, so the next sentence must start
        // 10 further on. The start "Joe scored" depends on the draws from the seed in Details,
        // since the other wording for one run and no RBI starts with "Joe didn't".
        EXPECT_EQ(next, remark + 10) << body;
    }
}

TEST(HitDetails, RunsAndRbiSentence) {
    struct CCase {
        int runs, rbi, flip;
        const char* expected;
    };
    const CCase cases[] = {
        {1, 0, 1, "Joe didn't drive in anybody, but he scored one run. "},
        {1, 0, 2, "Joe scored one run. He didn't collect any RBIs, though. "},
        {2, 1, 1, "Joe did drive in one while scoring 2 runs on his own. "},
        {2, 1, 2, "Joe scored 2 runs, and he collected one RBI as well! "},
        {0, 3, 1, "Joe did drive in 3, he didn't score himself. "},
        {0, 3, 2, "Joe didn't scor, but he drove in 3. "},
        {0, 0, 1, ""},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.expected);
        CHitterFixture f;
        // With no at-bats there are no hits to tell, so the runs and RBI sentence is all that can
        // appear. The flip decides whether runs or RBI are named first, and two zeros give no text
        // at all.
        f.SetLine(0, c.runs, c.rbi);
        g_league->m_isPostseason = 1;
        EXPECT_EQ(f.Details({c.flip}), c.expected);
    }
}

TEST(HitDetails, SeasonSentenceForAGoodSeason) {
    struct CCase {
        // The second value is stored as the previous season's average. A draw from 2 follows the
        // first one only when the current average is above .300 and not below that value: .301
        // after 0 gets it, while .300 after 0 and .330 after .340 don't.
        double average, realLife;
        std::vector<int> ranges;
    };
    const CCase cases[] = {
        {0.301, 0.0, {3, 2}},
        {0.300, 0.0, {3}},
        {0.330, 0.340, {3}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.average);
        CHitterFixture f;
        f.SetLine(0, 0, 0);
        f.Star().m_seasonBatting.m_avg = c.average;
        f.Star().m_previousSeasonBatting.m_avg = c.realLife;
        randomtest::Seed(1);
        randomtest::RecordRanges();
        // This is called directly because Details scripts results and doesn't record ranges. The
        // text it leaves pending is dropped by the fixture's destructor.
        StoryHitDetails(f.Star());
        EXPECT_EQ(randomtest::TakeRequestedRanges(), c.ranges);
        randomtest::Reset();
    }
    CHitterFixture f;
    f.SetLine(0, 0, 0);
    // The printed average is the stored one: the text says .301 although 98 hits in 316 at bats
    // would make .310.
    f.Star().m_seasonBatting.m_avg = 0.301;
    f.Star().m_previousSeasonBatting.m_avg = 0;
    EXPECT_EQ(f.Details({1, 2}),
              "This season has been a good one for him so far, as he has 98 hits in 316 at bats, resulting "
              "in a .301 batting average. ");
}

TEST(HitDetails, ABadPitcherOrZoneStopsOrKeepsTheWordBefore) {
    for (int id : {0, 999}) {
        SCOPED_TRACE(id);
        CHitterFixture f;
        f.AtBat(1, 2, 1);
        f.AtBat(2, 1, 3);
        f.AtBat(3, 1, 5);
        f.Star().m_gameAtBatLog[1].m_pitcherId = id;
        f.SetLine(3, 1, 1);
        // The bad id sits on the first hit told, so the whole text stays empty. The two good
        // singles and the runs and RBI sentence are given up as well.
        EXPECT_EQ(f.Details({}), "");
        f.Star().m_gameAtBatLog[1].m_pitcherId = 10;
        // Now the bad id is on the last single. What was already added stays, broken off after the
        // 3rd inning, and neither the end of the list nor the runs and RBI sentence follows.
        f.Star().m_gameAtBatLog[3].m_pitcherId = id;
        g_league->m_isPostseason = 1;
        EXPECT_EQ(f.Details({1, 1, 1}),
                  "His 1st hit was a double off Pete Arm in the 1st inning. He had singles "
                  "in the 3rd inning ");
    }
    CHitterFixture f;
    f.HomeRun(1, 1, 1, 3, 400);
    // Seven runs and zone 12 have no words of their own, so the words found for the home run
    // before are used again: "solo" from its one run and "left-center" from its zone 3. The
    // distance, 420, is still this home run's own.
    f.HomeRun(2, 2, 7, 12, 420);
    f.SetLine(2, 0, 0);
    g_league->m_isPostseason = 1;
    // Form 2, then form 3 (the 2nd of 1 3 4 5 6 7).
    EXPECT_EQ(f.Details({2, 2}),
              "Number 1 in the 1st inning, a shot estimated 400 at feet, cleared the wall in "
              "left-center. A pitch from Pete Arm in the 2nd inning left his bat for a solo "
              "homerun, landing 420 feet from home plate in left-center. ");
}
