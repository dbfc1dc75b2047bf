// The commissioner's editor: EditField's steps, typed values, store rules, names, birthday
// and recomputations, on one player answering scripted prompts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CardTestSupport.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "playercard/PlayerViewer.h"
#include "support/DisplayFixture.h"
#include "support/LeagueFixtures.h"

namespace {

constexpr const char* ESCAPE = "\x1b";

class PlayerEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_display.Open(), 0);
        m_league->m_year = 2005;
        m_league->m_month = 6;
        m_league->m_day = 15;
        CPlayer& player = m_players.Add(1, "Gwynn", 0, 8);
        player.SetFirstName("Tony");
        for (int line : {1, 2}) {
            CBattingLine& b = player.m_battingRatings[line];
            b.m_atBats = 550;
            b.m_plateAppearances = 600;
            b.m_avg = 0.300;
            b.m_hits = 165;
            b.m_doubles = 30;
            b.m_triples = 5;
            b.m_homeRuns = 20;
            b.m_walks = 50;
            b.m_strikeouts = 80;
        }
        ComputeRatingGrades(player);
        ComputeGradesFromRatings(player);
    }

    CPlayer& Player() { return *PlayerById(1); }

    // Answers the field's prompts in order (ESCAPE leaves one), then edits the field.
    void Edit(int field, const std::vector<std::string>& answers = {}) {
        for (const std::string& answer : answers) {
            if (answer == ESCAPE) {
                headless::Key(VK_ESCAPE);
                continue;
            }
            headless::Type(answer);
            headless::Key(VK_RETURN);
        }
        CPlayerViewer::EditField(field, Player());
        EXPECT_EQ(headless::StepsLeft(), 0u) << "field " << field;
    }

    CHeadlessDisplay m_display;
    CTestLeague m_league{2};
    CTestPlayers m_players;
};

TEST_F(PlayerEditorTest, StepsWrapAndCarryTheirSideEffects) {
    CPlayer& p = Player();
    p.m_position = 1;
    p.m_isPitcher = 1;
    Edit(7);
    EXPECT_EQ(p.m_position, 2);
    EXPECT_EQ(p.m_isPitcher, 0);
    p.m_position = 10;
    Edit(7);
    EXPECT_EQ(p.m_position, 1);
    EXPECT_EQ(p.m_isPitcher, 1);

    std::string bats;
    p.m_bats = 'X';
    for (int i = 0; i < 4; ++i) {
        Edit(5);
        bats += p.m_bats;
    }
    EXPECT_EQ(bats, "RLSR");
    p.m_throws = 'S';
    Edit(6);
    EXPECT_EQ(p.m_throws, 'R');
    Edit(6);
    EXPECT_EQ(p.m_throws, 'L');

    // Health runs 0, 5, 6, 0; a status past 6 goes to 0.
    std::vector<int> health;
    p.m_healthStatus = 0;
    for (int i = 0; i < 3; ++i) {
        Edit(90);
        health.push_back(p.m_healthStatus);
    }
    EXPECT_EQ(health, (std::vector<int>{5, 6, 0}));
    p.m_healthStatus = 9;
    Edit(90);
    EXPECT_EQ(p.m_healthStatus, 0);

    // Ranges of the stepped ratings: their top wraps to their bottom, a value outside moves in.
    const struct {
        int field;
        uint8_t* value;
        int before;
        int after;
    } steps[] = {
        {20, &p.m_catcherArm, 5, 0},      {22, &p.m_outfieldArm, 2, 3}, {23, &p.m_durationAsStarter, 5, 0},
        {27, &p.m_speed, 5, 1},           {28, &p.m_stealing, 0, 1},    {30, &p.m_buntForHit, 9, 1},
        {32, &p.m_desireForWinner, 2, 0}, {33, &p.m_loyalty, 1, 2},     {8, &p.m_pitcherRole, 3, 1},
    };
    for (const auto& s : steps) {
        *s.value = static_cast<uint8_t>(s.before);
        Edit(s.field);
        EXPECT_EQ(*s.value, s.after) << "field " << s.field;
    }
    p.m_injuryProneness = 2;
    Edit(31);
    EXPECT_EQ(p.m_injuryProneness, 0);
}

