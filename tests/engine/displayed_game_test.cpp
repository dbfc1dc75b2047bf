// The displayed game: the set-up screens (GAME OPTIONS, the lineup screens of a human side,
// the pre-game screen with Back to Lineups and Cancel Game), the all-star teams, the park
// pictures, Simulate until an inning, the quit, and a simulation alert that shows a
// quick-simulated game from the next batter on.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/DisplayedGame.h"
#include "engine/GameInStep.h"
#include "league/League.h"
#include "league/RecordBook.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/window.h"
#include "support/DisplayFixture.h"
#include "support/EngineFixture.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLeagueUi.h"
#include "support/ScriptedGameScreen.h"

namespace {

// Builds whole games on a small laid-out league and checks what the scripted screen, the league UI
// and the statistics recorded. The set-up tests construct a game and look at m_ready and the state
// it left; the play tests also call Play and read the screen calls in order. The screen script and
// its callbacks are in place before the game is built whenever they concern set-up, because the
// constructor already runs those screens. Where a test asks what outlasts a game, it destroys the
// game first and only then looks at the players, the record book or the box scores.
constexpr int V = CEngineLeague::VISITING_TEAM;
constexpr int H = CEngineLeague::HOME_TEAM;
constexpr int GAME = 7;

// Records sit in players.dat at id times the record size, so player 2 starts two records in. In
// memory the same player is g_allPlayers[id - 1]; the two must not be mixed up.
CPlayerRecord StoredRecord(int id) {
    CPlayerRecord record{};
    ReadRecord(LeaguePath("players.dat"), int64_t{id} * static_cast<int64_t>(PLAYER_RECORD_SIZE), &record,
               PLAYER_RECORD_SIZE);
    return record;
}

// Takes copies, not pointers, so that the result still holds the old values after a game has
// changed the players.
std::vector<CPlayerRecord> AllRecords() {
    std::vector<CPlayerRecord> records;
    for (const auto& player : g_allPlayers)
        records.push_back(player->Record());
    return records;
}

// Compares the records byte by byte, so a change in any field counts. The size check comes first
// because the loop indexes g_allPlayers by the length of the saved list.
bool SameRecords(const std::vector<CPlayerRecord>& before) {
    if (before.size() != g_allPlayers.size())
        return false;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (std::memcmp(&before[i], &g_allPlayers[i]->Record(), sizeof(CPlayerRecord)) != 0)
            return false;
    return true;
}

// ---- Set-up ------------------------------------------------------------------------------

// A team's batting order and positions, slot by slot.
std::vector<std::pair<int, int>> LineupOf(const CTeam& team) {
    // Player and position are kept as a pair of plain values, so a lineup saved on one screen can
    // be compared with one read later, when the slots may have changed.
    std::vector<std::pair<int, int>> lineup;
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
        lineup.emplace_back(LineupSlot(team, slot).m_playerId, LineupSlot(team, slot).m_position);
    return lineup;
}

TEST(DisplayedSetUpTest, ScreensRunInOrderAndBackToLineupsKeepsTheUsersLineup) {
    CEngineLeague league = LaidOutEngineLeague();
    league.Team(V).m_isHumanManaged = 1;
    LayOut(league);
    CRecordingLeagueUi ui;
    CRecordingStatistics statistics;
    CScriptedGameScreen screen;
    screen.ScriptPregame(CScriptedGameScreen::BACK_TO_LINEUPS);
    screen.OnGameOptions([](CGameState& game) { game.m_warmUpRule = true; });
    // On the first lineup screen the user swaps his first two batters and starts another
    // pitcher, as the lineup screen does it; the second one must show that lineup.
    int lineupScreens = 0;
    CPlayer* usersStarter = nullptr;
    std::vector<std::pair<int, int>> leftByUser;
    std::vector<std::pair<int, int>> shownAgain;
    screen.OnLineupChange([&](CGameState& game, CTeam& team) {
        // The first visit edits the lineup and saves it; a later visit only records what it is
        // shown. Without the early return the second screen would swap the two batters back.
        if (++lineupScreens > 1) {
            shownAgain = LineupOf(team);
            return;
        }
        std::swap(LineupSlot(team, 0), LineupSlot(team, 1));
        // Picks the first available pitcher other than the current starter, who stands in
        // m_fielders[0].
        for (CPlayer* player : team.m_players)
            if (player->m_isPitcher != 0 && player != team.m_fielders[0] &&
                player->m_healthStatus == GAME_STATUS_AVAILABLE) {
                usersStarter = player;
                break;
            }
        // A fatal assertion inside a lambda leaves only the lambda. It still keeps the lines below
        // from using a null pitcher, and the test itself runs on and is marked as failed.
        ASSERT_NE(usersStarter, nullptr);
        // A change of starter has to be made in three places that must agree: the slot with the
        // pitcher's position, m_fielders[0] and the list of pitchers used. If no slot holds that
        // position, the loop changes nothing.
        for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
            if (LineupSlot(team, slot).m_position == POSITION_PITCHER)
                LineupSlot(team, slot).m_playerId = static_cast<int16_t>(usersStarter->m_id);
        team.m_fielders[0] = usersStarter;
        game.m_pitchersUsed[VISITORS].assign(1, usersStarter);
        leftByUser = LineupOf(team);
    });

    // The clock is read on both sides of the construction, because the exact moment of set-up
    // isn't known. With readings of 1000 and 1500, the scoreboard tick must lie between 5000 and
    // 5500.
    const uint32_t before = GetTickCount();
    CLeagueStep gameStep(GameStepMessage());
    CGame game(H, V, false, false, GAME);
    const uint32_t after = GetTickCount();
    ASSERT_TRUE(game.m_ready);
    std::vector<std::string> names;
    for (const CScreenCall& call : screen.Calls())
        names.push_back(call.name);
    // Going back repeats the lineup and pre-game screens but not the game options. Only the
    // visitors are managed by a human, so each round has one lineup screen, not two.
    EXPECT_EQ(names, (std::vector<std::string>{"RunGameOptions", "RunLineupChange", "RunPregame",
                                               "RunLineupChange", "RunPregame"}));
    EXPECT_EQ(shownAgain, leftByUser);
    EXPECT_EQ(LineupOf(*game.m_teams[VISITORS]), leftByUser);
    EXPECT_EQ(game.m_startingPitchers[VISITORS], usersStarter);
    EXPECT_EQ(game.m_pitchersUsed[VISITORS], std::vector<CPlayer*>{usersStarter});
    EXPECT_TRUE(game.m_warmUpRule);
    // The warm-up rule was switched on in the options callback, and the home starter's flag shows
    // that set-up acted on it.
    EXPECT_EQ(game.m_startingPitchers[HOME]->m_isWarmedUp, 1);
    EXPECT_EQ(ui.Events().front().line1, "Calculating league leaders...");
    // The leader ranks are worked out once, although the lineups were gone through twice.
    EXPECT_EQ(statistics.OfKind(CStatisticsCall::LEADER_RANKS).size(), 1u);
    // Set up twice, the starters still pitch one game each.
    EXPECT_EQ(game.m_pitchersUsed[HOME].size(), 1u);
    EXPECT_EQ(game.m_startingPitchers[HOME]->m_seasonPitching.m_games, 1);
    // The scoreboard turns to the next game four seconds after the first pitch.
    EXPECT_GE(game.m_scoreboardTick, before + 4000);
    EXPECT_LE(game.m_scoreboardTick, after + 4000);
}

TEST(DisplayedSetUpTest, CancelGameLeavesTheGameUnreadyAndEveryPlayerAsBefore) {
    CEngineLeague league = LaidOutEngineLeague();
    const std::vector<CPlayerRecord> before = AllRecords();
    CRecordingLeagueUi ui;
    CScriptedGameScreen screen;
    screen.ScriptPregame(CScriptedGameScreen::CANCEL_GAME);
    auto game = CGameInStep(H, V, false, false, GAME);
    EXPECT_FALSE(game->m_ready);
    // The players are compared only after the game is gone. Set-up can already change them, as the
    // starter's game count in the test above shows, so this covers whatever the game hands back
    // when it is destroyed.
    game.reset();
    EXPECT_TRUE(SameRecords(before));
}

TEST(DisplayedSetUpTest, HumanLineupIsCheckedAfterTheUserMadeIt) {
    for (bool userFills : {true, false}) {
        SCOPED_TRACE(userFills);
        CEngineLeague league = LaidOutEngineLeague();
        league.Team(V).m_isHumanManaged = 1;
        league.Player(V, 12).m_healthStatus = GAME_STATUS_INJURED; // the regular second baseman
        LayOut(league);
        CRecordingLeagueUi ui;
        CScriptedGameScreen screen;
        const int substitute = league.Id(V, 21); // the bench second baseman
        if (userFills)
            screen.OnLineupChange([substitute](CGameState&, CTeam& team) {
                // A slot with player id 0 is the hole left by the injured regular. The bench
                // player goes in with his position, because the slot holds both.
                for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
                    if (LineupSlot(team, slot).m_playerId == 0)
                        LineupSlot(team, slot) = {static_cast<int16_t>(substitute), POSITION_SECOND_BASE};
            });
        CLeagueStep gameStep(GameStepMessage());
        CGame game(H, V, false, false, GAME);
        EXPECT_EQ(game.m_ready, userFills);
        // Both checks turn on the same flag: a filled lineup gives a ready game and no message, an
        // unfilled one gives an unready game and at least one message.
        EXPECT_EQ(ui.Messages().empty(), userFills);
    }
}

TEST(DisplayedSetUpTest, AllStarGamePlaysTheTwoAllStarTeamsWithTheHomeSideByACoin) {
    std::set<int> homeTeams;
    // Each seed gives one toss, and the loop stops once both teams have been at home. If the
    // choice never changed, twelve seeds would leave one number in the set and the last check
    // would fail.
    for (int seed = 1; seed <= 12 && homeTeams.size() < 2; ++seed) {
        CEngineLeague league = LaidOutEngineLeague(false, 4);
        g_league->m_teamCount = 2; // teams 3 and 4 are the all-star teams
        SeedRandom(static_cast<uint64_t>(seed));
        CRecordingLeagueUi ui;
        CLeagueStep gameStep(GameStepMessage());
        CGame game(H, V, true, false, 5000);
        ASSERT_TRUE(game.m_ready);
        const int home = game.m_teams[HOME]->m_number;
        // With 3 at home the visitors must be 4, and the other way round. The sum of 7 covers
        // both, and it also shows that the H and V passed in are not the teams that play.
        EXPECT_EQ(home + game.m_teams[VISITORS]->m_number, 7);
        EXPECT_TRUE(game.m_nonCounting);
        EXPECT_FALSE(game.m_outOfTownScoreboard);
        homeTeams.insert(home);
    }
    EXPECT_EQ(homeTeams, (std::set<int>{3, 4}));
}

TEST(DisplayedSetUpTest, ParkPictureLoadsOnlyASafeNameThatExists) {
    struct CCase {
        const char* name;
        bool loaded;
    };
    for (const CCase& test : {CCase{"field.bmp", true}, CCase{"../field.bmp", false},
                              CCase{"C:field.bmp", false}, CCase{"missing.bmp", false}}) {
        SCOPED_TRACE(test.name);
        CEngineLeague league = LaidOutEngineLeague();
        CreateFolder(ProgramPath("Graphics"));
        CSurface red(8, 8);
        red.Fill(MakeColor(255, 0, 0));
        ASSERT_TRUE(SaveBmp(red, ProgramPath("Graphics/field.bmp")));
        CPark park;
        park.SetFieldPictureFile(test.name);
        // Row 0 of the screen points holds the width and row 1 the height. 40 is kept as it is,
        // while 30000 comes out as 768.
        park.m_screenPoints[0][PARK_POINT_FIELD_SIZE] = 40;
        park.m_screenPoints[1][PARK_POINT_FIELD_SIZE] = 30000; // kept to the screen
        league.Team(H).m_ballpark = 1;
        {
            // The block ends the laying-out object before the game is built. The park is saved
            // under number 1, which must match the m_ballpark set on the home team.
            CLayingOutLeague layingOut;
            ASSERT_TRUE(park.Save(1));
            league.Write();
        }
        CRecordingLeagueUi ui;
        CScriptedGameScreen screen;
        CLeagueStep gameStep(GameStepMessage());
        CGame game(H, V, false, false, GAME);
        ASSERT_TRUE(game.m_parkPicture);
        EXPECT_EQ(game.m_parkPicture->Width(), 40);
        EXPECT_EQ(game.m_parkPicture->Height(), 768);
        // All four cases give a picture of the same size, so only the colour tells whether the
        // file was used. Field.bmp does exist, so the two names with a path or a drive in them
        // fail because of the name, not for want of a file.
        EXPECT_EQ(game.m_parkPicture->Pixel(3, 3) == MakeColor(255, 0, 0), test.loaded);
    }
}

TEST(PostseasonSetUpTest, PostseasonGameKnowsItsSeries) {
    struct CCase {
        int round;
        int visitorsWins;
        int homeWins;
        int gameNumber; // 0: no series found
        bool deciding;
    };
    // The game number is the wins so far plus one: 3 and 2 make game 6, 3 and 3 make game 7. Only
    // the seventh of a best-of-seven is the deciding game, although at 3-2 the visitors could
    // already finish the series. Rounds 0 and 4 find no series and leave the number at 0.
    for (const CCase& test : {CCase{2, 3, 2, 6, false}, CCase{2, 3, 3, 7, true}, CCase{0, 3, 2, 0, false},
                              CCase{4, 3, 2, 0, false}}) {
        SCOPED_TRACE(test.round * 100 + test.visitorsWins * 10 + test.homeWins);
        CEngineLeague league = LaidOutEngineLeague();
        CLeague& record = *g_league;
        record.m_isPostseason = 1;
        record.m_postseasonRound = static_cast<uint8_t>(test.round);
        // The league's tables are indexed by round minus one, so round 2 uses entry 1. Best of 7
        // then gives the 4 wins needed.
        record.m_postseasonBestOf[1] = 7;
        // Series 1 of round 2: the home team is its first side, the visitors its second.
        record.m_seriesTeams[1][0][1] = H;
        record.m_seriesTeams[1][1][1] = V;
        record.m_seriesWins[1][0][1] = static_cast<uint8_t>(test.homeWins);
        record.m_seriesWins[1][1][1] = static_cast<uint8_t>(test.visitorsWins);
        CRecordingLeagueUi ui;
        auto game = NewGameInStep();
        ASSERT_TRUE(game->m_ready);
        EXPECT_EQ(game->m_seriesGameNumber, test.gameNumber);
        EXPECT_EQ(game->m_seriesDecidingGame, test.deciding);
        if (test.gameNumber != 0) {
            EXPECT_EQ(game->m_postseasonRound, 2);
            EXPECT_EQ(game->m_seriesWinsNeeded, 4);
            // The sides change places here: the league record has the home team first, while the
            // game keeps the visitors at 0 and the home team at 1.
            EXPECT_EQ(game->m_seriesWins[0], test.visitorsWins);
            EXPECT_EQ(game->m_seriesWins[1], test.homeWins);
        } else {
            EXPECT_EQ(game->m_seriesWinsNeeded, 0);
        }
    }
}

// ---- Play ----------------------------------------------------------------------------------

class DisplayedPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        CDisplayOptions options;
        options.graphicsIni = "fullscreen mode,no\n";
        m_display = std::make_unique<CHeadlessDisplay>(options);
        ASSERT_EQ(m_display->Open(), 0);
        // One key for every pause of the displayed passes.
        for (int i = 0; i < 1500; ++i)
            headless::Key(VK_SPACE);
        {
            CLayingOutLeague layingOut;
            m_league = std::make_unique<CEngineLeague>();
        }
    }
    // Members are destroyed in reverse order, which would take the screen and the recorders before
    // the league. Resetting it here lets the league go while they still exist.
    void TearDown() override { m_league.reset(); }

    // The visitors' manager calls the plays; the computer makes their changes.
    CGameInStep HumanVisitorsGame() {
        // The control table has two entries for each kind of decision, one a side, hence the times
        // 2 plus the side. The entries are cleared after construction, so the user is left to call
        // the plays on offence and defence.
        m_league->Team(V).m_isHumanManaged = 1;
        LayOut(*m_league);
        auto game = CGameInStep(H, V, false, false, GAME);
        game->m_humanControl[CONTROL_SUBSTITUTIONS * 2 + VISITORS] = 0;
        game->m_humanControl[CONTROL_BASE_RUNNING * 2 + VISITORS] = 0;
        return game;
    }

    // The calls after the first in which the game was quick-simulated... i.e. after Simulate.
    static std::size_t SimulateChoice(const CScriptedGameScreen& screen, int inning) {
        // Rfind from position 0 is a test for a prefix, so this finds the first prompt of the
        // given inning. If there is none, the size of the list is returned and callers can see it
        // as out of range.
        for (std::size_t i = 0; i < screen.Calls().size(); ++i)
            if (screen.Calls()[i].name.rfind("Ask", 0) == 0 && screen.Calls()[i].inning == inning)
                return i;
        return screen.Calls().size();
    }

    std::unique_ptr<CHeadlessDisplay> m_display;
    std::unique_ptr<CEngineLeague> m_league;
    CRecordingLeagueUi m_ui;
    CRecordingStatistics m_statistics;
    CScriptedGameScreen m_screen;
};

