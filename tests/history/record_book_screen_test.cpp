// The record book screen driven as a user drives it: the books and pages with their buttons,
// the "Team Records" menu, editing through the prompts, clearing, the report, and what
// reaches records.dat.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "history/RecordBookScreen.h"
#include "league/League.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/LostLeagueFolder.h"
#include "support/MenuScript.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"

namespace {

// Press and release as two steps, and a rest of the mouse for the pass of the click.
void Click(int x, int y) {
    headless::Click(x, y, x, y);
    headless::MoveMouse(x, y);
}

// The centre of field f's button of the record at position p.
void ClickField(int position, int field) {
    Click(110 + 200 * (position / 4) + 40, 190 + 110 * (position % 4) + 30 + 20 * field);
}

void Answer(const std::string& typed) {
    headless::Type(typed);
    headless::Key(VK_RETURN);
}

const int BATTING_PAGE_X = 505;
const int SINGLE_GAME_PAGE_Y = 164;

bool WasDrawn(const std::string& text) {
    const std::vector<std::string> texts = headless::TextsDrawn();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::vector<std::string> Captions(const CRecordBookScreen& screen) {
    std::vector<std::string> captions;
    for (const auto& button : screen.m_buttons.m_buttons)
        captions.push_back(button->m_caption);
    return captions;
}

CRecordBook Stored() {
    CRecordBook book;
    book.Load();
    return book;
}

std::string RecordsPath() { return LeaguePath("records.dat"); }

class RecordBookScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        CLayingOutLeague layingOut;
        ASSERT_EQ(m_display.Open(), 0);
        g_league->m_leagueCount = 2;
        g_league->GetConference(0).SetName("Eastern");
        g_league->GetConference(1).SetName("Western");
        const char* const names[] = {"austin", "Zephyrs", "Bears"};
        for (int number = 1; number <= 3; ++number) {
            CTeam team;
            team.SetName(names[number - 1]);
            team.m_number = static_cast<decltype(team.m_number)>(number);
            ASSERT_TRUE(team.Save(number));
        }
        m_display.Folder().WriteFile("test.lg/news/report.txt", "old\n");
        headless::ClearDrawLog();
    }

    // A book with a few records set by play, stored as records.dat.
    static void StoreBook() {
        CLayingOutLeague layingOut;
        CRecordBook book;
        CRecordBookEntry& average = *book.LeagueEntry(0, RECORD_BATTING_AVERAGE);
        average.m_rate = 0.3;
        average.m_count = 5;
        average.m_year = 1941;
        average.m_playerId = 99;
        average.SetHolderName("Ted Williams");
        book.LeagueEntry(0, RECORD_AT_BATS)->m_count = 10;
        CRecordBookEntry& game = *book.LeagueEntry(0, RECORD_GAME_AT_BATS_EXTRA_INNINGS);
        game.m_month = 5;
        game.m_day = 6;
        game.m_year = 1977;
        book.TeamEntry(2, RECORD_HOME_RUNS)->m_count = 44;
        ASSERT_TRUE(book.Save());
    }

    CHeadlessDisplay m_display;
    CTestLeague m_league{3};
};

