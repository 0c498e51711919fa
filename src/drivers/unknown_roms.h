#pragma once
// Entries whose ROM list is not known: they stay in the game list, but their
// machine has no CPU and a video start that refuses the game with a message
// before anything runs.
#include <cstdint>

#include "core/driver.h"
#include "core/machine.h"

// Reports "The ROM list of "<name>" is not known, so it cannot be run." and
// refuses the start.
int32_t unknown_roms_video_start();
void unknown_roms_draw(Bitmap*, int32_t);

// The refusing machine, with the screen of the board it stands for.
constexpr MachineDescription make_unknown_roms_machine(int32_t width, int32_t height, ClipRect visible,
                                                       float frames_per_second = 60.0f) {
    MachineDescription m;
    m.frames_per_second = frames_per_second;
    m.screen_width = width;
    m.screen_height = height;
    m.visible_area = visible;
    m.total_colors = 2;
    m.vh_start = unknown_roms_video_start;
    m.vh_update = unknown_roms_draw;
    return m;
}