TEST_F(DisplayedPlayTest, SimulateToTheSeventhInTheThirdPlaysThreeToSixUnseen) {
    SeedRandom(5);
    m_screen.SimulateAt(3, 7);
    CreateFolder(ProgramPath("Graphics"));
    CSurface blue(8, 8);
    blue.Fill(MakeColor(0, 0, 255));
    ASSERT_TRUE(SaveBmp(blue, ProgramPath("Graphics/bb1.bmp")));
    // The background starts black, so a blue pixel at the end can only come from bb1.bmp being
    // painted again.
    GameScreenBackground().Fill(MakeColor(0, 0, 0));
    auto game = HumanVisitorsGame();
    ASSERT_TRUE(game->m_ready);
    game->Play();
    ASSERT_TRUE(game->m_gameOver);

    const std::vector<CScreenCall>& calls = m_screen.Calls();
    const std::size_t choice = SimulateChoice(m_screen, 3);
    // This check covers two things: that the prompt was found at all, and that there is a call
    // after it to look at.
    ASSERT_LT(choice + 1, calls.size());
    EXPECT_EQ(calls[choice + 1].name, "DrawGameScreen");
    EXPECT_EQ(calls[choice + 1].inning, 7);
    EXPECT_EQ(calls[choice + 1].battingTeam, VISITORS);
    bool promptedAgain = false;
    // From the choice on, no call may come from an inning before the seventh. A later offensive
    // prompt shows that the user got his decisions back.
    for (std::size_t i = choice + 1; i < calls.size(); ++i) {
        EXPECT_GE(calls[i].inning, 7);
        promptedAgain = promptedAgain || calls[i].name == "AskOffensiveStrategy";
    }
    EXPECT_TRUE(promptedAgain);
    // Innings 1 and 2 were played on screen.
    EXPECT_FALSE(m_screen.Named("AskPitchingStrategy").empty());
    // The game screen came back over its own background.
    EXPECT_EQ(GameScreenBackground().Pixel(400, 300), MakeColor(0, 0, 255));
    EXPECT_EQ(game->m_humanControl[CONTROL_OFFENSE * 2 + VISITORS], 1);
    EXPECT_EQ(game->m_humanControl[CONTROL_DEFENSE * 2 + VISITORS], 1);
}

