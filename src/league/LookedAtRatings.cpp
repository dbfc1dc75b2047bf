// The bytes of a player's record that are worked out again before they are read, as byte runs
// worked out once, at compile time, from the layout.
#include "league/LookedAtRatings.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "league/PlayerRatingGeneration.h"
#include "league/PlayerRecord.h"
#include "league/Ratings.h"

namespace {
// Sizes the masks below, one bool per byte of the record. It also serves as the "no difference"
// answer of the comparison at the end, which works because real offsets stop one short of it.
constexpr std::size_t RULE_RECORD_SIZE = sizeof(CPlayerRecord);

// A member's bytes within its struct.
#define KORVANE_BYTES(Struct, member)                                                                        \
    CRecordBytes { offsetof(Struct, member), offsetof(Struct, member) + sizeof(Struct::member) }

// What the derivation of the rating lines (DeriveStoredRatingLines) writes of each line. Of the
// overall lines, their averages and counts come from the lines against left and right; every
// line gets its at-bats and what follows from its average and counts.
constexpr CRecordBytes BATTING_OVERALL_DERIVED[] = {
    KORVANE_BYTES(CBattingLine, m_avg),
    KORVANE_BYTES(CBattingLine, m_obp),
    KORVANE_BYTES(CBattingLine, m_slg),
    KORVANE_BYTES(CBattingLine, m_atBats),
    KORVANE_BYTES(CBattingLine, m_hits),
    KORVANE_BYTES(CBattingLine, m_strikeouts),
    KORVANE_BYTES(CBattingLine, m_plateAppearances),
    KORVANE_BYTES(CBattingLine, m_doubles),
    KORVANE_BYTES(CBattingLine, m_triples),
    KORVANE_BYTES(CBattingLine, m_homeRuns),
    KORVANE_BYTES(CBattingLine, m_walks),
    KORVANE_BYTES(CBattingLine, m_hitByPitch),
};
// The average, strikeouts, doubles, triples, home runs, walks and hit-by-pitch of a line against
// left or right are left out on purpose: the overall line is worked out from them, so a change
// there is a real change of the player.
constexpr CRecordBytes BATTING_SPLIT_DERIVED[] = {
    KORVANE_BYTES(CBattingLine, m_obp),
    KORVANE_BYTES(CBattingLine, m_slg),
    KORVANE_BYTES(CBattingLine, m_atBats),
    KORVANE_BYTES(CBattingLine, m_hits),
    KORVANE_BYTES(CBattingLine, m_plateAppearances),
};
// The order of entries in these tables is free, since they only set bytes in a mask; members that
// touch in the struct merge into one run there.
constexpr CRecordBytes PITCHING_OVERALL_DERIVED[] = {
    KORVANE_BYTES(CPitchingLine, m_avgAgainst), KORVANE_BYTES(CPitchingLine, m_innings),
    KORVANE_BYTES(CPitchingLine, m_hits),       KORVANE_BYTES(CPitchingLine, m_strikeouts),
    KORVANE_BYTES(CPitchingLine, m_atBats),     KORVANE_BYTES(CPitchingLine, m_battersFaced),
    KORVANE_BYTES(CPitchingLine, m_walks),      KORVANE_BYTES(CPitchingLine, m_doubles),
    KORVANE_BYTES(CPitchingLine, m_triples),    KORVANE_BYTES(CPitchingLine, m_homeRuns),
};
// A pitcher's overall line gets its component ERA as well.
constexpr CRecordBytes PITCHER_OVERALL_ERA = KORVANE_BYTES(CPitchingLine, m_era);
// Shorter than the overall table for the same reason as in batting: what is missing here is the
// source the overall line is derived from.
constexpr CRecordBytes PITCHING_SPLIT_DERIVED[] = {
    KORVANE_BYTES(CPitchingLine, m_hits),
    KORVANE_BYTES(CPitchingLine, m_atBats),
    KORVANE_BYTES(CPitchingLine, m_battersFaced),
};

// The entries of m_overallValues a pitcher's values write (ComputePitcherValues, the grade
// value and the value plus grade); a batter's write all twelve. The four between are a batter's
// offence and speed.
constexpr int PITCHER_VALUES_FIRST_GAP = 3;
// Index of the first entry after the gap, so entries 3, 4, 5 and 6 are skipped and 7 to the end
// belong to a pitcher's values again.
constexpr int PITCHER_VALUES_AFTER_GAP = 7;

// Enough for either kind's runs (checked below).
constexpr std::size_t MAX_RUNS = 40;
// A list of fixed capacity, so that it can be built at compile time and kept as a constant. Only
// the first count entries mean anything; the others stay {0, 0}.
struct CByteRuns {
    std::array<CRecordBytes, MAX_RUNS> runs{};
    std::size_t count = 0;
};

// The runs of set bytes of a record-sized mask, in order, each as long as it goes.
constexpr CByteRuns RunsOf(const std::array<bool, RULE_RECORD_SIZE>& mask) {
    CByteRuns found;
    // No step in the loop header: an unset byte advances by one, a set byte jumps to the end of
    // its run. With bytes 4 to 9 set, whichever members they came from, the result is the single
    // run [4, 10).
    for (std::size_t at = 0; at < RULE_RECORD_SIZE;) {
        if (!mask[at]) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < RULE_RECORD_SIZE && mask[end])
            ++end;
        // A run beyond the capacity is not stored but still counted, so that the static_assert
        // below stops the build instead of the list losing runs silently.
        if (found.count < MAX_RUNS)
            found.runs[found.count] = CRecordBytes{at, end};
        ++found.count;
        at = end;
    }
    return found;
}

