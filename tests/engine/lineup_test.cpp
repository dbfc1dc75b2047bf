// The lineup primitives and the computer's lineup changes: entering and moving players,
// the searches for a substitute, pinch hitters and runners, the defence rebuilt at the
// change of sides, the holes filled at set-up and the announcement of the changes.
#include <tuple>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "common/randomscript.h"
#include "support/RecordingGameSeams.h"

namespace {

// Each test gets a fresh game with both sides in the field and drives the game state directly.
// Lineup slots count from 0, so slot 8 bats ninth. The tests change flags, statuses and scores on
// the live objects by hand, then call one game method and check what it left in the lineup, the
// players and the recorded announcements.
class LineupTest : public ::testing::Test {
protected:
    LineupTest() {
        play.TakeTheField();
        g_league->m_month = 5; // May: the second monthly line
    }
    // Some tests script the random draws, and that script lives outside the fixture. Resetting it
    // here, which also happens after a failed assertion, keeps it from reaching the next test.
    void TearDown() override { randomtest::Reset(); }

    // Hands out the game's own team and not a copy, so writes made through it change the game
    // under test.
    CTeam& Team(int team) { return *game.m_teams[team]; }
    const CGameLineupEntry& Entry(int team, int slot) { return LineupSlot(Team(team), slot); }
    // Visitors in the field, the home team at bat.
    void VisitorsInTheField(int inning) {
        // The second argument is the side at bat, so HOME puts the visitors in the field. The
        // current team is set as well because RepairDefense and the searches take no team
        // argument.
        play.SetHalfInning(inning, HOME);
        game.m_currentTeam = &Team(VISITORS);
    }
    // The visitors play without the designated hitter: their pitcher bats ninth.
    void VisitorsPitcherBats() {
        game.m_useDH = false;
        // The entry is written straight into the slot, bypassing PutPlayerInLineup, so none of its
        // bookkeeping happens. The lines below bring the pitcher's batting slot and the slot's
        // list of players into step by hand.
        LineupSlot(Team(VISITORS), 8) = CGameLineupEntry{play.Pitcher(VISITORS).m_id, POSITION_PITCHER};
        game.m_pitcherBattingSlot[VISITORS] = 8;
        game.m_slotPlayers[VISITORS][8] = {&play.Pitcher(VISITORS)};
    }

    CRecordingAnnouncer announcer;
    CPlayState play;
    // A reference into play, so play must stay declared above it: members are initialised in the
    // order of their declaration.
    CGameState& game = play.Game();
};

// ---- The primitives ------------------------------------------------------------------------

TEST_F(LineupTest, PutPlayerInLineupRefusesWhatItCannotDo) {
    CPlayer& bench = play.AddBench(VISITORS, 100, 7, 200);
    struct Case {
        const char* name;
        int id;
        int position;
        int status;
        bool useDH;
    };
    // One reason for refusal per row: the first three vary the id, the next four the status of
    // bench player 100, and the last switches the designated hitter off and asks for that
    // position.
    const Case cases[] = {
        {"no player", 0, 7, GAME_STATUS_AVAILABLE, true},
        {"not on the team", 41, 7, GAME_STATUS_AVAILABLE, true},
        {"already in the lineup", 5, 7, GAME_STATUS_AVAILABLE, true},
        {"in the game", 100, 7, GAME_STATUS_IN_GAME, true},
        {"removed", 100, 7, GAME_STATUS_REMOVED, true},
        {"ejected", 100, 7, GAME_STATUS_EJECTED, true},
        {"injured", 100, 7, GAME_STATUS_INJURED, true},
        {"designated hitter without one", 100, POSITION_DESIGNATED_HITTER, GAME_STATUS_AVAILABLE, false},
    };
    // The cases can share one game because a refusal has to leave everything as it was: the
    // starter keeps slot 5 and his status, and the bench player keeps the status the case gave
    // him.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bench.m_healthStatus = static_cast<uint8_t>(c.status);
        game.m_useDH = c.useDH;
        game.PutPlayerInLineup(5, c.id, c.position, Team(VISITORS), VISITORS);
        EXPECT_EQ(Entry(VISITORS, 5).m_playerId, play.Batter(VISITORS, 5).m_id);
        EXPECT_EQ(play.Batter(VISITORS, 5).m_healthStatus, GAME_STATUS_IN_GAME);
        EXPECT_EQ(bench.m_healthStatus, c.status);
    }
    // A tired or day-to-day player may come in.
    for (int status : {GAME_STATUS_TIRED, GAME_STATUS_DAY_TO_DAY}) {
        // Adding the status to 101 gives each pass its own id, apart from bench player 100. The
        // second pass replaces the man the first one put in. The designated hitter is still off
        // from the last case, which does not matter for position 7.
        CPlayer& extra = play.AddBench(VISITORS, 101 + status, 7, 200);
        extra.m_healthStatus = static_cast<uint8_t>(status);
        game.PutPlayerInLineup(5, extra.m_id, 7, Team(VISITORS), VISITORS);
        EXPECT_EQ(Entry(VISITORS, 5).m_playerId, extra.m_id);
    }
}

