// The Double Dragon and Double Dragon II boards: their handlers and video. A
// main HD6309 owns the video RAM; a sub CPU works on the sprite list in 4 KB
// shared with it and is started through the main CPU's control register; an
// audio CPU drives a YM2151 with two ADPCM voices or an OKIM6295. Video: a
// 512x512 background of 16x16 tiles kept in a bitmap and scrolled, 64
// sprites of 16x16 to 32x32 pixels, and a 32x32 text layer.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* ddragon_shared_ram;
extern uint8_t* ddragon_bgvideoram;
extern uint8_t* ddragon_scrollx_lo;
extern uint8_t* ddragon_scrolly_lo;
extern int32_t ddragon_scrollx_hi, ddragon_scrolly_hi;
extern int32_t ddragon_sub_cpu_busy;
extern int32_t ddragon_sprite_format;
extern int32_t ddragon_sub_irq_kind, ddragon_sound_irq_kind, ddragon_ym_irq_line;
extern int32_t ddragon_adpcm_start[2], ddragon_adpcm_end[2];

void ddragon_machine_init();
void ddragon2_machine_init();
int32_t ddragon_interrupt();
uint32_t ddragon_shared_ram_r(uint32_t offset);
void ddragon_shared_ram_w(uint32_t offset, uint32_t data);
uint32_t ddragon_port4_busy_r(uint32_t offset);
void ddragon_bankswitch_w(uint32_t offset, uint32_t data);
void ddragon_sound_command_w(uint32_t offset, uint32_t data);
void ddragon_forced_irq_w(uint32_t offset, uint32_t data);
void ddragon_ym2151_irq(int32_t state);
uint32_t ddragon_adpcm_status_r(uint32_t offset);
void ddragon_adpcm_w(uint32_t offset, uint32_t data);
void ddragon_bgvideoram_w(uint32_t offset, uint32_t data);
int32_t ddragon_vh_start();
void ddragon_vh_stop();
void ddragon_video_update(Bitmap* bitmap, int32_t full_refresh);
