// Williams bitmap video: 4-bit pixels two to a byte in a video RAM addressed
// column x 256 + line, the blitter that copies, masks and fills into it, the
// band-by-band drawing driven by the board's scanline timers, Blaster's
// per-line background colours, erase and remap tables, and the second
// generation's tile background and palette RAM.
#pragma once
#include <cstdint>

struct Bitmap;

// Blitter sets and game settings (chosen by the game inits).
struct WilliamsVideoConfig {
    uint8_t blitter_xor = 0;  // width/height XOR value (4 or 0)
    uint8_t blitter_clip = 0;  // sinistar: the clip set
    uint8_t blaster = 0;       // the Blaster set
    // Second generation tiles.
    uint8_t tile_mask = 0x7F;
    uint8_t flip_bit = 0x80;
    int8_t x_offset = 0;
    uint8_t two_bank = 0;
    uint8_t row_colors[16] = {};
};
extern WilliamsVideoConfig williams_video_config;

// Filled by the maps.
extern uint8_t* williams_blitterram;
extern int32_t williams_videoram_size;
extern uint8_t* blaster_color_bytes;  // 0xBB00
extern uint8_t* blaster_line_flags;   // 0xBC00
extern uint8_t* blaster_video_control;
extern uint8_t* williams2_scroll_lo;  // 0xCB40
extern uint8_t* williams2_scroll_hi;  // 0xCB60
extern uint8_t* williams2_blit_window;  // 0xCBA0

// 0x7400 or 0xFFFF (none), set by the board's video RAM select.
extern uint32_t williams_clip_address;
// Second generation: the bank select's bank (bank AND 3 == 3 maps palette RAM).
extern uint8_t williams2_bank;

uint8_t* williams_videoram();  // null before the video start
uint8_t* williams_line_dirty();
uint8_t* williams2_paletteram();

int32_t williams_video_start();
void williams_video_stop();
int32_t blaster_video_start();
int32_t williams2_video_start();
void williams2_video_stop();

void williams_videoram_w(uint32_t offset, uint32_t data);
void williams2_videoram_w(uint32_t offset, uint32_t data);
uint32_t williams_video_counter_r(uint32_t offset);
void williams_blitter_w(uint32_t offset, uint32_t data);
void blaster_remap_select_w(uint32_t offset, uint32_t data);
void blaster_video_control_w(uint32_t offset, uint32_t data);
void williams2_fg_select_w(uint32_t offset, uint32_t data);
void williams2_bg_select_w(uint32_t offset, uint32_t data);

void williams_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void blaster_draw_screen(Bitmap* bitmap, int32_t full_refresh);
// The band of lines s - 16 .. s - 1 (s = 0 stands for 256).
void williams_draw_band(int32_t scanline);
void williams2_draw_band(int32_t scanline);

// The blit itself (control byte, source, destination, width, height as
// written to the registers), for tests.
void williams_blit(uint8_t control, uint8_t solid, uint16_t source, uint16_t dest, uint8_t w, uint8_t h);
