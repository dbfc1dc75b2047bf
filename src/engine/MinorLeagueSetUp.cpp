// The set-up of a farm game: scratch teams copied from the level's roster slots and filled up
// with generated players, the computer's staff, charts and batting orders for them, the
// starters by rest, designated-hitter lineups against the other starter's hand, the fielders,
// the games counted and the pitch limits of the day.
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "common/helpers.h"
#include "engine/Game.h"
#include "engine/MinorLeagueGame.h"
#include "league/League.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "teamops/AutoLineups.h"
#include "teamops/PlayerGeneration.h"
#include "teamops/RosterIndex.h"
#include "teamops/RosterLevels.h"

namespace {
// The minimum count of each position key a farm team plays with, in the order they are filled.
struct CKeyMinimum {
    int key;
    int count;
};
constexpr CKeyMinimum KEY_MINIMUMS[] = {
    {POSITION_KEY_STARTER, 5},  {POSITION_KEY_MIDDLE_RELIEVER, 5}, {POSITION_KEY_CLOSER, 1},
    {POSITION_CATCHER, 2},      {POSITION_FIRST_BASE, 1},          {POSITION_SECOND_BASE, 1},
    {POSITION_THIRD_BASE, 1},   {POSITION_SHORTSTOP, 1},           {POSITION_LEFT_FIELD, 1},
    {POSITION_CENTER_FIELD, 1}, {POSITION_RIGHT_FIELD, 1},
};

// The players of each position key, counted once and kept up to date as fillers join.
class CKeyCounts {
public:
    explicit CKeyCounts(const CTeam& team) {
        for (const CPlayer* player : team.m_players)
            Add(*player);
    }
    void Add(const CPlayer& player) {
        // Only the keys a minimum asks for are counted; a damaged position counts for none.
        const int key = GetPlayerPositionKey(player);
        if (key >= 0 && key < KEYS)
            ++m_counts[key];
    }
    int Of(int key) const { return key >= 0 && key < KEYS ? m_counts[key] : 0; }

private:
    static constexpr int KEYS = POSITION_KEY_CLOSER + 1;
    int m_counts[KEYS] = {};
};

// The records are mostly cold: asking for the bytes the charts and orders read, for the whole
// roster at once, lets their misses overlap instead of waiting on them one player at a time.
void PrefetchSetUpBytes(const CTeam& team) {
    for (const CPlayer* player : team.m_players) {
        if (player == nullptr)
            continue;
        const auto* record = reinterpret_cast<const char*>(&player->Record());
        // Identity, position, ratings and values; the pitching ratings; the roles and statuses.
        PrefetchBytes(record + offsetof(CPlayerRecord, m_lastName),
                      offsetof(CPlayerRecord, m_battingLastWeek) - offsetof(CPlayerRecord, m_lastName));
        PrefetchBytes(record + offsetof(CPlayerRecord, m_battingAsPinchHitter),
                      offsetof(CPlayerRecord, m_pitchingLastWeek) -
                          offsetof(CPlayerRecord, m_battingAsPinchHitter));
        PrefetchBytes(record + offsetof(CPlayerRecord, m_awardCounts),
                      sizeof(CPlayerRecord) - offsetof(CPlayerRecord, m_awardCounts));
    }
    // What is found by his id, itself one of the bytes asked for above, is asked for once
    // every id is on its way, not one player's wait after another: the lines kept for him,
    // which the game's derivations compare, and his change marks, by which marking a
    // lineup's starters takes his lines as derived.
    for (const CPlayer* player : team.m_players)
        if (player != nullptr) {
            PrefetchRatingLines(*player);
            PrefetchPlayerMarks(player->m_id);
        }
}

// As FindLineupPlayer, through the index.
CPlayer* InLineupSlot(const CRosterIndex& roster, const CTeam& team, int slot) {
    const int id = slot >= 0 && slot < LINEUP_SLOTS ? LineupSlot(team, slot).m_playerId : 0;
    return id == 0 ? nullptr : roster.Find(id);
}

// Fillers take ids above every id of the league, so no lookup can mistake one for a player.
int FirstFillerId() { return std::max<int>(FIRST_FILLER_ID, static_cast<int>(g_allPlayers.size()) + 1); }

// Room for a level's listed players and its fillers.
constexpr std::size_t LISTED_ROOM = 64;

// The fillers of finished games, kept for the next ones: a season draws tens of thousands of
// fillers, and a large record freshly allocated each time costs more than blanking one. Two
// full teams of fillers are as many as a game can use.
constexpr std::size_t MAX_SPARE_FILLERS = 2 * MINOR_ROSTER_MINIMUM;
std::vector<std::unique_ptr<CPlayer>>& SpareFillers() {
    static std::vector<std::unique_ptr<CPlayer>> s_spares;
    return s_spares;
}

// The record's bytes a filler's life writes: from the identity to the history, and from the
// awards to the end. The reroll draws ratings and the farm game credits its game and farm
// lines only, so the season, split and fielding lines, the history and the logs before and
// between them stay as a new player has them (most of the record's bytes).
struct CByteSpan {
    std::size_t offset;
    std::size_t size;
};
constexpr CByteSpan FILLER_WRITTEN_SPANS[] = {
    {offsetof(CPlayerRecord, m_lastName),
     offsetof(CPlayerRecord, m_battingHistory) - offsetof(CPlayerRecord, m_lastName)},
    {offsetof(CPlayerRecord, m_awardCounts), sizeof(CPlayerRecord) - offsetof(CPlayerRecord, m_awardCounts)},
};

// A used filler made a new player again: the spans its life wrote and the transient part.
void BlankUsedFiller(CPlayer& filler) {
    auto* record = reinterpret_cast<unsigned char*>(&filler.Record());
    for (const CByteSpan& span : FILLER_WRITTEN_SPANS)
        std::memset(record + span.offset, 0, span.size);
    // The id is blank by now: no change is marked on the player the filler was.
    filler.ClearTransient();
#ifndef NDEBUG
    // Whatever else a filler's life wrote would go on into the next filler.
    static const CPlayer s_blank;
    if (std::memcmp(&filler.Record(), &s_blank.Record(), sizeof(CPlayerRecord)) != 0) {
        std::fprintf(stderr, "A filler's record was written outside the spans blanked for the next one.\n");
        std::abort();
    }
#endif
}

// A blank player, as a new one comes, for a filler to be drawn into.
std::unique_ptr<CPlayer> TakeBlankFiller() {
    std::vector<std::unique_ptr<CPlayer>>& spares = SpareFillers();
    if (spares.empty())
        return std::make_unique<CPlayer>();
    std::unique_ptr<CPlayer> filler = std::move(spares.back());
    spares.pop_back();
    BlankUsedFiller(*filler);
    return filler;
}

} // namespace

