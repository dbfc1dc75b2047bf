// The draft screen driven as a user drives it: picks by right click, the challenge-mode
// limit, the end of the draft, the order's options and the custom order, the position filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "league/CommandWord.h"
#include "league/DraftState.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/Player.h"
#include "league/ReportFile.h"
#include "league/Team.h"
#include "platform/drawlog.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/journal.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "screens/PlayerListPanel.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/LostLeagueFolder.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "teamops/RosterLevels.h"
#include "testkit/LeagueFolderDifferences.h"
#include "transactions/Draft.h"
#include "transactions/DraftScreen.h"
#include "ui/commands.h"
#include "ui/drawing.h"

namespace {
constexpr int TEAMS = 3;

void Click(int x, int y) {
    headless::Click(x, y, x, y);
    headless::MoveMouse(x, y);
}
// The bottom bar's buttons by their left edge, and the list's rows.
void ClickBar(int left) { Click(left + 60, 720); }
constexpr int CONTINUE = 850;
constexpr int RANDOM_ORDER = 30;
constexpr int CUSTOM_ORDER = 194;
int RowY(int row) { return 215 + 20 * row; }
// The position buttons: 0 "All", 11 "MR", 12 "CL".
void ClickFilter(int index) { Click(25 + 43 * index + 15, 90); }

bool WasDrawn(const std::string& text) {
    const std::vector<std::string> texts = headless::TextsDrawn();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class DraftScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CLayingOutLeague layingOut;
        for (int number = 1; number <= TEAMS; ++number) {
            CTeam team;
            team.m_number = static_cast<uint8_t>(number);
            team.SetName("Team" + std::to_string(number));
            team.SetAbbreviation("T" + std::to_string(number));
            ASSERT_TRUE(team.Save(number));
        }
        g_league->m_isAmateurDraftPending = 1;
        m_savedSortCode = g_draftSortCode;
        g_draftSortCode = 21; // by name
    }
    void TearDown() override {
        g_draftSortCode = m_savedSortCode;
        g_draftPool.clear();
    }

    CPlayer& AddProspect(int id, const std::string& last, int position = 2, int role = 0) {
        CPlayer& player = m_players.Add(id, last, 300, position, role);
        player.SetFirstName("Joe");
        player.m_age = 20;
        player.m_isDraftEligible = 1;
        player.m_isGeneratedProspect = 1;
        return player;
    }

    // A draft of the three teams in order 1, 2, 3 at the given round and slot.
    static void SaveDraft(int rounds, int round = 1, int slot = 1, bool started = false) {
        CDraftState state;
        for (int s = 1; s <= TEAMS; ++s)
            state.SetTeamAtSlot(s, s);
        state.m_round = round;
        state.m_slot = slot;
        state.m_roundCount = rounds;
        state.m_isStarted = started ? 1 : 0;
        state.m_isAmateurDraft = 1;
        state.m_isCareerDraft = 1;
        CLayingOutLeague layingOut;
        ASSERT_TRUE(state.Save());
    }
    static CDraftState Stored() {
        CDraftState state;
        state.Load();
        return state;
    }
    static std::vector<int> Order(const CDraftState& state) {
        std::vector<int> order;
        for (int slot = 1; slot <= TEAMS; ++slot)
            order.push_back(state.GetTeamAtSlot(slot));
        return order;
    }
    static bool InOrganisation(int team, int id) {
        CTeam loaded;
        loaded.Load(team);
        loaded.BuildOrganizationListUnscouted();
        return std::any_of(loaded.m_players.begin(), loaded.m_players.end(),
                           [id](const CPlayer* player) { return player->m_id == id; });
    }
    void RunScreen() {
        headless::ClearDrawLog();
        {
            CDraftScreen screen;
            screen.Run();
        }
        EXPECT_EQ(headless::StepsLeft(), 0u);
    }

    CHeadlessDisplay m_display;
    CTestLeague m_league{TEAMS};
    CTestPlayers m_players;
    CRecordingLeagueUi m_ui;
    int m_savedSortCode = 20;
};
} // namespace

