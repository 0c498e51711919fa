// N2A03 sound: each channel's samples rendered straight from a channel
// record (after a start has made the tables: 183 samples a frame at 11025 Hz
// and 60 frames per second, about 163 CPU cycles a sample), and whole chips
// in a machine's sound slot heard through the mixer.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/mixer.h"
#include "core/romload.h"
#include "core/sound/sound_rig.h"
#include "soundchips/n2a03snd.h"

namespace {

class Apu : public SoundRig {
protected:
    NintendoSoundConfig cfg{};

    bool started = false;

    void TearDown() override {
        if (started) sound_system_stop();
        memory_region_free_all();
        SoundRig::TearDown();
    }

    // One or two chips on region 0 (64 KiB, zero) at level 100.
    void start_chips(int32_t count = 1) {
        N2A03_sound_reset_noise_register();
        ASSERT_EQ(memory_region_create(0, 0x10000), 0);
        std::memset(memory_region_base(0), 0, 0x10000);
        cfg.count = count;
        cfg.region[0] = cfg.region[1] = 0;
        cfg.level[0] = cfg.level[1] = 100;
        drv.sound[0] = {SOUND_NES, &cfg};
        start();
        started = true;
    }

    // The samples of frame f as the device received them.
    std::vector<int16_t> frame(int f) {
        const size_t before = pcm().size();
        end_frame(f);
        return {pcm().begin() + static_cast<std::ptrdiff_t>(before), pcm().end()};
    }
};

template <typename Channel, typename F>
std::vector<int> render(Channel& ch, int n, F sample) {
    std::vector<int> out;
    for (int i = 0; i < n; i++) out.push_back(sample(ch));
    return out;
}

N2A03Square square(uint8_t reg0, uint8_t reg1, uint32_t timer) {
    N2A03Square s{};
    s.reg[0] = reg0;
    s.reg[1] = reg1;
    s.period = timer << 16;
    s.length = 100000;
    s.enabled = true;
    return s;
}

// A timer of 163 cycles advances a square or the triangle one step per
// sample (two on the first, whose phase starts at 0), 326 one step every
// other sample.
TEST_F(Apu, SquareDutyAndPeriodFollowThePhase) {
    start_chips();
    const int duty_steps[4] = {2, 4, 8, 12};
    for (int duty = 0; duty < 4; duty++) {
        SCOPED_TRACE(duty);
        N2A03Square s = square(uint8_t(0x10 | (duty << 6) | 9), 0, 163);
        auto out = render(s, 64, N2A03_sound_square_sample);
        // The first sample is step 2, then one step a sample: a 16-sample
        // wave with duty_steps negative samples.
        for (int i = 0; i < 64; i++) EXPECT_EQ(out[i], (i + 2) % 16 < duty_steps[duty] ? -9 : 9) << i;
    }
    N2A03Square slow = square(0x9F, 0, 326);
    auto out = render(slow, 96, N2A03_sound_square_sample);
    for (int i = 0; i < 64; i++) EXPECT_EQ(out[i], out[i + 32]) << "a 32-sample wave";
    EXPECT_EQ(std::count(out.begin(), out.begin() + 32, -15), 16);
}

// The chip mutes a square whose timer period is below 8, or whose sweep
// target t + (t >> shift) passes 0x7FF (whether the sweep runs or not).
TEST_F(Apu, SquareSilenceBounds) {
    start_chips();
    struct Case {
        uint8_t reg1;
        uint32_t timer;  // the 11-bit timer period
        bool heard;
    };
    const Case cases[] = {
        {0x00, 7, false},   {0x00, 8, true},     {0x00, 1023, true}, {0x00, 1024, false},
        {0x01, 1365, true}, {0x01, 1366, false}, {0x07, 2032, true}, {0x07, 2033, false},
        // Sweeping down: only the lower bound.
        {0x08, 2047, true}, {0x08, 7, false},    {0x08, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "reg1 " << int(c.reg1) << " timer " << c.timer);
        N2A03Square s = square(0x9F, c.reg1, c.timer + 1);
        auto out = render(s, 8, N2A03_sound_square_sample);
        EXPECT_EQ(std::count(out.begin(), out.end(), 0), c.heard ? 0 : 8);
    }
}

TEST_F(Apu, SquareLengthAndSweep) {
    start_chips();
    // Length index 3 is one frame: 183 samples, the last of them silent.
    N2A03Square s = square(0x9F, 0, 163);
    s.length = 183;
    auto out = render(s, 200, N2A03_sound_square_sample);
    EXPECT_EQ(std::count(out.begin(), out.end(), 0), 200 - 182);
    EXPECT_NE(out[181], 0);
    EXPECT_EQ(out[182], 0);
    // With the hold bit the length stays.
    N2A03Square held = square(0xBF, 0, 163);
    held.length = 1;
    out = render(held, 10, N2A03_sound_square_sample);
    EXPECT_EQ(std::count(out.begin(), out.end(), 0), 0);
    // A sweep up by period >> 1 every half frame (period field 0): the first
    // step comes on the first sample.
    N2A03Square up = square(0x9F, 0x81, 100);
    render(up, 1, N2A03_sound_square_sample);
    EXPECT_EQ(up.period >> 16, 150u);
    render(up, 90, N2A03_sound_square_sample);
    EXPECT_EQ(up.period >> 16, 150u);
    render(up, 1, N2A03_sound_square_sample);
    EXPECT_EQ(up.period >> 16, 225u);
    N2A03Square down = square(0x9F, 0x8A, 100);
    render(down, 1, N2A03_sound_square_sample);
    EXPECT_EQ(down.period >> 16, 75u);

    // A sweep up stops changing the period once the target passes 0x7FF, so
    // the square stays muted for as long as the sweep runs (the period does
    // not grow until it wraps and sounds again).
    N2A03Square past = square(0x9F, 0x81, 1000);
    auto out_past = render(past, 183 * 60, N2A03_sound_square_sample);
    EXPECT_EQ(past.period >> 16, 1500u) << "one step up, then muted";
    EXPECT_EQ(std::count(out_past.begin() + 1, out_past.end(), 0), 183 * 60 - 1);
    // Sweeping down stops at the lower bound likewise.
    N2A03Square low = square(0x9F, 0x89, 12);
    render(low, 183 * 4, N2A03_sound_square_sample);
    EXPECT_EQ(low.period >> 16, 6u);
}

// The length index of a reg 3 write (bits 3-7) loads the chip's length
// counter, which counts half frames: index i lasts half_frames[i] / 2 frames
// of 183 samples (the last of them already silent).
TEST_F(Apu, LengthIndexesLastTheChipsHalfFrames) {
    start_chips();
    const int half_frames[32] = {10, 254, 20, 2,  40, 4,  80, 6,  160, 8,  60, 10, 14, 12, 26, 14,
                                 12, 16,  24, 18, 48, 20, 96, 22, 192, 24, 72, 26, 16, 28, 32, 30};
    N2A03_sound_registers_0_w(0x11, 0x40);
    N2A03_sound_registers_0_w(0x00, 0x9F);
    N2A03_sound_registers_0_w(0x01, 0x00);
    N2A03_sound_registers_0_w(0x02, 0xA2);  // timer period 162
    N2A03_sound_registers_0_w(0x15, 0x01);
    int f = 0;
    for (int i = 0; i < 32; i++) {
        SCOPED_TRACE(i);
        frame(f++);
        N2A03_sound_registers_0_w(0x03, uint32_t(i << 3));
        const int frames = half_frames[i] / 2;
        size_t heard = 0;
        for (int k = 0; k < frames + 2; k++) {
            auto out = frame(f++);
            heard += size_t(std::count_if(out.begin(), out.end(), [](int16_t v) { return v != 0; }));
        }
        // The device hears the chip's 10980 samples a second at 11025.
        EXPECT_NEAR(double(heard), (183 * frames - 1) * 11025.0 / 10980.0, 2.0);
    }
}

TEST_F(Apu, TriangleWaveAndLinearCounter) {
    start_chips();
    N2A03Triangle t{};
    t.enabled = true;
    t.reg[0] = 0x80;
    t.reg[2] = 162;  // p = 163
    t.linear = 1000;
    t.length = 1000;
    t.counting = true;
    auto out = render(t, 64, N2A03_sound_triangle_sample);
    const int wave[32] = {0,  2,  4,   6,   8,   10,  12,  14,  16,  14, 12, 10, 8,  6,  4,  2,
                          0, -2, -4,  -6,  -8,  -10, -12, -14, -16, -14, -12, -10, -8, -6, -4, -2};
    for (int i = 0; i < 64; i++) EXPECT_EQ(out[i], wave[(i + 2) % 32]) << i;

    // After a reg 3 write (write_delay 3) the linear counter starts on the
    // third sample, and only while reg 0 bit 7 is clear.
    for (uint8_t reg0 : {uint8_t(0x05), uint8_t(0x85)}) {
        SCOPED_TRACE(int(reg0));
        N2A03Triangle w{};
        w.enabled = true;
        w.reg[0] = reg0;
        w.reg[2] = 162;
        w.write_delay = 3;
        w.length = 1000;
        w.linear = 228;  // linear index 5: 183 x 5 / 4
        render(w, 2, N2A03_sound_triangle_sample);
        EXPECT_FALSE(w.counting);
        EXPECT_EQ(w.linear, 228);
        render(w, 1, N2A03_sound_triangle_sample);
        EXPECT_EQ(w.counting, reg0 == 0x05);
        EXPECT_EQ(w.linear, reg0 == 0x05 ? 227 : 228);
    }
    // A linear count of 0 or a period below 4 is silent.
    N2A03Triangle quiet = t;
    quiet.linear = 0;
    EXPECT_EQ(render(quiet, 4, N2A03_sound_triangle_sample), std::vector<int>(4, 0));
    quiet = t;
    quiet.reg[2] = 2;
    EXPECT_EQ(render(quiet, 4, N2A03_sound_triangle_sample), std::vector<int>(4, 0));
}

TEST_F(Apu, NoiseTableAndPositions) {
    start_chips();
    // From the power-on state 17 the 13-bit register gives 0x08, 0x04, 0x02,
    // 0x01; the register carries on from there, across starts too.
    N2A03_sound_reset_noise_register();
    uint8_t t[4];
    N2A03_sound_build_noise_table(t, 13, 4);
    EXPECT_EQ(std::vector<uint8_t>(t, t + 4), (std::vector<uint8_t>{0x08, 0x04, 0x02, 0x01}));
    N2A03_sound_build_noise_table(t, 13, 2);
    EXPECT_EQ(std::vector<uint8_t>(t, t + 2), (std::vector<uint8_t>{0x00, 0x80}));

    // Short mode wraps after 93 positions; the output is the volume capped by
    // the table byte, negative where the byte has bit 7.
    N2A03Noise n{};
    n.enabled = true;
    n.reg[0] = 0x3F;
    n.reg[2] = 0x80;
    n.length = 1;
    for (int i = 0; i < 200; i++) {
        int v = N2A03_sound_noise_sample(n);
        ASSERT_LT(n.position, 93u);
        ASSERT_GE(v, -15);
        ASSERT_LE(v, 15);
    }
    n.reg[2] = 0x00;
    uint32_t highest = 0;
    for (int i = 0; i < 200; i++) {
        N2A03_sound_noise_sample(n);
        highest = std::max(highest, n.position);
    }
    EXPECT_GT(highest, 93u);
    // Switching to short mode from a far position wraps at once.
    n.reg[2] = 0x80;
    N2A03_sound_noise_sample(n);
    EXPECT_LT(n.position, 93u);
}

// The noise and DMC periods in CPU cycles (NTSC): the steps taken in 400
// samples of about 163 cycles each (one more on the first sample, whose
// phase starts at 0).
TEST_F(Apu, NoiseAndDmcPeriodsAreTheChipsTables) {
    start_chips();
    const int noise_cycles[16] = {4, 8, 16, 32, 64, 96, 128, 160, 202, 254, 380, 508, 762, 1016, 2034, 4068};
    const int dmc_cycles[16] = {428, 380, 340, 320, 286, 254, 226, 214, 190, 160, 142, 128, 106, 84, 72, 54};
    const double cycles = 400 * 1789772.727 / 10980;
    for (int i = 0; i < 16; i++) {
        SCOPED_TRACE(i);
        N2A03Noise n{};
        n.enabled = true;
        n.reg[0] = 0x3F;
        n.reg[2] = uint8_t(i);
        n.length = 1000;
        for (int k = 0; k < 400; k++) N2A03_sound_noise_sample(n);
        EXPECT_EQ(n.position, uint32_t(cycles / noise_cycles[i]) + 1);
        N2A03Dmc d{};
        d.enabled = true;
        d.reg[0] = uint8_t(i);
        d.remaining = 4081;
        d.bits_left = 4081 * 8;
        for (int k = 0; k < 400; k++) N2A03_sound_dmc_sample(d);
        EXPECT_EQ(4081 * 8 - d.bits_left, int32_t(cycles / dmc_cycles[i]) + 1);
    }
}

// Every register setting keeps each channel in its range: squares and noise
// -15..15, the triangle -16..16, the DMC -32..31.
TEST_F(Apu, ChannelOutputsStayInTheirRanges) {
    start_chips();
    int lo[4] = {0, 0, 0, 0}, hi[4] = {0, 0, 0, 0};
    auto track = [&](int k, int v) {
        lo[k] = std::min(lo[k], v);
        hi[k] = std::max(hi[k], v);
    };
    for (int reg0 = 0; reg0 < 256; reg0 += 3) {
        N2A03Square s = square(uint8_t(reg0), uint8_t(0x80 | (reg0 & 0x7F)), 8 + reg0 * 7);
        N2A03Noise n{};
        n.enabled = true;
        n.reg[0] = uint8_t(reg0);
        n.reg[2] = uint8_t(reg0 * 5);
        n.length = 1000;
        N2A03Triangle t{};
        t.enabled = true;
        t.reg[0] = 0x80;
        t.reg[2] = uint8_t(reg0);
        t.reg[3] = uint8_t(reg0 >> 5);
        t.linear = t.length = 1000;
        t.counting = true;
        N2A03Dmc d{};
        d.enabled = true;
        d.reg[0] = uint8_t(0x40 | (reg0 & 15));
        d.remaining = 1;
        d.bits_left = 8;
        d.current = 0;
        d.level = int8_t(reg0 - 128);
        for (int i = 0; i < 300; i++) {
            track(0, N2A03_sound_square_sample(s));
            track(1, N2A03_sound_noise_sample(n));
            track(2, N2A03_sound_triangle_sample(t));
            track(3, N2A03_sound_dmc_sample(d));
        }
    }
    EXPECT_EQ(lo[0], -15);
    EXPECT_EQ(hi[0], 15);
    EXPECT_EQ(lo[1], -15);
    EXPECT_EQ(hi[1], 15);
    EXPECT_EQ(lo[2], -16);
    EXPECT_EQ(hi[2], 16);
    EXPECT_EQ(lo[3], -32);
    EXPECT_EQ(hi[3], 31);
}

// A DMC sample of reg 3 = 0 is one byte: 8 steps of 2 on the level. Byte
// 0xFF raises the level from 0 to 16 (output 8) and then it stays; looping
// it goes on up to 62 (output 31).
TEST_F(Apu, DmcPlaysItsBytesAndHoldsItsLevel) {
    start_chips();
    memory_region_base(0)[0xC040] = 0xFF;
    memory_region_base(0)[0xC041] = 0xFF;
    N2A03_sound_registers_0_w(0x11, 0x40);
    N2A03_sound_registers_0_w(0x12, 0x01);
    N2A03_sound_registers_0_w(0x13, 0x00);
    N2A03_sound_registers_0_w(0x10, 0x0F);
    N2A03_sound_registers_0_w(0x15, 0x10);
    auto f0 = frame(0);
    EXPECT_EQ(f0.back(), 8 * 256);
    EXPECT_EQ(*std::max_element(f0.begin(), f0.end()), 8 * 256);
    N2A03_sound_registers_0_w(0x15, 0x00);
    N2A03_sound_registers_0_w(0x10, 0x4F);
    N2A03_sound_registers_0_w(0x15, 0x10);
    auto f1 = frame(1);
    EXPECT_EQ(f1.back(), 31 * 256);

    // A byte is played bit 0 first: 0x0F lowers the level after raising it.
    std::memset(memory_region_base(0) + 0xC040, 0x0F, 2);
    N2A03_sound_registers_0_w(0x15, 0x00);
    N2A03_sound_registers_0_w(0x11, 0x40);
    N2A03_sound_registers_0_w(0x10, 0x00);  // 428 cycles a bit
    N2A03_sound_registers_0_w(0x15, 0x10);
    auto f2 = frame(2);
    // (Output 0 of a frame is the last sample the previous frame made.)
    EXPECT_EQ(*std::max_element(f2.begin() + 1, f2.end()), 4 * 256);
    EXPECT_EQ(f2.back(), 0);

    // Once a sample has ended, setting bit 4 of 0x4015 again plays it again
    // (the chip restarts a sample whose bytes are used up).
    std::memset(memory_region_base(0) + 0xC040, 0xFF, 2);
    N2A03_sound_registers_0_w(0x10, 0x0F);
    N2A03_sound_registers_0_w(0x11, 0x40);
    N2A03_sound_registers_0_w(0x15, 0x10);
    frame(3);
    N2A03_sound_registers_0_w(0x11, 0x40);
    N2A03_sound_registers_0_w(0x15, 0x10);
    EXPECT_EQ(frame(4).back(), 8 * 256) << "played again from level 0";
}

// The 7-bit output counter moves by 2 a bit and stays put where a step would
// leave 0-127 (level -64..63).
TEST_F(Apu, DmcStepsByTwoWithinTheCounterRange) {
    start_chips();
    struct Case {
        int8_t level;
        uint8_t byte;
        int8_t after;
    };
    const Case cases[] = {{0, 0xFF, 16}, {0, 0x00, -16}, {0, 0x0F, 0},     {61, 0xFF, 63},
                          {62, 0xFF, 62}, {-63, 0x00, -63}, {-62, 0x00, -64}, {-60, 0x00, -64}};
    uint8_t byte = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.level) << " byte " << int(c.byte));
        byte = c.byte;
        N2A03Dmc d{};
        d.memory = &byte;
        d.memory_size = 1;
        d.enabled = true;
        d.reg[0] = 0x00;  // 428 cycles a bit: at most one bit a sample
        d.address = 0;
        d.remaining = 1;
        d.bits_left = 8;
        d.level = c.level;
        for (int i = 0; i < 30; i++) N2A03_sound_dmc_sample(d);
        EXPECT_EQ(d.bits_left, 0);
        EXPECT_EQ(d.level, c.after);
    }
}

