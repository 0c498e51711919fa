// The Prehistoric Isle board: the control block (scroll registers, inputs,
// an input-inversion switch), the sound command, the Z80's uPD7759 port and
// YM3812 IRQ, the idle-loop reads of the three sets, and the video: a
// background whose map is a ROM and a foreground from RAM, each held in a
// 272 x 512 bitmap redrawn only when its coarse scroll or contents change,
// 256 sprites and a text layer.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* prehisle_work_ram;
extern uint8_t* prehisle_fg_ram;
extern uint16_t prehisle_fg_scrolly, prehisle_fg_scrollx, prehisle_bg_scrolly, prehisle_bg_scrollx;
extern uint8_t prehisle_invert_controls;
extern Bitmap* prehisle_bg_bitmap;
extern Bitmap* prehisle_fg_bitmap;
extern int prehisle_bg_dirty, prehisle_fg_dirty;
extern uint32_t prehisle_bg_last_column, prehisle_fg_last_column;
// Test hook: how often each bitmap was redrawn since the video start.
extern int prehisle_bg_redraws, prehisle_fg_redraws;

void prehisle_sound_command_w(uint32_t offset, uint32_t data);
void prehisle_upd7759_w(uint32_t offset, uint32_t data);
void prehisle_ym3812_irq(int32_t state);
uint32_t prehisle_fg_ram_r(uint32_t offset);
void prehisle_fg_ram_w(uint32_t offset, uint32_t data);
uint32_t prehisle_io_r(uint32_t offset);
void prehisle_io_w(uint32_t offset, uint32_t data);

uint32_t prehisle_idle_r(uint32_t offset);
uint32_t prehislu_idle_r(uint32_t offset);
uint32_t gensitou_idle_r(uint32_t offset);

int32_t prehisle_video_start();
void prehisle_video_stop();
void prehisle_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the scroll registers and the inversion back to their load
// values.
void prehisle_reset_state();
