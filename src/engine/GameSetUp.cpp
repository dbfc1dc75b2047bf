// The set-up of a game: the game log, both teams and the park, the roster checks, the
// starting pitchers, the lineups with the computer's rest days, the pre-game form, the
// alignment in the field with the players' game counts, and the first batter.
#include <algorithm>
#include <array>
#include <cmath>

#include "common/helpers.h"
#include "engine/Game.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/RecordBook.h"
#include "league/ScheduleDay.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/termination.h"

namespace {
constexpr std::size_t SNAPSHOT_CAPACITY = 64;

bool IsPostseason() { return g_league && g_league->m_isPostseason != 0; }

bool IsSubstitutionHuman(const CGameState& game, int team) {
    return game.m_humanControl[CONTROL_SUBSTITUTIONS * 2 + team] != 0;
}
} // namespace

CGame::CGame(int homeTeam, int visitingTeam, bool quickSimulation, bool nonCounting, int gameNumber,
             bool playedThrough) {
    // No game begins once the program is to end, whoever starts it (a run of days, the
    // calendar's Play and Sim, an exhibition, the out-of-town games): it stays a game that is
    // not ready, having read, written and asked nothing (not even its log), and its creator
    // leaves it unplayed as any such game. Its finish has nothing to give back.
    if (IsTerminationRequested()) {
        m_gameNumber = gameNumber;
        m_nonCounting = nonCounting;
        m_quickSim = quickSimulation;
        m_restoreOnFinish = false;
        return;
    }
    // A league that cannot be written plays no exhibition: its step is refused, and says why.
    bool refused = false;
    if (nonCounting && gameNumber == 0 && !quickSimulation && !IsFileStepOpen()) {
        m_ownStep =
            std::make_unique<CLeagueStep>("The last exhibition game was interrupted and has been undone.");
        refused = m_ownStep->Failed();
    }
    m_gameNumber = gameNumber;
    m_nonCounting = nonCounting;
    m_backgroundGame = false;
    m_outOfTownScoreboard = false;
    m_monthIndex = CurrentMonthIndex();
    if (gameNumber == ALL_STAR_GAME_ID) {
        m_nonCounting = true;
        ChooseAllStarTeams(homeTeam, visitingTeam);
    }

    m_quickSim = quickSimulation;
    m_keptAtSetUp = MayBeGivenBack(playedThrough);
    OpenGameLog();

    m_snapshotPlayers.reserve(SNAPSHOT_CAPACITY);
    LoadTeam(VISITORS, visitingTeam);
    LoadTeam(HOME, homeTeam);
    m_park = std::make_unique<CPark>();
    m_park->Load(m_teams[HOME]->m_ballpark);
    if (!m_quickSim)
        LoadParkPictures();
    if (m_nonCounting && gameNumber == 0) {
        m_exhibitionBook = std::make_unique<CRecordBook>();
        m_recordBook = m_exhibitionBook.get();
    } else {
        m_recordBook = g_recordBook.get();
        if (m_recordBook && !m_quickSim)
            m_recordBookBefore = std::make_unique<CRecordBook>(*m_recordBook);
    }

    // A set-up its step could not write (the game log of a read-only folder) ends the game
    // here: its step is undone and says why, once.
    if (m_ownStep && m_ownStep->Failed())
        refused = true;
    if (refused || !CheckRosters() || !CheckLeagueTotals())
        return;

    m_ready = true;
    for (auto& team : m_teams)
        team->LoadCoaches();
    // Whatever view of its players the last screen left (another club's scout, a poor one),
    // the game plays on what they are.
    for (const auto& team : m_teams)
        m_trueRatings.Take(team->m_players);
    m_useDH = m_teams[HOME]->m_usesDesignatedHitter != 0;
    m_outOfTownScoreboard = true;
    if (!m_quickSim)
        m_screen->RunGameOptions(*this);
    if (m_quickSim || m_nonCounting)
        m_outOfTownScoreboard = false;

    // The scouting director whose view the lineup screen shows.
    const int directorTeam = IsSubstitutionHuman(*this, HOME)       ? HOME
                             : IsSubstitutionHuman(*this, VISITORS) ? VISITORS
                                                                    : HOME;
    m_scoutingDirector = m_teams[directorTeam]->GetCoach(COACH_JOB_SCOUTING_DIRECTOR);
    BuildOtherGames();

    m_settingUp = true;
    m_playerOfTheGame = nullptr;
    m_simulateUntil = false;
    m_quit = false;
    m_leader = 2;
    m_pbpLineCount = 1;
    m_postseasonGame = !m_nonCounting && IsPostseason();
    m_inning = 1;
    m_inningsPlayed = 1;
    if (!m_quickSim) {
        g_leagueUi->ShowPleaseWait("Calculating league leaders...");
        ComputeLeagueLeaderRanks();
    }
    m_battingOrderSlot[VISITORS] = 0;
    m_battingOrderSlot[HOME] = 0;
    m_battingTeam = VISITORS;
    m_fieldingTeam = HOME;
    if (m_postseasonGame)
        SetUpPostseasonSeries();

    ChooseStartingPitcher(HOME);
    ChooseStartingPitcher(VISITORS);
    SetUpLineup(HOME);
    SetUpLineup(VISITORS);
    // "Back to Lineups" on the pre-game screen opens the lineup screens again on the lineups
    // and starters as the user left them: choosing them over would undo the user's changes.
    while (!RunSetUpScreens()) {
    }
    if (!m_ready) {
        // Nothing of the records has changed since the teams were loaded: the refused game
        // keeps them now, to give them back (with the players' game state cleared) as any does.
        if (!m_keptAtSetUp)
            for (int team : {VISITORS, HOME})
                KeepForUndo(m_teams[team]->m_players);
        m_settingUp = false;
        return;
    }

    for (int team : {VISITORS, HOME}) {
        m_startingPitchers[team] = m_teams[team]->m_fielders[0];
        m_startingPitchers[team]->m_healthStatus = GAME_STATUS_IN_GAME;
    }
    PlaceLineupInField(HOME);
    PlaceLineupInField(VISITORS);

    m_currentTeam = m_teams[VISITORS].get();
    m_batter = FindLineupPlayer(*m_teams[VISITORS], 0);
    m_pitcher = m_startingPitchers[HOME];
    m_settingUp = false;
    // ---- The crowd ----
    ComputeAttendance();
    m_gameOver = false;
    if (g_league && g_league->m_generateGameLogs) {
        WriteLogLine("~");
        WriteHalfInningHeader(0);
    }
    m_scoreboardTick = GetTickCount() + 4000;
}

