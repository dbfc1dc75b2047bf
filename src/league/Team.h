// CTeam: one team of the league, loaded by number into a scratch object, read or changed,
// saved back by the same number. Its stored part is the Teams.dat and Teams2.dat records
// (TeamRecord.h); the rest (lists of players and coaches, the game's lineup and fielders)
// lives only in memory. Also the team lookups by number and the list of every team.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "league/Coach.h"
#include "league/TeamRecord.h"

class CPlayer;

// Teams 1..40 of the league and, after them, the two all-star teams.
constexpr int TEAM_NUMBER_MAX = 42;
constexpr int TEAM_EXCHANGE_FILE_SIZE = TEAM_RECORD_SIZE + TEAM_STAFF_RECORD_SIZE;

// Roster levels; 0 is no level.
enum : int {
    ROSTER_LEVEL_ACTIVE = 1,
    ROSTER_LEVEL_AAA = 2,
    ROSTER_LEVEL_AA = 3,
    ROSTER_LEVEL_A = 4,
    ROSTER_LEVEL_DL = 5,
};

// A range of CTeamRecord::m_playerSlots.
struct CSlotRange {
    int first;
    int count;
    int end() const { return first + count; }
};

inline constexpr CSlotRange ORGANIZATION_SLOTS{0, 250};
inline constexpr CSlotRange ACTIVE_ROSTER_SLOTS{250, 50};
inline constexpr CSlotRange A_SLOTS{300, 50};
inline constexpr CSlotRange AA_SLOTS{350, 50};
inline constexpr CSlotRange AAA_SLOTS{400, 50};
inline constexpr CSlotRange DISABLED_LIST_SLOTS{450, 20};

// The slots of roster level 1..5; an empty range for any other level.
CSlotRange RosterLevelSlots(int level);

// One batter of the game being played.
struct CGameLineupEntry {
    int16_t m_playerId = 0;
    uint8_t m_position = 0;
};

class CTeam : public CTeamRecord, public CTeamStaffRecord {
public:
    // Both stored records all zero, the lists empty, the game lineup cleared and the
    // fielders null.
    CTeam();
    CTeam(const CTeam&) = delete;
    CTeam& operator=(const CTeam&) = delete;
    // As a new team again, the lists keeping their room: for scratch teams that games make
    // over and over.
    void ResetAsNew();

    CTeamRecord& Record() { return *this; }
    const CTeamRecord& Record() const { return *this; }
    CTeamStaffRecord& StaffRecord() { return *this; }
    const CTeamStaffRecord& StaffRecord() const { return *this; }

    // Reads team n (1..42) from Teams.dat when it exists and then from Teams2.dat when
    // that exists. A missing file, a short record or another number leaves what was
    // not read as it was; the transient members are not touched. True when both records
    // were read whole.
    bool Load(int number);
    // Writes both records of team n in place (the files are created when missing);
    // nothing else in the files changes. False after "Could not save file :" when a
    // write failed or n is outside 1..42.
    bool Save(int number) const;
    // The Teams.dat record alone, as Load and Save read and write it: what the standings of
    // the day change read and change (the won-lost counters and the standings).
    bool LoadRecord(int number);
    bool SaveRecord(int number) const;

    // EXPIMP\TEAM<n>.EXP of the league folder (n = m_number): both records, 3,028 bytes.
    // Reports "Export done :" or "Could not create file :" with the path.
    bool Export() const;
    // Takes both records from the team's exchange file when it fits this team: same games
    // played and the same 250 organisation slots, the own number, a league 0 or 1, an
    // existing park, coach ids of existing coaches, and only players of the organisation
    // on levels, lineups, depth charts and the pitching staff. Then gives every active
    // player without a big-league contract one year at 100,000. A command of its own: the team
    // and the players it changed are written in one step, "Import done !" told once it has
    // committed (TellAfterCommit); a failed step reads the team back. Reports "Could not open
    // :" or "Invalid file !" / "Import not completed !" before anything changes.
    bool Import();

    // Names read as at most their field's width.
    std::string GetName() const;
    std::string GetNickname() const;
    std::string GetAbbreviation() const;
    std::string GetManager() const;
    std::string GetAffiliateName(int level) const; // ROSTER_LEVEL_AAA, _AA or _A; else empty
    void SetName(const std::string& name);
    void SetNickname(const std::string& name);
    void SetAbbreviation(const std::string& abbreviation);
    void SetManager(const std::string& name);
    void SetAffiliateName(int level, const std::string& name);

    // The password stays scrambled in the record.
    bool HasPassword() const;
    void SetPassword(const std::string& password);
    bool IsPasswordCorrect(const std::string& password) const;

