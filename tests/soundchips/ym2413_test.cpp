// YM2413 on the OPL: the OPL writes that reach YM3812 chip 0, recorded by a
// fake in place of chip 0's handlers; the emulated path is heard.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/sound/sound_rig.h"
#include "soundchips/ym2413.h"
#include "soundchips/ym3812.h"
#include "support/board_harness.h"

namespace {

using Write = std::pair<int32_t, int32_t>;
std::vector<Write> writes;
int32_t latched = -1;
void record_address(uint32_t, uint32_t data) { latched = static_cast<int32_t>(data); }
void record_data(uint32_t, uint32_t data) { writes.emplace_back(latched, static_cast<int32_t>(data)); }

class Ym2413 : public SoundRig {
protected:
    YM3812Config cfg{};

    void SetUp() override {
        SoundRig::SetUp();
        writes.clear();
        YM2413_set_opl_handlers(record_address, record_data);
    }

    void TearDown() override {
        YM2413_set_opl_handlers(nullptr, nullptr);
        sound_system_stop();
        core_options.opl_emulated = 0;
        SoundRig::TearDown();
    }

    void start_chip(int32_t emulated = 0) {
        core_options.opl_emulated = emulated;
        Machine->sample_rate = 44100;
        cfg.num = 1;
        cfg.clock = 3579545;
        cfg.level[0] = 100;
        drv.sound[0] = {SOUND_YM2413, &cfg};
        start();
        writes.clear();
    }

    // The platform restarted with its output at `rate`, so that the mixer
    // passes a chip stream at that rate through sample for sample.
    void output_at(int32_t rate) {
        host_shutdown();
        headless_reset();
        Machine->sample_rate = rate;
        ASSERT_EQ(host_startup(), 0);
    }

    void w(int32_t reg, int32_t data, uint32_t offset = 0) {
        YM2413_address_0_w(offset, static_cast<uint32_t>(reg));
        YM2413_data_0_w(offset, static_cast<uint32_t>(data));
    }

    // The emulated chip at 3,579,545 Hz, heard at 44,100 Hz, channel 0 on
    // the user instrument `user` (registers 0-7).
    void start_user_voice(const int32_t (&user)[8]) {
        YM2413_set_opl_handlers(nullptr, nullptr);  // the real chip 0
        output_at(44100);
        start_chip(1);
        for (int32_t r = 0; r < 8; r++) w(r, user[r]);
        w(0x30, 0x00);
    }

    // The drum channels 6-8 as games set them before rhythm mode: F 288, 336
    // and 448, at block 2 unless `blocks` says otherwise, keyed off,
    // volumes 0.
    void set_drum_channels(const std::array<int32_t, 3>& blocks = {2, 2, 2}) {
        const int32_t fnum[3] = {288, 336, 448};
        for (int32_t k = 0; k < 3; k++) {
            w(0x16 + k, fnum[k] & 0xFF);
            w(0x26 + k, (blocks[k] << 1) | (fnum[k] >> 8));
            w(0x36 + k, 0x00);
        }
    }

    // One drum (its rhythm bit) struck alone on a fresh emulated chip, the
    // drum channels at `blocks`, heard for `frames`; with `gate` set its bit
    // is cleared again a frame (1/60 s) after the strike, as drivers that
    // gate their drums do. The strike is sample 0.
    std::vector<int16_t> strike_alone(int32_t bit, const std::array<int32_t, 3>& blocks, bool gate, int frames) {
        start_emulated();
        set_drum_channels(blocks);
        w(0x0E, 0x20 | bit);
        for (int f = 0; f < frames; f++) {
            if (gate && f == 1) w(0x0E, 0x20);
            end_frame(f);
        }
        std::vector<int16_t> out = pcm();
        sound_system_stop();
        return out;
    }

    void key_on(int32_t channel, int32_t fnum, int32_t block) {
        w(0x10 + channel, fnum & 0xFF);
        w(0x20 + channel, 0x10 | (block << 1) | (fnum >> 8));
    }

    // The OPL writes that load channel `channel`: ten operator registers,
    // then the channel's feedback and connection.
    static std::vector<Write> instrument(int32_t channel, const std::vector<int32_t>& v, int32_t c0 = 0) {
        const int32_t mods[9] = {0x00, 0x01, 0x02, 0x08, 0x09, 0x0A, 0x10, 0x11, 0x12};
        const int32_t regs[10] = {0x20, 0x20, 0x40, 0x40, 0x60, 0x60, 0x80, 0x80, 0xE0, 0xE0};
        std::vector<Write> out;
        for (int32_t i = 0; i < 10; i++) out.emplace_back(regs[i] + mods[channel] + ((i & 1) ? 3 : 0), v[i]);
        out.emplace_back(0xC0 + channel, c0);
        return out;
    }

