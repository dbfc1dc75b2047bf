// Finding players by a part of the name and by criteria: who is found, in what order, with
// which team, and the dialogs as a user drives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "league/CommandWord.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "screens/PlayerListPanel.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/UnsteppedChanges.h"
#include "transactions/FindPlayerDialog.h"
#include "transactions/PlayerSearchDialog.h"
#include "ui/MainScreenTargets.h"
#include "ui/commands.h"
#include "ui/display.h"
#include "ui/drawing.h"

namespace {
// The press and the move are scripted steps: the tests queue them before the dialog runs, which
// then takes them in order, and StepsLeft() tells whether any stayed unused.
void Click(int x, int y) {
    headless::Click(x, y, x, y);
    headless::MoveMouse(x, y);
}

// Keeps the order of the list, so a comparison with the expected names checks the order of the
// results as well as who was found.
std::vector<std::string> Names(const std::vector<CPlayer*>& players) {
    std::vector<std::string> names;
    for (const CPlayer* player : players)
        names.push_back(player->FullName());
    return names;
}

class PlayerSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        CLayingOutLeague layingOut;
        // Numbers run from 1 to 2, matching m_league{2}; team 0 stands for "no team" in Add() and
        // in the displayed team numbers.
        for (int number = 1; number <= 2; ++number) {
            CTeam team;
            team.m_number = static_cast<uint8_t>(number);
            team.SetName("Team" + std::to_string(number));
            team.SetAbbreviation("T" + std::to_string(number));
            ASSERT_TRUE(team.Save(number));
        }
        // Tests replace this global hook with lambdas that capture their own locals by reference.
        // TearDown() puts the old one back, or a later card would call into a finished test.
        m_savedCard = g_mainScreenTargets.playerCard;
    }
    void TearDown() override { g_mainScreenTargets.playerCard = m_savedCard; }

    // A player who meets the initial criteria: a free agent, or in the team's organisation.
    CPlayer& Add(int id, const std::string& first, const std::string& last, int team = 0) {
        CPlayer& player = m_players.Add(id, last, 300, 6);
        player.SetFirstName(first);
        player.m_age = 25;
        player.m_speed = 3;
        player.m_stealing = 3;
        // Index 6 is the position given to m_players.Add() above, so this is his fielding at his
        // own position.
        player.m_defense[6] = 2;
        player.m_contract.m_salary = 500000;
        player.m_experience = 2;
        // This flag marks a free agent; a player of a team goes into an organization slot below
        // instead.
        player.m_isDraftEligible = team == 0 ? 1 : 0;
        if (team != 0) {
            CTeam loaded;
            loaded.Load(team);
            // Looks for the first slot holding 0. The team is loaded afresh on each call and saved
            // at once, so a second player of the same team finds the first one's slot taken.
            loaded.SetPlayerSlot(loaded.FindSlot(ORGANIZATION_SLOTS, 0), id);
            CLayingOutLeague layingOut;
            // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
            // Add() must return a player.
            EXPECT_TRUE(loaded.Save(team));
        }
        return player;
    }

    CHeadlessDisplay m_display;
    CTestLeague m_league{2};
    CTestPlayers m_players;
    CRecordingLeagueUi m_ui;
    std::function<void(CPlayer&, CTeam*)> m_savedCard;
};
} // namespace

TEST_F(PlayerSearchTest, NameSearchFindsFreeAgentsFirstThenEachTeamIgnoringCase) {
    // The ids run against the expected order on purpose: id 1 is in team 2 and must come last, so
    // a result merely sorted by id would fail.
    Add(1, "Ed", "SMITHERS", 2);
    Add(2, "John", "Smith");
    Add(3, "Al", "Jones", 1);
    Add(4, "Bo", "Smit", 1);
    CPlayer& deleted = Add(5, "Old", "Smith");
    deleted.m_isEmptySlot = 1; // a deleted slot still flagged free agent
    // "ones" shows that a match may start inside a name. The last text has bytes above 0x7f, which
    // are negative where char is signed and must not upset the caseless comparison.
    const struct {
        const char* text;
        std::vector<std::string> found;
    } cases[] = {
        {"smi", {"John Smith", "Bo Smit", "Ed SMITHERS"}},
        {"N S", {"John Smith"}}, // a blank spans first and last name
        {"ones", {"Al Jones"}},
        {"", {}},
        {"\xe9\xff zz", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Names(FindPlayersByName(c.text)), c.found);
    }
    // The loop ended with texts that find nobody, so this search runs again to set the team
    // numbers checked below: 0 for the free agent, otherwise the team he was found in.
    FindPlayersByName("smi");
    EXPECT_EQ(PlayerById(2)->m_displayTeamNumber, 0);
    EXPECT_EQ(PlayerById(4)->m_displayTeamNumber, 1);
    EXPECT_EQ(PlayerById(1)->m_displayTeamNumber, 2);
}

