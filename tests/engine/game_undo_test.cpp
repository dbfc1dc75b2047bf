// A game that is not kept gives back every byte of its players' records, with the program's
// statistics crediting its end (the game logs among it): an exhibition, a game of the
// all-star day, a game never played, each in a month of its own (a game reaches only its
// month's lines), a game refused at its set-up; and an alert writes players.dat as the set-up
// found it, also in a game that its creator plays through.
#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/randomscript.h"
#include "engine/GameInStep.h"
#include "league/League.h"
#include "league/RecordBook.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "stats/PlayerStatistics.h"
#include "support/EngineFixture.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLeagueUi.h"
#include "support/RecordingLogSink.h"

namespace {

constexpr int V = CEngineLeague::VISITING_TEAM;
constexpr int H = CEngineLeague::HOME_TEAM;

// Logs full, one short of full and half full, with every entry marked: the entries the end
// of a game adds then shift the full logs.
void MarkLogs(CEngineLeague& league) {
    for (int number : {V, H})
        for (int index = 0; index < CEngineLeague::ROSTER; ++index) {
            CPlayer& player = league.Player(number, index);
            const int kind = index % 3;
            player.m_battingLogCount = kind == 0 ? 200 : kind == 1 ? 199 : 100;
            player.m_pitchingLogCount = kind == 0 ? 130 : kind == 1 ? 129 : 65;
            auto* batting = reinterpret_cast<unsigned char*>(player.m_battingLog);
            for (std::size_t i = 0; i < sizeof player.m_battingLog; ++i)
                batting[i] = static_cast<unsigned char>(i * 7 + index);
            auto* pitching = reinterpret_cast<unsigned char*>(player.m_pitchingLog);
            for (std::size_t i = 0; i < sizeof player.m_pitchingLog; ++i)
                pitching[i] = static_cast<unsigned char>(i * 5 + index);
        }
}

class GameUndoTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedBook = std::move(g_recordBook);
        g_recordBook = std::make_unique<CRecordBook>();
        randomtest::Seed(23);
        MarkLogs(m_league);
        LayOut(m_league);
        m_before = Records();
    }
    void TearDown() override {
        g_recordBook = std::move(m_savedBook);
        randomtest::Reset();
    }

    // Both rosters' records, the visitors' first.
    std::vector<CPlayerRecord> Records() {
        std::vector<CPlayerRecord> records;
        for (int number : {V, H})
            for (int index = 0; index < CEngineLeague::ROSTER; ++index)
                records.push_back(m_league.Player(number, index).Record());
        return records;
    }
    void PutBackRecordsBefore() {
        std::size_t i = 0;
        for (int number : {V, H})
            for (int index = 0; index < CEngineLeague::ROSTER; ++index)
                m_league.Player(number, index).Record() = m_before[i++];
    }

    // The roster players whose record differs from the one before the game, by byte compare.
    int ChangedPlayers() {
        int changed = 0;
        std::size_t i = 0;
        for (int number : {V, H})
            for (int index = 0; index < CEngineLeague::ROSTER; ++index)
                changed += std::memcmp(&m_league.Player(number, index).Record(), &m_before[i++],
                                       PLAYER_RECORD_SIZE) != 0;
        return changed;
    }

    CRecordingLeagueUi m_ui;
    CRecordingLogSink m_logs;
    CRecordingStories m_stories;
    CEngineLeague m_league = LaidOutEngineLeague();
    CPlayerStatistics m_statistics;
    std::unique_ptr<CRecordBook> m_savedBook;
    std::vector<CPlayerRecord> m_before;
};

