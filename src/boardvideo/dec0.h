// dec0 video: three playfields and the Data East sprite generator.
//
// Playfield 1 holds 8 x 8 characters, playfields 2 and 3 16 x 16 tiles; each
// keeps its pixels in a bitmap of its own, redrawn cell by cell where its RAM
// changed, laid out in one of three shapes (wide 1,024 x 256, square 512 x
// 512, tall 256 x 1,024) that its control register chooses. The layers reach
// the screen by whole-layer, per-row or per-column scrolled copies.
// Playfields 2 and 3 can also show their pens 8-15 of cells in colours 8-15
// a second time through a mask bitmap. Seven screen updates, one per game
// group, order the layers by the priority register. The sprites are drawn
// from a copy of sprite RAM taken when the program asks for it (the earlier
// boards) or from sprite RAM itself (Sly Spy and Midnight Resistance).
//
// All RAM here is the 68000's: host-order 16-bit words, keep-mask writes.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Control blocks: 8 words each (words 4-7 are stored, not used).
extern uint16_t dec0_pf1_control_0[8], dec0_pf1_control_1[8];
extern uint16_t dec0_pf2_control_0[8], dec0_pf2_control_1[8];
extern uint16_t dec0_pf3_control_0[8], dec0_pf3_control_1[8];
// RAM bases filled by the write-map rows.
extern uint8_t *dec0_pf1_data, *dec0_pf1_rowscroll, *dec0_pf1_colscroll;
extern uint8_t *dec0_pf2_data, *dec0_pf2_rowscroll, *dec0_pf2_colscroll;
extern uint8_t *dec0_pf3_data, *dec0_pf3_rowscroll, *dec0_pf3_colscroll;
extern uint16_t dec0_priority;
extern uint8_t* dec0_sprite_buffer;

void dec0_pf1_control_0_w(uint32_t offset, uint32_t data);
void dec0_pf1_control_1_w(uint32_t offset, uint32_t data);
void dec0_pf2_control_0_w(uint32_t offset, uint32_t data);
void dec0_pf2_control_1_w(uint32_t offset, uint32_t data);
void dec0_pf3_control_0_w(uint32_t offset, uint32_t data);
void dec0_pf3_control_1_w(uint32_t offset, uint32_t data);
void dec0_pf1_colscroll_w(uint32_t offset, uint32_t data);
void dec0_pf1_rowscroll_w(uint32_t offset, uint32_t data);
void dec0_pf2_colscroll_w(uint32_t offset, uint32_t data);
void dec0_pf2_rowscroll_w(uint32_t offset, uint32_t data);
void dec0_pf3_colscroll_w(uint32_t offset, uint32_t data);
void dec0_pf3_rowscroll_w(uint32_t offset, uint32_t data);
void dec0_pf1_data_w(uint32_t offset, uint32_t data);
void dec0_pf2_data_w(uint32_t offset, uint32_t data);
void dec0_pf3_data_w(uint32_t offset, uint32_t data);
uint32_t dec0_pf1_data_r(uint32_t offset);
uint32_t dec0_pf2_data_r(uint32_t offset);
uint32_t dec0_pf3_data_r(uint32_t offset);
uint32_t dec0_pf3_colscroll_r(uint32_t offset);
void dec0_priority_w(uint32_t offset, uint32_t data);
void dec0_buffer_sprites();

// Split palette of M1-M6.
void dec0_palette_rg_w(uint32_t offset, uint32_t data);
void dec0_palette_b_w(uint32_t offset, uint32_t data);

// Hippodrome's sub CPU (byte bus) reaching playfield 3.
void hippodrm_pf3_control_w(uint32_t offset, uint32_t data);
void hippodrm_pf3_data_w(uint32_t offset, uint32_t data);
uint32_t hippodrm_pf3_data_r(uint32_t offset);

// Layer redraws (normal pass, or the mask pass of playfields 2 and 3) and
// copies (kind 0 opaque, 1 transparent, 2 the mask bitmap).
void pf1_update();
void pf2_update(int arg, int mask_pass);
void pf3_update(int arg, int mask_pass);
void dec0_pf1_draw(Bitmap* bitmap);
void dec0_pf2_draw(Bitmap* bitmap, int kind);
void dec0_pf3_draw(Bitmap* bitmap, int kind);
void dec0_mark_colors(int flag);
void dec0_draw_sprites(Bitmap* bitmap, uint32_t mask, uint32_t value);

void hbarrel_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void baddudes_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void robocop_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void birdtry_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void hippodrm_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void slyspy_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void midres_draw_screen(Bitmap* bitmap, int32_t full_refresh);

int32_t slyspy_video_start();
int32_t dec0_video_start();
void slyspy_video_stop();
void dec0_video_stop();

// Test hooks: a playfield's (1-3) dirty flags (one per byte offset of its
// RAM; null before a video start), its layer bitmap, and the file-level
// state back to its start values.
const uint8_t* dec0_pf_dirty(int playfield);
const Bitmap* dec0_pf_bitmap(int playfield);
void dec0_video_reset_state();
