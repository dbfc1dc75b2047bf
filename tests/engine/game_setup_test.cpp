// The set-up of a game from the league's files: teams, roster checks, starters, lineups and
// the first batter, and the games it refuses.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/randomscript.h"
#include "engine/GameInStep.h"
#include "league/League.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/EngineFixture.h"
#include "support/LostLeagueFolder.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLeagueUi.h"

namespace {

// Team numbers for the league's files and rosters; the arrays of a game are indexed by VISITORS
// and HOME.
constexpr int V = CEngineLeague::VISITING_TEAM;
constexpr int H = CEngineLeague::HOME_TEAM;

// A game reads its teams from the files, so a test that changes a team must call LayOut before it
// makes the game. ui collects the messages a refusal shows.
class GameSetUpTest : public ::testing::Test {
protected:
    void SetUp() override { randomtest::Seed(21); }
    void TearDown() override { randomtest::Reset(); }

    CRecordingLeagueUi ui;
    CEngineLeague league = LaidOutEngineLeague();
};

TEST_F(GameSetUpTest, QuickGameIsReadyWithStartersLineupsAndTheFirstBatter) {
    // Without arguments this is a counting game with number 7, the number in the name of its log.
    auto game = NewGameInStep();
    ASSERT_TRUE(game->m_ready);
    EXPECT_TRUE(ui.Messages().empty());
    // Roster index 0 is the first man of the rotation: the next starter counts from 1 and the
    // roster from 0.
    CPlayer& homeStarter = league.Player(H, 0);
    CPlayer& visitingStarter = league.Player(V, 0);
    EXPECT_EQ(game->m_startingPitchers[HOME], &homeStarter);
    EXPECT_EQ(game->m_startingPitchers[VISITORS], &visitingStarter);
    // The visitors bat first, so the home starter takes the mound.
    EXPECT_EQ(game->m_pitcher, &homeStarter);
    EXPECT_EQ(homeStarter.m_healthStatus, GAME_STATUS_IN_GAME);
    EXPECT_EQ(game->m_pitchersUsed[HOME], std::vector<CPlayer*>{&homeStarter});
    // No designated hitter: the pitcher bats ninth.
    EXPECT_FALSE(game->m_useDH);
    EXPECT_EQ(game->m_pitcherBattingSlot[VISITORS], 8);
    EXPECT_EQ(LineupSlot(*game->m_teams[VISITORS], 8).m_playerId, visitingStarter.m_id);
    EXPECT_EQ(LineupSlot(*game->m_teams[VISITORS], 8).m_position, POSITION_PITCHER);
    EXPECT_EQ(game->m_batter, &league.Player(V, 16));
    // GetFielder takes the position number. In this league a regular's roster index is his
    // position plus 8: the catcher is 2 + 8 = 10, the right fielder 9 + 8 = 17.
    EXPECT_EQ(game->GetFielder(2), &league.Player(H, 10));
    EXPECT_EQ(game->GetFielder(9), &league.Player(H, 17));
    EXPECT_EQ(game->m_inning, 1);
    EXPECT_EQ(game->m_inningsPlayed, 1);
    EXPECT_EQ(game->m_battingTeam, VISITORS);
    EXPECT_FALSE(game->m_settingUp);
    EXPECT_FALSE(game->m_outOfTownScoreboard);
    for (int flag : game->m_humanControl)
        EXPECT_EQ(flag, 0);
    // Game counts of the starting lineup.
    CPlayer& catcher = league.Player(H, 10);
    // Games are booked at the set-up, before the first pitch, in the season line and in each split
    // that fits the game.
    EXPECT_EQ(catcher.m_seasonBatting.m_games, 1);
    EXPECT_EQ(catcher.m_seasonBatting.m_gamesStarted, 1);
    // The fielding lines are indexed by position number: 2 for the catcher here, 1 for the pitcher
    // below.
    EXPECT_EQ(catcher.m_fielding[2].m_games, 1);
    EXPECT_EQ(catcher.m_battingHome.m_games, 1);
    EXPECT_EQ(catcher.m_battingByMonth[1].m_games, 1); // May
    EXPECT_EQ(catcher.m_gamePosition, 2);
    EXPECT_EQ(catcher.m_healthStatus, GAME_STATUS_IN_GAME);
    EXPECT_EQ(homeStarter.m_seasonPitching.m_gamesStarted, 1);
    EXPECT_EQ(homeStarter.m_pitchingHome.m_gamesStarted, 1);
    // The same start goes into the away split for the visiting pitcher and into the home split for
    // his opponent.
    EXPECT_EQ(visitingStarter.m_pitchingAway.m_gamesStarted, 1);
    EXPECT_EQ(homeStarter.m_fielding[1].m_gamesStarted, 1);
    // Each batting slot keeps a list of the players who filled it; at the start it holds just the
    // starter.
    EXPECT_EQ(game->m_slotPlayers[HOME][0], std::vector<CPlayer*>{&league.Player(H, 16)});
    // The log exists even with game logs off.
    EXPECT_TRUE(FileExists(LeaguePath("box/log7.txt")));
}

TEST_F(GameSetUpTest, DesignatedHitterOfTheHomeTeamAndTheStartersHand) {
    // Lays out a second league over the fixture's, this time with the designated hitter, so the
    // game below is set up from this one.
    CEngineLeague withDh = LaidOutEngineLeague(true);
    // The home starter throws left: the visitors bat in their order against left-handers.
    withDh.Player(H, 0).m_throws = 'L';
    // The throwing hand was changed without a new LayOut: the players of a game are the league's
    // own objects in memory, unlike its teams, which are loaded from the files.
    auto game = NewGameInStep();
    ASSERT_TRUE(game->m_ready);
    EXPECT_TRUE(game->m_useDH);
    // With a designated hitter this field holds a marker value instead of a batting slot.
    EXPECT_EQ(game->m_pitcherBattingSlot[VISITORS], PITCHER_SLOT_DESIGNATED_HITTER);
    EXPECT_EQ(LineupSlot(*game->m_teams[VISITORS], 8).m_position, POSITION_DESIGNATED_HITTER);
    // Index 9 of m_fielders is the designated hitter, whereas GetFielder(9) gives the right
    // fielder.
    EXPECT_EQ(game->m_teams[VISITORS]->m_fielders[9], &withDh.Player(V, 18));
    EXPECT_FALSE(IsPlayerInLineup(withDh.Player(V, 0).m_id, game->m_teams[VISITORS].get()));
}

// The limit itself is allowed and one more is not. The visitors are checked first and the first
// fault ends the set-up, so two oversized rosters give a single message.
TEST_F(GameSetUpTest, RosterLimitAndEmptyRoster) {
    struct Case {
        const char* name;
        int extraVisitors, extraHome;
        bool emptyHome;
        bool ready;
        std::string message;
    };
    const Case cases[] = {
        {"exactly the limit", 0, 0, false, true, ""},
        {"one more for the visitors", 1, 0, false, false,
         "Visitors has too many players on the roster.|The maximum is 25! "},
        {"both too large: the visitors are named", 1, 1, false, false,
         "Visitors has too many players on the roster.|The maximum is 25! "},
        {"home too large", 0, 2, false, false,
         "Homers has too many players on the roster.|The maximum is 25! "},
        {"empty home roster", 0, 0, true, false, "Homers has no players on the roster.|The maximum is 25! "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row has its own recorder, so the messages of an earlier row cannot count for this
        // one.
        CRecordingLeagueUi panels;
        CEngineLeague fresh = LaidOutEngineLeague();
        // The two laid-out rosters of 25 use up the ids to 50, so new players start at 51.
        int nextId = 51;
        for (int number : {V, H}) {
            const int extra = number == V ? c.extraVisitors : c.extraHome;
            for (int i = 0; i < extra; ++i) {
                CPlayer& player = *g_allPlayers.emplace_back(std::make_unique<CPlayer>());
                player.m_id = static_cast<int16_t>(nextId);
                // The first 25 active slots are taken, so the extra players go behind them: one
                // extra makes 26, one over the limit.
                fresh.Team(number).m_playerSlots[ACTIVE_ROSTER_SLOTS.first + 25 + i] =
                    static_cast<uint16_t>(nextId++);
            }
        }
        // Clears every active slot, so no player of the home team is left to count.
        if (c.emptyHome)
            for (int slot = ACTIVE_ROSTER_SLOTS.first; slot < ACTIVE_ROSTER_SLOTS.end(); ++slot)
                fresh.Team(H).m_playerSlots[slot] = 0;
        // The rosters were changed in memory only; the game sees them once they are laid out.
        LayOut(fresh);
        auto game = NewGameInStep();
        EXPECT_EQ(game->m_ready, c.ready);
        if (c.message.empty())
            EXPECT_TRUE(panels.Messages().empty());
        else
            EXPECT_EQ(panels.Messages(), std::vector<std::string>{c.message});
    }
}

// The draw must lie strictly below the percentage: 9 against 10 brings in the spot starter, 1
// against 1 does not. Even at 100 percent a draw of 100 leaves the regular starter in.
TEST_F(GameSetUpTest, SpotStarterOnlyBelowHisPercentage) {
    struct Case {
        int percent, draw;
        bool spot;
    };
    const Case cases[] = {{1, 1, false}, {1, 2, false}, {100, 99, true}, {100, 100, false}, {10, 9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.percent) + " " + std::to_string(c.draw));
        // A spot starter comes into question when the last man of the rotation is due, here the
        // fifth of five.
        league.Team(H).m_nextStarter = 5;
        league.Team(H).m_spotStartPct = static_cast<uint8_t>(c.percent);
        LayOut(league);
        randomtest::Seed(21);
        randomtest::RecordRanges();
        // Scripts one result, for the first draw of the set-up; the check of the requested ranges
        // confirms that this draw was the one out of 100.
        randomtest::ScriptResults({c.draw});
        auto game = NewGameInStep();
        EXPECT_EQ(randomtest::TakeRequestedRanges().at(0), 100);
        // Index 5 is the spot starter, just behind the five men of the rotation; index 4 is the
        // fifth starter himself.
        EXPECT_EQ(game->m_startingPitchers[HOME], c.spot ? &league.Player(H, 5) : &league.Player(H, 4));
        randomtest::Reset();
    }
}

TEST_F(GameSetUpTest, LastGameOfTheSeasonStartsTheFirstAvailableOfTheTopFour) {
    league.Team(H).m_nextStarter = 3;
    // With 161 games played, the coming one is the last of a 162-game season, and the home
    // rotation no longer decides.
    league.Team(H).m_gamesPlayed = 161;
    league.Team(V).m_nextStarter = 2;
    // The first man is tired, so the choice falls to the second, although the third was due.
    league.Player(H, 0).m_healthStatus = GAME_STATUS_TIRED;
    LayOut(league);
    auto game = NewGameInStep();
    ASSERT_TRUE(game->m_ready);
    EXPECT_EQ(game->m_startingPitchers[HOME], &league.Player(H, 1));
    // The next starter is moved back from 3 to 2 to match the man chosen, index 1, so that the
    // team and its starter agree.
    EXPECT_EQ(game->m_teams[HOME]->m_nextStarter, 2);
    // The visitors have not reached their last game; their next starter 2 leads to index 1 in the
    // usual way.
    EXPECT_EQ(game->m_startingPitchers[VISITORS], &league.Player(V, 1)); // an ordinary game
}

TEST_F(GameSetUpTest, RotationBytesOutOfRangeAreReadThroughTheAccessors) {
    // A size above five reads as 5 and a size of 0 reads as 1, while a next starter beyond the
    // rotation reads as the first. The set-up has to use these readings, since the raw 9 would
    // point past the rotation.
    league.Team(H).m_rotationSize = 7;
    league.Team(H).m_nextStarter = 9;
    league.Team(V).m_rotationSize = 0;
    league.Team(V).m_nextStarter = 1;
    EXPECT_EQ(league.Team(H).GetRotationSize(), 5);
    EXPECT_EQ(league.Team(H).GetNextStarter(), 1);
    EXPECT_EQ(league.Team(V).GetRotationSize(), 1);
    LayOut(league);
    auto game = NewGameInStep();
    ASSERT_TRUE(game->m_ready);
    EXPECT_EQ(game->m_startingPitchers[HOME], &league.Player(H, 0));
    // A rotation of one whose next starter is its last: the spot starter may be drawn.
    EXPECT_EQ(game->m_teams[VISITORS]->m_rotationSize, 0); // the stored byte stays
}

TEST_F(GameSetUpTest, LineupHolesAreFilledFromTheRosterOrTheGameIsRefused) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each one damages
        // the league before it is laid out.
        void (*spoil)(CEngineLeague&);
        std::string message; // empty: the visitors' hole is filled
        int slot;
        int filledBy; // roster index
        int position;
    };
    const Case cases[] = {
        // The best one rated at first base who is not in the lineup: the regular himself.
        {"an id that is not on the active roster",
         [](CEngineLeague& l) {
             // All four batting orders get the same damage, so the hole is there whichever of them
             // the game picks.
             for (int order = 0; order < 4; ++order)
                 l.Team(V).LineupEntry(order, 3)->m_playerId = 998;
         },
         "", 3, 11, POSITION_FIRST_BASE},
        // The entry counts as empty: the left fielder himself is the best one for it.
        {"positions outside 0..12 count as empty",
         [](CEngineLeague& l) {
             // The player id stays valid here and only the position is wrong, so the entry must be
             // judged by both.
             for (int order = 0; order < 4; ++order)
                 l.Team(V).LineupEntry(order, 2)->m_position = 40;
         },
         "", 2, 15, POSITION_LEFT_FIELD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordingLeagueUi panels;
        CEngineLeague fresh = LaidOutEngineLeague();
        c.spoil(fresh);
        // The damage has to be in the files before the set-up loads the team.
        LayOut(fresh);
        auto game = NewGameInStep();
        if (c.message.empty()) {
            ASSERT_TRUE(game->m_ready);
            EXPECT_TRUE(panels.Messages().empty());
            const CGameLineupEntry& entry = LineupSlot(*game->m_teams[VISITORS], c.slot);
            // Slot 3 lacks a first baseman, position 3, and index 11 = 3 + 8 is the regular at
            // that base. He dropped out of the lineup with his entry, so he is free to fill it.
            EXPECT_EQ(entry.m_playerId, fresh.Id(V, c.filledBy));
            EXPECT_EQ(entry.m_position, c.position);
            // The man who fills the hole is entered as in the game, like any other starter.
            EXPECT_EQ(fresh.Player(V, c.filledBy).m_healthStatus, GAME_STATUS_IN_GAME);
            continue;
        }
        EXPECT_FALSE(game->m_ready);
        EXPECT_EQ(game->m_batter == nullptr, true);
        EXPECT_EQ(panels.Messages(), std::vector<std::string>{c.message});
        game->Play(); // a refused game plays nothing
        EXPECT_FALSE(game->m_gameOver);
    }
}

