// Trade proposals: the 60-byte record, Trade.dat of the league folder, the questions the trade
// code asks of stored proposals, their daily expiry, the submission of a computer-made proposal
// and carrying a trade out.
//
// Trade.dat: the int32 count at offset 0 (bytes 4..59 of slot 0 are never read or written),
// then proposal i at i x 60 for i = 1..count. Records are only appended, never removed: a
// finished proposal is closed. A new season empties the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "league/LeagueFolderFiles.h"

class CTeam;
struct TradeEvaluation;

constexpr int TRADE_SIDE_SLOTS = 5;
// A stored proposal stays open this many days after the day it was made.
constexpr int TRADE_PROPOSAL_OPEN_DAYS = 7;

// The stored part of a proposal, all integers little-endian.
struct CTradeProposalRecord {
    int32_t m_playersFromA[TRADE_SIDE_SLOTS]; // what team A gives; 0 = empty slot
    int32_t m_playersFromB[TRADE_SIDE_SLOTS]; // what team B gives
    int32_t m_dayProposed;                    // league day number of the submission
    int32_t m_reserved44;                     // kept as read; 0 in a new proposal
    int32_t m_teamA;                          // the offering team
    int32_t m_teamB;                          // the receiving team
    uint8_t m_isClosed;                       // any non-zero value is closed
    uint8_t m_reserved57[3];                  // kept as read; 0 in a new proposal
};
static_assert(sizeof(CTradeProposalRecord) == TRADE_PROPOSAL_SIZE);
static_assert(offsetof(CTradeProposalRecord, m_playersFromA) == 0);
static_assert(offsetof(CTradeProposalRecord, m_playersFromB) == 20);
static_assert(offsetof(CTradeProposalRecord, m_dayProposed) == 40);
static_assert(offsetof(CTradeProposalRecord, m_reserved44) == 44);
static_assert(offsetof(CTradeProposalRecord, m_teamA) == 48);
static_assert(offsetof(CTradeProposalRecord, m_teamB) == 52);
static_assert(offsetof(CTradeProposalRecord, m_isClosed) == 56);
static_assert(offsetof(CTradeProposalRecord, m_reserved57) == 57);

// Sides of a proposal for IsPlayerNotOnSide.
constexpr int TRADE_SIDE_A = 1;
constexpr int TRADE_SIDE_B = 2;

class CTradeProposal : public CTradeProposalRecord {
public:
    // All 60 bytes zero.
    CTradeProposal();

    CTradeProposalRecord& Record() { return *this; }
    const CTradeProposalRecord& Record() const { return *this; }

    // Record i (1-based) of Trade.dat. A missing file, or a record cut short by the end of
    // the file, leaves the object as it was and gives false.
    bool Read(int index);
    // Writes the 60 bytes at i x 60, creating Trade.dat when missing; false when the write
    // failed (no message: the caller decides).
    bool Write(int index) const;

    // False when the id is one of the side's five ids (side TRADE_SIDE_A, any other value B).
    // An id of 0 or below is never on a side: 0 marks an empty slot.
    bool IsPlayerNotOnSide(int playerId, int side) const;

    // Carries the trade out: side A's players from team A's organisation to team B's and side
    // B's back, the three transaction logs, the computer teams' rosters rearranged, both teams
    // saved (A first), and every open stored proposal naming a traded player closed (this one
    // too when it is stored). Refuses, changing nothing at all, unless the two teams are
    // different teams of the league, each side names at least one player, every id names a
    // player once, and each player stands in his giving team's organisation (with room in the
    // receiving one). The proposal itself is neither written nor freed. False too when the
    // trade could not be written: it is undone whole and the user told (HasLastLeagueStepFailed).
    bool Execute() const;

    // Team B's answer (transactions/TradeEvaluation.h). Without a team B or with an empty
    // side it refuses (verdict 1) and loads nothing.
    TradeEvaluation EvaluateForTeamB() const;
};

// Trade.dat of the current league.
std::string TradeFilePath();

// The stored count, bounded by the records the file holds ((size / 60) - 1) and never below
// 0; 0 for a missing file or one of fewer than 4 bytes.
int ReadTradeProposalCount();
// Writes the int32 at offset 0, creating the file when missing; false when the write failed.
bool WriteTradeProposalCount(int count);

// Walks the stored proposals 1..count in order through one scratch proposal, reading the count
// again before each step (a record appended meanwhile is visited too); with writeBack a
// record the visit changed is written back to its place after it. The visit returns true
// to stop; the walk returns whether it was stopped. A record the file cannot give ends it.
bool ScanTradeProposals(const std::function<bool(CTradeProposal&)>& visit, bool writeBack);
// Closes every open stored proposal that names one of the players on either side.
void CloseProposalsNamingAny(const std::vector<int>& playerIds);

// True when the id is on either side of the proposal.
bool IsPlayerInProposal(int playerId, const CTradeProposal& proposal);
// True when no open stored proposal names the player on either side (also with no file).
bool IsPlayerInNoOpenTrade(int playerId);
// False when a stored proposal, open or closed, has the same two teams and the same first id
// on each side.
bool IsNewTradeProposal(const CTradeProposal& proposal);
// The day change's expiry: an open proposal closes once more than 7 days have passed since
// its day; from August on every proposal is closed. Every record is written back.
void ExpireTradeProposals();
// A computer-made proposal: for a human-managed team B it is stored (unless it repeats a
// stored one) and, with the league's notice on, announced; team B's roster is left for the
// main screen and the simulation stops. The record is written before the count: a failed
// write shows "Could not save file :" and leaves the count as it was. A computer-managed
// team B carries the trade out at once.
void SubmitTradeProposal(std::unique_ptr<CTradeProposal> proposal, const CTeam& teamB, const CTeam& teamA);

// While one exists, Trade.dat is read once and held in memory: the count and the records
// are answered from the copy, and every write goes to the file at once and to the copy, so
// every answer and every byte of the file stay those of the plain reads. A failed write drops
// the copy (the next read takes the file again). Sessions nest; the outermost holds the copy.
class CTradeFileSession {
public:
    CTradeFileSession();
    ~CTradeFileSession();
    CTradeFileSession(const CTradeFileSession&) = delete;
    CTradeFileSession& operator=(const CTradeFileSession&) = delete;
};
