// Scouted ratings: the grades a team sees through its scouting director.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "league/Coach.h"
#include "league/PitcherRatingGeneration.h"
#include "league/PlayerRatingGeneration.h"
#include "league/Ratings.h"
#include "platform/random.h"
#include "support/LeagueFixtures.h"
#include "teamops/scouting.h"

namespace {

constexpr int GRADE_VALUE = 7; // entry of m_overallValues
constexpr int TRUE_GRADE = 3;  // every 1..5 grade of the fixtures
constexpr int BATTING_GROUPS[] = {BATTING_DISPLAY_VS_RIGHT, BATTING_DISPLAY_OVERALL, BATTING_DISPLAY_VS_LEFT};
constexpr int PITCHING_GROUPS[] = {PITCHING_DISPLAY_OVERALL, PITCHING_DISPLAY_VS_RIGHT,
                                   PITCHING_DISPLAY_VS_LEFT};

// Born 1980-06-15: birth year - month - day = 1959.
void MakePlayer(CPlayer& player, bool pitcher, int experience) {
    player.Clear();
    player.m_id = 1;
    player.m_isPitcher = pitcher ? 1 : 0;
    player.m_pitcherRole = pitcher ? 1 : 0;
    player.m_position = static_cast<int16_t>(pitcher ? 1 : 6); // a shortstop: grade value x 1.03
    player.m_age = 30;
    player.m_experience = static_cast<int16_t>(experience);
    player.m_birthYear = 1980;
    player.m_birthMonth = 6;
    player.m_birthDay = 15;
    player.m_bats = 'R';
    player.m_throws = 'R';
    for (int line : {RATING_LINE_VS_LEFT, RATING_LINE_VS_RIGHT}) {
        CBattingLine& b = player.m_battingRatings[line];
        b.m_avg = 0.270;
        b.m_doubles = 30;
        b.m_triples = 5;
        b.m_homeRuns = 20;
        b.m_strikeouts = 100;
        b.m_walks = 55;
        b.m_hitByPitch = 3;
        CPitchingLine& p = player.m_pitchingRatings[line];
        p.m_avgAgainst = 0.255;
        p.m_doubles = 28;
        p.m_triples = 4;
        p.m_homeRuns = 18;
        p.m_strikeouts = 120;
        p.m_walks = 55;
        p.m_hitBatsmen = 3;
    }
    std::fill(std::begin(player.m_battingGrades), std::end(player.m_battingGrades), TRUE_GRADE);
    std::fill(std::begin(player.m_pitchingGrades), std::end(player.m_pitchingGrades), TRUE_GRADE);
}

// A scout whose number q with the fixtures' players is the given one.
CCoach MakeScout(int hitting, int pitching, int q) {
    CCoach scout;
    scout.m_id = 9;
    scout.m_type = COACH_TYPE_SCOUT;
    scout.m_scoutHitting = hitting;
    scout.m_scoutPitching = pitching;
    scout.m_birthDay = 10;
    scout.m_birthMonth = 5;
    scout.m_birthYear = q - 5 - 1959; // q = birth year + day - month + 1959
    return scout;
}

// The player as he truly is (the view with the system off).
CPlayer Truth(const CPlayer& player) {
    CPlayer truth = player;
    const uint8_t saved = g_league->m_isCoachSystemOn;
    g_league->m_isCoachSystemOn = 0;
    ComputeScoutedRatings(truth, nullptr);
    g_league->m_isCoachSystemOn = saved;
    return truth;
}

bool SameRecord(const CPlayer& a, const CPlayer& b) {
    return std::memcmp(&a.Record(), &b.Record(), sizeof(CPlayerRecord)) == 0;
}

struct CScoutingLeague : CTestLeague {
    CScoutingLeague() { (*this)->m_isCoachSystemOn = 1; }
};

// A generated player of the position (1 a pitcher), his display grades, talents, values and
// work lines filled with junk, so that a look has something to overwrite.
void MakeJunkedPlayer(CPlayer& player, int position, int draw) {
    player.Clear();
    GeneratePlayerRatingsForPosition(player, position);
    player.m_id = 1;
    player.m_isPitcher = player.m_position == 1 ? 1 : 0;
    if (player.m_isPitcher)
        GeneratePitcherPlatoonSplits(player);
    else
        GenerateBatterPlatoonSplits(player);
    ComputeGradesFromRatings(player);
    player.m_age = static_cast<int16_t>(20 + 3 * draw);
    player.m_experience = static_cast<int16_t>(draw);
    player.m_birthYear = static_cast<int16_t>(1970 + draw);
    player.m_birthMonth = static_cast<int16_t>(1 + position);
    player.m_birthDay = static_cast<int16_t>(3 + 4 * draw);
    auto junk = [&](auto& field, int seed) {
        auto* bytes = reinterpret_cast<unsigned char*>(&field);
        for (std::size_t at = 0; at < sizeof field; ++at)
            bytes[at] = static_cast<unsigned char>(seed * 37 + at * 11 + draw);
    };
    junk(player.m_battingDisplayGrades, 1);
    junk(player.m_pitchingDisplayGrades, 2);
    junk(player.m_battingTalent, 3);
    junk(player.m_pitchingTalent, 4);
    junk(player.m_overallValues, 5);
    junk(player.m_recentBatting, 6);
    junk(player.m_recentPitching, 7);
}

TEST(ScoutedRatings, BattersErrorsByKind) {
    CScoutingLeague league;
    struct Case {
        int skill;
        int experience;
        int q;
        int display[GRADE_KINDS]; // shift of the display grades: AVG, 2B, 3B, HR, K, BB
        int talent[GRADE_KINDS];  // shift of the reported 1..5 grades
        int gradeValue;           // true: 306
    };
    const Case cases[] = {
        {1, 0, 25, {-1, 2, 1, 0, 0, -1}, {-1, 1, 1, 0, 0, -1}, 261},
        {1, 5, 25, {-1, 1, 0, -2, 0, 0}, {-1, 1, 0, -1, 0, 0}, 248},
        {10, 0, 25, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, 306},
        {10, 5, 21, {-1, 0, 0, 0, 0, 0}, {-1, 0, 0, 0, 0, 0}, 268},
        {10, 0, 21, {0, 0, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, 308},
        // Walks take e4 and strikeouts e5, though the grades store strikeouts first.
        {1, 0, 4, {0, 0, -1, 0, -2, 1}, {0, 0, -1, 0, -1, 1}, 317},
        {10, 0, 32, {1, -2, 0, 0, -1, 0}, {1, -1, 0, 0, -1, 0}, 328},
        // Birth dates that make q negative: non-negative remainders.
        {1, 0, -25, {0, 1, 1, 0, 1, -1}, {0, 1, 1, 0, 1, -1}, 304},
        {1, 5, -4, {0, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0}, 335},
        // Damaged skills count as 1 and 10.
        {0, 0, 25, {-1, 2, 1, 0, 0, -1}, {-1, 1, 1, 0, 0, -1}, 261},
        {-40, 0, 25, {-1, 2, 1, 0, 0, -1}, {-1, 1, 1, 0, 0, -1}, 261},
        {99, 5, 21, {-1, 0, 0, 0, 0, 0}, {-1, 0, 0, 0, 0, 0}, 268},
    };
    for (const Case& c : cases) {
        CPlayer player;
        MakePlayer(player, false, c.experience);
        const CPlayer truth = Truth(player);
        const CCoach scout = MakeScout(c.skill, 5, c.q);
        ComputeScoutedRatings(player, &scout);
        const std::string what = "skill " + std::to_string(c.skill) + " experience " +
                                 std::to_string(c.experience) + " q " + std::to_string(c.q);
        for (int kind = 0; kind < GRADE_KINDS; ++kind) {
            for (int group : BATTING_GROUPS) {
                const int grade = truth.m_battingDisplayGrades[group + kind];
                ASSERT_GE(grade, 2) << "the fixture must show every shift";
                EXPECT_EQ(player.m_battingDisplayGrades[group + kind], grade + c.display[kind])
                    << what << " kind " << kind << " group " << group;
            }
            EXPECT_EQ(player.m_battingTalent[kind], TRUE_GRADE + c.talent[kind]) << what << " kind " << kind;
        }
        EXPECT_EQ(player.m_overallValues[GRADE_VALUE], c.gradeValue) << what;
        // Only the batting view is disturbed; the overall value stays true.
        EXPECT_EQ(0, std::memcmp(player.m_pitchingDisplayGrades, truth.m_pitchingDisplayGrades,
                                 sizeof truth.m_pitchingDisplayGrades))
            << what;
        EXPECT_EQ(player.m_overallValues[0], truth.m_overallValues[0]) << what;
    }
}

TEST(ScoutedRatings, PitchersErrorsByKindAndEraGrade) {
    CScoutingLeague league;
    struct Case {
        int skill;
        int experience;
        int q;
        int display[GRADE_KINDS]; // triples allowed (kind 2) never move
        int talent[GRADE_KINDS];
        int era;
        int gradeValue; // true: 265
    };
    const Case cases[] = {
        {1, 0, 0, {0, 0, 0, 1, 0, 2}, {0, 0, 0, 1, 0, 1}, 1, 297},
        {1, 0, 16, {-1, -2, 0, 0, -1, 0}, {-1, -1, 0, 0, -1, 0}, -1, 209},
        {10, 0, 27, {0, 0, 0, 0, 0, -1}, {0, 0, 0, 0, 0, -1}, -1, 247},
        {1, 5, 15, {1, 1, 0, 0, 1, 0}, {1, 1, 0, 0, 1, 0}, 1, 320},
        {3, 0, -9, {0, 0, 0, -2, 0, 0}, {0, 0, 0, -1, 0, 0}, -1, 250},
    };
    for (const Case& c : cases) {
        CPlayer player;
        MakePlayer(player, true, c.experience);
        const CPlayer truth = Truth(player);
        const CCoach scout = MakeScout(5, c.skill, c.q);
        ComputeScoutedRatings(player, &scout);
        const std::string what = "skill " + std::to_string(c.skill) + " q " + std::to_string(c.q);
        for (int kind = 0; kind < GRADE_KINDS; ++kind) {
            for (int group : PITCHING_GROUPS) {
                const int grade = truth.m_pitchingDisplayGrades[group + kind];
                ASSERT_GE(grade, 2) << "the fixture must show every shift";
                EXPECT_EQ(player.m_pitchingDisplayGrades[group + kind], grade + c.display[kind])
                    << what << " kind " << kind << " group " << group;
            }
            const int talent =
                kind == GRADE_TRIPLES ? truth.m_pitchingTalent[kind] : TRUE_GRADE + c.talent[kind];
            EXPECT_EQ(player.m_pitchingTalent[kind], talent) << what << " kind " << kind;
        }
        const int era = truth.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA];
        ASSERT_TRUE(era >= 1 && era <= 9);
        EXPECT_EQ(player.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA], era + c.era) << what;
        EXPECT_EQ(player.m_overallValues[GRADE_VALUE], c.gradeValue) << what;
        EXPECT_EQ(0, std::memcmp(player.m_battingDisplayGrades, truth.m_battingDisplayGrades,
                                 sizeof truth.m_battingDisplayGrades))
            << what;
    }