TEST_F(PlayerSearchTest, FindDialogSearchesOnceAndKeepsResultsAcrossTheCard) {
    Add(1, "John", "Smith");
    Add(2, "Ed", "Smithers", 1);
    std::vector<int> cards;
    // Renaming the player while his card is open separates a kept list from a repeated search:
    // "Jones" does not contain "smi", so a new search would leave only Ed Smithers.
    g_mainScreenTargets.playerCard = [&cards](CPlayer& player, CTeam*) {
        cards.push_back(player.m_id);
        player.SetLastName("Jones"); // a second search would now drop him
    };
    // The text must be scripted before the dialog is constructed, because the constructor already
    // asks for it and searches.
    m_ui.ScriptText("smi");
    Click(450, 225);          // the first result's card
    headless::Key(VK_ESCAPE); // the dialog ends
    CFindPlayerDialog dialog;
    dialog.Run();
    // Both scripted steps were used: the click opened a card and the dialog was still there to
    // take the Escape.
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(cards, std::vector<int>{1});
    EXPECT_EQ(Names(dialog.m_resultList->m_players), (std::vector<std::string>{"John Jones", "Ed Smithers"}));

    m_ui.ScriptText("");
    CFindPlayerDialog empty;
    // This dialog is not run; its empty result list and its one button exist straight after
    // construction.
    EXPECT_TRUE(empty.m_resultList->m_players.empty());
    ASSERT_EQ(empty.m_buttons.Count(), 1);
}

