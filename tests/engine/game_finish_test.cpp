// The finish of a game: what a finished counting game books and saves, and what a
// non-counting or unfinished game gives back.
#include <cstring>

#include <gtest/gtest.h>

#include "common/randomscript.h"
#include "engine/GameInStep.h"
#include "league/League.h"
#include "league/startup.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/EngineFixture.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLeagueUi.h"

namespace {

// These are the team numbers in the league's files, used with league.Team, league.Player and Load.
// A game names its sides by VISITORS and HOME instead, so the two pairs must not be mixed.
constexpr int V = CEngineLeague::VISITING_TEAM;
constexpr int H = CEngineLeague::HOME_TEAM;

// Reads from players.dat rather than from memory, so it shows what was really saved. Records lie
// in id order: the one for id 3 starts at 3 * PLAYER_RECORD_SIZE, worked out in 64 bits.
CPlayerRecord StoredRecord(int id) {
    CPlayerRecord record{};
    ReadRecord(LeaguePath("players.dat"), int64_t{id} * static_cast<int64_t>(PLAYER_RECORD_SIZE), &record,
               PLAYER_RECORD_SIZE);
    return record;
}

// A newly loaded team holds the stored value, whatever the team objects in memory say.
int StoredNextStarter(int number) {
    CTeam team;
    team.Load(number);
    return team.m_nextStarter;
}

// The members are built before SetUp runs, so the seed covers the games of a test but not the
// laying out of the league.
class GameFinishTest : public ::testing::Test {
protected:
    void SetUp() override { randomtest::Seed(31); }
    // The bulk flag is global: cleared here, it cannot leak into the next test even when an ASSERT
    // leaves a test early.
    void TearDown() override {
        randomtest::Reset();
        g_bulkSimulation = false;
    }