void CGame::OpenGameLog() {
    // The log is created even with game logs off; a log that cannot be opened loses its lines.
    const std::string path = GameLogPath(m_gameNumber);
    if (m_quickSim && g_league && g_league->m_generateGameLogs == 0) {
        // Nothing will be written to it: the empty file alone, without a stream. The folder
        // is looked at only when the file cannot be made.
        if (!CreateEmptyFile(path) && CreateFolder(LeaguePath("box")))
            CreateEmptyFile(path);
        return;
    }
    const std::string folder = LeaguePath("box");
    if (!FolderExists(folder))
        CreateFolder(folder);
    m_logFile = OpenFile(path, "w");
}

void CGame::CloseGameLog() {
    if (m_logFile != nullptr)
        std::fclose(m_logFile);
    m_logFile = nullptr;
}

void CGame::ReopenGameLog() {
    CloseGameLog();
    // Appending keeps the lines written before the box score was shown.
    m_logFile = OpenFile(GameLogPath(m_gameNumber), "a");
}

std::string GameLogPath(int gameNumber) { return LeaguePath("box\\log" + IntToString(gameNumber) + ".txt"); }

bool HasGameLog(int gameNumber) { return GetFileSize(GameLogPath(gameNumber)) > 0; }

void ShowGameLogsDisabled() { g_leagueUi->ShowMessage("Check the Sim-Options.", "Game Logs are disabled !"); }

void CGame::LoadTeam(int team, int number) {
    auto side = std::make_unique<CTeam>();
    side->Load(number);
    side->BuildActiveRosterList();
    // Whatever the game does to its players' play state, what was kept of it no longer holds;
    // the routines that change more of them (the rating lines) mark them themselves. Their ids
    // are cold, and the set-up soon reads the bytes around them: all are asked for at once.
    for (const CPlayer* player : side->m_players)
        PrefetchBytes(&player->m_id, sizeof player->m_id);
    for (const CPlayer* player : side->m_players)
        MarkPlayerPlayStateChanged(*player);
    // What a non-counting or unfinished game gives back.
    if (m_keptAtSetUp)
        KeepForUndo(side->m_players);
    if (m_nonCounting)
        ClearFatigueAndStatus(side.get());
    const uint8_t human = side->m_isHumanManaged != 0 && !m_quickSim ? 1 : 0;
    for (int area = CONTROL_OFFENSE; area <= CONTROL_BASE_RUNNING; ++area)
        m_humanControl[area * 2 + team] = human;
    m_teams[team] = std::move(side);
    m_teamNumbers[team] = number;
}

