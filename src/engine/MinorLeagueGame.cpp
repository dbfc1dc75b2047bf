// The farm game's life: built by the set-up (MinorLeagueSetUp.cpp), played on the shared
// loop, its decisions credited to the farm lines, and closed with the players' statuses and
// pitches of the day. Also the farm lines' crediting behind the statistics seam, their
// derived figures, the pitch limits of farm pitchers and the finish step of a major-league
// game that plays the three farm games.
#include "engine/MinorLeagueGame.h"
#include "engine/PlayTimer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "common/SharedDraws.h"
#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/Team.h"
#include "league/startup.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
template <typename T> void AddSaturated(T& counter, int amount) {
    counter = static_cast<T>(std::min<int>(counter + amount, std::numeric_limits<T>::max()));
}

bool IsValidLevel(int level) { return level >= MINOR_LEVEL_AAA && level <= MINOR_LEVEL_A; }

// The farm game's statistics: the game lines as every game keeps them, and the same counters
// in the farm line of the game's level. Nothing else: no fielding, season or team line.
class CMinorLeagueStatistics : public CGameStatistics {
public:
    void CreditBatterEvent(CGameState& game, const CBatterCredit& credit) override {
        CGameStatistics::CreditBatterEvent(game, credit);
        if (game.m_batter == nullptr || !IsValidLevel(game.m_minorLevel))
            return;
        AddBatterCredit(game.m_batter->m_minorBatting[game.m_minorLevel - 1], credit);
        RecomputeMinorBattingAverages(*game.m_batter, game.m_minorLevel);
    }

    void CreditPitcherEvent(CGameState& game, const CPitcherCredit& credit, CPlayer& pitcher) override {
        CGameStatistics::CreditPitcherEvent(game, credit, pitcher);
        if (!IsValidLevel(game.m_minorLevel))
            return;
        // The spare counters (wild pitches, balks) stay in the game line.
        CPitcherCredit farm = credit;
        farm.wildPitches = 0;
        farm.balks = 0;
        AddPitcherCredit(pitcher.m_minorPitching[game.m_minorLevel - 1], farm);
        RecomputeMinorPitchingAverages(pitcher, game.m_minorLevel);
    }

    void CreditRunnerEvent(CGameState& game, int runs, int stolenBases, int caughtStealing,
                           CPlayer& runner) override {
        CGameStatistics::CreditRunnerEvent(game, runs, stolenBases, caughtStealing, runner);
        if (!IsValidLevel(game.m_minorLevel))
            return;
        CBattingLine& line = runner.m_minorBatting[game.m_minorLevel - 1];
        line.m_runs = static_cast<uint8_t>(line.m_runs + runs);
        line.m_stolenBases = static_cast<uint8_t>(line.m_stolenBases + stolenBases);
        line.m_caughtStealing = static_cast<uint8_t>(line.m_caughtStealing + caughtStealing);
    }
};

CMinorLeagueStatistics& MinorLeagueStatistics() {
    static CMinorLeagueStatistics s_statistics;
    return s_statistics;
}

// Nobody listens to a farm game: every event is dropped and no text is built.
CGameAnnouncer& SilentAnnouncer() {
    static CGameAnnouncer s_silent;
    return s_silent;
}

// What a closed farm game leaves the next one: the room of its lists and its two scratch
// teams. A season plays thousands of farm games one after another, and allocating two dozen
// lists and two teams for each cost more than clearing them.
struct CKeptGameRoom {
    std::vector<CPlayer*> scoringLog;
    std::vector<CPlayer*> slotPlayers[2][LINEUP_SLOTS];
    std::vector<CPlayer*> pitchersUsed[2];
    std::unique_ptr<CTeam> teams[2];
    bool filled = false; // a closed game left its lists here
    bool held = false;   // a game holds the room now
};

CKeptGameRoom& KeptGameRoom() {
    static CKeptGameRoom s_room;
    return s_room;
}
} // namespace

// ---- Levels and lines ----------------------------------------------------------------------

int RosterLevelOfMinorLevel(int level) {
    switch (level) {
    case MINOR_LEVEL_AAA:
        return ROSTER_LEVEL_AAA;
    case MINOR_LEVEL_AA:
        return ROSTER_LEVEL_AA;
    case MINOR_LEVEL_A:
        return ROSTER_LEVEL_A;
    default:
        return 0;
    }
}

int MinorLevelOfRosterLevel(int rosterLevel) {
    for (int level = MINOR_LEVEL_AAA; level <= MINOR_LEVEL_A; ++level)
        if (RosterLevelOfMinorLevel(level) == rosterLevel)
            return level;
    return 0;
}

