#include "results/GameImport.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "engine/MinorLeagueGame.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/PlayerMarks.h"
#include "league/RecordFields.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/files.h"
#include "results/ExchangedRecords.h"
#include "results/ImportedGameLines.h"
#include "results/ImportedGameNews.h"
#include "season/Standings.h"

CImportNewsStep g_importNewsSteps[3] = {WriteImportedGameNews, CheckImportedBattingRecords,
                                        CheckImportedPitchingRecords};

namespace {

// One side of the exchange file as read: the team's two records and its organisation's
// players with their lines of the game.
struct CImportedSide {
    CTeamRecord team{};
    CTeamStaffRecord staff{};
    std::vector<CPlayerRecord> players;
    std::vector<CPlayerGameResult> lines;
};

struct CExchangeFile {
    CImportedSide sides[2]; // visitors, home
    CGameResultRecord result{};
};

// Reads the file front to back; a read past the end fails.
class CByteReader {
public:
    explicit CByteReader(const std::string& bytes) : m_bytes(bytes) {}
    bool Read(void* data, std::size_t size) {
        if (m_bytes.size() - m_offset < size)
            return false;
        std::memcpy(data, m_bytes.data() + m_offset, size);
        m_offset += size;
        return true;
    }
    std::size_t Left() const { return m_bytes.size() - m_offset; }

private:
    const std::string& m_bytes;
    std::size_t m_offset = 0;
};

const char* const SIDE_NAMES[2] = {"visitors'", "home team's"};

std::string Plural(int64_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// What is wrong with a part of the file, said after the file's name; empty when nothing.
std::string ReadSide(CByteReader& reader, int index, CImportedSide& side) {
    const std::string name = SIDE_NAMES[index];
    int32_t count = 0;
    if (!reader.Read(&side.team, TEAM_RECORD_SIZE) || !reader.Read(&side.staff, TEAM_STAFF_RECORD_SIZE) ||
        !reader.Read(&count, sizeof count))
        return "is cut short in the " + name + " team records";
    if (count < 0 || static_cast<std::size_t>(count) > EXCHANGE_ORGANIZATION_MAX)
        return "names " + Plural(count, "player") + " for the " + name + " organisation, outside 0.." +
               std::to_string(EXCHANGE_ORGANIZATION_MAX);
    side.players.resize(static_cast<std::size_t>(count));
    side.lines.resize(static_cast<std::size_t>(count));
    for (CPlayerRecord& player : side.players)
        if (!reader.Read(&player, PLAYER_RECORD_SIZE))
            return "is cut short in the " + name + " players";
    for (CPlayerGameResult& line : side.lines)
        if (!reader.Read(&line, sizeof line))
            return "is cut short in the " + name + " lines of the game";
    return {};
}

// The whole layout, and not one byte more.
std::string ParseExchangeFile(const std::string& bytes, CExchangeFile& file) {
    CByteReader reader(bytes);
    for (int index = 0; index < 2; ++index)
        if (std::string problem = ReadSide(reader, index, file.sides[index]); !problem.empty())
            return problem;
    if (!reader.Read(&file.result, sizeof file.result))
        return "is cut short in the game result";
    if (reader.Left() != 0)
        return "goes on " + Plural(static_cast<int64_t>(reader.Left()), "byte") + " past the game result";
    return {};
}

std::string Possessive(const std::string& name) {
    return name + (!name.empty() && (name.back() == 's' || name.back() == 'S') ? "'" : "'s");
}

// A line of the game that no game gives: what is wrong with it, else null.
const char* ImpossibleBatting(const CBattingLine& b) {
    if (b.m_games > 1)
        return "a batting line of more than one game";
    if (b.m_atBats + b.m_walks + b.m_hitByPitch + b.m_sacHits + b.m_sacFlies > b.m_plateAppearances)
        return "more at-bats, walks and sacrifices than plate appearances";
    if (b.m_hits > b.m_atBats || b.m_strikeouts > b.m_atBats)
        return "more hits or strikeouts than at-bats";
    if (b.m_doubles + b.m_triples + b.m_homeRuns > b.m_hits)
        return "more extra-base hits than hits";
    if (b.m_totalBases != b.m_hits + b.m_doubles + 2 * b.m_triples + 3 * b.m_homeRuns)
        return "total bases that its hits do not give";
    if (b.m_homeRuns > b.m_runs)
        return "more home runs than runs";
    if (b.m_rbi > 4 * b.m_plateAppearances)
        return "more runs batted in than its plate appearances drive in";
    // Each time on base (and a pinch runner's once) steals or is caught at most three times.
    if (b.m_stolenBases + b.m_caughtStealing > 3 * (b.m_plateAppearances + 1))
        return "more stolen bases than its times on base allow";
    return nullptr;
}

// A postseason starter's line counts no game and no start (his postseason line does), but
// his complete game and shutout.
const char* ImpossiblePitching(const CPitchingLine& p, bool postseason) {
    if (p.m_games > 1 || p.m_gamesStarted > p.m_games ||
        p.m_completeGames > (postseason ? 1 : p.m_gamesStarted) || p.m_shutouts > p.m_completeGames)
        return "a pitching line of more than one game";
    if (p.m_wins + p.m_losses + p.m_saves > 1)
        return "more than one decision";
    if (p.m_thirds > 2)
        return "innings pitched with more than two thirds";
    // No bound of runs by batters faced: a runner is charged to the pitcher who began the
    // plate appearance that put him on base, who may have left before it ended (the batter
    // then faces the reliever), and a runner who replaces an injured one is charged to the
    // pitcher on the mound. The side's runs allowed add up to the other's runs instead.
    if (p.m_earnedRuns > p.m_runs)
        return "more earned runs than runs allowed";
    if (p.m_atBats + p.m_walks + p.m_hitBatsmen > p.m_battersFaced)
        return "more at-bats and walks against than batters faced";
    if (p.m_hits > p.m_atBats || p.m_strikeouts > p.m_atBats)
        return "more hits or strikeouts against than at-bats";
    if (p.m_doubles + p.m_triples + p.m_homeRuns > p.m_hits)
        return "more extra-base hits against than hits";
    return nullptr;
}

const char* ImpossibleLine(const CPlayerGameResult& line) {
    if (const char* batting = ImpossibleBatting(line.m_gameBatting))
        return batting;
    if (const char* pitching = ImpossiblePitching(line.m_gamePitching, g_league->m_isPostseason != 0))
        return pitching;
    if (line.m_injuredThisGame > 1 || line.m_injuryKind < 0 || line.m_injuryKind > 7)
        return "an injury no game gives";
    return nullptr;
}

// One side's lines added up.
struct CSideTotals {
    int runs = 0, hits = 0, homeRuns = 0; // batting
    int runsAllowed = 0, hitsAllowed = 0, homeRunsAllowed = 0, outs = 0, starts = 0, saves = 0;
    std::vector<int> winners, losers;
};

CSideTotals AddUp(const CImportedSide& side) {
    CSideTotals totals;
    for (const CPlayerGameResult& line : side.lines) {
        const CBattingLine& b = line.m_gameBatting;
        const CPitchingLine& p = line.m_gamePitching;
        totals.runs += b.m_runs;
        totals.hits += b.m_hits;
        totals.homeRuns += b.m_homeRuns;
        totals.runsAllowed += p.m_runs;
        totals.hitsAllowed += p.m_hits;
        totals.homeRunsAllowed += p.m_homeRuns;
        totals.outs += 3 * p.m_innings + p.m_thirds;
        totals.starts += p.m_gamesStarted;
        totals.saves += p.m_saves;
        if (p.m_wins != 0)
            totals.winners.push_back(line.m_playerId);
        if (p.m_losses != 0)
            totals.losers.push_back(line.m_playerId);
    }
    return totals;
}

// The result and the lines tell one game: the lines add up to the result's runs, each side's
// hits and home runs are the other's pitchers' allowed, the outs fill the innings (the home
// pitchers get three in every inning, the visitors' may miss the last bottom half), one
// starter each, and the pitchers of the decisions are the ones the lines give them to, on the
// side that won and lost.
std::string CheckLineScore(const CExchangeFile& file, const std::string names[2]) {
    const CGameResultRecord& result = file.result;
    const int runs[2] = {result.m_visitorRuns, result.m_homeRuns};
    for (int side = 0; side < 2; ++side)
        if (runs[side] < 0 || runs[side] > UINT8_MAX)
            return "gives " + names[side] + " " + Plural(runs[side], "run") + ", outside 0..255";
    if (runs[0] == runs[1])
        return "gives a tie, " + std::to_string(runs[0]) + "-" + std::to_string(runs[1]) +
               ", which no game ends in";
    if (result.m_innings < 9 || result.m_innings > UINT8_MAX)
        return "gives a game of " + Plural(result.m_innings, "inning") + ", outside 9..255";
    const CSideTotals totals[2] = {AddUp(file.sides[0]), AddUp(file.sides[1])};
    for (int side = 0; side < 2; ++side) {
        const int other = 1 - side;
        const CSideTotals& own = totals[side];
        const std::string batters = Possessive(names[side]) + " batters";
        const std::string pitchers = Possessive(names[other]) + " pitchers";
        if (own.runs != runs[side])
            return "has " + batters + " scoring " + Plural(own.runs, "run") + ", not the " +
                   std::to_string(runs[side]) + " of its result";
        if (totals[other].runsAllowed != runs[side])
            return "has " + pitchers + " allowing " + Plural(totals[other].runsAllowed, "run") +
                   ", not the " + std::to_string(runs[side]) + " of its result";
        if (own.hits != totals[other].hitsAllowed || own.homeRuns != totals[other].homeRunsAllowed)
            return "has " + batters + " with " + Plural(own.hits, "hit") + " and " +
                   Plural(own.homeRuns, "home run") + ", but " + pitchers + " allowing " +
                   std::to_string(totals[other].hitsAllowed) + " and " +
                   std::to_string(totals[other].homeRunsAllowed);
        // A postseason starter's line counts no game started; one that does is taken too.
        if (own.starts != 1 && !(own.starts == 0 && g_league->m_isPostseason != 0))
            return "has " + Plural(own.starts, "starting pitcher") + " for " + names[side];
    }
    const int innings = result.m_innings;
    if (totals[1].outs != 3 * innings || totals[0].outs > 3 * innings || totals[0].outs < 3 * (innings - 1))
        return "has " + Plural(totals[1].outs, "out") + " for " + Possessive(names[1]) + " pitchers and " +
               std::to_string(totals[0].outs) + " for " + Possessive(names[0]) + ", which a game of " +
               Plural(innings, "inning") + " does not give";
    const int winner = runs[0] > runs[1] ? 0 : 1;
    const auto decision = [&](const std::vector<int>& own, const std::vector<int>& other, int32_t pitcher,
                              const char* what) -> std::string {
        const std::vector<int> expected = pitcher == 0 ? std::vector<int>{} : std::vector<int>{pitcher};
        if (own != expected || !other.empty())
            return std::string("names ") + (pitcher == 0 ? "no" : "player " + std::to_string(pitcher)) +
                   " as " + what + " pitcher, which its lines do not";
        return {};
    };
    if (std::string problem =
            decision(totals[winner].winners, totals[1 - winner].winners, result.m_winningPitcher, "winning");
        !problem.empty())
        return problem;
    if (std::string problem =
            decision(totals[1 - winner].losers, totals[winner].losers, result.m_losingPitcher, "losing");
        !problem.empty())
        return problem;
    if (totals[1 - winner].saves != 0)
        return "gives a save to " + Possessive(names[1 - winner]) + " pitchers, who lost";
    return {};
}

bool IsInOrganization(const CTeamRecord& team, int playerId) {
    for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot)
        if (team.m_playerSlots[slot] == playerId)
            return true;
    return false;
}

// A team of this league by its full name, the standings' name and the calendar's nickname
// together: "Juniper Jackrabbits".
std::string FullTeamName(int number) {
    CTeam team;
    team.Load(number);
    const std::string nickname = team.GetNickname();
    return nickname.empty() ? team.GetName() : team.GetName() + " " + nickname;
}

// The game the file must be: the shown day's slots carrying the game, each with the file's
// visitors and home team.
std::string CheckSlots(const CExchangeFile& file, int gameId, int dayNumber) {
    CScheduleDay day;
    day.Load(dayNumber);
    const int visitors = file.sides[0].team.m_number;
    const int home = file.sides[1].team.m_number;
    bool found = false;
    for (const CScheduledGame& slot : day.m_games) {
        if (slot.m_gameId != gameId)
            continue;
        found = true;
        if (slot.GetVisitingTeam() != visitors || slot.GetHomeTeam() != home)
            return "holds the game " + FullTeamName(visitors) + " @ " + FullTeamName(home) + ", not " +
                   FullTeamName(slot.GetVisitingTeam()) + " @ " + FullTeamName(slot.GetHomeTeam());
    }
    if (!found)
        return "is for game " + std::to_string(gameId) + ", which the shown day does not hold";
    return {};
}

// Every player each organisation of the file names is a player of this league, named once.
// One who in this league has since gone to a third team or been released is still booked his
// lines of the game: his record is his wherever he is now.
std::string CheckOrganisations(const CExchangeFile& file, const std::string names[2]) {
    std::vector<bool> seen(g_allPlayers.size() + 1, false);
    for (int side = 0; side < 2; ++side) {
        const CTeamRecord& team = file.sides[side].team;
        for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot) {
            const int id = team.m_playerSlots[slot];
            if (id == 0)
                continue;
            const std::string player = "player " + std::to_string(id);
            if (static_cast<std::size_t>(id) > g_allPlayers.size() || PlayerById(id) == nullptr)
                return "names " + player + " for " + names[side] + ", whom this league does not have";
            if (seen[static_cast<std::size_t>(id)])
                return "names " + player + " twice in the organisations";
            seen[static_cast<std::size_t>(id)] = true;
        }
    }
    return {};
}

