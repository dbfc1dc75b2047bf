/*
 * Plays one league as two copies in two folders, as two users of an internet league would, and
 * compares the outcome. PlayDay runs the daily cycle: both copies must stand on the same day, each
 * plays its share of the games and writes exchange files, the files are carried across and
 * imported, and a copy still on that day is moved on through the calendar. The globals hold one
 * open league at a time, so Open has to come before a copy's data is read. Failures gather in
 * m_problems and counts of what the games covered in m_tally.
 */
#include "testkit/ExchangeCopies.h"

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/ExportResults.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "screens/PickLists.h"
#include "season/CalendarScreen.h"
#include "stats/PlayerStatistics.h"
#include "testkit/LeagueFolderDifferences.h"

namespace {
// The team record and the staff record together, which stand before a side's player count in an
// exchange file. CountFile adds 4 for the count itself to reach the first player.
constexpr std::size_t TEAM_BLOCK = TEAM_RECORD_SIZE + TEAM_STAFF_RECORD_SIZE;

// The user at the keyboard of either copy: yes to the export, every message kept.
class CExchangeUser : public CLeagueUi {
public:
    // Remembering the previous interface lets these objects nest, provided they go in reverse
    // order, as locals do. A copy would put the old interface back a second time, so copying is
    // deleted.
    CExchangeUser() : m_previous(std::exchange(g_leagueUi, this)) {}
    ~CExchangeUser() override { g_leagueUi = m_previous; }
    CExchangeUser(const CExchangeUser&) = delete;
    CExchangeUser& operator=(const CExchangeUser&) = delete;

    void ShowProgressWait(const std::string&, int) override {}
    void ShowPleaseWait(const std::string&) override {}
    void ShowMessage(const std::string& line1, const std::string& line2) override {
        m_messages.push_back(line1 + (line2.empty() ? "" : " " + line2));
    }
    // Yes is given to this exact wording alone. Were the program's question worded differently,
    // the answer would be no, and PlayShare would report that the game wrote no exchange file.
    EAnswer AskQuestion(const std::string& line1, const std::string&) override {
        return line1 == "Export the results to a file ?" ? EAnswer::YES : EAnswer::NO;
    }
    int ChooseNewPlayerPosition() override { return 0; }
    std::optional<std::string> PromptForPassword(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> PromptForText(const std::string&, const std::string&) override {
        return std::nullopt;
    }

    // Empties the list as it hands it over, so that one Take per game keeps the messages of
    // different games apart.
    std::vector<std::string> Take() { return std::exchange(m_messages, {}); }

private:
    CLeagueUi* m_previous;
    std::vector<std::string> m_messages;
};

// The lines "a" and "b" give "a / b"; an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : " / ") + line;
    return text;
}

// The game's slots of the day: whether it is one of two games of the same two teams that day.
bool IsDoubleheaderGame(const CScheduleDay& day, const CScheduledGame& game) {
    // The partner needs a positive id of its own and the same teams in the same places: a game
    // with home and visitors exchanged is no match.
    for (const CScheduledGame& other : day.m_games)
        if (&other != &game && other.m_gameId > 0 && other.m_gameId != game.m_gameId &&
            other.GetHomeTeam() == game.GetHomeTeam() && other.GetVisitingTeam() == game.GetVisitingTeam())
            return true;
    return false;
}

// Which copy plays the slot: the all-star game both (-1), else by the home team.
int SlotOwner(const CScheduledGame& game) {
    if (game.m_gameId == ALL_STAR_GAME_ID)
        return -1;
    // Home team 7 gives 7 % 2 = 1, so copy 0 plays it; home team 12 goes to copy 1. Each copy
    // works this out from its own schedule, so a slot has one owner as long as the schedules
    // agree.
    return game.GetHomeTeam() % 2 == 1 ? 0 : 1;
}

// Copies the bytes because a record can start at any offset, where a cast pointer might be
// misaligned. A value that would run past the end comes back zeroed. T must be trivially copyable.
template <class T> T At(const std::string& bytes, std::size_t offset) {
    T value{};
    if (offset + sizeof value <= bytes.size())
        std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// The season and postseason lines a player carries, as bytes.
std::string PlayerLines(const CPlayerRecord& record) {
    // The lines are joined as raw memory in a fixed order, so that one string comparison in
    // Differences covers all their fields.
    std::string bytes;
    const auto add = [&bytes](const auto& line) {
        bytes.append(reinterpret_cast<const char*>(&line), sizeof line);
    };
    add(record.m_seasonBatting);
    add(record.m_seasonPitching);
    add(record.m_battingPostseason);
    add(record.m_pitchingPostseason);
    return bytes;
}

// Holds values rather than pointers into the open league, because Differences opens the second
// copy after reading the first, and that replaces what the globals show.
struct CCopyState {
    std::vector<CTeamRecord> teams;
    std::vector<std::string> lines; // by player id - 1
    std::set<int> majorLeaguers;
    CLeagueRecord league{};
    std::vector<CScheduleDay> days; // 1..SCHEDULE_LAST_DAY at [number - 1]
};

CCopyState ReadCopyState() {
    CCopyState state;
    state.league = *g_league;
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        state.teams.push_back(team.Record());
        // The active roster decides whose lines Differences compares. An empty slot has no
        // positive id and is skipped.
        for (int slot = ACTIVE_ROSTER_SLOTS.first; slot < ACTIVE_ROSTER_SLOTS.end(); ++slot)
            if (const int id = team.GetPlayerSlot(slot); id > 0)
                state.majorLeaguers.insert(id);
    }
    // A missing player still adds an empty string, so that the position stays id - 1; without it
    // the players after the gap would be compared under wrong ids.
    for (const auto& player : g_allPlayers)
        state.lines.push_back(player ? PlayerLines(player->Record()) : std::string());
    for (int number = 1; number <= SCHEDULE_LAST_DAY; ++number) {
        state.days.emplace_back();
        state.days.back().Load(number);
    }
    return state;
}

bool SameBytes(const void* a, const void* b, std::size_t size) { return std::memcmp(a, b, size) == 0; }
} // namespace

