// Coach generation: the slot, the personal data, the skills by type and experience, the
// contract of an employed coach, and the batches of a new league and of the pool.
#include "league/CoachGeneration.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "common/helpers.h"
#include "league/Coach.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/NameLists.h"
#include "league/NameListsForBatch.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
// The index is the job and also the place in the team's m_coachIds. GenerateLeagueCoaches walks
// the same list once per pool round, so a change here alters both the staffs and the mix of the
// pool.
constexpr int JOB_TYPES[TEAM_COACH_JOBS] = {COACH_TYPE_HITTING,        COACH_TYPE_PITCHING,
                                            COACH_TYPE_SCOUT,          COACH_TYPE_MINORS_MANAGER,
                                            COACH_TYPE_MINORS_MANAGER, COACH_TYPE_MINORS_MANAGER};
constexpr int POOL_ROUNDS = 4;
constexpr int MAX_SKILL = 10;
constexpr int BASE_SALARY = 100000;
constexpr int COACHING_SKILL_PRICE = 40000;
constexpr int SCOUTING_SKILL_PRICE = 20000;

// Lets the search test a slot's mark in the raw file bytes without loading a CCoach for every
// record.
constexpr std::size_t EMPTY_SLOT_OFFSET = offsetof(CCoachRecord, m_isEmptySlot);

struct CCoachSlot {
    // 0 means that no slot could be had; coach ids start at 1.
    int id = 0;
    bool isNew = false; // past the last record: the count grows once the record is written
};

// One read of Coaches.dat: the first record marked empty among those the count names (and
// the file holds; a negative count stands for every record present), else the next slot.
// A file that holds every id and no free one gets the save failure's message: the coach
// cannot be written anywhere.
CCoachSlot FindCoachSlot() {
    const std::string path = LeaguePath("Coaches.dat");
    const std::optional<std::string> data = ReadWholeFile(path);
    if (!data || data->size() < sizeof(int32_t))
        return {1, true};
    int32_t stored = 0;
    std::memcpy(&stored, data->data(), sizeof stored);
    // Record 0 holds the count, so it is taken off the number of whole records; a cut-off last
    // record falls away in the division. With 3.5 records in the file, 3 - 1 leaves 2 coaches. The
    // lower clamp keeps a file shorter than one record at 0 instead of -1.
    const int present = static_cast<int>(
        std::clamp<std::size_t>(data->size() / COACH_RECORD_SIZE, 1, std::size_t{COACH_MAX_ID} + 1) - 1);
    // The smaller number wins, so the loop below cannot read past the data: a count of 10 with 7
    // records present searches 1..7 and, if none is empty, appends at 8.
    const int count = stored < 0 ? present : std::min(stored, present);
    if (count == 0)
        return {1, true};
    for (int id = 1; id <= count; ++id)
        if ((*data)[static_cast<std::size_t>(id) * COACH_RECORD_SIZE + EMPTY_SLOT_OFFSET] != 0)
            return {id, false};
    if (count >= COACH_MAX_ID) {
        ShowSaveFailure(path);
        return {};
    }
    return {count + 1, true};
}

// The record, then the count: no counted slot is ever left without its coach.
bool StoreCoach(const CCoach& coach, const CCoachSlot& slot) {
    if (!coach.Save(slot.id))
        return false;
    // A reused slot already lies within the count, so only an appended coach raises it.
    return !slot.isNew || WriteCoachCount(slot.id);
}

// Must run before the skills are drawn, since they depend on the type and experience set here.
// RandomInt(n) gives 1..n.
void SetPersonalData(CCoach& coach, int id, int type) {
    const int year = g_league ? g_league->m_year : 0;
    coach.m_id = id;
    coach.SetLastName(PickLastName());
    coach.SetFirstName(PickFirstName());
    coach.m_birthMonth = RandomInt(12);
    // The month has to be set first, as it limits the day.
    coach.m_birthDay = RandomInt(DaysInMonth(coach.m_birthMonth));
    const int a = RandomInt(20);
    // The age comes out at 41..60. Without a league the year is 0 and the birth year negative, but
    // the age stays in that range.
    coach.m_birthYear = year - 40 - a;
    coach.m_age = year - coach.m_birthYear;
    // Experience follows age with a spread of ten years: a = 20 gives 15..24, while a = 1 gives at
    // most 5 and is often raised to the minimum of 1.
    coach.m_experience = std::max(1, a + 5 - RandomInt(10));
    coach.m_type = type == 0 ? RandomInt(4) : type;
}