void CMinorLeagueGame::SetUpTeams(const CTeam& homeOrganization, const CTeam& visitingOrganization) {
    const CSlotRange levelSlots = RosterLevelSlots(RosterLevelOfMinorLevel(m_minorLevel));
    // The organisations for their level's roster slots (their staff plays no part).
    const CTeam* organizations[2] = {};
    organizations[VISITORS] = &visitingOrganization;
    organizations[HOME] = &homeOrganization;

    m_ready = true;
    int nextFillerId = FirstFillerId();
    m_generatedPlayers.reserve(MAX_SPARE_FILLERS);
    for (int side : {VISITORS, HOME}) {
        m_teams[side] = TakeKeptTeam(side);
        CTeam& team = *m_teams[side];
        // The lists of a new team grow once, not push by push.
        team.m_players.reserve(LISTED_ROOM);
        team.m_candidates.reserve(LISTED_ROOM);
        int slot = ACTIVE_ROSTER_SLOTS.first;
        for (int i = levelSlots.first; i < levelSlots.end() && slot < ACTIVE_ROSTER_SLOTS.end(); ++i)
            if (const int id = organizations[side]->GetPlayerSlot(i); id != 0)
                team.SetPlayerSlot(slot++, id);
        team.BuildActiveRosterList();
        // What the game does to the organisation's players is marked on them as it closes
        // (nothing reads a mark of theirs before then).
        PrefetchSetUpBytes(team);
        // The game plays on what they are, not on the view of them a screen left.
        m_trueRatings.Take(team.m_players);
        m_levelSizes[side] = static_cast<int>(team.m_players.size());
        FillUpTeam(team, nextFillerId);
        team.AutoSetPitchingStaff(false);
        AutoSetDesignatedHitterDepthCharts(team);
        // The game plays one batting order, built once its starters are known.
        MarkAllLineupStarters(team);
    }
    // The new teams' own tendencies: all "Normal" (a hit-and-run weight of 4).
    CopyManagerTendencies();
    if (m_levelSizes[VISITORS] == 0 && m_levelSizes[HOME] == 0)
        m_ready = false;
}

void CMinorLeagueGame::FillUpTeam(CTeam& team, int& nextFillerId) {
    CKeyCounts counts(team);
    for (const CKeyMinimum& minimum : KEY_MINIMUMS)
        for (int count = counts.Of(minimum.key); count < minimum.count; ++count) {
            AddFiller(team, minimum.key, nextFillerId);
            counts.Add(*team.m_players.back());
        }
    while (static_cast<int>(team.m_players.size()) < MINOR_ROSTER_MINIMUM)
        AddFiller(team, RandomInt(8) + 1, nextFillerId);
}

void CMinorLeagueGame::AddFiller(CTeam& team, int key, int& nextFillerId) {
    std::unique_ptr<CPlayer> filler = TakeBlankFiller();
    RerollPlayer(m_minorLevel, key, nextFillerId++, &team, *filler);
    team.m_players.push_back(filler.get());
    m_generatedPlayers.push_back(std::move(filler));
}

void CMinorLeagueGame::ReleaseFillers() {
    std::vector<std::unique_ptr<CPlayer>>& spares = SpareFillers();
    for (std::unique_ptr<CPlayer>& filler : m_generatedPlayers)
        if (spares.size() < MAX_SPARE_FILLERS)
            spares.push_back(std::move(filler));
    m_generatedPlayers.clear();
}

