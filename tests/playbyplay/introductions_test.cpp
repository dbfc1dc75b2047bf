// The pitcher's and the batter's introductions with the batter's season remarks: each case
// scripts the draws (and the key that answers a pause) and checks the lines said, the n of
// the draws and what the introduction leaves behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "gamescreen/PromptingGameScreen.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Player.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "support/PbpFixture.h"
#include "ui/drawing.h"

namespace {

using Lines_ = std::vector<std::string>;
using Draws = std::vector<int>;

// Compared with the whole drawn text, so it has to match the prompt letter for letter or no pause
// would be counted.
constexpr const char* PAUSE_TEXT = "Press a key or mouse button to continue...";

class IntroductionTest : public PbpFixture {
protected:
    IntroductionTest() {
        // The game gets a screen that can prompt, so that a pause really waits and has to be
        // answered by a queued key.
        Game().m_screen = &m_screen;
        Name(Pitcher(), "Sam", "Ace");
        Name(Batter(), "Joe", "Bat");
        Game().m_teams[VISITORS]->SetName("Owls");
        Game().m_teams[HOME]->SetName("Hawks");
        // Without nicknames the lines use the team names. A test that wants a nickname sets it
        // itself, as the regular opening does with "Birds".
        Game().m_teams[VISITORS]->SetNickname("");
        Game().m_teams[HOME]->SetNickname("");
        // These numbers are the keys for records between teams: opponent 2 in a batting log, or in
        // a record against a team, means Hawks.
        Game().m_teams[VISITORS]->m_number = 1;
        Game().m_teams[HOME]->m_number = 2;
        Game().m_teams[VISITORS]->m_conference = 0;
        Game().m_teams[HOME]->m_conference = 0;
        g_league->GetConference(0).SetName("Alpha League");
        // Rounds count from 1 while the names are stored from 0, so round 1 is "Semifinal" and
        // round 2, the last one, is "Final".
        g_league->m_postseasonRoundCount = 2;
        std::snprintf(g_league->m_roundNames[0].m_name, sizeof(g_league->m_roundNames[0].m_name),
                      "Semifinal");
        std::snprintf(g_league->m_roundNames[1].m_name, sizeof(g_league->m_roundNames[1].m_name), "Final");
        g_league->m_month = 6;
        // Today is the 15th; the tests about yesterday's game log their games around day 14
        // because of it.
        g_league->m_day = 15;
        // The season length also limits how many log entries are summed, as the test with a
        // one-game season shows.
        g_league->m_seasonGames = 162;
        g_league->m_year = 2026;
    }

    // The nickname is cleared because it would take the place of first and last name in some of
    // the lines.
    static void Name(CPlayer& player, const char* first, const char* last) {
        player.SetFirstName(first);
        player.SetLastName(last);
        player.SetNickname("");
    }
    // Both helpers follow the game's pointers at the time of the call, so after a test puts in
    // another pitcher, Pitcher() means the new man.
    CPlayer& Pitcher() { return *Game().m_pitcher; }
    CPlayer& Batter() { return *Game().m_batter; }
    // The pauses shown (their line drawn, in the commentary's font) since the draw log was
    // last cleared.
    static int Pauses() {
        // A draw of the prompt in color 0 is passed over, so it does not count as a pause of its
        // own. Font and color are checked for each prompt counted.
        int pauses = 0;
        for (const CDrawRecord& record : headless::DrawLog()) {
            if (record.kind != EDrawKind::Text || record.text != PAUSE_TEXT || record.color == 0)
                continue;
            EXPECT_EQ(record.font, 1);
            EXPECT_EQ(record.color, 6);
            ++pauses;
        }
        return pauses;
    }
    // Each pause waits for one key.
    static void Keys(int count) {
        // The keys have to be queued before the introduction starts, since it does not return
        // while a pause is waiting.
        for (int i = 0; i < count; ++i)
            headless::Key(VK_SPACE);
    }
    // One game of the batter's log.
    void LogGame(int opponent, int atBats, int hits, int homeRuns, int day = 1) {
        // The entry fields filled here are one byte wide, so arguments must stay below 256.
        // Strikeouts, doubles and RBI are left for the test to fill in.
        CBattingLogEntry& entry = Batter().AppendBattingLogEntry();
        entry.m_opponent = static_cast<uint8_t>(opponent);
        entry.m_atBats = static_cast<uint8_t>(atBats);
        entry.m_hits = static_cast<uint8_t>(hits);
        entry.m_homeRuns = static_cast<uint8_t>(homeRuns);
        entry.m_day = static_cast<uint8_t>(day);
    }
    // The draws are scripted first, one number for each random choice in the order they are made.
    // Clearing the draw log lets Pauses() count this introduction alone; keys must already be
    // queued by the caller.
    Lines_ Introduce(bool reliever, const Draws& draws) {
        Script(draws);
        headless::ClearDrawLog();
        Announcer().IntroducePitcher(reliever);
        return Lines();
    }
    Lines_ IntroduceBatter(const Draws& draws) {
        Script(draws);
        Announcer().IntroduceBatter();
        return Lines();
    }

