// The OPN chips with sample units and the LPC speech chips, rendered through
// the sound framework on a machine without CPUs at 44,100 Hz: a YM2610 with
// four FM channels, six ADPCM-A channels and a repeating delta-T sample; a
// YM2610B and a YM2608 with six FM channels and three SSG tones; a YM2612
// with five FM channels and its DAC written 8,000 times a second; a TMS5220
// and a VLM5030 speaking throughout. Reported as times real time.
#include <benchmark/benchmark.h>

#include "../tools/src/chipwav_cases.h"
#include "soundchips/ym2608.h"

namespace {

constexpr double kSeconds = 20.0;

// Picked by position in a case's channel list, not by channel number. Neighbours are about a
// semitone apart (1100 / 1038 = 1.06), so the voices play different notes.
const int32_t kFnums[6] = {1038, 1100, 1165, 1235, 1308, 1386};

void six_voices(chipwav::PortScript& s, const int32_t* channels, int32_t count) {
    for (int32_t i = 0; i < count; i++) chipwav::opn_voice(s, 0.0, channels[i], kFnums[i]);
}

// Each period is split over two registers, low byte first. All three fit in a byte, so the high
// halves are 0. The final 0x38 in the mixer leaves the tones on and the noise off.
void ssg_tones(chipwav::PortScript& s) {
    const int32_t periods[3] = {254, 202, 170};
    for (int32_t c = 0; c < 3; c++) {
        s.reg(0.0, 2 * c, periods[c] & 0xFF);
        s.reg(0.0, 2 * c + 1, periods[c] >> 8);
        s.reg(0.0, 8 + c, 12);
    }
    s.reg(0.0, 7, 0x38);
}

// YM2610: every ADPCM-A channel keyed again when it has ended.
void ym2610_rekey(int32_t) {
    // One bit per ADPCM-A channel that has reached its end address. With 0x05, channels 0 and 2
    // are started again and the other four play on undisturbed.
    const int32_t ended = YM2610_read(0, 2) & 0x3F;
    if (!ended) return;
    // Writing the mask clears those end flags and holds them down; the 0 that follows lets them
    // rise again, without which the next end would go unseen.
    YM2610_write(0, 0, 0x1C);
    YM2610_write(0, 1, ended);
    YM2610_write(0, 1, 0x00);
    YM2610_write(0, 2, 0x00);
    YM2610_write(0, 3, ended);
}

// The YM2610 lacks FM channels 0 and 3, hence the list 1, 2, 4, 5. The YM2610B takes the other
// branch and plays no samples.
chipwav::Case ym2610_case(int32_t type) {
    chipwav::PortScript s;
    if (type == SOUND_YM2610) {
        const int32_t ch[4] = {1, 2, 4, 5};
        six_voices(s, ch, 4);
        s.reg(0.0, 7, 0x3F);  // the SSG unused: tones and noise off
        s.reg(0.0, 0x01, 0x3F, 1);
        for (int32_t k = 0; k < 6; k++) {
            s.reg(0.0, 0x08 + k, 0xDA, 1);
            s.reg(0.0, 0x10 + k, 0, 1);
            s.reg(0.0, 0x18 + k, 0, 1);
            // Addresses count 256-byte units and the end unit is included: 0 to 17 is 4,608 bytes,
            // or 9,216 four-bit samples. That is far shorter than the run, so the channels need
            // keying again.
            s.reg(0.0, 0x20 + k, 17, 1);
            s.reg(0.0, 0x28 + k, 0, 1);
        }
        // Key-on comes after the addresses and levels, which the channels use once started.
        s.reg(0.0, 0x00, 0x3F, 1);
        s.reg(0.0, 0x11, 0xC0);
        s.reg(0.0, 0x14, 15);
        s.reg(0.0, 0x19, chipwav::DELTAT_DELTA & 0xFF);
        s.reg(0.0, 0x1A, chipwav::DELTAT_DELTA >> 8);
        s.reg(0.0, 0x1B, 0x80);
        s.reg(0.0, 0x10, 0x90);  // start, repeat
    } else {
        const int32_t ch[6] = {0, 1, 2, 3, 4, 5};
        six_voices(s, ch, 6);
        ssg_tones(s);
    }
    chipwav::Case c{"bench", "", {type, &chipwav::ym2610_config}, chipwav::ym2610_port, s.w, kSeconds};
    c.setup = [](MachineDescription& drv) {
        // The slot is put back after the shared setup, so the chip type chosen for this case
        // stands whatever the setup leaves there.
        const SoundSlot slot = drv.sound[0];
        chipwav::ym2610_setup(drv);
        drv.sound[0] = slot;
    };
    if (type == SOUND_YM2610) c.frame = ym2610_rekey;
    return c;
}

YM2608Config ym2608_config{1, 8000000, {25, 25}, {}, {}, {}, {}, {}, {}, {(100 << 16) | 100, 0}};
void ym2608_port(int32_t a, int32_t data) { YM2608_write(0, a, data); }

chipwav::Case ym2608_case() {
    chipwav::PortScript s;
    s.reg(0.0, 0x29, 0x80);  // six channels
    const int32_t ch[6] = {0, 1, 2, 3, 4, 5};
    six_voices(s, ch, 6);
    ssg_tones(s);
    return {"bench", "", {SOUND_YM2608, &ym2608_config}, ym2608_port, s.w, kSeconds};
}

chipwav::Case ym2612_case() {
    chipwav::PortScript s;
    const int32_t ch[5] = {0, 1, 2, 3, 4};
    for (int32_t i = 0; i < 5; i++) chipwav::opn_voice(s, 0.0, ch[i], chipwav::opn_fnum(440.0 + 40 * i, chipwav::YM2612_CLOCK));
    s.reg(0.0, 0x2B, 0x80);
    // The DAC register is selected once, then each sample is a lone data write. This must stay
    // behind the other register writes, since a later one would move the selection.
    s.w.push_back({0.0, 0, 0x2A});
    for (int32_t k = 0; k < static_cast<int32_t>(kSeconds * 8000); k++)
        s.w.push_back({k / 8000.0, 1, 128 + static_cast<int32_t>(100 * std::sin(k * 0.3))});
    return {"bench", "", {SOUND_YM2612, &chipwav::ym2612_config}, chipwav::ym2612_port, s.w, kSeconds};
}

chipwav::Case speech_case(const char* name) {
    const std::vector<chipwav::Case> cases = chipwav::opn_speech_cases();
    chipwav::Case c = *chipwav::find_case(cases, name);
    if (c.slot.sound_type == SOUND_TMS5220)
        c.setup = [](MachineDescription& drv) {
            chipwav::tms5220_setup(drv);
            // The phrase is sized at 40 speech frames a second plus 4 spare, 804 in all, so that
            // speech lasts the whole run.
            chipwav::tms5220_bytes() = chipwav::tms5220_phrase(static_cast<int32_t>(kSeconds * 40) + 4);
        };
    return c;
}

void BM_RealTime(benchmark::State& state, chipwav::Case (*make)()) {
    const chipwav::Case c = make();
    double seconds = 0.0;
    for (auto _ : state) {
        std::string error;
        const std::vector<int16_t> pcm = chipwav::render(c, 44100, error, kSeconds);
        // A full render is 20 × 44,100 = 882,000 samples; any other length ends the benchmark
        // before its time is counted.
        if (pcm.size() != static_cast<size_t>(kSeconds * 44100)) {
            state.SkipWithError("the case did not render");
            break;
        }
        seconds += kSeconds;
    }
    // Rendered seconds divided by elapsed time: ten 20-second renders in 4 seconds give 50.
    state.counters["x_real_time"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(BM_RealTime, ym2610, [] { return ym2610_case(SOUND_YM2610); })
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RealTime, ym2610b, [] { return ym2610_case(SOUND_YM2610B); })
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RealTime, ym2608, ym2608_case)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RealTime, ym2612, ym2612_case)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RealTime, tms5220, [] { return speech_case("tms5220_phrase"); })
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RealTime, vlm5030, [] { return speech_case("vlm5030_phrase"); })
    ->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
