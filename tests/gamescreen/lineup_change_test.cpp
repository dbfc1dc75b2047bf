// The lineup and pitching change screen on a game held in memory: what a computer side allows,
// the refusals, pinch hitters and runners, pitchers on spots and on the pitcher box with and
// without the designated hitter, the bullpen, the set-up's exchanges and starters, the
// leaving checks, and a plain click opening a card.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gamescreen/LineupChangeScreen.h"
#include "league/GameCodes.h"
#include "platform/drawlog.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "screens/PlayerListPanel.h"
#include "support/DisplayFixture.h"
#include "support/EngineFixture.h"
#include "ui/MainScreenTargets.h"
#include "ui/commands.h"

namespace {

// This x lies inside the lineup spots, the pitcher box and the bullpen rows alike, so the y alone
// picks the target.
constexpr int CARD_X = 800;
constexpr int PITCHER_BOX_Y = 150;
constexpr int BULLPEN_PITCHER_Y = 95; // the pitcher line under the warm-up rule
// Left of the lineup card, whose drop area starts at x 685, so a drop here lands on no spot.
constexpr int OFF_CARD_X = 300;
constexpr int OFF_CARD_Y = 100;

// The middle of a spot counted from 1: spot 3 gives 230 + 120 = 350. A spot is 40 pixels high,
// which leaves about 20 on either side.
int SpotY(int spot) { return 230 + 40 * spot; }
int BullpenY(int row) { return row == 1 ? 145 : 175; }

// Holds a game in progress in memory, with the designated hitter in use and both sides run by the
// computer until Human is called. Tests change the game first, then make the screen, queue the
// input and run it.
class LineupChangeTest : public ::testing::Test {
protected:
    LineupChangeTest() {
        EXPECT_EQ(m_display.Open(), 0);
        m_play.TakeTheField();
        ListTeams();
        // Lets Shown count exact numbers, free of anything drawn while the fixture was built.
        headless::ClearDrawLog();
    }
    ~LineupChangeTest() override {
        // The card test installs a lambda that refers to a local vector. The target is global, so
        // it must be dropped before another test can call it.
        g_mainScreenTargets.playerCard = nullptr;
        g_command = CMD_NONE;
    }

