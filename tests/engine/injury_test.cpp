// Injuries during play: the chance by situation and league frequency, the length and the
// type, day-to-day or out, the logs, notes and stories, and the cases that injure nobody.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/helpers.h"
#include "common/randomscript.h"
#include "league/Injuries.h"
#include "league/InjuryTable.h"
#include "support/EngineFixture.h"
#include "support/RecordingGameSeams.h"
#include "support/RecordingLogSink.h"

namespace {

// g_injuryTypes for one test, numbered from 1 in order.
class CInjuryTypes {
public:
    // The previous table is moved aside and comes back in the destructor, so it is restored even
    // when an ASSERT ends the test early.
    CInjuryTypes() : m_saved(std::move(g_injuryTypes)) { g_injuryTypes.clear(); }
    ~CInjuryTypes() { g_injuryTypes = std::move(m_saved); }
    // A copy would restore the global table a second time from its own saved list, so copying is
    // ruled out.
    CInjuryTypes(const CInjuryTypes&) = delete;
    CInjuryTypes& operator=(const CInjuryTypes&) = delete;

    // Keys say in which situations a type can occur: being hit by a pitch looks for key 1, running
    // the bases for 6 and pitching for 7. A type has room for five keys; further ones are dropped,
    // so a list of 1 to 8 keeps 1 to 5.
    void Add(const std::string& name, int loss, int minDays, int maxDays, std::vector<int> keys) {
        auto type = std::make_unique<CInjuryType>();
        CopyToFixedField(name, type->m_name, sizeof(type->m_name));
        type->m_effectivenessLoss = loss;
        type->m_minDays = minDays;
        type->m_maxDays = maxDays;
        for (std::size_t i = 0; i < keys.size() && i < 5; ++i)
            type->m_situations[i] = keys[i];
        // Read before the push, so the first type gets id 1. Clearing the table starts the
        // numbering again.
        type->m_id = static_cast<int32_t>(g_injuryTypes.size() + 1);
        g_injuryTypes.push_back(std::move(type));
    }

private:
    CObjectList<CInjuryType> m_saved;
};

// Members are destroyed in reverse order, so play, whose game collects candidate types, goes
// before types puts the old table back. game and batter are references into play and must follow
// it.
class InjuryTest : public ::testing::Test {
protected:
    InjuryTest() {
        g_league->InjuriesEnabled() = 1;
        g_league->m_injuryFrequency = 3;
        game.m_teams[VISITORS]->SetName("Visitors");
        game.m_teams[HOME]->SetName("Homers");
        batter.SetFirstName("Jo");
        batter.m_injuryProneness = 2; // hurt on a roll below 110
    }
    // Scripts and recorded ranges are shared by the whole program, so none may be left for the
    // next test.
    void TearDown() override { randomtest::Reset(); }

    // The draws of a short hit-by-pitch injury of 1 + r days: the roll, a coin that fails,
    // then the length.
    static std::vector<int> ShortHitByPitch(int r) { return {1, 2, r}; }