TEST_F(DisplayedPlayTest, SimulateToTheTenthShowsOnlyAnExtraInningGameAgain) {
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        CScriptedGameScreen screen;
        screen.SimulateAt(1, 10);
        auto game = HumanVisitorsGame();
        ASSERT_TRUE(game->m_ready);
        game->Play();
        ASSERT_TRUE(game->m_gameOver);
        const std::size_t choice = SimulateChoice(screen, 1);
        // Counts the calls after the prompt: with 12 calls and the prompt at index 11, none
        // follow. A game over in nine innings must end like that, while one that goes on shows its
        // tenth.
        const std::size_t after = screen.Calls().size() - choice - 1;
        if (game->m_inningsPlayed <= 9) {
            EXPECT_EQ(after, 0u);
        } else {
            ASSERT_GT(after, 0u);
            EXPECT_EQ(screen.Calls()[choice + 1].inning, 10);
        }
    }
}

TEST_F(DisplayedPlayTest, BackToPitchAsksThePitchAgain) {
    m_screen.BackToPitchOnce();
    m_screen.QuitAtPrompt(40);
    auto game = HumanVisitorsGame();
    game->Play();
    std::vector<std::string> prompts;
    // With the home team batting the visitors are in the field, so these are the pitching and
    // defence prompts of the human side. The pair appears twice because the first alignment prompt
    // went back to the pitch.
    for (const CScreenCall& call : m_screen.Calls())
        if (call.name.rfind("Ask", 0) == 0 && call.battingTeam == HOME)
            prompts.push_back(call.name);
    ASSERT_GE(prompts.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(prompts.begin(), prompts.begin() + 4),
              (std::vector<std::string>{"AskPitchingStrategy", "AskDefensiveAlignment", "AskPitchingStrategy",
                                        "AskDefensiveAlignment"}));
}