    CGameState& Game() { return m_play.Game(); }
    CTeam& Team(int team) { return *Game().m_teams[team]; }
    // Gives the side's substitutions to the user; without this flag the screen only shows the
    // team.
    void Human(int team) { Game().m_humanControl[CONTROL_SUBSTITUTIONS * 2 + team] = 1; }
    // Every listed player on the active roster, so the screen's list shows him.
    void ListTeams() {
        // Writes the roster slots from 250 on again from the start, so it can be repeated whenever
        // a player is added.
        for (int team : {VISITORS, HOME}) {
            CTeam& side = Team(team);
            for (std::size_t i = 0; i < side.m_players.size(); ++i)
                side.m_playerSlots[250 + i] = static_cast<uint16_t>(side.m_players[i]->m_id);
        }
    }
    CPlayer& Bench(int team, int id, int position, int role = 0) {
        // Tests pass position 0 for a pitcher, with role 1 for a starter and 2 for a reliever. The
        // roster is listed again at once, but a screen that is already open keeps its list, so add
        // players before making it.
        CPlayer& player = m_play.AddBench(team, id, position, 50, role);
        player.SetFirstName("Bob");
        ListTeams();
        return player;
    }
    // Without the designated hitter: the team's pitcher bats ninth, the hitter sits.
    void NoDesignatedHitter() {
        // Several records must agree on who bats for the pitcher: the order, the fielders, the
        // batting slot and the old hitter's status. Slots count from 0, so 8 is the ninth spot,
        // and m_fielders[9] is the designated hitter, position 10.
        Game().m_useDH = false;
        for (int team : {VISITORS, HOME}) {
            CTeam& side = Team(team);
            CPlayer& hitter = m_play.Batter(team, 8);
            hitter.m_healthStatus = GAME_STATUS_AVAILABLE;
            LineupSlot(side, 8) = CGameLineupEntry{m_play.Pitcher(team).m_id, POSITION_PITCHER};
            side.m_fielders[9] = nullptr;
            Game().m_pitcherBattingSlot[team] = 8;
        }
    }
    // The y of the player's row in the screen's list (which shows a copy of him).
    static int RowY(const CLineupChangeScreen& screen, const CPlayer& player) {
        // Matches by id because the list's pointers lead to copies. Rows are 20 pixels apart from
        // y 315, so index 3 gives 375. The answer holds for the list as it stands now, and tests
        // ask before the queued drags are played.
        const std::vector<CPlayer*>& players = screen.m_listPanel->m_players;
        for (std::size_t i = 0; i < players.size(); ++i)
            if (players[i]->m_id == player.m_id)
                return 315 + 20 * static_cast<int>(i);
        // Records the failure and goes on, since a function returning a value cannot use ASSERT.
        ADD_FAILURE() << "not listed: " << player.m_id;
        return 0;
    }
    static void Drag(int x1, int y1, int x2, int y2) {
        // The moves between press and release are what make this a drag; a press and release at
        // one point is a click and opens a player card instead.
        headless::Press(x1, y1);
        headless::MoveMouse((x1 + x2) / 2, (y1 + y2) / 2);
        headless::MoveMouse(x2, y2);
        headless::Release(x2, y2);
    }
    static void ClickAt(int x, int y) {
        headless::Press(x, y);
        headless::Release(x, y);
    }
    // Enter closes a message or says Yes to a question. Escape says No, and outside a box it
    // leaves the screen.
    static void Answer() { headless::Key(VK_RETURN); }
    // True when the screen closed; false when the script ran dry with the screen still open.
    static bool RunToEnd(CLineupChangeScreen& screen) {
        // The headless platform throws when a screen asks for input and none is left. Tests use
        // the false result to show that the screen refused to close.
        try {
            screen.Run();
            return true;
        } catch (const headless::CScriptExhausted&) {
            return false;
        }
    }
    // How many times a message line was shown (its shadow not counted).
    static int Shown(const std::string& text) {
        int count = 0;
        // Each message line is drawn twice, first or last as a shadow in color 0; leaving that
        // color out makes one showing count as one.
        for (const CDrawRecord& record : headless::DrawLog())
            count += record.kind == EDrawKind::Text && record.text == text && record.color != 0 ? 1 : 0;
        return count;
    }
    // Takes a spot from 1 to 9 and returns a copy, so an entry saved before a change keeps its old
    // value. Batter counts from 0, so spot 3 belongs to Batter(team, 2).
    static CGameLineupEntry Entry(CTeam& team, int spot) { return LineupSlot(team, spot - 1); }

    CHeadlessDisplay m_display;
    CPlayState m_play;
};

void ExpectEntry(const CGameLineupEntry& entry, int id, int position) {
    EXPECT_EQ(entry.m_playerId, id);
    EXPECT_EQ(entry.m_position, position);
}

} // namespace

TEST(LineupHitAreas, DropsIncludeTheEdgesAndClicksDoNot) {
    struct CCase {
        int x;
        int y;
        int drop;
        int click;
    };
    // On a shared edge the drop goes to the upper spot: y 290 is spot 1 and 291 is spot 2, while a
    // click at 290 hits neither. The click area also reaches further left, taking x 676 where a
    // drop begins at 685.
    for (const CCase& c :
         {CCase{685, 250, 1, 0}, CCase{684, 260, 0, 1}, CCase{1000, 270, 1, 0}, CCase{800, 290, 1, 0},
          CCase{800, 291, 2, 2}, CCase{800, 610, 9, 0}, CCase{800, 611, 0, 0}, CCase{676, 600, 0, 9}}) {
        EXPECT_EQ(LineupSpotAt(c.x, c.y), c.drop) << c.x << "," << c.y;
        EXPECT_EQ(LineupSpotAtClick(c.x, c.y), c.click) << c.x << "," << c.y;
    }
    CGameState game;
    EXPECT_TRUE(IsInPitcherArea(685, 121, game));
    EXPECT_FALSE(IsInPitcherArea(685, 120, game));
    // Under the warm-up rule the pitcher area shrinks to the line at the top, making room for the
    // bullpen; y 150 then no longer belongs to it.
    game.m_warmUpRule = true;
    EXPECT_FALSE(IsInPitcherArea(800, 150, game));
    EXPECT_TRUE(IsInPitcherArea(800, 95, game));
    // The set-up brings the full pitcher box back even with the warm-up rule on.
    game.m_settingUp = true;
    EXPECT_TRUE(IsInPitcherArea(800, 150, game));
    // The first row ends at y 160 and the second begins at 161. At 190, or left of x 685, there is
    // no row.
    EXPECT_EQ(BullpenRowAt(800, 160), 1);
    EXPECT_EQ(BullpenRowAt(800, 161), 2);
    EXPECT_EQ(BullpenRowAt(800, 190), 0);
    EXPECT_EQ(BullpenRowAt(684, 150), 0);
}

