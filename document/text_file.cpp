#include "document/text_file.h"
