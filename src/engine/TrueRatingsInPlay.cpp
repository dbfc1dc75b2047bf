// The players of a game in their true ratings, and what they showed before it.
#include "engine/TrueRatingsInPlay.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include "league/League.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/StoredPlayers.h"
#include "teamops/scouting.h"

namespace {
// The looked-at ratings (VisitLookedAtRatings) in a row.
[[gnu::flatten]] void CopyShown(CPlayer& player, unsigned char* to) {
    VisitLookedAtRatings(player, [&to](const auto& field) {
        std::memcpy(to, &field, sizeof field);
        to += sizeof field;
    });
}

// All that the truth writes (VisitViewOutputs) in a row.
[[gnu::flatten]] void CopyViewOutputs(CPlayer& player, unsigned char* to) {
    VisitViewOutputs(player, [&to](const auto& field) {
        std::memcpy(to, &field, sizeof field);
        to += sizeof field;
    });
}

[[gnu::flatten]] bool HoldsShown(CPlayer& player, const unsigned char* kept) {
    bool same = true;
    VisitLookedAtRatings(player, [&kept, &same](const auto& field) {
        same = same && std::memcmp(&field, kept, sizeof field) == 0;
        kept += sizeof field;
    });
    return same;
}

// Of the looked-at ratings in a row, those whose bit (in VisitLookedAtRatings' order, one bit a
// field: seven of them) is set.
[[gnu::flatten]] void WriteShown(CPlayer& player, const unsigned char* kept, unsigned fields = ~0u) {
    unsigned bit = 1;
    VisitLookedAtRatings(player, [&kept, &bit, fields](auto& field) {
        if ((fields & bit) != 0)
            std::memcpy(&field, kept, sizeof field);
        kept += sizeof field;
        bit <<= 1;
    });
}

// The bits of the looked-at ratings that differ between two rows.
[[gnu::flatten]] unsigned DifferingFields(CPlayer& player, const unsigned char* one,
                                          const unsigned char* other) {
    unsigned fields = 0;
    unsigned bit = 1;
    std::size_t offset = 0;
    VisitLookedAtRatings(player, [&](const auto& field) {
        if (std::memcmp(one + offset, other + offset, sizeof field) != 0)
            fields |= bit;
        offset += sizeof field;
        bit <<= 1;
    });
    return fields;
}

template <class Visit> std::size_t BytesOf(Visit&& visitFields) {
    const auto player = std::make_unique<CPlayer>();
    std::size_t size = 0;
    visitFields(*player, [&size](const auto& field) { size += sizeof field; });
    return size;
}

// The bytes of the looked-at ratings, and of all that the truth writes: worked out once, as
// the program starts, and read for every player of every game.
const std::size_t g_shownBytes =
    BytesOf([](CPlayer& player, auto&& visit) { VisitLookedAtRatings(player, visit); });
const std::size_t g_truthBytes =
    BytesOf([](CPlayer& player, auto&& visit) { VisitViewOutputs(player, visit); });

std::size_t ShownBytes() { return g_shownBytes; }

std::size_t TruthBytes() { return g_truthBytes; }

// The rooms of games gone, for the next ones: a season plays thousands, each with its own.
constexpr std::size_t MAX_SPARE_ROOMS = 8;

std::vector<CTrueRatingsInPlay::CRoom>& SpareRooms() {
    static std::vector<CTrueRatingsInPlay::CRoom> rooms;
    return rooms;
}

// ---- Round trips kept ------------------------------------------------------------------------
// Most players of a game played the day before as well, and nothing of their ratings has moved
// since. In a bulk run each stored player's round trip is kept with the mark of the moment he
// was taken: while nothing has marked him beyond his play state since, he shows what he showed
// then (looked-at ratings are no play state) and his truth is the same (it is worked out from
// bytes of his that a look or a game's loan never changes), so neither is worked out or read
// again, and only the grades that differ between the two are written.

struct CKeptRoundTrip {
    PlayerMark mark = 0;
    const CPlayer* object = nullptr;
    unsigned differing = 0; // the looked-at ratings that differ between the view and the truth
    unsigned rooms = 0;     // the rooms that point at its bytes: while any does, it stays
};

// By player id; the bytes of each: what he showed (ShownBytes), then all that his truth writes
// (TruthBytes, the looked-at ratings first).
std::vector<CKeptRoundTrip> g_keptTrips;
// Grown without being filled: a place is written before anything reads it (its object is
// null until then).
std::vector<unsigned char, CUnfilledLargeBlockAllocator<unsigned char>> g_keptTripBytes;

std::size_t KeptTripSize() { return ShownBytes() + TruthBytes(); }

// The player's place, for a stored player in a bulk run; otherwise none.
CKeptRoundTrip* KeptTripOf(const CPlayer& player) {
    const int id = player.m_id;
    if (id < 1 || !ArePlayerMarksTrusted() || StoredPlayerObject(id) != &player)
        return nullptr;
    const auto place = static_cast<std::size_t>(id);
    if (place >= g_keptTrips.size()) {
        // Room for the whole store at once: every place is a few hundred bytes.
        const std::size_t places = std::max(place, g_allPlayers.size()) + 1;
        g_keptTrips.resize(places);
        g_keptTripBytes.resize(places * KeptTripSize());
    }
    return &g_keptTrips[place];
}

unsigned char* KeptTripBytes(std::size_t place) { return g_keptTripBytes.data() + place * KeptTripSize(); }

unsigned char* KeptTripBytes(const CPlayer& player) { return KeptTripBytes(static_cast<std::size_t>(player.m_id)); }

#ifndef NDEBUG
// A kept round trip must be the one his bytes give now: otherwise a routine changed him without
// marking him.
void CheckKeptTrip(CPlayer& player, const unsigned char* kept) {
    auto worked = std::make_unique<CPlayer>(player);
    worked->m_id = 0; // nothing kept or marked by id
    ComputeTrueRatings(*worked);
    const unsigned char* truth = kept + ShownBytes();
    bool same = HoldsShown(player, kept);
    VisitViewOutputs(*worked, [&truth, &same](const auto& field) {
        same = same && std::memcmp(&field, truth, sizeof field) == 0;
        truth += sizeof field;
    });
    if (!same)
        StopForUnmarkedChange(player.m_id);
}
#endif

// The player in his truth as the kept round trip has it; marked where that changes him.
[[gnu::always_inline]] inline void PutInKeptTruth(CPlayer& player, const CKeptRoundTrip& kept,
                                                  const unsigned char* bytes) {
    const unsigned char* truth = bytes + ShownBytes();
    if (kept.differing != 0) {
        WriteShown(player, truth, kept.differing);
        MarkPlayerChanged(player);
    }
    const unsigned char* lines = truth + ShownBytes();
    if (std::memcmp(&player.m_recentBatting, lines, sizeof player.m_recentBatting) != 0 ||
        std::memcmp(&player.m_recentPitching, lines + sizeof player.m_recentBatting,
                    sizeof player.m_recentPitching) != 0) {
        std::memcpy(&player.m_recentBatting, lines, sizeof player.m_recentBatting);
        std::memcpy(&player.m_recentPitching, lines + sizeof player.m_recentBatting, sizeof player.m_recentPitching);
        MarkPlayerPlayStateChanged(player);
    }
}
} // namespace

