// The training-plan screen on the headless display: editing a row, the position popup, the
// buttons of an internet league, team switching and leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/randomscript.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "league/texttables.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "teamops/SpringTrainingScreen.h"
#include "ui/ChoicePopups.h"
#include "ui/MessagePanel.h"
#include "ui/ScreenButton.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"

namespace {

// Each test gets a two-team league in spring training, a headless display and a user interface
// that records messages and plays back scripted answers. A test queues its clicks, keys and
// answers first and calls HandleCommand or Run afterwards, because a popup or question reads only
// what is already waiting.
class SpringScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CTestLeagueSpec spec;
        spec.m_teamCount = 2;
        spec.m_leagueCount = 1;
        spec.m_scheduleDays = 2;
        m_league = std::make_unique<CTestLeague>(spec);
        ASSERT_TRUE(m_league->IsBuilt());
        g_league->m_isSpringTraining = 1;
    }
    // The screen goes first because its team holds plain pointers to players. All of this runs
    // before the members are destroyed, so the display is still open, and the reset keeps leftover
    // scripted draws out of the next test.
    void TearDown() override {
        m_screen.reset();
        m_league.reset();
        g_menuBar.reset();
        randomtest::Reset();
    }
    // The constructor already draws the page, so a test that reads the draw log has to clear it
    // before this call, not after.
    CSpringTrainingScreen& Open() {
        m_screen = std::make_unique<CSpringTrainingScreen>();
        return *m_screen;
    }
    // The first player of the shown page whose position is not the one given.
    CPlayer& PlayerNotAt(int position) {
        for (CPlayer* player : m_screen->PagePlayers())
            if (player->m_position != position)
                return *player;
        // ADD_FAILURE marks the test as failed but does not leave the function, so a player must
        // still be returned. The fallback needs a page with at least one player.
        ADD_FAILURE() << "no such player";
        return *m_screen->PagePlayers().front();
    }
    // Scripts a click on the position popup's button with this caption.
    static void ScriptPopupChoice(const std::string& caption, bool role = false) {
        // This popup is never shown to the screen: it is built only to learn where its buttons
        // lie, on the assumption that the one the screen opens is laid out alike. Clicking the
        // middle of the button keeps clear of its edges. A caption that matches nothing queues no
        // click.
        CPositionRolePopup popup(role);
        for (const auto& button : popup.m_buttons.m_buttons)
            if (button->m_caption == caption)
                headless::Click((button->m_left + button->m_right) / 2,
                                (button->m_top + button->m_bottom) / 2);
    }
    // The match is on the whole text as drawn, so a caption inside a longer line does not count.
    bool Drawn(const std::string& text) {
        const std::vector<std::string> texts = headless::TextsDrawn();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    bool HasButton(const std::string& caption) {
        for (const auto& button : m_screen->m_buttons.m_buttons)
            if (button->m_caption == caption)
                return true;
        return false;
    }

    // Members are destroyed in reverse order, so the display, declared first, outlives the league
    // and the screen.
    CHeadlessDisplay m_display;
    std::unique_ptr<CTestLeague> m_league;
    CRecordingLeagueUi m_ui;
    std::unique_ptr<CSpringTrainingScreen> m_screen;
};

} // namespace

