// chipwav CASE OUT.wav [RATE]: plays a named register script for one sound
// chip on a machine without CPUs, through the sound framework and the
// mixer of the headless device, and writes what came out as a 16-bit mono
// WAV file (default 44,100 Hz). `chipwav list` names the cases.
//
// Each case keeps every voice or channel of its chip busy with one tone,
// encoded for the chip the way a board's data would be, so the file can be
// listened to and its pitch measured.
//
// A test tool, not part of the program. The tests and the benchmarks build
// it without main (CHIPWAV_NO_MAIN) and call chipwav_render.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ceshell/platform.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "core/timer.h"
#include "device/device_headless.h"
#include "soundchips/adpcm.h"
#include "soundchips/hc55516.h"
#include "soundchips/k007232.h"
#include "soundchips/k051649.h"
#include "soundchips/msm5205.h"
#include "soundchips/upd7759.h"

namespace chipwav {

constexpr double PI = 3.14159265358979323846;
constexpr float FPS = 60.0f;

struct Case {
    const char* name;
    const char* what;
    double seconds;
    double hz;                           // the tone's frequency
    void (*setup)(MachineDescription&);  // the sound slot and the sample ROMs
    void (*begin)();                     // after the sound start
    void (*frame)(int32_t f);            // at the start of every frame, or null
};

// ---- OKI ADPCM (ADPCM, OKIM6295, MSM5205) --------------------------------

struct OkiModel {
    int32_t signal = 0, step = 0;
    int32_t diff[OKI_ADPCM_STEPS * 16];
    OkiModel() { oki_adpcm_build_table(diff); }
    int32_t after(int32_t v) const {
        int32_t s = signal + diff[step * 16 + v];
        return s > 2047 ? 2047 : s < -2048 ? -2048 : s;
    }
    void apply(int32_t v) {
        signal = after(v);
        step += oki_adpcm_index_shift[v & 7];
        step = step > 48 ? 48 : step < 0 ? 0 : step;
    }
    // The code that comes closest to `target`, applied.
    int32_t encode(int32_t target) {
        int32_t best = 0, best_error = 1 << 30;
        for (int32_t v = 0; v < 16; v++) {
            const int32_t e = std::abs(after(v) - target);
            if (e < best_error) best = v, best_error = e;
        }
        apply(best);
        return best;
    }
};

// `codes` codes of a sine of `hz` at `rate` codes a second, two a byte.
std::vector<uint8_t> oki_sine(int32_t codes, double hz, int32_t rate, int32_t amplitude, int32_t first_signal) {
    OkiModel m;
    m.signal = first_signal;
    std::vector<uint8_t> bytes(static_cast<size_t>(codes / 2), 0);
    for (int32_t k = 0; k < codes; k++) {
        const int32_t v = m.encode(static_cast<int32_t>(amplitude * std::sin(2 * PI * hz * k / rate)));
        bytes[static_cast<size_t>(k / 2)] |= static_cast<uint8_t>((k & 1) ? v : v << 4);
    }
    return bytes;
}

constexpr int32_t ADPCM_RATE = 8000;
constexpr double ADPCM_HZ = 400.0;  // 20 codes a cycle
constexpr int32_t ADPCM_CODES = 16000;

ADPCMConfig adpcm_config{8, ADPCM_RATE, static_cast<int32_t>(MEMREGION_SOUND1), nullptr,
                         {12, 12, 12, 12, 12, 12, 12, 12}};

void adpcm_setup(MachineDescription& drv) {
    const std::vector<uint8_t> data = oki_sine(ADPCM_CODES, ADPCM_HZ, ADPCM_RATE, 1500, -2);
    memory_region_create(MEMREGION_SOUND1, static_cast<int32_t>(data.size()));
    std::memcpy(memory_region_base(MEMREGION_SOUND1), data.data(), data.size());
    drv.sound[0] = {SOUND_ADPCM, &adpcm_config};
}

void adpcm_frame(int32_t) {
    for (int32_t v = 0; v < 8; v++)
        if (!ADPCM_playing(v)) ADPCM_play_range(v, 0, ADPCM_CODES - 2);
}

OKIM6295Config oki_config{2, {ADPCM_RATE, ADPCM_RATE}, {static_cast<int32_t>(MEMREGION_SOUND1),
                                                       static_cast<int32_t>(MEMREGION_SOUND1)}, {12, 12}};

void oki_setup(MachineDescription& drv) {
    const std::vector<uint8_t> data = oki_sine(ADPCM_CODES, ADPCM_HZ, ADPCM_RATE, 1500, -2);
    const int32_t start = 0x400;
    const int32_t stop = start + static_cast<int32_t>(data.size()) - 1;
    memory_region_create(MEMREGION_SOUND1, stop + 2);
    uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    std::memcpy(rom + start, data.data(), data.size());
    const uint8_t entry[8] = {0, static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start), 0,
                              static_cast<uint8_t>(stop >> 8), static_cast<uint8_t>(stop), 0, 0};
    std::memcpy(rom + 8, entry, sizeof entry);  // phrase 1
    drv.sound[0] = {SOUND_OKIM6295, &oki_config};
}

