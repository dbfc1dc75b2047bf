// What the text report writers share.
#pragma once

#include <string>

// Innings as whole innings, a point and the outs beyond them: "45.2", "7.0".
std::string InningsText(int whole, int thirds);