// Each player record once, of its own side's organisation, whole by the check a league's own
// players pass when it is opened, and with its line of the game in the same place.
std::string CheckPlayers(const CExchangeFile& file, const std::string names[2]) {
    std::vector<bool> seen(g_allPlayers.size() + 1, false);
    for (int side = 0; side < 2; ++side) {
        const CImportedSide& imported = file.sides[side];
        for (std::size_t i = 0; i < imported.players.size(); ++i) {
            const CPlayerRecord& record = imported.players[i];
            const int id = record.m_id;
            const std::string player = "player " + std::to_string(id);
            if (!IsInOrganization(imported.team, id) || id < 1)
                return "holds a record of " + player + ", who is not of " + Possessive(names[side]) +
                       " organisation";
            if (record.m_isEmptySlot != 0 || IsDamagedPlayerRecord(record))
                return "holds a damaged record of " + player;
            if (seen[static_cast<std::size_t>(id)])
                return "holds two records of " + player;
            seen[static_cast<std::size_t>(id)] = true;
            if (imported.lines[i].m_playerId != id)
                return "gives " + player + " the line of player " +
                       std::to_string(imported.lines[i].m_playerId);
            if (const char* impossible = ImpossibleLine(imported.lines[i]))
                return "gives " + player + " " + impossible;
        }
    }
    return {};
}