    // The emulated chip at 3,579,545 Hz, heard at 44,100 Hz.
    void start_emulated() {
        YM2413_set_opl_handlers(nullptr, nullptr);  // the real chip 0
        output_at(44100);
        start_chip(1);
    }
};

constexpr double kRate = 44100.0;
constexpr size_t kPerFrame = 44100 / 60;

// The chip's note: F x (clock / 72) x 2^(block - 19), the F-number nine bits.
double chip_hz(int32_t fnum, int32_t block) { return fnum * (3579545.0 / 72.0) * std::ldexp(1.0, block - 19); }

double cents(double hz, double want) { return 1200.0 * std::log2(hz / want); }

// The pitch of [first, last) by autocorrelation: past the lags where the
// tone still matches itself (up to its first negative correlation), the
// shortest lag (up to 1000 samples) whose correlation comes within 10% of
// the best one, refined between its neighbours. Zero crossings would count
// a timbre's partials.
double pitch_hz(const std::vector<int16_t>& pcm, size_t first, size_t last) {
    const std::vector<int16_t> x = vt::ac_part(pcm, first, last);
    constexpr size_t hi = 1000;
    if (x.size() < 2 * hi) return 0.0;
    const size_t n = x.size() - hi - 1;
    std::vector<double> r(hi + 2, 0.0);
    for (size_t lag = 0; lag <= hi + 1; lag++) {
        double sum = 0;
        for (size_t i = 0; i < n; i++) sum += static_cast<double>(x[i]) * x[i + lag];
        r[lag] = sum;
    }
    size_t lo = 1;
    while (lo < hi && r[lo] >= 0) lo++;
    const double best = *std::max_element(r.begin() + static_cast<std::ptrdiff_t>(lo), r.begin() + hi + 1);
    if (best <= 0) return 0.0;
    for (size_t lag = lo; lag <= hi; lag++) {
        if (r[lag] < 0.9 * best || r[lag] < r[lag - 1] || r[lag] < r[lag + 1]) continue;
        const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
        const double d = a - 2 * b + c;
        const double shift = d != 0 ? 0.5 * (a - c) / d : 0.0;
        return kRate / (static_cast<double>(lag) + shift);
    }
    return 0.0;
}

// The strongest rate (lo to hi Hz, 0.01 Hz steps) of a series taken every
// `step` seconds, its mean removed.
double strongest_rate(const std::vector<double>& series, double step, double lo, double hi) {
    double mean = 0;
    for (double v : series) mean += v;
    mean /= static_cast<double>(series.size());
    double best = 0, best_hz = 0;
    for (double hz = lo; hz <= hi; hz += 0.01) {
        double re = 0, im = 0;
        for (size_t i = 0; i < series.size(); i++) {
            const double phase = 2 * M_PI * hz * step * static_cast<double>(i);
            re += (series[i] - mean) * std::cos(phase);
            im += (series[i] - mean) * std::sin(phase);
        }
        if (re * re + im * im > best) best = re * re + im * im, best_hz = hz;
    }
    return best_hz;
}

// The RMS of [first, last).
double rms(const std::vector<int16_t>& pcm, size_t first, size_t last) {
    double sum = 0;
    for (size_t i = first; i < last; i++) sum += static_cast<double>(pcm[i]) * pcm[i];
    return std::sqrt(sum / static_cast<double>(last - first));
}

// The level every millisecond: the RMS over the 404 samples (four periods
// of the 436.96 Hz note) that start there.
std::vector<double> level_per_ms(const std::vector<int16_t>& pcm) {
    std::vector<double> out;
    for (size_t at = 0; at + 404 <= pcm.size(); at += 44) out.push_back(rms(pcm, at, at + 404));
    return out;
}

// A drum's length: milliseconds from the strike (sample 0) to the first 5 ms
// window whose RMS is 20 dB below the loudest window's; -1 when none is.
double ms_to_minus_20_db(const std::vector<int16_t>& pcm) {
    constexpr size_t window = 441 / 2;  // 5 ms
    std::vector<double> windows;
    for (size_t at = 0; at + window <= pcm.size(); at += window) windows.push_back(rms(pcm, at, at + window));
    if (windows.empty()) return -1;
    const size_t loudest = static_cast<size_t>(std::max_element(windows.begin(), windows.end()) - windows.begin());
    for (size_t i = loudest; i < windows.size(); i++)
        if (windows[i] <= windows[loudest] * 0.1) return static_cast<double>(i) * 5.0;
    return -1;
}

// Milliseconds from `from` to the first level at or below (or, rising, at or
// above) `target`; -1 when it never gets there.
double ms_until(const std::vector<double>& level, size_t from, double target, bool rising) {
    for (size_t i = from; i < level.size(); i++)
        if (rising ? level[i] >= target : level[i] <= target) return static_cast<double>(i - from) * 44.0 / 44.1;
    return -1;
}

// Attack rates are one step faster than the table's (the chip's attack
// table runs each rate at twice the OPL's speed); 15 stays 15.
TEST_F(Ym2413, InstrumentSelectLoadsItsOperatorSettings) {
    start_chip();
    w(0x30, 0x1F);  // instrument 1, volume 15 (unused)
    EXPECT_EQ(writes, instrument(0, {0x01, 0x21, 0x23, 0x07, 0xF0, 0xF0, 0x07, 0x18, 0, 0}));
    writes.clear();
    w(0x38, 0xF0);  // channel 8, instrument 15
    EXPECT_EQ(writes, instrument(8, {0x21, 0x21, 0x37, 0x03, 0xF3, 0xF2, 0x29, 0x46, 0, 0}));
    writes.clear();
    w(0x34, 0x90);  // channel 4, instrument 9: attack rates 8 and 15
    EXPECT_EQ(writes, instrument(4, {0x20, 0x21, 0x2B, 0x06, 0x95, 0xF1, 0x6D, 0x89, 0, 0}));
}

// The carrier sets a note's pitch: each instrument's carrier takes the
// chip's multiplier (its instrument ROM: 1 everywhere but 2 for instrument 6
// and a half for 13), and the tom (channel 8's first slot in rhythm mode) 5.
TEST_F(Ym2413, CarriersTakeTheChipsMultipliers) {
    start_chip();
    const double chip[16] = {0, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 0.5, 1, 1};
    const double opl_mul[16] = {0.5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 12, 12, 15, 15};
    for (int32_t n = 1; n < 16; n++) {
        writes.clear();
        w(0x32, n << 4);
        ASSERT_EQ(writes.size(), 11u);
        EXPECT_EQ(writes[1].first, 0x25) << n;
        EXPECT_EQ(opl_mul[writes[1].second & 15], chip[n]) << "instrument " << n;
    }
    writes.clear();
    w(0x0E, 0x20);
    const auto tom = std::find_if(writes.begin(), writes.end(), [](const Write& x) { return x.first == 0x32; });
    ASSERT_NE(tom, writes.end());
    EXPECT_EQ(opl_mul[tom->second & 15], 5);
}

// User registers land where the chip has them: 0-2 and 4-7 as the OPL's
// 0x20, 0x40, 0x60 and 0x80 registers; register 3 holds the carrier's
// key-scale level (its level is always full), the carrier's and the
// modulator's half sine and the modulator's feedback. Key-scale levels 1
// and 2 trade places on the way (the OPL's field has them the other way).
TEST_F(Ym2413, UserInstrumentTakesEffectWhenSelected) {
    start_chip();
    w(0x33, 0x00);  // the user default: modulator key-scale level 1, feedback 4
    EXPECT_EQ(writes, instrument(3, {0x21, 0x01, 0xB2, 0x00, 0xF1, 0x94, 0x7E, 0x6D, 0, 0}, 0x08));
    writes.clear();
    for (int32_t r = 0; r < 8; r++) w(r, 0x10 + r);
    EXPECT_TRUE(writes.empty());
    w(0x33, 0x05);  // instrument 0, volume 5
    EXPECT_EQ(writes, instrument(3, {0x10, 0x11, 0x12, 0x00, 0x24, 0x25, 0x16, 0x17, 0, 1}, 0x06));

    struct Case {
        int32_t reg3, carrier_ksl_tl, modulator_wave, carrier_wave, c0;
    };
    const Case cases[] = {
        {0x07, 0x00, 0, 0, 0x0E},  // feedback 7
        {0x08, 0x00, 1, 0, 0x00},  // modulator half sine
        {0x10, 0x00, 0, 1, 0x00},  // carrier half sine
        {0xC0, 0xC0, 0, 0, 0x00},  // carrier key-scale level 3
        {0x40, 0x80, 0, 0, 0x00},  // 1 (1.5 dB an octave): the OPL's 2
        {0x80, 0x40, 0, 0, 0x00},  // 2 (3 dB an octave): the OPL's 1
        {0xFF, 0xC0, 1, 1, 0x0E},
    };
    for (const Case& c : cases) {
        w(0x03, c.reg3);
        writes.clear();
        w(0x31, 0x00);
        EXPECT_EQ(writes, instrument(1, {0x10, 0x11, 0x12, c.carrier_ksl_tl, 0x24, 0x25, 0x16, 0x17, c.modulator_wave,
                                         c.carrier_wave},
                                     c.c0))
            << c.reg3;
    }
    // The modulator's key-scale level in register 2 likewise.
    w(0x03, 0x00);
    for (const auto& [reg2, ksl_tl] : {std::pair{0x55, 0x95}, std::pair{0x95, 0x55}, std::pair{0xD5, 0xD5}}) {
        w(0x02, reg2);
        writes.clear();
        w(0x31, 0x00);
        EXPECT_EQ(writes, instrument(1, {0x10, 0x11, ksl_tl, 0x00, 0x24, 0x25, 0x16, 0x17, 0, 0})) << reg2;
    }
}

// Heard: a carrier with the half-sine bit set is silent through its lower
// half, and the modulator's feedback bit leaves the carrier's level alone
// (the modulator never attacks).
TEST_F(Ym2413, UserRegisterThreeIsHeardAsTheChipHasIt) {
    struct Heard {
        int32_t high, low;
    };
    auto play = [this](int32_t reg3) {
        start_user_voice({0x21, 0x21, 0x3F, reg3, 0x00, 0xF0, 0x00, 0x0F});
        key_on(0, 288, 4);
        for (int f = 0; f < 10; f++) end_frame(f);
        const std::vector<int16_t>& out = pcm();
        const auto [lo, hi] = std::minmax_element(out.begin() + 2205, out.end());
        const Heard h{*hi, *lo};
        sound_system_stop();
        return h;
    };
    const Heard sine = play(0x00);
    ASSERT_GT(sine.high, 1000);
    EXPECT_NEAR(sine.low, -sine.high, sine.high / 50);
    const Heard feedback = play(0x07);
    EXPECT_NEAR(feedback.high, sine.high, sine.high / 50);
    EXPECT_NEAR(feedback.low, sine.low, sine.high / 50);
    const Heard half = play(0x10);
    EXPECT_NEAR(half.high, sine.high, sine.high / 50);
    EXPECT_GE(half.low, -sine.high / 50);
}

// Waveform select is enabled at start, on either path, and stays so; no
// translated write reaches OPL registers 0x00-0x1F (note select in 0x08
// stays clear: the key code takes the OPL's F-number bit 9, the chip's 8).
TEST_F(Ym2413, StartEnablesWaveformSelectAndNoWriteReachesTheControlRegisters) {
    for (int32_t emulated : {0, 1}) {
        core_options.opl_emulated = emulated;
        Machine->sample_rate = 44100;
        cfg.num = 1;
        cfg.clock = 3579545;
        drv.sound[0] = {SOUND_YM2413, &cfg};
        writes.clear();
        start();
        EXPECT_EQ(writes, std::vector<Write>({{0x01, 0x20}})) << emulated;
        writes.clear();
        for (int32_t reg = 0; reg < 0x40; reg++)
            for (int32_t data : {0x00, 0x3F, 0xFF}) w(reg, data);
        for (const Write& x : writes) ASSERT_GE(x.first, 0x20) << emulated;
        sound_system_stop();
    }
}

// The nine-bit F-number goes one bit up into the OPL's ten: its bits 0-6 to
// the OPL's 1-7, bit 7 to bit 8 and bit 8 to bit 9; the block moves to bits
// 2-4, key to bit 5, sustain is dropped.
TEST_F(Ym2413, FrequencyAndKeyRegistersAreConverted) {
    start_chip();
    w(0x20, 0x3F);  // F bit 8, block 7, key, sustain
    w(0x14, 0x9A);  // F 0x09A
    w(0x28, 0x0C);  // block 6, key off
    w(0x10, 0x55);
    EXPECT_EQ(writes, std::vector<Write>({{0xB0, 0x3E},
                                          {0xA4, 0x34},
                                          {0xB4, 0x01},
                                          {0xB8, 0x18},
                                          {0xA0, 0xAA},
                                          {0xB0, 0x3E}}));
}

TEST_F(Ym2413, RhythmModeLoadsTheDrumChannelsAndIgnoresTheirInstruments) {
    start_chip();
    // Channels 6-8 set up as games do before the drums: F-numbers, blocks,
    // keyed on (channel 7) or not.
    w(0x16, 0x20);
    w(0x26, 0x05);  // F 0x120, block 2
    w(0x17, 0x50);
    w(0x27, 0x14);  // F 0x050, block 2, key on
    w(0x18, 0xC0);
    w(0x28, 0x04);  // F 0x0C0, block 2
    writes.clear();
    w(0x0E, 0x3F);
    // Keyed off with their F-numbers and blocks kept, then the drum voices.
    std::vector<Write> want = {{0xB6, 0x0A}, {0xB7, 0x08}, {0xB8, 0x09}};
    const std::vector<Write> drums[3] = {
        instrument(6, {0x03, 0x01, 0x25, 0x00, 0xEA, 0xC8, 0xF7, 0xF7, 0, 0}),
        instrument(7, {0x03, 0x01, 0x02, 0x0D, 0xE8, 0xC8, 0xF7, 0xF7, 0, 0}),
        instrument(8, {0x05, 0x01, 0x00, 0x09, 0xE8, 0xC6, 0xF8, 0xF8, 0, 0}),
    };
    for (const std::vector<Write>& one : drums) want.insert(want.end(), one.begin(), one.end());
    want.emplace_back(0xBD, 0x3F);
    EXPECT_EQ(writes, want);

    writes.clear();
    for (int32_t r : {0x36, 0x37, 0x38}) w(r, 0x10);
    EXPECT_TRUE(writes.empty());
    w(0x35, 0x10);
    EXPECT_EQ(writes.size(), 11u);
    // Rhythm off: the drum channels keep what they have until selected again.
    writes.clear();
    w(0x0E, 0x00);
    EXPECT_EQ(writes, std::vector<Write>({{0xBD, 0x00}}));
    w(0x36, 0x10);
    EXPECT_EQ(writes.size(), 12u);
}

TEST_F(Ym2413, OtherRegistersLogAndWriteNothing) {
    start_chip();
    w(0x3F, 0x12);
    w(0x0F, 0x12);
    EXPECT_TRUE(writes.empty());
    EXPECT_TRUE(logged("YM2413: Write to register 3f"));
    EXPECT_TRUE(logged("YM2413: Write to register 0f"));
    // An offset above 1 names no state record.
    errorlog_clear_captured();
    w(0x30, 0x10, 2);
    w(0x3F, 0x10, 7);
    EXPECT_TRUE(writes.empty());
    EXPECT_TRUE(errorlog_captured().empty());
}

TEST_F(Ym2413, EmulatedPathIsHeard) {
    YM2413_set_opl_handlers(nullptr, nullptr);  // the real chip 0
    start_chip(1);
    w(0x30, 0x30);  // instrument 3 (piano)
    w(0x10, 0x20);
    w(0x20, 0x19);  // block 4, key on
    for (int f = 0; f < 20; f++) end_frame(f);
    int32_t peak = 0;
    for (int16_t s : pcm()) peak = std::max(peak, static_cast<int32_t>(s < 0 ? -s : s));
    EXPECT_GT(peak, 500);
    EXPECT_TRUE(writes.empty());
}

// The boards whose chip runs at 4 MHz (Pang and its relatives, Capcom
// Baseball, the later Alpha 68000 boards) play a fixed register sequence
// through their own sound slot; the output is pinned sample for sample
// (CRC-32 of the mixer's samples, a few of them spelled out), as taken with
// the OPL at the chip's clock, so that any change to what these boards
// sound like shows here.
TEST_F(Ym2413, FourMegahertzBoardsKeepTheirOutput) {
    struct Board {
        const char* game;
        uint32_t crc;
        int16_t at[4];  // samples 1000, 5000, 12000, 20000
    };
    const Board boards[] = {
        {"pang", 0xCC4DD1BCu, {2156, 1969, -4850, -2238}},
        {"cbasebal", 0xCC4DD1BCu, {2156, 1969, -4850, -2238}},
        {"timesold", 0x20DBDD35u, {1280, 1169, -2565, -905}},
    };
    // User instrument: AM, vibrato and held sustain on both operators.
    const int32_t user[8] = {0xE1, 0x61, 0x1A, 0x00, 0xF3, 0xC4, 0x25, 0x36};
    YM2413_set_opl_handlers(nullptr, nullptr);  // the real chip 0
    for (const Board& b : boards) {
        SCOPED_TRACE(b.game);
        const int g = vt::find_game(b.game);
        ASSERT_GE(g, 0);
        core_options.opl_emulated = 1;
        output_at(44100);
        drv.sound[0] = game_list[g]->drv->sound[1];
        ASSERT_EQ(drv.sound[0].sound_type, SOUND_YM2413);
        start();
        for (int32_t r = 0; r < 8; r++) w(r, user[r]);
        w(0x30, 0x00);  // channel 0: the user instrument, F 341 (bit 8 set), block 3
        w(0x10, 0x55);
        w(0x20, 0x10 | (3 << 1) | 1);
        w(0x31, 0x70);  // channel 1: instrument 7, F 288, block 5
        w(0x11, 0x20);
        w(0x21, 0x10 | (5 << 1) | 1);
        w(0x32, 0xD0);  // channel 2: instrument 13, F 172, block 2
        w(0x12, 0xAC);
        w(0x22, 0x10 | (2 << 1));
        for (int f = 0; f < 10; f++) end_frame(f);
        advance_in_frame(10, 0.4);
        w(0x21, (5 << 1) | 1);  // channel 1 released
        w(0x34, 0xA0);          // channel 4: instrument 10, F 400, block 6
        w(0x14, 0x90);
        w(0x24, 0x10 | (6 << 1) | 1);
        w(0x20, 0x10 | (4 << 1) | 1);  // channel 0 up an octave, held
        for (int f = 10; f < 30; f++) end_frame(f);
        const std::vector<int16_t>& out = pcm();
        ASSERT_GE(out.size(), 20001u);
        std::vector<uint8_t> bytes;
        for (int16_t v : out) {
            bytes.push_back(static_cast<uint8_t>(v & 0xFF));
            bytes.push_back(static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF));
        }
        const uint32_t crc = static_cast<uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
        EXPECT_EQ(crc, b.crc);
        EXPECT_EQ(out[1000], b.at[0]);
        EXPECT_EQ(out[5000], b.at[1]);
        EXPECT_EQ(out[12000], b.at[2]);
        EXPECT_EQ(out[20000], b.at[3]);
        sound_system_stop();
    }
}

