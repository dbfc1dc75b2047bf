// Player generation drivers: whole batches, the slot a new player takes, the questions and
// the popup, minor-league filling, fillers, and what a failed write does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "common/randomscript.h"
#include "league/League.h"
#include "league/NameLists.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/PlayerRatingGeneration.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLeagueUi.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"
#include "support/WriteFailure.h"
#include "teamops/PlayerGeneration.h"
#include "teamops/RosterLevels.h"

#include "InStep.h"

namespace {
// Runs the player generators against a real temporary folder and checks both g_allPlayers in
// memory and players.dat on disk. The fixture sets up two short name lists, a league of 28 teams
// in April 2005 and a seeded random script. The tests then make players in batches or one at a
// time, mostly inside a step opened by RunInStep, and read back ids, flags, grades and the slot
// count. In both places the player with id n belongs to slot n, which is index n - 1 of
// g_allPlayers, so several tests check that relation after reuse, append and failure.
const char* const NAMES = "Adams 10\nBaker 10\nCarter 10\n";
const char* const FIRST_NAMES = "Al 10\nBen 10\n";

class PlayerGenerationTest : public ::testing::Test {
protected:
    PlayerGenerationTest() {
        m_folder.WriteFile("names.dat", NAMES);
        m_folder.WriteFile("fnames.dat", FIRST_NAMES);
        m_league->m_year = 2005;
        m_league->m_month = 4;
        m_league->m_day = 1;
        // Seeded for each test, so the players drawn do not depend on which tests ran before. The
        // destructor resets the script for the same reason.
        randomtest::Seed(7);
    }
    ~PlayerGenerationTest() override {
        randomtest::Reset();
        // The flags outlive the last player made; other tests expect them clear.
        g_generateWeakPlayer = 0;
        g_generateStarPlayer = 0;
    }

    std::string PlayersPath() const { return LeaguePath("players.dat"); }

    CTempProgramFolder m_folder;
    CRecordingLeagueUi m_ui;
    CTestLeague m_league{28};
    CTestPlayers m_players;
};

// Percents shown before players 5, 10, ... of a class of n.
std::vector<int> EveryFifth(int n) {
    // For a class of 140 the first steps are 500 / 140 = 3.57, shown as 4, then 1000 / 140 = 7.14,
    // shown as 7. The last is 100, which makes 28 entries.
    std::vector<int> percents;
    for (int i = 5; i <= n; i += 5)
        percents.push_back(RoundToInt(i * 100.0 / n));
    return percents;
}
} // namespace

TEST_F(PlayerGenerationTest, LeaguePlayersFillSlotsOneToTheEndAndCountThem) {
    {
        // The batch writes outside any step here, under this scope object, which ends before the
        // file is read back.
        CMakingLeagueFolder making;
        ASSERT_TRUE(GenerateLeaguePlayers(20));
    }
    // 840 is 42 times the 20 passed in, and the progress bar is expected to move 42 times: 2, 5, 7
    // and so on up to 100.
    EXPECT_EQ(ReadPlayerCount(), 840);
    EXPECT_EQ(g_league->m_freeAgencyRound, 1);
    EXPECT_EQ(g_league->m_isFreeAgencyPeriod, 0);
    std::vector<int> percents;
    for (int k = 1; k <= 42; ++k)
        percents.push_back(RoundToInt(k * 100.0 / 42));
    EXPECT_EQ(m_ui.ProgressOf("GENERATING PLAYERS"), percents);

    // The list is loaded again from the file, so the checks below see what was written and not
    // what the generator left in memory.
    LoadAllPlayers();
    ASSERT_EQ(g_allPlayers.size(), 840u);
    for (int id = 1; id <= 840; ++id) {
        const CPlayer& player = *g_allPlayers[static_cast<std::size_t>(id) - 1];
        ASSERT_EQ(player.m_id, id);
        EXPECT_EQ(player.m_isEmptySlot, 0);
        EXPECT_EQ(player.m_isDraftEligible, 1);
        EXPECT_EQ(player.m_isGeneratedProspect, 1);
        EXPECT_FALSE(player.LastName().empty());
        EXPECT_GE(player.m_experience, 1);
        // Experience counts from age 22 with a floor of one year: a man of 20 gets 1, a man of 30
        // gets 8. None of these players is a rookie with 0.
        EXPECT_EQ(player.m_experience, std::max(1, player.m_age - 22));
        EXPECT_EQ(player.m_isPitcher, player.m_position == 1 ? 1 : 0);
        EXPECT_EQ(player.m_contract.m_isBigLeague, 1);
        EXPECT_TRUE(player.m_contract.m_years >= 1 && player.m_contract.m_years <= 4);
        // The field is a signed 16-bit integer but holds an unsigned value. Without the cast a
        // large value would read as negative and fall into the minimum salary case below.
        const int value = static_cast<uint16_t>(player.m_overallValues[0]);
        // Both conditions are needed for the exact minimum: under five years of experience and a
        // value below 290. For everyone else 100000 is just the lower bound.
        if (player.m_experience < 5 && value < 290)
            EXPECT_EQ(player.m_contract.m_salary, 100000) << id;
        else
            EXPECT_GE(player.m_contract.m_salary, 100000) << id;
    }
}

