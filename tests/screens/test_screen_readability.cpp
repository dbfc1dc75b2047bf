// Every screen, popup and panel of the program on a small league, drawn with the program
// folder's own pictures: each case starts from a cleared frame, must show its own screen (a text
// only that screen draws), and every text on it must stand out from the panel behind it (its
// shadow left out) and stay inside the panel or button it is drawn on; the captions of one font
// on buttons of one height share one size and one line over each test's screens. The walk is
// split into several tests that ctest runs side by side; one more test checks that every screen
// file of the program is opened by one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <functional>
#include <memory>
#include <set>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "WalkLeague.h"
#include "common/helpers.h"
#include "engine/Game.h"
#include "gamescreen/GameScreen.h"
#include "history/HistoryScreens.h"
#include "history/RetiredPlayersScreen.h"
#include "leaders/LeagueLeadersScreen.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "news/NewsScreens.h"
#include "news/NewspaperStories.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/termination.h"
#include "platform/surface.h"
#include "platform/text.h"
#include "platform/window.h"
#include "playbyplay/Announcer.h"
#include "playbyplay/CommentaryPanel.h"
#include "playercard/PlayerViewer.h"
#include "reports/ReportScreens.h"
#include "reports/WebSite.h"
#include "screens/LeagueMainScreen.h"
#include "season/CalendarScreen.h"
#include "setup/BallparkEditor.h"
#include "setup/CreateLeagueScreen.h"
#include "setup/HistoricImport.h"
#include "setup/LeagueSetupScreen.h"
#include "setup/LeagueStructureEditor.h"
#include "setup/PreviousVersionImport.h"
#include "setup/ScheduleEditor.h"
#include "setup/ScheduleGenerator.h"
#include "stats/PlayerStatistics.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/LeagueInUseFixture.h"
#include "support/ProgramPictures.h"
#include "support/TempFolder.h"
#include "support/ReadabilityCheck.h"
#include "teamops/SpringTrainingScreen.h"
#include "teamscreens/TeamScreens.h"
#include "transactions/TransactionScreens.h"
#include "ui/ChallengeScore.h"
#include "league/Coach.h"
#include "league/LeagueStep.h"
#include "ui/CoachJobPopup.h"
#include "screens/ExhibitionGame.h"
#include "transactions/DraftScreen.h"
#include "transactions/FindPlayerDialog.h"
#include "transactions/PlayerSearchDialog.h"
#include "transactions/TradeOfferScreen.h"
#include "transactions/TradeProposal.h"
#include "teamscreens/PositionPopup.h"
#include "setup/EraEditor.h"
#include "season/SimOptionsScreen.h"
#include "playercard/CoachEditor.h"
#include "playercard/CoachOfferDialog.h"
#include "playercard/ContractOfferDialog.h"
#include "screens/LeagueMainScreen.h"
#include "ui/MainScreenTargets.h"
#include "ui/PanelLeagueUi.h"
#include "ui/ScreenMenu.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace fs = std::filesystem;

namespace {

const fs::path BUILT_PROGRAM = KORVANE_BUILT_PROGRAM_DIR;
// The example database of the historical statistics, in its 4.x layout.
const fs::path STATS_4X =
    (fs::path(KORVANE_TEST_DATA_DIR) / ".." / ".." / "setup" / "data" / "stats4x").lexically_normal();

// The display settings a new program folder starts with.
CDisplayOptions ShippedDisplaySettings() {
    CDisplayOptions options;
    std::ifstream file(std::string(KORVANE_DATA_DIR) + "Graphics.INI");
    options.graphicsIni.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return options;
}

// The program folder's pictures, as the build drew them, into another program folder.
void CopyBuiltPictures(const std::string& programFolder) {
    CopyProgramPictures(BUILT_PROGRAM.string(), programFolder);
}

// The mouse over the "League Setup" menu's title, which League Setup adds to the main bar.
void HoverLeagueSetupMenu() {
    BuildMainMenuBar();
    const CScreenMenu& menu = g_menuBar->AddMenu("League Setup", 150);
    headless::MoveMouse(menu.m_left + menu.m_width / 2, menu.m_top + menu.m_itemHeight / 2);
}

// The main screen's display selector opened and its first league's expanded display chosen.
void ChooseExpandedStandings() {
    headless::MoveMouse(902, 78);
    headless::Click(902, 69 + 18 * 2 + 9);
}

const std::string LONG_FOLDER =
    "/home/a.user.with.a.long.name/Games/Korvane leagues/the 2001 season replayed/car2000.lg";

struct CButtonSeen {
    int left, top, right, bottom;
    std::string caption;
    int CentreX() const { return (left + right) / 2; }
    int CentreY() const { return (top + bottom) / 2; }
};

// The buttons the screen drew (their faces), each once, with its caption.
std::vector<CButtonSeen> ButtonsDrawn() {
    const std::vector<CDrawRecord>& log = headless::DrawLog();
    std::vector<CButtonSeen> buttons;
    for (std::size_t i = 0; i < log.size(); ++i) {
        const CDrawRecord& face = log[i];
        if (face.kind != EDrawKind::Blit || face.surface != g_buttonSurface.get() || face.right - face.left < 30)
            continue;
        CButtonSeen button{face.left, face.top, face.right, face.bottom, ""};
        for (std::size_t j = i + 1; j < log.size() && j < i + 20; ++j)
            if (log[j].kind == EDrawKind::Text && log[j].top >= face.top - 2 && log[j].top < face.bottom) {
                button.caption = log[j].text;
                break;
            }
        const bool seen = std::any_of(buttons.begin(), buttons.end(), [&](const CButtonSeen& other) {
            return other.left == button.left && other.top == button.top;
        });
        if (!button.caption.empty() && !seen)
            buttons.push_back(button);
    }
    return buttons;
}

void ClickButton(const CButtonSeen& button) { headless::Click(button.CentreX(), button.CentreY()); }

// A button's caption as it was drawn: its font, the face's height and width, whether it has a
// shadow, its alignment, its size and where its cell's top lies from the face's top.
struct CCaptionSeen {
    int font, height, width;
    bool shadowed;
    int align;
    int cellHeight; // 0: the font's own size
    int offset;
    std::string text, screen;
};

// The captions of every button face drawn since the draw log was cleared.
void CollectCaptions(const std::string& screen, std::vector<CCaptionSeen>& seen) {
    const std::vector<CDrawRecord>& log = headless::DrawLog();
    for (std::size_t i = 0; i < log.size(); ++i) {
        const CDrawRecord& face = log[i];
        if (face.kind != EDrawKind::Blit ||
            (face.surface != g_buttonSurface.get() && face.surface != g_buttonPressedSurface.get()))
            continue;
        // The face, its frame's lines, then its caption (after the caption's shadow).
        std::size_t j = i + 1;
        while (j < log.size() && log[j].kind == EDrawKind::Line)
            ++j;
        if (j >= log.size() || log[j].kind != EDrawKind::Text || log[j].text.empty())
            continue;
        const bool shadowed = j + 1 < log.size() && log[j + 1].kind == EDrawKind::Text &&
                              log[j + 1].text == log[j].text && log[j + 1].top == log[j].top - 2;
        const CDrawRecord& caption = shadowed ? log[j + 1] : log[j];
        seen.push_back({caption.font, face.bottom - face.top, face.right - face.left + 1, shadowed, caption.align,
                        caption.cellHeight, caption.top - face.top, caption.text, screen});
    }
}

// The width a caption has on its face: the face less its double frame and the clearance each
// side (a pixel for a one-letter face narrower than 16), its shadow, or the 20 pixels before a
// caption at the left.
int CaptionRoom(const CCaptionSeen& caption) {
    if (caption.align == TEXT_ALIGN_LEFT)
        return caption.width - 24;
    if (caption.width < 16)
        return caption.width - 6;
    return caption.width - 8 - (caption.shadowed ? 2 : 0);
}

// Every caption of one font on faces of one height, over all the screens seen, in one size and
// on one line; a caption drawn smaller is one too wide for that size on its face. One fault per
// caption and kind of face.
std::vector<std::string> CaptionRowFaults(const std::vector<CCaptionSeen>& seen) {
    const auto size = [](int cellHeight) { return cellHeight == 0 ? INT_MAX : cellHeight; };
    std::map<std::tuple<int, int, bool>, const CCaptionSeen*> rows; // the largest size seen
    for (const CCaptionSeen& caption : seen) {
        const CCaptionSeen*& row = rows[{caption.font, caption.height, caption.shadowed}];
        if (row == nullptr || size(caption.cellHeight) > size(row->cellHeight))
            row = &caption;
    }
    std::set<std::string> faults;
    for (const CCaptionSeen& caption : seen) {
        const CCaptionSeen& row = *rows[{caption.font, caption.height, caption.shadowed}];
        const std::string what = caption.screen + ": \"" + caption.text + "\" (font " + std::to_string(caption.font) +
                                 ", " + std::to_string(caption.height) + " px face) ";
        const std::string beside = " where \"" + row.text + "\" (" + row.screen + ") has ";
        if (caption.cellHeight == row.cellHeight && caption.offset != row.offset) {
            faults.insert(what + "sits " + std::to_string(caption.offset) + " px down its face," + beside +
                          std::to_string(row.offset));
        } else if (caption.cellHeight != row.cellHeight) {
            const CFont* font = ScreenFont(caption.font, row.cellHeight);
            if (font != nullptr && font->TextWidth(caption.text) <= CaptionRoom(caption))
                faults.insert(what + "is drawn at cell " + std::to_string(caption.cellHeight) +
                              " though it fits its face," + beside + "cell " + std::to_string(row.cellHeight));
        }
    }
    return {faults.begin(), faults.end()};
}

// A click on the button of this caption on the frame being drawn.
void ClickButtonOnFrame(const std::string& caption) {
    const std::vector<CButtonSeen> buttons = ButtonsDrawn();
    const auto button =
        std::find_if(buttons.begin(), buttons.end(), [&](const CButtonSeen& b) { return b.caption == caption; });
    if (button == buttons.end())
        ADD_FAILURE() << "no button \"" << caption << "\" is on the frame";
    else
        ClickButton(*button);
}

// A displayed exhibition game between two of the league's teams (it checks its records
// against an empty book of its own), on one random sequence.
void PlayDisplayedGame() {
    SeedRandom(11);
    CGame game(2, 1, false, true, 0);
    if (game.m_ready)
        game.Play();
}

// GAME OPTIONS: the four control buttons of a side (its name's value column turns to the
// manager's).
void ManageSide(int team) {
    for (int area = 0; area < 4; ++area)
        headless::Click(team == VISITORS ? 300 : 600, 395 + 25 * area);
}
// Both sides managed here; then the options, both lineup screens and the pre-game screen
// are left as they are.
void ManageBothSidesAndStart() {
    ManageSide(VISITORS);
    ManageSide(HOME);
    for (int screen = 0; screen < 4; ++screen)
        headless::Key(VK_ESCAPE);
}

// What the user does at a prompt of the displayed game (it queues the input).
using CAtPrompt = std::function<void(CGameState&)>;

// The displayed game's screen answering its prompts and pauses with "1" as they come, a
// given number of times; then, at the next prompt, what the case does there.
class CWalkGameScreen : public CDisplayedGameScreen {
public:
    void Script(int answers, CAtPrompt atPrompt = {}) {
        m_answers = answers;
        m_atPrompt = std::move(atPrompt);
    }
    void AskPitchingStrategy(CGameState& game) override {
        AtPrompt(game);
        CDisplayedGameScreen::AskPitchingStrategy(game);
    }
    void AskDefensiveAlignment(CGameState& game) override {
        AtPrompt(game);
        CDisplayedGameScreen::AskDefensiveAlignment(game);
    }
    void AskOffensiveStrategy(CGameState& game) override {
        AtPrompt(game);
        CDisplayedGameScreen::AskOffensiveStrategy(game);
    }
    void AskContinue(CGameState& game) override {
        AtPrompt(game);
        CDisplayedGameScreen::AskContinue(game);
    }
    void PauseForKey(CGameState& game) override {
        AtPause();
        CDisplayedGameScreen::PauseForKey(game);
    }
    void WaitForKeyOrClick(CGameState& game) override {
        AtPause();
        CDisplayedGameScreen::WaitForKeyOrClick(game);
    }

private:
    // A pause is answered while the prompt's action is still to come, so that it meets a prompt.
    void AtPause() {
        if (m_answers > 0 || m_atPrompt)
            headless::Key('1');
    }
    void AtPrompt(CGameState& game) {
        if (m_answers > 0) {
            --m_answers;
            headless::Key('1');
        } else if (m_atPrompt) {
            const CAtPrompt action = std::exchange(m_atPrompt, {});
            action(game);
        }
    }