    CPromptingGameScreen m_screen;
};

// ---- Pitchers ---------------------------------------------------------------------------

TEST_F(IntroductionTest, ARelieverShowsHisFiguresAndPausesFromFiveInnings) {
    CSeasonPitchingLine& season = Pitcher().m_seasonPitching;
    // Four innings lie just below the limit: one draw for the phrase, no figures and no pause. The
    // table further down uses five.
    season.m_innings = 4;
    season.m_era = 3.5;
    EXPECT_EQ(Introduce(true, {1}), (Lines_{"The new pitcher for Hawks: Sam Ace."}));
    EXPECT_EQ(Pitcher().m_introduced, 1);
    EXPECT_EQ(Pauses(), 0) << "no key was scripted: a pause would have failed the test";

    struct Case {
        const char* name;
        // The rank goes into element 7 of the leader ranks. Rank 1 gives "leads" and rank 5 is
        // still mentioned; rank 0 and rank 6 add nothing.
        int wins, losses, saves, savesRank;
        Draws draws;
        Lines_ figures;
    };
    // The first draw picks the phrase, and 2 gives "Now pitching for". The second is the coin for
    // the opponents' average: 1 leaves it out, 2 adds the .250 line.
    const Case cases[] = {
        {"no record: the ERA line only", 0, 0, 0, 0, {2, 1}, {"He has an ERA of 3.50,"}},
        {"wins and losses run together",
         5,
         2,
         0,
         6,
         {2, 1},
         {"He has an ERA of 3.50,", "with 5 wins,2 losses,"}},
        {"one of each", 1, 1, 1, 0, {2, 1}, {"He has an ERA of 3.50,", "with 1 win,1 loss,1 save."}},
        {"opponents' average and the saves leader",
         0,
         0,
         12,
         1,
         {2, 2},
         {"He has an ERA of 3.50,", "and opponents are batting .250 against him.",
          "He leads the Alpha League in saves with 12!"}},
        {"5th in saves",
         0,
         0,
         9,
         5,
         {2, 2},
         {"He has an ERA of 3.50,", "and opponents are batting .250 against him.",
          "He is 5th in saves in the Alpha League with 9!"}},
    };
    season.m_innings = 5;
    season.m_avgAgainst = 0.25;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        season.m_wins = static_cast<uint8_t>(k.wins);
        season.m_losses = static_cast<uint8_t>(k.losses);
        season.m_saves = static_cast<uint8_t>(k.saves);
        Pitcher().m_leaderRanks[7] = static_cast<int16_t>(k.savesRank);
        Keys(1);
        SelectFontIndex(2); // a screen drawn before may leave the big font
        Lines_ expected = {"Now pitching for Hawks: Sam Ace."};
        expected.insert(expected.end(), k.figures.begin(), k.figures.end());
        EXPECT_EQ(Introduce(true, k.draws), expected);
        EXPECT_EQ(Pauses(), 1);
        EXPECT_TRUE(Game().m_pbpLines.empty()) << "the pause clears the box";
        // An emptied box still counts one line, so 1 and not 0 is the cleared state.
        EXPECT_EQ(Game().m_pbpLineCount, 1);
    }
}

TEST_F(IntroductionTest, TheVisitingStartersFirstStartHasNoOpening) {
    // With the home team at bat the visitors' pitcher is on the mound and the game's opening is
    // already past, so the introduction starts directly with his name.
    m_play.SetHalfInning(1, HOME);
    Game().m_pitcher = &m_play.Pitcher(VISITORS);
    Name(Pitcher(), "Vic", "Road");
    // The count includes the start now being made: 1 reads as the first start, and 10 in the next
    // test as "start number 10".
    Pitcher().m_seasonPitching.m_gamesStarted = 1;
    Keys(1);
    EXPECT_EQ(Introduce(false, {2, 3, 1}),
              (Lines_{"Vic Road is starting for Owls.", "This is his first start this season."}));
    // Three draws, from 3, 3 and 2 choices. An added or dropped random choice would shift the
    // later ones, so the ranges are checked along with the lines.
    EXPECT_EQ(Ranges(), (Draws{3, 3, 2}));
    EXPECT_EQ(Pauses(), 1);
}