// Builds the rule for one kind of player by setting a bool for each byte that is worked out again.
// Marking a byte twice does no harm, and a byte nobody marks counts as part of the player and is
// compared, so a new record field is compared until it is added here.
constexpr std::array<bool, RULE_RECORD_SIZE> WorkedOutMask(bool pitcher) {
    std::array<bool, RULE_RECORD_SIZE> mask{};
    // The tables hold offsets within one line, so base is where that line starts in the record;
    // the fields of the record itself pass base 0.
    const auto mark = [&mask](std::size_t base, CRecordBytes bytes) {
        for (std::size_t at = base + bytes.from; at < base + bytes.to; ++at)
            mask[at] = true;
    };
    const auto markRange = [&mark](std::size_t from, std::size_t to) { mark(0, CRecordBytes{from, to}); };

    const std::size_t batting = offsetof(CPlayerRecord, m_battingRatings);
    const std::size_t pitching = offsetof(CPlayerRecord, m_pitchingRatings);
    for (const CRecordBytes& bytes : BATTING_OVERALL_DERIVED)
        mark(batting + RATING_LINE_OVERALL * sizeof(CBattingLine), bytes);
    for (const CRecordBytes& bytes : PITCHING_OVERALL_DERIVED)
        mark(pitching + RATING_LINE_OVERALL * sizeof(CPitchingLine), bytes);
    // Only for a pitcher; a batter's overall pitching ERA stays among the compared bytes.
    if (pitcher)
        mark(pitching + RATING_LINE_OVERALL * sizeof(CPitchingLine), PITCHER_OVERALL_ERA);
    for (int line : {RATING_LINE_VS_LEFT, RATING_LINE_VS_RIGHT}) {
        for (const CRecordBytes& bytes : BATTING_SPLIT_DERIVED)
            mark(batting + static_cast<std::size_t>(line) * sizeof(CBattingLine), bytes);
        for (const CRecordBytes& bytes : PITCHING_SPLIT_DERIVED)
            mark(pitching + static_cast<std::size_t>(line) * sizeof(CPitchingLine), bytes);
    }

    mark(0, KORVANE_BYTES(CPlayerRecord, m_battingDisplayGrades));
    const CRecordBytes pitchingGrades = KORVANE_BYTES(CPlayerRecord, m_pitchingDisplayGrades);
    // The grades are addressed as single bytes: the unused one sits just before the group against
    // left. If that group began at index 8, byte 7 of the field would stay unmarked and be
    // compared.
    const std::size_t unusedGrade = pitchingGrades.from + PITCHING_DISPLAY_VS_LEFT - 1;
    markRange(pitchingGrades.from, unusedGrade);
    markRange(unusedGrade + 1, pitchingGrades.to);

    mark(0, KORVANE_BYTES(CPlayerRecord, m_battingTalent));
    const std::size_t pitchingTalent = offsetof(CPlayerRecord, m_pitchingTalent);
    // One byte per grade, so the kind is also the byte offset. The triples byte is left out for
    // batters as well as pitchers.
    for (int kind = 0; kind < GRADE_KINDS; ++kind)
        if (kind != GRADE_TRIPLES)
            markRange(pitchingTalent + kind, pitchingTalent + kind + 1);

    const CRecordBytes values = KORVANE_BYTES(CPlayerRecord, m_overallValues);
    if (pitcher) {
        // Entries are two bytes wide: a pitcher's marks cover bytes 0 to 5 of the field and byte
        // 14 to its end, leaving bytes 6 to 13 compared.
        constexpr std::size_t entry = sizeof(int16_t);
        markRange(values.from, values.from + PITCHER_VALUES_FIRST_GAP * entry);
        markRange(values.from + PITCHER_VALUES_AFTER_GAP * entry, values.to);
    } else {
        mark(0, values);
    }

    mark(0, KORVANE_BYTES(CPlayerRecord, m_gamePosition));
    return mask;
}