    // The ERA grade stops at 10.
    CPlayer ace;
    MakePlayer(ace, true, 0);
    for (CPitchingLine& line : ace.m_pitchingRatings) {
        line.m_avgAgainst = 0.150;
        line.m_homeRuns = 2;
        line.m_walks = 10;
    }
    ASSERT_EQ(Truth(ace).m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA], 10);
    const CCoach scout = MakeScout(5, 1, 0); // ERA error +1
    ComputeScoutedRatings(ace, &scout);
    EXPECT_EQ(ace.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA], 10);
}

TEST(ScoutedRatings, FirstModulusFollowsSkillAndExperience) {
    CScoutingLeague league;
    struct Case {
        int skill;
        int experience;
        int modulus; // 7 + skill - 1, and 5 more for a player of 5 or more years
    };
    const Case cases[] = {{1, 0, 7}, {1, 5, 12}, {1, 14, 12}, {10, 0, 16}, {10, 5, 21}, {10, 4, 16}};
    for (const Case& c : cases) {
        // The average's error: q mod modulus below 3 (q even: +1); remainders 0 and 2 err,
        // 3 does not (nor does the second modulus there).
        for (int remainder : {0, 2, 3}) {
            CPlayer player;
            MakePlayer(player, false, c.experience);
            const int truth = Truth(player).m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + GRADE_AVERAGE];
            const CCoach scout = MakeScout(c.skill, 5, 2 * c.modulus + remainder);
            ComputeScoutedRatings(player, &scout);
            EXPECT_EQ(player.m_battingDisplayGrades[BATTING_DISPLAY_OVERALL + GRADE_AVERAGE],
                      truth + (remainder < 3 ? 1 : 0))
                << "skill " << c.skill << " experience " << c.experience << " remainder " << remainder;
        }
    }
}

