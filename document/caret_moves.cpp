#include "document/caret_moves.h"
