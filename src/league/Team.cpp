// Teams.dat and Teams2.dat: a team's two records in place by team number; the exchange
// file EXPIMP\TEAM<n>.EXP; names, password, standings against a team, slots and entries.
#include "league/Team.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Park.h"
#include "league/Player.h"
#include "league/SaveFile.h"
#include "league/password.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {
// Reads and writes a team as two fixed-size records, one per file, each at the team number times
// its record size. Export joins both records into one image; Import reads them into temporaries,
// checks them against the team in memory and only then changes anything, inside a league step that
// either commits or is undone. The reference check is a free function over bare records, so it
// needs no loaded team. The remaining methods give range-checked access to affiliate names,
// results against other teams, player slots and coaches.
const char* const TEAMS_FILE = "Teams.dat";
const char* const TEAMS2_FILE = "Teams2.dat";
const char* const EXCHANGE_FOLDER = "EXPIMP";

constexpr int IMPORT_SALARY = 100000;

bool IsTeamNumber(int number) { return number >= 1 && number <= TEAM_NUMBER_MAX; }

bool IsVersusTeam(int team) { return team >= 1 && team <= TEAM_VERSUS_MAX; }

std::string ExchangePath(int number) {
    return LeaguePath(std::string(EXCHANGE_FOLDER) + "/TEAM" + IntToString(number) + ".EXP");
}

// The array length is deduced from the field itself, so a caller cannot pass a length that belongs
// to another field.
template <std::size_t N> std::string FieldText(const char (&field)[N]) { return ReadFixedField(field, N); }

template <std::size_t N> void SetField(char (&field)[N], const std::string& text) {
    CopyToFixedField(text, field, static_cast<int>(N));
}
} // namespace

// An unknown level gives an empty range, for which FindSlot answers -1 and CountFilledSlots 0.
CSlotRange RosterLevelSlots(int level) {
    switch (level) {
    case ROSTER_LEVEL_ACTIVE:
        return ACTIVE_ROSTER_SLOTS;
    case ROSTER_LEVEL_AAA:
        return AAA_SLOTS;
    case ROSTER_LEVEL_AA:
        return AA_SLOTS;
    case ROSTER_LEVEL_A:
        return A_SLOTS;
    case ROSTER_LEVEL_DL:
        return DISABLED_LIST_SLOTS;
    default:
        return CSlotRange{0, 0};
    }
}

CTeam::CTeam() { ResetAsNew(); }

void CTeam::ResetAsNew() {
    // Only the two plain records are cleared as bytes; the lists manage their own storage and are
    // emptied by their own calls below.
    std::memset(static_cast<void*>(&Record()), 0, sizeof(CTeamRecord));
    std::memset(static_cast<void*>(&StaffRecord()), 0, sizeof(CTeamStaffRecord));
    std::fill(std::begin(m_gameLineup), std::end(m_gameLineup), CGameLineupEntry{});
    m_players.clear();
    m_candidates.clear();
    m_coaches.RemoveAll();
    std::fill(std::begin(m_fielders), std::end(m_fielders), nullptr);
    m_organizationRated = false;
    m_organizationListed = false;
}

bool CTeam::Load(int number) {
    // The size, not FileExists: in a bulk run the size comes from the run's kept bytes, while
    // FileExists first writes out what the step holds of the file (a durable write each time).
    if (!IsTeamNumber(number) || GetFileSize(LeagueFilePath(TEAMS_FILE)) < 0)
        return false;
    // Kept in a variable instead of being tested at once, so the staff record is read even when
    // this read fails. The result is true only when both succeeded.
    const bool record = LoadRecord(number);
    return ReadRecord(LeagueFilePath(TEAMS2_FILE), int64_t{number} * TEAM_STAFF_RECORD_SIZE, &StaffRecord(),
                      TEAM_STAFF_RECORD_SIZE) &&
           record;
}

bool CTeam::LoadRecord(int number) {
    return IsTeamNumber(number) && ReadRecord(LeagueFilePath(TEAMS_FILE), int64_t{number} * TEAM_RECORD_SIZE,
                                              &Record(), TEAM_RECORD_SIZE);
}

