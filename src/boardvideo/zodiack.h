// Video of the Orca Zodiack board: a cached two-bit background layer
// coloured and scrolled per column (the Galaxian column attributes), a
// one-bit foreground layer drawn under it that shows where the background
// is of colour-table value 0, Galaxian-style bullets and 8 sprites.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board state kept for the program's life.
extern int32_t zodiack_flipscreen;
extern int32_t zodiack_percuss_hardware;  // 1 on The Percussor
extern uint8_t* zodiack_videoram_2;

void zodiack_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void zodiack_machine_init();
void percuss_machine_init();
void zodiack_control_w(uint32_t offset, uint32_t data);
// Writing 0 turns the screen flip on.
void zodiack_flipscreen_w(uint32_t offset, uint32_t data);
void zodiack_video_update(Bitmap* bitmap, int32_t full_refresh);
// Test hook: the flip back to its program-start state.
void zodiack_reset_state();
