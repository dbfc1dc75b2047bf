// Weekly and yearly development, setbacks and breakthroughs. The random draws follow one
// fixed order, and a draw behind a condition that has already decided is not made, so one
// seed always develops one league the same way.
#include "teamops/Development.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "common/helpers.h"
#include "league/Coach.h"
#include "league/GameCodes.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "teamops/RosterLevels.h"
#include "teamops/TalentBands.h"
#include "teamops/scouting.h"

namespace {

using CStepRoutine = void (*)(int component, double amount, CPlayer& player, CTeam& team);

// The components whose talent the talent setback and the major setback may lower, in order.
constexpr int SETBACK_COMPONENTS[] = {DEV_COMP_AVG, DEV_COMP_HOMERS, DEV_COMP_WALKS, DEV_COMP_STRIKEOUTS};
// A breakthrough raises the average talent only below this grade.
constexpr int BREAKTHROUGH_AVERAGE_BELOW = 4;
constexpr int SETBACK_PASSES = 10;

void RederiveRatings(CPlayer& player) {
    ComputeRatingGrades(player);
    ComputeOverallValues(player);
}

CStepRoutine ImproveRoutine(const CPlayer& player) {
    return player.m_isPitcher != 0 ? ImprovePitcherRating : ImproveHitterRating;
}
CStepRoutine WorsenRoutine(const CPlayer& player) {
    return player.m_isPitcher != 0 ? WorsenPitcherRating : WorsenHitterRating;
}

// Improving steps for every component below its band, worsening steps for every component
// above it.
void Recover(CPlayer& player, CTeam& team, double amount) {
    for (int i = DEV_COMP_FIRST; i <= DEV_COMP_LAST; ++i)
        if (IsRatingBelowBand(player, i))
            ImproveRoutine(player)(i, amount, player, team);
}
void PullBack(CPlayer& player, CTeam& team, double amount) {
    for (int i = DEV_COMP_FIRST; i <= DEV_COMP_LAST; ++i)
        if (IsRatingAboveBand(player, i))
            WorsenRoutine(player)(i, amount, player, team);
}

void LowerTalentsOnCoinFlips(CPlayer& player, CTeam& team) {
    for (int component : SETBACK_COMPONENTS)
        if (CoinFlip())
            LowerTalentGrade(player, component, team);
}

// ---- The weekly row of each kind ---------------------------------------------------------

constexpr int SKILL_MIN = 1;
constexpr int SKILL_MAX = 10;
constexpr int SKILL_WITHOUT_SYSTEM = 5;
constexpr int SKILL_WITHOUT_COACH = 1;

// Where a kind of player differs in the week: his coaches, the chances and the side events.
struct CWeeklyRow {
    int staffJob; // the big-league coach of his kind
    int32_t CCoach::*staffSkill;
    int32_t CCoach::*developSkill; // of the minor-league managers
    int setbackMaxAge;             // setback: age at most this and RandomInt(10b + setbackBase) = 1
    int setbackBase;
    bool breakthroughAtPeak; // breakthrough also at the peak age itself ...
    int breakthroughBase;    // ... and RandomInt(breakthroughBase - 10b) = 1
    int stepBase;            // s = 1 when RandomInt(stepBase - 3b) <= stepAtMost
    int stepAtMost;
    bool lateStepForClass3; // peak - 1, class 3: also RandomInt(100 - 3b) <= stepAtMost
    int growthAtMost;       // growth week when RandomInt(100) <= growthAtMost
    CStepRoutine improve;
    CStepRoutine worsen;
    void (*sideEvents)(CPlayer& player, CTeam& team, bool declining);
    int talentSetbackBase; // RandomInt(20b + base) = 1
    int talentBreakthroughBase;
};

constexpr int INJURY_PRONE = 2;

void HitterSideEvents(CPlayer& player, CTeam& team, bool declining) {
    if (declining && RandomInt(15) == 1) {
        LowerSpeedOrStealing(player, team);
        LowerFieldingRange(player, team);
        player.m_injuryProneness = INJURY_PRONE;
    } else if (RandomInt(300) == 1) {
        RaiseFieldingRange(player, team);
    } else if (RandomInt(300) == 1) {
        LowerFieldingRange(player, team);
    }
    if (RandomInt(400) == 1)
        RaiseSpeedOrStealing(player, team);
    if (RandomInt(500) == 1)
        LowerSpeedOrStealing(player, team);
}

void PitcherSideEvents(CPlayer& player, CTeam& team, bool declining) {
    if (declining && RandomInt(10) == 1) {
        LowerPitcherDuration(player, team);
        if (CoinFlip())
            LowerFieldingRange(player, team);
        player.m_injuryProneness = INJURY_PRONE;
    }
    if (RandomInt(400) == 1)
        RaisePitcherDuration(player, team);
    else if (RandomInt(400) == 1)
        LowerPitcherDuration(player, team);
}

constexpr CWeeklyRow HITTER_WEEK{
    .staffJob = COACH_JOB_HITTING_COACH,
    .staffSkill = &CCoach::m_hittingCoach,
    .developSkill = &CCoach::m_developHitting,
    .setbackMaxAge = 21,
    .setbackBase = 100,
    .breakthroughAtPeak = true,
    .breakthroughBase = 200,
    .stepBase = 140,
    .stepAtMost = 35,
    .lateStepForClass3 = true,
    .growthAtMost = 21,
    .improve = ImproveHitterRating,
    .worsen = WorsenHitterRating,
    .sideEvents = HitterSideEvents,
    .talentSetbackBase = 900,
    .talentBreakthroughBase = 900,
};

constexpr CWeeklyRow PITCHER_WEEK{
    .staffJob = COACH_JOB_PITCHING_COACH,
    .staffSkill = &CCoach::m_pitchingCoach,
    .developSkill = &CCoach::m_developPitching,
    .setbackMaxAge = 22,
    .setbackBase = 50,
    .breakthroughAtPeak = false,
    .breakthroughBase = 250,
    .stepBase = 180,
    .stepAtMost = 40,
    .lateStepForClass3 = false,
    .growthAtMost = 18,
    .improve = ImprovePitcherRating,
    .worsen = WorsenPitcherRating,
    .sideEvents = PitcherSideEvents,
    .talentSetbackBase = 700,
    .talentBreakthroughBase = 900,
};

// The minor-league manager of each level (AAA, AA, A).
int ManagerJob(int level) {
    switch (level) {
    case ROSTER_LEVEL_AAA:
        return COACH_JOB_AAA_MANAGER;
    case ROSTER_LEVEL_AA:
        return COACH_JOB_AA_MANAGER;
    case ROSTER_LEVEL_A:
        return COACH_JOB_A_MANAGER;
    default:
        return 0;
    }
}

struct CCoaching {
    const CCoach* coach = nullptr; // also the scout of the week's re-derivation
    int skill = SKILL_WITHOUT_COACH;
};

// The coach who works with the player at his level, and the skill that sets the chances.
// A player on the disabled list or on no level works with the big-league coach of his kind
// at that coach's skill; a minor leaguer whose club has no manager works with him too,
// but at skill 1.
CCoaching FindCoaching(const CWeeklyRow& row, const CTeam& team, int level) {
    CCoaching c;
    if (level == ROSTER_LEVEL_ACTIVE) {
        c.coach = team.GetCoach(row.staffJob);
        if (c.coach != nullptr)
            c.skill = c.coach->*row.staffSkill;
    } else if (const int job = ManagerJob(level); job != 0) {
        c.coach = team.GetCoach(job);
        if (c.coach != nullptr)
            c.skill = c.coach->*row.developSkill;
    }
    if (c.coach == nullptr) {
        c.coach = team.GetCoach(row.staffJob);
        if (c.coach != nullptr && (level == 0 || level == ROSTER_LEVEL_DL))
            c.skill = c.coach->*row.staffSkill;
    }
    if (!g_league || g_league->m_isCoachSystemOn == 0)
        c.skill = SKILL_WITHOUT_SYSTEM;
    // A damaged Coaches.dat must not turn a chance's range to nothing.
    c.skill = std::clamp(c.skill, SKILL_MIN, SKILL_MAX);
    return c;
}

// The parts of the record a week's development may write: from his age to his fielding
// percentages (talents, grades, speed, durations, ranges), the rating lines and the overall
// values. Many a week leaves a player as he was, and then he keeps what was worked out from
// him (a scouted view, a level assignment): he is marked only when one of these changed.
struct CRecordSpan {
    std::size_t from;
    std::size_t to;
};
constexpr CRecordSpan WEEK_SPANS[] = {
    {offsetof(CPlayerRecord, m_age), offsetof(CPlayerRecord, m_battingPostseason)},
    {offsetof(CPlayerRecord, m_pitchingRatings), offsetof(CPlayerRecord, m_pitchingPostseason)},
    {offsetof(CPlayerRecord, m_overallValues), offsetof(CPlayerRecord, m_careerHighs)},
};
constexpr std::size_t WeekSpanBytes() {
    std::size_t bytes = 0;
    for (const CRecordSpan& span : WEEK_SPANS)
        bytes += span.to - span.from;
    return bytes;
}

class CWeekChangeMark {
public:
    explicit CWeekChangeMark(const CPlayer& player) : m_player(player) {
        const auto* record = reinterpret_cast<const unsigned char*>(&player.Record());
        unsigned char* to = m_before.data();
        for (const CRecordSpan& span : WEEK_SPANS) {
            std::memcpy(to, record + span.from, span.to - span.from);
            to += span.to - span.from;
        }
#ifndef NDEBUG
        m_wholeBefore = std::make_unique<CPlayerRecord>(player.Record());
#endif
    }
    // Marks the player when the week changed him.
    void MarkIfChanged() const {
        const auto* record = reinterpret_cast<const unsigned char*>(&m_player.Record());
        const unsigned char* before = m_before.data();
        for (const CRecordSpan& span : WEEK_SPANS) {
            if (std::memcmp(before, record + span.from, span.to - span.from) != 0) {
                MarkPlayerChanged(m_player);
                return;
            }
            before += span.to - span.from;
        }
#ifndef NDEBUG
        if (std::memcmp(m_wholeBefore.get(), &m_player.Record(), sizeof(CPlayerRecord)) != 0)
            StopForUnmarkedChange(m_player.m_id);
#endif
    }

private:
    const CPlayer& m_player;
    std::array<unsigned char, WeekSpanBytes()> m_before;
#ifndef NDEBUG
    std::unique_ptr<CPlayerRecord> m_wholeBefore;
#endif
};

// The week up to its last step, for the player at that level; gives the coach who then
// looks at the player.
const CCoach* RunWeek(const CWeeklyRow& row, CPlayer& player, CTeam& team, int level) {
    const CWeekChangeMark changeMark(player);
    const CCoaching coaching = FindCoaching(row, team, level);
    const int b = coaching.skill;
    const int age = player.m_age;
    const int peak = GetPeakAge(player);
    const int agingClass = GetAgingClass(player);
    const int onset = GetDeclineOnsetAge(agingClass);

    // A rare setback of the young, or a breakthrough before the peak.
    if (age <= row.setbackMaxAge && RandomInt(10 * b + row.setbackBase) == 1)
        ApplyMajorRatingSetback(player, team);
    else if ((row.breakthroughAtPeak ? age <= peak : age < peak) &&
             RandomInt(row.breakthroughBase - 10 * b) == 1)
        ApplyTalentBreakthrough(player, team);

    // Step size of the week: always 1 past the peak.
    int s = 0;
    if (age > peak) {
        s = 1;
    } else {
        if (RandomInt(row.stepBase - 3 * b) <= row.stepAtMost)
            s = 1;
        if (row.lateStepForClass3 && age == peak - 1 && agingClass == 3 &&
            RandomInt(100 - 3 * b) <= row.stepAtMost)
            s = 1;
    }

    // Recovery towards the band; a young player not yet at home on his level, or already
    // good enough for the next one up, may stop early.
    for (int i = DEV_COMP_FIRST; i <= DEV_COMP_LAST; ++i) {
        if (CoinFlip() && age < peak && !IsPlayerGoodEnoughForLevel(level, player))
            break;
        if (RandomInt(3) == 1 && age < peak && level > ROSTER_LEVEL_AAA &&
            IsPlayerGoodEnoughForLevel(level - 1, player))
            break;
        if (IsRatingBelowBand(player, i))
            row.improve(i, s, player, team);
    }
    for (int i = DEV_COMP_FIRST; i <= DEV_COMP_LAST; ++i)
        if (IsRatingAboveBand(player, i))
            row.worsen(i, s, player, team);

    // Decline: both draws must beat x, which falls by one a year.
    bool declining = false;
    if (age >= onset) {
        const int x = 2 * agingClass + 35 - age;
        declining = RandomInt(7) - 1 > x && RandomInt(7) - 1 > x;
    }

    const bool growthWeek = (CoinFlip() && !declining) || (age < peak && RandomInt(100) <= row.growthAtMost);
    if (growthWeek) {
        if (level == ROSTER_LEVEL_A || CoinFlip() || age > peak || IsPlayerGoodEnoughForLevel(level, player))
            for (int i = DEV_COMP_FIRST; i <= DEV_COMP_LAST; ++i)
                if (RandomInt(115 - 2 * b) <= 10 && !IsRatingBelowBand(player, i))
                    row.improve(i, 1, player, team);
    } else {
        int a = declining ? 2 : 1;
        for (int i = DEV_COMP_FIRST; i <= DEV_COMP_LAST; ++i) {
            const bool wears = RandomInt(2 * b + 100) <= 10 || (declining && CoinFlip()) ||
                               (player.m_healthStatus == GAME_STATUS_INJURED && RandomInt(5) == 1);
            if (!wears)
                continue;
            if (declining && i == DEV_COMP_HOMERS)
                ++a;
            row.worsen(i, a, player, team);
        }
    }

    row.sideEvents(player, team, declining);

    if (RandomInt(20 * b + row.talentSetbackBase) == 1)
        ApplyTalentSetback(player, team);
    else if (RandomInt(20 * b + row.talentBreakthroughBase) == 1)
        ApplyTalentBreakthrough(player, team);

    changeMark.MarkIfChanged();
    return coaching.coach;
}

const CWeeklyRow& WeeklyRowOf(const CPlayer& player) {
    return player.m_isPitcher != 0 ? PITCHER_WEEK : HITTER_WEEK;
}

// ---- The yearly row of each kind ---------------------------------------------------------

struct CYearlyRow {
    int youngEventChance; // RandomInt(n) = 1 before the peak
    int recoveryPasses;   // RandomInt(n) passes, one of them not made
};
constexpr CYearlyRow HITTER_YEAR{50, 3};
constexpr CYearlyRow PITCHER_YEAR{70, 2};

void DevelopYearly(const CYearlyRow& row, CPlayer& player, CTeam& team) {
    MarkPlayerChanged(player);
    const int age = player.m_age;
    const int peak = GetPeakAge(player);
    const int agingClass = GetAgingClass(player);

    if (RandomInt(100) == 1) {
        ApplyMajorRatingSetback(player, team);
    } else if (RandomInt(100) == 1) {
        ApplyTalentBreakthrough(player, team);
    } else if (age < peak) {
        if (RandomInt(row.youngEventChance) == 1)
            ApplyTalentBreakthrough(player, team);
        else if (RandomInt(row.youngEventChance) == 1)
            ApplyMajorRatingSetback(player, team);
    }

    int s = 0;
    if (age <= peak) {
        if (RandomInt(150) <= 40)
            s = 1;
        if (age == peak - 1 && agingClass == 3 && RandomInt(100) <= 40)
            s = 1;
    }

    const int passes = RandomInt(row.recoveryPasses);
    if (CoinFlip())
        for (int pass = 1; pass < passes; ++pass)
            Recover(player, team, s);
    PullBack(player, team, s);
    RederiveRatings(player);
}

} // namespace

