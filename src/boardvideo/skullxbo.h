// Skull & Crossbones video: a scrolling 64 x 64 playfield of 16 x 8 tiles
// with code and colour planes written through a colour latch, two banks of
// linked 32-colour motion objects with four priority levels, a fixed alpha
// layer of 16 x 8 characters whose right margin holds vertical-scroll and
// interrupt commands, and a 2,048-colour palette.
#pragma once
#include <cstdint>

#include "boardlogic/atari_support.h"
#include "core/gfxtypes.h"

// Memory the write map hands over (host-order words).
extern uint8_t* skullxbo_pf_ram;
extern uint8_t* skullxbo_alpha_ram;
extern uint8_t* skullxbo_mo_ram;

int32_t skullxbo_video_start();
void skullxbo_video_stop();
void skullxbo_video_update(Bitmap* bitmap, int32_t full_refresh);

void skullxbo_mo_bank_w(uint32_t offset, uint32_t data);
void skullxbo_pf_latch_w(uint32_t offset, uint32_t data);
void skullxbo_xscroll_w(uint32_t offset, uint32_t data);
void skullxbo_yscroll_w(uint32_t offset, uint32_t data);
void skullxbo_mo_control_w(uint32_t offset, uint32_t data);
void skullxbo_pf_ram_w(uint32_t offset, uint32_t data);
// The band's objects and the vertical-scroll commands of alpha row s / 8.
void skullxbo_alpha_commands(int32_t scanline);
// Enters a vertical scroll word written at `scanline` (for the write
// handler and tests).
void skullxbo_yscroll_at(uint32_t data, int32_t scanline);

// For tests.
const AtariPlayfieldState& skullxbo_pf_state();
int32_t skullxbo_mo_bank_offset();
// The line the last vertical scroll was entered for.
int32_t skullxbo_last_yscroll_line();
