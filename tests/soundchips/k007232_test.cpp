// K007232: the pitch step, end bytes with and without looping, volumes on
// both outputs and their 16-bit wrap, start by register read or write, sample
// banks kept inside their regions (the chip's own or another), the external
// port, and refused configurations.
#include <vector>

#include "core/romload.h"
#include "core/sound/sound_rig.h"
#include "soundchips/k007232.h"

namespace {

int32_t port_value = -1;

class K7232 : public SoundRig {
protected:
    K007232Config cfg{};
    uint8_t* rom = nullptr;

    void TearDown() override {
        sound_system_stop();
        memory_region_free_all();
        SoundRig::TearDown();
    }

    void start_chip(int32_t size = 0x2000) {
        ASSERT_EQ(memory_region_create(MEMREGION_SOUND1, size), 0);
        rom = memory_region_base(MEMREGION_SOUND1);
        for (int32_t i = 0; i < size; i++) rom[i] = static_cast<uint8_t>(i % 100);
        cfg.num = 1;
        cfg.region[0] = static_cast<int32_t>(MEMREGION_SOUND1);
        cfg.level_pair[0] = 50 | (50 << 16);
        cfg.port_write[0] = [](int32_t data) { port_value = data; };
        drv.sound[0] = {SOUND_K007232, &cfg};
        start();
    }

    // Channel ch (0 A, 1 B) at `start` with frequency code `code`, started.
    void play(int32_t ch, int32_t start, int32_t code) {
        const int32_t r = 6 * ch;
        K007232_register_w(r + 0, code & 0xFF, 0);
        K007232_register_w(r + 1, code >> 8, 0);
        K007232_register_w(r + 2, start & 0xFF, 0);
        K007232_register_w(r + 3, (start >> 8) & 0xFF, 0);
        K007232_register_w(r + 4, start >> 16, 0);
        K007232_register_w(r + 5, 0, 0);
    }

    void render(int32_t n, std::vector<int16_t>& a, std::vector<int16_t>& b) {
        a.assign(static_cast<size_t>(n), -1);
        b.assign(static_cast<size_t>(n), -1);
        int16_t* bufs[2] = {a.data(), b.data()};
        K007232_stream_update(0, bufs, n);
    }