    CRecordingLeagueUi ui;
    CRecordingStatistics statistics;
    CEngineLeague league = LaidOutEngineLeague();
};

TEST_F(GameFinishTest, FinishedCountingGameBooksAndSaves) {
    league.Team(H).m_nextStarter = 5;
    league.Team(H).m_spotStartPct = 1;
    league.Team(V).m_nextStarter = 2;
    // A game loads its teams from the files, so changes to the teams must be laid out again before
    // it is set up.
    LayOut(league);
    auto game = NewGameInStep();
    ASSERT_TRUE(game->m_ready);
    game->Play();
    ASSERT_TRUE(game->m_gameOver);
    CPlayer* homeStarter = game->m_startingPitchers[HOME];
    // Noted now because the finish clears the game lines; afterwards this count reads 0.
    const int pitches = homeStarter->m_gamePitches;
    ASSERT_GT(pitches, 0);
    CPlayer& hurt = league.Player(V, 20);
    // Both marks are set after the last play, so only the finish can act on them: the man playing
    // hurt becomes day-to-day, the tired one stays tired.
    hurt.m_playingHurt = 1;
    CPlayer& tired = league.Player(H, 7);
    tired.m_healthStatus = GAME_STATUS_TIRED;
    // Past his pitch limit the starter tired during the game and stays tired; otherwise he
    // was in the game or taken out and is available again.
    const int starterStatus = homeStarter->m_healthStatus;
    ASSERT_TRUE(starterStatus == GAME_STATUS_IN_GAME || starterStatus == GAME_STATUS_REMOVED ||
                starterStatus == GAME_STATUS_TIRED)
        << starterStatus;
    // Letting go of the game runs its finish, so everything checked below happens here.
    // homeStarter stays valid, since the players belong to the league and not to the game.
    game.reset();

    // Box score, standings and feats, in the finishing order.
    std::vector<CStatisticsCall::Kind> end;
    // Takes BOX_SCORE and every kind numbered after it, besides the two named ones, so an
    // unexpected call of a later kind would also break the comparison.
    for (const CStatisticsCall& call : statistics.Calls())
        if (call.kind >= CStatisticsCall::BOX_SCORE || call.kind == CStatisticsCall::STANDINGS ||
            call.kind == CStatisticsCall::FEATS)
            end.push_back(call.kind);
    EXPECT_EQ(end, (std::vector<CStatisticsCall::Kind>{CStatisticsCall::BOX_SCORE, CStatisticsCall::STANDINGS,
                                                       CStatisticsCall::FEATS}));
    EXPECT_EQ(statistics.OfKind(CStatisticsCall::BOX_SCORE).at(0).values, std::vector<int>{1});

    // The rotations moved on (the last of five wraps to the first) and were saved.
    EXPECT_EQ(StoredNextStarter(H), 1);
    EXPECT_EQ(StoredNextStarter(V), 3);
    // The pitchers' work and the day's statuses, saved with the players.
    EXPECT_EQ(homeStarter->m_todaysPitches, std::min(pitches, 255));
    EXPECT_EQ(StoredRecord(homeStarter->m_id).m_todaysPitches, homeStarter->m_todaysPitches);
    EXPECT_EQ(homeStarter->m_healthStatus,
              starterStatus == GAME_STATUS_TIRED ? GAME_STATUS_TIRED : GAME_STATUS_AVAILABLE);
    EXPECT_EQ(hurt.m_healthStatus, GAME_STATUS_DAY_TO_DAY);
    EXPECT_EQ(tired.m_healthStatus, GAME_STATUS_TIRED);
    // Read back from the file: the game counted for the home catcher at the set-up has reached the
    // disk.
    EXPECT_EQ(StoredRecord(league.Id(H, 10)).m_seasonBatting.m_games, 1);
    // The game lines are gone.
    EXPECT_EQ(homeStarter->m_gamePitches, 0);
    EXPECT_EQ(league.Player(H, 10).m_gameBatting.m_plateAppearances, 0);
}

// The pitches of a game are held in 16 bits but the day's in one byte. Cut to a byte, 300 would
// become 300 - 256 = 44, a light day's work; it has to stop at 255. The last row shows that a real
// 44 stays 44.
TEST_F(GameFinishTest, TodaysPitchesSaturateAtOneByte) {
    for (const auto& [thrown, stored] :
         std::vector<std::pair<int, int>>{{300, 255}, {255, 255}, {254, 254}, {44, 44}}) {
        auto game = NewGameInStep();
        ASSERT_TRUE(game->m_ready);
        // Asked of the game in every round, because the finish of the round before moved the
        // rotation on to another starter.
        CPlayer* starter = game->m_startingPitchers[HOME];
        starter->m_gamePitches = static_cast<uint16_t>(thrown);
        // Marking the game as over is enough for the finish to book it, so the count set by hand
        // is the one that is stored.
        game->m_gameOver = true;
        game.reset();
        EXPECT_EQ(starter->m_todaysPitches, stored) << thrown;
    }
}

TEST_F(GameFinishTest, BulkSimulationSavesTeamsButNotPlayers) {
    // Must be set before the finish, which then leaves the players' file to the step around the
    // whole run.
    g_bulkSimulation = true;
    // The run's step, which writes the players as it commits.
    CLeagueStep run("The simulated days were interrupted and have been undone.");
    auto game = NewGameInStep();
    ASSERT_TRUE(game->m_ready);
    game->Play();
    // Started only after the play, so the journal holds the writes of the finish alone; it is
    // taken again before the run commits, as the commit writes the players.
    filetest::StartJournal();
    game.reset();
    const auto writes = filetest::TakeJournal();
    filetest::StopJournal();
    bool teams = false, players = false;
    for (const CFileWriteEvent& write : writes) {
        // One matching write sets a flag for good. The team file must be found, which also proves
        // that the journal was recording when no players' write turned up.
        teams = teams || write.path.find("Teams.dat") != std::string::npos;
        players = players || write.path.find("players.dat") != std::string::npos;
    }
    EXPECT_TRUE(teams);
    EXPECT_FALSE(players);
    EXPECT_TRUE(run.Commit());
    // The rotation moved from the first starter to the second, and the run's commit kept that.
    EXPECT_EQ(StoredNextStarter(H), 2);
}

// The set-up clears fatigue and the play changes the season lines, so each player is compared with
// a copy of his record taken before the game.
TEST_F(GameFinishTest, NonCountingGameGivesEveryParticipantBackAsHeWas) {
    // A change made before the game and never written must survive it.
    CPlayer& regular = league.Player(V, 16);
    regular.m_seasonBatting.m_hits = 77;
    league.Player(H, 3).m_recentPitches[2] = 60;
    std::vector<CPlayerRecord> before;
    // The copies lie in one list, visitors first; the loop after the game must go through teams
    // and players in the same order for i to match.
    for (int number : {V, H})
        for (int index = 0; index < CEngineLeague::ROSTER; ++index)
            before.push_back(league.Player(number, index).Record());
    auto game = NewGameInStep(true, 0);
    ASSERT_TRUE(game->m_ready);
    game->Play();
    ASSERT_TRUE(game->m_gameOver);
    // The game did change his record, so the comparison below is not true merely because nothing
    // happened.
    EXPECT_NE(regular.m_seasonBatting.m_games, 0);
    game.reset();
    std::size_t i = 0;
    for (int number : {V, H})
        for (int index = 0; index < CEngineLeague::ROSTER; ++index) {
            CPlayer& player = league.Player(number, index);
            // Comparing the whole record byte by byte also catches a change in a field that no
            // line here names.
            EXPECT_EQ(std::memcmp(&player.Record(), &before[i++], PLAYER_RECORD_SIZE), 0) << player.m_id;
            EXPECT_EQ(player.m_gameBatting.m_plateAppearances, 0);
            EXPECT_EQ(player.m_responsiblePitcher, nullptr);
        }
    EXPECT_EQ(regular.m_seasonBatting.m_hits, 77);
    EXPECT_TRUE(statistics.OfKind(CStatisticsCall::STANDINGS).empty());
    EXPECT_TRUE(statistics.OfKind(CStatisticsCall::BOX_SCORE).empty()); // an exhibition, quick-simulated
    // An exhibition uses up nobody's turn: the first starter is still next.
    EXPECT_EQ(StoredNextStarter(H), 1);
}

TEST_F(GameFinishTest, UnfinishedCountingGameGivesItsPlayersBack) {
    CPlayer& regular = league.Player(V, 16);
    // A copy, not a reference, so the game cannot change it along with the player.
    const CPlayerRecord before = regular.Record();
    auto game = NewGameInStep();
    ASSERT_TRUE(game->m_ready);
    // The set-up alone already books a game for the starting lineup; the finish has to take that
    // back when the game was not played to its end.
    EXPECT_EQ(regular.m_seasonBatting.m_games, 1);
    game.reset(); // never played
    EXPECT_EQ(std::memcmp(&regular.Record(), &before, PLAYER_RECORD_SIZE), 0);
    EXPECT_TRUE(statistics.OfKind(CStatisticsCall::STANDINGS).empty());
    EXPECT_EQ(StoredNextStarter(H), 1);
}

// An empty home roster makes the set-up refuse the game. The counting round then keeps a later
// change to a player, while the non-counting round puts back the snapshot taken at the set-up.
TEST_F(GameFinishTest, RefusedAtTheRosterCheckACountingGameRestoresNothing) {
    for (int slot = ACTIVE_ROSTER_SLOTS.first; slot < ACTIVE_ROSTER_SLOTS.end(); ++slot)
        league.Team(H).m_playerSlots[slot] = 0;
    LayOut(league);
    for (bool nonCounting : {false, true}) {
        SCOPED_TRACE(nonCounting);
        CPlayer& regular = league.Player(V, 16);
        regular.m_recentPitches[0] = 5;
        auto game = NewGameInStep(nonCounting, nonCounting ? 0 : 7);
        ASSERT_FALSE(game->m_ready);
        regular.m_seasonBatting.m_hits = 12; // changed after the set-up's snapshot
        game.reset();
        // A non-counting game gives back the snapshot (and the fatigue it cleared).
        EXPECT_EQ(regular.m_seasonBatting.m_hits, nonCounting ? 0 : 12);
        EXPECT_EQ(regular.m_recentPitches[0], 5);
        // The first round leaves 12 hits behind. Without this line the second round's snapshot
        // would hold 12 too, and its expected 0 would fail.
        regular.m_seasonBatting.m_hits = 0;
    }
}

} // namespace