TEST_F(DisplayedPlayTest, QuitEndsPlayWithoutTheGameAwardsAndEveryPauseWaitsOnce) {
    m_screen.QuitAtPrompt(12);
    CRecordingAnnouncer announcer;
    auto game = HumanVisitorsGame();
    const std::size_t stepsBefore = headless::StepsLeft();
    game->Play();
    // One key for each pause line, never two.
    const std::size_t keysUsed = stepsBefore - headless::StepsLeft();
    const auto codes = announcer.Codes();
    EXPECT_EQ(keysUsed, static_cast<std::size_t>(std::count(codes.begin(), codes.end(), EVENT_PAUSE)));
    EXPECT_GT(keysUsed, 3u);
    EXPECT_TRUE(game->m_quit);
    EXPECT_FALSE(game->m_gameOver);
    EXPECT_TRUE(m_statistics.OfKind(CStatisticsCall::PLAYER_OF_THE_GAME).empty());
    // The box score is checked after the game has been destroyed, so that one written during its
    // destruction would be noticed too.
    game.reset();
    EXPECT_TRUE(m_statistics.OfKind(CStatisticsCall::BOX_SCORE).empty());
}

// What a displayed game wrote into the league's record book (its plays, as a record is broken
// in the middle of a game) goes back with its players when the game is quit, so a quit or a
// game ended by the program's end never leaves its records in records.dat; a game played to
// its end keeps them.
TEST_F(DisplayedPlayTest, AQuitGameGivesTheRecordBookBackAndAFinishedOneKeepsIt) {
    struct CCase {
        bool quit;
        int countAfter;
    };
    // The count is 3 when the game is built and 61 before it is played. A quit must therefore
    // bring back 3, and a finished game must keep 61. A quit prompt of 0 means that the game is
    // not quit.
    for (const CCase c : {CCase{true, 3}, CCase{false, 61}}) {
        SCOPED_TRACE(c.quit ? "quit" : "played to its end");
        g_recordBook = std::make_unique<CRecordBook>();
        g_recordBook->LeagueEntry(0, 0)->m_count = 3;
        m_screen.QuitAtPrompt(c.quit ? 12 : 0);
        auto game = HumanVisitorsGame();
        ASSERT_TRUE(game->m_ready);
        // A record broken during play.
        g_recordBook->LeagueEntry(0, 0)->m_count = 61;
        if (!c.quit)
            m_screen.SimulateAt(1, 10); // Simulate to the end
        game->Play();
        EXPECT_EQ(game->m_gameOver, !c.quit);
        game.reset();
        EXPECT_EQ(g_recordBook->LeagueEntry(0, 0)->m_count, c.countAfter);
        g_recordBook.reset();
    }
}

