// The DAC, and a whole machine with a DAC slot and a custom slot whose frames
// reach the device's audio capture sample for sample.
#include <vector>

#include "core/dac.h"
#include "core/mixer.h"
#include "sound_rig.h"

namespace {

using Dac = SoundRig;

TEST_F(Dac, WritesHoldTheirTableValues) {
    static const DACConfig cfg{2, {100, 100, 0, 0}};
    drv.sound[0] = {SOUND_DAC, &cfg};
    start();
    EXPECT_STREQ(mixer_channel_name_get(1), "DAC #1");
    struct Case {
        void (*write)(int32_t, int32_t);
        int32_t value;
        int16_t held;
    };
    const Case cases[] = {
        {DAC_write_8bit_unipolar, 255, 32767}, {DAC_write_8bit_unipolar, 0, 0},
        {DAC_write_8bit_bipolar, 128, 128},    {DAC_write_8bit_bipolar, 0, -32768},
        {DAC_write_16bit_unipolar, 65535, 32767}, {DAC_write_16bit_bipolar, 0, -32768},
        {DAC_write_16bit_bipolar, 0x18000, 0},  // outside its range: the low 16 bits
    };
    int f = 0;
    for (const Case& c : cases) {
        const size_t before = pcm().size();
        c.write(1, c.value);
        end_frame(f++);
        // Output 0 of a frame is the last sample the previous frame made.
        for (size_t i = before + 1; i < pcm().size(); i++) ASSERT_EQ(pcm()[i], c.held) << c.value;
    }
    DAC_write_8bit_unipolar(4, 255);  // no such DAC: ignored
}

TEST_F(Dac, MoreThanFourConvertersFailTheStart) {
    static const int32_t five[6] = {5, 100, 100, 100, 100, 100};
    drv.sound[0] = {SOUND_DAC, five};
    EXPECT_EQ(sound_system_start(), 1);
}

// The custom board: one looping 8-bit sample on a channel of its own.
const int8_t board_wave[3] = {40, -80, 127};
int32_t board_start(const SoundSlot*) {
    const int32_t ch = mixer_claim_channel(100);
    if (ch < 0) return 1;
    mixer_channel_name_set(ch, "board");
    mixer_channel_play_8bit(ch, board_wave, 3, 11025, 1);
    return 0;
}

using SoundMachine = SoundRig;

TEST_F(SoundMachine, DacAndCustomSlotsProduceExactPcm) {
    static const DACConfig dac{1, {50, 0, 0, 0}};
    static const CustomConfig custom{board_start, nullptr, nullptr};
    drv.sound[0] = {SOUND_DAC, &dac};
    drv.sound[1] = {SOUND_CUSTOM, &custom};
    start();
    EXPECT_STREQ(mixer_channel_name_get(1), "board");

    advance_in_frame(0, 0.25);
    DAC_write_8bit_bipolar(0, 0xC0);  // 16576, at level 50: 8288
    end_frame(0);
    advance_in_frame(1, 0.5);
    DAC_write_8bit_unipolar(0, 255);  // 32767, at level 50: 16383
    DAC_write_8bit_unipolar(0, 255);  // unchanged: nothing to do
    end_frame(1);
    end_frame(2);

    ASSERT_EQ(pcm().size(), 183u + 184 + 184);
    for (size_t g = 0; g < pcm().size(); g++) {
        int32_t dac_out;
        if (g < 183) {
            dac_out = g >= 46 ? 8288 : 0;  // 46 = a quarter of 184 stream samples
        } else if (g < 183 + 184) {
            // One sample behind: the stream's 92nd sample of frame 1 is output 93.
            dac_out = g - 183 <= 92 ? 8288 : 16383;
        } else {
            dac_out = 16383;
        }
        int32_t expected = dac_out + board_wave[g % 3] * 256;
        expected = expected > 32767 ? 32767 : expected < -32768 ? -32768 : expected;
        ASSERT_EQ(pcm()[g], expected) << "sample " << g;
    }
    sound_system_stop();
}

}  // namespace
