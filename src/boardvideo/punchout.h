// Punch-Out!! board video: two monitors stacked on one 256 x 480 screen. The
// top shows a character layer (Arm Wrestling: half of its background), the
// bottom a 512-pixel-wide background with a horizontal scroll per 8-line
// band; two big sprites are composed from 8 x 8 tiles into bitmaps of their
// own and drawn over either monitor, the first zoomed. Every layer redraws
// only where its RAM changed.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

// Main-CPU memory the maps hand over (base and size outputs).
extern uint8_t* punchout_bg_ram;  // 0xF000-0xFFFF; its first 0x40 bytes are the scroll table
extern int32_t punchout_bg_size;
extern uint8_t* punchout_scroll_table;
extern uint8_t* punchout_bigsprite1_ram;  // 0xE000-0xE7FF
extern int32_t punchout_bigsprite1_size;
extern uint8_t* punchout_bigsprite2_ram;  // 0xE800-0xEFFF
extern int32_t punchout_bigsprite2_size;
extern uint8_t* punchout_bigsprite1_regs;  // r0-r7 at 0xDFF0
extern uint8_t* punchout_bigsprite2_regs;  // q0-q4 at 0xDFF8
extern uint8_t* punchout_palette_bank;     // 0xDFFD

void punchout_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
void armwrest_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);

void punchout_init();
void spnchout_init();
void spnchotj_init();
void armwrest_init();

int32_t punchout_video_start();
int32_t armwrest_video_start();
void punchout_video_stop();
void punchout_video_update(Bitmap* bitmap, int32_t full_refresh);
void armwrest_video_update(Bitmap* bitmap, int32_t full_refresh);

void punchout_bg2_w(uint32_t offset, uint32_t data);
void punchout_bigsprite1_ram_w(uint32_t offset, uint32_t data);
void punchout_bigsprite2_ram_w(uint32_t offset, uint32_t data);
void punchout_palette_bank_w(uint32_t offset, uint32_t data);

// The dirty buffers (for tests): 0 characters, 1 background, 2 and 3 the big sprites.
uint8_t* punchout_dirty_buffer(int layer);
// For tests: banks and colour-table orders back at their program-start values.
void punchout_video_reset_for_test();
