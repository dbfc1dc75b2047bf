// Injuries, substitutions and the fight; the half-inning, score, game-over and series
// summaries; the hit follow-ups with their records. Each case scripts the draws and checks
// the lines said and what the narration leaves in the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "common/randomscript.h"
#include "gamescreen/PromptingGameScreen.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "support/PbpFixture.h"

namespace {

using Lines_ = std::vector<std::string>;
using Draws = std::vector<int>;

// Gives the narration a complete setting: named teams with numbers, a league with two postseason
// rounds, and a screen that can ask for a key. Tests change the game's fields, announce one code
// and compare the lines, then look at the flags and counters that the narration left behind.
class SummariesTest : public PbpFixture {
protected:
    SummariesTest() {
        // The game gets the address of a member of this fixture and does not own it. The
        // assignment is in the body because the member is built by then.
        Game().m_screen = &m_screen;
        Name(*Game().m_pitcher, "Sam", "Ace");
        Name(*Game().m_batter, "Joe", "Bat");
        CTeam& visitors = *Game().m_teams[VISITORS];
        CTeam& home = *Game().m_teams[HOME];
        visitors.SetName("Owls");
        home.SetName("Hawks");
        // The number and conference are also keys. The record test finds the visitors' entries in
        // the book under team 1 and conference 0, so a change here has to be made there too.
        visitors.m_number = 1;
        home.m_number = 2;
        visitors.m_conference = 0;
        home.m_conference = 0;
        // Rounds count from 1 in the game and from 0 in the name table: round 1 is
        // m_roundNames[0], the Semifinal, and round 2 the Final. Being equal to the round count of
        // 2, round 2 is the one that ends the season.
        g_league->m_postseasonRoundCount = 2;
        g_league->m_isPostseason = 0;
        g_league->m_year = 2026;
        std::snprintf(g_league->m_roundNames[0].m_name, sizeof(g_league->m_roundNames[0].m_name),
                      "Semifinal");
        std::snprintf(g_league->m_roundNames[1].m_name, sizeof(g_league->m_roundNames[1].m_name), "Final");
        // Mid-inning with a run in: nothing here introduces anybody.
        Game().m_runsByInning[Game().InningRow()][VISITORS] = 1;
    }
    static void Name(CPlayer& player, const char* first, const char* last) {
        player.SetFirstName(first);
        player.SetLastName(last);
        player.SetNickname("");
    }
    CPlayer& Batter() { return *Game().m_batter; }
    Lines_ Tell(int code, const Draws& draws) {
        Script(draws);
        NewSequence();
        Announcer().Announce(Game(), code);
        return Lines();
    }

