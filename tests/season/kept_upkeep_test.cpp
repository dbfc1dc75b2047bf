// What the daily roster upkeep keeps from one day to the next (every player's scouted view,
// each organisation's level assignment, the staffs, charts and batting orders) stands only
// while nothing it was worked out from has changed. In a bulk run the change marks tell the
// upkeep who was not touched; after each kind of change, made by the routine that makes it,
// the upkeep with its kept results leaves every team and player as one worked out from
// scratch does.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "InStep.h"
#include "common/randomscript.h"
#include "engine/Game.h"
#include "engine/TrueRatingsInPlay.h"
#include "league/Coach.h"
#include "league/GameCodes.h"
#include "league/Injuries.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/PlayerRatingGeneration.h"
#include "league/RecordBook.h"
#include "league/Team.h"
#include "league/startup.h"
#include "stats/PlayerStatistics.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLeagueUi.h"
#include "support/RecordingLogSink.h"
#include "support/UnsteppedChanges.h"
#include "teamops/AutoLineups.h"
#include "teamops/DailyUpkeep.h"
#include "teamops/Development.h"
#include "teamops/LevelAssignment.h"
#include "teamops/scouting.h"
#include "transactions/TradeProposal.h"

namespace {
// Every team's two records and every player's record with his work lines.
struct CLeagueBytes {
    std::vector<std::vector<unsigned char>> teams;
    std::vector<std::vector<unsigned char>> players;
};

template <class T> void Append(std::vector<unsigned char>& bytes, const T& object) {
    const auto* from = reinterpret_cast<const unsigned char*>(&object);
    bytes.insert(bytes.end(), from, from + sizeof object);
}

CLeagueBytes TakeBytes() {
    CLeagueBytes state;
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        std::vector<unsigned char>& bytes = state.teams.emplace_back();
        Append(bytes, team.Record());
        Append(bytes, team.StaffRecord());
    }
    for (const auto& player : g_allPlayers) {
        std::vector<unsigned char>& bytes = state.players.emplace_back();
        Append(bytes, player->Record());
        Append(bytes, player->m_recentBatting);
        Append(bytes, player->m_recentPitching);
    }
    return state;
}

void PutBackBytes(const CLeagueBytes& state) {
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        const std::vector<unsigned char>& bytes = state.teams[static_cast<std::size_t>(number - 1)];
        std::memcpy(&team.Record(), bytes.data(), sizeof(CTeamRecord));
        std::memcpy(&team.StaffRecord(), bytes.data() + sizeof(CTeamRecord), sizeof(CTeamStaffRecord));
        ASSERT_TRUE(team.Save(number));
    }
    for (std::size_t i = 0; i < g_allPlayers.size(); ++i) {
        CPlayer& player = *g_allPlayers[i];
        const unsigned char* from = state.players[i].data();
        std::memcpy(&player.Record(), from, sizeof(CPlayerRecord));
        from += sizeof(CPlayerRecord);
        std::memcpy(&player.m_recentBatting, from, sizeof player.m_recentBatting);
        from += sizeof player.m_recentBatting;
        std::memcpy(&player.m_recentPitching, from, sizeof player.m_recentPitching);
    }
    // Written behind the marks' back: nothing kept may be trusted.
    MarkAllPlayersChanged();
}

void ForgetEverythingKept() {
    scoutingtest::ForgetViews();
    assignmenttest::KeepUnchangedAssignments(true);
    rostertest::KeepUnchangedRosters(true);
}

// The day change's upkeep of every team, as the bulk run's day change does it.
void RunUpkeep() {
    RunInStep([] {
        for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
            CTeam team;
            team.Load(number);
            team.RunDailyRosterUpkeep();
            team.Save(number);
        }
    });
}

int g_looks = 0;
void CountLook(const CPlayer&, const CCoach*) { ++g_looks; }

// The first organisation player of a team on the given level (0: any).
int FirstPlayerOf(int number, int level) {
    CTeam team;
    team.Load(number);
    team.BuildOrganizationListUnscouted();
    for (const CPlayer* player : team.m_players)
        if (level == 0 || team.GetPlayerLevel(player->m_id) == level)
            return player->m_id;
    return 0;
}

