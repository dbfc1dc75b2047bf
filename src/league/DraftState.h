// CDraftState: the amateur or initial draft in progress; draft.dat of the league
// folder, one 300-byte block.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

class CPlayer;

constexpr int DRAFT_STATE_SIZE = 300;
constexpr int DRAFT_ORDER_SLOTS = 70;

class CDraftState {
public:
    CDraftState() = default;
    // The opening state of the yearly amateur draft of a career league: round 1, slot 1 of
    // five rounds, with an empty order.
    static CDraftState YearlyAmateurDraft();

    // Reads draft.dat when it exists (a short file fills what it holds); a missing
    // file leaves the state as it is.
    void Load();
    // Replaces draft.dat (bytes past the block are kept); false after the message
    // when the write failed.
    bool Save() const;

    // Team 0..40 picking at slot 1..70; 0 for a slot outside or a stored number above 40.
    int GetTeamAtSlot(int slot) const;
    void SetTeamAtSlot(int slot, int team);

    // The draft order and log (transactions/Draft.cpp).
    // Empties slots 1..70, then fills 1..team count with the team numbers in random order;
    // nothing else changes.
    void RandomizeDraftOrder();
    // True when no slot 1..70 holds the team number.
    bool IsTeamNotInOrder(int team) const;
    // One line of news/draftlog.txt; lost silently when the log cannot be opened.
    static void AppendDraftLog(const std::string& text);

    // The picks (transactions/Draft.h).
    // The next pick: the slot moves on, a finished round starts the next one (its header in
    // the log while rounds remain), and the draft ends after the last round or when nobody
    // is left to draft. A slot outside 1..team count ends its round. Does not save.
    void AdvancePick();
    // The end of the draft: finished, the pending draft closed (the spring-training message,
    // or the initial draft's finances), the computer teams' rosters managed quietly and
    // league.dat saved. An initial draft's question whether to fill the minor leagues follows
    // once the step has committed (AfterCommit), its fill a step of its own.
    void FinishDraft();
    // The picks still to make, counting the one on the clock; at least 1.
    int64_t CountPicksLeft() const;
    // Whether g_draftPool holds a player of the position key; always for 15 (any position).
    bool HasPoolPlayerAtPosition(int key) const;
    // The best pool player for the key (g_draftPool is ranked first), or null.
    CPlayer* PickBestAtPosition(int key) const;

    int32_t m_order[DRAFT_ORDER_SLOTS]{}; // slot s at [s - 1]
    int32_t m_round = 0;                  // from 1
    int32_t m_slot = 0;                   // 1..number of teams
    int32_t m_roundCount = 0;
    uint8_t m_isSerpentine = 0;
    uint8_t m_isStarted = 0;
    uint8_t m_isReversed = 0;
    uint8_t m_isFinished = 0;
    uint8_t m_isCareerDraft = 0;
    uint8_t m_isAmateurDraft = 0; // 0 = initial (fantasy) draft of a new league
    uint8_t m_unused298[2]{};
};

static_assert(std::endian::native == std::endian::little, "draft.dat is a little-endian image");
static_assert(sizeof(CDraftState) == DRAFT_STATE_SIZE);
static_assert(std::is_trivially_copyable_v<CDraftState> && std::is_standard_layout_v<CDraftState>);
static_assert(offsetof(CDraftState, m_round) == 280);
static_assert(offsetof(CDraftState, m_slot) == 284);
static_assert(offsetof(CDraftState, m_roundCount) == 288);
static_assert(offsetof(CDraftState, m_isSerpentine) == 292);
static_assert(offsetof(CDraftState, m_isStarted) == 293);
static_assert(offsetof(CDraftState, m_isReversed) == 294);
static_assert(offsetof(CDraftState, m_isFinished) == 295);
static_assert(offsetof(CDraftState, m_isCareerDraft) == 296);
static_assert(offsetof(CDraftState, m_isAmateurDraft) == 297);
static_assert(offsetof(CDraftState, m_unused298) == 298);
