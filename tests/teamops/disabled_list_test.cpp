// The computer's disabled-list moves on hand-built organisations: who goes on the list, who is
// released, who comes back and when, and putting one player on the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/GameCodes.h"
#include "league/Injuries.h"
#include "league/Team.h"
#include "support/LeagueFixtures.h"
#include "support/RecordingLogSink.h"
#include "support/TempFolder.h"
#include "teamops/DailyUpkeep.h"
#include "teamops/TestOrganization.h"

#include "InStep.h"

namespace {

// Position numbers, passed as the second argument of org.Add. A pitcher is position 1 and takes a
// role as a third argument, as in the pitcher test below.
constexpr int SHORTSTOP = 6;
constexpr int CENTER_FIELD = 8;

class DisabledList : public ::testing::Test {
protected:
    DisabledList() {
        m_league->m_month = 6;
        m_league->m_day = 1;
        m_league->m_dayNumber = 60;
    }

    std::vector<std::string> Lines() const { return TransactionLines(m_sink); }

    // Sets the three injury fields together so that they agree: the playing-hurt flag is 1 for a
    // day-to-day player and 0 for any other status. m_dlDaysLeft is left alone, so a test that
    // needs list days sets them itself. The days are narrowed to 16 bits and must fit.
    static void Hurt(CPlayer& player, int status, int days) {
        player.m_healthStatus = static_cast<uint8_t>(status);
        player.m_injuryDays = static_cast<int16_t>(days);
        player.m_playingHurt = status == GAME_STATUS_DAY_TO_DAY ? 1 : 0;
    }

    // Looks in the disabled-list slots alone. A player found here may still hold slots elsewhere,
    // which is why the tests also ask GetPlayerLevel.
    static bool OnList(const CTeam& team, const CPlayer& player) {
        return team.FindSlot(DISABLED_LIST_SLOTS, player.m_id) >= 0;
    }

    // The day change's order: the organisation listed, then the list managed.
    static void Manage(CTeam& team) {
        team.BuildOrganizationListUnscouted();
        RunInDayChange([&team] { team.ManageDisabledList(); });
    }

