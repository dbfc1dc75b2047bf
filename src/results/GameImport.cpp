#include "results/GameImport.h"

#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/ScheduleDay.h"
#include "league/Team.h"
#include "platform/files.h"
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
    bool AtEnd() const { return m_offset == m_bytes.size(); }

private:
    const std::string& m_bytes;
    std::size_t m_offset = 0;
};

bool ReadSide(CByteReader& reader, CImportedSide& side) {
    int32_t count = 0;
    if (!reader.Read(&side.team, TEAM_RECORD_SIZE) || !reader.Read(&side.staff, TEAM_STAFF_RECORD_SIZE) ||
        !reader.Read(&count, sizeof count))
        return false;
    if (count < 0 || static_cast<std::size_t>(count) > EXCHANGE_ORGANIZATION_MAX)
        return false;
    side.players.resize(static_cast<std::size_t>(count));
    side.lines.resize(static_cast<std::size_t>(count));
    for (CPlayerRecord& player : side.players)
        if (!reader.Read(&player, PLAYER_RECORD_SIZE))
            return false;
    for (CPlayerGameResult& line : side.lines)
        if (!reader.Read(&line, sizeof line))
            return false;
    return true;
}

// The whole layout, and not one byte more.
bool ParseExchangeFile(const std::string& bytes, CExchangeFile& file) {
    CByteReader reader(bytes);
    return ReadSide(reader, file.sides[0]) && ReadSide(reader, file.sides[1]) &&
           reader.Read(&file.result, sizeof file.result) && reader.AtEnd();
}

bool IsLeagueTeamRecord(const CTeamRecord& team) {
    return team.m_number >= 1 && team.m_number <= g_league->GetTeamCount() &&
           team.m_conference < g_league->GetLeagueCount();
}

bool IsInOrganization(const CTeamRecord& team, int playerId) {
    for (int slot = ORGANIZATION_SLOTS.first; slot < ORGANIZATION_SLOTS.end(); ++slot)
        if (team.m_playerSlots[slot] == playerId)
            return true;
    return false;
}

// Every number the import writes by: two different teams of the league, and players of the
// league, each once, each of his own team's organisation (so one team's file can overwrite no
// other player), with his line of the game.
bool FitsLeague(const CExchangeFile& file) {
    const CTeamRecord& visitors = file.sides[0].team;
    const CTeamRecord& home = file.sides[1].team;
    if (!IsLeagueTeamRecord(visitors) || !IsLeagueTeamRecord(home) || visitors.m_number == home.m_number)
        return false;
    std::vector<bool> seen(g_allPlayers.size() + 1, false);
    for (const CImportedSide& side : file.sides) {
        for (std::size_t i = 0; i < side.players.size(); ++i) {
            const CPlayerRecord& player = side.players[i];
            const int id = player.m_id;
            if (id < 1 || static_cast<std::size_t>(id) > g_allPlayers.size() ||
                seen[static_cast<std::size_t>(id)] || player.m_isEmptySlot != 0 ||
                side.lines[i].m_playerId != id || !IsInOrganization(side.team, id))
                return false;
            seen[static_cast<std::size_t>(id)] = true;
        }
    }
    return true;
}

// A name from another computer reaches logs, reports and pages: no link marker, no line breaks.
template <std::size_t N> void SanitizeField(char (&field)[N]) {
    const std::string text = ReadFixedField(field, N);
    const std::string clean = SanitizeName(text);
    if (clean != text)
        CopyToFixedField(clean, field, static_cast<int>(N));
}

void SanitizeNames(CExchangeFile& file) {
    for (CImportedSide& side : file.sides) {
        CTeamRecord& team = side.team;
        SanitizeField(team.m_name);
        SanitizeField(team.m_nickname);
        SanitizeField(team.m_affiliateNameA);
        SanitizeField(team.m_affiliateNameAA);
        SanitizeField(team.m_affiliateNameAAA);
        SanitizeField(team.m_manager);
        SanitizeField(team.m_abbreviation);
        for (CPlayerRecord& player : side.players) {
            SanitizeField(player.m_firstName);
            SanitizeField(player.m_lastName);
        }
    }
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

void RefuseFile() { g_leagueUi->ShowMessage("Invalid file !", "Import not completed !"); }

} // namespace

bool ImportGameResult(int gameId, int dayNumber, bool showDoneMessage) {
    ClearImportedGameLines();
    const std::string path = GameResultPath(gameId);
    if (!FileExists(path)) {
        g_leagueUi->ShowMessage("File not found :", path);
        return false;
    }
    // Larger than two whole organisations: refused unread.
    const int64_t size = GetFileSize(path);
    if (size < 0 || static_cast<uint64_t>(size) > EXCHANGE_FILE_MAX) {
        RefuseFile();
        return false;
    }
    const std::optional<std::string> bytes = ReadWholeFile(path);
    auto file = std::make_unique<CExchangeFile>();
    if (!bytes || !ParseExchangeFile(*bytes, *file) || !FitsLeague(*file)) {
        RefuseFile();
        return false;
    }
    SanitizeNames(*file);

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
        return false;
    }

    const int visitors = file->sides[0].team.m_number;
    const int home = file->sides[1].team.m_number;
    for (CImportNewsStep newsStep : g_importNewsSteps)
        newsStep(file->result, visitors, home);
    StoreBookedGameStandings(step);
    if (!step.Commit()) {
        ClearImportedGameLines();
        return false;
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
    return true;
}

void ImportAllGames(int dayNumber) {
    CScheduleDay day;
    day.Load(dayNumber);
    // A game id on two slots is imported once: the import books every slot carrying it.
    std::set<int> games;
    // The whole command is one step: a failed write undoes every game it booked, and the games
    // after it are not tried.
    CLeagueStep step("The import of the day's games was interrupted and has been undone.");
    for (const CScheduledGame& slot : day.m_games)
        if (!step.Failed() && slot.m_gameId > 0 && slot.m_isPlayed == 0 && games.insert(slot.m_gameId).second)
            ImportGameResult(slot.m_gameId, dayNumber, false);
    if (step.Commit()) {
        RunAfterCommits();
        g_leagueUi->ShowMessage("All found games have", "been imported !");
    }
}
