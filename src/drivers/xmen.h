// The X-Men board: machines, input lists and board handlers, for the game
// entries of src/drivers/xmen.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

struct HostFile;

extern MachineDescription machine_xmen;
extern const InputPortTemplate input_ports_xmen[];
extern const InputPortTemplate input_ports_xmen2pj[];

// Reads of 0x10A004 left that show the service input pressed (10 after a
// start without an EEPROM file, 0 after one with a file).
extern int xmen_init_eeprom_count;

uint32_t xmen_eeprom_r(uint32_t offset);
void xmen_eeprom_w(uint32_t offset, uint32_t data);
void xmen_sound_cmd_w(uint32_t offset, uint32_t data);
uint32_t xmen_108054_r(uint32_t offset);
void xmen_K053251_word_w(uint32_t offset, uint32_t data);
void xmen_18fa00_w(uint32_t offset, uint32_t data);
uint32_t xmen_K052109_word_r(uint32_t offset);
void xmen_K052109_word_w(uint32_t offset, uint32_t data);
void xmen_sound_bankswitch_w(uint32_t offset, uint32_t data);
int32_t xmen_interrupt();
void xmen_nvram_handler(HostFile* file, int32_t read_or_write);
void xmen_game_init();
void xmen6p_game_init();
int32_t xmen_video_start();
void xmen_video_stop();
void xmen_video_update(Bitmap* bitmap, int32_t full_refresh);
void xmen_tile_callback(int layer, int bank, int* code, int* color);
void xmen_sprite_callback(int* code, int* color, int* priority);
// Sorts three (layer, priority) pairs by priority, highest first; ties keep
// their order.
void xmen_sort_layers(int* layers, int* priorities);
// Test hook: the start-up count as at power-on.
void xmen_reset_for_tests();
