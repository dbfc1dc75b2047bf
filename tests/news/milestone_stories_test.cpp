// The career milestone stories and the career paragraphs they close with, on two
// hand-built teams with the players' history rows, game lines and at-bat logs set directly
// and the draws scripted.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "common/randomscript.h"
#include "engine/GameState.h"
#include "league/CareerTotals.h"
#include "league/Team.h"
#include "news/CareerParagraphs.h"
#include "news/MilestoneStories.h"
#include "news/StoryIndex.h"
#include "news/StoryKit.h"
#include "support/LeagueFixtures.h"
#include "support/StoryBody.h"

#include "InStep.h"

namespace {

using Lines = std::vector<std::string>;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The visiting Hawks (team 4) play at the Millbrook Miners (team 9) in front of 31234 on a
// Friday. Joe Star, the Hawks' shortstop in his 12th year, bats against the Miners' Pete
// Arm; Sam Ace pitches for the Hawks; Old Timer plays for neither.
class CMilestoneFixture {
public:
    // The order matters at the end: SetCareerHits and SetCareerHomeRuns measure what Joe already
    // has and fill only the rest, so his first three rows and current season must be in place
    // before they run.
    CMilestoneFixture() {
        // The stories' records are expected to carry day 91, so a change here has to be repeated
        // in the test that reads the headers.
        m_league->m_weekday = 5;
        m_league->m_dayNumber = 91;
        for (int side : {0, 1})
            m_game.m_teams[side] = std::make_unique<CTeam>();
        Hawks().SetName("Hawks");
        Hawks().m_number = 4;
        Miners().SetName("Millbrook Miners");
        Miners().m_number = 9;
        m_game.m_attendance = 31234;

        CPlayer& star = m_players.Add(2, "Star", 0, 6);
        star.SetFirstName("Joe");
        star.m_throws = 'R';
        star.m_experience = 12;
        // 2001 too few at-bats; 2002 and 2003 tie on OBP + SLG (.875), the earlier is his best.
        SetBattingRow(star, 0, 2001, 300, 75, 10, 40, .300, .400);
        // 175 hits in 560 at-bats are .3125, printed as .313. The four tied values (.375, .500,
        // .250, .625) are exact in binary, so the two sums are truly equal and the tie can't be
        // broken by rounding.
        SetBattingRow(star, 1, 2002, 560, 175, 31, 101, .375, .500);
        SetBattingRow(star, 2, 2003, 451, 131, 42, 99, .250, .625);
        // The running season counts towards the career totals but isn't a candidate for the best
        // year. Its 21 home runs stay below 30, so it adds no big season either.
        star.m_seasonBatting.m_atBats = 316;
        star.m_seasonBatting.m_hits = 98;
        star.m_seasonBatting.m_homeRuns = 21;
        star.m_seasonBatting.m_rbi = 64;
        CPlayer& arm = m_players.Add(10, "Arm", 0, 1, 1);
        arm.SetFirstName("Pete");
        arm.m_throws = 'R';
        CPlayer& ace = m_players.Add(12, "Ace", 0, 1, 1);
        ace.SetFirstName("Sam");
        ace.m_throws = 'R';
        ace.m_experience = 19;
        CPlayer& old = m_players.Add(3, "Timer", 0, 3);
        old.SetFirstName("Old");
        // The teams hold plain pointers to players owned by m_players. These lists decide whose
        // team a player is told under, and whether he gets a story at all.
        Hawks().m_players = {&star, &ace};
        Miners().m_players = {&arm};
        // 2000 hits, 500 home runs and 300 wins are the milestones the story tests expect by
        // default. A test that needs another total calls the setter again.
        SetCareerHits(2000);
        SetCareerHomeRuns(500);
        SetWins(300);
    }
    // Draw script and pending body are shared by all tests, so both are cleared even when a test
    // stops early.
    ~CMilestoneFixture() {
        randomtest::Reset();
        DiscardStoryBody();
    }

    CTeam& Hawks() { return *m_game.m_teams[0]; }
    CTeam& Miners() { return *m_game.m_teams[1]; }
    // The players are looked up by id instead of being kept as references, so these numbers must
    // match the ids given to Add in the constructor.
    CPlayer& Star() { return *PlayerById(2); }
    CPlayer& Arm() { return *PlayerById(10); }
    CPlayer& Ace() { return *PlayerById(12); }
    CPlayer& Timer() { return *PlayerById(3); }
    CGameState& Game() { return m_game; }

