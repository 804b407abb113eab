/*
 * Draws bitmap-font text into the frame buffer; findChar returns -1 when absent.
 */
#pragma once

#include <string>

int findChar(const std::string& text, char c);
void drawGlyph(int glyph, int x, int y, int scale, int colour);
void drawText(const std::string& text, int x, int y, int scale, int colour);