TEST_F(IntroductionTest, TheStartersRanksAndTheMonthRemark) {
    m_play.SetHalfInning(1, HOME); // no opening
    Game().m_pitcher = &m_play.Pitcher(VISITORS);
    Name(Pitcher(), "Sam", "Ace");
    CSeasonPitchingLine& season = Pitcher().m_seasonPitching;
    season.m_gamesStarted = 10;
    season.m_innings = 62;
    season.m_era = 2.5;
    season.m_wins = 7;
    season.m_losses = 2;
    Pitcher().m_pitchingRatings[0].m_era = 4.0;
    // Element 5 is the line used when the month is 9. The rows with months 10 and 1 get no month
    // remark and script no draw for it.
    CPitchingLine& september = Pitcher().m_pitchingByMonth[5];
    september.m_wins = 3;
    september.m_innings = 27;
    september.m_era = 1.0;
    september.m_shutouts = 1;
    struct Case {
        int eraRank, winsRank, month;
        Draws draws;
        Lines_ tail;
    };
    // ERA comes before wins. First in ERA and third in wins are joined by a comma and "too!"; with
    // no ERA rank the wins stand alone. In the month 9 row a fourth draw chooses the wording of
    // the month remark.
    const Case cases[] = {
        {1, 3, 10, {1, 3, 1}, {"He leads the Alpha League in ERA,", "he`s 3rd in wins, too!"}},
        {0, 2, 1, {1, 3, 1}, {"He is 2nd in the Alpha League in wins!"}},
        {4,
         0,
         9,
         {1, 3, 1, 2},
         {"He has the 4th best ERA in the Alpha League.", "He`s had a pretty succesful month,",
          "with a record of 3-0 and an ERA of 1.00!!", "He also pitched one shutout."}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.month);
        Pitcher().m_leaderRanks[4] = static_cast<int16_t>(k.eraRank);
        Pitcher().m_leaderRanks[5] = static_cast<int16_t>(k.winsRank);
        g_league->m_month = k.month;
        Keys(1);
        Lines_ expected = {"Sam Ace is starting for Owls.", "This is start number 10 for him.",
                           "He has an ERA of 2.50 and a record of 7-2."};
        expected.insert(expected.end(), k.tail.begin(), k.tail.end());
        EXPECT_EQ(Introduce(false, k.draws), expected);
    }
}

