// The Pang board family: one Z80 with a ROM bank, an OKIM6295 and a YM2413 on
// its ports, a serial EEPROM (with, on Super Pang and Block Block, a block of
// RAM saved beside it), four kinds of controls on the same ports (plain,
// mahjong or poker keyboard, dials, Super Pang's held start), a two-bank
// palette in RAM, a 64 x 32 tilemap and sprites in an object RAM banked into
// the tile RAM's range.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct HostFile;

extern uint8_t* pang_videoram;
extern int32_t pang_videoram_size;
extern uint8_t* pang_colorram;

// Game inits.
void mgakuen_game_init();
void mgakuen2_game_init();
void marukin_game_init();
void dokaben_game_init();
void pang_game_init();
void pangb_game_init();
void cworld_game_init();
void hatena_game_init();
void spang_game_init();
void sbbros_game_init();
void qtono1_game_init();
void qsangoku_game_init();
void block_game_init();
void blockbl_game_init();

uint32_t mitchell_port_r(uint32_t offset);
uint32_t mitchell_port5_r(uint32_t offset);
void mitchell_port1_w(uint32_t offset, uint32_t data);
void mitchell_bankswitch_w(uint32_t offset, uint32_t data);
void mitchell_eeprom_cs_w(uint32_t offset, uint32_t data);
void mitchell_eeprom_clock_w(uint32_t offset, uint32_t data);
void mitchell_eeprom_data_w(uint32_t offset, uint32_t data);
void mitchell_nvram_handler(HostFile* file, int32_t read_or_write);

void pang_gfxctrl_w(uint32_t offset, uint32_t data);
void pang_video_bank_w(uint32_t offset, uint32_t data);
uint32_t mitchell_videoram_r(uint32_t offset);
void mitchell_videoram_w(uint32_t offset, uint32_t data);
uint32_t pang_videoram_r(uint32_t offset);
void pang_videoram_w(uint32_t offset, uint32_t data);
uint32_t pang_colorram_r(uint32_t offset);
void pang_colorram_w(uint32_t offset, uint32_t data);
uint32_t pang_objram_r(uint32_t offset);
void pang_objram_w(uint32_t offset, uint32_t data);
uint32_t pang_palette_ram_r(uint32_t offset);
void pang_palette_ram_w(uint32_t offset, uint32_t data);
uint32_t mgakuen_palette_ram_r(uint32_t offset);
void mgakuen_palette_ram_w(uint32_t offset, uint32_t data);
int32_t pang_video_start();
void pang_video_stop();
void pang_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hooks: the state kept across machines back to its load values; the
// object RAM.
void mitchell_reset_state();
const uint8_t* pang_objram_base();
