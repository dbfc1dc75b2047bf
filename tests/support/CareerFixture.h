// Players with given career totals for the career leaders tests: active players in
// g_allPlayers and retired players in a hand-made retired.dat, each total spread over the
// stored seasons so that no season field overflows.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "league/Player.h"
#include "league/PlayerRecord.h"
#include "platform/paths.h"
#include "support/LeagueFixtures.h"

struct CCareer {
    std::string last;
    std::string first = "Joe";
    bool pitcher = false;
    int atBats = 0;
    int hits = 0;
    int homeRuns = 0;
    int rbi = 0;
    int doubles = 0;
    int triples = 0;
    int walks = 0;
    int runs = 0;
    int stolenBases = 0;
    int innings = 0;
    int earnedRuns = 0;
    int wins = 0;
    int losses = 0;
    int strikeouts = 0;
    int completeGames = 0;
    int shutouts = 0;
    int saves = 0;
};

namespace careerfixture {
// At most 200 of a total in each stored season, from the first season on.
template <class Row, class Field>
void Spread(Row (&rows)[CPlayerRecord::HISTORY_ROWS], Field Row::*field, int total) {
    for (Row& row : rows) {
        const int part = total < 200 ? total : 200;
        row.*field = static_cast<Field>(part);
        total -= part;
    }
}

// A name into a record's fixed field: a name as long as the field fills it with no end mark.
template <std::size_t N> void PutName(char (&field)[N], const std::string& name) {
    std::memset(field, 0, N);
    std::memcpy(field, name.data(), name.size() < N ? name.size() : N);
}
} // namespace careerfixture

inline void SetCareer(CPlayerRecord& r, const CCareer& c) {
    using careerfixture::Spread;
    careerfixture::PutName(r.m_firstName, c.first);
    careerfixture::PutName(r.m_lastName, c.last);
    r.m_isPitcher = c.pitcher ? 1 : 0;
    r.m_position = static_cast<int16_t>(c.pitcher ? 1 : 2);
    Spread(r.m_battingHistory, &CBattingSeason::m_atBats, c.atBats);
    Spread(r.m_battingHistory, &CBattingSeason::m_hits, c.hits);
    Spread(r.m_battingHistory, &CBattingSeason::m_homeRuns, c.homeRuns);
    Spread(r.m_battingHistory, &CBattingSeason::m_rbi, c.rbi);
    Spread(r.m_battingHistory, &CBattingSeason::m_doubles, c.doubles);
    Spread(r.m_battingHistory, &CBattingSeason::m_triples, c.triples);
    Spread(r.m_battingHistory, &CBattingSeason::m_walks, c.walks);
    Spread(r.m_battingHistory, &CBattingSeason::m_runs, c.runs);
    Spread(r.m_battingHistory, &CBattingSeason::m_stolenBases, c.stolenBases);
    Spread(r.m_pitchingHistory, &CPitchingSeason::m_innings, c.innings);
    Spread(r.m_pitchingHistory, &CPitchingSeason::m_earnedRuns, c.earnedRuns);
    Spread(r.m_pitchingHistory, &CPitchingSeason::m_wins, c.wins);
    Spread(r.m_pitchingHistory, &CPitchingSeason::m_losses, c.losses);
    Spread(r.m_pitchingHistory, &CPitchingSeason::m_strikeouts, c.strikeouts);
    Spread(r.m_pitchingHistory, &CPitchingSeason::m_completeGames, c.completeGames);
    Spread(r.m_pitchingHistory, &CPitchingSeason::m_shutouts, c.shutouts);
    Spread(r.m_pitchingHistory, &CPitchingSeason::m_saves, c.saves);
}

// A player of g_allPlayers (m_isRetiring 0, as the league's players carry it).
inline CPlayer& AddActiveCareer(CTestPlayers& players, int id, const CCareer& career) {
    CPlayer& player = players.Add(id);
    SetCareer(player, career);
    return player;
}

// retired.dat of the current league: the count in slot 0, then the records with the retired
// mark set, then any extra bytes. A count of -1 stands for the number of records.
inline void WriteRetiredCareers(const std::vector<CCareer>& careers, int32_t count = -1,
                                const std::string& extra = "") {
    if (count < 0)
        count = static_cast<int32_t>(careers.size());
    std::string bytes(PLAYER_RECORD_SIZE, '\0');
    std::memcpy(bytes.data(), &count, sizeof count);
    int slot = 1;
    for (const CCareer& career : careers) {
        CPlayerRecord record{};
        SetCareer(record, career);
        record.m_id = static_cast<int16_t>(slot++);
        record.m_isRetiring = 1;
        bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
    }
    bytes += extra;
    std::ofstream(ResolvePath(LeaguePath("retired.dat")), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