TEST_F(SpringScreenTest, EditingARowAndTheLearnCell) {
    headless::ClearDrawLog();
    CSpringTrainingScreen& screen = Open();
    CTeam team;
    // The expected title comes from the stored team, not from the screen's own copy, and is put in
    // capitals as the screen shows it.
    team.Load(screen.m_teamNumber);
    std::string title = team.GetName();
    std::transform(title.begin(), title.end(), title.begin(), ::toupper);
    EXPECT_TRUE(Drawn(title + " TRAINING PLAN"));
    EXPECT_TRUE(Drawn("TEAM WEAKNESSES"));

    // Second base is position 4, and the test teaches it below. A player already there would be
    // refused.
    CPlayer& player = PlayerNotAt(4);
    const int id = player.m_id;
    EXPECT_EQ(screen.PointsLeft(id), 0);
    // With no points left the "+" must be ignored, so contact stays at its default of 5.
    screen.HandleCommand(SpringRowCode(2, id)); // "+" of contact
    EXPECT_EQ(screen.GetPlan(id)->BatterPoints(0), 5);
    // Learning costs 5 points and he has 0, so the message comes before any popup. That is why no
    // click is queued here.
    screen.HandleCommand(SpringRowCode(SPRING_ROW_LEARN, id));
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"You need 5 points to teach|a new position!"});

    // Five clicks take power from 5 to 0 and free exactly the 5 points that a new position costs.
    for (int i = 0; i < 5; ++i)
        screen.HandleCommand(SpringRowCode(3, id)); // "-" of power
    EXPECT_EQ(screen.PointsLeft(id), 5);
    ScriptPopupChoice("2B");
    screen.HandleCommand(SpringRowCode(SPRING_ROW_LEARN, id));
    EXPECT_EQ(screen.GetPlan(id)->m_newPosition, 4);
    EXPECT_EQ(screen.PointsLeft(id), 0);

    // Choosing NONE gives the price back: the points left go from 0 to 5 again.
    ScriptPopupChoice("NONE");
    screen.HandleCommand(SpringRowCode(SPRING_ROW_LEARN, id));
    EXPECT_EQ(screen.GetPlan(id)->m_newPosition, 0);
    EXPECT_EQ(screen.PointsLeft(id), 5);

    // His own position is refused.
    m_ui.ClearEvents();
    // The recorder was cleared because it still held the message about the missing points, and the
    // comparison below is with the whole list. He has 5 points again, so the popup does open this
    // time.
    ScriptPopupChoice(PositionAbbrev(player.m_position));
    screen.HandleCommand(SpringRowCode(SPRING_ROW_LEARN, id));
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"This players is already a " +
                                                        PositionAbbrev(player.m_position) + "|"});
    EXPECT_EQ(screen.GetPlan(id)->m_newPosition, 0);

    // A pitcher's codes do nothing on the batters' page.
    CPlayer* pitcher = nullptr;
    // There is no break, so the last pitcher of the team is taken; any pitcher would do.
    for (CPlayer* p : screen.m_team->m_players)
        if (p->m_isPitcher != 0)
            pitcher = p;
    ASSERT_NE(pitcher, nullptr);
    // Code 1 is the "-" of contact. Had it been obeyed, a point would have been freed and the
    // count below would be 1.
    screen.HandleCommand(SpringRowCode(1, pitcher->m_id));
    EXPECT_EQ(screen.PointsLeft(pitcher->m_id), 0);
}

// Each change of a plan is a command of its own: Spring.dat holds the plan as the screen shows
// it as soon as the click is done, the screen still open; so does the coaching staff's advice.
// Cancelling spring training is in league.dat at once too.
TEST_F(SpringScreenTest, EachChangeIsInTheFolderWhileTheScreenIsOpen) {
    CSpringTrainingScreen& screen = Open();
    const int id = PlayerNotAt(4).m_id;
    // Plans are read from the file into a fresh object each time, and the one wanted is returned
    // by value because that object ends with the call.
    const auto stored = [id] {
        CSpringTrainingPlans plans;
        plans.Load();
        return *plans.GetPlan(id);
    };
    // The order matters, since a "+" needs a free point. From 5 contact, 5 power and 0 left, the
    // clicks give power 4 with 1 left, contact 6 with 0 left, then power 3 with 1 left, so each
    // one changes the plan.
    for (const int command : {SpringRowCode(3, id), SpringRowCode(2, id), SpringRowCode(3, id)}) {
        SCOPED_TRACE(command);
        const CSpringTrainingPlan before = stored();
        screen.HandleCommand(command);
        const CSpringTrainingPlan after = stored();
        // Without this check a command that did nothing would pass, because file and screen would
        // agree anyway.
        EXPECT_NE(std::memcmp(&after, &before, SPRING_PLAN_SIZE), 0);
        EXPECT_EQ(std::memcmp(&after, screen.GetPlan(id), SPRING_PLAN_SIZE), 0);
    }
    m_ui.ScriptYesNo(true);
    EXPECT_TRUE(screen.HandleCommand(CMD_SPRING_CANCEL));
    // A second league object is loaded because g_league would show the change even if it had been
    // made in memory only.
    CLeague saved;
    saved.Load();
    EXPECT_EQ(saved.m_isSpringTraining, 0);
}

