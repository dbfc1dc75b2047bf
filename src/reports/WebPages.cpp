// The site's pages whose writers are not there yet: each page is written with its title and
// a notice, so every link of the site names a page.
#include "reports/WebPages.h"

#include "reports/ReportFile.h"

bool WritePlayerWebPage(const CPlayer&) { return WriteUnavailableReport("Player Page"); }
