// The Legend of Kage board: three character tilemaps, 24 sprites, a palette
// whose rows the video registers select, the data ROM read through ports,
// the constant answers that stand for the microcontroller and the sound
// command with its NMI enable.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* lkage_vreg;    // 4 video registers
extern uint8_t* lkage_scroll;  // 6 scroll registers
// The sound NMI flags: 0 at program start, kept across resets and games.
extern int32_t lkage_sound_nmi_enable;
extern int32_t lkage_pending_nmi;
void lkage_reset_for_test();

uint32_t lkage_mcu_r(uint32_t offset);
uint32_t lkage_mcu_status_r(uint32_t offset);
uint32_t lkage_data_rom_r(uint32_t offset);
void lkage_sound_command_w(uint32_t offset, uint32_t data);
void lkage_sound_nmi_enable_w(uint32_t offset, uint32_t data);
void lkage_sound_nmi_disable_w(uint32_t offset, uint32_t data);
void lkage_sound_irq(int32_t state);
void lkage_videoram_w(uint32_t offset, uint32_t data);

int32_t lkage_video_start();
void lkage_video_stop();
void lkage_draw_screen(Bitmap* bitmap, int32_t full_refresh);
