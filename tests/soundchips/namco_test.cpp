// Namco wavetable sound: the tone periods the register layouts ask for, the
// mix table, silence when the sound is switched off (without the voices
// moving on), System 1 noise, the SNK one-voice layout, configuration checks,
// and the generator in a machine's sound slot heard through the mixer.
#include <cstring>
#include <vector>

#include "core/mixer.h"
#include "core/romload.h"
#include "core/sound/sound_rig.h"
#include "soundchips/namco.h"

namespace {

// The mix table: a voice sum s becomes s x 256 / voices (toward zero),
// limited to 32767.
int16_t mixed(int32_t sum, int32_t voices) {
    int32_t v = (sum < 0 ? -sum : sum) * 256 / voices;
    if (v > 32767) v = 32767;
    return static_cast<int16_t>(sum < 0 ? -v : v);
}

// A square wave of 32 samples: 15 for indices 0-15, 0 for 16-31 (inverted
// when `inverted`).
int32_t square(uint32_t index, bool inverted) { return ((index & 31) < 16) != inverted ? 15 : 0; }

// Sample k of a voice stepping `frequency` per sample from phase 0 through
// the square wave at volume 15, alone among `voices`.
int16_t square_voice(uint32_t frequency, int32_t k, bool inverted, int32_t voices, int32_t volume = 15) {
    const uint32_t index = ((static_cast<uint32_t>(k) + 1) * frequency >> 15) & 31;
    return mixed(volume * (square(index, inverted) - 8), voices);
}

class Namco : public SoundRig {
protected:
    NamcoConfig cfg{11025, 3, 100, static_cast<int32_t>(MEMREGION_SOUND1), 0};
    uint8_t regs[64] = {};
    uint8_t wave_ram[256] = {};

    void SetUp() override {
        SoundRig::SetUp();
        namco_register_base = regs;
        namco_wave_ram_base = nullptr;
        // The waveform PROM: waveform 0 the square, waveform 1 inverted; the
        // high nibbles are noise the chip must ignore.
        ASSERT_EQ(memory_region_create(MEMREGION_SOUND1, 256), 0);
        uint8_t* prom = memory_region_base(MEMREGION_SOUND1);
        for (int i = 0; i < 256; i++)
            prom[i] = static_cast<uint8_t>(0xA0 | square(static_cast<uint32_t>(i), (i / 32) % 2 == 1));
    }

    void TearDown() override {
        sound_system_stop();
        memory_region_free_all();
        SoundRig::TearDown();
    }

    void start_generator() {
        drv.sound[0] = {SOUND_NAMCO, &cfg};
        start();
    }

    std::vector<int16_t> render(int32_t n) {
        std::vector<int16_t> out(static_cast<size_t>(n), -1);
        NAMCO_render_mono(0, out.data(), n);
        return out;
    }

    void render_stereo(int32_t n, std::vector<int16_t>& left, std::vector<int16_t>& right) {
        left.assign(static_cast<size_t>(n), -1);
        right.assign(static_cast<size_t>(n), -1);
        int16_t* bufs[2] = {left.data(), right.data()};
        NAMCO_render_stereo(0, bufs, n);
    }

