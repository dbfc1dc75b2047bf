// The season's honours: the Player of the Week, the Pitcher and Batter of the Month, the
// year awards and the rookie award, and their announcements in the league news, league
// history and team news logs. The choosers are CLeague's (ChoosePlayerOfTheWeek,
// ChooseMonthlyAwards, ChooseYearAwards, ChooseRookieAwards).
#pragma once

struct CBattingLine;
struct CPitchingLine;
struct CSeasonBattingLine;
struct CSeasonPitchingLine;
class CPlayer;

// Scores of the honours; a score that is not a number (a damaged line) counts as 0.
double WeeklyPitcherScore(const CPitchingLine& line);
double WeeklyBatterScore(const CBattingLine& line);
double MonthlyPitcherScore(const CPitchingLine& line);
double MonthlyBatterScore(const CBattingLine& line);

// The announcement of the week's winner of league 1..2; nothing without a player or with
// team number 0. The winner's counter rises.
void AnnouncePlayerOfTheWeek(CPlayer* player, int team, int league);
// Both honours of one league for the month of line 0..5 (April..September); nothing unless
// both players are there with non-zero team numbers.
void AnnounceMonthlyAward(CPlayer* pitcher, int pitcherTeam, CPlayer* batter, int batterTeam, int league,
                          int monthLine);

// The season lines' scores. An ERA of 0 counts as 0.1 for the year award; the rookie
// pitcher's 100 / ERA has no such floor, so a rookie without an earned run ranks first.
double YearPitcherScore(const CSeasonPitchingLine& line);
double YearBatterScore(const CSeasonBattingLine& line);
double RookiePitcherScore(const CSeasonPitchingLine& line);
double RookieBatterScore(const CSeasonBattingLine& line);

// Whether a player of a team that has played teamGames qualifies for the year awards or
// is a rookie candidate.
bool QualifiesForYearAward(const CPlayer& player, int teamGames);
bool QualifiesAsRookie(const CPlayer& player, int teamGames);

// Both year awards of league 1..2; nothing unless both players are there with non-zero
// team numbers. Each winner's year-award counter rises and his first free history row
// (batting or pitching) is marked.
void AnnounceYearAwards(CPlayer* pitcher, int pitcherTeam, CPlayer* batter, int batterTeam, int league);
// The rookie award of league 1..2; nothing without a player or with team number 0.
void AnnounceRookieAward(CPlayer* player, int team, int league);
