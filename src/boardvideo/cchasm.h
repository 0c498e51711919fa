// Cosmic Chasm: a 68000 with an MC6840 timer and a refresh processor that
// runs a display list from the 68000's RAM into the vector engine; the main
// CPU's side of the sound latches (the Z80 side is in boardsound/cchasm).
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* cchasm_ram;  // the display-list RAM (bank 1 base)
extern int32_t cchasm_ram_size;

// The refresh processor's instruction limit for one list.
constexpr int32_t CCHASM_MAX_STEPS = 65536;

uint32_t cchasm_6840_r(uint32_t offset);
void cchasm_6840_w(uint32_t offset, uint32_t data);
void cchasm_timer2_expired(int32_t param);

uint32_t cchasm_main_io_r(uint32_t offset);
void cchasm_main_io_w(uint32_t offset, uint32_t data);
void cchasm_nop1_w(uint32_t offset, uint32_t data);
void cchasm_nop2_w(uint32_t offset, uint32_t data);

void cchasm_refresh_control_w(uint32_t offset, uint32_t data);
void cchasm_refresh_run();
void cchasm_refresh_done(int32_t param);

void cchasm_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* prom);
int32_t cchasm_video_start();
void cchasm_video_stop();

// Tests: the MC6840's registers and the end of the last refresh run.
struct Cchasm6840 {
    uint8_t control[3];  // registers 1, 2, 3
    int select3;         // control register 3 selected
    uint8_t status;
    uint8_t msb[3], lsb[3];
};
extern Cchasm6840 cchasm_6840;
extern double cchasm_last_refresh_seconds;  // the done timer's delay
void cchasm_video_reset_state();

// The screen update: the engine's current list.
void cchasm_video_update(Bitmap* bitmap, int32_t full_refresh);