// The truth re-derived, then shown as his development coach sees him.
void DevelopHitterWeekly(CPlayer& player, CTeam& team) {
    ComputeScoutedRatingsOnce(player, RunWeek(HITTER_WEEK, player, team, team.GetPlayerLevel(player.m_id)));
}
void DevelopPitcherWeekly(CPlayer& player, CTeam& team) {
    ComputeScoutedRatingsOnce(player, RunWeek(PITCHER_WEEK, player, team, team.GetPlayerLevel(player.m_id)));
}
const CCoach* DevelopWeeklyUnshown(CPlayer& player, CTeam& team, int level) {
    return RunWeek(WeeklyRowOf(player), player, team, level);
}

void PrefetchWeeklyDevelopment(const CPlayer& player) {
    const auto* record = reinterpret_cast<const unsigned char*>(&player.Record());
    for (const CRecordSpan& span : WEEK_SPANS)
        PrefetchBytes(record + span.from, span.to - span.from);
}

void DevelopHitterYearly(CPlayer& player, CTeam& team) { DevelopYearly(HITTER_YEAR, player, team); }
void DevelopPitcherYearly(CPlayer& player, CTeam& team) { DevelopYearly(PITCHER_YEAR, player, team); }

void ApplyTalentSetback(CPlayer& player, CTeam& team) {
    LowerTalentsOnCoinFlips(player, team);
    RederiveRatings(player);
}

void ApplyTalentBreakthrough(CPlayer& player, CTeam& team) {
    if (CoinFlip() && TalentGrade(player, DEV_COMP_AVG) < BREAKTHROUGH_AVERAGE_BELOW)
        RaiseTalentGrade(player, DEV_COMP_AVG, team);
    for (int component : {DEV_COMP_HOMERS, DEV_COMP_WALKS, DEV_COMP_STRIKEOUTS})
        if (CoinFlip())
            RaiseTalentGrade(player, component, team);
    RederiveRatings(player);
}

void ApplyMajorRatingSetback(CPlayer& player, CTeam& team) {
    LowerTalentsOnCoinFlips(player, team);
    if (player.m_isPitcher != 0 && CoinFlip() && CoinFlip())
        LowerPitcherDuration(player, team);
    // The overall line stays as it was until the end, so a component that was above its
    // band takes a step in every pass.
    for (int pass = 0; pass < SETBACK_PASSES; ++pass)
        PullBack(player, team, 1);
    RederiveRatings(player);
}
