// A generated four-team league for the trade tests, with helpers to build proposals, find
// organisation players and read Trade.dat as bytes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "league/InjuryTable.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/SeasonFeats.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/LeagueFixtures.h"
#include "support/TempFolder.h"
#include "support/UnsteppedChanges.h"
#include "transactions/TradeProposal.h"

using CSide = std::array<int, TRADE_SIDE_SLOTS>;

// Each side is given whole, with 0 for an empty slot. As CSide is an array, a short list is filled
// up with zeros: {7, 9} gives 7, 9, 0, 0, 0.
inline CTradeProposal MakeProposal(int teamA, int teamB, const CSide& fromA, const CSide& fromB) {
    CTradeProposal proposal;
    proposal.m_teamA = teamA;
    proposal.m_teamB = teamB;
    for (int slot = 0; slot < TRADE_SIDE_SLOTS; ++slot) {
        proposal.m_playersFromA[slot] = fromA[slot];
        proposal.m_playersFromB[slot] = fromB[slot];
    }
    return proposal;
}

// Takes the record's memory as it stands, so two records compare equal only if every byte agrees.
inline std::string RecordBytes(const CTradeProposalRecord& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof(record));
}

// A file that cannot be read gives an empty string, the same as an empty file.
inline std::string TradeFileBytes() { return ReadWholeFile(TradeFilePath()).value_or(""); }

inline void WriteTradeFile(const std::string& bytes) {
    CLayingOutLeague layingOut;
    ASSERT_TRUE(WriteWholeFileAtomic(TradeFilePath(), bytes));
}

// Trade.dat as the program writes it: the count, then the records from offset 60.
inline std::string TradeFileOf(int32_t count, const std::vector<CTradeProposal>& records) {
    // The zeroed block in front is as long as one record and starts with the four-byte count. The
    // count is given separately, so a test can write one that disagrees with the records.
    std::string bytes(TRADE_PROPOSAL_SIZE, '\0');
    std::memcpy(bytes.data(), &count, sizeof(count));
    for (const CTradeProposal& record : records)
        bytes += RecordBytes(record);
    return bytes;
}

class TradeLeague : public ::testing::Test {
protected:
    // m_league is built by its member initialiser before this body runs, so the setting can be
    // changed here.
    TradeLeague() { m_league->m_noticeTradeOffers = 0; }

    static void SetHuman(int team, bool human) {
        CTeam record;
        record.Load(team);
        record.m_isHumanManaged = human ? 1 : 0;
        CLayingOutLeague layingOut;
        ASSERT_TRUE(record.Save(team));
    }

    // The n-th (from 0) organisation player of the team at the position (1 P .. 10 DH).
    static int OrgPlayer(int team, int position, int nth = 0) {
        CTeam record;
        record.Load(team);
        for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot) {
            const CPlayer* player = PlayerById(record.GetPlayerSlot(slot));
            // The count drops only for players at the position, because && stops earlier for the
            // others. With nth 1, the first match lowers it to 0 and the second is returned. Empty
            // slots give no player and are passed over.
            if (player != nullptr && player->m_position == position && nth-- == 0)
                return record.GetPlayerSlot(slot);
        }
        ADD_FAILURE() << "team " << team << " has no player at position " << position;
        // No player has id 0, so the caller goes on with an empty-slot value after the recorded
        // failure.
        return 0;
    }

    static bool InOrganization(int team, int playerId) {
        CTeam record;
        record.Load(team);
        return record.FindSlot(ORGANIZATION_SLOTS, playerId) >= 0;
    }

    CTestLeague m_league{CTestLeagueSpec{}};
};

// A copy of the program folder's built car2000.lg, loaded as the program loads it.
class CBuiltLeagueCopy {
public:
    CBuiltLeagueCopy()
        : m_savedLeague(std::move(g_league)), m_savedPlayers(std::move(g_allPlayers)),
          m_savedFeats(std::move(g_specialFeats)), m_savedInjuries(std::move(g_injuryTypes)) {
        namespace fs = std::filesystem;
        const fs::path built = KORVANE_BUILT_PROGRAM_DIR;
        std::error_code ec;
        // Copies the plain files of the top folder only; the league folder follows below with its
        // subfolders. Errors go into ec and do not throw.
        for (const fs::directory_entry& entry : fs::directory_iterator(built, ec))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), m_folder / entry.path().filename().string(), ec);
        fs::copy(built / "car2000.lg", m_folder / "car2000.lg", fs::copy_options::recursive, ec);
        g_leagueFolder = "car2000.lg";
        // Paths found for the previous folder must be forgotten before anything is loaded from the
        // new one.
        InvalidatePathCache();
        g_allPlayers.clear();
        g_injuryTypes.clear();
        g_specialFeats = std::make_unique<CSpecialFeats>();
        // The old objects were moved into the members, so new ones have to stand in the globals
        // before Load() and the readers after it can fill them.
        g_league = std::make_unique<CLeague>();
        g_league->Load();
        ReadInjuryTypes();
        LoadAllPlayers();
    }
    // Gives the globals back first; the temporary folder, declared first among the members, is
    // removed last.
    ~CBuiltLeagueCopy() {
        g_league = std::move(m_savedLeague);
        g_allPlayers = std::move(m_savedPlayers);
        g_specialFeats = std::move(m_savedFeats);
        g_injuryTypes = std::move(m_savedInjuries);
        InvalidatePathCache();
    }
    CBuiltLeagueCopy(const CBuiltLeagueCopy&) = delete;
    CBuiltLeagueCopy& operator=(const CBuiltLeagueCopy&) = delete;

private:
    CTempProgramFolder m_folder{"car2000.lg"};
    std::unique_ptr<CLeague> m_savedLeague;
    CPlayerList m_savedPlayers;
    std::unique_ptr<CSpecialFeats> m_savedFeats;
    CObjectList<CInjuryType> m_savedInjuries;
};