    int m_answers = 0;
    CAtPrompt m_atPrompt;
};

class ScreenReadabilityTest;

// A button of the case's screen that is clicked, a text only what it opens (or the screen
// after the click) draws, and what the user does after the click.
struct CClick {
    std::string caption;
    std::string shows;
    std::function<void()> then = {};
};

// One screen of the walk: a text only it draws, the program's screen files it opens (as
// "folder/Name", for the screen-list test), the league's phase, the input queued before it
// runs, how it is run, and the buttons whose screens are opened from it, each from its frame.
// A case whose screen opens a window and closes it again before the case ends names the
// window's text when it opens it (CReadabilityCheck::ExpectPresented); presents says so.
struct CCase {
    std::string name;
    std::string shows;
    std::vector<std::string> opens;
    std::function<void(CLeagueRecord&)> phase;
    std::function<void()> script;
    std::function<void()> run;
    std::vector<CClick> clicks = {};
    bool presents = false;
    // The state of the league in use the case starts from.
    ELeagueInUse league = ELeagueInUse::SEASON;
    // The caption of the button that closes the case's screen, where Escape does not; or
    // NO_CLOSE_OF_ITS_OWN for a choice that only its answers end.
    std::string closeWith = {};
};

// A window close of a choice that has no Close is no answer: the choice ends with none.
const std::string NO_CLOSE_OF_ITS_OWN = "(no Close of its own)";

class ScreenReadabilityTest : public ::testing::Test {
public:
    void SetUp() override {
        if (!fs::is_directory(BUILT_PROGRAM / "graphics"))
            GTEST_SKIP() << "no built program folder in " << BUILT_PROGRAM;
        CopyBuiltPictures(m_display.Folder().Path());
        ASSERT_EQ(m_display.Open(), 0);
        m_kept = KeptWalkLeague();
        ASSERT_FALSE(m_kept.empty()) << "no league in use to walk";
        m_league = std::make_unique<CTestLeague>(WalkLeagueSpec());
        ASSERT_TRUE(m_league->IsBuilt());
        CopyBuiltPictures(m_league->Folder()->Path());

        m_savedTargets = g_mainScreenTargets;
        g_mainScreenTargets = CMainScreenTargets();
        g_mainScreenTargets.playerCard = RunPlayerCard;
        InstallTeamScreens(g_mainScreenTargets);
        g_mainScreenTargets.leagueSetup = RunLeagueSetup;
        g_mainScreenTargets.createLeague = RunCreateLeague;
        InstallHistoryScreens(g_mainScreenTargets);
        InstallLeaderScreens(g_mainScreenTargets);
        InstallNewsScreens(g_mainScreenTargets);
        InstallReportScreens(g_mainScreenTargets);
        m_previousUi = InstallPanelLeagueUi();
        g_mainScreenTargets.springTraining = RunSpringTrainingScreen;
        g_mainScreenTargets.calendar = RunCalendarScreen;
        InstallTransactionScreens(g_mainScreenTargets);
        ASSERT_TRUE(StartFrom(ELeagueInUse::SEASON));
    }
    // The kept league in the state given, loaded afresh: no case inherits the one before.
    bool StartFrom(ELeagueInUse state) {
        if (!RestoreLeagueInUse(m_kept, state))
            return false;
        m_team.Load(1);
        m_team.BuildOrganizationList();
        return true;
    }
    void TearDown() override {
        if (m_previousUi != nullptr)
            g_leagueUi = m_previousUi;
        g_mainScreenTargets = m_savedTargets;
        g_menuBar.reset();
        g_command = CMD_NONE;
        m_league.reset();
    }

