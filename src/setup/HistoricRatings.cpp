// Ratings of a player made from historical statistics: the rating lines from his previous
// season, his abilities, and (league imports) his talent from his career. Every draw comes
// in a fixed order, so one seed always gives one player.
#include <algorithm>
#include <cstring>

#include "common/helpers.h"
#include "league/CareerTotals.h"
#include "league/League.h"
#include "league/PitcherRatingGeneration.h"
#include "league/Player.h"
#include "league/PlayerRatingGeneration.h"
#include "league/Ratings.h"
#include "platform/window.h"
#include "setup/HistoricPlayer.h"

int g_nextOutfieldPosition = 7;

namespace {
// The league's import settings; a league record with the defaults when none is loaded.
const CLeague& Settings() {
    // Constructed on the first call without a league and kept for the rest of the run, so the
    // returned reference stays valid.
    static const CLeague defaults;
    return g_league != nullptr ? *g_league : defaults;
}
int LeagueYear() { return Settings().m_year; }

// count / divisor x 550; a zero divisor makes the term 0 (thin or damaged records).
double Per550(int count, int divisor) {
    // For example, 8 home runs in 200 at-bats give 8 / 200 x 550 = 22.
    return divisor > 0 ? static_cast<double>(count) / divisor * RATING_AT_BATS : 0.0;
}

// Rates go through these two because a short season can exceed the field: 60 in 100 at-bats is
// 330, which a byte holds as 255 instead of wrapping to 74. Negative rates become 0.
uint8_t Byte(long long value) { return SaturatedCount<uint8_t>(value); }
uint16_t Word(long long value) { return SaturatedCount<uint16_t>(value); }

// ---- Batting lines -------------------------------------------------------------------------

double ThinSideAverage(double average, const CPlayer& player, int atBats) {
    // The season's average picks a step and is not used itself: .340 becomes .250, .240 becomes
    // .220, .210 becomes .200.
    if (average > .250)
        return .250;
    if (average > .230)
        return .220;
    if (average > .200)
        return .200;
    // Only a pitcher at .200 or below gets here with a draw. The at-bats are those of the whole
    // season, not of this side.
    if (player.m_isPitcher != 0 && atBats < 40)
        return .080 + RandomInt(50) / 1000.0;
    return .200;
}

// Ratings for a hitter with too few at-bats to compute rates from. Averages are stepped per side,
// and the other values are drawn once and shared by all three lines.
void ThinBattingLines(CPlayer& player, int atBats) {
    CBattingLine* lines = player.m_battingRatings;
    CBattingLine& left = lines[RATING_LINE_VS_LEFT];
    CBattingLine& right = lines[RATING_LINE_VS_RIGHT];
    left.m_avg = ThinSideAverage(player.m_previousBattingVsLeft.m_avg, player, atBats);
    right.m_avg = ThinSideAverage(player.m_previousBattingVsRight.m_avg, player, atBats);
    // The side against right counts double, as in the full lines: .250 against left and .220
    // against right give (.250 + .440) / 3 = .230.
    lines[RATING_LINE_OVERALL].m_avg = (left.m_avg + 2 * right.m_avg) / 3;

    // The draws are made before the bad-hitter test, so a bad hitter uses up the same draws
    // although his line ignores them. Moving them into the loop would give the three lines
    // different values and shift later draws.
    const bool pitcher = player.m_isPitcher != 0;
    const int doubles = pitcher ? 10 : 10 + RandomInt(10);
    const int triples = pitcher ? 1 : 1 + RandomInt(3);
    const int homeRuns = pitcher ? 2 : 2 + RandomInt(3);
    const int walks = pitcher ? 10 : 10 + RandomInt(20);
    const int strikeouts = pitcher ? 220 : 90 + RandomInt(30);
    const bool bad = !pitcher && atBats < Settings().m_badHittersBelowAb;
    for (int i = 0; i < 3; ++i) {
        CBattingLine& line = lines[i];
        // Replaces the averages set above as well, so a bad hitter is .180 on all three lines.
        if (bad) {
            line.m_avg = .180;
            line.m_doubles = 15;
            line.m_triples = 1;
            line.m_homeRuns = i == RATING_LINE_OVERALL ? 5 : 2;
            line.m_walks = 20;
            line.m_strikeouts = 120;
        } else {
            line.m_doubles = Byte(doubles);
            line.m_triples = Byte(triples);
            line.m_homeRuns = Byte(homeRuns);
            line.m_walks = Byte(walks);
            line.m_strikeouts = Word(strikeouts);
        }
    }
}

// A non-pitcher's side average when he had fewer than 40 at-bats on that side.
double ShortSideAverage(double average, double middle) {
    // One draw is made whichever branch is taken. The step at the middle differs by side: the
    // caller passes .260 against right and .250 against left.
    if (average > .300)
        return (280 + RandomInt(20)) / 1000.0;
    if (average > middle)
        return (250 + RandomInt(20)) / 1000.0;
    return (200 + RandomInt(40)) / 1000.0;
}

// A per-550 value of one side: recomputed with more than 20 at-bats, then bounded.
template <class T> void SideValue(T& value, bool recompute, double computed, int bound, int whenZero) {
    // With 20 at-bats or fewer the value already in the line stays and is only bounded.
    if (recompute)
        value = SaturatedCount<T>(RoundToInt(computed));
    if (value > bound)
        value = static_cast<T>(bound);
    // Runs after the recompute, so a true zero is replaced too: no triples in 100 at-bats still
    // rates 1. A negative rate has been saturated to 0 and also lands here.
    if (value == 0)
        value = static_cast<T>(whenZero);
}

// Ratings for a hitter with enough at-bats: both sides are computed from his splits and bounded,
// then the overall line is blended from them, so the sides must be finished first.
void FullBattingLines(CPlayer& player, int atBats) {
    CBattingLine* lines = player.m_battingRatings;
    CBattingLine& overall = lines[RATING_LINE_OVERALL];
    const CSeasonBattingLine& last = player.m_previousSeasonBatting;
    const CBattingLine* seasonSides[2] = {&player.m_previousBattingVsLeft, &player.m_previousBattingVsRight};
    CBattingLine* sides[2] = {&lines[RATING_LINE_VS_LEFT], &lines[RATING_LINE_VS_RIGHT]};
    const bool pitcher = player.m_isPitcher != 0;

    sides[0]->m_avg = seasonSides[0]->m_avg;
    sides[1]->m_avg = seasonSides[1]->m_avg;
    // Right is handled before left. Both may draw, so swapping the two tests would change the
    // player a seed gives.
    if (!pitcher && seasonSides[1]->m_atBats < 40)
        sides[1]->m_avg = ShortSideAverage(seasonSides[1]->m_avg, .260);
    if (!pitcher && seasonSides[0]->m_atBats < 40)
        sides[0]->m_avg = ShortSideAverage(seasonSides[0]->m_avg, .250);
    for (CBattingLine* side : sides)
        side->m_avg = std::min(side->m_avg, .450);
    // Taken before the pitcher's cut below, which touches only the sides. A pitcher at .330
    // against left and .300 against right keeps .310 overall, while his left side drops to .270.
    overall.m_avg = std::min((sides[0]->m_avg + 2 * sides[1]->m_avg) / 3, .450);
    if (pitcher)
        for (CBattingLine* side : sides)
            if (side->m_avg > .300)
                side->m_avg = .270;

    // Intentional walks are taken from the whole season line and removed as one rate from both
    // sides. With 10 in 550 at-bats the share is 10, so a side with 20 walks in 200 at-bats rates
    // 55 - 10 = 45.
    const double intentionalShare = Per550(last.m_intentionalWalks, atBats);
    const bool early = LeagueYear() < 1930;
    for (int s = 0; s < 2; ++s) {
        const CBattingLine& season = *seasonSides[s];
        CBattingLine& line = *sides[s];
        const int sideAtBats = season.m_atBats;
        const bool recompute = sideAtBats > 20;
        SideValue(line.m_doubles, recompute, Per550(season.m_doubles, sideAtBats), 50, 10);
        SideValue(line.m_triples, recompute, Per550(season.m_triples, sideAtBats), 20, 1);
        SideValue(line.m_homeRuns, recompute, Per550(season.m_homeRuns, sideAtBats), 90, 1);
        if (recompute)
            line.m_strikeouts = Word(RoundToInt(Per550(season.m_strikeouts, sideAtBats)));
        // The cap comes before the zero test, so the replacement for a missing count is not itself
        // capped.
        line.m_strikeouts = std::min<uint16_t>(line.m_strikeouts, 160);
        if (line.m_strikeouts == 0)
            line.m_strikeouts = Word(early ? 20 + RandomInt(20) : 100);
        // A side without walks is not recomputed, because subtracting the share would only push it
        // below zero. It keeps its earlier value, or 30 if that is 0.
        SideValue(line.m_walks, recompute && season.m_walks > 0,
                  Per550(season.m_walks, sideAtBats) - intentionalShare, 180, 30);
    }
    // Takes a pointer to the field so that byte and word fields share one formula. The 2.0 forces
    // floating point: 20 and 24 give 68 / 3 = 22.67, rounded to 23, where integer division would
    // give 22.
    const auto blend = [&](auto CBattingLine::*field) {
        overall.*field = static_cast<std::remove_reference_t<decltype(overall.*field)>>(
            RoundToInt((sides[0]->*field + 2.0 * (sides[1]->*field)) / 3));
    };
    blend(&CBattingLine::m_doubles);
    blend(&CBattingLine::m_triples);
    blend(&CBattingLine::m_homeRuns);
    blend(&CBattingLine::m_strikeouts);
    blend(&CBattingLine::m_walks);

    if (atBats > 20)
        for (CBattingLine* side : sides)
            side->m_hitByPitch = Byte(RoundToInt(Per550(last.m_hitByPitch, atBats)));
    for (CBattingLine* side : sides) {
        if (side->m_hitByPitch > 20)
            side->m_hitByPitch = 30;
        if (side->m_hitByPitch == 0)
            side->m_hitByPitch = 1;
    }
    // Above 20 at-bats both sides got the same value from the season line, so the left one can be
    // copied without a blend.
    overall.m_hitByPitch = sides[0]->m_hitByPitch;
}

// ---- Pitching lines ------------------------------------------------------------------------

void SetPitchingLine(CPitchingLine& line, double average, int doubles, int triples, int homeRuns, int walks,
                     int strikeouts) {
    // Sets only these six fields. Hit batsmen, wild pitches and balks keep what the line holds,
    // which the last step of PitchingLines relies on.
    line.m_avgAgainst = average;
    line.m_doubles = Byte(doubles);
    line.m_triples = Byte(triples);
    line.m_homeRuns = Byte(homeRuns);
    line.m_walks = Byte(walks);
    line.m_strikeouts = Word(strikeouts);
}

// Chooses between a flat line for a non-pitcher, stepped or flat lines for a pitcher with few
// innings, and rates from the splits for the rest. It needs m_isPitcher settled by the season
// imports.
void PitchingLines(CPlayer& player) {
    CPitchingLine* lines = player.m_pitchingRatings;
    const CSeasonPitchingLine& last = player.m_previousSeasonPitching;
    const int innings = last.m_innings;
    const int year = LeagueYear();

    // A very hittable line without any draw, for position players who end up on the mound.
    if (player.m_isPitcher == 0) {
        for (int i = 0; i < 3; ++i)
            SetPitchingLine(lines[i], .400, 50, 15, 40, 130, 20);
        return;
    }
    if (innings < Settings().m_adjustPitchersBelowIp) {
        // Rounds the average against up to a step: .250 becomes .270, .285 becomes .290, and .290
        // or more becomes .310, so a few good innings do not make an ace.
        const double average = last.m_avgAgainst < .270 ? .270 : last.m_avgAgainst < .290 ? .290 : .310;
        const int homeRuns = 25 + RandomInt(10);
        const int walks = 60 + RandomInt(20);
        const int strikeouts = year < 1970 ? 20 + RandomInt(30) : 50 + RandomInt(40);
        const bool bad = innings < Settings().m_badPitchersBelowIp;
        for (int i = 0; i < 3; ++i) {
            if (bad)
                SetPitchingLine(lines[i], .350, 40, 10, 30, 90, 30);
            else
                SetPitchingLine(lines[i], average, 30, 10, homeRuns, walks, strikeouts);
        }
        return;
    }

    const CPitchingLine* seasonSides[2] = {&player.m_previousPitchingVsLeft,
                                           &player.m_previousPitchingVsRight};
    CPitchingLine* sides[2] = {&lines[RATING_LINE_VS_LEFT], &lines[RATING_LINE_VS_RIGHT]};
    const double intentionalShare = Per550(last.m_intentionalWalks, last.m_atBats);
    for (int s = 0; s < 2; ++s) {
        const CPitchingLine& season = *seasonSides[s];
        CPitchingLine& line = *sides[s];
        const int sideAtBats = season.m_atBats;
        line.m_avgAgainst = std::clamp(season.m_avgAgainst, .100, .450);
        // Doubles and triples are not computed from the season here; the line's own value stays,
        // or a default fills a zero.
        if (line.m_doubles == 0)
            line.m_doubles = 22;
        if (line.m_triples == 0)
            line.m_triples = Byte(2 + RandomInt(2));
        if (year < 1950)
            line.m_triples = Byte(line.m_triples + 1 + RandomInt(2));
        if (sideAtBats > 20)
            line.m_homeRuns = Byte(RoundToInt(Per550(season.m_homeRuns, sideAtBats)));
        if (line.m_homeRuns > 70)
            line.m_homeRuns = 70;
        // A pitcher with 50 innings or more may keep a rating of 0 home runs; only a shorter
        // season gets the default.
        if (line.m_homeRuns == 0 && innings < 50)
            line.m_homeRuns = 10;
        if (sideAtBats > 20)
            line.m_strikeouts = Word(RoundToInt(Per550(season.m_strikeouts, sideAtBats)));
        if (line.m_strikeouts == 0)
            line.m_strikeouts = Word(50 + RandomInt(100));
        // A side whose walk rate is at or below the intentional share saturates to 0 and then
        // takes the default of 80.
        if (sideAtBats > 20)
            line.m_walks = Byte(RoundToInt(Per550(season.m_walks, sideAtBats) - intentionalShare));
        if (line.m_walks == 0)
            line.m_walks = 80;
    }
    CPitchingLine& left = *sides[0];
    if (left.m_hitBatsmen == 0)
        left.m_hitBatsmen = 4;
    if (left.m_wildPitches == 0)
        left.m_wildPitches = 4;
    if (left.m_balks == 0)
        left.m_balks = 1;
    // The left line serves as the source for these three values, so its defaults must be filled in
    // before the copy.
    for (CPitchingLine* other : {sides[1], &lines[RATING_LINE_OVERALL]}) {
        other->m_hitBatsmen = left.m_hitBatsmen;
        other->m_wildPitches = left.m_wildPitches;
        other->m_balks = left.m_balks;
    }
    const CPitchingLine& right = *sides[1];
    // The overall pitching line is a copy of the line against right, not the one-third and
    // two-thirds blend used for batting.
    SetPitchingLine(lines[RATING_LINE_OVERALL], right.m_avgAgainst, right.m_doubles, right.m_triples,
                    right.m_homeRuns, right.m_walks, right.m_strikeouts);
}

// ---- Abilities -----------------------------------------------------------------------------

void CopyCareerHighsToSeasonStart(CPlayer& player) {
    // The snapshot is one array holding the career highs followed by the longest home runs. The
    // assertion stops the build if either part changes size without the snapshot following.
    static_assert(sizeof(player.m_careerHighsAtSeasonStart) ==
                  sizeof(player.m_careerHighs) + sizeof(player.m_longestHomeRuns));
    std::memcpy(player.m_careerHighsAtSeasonStart, player.m_careerHighs, sizeof(player.m_careerHighs));
    std::memcpy(player.m_careerHighsAtSeasonStart + sizeof(player.m_careerHighs), player.m_longestHomeRuns,
                sizeof(player.m_longestHomeRuns));
}

int StarterDuration(double inningsPerStart, int year) {
    const double x = inningsPerStart;
    if (year > 1980)
        return x < 5.0 ? 1 : x <= 5.5 ? 2 : x < 6.5 ? 3 : x < 7.3 ? 4 : 5;
    return x < 6.0 ? 1 : x <= 6.5 ? 2 : x < 7.2 ? 3 : x < 8.0 ? 4 : 5;
}

// Fills in role, career highs, durations and minor abilities for a pitcher. The role is settled
// early because the highs, the durations and the prospect flag depend on it.
void PitcherAbilities(CPlayer& player) {
    uint8_t* highs = player.m_careerHighs;
    highs[CAREER_HIGH_WALKS_ALLOWED] = Byte(5 + RandomInt(3));
    highs[CAREER_HIGH_HITS] = 2;
    highs[CAREER_HIGH_RUNS] = 2;
    highs[CAREER_HIGH_HOME_RUNS] = 1;
    highs[CAREER_HIGH_RBI] = 2;
    highs[CAREER_HIGH_HITTING_STREAK] = 5;
    highs[CAREER_HIGH_WINNING_STREAK] = Byte(5 + RandomInt(2));
    highs[CAREER_HIGH_LOSING_STREAK] = Byte(5 + RandomInt(2));
    player.m_position = 1;

    CSeasonPitchingLine& last = player.m_previousSeasonPitching;
    const int games = last.m_games;
    const int starts = last.m_gamesStarted;
    const int innings = last.m_innings;
    // Starts are tested first, so a pitcher who started half his games is a starter however many
    // saves he has: 15 starts in 30 games is enough.
    if (games > 0 && static_cast<double>(starts) / games >= 0.5)
        player.m_pitcherRole = PITCHER_ROLE_STARTER;
    else if (games > 0 && last.m_saves > 10)
        player.m_pitcherRole = PITCHER_ROLE_CLOSER;
    else
        player.m_pitcherRole = PITCHER_ROLE_MIDDLE_RELIEVER;
    const bool starter = player.m_pitcherRole == PITCHER_ROLE_STARTER;
    // The caller has cleared this flag; here it is set for a pitcher with enough work, at least 10
    // starts for a starter or 25 innings otherwise.
    if ((starter && starts > 9) || (!starter && innings > 24))
        player.m_isGeneratedProspect = 1;

    highs[CAREER_HIGH_STRIKEOUTS] = Byte(starter ? 7 + RandomInt(4) : 3 + RandomInt(2));
    highs[CAREER_HIGH_HITS_ALLOWED] = Byte(10 + RandomInt(3));
    // Must follow the last change to the highs, or the snapshot would miss it.
    CopyCareerHighsToSeasonStart(player);

    player.m_groundballPct = 57;
    int holding = 3;
    if (player.m_throws == 'L' && CoinFlip())
        ++holding;
    if (player.m_throws == 'R' && CoinFlip())
        ++holding;
    player.m_holdingRunners = Byte(holding);

    if (starter) {
        // A starter has starts: at least half his games.
        const double inningsPerStart = static_cast<double>(innings - games + starts) / starts;
        last.m_inningsPerStart = inningsPerStart;
        if (games - starts > 0)
            player.m_durationAsReliever = 3;
        player.m_durationAsStarter = Byte(StarterDuration(inningsPerStart, LeagueYear()));
    } else {
        // Stands only when there are no innings. Otherwise innings per game decide: 90 innings in
        // 60 games is 1.5, which gives 4.
        player.m_durationAsReliever = 2;
        if (innings > 0) {
            const double perGame = games > 0 ? static_cast<double>(innings) / games : 0.0;
            player.m_durationAsReliever = perGame < 0.8   ? 1
                                          : perGame < 1.0 ? 2
                                          : perGame < 1.3 ? 3
                                          : perGame < 1.8 ? 4
                                                          : 5;
        }
        if (starts > 0)
            player.m_durationAsStarter = 1;
    }

    player.m_speed = 1;
    player.m_stealing = 1;
    player.m_buntForHit = 1;
    const int sacHits = player.m_previousSeasonBatting.m_sacHits;
    player.m_sacrificeBunt = sacHits > 10 ? 5 : sacHits > 6 ? 4 : sacHits > 3 ? 3 : 2;
    if (Settings().m_makeGenericSplits != 0)
        MakeGenericPitchingSplits(player);
}

// Fills in career highs, arm, speed and running for a position player. It reads the overall
// average, so the rating lines must be ready.
void BatterAbilities(CPlayer& player) {
    uint8_t* highs = player.m_careerHighs;
    const double average = player.m_battingRatings[RATING_LINE_OVERALL].m_avg;
    const int age = player.m_age;
    const CSeasonBattingLine& last = player.m_previousSeasonBatting;

    // The rule for a 5 above .330 stood after the .310 rule and could never apply.
    int hits = 3;
    // Age gates both rules: a .320 hitter of 22 passes neither and stays at 3.
    if (average > .310 && age > 23)
        hits = 3 + RandomInt(2);
    else if (average > .270 && age > 25)
        hits = 4;
    highs[CAREER_HIGH_HITS] = Byte(hits);

    int rbi = 2 + RandomInt(2);
    // These are separate tests on purpose of the draw order: 115 runs batted in pass all three and
    // draw four times in total, and only the last result counts. An else-if chain would shift
    // every later draw.
    if (last.m_rbi > 80)
        rbi = 3 + RandomInt(2);
    if (last.m_rbi > 100)
        rbi = 4 + RandomInt(2);
    if (last.m_rbi > 110)
        rbi = 4 + RandomInt(4);
    highs[CAREER_HIGH_RBI] = Byte(rbi);

    int homeRuns = 1;
    if (last.m_homeRuns > 20)
        homeRuns = 2;
    // Above 40 the result is replaced below, but this draw has still been used.
    if (last.m_homeRuns > 30)
        homeRuns = 1 + RandomInt(2);
    if (last.m_homeRuns > 40)
        homeRuns = 3;
    highs[CAREER_HIGH_HOME_RUNS] = Byte(homeRuns);

    highs[CAREER_HIGH_STRIKEOUTS] = 3;
    highs[CAREER_HIGH_RUNS] = Byte(2 + RandomInt(2));
    highs[CAREER_HIGH_HITTING_STREAK] = Byte(8 + RandomInt(4));
    CopyCareerHighsToSeasonStart(player);

    if (player.m_position == 2) {
        // Index 10 lies outside the positions 1 to 9, so the defence steps that follow leave it
        // alone.
        player.m_catcherArm = 3;
        player.m_defense[10] = 4;
    }
    if (player.m_position > 6)
        player.m_outfieldArm = Byte(RandomInt(5));
    if (last.m_plateAppearances >= 300)
        player.m_isGeneratedProspect = 1;
    player.m_sacrificeBunt = last.m_sacHits > 10 ? 5 : last.m_sacHits > 6 ? 4 : 3;

    int speed = 1;
    const int careerAtBats = GetCareerAtBats(player);
    if (careerAtBats > 0) {
        // Career steals per 600 at-bats: 20 in 400 is exactly 30, which is not above 30 and gives
        // 4.
        const double rate = static_cast<double>(GetCareerStolenBases(player)) * 600 / careerAtBats;
        speed = rate > 30 ? 5 : rate > 20 ? 4 : rate > 10 ? 3 : rate > 3 ? 2 : 1;
    }
    player.m_speed = Byte(speed);

    int stealing = 1;
    const int stolen = last.m_stolenBases;
    // Two steals or fewer say too little and leave the rating at 1. With 3 steals and 1 caught the
    // success is .75, giving 4.
    if (stolen > 2) {
        const double success = static_cast<double>(stolen) / (stolen + last.m_caughtStealing);
        stealing = success > .85 ? 5 : success > .70 ? 4 : success > .60 ? 3 : success >= .50 ? 2 : 1;
    }
    // With no caught stealing on record the success comes out as 1.0, so anyone with three steals
    // would rate 5. Through 1913 such a 5 is replaced by a lower draw.
    if (LeagueYear() <= 1913 && stealing == 5)
        stealing = 2 + RandomInt(3);
    player.m_stealing = Byte(stealing);

    player.m_buntForHit = 1;
    // Needs m_speed from above. A fast player uses two draws, the coin and then the value; others
    // use none.
    if (player.m_speed > 3)
        player.m_buntForHit = Byte(CoinFlip() ? 3 + RandomInt(2) : 1 + RandomInt(2));
    if (Settings().m_makeGenericSplits != 0)
        MakeGenericBattingSplits(player);
}

void DrawDefense(CPlayer& player, int position) {
    // Depends on m_speed, so the abilities must have been set before.
    player.m_defense[position] = Byte(player.m_speed > 3 ? 3 + RandomInt(2) : RandomInt(5));
}
} // namespace