// The data sheet's pitch: f = F x (clock / 72) x 2^(block - 19), the
// F-number nine bits wide. A plain sine (the modulator never attacks, the
// carrier holds full level) changes note every half second; each note's
// rising zero crossings over 0.45 s give its frequency.
TEST_F(Ym2413, NotesPlayAtTheDataSheetPitch) {
    start_user_voice({0x21, 0x21, 0x3F, 0x00, 0x00, 0xF0, 0x00, 0x0F});
    struct Note {
        int32_t fnum, block;
    };
    const Note notes[] = {{400, 2}, {288, 4}, {290, 5}, {172, 6}, {511, 3}};
    constexpr int frames = 30;
    for (size_t n = 0; n < std::size(notes); n++) {
        key_on(0, notes[n].fnum, notes[n].block);
        for (int f = 0; f < frames; f++) end_frame(static_cast<int>(n) * frames + f);
    }
    const size_t per_frame = 44100 / 60;
    ASSERT_EQ(pcm().size(), std::size(notes) * frames * per_frame);
    for (size_t n = 0; n < std::size(notes); n++) {
        SCOPED_TRACE(n);
        const size_t first = n * frames * per_frame + 2205;
        const double period = vt::mean_period(pcm(), first, (n + 1) * frames * per_frame);
        ASSERT_GT(period, 0.0);
        const double want = notes[n].fnum * (3579545.0 / 72.0) * std::ldexp(1.0, notes[n].block - 19);
        EXPECT_NEAR(1200.0 * std::log2(44100.0 / period / want), 0.0, 5.0) << want << " Hz";
    }
}