TEST_F(LineupChangeTest, AComputerSideIsOnlyShownAndAClickOpensTheCard) {
    CPlayer& bench = Bench(VISITORS, 101, 2);
    std::vector<std::pair<int, const CTeam*>> cards;
    g_mainScreenTargets.playerCard = [&cards](CPlayer& player, CTeam* team) {
        cards.push_back({player.m_id, team});
    };
    CLineupChangeScreen screen(Team(VISITORS), Game(), false);
    // Human was not called for the visitors, so both drags and the right click must change
    // nothing. The two plain clicks after them still open cards.
    Drag(200, RowY(screen, bench), CARD_X, SpotY(3));
    Drag(CARD_X, SpotY(2), CARD_X, SpotY(5));
    headless::RightClick(CARD_X, SpotY(3));
    ClickAt(CARD_X, SpotY(3));
    ClickAt(200, RowY(screen, bench));
    headless::Key(VK_ESCAPE);
    ASSERT_TRUE(RunToEnd(screen));
    // At the start the nine spots hold positions 2 to 10 in order, which is why an untouched spot
    // has position spot + 1.
    for (int spot = 1; spot <= 9; ++spot)
        ExpectEntry(Entry(Team(VISITORS), spot), m_play.Batter(VISITORS, spot - 1).m_id, spot + 1);
    EXPECT_EQ(Shown("Position for Bob. Bench101 :"), 0);
    // Exactly two, so neither the drags nor the right click opened a card. The one from the lineup
    // comes without a team.
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].first, m_play.Batter(VISITORS, 2).m_id);
    EXPECT_EQ(cards[0].second, nullptr);
    EXPECT_EQ(cards[1].first, 101);
    EXPECT_EQ(g_command, CMD_NONE);
}

TEST_F(LineupChangeTest, RemovedAndEjectedPlayersNeverReturn) {
    Human(VISITORS);
    CPlayer& removed = Bench(VISITORS, 101, 2);
    CPlayer& ejected = Bench(VISITORS, 102, 3);
    // Set before the screen is made, because its list is filled with copies.
    removed.m_healthStatus = GAME_STATUS_REMOVED;
    ejected.m_healthStatus = GAME_STATUS_EJECTED;
    CLineupChangeScreen screen(Team(VISITORS), Game(), false);
    for (const CPlayer* player : {&removed, &ejected}) {
        Drag(200, RowY(screen, *player), CARD_X, SpotY(3));
        // Closes the refusal; without it the next drag would meet an open message.
        Answer();
    }
    headless::Key(VK_ESCAPE);
    ASSERT_TRUE(RunToEnd(screen));
    EXPECT_EQ(Shown("This player is not available !"), 2);
    ExpectEntry(Entry(Team(VISITORS), 3), m_play.Batter(VISITORS, 2).m_id, 4);
}

TEST_F(LineupChangeTest, TheBattingTeamGetsPinchRunnersAndHittersWithoutAPopup) {
    Human(VISITORS);
    // Batter 4 stands in spot 5. Being on second base is what makes his replacement a pinch
    // runner, while the man put in spot 7 becomes a pinch hitter.
    CPlayer& runnerOnSecond = m_play.Batter(VISITORS, 4);
    m_play.SetBases(nullptr, &runnerOnSecond, nullptr);
    CPlayer& runner = Bench(VISITORS, 101, 2);
    CPlayer& hitter = Bench(VISITORS, 102, 3);
    CLineupChangeScreen screen(Team(VISITORS), Game(), false);
    Drag(200, RowY(screen, runner), CARD_X, SpotY(5));
    Answer(); // "Insert Bob Bench101 to spot #5 ?"
    Drag(200, RowY(screen, hitter), CARD_X, SpotY(7));
    Answer();
    headless::Key(VK_ESCAPE);
    ASSERT_TRUE(RunToEnd(screen));
    EXPECT_EQ(Shown("Insert Bob Bench101 to spot #5 ?"), 1);
    ExpectEntry(Entry(Team(VISITORS), 5), 101, POSITION_PINCH_RUNNER);
    ExpectEntry(Entry(Team(VISITORS), 7), 102, POSITION_PINCH_HITTER);
    // Compares addresses: the base must hold the team's own player, not the copy that was dragged
    // from the list.
    EXPECT_EQ(Game().m_runnerOnSecond, &runner);
    EXPECT_EQ(runnerOnSecond.m_healthStatus, GAME_STATUS_REMOVED);
    EXPECT_EQ(hitter.m_healthStatus, GAME_STATUS_IN_GAME);
    EXPECT_EQ(Shown("Position for Bob. Bench101 :"), 0);
}

