// The coaches and scouts hiring period: five rounds in which teams offer their vacant jobs
// to the available coaches. An offer is no record of its own: it lives on the coach's
// Coaches.dat record (m_offeringTeam, m_offeredJob, m_salary, m_contractYears), a coach holds
// at most one, and he signs the one he holds when the round ends.
//
// The hiring screen and the coach offer dialog do their work through these services; so does
// every caller that runs the rounds without the screen.
#pragma once

class CCoach;
class CTeam;

// The team's offer of job 1..6 at salary a year for years: recorded on the coach (in memory;
// the caller writes him) only when he accepts it (EvaluateCoachOffer answers 0), and then it
// replaces whatever offer he held, whichever team made it. False, the coach unchanged, when
// he refuses or the job is no job.
bool RecordCoachOffer(CCoach& coach, const CTeam& team, int job, int salary, int years);

// Clears the coach's offer: offering team, salary and years 0 (in memory).
void WithdrawCoachOffer(CCoach& coach);

// The computer-managed teams' offers of this round: each team once, in random order, offers
// each vacant job to the best available coach of its type who takes its terms. A later team
// may take a coach over from an earlier one. Marks the round's computer offers as made and
// writes the coaches whose offer changed, as one step: false when it failed (and was undone).
bool MakeComputerCoachOffers();

// Ends the round: every available coach holding an offer signs it (a message for each
// signing of a human-managed team, the coachlog line and the transaction news), the others
// lose their terms; then the next round begins, with its heading in the coachlog, or after
// the fifth the period ends with its message. An offer naming no team of the league, no job,
// or a job filled meanwhile is withdrawn instead. False when the round's end could not be
// written: it is undone whole (LeagueStep.h).
bool FinishCoachHiringRound();

// Every remaining round of the period, each after the computer offers it still lacks.
// Nothing outside the period.
void FinishAllCoachHiringRounds();

// The three lines of one signing: news/coachlog.txt, the league's and the team's transaction
// news, from the coach's new contract.
void AppendCoachLogLine(CTeam& team, const CCoach& coach);
