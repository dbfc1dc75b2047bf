// The master HTML export: the whole league as linked HTML pages in the site folder of the
// league's web-site settings, league.htm being the index page.
#pragma once

#include <string>

#include "common/TextFormat.h"

// Asks whether to create a missing site folder (one level), then writes every page the
// settings choose, one report at a time, and tells the user when the export is complete.
// A report or page that cannot be written ends the export with its message. A league that
// cannot be written refuses its first step (the site folder's setting, kept with its separator)
// and writes nothing, the user told why.
void GenerateLeagueWebSite();

// The page's path on disk in the site folder of the settings (as the export left it, with
// its separator): relative to the program folder unless the setting is an absolute path.
std::string SitePagePath(const std::string& page);
// The pages' colours from the settings, each read within its field.
CHtmlColors SiteColors();
