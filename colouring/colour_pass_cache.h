#pragma once

// The colour pass keeps what its last pass was made from, so that the next one redoes only what
// changed, and it takes the token tables to be as it left them. Anything else that writes or
// replaces the tables (tokenizeDocument, emitToken, a test that sets them) calls this, and the
// next pass starts over from the lines alone. It is the only way the pass learns of such a
// write: it does not look at the tables to find out.
void forgetColourPassCache();
