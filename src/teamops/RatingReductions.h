// The cuts that turn a generated player, made as he will be at his best, into a youngster or
// a minor leaguer of today. Each changes only the two platoon lines (against left and against
// right); the overall lines follow from them when the grades are recomputed. None saves.
#pragma once

class CPlayer;
class CCoach;

// Much weaker now: hits, doubles, walks and triples cut, more strikeouts (a pitcher the other
// way round). Recomputes nothing: the caller refreshes the display grades and values but not
// the 1..5 grades, so the youngster keeps the potential of the full player.
void ReduceToProspectRatings(CPlayer& player);

// Cuts a player generated for a minor-league club (ROSTER_LEVEL_AAA, _AA or _A) by the level,
// then steps him down while he is good enough for the level above and up while he is not
// good enough for his own, recomputing grades and values after every step (and the scout's
// view when a scout is given). Each loop stops after 500 steps: a rating that rounding keeps
// where it is cannot hold the generation up.
void FitRatingsToMinorLevel(CPlayer& player, int level, const CCoach* scout);

// Cuts a filler of a minor-league game by the game's level (1 AAA, 2 AA, 3 A), then
// recomputes the display grades, and of the values only what working them out leaves beside
// them (its maker zeroes the values); false, and nothing changed, for another level.
bool ReduceRatingsForMinorGame(CPlayer& player, int gameLevel);