    // Runs a screen from a cleared frame until it waits for input that the script no longer
    // has; then its own text must be on the frame (and the window it opened and closed must
    // have shown its own while open), and the frame is measured.
    void Open(const std::string& name, const std::string& shows, const std::function<void()>& script,
              const std::function<void()>& run, bool presents = false) {
        if (g_backBuffer)
            g_backBuffer->Fill(0);
        m_check.BeginScreen(name);
        headless::ForgetFrameWhenScriptRanDry();
        if (script)
            script();
        filetest::StartJournal();
        try {
            run();
        } catch (const headless::CScriptExhausted&) {
        }
        ExpectEveryLeagueWriteInAStep(name);
        const bool opened = !presents || m_check.WasPresented();
        if (m_check.ExpectShown(shows) && opened)
            m_check.CheckBackBuffer();
        for (const CButtonSeen& button : ButtonsDrawn())
            m_buttonsSeen[button.caption] = button;
        CollectCaptions(name, m_captionsSeen);
        // KORVANE_WALK_FRAMES=<folder> keeps each case's frame there for a person to look at;
        // for a window opened and closed again, the frame it showed while open.
        if (const char* frames = std::getenv("KORVANE_WALK_FRAMES")) {
            const std::string file = (fs::path(frames) / (name + ".bmp")).string();
            // Else the screen as it waited for input (a screen that ends draws its goodbye,
            // such as a wait panel, over it).
            if (presents && m_check.PresentedFrame() != nullptr)
                SaveBmp(*m_check.PresentedFrame(), file);
            else if (headless::FrameWhenScriptRanDry() != nullptr)
                SaveBmp(*headless::FrameWhenScriptRanDry(), file);
            else
                headless::SaveBackBuffer(file);
        }
        g_batchPresent = false;
        g_command = CMD_NONE;
    }
    // Every write the screen made to the league folder was inside a step of the game: all of it
    // undone together, or kept together (LeagueStep.h).
    static void ExpectEveryLeagueWriteInAStep(const std::string& name) {
        std::string folder = ResolvePath(LeaguePath(""));
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        std::set<std::string> outside;
        for (const CFileWriteEvent& write : filetest::TakeJournal())
            if (!write.inStep && write.path.size() > folder.size() && write.path.compare(0, folder.size(), folder) == 0 &&
                write.path[folder.size()] == '/')
                outside.insert(write.path.substr(folder.size() + 1));
        filetest::StopJournal();
        for (const std::string& file : outside)
            ADD_FAILURE() << name << " wrote " << file << " outside a step";
    }
    // The button of this caption on the frames of the walk so far (the latest one drawn).
    CButtonSeen Seen(const std::string& caption) {
        const auto found = m_buttonsSeen.find(caption);
        if (found != m_buttonsSeen.end())
            return found->second;
        ADD_FAILURE() << "no button \"" << caption << "\" was drawn";
        return {0, 0, 0, 0, caption};
    }
    void Phase(const std::function<void(CLeagueRecord&)>& set) {
        CLeagueRecord& l = g_league->GetRecord();
        l.m_isCoachHiringPeriod = l.m_isCoachSystemOn = l.m_isFreeAgencyPeriod = l.m_isAmateurDraftPending = 0;
        l.m_isInitialDraftPending = l.m_isSpringTraining = l.m_isSeasonOver = 0;
        if (set)
            set(l);
    }
    // Each case, then each of its clicks on its buttons as they were drawn.
    void Walk(const std::vector<CCase>& cases) {
        for (const CCase& c : cases) {
            StartFrom(c.league);
            Phase(c.phase);
            Open(c.name, c.shows, c.script, c.run, c.presents);
            const std::vector<CButtonSeen> buttons = ButtonsDrawn();
            for (const CClick& click : c.clicks) {
                const auto button = std::find_if(buttons.begin(), buttons.end(),
                                                 [&](const CButtonSeen& b) { return b.caption == click.caption; });
                if (button == buttons.end()) {
                    ADD_FAILURE() << c.name << ": no button \"" << click.caption << "\" was drawn";
                    continue;
                }
                StartFrom(c.league);
                Phase(c.phase);
                Open(c.name + " > " + click.caption, click.shows,
                     [b = *button, then = click.then] {
                         ClickButton(b);
                         if (then)
                             then();
                     },
                     c.run);
            }
        }
        EXPECT_GT(m_check.TextsMeasured(), 100);
        EXPECT_TRUE(m_check.Faults().empty())
            << m_check.Faults().size() << " faults:\n" << FaultList(m_check.Faults());
        const std::vector<std::string> rowFaults = CaptionRowFaults(m_captionsSeen);
        EXPECT_FALSE(m_captionsSeen.empty());
        EXPECT_TRUE(rowFaults.empty()) << rowFaults.size() << " captions out of their row:\n"
                                       << FaultList(rowFaults);
    }

    // What a screen of the walk met where it first waited for input, and after.
    struct CLeft {
        bool waited = false;      // it waited for input, and met the end or a close there
        bool waitedAgain = false; // after the close it waited once more (the end then came)
        // The texts drawn from the close to that wait or to the screen's return.
        std::set<std::string> textsAfter;
    };
    // Each case, and each screen its clicks open, run to where it first waits for input; there
    // the end is asked: the screen returns within a bounded number of polls.
    void EndEveryScreen(const std::vector<CCase>& cases) {
        int left = 0;
        int waited = 0;
        for (const CCase& c : cases) {
            StartFrom(c.league);
            Phase(c.phase);
            ++left;
            waited += Leave(c.name, c.script, c.run, {}).waited ? 1 : 0;
            for (const CClick& click : c.clicks) {
                const CButtonSeen button = Seen(click.caption);
                StartFrom(c.league);
                Phase(c.phase);
                ++left;
                const auto script = [b = button, then = click.then] {
                    ClickButton(b);
                    if (then)
                        then();
                };
                waited += Leave(c.name + " > " + click.caption, script, c.run, {}).waited ? 1 : 0;
            }
        }
        // A few cases end by themselves before they wait (a pick made, a game simulated to its
        // end); the others meet the end at a wait.
        EXPECT_GT(waited, left * 3 / 4) << "of " << left << " screens";
    }
    // Each case that opens its screen on its own (no script: what a script opens lies over the
    // case's screen), closed by the window where it first waits and again by its own Close
    // (Escape, or the button the case names): both times it leaves alike, returning, or going
    // on to the same next screen (there the end is asked).
    void CloseEveryScreen(const std::vector<CCase>& cases) {
        int closed = 0;
        for (const CCase& c : cases) {
            if (c.script)
                continue;
            StartFrom(c.league);
            Phase(c.phase);
            const CLeft window = Leave(c.name + ", the window closed", {}, c.run, [] { headless::Close(); });
            if (!window.waited)
                continue;
            ++closed;
            if (c.closeWith == NO_CLOSE_OF_ITS_OWN) {
                EXPECT_FALSE(window.waitedAgain) << c.name << ": a window close is no answer, yet it waited";
                continue;
            }
            StartFrom(c.league);
            Phase(c.phase);
            const std::string closeWith = c.closeWith;
            const CLeft own = Leave(c.name + ", its own Close", {}, c.run, [closeWith] {
                if (closeWith.empty())
                    headless::Key(VK_ESCAPE);
                else
                    ClickButtonOnFrame(closeWith);
            });
            SCOPED_TRACE(c.name);
            EXPECT_EQ(window.waitedAgain, own.waitedAgain)
                << (own.waitedAgain ? "its own Close goes on to another screen, the window's close does not"
                                    : "the window's close goes on to another screen, its own Close does not");
            if (window.waitedAgain && own.waitedAgain) {
                EXPECT_EQ(window.textsAfter, own.textsAfter) << "the two go on to different screens";
            }
        }
        EXPECT_GT(closed, 20);
    }
    // The case's screen run to where it first waits for input; there `atTheWait` (empty: the end
    // asked), and at any later wait the end.
    CLeft Leave(const std::string& name, const std::function<void()>& script, const std::function<void()>& run,
                const std::function<void()>& atTheWait) {
        SCOPED_TRACE(name);
        // More than a screen needs to see the end or a close and go: one that waits on takes
        // its close at every poll and reaches this at once.
        constexpr uint64_t MAX_POLLS = 200;
        CLeft left;
        int waits = 0;
        headless::ClearDrawLog();
        const auto textsAfter = [&left] {
            const std::vector<std::string> texts = headless::TextsDrawn();
            left.textsAfter = {texts.begin(), texts.end()};
        };
        headless::WhenScriptRunsDry([&] {
            // The buttons on show, for the clicks of the cases after this one.
            if (++waits == 1)
                for (const CButtonSeen& button : ButtonsDrawn())
                    m_buttonsSeen[button.caption] = button;
            left.waited = true;
            if (waits == 1 && atTheWait) {
                atTheWait();
                headless::ClearDrawLog();
                headless::LimitPolls(MAX_POLLS);
                return;
            }
            if (atTheWait) {
                left.waitedAgain = true;
                textsAfter();
            }
            RequestTermination();
            headless::LimitPolls(MAX_POLLS);
            // A step without input: the poll goes on and finds the close of the end.
            headless::Advance(1);
        });
        if (script)
            script();
        try {
            run();
        } catch (const headless::CPollLimitReached&) {
            ADD_FAILURE() << "still polling " << MAX_POLLS << " polls after "
                          << (atTheWait && waits == 1 ? "the close" : "the end was asked");
        } catch (const headless::CScriptExhausted&) {
            // The case's own end (a wait panel stops the walk where it would wait); after a
            // request no script plays, so nothing else gets here.
            EXPECT_EQ(waits, 0) << "waited for input after the end was asked";
        }
        if (atTheWait && left.waited && !left.waitedAgain)
            textsAfter();
        headless::WhenScriptRunsDry({});
        headless::LimitPolls(0);
        ClearTerminationRequest();
        g_batchPresent = false;
        g_command = CMD_NONE;
        return left;
    }