// A damaged Teams.dat or an imported team file may leave any number of players on the
// active roster: the set-up ends every time, with a game or a refusal that writes nothing.
TEST_F(GameSetUpTest, EveryActiveRosterSizeEndsInAGameOrARefusal) {
    // Nine is the turning point: one pitcher and eight fielders just fill the lineup. With one to
    // eight players a place stays open, and with none the roster check answers first with its own
    // message.
    for (int active = 0; active <= 12; ++active) {
        SCOPED_TRACE(active);
        CRecordingLeagueUi panels;
        CEngineLeague fresh = LaidOutEngineLeague();
        // The starter first, then the regulars from the catcher on, then the bench.
        std::vector<uint16_t> kept;
        for (int index : {0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})
            if (static_cast<int>(kept.size()) < active)
                kept.push_back(static_cast<uint16_t>(fresh.Id(V, index)));
        for (int slot = ACTIVE_ROSTER_SLOTS.first; slot < ACTIVE_ROSTER_SLOTS.end(); ++slot) {
            const std::size_t i = static_cast<std::size_t>(slot - ACTIVE_ROSTER_SLOTS.first);
            // Slots beyond the kept players are set to 0, which means empty, so no player of the
            // full roster is left over.
            fresh.Team(V).m_playerSlots[slot] = i < kept.size() ? kept[i] : 0;
        }
        LayOut(fresh);
        // Read after the laying out and before the game, so any difference later would come from
        // the game.
        const auto playersBefore = ReadWholeFile(LeaguePath("players.dat"));
        auto game = NewGameInStep();
        if (active >= 9) {
            EXPECT_TRUE(game->m_ready);
            EXPECT_TRUE(panels.Messages().empty());
            continue;
        }
        EXPECT_FALSE(game->m_ready);
        EXPECT_EQ(panels.Messages(),
                  std::vector<std::string>{
                      active == 0 ? "Visitors has no players on the roster.|The maximum is 25! "
                                  : "Visitors cannot field a complete lineup.|The game is not played."});
        // Playing a refused game must do nothing and return.
        game->Play();
        // The game is let go before the file is read again, so its finish is covered by the
        // comparison too.
        game.reset();
        EXPECT_EQ(ReadWholeFile(LeaguePath("players.dat")), playersBefore);
    }
}

