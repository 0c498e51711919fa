// Space Firebird board: a Z80 keeping two banks of 128 objects (sprites and
// bullets) in video RAM, and an I8035 that reads the sound latch through
// its ports and writes a DAC.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board latches: 0 at program start, kept across resets and games.
struct SpacefbState {
    uint8_t video_control = 0;
    uint8_t sound_latch = 0;
};
extern SpacefbState spacefb;
void spacefb_reset_for_test();

int32_t spacefb_interrupt();
void spacefb_video_control_w(uint32_t offset, uint32_t data);
void spacefb_port_1_w(uint32_t offset, uint32_t data);
void spacefb_port_2_w(uint32_t offset, uint32_t data);
uint32_t spacefb_sh_p2_r(uint32_t offset);
uint32_t spacefb_sh_t0_r(uint32_t offset);
uint32_t spacefb_sh_t1_r(uint32_t offset);
void spacefb_dac_w(uint32_t offset, uint32_t data);

void spacefb_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void spacefb_video_update(Bitmap* bitmap, int32_t full_refresh);
