// YM2413 on the OPL: the OPL writes that reach YM3812 chip 0, recorded by a
// fake in place of chip 0's handlers; the emulated path is heard.
#include <algorithm>
#include <utility>
#include <vector>

#include "core/sound/sound_rig.h"
#include "soundchips/ym2413.h"
#include "soundchips/ym3812.h"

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

    void w(int32_t reg, int32_t data, uint32_t offset = 0) {
        YM2413_address_0_w(offset, static_cast<uint32_t>(reg));
        YM2413_data_0_w(offset, static_cast<uint32_t>(data));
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

TEST_F(Ym2413, BadCountIsRefused) {
    Machine->sample_rate = 44100;
    cfg.num = 3;
    cfg.clock = 3579545;
    drv.sound[0] = {SOUND_YM2413, &cfg};
    EXPECT_NE(sound_system_start(), 0);
    EXPECT_TRUE(logged("3 chips asked for"));
}

}  // namespace