    // Standings against team 1..40; 0 (and no change) for any other number.
    int GetWinsVsTeam(int team) const;
    int GetLossesVsTeam(int team) const;
    void SetWinsVsTeam(int team, int wins);
    void SetLossesVsTeam(int team, int losses);

    // Stored player slots; 0 for an index outside 0..469, which is never written. These and
    // the chart and lineup entries below are defined here: a game's set-up asks them by the
    // hundred.
    int GetPlayerSlot(int slot) const {
        return slot >= 0 && slot < TEAM_PLAYER_SLOTS ? m_playerSlots[slot] : 0;
    }
    void SetPlayerSlot(int slot, int playerId) {
        if (slot >= 0 && slot < TEAM_PLAYER_SLOTS)
            m_playerSlots[slot] = static_cast<uint16_t>(playerId);
    }
    // The first slot of the range holding the id (0 for an empty slot), else -1.
    int FindSlot(CSlotRange range, int playerId) const;
    int CountFilledSlots(CSlotRange range) const;

    // Depth chart 0..3, row 0..12, entry 0..4; lineup 0..3, batter 0..8; null outside.
    CDepthChartEntry* DepthChartEntry(int chart, int row, int entry) {
        return const_cast<CDepthChartEntry*>(
            static_cast<const CTeam*>(this)->DepthChartEntry(chart, row, entry));
    }
    const CDepthChartEntry* DepthChartEntry(int chart, int row, int entry) const {
        if (chart < 0 || chart >= TEAM_ORDER_COUNT || row < 0 || row >= DEPTH_CHART_ROWS || entry < 0 ||
            entry >= DEPTH_CHART_ENTRIES)
            return nullptr;
        return &m_depthCharts[chart][row][entry];
    }
    CLineupEntry* LineupEntry(int order, int batter) {
        return const_cast<CLineupEntry*>(static_cast<const CTeam*>(this)->LineupEntry(order, batter));
    }
    const CLineupEntry* LineupEntry(int order, int batter) const {
        if (order < 0 || order >= TEAM_ORDER_COUNT || batter < 0 || batter >= TEAM_LINEUP_SIZE)
            return nullptr;
        return &m_lineups[order][batter];
    }
    // The coach id of job 1..6; 0 for a vacant job or another job number.
    int GetCoachId(int job) const;

    // Player lists: m_players is emptied and refilled, in slot order, with the players
    // of the range's filled slots. An id that names no player of g_allPlayers (or an
    // empty slot of it) is skipped.
    //
    // The organisation; then, with the coaches and scouts system on, the staff is
    // reloaded (without wholeStaff the scouting director alone), and every listed player
    // is rated as the scouting director sees him.
    void BuildOrganizationList(bool wholeStaff = true);
    // The organisation as it is.
    void BuildOrganizationListUnscouted();
    void BuildActiveRosterList();
    void BuildDisabledList();
    void BuildAaaList();
    void BuildAaList();
    void BuildAList();

    int CountActiveRoster() const;
    int CountAaa() const;
    int CountAa() const;
    int CountA() const;
    int CountDisabledList() const;

    // Reloads m_coaches: one coach per filled job, in job order; a job whose id names no
    // stored coach adds nobody. With onlyJob 1..6, that job's coach alone.
    void LoadCoaches(int onlyJob = 0);
    // The loaded coach of job 1..6, or null (vacant job, staff not loaded, other job).
    CCoach* GetCoach(int job) const;
    // The player of the last list built with this id, or null.
    CPlayer* FindPlayer(int playerId) const;
    // Clears the first disabled-list slot that holds the id.
    void RemoveFromDisabledList(int playerId);
    // Writes every listed player's record in place in players.dat (nothing at all when
    // the list is empty). Stops at the first failed write: "Could not save file :", false.
    bool SavePlayers() const;
    // Clears the game lines and the game-day state of every listed player.
    void ClearPlayersGameLines();

