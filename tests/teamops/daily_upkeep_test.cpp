// The daily updates of a player: birthdays, the injury countdown with positions learnt by
// playing them, and the pitchers' allowance and fatigue.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "league/Era.h"
#include "league/GameCodes.h"
#include "league/Injuries.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/Ratings.h"
#include "support/LeagueFixtures.h"
#include "teamops/DailyUpkeep.h"

namespace {

// Checks what one day does to a player: his age, his injury, the positions he learns and a
// pitcher's allowance and tiredness. Each test builds a player by hand, runs one of the daily
// functions on him and compares the fields it may have changed. The date and the era's endurance
// setting are not passed in but read from the league, so the fixture sets them before the call.
// The pitch counts are laid out as they stand before the update, which itself moves them a day
// back.
constexpr int STARTER = 1;
constexpr int RELIEVER = 2;

// Holds a league with an era, plus helpers that put a pitcher and his pitch counts into the state
// the daily update expects.
class DailyUpkeep : public ::testing::Test {
protected:
    DailyUpkeep() {
        // The era must exist before the next line, which writes the endurance setting through this
        // pointer.
        m_league->m_era = std::make_unique<CEra>();
        SetEndurance(0);
    }

    void SetEndurance(int setting) { m_league->m_era->m_pitcherEndurance = setting; }
    void SetDate(int month, int day) {
        m_league->m_month = static_cast<int16_t>(month);
        m_league->m_day = static_cast<int16_t>(day);
    }

    // The duration is stored in the field that belongs to the role, and the other keeps its
    // default. A role that is not a starter, the closer's 3 included, uses the reliever's field.
    static CPlayer Pitcher(int role, int duration) {
        CPlayer player;
        player.m_isPitcher = 1;
        player.m_position = 1;
        player.m_pitcherRole = static_cast<uint8_t>(role);
        (role == STARTER ? player.m_durationAsStarter : player.m_durationAsReliever) =
            static_cast<uint8_t>(duration);
        return player;
    }

    // Yesterday's pitches, then the day before's, and so on; today none.
    static void SetPitchesBack(CPlayer& player, std::vector<int> daysBack) {
        // The history runs from the oldest day at index 0 to the latest at index 4. The first
        // number goes into today's count because the update will move it into the history and so
        // turn it into yesterday's. For {0, 0, 51} the 51 goes to index 3 and ends up at index 2,
        // three days back. A sixth number goes to index 0 and drops out in the update; further
        // ones are ignored.
        for (uint8_t& pitches : player.m_recentPitches)
            pitches = 0;
        player.m_todaysPitches = daysBack.empty() ? 0 : static_cast<uint8_t>(daysBack[0]);
        for (std::size_t i = 1; i < daysBack.size() && i <= 5; ++i)
            player.m_recentPitches[5 - i] = static_cast<uint8_t>(daysBack[i]);
    }

