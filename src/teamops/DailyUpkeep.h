// What a day does to every player's health and arm, and the counts the disabled list
// decides by. The day change runs the three daily updates, in this order, for every player
// in use once the new date is set.
#pragma once

class CPlayer;
class CTeam;

// Players of the team's m_players who are injured (cannot play).
int CountInjuredPlayers(const CTeam& team);
// Whether another player of the team's m_players has the player's primary position.
bool HasBackupAtPosition(const CPlayer& player, const CTeam& team);

// One year older when the league's date is his birthday.
void AgePlayerOnBirthday(CPlayer& player);
// One day less of injury (healed at 0) and of disabled-list time; a position he has
// started more than 25 games at this season without a rating gets the rating his primary
// position gives. The two halves are also given apart: the countdown, and the positions
// learnt (which only a game or a change of his ratings can give him).
void CountDownPlayerInjury(CPlayer& player);
void CountDownInjuryDays(CPlayer& player);
// True when he was given a rating.
bool LearnStartedPositions(CPlayer& player);
// Whether LearnStartedPositions would give him a rating.
bool HasPositionToLearn(const CPlayer& player);
// The pitch history moves a day back; a pitcher gets today's pitch allowance from his
// durations and the era, and is tired or rested by the pitches of the last five days.
void UpdatePitcherDailyFatigue(CPlayer& player);
// Asks the memory early for the bytes the three daily updates read: the day change walks
// every player's record, each of them cold. The fielding lines only where the positions
// learnt are looked at.
void PrefetchDailyUpdates(const CPlayer& player, bool withFieldingLines);
