// Nichibutsu Terra Cresta board: the 68000's I/O handlers, the video (a
// 1,024 x 256 background bitmap repainted by dirty flags, 128 sprites
// coloured through a palette-bank PROM, a fixed column-major character layer)
// and the PROM palette whose layout the Galivan boards share.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* terracre_bgram;
extern int32_t terracre_bgram_size;
extern uint16_t terracre_scroll;

// The PROM palette of the Nichibutsu boards: 256 colours from the red, green
// and blue PROMs; `text_entries` text entries (entry j = j), 256 background
// entries from `bg_start` and 4,096 sprite entries from `sprite_start`
// through the sprite lookup PROM at 0x300. Keeps the sprite palette-bank PROM
// (0x400) in `*bank_prom`.
void nichibutsu_prom_palette(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom, int text_entries,
                             int bg_start, int sprite_start, const uint8_t** bank_prom);

uint32_t terracre_input_r(uint32_t offset);
void terracre_output_w(uint32_t offset, uint32_t data);
uint32_t terracre_sound_latch_clear_r(uint32_t offset);
uint32_t terracre_bgram_r(uint32_t offset);
void terracre_bgram_w(uint32_t offset, uint32_t data);
void terracre_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t terracre_video_start();
void terracre_video_stop();
void terracre_screen_refresh(Bitmap* bitmap, int32_t full_refresh);

// Test hook: the file-level state back to its start values.
void terracre_reset_state();
