// The league record: construction, league.dat, and the range-checked accessors.
#include "league/League.h"

#include <algorithm>
#include <cstring>

#include "common/helpers.h"
#include "league/SaveFile.h"
#include "league/SeasonFeats.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/stepguard.h"

// Builds, loads and saves the league record and gives range-checked access to it. The constructor
// zeroes the stored part and sets in-memory defaults; Load then replaces the stored part from
// league.dat and derives the challenge flag and the era from it, while Save and IsSaved work on
// that same block of bytes. Counts are clamped and team numbers outside 0..40 become 0 as they are
// read, leaving the stored bytes alone. Setters change memory only, until Save is called.
std::unique_ptr<CLeague> g_league;

bool IsChallengeLeague() { return g_league != nullptr && g_league->m_isChallengeMode != 0; }

namespace {
constexpr int CHALLENGE_CODE_THRESHOLD = 100000;

int ClampTo(int value, int lo, int hi) { return std::clamp(value, lo, hi); }

// A stored team number, or 0 when it names no team a league can have.
int CheckedTeamNumber(int team) { return team >= 0 && team <= LEAGUE_TEAM_MAX ? team : 0; }

// Rounds count from 1 but series and sides from 0, so callers subtract 1 from the round only after
// this check has passed.
bool IsSeriesIndex(int series, int side, int round) {
    return series >= 0 && series < POSTSEASON_SERIES_MAX && side >= 0 && side <= 1 && round >= 1 &&
           round <= POSTSEASON_ROUND_MAX;
}
} // namespace

// --- CLeagueConference ---

std::string CLeagueConference::GetName() const { return ReadFixedField(m_name, sizeof(m_name)); }

std::string CLeagueConference::GetAbbreviation() const {
    // The size bounds the read: a full three-character abbreviation has no terminator, and the
    // division names follow it directly in the record.
    return ReadFixedField(m_abbreviation, sizeof(m_abbreviation));
}

std::string CLeagueConference::GetDivisionName(int division) const {
    if (division < 0 || division >= LEAGUE_DIVISION_MAX)
        return {};
    return ReadFixedField(m_divisionNames[division], sizeof(m_divisionNames[division]));
}

void CLeagueConference::SetName(const std::string& name) { CopyToFixedField(name, m_name, sizeof(m_name)); }

void CLeagueConference::SetAbbreviation(const std::string& abbreviation) {
    CopyToFixedField(abbreviation, m_abbreviation, sizeof(m_abbreviation));
}

void CLeagueConference::SetDivisionName(int division, const std::string& name) {
    if (division < 0 || division >= LEAGUE_DIVISION_MAX)
        return;
    CopyToFixedField(name, m_divisionNames[division], sizeof(m_divisionNames[division]));
}

int CLeagueConference::GetDivisionCount() const { return ClampTo(m_divisionCount, 0, LEAGUE_DIVISION_MAX); }

int CLeagueConference::GetDivisionTeam(int division, int slot) const {
    if (division < 0 || division >= LEAGUE_DIVISION_MAX || slot < 0 || slot >= LEAGUE_DIVISION_SLOTS)
        return 0;
    // An out-of-range number becomes 0, the empty slot, instead of being clamped: 41 clamped to 40
    // would name a different team.
    return CheckedTeamNumber(m_divisionTeams[division][slot]);
}

int CLeagueConference::GetFirstTeam() const { return CheckedTeamNumber(m_firstTeam); }

int CLeagueConference::GetLastTeam() const { return CheckedTeamNumber(m_lastTeam); }

// --- CLeague ---

CLeague::CLeague() {
    m_isHistoricImport = 1;
    m_keepCoachesOnInitialDraft = 0;
    m_isChallengeMode = 0;
    m_era = std::make_unique<CEra>();
    m_boxScoreDays = 7;
    for (uint8_t* choice :
         {&m_htmlIncludeLeaders, &m_htmlIncludeLeagueNews, &m_htmlIncludeRecordBook, &m_htmlIncludeHistory,
          &m_htmlIncludeLeagueReports, &m_htmlIncludeTeamNews, &m_htmlPlayerPages,
          &m_htmlIncludeBattingReport, &m_htmlIncludePitchingReport, &m_htmlIncludeFieldingReport,
          &m_htmlIncludeTeamReports, &m_htmlIncludeTeamHistory})
        *choice = 1;
    // Replaces only the base part, so every stored field becomes zero while the in-memory settings
    // made above stay.
    GetRecord() = CLeagueRecord{};
    m_suppressRosterNews = 0;
    m_stopSimulation = 0;
    m_adjustHittersBelowAb = 100;
    m_adjustPitchersBelowIp = 20;
    m_badHittersBelowAb = 0;
    m_badPitchersBelowIp = 0;
    m_selectedHistoricTeam.clear();
    m_loadedDatabasePath.clear();
    m_databasePath = "stats";
    m_makeGenericSplits = 1;
    m_talentFromWholeCareer = 1;
}