    CRecordingLogSink logs;
    CRecordingStories stories;
    CInjuryTypes types;
    CPlayState play;
    CGameState& game = play.Game();
    CPlayer& batter = play.Batter(VISITORS, 0);
};

// 254 and 255 are markers, not lengths. In the other cases from 7 days up, whole weeks are
// counted, and a remainder of 3 or 4 days turns them into a span: 17 is two weeks and 3 days,
// hence "2-3 weeks", while 30 is four weeks and 2 days, hence "4 weeks".
TEST(InjuryDurationTest, WordsForEveryLength) {
    const std::pair<int, const char*> cases[] = {
        {1, "1 days"},     {6, "6 days"},     {7, "one week"},      {8, "one week"},
        {10, "1-2 weeks"}, {11, "1-2 weeks"}, {12, "one week"},     {14, "2 weeks"},
        {17, "2-3 weeks"}, {30, "4 weeks"},   {255, "full season"}, {254, "career over"},
    };
    for (const auto& [days, words] : cases)
        EXPECT_EQ(FormatInjuryDuration(days), words) << days;
}

// The range is the size of the first roll. Against the same threshold a smaller range means more
// injuries, so frequency 5 with 1905 hurts more often than frequency 1 with 8000. For a pitcher in
// role 1 who is pitching, the range stays 35000 at either end of the frequency scale, and being
// tired cuts it to 18000.
TEST_F(InjuryTest, RollRangeByFrequencyAndRole) {
    CPlayer& pitcher = play.Pitcher(HOME);
    struct Case {
        int frequency;
        CPlayer* player;
        int situation;
        int role;
        int status;
        int range;
    };
    const Case cases[] = {
        {5, &batter, INJURY_HIT_BY_PITCH, 0, GAME_STATUS_IN_GAME, 1905},
        {1, &batter, INJURY_HIT_BY_PITCH, 0, GAME_STATUS_IN_GAME, 8000},
        {0, &batter, INJURY_HIT_BY_PITCH, 0, GAME_STATUS_IN_GAME, 8000}, // kept to 1..5
        {9, &batter, INJURY_HIT_BY_PITCH, 0, GAME_STATUS_IN_GAME, 1905},
        {3, &batter, INJURY_THROWING, 0, GAME_STATUS_IN_GAME, 58462},
        {3, &pitcher, INJURY_PITCHING, 2, GAME_STATUS_IN_GAME, 49231},
        {1, &pitcher, INJURY_PITCHING, 1, GAME_STATUS_IN_GAME, 35000},
        {5, &pitcher, INJURY_PITCHING, 1, GAME_STATUS_IN_GAME, 35000},
        {1, &pitcher, INJURY_PITCHING, 1, GAME_STATUS_TIRED, 18000},
        {5, &pitcher, INJURY_PITCHING, 3, GAME_STATUS_TIRED, 18000},
        {3, &pitcher, INJURY_HIT_BY_LINE_DRIVE, 1, GAME_STATUS_IN_GAME, 9231},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frequency << " " << c.situation << " " << c.range);
        g_league->m_injuryFrequency = c.frequency;
        // The cases share two players, so role and status are set anew each time; a tired pitcher
        // would otherwise carry over into the line-drive case.
        c.player->m_pitcherRole = static_cast<uint8_t>(c.role);
        c.player->m_healthStatus = static_cast<uint8_t>(c.status);
        randomtest::SetStrict(true);
        randomtest::ScriptRaw({32767}); // the highest roll hurts nobody
        EXPECT_FALSE(game.CheckForInjury(*c.player, c.situation));
        // A roll that hurts nobody ends the check at once, so the list holds just the range of
        // that one roll.
        EXPECT_EQ(randomtest::TakeRequestedRanges(), std::vector<int>{c.range});
        randomtest::Reset();
    }
}

TEST_F(InjuryTest, HurtBelowTheThresholdOfProneness) {
    types.Add("Bruised hand", 10, 1, 11, {1});
    // Proneness 2: 110, less the hit-by-pitch rating in the situations of a pitch or a catch.
    batter.m_battingRatings[0].m_hitByPitch = 9;
    randomtest::ScriptResults({101});
    EXPECT_FALSE(game.CheckForInjury(batter, INJURY_HIT_BY_PITCH)); // 101 is not below 101
    // A roll of 100 is just low enough. The coin of 2 keeps the injury short, 4 makes it 1 + 4 = 5
    // days, and the final 1 picks the only type that fits.
    randomtest::ScriptResults({100, 2, 4, 1});
    EXPECT_TRUE(game.CheckForInjury(batter, INJURY_HIT_BY_PITCH));
    EXPECT_EQ(game.m_injuredPlayer, &batter);
    EXPECT_EQ(batter.m_injuryDays, 5);
    EXPECT_EQ(batter.m_injuryType, 1);
}

