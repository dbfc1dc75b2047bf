// The historical import drivers and the one routine that makes a player of a master row.
#include "setup/HistoricImport.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "league/League.h"
#include "league/LeagueStep.h"
#include "league/LeagueUi.h"
#include "league/Player.h"
#include "league/Ratings.h"
#include "league/Team.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/HistoricPlayer.h"
#include "setup/StatsDatabase.h"
#include "teamops/contracts.h"

namespace {
using EKind = CHistoricBuildOptions::EKind;

// League and team imports take years 1900 to 2000, both ends included; CheckedLeagueDatabase turns
// any other year away before a file is opened. The rookie import does not use this pair: it has
// its own upper limit in LAST_ROOKIE_YEAR.
constexpr int FIRST_IMPORT_YEAR = 1900;
constexpr int LAST_IMPORT_YEAR = 2000;
constexpr int LAST_ROOKIE_YEAR = 1999;
// Birth years must lie above this to count, so 1800 itself is unknown and gives age 0.
constexpr int KNOWN_BIRTH_YEAR_AFTER = 1800;
// The three value limits are compared with m_overallValues[0], and strictly: a player of exactly
// 370 is no star and one of exactly 290 is not weak.
constexpr int STAR_VALUE = 370;
constexpr int ASKING_PRICE_VALUE = 400;
constexpr int WEAK_VALUE = 290;
constexpr int VETERAN_YEARS = 5;
constexpr int MINIMUM_SALARY = 100000;
constexpr double SIGNING_MARKUP = 0.15;

// The stats rows' fields: player id, year, team id, league id.
constexpr int ROW_ID = 1, ROW_YEAR = 2, ROW_TEAM = 3, ROW_LEAGUE = 4;
// Master fields.
constexpr int MASTER_ID = 0, MASTER_LAST = 1, MASTER_FIRST = 2, MASTER_BATS = 3, MASTER_THROWS = 4,
              MASTER_MONTH = 5, MASTER_DAY = 6, MASTER_BIRTH_YEAR = 7, MASTER_DEBUT = 8;

// Numbers from the database are held at the ends of the range instead of wrapping: 40000 is stored
// as 32767, not as a negative number.
int16_t ToInt16(int value) { return static_cast<int16_t>(std::clamp(value, -32768, 32767)); }

// Valid UTF-8 (a database saved by a newer editor) becomes Latin-1, "?" for characters beyond
// it; any other text is taken as Latin-1 already.
std::string Utf8ToLatin1(const std::string& text) {
    // The conversion is all or nothing. The first byte sequence that is not UTF-8 returns the
    // original text and drops what was collected here, so one name never mixes converted and raw
    // bytes.
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the sequence length. A continuation byte, or one
        // from 0xF8 up, gives 0 and marks the text as not UTF-8.
        int length = lead < 0x80             ? 1
                     : (lead & 0xE0) == 0xC0 ? 2
                     : (lead & 0xF0) == 0xE0 ? 3
                     : (lead & 0xF8) == 0xF0 ? 4
                                             : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size())
            return text;
        // The mask keeps the payload bits of the first byte, and each following byte adds six. For
        // C3 A9 the mask is 0x7F >> 2 = 0x1F, leaving 3; then (3 << 6) | 0x29 = 0xE9, the Latin-1
        // small e with acute.
        uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return text;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms are not UTF-8.
        if ((length == 2 && code < 0x80) || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000))
            return text;
        // Each character yields exactly one byte, so a three-byte character beyond Latin-1 becomes
        // a single "?".
        out += code <= 0xFF ? static_cast<char>(code) : '?';
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// 0xD7 and 0xF7 are the multiplication and division signs in the middle of the letter ranges.
// Without these exceptions, lower-casing would turn one sign into the other.
bool IsCapitalLatin1(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7);
}
bool IsSmallLatin1(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 0xDF && byte != 0xF7);
}

