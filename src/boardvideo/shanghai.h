// Shanghai board: a V30, a YM2203 and an HD63484 graphics controller that
// draws into 2 MB of video memory (one pen byte a pixel, 384 bytes a line).
// The controller is modelled in part: its ports, register file and command
// FIFO, the commands ORG, WPR, WT, CLR, SCLR, CPY, SCPY, AMOVE, AFRCT and
// AGCPY, and the display of one or two windows. Other commands are consumed
// and logged.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

constexpr int HD63484_FIFO_WORDS = 50;

// Controller state, kept for the program's run.
struct Hd63484State {
    uint16_t regs[128];
    uint8_t address[2];  // the bytes written to ports 0x00 and 0x01; the latch is address[0]
    uint8_t data[2];
    uint16_t fifo[HD63484_FIFO_WORDS];
    int32_t fifo_count;  // words of the current command received (may pass the FIFO)
    uint32_t origin;     // word address
    uint32_t rwp;        // word address
    uint16_t colour0, colour1, compare;
    int16_t cp_x, cp_y;
    bool latch_overflow;  // the latch counted past 0xFE
};
extern Hd63484State shanghai_hd63484;
extern uint8_t* shanghai_vram;  // 0x200000 bytes while the video runs
extern int32_t shanghai_view_offset;

uint32_t shanghai_hd63484_status_r(uint32_t offset);
uint32_t shanghai_hd63484_data_r(uint32_t offset);
void shanghai_hd63484_address_w(uint32_t offset, uint32_t data);
void shanghai_hd63484_data_w(uint32_t offset, uint32_t data);
void shanghai_hd63484_command_w(uint16_t word);
void shanghai_coin_counter_w(uint32_t offset, uint32_t data);
int32_t shanghai_interrupt();

void shanghai_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t shanghai_hd63484_start();
int32_t shanghai_vh_start();
void shanghai_vh_stop();
void shanghai_video_update(Bitmap* bitmap, int32_t full_refresh);

// Tests: the controller's registers, latch, drawing state and the view
// offset back to their program-start values.
void shanghai_reset_state();