    // Replaces the whole row. The average is worked out from hits and at-bats (75 of 300 gives
    // .250), while OBP and SLG are stored as passed and needn't fit the other numbers. Home runs
    // and RBI are kept in a byte, so neither may exceed 255.
    static void SetBattingRow(CPlayer& player, int row, int year, int atBats, int hits, int homeRuns, int rbi,
                              double obp, double slg) {
        CBattingSeason& season = player.m_battingHistory[row];
        season = {};
        season.m_year = static_cast<int16_t>(year);
        season.m_atBats = static_cast<uint16_t>(atBats);
        season.m_hits = static_cast<uint16_t>(hits);
        season.m_avg = atBats > 0 ? static_cast<double>(hits) / atBats : 0;
        season.m_homeRuns = static_cast<uint8_t>(homeRuns);
        season.m_rbi = static_cast<uint8_t>(rbi);
        season.m_obp = obp;
        season.m_slg = slg;
    }
    // Rows 3.. raise Joe's career to the total: 200 hits in 800 at-bats a row at most, the
    // home runs 29 a row at most so that no big season is added.
    void SetCareerHits(int total) {
        // Taking the filled rows out of the career total leaves what lies outside them: 75 + 175 +
        // 131 + 98 = 479 hits. For a total of 2000 the rows must supply 1521, which is seven rows
        // of 200 and one of 121. Adding FilledSum back is what allows a second call with another
        // total.
        FillRows(total - GetCareerHits(Star()) + FilledSum(&CBattingSeason::m_hits), &CBattingSeason::m_hits,
                 200);
        // Four at-bats per hit make each of these rows a .250 season. For 2000 hits they add 6084
        // at-bats, which the career average in the tests depends on.
        for (int row = 3; row < CPlayer::HISTORY_ROWS; ++row) {
            CBattingSeason& season = Star().m_battingHistory[row];
            season.m_atBats = static_cast<uint16_t>(season.m_hits * 4);
        }
    }
    void SetCareerHomeRuns(int total) {
        // The same sum for home runs: 10 + 31 + 42 + 21 = 104 lie outside the filled rows, so 500
        // needs 396 more, as thirteen rows of 29 and one of 19. The hits in those rows stay as
        // they are.
        FillRows(total - GetCareerHomeRuns(Star()) + FilledSum(&CBattingSeason::m_homeRuns),
                 &CBattingSeason::m_homeRuns, 29);
    }
    // Sam's wins: 22 in 1991 and in 1992 (the earlier is his career high), 20 in 1993, the
    // rest 15 a season; 2000 innings with 700 earned runs and 1500 strikeouts in 1990.
    void SetWins(int total) {
        // For 300 wins the fixed rows take 64 and leave 236: fifteen rows of 15 and one of 11. The
        // total must cover the 64 and the current season's wins; below that, left turns negative
        // and the byte cast would wrap.
        CPlayer& ace = Ace();
        const int fixed[] = {0, 22, 22, 20};
        int left = total - ace.m_seasonPitching.m_wins;
        for (int row = 0; row < CPlayer::HISTORY_ROWS; ++row) {
            CPitchingSeason& season = ace.m_pitchingHistory[row];
            season = {};
            const int wins = row < 4 ? fixed[row] : std::min(left, 15);
            season.m_wins = static_cast<uint8_t>(wins);
            left -= wins;
            // left has already been lowered by this row, so adding wins back gives what was still
            // owed before it. The last row with wins keeps its year, and the rows after it get
            // year 0.
            season.m_year = static_cast<int16_t>(left + wins > 0 || row < 4 ? 1990 + row : 0);
        }
        // The innings and strikeouts sit in row 0, which has no wins, and the earned runs in rows
        // 1 to 7. Only the sums matter: 700 x 9 / 2000 = 3.15.
        ace.m_pitchingHistory[0].m_innings = 2000;
        ace.m_pitchingHistory[0].m_earnedRuns = 0;
        ace.m_pitchingHistory[0].m_strikeouts = 1500;
        for (int row = 1; row <= 7; ++row)
            ace.m_pitchingHistory[row].m_earnedRuns = 100; // 700 earned runs: a 3.15 ERA
    }

