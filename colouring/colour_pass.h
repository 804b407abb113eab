#pragma once

// While colouring is on, makes the token tables those of the whole document, every token in the
// colour of its class in the palette of the current theme, redoing only what changed since the
// last pass. Reads lines only, never editLine.
void recolourDocument();