void oki_frame(int32_t) {
    for (int32_t chip = 0; chip < 2; chip++) {
        const int32_t idle = ~OKIM6295_status_r(chip) & 15;
        if (!idle) continue;
        OKIM6295_data_w(chip, 0x81);
        OKIM6295_data_w(chip, idle << 4);  // volume code 0
    }
}

// MSM5205: the board's callback encodes the next code of the tone for the
// chip, 8,000 a second.
OkiModel msm_models[MAX_MSM5205];
int32_t msm_clocks[MAX_MSM5205];

void msm_feed(int32_t chip) {
    const double t = static_cast<double>(msm_clocks[chip]++) / ADPCM_RATE;
    MSM5205_data_nibble_w(chip, msm_models[chip].encode(static_cast<int32_t>(1500 * std::sin(2 * PI * ADPCM_HZ * t))));
}

MSM5205Config msm_config{4, 384000, {msm_feed, msm_feed, msm_feed, msm_feed},
                         {MSM5205_S48_4B, MSM5205_S48_4B, MSM5205_S48_4B, MSM5205_S48_4B}, {20, 20, 20, 20}};

void msm_setup(MachineDescription& drv) {
    for (int32_t i = 0; i < MAX_MSM5205; i++) {
        msm_models[i] = OkiModel{};
        msm_clocks[i] = 0;
    }
    drv.sound[0] = {SOUND_MSM5205, &msm_config};
}

// ---- uPD7759 ---------------------------------------------------------------

struct UpdModel {
    int32_t signal = 0, step = 0;
    static constexpr int32_t ADJUST[16] = {0, 1, 2, 3, 6, 7, 10, 15, 0, 15, 10, 7, 6, 3, 2, 1};
    static int32_t diff(int32_t n, int32_t v) {
        const int32_t s = 6 * (n + 1) * (n + 1);
        const int32_t m = ((v >> 2) & 1) * s + ((v >> 1) & 1) * (s / 2) + (v & 1) * (s / 4) + s / 8;
        return (v & 8) ? -m : m;
    }
    void next(int32_t v, int32_t& st, int32_t& sig) const {
        st = step - (step + 7) / 8 + ADJUST[v];
        st = st < 0 ? 0 : st > 32 ? 32 : st;
        sig = signal - (signal + 7) / 8 + diff(st, v);
        sig = sig > 32767 ? 32767 : sig < -32767 ? -32767 : sig;
    }
    int32_t encode(int32_t target) {
        int32_t best = 0, best_error = 1 << 30;
        for (int32_t v = 0; v < 16; v++) {
            int32_t st, sig;
            next(v, st, sig);
            if (std::abs(sig - target) < best_error) best = v, best_error = std::abs(sig - target);
        }
        next(best, step, signal);
        return best;
    }
};

UPD7759Config upd_config{2, 640000, {25, 25}, {static_cast<int32_t>(MEMREGION_SOUND1),
                                              static_cast<int32_t>(MEMREGION_SOUND1)},
                         UPD7759_STANDARD_MODE, {nullptr, nullptr}};

void upd_setup(MachineDescription& drv) {
    // One sample at 0x10: a zero byte, the 8,000 Hz header, then the tone.
    const int32_t start = 0x10, bytes = 4000;
    memory_region_create(MEMREGION_SOUND1, start + bytes + 2);
    uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    const uint8_t table[] = {0, 0x5A, 0xA5, 0x69, 0x55, 0, start / 2};
    std::memcpy(rom, table, sizeof table);
    rom[start] = 0x00;
    rom[start + 1] = 0x53;
    UpdModel m;
    for (int32_t v : {0, 0, 5, 3}) {  // the header's codes move the level too
        int32_t st, sig;
        m.next(v, st, sig);
        m.step = st;
        m.signal = sig;
    }
    for (int32_t k = 4; k < 2 * bytes; k++) {
        const int32_t v = m.encode(static_cast<int32_t>(12000 * std::sin(2 * PI * ADPCM_HZ * k / 8000)));
        rom[start + k / 2] |= static_cast<uint8_t>((k & 1) ? v : v << 4);
    }
    drv.sound[0] = {SOUND_UPD7759, &upd_config};
}

void upd_frame(int32_t) {
    for (int32_t chip = 0; chip < 2; chip++) {
        if (!upd7759_busy_line_r(chip)) continue;
        upd7759_message_w(chip, 0);
        upd7759_start_line_w(chip, 0);
    }
}