bool CGame::CheckRosters() {
    const int limit = g_league ? g_league->m_rosterLimit : 0;
    const std::size_t visitors = m_teams[VISITORS]->m_players.size();
    const std::size_t home = m_teams[HOME]->m_players.size();
    int refused = -1;
    const char* reason = nullptr;
    if (visitors > static_cast<std::size_t>(std::max(limit, 0))) {
        refused = VISITORS;
        reason = " has too many players on the roster.";
    } else if (home > static_cast<std::size_t>(std::max(limit, 0))) {
        refused = HOME;
        reason = " has too many players on the roster.";
    } else if (visitors == 0) {
        refused = VISITORS;
        reason = " has no players on the roster.";
    } else if (home == 0) {
        refused = HOME;
        reason = " has no players on the roster.";
    }
    if (refused < 0)
        return true;
    g_leagueUi->ShowMessage(m_teams[refused]->GetName() + reason,
                            "The maximum is " + IntToString(limit) + "! ");
    // Nothing of a counting game has changed yet; a non-counting one gives back its cleared fatigue.
    if (!m_nonCounting)
        m_restoreOnFinish = false;
    return false;
}

bool CGame::CheckLeagueTotals() {
    // The pitch model measures every matchup against the league's batting. Without it no
    // batter could ever reach base, and a game that cannot end would never return.
    const CLeague* league = g_league.get();
    const bool usable = league != nullptr && std::isfinite(league->m_totalAvg) && league->m_totalAvg > 0 &&
                        league->m_totalHits > 0 && league->m_totalAtBats > 0 &&
                        league->m_totalPlateAppearances > 0;
    if (usable)
        return true;
    g_leagueUi->ShowMessage("The league's batting totals are missing.", "The game is not played.");
    if (!m_nonCounting)
        m_restoreOnFinish = false;
    return false;
}

void CGame::ChooseStartingPitcher(int team) {
    CTeam& side = *m_teams[team];
    m_pitchersUsed[team].clear();
    const int next = side.GetNextStarter();
    CPlayer* starter = nullptr;
    if (IsSubstitutionHuman(*this, team)) {
        CPlayer* scheduled = FindRotationPitcher(side, next);
        if (scheduled != nullptr && scheduled->m_healthStatus != GAME_STATUS_INJURED)
            starter = scheduled;
    } else {
        // A spot starter who is not on the list counts as none.
        CPlayer* spotStarter = side.m_spotStarter != 0 ? side.FindPlayer(side.m_spotStarter) : nullptr;
        if (next == side.GetRotationSize() && spotStarter != nullptr && RandomInt(100) < side.m_spotStartPct)
            starter = spotStarter;
        else
            starter = FindRotationPitcher(side, next);
        // The last game of the season and the postseason: the best available of the top four.
        const int seasonGames = g_league ? g_league->m_seasonGames : 0;
        if (IsPostseason() || side.m_gamesPlayed >= seasonGames - 1) {
            starter = nullptr;
            for (int k = 1; k <= 4; ++k) {
                CPlayer* candidate = FindRotationPitcher(side, k);
                if (candidate != nullptr && candidate->m_healthStatus == GAME_STATUS_AVAILABLE) {
                    starter = candidate;
                    side.m_nextStarter = static_cast<uint8_t>(k);
                    break;
                }
            }
        }
    }
    side.m_fielders[0] = starter;
    m_currentTeam = &side;
    CheckStartingPitcher(team);
    if (side.m_fielders[0] != nullptr)
        m_pitchersUsed[team].push_back(side.m_fielders[0]);
}

