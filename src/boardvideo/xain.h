// The Xain'd Sleena board: its handlers and video. Two 32x32 backgrounds of
// 16x16 tiles laid out as four 16x16-cell quarters (the rear one opaque),
// sprites of 16x16 or 16x32 pixels, and a 32x32 character layer on top.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* xain_sharedram;
extern uint8_t* xain_charram;
extern uint8_t* xain_bgram0;
extern uint8_t* xain_bgram1;
// Kept for the program's life, as the board's latch was.
extern int32_t xain_flip;

// Clears the values kept between runs (tests).
void xain_reset_for_test();

int32_t xain_interrupt();
uint32_t xain_sharedram_r(uint32_t offset);
void xain_sharedram_w(uint32_t offset, uint32_t data);
void xain_sound_command_w(uint32_t offset, uint32_t data);
void xain_firqa_clear_w(uint32_t offset, uint32_t data);
void xain_irqa_clear_w(uint32_t offset, uint32_t data);
void xain_irqa_assert_w(uint32_t offset, uint32_t data);
void xain_irqb_assert_w(uint32_t offset, uint32_t data);
void xain_irqb_clear_w(uint32_t offset, uint32_t data);
void xain_ym2203_irq(int32_t state);
void xain_main_bank_w(uint32_t offset, uint32_t data);
void xain_sub_bank_w(uint32_t offset, uint32_t data);
void xain_scrollx0_w(uint32_t offset, uint32_t data);
void xain_scrolly0_w(uint32_t offset, uint32_t data);
void xain_scrollx1_w(uint32_t offset, uint32_t data);
void xain_scrolly1_w(uint32_t offset, uint32_t data);
void xain_flipscreen_w(uint32_t offset, uint32_t data);
void xain_charram_w(uint32_t offset, uint32_t data);
void xain_bgram0_w(uint32_t offset, uint32_t data);
void xain_bgram1_w(uint32_t offset, uint32_t data);
int32_t xain_vh_start();
void xain_video_update(Bitmap* bitmap, int32_t full_refresh);
