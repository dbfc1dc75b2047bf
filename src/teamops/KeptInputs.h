// The inputs of a team's kept result, read again part by part: what a routine read of the team
// and of each listed player, kept with the mark of the moment it was read (league/PlayerMarks.h).
// A player's part begins with the bytes a change of his play state may change; the rest of it
// follows from what only a wider change writes. So with trusted marks a player unmarked since
// needs no read, one marked for his play state alone only his first bytes, and only the others
// are read whole.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "common/helpers.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/StoredPlayers.h"
#include "league/Team.h"

struct CKeptInputs {
    std::vector<unsigned char> bytes; // the team's part, then one part per listed player
    std::vector<int> ids;             // of the listed players, in the list's order
    PlayerMark mark = 0;
};

// Writes fields one after another into a buffer sized beforehand.
class CInputWriter {
public:
    explicit CInputWriter(unsigned char* next) : m_next(next) {}
    template <class T> void operator()(const T& field) {
        std::memcpy(m_next, &field, sizeof field);
        m_next += sizeof field;
    }

private:
    unsigned char* m_next;
};

// Asks the memory early for the fields (a visits' Prefetch).
template <class... Fields> void PrefetchFields(const Fields&... fields) {
    (PrefetchBytes(&fields, sizeof fields), ...);
}

template <class Visit> std::size_t BytesOf(Visit&& visit) {
    std::size_t size = 0;
    auto count = [&size](const auto& field) { size += sizeof field; };
    visit(count);
    return size;
}

// The visits: VisitTeam(team, write) the team's part; VisitPlayState(player, write) the first
// bytes of a player's part, VisitRest(player, write) the others; Prefetch(player, whole) asks
// the memory early for what the play-state visit reads of him, and with whole set for what
// the rest reads as well (it changes nothing). Every player's part has the same size. Made
// once (InputVisits), as a static of its user.
template <class VisitTeam, class VisitPlayState, class VisitRest, class Prefetch> struct CInputVisits {
    VisitTeam team;
    VisitPlayState playState;
    VisitRest rest;
    Prefetch prefetch;
    std::size_t playStateBytes = 0;
    std::size_t playerBytes = 0;

    std::size_t TeamBytes(const CTeam& t) const {
        return BytesOf([&](auto& count) { team(t, count); });
    }
    // The inputs of the team and its listed players as they stand.
    std::vector<unsigned char> Read(const CTeam& t) const {
        std::vector<unsigned char> bytes(TeamBytes(t) + playerBytes * t.m_players.size());
        CInputWriter write(bytes.data());
        team(t, write);
        for (const CPlayer* player : t.m_players) {
            playState(*player, write);
            rest(*player, write);
        }
        return bytes;
    }
};

template <class VisitTeam, class VisitPlayState, class VisitRest, class Prefetch>
CInputVisits<VisitTeam, VisitPlayState, VisitRest, Prefetch>
InputVisits(VisitTeam team, VisitPlayState playState, VisitRest rest, Prefetch prefetch) {
    CInputVisits<VisitTeam, VisitPlayState, VisitRest, Prefetch> visits{team, playState, rest, prefetch};
    const CPlayer sizer{};
    visits.playStateBytes = BytesOf([&](auto& count) { playState(sizer, count); });
    visits.playerBytes = visits.playStateBytes + BytesOf([&](auto& count) { rest(sizer, count); });
    return visits;
}

// Keeps the inputs as they stand, read at this mark (taken before whatever wrote them last ran,
// or later: a player marked after it is read again).
template <class Visits>
void KeepInputs(CKeptInputs& kept, const CTeam& team, const Visits& visits, PlayerMark mark) {
    kept.bytes = visits.Read(team);
    kept.ids.clear();
    for (const CPlayer* player : team.m_players)
        kept.ids.push_back(player->m_id);
    kept.mark = mark;
}

// Whether the team's inputs are the kept ones. A match holds from the moment it began, so the
// kept inputs then count as read at that mark: the next compare reads only who is marked after.
template <class Visits> bool AreKeptInputs(CKeptInputs& kept, const CTeam& team, const Visits& visits) {
    if (kept.bytes.empty())
        return false;
    if (!ArePlayerMarksTrusted())
        return visits.Read(team) == kept.bytes;
    const PlayerMark now = CurrentPlayerMark();
    // The players listed then, in the same order: told by the objects of the kept ids, with no
    // look at a player's record.
    const std::vector<int>& ids = kept.ids;
    if (team.m_players.size() != ids.size())
        return false;
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == 0 || StoredPlayerObject(ids[i]) != team.m_players[i])
            return false;
    const std::size_t head = visits.TeamBytes(team);
    const std::size_t perPlayer = visits.playerBytes;
    const std::size_t playStateBytes = visits.playStateBytes;
    if (kept.bytes.size() != head + perPlayer * ids.size())
        return false;
    static std::vector<unsigned char> part;
    part.resize(std::max(head, perPlayer));
    CInputWriter writeHead(part.data());
    visits.team(team, writeHead);
    if (std::memcmp(part.data(), kept.bytes.data(), head) != 0)
        return false;
    // Who is read again, told by the marks alone; then read, each player's bytes asked for a
    // few players ahead: they lie in cold records.
    struct CToRead {
        std::size_t index;
        bool whole;
    };
    static std::vector<CToRead> toRead;
    toRead.clear();
    const CPlayerMarksView marks;
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (const EPlayerChange change = marks.ChangeSince(ids[i], kept.mark); change != EPlayerChange::NONE)
            toRead.push_back({i, change == EPlayerChange::BEYOND});
    const bool same = VisitPrefetchingAhead(
        toRead.size(),
        [&](std::size_t k) { visits.prefetch(*team.m_players[toRead[k].index], toRead[k].whole); },
        [&](std::size_t k) {
            const std::size_t i = toRead[k].index;
            const CPlayer& player = *team.m_players[i];
            CInputWriter write(part.data());
            visits.playState(player, write);
            std::size_t size = playStateBytes;
            if (toRead[k].whole) {
                visits.rest(player, write);
                size = perPlayer;
            }
            return std::memcmp(part.data(), kept.bytes.data() + head + i * perPlayer, size) == 0;
        });
    if (!same)
        return false;
    kept.mark = now;
    return true;
}