// Every instrument in the chip's octave: at F 288, block 4 (436.96 Hz) the
// violin (1) and the electric guitar (15) play the note, the synth bass (13)
// an octave below it; the piano (3) and the flute (7) stay on it.
TEST_F(Ym2413, InstrumentsPlayInTheChipsOctave) {
    struct Case {
        int32_t instrument;
        double hz;
    };
    const Case cases[] = {{1, 436.96}, {13, 218.48}, {15, 436.96}, {3, 436.96}, {7, 436.96}};
    EXPECT_NEAR(chip_hz(288, 4), 436.96, 0.01);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instrument);
        start_emulated();
        w(0x30, c.instrument << 4);
        key_on(0, 288, 4);
        for (int f = 0; f < 12; f++) end_frame(f);
        const double hz = pitch_hz(pcm(), 2205, pcm().size());
        EXPECT_NEAR(cents(hz, c.hz), 0.0, 50.0) << hz << " Hz";
        sound_system_stop();
    }
}

// The drums take their pitch from channels 6-8 as the game set them before
// striking: the tom sounds at five times channel 8's note, the bass drum at
// channel 6's.
TEST_F(Ym2413, DrumsPlayAtTheirChannelsNotes) {
    start_emulated();
    set_drum_channels();
    w(0x0E, 0x24);  // rhythm on, the tom struck
    for (int f = 0; f < 60; f++) end_frame(f);
    w(0x0E, 0x30);  // the bass drum struck
    for (int f = 60; f < 70; f++) end_frame(f);
    const double tom = pitch_hz(pcm(), 441, 441 + 4410);
    EXPECT_NEAR(5 * chip_hz(448, 2), 849.8, 0.2);
    EXPECT_NEAR(cents(tom, 5 * chip_hz(448, 2)), 0.0, 50.0) << tom << " Hz";
    const size_t struck = 60 * kPerFrame;
    const double bass = pitch_hz(pcm(), struck + 441, struck + 441 + 4410);

    EXPECT_NEAR(cents(bass, chip_hz(288, 2)), 0.0, 50.0) << bass << " Hz";
}

