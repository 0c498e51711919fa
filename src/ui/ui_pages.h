// The pages of the setup menu, the slider routines and the helpers they
// share. Every page is called once per frame with its own state (1 the
// first time) and returns at least 1 to stay (the selected line is the
// result - 1; 0x1000 added marks a waiting sub-state), 0 to go back to the
// main menu and -1 to close the whole menu.
#pragma once
#include <cstdint>

int32_t ui_page_input_general(int32_t state);
int32_t ui_page_input_game(int32_t state);
int32_t ui_page_dip_switches(int32_t state);
int32_t ui_page_analog_controls(int32_t state);
int32_t ui_page_bookkeeping(int32_t state);
int32_t ui_page_calibrate_joysticks(int32_t state);
int32_t ui_page_game_history(int32_t state);
int32_t ui_page_memory_card(int32_t state);

// Everything the pages keep for the run of the program back to its state at
// program start (remembered menu position and slider, record mode, the
// memory-card page's status and card number, the relative-volume base).
void ui_pages_reset();
void ui_input_pages_reset();
void ui_sliders_reset();

// 1 when the running game's parent or its parent's parent is the Neo-Geo
// system entry ("neogeo").
int32_t ui_game_is_neogeo();

// The cheat engine's modal main menu: 1 when left with Escape or Tab.
int32_t cheat_menu_run();

// Slider routines: delta -1, 0 or +1, and the slider's argument (a mixer
// channel, a CPU number or 0). Each applies the change and draws the panel.
void slider_master_volume(int32_t delta, int32_t arg);
void slider_channel_volume(int32_t delta, int32_t arg);
void slider_overclock(int32_t delta, int32_t arg);
void slider_brightness(int32_t delta, int32_t arg);
void slider_gamma(int32_t delta, int32_t arg);
void slider_vector_intensity(int32_t delta, int32_t arg);
// Sliders of the running game's panel.
int32_t ui_slider_count();