void RecomputeMinorBattingAverages(CPlayer& player, int level) {
    if (!IsValidLevel(level))
        return;
    CBattingLine& line = player.m_minorBatting[level - 1];
    line.m_totalBases =
        static_cast<uint16_t>(line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns);
    if (line.m_atBats > 0) {
        line.m_avg = static_cast<double>(line.m_hits) / line.m_atBats;
        line.m_slg = static_cast<double>(line.m_totalBases) / line.m_atBats;
    }
    // Times on base over plate appearances, as every batting line counts it.
    if (line.m_plateAppearances > 0)
        line.m_obp =
            static_cast<double>(line.m_hits + line.m_walks + line.m_hitByPitch) / line.m_plateAppearances;
}

void RecomputeMinorPitchingAverages(CPlayer& player, int level) {
    if (!IsValidLevel(level))
        return;
    CPitchingLine& line = player.m_minorPitching[level - 1];
    if (line.m_innings != 0 || line.m_thirds != 0)
        line.m_era = line.m_earnedRuns * 9 / InningsPitched(line);
    if (line.m_atBats > 0) {
        line.m_avgAgainst = static_cast<double>(line.m_hits) / line.m_atBats;
        line.m_slgAgainst =
            static_cast<double>(line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns) /
            line.m_atBats;
    }
    if (line.m_battersFaced > 0)
        line.m_obpAgainst =
            static_cast<double>(line.m_hits + line.m_walks + line.m_hitBatsmen) / line.m_battersFaced;
}

bool HasNotPitchedInFiveDays(const CPlayer& player) {
    // The five days read as one word and one byte: every game's set-up asks this of every
    // player of both sides.
    static_assert(sizeof player.m_recentPitches == 5);
    uint32_t first = 0;
    std::memcpy(&first, player.m_recentPitches, sizeof first);
    return (first | player.m_recentPitches[4]) == 0;
}

void ComputeMinorLeaguePitchLimit(CPlayer& player) {
    struct CBases {
        int first;
        int second;
    };
    static constexpr CBases STARTER[6] = {{75, 115},  {85, 155},  {95, 175},
                                          {105, 195}, {115, 215}, {125, 235}};
    static constexpr CBases RELIEVER[6] = {{65, 155}, {30, 55}, {35, 65}, {45, 75}, {55, 85}, {70, 105}};
    const bool starter = player.m_pitcherRole < 2;
    const int duration = starter ? player.m_durationAsStarter : player.m_durationAsReliever;
    // A damaged rating reads no table: the limit stays as it was.
    if (duration > 5)
        return;
    const CBases& bases = starter ? STARTER[duration] : RELIEVER[duration];
    // The last four days; the oldest entry is left out.
    int recent = 0;
    for (int day = 1; day < 5; ++day)
        recent += player.m_recentPitches[day];
    const int first = RandomInt(10) + bases.first;
    int second = RandomInt(10) + bases.second - recent;
    if (starter)
        second -= 20 * GetHeavyPitchingDay(player);
    int limit = std::min(first, second);
    if (limit <= 0)
        limit = 15;
    player.m_pitchLimit = static_cast<uint16_t>(limit);
}

// ---- The game ------------------------------------------------------------------------------

CMinorLeagueGame::CMinorLeagueGame(int homeTeam, int visitingTeam, int level)
    : CGameState(CListsUnreserved{}) {
    TakeKeptRoom();
    if (!BeginSetUp(level))
        return;
    // The organisations as stored; a missing file leaves one empty.
    CTeam organizations[2];
    organizations[VISITORS].Load(visitingTeam);
    organizations[HOME].Load(homeTeam);
    SetUp(organizations[HOME], organizations[VISITORS]);
}

CMinorLeagueGame::CMinorLeagueGame(const CTeam& homeOrganization, const CTeam& visitingOrganization,
                                   int level)
    : CGameState(CListsUnreserved{}) {
    TakeKeptRoom();
    if (BeginSetUp(level))
        SetUp(homeOrganization, visitingOrganization);
}

void CMinorLeagueGame::TakeKeptRoom() {
    CKeptGameRoom& room = KeptGameRoom();
    if (room.held || !room.filled) {
        ReserveLists();
        // The first game holds the room to fill it as it closes.
        m_holdsKeptRoom = !room.held;
        room.held = true;
        return;
    }
    room.held = true;
    m_holdsKeptRoom = true;
    m_scoringLog = std::move(room.scoringLog);
    for (int team = 0; team < 2; ++team) {
        for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
            m_slotPlayers[team][slot] = std::move(room.slotPlayers[team][slot]);
        m_pitchersUsed[team] = std::move(room.pitchersUsed[team]);
    }
}

