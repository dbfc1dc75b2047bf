// The loops of the program's sources that poll for input: every loop that calls one of the
// named functions (the window's message takers, the screens' turn), found in a source text by
// a small reader of C++ that knows statements, functions and loops, not types.
#pragma once

#include <set>
#include <string>
#include <vector>

struct CSourceLoop {
    // "ui/input.cpp WaitKeyUp": the file and the function; the function's second polling loop
    // "ui/input.cpp WaitForKeyOrClick #2", and so on. A call that lies in no loop of its
    // function (its callers loop) names the function as a loop would.
    std::string name;
    int line = 0; // of the loop's first token, or of the call outside any loop
};

// The loops of one source text (file: its name as the loop names show it) that call a function
// of `calls` directly, not in a loop nested inside them; calls in comments, strings and
// declarations do not count. In the order of the text.
std::vector<CSourceLoop> PollingLoopsIn(const std::string& file, const std::string& text,
                                        const std::set<std::string>& calls);

// The same over every .cpp and .h below `folder` but the ones below `skipped` (relative to it).
std::vector<CSourceLoop> PollingLoopsBelow(const std::string& folder, const std::string& skipped,
                                           const std::set<std::string>& calls);
