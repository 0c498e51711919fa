// Gauntlet board video: a 64 x 64 playfield of 8 x 8 tiles with scroll and a
// two-bit tile bank (both changeable mid-frame), motion objects of up to
// 8 x 8 tiles chained through link words and captured band by band, a fixed
// alpha layer, and the shadow rule: where an object shows pen 1 the playfield
// is drawn again in another colour.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Set by the board's game init: 1 for Vindicators Part II.
extern int32_t gauntlet_vindctr2_mode;
// Video memory the write map hands over (host-order words).
extern uint8_t* gauntlet_pf_ram;
extern uint8_t* gauntlet_mo_ram;
extern uint8_t* gauntlet_alpha_ram;
extern uint8_t* gauntlet_xscroll_ram;
extern uint8_t* gauntlet_yscroll_ram;

int32_t gauntlet_video_start();
void gauntlet_video_stop();
void gauntlet_video_update(Bitmap* bitmap, int32_t full_refresh);
// The alphanumerics layer (Gauntlet's, and Vindicators'): 42 x 30 characters of set 1.
void gauntlet_alpha_draw(Bitmap* bitmap, const uint8_t* alpha_ram);
// Marks the colours the frame uses (playfield colour codes 16-31 and object
// codes 0-15 from their pen masks, the alphanumerics from their RAM) and
// applies the palette; true when colours moved.
bool gauntlet_mark_layer_colors(const uint16_t* pf_usage, const uint16_t* mo_usage, const uint8_t* alpha_ram);

void gauntlet_xscroll_w(uint32_t offset, uint32_t data);
void gauntlet_yscroll_bank_w(uint32_t offset, uint32_t data);
void gauntlet_pf_ram_w(uint32_t offset, uint32_t data);
void gauntlet_mo_band_capture(int32_t scanline);

// Where an object lands and where its first tile column starts (for tests):
// the object's words, the last written scrolls.
void gauntlet_mo_position(const uint16_t* words, int32_t* x, int32_t* y, int32_t* first_column_x);
