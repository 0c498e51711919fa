// Williams sound boards' speed.
// - The CVSD board's test machine (Z80 main CPU, 6809 sound CPU polling its
//   counter in the busy loop, DAC levels and the accelerated DAC ramp) run
//   headless through the launcher, frame skipping and throttling off, sound
//   on: emulated frames per second.
// - The accelerated DAC and CVSD streams rendering from a ROM image at
//   44,100 Hz, a second at a time: "realtime", the real-time factor.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_frames.h"

#include "boardsound/williams.h"
#include "core/driver.h"

// The board test harness and the test machine, shared with the tests.
#include "../tests/support/board_harness.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/williams_machine.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

void BM_WilliamsCvsdMachineFrames(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    const vt::RegionImages images = vt::williams_cvsd_images();
    const GameEntry* const* saved = game_list;
    game_list = vt::williams_test_games;
    benchframes::run_frames(state, "wmscvsd", images, frames);
    game_list = saved;
}
BENCHMARK(BM_WilliamsCvsdMachineFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr int32_t RATE = 44100;

// The accelerators' state as a reset leaves it, on a CVSD board's ROM image
// (no sound CPU: players keep their addresses in RAM), with timer A running
// at `timer_a`.
struct Player {
    std::vector<uint8_t> region = std::vector<uint8_t>(0x70000);
    uint8_t ram[0x300] = {};
    WilliamsAccelState& s = williams_accel_state();

    explicit Player(int32_t timer_a) {
        for (size_t i = 0; i < region.size(); i++) region[i] = static_cast<uint8_t>(i * 37 + (i >> 7));
        vt::williams_accel_bare_state();
        s.kind = WILLIAMS_CVSD;
        s.region = region.data();
        s.region_size = static_cast<int32_t>(region.size());
        williams_ym2151_w(0, 0x10);
        williams_ym2151_w(1, static_cast<uint32_t>(timer_a >> 2));
        williams_ym2151_w(0, 0x11);
        williams_ym2151_w(1, static_cast<uint32_t>(timer_a & 3));
        williams_ym2151_w(0, 0x14);
        williams_ym2151_w(1, 0x05);
        Machine->sample_rate = RATE;
    }
    static void put(uint8_t* p, uint16_t v) {
        p[0] = static_cast<uint8_t>(v >> 8);
        p[1] = static_cast<uint8_t>(v);
    }
};

// Renders a second at a time through `update`, calling `restart` first
// whenever the player's state byte says its sample ended (bit 7); reports the
// seconds rendered as "realtime".
template <class Restart>
void render_seconds(benchmark::State& state, const uint8_t& player_state,
                    void (*update)(int32_t, int16_t*, int32_t), Restart restart) {
    std::vector<int16_t> out(RATE);
    int64_t seconds = 0;
    for (auto _ : state) {
        if (player_state & 0x80) restart();
        update(0, out.data(), RATE);
        benchmark::DoNotOptimize(out.data());
        seconds++;
    }
    state.counters["realtime"] = benchmark::Counter(static_cast<double>(seconds), benchmark::Counter::kIsRate);
}

// 2 bytes a timer A period of 14 x 64 clocks: 7,990 bytes a second, the
// whole 32 KB bank played in about 4 s, restarted as it ends.
void BM_WilliamsDacStream(benchmark::State& state) {
    Player p(1010);
    WilliamsAccelState& s = p.s;
    s.dac_state = &p.ram[0x2C];
    s.dac_address = &p.ram[0x40];
    s.dac_end = &p.ram[0x34];
    s.dac_volume = &p.ram[0x31];
    s.dac_bytes_per_tick = 2;
    p.ram[0x31] = 0x40;
    williams_dac_step_update(0);
    render_seconds(state, p.ram[0x2C], williams_dac_stream_update, [&p] {
        p.ram[0x2C] = 0x04;  // chip 0, bank 1
        Player::put(&p.ram[0x40], 0x8000);
        Player::put(&p.ram[0x34], 0xFFFF);
    });
}
BENCHMARK(BM_WilliamsDacStream)->Unit(benchmark::kMillisecond)->UseRealTime();

// One bit a timer A period of 4 x 64 clocks: 13,983 bits a second, a 32 KB
// bank in about 19 s.
void BM_WilliamsCvsdStream(benchmark::State& state) {
    Player p(1020);
    WilliamsAccelState& s = p.s;
    s.cvsd_state = &p.ram[0x3F];
    s.cvsd_address = &p.ram[0x41];
    s.cvsd_end = &p.ram[0x43];
    s.cvsd_bank = &p.ram[0x2B];
    s.cvsd_bits_per_tick = 1;
    p.ram[0x3F] = 0xFF;
    williams_cvsd_step_update(0);
    render_seconds(state, p.ram[0x3F], williams_cvsd_stream_update, [&p] {
        p.ram[0x3F] = 0;
        p.ram[0x2B] = 0x04;  // chip 0, bank 1
        Player::put(&p.ram[0x41], 0x8000);
        Player::put(&p.ram[0x43], 0xFFFF);
    });
}
BENCHMARK(BM_WilliamsCvsdStream)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
