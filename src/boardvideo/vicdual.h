// VIC Dual boards: a 32 x 28 grid of one-bit characters from character RAM
// the program writes (decoded again when a character changes), coloured
// through a 32-byte PROM in four palette banks; the work RAM shared by the
// eight mirrors of the memory map.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* vicdual_ram;
extern uint8_t* vicdual_characterram;
extern uint8_t vicdual_palette_bank;

uint32_t vicdual_ram_r(uint32_t offset);
void vicdual_ram_w(uint32_t offset, uint32_t data);
uint32_t vicdual_characterram_r(uint32_t offset);
void vicdual_characterram_w(uint32_t offset, uint32_t data);
void vicdual_palette_bank_w(uint32_t offset, uint32_t data);
void vicdual_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void vicdual_draw_screen(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values.
void vicdual_video_reset_state();
