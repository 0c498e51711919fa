// Return of the Invaders board: video RAM shared by the main and sub CPUs,
// the sub and sound CPU's reset and halt lines, the sound command and reply,
// the routine that answers for the microcontroller, and the video (a tile
// background, 64 sprites that can be doubled, a text layer with its edge
// columns apart).
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* retofinv_fg_videoram;
extern uint8_t* retofinv_fg_colorram;
extern uint8_t* retofinv_bg_videoram;
extern uint8_t* retofinv_bg_colorram;
extern uint8_t* retofinv_fg_bank;
extern uint8_t* retofinv_bg_bank;

// MCU answer and previous command, sound reply, flip byte: 0 at program
// start.
struct RetofinvState {
    uint8_t mcu_answer = 0, mcu_previous = 0, sound_reply = 0, flip = 0;
};
extern RetofinvState retofinv;
void retofinv_reset_for_test();

uint32_t retofinv_zero_r(uint32_t offset);
uint32_t retofinv_mcu_status_r(uint32_t offset);
uint32_t retofinv_shared_ram_r(uint32_t offset);
void retofinv_shared_ram_w(uint32_t offset, uint32_t data);
uint32_t retofinv_fg_videoram_r(uint32_t offset);
void retofinv_fg_videoram_w(uint32_t offset, uint32_t data);
uint32_t retofinv_fg_colorram_r(uint32_t offset);
void retofinv_fg_colorram_w(uint32_t offset, uint32_t data);
uint32_t retofinv_bg_videoram_r(uint32_t offset);
void retofinv_bg_videoram_w(uint32_t offset, uint32_t data);
uint32_t retofinv_bg_colorram_r(uint32_t offset);
void retofinv_bg_colorram_w(uint32_t offset, uint32_t data);
void retofinv_flip_w(uint32_t offset, uint32_t data);
void retofinv_reset_sound_w(uint32_t offset, uint32_t data);
void retofinv_reset_sub_w(uint32_t offset, uint32_t data);
void retofinv_halt_sub_w(uint32_t offset, uint32_t data);
void retofinv_sound_command_w(uint32_t offset, uint32_t data);
void retofinv_sound_reply_w(uint32_t offset, uint32_t data);
uint32_t retofinv_sound_reply_r(uint32_t offset);
void retofinv_mcu_w(uint32_t offset, uint32_t data);
uint32_t retofinv_mcu_data_r(uint32_t offset);

void retofinv_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t retofinv_video_start();
void retofinv_video_stop();
void retofinv_draw_screen(Bitmap* bitmap, int32_t full_refresh);