TEST_F(LineupChangeTest, APitcherOnASpotPitchesUnlessTheBenchIsExhausted) {
    Human(HOME);
    Human(VISITORS);
    CPlayer& reliever = Bench(HOME, 121, 0, 2);
    // One hitter left on the bench keeps it from being exhausted, so the reliever dropped on spot
    // 3 replaces the pitcher and stays out of the order.
    Bench(HOME, 122, 2);
    CPlayer& starter = m_play.Pitcher(HOME);
    {
        CLineupChangeScreen screen(Team(HOME), Game(), false);
        screen.m_showPitchers = true;
        // The screen was opened on the hitters. Changing the flag does not refill the list, and
        // RowY would not find the reliever without this call.
        screen.RebuildList();
        Drag(200, RowY(screen, reliever), CARD_X, SpotY(3));
        Answer();
        headless::Key(VK_ESCAPE);
        ASSERT_TRUE(RunToEnd(screen));
    }
    EXPECT_EQ(Game().m_startingPitchers[HOME], &reliever);
    EXPECT_EQ(Team(HOME).m_fielders[0], &reliever);
    EXPECT_EQ(starter.m_healthStatus, GAME_STATUS_REMOVED);
    ExpectEntry(Entry(Team(HOME), 3), m_play.Batter(HOME, 2).m_id, 4);
    EXPECT_EQ(Game().m_pitcherBattingSlot[HOME], PITCHER_SLOT_DESIGNATED_HITTER);

    // A spot empty and no hitter left: the batting team's pitcher pinch-hits.
    LineupSlot(Team(VISITORS), 2) = CGameLineupEntry{};
    CPlayer& pitcher = Bench(VISITORS, 111, 0, 2);
    ASSERT_TRUE(IsBenchExhausted(Team(VISITORS)));
    CLineupChangeScreen screen(Team(VISITORS), Game(), true);
    Drag(200, RowY(screen, pitcher), CARD_X, SpotY(3));
    Answer();
    headless::Key(VK_ESCAPE);
    ASSERT_TRUE(RunToEnd(screen));
    ExpectEntry(Entry(Team(VISITORS), 3), 111, POSITION_PINCH_HITTER);
    // Pinch-hitting does not make him the pitcher of record for his side; the starter stays in
    // place.
    EXPECT_EQ(Game().m_startingPitchers[VISITORS], &m_play.Pitcher(VISITORS));
}

TEST_F(LineupChangeTest, APinchHitterLeftInNeedsAPositionBeforeLeaving) {
    Human(VISITORS);
    // Position 0 makes the lineup incomplete although the spot still has its player.
    LineupSlot(Team(VISITORS), 3).m_position = 0; // the engine cleared his pinch position
    CLineupChangeScreen screen(Team(VISITORS), Game(), false);
    headless::Key(VK_ESCAPE);
    Answer(); // "Lineup incomplete !"
    headless::RightClick(CARD_X, SpotY(4));
    // The popup opens at the mouse, so its buttons are found from the spot: SpotY(4) is 390 and
    // the click goes to 475.
    ClickAt(820, SpotY(4) + 25 + 60); // "3B" of the popup below the mouse
    Answer();                         // "Insert ... at 3B ?"
    headless::Key(VK_ESCAPE);
    ASSERT_TRUE(RunToEnd(screen));
    EXPECT_EQ(Shown("Lineup incomplete !"), 1);
    ExpectEntry(Entry(Team(VISITORS), 4), m_play.Batter(VISITORS, 3).m_id, 5);
}

