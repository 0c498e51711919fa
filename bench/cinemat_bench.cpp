// Whole-machine speed of the Cinematronics vector boards, run headless
// through the launcher with frame skipping and throttling off and sound on,
// reported as emulated frames per second. Each frame the vector processor
// draws 64 lines (a fan of lines from the centre, the beam switched between
// levels), waits, and counts the rest of the frame's slice away. Star Castle
// draws through its overlay; War of the Worlds in colour (a test entry, as
// its ROM list is not known).
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/ccpu_emitter.h"
#include "../tests/support/startup_keys.cpp"
#include "drivers/cinemat.h"

namespace {

using namespace vt::cc;

vt::CcpuEmitter frame_program(uint32_t size) {
    vt::CcpuEmitter e(0, size);
    for (int i = 0; i < 8; ++i) {
        // Start at the centre; a beam level (mode 0: bit 0 of A) or a colour
        // from start-X (mode 3, bit 0 set).
        e.load_a(uint16_t(0x200 + i)).load_b(0x180).byte(VLD);
        e.load_a(uint16_t(i & 1 ? 1 : (i == 2 ? 0 : 1))).byte(0x96);
        for (int k = 0; k < 8; ++k) {
            e.load_a(uint16_t(0x100 + 0x40 * k + 8 * i)).load_b(uint16_t(0x080 + 0x30 * i)).byte(VDR);
        }
    }
    e.byte(WAI);
    e.op(LDP, 0).op(LDI, 2).op(STA, 0);
    const uint16_t loop = e.here();
    e.op(LDA, 0).op(SUB, 1).op(STA, 0);
    e.load_j(0x000).byte(JEQ2);
    e.load_j(loop).byte(JMP);
    return e;
}

vt::RegionImages images(const GameEntry* g) {
    vt::RegionImages r = vt::blank_regions(g);
    std::vector<uint8_t>& rom = r[MEMREGION_CPU1];
    const vt::CcpuEmitter e = frame_program(uint32_t(rom.size()));
    // Alternate-byte files: the loader swaps each byte pair.
    for (size_t i = 0; i < rom.size(); ++i) rom[i ^ 1] = e.image()[i];
    return r;
}

const RomModule rom_16k[] = {
    ROM_REGION(0x4000, MEMREGION_CPU1),
    ROM_LOAD("t_cb.a", 0x0001, 0x1000 | LOADFLAG_ALTERNATE, 0),
    ROM_LOAD("t_cb.b", 0x0000, 0x1000 | LOADFLAG_ALTERNATE, 0),
    ROM_LOAD("t_cb.c", 0x2001, 0x1000 | LOADFLAG_ALTERNATE, 0),
    ROM_LOAD("t_cb.d", 0x2000, 0x1000 | LOADFLAG_ALTERNATE, 0),
    ROM_LIST_END(),
};
const GameEntry t_wotw = {"cinemat", &driver_root, "t_wotwb", "t_wotwb", "2026", "bench", &machine_wotw,
                          input_ports_wotw, wotw_init, rom_16k, 0};

void BM_StarcasFrames(benchmark::State& state) {
    benchframes::run_frames(state, "starcas", images(game_list[vt::find_game("starcas")]),
                            static_cast<int>(state.range(0)));
}
BENCHMARK(BM_StarcasFrames)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WotwFrames(benchmark::State& state) {
    static const std::vector<const GameEntry*> list = vt::program_list_with({&t_wotw});
    game_list = list.data();
    benchframes::run_frames(state, "t_wotwb", images(&t_wotw), static_cast<int>(state.range(0)));
    game_list = program_game_list;
}
BENCHMARK(BM_WotwFrames)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