TEST_F(PlayerEditorTest, ContractToggleAndInjuryFields) {
    CPlayer& p = Player();
    p.m_contract.m_isBigLeague = 1;
    p.m_contract.m_salary = 2'000'000;
    p.m_contract.m_years = 3;
    Edit(96);
    EXPECT_EQ(p.m_contract.m_isBigLeague, 0);
    EXPECT_EQ(p.m_contract.m_salary, 0);
    EXPECT_EQ(p.m_contract.m_years, 0);
    Edit(96);
    EXPECT_EQ(p.m_contract.m_isBigLeague, 1);
    EXPECT_EQ(p.m_contract.m_salary, 0);
    Edit(94, {"1500000"});
    Edit(95, {"2"});
    EXPECT_EQ(p.m_contract.m_salary, 1'500'000);
    EXPECT_EQ(p.m_contract.m_years, 2);

    // A positive injury length leaves the status; 0 heals.
    p.m_healthStatus = 6;
    p.m_playingHurt = 1;
    Edit(91, {"12"});
    EXPECT_EQ(p.m_injuryDays, 12);
    EXPECT_EQ(p.m_healthStatus, 6);
    Edit(91, {"0"});
    EXPECT_EQ(p.m_healthStatus, 0);
    EXPECT_EQ(p.m_playingHurt, 0);

    Edit(92, {"30"});
    EXPECT_EQ(p.m_injuryPenaltyPct, 70);
    Edit(92, {"100"});
    EXPECT_EQ(p.m_injuryPenaltyPct, 0);
    Edit(93, {"15"});
    EXPECT_EQ(p.m_dlDaysLeft, 15);
}

// One typed answer: its field, what it reads, what was there before and what is stored.
struct CTypedCase {
    int field;
    const char* answer;
    std::function<double&(CPlayer&)> decimal;
    std::function<long long(CPlayer&)> read;
    std::function<void(CPlayer&)> before;
    double expected;
};

