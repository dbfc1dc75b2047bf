// A step of the game over the open league's folder: all or nothing. The game logic marks where
// a step begins (with the sentence that tells the user it was undone, should it be cut short)
// and commits it; the file layer journals what undoes every write in between (journal.h).
#pragma once

#include <string>

#include "platform/journal.h"

class CLeagueStep {
public:
    // undoneMessage: shown when the step is rolled back at the next opening, e.g. "The last
    // simulated day (5/12/2001) was interrupted and has been undone."
    explicit CLeagueStep(const std::string& undoneMessage);
    ~CLeagueStep();
    CLeagueStep(const CLeagueStep&) = delete;
    CLeagueStep& operator=(const CLeagueStep&) = delete;

    // Ends the step; a step that could not be written is undone and the user told so.
    bool Commit();
    // A new sentence for a step that grows as it runs (the days of a bulk run).
    void Describe(const std::string& undoneMessage);

private:
    CFileStep m_step;
    std::string m_message;
    bool m_open = true;
};

// The date as the step messages give it: "5/12/2001".
std::string StepDateText(int month, int day, int year);