TEST_F(RecordBookScreenTest, TypedValuesNamesAndDatesAreStoredAsTypedAndEmptyAnswersKeepTheField) {
    StoreBook();
    ClickField(0, 0); // BATTING AVERAGE, "Record :"
    Answer(".4055");
    ClickField(1, 0); // AT BATS
    Answer("700");
    ClickField(0, 1); // "Player :", then Escape
    headless::Key(VK_ESCAPE);
    ClickField(0, 1); // Enter on an empty line
    headless::Key(VK_RETURN);
    ClickField(1, 1);
    Answer(std::string(45, 'n'));
    ClickField(1, 2);
    Answer(std::string(25, 't'));
    ClickField(1, 3);
    Answer("1999");
    Click(BATTING_PAGE_X, SINGLE_GAME_PAGE_Y);
    ClickField(0, 3); // AT BATS 9 INNINGS, "Date :"
    Answer("4,13,1951");
    ClickField(1, 3); // AT BATS X INNINGS: Escape keeps the whole date
    headless::Key(VK_ESCAPE);
    ClickField(2, 3); // HITS 9 INNINGS
    Answer("4/13/1951");
    headless::Key(VK_ESCAPE);
    {
        CRecordBookScreen screen;
        screen.Run();
        EXPECT_EQ(g_command, CMD_CLOSE);
        EXPECT_EQ(headless::StepsLeft(), 0u);
        // Each value reached the file as it was typed: the screen, still open, holds what
        // records.dat holds.
        EXPECT_EQ(Stored().LeagueEntry(0, RECORD_AT_BATS)->m_count, 700);
        EXPECT_TRUE(screen.m_recordBook->IsSaved());
    }
    EXPECT_TRUE(WasDrawn("Enter Record :"));
    EXPECT_TRUE(WasDrawn("Enter Name : "));
    EXPECT_TRUE(WasDrawn("Enter Team : "));
    EXPECT_TRUE(WasDrawn("Enter Year :"));
    EXPECT_TRUE(WasDrawn("Enter Date (M,D,Y) :"));
    EXPECT_TRUE(WasDrawn("Example : 4,13,1951"));
    EXPECT_TRUE(WasDrawn("4/13/1951"));
    EXPECT_TRUE(WasDrawn(".406"));

    const CRecordBook book = Stored();
    const CRecordBookEntry& average = *book.LeagueEntry(0, RECORD_BATTING_AVERAGE);
    EXPECT_DOUBLE_EQ(average.m_rate, 0.4055);
    EXPECT_EQ(average.m_count, 5);
    EXPECT_EQ(average.GetHolderName(), "Ted Williams");
    EXPECT_EQ(average.m_year, 1941);
    EXPECT_EQ(average.m_playerId, 99);
    const CRecordBookEntry& atBats = *book.LeagueEntry(0, RECORD_AT_BATS);
    EXPECT_EQ(atBats.m_count, 700);
    EXPECT_EQ(atBats.GetHolderName(), std::string(40, 'n'));
    EXPECT_EQ(atBats.GetTeamName(), std::string(20, 't'));
    EXPECT_EQ(atBats.m_year, 1999);
    const CRecordBookEntry& game = *book.LeagueEntry(0, RECORD_GAME_AT_BATS);
    EXPECT_EQ(game.m_month, 4);
    EXPECT_EQ(game.m_day, 13);
    EXPECT_EQ(game.m_year, 1951);
    const CRecordBookEntry& extra = *book.LeagueEntry(0, RECORD_GAME_AT_BATS_EXTRA_INNINGS);
    EXPECT_EQ(extra.m_month, 5);
    EXPECT_EQ(extra.m_day, 6);
    EXPECT_EQ(extra.m_year, 1977);
    const CRecordBookEntry& hits = *book.LeagueEntry(0, RECORD_GAME_HITS);
    EXPECT_EQ(hits.m_month, 4);
    EXPECT_EQ(hits.m_day, 0);
    EXPECT_EQ(hits.m_year, 0);
    // The other books are untouched.
    EXPECT_EQ(book.TeamEntry(2, RECORD_HOME_RUNS)->m_count, 44);
    EXPECT_EQ(book.LeagueEntry(1, RECORD_AT_BATS)->m_count, 0);
}

// A record nobody holds says so, instead of showing a record of .000 by nobody in year 0; one
// set by play shows its figures.
TEST_F(RecordBookScreenTest, UnsetRecordsReadNotYetSet) {
    StoreBook();
    CRecordBookScreen screen;
    const std::vector<std::string> texts = headless::TextsDrawn();
    // The batting page's 16 records, two of them set: the average and the at-bats (each text
    // drawn twice, shadow and face).
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Not yet set"), 2 * 14);
    EXPECT_TRUE(WasDrawn("10"));
    EXPECT_TRUE(WasDrawn(".300"));
    EXPECT_TRUE(WasDrawn("Ted Williams"));
    EXPECT_TRUE(WasDrawn("1941"));
    EXPECT_FALSE(WasDrawn(".000"));
}

