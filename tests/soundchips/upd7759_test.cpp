// uPD7759: standard mode from a synthetic sample ROM (table, header rates,
// decoded levels, busy line, ignored starts, decay, the last sample's end),
// slave mode fed byte by byte, reads kept inside the ROM, and the refused
// configurations.
#include <vector>

#include "core/romload.h"
#include "core/sound/sound_rig.h"
#include "soundchips/upd7759.h"

namespace {

class Upd : public SoundRig {
protected:
    UPD7759Config cfg{};
    uint8_t* rom = nullptr;

    void TearDown() override {
        sound_system_stop();
        memory_region_free_all();
        SoundRig::TearDown();
    }

    // A ROM of `size` bytes whose table lists the samples (start offsets,
    // each even); the sample bytes are copied to their starts.
    void make_rom(int32_t size, const std::vector<std::pair<int32_t, std::vector<uint8_t>>>& samples) {
        ASSERT_EQ(memory_region_create(MEMREGION_SOUND1, size), 0);
        rom = memory_region_base(MEMREGION_SOUND1);
        rom[0] = static_cast<uint8_t>(samples.size() - 1);
        const uint8_t signature[] = {0x5A, 0xA5, 0x69, 0x55};
        std::copy(std::begin(signature), std::end(signature), rom + 1);
        for (size_t n = 0; n < samples.size(); n++) {
            const int32_t word = samples[n].first / 2;
            rom[5 + 2 * n] = static_cast<uint8_t>(word >> 8);
            rom[6 + 2 * n] = static_cast<uint8_t>(word);
            std::copy(samples[n].second.begin(), samples[n].second.end(), rom + samples[n].first);
        }
    }

    void start_chip(int32_t clock, int32_t mode = UPD7759_STANDARD_MODE, int32_t num = 1) {
        cfg.num = num;
        cfg.clock = clock;
        cfg.mode = mode;
        for (int i = 0; i < 2; i++) {
            cfg.level[i] = 50;
            cfg.region[i] = static_cast<int32_t>(MEMREGION_SOUND1);
        }
        drv.sound[0] = {SOUND_UPD7759, &cfg};
        start();
    }

    void play(int32_t number, int32_t chip = 0) {
        upd7759_message_w(chip, number);
        upd7759_start_line_w(chip, 0);
    }

    std::vector<int16_t> render(int32_t n, int32_t chip = 0) {
        std::vector<int16_t> out(static_cast<size_t>(n), -1);
        upd7759_stream_update(chip, out.data(), n);
        return out;
    }

