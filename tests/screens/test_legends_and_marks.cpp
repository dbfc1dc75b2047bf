// Legends and marks on the built program's pictures: the name-colour legends of the staff
// screens and of the game's lineup screen name each game status by what it means and draw it
// in the very ink the list beside it writes the names of that status in; Create New League
// marks the chosen type visibly and draws its type buttons at one size; the HTML export
// options keep their boxes on the dialog's paper.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "gamescreen/LineupChangeScreen.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/drawlog.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "reports/HtmlExportOptionsScreen.h"
#include "screens/PlayerListPanel.h"
#include "setup/CreateLeagueScreen.h"
#include "support/DisplayFixture.h"
#include "support/EngineFixture.h"
#include "support/LeagueFixtures.h"
#include "support/ProgramPictures.h"
#include "teamscreens/LineupScreen.h"
#include "teamscreens/PitchingStaffScreen.h"
#include "ui/ScrollingList.h"
#include "ui/commands.h"
#include "ui/display.h"

namespace {

const std::filesystem::path BUILT_PROGRAM_FOLDER = KORVANE_BUILT_PROGRAM_DIR;

// The name in a list row as the panel writes it.
std::string RowName(const CPlayer& player) {
    return player.FirstName().substr(0, 1) + ". " + player.LastName() + " ";
}

// The ink of the last text drawn that reads exactly `text` (at the top y, when one is given);
// 0 when none was. Shadows are drawn in colour 0.
uint32_t InkOf(const std::string& text, int top = -1) {
    uint32_t ink = 0;
    for (const CDrawRecord& r : headless::DrawLog())
        if (r.kind == EDrawKind::Text && r.text == text && r.color != 0 && (top < 0 || r.top == top))
            ink = r.ink;
    return ink;
}

// The first listed players take the statuses; the screen draws again; each legend entry must
// be named by its meaning and drawn in the ink of the names of its status.
template <typename Screen>
void ExpectLegendInksOfList(Screen& screen, CPlayerListPanel& list, std::initializer_list<int> statuses) {
    ASSERT_GE(list.m_players.size(), statuses.size());
    std::map<int, int> rowOf;
    int row = 0;
    for (int status : statuses) {
        list.m_players[static_cast<std::size_t>(row)]->m_healthStatus = static_cast<uint8_t>(status);
        rowOf[status] = row++;
    }
    headless::ClearDrawLog();
    screen.Draw();
    for (const auto& [status, at] : rowOf) {
        const std::string meaning = GameStatusMeaning(status);
        SCOPED_TRACE(meaning);
        const CPlayer& player = *list.m_players[static_cast<std::size_t>(at)];
        const uint32_t nameInk = InkOf(RowName(player), list.m_top + 5 + LIST_ROW_HEIGHT * at);
        ASSERT_NE(nameInk, 0u) << "the list drew no " << RowName(player);
        EXPECT_EQ(InkOf(meaning), nameInk);
    }
    for (const char* colourWord : {"WHITE", "YELLOW", "RED", "ORANGE", "GREEN", "BLUE"})
        for (const std::string& drawn : headless::TextsDrawn())
            EXPECT_EQ(drawn.find(colourWord), std::string::npos) << drawn;
}

class LegendsAndMarksTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::is_directory(BUILT_PROGRAM_FOLDER / "graphics"))
            GTEST_SKIP() << "no built program folder in " << BUILT_PROGRAM_FOLDER;
        CopyProgramPictures(BUILT_PROGRAM_FOLDER.string(), m_display.Folder().Path());
        ASSERT_EQ(m_display.Open(), 0);
    }
    void TearDown() override { g_command = CMD_NONE; }

    CHeadlessDisplay m_display;
};

} // namespace

