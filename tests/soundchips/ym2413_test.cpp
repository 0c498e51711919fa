// YM2413 on the OPL: the OPL writes that reach YM3812 chip 0, recorded by a
// fake in place of chip 0's handlers; the emulated path is heard.
#include <zlib.h>

#include <algorithm>
#include <cmath>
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

    void key_on(int32_t channel, int32_t fnum, int32_t block) {
        w(0x10 + channel, fnum & 0xFF);
        w(0x20 + channel, 0x10 | (block << 1) | (fnum >> 8));
    }

    static std::vector<Write> instrument(int32_t channel_mod, int32_t channel_car, const std::vector<int32_t>& v) {
        const int32_t regs[10] = {0x20, 0x20, 0x40, 0x40, 0x60, 0x60, 0x80, 0x80, 0xE0, 0xE0};
        std::vector<Write> out;
        for (int32_t i = 0; i < 10; i++) out.emplace_back(regs[i] + ((i & 1) ? channel_car : channel_mod), v[i]);
        return out;
    }
};

TEST_F(Ym2413, InstrumentSelectLoadsItsOperatorSettings) {
    start_chip();
    w(0x30, 0x1F);  // instrument 1, volume 15 (unused)
    EXPECT_EQ(writes, instrument(0x00, 0x03, {0x01, 0x22, 0x23, 0x07, 0xF0, 0xF0, 0x07, 0x18, 0, 0}));
    writes.clear();
    w(0x38, 0xF0);  // channel 8, instrument 15
    EXPECT_EQ(writes, instrument(0x12, 0x15, {0x21, 0x23, 0x37, 0x03, 0xF3, 0xE2, 0x29, 0x46, 0, 0}));
}

TEST_F(Ym2413, UserInstrumentTakesEffectWhenSelected) {
    start_chip();
    w(0x33, 0x00);  // the user default
    EXPECT_EQ(writes, instrument(0x08, 0x0B, {0x21, 0x01, 0x72, 0x04, 0xF1, 0x84, 0x7E, 0x6D, 0, 0}));
    writes.clear();
    for (int32_t r = 0; r < 8; r++) w(r, 0x10 + r);
    EXPECT_TRUE(writes.empty());
    w(0x33, 0x05);  // instrument 0, volume 5
    EXPECT_EQ(writes, instrument(0x08, 0x0B, {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0, 0}));
}

// The OPL's note select bit is set at start, on either path, and stays set:
// nothing a game writes reaches OPL register 0x08 (rhythm included).
TEST_F(Ym2413, StartSetsNoteSelectAndNoWriteClearsIt) {
    for (int32_t emulated : {0, 1}) {
        core_options.opl_emulated = emulated;
        Machine->sample_rate = 44100;
        cfg.num = 1;
        cfg.clock = 3579545;
        drv.sound[0] = {SOUND_YM2413, &cfg};
        writes.clear();
        start();
        EXPECT_EQ(writes, std::vector<Write>({{0x08, 0x40}})) << emulated;
        writes.clear();
        for (int32_t reg = 0; reg < 0x40; reg++)
            for (int32_t data : {0x00, 0x3F, 0xFF}) w(reg, data);
        for (const Write& x : writes) ASSERT_NE(x.first, 0x08) << emulated;
        sound_system_stop();
    }
}

TEST_F(Ym2413, FrequencyAndKeyRegistersAreConverted) {
    start_chip();
    // F-number bit 8 stays bit 0, block moves up one bit, key to bit 5, sustain dropped.
    w(0x20, 0x3F);
    w(0x14, 0x9A);
    w(0x28, 0x0C);
    EXPECT_EQ(writes, std::vector<Write>({{0xB0, 0x3D}, {0xA4, 0x9A}, {0xB8, 0x18}}));
}

TEST_F(Ym2413, RhythmModeLoadsTheDrumChannelsAndIgnoresTheirInstruments) {
    start_chip();
    w(0x0E, 0x3F);
    std::vector<Write> want = {{0xB6, 0}, {0xB7, 0}, {0xB8, 0}};
    const std::vector<int32_t> drum = {0x13, 0x11, 0x25, 0x00, 0xD7, 0xB7, 0xF4, 0xF4, 0, 0};
    const int32_t mods[3] = {0x10, 0x11, 0x12}, cars[3] = {0x13, 0x14, 0x15};
    for (int32_t k = 0; k < 3; k++) {
        const std::vector<Write> one = instrument(mods[k], cars[k], drum);
        want.insert(want.end(), one.begin(), one.end());
    }
    want.emplace_back(0xBD, 0x3F);
    EXPECT_EQ(writes, want);

    writes.clear();
    for (int32_t r : {0x36, 0x37, 0x38}) w(r, 0x10);
    EXPECT_TRUE(writes.empty());
    w(0x35, 0x10);
    EXPECT_EQ(writes.size(), 10u);
    // Rhythm off: the drum channels keep what they have until selected again.
    writes.clear();
    w(0x0E, 0x00);
    EXPECT_EQ(writes, std::vector<Write>({{0xBD, 0x00}}));
    w(0x36, 0x10);
    EXPECT_EQ(writes.size(), 11u);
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
// through their own sound slot: no voice takes a key-scaled rate, so the
// output is pinned sample for sample (CRC-32 of the mixer's samples, a few
// of them spelled out).
TEST_F(Ym2413, FourMegahertzBoardsKeepTheirOutput) {
    struct Board {
        const char* game;
        uint32_t crc;
        int16_t at[4];  // samples 1000, 5000, 12000, 20000
    };
    const Board boards[] = {
        {"pang", 0xBB9505A4u, {3398, -2676, -2612, -170}},
        {"cbasebal", 0xBB9505A4u, {3398, -2676, -2612, -170}},
        {"timesold", 0x6DF89352u, {2017, -1589, -1279, 211}},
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