bool CTeam::SaveRecord(int number) const {
    if (!IsTeamNumber(number)) {
        // No write is tried for a bad number, so the message is shown here.
        ShowSaveFailure(LeagueFilePath(TEAMS_FILE));
        return false;
    }
    return SaveRecordInPlace(LeagueFilePath(TEAMS_FILE), int64_t{number} * TEAM_RECORD_SIZE, &Record(),
                             TEAM_RECORD_SIZE);
}

bool CTeam::Save(int number) const {
    // The team record goes first: its number check also guards the staff write, which is not tried
    // after a failure.
    return SaveRecord(number) &&
           SaveRecordInPlace(LeagueFilePath(TEAMS2_FILE), int64_t{number} * TEAM_STAFF_RECORD_SIZE,
                             &StaffRecord(), TEAM_STAFF_RECORD_SIZE);
}

bool CTeam::Export() const {
    const std::string path = ExchangePath(m_number);
    // Team record first, staff record right behind it: Import looks for the second at offset
    // TEAM_RECORD_SIZE.
    std::string image(reinterpret_cast<const char*>(&Record()), TEAM_RECORD_SIZE);
    image.append(reinterpret_cast<const char*>(&StaffRecord()), TEAM_STAFF_RECORD_SIZE);
    return ExportExchangeFile(path, image, "The export of the team was interrupted and has been undone.");
}

bool CTeam::Import() {
    const std::string path = ExchangePath(m_number);
    if (!FileExists(path)) {
        g_leagueUi->ShowMessage("Could not open :", path);
        return false;
    }
    // Read into temporaries, so a file that turns out short or unfit leaves the team in memory
    // untouched.
    CTeamRecord record{};
    CTeamStaffRecord staff{};
    // The size must match exactly; a longer file is refused just as a shorter one is.
    const bool complete = GetFileSize(path) == TEAM_EXCHANGE_FILE_SIZE &&
                          ReadRecord(path, 0, &record, TEAM_RECORD_SIZE) &&
                          ReadRecord(path, TEAM_RECORD_SIZE, &staff, TEAM_STAFF_RECORD_SIZE);
    if (!complete || !FitsExchangeRecords(record, staff)) {
        g_leagueUi->ShowMessage("Invalid file !", "Import not completed !");
        return false;
    }
    // The step opens before the first change. The message is also built here, while GetName still
    // gives the name from before the import.
    CLeagueStep step("The import of " + GetName() + "'s exchange file was interrupted and has been undone.");
    if (step.Failed())
        return false;
    Record() = record;
    StaffRecord() = staff;

    BuildOrganizationListUnscouted();
    for (CPlayer* player : m_players) {
        // The imported rosters may put a player on the active roster who has no big-league
        // contract. He gets one year at IMPORT_SALARY; players who already have such a contract
        // keep theirs.
        if (GetPlayerLevel(player->m_id) == ROSTER_LEVEL_ACTIVE && player->m_contract.m_isBigLeague == 0) {
            player->m_contract.m_salary = IMPORT_SALARY;
            player->m_contract.m_years = 1;
            player->m_contract.m_isBigLeague = 1;
            player->Save(player->m_id);
        }
    }
    Save(m_number);
    TellAfterCommit("Import done !", path);
    if (step.Commit())
        return true;
    // The league (its players among it) was read again; the team too.
    Load(m_number);
    return false;
}

// An exchange file may only change what a partner may change: it must be this team's,
// with the same organisation, and point only at players of it and at existing coaches
// and parks.
bool CTeam::FitsExchangeRecords(const CTeamRecord& record, const CTeamStaffRecord& staff) const {
    // Games played must agree too, so a file exported before the team's latest game no longer
    // fits. The conference can only be 0 or 1.
    if (record.m_gamesPlayed != m_gamesPlayed || record.m_number != m_number || record.m_conference > 1)
        return false;
    // Compared slot by slot, so the same players in a different order are refused as well.
    if (!std::equal(record.m_playerSlots, record.m_playerSlots + ORGANIZATION_SLOTS.count, m_playerSlots))
        return false;
    return FindTeamRecordReferenceProblem(record, staff).empty();
}