// Each player record this copy's plus the game (ExchangedRecords.h): the records become the
// ones to book.
std::string BookPlayers(CExchangeFile& file, const CExchangedGame& game) {
    auto booked = std::make_unique<CPlayerRecord>();
    for (CImportedSide& side : file.sides)
        for (std::size_t i = 0; i < side.players.size(); ++i) {
            CPlayerRecord& record = side.players[i];
            const CPlayer& here = *PlayerById(record.m_id);
            if (std::string problem =
                    BookExchangedPlayer(here.Record(), record, side.lines[i], game, *booked);
                !problem.empty())
                return "gives player " + std::to_string(record.m_id) + " (" + SanitizeName(here.FullName()) +
                       ") " + problem;
            record = *booked;
        }
    return {};
}

// The hand of each side's starting pitcher, as this league has him; 0 for a side without one.
void FindStarterThrows(const CExchangeFile& file, char (&throws)[2]) {
    for (int side = 0; side < 2; ++side) {
        throws[side] = 0;
        for (const CPlayerGameResult& line : file.sides[side].lines)
            if (line.m_gamePitching.m_gamesStarted != 0)
                if (const CPlayer* starter = PlayerById(line.m_playerId))
                    throws[side] = starter->m_throws == 'R' ? 'R' : 'L';
    }
}

