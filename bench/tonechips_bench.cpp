// Tone and noise chips' speed: each set rendered at 44,100 Hz through the
// sound update of every frame (the chips' streams or frame buffers, the mixer
// and the headless device) on a machine without CPUs by chipwav's renderer,
// reported as times real time (60 frames a second of emulated sound):
//   four busy POKEYs (tones, joined channels, noise, filters), the TIA, a
//   TMS36XX playing Phoenix tune 3, an SN76477 in mixer mode 5 and two
//   Astrocade chips.
#include <benchmark/benchmark.h>

#include "../tools/src/chipwav_cases.h"

namespace {

constexpr double SECONDS = 100.0;

POKEYConfig pokey_cfg{4, 1789790, {25, 25, 25, 25}, {}, {}, {}, {}, {}};
TIAConfig tia_cfg{62800, 100, 0, 62800};
TMS36XXConfig phoenix_cfg{1, {50}, {21}, {372}, {{0.5, 0, 0, 1.05, 0, 0}}, {0.21}};
AstrocadeConfig astrocade_cfg{2, 1789773, {50, 50}};
SN76477Config sn_cfg = chipwav::space_fever_config(25);

enum Set { POKEYS, TIA, TMS36XX, SN76477, ASTROCADE };

// Register traffic of one frame.
void program(Set set, int32_t f) {
    switch (set) {
    case POKEYS:
        for (int32_t c = 0; c < 4; c++) {
            auto w = [c](int32_t reg, int32_t data) { POKEY_write_register(c, reg, data); };
            if (f == 0) {
                // Chip 0: four tones; 1: 1+2 joined at the chip clock and 17-bit
                // noise; 2: 9-bit and 4-bit noise; 3: both filters.
                const int32_t audctl[4] = {0x00, 0x50, 0x80, 0x06};
                w(0x08, audctl[c]);
                for (int32_t ch = 0; ch < 4; ch++) {
                    const int32_t audc[4][4] = {{0xAA, 0xA8, 0xA6, 0xA4},
                                                {0xAA, 0xAA, 0x08, 0x06},
                                                {0x0A, 0x48, 0xC6, 0x04},
                                                {0xAA, 0xA8, 0xA2, 0xA2}};
                    w(2 * ch + 1, audc[c][ch]);
                }
            }
            if (f % 4 == 0)
                for (int32_t ch = 0; ch < 4; ch++) w(2 * ch, (f * (ch + 3) + c * 17) & 0xFF);
        }
        break;
    case TIA:
        if (f == 0) {
            TIA_write_register(0x19, 15);
            TIA_write_register(0x1A, 12);
            TIA_write_register(0x15, 4);
            TIA_write_register(0x16, 8);
        }
        if (f % 6 == 0) {
            TIA_write_register(0x17, uint8_t(f / 6));
            TIA_write_register(0x18, uint8_t(f / 3));
        }
        break;
    case TMS36XX:
        // The tune lasts about 20 s; start it again every 21 s.
        if (f % (21 * 60) == 0) {
            TMS36XX_tune_w(0, 0);
            TMS36XX_tune_w(0, 3);
        }
        break;
    case SN76477:
        if (f == 0) {
            SN76477_vco_select_line_w(0, 1);
            SN76477_mixer_mode_w(0, 5);
            SN76477_envelope_mode_w(0, 0);
            SN76477_enable_line_w(0, 0);
        }
        break;
    case ASTROCADE:
        for (int32_t c = 0; c < 2; c++) {
            if (f == 0) {
                astrocade_register_w(c, 4, 0x4A);  // vibrato
                astrocade_register_w(c, 5, 0x2C);  // volume 3, noise to the output
                astrocade_register_w(c, 6, 0xC8);
                astrocade_register_w(c, 7, 0x5F);
            }
            if (f % 3 == 0) {
                astrocade_register_w(c, 0, (f + c * 40) & 0xFF);
                astrocade_register_w(c, 1, 3);
                astrocade_register_w(c, 2, 5);
                astrocade_register_w(c, 3, 7);
            }
            if (f % 120 == 60) astrocade_register_w(c, 5, 0x1C);  // noise to the master
            if (f % 120 == 0) astrocade_register_w(c, 5, 0x2C);
        }
        break;
    }
}

template <Set S>
void frame(int32_t f) {
    program(S, f);
}

chipwav::Case bench_case(Set set) {
    chipwav::Case c{"bench", "", {}, nullptr, {}, SECONDS};
    switch (set) {
    case POKEYS: c.slot = {SOUND_POKEY, &pokey_cfg}, c.frame = frame<POKEYS>; break;
    case TIA: c.slot = {SOUND_TIA, &tia_cfg}, c.frame = frame<TIA>; break;
    case TMS36XX: c.slot = {SOUND_TMS36XX, &phoenix_cfg}, c.frame = frame<TMS36XX>; break;
    case SN76477: c.slot = {SOUND_SN76477, &sn_cfg}, c.frame = frame<SN76477>; break;
    case ASTROCADE: c.slot = {SOUND_ASTROCADE, &astrocade_cfg}, c.frame = frame<ASTROCADE>; break;
    }
    return c;
}

void BM_ToneChips(benchmark::State& state) {
    const chipwav::Case c = bench_case(Set(state.range(0)));
    double seconds = 0;
    for (auto _ : state) {
        std::string error;
        const std::vector<int16_t> pcm = chipwav::render(c, 44100, error, SECONDS);
        if (pcm.size() != static_cast<size_t>(SECONDS * 44100)) {
            state.SkipWithError(error.empty() ? "the case did not render" : error.c_str());
            break;
        }
        seconds += SECONDS;
    }
    state.counters["times_real_time"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ToneChips)
    ->ArgName("set")
    ->Arg(POKEYS)
    ->Arg(TIA)
    ->Arg(TMS36XX)
    ->Arg(SN76477)
    ->Arg(ASTROCADE)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