void CGame::SetUpLineup(int team) {
    CTeam& side = *m_teams[team];
    if (m_quickSim)
        for (int area = CONTROL_OFFENSE; area <= CONTROL_BASE_RUNNING; ++area)
            m_humanControl[area * 2 + team] = 0;

    const CPlayer* opposingStarter = m_teams[1 - team]->m_fielders[0];
    const bool leftHander = opposingStarter != nullptr && opposingStarter->m_throws == 'L';
    const int order = (leftHander ? 2 : 0) + (m_useDH ? 1 : 0);
    // Ids that are not on the active roster and positions outside 0..12 count as empty.
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        const CLineupEntry* stored = side.LineupEntry(order, slot);
        CGameLineupEntry& entry = LineupSlot(side, slot);
        entry = CGameLineupEntry{};
        if (stored == nullptr || stored->m_position > POSITION_PINCH_RUNNER)
            continue;
        if (stored->m_playerId != 0 && side.FindPlayer(stored->m_playerId) == nullptr)
            continue;
        entry.m_playerId = static_cast<int16_t>(stored->m_playerId);
        entry.m_position = stored->m_position;
    }

    const CPlayer* starter = side.m_fielders[0];
    if (IsSubstitutionHuman(*this, team)) {
        if (m_useDH) {
            m_pitcherBattingSlot[team] = PITCHER_SLOT_DESIGNATED_HITTER;
        } else {
            for (int slot = LINEUP_SLOTS - 1; slot >= 0; --slot) {
                CGameLineupEntry& entry = LineupSlot(side, slot);
                if (entry.m_position == 0) {
                    entry.m_playerId = starter != nullptr ? starter->m_id : 0;
                    entry.m_position = POSITION_PITCHER;
                    m_pitcherBattingSlot[team] = slot;
                    break;
                }
            }
        }
        for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
            CPlayer* player = FindLineupPlayer(side, slot);
            if (player != nullptr && player->m_healthStatus == GAME_STATUS_INJURED)
                LineupSlot(side, slot) = CGameLineupEntry{};
        }
        return;
    }

    // The computer rests regulars now and then: a utility player of the depth chart starts
    // by his share of starts, or for a regular who plays hurt.
    if (!IsPostseason()) {
        for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
            CGameLineupEntry& entry = LineupSlot(side, slot);
            if (entry.m_playerId == 0)
                continue;
            CPlayer* regular = side.FindPlayer(entry.m_playerId);
            for (int e = 2; e < DEPTH_CHART_ENTRIES; ++e) {
                const CDepthChartEntry* utility = side.DepthChartEntry(order, entry.m_position, e);
                if (utility == nullptr || utility->m_playerId == 0 || regular == nullptr ||
                    side.FindPlayer(utility->m_playerId) == nullptr)
                    continue;
                const bool starts =
                    RandomInt(100) + 1 <= utility->m_startingPct || (regular->m_playingHurt && CoinFlip());
                if (!starts || IsPlayerInLineup(utility->m_playerId, &side))
                    continue;
                entry.m_playerId = static_cast<int16_t>(utility->m_playerId);
                regular->m_restedToday = 1;
                if (slot >= 2 && slot <= 4)
                    MoveBatterDownLineup(slot + 1, &side);
                break;
            }
        }
    }
    FillLineupHolesAroundStarter(side);
    PutPitcherInLineup(side, team);
}

void CGame::PutPitcherInLineup(CTeam& side, int team) {
    if (m_useDH) {
        m_pitcherBattingSlot[team] = PITCHER_SLOT_DESIGNATED_HITTER;
        return;
    }
    const CPlayer* starter = side.m_fielders[0];
    for (int slot = LINEUP_SLOTS - 1; slot >= 0; --slot) {
        CGameLineupEntry& entry = LineupSlot(side, slot);
        if (entry.m_position == 0 || entry.m_playerId == 0) {
            entry.m_playerId = starter != nullptr ? starter->m_id : 0;
            entry.m_position = POSITION_PITCHER;
            m_pitcherBattingSlot[team] = slot;
            return;
        }
    }
}

bool CGame::CanFieldLineup(int team) const {
    const CTeam& side = *m_teams[team];
    const CPlayer* starter = side.m_fielders[0];
    if (starter == nullptr)
        return false;
    bool held[POSITION_DESIGNATED_HITTER + 1] = {};
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        const CGameLineupEntry& entry = LineupSlot(side, slot);
        const CPlayer* player = entry.m_playerId != 0 ? side.FindPlayer(entry.m_playerId) : nullptr;
        const int position = entry.m_position;
        if (player == nullptr || position < POSITION_PITCHER || position > POSITION_DESIGNATED_HITTER ||
            held[position] || (position == POSITION_PITCHER) != (player == starter))
            return false;
        for (int earlier = 0; earlier < slot; ++earlier)
            if (LineupSlot(side, earlier).m_playerId == entry.m_playerId)
                return false;
        held[position] = true;
    }
    for (int position = POSITION_CATCHER; position <= POSITION_RIGHT_FIELD; ++position)
        if (!held[position])
            return false;
    return m_useDH ? held[POSITION_DESIGNATED_HITTER] && !held[POSITION_PITCHER]
                   : held[POSITION_PITCHER] && !held[POSITION_DESIGNATED_HITTER];
}