TEST_F(Apu, DmcLevelIsHeardWithTheDmcOff) {
    start_chips();
    struct Case {
        uint8_t data;
        int16_t sample;
    };
    const Case cases[] = {{0x7F, 31 * 256}, {0x40, 0}, {0x00, -32 * 256}, {0xFF, 31 * 256}};
    int f = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.data));
        N2A03_sound_registers_0_w(0x11, c.data);
        frame(f++);
        auto out = frame(f++);
        EXPECT_EQ(std::count(out.begin(), out.end(), c.sample), static_cast<std::ptrdiff_t>(out.size()));
    }
}

// Sample addresses past 0xFFFF go on at 0x8000; past the region's end the
// bytes read 0.
TEST_F(Apu, DmcAddressesWrapToTheUpperHalfOfMemory) {
    start_chips();
    uint8_t* mem = memory_region_base(0);
    std::memset(mem + 0xFFC0, 0x00, 0x40);  // 0xFFC0 + 64 bytes, then 0x8000
    mem[0x8000] = 0xFF;
    N2A03Dmc d{};
    d.memory = mem;
    d.memory_size = 0x10000;
    d.reg[0] = 0x00;  // 428 cycles a bit: at most one bit a sample
    d.reg[2] = 0xFF;  // 0xFFC0
    d.reg[3] = 0x04;  // 65 bytes
    d.enabled = true;
    // Start the sample as a 0x4015 write does.
    d.address = 0xFFC0;
    d.remaining = 65;
    d.bits_left = 65 * 8;
    for (int i = 0; i < 1500; i++) N2A03_sound_dmc_sample(d);
    EXPECT_EQ(d.remaining, 0u);
    EXPECT_EQ(d.address, 0x8001u);
    EXPECT_EQ(d.level, -64 + 16) << "64 zero bytes drive it to -64, the byte at 0x8000 raises it by 16";
    // A region of 0x100 bytes: everything above reads 0.
    N2A03Dmc small{};
    small.memory = mem;
    small.memory_size = 0x100;
    small.enabled = true;
    small.reg[0] = 0x0F;
    small.address = 0xC000;
    small.remaining = 1;
    small.bits_left = 8;
    small.level = 0;
    mem[0xC000] = 0xFF;
    for (int i = 0; i < 10; i++) N2A03_sound_dmc_sample(small);
    EXPECT_EQ(small.level, -16);
}

