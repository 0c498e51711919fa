// Exidy 440 board: the main CPU's inputs, coin interrupt, banked program ROM
// and battery RAM, and the video: a 4-bit bitmap reached a scanline at a
// time, two banks of palette RAM, 40 sprites re-read every 8 lines, the FIRQ
// logic and the beam timers the aiming games read.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct HostFile;

// Board state: 0 at program start, kept across resets and games (the coin
// latch, the bank and the per-game values are set again by the machine
// start and the game init).
struct Exidy440State {
    uint8_t bank = 0;
    uint8_t scroll_mode = 0;
    uint8_t port0_xor = 0, port2_xor = 0, port3_xor = 0;
    uint8_t vblank_echo = 0, bit1_copy = 0;
    uint8_t c0_value = 0;
    uint8_t coin_latch = 3, coin_last = 3;
    uint8_t firq_enable = 0, firq_select = 0;
    uint8_t palette_cpu_bank = 0, palette_display_bank = 0;
    uint8_t firq_vblank = 0, firq_beam = 0;
    uint8_t beam_x_latch = 0;
    uint8_t scroll = 0, last_scroll = 0;
    int32_t collision_timers = 0;  // collision timers armed by the last frame drawn (tests)
};
extern Exidy440State exidy440;
void exidy440_reset_for_test();

// Video RAM (256 lines x 512 pixels, one 4-bit pixel a byte); null outside a run.
extern uint8_t* exidy440_videoram;

uint32_t exidy440_switches_r(uint32_t offset);
uint32_t exidy440_io_page_r(uint32_t offset);
void exidy440_io_page_w(uint32_t offset, uint32_t data);
void exidy440_bank_window_w(uint32_t offset, uint32_t data);
int32_t exidy440_vblank_interrupt();
void exidy440_machine_start();
void exidy440_nvram_io(HostFile* file, int32_t read_or_write);

void init_crossbow();
void init_cheyenne();
void init_combat();
void init_cracksht();
void init_claypign();
void init_chiller();
void init_topsecex();
void init_hitnmiss();
void init_whodunit();
void init_showdown();

uint32_t exidy440_scanline_r(uint32_t offset);
void exidy440_scanline_w(uint32_t offset, uint32_t data);
uint32_t exidy440_palette_r(uint32_t offset);
void exidy440_palette_w(uint32_t offset, uint32_t data);
uint32_t exidy440_beam_y_r(uint32_t offset);
uint32_t exidy440_beam_x_r(uint32_t offset);
void exidy440_vblank_ack_w(uint32_t offset, uint32_t data);
void exidy440_board_control_w(uint32_t offset, uint32_t data);
void exidy440_video_vblank();

int32_t exidy440_video_start();
void exidy440_video_stop();
void exidy440_video_update(Bitmap* bitmap, int32_t full_refresh);