struct CChange {
    const char* name;
    // Made before the marks are trusted (a hand-made state the league starts from). The
    // changes pick farm hands where they can: the batting orders' starters are marked every
    // day anyway, and would hide a change that was not marked.
    std::function<void()> prepare;
    // Made by the program's own routine inside the bulk run.
    std::function<void()> change;
    // The share of the league's organisation players the kept upkeep may look at again:
    // those the change touched.
    int looksAtMostPercent;
};

class KeptUpkeep : public ::testing::Test {
protected:
    KeptUpkeep() {
        g_league->m_simulateMinors = 1;
        g_league->m_noticeInjuries = 0;
        m_savedBook = std::move(g_recordBook);
        g_recordBook = std::make_unique<CRecordBook>();
    }
    ~KeptUpkeep() override {
        g_recordBook = std::move(m_savedBook);
        scoutingtest::SetObserver(nullptr);
        ForgetEverythingKept();
        randomtest::Reset();
    }

    // Settles the upkeep, makes the change, and gives the upkeep's result with what it kept
    // and the result worked out from scratch from the same state; `looks` gets the players
    // the kept upkeep looked at through the scout's eyes.
    void Compare(const CChange& change, CLeagueBytes& kept, CLeagueBytes& scratch, int& looks) {
        ForgetEverythingKept();
        randomtest::Seed(11);
        {
            CLayingOutLeague layingOut;
            change.prepare();
        }
        const CTrustedPlayerMarks trusted;
        RunUpkeep();
        RunUpkeep(); // settled: what is kept now stands
        RunInStep(change.change);
        const CLeagueBytes before = TakeBytes();

        g_looks = 0;
        scoutingtest::SetObserver(CountLook);
        randomtest::Seed(12);
        RunUpkeep();
        scoutingtest::SetObserver(nullptr);
        looks = g_looks;
        kept = TakeBytes();

        {
            CLayingOutLeague layingOut;
            PutBackBytes(before);
        }
        ForgetEverythingKept();
        randomtest::Seed(12);
        RunUpkeep();
        scratch = TakeBytes();
    }

    CRecordingLeagueUi m_ui;
    CTestLeague m_league{CTestLeagueSpec{}};
    CRecordingLogSink m_logs;
    CRecordingStories m_stories;
    CPlayerStatistics m_statistics;
    std::unique_ptr<CRecordBook> m_savedBook;
};

void ExpectSameBytes(const CLeagueBytes& kept, const CLeagueBytes& scratch) {
    ASSERT_EQ(kept.teams.size(), scratch.teams.size());
    for (std::size_t t = 0; t < kept.teams.size(); ++t)
        EXPECT_TRUE(kept.teams[t] == scratch.teams[t]) << "team " << t + 1;
    ASSERT_EQ(kept.players.size(), scratch.players.size());
    int differing = 0;
    for (std::size_t i = 0; i < kept.players.size(); ++i)
        if (kept.players[i] != scratch.players[i] && ++differing <= 5)
            ADD_FAILURE() << "player " << i + 1 << " differs";
}
} // namespace