// Both teams as this league has them plus the game; the records become the ones to book.
std::string CheckTeams(CExchangeFile& file, const std::string names[2], const CExchangedGame& game) {
    CTeam here[2];
    const CTeamRecord there[2] = {file.sides[0].team, file.sides[1].team};
    const std::vector<CPlayerGameResult> lines[2] = {file.sides[0].lines, file.sides[1].lines};
    char throws[2];
    FindStarterThrows(file, throws);
    const std::string sideNames[2] = {names[0], names[1]};
    for (int side = 0; side < 2; ++side) {
        if (std::string problem = FindTeamRangeProblem(there[side]); !problem.empty())
            return "has " + Possessive(names[side]) + " " + problem;
        here[side].Load(there[side].m_number);
    }
    if (std::string problem = BookExchangedTeams(here, there, lines, throws, game, sideNames);
        !problem.empty())
        return problem;
    for (int side = 0; side < 2; ++side) {
        file.sides[side].team = here[side].Record();
        file.sides[side].staff = here[side].StaffRecord();
    }
    return {};
}

// Everything the import writes by, checked against what a game gives and against this
// league; empty when the file is the game's own, else what is wrong with it.
std::string CheckAgainstLeague(CExchangeFile& file, int gameId, int dayNumber) {
    const CTeamRecord& visitors = file.sides[0].team;
    const CTeamRecord& home = file.sides[1].team;
    for (const CTeamRecord* team : {&visitors, &home}) {
        if (team->m_number < 1 || team->m_number > g_league->GetTeamCount())
            return "names team " + std::to_string(team->m_number) + ", which this league does not have";
        if (team->m_conference >= g_league->GetLeagueCount())
            return "puts team " + std::to_string(team->m_number) + " in league " +
                   std::to_string(team->m_conference + 1) + ", which this league does not have";
    }
    if (visitors.m_number == home.m_number)
        return "names team " + std::to_string(home.m_number) + " for both sides";
    if (std::string problem = CheckSlots(file, gameId, dayNumber); !problem.empty())
        return problem;
    const std::string names[2] = {FullTeamName(visitors.m_number), FullTeamName(home.m_number)};
    if (std::string problem = CheckOrganisations(file, names); !problem.empty())
        return problem;
    CExchangedGame game;
    game.result = file.result;
    game.postseason = g_league->m_isPostseason != 0;
    if (std::string problem = CheckPlayers(file, names); !problem.empty())
        return problem;
    if (std::string problem = CheckLineScore(file, names); !problem.empty())
        return problem;
    // Against this copy's records: the standings first, which another game of the same teams
    // gives away, then each player.
    if (std::string problem = CheckTeams(file, names, game); !problem.empty())
        return problem;
    return BookPlayers(file, game);
}