// A name in the database's own case, with a capital first letter. Only a name written in
// capitals alone is lower-cased after its first letter (DOE becomes Doe): mixed case is the
// name as it is spelt (McDougald, Van Brabant, Pee Wee), Latin-1.
std::string NameCase(std::string text) {
    // Tested on the whole name before any letter changes, since the loop below creates small
    // letters itself. Empty text passes the test too and goes through unchanged.
    const bool capitalsOnly = std::none_of(
        text.begin(), text.end(), [](char ch) { return IsSmallLatin1(static_cast<unsigned char>(ch)); });
    if (capitalsOnly)
        for (char& ch : text) {
            const auto byte = static_cast<unsigned char>(ch);
            if (IsCapitalLatin1(byte))
                ch = static_cast<char>(byte + 0x20);
        }
    // The guard is needed because substr(1) throws on an empty string. A name that begins with a
    // small letter gets its capital here, while the rest keeps its spelling.
    if (!text.empty())
        text = ToUpperLatin1(text.substr(0, 1)) + text.substr(1);
    return text;
}

std::string ImportedName(const std::string& field) {
    // The order matters: the case tests work on Latin-1 bytes, so the conversion comes first, and
    // the cut comes last so that the width counts characters and cannot split a UTF-8 sequence.
    return Substring(NameCase(Utf8ToLatin1(SanitizeName(field))), 1, CPlayerRecord::NAME_WIDTH);
}

// The abbreviation of every team of the league, team n at n - 1.
std::vector<std::string> LeagueTeamAbbreviations() {
    // Teams are loaded once here so that matching thousands of rows needs no further team reads.
    // The position must stay number - 1, because MatchImportTeam indexes by it.
    std::vector<std::string> abbreviations;
    for (int number = 1; number <= g_league->GetTeamCount(); ++number) {
        CTeam team;
        team.Load(number);
        abbreviations.push_back(team.GetAbbreviation());
    }
    return abbreviations;
}

std::string RowWithComma(const CCsvRow& row) { return row.m_text + ","; }

// The id rows of every batting, then pitching row of the year that passes the test.
template <class F> void CollectFromYearRows(int year, F take) {
    // Batting rows come first, so a player with rows in both lists is met by his batting row. An
    // id is skipped only once `take` has added it: a row that `take` passes over, such as one for
    // another team, leaves the player open to a later row.
    for (const CCsvRowList* list : {&g_statsBattingRows, &g_statsPitchingRows})
        for (int i = 0; i < list->GetSize(); ++i) {
            const std::string line = RowWithComma(*list->GetAt(i));
            if (ParseIntLikeAtoi(GetCsvField(ROW_YEAR, line)) != year)
                continue;
            const std::string id = GetCsvField(ROW_ID, line);
            if (IsNewImportPlayerId(id))
                take(id, line);
        }
}

// A year of 0 marks an unused row. Used rows are counted wherever they stand, not just up to the
// first gap.
int CountRows(const CBattingSeason (&rows)[CPlayerRecord::HISTORY_ROWS]) {
    return static_cast<int>(
        std::count_if(std::begin(rows), std::end(rows), [](const auto& r) { return r.m_year != 0; }));
}
int CountRows(const CPitchingSeason (&rows)[CPlayerRecord::HISTORY_ROWS]) {
    return static_cast<int>(
        std::count_if(std::begin(rows), std::end(rows), [](const auto& r) { return r.m_year != 0; }));
}

// Clears the history from the first row of the year on (every row for year 0).
template <class Row> void CutHistory(Row (&rows)[CPlayerRecord::HISTORY_ROWS], int year) {
    // Once the year is met, every later row goes too, whatever its own year. With rows 1925, 1926,
    // 1927 and year 1926, only 1925 stays; if no row has the year, nothing is cleared.
    bool cutting = year == 0;
    for (Row& row : rows) {
        cutting = cutting || row.m_year == year;
        if (cutting)
            row = Row{};
    }
}

