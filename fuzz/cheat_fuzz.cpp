// libFuzzer target for cheat files: the input is the cheat database of the
// engine's test machine (a Z80 over ROM, RAM, two banks and a handler row,
// and a 68000 over ROM and RAM), read plain or as gzip members. Every entry
// read that switches on without asking for a value is switched on, and the
// per-frame pass runs long enough for every timed type to act; the same
// bytes are then read as a help file, and the list is saved back to the
// database.
#include <cstring>
#include <string>

#include "fuzz_rig.h"
#include "support/cheat_machine.h"
#include "ui/cheat.h"

namespace {

MachineDescription drv{};
GameEntry game{};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::device_root();
    // The machine is made once; its memory is cleared for every input.
    static const bool ready = cheatmachine::build(drv, game);
    if (!ready) return 0;
    for (uint8_t* region : {memory_region_base(MEMREGION_CPU1), memory_region_base(MEMREGION_CPU2)})
        std::memset(region, 0, 0x10000);
    std::memset(cheatmachine::bank1, 0, sizeof cheatmachine::bank1);
    std::memset(cheatmachine::bank2, 0, sizeof cheatmachine::bank2);
    cheatmachine::handler_writes.clear();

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