// Returns the first problem found, or an empty text when there is none. The text is a fragment for
// a longer sentence, such as "lineups naming player 12 outside the organisation".
std::string FindTeamRecordReferenceProblem(const CTeamRecord& record, const CTeamStaffRecord& staff) {
    const uint16_t* organisation = record.m_playerSlots + ORGANIZATION_SLOTS.first;
    const uint16_t* organisationEnd = organisation + ORGANIZATION_SLOTS.count;
    // 0 means nobody and passes. Others are looked up in the organisation slots of the same
    // record, not of a team in memory. The comparison is made in int, so 65537 is not mistaken for
    // 1.
    auto isOwnOrNone = [&](int id) {
        return id == 0 || (id > 0 && std::find(organisation, organisationEnd, id) != organisationEnd);
    };
    const auto outside = [](const char* what, int id) {
        return std::string(what) + " player " + std::to_string(id) + " outside the organisation";
    };

    // Starts behind the organisation slots, since those are the list the others are checked
    // against.
    for (int slot = ORGANIZATION_SLOTS.end(); slot < TEAM_PLAYER_SLOTS; ++slot)
        if (!isOwnOrNone(record.m_playerSlots[slot]))
            return outside("roster naming", record.m_playerSlots[slot]);
    for (const auto& order : record.m_lineups)
        for (const CLineupEntry& entry : order)
            if (!isOwnOrNone(entry.m_playerId))
                return outside("lineups naming", entry.m_playerId);
    for (const auto& chart : record.m_depthCharts)
        for (const auto& row : chart)
            for (const CDepthChartEntry& entry : row)
                if (!isOwnOrNone(entry.m_playerId))
                    return outside("depth charts naming", entry.m_playerId);
    // All pitching roles are gathered into one list so that a single loop checks them.
    std::vector<int> staffIds(std::begin(record.m_rotation), std::end(record.m_rotation));
    staffIds.insert(staffIds.end(), std::begin(record.m_mopUpRelievers), std::end(record.m_mopUpRelievers));
    staffIds.insert(staffIds.end(), std::begin(record.m_middleRelievers), std::end(record.m_middleRelievers));
    staffIds.insert(staffIds.end(), std::begin(record.m_setupRelievers), std::end(record.m_setupRelievers));
    staffIds.insert(staffIds.end(), std::begin(record.m_closers), std::end(record.m_closers));
    staffIds.push_back(record.m_spotStarter);
    for (int id : staffIds)
        if (!isOwnOrNone(id))
            return outside("pitching staff naming", id);

    if (record.m_ballpark > ReadParkCount())
        return "ballpark, park " + std::to_string(record.m_ballpark) + ", which this league does not have";
    // Read once, before the loop. Coach 0 passes as an unfilled job; with 50 coaches, 51 is
    // refused.
    const int coachCount = ReadCoachCount();
    for (int32_t id : staff.m_coachIds)
        if (id < 0 || id > coachCount)
            return "staff naming coach " + std::to_string(id) + ", whom this league does not have";
    return {};
}

std::string CTeam::GetName() const { return FieldText(m_name); }

std::string CTeam::GetNickname() const { return FieldText(m_nickname); }

std::string CTeam::GetAbbreviation() const { return FieldText(m_abbreviation); }

std::string CTeam::GetManager() const { return FieldText(m_manager); }

std::string CTeam::GetAffiliateName(int level) const {
    switch (level) {
    case ROSTER_LEVEL_AAA:
        return FieldText(m_affiliateNameAAA);
    case ROSTER_LEVEL_AA:
        return FieldText(m_affiliateNameAA);
    case ROSTER_LEVEL_A:
        return FieldText(m_affiliateNameA);
    default:
        return {};
    }
}

void CTeam::SetName(const std::string& name) { SetField(m_name, name); }

void CTeam::SetNickname(const std::string& name) { SetField(m_nickname, name); }

void CTeam::SetAbbreviation(const std::string& abbreviation) { SetField(m_abbreviation, abbreviation); }

void CTeam::SetManager(const std::string& name) { SetField(m_manager, name); }

void CTeam::SetAffiliateName(int level, const std::string& name) {
    switch (level) {
    case ROSTER_LEVEL_AAA:
        SetField(m_affiliateNameAAA, name);
        break;
    case ROSTER_LEVEL_AA:
        SetField(m_affiliateNameAA, name);
        break;
    case ROSTER_LEVEL_A:
        SetField(m_affiliateNameA, name);
        break;
    default:
        break;
    }
}

// Tests the scrambled bytes as stored; a single nonzero one means a password is set.
bool CTeam::HasPassword() const {
    return std::any_of(std::begin(m_password), std::end(m_password), [](uint8_t b) { return b != 0; });
}

