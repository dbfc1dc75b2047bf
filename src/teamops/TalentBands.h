// Talent bands and rating steps: every move of a player's batting or pitching ratings by
// development goes through here. A rating is seen as six development components, each a
// count per 550 at-bats or batters faced; the component's 1..5 talent grade fixes a band,
// and development moves the component inside it. A component pressing against the edge of
// its band may move the grade itself (with a line in the team's development log). Also the
// two age profiles drawn from the birth date: the peak age and the ageing class.
#pragma once

#include <cstdint>

class CPlayer;
class CTeam;

// Development components: batting average (or average allowed), doubles, triples, home
// runs, walks and strikeouts.
enum : int {
    DEV_COMP_AVG = 1,
    DEV_COMP_DOUBLES = 2,
    DEV_COMP_TRIPLES = 3,
    DEV_COMP_HOMERS = 4,
    DEV_COMP_WALKS = 5,
    DEV_COMP_STRIKEOUTS = 6,
};
inline constexpr int DEV_COMP_FIRST = DEV_COMP_AVG;
inline constexpr int DEV_COMP_LAST = DEV_COMP_STRIKEOUTS;

// The band limits of a component 1..6 and a grade 1..5 (an average for component 1, else a
// count per 550); 0 for any other component or grade.
double HitterBandHigh(int component, int grade);
double HitterBandLow(int component, int grade);
double PitcherBandHigh(int component, int grade);
double PitcherBandLow(int component, int grade);

// The true talent grade byte of a component (batting grades for a position player, pitching
// grades for a pitcher); null for a component outside 1..6.
uint8_t* TalentGradeOf(CPlayer& player, int component);
int TalentGrade(const CPlayer& player, int component);

// Whether the overall value of the component is worse than the worst limit (below) or better
// than the best limit (above) of its grade's band. The overall line is read as it stands: the
// step routines never change it, so callers re-derive it once at their end. False for a
// component outside 1..6.
bool IsRatingBelowBand(const CPlayer& player, int component);
bool IsRatingAboveBand(const CPlayer& player, int component);

// One randomised step of a component of a position player (Hitter) or a pitcher (Pitcher):
// both lines against left and right move together while the overall value stays inside the
// band; at the band's edge the talent grade may move instead, with its news line to the
// team's development log. A pitcher's triples allowed never move. amount is in practice a
// whole number 0..10. A component outside 1..6 does nothing.
void ImproveHitterRating(int component, double amount, CPlayer& player, CTeam& team);
void WorsenHitterRating(int component, double amount, CPlayer& player, CTeam& team);
void ImprovePitcherRating(int component, double amount, CPlayer& player, CTeam& team);
void WorsenPitcherRating(int component, double amount, CPlayer& player, CTeam& team);

// The age at which the player peaks: 23, 24, 25 or 28, from his birth date.
int GetPeakAge(const CPlayer& player);
// The ageing class 1..4, from his birth date; it sets the age at which decline may begin.
int GetAgingClass(const CPlayer& player);
// 31, 33, 35 or 40 for the classes 1..4 (35 for any other class).
int GetDeclineOnsetAge(int agingClass);