TEST_F(KeptUpkeep, EveryKindOfChangeLeavesWhatTheUpkeepWorksOutFromScratch) {
    ASSERT_TRUE(m_league.IsBuilt());
    const auto none = [] {};
    // The players are found when the change is made: each change moves somebody.
    const std::vector<CChange> changes = {
        {"nothing", none, none, 20},
        // With coaches and scouts on, a game plays its players (and the farm games theirs) on
        // their true ratings and gives them their views back: given back as they were, they
        // are not changed, and the upkeep has no more to look at than after any other change.
        {"a game with its farm games", none,
         [] {
             ASSERT_NE(g_league->m_isCoachSystemOn, 0);
             auto game = std::make_unique<CGame>(2, 1, true, false, 102);
             ASSERT_TRUE(game->m_ready);
             game->Play();
         },
         20},
        {"a trade", none,
         [] {
             CTradeProposal proposal;
             proposal.m_teamA = 1;
             proposal.m_teamB = 2;
             proposal.m_playersFromA[0] = FirstPlayerOf(1, ROSTER_LEVEL_ACTIVE);
             proposal.m_playersFromB[0] = FirstPlayerOf(2, ROSTER_LEVEL_AAA);
             ASSERT_TRUE(proposal.Execute());
         },
         20},
        {"an injury healed by the day's countdown",
         [] {
             CPlayer& player = *PlayerById(FirstPlayerOf(1, ROSTER_LEVEL_AA));
             player.m_injuryDays = 1;
             player.m_healthStatus = GAME_STATUS_INJURED;
         },
         [] {
             for (const auto& player : g_allPlayers)
                 CountDownPlayerInjury(*player);
         },
         20},
        {"a big leaguer's day-long injury healed by the day's countdown",
         [] {
             // Hurt for a day, he stays on the active roster; healed, the charts and orders
             // take him again, on a mark of his play state alone.
             CTeam team;
             team.Load(1);
             team.BuildActiveRosterList();
             for (CPlayer* player : team.m_players)
                 if (player->m_isPitcher == 0 && player->m_position == 6) {
                     player->m_injuryDays = 1;
                     player->m_healthStatus = GAME_STATUS_INJURED;
                     break;
                 }
         },
         [] {
             for (const auto& player : g_allPlayers)
                 CountDownPlayerInjury(*player);
         },
         20},
        {"a career-ending injury, the disabled list's release", none,
         [] {
             // The release empties an organisation slot between the list and the assignment.
             CPlayer& player = *PlayerById(FirstPlayerOf(2, ROSTER_LEVEL_AA));
             player.m_injuryDays = INJURY_DAYS_CAREER;
             player.m_healthStatus = GAME_STATUS_INJURED;
             MarkPlayerPlayStateChanged(player);
         },
         20},
        {"a farm hand's record emptied while his slots still name him", none,
         [] {
             // A damaged organisation: it lists him no more.
             CPlayer& player = *PlayerById(FirstPlayerOf(2, ROSTER_LEVEL_AA));
             player.m_isEmptySlot = 1;
             MarkPlayerChanged(player);
         },
         20},
        {"a batting order starter's pitching lines changed", none,
         [] {
             // Nothing the staff, charts and orders read of him: they stand, but the work
             // lines his mark leaves him come from these lines.
             CTeam team;
             team.Load(1);
             CPlayer* starter = nullptr;
             for (const CLineupEntry& entry : team.m_lineups[LineupIndex(false, false)])
                 if (entry.m_position != 0 && (starter = PlayerById(entry.m_playerId)) != nullptr)
                     break;
             ASSERT_NE(starter, nullptr);
             ++starter->m_pitchingRatings[RATING_LINE_VS_RIGHT].m_walks;
             MarkPlayerChanged(*starter);
         },
         20},
        {"a farm hand called up", none,
         [] {
             const int farmHand = FirstPlayerOf(2, ROSTER_LEVEL_AAA);
             CTeam team;
             team.Load(2);
             team.RemovePlayerFromLevels(farmHand, false);
             team.SetPlayerSlot(team.FindSlot(ACTIVE_ROSTER_SLOTS, 0), farmHand);
             ASSERT_TRUE(team.Save(2));
         },
         20},
        {"a week's development", none,
         [] {
             CTeam team;
             team.Load(1);
             team.BuildOrganizationList();
             for (CPlayer* player : team.m_players) {
                 if (player->m_isPitcher != 0)
                     DevelopPitcherWeekly(*player, team);
                 else
                     DevelopHitterWeekly(*player, team);
             }
         },
         40},
        {"a week's development left to the upkeep's look", none,
         [] {
             // As the week does it for a computer club in a bulk run.
             CTeam team;
             team.Load(1);
             team.BuildOrganizationList();
             for (CPlayer* player : team.m_players)
                 LeaveLookForNextLook(*player,
                                      DevelopWeeklyUnshown(*player, team, team.GetPlayerLevel(player->m_id)));
         },
         40},
        {"the scouting director fired", none,
         [] {
             CTeam team;
             team.Load(1);
             team.LoadCoaches();
             ASSERT_TRUE(team.FireCoach(COACH_JOB_SCOUTING_DIRECTOR));
         },
         40},
        {"a release and a signing", none,
         [] {
             const int released = FirstPlayerOf(1, ROSTER_LEVEL_ACTIVE);
             CTeam giver;
             giver.Load(1);
             giver.ReleasePlayer(released, true);
             ASSERT_TRUE(giver.Save(1));
             CTeam taker;
             taker.Load(3);
             ASSERT_TRUE(taker.AddPlayerToOrganization(released));
             ASSERT_TRUE(taker.Save(3));
         },
         20},
        {"a birthday", none,
         [] {
             const CPlayer& player = *PlayerById(FirstPlayerOf(2, ROSTER_LEVEL_AAA));
             g_league->m_month = player.m_birthMonth;
             g_league->m_day = player.m_birthDay;
             for (const auto& each : g_allPlayers)
                 AgePlayerOnBirthday(*each);
         },
         20},
        // Last: it turns the league's money and computer trades on for good.
        {"a week with the computer clubs' signings and releases and the player of the week",
         [] {
             g_league->m_isFinancialSystemOn = 1;
             g_league->ComputerTradesOn() = 1;
             for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
                 CTeam team;
                 team.Load(number);
                 team.m_gamesPlayed = 60; // enough seen of the players to release some
                 ASSERT_TRUE(team.Save(number));
             }
             for (const auto& player : g_allPlayers)
                 player->m_battingThisWeek.m_atBats = 20;
         },
         [] {
             g_bulkSimulation = true;
             g_league->RunWeeklyWork();
             g_league->ChoosePlayerOfTheWeek();
             g_bulkSimulation = false;
         },
         20},
    };
    int organisationPlayers = 0;
    for (int number = 1; number <= g_league->GetTeamCount(); ++number)
        organisationPlayers += [number] {
            CTeam team;
            team.Load(number);
            return team.CountFilledSlots(ORGANIZATION_SLOTS);
        }();
    for (const CChange& change : changes) {
        SCOPED_TRACE(change.name);
        CLeagueBytes kept, scratch;
        int looks = -1;
        Compare(change, kept, scratch, looks);
        ExpectSameBytes(kept, scratch);
        // The upkeep looks again only at those whose ratings, views or standing the change may
        // have moved, never at the whole league.
        EXPECT_LT(looks, organisationPlayers * change.looksAtMostPercent / 100) << looks;
    }
}

