// Named register scripts for one sound chip, run on a machine without CPUs
// through the sound framework on the headless device: the machine's sound
// slot holds the chip, emulated time moves by timers alone, each write lands
// at its time in the frame, and the mixer's output is what the device
// captured. chipwav writes it as a WAV file; the tests measure it.
//
// Header-only so that the tool and the tests compile the same cases.
#pragma once
#include <cmath>
#include <cstdint>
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
#include "soundchips/ym2151.h"
#include "soundchips/ym2203.h"
#include "soundchips/ym2413.h"
#include "soundchips/ym3812.h"

namespace chipwav {

// One write to the chip at `time` seconds from the start: a = 0 address, 1 data.
struct Write {
    double time;
    int32_t a;
    int32_t data;
};

struct Case {
    std::string name;
    std::string about;
    SoundSlot slot;
    void (*write)(int32_t a, int32_t data);  // the chip's port
    std::vector<Write> script;
    double seconds;  // length of the recording
    // Chips a board feeds rather than programs (sample players, speech) use
    // these instead of, or beside, the script: `setup` fills the sound slot
    // and the sample ROMs before the sound start, `begin` runs after it,
    // `frame` at the start of every frame. `hz` is the tone the case plays
    // (0 when the case has no single pitch).
    void (*setup)(MachineDescription&) = nullptr;
    void (*begin)() = nullptr;
    void (*frame)(int32_t f) = nullptr;
    double hz = 0.0;
    // A case that runs a whole test machine through the launcher instead of
    // a script renders itself: `machine` returns `seconds` of its PCM (empty,
    // with the error set, on failure) at the launcher's `machine_rate`.
    std::vector<int16_t> (*machine)(double seconds, std::string& error) = nullptr;
    int32_t machine_rate = 0;
};

// ---- YM2203 ----

constexpr int32_t YM2203_CLOCK = 3579545;

inline void ym2203_port(int32_t a, int32_t data) { YM2203_write(0, a, data); }

inline YM2203Config& ym2203_config() {
    static YM2203Config cfg = [] {
        YM2203Config c{};
        c.ssg.count = 1;
        c.ssg.clock = YM2203_CLOCK;
        // FM stream at full level, the SSG's streams at a quarter.
        c.ssg.level[0] = (100 << 16) | 25;
        return c;
    }();
    return cfg;
}

struct Script {
    std::vector<Write> w;
    void reg(double t, int32_t r, int32_t v) {
        w.push_back({t, 0, r});
        w.push_back({t, 1, v});
    }
};

// F-number of a frequency at a block: f = fnum x (clock / 72) x 2^(block - 21).
inline int32_t ym2203_fnum(double hz, int32_t block) {
    return static_cast<int32_t>(std::lround(hz * std::ldexp(1.0, 21 - block) / (YM2203_CLOCK / 72.0)));
}

// A voice on channel c: every operator at multiple 1 with the total levels
// given (register order: operators 1, 3, 2, 4), full attack, no decay, the
// fastest release; the algorithm, and feedback fb on operator 1.
inline void ym2203_voice(Script& s, double t, int32_t c, int32_t algorithm, int32_t fb, const int32_t tl[4]) {
    for (int32_t slot = 0; slot < 4; slot++) {
        const int32_t off = c + 4 * slot;
        s.reg(t, 0x30 + off, 0x01);  // MUL 1, DT 0
        s.reg(t, 0x40 + off, tl[slot]);
        s.reg(t, 0x50 + off, 0x1F);  // AR 31
        s.reg(t, 0x60 + off, 0x00);
        s.reg(t, 0x70 + off, 0x00);
        s.reg(t, 0x80 + off, 0x0F);  // SL 0, RR 15
    }
    s.reg(t, 0xB0 + c, (fb << 3) | algorithm);
}

inline void ym2203_note(Script& s, double t, int32_t c, int32_t fnum, int32_t block) {
    s.reg(t, 0xA4 + c, (block << 3) | (fnum >> 8));
    s.reg(t, 0xA0 + c, fnum & 0xFF);
    s.reg(t, 0x28, 0xF0 | c);
}

inline void ym2203_key_off(Script& s, double t, int32_t c) { s.reg(t, 0x28, c); }

// For algorithm 4 (operators 1 -> 2 and 3 -> 4, 2 and 4 heard): operators 1
// and 2 silent, operator 4 lightly modulated by operator 3.
constexpr int32_t YM2203_SOFT_TL[4] = {0x7F, 0x30, 0x7F, 0x04};

inline std::vector<Case> ym2203_cases() {
    std::vector<Case> cases;
    const SoundSlot slot{SOUND_YM2203, &ym2203_config()};
    {
        Script s;
        ym2203_voice(s, 0.0, 0, 4, 0, YM2203_SOFT_TL);
        ym2203_note(s, 0.0, 0, 1160, 4);  // 439.99 Hz
        cases.push_back({"ym2203_note", "YM2203: A4 (F-number 1160, block 4) held for a second", slot, ym2203_port,
                         s.w, 1.0});
    }
    {
        // C major from C4 to C5, a quarter second a note, operator 1 heard
        // with feedback 5 (algorithm 7, the other operators silent).
        Script s;
        const int32_t tl[4] = {0x08, 0x7F, 0x7F, 0x7F};
        ym2203_voice(s, 0.0, 1, 7, 5, tl);
        const double notes[8] = {261.63, 293.66, 329.63, 349.23, 392.00, 440.00, 493.88, 523.25};
        for (int32_t i = 0; i < 8; i++) {
            const double t = 0.25 * i;
            if (i) ym2203_key_off(s, t, 1);
            ym2203_note(s, t, 1, ym2203_fnum(notes[i], 4), 4);
        }
        cases.push_back({"ym2203_scale", "YM2203: a C major scale with feedback 5, a quarter second a note", slot,
                         ym2203_port, s.w, 2.0});
    }
    {
        // FM on channel 2 with the SSG's channel A an octave below it, then
        // the SSG's noise joining on channel C for the last quarter second.
        // F-number 1161 (440.37 Hz) keeps the two in step for the second.
        Script s;
        ym2203_voice(s, 0.0, 2, 4, 0, YM2203_SOFT_TL);
        ym2203_note(s, 0.0, 2, 1161, 4);
        const int32_t period = 508;  // 1789772 / (16 x 508) = 220.19 Hz
        // The square's edges then fall a quarter of an FM cycle after the
        // FM's rising zero crossings, so the mix crosses zero once a cycle.
        const double ssg_on = 0.25 / 440.37;
        s.reg(ssg_on, 0, period & 0xFF);
        s.reg(ssg_on, 1, period >> 8);
        s.reg(ssg_on, 7, 0x3E);  // tone A only
        s.reg(ssg_on, 8, 12);
        s.reg(0.75, 6, 16);
        s.reg(0.75, 7, 0x1E);  // and noise on C
        s.reg(0.75, 10, 6);
        cases.push_back({"ym2203_fm_ssg", "YM2203: FM A4 with the SSG playing A3 and noise", slot, ym2203_port, s.w,
                         1.0});
    }
    return cases;
}

// ---- YM2151 and the OPL family ----

inline void ym2151_port(int32_t a, int32_t data) {
    if (a == 0) YM2151_register_port_0_w(0, static_cast<uint32_t>(data));
    else YM2151_data_port_0_w(0, static_cast<uint32_t>(data));
}
inline void ym3812_port(int32_t a, int32_t data) {
    if (a == 0) YM3812_address_0_w(0, static_cast<uint32_t>(data));
    else YM3812_data_0_w(0, static_cast<uint32_t>(data));
}
inline void ym2413_port(int32_t a, int32_t data) {
    if (a == 0) YM2413_address_0_w(0, static_cast<uint32_t>(data));
    else YM2413_data_0_w(0, static_cast<uint32_t>(data));
}

inline std::vector<Case> fm_cases() {
    static YM2151Config ym2151_config = {1, 3579545, {0x00640064}, {}, {}};
    static YM3812Config ym3812_config = {1, 4000000, {100}, {}};
    static YM3812Config ym2413_config = {1, 3579545, {100}, {}};
    std::vector<Case> cases;
    {
        // Channel 0, algorithm 7, only C2 heard (KC 0x4A, 439.96 Hz), keyed
        // for 1.8 s.
        Script s;
        s.reg(0, 0x20, 0xC7);
        s.reg(0, 0x28, 0x4A);
        for (int32_t op = 0; op < 32; op += 8) {
            s.reg(0, 0x40 + op, 0x01);
            s.reg(0, 0x60 + op, op == 24 ? 0x08 : 0x7F);
            s.reg(0, 0x80 + op, 0x1F);
            s.reg(0, 0xA0 + op, 0x00);
            s.reg(0, 0xC0 + op, 0x00);
            s.reg(0, 0xE0 + op, 0x0F);
        }
        s.reg(0, 0x08, 0x40);
        s.reg(1.8, 0x08, 0x00);
        cases.push_back({"ym2151-note", "YM2151: held A at 439.96 Hz", {SOUND_YM2151, &ym2151_config}, ym2151_port,
                         s.w, 2.0});
    }
    {
        // Channel 0, a sine carrier (modulator silent), eight notes of a C
        // major scale at block 4 on a 4 MHz OPL (F = f x 2^20 x 72 / clock),
        // 0.25 s each, each keyed on for 0.2 s.
        constexpr int32_t fnum[8] = {309, 346, 389, 412, 462, 519, 583, 617};
        Script s;
        s.reg(0, 0x01, 0x20);
        s.reg(0, 0x20, 0x01);
        s.reg(0, 0x23, 0x21);  // MUL 1, sustained
        s.reg(0, 0x40, 0x3F);
        s.reg(0, 0x43, 0x04);
        s.reg(0, 0x60, 0x00);
        s.reg(0, 0x63, 0xF2);
        s.reg(0, 0x80, 0x00);
        s.reg(0, 0x83, 0x26);
        s.reg(0, 0xC0, 0x01);
        for (int32_t n = 0; n < 8; n++) {
            const double t = 0.25 * n;
            s.reg(t, 0xA0, fnum[n] & 0xFF);
            s.reg(t, 0xB0, 0x20 | (4 << 2) | (fnum[n] >> 8));
            s.reg(t + 0.2, 0xB0, (4 << 2) | (fnum[n] >> 8));
        }
        cases.push_back({"ym3812-scale", "YM3812: C major scale C4-C5, 0.25 s a note", {SOUND_YM3812, &ym3812_config},
                         ym3812_port, s.w, 2.0});
    }
    {
        // Rhythm mode: a held bass drum (channel 6, F-number 519 block 3 =
        // 219.98 Hz; its modulator at attack rate 0 stays silent) for the
        // first second, then snare, hi-hat, tom and cymbal hits.
        Script s;
        s.reg(0, 0x30, 0x01);
        s.reg(0, 0x33, 0x21);
        s.reg(0, 0x50, 0x3F);
        s.reg(0, 0x53, 0x00);
        s.reg(0, 0x70, 0x00);
        s.reg(0, 0x73, 0xF0);
        s.reg(0, 0x93, 0x06);
        s.reg(0, 0xA6, 519 & 0xFF);
        s.reg(0, 0xB6, (3 << 2) | (519 >> 8));
        for (int32_t off : {0x11, 0x14, 0x12, 0x15}) {
            s.reg(0, 0x20 + off, 0x01);
            s.reg(0, 0x40 + off, 0x04);
            s.reg(0, 0x60 + off, 0xF7);
            s.reg(0, 0x80 + off, 0x57);
        }
        s.reg(0, 0xA7, 0x50);
        s.reg(0, 0xB7, 0x09);
        s.reg(0, 0xA8, 0xC0);
        s.reg(0, 0xB8, 0x05);
        s.reg(0, 0xBD, 0x30);
        s.reg(1.0, 0xBD, 0x20);
        for (int32_t k = 0; k < 4; k++) {
            const double t = 1.1 + 0.2 * k;
            s.reg(t, 0xBD, (k & 1) ? 0x2C : 0x29);  // snare + tom, or snare + hi-hat
            s.reg(t + 0.1, 0xBD, 0x20);
        }
        s.reg(1.9, 0xBD, 0x22);  // cymbal
        cases.push_back({"ym3526-drums", "YM3526: held bass drum at 219.98 Hz, then drum hits",
                         {SOUND_YM3526, &ym3812_config}, ym3812_port, s.w, 2.2});
    }
    {
        // Instrument 7 on channel 0, F-number 290 block 5, held for 1.5 s: on
        // a 3,579,545 Hz chip F x (clock / 72) x 2^(block - 19) = 879.98 Hz.
        Script s;
        s.reg(0, 0x30, 0x70);
        s.reg(0, 0x10, 290 & 0xFF);
        s.reg(0, 0x20, 0x10 | (5 << 1) | (290 >> 8));
        s.reg(1.5, 0x20, (5 << 1) | (290 >> 8));
        cases.push_back({"ym2413-instrument", "YM2413: instrument 7 at 879.98 Hz", {SOUND_YM2413, &ym2413_config},
                         ym2413_port, s.w, 2.0});
    }
    return cases;
}

}  // namespace chipwav