TEST_F(DraftScreenTest, TheTeamPanelsTitleRoundAndHeadingKeepApart) {
    AddProspect(1, "Adams");
    SaveDraft(3, 2, 1);
    ClickBar(CONTINUE);
    headless::Key(VK_ESCAPE);
    headless::Key(VK_ESCAPE);
    RunScreen();
    // The title, "Round : 2/3" and "CURRENT DRAFTING TEAM" as drawn one after the other (their
    // shadows, in colour 0, between them), each with its shadow two rows below its ink.
    const std::vector<CDrawRecord>& log = headless::DrawLog();
    std::vector<const CDrawRecord*> lines;
    for (const CDrawRecord& r : log)
        if (r.kind == EDrawKind::Text && r.color != 0 && r.left == 805)
            lines.push_back(&r);
    const auto round = std::find_if(lines.begin(), lines.end(),
                                    [](const CDrawRecord* r) { return r->text == "Round : 2/3"; });
    ASSERT_NE(round, lines.end());
    ASSERT_TRUE(round != lines.begin() && round + 1 != lines.end());
    int lastBottom = 0;
    for (const CDrawRecord* r : {*(round - 1), *round, *(round + 1)}) {
        SelectFontIndex(r->font);
        int top = 0, bottom = 0;
        ASSERT_TRUE(ScreenTextInkRows(r->text, top, bottom)) << r->text;
        if (lastBottom > 0) {
            EXPECT_GE(r->top + top - lastBottom, 2) << r->text;
        }
        lastBottom = r->top + bottom + 2;
    }
    EXPECT_EQ((*(round + 1))->text, "CURRENT DRAFTING TEAM");
}

TEST_F(DraftScreenTest, RightClickPicksForTheTeamOnTheClockOutsideChallengeMode) {
    AddProspect(1, "Adams");
    AddProspect(2, "Baker");
    SaveDraft(2, 1, 2); // a computer team, team 2, on the clock
    m_ui.ScriptYesNo(true);
    ClickBar(CONTINUE);
    headless::RightClick(200, RowY(1)); // Baker
    headless::Key(VK_ESCAPE);           // back to the pre-draft screen
    headless::Key(VK_ESCAPE);           // the screen ends
    RunScreen();

    ASSERT_EQ(m_ui.Events().size(), 1u);
    EXPECT_EQ(m_ui.Events()[0].kind, CLeagueUiEvent::YES_NO);
    EXPECT_EQ(m_ui.Events()[0].line1, "Sign Joe Baker ?");
    EXPECT_TRUE(InOrganisation(2, 2));
    EXPECT_FALSE(InOrganisation(2, 1));
    EXPECT_EQ(Stored().m_slot, 3);
}

TEST_F(DraftScreenTest, NoToTheQuestionSignsNobodyAndKeepsThePick) {
    AddProspect(1, "Adams");
    SaveDraft(2);
    m_ui.ScriptYesNo(false);
    ClickBar(CONTINUE);
    headless::RightClick(200, RowY(0));
    headless::Key(VK_ESCAPE);
    headless::Key(VK_ESCAPE);
    RunScreen();
    EXPECT_FALSE(InOrganisation(1, 1));
    EXPECT_EQ(Stored().m_slot, 1);
}

TEST_F(DraftScreenTest, InChallengeModeARightClickForAComputerTeamOnlyRebuildsThePool) {
    g_league->m_isChallengeMode = 1;
    AddProspect(1, "Adams");
    SaveDraft(2);
    ClickBar(CONTINUE);
    headless::RightClick(200, RowY(0));
    headless::Key(VK_ESCAPE);
    headless::Key(VK_ESCAPE);
    RunScreen();
    EXPECT_TRUE(m_ui.Events().empty());
    EXPECT_FALSE(InOrganisation(1, 1));
    EXPECT_EQ(Stored().m_slot, 1);
}

