// The Twin Cobra and Wardner boards' video: text, foreground and background
// tile layers behind offset and data ports, 512 buffered sprites with two
// priority bits, the CRT controller's register file and the palette in RAM.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* twincobr_txvideoram;   // 0x1000 bytes of host words
extern uint8_t* twincobr_fgvideoram;   // 0x2000
extern uint8_t* twincobr_bgvideoram;   // 0x4000, two banks
extern uint8_t* twincobr_bg_dirty;     // one flag per background cell
extern Bitmap* twincobr_bg_bitmap;

extern int32_t twincobr_flip_screen;
extern int32_t twincobr_x_offset, twincobr_y_offset;
extern int32_t twincobr_bg_ram_bank;
extern int32_t twincobr_fg_rom_bank;
extern int32_t twincobr_wardner_sprite_fix;
extern uint32_t twincobr_txoffs, twincobr_bgoffs, twincobr_fgoffs;
extern uint16_t twincobr_txscrollx, twincobr_txscrolly, twincobr_bgscrollx, twincobr_bgscrolly,
    twincobr_fgscrollx, twincobr_fgscrolly;

int32_t twincobr_video_start();
void twincobr_video_stop();
void twincobr_eof_callback();
void twincobr_draw_screen(Bitmap* bitmap, int32_t full_refresh);
void twincobr_draw_sprites(Bitmap* bitmap, int priority);

// Flip with the layer offsets that go with it (control values 6 and 7).
void twincobr_set_flip(int32_t flip);
void twincobr_video_reset_persistent_state();

void twincobr_crtc_w(uint32_t offset, uint32_t data);
uint32_t twincobr_crtc_r(uint32_t offset);
void twincobr_text_offset_w(uint32_t offset, uint32_t data);
void twincobr_bg_offset_w(uint32_t offset, uint32_t data);
void twincobr_fg_offset_w(uint32_t offset, uint32_t data);
uint32_t twincobr_text_offset_r(uint32_t offset);
uint32_t twincobr_text_vram_word_r(uint32_t offset);
void twincobr_text_vram_word_w(uint32_t offset, uint32_t data);
uint32_t twincobr_fg_vram_word_r(uint32_t offset);
void twincobr_fg_vram_word_w(uint32_t offset, uint32_t data);
uint32_t twincobr_bg_vram_word_r(uint32_t offset);
void twincobr_bg_vram_word_w(uint32_t offset, uint32_t data);
void twincobr_txscroll_w(uint32_t offset, uint32_t data);
void twincobr_bgscroll_w(uint32_t offset, uint32_t data);
void twincobr_fgscroll_w(uint32_t offset, uint32_t data);
void twincobr_exscroll_w(uint32_t offset, uint32_t data);

// Wardner's byte ports.
void wardner_txscroll_w(uint32_t offset, uint32_t data);
void wardner_bgscroll_w(uint32_t offset, uint32_t data);
void wardner_fgscroll_w(uint32_t offset, uint32_t data);
void wardner_txlayer_w(uint32_t offset, uint32_t data);
void wardner_bglayer_w(uint32_t offset, uint32_t data);
void wardner_fglayer_w(uint32_t offset, uint32_t data);
uint32_t wardner_videoram_r(uint32_t offset);
void wardner_videoram_w(uint32_t offset, uint32_t data);