    // The repository's example database of historical statistics, in a folder of the league's
    // whose name is long, as a user's may be; the league's own paths to it forgotten.
    std::string StatisticsDatabase() {
        const fs::path database = fs::path(m_league->Folder()->Path()) / "historical statistics database 4.x (free)";
        if (!fs::is_directory(database)) {
            fs::create_directories(database);
            for (const fs::directory_entry& entry : fs::directory_iterator(STATS_4X))
                fs::copy_file(entry.path(), database / entry.path().filename());
        }
        g_league->m_databasePath.clear();
        g_league->m_playerImportPath.clear();
        return database.string();
    }

    CPlayer& SomePlayer() {
        for (auto& player : g_allPlayers)
            if (player && !player->m_isEmptySlot)
                return *player;
        throw std::runtime_error("the league has no player");
    }
    // The first player of team n's organisation.
    static CPlayer& PlayerOf(int team) {
        CTeam club;
        club.Load(team);
        club.BuildOrganizationList();
        if (club.m_players.empty() || club.m_players.front() == nullptr)
            throw std::runtime_error("team " + std::to_string(team) + " has no player");
        return *club.m_players.front();
    }
    // A coach of the pool (available), or of team 1's staff.
    static CCoach Coach(bool available) {
        std::vector<std::unique_ptr<CCoach>> coaches;
        LoadAllCoaches(coaches, available);
        CTeam club;
        club.Load(1);
        for (const auto& coach : coaches)
            if (coach && (available || coach->m_id == club.GetCoachId(1)))
                return *coach;
        throw std::runtime_error("no such coach");
    }

    static std::string FaultList(const std::vector<std::string>& faults) {
        std::string list;
        for (const std::string& fault : faults)
            list += "  " + fault + "\n";
        return list;
    }

