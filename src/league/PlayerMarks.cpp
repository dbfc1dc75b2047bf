// Change marks by player id; see PlayerMarks.h.
#include "league/PlayerMarks.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "league/Player.h"

namespace playermarksdetail {
CState g_state;

// The table grows only as far as the id asked for: id 700 on an empty table makes 701 entries,
// with entry 0 unused. A later growth may move the entries, so don't keep the pointer across
// another call.
CMarks* GrowMarksFor(int playerId) {
    if (playerId < 1 || playerId > MAX_PLAYER_SLOTS)
        return nullptr;
    const auto place = static_cast<std::size_t>(playerId);
    if (place >= g_state.marks.size())
        g_state.marks.resize(place + 1);
    return &g_state.marks[place];
}
} // namespace playermarksdetail

using namespace playermarksdetail;

// One number stands in for a walk over the table: a result kept at mark 41 fails once this is 42,
// whatever the player's own mark.
void MarkAllPlayersChanged() { g_state.everybodyMarked = ++g_state.last; }

void StopForUnmarkedChange(int playerId) {
    std::fprintf(stderr, "Player %d was changed without a change mark.\n", playerId);
    std::abort();
}

void CPlayerLoan::Close() {
    // Closing by hand and again in the destructor lowers the count once; a loan that lent nobody
    // never raised it.
    if (m_open) {
        m_open = false;
        --g_state.openLoans;
    }
}

EPlayerChange PlayerChangeSince(int playerId, PlayerMark mark) {
    return CPlayerMarksView().ChangeSince(playerId, mark);
}

void PrefetchPlayerMarks(int playerId) { CPlayerMarksView().Prefetch(playerId); }

CPlayerMarksView::CPlayerMarksView()
    : m_marks(g_state.marks.data()), m_count(g_state.marks.size()),
      m_everybodyMarked(g_state.everybodyMarked), m_trusted(g_state.trustDepth > 0) {
#ifndef NDEBUG
    m_taken = g_state.last;
#endif
}

#ifndef NDEBUG
void CPlayerMarksView::CheckNoMarkSince() const {
    if (g_state.last != m_taken || g_state.marks.data() != m_marks || g_state.marks.size() != m_count) {
        std::fprintf(stderr, "Player marks were asked through a view taken before a later mark.\n");
        std::abort();
    }
}
#endif

CTrustedPlayerMarks::CTrustedPlayerMarks() {
    MarkAllPlayersChanged();
    ++g_state.trustDepth;
}

CTrustedPlayerMarks::~CTrustedPlayerMarks() {
    --g_state.trustDepth;
    // When nested, the outer trust goes on, but results kept before this point no longer hold.
    MarkAllPlayersChanged();
}