    // Writes the story with these first draws (the rest from the generator) and answers the
    // new story file's lines; empty when no story was written.
    Lines Write(int kind, CPlayer& player, CPlayer* pitcher, const std::vector<int>& draws) {
        // Comparing the count before and after tells a new story from an old one, since the file
        // of an earlier story would still be there to read.
        const int before = StoryCount();
        randomtest::Seed(11);
        randomtest::ScriptResults(draws);
        // The player is told as a member of whichever team in m_game lists him. The pitcher is
        // only the opponent named in the text and may be null.
        RunInGameStep([&] { WriteMilestoneStory(kind, m_game, &player, pitcher); });
        randomtest::Reset();
        if (StoryCount() == before)
            return {};
        std::istringstream in(StoryFile(StoryCount()));
        Lines lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Kind 1 is the milestone hit, 2 the home run and 3 the win. The win story names no opposing
    // player, so it passes null.
    Lines WriteHit(const std::vector<int>& draws) { return Write(1, Star(), &Arm(), draws); }
    Lines WriteHomeRun(const std::vector<int>& draws) { return Write(2, Star(), &Arm(), draws); }
    Lines WriteWin(const std::vector<int>& draws) { return Write(3, Ace(), nullptr, draws); }
    // The milestone hit of the play: kind, inning, outs and runs.
    void MilestoneHit(int kind, int inning, int outs, int runs = 0) {
        // The hit story reads these fields, not the at-bat log. The pitcher's name is taken from
        // the pointer given to Write: with a null pointer it stays empty even though the id is set
        // here.
        Star().m_milestoneHitKind = kind;
        Star().m_milestoneInning = inning;
        Star().m_milestoneOuts = outs;
        Star().m_milestoneRunsOnPlay = runs;
        Star().m_milestonePitcherId = 10;
    }
    // His home run in at-bat n of today: runs, zone, feet and inning.
    void HomeRunInAtBat(int atBat, int inning, int runs, int zone, int feet) {
        // The log is indexed by the at-bat's number, starting at 1, and the story looks at the
        // entry for the current count. When several home runs are set, the last call decides which
        // one is told, so they have to be made in playing order.
        Star().m_gameBatting.m_atBats = static_cast<uint16_t>(atBat);
        CAtBatLogEntry& entry = Star().m_gameAtBatLog[atBat];
        // Clears what an earlier call left in the same entry, so that only the values below count.
        entry = {};
        entry.m_hitKind = 4;
        entry.m_inning = inning;
        entry.m_pitcherId = 10;
        entry.m_runsOnPlay = runs;
        entry.m_sector = zone;
        entry.m_distance = feet;
    }
    // The body a paragraph builder appends, with these draws.
    template <class F> static std::string Paragraph(const std::vector<int>& draws, F build) {
        // Used for builders that only append text and write no file. Discarding before and after
        // keeps each result to what this one call added.
        DiscardStoryBody();
        randomtest::Seed(13);
        randomtest::ScriptResults(draws);
        build();
        randomtest::Reset();
        const std::string body = PendingStoryBody();
        DiscardStoryBody();
        return body;
    }
    // The ranges of every draw the story asks for, all draws scripted.
    std::vector<int> Ranges(int kind, CPlayer& player, CPlayer* pitcher, const std::vector<int>& draws) {
        // Writes a real story as well, so the story count goes up. The answer lists how many
        // choices each draw had, in order: a 2 is a coin, a 10 is one of ten quotes. An additional
        // or missing draw changes the list even when the text happens to stay the same.
        randomtest::Seed(5);
        randomtest::SetStrict(true);
        randomtest::ScriptResults(draws);
        RunInGameStep([&] { WriteMilestoneStory(kind, m_game, &player, pitcher); });
        std::vector<int> ranges = randomtest::TakeRequestedRanges();
        randomtest::Reset();
        return ranges;
    }
    // A number with no file gives an empty string, which the test of the player without a team
    // relies on.
    std::string StoryFile(int n) const {
        return m_folder.ReadFile("test.lg/news/story" + std::to_string(n) + ".txt");
    }
    // Skips the headline and joins the rest without a separator, since each wrapped line still
    // ends in its blank.
    static std::string Body(const Lines& lines) {
        std::string body;
        for (std::size_t i = 1; i < lines.size(); ++i)
            body += lines[i];
        return body;
    }

private:
    // Adds up rows 3 onwards only, the same rows FillRows writes; the two starting rows must stay
    // equal or the career setters miss their total. The member pointer is deduced because hits and
    // home runs are stored in different types.
    int FilledSum(auto CBattingSeason::*field) {
        int sum = 0;
        for (int row = 3; row < CPlayer::HISTORY_ROWS; ++row)
            sum += Star().m_battingHistory[row].*field;
        return sum;
    }
    // Fills each row up to the limit until nothing is left, then writes 0 in the others, which
    // wipes an earlier, larger fill. Whatever exceeds the limit times the number of rows is
    // dropped without notice, so the total has to fit.
    template <class T> void FillRows(int left, T CBattingSeason::*field, int most) {
        for (int row = 3; row < CPlayer::HISTORY_ROWS; ++row) {
            CBattingSeason& season = Star().m_battingHistory[row];
            // The lower bound of 0 covers a total smaller than what the fixed rows already hold.
            const int value = std::clamp(left, 0, most);
            season.*field = static_cast<T>(value);
            left -= value;
            // Looks at both fields because hits and home runs are filled by separate calls and may
            // end in different rows. Row 3 becomes 2004, continuing the years of the first three.
            if (season.m_hits != 0 || season.m_homeRuns != 0)
                season.m_year = static_cast<int16_t>(2001 + row);
        }
    }

    // The game is declared last and so goes first, which means its teams never outlive the players
    // they point to. The folder outlasts everything.
    CTempProgramFolder m_folder;
    CTestLeague m_league;
    CTestPlayers m_players;
    CGameState m_game;
};

} // namespace

// ---- The three stories ----

TEST(MilestoneStory, EachKindIsToldInTheOrderOfItsDraws) {
    // The ranges pin down which draw is which: two texts with the same number of choices could
    // otherwise swap places in the script unnoticed.
    struct CCase {
        int kind;
        std::vector<int> draws, ranges;
        std::string headline, body;
    };
    // Hit: headline 1, lead 1, hit sentence 1, early, best year, quote 3 (no remark at 2000).
    // Home run: headline 1, lead 5, late, drive 3, career 3, big seasons 1, quote 9, remark 1.
    // Win by a left-hander: headline 4, lead 1 with "southpaw" (two coins), pitching 5,
    // career 2, quote first, quote 9, career high (second form), remark 2.
    const CCase cases[] = {
        {1,
         {1, 1, 1, 1, 2, 3},
         {6, 6, 3, 2, 3, 10},
         "Joe Star collects 2000th hit against Millbrook Miners",
         "MILLBROOK MINERS - Hawks' shortstop Joe Star joined some elite company today, collecting his "
         "2000th "
         "career hit! His best year so far was 2002 where he hit .313 with 31 homeruns and 101 RBI. 'I still "
         "remember my first hit. But the one today is something special. I'll definitely keep that ball!' He "
         "hit a single in the 7th off Pete Arm for number 2000. "},
        {2,
         {1, 5, 2, 3, 3, 1, 9, 1},
         {6, 6, 2, 7, 3, 2, 10, 2},
         "Joe Star slams 500th homerun",
         "MILLBROOK MINERS - Joe Star got a standing ovation from 31234 fans in Millbrook Miners, who "
         "witnessed his historic 500th career homerun. A pitch from Pete Arm in the 8th inning left his bat "
         "for a GRAND SLAM, landing 420 feet from home plate in left-center. Along with his 500 homeruns, "
         "Joe "
         "collected 2000 hits and 304 RBI in 12 seasons. Joe has managed to hit 30+ homeruns in a season 2 "
         "times, and he topped 40 homeruns once. 'Good things happen when you put the bat on the ball.' The "
         "Hall of Fame has already reserved a place for this great player. "},
        {3,
         {4, 1, 2, 1, 5, 2, 1, 9, 2, 2},
         {4, 3, 2, 2, 5, 2, 2, 10, 2, 2},
         "Sam Ace has done it, earns 300th win",
         "MILLBROOK MINERS - Hawks' southpaw Sam Ace gained immortality by recording his 300th win in the "
         "big "
         "leagues. Sam Ace threw 112 pitches in 9 innings, 78 for strikes. He allowed one earned run while "
         "striking out 11 and walking 2. He has enmassed 1500 K's in 2000 career innings so far, and posts a "
         "3.15 lifetime ERA. 'Good things happen when you throw strikes. I'm happy I could do it for most of "
         "my career.' He set a career high with 22 wins in 1991. Ace won 20 or more games a season 3 times. "
         "It's no secret that he will once be in the Hall of Fame! The number he has put up are well worth "
         "it. "},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.kind);
        CMilestoneFixture f;
        // Each case gets the data for all three stories, since a story reads only its own part.
        // The left hand matters for the win alone, where it adds the two coins that end in
        // "southpaw".
        f.Ace().m_throws = 'L';
        f.MilestoneHit(1, 7, 1);
        // Third at-bat, 8th inning, 4 runs, zone 3 and 420 feet, which the story tells as a grand
        // slam to left-center.
        f.HomeRunInAtBat(3, 8, 4, 3, 420);
        // This is today's line only. The career figures in the story stay at 2000 innings and 1500
        // strikeouts, so the game isn't added to them.
        CPitchingLine& line = f.Ace().m_gamePitching;
        line.m_innings = 9;
        line.m_hits = 4;
        line.m_earnedRuns = 1;
        line.m_walks = 2;
        line.m_strikeouts = 11;
        f.Ace().m_gamePitches = 112;
        f.Ace().m_gameStrikes = 78;
        CPlayer& player = c.kind == 3 ? f.Ace() : f.Star();
        CPlayer* pitcher = c.kind == 3 ? nullptr : &f.Arm();
        // The story is written twice from the same draws: once in strict mode for the ranges, then
        // again for the text.
        EXPECT_EQ(f.Ranges(c.kind, player, pitcher, c.draws), c.ranges);
        const Lines lines = f.Write(c.kind, player, pitcher, c.draws);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[0], c.headline);
        EXPECT_EQ(CMilestoneFixture::Body(lines), c.body);
        EXPECT_TRUE(lines[1].rfind("MILLBROOK MINERS - ", 0) == 0) << "no blank second line";
        // A finished story must leave no pending lines behind, or they would open the next one.
        EXPECT_TRUE(g_storyLines.empty() && !g_storyCurrentLine);
    }
}

