// Scripted draws for the rating generation tests: the results each draw gives and the
// range n it must ask for, in order.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "common/randomscript.h"

struct CScriptedDraw {
    int m_n;      // the n the code must ask for
    int m_result; // what RandomInt(n) gives (a coin flip: 1 true, 2 false)
};

// Runs the action on exactly these draws: a draw beyond them, or one fewer, fails the test.
inline void ExpectDraws(const std::vector<CScriptedDraw>& draws, const std::function<void()>& action) {
    std::vector<int> results;
    std::vector<int> expectedRanges;
    for (const CScriptedDraw& draw : draws) {
        results.push_back(draw.m_result);
        expectedRanges.push_back(draw.m_n);
    }
    randomtest::Reset();
    randomtest::SetStrict(true);
    randomtest::ScriptResults(results);
    try {
        action();
    } catch (const CRandomScriptExhausted&) {
        ADD_FAILURE() << "more draws than scripted";
    } catch (const std::out_of_range&) {
        ADD_FAILURE() << "a draw asked for a range its scripted result does not fit";
    }
    EXPECT_EQ(randomtest::TakeRequestedRanges(), expectedRanges);
    randomtest::Reset();
}
