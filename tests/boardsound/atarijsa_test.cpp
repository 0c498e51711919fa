// The JSA sound board's registers on a machine with its chips started: the
// speech latch and control register, the bank window, the volume arithmetic
// as handed to the mixer, the status byte's self-test bits and the log of
// registers a variant lacks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "boardlogic/atari_support.h"
#include "boardsound/atarijsa.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "support/loop_machine.h"

namespace {

class AtariJsa : public ::testing::Test {
protected:
    vt::LoopMachine loop{"atarijsa", 22050};
    uint8_t* region = nullptr;
    bool sound_started = false;

    void SetUp() override {
        errorlog_capture(true);
        errorlog_clear_captured();
        ASSERT_EQ(memory_region_create(0, 0x14000), 0);
        Machine->memory_region_type[0] = MEMREGION_CPU1;
        region = memory_region_base(0);
        std::memset(region, 0, 0x14000);
        for (int bank = 0; bank < 4; bank++) std::memset(region + 0x10000 + bank * 0x1000, 0xA0 + bank, 0x1000);
    }
    void TearDown() override {
        if (sound_started) sound_system_stop();
        errorlog_capture(false);
    }
    // The machine's sound slots, started, then the board's init on CPU 0.
    void start(std::initializer_list<SoundSlot> slots, const ReadRange* reads, const WriteRange* writes) {
        int i = 0;
        for (const SoundSlot& s : slots) loop.desc.sound[i++] = s;
        loop.desc.cpu[0] = CpuSlot{CPU_M6502, ATARIJSA_CPU_CLOCK, reads, writes};
        ASSERT_TRUE(memory_system_init());
        ASSERT_EQ(sound_system_start(), 0);
        sound_started = true;
        atarijsa_init(0, 0, 0, 0x02);
    }
    static size_t log_count(const std::string& line) {
        size_t n = 0;
        for (const std::string& l : errorlog_captured()) n += l == line;
        return n;
    }
};

TEST_F(AtariJsa, SpeechLatchGoesOutOnceOnARisingBitOneAndEveryControlWriteCopiesTheBank) {
    start({{SOUND_YM2151, &atarijsa_ym2151_mono}, {SOUND_POKEY, &atarijsa_pokey}, {SOUND_TMS5220, &atarijsa_tms5220}},
          atarijsa_readmem_speech, atarijsa_writemem_speech);
    EXPECT_EQ(region[0x3000], 0xA0) << "bank 0 after reset";
    const int32_t before = TMS5220_fifo_count();
    atarijsa_speech_io_w(0x200, 0x5A);  // the latch
    atarijsa_speech_io_w(0x204, 0x02);
    EXPECT_EQ(TMS5220_fifo_count(), before + 1);
    atarijsa_speech_io_w(0x204, 0x02);  // the same value: nothing
    EXPECT_EQ(TMS5220_fifo_count(), before + 1);
    atarijsa_speech_io_w(0x204, 0x00);
    atarijsa_speech_io_w(0x604, 0xC2);  // bits 1 and 2 of the address and bit 9 decode only
    EXPECT_EQ(TMS5220_fifo_count(), before + 2);
    EXPECT_EQ(atarijsa_bank(), 3);
    EXPECT_EQ(region[0x3FFF], 0xA3);
    region[0x3000] = 0;  // the same bank again still copies
    atarijsa_speech_io_w(0x204, 0xC2);
    EXPECT_EQ(region[0x3000], 0xA3);
}

TEST_F(AtariJsa, VolumesScaleByTheMasterAndReachTheMixer) {
    start({{SOUND_YM2151, &atarijsa_ym2151_mono}, {SOUND_OKIM6295, &atarijsa_okim6295_mono}},
          atarijsa_readmem_banked_adpcm, atarijsa_writemem_banked_adpcm);
    EXPECT_EQ(atarijsa_applied_volumes().master, -1) << "untouched until a volume write";
    atarijsa_banked_adpcm_io_w(0x206, 0x0F);  // YM2151 7/7, ADPCM full
    EXPECT_EQ(atarijsa_applied_volumes().ym2151, 100);
    EXPECT_EQ(atarijsa_applied_volumes().oki6295, 100);
    EXPECT_EQ(atarijsa_applied_volumes().pokey, -1) << "no POKEY on this board";
    atarijsa_banked_adpcm_io_w(0x000, 127);
    EXPECT_EQ(atarijsa_applied_volumes().master, 100);
    atarijsa_banked_adpcm_io_w(0x000, 255);
    EXPECT_EQ(atarijsa_applied_volumes().master, 200);
    EXPECT_EQ(atarijsa_applied_volumes().ym2151, 200);
    atarijsa_banked_adpcm_io_w(0x206, 0x0E);  // bit 0 clear: ADPCM halved
    EXPECT_EQ(atarijsa_applied_volumes().oki6295, 100);
    // The ADPCM bank bits: control bit 1 gives bit 18, volume bit 4 bit 19.
    atarijsa_banked_adpcm_io_w(0x204, 0x02);
    atarijsa_banked_adpcm_io_w(0x206, 0x10);
    EXPECT_EQ(atarijsa_adpcm_bank_bits(), 0xC0000);
}

TEST_F(AtariJsa, StatusByteSelfTestAndLinkBits) {
    start({{SOUND_YM2151, &atarijsa_ym2151_mono}}, atarijsa_readmem_banked_adpcm, atarijsa_writemem_banked_adpcm);
    // No input ports: every port reads 0, so the self-test bit (mask 0x02) is held.
    EXPECT_EQ(atarijsa_banked_adpcm_io_r(0x004), 0x90u) << "banked: bits 7 and 4 flip together";
    EXPECT_EQ(atarijsa_speech_io_r(0x004), 0x80u | 0x10u) << "speech: bit 7, and ready without a TMS5220";
    atari_main_to_sound_ready = 1;
    atari_sound_to_main_ready = 1;
    EXPECT_EQ(atarijsa_adpcm_io_r(0x004), 0x80u | 0x40u | 0x20u);
    atari_main_to_sound_ready = atari_sound_to_main_ready = 0;
    // Registers a variant lacks.
    EXPECT_EQ(atarijsa_speech_io_r(0x000), 0xFFu);
    EXPECT_EQ(log_count("atarijsa: Unknown read at 0000\n"), 1u);
    EXPECT_EQ(atarijsa_banked_adpcm_io_r(0x000), 0xFFu) << "no OKIM6295: quietly 0xFF";
    EXPECT_EQ(log_count("atarijsa: Unknown read at 0000\n"), 1u);
    atarijsa_adpcm_io_w(0x200, 0x12);
    EXPECT_EQ(log_count("atarijsa: Unknown write (12) at 0200\n"), 1u);
    atarijsa_speech_io_w(0x002, 0x34);
    EXPECT_EQ(log_count("atarijsa: Unknown write (34) at 0002\n"), 1u);
}

TEST_F(AtariJsa, BankPastTheRegionCopiesFF) {
    ASSERT_EQ(memory_region_create(0, 0x12000), 0);  // room for banks 0 and 1 only
    Machine->memory_region_type[0] = MEMREGION_CPU1;
    region = memory_region_base(0);
    std::memset(region, 0, 0x12000);
    start({{SOUND_YM2151, &atarijsa_ym2151_mono}}, atarijsa_readmem_adpcm, atarijsa_writemem_adpcm);
    atarijsa_adpcm_io_w(0x204, 0x80);  // bank 2
    EXPECT_EQ(region[0x3000], 0xFF);
    EXPECT_EQ(log_count("atarijsa: bank 2 lies past the sound CPU's region\n"), 1u);
}

}  // namespace