// Also covers the choice of team: the record stores the team whose list holds the player, the home
// team comes first when both do, and a player on neither list gets no story.
TEST(MilestoneStory, ItsRecordCarriesThePlayerAndHisTeamAndAStrangerGetsNone) {
    CMilestoneFixture f;
    f.HomeRunInAtBat(1, 2, 1, 4, 400);
    // Pete needs an at-bat count and a log entry of his own to tell a home run, so he borrows
    // Joe's entry.
    f.Arm().m_gameBatting.m_atBats = 1;
    f.Arm().m_gameAtBatLog[1] = f.Star().m_gameAtBatLog[1];
    // 200 + 200 + 100 make 500. The total is spread over three rows because a row keeps its home
    // runs in a byte.
    f.Arm().m_battingHistory[0].m_homeRuns = 200;
    f.Arm().m_battingHistory[1].m_homeRuns = 200;
    f.Arm().m_battingHistory[2].m_homeRuns = 100;
    // Lines left pending by an interrupted writer never reach the story.
    AppendStoryText("LEFTOVER words of another story");
    // The three calls must stay in this order, as the expected records below are matched by story
    // number.
    EXPECT_FALSE(f.WriteHit({}).empty());
    EXPECT_FALSE(f.WriteWin({}).empty());
    EXPECT_FALSE(f.Write(2, f.Arm(), &f.Ace(), {}).empty());
    // Player id and team number per story: Joe and Sam for the Hawks (4), Pete for the Miners (9).
    const int expected[][2] = {{2, 4}, {12, 4}, {10, 9}};
    for (int n = 1; n <= 3; ++n) {
        CStoryHeader header;
        ASSERT_TRUE(header.Read(n));
        EXPECT_EQ(header.m_storyNumber, n);
        EXPECT_EQ(header.m_dayNumber, 91);
        EXPECT_EQ(header.m_playerId, expected[n - 1][0]);
        EXPECT_EQ(header.m_teamIndex, expected[n - 1][1]);
    }
    EXPECT_FALSE(Has(f.StoryFile(1), "LEFTOVER"));

    // Found on both lists he is told as the home team's player.
    f.Miners().m_players.push_back(&f.Star());
    const Lines lines = f.WriteHit({3});
    EXPECT_EQ(lines.at(0), "Millbrook Miners' Joe Star gets milestone hit");
    CStoryHeader header;
    ASSERT_TRUE(header.Read(4));
    EXPECT_EQ(header.m_teamIndex, 9);

    // Timer is in the player list but on neither team. The count stays at 4 and no fifth file
    // appears.
    EXPECT_TRUE(f.Write(1, f.Timer(), &f.Arm(), {}).empty());
    EXPECT_EQ(StoryCount(), 4);
    EXPECT_TRUE(f.StoryFile(5).empty());
}

// ---- The hit story ----

