// Moon Patrol video: a character layer whose lower part scrolls in pairs of
// rows over two background layers (the far one and one of two near ones),
// each drawn from 32 x 32 tiles into a 256 x 64 bitmap at video start, and
// 48 sprites of 16 x 16 pixels. The coinage read-back `mpatrol_input_port_3_r`
// is shared with the 10-Yard Fight board.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t mpatrol_scroll[16];
extern uint8_t mpatrol_bg1_xpos, mpatrol_bg1_ypos, mpatrol_bg2_xpos, mpatrol_bg2_ypos;
extern uint8_t mpatrol_bg_enable;
extern uint8_t mpatrol_flip_screen;

uint32_t mpatrol_8800_r(uint32_t offset);
uint32_t mpatrol_input_port_3_r(uint32_t offset);
void mpatrol_flipscreen_w(uint32_t offset, uint32_t data);
void mpatrol_scroll_w(uint32_t offset, uint32_t data);
void mpatrol_bg1_xpos_w(uint32_t offset, uint32_t data);
void mpatrol_bg1_ypos_w(uint32_t offset, uint32_t data);
void mpatrol_bg2_xpos_w(uint32_t offset, uint32_t data);
void mpatrol_bg2_ypos_w(uint32_t offset, uint32_t data);
void mpatrol_bg_enable_w(uint32_t offset, uint32_t data);

void mpatrol_palette_from_proms(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t mpatrol_video_start();
void mpatrol_video_stop();
void mpatrol_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its program-start values.
void mpatrol_reset_state();