#include "chipwav_samples.h"
#include "chipwav_tones.h"
#include "chipwav_opn.h"
#include "chipwav_williams.h"
#include "chipwav_vector_boards.h"

namespace chipwav {

inline std::vector<Case> all_cases() {
    std::vector<Case> cases = fm_cases();
    for (Case& c : ym2203_cases()) cases.push_back(std::move(c));
    for (Case& c : sample_cases()) cases.push_back(std::move(c));
    for (Case& c : tone_cases()) cases.push_back(std::move(c));
    for (Case& c : opn_speech_cases()) cases.push_back(std::move(c));
    for (Case& c : williams_cases()) cases.push_back(std::move(c));
    for (Case& c : vector_board_cases()) cases.push_back(std::move(c));
    return cases;
}

inline const Case* find_case(const std::vector<Case>& cases, const std::string& name) {
    for (const Case& c : cases)
        if (c.name == name) return &c;
    return nullptr;
}

// Runs a case at `rate` Hz (a machine case at its own rate) on a fresh
// headless device and returns the mono PCM the device captured (empty, with
// `error` set, when the sound start fails).
// `seconds` overrides the case's own length when above 0.
inline std::vector<int16_t> render(const Case& c, int32_t rate, std::string& error, double seconds = 0.0) {
    if (c.machine) return c.machine(seconds > 0.0 ? seconds : c.seconds, error);
    static MachineDescription drv;
    static GameEntry game;
    drv = MachineDescription{};
    game = GameEntry{};
    drv.frames_per_second = 60.0f;
    drv.sound[0] = c.slot;
    game.name = "chipwav";
    game.drv = &drv;
    headless_reset();
    Machine->drv = &drv;
    Machine->gamedrv = &game;
    Machine->sample_rate = rate;
    port_options_get()->sound = 1;
    core_options.opl_emulated = 1;
    if (host_startup() != 0) {
        error = "the platform did not start";
        return {};
    }
    cpu_interface_init();
    if (c.setup) c.setup(drv);
    const double base = timer_current_time();
    if (sound_system_start() != 0) {
        error = "the sound start failed";
        memory_region_free_all();
        host_shutdown();
        return {};
    }
    sound_system_reset();
    if (c.begin) c.begin();

    // Emulated time moves to `t` through a timer; no CPU runs.
    auto advance_to = [](double t) {
        const double now = timer_current_time();
        if (t <= now) return;
        timer_arm_once(t - now, 0, nullptr);
        int32_t cpu = 0, cycles = 0;
        while (timer_current_time() < t - 1e-12)
            if (timer_schedule_cpu(&cpu, &cycles)) timer_update_cpu(cpu, cycles);
    };
    const double frame = 1.0 / 60.0;
    const int32_t frames = static_cast<int32_t>(std::ceil((seconds > 0.0 ? seconds : c.seconds) * 60.0 - 1e-9));
    size_t next = 0;
    for (int32_t f = 0; f < frames; f++) {
        if (c.frame) c.frame(f);
        const double end = base + (f + 1) * frame;
        while (next < c.script.size() && base + c.script[next].time < end) {
            advance_to(base + c.script[next].time);
            c.write(c.script[next].a, c.script[next].data);
            next++;
        }
        advance_to(end);
        sound_system_update();
    }
    std::vector<int16_t> pcm = headless_audio();
    sound_system_stop();
    memory_region_free_all();
    host_shutdown();
    return pcm;
}

// A 16-bit mono PCM WAV file image.
inline std::vector<uint8_t> wav_image(const std::vector<int16_t>& pcm, int32_t rate) {
    std::vector<uint8_t> out;
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; i++) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&out](uint32_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&out](const char* t) {
        for (int i = 0; i < 4; i++) out.push_back(static_cast<uint8_t>(t[i]));
    };
    out.reserve(44 + pcm.size() * 2);
    const uint32_t data_bytes = static_cast<uint32_t>(pcm.size() * 2);
    tag("RIFF");
    u32(36 + data_bytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(data_bytes);
    for (int16_t s : pcm) u16(static_cast<uint16_t>(s));
    return out;
}

}  // namespace chipwav
