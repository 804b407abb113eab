#pragma once

// The colouring that the editor runs: after every edit, caret move up or down, load and view
// switch, recolourDocument brings the token tables up to date, tokenizing again with
// LineTokenizer (tokenizer.h) only the lines stored since its last pass. The tests hold every
// pass against a plain one made from scratch (tests/unit/support/reference_colouring.h), over
// random sessions of every operation and in the colour_pass fuzz target.

// While colouring is on, makes the token tables those of the whole document, every token in the
// colour of its class in the palette of the current theme, redoing only what changed since the
// last pass. Reads lines only, never editLine.
void recolourDocument();
