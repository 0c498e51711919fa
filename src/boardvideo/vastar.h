// Vastar board: a main Z80 holding a second Z80 (inputs and an AY) in reset
// until it releases it, 256 bytes of RAM shared by the two; two character
// backgrounds kept in bitmaps and copied with column scroll, a foreground
// drawn every frame and 32 sprites placed among the layers by a priority
// byte.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* vastar_bg1_attr;
extern uint8_t* vastar_bg2_attr;
extern uint8_t* vastar_bg2_videoram;
extern uint8_t* vastar_bg2_colorram;
extern uint8_t* vastar_sprite_priority;
extern uint8_t* vastar_fg_colorram;  // bytes 0x00-0x3F sprites; 0x3C0 bg2 scroll; 0x3E0 bg1 scroll
extern uint8_t* vastar_fg_attr;      // bytes 0x00-0x3F sprites
extern uint8_t* vastar_fg_videoram;  // bytes 0x00-0x3F sprites
extern uint8_t* vastar_sharedram;

void vastar_machine_init();
void vastar_hold_cpu2_w(uint32_t offset, uint32_t data);
uint32_t vastar_sharedram_r(uint32_t offset);
void vastar_sharedram_w(uint32_t offset, uint32_t data);

void vastar_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t vastar_vh_start();
void vastar_vh_stop();
void vastar_video_update(Bitmap* bitmap, int32_t full_refresh);

void vastar_bg1_attr_w(uint32_t offset, uint32_t data);
void vastar_bg2_attr_w(uint32_t offset, uint32_t data);
void vastar_bg2_videoram_w(uint32_t offset, uint32_t data);
void vastar_bg2_colorram_w(uint32_t offset, uint32_t data);