TEST_F(PlayerGenerationTest, RookieClassOfATwentyEightTeamLeague) {
    // 140 rookies are five for each of the 28 teams of the fixture's league.
    ASSERT_TRUE(RunInStep(NextYearUndoneText(), [] { return GenerateRookies(); }));
    ASSERT_EQ(g_allPlayers.size(), 140u);
    EXPECT_EQ(ReadPlayerCount(), 140);
    EXPECT_EQ(m_ui.ProgressOf("GENERATING ROOKIES"), EveryFifth(140));
    int cutBelowPotential = 0;
    for (const auto& player : g_allPlayers) {
        // Regrading is done on a copy. The stored grades hold the potential from before the cut,
        // and regrading the player himself would overwrite the very numbers to compare with.
        CPlayer now = *player;
        ComputeRatingGrades(now);
        ComputeGradesFromRatings(now);
        const uint8_t* stored = player->m_isPitcher ? player->m_pitchingGrades : player->m_battingGrades;
        const uint8_t* current = player->m_isPitcher ? now.m_pitchingGrades : now.m_battingGrades;
        // A lower first grade after regrading shows that the ratings were cut while the stored
        // grade was not. Grades are coarse, so a cut player can keep the same grade. That is why
        // the test asks for more than 100 of the 140 and not for all of them.
        if (current[0] < stored[0])
            ++cutBelowPotential;
        EXPECT_EQ(player->m_experience, 0);
        EXPECT_TRUE(player->m_age >= 18 && player->m_age <= 24) << player->m_age;
        // The cut leaves the potential of the full player: talents are the 1..5 grades.
        for (int k = 0; k < 6; ++k) {
            // Index 2 is left out for pitchers, so a pitcher has five talents compared and a
            // batter six.
            const bool isTriplesOfAPitcher = player->m_isPitcher && k == 2; // no such talent
            if (!player->m_isPitcher) {
                EXPECT_EQ(player->m_battingTalent[k], player->m_battingGrades[k]);
            } else if (!isTriplesOfAPitcher) {
                EXPECT_EQ(player->m_pitchingTalent[k], player->m_pitchingGrades[k]);
            }
        }
    }
    EXPECT_GT(cutBelowPotential, 100);
    // The name lists last only for the batch.
    EXPECT_TRUE(g_lastNames.empty());
    EXPECT_TRUE(g_firstNames.empty());
}

