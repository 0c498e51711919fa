// The display: bitmaps for the core, the screen bitmap, the 256-entry pen
// colour cache with gamma and brightness, its RGB565 table, and the
// dirty-line maps.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct PortOptions;

// Display start for one run: depth, dirty-line mode, gamma, brightness and
// device type from the options; colour caches cleared. Returns 0.
int32_t display_start(const PortOptions* options);

// The RGB565 value each 8-bit pen is shown with (gamma and brightness
// applied); the blit converts pens through it.
const uint16_t* display_rgb565_table();
// The screen bitmap made by host_display_create (null when none).
Bitmap* display_screen_bitmap();
// The pen the on-screen interface uses for white.
int32_t display_ui_white_pen();
// Set when the colour cache changed since the table was last pushed.
int32_t display_palette_dirty();
// Rebuilds the RGB565 table from the adjusted colour cache.
void display_push_palette();

// Once per shown frame: push a changed palette, copy the screen bitmap into
// the device's frame buffer, show it, take the waiting window messages.
void display_draw();

// Dirty-line maps: one counter per screen-bitmap row in two alternating sets.
void dirty_map_init(int32_t width, int32_t height, int32_t mode);
void dirty_map_close();
void dirty_map_swap();
// 1 when row y was marked in the current or the previous shown frame.
int32_t dirty_map_row_dirty(int32_t y);