    // Roster levels (team upkeep).
    // The level of the first list holding the id, searched active, AAA, AA, A, disabled
    // list; 0 when none does (and for id 0).
    int GetPlayerLevel(int playerId) const;
    // Signs a player: history rows marked with the abbreviation, the player saved, an
    // organisation slot and a level slot. False (nothing changed) for id 0, an id that
    // names no player, or a full organisation.
    bool AddPlayerToOrganization(int playerId);
    // The same for an all-star team: the history rows get "," and the abbreviation.
    bool AddPlayerToAllStarTeam(int playerId);
    // Takes a player out of the team: every level, the staff and lineups, the
    // organisation; with clearContract his contract is zeroed. He becomes unassigned with
    // no rejected offers and is saved. Id 0 does nothing.
    void ReleasePlayer(int playerId, bool clearContract);
    // Clears the id from the active, AAA, AA and A slots and, when asked, the disabled list.
    void RemovePlayerFromLevels(int playerId, bool alsoDisabledList);
    // Clears the id from the pitching staff, the batting orders and the depth charts.
    void RemovePlayerFromStaffAndLineups(int playerId);
    // The computer's level assignment (teamops/LevelAssignment.h): the whole organisation,
    // or only AAA, AA and A around the active roster and the disabled list. No player is
    // saved; the caller loads and saves the team.
    void AutoAssignAllLevels();
    void AutoAssignMinorLevels();

    // The computer's field manager (teamops/AutoLineups.h). With rebuildList each builder
    // lists the active roster first and empties the list at the end.
    void AutoManageRoster();
    // The daily roster work of the day change and of the computer upkeep: the organisation
    // listed as the scout sees it, ManageDisabledList, then AutoManageRoster. The disabled
    // list changes nothing a scout reads, so the level assignment lists the organisation
    // without rating it once more. Of the staff only the scouting director is loaded.
    void RunDailyRosterUpkeep();
    void AutoSetPitchingStaff(bool rebuildList);
    void AutoSetDepthCharts(bool rebuildList);
    void AutoSetLineups(bool rebuildList);
    // False, the order unchanged, when a starter of the depth chart is not listed.
    bool BuildLineup(bool vsLeftHanded, bool withDesignatedHitter, bool rebuildList);
    // The rotation in use: m_rotationSize kept to 1..5, and m_nextStarter, 1 when it lies
    // outside 1..GetRotationSize(). The stored bytes stay as they are.
    int GetRotationSize() const;
    int GetNextStarter() const;

    // Team news logs in the news folder (league/NewsLogs.h): tinj<n>.txt, tnews<n>.txt,
    // ttrans<n>.txt and tdev<n>.txt are dated with the team's header days (changed in
    // memory only); this<n>.txt takes bare lines. n is m_number.
    void AppendTeamInjuryNews(const std::string& text);
    void AppendTeamNews(const std::string& text);
    void AppendDevelopmentNews(const std::string& text);
    void AppendTeamTransactionNews(const std::string& text);
    void AppendTeamHistory(const std::string& text);

    // Payroll (whole dollars, summed in 64 bits, results kept within int32): the salaries
    // of big-league contracts in the organisation and of the staff.
    int ComputePayroll() const;
    // Whether the projected payroll plus amount stays within last season's revenue, the
    // cash, the playoff revenue and a 1,000,000 allowance.
    bool CanAffordExtraPayroll(int amount, bool nextSeason) const;
    // Last season's revenue and the cash less the projected payroll; never below 0.
    int ComputeAvailableMoney(bool nextSeason) const;

    // The computer's contract and staff moves (teamops/ComputerTransactions.h). Each move
    // does nothing for a human-managed team, except the two staff primitives.
    //
    // Whether the listed players hold one, other than the excluded id, of the position key,
    // 24 or younger, with a grade value and overall value of a prospect.
    bool HasProspectAtPositionKey(int key, int excludedPlayerId) const;
    // Whether the organisation already holds more players of the key than it can use (the
    // limits of TeamHasSurplusAtPositionKey). m_players is left as the organisation,
    // unscouted, for the caller to read.
    bool HasEnoughAtPositionKey(int key);
    // September: extensions for the organisation's players in their last contract year.
    void RunComputerExtensions();
    // Signings from the pool of unassigned players: for needs, and now and then one upgrade.
    void SignFreeAgentsForNeeds();
    void SignFreeAgentUpgrades();
    // Up to two releases of old or surplus minor leaguers, from the 50th game on.
    void ReleaseSurplusPlayers();
    // Job 1..6. The coach of the job (GetCoach; the staff is loaded first when none is)
    // becomes available with no contract and is written; the job becomes vacant and the
    // team is saved. False, nothing changed, for a vacant job or a failed write.
    bool FireCoach(int job);
    // Job 1..6, when vacant (GetCoach null, so an id naming no stored coach counts as
    // vacant): the job takes the coach, who becomes unavailable and is written; the team is
    // saved. The caller sets his salary and years first. False, nothing changed, otherwise.
    bool HireCoach(int job, CCoach& coach);
    // The weekly staff moves from g_availableCoaches: vacant jobs filled, weak staff in
    // the last contract year replaced; the team saved.
    void ManageComputerCoaches();

