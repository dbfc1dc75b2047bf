// The small tests the computer's trade passes build their proposals from, and that the trade
// board's WEAKNESSES lists use: is a team weak at a position, which player can it spare, would
// a player improve another team, are two players comparable, which cheap or young player can
// balance a deal, can the teams afford the result. None keeps state.
//
// "team (list built)" means the team's m_players holds its organisation list; the tests that
// sort it leave it in the order of their last sort. Position keys are those of
// GetPlayerPositionKey (2..10 fielders and the designated hitter, 11 starters, 12 middle
// relievers, 13 closers); any other key is never weak, finds nobody and counts 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CPlayer;
class CTeam;
class CTradeProposal;

// Injury days below which a player is healthy when one is picked, and when players are
// counted or averaged (254 and 255 are out for the career or the season).
constexpr int TRADE_PICK_INJURY_LIMIT = 30;
constexpr int TRADE_COUNT_INJURY_LIMIT = 254;
// What a payroll after a trade may exceed the revenues and the cash by.
constexpr int64_t TRADE_PAYROLL_ALLOWANCE = 2000000;

// The overall value (entry 0) and grade value (entry 7), read unsigned as every list does.
int TradeOverallValue(const CPlayer& player);
int TradeGradeValue(const CPlayer& player);

// Sorts the list by overall value, highest first (g_sortDescending is left at 1).
void SortByOverallValueDescending(std::vector<CPlayer*>& players);

// While one lives (a trading step's team list, or one pass), the key tests keep for each
// team list they read its players of every key in list order, with their injury days and
// overall values: the passes ask the same lists again and again, and one walk of a list then
// serves every key until the list changes (any other order or member builds it again). A list
// once seen as kept is trusted to stand as it was, without a look at it, until the trade code
// says the lists may have changed (ListsChanged: a list sorted another way, or rebuilt);
// from then on each list is compared with its kept copy when next asked. So while one lives,
// only lists that outlive it (the teams' rosters) go to the key tests, and a change to one
// outside the key tests is followed by ListsChanged. The players themselves must not change
// meanwhile: a pass pauses the indexes, forgetting them, while it submits a proposal, and has
// them forget what they keep when it works a player's values out again. Debug builds check
// each trusted list and each kept key against the list.
class CTradeKeyIndexes {
public:
    CTradeKeyIndexes();
    ~CTradeKeyIndexes();
    CTradeKeyIndexes(const CTradeKeyIndexes&) = delete;
    CTradeKeyIndexes& operator=(const CTradeKeyIndexes&) = delete;

    static bool IsOpen();
    // A listed team's list may have been sorted another way or rebuilt: each kept list is
    // compared with the list again when next asked.
    static void ListsChanged() {
        ++s_trust;
        ++s_changes;
    }
    // Forgets what the open indexes keep (a listed player's injury or values changed).
    static void Forget();
    // Forgets the kept lists that hold the player (his injury or values changed).
    static void Forget(const CPlayer& player);
    // Moves on whenever a list may have changed or a player's values may have (ListsChanged,
    // Forget, a pause), open indexes or not: an answer read from the listed players' keys,
    // injuries and values alone stands while it stays.
    static uint64_t Changes() { return s_changes; }
    // Forgets what the open indexes keep and keeps nothing for its lifetime.
    class CPause {
    public:
        CPause();
        ~CPause();
        CPause(const CPause&) = delete;
        CPause& operator=(const CPause&) = delete;

    private:
        CTradeKeyIndexes* m_paused;
    };

    struct CIndex;
    // The kept index of the list as it stands now, or null (none kept, or no index open).
    static CIndex* Kept(const std::vector<CPlayer*>& list);
    // The same, built when none is kept.
    static CIndex* Of(const std::vector<CPlayer*>& list);
    // SortByOverallValueDescending, giving the sorted list's index (null when none is open).
    static CIndex* Sorted(std::vector<CPlayer*>& list);

private:
    // Moves on with ListsChanged: a kept index seen in the current one needs no look at its list.
    static inline uint64_t s_trust = 1;
    static inline uint64_t s_changes = 0;
    static inline CTradeKeyIndexes* s_active = nullptr;
    // The index of a kept list, or m_indexes.size() for none.
    std::size_t Find(const std::vector<CPlayer*>& list) const;
    // Whether the kept index still stands for the list (trusted, or compared equal).
    static bool Stands(CIndex& index, const std::vector<CPlayer*>& list);

    CTradeKeyIndexes* m_outer;
    std::vector<std::unique_ptr<CIndex>> m_indexes;
    // Each index's list address, in m_indexes order: looked through without visiting them.
    std::vector<const std::vector<CPlayer*>*> m_addresses;
    // Where lists were last found, by a hash of their address (checked before it is taken).
    static constexpr std::size_t HINTS = 256;
    mutable std::array<std::size_t, HINTS> m_hints{};
};

// CTeam::HasEnoughAtPositionKey, which rebuilds the team's list (unscouted organisation),
// followed by CTradeKeyIndexes::ListsChanged.
bool HasEnoughAfterRebuild(CTeam& team, int key);

// Last season's merchandising, attendance and broadcast revenues plus the cash.
int64_t TradeFunds(const CTeam& team);
// The big-league salaries of the team's organisation players not on the leaving side plus
// those of the arriving side's players with a big-league contract (side TRADE_SIDE_A or B).
int64_t PayrollAfterTrade(const CTeam& team, const CTradeProposal& proposal, int leavingSide);

// The healthy (under 254 days) average at the key strictly below the league's; a key with no
// healthy player is weak. Starters and middle relievers average their first five (fewer than
// five starters sum 0; the relievers lose 20 only when five were found).
bool IsTeamWeakAtPosition(int key, CTeam& team);
// The same average over every listed player: very weak when average + 25 < the league's.
bool IsTeamVeryWeakAtPosition(int key, CTeam& team);
// The player the team can spare at the key (the n-th healthy one; n drawn for 11 and 12).
CPlayer* FindDepthPlayerAtKey(int key, CTeam& team);
// The best player of the key out fewer than 30 days.
CPlayer* FindBestHealthyPlayerAtKey(int key, CTeam& team);
// Listed players of the key out fewer than 254 days.
int CountPlayersAtKey(int key, const CTeam& team);
bool ArePlayersComparable(const CPlayer* a, const CPlayer* b);
bool IsUpgradeForTeam(const CPlayer* player, CTeam& team);
// Whether a player of either side has the key; never for middle relievers (12).
bool ProposalHasPositionKey(int key, const CTradeProposal& proposal);
// A cheap player of the giving team to balance a deal, or 0. Rebuilds the receiving team's
// list (unscouted organisation).
int FindFillerPlayer(CTeam& giving, CTeam& receiving, const CTradeProposal& proposal);
// A young player of the key (0: any) with potential, or 0. Rebuilds the receiving team's list.
int FindTradeProspect(int key, CTeam& giving, CTeam& receiving, const CTradeProposal& proposal);
// Whether the team's big-league payroll without the player plus the salary stays within last
// season's revenues and the cash; never for a player who tests the market.
bool CanAffordPlayerSalary(const CPlayer& player, int salary, const CTeam& team);
// False when this season's history row names a second team (he was traded this season).
bool HasNotChangedTeamsThisSeason(const CPlayer& player);
// The last check of a computer proposal: nobody out for the season, and with the financial
// system on both payrolls after the trade within revenues + cash + 2,000,000.
bool ValidateTradeProposal(const CTeam& teamA, const CTeam& teamB, const CTradeProposal& proposal);