// The league to be copied must be open already: its folder becomes copy 0 and `second` becomes
// copy 1. The internet flag is set before the save so that both folders carry it. After a failed
// save nothing is copied.
CExchangeCopies::CExchangeCopies(const std::string& second) : m_folders{g_leagueFolder, second} {
    g_league->m_isInternetLeague = 1;
    if (!SaveOpenLeague()) {
        m_problems.push_back("the league could not be saved before it was copied");
        return;
    }
    std::error_code ec;
    // The old folder goes first, since a recursive copy without an overwrite option reports an
    // error for a file that already exists. The copy sets ec anew, so the check after it speaks of
    // the copy alone.
    std::filesystem::remove_all(ProgramPath(second), ec);
    std::filesystem::copy(ProgramPath(m_folders[0]), ProgramPath(second), std::filesystem::copy_options::recursive,
                          ec);
    if (ec)
        m_problems.push_back("the league folder could not be copied: " + ec.message());
}

CExchangeCopies::~CExchangeCopies() = default;

bool CExchangeCopies::Open(int copy) {
    // The folder is compared as well as the number, because other code can open a league without
    // this object knowing.
    if (m_open == copy && g_leagueFolder == m_folders[copy])
        return true;
    CExchangeUser user;
    if (!OpenLeague(m_folders[copy])) {
        m_problems.push_back("copy " + std::to_string(copy) + " could not be opened: " + Joined(user.Take()));
        return false;
    }
    m_open = copy;
    return true;
}

// Answers for copy 0 and leaves it open; PlayDay is where the two day numbers are compared.
int CExchangeCopies::DayNumber() {
    Open(0);
    return g_league->m_dayNumber;
}

// Both copies must be finished. One that cannot be opened also gives false, so a loop playing
// until the season is over has to stop on a false from PlayDay too.
bool CExchangeCopies::IsSeasonOver() {
    for (int copy : {0, 1}) {
        if (!Open(copy) || g_league->m_isSeasonOver == 0)
            return false;
    }
    return true;
}

