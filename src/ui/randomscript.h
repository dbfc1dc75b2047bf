// Test control of RandomInt and CoinFlip: seeding, scripted draws and the record of
// every range asked for. Only tests call these.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

// Thrown by a draw in strict mode when the script has run dry.
class CRandomScriptExhausted : public std::runtime_error {
public:
    CRandomScriptExhausted() : std::runtime_error("random script ran dry") {}
};

namespace randomtest {
// Seeds the generator and clears any script and record.
void Seed(uint64_t seed);
// The next draws use these raw values 0..32767, in order.
void ScriptRaw(const std::vector<int>& raw);
// The next draws give these RandomInt results, in order (for each call, the smallest
// raw value that gives the result for that call's n). CoinFlip: 1 is true, 2 false.
void ScriptResults(const std::vector<int>& results);
// Strict: a draw with the script used up throws CRandomScriptExhausted.
void SetStrict(bool strict);
// The n of every RandomInt call since the last Take (CoinFlip records 2).
std::vector<int> TakeRequestedRanges();
// Drops the script, the record and strict mode.
void Reset();
} // namespace randomtest
