// Change marks by player id; see PlayerMarks.h.
#include "league/PlayerMarks.h"

#include <vector>

#include "league/Player.h"

namespace {
// By player id; 0 for a player never marked on his own.
std::vector<PlayerMark> g_marks;
PlayerMark g_lastMark = 0;
// Every player counts as marked at this mark.
PlayerMark g_everybodyMarked = 0;
int g_trustDepth = 0;
} // namespace

void MarkPlayerChanged(int playerId) {
    if (playerId < 1 || playerId > MAX_PLAYER_SLOTS)
        return;
    const auto place = static_cast<std::size_t>(playerId);
    if (place >= g_marks.size())
        g_marks.resize(place + 1, 0);
    g_marks[place] = ++g_lastMark;
}

void MarkPlayerChanged(const CPlayer& player) { MarkPlayerChanged(player.m_id); }

void MarkAllPlayersChanged() { g_everybodyMarked = ++g_lastMark; }

PlayerMark CurrentPlayerMark() { return g_lastMark; }

bool IsPlayerUnchangedSince(int playerId, PlayerMark mark) {
    if (g_trustDepth == 0 || g_everybodyMarked > mark || playerId < 1)
        return false;
    const auto place = static_cast<std::size_t>(playerId);
    return place >= g_marks.size() || g_marks[place] <= mark;
}

bool ArePlayerMarksTrusted() { return g_trustDepth > 0; }

CTrustedPlayerMarks::CTrustedPlayerMarks() {
    MarkAllPlayersChanged();
    ++g_trustDepth;
}

CTrustedPlayerMarks::~CTrustedPlayerMarks() {
    --g_trustDepth;
    MarkAllPlayersChanged();
}