TEST(ScoutedRatings, TheTruthWithTheSystemOffOrAPerfectEye) {
    CScoutingLeague league;
    for (bool pitcher : {false, true}) {
        CPlayer player;
        MakePlayer(player, pitcher, 3);
        const CPlayer truth = Truth(player);
        // A scouted view first, so that the truth must be restored.
        const CCoach poor = MakeScout(1, 1, 25);
        ComputeScoutedRatings(player, &poor);
        ASSERT_FALSE(SameRecord(player, truth));

        league->m_isCoachSystemOn = 0;
        ComputeScoutedRatings(player, &poor);
        EXPECT_TRUE(SameRecord(player, truth)) << "system off, pitcher " << pitcher;
        league->m_isCoachSystemOn = 1;

        // A pitching scout of 10 (or a damaged skill above) sees exactly for an even q,
        // batters and pitchers alike, whatever his eye for hitters.
        for (int pitchingSkill : {10, 25}) {
            ComputeScoutedRatings(player, &poor);
            const CCoach perfect = MakeScout(1, pitchingSkill, 24);
            ComputeScoutedRatings(player, &perfect);
            EXPECT_TRUE(SameRecord(player, truth)) << "perfect eye, pitcher " << pitcher;
        }
        // An odd q is judged like any other.
        const CCoach odd = MakeScout(1, 10, 27);
        ComputeScoutedRatings(player, &odd);
        EXPECT_FALSE(SameRecord(player, truth)) << "odd q, pitcher " << pitcher;
    }
}