    CPlayerStatistics m_statistics;
    CNewspaperStories m_stories;
    CAnnouncer m_announcer{CommentaryPanel()};
    CDisplayedGameScreen m_gameScreen;
    CHeadlessDisplay m_display{ShippedDisplaySettings()};
    std::unique_ptr<CTestLeague> m_league;
    std::string m_kept;
    CMainScreenTargets m_savedTargets;
    CLeagueUi* m_previousUi = nullptr;
    CTeam m_team;
    CReadabilityCheck m_check;
    std::map<std::string, CButtonSeen> m_buttonsSeen;
    std::vector<CCaptionSeen> m_captionsSeen;
};

// ---- The cases, shard by shard. Each function only builds its table (the screen-list test
// reads the tables without running them, with a null walk).

// The history screens read one more message in the turn of a click: a key that does nothing
// is there for them, so that the script does not run dry before the click is acted on.
void ReadOnAfterClick() { headless::Key(VK_SHIFT); }

// The retired players' list as the hall of fame opens it, over retired.dat read whole.
void RunRetiredPlayers() {
    LoadRetiredPlayers(g_retiredPlayers);
    struct CHeld {
        ~CHeld() { g_retiredPlayers.clear(); }
    } held;
    CRetiredPlayersScreen().Run();
}

// The middle of the newspaper's first headline, and the step to the next.
constexpr int NEWSPAPER_HEADLINE_Y = 240;
constexpr int NEWSPAPER_HEADLINE_STEP = 65;

std::vector<CCase> LeagueMenuCases(ScreenReadabilityTest* w) {
    auto& t = g_mainScreenTargets;
    const auto seasonOver = [](CCase c) {
        c.league = ELeagueInUse::SEASON_OVER;
        return c;
    };
    return {
        {"main screen", "DISPLAY:", {"screens/LeagueMainScreen"}, {}, {}, [] { CLeagueMainScreen(g_mainScreenTargets).Run(); },
         {{"Ashford", "Games behind Leader"},
          {"Eastport", "Eastport Gulls"},
          {"Dunmore", "Controlled by:"},
          {"Harbor City", "Controlled by:"}}},
        {"expanded standings", "X-Inn", {}, {}, ChooseExpandedStandings, [] { CLeagueMainScreen(g_mainScreenTargets).Run(); }},
        {"calendar", "League date", {"season/CalendarScreen", "season/SimulatingScreen", "season/BulkSimulationScreen"}, {}, {}, [&t] { t.calendar(); },
         {{"<< Previous Day", "Displayed date"}, {"Sim", "League date"}}},
        // Yesterday's first game, finished: its box score and its game log.
        {"calendar, a finished game's box score", "Box Scores", {}, {},
         [w] {
             ClickButton(w->Seen("<< Previous Day"));
             headless::Click(293, 200); // "Box"
         },
         [&t] { t.calendar(); }},
        {"calendar, a finished game's log", ", top of 1st.", {}, {},
         [w] {
             ClickButton(w->Seen("<< Previous Day"));
             headless::Click(293, 175); // "Log"
         },
         [&t] { t.calendar(); }},
        {"sim options", "Simulation Options", {"season/SimOptionsScreen"}, {}, {}, [] { CSimOptionsScreen().Run(); }},
        // The leader list the screen writes and shows in its text box, another board's list, and
        // the list's export prompt.
        {"league leaders", "Combined League Leaders Batting Average :", {"leaders/LeagueLeadersScreen"}, {}, {},
         [&t] { t.leagueLeaders(); },
         {{"Pitching", "Combined League Leaders Earned Run Average :"},
          {"Fielding", "Combined League Leaders Games Started ("},
          {"Text Export", "Enter file name :"}}},
        {"league history", "LEAGUE HISTORY", {"history/LeagueHistoryScreen", "ui/SectionTextScreen"}, {}, {}, [&t] { t.leagueHistory(); }},
        {"hall of fame", "HALL OF FAME", {"history/HallOfFameScreen", "history/HistoryScreens"}, {}, {}, [&t] { t.hallOfFame(); },
         {{"Next Page", "HALL OF FAME"},
          {"View all retired Players", "Right-click on player to induct him to the HoF."},
          {"View", "Right-Click closes Viewer", ReadOnAfterClick}}},
        {"retired players", "Right-click on player to induct him to the HoF.", {"history/RetiredPlayersScreen"}, {}, {}, RunRetiredPlayers,
         {{"Career Pitching Stats", "Right-click on player to induct him to the HoF.", ReadOnAfterClick},
          {"Reverse Order", "Right-click on player to induct him to the HoF.", ReadOnAfterClick}}},
        // A retired player inducted by the user, as the list's right click does.
        {"retired players, one inducted", "has been inducted to the HoF !", {}, {}, [] { headless::RightClick(300, 240); },
         RunRetiredPlayers},
        {"record book", "First League Records", {"history/RecordBookScreen"}, {}, {}, [&t] { t.recordBook(); },
         {{"Record :", "First League Records"},
          {"Pitching Records", "First League Records"},
          {"Second League", "Second League Records"},
          {"Records Report", "RECORDS"}}},
        {"record book, a long name typed", "Bartholomew...", {}, {},
         [] {
             headless::Click(150, 250);
             headless::Type("Bartholomew Maximilian Fitzgerald-Worthington");
             headless::Key(VK_RETURN);
         },
         [&t] { t.recordBook(); }},
        // At the season's end, with its stories (the change of year starts the paper afresh).
        // The older headlines; the newer ones again, an older story open beside them.
        seasonOver({"newspaper", "*** Korvane News ***", {"news/NewspaperScreen", "news/NewsScreens"}, {}, {}, [&t] { t.newspaper(); },
                    {{"SHOW PREVIOUS 7 HEADLINES", "*** Korvane News ***"},
                     {"SHOW NEXT 7 HEADLINES", "*** Korvane News ***",
                      [w] {
                          ClickButton(w->Seen("SHOW PREVIOUS 7 HEADLINES"));
                          headless::Click(180, NEWSPAPER_HEADLINE_Y + 2 * NEWSPAPER_HEADLINE_STEP);
                          ClickButton(w->Seen("SHOW NEXT 7 HEADLINES"));
                      }}}}),
        seasonOver({"newspaper, a story opened", "*** Korvane News ***", {}, {}, [] { headless::Click(180, NEWSPAPER_HEADLINE_Y + 3 * NEWSPAPER_HEADLINE_STEP); },
                    [&t] { t.newspaper(); }}),
        {"html export options", "MASTER HTML EXPORT OPTIONS", {"reports/HtmlExportOptionsScreen", "reports/ReportScreens"}, {}, {},
         [&t] { t.htmlExportOptions(); }, {{"Include Fielding Report :", "MASTER HTML EXPORT OPTIONS"}, {"Include League Leaders :", "MASTER HTML EXPORT OPTIONS"}}},
        {"exhibition game set-up", "CHOOSE AWAY TEAM", {}, {}, {}, [] { PlayExhibitionGame(); }},
    };
}

std::vector<CCase> TransactionCases(ScreenReadabilityTest* w) {
    auto& t = g_mainScreenTargets;
    const auto hiring = [](CLeagueRecord& l) { l.m_isCoachHiringPeriod = l.m_isCoachSystemOn = 1; };
    const auto amateurDraft = [](CLeagueRecord& l) { l.m_isAmateurDraftPending = 1; };
    // The change of year's state: its draft under way, its free agents, its first hiring round.
    const auto offseason = [](CCase c) {
        c.league = ELeagueInUse::OFFSEASON;
        return c;
    };
    return {
        offseason({"free agent pool", "SIGN FREE AGENTS", {"transactions/FreeAgentPoolScreen", "transactions/PoolScreenPanel", "screens/PlayerListPanel",
                                  "transactions/TransactionScreens"},
         {}, {}, [&t] { t.freeAgentPool(); }, {{"Pitching Stats 2", "SIGN FREE AGENTS"}, {"SS", "SIGN FREE AGENTS"}}}),
        {"player trade", "PLAYER TRADE", {"teamscreens/TradeScreen"}, {}, {}, [&t] { t.playerTrade(); },
         {{"Offering Team:", "PLAYER TRADE"}, {"Receiving Team:", "PLAYER TRADE"}}},
        {"incoming trade offer", "TRADE OFFER", {"transactions/TradeOfferScreen"}, {}, {},
         [] {
             CTradeProposal proposal;
             proposal.m_teamA = 2;
             proposal.m_teamB = 1;
             proposal.m_playersFromA[0] = ScreenReadabilityTest::PlayerOf(2).m_id;
             proposal.m_playersFromB[0] = ScreenReadabilityTest::PlayerOf(1).m_id;
             proposal.m_dayProposed = g_league->m_dayNumber;
             CTradeOfferScreen(proposal).Run();
         }},
        {"find player", "Results", {"transactions/FindPlayerDialog", "transactions/PlayerResultsDialog"}, {},
         [] {
             headless::Type("AN");
             headless::Key(VK_RETURN);
         },
         RunFindPlayerDialog},
        {"player search", "Enter Search Criteria", {"transactions/PlayerSearchDialog"}, {}, {}, RunPlayerSearchDialog},
        offseason({"coach hiring", "Round: 1/5", {"transactions/CoachHiringScreen", "ui/CoachListPanel"}, hiring, {}, [&t] { t.coachHiring(); },
                   {{"Available Coaches Report", "Years ("},
                    {"Name", "SIGN COACHES/SCOUTS"},
                    {"Scouting Skills", "SIGN COACHES/SCOUTS"},
                    {"Signings Log", "Signings"}}}),
        offseason({"coach hiring, an offer to a coach", "MAKE CONTRACT OFFER", {}, hiring, [] { headless::RightClick(150, 232); },
                   [&t] { t.coachHiring(); }}),
        offseason({"coach offer", "MAKE CONTRACT OFFER", {"playercard/CoachOfferDialog"}, hiring, {},
                   [w] {
                       CCoach coach = ScreenReadabilityTest::Coach(true);
                       CCoachOfferDialog(&w->m_team, &coach).Run();
                   }}),
        {"coach job popup", "SELECT POSITION FOR", {"ui/CoachJobPopup"}, {}, {},
         [] {
             const CCoach coach = ScreenReadabilityTest::Coach(true);
             EXPECT_EQ(ChooseCoachJob(&coach), 0);
         },
         {}, false, ELeagueInUse::SEASON, NO_CLOSE_OF_ITS_OWN},
        offseason({"free agency", "FREE AGENT DRAFT", {"transactions/FreeAgencyScreen"}, [](CLeagueRecord& l) { l.m_isFreeAgencyPeriod = 1; }, {},
                   [&t] { t.freeAgency(); },
                   {{"3B", "FREE AGENT DRAFT"},
                    {"Batting Ratings", "FREE AGENT DRAFT"},
                    {"Signings Log", "Signings Log"},
                    {"Free Agents Report", "Free Agents"}}}),
        offseason({"free agency, an offer to a free agent", "MAKE CONTRACT OFFER", {}, [](CLeagueRecord& l) { l.m_isFreeAgencyPeriod = 1; },
                   [] { headless::RightClick(150, 232); }, [&t] { t.freeAgency(); }}),
        {"contract offer", "MAKE CONTRACT OFFER", {"playercard/ContractOfferDialog"}, {}, {},
         [w] { CContractOfferDialog(&w->m_team, &ScreenReadabilityTest::PlayerOf(1), true).Run(); }},
        // The year's draft with its first pick made: its order, the pool as the draft shows it,
        // its log, and a pick of the user's, the question answered Yes.
        offseason({"amateur draft", "AMATEUR DRAFT", {"transactions/DraftScreen"}, amateurDraft, {}, [&t] { t.draft(); },
                   {{"CONTINUE DRAFT", "Draft Order:"},
                    {"Draft Log", "Round 1:"},
                    {"Random Draft Order", "Draft has already started !"},
                    {"Available Players Report", "Free Agents"}}}),
        offseason({"the draft, a pick of the user's", "Draft Order:", {}, amateurDraft,
                   [w] {
                       ClickButton(w->Seen("CONTINUE DRAFT"));
                       headless::RightClick(150, 232);
                       headless::Click(435, 460);
                   },
                   [&t] { t.draft(); }}),
        offseason({"the draft, a computer pick", "Draft Order:", {}, amateurDraft,
                   [w] {
                       ClickButton(w->Seen("CONTINUE DRAFT"));
                       headless::Click(95, 720); // "Computer Pick"
                   },
                   [&t] { t.draft(); }}),
        // A new league's draft of every player, as League Setup's initial draft prepares it.
        {"initial draft", "DRAFT ORDER", {}, [](CLeagueRecord& l) { l.m_isInitialDraftPending = 1; }, {},
         [&t] {
             // League Setup prepares the draft in a step of its own, as here.
             {
                 CLeagueStep step("The last change in League Setup was interrupted and has been undone.");
                 g_league->PrepareInitialDraft();
                 step.Commit();
             }
             t.draft();
         }},
        offseason({"spring training", "TRAINING PLAN", {"teamops/SpringTrainingScreen"}, [](CLeagueRecord& l) { l.m_isSpringTraining = 1; }, {},
                   [&t] { t.springTraining(); }, {{"NONE", "TRAINING PLAN"}}}),
    };
}

std::vector<CCase> TeamCases(ScreenReadabilityTest* w) {
    auto& t = g_mainScreenTargets;
    const auto coaches = [](CLeagueRecord& l) { l.m_isCoachSystemOn = 1; };
    return {
        {"team overview", "Games behind Leader", {"teamscreens/TeamOverviewScreen", "teamscreens/TeamScreens"}, {}, {},
         [w, &t] { t.teamOverview(w->m_team); },
         {{"All", "Full Roster"}, {"Salary Info", "Games behind Leader"}, {"AAA", "Games behind Leader"}, {"BOX", "Box Scores"}}},
        {"pitching staff", "Starting Rotation:", {"teamscreens/PitchingStaffScreen"}, {}, {}, [w, &t] { t.pitchingStaff(w->m_team); },
         {{"General Ratings", "Starting Rotation:"}, {"Name", "Starting Rotation:"}}},
        {"lineups", "Lineup vs. RHP", {"teamscreens/LineupScreen"}, {}, {}, [w, &t] { t.lineups(w->m_team); },
         {{"Avg", "Lineup vs. RHP"}, {"General Ratings", "Lineup vs. RHP"}}},
        {"position popup", "Position for B. Ingram :", {"teamscreens/PositionPopup"}, {}, {}, [] { ChoosePlayerPosition("B. Ingram", true, true); },
         {}, false, ELeagueInUse::SEASON, NO_CLOSE_OF_ITS_OWN},
        {"depth charts", "Catcher vs. RHP", {"teamscreens/DepthChartScreen"}, {}, {}, [w, &t] { t.depthCharts(w->m_team); },
         {{"2nd Base", "Second Base vs. RHP"}, {"Pitching Ratings", "Catcher vs. RHP"}}},
        // The widest starting percentage the prompt takes, on the catchers' first utility entry.
        {"depth charts, a utility player at 100 %", "(100%)", {}, {}, {},
         [w, &t] {
             CDepthChartEntry* utility = w->m_team.DepthChartEntry(0, 2, 2);
             if (utility->m_playerId == 0)
                 utility->m_playerId = w->m_team.DepthChartEntry(0, 2, 0)->m_playerId;
             utility->m_startingPct = 100;
             t.depthCharts(w->m_team);
         }},
        {"roster moves", "Complete Roster", {"teamscreens/RosterMovesScreen"}, {}, {}, [w, &t] { t.rosterMoves(w->m_team); },
         {{"Minor League Report", "Complete Roster"}}},
        {"front office", "Front Office", {"teamscreens/FrontOfficeScreen"}, {}, {}, [w, &t] { t.frontOffice(w->m_team); },
         {{"Merchandising Revenue :", "Front Office"}}},
        {"team schedule", "APRIL", {"teamscreens/TeamScheduleScreen"}, {}, {}, [w, &t] { t.teamSchedule(w->m_team); },
         {{"<<<", "MARCH"}, {">>>", "MAY"}}},
        {"team news", "Team News and Reports", {"teamscreens/TeamNewsScreen"}, {}, {}, [] { ShowTeamNewsScreen(1); }},
        {"team setup", "Anchors Setup", {"teamscreens/TeamSetupScreen"}, {}, {}, [w, &t] { t.teamSetup(w->m_team); },
         {{"Abbreviation :", "Anchors Setup"}, {"Stealing :", "Anchors Setup"}}},
        {"team coaches", "Coaches and Scouts", {"teamscreens/TeamCoachesScreen"}, coaches, {}, [w, &t] { t.teamCoaches(w->m_team); },
         {{"Edit", "EDIT COACH/SCOUT"}}},
        {"coach editor", "EDIT COACH/SCOUT", {"playercard/CoachEditor"}, coaches, {},
         [] {
             CCoach coach = ScreenReadabilityTest::Coach(false);
             EditCoach(coach);
         }},
        {"player card", "Right-Click closes Viewer", {"playercard/PlayerViewer", "playercard/ContractPanel", "playercard/PlayerEditor"}, {}, {},
         [w, &t] {
             // The card drops the message left from the click that opened it, then draws.
             headless::Key(VK_SHIFT);
             t.playerCard(ScreenReadabilityTest::PlayerOf(1), &w->m_team);
         }, {{"Editor :", "Right-Click closes Viewer"}}},
    };
}

std::vector<CCase> SetupCases(ScreenReadabilityTest*) {
    auto& t = g_mainScreenTargets;
    return {
        {"league setup", "League Options:", {"setup/LeagueSetupScreen"}, {}, {}, [&t] { t.leagueSetup(); },
         {{"Designated Hitter:", "League Options:"}, {"Doubles:", "League Options:"}}},
        {"league setup menu", "League Options:", {},
         [](CLeagueRecord& l) {
             l.m_isFinancialSystemOn = 1;
             l.m_teamCashMaximum = INT_MAX;
         },
         HoverLeagueSetupMenu, [&t] { t.leagueSetup(); }},
        {"era editor", "EDIT ERA", {"setup/EraEditor"}, {}, {}, RunEraEditor},
        {"create league", "CREATE NEW LEAGUE", {"setup/CreateLeagueScreen"}, {}, {}, [&t] { t.createLeague(); },
         {{"Challenge Mode:", "CREATE NEW LEAGUE"}, {"Custom League", "Generates a league with a custom structure"}}},
        // Back from the league date to the day before the opening day.
        {"schedule editor, a day without games", "NO SCHEDULED GAMES", {"setup/ScheduleEditor"}, {},
         [] {
             for (int day = g_league->m_openingDay; day <= g_league->m_dayNumber; ++day)
                 headless::Click(120, 95);
         },
         RunScheduleEditor},
        {"schedule generator", "GENERATE SCHEDULE", {"setup/ScheduleGeneratorDialog"}, {}, {}, [] { CScheduleGenerator().RunScheduleGenerator(); },
         {{"Allstar Break:", "GENERATE SCHEDULE"}, {"Typical Series Length:", "Enter typical length:"}}},
        {"ballpark editor", "COORDINATES OF FIELD AND PLAYERS", {"setup/BallparkEditor"}, {}, {}, RunBallparkEditor, {{"Leftfield Line:", "COORDINATES OF FIELD"}, {"X:", "COORDINATES OF FIELD"}}},
        // Last: deleting the first team (its question answered Yes) renumbers the team files
        // after it, which asks for a new schedule.
        {"league structure editor", "EDIT LEAGUE STRUCTURE", {"setup/LeagueStructureEditor", "setup/RenumberTeamFilesEditor"}, {}, {}, RunLeagueStructureEditor,
         {{"Delete", "Team numbers have changed.", [] { headless::Click(435, 460); }}}},
    };
}

std::vector<CCase> MessageCases(ScreenReadabilityTest*) {
    return {
        {"challenge score", "THE SEASON IS OVER!", {}, {}, {}, [] { ShowChallengeScore("KINGSBRIDGE", 55, false); }},
        {"champion's score", "CONGRATULATIONS, CHAMP!", {}, {}, {}, [] { ShowChallengeScore("KINGSBRIDGE", 95, true); }},
        {"results saved", "Results saved to", {"ui/MessagePanel"}, {}, {},
         [] { g_leagueUi->ShowMessage("Results saved to", LONG_FOLDER + "/EXPIMP/GAME12.EXP"); }},
        {"a run's results saved", "Results of 1296 games saved to", {"ui/MessagePanel"}, {}, {},
         [] { g_leagueUi->ShowMessage("Results of 1296 games saved to", LONG_FOLDER + "/EXPIMP"); }},
        {"a game's file refused", "Invalid file !", {"ui/MessagePanel"}, {}, {},
         [] {
             g_leagueUi->ShowMessage("Invalid file !", "GAME1234.EXP names player 23243 for Jackrabbits, who in this "
                                                       "league is of neither team's organisation. Import not completed !");
         }},
        {"damaged league", "Could not open league!", {}, {}, {},
         [] {
             g_leagueUi->ShowMessage("Could not open league!",
                                     LONG_FOLDER + ": Teams.dat: team 3 names player 1234, who is not in players.dat.");
         }},
        {"a question", "Do you really want to", {}, {}, {},
         [] { g_leagueUi->AskYesNo("Do you really want to", "release this player?"); }},
        {"a prompt", "Enter the folder of the statistics", {}, {}, {},
         [] { g_leagueUi->PromptForText("Enter the folder of the statistics", LONG_FOLDER); }},
        {"a wait panel", "SAVING LEAGUE", {}, {}, {},
         [] {
             g_leagueUi->ShowPleaseWait("SAVING LEAGUE");
             throw headless::CScriptExhausted();
         }},
    };
}

// The displayed game from its options to its box score, in three parts that ctest runs side
// by side (every case plays the game again from its start): the options, the lineups and the
// pre-game screen before it, the scoreboard, the pitcher's and batter's boxes, the field, the
// play-by-play with its pauses and the strategy menus a few batters in; what its viewer and
// roster buttons open; Simulate's question, the quit question, and the game simulated to its
// end with its final box score and game log.
enum class EGamePart { SetUpAndPlay, ViewersAndRosters, SimulatedAndQuit };

std::vector<CCase> GameCases(ScreenReadabilityTest* w, CWalkGameScreen* screen, EGamePart part) {
    // Both sides managed and the game started; `answers` prompts and pauses answered; then, at
    // the next prompt, the user's input there, which opens a window that shows `shown` (of the
    // game as it stands) while it is open and is closed again.
    const auto atPrompt = [screen, w](int answers, std::function<std::string(CGameState&)> shown,
                                      std::function<void()> input) {
        return [=] {
            ManageBothSidesAndStart();
            screen->Script(answers, [=](CGameState& game) {
                w->m_check.ExpectPresented(shown(game));
                input();
            });
        };
    };
    const auto text = [](const char* fixed) { return [fixed](CGameState&) { return std::string(fixed); }; };
    const auto clickAndClose = [](const char* caption) {
        return [caption] {
            ClickButtonOnFrame(caption);
            headless::Key(VK_ESCAPE);
        };
    };
    const auto lineupScreenOf = [](bool batting) {
        return [batting](CGameState& game) {
            return game.m_teams[batting ? game.m_battingTeam : game.m_fieldingTeam]->GetName() + " Lineup and Pitcher";
        };
    };
    // The replay draws the box's lines again from its first one.
    const auto firstPlayByPlayLine = [](CGameState& game) {
        if (game.m_pbpLines.empty() || !game.m_pbpLines.front()) {
            ADD_FAILURE() << "the play-by-play box is empty: there is nothing to replay";
            return std::string("(no play-by-play)");
        }
        return game.m_pbpLines.front()->m_text;
    };
    // Simulated to the end: the final box score in its viewer. The viewer runs as the game
    // ends, where nothing may break off: it is closed with Escape.
    const auto toTheEnd = [] {
        ClickButtonOnFrame("Simulate");
        headless::Click(638, 405); // "End", after "2nd" .. "9th"
    };
    const auto window = [](CCase c) {
        c.presents = true;
        return c;
    };
    switch (part) {
    case EGamePart::SetUpAndPlay:
        return {
            {"game options", "GAME OPTIONS", {"gamescreen/GameOptionsScreen", "engine/GameSetUpScreens"}, {}, {}, PlayDisplayedGame},
            {"game, the visitors' lineup", "Lineup and Pitcher", {}, {},
             [] {
                 ManageSide(VISITORS);
                 ManageSide(HOME);
                 headless::Key(VK_ESCAPE);
             },
             PlayDisplayedGame},
            {"game, pre-game screen", "Season: ", {"gamescreen/PregameScreen"}, {},
             [] {
                 ManageSide(VISITORS);
                 ManageSide(HOME);
                 for (int step = 0; step < 3; ++step)
                     headless::Key(VK_ESCAPE);
             },
             PlayDisplayedGame},
            {"game, a few batters in", "LINEUP", {"gamescreen/GameScreen", "playbyplay/CommentaryPanel", "gamescreen/PromptingGameScreen"}, {},
             [screen] {
                 ManageBothSidesAndStart();
                 screen->Script(24);
             },
             PlayDisplayedGame},
        };
    case EGamePart::ViewersAndRosters:
        return {
            window({"game > Box Score", "LINEUP", {"gamescreen/BoxScoreViewer"}, {},
                    atPrompt(6, text("Box Scores"), clickAndClose("Box Score")), PlayDisplayedGame}),
            window({"game > Replay PbP", "LINEUP", {}, {}, atPrompt(6, firstPlayByPlayLine, clickAndClose("Replay PbP")),
                    PlayDisplayedGame}),
            window({"game > Offensive Roster", "LINEUP", {"gamescreen/LineupChangeScreen"}, {},
                    atPrompt(6, lineupScreenOf(true), clickAndClose("Offensive Roster")), PlayDisplayedGame}),
            window({"game > Defensive Roster", "LINEUP", {}, {}, atPrompt(6, lineupScreenOf(false), clickAndClose("Defensive Roster")),
                    PlayDisplayedGame}),
        };
    case EGamePart::SimulatedAndQuit:
        return {
            window({"game > Simulate", "LINEUP", {"gamescreen/SimulateUntilDialog"}, {},
                    atPrompt(6, text("SIMULATE UNTIL:"), clickAndClose("Simulate")), PlayDisplayedGame}),
            window({"game > Quit Game", "LINEUP", {}, {}, atPrompt(6, text("Are you sure?"), clickAndClose("Quit Game")),
                    PlayDisplayedGame}),
            window({"game, simulated to the end", "LINEUP", {}, {},
                    atPrompt(0, text("Box Scores"),
                             [toTheEnd] {
                                 toTheEnd();
                                 headless::Key(VK_ESCAPE);
                             }),
                    PlayDisplayedGame}),
            // Its game log (its first half-inning heading), from the final box score's viewer.
            window({"game, its game log", "LINEUP", {"ui/TextFileViewer"}, {},
                    atPrompt(0, text(", top of 1st."),
                             [w, toTheEnd] {
                                 toTheEnd();
                                 ClickButton(w->Seen("Show Game Log"));
                                 headless::Key(VK_ESCAPE);
                             }),
                    PlayDisplayedGame}),
        };
    }
    return {};
}

// The import dialogs: the league structure editor's team import with its form, its prompts,
// its team list and the import itself; the historic league page of Create League; the free
// agent pool's player import (of an id the database lacks); the new season's historic
// rookies; the previous version's league import; the web site export's folder question. The
// database is the repository's example, in a folder whose name is long, as a user's may be.
std::vector<CCase> ImportCases(ScreenReadabilityTest* w, const std::string& database) {
    const std::string typed = database + "/";
    const auto formFilled = [w, typed] {
        ClickButton(w->Seen("Import Team"));
        ClickButton(w->Seen("Path to Database:"));
        headless::Type(typed);
        headless::Key(VK_RETURN);
        ClickButton(w->Seen("SELECT YEAR:"));
        headless::Type("1955");
        headless::Key(VK_RETURN);
    };
    const auto createLeague = [] { g_mainScreenTargets.createLeague(); };
    const auto pool = [] { g_mainScreenTargets.freeAgentPool(); };
    const auto year1955 = [](CLeagueRecord& l) { l.m_year = 1955; };
    return {
        {"league structure editor", "EDIT LEAGUE STRUCTURE", {}, {}, {}, RunLeagueStructureEditor},
        {"team import", "Imports a historical team", {"setup/TeamImportDialog"}, {}, [w] { ClickButton(w->Seen("Import Team")); },
         RunLeagueStructureEditor},
        {"team import, its path prompt", "Please enter path:", {}, {},
         [w, typed] {
             ClickButton(w->Seen("Import Team"));
             ClickButton(w->Seen("Path to Database:"));
             headless::Type(typed);
         },
         RunLeagueStructureEditor},
        {"team import, the form filled in", "1955", {}, {}, formFilled, RunLeagueStructureEditor},
        {"team import, its team list", "BOS,AL,1955", {}, {},
         [w, formFilled] {
             formFilled();
             ClickButton(w->Seen("SELECT TEAM:"));
         },
         RunLeagueStructureEditor},
        // The form again (the list's panel restored away), the team as its value.
        {"team import, a team picked", "BOS,AL,1955", {}, {},
         [w, formFilled] {
             formFilled();
             ClickButton(w->Seen("SELECT TEAM:"));
             ClickButton(w->Seen("BOS,AL,1955"));
         },
         RunLeagueStructureEditor},
        // The imported team in the editor's division, named as the list named it.
        {"team import, imported", "BOS,AL,1955", {}, {},
         [w, formFilled] {
             formFilled();
             ClickButton(w->Seen("SELECT TEAM:"));
             ClickButton(w->Seen("BOS,AL,1955"));
             ClickButton(w->Seen("IMPORT TEAM"));
         },
         RunLeagueStructureEditor},
        {"create league", "CREATE NEW LEAGUE", {}, {}, {}, createLeague},
        {"create league, a historic league", "Imports a historical league", {}, {}, [w] { ClickButton(w->Seen("Historic League")); }, createLeague},
        {"free agent pool", "SIGN FREE AGENTS", {}, {}, {}, pool},
        {"free agent pool, an id the database lacks", "ID not found !", {}, {},
         [w, typed] {
             ClickButton(w->Seen("Import Player from Database"));
             headless::Type(typed);
             headless::Key(VK_RETURN);
             headless::Type("nosuchid01");
             headless::Key(VK_RETURN);
             headless::Type("1955");
             headless::Key(VK_RETURN);
             headless::Click(435, 460); // version 4.x: Yes
         },
         pool},
        // A database whose batting.csv lost its header line: the import names the file.
        {"free agent pool, a file of no known layout", "Unknown database layout !", {}, {},
         [w, database] {
             const fs::path folder = fs::path(database).parent_path() / "statistics without headers";
             fs::create_directories(folder);
             for (const fs::directory_entry& entry : fs::directory_iterator(STATS_4X))
                 fs::copy_file(entry.path(), folder / entry.path().filename(),
                               fs::copy_options::overwrite_existing);
             std::ifstream in(STATS_4X / "batting.csv");
             std::string header;
             std::getline(in, header);
             std::ofstream(folder / "batting.csv") << in.rdbuf();
             g_league->m_playerImportPath = folder.string() + "/";
             ClickButton(w->Seen("Import Player from Database"));
             headless::Type("doejo01");
             headless::Key(VK_RETURN);
             headless::Type("1955");
             headless::Key(VK_RETURN);
             headless::Click(435, 460); // version 4.x: Yes
         },
         pool},
        {"a new season's historic rookies", "Please wait", {}, year1955,
         [typed] {
             headless::Click(435, 460); // to their original teams: Yes
             headless::Type(typed);
             headless::Key(VK_RETURN);
             headless::Click(435, 460); // version 4.x: Yes
         },
         [] { ImportSeasonPlayersIntoLeague(); }},
        {"web site export, its folder question", "Couldn't find folder !", {}, {}, [] { headless::Click(585, 460); },
         [] {
             CopyToFixedField("no site folder yet", g_league->m_siteFolder, sizeof g_league->m_siteFolder);
             GenerateLeagueWebSite();
         }},
        // The previous version's league: a path that is none, a folder that holds no league,
        // then this league's own folder imported under a new name (it becomes the current league).
        {"previous version import, no such path", "Path not found!", {}, {},
         [] {
             headless::Type(LONG_FOLDER);
             headless::Key(VK_RETURN);
         },
         ImportPreviousVersionLeague},
        {"previous version import, no league", "Could not open league!", {}, {},
         [database] {
             headless::Type(database);
             headless::Key(VK_RETURN);
         },
         ImportPreviousVersionLeague},
        {"previous version import", "SAVING LEAGUE", {}, {},
         [] {
             headless::Type(fs::path(ResolvePath(LeaguePath("league.dat"))).parent_path().string());
             headless::Key(VK_RETURN);
             headless::Type("IMPORTED LEAGUE");
             headless::Key(VK_RETURN);
         },
         ImportPreviousVersionLeague},
    };
}

// The screen files of the program that no walk opens, each with its reason.
const std::map<std::string, std::string> NOT_WALKED = {
};

// The walk's cases in three parts, for tests that ctest runs side by side: the league's
// menus and the transactions; the team screens, the setup, the messages and the imports; the
// displayed game.
std::vector<CCase> CasesOfPart(int part, ScreenReadabilityTest* w, CWalkGameScreen* screen,
                               const std::string& database) {
    std::vector<std::vector<CCase>> tables;
    if (part == 1)
        tables = {LeagueMenuCases(w), TransactionCases(w)};
    else if (part == 2)
        tables = {TeamCases(w), SetupCases(w), MessageCases(w), ImportCases(w, database)};
    else
        tables = {GameCases(w, screen, EGamePart::SetUpAndPlay), GameCases(w, screen, EGamePart::ViewersAndRosters),
                  GameCases(w, screen, EGamePart::SimulatedAndQuit)};
    std::vector<CCase> all;
    for (const auto& table : tables)
        all.insert(all.end(), table.begin(), table.end());
    return all;
}

// Every case of every walk, built but not run.
std::vector<CCase> EveryCase() {
    std::vector<CCase> all;
    for (auto table : {LeagueMenuCases(nullptr), TransactionCases(nullptr), TeamCases(nullptr), SetupCases(nullptr),
                       MessageCases(nullptr), GameCases(nullptr, nullptr, EGamePart::SetUpAndPlay),
                       GameCases(nullptr, nullptr, EGamePart::ViewersAndRosters),
                       GameCases(nullptr, nullptr, EGamePart::SimulatedAndQuit), ImportCases(nullptr, "")})
        all.insert(all.end(), table.begin(), table.end());
    return all;
}

} // namespace