    static int16_t out(int32_t byte, int32_t volume) { return static_cast<int16_t>(((byte & 0x7F) - 64) * volume * 2); }
};

TEST_F(K7232, CodeZeroStepsBy652At11025Hz) {
    start_chip();
    play(0, 0x100, 0);
    std::vector<int16_t> a, b;
    render(4000, a, b);
    for (int32_t j = 0; j < 4000; j++) {
        ASSERT_EQ(a[j], out(rom[0x100 + (j * 652) / 4096], 255)) << j;
        ASSERT_EQ(b[j], 0) << j;
    }
    // The high code bit, written before or after the low byte: 512 times the pitch.
    for (bool high_first : {true, false}) {
        if (high_first) K007232_register_w(1, 1, 0);
        K007232_register_w(0, 0xFF, 0);
        if (!high_first) K007232_register_w(1, 1, 0);
        K007232_register_w(5, 0, 0);
        render(3, a, b);
        EXPECT_EQ(a[2], out(rom[0x100 + (2 * 652 * 512 + 2 * 0x1FF) / 4096], 255)) << high_first;
    }
}

TEST_F(K7232, EndBytesStopOrLoop) {
    start_chip();
    rom[0x300] = 0x85;
    rom[0x403] = 0x80;
    std::vector<int16_t> a, b;
    struct Case {
        const char* what;
        int32_t start, loop;
        std::vector<int16_t> expected;
    };
    const Case cases[] = {
        {"end byte first", 0x300, 0, {0, 0, 0}},
        {"end byte first, looping", 0x300, 1, {out(0x85, 255), out(0x85, 255), out(0x85, 255)}},
        // About five bytes a sample: the walk from 0x400 to 0x405 finds 0x403.
        {"end byte stepped over", 0x400, 0, {out(rom[0x400], 255), 0, 0}},
        {"end byte stepped over, looping", 0x400, 1, {out(rom[0x400], 255), out(rom[0x400], 255), out(rom[0x400], 255)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        K007232_register_w(13, c.loop, 0);
        play(0, c.start, 0x1F0);
        render(3, a, b);
        EXPECT_EQ(a, c.expected);
    }
}

TEST_F(K7232, VolumesReachBothOutputsAndWrap) {
    start_chip();
    rom[0x500] = 0x7F;
    play(0, 0x500, 0);
    play(1, 0x500, 0);
    std::vector<int16_t> a, b;
    render(1, a, b);
    EXPECT_EQ(a[0], out(0x7F, 255));
    EXPECT_EQ(b[0], out(0x7F, 255));
    K007232_set_channel_levels(0, 0, 255, 255);
    K007232_set_channel_levels(0, 1, 255, 16);
    K007232_set_channel_levels(0, 2, 1, 1);  // no channel 2: ignored
    render(1, a, b);
    EXPECT_EQ(a[0], static_cast<int16_t>(2 * 63 * 255 * 2));  // 64260 wraps
    EXPECT_EQ(b[0], static_cast<int16_t>(out(0x7F, 255) + out(0x7F, 16)));  // wraps too
}

TEST_F(K7232, ReadingRegister5StartsWithoutCatchingUp) {
    start_chip();
    K007232_register_w(4, 0, 0);
    K007232_register_w(3, 0x02, 0);  // start 0x200, code 0: all bytes below 0x80
    const size_t before = pcm().size();
    advance_in_frame(0, 0.5);
    K007232_register_r(5, 0);  // the whole frame hears channel A
    end_frame(0);
    const size_t n = pcm().size() - before;
    EXPECT_NE(pcm()[before + n / 4], 0);

    K007232_register_w(13, 0, 0);
    rom[0x600] = 0x80;
    play(0, 0x600, 0);  // stops at once
    end_frame(1);
    const size_t second = pcm().size();
    advance_in_frame(2, 0.5);
    K007232_register_w(3, 0x02, 0);
    K007232_register_w(5, 0, 0);  // heard from mid-frame only
    end_frame(2);
    const size_t m = pcm().size() - second;
    EXPECT_EQ(pcm()[second + m / 4], 0);
    EXPECT_NE(pcm()[second + 3 * m / 4], 0);
}

TEST_F(K7232, BanksStayInsideTheRegion) {
    start_chip(0x1000);
    uint8_t* base = memory_region_base(MEMREGION_SOUND1);
    K007232_set_sample_banks(0, base + 0x1000, base);
    EXPECT_TRUE(logged("007232: sample banks of chip 0 lie outside its sample ROM"));
    K007232_set_sample_banks(0, base + 0xF00, base + 0x800);
    // Channel A from 0xF00 + 0xFE at code 0 (652 / 4096 bytes a sample): two
    // bytes, then the walk leaves the region and meets an end byte.
    play(0, 0xFE, 0);
    std::vector<int16_t> a, b;
    render(14, a, b);
    EXPECT_EQ(a[6], out(rom[0xFFE], 255));
    EXPECT_EQ(a[12], out(rom[0xFFF], 255));
    EXPECT_EQ(a[13], 0);
    K007232_register_w(13, 1, 0);  // looping: back to the start
    play(0, 0xFE, 0);
    render(14, a, b);
    EXPECT_EQ(a[13], out(rom[0xFFE], 255));
    // Channel B reads its own bank.
    play(1, 0x10, 0);
    render(1, a, b);
    EXPECT_EQ(b[0], out(rom[0x810], 255));
}

// A board with a second sample ROM points a channel into it: the channel
// reads that region, up to its end (then an end byte); memory outside every
// region is refused.
TEST_F(K7232, ABankMayLieInAnotherRegionUpToItsEnd) {
    start_chip(0x1000);
    ASSERT_EQ(memory_region_create(MEMREGION_SOUND2, 0x800), 0);
    uint8_t* second = memory_region_base(MEMREGION_SOUND2);
    for (int32_t i = 0; i < 0x800; i++) second[i] = static_cast<uint8_t>(0x7F - i % 50);
    uint8_t elsewhere[0x100] = {};
    K007232_set_sample_banks(0, rom, elsewhere);
    EXPECT_TRUE(logged("007232: sample banks of chip 0 lie outside its sample ROM"));
    K007232_set_sample_banks(0, rom, second + 0x700);
    // Channel B from 0x700 + 0xFE at code 0 (652 / 4096 bytes a sample): two
    // bytes, then the walk leaves the region and meets an end byte.
    play(1, 0xFE, 0);
    std::vector<int16_t> a, b;
    render(14, a, b);
    EXPECT_EQ(b[0], out(second[0x7FE], 255));
    EXPECT_EQ(b[12], out(second[0x7FF], 255));
    EXPECT_EQ(b[13], 0);
    // Channel A still reads the chip's own region.
    play(0, 0x10, 0);
    render(1, a, b);
    EXPECT_EQ(a[0], out(rom[0x10], 255));
}

TEST_F(K7232, Register12GoesToTheBoardsPort) {
    start_chip();
    K007232_registers_0_w(12, 0x5A);
    EXPECT_EQ(port_value, 0x5A);
    EXPECT_EQ(K007232_registers_0_r(12), 0u);
    K007232_register_w(12, 1, 3);  // no chip 3
    EXPECT_EQ(port_value, 0x5A);
}

TEST_F(K7232, SoundOffIgnoresWritesButReadsStart) {
    Machine->sample_rate = 0;
    start_chip();
    port_value = -1;
    K007232_register_w(12, 7, 0);
    EXPECT_EQ(port_value, -1);
    K007232_register_r(11, 0);
    std::vector<int16_t> a, b;
    render(1, a, b);
    EXPECT_EQ(b[0], out(rom[0], 255));
}

TEST_F(K7232, ChipCountsOutsideOneToThreeAreRefused) {
    for (int32_t num : {0, 4}) {
        cfg.num = num;
        drv.sound[0] = {SOUND_K007232, &cfg};
        errorlog_clear_captured();
        EXPECT_EQ(sound_system_start(), 1);
        EXPECT_TRUE(logged("007232: " + std::to_string(num) + " chips asked for, 1 to 3 supported"));
    }
}

}  // namespace