// ---- K007232 ---------------------------------------------------------------

K007232Config k7232_config{3, {static_cast<int32_t>(MEMREGION_SOUND1), static_cast<int32_t>(MEMREGION_SOUND1),
                               static_cast<int32_t>(MEMREGION_SOUND1)},
                           {15 | (15 << 16), 15 | (15 << 16), 15 | (15 << 16)}, {nullptr, nullptr, nullptr}};
constexpr int32_t K7232_CODE = 448;  // 7850 x 440 / 220 x 0.895 bytes a second, 32 a cycle

void k7232_setup(MachineDescription& drv) {
    // Eight cycles of 32 bytes, then the end byte; played looping.
    memory_region_create(MEMREGION_SOUND1, 257);
    uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    for (int32_t i = 0; i < 256; i++) rom[i] = static_cast<uint8_t>(64 + std::lround(60 * std::sin(2 * PI * i / 32)));
    rom[256] = 0x80;
    drv.sound[0] = {SOUND_K007232, &k7232_config};
}

void k7232_begin() {
    for (int32_t chip = 0; chip < 3; chip++) {
        for (int32_t ch = 0; ch < 2; ch++) {
            const int32_t r = 6 * ch;
            K007232_register_w(r + 0, K7232_CODE & 0xFF, chip);
            K007232_register_w(r + 1, K7232_CODE >> 8, chip);
            for (int32_t k = 2; k < 5; k++) K007232_register_w(r + k, 0, chip);
        }
        K007232_register_w(13, 3, chip);
        K007232_register_w(5, 0, chip);
        K007232_register_w(11, 0, chip);
    }
}

// ---- HC55516 ---------------------------------------------------------------

HC55516Config cvsd_config{4, {25, 25, 25, 25}};
CvsdDecoder cvsd_models[MAX_HC55516];
int32_t cvsd_clocks = 0;

// 16,000 bits a second to each chip, each the one that lands nearer the tone.
void cvsd_tick(int32_t) {
    const double t = static_cast<double>(++cvsd_clocks) / 16000.0;
    const int32_t target = static_cast<int32_t>(12000 * std::sin(2 * PI * ADPCM_HZ * t));
    for (uint32_t chip = 0; chip < MAX_HC55516; chip++) {
        CvsdDecoder one = cvsd_models[chip], zero = cvsd_models[chip];
        const int32_t up = hc55516_edge_step(one, 1), down = hc55516_edge_step(zero, 0);
        const int32_t bit = std::abs(up - target) <= std::abs(down - target) ? 1 : 0;
        cvsd_models[chip] = bit ? one : zero;
        HC55516_digit_clock_clear_w(chip, static_cast<uint32_t>(bit));
        HC55516_clock_set_w(chip, 0);
    }
}

void cvsd_setup(MachineDescription& drv) {
    for (CvsdDecoder& d : cvsd_models) d = CvsdDecoder{};
    cvsd_clocks = 0;
    drv.sound[0] = {SOUND_HC55516, &cvsd_config};
}

void cvsd_begin() { timer_arm_repeating(1.0 / 16000.0, 0, cvsd_tick); }

// ---- K051649 ---------------------------------------------------------------

K051649Config scc_config{1789772, 100};
constexpr int32_t SCC_PITCH = 254;  // 1,789,772 / (16 x 254) = 440.4 Hz

void scc_setup(MachineDescription& drv) {
    K051649_clear_channels();
    drv.sound[0] = {SOUND_K051649, &scc_config};
}

void scc_begin() {
    for (uint32_t ch = 0; ch < 5; ch++) {
        for (uint32_t i = 0; i < 32; i++)
            K051649_wave_w(32 * ch + i, static_cast<uint32_t>(std::lround(100 * std::sin(2 * PI * i / 32))) & 0xFF);
        K051649_level_w(ch, 15);
    }
    for (uint32_t ch = 0; ch < 5; ch++) {
        K051649_pitch_w(2 * ch, SCC_PITCH & 0xFF);
        K051649_pitch_w(2 * ch + 1, SCC_PITCH >> 8);
    }
    K051649_key_w(0, 0x1F);
}