// Shortstop is position 6, and the popup's answer must not be left behind as a command with that
// number. The test compares the other players' plans before and after to see that nothing else
// ran.
TEST_F(SpringScreenTest, ChoosingShortstopRunsNoCommandSix) {
    CSpringTrainingScreen& screen = Open();
    CPlayer& player = PlayerNotAt(6);
    screen.HandleCommand(SpringRowCode(1, player.m_id));
    // One point from contact and four from power make the 5 that a new position costs.
    for (int i = 0; i < 4; ++i)
        screen.HandleCommand(SpringRowCode(3, player.m_id));
    // Each entry joins the points left, the contact points and the stuff points of one player.
    // Entries are matched by index later, so the order of m_players must not change in between.
    std::vector<std::string> before;
    for (const CPlayer* p : screen.m_team->m_players)
        before.push_back(std::to_string(screen.PointsLeft(p->m_id)) + "/" +
                         std::to_string(screen.GetPlan(p->m_id)->BatterPoints(0)) + "/" +
                         std::to_string(screen.GetPlan(p->m_id)->m_pitcherStuffPoints));
    randomtest::Seed(5);
    ScriptPopupChoice("SS");
    // False means that the screen stays open; HandleCommand returns true when it is to be left.
    EXPECT_FALSE(screen.HandleCommand(SpringRowCode(SPRING_ROW_LEARN, player.m_id)));
    EXPECT_EQ(g_command, CMD_NONE);
    EXPECT_EQ(screen.GetPlan(player.m_id)->m_newPosition, 6);
    for (std::size_t i = 0; i < screen.m_team->m_players.size(); ++i) {
        const CPlayer* p = screen.m_team->m_players[i];
        // The learner's own plan is meant to differ, so he is skipped.
        if (p->m_id == player.m_id)
            continue;
        EXPECT_EQ(std::to_string(screen.PointsLeft(p->m_id)) + "/" +
                      std::to_string(screen.GetPlan(p->m_id)->BatterPoints(0)) + "/" +
                      std::to_string(screen.GetPlan(p->m_id)->m_pitcherStuffPoints),
                  before[i]);
    }
}

TEST_F(SpringScreenTest, ExchangeButtonsOnlyInAnInternetLeague) {
    Open();
    EXPECT_TRUE(HasButton("Ask Coaching Staff"));
    EXPECT_TRUE(HasButton("Run Spring Training!"));
    EXPECT_TRUE(HasButton("Cancel Spring Training"));
    EXPECT_FALSE(HasButton("Export Team Training Plan"));
    // The command is refused even when it arrives without its button, and silently, as the empty
    // message list shows.
    EXPECT_FALSE(m_screen->HandleCommand(CMD_SPRING_EXPORT));
    EXPECT_TRUE(m_ui.Messages().empty());

    g_league->m_isInternetLeague = 1;
    // The set of buttons is made when the screen is drawn, so the new flag shows only after this
    // call.
    m_screen->Draw();
    EXPECT_TRUE(HasButton("Export Team Training Plan"));
    EXPECT_TRUE(HasButton("Import Team Training Plan"));
    EXPECT_TRUE(HasButton("Import All Training Plans"));
}

