// The box score: the whole text against hand-written golden files, the file it goes to and
// the viewer, a failed write, odd names and figures, and the word wrap of its list lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BoxScoreGames.h"
#include "common/TextColumns.h"
#include "common/helpers.h"
#include "engine/GameNotes.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "stats/BoxScore.h"
#include "stats/PlayerStatistics.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/WholeGameFixture.h"
#include "support/WriteFailure.h"

namespace {
// Read in binary so that line ends reach the comparison unchanged. A missing file is reported and
// comes back as an empty text, because an ASSERT cannot be used in a function that returns a
// value.
std::string Golden(const std::string& name) {
    const auto path = std::filesystem::path(KORVANE_TEST_SOURCE_DIR) / "golden" / name;
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << "missing golden file " << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The line ends are dropped, and an empty text gives no lines at all. A last line counts the same
// with or without its newline.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// Byte for byte, reporting the first line that differs.
void ExpectSameText(const std::string& actual, const std::string& expected) {
    if (actual == expected)
        return;
    const std::vector<std::string> a = Lines(actual);
    const std::vector<std::string> e = Lines(expected);
    for (std::size_t i = 0; i < std::max(a.size(), e.size()); ++i) {
        const std::string got = i < a.size() ? a[i] : "<none>";
        const std::string want = i < e.size() ? e[i] : "<none>";
        if (got != want) {
            ADD_FAILURE() << "line " << i + 1 << "\n got:  [" << got << "]\n want: [" << want << "]";
            return;
        }
    }
    // Reached when every line agrees and the texts still differ. Since Lines drops the newlines,
    // the difference is a newline at the very end of one of them.
    ADD_FAILURE() << "same lines, different line ends";
}

// A game whose box score goes to a temporary league folder with a box folder in it.
struct CBoxScoreFiles {
    // The folder has to exist before a box score is written, as a write into a missing one fails.
    // The path cache is cleared after creating it, so that no lookup from an earlier test answers
    // for this folder.
    CBoxScoreFiles() {
        std::filesystem::create_directories(folder / "test.lg/box");
        InvalidatePathCache();
    }
    std::string Read(const std::string& name) const { return folder.ReadFile("test.lg/box/" + name); }
    // The order of a directory listing is unspecified, so this suits comparisons with a single
    // expected file.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "test.lg/box"))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // Declared first, so that the folder exists before the constructor's body uses it and is
    // removed only after the other members are gone.
    CTempProgramFolder folder;
    CPlayerStatistics statistics;
    CRecordingGameScreen screen;
    CRecordingLeagueUi panels;
};
} // namespace

TEST(BoxScore, WholeTextMatchesTheHandWrittenFiles) {
    struct Case {
        const char* golden;
        // A pointer to a member function lets the table choose how the game is built; each case
        // calls it on a fresh fixture, so no game carries figures into the next.
        void (CBoxScoreGame::*build)();
    };
    for (const Case& c : {Case{"box_regular_season.txt", &CBoxScoreGame::BuildRegularSeasonGame},
                          Case{"box_extra_innings.txt", &CBoxScoreGame::BuildExtraInningGame},
                          Case{"box_postseason.txt", &CBoxScoreGame::BuildPostseasonGame}}) {
        SCOPED_TRACE(c.golden);
        CBoxScoreGame fixture;
        (fixture.*c.build)();
        ExpectSameText(BuildBoxScoreText(fixture.Game()), Golden(c.golden));
    }
}

TEST(BoxScore, WritingLeavesTheNotes) {
    CBoxScoreGame fixture;
    fixture.BuildRegularSeasonGame();
    CGameState& game = fixture.Game();
    // Building the text works out the duration and stores it in the game, so it is not a pure
    // read. The zero here makes the 125 below a result of the call and not a leftover of the
    // fixture.
    game.m_durationMinutes = 0;
    const std::string first = BuildBoxScoreText(game);
    EXPECT_EQ(game.m_durationMinutes, 125);
    // The closed notes and the one still being filled are both printed but neither consumed, so a
    // second call can give the same text.
    EXPECT_EQ(game.m_gameNotes.size(), 2u);
    ASSERT_NE(game.m_currentNote, nullptr);
    // A box score written during the game and again at its end prints the notes both times.
    EXPECT_EQ(BuildBoxScoreText(game), first);
    // The batter line worked out from the column rules.
    EXPECT_NE(first.find("\xA7"
                         "123.htm  $  J. Smith\xA7 2B         4  1  2  0  0  1  .312\n"),
              std::string::npos);
}

TEST(BoxScore, ATextPastItsFirstRoomKeepsEveryByte) {
    CBoxScoreGame fixture;
    fixture.BuildRegularSeasonGame();
    CGameState& game = fixture.Game();
    const std::string shortText = BuildBoxScoreText(game);
    ASSERT_NE(game.m_currentNote, nullptr);
    // Notes enough to outgrow the room a box score starts with several times: what the text
    // held before each growth stays as it was.
    std::string notes;
    for (int i = 0; i < 800; ++i) {
        // Lines in m_gameNotes are closed ones, which carry their own blank and newline at the
        // end. The added lines follow that form because the text takes them over as they stand.
        auto note = std::make_unique<CGameNoteLine>();
        note->m_text = "1       Note " + std::to_string(i) + ' ' + std::string(60, 'x') + " \n";
        // The copy has to be made before the move below, which leaves note empty.
        notes += note->m_text;
        game.m_gameNotes.push_back(std::move(note));
    }
    // The open note is printed after all closed ones and gets its newline from the builder. The
    // added lines belong right in front of it, and the search goes from the end in case the same
    // words stand earlier in the text.
    const std::size_t current = shortText.rfind(game.m_currentNote->m_text + "\n");
    ASSERT_NE(current, std::string::npos);
    const std::string longText = BuildBoxScoreText(game);
    // Guards the purpose of the test. The 800 notes come to 63,090 bytes, and the rest of the box
    // score must carry the text past 65,536.
    ASSERT_GT(longText.size(), std::size_t{64} << 10);
    ExpectSameText(longText, shortText.substr(0, current) + notes + shortText.substr(current));
}

TEST(BoxScore, FileAndViewerFollowTheKindOfGame) {
    struct Case {
        const char* what;
        int gameNumber;
        bool counting, quickSim, simulateUntil, nonCounting;
        const char* file;
        // The numbers the screen was asked to show, in order; an empty list means that the viewer
        // stayed closed.
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"counting game, simulated", 123, true, true, false, false, "box123.txt", {}},
        {"counting game, displayed", 123, true, false, false, false, "box123.txt", {123}},
        {"counting game, simulate-until", 123, true, true, true, false, "box123.txt", {123}},
        {"displayed exhibition", 0, false, false, false, true, "box0.txt", {0}},
        {"all-star game at its end", 5000, true, false, false, true, "box5000.txt", {5000}},
        // The game screen's button on the all-star game writes box0.txt: that file is shown.
        {"all-star game from the game screen", 5000, false, false, false, true, "box0.txt", {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBoxScoreFiles files;
        // Declared after files, so the game is destroyed before the screen it points to.
        CBoxScoreGame fixture;
        fixture.BuildRegularSeasonGame();
        CGameState& game = fixture.Game();
        game.m_screen = &files.screen;
        game.m_gameNumber = c.gameNumber;
        game.m_quickSim = c.quickSim;
        game.m_simulateUntil = c.simulateUntil;
        game.m_nonCounting = c.nonCounting;
        // Built after the case's settings are in place, because the game number is part of the
        // text.
        const std::string expected = BuildBoxScoreText(game);

        EXPECT_TRUE(files.statistics.WriteBoxScore(game, c.counting));
        // Exactly one file may be there, so a score written under both numbers or a leftover
        // helper file would fail here.
        EXPECT_EQ(files.Files(), std::vector<std::string>{c.file});
        EXPECT_EQ(files.Read(c.file), expected);
        EXPECT_EQ(files.screen.BoxScoreNumbers(), c.shown);
        EXPECT_TRUE(files.panels.Messages().empty());
    }
}

// An existing BOX folder has to be found and used as it is, without a second one in lower case
// beside it. The write goes through the game's own WriteBoxScore this time, and the file must
// match the golden text byte for byte.
TEST(BoxScore, TheWrittenFileIsTheGoldenOneInAnExistingUpperCaseFolder) {
    CTempProgramFolder folder;
    std::filesystem::create_directories(folder / "test.lg/BOX");
    InvalidatePathCache();
    CPlayerStatistics statistics;
    CBoxScoreGame fixture;
    fixture.BuildRegularSeasonGame();
    EXPECT_TRUE(fixture.Game().WriteBoxScore(true));
    EXPECT_EQ(folder.ReadFile("test.lg/BOX/box123.txt"), Golden("box_regular_season.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "test.lg/box"));
}

// Two ways to fail, each once displayed and once simulated. Both return false and never open the
// viewer; the message appears only when someone is watching, so a long simulation is not stopped
// by it.
TEST(BoxScore, AFailedWriteKeepsTheEarlierFileAndSaysSoOnlyOnScreen) {
    for (const bool displayed : {false, true}) {
        SCOPED_TRACE(displayed ? "displayed" : "simulated");
        {
            // No box folder at all.
            CTempProgramFolder folder;
            CPlayerStatistics statistics;
            CRecordingGameScreen screen;
            CRecordingLeagueUi panels;
            CBoxScoreGame fixture;
            fixture.BuildRegularSeasonGame();
            fixture.Game().m_screen = &screen;
            fixture.Game().m_quickSim = !displayed;
            EXPECT_FALSE(statistics.WriteBoxScore(fixture.Game(), true));
            EXPECT_TRUE(screen.Calls().empty());
            EXPECT_EQ(panels.Messages(), displayed ? std::vector<std::string>{"Unable to write box score!|"}
                                                   : std::vector<std::string>{});
        }
        {
            // A full disk: the box score of the game so far stays as it was.
            CBoxScoreFiles files;
            // Stands for the score written earlier in the same game. Its short text makes it plain
            // whether the failed write replaced or cut it.
            files.folder.WriteFile("test.lg/box/box123.txt", "1   Game No.: 123.\n");
            CBoxScoreGame fixture;
            fixture.BuildRegularSeasonGame();
            fixture.Game().m_screen = &files.screen;
            fixture.Game().m_quickSim = !displayed;
            // Starts as true so that the false expected below can only come from the call.
            bool written = true;
            {
                // The extra braces end the simulated failure before the file is read back and the
                // results are checked.
                CWriteFailure full;
                written = files.statistics.WriteBoxScore(fixture.Game(), true);
            }
            EXPECT_FALSE(written);
            EXPECT_EQ(files.Read("box123.txt"), "1   Game No.: 123.\n");
            EXPECT_TRUE(files.screen.Calls().empty());
            EXPECT_EQ(files.panels.Messages().size(), displayed ? 1u : 0u);
        }
    }
}

TEST(BoxScore, OddNamesAndFiguresStayInsideTheFormat) {
    CBoxScoreGame fixture;
    fixture.BuildRegularSeasonGame();
    CGameState& game = fixture.Game();
    // Names that would forge a link or a line; names that fill their fields without an end.
    fixture.Player(CBoxScoreGame::SMITH).SetLastName("Sm\xA7it\rh\n");
    // The mark is taken out of the name, which reads Jensen further down. In such a literal the
    // letter after \xA7 must not be a hex digit, or the compiler would take it into the escape;
    // the s ends it here.
    fixture.Player(CBoxScoreGame::JENSEN).SetLastName("Jen\xA7sen");
    // Fifteen letters fill the field to its last place, so the printing code has to stop at the
    // width.
    fixture.Player(CBoxScoreGame::DUNN).SetLastName("Abcdefghijklmno");
    fixture.Player(CBoxScoreGame::MORRISON).SetFirstName("\nIke");
    // The name is 50 characters with the mark and 49 once it is dropped, which is what the line
    // score below must show.
    game.m_teams[HOME]->SetName(std::string(49, 'M') + "\xA7");
    // Six home runs: the count says six, the five details stored are listed.
    CPlayer& dunn = fixture.Player(CBoxScoreGame::DUNN);
    // The count and the stored details are separate: the list prints the 6 from here but can
    // describe just the five home runs recorded. The fields of a detail are the pitcher's id, the
    // outs, the runners on and the inning, so the last one, at i = 4, reads "5th inning", "0 on"
    // and "1 out".
    dunn.m_gameBatting.m_homeRuns = 6;
    for (int i = 0; i < 5; ++i)
        dunn.m_gameHomeRuns[i] = {CBoxScoreGame::JENSEN, i % 3, 0, i + 1};
    // A position code no table knows prints nothing.
    fixture.Player(CBoxScoreGame::ABBOTT).m_gamePositions[1] = 99;

    const std::string text = BuildBoxScoreText(game);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // Every link line holds exactly its two marks; no other line holds one.
    for (const std::string& line : Lines(text)) {
        // A link line opens with the mark and has a second one after the name. A mark let through
        // from a name would make a third, or put one on a plain line. The rfind with position 0 is
        // a test for the beginning of the line.
        const auto marks = std::count(line.begin(), line.end(), '\xA7');
        EXPECT_EQ(marks, line.rfind("\xA7", 0) == 0 ? 2 : 0) << line;
    }
    EXPECT_NE(text.find("$  J. Smith\xA7 2B "), std::string::npos);
    // The blank right after SS shows that the unknown second position left neither text nor a
    // comma.
    EXPECT_NE(text.find("$  W. Abbott\xA7 SS "), std::string::npos);
    EXPECT_NE(text.find("3  " + std::string(49, 'M') + "0 0 2"), std::string::npos);
    EXPECT_NE(text.find("PLAYER OF THE GAME: Ike Morrison\n"), std::string::npos);
    EXPECT_NE(text.find("S. Abcdefghijklmno 6 (12, 1st inning off Jensen, 0 on, 0 out, 2nd inning \n"),
              std::string::npos);
    // The closing ".)" follows the fifth detail directly, so the list ends there instead of
    // reading on past the stored ones.
    EXPECT_NE(text.find("5th inning off Jensen, 0 on, 1 out.) \n\n6 Runs Batted In"), std::string::npos)
        << "the sixth home run has no detail";
    EXPECT_EQ(text.find("6th inning"), std::string::npos);
}

// List entries go through the word wrap, which stops at two blanks in a row. The runs therefore
// have to shrink to one blank first: "Van  Dunn " becomes "Van Dunn" and "  De  Jensen" becomes
// "De Jensen". The first name's leading blank must not be taken for its initial either.
TEST(BoxScore, NamesWithRunsOfBlanksStayWholeInTheHitLists) {
    // The editors let a name hold blanks side by side or at its ends; a list entry is running
    // text, where two blanks in a row would end it.
    CBoxScoreGame fixture;
    fixture.BuildRegularSeasonGame();
    CPlayer& dunn = fixture.Player(CBoxScoreGame::DUNN);
    dunn.SetFirstName(" Sam");
    dunn.SetLastName("Van  Dunn ");
    fixture.Player(CBoxScoreGame::JENSEN).SetLastName("  De  Jensen");
    const std::string text = BuildBoxScoreText(fixture.Game());
    EXPECT_NE(text.find("S. Van Dunn (12, 2nd inning off De Jensen, 0 on, 0 out.) "), std::string::npos) << text;
}

TEST(BoxScore, InningsPastTheTableShareItsLastCell) {
    CBoxScoreGame fixture;
    fixture.BuildRegularSeasonGame();
    CGameState& game = fixture.Game();
    // Five more innings than the table has cells. Runs of the 80th and all later innings belong in
    // index 79, and the line score must stop at that column however long the game was.
    game.m_inningsPlayed = 85;
    game.m_runsByInning[79][VISITORS] = 1;
    game.m_runsByInning[79][HOME] = 2;
    game.m_runs[HOME] = 6;
    const std::vector<std::string> lines = Lines(BuildBoxScoreText(game));
    ASSERT_GT(lines.size(), 7u);
    // Row 6 of the text is the heading of the line score, row 7 the visitors and row 8 the home
    // team.
    const std::string& heading = lines[6];
    EXPECT_EQ(heading.substr(heading.size() - 16), "79 80    R  H  E");
    // 80 cells: nine of two characters, 71 of three.
    EXPECT_EQ(lines[7].size(), 19u + 9 * 2 + 71 * 3 + 11);
    // The last cell shows what index 79 holds, here 1 for the visitors. Their 2 runs, 7 hits and 1
    // error come from the game's totals and are not added up from the cells.
    EXPECT_EQ(lines[7].substr(lines[7].size() - 17), "0  1     2  7  1 ");
    EXPECT_EQ(lines[8].substr(lines[8].size() - 17), "0  2     6  9  2 ");
}

TEST(BoxScore, LineScoreCellsKeepEveryDigitAndTheSign) {
    // One and two digits are written the short way, longer and negative figures in full.
    CBoxScoreGame fixture;
    fixture.BuildRegularSeasonGame();
    CGameState& game = fixture.Game();
    game.m_inningsPlayed = 9;
    game.m_runs[HOME] = 0;
    // The values sit at the edges of the short way, 9 to 10 and 99 to 100, and then go to negative
    // figures and the largest int.
    const int runs[9] = {0, 9, 10, 99, 100, -1, -10, 12345, 2147483647};
    for (int inning = 0; inning < 9; ++inning)
        game.m_runsByInning[inning][VISITORS] = runs[inning];
    const std::vector<std::string> lines = Lines(BuildBoxScoreText(game));
    ASSERT_GT(lines.size(), 7u);
    // Each cell is its figure and one blank, with no padding to a common width. The nine cells
    // take 38 characters here, and two more blanks separate them from the totals.
    EXPECT_EQ(lines[7].substr(0, 19 + 40), "3  Bayside Gulls   0 9 10 99 100 -1 -10 12345 2147483647   ");
}

TEST(BoxScore, InningNamesAndPadding) {
    // Zero and negative innings have no name and give an empty text, so a caller can append the
    // result without a check.
    const std::pair<int, const char*> names[] = {
        {1, "1st inning"},   {2, "2nd inning"},   {3, "3rd inning"}, {4, "4th inning"}, {11, "11th inning"},
        {21, "21th inning"}, {22, "22th inning"}, {0, ""},           {-3, ""}};
    for (const auto& [inning, name] : names)
        EXPECT_EQ(InningName(inning), name) << inning;

    std::string text = "abc";
    // The second argument is the width to reach, not the number of blanks to add. A text already
    // that long is never cut, and a negative width has to count as reached instead of turning into
    // a huge unsigned size.
    PadWithBlanks(text, 6);
    EXPECT_EQ(text, "abc   ");
    PadWithBlanks(text, 2);
    EXPECT_EQ(text, "abc   ");
    PadWithBlanks(text, -1);
    EXPECT_EQ(text, "abc   ");
}

// The index counts the blanks passed, and a word exists only if a blank follows it. So "one two"
// has no word 1, and the double blank in "one  two " makes an empty word 1 and moves "two" to 2. A
// negative index gives the first word. Callers must therefore end their text with a blank.
TEST(GameNoteWrap, ExtractWordCountsBlanks) {
    const struct {
        const char* text;
        int n;
        const char* word;
    } cases[] = {
        {"one two three ", 0, "one"},
        {"one two three ", 2, "three"},
        {"one two three ", 3, ""},
        {"one two three ", 9, ""},
        {"one two", 1, ""},
        {"one  two ", 1, ""},
        {"one  two ", 2, "two"},
        {" lead ", 0, ""},
        {" lead ", 1, "lead"},
        {"", 0, ""},
        {"word", 0, ""},
        {"a b ", -1, "a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtractWord(c.text, c.n), c.word) << '"' << c.text << "\" " << c.n;
}

// The edge cases run on the game's notes and on the one line the box score's lists fill,
// which wrap alike.
TEST(GameNoteWrap, NotesAndListLinesWrapAlike) {
    // closed has the finished lines with their newlines, open the line still being filled, which
    // has none yet.
    struct CWrapped {
        std::vector<std::string> closed;
        std::string open;
    };
    struct Accumulator {
        const char* name;
        // A plain function pointer is enough because the lambdas of the table capture nothing.
        CWrapped (*wrap)(const std::vector<std::string>& texts);
    };
    const Accumulator accumulators[] = {
        {"notes",
         [](const std::vector<std::string>& texts) {
             // A new game for each call, since notes pile up in the game and an earlier case would
             // show in the next.
             CGameState game;
             for (const std::string& text : texts)
                 game.AddGameNote(text);
             CWrapped wrapped;
             for (const auto& line : game.m_gameNotes)
                 wrapped.closed.push_back(line->m_text);
             wrapped.open = game.m_currentNote ? game.m_currentNote->m_text : "<none>";
             return wrapped;
         }},
        {"list line",
         [](const std::vector<std::string>& texts) {
             CWrapped wrapped;
             // WrapWords expects a line that already has its prefix; for notes the game sees to
             // that itself.
             wrapped.open = NOTE_LINE_PREFIX;
             for (const std::string& text : texts)
                 WrapWords(wrapped.open, text, [&wrapped](std::string& line) {
                     // The callback gets the full line by reference. It has to store it and then
                     // reset it to the prefix, or the next word would be added to the line just
                     // closed.
                     wrapped.closed.push_back(line + "\n");
                     line = NOTE_LINE_PREFIX;
                 });
             return wrapped;
         }},
    };
    const std::string seventyTwo(72, 'x'); // with the prefix: a line of 80 characters
    // With the prefix this is 93 characters, more than any line should hold, yet the word must
    // stay in one piece.
    const std::string longWord(85, 'z');
    struct Case {
        const char* what;
        std::vector<std::string> texts;
        std::vector<std::string> closed;
        std::string open;
    };
    // The length is checked before a word is added. The prefix has 8 characters and each word
    // brings a blank: 8 + 71 + 1 = 80 still takes "next" and runs over, while 8 + 72 + 1 = 81
    // closes the line first. A leading empty word adds its blank, and an empty word after that
    // ends the text, so "blanks" is lost.
    const Case cases[] = {
        {"empty text", {""}, {}, "1        "},
        {"leading blank", {" lead"}, {}, "1        lead "},
        {"trailing blank", {"trail "}, {}, "1       trail "},
        {"two blanks end the text", {"two  blanks"}, {}, "1       two "},
        {"two calls of two words", {"ab cd", "ef gh"}, {}, "1       ab cd ef gh "},
        {"80 characters take the next word",
         {seventyTwo.substr(0, 71), "next"},
         {},
         "1       " + seventyTwo.substr(0, 71) + " next "},
        {"81 characters close the line",
         {seventyTwo, "next"},
         {"1       " + seventyTwo + " \n"},
         "1       next "},
        {"a word longer than 80", {longWord, "next"}, {"1       " + longWord + " \n"}, "1       next "},
    };
    for (const Accumulator& accumulator : accumulators) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(accumulator.name) + ": " + c.what);
            const CWrapped wrapped = accumulator.wrap(c.texts);
            EXPECT_EQ(wrapped.closed, c.closed);
            EXPECT_EQ(wrapped.open, c.open);
        }
    }
}

// A whole quick-simulated game of the generated league: its finish writes the box score, and
// the figures printed are the game's.
TEST(BoxScore, AWholeGameWritesItsOwnFigures) {
    CWholeGameFixture whole(23, 211);
    ASSERT_TRUE(whole.IsReady());
    // The league needs its box folder before the game ends, as the score would otherwise fail to
    // be written.
    std::filesystem::create_directories(LeaguePath("box"));
    InvalidatePathCache();
    CGame* const game = &whole.Game();
    game->Play();
    ASSERT_TRUE(game->m_gameOver);
    // Rebuilds the column form here, right-aligned to two places with a blank after it (7 gives "
    // 7 " and 12 gives "12 "), so the expected text does not lean on the code under test.
    const auto twoWide = [](int value) { return (value < 10 ? " " : "") + std::to_string(value) + " "; };
    std::string lineScores[2];
    std::string totals[2];
    std::size_t pitchers = 0;
    for (int side : {VISITORS, HOME}) {
        lineScores[side] =
            twoWide(game->m_runs[side]) + twoWide(game->m_hits[side]) + twoWide(game->m_errors[side]);
        int sums[6] = {};
        // A place in the batting order holds everyone who batted there, substitutes included, so
        // the inner loop is needed for the totals to match.
        for (const auto& slot : game->m_slotPlayers[side])
            for (const CPlayer* batter : slot) {
                const CBattingLine& line = batter->m_gameBatting;
                // In the order of the printed columns; the totals line is compared as one text, so
                // a swap here would fail.
                const int counts[6] = {line.m_atBats, line.m_runs,  line.m_hits,
                                       line.m_rbi,    line.m_walks, line.m_strikeouts};
                for (int i = 0; i < 6; ++i)
                    sums[i] += counts[i];
            }
        totals[side] = "  Totals:            ";
        for (int sum : sums)
            totals[side] += twoWide(sum);
        pitchers += game->m_pitchersUsed[side].size();
    }
    // Kept as 0 or 1 along with the other figures before EndGame, so the checks compare the file
    // with the game as it ended. A missing pitcher of record then means that no mark is expected.
    const int decisions[2] = {game->m_winningPitcher != nullptr, game->m_losingPitcher != nullptr};
    const bool playerOfTheGame = game->m_playerOfTheGame != nullptr;
    whole.EndGame();
    // A missing file becomes an empty text, which the line count below reports before any line is
    // indexed.
    const std::string text = ReadWholeFile(LeaguePath("box/box211.txt")).value_or("");
    const std::vector<std::string> lines = Lines(text);
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0], "1   Game No.: 211.");
    for (int side : {VISITORS, HOME}) {
        const std::string& row = lines[7 + static_cast<std::size_t>(side)];
        ASSERT_GE(row.size(), 9u);
        EXPECT_EQ(row.substr(row.size() - 9), lineScores[side]);
    }
    std::vector<std::string> totalLines;
    std::size_t pitcherLines = 0;
    int winners = 0;
    int losers = 0;
    bool pitching = false;
    for (const std::string& line : lines) {
        if (line.rfind("  Totals:", 0) == 0)
            totalLines.push_back(line);
        // Once the heading has been seen this stays true. Batters' lines also begin with the mark,
        // so without it they would be counted as pitchers.
        pitching = pitching || line == "6 PITCHING:";
        if (pitching && line.rfind("\xA7", 0) == 0) {
            ++pitcherLines;
            winners += line.find("\xA7 W") != std::string::npos;
            losers += line.find("\xA7 L") != std::string::npos;
        }
    }
    EXPECT_EQ(totalLines, (std::vector<std::string>{totals[VISITORS], totals[HOME]}));
    EXPECT_EQ(pitcherLines, pitchers);
    // The pitchers of record and the player of the game as the game ended.
    EXPECT_EQ(winners, decisions[0]);
    EXPECT_EQ(losers, decisions[1]);
    EXPECT_EQ(text.find("\n1     PLAYER OF THE GAME: ") != std::string::npos, playerOfTheGame);
    EXPECT_TRUE(playerOfTheGame);
}

// A pitcher who has not yet recorded an out has no rate to show, with or without earned runs
// charged: the ERA column says so instead of repeating a stale or empty 0.00.
TEST(BoxScore, EarnedRunsWithoutAnOutShowNoEra) {
    struct CCase {
        bool postseason;
        int innings, thirds, earnedRuns;
        const char* era;
    };
    // The rate hangs on the outs and not on the runs: with none the column shows " -.--" even for
    // 0 earned runs. A single out is a third of an inning, so 2 earned runs give 9 * 2 / (1/3) =
    // 54.00, and one run in a full inning gives 9.00.
    const CCase cases[] = {
        {false, 0, 0, 2, " -.--"}, {false, 0, 1, 2, "54.00"}, {false, 0, 0, 0, " -.--"},
        {true, 0, 0, 1, " -.--"},  {true, 1, 0, 1, " 9.00"},
    };
    for (const CCase& c : cases) {
        CBoxScoreGame fixture;
        c.postseason ? fixture.BuildPostseasonGame() : fixture.BuildRegularSeasonGame();
        CPlayer& jensen = fixture.Player(CBoxScoreGame::JENSEN);
        if (c.postseason) {
            CPitchingLine& line = jensen.m_pitchingPostseason;
            line.m_innings = static_cast<uint16_t>(c.innings);
            line.m_thirds = static_cast<uint8_t>(c.thirds);
            line.m_earnedRuns = static_cast<uint8_t>(c.earnedRuns);
            // With no outs the stored rate is a plain 0.0, also avoiding a division by zero. The
            // printed column has to go by the innings and thirds, because this value alone would
            // read as a perfect 0.00.
            line.m_era = c.innings + c.thirds == 0 ? 0.0 : 9.0 * c.earnedRuns / InningsPitched(line);
        } else {
            CSeasonPitchingLine& line = jensen.m_seasonPitching;
            line.m_innings = static_cast<uint16_t>(c.innings);
            line.m_thirds = static_cast<uint16_t>(c.thirds);
            line.m_earnedRuns = static_cast<uint8_t>(c.earnedRuns);
            line.m_era = c.innings + c.thirds == 0 ? 0.0 : 9.0 * c.earnedRuns / (c.innings + c.thirds / 3.0);
        }
        // His pitching line comes after his batting line.
        std::string jensenLine;
        // Both his lines hold the name and the mark. Letting later matches overwrite earlier ones
        // leaves the pitching line.
        for (const std::string& line : Lines(BuildBoxScoreText(fixture.Game())))
            if (line.find("R. Jensen\xA7") != std::string::npos)
                jensenLine = line;
        ASSERT_FALSE(jensenLine.empty());
        EXPECT_NE(jensenLine.find(std::string(c.era) + " "), std::string::npos)
            << (c.postseason ? "postseason " : "season ") << c.innings << "." << c.thirds << " IP, "
            << c.earnedRuns << " ER: " << jensenLine;
    }
}

// A batter's average is written as the program's decimal text of it gives it, wherever the
// value falls: on a tie of its last place, rounding up to ten, out of range or no number.
TEST(BoxScore, AveragesReadAsTheirDecimalText) {
    CBoxScoreGame fixture;
    fixture.BuildRegularSeasonGame();
    const double noNumber = std::numeric_limits<double>::quiet_NaN();
    const double infinite = std::numeric_limits<double>::infinity();
    // Chosen for the borders of a fast way of writing: both zeros, ties, values that round up to
    // 10.000, negative ones, some far too large or small, and those that are no finite number.
    std::vector<double> averages = {0.0,    -0.0,   .312,   1.0,      .0005,   .3335,    .2495,
                                    9.9994, 9.9995, 9.9996, 10.0,     12.3456, 1e12,     -.25,
                                    -1e-9,  3e-4,   1.0625, 0.100049, 1e-300,  noNumber, infinite};
    // Every thousandth, and a hair either side of each tie below two.
    for (int units = 0; units < 2000; ++units) {
        averages.push_back(units / 1000.0);
        // Few of these are exact ties in binary. 0.3125 is one, whereas 0.3335 is stored slightly
        // off, so the rounding must follow the stored value and not the decimal one meant.
        averages.push_back((units + 0.5) / 1000.0);
        averages.push_back(std::nextafter((units + 0.5) / 1000.0, 0.0));
        averages.push_back(std::nextafter((units + 0.5) / 1000.0, 1.0));
    }
    CPlayer& smith = fixture.Player(CBoxScoreGame::SMITH);
    for (double average : averages) {
        smith.m_seasonBatting.m_avg = average;
        const std::string text = BuildBoxScoreText(fixture.Game());
        const std::size_t name = text.find("J. Smith\xA7");
        ASSERT_NE(name, std::string::npos);
        const std::string line = text.substr(name, text.find('\n', name) - name);
        // FormatDecimal sets the standard: the box score may take another way to the digits but
        // must arrive at the same text.
        const std::string expected = FormatDecimal(average, 3);
        // The average is the last thing on the line. The min keeps the start from wrapping below
        // zero if the line were shorter than the expected text.
        EXPECT_EQ(line.substr(line.size() - std::min(line.size(), expected.size())), expected) << line;
        // The last pair of blanks must end right where the figure begins, which catches a stray
        // sign or digit in front that the comparison above cannot see.
        EXPECT_EQ(line.rfind("  "), line.size() - expected.size() - 2) << average << ": " << line;
    }
}

// The longest batter's and pitcher's lines the fields allow fit the room their lines are
// written in (a debug build stops a line that would not) and keep every figure.
TEST(BoxScore, TheLongestLinesKeepEveryFigure) {
    CBoxScoreGame fixture;
    fixture.BuildRegularSeasonGame();
    CGameState& game = fixture.Game();
    // Takes the maximum from each field's own type, so a field that is widened later is filled to
    // its new limit. The reference has to be stripped first, because decltype of a reference
    // parameter names the reference.
    const auto fill = [](auto& field) {
        field = std::numeric_limits<std::remove_reference_t<decltype(field)>>::max();
    };
    CPlayer& smith = fixture.Player(CBoxScoreGame::SMITH);
    smith.SetFirstName("Abcdefghijklmno");
    smith.SetLastName("Pqrstuvwxyzabcd");
    for (int16_t& position : smith.m_gamePositions)
        position = 12;
    // The braced list needs pointers of one type, so the fields are filled in a loop here and one
    // by one below.
    for (auto* count :
         {&smith.m_gameBatting.m_atBats, &smith.m_gameBatting.m_hits, &smith.m_gameBatting.m_strikeouts})
        fill(*count);
    fill(smith.m_gameBatting.m_runs);
    fill(smith.m_gameBatting.m_rbi);
    fill(smith.m_gameBatting.m_walks);
    CPlayer& jensen = fixture.Player(CBoxScoreGame::JENSEN);
    jensen.SetLastName("Pqrstuvwxyzabcd");
    CPitchingLine& pitching = jensen.m_gamePitching;
    fill(pitching.m_innings);
    fill(pitching.m_thirds);
    fill(pitching.m_hits);
    fill(pitching.m_runs);
    fill(pitching.m_earnedRuns);
    fill(pitching.m_walks);
    fill(pitching.m_strikeouts);
    fill(jensen.m_gamePitches);
    fill(jensen.m_gameStrikes);
    // One pitcher gets every mark at once, which no real game brings about. The point is the
    // longest line the format can produce.
    jensen.m_inHoldSituation = 1;
    game.m_savePitcher = &jensen;
    game.m_losingPitcher = &jensen;

    const std::string text = BuildBoxScoreText(game);
    const std::string smithLine = text.substr(text.find("A. Pqrstuvwxyzabcd\xA7"));
    // The initial, dot and blank and the 15 letters make 18 characters, so the mark must come at
    // 18 with nothing cut from the name. Position 12 prints as PR.
    EXPECT_EQ(smithLine.substr(0, smithLine.find('\n')).find("\xA7 PR,PR,PR,PR,PR"), 18u) << smithLine;
    std::string jensenLine;
    for (const std::string& line : Lines(text))
        if (line.find("R. Pqrstuvwxyzabcd\xA7") != std::string::npos)
            jensenLine = line;
    EXPECT_NE(jensenLine.find("\xA7 W L S H"), std::string::npos) << jensenLine;
    // The innings fill 16 bits and the thirds 8, hence 65535.255, and the hits follow without
    // being cut to their column.
    EXPECT_NE(jensenLine.find("65535.255 65535 "), std::string::npos) << jensenLine;
    EXPECT_NE(jensenLine.find("65535 65535 "), std::string::npos) << jensenLine;
}
