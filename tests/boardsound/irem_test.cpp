// Irem sound board, its chips started on the sound rig: the AY bus protocol
// of the M6803's two ports and the MSM5205 reset lines on AY 1's port B.
// The interrupts, the ADPCM pacing and the tones are checked with the sound
// CPU running, in the board tests.
#include <vector>

#include "boardsound/irem.h"
#include "core/sound/sound_rig.h"

namespace {

class IremSound : public SoundRig {
protected:
    void SetUp() override {
        SoundRig::SetUp();
        irem_sound_reset_state();
        drv.sound[0] = irem_sound_slot_ay();
        drv.sound[1] = irem_sound_slot_msm();
        start();
    }
    void TearDown() override {
        sound_system_stop();
        SoundRig::TearDown();
    }
    void ports(uint8_t p1, std::vector<uint8_t> p2) {
        irem_port1_w(0, p1);
        for (uint8_t v : p2) irem_port2_w(0, v);
    }
};

TEST_F(IremSound, Port2FallingEdgeWritesTheAddressOrDataOfTheChipItHeldBefore) {
    // Register 7 of AY 1 selected (0x15 -> 0x14); a value for it then reads back.
    ports(7, {0x15, 0x14});
    ports(0x2A, {0x11, 0x10});
    EXPECT_EQ(AY8910_read_register(1, 7), 0x2A);
    // Bit 4 wins over bit 3: 0x19 -> 0x18 also addresses chip 1.
    ports(8, {0x1D, 0x1C});
    ports(0x0C, {0x19, 0x18});
    EXPECT_EQ(AY8910_read_register(1, 8), 0x0C);
    EXPECT_EQ(AY8910_read_register(0, 8), 0);
    // Chip 0: register 1 selected, then 0x09 -> 0x08 writes port 1's 7 into it.
    ports(1, {0x0D, 0x0C});
    ports(7, {0x09, 0x08});
    EXPECT_EQ(AY8910_read_register(0, 1), 7);
    EXPECT_EQ(AY8910_read_register(1, 1), 0);
    // A rising edge (0x1C -> 0x1D) and bit 0 staying high write nothing.
    ports(0x05, {0x1C, 0x1D, 0x1D});
    EXPECT_EQ(AY8910_read_register(1, 8), 0x0C);
    EXPECT_EQ(AY8910_read_register(1, 5), 0);
    // Neither chip bit set: the falling edge writes nothing.
    ports(0x0F, {0x01, 0x00});
    EXPECT_EQ(AY8910_read_register(0, 1), 7);
    EXPECT_EQ(AY8910_read_register(1, 8), 0x0C);
    EXPECT_EQ(irem_port2_latch, 0);
}

TEST_F(IremSound, Port1ReadsTheChipPort2SelectsAndOtherwiseFF) {
    AY8910_write_register(0, 2, 0x33);
    AY8910_write_register(1, 3, 0x0C);
    ports(2, {0x0D, 0x0C});
    ports(3, {0x15, 0x14});
    irem_port2_w(0, 0);
    EXPECT_EQ(irem_port1_r(0), 0xFFu);
    irem_port2_w(0, 0x08);
    EXPECT_EQ(irem_port1_r(0), 0x33u);
    irem_port2_w(0, 0x18);
    EXPECT_EQ(irem_port1_r(0), 0x0Cu);
}

TEST_F(IremSound, CommandsBelow0x80GoToTheLatchWithoutTheIrqBit) {
    irem_sound_cmd_w(0, 0x05);
    advance_to(timer_current_time() + 0.001);
    EXPECT_EQ(read_sound_latch1_r(0), 5u);
    irem_sound_cmd_w(0, 0x85);
    advance_to(timer_current_time() + 0.001);
    EXPECT_EQ(read_sound_latch1_r(0), 5u);
    // AY 0's port A reads the latch when it is an input.
    ports(14, {0x0D, 0x0C});
    irem_port2_w(0, 0x08);
    EXPECT_EQ(irem_port1_r(0), 5u);
}

}  // namespace
