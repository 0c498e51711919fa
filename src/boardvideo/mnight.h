// The Mutant Night board: its handlers and video. As Ninja-Kid II's, with a
// register block at 0xFA00, 2,048 background tiles, 16x16 and 32x32
// sprites, and the bank taken from the ROM region of a chosen CPU.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* mnight_bgvideoram;
extern int32_t mnight_bgvideoram_size;
extern uint8_t* mnight_fgvideoram;
extern int32_t mnight_fgvideoram_size;
extern uint8_t* mnight_scrollx_ram;
extern uint8_t* mnight_scrolly_ram;
extern uint8_t* mnight_background_enable_ram;
extern uint8_t* mnight_overdraw_ram;
// The last bank, background-enable and overdraw (bit 0) values; they
// restart with every machine (0xFF, 0, 0). The CPU whose region the bank
// window reads (set to 0 by the machine init).
extern int32_t mnight_bank, mnight_background_enable, mnight_overdraw, mnight_main_cpu;

void mnight_machine_init();
int32_t mnight_interrupt();
uint32_t mnight_bankselect_r(uint32_t offset);
void mnight_bankselect_w(uint32_t offset, uint32_t data);
void mnight_bgvideoram_w(uint32_t offset, uint32_t data);
void mnight_fgvideoram_w(uint32_t offset, uint32_t data);
void mnight_background_enable_w(uint32_t offset, uint32_t data);
void mnight_sprite_overdraw_w(uint32_t offset, uint32_t data);
int32_t mnight_vh_start();
void mnight_vh_stop();
void mnight_video_update(Bitmap* bitmap, int32_t full_refresh);
