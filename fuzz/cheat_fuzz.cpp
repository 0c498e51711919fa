// libFuzzer target for cheat files: the input is the cheat database of a
// two-CPU machine (a Z80 over RAM, ROM, two banks and a register row, and a
// 68000 over ROM and RAM), read plain or as gzip members. Every entry read
// that switches on without asking for a value is switched on, and the
// per-frame pass runs long enough for every timed type to act; the same
// bytes are then read as a help file, and the list is saved back to the
// database.
#include <cstring>
#include <string>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "fuzz_rig.h"
#include "ui/cheat.h"

namespace {

uint8_t bank1[0x100], bank2[0x100];
uint8_t registers[0x10];
uint32_t register_read(uint32_t offset) { return registers[offset & 0x0F]; }
void register_write(uint32_t offset, uint32_t data) { registers[offset & 0x0F] = static_cast<uint8_t>(data); }

const ReadRange z80_reads[] = {
    {0x0000, 0x3FFF, MAP_ROM},   {0x8000, 0x87FF, MAP_RAM},      {0xA000, 0xA0FF, MAP_BANK1},
    {0xB000, 0xB0FF, MAP_BANK2}, {0xC000, 0xC00F, register_read}, {MAP_END},
};
const WriteRange z80_writes[] = {
    {0x0000, 0x3FFF, MAP_ROM},   {0x8000, 0x87FF, MAP_RAM},       {0xA000, 0xA0FF, MAP_BANK1},
    {0xB000, 0xB0FF, MAP_BANK2}, {0xC000, 0xC00F, register_write}, {MAP_END},
};
const ReadRange m68k_reads[] = {{0x000000, 0x00FFFF, MAP_ROM}, {0x100000, 0x10FFFF, MAP_RAM}, {MAP_END}};
const WriteRange m68k_writes[] = {{0x000000, 0x00FFFF, MAP_ROM}, {0x100000, 0x10FFFF, MAP_RAM}, {MAP_END}};

MachineDescription drv{};
GameEntry game{};

// The machine, made once: its memory is cleared for every input.
bool machine_ready() {
    static const bool ready = [] {
        game.name = "cmt";
        game.clone_of = &driver_root;
        game.drv = &drv;
        drv.frames_per_second = 60.0f;
        drv.cpu[0] = {CPU_Z80, 4000000, z80_reads, z80_writes};
        drv.cpu[1] = {CPU_M68000, 8000000, m68k_reads, m68k_writes};
        Machine->drv = &drv;
        Machine->gamedrv = &game;
        if (memory_region_create(MEMREGION_CPU1, 0x10000) != 0) return false;
        if (memory_region_create(MEMREGION_CPU2, 0x10000) != 0) return false;
        if (memory_system_init() != 1) return false;
        set_memory_bank(1, bank1);
        set_memory_bank(2, bank2);
        cpu_interface_init();
        switch_memory_context(0);
        return true;
    }();
    return ready;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::device_root();
    if (!machine_ready()) return 0;
    for (uint8_t* region : {memory_region_base(MEMREGION_CPU1), memory_region_base(MEMREGION_CPU2)})
        std::memset(region, 0, 0x10000);
    std::memset(bank1, 0, sizeof bank1);
    std::memset(bank2, 0, sizeof bank2);
    std::memset(registers, 0, sizeof registers);

    std::string folder = device_program_folder();
    folder.pop_back();  // the folder's path without its closing separator
    fuzz::write_device_file(folder, "CHEAT.DAT", data, size);
    cheat_engine_reset();
    cheat_startup();
    // Types 60-75 ask for their value when switched on: a screen that waits
    // for keys, left out here.
    for (int32_t i = 0; i < cheat_list_count; i++)
        if (cheat_list[i].type < 60 || cheat_list[i].type > 75) cheat_toggle(i);
    for (int frame = 0; frame < 310; frame++) cheat_frame_update();
    cheat_help_file_load("CHEAT.DAT", cheat_help_lines);
    cheat_file_save(-1);
    cheat_shutdown();
    return 0;
}
