// Kangaroo board: the two 4-bit bitmap layers written through a plane mask,
// the blitter that copies from the two graphics ROM banks through the main
// CPU's memory map, the colour register and the bank / video control
// registers.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board registers: 0 at program start, kept across resets and games.
struct KangarooState {
    uint8_t blitter[8] = {};
    uint8_t plane_mask = 0;     // 0xE808, also the graphics bank select
    uint8_t video_control = 0;  // 0xE809: bit 5 flips layer A, bit 4 layer B
    bool full_redraw = false;
};
extern KangarooState kangaroo;
void kangaroo_reset_for_test();

// The pixel buffer (256 x 256, byte = y x 256 + x; low nibble layer A, high
// nibble layer B), null outside a run.
extern uint8_t* kangaroo_pixels;

void kangaroo_machine_start();
void kangaroo_coin_counter_w(uint32_t offset, uint32_t data);
void kangaroo_bank_w(uint32_t offset, uint32_t data);
void kangaroo_video_control_w(uint32_t offset, uint32_t data);
void kangaroo_color_w(uint32_t offset, uint32_t data);
void kangaroo_videoram_w(uint32_t offset, uint32_t data);
void kangaroo_blitter_w(uint32_t offset, uint32_t data);
// 0xEF00: no use of it is known; reads give 0, writes are dropped (logged once).
uint32_t kangaroo_ef00_r(uint32_t offset);
void kangaroo_ef00_w(uint32_t offset, uint32_t data);

void kangaroo_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t kangaroo_video_start();
void kangaroo_video_stop();
void kangaroo_video_update(Bitmap* bitmap, int32_t full_refresh);
