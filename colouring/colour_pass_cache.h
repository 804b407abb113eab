#pragma once

// The colour pass keeps what its last pass was made from, so that the next one redoes only what
// changed. Anything else that writes the token tables calls this, and the next pass starts over.
void forgetColourPassCache();
