// The global command word that carries every user action, and the codes every screen shares.
#pragma once

#include "league/CommandWord.h"

constexpr int CMD_NONE = 0;
constexpr int CMD_CLOSE = 9999999;
// The window was closed: every screen loop leaves so that the program can save and end.
constexpr int CMD_QUIT = 9999998;
// The full-screen display was regained: the running screen redraws.
constexpr int CMD_REDRAW = 2010;

// Codes the shared menus, the main league screen and its controls send.
// A season that is over moves on to the next year (career league).
constexpr int CMD_NEXT_YEAR = 1;
constexpr int CMD_RESET_SEASON = 3;
// The standings display selector.
constexpr int CMD_STANDINGS_STANDARD = 100;
constexpr int CMD_STANDINGS_LEAGUE1 = 101;
constexpr int CMD_STANDINGS_LEAGUE2 = 102;
constexpr int CMD_STANDINGS_WILDCARD = 103;
// The File menu.
constexpr int CMD_OPEN_LEAGUE = 2001;
constexpr int CMD_SAVE_LEAGUE = 2002;
constexpr int CMD_CREATE_LEAGUE = 2003;
constexpr int CMD_EXHIBITION_GAME = 2004;
constexpr int CMD_IMPORT_OLD_LEAGUE = 2005;
// The League menu ("Standings" is CMD_REDRAW).
constexpr int CMD_SCHEDULE = 2011;
constexpr int CMD_LEAGUE_LEADERS = 2012;
constexpr int CMD_HISTORY = 2014;
constexpr int CMD_HALL_OF_FAME = 2015;
constexpr int CMD_LEAGUE_SETUP = 2016;
constexpr int CMD_NEWS_SECTION = 2017;
// Coach hiring, free agency or the amateur draft, whichever the league's phase holds.
constexpr int CMD_OFFSEASON_EVENT = 2018;
constexpr int CMD_RECORD_BOOKS = 2019;
constexpr int CMD_INITIAL_DRAFT = 2020;
constexpr int CMD_FREE_AGENT_POOL = 2021;
constexpr int CMD_PLAYER_TRADE = 2022;
constexpr int CMD_COACHES_SCOUTS = 2023;
constexpr int CMD_MASTER_HTML_EXPORT = 2024;
constexpr int CMD_SPRING_TRAINING = 2025;
// The team menu of the team screens (CMD_TEAM_ROSTER, 2120, is in league/CommandWord.h).
constexpr int CMD_TEAM_PITCHING_STAFF = 2121;
constexpr int CMD_TEAM_LINEUPS = 2122;
constexpr int CMD_TEAM_DEPTH_CHARTS = 2123;
constexpr int CMD_TEAM_TRANSACTIONS = 2124;
constexpr int CMD_TEAM_FRONT_OFFICE = 2125;
constexpr int CMD_TEAM_SCHEDULE = 2126;
constexpr int CMD_TEAM_SETUP = 2127;
constexpr int CMD_TEAM_NEWS_REPORTS = 2128;
constexpr int CMD_TEAM_COACHES = 2129;
// Choosing team n sends CMD_SELECT_TEAM_BASE + n (2201..2299).
constexpr int CMD_SELECT_TEAM_BASE = 2200;
// What a menu separator sends when it is clicked; the owning loop ignores it.
constexpr int CMD_MENU_SEPARATOR = -1;
