// The ballpark editor headless: typed values and the derived factors, each in Park.dat as soon as
// it is typed, cycling words, picture names, switching and creating parks, the preview, a
// change whose step fails, and leaving through League Setup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Park.h"
#include "platform/drawlog.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "setup/BallparkEditor.h"
#include "setup/LeagueSetupScreen.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/LostLeagueFolder.h"
#include "support/MenuScript.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/WriteFailure.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"

namespace {
class BallparkEditorTest : public ::testing::Test {
protected:
    BallparkEditorTest() {
        m_display = std::make_unique<CHeadlessDisplay>(CDisplayOptions{});
        EXPECT_EQ(m_display->Open(), 0);
        g_command = CMD_NONE;
    }
    ~BallparkEditorTest() override { g_command = CMD_NONE; }

    // Parks 1..count, each with its number in its name, capacity and factors.
    static void SaveParks(int count) {
        for (int number = 1; number <= count; ++number) {
            CPark park;
            park.SetName("Park " + std::to_string(number));
            park.m_capacity = 1000 * number;
            for (int16_t& factor : park.m_parkFactors)
                factor = static_cast<int16_t>(number);
            park.m_screenPoints[0][5] = static_cast<int16_t>(number);
            ASSERT_TRUE(park.Save(number));
        }
        ASSERT_TRUE(WriteParkCount(count));
    }
    static CPark Stored(int number) {
        CPark park;
        park.Load(number);
        return park;
    }
    static std::string ReadWhole(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void MakePicture(const std::string& name) {
        std::filesystem::create_directories(ProgramPath("Graphics"));
        CSurface picture(8, 8);
        ASSERT_TRUE(SaveBmp(picture, ProgramPath("Graphics/" + name)));
    }

    CTempProgramFolder m_folder;
    CTestLeague m_league{2};
    std::unique_ptr<CHeadlessDisplay> m_display;
    CRecordingLeagueUi m_ui;
};

TEST_F(BallparkEditorTest, TypedValuesAreStoredAndTheOverallFactorsDerived) {
    SaveParks(2);
    {
        CBallparkEditor editor(1);
        const CPark before = editor.Park();
        // A cancel, an empty text and one that is no number leave the value as it was; only the
        // two refusals say so.
        const struct {
            int code;
            std::optional<std::string> typed;
        } typed[] = {
            {7, "100"},  {9, "100"},    {8, "110"},      {10, "90"},      {4, "45000"},         {5, "abc"},
            {13, "-5"},  {22, "99999"}, {117, "100000"}, {215, "-40000"}, {1, "Field\x02 One"}, {11, std::nullopt},
            {11, ""},    {1, std::nullopt},
        };
        // Each typed value is a command of its own: the park is in Park.dat as the editor shows
        // it as soon as the value is typed, the editor still open.
        for (const auto& t : typed) {
            m_ui.ScriptText(t.typed);
            editor.HandleCommand(t.code);
            const CPark stored = Stored(1);
            EXPECT_EQ(std::memcmp(&stored, &editor.Park(), sizeof(CPark)), 0) << t.code;
        }
        const CPark& park = editor.Park();
        EXPECT_EQ(park.m_parkFactors[PARK_FACTOR_AVG], 100);
        EXPECT_EQ(park.m_parkFactors[PARK_FACTOR_HOME_RUNS], 103);
        EXPECT_EQ(park.m_capacity, 45000);
        EXPECT_EQ(park.m_parkFactors[PARK_FACTOR_DOUBLES], before.m_parkFactors[PARK_FACTOR_DOUBLES]);
        EXPECT_EQ(park.m_fenceDistances[0], before.m_fenceDistances[0]);
        EXPECT_EQ(park.GetName(), "Field One");
        EXPECT_EQ(m_ui.Messages(), (std::vector<std::string>{std::string(NUMBER_REFUSED_LINE1) + "|\"abc\" is no number.",
                                                               std::string(NUMBER_REFUSED_LINE1) + "|Nothing was typed."}));
        EXPECT_EQ(park.m_fenceDistances[2], -5);
        EXPECT_EQ(park.m_wallHeights[1], 32767);
        EXPECT_EQ(park.m_screenPoints[0][17], 32767);
        EXPECT_EQ(park.m_screenPoints[1][15], -32768);
        EXPECT_EQ(Stored(1).m_capacity, 45000);
        ASSERT_GE(m_ui.Events().size(), 4u);
        EXPECT_EQ(m_ui.Events()[0].line1, "Enter AVG vs R factor:");
        EXPECT_EQ(m_ui.Events()[0].line2, "(1-200)");

        // "Type:" and "Surface:" cycle through their words.
        const char* const types[] = {"Dome", "Retractable Roof", "Open Ballpark"};
        for (const char* word : types) {
            headless::ClearDrawLog();
            editor.HandleCommand(2);
            const auto texts = headless::TextsDrawn();
            EXPECT_NE(std::find(texts.begin(), texts.end(), word), texts.end()) << word;
        }
        editor.HandleCommand(3);
        EXPECT_EQ(editor.Park().m_surface, 1);
        EXPECT_EQ(Stored(1).m_surface, 1);
        editor.HandleCommand(3);
        EXPECT_EQ(editor.Park().m_surface, 0);
    }
    EXPECT_EQ(Stored(1).m_capacity, 45000);
}

// A typed value whose step fails (a full disk) is undone whole and said once in its own words;
// the editor shows the park as Park.dat holds it.
TEST_F(BallparkEditorTest, AFailedChangeLeavesTheParkAsTheFolderHoldsIt) {
    SaveParks(2);
    {
        // What the fixture set in memory of the league goes first, so the failure falls on the change.
        CLeagueStep settle("The fixture's settling was interrupted and has been undone.");
    }
    CBallparkEditor editor(1);
    m_ui.ScriptText("390");
    {
        CWriteFailure failure;
        headless::ClearDrawLog();
        editor.HandleCommand(14); // "Centerfield:"
    }
    EXPECT_EQ(editor.Park().m_fenceDistances[3], 0);
    EXPECT_EQ(Stored(1).m_fenceDistances[3], 0);
    EXPECT_EQ(m_ui.Messages(),
              std::vector<std::string>{"Could not save file :|Park.dat (the file would be larger "
                                       "than the system allows). The change of Park 1's "
                                       "Centerfield distance has been undone."});
    const auto texts = headless::TextsDrawn();
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "390 ft"), texts.end());
}