    CTempProgramFolder m_folder;
    CTestLeague m_league;
    CRecordingLogSink m_sink;
};

TEST_F(DisabledList, WhoGoesOnTheList) {
    struct CCase {
        const char* name;
        int status;
        int days;
        bool covered;      // another shortstop in the organisation
        int othersInjured; // injured centre fielders, each out one day
        // List days already on the player before the run. A count above zero keeps him from being
        // listed, even with an injury long enough.
        int dlDaysLeft;
        bool goes;
    };
    // The rows sit on both sides of each limit. An injured player goes from 8 days on his own
    // account, and from 2 days when three are injured, himself included, so othersInjured is 2 in
    // those rows. At 7 days a missing backup is enough as well. A day-to-day player goes from 11
    // days, or with three others injured.
    const CCase cases[] = {
        {"8 days although covered", GAME_STATUS_INJURED, 8, true, 0, 0, true},
        {"7 days, covered", GAME_STATUS_INJURED, 7, true, 0, 0, false},
        {"7 days, nobody else at his position", GAME_STATUS_INJURED, 7, false, 0, 0, true},
        {"7 days with 3 injured", GAME_STATUS_INJURED, 7, true, 2, 0, true},
        {"2 days with 3 injured", GAME_STATUS_INJURED, 2, true, 2, 0, true},
        {"1 day with 3 injured", GAME_STATUS_INJURED, 1, true, 2, 0, false},
        {"2 days with 2 injured", GAME_STATUS_INJURED, 2, true, 1, 0, false},
        {"out for the season", GAME_STATUS_INJURED, INJURY_DAYS_SEASON, true, 0, 0, true},
        {"list days still to serve", GAME_STATUS_INJURED, 8, true, 0, 3, false},
        {"negative list days count as none", GAME_STATUS_INJURED, 8, true, 0, -4, true},
        {"negative injury days, covered", GAME_STATUS_INJURED, -5, true, 2, 0, false},
        {"day-to-day 11 days", GAME_STATUS_DAY_TO_DAY, 11, true, 0, 0, true},
        {"day-to-day 10 days", GAME_STATUS_DAY_TO_DAY, 10, true, 0, 0, false},
        // A day-to-day player plays on: a missing backup does not matter.
        {"day-to-day 10 days, not covered", GAME_STATUS_DAY_TO_DAY, 10, false, 0, 0, false},
        // He is not injured himself, so three others must be.
        {"day-to-day 10 days with 3 injured", GAME_STATUS_DAY_TO_DAY, 10, true, 3, 0, true},
        {"day-to-day 10 days with 2 injured", GAME_STATUS_DAY_TO_DAY, 10, true, 2, 0, false},
        {"day-to-day out for the season", GAME_STATUS_DAY_TO_DAY, INJURY_DAYS_SEASON, true, 0, 0, true},
        {"healthy with days left", GAME_STATUS_AVAILABLE, 20, false, 3, 0, false},
        {"tired", GAME_STATUS_TIRED, 20, false, 3, 0, false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_sink.Clear();
        // A new organisation for each row, so no slot, injury or list day carries over from the
        // row before. The sink belongs to the fixture and has to be cleared by hand.
        COrganization org;
        CPlayer& player = org.Add(400, SHORTSTOP);
        org.PutOn(ROSTER_LEVEL_ACTIVE, player);
        // The backup is put on no level: being in the organisation is enough to cover the
        // position.
        if (c.covered)
            org.Add(300, SHORTSTOP);
        std::vector<CPlayer*> others;
        // Four centre fielders in each row, of whom at most three are hurt. They cover one
        // another, and one day out is below the 2-day minimum, so the shortstop is the only one
        // who can move.
        for (int i = 0; i < 4; ++i)
            others.push_back(&org.Add(300, CENTER_FIELD));
        for (int i = 0; i < c.othersInjured; ++i)
            Hurt(*others[i], GAME_STATUS_INJURED, 1);
        Hurt(player, c.status, c.days);
        player.m_dlDaysLeft = static_cast<int16_t>(c.dlDaysLeft);

        Manage(org.Team());

        EXPECT_EQ(OnList(org.Team(), player), c.goes);
        // One comparison shows both halves of the move: he is on the list and no longer on the
        // active roster, which GetPlayerLevel searches first.
        EXPECT_EQ(org.Team().GetPlayerLevel(player.m_id), c.goes ? ROSTER_LEVEL_DL : ROSTER_LEVEL_ACTIVE);
        EXPECT_EQ(org.Team().CountDisabledList(), c.goes ? 1 : 0) << "nobody else moves";
        EXPECT_EQ(Lines().size(), c.goes ? 1u : 0u);
    }
}

TEST_F(DisabledList, PuttingOnTheListTakesThePlayerOffEverythingElse) {
    COrganization org;
    CPlayer& pitcher = org.Add(400, 1, 1);
    pitcher.SetFirstName("John");
    // A control character in a stored name never reaches the log.
    pitcher.SetLastName("Doe\r");
    CPlayer& other = org.Add(300, 1, 1);
    org.PutOn(ROSTER_LEVEL_ACTIVE, pitcher);
    org.PutOn(ROSTER_LEVEL_ACTIVE, other);
    CTeam& team = org.Team();
    team.m_rotation[0] = pitcher.m_id;
    team.m_rotation[1] = other.m_id;
    team.LineupEntry(0, 8)->m_playerId = pitcher.m_id;
    team.DepthChartEntry(0, 0, 0)->m_playerId = pitcher.m_id;
    // Empties the first list slot, so the test can name the slot he must land in.
    team.SetPlayerSlot(DISABLED_LIST_SLOTS.first, 0);
    // The call below works on the list built here. The stranger is added after this point and is
    // therefore refused, although he belongs to the organisation.
    team.BuildOrganizationListUnscouted();

    EXPECT_TRUE(team.PutPlayerOnDisabledList(pitcher.m_id));

    EXPECT_EQ(team.GetPlayerSlot(DISABLED_LIST_SLOTS.first), pitcher.m_id);
    EXPECT_EQ(team.FindSlot(ACTIVE_ROSTER_SLOTS, pitcher.m_id), -1);
    EXPECT_GE(team.FindSlot(ORGANIZATION_SLOTS, pitcher.m_id), 0) << "still in the organisation";
    // His rotation place becomes 0 and the others do not close up: the second pitcher stays at
    // index 1.
    EXPECT_EQ(team.m_rotation[0], 0);
    EXPECT_EQ(team.m_rotation[1], other.m_id);
    EXPECT_EQ(team.LineupEntry(0, 8)->m_playerId, 0);
    EXPECT_EQ(team.DepthChartEntry(0, 0, 0)->m_playerId, 0);
    // The put itself starts the 15 days. The test gave him no injury, so the method does not ask
    // for one; choosing who goes is left to ManageDisabledList.
    EXPECT_EQ(pitcher.m_dlDaysLeft, 15);
    EXPECT_EQ(Lines(), std::vector<std::string>{"1    John Doe was put on the DL."});

    // Again, or for somebody the list does not hold: nothing changes.
    CPlayer& stranger = org.Add(200, 3);
    EXPECT_FALSE(team.PutPlayerOnDisabledList(pitcher.m_id));
    EXPECT_FALSE(team.PutPlayerOnDisabledList(stranger.m_id));
    // Id 0 marks an empty slot and must not be taken for a player.
    EXPECT_FALSE(team.PutPlayerOnDisabledList(0));
    EXPECT_EQ(team.CountDisabledList(), 1);
    EXPECT_EQ(team.GetPlayerLevel(stranger.m_id), 0);
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(DisabledList, AFullListLeavesThePlayerWhereHeIs) {
    COrganization org;
    CPlayer& player = org.Add(400, SHORTSTOP);
    org.PutOn(ROSTER_LEVEL_AAA, player);
    // 30 days would put him on the list by length alone, so only the lack of a free slot can hold
    // him back.
    Hurt(player, GAME_STATUS_INJURED, 30);
    for (int slot = DISABLED_LIST_SLOTS.first; slot < DISABLED_LIST_SLOTS.end(); ++slot) {
        CPlayer& listed = org.Add(200, CENTER_FIELD);
        org.Team().SetPlayerSlot(slot, listed.m_id);
        Hurt(listed, GAME_STATUS_INJURED, 50);
        // With both counters above zero none of the listed players can be activated, and no slot
        // comes free during the run.
        listed.m_dlDaysLeft = 10;
    }

    Manage(org.Team());

    EXPECT_EQ(org.Team().GetPlayerLevel(player.m_id), ROSTER_LEVEL_AAA);
    // The 15 days are not started when there is no slot. A count left behind here would keep him
    // off the list later, as the "list days still to serve" row shows.
    EXPECT_EQ(player.m_dlDaysLeft, 0);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(DisabledList, AShortInjuryServesFifteenDaysAndIsActivatedWhenBothCountersEnd) {
    COrganization org;
    CPlayer& player = org.Add(400, SHORTSTOP);
    player.SetFirstName("John");
    player.SetLastName("Doe");
    org.PutOn(ROSTER_LEVEL_ACTIVE, player);
    // Three days is short of the 8-day limit; he goes because there is no other shortstop.
    Hurt(player, GAME_STATUS_INJURED, 3);
    // Out for the season: on the list for good.
    CPlayer& gone = org.Add(300, CENTER_FIELD);
    // He is on no level when he is listed, so the move does not need a place on a roster.
    Hurt(gone, GAME_STATUS_INJURED, INJURY_DAYS_SEASON);

    Manage(org.Team());
    ASSERT_TRUE(OnList(org.Team(), player));
    ASSERT_TRUE(OnList(org.Team(), gone));

    int activatedOnDay = 0;
    // The countdown runs before the list is managed, so a counter that reaches zero counts on the
    // same day. The injury's 3 days end first and the 15 list days hold him until day 15. The
    // bound of 40 ends the loop if he is not activated, leaving 0 to fail the check.
    for (int day = 1; day <= 40 && activatedOnDay == 0; ++day) {
        for (CPlayer* each : {&player, &gone})
            CountDownPlayerInjury(*each);
        Manage(org.Team());
        if (!OnList(org.Team(), player))
            activatedOnDay = day;
    }
    EXPECT_EQ(activatedOnDay, 15);
    EXPECT_EQ(player.m_healthStatus, GAME_STATUS_AVAILABLE);
    EXPECT_EQ(org.Team().GetPlayerLevel(player.m_id), 0) << "the level assignment places him";
    EXPECT_TRUE(OnList(org.Team(), gone));
    // The season value is not counted down: after 15 countdowns it is unchanged, and so he stays
    // listed.
    EXPECT_EQ(gone.m_injuryDays, INJURY_DAYS_SEASON);
    // The runs on the days between add no lines: one line for each move, in the order the moves
    // were made.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1    John Doe was put on the DL.",
                                                 "1    First Player2 was put on the DL.",
                                                 "1    John Doe was activated from the DL."}));
}

TEST_F(DisabledList, DamagedCountersLetThePlayerBeActivated) {
    COrganization org;
    CPlayer& player = org.Add(400, SHORTSTOP);
    // Placed in the slot directly, because PutPlayerOnDisabledList would set the list days to 15.
    org.Team().SetPlayerSlot(DISABLED_LIST_SLOTS.first, player.m_id);
    player.m_injuryDays = -3;
    player.m_dlDaysLeft = -7;
    // The status still says injured when the list is managed. Activation goes by the two counters,
    // and values below zero count as ended.
    player.m_healthStatus = GAME_STATUS_INJURED;

    Manage(org.Team());
    EXPECT_FALSE(OnList(org.Team(), player));

    // The countdown heals him as well.
    CountDownPlayerInjury(player);
    // The countdown brings negative counters up to zero instead of lowering them further.
    EXPECT_EQ(player.m_injuryDays, 0);
    EXPECT_EQ(player.m_dlDaysLeft, 0);
    EXPECT_EQ(player.m_healthStatus, GAME_STATUS_AVAILABLE);
}

TEST_F(DisabledList, ACareerEndingInjuryIsReleasedByTheComputerOnly) {
    for (const bool human : {false, true}) {
        SCOPED_TRACE(human ? "human team" : "computer team");
        m_sink.Clear();
        COrganization org;
        CPlayer& player = org.Add(400, SHORTSTOP);
        org.PutOn(ROSTER_LEVEL_ACTIVE, player);
        Hurt(player, GAME_STATUS_INJURED, INJURY_DAYS_CAREER);
        // Listed after him: the release does not cut the walk short.
        CPlayer& next = org.Add(300, CENTER_FIELD);
        org.PutOn(ROSTER_LEVEL_ACTIVE, next);
        // 9 days is over the 8-day limit, so a computer team must list him after releasing the
        // player before him.
        Hurt(next, GAME_STATUS_INJURED, 9);
        // A healed player on the list stays there on a human team.
        CPlayer& healed = org.Add(300, 3);
        org.Team().SetPlayerSlot(DISABLED_LIST_SLOTS.first, healed.m_id);
        // On a human team the same call does nothing: no release, no put-on and no activation.
        org.Team().m_isHumanManaged = human ? 1 : 0;

        Manage(org.Team());

        const bool released = org.Team().FindSlot(ORGANIZATION_SLOTS, player.m_id) < 0;
        EXPECT_EQ(released, !human);
        // org.Add gives a contract of 3 years; the release clears it to 0.
        EXPECT_EQ(player.m_contract.m_years, human ? 3 : 0);
        EXPECT_EQ(org.Team().GetPlayerLevel(player.m_id), human ? ROSTER_LEVEL_ACTIVE : 0);
        EXPECT_EQ(OnList(org.Team(), next), !human);
        EXPECT_EQ(OnList(org.Team(), healed), human);
        // No line for the release: the put-on and activation lines only.
        EXPECT_EQ(Lines().size(), human ? 0u : 2u);
    }
}

} // namespace
