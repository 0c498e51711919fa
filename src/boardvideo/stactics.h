// Space Tactics board: an 8080 with four character planes whose 1-bit
// characters live in RAM, combined into one playfield shown at a two-axis
// offset, a mirrored pair of beams following a ROM path, a status row
// drawn with a built-in font and a sight mark. No sound.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern uint8_t* stactics_videoram_b;
extern uint8_t* stactics_videoram_d;
extern uint8_t* stactics_videoram_e;
extern uint8_t* stactics_videoram_f;
extern uint8_t* stactics_chardata_b;
extern uint8_t* stactics_chardata_d;
extern uint8_t* stactics_chardata_e;
extern uint8_t* stactics_chardata_f;
extern uint8_t* stactics_scroll_ram;
extern uint8_t* stactics_move_enable;
extern uint8_t* stactics_display_buffer;

void stactics_coin_lockout_w(uint32_t offset, uint32_t data);
void stactics_palette_w(uint32_t offset, uint32_t data);
void stactics_speed_latch_w(uint32_t offset, uint32_t data);
void stactics_shot_trigger_w(uint32_t offset, uint32_t data);
void stactics_shot_flag_clear_w(uint32_t offset, uint32_t data);
void stactics_scroll_ram_w(uint32_t offset, uint32_t data);
void stactics_videoram_b_w(uint32_t offset, uint32_t data);
void stactics_videoram_d_w(uint32_t offset, uint32_t data);
void stactics_videoram_e_w(uint32_t offset, uint32_t data);
void stactics_videoram_f_w(uint32_t offset, uint32_t data);
void stactics_chardata_b_w(uint32_t offset, uint32_t data);
void stactics_chardata_d_w(uint32_t offset, uint32_t data);
void stactics_chardata_e_w(uint32_t offset, uint32_t data);
void stactics_chardata_f_w(uint32_t offset, uint32_t data);
uint32_t stactics_port_2_r(uint32_t offset);
uint32_t stactics_port_3_r(uint32_t offset);
uint32_t stactics_vert_pos_r(uint32_t offset);
uint32_t stactics_horiz_pos_r(uint32_t offset);
int32_t stactics_interrupt();
void stactics_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t stactics_vh_start();
void stactics_vh_stop();
void stactics_video_update(Bitmap* bitmap, int32_t full_refresh);

// Test view of the board state, and its reset to power-on values.
struct StacticsState {
    int beam_speed, beam_position, shot_standby, shot_arrive, horiz_pos, vert_pos;
    int decodes;  // character decodes in the last frame
    int cells_drawn[4];  // cells drawn in the last frame, planes B, D, E, F
};
StacticsState stactics_state();
void stactics_set_beam(int position, int speed, int standby);
void stactics_reset_state();
