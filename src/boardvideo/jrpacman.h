// Video of the Jr. Pac-Man board: a character playfield twice the screen's
// height that scrolls vertically, status columns at both ends that do not,
// palette, colour-table, character and sprite banks, and a sprite priority
// that can put sprites behind the background.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Board latches: CPU memory the write map points at.
extern uint8_t* jrpacman_palettebank;
extern uint8_t* jrpacman_colortablebank;
extern uint8_t* jrpacman_bgpriority;
extern uint8_t* jrpacman_charbank;
extern uint8_t* jrpacman_spritebank;
extern uint8_t* jrpacman_scroll;

extern int32_t jrpacman_flip_screen;
// The board's own dirty flags (one per video RAM byte) and its 288 x 448 playfield.
extern uint8_t* jrpacman_dirty_cells;
extern Bitmap* jrpacman_playfield;

void jrpacman_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t jrpacman_video_start();
void jrpacman_video_stop();
void jrpacman_draw_screen(Bitmap* bitmap, int32_t full_refresh);

void jrpacman_videoram_w(uint32_t offset, uint32_t data);
void jrpacman_palette_bank_w(uint32_t offset, uint32_t data);
void jrpacman_colortable_bank_w(uint32_t offset, uint32_t data);
void jrpacman_char_bank_w(uint32_t offset, uint32_t data);
void jrpacman_flip_screen_w(uint32_t offset, uint32_t data);
