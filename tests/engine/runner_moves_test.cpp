// Runner moves: forced runners, scorers and the walk-off rule.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "common/randomscript.h"
#include "support/RecordingGameSeams.h"

namespace {

// The number in the first three names is the count of bases asked for. A runner on second needs
// one base for third and two to score.
enum Move { FROM_FIRST_1, FROM_FIRST_2, FROM_FIRST_3, FROM_SECOND_TO_THIRD, FROM_SECOND_HOME, FROM_THIRD };

// One row gives the situation, the moves in the order they are made, and what is left. The batting
// team is 0 for the visitors and 1 for the home team.
struct MoveCase {
    const char* name;
    const char* bases; // "123": occupied bases before
    int inning, battingTeam, visitors, home, outcome;
    std::vector<Move> moves;
    int scorers;
    const char* basesAfter;
};

// Builds the same notation as the tables, in the order first, second, third, so the strings can be
// compared directly.
std::string Occupied(const CGameState& game) {
    std::string s;
    if (game.m_runnerOnFirst)
        s += '1';
    if (game.m_runnerOnSecond)
        s += '2';
    if (game.m_runnerOnThird)
        s += '3';
    return s;
}

TEST(RunnerMovesTest, MovesPushForcedRunnersAndStopAtTheWinningRun) {
    // A runner is pushed only if the one behind him needs his base: from "13" one base fills
    // second and leaves third alone. In the tied ninth the man from third scores the winning run,
    // so the man from second stops at third, giving "13". In the tenth the man sent home from
    // second pushes the winning run in ahead of him and stays on third himself, and the later move
    // finds nobody entitled to score.
    const MoveCase cases[] = {
        {"single base from first pushes second", "12", 1, 0, 0, 0, 1, {FROM_FIRST_1}, 0, "23"},
        {"single base from first leaves third", "13", 1, 0, 0, 0, 1, {FROM_FIRST_1}, 0, "23"},
        {"bases loaded, one base each", "123", 1, 0, 0, 0, 1, {FROM_FIRST_1}, 1, "23"},
        {"two bases from first scores second and third", "123", 1, 0, 0, 0, 2, {FROM_FIRST_2}, 2, "3"},
        {"three bases clears the bases", "123", 1, 0, 0, 0, 3, {FROM_FIRST_3}, 3, ""},
        {"second to third scores third", "23", 1, 0, 0, 0, 1, {FROM_SECOND_TO_THIRD}, 1, "3"},
        {"no runner, no move", "3", 1, 0, 0, 0, 1, {FROM_FIRST_1, FROM_SECOND_HOME}, 0, "3"},
        // Bottom of the ninth, tied: the winning run is all that scores.
        {"tied bottom 9th, runners from third and second",
         "123",
         9,
         1,
         4,
         4,
         1,
         {FROM_THIRD, FROM_SECOND_HOME},
         1,
         "13"},
        {"tied bottom 10th, second sent home", "23", 10, 1, 2, 2, 2, {FROM_SECOND_HOME, FROM_THIRD}, 1, "3"},
        {"trailing by one: tying and winning runs",
         "123",
         9,
         1,
         3,
         2,
         2,
         {FROM_THIRD, FROM_SECOND_HOME},
         2,
         "1"},
        {"top of the 9th has no walk-off", "123", 9, 0, 2, 2, 2, {FROM_THIRD, FROM_SECOND_HOME}, 2, "1"},
        {"a home run is exempt", "123", 9, 1, 4, 4, 4, {FROM_FIRST_3}, 3, ""},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayState play;
        CGameState& game = play.Game();
        play.SetHalfInning(c.inning, c.battingTeam);
        play.SetScore(c.visitors, c.home);
        const std::string bases = c.bases;
        auto runner = [&](int slot) { return &play.Batter(c.battingTeam, slot); };
        play.SetBases(bases.find('1') != std::string::npos ? runner(5) : nullptr,
                      bases.find('2') != std::string::npos ? runner(6) : nullptr,
                      bases.find('3') != std::string::npos ? runner(7) : nullptr);
        // The outcome has to be known before the runners move, because a home run is exempt from
        // stopping at the winning run.
        game.m_paOutcome = c.outcome;
        for (Move move : c.moves) {
            switch (move) {
            case FROM_FIRST_1:
                game.AdvanceRunnerFromFirst(1);
                break;
            case FROM_FIRST_2:
                game.AdvanceRunnerFromFirst(2);
                break;
            case FROM_FIRST_3:
                game.AdvanceRunnerFromFirst(3);
                break;
            case FROM_SECOND_TO_THIRD:
                game.AdvanceRunnerFromSecond(1);
                break;
            case FROM_SECOND_HOME:
                game.AdvanceRunnerFromSecond(2);
                break;
            case FROM_THIRD:
                game.ScoreRunnerFromThird();
                break;
            }
        }
        // Counts the runners who came home. The batter is not among them, so the home run with the
        // bases loaded gives 3 here.
        EXPECT_EQ(static_cast<int>(game.m_scoringLog.size()), c.scorers);
        EXPECT_EQ(Occupied(game), c.basesAfter);
    }
}

// The lead runner is announced first, since each base must be empty before the next man takes it.
// The number in each event code is the base the runner leaves: 3, 2, 1.
TEST(RunnerMovesTest, EachMoveIsAnnouncedButAHomeRunsScorersAreNot) {
    CRecordingAnnouncer announcer;
    CPlayState play;
    CGameState& game = play.Game();
    CPlayer* first = &play.Batter(0, 5);
    CPlayer* second = &play.Batter(0, 6);
    CPlayer* third = &play.Batter(0, 7);
    play.SetBases(first, second, third);
    game.m_paOutcome = OUTCOME_SINGLE;
    game.m_errorOnPlay = 1;
    game.AdvanceRunnerFromFirst(1);
    ASSERT_EQ(announcer.Events().size(), 3u);
    EXPECT_EQ(announcer.Events()[0].code, MakeEventCode(EV_RUNNER_ADVANCES, 3));
    EXPECT_EQ(announcer.Events()[0].movingRunner, third);
    EXPECT_EQ(announcer.Events()[1].code, MakeEventCode(EV_RUNNER_ADVANCES, 2));
    EXPECT_EQ(announcer.Events()[1].movingRunner, second);
    // The event already shows the bases after this runner's move.
    EXPECT_EQ(announcer.Events()[1].runnerOnThird, second);
    EXPECT_EQ(announcer.Events()[2].code, MakeEventCode(EV_RUNNER_ADVANCES, 1));
    EXPECT_EQ(announcer.Events()[2].runnerOnSecond, first);
    EXPECT_EQ(third->m_scoredWithoutError, 0); // scored on the error
    announcer.Clear();
    // The single has moved everybody up, so the bases are filled again for the home run.
    play.SetBases(first, second, third);
    game.m_errorOnPlay = 0;
    game.m_paOutcome = OUTCOME_HOME_RUN;
    game.AdvanceRunnerFromFirst(3);
    EXPECT_TRUE(announcer.Events().empty());
    EXPECT_EQ(third->m_scoredWithoutError, 1);
}

class WalkTest : public ::testing::Test {
protected:
    // The tests seed the shared random source, which must not carry over into other tests.
    void TearDown() override { randomtest::Reset(); }
};

// The batter takes first, and a runner moves only if every base behind him is occupied. With "13"
// the man on first goes to second and third base holds; with "2" nobody moves; with the bases
// loaded one run is forced in.
TEST_F(WalkTest, AWalkForcesOnlyTheRunnersWhoMustMove) {
    struct Case {
        const char* bases;
        int runs;
        const char* basesAfter;
    };
    const Case cases[] = {
        {"123", 1, "123"}, {"13", 0, "123"}, {"2", 0, "12"}, {"12", 0, "123"}, {"", 0, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bases);
        CPlayState play;
        CGameState& game = play.Game();
        const std::string bases = c.bases;
        CPlayer* third = bases.find('3') != std::string::npos ? &play.Batter(0, 7) : nullptr;
        play.SetBases(bases.find('1') != std::string::npos ? &play.Batter(0, 5) : nullptr,
                      bases.find('2') != std::string::npos ? &play.Batter(0, 6) : nullptr, third);
        // The same seed for every row, so the rows differ only in the bases.
        randomtest::Seed(3);
        game.ResolvePlateAppearance(OUTCOME_WALK);
        EXPECT_EQ(game.m_runs[VISITORS], c.runs);
        EXPECT_EQ(game.m_runsByInning[0][VISITORS], c.runs);
        EXPECT_EQ(Occupied(game), c.basesAfter);
        EXPECT_EQ(game.m_runnerOnFirst, game.m_batter);
        if (third != nullptr && c.runs == 0) {
            // The string "123" would also fit if another runner had reached third, so the man
            // himself is compared.
            EXPECT_EQ(game.m_runnerOnThird, third);
        }
    }
}

// The whole plate appearance is resolved here, not single moves. From 3-3 the single ends at 4,
// whereas the home run brings in three runners and the batter for 7.
TEST_F(WalkTest, TiedLastAtBatWithTheBasesLoaded) {
    struct Case {
        int outcome;
        int runsThisPlay;
    };
    // A single scores only the winning run; a grand slam scores four.
    for (const Case& c : {Case{OUTCOME_SINGLE, 1}, Case{OUTCOME_HOME_RUN, 4}}) {
        SCOPED_TRACE(c.outcome);
        CPlayState play;
        CGameState& game = play.Game();
        play.SetHalfInning(9, HOME);
        play.SetScore(3, 3);
        play.SetBases(&play.Batter(1, 5), &play.Batter(1, 6), &play.Batter(1, 7));
        randomtest::Seed(3);
        game.ResolvePlateAppearance(c.outcome);
        EXPECT_EQ(game.m_runs[HOME], 3 + c.runsThisPlay);
        EXPECT_EQ(game.m_runsThisPlay, c.runsThisPlay);
        // The batter is credited with one hit in both rows, even though the single's other runners
        // may no longer score.
        EXPECT_EQ(game.m_hits[HOME], 1);
    }
}

} // namespace
