#include "colouring/tokenizer.h"