// A week's development marks a player exactly when it changed his record: many a week leaves
// a player as he was, and he keeps what was worked out from him.
TEST_F(KeptUpkeep, AWeekMarksExactlyThePlayersItChanges) {
    ASSERT_TRUE(m_league.IsBuilt());
    randomtest::Seed(5);
    const CTrustedPlayerMarks trusted;
    int changed = 0;
    int unchanged = 0;
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        team.BuildOrganizationListUnscouted();
        for (CPlayer* player : team.m_players) {
            const PlayerMark mark = CurrentPlayerMark();
            const auto before = std::make_unique<CPlayerRecord>(player->Record());
            DevelopWeeklyUnshown(*player, team, team.GetPlayerLevel(player->m_id));
            const bool differs = std::memcmp(before.get(), &player->Record(), sizeof(CPlayerRecord)) != 0;
            EXPECT_EQ(!IsPlayerUnchangedSince(player->m_id, mark), differs) << "player " << player->m_id;
            ++(differs ? changed : unchanged);
        }
    }
    EXPECT_GT(changed, 0);
    EXPECT_GT(unchanged, 0);
}

// A game with its farm games plays its players on their truth and gives each his view back:
// beyond their play state it marks none whose ratings came back as they were, so what was
// kept of them (their views, their clubs' assignments) still holds the next day.
TEST_F(KeptUpkeep, AGameMarksOnlyThePlayersWhoseRatingsItChanged) {
    ASSERT_TRUE(m_league.IsBuilt());
    ASSERT_NE(g_league->m_isCoachSystemOn, 0);
    randomtest::Seed(11);
    const CTrustedPlayerMarks trusted;
    RunUpkeep();
    RunUpkeep();
    const auto lookedAt = [](CPlayer& player) {
        std::vector<unsigned char> bytes;
        VisitLookedAtRatings(player, [&bytes](const auto& field) { Append(bytes, field); });
        return bytes;
    };
    std::vector<std::vector<unsigned char>> before;
    for (const auto& player : g_allPlayers)
        before.push_back(lookedAt(*player));
    const PlayerMark mark = CurrentPlayerMark();
    RunInStep([] {
        auto game = std::make_unique<CGame>(2, 1, true, false, 102);
        ASSERT_TRUE(game->m_ready);
        game->Play();
    });
    int played = 0;
    int wronglyMarked = 0;
    for (std::size_t i = 0; i < g_allPlayers.size(); ++i) {
        CPlayer& player = *g_allPlayers[i];
        if (!IsPlayerUnchangedSince(player.m_id, mark))
            ++played;
        if (lookedAt(player) == before[i] && !IsPlayerUnchangedBeyondPlayStateSince(player.m_id, mark) &&
            ++wronglyMarked <= 5)
            ADD_FAILURE() << "player " << player.m_id << " came back as he was, but is marked changed";
    }
    // Both clubs' big leaguers and their farm games' players were played.
    EXPECT_GT(played, 100);
}

