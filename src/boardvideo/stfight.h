// Empire City: 1931 / Street Fight board: a Z80 main CPU with a banked ROM
// and a Z80 sound CPU with two YM2203s; an MSM5205 plays ADPCM samples from
// ROM on the main CPU's command. Two 16x16-tile layers whose maps lie in
// ROM, each seen through a 17 x 16 tile window re-fetched when the scroll
// crosses a tile, 128 sprites at two priorities and a text layer in RAM,
// over 256 palette-RAM colours plus one fixed colour.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* stfight_text_ram;
extern uint8_t* stfight_text_attr_ram;
extern uint8_t* stfight_video_registers;  // 9 bytes
// The sound command (bit 7: not yet read), the ADPCM addresses and nibble
// toggle, the coin latch and its value, the coin state.
extern uint8_t stfight_sound_command;
extern int32_t stfight_adpcm_address, stfight_adpcm_end, stfight_adpcm_toggle;
extern int32_t stfight_coin_written, stfight_coin_value;
extern int32_t stfight_coin_state[2];
// Scroll values and the window origins of the last fetch.
extern int32_t stfight_fg_scrollx, stfight_fg_scrolly, stfight_bg_scrollx, stfight_bg_scrolly;
extern int32_t stfight_fg_origin_x, stfight_fg_origin_y, stfight_bg_origin_x, stfight_bg_origin_y;
extern int32_t stfight_sprite_base;
extern int32_t stfight_flip;

void stfight_machine_init();
void stfight_bank_w(uint32_t offset, uint32_t data);
int32_t stfight_vblank_interrupt();
int32_t stfight_timed_interrupt();
int32_t stfight_sound_interrupt();
uint32_t stfight_dsw_r(uint32_t offset);
uint32_t stfight_coin_r(uint32_t offset);
void stfight_coin_w(uint32_t offset, uint32_t data);
void stfight_sound_command_w(uint32_t offset, uint32_t data);
uint32_t stfight_sound_command_r(uint32_t offset);
void stfight_sound_nop_w(uint32_t offset, uint32_t data);
void stfight_adpcm_control_w(uint32_t offset, uint32_t data);
void stfight_adpcm_int(int32_t chip);
void stfight_sprite_bank_w(uint32_t offset, uint32_t data);
void stfight_text_w(uint32_t offset, uint32_t data);
void stfight_text_attr_w(uint32_t offset, uint32_t data);
void stfight_video_register_w(uint32_t offset, uint32_t data);

void stfight_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t stfight_video_start();
void stfight_video_update(Bitmap* bitmap, int32_t full_refresh);

// Tests: the state kept for the program's life back to its start values.
void stfight_reset_state();
// Tiles fetched by the layers since the start (for tests of the window).
extern int32_t stfight_tiles_fetched;
