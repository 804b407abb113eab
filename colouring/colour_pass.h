#pragma once

// While colouring is on, re-tokenizes the whole document and gives every token the colour of
// its class in the palette of the current theme. Reads lines only, never editLine.
void recolourDocument();