TEST_F(ScreenReadabilityTest, TheLeagueMenuScreens) { Walk(LeagueMenuCases(this)); }
TEST_F(ScreenReadabilityTest, TheTransactionScreensAndDialogs) { Walk(TransactionCases(this)); }
TEST_F(ScreenReadabilityTest, TheTeamScreensAndThePlayerCard) { Walk(TeamCases(this)); }
TEST_F(ScreenReadabilityTest, TheSetupScreensAndEditors) { Walk(SetupCases(this)); }
TEST_F(ScreenReadabilityTest, TheMessagePanels) { Walk(MessageCases(this)); }

TEST_F(ScreenReadabilityTest, TheDisplayedGameItsSetUpAndPlay) {
    CWalkGameScreen screen;
    Walk(GameCases(this, &screen, EGamePart::SetUpAndPlay));
}
TEST_F(ScreenReadabilityTest, TheDisplayedGameItsViewersAndRosters) {
    CWalkGameScreen screen;
    Walk(GameCases(this, &screen, EGamePart::ViewersAndRosters));
}
TEST_F(ScreenReadabilityTest, TheDisplayedGameSimulatedAndQuit) {
    CWalkGameScreen screen;
    Walk(GameCases(this, &screen, EGamePart::SimulatedAndQuit));
}