TEST_F(LineupChangeTest, WithoutTheDesignatedHitterARelieverEntersByTheSpot) {
    // Has to come before the screen is made, like the other changes to the game.
    NoDesignatedHitter();
    Human(HOME);
    CPlayer& reliever = Bench(HOME, 121, 0, 2);
    CPlayer& starter = m_play.Pitcher(HOME);
    CLineupChangeScreen screen(Team(HOME), Game(), true);
    // Refused with a two-line message, because without the designated hitter a new pitcher needs a
    // place in the order. The same man dropped on spot 9 is then accepted.
    Drag(200, RowY(screen, reliever), CARD_X, PITCHER_BOX_Y);
    Answer(); // "Please insert pitchers into lineup"
    Drag(200, RowY(screen, reliever), CARD_X, SpotY(9));
    Answer(); // Yes
    headless::Key(VK_ESCAPE);
    ASSERT_TRUE(RunToEnd(screen));
    EXPECT_EQ(Shown("Please insert pitchers into lineup"), 1);
    EXPECT_EQ(Shown("in non-DH games!"), 1);
    EXPECT_EQ(Shown("Insert Bob Bench121 to spot #9 ?"), 1);
    ExpectEntry(Entry(Team(HOME), 9), 121, POSITION_PITCHER);
    EXPECT_EQ(Game().m_startingPitchers[HOME], &reliever);
    // The home side is in the field, so the change also reaches the game's current pitcher at
    // once.
    EXPECT_EQ(Game().m_pitcher, &reliever);
    EXPECT_EQ(starter.m_healthStatus, GAME_STATUS_REMOVED);
    // The list keeps the order of appearance, with the replaced starter still first.
    EXPECT_EQ(Game().m_pitchersUsed[HOME], (std::vector<CPlayer*>{&starter, &reliever}));
}

TEST_F(LineupChangeTest, TheBullpenWithTheDesignatedHitter) {
    Human(HOME);
    Game().m_warmUpRule = true;
    CPlayer& first = Bench(HOME, 121, 0, 2);
    CPlayer& second = Bench(HOME, 122, 0, 2);
    CPlayer& third = Bench(HOME, 123, 0, 2);
    // Ready and with a count of 5, so that being stopped has something to lose: the readiness goes
    // and the count falls to 4.
    first.m_warmUpCount = 5;
    first.m_isWarmedUp = 1;
    third.m_isWarmedUp = 1;
    CLineupChangeScreen screen(Team(HOME), Game(), true);
    // None of these five drags asks a question, so no answers stand between them. The rows are all
    // worked out here, before the first drag is played.
    Drag(200, RowY(screen, first), CARD_X, BullpenY(1));
    Drag(200, RowY(screen, second), CARD_X, BullpenY(2));
    Drag(200, RowY(screen, third), CARD_X, BullpenY(1));  // stops the first
    Drag(CARD_X, BullpenY(2), CARD_X, SpotY(3));          // only leaves the bullpen
    Drag(CARD_X, BullpenY(1), CARD_X, BULLPEN_PITCHER_Y); // pitches at once
    headless::Key(VK_ESCAPE);
    ASSERT_TRUE(RunToEnd(screen));
    EXPECT_EQ(first.m_isWarmingUp, 0);
    EXPECT_EQ(first.m_isWarmedUp, 0);
    EXPECT_EQ(first.m_warmUpCount, 4);
    EXPECT_EQ(second.m_isWarmingUp, 0);
    ExpectEntry(Entry(Team(HOME), 3), m_play.Batter(HOME, 2).m_id, 4);
    EXPECT_EQ(Game().m_startingPitchers[HOME], &third);
    // Going from the bullpen to the mound keeps him warm, unlike the first reliever, who was sent
    // back.
    EXPECT_EQ(third.m_isWarmedUp, 1);
    // The bullpen holds player ids, and 0 means a free row.
    EXPECT_EQ(Game().m_bullpen[HOME][0], 0);
    EXPECT_EQ(Game().m_bullpen[HOME][1], 0);
}