    CPromptingGameScreen m_screen;
};

// ---- Interruptions --------------------------------------------------------------------------

TEST_F(SummariesTest, InjuriesByTheirSituation) {
    Game().m_injuredPlayer = &Batter();
    // The last digit selects how the injury is first described, 5, 4 and 6 here, and the 1 in the
    // tens place adds the closing wish. The codes with 0 there stop after he is taken out.
    EXPECT_EQ(Tell(MakeEventCode(EV_INJURY, 0, 0, 1, 5), {2, 1}),
              (Lines_{"It seems like Bat has been hurt...", "the trainer is talking to him...",
                      "and they have to take him out!", "Let`s hope he`s not seriously hurt."}));
    EXPECT_EQ(Tell(MakeEventCode(EV_INJURY, 0, 0, 0, 4), {1, 2}),
              (Lines_{"Bat is still laying on the ground...", "the trainer is coming on...",
                      "and they have to take him out!"}));
    EXPECT_EQ(Tell(MakeEventCode(EV_INJURY, 0, 0, 0, 6), {1, 2}),
              (Lines_{"Looks like if Bat is in pain...", "the trainer is talking to him...",
                      "and they have to take him out!"}));
    Game().m_injuredPlayer = nullptr;
    // Without a player the sentence is still said, with an empty name between its two blanks. A
    // null pointer must not stop the telling.
    EXPECT_EQ(Tell(MakeEventCode(EV_INJURY), {1, 2}).front(), "Looks like if  is really in pain...");
}

TEST_F(SummariesTest, APitchingChangeNamesTheHandAndStartsANewBox) {
    // Only L is announced as left-handed here; S, like R, comes out as RHP.
    for (const auto& [hand, text] : {std::pair{'L', "LHP"}, std::pair{'R', "RHP"}, std::pair{'S', "RHP"}}) {
        Game().m_pitcher->m_throws = hand;
        // Set to true first, so that the check at the end of the loop can see the announcement
        // clear it.
        Game().m_commentaryShown = true;
        Script({});
        Announcer().ShowCommentary(Game(), MakeEventCode(EV_PITCHING_CHANGE));
        EXPECT_EQ(Lines(), (Lines_{"There is a pitching change for Hawks:",
                                   std::string("The new pitcher is ") + text + " Sam Ace."}));
        EXPECT_FALSE(Game().m_commentaryShown);
    }
}

TEST_F(SummariesTest, DefensiveSubstitutions) {
    CTeam& home = *Game().m_teams[HOME];
    Game().m_currentTeam = &home;
    CPlayer& catcher = *FindLineupPlayer(home, 0);
    Name(catcher, "Carl", "Mask");
    LineupSlot(home, 0).m_position = 2;
    EXPECT_EQ(Tell(MakeEventCode(EV_DEFENSIVE_SUBSTITUTION, 0, 0, 0, 0), {}),
              (Lines_{"There is a new C : Carl Mask"}));
    LineupSlot(home, 0).m_position = 1;
    EXPECT_TRUE(Tell(MakeEventCode(EV_DEFENSIVE_SUBSTITUTION, 0, 0, 0, 0), {}).empty())
        << "a move to the mound";
    // The position goes back to 2 before the id is damaged. Left at 1, the slot would be silent as
    // a move to the mound, and the unknown player would not be what the test shows.
    LineupSlot(home, 0).m_position = 2;
    LineupSlot(home, 0).m_playerId = 9999;
    EXPECT_TRUE(Tell(MakeEventCode(EV_DEFENSIVE_SUBSTITUTION, 0, 0, 0, 0), {}).empty())
        << "nobody the team knows";
    // The last digit is the slot of the order, counted from 0, so nine hitters take 0 to 8 and 9
    // falls outside. It has to give no line and no access past the slots.
    EXPECT_TRUE(Tell(MakeEventCode(EV_DEFENSIVE_SUBSTITUTION, 0, 0, 0, 9), {}).empty()) << "no slot 9";
}

TEST_F(SummariesTest, APinchHitterStandsInRowOneThenThePauseEmptiesTheBox) {
    CTeam& visitors = *Game().m_teams[VISITORS];
    Game().m_currentTeam = &visitors;
    Name(*FindLineupPlayer(visitors, 3), "Pat", "Pinch");
    Game().m_pbpLineCount = 5; // the box of the play before
    // The key has to be queued before the announcement, because the pause takes it from the script
    // while ShowCommentary is still running. Clearing the draw log next limits the search below to
    // what this announcement draws.
    headless::Key(VK_SPACE);
    headless::ClearDrawLog();
    Script({});
    Announcer().ShowCommentary(Game(), MakeEventCode(EV_PINCH_HITTER, 0, 0, 0, 3));
    EXPECT_EQ(Lines(), (Lines_{"There is a pinch hitter: Pat Pinch"}));
    bool drawnInRowOne = false;
    for (const CDrawRecord& record : headless::DrawLog())
        drawnInRowOne |= record.kind == EDrawKind::Text &&
                         record.text == "There is a pinch hitter: Pat Pinch" && record.top == 507;
    EXPECT_TRUE(drawnInRowOne);
    EXPECT_EQ(headless::StepsLeft(), 0u) << "the key answered the pause";
    // Lines() still had the sentence, since the fixture keeps what was said; m_pbpLines is the
    // game's own box, which the pause has emptied. The count goes back to 1, the next row to fill.
    EXPECT_TRUE(Game().m_pbpLines.empty());
    EXPECT_EQ(Game().m_pbpLineCount, 1);
    // Nobody the team knows: no line and no pause (no key is scripted).
    LineupSlot(visitors, 3).m_playerId = 9999;
    Game().m_pbpLineCount = 5;
    // With an unknown id there is no key left to answer a pause, so this call also shows that none
    // is made. The row count still returns to 1.
    Announcer().ShowCommentary(Game(), MakeEventCode(EV_PINCH_HITTER, 0, 0, 0, 3));
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Game().m_pbpLineCount, 1);
}

