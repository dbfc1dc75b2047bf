// Scouted ratings: how a team's scouting director sees a player.
#pragma once

class CPlayer;
class CCoach;

// Sets the ratings a team sees for the player, as its scout (or, without a scout, no
// scout at all) reports them. Callers ignore what it leaves besides the player's view.
// For now the view is the player's own ratings: nothing is changed.
void ComputeScoutedRatings(CPlayer& player, const CCoach* scout);

// Test support: an observer told of every player whose ratings are computed, with the
// scout used (null for none). Null removes it.
namespace scoutingtest {
using Observer = void (*)(const CPlayer& player, const CCoach* scout);
void SetObserver(Observer observer);
} // namespace scoutingtest
