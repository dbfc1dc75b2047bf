// The season paragraph that the honour, award and injury stories embed: a player's season
// numbers and his places among his league's leaders.
#pragma once

#include <string>

class CPlayer;

// Ranks the leaders of every league for the stories: the batting-average list takes the
// hitters with more plate appearances than 3.1 x their team's games (and over 20 at-bats).
// Every player's earlier ranks are cleared first.
void ComputeStoryLeaderRanks();
// Kind 1 hits, 2 doubles, 3 triples, 4 home runs (a drawn word); other kinds give "".
std::string StoryStatPhrase(int kind, int count);
// Whole innings, then "." and the thirds when there are any: "45", "45.2".
std::string StoryInningsText(int innings, int thirds);
// Appends the paragraph to the story being built; the team names the league.
void StorySeasonParagraph(CPlayer& player, int team);