// A routine that changes a rating without marking the player leaves what is kept of him stale,
// and a debug build stops the program where that is used. A game's round trip is kept by his
// mark. A truth is found by its key (the bytes it is worked out from), which an unmarked change
// cannot fool while the key is whole: with the speed left out of it, as a new input forgotten
// there would be, the truth kept for his old speed is found, for a game and for a look alike.
TEST(KeptUpkeepDeathTest, ARatingChangedWithoutAMarkStopsTheProgramWhereWhatWasKeptIsUsed) {
#ifdef NDEBUG
    GTEST_SKIP() << "the checks are compiled out of a release build (NDEBUG)";
#else
    CTestLeague league;
    league->m_isCoachSystemOn = 1;
    CTestPlayers players;
    CPlayer& runner = players.Add(1, "Runner", 0, 8);
    for (CBattingLine& line : runner.m_battingRatings) {
        line.m_avg = 0.280;
        line.m_homeRuns = 12;
    }
    runner.m_speed = 4;
    // In a bulk run: what is kept of him, his speed then raised without a mark, then what was
    // kept used.
    const auto raiseSpeedUnmarkedBetween = [&runner](const std::function<void()>& keep,
                                                     const std::function<void()>& use) {
        const CTrustedPlayerMarks trusted;
        keep();
        ++runner.m_speed;
        use();
    };
    const std::vector<CPlayer*> lineup = {&runner};
    const auto game = [&lineup] {
        CTrueRatingsInPlay inPlay;
        inPlay.Take(lineup);
        inPlay.GiveBack();
    };
    EXPECT_DEATH(raiseSpeedUnmarkedBetween(game, game), "Player 1 was changed without a change mark");

    const auto keepTruth = [&runner] { ComputeTrueRatings(runner); };
    raiseSpeedUnmarkedBetween(keepTruth, [&runner] { EXPECT_EQ(KeptTruthOrWorkedOut(runner), nullptr); });
    const std::function<void()> truthUses[] = {
        [&runner] { KeptTruthOrWorkedOut(runner); },
        [&runner] { ComputeScoutedRatings(runner, nullptr); },
    };
    for (const auto& use : truthUses)
        EXPECT_DEATH(
            {
                scoutingtest::LeaveSpeedOutOfTruthKey(true);
                raiseSpeedUnmarkedBetween(keepTruth, use);
            },
            "kept for player 1 under his key is not what his bytes give");
    scoutingtest::ForgetViews();
#endif
}