TEST_F(DraftScreenTest, TheLastPickFinishesTheDraftAndThePreDraftScreenShowsItOver) {
    AddProspect(1, "Adams");
    AddProspect(2, "Baker");
    SaveDraft(1, 1, 3, true); // the last pick of the only round
    m_ui.ScriptYesNo(true);
    ClickBar(CONTINUE);
    headless::RightClick(200, RowY(0));
    headless::Key(VK_ESCAPE);
    ClickBar(CONTINUE); // its place is empty now
    headless::Key(VK_ESCAPE);
    RunScreen();

    EXPECT_TRUE(InOrganisation(3, 1));
    EXPECT_TRUE(WasDrawn("Finished !"));
    EXPECT_EQ(Stored().m_isFinished, 1);
    const std::vector<std::string> messages = m_ui.Messages();
    EXPECT_EQ(std::find(messages.begin(), messages.end(), "The draft is over !|"), messages.end());
    // The last pre-draft screen: no round past the last one, nothing to continue or reset.
    const std::vector<std::string> texts = headless::TextsDrawn();
    const auto last = std::find_if(texts.rbegin(), texts.rend(), [](const std::string& text) {
                          return text.rfind("Current Round :", 0) == 0;
                      }).base();
    ASSERT_NE(last, texts.begin());
    EXPECT_EQ(*(last - 1), "Current Round :  Finished !");
    for (auto text = last; text != texts.end(); ++text)
        EXPECT_TRUE(*text != "CONTINUE DRAFT" && *text != "Reset Draft") << *text;
}

TEST_F(DraftScreenTest, OrderOptionsAfterTheFirstPickAndTheRoundsPrompt) {
    SaveDraft(5, 1, 2, true);
    ClickBar(RANDOM_ORDER);
    headless::Key(VK_ESCAPE);
    RunScreen();
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Draft has already started !|"});
    EXPECT_EQ(Order(Stored()), (std::vector<int>{1, 2, 3}));

    // Before the first pick the rounds are a button; an answer below 1 keeps them.
    for (const char* answer : {"", "abc", "0", "-4"}) {
        SCOPED_TRACE(answer);
        SaveDraft(5);
        m_ui.ScriptText(answer);
        Click(310, 110);
        headless::Key(VK_ESCAPE);
        RunScreen();
        EXPECT_EQ(Stored().m_roundCount, 5);
    }
    SaveDraft(5);
    m_ui.ScriptText("12x");
    Click(310, 110);
    headless::Key(VK_ESCAPE);
    RunScreen();
    EXPECT_EQ(Stored().m_roundCount, 12);
}

TEST_F(DraftScreenTest, ContinueWithoutAValidOrderAsksForOne) {
    CDraftState state;
    state.SetTeamAtSlot(1, 2);
    state.SetTeamAtSlot(2, 2); // team 2 twice, team 3 nowhere
    state.m_roundCount = 2;
    state.m_round = 1;
    state.m_slot = 1;
    state.m_isAmateurDraft = 1;
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(state.Save());
    }
    ClickBar(CONTINUE);
    headless::Key(VK_ESCAPE); // the screen stayed in mode 1: this ends it
    RunScreen();
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Choose a draft order first !|"});
}

TEST_F(DraftScreenTest, CustomOrderTakesEachTeamOnceAndCannotBeEscaped) {
    SaveDraft(2);
    ClickBar(CUSTOM_ORDER);
    headless::Key(VK_ESCAPE); // ignored
    Click(430, 229 + 22 * 2); // Team3
    headless::Key(VK_ESCAPE);
    Click(430, 229);          // Team1
    Click(430, 229);          // Team2, the last: back to mode 1
    headless::Key(VK_ESCAPE); // ends the screen
    RunScreen();
    EXPECT_EQ(Order(Stored()), (std::vector<int>{3, 1, 2}));
}

TEST_F(DraftScreenTest, CustomOrderDropsAnyCodeButAnUnplacedTeam) {
    SaveDraft(2);
    CDraftScreen screen;
    screen.m_draftState->SetTeamAtSlot(1, 0);
    screen.m_draftState->SetTeamAtSlot(2, 0);
    screen.m_draftState->SetTeamAtSlot(3, 0);
    screen.m_mode = DRAFT_MODE_CUSTOM_ORDER;
    for (int code : {CMD_REDRAW, 0, TEAMS + 1, -1})
        screen.TakeCustomOrderTeam(code);
    EXPECT_EQ(screen.m_customOrderCount, 0);
    screen.TakeCustomOrderTeam(2);
    screen.TakeCustomOrderTeam(2);
    EXPECT_EQ(screen.m_customOrderCount, 1);
    EXPECT_EQ(screen.m_mode, DRAFT_MODE_CUSTOM_ORDER);
}