// Takes the mask by value and flips the copy. Padding bytes of the record are never marked, so
// they end up among the compared ones.
constexpr std::array<bool, RULE_RECORD_SIZE> Inverted(std::array<bool, RULE_RECORD_SIZE> mask) {
    for (bool& bit : mask)
        bit = !bit;
    return mask;
}

#undef KORVANE_BYTES

// Each kind's rule, and the runs between (what a compare compares).
constexpr CByteRuns BATTER_WORKED_OUT = RunsOf(WorkedOutMask(false));
constexpr CByteRuns PITCHER_WORKED_OUT = RunsOf(WorkedOutMask(true));
// Made from the same mask as the worked-out runs, so that each byte of the record falls in exactly
// one of the two lists and they cannot drift apart.
constexpr CByteRuns BATTER_COMPARED = RunsOf(Inverted(WorkedOutMask(false)));
constexpr CByteRuns PITCHER_COMPARED = RunsOf(Inverted(WorkedOutMask(true)));
static_assert(BATTER_WORKED_OUT.count <= MAX_RUNS && PITCHER_WORKED_OUT.count <= MAX_RUNS &&
              BATTER_COMPARED.count <= MAX_RUNS && PITCHER_COMPARED.count <= MAX_RUNS);

const CByteRuns& WorkedOutRuns(const CPlayerRecord& record) {
    return record.m_isPitcher != 0 ? PITCHER_WORKED_OUT : BATTER_WORKED_OUT;
}

const CByteRuns& ComparedRuns(const CPlayerRecord& record) {
    return record.m_isPitcher != 0 ? PITCHER_COMPARED : BATTER_COMPARED;
}
} // namespace

// The span points into a compile-time constant, not into the record, so it stays valid after the
// record is gone; it must be fetched again if m_isPitcher changes.
std::span<const CRecordBytes> WorkedOutBytes(const CPlayerRecord& record) {
    const CByteRuns& rule = WorkedOutRuns(record);
    return {rule.runs.data(), rule.count};
}

bool IsWorkedOutByte(const CPlayerRecord& record, std::size_t offset) {
    const std::span<const CRecordBytes> rule = WorkedOutBytes(record);
    // Runs are half-open: for [4, 10), offset 9 is inside and 10 is not. An offset past the record
    // gives false.
    return std::any_of(rule.begin(), rule.end(),
                       [offset](const CRecordBytes& run) { return offset >= run.from && offset < run.to; });
}

CPlayerRecord WithoutWorkedOutFields(const CPlayerRecord& record) {
    CPlayerRecord kept = record;
    auto* bytes = reinterpret_cast<unsigned char*>(&kept);
    for (const CRecordBytes& run : WorkedOutBytes(record))
        std::memset(bytes + run.from, 0, run.to - run.from);
    return kept;
}

// The stored bytes must be laid out like a whole record. The rule comes from the first record
// alone, so it is that record's kind which decides what is skipped.
std::size_t FirstDifferenceBeyondWorkedOutFields(const CPlayerRecord& record, const void* stored) {
    const auto* own = reinterpret_cast<const unsigned char*>(&record);
    const auto* other = static_cast<const unsigned char*>(stored);
    const CByteRuns& compared = ComparedRuns(record);
    for (std::size_t k = 0; k < compared.count; ++k) {
        const CRecordBytes& run = compared.runs[k];
        // memcmp passes over equal runs quickly, and the exact byte is searched for only in the
        // run that differs. Runs are in rising order, so the first hit is the lowest offset: a run
        // [100, 140) differing at byte 112 returns 112.
        if (std::memcmp(own + run.from, other + run.from, run.to - run.from) != 0)
            return static_cast<std::size_t>(
                std::mismatch(own + run.from, own + run.to, other + run.from).first - own);
    }
    return RULE_RECORD_SIZE;
}

bool DifferBeyondWorkedOutFields(const CPlayerRecord& record, const void* stored) {
    return FirstDifferenceBeyondWorkedOutFields(record, stored) != RULE_RECORD_SIZE;
}