// Expects the importing copy to be open and not to have booked this file yet, because the
// postseason state and the pitchers' earlier totals are taken from it.
void CExchangeCopies::CountFile(const std::string& bytes, bool doubleheader) {
    // The file's parts by its counts (ExportResults.h); a file whose counts do not fit its size
    // counts for nothing (the import refuses it).
    const int32_t visitors = At<int32_t>(bytes, TEAM_BLOCK);
    // The visitors come first: team block, 4-byte count, then their players. With 25 visitors the
    // home block starts 4 + 25 * EXPORTED_PLAYER_SIZE bytes after the visitors' team block ends.
    const std::size_t homeTeam = TEAM_BLOCK + 4 + static_cast<std::size_t>(visitors) * EXPORTED_PLAYER_SIZE;
    const int32_t home = At<int32_t>(bytes, homeTeam + TEAM_BLOCK);
    // With 25 visitors and 26 home players the size must be the fixed part plus 51 players. The
    // reads that follow rely on this test.
    if (visitors < 0 || home < 0 ||
        bytes.size() != EXPORTED_FIXED_SIZE + EXPORTED_PLAYER_SIZE * static_cast<std::size_t>(visitors + home))
        return;
    // The game result is the last record of the file, so it is found from the end.
    const CGameResultRecord result = At<CGameResultRecord>(bytes, bytes.size() - GAME_RESULT_RECORD_SIZE);
    if (result.m_innings > 9)
        ++m_tally.extraInnings;
    if (doubleheader)
        ++m_tally.doubleheaderGames;
    if (g_league->m_isPostseason != 0) {
        ++m_tally.postseason;
        m_tally.postseasonRounds.insert(g_league->m_postseasonRound);
    } else {
        ++m_tally.regularSeason;
    }
    bool leftRunners = false;
    bool moreRuns = false;
    for (int side = 0; side < 2; ++side) {
        const std::size_t team = side == 0 ? 0 : homeTeam;
        const int count = side == 0 ? visitors : home;
        for (int i = 0; i < count; ++i) {
            // Within a side all player records come first and the game lines follow in the same
            // order. With 25 players, the line for i = 2 lies 25 player records and 2 game lines
            // past the count.
            const auto record = At<CPlayerRecord>(
                bytes, team + TEAM_BLOCK + 4 + static_cast<std::size_t>(i) * PLAYER_RECORD_SIZE);
            const auto line = At<CPlayerGameResult>(bytes, team + TEAM_BLOCK + 4 +
                                                               static_cast<std::size_t>(count) * PLAYER_RECORD_SIZE +
                                                               static_cast<std::size_t>(i) * PLAYER_GAME_RESULT_SIZE);
            const CPitchingLine& pitching = line.m_gamePitching;
            if (pitching.m_runs > pitching.m_battersFaced)
                moreRuns = true;
            // The file's season total includes this game and the total here does not yet, so a
            // higher one means that runners the starter left have scored. A player unknown to this
            // copy has nothing to be compared with.
            const CPlayer* here = PlayerById(record.m_id);
            if (pitching.m_gamesStarted != 0 && here != nullptr &&
                record.m_seasonPitching.m_runnersLeftScored > here->m_seasonPitching.m_runnersLeftScored)
                leftRunners = true;
        }
    }
    // Each flag adds at most 1 per file, however many pitchers meet its test.
    m_tally.starterChargedWithRunnersHeLeft += leftRunners ? 1 : 0;
    m_tally.moreRunsThanBattersFaced += moreRuns ? 1 : 0;
}