// A player with exactly the setting's number of at-bats gets the full lines. The pitching lines
// follow for non-pitchers too, and their draws come after the batting draws.
void ComputeHistoricalBattingRatings(CPlayer& player) {
    const int atBats = player.m_previousSeasonBatting.m_atBats;
    if (atBats < Settings().m_adjustHittersBelowAb)
        ThinBattingLines(player, atBats);
    else
        FullBattingLines(player, atBats);
    PitchingLines(player);
}

// Settles the position, then the abilities, then the defence. Each stage reads what the one before
// it stored, and the order also fixes the draws.
void ComputeHistoricalRatings2(CPlayer& player, bool spreadOutfielders) {
    player.m_injuryProneness = 1;
    player.m_isGeneratedProspect = 0;
    if (player.m_position == 0) {
        // Compares career at-bats with the at-bats against him. A player without any history has 0
        // on both sides and becomes a pitcher.
        if (GetCareerAtBats(player) > GetCareerOutsPlusHitsAllowed(player)) {
            player.m_position = static_cast<int16_t>(1 + RandomInt(8));
            player.m_isPitcher = 0;
        } else {
            player.m_position = 1;
            player.m_isPitcher = 1;
        }
    }
    if (player.m_isPitcher != 0)
        PitcherAbilities(player);
    else
        BatterAbilities(player);

    // Read after the abilities, since PitcherAbilities sets the position to 1, and kept because
    // spreading overwrites m_position.
    const int primary = player.m_position;
    const bool spread = spreadOutfielders && primary == 8;
    if (spread) {
        player.m_position = static_cast<int16_t>(g_nextOutfieldPosition);
        // Successive centre fielders get 7, 8, 9, then 7 again. The counter outlives the call, so
        // the order of players decides who goes where.
        g_nextOutfieldPosition = g_nextOutfieldPosition >= 9 ? 7 : g_nextOutfieldPosition + 1;
        for (int position = 7; position <= 9; ++position) {
            // All three outfield spots take his percentage from centre field, the position he was
            // recorded at.
            player.m_fieldingPct[position] = player.m_previousFielding[8].m_fieldingPct;
            DrawDefense(player, position);
        }
    } else if (primary >= 1 && primary <= 9) {
        // Outfielders are drawn like the infield: a primary rating of 0 would bar him there.
        DrawDefense(player, primary);
        player.m_fieldingPct[primary] = player.m_previousFielding[primary].m_fieldingPct;
    }
    // Comes after the copies above, because a percentage copied from an empty fielding line is 0
    // as well.
    for (int position = 1; position <= 9; ++position)
        if (player.m_fieldingPct[position] == 0)
            player.m_fieldingPct[position] = .950;
    for (int position = 1; position <= 9; ++position)
        if (position != player.m_position && player.m_previousFielding[position].m_games > 0)
            player.m_defense[position] = Byte(std::max(1, GetPositionRating(player, position)));
    // Drawn without looking at other players, so two of them can get the same number.
    player.m_uniformNumber = static_cast<int16_t>(RandomInt(99));
    // An import calls this once per player, and handling events here keeps the window responding
    // during a long run.
    PumpWindowEvents();
}

