#include "colouring/token_tables.h"

TokenTables tokenTables;
