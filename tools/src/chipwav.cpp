// chipwav CASE OUT.wav [RATE]: plays a named register script for one sound
// chip on a machine without CPUs, through the sound framework and the mixer
// (emulated time moved by timers alone, a sound update at every frame end),
// and writes what the headless device received as a 16-bit mono WAV file.
// RATE is the output rate in Hz (default 44,100; 8,000 to 96,000).
//
// A test tool, not part of the program. `chipwav list` prints the cases.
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
#include "core/memory.h"
#include "core/sndintrf.h"
#include "core/timer.h"
#include "device/device_headless.h"
#include "soundchips/ym2151.h"
#include "soundchips/ym2413.h"
#include "soundchips/ym3812.h"

namespace {

// One register write at a time in seconds from the start.
struct Step {
    double time;
    int32_t reg;
    int32_t data;
};

struct Case {
    const char* name;
    const char* what;
    int32_t sound_type;
    const void* config;
    mem_write_handler address_w;
    mem_write_handler data_w;
    double seconds;
    std::vector<Step> (*script)();
};

YM2151Config ym2151_config = {1, 3579545, {0x00640064}, {}, {}};
YM3812Config ym3812_config = {1, 4000000, {100}, {}};
YM3812Config ym2413_config = {1, 3579545, {100}, {}};

// YM2151: channel 0, algorithm 7, only C2 heard (KC 0x4A, 439.96 Hz), with
// a gentle amplitude LFO on the other channel keyed alongside for a second.
std::vector<Step> ym2151_note() {
    std::vector<Step> s;
    auto w = [&](int32_t reg, int32_t data) { s.push_back({0.0, reg, data}); };
    w(0x20, 0xC7);
    w(0x28, 0x4A);
    for (int32_t op = 0; op < 32; op += 8) {
        w(0x40 + op, 0x01);
        w(0x60 + op, op == 24 ? 0x08 : 0x7F);
        w(0x80 + op, 0x1F);
        w(0xA0 + op, 0x00);
        w(0xC0 + op, 0x00);
        w(0xE0 + op, 0x0F);
    }
    w(0x08, 0x40);
    s.push_back({1.8, 0x08, 0x00});
    return s;
}

// F-numbers of C4 to C5 at block 4 on a 4 MHz OPL: F = f x 2^20 x 72 / (clock x 16).
constexpr int32_t scale_fnum[8] = {309, 346, 389, 412, 462, 519, 583, 617};

// YM3812: channel 0, a sine carrier (modulator silent), eight notes of a C
// major scale, 0.25 s each, each keyed on for 0.2 s.
std::vector<Step> ym3812_scale() {
    std::vector<Step> s;
    auto w = [&](double t, int32_t reg, int32_t data) { s.push_back({t, reg, data}); };
    w(0, 0x01, 0x20);
    w(0, 0x20, 0x01);
    w(0, 0x23, 0x21);  // MUL 1, sustained
    w(0, 0x40, 0x3F);
    w(0, 0x43, 0x04);
    w(0, 0x60, 0x00);
    w(0, 0x63, 0xF2);
    w(0, 0x80, 0x00);
    w(0, 0x83, 0x26);
    w(0, 0xC0, 0x01);
    for (int32_t n = 0; n < 8; n++) {
        const double t = 0.25 * n;
        w(t, 0xA0, scale_fnum[n] & 0xFF);
        w(t, 0xB0, 0x20 | (4 << 2) | (scale_fnum[n] >> 8));
        w(t + 0.2, 0xB0, (4 << 2) | (scale_fnum[n] >> 8));
    }
    return s;
}

// YM3526 rhythm mode: a held bass drum (channel 6, F-number 519 block 3 =
// 219.98 Hz; its modulator at attack rate 0 stays silent) for the first
// second, then snare, hi-hat, tom and cymbal hits.
std::vector<Step> ym3526_drums() {
    std::vector<Step> s;
    auto w = [&](double t, int32_t reg, int32_t data) { s.push_back({t, reg, data}); };
    // Bass drum: modulator slot 0x10, carrier 0x13.
    w(0, 0x30, 0x01);
    w(0, 0x33, 0x21);
    w(0, 0x50, 0x3F);
    w(0, 0x53, 0x00);
    w(0, 0x70, 0x00);
    w(0, 0x73, 0xF0);
    w(0, 0x93, 0x06);
    w(0, 0xA6, 519 & 0xFF);
    w(0, 0xB6, (3 << 2) | (519 >> 8));
    // Snare and hi-hat (channel 7), tom and cymbal (channel 8).
    for (int32_t off : {0x11, 0x14, 0x12, 0x15}) {
        w(0, 0x20 + off, 0x01);
        w(0, 0x40 + off, 0x04);
        w(0, 0x60 + off, 0xF7);
        w(0, 0x80 + off, 0x57);
    }
    w(0, 0xA7, 0x50);
    w(0, 0xB7, 0x09);
    w(0, 0xA8, 0xC0);
    w(0, 0xB8, 0x05);
    w(0, 0xBD, 0x30);
    w(1.0, 0xBD, 0x20);
    for (int32_t k = 0; k < 4; k++) {
        const double t = 1.1 + 0.2 * k;
        const int32_t drum = (k & 1) ? 0x2C : 0x29;  // snare + tom, or snare + hi-hat
        w(t, 0xBD, drum);
        w(t + 0.1, 0xBD, 0x20);
    }
    w(1.9, 0xBD, 0x22);  // cymbal
    return s;
}

// YM2413: instrument 7 on channel 0, F-number 290 block 5 (440.0 Hz at
// 3,579,545 Hz), held for 1.5 s.
std::vector<Step> ym2413_instrument() {
    std::vector<Step> s;
    auto w = [&](double t, int32_t reg, int32_t data) { s.push_back({t, reg, data}); };
    w(0, 0x30, 0x70);
    w(0, 0x10, 290 & 0xFF);
    w(0, 0x20, 0x10 | (5 << 1) | (290 >> 8));
    w(1.5, 0x20, (5 << 1) | (290 >> 8));
    return s;
}

const Case cases[] = {
    {"ym2151-note", "YM2151: held A at 439.96 Hz", SOUND_YM2151, &ym2151_config, YM2151_register_port_0_w,
     YM2151_data_port_0_w, 2.0, ym2151_note},
    {"ym3812-scale", "YM3812: C major scale C4-C5, 0.25 s a note", SOUND_YM3812, &ym3812_config,
     YM3812_address_0_w, YM3812_data_0_w, 2.0, ym3812_scale},
    {"ym3526-drums", "YM3526: held bass drum at 219.98 Hz, then drum hits", SOUND_YM3526, &ym3812_config,
     YM3812_address_0_w, YM3812_data_0_w, 2.2, ym3526_drums},
    {"ym2413-instrument", "YM2413: instrument 7 at 440.0 Hz", SOUND_YM2413, &ym2413_config, YM2413_address_0_w,
     YM2413_data_0_w, 2.0, ym2413_instrument},
};

void put16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Writes the file whole: a temporary file first, then renamed.
bool write_wav(const char* path, const std::vector<int16_t>& pcm, int32_t rate) {
    std::string out = "RIFF";
    const uint32_t data_bytes = static_cast<uint32_t>(pcm.size() * 2);
    put32(out, 36 + data_bytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<uint32_t>(rate));
    put32(out, static_cast<uint32_t>(rate) * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, data_bytes);
    for (int16_t s : pcm) put16(out, static_cast<uint16_t>(s));
    const std::string tmp = std::string(path) + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    if (std::fclose(f) != 0 || !ok || std::rename(tmp.c_str(), path) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

// Moves emulated time to t (absolute seconds) through a timer.
void advance_to(double t) {
    const double now = timer_current_time();
    if (t <= now) return;
    timer_arm_once(t - now, 0, nullptr);
    int32_t cpu = 0, cycles = 0;
    while (timer_current_time() < t - 1e-12)
        if (timer_schedule_cpu(&cpu, &cycles)) timer_update_cpu(cpu, cycles);
}

MachineDescription machine;
GameEntry game;

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "list") == 0) {
        for (const Case& c : cases) std::printf("%-18s %s\n", c.name, c.what);
        return 0;
    }
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: chipwav CASE OUT.wav [RATE]   (chipwav list: the cases)\n");
        return 2;
    }
    const Case* chosen = nullptr;
    for (const Case& c : cases)
        if (std::strcmp(argv[1], c.name) == 0) chosen = &c;
    if (!chosen) {
        std::fprintf(stderr, "chipwav: no case named %s (chipwav list: the cases)\n", argv[1]);
        return 2;
    }
    int32_t rate = 44100;
    if (argc == 4) {
        char* end = nullptr;
        const long r = std::strtol(argv[3], &end, 10);
        if (!end || *end != '\0' || r < 8000 || r > 96000) {
            std::fprintf(stderr, "chipwav: rate %s: give 8000 to 96000 Hz\n", argv[3]);
            return 2;
        }
        rate = static_cast<int32_t>(r);
    }

    // A machine without CPUs on the headless device, sound on.
    headless_reset();
    machine.frames_per_second = 60.0f;
    machine.sound[0] = {chosen->sound_type, chosen->config};
    game.name = "chipwav";
    game.drv = &machine;
    Machine->drv = &machine;
    Machine->gamedrv = &game;
    Machine->sample_rate = rate;
    core_options.opl_emulated = 1;
    port_options_get()->sound = 1;
    if (host_startup() != 0) {
        std::fprintf(stderr, "chipwav: the platform did not start\n");
        return 1;
    }
    cpu_interface_init();
    const double base = timer_current_time();
    if (sound_system_start() != 0) {
        std::fprintf(stderr, "chipwav: %s did not start\n", chosen->name);
        host_shutdown();
        return 1;
    }

    const std::vector<Step> script = chosen->script();
    const double frame = 1.0 / machine.frames_per_second;
    const int frames = static_cast<int>(chosen->seconds / frame + 0.5);
    size_t next = 0;
    for (int f = 0; f < frames; f++) {
        const double end = base + (f + 1) * frame;
        while (next < script.size() && base + script[next].time < end) {
            advance_to(base + script[next].time);
            chosen->address_w(0, static_cast<uint32_t>(script[next].reg));
            chosen->data_w(0, static_cast<uint32_t>(script[next].data));
            next++;
        }
        advance_to(end);
        sound_system_update();
    }
    sound_system_stop();
    const std::vector<int16_t> pcm = headless_audio();
    const int32_t got_rate = headless_audio_rate();
    host_shutdown();

    if (!write_wav(argv[2], pcm, got_rate)) {
        std::fprintf(stderr, "chipwav: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s: %zu samples at %d Hz\n", argv[2], pcm.size(), got_rate);
    return 0;
}