std::unique_ptr<CTeam> CMinorLeagueGame::TakeKeptTeam(int side) {
    std::unique_ptr<CTeam> team;
    if (m_holdsKeptRoom)
        team = std::move(KeptGameRoom().teams[side]);
    if (!team)
        return std::make_unique<CTeam>();
    team->ResetAsNew();
    return team;
}

// The lists go on empty, with their room.
void CMinorLeagueGame::HandOnKeptRoom() {
    if (!m_holdsKeptRoom)
        return;
    CKeptGameRoom& room = KeptGameRoom();
    room.scoringLog = std::move(m_scoringLog);
    for (int team = 0; team < 2; ++team) {
        for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
            room.slotPlayers[team][slot] = std::move(m_slotPlayers[team][slot]);
        room.pitchersUsed[team] = std::move(m_pitchersUsed[team]);
        if (m_teams[team])
            room.teams[team] = std::move(m_teams[team]);
    }
    room.filled = true;
    room.held = false;
    m_holdsKeptRoom = false;
}

bool CMinorLeagueGame::BeginSetUp(int level) {
    m_minorLevel = level;
    m_statistics = &MinorLeagueStatistics();
    m_announcer = &SilentAnnouncer();
    m_screen = &DefaultGameScreen();
    m_stories = &DefaultGameStories();
    m_quickSim = true;
    m_balls = m_strikes = m_outs = 0;
    m_gameOver = false;
    m_ready = false;
    return IsValidLevel(level);
}

void CMinorLeagueGame::SetUp(const CTeam& homeOrganization, const CTeam& visitingOrganization) {
    SetUpTeams(homeOrganization, visitingOrganization);
    if (!m_ready)
        return;

    m_useDH = true;
    m_settingUp = true;
    m_started = 1; // the tendencies were copied with the teams
    m_inning = 1;
    m_inningsPlayed = 1;
    m_leader = 2;
    m_battingTeam = VISITORS;
    m_fieldingTeam = HOME;
    m_battingOrderSlot[VISITORS] = 0;
    m_battingOrderSlot[HOME] = 0;
    m_lastOutcome = OUTCOME_BALL_IN_PLAY;
    m_previousOutcome = OUTCOME_BALL_IN_PLAY;

    for (int team : {HOME, VISITORS}) {
        CPlayer* starter = ChooseStartingPitcher(team);
        m_teams[team]->m_fielders[0] = starter;
        if (starter != nullptr)
            m_pitchersUsed[team].push_back(starter);
    }
    for (int team : {VISITORS, HOME}) {
        m_startingPitchers[team] = m_teams[team]->m_fielders[0];
        if (m_startingPitchers[team] != nullptr)
            m_startingPitchers[team]->m_healthStatus = GAME_STATUS_IN_GAME;
    }
    for (int team : {HOME, VISITORS}) {
        SetUpLineup(team);
        PlaceLineupInField(team);
    }

    m_currentTeam = m_teams[VISITORS].get();
    m_batter = FindLineupPlayer(*m_teams[VISITORS], 0);
    m_pitcher = m_startingPitchers[HOME];
    m_settingUp = false;
    m_gameOver = false;
}

CMinorLeagueGame::~CMinorLeagueGame() {
    for (int team : {VISITORS, HOME}) {
        // Today's pitches are one byte: a long outing counts as 255, never as its low byte.
        for (CPlayer* pitcher : m_pitchersUsed[team])
            pitcher->m_todaysPitches = static_cast<uint8_t>(std::min<int>(pitcher->m_gamePitches, 255));
        // The fillers go with the game (the next one blanks them): only the organisations'
        // players, listed before the fillers, get their statuses of the day and are cleared,
        // each in one visit.
        if (m_teams[team]) {
            const std::vector<CPlayer*>& players = m_teams[team]->m_players;
            const std::size_t own = std::min(static_cast<std::size_t>(m_levelSizes[team]), players.size());
            for (std::size_t i = 0; i < own; ++i)
                if (CPlayer* player = players[i]) {
                    ResetGameStatus(*player);
                    player->ClearGameLines();
                    MarkPlayerPlayStateChanged(*player);
                }
        }
    }
    m_scoringLog.clear();
    for (auto& team : m_slotPlayers)
        for (auto& slot : team)
            slot.clear();
    for (auto& pitchers : m_pitchersUsed)
        pitchers.clear();
    m_batter = m_pitcher = nullptr;
    m_runnerOnFirst = m_runnerOnSecond = m_runnerOnThird = nullptr;
    m_trueRatings.GiveBack();
    HandOnKeptRoom();
    for (auto& side : m_teams)
        side.reset();
    ReleaseFillers();
}

