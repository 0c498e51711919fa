// Pole Position board logic and sound pieces on their own: the custom I/O
// window's credits, coinage, start lamp and switch modes, the pedal
// multiplexer, the engine's step and the speech expansion and phrases.
#include <gtest/gtest.h>

#include <cstring>

#include "boardlogic/polepos.h"
#include "boardsound/polepos.h"
#include "boardvideo/polepos.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/timer.h"

namespace {

struct PoleposIo : ::testing::Test {
    void SetUp() override {
        timer_system_init();
        polepos_test_reset();
        for (int p = 0; p < 6; p++) input_port_set_value(p, 0);
        polepos_io_enable_w(0, 1);
    }
    void TearDown() override {
        polepos_machine_stop();
        polepos_test_reset();
    }
    static void mode(uint32_t m) { polepos_io_control_w(0, m); }
    // Coinage through mode 0xA1, then the counting state through 0x81.
    static void coinage(int coins_a, int credits_a, int coins_b, int credits_b) {
        mode(0xA1);
        polepos_io_data_w(1, uint32_t(coins_a));
        polepos_io_data_w(2, uint32_t(credits_a));
        polepos_io_data_w(3, uint32_t(coins_b));
        polepos_io_data_w(4, uint32_t(credits_b));
        mode(0x81);
        polepos_io_data_w(0, 0);
        mode(0x71);
    }
    // One pulse of a coin bit (active high), read in mode 0x71 on both edges.
    static uint32_t coin(uint16_t bit) {
        input_port_set_value(0, bit);
        polepos_io_data_r(0);
        input_port_set_value(0, 0);
        return polepos_io_data_r(0);
    }
};

TEST_F(PoleposIo, FreePlayReadsOneHundredCredits) {
    mode(0x91);
    EXPECT_EQ(polepos_io_data_r(0), 0xA0u);  // no coinage: 100 credits
    mode(0x71);
    EXPECT_EQ(polepos_io_data_r(0), 0xA0u);
    EXPECT_EQ(polepos_io_view().status, 0xE0);
    mode(0x10);
    EXPECT_EQ(polepos_io_view().status, 0x10);
}

TEST_F(PoleposIo, CoinageCountsFallingEdgesPerSlot) {
    coinage(3, 1, 1, 2);
    EXPECT_EQ(coin(0x10), 0x00u);
    EXPECT_EQ(coin(0x10), 0x00u);
    EXPECT_EQ(coin(0x10), 0x01u);  // three coins, one credit
    EXPECT_EQ(coin(0x10), 0x01u);  // the fourth starts counting again
    EXPECT_EQ(coin(0x20), 0x03u);  // slot B: 1 coin, 2 credits
    // Holding the bit high counts nothing more.
    input_port_set_value(0, 0x20);
    polepos_io_data_r(0);
    EXPECT_EQ(polepos_io_data_r(0), 0x03u);
}

TEST_F(PoleposIo, CreditsStopAtNinetyNine) {
    coinage(1, 1, 1, 1);
    for (int i = 0; i < 105; i++) coin(0x10);
    EXPECT_EQ(polepos_io_view().credits, 99);
    EXPECT_EQ(polepos_io_data_r(0), 0x99u);
}

TEST_F(PoleposIo, StartLampFallingEdgeTakesACredit) {
    coinage(1, 1, 1, 1);
    polepos_start_lamp_w(0, 1);
    polepos_start_lamp_w(0, 0);  // no credit: nothing
    EXPECT_EQ(polepos_io_view().started, 1);
    coin(0x10);
    coin(0x10);
    polepos_start_lamp_w(0, 0);  // no edge
    EXPECT_EQ(polepos_io_view().credits, 2);
    polepos_start_lamp_w(0, 1);
    polepos_start_lamp_w(0, 0);
    EXPECT_EQ(polepos_io_view().started, 2);
    EXPECT_EQ(polepos_io_view().credits, 1);
    polepos_start_lamp_w(0, 1);
    polepos_start_lamp_w(0, 0);  // started already
    EXPECT_EQ(polepos_io_view().credits, 1);
}

TEST_F(PoleposIo, SwitchModesAndTheDisabledWindow) {
    input_port_set_value(0, 0x0A);  // gear and display shift
    input_port_set_value(1, 0x3C);
    input_port_set_value(2, 0x81);
    input_port_set_value(5, 0x66);
    mode(0x71);  // not started: the switches
    polepos_start_lamp_w(0, 1);
    EXPECT_EQ(polepos_io_data_r(0), (~(1u << 2) ^ 0x0Au) & 0xFF);
    EXPECT_EQ(polepos_io_data_r(1), 0x7Eu);
    EXPECT_EQ(polepos_io_data_r(2), 0xDFu);
    EXPECT_EQ(polepos_io_data_r(3), 0xFFu);
    mode(0x72);
    EXPECT_EQ(polepos_io_data_r(0), 0x66u);
    EXPECT_EQ(polepos_io_data_r(4), 0xC3u);
    EXPECT_EQ(polepos_io_data_r(1), 0xFFu);
    mode(0x55);
    EXPECT_EQ(polepos_io_data_r(0), 0xFFu);

    polepos_io_enable_w(0, 0);
    EXPECT_EQ(polepos_io_status_r(0), 0u);
    EXPECT_EQ(polepos_io_data_r(0), 0xFFu);
    polepos_io_control_w(0, 0xA1);  // dropped
    polepos_io_enable_w(0, 1);
    EXPECT_EQ(polepos_io_view().mode, 0x55);
}

TEST_F(PoleposIo, PedalMultiplexer) {
    input_port_set_value(3, 0x12);
    input_port_set_value(4, 0x34);
    const uint32_t want[] = {0x12, 0x34, 0};
    for (uint32_t sel = 0; sel < 3; sel++) {
        polepos_adc_select_w(0, sel);
        EXPECT_EQ(polepos_adc_r(0), want[sel]);
    }
}

// ---------------------------------------------------------------------------
// Sound pieces.

struct PoleposSound : ::testing::Test {
    MachineDescription drv;
    const MachineDescription* saved_drv = nullptr;
    int32_t saved_rate = 0;
    void SetUp() override {
        saved_drv = Machine->drv;
        saved_rate = Machine->sample_rate;
        drv.cpu[0].clock = 3125000;
        Machine->drv = &drv;
        Machine->sample_rate = 0;  // no streams or channels in these tests
        polepos_engine_reset();
    }
    void TearDown() override {
        polepos_sound_stop();
        memory_region_free_all();
        Machine->drv = saved_drv;
        Machine->sample_rate = saved_rate;
    }
};

TEST_F(PoleposSound, EngineStepFromItsRegisters) {
    EXPECT_EQ(polepos_engine_step(44100), uint32_t((65 * 48828 / 1024) * 4096 / 44100));
    polepos_engine_msb_w(0, 0xFF);  // 0x3F kept
    polepos_engine_lsb_w(0, 0xFF);  // 0x3E kept
    EXPECT_EQ(polepos_engine_step(22050), uint32_t(((0x3F * 64 + 0x3E + 65) * 48828LL / 1024) * 4096 / 22050));
    EXPECT_EQ(polepos_engine_step(0), 0u);
}

TEST_F(PoleposSound, SpeechExpansionAndPhrases) {
    ASSERT_EQ(memory_region_create(0, 0xD000), 0);
    Machine->memory_region_type[0] = MEMREGION_SOUND1;
    uint8_t* rom = memory_region_base(0);
    std::memset(rom, 0, 0xD000);
    rom[0x5001] = 0xF0;  // nibbles 0 then 15
    ASSERT_EQ(polepos_sound_start(nullptr), 0);
    const int8_t* s = polepos_speech_buffer();
    ASSERT_NE(s, nullptr);
    // Byte 0: two nibbles of 0 (-128) reached from 0 in 8 steps each.
    EXPECT_EQ(s[0], -16);
    EXPECT_EQ(s[7], -128);
    EXPECT_EQ(s[15], -128);
    // Byte 1: nibble 0 (-128), then 15 (127) reached in 8 steps.
    EXPECT_EQ(s[16 + 7], -128);
    EXPECT_EQ(s[24], int8_t((-128 * 7 + 127) / 8));
    EXPECT_EQ(s[31], 127);
    // A speech ROM starting with 0: phrase 1 is ROM bytes 3,072-7,167.
    PoleposSpeechPlay p = polepos_speech_phrase(1);
    EXPECT_EQ(p.offset, 16 * 3072);
    EXPECT_EQ(p.length, 65536);
    EXPECT_EQ(p.frequency, 32000);
    polepos_sound_stop();
    rom[0x5000] = 1;
    ASSERT_EQ(polepos_sound_start(nullptr), 0);
    EXPECT_EQ(polepos_speech_phrase(1).offset, 16 * 2304);
    EXPECT_EQ(polepos_speech_phrase(3).length, 0);
}

}  // namespace

namespace {

// The Z80 sees each video word's low byte; a Z8002 writes whole words under
// its keep-mask.
TEST(PoleposVideoMemory, ByteAndWordViews) {
    polepos_view_ram[3] = 0xAB00;
    polepos_view_w(3, 0x12);
    EXPECT_EQ(polepos_view_ram[3], 0xAB12);
    EXPECT_EQ(polepos_view_r(3), 0x12u);
    polepos_text16_w(2 * 5, 0x00FF1234);  // keep the low byte
    EXPECT_EQ(polepos_text_ram[5] & 0xFF00, 0x1200);
    polepos_text16_w(2 * 5, 0x00004321);
    EXPECT_EQ(polepos_text16_r(2 * 5), 0x4321u);
    EXPECT_EQ(polepos_text_r(5), 0x21u);
    polepos_road_w(0x3FF, 0x77);
    EXPECT_EQ(polepos_road16_r(0x7FE) & 0xFF, 0x77u);
}

}  // namespace