TEST_F(PlayerGenerationTest, NewPlayerTakesAnEmptySlotInPlace) {
    CPlayer& first = m_players.Add(1, "One");
    CPlayer& middle = m_players.Add(2, "Two");
    CPlayer& last = m_players.Add(3, "Three");
    {
        CLayingOutLeague layingOut;
        for (int id = 1; id <= 3; ++id)
            ASSERT_TRUE(g_allPlayers[static_cast<std::size_t>(id) - 1]->Save(id));
        ASSERT_TRUE(WritePlayerCount(3));
    }
    // Set in memory after the save, so the file still holds player 2 as a normal player. The
    // generator must therefore look for empty slots in g_allPlayers.
    middle.m_isEmptySlot = 1;

    CPlayer* reused = RunInStep(FREE_AGENT_CREATION_UNDONE, [] { return GenerateRandomPlayer(false); });
    // The same object is refilled, not replaced, so pointers to it held elsewhere, such as in team
    // lists, stay valid.
    EXPECT_EQ(reused, &middle);
    EXPECT_EQ(middle.m_id, 2);
    EXPECT_EQ(middle.m_isEmptySlot, 0);
    // "Two" is not in the fixture's name list, so a different name shows that the old contents
    // were overwritten.
    EXPECT_NE(middle.LastName(), "Two");

    last.m_isEmptySlot = 1;
    EXPECT_EQ(RunInStep(MINOR_LEAGUE_FILLING_UNDONE,
                        [] {
                            // The temporary team lives until the end of the return statement,
                            // which is long enough for the call that takes it by reference.
                            return GenerateMinorLeaguePlayer(POSITION_KEY_CLOSER, ROSTER_LEVEL_AA,
                                                             *std::make_unique<CTeam>());
                        }),
              &last);
    EXPECT_EQ(last.m_id, 3);
    // The closer's key is turned into pitcher role 3, and the minor-league contract flag below
    // tells him from the big-league players of the first test.
    EXPECT_EQ(last.m_pitcherRole, 3);
    EXPECT_EQ(last.m_contract.m_isBigLeague, 0);
    // Two slots were reused, so the count has not moved. It grows just below, when no empty slot
    // is left and the player is appended as id 4.
    EXPECT_EQ(ReadPlayerCount(), 3);

    CPlayer* appended = RunInStep(NextYearUndoneText(), [] { return GenerateRandomPlayer(true); });
    ASSERT_NE(appended, nullptr);
    EXPECT_EQ(appended->m_id, 4);
    EXPECT_EQ(ReadPlayerCount(), 4);
    // Growing the list moves the owning pointers but not the players, so the reference taken at
    // the start still names slot 1.
    EXPECT_EQ(&first, g_allPlayers[0].get());
    for (std::size_t i = 0; i < g_allPlayers.size(); ++i)
        EXPECT_EQ(g_allPlayers[i]->m_id, static_cast<int>(i) + 1);

    // What is in memory is what the file holds.
    const CPlayerList inMemory = [] {
        // The list owns its players through unique pointers and cannot be copied as a whole, so
        // each player is copied into a new object.
        CPlayerList copy;
        for (const auto& p : g_allPlayers)
            copy.push_back(std::make_unique<CPlayer>(*p));
        return copy;
    }();
    CPlayerList loaded;
    LoadAllPlayers(loaded);
    ASSERT_EQ(loaded.size(), 4u);
    // Starts at index 1 because players 2 to 4 are the ones the generators made; player 1 was
    // saved by the test itself.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(loaded[static_cast<std::size_t>(i)]->FullName(),
                  inMemory[static_cast<std::size_t>(i)]->FullName());
}

TEST_F(PlayerGenerationTest, CreatedPlayerAsksAboutTheRookieDraft) {
    struct CCase {
        bool youngster;
        bool intoDraft;
    };
    for (const CCase c : {CCase{false, true}, CCase{false, false}, CCase{true, true}, CCase{true, false}}) {
        // Cleared on each round, so the check at its end sees the events of that round alone.
        m_ui.ClearEvents();
        const std::size_t before = g_allPlayers.size();
        CPlayer* player = RunInStep(FREE_AGENT_CREATION_UNDONE,
                                    [&c] { return GenerateCreatedPlayer(c.youngster, 6, c.intoDraft); });
        ASSERT_NE(player, nullptr);
        // No slot is empty in any of the four rounds, so each player is appended, with ids running
        // from 1 to 4.
        EXPECT_EQ(player->m_id, static_cast<int>(before) + 1);
        EXPECT_EQ(player->m_position, 6);
        // The draft choice decides the experience, not the youngster flag: a youngster kept out of
        // the draft still has at least one year, and an older man put into it has none.
        if (c.intoDraft)
            EXPECT_EQ(player->m_experience, 0);
        else
            EXPECT_GE(player->m_experience, 1);
        // Nothing is asked in the step.
        EXPECT_TRUE(m_ui.Events().empty());
    }
    EXPECT_EQ(ReadPlayerCount(), 4);
}