// The team's records and its players, in the files and in memory; the lines to the list.
// False after the save's own message.
bool StoreSide(const CImportedSide& side, CImportedGameLineList& lines) {
    CTeam team;
    team.Record() = side.team;
    team.StaffRecord() = side.staff;
    if (!team.Save(side.team.m_number))
        return false;
    auto scratch = std::make_unique<CPlayer>();
    for (const CPlayerRecord& record : side.players) {
        scratch->Record() = record;
        if (!scratch->Save(record.m_id))
            return false;
        std::unique_ptr<CPlayer>& player = g_allPlayers[static_cast<std::size_t>(record.m_id) - 1];
        if (!player)
            player = std::make_unique<CPlayer>();
        player->Record() = record; // the game-day part stays
        MarkPlayerChanged(record.m_id);
    }
    lines.insert(lines.end(), side.lines.begin(), side.lines.end());
    return true;
}

// Every slot of the day carrying the game gets the result; the day is saved also when none
// does. False after the save's message; complete tells whether the day is played out.
bool BookResult(int gameId, int dayNumber, const CGameResultRecord& result, bool& complete) {
    CScheduleDay day;
    day.Load(dayNumber);
    for (CScheduledGame& slot : day.m_games) {
        if (slot.m_gameId != gameId)
            continue;
        if (g_league->m_isPostseason != 0)
            g_league->RecordPostseasonWin(result.m_visitorRuns > result.m_homeRuns ? slot.GetVisitingTeam()
                                                                                   : slot.GetHomeTeam());
        slot.m_winningPitcher = result.m_winningPitcher;
        slot.m_losingPitcher = result.m_losingPitcher;
        slot.m_visitorRuns = static_cast<uint8_t>(result.m_visitorRuns & 0xFF);
        slot.m_homeRuns = static_cast<uint8_t>(result.m_homeRuns & 0xFF);
        slot.m_innings = static_cast<uint8_t>(result.m_innings & 0xFF);
        slot.m_isPlayed = 1;
        // Told once the import holds: nothing waits on the screen with its step open.
        if (result.m_isRestart != 0)
            TellAfterCommit("The game " + GetTeamName(slot.GetVisitingTeam()) + " @ " +
                                GetTeamName(slot.GetHomeTeam()),
                            "was RESTARTED !!!");
    }
    if (!day.Save(dayNumber))
        return false;
    complete = IsScheduleDayComplete(day);
    return true;
}

