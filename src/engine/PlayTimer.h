// The CPU time spent inside the games' own play (CGameState::Play and the farm game's Play),
// summed while counting is on: the floor that a simulation's other work is measured against.
// Off by default, so a game pays nothing for it.
#pragma once

// Turns counting on from zero.
void StartCountingPlayTime();
// Turns counting off; the sum stays readable.
void StopCountingPlayTime();
// The CPU seconds counted so far.
double CountedPlayCpuSeconds();

// Counts the CPU time of its own life when counting is on. A scope inside another counts
// nothing of its own, so a game played within a game is not counted twice.
class CPlayTimeScope {
public:
    CPlayTimeScope();
    ~CPlayTimeScope();
    CPlayTimeScope(const CPlayTimeScope&) = delete;
    CPlayTimeScope& operator=(const CPlayTimeScope&) = delete;

private:
    double m_start = -1.0;
};
