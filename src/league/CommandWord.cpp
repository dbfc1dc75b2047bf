/*
 * Both globals start usable: no command pending and team 1 selected.
 */
#include "league/CommandWord.h"

int g_command = 0;
int g_selectedTeam = 1;