TEST_F(PlayerEditorTest, TypedValuesFollowTheirStoreRulesAndWidths) {
    using P = CPlayer;
    const CTypedCase cases[] = {
        // Doubles, walks and strikeouts only above 0; triples and home runs always.
        {43, "0", nullptr, [](P& p) { return p.m_battingRatings[1].m_doubles; }, nullptr, 30},
        {43, "-4", nullptr, [](P& p) { return p.m_battingRatings[1].m_doubles; }, nullptr, 30},
        {44, "41", nullptr, [](P& p) { return p.m_battingRatings[2].m_doubles; }, nullptr, 41},
        {46, "0", nullptr, [](P& p) { return p.m_battingRatings[1].m_triples; }, nullptr, 0},
        {52, "0", nullptr, [](P& p) { return p.m_battingRatings[1].m_walks; }, nullptr, 50},
        {56, "0", nullptr, [](P& p) { return p.m_battingRatings[2].m_strikeouts; }, nullptr, 80},
        // Averages: above 100 read as thousandths; always stored.
        {40, "345", [](P& p) -> double& { return p.m_battingRatings[1].m_avg; }, nullptr, nullptr, 0.345},
        {41, "0.345", [](P& p) -> double& { return p.m_battingRatings[2].m_avg; }, nullptr, nullptr, 0.345},
        {40, "99", [](P& p) -> double& { return p.m_battingRatings[1].m_avg; }, nullptr, nullptr, 99},
        {40, "1e308", [](P& p) -> double& { return p.m_battingRatings[1].m_avg; }, nullptr, nullptr, 1},
        {61, "267", [](P& p) -> double& { return p.m_pitchingRatings[2].m_avgAgainst; }, nullptr, nullptr,
         0.267},
        // Pitching lines: doubles above 0, home runs always, strikeouts 16 bits wide.
        {63, "0", nullptr, [](P& p) { return p.m_pitchingRatings[1].m_doubles; },
         [](P& p) { p.m_pitchingRatings[1].m_doubles = 12; }, 12},
        {66, "0", nullptr, [](P& p) { return p.m_pitchingRatings[1].m_homeRuns; },
         [](P& p) { p.m_pitchingRatings[1].m_homeRuns = 12; }, 0},
        {73, "70000", nullptr, [](P& p) { return p.m_pitchingRatings[2].m_strikeouts; }, nullptr, 65535},
        // Kept to the field's width, never wrapped.
        {3, "70000", nullptr, [](P& p) { return p.m_uniformNumber; }, nullptr, 32767},
        {3, "-70000", nullptr, [](P& p) { return p.m_uniformNumber; }, nullptr, -32768},
        {3, "99999999999999999999", nullptr, [](P& p) { return p.m_uniformNumber; }, nullptr, 32767},
        {21, "300", nullptr, [](P& p) { return p.m_defense[10]; }, nullptr, 255},
        {21, "-1", nullptr, [](P& p) { return p.m_defense[10]; }, nullptr, 0},
        // The groundball percentage only when not 0.
        {26, "0", nullptr, [](P& p) { return p.m_groundballPct; }, [](P& p) { p.m_groundballPct = 55; }, 55},
        {26, "62", nullptr, [](P& p) { return p.m_groundballPct; }, nullptr, 62},
    };
    for (const CTypedCase& c : cases) {
        if (c.before)
            c.before(Player());
        Edit(c.field, {c.answer});
        if (c.decimal)
            EXPECT_DOUBLE_EQ(c.decimal(Player()), c.expected) << c.field << " " << c.answer;
        else
            EXPECT_EQ(c.read(Player()), static_cast<long long>(c.expected)) << c.field << " " << c.answer;
    }
}

TEST_F(PlayerEditorTest, DefenceRatingThenPercentageOnlyWhenItReads) {
    CPlayer& p = Player();
    p.m_fieldingPct[6] = 0.970;
    Edit(16, {"4", "0"});
    EXPECT_EQ(p.m_defense[6], 4);
    EXPECT_DOUBLE_EQ(p.m_fieldingPct[6], 0.970);
    Edit(16, {"300", "0.981"});
    EXPECT_EQ(p.m_defense[6], 255);
    EXPECT_DOUBLE_EQ(p.m_fieldingPct[6], 0.981);
}

// A cancel leaves a number as it was and says nothing; an empty text or one that is no number
// typed with Return is refused with a message and leaves it too.
TEST_F(PlayerEditorTest, ACancelOrATextThatIsNoNumberKeepsTheNumber) {
    using P = CPlayer;
    const struct {
        int field;
        const char* what;
        std::function<double(P&)> read;
    } fields[] = {
        {3, "uniform number", [](P& p) { return double(p.m_uniformNumber); }},
        {47, "triples", [](P& p) { return double(p.m_battingRatings[2].m_triples); }},
        {40, "average", [](P& p) { return p.m_battingRatings[1].m_avg; }},
        {16, "defence", [](P& p) { return double(p.m_defense[6]); }},
        {4, "birth year", [](P& p) { return double(p.m_birthYear); }},
    };
    CPlayer& p = Player();
    p.m_uniformNumber = 72;
    for (const auto& f : fields) {
        const double before = f.read(p);
        headless::ClearDrawLog();
        Edit(f.field, {ESCAPE});
        EXPECT_EQ(f.read(p), before) << f.what << " Escape";
        EXPECT_FALSE(WasDrawn(NUMBER_REFUSED_LINE1)) << f.what;
        for (const char* typed : {"", "nan", "x,y,z"}) {
            headless::ClearDrawLog();
            Edit(f.field, {typed, ""}); // the second Return closes the refusal
            EXPECT_EQ(f.read(p), before) << f.what << " " << typed;
            EXPECT_TRUE(WasDrawn(NUMBER_REFUSED_LINE1)) << f.what << " " << typed;
        }
    }
    EXPECT_EQ(p.m_uniformNumber, 72);
}

