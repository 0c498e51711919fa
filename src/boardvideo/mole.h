// Mole Attack video: a 40 x 25 layer of 8 x 8 tiles in two sets and eight
// fixed colours. The tile RAM is write-only; the board keeps a copy of its
// own in which each byte is combined with the tile bank byte.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board registers: 0 at program start, kept across resets and games.
struct MoleState {
    uint8_t tile_bank = 0;
    uint32_t cells_drawn = 0;  // for tests
};
extern MoleState mole;
void mole_reset_for_test();

void mole_videoram_w(uint32_t offset, uint32_t data);
void mole_tilebank_w(uint32_t offset, uint32_t data);
void mole_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t mole_vh_start();
void mole_vh_stop();
void mole_video_update(Bitmap* bitmap, int32_t full_refresh);