// The file's own name, as the user sees it in the exchange folder.
std::string ExchangeFileName(int gameId) { return "GAME" + std::to_string(gameId) + ".EXP"; }

// One message: the file, what is wrong with it, and that nothing was imported.
void RefuseFile(int gameId, const std::string& problem) {
    g_leagueUi->ShowMessage("Invalid file !",
                            ExchangeFileName(gameId) + " " + problem + ". Import not completed !");
}

enum class EImport { BOOKED, MISSING, REFUSED, FAILED };

EImport ImportGame(int gameId, int dayNumber, bool showDoneMessage) {
    ClearImportedGameLines();
    const std::string path = GameResultPath(gameId);
    if (!FileExists(path)) {
        g_leagueUi->ShowMessage("File not found :", path);
        return EImport::MISSING;
    }
    // Larger than two whole organisations: refused unread.
    const int64_t size = GetFileSize(path);
    if (size < 0 || static_cast<uint64_t>(size) > EXCHANGE_FILE_MAX) {
        RefuseFile(gameId, size < 0 ? "cannot be read"
                                    : "is " + std::to_string(size) +
                                          " bytes long, more than two whole organisations");
        return EImport::REFUSED;
    }
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        RefuseFile(gameId, "cannot be read");
        return EImport::REFUSED;
    }
    // The whole file is read and checked before anything is written.
    auto file = std::make_unique<CExchangeFile>();
    std::string problem = ParseExchangeFile(*bytes, *file);
    if (problem.empty())
        problem = CheckAgainstLeague(*file, gameId, dayNumber);
    if (!problem.empty()) {
        RefuseFile(gameId, problem);
        return EImport::REFUSED;
    }

    // Both teams, the players, the day's result and the game's news change together: a write
    // that fails undoes the whole import and the league is read again from its folder.
    CLeagueStep step("The import of game " + std::to_string(gameId) +
                     " was interrupted and has been undone.");
    bool complete = false;
    if (step.Failed() || !StoreSide(file->sides[0], g_importedGameLines[IMPORTED_VISITORS]) ||
        !StoreSide(file->sides[1], g_importedGameLines[IMPORTED_HOME]) ||
        !BookResult(gameId, dayNumber, file->result, complete) || step.Failed()) {
        ClearImportedGameLines();
        step.Commit();
        return EImport::FAILED;
    }

    const int visitors = file->sides[0].team.m_number;
    const int home = file->sides[1].team.m_number;
    // The game's farm games, as the copy that played it played them after it (their draws are
    // the game's own, MinorLeagueGame.h): the minor leaguers stay in step with that copy's.
    if (ShouldPlayMinorLeagueGames(true, false))
        PlayMinorLeagueGames(home, visitors, gameId);
    for (CImportNewsStep newsStep : g_importNewsSteps)
        newsStep(file->result, visitors, home);
    StoreBookedGameStandings(step);
    if (!step.Commit()) {
        ClearImportedGameLines();
        return EImport::FAILED;
    }

    // The day change is a step of its own once the day's last game is booked, as after a
    // game played here.
    if (complete && dayNumber == g_league->m_dayNumber) {
        CLeagueStep dayChange("The day change of " +
                              StepDateText(g_league->m_month, g_league->m_day, g_league->m_year) +
                              " was interrupted and has been undone.");
        g_league->AdvanceDay();
    }
    if (showDoneMessage) {
        // What the import told of its game first (a restart), then that it is done.
        RunAfterCommits();
        g_leagueUi->ShowMessage("Import complete !", "");
    }
    return EImport::BOOKED;
}