// A card closed over the dialog gives the opener its screen back under the redrawn dialog: no
// part of the card stays beside the dialog, nor before a Find Player by ratings.
TEST_F(PlayerSearchTest, AClosedCardLeavesTheOpenersScreenUnderTheDialog) {
    Add(1, "John", "Smith");
    // Paints the whole screen in one color and presents it, so a single pixel tells whose picture
    // is showing: 7 for the opener, 2 for the card.
    const auto fill = [](int color) {
        g_colorIndex = color;
        FillBox(0, 0, LOGICAL_SCREEN_WIDTH, LOGICAL_SCREEN_HEIGHT);
        PresentScreen();
    };
    g_mainScreenTargets.playerCard = [&fill](CPlayer&, CTeam*) { fill(2); }; // the card fills the screen
    const auto openerShows = [] {
        // Outside both dialogs' frames: the top left corner and the right edge.
        const uint32_t opener = ColorIndexToRgb(7);
        return g_backBuffer->Pixel(20, 20) == opener && g_backBuffer->Pixel(1000, 700) == opener;
    };

    fill(7); // the opener's screen
    m_ui.ScriptText("smi");
    Click(450, 225);          // the first result's card
    headless::Key(VK_ESCAPE); // the dialog ends
    {
        // The check runs while the dialog still exists, after Run() has returned; the block then
        // destroys it before the screen is filled again.
        CFindPlayerDialog dialog;
        dialog.Run();
        EXPECT_TRUE(openerShows());
    }
    EXPECT_EQ(headless::StepsLeft(), 0u);

    fill(7);
    // Unlike the name dialog, this one has to be told to search first. John Smith meets the
    // initial criteria as Add() made him, so he is the first result.
    Click(510, 530);          // "Find Players"
    Click(450, 225);          // the first result's card
    headless::Key(VK_ESCAPE); // the dialog ends
    {
        CPlayerSearchDialog dialog;
        dialog.Run();
        EXPECT_TRUE(openerShows());
    }
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

TEST_F(PlayerSearchTest, InitialCriteriaLeaveOutOnlyTheirLimits) {
    Add(1, "Base", "Line");
    // Pairs of cases stand on either side of a limit: ages 18 and 45 pass while 17 and 46 fail,
    // and a home run grade of 20 passes while 21 fails. Speed and stealing of 0 fail, but a
    // catcher's arm or fielding of 0 passes.
    const struct {
        const char* name;
        std::function<void(CPlayer&)> change;
        bool passes;
    } cases[] = {
        {"age 18", [](CPlayer& p) { p.m_age = 18; }, true},
        {"age 45", [](CPlayer& p) { p.m_age = 45; }, true},
        {"age 17", [](CPlayer& p) { p.m_age = 17; }, false},
        {"age 46", [](CPlayer& p) { p.m_age = 46; }, false},
        {"speed 0", [](CPlayer& p) { p.m_speed = 0; }, false},
        {"stealing 0", [](CPlayer& p) { p.m_stealing = 0; }, false},
        {"no catcher arm", [](CPlayer& p) { p.m_catcherArm = 0; }, true},
        {"no fielding", [](CPlayer& p) { p.m_defense[6] = 0; }, true},
        {"salary 10,000,000", [](CPlayer& p) { p.m_contract.m_salary = 10000000; }, true},
        {"salary 10,000,001", [](CPlayer& p) { p.m_contract.m_salary = 10000001; }, false},
        {"HR grade 20", [](CPlayer& p) { p.m_battingDisplayGrades[6 + 3] = 20; }, true},
        {"HR grade 21", [](CPlayer& p) { p.m_battingDisplayGrades[6 + 3] = 21; }, false},
        {"AVG grade 11", [](CPlayer& p) { p.m_battingDisplayGrades[6] = 11; }, false},
        {"ERA grade 11", [](CPlayer& p) { p.m_pitchingDisplayGrades[0] = 11; }, false},
        {"K grade 11", [](CPlayer& p) { p.m_pitchingDisplayGrades[1 + 4] = 11; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy and a fresh dialog per case keep one change from leaking into the next and
        // leave the criteria at their initial values.
        CPlayer copy = *PlayerById(1);
        c.change(copy);
        CPlayerSearchDialog dialog;
        EXPECT_EQ(dialog.Passes(copy, false), c.passes);
    }
}

TEST_F(PlayerSearchTest, SearchByPositionsAndMinimumFielding) {
    Add(1, "Free", "Agent");     // fielding 2
    Add(2, "Team", "Player", 1); // fielding 2
    CPlayer& good = Add(3, "Good", "Glove", 2);
    good.m_defense[6] = 4;
    CPlayerSearchDialog dialog;
    dialog.Search();
    EXPECT_EQ(Names(dialog.m_resultList->m_players),
              (std::vector<std::string>{"Free Agent", "Team Player", "Good Glove"}));
    EXPECT_EQ(PlayerById(3)->m_displayTeamNumber, 2);

    // Free Agent and Team Player both field 2, yet only the team's player drops out: the minimum
    // is not held against a free agent.
    dialog.m_minFielding = 3;
    dialog.Search();
    EXPECT_EQ(Names(dialog.m_matches), (std::vector<std::string>{"Free Agent", "Good Glove"}));

    dialog.m_minFielding = 0;
    // Keys 2 to 13 cover the fielders, the designated hitter and the three pitcher roles. With all
    // of them off nobody matches, even with no fielding minimum.
    for (int key = 2; key <= 13; ++key)
        dialog.m_positionFlags[static_cast<std::size_t>(key)] = 0;
    dialog.Search();
    EXPECT_TRUE(dialog.m_matches.empty());
}

TEST_F(PlayerSearchTest, SearchDialogCyclesRatingsAndNewSearchKeepsTheCriteria) {
    Add(1, "Free", "Agent");
    CPlayerSearchDialog dialog;
    for (int i = 0; i < 5; ++i)
        Click(290, 330); // "Minimum Speed:" 1 -> 2 .. 5 -> 0
    headless::Key(VK_ESCAPE);
    // Drops what was drawn so far, so the texts read below come from Run() alone.
    headless::ClearDrawLog();
    dialog.Run();
    EXPECT_EQ(dialog.m_minSpeed, 0);
    // The search is for a text that is exactly "*", not one that merely contains it.
    const std::vector<std::string> texts = headless::TextsDrawn();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "*"), texts.end());

    // The same dialog runs a second time and starts from the minimum of 0 the first run left, so
    // one click gives 1.
    Click(290, 330); // back to 1
    // Digits are read up to the first other character, so this gives 30.
    m_ui.ScriptText("30abc");
    Click(290, 280); // "Minimum Age:"
    Click(510, 530); // "Find Players"
    // Both buttons sit at the same place: the first click shows the results, the second returns to
    // the criteria, which keep the new age and speed.
    Click(510, 530); // "New Search"
    headless::Key(VK_ESCAPE);
    dialog.Run();
    EXPECT_EQ(dialog.m_minSpeed, 1);
    EXPECT_EQ(dialog.m_minAge, 30);
    EXPECT_EQ(dialog.m_showResults, 0);
    EXPECT_TRUE(dialog.m_matches.empty()); // age 25 is below the new minimum
}