const Case cases[] = {
    {"adpcm", "8 ADPCM voices, a 400 Hz tone at 8,000 codes a second", 1.0, ADPCM_HZ, adpcm_setup, nullptr,
     adpcm_frame},
    {"oki6295", "2 OKIM6295 chips, 4 voices each, a 400 Hz phrase at volume code 0", 1.0, ADPCM_HZ, oki_setup,
     nullptr, oki_frame},
    {"msm5205", "4 MSM5205 chips fed 8,000 codes a second by their callbacks, 400 Hz", 1.0, ADPCM_HZ, msm_setup,
     nullptr, nullptr},
    {"upd7759", "2 uPD7759 chips in standard mode, a 400 Hz sample at 8,000 Hz", 1.0, ADPCM_HZ, upd_setup, nullptr,
     upd_frame},
    {"k007232", "3 K007232 chips, both channels looping a sine, code 448 (439 Hz)", 1.0,
     7850.0 * (28160 / (512 - K7232_CODE)) / 220.0 * 0.895 / 32.0, k7232_setup, k7232_begin, nullptr},
    {"hc55516", "4 HC55516 chips clocked 16,000 times a second, 400 Hz", 1.0, ADPCM_HZ, cvsd_setup, cvsd_begin,
     nullptr},
    {"k051649", "5 K051649 channels, a sine at pitch 254 (440 Hz)", 1.0, 1789772.0 / (16.0 * SCC_PITCH), scc_setup,
     scc_begin, nullptr},
};

const Case* find_case(const char* name) {
    for (const Case& c : cases)
        if (std::strcmp(c.name, name) == 0) return &c;
    return nullptr;
}

// Moves emulated time to `t` seconds through the timers.
void advance_to(double t) {
    const double now = timer_current_time();
    if (t <= now) return;
    timer_arm_once(t - now, 0, nullptr);
    int32_t cpu = 0, cycles = 0;
    while (timer_current_time() < t - 1e-12)
        if (timer_schedule_cpu(&cpu, &cycles)) timer_update_cpu(cpu, cycles);
}

}  // namespace chipwav

// Renders a case for `seconds` (the case's own length when 0) at `rate`;
// the samples the mixer handed to the device go to `pcm`. 0 on success.
int chipwav_render(const char* name, int32_t rate, double seconds, std::vector<int16_t>& pcm) {
    using namespace chipwav;
    const Case* c = find_case(name);
    if (!c) return 2;
    static MachineDescription drv;
    static GameEntry game;
    drv = MachineDescription{};
    drv.frames_per_second = FPS;
    game = GameEntry{};
    game.name = "chipwav";
    game.drv = &drv;
    headless_reset();
    Machine->drv = &drv;
    Machine->gamedrv = &game;
    Machine->sample_rate = rate;
    port_options_get()->sound = 1;
    if (host_startup() != 0) return 1;
    cpu_interface_init();
    c->setup(drv);
    int result = 0;
    if (sound_system_start() != 0) {
        result = 1;
    } else {
        if (c->begin) c->begin();
        const double start = timer_current_time();
        const int32_t frames = static_cast<int32_t>(std::lround((seconds > 0 ? seconds : c->seconds) * FPS));
        for (int32_t f = 0; f < frames; f++) {
            if (c->frame) c->frame(f);
            advance_to(start + (f + 1) / static_cast<double>(FPS));
            sound_system_update();
        }
        pcm = headless_audio();
        sound_system_stop();
    }
    memory_region_free_all();
    host_shutdown();
    return result;
}

// Writes 16-bit mono PCM as a WAV file, whole: a temporary file, then renamed.
bool chipwav_write(const char* path, const std::vector<int16_t>& pcm, int32_t rate) {
    const std::string temp = std::string(path) + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    auto u32 = [&](uint32_t v) {
        const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [&](uint16_t v) {
        const uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    const uint32_t data_bytes = static_cast<uint32_t>(pcm.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + data_bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(data_bytes);
    for (int16_t s : pcm) u16(static_cast<uint16_t>(s));
    const bool ok = std::ferror(f) == 0;
    if (std::fclose(f) != 0 || !ok || std::rename(temp.c_str(), path) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

int chipwav_main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "list") == 0) {
        for (const chipwav::Case& c : chipwav::cases) std::printf("%-10s %s\n", c.name, c.what);
        return 0;
    }
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: chipwav CASE OUT.wav [RATE]   (chipwav list: the cases)\n");
        return 2;
    }
    const long rate = argc == 4 ? std::strtol(argv[3], nullptr, 10) : 44100;
    if (rate < 8000 || rate > 192000) {
        std::fprintf(stderr, "chipwav: rate %s is outside 8000-192000\n", argv[3]);
        return 2;
    }
    if (!chipwav::find_case(argv[1])) {
        std::fprintf(stderr, "chipwav: no case %s (chipwav list: the cases)\n", argv[1]);
        return 2;
    }
    std::vector<int16_t> pcm;
    if (chipwav_render(argv[1], static_cast<int32_t>(rate), 0.0, pcm) != 0) {
        std::fprintf(stderr, "chipwav: the sound of case %s did not start\n", argv[1]);
        return 1;
    }
    if (!chipwav_write(argv[2], pcm, static_cast<int32_t>(rate))) {
        std::fprintf(stderr, "chipwav: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

#ifndef CHIPWAV_NO_MAIN
int main(int argc, char** argv) { return chipwav_main(argc, argv); }
#endif