TEST_F(PlayerEditorTest, NamesAreCleanedAndCutAndABlankOneIsAName) {
    CPlayer& p = Player();
    Edit(0, {"Jim"});
    EXPECT_EQ(p.FirstName(), "Jim");
    Edit(1, {"Abcdefghijklmnopqrst"});
    EXPECT_EQ(std::string(p.m_lastName, CPlayerRecord::NAME_WIDTH), "Abcdefghijklmno");
    // A link marker or a control byte would forge a link or a line wherever he is named.
    Edit(2, {"Big\xA7Un\x01it"});
    EXPECT_EQ(p.Nickname(), "BigUnit");
    Edit(0, {ESCAPE});
    EXPECT_EQ(p.FirstName(), "Jim");
    Edit(0, {""});
    EXPECT_EQ(p.FirstName(), "");
    EXPECT_EQ(p.m_firstName[3], 0); // the rest of the field is cleared
}

TEST_F(PlayerEditorTest, BirthdayAndAgeAgainstTheLeagueDate) {
    CPlayer& p = Player();
    const struct {
        const char* answer;
        int month, day, year, age;
    } cases[] = {
        {"7,4,65", 7, 4, 1965, 39},     // July comes after the league's June 15
        {"6,15,1965", 6, 15, 1965, 40}, // today is his birthday
        {"6,16,1965", 6, 16, 1965, 39},
        {"1,1,1965", 1, 1, 1965, 40},
        {"3,15", 3, 15, 0, 2005}, // no year: 0, and the age follows from it
        {"3,15,0", 3, 15, 0, 2005},
        {"13,40,1990", 13, 40, 1990, 14}, // taken as typed
        {"1,1,99999", 1, 1, 32767, 2005 - 32767},
    };
    for (const auto& c : cases) {
        Edit(4, {c.answer});
        EXPECT_EQ(p.m_birthMonth, c.month) << c.answer;
        EXPECT_EQ(p.m_birthDay, c.day) << c.answer;
        EXPECT_EQ(p.m_birthYear, c.year) << c.answer;
        EXPECT_EQ(p.m_age, c.age) << c.answer;
    }
}

TEST_F(PlayerEditorTest, RatingEditResetsTheTalentsATalentStepDoesNot) {
    CPlayer& p = Player();
    const uint8_t derived = p.m_battingGrades[1];
    // A talent step: the hand-set grade shows as the talent.
    Edit(45);
    const uint8_t stepped = p.m_battingGrades[1];
    EXPECT_EQ(stepped, derived == 5 ? 1 : derived + 1);
    EXPECT_EQ(p.m_battingTalent[1], stepped);
    // Another field keeps it, even one without an entry.
    Edit(27);
    Edit(99);
    EXPECT_EQ(p.m_battingGrades[1], stepped);
    // Any rating prompt sets every grade back from the rating lines, even an answer not stored.
    Edit(43, {"0"});
    EXPECT_EQ(p.m_battingGrades[1], derived);
    EXPECT_EQ(p.m_battingTalent[1], derived);
}

TEST_F(PlayerEditorTest, FieldWithoutEntryOnlyRecomputes) {
    CPlayer& p = Player();
    p.m_battingTalent[0] = 0; // as a scout who knows nothing shows him
    p.m_uniformNumber = 19;
    Edit(99);
    EXPECT_EQ(p.m_battingTalent[0], p.m_battingGrades[0]);
    EXPECT_EQ(p.LastName(), "Gwynn");
    EXPECT_EQ(p.m_uniformNumber, 19);
}

} // namespace
