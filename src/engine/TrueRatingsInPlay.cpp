// The players of a game in their true ratings, and what they showed before it.
#include "engine/TrueRatingsInPlay.h"

#include <cstddef>
#include <cstring>

#include "league/League.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "teamops/scouting.h"

namespace {
void AppendShown(CPlayer& player, std::vector<unsigned char>& bytes) {
    VisitLookedAtRatings(player, [&bytes](const auto& field) {
        const auto* from = reinterpret_cast<const unsigned char*>(&field);
        bytes.insert(bytes.end(), from, from + sizeof field);
    });
}

bool HoldsShown(CPlayer& player, const unsigned char* kept) {
    bool same = true;
    VisitLookedAtRatings(player, [&kept, &same](const auto& field) {
        same = same && std::memcmp(&field, kept, sizeof field) == 0;
        kept += sizeof field;
    });
    return same;
}

void WriteShown(CPlayer& player, const unsigned char* kept) {
    VisitLookedAtRatings(player, [&kept](auto& field) {
        std::memcpy(&field, kept, sizeof field);
        kept += sizeof field;
    });
}

// The bytes AppendShown adds for one player.
std::size_t ShownBytes() {
    static const std::size_t size = [] {
        CPlayer player;
        std::vector<unsigned char> bytes;
        AppendShown(player, bytes);
        return bytes.size();
    }();
    return size;
}
} // namespace

void CTrueRatingsInPlay::Take(const std::vector<CPlayer*>& players) {
    // Without the coaches and scouts system every look writes the truth: nothing to do.
    if (!g_league || g_league->m_isCoachSystemOn == 0)
        return;
    m_bytes.reserve(m_bytes.size() + 2 * ShownBytes() * players.size());
    for (CPlayer* player : players) {
        if (player == nullptr)
            continue;
        m_loan.Lend(*player);
        m_players.push_back(player);
        AppendShown(*player, m_bytes);
        ComputeTrueRatings(*player);
        AppendShown(*player, m_bytes);
        m_loan.Written(m_players.size() - 1);
    }
}

void CTrueRatingsInPlay::GiveBack() {
    for (std::size_t i = 0; i < m_players.size(); ++i) {
        CPlayer& player = *m_players[i];
        const unsigned char* shown = m_bytes.data() + 2 * i * ShownBytes();
        // A player whose ratings the game changed keeps them, marked.
        if (!HoldsShown(player, shown + ShownBytes()))
            continue;
        if (std::memcmp(shown, shown + ShownBytes(), ShownBytes()) != 0)
            WriteShown(player, shown);
        m_loan.GiveBack(i);
    }
    Forget();
}

void CTrueRatingsInPlay::Swap() {
    std::vector<unsigned char> now;
    now.reserve(ShownBytes());
    for (std::size_t i = 0; i < m_players.size(); ++i) {
        CPlayer& player = *m_players[i];
        unsigned char* shown = m_bytes.data() + 2 * i * ShownBytes();
        now.clear();
        AppendShown(player, now);
        WriteShown(player, shown);
        std::memcpy(shown, now.data(), ShownBytes());
        MarkPlayerChanged(player);
    }
}

void CTrueRatingsInPlay::Forget() {
    m_players.clear();
    m_bytes.clear();
    m_loan.Close();
}
