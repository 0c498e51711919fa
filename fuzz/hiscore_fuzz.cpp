// libFuzzer target for high scores: the input is read as the high-score
// description (for a game its text may name), and the same bytes are the
// game's high-score file, loaded once the game's memory matches the ranges
// found and saved back at the end.
#include <cstring>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/hiscore.h"
#include "core/machine.h"
#include "fuzz_rig.h"

namespace {

uint8_t ram[2][0x10000];
template <int N>
uint32_t stub_read(uint32_t a) { return ram[N][a & 0xFFFF]; }
template <int N>
void stub_write(uint32_t a, uint32_t d) { ram[N][a & 0xFFFF] = static_cast<uint8_t>(d); }

CpuCoreOps stub_ops[2];
MachineDescription drv{};
GameEntry game{};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::device_root();
    for (int n = 0; n < 2; ++n) {
        stub_ops[n] = dummy_core_ops;
        stub_ops[n].memory_read = n == 0 ? stub_read<0> : stub_read<1>;
        stub_ops[n].memory_write = n == 0 ? stub_write<0> : stub_write<1>;
        cpu_run_state[n].ops = &stub_ops[n];
        drv.cpu[n].cpu_type = CPU_Z80;
    }
    std::memset(ram, 0, sizeof ram);
    cpu_count = 2;
    game.name = "pacman";
    game.drv = &drv;
    Machine->drv = &drv;
    Machine->gamedrv = &game;

    fuzz::write_device_file(file_highscore_folder(), "pacman.hi", data, size);
    hs_read_description("pacman", reinterpret_cast<const char*>(data), size);
    hs_mark_memory();
    // The game sets up its table: the bytes each range expects.
    for (int32_t i = 0; i < hs_range_count(); ++i) {
        const HighScoreRange* r = hs_range(i);
        if (r->cpu < 0 || r->cpu > 1 || r->length == 0 || r->address + r->length > 0x10000) continue;
        ram[r->cpu][r->address] = static_cast<uint8_t>(r->first_value);
        ram[r->cpu][r->address + r->length - 1] = static_cast<uint8_t>(r->last_value);
    }
    hs_check_frame();
    hs_finish();
    cpu_count = 0;
    return 0;
}
