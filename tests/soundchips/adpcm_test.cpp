// OKI ADPCM voices: the decoder's levels, the resampler at 2:1 and 1:2 rates
// across stream calls, the OKIM6295 command port, phrase table and volume,
// the ADPCM type's sample list, reads kept inside the sample region, and the
// refused configurations.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/mixer.h"
#include "core/romload.h"
#include "core/sound/sound_rig.h"
#include "soundchips/adpcm.h"
#include "soundchips/resampler.h"

namespace {

constexpr int32_t kRate = 11025;

class Adpcm : public SoundRig {
protected:
    void TearDown() override {
        sound_system_stop();
        memory_region_free_all();
        SoundRig::TearDown();
    }

    uint8_t* make_region(int32_t size) {
        EXPECT_EQ(memory_region_create(MEMREGION_SOUND1, size), 0);
        return memory_region_base(MEMREGION_SOUND1);
    }

    std::vector<int16_t> render(int32_t voice, int32_t n) {
        std::vector<int16_t> out(static_cast<size_t>(n), -1);
        ADPCM_stream_update(voice, out.data(), n);
        return out;
    }
};

// ADPCM voices at the machine's rate: one decoded sample per output, the
// first output being the level held before the voice started.
class AdpcmVoices : public Adpcm {
protected:
    ADPCMConfig cfg{};

