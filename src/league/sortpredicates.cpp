// Definitions of the sort predicates, one per row of the key tables.
#include "league/sortpredicates.h"

#include "league/CareerTotals.h"
#include "league/Coach.h"
#include "league/Player.h"
#include "league/Team.h"

namespace {
// The fielding line the fielding predicates compare.
const CFieldingLine& SortFielding(const CPlayer* player) {
    return player->FieldingLine(g_sortFieldingPosition);
}
} // namespace

KORVANE_PLAYER_SORT_KEYS(KORVANE_DEFINE_SORT_PREDICATE)
KORVANE_CAREER_SORT_KEYS(KORVANE_DEFINE_SORT_PREDICATE)
KORVANE_TEAM_SORT_KEYS(KORVANE_DEFINE_SORT_PREDICATE)
KORVANE_COACH_SORT_KEYS(KORVANE_DEFINE_SORT_PREDICATE)
