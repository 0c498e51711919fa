// Sample-player chips rendered through the sound framework on a machine
// without CPUs at 44,100 Hz, every voice or channel busy (the chipwav cases:
// MSM5205 fed by its callbacks at 8,000 codes a second, HC55516 clocked
// 16,000 times a second by a timer). Reported as times real time.
#include <benchmark/benchmark.h>

#include "../tools/src/chipwav_cases.h"
#include "../tools/src/chipwav_machine_sources.h"

namespace {

constexpr double kSeconds = 20.0;

void BM_ChipRealTime(benchmark::State& state, const char* name) {
    const std::vector<chipwav::Case> cases = chipwav::all_cases();
    const chipwav::Case* c = chipwav::find_case(cases, name);
    double seconds = 0.0;
    for (auto _ : state) {
        std::string error;
        const std::vector<int16_t> pcm = c ? chipwav::render(*c, 44100, error, kSeconds) : std::vector<int16_t>{};
        if (pcm.size() != static_cast<size_t>(kSeconds * 44100)) {
            state.SkipWithError("the case did not render");
            break;
        }
        seconds += kSeconds;
    }
    state.counters["x_real_time"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(BM_ChipRealTime, adpcm, "adpcm")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ChipRealTime, oki6295, "oki6295")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ChipRealTime, msm5205, "msm5205")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ChipRealTime, upd7759, "upd7759")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ChipRealTime, k007232, "k007232")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ChipRealTime, hc55516, "hc55516")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ChipRealTime, k051649, "k051649")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