TEST_F(SpringScreenTest, RowCodesOfHighIdsNeverCollide) {
    CSpringTrainingScreen& screen = Open();
    // Player 6,000 stands in for a big league's: his "-" is no other player's "+".
    while (g_allPlayers.size() < 6000) {
        auto player = std::make_unique<CPlayer>();
        // Ids run one ahead of the index, so player 6000 is found at index 5999 below.
        player->m_id = static_cast<int16_t>(g_allPlayers.size() + 1);
        player->m_isEmptySlot = 1;
        g_allPlayers.push_back(std::move(player));
    }
    CPlayer& far = *g_allPlayers[5999];
    far.m_isEmptySlot = 0;
    far.SetLastName("Far");
    far.m_position = 3;
    CTeam team;
    team.Load(screen.m_teamNumber);
    team.SetPlayerSlot(team.FindSlot(ORGANIZATION_SLOTS, 0), 6000);
    {
        CLayingOutLeague layingOut;
        // The team is saved because the screen is then made to show it again; changing this local
        // copy alone would not reach the screen.
        ASSERT_TRUE(team.Save(screen.m_teamNumber));
    }
    // Plans are loaded again after the player list has grown, so that player 6000 has one to
    // fetch. The default set on it then gives a known contact of 5.
    screen.m_plans.Load();
    screen.ShowTeam(screen.m_teamNumber);
    screen.GetPlan(6000)->SetDefaultPlan(false);
    const std::vector<CSpringTrainingPlan> before = screen.m_plans.m_plans;
    screen.HandleCommand(SpringRowCode(1, 6000));
    // The last entry is left out because it is player 6000's and must change, from 5 to 4. ASSERT
    // stops at the first difference instead of reporting thousands, and the number printed is the
    // player's id.
    for (std::size_t i = 0; i + 1 < before.size(); ++i)
        ASSERT_EQ(std::memcmp(&before[i], &screen.m_plans.m_plans[i], SPRING_PLAN_SIZE), 0) << i + 1;
    EXPECT_EQ(screen.GetPlan(6000)->BatterPoints(0), 4);
}

TEST_F(SpringScreenTest, CancelAndEscapeLeave) {
    Open();
    // Answering no must leave both the screen open and the league in spring training; only yes
    // clears the flag and leaves.
    m_ui.ScriptYesNo(false);
    EXPECT_FALSE(m_screen->HandleCommand(CMD_SPRING_CANCEL));
    EXPECT_EQ(g_league->m_isSpringTraining, 1);
    m_ui.ScriptYesNo(true);
    EXPECT_TRUE(m_screen->HandleCommand(CMD_SPRING_CANCEL));
    EXPECT_EQ(g_league->m_isSpringTraining, 0);
    EXPECT_EQ(g_command, CMD_REDRAW);
    EXPECT_TRUE(m_screen->HandleCommand(CMD_CLOSE));
    EXPECT_TRUE(m_screen->HandleCommand(CMD_SPRING_TRAINING));
}

TEST_F(SpringScreenTest, ChallengeModeKeepsTheTeam) {
    Open();
    const int shown = m_screen->m_teamNumber;
    g_league->m_isChallengeMode = 1;
    // A team is chosen by the base code plus its number. With two teams this picks the other one:
    // 2 when 1 is shown, otherwise 1.
    m_screen->HandleCommand(CMD_SPRING_SELECT_TEAM_BASE + (shown == 1 ? 2 : 1));
    EXPECT_EQ(m_screen->m_teamNumber, shown);
    EXPECT_EQ(m_ui.Messages(),
              std::vector<std::string>{"This is the challenge mode!|You cannot control other teams."});
    g_league->m_isChallengeMode = 0;
    // The same command now works, which shows that the mode alone caused the refusal.
    m_screen->HandleCommand(CMD_SPRING_SELECT_TEAM_BASE + (shown == 1 ? 2 : 1));
    EXPECT_NE(m_screen->m_teamNumber, shown);
}

