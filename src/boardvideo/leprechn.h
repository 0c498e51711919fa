// Leprechaun board video and handlers: a 256 x 256 bitmap of 16 colours that
// the main 6502 draws one pixel at a time through a graphics command port,
// the input select latch and the sound command to the audio 6502.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// The command processor's registers: 0 at program start, kept across
// resets and games, as the board's own latches are.
struct LeprechnState {
    uint8_t graphics_command = 0;
    uint8_t x = 0, y = 0;
    bool pending = false;
    uint8_t pending_x = 0, pending_y = 0, pending_color = 0;
    uint8_t input_port_select = 0;
};
extern LeprechnState leprechn;
extern uint8_t* leprechn_videoram;  // one byte per pixel, row-major
void leprechn_reset_for_test();

void leprechn_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t leprechn_vh_start();
void leprechn_vh_stop();
void leprechn_video_update(Bitmap* bitmap, int32_t full_refresh);

void leprechn_graphics_command_w(uint32_t offset, uint32_t data);
void leprechn_graphics_data_w(uint32_t offset, uint32_t data);
uint32_t leprechn_videoram_r(uint32_t offset);
void leprechn_input_port_select_w(uint32_t offset, uint32_t data);
uint32_t leprechn_input_port_r(uint32_t offset);
uint32_t leprechn_200d_r(uint32_t offset);
uint32_t leprechn_sound_0805_r(uint32_t offset);
void leprechn_sound_command_w(uint32_t offset, uint32_t data);
