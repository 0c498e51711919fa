// YM2203 speed: a chip in the sound slot of a machine without CPUs, rendered
// through the sound framework at 44,100 Hz with its three FM channels keyed
// (feedback on each) and its SSG playing three tones and noise, reported as
// emulated seconds per second of host time (times real time).
#include <benchmark/benchmark.h>

#include "../tools/src/chipwav_cases.h"

namespace {

chipwav::Case busy_case(double seconds) {
    chipwav::Script s;
    const int32_t tl[4] = {0x20, 0x20, 0x20, 0x00};
    const int32_t fnums[3] = {1160, 1379, 1640};
    for (int32_t c = 0; c < 3; c++) {
        chipwav::ym2203_voice(s, 0.0, c, c == 2 ? 4 : c, 5, tl);
        chipwav::ym2203_note(s, 0.0, c, fnums[c], 4);
    }
    const int32_t periods[3] = {254, 202, 170};
    for (int32_t c = 0; c < 3; c++) {
        s.reg(0.0, 2 * c, periods[c] & 0xFF);
        s.reg(0.0, 2 * c + 1, periods[c] >> 8);
        s.reg(0.0, 8 + c, 12);
    }
    s.reg(0.0, 6, 10);
    s.reg(0.0, 7, 0x18);  // three tones, noise on channel A
    return {"bench", "", {SOUND_YM2203, &chipwav::ym2203_config()}, chipwav::ym2203_port, s.w, seconds};
}

void BM_Ym2203RealTime(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    const chipwav::Case c = busy_case(seconds);
    double emulated = 0.0;
    for (auto _ : state) {
        std::string error;
        const std::vector<int16_t> pcm = chipwav::render(c, 44100, error);
        if (pcm.empty()) {
            state.SkipWithError(error.c_str());
            break;
        }
        emulated += static_cast<double>(pcm.size()) / 44100.0;
    }
    state.counters["times_real_time"] = benchmark::Counter(emulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Ym2203RealTime)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
