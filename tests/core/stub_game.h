// A test-only game for whole runs: a stub core put into a real row of the
// CPU-type table, and the entry and machine fields every such game shares.
#pragma once
#include <cstdint>

#include "core/cpuintrf.h"
#include "core/driver.h"

// The stub core's context: four bytes, all zero.
inline uint32_t stub_game_get_context(void* buffer) {
    if (buffer) *static_cast<uint32_t*>(buffer) = 0;
    return 4;
}

// Makes `ops` a stub core with the given execute routine and cycle counter and
// puts it into row `row` of the CPU-type table (the caller restores the row).
inline void install_stub_core(CpuCoreOps& ops, int row, int32_t (*execute)(int32_t), int32_t* icount) {
    ops = dummy_core_ops;
    ops.cpu_type = static_cast<uint32_t>(row);
    ops.execute = execute;
    ops.get_context = stub_game_get_context;
    ops.icount = icount;
    cpu_type_table[row] = &ops;
}

// One CPU of type `row` at 1 MHz on the given maps, 60 frames a second, a
// 64 x 48 screen and two colours.
inline MachineDescription stub_machine(int row, const ReadRange* read_map, const WriteRange* write_map) {
    MachineDescription d{};
    d.cpu[0].cpu_type = static_cast<uint32_t>(row);
    d.cpu[0].clock = 1000000;
    d.cpu[0].read_map = read_map;
    d.cpu[0].write_map = write_map;
    d.frames_per_second = 60.0f;
    d.vblank_duration = 2500;
    d.screen_width = 64;
    d.screen_height = 48;
    d.visible_area = {0, 63, 0, 47};
    d.total_colors = 2;
    return d;
}

// A screen that is never drawn: start, stop and update do nothing.
inline void stub_blank_video(MachineDescription& d) {
    d.vh_start = [] { return int32_t{0}; };
    d.vh_stop = [] {};
    d.vh_update = [](Bitmap*, int32_t) {};
}

// The sound slots of a list ended by a zero type (at most MAX_SOUND), from
// the machine's first.
inline void stub_sound_slots(MachineDescription& d, const SoundSlot* slots) {
    for (int i = 0; i < MAX_SOUND && slots[i].sound_type; i++) d.sound[i] = slots[i];
}

// A fresh game entry (a clone of the root) for the machine and ROM list.
inline GameEntry stub_game_entry(const char* source_file, const char* name, const char* description,
                                 MachineDescription* drv, const RomModule* rom) {
    GameEntry g{};
    g.source_file = source_file;
    g.clone_of = &driver_root;
    g.name = name;
    g.description = description;
    g.year = "2026";
    g.manufacturer = "Test";
    g.drv = drv;
    g.rom = rom;
    return g;
}

// While it lives, the game list holds `game` alone; the list it found comes
// back when it goes.
class StubGameList {
public:
    explicit StubGameList(const GameEntry* game) : entries_{game, nullptr}, saved_(game_list) { game_list = entries_; }
    ~StubGameList() { game_list = saved_; }
    StubGameList(const StubGameList&) = delete;
    StubGameList& operator=(const StubGameList&) = delete;

private:
    const GameEntry* entries_[2];
    const GameEntry* const* saved_;
};
