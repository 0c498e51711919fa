// The ADPCM-A and delta-T units on a bare chip record: key-on step, the
// decoders' exact values, levels, end flags, dump, repeat, the volume change
// while playing, and sample addresses that lie past the ROM.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "soundchips/fm.h"
#include "soundchips/ymadpcm.h"

namespace {

class OpnAdpcm : public ::testing::Test {
protected:
    OpnAdpcmChip chip;
    std::vector<uint8_t> rom;

    void SetUp() override {
        ASSERT_EQ(OPN_tables_acquire("test"), 0);
        ADPCMA_build_step_table();
        chip.opn.st.freq_base = 8000000.0 / 44100.0 / 144.0;
        ADPCMA_reset(chip, true);
        chip.deltat.output_base = opn_out;
        DELTAT_reset(chip.deltat, 3);
    }
    void TearDown() override { OPN_tables_release(); }

    void set_rom(std::vector<uint8_t> bytes) {
        rom = std::move(bytes);
        chip.adpcma_rom = rom.data();
        chip.adpcma_rom_size = static_cast<uint32_t>(rom.size());
        chip.deltat.memory = rom.data();
        chip.deltat.memory_size = static_cast<int32_t>(rom.size());
    }
    // ADPCM-A channel c over 256-byte units [start, end].
    void range_a(int32_t c, int32_t start, int32_t end) {
        ADPCMA_write(chip, 0x10 + c, start & 0xFF);
        ADPCMA_write(chip, 0x18 + c, start >> 8);
        ADPCMA_write(chip, 0x20 + c, end & 0xFF);
        ADPCMA_write(chip, 0x28 + c, end >> 8);
    }
    // Delta-T over 256-byte units [start, end], one code per sample.
    void start_deltat(int32_t start, int32_t end, int32_t control) {
        DeltaTUnit& u = chip.deltat;
        u.freq_base = 2.0;
        DELTAT_write(u, 0x09, 0x00);
        DELTAT_write(u, 0x0A, 0x80);  // delta 0x8000: step 0x10000
        DELTAT_write(u, 0x02, start & 0xFF);
        DELTAT_write(u, 0x03, start >> 8);
        DELTAT_write(u, 0x04, end & 0xFF);
        DELTAT_write(u, 0x05, end >> 8);
        DELTAT_write(u, 0x0B, 0xFF);
        DELTAT_write(u, 0x00, control);
    }
    int32_t sample_a() {
        opn_out[0] = opn_out[1] = opn_out[2] = opn_out[3] = 0;
        ADPCMA_step(chip);
        return static_cast<int32_t>(opn_out[3]);
    }
    int32_t sample_dt() {
        opn_out[0] = opn_out[1] = opn_out[2] = opn_out[3] = 0;
        DELTAT_decode(chip.deltat);
        return static_cast<int32_t>(opn_out[3]);
    }
};

TEST_F(OpnAdpcm, AdpcmAKeyOnStepAndDecoding) {
    std::vector<uint8_t> bytes(0x100, 0);
    bytes[0] = 0x77;
    bytes[1] = 0x08;
    set_rom(bytes);
    range_a(0, 0, 0);
    ADPCMA_write(chip, 0x01, 0x3F);
    ADPCMA_write(chip, 0x08, 0xDF);  // centre, level 0x1F
    ADPCMA_write(chip, 0x00, 0x01);
    const AdpcmAChannel& ch = chip.adpcma[0];
    EXPECT_EQ(ch.step, 27519u);
    EXPECT_EQ(ch.volume, 32767);
    EXPECT_EQ(ch.sub_step, 0x10000u - 27519u);
    // One code a sample from here.
    chip.adpcma[0].step = 0x10000;
    chip.adpcma[0].sub_step = 0;
    const int32_t decoded[4] = {90, 297, 330, 300};
    const int32_t index[4] = {144, 288, 272, 256};
    for (int32_t k = 0; k < 4; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(sample_a(), decoded[k] * 32767);
        EXPECT_EQ(ch.decoder, decoded[k]);
        EXPECT_EQ(ch.step_index, index[k]);
    }
}

// The documented ADPCM-A decoder, written here: the OKI step sizes, a change
// of (2 x (code AND 7) + 1) x step / 8, the index moving by -1, -1, -1, -1,
// 2, 5, 7, 9. The unit decodes the same on three times the range.
struct DocumentedAdpcmA {
    static constexpr int32_t steps[49] = {16,  17,  19,  21,  23,  25,  28,  31,  34,  37,  41,   45,   50,
                                          55,  60,  66,  73,  80,  88,  97,  107, 118, 130, 143,  157,  173,
                                          190, 209, 230, 253, 279, 307, 337, 371, 408, 449, 494,  544,  598,
                                          658, 724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552};
    static constexpr int32_t jump[8] = {-1, -1, -1, -1, 2, 5, 7, 9};
    int32_t signal = 0, index = 0;
    int32_t decode(int32_t code) {
        const int32_t d = ((2 * (code & 7) + 1) * steps[index]) / 8;
        signal += (code & 8) ? -d : d;
        index = std::clamp(index + jump[code & 7], 0, 48);
        return signal;
    }
    // The code that brings the signal nearest to `target`.
    int32_t encode(int32_t target) const {
        int32_t best = 0, best_error = 1 << 30;
        for (int32_t code = 0; code < 16; code++) {
            DocumentedAdpcmA trial = *this;
            const int32_t error = std::abs(trial.decode(code) - target);
            if (error < best_error) best = code, best_error = error;
        }
        return best;
    }
};

// A sine encoded with the documented decoder plays back as that decoder
// hears it; a 256-byte sample plays 512 codes on either unit, and a looping
// delta-T sample 512 codes a pass.
TEST_F(OpnAdpcm, DecodersFollowTheDocumentedTableAndPlayTheWholeStopBlock) {
    std::vector<uint8_t> bytes(0x100);
    DocumentedAdpcmA encoder;
    for (int32_t i = 0; i < 512; i++) {
        const int32_t code = encoder.encode(static_cast<int32_t>(1500.0 * std::sin(i * 2.0 * M_PI / 37.0)));
        encoder.decode(code);
        bytes[i / 2] = static_cast<uint8_t>((i & 1) ? (bytes[i / 2] | code) : (code << 4));
    }
    set_rom(bytes);
    range_a(0, 0, 0);
    ADPCMA_write(chip, 0x01, 0x3F);
    ADPCMA_write(chip, 0x08, 0xDF);  // centre, full level: volume 32767
    ADPCMA_write(chip, 0x00, 0x01);
    chip.adpcma[0].step = 0x10000;  // one code a sample
    chip.adpcma[0].sub_step = 0;
    DocumentedAdpcmA reference;
    int32_t codes = 0;
    for (; chip.adpcma[0].playing && codes < 1000; codes++) {
        const int32_t out = sample_a();
        if (!chip.adpcma[0].playing) break;
        ASSERT_EQ(out, 3 * reference.decode((bytes[codes / 2] >> ((codes & 1) ? 0 : 4)) & 15) * 32767)
            << "code " << codes;
    }
    EXPECT_EQ(codes, 512);
    EXPECT_EQ(chip.adpcma_end_flags, 0x01);

    // Delta-T over the same 256 bytes, once and repeating.
    start_deltat(0, 0, 0x80);
    codes = 0;
    while (chip.deltat.playing && codes < 1000) {
        sample_dt();
        if (chip.deltat.playing) codes++;
    }
    EXPECT_EQ(codes, 512);
    start_deltat(0, 0, 0x90);
    std::vector<int32_t> restarts;  // samples that decoded the first code
    for (int32_t i = 0; i < 2000; i++) {
        sample_dt();
        if (chip.deltat.nibble_address == 1) restarts.push_back(i);
    }
    ASSERT_EQ(restarts.size(), 4u);
    for (size_t k = 1; k < restarts.size(); k++) EXPECT_EQ(restarts[k] - restarts[k - 1], 512);
}

TEST_F(OpnAdpcm, AdpcmALevels) {
    set_rom(std::vector<uint8_t>(0x100, 0));
    const struct {
        int32_t total, individual, volume;
    } cases[] = {{0x3F, 0x1F, 32767}, {0x3F, 0x1F - 8, 32767 / 2}, {0x37, 0x1F, 32767 / 2}, {0x00, 0x00, 0}};
    for (const auto& c : cases) {
        ADPCMA_write(chip, 0x01, c.total);
        ADPCMA_write(chip, 0x09, 0xC0 | c.individual);
        // 0.75 dB a unit: half after 8 units (6 dB), within a rounding step.
        EXPECT_NEAR(chip.adpcma[1].volume, c.volume, 40) << c.total << " " << c.individual;
    }
}

// End flags and dump: an end before the start ends at the first due code;
// a dump stops without a flag; a channel whose end flag is masked ends quietly.
TEST_F(OpnAdpcm, AdpcmAEndsAndDump) {
    set_rom(std::vector<uint8_t>(0x400, 0x11));
    range_a(0, 2, 1);
    range_a(1, 0, 3);
    ADPCMA_write(chip, 0x00, 0x03);
    for (int i = 0; i < 3; i++) sample_a();
    EXPECT_EQ(chip.adpcma_end_flags, 0x01);
    EXPECT_FALSE(chip.adpcma[0].playing);
    EXPECT_TRUE(chip.adpcma[1].playing);
    ADPCMA_write(chip, 0x00, 0x82);
    EXPECT_FALSE(chip.adpcma[1].playing);
    sample_a();
    EXPECT_EQ(chip.adpcma_end_flags, 0x01);
    chip.adpcma[2].end_mask = 0;
    range_a(2, 2, 1);
    ADPCMA_write(chip, 0x00, 0x04);
    for (int i = 0; i < 3; i++) sample_a();
    EXPECT_FALSE(chip.adpcma[2].playing);
    EXPECT_EQ(chip.adpcma_end_flags, 0x01);
}

// Addresses past the ROM: an end beyond it is clipped at key-on, a start
// beyond it does not play, an end rewritten while playing and a start
// beyond the ROM reached by the delta-T repeat end the sample at the ROM's end.
TEST_F(OpnAdpcm, NothingIsReadPastTheRom) {
    set_rom(std::vector<uint8_t>(0x180, 0x77));  // one and a half units
    range_a(0, 0, 0x7F);
    ADPCMA_write(chip, 0x00, 0x01);
    EXPECT_EQ(chip.adpcma[0].end, 0x17Fu);
    range_a(1, 2, 3);
    ADPCMA_write(chip, 0x00, 0x02);
    EXPECT_FALSE(chip.adpcma[1].playing);
    range_a(0, 0, 0x7F);  // rewritten while playing
    chip.adpcma[0].step = 0x40000;  // four codes a sample
    int32_t samples = 0;
    while (chip.adpcma[0].playing && samples < 1000) sample_a(), samples++;
    EXPECT_EQ(samples, 0x180 * 2 / 4 + 1);
    EXPECT_EQ(chip.adpcma_end_flags & 1, 1);

    // Delta-T: repeat to a start beyond the memory.
    start_deltat(0, 0, 0x90);
    chip.deltat.start = 0x200;
    samples = 0;
    while (chip.deltat.playing && samples < 1000) sample_dt(), samples++;
    // The whole unit plays, then the repeat ends it.
    EXPECT_EQ(samples, 0x100 * 2 + 1);
    EXPECT_EQ(chip.deltat.end_flag, 0x80);
    EXPECT_EQ(chip.deltat.output_level, 0);
    // A start beyond the memory does not play; an end beyond it is clipped.
    start_deltat(2, 2, 0x80);
    EXPECT_FALSE(chip.deltat.playing);
    start_deltat(0, 5, 0x80);
    EXPECT_EQ(chip.deltat.end, 0x17Fu);
}

TEST_F(OpnAdpcm, DeltaTDecodingRepeatAndEnd) {
    std::vector<uint8_t> bytes(0x100, 0x80);
    bytes[0] = 0x77;
    bytes[1] = 0x80;
    set_rom(bytes);
    start_deltat(0, 0, 0x80);
    DeltaTUnit& u = chip.deltat;
    EXPECT_EQ(u.volume, 32 * 255);
    const int32_t decoded[3] = {238, 806, 716};
    const int32_t steps[3] = {303, 724, 644};
    for (int32_t k = 0; k < 3; k++) {
        SCOPED_TRACE(k);
        sample_dt();
        EXPECT_EQ(u.decoder, decoded[k]);
        EXPECT_EQ(u.step_size, steps[k]);
    }
    // Without repeat: the end flag once, the output at 0 at once.
    int32_t n = 3;
    while (u.playing && n < 1000) sample_dt(), n++;
    EXPECT_EQ(n, 513);  // 512 codes, then the sample that ends
    EXPECT_EQ(u.end_flag, 0x80);
    EXPECT_EQ(sample_dt(), 0);
    // With repeat it never ends.
    u.end_flag = 0;
    start_deltat(0, 0, 0x90);
    for (int32_t i = 0; i < 5000; i++) sample_dt();
    EXPECT_TRUE(u.playing);
    EXPECT_EQ(u.end_flag, 0);
    // A reset (bit 0 alone) stops it.
    DELTAT_write(u, 0x00, 0x01);
    EXPECT_FALSE(u.playing);
}

TEST_F(OpnAdpcm, DeltaTVolumeChangeRescalesTheOutput) {
    std::vector<uint8_t> bytes(0x100, 0x77);
    set_rom(bytes);
    start_deltat(0, 0, 0x80);
    DeltaTUnit& u = chip.deltat;
    u.freq_base = 0.5;
    DELTAT_write(u, 0x0A, 0x80);  // step 0x4000: interpolating between codes
    for (int i = 0; i < 6; i++) sample_dt();
    const int32_t before = u.output_level, slope = u.sample_step;
    ASSERT_NE(slope, 0);
    DELTAT_write(u, 0x0B, 0x80);
    EXPECT_EQ(u.output_level, static_cast<int32_t>(static_cast<double>(before) / (32 * 255) * (32 * 128)));
    EXPECT_EQ(u.sample_step, static_cast<int32_t>(static_cast<double>(slope) / (32 * 255) * (32 * 128)));
    // The next sample continues from there.
    const int32_t next = sample_dt();
    EXPECT_NEAR(next, u.output_level, std::abs(u.sample_step) + 1);
}

}  // namespace
