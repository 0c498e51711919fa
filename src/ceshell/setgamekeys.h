// The key reconfiguration window: the 13 logical keys with the code each is
// read from, a "Set" button per key that takes the next key pressed, and
// "SAVE Changes" (in effect at once, stored in the registry), "CANCEL
// Changes" (the codes as they were when the window opened) and "Reset to
// Defaults" (the device model's). The window is full screen and modal: while
// it is open the main window passes it every event.
#pragma once
#include <cstdint>

#include "ceshell/devicemodels.h"
#include "ceshell/widgets.h"

// Button ids.
constexpr int32_t KEYS_ID_RESET = 200;
constexpr int32_t KEYS_ID_SAVE = 201;
constexpr int32_t KEYS_ID_CANCEL = 202;
constexpr int32_t KEYS_ID_SET = 203;  // + row

// Opens the window: the model's default key map is set, the working codes
// are the stored ones (else the key map's), and kept as the saved codes.
void ReconfigureGameKeys();
bool key_window_is_open();
// Handles one event; returns true when the event asked the program to quit
// (a quit taken while a key was being captured).
bool key_window_event(const DeviceEvent& event);
void key_window_draw();
// Closes the window without SAVE or CANCEL (the key map keeps what it has).
void key_window_close();

// The working codes and the row waiting for a key (-1 none), for tests.
const int32_t* key_window_working();
int32_t key_window_capture_row();
Rect key_window_button_rect(int32_t id);

// Stores the working codes in the registry; 1 on success.
int32_t set_device_keys();
