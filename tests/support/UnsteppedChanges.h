// Every change a test makes to the open league's folder belongs to a step: what the program
// writes there with no step open cannot be undone with anything, and a kill in between leaves
// the folder half changed. Each test binary's main checks it after every test (the test that
// made such a change fails, naming the files); a fixture that lays out a league folder on
// purpose, once a league is already open, says so with CLayingOutLeague.
#pragma once

#include "platform/stepguard.h"

// Fails the running test for each file of the open league's folder changed with no step open
// since the test began (or since the last check), naming it.
void CheckNoUnsteppedChanges();

// Installs the check around every test of the binary.
void InstallUnsteppedChangeCheck();

// For as long as it lives, changes to the open league's folder are the test's own laying out
// of the folder, not the program's.
class CLayingOutLeague {
public:
    CLayingOutLeague() { filetest::BeginLayingOutLeague(); }
    ~CLayingOutLeague() { filetest::EndLayingOutLeague(); }
    CLayingOutLeague(const CLayingOutLeague&) = delete;
    CLayingOutLeague& operator=(const CLayingOutLeague&) = delete;
};