void CGame::PlaceLineupInField(int team) {
    CTeam& side = *m_teams[team];
    const bool postseason = IsPostseason();
    CPlayer* starter = side.m_fielders[0];
    for (int i = 1; i < 10; ++i)
        side.m_fielders[i] = nullptr;
    // The lineup stays as it is while it is placed: each batter is looked up once.
    std::array<CPlayer*, LINEUP_SLOTS> batters;
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
        batters[static_cast<std::size_t>(slot)] = FindLineupPlayer(side, slot);
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        const int position = LineupSlot(side, slot).m_position;
        CPlayer* player = batters[static_cast<std::size_t>(slot)];
        if (player != nullptr && position >= POSITION_CATCHER && position <= POSITION_DESIGNATED_HITTER)
            side.m_fielders[position - 1] = player;
    }
    for (int position = POSITION_CATCHER; position <= POSITION_DESIGNATED_HITTER; ++position)
        if (CPlayer* fielder = side.m_fielders[position - 1]) {
            fielder->m_gamePosition = static_cast<uint8_t>(position);
            fielder->m_gamePositions[1] = static_cast<int16_t>(position);
        }
    starter->m_gamePosition = POSITION_PITCHER;
    starter->m_gamePositions[1] = POSITION_PITCHER;

    // The starter's game and game started.
    CountPitcherGame(*starter, team, true);
    if (!postseason) {
        ++starter->m_gamePitching.m_games;
        ++starter->m_gamePitching.m_gamesStarted;
        ++starter->m_fielding[POSITION_PITCHER].m_games;
        ++starter->m_fielding[POSITION_PITCHER].m_gamesStarted;
    }
    if (m_warmUpRule)
        starter->m_isWarmedUp = 1;

    m_currentTeam = &side;
    for (const CPlayer* player : side.m_players)
        if (player->m_isPitcher)
            PrefetchBytes(&player->m_durationAsStarter, 2);
    for (CPlayer* player : side.m_players)
        if (player->m_isPitcher)
            ComputePitchLimit(*player);

    for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
        if (CPlayer* player = batters[static_cast<std::size_t>(slot)])
            m_slotPlayers[team][slot].push_back(player);
    MarkLineupInGame(side);

    for (int slot = 0; slot < LINEUP_SLOTS; ++slot) {
        CPlayer* player = batters[static_cast<std::size_t>(slot)];
        if (player == nullptr)
            continue;
        const int position = LineupSlot(side, slot).m_position;
        ++player->m_battingThisWeek.m_games;
        if (postseason) {
            ++player->m_battingPostseason.m_games;
            continue;
        }
        ++player->m_seasonBatting.m_games;
        ++player->m_seasonBatting.m_gamesStarted;
        ++player->m_battingByMonth[m_monthIndex].m_games;
        ++(team == VISITORS ? player->m_battingAway : player->m_battingHome).m_games;
        if (position >= POSITION_CATCHER && position <= POSITION_RIGHT_FIELD) {
            ++player->m_fielding[position].m_games;
            ++player->m_fielding[position].m_gamesStarted;
        }
    }
}

void ClearFatigueAndStatus(CTeam* team) {
    if (team == nullptr)
        return;
    for (CPlayer* player : team->m_players) {
        for (uint8_t& pitches : player->m_recentPitches)
            pitches = 0;
        player->m_healthStatus = GAME_STATUS_AVAILABLE;
    }
}

void MoveBatterDownLineup(int slot, CTeam* team) {
    if (team == nullptr)
        return;
    for (int i = std::max(slot - 1, 0); i <= 5; ++i) {
        const CPlayer* batter = FindLineupPlayer(*team, i);
        const CPlayer* next = FindLineupPlayer(*team, i + 1);
        if (batter == nullptr || next == nullptr || batter->m_overallValues[3] >= next->m_overallValues[3])
            return;
        std::swap(LineupSlot(*team, i), LineupSlot(*team, i + 1));
    }
}

bool IsPlayerInLineup(int playerId, const CTeam* team) {
    if (team == nullptr || playerId == 0)
        return false;
    for (int slot = 0; slot < LINEUP_SLOTS; ++slot)
        if (LineupSlot(*team, slot).m_playerId == playerId)
            return true;
    return false;
}
