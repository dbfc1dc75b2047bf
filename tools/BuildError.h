// What stops the program-folder builder: a source it cannot use or a file it cannot write. The
// text names the file (and the line) and what is wrong.
#pragma once

#include <stdexcept>

class CBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
