// Video and VIA blocks of the GamePlan board: the main CPU draws into a
// 256 x 256 bitmap of 8 fixed colours through a 6522 register block (port B
// picks a command, port A feeds its data: set x, set y, step and plot, clear),
// selects its input port through a second block and passes sound commands to
// the audio CPU through a third. Kaos carries the colour in the plot data;
// MegaTack keeps a fixed clear colour.
#pragma once
#include <cstdint>

#include "core/gfxtypes.h"

extern int gameplan_video_cmd;
extern uint8_t gameplan_colour;
extern uint8_t gameplan_xpos, gameplan_ypos;
extern int gameplan_clear_colour;
extern int gameplan_fixed_colour;  // -1: none
extern int gameplan_video_counter;
extern int gameplan_current_port;
extern int gameplan_sound_cmd, gameplan_sound_reply, gameplan_cmd_pending, gameplan_cb2;
extern int gameplan_is_kaos, gameplan_is_megatack;

void gameplan_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
int32_t gameplan_vh_start();
int32_t gameplan_interrupt();
uint32_t gameplan_video_r(uint32_t offset);
void gameplan_video_w(uint32_t offset, uint32_t data);
uint32_t gameplan_port_r(uint32_t offset);
void gameplan_input_via_w(uint32_t offset, uint32_t data);
uint32_t gameplan_sound_r(uint32_t offset);
void gameplan_sound_w(uint32_t offset, uint32_t data);
uint32_t gameplan_via5_r(uint32_t offset);
void gameplan_via5_w(uint32_t offset, uint32_t data);
// Clears the drawing, input and sound state kept across games (for tests).
void gameplan_reset_state();