TEST_F(LineupChangeTest, WithoutTheDesignatedHitterAWarmRelieverLeavesTheBullpenYesOrNo) {
    NoDesignatedHitter();
    Human(HOME);
    Game().m_warmUpRule = true;
    CPlayer& first = Bench(HOME, 121, 0, 2);
    CPlayer& second = Bench(HOME, 122, 0, 2);
    for (CPlayer* reliever : {&first, &second}) {
        // Puts both men in the bullpen by hand. The player's flags and the ids in m_bullpen have
        // to match, as they would after a drag onto the rows.
        reliever->m_warmUpCount = 5;
        reliever->m_isWarmedUp = 1;
        reliever->m_isWarmingUp = 1;
    }
    Game().m_bullpen[HOME][0] = 121;
    Game().m_bullpen[HOME][1] = 122;
    CLineupChangeScreen screen(Team(HOME), Game(), true);
    EXPECT_EQ(Shown("1)  Bob Bench121  (warm)"), 1);
    Drag(CARD_X, BullpenY(1), CARD_X, SpotY(5));
    // Answers the question only; the screen stays open for the second drag.
    headless::Key(VK_ESCAPE); // No
    Drag(CARD_X, BullpenY(2), CARD_X, SpotY(9));
    Answer(); // Yes
    headless::Key(VK_ESCAPE);
    ASSERT_TRUE(RunToEnd(screen));
    // Both men end alike: even the refused change takes the reliever out of the bullpen, with his
    // readiness lost and his count down from 5 to 4.
    for (CPlayer* reliever : {&first, &second}) {
        EXPECT_EQ(reliever->m_isWarmedUp, 0);
        EXPECT_EQ(reliever->m_isWarmingUp, 0);
        EXPECT_EQ(reliever->m_warmUpCount, 4);
    }
    ExpectEntry(Entry(Team(HOME), 5), m_play.Batter(HOME, 4).m_id, 6);
    ExpectEntry(Entry(Team(HOME), 9), 122, POSITION_PITCHER);
    EXPECT_EQ(Game().m_bullpen[HOME][0], 0);
    EXPECT_EQ(Game().m_bullpen[HOME][1], 0);
}

TEST_F(LineupChangeTest, SetUpExchangesAndEmptiesSpotsAndCountsNothing) {
    Human(VISITORS);
    Game().m_settingUp = true;
    CTeam& team = Team(VISITORS);
    // Copies taken before the exchange, to be compared crosswise after it.
    const CGameLineupEntry second = Entry(team, 2);
    const CGameLineupEntry fifth = Entry(team, 5);
    CPlayer& catcher = m_play.Batter(VISITORS, 0);
    CLineupChangeScreen screen(team, Game(), false);
    // The last button's caption tells the set-up from a running game, where it reads "CONTINUE".
    EXPECT_EQ(screen.m_buttons.At(screen.m_buttons.Count() - 1)->m_caption, "CONTINUE GAME");
    Drag(CARD_X, SpotY(2), CARD_X, SpotY(5));
    // In the set-up, dropping a spot's player outside the card empties the spot, which then keeps
    // the screen from closing.
    Drag(CARD_X, SpotY(1), OFF_CARD_X, OFF_CARD_Y);
    headless::Key(VK_ESCAPE);
    Answer(); // "Lineup incomplete !"
    Drag(200, RowY(screen, catcher), CARD_X, SpotY(1));
    // SpotY(1) is 270, so the popup button is clicked at y 355.
    ClickAt(730, SpotY(1) + 25 + 60); // "C"
    Answer();
    headless::Key(VK_ESCAPE);
    ASSERT_TRUE(RunToEnd(screen));
    EXPECT_EQ(Shown("Lineup incomplete !"), 1);
    // Player and position move together in an exchange.
    ExpectEntry(Entry(team, 2), fifth.m_playerId, fifth.m_position);
    ExpectEntry(Entry(team, 5), second.m_playerId, second.m_position);
    ExpectEntry(Entry(team, 1), catcher.m_id, POSITION_CATCHER);
    for (int slot = 0; slot < 9; ++slot) {
        const CPlayer& batter = m_play.Batter(VISITORS, slot);
        // The catcher was taken out and put back, yet he is in the game like the others, and no
        // batter has a game counted.
        EXPECT_EQ(batter.m_healthStatus, GAME_STATUS_IN_GAME);
        EXPECT_EQ(batter.m_seasonBatting.m_games, 0);
        EXPECT_EQ(batter.m_fielding[2].m_games, 0);
    }
}

