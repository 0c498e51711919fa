// Namco System 86 video: PROM palette, four scrolling 64 x 32 tile layers
// with per-layer priorities and banked tile codes, and 127 sprites of 16 or
// 32 pixels a side drawn priority by priority between the layers.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* namcos86_videoram1;
extern uint8_t* namcos86_videoram2;
extern uint8_t* namcos86_spriteram;

void namcos86_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t namcos86_video_start();
void namcos86_video_update(Bitmap* bitmap, int32_t full_refresh);

uint32_t namcos86_videoram1_r(uint32_t offset);
void namcos86_videoram1_w(uint32_t offset, uint32_t data);
uint32_t namcos86_videoram2_r(uint32_t offset);
void namcos86_videoram2_w(uint32_t offset, uint32_t data);
uint32_t namcos86_spriteram_r(uint32_t offset);
void namcos86_spriteram_w(uint32_t offset, uint32_t data);
void namcos86_tilebank0_w(uint32_t offset, uint32_t data);
void namcos86_tilebank1_w(uint32_t offset, uint32_t data);
void namcos86_scroll0_w(uint32_t offset, uint32_t data);
void namcos86_scroll1_w(uint32_t offset, uint32_t data);
void namcos86_scroll2_w(uint32_t offset, uint32_t data);
void namcos86_scroll3_w(uint32_t offset, uint32_t data);
void namcos86_backcolor_w(uint32_t offset, uint32_t data);