TEST(HitMilestoneStory, TheHallOfFameRemarkWaitsForThe3000thHit) {
    // The remark costs a draw only when it is told, so at 2000 hits both the text and the list of
    // ranges have to be shorter.
    struct CCase {
        int hits;
        std::vector<int> remark; // the remark's coin, none when no remark is drawn
        std::string headline, ending;
    };
    const CCase cases[] = {
        {2000, {}, "Joe Star ropes 2000th career hit", "Wow. That is all I can say now. I'm thrilled.' "},
        {3000,
         {1},
         "Joe Star ropes 3000th career hit",
         "The Hall of Fame has already reserved a place for this great player. "},
        {4000,
         {2},
         "Joe Star ropes 4000th career hit",
         "It's no secret that he will once be in the Hall of Fame! "},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.hits);
        CMilestoneFixture f;
        // Runs on top of the constructor's 2000 and refills the rows: for 3000 they must hold 2521
        // hits, twelve rows of 200 and one of 121.
        f.SetCareerHits(c.hits);
        f.MilestoneHit(1, 4, 0);
        // headline 2, lead 1, sentence 1, late, career 1, quote 10, then the remark's coin.
        std::vector<int> draws = {2, 1, 1, 2, 1, 10};
        draws.insert(draws.end(), c.remark.begin(), c.remark.end());
        std::vector<int> ranges = {6, 6, 3, 2, 3, 10};
        // One more coin at the end is the only difference between the cases.
        if (!c.remark.empty())
            ranges.push_back(2);
        EXPECT_EQ(f.Ranges(1, f.Star(), &f.Arm(), draws), ranges);
        const Lines lines = f.WriteHit(draws);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.headline);
        const std::string body = CMilestoneFixture::Body(lines);
        EXPECT_TRUE(body.ends_with(c.ending)) << body;
        EXPECT_EQ(Has(body, "Hall of Fame"), !c.remark.empty());
    }
}

// The hit kind counts bases: 1 single, 2 double, 3 triple, 4 home run. Runs matter only for a home
// run, where 1 to 4 give solo, two run, three run and grand slam. Outs are told by the third form
// alone and have words for 0 to 2.
TEST(HitMilestoneStory, TellsTheHitFromItsMilestoneFields) {
    struct CCase {
        int kind, inning, outs, runs, form;
        bool pitcher;
        std::string ending; // the hit sentence ends the story (told after the career)
    };
    const CCase cases[] = {
        {1, 11, 0, 0, 1, true, "He hit a single in the 11th off Pete Arm for number 2000. "},
        {2, 7, 2, 0, 3, true,
         "With two outs in the 7th inning, Joe drilled a double, causing a standing ovation from the "
         "crowd. "},
        {3, 1, 1, 0, 3, true,
         "With one out in the 1st inning, Joe drilled a triple, causing a standing ovation from the crowd. "},
        {3, 10, 0, 0, 3, true,
         "With no outs in the 10th inning, Joe drilled a triple, causing a standing ovation from the "
         "crowd. "},
        {4, 3, 0, 2, 2, true, "His hit in the 3rd inning was a two run homerun off Pete Arm. "},
        {4, 12, 1, 4, 2, true, "His hit in the 12th inning was a grand slam off Pete Arm. "},
        {4, 5, 0, 1, 1, true, "He hit a solo homerun in the 5th off Pete Arm for number 2000. "},
        {4, 5, 0, 3, 1, true, "He hit a three run homerun in the 5th off Pete Arm for number 2000. "},
        {1, 7, 0, 0, 2, false, "His hit in the 7th inning was a single off . "},
        // A value outside the tables leaves its word empty and ends the sentence there.
        {5, 3, 0, 0, 2, true, "His hit in the 3rd inning was a "},
        {4, 3, 0, 5, 2, true, "His hit in the 3rd inning was a "},
        {1, 3, 3, 0, 3, true, "With "},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.ending);
        CMilestoneFixture f;
        f.MilestoneHit(c.kind, c.inning, c.outs, c.runs);
        // headline 1, lead 1, the form, early, career 1, quote 1.
        const Lines lines = f.Write(1, f.Star(), c.pitcher ? &f.Arm() : nullptr, {1, 1, c.form, 1, 1, 1});
        const std::string body = CMilestoneFixture::Body(lines);
        // Quote 1 ends in "Fantastic.'", so this also proves that nothing stands between the quote
        // and the hit sentence, and nothing after it.
        EXPECT_TRUE(body.ends_with("Fantastic.' " + c.ending)) << body;
    }
}

// The flip moves only the hit sentence: 1 puts it after career and quote, 2 puts it before both.
// Career always precedes the quote.
TEST(HitMilestoneStory, CareerAndQuoteComeBeforeTheHitOnATrueFlip) {
    for (const int flip : {1, 2}) {
        CMilestoneFixture f;
        f.MilestoneHit(1, 7, 0);
        const std::string body = CMilestoneFixture::Body(f.WriteHit({1, 1, 1, flip, 1, 10}));
        const std::size_t career = body.find("In 12 years of big league action so far, Joe has compiled");
        const std::size_t quote = body.find("'Wow.");
        const std::size_t hit = body.find("He hit a single");
        // Needed before the comparisons: a sentence that isn't found has the largest possible
        // position, so "quote before hit" would pass with no hit sentence at all.
        ASSERT_NE(career, std::string::npos);
        ASSERT_NE(quote, std::string::npos);
        ASSERT_NE(hit, std::string::npos);
        EXPECT_LT(career, quote);
        if (flip == 1)
            EXPECT_LT(quote, hit);
        else
            EXPECT_LT(hit, career);
    }
}

// ---- The home-run story ----

TEST(HomeRunMilestoneStory, TellsTheDriveOfThisAtBat) {
    // Form 3 is missing here because the test of all three kinds already tells it.
    struct CCase {
        int form;
        std::string sentence;
    };
    const CCase cases[] = {
        {1, "The historic drive, a GRAND SLAM off Pete Arm in the 8th inning, landed an estimated 420 feet "
            "from home "
            "plate."},
        {2, "He hit number 500 in the 8th inning, a shot estimated 420 at feet which cleared the wall in "
            "left-center."},
        {4, "His historic shot, off Pete Arm in the 8th inning, was a GRAND SLAM and cleared the fence in "
            "left-center."},
        {5,
         "A 420 feet drive to left-center marked his 500th career bomb, a GRAND SLAM off Pete Arm in the 8th "
         "inning."},
        {6, "In the 8th inning he unloaded his 500th blast off Pete Arm."},
        {7, "His monumental drive, a GRAND SLAM off Pete Arm in the 8th inning, cleared the fence in "
            "left-center."},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.form);
        CMilestoneFixture f;
        // Inning 2, two runs, zone 6 and 380 feet differ from the milestone drive in each value,
        // so reading the wrong log entry would show up in the sentence.
        f.HomeRunInAtBat(1, 2, 2, 6, 380); // an earlier homer of the game
        f.HomeRunInAtBat(3, 8, 4, 3, 420);
        // headline 2, lead 1, late, the form, career 2, big seasons 2, quote 1, remark 2.
        const Lines lines = f.WriteHomeRun({2, 1, 2, c.form, 2, 2, 1, 2});
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "Joe Star ropes 500th career homerun");
        const std::string body = CMilestoneFixture::Body(lines);
        // The text on both sides of the sentence is part of the search, so the drive must stand
        // directly between the lead and the best year.
        EXPECT_TRUE(
            Has(body, "collecting his 500th career homerun! " + c.sentence + " Perhaps his best year"))
            << body;
        EXPECT_TRUE(body.ends_with("It's no secret that he will once be in the Hall of Fame! ")) << body;
    }
}

