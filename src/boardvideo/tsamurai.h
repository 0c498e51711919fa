// Samurai Nihon-ichi board: the NMI enable, the two sound commands with
// their IRQs, the DACs, the constant reads, and the video (a scrolling
// background tilemap, a text tilemap with one colour per column, 32 sprites
// of 32 x 32 over a backdrop colour).
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* tsamurai_bg_videoram;
// Sound commands and NMI enable: 0 at program start, kept across resets and
// games.
struct TsamuraiState {
    uint8_t command1 = 0, command2 = 0, nmi_enable = 0;
};
extern TsamuraiState tsamurai;
void tsamurai_reset_for_test();

int32_t tsamurai_interrupt();
void tsamurai_nmi_enable_w(uint32_t offset, uint32_t data);
void tsamurai_sound_command1_w(uint32_t offset, uint32_t data);
void tsamurai_sound_command2_w(uint32_t offset, uint32_t data);
uint32_t tsamurai_sound_command1_r(uint32_t offset);
uint32_t tsamurai_sound_command2_r(uint32_t offset);
void tsamurai_dac0_w(uint32_t offset, uint32_t data);
void tsamurai_dac1_w(uint32_t offset, uint32_t data);
uint32_t tsamurai_d803_r(uint32_t offset);
uint32_t tsamurai_d806_r(uint32_t offset);
uint32_t tsamurai_d900_r(uint32_t offset);
uint32_t tsamurai_d938_r(uint32_t offset);

void tsamurai_scrollx_w(uint32_t offset, uint32_t data);
void tsamurai_scrolly_w(uint32_t offset, uint32_t data);
void tsamurai_bgcolor_w(uint32_t offset, uint32_t data);
void tsamurai_flipscreen_w(uint32_t offset, uint32_t data);
void tsamurai_textbank_w(uint32_t offset, uint32_t data);
void tsamurai_bg_videoram_w(uint32_t offset, uint32_t data);
void tsamurai_fg_videoram_w(uint32_t offset, uint32_t data);
void tsamurai_fg_colorram_w(uint32_t offset, uint32_t data);

void tsamurai_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t tsamurai_video_start();
void tsamurai_draw_screen(Bitmap* bitmap, int32_t full_refresh);