// Birth data, age and, for a single player, the birth year moved into the league's calendar.
void SetBirthAndAge(CPlayer& player, const std::string& line, const CHistoricBuildOptions& options) {
    const CLeague& league = *g_league;
    player.m_birthMonth = ToInt16(ParseIntLikeAtoi(GetCsvField(MASTER_MONTH, line)));
    player.m_birthDay = ToInt16(ParseIntLikeAtoi(GetCsvField(MASTER_DAY, line)));
    const int birthYear = ParseIntLikeAtoi(GetCsvField(MASTER_BIRTH_YEAR, line));
    player.m_birthYear = ToInt16(birthYear);
    // This is the age reached during the import year: born 1895 and imported for 1927 gives 32.
    // The birthday test below then takes one off if the league's current date is still before the
    // birthday.
    int age = birthYear > KNOWN_BIRTH_YEAR_AFTER ? std::clamp(options.m_year - birthYear, 0, 200) : 0;
    // A pool player joins a league whose year may differ from the import year, so his birth year
    // is shifted to keep his age. At age 32 in a league of 2005 he is born in 1973. The other
    // kinds keep the birth year of the database.
    if (options.m_kind == EKind::Pool)
        player.m_birthYear = ToInt16(league.m_year - age);
    if (player.m_birthMonth > league.m_month ||
        (player.m_birthMonth == league.m_month && player.m_birthDay > league.m_day))
        --age;
    // An unknown birth year with the birthday still to come would give -1.
    player.m_age = static_cast<int16_t>(std::max(age, 0));
}

// Desire to win, loyalty and a contract priced as in the first round of free agency. The
// league's free-agency flag and round are put back afterwards.
void PriceImportedPlayer(CPlayer& player) {
    CLeague& league = *g_league;
    const int value = player.m_overallValues[0];
    // The second draw is made only when the first has not given 2, so a star who misses the
    // stronger desire can still get the weaker one.
    player.m_desireForWinner = 0;
    if (value > STAR_VALUE && RandomInt(3) == 1)
        player.m_desireForWinner = 2;
    else if (RandomInt(5) == 1)
        player.m_desireForWinner = 1;
    player.m_loyalty = 0;
    if (RandomInt(3) == 1)
        player.m_loyalty = 1;
    else if (RandomInt(5) == 1)
        player.m_loyalty = 2;

    // The pricing depends on league-wide state, so the flag and round are borrowed for the calls.
    // Any new early exit before they are put back would leave the league in free agency.
    const uint8_t keptPeriod = league.m_isFreeAgencyPeriod;
    const int32_t keptRound = league.m_freeAgencyRound;
    league.m_isFreeAgencyPeriod = 1;
    league.m_freeAgencyRound = 1;
    player.m_contract = ComputeSalaryDemand(player, false);
    // The markup alone is rounded, not the sum: a demand of 2,000,000 gains 300,000 and becomes
    // 2,300,000.
    player.m_contract.m_salary += RoundToTenThousands(player.m_contract.m_salary * SIGNING_MARKUP);
    // Experience must be final before this test. BuildHistoricPlayer therefore cuts and counts the
    // history before it calls this function.
    if (player.m_experience < VETERAN_YEARS && value < WEAK_VALUE) {
        player.m_contract.m_salary = MINIMUM_SALARY;
        player.m_contract.m_years = 1;
    }
    if (value > ASKING_PRICE_VALUE && RandomInt(4) == 1)
        player.m_contract = ComputeAskingContract(player, false);
    // The term is drawn afresh for everyone, whichever branch set the salary, so only the salary
    // of the pricing above carries through.
    player.m_contract.m_years = RandomInt(4);
    if (RandomInt(3) == 1)
        player.m_contract.m_years = 1;
    league.m_isFreeAgencyPeriod = keptPeriod;
    league.m_freeAgencyRound = keptRound;
    // Set last because the whole contract may have been replaced twice above, which would
    // overwrite an earlier setting.
    player.m_contract.m_isBigLeague = 1;
}