// players.dat at its 32,767 slots (its count says so; the slots past the few players the
// fixture holds are not read): a created player and the year's rookies take the empty slots,
// and once every slot holds a player nothing more is made: the created player not at all (the
// screen says why before it asks anything), the rest of the rookies told once after the step.
TEST_F(PlayerGenerationTest, AtTheLastSlotNewPlayersTakeTheEmptySlotsAndTheRestIsTold) {
    for (int id = 1; id <= 4; ++id)
        m_players.Add(id, "Taken" + std::to_string(id));
    {
        CLayingOutLeague layingOut;
        for (int id = 1; id <= 4; ++id)
            ASSERT_TRUE(g_allPlayers[static_cast<std::size_t>(id) - 1]->Save(id));
        // The count claims every slot is in use although four records were written. Appending is
        // thereby ruled out, and new players can go only into slots flagged empty.
        ASSERT_TRUE(WritePlayerCount(MAX_PLAYER_SLOTS));
    }
    CPlayer& second = *g_allPlayers[1];
    CPlayer& fourth = *g_allPlayers[3];
    second.m_isEmptySlot = 1;
    fourth.m_isEmptySlot = 1;
    EXPECT_TRUE(HasRoomForAnotherPlayer());
    CPlayer* created =
        RunInStep(FREE_AGENT_CREATION_UNDONE, [] { return GenerateCreatedPlayer(false, 6, false); });
    // With slots 2 and 4 both empty, the lower one is taken first. Slot 4 is left for the rookies.
    EXPECT_EQ(created, &second);
    EXPECT_EQ(second.m_isEmptySlot, 0);
    EXPECT_EQ(second.m_position, 6);
    EXPECT_EQ(ReadPlayerCount(), MAX_PLAYER_SLOTS);
    EXPECT_EQ(g_allPlayers.size(), 4u);

    // The class of 28 teams: one slot left for 140 rookies.
    m_ui.ClearEvents();
    // Running out of room is not a failure: the call returns true with one rookie made, and the
    // step keeps him.
    EXPECT_TRUE(RunInStep(NextYearUndoneText(), [] { return GenerateRookies(); }));
    EXPECT_EQ(fourth.m_isEmptySlot, 0);
    EXPECT_EQ(fourth.m_experience, 0);
    EXPECT_FALSE(HasRoomForAnotherPlayer());
    EXPECT_TRUE(m_ui.Messages().empty()) << "told inside the step";
    // The message was put off until after the commit, so it first appears here. The number in it
    // is 140 - 1 = 139.
    RunAfterCommits();
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{std::string(NO_ROOM_FOR_PLAYER_TITLE) + "|139 of the year's "
                                                                                              "140 rookies were not "
                                                                                              "made. " +
                                                        NO_ROOM_FOR_PLAYER_TEXT});

    // No slot at all: nothing is made or written.
    const std::optional<std::string> file = ReadWholeFile(PlayersPath());
    EXPECT_EQ(RunInStep(FREE_AGENT_CREATION_UNDONE, [] { return GenerateCreatedPlayer(true, 10, true); }), nullptr);
    EXPECT_EQ(ReadWholeFile(PlayersPath()), file);
    EXPECT_EQ(g_allPlayers.size(), 4u);
}

