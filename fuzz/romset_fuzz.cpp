// libFuzzer target for ROM-set loading through the file layer: the input is
// the zip archive of a game in the device's ROM folder, and the game's whole
// ROM list is loaded from it (sizes, CRCs, continues, reloads, the report).
#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/unzip.h"
#include "fuzz_rig.h"

namespace {

// A small list with each kind of row, named as the seed archive names them.
const RomModule rom_list[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("prog.1", 0x0000, 0x0800, 0x12345678),
    ROM_CONTINUE(0x1000, 0x0800),
    ROM_LOAD("prog.2", 0x2000, 0x1000, 0),
    ROM_RELOAD(0x3000, 0x1000),
    ROM_REGION(0x1000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("gfx.1", 0x0000, 0x0800 | LOADFLAG_ALTERNATE, 0),
    ROM_REGION(0x0120, MEMREGION_PROMS),
    ROM_LOAD("prom.1", 0x0000, 0x0020, 0),
    ROM_LOAD("prom.2", 0x0020, 0x0100, 0),
    ROM_LIST_END(),
};

MachineDescription drv{};
GameEntry game{};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::device_root();
    game.name = "fuzzset";
    game.clone_of = &driver_root;
    game.drv = &drv;
    game.rom = rom_list;
    Machine->drv = &drv;
    Machine->gamedrv = &game;
    Machine->sample_rate = 0;
    core_options.no_rom_prompt = 1;
    zip_cache_flush();
    fuzz::write_device_file(file_rom_folders().front(), "fuzzset.zip", data, size);
    readroms();
    memory_region_free_all();
    zip_cache_flush();
    return 0;
}