TEST_F(GameSetUpTest, RestRollStartsAUtilityPlayerByHisShare) {
    // The second baseman (second in the order) may rest for bench player 21.
    for (int order = 0; order < 4; ++order) {
        // The 4 is second base, the position of the regular who may rest. All four batting orders
        // get the entry, so it applies whichever one is used.
        CDepthChartEntry& utility = *league.Team(V).DepthChartEntry(order, 4, 2);
        utility.m_playerId = static_cast<uint16_t>(league.Id(V, 21));
        utility.m_startingPct = 30;
    }
    LayOut(league);
    struct Case {
        int draw;
        bool rested;
    };
    // The draw must lie below the share of 30: 29 rests the regular, 30 does not.
    for (const Case& c : {Case{29, true}, Case{30, false}, Case{100, false}}) {
        SCOPED_TRACE(c.draw);
        randomtest::Seed(21);
        randomtest::RecordRanges();
        // The scripted value answers the first draw of the set-up, and the range check below
        // confirms that it was drawn from 100.
        randomtest::ScriptResults({c.draw});
        auto game = NewGameInStep();
        ASSERT_TRUE(game->m_ready);
        EXPECT_EQ(randomtest::TakeRequestedRanges().at(0), 100);
        EXPECT_EQ(IsPlayerInLineup(league.Id(V, 21), game->m_teams[VISITORS].get()), c.rested);
        // The regular who sits out is marked for the day, and the mark must stay off when he
        // plays.
        EXPECT_EQ(league.Player(V, 12).m_restedToday, c.rested ? 1 : 0);
        randomtest::Reset();
    }
}