void CTeam::SetPassword(const std::string& password) { ScramblePassword(password, m_password); }

bool CTeam::IsPasswordCorrect(const std::string& password) const {
    // The entry is cut to PASSWORD_MAX_LENGTH before the comparison, so characters typed past that
    // length make no difference.
    return UnscramblePassword(m_password) == password.substr(0, PASSWORD_MAX_LENGTH);
}

// Teams count from 1 and the array from 0, so team 1 is entry 0. A number outside the range reads
// as 0 here and is ignored by the setters.
int CTeam::GetWinsVsTeam(int team) const { return IsVersusTeam(team) ? m_winsVsTeam[team - 1] : 0; }

int CTeam::GetLossesVsTeam(int team) const { return IsVersusTeam(team) ? m_lossesVsTeam[team - 1] : 0; }

// The count is stored in one byte, so wins must lie within 0..255; 256 would be stored as 0.
void CTeam::SetWinsVsTeam(int team, int wins) {
    if (IsVersusTeam(team))
        m_winsVsTeam[team - 1] = static_cast<uint8_t>(wins);
}

void CTeam::SetLossesVsTeam(int team, int losses) {
    if (IsVersusTeam(team))
        m_lossesVsTeam[team - 1] = static_cast<uint8_t>(losses);
}

namespace {
// True when one of the four 16-bit slots packed in the word equals id (the word ^ the id in
// every lane has a zero lane exactly then).
bool AnyLaneEquals(uint64_t word, uint16_t id) {
    constexpr uint64_t LOW_BITS = 0x0001000100010001ULL;
    constexpr uint64_t HIGH_BITS = 0x8000800080008000ULL;
    // The multiplication copies the id into all four lanes: 5 gives 0x0005000500050005. An id has
    // at most 16 bits, so no lane spills into the next.
    const uint64_t x = word ^ (LOW_BITS * id);
    // Taking 1 from a zero lane sets its top bit, and ~x drops lanes whose top bit was set before.
    // The borrow can also mark a lane holding 1 just above a zero lane, so the result tells
    // whether there is a match, not where.
    return ((x - LOW_BITS) & ~x & HIGH_BITS) != 0;
}
} // namespace

int CTeam::FindSlot(CSlotRange range, int playerId) const {
    // A slot holds 0..65535: other ids are in no slot.
    if (playerId < 0 || playerId > UINT16_MAX)
        return -1;
    // Narrowed only after the range check; otherwise 65541 would be searched for as 5.
    const auto id = static_cast<uint16_t>(playerId);
    const int end = std::min(range.end(), TEAM_PLAYER_SLOTS);
    int slot = std::max(range.first, 0);
    // Four slots are compared at once (the daily roster passes look ids up by the thousand);
    // the four holding the id are then walked for its first slot.
    constexpr int LANES = 4;
    // Only full groups of four are compared, so nothing past the range is read. For slots 0..9 the
    // groups start at 0 and 4, and slots 8 and 9 are left to the walk below.
    for (; slot + LANES <= end; slot += LANES) {
        uint64_t word;
        // Copied rather than read through a cast pointer, because the range may start at a slot
        // that is not aligned for a 64-bit read.
        std::memcpy(&word, &m_playerSlots[slot], sizeof word);
        if (AnyLaneEquals(word, id))
            break;
    }
    // Goes on from the group that matched, or from the leftover slots. An id in slot 6 stops the
    // groups at 4, and the walk passes 4 and 5 to return 6. Id 0 finds the first empty slot.
    for (; slot < end; ++slot)
        if (m_playerSlots[slot] == id)
            return slot;
    return -1;
}

int CTeam::CountFilledSlots(CSlotRange range) const {
    int count = 0;
    // The range is clipped to the slot array at both ends, as in FindSlot.
    for (int slot = std::max(range.first, 0); slot < std::min(range.end(), TEAM_PLAYER_SLOTS); ++slot)
        if (m_playerSlots[slot] != 0)
            ++count;
    return count;
}

// Jobs count from 1. An unknown job and a negative stored id both give 0, so callers need to test
// for only one value.
int CTeam::GetCoachId(int job) const {
    return job >= 1 && job <= TEAM_COACH_JOBS ? std::max(m_coachIds[job - 1], 0) : 0;
}
