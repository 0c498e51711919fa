// The Side Pocket board: a 6809 with one 32 x 32 split tile map (tiles with
// colour bit 7 put their non-zero pens over the sprites), 64 sprites and a
// microcontroller answering commands with number tables and a division; a
// 6502 audio CPU with a YM2203 and a YM3526.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Tests: the microcontroller states and the latch back to their start.
void sidepckt_reset_state();

void sidepckt_sound_command_w(uint32_t offset, uint32_t data);
void sidepckt_ym3526_irq(int32_t state);
void sidepckt_300c_w(uint32_t offset, uint32_t data);
uint32_t sidepckt_mcu_r(uint32_t offset);
void sidepckt_mcu_w(uint32_t offset, uint32_t data);
void sidepctj_mcu_w(uint32_t offset, uint32_t data);
void sidepckt_videoram_w(uint32_t offset, uint32_t data);
void sidepckt_colorram_w(uint32_t offset, uint32_t data);

void sidepckt_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t sidepckt_video_start();
void sidepckt_draw_screen(Bitmap* bitmap, int32_t full_refresh);