// Each drum struck alone as games strike them (channels 6-8 at F 288, 336
// and 448, block 2, volumes 0, set before rhythm mode), each on a fresh
// chip: its RMS over the first 50 ms against the bass drum's, and its time
// from the strike to the first 5 ms window 20 dB below its loudest, against
// the chip's (levels within 3 dB, times within 0.6-1.6 of the chip's).
TEST_F(Ym2413, DrumsStandAsTheChipsDo) {
    struct Drum {
        const char* name;
        int32_t bit;
        double db, ms;  // the chip's level against the bass drum, time to -20 dB
    };
    const Drum drums[] = {
        {"bass drum", 0x10, 0.0, 55},     {"snare", 0x08, 0.1, 65},  {"tom", 0x04, -0.2, 55},
        {"top cymbal", 0x02, -2.9, 185}, {"hi-hat", 0x01, -4.1, 60},
    };
    double bass_rms = 0;
    for (const Drum& d : drums) {
        SCOPED_TRACE(d.name);
        const std::vector<int16_t> out = strike_alone(d.bit, {2, 2, 2}, false, 30);
        ASSERT_GE(out.size(), 30 * kPerFrame);
        const double level = rms(out, 0, 2205);
        ASSERT_GT(level, 0.0);
        if (d.bit == 0x10) bass_rms = level;
        EXPECT_NEAR(20 * std::log10(level / bass_rms), d.db, 3.0);
        const double ms = ms_to_minus_20_db(out);
        EXPECT_GE(ms / d.ms, 0.6) << ms << " ms";
        EXPECT_LE(ms / d.ms, 1.6) << ms << " ms";
    }
}