    // The disabled list (teamops/DisabledList.cpp); the caller loads and saves the team.
    // For a computer-managed team: releases, with the contract cleared, every player of
    // m_players whose career-ending injury is not yet on the list, puts the injured ones
    // the team cannot carry on the list and activates the healed ones (no level: the level
    // assignment places them); m_players ends as the disabled list. A human-managed team
    // is left alone.
    void ManageDisabledList();
    // Puts a player of m_players on the first free disabled-list slot for at least 15 days,
    // off his level, the pitching staff and the lineups, with a transaction line. False,
    // nothing changed, for an id not in m_players, one already on the list or a full list.
    bool PutPlayerOnDisabledList(int playerId);

    // Team finances at the change of year (teamops/TeamFinances.h). The market size against
    // the level that last season's revenues earn.
    bool IsMarketBelowRevenueLevel() const;
    bool IsMarketAboveRevenueLevel() const;
    // With the financial system on: fan loyalty drifts towards how full the home park was,
    // and the market a step towards the revenue level, with their news lines. Not saved.
    void UpdateFanLoyaltyAndMarket();

    // Transient members.
    CGameLineupEntry m_gameLineup[TEAM_LINEUP_SIZE + 1]; // batting order 1..9; [0] unused
    std::vector<CPlayer*> m_players;                     // not owned
    std::vector<CPlayer*> m_candidates;                  // not owned
    CCoachArray m_coaches;
    CPlayer* m_fielders[10]; // by position - 1: pitcher .. right field, designated hitter
    // Set while RunDailyRosterUpkeep's organisation stands rated by this team's scout, for
    // the next level assignment only.
    bool m_organizationRated = false;
    // Set with it while m_players lists that organisation still as its slots hold it.
    bool m_organizationListed = false;

private:
    // Where FindPlayer last found an id in m_players, a place per id's low bits: a game asks
    // for its batters and pitchers by id thousands of times. A place is used only while it
    // still lists that id; a list holds one object per id (a player's id is his slot in the
    // store, a farm game's fillers take ids of their own), so that is the object first listed,
    // though a team file that lists a player twice may have it found at its second place.
    static constexpr std::size_t FOUND_AT_PLACES = 64;
    mutable uint16_t m_foundAt[FOUND_AT_PLACES] = {};

    // With ids, also the slot id of each listed player, in the list's order (read from the
    // slots, not from the players' cold records).
    void BuildList(CSlotRange range, std::vector<int>* ids = nullptr);
    bool FitsExchangeRecords(const CTeamRecord& record, const CTeamStaffRecord& staff) const;
};

// What a team record from another copy of the league names that its team cannot hold: a
// player outside its own organisation (slots 0..249) in its other roster slots, lineups,
// depth charts or pitching staff, a ballpark or a coach the league does not have. Empty when
// nothing, else what is wrong, said after the team's name and a possessive: "depth charts
// naming player 300 outside the organisation".
std::string FindTeamRecordReferenceProblem(const CTeamRecord& record, const CTeamStaffRecord& staff);

// The player with this id in g_allPlayers, or null when the id is outside 1..size, the
// slot holds no object or the slot is marked empty. Every lookup of an id read from a
// file goes through it.
CPlayer* PlayerById(int playerId);
// The object in the id's slot of g_allPlayers, empty or not; null for an id outside
// 1..size. Reads no record: for asking ahead for records a loop will read.
CPlayer* PlayerObjectById(int playerId);

// Lookups by team number through a scratch team; nothing is saved.
std::string GetTeamName(int team);
std::string GetTeamAbbreviation(int team);
bool IsTeamHumanControlled(int team);

// On a loaded team.
bool IsPlayerNotInOrganization(const CTeam& team, int playerId);
bool IsNotInRotation(const CTeam& team, int playerId);

// Every team of the league, loaded with its organisation list; the league's average
// ratings by position are computed first.
class CLeagueTeamList {
public:
    CLeagueTeamList();
    CLeagueTeamList(const CLeagueTeamList&) = delete;
    CLeagueTeamList& operator=(const CLeagueTeamList&) = delete;

    // The computer's trade passes (transactions): each looks for one deal of its kind among
    // the listed teams and submits what it finds.
    void ProposePositionSwapTrades();
    void ProposeSellOffTrades();
    void ProposeStarTrades();
    void ProposePitcherTrades();
    void ProposeSurplusTrades();

    CTeam* m_currentTeam = nullptr; // the team that offers, in the trade passes
    CTeam* m_partnerTeam = nullptr;
    std::vector<std::unique_ptr<CTeam>> m_teams; // teams 1..team count in order; not saved here
};
