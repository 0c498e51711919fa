// The machine the cheat engine's tests and its fuzz target run on: a Z80 (16
// address bits) whose map holds ROM, RAM, two banks and a handler row, and a
// 68000 (24) over ROM and RAM, each CPU with a region of 64 KiB.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"

namespace cheatmachine {

inline uint8_t bank1[0x100], bank2[0x100];
// The handler row: reads give 0x40 plus the offset, writes are recorded.
inline std::vector<std::pair<uint32_t, uint32_t>> handler_writes;
inline uint32_t handler_read(uint32_t offset) { return 0x40 + offset; }
inline void handler_write(uint32_t offset, uint32_t data) { handler_writes.push_back({offset, data}); }

inline const ReadRange z80_reads[] = {
    {0x0000, 0x3FFF, MAP_ROM},   {0x8000, 0x87FF, MAP_RAM},     {0xA000, 0xA0FF, MAP_BANK1},
    {0xB000, 0xB0FF, MAP_BANK2}, {0xC000, 0xC00F, handler_read}, {MAP_END},
};
inline const WriteRange z80_writes[] = {
    {0x0000, 0x3FFF, MAP_ROM},   {0x8000, 0x87FF, MAP_RAM},      {0xA000, 0xA0FF, MAP_BANK1},
    {0xB000, 0xB0FF, MAP_BANK2}, {0xC000, 0xC00F, handler_write}, {MAP_END},
};
inline const ReadRange m68k_reads[] = {{0x000000, 0x00FFFF, MAP_ROM}, {0x100000, 0x10FFFF, MAP_RAM}, {MAP_END}};
inline const WriteRange m68k_writes[] = {{0x000000, 0x00FFFF, MAP_ROM}, {0x100000, 0x10FFFF, MAP_RAM}, {MAP_END}};

// The game "cmt" on `drv` made the running one, its memory set up and the Z80
// active; false when memory cannot be had.
inline bool build(MachineDescription& drv, GameEntry& game) {
    memory_system_free();
    memory_region_free_all();
    game.name = "cmt";
    game.clone_of = &driver_root;
    game.drv = &drv;
    drv.frames_per_second = 60.0f;
    drv.cpu[0] = {CPU_Z80, 4000000, z80_reads, z80_writes};
    drv.cpu[1] = {CPU_M68000, 8000000, m68k_reads, m68k_writes};
    Machine->drv = &drv;
    Machine->gamedrv = &game;
    if (memory_region_create(MEMREGION_CPU1, 0x10000) != 0 || memory_region_create(MEMREGION_CPU2, 0x10000) != 0)
        return false;
    if (memory_system_init() != 1) return false;
    set_memory_bank(1, bank1);
    set_memory_bank(2, bank2);
    cpu_interface_init();
    switch_memory_context(0);
    handler_writes.clear();
    return true;
}

}  // namespace cheatmachine