// A typed value over a league that awaits its rollback (its folder lost for a while, then put
// back) is refused whole and said once: the editor shows the park as Park.dat holds it, and once
// the league is opened again, a change of another field never writes the refused value with it.
TEST_F(BallparkEditorTest, ARefusedChangeIsNeitherShownNorWrittenLater) {
    SaveParks(2);
    {
        // What the fixture set in memory of the league goes first, so the refusal falls on the change.
        CLeagueStep settle("The fixture's settling was interrupted and has been undone.");
    }
    CBallparkEditor editor(1);
    LoseTheLeagueFolderForAWhile();
    m_ui.ClearEvents();
    m_ui.ScriptText("45000");
    headless::ClearDrawLog();
    editor.HandleCommand(4); // "Capacity:"
    EXPECT_EQ(editor.Park().m_capacity, 1000);
    EXPECT_EQ(Stored(1).m_capacity, 1000);
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{LostLeagueFolderMessage(g_leagueFolder)});
    const auto texts = headless::TextsDrawn();
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "45000"), texts.end());
    ForgetLeagueAwaitingRollback();
    editor.HandleCommand(3); // "Surface:"
    EXPECT_EQ(Stored(1).m_surface, 1);
    EXPECT_EQ(Stored(1).m_capacity, 1000);
}

TEST_F(BallparkEditorTest, PictureNamesMustBePlainFilesOfTheGraphicsFolder) {
    SaveParks(1);
    MakePicture("stadium_with_long_name.bmp"); // 26 characters
    std::ofstream(ProgramPath("park1.bmp")) << "outside";
    CBallparkEditor editor(1);
    for (const char* bad : {"../park1.bmp", "missing.bmp", ""}) {
        m_ui.ScriptText(bad);
        editor.HandleCommand(50);
    }
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>(3, "FILE NOT FOUND !|"));
    EXPECT_EQ(editor.Park().GetPictureFile(), "");
    EXPECT_EQ(m_ui.Events()[0].line1, "Enter File Name: ");
    EXPECT_EQ(m_ui.Events()[0].line2, "(Must be in \\GRAPHICS folder)");

    // An existing name is cut to 20 and the park written at once.
    m_ui.ScriptText("stadium_with_long_name.bmp");
    editor.HandleCommand(51);
    EXPECT_EQ(Stored(1).GetFieldPictureFile(), "stadium_with_long_na");
}

TEST_F(BallparkEditorTest, ChoosingAParkWritesTheOneLeft) {
    SaveParks(3);
    CBallparkEditor editor(1);
    m_ui.ScriptText("7");
    editor.HandleCommand(4);
    editor.m_choosePark = [] {
        // The park left is on disk before the list is shown.
        EXPECT_EQ(Stored(1).m_capacity, 7);
        return 3;
    };
    editor.HandleCommand(BALLPARK_CHOOSE_PARK);
    EXPECT_EQ(editor.ParkNumber(), 3);
    EXPECT_EQ(editor.Park().GetName(), "Park 3");
}

