#pragma once

// Puts every record of the program, and the fake platform, back to its start values, so that
// no test sees another's state. Call it in each fixture's set-up.
void resetAllRecords();