// The id list must go along with the rows: ids left over from one import would make
// IsNewImportPlayerId reject the same players in the next one.
void EmptyImportLists(bool alsoFielding) {
    if (alsoFielding)
        DeleteAllObjects(g_statsFieldingRows);
    DeleteAllObjects(g_statsMasterRows);
    DeleteAllObjects(g_statsBattingRows);
    DeleteAllObjects(g_statsPitchingRows);
    DeleteAllObjects(g_importPlayerIds);
}

// Builds every listed player; signs each to the team of his id row (league and rookie
// imports) or to the given team. Stops when the league has no player id left.
void BuildListedPlayers(EKind kind, int year, CTeam* team, bool signToRowTeam) {
    const int count = g_importPlayerIds.GetSize();
    for (int i = 0; i < count; ++i) {
        const CCsvIdRow& idRow = *g_importPlayerIds.GetAt(i);
        // The search starts at row 1 to pass over the header. An id without a master row is
        // skipped and does not end the import.
        const CCsvRow* master = FindHistoricMasterRow(idRow.m_playerId, 1);
        if (master == nullptr)
            continue;
        const CPlayer* player = BuildHistoricPlayer(master->m_text, {kind, year, count - i});
        // Null means the league is full, so every further id would fail with the same message.
        // Players built up to here stay in the league.
        if (player == nullptr)
            return;
        const int id = player->m_id;
        // A given team takes every player and is not saved here; the caller owns the object and
        // saves it.
        if (team != nullptr) {
            team->AddPlayerToOrganization(id);
        } else if (signToRowTeam && idRow.m_teamNumber >= 1 &&
                   idRow.m_teamNumber <= g_league->GetTeamCount()) {
            // The team is loaded and saved around each signing, so the next player for the same
            // team finds this one already in the organization. Team number 0, no match, leaves the
            // player unsigned.
            CTeam rowTeam;
            rowTeam.Load(idRow.m_teamNumber);
            rowTeam.AddPlayerToOrganization(id);
            rowTeam.Save(idRow.m_teamNumber);
        }
    }
}

// The league's database folder after the checks of the league and team imports; empty when
// the import is not to go ahead.
std::string CheckedLeagueDatabase(int year) {
    // Each import starts the outfield rotation anew. ImportSeasonPlayersIntoLeague does not come
    // through here and sets it itself.
    g_nextOutfieldPosition = 7;
    if (year < FIRST_IMPORT_YEAR || year > LAST_IMPORT_YEAR || g_league->m_databasePath.empty())
        return std::string();
    const std::string folder = HistoricDatabaseFolder(g_league->m_databasePath);
    return CanOpenHistoricDatabase(folder) ? folder : std::string();
}

// False, after the message, when the files are in the other version's layout.
bool LoadForImport(const std::string& folder, int year, bool rollover) {
    // The layout is checked before anything is loaded, so a refusal leaves no rows behind to
    // empty.
    if (!CheckStatsDatabaseLayout(folder))
        return false;
    g_leagueUi->ShowPleaseWait("LOADING DATABASE");
    if (rollover)
        LoadStatsDatabaseForRollover(folder, year);
    else
        LoadStatsDatabase(folder, year);
    g_leagueUi->ShowPleaseWait("LOADING IDs");
    return true;
}
} // namespace

// The returned row belongs to g_statsMasterRows and is valid only until EmptyImportLists deletes
// the rows.
const CCsvRow* FindHistoricMasterRow(const std::string& id, int firstRow) {
    for (int index : g_statsMasterRows.RowsOf(ToUpperLatin1(id)))
        if (index >= firstRow)
            return g_statsMasterRows.GetAt(index);
    return nullptr;
}

bool IsNewImportPlayerId(const std::string& id) {
    for (int i = 0; i < g_importPlayerIds.GetSize(); ++i)
        if (g_importPlayerIds.GetAt(i)->m_playerId == id)
            return false;
    return true;
}