namespace {
// Answers every question with the real question panel, noting how much of the test's input
// was still unread and how many frames had been shown when the question came up.
class CPanelAnsweringUi : public CRecordingLeagueUi {
public:
    // The leading :: is needed: without it the call would find this method again and never end.
    // The unread input is counted before the panel starts to consume it.
    EAnswer AskQuestion(const std::string& line1, const std::string& line2) override {
        m_stepsLeftAtQuestion = headless::StepsLeft();
        const EAnswer answer = ::AskQuestion(line1, line2);
        m_questions.push_back(line1);
        return answer;
    }
    std::size_t m_stepsLeftAtQuestion = 0;
    std::vector<std::string> m_questions;
};
} // namespace

// A button tracks its own press to the release; the screen's wait for the release that
// follows must not then hold the question back until some later click.
TEST_F(SpringScreenTest, TheRunQuestionShowsAtOnceAfterTheClick) {
    // Made after the fixture's recorder, this object is the one that receives the questions for
    // the rest of the test.
    CPanelAnsweringUi ui;
    Open();
    // The pointer serves only to work out where to click, before Run may draw the screen and its
    // buttons anew.
    const CScreenButton* run = nullptr;
    for (const auto& button : m_screen->m_buttons.m_buttons)
        if (button->m_caption == "Run Spring Training!")
            run = button.get();
    ASSERT_NE(run, nullptr);
    headless::Click((run->m_left + run->m_right) / 2, (run->m_top + run->m_bottom) / 2);
    headless::Key(VK_ESCAPE); // leaves the question unanswered
    headless::Key(VK_ESCAPE); // leaves the screen
    headless::ClearDrawLog();
    const uint64_t presentsBefore = headless::PresentCount();
    m_screen->Run();
    EXPECT_EQ(ui.m_questions, std::vector<std::string>{"Run Spring Training?"});
    // Both Escapes must still be unread when the question comes up. A screen waiting for another
    // release would have used some of them first.
    EXPECT_EQ(ui.m_stepsLeftAtQuestion, 2u);
    EXPECT_TRUE(Drawn("Run Spring Training?"));
    EXPECT_GT(headless::PresentCount(), presentsBefore);
    EXPECT_EQ(g_league->m_isSpringTraining, 1);
    // The second Escape was read as well, so Run ended by it and not because it skipped input.
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

// The team bar lies inside the side panel, clear of its frame and on its centre line.
TEST_F(SpringScreenTest, TheTeamBarSitsCentredInsideTheSidePanel) {
    headless::ClearDrawLog();
    Open();
    const CScreenMenuBar& bar = *m_screen->m_teamMenuBar;
    const int barCentre = (bar.m_left + bar.m_right) / 2;
    // The smallest panel under the bar is the side panel.
    const CDrawRecord* panel = nullptr;
    // Only the bar's centre has to lie within the panel sideways. A bar that sticks out at a side
    // therefore still finds its panel and fails in the checks below, not here.
    for (const CDrawRecord& record : headless::DrawLog())
        if (record.kind == EDrawKind::Quad && record.left <= barCentre && record.right >= barCentre &&
            record.top <= bar.m_top && record.bottom >= bar.m_bottom &&
            (panel == nullptr || record.right - record.left < panel->right - panel->left))
            panel = &record;
    ASSERT_NE(panel, nullptr);
    constexpr int FRAME = 2, CLEAR = 4;
    // Frame and clearance make 6 pixels: with a panel from 100 to 200 the bar must stay within 106
    // to 194.
    EXPECT_GE(bar.m_left, panel->left + FRAME + CLEAR);
    EXPECT_LE(bar.m_right, panel->right - FRAME - CLEAR);
    // Both centres are halved in whole numbers, so a difference of 1 may be rounding alone.
    EXPECT_NEAR(barCentre, (panel->left + panel->right) / 2, 1);
}