TEST(ScoutedRatings, WithoutAScoutEveryDisturbableGradeIsHidden) {
    CScoutingLeague league;
    for (bool pitcher : {false, true}) {
        CPlayer player;
        MakePlayer(player, pitcher, 7);
        player.m_pitchingTalent[GRADE_TRIPLES] = 4;
        const CPlayer truth = Truth(player);
        ComputeScoutedRatings(player, nullptr);
        for (int i = 0; i < 18; ++i)
            EXPECT_EQ(player.m_battingDisplayGrades[i], 0) << i;
        EXPECT_EQ(player.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA], 0);
        for (int kind = 0; kind < GRADE_KINDS; ++kind) {
            EXPECT_EQ(player.m_battingTalent[kind], 0) << kind;
            const bool triples = kind == GRADE_TRIPLES;
            for (int group : PITCHING_GROUPS)
                EXPECT_EQ(player.m_pitchingDisplayGrades[group + kind],
                          triples ? truth.m_pitchingDisplayGrades[group + kind] : 0)
                    << group << " " << kind;
            EXPECT_EQ(player.m_pitchingTalent[kind], triples ? 4 : 0) << kind;
        }
        // The grade value and the overall values keep their true figures.
        EXPECT_EQ(0,
                  std::memcmp(player.m_overallValues, truth.m_overallValues, sizeof truth.m_overallValues));
    }
}

TEST(ScoutedRatings, OneScoutOnePictureAnotherScoutReplacesIt) {
    CScoutingLeague league;
    for (bool pitcher : {false, true}) {
        CPlayer player;
        MakePlayer(player, pitcher, 0);
        const CCoach first = MakeScout(1, 1, 25);
        const CCoach second = MakeScout(2, 2, 16);

        ComputeScoutedRatings(player, &first);
        const CPlayer once = player;
        ComputeScoutedRatings(player, &first);
        EXPECT_TRUE(SameRecord(player, once)) << "pitcher " << pitcher;

        ComputeScoutedRatings(player, &second);
        CPlayer fresh;
        MakePlayer(fresh, pitcher, 0);
        ComputeScoutedRatings(fresh, &second);
        EXPECT_TRUE(SameRecord(player, fresh)) << "pitcher " << pitcher;
        EXPECT_FALSE(SameRecord(player, once)) << "pitcher " << pitcher;

        // And back: nothing of the second view is left.
        ComputeScoutedRatings(player, &first);
        EXPECT_TRUE(SameRecord(player, once)) << "pitcher " << pitcher;
    }
}