    static std::vector<int16_t> expected_square(uint32_t f, int32_t first, int32_t n, bool inverted,
                                                int32_t voices) {
        std::vector<int16_t> v;
        for (int32_t k = first; k < first + n; k++) v.push_back(square_voice(f, k, inverted, voices));
        return v;
    }
};

TEST_F(Namco, PacmanLayoutPlaysTheAskedTonePeriod) {
    struct Case {
        int32_t voice;
        std::vector<std::pair<uint32_t, uint32_t>> writes;  // offset, data
        uint32_t frequency;
        bool inverted;
    };
    const Case cases[] = {
        // Voice 0: bits 12-15 = 8: one waveform sample per output sample.
        {0, {{0x13, 8}, {0x15, 15}}, 0x8000, false},
        // Voice 0's extra low nibble and bits 4-7 count too.
        {0, {{0x10, 3}, {0x11, 2}, {0x13, 8}, {0x15, 15}}, 0x8023, false},
        // Voice 1: bits 16-19 = 1, waveform 1.
        {1, {{0x19, 1}, {0x0A, 1}, {0x1A, 15}}, 0x10000, true},
        // Voice 2: bits 12-15 = 4; only bits 0-2 select the waveform (9 -> 1).
        {2, {{0x1D, 4}, {0x0F, 9}, {0x1F, 15}}, 0x4000, true},
    };
    start_generator();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "voice " << c.voice << " frequency " << c.frequency);
        std::memset(regs, 0, sizeof regs);
        NAMCO_pacman_registers_w(0, 0);  // all voices silent
        render(1);
        NAMCO_stop();
        ASSERT_EQ(NAMCO_start(&drv.sound[0]), 0);  // voices from phase 0
        for (const auto& w : c.writes) NAMCO_pacman_registers_w(w.first, w.second);
        EXPECT_EQ(render(80), expected_square(c.frequency, 0, 80, c.inverted, 3));
    }
}

TEST_F(Namco, PacmanLayoutStoresNibblesAndMapsThroughTheMixTable) {
    start_generator();
    NAMCO_pacman_registers_w(5, 0x37);
    EXPECT_EQ(regs[5], 0x07);
    // Sums 105 and -120 of three voices: 8960 and -10240.
    EXPECT_EQ(mixed(105, 3), 8960);
    EXPECT_EQ(mixed(-120, 3), -10240);
    NAMCO_pacman_registers_w(0x05, 0);
    NAMCO_pacman_registers_w(0x13, 8);
    NAMCO_pacman_registers_w(0x15, 15);
    const std::vector<int16_t> out = render(32);
    EXPECT_EQ(out[0], 8960);
    EXPECT_EQ(out[31 - 16], -10240);
}

TEST_F(Namco, SilenceFreezesTheVoice) {
    struct Case {
        const char* how;
        void (*silence)();
        void (*restore)();
    };
    const Case cases[] = {
        {"enable by data", [] { NAMCO_enable_by_data_w(0, 0); }, [] { NAMCO_enable_by_data_w(0, 1); }},
        {"enable by address", [] { NAMCO_enable_by_address_w(0, 0x55); }, [] { NAMCO_enable_by_address_w(1, 0); }},
        {"volume 0", [] { NAMCO_pacman_registers_w(0x15, 0); }, [] { NAMCO_pacman_registers_w(0x15, 15); }},
        {"frequency 0", [] { NAMCO_pacman_registers_w(0x13, 0); }, [] { NAMCO_pacman_registers_w(0x13, 8); }},
    };
    start_generator();
    NAMCO_pacman_registers_w(0x13, 8);
    NAMCO_pacman_registers_w(0x15, 15);
    int32_t played = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        EXPECT_EQ(render(10), expected_square(0x8000, played, 10, false, 3));
        played += 10;
        c.silence();
        EXPECT_EQ(render(40), std::vector<int16_t>(40, 0));
        c.restore();
        // The voice resumes at the phase it had.
        EXPECT_EQ(render(7), expected_square(0x8000, played, 7, false, 3));
        played += 7;
    }
}

TEST_F(Namco, MappyLayoutVoice) {
    cfg.sample_rate = 11025;
    cfg.voices = 8;
    start_generator();
    // Voice 3 at 24: volume, frequency 0x08000, waveform 1.
    NAMCO_mappy_registers_w(24 + 3, 0xFF);
    NAMCO_mappy_registers_w(24 + 4, 0x00);
    NAMCO_mappy_registers_w(24 + 5, 0x80);
    NAMCO_mappy_registers_w(24 + 6, 0x10);
    EXPECT_EQ(render(70), expected_square(0x8000, 0, 70, true, 8));
}

