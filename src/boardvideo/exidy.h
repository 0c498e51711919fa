// Exidy's 6502 boards of 1979-1983: the character screen drawn from
// character RAM, two 16 x 16 sprites with hardware collisions, the colour
// latch, the interrupt generators and Fax's program banks.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board state: set at program start (the pending-NMI flags 1, the rest 0),
// kept across resets and games.
struct ExidyState {
    int32_t int_condition = 0;
    int32_t collision_mask = 0;
    int32_t collision_count = 0;
    int32_t venture_int_counter = 0;
    int32_t pending_nmi = 1, venture_pending_nmi = 1;
    const uint8_t* palette = nullptr;       // 8 colours x (r, g, b)
    const uint16_t* colortable = nullptr;   // 20 entries
    int32_t char_decodes = 0;               // characters decoded again from character RAM (tests)
};
extern ExidyState exidy;
void exidy_reset_for_test();

int32_t exidy_interrupt();
int32_t venture_interrupt();
uint32_t exidy_port2_r(uint32_t offset);
void exidy_charram_w(uint32_t offset, uint32_t data);
void exidy_color_latch_w(uint32_t offset, uint32_t data);
void fax_bank_w(uint32_t offset, uint32_t data);
void exidy_machine_start();

void init_sidetrac();
void init_targ();
void init_spectar();
void init_mtrap();
void init_venture();
void init_pepper2();
void init_fax();

void exidy_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t exidy_video_start();
void exidy_video_stop();
void exidy_video_update(Bitmap* bitmap, int32_t full_refresh);