void CMinorLeagueGame::Play() {
    if (!m_ready || m_batter == nullptr || m_pitcher == nullptr)
        return;
    const CPlayTimeScope timed;
    while (!m_gameOver)
        PlayPass();
    CreditDecisions();
}

void CMinorLeagueGame::CreditDecisions() {
    if (!IsValidLevel(m_minorLevel))
        return;
    const int line = m_minorLevel - 1;
    // A starter short of five innings hands the win to the next pitcher of his team.
    for (int team : {VISITORS, HOME}) {
        const auto& used = m_pitchersUsed[team];
        if (m_winningPitcher != nullptr && used.size() >= 2 && used.front() == m_winningPitcher &&
            m_winningPitcher->m_gamePitching.m_innings < 5)
            m_winningPitcher = used[1];
    }
    if (m_winningPitcher != nullptr)
        AddSaturated(m_winningPitcher->m_minorPitching[line].m_wins, 1);
    if (m_losingPitcher != nullptr)
        AddSaturated(m_losingPitcher->m_minorPitching[line].m_losses, 1);

    for (int team : {VISITORS, HOME}) {
        const auto& used = m_pitchersUsed[team];
        if (used.empty())
            continue;
        const bool leading = IsLeading(team);
        if (used.size() == 1) {
            CPitchingLine& farm = used.front()->m_minorPitching[line];
            AddSaturated(farm.m_completeGames, 1);
            if (used.front()->m_gamePitching.m_runs == 0)
                AddSaturated(farm.m_shutouts, 1);
        } else if (leading) {
            // A long, clean relief outing to the finish earns the save.
            CPlayer* last = used.back();
            const CPitchingLine& game = last->m_gamePitching;
            if (last != m_winningPitcher && game.m_innings >= 3 && game.m_earnedRuns < 2 &&
                game.m_hits <= game.m_innings)
                last->m_inSaveSituation = 1;
        }
        CPlayer* closer = m_startingPitchers[team];
        if (closer != nullptr && closer->m_inSaveSituation && leading && closer != m_winningPitcher)
            AddSaturated(closer->m_minorPitching[line].m_saves, 1);
    }
}

// ---- The finish step of a major-league game --------------------------------------------------

bool ShouldPlayMinorLeagueGames(bool gameOver, bool nonCounting) {
    return g_league && g_league->m_simulateMinors != 0 && !nonCounting && g_league->m_isPostseason == 0 &&
           gameOver;
}

namespace {
// The farm players of the organisation, each written into his slot of players.dat; one
// failure is shown and ends the save.
bool SaveFarmPlayers(const CTeam& organization) {
    const std::string& path = LeagueFilePath("players.dat");
    CRecordWriter writer(path);
    for (int level = MINOR_LEVEL_AAA; level <= MINOR_LEVEL_A; ++level) {
        const CSlotRange slots = RosterLevelSlots(RosterLevelOfMinorLevel(level));
        for (int slot = slots.first; slot < slots.end(); ++slot) {
            const CPlayer* player = PlayerById(organization.GetPlayerSlot(slot));
            if (player == nullptr || player->m_id < 1)
                continue;
            if (!writer.Write(int64_t{player->m_id} * static_cast<int64_t>(PLAYER_RECORD_SIZE),
                              &player->Record(), PLAYER_RECORD_SIZE)) {
                ShowSaveFailure(path);
                return false;
            }
        }
    }
    return true;
}
} // namespace

void PlayMinorLeagueGames(int homeTeam, int visitingTeam, int gameId) {
    std::optional<CSharedDraws> shared;
    if (g_league && g_league->m_isInternetLeague != 0)
        shared.emplace(ESharedDraws::FARM_GAMES, g_league->m_year, gameId);
    // A farm game changes players, never the organisations' records.
    CTeam home;
    CTeam visitors;
    home.Load(homeTeam);
    visitors.Load(visitingTeam);
    for (int level = MINOR_LEVEL_AAA; level <= MINOR_LEVEL_A; ++level) {
        CMinorLeagueGame game(home, visitors, level);
        game.Play();
    }
    // The farm players go to the disk with the game that played them, in its step; a bulk run
    // writes every changed player at its step's end.
    if (!g_bulkSimulation && SaveFarmPlayers(home))
        SaveFarmPlayers(visitors);
}
