// ThunderJaws video: two scrolling playfields of 8 x 8 tiles in column-major
// RAM with a shared colour RAM that also holds each tile's priority over the
// motion objects, motion objects in rectangles of up to 8 x 8 tiles (and a
// horizontal strip object spanning two of them), and a 2-bit alphanumerics
// layer with a switchable bank. The alphanumerics RAM also carries the
// control words applied at the top of the frame and the objects' band-link
// table.
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t* thunderj_pf_ram;      // first playfield (3F2000)
extern int32_t thunderj_pf_ram_size;
extern uint8_t* thunderj_pf2_ram;     // second playfield (3F0000)
extern int32_t thunderj_pf2_ram_size;
extern uint8_t* thunderj_colorram;    // 3F4000
extern uint8_t* thunderj_mo_ram;      // 3F6000
extern int32_t thunderj_mo_ram_size;
extern uint8_t* thunderj_alpha_ram;   // 3F8000
extern int32_t thunderj_alpha_ram_size;

void thunderj_pf_colorram_w(uint32_t offset, uint32_t data);
void thunderj_pfram_w(uint32_t offset, uint32_t data);
void thunderj_pf2ram_w(uint32_t offset, uint32_t data);
void thunderj_scanline_update(int32_t scanline);
int32_t thunderj_video_start();
void thunderj_video_stop();
void thunderj_video_update(Bitmap* bitmap, int32_t full_refresh);

// The alphanumerics bank (bank x 512) and the second playfield's bank (0 or
// 1,024), kept across games as the board keeps them, and their test-only
// reset.
void thunderj_set_alpha_bank(int32_t bank);
int32_t thunderj_alpha_bank();
int32_t thunderj_pf2_bank();
void thunderj_video_reset_for_tests();