TEST_F(GameSetUpTest, NoRestDaysInThePostseason) {
    CDepthChartEntry& utility = *league.Team(V).DepthChartEntry(0, 4, 2);
    utility.m_playerId = static_cast<uint16_t>(league.Id(V, 21));
    // At 100 percent nearly any roll would rest the regular, so his place in the lineup shows that
    // no roll was made.
    utility.m_startingPct = 100;
    LayOut(league);
    g_league->m_isPostseason = 1;
    randomtest::RecordRanges();
    auto game = NewGameInStep();
    ASSERT_TRUE(game->m_ready);
    // No rest roll: the only draws are the pitch limits' (two of 10 for each pitcher) and
    // last the postseason crowd's.
    std::vector<int> ranges = randomtest::TakeRequestedRanges();
    // back() and pop_back() need at least one element, so an empty list must end the test here.
    ASSERT_FALSE(ranges.empty());
    EXPECT_EQ(ranges.back(), 100);
    ranges.pop_back();
    for (int n : ranges)
        EXPECT_EQ(n, 10);
    EXPECT_FALSE(IsPlayerInLineup(league.Id(V, 21), game->m_teams[VISITORS].get()));
    EXPECT_TRUE(game->m_postseasonGame);
    // A postseason game is booked in a line of its own and leaves the regular season's count at 0.
    EXPECT_EQ(league.Player(V, 16).m_battingPostseason.m_games, 1);
    EXPECT_EQ(league.Player(V, 16).m_seasonBatting.m_games, 0);
}