    CTestLeague m_league;
};

TEST_F(DailyUpkeep, BirthdaysAgeOnceOnTheDay) {
    CPlayer player;
    player.m_age = 30;
    player.m_birthMonth = 6;
    player.m_birthDay = 15;
    // The day before, the birthday, the day after, and the same day number in another month: only
    // the second may add a year, so 30 becomes 31 and not 32.
    for (const auto& [month, day] : std::vector<std::array<int, 2>>{{6, 14}, {6, 15}, {6, 16}, {7, 15}}) {
        SetDate(month, day);
        AgePlayerOnBirthday(player);
    }
    EXPECT_EQ(player.m_age, 31);

    // The league calendar has no 29 February.
    CPlayer leapling;
    leapling.m_age = 24;
    leapling.m_birthMonth = 2;
    leapling.m_birthDay = 29;
    // The birthday needs an exact match of month and day. Neither neighbour of 29 February stands
    // in for it, so his age stays at 24.
    for (const auto& [month, day] : std::vector<std::array<int, 2>>{{2, 28}, {3, 1}}) {
        SetDate(month, day);
        AgePlayerOnBirthday(leapling);
    }
    EXPECT_EQ(leapling.m_age, 24);
}

TEST_F(DailyUpkeep, InjuriesCountDownAndHeal) {
    struct CCase {
        const char* name;
        int days, status, hurt, dlDays;
        int daysAfter, statusAfter, hurtAfter, dlDaysAfter;
        bool healed; // the penalty cleared
    };
    // The days injured and the days on the disabled list count down separately, and neither falls
    // below 0. When the injury ends, an injured or day-to-day status becomes available, and the
    // playing-hurt mark and the penalty are cleared. The season and career values are markers and
    // not real counts, so they stay as they are, while the disabled list still runs from 1 to 0
    // beside them.
    const CCase cases[] = {
        {"last day", 1, GAME_STATUS_INJURED, 0, 0, 0, GAME_STATUS_AVAILABLE, 0, 0, true},
        {"last day of a day-to-day injury", 1, GAME_STATUS_DAY_TO_DAY, 1, 4, 0, GAME_STATUS_AVAILABLE, 0, 3,
         true},
        {"days to go", 5, GAME_STATUS_INJURED, 0, 15, 4, GAME_STATUS_INJURED, 0, 14, false},
        {"day-to-day with days to go", 5, GAME_STATUS_DAY_TO_DAY, 1, 0, 4, GAME_STATUS_DAY_TO_DAY, 1, 0,
         false},
        // A healthy player is healed every day: a tired one stays tired.
        {"healthy", 0, GAME_STATUS_TIRED, 1, 0, 0, GAME_STATUS_TIRED, 0, 0, true},
        {"out for the season", INJURY_DAYS_SEASON, GAME_STATUS_INJURED, 0, 1, INJURY_DAYS_SEASON,
         GAME_STATUS_INJURED, 0, 0, false},
        {"career over", INJURY_DAYS_CAREER, GAME_STATUS_INJURED, 0, 0, INJURY_DAYS_CAREER,
         GAME_STATUS_INJURED, 0, 0, false},
        // A damaged record heals instead of never ending.
        {"negative days", -3, GAME_STATUS_INJURED, 1, -2, 0, GAME_STATUS_AVAILABLE, 0, 0, true},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer player;
        player.m_injuryDays = static_cast<int16_t>(c.days);
        player.m_healthStatus = static_cast<uint8_t>(c.status);
        player.m_playingHurt = static_cast<uint8_t>(c.hurt);
        player.m_dlDaysLeft = static_cast<int16_t>(c.dlDays);
        // A penalty other than 0, so that a cleared one can be told from one left alone.
        player.m_injuryPenaltyPct = 20;

        CountDownPlayerInjury(player);

        EXPECT_EQ(player.m_injuryDays, c.daysAfter);
        EXPECT_EQ(player.m_healthStatus, c.statusAfter);
        EXPECT_EQ(player.m_playingHurt, c.hurtAfter);
        EXPECT_EQ(player.m_dlDaysLeft, c.dlDaysAfter);
        EXPECT_EQ(player.m_injuryPenaltyPct, c.healed ? 0 : 20);
    }
}

TEST_F(DailyUpkeep, PositionsStartedOftenAreLearnt) {
    // A shortstop rated 4 who started at third and second base and in left field.
    CPlayer player;
    player.m_position = 6;
    player.m_defense[6] = 4;
    player.m_defense[4] = 2;
    // More than 25 starts are needed: 26 at third base teach him the position, 25 in left field do
    // not. The 80 at second base would be plenty, but he already has a rating there.
    player.m_fielding[5].m_gamesStarted = 26;
    player.m_fielding[7].m_gamesStarted = 25;
    player.m_fielding[4].m_gamesStarted = 80;
    // Taken before the update, while third base has no rating of its own, because this derived
    // value is what the update should store.
    const int thirdBase = GetPositionRating(player, 5);
    // With a derived rating of 0 the check below would pass even if nothing had been learnt.
    ASSERT_GT(thirdBase, 0);

    // Learning positions is part of the injury countdown and also happens for a healthy player
    // like this one.
    CountDownPlayerInjury(player);

    EXPECT_EQ(player.m_defense[5], thirdBase);
    EXPECT_EQ(player.m_defense[7], 0) << "25 starts are not enough";
    EXPECT_EQ(player.m_defense[4], 2) << "a rated position keeps its rating";
    EXPECT_EQ(player.m_defense[6], 4);
}

TEST_F(DailyUpkeep, ThePitchHistoryMovesADayBackForEveryPlayer) {
    for (const bool pitcher : {true, false}) {
        CPlayer player = pitcher ? Pitcher(STARTER, 5) : CPlayer();
        // Five different numbers, so that a move in the wrong direction or a lost day would show:
        // the 10 drops out at the front and today's 60 joins at the end.
        const uint8_t before[5] = {10, 20, 30, 40, 50};
        std::copy(std::begin(before), std::end(before), player.m_recentPitches);
        player.m_todaysPitches = 60;

        UpdatePitcherDailyFatigue(player);

        EXPECT_EQ(std::vector<int>(std::begin(player.m_recentPitches), std::end(player.m_recentPitches)),
                  (std::vector<int>{20, 30, 40, 50, 60}));
        // Today's count has to start again from 0, or the same pitches would enter the history a
        // second time tomorrow.
        EXPECT_EQ(player.m_todaysPitches, 0);
    }
}

TEST_F(DailyUpkeep, AllowanceByRoleDurationAndEra) {
    struct CCase {
        int role, duration, endurance, allowance;
    };
    // The allowance is a base for role and duration times a factor of the era, 1.07 for setting 0,
    // 1.15 for 1 and 1.3 for 2, rounded to a whole number. Relievers of duration 1 to 3 get their
    // base unchanged whatever the era, such as 45 under settings -2, 0 and 2.
    const CCase cases[] = {
        {STARTER, 5, 2, 325}, // 250 x 1.3
        {STARTER, 0, 0, 128}, // 120 x 1.07 = 128.4
        {STARTER, 3, -2, 189},
        {STARTER, 4, -1, 230},
        {STARTER, 1, 1, 207},
        {STARTER, 2, 7, 190}, // an unknown setting counts as 1.0
        {RELIEVER, 0, 1, 92}, // 80 x 1.15
        {RELIEVER, 4, -2, 72},
        {RELIEVER, 5, 2, 117},
        // Short relievers are not scaled.
        {RELIEVER, 1, -2, 45},
        {RELIEVER, 1, 0, 45},
        {RELIEVER, 1, 2, 45},
        {RELIEVER, 2, 2, 55},
        {RELIEVER, 3, -1, 65},
        // A closer counts as a reliever.
        {3, 3, 2, 65},
        // Out of the table: yesterday's allowance stays.
        {STARTER, 6, 0, 99},
        {RELIEVER, 200, 2, 99},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "role " << c.role << ", duration " << c.duration << ", era " << c.endurance);
        SetEndurance(c.endurance);
        CPlayer player = Pitcher(c.role, c.duration);
        // No valid row expects 99, so finding it afterwards means that the allowance was not
        // touched.
        player.m_pitchLimit = 99;
        UpdatePitcherDailyFatigue(player);
        EXPECT_EQ(player.m_pitchLimit, c.allowance);
    }
}