// The length is 1 + the draw, so 6 gives seven days and 7 gives eight. Only a type with a loss can
// leave the player day-to-day: up to seven days without a coin, at eight by a coin. A player who
// is out costs one more draw, for the wording of the outlook.
TEST_F(InjuryTest, DayToDayOrOutByLengthAndLoss) {
    struct Case {
        const char* name;
        int loss;
        std::vector<int> draws; // after the roll, the coin and the length
        int status;
        int drawsMade;
    };
    // The second case makes 6 draws: roll, coin, length, type, the coin that puts him out, and the
    // outlook's coin. The third stops at 5 because a day-to-day outlook has fixed words. The
    // fourth skips the day-to-day coin but still draws the outlook.
    const Case cases[] = {
        {"seven days with a loss: always day-to-day", 20, {6, 1}, GAME_STATUS_DAY_TO_DAY, 4},
        {"eight days, the coin comes up: out", 20, {7, 1, 1, 1}, GAME_STATUS_INJURED, 6},
        {"eight days, the coin fails: day-to-day", 20, {7, 1, 2}, GAME_STATUS_DAY_TO_DAY, 5},
        {"no loss: out without a coin", 0, {6, 1, 1}, GAME_STATUS_INJURED, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        types.Add("Sprain", c.loss, 1, 11, {1});
        // The case before left him hurt, so status, flag and penalty go back to those of a healthy
        // player.
        batter.m_healthStatus = GAME_STATUS_IN_GAME;
        batter.m_playingHurt = 0;
        batter.m_injuryPenaltyPct = 0;
        std::vector<int> draws = {1, 2};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        randomtest::SetStrict(true);
        randomtest::ScriptResults(draws);
        ASSERT_TRUE(game.CheckForInjury(batter, INJURY_HIT_BY_PITCH));
        EXPECT_EQ(batter.m_healthStatus, c.status);
        EXPECT_EQ(randomtest::TakeRequestedRanges().size(), static_cast<std::size_t>(c.drawsMade));
        const bool dayToDay = c.status == GAME_STATUS_DAY_TO_DAY;
        EXPECT_EQ(batter.m_playingHurt, dayToDay ? 1 : 0);
        // The type's loss becomes a penalty only for a player who stays in; one who is out carries
        // none.
        EXPECT_EQ(batter.m_injuryPenaltyPct, dayToDay ? c.loss : 0);
        randomtest::Reset();
        // Without this the next case would find two types that fit, and its type draw would have
        // another range.
        g_injuryTypes.clear();
    }
}

TEST_F(InjuryTest, LengthRollsOfALongInjury) {
    // Running the bases, long: 10 + RandomInt(30), + RandomInt(30) on a 1 in 3, then the
    // season-over roll of 1 in 7. Pitching adds the career roll after it.
    types.Add("Pulled hamstring", 0, 11, 100, {6});
    types.Add("Torn knee ligament", 0, 255, 255, {6, 7});
    types.Add("Torn rotator cuff", 0, 254, 254, {7});
    batter.m_speed = 3;
    randomtest::SetStrict(true);
    // The two coins of 1 make the injury long. It lasts 10 + 20 days, the 1 in 3 comes up and adds
    // 25 for 55, and the 2 misses the season-over roll. Only the hamstring type covers 55 days, so
    // the type is drawn from a range of 1; the last coin words the outlook.
    randomtest::ScriptResults({1, 1, 1, 20, 1, 25, 2, 1, 1});
    ASSERT_TRUE(game.CheckForInjury(batter, INJURY_RUNNING_BASES));
    EXPECT_EQ(batter.m_injuryDays, 55);
    EXPECT_EQ(randomtest::TakeRequestedRanges(), (std::vector<int>{9538, 2, 2, 30, 3, 30, 7, 1, 2}));

    CPlayer& pitcher = play.Pitcher(HOME);
    pitcher.m_pitcherRole = 2;
    pitcher.m_injuryProneness = 2; // below 70
    // Short unless RandomInt(10) is 7 or more; the season ends on a 1 in 10, the career on a 1 in 50.
    randomtest::ScriptResults({1, 7, 5, 1, 1, 1, 1, 1});
    ASSERT_TRUE(game.CheckForInjury(pitcher, INJURY_PITCHING));
    EXPECT_EQ(pitcher.m_injuryDays, INJURY_DAYS_CAREER);
    EXPECT_EQ(randomtest::TakeRequestedRanges(), (std::vector<int>{49231, 10, 30, 3, 5, 10, 50, 1}));
}

TEST_F(InjuryTest, NobodyIsHurtWhereTheGameOrThePlayDoesNotAllowIt) {
    // The lengths run from 1 to 255, so an empty table or a short range cannot be what keeps the
    // players healthy.
    types.Add("Anything", 0, 1, 255, {1, 2, 3, 4, 5, 6, 7, 8});
    CPlayer& pitcher = play.Pitcher(HOME);
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the game is
        // handed in.
        void (*set)(CGameState&);
        CPlayer* player;
        int situation;
    };
    const Case cases[] = {
        {"a non-counting game", [](CGameState& g) { g.m_nonCounting = true; }, &batter, INJURY_HIT_BY_PITCH},
        {"injuries switched off", [](CGameState&) { g_league->InjuriesEnabled() = 0; }, &batter,
         INJURY_HIT_BY_PITCH},
        {"a pitcher hit by a pitch", [](CGameState&) {}, &pitcher, INJURY_HIT_BY_PITCH},
        {"a pitcher stealing", [](CGameState&) {}, &pitcher, INJURY_STEALING},
        {"a batter hit by a line drive", [](CGameState&) {}, &batter, INJURY_HIT_BY_LINE_DRIVE},
        {"no such situation", [](CGameState&) {}, &batter, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first two cases switch something off that would hide the reason for the later ones,
        // so both switches are set back before each case.
        game.m_nonCounting = false;
        g_league->InjuriesEnabled() = 1;
        c.set(game);
        randomtest::RecordRanges();
        EXPECT_FALSE(game.CheckForInjury(*c.player, c.situation));
        // No range was asked for: these refusals come before the first roll, so they do not use up
        // a random number either.
        EXPECT_TRUE(randomtest::TakeRequestedRanges().empty());
        randomtest::Reset();
    }
    EXPECT_TRUE(logs.Writes().empty());
}

// The roll does hurt the player and a length of five days is drawn, but no type fits. The length
// must not be stored on its own: days, type, status and the game's injured player stay as they
// were, and nothing is logged.
TEST_F(InjuryTest, NoFittingTypeLeavesThePlayerAsHeWas) {
    struct Case {
        const char* name;
        void (*fill)(CInjuryTypes&);
    };
    // Five days miss each table for a different reason: no entries, a range of 9 to 2 that
    // contains nothing, invalid keys, keys of other situations, and a minimum of 6.
    const Case cases[] = {
        {"an empty table", [](CInjuryTypes&) {}},
        {"shortest above longest", [](CInjuryTypes& t) { t.Add("Odd", 10, 9, 2, {1}); }},
        {"keys outside 1..8",
         [](CInjuryTypes& t) {
             t.Add("Odd", 10, 1, 30, {0, 9, -1, 100});
         }},
        {"another situation only",
         [](CInjuryTypes& t) {
             t.Add("Odd", 10, 1, 30, {2, 3});
         }},
        {"another length only", [](CInjuryTypes& t) { t.Add("Odd", 10, 6, 30, {1}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_injuryTypes.clear();
        c.fill(types);
        batter.m_healthStatus = GAME_STATUS_IN_GAME;
        randomtest::SetStrict(true);
        randomtest::ScriptResults(ShortHitByPitch(4)); // 5 days; no type draw follows
        EXPECT_FALSE(game.CheckForInjury(batter, INJURY_HIT_BY_PITCH));
        randomtest::Reset();
        EXPECT_EQ(batter.m_injuryDays, 0);
        EXPECT_EQ(batter.m_injuryType, 0);
        EXPECT_EQ(batter.m_healthStatus, GAME_STATUS_IN_GAME);
        EXPECT_EQ(batter.m_injuredThisGame, 0);
        EXPECT_EQ(game.m_injuredPlayer, nullptr);
    }
    EXPECT_TRUE(logs.Writes().empty());
}

// The draws give 1 + 4 = 5 days. Types 2 and 4 fit, type 4 with both limits equal to 5 and the key
// in its last slot, so the limits are inclusive and the order of keys does not matter. Candidates
// keep the table's order, and a draw of 2 takes the second, type 4.
TEST_F(InjuryTest, TypeIsDrawnAmongThoseThatFit) {
    types.Add("Too long", 10, 20, 30, {1});
    types.Add("First fit", 10, 1, 10, {2, 1});
    types.Add("Wrong play", 10, 1, 10, {2});
    types.Add("Second fit", 10, 5, 5, {3, 4, 5, 6, 1});
    randomtest::ScriptResults({1, 2, 4, 2});
    ASSERT_TRUE(game.CheckForInjury(batter, INJURY_HIT_BY_PITCH));
    EXPECT_EQ(batter.m_injuryType, 4);
    ASSERT_EQ(game.m_injuryCandidates.size(), 2u);
    EXPECT_EQ(game.m_injuryCandidates[0]->m_id, 2);
}

TEST_F(InjuryTest, ReportGoesToBothLogsAndTheNotesInTheirFormats) {
    types.Add("Bruised\xA7 hand", 10, 1, 11, {1});
    // The \xA7 byte and the line breaks set in these names must be gone from the reports, where a
    // break would split an entry. "J\xA7o" works because o is no hex digit; a letter from a to f
    // would be read as part of the escape.
    batter.SetFirstName("J\xA7o");
    batter.SetLastName("Smi\nth");
    game.m_teams[VISITORS]->SetName("Vis\ritors");
    // Ten days, out on the coin, then "out for about" on the outlook's coin.
    randomtest::ScriptResults({1, 2, 9, 1, 1, 1});
    ASSERT_TRUE(game.CheckForInjury(batter, INJURY_HIT_BY_PITCH));
    EXPECT_EQ(logs.Lines("tinj1.txt"), (std::vector<std::string>{
                                           "1   Jo Smith was injured being hit by a pitch.",
                                           "1   Diagnosis: Bruised hand",
                                           "1   He is out for about 1-2 weeks.",
                                           " ",
                                       }));
    // The league's log covers more than one team, so it puts the team's name first and indents the
    // following lines; the team's own log leaves the name out.
    EXPECT_EQ(logs.Lines("linj.txt"), (std::vector<std::string>{
                                          "1   Visitors: Jo Smith was injured being hit by a pitch.",
                                          "1              Diagnosis: Bruised hand",
                                          "1              He is out for about 1-2 weeks.",
                                          " ",
                                      }));
    ASSERT_NE(game.m_currentNote, nullptr);
    // The note takes the opening sentence only, without diagnosis or outlook.
    EXPECT_EQ(game.m_currentNote->m_text, "1       Jo Smith was injured being hit by a pitch. ");
    EXPECT_EQ(batter.m_injuredThisGame, 1);
    EXPECT_EQ(batter.m_gameInjuryKind, INJURY_HIT_BY_PITCH);
    EXPECT_EQ(game.m_teamHadInjury[VISITORS], 1);
    EXPECT_EQ(game.m_teamHadInjury[HOME], 0);
    // Ten days are too short for the paper, which wants at least 30.
    EXPECT_TRUE(stories.Calls().empty());
}

// Calling ReportInjury directly skips the rolls for chance, length and type, so the test sets days
// and status itself. The batter plays for the visitors but HOME is passed: the entries in
// tinj2.txt and the flag for HOME show that the argument decides, not the player's team.
TEST_F(InjuryTest, OutlookAndTheTeamThatReportsIt) {
    types.Add("Sprain", 10, 1, 255, {1, 2, 3, 4, 5, 6, 7, 8});
    const CInjuryType& type = *g_injuryTypes[0];
    struct Case {
        int days;
        int status;
        int coin; // 0: no coin is drawn
        const char* outlook;
    };
    const Case cases[] = {
        {3, GAME_STATUS_DAY_TO_DAY, 0, "He is day-to-day, but full recovery will take 3 days."},
        {255, GAME_STATUS_INJURED, 2, "He is definitely out for the season!"}, // the setback's coin only
        {254, GAME_STATUS_INJURED, 0, "This is a career ending injury for him!!!"},
        {21, GAME_STATUS_INJURED, 1, "He is out for about 3 weeks."},
        {21, GAME_STATUS_INJURED, 2, "He will be OK in about 3 weeks."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outlook);
        // The checks read the third entry from the start of the log, so entries of earlier cases
        // have to go.
        logs.Clear();
        batter.m_injuryDays = static_cast<int16_t>(c.days);
        batter.m_healthStatus = static_cast<uint8_t>(c.status);
        batter.m_playingHurt = 1; // left from an earlier injury: the verdict decides
        randomtest::SetStrict(true);
        randomtest::ScriptResults(c.coin == 0 ? std::vector<int>{} : std::vector<int>{c.coin});
        game.ReportInjury(batter, HOME, INJURY_THROWING, type);
        randomtest::Reset();
        const std::vector<std::string> lines = logs.Lines("tinj2.txt");
        // Sentence, diagnosis, outlook and a blank entry make four; the ASSERT also guards the
        // index below.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[2], std::string("1   ") + c.outlook);
        EXPECT_EQ(logs.Lines("linj.txt")[2], std::string("1              ") + c.outlook);
        EXPECT_TRUE(logs.Lines("tinj1.txt").empty());
    }
    EXPECT_EQ(game.m_teamHadInjury[HOME], 1);
}

TEST_F(InjuryTest, AnInjuryThatEndsTheSeasonMaySetThePlayerBack) {
    types.Add("Torn knee ligament", 0, 255, 255, {3});
    batter.m_age = 30;
    batter.m_isPitcher = 0;
    // With equal grades at the start, the drop to 2 can only come from the setback.
    std::fill(std::begin(batter.m_battingGrades), std::end(batter.m_battingGrades), 3);
    for (CBattingLine& line : batter.m_battingRatings) {
        line.m_avg = 151 / 550.0;
        line.m_hits = 151;
        line.m_doubles = 60; // far above the grade-3 band
        line.m_triples = 4;
        line.m_homeRuns = 20;
        line.m_walks = 60;
        line.m_strikeouts = 100;
    }
    batter.m_injuryDays = INJURY_DAYS_SEASON;
    batter.m_healthStatus = GAME_STATUS_INJURED;
    // The setback's coin, its talent coins (only the average drops), then ten passes on the
    // average (now above its band) and the doubles, each keeping an amount of 1.
    std::vector<int> script = {1, 1, 2, 2, 2};
    // Ten passes over two ratings make 20 draws, each taking 1 away: doubles fall from 60 to 50
    // and hits from 151 to 141. With the five coins that is 25 draws, and the count below checks
    // that no more and no fewer were made.
    script.insert(script.end(), 20, 1);
    randomtest::SetStrict(true);
    randomtest::ScriptResults(script);
    game.ReportInjury(batter, HOME, INJURY_THROWING, *g_injuryTypes[0]);
    EXPECT_EQ(randomtest::TakeRequestedRanges().size(), script.size());
    randomtest::Reset();

    EXPECT_EQ(batter.m_battingGrades[0], 2);
    EXPECT_EQ(batter.m_battingRatings[0].m_doubles, 50);
    // Looks at another rating line than the check above, since the setback is not confined to the
    // first.
    EXPECT_EQ(batter.m_battingRatings[1].m_hits, 141);
    const std::vector<std::string> development = logs.Lines("tdev2.txt");
    ASSERT_FALSE(development.empty());
    EXPECT_EQ(development.back(), "1   " + batter.FullName() + "'s talent in hitting for average drops...");
}

// The cases sit on both sides of each limit. The injury must last at least 30 days: 30 makes the
// paper, 29 does not. The value needed depends on the role: 376 is enough and 375 too low for role
// 0, 338 and 337 are the pair for role 1, and for role 2 the limit lies between 281 and 300.
TEST_F(InjuryTest, SeriousInjuriesOfGoodPlayersMakeThePaper) {
    types.Add("Sprain", 0, 1, 255, {2});
    const CInjuryType& type = *g_injuryTypes[0];
    struct Case {
        int days;
        int overallValue;
        int role;
        bool story;
    };
    const Case cases[] = {
        {35, 400, 0, true}, {35, 375, 0, false}, {29, 400, 0, false}, {30, 376, 0, true},
        {35, 300, 2, true}, {35, 281, 2, false}, {35, 338, 1, true},  {35, 337, 1, false},
        {35, 400, 3, true}, {255, 390, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.days << " " << c.overallValue << " " << c.role);
        CRecordingStories calls;
        batter.m_injuryDays = static_cast<int16_t>(c.days);
        batter.m_healthStatus = GAME_STATUS_INJURED;
        batter.m_overallValues[0] = static_cast<int16_t>(c.overallValue);
        batter.m_pitcherRole = static_cast<uint8_t>(c.role);
        // A recorder of its own lets each case count from zero.
        game.m_stories = &calls;
        // Each report flips one coin: the outlook's words, or for a season-ending injury the
        // rating setback, which would lower the value the paper looks at. Tails for both, so
        // nothing depends on the draws earlier tests left behind.
        randomtest::SetStrict(true);
        randomtest::ScriptResults({2});
        game.ReportInjury(batter, VISITORS, INJURY_MAKING_CATCH, type);
        EXPECT_EQ(randomtest::TakeRequestedRanges(), std::vector<int>{2});
        randomtest::Reset();
        ASSERT_EQ(calls.Calls().size(), c.story ? 1u : 0u);
        if (c.story) {
            EXPECT_EQ(calls.Calls()[0].story, "injury");
            EXPECT_EQ(calls.Calls()[0].kind, INJURY_MAKING_CATCH);
            EXPECT_EQ(calls.Calls()[0].player, &batter);
        }
        // calls ends with this pass of the loop, so the game goes back to the fixture's recorder.
        game.m_stories = &stories;
    }
}

} // namespace
