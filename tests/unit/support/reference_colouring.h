#pragma once

#include "colouring/token_tables.h"

// The token tables of a colour pass made from scratch over the document and the language tables
// as they are now, the plain way: the line scan builds each text character by character, and
// each word is looked up by a linear search of the lists. The tests hold the editor's own passes
// against it.
TokenTables referenceColouring();