void CLeague::Load() {
    // The web export options last until the next load only.
    CopyToFixedField("#FFFFFF", m_htmlTextColor, sizeof(m_htmlTextColor));
    CopyToFixedField("#353585", m_htmlBackgroundColor, sizeof(m_htmlBackgroundColor));
    CopyToFixedField("#00FFFF", m_htmlLinkColor, sizeof(m_htmlLinkColor));
    CopyToFixedField("leaguesite", m_siteFolder, sizeof(m_siteFolder));

    // Without a file only the web settings above have changed; the record, challenge flag and era
    // stay as they were.
    const std::string path = LeaguePath("league.dat");
    if (!FileExists(path))
        return;
    // A short file fills only what it holds; the rest keeps its contents.
    CLeagueRecord record = GetRecord();
    ReadRecord(path, 0, &record, sizeof(record));
    GetRecord() = record;
    // The flag is not stored but worked out here, so a later change of m_challengeCode does not
    // move it until the next Load. A code of 100000 gives 0, 100001 gives 1.
    m_isChallengeMode = m_challengeCode > CHALLENGE_CODE_THRESHOLD ? 1 : 0;
    // The league read from its folder is the open one: every change to that folder belongs to a
    // step from now on.
    GuardFolderChanges(ProgramPath(g_leagueFolder), this);

    if (g_specialFeats)
        g_specialFeats->Load();
    // Must follow the copy into the record, since m_eraIndex comes from league.dat.
    m_era->Load(m_eraIndex);
}

bool CLeague::Save() const {
    const CLeagueRecord& record = GetRecord();
    return SaveSingleBlockFile(LeagueFilePath("league.dat"), &record, sizeof(record));
}

bool CLeague::IsSaved() const {
    return IsSingleBlockFileSaved(LeagueFilePath("league.dat"), &GetRecord(), sizeof(CLeagueRecord));
}

std::string CLeague::GetName() const { return ReadFixedField(m_name, sizeof(m_name)); }

std::string CLeague::GetRoundName(int round) const {
    if (round < 1 || round > POSTSEASON_ROUND_MAX)
        return {};
    // Only the 25 name characters are read, not the whole 40-byte slot.
    const CPostseasonRoundName& slot = m_roundNames[round - 1];
    return ReadFixedField(slot.m_name, sizeof(slot.m_name));
}

std::string CLeague::GetPitcherAwardName() const {
    return ReadFixedField(m_pitcherAwardName, sizeof(m_pitcherAwardName));
}

std::string CLeague::GetBatterAwardName() const {
    return ReadFixedField(m_batterAwardName, sizeof(m_batterAwardName));
}

std::string CLeague::GetRookieAwardName() const {
    return ReadFixedField(m_rookieAwardName, sizeof(m_rookieAwardName));
}

int CLeague::GetTeamCount() const { return ClampTo(m_teamCount, 0, LEAGUE_TEAM_MAX); }

// The lower limit is 1, so even a zeroed record counts as one league; a stored 5 gives 2.
int CLeague::GetLeagueCount() const { return ClampTo(m_leagueCount, 1, 2); }

int CLeague::GetPostseasonRound() const { return ClampTo(m_postseasonRound, 0, POSTSEASON_ROUND_MAX); }

int CLeague::GetPostseasonRoundCount() const {
    return ClampTo(m_postseasonRoundCount, 0, POSTSEASON_ROUND_MAX);
}

int CLeague::GetPostseasonBestOf(int round) const {
    if (round < 1 || round > POSTSEASON_ROUND_MAX)
        return 0;
    // The round is checked but the stored byte is returned as it is, so the caller must cope with
    // any value 0..255.
    return m_postseasonBestOf[round - 1];
}

int CLeague::GetSeriesTeam(int series, int side, int round) const {
    if (!IsSeriesIndex(series, side, round))
        return 0;
    // Series 2, side 1, round 3 reads m_seriesTeams[2][1][2].
    return CheckedTeamNumber(m_seriesTeams[series][side][round - 1]);
}

void CLeague::SetSeriesTeam(int series, int side, int round, int team) {
    // The check comes before the narrowing: 296 is stored as 0, where the cast alone would wrap it
    // to team 40.
    if (IsSeriesIndex(series, side, round))
        m_seriesTeams[series][side][round - 1] = static_cast<uint8_t>(CheckedTeamNumber(team));
}

int CLeague::GetSeriesWins(int series, int side, int round) const {
    if (!IsSeriesIndex(series, side, round))
        return 0;
    return m_seriesWins[series][side][round - 1];
}

void CLeague::SetSeriesWins(int series, int side, int round, int wins) {
    // Clamping first keeps the cast from wrapping: 256 is stored as 255 instead of 0, and -1 as 0
    // instead of 255.
    if (IsSeriesIndex(series, side, round))
        m_seriesWins[series][side][round - 1] = static_cast<uint8_t>(ClampTo(wins, 0, 255));
}

const CLeagueConference& CLeague::GetConference(int index) const { return m_leagues[index == 1 ? 1 : 0]; }

// Returns a reference into the record itself, so changes made through it are written by the next
// Save.
CLeagueConference& CLeague::GetConference(int index) { return m_leagues[index == 1 ? 1 : 0]; }
