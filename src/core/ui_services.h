// What the core calls of the on-screen user interface and the cheat engine
// (defined in src/ui). The run of a game starts and stops them; the frame
// update runs the interface once per frame.
#pragma once
#include <cstdint>

struct GraphicsSet;

// Prepares the interface before the CPU loop starts (menus, sliders,
// messages cleared).
void ui_startup();
// Draws a text with the UI font into the screen bitmap at UI coordinates.
void ui_text_at(const char* text, int32_t x, int32_t y);
// The per-frame pass of the interface; 1 when the user asks to leave the game.
int32_t ui_frame_update();
// Shows a formatted message for two seconds of frames.
void ui_message_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Start-up screens: 1 when the user cancels, else 0 (after the keys were typed).
int32_t ui_game_warnings_screen();
int32_t ui_disclaimer_screen();
// Builds the UI font and stores its cell size in the machine state; null when
// out of memory.
GraphicsSet* ui_font_create();
// Sets the machine state's UI area from a rectangle, turned into the UI orientation.
void ui_set_visible_area(int32_t min_x, int32_t min_y, int32_t max_x, int32_t max_y);

// The cheat engine for the running game.
void cheat_startup();
void cheat_shutdown();
// Set when a cheat was applied in this run (high scores are then not saved).
extern int32_t cheat_applied;