TEST_F(LineupChangeTest, InTheGameSpotsAreNotExchanged) {
    Human(VISITORS);
    CLineupChangeScreen screen(Team(VISITORS), Game(), false);
    EXPECT_EQ(screen.m_buttons.At(screen.m_buttons.Count() - 1)->m_caption, "CONTINUE");
    Drag(CARD_X, SpotY(2), CARD_X, SpotY(5));
    Answer();
    // No answer is queued after this drag: pulling a player off the card during the game does
    // nothing and shows no message, so the refusal above is the only one.
    Drag(CARD_X, SpotY(2), OFF_CARD_X, OFF_CARD_Y);
    headless::Key(VK_ESCAPE);
    ASSERT_TRUE(RunToEnd(screen));
    EXPECT_EQ(Shown("You cannot exchange spots."), 1);
    EXPECT_EQ(Shown("The game has already started!"), 1);
    ExpectEntry(Entry(Team(VISITORS), 2), m_play.Batter(VISITORS, 1).m_id, 3);
}

TEST_F(LineupChangeTest, SetUpPitcherListWithoutAPitcherThenAStarterOnTheBox) {
    Human(VISITORS);
    Game().m_settingUp = true;
    CPlayer& starter = m_play.Pitcher(VISITORS);
    // Both places that name the pitcher are emptied, the fielders and the list of pitchers used,
    // so the set-up sees none chosen.
    Team(VISITORS).m_fielders[0] = nullptr;
    Game().m_pitchersUsed[VISITORS].clear();
    CLineupChangeScreen screen(Team(VISITORS), Game(), true);
    headless::Key(VK_ESCAPE);
    Answer();
    Answer(); // "No pitcher selected !" twice
    Drag(200, RowY(screen, starter), CARD_X, PITCHER_BOX_Y);
    headless::Key(VK_ESCAPE);
    ASSERT_TRUE(RunToEnd(screen));
    EXPECT_EQ(Shown("No pitcher selected !"), 2);
    EXPECT_EQ(Team(VISITORS).m_fielders[0], &starter);
    // Dropping the starter on the box fills both records again, with him as the sole pitcher used.
    EXPECT_EQ(Game().m_pitchersUsed[VISITORS], std::vector<CPlayer*>{&starter});
    EXPECT_EQ(starter.m_healthStatus, GAME_STATUS_IN_GAME);
}

TEST_F(LineupChangeTest, TheDesignatedHitterDropWithAnExhaustedBenchChangesThePitcher) {
    Human(HOME);
    // An empty spot and a bench with only a reliever make the bench exhausted. On a spot such a
    // pitcher would enter the order; this test drops him on the box instead.
    LineupSlot(Team(HOME), 2) = CGameLineupEntry{};
    CPlayer& reliever = Bench(HOME, 121, 0, 2);
    ASSERT_TRUE(IsBenchExhausted(Team(HOME)));
    const int16_t before = Team(HOME).m_gameLineup[0].m_playerId;
    CLineupChangeScreen screen(Team(HOME), Game(), true);
    Drag(200, RowY(screen, reliever), CARD_X, PITCHER_BOX_Y);
    // No leaving step was queued, so the run ends when the script does, with the screen open.
    EXPECT_FALSE(RunToEnd(screen));
    EXPECT_EQ(Game().m_startingPitchers[HOME], &reliever);
    EXPECT_EQ(Team(HOME).m_gameLineup[0].m_playerId, before);
    EXPECT_EQ(Entry(Team(HOME), 3).m_playerId, 0);
    // The result -1 means he is nowhere in the order: the pitcher changed, and the empty spot
    // stayed empty.
    EXPECT_EQ(FindLineupSlot(Team(HOME), 121), -1);
}

TEST_F(LineupChangeTest, LeavingChecksTheLineupOfTheOpenedSideInEveryCase) {
    Human(VISITORS);
    Game().m_settingUp = true;
    LineupSlot(Team(VISITORS), 3) = CGameLineupEntry{};
    {
        // The pitcher list checks the lineup too.
        CLineupChangeScreen screen(Team(VISITORS), Game(), true);
        headless::Key(VK_ESCAPE);
        Answer();
        // After the message the screen waits for more input instead of closing, and the script has
        // none.
        EXPECT_FALSE(RunToEnd(screen));
        EXPECT_EQ(Shown("Lineup incomplete !"), 1);
    }
    // The first screen already showed the message once, and the count below is for the second
    // screen alone.
    headless::ClearDrawLog();
    CLineupChangeScreen screen(Team(VISITORS), Game(), false);
    // The side on show is now complete, so a check of that side would let the screen close. The
    // visitors, for whom it was opened, still lack a batter and keep it open.
    ClickAt(360, 160); // "Show Opponent": the home team, whole
    headless::Key(VK_ESCAPE);
    Answer();
    EXPECT_FALSE(RunToEnd(screen));
    EXPECT_EQ(Shown("Lineup incomplete !"), 1);
    EXPECT_EQ(screen.m_team, &Team(HOME));
}