// Unlike hits, home runs get the Hall of Fame remark at 500 and at 600 alike.
TEST(HomeRunMilestoneStory, EveryTotalGetsARemarkAndOddValuesLeaveWordsEmpty) {
    CMilestoneFixture f;
    f.SetCareerHomeRuns(600);
    // At-bat 14 is the last one whose entry the story reads, so it must still be told in full.
    // Zone 9 gives right-center.
    f.HomeRunInAtBat(14, 11, 1, 9, 401);
    Lines lines = f.WriteHomeRun({1, 1, 2, 2, 1, 1, 1, 1});
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Joe Star slams 600th homerun");
    std::string body = CMilestoneFixture::Body(lines);
    EXPECT_TRUE(Has(body,
                    "He hit number 600 in the 11th inning, a shot estimated 401 at feet which cleared the "
                    "wall in right-center."))
        << body;
    EXPECT_TRUE(body.ends_with("The Hall of Fame has already reserved a place for this great player. "));

    // A zone and runs outside the tables.
    f.HomeRunInAtBat(2, 4, 7, 12, 399);
    // An unknown zone only leaves a gap and the sentence runs on to its full stop. An unknown
    // number of runs, in the next check, breaks the sentence off where the word should be.
    body = CMilestoneFixture::Body(f.WriteHomeRun({1, 1, 2, 2, 1, 1, 1, 1}));
    EXPECT_TRUE(Has(body, "which cleared the wall in . In 12 years")) << body;
    body = CMilestoneFixture::Body(f.WriteHomeRun({1, 1, 2, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(Has(body, "The historic drive, a In 12 years")) << body;

    // Past the 14th at-bat no entry is read: every word of the drive stays empty.
    f.HomeRunInAtBat(14, 11, 1, 9, 401);
    // Entry 14 is still filled in, so a story that fell back on the last entry would print "11th"
    // here.
    f.Star().m_gameBatting.m_atBats = 15;
    body = CMilestoneFixture::Body(f.WriteHomeRun({1, 1, 2, 6, 1, 1, 1, 1}));
    EXPECT_TRUE(Has(body, "career homerun! In the In 12 years")) << body;
}

// ---- The win story ----

TEST(WinMilestoneStory, TellsThePitchingLineAndTheCareer) {
    // The two counts follow different rules. Earned runs read "one earned run" for 1 and take the
    // plural for 0, while hits stay singular for both 0 and 1 and take the plural from 2.
    struct CCase {
        int innings, thirds, hits, earnedRuns;
        std::string over;
    };
    // 6 innings and 2 thirds print as 6.2; with no thirds the point is dropped.
    const CCase cases[] = {
        {9, 0, 1, 1, "Over 9 innings he allowed one earned run and 1 hit."},
        {6, 2, 0, 0, "Over 6.2 innings he allowed 0 earned runs and 0 hit."},
        {7, 1, 2, 3, "Over 7.1 innings he allowed 3 earned runs and 2 hits."},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.over);
        CMilestoneFixture f;
        CPitchingLine& line = f.Ace().m_gamePitching;
        line.m_innings = static_cast<uint16_t>(c.innings);
        line.m_thirds = static_cast<uint8_t>(c.thirds);
        line.m_hits = static_cast<uint16_t>(c.hits);
        line.m_earnedRuns = static_cast<uint8_t>(c.earnedRuns);
        line.m_walks = 3;
        line.m_strikeouts = 8;
        // headline 3, lead 2, pitching 3, career 1, career high first, its form 1, quote 2, remark 1.
        const Lines lines = f.WriteWin({3, 2, 3, 1, 2, 1, 2, 1});
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "Hawks' Sam Ace wins #300");
        // The whole body after the lead is matched in one piece, which fixes the order too:
        // today's line, career, career high, quote, remark. The 3 seasons of 20 wins are the 22,
        // 22 and 20 set in the fixture.
        EXPECT_TRUE(
            Has(CMilestoneFixture::Body(lines),
                "winning his 300th game! He struck out 8 and walked 3. " + c.over +
                    " His career features a 3.15 ERA, along with 1500 K's in 2000 innings. He has won 20 "
                    "games 3 times in his career, setting a career high with 22 wins in 1991. 'It's hard "
                    "to believe that I did it. I want to thank my family, my friends and my teammates!' "
                    "The Hall of Fame is already waiting for this great player. "))
            << CMilestoneFixture::Body(lines);
    }
}

// A right-hander has one word and costs no draw. For a left-hander the first coin gives
// "left-hander" on 1, otherwise a second one decides between "southpaw" (1) and "lefty" (2). Lead
// 2 doesn't mention the hand and tosses no coin even for a left-hander.
TEST(WinMilestoneStory, NamesTheHandInLeadsOneAndThree) {
    struct CCase {
        char throws;
        int lead;
        std::vector<int> hand; // the hand's coins
        std::string words;
    };
    const CCase cases[] = {
        {'R', 1, {}, "Hawks' right-hander Sam Ace gained immortality"},
        {'R', 3, {}, "Hawks' right-hander Sam Ace had already some highlights"},
        {'L', 1, {1}, "Hawks' left-hander Sam Ace gained immortality"},
        {'L', 3, {2, 1}, "Hawks' southpaw Sam Ace had already some highlights"},
        {'L', 1, {2, 2}, "Hawks' lefty Sam Ace gained immortality"},
        {'L', 2, {}, "Hawks' players had every reason to congratulate Sam Ace"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.words);
        CMilestoneFixture f;
        f.Ace().m_throws = c.throws;
        // The hand's coins go between the lead and the pitching sentence, so all later draws shift
        // by their number.
        std::vector<int> draws = {1, c.lead};
        draws.insert(draws.end(), c.hand.begin(), c.hand.end());
        draws.insert(draws.end(), {1, 1, 1, 1, 1, 1}); // pitching, career, order, quote, high, remark
        const std::vector<int> ranges = f.Ranges(3, f.Ace(), nullptr, draws);
        ASSERT_GT(ranges.size(), 2 + c.hand.size());
        // Headline and lead take positions 0 and 1. With two coins the pitching sentence and its
        // range of 5 sit at position 4; a coin too many or too few would put a 2 there or skip
        // past it.
        EXPECT_EQ(ranges[2 + c.hand.size()], 5) << "the pitching sentence follows the hand's coins";
        EXPECT_TRUE(Has(CMilestoneFixture::Body(f.WriteWin(draws)), c.words));
    }
}

// ---- The career paragraphs ----

TEST(CareerParagraphs, BigHomerSeasonsCountStoredRowsAndTheCurrentSeason) {
    // A season of 40 counts in both groups: stored 39 and a current 40 give two seasons of 30 or
    // more and one of 40 or more. Both limits are inclusive.
    struct CCase {
        std::vector<int> rows;
        int season;
        int thirties, forties;
        std::string told;
    };
    const CCase cases[] = {
        {{}, 0, 0, 0, "30+ homeruns in a season 0 times, hitting 40 bombs 0 times."},
        {{31, 12}, 0, 1, 0, "30+ homeruns in a season 1 times, hitting 40 bombs 0 times."},
        {{40}, 0, 1, 1, "30+ homeruns in a season 1 times, hitting 40 bombs once."},
        {{45, 29, 41}, 0, 2, 2, "30+ homeruns in a season 2 times, hitting 40 bombs 2 times."},
        {{29, 39}, 30, 2, 0, "30+ homeruns in a season 2 times, hitting 40 bombs 0 times."},
        {{39}, 40, 2, 1, "30+ homeruns in a season 2 times, hitting 40 bombs once."},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.told);
        CMilestoneFixture f;
        CPlayer& star = f.Star();
        // The fixture's own rows hold 31 and 42 home runs, which would be counted along with those
        // of the case.
        for (CBattingSeason& row : star.m_battingHistory)
            row.m_homeRuns = 0;
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            star.m_battingHistory[i].m_homeRuns = static_cast<uint8_t>(c.rows[i]);
        star.m_seasonBatting.m_homeRuns = static_cast<uint8_t>(c.season);
        EXPECT_EQ(StoryCountHomerSeasons(star, 30), c.thirties);
        EXPECT_EQ(StoryCountHomerSeasons(star, 40), c.forties);
        EXPECT_EQ(CMilestoneFixture::Paragraph({2}, [&] { StoryBigHomerSeasonsSentence(star); }),
                  "Joe hit " + c.told + " ");
    }
    // Back to the fixture's seasons: 31 and 42 both reach 30 and only 42 reaches 40. The current
    // 21 and the filled rows of at most 29 add nothing.
    CMilestoneFixture f;
    EXPECT_EQ(CMilestoneFixture::Paragraph({1}, [&] { StoryBigHomerSeasonsSentence(f.Star()); }),
              "Joe has managed to hit 30+ homeruns in a season 2 times, and he topped 40 homeruns once. ");
}

