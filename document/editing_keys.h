/*
 * Edits text at the caret, joining or splitting lines where needed.
 */
#pragma once

void deleteBackward(bool byWord);
void deleteForward(bool byWord);
void insertNewline();
