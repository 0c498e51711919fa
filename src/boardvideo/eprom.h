// Escape from the Planet of the Robot Monsters video: a scrolling 64 x 64
// playfield of 8 x 8 tiles with separate code and colour RAMs, linked motion
// objects drawn from the same tiles in reverse list order with four priority
// levels, a fixed alpha layer and a 2,048-colour IRGB palette.
#pragma once
#include <cstdint>

#include "boardlogic/atari_support.h"
#include "core/gfxtypes.h"

// Memory the write map hands over (host-order words).
extern uint8_t* eprom_pf_code_ram;
extern uint8_t* eprom_pf_color_ram;
extern uint8_t* eprom_mo_ram;
extern uint8_t* eprom_alpha_ram;

int32_t eprom_video_start();
void eprom_video_stop();
void eprom_video_update(Bitmap* bitmap, int32_t full_refresh);

void eprom_pf_code_w(uint32_t offset, uint32_t data);
void eprom_pf_color_w(uint32_t offset, uint32_t data);
void eprom_scanline_tick(int32_t scanline);

// The scrolls latched at line 0 (for tests).
const AtariPlayfieldState& eprom_pf_state();