// A record given only its holder, whose name is longer than the panel: the name is cut with a
// mark (after a word), and no figure or year of zero is made up for it.
TEST_F(RecordBookScreenTest, AHolderOnlyRecordShowsItsNameCutWithAMarkAndNoZeroes) {
    const std::string name = "Bartholomew Fitzgerald-Worthington";
    {
        CLayingOutLeague layingOut;
        CRecordBook book;
        book.LeagueEntry(0, RECORD_BATTING_AVERAGE)->SetHolderName(name);
        ASSERT_TRUE(book.Save());
    }
    CRecordBookScreen screen;
    std::vector<std::string> shown;
    for (const std::string& text : headless::TextsDrawn())
        if (text.size() > 3 && name.starts_with(text.substr(0, text.size() - 3)))
            shown.push_back(text);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "Bartholomew...");
    EXPECT_FALSE(WasDrawn(name));
    EXPECT_FALSE(WasDrawn(".000"));
    EXPECT_FALSE(WasDrawn("0"));
}

TEST_F(RecordBookScreenTest, BooksPagesButtonsAndTheTeamMenu) {
    CRecordBookScreen screen;
    // Two leagues, batting page: 3 page, 2 league, 2 other and 16 x 4 record buttons.
    EXPECT_EQ(screen.m_buttons.Count(), 71);
    EXPECT_EQ(screen.m_buttons.m_focusedButton, 0);
    EXPECT_EQ(Captions(screen)[0], "Batting Records");
    EXPECT_TRUE(WasDrawn("Eastern Records"));
    EXPECT_TRUE(WasDrawn("Western"));

    // The menu by StringLess (capitals first), each item 500 + the team's number.
    ASSERT_EQ(screen.m_teamMenuBar->m_menus.size(), 1u);
    const CScreenMenu& menu = *screen.m_teamMenuBar->m_menus[0];
    EXPECT_EQ(menu.m_title, "Team Records");
    ASSERT_EQ(menu.m_items.size(), 3u);
    EXPECT_EQ(menu.m_items[0]->m_text, "Bears");
    EXPECT_EQ(menu.m_items[0]->m_command, 503);
    EXPECT_EQ(menu.m_items[1]->m_text, "Zephyrs");
    EXPECT_EQ(menu.m_items[1]->m_command, 502);
    EXPECT_EQ(menu.m_items[2]->m_text, "austin");
    EXPECT_EQ(menu.m_items[2]->m_command, 501);
    EXPECT_EQ(g_sortDescending, 1);

    Click(650, 157); // the second league, on the single-game page
    Click(BATTING_PAGE_X, SINGLE_GAME_PAGE_Y);
    ScriptMenuChoice(*screen.m_teamMenuBar, "Team Records", "Zephyrs");
    // Right moves the focus on; Up and Down do nothing.
    headless::Key(VK_RIGHT);
    headless::Key(VK_DOWN);
    headless::Key(VK_DOWN);
    headless::Key(VK_UP);
    headless::Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(g_command, CMD_CLOSE);
    EXPECT_TRUE(WasDrawn("Western Records"));
    EXPECT_TRUE(WasDrawn("AT BATS 9 INNINGS"));
    EXPECT_EQ(screen.m_buttons.m_focusedButton, 1);

    // A team chosen on the single-game page shows its batting page.
    EXPECT_EQ(screen.m_bookKind, RECORD_BOOK_KIND_TEAM);
    EXPECT_EQ(screen.m_teamNumber, 2);
    EXPECT_EQ(screen.m_page, 0);
    EXPECT_TRUE(WasDrawn("Zephyrs Records"));
    const std::vector<std::string> captions = Captions(screen);
    EXPECT_EQ(std::count(captions.begin(), captions.end(), "Single Game Records"), 0);
    EXPECT_EQ(screen.m_buttons.Count(), 2 + 2 + 2 + 13 * 4);
    EXPECT_EQ(screen.m_buttons.At(6)->m_command, 310);
}