TEST_F(SummariesTest, TheFightSaysThirteenLines) {
    const Lines_ lines = Tell(MakeEventCode(EV_BENCH_CLEARING_FIGHT), {2, 3, 3, 2, 2, 1, 2, 5});
    // Thirteen lines come from eight draws, so part of the text is fixed. The size is asserted
    // first because the checks below index up to 12.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "Wow, now he goes after Ace...");
    EXPECT_EQ(lines[1], "here we go...");
    EXPECT_EQ(lines[2], "Joe trys to punch the pitcher...");
    EXPECT_EQ(lines[4], "WOW!");
    EXPECT_EQ(lines[11], "he ejects both the batter and the pitcher.");
    EXPECT_EQ(lines[12], "Oh Man!");
    // The last two draws are out of 5 and pick the exclamations: 2 is "WOW!" and 5 is "Oh Man!",
    // the same pairs as in the other summaries.
    EXPECT_EQ(Ranges(), (Draws{2, 10, 10, 2, 2, 10, 5, 5}));
}

// ---- Summaries ------------------------------------------------------------------------------

TEST_F(SummariesTest, TheHalfInningSummary) {
    const int row = Game().InningRow();
    Game().m_runsByInning[row][VISITORS] = 0;
    Game().m_hitsByInning[row][VISITORS] = 2;
    // Runs and hits are read from the batting side, errors from the side in the field. In the top
    // of an inning that means the visitors' runs and hits but the home team's errors.
    Game().m_errorsByInning[row][HOME] = 1;
    m_play.SetBases(&m_play.Batter(VISITORS, 4), &m_play.Batter(VISITORS, 5), &m_play.Batter(VISITORS, 6));
    EXPECT_EQ(Tell(MakeEventCode(EV_HALF_INNING_OVER), {1}),
              (Lines_{"That`s three down...", "No runs, 2 hits, one error.", "they leave the bases loaded...",
                      "Ace gets out of a jam nicely..."}));
    m_play.SetBases(nullptr, nullptr, nullptr);
    struct Case {
        int runs;
        Lines_ tail;
    };
    // The hits stay at 2 while the runs change. Five runs add "BIG inning!", seven the stronger
    // line, and two give the plain count without a remark.
    for (const Case& k : {Case{5, {"BIG inning!", "they score 5 runs on 2 hits."}},
                          Case{7, {"WOW, what a huge inning!", "they score 7 runs on 2 hits."}},
                          Case{2, {"they score 2 runs on 2 hits."}}}) {
        Game().m_runsByInning[row][VISITORS] = k.runs;
        Lines_ expected = {"The top of the 1st is over..."};
        expected.insert(expected.end(), k.tail.begin(), k.tail.end());
        EXPECT_EQ(Tell(MakeEventCode(EV_HALF_INNING_OVER), {2, 2}), expected);
    }
    Game().m_runsByInning[row][VISITORS] = 1;
    // The game total has to match the inning's single run. With 1 in the row, 1 in the total and
    // nothing for the home team, this is the first run of the game.
    Game().m_runs[VISITORS] = 1;
    EXPECT_EQ(
        Tell(MakeEventCode(EV_HALF_INNING_OVER), {2, 1}),
        (Lines_{"That retires the side...", "nobody left on...", "Owls scores the first run of this game."}));
    // An inning past the last row reads that row.
    Game().m_inning = 200;
    Game().m_runsByInning[BY_INNING_ROWS - 1][VISITORS] = 0;
    Game().m_hitsByInning[BY_INNING_ROWS - 1][VISITORS] = 0;
    Game().m_errorsByInning[BY_INNING_ROWS - 1][HOME] = 3;
    EXPECT_EQ(Tell(MakeEventCode(EV_HALF_INNING_OVER), {1})[1], "No runs, no hits, 3 errors.");
}