// "GAME7.EXP", "GAME7.EXP and GAME9.EXP", "GAME7.EXP, GAME8.EXP and GAME9.EXP".
std::string ListFileNames(const std::vector<int>& games) {
    std::string text;
    for (std::size_t i = 0; i < games.size(); ++i) {
        if (i > 0)
            text += i + 1 == games.size() ? " and " : ", ";
        text += ExchangeFileName(games[i]);
    }
    return text;
}

} // namespace

bool ImportGameResult(int gameId, int dayNumber, bool showDoneMessage) {
    return ImportGame(gameId, dayNumber, showDoneMessage) == EImport::BOOKED;
}

void ImportAllGames(int dayNumber) {
    CScheduleDay day;
    day.Load(dayNumber);
    // A game id on two slots is imported once: the import books every slot carrying it.
    std::set<int> games;
    std::vector<int> refused;
    // The whole command is one step: a failed write undoes every game it booked, and the games
    // after it are not tried. A file refused changes nothing; the games after it follow.
    CLeagueStep step("The import of the day's games was interrupted and has been undone.");
    for (const CScheduledGame& slot : day.m_games)
        if (!step.Failed() && slot.m_gameId > 0 && slot.m_isPlayed == 0 && games.insert(slot.m_gameId).second)
            if (ImportGame(slot.m_gameId, dayNumber, false) == EImport::REFUSED)
                refused.push_back(slot.m_gameId);
    if (step.Commit()) {
        RunAfterCommits();
        if (refused.empty())
            g_leagueUi->ShowMessage("All found games have", "been imported !");
        else
            g_leagueUi->ShowMessage("All found games have",
                                    "been imported but " + ListFileNames(refused) + " !");
    }
}