// Plays the copy's open games of the day through the calendar and appends the ids of those
// exported to `exported`, the list ImportFiles then works from. The first failure ends the share.
bool CExchangeCopies::PlayShare(int copy, int dayNumber, std::vector<int>& exported) {
    if (!Open(copy))
        return false;
    CExchangeUser user;
    CPlayerStatistics statistics;
    // Day 12 gives m_seed + 12000 for copy 0 and + 12001 for copy 1; imports add a further 500 and
    // the day simulation 700. These offsets stay below the 1000 between days, so the steps do not
    // share a seed.
    SeedRandom(m_seed + 1000 * static_cast<uint64_t>(dayNumber) + static_cast<uint64_t>(copy));
    CCalendarScreen calendar(MakeNoDrawCalendarDisplay());
    calendar.m_displayedDay = dayNumber;
    CScheduleDay day;
    day.Load(dayNumber);
    for (int slot = 0; slot < SCHEDULE_GAMES_PER_DAY; ++slot) {
        const CScheduledGame& game = day.m_games[slot];
        if (game.m_gameId <= 0 || game.m_isPlayed != 0 || !IsPlayableSlot(game))
            continue;
        const int owner = SlotOwner(game);
        if (owner >= 0 && owner != copy)
            continue;
        calendar.HandleCommand(CMD_SIM_GAME_BASE + slot);
        // Loaded afresh, because `day` still shows the slot as it was before the command.
        CScheduleDay after;
        after.Load(dayNumber);
        const std::vector<std::string> told = user.Take();
        if (after.m_games[slot].m_isPlayed == 0) {
            m_problems.push_back("copy " + std::to_string(copy) + ", day " + std::to_string(dayNumber) +
                                 ": game " + std::to_string(game.m_gameId) + " was not played: " + Joined(told));
            return false;
        }
        // The all-star game is not exchanged: both copies play it themselves, so one game adds 2
        // to the tally over the two shares.
        if (owner < 0) {
            ++m_tally.allStarGames;
            continue;
        }
        const std::optional<std::string> bytes = ReadWholeFile(GameResultPath(game.m_gameId));
        if (!bytes) {
            m_problems.push_back("copy " + std::to_string(copy) + ", day " + std::to_string(dayNumber) +
                                 ": game " + std::to_string(game.m_gameId) + " wrote no exchange file: " +
                                 Joined(told));
            return false;
        }
        ++m_tally.exported;
        exported.push_back(game.m_gameId);
    }
    return true;
}

