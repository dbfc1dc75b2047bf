// Trade proposals and Trade.dat: the record, the bounded count, the scans, the daily expiry,
// the submission of a computer-made proposal and the file session.
#include "transactions/TradeProposal.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "common/helpers.h"
#include "league/CommandWord.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
// The copy a CTradeFileSession holds: Trade.dat's bytes as the file has them.
struct CTradeFileCopy {
    // The folders of the league it was read from: another league has another file.
    std::string programFolder;
    std::string leagueFolder;
    bool loaded = false;
    bool exists = false;
    std::string bytes;
};

int g_sessionDepth = 0;
CTradeFileCopy g_copy;

// The session's copy of the current league's file, read on first use; null outside a session.
CTradeFileCopy* SessionCopy() {
    if (g_sessionDepth == 0)
        return nullptr;
    // Compared without building the path: the scans ask this for every record.
    if (g_copy.loaded && g_copy.programFolder == g_programFolder && g_copy.leagueFolder == g_leagueFolder)
        return &g_copy;
    g_copy = CTradeFileCopy{};
    g_copy.programFolder = g_programFolder;
    g_copy.leagueFolder = g_leagueFolder;
    if (std::optional<std::string> bytes = ReadWholeFile(TradeFilePath())) {
        g_copy.exists = true;
        g_copy.bytes = std::move(*bytes);
    }
    g_copy.loaded = true;
    return &g_copy;
}

int64_t TradeFileSize() {
    if (const CTradeFileCopy* copy = SessionCopy())
        return copy->exists ? static_cast<int64_t>(copy->bytes.size()) : -1;
    return GetFileSize(TradeFilePath());
}

// All size bytes at offset, or nothing at all (data unchanged) and false.
bool ReadTradeBytes(int64_t offset, void* data, std::size_t size) {
    if (const CTradeFileCopy* copy = SessionCopy()) {
        if (!copy->exists || offset < 0 ||
            offset + static_cast<int64_t>(size) > static_cast<int64_t>(copy->bytes.size()))
            return false;
        std::memcpy(data, copy->bytes.data() + offset, size);
        return true;
    }
    std::string buffer(size, '\0');
    if (!ReadRecord(TradeFilePath(), offset, buffer.data(), size))
        return false;
    std::memcpy(data, buffer.data(), size);
    return true;
}

// In place, the file created when missing and any gap zero-filled, as WriteRecord does.
bool WriteTradeBytes(int64_t offset, const void* data, std::size_t size) {
    const bool written = WriteRecord(TradeFilePath(), offset, data, size);
    if (CTradeFileCopy* copy = SessionCopy()) {
        if (!written) {
            // What reached the file is unknown: the next question reads it again.
            copy->loaded = false;
            return false;
        }
        if (!copy->exists) {
            copy->exists = true;
            copy->bytes.clear();
        }
        const std::size_t end = static_cast<std::size_t>(offset) + size;
        if (copy->bytes.size() < end)
            copy->bytes.resize(end, '\0');
        std::memcpy(copy->bytes.data() + offset, data, size);
    }
    return written;
}

bool IsKnownPlayer(int playerId) { return playerId > 0 && PlayerById(playerId) != nullptr; }
} // namespace

std::string TradeFilePath() { return LeaguePath("Trade.dat"); }

CTradeProposal::CTradeProposal() : CTradeProposalRecord{} {}

bool CTradeProposal::Read(int index) {
    if (index < 1)
        return false;
    return ReadTradeBytes(static_cast<int64_t>(index) * TRADE_PROPOSAL_SIZE, &Record(), TRADE_PROPOSAL_SIZE);
}

bool CTradeProposal::Write(int index) const {
    if (index < 1)
        return false;
    return WriteTradeBytes(static_cast<int64_t>(index) * TRADE_PROPOSAL_SIZE, &Record(), TRADE_PROPOSAL_SIZE);
}

bool CTradeProposal::IsPlayerNotOnSide(int playerId, int side) const {
    if (playerId <= 0)
        return true;
    const int32_t* ids = side == TRADE_SIDE_A ? m_playersFromA : m_playersFromB;
    return std::find(ids, ids + TRADE_SIDE_SLOTS, playerId) == ids + TRADE_SIDE_SLOTS;
}

int ReadTradeProposalCount() {
    const int64_t size = TradeFileSize();
    int32_t stored = 0;
    if (size < 4 || !ReadTradeBytes(0, &stored, sizeof(stored)))
        return 0;
    // Slot 0 is the count's; a damaged count never names a record the file lacks.
    const int64_t records = std::max<int64_t>(size / TRADE_PROPOSAL_SIZE - 1, 0);
    return static_cast<int>(std::clamp<int64_t>(stored, 0, records));
}