    // Output samples, one update each, until the chip reads idle.
    int32_t outputs_until_idle(int32_t limit) {
        for (int32_t n = 0; n < limit; n++) {
            if (upd7759_busy_line_r(0)) return n;
            render(1);
        }
        return limit;
    }
};

TEST_F(Upd, CodesDecodeToTheTableLevels) {
    // 0x77 is no header, so 0x08 is: 5,000 Hz, played at a 5,000 Hz chip rate.
    make_rom(0x400, {{0x100, {0x77, 0x08}}});
    start_chip(400000);
    play(0);
    EXPECT_EQ(render(4), (std::vector<int16_t>{2880, 11980, 10950, 9218}));
}

// Bit 3 of a code is the sign of its change and bits 2-0 its size; the
// step adapts to the size alone. Codes with every sign flipped therefore
// decode to the negated levels (up to the leak's rounding, a few units).
TEST_F(Upd, SignFlippedCodesDecodeToNegatedLevels) {
    // 0x77 and its twin 0xFF are no header bytes, so the next byte is: 0x08
    // and 0x80 both ask for 5,000 Hz, played at a 5,000 Hz chip rate. Each
    // chip plays one of the two from rest.
    const std::vector<uint8_t> codes = {0x77, 0x08, 0x75, 0x31, 0x9B, 0xDF, 0xFD, 0xB9, 0x13, 0x57, 0x77, 0xF9};
    std::vector<uint8_t> flipped;
    for (uint8_t b : codes) flipped.push_back(b ^ 0x88);
    make_rom(0x400, {{0x100, codes}, {0x120, flipped}});
    start_chip(400000, UPD7759_STANDARD_MODE, 2);
    play(0, 0);
    play(1, 1);
    const int32_t n = 2 * static_cast<int32_t>(codes.size());
    const std::vector<int16_t> up = render(n, 0), down = render(n, 1);
    for (int32_t i = 0; i < n; i++) EXPECT_NEAR(up[i] + down[i], 0, 32) << "code " << i << ": " << up[i];
}

TEST_F(Upd, HeaderRatesSpreadTheCodes) {
    // Each sample runs to the next one's start; its codes and the one after
    // them are played.
    std::vector<uint8_t> fast(16, 0x11), slow(16, 0x11), six(8, 0x11);
    fast[0] = 0x00;
    fast[1] = 0x53;  // after a zero byte: 0x13, 8,000 Hz
    slow[0] = 0x48;
    slow[1] = 0x52;  // 0x48 is no header; 0x52 is: 5,000 Hz
    six[0] = 0x59;   // 0x19: 6,000 Hz
    make_rom(0x400, {{0x100, fast}, {0x110, slow}, {0x120, six}, {0x128, {}}});
    start_chip(640000);
    play(0);
    EXPECT_EQ(upd7759_busy_line_r(0), 0);
    EXPECT_EQ(outputs_until_idle(100), 33);
    play(1);
    // 1, 2, 1, 2, 2 outputs per code at 5,000 Hz in 8,000: 52 for 33 codes,
    // also when every update is one sample long.
    EXPECT_EQ(outputs_until_idle(100), 52);
    play(2);
    // 1, 1, 2 outputs per code at 6,000 Hz: 22 for 17 codes.
    EXPECT_EQ(outputs_until_idle(100), 22);
}

TEST_F(Upd, StartsWhilePlayingOrPastTheTableAreIgnored) {
    make_rom(0x400, {{0x100, std::vector<uint8_t>(16, 0x11)}, {0x110, std::vector<uint8_t>(16, 0x99)}});
    start_chip(640000);
    play(5);  // past N = 1
    EXPECT_EQ(upd7759_busy_line_r(0), 1);
    upd7759_message_w(0, 0);
    upd7759_start_line_w(0, 1);  // pin high: nothing
    EXPECT_EQ(upd7759_busy_line_r(0), 1);
    play(0);
    render(4);
    play(1);  // ignored: sample 1 would fall below 0
    for (int16_t v : render(6)) EXPECT_GT(v, 0);
    upd7759_reset_line_w(0, 0);
    EXPECT_EQ(upd7759_busy_line_r(0), 1);
}

TEST_F(Upd, TheLastLevelDecaysThenHolds) {
    make_rom(0x400, {{0x100, {0x00, 0x53, 0x77, 0x77}}, {0x104, {0x00, 0x53}}});
    start_chip(640000);
    play(0);
    const std::vector<int16_t> out = render(12);  // 9 codes, then the decay
    const int32_t last = out[8];
    ASSERT_GT(last, 0);
    EXPECT_EQ(out[9], last);
    EXPECT_EQ(out[10], last - (last + 7) / 8);
    const int16_t held = static_cast<int16_t>(out[11] - (out[11] + 7) / 8);
    EXPECT_EQ(render(3), std::vector<int16_t>(3, held));
    // The next sample starts from the held level.
    play(1);
    EXPECT_NE(render(1)[0], 0);
}

TEST_F(Upd, TheLastSamplePlaysToTheRomEndOnly) {
    // The last sample's length reaches 0x20000, but the ROM ends at 0x200:
    // its 32 codes play, and the one after them would lie past the end.
    std::vector<uint8_t> bytes(16, 0x11);
    bytes[0] = 0x00;
    bytes[1] = 0x53;
    make_rom(0x200, {{0x1F0, bytes}});
    start_chip(640000);
    play(0);
    std::vector<int16_t> out;
    while (!upd7759_busy_line_r(0) && out.size() < 100) out.push_back(render(1)[0]);
    ASSERT_EQ(out.size(), 33u);
    EXPECT_NE(out[31], out[30]);
    EXPECT_EQ(out[32], out[31]);  // no code decoded: the held level
    // A table entry past the ROM.
    rom[0] = 0xFF;
    errorlog_clear_captured();
    play(0xFE);
    EXPECT_EQ(upd7759_busy_line_r(0), 1);
    EXPECT_TRUE(logged("uPD7759: the table entry of sample 254 lies past the sample ROM"));
}

int32_t drq_count = 0;

TEST_F(Upd, SlaveModeDecodesAsksForBytesAndEnds) {
    ASSERT_EQ(memory_region_create(MEMREGION_SOUND1, 0x18000), 0);
    rom = memory_region_base(MEMREGION_SOUND1);
    rom[0x10000 + 0x4000 + 5] = 0xAB;
    drq_count = 0;
    cfg.drq_callback[0] = [](int32_t chip) {
        drq_count++;
        upd7759_start_line_w(chip, 0x77);
    };
    start_chip(640000, UPD7759_SLAVE_MODE);

    upd7759_message_w(0, 57);  // window 1
    EXPECT_EQ(upd7759_data_r(0, 5), 0xAB);
    EXPECT_TRUE(logged("upd7759_message_w set base $00014000"));
    upd7759_message_w(0, 2);  // past the ROM: refused, reads 0
    EXPECT_TRUE(logged("lies past the sample ROM"));
    EXPECT_EQ(upd7759_data_r(0, 5), 0);

    upd7759_start_line_w(0, 0x55);  // starts; this byte is not decoded
    EXPECT_EQ(upd7759_busy_line_r(0), 0);
    end_frame(0);  // 1/60 s at 8,000 Hz: 133 ticks, every other asks for a byte
    EXPECT_NEAR(drq_count, 67, 1);
    const std::vector<int16_t>& out = pcm();
    ASSERT_FALSE(out.empty());
    EXPECT_GT(out.back(), 0);

    // 0xFF then 0 after six bytes ends the sample.
    upd7759_start_line_w(0, 0xFF);
    upd7759_start_line_w(0, 0);
    EXPECT_EQ(upd7759_busy_line_r(0), 1);
    const int32_t asked = drq_count;
    end_frame(1);
    EXPECT_EQ(drq_count, asked);

    // A message with bits 6 and 7 set outside the window table stops too.
    upd7759_start_line_w(0, 0);
    EXPECT_EQ(upd7759_busy_line_r(0), 0);
    upd7759_message_w(0, 0xC3);
    EXPECT_TRUE(logged("upd7759_message_w unhandled $c3"));
    EXPECT_EQ(upd7759_busy_line_r(0), 1);
}

TEST_F(Upd, TwoSlaveChipsEachDecodeAndAsk) {
    ASSERT_EQ(memory_region_create(MEMREGION_SOUND1, 0x100), 0);
    static int32_t asked[2];
    asked[0] = asked[1] = 0;
    cfg.drq_callback[0] = cfg.drq_callback[1] = [](int32_t chip) {
        asked[chip]++;
        upd7759_start_line_w(chip, 0x71);
    };
    start_chip(640000, UPD7759_SLAVE_MODE, 2);
    upd7759_start_line_w(0, 0);
    upd7759_start_line_w(1, 0);
    end_frame(0);
    EXPECT_NEAR(asked[0], 67, 1);
    EXPECT_NEAR(asked[1], 67, 1);
}

TEST_F(Upd, BadConfigurationsAreRefused) {
    for (int32_t num : {0, 3}) {
        cfg.num = num;
        cfg.clock = 640000;
        drv.sound[0] = {SOUND_UPD7759, &cfg};
        errorlog_clear_captured();
        EXPECT_EQ(sound_system_start(), 1);
        EXPECT_TRUE(logged("uPD7759: " + std::to_string(num) + " chips asked for, 1 to 2 supported"));
    }
}

TEST_F(Upd, SoundOffLeavesTheChipIdle) {
    Machine->sample_rate = 0;
    make_rom(0x400, {{0x100, {0x00, 0x53}}});
    start_chip(640000);
    play(0);
    EXPECT_EQ(upd7759_busy_line_r(0), 1);
    EXPECT_EQ(upd7759_data_r(0, 0), 0);
}

}  // namespace