TEST_F(IntroductionTest, ThePostseasonOpeningTellsTheSeries) {
    Game().m_postseasonGame = true;
    // In the postseason the starts are read from the postseason line, so the regular season's
    // count plays no part in "first start in postseason".
    Pitcher().m_pitchingPostseason.m_gamesStarted = 1;
    struct Case {
        const char* name;
        int game, visitors, home, needed, round;
        bool deciding;
        Lines_ series;
    };
    // A team is one win away when its wins are one short of those needed: 4 of 5 for Owls in the
    // first row, 2 of 3 for Hawks in the fourth. In round 2, the last, the prize is the title; in
    // round 1 it is the next round by name. Round 9 lies past the stored names and gives an empty
    // name.
    const Case cases[] = {
        {"game 8 has no word",
         8,
         4,
         3,
         5,
         2,
         false,
         {"Welcome to game ", "of the Final!!", "Owls leads the series 4-3!", "So if Owls wins this one,",
          "they`ll be WORLD CHAMPIONS!!"}},
        {"tied at 3 in the last round",
         7,
         3,
         3,
         4,
         2,
         true,
         {"Welcome to game seven", "of the Final!!", "The series is tied at 3.",
          "So the winner of this one takes it all!"}},
        {"tied in an earlier round",
         5,
         2,
         2,
         3,
         1,
         true,
         {"Welcome to game five", "of the Semifinal!!", "The series is tied at 2.",
          "So the winner will advance", "to the Final!!"}},
        {"home team one win away",
         4,
         1,
         2,
         3,
         1,
         false,
         {"Welcome to game four", "of the Semifinal!!", "Hawks leads the series 2-1!",
          "So if Hawks wins this one,", "they`ll advance to the Final!!"}},
        {"a damaged round names nothing", 1, 0, 0, 4, 9, false, {"Welcome to game one", "of the !!"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Game().m_seriesGameNumber = k.game;
        Game().m_seriesWins[VISITORS] = k.visitors;
        Game().m_seriesWins[HOME] = k.home;
        Game().m_seriesWinsNeeded = k.needed;
        Game().m_postseasonRound = k.round;
        Game().m_seriesDecidingGame = k.deciding;
        Keys(1);
        Lines_ expected = k.series;
        expected.emplace_back("Sam Ace is starting for Hawks.");
        expected.emplace_back("This is his first start in postseason.");
        // The same three draws serve all rows, so the text on the series follows from the state of
        // the series and not from chance.
        EXPECT_EQ(Introduce(false, {2, 1, 3}), expected);
    }
}

TEST_F(IntroductionTest, TheRegularOpeningWelcomesMatchesAndCountsTheCrowd) {
    Game().m_teams[VISITORS]->SetNickname("Birds");
    Game().m_park = std::make_unique<CPark>();
    Game().m_attendance = 30000;
    Game().m_sellout = true;
    Pitcher().m_seasonPitching.m_gamesStarted = 1;
    // A single key is enough for the whole opening; the welcome, the crowd and the pitcher's lines
    // share one pause.
    Keys(1);
    EXPECT_EQ(
        Introduce(false, {2, 1, 3, 2, 3, 1}),
        (Lines_{"Welcome to Korvane Baseball!", "Todays game is the Birds at Hawks...",
                "It's opening day in Hawks!!!", "A crowd of 30000 is on hand tonight.", "That's a sellout!",
                "Sam Ace is starting for Hawks.", "This is his first start this season."}));
    CTeam& home = *Game().m_teams[HOME];
    CTeam& visitors = *Game().m_teams[VISITORS];
    // One home win is enough to end opening day, and the season series takes its place. The two
    // teams' records are entered as mirror images, visitors 1-4 and home 4-1, so the leader is
    // Hawks from either side.
    home.m_homeWins = 3;
    visitors.SetWinsVsTeam(2, 1);
    visitors.SetLossesVsTeam(2, 4);
    home.SetWinsVsTeam(1, 4);
    home.SetLossesVsTeam(1, 1);
    Game().m_sellout = false;
    Keys(1);
    // Seven draws are scripted here where the opening day took six. With m_sellout false the
    // sellout line is gone while the attendance stays.
    EXPECT_EQ(Introduce(false, {2, 1, 2, 3, 1, 3, 1}),
              (Lines_{"Welcome to Korvane Baseball!", "Hawks will host the Birds today...",
                      "The season series between both teams...", "is led by Hawks, 4-1.",
                      "30000 fans have come to the ballpark today.", "Sam Ace is starting for Hawks.",
                      "This is his first start this season."}));
}

// ---- Batters -----------------------------------------------------------------------------

TEST_F(IntroductionTest, TheOpeningAndTheNameLine) {
    // The leadoff line replaces the phrase drawn before it; the number needs two coins.
    Batter().m_uniformNumber = 24;
    EXPECT_EQ(IntroduceBatter({3, 1, 1, 1, 2}), (Lines_{"Leading off for Owls...", "Number 24, Joe Bat."}));
    EXPECT_EQ(Ranges(), (Draws{6, 2, 2, 2, 2}));

    // A run in the current inning means that somebody has batted, so the leadoff line no longer
    // applies and the drawn phrase is said.
    Game().m_runsByInning[Game().InningRow()][VISITORS] = 1;
    Batter().m_gameBatting.m_plateAppearances = 1;
    LineupSlot(*Game().m_teams[VISITORS], 0).m_position = 12; // a pinch runner
    // For a pinch runner there is no fielding position to put before the name. The opening is
    // repeated in its place, and two draws are enough.
    EXPECT_EQ(IntroduceBatter({1, 2}), (Lines_{"Now up...", "Now up... Joe Bat."}));
    LineupSlot(*Game().m_teams[VISITORS], 0).m_position = 2;
    Batter().SetNickname("Slugger");
    // After the phrase and the two coins for the number, a 2 spells out the position and the last
    // draw of 1 takes the nickname. The next call draws 1 and 3 there and gets "C" with the full
    // name.
    EXPECT_EQ(IntroduceBatter({6, 1, 2, 2, 1}), (Lines_{"The batter is...", "the catcher Slugger"}));
    EXPECT_EQ(IntroduceBatter({6, 1, 2, 1, 3}), (Lines_{"The batter is...", "C Joe Bat."}));
    // A slot outside the lineup starts the name line with the opening.
    Game().m_battingOrderSlot[VISITORS] = 12;
    EXPECT_EQ(IntroduceBatter({2, 2, 2}), (Lines_{"At bat...", "At bat... Joe Bat."}));
}

TEST_F(IntroductionTest, TheGameSoFar) {
    Game().m_runsByInning[Game().InningRow()][VISITORS] = 1;
    // The numbers are in the order of the assignments in the loop. In each row the plate
    // appearances equal at-bats plus walks, for instance 4 = 2 + 2 for "0 for 2 and two walks".
    struct Case {
        const char* name;
        int pa, ab, hits, doubles, triples, homeRuns, rbi, walks, strikeouts;
        Draws draws; // after the opening and the name line
        std::string remark;
    };
    // The rows run through the kinds of remark: two home runs, four hits, two doubles, no hits, a
    // first-time hit and the plain count. Their draws differ in number, since one wording asks for
    // further coins and another for none. A script too long or too short therefore points to a
    // changed branch.
    const Case cases[] = {
        {"two homers, 5 RBI", 3, 3, 2, 0, 0, 2, 5, 0, 0, {1, 2}, "He already has 2 homeruns with 5 RBI!!"},
        {"two homers, 2 RBI", 3, 3, 2, 0, 0, 2, 2, 0, 0, {2, 1, 2}, "He already has 2 dingers!"},
        {"two homers retold", 3, 3, 2, 0, 0, 2, 2, 0, 0, {2, 2, 1, 1}, "He went deep twice already."},
        {"four hits without a homer", 4, 4, 4, 0, 0, 0, 2, 0, 0, {2}, "He already has 4 hitsand 2 RBI!!"},
        {"four hits with a homer",
         4,
         4,
         4,
         0,
         0,
         1,
         2,
         0,
         0,
         {1},
         "He already has 4 base-hits with 1 HR and 2 RBI!!"},
        {"two doubles on the coin",
         3,
         3,
         2,
         2,
         0,
         0,
         3,
         0,
         0,
         {1, 2, 2},
         "He already has 2 two-baggers with 3 RBI!"},
        {"two doubles off the coin", 3, 3, 2, 2, 0, 0, 0, 0, 0, {2, 1}, "He is 2 for 3 with 2 2B."},
        {"0 for 3, two strikeouts", 3, 3, 0, 0, 0, 0, 0, 0, 2, {2, 2}, "He`s 0 for 3, striking out twice."},
        {"0 for 3, one strikeout",
         3,
         3,
         0,
         0,
         0,
         0,
         0,
         0,
         1,
         {3, 1},
         "He has no hits in 3 AB, with 1 strikeout."},
        {"0 for 2 and a walk", 3, 2, 0, 0, 0, 0, 0, 1, 0, {1, 1}, "He`s hitless in 2 at-bats, with 1 walk."},
        {"0 for 2 and two walks", 4, 2, 0, 0, 0, 0, 0, 2, 0, {2, 2}, "He`s 0 for 2, walking twice."},
        {"a first-time single", 1, 1, 1, 0, 0, 0, 0, 0, 0, {2}, "He`s 1 for 1 with a single."},
        {"a first-time homer", 1, 1, 1, 0, 0, 1, 1, 0, 0, {2, 2}, "He already homered in this game!"},
        {"2 for 2 with a triple", 2, 2, 2, 0, 1, 0, 0, 0, 0, {2}, "He`s 2 for 2 with  1 3B!"},
        {"1 for 3", 3, 3, 1, 0, 0, 0, 0, 0, 0, {1}, "He is 1 for 3."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CBattingLine& line = Batter().m_gameBatting;
        // Cleared as a whole, or a count from the previous row would remain and could bring up the
        // wrong remark.
        line = CBattingLine{};
        line.m_plateAppearances = static_cast<uint16_t>(k.pa);
        line.m_atBats = static_cast<uint16_t>(k.ab);
        line.m_hits = static_cast<uint16_t>(k.hits);
        line.m_doubles = static_cast<uint8_t>(k.doubles);
        line.m_triples = static_cast<uint8_t>(k.triples);
        line.m_homeRuns = static_cast<uint8_t>(k.homeRuns);
        line.m_rbi = static_cast<uint8_t>(k.rbi);
        line.m_walks = static_cast<uint8_t>(k.walks);
        line.m_strikeouts = static_cast<uint16_t>(k.strikeouts);
        // The usual start: 1 takes "Now up...", 2 turns the uniform number down at its first coin,
        // and 1 gives the short position "C".
        Draws draws = {1, 2, 1};
        draws.insert(draws.end(), k.draws.begin(), k.draws.end());
        EXPECT_EQ(IntroduceBatter(draws), (Lines_{"Now up...", "C Joe Bat.", k.remark}));
    }
    // An out in play in his only plate appearance: nothing more.
    Batter().m_gameBatting = CBattingLine{};
    Batter().m_gameBatting.m_plateAppearances = 1;
    Batter().m_gameBatting.m_atBats = 1;
    // The first three draws are used up and no further one is scripted, so the introduction has to
    // stop after its two lines without another choice.
    EXPECT_EQ(IntroduceBatter({1, 2, 1}).size(), 2u);
}

TEST_F(IntroductionTest, WithFewRunnersInScoringPositionAtBatsCloseAndLateIsTried) {
    Game().m_runsByInning[Game().InningRow()][VISITORS] = 1;
    Batter().m_gameBatting.m_plateAppearances = 2;
    Batter().m_gameBatting.m_atBats = 1; // nothing for today
    // Both situations hold at once, so the order in which they are tried shows: scoring position
    // first, close and late if that has too few at-bats.
    Game().m_runnersInScoringPosition = 1;
    Game().m_closeAndLate = 1;
    // Two at-bats are too few and three are enough, as the change further down shows.
    Batter().m_battingRisp.m_atBats = 2;
    CBattingLine& late = Batter().m_battingCloseAndLate;
    late.m_atBats = 5;
    late.m_hits = 2;
    late.m_homeRuns = 1;
    late.m_rbi = 3;
    // The average is entered by hand to match 2 for 5. One wording uses hits and at-bats, the
    // other this field, so the two have to agree.
    late.m_avg = 0.4;
    EXPECT_EQ(
        IntroduceBatter({1, 2, 1, 1}),
        (Lines_{"Now up...", "C Joe Bat.", "In close/late situations he's 2 for 5, with 1 HR and 3 RBI."}));
    EXPECT_EQ(IntroduceBatter({1, 2, 1, 2}),
              (Lines_{"Now up...", "C Joe Bat.",
                      "He's batting .400, with 1 HR and 3 RBI in close/late situatios."}));
    // Close and late still qualifies with its five at-bats, yet it is no longer mentioned: the
    // first situation with enough at-bats wins.
    Batter().m_battingRisp.m_atBats = 3;
    Batter().m_battingRisp.m_hits = 1;
    EXPECT_EQ(IntroduceBatter({1, 2, 1, 1}),
              (Lines_{"Now up...", "C Joe Bat.", "With runners in scoring position he's 1 for 3,",
                      "with 0 HR and 0 RBI this season."}));
}

// ---- Season remarks ----------------------------------------------------------------------

class SeasonRemarksTest : public IntroductionTest {
protected:
    // The run keeps the leadoff line away. The plate appearances of this game stay at 0, so the
    // introduction turns to the season and not to the game so far.
    SeasonRemarksTest() { Game().m_runsByInning[Game().InningRow()][VISITORS] = 1; }
    // The remarks after "Now up..." and "C Joe Bat.".
    Lines_ Remarks(const Draws& draws) {
        // The shared start of phrase, number coin and position goes in front, so a test lists just
        // the draws that belong to the remarks.
        Draws all = {1, 2, 1};
        all.insert(all.end(), draws.begin(), draws.end());
        Lines_ lines = IntroduceBatter(all);
        EXPECT_GE(lines.size(), 2u);
        // EXPECT_GE does not stop the function, so the bound keeps the erase within the list when
        // fewer than two lines were said.
        lines.erase(lines.begin(), lines.begin() + std::min<std::size_t>(2, lines.size()));
        return lines;
    }
};

TEST_F(SeasonRemarksTest, AgainstTheOpponentWithAVerdict) {
    LogGame(2, 4, 1, 0);
    // Were these ten at-bats counted as well, there would be 14 and the remark would appear; the
    // empty result also shows that opponents are kept apart.
    LogGame(3, 10, 5, 2); // another opponent
    EXPECT_TRUE(Remarks({1}).empty()) << "4 at-bats: nothing, the coin drawn";
    EXPECT_EQ(Ranges(), (Draws{6, 2, 2, 2}));
    struct Case {
        const char* name;
        int atBats, hits, homeRuns;
        Draws verdict;
        std::string line;
    };
    // Power shifts the limits for praise: .400 says nothing without a home run and is good with
    // one, while .440 needs none. At the other end three home runs do not save .150. Rows without
    // a line script no verdict draw, so none may be made for them.
    const Case cases[] = {
        {".150 with 3 HR is bad", 20, 3, 3, {1}, "BAD numbers, folks!"},
        {".200 with 3 HR says nothing", 20, 4, 3, {}, ""},
        {".400 with no HR says nothing", 20, 8, 0, {}, ""},
        {".400 with one HR is good", 20, 8, 1, {1}, "He seems to love Hawks pitchers!"},
        {".440 with no HR is good", 25, 11, 0, {3}, "That's very good hitting, folks!"},
        {".150 bad, the opponent's pitchers",
         20,
         3,
         0,
         {3},
         "Hawks pitchers have given him lots of trouble!"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Setting the count to 0 is enough to drop the earlier games; the next entry then starts
        // the log afresh.
        Batter().m_battingLogCount = 0;
        LogGame(2, k.atBats, k.hits, k.homeRuns);
        // The 1 accepts the remark about the opponent and the 2 picks the wording of the numbers;
        // the verdict's draw comes last.
        Draws draws = {1, 2};
        draws.insert(draws.end(), k.verdict.begin(), k.verdict.end());
        const Lines_ lines = Remarks(draws);
        ASSERT_EQ(lines.size(), k.line.empty() ? 2u : 3u);
        EXPECT_EQ(lines[0], "His numbers against Hawks this year:");
        if (!k.line.empty()) {
            EXPECT_EQ(lines[2], k.line);
        }
    }
}

TEST_F(SeasonRemarksTest, TheOpponentsLineSumsOnlyTheGamesInUseOfThisSeason) {
    LogGame(2, 3, 1, 0);
    LogGame(2, 3, 2, 1);
    LogGame(2, 3, 3, 0);
    // The sum is now 3 + 3 = 6 at-bats and 1 + 2 = 3 hits, hence .500. The third game is still
    // stored but must not be counted.
    Batter().m_battingLogCount = 2; // the third entry is stale
    ComputeBattingVsTeam(Batter(), 2);
    EXPECT_EQ(Batter().m_recentBatting.m_atBats, 6);
    EXPECT_EQ(Batter().m_recentBatting.m_hits, 3);
    EXPECT_DOUBLE_EQ(Batter().m_recentBatting.m_avg, 0.5);
    // A season of one game admits one entry, so 3 at-bats remain although the count says two.
    g_league->m_seasonGames = 1;
    ComputeBattingVsTeam(Batter(), 2);
    EXPECT_EQ(Batter().m_recentBatting.m_atBats, 3);
    Batter().m_battingLogCount = 5000; // damaged: the log's own bound holds
    g_league->m_seasonGames = 162;
    ComputeBattingVsTeam(Batter(), 2);
    // With the count far too high all three stored games are summed, 3 x 3 = 9, and reading stops
    // at the end of the log.
    EXPECT_EQ(Batter().m_recentBatting.m_atBats, 9);
}

TEST_F(SeasonRemarksTest, TheVenueOnlyOutsideThePostseason) {
    // The batter plays for the visitors, so the away line is the one that applies.
    Batter().m_battingAway.m_atBats = 10;
    Batter().m_battingAway.m_avg = 0.3;
    // The first 2 turns down the remark about the opponent, whose coin is drawn even with an empty
    // log; the second picks the wording. In the postseason that first coin is the only draw left.
    EXPECT_EQ(Remarks({2, 2}), (Lines_{"He's batting .300, with 0 HR and 0 RBI on the road."}));
    Game().m_postseasonGame = true;
    EXPECT_TRUE(Remarks({2}).empty());
}

TEST_F(SeasonRemarksTest, Yesterday) {
    // The log is still empty here, which the function has to accept as well.
    ComputeYesterdayBatting(Batter());
    LogGame(2, 4, 1, 0, 12);
    LogGame(2, 4, 0, 0, 14);
    Batter().m_battingLog[1].m_strikeouts = 2;
    ComputeYesterdayBatting(Batter());
    EXPECT_EQ(Batter().m_recentBatting.m_atBats, 0) << "two games in the log";
    // The last entry decides: it is from day 13, so the line stays empty even though an earlier
    // entry carries day 14.
    LogGame(2, 4, 0, 0, 13); // two days back
    ComputeYesterdayBatting(Batter());
    EXPECT_EQ(Batter().m_recentBatting.m_atBats, 0);
    Batter().m_battingLog[2].m_day = 14;
    Batter().m_battingLog[2].m_strikeouts = 2;
    // Two entries now carry day 14, yet the remark says 0 for 4 and not 0 for 8, since just the
    // last game is used.
    EXPECT_EQ(Remarks({2, 2}), (Lines_{"Yesterday he was 0 for 4, 2 K."}));
    Batter().m_battingLog[2].m_hits = 2;
    Batter().m_battingLog[2].m_doubles = 1;
    Batter().m_battingLog[2].m_rbi = 3;
    EXPECT_EQ(Remarks({2, 1}), (Lines_{"In yesterdays game he was 2 for 4, 1 2B, 3 RBI."}));
}

TEST_F(SeasonRemarksTest, TheNextPlateAppearanceDerivesTheMatchupLineAgain) {
    GiveBattingRatings(Batter(), .300, 30, 5, 20, 100, 60, 5);
    Game().ComputePitchChances();
    // Copied by value, because the same field is overwritten by yesterday's figures below. The
    // remarks and the pitch chances share m_recentBatting, so whoever needs it must compute it
    // first and not rely on what an earlier step left there.
    const CBattingLine derived = Batter().m_recentBatting;
    LogGame(2, 4, 1, 0, 14);
    LogGame(2, 4, 1, 0, 14);
    LogGame(2, 4, 1, 0, 14);
    ComputeYesterdayBatting(Batter()); // the remarks leave yesterday's game in the line
    EXPECT_EQ(Batter().m_recentBatting.m_atBats, 4);
    Game().ComputePitchChances();
    // The bytes of the whole line are compared, so a single count left over from yesterday's game
    // would be noticed.
    EXPECT_EQ(std::memcmp(&Batter().m_recentBatting, &derived, sizeof derived), 0);
}

TEST_F(SeasonRemarksTest, StreaksPinchHittingAndRanks) {
    // A hitting streak of 6 is not worth a remark. At 21 it is told and followed by "WOW!", and an
    // RBI streak of 5 gets its own line.
    Batter().m_streaks[STREAK_CURRENT_HITTING] = 6;
    EXPECT_TRUE(Remarks({2}).empty());
    Batter().m_streaks[STREAK_CURRENT_HITTING] = 21;
    Batter().m_streaks[STREAK_CURRENT_RBI] = 5;
    EXPECT_EQ(Remarks({2, 1, 2, 2}), (Lines_{"Joe has a 21-game hitting streak going!", "WOW!",
                                             "Joe has RBIs in 5 consecutive games!"}));
    // Both streaks are reset, or their lines and draws would mix into the remarks that follow.
    Batter().m_streaks[STREAK_CURRENT_HITTING] = 0;
    Batter().m_streaks[STREAK_CURRENT_RBI] = 0;

    Batter().m_gamePosition = 11;
    Batter().m_battingAsPinchHitter.m_atBats = 3;
    Batter().m_battingAsPinchHitter.m_hits = 1;
    EXPECT_EQ(Remarks({2, 1}), (Lines_{"As a pinch hitter he's 1 for 3, with 0 HR and 0 RBI."}));
    Batter().m_gamePosition = 2;

    CSeasonBattingLine& season = Batter().m_seasonBatting;
    season.m_avg = 0.31;
    season.m_homeRuns = 30;
    season.m_rbi = 90;
    // With 71 at-bats several ranks are joined into one remark; 70, tried near the end, gives a
    // separate line for each.
    season.m_atBats = 71;
    // Element 0 ranks batting average, 2 home runs and 3 RBI. A rank of 0 means that he is not
    // among the leaders and is left out.
    Batter().m_leaderRanks[0] = 3;
    Batter().m_leaderRanks[2] = 1;
    EXPECT_EQ(Remarks({2}), (Lines_{"He is 3rd in the Alpha League in batting with .310,",
                                    "he`s 1st in homeruns with 30, too!"}));
    Batter().m_leaderRanks[0] = 0;
    EXPECT_EQ(Remarks({2}), (Lines_{"He leads the Alpha League in homeruns with 30!"}));
    Batter().m_leaderRanks[0] = 1;
    // First in all three elements now, so the triple crown wording replaces the joined ranks.
    Batter().m_leaderRanks[3] = 1;
    EXPECT_EQ(Remarks({2}), (Lines_{"He leads the Alpha League in all triple crown categories,",
                                    "with .310, 30 homers and 90 RBI!! Wow, he`s hot!"}));
    season.m_atBats = 70;
    EXPECT_EQ(Remarks({2}).size(), 3u) << "70 at-bats: one line per rank";
    // A damaged conference names no league.
    Game().m_teams[VISITORS]->m_conference = 7;
    Batter().m_leaderRanks[2] = 0;
    Batter().m_leaderRanks[3] = 0;
    EXPECT_EQ(Remarks({2}), (Lines_{"He leads the  in batting with .310!"}));
}

} // namespace