void SetWorkPreference(CCoach& coach) {
    const int w = RandomInt(10);
    // Of ten equally likely draws, 1 gives preference 2, 2..3 give 3, 4..5 give 4, and 6..10 give
    // 1, so half of the coaches get 1.
    coach.m_workPreference = w == 1 ? 2 : w <= 3 ? 3 : w <= 5 ? 4 : 1;
}

// A main skill by experience; a minors manager's pitching skill starts lower while he is young.
int DrawMainSkill(int experience, bool lowStart = false) {
    // Each bracket draws a base and sometimes a bonus. Under 5 years the base is 3..5, or 2..4
    // with lowStart, and one draw in six adds 1..4. From 10 years on lowStart has no effect.
    int skill = 0;
    if (experience < 5) {
        skill = (lowStart ? 1 : 2) + RandomInt(3);
        if (RandomInt(6) == 1)
            skill += RandomInt(4);
    } else if (experience < 10) {
        skill = lowStart ? 1 + RandomInt(5) : 2 + RandomInt(4);
        if (RandomInt(6) == 1)
            skill += RandomInt(3);
    } else if (experience < 15) {
        skill = 2 + RandomInt(5);
        if (RandomInt(4) == 1)
            skill += RandomInt(3);
    } else if (experience < 20) {
        skill = 4 + RandomInt(3);
        if (CoinFlip())
            skill += RandomInt(4);
    } else {
        skill = 6 + RandomInt(3);
        if (RandomInt(7) == 1)
            skill += RandomInt(3);
    }
    // Needed for the two upper brackets, where 7 + 4 or 9 + 3 would exceed the maximum.
    return std::min(skill, MAX_SKILL);
}

// Gives 1..2, and in one case of three 1..2 more, so a side skill stays within 1..4 whatever the
// experience.
int DrawSideSkill() {
    int skill = RandomInt(2);
    if (RandomInt(3) == 1)
        skill += RandomInt(2);
    return skill;
}

// Call it after GenerateCoachSkills, because the salary is computed from the skills. A hitting
// coach with skill 7 earns 100000 + 7 * 40000 = 380000. Scouts and minors managers are paid for
// two skills at half the price, so every type tops out at 500000.
void SetContract(CCoach& coach) {
    coach.m_contractYears = RandomInt(3);
    switch (coach.m_type) {
    case COACH_TYPE_HITTING:
        coach.m_salary = BASE_SALARY + COACHING_SKILL_PRICE * coach.m_hittingCoach;
        break;
    case COACH_TYPE_PITCHING:
        coach.m_salary = BASE_SALARY + COACHING_SKILL_PRICE * coach.m_pitchingCoach;
        break;
    case COACH_TYPE_SCOUT:
        coach.m_salary = BASE_SALARY + SCOUTING_SKILL_PRICE * (coach.m_scoutHitting + coach.m_scoutPitching);
        break;
    default:
        coach.m_salary =
            BASE_SALARY + SCOUTING_SKILL_PRICE * (coach.m_developHitting + coach.m_developPitching);
        break;
    }
}

bool IsCoachType(int type) { return type >= COACH_TYPE_HITTING && type <= COACH_TYPE_MINORS_MANAGER; }

// The six jobs of a team, into its coach block; relies on loaded name lists.
bool MakeTeamCoaches(CTeam& team) {
    for (int job = 0; job < TEAM_COACH_JOBS; ++job) {
        // Each coach is in the file before the next search for a slot, which is why six calls
        // yield six different ids.
        const int id = GenerateCoach(JOB_TYPES[job]);
        if (id == 0)
            return false;
        team.m_coachIds[job] = id;
    }
    return true;
}
} // namespace