TEST_F(DailyUpkeep, FatigueFromTheLastFiveDays) {
    // A pitcher is tired once the last five days reach his allowance: 20, 20 and 25 make 65 and
    // tire the reliever, 60 does not. A starter also tires from more than 50 pitches on one of the
    // last three days, so 51 three days back counts, while 50 there or 100 four days back does
    // not.
    struct CCase {
        const char* name;
        int role, duration;
        std::vector<int> daysBack; // pitches yesterday, the day before ...
        int status, playingHurt;
        // Tiredness and rest replace available, tired, in-game and removed. Ejected and injured
        // stay, and playing hurt gives day-to-day whether he is rested or over his allowance.
        int statusAfter;
    };
    // A reliever of duration 3 may throw 65 pitches in five days; a starter of duration 5 268 (267.5).
    const CCase cases[] = {
        {"three days in a row below the allowance",
         RELIEVER,
         3,
         {20, 20, 20},
         GAME_STATUS_AVAILABLE,
         0,
         GAME_STATUS_AVAILABLE},
        {"reaching the allowance", RELIEVER, 3, {20, 20, 25}, GAME_STATUS_AVAILABLE, 0, GAME_STATUS_TIRED},
        {"rested below it again", RELIEVER, 3, {0, 20, 20, 20}, GAME_STATUS_TIRED, 0, GAME_STATUS_AVAILABLE},
        {"six days back no longer counts",
         RELIEVER,
         3,
         {0, 0, 0, 0, 0, 65},
         GAME_STATUS_TIRED,
         0,
         GAME_STATUS_AVAILABLE},
        {"in yesterday's game", RELIEVER, 3, {65}, GAME_STATUS_IN_GAME, 0, GAME_STATUS_TIRED},
        {"taken out yesterday", RELIEVER, 3, {65}, GAME_STATUS_REMOVED, 0, GAME_STATUS_TIRED},
        {"ejected stays ejected", RELIEVER, 3, {65}, GAME_STATUS_EJECTED, 0, GAME_STATUS_EJECTED},
        {"injured stays injured", RELIEVER, 3, {65}, GAME_STATUS_INJURED, 0, GAME_STATUS_INJURED},
        {"day-to-day ends day-to-day", RELIEVER, 3, {65}, GAME_STATUS_DAY_TO_DAY, 1, GAME_STATUS_DAY_TO_DAY},
        {"playing hurt wins over rest", RELIEVER, 3, {}, GAME_STATUS_AVAILABLE, 1, GAME_STATUS_DAY_TO_DAY},
        {"starter, 51 three days back", STARTER, 5, {0, 0, 51}, GAME_STATUS_AVAILABLE, 0, GAME_STATUS_TIRED},
        {"starter, 50 three days back",
         STARTER,
         5,
         {0, 0, 50},
         GAME_STATUS_AVAILABLE,
         0,
         GAME_STATUS_AVAILABLE},
        {"starter, 51 yesterday", STARTER, 5, {51}, GAME_STATUS_AVAILABLE, 0, GAME_STATUS_TIRED},
        {"starter, 100 four days back",
         STARTER,
         5,
         {0, 0, 0, 100},
         GAME_STATUS_TIRED,
         0,
         GAME_STATUS_AVAILABLE},
        {"injured starter after a long outing",
         STARTER,
         5,
         {0, 90},
         GAME_STATUS_INJURED,
         0,
         GAME_STATUS_INJURED},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer player = Pitcher(c.role, c.duration);
        // The update judges the history after moving it on, so the counts must be in place before
        // the call.
        SetPitchesBack(player, c.daysBack);
        player.m_healthStatus = static_cast<uint8_t>(c.status);
        player.m_playingHurt = static_cast<uint8_t>(c.playingHurt);
        UpdatePitcherDailyFatigue(player);
        EXPECT_EQ(player.m_healthStatus, c.statusAfter);
    }

    // A batter is never tired by pitches.
    CPlayer batter;
    batter.m_todaysPitches = 200;
    batter.m_healthStatus = GAME_STATUS_AVAILABLE;
    // For a pitcher this mark would give day-to-day. A batter's status is left alone altogether,
    // whatever his pitches or this mark say.
    batter.m_playingHurt = 1;
    UpdatePitcherDailyFatigue(batter);
    EXPECT_EQ(batter.m_healthStatus, GAME_STATUS_AVAILABLE);
}

