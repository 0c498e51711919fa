// Star Fire and Fire One: a one-bit 256 x 256 bitmap written through a
// shifter, a mirror and 16 logic functions, a colour RAM giving every 8-pixel
// byte a colour, and 64 palette entries programmed through the colour RAM.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board registers: 0 at program start, kept across resets and games.
struct StarfireState {
    uint8_t shift_control = 0;  // high nibble: 0xC000-0xDFFF, low nibble: 0xE000-0xFFFF
    uint8_t alu_control = 0;
    uint8_t color_latch = 0;
    uint8_t player_select = 0;  // Fire One
};
extern StarfireState starfire;
void starfire_reset_for_test();

// Bitmap RAM and colour RAM (8,192 bytes each, byte = column x 256 + line);
// null outside a run.
extern uint8_t* starfire_videoram;
extern uint8_t* starfire_colorram;

uint32_t starfire_scratch_r(uint32_t offset);
void starfire_scratch_w(uint32_t offset, uint32_t data);
void starfire_io_w(uint32_t offset, uint32_t data);
void fireone_io_w(uint32_t offset, uint32_t data);
uint32_t starfire_input_r(uint32_t offset);
uint32_t fireone_input_r(uint32_t offset);
int32_t starfire_interrupt();

uint32_t starfire_colorram_r(uint32_t offset);
void starfire_colorram_w(uint32_t offset, uint32_t data);
uint32_t starfire_videoram_r(uint32_t offset);
void starfire_videoram_w(uint32_t offset, uint32_t data);

int32_t starfire_video_start();
void starfire_video_stop();
void starfire_video_update(Bitmap* bitmap, int32_t full_refresh);
