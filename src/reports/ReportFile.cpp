#include "reports/ReportFile.h"

#include "common/helpers.h"

std::string InningsText(int whole, int thirds) { return IntToString(whole) + "." + IntToString(thirds); }