// The day moves his pitch counts on: whoever pitched in the last five days (a batter too) has
// changed, marked for the bulk run's later steps, which write only who is marked; nobody else.
TEST_F(DailyUpkeep, TheDayMarksWhoseCountsMovedOn) {
    // Declared outside the loop, so it stays alive for all the cases.
    const CTrustedPlayerMarks trusted;
    // The second case is the subtle one: the 76 is the oldest entry and falls out, so the counts
    // are all 0 afterwards, but that is still a change which has to be written. A history of zeros
    // moves on to the same zeros and leaves no mark.
    const struct {
        const char* name;
        bool pitcher;
        std::vector<int> daysBack;
        bool marked;
    } cases[] = {
        {"a pitcher who pitched today", true, {40}, true},
        {"a pitcher whose last outing leaves the count", true, {0, 0, 0, 0, 0, 76}, true},
        {"a batter who pitched three days ago", false, {0, 0, 0, 12}, true},
        {"a pitcher rested for the whole count", true, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Duration 2 allows 55 pitches, so the 40 of the first case do not tire him, and his mark
        // comes from the moved counts and not from a new status.
        CPlayer player = c.pitcher ? Pitcher(RELIEVER, 2) : CPlayer();
        player.m_id = 7;
        SetPitchesBack(player, c.daysBack);
        player.m_healthStatus = GAME_STATUS_AVAILABLE;
        // Taken after the player is set up and right before the update, so only what the update
        // does can count as a change.
        const PlayerMark kept = CurrentPlayerMark();
        UpdatePitcherDailyFatigue(player);
        EXPECT_EQ(!IsPlayerUnchangedSince(player.m_id, kept), c.marked);
    }
}

} // namespace