TEST_F(Namco, PolePositionVolumesAreOredNibbles) {
    cfg = {11025, 6, 95, static_cast<int32_t>(MEMREGION_SOUND1), 1};
    start_generator();
    EXPECT_STREQ(mixer_channel_name_get(0), "NAMCO sound left (Lt)");
    // Voice 1 at 12: frequency 0x8000, left 3|5 = 7, right 5|2|8 = 15, waveform 1.
    NAMCO_polepos_registers_w(12 + 0, 0x00);
    NAMCO_polepos_registers_w(12 + 1, 0x80);
    NAMCO_polepos_registers_w(12 + 2, 0x35);
    NAMCO_polepos_registers_w(12 + 3, 0x52);
    NAMCO_polepos_registers_w(12 + 0x23, 0x81);
    std::vector<int16_t> left, right;
    render_stereo(40, left, right);
    for (int32_t k = 0; k < 40; k++) {
        const int32_t s = square(((static_cast<uint32_t>(k) + 1) * 0x8000 >> 15) & 31, true) - 8;
        ASSERT_EQ(left[k], mixed(7 * s, 6)) << k;
        ASSERT_EQ(right[k], mixed(15 * s, 6)) << k;
    }
}

TEST_F(Namco, System1NoiseComesFromTheLastVoicesBit) {
    cfg = {11025, 8, 50, -1, 1};
    namco_wave_ram_base = wave_ram;
    start_generator();
    // Noise output before each sample, shifting every second sample (low
    // byte 0x80 x 16 / 4096); the register's first shift flips it.
    const int8_t sign[48] = {-1, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  1,  1, 1, 1, 1, 1,  1,  1, 1, 1, 1, 1,
                             1,  1,  1, 1, 1, 1, -1, -1, 1, 1, -1, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const int16_t amp = mixed((15 >> 1) * 7, 8);
    NAMCOS1_sound_registers_w(0x3C, 0x80);  // voice 7's bit: voice 0 is noise
    NAMCOS1_sound_registers_w(0, 15);       // left volume
    NAMCOS1_sound_registers_w(2, 0x12);     // frequency bits 8-15: no part in noise
    NAMCOS1_sound_registers_w(3, 0x80);
    std::vector<int16_t> left, right;
    render_stereo(48, left, right);
    for (int32_t k = 0; k < 48; k++) ASSERT_EQ(left[k], sign[k] * amp) << k;
    EXPECT_EQ(right, std::vector<int16_t>(48, 0));

    // Low byte 0: silent, and the noise state stays where it was.
    NAMCOS1_sound_registers_w(3, 0x00);
    render_stereo(30, left, right);
    EXPECT_EQ(left, std::vector<int16_t>(30, 0));
    NAMCOS1_sound_registers_w(3, 0x80);
    render_stereo(2, left, right);
    EXPECT_EQ(left, (std::vector<int16_t>{amp, amp}));

    // Clearing the bit turns voice 0 back into a waveform voice at once
    // (wave RAM all 0: sample 0, 8 below the centre).
    NAMCOS1_sound_registers_w(0x3C, 0x00);
    render_stereo(2, left, right);
    EXPECT_EQ(left, (std::vector<int16_t>{mixed(-120, 8), mixed(-120, 8)}));

    EXPECT_EQ(NAMCOS1_sound_registers_r(0x3C), 0x00u);
    NAMCOS1_sound_registers_w(64, 1);
    EXPECT_TRUE(logged("NAMCOS1 sound: Attempting to write past the 64 registers segment"));
}

TEST_F(Namco, System1WaveRamHoldsTwoSamplesPerByteHighNibbleFirst) {
    cfg = {11025, 8, 50, -1, 0};
    namco_wave_ram_base = wave_ram;
    start_generator();
    // Waveform 1 is bytes 16-31: even indices 15, odd indices 0.
    for (uint32_t i = 16; i < 32; i++) NAMCOS1_wave_ram_w(i, 0xF0);
    EXPECT_EQ(NAMCOS1_wave_ram_r(16), 0xF0u);
    NAMCOS1_sound_registers_w(8 + 0, 15);
    NAMCOS1_sound_registers_w(8 + 1, 0x10);  // waveform 1, frequency bits 16-19 = 0
    NAMCOS1_sound_registers_w(8 + 2, 0x80);  // 0x8000
    const std::vector<int16_t> out = render(6);
    // Sample k reads index k + 1.
    const int16_t lo = mixed(-120, 8), hi = mixed(105, 8);
    EXPECT_EQ(out, (std::vector<int16_t>{lo, hi, lo, hi, lo, hi}));
}

TEST_F(Namco, SnkVoiceFrequencyIsDataOverDivisor) {
    NAMCO_snk_divisor_reset();  // a divisor an earlier test set
    cfg = {11025, 1, 8, -1, 0};
    // The first 16 bytes of the sound ROM: the square as 32 nibbles.
    for (int i = 0; i < 16; i++) wave_ram[i] = i < 8 ? 0xFF : 0x00;
    namco_wave_ram_base = wave_ram;
    start_generator();
    // Divisor 255 from program start: 128 x 65536 / 255 = 32896.
    NAMCO_snk_wave_w(1, 128);
    std::vector<int16_t> expected;
    for (int32_t k = 0; k < 200; k++) expected.push_back(square_voice(32896, k, false, 1, 8));
    EXPECT_EQ(render(200), expected);

    NAMCO_snk_wave_w(1, 255);  // silences
    EXPECT_EQ(render(10), std::vector<int16_t>(10, 0));
    NAMCO_snk_wave_w(0, 0);  // divisor 0 silences too
    NAMCO_snk_wave_w(1, 128);
    EXPECT_EQ(render(10), std::vector<int16_t>(10, 0));
}

TEST_F(Namco, BadConfigurationsAreRefused) {
    struct Case {
        NamcoConfig cfg;
        bool wave_ram;
    };
    const Case cases[] = {
        {{11025, 9, 100, static_cast<int32_t>(MEMREGION_SOUND1), 0}, false},  // more voices than exist
        {{11025, 0, 100, static_cast<int32_t>(MEMREGION_SOUND1), 0}, false},
        {{0, 3, 100, static_cast<int32_t>(MEMREGION_SOUND1), 0}, false},      // no sample rate
        {{11025, 3, 100, 0x93, 0}, false},                                      // no such region
        {{11025, 8, 100, -1, 0}, false},                                        // wave RAM not mapped
    };
    for (const Case& c : cases) {
        errorlog_clear_captured();
        cfg = c.cfg;
        drv.sound[0] = {SOUND_NAMCO, &cfg};
        EXPECT_EQ(sound_system_start(), 1) << cfg.voices << " " << cfg.region;
        EXPECT_FALSE(errorlog_captured().empty());
        sound_system_stop();
    }
}

// Through a machine: a tone set up with the sound switched off is silent;
// switched on at the start of the next frame it plays from phase 0.
TEST_F(Namco, EnableSwitchesTheToneInAMachine) {
    start_generator();
    EXPECT_STREQ(mixer_channel_name_get(0), "NAMCO sound");
    NAMCO_enable_by_data_w(0, 0);
    NAMCO_pacman_registers_w(0x13, 8);
    NAMCO_pacman_registers_w(0x15, 15);
    end_frame(0);
    NAMCO_enable_by_data_w(0, 1);
    end_frame(1);
    ASSERT_EQ(pcm().size(), 183u + 184);
    for (size_t g = 0; g < 183; g++) ASSERT_EQ(pcm()[g], 0) << g;
    // One sample behind: output 0 of a frame is the previous frame's last.
    EXPECT_EQ(pcm()[183], 0);
    for (size_t g = 184; g < pcm().size(); g++)
        ASSERT_EQ(pcm()[g], square_voice(0x8000, static_cast<int32_t>(g - 184), false, 3)) << g;
}

}  // namespace