TEST(ScoutedRatings, ErrorBoundsOverManyScouts) {
    CScoutingLeague league;
    bool doublesOffByTwo = false;
    for (bool pitcher : {false, true}) {
        CPlayer base;
        MakePlayer(base, pitcher, 0);
        const CPlayer truth = Truth(base);
        for (int experience : {0, 5}) {
            for (int skill : {1, 4, 7, 10}) {
                for (int q = -60; q < 140; ++q) {
                    CPlayer player = base;
                    player.m_experience = static_cast<int16_t>(experience);
                    const CCoach scout = MakeScout(skill, pitcher ? skill : 5, q);
                    ComputeScoutedRatings(player, &scout);
                    const uint8_t* shown =
                        pitcher ? player.m_pitchingDisplayGrades : player.m_battingDisplayGrades;
                    const uint8_t* real =
                        pitcher ? truth.m_pitchingDisplayGrades : truth.m_battingDisplayGrades;
                    const uint8_t* talent = pitcher ? player.m_pitchingTalent : player.m_battingTalent;
                    const int overall = pitcher ? PITCHING_DISPLAY_OVERALL : BATTING_DISPLAY_OVERALL;
                    const int average = shown[overall + GRADE_AVERAGE] - real[overall + GRADE_AVERAGE];
                    const int doubles = shown[overall + GRADE_DOUBLES] - real[overall + GRADE_DOUBLES];
                    // A batter's average takes e0, limited to one; a pitcher's takes e1.
                    EXPECT_LE(std::abs(average), pitcher ? 2 : 1) << q;
                    EXPECT_LE(std::abs(doubles), 2) << q;
                    doublesOffByTwo = doublesOffByTwo || (!pitcher && std::abs(doubles) == 2);
                    for (int kind = 0; kind < GRADE_KINDS; ++kind) {
                        if (!(pitcher && kind == GRADE_TRIPLES)) {
                            EXPECT_LE(std::abs(talent[kind] - TRUE_GRADE), 1) << q << " kind " << kind;
                        }
                    }
                    if (pitcher) {
                        const int era = player.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA] -
                                        truth.m_pitchingDisplayGrades[PITCHING_DISPLAY_ERA];
                        EXPECT_LE(std::abs(era), 1) << q;
                    }
                }
            }
        }
    }
    EXPECT_TRUE(doublesOffByTwo);
}

// A view is kept under the player as the work left him as well: that holds only because the
// work done again on its own result gives that result back. Generated players of every kind
// (their display grades, talents, values and work lines filled with junk first, so the work
// has something to overwrite) through scouts of every skill, without a scout and with the
// system off: the work once more on its result, the kept view of the result, the kept
// view of the player as he came and a look that is not kept all equal the result.
TEST(ScoutedRatings, TheViewOfAViewIsTheViewItself) {
    static_assert(std::is_trivially_copyable_v<CPlayer>);
    CScoutingLeague league;
    SeedRandom(7);
    const auto came = std::make_unique<CPlayer>();
    const auto result = std::make_unique<CPlayer>();
    const auto again = std::make_unique<CPlayer>();
    for (int position = 1; position <= 10; ++position) {
        for (int draw = 0; draw < 6; ++draw) {
            MakeJunkedPlayer(*came, position, draw);
            for (int skill : {0, 1, 5, 9, 10}) {
                for (bool systemOn : {true, false}) {
                    league->m_isCoachSystemOn = systemOn ? 1 : 0;
                    const CCoach scout = MakeScout(skill, skill, 20 + position + draw);
                    const CCoach* viewer = skill != 0 ? &scout : nullptr;
                    const std::string what = "position " + std::to_string(position) + ", draw " +
                                             std::to_string(draw) + ", skill " + std::to_string(skill) +
                                             (systemOn ? "" : ", system off");
                    scoutingtest::ForgetViews();
                    std::memcpy(result.get(), came.get(), sizeof(CPlayer));
                    ComputeScoutedRatings(*result, viewer);
                    scoutingtest::ForgetViews();
                    std::memcpy(again.get(), result.get(), sizeof(CPlayer));
                    ComputeScoutedRatings(*again, viewer);
                    ASSERT_TRUE(SameRecord(*again, *result)) << what << ": worked out again";
                    ASSERT_EQ(0, std::memcmp(again.get(), result.get(), sizeof(CPlayer))) << what;

                    scoutingtest::ForgetViews();
                    std::memcpy(again.get(), came.get(), sizeof(CPlayer));
                    ComputeScoutedRatings(*again, viewer);
                    ComputeScoutedRatings(*again, viewer);
                    ASSERT_EQ(0, std::memcmp(again.get(), result.get(), sizeof(CPlayer))) << what << ": kept";
                    std::memcpy(again.get(), came.get(), sizeof(CPlayer));
                    ComputeScoutedRatings(*again, viewer);
                    ASSERT_EQ(0, std::memcmp(again.get(), result.get(), sizeof(CPlayer)))
                        << what << ": kept, as he came";
                    std::memcpy(again.get(), came.get(), sizeof(CPlayer));
                    ComputeScoutedRatingsOnce(*again, viewer);
                    ASSERT_EQ(0, std::memcmp(again.get(), result.get(), sizeof(CPlayer)))
                        << what << ": a look not kept";
                }
            }
        }
    }
    scoutingtest::ForgetViews();
}