namespace {
// The engine's seam opening the screen, as the game screen does.
class CLineupScreenSeam : public CGameScreen {
public:
    // Mode 1 opens the screen on the pitchers, other values on the hitters. The call returns when
    // the screen closes, and the engine then goes on with the changed lineup.
    void RunLineupChange(CGameState& game, CTeam& team, int mode) override {
        CLineupChangeScreen screen(team, game, mode == 1);
        screen.Run();
    }
};
} // namespace

TEST_F(LineupChangeTest, AnInjuredFielderIsReplacedByADragThroughTheEngine) {
    Human(HOME);
    CLineupScreenSeam seam;
    Game().m_screen = &seam;
    CPlayer& hurt = m_play.Batter(HOME, 5);
    hurt.m_healthStatus = GAME_STATUS_INJURED;
    // The engine finds the man to replace through this pointer, so both it and his status are set.
    Game().m_injuredPlayer = &hurt;
    CPlayer& substitute = Bench(HOME, 121, POSITION_LEFT_FIELD);
    // The list is drawn before the script is read, so the row is known from a first screen.
    int row = 0;
    {
        // Escape is queued first because the probe is run to its end, leaving no step behind for
        // the real screen. Nothing changes in the team in between, so the row stays right.
        headless::Key(VK_ESCAPE);
        CLineupChangeScreen probe(Team(HOME), Game(), false);
        row = RowY(probe, substitute);
        ASSERT_TRUE(RunToEnd(probe));
    }
    headless::ClearDrawLog();
    // The whole input is queued before the engine call, which opens and runs the screen itself.
    // Spot 6 is at y 470, so the popup click falls at 555.
    Drag(200, row, CARD_X, SpotY(6));
    ClickAt(880, SpotY(6) + 25 + 60); // "LF" of the popup
    Answer();
    headless::Key(VK_ESCAPE);
    Game().ReplaceInjuredFielder();
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(Shown("Position for B. Bench121 :"), 1);
    ExpectEntry(Entry(Team(HOME), 6), 121, POSITION_LEFT_FIELD);
    EXPECT_EQ(Team(HOME).m_fielders[POSITION_LEFT_FIELD - 1], &substitute);
    EXPECT_EQ(substitute.m_healthStatus, GAME_STATUS_IN_GAME);
    // The engine's replacement leaves him marked as injured; he does not become a removed player.
    EXPECT_EQ(hurt.m_healthStatus, GAME_STATUS_INJURED);
}

TEST_F(LineupChangeTest, WithTheDesignatedHitterAStarterDroppedOnASpotStaysOutOfTheOrder) {
    Human(VISITORS);
    Game().m_settingUp = true;
    CPlayer& starter = m_play.Pitcher(VISITORS);
    // Role 1 makes him a starter. In the set-up he takes the pitcher's place although he was
    // dropped on a batting spot.
    CPlayer& other = Bench(VISITORS, 111, 0, 1);
    CLineupChangeScreen screen(Team(VISITORS), Game(), true);
    Drag(200, RowY(screen, other), CARD_X, SpotY(3));
    Answer(); // "Insert Bob Bench111 to spot #3 ?"
    headless::Key(VK_ESCAPE);
    ASSERT_TRUE(RunToEnd(screen));
    EXPECT_EQ(Team(VISITORS).m_fielders[0], &other);
    // He replaces the earlier starter in the list instead of being added after him, as would
    // happen during the game.
    EXPECT_EQ(Game().m_pitchersUsed[VISITORS], std::vector<CPlayer*>{&other});
    ExpectEntry(Entry(Team(VISITORS), 3), m_play.Batter(VISITORS, 2).m_id, 4);
    EXPECT_EQ(FindLineupSlot(Team(VISITORS), 111), -1);
    // Nobody has played yet, so the first starter is free to be chosen again, not removed.
    EXPECT_EQ(starter.m_healthStatus, GAME_STATUS_AVAILABLE);
}
