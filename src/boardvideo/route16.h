// Video of the Route 16 and Stratovox boards: two 256 x 256 planes of 2-bit
// pixels (four a byte), one written by each Z80, each with four colours
// picked from the colour PROM by an output latch, plane 1 over plane 2. Also
// the shared RAM and the SN76477 control on the AY's port A.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* route16_sharedram;
extern uint8_t* route16_videoram1;
extern uint8_t* route16_videoram2;
extern int32_t route16_videoram_size;
extern int route16_hardware;  // 1 on Route 16, 0 on Stratovox
extern int route16_flip;
extern int route16_plane1_disable, route16_plane2_disable;
extern int route16_plane1_offset, route16_plane2_offset;
extern int route16_palette1_dirty, route16_palette2_dirty;

void route16_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t route16_vh_start();
void route16_vh_stop();
void route16_video_update(Bitmap* bitmap, int32_t full_refresh);

void route16_out0_w(uint32_t offset, uint32_t data);
void route16_out1_w(uint32_t offset, uint32_t data);
uint32_t route16_sharedram_r(uint32_t offset);
void route16_sharedram_w(uint32_t offset, uint32_t data);
uint32_t route16_videoram1_r(uint32_t offset);
void route16_videoram1_w(uint32_t offset, uint32_t data);
uint32_t route16_videoram2_r(uint32_t offset);
void route16_videoram2_w(uint32_t offset, uint32_t data);
void stratvox_sn76477_w(uint32_t offset, uint32_t data);
// Clears the latches, the flag and the flip, kept across games (for tests).
void route16_reset_state();