TEST_F(RecordBookScreenTest, OneLeagueHasNoSecondLeagueButtonAndAnUneditedCloseWritesNothing) {
    g_league->m_leagueCount = 1;
    ASSERT_FALSE(FileExists(RecordsPath()));
    headless::Key(VK_ESCAPE);
    {
        CRecordBookScreen screen;
        EXPECT_EQ(screen.m_buttons.Count(), 70);
        const std::vector<std::string> captions = Captions(screen);
        EXPECT_EQ(std::count(captions.begin(), captions.end(), "Western"), 0);
        EXPECT_EQ(std::count(captions.begin(), captions.end(), "Eastern"), 1);
        screen.Run();
    }
    // Looked at, not edited: a league without records.dat still has none.
    EXPECT_FALSE(FileExists(RecordsPath()));
}

TEST_F(RecordBookScreenTest, ClearingEmptiesEveryBookAtOnce) {
    StoreBook();
    Click(210, 660);          // "Clear Recordbook"
    headless::Key(VK_ESCAPE); // No
    Click(210, 660);
    headless::Key(VK_RETURN); // Yes
    headless::Key(VK_ESCAPE);
    {
        CRecordBookScreen screen;
        screen.Run();
        EXPECT_TRUE(WasDrawn("Do you want to clear"));
        EXPECT_TRUE(WasDrawn("the entire record book ?"));
        EXPECT_EQ(screen.m_recordBook->LeagueEntry(0, RECORD_AT_BATS)->m_count, 0);
        EXPECT_EQ(screen.m_recordBook->TeamEntry(2, RECORD_HOME_RUNS)->m_count, 0);
        // records.dat is empty too, the screen still open.
        EXPECT_EQ(Stored().TeamEntry(2, RECORD_HOME_RUNS)->m_count, 0);
    }
    EXPECT_EQ(ReadWholeFile(RecordsPath()), std::string(RECORD_BOOK_SIZE, '\0'));
}

TEST_F(RecordBookScreenTest, NoToTheClearQuestionChangesNothing) {
    StoreBook();
    Click(210, 660);
    headless::Key(VK_ESCAPE);
    headless::Key(VK_ESCAPE);
    RunRecordBookScreen();
    EXPECT_EQ(Stored().TeamEntry(2, RECORD_HOME_RUNS)->m_count, 44);
    EXPECT_EQ(Stored().LeagueEntry(0, RECORD_BATTING_AVERAGE)->GetHolderName(), "Ted Williams");
}

TEST_F(RecordBookScreenTest, AWindowCloseDuringAPromptEndsTheScreenAndTheBookIsSaved) {
    StoreBook();
    ClickField(1, 0);
    Answer("650");
    ClickField(0, 1);
    headless::Close(); // ends the prompt at once, as Escape would
    RunRecordBookScreen();
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(g_command, CMD_QUIT);
    const CRecordBook book = Stored();
    EXPECT_EQ(book.LeagueEntry(0, RECORD_AT_BATS)->m_count, 650);
    EXPECT_EQ(book.LeagueEntry(0, RECORD_BATTING_AVERAGE)->GetHolderName(), "Ted Williams");
}

TEST_F(RecordBookScreenTest, TheReportShowsARecordTypedOnTheScreenAtOnce) {
    ClickField(5, 1); // HOMERUNS, "Player :"
    Answer("Ruth & Co");
    Click(810, 660);          // "Records Report"
    headless::Key(VK_ESCAPE); // the viewer
    headless::Key(VK_ESCAPE);
    RunRecordBookScreen();
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_TRUE(WasDrawn("RECORDS"));
    const std::string report = m_display.Folder().ReadFile("test.lg/news/report.txt");
    // Written as the screen shows it: no figure and no year where the record has none.
    EXPECT_NE(report.find("3   Homeruns        : Ruth & Co\n"), std::string::npos) << report;
}

