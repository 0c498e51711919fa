// A machine for tests that run CPUs through the CPU loop: a 256x256 screen at
// 60 frames a second that draws nothing, installed with its game as the
// running machine. The test adds its CPUs and memory; the destructor frees
// the memory and puts back the machine and game that were running before.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"

namespace vt {

struct LoopMachine {
    MachineDescription desc{};
    GameEntry game{};
    const MachineDescription* saved_drv = nullptr;
    const GameEntry* saved_game = nullptr;

    // `sample_rate` 0 leaves the running rate as it is.
    explicit LoopMachine(const char* name, int32_t sample_rate = 0) {
        saved_drv = Machine->drv;
        saved_game = Machine->gamedrv;
        desc.frames_per_second = 60.0f;
        desc.screen_width = 256;
        desc.screen_height = 256;
        desc.visible_area = ClipRect{0, 255, 0, 255};
        desc.vh_update = no_screen;
        game.name = name;
        game.drv = &desc;
        Machine->drv = &desc;
        Machine->gamedrv = &game;
        if (sample_rate) Machine->sample_rate = sample_rate;
    }
    ~LoopMachine() {
        memory_system_free();
        memory_region_free_all();
        Machine->drv = saved_drv;
        Machine->gamedrv = saved_game;
    }
    LoopMachine(const LoopMachine&) = delete;
    LoopMachine& operator=(const LoopMachine&) = delete;

    static void no_screen(Bitmap*, int32_t) {}
};

}  // namespace vt