void CTrueRatingsInPlay::Take(const std::vector<CPlayer*>& players) {
    // Without the coaches and scouts system every look writes the truth: nothing to do.
    if (!g_league || g_league->m_isCoachSystemOn == 0)
        return;
    const std::size_t shownBytes = ShownBytes();
    // The room of an earlier game, grown once for all of these.
    if (m_room.players.capacity() == 0 && !SpareRooms().empty()) {
        m_room = std::move(SpareRooms().back());
        SpareRooms().pop_back();
    }
    m_room.players.reserve(m_room.players.size() + players.size());
    for (CPlayer* player : players) {
        if (player == nullptr)
            continue;
        // Taken before the loan: he has shown these bytes since at least this mark.
        const PlayerMark taken = CurrentPlayerMarkBesideLoans();
        const CPlayerLoan::CLent loan = m_loan.Lend(*player);
        CKeptRoundTrip* kept = KeptTripOf(*player);
        if (kept != nullptr && kept->object == player && IsPlayerUnchangedBeyondPlayStateSince(player->m_id, kept->mark)) {
            // The room points at the kept bytes, which stay as they are until it forgets him.
            const unsigned char* bytes = KeptTripBytes(*player);
#ifndef NDEBUG
            CheckKeptTrip(*player, bytes);
#endif
            ++kept->rooms;
            m_room.players.push_back(
                CTaken{player, static_cast<std::size_t>(player->m_id), kept->differing, true, loan});
            PutInKeptTruth(*player, *kept, bytes);
        } else if (kept != nullptr && kept->rooms == 0) {
            // His round trip is worked out in its kept place, which the room points at.
            unsigned char* bytes = KeptTripBytes(*player);
            unsigned char* truth = bytes + shownBytes;
            CopyShown(*player, bytes);
            if (const unsigned char* found = KeptTruthOrWorkedOut(*player)) {
                // His truth kept for his bytes as they are: copied, and written where it differs.
                std::memcpy(truth, found, TruthBytes());
                *kept = CKeptRoundTrip{taken, player, DifferingFields(*player, bytes, truth), 1};
                PutInKeptTruth(*player, *kept, bytes);
            } else {
                // Worked out into him (his ratings moved since his truth was last kept).
                CopyViewOutputs(*player, truth);
                *kept = CKeptRoundTrip{taken, player, DifferingFields(*player, bytes, truth), 1};
            }
            m_room.players.push_back(
                CTaken{player, static_cast<std::size_t>(player->m_id), kept->differing, true, loan});
        } else {
            // Not of the store, or taken twice (the kept round trip a room points at stays as
            // it is): his rows in the room.
            const std::size_t at = m_room.bytes.size();
            m_room.bytes.resize(at + 2 * shownBytes);
            unsigned char* shown = m_room.bytes.data() + at;
            unsigned char* truth = shown + shownBytes;
            CopyShown(*player, shown);
            ComputeTrueRatings(*player);
            CopyShown(*player, truth);
            m_room.players.push_back(CTaken{player, at, DifferingFields(*player, shown, truth), false, loan});
        }
        CPlayerLoan::Written(m_room.players.back().loan);
    }
}

