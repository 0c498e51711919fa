// Vindicators video: the Gauntlet-style playfield, motion objects and alpha
// layer, with scroll and bank changes taken from commands stored in the
// alpha RAM's right margin, playfield colours in pairs and a colour-pair
// shadow under the objects' pen 1.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct AtariPlayfieldState;

// Memory the write map hands over (host-order words).
extern uint8_t* vindictr_pf_ram;
extern uint8_t* vindictr_mo_ram;
extern uint8_t* vindictr_alpha_ram;

int32_t vindictr_video_start();
void vindictr_video_stop();
void vindictr_video_update(Bitmap* bitmap, int32_t full_refresh);

void vindictr_pf_ram_w(uint32_t offset, uint32_t data);
void vindictr_scanline_tick(int32_t scanline);
// The playfield state the next tick records (for tests).
const AtariPlayfieldState& vindictr_pf_state();
