// Change marks of the players in g_allPlayers, in memory only (never in a file): what is
// worked out from a player (a scouted view, a level assignment's inputs) is kept with the
// mark he had then, and while no routine has marked him since, it still holds, with no
// look at his record.
//
// The marks are trusted only inside a CTrustedPlayerMarks (a bulk run of days), where every
// routine that runs marks the players it changes: a game its players, the rating-line and
// grade work, the daily updates, a new or reloaded player, the week's development. Work that
// changes many players at once (the monthly and season-end work, the rest of the week) marks
// them all. Outside a bulk run (editors, screens, imports) nothing is trusted, and opening
// one forgets every mark.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "league/Player.h"

// A mark is a number that only grows: a player's mark is the last time he was marked.
using PlayerMark = uint64_t;

namespace playermarksdetail {
// A player's last mark of any kind, and his last mark of more than his play state; 0 for
// none of his own.
struct CMarks {
    PlayerMark any = 0;
    PlayerMark beyondPlayState = 0;
};

// The marks of the program, read inline on the hot paths (a game marks its players hundreds
// of thousands of times a month).
struct CState {
    std::vector<CMarks> marks; // by player id
    PlayerMark last = 0;
    // Every player counts as marked at this mark.
    PlayerMark everybodyMarked = 0;
    int trustDepth = 0;
    // Loans open (CPlayerLoan): nothing kept meanwhile holds afterwards.
    int openLoans = 0;
};
extern CState g_state;

// The marks of the player of this id, the table grown to hold him; none for an id outside
// the store.
CMarks* GrowMarksFor(int playerId);

inline CMarks* MarksOf(int playerId) {
    const auto place = static_cast<std::size_t>(playerId);
    if (playerId >= 1 && place < g_state.marks.size())
        return &g_state.marks[place];
    return GrowMarksFor(playerId);
}

// The player's marks as they stand; none for an id never marked.
inline CMarks MarksFound(int playerId) {
    const auto place = static_cast<std::size_t>(playerId);
    return place < g_state.marks.size() ? g_state.marks[place] : CMarks{};
}
} // namespace playermarksdetail

// Marks the player of this id (an id outside the store is ignored).
inline void MarkPlayerChanged(int playerId) {
    using namespace playermarksdetail;
    if (CMarks* marks = MarksOf(playerId)) {
        marks->any = ++g_state.last;
        marks->beyondPlayState = marks->any;
    }
}
inline void MarkPlayerChanged(const CPlayer& player) { MarkPlayerChanged(player.m_id); }
// A narrower mark for a change of his play state only: his game lines and statistics, his
// health, fatigue and pitch counts, his work lines (m_recentBatting, m_recentPitching). None
// of his ratings, rating lines, grades, values, positions, roles, hands, age, experience,
// birth date or last season's lines: what a scout's view is worked out from.
inline void MarkPlayerPlayStateChanged(int playerId) {
    using namespace playermarksdetail;
    if (CMarks* marks = MarksOf(playerId))
        marks->any = ++g_state.last;
}
inline void MarkPlayerPlayStateChanged(const CPlayer& player) { MarkPlayerPlayStateChanged(player.m_id); }
// Every player counts as changed now.
void MarkAllPlayersChanged();
// Stops the program with "Player <id> was changed without a change mark.": what a debug
// build's check found kept of him is not what his bytes give now. Out of line and cold, so
// that a check costs its caller no more than the call.
[[noreturn, gnu::cold, gnu::noinline]] void StopForUnmarkedChange(int playerId);
// The latest mark handed out: a kept result taken now holds while the player's mark stays
// at or below it. While players are lent (below) it is 0, a mark nothing kept with holds at:
// what is worked out from a lent player is worked out from bytes he gives back.
inline PlayerMark CurrentPlayerMark() {
    using playermarksdetail::g_state;
    return g_state.openLoans > 0 ? 0 : g_state.last;
}
// The latest mark, whatever loans are open (see below): for a result that reads none of the
// bytes a loan lends (such a result kept while players are lent still holds once they are
// given back), or for what a player showed just before he is lent.
inline PlayerMark CurrentPlayerMarkBesideLoans() { return playermarksdetail::g_state.last; }

// ---- Lending a player's looked-at ratings ----
// A game puts its players in their true ratings and gives each his view back afterwards,
// byte for byte. The loan marks him changed while it lasts (what was kept of him before does
// not hold for his truth); given back as he was, his mark beyond his play state goes back to
// what it was before the loan, unless another change marked him since, and what was kept of
// him before the loan holds again. Nothing is kept while a loan is open: CurrentPlayerMark()
// is 0 meanwhile, so no result worked out from a lent player outlives the loan.
class CPlayerLoan {
public:
    // One player lent: kept by the borrower, beside what it keeps of him.
    struct CLent {
        int id = 0;
        PlayerMark before = 0; // his mark beyond his play state before the loan
        PlayerMark lent = 0;   // the loan's mark on him, 0 for none
        PlayerMark begun = 0;  // the latest mark when it began
    };