TEST_F(LineupTest, PutPlayerInLineupTakesOverTheSlotAndCountsAGame) {
    CPlayer& bench = play.AddBench(VISITORS, 100, 4, 200);
    CPlayer& replaced = play.Batter(VISITORS, 5);
    // The new man bats in the left fielder's slot but plays second base, so two slots are
    // affected: slot 5 changes hands and slot 2 is left without a position.
    game.PutPlayerInLineup(5, bench.m_id, POSITION_SECOND_BASE, Team(VISITORS), VISITORS);

    EXPECT_EQ(Entry(VISITORS, 5).m_playerId, bench.m_id);
    EXPECT_EQ(Entry(VISITORS, 5).m_position, POSITION_SECOND_BASE);
    EXPECT_EQ(Entry(VISITORS, 2).m_position, 0); // the second baseman lost his position
    EXPECT_EQ(replaced.m_healthStatus, GAME_STATUS_REMOVED);
    EXPECT_EQ(bench.m_healthStatus, GAME_STATUS_IN_GAME);
    EXPECT_EQ(bench.m_gamePosition, POSITION_SECOND_BASE);
    EXPECT_EQ(bench.m_gamePositions[0], POSITION_SECOND_BASE);
    // The fielders are indexed from 0, so a position is looked up at its number less one, while
    // m_fielding below is indexed by the position number itself.
    EXPECT_EQ(Team(VISITORS).m_fielders[POSITION_SECOND_BASE - 1], &bench);
    EXPECT_EQ(game.m_slotPlayers[VISITORS][5].back(), &bench);
    EXPECT_EQ(bench.m_fielding[POSITION_SECOND_BASE].m_games, 1);
    EXPECT_EQ(bench.m_battingThisWeek.m_games, 1);
    EXPECT_EQ(bench.m_seasonBatting.m_games, 1);
    // The visitors are the away side, so the game counts in the away line and the home line stays
    // at 0.
    EXPECT_EQ(bench.m_battingAway.m_games, 1);
    EXPECT_EQ(bench.m_battingHome.m_games, 0);
    // The monthly lines start at index 0 with the month before May, so month 5 counts at index 1.
    EXPECT_EQ(bench.m_battingByMonth[1].m_games, 1);

    // Pinch hitters and runners may share their position; an injured player stays injured.
    CPlayer& hitter = play.AddBench(VISITORS, 101, 7, 200);
    CPlayer& another = play.AddBench(VISITORS, 102, 7, 200);
    CPlayer& injured = play.Batter(VISITORS, 7);
    // Set before the replacement, to show that leaving the lineup does not overwrite an injury
    // with the removed status, as it does for a healthy player.
    injured.m_healthStatus = GAME_STATUS_INJURED;
    game.PutPlayerInLineup(6, hitter.m_id, POSITION_PINCH_HITTER, Team(VISITORS), VISITORS);
    game.PutPlayerInLineup(7, another.m_id, POSITION_PINCH_HITTER, Team(VISITORS), VISITORS);
    EXPECT_EQ(Entry(VISITORS, 6).m_position, POSITION_PINCH_HITTER);
    EXPECT_EQ(Entry(VISITORS, 7).m_position, POSITION_PINCH_HITTER);
    EXPECT_EQ(injured.m_healthStatus, GAME_STATUS_INJURED);

    // Outside the regular season only the all-games line counts.
    g_league->m_isPostseason = 1;
    CPlayer& late = play.AddBench(VISITORS, 103, 9, 200);
    game.PutPlayerInLineup(5, late.m_id, POSITION_RIGHT_FIELD, Team(VISITORS), VISITORS);
    EXPECT_EQ(late.m_battingThisWeek.m_games, 1);
    EXPECT_EQ(late.m_seasonBatting.m_games, 0);
    EXPECT_EQ(late.m_fielding[POSITION_RIGHT_FIELD].m_games, 0);
}

TEST_F(LineupTest, PitcherAndPinchHitterTakeTheirPlacesInTheGame) {
    CPlayer& hitter = play.AddBench(VISITORS, 100, 7, 200);
    // Slot 4 is brought to the plate first, so replacing that slot must also replace the current
    // batter and not just the lineup entry.
    play.PutUp(4);
    game.PutPlayerInLineup(4, hitter.m_id, POSITION_PINCH_HITTER, Team(VISITORS), VISITORS);
    EXPECT_EQ(game.m_batter, &hitter);

    VisitorsInTheField(1);
    CPlayer& reliever = play.AddBench(VISITORS, 101, 1, 200, 2);
    // Without the designated hitter the pitcher can take over slot 8 in the batting order.
    game.m_useDH = false;
    game.PutPlayerInLineup(8, reliever.m_id, POSITION_PITCHER, Team(VISITORS), VISITORS);
    EXPECT_EQ(game.m_pitcher, &reliever);
    // He comes in during the first inning and is expected both as the starting pitcher of record
    // and as the last pitcher used.
    EXPECT_EQ(game.m_startingPitchers[VISITORS], &reliever);
    EXPECT_EQ(game.m_pitchersUsed[VISITORS].back(), &reliever);
    EXPECT_EQ(Team(VISITORS).m_fielders[0], &reliever);

    // At set-up nobody is removed and the game's lists stay as they are.
    CPlayer& starter = play.AddBench(VISITORS, 102, 5, 200);
    // The flag changes what a replacement does: the man who held slot 3 keeps his in-game status
    // instead of becoming removed, and the slot's list still has one name, where during play the
    // newcomer would be appended.
    game.m_settingUp = true;
    game.PutPlayerInLineup(3, starter.m_id, POSITION_THIRD_BASE, Team(VISITORS), VISITORS);
    EXPECT_EQ(play.Batter(VISITORS, 3).m_healthStatus, GAME_STATUS_IN_GAME);
    EXPECT_EQ(game.m_slotPlayers[VISITORS][3].size(), 1u);
}

