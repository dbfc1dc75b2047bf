// The game log: a hand-written log of a short game byte for byte, the same bytes from a
// displayed and a quick run, an empty file with the option off, and the lines of the writers.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "common/TextFormat.h"
#include "common/randomscript.h"
#include "engine/Game.h"
#include "engine/GameInStep.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Player.h"
#include "platform/headless.h"
#include "playbyplay/CommentaryPanel.h"
#include "support/PbpFixture.h"
#include "ui/TextBox.h"

namespace {

// Opened in binary so that no line ending is translated before the comparison. A file that cannot
// be opened gives an empty string and no error, so a wrong data path shows up as a mismatch with
// the written log.
std::string ReadExpected(const std::string& name) {
    std::ifstream in(std::string(KORVANE_TEST_DATA_DIR) + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class GameLogTest : public PbpFixture {
protected:
    // The log option is on for every test here unless the test clears it. The log is opened
    // straight into the game's own handle, so whatever the announcer writes lands in the temporary
    // folder.
    GameLogTest() {
        g_league->m_generateGameLogs = 1;
        Game().m_teams[VISITORS]->SetName("Visitors");
        Game().m_teams[HOME]->SetName("Homers");
        Name(m_play.Pitcher(HOME), "Sam", "Ace");
        Name(m_play.Pitcher(VISITORS), "Vic", "Arm");
        OpenLog();
    }
    // The file is closed here because m_folder is destroyed only after this body has run; the
    // folder then goes away with no handle open in it.
    ~GameLogTest() override { CloseLog(); }

    static void Name(CPlayer& player, const char* first, const char* last) {
        player.SetFirstName(first);
        player.SetLastName(last);
    }
    // Mode "w" empties the file, so calling this again in mid-test starts a fresh log; the table
    // test below depends on that. ASSERT_NE returns from this function alone, so the constructor
    // or test that called it carries on after a failure.
    void OpenLog() {
        CloseLog();
        Game().m_logFile = std::fopen((m_folder.Path() + "log.txt").c_str(), "w");
        ASSERT_NE(Game().m_logFile, nullptr);
    }
    // A null handle means that no log is open. Resetting it makes a second call harmless: OpenLog
    // closes first, and the destructor closes again.
    void CloseLog() {
        if (Game().m_logFile != nullptr)
            std::fclose(Game().m_logFile);
        Game().m_logFile = nullptr;
    }
    // The file is read through a second handle, so buffered text has to be flushed out first. The
    // log must be open, and the result is everything written since the last OpenLog, not just the
    // newest lines.
    std::string Log() {
        std::fflush(Game().m_logFile);
        return m_folder.ReadFile("log.txt");
    }
    void Announce(int code) { Announcer().Announce(Game(), code); }
    // The next batter of the batting team, his heading not yet written.
    CPlayer& Up(int slot) {
        // PutUp has to come first, because m_batter is read afterwards to find the player whose
        // heading flag is cleared. With the flag at 0 the next entry writes his heading; tests
        // that want bare event lines set it to 1.
        m_play.PutUp(slot);
        Game().m_batter->m_logHeadingWritten = 0;
        return *Game().m_batter;
    }

    // Half a game in the top of the first and one walk in the bottom, as the engine would
    // announce it.
    void PlayShortGame() {
        // Three tests share this script: quick, displayed and with the option off. It sets by hand
        // the state that the writers read, so each field has to be in place before the Announce
        // call that uses it.
        CGameState& game = Game();
        // This line is written directly and not through an event, so the option has to be asked
        // here. Without the check a "~" would land in the log that must stay empty.
        if (g_league->m_generateGameLogs) // the engine's own rule line
            game.WriteLogLine("~");
        Announcer().WriteHalfInningHeader(game, 0);

        Name(Up(0), "Carl", "Catcher");
        CPlayer& reliever = m_play.AddBench(HOME, 100, 1, 300, 2);
        Name(reliever, "Rex", "Relief");
        // The reliever is already the game's pitcher when the change is announced, since the entry
        // names the man who comes in.
        game.m_pitcher = &reliever;
        // A new sequence precedes each play of this script. The announcements of the end of the
        // half inning and of the game go without one.
        NewSequence();
        Announce(MakeEventCode(EV_PITCHING_CHANGE));
        NewSequence();
        game.m_groundBallDirection = 5;
        Announce(MakeEventCode(EV_SINGLE, 1, 0, 5, 0));

        CPlayer& pinch = Up(1);
        Name(pinch, "Pete", "Pinch");
        // Position 11 in a lineup slot marks a pinch hitter; the slot has to carry it before the
        // event is announced.
        LineupSlot(*game.m_teams[VISITORS], 1).m_position = 11;
        NewSequence();
        Announce(MakeEventCode(EV_PINCH_HITTER, 0, 0, 0, 1));
        game.m_airBallZone = 5; // a double down the line names the line, whatever the zone
        NewSequence();
        Announce(MakeEventCode(EV_DOUBLE, 2, 1));

        Name(Up(2), "Dan", "Second");
        // The bases are emptied so that the home run scores the batter alone, which fits the
        // single run entered for this half inning further down.
        m_play.SetBases(nullptr, nullptr, nullptr);
        game.m_airBallZone = 4;
        game.m_ballDepth = 0;
        game.m_homeRunDistance = 412;
        NewSequence();
        Announce(MakeEventCode(EV_HOME_RUN, 4, 0, 8, 0));

        Name(Up(3), "Lou", "Third");
        game.m_calledThirdStrike = 0; // the engine clears it after an ejection
        game.m_ejectedFlag = 1;
        NewSequence();
        Announce(MakeEventCode(EV_STRIKEOUT));
        // The flag is put back at once, so the ejection colours the strikeout entry and nothing
        // after it.
        game.m_ejectedFlag = 0;

        Name(Up(4), "Ed", "Short");
        CPlayer& second = m_play.Batter(VISITORS, 6);
        CPlayer& first = m_play.Batter(VISITORS, 7);
        Name(second, "Bo", "Speed");
        Name(first, "Al", "Runner");
        // The arguments go first, second, third base. The man on second is the one stealing third,
        // so he is also the moving runner; Runner stays on first.
        m_play.SetBases(&first, &second, nullptr);
        game.m_movingRunner = &second;
        NewSequence();
        Announce(MakeEventCode(EV_STEAL_THIRD, 1, 0, 1, 0));

        // The totals for the summary are entered by hand and match the script: one run from the
        // solo home run, and three hits from the single, the double and that home run.
        game.m_runsByInning[0][VISITORS] = 1;
        game.m_hitsByInning[0][VISITORS] = 3;
        m_play.SetScore(1, 0);
        game.m_commentaryShown = true;
        Announce(MakeEventCode(EV_HALF_INNING_OVER));
        // The half inning is switched before the header is written. The header's second argument
        // is 0 for the top and 1 for the bottom.
        m_play.SetHalfInning(1, HOME);
        Announcer().WriteHalfInningHeader(game, 1);

        Name(Up(0), "Hal", "Home");
        NewSequence();
        Announce(MakeEventCode(EV_BALL));
        m_play.SetScore(1, 1);
        game.m_commentaryShown = true;
        Announce(MakeEventCode(EV_GAME_OVER));
    }

    CTempFolder m_folder;
};

TEST_F(GameLogTest, AShortGameWritesTheHandWrittenLog) {
    Game().m_quickSim = true;
    PlayShortGame();
    EXPECT_EQ(Log(), ReadExpected("game_log.txt"));
    // The quick run may not use up a single random draw, so narration is skipped and not merely
    // hidden.
    EXPECT_TRUE(Ranges().empty());
}

// Here m_quickSim is left alone, so the same script also narrates. Draws and phrases of the
// commentary must not leak into the file.
TEST_F(GameLogTest, ADisplayedGameWritesTheSameBytes) {
    PlayShortGame();
    EXPECT_EQ(Log(), ReadExpected("game_log.txt"));
    EXPECT_FALSE(Lines().empty()) << "the strikeout was narrated";
}

TEST_F(GameLogTest, WithTheOptionOffTheLogStaysEmpty) {
    g_league->m_generateGameLogs = 0;
    Game().m_quickSim = true;
    PlayShortGame();
    EXPECT_EQ(Log(), "");
}

TEST_F(GameLogTest, TheTextBoxShowsTheLogWithHeadingsAndRules) {
    CTextBox box(40, 30, 100, 700);
    box.LoadFile(std::string(KORVANE_TEST_DATA_DIR) + "game_log.txt");
    // Cleared after loading, so the loop sees just what Draw itself put out.
    headless::ClearDrawLog();
    box.Draw();
    // Both fonts start at 0. Should neither text be found they stay equal, and the check that they
    // differ fails.
    int headingFont = 0;
    int bodyFont = 0;
    int rules = 0;
    for (const CDrawRecord& record : headless::DrawLog()) {
        const bool text = record.kind == EDrawKind::Text;
        if (text && record.text.find("Batting: Visitors, top of 1st.") != std::string::npos)
            headingFont = record.font;
        if (text && record.text.find("Base on balls.") != std::string::npos)
            bodyFont = record.font;
        // A line belongs to a rule if it runs from 35 to 720, a little beyond the 40 and 700 the
        // box was made with; other lines are not counted.
        rules += record.kind == EDrawKind::Line && record.left == 35 && record.right == 720 ? 1 : 0;
    }
    // A heading drawn on its own gives the font to compare with, so the test holds no font number.
    // The leading "5" is the mark of a heading line.
    EXPECT_EQ(headingFont, ShownLine("5  heading\n").font);
    EXPECT_NE(headingFont, bodyFont);
    // The four are the opening rule, the one after the half-inning summary and the two around the
    // final score.
    EXPECT_EQ(rules, 2 * 4); // four rules, two lines each
}

TEST_F(GameLogTest, WritersByEventKind) {
    CGameState& game = Game();
    CPlayer& first = m_play.Batter(VISITORS, 6);
    CPlayer& second = m_play.Batter(VISITORS, 7);
    CPlayer& third = m_play.Batter(VISITORS, 8);
    Name(first, "A", "Uno");
    Name(second, "B", "Dos");
    Name(third, "C", "Tres");
    Name(*game.m_batter, "D", "Hitter");
    Name(*game.GetFielder(8), "E", "Center");
    // One row is an event code, the ball-in-play state copied into the game before the event, and
    // the exact lines expected. An empty list means that the event must write nothing at all.
    struct Case {
        int code;
        int fielder;
        // Where a throw is relayed, the receiver supplies the middle number: fielder 6 and
        // receiver 4 give "6-4-3", while fielder 8 and receiver 6 give "8-6-3!".
        int receiver;
        int zone;
        int depth;
        // For a single of length 1 the direction picks the field: 2 gives left and 7 gives right.
        int direction;
        int kind;
        // With difficulty 4 a double of kind 0 becomes a ground rule double; the row with kind 9
        // and the same difficulty stays an ordinary one.
        int difficulty;
        // The runner named by advances, tag-ups and steals. Rows that leave it null take their
        // runners from the bases, as the pickoff does with Uno on first.
        CPlayer* mover;
        std::vector<std::string> lines;
    };
    // Several rows differ in the code's last argument alone. A double play by fielder 4 with a 2
    // there is unassisted at second, "U4-3"; a steal of second whose first argument is left out
    // writes no line.
    const Case cases[] = {
        {MakeEventCode(EV_SINGLE, 1), 0, 0, 0, 0, 2, 0, 0, nullptr, {"1   SINGLES to left."}},
        {MakeEventCode(EV_SINGLE, 1), 0, 0, 0, 0, 7, 0, 0, nullptr, {"1   SINGLES to right"}},
        {MakeEventCode(EV_SINGLE, 2), 0, 0, 3, 2, 0, 0, 0, nullptr, {"1   SINGLES to shallow left-center."}},
        {MakeEventCode(EV_SINGLE, 3), 0, 0, 0, 0, 0, 0, 0, nullptr, {"1   Reaches on INFIELD-HIT."}},
        {MakeEventCode(EV_DOUBLE, 2, 2),
         0,
         0,
         4,
         0,
         0,
         0,
         0,
         nullptr,
         {"1   DOUBLES down the right field line."}},
        {MakeEventCode(EV_DOUBLE, 1),
         0,
         0,
         9,
         3,
         0,
         0,
         4,
         nullptr,
         {"1   GROUND RULE DOUBLE to the gap in right-center."}},
        {MakeEventCode(EV_DOUBLE, 1), 0, 0, 6, 3, 0, 9, 4, nullptr, {"1   DOUBLES to deep right field."}},
        {MakeEventCode(EV_TRIPLE, 1), 0, 0, 2, 3, 0, 0, 0, nullptr, {"1   TRIPLES to deep left field."}},
        {MakeEventCode(EV_GROUND_OUT), 6, 0, 0, 0, 0, 0, 0, nullptr, {"1   Grounds out to the shortstop."}},
        {MakeEventCode(EV_GROUND_OUT, 0, 0, 0, 2),
         2,
         0,
         0,
         0,
         0,
         0,
         0,
         nullptr,
         {"1   Hits into fielders choice to the catcher, Tres out at home."}},
        {MakeEventCode(EV_AIR_OUT), 4, 0, 0, 0, 0, 9, 0, nullptr, {"1   Lines out to the second baseman."}},
        {MakeEventCode(EV_AIR_OUT), 4, 0, 0, 0, 0, 8, 0, nullptr, {"1   Popped out to the second baseman."}},
        {MakeEventCode(EV_AIR_OUT),
         9,
         0,
         7,
         0,
         0,
         1,
         0,
         nullptr,
         {"1   Flies out down the right field line."}},
        {MakeEventCode(EV_RUNNER_ADVANCES, 3), 0, 0, 0, 0, 0, 0, 0, &third, {"1   Tres scores."}},
        {MakeEventCode(EV_TRIPLE_PLAY, 0, 0, 0, 1),
         5,
         0,
         0,
         0,
         0,
         0,
         0,
         nullptr,
         {"1   Grounded into TRIPLE play, 5-3-2."}},
        {MakeEventCode(EV_TRIPLE_PLAY, 0, 0, 0, 4),
         8,
         6,
         0,
         0,
         0,
         0,
         0,
         nullptr,
         {"1   Flies into TRIPLE play, 8-6-3!"}},
        {MakeEventCode(EV_DOUBLE_PLAY),
         6,
         4,
         0,
         0,
         0,
         0,
         0,
         nullptr,
         {"1   Grounded into double play, 6-4-3."}},
        {MakeEventCode(EV_DOUBLE_PLAY, 0, 0, 0, 2),
         4,
         0,
         0,
         0,
         0,
         0,
         0,
         nullptr,
         {"1   Grounded into double play, U4-3."}},
        {MakeEventCode(EV_DOUBLE_PLAY_FAILED),
         4,
         0,
         0,
         0,
         0,
         0,
         0,
         nullptr,
         {"1   Grounds into fielders choice to the second baseman, Uno out at 2nd base."}},
        {MakeEventCode(EV_TAG_UP, 2, 0, 1, 0),
         8,
         0,
         0,
         0,
         0,
         0,
         0,
         &third,
         {"1   Tres tags up at third...", "1   Center throws home...", "1   Tres is out at home!"}},
        {MakeEventCode(EV_TAG_UP, 1, 0, 0, 1),
         8,
         0,
         0,
         0,
         0,
         0,
         0,
         &second,
         {"1   Dos tries to advance to third...", "1   Center throws to third...",
          "1   SAVE at third base."}},
        {MakeEventCode(EV_OUT_STRETCHING, 3),
         9,
         0,
         0,
         0,
         0,
         0,
         0,
         nullptr,
         {"1   Hitter thrown out at third by the rightfielder while trying to stretch a double into a "
          "triple."}},
        {MakeEventCode(EV_FIELDING_ERROR, 2, 0, 0, 2),
         5,
         0,
         0,
         0,
         0,
         0,
         0,
         nullptr,
         {"1   Reaches second base on a throwing error by the third baseman."}},
        {MakeEventCode(EV_STEAL_SECOND), 0, 0, 0, 0, 0, 0, 0, &first, {}},
        {MakeEventCode(EV_STEAL_SECOND, 1, 0, 0, 1),
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         &first,
         {"1   Uno steals second.", "1   Throwing error by the catcher, runner to third."}},
        {MakeEventCode(EV_LINE_DRIVE_DOUBLE_PLAY, 2, 0, 0, 3),
         8,
         0,
         0,
         0,
         0,
         0,
         0,
         nullptr,
         {"1   Flies into double play, 8-4!"}},
        {MakeEventCode(EV_SACRIFICE_BUNT, 0, 0, 0, 2),
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         nullptr,
         {"1   SAC BUNT.", "1   Dos advances to third.", "1   Uno advances to second."}},
        {MakeEventCode(EV_BUNT_LEAD_RUNNER_OUT, 0, 0, 0, 2),
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         nullptr,
         {"1   Bunted into fielders choice, Dos out at third.", "1   Uno save at second."}},
        {MakeEventCode(EV_PICKOFF, 5),
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         nullptr,
         {"1   Uno picked off at first base by the catcher."}},
        {MakeEventCode(EV_DEFENSIVE_SUBSTITUTION, 0, 0, 0, 7),
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         nullptr,
         {"1   New RF: B Dos."}},
        {MakeEventCode(EV_INJURY), 0, 0, 0, 0, 0, 0, 0, nullptr, {}},
        {MakeEventCode(EV_PINCH_RUNNER), 0, 0, 0, 0, 0, 0, 0, nullptr, {}},
        {MakeEventCode(EV_NEXT_PITCH), 0, 0, 0, 0, 0, 0, 0, nullptr, {}},
    };
    game.m_quickSim = true;
    // The substitution row needs the current team: its argument 7 picks lineup slot 7 of the
    // visitors, which is Dos, and gives "New RF: B Dos."
    game.m_currentTeam = game.m_teams[VISITORS].get();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        // Reopening empties the file, so a case is compared with its own lines and not with those
        // of the cases before it.
        OpenLog();
        m_play.SetBases(&first, &second, &third);
        // Marked as written, or the batter's heading would come before the lines in the table.
        game.m_batter->m_logHeadingWritten = 1;
        game.m_ballFielder = k.fielder;
        game.m_throwReceiver = k.receiver;
        game.m_airBallZone = k.zone;
        game.m_ballDepth = k.depth;
        game.m_groundBallDirection = k.direction;
        game.m_battedBallKind = k.kind;
        game.m_playDifficulty = k.difficulty;
        game.m_movingRunner = k.mover;
        Announce(k.code);
        std::string expected;
        for (const std::string& line : k.lines)
            expected += line + "\n";
        EXPECT_EQ(Log(), expected);
    }
}

// WriteLogEntry is called directly, without Announce, so the change of m_commentaryShown can be
// laid to the log writer. In the second half the file is still open: it is the option, not the
// handle, that stops the writer.
TEST_F(GameLogTest, APitchingChangeStartsItsCommentaryInAClearedBox) {
    CGameState& game = Game();
    game.m_batter->m_logHeadingWritten = 1;
    game.m_commentaryShown = true;
    Announcer().WriteLogEntry(MakeEventCode(EV_PITCHING_CHANGE));
    EXPECT_FALSE(game.m_commentaryShown);
    EXPECT_EQ(Log(), "1   New pitcher: Sam Ace.\n");
    // The log off: the box stays as it is.
    g_league->m_generateGameLogs = 0;
    game.m_commentaryShown = true;
    Announcer().WriteLogEntry(MakeEventCode(EV_PITCHING_CHANGE));
    EXPECT_TRUE(game.m_commentaryShown);
}

TEST_F(GameLogTest, SummariesCountWordsAndListTheLeaderFirst) {
    CGameState& game = Game();
    game.m_quickSim = true;
    game.m_batter->m_logHeadingWritten = 1;
    m_play.SetHalfInning(12, HOME);
    // Set once more because the batter may be another man after the change of half inning.
    game.m_batter->m_logHeadingWritten = 1;
    game.m_runsByInning[BY_INNING_ROWS - 1][HOME] = 2; // an inning past the last row reads it
    game.m_hitsByInning[BY_INNING_ROWS - 1][HOME] = 1;
    // The errors are entered for the visitors, who are in the field while the home team bats; the
    // summary joins them to the home team's runs and hits. A count of one is spelled out, other
    // counts stay in digits.
    game.m_errorsByInning[BY_INNING_ROWS - 1][VISITORS] = 2;
    game.m_inning = BY_INNING_ROWS + 5;
    m_play.SetScore(3, 2);
    Announce(MakeEventCode(EV_HALF_INNING_OVER));
    EXPECT_EQ(Log(), "\n5  Inning over... 2 runs, one hit, 2 errors.\n5  Score: Visitors 3, Homers 2\n~\n");
}

TEST_F(GameLogTest, DamagedNamesAreCleanedAndAMissingPlayerIsEmpty) {
    CGameState& game = Game();
    game.m_quickSim = true;
    game.m_batter->m_logHeadingWritten = 1;
    CPlayer& runner = m_play.Batter(VISITORS, 6);
    // A line break inside a name would split the entry in two and leave a line without its leading
    // mark. The break and the byte A7 are both dropped, giving "BadName".
    runner.SetLastName(std::string("Bad\nName\xA7"));
    game.m_movingRunner = &runner;
    Announce(MakeEventCode(EV_RUNNER_ADVANCES, 1));
    // With no runner the name is empty but the rest of the entry is still written, hence the extra
    // blank before "to third".
    game.m_movingRunner = nullptr;
    Announce(MakeEventCode(EV_RUNNER_ADVANCES, 2));
    EXPECT_EQ(Log(), "1   BadName to second.\n1    to third.\n");
}

} // namespace

namespace {

// A whole quick game of the engine with the program's announcer.
TEST(WholeGameLogTest, AQuickGameLeavesACompleteLog) {
    CAnnouncer announcer{CommentaryPanel()};
    CEngineLeague league = LaidOutEngineLeague();
    g_league->m_generateGameLogs = 1;
    // A fixed seed makes the engine play the same game on each run.
    randomtest::Seed(5);
    {
        // The inner block ends the game object's life before the file is read. The 12 passed here
        // returns in the name log12.txt.
        CGameInStep game = NewGameInStep(true, 12);
        ASSERT_TRUE(game->m_ready);
        game->Play();
        ASSERT_TRUE(game->m_gameOver);
    }
    std::ifstream in(league.LeagueFolderPath() + "/box/log12.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    ASSERT_FALSE(log.empty());
    // With 0 as the start position rfind can match at the very beginning only, so this is a test
    // of how the log starts.
    EXPECT_EQ(log.rfind("~\n5  Batting: Visitors, top of 1st.\n1    Pitching: ", 0), 0u);
    EXPECT_NE(log.find("\n5  Batting: Homers, bottom of 1st.\n"), std::string::npos);
    EXPECT_NE(log.find("\n\n~\n5  Game over. Score: "), std::string::npos);
    EXPECT_EQ(log.substr(log.size() - 2), "~\n");
    // Every line is in the shared text format.
    std::istringstream lines(log);
    // Four forms are allowed: a blank line, a lone "~" for a rule, "1" and three blanks before
    // body text, "5" and two blanks before a heading.
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.empty() || line == "~" || line.rfind("1   ", 0) == 0 || line.rfind("5  ", 0) == 0)
            << line;
}

} // namespace
