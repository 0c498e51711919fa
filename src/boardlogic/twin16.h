// Twin 16 boards (Devil World, Vulcan Venture, Gradius II, Cuebrick, Hard
// Puncher, Missing in Action; Final Round on a one-68000 variant): a main
// 68000 with the inputs, palette, text layer and video registers, a sub
// 68000 with the graphics ROM, tile and sprite graphics RAM, 16 KB of RAM
// and the sprite and video RAM shared by both, each interrupting the other
// through its control register; a Z80 with a YM2151, a K007232 (channel A
// left, B right) and a uPD7759. Cuebrick keeps 16 KB of battery RAM.
//
// 68000 RAM is host-order 16-bit words; handler writes carry the keep-mask
// in the upper half of the data.
#pragma once
#include <cstdint>

struct HostFile;

extern uint16_t twin16_main_control, twin16_sub_control, twin16_sound_command;
extern uint8_t twin16_sound_register;
extern uint16_t twin16_sprite_flipflop;
extern uint16_t twin16_fround_mode;
extern uint8_t *twin16_battery_ram, *twin16_text_ram, *twin16_tile_gfx_ram, *twin16_sprite_gfx_ram;
extern const uint16_t* twin16_gfx_rom;  // MEMREGION_GFX2 after the halves are joined
extern uint32_t twin16_gfx_rom_words;

uint32_t twin16_input_r(uint32_t offset);
void twin16_main_control_w(uint32_t offset, uint32_t data);
void fround_control_w(uint32_t offset, uint32_t data);
void twin16_sound_command_w(uint32_t offset, uint32_t data);
uint32_t twin16_battery_ram_r(uint32_t offset);
void twin16_battery_ram_w(uint32_t offset, uint32_t data);
uint32_t twin16_video_ram_r(uint32_t offset);
void twin16_video_ram_w(uint32_t offset, uint32_t data);
uint32_t twin16_sprite_ram_r(uint32_t offset);
void twin16_sprite_ram_w(uint32_t offset, uint32_t data);
uint32_t twin16_sprite_flipflop_r(uint32_t offset);
void twin16_palette_ram_w(uint32_t offset, uint32_t data);

void twin16_sub_control_w(uint32_t offset, uint32_t data);
uint32_t twin16_extra_rom_r(uint32_t offset);
uint32_t twin16_gfx_rom_r(uint32_t offset);
uint32_t twin16_gfx_rom_banked_r(uint32_t offset);

uint32_t twin16_sound_register_r(uint32_t offset);
void twin16_sound_register_w(uint32_t offset, uint32_t data);
void twin16_upd_start_w(uint32_t offset, uint32_t data);
void twin16_upd_message_w(uint32_t offset, uint32_t data);
uint32_t twin16_upd_busy_r(uint32_t offset);
void twin16_volume_w(int32_t volume);

int32_t twin16_main_interrupt();
int32_t twin16_sub_interrupt();
void twin16_nvram_handler(HostFile* file, int32_t write);
void twin16_init();
void fround_init();
void twin16_join_gfx_halves();
int twin16_sprite_table_enabled();

// Test hook: the state kept for the life of the program back to its start.
void twin16_reset_state();