// Seasons are ranked by OBP plus SLG. In the first case row 0 has the better sum, 1.000 against
// .700, but its 450 at-bats are one too few, so row 1 wins.
TEST(CareerParagraphs, TheBestSeasonNeedsMoreThan450AtBatsAndTheEarlierRowWinsATie) {
    struct CRow {
        int atBats;
        double obp, slg;
    };
    struct CCase {
        std::vector<CRow> rows;
        int best;
    };
    // Row 0 is also the answer when nothing qualifies, as in the last two cases. The result alone
    // therefore doesn't tell whether a best season exists.
    const CCase cases[] = {
        {{{450, .400, .600}, {451, .300, .400}}, 1},
        {{{500, .375, .500}, {600, .250, .625}, {451, .250, .500}}, 0},
        {{{300, .400, .600}, {460, .300, .300}, {470, .350, .350}}, 2},
        {{{100, .400, .600}, {450, .400, .600}}, 0},
        {{}, 0},
    };
    for (const CCase& c : cases) {
        CMilestoneFixture f;
        CPlayer& star = f.Star();
        // Empties the filled rows as well, whose 800 at-bats would pass the limit.
        for (CBattingSeason& row : star.m_battingHistory)
            row = {};
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            CMilestoneFixture::SetBattingRow(star, static_cast<int>(i), 2001 + static_cast<int>(i),
                                             c.rows[i].atBats, 0, 0, 0, c.rows[i].obp, c.rows[i].slg);
        EXPECT_EQ(StoryBestBattingSeasonRow(star), c.best);
    }

    // The current season is never the best one; without a qualifying row, row 0 is named.
    CMilestoneFixture f;
    // Brings both good seasons under the limit. The filled rows have enough at-bats, but FillRows
    // gives them no OBP or SLG to win with.
    f.Star().m_battingHistory[1].m_atBats = 400;
    f.Star().m_battingHistory[2].m_atBats = 400;
    f.Star().m_seasonBatting.m_atBats = 600;
    EXPECT_EQ(CMilestoneFixture::Paragraph({2}, [&] { StoryCareerBattingSummary(f.Star()); }),
              "His best year so far was 2001 where he hit .250 with 10 homeruns and 40 RBI. ");
    // An emptied row 0 is still named, and its zeros are printed as they are: year 0 and .000.
    f.Star().m_battingHistory[0] = {};
    const std::string power = CMilestoneFixture::Paragraph({2}, [&] { StoryCareerPowerSummary(f.Star()); });
    EXPECT_TRUE(
        power.starts_with("Perhaps his best year so far was 0 where he hit .000 with 0 homeruns and 0 RBI. "))
        << power;
}