// The Monday's development coach's look may be left for the scouting director's look that
// follows (LeaveLookForNextLook): the player after that look must be the player after both.
// Generated players of every kind, junk in what the looks write, ratings moved after the
// last look as a week does; development coaches and scouts of every skill and none, with
// the system on and off.
TEST(ScoutedRatings, ALookLeftForTheNextOneLeavesThePlayerAsBothLooks) {
    CScoutingLeague league;
    SeedRandom(11);
    const auto came = std::make_unique<CPlayer>();
    const auto looked = std::make_unique<CPlayer>();
    const auto left = std::make_unique<CPlayer>();
    for (int position = 1; position <= 10; ++position) {
        for (int draw = 0; draw < 3; ++draw) {
            for (int coachSkill : {0, 1, 10}) {
                for (int scoutSkill : {0, 3, 10}) {
                    for (bool systemOn : {true, false}) {
                        league->m_isCoachSystemOn = systemOn ? 1 : 0;
                        const CCoach lastWeeks = MakeScout(5, 5, 40 + position);
                        const CCoach coach = MakeScout(coachSkill, coachSkill, 11 + position + draw);
                        const CCoach scout = MakeScout(scoutSkill, scoutSkill, 30 + position);
                        const CCoach* developer = coachSkill != 0 ? &coach : nullptr;
                        const CCoach* director = scoutSkill != 0 ? &scout : nullptr;
                        const std::string what = "position " + std::to_string(position) + ", draw " +
                                                 std::to_string(draw) + ", coach " + std::to_string(coachSkill) +
                                                 ", scout " + std::to_string(scoutSkill) +
                                                 (systemOn ? "" : ", system off");
                        // Junk in what a look writes (a batter's ERA grade among it), last
                        // week's look, then a week's moves on both sides.
                        MakeJunkedPlayer(*came, position, draw);
                        ComputeScoutedRatings(*came, &lastWeeks);
                        for (int line : {RATING_LINE_VS_LEFT, RATING_LINE_VS_RIGHT}) {
                            came->m_battingRatings[line].m_doubles += 2;
                            came->m_pitchingRatings[line].m_walks += 3;
                        }
                        std::memcpy(looked.get(), came.get(), sizeof(CPlayer));
                        std::memcpy(left.get(), came.get(), sizeof(CPlayer));
                        ComputeScoutedRatingsOnce(*looked, developer);
                        ComputeScoutedRatings(*looked, director);
                        LeaveLookForNextLook(*left, developer);
                        ComputeScoutedRatings(*left, director);
                        ASSERT_EQ(0, std::memcmp(looked.get(), left.get(), sizeof(CPlayer))) << what;
                    }
                }
            }
        }
    }
    scoutingtest::ForgetViews();
}