// The chip's drums ring about as long at every block, and a drum whose bit
// is cleared soon after the strike stops soon after. Each drum struck alone
// (as above) at the application manual's own setting (0x16-0x18 = 20 50 C0,
// 0x26-0x28 = 05 05 01: channel 8 at block 0), with all three channels at
// blocks 0, 4 and 6, and at block 2 with its bit cleared a frame after the
// strike: its time to -20 dB within 0.6-1.6 of the chip's.
TEST_F(Ym2413, DrumLengthsFollowTheChipsAtEveryBlockAndWhenGated) {
    struct Setting {
        const char* name;
        std::array<int32_t, 3> blocks;
        bool gate;
        double ms[5];  // the chip's: bass drum, snare, tom, top cymbal, hi-hat
    };
    const Setting settings[] = {
        {"manual's setting", {2, 2, 0}, false, {55, 65, 70, 195, 65}},
        {"block 0", {0, 0, 0}, false, {30, 75, 70, 240, 70}},
        {"block 4", {4, 4, 4}, false, {45, 55, 45, 155, 55}},
        {"block 6", {6, 6, 6}, false, {40, 45, 40, 120, 50}},
        {"gated at block 2", {2, 2, 2}, true, {110, 110, 45, 60, 105}},
    };
    const char* const names[5] = {"bass drum", "snare", "tom", "top cymbal", "hi-hat"};
    const int32_t bits[5] = {0x10, 0x08, 0x04, 0x02, 0x01};
    for (const Setting& s : settings) {
        for (size_t d = 0; d < 5; d++) {
            SCOPED_TRACE(std::string(s.name) + ", " + names[d]);
            const double ms = ms_to_minus_20_db(strike_alone(bits[d], s.blocks, s.gate, 40));
            EXPECT_GE(ms / s.ms[d], 0.6) << ms << " ms";
            EXPECT_LE(ms / s.ms[d], 1.6) << ms << " ms";
        }
    }
}