// The batter changes places with the man behind him as long as that man is better. In the second
// row the 1 in slot 5 passes the 5 and stops before the 0, so he ends in slot 6; in the third the
// 6 is already better than the 5 and stays. In the first he would pass everyone but is held at
// slot 7.
TEST(MoveBatterDownLineupTest, MovesAWeakerBatterDownAtMostToTheSeventhSlot) {
    struct Case {
        int slot;
        std::vector<int> values; // batting values of slots 1..9
        int endsAt;              // 1-based slot of the moved batter
    };
    const Case cases[] = {
        {5, {9, 9, 9, 9, 1, 5, 6, 7, 8}, 7}, {5, {9, 9, 9, 9, 1, 5, 0, 7, 8}, 6},
        {5, {9, 9, 9, 9, 6, 5, 7, 8, 9}, 5}, {3, {9, 9, 1, 2, 3, 4, 5, 6, 7}, 7},
        {1, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 7},
    };
    for (const Case& c : cases) {
        CTestPlayers players;
        CTeam team;
        for (int slot = 0; slot < 9; ++slot) {
            CPlayer& player = players.Add(slot + 1);
            // Entry 3 of the overall values carries the batting value that the move compares.
            player.m_overallValues[3] = static_cast<int16_t>(c.values[slot]);
            // The lineup holds only ids, so the team needs the player objects to find the values.
            team.m_players.push_back(&player);
            // Ids run from 1 and positions from 2, so each batter starts with a pair of his own,
            // his position being his id plus 1.
            LineupSlot(team, slot) = CGameLineupEntry{player.m_id, static_cast<uint8_t>(slot + 2)};
        }
        MoveBatterDownLineup(c.slot, &team);
        EXPECT_EQ(LineupSlot(team, c.endsAt - 1).m_playerId, c.slot) << c.slot;
        // The position must travel with the id: the batter from slot 5 still plays position 6
        // wherever he ends.
        EXPECT_EQ(LineupSlot(team, c.endsAt - 1).m_position, c.slot + 1);
    }
}

