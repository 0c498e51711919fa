// Hydra and Pit Fighter video: a playfield of 8x8 tiles with five bits a
// pixel whose scroll and tile bank change per scanline (words in the
// alphanumerics rows), an alphanumerics layer and scaled run-length motion
// objects drawn in priority order.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Memory the write map hands over (host-order words).
extern uint8_t* hydra_mo_ram;
extern uint8_t* hydra_pf_ram;
extern uint8_t* hydra_alpha_ram;

// Per-game parameters: the objects' clip, the priority word's byte offset in
// an object, the x offset added to the horizontal scroll.
struct HydraMoParams {
    ClipRect clip;
    int32_t priority_offset;
    int32_t xscroll_offset;
};
extern HydraMoParams hydra_mo_params;

// The last value written to the object-control latch (kept across games).
extern int32_t hydra_mocont;
// The sixteen words the board writes over the first object when the program
// asks for its checksums (unknown: zero words stand in).
extern const uint16_t hydra_checksum_words[16];

int32_t hydra_video_start();
void hydra_video_stop();
void hydra_video_update(Bitmap* bitmap, int32_t full_refresh);

void hydra_pfram_w(uint32_t offset, uint32_t data);
void hydra_mocont_w(uint32_t offset, uint32_t data);
void hydra_scanline_update(int32_t scanline);
