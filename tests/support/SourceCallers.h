// The functions of the program's sources that call one of a few names: for a test that must
// hold a row for each of them, so that a caller added later without its row fails it.
#pragma once

#include <set>
#include <string>
#include <vector>

// "ui/TextBox.cpp CTextBox::SaveToFile": the file below the sources folder and the function
// whose body calls one of the names (a lambda's call is its enclosing function's; a member
// defined on one line inside its class is named by its own name). A line that declares or
// defines one of the names (a type before it) is no call, nor is text after "//". Files whose
// path below the folder starts with one of the excluded prefixes are not read. A name is a
// regular expression whose start up to its first '\\', '(' or '[' is the plain text it needs.
std::set<std::string> CallersInTheSources(const std::string& sourcesFolder, const std::vector<std::string>& names,
                                          const std::vector<std::string>& excluded);
