// The sort predicates of the player, team and coach records: one per sortable key,
// each generated from one row of the key tables below (see sortkeys.h for the row
// format and the variants). Direction: g_sortDescending; fielding lines:
// g_sortFieldingPosition.
#pragma once

#include "ui/sortkeys.h"

class CPlayer;
class CTeam;
class CCoach;

// Player records: identity, season, split, recent and prior-season lines, talent and
// grades, values, streaks, scratch score and contract.
#define KORVANE_PLAYER_SORT_KEYS(X)

// Career totals of the player record.
#define KORVANE_CAREER_SORT_KEYS(X)

// Team records.
#define KORVANE_TEAM_SORT_KEYS(X)

// Coach records.
#define KORVANE_COACH_SORT_KEYS(X)

KORVANE_PLAYER_SORT_KEYS(KORVANE_DECLARE_SORT_PREDICATE)
KORVANE_CAREER_SORT_KEYS(KORVANE_DECLARE_SORT_PREDICATE)
KORVANE_TEAM_SORT_KEYS(KORVANE_DECLARE_SORT_PREDICATE)
KORVANE_COACH_SORT_KEYS(KORVANE_DECLARE_SORT_PREDICATE)