TEST_F(ScreenReadabilityTest, TheImportDialogs) { Walk(ImportCases(this, StatisticsDatabase())); }

// Every screen of the walk, the end asked where it first waits for input; and each one a case
// opens on its own closed by the window there, as by its own Close.
TEST_F(ScreenReadabilityTest, TheMenusAndTransactionsLeaveAtOnceOnTheEnd) {
    EndEveryScreen(CasesOfPart(1, this, nullptr, ""));
}
TEST_F(ScreenReadabilityTest, TheTeamSetupMessageAndImportScreensLeaveAtOnceOnTheEnd) {
    EndEveryScreen(CasesOfPart(2, this, nullptr, StatisticsDatabase()));
}
TEST_F(ScreenReadabilityTest, TheDisplayedGameLeavesAtOnceOnTheEnd) {
    CWalkGameScreen screen;
    EndEveryScreen(CasesOfPart(3, this, &screen, ""));
}
TEST_F(ScreenReadabilityTest, EveryScreenLeavesOnTheWindowsCloseAsOnItsOwnClose) {
    CWalkGameScreen screen;
    std::vector<CCase> cases;
    for (int part = 1; part <= 3; ++part) {
        const std::vector<CCase> more = CasesOfPart(part, this, &screen, part == 2 ? StatisticsDatabase() : "");
        cases.insert(cases.end(), more.begin(), more.end());
    }
    CloseEveryScreen(cases);
}