TEST_F(LineupTest, PinchRunnerTakesTheBaseAndTheResponsiblePitcher) {
    CPlayer& earlier = play.AddBench(HOME, 100, 1, 200, 2);
    CPlayer& runner = play.Batter(VISITORS, 4);
    CPlayer& hurt = play.Batter(VISITORS, 3);
    // The bases are given in the order first, second, third: the slot 3 man stands on first and
    // the slot 4 man on second.
    play.SetBases(&hurt, &runner, nullptr);
    // Runs are charged to the pitcher who let the runner reach base, so the link has to pass to
    // the pinch runner. The pitcher chosen here is not the one in the game, so a link filled in
    // from the current pitcher would show.
    runner.m_responsiblePitcher = &earlier;
    hurt.m_healthStatus = GAME_STATUS_INJURED; // left on first: nobody could replace him
    CPlayer& fast = play.AddBench(VISITORS, 101, 7, 200);
    game.PutPlayerInLineup(4, fast.m_id, POSITION_PINCH_RUNNER, Team(VISITORS), VISITORS);
    EXPECT_EQ(game.m_runnerOnSecond, &fast);
    EXPECT_EQ(fast.m_responsiblePitcher, &earlier);
    EXPECT_EQ(game.m_runnerOnFirst, &hurt); // one base per runner
    EXPECT_EQ(runner.m_healthStatus, GAME_STATUS_REMOVED);
}

TEST_F(LineupTest, PositionsOfTheGameAreRecordedInOrder) {
    CPlayer& hitter = play.AddBench(VISITORS, 100, 6, 200);
    // Pinch hitting is entered first in the record, and the first field position then overwrites
    // it. Shortstop therefore lands in entry 0 and the later move to first base in entry 1.
    game.PutPlayerInLineup(2, hitter.m_id, POSITION_PINCH_HITTER, Team(VISITORS), VISITORS);
    ASSERT_EQ(hitter.m_gamePositions[0], POSITION_PINCH_HITTER);
    game.SetLineupPosition(2, POSITION_SHORTSTOP, Team(VISITORS), VISITORS);
    EXPECT_EQ(hitter.m_gamePositions[0], POSITION_SHORTSTOP); // his field position replaces it
    EXPECT_EQ(Entry(VISITORS, 4).m_position, 0);              // the shortstop lost his
    EXPECT_EQ(Team(VISITORS).m_fielders[POSITION_SHORTSTOP - 1], &hitter);
    game.SetLineupPosition(2, POSITION_FIRST_BASE, Team(VISITORS), VISITORS);
    EXPECT_EQ(hitter.m_gamePositions[1], POSITION_FIRST_BASE);
    EXPECT_EQ(hitter.m_fielding[POSITION_FIRST_BASE].m_games, 1);

    // A starter's moves follow his first position; the last four entries fill and stop.
    CPlayer& starter = play.Batter(VISITORS, 0); // the catcher, entry 1 = 2
    // For this starter entry 0 stays 0 and entry 1 holds his first position, 2. The moves to 3, 4
    // and 3 again fill entries 2 to 4, and 5, 6 and 7 find no room. A repeated position is
    // recorded again, and the current position still follows to 7.
    for (int position : {3, 4, 3, 5, 6, 7})
        game.SetLineupPosition(0, position, Team(VISITORS), VISITORS);
    EXPECT_EQ(std::vector<int>(starter.m_gamePositions, starter.m_gamePositions + 5),
              (std::vector<int>{0, 2, 3, 4, 3}));
    EXPECT_EQ(starter.m_gamePosition, 7);
    // The catcher takes the designated hitter's place while it exists. The same request for slot 6
    // is refused once m_useDH is off, and that slot keeps center field.
    game.SetLineupPosition(0, POSITION_DESIGNATED_HITTER, Team(VISITORS), VISITORS);
    EXPECT_EQ(Entry(VISITORS, 0).m_position, POSITION_DESIGNATED_HITTER);
    game.m_useDH = false; // refused without him
    game.SetLineupPosition(6, POSITION_DESIGNATED_HITTER, Team(VISITORS), VISITORS);
    EXPECT_EQ(Entry(VISITORS, 6).m_position, POSITION_CENTER_FIELD);
}

// ---- Questions and searches -----------------------------------------------------------------