// Statistics that keep the visitors' hit column at zero: a no-hitter going into the ninth.
class CHitlessVisitors : public CRecordingStatistics {
public:
    // The base class runs first and the column is cleared after it, so a hit it may have credited
    // is wiped out at once. Only the hit column is touched; the runs stay as they are.
    void CreditBatterEvent(CGameState& game, const CBatterCredit& credit) override {
        CRecordingStatistics::CreditBatterEvent(game, credit);
        game.m_hits[VISITORS] = 0;
    }
};

TEST_F(DisplayedPlayTest, NoHitterAlertShowsTheGameFromTheNextBatter) {
    CHitlessVisitors hitless;
    g_league->m_jumpIfNoHitter = 1;
    SeedRandom(9);
    const int leadoff = m_league->Id(V, 17);
    const int gamesBefore = StoredRecord(leadoff).m_seasonBatting.m_games;
    // A change made before the game and not yet saved reaches the file with the alert.
    const int benchId = m_league->Id(V, 24);
    // This change is made in memory only. Finding the 7 in the file later shows that the alert
    // saved the players.
    g_allPlayers[benchId - 1]->m_seasonBatting.m_caughtStealing = 7;
    int gamesInFileWhenShown = -1;
    int benchInFileWhenShown = -1;
    int gamesInMemoryWhenShown = -1;
    const CPlayer* shownPitcher = nullptr;
    m_screen.OnCall([&](const CScreenCall&, CGameState& shown) {
        // The starting value of -1 lets only the first screen call take the readings, which is the
        // moment the game comes into view. The pitcher is noted then as well, because another may
        // be on the mound by the end.
        if (gamesInFileWhenShown < 0) {
            gamesInFileWhenShown = StoredRecord(leadoff).m_seasonBatting.m_games;
            benchInFileWhenShown = StoredRecord(benchId).m_seasonBatting.m_caughtStealing;
            gamesInMemoryWhenShown = g_allPlayers[leadoff - 1]->m_seasonBatting.m_games;
            shownPitcher = shown.m_pitcher;
        }
    });

    auto game = NewGameInStep();
    ASSERT_TRUE(game->m_ready);
    // A quick-simulated game has no park picture. The check after play finds one, so it was loaded
    // when the game came on screen.
    ASSERT_FALSE(game->m_parkPicture);
    game->Play();
    ASSERT_TRUE(game->m_gameOver);

    ASSERT_EQ(m_ui.Messages().size(), 1u);
    const CPlayer* pitcher = shownPitcher;
    ASSERT_NE(pitcher, nullptr);
    EXPECT_EQ(m_ui.Messages()[0],
              pitcher->FirstName() + " " + pitcher->LastName() + "|has a no-hitter going!");
    ASSERT_FALSE(m_screen.Calls().empty());
    EXPECT_EQ(m_screen.Calls().front().name, "DrawGameScreen");
    EXPECT_EQ(m_screen.Calls().front().inning, 9);
    EXPECT_FALSE(m_screen.Named("AskContinue").empty());
    EXPECT_TRUE(game->m_parkPicture);
    // players.dat took this game's players as they were before it.
    EXPECT_EQ(benchInFileWhenShown, 7);
    EXPECT_EQ(gamesInFileWhenShown, gamesBefore);
    // The game in progress counts in memory but not in the file: if the file says 10 games, memory
    // must say 11.
    EXPECT_EQ(gamesInMemoryWhenShown, gamesBefore + 1);
}

} // namespace
