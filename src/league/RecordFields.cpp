/*
 * Describes the stored player and team records as two tables of byte ranges, built at compile time
 * from the struct members themselves through macros. Compile-time checks hold each table to its
 * record's exact layout, and the lookup by offset relies on that. The range checks walk a table
 * over a raw record, read each number widened to 64 bits, and word the first value out of bounds
 * as a message. The tables are constant and the functions keep no state, so calls need no order. A
 * change to a record's layout has to be made in its table as well.
 */
#include "league/RecordFields.h"

#include <cstring>
#include <limits>
#include <type_traits>

namespace {
using enum EGameChange;

// Works out at compile time how a member's bytes divide into numbers. All array extents are
// stripped, so a two-dimensional int16_t array counts as a run of 2-byte elements, not as rows.
template <class T> struct CElementOf {
    using Type = std::remove_all_extents_t<T>;
    // True for bool and the character types too, but not for enums, floating types or structures.
    static constexpr bool NUMBER = std::is_integral_v<Type>;
    // Size 0 marks a member that cannot be read as integers. FindRangeProblem passes over such an
    // entry, so giving a range to an enum or floating member would check nothing.
    static constexpr std::size_t SIZE = NUMBER ? sizeof(Type) : 0;
    // This is also true for floating types, which does no harm: their element size is 0, and
    // ReadFieldElement returns before it looks at the sign.
    static constexpr bool SIGNED = std::is_signed_v<Type>;
};

// The upper bound for age. Of the values an int16_t can hold, this refuses just the negative ones.
constexpr int64_t FIELD_I16_MAX = std::numeric_limits<int16_t>::max();
// The 1..5 grades and the talents made from them; 0 is a talent a pitcher does not use.
constexpr int64_t GRADE_TOP = 5;

// Offset, size, element size and sign are all taken from the member's declaration, so changing a
// member's type updates its entry by itself. Only the name and the kind of change are written by
// hand, and the compiler cannot check those. The closing false, 0, 0 means no range, so the bounds
// are not looked at.
#define KORVANE_FIELD(Record, member, name, change)                                                          \
    CRecordField {                                                                                           \
        name, offsetof(Record, member), sizeof(Record::member), CElementOf<decltype(Record::member)>::SIZE,  \
            CElementOf<decltype(Record::member)>::SIGNED, change, false, 0, 0                                \
    }
// Same as KORVANE_FIELD but with bounds, both inclusive. For an array member they apply to each
// element separately, not to a sum or to the first one.
#define KORVANE_RANGED(Record, member, name, change, lo, hi)                                                 \
    CRecordField {                                                                                           \
        name, offsetof(Record, member), sizeof(Record::member), CElementOf<decltype(Record::member)>::SIZE,  \
            CElementOf<decltype(Record::member)>::SIGNED, change, true, lo, hi                               \
    }
// The short names exist for the two tables alone and are undefined right after them; left defined,
// they would rewrite any later code that has P( or T( in it.
#define P(member, name, change) KORVANE_FIELD(CPlayerRecord, member, name, change)
#define PR(member, name, change, lo, hi) KORVANE_RANGED(CPlayerRecord, member, name, change, lo, hi)
#define T(member, name, change) KORVANE_FIELD(CTeamRecord, member, name, change)
#define TR(member, name, change, lo, hi) KORVANE_RANGED(CTeamRecord, member, name, change, lo, hi)

// A contract's parts, each a field of its own. Its years and salary have no range: the player
// editor stores any whole number typed.
#define CONTRACT_PART(member, part, what, elementSize)                                                       \
    CRecordField {                                                                                           \
        what, offsetof(CPlayerRecord, member) + offsetof(CContractTerms, part), 4, elementSize, true, NONE,  \
            false, 0, 0                                                                                      \
    }
// Expands to four entries of 4 bytes, 16 in all, in the order the parts must have inside
// CContractTerms; another order or an extra member there would fail the Tiles check. The label
// must be a string literal because it is joined to the part's name: "extension" gives "extension
// years". The kind has element size 0, so it is not read as a number.
#define CONTRACT(member, what)                                                                               \
    CONTRACT_PART(member, m_isMinorLeague, what " kind", 0),                                                 \
        CONTRACT_PART(member, m_years, what " years", 4),                                                    \
        CONTRACT_PART(member, m_salary, what " salary", 4),                                                  \
        CONTRACT_PART(member, m_offeringTeam, what " offering team", 4)

// Order matters here: entries follow the members' offsets, and padding has to be covered by a
// member of its own, or the build stops. Names are for messages and are not keys, since "unused
// bytes" stands on many entries. Running totals and their earlier copies differ in kind: the
// season batting line is COUNTED while last season's is NONE, so check the kind when copying an
// entry for a new member.
constexpr CRecordField PLAYER_FIELDS[] = {
    P(m_seasonBatting, "season batting line", COUNTED),
    P(m_previousSeasonBatting, "last season's batting line", NONE),
    P(m_battingVsLeft, "batting line against left-handers", COUNTED),
    P(m_battingVsRight, "batting line against right-handers", COUNTED),
    P(m_previousBattingVsLeft, "last season's batting line against left-handers", NONE),
    P(m_previousBattingVsRight, "last season's batting line against right-handers", NONE),
    P(m_seasonPitching, "season pitching line", COUNTED),
    P(m_previousSeasonPitching, "last season's pitching line", NONE),
    P(m_pitchingVsLeft, "pitching line against left-handers", COUNTED),
    P(m_pitchingVsRight, "pitching line against right-handers", COUNTED),
    P(m_previousPitchingVsLeft, "last season's pitching line against left-handers", NONE),
    P(m_previousPitchingVsRight, "last season's pitching line against right-handers", NONE),
    P(m_fielding, "fielding lines", COUNTED),
    P(m_previousFielding, "last season's fielding lines", NONE),
    P(m_lastName, "last name", NONE),
    P(m_firstName, "first name", NONE),
    P(m_unused1934, "unused bytes", UNUSED),
    P(m_nickname, "nickname", NONE),
    P(m_bats, "batting side", NONE),
    P(m_throws, "throwing hand", NONE),
    PR(m_age, "age", NONE, 0, FIELD_I16_MAX),
    PR(m_position, "position", NONE, 0, 10),
    P(m_id, "id", NONE),
    P(m_uniformNumber, "uniform number", NONE),
    P(m_birthYear, "birth year", NONE),
    P(m_birthDay, "birth day", NONE),
    P(m_birthMonth, "birth month", NONE),
    P(m_injuryProneness, "injury proneness", NONE),
    P(m_injuryDays, "injury days", INJURY),
    P(m_injuryType, "injury type", INJURY),
    P(m_dlDaysLeft, "days left on the disabled list", NONE),
    P(m_injuryPenaltyPct, "injury penalty", INJURY),
    P(m_experience, "experience", NONE),
    P(m_draftPoolYears, "years in the draft pool", NONE),
    PR(m_isPitcher, "pitcher mark", NONE, 0, 1),
    P(m_isDraftEligible, "draft eligibility", NONE),
    P(m_playingHurt, "playing hurt", INJURY),
    P(m_unused1985, "unused bytes", UNUSED),
    PR(m_battingTalent, "batting talent", SETBACK, 0, GRADE_TOP),
    PR(m_battingGrades, "batting grades", SETBACK, 0, GRADE_TOP),
    P(m_unused1998, "unused bytes", UNUSED),
    P(m_desireForWinner, "desire for a winner", NONE),
    P(m_loyalty, "loyalty", NONE),
    P(m_unused2010, "unused bytes", UNUSED),
    P(m_battingDisplayGrades, "batting display grades", SETBACK),
    P(m_unused2029, "unused bytes", UNUSED),
    P(m_speed, "speed", SETBACK),
    P(m_stealing, "stealing", SETBACK),
    P(m_buntForHit, "bunting for a hit", SETBACK),
    P(m_sacrificeBunt, "sacrifice bunting", SETBACK),
    P(m_unused2035, "unused bytes", UNUSED),
    PR(m_pitchingGrades, "pitching grades", SETBACK, 0, GRADE_TOP),
    PR(m_pitchingTalent, "pitching talent", SETBACK, 0, GRADE_TOP),
    P(m_unused2049, "unused bytes", UNUSED),
    P(m_signedThisSeason, "signing this season", NONE),
    P(m_unused2062, "unused bytes", UNUSED),
    P(m_pitchingDisplayGrades, "pitching display grades", SETBACK),
    P(m_durationAsStarter, "duration as a starter", SETBACK),
    P(m_durationAsReliever, "duration as a reliever", SETBACK),
    P(m_groundballPct, "ground-ball share", SETBACK),
    P(m_holdingRunners, "holding runners", SETBACK),
    P(m_editorByte2088, "editor byte", NONE),
    P(m_unused2089, "unused bytes", UNUSED),
    PR(m_pitcherRole, "pitcher role", NONE, 0, 3),
    P(m_unused2092, "unused bytes", UNUSED),
    P(m_catcherArm, "catcher's arm", SETBACK),
    P(m_outfieldArm, "outfield arm", SETBACK),
    P(m_defense, "defence ratings", SETBACK),
    P(m_unused2109, "unused bytes", UNUSED),
    P(m_fieldingPct, "fielding ratings", SETBACK),
    P(m_battingRatings, "batting rating lines", SETBACK),
    P(m_battingPostseason, "postseason batting line", COUNTED),
    P(m_battingThisWeek, "batting line of this week", COUNTED),
    P(m_battingLastWeek, "batting line of last week", NONE),
    P(m_battingByMonth, "batting lines by month", COUNTED),
    P(m_minorBatting, "minor-league batting lines", NONE),
    P(m_battingAsPinchHitter, "batting line as a pinch hitter", COUNTED),
    P(m_battingHome, "batting line at home", COUNTED),
    P(m_battingAway, "batting line away", COUNTED),
    P(m_battingCloseAndLate, "batting line close and late", COUNTED),
    P(m_battingRisp, "batting line with runners in scoring position", COUNTED),
    P(m_pitchingRatings, "pitching rating lines", SETBACK),
    P(m_pitchingPostseason, "postseason pitching line", COUNTED),
    P(m_pitchingThisWeek, "pitching line of this week", COUNTED),
    P(m_pitchingLastWeek, "pitching line of last week", NONE),
    P(m_pitchingByMonth, "pitching lines by month", COUNTED),
    P(m_minorPitching, "minor-league pitching lines", NONE),
    P(m_pitchingHome, "pitching line at home", COUNTED),
    P(m_pitchingAway, "pitching line away", COUNTED),
    P(m_battingHistory, "batting history", NONE),
    P(m_pitchingHistory, "pitching history", NONE),
    P(m_battingLog, "batting log", SET),
    P(m_battingLogCount, "batting log count", SET),
    P(m_pitchingLog, "pitching log", SET),
    P(m_unused11534, "unused bytes", UNUSED),
    P(m_pitchingLogCount, "pitching log count", SET),
    P(m_awardCounts, "award counts", COUNTED),
    P(m_awardCountsAtSeasonStart, "award counts at the season's start", NONE),
    P(m_overallValues, "overall values", SETBACK),
    P(m_careerHighs, "career highs", COUNTED),
    P(m_longestHomeRuns, "longest home runs", SET),
    P(m_careerHighsAtSeasonStart, "career highs at the season's start", NONE),
    P(m_streaks, "streaks", SET),
    P(m_consecutiveSavesConverted, "saves converted in a row", SET),
    P(m_unused11645, "unused bytes", UNUSED),
    CONTRACT(m_contract, "contract"),
    CONTRACT(m_extension, "extension"),
    CONTRACT(m_bestOffer, "best offer"),
    P(m_isGeneratedProspect, "prospect mark", NONE),
    P(m_unused11697, "unused bytes", UNUSED),
    P(m_isRetiring, "retiring mark", NONE),
    P(m_isEmptySlot, "empty-slot mark", NONE),
    P(m_inHallOfFame, "hall of fame mark", NONE),
    P(m_unused11702, "unused bytes", UNUSED),
    P(m_recentPitches, "pitches of the last days", NONE),
    P(m_todaysPitches, "pitches of today", SET),
    P(m_unused11711, "unused bytes", UNUSED),
    PR(m_gamePosition, "game position", SET, 0, 12),
    P(m_unused11716, "unused bytes", UNUSED),
    P(m_healthStatus, "game status", SET),
    P(m_unused11718, "unused bytes", UNUSED),
};

// A team's fields marked NONE are the booking copy's own (names, password, rosters, lineups,
// staff, manager): a game never writes them, and another copy's are not compared.
constexpr CRecordField TEAM_FIELDS[] = {
    T(m_name, "name", NONE),
    T(m_nickname, "nickname", NONE),
    T(m_affiliateNameA, "A affiliate's name", NONE),
    T(m_affiliateNameAA, "AA affiliate's name", NONE),
    T(m_affiliateNameAAA, "AAA affiliate's name", NONE),
    T(m_manager, "manager", NONE),
    T(m_abbreviation, "abbreviation", NONE),
    T(m_lastSeasonWins, "last season's wins", NONE),
    T(m_lastSeasonLosses, "last season's losses", NONE),
    T(m_unused307, "unused bytes", UNUSED),
    T(m_password, "password", NONE),
    T(m_unused375, "unused bytes", UNUSED),
    T(m_number, "number", NONE),
    T(m_depthCharts, "depth charts", NONE),
    T(m_lineups, "lineups", NONE),
    T(m_rotation, "rotation", NONE),
    T(m_mopUpRelievers, "mop-up relievers", NONE),
    T(m_middleRelievers, "middle relievers", NONE),
    T(m_setupRelievers, "setup relievers", NONE),
    T(m_closers, "closers", NONE),
    T(m_spotStarter, "spot starter", NONE),
    TR(m_spotStartPct, "spot start share", NONE, 0, 100),
    T(m_unused1629, "unused bytes", UNUSED),
    T(m_rotationSize, "rotation size", NONE),
    T(m_nextStarter, "next starter", SET),
    T(m_gamesPlayed, "games played", COUNTED),
    T(m_wins, "wins", COUNTED),
    T(m_losses, "losses", COUNTED),
    T(m_homeWins, "home wins", COUNTED),
    T(m_homeLosses, "home losses", COUNTED),
    T(m_awayWins, "away wins", COUNTED),
    T(m_awayLosses, "away losses", COUNTED),
    T(m_winsVsRhp, "wins against right-handed starters", COUNTED),
    T(m_lossesVsRhp, "losses against right-handed starters", COUNTED),
    T(m_lossesVsLhp, "losses against left-handed starters", COUNTED),
    T(m_winsVsLhp, "wins against left-handed starters", COUNTED),
    T(m_extraInningLosses, "extra-inning losses", COUNTED),
    T(m_extraInningWins, "extra-inning wins", COUNTED),
    T(m_oneRunLosses, "one-run losses", COUNTED),
    T(m_oneRunWins, "one-run wins", COUNTED),
    T(m_divisionPlace, "division place", SET),
    TR(m_lastTenResults, "last ten results", COUNTED, 0, 2),
    T(m_unused1658, "unused bytes", UNUSED),
    T(m_winsVsTeam, "wins against each team", COUNTED),
    T(m_lossesVsTeam, "losses against each team", COUNTED),
    T(m_unused1741, "unused bytes", UNUSED),
    T(m_winPct, "winning percentage", COUNTED),
    T(m_gamesBehind, "games behind", SET),
    T(m_streak, "streak", COUNTED),
    T(m_magicNumber, "magic number", SET),
    T(m_unused1764, "unused bytes", UNUSED),
    TR(m_usesDesignatedHitter, "designated hitter mark", NONE, 0, 1),
    TR(m_isHumanManaged, "human manager mark", NONE, 0, 1),
    T(m_unused1770, "unused bytes", UNUSED),
    T(m_battingTotals, "batting totals", COUNTED),
    T(m_pitchingTotals, "pitching totals", COUNTED),
    T(m_fieldingTotals, "fielding totals", SET),
    TR(m_stealTendency, "steal tendency", NONE, -2, 2),
    TR(m_hitAndRunTendency, "hit-and-run tendency", NONE, -2, 2),
    TR(m_sacBuntTendency, "sacrifice bunt tendency", NONE, -2, 2),
    TR(m_hookTendency, "hook tendency", NONE, -2, 2),
    TR(m_pitchAroundTendency, "pitch-around tendency", NONE, -2, 2),
    TR(m_intentionalWalkTendency, "intentional walk tendency", NONE, -2, 2),
    T(m_unused1950, "unused bytes", UNUSED),
    T(m_marketSize, "market size", NONE),
    T(m_fanLoyalty, "fan loyalty", NONE),
    T(m_unused1958, "unused bytes", UNUSED),
    T(m_merchandisingRevenue, "merchandising revenue", SET),
    T(m_broadcastRevenue, "broadcast revenue", SET),
    T(m_lastMerchandisingRevenue, "last season's merchandising revenue", NONE),
    T(m_lastBroadcastRevenue, "last season's broadcast revenue", NONE),
    T(m_attendanceRevenue, "attendance revenue", SET),
    T(m_lastAttendanceRevenue, "last season's attendance revenue", NONE),
    T(m_attendance, "attendance", SET),
    T(m_lastAttendance, "last season's attendance", NONE),
    T(m_cash, "cash", NONE),
    T(m_playerExpenses, "player expenses", SET),
    T(m_lastPayroll, "last payroll", NONE),
    T(m_unused2004, "unused bytes", UNUSED),
    T(m_lastPlayoffRevenue, "last playoff revenue", NONE),
    T(m_playoffRevenue, "playoff revenue", SET),
    T(m_ticketPrice, "ticket price", NONE),
    T(m_unused2024, "unused bytes", UNUSED),
    T(m_ballpark, "ballpark", NONE),
    TR(m_conference, "league", NONE, 0, 1),
    T(m_playerSlots, "player slots", NONE),
    T(m_unused2978, "unused bytes", UNUSED),
    T(m_tinjHeaderDay, "injury news day", NONE),
    T(m_tnewsHeaderDay, "news day", NONE),
    T(m_ttransHeaderDay, "transactions news day", NONE),
    T(m_tdevHeaderDay, "development news day", NONE),
    T(m_unused2996, "unused bytes", UNUSED),
};

#undef P
#undef PR
#undef T
#undef TR
#undef CONTRACT
#undef CONTRACT_PART
#undef KORVANE_FIELD
#undef KORVANE_RANGED

// The entries tile the record: each begins where the last ended, and the last ends with it.
template <std::size_t N> constexpr bool Tiles(const CRecordField (&fields)[N], std::size_t size) {
    // The end of the entries seen so far, which is where the coming one has to begin.
    std::size_t next = 0;
    for (const CRecordField& field : fields) {
        // Catches gaps and overlaps alike. After an entry at 40 of size 40 the next must start at
        // 80: 84 would leave four bytes that belong to no field, and 76 would give four bytes to
        // two fields.
        if (field.offset != next)
            return false;
        next += field.size;
    }
    // Without this a table missing its last entries would pass, as would a record with padding at
    // its end that no entry covers.
    return next == size;
}
// Evaluated by the compiler, so a member added, removed or moved without its table entry stops the
// build. Only the layout is proved: a wrong kind, range or label still compiles.
static_assert(Tiles(PLAYER_FIELDS, PLAYER_RECORD_SIZE));
static_assert(Tiles(TEAM_FIELDS, TEAM_RECORD_SIZE));

// Finds the entry by testing ends alone. That is enough because the entries are in order and
// without gaps, so the first one ending beyond the offset also begins at or before it. With
// entries covering 0..39 and 40..79, offset 39 gives the first and 40 the second.
const CRecordField& RecordFieldAt(std::span<const CRecordField> fields, std::size_t offset) {
    for (const CRecordField& field : fields)
        if (offset < field.offset + field.size)
            return field;
    // Reached when the offset is at or past the record's end: the caller gets the last entry, not
    // an error, so it must keep the offset within the record itself. The span must not be empty,
    // which holds for both tables.
    return fields.back();
}

// Stops at the first bad value, in table order and then element order, so a record with several
// problems reports one at a time. The record is taken as raw bytes and must be of the type the
// table was built for; the compiler cannot notice a mismatch through the void pointer.
std::string FindRangeProblem(std::span<const CRecordField> fields, const void* record) {
    for (const CRecordField& field : fields) {
        // The test for size 0 also guards the division in the loop below.
        if (!field.ranged || field.elementSize == 0)
            continue;
        // A 10-byte member of 2-byte elements gives five turns, a single number just one.
        for (std::size_t i = 0; i < field.size / field.elementSize; ++i) {
            // Widened to 64 bits before comparing, so a negative value stays negative against
            // bounds such as -2..2 and a large unsigned one does not wrap.
            const int64_t value = ReadFieldElement(record, field, i);
            // Both ends are allowed: with 0..5 the values 0 and 5 pass, while 6 gives "batting
            // talent of 6, outside 0..5".
            if (value < field.lo || value > field.hi)
                return std::string(field.name) + " of " + std::to_string(value) + ", outside " +
                       std::to_string(field.lo) + ".." + std::to_string(field.hi);
        }
    }
    // An empty string means no problem, so callers test for emptiness, not for a flag.
    return {};
}
} // namespace