TEST_F(Apu, RegisterCopyAndWritesToDisabledChannels) {
    start_chips();
    for (uint32_t r = 0; r <= 0x15; r++) N2A03_sound_registers_0_w(r, 0x80 + r);
    for (uint32_t r = 0; r <= 0x15; r++) EXPECT_EQ(N2A03_sound_registers_0_r(r), 0x80 + r) << r;
    EXPECT_EQ(N2A03_sound_registers_0_r(0x18), 0u) << "past the registers";
    EXPECT_EQ(N2A03_sound_registers_1_r(0x00), 0u) << "no second chip";

    // Square 0: reg 3 written while disabled loads no length, so enabling it
    // later is silent; written while enabled it sounds.
    N2A03_sound_registers_0_w(0x15, 0x00);
    N2A03_sound_registers_0_w(0x11, 0x40);
    N2A03_sound_registers_0_w(0x00, 0xBF);
    N2A03_sound_registers_0_w(0x01, 0x00);
    N2A03_sound_registers_0_w(0x02, 0x40);
    N2A03_sound_registers_0_w(0x03, 0x08);
    N2A03_sound_registers_0_w(0x15, 0x01);
    frame(0);
    auto silent = frame(1);
    EXPECT_EQ(std::count(silent.begin(), silent.end(), 0), static_cast<std::ptrdiff_t>(silent.size()));
    N2A03_sound_registers_0_w(0x03, 0x08);
    frame(2);
    auto heard = frame(3);
    const auto high = std::count(heard.begin(), heard.end(), 15 * 256);
    const auto low = std::count(heard.begin(), heard.end(), -15 * 256);
    EXPECT_EQ(high + low, static_cast<std::ptrdiff_t>(heard.size()));
    EXPECT_NEAR(double(high) / double(heard.size()), 0.5, 0.05) << "duty 8 of 16";
    // Disabling it cuts it off.
    N2A03_sound_registers_0_w(0x15, 0x00);
    frame(4);
    auto off = frame(5);
    EXPECT_EQ(std::count(off.begin(), off.end(), 0), static_cast<std::ptrdiff_t>(off.size()));
}