CPlayer* CMinorLeagueGame::ChooseStartingPitcher(int team) {
    CTeam& side = *m_teams[team];
    // The first rested starter with a value as a starter, else the first rested starter.
    for (CPlayer* player : side.m_players)
        if (player->m_pitcherRole == 1 && player->m_overallValues[0] != 0 && HasNotPitchedInFiveDays(*player))
            return player;
    for (CPlayer* player : side.m_players)
        if (player->m_pitcherRole == 1 && HasNotPitchedInFiveDays(*player))
            return player;
    m_currentTeam = &side;
    return side.FindPlayer(FindSubstituteForPosition(POSITION_PITCHER));
}

// Whether FillLineupHoles would change the order: a slot whose player is missing or injured,
// or a position nobody holds (the current team is the side's).
bool CMinorLeagueGame::HasLineupHole(const CRosterIndex& roster, const CTeam& side) const {
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        const CPlayer* player = InLineupSlot(roster, side, slot);
        if (player != nullptr && player->m_healthStatus == GAME_STATUS_INJURED)
            return true;
    }
    return FindOpenPosition() != 0;
}

void CMinorLeagueGame::SetUpLineup(int team) {
    CTeam& side = *m_teams[team];
    const CPlayer* opposingStarter = m_teams[1 - team]->m_fielders[0];
    const bool leftHander = opposingStarter != nullptr && opposingStarter->m_throws == 'L';
    const int order = LineupIndex(leftHander, true);
    BuildMarkedLineup(side, leftHander, true);
    const CRosterIndex roster(side);
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        const CLineupEntry* stored = side.LineupEntry(order, slot);
        CGameLineupEntry& entry = LineupSlot(side, slot);
        entry = CGameLineupEntry{};
        if (stored == nullptr || stored->m_position > POSITION_PINCH_RUNNER ||
            (stored->m_playerId != 0 && roster.Find(stored->m_playerId) == nullptr))
            continue;
        entry.m_playerId = static_cast<int16_t>(stored->m_playerId);
        entry.m_position = stored->m_position;
    }

    // A utility player of the depth chart starts by his share of starts, or for a regular who
    // plays hurt.
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        CGameLineupEntry& entry = LineupSlot(side, slot);
        const CPlayer* regular = entry.m_playerId != 0 ? roster.Find(entry.m_playerId) : nullptr;
        if (regular == nullptr)
            continue;
        for (int e = 2; e < DEPTH_CHART_ENTRIES; ++e) {
            const CDepthChartEntry* utility = side.DepthChartEntry(order, entry.m_position, e);
            if (utility == nullptr || utility->m_playerId == 0 || roster.Find(utility->m_playerId) == nullptr)
                continue;
            const bool starts =
                RandomInt(100) + 1 <= utility->m_startingPct || (regular->m_playingHurt && CoinFlip());
            if (!starts || IsPlayerInLineup(utility->m_playerId, &side))
                continue;
            entry.m_playerId = static_cast<int16_t>(utility->m_playerId);
            break;
        }
    }

    // Missing or unavailable players replaced. Most days the order has nobody missing or hurt
    // and every position held, and the search for holes is spared.
    m_currentTeam = &side;
    if (HasLineupHole(roster, side))
        FillLineupHolesAroundStarter(side);
    m_pitcherBattingSlot[team] = PITCHER_SLOT_DESIGNATED_HITTER;
}

void CMinorLeagueGame::PlaceLineupInField(int team) {
    CTeam& side = *m_teams[team];
    CPlayer* starter = side.m_fielders[0];
    const CRosterIndex roster(side);
    for (int i = 1; i < 10; ++i)
        side.m_fielders[i] = nullptr;
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        const int position = LineupSlot(side, slot).m_position;
        CPlayer* player = InLineupSlot(roster, side, slot);
        if (player == nullptr)
            continue;
        if (position >= POSITION_CATCHER && position <= POSITION_DESIGNATED_HITTER) {
            side.m_fielders[position - 1] = player;
            player->m_gamePosition = static_cast<uint8_t>(position);
            player->m_gamePositions[1] = static_cast<int16_t>(position);
        }
    }
    if (starter != nullptr) {
        starter->m_gamePosition = POSITION_PITCHER;
        starter->m_gamePositions[1] = POSITION_PITCHER;
        ++starter->m_gamePitching.m_games;
        ++starter->m_gamePitching.m_gamesStarted;
        CountMinorLeaguePitcherGame(*starter, true);
    }
    for (CPlayer* player : side.m_players)
        if (player->m_isPitcher)
            ComputeMinorLeaguePitchLimit(*player);
    // In the game from here on, as MarkLineupInGame marks a lineup.
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
        if (CPlayer* player = InLineupSlot(roster, side, slot)) {
            m_slotPlayers[team][slot].push_back(player);
            CountMinorLeagueBatterGame(*player);
            MarkInGame(*player);
        }
}
