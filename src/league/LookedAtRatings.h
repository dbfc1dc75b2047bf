// Which bytes of a player's record a look rewrites: a rule of the record, shared by the scouts'
// work, a game's round trip into a player's truth and back, and whatever compares two states of
// a player.
#pragma once

#include <cstddef>
#include <span>

struct CPlayerRecord;

// Of a player's record, the fields every look at him writes into (his work lines, kept apart
// from the record, aside): the rating lines, display grades, reported 1..5 grades and values.
// Whole fields, for the works that keep, lend and give back what a look wrote: a look writes
// only part of some of them (WorkedOutBytes), and the rest of such a field is the truth it is
// worked out from (the lines against left and right), which a look reads and leaves as it is.
template <class Player, class Visit>
[[gnu::always_inline]] inline void VisitLookedAtRatings(Player& player, Visit&& visit) {
    visit(player.m_battingRatings);
    visit(player.m_pitchingRatings);
    visit(player.m_battingDisplayGrades);
    visit(player.m_pitchingDisplayGrades);
    visit(player.m_battingTalent);
    visit(player.m_pitchingTalent);
    visit(player.m_overallValues);
}

// The bytes [from, to) of a record.
struct CRecordBytes {
    std::size_t from;
    std::size_t to;
};

// What is worked out again before it is read, byte by byte, in order and apart: the bytes a
// look at the player may write (a club's scouted view, rewritten by every list, card and
// computer club that looks at him, and his truth, which a game plays on), all of them worked
// out from bytes a look never writes and from the viewer, and his position in a game
// (m_gamePosition: a game's set-up, each substitution and each batting order write it for the
// players they place before they read it). Inside VisitLookedAtRatings' fields and
// m_gamePosition. They are
// - of the rating lines, what their derivation writes: of the overall lines their averages and
//   counts (from the lines against left and right), of every line its at-bats, the hits, the
//   on-base and slugging figures and plate appearances of a batting line, the hits of a pitching
//   line and its batters faced, the overall pitching line's innings and, for a pitcher, its ERA;
//   never the figures of the lines against left and right that the rest is derived from, nor a
//   line's figures nothing derives;
// - the display grades, but the unused byte between two pitching groups;
// - the reported 1..5 grades, but a pitcher's triples (never reported);
// - the values: every entry for a batter; for a pitcher all but the four that only a batter's
//   values write (his offence and speed).
// Two records that differ in no other byte hold the same player. The rule follows the record's
// kind (m_isPitcher, itself compared). A look writes outside it only to mend a damaged record:
// a non-finite average of a line against left or right reads 0 after it, a change of the truth
// that a commit writes once.
std::span<const CRecordBytes> WorkedOutBytes(const CPlayerRecord& record);
// Whether the byte at that offset of the record is worked out again (WorkedOutBytes).
bool IsWorkedOutByte(const CPlayerRecord& record, std::size_t offset);
// The record with every byte that is worked out again cleared.
CPlayerRecord WithoutWorkedOutFields(const CPlayerRecord& record);
// The offset of the first byte beyond those worked out again (by the record's rule) in which the
// record differs from the bytes of a stored one (any alignment); the record's size when none.
std::size_t FirstDifferenceBeyondWorkedOutFields(const CPlayerRecord& record, const void* stored);
// Whether the record differs beyond them from the bytes of a stored one (any alignment).
bool DifferBeyondWorkedOutFields(const CPlayerRecord& record, const void* stored);