TEST_F(Apu, TwoChipsHaveTheirOwnChannels) {
    start_chips(2);
    EXPECT_STREQ(mixer_channel_name_get(0), "Nintendo #0");
    EXPECT_STREQ(mixer_channel_name_get(1), "Nintendo #1");
    N2A03_sound_registers_1_w(0x11, 0x60);
    EXPECT_EQ(N2A03_sound_registers_0_r(0x11), 0u);
    EXPECT_EQ(N2A03_sound_registers_1_r(0x11), 0x60u);
    frame(0);
    auto out = frame(1);
    EXPECT_EQ(out.back(), 16 * 256) << "chip 1's level alone";
}

TEST_F(Apu, WithoutSoundNothingIsRendered) {
    Machine->sample_rate = 0;
    start_chips();
    N2A03_sound_registers_0_w(0x11, 0x7F);
    N2A03_sound_registers_0_w(0x15, 0x1F);
    EXPECT_EQ(N2A03_sound_registers_0_r(0x11), 0x7Fu);
    frame(0);
    frame(1);
    EXPECT_EQ(std::count(pcm().begin(), pcm().end(), 0), static_cast<std::ptrdiff_t>(pcm().size()));
}

TEST_F(Apu, MoreThanTwoChipsFailTheStartWithAMessage) {
    ASSERT_EQ(memory_region_create(0, 0x10000), 0);
    cfg.count = 3;
    cfg.level[0] = cfg.level[1] = 100;
    drv.sound[0] = {SOUND_NES, &cfg};
    EXPECT_EQ(sound_system_start(), 1);
    EXPECT_TRUE(logged("N2A03 sound: 3 chips"));
}

}  // namespace