// A view kept from an earlier call must be the view worked out afresh, whatever byte of the
// player or of the scout changed since: each case warms the kept work, changes one byte,
// and compares every byte of the player with a copy whose view is worked out again. Where
// another coach looked first (another team's scout, or a development coach whose look is
// not kept), what the second look finds kept is the truth under the first one, and the
// second look must still be the fresh view.
TEST(ScoutedRatings, AKeptViewIsTheViewWorkedOutAgainAfterAnyChangedByte) {
    static_assert(std::is_trivially_copyable_v<CPlayer> && std::is_trivially_copyable_v<CCoach>);
    CScoutingLeague league;
    constexpr int SAME_SCOUT = -1;
    struct Case {
        const char* what;
        bool pitcher;
        int role;
        int scoutSkill; // 0: no scout
        int q;
        bool systemOn;
        int firstSkill = SAME_SCOUT; // who looked first: 0 no scout
        int firstQ = 0;
        bool firstOnce = false; // a development coach's look, not kept
    };
    const Case cases[] = {
        {"batter, poor scout", false, 0, 1, 25, true},
        {"batter, perfect eye", false, 0, 10, 24, true},
        {"batter, no scout", false, 0, 0, 0, true},
        {"starter, good scout", true, 1, 7, 25, true},
        {"closer, poor scout", true, 3, 1, 21, true},
        {"middle reliever, no scout", true, 2, 0, 0, true},
        {"pitcher, system off", true, 1, 4, 25, false},
        {"batter, development coach then poor scout", false, 0, 1, 25, true, 6, 22, true},
        {"batter, no development coach then scout", false, 0, 4, 23, true, 0, 0, true},
        {"batter, another scout then poor scout", false, 0, 1, 25, true, 6, 22},
        {"batter, scout then no scout", false, 0, 0, 0, true, 8, 21},
        {"starter, development coach then good scout", true, 1, 7, 25, true, 3, 24, true},
        {"closer, no development coach then scout", true, 3, 5, 23, true, 0, 0, true},
        {"middle reliever, perfect eye then poor scout", true, 2, 2, 21, true, 10, 24},
    };
    const auto kept = std::make_unique<CPlayer>();
    const auto fresh = std::make_unique<CPlayer>();
    const auto base = std::make_unique<CPlayer>();
    for (const Case& c : cases) {
        league->m_isCoachSystemOn = c.systemOn ? 1 : 0;
        MakePlayer(*base, c.pitcher, 0);
        base->m_pitcherRole = static_cast<uint8_t>(c.role);
        base->m_overallValues[11] = 77; // an entry the view never writes
        const CCoach baseScout = MakeScout(c.scoutSkill, c.scoutSkill, c.q);
        CCoach scout = baseScout;
        const CCoach* viewer = c.scoutSkill != 0 ? &scout : nullptr;
        const CCoach firstCoach = MakeScout(c.firstSkill, c.firstSkill, c.firstQ);
        const CCoach* first = c.firstSkill == SAME_SCOUT ? viewer : c.firstSkill != 0 ? &firstCoach : nullptr;
        // A settled view: working it out once more changes nothing.
        ComputeScoutedRatings(*base, viewer);

        const auto check = [&](unsigned char* bytes, size_t size, const char* of) {
            // The low bit and the high bit: counts, flags, signs and exponents all move.
            constexpr unsigned char CHANGE = 0x81;
            for (size_t at = 0; at < size; ++at) {
                std::memcpy(kept.get(), base.get(), sizeof(CPlayer));
                scout = baseScout;
                if (c.firstOnce)
                    ComputeScoutedRatingsOnce(*kept, first);
                else
                    ComputeScoutedRatings(*kept, first);
                bytes[at] ^= CHANGE;
                std::memcpy(fresh.get(), kept.get(), sizeof(CPlayer));
                ComputeScoutedRatings(*kept, viewer);
                scoutingtest::ForgetViews();
                ComputeScoutedRatings(*fresh, viewer);
                ASSERT_EQ(0, std::memcmp(kept.get(), fresh.get(), sizeof(CPlayer)))
                    << c.what << ": byte " << at << " of the " << of;
            }
        };
        check(reinterpret_cast<unsigned char*>(kept.get()), sizeof(CPlayer), "player");
        if (viewer != nullptr)
            check(reinterpret_cast<unsigned char*>(&scout), sizeof(CCoach), "scout");
    }
    scoutingtest::ForgetViews();
}

} // namespace