TEST_F(PlayerGenerationTest, LeavingThePositionPopupCreatesNothing) {
    // A scripted position of 0 stands for leaving the popup. AskCreatedPlayer then returns false
    // before it reaches the draft question.
    m_ui.ScriptNewPlayerPosition(0);
    CCreatedPlayerChoice choice;
    EXPECT_FALSE(AskCreatedPlayer(choice));
    ASSERT_EQ(m_ui.Events().size(), 1u); // the popup, no question
    EXPECT_EQ(m_ui.Events()[0].kind, CLeagueUiEvent::NEW_PLAYER_POSITION);

    // The questions, then the player made in the step.
    m_ui.ClearEvents();
    m_ui.ScriptNewPlayerPosition(1);
    m_ui.ScriptYesNo(false);
    ASSERT_TRUE(AskCreatedPlayer(choice));
    ASSERT_EQ(m_ui.Events().size(), 2u);
    EXPECT_EQ(m_ui.Events()[1].line1, "Make him available for rookie draft ?");
    EXPECT_EQ(m_ui.Events()[1].line2, "(Normal free agent otherwise)");
    // Asking and making are separate: the answers sit in the choice, and neither the list nor the
    // file exists as more than empty until CreatePlayerFromMenu runs in a step.
    EXPECT_TRUE(g_allPlayers.empty());
    EXPECT_FALSE(FileExists(PlayersPath()));
    CPlayer* pitcher =
        RunInStep(FREE_AGENT_CREATION_UNDONE, [&choice] { return CreatePlayerFromMenu(false, choice); });
    ASSERT_NE(pitcher, nullptr);
    EXPECT_EQ(pitcher->m_isPitcher, 1);
    EXPECT_EQ(ReadPlayerCount(), 1);
}

TEST_F(PlayerGenerationTest, FillerIsMadeInMemoryOnly) {
    // Keys up to 10 are field positions, and 11 to 13 are pitchers whose role is the key less 10:
    // key 13 gives role 3. The ids from 10002 up show that a filler keeps the id it is given, with
    // no slot behind it.
    for (int key : {2, 9, 11, 12, 13}) {
        CPlayer filler;
        RerollPlayer(2, key, 10000 + key, nullptr, filler);
        EXPECT_EQ(filler.m_id, 10000 + key);
        EXPECT_TRUE(filler.LastName().empty());
        EXPECT_EQ(filler.m_isPitcher, key > 10 ? 1 : 0);
        if (key > 10) {
            EXPECT_EQ(filler.m_pitcherRole, key - 10);
        }
        for (int16_t value : filler.m_overallValues)
            EXPECT_EQ(value, 0);
    }
    EXPECT_TRUE(g_allPlayers.empty());
    EXPECT_FALSE(FileExists(PlayersPath()));
}

// The farm games hand one filler object from game to game under the same ids: its lines,
// found derived in one game, must be derived again for the next player drawn into it.
TEST_F(PlayerGenerationTest, AFillerDrawnAgainUnderItsIdHasItsOwnLinesDerived) {
    // Kept lines are dropped before and after, so that neither this test nor a later one meets
    // lines derived for another player under id 10000.
    ratingstest::ForgetDerivedLines();
    const CTrustedPlayerMarks trusted;
    CPlayer filler;
    for (int game = 0; game < 3; ++game) {
        // Reset to a default player first, so nothing of the last game's draw survives in the
        // object; what could survive is whatever is kept under the id.
        filler = CPlayer{};
        RerollPlayer(2, 7, 10000, nullptr, filler);
        DeriveStoredRatingLinesByMark(filler);
        // Worked out with nothing kept, as a player without an id is.
        CPlayer fresh = filler;
        fresh.m_id = 0;
        DeriveStoredRatingLines(fresh);
        // The id goes back before the comparison, which takes in every byte of the player and
        // would otherwise differ by the id alone.
        fresh.m_id = filler.m_id;
        EXPECT_EQ(std::memcmp(&fresh, &filler, sizeof(CPlayer)), 0) << "game " << game;
    }
    ratingstest::ForgetDerivedLines();
}