unsigned char* CTrueRatingsInPlay::RowOf(const CTaken& taken) {
    return taken.kept ? KeptTripBytes(taken.at) : m_room.bytes.data() + taken.at;
}

void CTrueRatingsInPlay::GiveBack() {
    const std::size_t shownBytes = ShownBytes();
    for (std::size_t i = 0; i < m_room.players.size(); ++i) {
        const CTaken& taken = m_room.players[i];
        CPlayer& player = *taken.player;
        const unsigned char* shown = RowOf(taken);
        // A player whose ratings the game changed keeps them, marked. One nothing has marked
        // since the loan holds what it wrote.
        const bool asLent = CPlayerLoan::IsAsLent(taken.loan);
#ifndef NDEBUG
        if (asLent && !HoldsShown(player, shown + shownBytes))
            StopForUnmarkedChange(player.m_id);
#endif
        if (!asLent && !HoldsShown(player, shown + shownBytes))
            continue;
        if (taken.differing != 0)
            WriteShown(player, shown, taken.differing);
        CPlayerLoan::GiveBack(taken.loan);
    }
    Forget();
}

void CTrueRatingsInPlay::Swap() {
    const std::size_t shownBytes = ShownBytes();
    std::vector<unsigned char> now(shownBytes);
    for (CTaken& taken : m_room.players) {
        // What the room holds of him is about to change: his own copy, off his kept round trip.
        if (taken.kept) {
            const unsigned char* bytes = KeptTripBytes(taken.at);
            const std::size_t at = m_room.bytes.size();
            m_room.bytes.insert(m_room.bytes.end(), bytes, bytes + 2 * shownBytes);
            --g_keptTrips[taken.at].rooms;
            taken = CTaken{taken.player, at, taken.differing, false, taken.loan};
        }
        CPlayer& player = *taken.player;
        unsigned char* shown = m_room.bytes.data() + taken.at;
        CopyShown(player, now.data());
        WriteShown(player, shown);
        std::memcpy(shown, now.data(), shownBytes);
        MarkPlayerChanged(player);
    }
}

void CTrueRatingsInPlay::Forget() {
    for (const CTaken& taken : m_room.players) {
        if (taken.kept)
            --g_keptTrips[taken.at].rooms;
    }
    m_room.players.clear();
    m_room.bytes.clear();
    if (m_room.players.capacity() != 0 && SpareRooms().size() < MAX_SPARE_ROOMS) {
        SpareRooms().push_back(std::move(m_room));
        m_room = {};
    }
    m_loan.Close();
}

CTrueRatingsInPlay::~CTrueRatingsInPlay() { Forget(); }
