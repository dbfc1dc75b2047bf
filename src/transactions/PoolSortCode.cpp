/*
 * Holds the one sort code both lists share, 20 at start.
 */
#include "transactions/PoolSortCode.h"

int g_poolSortCode = 20;
