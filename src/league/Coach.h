// CCoach: one coach or scout of the league, the 124-byte record of Coaches.dat at
// 124 x coach id (slot 0 holds only the count); CCoachArray, the owning list of coaches
// that a team's staff, the pool of available coaches and the coach lists use.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/files.h"

constexpr int COACH_RECORD_SIZE = 124;
constexpr int COACH_NAME_WIDTH = 15;
// Coach ids are slot numbers 1..32,767; slot 0 holds the count.
constexpr int COACH_MAX_ID = 32767;

// Coach types, which are also the kinds of job that suit them.
enum : int {
    COACH_TYPE_HITTING = 1,
    COACH_TYPE_PITCHING = 2,
    COACH_TYPE_SCOUT = 3,
    COACH_TYPE_MINORS_MANAGER = 4,
};

// A team's six jobs (index + 1 of CTeam::m_coachIds, and CCoach::m_offeredJob).
enum : int {
    COACH_JOB_HITTING_COACH = 1,
    COACH_JOB_PITCHING_COACH = 2,
    COACH_JOB_SCOUTING_DIRECTOR = 3,
    COACH_JOB_AAA_MANAGER = 4,
    COACH_JOB_AA_MANAGER = 5,
    COACH_JOB_A_MANAGER = 6,
};

// The stored coach record.
struct CCoachRecord {
    char m_lastName[COACH_NAME_WIDTH];
    char m_firstName[COACH_NAME_WIDTH];
    uint8_t m_unused30[2];
    int32_t m_birthDay;
    int32_t m_birthYear;
    int32_t m_birthMonth;
    // Skills 1..10.
    int32_t m_hittingCoach;
    int32_t m_pitchingCoach;
    uint8_t m_unused52[4];
    int32_t m_scoutHitting;
    uint8_t m_unused60[4];
    int32_t m_scoutPitching;
    int32_t m_developPitching;
    int32_t m_developHitting;
    int32_t m_offeredJob; // job 1..6 of the pending offer, while m_offeringTeam is set
    int32_t m_overall;    // from the type: see ComputeOverallRating
    uint8_t m_unused84[4];
    int32_t m_id; // the record's own slot number
    int32_t m_experience;
    int32_t m_type;
    int32_t m_age;
    int32_t m_contractYears;  // an unemployed coach with a pending offer: the offered years
    int32_t m_salary;         // dollars a year; likewise the offered salary
    int32_t m_offeringTeam;   // 0 = no pending offer
    int32_t m_workPreference; // 1 does not care, 2 money, 3 winning, 4 a challenge
    uint8_t m_isEmptySlot;
    uint8_t m_isAvailable; // 1 = unemployed, in the pool
    uint8_t m_unused122[2];
};

static_assert(std::endian::native == std::endian::little, "Coaches.dat is a little-endian image");
static_assert(sizeof(CCoachRecord) == COACH_RECORD_SIZE);
static_assert(std::is_trivially_copyable_v<CCoachRecord> && std::is_standard_layout_v<CCoachRecord>);
static_assert(offsetof(CCoachRecord, m_firstName) == 15);
static_assert(offsetof(CCoachRecord, m_unused30) == 30);
static_assert(offsetof(CCoachRecord, m_birthDay) == 32);
static_assert(offsetof(CCoachRecord, m_birthYear) == 36);
static_assert(offsetof(CCoachRecord, m_birthMonth) == 40);
static_assert(offsetof(CCoachRecord, m_hittingCoach) == 44);
static_assert(offsetof(CCoachRecord, m_pitchingCoach) == 48);
static_assert(offsetof(CCoachRecord, m_unused52) == 52);
static_assert(offsetof(CCoachRecord, m_scoutHitting) == 56);
static_assert(offsetof(CCoachRecord, m_unused60) == 60);
static_assert(offsetof(CCoachRecord, m_scoutPitching) == 64);
static_assert(offsetof(CCoachRecord, m_developPitching) == 68);
static_assert(offsetof(CCoachRecord, m_developHitting) == 72);
static_assert(offsetof(CCoachRecord, m_offeredJob) == 76);
static_assert(offsetof(CCoachRecord, m_overall) == 80);
static_assert(offsetof(CCoachRecord, m_unused84) == 84);
static_assert(offsetof(CCoachRecord, m_id) == 88);
static_assert(offsetof(CCoachRecord, m_experience) == 92);
static_assert(offsetof(CCoachRecord, m_type) == 96);
static_assert(offsetof(CCoachRecord, m_age) == 100);
static_assert(offsetof(CCoachRecord, m_contractYears) == 104);
static_assert(offsetof(CCoachRecord, m_salary) == 108);
static_assert(offsetof(CCoachRecord, m_offeringTeam) == 112);
static_assert(offsetof(CCoachRecord, m_workPreference) == 116);
static_assert(offsetof(CCoachRecord, m_isEmptySlot) == 120);
static_assert(offsetof(CCoachRecord, m_isAvailable) == 121);
static_assert(offsetof(CCoachRecord, m_unused122) == 122);

