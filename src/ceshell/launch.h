// Launching a game from the game list: the Options menu's toggles become the
// platform's and the core's options for the run, a vector game's screen is
// fitted to the device's, and the core runs the game.
#pragma once
#include <cstdint>

struct MenuOptions;

// Returns what emulate_game returns (0 success, 1 failure).
int32_t LaunchGame(int32_t game_index, const MenuOptions& options);

// The options step of LaunchGame alone (PortOptions, CoreOptions, the
// machine's sample rate, a vector game's screen size); what LaunchGame does
// before it hands the game to the core.
void launch_prepare(int32_t game_index, const MenuOptions& options);

// Test seam: the value the launcher gives core_options.cheats_enabled (0 in
// the program, which never starts the cheat engine).
extern int32_t launch_cheats_enabled;
