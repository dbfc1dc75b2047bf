// The checks a league folder passes before it is opened, and a template before a league is
// made from it. A damaged file found here is reported instead of being loaded and saved back.
#include "league/LeagueCheck.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "common/helpers.h"
#include "league/Coach.h"
#include "league/DraftState.h"
#include "league/League.h"
#include "league/LeagueFolderFiles.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/RecordBook.h"
#include "league/RecordFields.h"
#include "league/ScheduleDay.h"
#include "league/SeasonFeats.h"
#include "league/SpringTrainingPlan.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/journal.h"

namespace {
// A new team of a custom league plays in park 31, so a template holds at least that many.
constexpr int TEMPLATE_PARKS_MIN = 31;
// The offsets let a check read one field of a numbered record straight from the file, at record
// number * record size + offset, without loading the whole record.
constexpr int TEAM_BALLPARK_OFFSET = offsetof(CTeamRecord, m_ballpark);
constexpr int TEAM_PLAYER_SLOTS_OFFSET = offsetof(CTeamRecord, m_playerSlots);
constexpr int PLAYER_ID_OFFSET = offsetof(CPlayerRecord, m_id);
constexpr int TEAM_GAMES_PLAYED_OFFSET = offsetof(CTeamRecord, m_gamesPlayed);

// An empty folder leaves the bare name, and a slash already there is not doubled: "car2000.lg" and
// "car2000.lg/" both give "car2000.lg/undo.jnl".
std::string InFolder(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// Just a count of exactly 1 takes the bare noun: "1 team", but "0 teams" and "-1 teams", so a
// damaged negative count still reads as a sentence.
std::string Plural(int64_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// The whole records the file holds after its count record (slot 0); -1 when it is missing.
int64_t RecordsAfterCount(const std::string& path, int64_t size) {
    // Integer division drops a record cut short at the end: 185 bytes of 60-byte records are 3
    // whole ones, so 2 after slot 0. A file shorter than one record gives 0 rather than -1,
    // because callers take a negative result for a missing file.
    const int64_t bytes = GetFileSize(path);
    return bytes < 0 ? -1 : bytes < size ? 0 : bytes / size - 1;
}

// The int32 count at offset 0; nothing when the file is missing or shorter than 4 bytes.
std::optional<int32_t> ReadLeadingCount(const std::string& path) {
    int32_t count = 0;
    if (!ReadRecord(path, 0, &count, sizeof(count)))
        return std::nullopt;
    return count;
}

// A record file whose count (slot 0) must lie in 0..max and within the file.
std::string CheckCountedFile(const std::string& folder, const char* file, const std::string& noun,
                             int64_t size, int max) {
    const std::string path = InFolder(folder, file);
    const std::optional<int32_t> count = ReadLeadingCount(path);
    if (!count)
        return std::string(file) + " is missing or empty.";
    // The range comes before the comparison with the file's length, so a negative count is
    // reported here and cannot pass below as one that any file satisfies.
    if (*count < 0 || *count > max)
        return std::string(file) + " names " + Plural(*count, noun) + ", outside 0.." + std::to_string(max) +
               ".";
    const int64_t present = RecordsAfterCount(path, size);
    // Records beyond the count are accepted; too few are not. A count of 32767 over 345 whole
    // records gives "holds 345 players, not 32767."
    if (present < *count)
        return std::string(file) + " holds " + Plural(present, noun) + ", not " + std::to_string(*count) +
               ".";
    return {};
}

// One file holding a record for each of `records` numbers after its slot 0.
std::string CheckHolds(const std::string& folder, const char* file, int64_t records, int64_t size,
                       const std::string& noun) {
    // The number of records comes from the caller, not from the file's own slot 0, which suits
    // files whose length must follow another file's count.
    const int64_t present = RecordsAfterCount(InFolder(folder, file), size);
    if (present < 0)
        return std::string(file) + " is missing.";
    if (present < records)
        return std::string(file) + " holds " + Plural(present, noun) + ", not " + std::to_string(records) +
               ".";
    return {};
}

// Returns the first problem found, or an empty string. Callers use m_teamCount as a loop bound
// over other files, so it has to pass here first.
std::string CheckStructure(const CLeagueRecord& league) {
    const int teams = league.m_teamCount;
    if (teams < 1 || teams > LEAGUE_TEAM_MAX)
        return "league.dat names " + Plural(teams, "team") + ", outside 1.." +
               std::to_string(LEAGUE_TEAM_MAX) + ".";
    if (league.m_leagueCount < 1 || league.m_leagueCount > 2)
        return "league.dat names " + Plural(league.m_leagueCount, "league") + ", outside 1..2.";
    // next is the team number the coming league must start with. For 30 teams, a first league of
    // 1..14 moves it to 15; a second of 15..30 moves it to 31, which is teams + 1 and passes the
    // test after the loop. A gap, an overlap or a wrong total breaks the chain.
    int next = 1;
    // One set serves both leagues and all divisions, so a team listed twice is found wherever the
    // second entry stands, even inside the same division.
    std::set<int> seen;
    // The test above has already held m_leagueCount to 1..2, which bounds the index into
    // m_leagues.
    for (int index = 0; index < league.m_leagueCount; ++index) {
        const CLeagueConference& conference = league.m_leagues[index];
        const std::string which = "league.dat: league " + std::to_string(index + 1);
        if (conference.m_firstTeam != next || conference.m_lastTeam < conference.m_firstTeam)
            return which + " does not hold the next teams.";
        if (conference.m_divisionCount > LEAGUE_DIVISION_MAX)
            return which + " has " + Plural(conference.m_divisionCount, "division") + ".";
        // Goes through all the division places, not just the first m_divisionCount, so a stray
        // team number in a division beyond the count is caught too.
        for (int division = 0; division < LEAGUE_DIVISION_MAX; ++division)
            for (int team : conference.m_divisionTeams[division]) {
                // 0 marks an unused place in a division, and any number of them may occur; without
                // this skip the range test below would reject them.
                if (team == 0)
                    continue;
                if (team < conference.m_firstTeam || team > conference.m_lastTeam)
                    return which + " has team " + std::to_string(team) + " in a division.";
                if (!seen.insert(team).second)
                    return which + " has team " + std::to_string(team) + " in two divisions.";
            }
        next = conference.m_lastTeam + 1;
    }
    // Catches leagues that follow each other properly but stop short of the team count or run past
    // it.
    if (next != teams + 1)
        return "league.dat: the leagues do not hold the teams 1.." + std::to_string(teams) + ".";
    return {};
}

// Every stored id of slots 1..count is its slot (or 0, a slot never written).
std::string CheckPlayerIds(const std::string& path, int32_t count) {
    CRecordReader reader(path);
    for (int32_t slot = 1; slot <= count; ++slot) {
        // Starts at 0 on each turn, the value accepted for an unwritten slot, so the id of the
        // slot before cannot carry over.
        int16_t id = 0;
        // The slot is widened first so that the offset is worked out in 64 bits.
        reader.Read(int64_t{slot} * PLAYER_RECORD_SIZE + PLAYER_ID_OFFSET, &id, sizeof(id));
        if (id != 0 && id != slot)
            return "players.dat: the player of slot " + std::to_string(slot) + " is damaged.";
    }
    return {};
}

// Every value of the players of slots 1..count (those stored, not marked empty) and of the
// teams 1..teams within its field's range (league/RecordFields.h), as the import of another
// copy's game checks its records.
std::string CheckRecordRanges(const std::string& folder, int teams, int32_t count) {
    CRecordReader players(InFolder(folder, "players.dat"));
    // One buffer is filled again for each slot, and it lives on the heap so that a whole record
    // need not sit on the stack.
    auto player = std::make_unique<CPlayerRecord>();
    for (int32_t slot = 1; slot <= count; ++slot) {
        // A failed read ends the loop without a problem: whether the file holds enough records is
        // the business of the count checks, which CheckLeagueFolder runs before this one.
        if (!players.Read(int64_t{slot} * PLAYER_RECORD_SIZE, player.get(), PLAYER_RECORD_SIZE))
            break;
        // Slots that hold no player are passed over, as their other bytes describe nobody. Wrong
        // non-zero ids would be passed over too, which is why CheckPlayerIds has to reject them
        // separately.
        if (player->m_id != slot || player->m_isEmptySlot != 0)
            continue;
        if (std::string problem = FindPlayerRangeProblem(*player); !problem.empty())
            return "players.dat: the player of slot " + std::to_string(slot) + " has " + problem + ".";
    }
    CRecordReader teamFile(InFolder(folder, "Teams.dat"));
    auto team = std::make_unique<CTeamRecord>();
    for (int number = 1; number <= teams; ++number) {
        if (!teamFile.Read(int64_t{number} * TEAM_RECORD_SIZE, team.get(), TEAM_RECORD_SIZE))
            break;
        if (std::string problem = FindTeamRangeProblem(*team); !problem.empty())
            return "Teams.dat: team " + std::to_string(number) + " has " + problem + ".";
    }
    return {};
}

// Every roster names only players that players.dat holds.
std::string CheckRosters(const std::string& folder, int teams, int32_t players) {
    CRecordReader reader(InFolder(folder, "Teams.dat"));
    for (int team = 1; team <= teams; ++team) {
        // Zeroed for each team; 0 is an empty roster place and passes the test below whatever the
        // player count is.
        uint16_t slots[TEAM_PLAYER_SLOTS] = {};
        reader.Read(int64_t{team} * TEAM_RECORD_SIZE + TEAM_PLAYER_SLOTS_OFFSET, slots, sizeof(slots));
        // Ids are read unsigned, so a damaged value such as 40000 is compared as a large number
        // and rejected, not taken for a negative one. With a player count of 0, any non-zero id
        // fails.
        for (uint16_t id : slots)
            if (id > players)
                return "Teams.dat: team " + std::to_string(team) + " names player " + std::to_string(id) +
                       ", but players.dat holds " + Plural(players, "player") + ".";
    }
    return {};
}

// Files a league may lack: each single block whole, each counted file's count within it, each
// file of numbered records ending on a whole record, and the calendar holding every day.
struct CBlockFile {
    const char* file;
    int64_t size;
};
// These sizes are the least the files may have. LARGEST_FILES gives the same sizes as the most, so
// between the two tables a file that is present must have exactly its size.
constexpr CBlockFile BLOCK_FILES[] = {
    {"records.dat", RECORD_BOOK_SIZE}, {"special.dat", SPECIAL_FEATS_SIZE}, {"draft.dat", DRAFT_STATE_SIZE}};

struct CCountedFile {
    const char* file;
    const char* noun;
    int64_t size;
    // The largest count accepted. INT32_MAX in the table sets no limit of its own: a count that is
    // not negative is then bounded by the file's length alone.
    int max;
};
// A new season empties Trade.dat, so an empty file is no damage.
constexpr CCountedFile COUNTED_FILES[] = {{"retired.dat", "player", PLAYER_RECORD_SIZE, MAX_PLAYER_SLOTS},
                                          {"Trade.dat", "proposal", TRADE_PROPOSAL_SIZE, INT32_MAX},
                                          {"story.dat", "index record", STORY_RECORD_SIZE, INT32_MAX}};

struct CNumberedFile {
    const char* file;
    const char* noun;
    int64_t size;
    int least; // the records it must hold after slot 0
};
// The calendar needs SCHEDULE_DAYS records after slot 0, while the plans may be none at all, so an
// empty Spring.dat passes.
constexpr CNumberedFile NUMBERED_FILES[] = {{"schedule.dat", "day", SCHEDULE_DAY_SIZE, SCHEDULE_DAYS},
                                            {"Spring.dat", "plan", SPRING_PLAN_SIZE, 0}};

std::string CheckBlockFile(const std::string& folder, const CBlockFile& block) {
    const int64_t bytes = GetFileSize(InFolder(folder, block.file));
    // A missing file has a negative size and passes; one of 0 bytes exists and is reported as too
    // short.
    if (bytes >= 0 && bytes < block.size)
        return std::string(block.file) + " holds " + Plural(bytes, "byte") + ", not " +
               std::to_string(block.size) + ".";
    return {};
}

std::string CheckNumberedFile(const std::string& folder, const CNumberedFile& numbered) {
    const int64_t bytes = GetFileSize(InFolder(folder, numbered.file));
    if (bytes < 0)
        return {};
    // The number of records is tested before the remainder, so a calendar cut off early is
    // reported by how many days it holds.
    if (std::string problem = CheckHolds(folder, numbered.file, numbered.least, numbered.size, numbered.noun);
        !problem.empty())
        return problem;
    // Slots count from 0, so the quotient is the number of the record cut short: 185 bytes of
    // 60-byte records fill slots 0, 1 and 2 and end inside slot 3.
    if (bytes % numbered.size != 0)
        return std::string(numbered.file) + " ends inside " + numbered.noun + " " +
               std::to_string(bytes / numbered.size) + ".";
    return {};
}

// The season's feat counts, which the games add to.
std::string CheckSpecialFeats(const std::string& folder) {
    CSpecialFeats feats;
    // A short file has already been reported by CheckBlockFile, which CheckOptionalFiles runs
    // first, so a failed read here is left to mean that there is no such file.
    if (!ReadRecord(InFolder(folder, "special.dat"), 0, &feats, sizeof(feats)))
        return {};
    // Pairs each count with its noun so that one range test and one message serve both.
    const struct {
        int32_t count;
        const char* noun;
    } counts[] = {{feats.m_cycles, "cycle"}, {feats.m_threeHomerGames, "three-homer game"}};
    for (const auto& counted : counts)
        if (counted.count < 0 || counted.count > SPECIAL_FEAT_COUNT_MAX)
            return "special.dat counts " + Plural(counted.count, counted.noun) + ", outside 0.." +
                   std::to_string(SPECIAL_FEAT_COUNT_MAX) + ".";
    return {};
}

std::string CheckOptionalFiles(const std::string& folder) {
    for (const CBlockFile& block : BLOCK_FILES)
        if (std::string problem = CheckBlockFile(folder, block); !problem.empty())
            return problem;
    // Has to follow the loop above, since it reports nothing for a file it cannot read in full.
    if (std::string problem = CheckSpecialFeats(folder); !problem.empty())
        return problem;
    for (const CCountedFile& counted : COUNTED_FILES)
        if (GetFileSize(InFolder(folder, counted.file)) > 0)
            if (std::string problem =
                    CheckCountedFile(folder, counted.file, counted.noun, counted.size, counted.max);
                !problem.empty())
                return problem;
    for (const CNumberedFile& numbered : NUMBERED_FILES)
        if (std::string problem = CheckNumberedFile(folder, numbered); !problem.empty())
            return problem;
    // Every park of Park.dat has its configuration record.
    const std::optional<int32_t> parks = ReadLeadingCount(InFolder(folder, "Park.dat"));
    // Either park file may be absent here; ValidateLeagueTemplate is stricter and requires both.
    // CheckLeagueFolder has already tested the count of a Park.dat that exists.
    if (parks && FileExists(InFolder(folder, "Parkconfig.dat")))
        return CheckHolds(folder, "Parkconfig.dat", *parks, PARK_CONFIG_RECORD_SIZE, "park");
    return {};
}

// The most a file of fixed records can hold: `most` records of `size` bytes after its slot 0
// (a single block has no slot 0). A longer file is no league's: a crafted length would make
// every save copy it.
struct CLargestFile {
    const char* file;
    const char* noun;
    int64_t size;
    int64_t most;
    // Whether the file starts with a slot 0 that most does not count.
    bool slotZero;

    // With slot 0, a limit of 32767 records allows room for 32768; a single block gets exactly
    // most * size.
    int64_t Bytes() const { return (most + (slotZero ? 1 : 0)) * size; }
};
// Single blocks are entered as records of 1 byte, so the same arithmetic works for them and the
// message counts bytes. Trade.dat and story.dat have no entry and so no largest size.
constexpr CLargestFile LARGEST_FILES[] = {
    {"league.dat", "byte", 1, LEAGUE_RECORD_SIZE, false},
    {"records.dat", "byte", 1, RECORD_BOOK_SIZE, false},
    {"special.dat", "byte", 1, SPECIAL_FEATS_SIZE, false},
    {"draft.dat", "byte", 1, DRAFT_STATE_SIZE, false},
    {"Teams.dat", "team", TEAM_RECORD_SIZE, TEAM_NUMBER_MAX, true},
    {"Teams2.dat", "team", TEAM_STAFF_RECORD_SIZE, TEAM_NUMBER_MAX, true},
    {"players.dat", "player", PLAYER_RECORD_SIZE, MAX_PLAYER_SLOTS, true},
    {"retired.dat", "player", PLAYER_RECORD_SIZE, MAX_PLAYER_SLOTS, true},
    {"Coaches.dat", "coach", COACH_RECORD_SIZE, COACH_MAX_ID, true},
    {"Park.dat", "park", PARK_RECORD_SIZE, PARK_MAX_NUMBER, true},
    {"Parkconfig.dat", "park", PARK_CONFIG_RECORD_SIZE, PARK_MAX_NUMBER, true},
    {"schedule.dat", "day", SCHEDULE_DAY_SIZE, SCHEDULE_LAST_DAY, true},
    {"Spring.dat", "plan", SPRING_PLAN_SIZE, MAX_PLAYER_SLOTS, true},
};

// Compares the whole name with case ignored: "PLAYERS.DAT" finds players.dat, but a path with a
// folder in front of the name finds nothing. The result points into the constant table, so it
// stays valid and is not to be freed.
const CLargestFile* FindLargestFile(const std::string& name) {
    for (const CLargestFile& largest : LARGEST_FILES)
        if (ToUpperLatin1(name) == ToUpperLatin1(largest.file))
            return &largest;
    return nullptr;
}

std::string CheckLargestSizes(const std::string& folder) {
    for (const CLargestFile& largest : LARGEST_FILES) {
        const int64_t bytes = GetFileSize(InFolder(folder, largest.file));
        // A missing file passes because its negative size is below any limit; whether the league
        // needs that file is decided by the later checks.
        if (bytes <= largest.Bytes())
            continue;
        // Slot 0 is taken off again, so the number in the message compares directly with most.
        const int64_t held = largest.slotZero ? bytes / largest.size - 1 : bytes / largest.size;
        return std::string(largest.file) + " holds " + Plural(held, largest.noun) + ", more than " +
               std::to_string(largest.most) + ".";
    }
    return {};
}

// Games in the standings need the schedule they were played from: a league whose schedule.dat
// has gone (deleted in mid-season) would open with no games and play on from nothing.
std::string CheckScheduleOfGamesPlayed(const std::string& folder, int teams) {
    // Any schedule.dat that exists, even an empty one, ends this check; its contents are judged by
    // CheckNumberedFile.
    if (GetFileSize(InFolder(folder, "schedule.dat")) >= 0)
        return {};
    CRecordReader reader(InFolder(folder, "Teams.dat"));
    // One team with a game played is enough to fail. A league that has not started its season
    // passes without a schedule.
    for (int team = 1; team <= teams; ++team) {
        uint8_t played = 0;
        reader.Read(int64_t{team} * TEAM_RECORD_SIZE + TEAM_GAMES_PLAYED_OFFSET, &played, sizeof(played));
        if (played > 0)
            return "schedule.dat is missing, but the standings hold games played.";
    }
    return {};
}

// The league record of the folder, or the problem with league.dat.
std::string ReadLeague(const std::string& folder, CLeagueRecord& league) {
    // Cleared first, so nothing the caller's record held before is taken for the folder's.
    league = CLeagueRecord{};
    if (!ReadRecord(InFolder(folder, "league.dat"), 0, &league, sizeof(league)))
        return "league.dat is missing or shorter than " + std::to_string(LEAGUE_RECORD_SIZE) + " bytes.";
    // Reading and checking go together: an empty result tells the caller that the team count and
    // the leagues can be relied on as loop bounds.
    return CheckStructure(league);
}
} // namespace

// The first problem ends the check, and the order matters: each step relies on what the earlier
// ones established, such as a team count within range before team records are read by number.
std::string CheckLeagueFolder(const std::string& folder) {
    // Comes first because a folder with a journal may hold part of a step, and the files of such a
    // mixture say nothing useful about the league.
    if (IsPlainFile(InFolder(folder, FILE_STEP_JOURNAL)) || FileExists(InFolder(folder, FILE_STEP_JOURNAL)))
        return std::string(FILE_STEP_JOURNAL) + " holds an interrupted step that was not undone.";
    // Looks at file lengths alone, before any record is read.
    if (std::string problem = CheckLargestSizes(folder); !problem.empty())
        return problem;
    CLeagueRecord league;
    if (std::string problem = ReadLeague(folder, league); !problem.empty())
        return problem;
    const int teams = league.m_teamCount;
    // The checks of games played, rosters and ranges below read Teams.dat by team number, so its
    // length is settled first.
    if (std::string problem = CheckHolds(folder, "Teams.dat", teams, TEAM_RECORD_SIZE, "team");
        !problem.empty())
        return problem;
    if (std::string problem = CheckScheduleOfGamesPlayed(folder, teams); !problem.empty())
        return problem;
    if (std::string problem = CheckHolds(folder, "Teams2.dat", teams, TEAM_STAFF_RECORD_SIZE, "team");
        !problem.empty())
        return problem;
    // A league without players.dat has no players yet; its rosters must be empty then.
    if (FileExists(InFolder(folder, "players.dat")))
        if (std::string problem =
                CheckCountedFile(folder, "players.dat", "player", PLAYER_RECORD_SIZE, MAX_PLAYER_SLOTS);
            !problem.empty())
            return problem;
    // No players.dat means 0 players: the two loops over player slots then do nothing, and
    // CheckRosters rejects any roster that names somebody.
    const int32_t players = ReadLeadingCount(InFolder(folder, "players.dat")).value_or(0);
    // Runs before CheckRecordRanges, which skips a record whose id is not its slot and so would
    // let a damaged id through.
    if (std::string problem = CheckPlayerIds(InFolder(folder, "players.dat"), players); !problem.empty())
        return problem;
    if (std::string problem = CheckRosters(folder, teams, players); !problem.empty())
        return problem;
    if (std::string problem = CheckRecordRanges(folder, teams, players); !problem.empty())
        return problem;
    // Files a league can do without; when there, their counts must hold.
    if (FileExists(InFolder(folder, "Coaches.dat")))
        if (std::string problem =
                CheckCountedFile(folder, "Coaches.dat", "coach", COACH_RECORD_SIZE, COACH_MAX_ID);
            !problem.empty())
            return problem;
    // Settles the park count that CheckOptionalFiles then uses to measure Parkconfig.dat.
    if (FileExists(InFolder(folder, "Park.dat")))
        if (std::string problem =
                CheckCountedFile(folder, "Park.dat", "park", PARK_RECORD_SIZE, PARK_MAX_NUMBER);
            !problem.empty())
            return problem;
    return CheckOptionalFiles(folder);
}

// Builds on the folder check, then turns files that it lets a league lack into requirements.
std::string ValidateLeagueTemplate(const std::string& folder) {
    if (std::string problem = CheckLeagueFolder(folder); !problem.empty())
        return problem;
    CLeagueRecord league;
    // The result can be ignored: CheckLeagueFolder has just read and passed the same record, which
    // is read again here for its team count.
    ReadLeague(folder, league);
    const int teams = league.m_teamCount;
    if (teams < 2)
        return "league.dat names " + Plural(teams, "team") + ", outside 2.." +
               std::to_string(LEAGUE_TEAM_MAX) + ".";
    // The folder check skips Coaches.dat when it is absent; here that is reported as "missing or
    // empty".
    if (std::string problem =
            CheckCountedFile(folder, "Coaches.dat", "coach", COACH_RECORD_SIZE, COACH_MAX_ID);
        !problem.empty())
        return problem;

    // -1 puts a missing or too short Park.dat below the minimum, so one test covers it together
    // with too few parks.
    const int32_t parks = ReadLeadingCount(InFolder(folder, "Park.dat")).value_or(-1);
    if (parks < TEMPLATE_PARKS_MIN || parks > PARK_MAX_NUMBER)
        return "Park.dat is missing or holds fewer than " + std::to_string(TEMPLATE_PARKS_MIN) + " parks.";
    if (std::string problem = CheckHolds(folder, "Parkconfig.dat", parks, PARK_CONFIG_RECORD_SIZE, "park");
        !problem.empty())
        return problem;
    for (int team = 1; team <= teams; ++team) {
        // 0 is no valid park number, so a team without a park set fails the test below, as does
        // one whose number lies beyond the count of Park.dat.
        uint8_t park = 0;
        ReadRecord(InFolder(folder, "Teams.dat"), int64_t{team} * TEAM_RECORD_SIZE + TEAM_BALLPARK_OFFSET,
                   &park, sizeof(park));
        if (park < 1 || park > parks)
            return "Teams.dat: team " + std::to_string(team) + " plays in no park of Park.dat.";
    }
    // The folder check accepts a league without schedule.dat while no games are played; a template
    // must bring the whole calendar.
    if (std::string problem = CheckHolds(folder, "schedule.dat", SCHEDULE_DAYS, SCHEDULE_DAY_SIZE, "day");
        !problem.empty())
        return problem;
    // A missing file has a negative size, so this single comparison covers both cases the message
    // names.
    if (GetFileSize(InFolder(folder, "records.dat")) < RECORD_BOOK_SIZE)
        return "records.dat is missing or shorter than the record book.";
    return {};
}

// Also handed to RollBackFileStep below as the source of size limits, so its signature has to suit
// that call. The -1 means that no limit is known, not that the file must be empty.
int64_t LargestLeagueFileSize(const std::string& path) {
    const CLargestFile* largest = FindLargestFile(path);
    return largest != nullptr ? largest->Bytes() : -1;
}

std::string RecoverInterruptedStep(const std::string& folder, std::string* title) {
    const CFileStepRollback rollback = RollBackFileStep(folder, LargestLeagueFileSize);
    // Anything but UNDONE gets the "not recovered" title, including NOTHING, so the caller must
    // look at whether the returned message is empty before showing the title.
    if (title != nullptr)
        *title = rollback.result == CFileStepRollback::EResult::UNDONE ? LEAGUE_RECOVERED_TITLE
                                                                       : LEAGUE_NOT_RECOVERED_TITLE;
    // Named by the league folder's own name: "car2000.lg/undo.jnl".
    std::string name = folder;
    // Trailing slashes would leave an empty last name: "leagues/car2000.lg/" becomes
    // "leagues/car2000.lg". The size test keeps a lone "/" from being emptied.
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept. For
    // "/" the last name is empty and InFolder leaves just the journal's name.
    const std::string journal = InFolder(name.substr(name.rfind('/') + 1), FILE_STEP_JOURNAL);
    switch (rollback.result) {
    case CFileStepRollback::EResult::NOTHING:
        return {};
    case CFileStepRollback::EResult::UNDONE:
        // The description of the step is preferred, as it says what was undone; the general
        // sentence stands in when there is none.
        return rollback.description.empty() ? "The last step of the game was interrupted and has been undone."
                                            : rollback.description;
    case CFileStepRollback::EResult::REFUSED:
        return "The journal " + journal + " was not applied: " + rollback.problem + ".";
    case CFileStepRollback::EResult::FAILED:
        return "The journal " + journal + " could not be applied: " + rollback.problem + ".";
    }
    // Reached just for a result that none of the cases above handles; it is then treated like
    // NOTHING.
    return {};
}