bool WriteTradeProposalCount(int count) {
    const int32_t stored = count;
    return WriteTradeBytes(0, &stored, sizeof(stored));
}

bool ScanTradeProposals(const std::function<bool(CTradeProposal&)>& visit, bool writeBack) {
    CTradeProposal record;
    // The count is read again before every visit: a record appended meanwhile is visited too.
    for (int index = 1; index <= ReadTradeProposalCount(); ++index) {
        if (!record.Read(index))
            return false;
        const CTradeProposalRecord read = record.Record();
        const bool stop = visit(record);
        // A record the visit left as it was is the file's already. A changed one is a step of
        // its own (a visit may run a trade, a step of its own, before it).
        if (writeBack && std::memcmp(&read, &record.Record(), sizeof read) != 0) {
            CLeagueStep step("The last change of a trade proposal was interrupted and has been undone.");
            if (!step.Failed())
                record.Write(index);
        }
        if (stop)
            return true;
    }
    return false;
}

bool IsPlayerInProposal(int playerId, const CTradeProposal& proposal) {
    return !proposal.IsPlayerNotOnSide(playerId, TRADE_SIDE_A) ||
           !proposal.IsPlayerNotOnSide(playerId, TRADE_SIDE_B);
}

bool IsPlayerInNoOpenTrade(int playerId) {
    // An id that names no player is in no trade: no stored slot can hold him.
    if (!IsKnownPlayer(playerId))
        return true;
    const bool named = ScanTradeProposals(
        [playerId](CTradeProposal& record) {
            return record.m_isClosed == 0 && IsPlayerInProposal(playerId, record);
        },
        false);
    return !named;
}

bool IsNewTradeProposal(const CTradeProposal& proposal) {
    const bool repeated = ScanTradeProposals(
        [&proposal](CTradeProposal& record) {
            return record.m_teamA == proposal.m_teamA && record.m_teamB == proposal.m_teamB &&
                   record.m_playersFromA[0] == proposal.m_playersFromA[0] &&
                   record.m_playersFromB[0] == proposal.m_playersFromB[0];
        },
        false);
    return !repeated;
}

void ExpireTradeProposals() {
    if (!g_league)
        return;
    const int64_t today = g_league->m_dayNumber;
    // The trading deadline is the end of July.
    const bool pastDeadline = g_league->m_month >= 8;
    ScanTradeProposals(
        [today, pastDeadline](CTradeProposal& record) {
            // 64 bits: a damaged day near the int32 limit must not wrap into the future.
            const bool expired =
                static_cast<int64_t>(record.m_dayProposed) + TRADE_PROPOSAL_OPEN_DAYS < today;
            if (record.m_isClosed == 0 && (expired || pastDeadline))
                record.m_isClosed = 1;
            return false;
        },
        true);
}

void CloseProposalsNamingAny(const std::vector<int>& playerIds) {
    ScanTradeProposals(
        [&playerIds](CTradeProposal& record) {
            if (record.m_isClosed == 0)
                for (int id : playerIds)
                    if (IsKnownPlayer(id) && IsPlayerInProposal(id, record)) {
                        record.m_isClosed = 1;
                        break;
                    }
            return false;
        },
        true);
}

void SubmitTradeProposal(std::unique_ptr<CTradeProposal> proposal, const CTeam& teamB, const CTeam& teamA) {
    if (!proposal || !g_league)
        return;
    proposal->m_dayProposed = g_league->m_dayNumber;
    if (teamB.m_isHumanManaged == 0) {
        // The passes chose and validated the players: team B takes the deal as it stands.
        proposal->Execute();
        return;
    }
    if (!IsNewTradeProposal(*proposal))
        return;
    {
        // The record and the count: one step, told once should it fail.
        CLeagueStep step("The last trade proposal was interrupted and has been undone.");
        const int count = ReadTradeProposalCount() + 1;
        if (!step.Failed() && (!proposal->Write(count) || !WriteTradeProposalCount(count)))
            ShowSaveFailure(TradeFilePath());
        if (!step.Commit())
            return;
    }
    if (g_league->m_noticeTradeOffers == 0)
        return;
    g_leagueUi->ShowMessage("Incoming Trade Proposal for " + SanitizeName(teamB.GetName()),
                            "from " + SanitizeName(teamA.GetName()) + "!");
    g_selectedTeam = teamB.m_number;
    g_command = CMD_TEAM_ROSTER;
    g_league->m_stopSimulation = 1;
}

CTradeFileSession::CTradeFileSession() { ++g_sessionDepth; }

CTradeFileSession::~CTradeFileSession() {
    if (--g_sessionDepth == 0)
        g_copy = CTradeFileCopy{};
}
