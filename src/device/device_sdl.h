// The windowed device for people: one window showing the device's 240 x 320
// screen scaled by a whole factor (nearest neighbour), sound through SDL's
// audio queue, the PC keyboard as the device's keys and buttons, the window's
// close as the device's quit request, SDL's message boxes, and the registry
// as a text file in the file-system root. Everything runs on the caller's
// thread: no callback thread touches the emulator's state.
//
// The device's buttons on the PC keyboard (keys that neither the default
// input settings nor the shell's windows use): Insert button 1 (193), Delete
// button 2 (194), F6 button 3 (195), F7 button 4 (196), "[" action 1 (134),
// "]" action 2 (135). Every other key is its own virtual key.
#pragma once
#include <cstdint>
#include <vector>

#include "device/device.h"

#if defined(VORN_HAVE_SDL2)
const DeviceBackend* device_sdl_backend();
// The whole factor the screen is scaled by (0: the largest that fits the
// desktop, at most 4). Takes effect at the next open.
void device_sdl_set_scale(int scale);
// The window's picture as drawn now (0xAARRGGBB, row after row), for checking
// what the window shows; false when no window is open.
bool device_sdl_window_pixels(std::vector<uint32_t>* pixels, int* width, int* height);
#endif