// A filler skips the gradings that its reduction does over: it must come out exactly as a
// filler graded in full after the cut (grades, work lines, values zeroed), byte for byte.
TEST_F(PlayerGenerationTest, FillerIsGradedAsAFullGradingAfterTheCutLeavesIt) {
    for (int level : {1, 2, 3})
        for (int key : {2, 6, 8, 11, 12, 13}) {
            CPlayer filler;
            RerollPlayer(level, key, 10000 + key, nullptr, filler);
            CPlayer full;
            // Just the record and the two recent lines are carried over. The full grading must
            // rebuild the rest from them.
            full.Record() = filler.Record();
            full.m_recentBatting = filler.m_recentBatting;
            full.m_recentPitching = filler.m_recentPitching;
            // The order matters: the grades come from the cut ratings, the overall values are
            // computed next, and the values are zeroed last because a filler carries none.
            ComputeRatingGrades(full);
            ComputeOverallValues(full);
            std::fill(std::begin(full.m_overallValues), std::end(full.m_overallValues), int16_t{0});
            SCOPED_TRACE("level " + std::to_string(level) + " key " + std::to_string(key));
            EXPECT_EQ(std::memcmp(&full.Record(), &filler.Record(), sizeof(CPlayerRecord)), 0);
            EXPECT_EQ(std::memcmp(&full.m_recentBatting, &filler.m_recentBatting, sizeof(CBattingLine)), 0);
            EXPECT_EQ(std::memcmp(&full.m_recentPitching, &filler.m_recentPitching, sizeof(CPitchingLine)),
                      0);
        }
}

TEST_F(PlayerGenerationTest, ClubCountsDecideWhatIsMade) {
    // AAA holds six starters and no closer.
    CTeam team;
    team.SetAbbreviation("TST");
    {
        CLayingOutLeague layingOut;
        for (int id = 1; id <= 6; ++id) {
            m_players.Add(id, "Starter", 300, 1, 1);
            ASSERT_TRUE(g_allPlayers[static_cast<std::size_t>(id) - 1]->Save(id));
            // Each starter stands twice, in the organisation and on AAA. The filling has to count
            // those on the level when it decides what is missing.
            team.SetPlayerSlot(id - 1, id);
            team.SetPlayerSlot(AAA_SLOTS.first + id - 1, id);
        }
        ASSERT_TRUE(WritePlayerCount(6));
    }
    ASSERT_TRUE(RunInStep(MINOR_LEAGUE_FILLING_UNDONE,
                          [&team] { return FillMinorLeagueLevel(team, MINOR_CLUB_AAA); }));

    // Indexed by position key, with 13 for the closer as the highest, hence 14 places.
    int byKey[14] = {};
    // The first six players are the test's own starters, so counting begins with the first one the
    // filling made.
    for (std::size_t i = 6; i < g_allPlayers.size(); ++i) {
        const CPlayer& player = *g_allPlayers[i];
        ++byKey[GetPlayerPositionKey(player)];
        EXPECT_GE(team.FindSlot(ORGANIZATION_SLOTS, player.m_id), 0);
        EXPECT_EQ(player.m_experience, 0);
    }
    // The six starters already cover their key, so none is added. The expected new men are 1
    // closer, 5 middle relievers, 2 at key 2 and 7 at keys 3 to 9: 15, which with the six makes
    // 21.
    EXPECT_EQ(byKey[POSITION_KEY_STARTER], 0);
    EXPECT_EQ(byKey[POSITION_KEY_CLOSER], 1);
    EXPECT_EQ(byKey[POSITION_KEY_MIDDLE_RELIEVER], 5);
    EXPECT_EQ(byKey[2], 2);
    for (int key = 3; key <= 9; ++key)
        EXPECT_EQ(byKey[key], 1) << key;
    EXPECT_EQ(m_ui.Events().front().kind, CLeagueUiEvent::PLEASE_WAIT);
    EXPECT_EQ(m_ui.Events().front().line1, "GENERATING PLAYERS");
}

