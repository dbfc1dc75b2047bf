// The store's object of a player id, inline for the walks that ask it for every player of an
// organisation (PlayerObjectById answers the same).
#pragma once

#include <cstddef>

#include "league/Player.h"

// g_allPlayers' object of the id (empty slots included); nullptr outside the store.
inline CPlayer* StoredPlayerObject(int playerId) {
    if (playerId < 1 || static_cast<std::size_t>(playerId) > g_allPlayers.size())
        return nullptr;
    return g_allPlayers[static_cast<std::size_t>(playerId) - 1].get();
}