TEST_F(GameUndoTest, AGameThatIsNotKeptGivesBackEveryByte) {
    struct CCase {
        const char* name;
        bool nonCounting;
        int gameNumber;
        bool allStarDay;
        bool play;
        int month; // the game's month lines: April for March, September for October
    };
    const CCase cases[] = {
        {"an exhibition played to its end in March", true, 0, false, true, 3},
        {"an exhibition played to its end in August", true, 0, false, true, 8},
        {"a game of the all-star day played to its end in July", false, 7, true, true, 7},
        {"a counting game never played in October", false, 7, false, false, 10},
        {"a counting game never played in May", false, 7, false, false, 5},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        PutBackRecordsBefore();
        g_league->m_month = static_cast<int16_t>(c.month);
        g_league->m_allStarDay = 60;
        g_league->m_dayNumber = c.allStarDay ? 60 : 20;
        auto game = NewGameInStep(c.nonCounting, c.gameNumber);
        ASSERT_TRUE(game->m_ready);
        if (c.play) {
            game->Play();
            ASSERT_TRUE(game->m_gameOver);
            // The end was credited: every player who took part has new log entries.
            const CPlayer* starter = game->m_startingPitchers[HOME];
            EXPECT_NE(std::memcmp(starter->m_pitchingLog,
                                  m_before[static_cast<std::size_t>(starter->m_id) - 1].m_pitchingLog,
                                  sizeof starter->m_pitchingLog),
                      0);
        }
        EXPECT_GE(ChangedPlayers(), 18); // at least both lineups
        game.reset();
        std::size_t i = 0;
        for (int number : {V, H})
            for (int index = 0; index < CEngineLeague::ROSTER; ++index) {
                const CPlayer& player = m_league.Player(number, index);
                EXPECT_EQ(std::memcmp(&player.Record(), &m_before[i++], PLAYER_RECORD_SIZE), 0)
                    << "player " << player.m_id;
            }
    }
}

// A game refused at its set-up (the visitors have nobody fit to play) gives back what its
// finish changed: here the game status of a home player that the finish resets. A game that
// its creator plays through keeps its players only then, and gives them back the same.
TEST_F(GameUndoTest, AGameRefusedAtItsSetUpGivesBackEveryByte) {
    for (int index = 0; index < CEngineLeague::ROSTER; ++index)
        m_league.Player(V, index).m_healthStatus = GAME_STATUS_INJURED;
    m_league.Player(H, 12).m_healthStatus = GAME_STATUS_REMOVED;
    LayOut(m_league);
    m_before = Records();
    for (const bool playedThrough : {false, true}) {
        SCOPED_TRACE(playedThrough ? "played through" : "ordinary");
        auto game = CGameInStep(H, V, true, false, 7, playedThrough);
        ASSERT_FALSE(game->m_ready);
        game.reset();
        EXPECT_EQ(ChangedPlayers(), 0);
    }
}

// A quick game switched to display by an alert writes its players as the set-up found them,
// and plays on with their records as they are; so does a game its creator plays through. A
// game played through that was set up with every alert off keeps nothing to write, and shows
// none when an option is turned on during it.
TEST_F(GameUndoTest, AnAlertWritesThePlayersAsTheSetUpFoundThem) {
    struct CCase {
        const char* name;
        bool playedThrough;
        bool optionAtSetUp;
        bool alerted;
    };
    const CCase cases[] = {
        {"an ordinary quick game, the option turned on during it", false, false, true},
        {"a game played through, the option on at its set-up", true, true, true},
        {"a game played through, the option turned on during it", true, false, false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        PutBackRecordsBefore();
        LayOut(m_league);
        g_league->m_jumpIfEighteenStrikeouts = c.optionAtSetUp ? 1 : 0;
        auto game = CGameInStep(H, V, true, false, 7, c.playedThrough);
        ASSERT_TRUE(game->m_ready);
        CPlayer& regular = m_league.Player(V, 12);
        regular.m_seasonBatting.m_hits = 44;
        regular.m_injuryDays = 3;
        const std::vector<CPlayerRecord> during = Records();
        g_league->m_jumpIfEighteenStrikeouts = 1;
        game->m_pitcher->m_gamePitching.m_strikeouts = 18;
        CRecordingGameScreen screen;
        game->CheckSimulationAlerts();
        ASSERT_EQ(game->m_simulateUntil, c.alerted);
        std::size_t i = 0;
        for (int number : {V, H})
            for (int index = 0; index < CEngineLeague::ROSTER; ++index) {
                const CPlayer& player = m_league.Player(number, index);
                CPlayerRecord stored{};
                ASSERT_TRUE(ReadRecord(LeaguePath("players.dat"),
                                       int64_t{player.m_id} * static_cast<int64_t>(PLAYER_RECORD_SIZE),
                                       &stored, PLAYER_RECORD_SIZE));
                EXPECT_EQ(std::memcmp(&stored, &m_before[i], PLAYER_RECORD_SIZE), 0)
                    << "player " << player.m_id;
                EXPECT_EQ(std::memcmp(&player.Record(), &during[i], PLAYER_RECORD_SIZE), 0)
                    << "player " << player.m_id;
                ++i;
            }
        // Left without its finish: the next case starts from the records as they were.
        game->m_gameOver = false;
        game.reset();
    }
}

} // namespace