// Key-scale level from user registers 2 and 3 as the chip has it: 1 is
// 1.5 dB an octave, 2 is 3 dB (the OPL's field has them the other way).
// A plain sine's fall from block 2 to block 7 at F 288, against the chip's.
TEST_F(Ym2413, UserKeyScaleLevelFallsAsTheChips) {
    struct Case {
        int32_t ksl;
        double fall_db;
    };
    const Case cases[] = {{1, -7.41}, {2, -14.59}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ksl);
        double level[2];
        for (int32_t i = 0; i < 2; i++) {
            start_user_voice({0x21, 0x21, 0x3F, c.ksl << 6, 0x00, 0xF0, 0x00, 0x0F});
            key_on(0, 288, i == 0 ? 2 : 7);
            for (int f = 0; f < 12; f++) end_frame(f);
            level[i] = rms(pcm(), 4410, pcm().size());
            sound_system_stop();
        }
        ASSERT_GT(level[0], 0.0);
        EXPECT_NEAR(20 * std::log10(level[1] / level[0]), c.fall_db, 1.5);
    }
}

// Envelopes and LFOs at the chip's rates, on a sine user voice (modulator
// silent) at block 4, F 288, KSR off, its level the RMS over four periods
// every millisecond. The chip's figures: decay rate 5 from -3 to -23 dB in
// 385 ms, release rate 5 from key-off to -20 dB in 377 ms, attack rate 3 to
// within 0.5 dB of full level in 282 ms (the data sheet's 0-100% attack
// table gives 288.4 ms), vibrato at 6.07 Hz and tremolo at 3.70 Hz (the data
// sheet gives 6.4 and 3.7 Hz).
TEST_F(Ym2413, EnvelopesAndLfosRunAtTheChipsRates) {
    // The level series of a voice whose carrier is (flags, AR/DR, SL/RR),
    // keyed off after `held` frames, heard for `frames`.
    auto levels = [this](int32_t flags, int32_t ar_dr, int32_t sl_rr, int held, int frames) {
        start_user_voice({0x21, flags, 0x3F, 0x00, 0x00, ar_dr, 0x00, sl_rr});
        key_on(0, 288, 4);
        for (int f = 0; f < frames; f++) {
            if (f == held) w(0x20, (4 << 1) | 1);  // key off (F-number bit 8 kept)
            end_frame(f);
        }
        std::vector<double> out = level_per_ms(pcm());
        sound_system_stop();
        return out;
    };
    const std::vector<double> held = levels(0x21, 0xF0, 0x0F, 999, 30);
    const double full = held[held.size() / 2];
    ASSERT_GT(full, 1000.0);
    auto db = [full](double d) { return full * std::pow(10.0, d / 20.0); };

    const std::vector<double> decay = levels(0x01, 0xF5, 0xF0, 999, 60);
    const double from = ms_until(decay, 0, db(-3), false);
    const double decay_ms = ms_until(decay, 0, db(-23), false) - from;
    ASSERT_GE(from, 0);
    EXPECT_GE(decay_ms / 385.0, 0.8) << decay_ms << " ms";
    EXPECT_LE(decay_ms / 385.0, 1.25) << decay_ms << " ms";

    constexpr int key_off_frame = 12;
    const std::vector<double> release = levels(0x21, 0xF0, 0x05, key_off_frame, 60);
    const size_t off = static_cast<size_t>(key_off_frame * kPerFrame / 44);
    const double release_ms = ms_until(release, off, db(-20), false);
    EXPECT_GE(release_ms / 377.0, 0.8) << release_ms << " ms";
    EXPECT_LE(release_ms / 377.0, 1.25) << release_ms << " ms";

    const std::vector<double> attack = levels(0x21, 0x30, 0x0F, 999, 45);
    const double attack_ms = ms_until(attack, 0, db(-0.5), true);
    EXPECT_GE(attack_ms / 282.0, 0.7) << attack_ms << " ms";
    EXPECT_LE(attack_ms / 282.0, 1.3) << attack_ms << " ms";

    const std::vector<double> tremolo = levels(0xA1, 0xF0, 0x0F, 999, 180);
    const double tremolo_hz = strongest_rate(tremolo, 44.0 / kRate, 1.0, 12.0);
    EXPECT_NEAR(tremolo_hz, 3.70, 3.70 * 0.15);

    // Vibrato: the note's frequency, period by period (rising zero
    // crossings, placed between samples).
    start_user_voice({0x21, 0x61, 0x3F, 0x00, 0x00, 0xF0, 0x00, 0x0F});
    key_on(0, 288, 4);
    for (int f = 0; f < 180; f++) end_frame(f);
    const std::vector<int16_t>& out = pcm();
    std::vector<double> crossings;
    for (size_t i = 1; i < out.size(); i++)
        if (out[i - 1] < 0 && out[i] >= 0)
            crossings.push_back(static_cast<double>(i - 1) + out[i - 1] / static_cast<double>(out[i - 1] - out[i]));
    std::vector<double> freq;
    for (size_t i = 1; i < crossings.size(); i++) freq.push_back(kRate / (crossings[i] - crossings[i - 1]));
    ASSERT_GT(freq.size(), 1000u);
    const double vibrato_hz = strongest_rate(freq, 1.0 / chip_hz(288, 4), 1.0, 12.0);
    EXPECT_NEAR(vibrato_hz, 6.07, 6.07 * 0.15);
}

