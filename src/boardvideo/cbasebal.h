// Capcom Baseball board: one Z80 with a ROM bank, an OKIM6295 and a YM2413,
// a serial EEPROM, and a 4 KB window showing the background RAM, the palette
// or the text RAM; a banked 16x16 background, an 8x8 text layer and sprites.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

struct HostFile;

void cbasebal_bankswitch_w(uint32_t offset, uint32_t data);
uint32_t cbasebal_bankedram_r(uint32_t offset);
void cbasebal_bankedram_w(uint32_t offset, uint32_t data);
uint32_t cbasebal_textram_r(uint32_t offset);
void cbasebal_textram_w(uint32_t offset, uint32_t data);
uint32_t cbasebal_scrollram_r(uint32_t offset);
void cbasebal_scrollram_w(uint32_t offset, uint32_t data);
uint32_t cbasebal_eeprom_r(uint32_t offset);
void cbasebal_eeprom_cs_w(uint32_t offset, uint32_t data);
void cbasebal_eeprom_clock_w(uint32_t offset, uint32_t data);
void cbasebal_eeprom_data_w(uint32_t offset, uint32_t data);
void cbasebal_coinctrl_w(uint32_t offset, uint32_t data);
void cbasebal_gfxctrl_w(uint32_t offset, uint32_t data);
void cbasebal_scrollx_w(uint32_t offset, uint32_t data);
void cbasebal_scrolly_w(uint32_t offset, uint32_t data);
void cbasebal_nvram_handler(HostFile* file, int32_t read_or_write);
int32_t cbasebal_video_start();
void cbasebal_video_stop();
void cbasebal_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hooks: the state kept across machines back to its load values; how
// many background tiles the last frame fetched again.
void cbasebal_reset_state();
int cbasebal_bg_tiles_fetched();
