// Printing: a text goes to the system's print command, which paginates it for the default
// printer.
#pragma once

#include <string>

enum class EPrintResult {
    Printed,   // the print command took the job
    NoCommand, // no "lp" on the search path
    Failed,    // it could not be started or reported an error
};

// Runs "lp -t <title>" (an argument vector, no shell) with the Latin-1 text, as UTF-8, on
// its standard input; its own output is discarded.
EPrintResult PrintText(const std::string& title, const std::string& latin1Text);

// The first executable file of that name in the folders of PATH; empty when there is none.
std::string FindProgramOnPath(const std::string& name);