TEST_F(SummariesTest, TheScoreAfterAHit) {
    struct Case {
        int inning, visitors, home;
        Draws draws;
        Lines_ lines;
    };
    // Seen from the visitors, who are at bat. A tie in the 2nd is silent, while one in the 9th is
    // told with a remark. A lead of 5 to 2 and a deficit of 1 to 2 are told, but 1 to 6 is silent
    // and takes no draws.
    const Case cases[] = {
        {2, 2, 2, {}, {}},
        {9, 3, 3, {2}, {"The game is tied at 3.", "WOW, what a close game..."}},
        {5, 5, 2, {2, 1}, {"Owls now has a 3-run lead."}},
        {5, 1, 2, {1}, {"Owls still trails by 1 runs."}},
        {5, 1, 6, {}, {}},
    };
    for (const Case& k : cases) {
        Game().m_inning = k.inning;
        m_play.SetScore(k.visitors, k.home);
        Script(k.draws);
        Announcer().NarrateScoreState();
        EXPECT_EQ(Lines(), k.lines);
    }
}

TEST_F(SummariesTest, TheGameOverAndTheShutouts) {
    CPlayer& winner = *Game().m_pitcher; // the home pitcher
    CPitchingLine& line = winner.m_gamePitching;
    // The shutout lines need exactly one pitcher in this list. Further down the same pitcher is
    // pushed a second time and the lines disappear, so it is the length that counts and not who is
    // in it.
    Game().m_pitchersUsed[HOME] = {&winner};
    m_play.SetScore(0, 3);
    Game().m_hits[VISITORS] = 6;
    line.m_hits = 6;
    line.m_strikeouts = 10;
    EXPECT_EQ(Tell(MakeEventCode(EV_GAME_OVER), {1, 2, 1}),
              (Lines_{"That`s the ballgame...", "Hawks beats Owls, 3 to 0.",
                      "Sam Ace shuts out Owls on 6 hits ,", "striking out 10!", "What a game he`s had!"}));
    m_play.SetScore(0, 8);
    line.m_hits = 2;
    Game().m_hits[VISITORS] = 2;
    line.m_strikeouts = 4;
    EXPECT_EQ(Tell(MakeEventCode(EV_GAME_OVER), {2}),
              (Lines_{"The game is over...", "Hawks destroys Owls, 8 to 0.", "Sam Ace has a 2-hit shutout,",
                      "striking out 4!"}));
    // No hit: a perfect game needs nobody on and the order turned over to its first slot.
    line.m_hits = 0;
    // Nine perfect innings are 27 batters, three times through nine hitters, so the next slot is 0
    // again (27 % 9). The last call sets slot 4 with no walks and gets the plain no-hitter.
    Game().m_battingOrderSlot[VISITORS] = 0;
    Lines_ lines = Tell(MakeEventCode(EV_GAME_OVER), {2});
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[2], "Sam Ace HAS PITCHED A PERFECT GAME!!!!");
    EXPECT_EQ(lines[6], "but not before he waived to the crowd!");
    line.m_walks = 1;
    lines = Tell(MakeEventCode(EV_GAME_OVER), {2});
    EXPECT_EQ(lines, (Lines_{"The game is over...", "Hawks destroys Owls, 8 to 0.",
                             "Sam Ace HAS PITCHED A NO-HITTER!!", "WOW! I DON`T BELIEVE IT!!",
                             "He was really untouchable today..."}));
    line.m_walks = 0;
    Game().m_battingOrderSlot[VISITORS] = 4; // extra innings ended mid-order
    EXPECT_EQ(Tell(MakeEventCode(EV_GAME_OVER), {2})[2], "Sam Ace HAS PITCHED A NO-HITTER!!");
    // Two pitchers: the result line only.
    Game().m_pitchersUsed[HOME].push_back(&winner);
    m_play.SetScore(0, 3);
    EXPECT_EQ(Tell(MakeEventCode(EV_GAME_OVER), {3}),
              (Lines_{"That`s your ballgame...", "Hawks shuts out Owls, 3 to 0."}));
}

