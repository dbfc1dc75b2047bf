// The change of year of a career league (CLeague::ProceedToNextYear, declared with the
// league record) and the pieces of it that stand on their own.
#pragma once

#include <cstdint>
#include <string>

class CPlayer;
class CTeam;

// Whether the player's stored career (the 25 history rows; the current season is not
// counted) reaches the league's hall-of-fame thresholds. A pitcher is judged by his
// pitching alone, anyone else by his batting alone.
bool IsHallOfFameCareer(const CPlayer& player);

// One of the coach retirement draws for his age (each row of the age table its own draw).
bool DrawCoachRetirement(int age);

// The year's money of a loaded team: this year's revenues and payroll become last year's,
// the cash takes the balance; cash above 2,000,000 feeds the sharing pool (the team keeps
// it, cut to the league's cash maximum), cash is never left below -5,000,000, and an
// organisation of 25 players or fewer gets 5,000,000 from its owner, with its news.
// Sums in 64 bits; the team is not saved.
void SettleTeamMoney(CTeam& team, int64_t& sharingPool);

// Revenue sharing from the pool: each team with negative cash and a market of 5 or less
// gets an equal share of at most 5,000,000, with its league news line; each is saved.
// One blank league news line follows in every case.
void ShareRevenue(int64_t sharingPool);

// Moves a retiring player's record into retired.dat when his career is long enough (a
// pitcher above 500 innings, anyone else above 1000 at-bats); either way his contract is
// cleared and his players.dat slot becomes free. In memory; the caller saves the players.
void ArchiveRetiredPlayer(CPlayer& player);

// The off-season logs started afresh; a log that cannot be opened is left alone.
// news/draftlog.txt: "6  Round 1:".
void RestartDraftLog();
// agentlog.txt or coachlog.txt: the heading, an empty line and "6  Round 1 :".
void RestartSigningsLog(const std::string& logName, const std::string& heading);
