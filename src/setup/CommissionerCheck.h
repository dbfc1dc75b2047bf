// The commissioner check that guards the commissioner's commands: in an internet league with
// a commissioner password stored, the user must type that password.
#pragma once

#include <string>

// True at once outside an internet league or without a stored password. Otherwise asks for
// the password (masked) with the prompt's first line and an empty second line; a wrong answer
// (Escape gives the empty one) shows "Incorrect Password !" and answers false.
bool PassesCommissionerCheck(const std::string& promptLine);