class CCoach : public CCoachRecord {
public:
    // All 124 bytes zero.
    CCoach();

    CCoachRecord& Record() { return *this; }
    const CCoachRecord& Record() const { return *this; }

    // Reads the record of coach id 1..32,767 when Coaches.dat exists; a missing file, an
    // id outside that range or a record past the end of the file leaves the coach (or
    // the part not read) as it was. True when the whole record was read.
    bool Load(int id);
    // The same from Coaches.dat held open by the caller (a team's staff in one open; see
    // OpenCoachesForReading).
    bool Load(const CRecordReader& coaches, int id);
    // Writes the record in place at 124 x id (the file is created when missing); the
    // count is not changed. For an id outside 1..32,767 nothing is written. On failure
    // shows "Could not save file :" with the path; false in both cases.
    bool Save(int id) const;

    // m_overall from the type: 2 x the coaching skill of a hitting or pitching coach, the
    // two scouting skills of a scout, the two developing skills of a minors manager; any
    // other type leaves it unchanged.
    void ComputeOverallRating();

    // Names: at most 15 characters; a name of 15 has no terminator.
    std::string LastName() const;
    std::string FirstName() const;
    std::string FullName() const; // first name, a blank, last name
    void SetLastName(std::string_view name);
    void SetFirstName(std::string_view name);
};

// The count at offset 0 of Coaches.dat, kept to the records the file holds (a count
// that is negative or runs past the end stops at the last whole record); 0 when the
// file is missing.
int ReadCoachCount();
// Writes the count in place; nothing else changes. False after the message on failure.
bool WriteCoachCount(int count);

// An owning list of coaches.
class CCoachArray {
public:
    // Appends a coach; returns its index (-1 for a null coach, which is not added).
    int Add(std::unique_ptr<CCoach> coach);
    // The coach at index, or null outside 0..size - 1.
    CCoach* GetAt(int index) const;
    // Takes the coach at index out of the list; null outside 0..size - 1.
    std::unique_ptr<CCoach> RemoveAt(int index);
    int GetSize() const { return static_cast<int>(m_coaches.size()); }
    bool IsEmpty() const { return m_coaches.empty(); }
    // Deletes every coach.
    void RemoveAll() { m_coaches.clear(); }

    // The list itself, for ShellSortObjects.
    std::vector<std::unique_ptr<CCoach>>& Items() { return m_coaches; }
    auto begin() const { return m_coaches.begin(); }
    auto end() const { return m_coaches.end(); }

private:
    std::vector<std::unique_ptr<CCoach>> m_coaches;
};

// Coaches.dat of the current league, open for reading several coaches.
CRecordReader OpenCoachesForReading();

// ---- Every coach of Coaches.dat, read once --------------------------------------------------
// Empties the list and fills it with the coaches of slots 1..ReadCoachCount() in slot order,
// through one open of the file; with availableOnly only those in the pool (m_isAvailable set)
// are kept. Reading stops at the first record that cannot be read, so without availableOnly
// element i is the coach of slot i + 1.
void LoadAllCoaches(std::vector<std::unique_ptr<CCoach>>& list, bool availableOnly);
