// chipwav's cases for the OPN chips with sample units and the LPC speech
// chips: each plays one pitch throughout, so the file can be listened to and
// its pitch measured. The ADPCM and DAC data are a sine encoded by a model
// of the chip's decoder; the speech frames are synthetic, voiced at one pitch
// period. Included by chipwav_cases.h.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/romload.h"
#include "soundchips/tms5220.h"
#include "soundchips/vlm5030.h"
#include "soundchips/ym2610.h"
#include "soundchips/ym2612.h"
#include "soundchips/ymadpcm.h"

namespace chipwav {

inline constexpr double OPN_PI = 3.14159265358979323846;
inline constexpr double OPN_HZ = 440.0;

// ---- YM2610: FM, then ADPCM-A, then delta-T, each half a second ----

inline constexpr int32_t YM2610_CLOCK = 8000000;
inline constexpr double ADPCMA_RATE = YM2610_CLOCK / 144.0 / 3.0;  // codes a second
inline constexpr int32_t DELTAT_DELTA = 18874;                     // 16,000 codes a second
inline constexpr double DELTAT_RATE = DELTAT_DELTA * (YM2610_CLOCK / 144.0) / 65536.0;

// `units` x 256 bytes of ADPCM-A codes of a sine, two a byte, high nibble
// first, chosen by a model of the decoder.
inline std::vector<uint8_t> adpcma_sine(int32_t units, double hz, int32_t amplitude) {
    ADPCMA_build_step_table();
    std::vector<uint8_t> bytes(static_cast<size_t>(units) * 256, 0);
    int32_t decoder = 0, index = 0;
    for (size_t k = 0; k < bytes.size() * 2; k++) {
        const int32_t target = static_cast<int32_t>(amplitude * std::sin(2 * OPN_PI * hz * k / ADPCMA_RATE));
        int32_t best = 0, best_error = 1 << 30;
        for (int32_t c = 0; c < 16; c++) {
            const int32_t v = std::clamp(decoder + ADPCMA_difference(index + c), -6144, 6143);
            if (std::abs(v - target) < best_error) best = c, best_error = std::abs(v - target);
        }
        decoder = std::clamp(decoder + ADPCMA_difference(index + best), -6144, 6143);
        index = std::clamp(index + ADPCMA_index_adjust[best], 0, 768);
        bytes[k / 2] |= static_cast<uint8_t>((k & 1) ? best : best << 4);
    }
    return bytes;
}

inline std::vector<uint8_t> deltat_sine(int32_t units, double hz, int32_t amplitude) {
    constexpr int32_t diff[16] = {1, 3, 5, 7, 9, 11, 13, 15, -1, -3, -5, -7, -9, -11, -13, -15};
    constexpr int32_t scale[16] = {57, 57, 57, 57, 77, 102, 128, 153, 57, 57, 57, 57, 77, 102, 128, 153};
    std::vector<uint8_t> bytes(static_cast<size_t>(units) * 256, 0);
    int32_t decoder = 0, step = 127;
    for (size_t k = 0; k < bytes.size() * 2; k++) {
        const int32_t target = static_cast<int32_t>(amplitude * std::sin(2 * OPN_PI * hz * k / DELTAT_RATE));
        int32_t best = 0, best_error = 1 << 30;
        for (int32_t c = 0; c < 16; c++) {
            const int32_t v = std::clamp(decoder + diff[c] * step / 8, -32768, 32767);
            if (std::abs(v - target) < best_error) best = c, best_error = std::abs(v - target);
        }
        decoder = std::clamp(decoder + diff[best] * step / 8, -32768, 32767);
        step = std::clamp(step * scale[best] / 64, 127, 0x6000);
        bytes[k / 2] |= static_cast<uint8_t>((k & 1) ? best : best << 4);
    }
    return bytes;
}

inline YM2610Config ym2610_config{1,
                                  YM2610_CLOCK,
                                  {25, 25},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {},
                                  {static_cast<int32_t>(MEMREGION_SOUND2), 0},
                                  {static_cast<int32_t>(MEMREGION_SOUND1), 0},
                                  {(100 << 16) | 100, 0}};

inline void ym2610_setup(MachineDescription& drv) {
    const std::vector<uint8_t> a = adpcma_sine(18, OPN_HZ, 1500);  // 0.498 s
    const std::vector<uint8_t> b = deltat_sine(16, OPN_HZ, 8000);  // 0.512 s
    memory_region_create(MEMREGION_SOUND1, static_cast<int32_t>(a.size()));
    std::memcpy(memory_region_base(MEMREGION_SOUND1), a.data(), a.size());
    memory_region_create(MEMREGION_SOUND2, static_cast<int32_t>(b.size()));
    std::memcpy(memory_region_base(MEMREGION_SOUND2), b.data(), b.size());
    drv.sound[0] = {SOUND_YM2610, &ym2610_config};
}

// a: 0 port A address, 1 port A data, 2 port B address, 3 port B data.
inline void ym2610_port(int32_t a, int32_t data) { YM2610_write(0, a, data); }

struct PortScript {
    std::vector<Write> w;
    void reg(double t, int32_t r, int32_t v, int32_t bank = 0) {
        w.push_back({t, bank * 2, r});
        w.push_back({t, bank * 2 + 1, v});
    }
};

// Channel index c (bank 0: 0-2, bank 1: 3-5): algorithm 4, operator 4
// lightly modulated by operator 3, at F-number `fnum`, block 4.
inline void opn_voice(PortScript& s, double t, int32_t c, int32_t fnum) {
    const int32_t bank = c >= 3 ? 1 : 0, k = c % 3;
    const int32_t tl[4] = {0x7F, 0x30, 0x7F, 0x08};
    for (int32_t slot = 0; slot < 4; slot++) {
        const int32_t off = k + 4 * slot;
        s.reg(t, 0x30 + off, 0x01, bank);
        s.reg(t, 0x40 + off, tl[slot], bank);
        s.reg(t, 0x50 + off, 0x1F, bank);
        s.reg(t, 0x80 + off, 0x0F, bank);
    }
    s.reg(t, 0xB0 + k, 0x04, bank);
    s.reg(t, 0xB4 + k, 0xC0, bank);
    s.reg(t, 0xA4 + k, (4 << 3) | (fnum >> 8), bank);
    s.reg(t, 0xA0 + k, fnum & 0xFF, bank);
    s.reg(t, 0x28, 0xF0 | k | (bank << 2));
}

// ---- YM2612: FM, then the DAC ----

inline constexpr int32_t YM2612_CLOCK = 7670454;
inline YM2612Config ym2612_config{1, YM2612_CLOCK, {100}, {}, {}};
inline void ym2612_port(int32_t a, int32_t data) { YM2612_write(0, a, data); }

// F-number of a frequency at block 4: f = fnum x (clock / 144) x 2^(4 - 21).
inline int32_t opn_fnum(double hz, double clock) {
    return static_cast<int32_t>(std::lround(hz * std::ldexp(1.0, 17) / (clock / 144.0)));
}

// ---- TMS5220: voiced frames at a pitch period of 40 samples (200 Hz) ----

inline constexpr double TMS5220_HZ = 8000.0 / 40.0;
inline TMS5220Config tms5220_config{640000, 100, nullptr};

inline std::vector<uint8_t>& tms5220_bytes() {
    static std::vector<uint8_t> bytes;
    return bytes;
}
inline size_t tms5220_next = 0;

// Coefficient indexes near 0, so the lattice passes the chirp through.
inline std::vector<uint8_t> tms5220_phrase(int32_t frames) {
    std::vector<uint8_t> bytes;
    int32_t bits = 0;
    auto field = [&](int32_t v, int32_t n) {
        for (int32_t i = n - 1; i >= 0; i--) {
            if (bits % 8 == 0) bytes.push_back(0);
            if ((v >> i) & 1) bytes.back() |= static_cast<uint8_t>(1 << (bits % 8));
            bits++;
        }
    };
    const int32_t widths[10] = {5, 5, 4, 4, 4, 4, 4, 3, 3, 3};
    const int32_t k[10] = {23, 9, 8, 6, 7, 6, 6, 3, 3, 3};
    for (int32_t f = 0; f < frames; f++) {
        field(14, 4);  // energy 321
        field(0, 1);
        field(25, 6);  // pitch period 40
        for (int32_t i = 0; i < 10; i++) field(k[i], widths[i]);
    }
    field(15, 4);
    return bytes;
}

inline void tms5220_setup(MachineDescription& drv) {
    tms5220_bytes() = tms5220_phrase(42);
    tms5220_next = 0;
    drv.sound[0] = {SOUND_TMS5220, &tms5220_config};
}
inline void tms5220_feed(int32_t) {
    const std::vector<uint8_t>& b = tms5220_bytes();
    while (tms5220_next < b.size() && TMS5220_ready_line_r()) TMS5220_data_byte_w(0, b[tms5220_next++]);
}
inline void tms5220_begin() {
    TMS5220_data_byte_w(0, 0x60);
    tms5220_feed(0);
}

// ---- VLM5030: voice frames at a pitch period of 32 samples ----

inline constexpr double VLM5030_HZ = 3579545 / 440 / 32.0;
inline VLM5030Config vlm5030_config{3579545, 100, static_cast<int32_t>(MEMREGION_SOUND1), 0, 0, nullptr};

inline void vlm5030_setup(MachineDescription& drv) {
    constexpr int32_t frames = 60;
    memory_region_create(MEMREGION_SOUND1, 0x800);
    uint8_t* rom = memory_region_base(MEMREGION_SOUND1);
    rom[0] = 0x00;
    rom[1] = 0x10;
    uint64_t bits = (static_cast<uint64_t>(10) << 1) | (static_cast<uint64_t>(31) << 6);  // pitch 32, energy 511
    for (int32_t f = 0; f < frames; f++)
        for (int32_t i = 0; i < 6; i++) rom[0x10 + 6 * f + i] = static_cast<uint8_t>(bits >> (8 * i));
    rom[0x10 + 6 * frames] = 0x03;
    drv.sound[0] = {SOUND_VLM5030, &vlm5030_config};
}
inline void vlm5030_speak() {
    VLM5030_data_byte_w(0, 0);
    VLM5030_start_line_w(1);
    VLM5030_start_line_w(0);
}
inline void vlm5030_frame(int32_t) {
    if (!VLM5030_busy_line_r()) vlm5030_speak();
}

inline std::vector<Case> opn_speech_cases() {
    std::vector<Case> cases;
    {
        PortScript s;
        opn_voice(s, 0.0, 1, opn_fnum(OPN_HZ, YM2610_CLOCK));
        s.reg(0.5, 0x28, 0x01);  // key off
        // ADPCM-A channel 0 over units 0-17, centre, full level.
        s.reg(0.5, 0x01, 0x3F, 1);
        s.reg(0.5, 0x08, 0xDF, 1);
        s.reg(0.5, 0x10, 0x00, 1);
        s.reg(0.5, 0x18, 0x00, 1);
        s.reg(0.5, 0x20, 17, 1);
        s.reg(0.5, 0x28, 0x00, 1);
        s.reg(0.5, 0x00, 0x01, 1);
        // Delta-T over units 0-15 at 16,000 codes a second.
        s.reg(1.0, 0x11, 0xC0);
        s.reg(1.0, 0x12, 0x00);
        s.reg(1.0, 0x13, 0x00);
        s.reg(1.0, 0x14, 15);
        s.reg(1.0, 0x15, 0x00);
        s.reg(1.0, 0x19, DELTAT_DELTA & 0xFF);
        s.reg(1.0, 0x1A, DELTAT_DELTA >> 8);
        s.reg(1.0, 0x1B, 0xFF);
        s.reg(1.0, 0x10, 0x80);
        Case c{"ym2610_fm_adpcm", "YM2610: A4 on FM, then ADPCM-A, then delta-T, half a second each",
               {SOUND_YM2610, &ym2610_config}, ym2610_port, s.w, 1.5};
        c.setup = ym2610_setup;
        c.hz = OPN_HZ;
        cases.push_back(std::move(c));
    }
    {
        PortScript s;
        opn_voice(s, 0.0, 0, opn_fnum(OPN_HZ, YM2612_CLOCK));
        s.reg(0.5, 0x28, 0x00);
        // The DAC: a sine written 8,000 times a second.
        s.reg(0.5, 0x2B, 0x80);
        s.w.push_back({0.5, 0, 0x2A});
        for (int32_t k = 0; k < 4000; k++) {
            const double v = 128.0 + 100.0 * std::sin(2 * OPN_PI * OPN_HZ * k / 8000.0);
            s.w.push_back({0.5 + k / 8000.0, 1, static_cast<int32_t>(std::lround(v))});
        }
        Case c{"ym2612_dac", "YM2612: A4 on FM, then a 440 Hz sine through the DAC", {SOUND_YM2612, &ym2612_config},
               ym2612_port, s.w, 1.0};
        c.hz = OPN_HZ;
        cases.push_back(std::move(c));
    }
    {
        Case c{"tms5220_phrase", "TMS5220: a second of voiced frames at 200 Hz, then a stop frame",
               {SOUND_TMS5220, &tms5220_config}, nullptr, {}, 1.2};
        c.setup = tms5220_setup;
        c.begin = tms5220_begin;
        c.frame = tms5220_feed;
        c.hz = TMS5220_HZ;
        cases.push_back(std::move(c));
    }
    {
        Case c{"vlm5030_phrase", "VLM5030: a phrase of voice frames at a pitch period of 32, repeated",
               {SOUND_VLM5030, &vlm5030_config}, nullptr, {}, 1.5};
        c.setup = vlm5030_setup;
        c.begin = vlm5030_speak;
        c.frame = vlm5030_frame;
        c.hz = VLM5030_HZ;
        cases.push_back(std::move(c));
    }
    return cases;
}

}  // namespace chipwav