int MatchImportTeam(const std::string& rowText, const std::vector<std::string>& abbreviations, int current) {
    const std::string team = GetCsvField(ROW_TEAM, rowText);
    const std::string league = GetCsvField(ROW_LEAGUE, rowText);
    const char leagueLetter = league.empty() ? '\0' : league[0];
    // Starting from `current` lets a caller feed in several rows in turn: a row without a match
    // keeps the team found by an earlier one.
    int match = current;
    for (int c = 0; c < g_league->GetLeagueCount(); ++c) {
        const CLeagueConference& conference = g_league->GetConference(c);
        const std::string abbreviation = conference.GetAbbreviation();
        const char conferenceLetter = abbreviation.empty() ? '\0' : abbreviation[0];
        // The lower bound of 1 and the size test keep n - 1 inside the list, even for a league
        // whose first team is 0.
        for (int n = std::max(conference.GetFirstTeam(), 1); n <= conference.GetLastTeam(); ++n)
            if (n <= static_cast<int>(abbreviations.size()) &&
                abbreviations[static_cast<std::size_t>(n - 1)] == team && leagueLetter == conferenceLetter)
                match = n;
    }
    return match;
}

void CollectImportPlayerIds(int year) {
    const std::vector<std::string> abbreviations = LeagueTeamAbbreviations();
    CollectFromYearRows(year, [&](const std::string& id, const std::string& line) {
        g_importPlayerIds.Add(id, MatchImportTeam(line, abbreviations, 0));
    });
}

void CollectTeamImportPlayerIds(int year) {
    // For a selection "BOS,AL,1927" field 0 is BOS and field 1 is AL. The year in it is not read;
    // the argument decides. Unlike MatchImportTeam, the league id must be equal in full, not just
    // in its first letter.
    const std::string selection = g_league->m_selectedHistoricTeam + ",";
    const std::string team = GetCsvField(0, selection);
    const std::string league = GetCsvField(1, selection);
    CollectFromYearRows(year, [&](const std::string& id, const std::string& line) {
        if (GetCsvField(ROW_TEAM, line) == team && GetCsvField(ROW_LEAGUE, line) == league)
            g_importPlayerIds.Add(id, 0);
    });
}

void CollectRookieImportPlayerIds() {
    const int year = g_league->m_year;
    for (int i = 0; i < g_statsMasterRows.GetSize(); ++i) {
        const std::string line = RowWithComma(*g_statsMasterRows.GetAt(i));
        const std::string id = GetCsvField(MASTER_ID, line);
        if (ParseIntLikeAtoi(GetCsvField(MASTER_DEBUT, line)) == year && IsNewImportPlayerId(id))
            g_importPlayerIds.Add(id, 0);
    }
    // Teams are matched in a second pass, once the list is complete. Pitching rows are consulted
    // only if the batting rows left the number at 0. A rookie with rows for two teams in the year
    // gets the last one that matches.
    const std::vector<std::string> abbreviations = LeagueTeamAbbreviations();
    for (int i = 0; i < g_importPlayerIds.GetSize(); ++i) {
        CCsvIdRow& idRow = *g_importPlayerIds.GetAt(i);
        for (const CCsvRowList* list : {&g_statsBattingRows, &g_statsPitchingRows}) {
            if (idRow.m_teamNumber != 0)
                break;
            for (int index : list->RowsOf(idRow.m_playerId)) {
                const std::string line = RowWithComma(*list->GetAt(index));
                if (GetCsvField(ROW_ID, line) == idRow.m_playerId &&
                    ParseIntLikeAtoi(GetCsvField(ROW_YEAR, line)) == year)
                    idRow.m_teamNumber = MatchImportTeam(line, abbreviations, idRow.m_teamNumber);
            }
        }
    }
}

