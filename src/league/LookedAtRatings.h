// Which bytes of a player's record a look rewrites: a rule of the record, shared by the scouts'
// work, a game's round trip into a player's truth and back, and whatever compares two states of
// a player.
#pragma once

struct CPlayerRecord;

// Of a player's record, what every look at him writes (his work lines, kept apart from the
// record, aside): the rating lines, display grades, reported 1..5 grades and values.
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

// A player's record with what is worked out again before it is read cleared: what every look
// at him writes (VisitLookedAtRatings: a club's scouted view, rewritten by every list, card and
// computer club that looks at him) and his position in a game (m_gamePosition: a game's set-up,
// each substitution and each batting order write it for the players they place before they
// read it). Two records equal without them hold the same player.
CPlayerRecord WithoutWorkedOutFields(const CPlayerRecord& record);
// Whether the record differs beyond those fields from the bytes of a stored one (any alignment).
bool DifferBeyondWorkedOutFields(const CPlayerRecord& record, const void* stored);
