// What a league has earned, counted from its folder's files with the program's own readers:
// the records of the record book, the seasons of the players' careers, the retired players,
// the hall of fame and the lines of the league's history logs. A command that is not meant to
// erase any of them never leaves one of them fewer.
#pragma once

#include <string>
#include <vector>

struct CEarnedCounts {
    // Entries of records.dat holding a record (a holder's name), league and team books.
    int records = 0;
    // Season rows (batting and pitching, a year set) of the players of players.dat and of
    // retired.dat together: a player who retires takes his rows from one to the other.
    int careerRows = 0;
    // Season rows of the players of retired.dat.
    int retiredCareerRows = 0;
    // Players of retired.dat.
    int retiredPlayers = 0;
    // Retired players in the hall of fame.
    int hallOfFame = 0;
    // Lines of the league's history logs (news/lhistory.txt and the feats' logs beside it).
    int historyLines = 0;
};

// The counts of the current league's folder.
CEarnedCounts CountEarned();

// A line for each count that after holds fewer of than before, naming it and by how much;
// empty when none went fewer.
std::vector<std::string> EarnedFewer(const CEarnedCounts& before, const CEarnedCounts& after);