CPlayer* BuildHistoricPlayer(const std::string& masterRow, const CHistoricBuildOptions& options) {
    // Ids are positions counted from 1: with 1200 players the new one is 1201. The limit is tested
    // before anything is built, so a refusal changes nothing.
    const int id = static_cast<int>(g_allPlayers.size()) + 1;
    if (id > MAX_PLAYER_SLOTS) {
        g_leagueUi->ShowMessage("Too many players in the league !", "");
        return nullptr;
    }
    const bool single = options.m_kind == EKind::Pool;
    const std::string line = masterRow + ",";
    const std::string playerId = ToUpperLatin1(GetCsvField(MASTER_ID, line));
    auto player = std::make_unique<CPlayer>();
    player->m_id = static_cast<int16_t>(id);
    player->m_isDraftEligible = 1;
    player->SetLastName(ImportedName(GetCsvField(MASTER_LAST, line)));
    player->SetFirstName(ImportedName(GetCsvField(MASTER_FIRST, line)));
    std::string bats = GetCsvField(MASTER_BATS, line);
    // The database's "B" becomes the league's "S", and an empty field becomes "R", so that taking
    // the first character always finds one.
    bats = bats.empty() ? "R" : bats == "B" ? "S" : bats;
    const std::string throws = GetCsvField(MASTER_THROWS, line);
    player->m_bats = bats[0];
    player->m_throws = throws.empty() ? 'R' : throws[0];
    SetBirthAndAge(*player, line, options);

    const std::string first = player->FirstName();
    if (single)
        g_leagueUi->ShowPleaseWait(first + " " + player->LastName());
    else
        g_leagueUi->ShowPleaseWait(first.substr(0, 1) + "." + player->LastName() + " (" +
                                   IntToString(options.m_remaining) + " left)");

    const int year = options.m_year;
    if (options.m_kind == EKind::Rookie)
        ImportRookieFielding(playerId, *player);
    else
        ImportFieldingForYear(year, playerId, *player);
    if (single) {
        ImportPlayerBattingSeasons(year, playerId, *player);
        ImportPlayerPitchingSeasons(year, playerId, *player);
    } else {
        ImportBattingSeasons(year, playerId, *player);
        ImportPitchingSeasons(year, playerId, *player);
    }
    ComputeHistoricalBattingRatings(*player);
    ComputeHistoricalRatings2(*player, !single);
    ComputeRatingGrades(*player);
    if (single)
        ComputeGradesFromRatings(*player);
    // Must come before PriceImportedPlayer, which reads m_overallValues[0].
    ComputeOverallValues(*player);

    // The history is cut only now, after the ratings have been computed from the player with his
    // imported seasons. A rookie loses it all and gets no price.
    if (options.m_kind == EKind::Rookie) {
        player->m_contract.m_isBigLeague = 0;
        CutHistory(player->m_battingHistory, 0);
        CutHistory(player->m_pitchingHistory, 0);
        // Stored with the record, so a rookie who goes into the draft keeps them.
        player->m_experience = 0;
        player->m_isGeneratedProspect = 1;
    } else {
        // The import year is still to be played, so it and later seasons go. For 1927, a player
        // with rows for 1925 to 1928 keeps two and has experience 2. A pool player keeps his
        // imported seasons.
        if (!single) {
            CutHistory(player->m_battingHistory, year);
            CutHistory(player->m_pitchingHistory, year);
            player->m_experience =
                static_cast<int16_t>(player->m_isPitcher != 0 ? CountRows(player->m_pitchingHistory)
                                                              : CountRows(player->m_battingHistory));
        }
        PriceImportedPlayer(*player);
    }

    // Only the record is handed on. The local object ends with this function, so callers must use
    // the placed player.
    CPlayer* placed = PlaceNewPlayer(player->Record(), id);
    // A rookie or a free agent is in players.dat at once (the league and team imports save
    // the whole league when they end), so a player imported into the pool survives the
    // program's end whatever happens before the next save.
    if (options.m_kind == EKind::Rookie || options.m_kind == EKind::Pool)
        placed->Save(id);
    WritePlayerCount(static_cast<int>(g_allPlayers.size()));
    return placed;
}

std::string HistoricDatabaseFolder(const std::string& typed) {
    std::string folder = typed;
    // After this step the folder is never empty, so its first character can be read. "stats"
    // becomes the program folder plus "stats\", while "/data/stats" only gains the "\".
    if (folder.empty() || (folder.back() != '\\' && folder.back() != '/'))
        folder += '\\';
    if (folder[0] == '/' || folder[0] == '\\')
        return folder;
    return g_programFolder + folder;
}