bool CExchangeCopies::ImportFiles(int copy, int dayNumber, const std::vector<int>& games) {
    if (games.empty())
        return true;
    // The files come as the users carry them: put beside the league by hand, not by the program.
    const std::string from = ProgramPath(m_folders[1 - copy]) + "/EXPIMP/";
    const std::string to = ProgramPath(m_folders[copy]) + "/EXPIMP/";
    std::map<int, std::string> files;
    for (int gameId : games) {
        const std::string name = "GAME" + std::to_string(gameId) + ".EXP";
        std::ifstream in(from + name, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::error_code ec;
        std::filesystem::create_directories(to, ec);
        std::ofstream out(to + name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        files[gameId] = bytes;
    }
    // The files were written with plain streams, so cached paths are dropped before the import
    // looks for them.
    InvalidatePathCache();
    if (!Open(copy))
        return false;
    CExchangeUser user;
    CPlayerStatistics statistics;
    SeedRandom(m_seed + 1000 * static_cast<uint64_t>(dayNumber) + 500 + static_cast<uint64_t>(copy));
    CCalendarScreen calendar(MakeNoDrawCalendarDisplay());
    for (int gameId : games) {
        CScheduleDay day;
        day.Load(dayNumber);
        bool doubleheader = false;
        for (const CScheduledGame& game : day.m_games)
            if (game.m_gameId == gameId)
                doubleheader = IsDoubleheaderGame(day, game);
        // Read before the import, which may move the league on, so that a failure is reported with
        // the round the import began in.
        const bool postseason = g_league->m_isPostseason != 0;
        const int round = g_league->m_postseasonRound;
        // Counted before the import: the lines are compared with this copy's.
        CExchangeTally before = m_tally;
        CountFile(files[gameId], doubleheader);
        // Set again for each game, whatever the previous import left there. The import command
        // carries the game id, where PlayShare's carries the slot.
        calendar.m_displayedDay = dayNumber;
        calendar.HandleCommand(CMD_IMPORT_GAME_BASE + gameId);
        const std::vector<std::string> told = user.Take();
        // Exactly this one message means success; a second message beside it counts as failure.
        if (told != std::vector<std::string>{"Import complete !"}) {
            // Takes back what CountFile added for the refused file; files booked earlier in the
            // list stay counted.
            m_tally = before;
            m_problems.push_back("copy " + std::to_string(copy) + ", day " + std::to_string(dayNumber) +
                                 (postseason ? " (postseason round " + std::to_string(round) + ")" : "") +
                                 ": GAME" + std::to_string(gameId) + ".EXP: " + Joined(told));
            return false;
        }
        ++m_tally.booked;
    }
    return true;
}

bool CExchangeCopies::PlayDay() {
    // Copy 1 is asked first so that copy 0 is the open one when its share begins.
    if (!Open(1))
        return false;
    const int other = g_league->m_dayNumber;
    if (!Open(0))
        return false;
    const int dayNumber = g_league->m_dayNumber;
    if (other != dayNumber) {
        m_problems.push_back("the copies are on days " + std::to_string(dayNumber) + " and " +
                             std::to_string(other));
        return false;
    }
    // Both shares are played before either import, so neither copy sees the other's results while
    // it plays. The order 0, 1, 1, 0 also saves opening copy 1 twice. The first failure stops the
    // rest.
    std::vector<int> exported[2];
    if (!PlayShare(0, dayNumber, exported[0]) || !PlayShare(1, dayNumber, exported[1]) ||
        !ImportFiles(1, dayNumber, exported[0]) || !ImportFiles(0, dayNumber, exported[1]))
        return false;
    // A day without games, or one whose games one copy played out alone, changes as the calendar
    // changes it: by Simulate DAY on the current day.
    for (int copy : {0, 1}) {
        if (!Open(copy))
            return false;
        // A copy already past the day needs nothing. With the season over the day number need not
        // move again, and the test after the command would report that as a failure.
        if (g_league->m_dayNumber != dayNumber || g_league->m_isSeasonOver != 0)
            continue;
        CExchangeUser user;
        CPlayerStatistics statistics;
        SeedRandom(m_seed + 1000 * static_cast<uint64_t>(dayNumber) + 700 + static_cast<uint64_t>(copy));
        CCalendarScreen calendar(MakeNoDrawCalendarDisplay());
        calendar.m_displayedDay = dayNumber;
        calendar.HandleCommand(CMD_SIM_DAY);
        user.Take();
        if (g_league->m_dayNumber == dayNumber) {
            m_problems.push_back("copy " + std::to_string(copy) + ": day " + std::to_string(dayNumber) +
                                 " did not change");
            return false;
        }
    }
    return true;
}

// An empty result means agreement. Different team counts end the comparison at once, because the
// loop over the teams indexes both copies alike. An empty roster in copy 0 is itself reported, so
// that comparing nobody cannot pass for agreement.
std::vector<std::string> CExchangeCopies::Differences() {
    CCopyState states[2];
    for (int copy : {0, 1}) {
        if (!Open(copy))
            return {"copy " + std::to_string(copy) + " could not be opened"};
        states[copy] = ReadCopyState();
    }
    std::vector<std::string> differences;
    const CCopyState& a = states[0];
    const CCopyState& b = states[1];
    if (a.teams.size() != b.teams.size())
        return {"the copies have " + std::to_string(a.teams.size()) + " and " + std::to_string(b.teams.size()) +
                " teams"};
    // The standings: every figure from the games played to the magic number.
    const std::size_t first = offsetof(CTeamRecord, m_gamesPlayed);
    // The end lies just past the magic number: if the first figure were at 100 and the magic
    // number at 140, bytes 100 to 141 would be compared. This depends on the member order of
    // CTeamRecord. The message shows wins and losses alone, so both pairs may look equal when
    // another figure differs.
    const std::size_t last = offsetof(CTeamRecord, m_magicNumber) + sizeof(int16_t);
    for (std::size_t t = 0; t < a.teams.size(); ++t)
        if (!SameBytes(reinterpret_cast<const char*>(&a.teams[t]) + first,
                       reinterpret_cast<const char*>(&b.teams[t]) + first, last - first))
            differences.push_back("team " + std::to_string(t + 1) + ": standings " + std::to_string(a.teams[t].m_wins) +
                                  "-" + std::to_string(a.teams[t].m_losses) + " and " +
                                  std::to_string(b.teams[t].m_wins) + "-" + std::to_string(b.teams[t].m_losses));
    // The series.
    if (!SameBytes(a.league.m_seriesTeams, b.league.m_seriesTeams, sizeof a.league.m_seriesTeams) ||
        !SameBytes(a.league.m_seriesWins, b.league.m_seriesWins, sizeof a.league.m_seriesWins) ||
        a.league.m_postseasonRound != b.league.m_postseasonRound || a.league.m_champion != b.league.m_champion ||
        a.league.m_isPostseason != b.league.m_isPostseason || a.league.m_isSeasonOver != b.league.m_isSeasonOver)
        differences.push_back("the series differ");
    if (a.league.m_dayNumber != b.league.m_dayNumber)
        differences.push_back("the copies are on days " + std::to_string(a.league.m_dayNumber) + " and " +
                              std::to_string(b.league.m_dayNumber));
    // The schedule: every slot's game, teams and result.
    for (std::size_t d = 0; d < a.days.size(); ++d)
        for (int slot = 0; slot < SCHEDULE_GAMES_PER_DAY; ++slot) {
            const CScheduledGame& x = a.days[d].m_games[slot];
            const CScheduledGame& y = b.days[d].m_games[slot];
            // Each copy played this game with its own seed, so the results may differ. A slot
            // where just one copy has the all-star game is still compared and reported.
            if (x.m_gameId == ALL_STAR_GAME_ID && y.m_gameId == ALL_STAR_GAME_ID)
                continue;
            if (x.m_gameId != y.m_gameId || x.m_homeTeam != y.m_homeTeam || x.m_visitingTeam != y.m_visitingTeam ||
                x.m_isPlayed != y.m_isPlayed || x.m_homeRuns != y.m_homeRuns || x.m_visitorRuns != y.m_visitorRuns ||
                x.m_innings != y.m_innings || x.m_winningPitcher != y.m_winningPitcher ||
                x.m_losingPitcher != y.m_losingPitcher)
                differences.push_back("day " + std::to_string(d + 1) + ", slot " + std::to_string(slot) +
                                      ": game " + std::to_string(x.m_gameId) + " and " + std::to_string(y.m_gameId));
        }
    // The major leaguers' lines.
    if (a.majorLeaguers.empty())
        differences.push_back("no major leaguer to compare");
    // The union of both rosters, so that a player active in one copy alone is compared too.
    std::set<int> players = a.majorLeaguers;
    players.insert(b.majorLeaguers.begin(), b.majorLeaguers.end());
    for (int id : players) {
        // Id 1 sits at index 0. An id beyond either copy's list is reported as a difference
        // instead of being read.
        const std::size_t i = static_cast<std::size_t>(id) - 1;
        if (i >= a.lines.size() || i >= b.lines.size() || a.lines[i] != b.lines[i])
            differences.push_back("player " + std::to_string(id) + ": the season's lines differ");
    }
    if (a.majorLeaguers != b.majorLeaguers)
        differences.push_back("the major-league rosters differ");
    return differences;
}

std::vector<std::string> CExchangeCopies::FolderDifferences() {
    std::map<std::string, std::string> files[2];
    for (int copy : {0, 1}) {
        Open(copy);
        // Saving first brings the folder up to the state in memory, since the comparison reads
        // files.
        SaveOpenLeague();
        files[copy] = ReadLeagueFolderFiles(ProgramPath(m_folders[copy]));
        for (auto it = files[copy].begin(); it != files[copy].end();) {
            const std::string& name = it->first;
            // Finding the prefix at position 0 means the name starts with it: "NEWS1" is dropped,
            // "OLDNEWS" stays. The test is case-sensitive, which is why both spellings of box are
            // listed.
            const bool kept = name.rfind("EXPIMP", 0) != 0 && name.rfind("NEWS", 0) != 0 &&
                              name.rfind("BOX", 0) != 0 && name.rfind("box", 0) != 0 && name.rfind("LOGS", 0) != 0;
            // erase returns the entry after the removed one, so the loop header has no increment.
            // `name` refers into the entry and must not be used after this.
            it = kept ? std::next(it) : files[copy].erase(it);
        }
    }
    return LeagueFolderDifferences(files[0], files[1]);
}