    void start_voices(int32_t num, void (*init)(const ADPCMConfig*, ADPCMsample*, int32_t) = nullptr) {
        cfg.num = num;
        cfg.frequency = kRate;
        cfg.region = static_cast<int32_t>(MEMREGION_SOUND1);
        cfg.init = init;
        for (int32_t& l : cfg.level) l = 50;
        drv.sound[0] = {SOUND_ADPCM, &cfg};
        start();
    }
};

TEST_F(AdpcmVoices, CodesDecodeToTheTableLevels) {
    uint8_t* rom = make_region(16);
    const uint8_t codes[] = {0x00, 0x77, 0x78, 0xF0};  // 0, 0, 7, 7, 7, 8, F, 0
    std::copy(std::begin(codes), std::end(codes), rom + 4);
    start_voices(2);
    ADPCM_play_range(1, 4, 6);  // codes 0..6
    EXPECT_EQ(ADPCM_playing(1), 1);
    EXPECT_EQ(render(1, 10), (std::vector<int16_t>{0, 0, 31, 510, 1514, 3681, 3378, -861, 0, 0}));
    EXPECT_EQ(ADPCM_playing(1), 0);

    // A new start begins from the same decoder state; the volume scales.
    ADPCM_setvol(1, 128);
    ADPCM_play_range(1, 4, 3);
    EXPECT_EQ(render(1, 6), (std::vector<int16_t>{0, 0, 16, 256, 760, 0}));
}

TEST(SourceResampler, TwoToOneAndOneToTwoContinueAcrossCalls) {
    // The source counts 100, 200, 300, ...: any lost or repeated sample shows.
    struct Case {
        uint32_t step;
        int32_t per_output;  // expected rise per output sample
    };
    for (const Case c : {Case{32768, 200}, Case{8192, 50}, Case{16384, 100}}) {
        SCOPED_TRACE(c.step);
        static int32_t next;
        next = 0;
        const SourceDecodeFn counting = [](int32_t, int16_t* buffer, int32_t n) {
            for (int32_t i = 0; i < n; i++) buffer[i] = static_cast<int16_t>(100 * ++next);
        };
        SourceResampler r;
        r.step = c.step;
        std::vector<int16_t> out(60);
        int32_t done = 0;
        for (int32_t len : {1, 7, 3, 16, 2, 31}) {
            source_resample(r, out.data() + done, len, counting, 0);
            done += len;
        }
        for (int32_t k = 0; k < 60; k++) ASSERT_EQ(out[k], c.per_output * k) << "output " << k;
        // Exactly the source samples the outputs reached were decoded.
        EXPECT_EQ(next, (59 * static_cast<int32_t>(c.step)) / 16384 + 1);
    }
}

TEST(SourceResampler, StepFollowsTheRates) {
    EXPECT_EQ(source_resample_step(8000, 44100), static_cast<uint32_t>(8000 * 16384.0 / 44100));
    EXPECT_EQ(source_resample_step(22050, 11025), 32768u);
    EXPECT_EQ(source_resample_step(8000, 0), 0u);
}

TEST_F(AdpcmVoices, SampleListTriggersTheFirstEntryOfANumber) {
    uint8_t* rom = make_region(16);
    rom[0] = 0x70;  // 7: a rise
    rom[8] = 0xF0;  // F: a fall
    start_voices(1, [](const ADPCMConfig*, ADPCMsample* list, int32_t max) {
        EXPECT_EQ(max, 256);
        list[0] = {5, 8, 1};
        list[1] = {3, 0, 1};
        list[2] = {5, 0, 1};  // a second entry for 5: never used
    });
    ADPCM_trigger(0, 5);
    std::vector<int16_t> out = render(0, 3);
    EXPECT_LT(out[1], 0);
    ADPCM_trigger(0, 3);
    out = render(0, 3);
    EXPECT_GT(out[2], 0);

    ADPCM_trigger(0, 9);
    EXPECT_TRUE(logged("warning: ADPCM_trigger() called with unknown trigger = 00000009"));
    EXPECT_EQ(ADPCM_playing(0), 0);
}

TEST_F(AdpcmVoices, BadVoicesAndAMissingListAreReported) {
    make_region(16);
    start_voices(2);
    ADPCM_trigger(0, 1);  // no sample list
    EXPECT_TRUE(logged("unknown trigger = 00000001"));
    EXPECT_EQ(ADPCM_playing(0), 0);
    ADPCM_trigger(2, 1);
    ADPCM_stop(-1);
    ADPCM_setvol(7, 1);
    EXPECT_EQ(ADPCM_playing(2), 0);
    ADPCM_play_range(2, 0, 4);  // ignored quietly
    for (const char* line :
         {"error: ADPCM_trigger() called with channel = 2, but only 2 channels allocated",
          "error: ADPCM_stop() called with channel = -1, but only 2 channels allocated",
          "error: ADPCM_setvol() called with channel = 7, but only 2 channels allocated",
          "error: ADPCM_playing() called with channel = 2, but only 2 channels allocated"})
        EXPECT_TRUE(logged(line)) << line;
}

TEST_F(AdpcmVoices, RangesEndAtTheRegionsEnd) {
    uint8_t* rom = make_region(4);
    for (int i = 0; i < 4; i++) rom[i] = 0x77;
    start_voices(3);
    ADPCM_play_range(0, 2, 1000);   // two bytes left: four codes
    ADPCM_play_range(1, 3, 1);      // the code after the count lies past the end
    ADPCM_play_range(2, -40, 8);    // before the region
    std::vector<int16_t> a = render(0, 8), b = render(1, 8), c = render(2, 8);
    EXPECT_NE(a[4], 0);
    EXPECT_EQ(a[5], 0);
    EXPECT_NE(b[2], 0);
    EXPECT_EQ(b[3], 0);
    EXPECT_EQ(c, std::vector<int16_t>(8, 0));
    for (int v = 0; v < 3; v++) EXPECT_EQ(ADPCM_playing(v), 0);
}

TEST_F(AdpcmVoices, SoundOffLeavesEveryOperationIdle) {
    Machine->sample_rate = 0;
    uint8_t* rom = make_region(4);
    rom[0] = 0x77;
    start_voices(1);
    ADPCM_play_range(0, 0, 2);
    EXPECT_EQ(ADPCM_playing(0), 0);
    ADPCM_trigger(5, 0);
    EXPECT_FALSE(logged("ADPCM_trigger"));
}

class Oki : public Adpcm {
protected:
    OKIM6295Config cfg{};
    uint8_t* rom = nullptr;

    // Phrase n at `start`..`stop`; data from 0x400 up.
    void phrase(int32_t n, uint32_t start, uint32_t stop, int64_t bank = 0) {
        uint8_t* e = rom + bank + 8 * n;
        e[0] = static_cast<uint8_t>(start >> 16);
        e[1] = static_cast<uint8_t>(start >> 8);
        e[2] = static_cast<uint8_t>(start);
        e[3] = static_cast<uint8_t>(stop >> 16);
        e[4] = static_cast<uint8_t>(stop >> 8);
        e[5] = static_cast<uint8_t>(stop);
    }