// Only master.csv is tried, and it is closed again at once; the other files of the database are
// not looked at here.
bool CanOpenHistoricDatabase(const std::string& folder) {
    std::FILE* file = OpenFile(folder + "master.csv", "rb");
    if (file == nullptr) {
        g_leagueUi->ShowMessage("Could not open database !", "");
        return false;
    }
    std::fclose(file);
    return true;
}

bool ImportHistoricLeague(int year) {
    const std::string folder = CheckedLeagueDatabase(year);
    if (folder.empty())
        return true;
    // Many writes on the way report no result to this function, so the failure count is noted here
    // and compared at the end.
    const int failuresBefore = SaveFailureCount();
    // A wrong layout ends in false, unlike a database that cannot be opened, which returned true
    // above.
    if (!LoadForImport(folder, year, false))
        return false;
    CollectImportPlayerIds(year);
    BuildListedPlayers(EKind::League, year, nullptr, true);
    EmptyImportLists(false);
    CLeague& league = *g_league;
    // The totals, finances and new season follow the signings, so that they start from filled
    // teams.
    league.RecomputeLeagueTotals();
    league.m_isReplayMode = 1;
    const bool financesWritten = league.InitTeamFinances();
    league.StartNewSeason(0, 1);
    return financesWritten && SaveFailureCount() == failuresBefore;
}

void ImportHistoricalTeamPlayers(int year, CTeam& team) {
    const std::string folder = CheckedLeagueDatabase(year);
    if (folder.empty() || !LoadForImport(folder, year, false))
        return;
    CollectTeamImportPlayerIds(year);
    BuildListedPlayers(EKind::Team, year, &team, false);
    // Runs once after all signings, so the roster is chosen from the full set of imported players.
    team.AutoManageRoster();
    EmptyImportLists(false);
}

bool ImportSeasonPlayersIntoLeague() {
    // Part of the change of year's step when it calls the import (this one joins it).
    CLeagueStep step("The import of the season's rookies was interrupted and has been undone.");
    CLeague& league = *g_league;
    g_nextOutfieldPosition = 7;
    if (league.m_year > LAST_ROOKIE_YEAR)
        return false;
    // Both answers of the two questions go ahead: a cancel at any question imports nothing.
    const EAnswer assignAnswer = g_leagueUi->AskQuestion("Assign players to original teams ?", "(Draft them otherwise)");
    if (assignAnswer == EAnswer::CANCELLED)
        return false;
    const bool assign = assignAnswer == EAnswer::YES;
    std::string folder;
    // Asks again after each folder that cannot be opened; only a cancel or an empty answer leaves
    // the loop without an import.
    for (;;) {
        const std::optional<std::string> typed =
            g_leagueUi->PromptForText("Enter path of database:", "Example : /home/you/stats");
        if (!typed || typed->empty())
            return false;
        folder = HistoricDatabaseFolder(*typed);
        if (CanOpenHistoricDatabase(folder))
            break;
    }
    const EAnswer version4 = g_leagueUi->AskQuestion("Do you use version 4.x of the database?", "(Version 3.x otherwise)");
    if (version4 == EAnswer::CANCELLED)
        return false;
    // The answer is stored before LoadForImport, whose layout check is about the version in use.
    league.m_isHistoricImport = version4 == EAnswer::YES ? 1 : 0;
    if (!LoadForImport(folder, league.m_year, true))
        return false;
    // Only an import that goes ahead decides the draft.
    league.m_isAmateurDraftPending = assign ? 0 : 1;
    CollectRookieImportPlayerIds();
    // When the user chose the draft, `assign` is false and the matched team numbers are ignored:
    // the rookies are built but stay unsigned.
    BuildListedPlayers(EKind::Rookie, league.m_year, nullptr, assign);
    EmptyImportLists(false);
    return true;
}
