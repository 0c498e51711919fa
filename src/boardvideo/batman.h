// Batman video: two scrolling playfields of 8 x 8 tiles in column-major RAM
// with a shared colour RAM that also holds each tile's priority over the
// motion objects, motion objects in rectangles of up to 8 x 8 tiles, and a
// 2-bit alphanumerics layer with a switchable bank. The alphanumerics RAM
// also carries the control words applied at the top of the frame, the
// per-row scroll writes and the objects' band-link table.
#pragma once
#include <cstdint>

struct Bitmap;

extern uint8_t* batman_pf_ram;      // first playfield (3F2000)
extern int32_t batman_pf_ram_size;
extern uint8_t* batman_pf2_ram;     // second playfield (3F0000)
extern int32_t batman_pf2_ram_size;
extern uint8_t* batman_colorram;    // 3F4000
extern uint8_t* batman_mo_ram;      // 3F6000
extern int32_t batman_mo_ram_size;
extern uint8_t* batman_alpha_ram;   // 3F8000
extern int32_t batman_alpha_ram_size;

void batman_pf_colorram_w(uint32_t offset, uint32_t data);
void batman_pfram_w(uint32_t offset, uint32_t data);
void batman_pf2ram_w(uint32_t offset, uint32_t data);
void batman_scanline_update(int32_t scanline);
int32_t batman_video_start();
void batman_video_stop();
void batman_video_update(Bitmap* bitmap, int32_t full_refresh);

// The alphanumerics bank (bank x 1,024), kept across games as the board
// keeps it, and its test-only reset.
void batman_set_alpha_bank(int32_t bank);
int32_t batman_alpha_bank();
void batman_video_reset_for_tests();