TEST_F(LegendsAndMarksTest, TheStaffScreensLegendDrawsEachStatusInItsNamesInk) {
    CTestLeague league{CTestLeagueSpec{}};
    ASSERT_TRUE(league.IsBuilt());
    CTeam team;
    team.Load(1);
    team.BuildOrganizationList();
    {
        CLineupScreen lineups(team);
        ExpectLegendInksOfList(
            lineups, lineups.PlayerList(),
            {GAME_STATUS_AVAILABLE, GAME_STATUS_TIRED, GAME_STATUS_INJURED, GAME_STATUS_DAY_TO_DAY});
    }
    CPitchingStaffScreen staff(team);
    ExpectLegendInksOfList(
        staff, staff.PlayerList(),
        {GAME_STATUS_AVAILABLE, GAME_STATUS_TIRED, GAME_STATUS_INJURED, GAME_STATUS_DAY_TO_DAY});
}

TEST_F(LegendsAndMarksTest, TheGamesLineupLegendDrawsEachStatusInItsNamesInk) {
    CPlayState play;
    play.TakeTheField();
    CTeam& team = *play.Game().m_teams[VISITORS];
    // Every listed player on the active roster, so the screen's list shows him.
    for (std::size_t i = 0; i < team.m_players.size(); ++i)
        team.m_playerSlots[250 + i] = static_cast<uint16_t>(team.m_players[i]->m_id);
    CLineupChangeScreen screen(team, play.Game(), false);
    ExpectLegendInksOfList(screen, *screen.m_listPanel,
                           {GAME_STATUS_AVAILABLE, GAME_STATUS_IN_GAME, GAME_STATUS_REMOVED,
                            GAME_STATUS_EJECTED, GAME_STATUS_TIRED, GAME_STATUS_INJURED,
                            GAME_STATUS_DAY_TO_DAY});
}

TEST_F(LegendsAndMarksTest, CreateNewLeagueMarksTheChosenTypeVisiblyAndDrawsItsTypesAtOneSize) {
    CTestLeague league{CTestLeagueSpec{}};
    ASSERT_TRUE(league.IsBuilt());
    CCreateLeagueScreen screen;
    for (int type : {CREATE_TYPE_CAREER, CREATE_TYPE_CUSTOM, CREATE_TYPE_HISTORIC}) {
        SCOPED_TRACE(type);
        screen.HandleCommand(type);
        headless::ClearDrawLog();
        screen.Draw();
        // The three type captions (and their shadows) at the font's own size: none fitted
        // smaller.
        std::set<std::string> captions;
        for (const CDrawRecord& r : headless::DrawLog())
            for (const char* caption : {"2001 Career League", "Custom League", "Historic League"})
                if (r.kind == EDrawKind::Text && r.text == caption) {
                    captions.insert(caption);
                    EXPECT_EQ(r.cellHeight, 0) << caption;
                }
        EXPECT_EQ(captions.size(), 3u);
        // The mark's lines, 3 and 6 pixels outside the chosen button, against the paper
        // between them.
        const CScreenButton* chosen = nullptr;
        for (const auto& button : screen.m_buttons.m_buttons)
            if (button->m_command == type)
                chosen = button.get();
        ASSERT_NE(chosen, nullptr);
        const int y = (chosen->m_top + chosen->m_bottom) / 2;
        const uint32_t paper = g_backBuffer->Pixel(chosen->m_left - 5, y);
        for (const int gap : {3, 6})
            EXPECT_GE(ContrastRatio(g_backBuffer->Pixel(chosen->m_left - gap, y), paper), 3.0) << gap;
    }
}

TEST_F(LegendsAndMarksTest, TheHtmlExportOptionsBoxesAreOfTheDialogsPaper) {
    CTestLeague league{CTestLeagueSpec{}};
    ASSERT_TRUE(league.IsBuilt());
    CHtmlExportOptionsScreen screen;
    const uint32_t white = MakeColor(255, 255, 255);
    // A corner of the title box and of each box of settings, clear of buttons and texts.
    for (const auto& [x, y] : {std::pair{210, 170}, std::pair{210, 230}, std::pair{210, 305 - 5},
                               std::pair{210, 480}, std::pair{405, 580}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_LT(ContrastRatio(g_backBuffer->Pixel(x, y), white), 1.3);
    }
}
