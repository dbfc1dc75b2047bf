// A new career league as a copy of the template league in the program folder's create folder,
// and the check that a template (or a league folder made from one) is whole.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "league/LeagueCheck.h"

// The template folder of the program folder.
constexpr const char* LEAGUE_TEMPLATE_FOLDER = "create";
// The record files a new league takes from the template, in the order they are copied.
constexpr const char* LEAGUE_TEMPLATE_FILES[] = {"league.dat",  "Teams.dat",      "Teams2.dat",
                                                 "Coaches.dat", "schedule.dat",   "players.dat",
                                                 "Park.dat",    "Parkconfig.dat", "records.dat"};
// Logos logo1.bmp .. logo30.bmp, whatever the number of teams.
constexpr int LEAGUE_TEMPLATE_LOGOS = 30;
// The park a team of a custom league plays in until it gets its own.
constexpr int NEW_TEAM_PARK = 31;

struct CCareerLeagueRequest {
    // The league folder is this name + ".lg" in the program folder.
    std::string m_folderName;
    // Stored in the league record, cut to 25 characters.
    std::string m_leagueName;
    bool m_isChallengeMode = false;
    // Asks for an initial draft; runs m_prepareInitialDraft on the new league when that is set.
    bool m_startWithDraft = false;
    std::function<void()> m_prepareInitialDraft;
    // Challenge mode: the user's team. m_chooseHumanTeam, when set, is asked once the new
    // league is loaded (its answer replaces m_humanTeam); a number outside the league's teams
    // makes no team human.
    int m_humanTeam = 0;
    std::function<int()> m_chooseHumanTeam;
};

// What became of a creation: the message for the caller's panel when it failed (both lines
// empty when the failure was already shown, as a failed save is).
struct CCreateLeagueResult {
    bool m_created = false;
    std::string m_message;
    std::string m_detail;
};

// Makes the league folder from the template (the nine record files, NEWS, BOX, LOGOS with the
// 30 logos, EXPIMP, and "INFO" files in NEWS, BOX and EXPIMP), checks it, then saves the
// current league (league.dat, players.dat and the season feats, when it holds a league) into
// its own folder and makes the new one current: g_leagueFolder, g_league loaded from the copy
// with the name, a challenge code (1..99999, or 100001..200000 in challenge mode), the notices
// and minor-league games on, g_allPlayers loaded; then the draft and the human team when asked.
// The league record itself is not written: the next save of the league writes it.
//
// Refused with nothing changed: a name that is no plain folder name or starts with "."
// ("Invalid league name !"), a template that fails ValidateLeagueTemplate ("League template
// missing or damaged !"), a folder that exists or cannot be made ("Could not create folder"
// and its path). When the current league cannot be saved the new folder is removed again and
// the current league stays loaded.
CCreateLeagueResult CreateCareerLeague(const CCareerLeagueRequest& request);

struct CNewLeagueFolderResult;
struct CNewLeagueKind;
// A new league made from the template: the template checked, then the given record files and
// logos copied under "CREATING LEAGUE". The files must outlive the kind.
CNewLeagueKind TemplateLeagueKind(const std::string& name, std::span<const char* const> files, int logos);
// The panel message of a NewLeagueFolder outcome, as every kind of new league shows it.
CCreateLeagueResult NewLeagueFolderResult(const CNewLeagueFolderResult& made);