TEST_F(BallparkEditorTest, NewParksCopyParkThirtyOneUpToTwoHundredFiftyFive) {
    SaveParks(31);
    {
        CBallparkEditor editor(1);
        m_ui.ScriptText("5");
        editor.HandleCommand(4);
        editor.HandleCommand(BALLPARK_CREATE_PARK);
        EXPECT_EQ(editor.ParkNumber(), 32);
        EXPECT_EQ(Stored(1).m_capacity, 5);
    }
    EXPECT_EQ(ReadParkCount(), 32);
    CPark created = Stored(32);
    EXPECT_EQ(created.GetName(), "New Park");
    CPark expected = Stored(31);
    expected.SetName("New Park");
    EXPECT_EQ(std::memcmp(&created, &expected, sizeof(CPark)), 0);

    // With fewer than 31 parks the copy keeps the park just left.
    SaveParks(2);
    {
        CBallparkEditor editor(2);
        editor.HandleCommand(BALLPARK_CREATE_PARK);
    }
    EXPECT_EQ(ReadParkCount(), 3);
    EXPECT_EQ(Stored(3).m_capacity, 2000);

    // No park beyond what a team's byte can name.
    SaveParks(255);
    const std::string before = ReadWhole(LeaguePath("Park.dat"));
    {
        CBallparkEditor editor(255);
        editor.HandleCommand(BALLPARK_CREATE_PARK);
        EXPECT_EQ(editor.ParkNumber(), 255);
    }
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Too many parks !|"});
    EXPECT_EQ(ReadWhole(LeaguePath("Park.dat")), before);
}

TEST_F(BallparkEditorTest, PreviewShowsTheFieldAndBoxesAtTheParksPoints) {
    SaveParks(1);
    MakePicture("field.bmp");
    {
        CPark park = Stored(1);
        park.SetFieldPictureFile("field.bmp");
        park.m_screenPoints[0][16] = 40;
        park.m_screenPoints[1][16] = 50;
        park.m_screenPoints[0][17] = 300;
        park.m_screenPoints[1][17] = 200;
        park.m_screenPoints[0][14] = 600;
        park.m_screenPoints[1][14] = 400;
        ASSERT_TRUE(park.Save(1));
    }
    CBallparkEditor editor(1);
    headless::ClearDrawLog();
    editor.HandleCommand(BALLPARK_TEST_COORDINATES);
    ASSERT_TRUE(editor.IsPreview());
    ASSERT_EQ(editor.m_buttons.Count(), 1);
    EXPECT_EQ(editor.m_buttons.At(0)->m_caption, "RETURN TO EDITOR");
    bool field = false;
    bool batter = false;
    for (const CDrawRecord& record : headless::DrawLog()) {
        if (record.kind == EDrawKind::Blit && record.left == 40 && record.top == 50 && record.key == 0 &&
            record.right - record.left == 300 && record.bottom - record.top == 200)
            field = true;
        if (record.kind == EDrawKind::Text && record.text == "RH Batter" && record.left == 675)
            batter = true;
    }
    EXPECT_TRUE(field);
    EXPECT_TRUE(batter);
    // A size out of the screen is kept to it.
    headless::ClearDrawLog();
    m_ui.ScriptText("0");
    editor.HandleCommand(117);
    headless::ClearDrawLog();
    m_ui.ScriptText("100000");
    editor.HandleCommand(217);
    int kept = 0;
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Blit && record.left == 40 && record.top == 50 &&
            record.right - record.left == 1 && record.bottom - record.top == 768)
            ++kept;
    EXPECT_EQ(kept, 1);
    editor.HandleCommand(BALLPARK_TEST_COORDINATES);
    EXPECT_FALSE(editor.IsPreview());
    // The typed size is written as it is typed; the preview's switch writes nothing.
    EXPECT_EQ(Stored(1).m_screenPoints[1][17], 32767);
}

TEST_F(BallparkEditorTest, EscapeLeavesLeagueSetupAndTheValueStays) {
    SaveParks(2);
    for (const char* capacity : {"45000", ""}) {
        CLeagueSetupScreen screen;
        screen.BuildMenu();
        ScriptMenuChoice(*g_menuBar, "League Setup", "Edit Ballpark");
        if (*capacity) {
            m_ui.ScriptText(capacity);
            headless::Click(790, 125); // "Capacity:"
        }
        headless::Key(VK_ESCAPE);
        screen.Run();
        EXPECT_EQ(g_command, CMD_CLOSE);
        EXPECT_EQ(headless::StepsLeft(), 0u);
        EXPECT_EQ(Stored(1).m_capacity, 45000);
    }
}
} // namespace
