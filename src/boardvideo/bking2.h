// Birdie King 2 board: the object position registers, the ball position
// port, trackball select, the bit-reversed sound command with its NMI
// enable, the sound mute, and the video (a 32 x 32 character playfield, two
// one-bit balls and the crow).
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board registers: values from program load, kept across resets and games.
struct Bking2State {
    uint8_t xld1 = 0, yld1 = 0, xld2 = 0, yld2 = 0, xld3 = 0, yld3 = 0;
    int32_t flip = 0, controller = 0, crow_pic = 0, ball1_pic = 0, ball2_pic = 0, crow_flip = 0, palette_bank = 0;
    int32_t mute_bit = -1;  // back to -1 each time a game starts
    uint8_t hit = 0, msk = 0, cont2_high = 0;
    int32_t sndnmi_enable = 1;
};
extern Bking2State bking2;

void bking2_reset_for_test();

void bking2_xld1_w(uint32_t offset, uint32_t data);
void bking2_yld1_w(uint32_t offset, uint32_t data);
void bking2_xld2_w(uint32_t offset, uint32_t data);
void bking2_yld2_w(uint32_t offset, uint32_t data);
void bking2_xld3_w(uint32_t offset, uint32_t data);
void bking2_yld3_w(uint32_t offset, uint32_t data);
void bking2_msk_w(uint32_t offset, uint32_t data);
void bking2_cont1_w(uint32_t offset, uint32_t data);
void bking2_cont2_w(uint32_t offset, uint32_t data);
void bking2_cont3_w(uint32_t offset, uint32_t data);
void bking2_hitclr_w(uint32_t offset, uint32_t data);
void bking2_soundlatch_w(uint32_t offset, uint32_t data);
uint32_t bking2_track_x_r(uint32_t offset);
uint32_t bking2_track_y_r(uint32_t offset);
uint32_t bking2_pos_r(uint32_t offset);
uint32_t bking2_sndnmi_disable_r(uint32_t offset);
void bking2_sndnmi_enable_w(uint32_t offset, uint32_t data);
void bking2_portb_w(uint32_t offset, uint32_t data);

void bking2_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t bking2_video_start();
void bking2_draw_screen(Bitmap* bitmap, int32_t full_refresh);