// Key scaling takes the chip's key code, the block and F-number bit 8: with
// KSR on, F 256 at block 5 attacks at rate 4 x AR + 11, one step faster than
// F 255 at rate 4 x AR + 10, in 6/7 of the time (rates step as 4, 5, 6, 7
// x 2^(rate / 4)). The attack ends where the output first reaches 95% of
// its held level.
TEST_F(Ym2413, KeyScaledAttackTakesFNumberBitEight) {
    auto attack_samples = [this](int32_t fnum) {
        // Carrier: KSR on, MUL 1, held; AR 1, full sustain.
        start_user_voice({0x21, 0x31, 0x3F, 0x00, 0x00, 0x10, 0x00, 0x0F});
        w(0x0E, 0x20);  // rhythm on and off again: the key code keeps its bit
        w(0x0E, 0x00);
        key_on(0, fnum, 5);
        for (int f = 0; f < 24; f++) end_frame(f);
        const std::vector<int16_t> out = pcm();
        sound_system_stop();
        // The peak over 64 samples (more than a period of the 774 Hz tone).
        auto peak_at = [&out](size_t i) {
            int32_t p = 0;
            for (size_t k = i; k < i + 64 && k < out.size(); k++)
                p = std::max(p, std::abs(static_cast<int32_t>(out[k])));
            return p;
        };
        const int32_t held = peak_at(out.size() - 64);
        for (size_t i = 0; i + 64 <= out.size(); i += 4)
            if (peak_at(i) * 100 >= held * 95) return static_cast<double>(i);
        return 0.0;
    };
    const double clear = attack_samples(255);
    const double set = attack_samples(256);
    ASSERT_GT(clear, 1000.0);
    EXPECT_NEAR(set / clear, 6.0 / 7.0, 0.02) << set << " against " << clear << " samples";
}

TEST_F(Ym2413, BadCountOrClockIsRefused) {
    struct Case {
        int32_t num, clock;
        const char* message;
    };
    const Case cases[] = {
        {3, 3579545, "3 chips asked for"},
        {1, 0, "YM-2413: bad clock 0"},
        {1, -5, "YM-2413: bad clock -5"},
        {1, 0x40000000, "YM-2413: bad clock 1073741824"},
    };
    for (const Case& c : cases) {
        Machine->sample_rate = 44100;
        cfg.num = c.num;
        cfg.clock = c.clock;
        drv.sound[0] = {SOUND_YM2413, &cfg};
        EXPECT_NE(sound_system_start(), 0) << c.message;
        EXPECT_TRUE(logged(c.message)) << c.message;
        EXPECT_TRUE(writes.empty());
        errorlog_clear_captured();
    }
}

}  // namespace