void MakeGenericBattingSplits(CPlayer& player) { FillBatterPlatoonLines(player); }

void MakeGenericPitchingSplits(CPlayer& player) { FillPitcherPlatoonLines(player); }

// Computes grades from career totals. The totals are taken from the history, so unwanted seasons
// are blanked for the duration and restored from the copies at the end; an early return in between
// would lose them.
void ComputeHistoricalCareerTalent(CPlayer& player, int year) {
    CBattingSeason battingRows[CPlayerRecord::HISTORY_ROWS];
    CPitchingSeason pitchingRows[CPlayerRecord::HISTORY_ROWS];
    std::memcpy(battingRows, player.m_battingHistory, sizeof(battingRows));
    std::memcpy(pitchingRows, player.m_pitchingHistory, sizeof(pitchingRows));
    if (Settings().m_talentFromWholeCareer == 0) {
        for (CBattingSeason& row : player.m_battingHistory)
            if (row.m_year < year)
                row = CBattingSeason{};
        for (CPitchingSeason& row : player.m_pitchingHistory)
            if (row.m_year < year)
                row = CPitchingSeason{};
    }

    const int atBats = GetCareerAtBats(player);
    if (atBats > 0) {
        CBattingLine& line = player.m_battingRatings[RATING_LINE_OVERALL];
        // The draw is added to the hitter's average: 150 hits in 500 at-bats start from .300 and
        // gain a few thousandths.
        line.m_avg = static_cast<double>(GetCareerHits(player)) / atBats + RandomInt(10) / 1000.0;
        line.m_doubles = Byte(RoundToInt(Per550(GetCareerDoubles(player), atBats)) + RandomInt(3));
        line.m_triples = Byte(RoundToInt(Per550(GetCareerTriples(player), atBats)));
        line.m_homeRuns = Byte(RoundToInt(Per550(GetCareerHomeRuns(player), atBats)) + RandomInt(3));
        line.m_walks = Byte(RoundToInt(Per550(GetCareerWalks(player), atBats)) + RandomInt(10));
        line.m_strikeouts = Word(RoundToInt(Per550(GetCareerStrikeouts(player), atBats)));
        // A short career cannot earn high talent: .340 over 200 at-bats is cut to .270. The cut
        // follows the draws, so their number does not depend on it.
        if (atBats < 500) {
            line.m_avg = std::min(line.m_avg, .270);
            line.m_doubles = std::min<uint8_t>(line.m_doubles, 40);
            line.m_homeRuns = std::min<uint8_t>(line.m_homeRuns, 15);
            line.m_walks = std::min<uint8_t>(line.m_walks, 80);
        }
        ComputeGradesFromRatings(player);
        // Someone who never faced a batter ends with 1 in these grades. If he has pitched, the
        // block below computes the grades again.
        std::fill(std::begin(player.m_pitchingGrades), std::end(player.m_pitchingGrades), uint8_t{1});
    }

    const int atBatsAgainst = GetCareerOutsPlusHitsAllowed(player);
    if (atBatsAgainst > 0) {
        CPitchingLine& line = player.m_pitchingRatings[RATING_LINE_OVERALL];
        // Here the draw is subtracted, because a lower average against is better.
        line.m_avgAgainst =
            static_cast<double>(GetCareerHitsAllowed(player)) / atBatsAgainst - RandomInt(10) / 1000.0;
        line.m_doubles = 23;
        line.m_triples = 5;
        int homeRuns = RoundToInt(Per550(GetCareerHomeRunsAllowed(player), atBatsAgainst));
        // Only a value large enough is reduced, so the draw cannot push it below zero.
        if (homeRuns > 3)
            homeRuns -= RandomInt(3);
        int walks = RoundToInt(Per550(GetCareerWalksAllowed(player), atBatsAgainst));
        if (walks > 10)
            walks -= RandomInt(10);
        line.m_homeRuns = Byte(homeRuns);
        line.m_walks = Byte(walks);
        if (walks > 10)
            line.m_strikeouts = Word(RoundToInt(Per550(GetCareerPitchingStrikeouts(player), atBatsAgainst)));
        // The reverse of the batting limits: with under 300 at-bats against him, .220 is raised to
        // .270, and home runs and walks get a floor.
        if (atBatsAgainst < 300) {
            line.m_avgAgainst = std::max(line.m_avgAgainst, .270);
            line.m_homeRuns = std::max<uint8_t>(line.m_homeRuns, 15);
            line.m_walks = std::max<uint8_t>(line.m_walks, 80);
        }
        ComputeGradesFromRatings(player);
        // Must follow the second grade computation, which would otherwise undo the limit. The
        // at-bats are those left after the blanking above.
        if (player.m_isPitcher != 0 && atBats < 200)
            for (uint8_t& grade : player.m_battingGrades)
                grade = std::min<uint8_t>(grade, 3);
    }

    std::memcpy(player.m_battingHistory, battingRows, sizeof(battingRows));
    std::memcpy(player.m_pitchingHistory, pitchingRows, sizeof(pitchingRows));
}
