// Air Buster board: three Z80s (game, video and inputs, sound) with 16 KB
// ROM banks, 4 KB of RAM shared by the first two, a multiplier in the game
// CPU's device area, two command latches with status flags between the
// second and the sound CPU; two 16x16 tile layers and 512 sprites in two
// banks with relative positions.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

uint32_t airbustr_devram_r(uint32_t offset);
void airbustr_devram_w(uint32_t offset, uint32_t data);
uint32_t airbustr_sharedram_r(uint32_t offset);
void airbustr_sharedram_w(uint32_t offset, uint32_t data);
void airbustr_bankswitch_w(uint32_t offset, uint32_t data);
void airbustr_sub_bankswitch_w(uint32_t offset, uint32_t data);
void airbustr_sound_bankswitch_w(uint32_t offset, uint32_t data);
void airbustr_cpu2_nmi_w(uint32_t offset, uint32_t data);
void airbustr_soundcommand_w(uint32_t offset, uint32_t data);
uint32_t airbustr_soundlatch_r(uint32_t offset);
void airbustr_soundcommand2_w(uint32_t offset, uint32_t data);
uint32_t airbustr_soundlatch2_r(uint32_t offset);
uint32_t airbustr_soundlatch_status_r(uint32_t offset);
void airbustr_palette_ram_w(uint32_t offset, uint32_t data);
void airbustr_fgram_w(uint32_t offset, uint32_t data);
void airbustr_bgram_w(uint32_t offset, uint32_t data);
void airbustr_scrollregs_w(uint32_t offset, uint32_t data);
int32_t airbustr_interrupt();
int32_t airbustr_sub_interrupt();
void airbustr_machine_init();
void airbustr_game_init();
int32_t airbustr_vh_start();
void airbustr_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test hooks: the state that outlives a game (vector toggles, scroll
// registers, flip, pending flags) back to its power-on values; the
// layers' current scroll values (fg x, fg y, bg x, bg y).
void airbustr_reset_state();
void airbustr_scroll_values(int out[4]);