TEST_F(RecordBookScreenTest, AFailedSaveShowsTheMessageAndNoReport) {
    StoreBook();
    CRecordingLeagueUi ui;
    ClickField(1, 0);
    Answer("650");
    Click(810, 660); // "Records Report": its write fails too
    headless::Key(VK_ESCAPE);
    {
        CWriteFailure failure;
        CRecordBookScreen screen;
        screen.Run();
        EXPECT_EQ(headless::StepsLeft(), 0u);
        EXPECT_FALSE(WasDrawn("RECORDS"));
    }
    // Once for the typed value, whose step is undone (the screen's book is the file's again),
    // once for the report, each in its step's words; the old file and the old report stay.
    EXPECT_EQ(ui.Messages(), (std::vector<std::string>{
                                 "Could not save file :|records.dat (the file would be larger than the "
                                 "system allows). The change of a record of the record book has been "
                                 "undone.",
                                 "Could not save file :|news/report.txt (the file would be larger than the "
                                 "system allows). The last report has been undone."}));
    EXPECT_EQ(m_display.Folder().ReadFile("test.lg/news/report.txt"), "old\n");
    EXPECT_EQ(Stored().LeagueEntry(0, RECORD_AT_BATS)->m_count, 10);
}

// An edit over a league that awaits its rollback (its folder lost for a while, then put back)
// is refused whole and said once: the screen shows the record as records.dat holds it, and once
// the league is opened again, an edit of another field never writes the refused value with it.
TEST_F(RecordBookScreenTest, ARefusedEditIsNeitherShownNorWrittenLater) {
    StoreBook();
    CRecordingLeagueUi ui;
    CRecordBookScreen screen;
    LoseTheLeagueFolderForAWhile();
    const std::string before = ReadWholeFile(RecordsPath()).value_or("");
    ClickField(1, 0); // AT BATS, "Record :"
    Answer("650");
    headless::Key(VK_ESCAPE);
    headless::ClearDrawLog();
    screen.Run();
    EXPECT_EQ(screen.m_recordBook->LeagueEntry(0, RECORD_AT_BATS)->m_count, 10);
    EXPECT_EQ(ReadWholeFile(RecordsPath()).value_or(""), before);
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{LostLeagueFolderMessage(g_leagueFolder)});
    EXPECT_FALSE(WasDrawn("650"));
    ForgetLeagueAwaitingRollback();
    g_command = CMD_NONE;
    ClickField(1, 1); // AT BATS, "Player :"
    Answer("Babe");
    headless::Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(Stored().LeagueEntry(0, RECORD_AT_BATS)->GetHolderName(), "Babe");
    EXPECT_EQ(Stored().LeagueEntry(0, RECORD_AT_BATS)->m_count, 10);
    EXPECT_EQ(ui.Messages().size(), 1u);
}

// Paging through the book on a full disk: nothing was changed, so nothing is written and
// nothing is said.
TEST_F(RecordBookScreenTest, LookingAtTheBookOnAFullDiskWritesNothing) {
    StoreBook();
    const std::string before = ReadWholeFile(RecordsPath()).value_or("");
    CRecordingLeagueUi ui;
    Click(210, 660);          // "Clear Recordbook"
    headless::Key(VK_ESCAPE); // No
    headless::Key(VK_ESCAPE);
    filetest::StartJournal();
    {
        CWriteFailure failure;
        RunRecordBookScreen();
    }
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_TRUE(filetest::TakeJournal().empty());
    EXPECT_TRUE(ui.Messages().empty()) << ::testing::PrintToString(ui.Messages());
    EXPECT_EQ(ReadWholeFile(RecordsPath()).value_or(""), before);
}

} // namespace
