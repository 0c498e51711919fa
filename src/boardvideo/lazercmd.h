// Video of the Lazer Command board (Lazer Command, Meadows Lanes): a 32 x 23
// grid of 8 x 10 characters coloured by position when the overlay switch is
// on, a video-invert switch, and a free-moving marker.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t lazercmd_marker_x, lazercmd_marker_y;

void lazercmd_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void lazercmd_vh_update(Bitmap* bitmap, int32_t full_refresh);
// The colour code of pixel (x, y) under the given switches.
int32_t lazercmd_colour_code(int32_t x, int32_t y, int32_t overlay, int32_t invert);
// Marks the cells under the marker's present position for redrawing.
void lazercmd_mark_marker_area();
// The screen row of the marker's top pixel row.
int32_t lazercmd_marker_screen_y();
// The switches as the video last saw them.
int32_t lazercmd_overlay_on();
int32_t lazercmd_invert_on();
void lazercmd_video_reset_for_test();
