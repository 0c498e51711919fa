// Lunar Lander's instrument panel: five lamps drawn from two panel pictures
// (unlit and lit) below the vector picture, when both pictures are present.
#pragma once
#include <cstdint>

struct Bitmap;

void llander_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t llander_video_start();
void llander_video_stop();
void llander_video_update(Bitmap* bitmap, int32_t full_refresh);
void llander_lamps_w(uint32_t offset, uint32_t data);

// Tests: whether the panel is in use, a lamp's state, and a reset of the
// lamps and their redraw marks.
bool llander_panel_loaded();
int llander_lamp(int i);
void llander_panel_reset_for_tests();
