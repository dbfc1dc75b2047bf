// The players of a game in their true ratings while it is played. With the coaches and scouts
// system on, the grades, 1..5 grades, values and rating lines in a player's record are some
// scout's view of him, which every screen that lists him writes again, and a game reads them:
// without this a game would play on whatever view the last screen left on its players.
#pragma once

#include <cstddef>
#include <vector>

#include "league/PlayerMarks.h"
#include "platform/largeblock.h"

class CPlayer;

class CTrueRatingsInPlay {
public:
    CTrueRatingsInPlay() = default;
    // Forgets the players.
    ~CTrueRatingsInPlay();
    CTrueRatingsInPlay(const CTrueRatingsInPlay&) = delete;
    CTrueRatingsInPlay& operator=(const CTrueRatingsInPlay&) = delete;

    // The players as they truly are, as every look writes them with the system off; what each
    // showed is kept. Adds to the players taken before. With the system off it does nothing.
    // The players are lent (league/PlayerMarks.h): marked changed until given back.
    void Take(const std::vector<CPlayer*>& players);
    // Each player showing again what he showed before the game, unless the game changed his
    // ratings (a setback works his grades out again, and they stay). A player given back as he
    // was is not marked changed by the game's round trip. Forgets the players.
    void GiveBack();
    // Exchanges what each player showed before with what he holds (twice gives both back).
    void Swap();
    // Forgets the players, leaving them as they are.
    void Forget();

    // The players taken and what is kept of each: a game's room, handed on to the next game.
    // A player taken, and where his ratings as shown before, then his truth, are: in the
    // room's bytes, or in his kept round trip, which stays as it is while a room points at it.
    struct CTaken {
        CPlayer* player;
        std::size_t at;     // the offset in the room's bytes, or his id when kept
        unsigned differing; // his looked-at ratings that differ between the two
        bool kept;
        CPlayerLoan::CLent loan;
    };
    struct CRoom {
        std::vector<CTaken> players;
        // Grown without being filled: every row is written as it is made.
        std::vector<unsigned char, CUnfilledLargeBlockAllocator<unsigned char>> bytes;
    };

private:
    unsigned char* RowOf(const CTaken& taken);
    CRoom m_room;
    CPlayerLoan m_loan;
};
