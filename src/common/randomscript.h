// Test control of RandomInt and CoinFlip: seeding, scripted draws and the record of
// every range asked for. Only tests call these.
//
// Test mode starts with the first call of ScriptRaw, ScriptResults, SetStrict or
// RecordRanges and lasts until Reset (Seed resets too): while it is on, every draw records
// its n and takes the next script step, if any. Seeding alone records nothing, so a seeded
// test may play whole seasons. Outside test mode a draw never allocates. Tests that use
// these call Reset when they end.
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
// Seeds the generator and drops any script, record and strict mode.
void Seed(uint64_t seed);
// The next draws use these raw values 0..32767, in order. A script is appended after
// the steps still waiting; a value outside 0..32767 throws std::out_of_range.
void ScriptRaw(const std::vector<int>& raw);
// The next draws give these RandomInt results, in order (for each call, the smallest
// raw value that gives the result for that call's n). CoinFlip: 1 is true, 2 false.
// A result that the call's n cannot give throws std::out_of_range at that draw.
void ScriptResults(const std::vector<int>& results);
// Strict: a draw with the script used up throws CRandomScriptExhausted. Otherwise such
// a draw comes from the generator.
void SetStrict(bool strict);
// Starts test mode without seeding or scripting, so that only the record is kept.
void RecordRanges();
// The n of every RandomInt call since the last Take (CoinFlip records 2).
std::vector<int> TakeRequestedRanges();
// Drops the script, the record and strict mode.
void Reset();
} // namespace randomtest
