// Helpers shared by the palette set-up and the per-frame recalculation.
#pragma once
#include <cstdint>

int palette_total_colors();
int palette_table_length();
bool palette_is_dynamic();
// Cube pen index of an RGB (5-5-5 at depth 16, 3-3-2 at depth 8).
uint32_t palette_cube_index(uint8_t r, uint8_t g, uint8_t b);
// Pen colour table entry i = pens[raw[i]].
void palette_rebuild_colortable();
// Set when the pens are set up for a dynamic palette, cleared by the first
// recalculation: until then the set-up pens are what boards draw with.
extern bool palette_setup_pens_live;
// Each colour's marks from the tile caches' counters (COLOR_USE_VISIBLE
// while its visible counter is not 0, COLOR_USE_CACHED while its cached
// one is not), kept as the counters change: the per-frame reset copies it.
extern uint8_t* color_usage_marks;