// The span points at a table with static storage, so it stays valid for the whole run and nothing
// has to be freed. The same holds for the references returned by the two lookups below.
std::span<const CRecordField> PlayerRecordFields() { return PLAYER_FIELDS; }
std::span<const CRecordField> TeamRecordFields() { return TEAM_FIELDS; }
const CRecordField& PlayerFieldAt(std::size_t offset) { return RecordFieldAt(PLAYER_FIELDS, offset); }
const CRecordField& TeamFieldAt(std::size_t offset) { return RecordFieldAt(TEAM_FIELDS, offset); }

// Does not check the index: it must be below size / elementSize, or bytes of a following field, or
// past the record, are read.
int64_t ReadFieldElement(const void* record, const CRecordField& field, std::size_t index) {
    // Counted in bytes from the record's start: offset 100, element size 2 and index 3 read at
    // 106.
    const unsigned char* at =
        static_cast<const unsigned char*>(record) + field.offset + index * field.elementSize;
    switch (field.elementSize) {
    case 1: {
        uint8_t v;
        // Copied with memcpy, here and in the cases below, because the address may not be aligned
        // for the wider types and the record is not an object of the type read. The bytes are
        // taken in the machine's own order.
        std::memcpy(&v, at, 1);
        // The byte 0xFF comes back as -1 from a signed field and as 255 from an unsigned one. Both
        // arms are promoted to int first, so the sign survives.
        return field.isSigned ? static_cast<int8_t>(v) : v;
    }
    case 2: {
        uint16_t v;
        std::memcpy(&v, at, 2);
        return field.isSigned ? static_cast<int16_t>(v) : v;
    }
    case 4: {
        uint32_t v;
        std::memcpy(&v, at, 4);
        // Each arm is made int64_t before the choice. With plain int32_t and uint32_t arms the
        // common type would be uint32_t, and a stored -1 would come back as 4294967295.
        return field.isSigned ? int64_t{static_cast<int32_t>(v)} : int64_t{v};
    }
    // The return type is itself a signed 64-bit number, so isSigned is not consulted for this
    // width.
    case 8: {
        int64_t v;
        std::memcpy(&v, at, 8);
        return v;
    }
    // Covers element size 0. The result looks the same as a stored zero, so test elementSize first
    // where the difference matters, as FindRangeProblem does.
    default:
        return 0;
    }
}

// The empty-slot mark is not looked at, so a caller walking the player file has to skip empty
// slots itself.
std::string FindPlayerRangeProblem(const CPlayerRecord& record) {
    return FindRangeProblem(PLAYER_FIELDS, &record);
}
// Only the TR entries can fail here, for example "spot start share of 101, outside 0..100"; a
// value in a T entry passes whatever it holds.
std::string FindTeamRangeProblem(const CTeamRecord& record) { return FindRangeProblem(TEAM_FIELDS, &record); }
