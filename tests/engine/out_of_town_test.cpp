// The day's other games of a displayed counting game: which are built, how they move with
// the displayed game, and how they are completed or reset when it is deleted.
#include <algorithm>
#include <cstring>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameInStep.h"
#include "league/League.h"
#include "league/RecordBook.h"
#include "league/ScheduleDay.h"
#include "platform/random.h"
#include "stats/PlayerStatistics.h"
#include "support/EngineFixture.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLeagueUi.h"
#include "support/ScriptedGameScreen.h"

namespace {

// The tests lay out a small league, write one schedule day and start a displayed game on it, whose
// construction builds the day's other games. Ending a plate appearance in the displayed game moves
// the others along. Deleting it settles them: they are completed if it was over and reset if it
// was not. The results are read from the recorded statistics calls, the wait messages, the
// reloaded schedule and teams, and byte copies of the player records. The day must be written
// before the displayed game is created, and all tests work on the global league and player list.
constexpr int V = CEngineLeague::VISITING_TEAM;
constexpr int H = CEngineLeague::HOME_TEAM;
constexpr int DAY = 40;
// The number of the displayed game, which the tests put first in the day, so the other games start
// at slot 1.
constexpr int GAME = 7;

struct CSlot {
    int id;
    int home;
    int visitors;
    bool played;
};

// A game's place in the list is its slot number, which BuiltSlots later reports. The day is saved
// and also made the league's current day, so that the displayed game finds it.
void WriteDay(const std::vector<CSlot>& slots) {
    CScheduleDay day;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        CScheduledGame& game = *day.Game(static_cast<int>(i));
        game.m_gameId = slots[i].id;
        game.m_homeTeam = static_cast<uint8_t>(slots[i].home);
        game.m_visitingTeam = static_cast<uint8_t>(slots[i].visitors);
        game.m_isPlayed = slots[i].played ? 1 : 0;
    }
    // Stays alive until the function returns and so covers the save below.
    CLayingOutLeague layingOut;
    ASSERT_TRUE(day.Save(DAY));
    g_league->m_dayNumber = DAY;
}

// Compares the whole first line of each wait message; part of a text does not match.
bool WasShown(const CRecordingLeagueUi& ui, const std::string& wait) {
    for (const CLeagueUiEvent& event : ui.Events())
        if (event.kind == CLeagueUiEvent::PLEASE_WAIT && event.line1 == wait)
            return true;
    return false;
}

CGameInStep DisplayedGame() { return CGameInStep(H, V, false, false, GAME); }

// Adds up both sides' pitchers, relieved ones included, as a measure of how far a game has moved:
// one more for each batter.
int BattersFaced(const CGame& game) {
    int faced = 0;
    for (const auto& pitchers : game.m_pitchersUsed)
        for (const CPlayer* pitcher : pitchers)
            faced += pitcher->m_gamePitching.m_battersFaced;
    return faced;
}

// The played marks of the day's slots 1 and 2.
std::vector<int> PlayedMarks() {
    // Loaded afresh, so the marks are those that were saved and not those of a game still in
    // memory.
    CScheduleDay day;
    day.Load(DAY);
    return {day.Game(1)->m_isPlayed, day.Game(2)->m_isPlayed};
}

// Slots come out in ascending order, and empty ones are skipped without renumbering the rest.
std::vector<int> BuiltSlots(const CGame& game) {
    std::vector<int> slots;
    for (int slot = 0; slot < CGame::OTHER_GAME_SLOTS; ++slot)
        if (game.m_otherGames[slot])
            slots.push_back(slot);
    return slots;
}