// The league in use built where KORVANE_WALK_LEAGUE names (ctest's set-up of the walk's
// entries): a season with its postseason, the change of year and a week of the next. The kept
// states are what a user's league shows: the draft under way, its pool, free agents, the
// coaches' pool in its first round, retired veterans in the hall of fame, the past season in
// the history and the record book, and this week's stories.
TEST(ScreenWalkLeague, IsKeptForTheWalk) {
    const char* folder = std::getenv("KORVANE_WALK_LEAGUE");
    if (folder == nullptr)
        GTEST_SKIP() << "KORVANE_WALK_LEAGUE names no folder to keep the league in";
    CHeadlessDisplay display{ShippedDisplaySettings()};
    ASSERT_EQ(display.Open(), 0);
    ASSERT_TRUE(BuildLeagueInUse(WalkLeagueSpec(), folder, FurnishWalkLeague));
    ASSERT_TRUE(IsLeagueInUseKept(folder));
}

// Every screen file of the program (src/<folder>/<Name>Screen(s), ...Dialog, ...Popup, ...Panel,
// ...Viewer, ...Editor) is opened by a case of the walk, or named with its reason among the
// few that are not.
TEST(ScreenWalk, OpensEveryScreenOfTheProgram) {
    const fs::path source = (fs::path(KORVANE_TEST_DATA_DIR) / ".." / ".." / ".." / "src").lexically_normal();
    ASSERT_TRUE(fs::is_directory(source)) << source;
    std::set<std::string> opened;
    for (const CCase& c : EveryCase())
        opened.insert(c.opens.begin(), c.opens.end());
    static const char* const KINDS[] = {"Screen", "Screens", "Dialog", "Popup", "Panel", "Viewer", "Editor"};
    std::set<std::string> screens;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
        const std::string stem = entry.path().stem().string();
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h")
            continue;
        if (std::any_of(std::begin(KINDS), std::end(KINDS), [&stem](const char* kind) {
                const std::string k = kind;
                return stem.size() > k.size() && stem.compare(stem.size() - k.size(), k.size(), k) == 0;
            }))
            screens.insert(fs::relative(entry.path(), source).replace_extension().generic_string());
    }
    ASSERT_GT(screens.size(), 50u);
    for (const std::string& screen : screens)
        EXPECT_TRUE(opened.count(screen) != 0 || NOT_WALKED.count(screen) != 0)
            << screen << " is opened by no case of the walk";
    for (const std::string& name : opened)
        EXPECT_TRUE(screens.count(name) != 0) << "the walk names " << name << ", which is no screen file";
    for (const auto& [name, reason] : NOT_WALKED) {
        EXPECT_TRUE(screens.count(name) != 0) << "the exception " << name << " is no screen file";
        EXPECT_EQ(opened.count(name), 0u) << name << " is opened by the walk and also named as not walked";
    }
}