void GenerateCoachSkills(CCoach& coach) {
    const int e = coach.m_experience;
    switch (coach.m_type) {
    case COACH_TYPE_HITTING:
        coach.m_hittingCoach = DrawMainSkill(e);
        // Every skill in the list gets its own draw; the loop only saves repeating the call.
        for (int32_t* side : {&coach.m_pitchingCoach, &coach.m_scoutHitting, &coach.m_scoutPitching,
                              &coach.m_developHitting, &coach.m_developPitching})
            *side = DrawSideSkill();
        break;
    case COACH_TYPE_PITCHING:
        coach.m_pitchingCoach = DrawMainSkill(e);
        for (int32_t* side : {&coach.m_hittingCoach, &coach.m_scoutHitting, &coach.m_scoutPitching,
                              &coach.m_developHitting, &coach.m_developPitching})
            *side = DrawSideSkill();
        break;
    case COACH_TYPE_SCOUT:
        // Two separate draws, so a scout can judge hitters well and pitchers poorly.
        coach.m_scoutHitting = DrawMainSkill(e);
        coach.m_scoutPitching = DrawMainSkill(e);
        for (int32_t* side : {&coach.m_pitchingCoach, &coach.m_hittingCoach, &coach.m_developHitting,
                              &coach.m_developPitching})
            *side = DrawSideSkill();
        break;
    case COACH_TYPE_MINORS_MANAGER:
        coach.m_developHitting = DrawMainSkill(e);
        coach.m_developPitching = DrawMainSkill(e, true);
        for (int32_t* side :
             {&coach.m_pitchingCoach, &coach.m_hittingCoach, &coach.m_scoutHitting, &coach.m_scoutPitching})
            *side = DrawSideSkill();
        break;
    default:
        // Leaves before the rating too, so m_overall also keeps its value.
        return;
    }
    coach.ComputeOverallRating();
}

int GenerateCoach(int type) {
    const CCoachSlot slot = FindCoachSlot();
    if (slot.id == 0)
        return 0;
    CCoach coach;
    SetPersonalData(coach, slot.id, type);
    // SetContract would pay an unknown type as a minors manager, so such a coach is stored without
    // skills or contract.
    if (IsCoachType(coach.m_type)) {
        GenerateCoachSkills(coach);
        SetContract(coach);
    }
    SetWorkPreference(coach);
    return StoreCoach(coach, slot) ? slot.id : 0;
}

int GenerateAvailableCoach(int type, bool announce) {
    const CCoachSlot slot = FindCoachSlot();
    if (slot.id == 0)
        return 0;
    CCoach coach;
    SetPersonalData(coach, slot.id, type);
    GenerateCoachSkills(coach);
    // Marks him as unemployed; SetContract is not called, so contract years and salary keep the
    // values of a new CCoach.
    coach.m_isAvailable = 1;
    SetWorkPreference(coach);
    if (!StoreCoach(coach, slot))
        return 0;
    // Told once the creation's step has committed.
    if (announce)
        TellAfterCommit("Generated " + coach.FirstName() + " " + coach.LastName(), "");
    return slot.id;
}

bool GenerateTeamCoaches(CTeam& team) {
    // Has to stand before the first coach is made and live until the last one, since the names are
    // picked from the loaded lists.
    const CNameListsForBatch names;
    return MakeTeamCoaches(team);
}

bool GenerateLeagueCoaches() {
    if (!g_league)
        return false;
    const CNameListsForBatch names;
    const int teamCount = g_league->GetTeamCount();
    for (int number = 1; number <= teamCount; ++number) {
        // Team 15 of 30 shows 50. With no teams the loop is skipped, so the division never sees
        // zero.
        g_leagueUi->ShowProgressWait("GENERATING COACHES", number * 100 / teamCount);
        CTeam team;
        team.Load(number);
        team.StaffRecord() = CTeamStaffRecord{};
        // The team is saved only with a full staff, after the records its ids point to have been
        // written.
        if (!MakeTeamCoaches(team) || !team.Save(number))
            return false;
    }
    for (int round = 0; round < POOL_ROUNDS; ++round)
        for (int type : JOB_TYPES)
            if (GenerateAvailableCoach(type, false) == 0)
                return false;
    return true;
}

int GenerateYearlyCoach(int type) {
    const CNameListsForBatch names;
    return GenerateAvailableCoach(type, false);
}

int CreateCoachFromMenu(int type) {
    const CNameListsForBatch names;
    g_leagueUi->ShowPleaseWait("Please wait...");
    return GenerateAvailableCoach(type, true);
}
