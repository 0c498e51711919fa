// Arabian board: the two 4-bit bitmap layers the CPU writes two bit-planes
// at a time, the 16-slot blitter that copies 4-pixel groups from the
// graphics ROM, the AY-3-8910's port B (coin counters, input window select)
// and the window of 16 input addresses.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board state: 0 at program start, kept across resets and games.
struct ArabianState {
    uint8_t frame_counter = 0;  // +1 every interrupt
    uint8_t port_b = 0;
    uint8_t blitter[128] = {};  // 16 slots of 8 bytes; byte 0 is also the CPU write plane mask
};
extern ArabianState arabian;
void arabian_reset_for_test();

// The colour of every pixel of layer 1 (0-15) and layer 2 (16-31), game
// coordinates, byte = y x 256 + x; null outside a run.
extern uint8_t* arabian_layer_colour[2];

int32_t arabian_interrupt();
void arabian_port_b_w(uint32_t offset, uint32_t data);
uint32_t arabian_input_r(uint32_t offset);
void arabian_videoram_w(uint32_t offset, uint32_t data);
void arabian_blitter_w(uint32_t offset, uint32_t data);

void arabian_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t arabian_video_start();
void arabian_video_stop();
void arabian_video_update(Bitmap* bitmap, int32_t full_refresh);