TEST_F(SummariesTest, TheSeriesAfterThePostseasonGame) {
    Game().m_postseasonGame = true;
    // Two entries for both sides keep the lines about a single pitcher out. What remains before
    // the series is the opening and the result, two lines, which the loop below erases.
    Game().m_pitchersUsed[HOME] = {Game().m_pitcher, Game().m_pitcher};
    Game().m_pitchersUsed[VISITORS] = {&m_play.Pitcher(VISITORS), &m_play.Pitcher(VISITORS)};
    g_league->SetSeriesWins(0, 0, 2, 3);
    struct Case {
        const char* name;
        int visitors, home, needed, round, visitorsRuns, homeRuns;
        Draws draws; // after the opening and the result line
        Lines_ series;
    };
    // The wins are those before the game, and the narration adds one for the winner. In the first
    // case 2 and 1 with a home win make 2 and 2, so the series is tied; in the last, 2 and 3
    // become 2 and 4, which reaches the 4 needed and wins the round.
    const Case cases[] = {
        {"2-1 tied", 2, 1, 4, 1, 1, 2, {1, 2}, {"The series is now tied at 2.", "WOW!"}},
        {"one game back",
         1,
         3,
         4,
         1,
         5,
         2,
         {},
         {"Owls pulls one game back, but", "Hawks still leads the series 3-2!"}},
        {"a lead", 2, 2, 4, 1, 5, 2, {}, {"Owls now leads the series 3-2!"}},
        {"an earlier round won", 2, 3, 4, 1, 2, 5, {5}, {"Hawks has won the Semifinal 4-2!!", "Oh Man!"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Game().m_seriesWins[VISITORS] = k.visitors;
        Game().m_seriesWins[HOME] = k.home;
        Game().m_seriesWinsNeeded = k.needed;
        Game().m_postseasonRound = k.round;
        m_play.SetScore(k.visitorsRuns, k.homeRuns);
        Draws draws = {1, 1};
        draws.insert(draws.end(), k.draws.begin(), k.draws.end());
        Lines_ lines = Tell(MakeEventCode(EV_GAME_OVER), draws);
        lines.erase(lines.begin(), lines.begin() + 2);
        EXPECT_EQ(lines, k.series);
    }
    // The final: the title three times, two exclamations, and the farewell last.
    Game().m_seriesWins[VISITORS] = 3;
    Game().m_seriesWins[HOME] = 2;
    Game().m_postseasonRound = 2;
    m_play.SetScore(4, 1);
    const Lines_ lines = Tell(MakeEventCode(EV_GAME_OVER), {1, 1, 2, 2});
    ASSERT_EQ(lines.size(), 11u);
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(lines[static_cast<std::size_t>(i)], "Owls wins the Final!!");
    EXPECT_EQ(lines[5], "WOW!");
    EXPECT_EQ(lines[6], "WOW!");
    EXPECT_EQ(lines[8], "That's it... 2026 comes to a close...");
    EXPECT_EQ(lines.back(), "C U next year!");
    // 3 wins become 4 in the game while the league still holds the 3 set at the start of the test.
    // The narration must not write to the bracket, or the win would be counted again by the
    // engine.
    EXPECT_EQ(Game().m_seriesWins[VISITORS], 4) << "the game's copy gains the win";
    EXPECT_EQ(g_league->GetSeriesWins(0, 0, 2), 3) << "the bracket is the engine's";
}

// ---- Hit follow-ups -------------------------------------------------------------------------

class HitFollowUpTest : public SummariesTest {
protected:
    // One hit in one at-bat today, on top of an earlier season of 100 hits and 10 home runs.
    // Career totals are that season plus the current one, so no first hit or first homer is
    // announced unless a test clears the history.
    HitFollowUpTest() {
        Batter().m_gameBatting.m_hits = 1;
        Batter().m_gameBatting.m_atBats = 1;
        Batter().m_seasonBatting.m_hits = 5;
        Batter().m_seasonBatting.m_atBats = 400;
        // Not a rookie: 400 at-bats of earlier seasons.
        Batter().m_battingHistory[0].m_atBats = 400;
        Batter().m_battingHistory[0].m_hits = 100;
        Batter().m_battingHistory[0].m_homeRuns = 10;
    }
    // Moves to the bottom of the 9th and replaces the batter with a home player, who needs his
    // name set again. The fixture's history stays with the former batter. With 0 runs the score is
    // still 3 to 4, because std::max keeps the home team ahead.
    void WalkOff(int runs) {
        m_play.SetHalfInning(9, HOME);
        Game().m_batter = &m_play.Batter(HOME, 0);
        Name(Batter(), "Joe", "Bat");
        Batter().m_gameBatting.m_hits = 2;
        m_play.SetScore(3, 3 + std::max(runs, 1));
        Game().m_runsThisPlay = runs;
    }
};

TEST_F(HitFollowUpTest, WalkOffs) {
    struct Case {
        int kind, runs;
        Draws draws;
        Lines_ lines;
    };
    // The kind is the number of bases, 1 for a single up to 4 for a home run. One run is "an RBI
    // single" after one draw; two runs need a second draw for the wording, and four on a home run
    // are the grand slam.
    const Case cases[] = {
        {1, 1, {1}, {"WOW! Bat wins it with an RBI single!!"}},
        {1, 2, {1, 2}, {"MAN, Bat has the winner with a 2-RBI single!!"}},
        {1, 2, {2, 1}, {"WOW! Bat wins it with a 2-run single!!"}},
        {2, 1, {1, 2}, {"WOW! Bat wins it with an RBI double!!", "WOW!"}},
        {4, 4, {1, 2, 1}, {"WOW! Bat wins it with a GRAND SLAM!!", "UNBELIEVEABLE!! What a game!"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind * 10 + k.runs);
        WalkOff(k.runs);
        Game().m_recordSetThisGame = true;
        EXPECT_EQ(Tell(MakeEventCode(EV_HIT_FOLLOW_UP, 0, 0, 0, k.kind), k.draws), k.lines);
        // The other hit tests expect this flag to be cleared. A walk-off leaves it set, so a
        // general reset placed ahead of that branch would fail here.
        EXPECT_TRUE(Game().m_recordSetThisGame) << "kept after a walk-off";
    }
    WalkOff(0); // the home team already leads
    EXPECT_EQ(Tell(MakeEventCode(EV_HIT_FOLLOW_UP, 0, 0, 0, 1), {1}),
              (Lines_{"WOW! Bat wins it with a single!!"}));
}

TEST_F(HitFollowUpTest, HomeRunWordsAndBackToBack) {
    Batter().m_seasonBatting.m_homeRuns = 12;
    Game().m_lastOutcome = OUTCOME_HOME_RUN;
    Game().m_previousOutcome = OUTCOME_SINGLE;
    Game().m_runsThisPlay = 2;
    m_play.SetScore(4, 0);
    Game().m_park = std::make_unique<CPark>();
    const auto homeRunLine = [&](const Draws& words, const Draws& backToBack = {}) {
        // The words, the first line's coin, back to back, the count (4) and the RBI coin;
        // the distance and the score draw freely.
        Draws draws = words;
        draws.push_back(1);
        draws.insert(draws.end(), backToBack.begin(), backToBack.end());
        draws.insert(draws.end(), {4, 2});
        Script(draws);
        // Lets draws beyond the scripted ones go through. Strictness is switched off after Script,
        // and in the same order wherever it is used here. homeRunLine({3, 2}, {1}) scripts 3, 2,
        // 1, 1, 4, 2.
        randomtest::SetStrict(false);
        NewSequence();
        Announcer().Announce(Game(), MakeEventCode(EV_HIT_FOLLOW_UP, 0, 0, 0, 4));
        return Lines();
    };
    // With two runs the words take three draws: the second is "bomb" (2) or "homerun" (1), the
    // third "two-run" (1) or "2-run" (2). A solo homer has no number to word and takes two.
    EXPECT_EQ(homeRunLine({3, 2, 1})[0], "A two-run bomb by Bat!!");
    EXPECT_EQ(homeRunLine({3, 1, 2})[0], "A 2-run homerun by Bat!!");
    Game().m_runsThisPlay = 1;
    Lines_ lines = homeRunLine({3, 2});
    EXPECT_EQ(lines[0], "A solo-bomb by Bat!!");
    EXPECT_NE(lines[1], "BACK TO BACK HOMERS!!");
    Game().m_previousOutcome = OUTCOME_HOME_RUN;
    lines = homeRunLine({3, 2}, {1});
    EXPECT_EQ(lines[1], "BACK TO BACK HOMERS!!");
}

TEST_F(HitFollowUpTest, FirstsMilestonesAndStreaks) {
    // A first career hit that is a homer: both first lines with their exclamations.
    Batter().m_battingHistory[0] = {};
    Batter().m_seasonBatting.m_hits = 1;
    Batter().m_seasonBatting.m_homeRuns = 1;
    Game().m_runsThisPlay = 1;
    Script({1, 1, 2, 1, 2});
    randomtest::SetStrict(false);
    NewSequence();
    Announcer().Announce(Game(), MakeEventCode(EV_HIT_FOLLOW_UP, 0, 0, 0, 4));
    const Lines_ lines = Lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "That's his first big league hit!!!");
    EXPECT_EQ(lines[2], "That's his first big league homerun!!!");

    // The 3000th hit: the milestone with the second hit of a game, not the first.
    Batter().m_battingHistory[0].m_hits = 2999 - 100;
    Batter().m_seasonBatting.m_hits = 101;
    Batter().m_seasonBatting.m_homeRuns = 0;
    Batter().m_battingHistory[0].m_homeRuns = 10;
    Game().m_runsThisPlay = 0;
    m_play.SetScore(1, 0);
    const Lines_ milestone = {"That`s his 3000th career hit!!!", "Congratulations....",
                              "What a career he is having, unbelievable!"};
    Batter().m_gameBatting.m_hits = 2;
    Batter().m_gameBatting.m_atBats = 2;
    EXPECT_EQ(Tell(MakeEventCode(EV_HIT_FOLLOW_UP, 0, 0, 0, 1), {1, 2, 2, 1}), milestone);
    Batter().m_gameBatting.m_hits = 1;
    EXPECT_TRUE(Tell(MakeEventCode(EV_HIT_FOLLOW_UP, 0, 0, 0, 1), {2, 2, 1}).empty());

    // A streak of 8: extended to 9 on the first hit only.
    Batter().m_streaks[STREAK_CURRENT_HITTING] = 8;
    Batter().m_streaks[STREAK_LONGEST_HITTING] = 8;
    EXPECT_EQ(Tell(MakeEventCode(EV_HIT_FOLLOW_UP, 0, 0, 0, 1), {1, 2, 2, 1}),
              (Lines_{"Bat extends his hitting streak to 9 games."}));
    Batter().m_gameBatting.m_hits = 2;
    Batter().m_gameBatting.m_atBats = 3;
    // Takes the career total away from 3000, to 500 + 101, so the second hit of the day cannot
    // bring the milestone back and hide what this call is about.
    Batter().m_battingHistory[0].m_hits = 500;
    EXPECT_EQ(Tell(MakeEventCode(EV_HIT_FOLLOW_UP, 0, 0, 0, 1), {2, 2, 2, 1}), (Lines_{}))
        << "2 for 3 with nothing else is no line";
}

TEST_F(HitFollowUpTest, TheGameLineAndTheRunScoringHit) {
    Batter().m_gameBatting = CBattingLine{};
    Batter().m_gameBatting.m_hits = 2;
    Batter().m_gameBatting.m_atBats = 3;
    Batter().m_gameBatting.m_triples = 1;
    Batter().m_gameBatting.m_runs = 1;
    Batter().m_gameBatting.m_rbi = 1;
    Game().m_runsThisPlay = 1;
    m_play.SetScore(2, 2);
    Game().m_inning = 5;
    // "That`s a" RBI triple for his name variant (his last name), the game line, the tie.
    EXPECT_EQ(Tell(MakeEventCode(EV_HIT_FOLLOW_UP, 0, 0, 0, 3), {2, 2, 3, 1, 1}),
              (Lines_{"That`s an RBI triple for Bat.", "He`s 2 for 3 with 1 3B, 1 RBI, 1 R.",
                      "And we have a tie ballgame."}));
}

TEST_F(HitFollowUpTest, RecordRemarksAsOneTable) {
    CSeasonBattingLine& season = Batter().m_seasonBatting;
    CBattingLine& today = Batter().m_gameBatting;
    season = {};
    today = {};
    season.m_atBats = 400;
    season.m_hits = 150;
    season.m_doubles = 40;
    season.m_triples = 12;
    season.m_homeRuns = 50;
    season.m_rbi = 130;
    today.m_hits = 4;
    today.m_atBats = 4;
    today.m_doubles = 2;
    today.m_triples = 2;
    today.m_homeRuns = 2;
    today.m_rbi = 6;
    // The book holds the batter's values (the crediting has just written them).
    const auto both = [&](int entry, int value) {
        if (CRecordBookEntry* club = m_book.TeamEntry(1, entry)) // single games are league records
            club->m_count = value;
        m_book.LeagueEntry(0, entry)->m_count = value;
    };
    both(RECORD_DOUBLES, 40);
    both(RECORD_GAME_DOUBLES, 2);
    both(RECORD_TRIPLES, 12);
    both(RECORD_GAME_TRIPLES, 2);
    both(RECORD_HITS, 150);
    both(RECORD_GAME_HITS, 4);
    both(RECORD_RBI, 130);
    // The batter has 50, one short, so the home run for the season is the record that must stay
    // unsaid later on.
    both(RECORD_HOME_RUNS, 51); // not reached
    both(RECORD_GAME_HOME_RUNS, 2);
    both(RECORD_GAME_RBI, 6);
    Game().m_recordSetThisGame = true;
    Game().m_runsThisPlay = 0;
    m_play.SetScore(0, 5);
    // A double with no run: E1, E2, then the common E11, E13 (E8 to E10 need runs).
    Script({});
    randomtest::SetStrict(false);
    NewSequence();
    Announcer().Announce(Game(), MakeEventCode(EV_HIT_FOLLOW_UP, 0, 0, 0, 2));
    const Lines_ lines = Lines();
    const auto has = [&lines](const char* text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    EXPECT_TRUE(has("He has set a new team record for doubles in a season!"));
    EXPECT_TRUE(has("That is a new league record for doubles in a game!!!"));
    EXPECT_TRUE(has("He has set a new team record for hits in a season!"));
    EXPECT_TRUE(has("That is a new league record for hits in a game!!!"));
    EXPECT_FALSE(has("He has set a new team record for triples in a season!"));
    EXPECT_FALSE(has("He has set a new team record for RBI in a season!"));
    EXPECT_FALSE(Game().m_recordSetThisGame);

    // A home run with runs: E7 and the RBI records; E5 falls short of its record.
    Game().m_recordSetThisGame = true;
    Game().m_runsThisPlay = 2;
    Script({});
    randomtest::SetStrict(false);
    NewSequence();
    Announcer().Announce(Game(), MakeEventCode(EV_HIT_FOLLOW_UP, 0, 0, 0, 4));
    const Lines_ homeRun = Lines();
    const auto said = [&homeRun](const char* text) {
        return std::find(homeRun.begin(), homeRun.end(), text) != homeRun.end();
    };
    EXPECT_TRUE(said("That is even a new league record for HRs in a game!!!"));
    EXPECT_TRUE(said("He has set a new team record for RBI in a season!"));
    EXPECT_TRUE(said("That is a new league record for RBI in a game!!!"));
    EXPECT_FALSE(said("He has set a new team record for homers in a season!"));
    EXPECT_FALSE(Game().m_recordSetThisGame);

    // No book, a team outside the book or a damaged conference: no remarks, the flag cleared.
    for (int variant = 0; variant < 3; ++variant) {
        // The three conditions put the other two values back on each pass, so just one thing is
        // out of order at a time: no book, then team 41, then conference 2.
        Game().m_recordBook = variant == 0 ? nullptr : &m_book;
        Game().m_teams[VISITORS]->m_number = variant == 1 ? 41 : 1;
        Game().m_teams[VISITORS]->m_conference = variant == 2 ? 2 : 0;
        Game().m_recordSetThisGame = true;
        Script({});
        randomtest::SetStrict(false);
        NewSequence();
        Announcer().Announce(Game(), MakeEventCode(EV_HIT_FOLLOW_UP, 0, 0, 0, 4));
        const Lines_ none = Lines();
        // The season RBI remark was said for this same play a few lines above, so a count of zero
        // here comes from the broken lookup and not from the play.
        EXPECT_EQ(std::count(none.begin(), none.end(),
                             std::string("He has set a new team record for RBI in a season!")),
                  0);
        EXPECT_FALSE(Game().m_recordSetThisGame);
    }
}

TEST_F(HitFollowUpTest, AnUnknownKindOnlyDrawsTheWordsAndClearsTheFlag) {
    Game().m_recordSetThisGame = true;
    Game().m_runsThisPlay = 0;
    EXPECT_TRUE(Tell(MakeEventCode(EV_HIT_FOLLOW_UP, 0, 0, 0, 0), {2, 2}).empty());
    // Kind 0 still takes the two draws for the words, out of 6 and 2, before it turns out that
    // there is nothing to say. Dropping them would shift the draws of whatever is told next.
    EXPECT_EQ(Ranges(), (Draws{6, 2}));
    EXPECT_FALSE(Game().m_recordSetThisGame);
}

} // namespace