    CPlayerLoan() = default;
    ~CPlayerLoan() { Close(); }
    CPlayerLoan(const CPlayerLoan&) = delete;
    CPlayerLoan& operator=(const CPlayerLoan&) = delete;
    // The loan of the player's bytes begins, before anything writes them.
    CLent Lend(const CPlayer& player) {
        using namespace playermarksdetail;
        if (!m_open) {
            m_open = true;
            ++g_state.openLoans;
        }
        return CLent{player.m_id, MarksFound(player.m_id).beyondPlayState, 0, g_state.last};
    }
    // The player's bytes are written, and marked by the writing where they changed.
    static void Written(CLent& loan) {
        using namespace playermarksdetail;
        const CMarks marks = MarksFound(loan.id);
        if (marks.beyondPlayState != loan.before)
            loan.lent = marks.beyondPlayState;
    }
    // Whether, marks trusted, nothing but the loan has marked the player beyond his play state
    // since it began: he holds what the loan wrote.
    static bool IsAsLent(const CLent& loan) {
        using namespace playermarksdetail;
        if (g_state.trustDepth == 0 || loan.id < 1 || g_state.everybodyMarked > loan.begun)
            return false;
        return MarksFound(loan.id).beyondPlayState == (loan.lent != 0 ? loan.lent : loan.before);
    }
    // The player's bytes are back as they were before the loan.
    static void GiveBack(const CLent& loan) {
        using namespace playermarksdetail;
        // Another change since the loan began stays marked (a player lent twice is one).
        const auto place = static_cast<std::size_t>(loan.id);
        if (loan.lent != 0 && loan.id >= 1 && place < g_state.marks.size() &&
            g_state.marks[place].beyondPlayState == loan.lent)
            g_state.marks[place].beyondPlayState = loan.before;
    }
    // Ends the loan: the players not given back stay marked.
    void Close();

private:
    bool m_open = false;
};
// Whether the player of this id is unchanged since the mark: marks are trusted, the id
// names a player of the store and neither he nor every player was marked after it.
inline bool IsPlayerUnchangedSince(int playerId, PlayerMark mark) {
    using namespace playermarksdetail;
    return g_state.trustDepth > 0 && g_state.everybodyMarked <= mark && playerId >= 1 &&
           MarksFound(playerId).any <= mark;
}
// The same, but for changes of his play state alone.
inline bool IsPlayerUnchangedBeyondPlayStateSince(int playerId, PlayerMark mark) {
    using namespace playermarksdetail;
    return g_state.trustDepth > 0 && g_state.everybodyMarked <= mark && playerId >= 1 &&
           MarksFound(playerId).beyondPlayState <= mark;
}
// Both at once: what of the player of this id may have changed since the mark.
enum class EPlayerChange {
    NONE,       // IsPlayerUnchangedSince
    PLAY_STATE, // IsPlayerUnchangedBeyondPlayStateSince alone
    BEYOND,     // neither
};
EPlayerChange PlayerChangeSince(int playerId, PlayerMark mark);
inline bool ArePlayerMarksTrusted() { return playermarksdetail::g_state.trustDepth > 0; }

// The marks as they stand, for a walk that asks many players' marks in a row and marks
// nobody meanwhile (a mark may move the store): PlayerChangeSince and PrefetchPlayerMarks
// answered inline, with the trust and the store's place read once.
class CPlayerMarksView {
public:
    CPlayerMarksView();
    EPlayerChange ChangeSince(int playerId, PlayerMark mark) const {
        CheckNoMarkSince();
        if (!m_trusted || m_everybodyMarked > mark || playerId < 1)
            return EPlayerChange::BEYOND;
        const auto place = static_cast<std::size_t>(playerId);
        const playermarksdetail::CMarks marks = place < m_count ? m_marks[place] : playermarksdetail::CMarks{};
        if (marks.beyondPlayState > mark)
            return EPlayerChange::BEYOND;
        return marks.any > mark ? EPlayerChange::PLAY_STATE : EPlayerChange::NONE;
    }
    void Prefetch(int playerId) const {
        const auto place = static_cast<std::size_t>(playerId);
        if (playerId >= 1 && place < m_count)
            __builtin_prefetch(&m_marks[place]);
    }

private:
#ifndef NDEBUG
    void CheckNoMarkSince() const;
    PlayerMark m_taken = 0;
#else
    void CheckNoMarkSince() const {}
#endif
    const playermarksdetail::CMarks* m_marks = nullptr;
    std::size_t m_count = 0;
    PlayerMark m_everybodyMarked = 0;
    bool m_trusted = false;
};
// Asks the memory early for the marks of the player of this id, before a walk asks them.
void PrefetchPlayerMarks(int playerId);

// Trusts the marks for its lifetime; every player counts as changed when it opens.
class CTrustedPlayerMarks {
public:
    CTrustedPlayerMarks();
    ~CTrustedPlayerMarks();
    CTrustedPlayerMarks(const CTrustedPlayerMarks&) = delete;
    CTrustedPlayerMarks& operator=(const CTrustedPlayerMarks&) = delete;
};