TEST(OutOfTownGamesTest, DisplayedCountingGameBuildsTheComputerGamesOfTheDay) {
    CEngineLeague league = LaidOutEngineLeague(false, 12);
    // These teams rule out the games 4-3, 6-5, 12-11 and 5-3, since one human manager is enough to
    // keep a game from being built.
    for (int human : {3, 5, 11})
        league.Team(human).m_isHumanManaged = 1;
    LayOut(league);
    // Six other unplayed games, two of them between computer teams; the rest take no part.
    WriteDay({{GAME, H, V, false},
              {11, 4, 3, false},
              {12, 6, 5, false},
              {13, 8, 7, false}, // built
              {14, 12, 11, false},
              {15, 10, 9, false}, // built
              {16, 5, 3, false},
              {17, 9, 8, true},    // played
              {18, 7, H, false},   // shares a team with this game
              {19, 40, 4, false},  // a team number outside the league
              {20, 0, 0, false}}); // no home team
    CRecordingLeagueUi ui;
    CRecordingStatistics statistics;
    CScriptedGameScreen screen;

    auto game = DisplayedGame();
    ASSERT_TRUE(game->m_ready);
    EXPECT_EQ(ui.ProgressOf("Initializing other games..."), (std::vector<int>{0, 16, 100}));
    // Games 13 and 15 keep their places in the day, slots 3 and 5, instead of moving up to the
    // front.
    EXPECT_EQ(BuiltSlots(*game), (std::vector<int>{3, 5}));
    for (int slot : {3, 5}) {
        // The other games run quickly and in the background but still count. Their own scoreboard
        // is off, so they do not build further games in turn.
        const CGame& other = *game->m_otherGames[slot];
        EXPECT_TRUE(other.m_backgroundGame);
        EXPECT_TRUE(other.m_quickSim);
        EXPECT_FALSE(other.m_nonCounting);
        EXPECT_FALSE(other.m_outOfTownScoreboard);
        EXPECT_EQ(other.m_gameNumber, slot == 3 ? 13 : 15);
    }
}

// Each pass switches on a single one of the four conditions. The 4-3 game on the schedule would
// otherwise be built, so its absence is due to that condition.
TEST(OutOfTownGamesTest, OnlyADisplayedCountingGameOutsideAnInternetLeagueBuildsThem) {
    // quick, non-counting, internet league, the scoreboard turned off in GAME OPTIONS
    for (const auto& [quick, nonCounting, internet, scoreboardOff] :
         {std::tuple{true, false, false, false}, std::tuple{false, true, false, false},
          std::tuple{false, false, true, false}, std::tuple{false, false, false, true}}) {
        SCOPED_TRACE(testing::Message() << quick << nonCounting << internet << scoreboardOff);
        CEngineLeague league = LaidOutEngineLeague(false, 4);
        WriteDay({{GAME, H, V, false}, {11, 4, 3, false}});
        g_league->m_isInternetLeague = internet ? 1 : 0;
        CRecordingLeagueUi ui;
        CScriptedGameScreen screen;
        // The option is changed by a callback that runs while the game is being constructed; once
        // the constructor has returned, the decision to build has already been made.
        if (scoreboardOff)
            screen.OnGameOptions([](CGameState& game) { game.m_outOfTownScoreboard = false; });
        // Declared before the game so that it outlasts it. The game is created directly here
        // because DisplayedGame fixes quick and non-counting to false.
        CLeagueStep gameStep(GameStepMessage());
        CGame game(H, V, quick, nonCounting, GAME);
        ASSERT_TRUE(game.m_ready);
        EXPECT_TRUE(BuiltSlots(game).empty());
        EXPECT_TRUE(ui.ProgressOf("Initializing other games...").empty());
    }
}

TEST(OutOfTownGamesTest, AGameThatCannotBePlayedIsDroppedAtOnce) {
    CEngineLeague league = LaidOutEngineLeague(false, 6);
    // Team 3 has an empty roster.
    for (int index = 0; index < CEngineLeague::ROSTER; ++index)
        league.Team(3).m_playerSlots[ACTIVE_ROSTER_SLOTS.first + index] = 0;
    LayOut(league);
    WriteDay({{GAME, H, V, false}, {11, 4, 3, false}, {12, 6, 5, false}});
    CRecordingLeagueUi ui;
    CScriptedGameScreen screen;
    auto game = DisplayedGame();
    ASSERT_TRUE(game->m_ready);
    // The failed game leaves slot 1 empty, the 6-5 game stays in slot 2, and the displayed game is
    // still ready. The user sees one message about team 3.
    EXPECT_EQ(BuiltSlots(*game), (std::vector<int>{2}));
    EXPECT_EQ(ui.Messages(),
              (std::vector<std::string>{"Team 3 has no players on the roster.|The maximum is 25! "}));
}

class OutOfTownPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed, so the games of a test run the same way each time.
        SeedRandom(18);
        WriteDay({{GAME, H, V, false}, {11, 4, 3, false}, {12, 6, 5, false}});
        // The copies have to be taken before the displayed game exists, as they are the state that
        // a quit must bring back.
        for (const auto& player : g_allPlayers)
            m_before.push_back(player->Record());
        m_game = DisplayedGame();
        ASSERT_TRUE(m_game->m_ready);
        ASSERT_EQ(BuiltSlots(*m_game), (std::vector<int>{1, 2}));
    }

    // One batter of the displayed game.
    void NextBatter() {
        // Keeps the displayed game's outs from adding up, so the tests can send any number of
        // batters through the same half-inning.
        m_game->m_outs = 0;
        m_game->EndPlateAppearance();
    }
    CGame& Other(int slot) { return *m_game->m_otherGames[slot]; }

    // The game is the last member and so is destroyed first, while the league, the recorders and
    // the screen it works with still exist.
    CEngineLeague m_league = LaidOutEngineLeague(false, 6);
    CRecordingLeagueUi m_ui;
    CRecordingStatistics m_statistics;
    CScriptedGameScreen m_screen;
    std::vector<CPlayerRecord> m_before;
    CGameInStep m_game;
};

// The other games advance only from the displayed game's plate appearances. A step may add no
// batter but never more than one, and each game gives its award and decisions when it ends, not
// when the displayed game is deleted.
TEST_F(OutOfTownPlayTest, EachOtherGameMovesAtMostOneBatterPerBatterAndEndsWithItsAwards) {
    for (int slot : {1, 2})
        EXPECT_EQ(BattersFaced(Other(slot)), 0);
    int batters = 0;
    // The limit of 2000 batters ends the loop if a game never finishes; the assertion after it
    // then reports the failure.
    while ((!Other(1).m_gameOver || !Other(2).m_gameOver) && batters < 2000) {
        // Entry 0 belongs to slot 1 and entry 1 to slot 2, hence the slot - 1 below.
        const int before[2] = {BattersFaced(Other(1)), BattersFaced(Other(2))};
        NextBatter();
        ++batters;
        for (int slot : {1, 2}) {
            EXPECT_TRUE(Other(slot).m_started);
            EXPECT_LE(BattersFaced(Other(slot)) - before[slot - 1], 1);
        }
    }
    ASSERT_TRUE(Other(1).m_gameOver && Other(2).m_gameOver);
    EXPECT_GE(Other(1).m_inningsPlayed, 9);
    // A game that is over stays as it ended.
    const int faced = BattersFaced(Other(1));
    NextBatter();
    EXPECT_EQ(BattersFaced(Other(1)), faced);
    EXPECT_EQ(m_statistics.OfKind(CStatisticsCall::PLAYER_OF_THE_GAME).size(), 2u);
    EXPECT_EQ(m_statistics.OfKind(CStatisticsCall::DECISIONS).size(), 2u);

    // The finish books them without playing them again.
    m_game->m_gameOver = true;
    m_game.reset();
    EXPECT_TRUE(WasShown(m_ui, "Completing games..."));
    // Still two awards, so the finished games were not ended a second time. The three box scores
    // are theirs and the displayed game's.
    EXPECT_EQ(m_statistics.OfKind(CStatisticsCall::PLAYER_OF_THE_GAME).size(), 2u);
    EXPECT_EQ(m_statistics.OfKind(CStatisticsCall::BOX_SCORE).size(), 3u);
}

// After five batters the other games have hardly begun, so nearly all of their play happens inside
// the deletion.
TEST_F(OutOfTownPlayTest, FinishedGameCompletesTheOtherGames) {
    for (int i = 0; i < 5; ++i)
        NextBatter();
    EXPECT_LE(BattersFaced(Other(1)), 5);
    m_game->m_gameOver = true;
    m_game.reset();
    EXPECT_TRUE(WasShown(m_ui, "Completing games..."));
    // Both other games were played out: their awards and their box scores, and this game's.
    EXPECT_EQ(m_statistics.OfKind(CStatisticsCall::PLAYER_OF_THE_GAME).size(), 2u);
    EXPECT_EQ(m_statistics.OfKind(CStatisticsCall::BOX_SCORE).size(), 3u);
    // Their results are in their schedule slots.
    EXPECT_EQ(PlayedMarks(), (std::vector<int>{1, 1}));
    // Their teams were saved with the rotation moved on.
    for (int number : {3, 4, 5, 6}) {
        // Loaded from what was saved. The next starter is 2 here, against the 1 that the quit test
        // finds for the same teams.
        CTeam team;
        team.Load(number);
        EXPECT_EQ(team.m_nextStarter, 2) << number;
    }
}