TEST_F(LineupTest, BenchPlayerForAPosition) {
    // HasBenchPlayerFor takes only a position, so the side whose bench is searched has to be set
    // first.
    game.m_currentTeam = &Team(VISITORS);
    CPlayer& catcher = play.AddBench(VISITORS, 100, 2, 200);
    CPlayer& reliever = play.AddBench(VISITORS, 101, 1, 200, 2);
    struct Case {
        const char* name;
        int position;
        int inning;
        int relieverStatus;
        int runs[2];
        int starterRuns;
        bool bench;
    };
    // The pairs mark the limits. A bench catcher counts in the ninth but not in the eighth, and a
    // tired reliever in the seventh but not in the sixth. Six runs off the pitcher in the game let
    // the tired reliever count as early as the second inning, while at 9-1 a day-to-day reliever
    // does not count even in the seventh.
    const Case cases[] = {
        {"a catcher before the ninth", 2, 8, GAME_STATUS_AVAILABLE, {0, 0}, 0, false},
        {"a catcher from the ninth", 2, 9, GAME_STATUS_AVAILABLE, {0, 0}, 0, true},
        {"no shortstop", 6, 9, GAME_STATUS_AVAILABLE, {0, 0}, 0, false},
        {"anybody for the designated hitter", 10, 1, GAME_STATUS_AVAILABLE, {0, 0}, 0, true},
        {"anybody for a pinch runner", 12, 1, GAME_STATUS_AVAILABLE, {0, 0}, 0, true},
        {"no position", 0, 9, GAME_STATUS_AVAILABLE, {0, 0}, 0, false},
        {"a rested reliever", 1, 1, GAME_STATUS_AVAILABLE, {0, 0}, 0, true},
        {"a tired reliever early", 1, 6, GAME_STATUS_TIRED, {0, 0}, 0, false},
        {"a tired reliever late", 1, 7, GAME_STATUS_TIRED, {0, 0}, 0, true},
        {"a hurt reliever late in a blowout", 1, 7, GAME_STATUS_DAY_TO_DAY, {9, 1}, 0, false},
        {"a tired reliever for a starter hit hard", 1, 2, GAME_STATUS_TIRED, {0, 6}, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.m_inning = c.inning;
        reliever.m_healthStatus = static_cast<uint8_t>(c.relieverStatus);
        play.SetScore(c.runs[0], c.runs[1]);
        // The runs allowed are written to the pitcher's own game line, apart from the score,
        // because the case of a starter hit hard needs both.
        play.Pitcher(VISITORS).m_gamePitching.m_runs = static_cast<uint8_t>(c.starterRuns);
        // The catcher is rated only at his own position.
        EXPECT_EQ(game.HasBenchPlayerFor(c.position), c.bench);
    }
    EXPECT_EQ(catcher.m_healthStatus, GAME_STATUS_AVAILABLE);
    // A reliever in the rotation does not count.
    reliever.m_healthStatus = GAME_STATUS_AVAILABLE;
    // The reliever is available again at this point, so his place in the rotation is what makes
    // the answer false.
    Team(VISITORS).m_rotation[4] = reliever.m_id;
    EXPECT_FALSE(game.HasBenchPlayerFor(1));
}

TEST_F(LineupTest, SubstituteForAPositionSearchesInOrder) {
    game.m_currentTeam = &Team(VISITORS);
    CTeam& team = Team(VISITORS);
    // The values run against the expected order: the pitcher has 500, the catcher 300, the two
    // shortstops 150 and 100, the utility man 50. The order of the searches must therefore decide,
    // with value counting only between the two rated shortstops.
    CPlayer& pitcher = play.AddBench(VISITORS, 100, 1, 500, 2);
    CPlayer& anybody = play.AddBench(VISITORS, 101, 2, 300); // rated at catcher only
    CPlayer& rated = play.AddBench(VISITORS, 102, 6, 100);
    CPlayer& better = play.AddBench(VISITORS, 103, 6, 150);
    CPlayer& utility = play.AddBench(VISITORS, 104, 6, 50);
    // The utility man of the game's chart (designated hitter, a right-hander on the mound).
    team.DepthChartEntry(1, POSITION_SHORTSTOP, 3)->m_playerId = static_cast<uint16_t>(utility.m_id);
    // Each step takes the last man found out of reach and asks again, so the next search in line
    // has to answer. The steps build on each other and cannot be reordered.
    EXPECT_EQ(game.FindSubstituteForPosition(POSITION_SHORTSTOP), utility.m_id);
    utility.m_healthStatus = GAME_STATUS_REMOVED;
    EXPECT_EQ(game.FindSubstituteForPosition(POSITION_SHORTSTOP), better.m_id);
    better.m_healthStatus = GAME_STATUS_INJURED;
    // Day-to-day does not rule a player out here, while injured, set on the better shortstop
    // above, does.
    rated.m_healthStatus = GAME_STATUS_DAY_TO_DAY;
    EXPECT_EQ(game.FindSubstituteForPosition(POSITION_SHORTSTOP), rated.m_id);
    rated.m_healthStatus = GAME_STATUS_REMOVED;
    EXPECT_EQ(game.FindSubstituteForPosition(POSITION_SHORTSTOP), anybody.m_id); // any non-pitcher
    anybody.m_healthStatus = GAME_STATUS_REMOVED;
    EXPECT_EQ(game.FindSubstituteForPosition(POSITION_SHORTSTOP), pitcher.m_id); // anybody available
    pitcher.m_healthStatus = GAME_STATUS_REMOVED;
    // With a designated hitter in use the pitcher holds no batting slot, so he is the one left out
    // of the lineup when the bench is used up.
    EXPECT_EQ(game.FindSubstituteForPosition(POSITION_SHORTSTOP),
              play.Pitcher(VISITORS).m_id); // anyone left out
    // A pinch position stands for a random field position.
    randomtest::SetStrict(true);
    randomtest::ScriptResults({5});
    // The player returned is ignored. What counts is that the call asked for one random number,
    // from a range of eight.
    game.FindSubstituteForPosition(POSITION_PINCH_RUNNER);
    EXPECT_EQ(randomtest::TakeRequestedRanges(), std::vector<int>{8});
}

TEST_F(LineupTest, SubstitutePitcherSearchesInPasses) {
    game.m_currentTeam = &Team(VISITORS);
    // All three have the same value, 300, so the choice between them has to come from their roles
    // and lengths of work.
    CPlayer& closer = play.AddBench(VISITORS, 100, 1, 300, 3);
    CPlayer& reliever = play.AddBench(VISITORS, 101, 1, 300, 2);
    CPlayer& longMan = play.AddBench(VISITORS, 102, 1, 300, 2);
    // This alone sets him apart from the other reliever, and it is enough to have him picked first
    // although he comes later on the bench.
    longMan.m_durationAsStarter = 2;
    // Being in the rotation keeps the starter out of the earlier passes, which look for relievers.
    // He is found in the last pass, which does not ask about it.
    Team(VISITORS).m_rotation[0] = static_cast<int16_t>(play.Pitcher(VISITORS).m_id);
    EXPECT_EQ(game.FindSubstituteForPosition(POSITION_PITCHER), longMan.m_id);
    longMan.m_healthStatus = GAME_STATUS_TIRED;
    EXPECT_EQ(game.FindSubstituteForPosition(POSITION_PITCHER), reliever.m_id);
    reliever.m_healthStatus = GAME_STATUS_TIRED;
    // Then any pitcher who is not injured, in list order: the starter in the game.
    EXPECT_EQ(game.FindSubstituteForPosition(POSITION_PITCHER), play.Pitcher(VISITORS).m_id);
    // The closer was available throughout, so he was passed over because of his role and not his
    // status.
    EXPECT_EQ(closer.m_healthStatus, GAME_STATUS_AVAILABLE);
}

TEST_F(LineupTest, FillLineupHolesEmptiesInjuredEntriesAndFillsEveryPosition) {
    CTeam& team = Team(VISITORS);
    game.m_currentTeam = &team;
    game.m_settingUp = true;
    // Before a game nobody is in it yet, so the starters go back to available. The third baseman,
    // marked injured afterwards, is then the one entry to be emptied.
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
        play.Batter(VISITORS, slot).m_healthStatus = GAME_STATUS_AVAILABLE;
    play.Batter(VISITORS, 3).m_healthStatus = GAME_STATUS_INJURED; // the third baseman
    CPlayer& third = play.AddBench(VISITORS, 100, 5, 200);
    game.FillLineupHoles();
    EXPECT_EQ(Entry(VISITORS, 3).m_playerId, third.m_id);
    EXPECT_EQ(Entry(VISITORS, 3).m_position, POSITION_THIRD_BASE);

    // Nine players, short and left uncovered: the last entries holding nothing needed (a
    // second catcher, then a pinch hitter) make room, in that order.
    LineupSlot(team, 5).m_position = POSITION_CATCHER;
    LineupSlot(team, 4).m_position = POSITION_PINCH_HITTER;
    CPlayer& left = play.AddBench(VISITORS, 101, 7, 300);
    CPlayer& shortstop = play.AddBench(VISITORS, 102, 6, 300);
    game.FillLineupHoles();
    EXPECT_EQ(Entry(VISITORS, 5).m_playerId, shortstop.m_id);
    EXPECT_EQ(Entry(VISITORS, 5).m_position, POSITION_SHORTSTOP);
    EXPECT_EQ(Entry(VISITORS, 4).m_playerId, left.m_id);
    EXPECT_EQ(Entry(VISITORS, 4).m_position, POSITION_LEFT_FIELD);
    // Zero means that no position is open.
    EXPECT_EQ(game.FindOpenPosition(), 0);

    // A position nobody can give up: the filling stops.
    LineupSlot(team, 8) = CGameLineupEntry{play.Pitcher(VISITORS).m_id, POSITION_PITCHER};
    // The pitcher's entry replaced the designated hitter's, so that position is open. The other
    // eight entries each hold a needed position, and so does the pitcher. The call has to return
    // with the hole left open instead of searching on.
    game.FillLineupHoles();
    EXPECT_EQ(game.FindOpenPosition(), POSITION_DESIGNATED_HITTER);
}

// ---- Pinch hitters and pinch runners ----------------------------------------------------------

TEST_F(LineupTest, PinchHitterForThePitcherMeansANewPitcher) {
    VisitorsPitcherBats();
    // VisitorsPitcherBats writes only the lineup entry, so the position on the player himself has
    // to be set here.
    play.Pitcher(VISITORS).m_gamePosition = POSITION_PITCHER;
    play.PutUp(8);
    // Without him there would be no bench player for the pitcher's position, and the pitcher would
    // bat for himself, as the catcher does in the second half of this test.
    play.AddBench(VISITORS, 100, 1, 200, 2); // a reliever to follow
    CPlayer& hitter = play.AddBench(VISITORS, 101, 7, 200);
    game.MakePinchHitter(VISITORS);
    EXPECT_EQ(game.m_mustReplacePitcher[VISITORS], 1);
    EXPECT_EQ(Entry(VISITORS, 8).m_playerId, hitter.m_id);
    EXPECT_EQ(Entry(VISITORS, 8).m_position, POSITION_PINCH_HITTER);
    EXPECT_EQ(game.m_batter, &hitter);
    EXPECT_EQ(announcer.Codes(), std::vector<int>{520008});

    // No bench player for the batter's position: nobody bats for him.
    play.PutUp(0);
    announcer.Clear();
    game.MakePinchHitter(VISITORS); // a catcher before the ninth
    EXPECT_EQ(game.m_batter, &play.Batter(VISITORS, 0));
    EXPECT_TRUE(announcer.Codes().empty());
}

TEST_F(LineupTest, PinchHitterIsTheBestOrTheSecondBest) {
    game.m_currentTeam = &Team(VISITORS);
    CPlayer& best = play.AddBench(VISITORS, 100, 7, 100);
    CPlayer& second = play.AddBench(VISITORS, 101, 7, 100);
    CPlayer& third = play.AddBench(VISITORS, 102, 7, 100);
    play.AddBench(VISITORS, 103, 1, 900, 2).m_overallValues[5] = 900; // a pitcher never
    // Value 4 applies against left-handers and value 5 against right-handers. Against a
    // right-hander the order is 300, 250, 200; against a left-hander it is 250, 200, 100, with the
    // second man on top and the best one last.
    for (auto [player, vsLeft, vsRight] :
         {std::tuple{&best, 100, 300}, std::tuple{&second, 250, 250}, std::tuple{&third, 200, 200}}) {
        player->m_overallValues[4] = static_cast<int16_t>(vsLeft);
        player->m_overallValues[5] = static_cast<int16_t>(vsRight);
    }
    struct Case {
        const char* name;
        int runs[2];
        int runners;
        char throws;
        bool bestRested;
        CPlayer* expected;
    };
    // At 0-5 with fewer than two on, the 300 man is saved and the 250 man bats; with two on, the
    // 300 man comes up. A rested regular is used when trailing 2-3 but held back when leading 4-3,
    // though both games are close.
    const Case cases[] = {
        {"close game", {2, 3}, 0, 'R', false, &best},
        {"not close, bases empty: the best is saved", {0, 5}, 0, 'R', false, &second},
        {"not close, one on", {0, 5}, 1, 'R', false, &second},
        {"not close, two on", {0, 5}, 2, 'R', false, &best},
        {"against a left-hander", {2, 3}, 0, 'L', false, &second},
        {"a rested regular while trailing", {2, 3}, 0, 'R', true, &best},
        {"a rested regular while leading", {4, 3}, 0, 'R', true, &second},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play.SetScore(c.runs[0], c.runs[1]);
        play.SetBases(c.runners >= 1 ? &play.Batter(VISITORS, 1) : nullptr,
                      c.runners >= 2 ? &play.Batter(VISITORS, 2) : nullptr, nullptr);
        // The visitors are at bat, so this is the home pitcher, whose throwing hand selects the
        // value to compare.
        game.m_pitcher->m_throws = c.throws;
        best.m_restedToday = c.bestRested ? 1 : 0;
        EXPECT_EQ(game.ChoosePinchHitter(), c.expected->m_id);
    }
}

TEST_F(LineupTest, PinchRunnerOnlyLateForASlowRunnerInACloseGame) {
    CPlayer& runner = play.Batter(VISITORS, 3); // the third baseman
    // He is there so that no refusal below can be put down to an empty bench at the runner's
    // position.
    play.AddBench(VISITORS, 100, 5, 200);       // a bench third baseman
    struct Case {
        const char* name;
        int inning;
        int runs[2];
        int speed;
        int position;
        bool pitcher;
        std::vector<int> draws;
        bool pinchRun;
    };
    // The draws also show how far the decision got. The inning and the score are settled without a
    // draw, so those rows have none. In the eighth a coin comes first and a 1 ends the matter;
    // with {2, 2} the coin is passed and the second draw belongs to the runner's speed. In the
    // ninth there is just the speed draw, and speed 3 needs a 1.
    const Case cases[] = {
        {"seventh inning", 7, {1, 1}, 1, 5, false, {}, false},
        {"eighth, the coin comes up", 8, {1, 1}, 1, 5, false, {1}, false},
        {"eighth, the coin fails", 8, {1, 1}, 2, 5, false, {2, 2}, true},
        {"speed 3 on a 1 in 5", 9, {1, 1}, 3, 5, false, {1}, true},
        {"speed 3 otherwise", 9, {1, 1}, 3, 5, false, {2}, false},
        {"speed 4 never", 9, {1, 1}, 4, 5, false, {1}, false},
        {"trailing by one", 9, {1, 2}, 1, 5, false, {3}, true},
        {"trailing by two", 9, {1, 3}, 1, 5, false, {}, false},
        {"leading", 9, {2, 1}, 1, 5, false, {}, false},
        {"already a pinch runner", 9, {1, 1}, 1, POSITION_PINCH_RUNNER, false, {3}, false},
        {"a pitcher", 9, {1, 1}, 1, 5, true, {3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play.SetHalfInning(c.inning, VISITORS);
        play.SetScore(c.runs[0], c.runs[1]);
        play.SetBases(&runner, nullptr, nullptr);
        runner.m_speed = static_cast<uint8_t>(c.speed);
        runner.m_gamePosition = static_cast<uint8_t>(c.position);
        runner.m_isPitcher = c.pitcher ? 1 : 0;
        randomtest::SetStrict(true);
        randomtest::ScriptResults(c.draws);
        EXPECT_EQ(game.ShouldPinchRun(VISITORS), c.pinchRun);
        // A check moved before or after a draw would change this count even if the answer stayed
        // the same, and would shift the random sequence for the rest of the game.
        EXPECT_EQ(randomtest::TakeRequestedRanges().size(), c.draws.size());
        // Resetting inside the loop keeps one case's script out of the next.
        randomtest::Reset();
    }
    // Only a runner on first or second.
    play.SetBases(nullptr, nullptr, &runner);
    runner.m_isPitcher = 0;
    runner.m_gamePosition = 5;
    EXPECT_FALSE(game.ShouldPinchRun(VISITORS));
}

TEST_F(LineupTest, PinchRunnerIsTheFastestWhoIsFasterForTheLeadRunner) {
    CPlayer& onFirst = play.Batter(VISITORS, 3);
    CPlayer& onSecond = play.Batter(VISITORS, 4);
    onSecond.m_speed = 3;
    // With men on first and second, the one on second is the lead runner, and he is the one
    // replaced.
    play.SetBases(&onFirst, &onSecond, nullptr);
    CPlayer& slowButValued = play.AddBench(VISITORS, 100, 7, 200);
    slowButValued.m_speed = 3;
    // His value, 50, beats the other man's 40, but his speed of 3 only equals that of the runner
    // on second. The man with speed 5 must be taken.
    slowButValued.m_overallValues[6] = 50;
    CPlayer& fast = play.AddBench(VISITORS, 101, 7, 200);
    fast.m_speed = 5;
    fast.m_overallValues[6] = 40;
    game.MakePinchRunner(VISITORS);
    EXPECT_EQ(game.m_runnerOnSecond, &fast);
    EXPECT_EQ(Entry(VISITORS, 4).m_position, POSITION_PINCH_RUNNER);
    EXPECT_EQ(announcer.Codes(), std::vector<int>{530000});

    // Nobody faster than the runner on first: nothing happens.
    play.SetBases(&onFirst, nullptr, nullptr);
    // The fast man is already in the game, so the bench has speed 3 left against 5 on first.
    onFirst.m_speed = 5;
    announcer.Clear();
    game.MakePinchRunner(VISITORS);
    EXPECT_EQ(game.m_runnerOnFirst, &onFirst);
    EXPECT_TRUE(announcer.Codes().empty());
}

// ---- The defence at the change of sides --------------------------------------------------------

TEST_F(LineupTest, DesignatedHitterBattedForGetsHisPlaceBack) {
    CPlayer& hitter = play.AddBench(VISITORS, 100, 7, 200);
    game.PutPlayerInLineup(8, hitter.m_id, POSITION_PINCH_HITTER, Team(VISITORS), VISITORS);
    VisitorsInTheField(2);
    LineupSlot(Team(VISITORS), 8).m_position = 0; // the loop clears pinch positions
    game.RepairDefense();
    EXPECT_EQ(Entry(VISITORS, 8).m_position, POSITION_DESIGNATED_HITTER);
    // The designated hitter's place replaces the pinch-hitting entry in his record, just as a
    // field position would.
    EXPECT_EQ(hitter.m_gamePositions[0], POSITION_DESIGNATED_HITTER);
    EXPECT_TRUE(game.IsLineupComplete(Team(VISITORS), true));
}

TEST_F(LineupTest, NobodyRatedAndNoBenchPlayerFillFromTheThirtySecondVisit) {
    CTeam& team = Team(VISITORS);
    // Pinch hitters for the third baseman (slot 3) and the shortstop (slot 4), rated nowhere.
    CPlayer& first = play.AddBench(VISITORS, 100, 7, 200);
    CPlayer& second = play.AddBench(VISITORS, 101, 7, 200);
    // AddBench rated him in left field, position 7. Clearing that leaves him without a rating
    // anywhere, so no search by rating can place him.
    first.m_defense[7] = 0;
    second.m_defense[7] = 0;
    game.PutPlayerInLineup(3, first.m_id, POSITION_PINCH_HITTER, team, VISITORS);
    game.PutPlayerInLineup(4, second.m_id, POSITION_PINCH_HITTER, team, VISITORS);
    VisitorsInTheField(5);
    LineupSlot(team, 3).m_position = 0;
    LineupSlot(team, 4).m_position = 0;
    game.RepairDefense();
    // Visits are numbered over every slot from 0: slot 3 comes up at 30, slot 4 at 31, the
    // first above 30, so slot 4 takes the first open place (third) and slot 3 the next.
    EXPECT_EQ(Entry(VISITORS, 4).m_position, POSITION_THIRD_BASE);
    // With nine slots to a pass, visit 30 is 3 x 9 + 3 and visit 31 is 3 x 9 + 4. Slot 3 has to
    // wait for visit 39, by which time third base is gone and shortstop is the next open place.
    EXPECT_EQ(Entry(VISITORS, 3).m_position, POSITION_SHORTSTOP);
    // The two slots that received a position are marked for the announcement, and the untouched
    // catcher in slot 0 is not.
    EXPECT_EQ(game.m_defensiveChangePending[3], 1);
    EXPECT_EQ(game.m_defensiveChangePending[4], 1);
    EXPECT_EQ(game.m_defensiveChangePending[0], 0);
}

TEST_F(LineupTest, RebuildingUsesTheRatedAndTheBench) {
    CTeam& team = Team(VISITORS);
    CPlayer& hitter = play.AddBench(VISITORS, 100, 5, 200); // rated at third
    CPlayer& runner = play.AddBench(VISITORS, 101, 7, 200); // rated in left only
    CPlayer& shortstop = play.AddBench(VISITORS, 102, 6, 200);
    // The two substitutes are entered crosswise: the man rated at third bats in the shortstop's
    // slot and the runner in the third baseman's. The repair must go by rating and not by the
    // slot's former position.
    game.PutPlayerInLineup(4, hitter.m_id, POSITION_PINCH_HITTER, team, VISITORS); // for the shortstop
    game.PutPlayerInLineup(3, runner.m_id, POSITION_PINCH_RUNNER, team, VISITORS); // for the third baseman
    VisitorsInTheField(6);
    LineupSlot(team, 4).m_position = 0;
    LineupSlot(team, 3).m_position = 0;
    game.RepairDefense();
    // The third baseman's place goes to the hitter rated there; the runner leaves for the
    // bench shortstop.
    EXPECT_EQ(Entry(VISITORS, 4).m_position, POSITION_THIRD_BASE);
    EXPECT_EQ(Entry(VISITORS, 3).m_playerId, shortstop.m_id);
    EXPECT_EQ(Entry(VISITORS, 3).m_position, POSITION_SHORTSTOP);
    EXPECT_EQ(runner.m_healthStatus, GAME_STATUS_REMOVED);
    EXPECT_TRUE(game.IsLineupComplete(team, true));
}

TEST_F(LineupTest, LateLeadBringsTheDefensiveReplacement) {
    CTeam& team = Team(VISITORS);
    // The runner is rated in right field himself and has the higher value, 200 against 100. He
    // could keep the position, so it is the chart together with the 4-2 lead in the ninth that
    // brings in the other man.
    CPlayer& runner = play.AddBench(VISITORS, 100, 9, 200);
    CPlayer& glove = play.AddBench(VISITORS, 101, 9, 100);
    for (int chart : {1, 3})
        team.DepthChartEntry(chart, POSITION_RIGHT_FIELD, 1)->m_playerId = static_cast<uint16_t>(glove.m_id);
    game.PutPlayerInLineup(7, runner.m_id, POSITION_PINCH_RUNNER, team, VISITORS); // for the right fielder
    VisitorsInTheField(9);
    play.SetScore(4, 2);
    LineupSlot(team, 7).m_position = 0;
    game.RepairDefense();
    EXPECT_EQ(Entry(VISITORS, 7).m_playerId, glove.m_id);
    EXPECT_EQ(Entry(VISITORS, 7).m_position, POSITION_RIGHT_FIELD);
    EXPECT_EQ(game.m_defensiveChangePending[7], 1);

    // With no position open there are no late replacements.
    CPlayer& other = play.AddBench(VISITORS, 102, 8, 100);
    team.DepthChartEntry(1, POSITION_CENTER_FIELD, 1)->m_playerId = static_cast<uint16_t>(other.m_id);
    // Right field was filled by the repair above, so this call finds a complete lineup and must
    // leave the center fielder in place, although the chart now names another man.
    game.MakeLateDefensiveReplacements(VISITORS);
    EXPECT_EQ(Entry(VISITORS, 6).m_playerId, play.Batter(VISITORS, 6).m_id);
    EXPECT_EQ(other.m_healthStatus, GAME_STATUS_AVAILABLE);
    // With the designated hitter's place open they are made.
    LineupSlot(team, 8).m_position = 0;
    game.MakeLateDefensiveReplacements(VISITORS);
    EXPECT_EQ(Entry(VISITORS, 6).m_playerId, other.m_id);
}

TEST_F(LineupTest, DoubleSwitchKeepsTheHitterInTheField) {
    CTeam& team = Team(VISITORS);
    VisitorsPitcherBats();
    CPlayer& hitter = play.AddBench(VISITORS, 100, 4, 200);
    // The hitter's 300 against the second baseman's 250 in this value is what lets him take over
    // the position.
    hitter.m_overallValues[3] = 300;
    play.Batter(VISITORS, 2).m_overallValues[3] = 250; // the second baseman
    game.PutPlayerInLineup(8, hitter.m_id, POSITION_PINCH_HITTER, team, VISITORS);
    VisitorsInTheField(7);
    LineupSlot(team, 8).m_position = 0;
    game.RepairDefense();
    EXPECT_EQ(Entry(VISITORS, 8).m_position, POSITION_SECOND_BASE);
    // The second baseman loses his position, and his slot is kept for the pitcher. The pitcher's
    // turn to bat thereby moves from slot 8 to slot 2.
    EXPECT_EQ(Entry(VISITORS, 2).m_position, 0);
    EXPECT_EQ(game.m_pitcherBattingSlot[VISITORS], 2); // the next pitcher bats there
}

TEST_F(LineupTest, OnlyTheDesignatedHittersPlaceOpenIsFilledToo) {
    CTeam& team = Team(VISITORS);
    // The designated hitter went behind the plate for a pinch hitter who is rated nowhere.
    CPlayer& hitter = play.AddBench(VISITORS, 100, 7, 200);
    hitter.m_defense[7] = 0;
    game.PutPlayerInLineup(0, hitter.m_id, POSITION_PINCH_HITTER, team, VISITORS);
    VisitorsInTheField(3);
    LineupSlot(team, 0).m_position = 0;
    // With the former designated hitter catching, every field position is covered and the man in
    // slot 0 is the one without a place.
    LineupSlot(team, 8).m_position = POSITION_CATCHER;
    game.RepairDefense();
    EXPECT_EQ(Entry(VISITORS, 0).m_position, POSITION_DESIGNATED_HITTER);
    EXPECT_TRUE(game.IsLineupComplete(team, true));
}

TEST_F(LineupTest, ChangesAreAnnouncedForEverySlotOfAComputerSide) {
    VisitorsInTheField(4);
    game.m_pitchingChangePending = 1;
    game.m_defensiveChangePending[0] = 1;
    game.m_defensiveChangePending[6] = 1;
    game.AnnounceDefensiveChanges();
    // The pitching change comes first, then the slots in ascending order. The slot number is added
    // to 510000, so slot 6 gives 510006.
    EXPECT_EQ(announcer.Codes(), (std::vector<int>{500000, 510000, 510006}));
    // The pending mark is cleared once announced, so that the same change is not reported again.
    EXPECT_EQ(game.m_pitchingChangePending, 0);
    EXPECT_EQ(game.m_redrawNeeded, 1);
    EXPECT_EQ(game.m_pbpLineCount, 1);

    announcer.Clear();
    // The control table holds two entries for each kind of control, one per team, hence the
    // doubled index plus the team.
    game.m_humanControl[CONTROL_SUBSTITUTIONS * 2 + VISITORS] = 1;
    game.AnnounceDefensiveChanges();
    EXPECT_TRUE(announcer.Codes().empty());
}

} // namespace