    void start_chips(int32_t num, int32_t size = 0x1000) {
        rom = make_region(size);
        for (int32_t i = 0x400; i < size; i++) rom[i] = 0x77;  // rises to full scale
        for (int32_t i = 0x800; i < 0x810 && i < size; i++) rom[i] = 0x99;  // falls
        phrase(1, 0x400, 0x4FF);
        phrase(2, 0x800, 0x80F);
        cfg.num = num;
        for (int k = 0; k < 2; k++) {
            cfg.frequency[k] = kRate;
            cfg.region[k] = static_cast<int32_t>(MEMREGION_SOUND1);
            cfg.level[k] = 20;
        }
        drv.sound[0] = {SOUND_OKIM6295, &cfg};
        start();
    }

    void play(int32_t chip, int32_t n, int32_t second) {
        OKIM6295_data_w(chip, 0x80 | n);
        OKIM6295_data_w(chip, second);
    }
};

// The play command's volume codes 0-8 attenuate by the chip's data sheet:
// 0, -3.2, -6.0, -9.2, -12.0, -14.5, -18.0, -20.5 and -24.0 dB, measured on a
// phrase that rises to full scale and holds there. Code 0 gives 2047 x 16.
TEST_F(Oki, VolumeCodesAttenuateByTheDataSheet) {
    start_chips(1);
    const double attenuation_db[9] = {0.0, -3.2, -6.0, -9.2, -12.0, -14.5, -18.0, -20.5, -24.0};
    auto peak = [&](int32_t code) {
        play(0, 1, 0x10 | code);
        const std::vector<int16_t> out = render(0, 200);
        // Output 0 is the level held from before the start.
        return *std::max_element(out.begin() + 1, out.end());
    };
    const int16_t full = peak(0);
    EXPECT_EQ(full, 32752);
    for (int32_t code = 1; code < 9; code++) {
        SCOPED_TRACE(code);
        EXPECT_NEAR(20.0 * std::log10(static_cast<double>(peak(code)) / full), attenuation_db[code], 0.1);
    }
    // Codes above 8 stay where they were: 15 is 8/256 of full scale.
    EXPECT_EQ(peak(15), (2047 * 8) >> 4);
}

TEST_F(Oki, CommandPortEdgeCases) {
    start_chips(1);
    EXPECT_STREQ(mixer_channel_name_get(3), "OKI6295 #0 (voice 3)");

    // A play command without voice bits only ends the command: the next
    // byte is a stop byte again.
    play(0, 1, 0x00);
    EXPECT_EQ(OKIM6295_status_r(0), 0);
    play(0, 1, 0x30);  // voices 0 and 1
    EXPECT_EQ(OKIM6295_status_r(0), 3);
    OKIM6295_data_w(0, 0x07);  // stop byte with bits 3-6 clear: nothing
    EXPECT_EQ(OKIM6295_status_r(0), 3);
    OKIM6295_data_w(0, 0x10);  // stops voice 1 only
    EXPECT_EQ(OKIM6295_status_r(0), 1);

    // A play command on a playing voice restarts it with the new phrase.
    render(0, 20);
    play(0, 2, 0x10);
    const std::vector<int16_t> out = render(0, 3);
    EXPECT_LT(out[2], 0);

    // The phrase plays its bytes and the high nibble after them.
    play(0, 2, 0x80);
    EXPECT_EQ(OKIM6295_status_r(0), 9);
    render(3, 2 * 16);  // 32 of its 33 codes decoded
    EXPECT_EQ(OKIM6295_status_r(0), 9);
    render(3, 1);
    EXPECT_EQ(OKIM6295_status_r(0), 1);
}

TEST_F(Oki, BadChipsAndPhrasesAreReported) {
    start_chips(1, 0x900);
    EXPECT_EQ(OKIM6295_status_r(1), 15);
    EXPECT_TRUE(logged("error: OKIM6295_status_r() called with chip = 1, but only 1 chips allocated"));
    OKIM6295_data_w(2, 0x80);
    EXPECT_TRUE(logged("error: OKIM6295_data_w() called with chip = 2, but only 1 chips allocated"));

    struct Case {
        const char* what;
        uint32_t start, stop;
        int32_t bank;
    };
    const Case cases[] = {
        {"start above 0x3FFFF", 0x40000, 0x40010, 0},
        {"stop past the region", 0x800, 0x900, 0},
        {"start past the region with the bank", 0x400, 0x410, 0x600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errorlog_clear_captured();
        phrase(3, c.start, c.stop, c.bank);
        OKIM6295_set_voice_base(0, -1, c.bank);
        play(0, 3, 0x10);
        EXPECT_EQ(OKIM6295_status_r(0), 0);
        EXPECT_TRUE(logged("OKIM6295: requested to play invalid sample 03"));
    }
    // A phrase entry past the region.
    OKIM6295_set_voice_base(0, 0, 0x8FC);
    errorlog_clear_captured();
    play(0, 0, 0x10);
    EXPECT_TRUE(logged("invalid sample 00"));

    // A phrase ending at the region's last byte: the code after it ends the voice.
    OKIM6295_set_voice_base(0, -1, 0);
    phrase(4, 0x8F0, 0x8FF);
    play(0, 4, 0x10);
    render(0, 100);
    EXPECT_EQ(OKIM6295_status_r(0), 0);
}

TEST_F(Oki, BankAndRateApplyPerVoice) {
    start_chips(2, 0x2000);
    phrase(1, 0x800, 0x80F, 0x1000);  // the banked table's phrase 1 falls
    for (int32_t i = 0x1800; i < 0x1810; i++) rom[i] = 0x99;
    OKIM6295_set_voice_base(1, 2, 0x1000);
    play(1, 1, 0x40 | 0x20);  // chip 1, voices 1 and 2
    std::vector<int16_t> unbanked = render(5, 4), banked = render(6, 4);
    EXPECT_GT(unbanked[3], 0);
    EXPECT_LT(banked[3], 0);

    // Twice the rate: every other decoded sample.
    OKIM6295_set_voice_rate(0, 0, 2 * kRate);
    play(0, 1, 0x10);
    play(0, 1, 0x20);  // voice 1 at the configured rate
    std::vector<int16_t> fast = render(0, 4), slow = render(1, 8);
    EXPECT_EQ(fast[1], slow[2]);
    EXPECT_EQ(fast[2], slow[4]);
    EXPECT_EQ(fast[3], slow[6]);
}

TEST_F(Adpcm, BadConfigurationsAreRefused) {
    make_region(16);
    struct Case {
        const char* line;
        std::vector<SoundSlot> slots;
    };
    static ADPCMConfig adpcm9{9, kRate, 0, nullptr, {}};
    static ADPCMConfig adpcm0{0, kRate, 0, nullptr, {}};
    static ADPCMConfig adpcm1{1, kRate, 0, nullptr, {}};
    static OKIM6295Config oki3{3, {}, {}, {}};
    static OKIM6295Config oki1{1, {kRate, kRate}, {0, 0}, {0, 0}};
    const Case cases[] = {
        {"ADPCM: 9 voices asked for, 1 to 8 supported", {{SOUND_ADPCM, &adpcm9}}},
        {"ADPCM: 0 voices asked for", {{SOUND_ADPCM, &adpcm0}}},
        {"OKIM6295: 3 chips asked for, 1 to 2 supported", {{SOUND_OKIM6295, &oki3}}},
        {"share one store", {{SOUND_ADPCM, &adpcm1}, {SOUND_OKIM6295, &oki1}}},
        {"share one store", {{SOUND_OKIM6295, &oki1}, {SOUND_ADPCM, &adpcm1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        errorlog_clear_captured();
        drv.sound[0] = drv.sound[1] = SoundSlot{};
        for (size_t i = 0; i < c.slots.size(); i++) drv.sound[i] = c.slots[i];
        EXPECT_EQ(sound_system_start(), 1);
        EXPECT_TRUE(logged(c.line));
    }
    // After the refusals one slot starts again.
    drv.sound[1] = SoundSlot{};
    drv.sound[0] = {SOUND_OKIM6295, &oki1};
    EXPECT_EQ(sound_system_start(), 0);
}

}  // namespace
