// The Ninja-Kid II board: its handlers and video. A 512x512 background of
// 16x16 tiles kept in a bitmap and scrolled, an 8x8 foreground layer, 16x16
// sprites, and an overdraw mode in which sprites and foreground pile up in
// a bitmap the frame never clears. The audio CPU plays 8-bit PCM samples cut
// from a sample ROM.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct SoundSlot;

extern uint8_t* ninjakd2_bgvideoram;
extern int32_t ninjakd2_bgvideoram_size;
extern uint8_t* ninjakd2_fgvideoram;
extern int32_t ninjakd2_fgvideoram_size;
extern uint8_t* ninjakd2_scrollx_ram;
extern uint8_t* ninjakd2_scrolly_ram;
extern uint8_t* ninjakd2_background_enable_ram;
extern uint8_t* ninjakd2_overdraw_ram;
// The last bank, background-enable and overdraw values; they restart with
// every machine (0xFF, 0, 0).
extern int32_t ninjakd2_bank, ninjakd2_background_enable, ninjakd2_overdraw;

// The start addresses of the eight PCM samples in units of 256 bytes, then
// the stop code.
constexpr uint8_t NINJAKD2_PCM_TABLE[9] = {0x00, 0x0A, 0x27, 0x3E, 0x53, 0x5E, 0x68, 0x76, 0xF0};

int32_t ninjakd2_interrupt();
void ninjakd2_init();
uint32_t ninjakd2_bankselect_r(uint32_t offset);
void ninjakd2_bankselect_w(uint32_t offset, uint32_t data);
void ninjakd2_ym2203_irq(int32_t state);
void ninjakd2_pcm_play_w(uint32_t offset, uint32_t data);
int32_t ninjakd2_sound_start(const SoundSlot* slot);
void ninjakd2_bgvideoram_w(uint32_t offset, uint32_t data);
void ninjakd2_fgvideoram_w(uint32_t offset, uint32_t data);
void ninjakd2_background_enable_w(uint32_t offset, uint32_t data);
void ninjakd2_sprite_overdraw_w(uint32_t offset, uint32_t data);
int32_t ninjakd2_vh_start();
void ninjakd2_vh_stop();
void ninjakd2_video_update(Bitmap* bitmap, int32_t full_refresh);