TEST_F(GameSetUpTest, NonCountingGameClearsFatigueAndStatusOfBothRosters) {
    league.Player(H, 2).m_recentPitches[4] = 90;
    league.Player(V, 12).m_healthStatus = GAME_STATUS_TIRED;
    // The first argument makes the game non-counting, and the second is the number that names its
    // log.
    auto game = NewGameInStep(true, 0);
    ASSERT_TRUE(game->m_ready);
    EXPECT_EQ(league.Player(H, 2).m_recentPitches[4], 0);
    // He started out tired; with his status cleared he can take his regular place in the lineup,
    // and the set-up then marks him as in the game.
    EXPECT_EQ(league.Player(V, 12).m_healthStatus, GAME_STATUS_IN_GAME);
    EXPECT_TRUE(FileExists(LeaguePath("box/log0.txt")));
}

TEST_F(GameSetUpTest, BoxFolderIsCreatedAndTheLogOpensWithItsMark) {
    {
        // The folder is removed in a scope of its own, so that layingOut is gone before the game
        // starts its own writing.
        CLayingOutLeague layingOut;
        RemoveFolder(LeaguePath("box"));
    }
    g_league->m_generateGameLogs = 1;
    CRecordingAnnouncer announcer;
    {
        // The inner scope lets go of the game, and with it the open log, before the file is read.
        auto game = NewGameInStep(false, 12);
        ASSERT_TRUE(game->m_ready);
        EXPECT_EQ(announcer.HalfInningHeaders(), std::vector<int>{0});
    }
    // The file holds the opening mark and nothing else, since no play was made; the heading above
    // went to the announcer.
    EXPECT_EQ(ReadWholeFile(LeaguePath("box/log12.txt")).value_or(""), "~\n");
}