TEST_F(DraftScreenTest, AQuitWhileChoosingPutsTheOldOrderBack) {
    SaveDraft(2);
    ClickBar(CUSTOM_ORDER);
    Click(430, 229); // Team1 in slot 1
    headless::Close();
    RunScreen();
    EXPECT_EQ(g_command, CMD_QUIT);
    EXPECT_EQ(Order(Stored()), (std::vector<int>{1, 2, 3}));
}

TEST_F(DraftScreenTest, PositionFilterCountsClosersUnderClOnly) {
    AddProspect(1, "Catcher", 2);
    AddProspect(2, "Closer", 1, 3);
    AddProspect(3, "Middle", 1, 2);
    SaveDraft(2);
    CDraftScreen screen;
    auto names = [&screen] {
        std::vector<std::string> list;
        for (const CPlayer* player : screen.m_playerList->m_players)
            list.push_back(player->LastName());
        return list;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Catcher", "Closer", "Middle"}));
    const struct {
        int button;
        std::vector<std::string> listed;
    } cases[] = {{12, {"Closer"}}, {11, {"Middle"}}, {1, {"Catcher"}}, {0, {"Catcher", "Closer", "Middle"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ClickBar(CONTINUE);
        ClickFilter(c.button);
        headless::Key(VK_ESCAPE); // the pre-draft screen
        headless::Key(VK_ESCAPE); // the loop ends
        screen.Run();
        EXPECT_EQ(names(), c.listed);
    }
}

TEST_F(DraftScreenTest, AvailablePlayersReportShowsTheRookiesPage) {
    SaveDraft(2);
    std::filesystem::create_directories(LeaguePath("news"));
    ClickBar(522);            // "Available Players Report"
    headless::Key(VK_ESCAPE); // the viewer
    headless::Key(VK_ESCAPE); // the screen
    RunScreen();
    const std::optional<std::string> text = ReadWholeFile(ReportFilePath());
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->substr(0, 30), "2  ROOKIES :\n\n~\n6  BATTERS : \n");
    EXPECT_TRUE(WasDrawn("Free Agents"));
}

// The computer ranks the pool by sorting it highest first; the user's list keeps its own
// direction through that.
TEST_F(DraftScreenTest, AComputerPickKeepsTheListInTheUsersOrder) {
    const std::vector<std::string> names = {"Adams", "Baker", "Carter", "Dean"};
    for (int id = 1; id <= 4; ++id)
        AddProspect(id, names[static_cast<std::size_t>(id - 1)]);
    SaveDraft(2);
    m_ui.ScriptYesNo(false);
    ClickBar(CONTINUE);
    ClickBar(30);                       // "Computer Pick" for team 1
    headless::RightClick(200, RowY(0)); // the first row, then No
    headless::Key(VK_ESCAPE);
    headless::Key(VK_ESCAPE);
    RunScreen();

    std::string firstLeft;
    for (int id = 1; id <= 4 && firstLeft.empty(); ++id)
        if (!InOrganisation(1, id))
            firstLeft = names[static_cast<std::size_t>(id - 1)];
    ASSERT_FALSE(m_ui.Events().empty());
    EXPECT_EQ(m_ui.Events().back().kind, CLeagueUiEvent::YES_NO);
    EXPECT_EQ(m_ui.Events().back().line1, "Sign Joe " + firstLeft + " ?");
}

// A disk that takes nothing (read-only): the user is told once, in the step's words, whatever
// the screen tried to write; its close writes nothing of its own. First a pick, then a change
// of the rounds, each undone.
namespace {
// Keeps, for each message shown, what stood then: the draft screen's round as last drawn under
// it, whether a step was open, draft.dat's slot and how many players the organisation of team
// m_team holds in Teams.dat.
class CUnderMessageUi : public CRecordingLeagueUi {
public:
    void ShowMessage(const std::string& line1, const std::string& line2) override {
        const std::vector<std::string> texts = headless::TextsDrawn();
        const auto round = std::find_if(texts.rbegin(), texts.rend(), [](const std::string& text) {
            return text == "Finished !" || text.rfind("Round : ", 0) == 0;
        });
        CDraftState state;
        state.Load();
        CTeam team;
        team.Load(m_team);
        m_seen.push_back({round == texts.rend() ? std::string() : *round, IsFileStepOpen(), state.m_slot,
                          team.CountFilledSlots(ORGANIZATION_SLOTS)});
        CRecordingLeagueUi::ShowMessage(line1, line2);
    }
    struct CSeen {
        std::string round;
        bool stepOpen;
        int slot;
        int organisation;
    };
    std::vector<CSeen> m_seen;
    int m_team = 1;
};
} // namespace

// What a pick tells (the computer's choice, the draft's end) is said only once its step has
// committed, no step open, over the screen as it now is, the folder holding the pick; a pick
// that cannot be written says only that it was undone.
TEST_F(DraftScreenTest, WhatAPickTellsIsSaidAfterItsStepOverTheScreenAsItIsNow) {
    for (int id = 1; id <= 4; ++id)
        AddProspect(id, "Prospect" + std::to_string(id));
    {
        // In players.dat too: an undone pick reads the players again.
        CLayingOutLeague layingOut;
        ASSERT_TRUE(WritePlayerCount(4));
        ASSERT_TRUE(SaveAllPlayers());
    }
    const struct {
        const char* what;
        int slot; // the pick's, the team's number too
        void (*script)();
        const char* told; // how the message starts
        const char* roundUnder;
    } cases[] = {
        {"the computer's pick", 1, [] { ClickBar(30); }, "Team1 picks|C  Joe Prospect", "Round : 1/1"},
        {"the pick that ends the draft", 3, [] { headless::RightClick(200, RowY(0)); },
         "Now continue with Spring Training!|(League Menu)", "Finished !"},
    };
    for (const auto& c : cases) {
        for (const bool fullDisk : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (fullDisk ? ", a full disk" : ", a good disk"));
            SaveDraft(1, 1, c.slot, c.slot > 1); // one round
            g_league->m_isAmateurDraftPending = 1;
            {
                CLayingOutLeague layingOut;
                ASSERT_TRUE(g_league->Save());
            }
            CUnderMessageUi ui;
            ui.m_team = c.slot;
            if (c.slot > 1)
                ui.ScriptYesNo(true);
            ClickBar(CONTINUE);
            c.script();
            headless::Key(VK_ESCAPE);
            headless::Key(VK_ESCAPE);
            if (fullDisk)
                filetest::FailWritesFrom(0, ENOSPC);
            RunScreen();
            filetest::FailWritesFrom(-1, 0);
            const std::vector<std::string> messages = ui.Messages();
            ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
            if (fullDisk) {
                EXPECT_NE(messages[0].find("The last draft pick (round 1, pick " + std::to_string(c.slot) +
                                           ") has been undone."),
                          std::string::npos)
                    << messages[0];
                EXPECT_EQ(Stored().m_slot, c.slot);
                EXPECT_EQ(Stored().m_isFinished, 0);
                EXPECT_EQ(g_league->m_isAmateurDraftPending, 1);
                continue;
            }
            EXPECT_EQ(messages[0].rfind(c.told, 0), 0u) << messages[0];
            EXPECT_EQ(ui.m_seen[0].round, c.roundUnder);
            EXPECT_FALSE(ui.m_seen[0].stepOpen);
            EXPECT_NE(ui.m_seen[0].slot, c.slot);
            EXPECT_EQ(ui.m_seen[0].organisation, 1);
        }
    }
}

TEST_F(DraftScreenTest, OnADiskThatTakesNothingEachChangeIsToldOnceAndTheCloseAddsNothing) {
    AddProspect(1, "Adams");
    AddProspect(2, "Baker"); // the pick does not end the draft
    const struct {
        const char* name;
        void (*script)(CRecordingLeagueUi& ui);
    } cases[] = {
        {"a pick",
         [](CRecordingLeagueUi& ui) {
             ui.ScriptYesNo(true);
             ClickBar(CONTINUE);
             headless::RightClick(200, RowY(0));
             headless::Key(VK_ESCAPE);
             headless::Key(VK_ESCAPE);
         }},
        {"the rounds",
         [](CRecordingLeagueUi& ui) {
             ui.ScriptText("7");
             Click(310, 110);
             headless::Key(VK_ESCAPE);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveDraft(5, 1, 2);
        m_ui.ClearEvents();
        c.script(m_ui);
        filetest::FailWritesFrom(0, EROFS);
        RunScreen();
        filetest::FailWritesFrom(-1, 0);
        const std::vector<std::string> messages = m_ui.Messages();
        ASSERT_EQ(messages.size(), 1u) << ::testing::PrintToString(messages);
        EXPECT_EQ(messages[0].rfind("Could not save file :|", 0), 0u) << messages[0];
        EXPECT_NE(messages[0].find(" (the disk is read-only). "), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find(" been undone."), std::string::npos) << messages[0];
        EXPECT_EQ(Stored().m_slot, 2);
        EXPECT_EQ(Stored().m_roundCount, 5);
        EXPECT_FALSE(InOrganisation(2, 1));
    }
}

// A change of the draft's settings over a league that cannot be written, its folder gone while
// the screen is open or lost for a while and put back: each click says why once, as it is
// made, the screen keeps the setting the folder holds, and neither the click nor the close
// writes anything.
TEST_F(DraftScreenTest, ASettingChangedOverALeagueThatCannotBeWrittenIsToldOnceAndKeptAsTheFolderHoldsIt) {
    const struct {
        const char* name;
        void (*script)(CRecordingLeagueUi& ui);
    } cases[] = {
        {"the rounds",
         [](CRecordingLeagueUi& ui) {
             ui.ScriptText("7");
             Click(310, 110);
         }},
        {"draft for", [](CRecordingLeagueUi&) { Click(310, 132); }},
        {"the draft mode", [](CRecordingLeagueUi&) { Click(610, 132); }},
        {"a random order", [](CRecordingLeagueUi&) { ClickBar(RANDOM_ORDER); }},
        {"a custom order", [](CRecordingLeagueUi&) { ClickBar(CUSTOM_ORDER); }},
    };
    for (const bool gone : {true, false})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (gone ? ", the folder gone" : ", the folder lost for a while"));
            SaveDraft(5);
            ForgetLeagueAwaitingRollback();
            const CDraftState before = Stored();
            const std::map<std::string, std::string> files = ReadLeagueFolderFiles(OpenLeagueFolder());
            const std::string folderMessage = LostLeagueFolderMessage(g_leagueFolder);
            {
                CDraftScreen screen;
                std::optional<CGoneLeagueFolder> goneFolder;
                if (gone)
                    goneFolder.emplace();
                else
                    LoseTheLeagueFolderForAWhile();
                m_ui.ClearEvents();
                c.script(m_ui);
                headless::ClearDrawLog();
                headless::Key(VK_ESCAPE);
                screen.Run();
                EXPECT_EQ(headless::StepsLeft(), 0u);
                EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{folderMessage});
                // Drawn as the folder holds it, the main bar saying, as the message does, that
                // the folder was lost (put back or not).
                EXPECT_EQ(std::memcmp(screen.m_draftState.get(), &before, sizeof(CDraftState)), 0);
                EXPECT_TRUE(WasDrawn("FOLDER GONE: " + g_leagueFolder + " (File > Open League)"));
                EXPECT_EQ(screen.m_mode, DRAFT_MODE_PRE_DRAFT);
                m_ui.ClearEvents();
            }
            // The close adds nothing.
            EXPECT_TRUE(m_ui.Messages().empty()) << ::testing::PrintToString(m_ui.Messages());
            const std::map<std::string, std::string> after = ReadLeagueFolderFiles(OpenLeagueFolder());
            EXPECT_TRUE(files == after) << ::testing::PrintToString(LeagueFolderDifferences(files, after));
            ForgetLeagueAwaitingRollback();
        }
}
