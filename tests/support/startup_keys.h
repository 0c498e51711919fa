// The keys a person types through the start-up screens before a game's first
// frame, as a headless key script: O then K at the acknowledgement (when no
// settings file was loaded), O then K again at the warnings (when the game has
// warning flags), then one more key to leave the game information.
#pragma once
#include <cstdint>

struct GameEntry;

namespace vt {

// The key that leaves the game information in the scripts: a letter no game
// input or UI control reads.
constexpr int STARTUP_INFO_KEY = 'H';

// Scripts the keys from frame `now` + 1 on and returns the frame count at
// which the game's first emulated frame is shown minus one, that is the
// device frames the screens take after `now`.
int64_t script_startup_keys(int64_t now, bool disclaimer, bool warnings);

// The device frames the screens take with that script.
int64_t startup_frame_count(bool disclaimer, bool warnings);

// The same for a game as the harness starts it: with the disclaimer (no
// settings file yet) and the warnings its flags ask for.
int64_t script_startup_keys(int64_t now, const GameEntry* game);

}  // namespace vt