// The two halves of the sentence draw on different seasons. A current season of 25 wins isn't the
// career high, which stays at the stored 18, but it does count among the seasons of 20 or more.
TEST(CareerParagraphs, TheCareerHighIsTheEarliestStoredSeasonWithTheMostWins) {
    struct CCase {
        std::vector<int> rows;
        int season;
        std::string told; // the second form
    };
    const CCase cases[] = {
        {{15, 22, 22, 20},
         0,
         "He set a career high with 22 wins in 1991. Ace won 20 or more games a season 3 times. "},
        {{15, 18},
         25,
         "He set a career high with 18 wins in 1991. Ace won 20 or more games a season 1 times. "},
        {{20}, 21, "He set a career high with 20 wins in 1990. Ace won 20 or more games a season 2 times. "},
        {{}, 0, "He set a career high with 0 wins in 1990. Ace won 20 or more games a season 0 times. "},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.told);
        CMilestoneFixture f;
        CPlayer& ace = f.Ace();
        // Only the wins are cleared. The years set by SetWins stay, so row 0 is still 1990 and row
        // 1 is 1991.
        for (int row = 0; row < CPlayer::HISTORY_ROWS; ++row)
            ace.m_pitchingHistory[row].m_wins = 0;
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            ace.m_pitchingHistory[i].m_wins = static_cast<uint8_t>(c.rows[i]);
        ace.m_seasonPitching.m_wins = static_cast<uint8_t>(c.season);
        EXPECT_EQ(CMilestoneFixture::Paragraph({2}, [&] { StoryCareerPitchingSummary(ace); }), c.told);
    }
    CMilestoneFixture f;
    // The limit is inclusive: both seasons of exactly 22 wins count.
    EXPECT_EQ(StoryCountWinSeasons(f.Ace(), 22), 2);
    EXPECT_EQ(CMilestoneFixture::Paragraph({1}, [&] { StoryCareerPitchingSummary(f.Ace()); }),
              "He has won 20 games 3 times in his career, setting a career high with 22 wins in 1991. ");
}

TEST(CareerParagraphs, CareerSentencesPrintTheYearsAsTheyAre) {
    CMilestoneFixture f;
    f.Star().m_experience = 1;
    // The at-bats are 300 + 560 + 451 in the first rows, 316 this season and 6084 in the filled
    // rows. 2000 / 7711 is .2594.
    const std::string avg = ".259"; // 2000 hits in 7711 at-bats
    EXPECT_EQ(CMilestoneFixture::Paragraph({1}, [&] { StoryCareerBattingSummary(f.Star()); }),
              "In 1 years of big league action so far, Joe has compiled a batting average of " + avg +
                  ", along with 500 homeruns and 304 RBI. ");
    EXPECT_EQ(CMilestoneFixture::Paragraph({3}, [&] { StoryCareerBattingSummary(f.Star()); }),
              "Along with his 2000 hits, Joe collected 500 homeruns and 304 RBI in 1 seasons. ");
    // Two draws: the first picks the career sentence, the second the form of the sentence on big
    // home run seasons that follows it.
    EXPECT_EQ(CMilestoneFixture::Paragraph({1, 1}, [&] { StoryCareerPowerSummary(f.Star()); }),
              "In 1 years of big league action so far, Joe has compiled a batting average of " + avg +
                  ", along with 2000 hits and 304 RBI. Joe has managed to hit 30+ homeruns in a season 2 "
                  "times, "
                  "and he topped 40 homeruns once. ");
}

// Both builders share one numbering, so the same draw has to give the same quote except where the
// words depend on hitting or winning.
TEST(CareerParagraphs, TheQuotesOfHitterAndPitcherDifferInThreeAndNine) {
    for (int q = 1; q <= 10; ++q) {
        SCOPED_TRACE(q);
        const std::string hit = CMilestoneFixture::Paragraph({q}, [] { StoryMilestoneHitQuote(); });
        const std::string win = CMilestoneFixture::Paragraph({q}, [] { StoryMilestoneWinQuote(); });
        // Compares two truth values, so it fails both when a shared quote differs and when quote 3
        // or 9 turns out the same.
        EXPECT_EQ(hit == win, q != 3 && q != 9);
        EXPECT_EQ(hit.front(), '\'');
    }
    EXPECT_EQ(
        CMilestoneFixture::Paragraph({3}, [] { StoryMilestoneWinQuote(); }),
        "'I still remember my first win. But the one today is something special. I'll definitely keep it "
        "in my heart!' ");
    EXPECT_EQ(CMilestoneFixture::Paragraph({7}, [] { StoryMilestoneHitQuote(); }),
              "'My firends always told me that I will do it one day. I never believed it. Good that I was "
              "wrong!' ");
}
