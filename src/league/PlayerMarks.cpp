// Change marks by player id; see PlayerMarks.h.
#include "league/PlayerMarks.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "league/Player.h"

namespace {
using playermarksdetail::CMarks;

// By player id.
std::vector<CMarks> g_marks;
PlayerMark g_lastMark = 0;
// Every player counts as marked at this mark.
PlayerMark g_everybodyMarked = 0;
int g_trustDepth = 0;
// Loans open (CPlayerLoan): nothing kept meanwhile holds afterwards.
int g_openLoans = 0;

CMarks* MarksOf(int playerId) {
    if (playerId < 1 || playerId > MAX_PLAYER_SLOTS)
        return nullptr;
    const auto place = static_cast<std::size_t>(playerId);
    if (place >= g_marks.size())
        g_marks.resize(place + 1);
    return &g_marks[place];
}

// The player's marks as they stand; none for an id never marked.
CMarks MarksFound(int playerId) {
    const auto place = static_cast<std::size_t>(playerId);
    return place < g_marks.size() ? g_marks[place] : CMarks{};
}

bool IsTrustedSince(int playerId, PlayerMark mark) {
    return g_trustDepth > 0 && g_everybodyMarked <= mark && playerId >= 1;
}
} // namespace

void MarkPlayerChanged(int playerId) {
    if (CMarks* marks = MarksOf(playerId)) {
        marks->any = ++g_lastMark;
        marks->beyondPlayState = marks->any;
    }
}

void MarkPlayerChanged(const CPlayer& player) { MarkPlayerChanged(player.m_id); }

void MarkPlayerPlayStateChanged(int playerId) {
    if (CMarks* marks = MarksOf(playerId))
        marks->any = ++g_lastMark;
}

void MarkPlayerPlayStateChanged(const CPlayer& player) { MarkPlayerPlayStateChanged(player.m_id); }

void MarkAllPlayersChanged() { g_everybodyMarked = ++g_lastMark; }

PlayerMark CurrentPlayerMark() { return g_openLoans > 0 ? 0 : g_lastMark; }

PlayerMark CurrentPlayerMarkBesideLoans() { return g_lastMark; }

void CPlayerLoan::Lend(const CPlayer& player) {
    if (!m_open) {
        m_open = true;
        ++g_openLoans;
    }
    m_lent.push_back({player.m_id, MarksFound(player.m_id).beyondPlayState, 0, g_lastMark});
}

void CPlayerLoan::Written(std::size_t lent) {
    if (lent >= m_lent.size())
        return;
    CLent& loan = m_lent[lent];
    CMarks* marks = MarksOf(loan.id);
    if (marks != nullptr && marks->beyondPlayState != loan.before)
        loan.lent = marks->beyondPlayState;
}

bool CPlayerLoan::IsAsLent(std::size_t lent) const {
    if (lent >= m_lent.size() || g_trustDepth == 0)
        return false;
    const CLent& loan = m_lent[lent];
    if (loan.id < 1 || g_everybodyMarked > loan.begun)
        return false;
    return MarksFound(loan.id).beyondPlayState == (loan.lent != 0 ? loan.lent : loan.before);
}

void CPlayerLoan::GiveBack(std::size_t lent) {
    if (lent >= m_lent.size())
        return;
    const CLent& loan = m_lent[lent];
    CMarks* marks = MarksOf(loan.id);
    // Another change since the loan began stays marked (a player lent twice is one).
    if (marks != nullptr && loan.lent != 0 && marks->beyondPlayState == loan.lent)
        marks->beyondPlayState = loan.before;
}

void CPlayerLoan::Close() {
    m_lent.clear();
    if (m_open) {
        m_open = false;
        --g_openLoans;
    }
}

bool IsPlayerUnchangedSince(int playerId, PlayerMark mark) {
    return IsTrustedSince(playerId, mark) && MarksFound(playerId).any <= mark;
}

bool IsPlayerUnchangedBeyondPlayStateSince(int playerId, PlayerMark mark) {
    return IsTrustedSince(playerId, mark) && MarksFound(playerId).beyondPlayState <= mark;
}

EPlayerChange PlayerChangeSince(int playerId, PlayerMark mark) {
    return CPlayerMarksView().ChangeSince(playerId, mark);
}

bool ArePlayerMarksTrusted() { return g_trustDepth > 0; }

void PrefetchPlayerMarks(int playerId) { CPlayerMarksView().Prefetch(playerId); }

CPlayerMarksView::CPlayerMarksView()
    : m_marks(g_marks.data()), m_count(g_marks.size()), m_everybodyMarked(g_everybodyMarked),
      m_trusted(g_trustDepth > 0) {
#ifndef NDEBUG
    m_taken = g_lastMark;
#endif
}

#ifndef NDEBUG
void CPlayerMarksView::CheckNoMarkSince() const {
    if (g_lastMark != m_taken || g_marks.data() != m_marks || g_marks.size() != m_count) {
        std::fprintf(stderr, "Player marks were asked through a view taken before a later mark.\n");
        std::abort();
    }
}
#endif

CTrustedPlayerMarks::CTrustedPlayerMarks() {
    MarkAllPlayersChanged();
    ++g_trustDepth;
}

CTrustedPlayerMarks::~CTrustedPlayerMarks() {
    --g_trustDepth;
    MarkAllPlayersChanged();
}
