// Career totals of a player: the sums of his 25 history rows and the current regular
// season. Careers are never stored; every caller adds them up through these functions.
// Postseason and minor-league lines never count.
#pragma once

#include <string>

struct CPlayerRecord;

int GetCareerHomeRuns(const CPlayerRecord& player);
int GetCareerRuns(const CPlayerRecord& player);
int GetCareerStolenBases(const CPlayerRecord& player);
int GetCareerDoubles(const CPlayerRecord& player);
int GetCareerTriples(const CPlayerRecord& player);
int GetCareerHits(const CPlayerRecord& player);
int GetCareerAtBats(const CPlayerRecord& player);
int GetCareerRbi(const CPlayerRecord& player);
int GetCareerWalks(const CPlayerRecord& player);
int GetCareerStrikeouts(const CPlayerRecord& player);

int GetCareerHitsAllowed(const CPlayerRecord& player);
// The history rows keep games pitched, not games started: a career is this season's starts
// plus every earlier season's games pitched.
int GetCareerGamesStarted(const CPlayerRecord& player);
int GetCareerHomeRunsAllowed(const CPlayerRecord& player);
int GetCareerWins(const CPlayerRecord& player);
int GetCareerPitchingStrikeouts(const CPlayerRecord& player);
int GetCareerWalksAllowed(const CPlayerRecord& player);
int GetCareerLosses(const CPlayerRecord& player);
int GetCareerSaves(const CPlayerRecord& player);
int GetCareerCompleteGames(const CPlayerRecord& player);
int GetCareerShutouts(const CPlayerRecord& player);
int GetCareerEarnedRuns(const CPlayerRecord& player);

// Whole innings: the thirds carry season by season, and the thirds left at the end drop.
int GetCareerInningsPitched(const CPlayerRecord& player);
// Hits / at-bats; 0 without at-bats.
double GetCareerBattingAverage(const CPlayerRecord& player);
// 9 x earned runs / whole innings; 0 without innings.
double GetCareerEra(const CPlayerRecord& player);
// The career ERA as shown: "-.--" before the first whole inning.
std::string FormatCareerEra(const CPlayerRecord& p);
// 3 x innings + hits allowed: the at-bats a pitcher has faced, near enough to tell him from
// a batter by comparing with GetCareerAtBats.
int GetCareerOutsPlusHitsAllowed(const CPlayerRecord& player);

// The teams text of a history row as a career table shows it: " BOS NYA" reads "BOS,NYA".
// Every blank after the first character becomes a comma (a trailing one too), and a leading
// blank goes.
std::string CareerTeamsText(const std::string& teams);