TEST_F(PlayerGenerationTest, FullOrganisationEndsTheFilling) {
    CTeam team;
    for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot)
        team.SetPlayerSlot(slot, 30000); // names nobody, but takes the slot
    // Called without a step, since a full organisation leaves nothing to write. It returns true:
    // no free slot ends the work without counting as a failure.
    EXPECT_TRUE(FillMinorLeagueRosters(team));
    EXPECT_TRUE(g_allPlayers.empty());
    EXPECT_FALSE(FileExists(PlayersPath()));
}

TEST_F(PlayerGenerationTest, BatchStopsAtTheFirstFailedWrite) {
    // Room for slot 0 and three records.
    {
        CMakingLeagueFolder making;
        // Slot 0 holds no player, so four records' worth of bytes takes ids 1 to 3. The write of
        // the fourth player fails, and the count must stay at 3.
        CWriteFailure fullDisk(4 * PLAYER_RECORD_SIZE);
        EXPECT_FALSE(GenerateLeaguePlayers(2));
    }
    EXPECT_EQ(ReadPlayerCount(), 3);
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{FailedSaveMessage(PlayersPath())});

    m_ui.ClearEvents();
    LoadAllPlayers();
    ASSERT_EQ(g_allPlayers.size(), 3u);
    // The rookies are made in the change of year's step: the failed write fails the step, which
    // is undone whole at its commit and told once, naming the file and the step.
    {
        // The file already fills this limit, so the first rookie, who would be id 4, cannot be
        // written.
        CWriteFailure fullDisk(4 * PLAYER_RECORD_SIZE);
        CLeagueStep step(NextYearUndoneText());
        // The result is not looked at here: the step itself remembers the failed write, and Commit
        // returns false for it.
        GenerateRookies();
        EXPECT_FALSE(step.Commit());
    }
    // The undo covers memory as well as the file: rookies added to the list during the step are
    // gone again.
    EXPECT_EQ(g_allPlayers.size(), 3u);
    EXPECT_EQ(ReadPlayerCount(), 3);
    EXPECT_EQ(m_ui.Messages(),
              std::vector<std::string>{"Could not save file :|players.dat (the file would be larger "
                                       "than the system allows). The change to the next year "
                                       "(2006) has been undone."});
}

TEST_F(PlayerGenerationTest, InsertPlayerAtAppendsOrFillsInPlace) {
    CPlayer& existing = m_players.Add(1, "Old");
    auto made = std::make_unique<CPlayer>();
    made->SetLastName("New");
    CPlayer* raw = made.get();
    // Index 1 equals the size of the list, so this is an append, and the id is set to the index
    // plus one.
    EXPECT_EQ(InsertPlayerAt(1, std::move(made)), raw); // an append keeps the object
    EXPECT_EQ(raw->m_id, 2);

    auto replacement = std::make_unique<CPlayer>();
    replacement->SetLastName("Other");
    // An index in use moves the contents into the player already there. The returned pointer is
    // the old object, not the one passed in.
    EXPECT_EQ(InsertPlayerAt(0, std::move(replacement)), &existing);
    EXPECT_EQ(existing.LastName(), "Other");
    // A negative index is refused with a null result, and the list keeps its two players.
    EXPECT_EQ(InsertPlayerAt(-1, std::make_unique<CPlayer>()), nullptr);
    EXPECT_EQ(g_allPlayers.size(), 2u);
}

TEST_F(PlayerGenerationTest, MissingNameFilesGiveEmptyNames) {
    // The fixture's constructor wrote both lists, so they have to be removed before the batch
    // loads them. The batch still succeeds, with blank names.
    RemoveFile(ProgramPath("names.dat"));
    RemoveFile(ProgramPath("fnames.dat"));
    ASSERT_TRUE(RunInStep(NextYearUndoneText(), [] { return GenerateRookies(); }));
    for (const auto& player : g_allPlayers) {
        EXPECT_TRUE(player->LastName().empty());
        EXPECT_TRUE(player->FirstName().empty());
    }
}