TEST_F(GameSetUpTest, MissingTeamFileRefusesTheGameAsEmpty) {
    {
        CLayingOutLeague layingOut;
        ASSERT_TRUE(RemoveFile(LeaguePath("Teams.dat")));
    }
    auto game = NewGameInStep();
    EXPECT_FALSE(game->m_ready);
    // No team could be loaded, so the name is empty and the message begins with the blank that
    // would follow it.
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{" has no players on the roster.|The maximum is 25! "});
}

TEST_F(GameSetUpTest, AGameLogThatCannotBeOpenedOnlyLosesItsLines) {
    {
        CLayingOutLeague layingOut;
        RemoveFolder(LeaguePath("box"));
        // A plain file under the folder's name keeps the folder from being created, and with it
        // every file inside.
        ASSERT_TRUE(WriteWholeFileAtomic(LeaguePath("box"), std::string("not a folder")));
    }
    g_league->m_generateGameLogs = 1;
    auto game = NewGameInStep();
    ASSERT_TRUE(game->m_ready);
    // A log that did not open leaves a null pointer and the game is still ready, so WriteLogLine
    // has to cope with null, as the next line tries.
    EXPECT_EQ(game->m_logFile, nullptr);
    game->WriteLogLine("lost");
    game->Play();
    EXPECT_TRUE(game->m_gameOver);
    // Its box score cannot be written either: the game's step fails and is undone whole (the
    // file in the folder's place is nothing the step made), and the league is not held back.
    EXPECT_FALSE(game.End());
    EXPECT_FALSE(IsLeagueAwaitingRollback());
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{
                                 "Could not save file :|box (a file stands where its folder belongs). The "
                                 "last game (5/0/0) has been undone."});
    // The file that stood in the way was there before the game, so undoing the step must leave it
    // untouched.
    EXPECT_EQ(ReadWholeFile(LeaguePath("box")), std::string("not a folder"));
}

// A displayed exhibition over a league that awaits its rollback (its folder lost for a while,
// then put back) is not played: its step is refused, nothing is written, and the user is told
// once why.
TEST_F(GameSetUpTest, AnExhibitionOverALeagueAwaitingItsRollbackIsNotPlayed) {
    LoseTheLeagueFolderForAWhile();
    // Digests of the files in the folder, taken before and after, show any file that was written,
    // added or removed.
    const std::map<std::string, uint64_t> before = FolderDigests(league.LeagueFolderPath());
    {
        // The game is built directly and destroyed at the end of this block, so both its set-up
        // and its finish lie before the second look at the folder.
        CGame game(CEngineLeague::HOME_TEAM, CEngineLeague::VISITING_TEAM, false, true, 0);
        EXPECT_FALSE(game.m_ready);
    }
    EXPECT_EQ(FolderDigests(league.LeagueFolderPath()), before);
    // The list must hold exactly one message, so being told twice would fail as well.
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{LostLeagueFolderMessage(g_leagueFolder)});
    // The waiting state is not held by the fixture, so it is dropped here to keep it from the
    // tests that follow.
    ForgetLeagueAwaitingRollback();
}

TEST_F(GameSetUpTest, LeagueWithoutBattingTotalsIsRefusedRatherThanPlayedForever) {
    // Changed only in memory: the set-up looks at the league that is loaded, so no laying out is
    // needed.
    g_league->m_totalHits = 0;
    auto game = NewGameInStep();
    // The refusal has to come at the set-up, because a game once ready would be played with totals
    // that cannot bring it to an end.
    EXPECT_FALSE(game->m_ready);
    EXPECT_EQ(ui.Messages(),
              std::vector<std::string>{"The league's batting totals are missing.|The game is not played."});
}

} // namespace
