// The leagues of a new program folder: the template league (create/) from its description, and
// the default league (car2000.lg) made from the template as the program makes a career league.
#pragma once

#include <string>

struct CTemplateDescription;

// The seed of the template league: the same description always gives the same files.
constexpr unsigned TEMPLATE_SEED = 2001;

// Builds the template league into create/ of the program folder (ending in "/"), which must
// already hold the name lists and Eras.dat. Built and checked in a hidden folder first, then put
// in place of any old create/. Throws CBuildError (nothing left behind) when a step fails.
void BuildLeagueTemplate(const CTemplateDescription& description, const std::string& programFolder);

// When the program folder holds no car2000.lg: a career league from create/ under the
// template's own name, without challenge or draft, saved. A league that exists belongs to the
// user and is left as it is. Throws CBuildError when the creation fails.
void BuildDefaultLeague(const std::string& programFolder);