TEST_F(OutOfTownPlayTest, QuitGameResetsTheOtherGamesAndGivesEveryPlayerBack) {
    for (int i = 0; i < 30; ++i)
        NextBatter();
    // Makes sure there is something to undo; otherwise the comparisons below would pass without
    // proving anything.
    ASSERT_GT(BattersFaced(Other(2)), 0);
    m_game.reset(); // not over: the user quit
    EXPECT_TRUE(WasShown(m_ui, "Resetting games..."));
    EXPECT_FALSE(WasShown(m_ui, "Completing games..."));
    // A quit must leave no trace in the statistics either: no box score and no standings for any
    // of the games, not even the displayed one.
    EXPECT_TRUE(m_statistics.OfKind(CStatisticsCall::BOX_SCORE).empty());
    EXPECT_TRUE(m_statistics.OfKind(CStatisticsCall::STANDINGS).empty());
    EXPECT_EQ(PlayedMarks(), (std::vector<int>{0, 0}));
    // Checked first because the loop uses one index for both lists. The comparison takes in the
    // whole record, so a single changed byte in any field fails it.
    ASSERT_EQ(g_allPlayers.size(), m_before.size());
    for (std::size_t i = 0; i < m_before.size(); ++i)
        EXPECT_EQ(std::memcmp(&g_allPlayers[i]->Record(), &m_before[i], sizeof(CPlayerRecord)), 0)
            << "player " << i + 1;
    for (int number : {3, 4, 5, 6}) {
        CTeam team;
        team.Load(number);
        EXPECT_EQ(team.m_nextStarter, 1) << number;
    }
}

// With the program's statistics: the other games that ended before the user quit had their
// end credited (new entries in full game logs shift them); the reset gives every byte back.
TEST(OutOfTownGamesTest, QuitAfterTheOtherGamesEndedGivesBackTheirCreditedPlayers) {
    CEngineLeague league = LaidOutEngineLeague(false, 6);
    CRecordingLeagueUi ui;
    // The real statistics in place of the recorder, so that the end of a game truly changes the
    // players' logs.
    CPlayerStatistics statistics;
    CScriptedGameScreen screen;
    // Sets the global record book aside and puts a new one in its place for this test; the last
    // line hands the old one back.
    auto savedBook = std::move(g_recordBook);
    g_recordBook = std::make_unique<CRecordBook>();
    SeedRandom(18);
    WriteDay({{GAME, H, V, false}, {11, 4, 3, false}, {12, 6, 5, false}});
    for (const auto& player : g_allPlayers) {
        // Full logs are the hard case: a new entry pushes the old ones along, so a reset cannot
        // simply remove what was added.
        player->m_battingLogCount = CPlayerRecord::BATTING_LOG_SIZE;
        player->m_pitchingLogCount = CPlayerRecord::PITCHING_LOG_SIZE;
        auto* bytes = reinterpret_cast<unsigned char*>(player->m_battingLog);
        for (std::size_t i = 0; i < sizeof player->m_battingLog; ++i)
            bytes[i] = static_cast<unsigned char>(i * 3 + player->m_id);
        // A marker in the first pitching entry, used further down to tell whether the log has
        // moved.
        player->m_pitchingLog[0].m_innings = 9;
    }
    // Copied after the logs are filled, so that the filled logs are the state to be restored.
    std::vector<CPlayerRecord> before;
    for (const auto& player : g_allPlayers)
        before.push_back(player->Record());
    auto game = DisplayedGame();
    ASSERT_TRUE(game->m_ready);
    ASSERT_EQ(BuiltSlots(*game), (std::vector<int>{1, 2}));
    for (int batters = 0;
         batters < 2000 && !(game->m_otherGames[1]->m_gameOver && game->m_otherGames[2]->m_gameOver);
         ++batters) {
        game->m_outs = 0;
        game->EndPlateAppearance();
    }
    ASSERT_TRUE(game->m_otherGames[1]->m_gameOver && game->m_otherGames[2]->m_gameOver);
    const CPlayer& starter = *game->m_otherGames[1]->m_startingPitchers[HOME];
    // Proves that the starter's record really was changed before the quit, which gives the
    // comparison after the reset its meaning.
    EXPECT_NE(starter.m_pitchingLog[0].m_innings, 9); // the full log moved up
    game.reset();                                     // not over: the user quit
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(std::memcmp(&g_allPlayers[i]->Record(), &before[i], sizeof(CPlayerRecord)), 0)
            << "player " << i + 1;
    g_recordBook = std::move(savedBook);
}

} // namespace
