// Hexa board: one Z80 with a banked program ROM, an AY-3-8910 whose ports
// read the controls and switches, and one 32 x 32 layer of three-bit
// characters drawn through the dirty buffer into the temporary bitmap.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board registers: 0 at program start, kept across resets and games.
struct HexaState {
    uint8_t flipx = 0, flipy = 0;
    uint8_t charbank = 0;
    uint32_t cells_drawn = 0;  // for tests
};
extern HexaState hexa;
void hexa_reset_for_test();

void hexa_d008_w(uint32_t offset, uint32_t data);
void hexa_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void hexa_video_update(Bitmap* bitmap, int32_t full_refresh);
