// The Twin Cobra and Wardner boards' link and control registers on their
// handlers: targets and stores of the signal processor's ports, the BIO
// toggle, the coin counters, the display interrupt and the control values
// that depend on the display-on flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "boardlogic/twincobr.h"
#include "boardvideo/twincobr.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "video/generic.h"

namespace {

// Points the handlers' global RAM pointers at buffers this fixture owns. Handler state is global
// as well, so it is reset on both sides of a test and no target, toggle phase or enable leaks from
// one test into the next.
struct LinkTest : ::testing::Test {
    std::vector<uint8_t> main_ram = std::vector<uint8_t>(0x4000, 0);
    std::vector<uint8_t> sprites = std::vector<uint8_t>(0x1000, 0);
    std::vector<uint8_t> shared = std::vector<uint8_t>(0x1000, 0);
    // The RAM pointers are set before any machine init runs, because wardner_machine_init, which
    // two tests call later, writes marker bytes through wardner_sharedram.
    void SetUp() override {
        twincobr_reset_persistent_state();
        twincobr_68k_dsp_ram = main_ram.data();
        wardner_sharedram = shared.data();
        spriteram = sprites.data();
        twincobr_machine_init();
        coin_counters_reset();
    }
    // The vectors die with the fixture, so the globals must not keep pointing into them.
    void TearDown() override {
        twincobr_68k_dsp_ram = nullptr;
        wardner_sharedram = nullptr;
        spriteram = nullptr;
        twincobr_reset_persistent_state();
    }
    // Takes a byte offset and reads the word in host byte order, which is how the handlers store
    // 16-bit values here. memcpy avoids an unaligned or aliased access.
    uint16_t main_word(uint32_t offset) const {
        uint16_t w;
        std::memcpy(&w, main_ram.data() + offset, 2);
        return w;
    }
};

TEST_F(LinkTest, TargetsAndStores) {
    // Port 0 picks the target and port 1 moves the data. The low bits count words: 0x6005 means
    // word 5, so the store lands at byte 0x000A.
    twincobr_dsp_w(0, 0x6005);
    twincobr_dsp_w(1, 0x1234);
    EXPECT_EQ(main_word(0x000A), 0x1234);
    EXPECT_EQ(twincobr_dsp_r(1), 0x1234u);
    // Sprite RAM has 4 KB: offset 0x1200 is past it, reads 0 and drops the write.
    errorlog_capture(true);
    // Drops earlier messages, so that the count of two below covers just the one write and the one
    // read.
    errorlog_clear_captured();
    // 0x8900 selects word 0x900 of sprite RAM: 0x900 x 2 = 0x1200, logged with the base 0x40000.
    twincobr_dsp_w(0, 0x8900);
    twincobr_dsp_w(1, 0x5555);
    EXPECT_EQ(twincobr_dsp_r(1), 0u);
    errorlog_capture(false);
    // An ASSERT, since the next two lines index the messages and would run past a shorter list.
    ASSERT_EQ(errorlog_captured().size(), 2u);
    EXPECT_NE(errorlog_captured()[0].find("IO writing to 00041200 (port 1)"), std::string::npos);
    EXPECT_NE(errorlog_captured()[1].find("IO reading from 00041200 (port 1)"), std::string::npos);
    // The whole buffer is searched, so a store that wrapped back into range, say to 0x200, would
    // fail too.
    EXPECT_TRUE(std::all_of(sprites.begin(), sprites.end(), [](uint8_t b) { return b == 0; }));
    // Inside it, a 16-bit store.
    twincobr_dsp_w(0, 0x8002);
    twincobr_dsp_w(1, 0xABCD);
    uint16_t w;
    std::memcpy(&w, sprites.data() + 4, 2);
    EXPECT_EQ(w, 0xABCD);
}

TEST_F(LinkTest, WardnerTargetsStoreBytes) {
    // Switches the same port handlers over to Wardner's targets, replacing the Twin Cobra setup
    // made by the fixture.
    wardner_machine_init();
    // Word 5 again, byte 0x000A of the shared RAM. The low byte goes first whatever the host's
    // byte order, hence the two byte checks instead of main_word.
    twincobr_dsp_w(0, 0x6805);
    twincobr_dsp_w(1, 0x1234);
    EXPECT_EQ(shared[0x000A], 0x34);
    EXPECT_EQ(shared[0x000B], 0x12);
    EXPECT_EQ(twincobr_dsp_r(1), 0x1234u);
    // The machine init's marker bytes.
    EXPECT_EQ(shared[0x117], 0xFF);
    EXPECT_EQ(shared[0x172], 0xFF);
}

TEST_F(LinkTest, BioToggles) {
    // Nothing happens between the reads, so the read itself flips the line. It starts at 0 after
    // the reset, and one extra read anywhere would shift the phase.
    for (uint32_t want : {0u, 1u, 0u, 1u}) EXPECT_EQ(twincobr_bio_r(2), want);
}

TEST_F(LinkTest, CoinCountersWaitForTheEnable) {
    twincobr_coin_w(0, 9);
    EXPECT_EQ(coin_count[2], 0u);
    // 15 enables counting but does not make up for the 9 sent before it: the count is 1, not 2,
    // after the next 9.
    twincobr_coin_w(0, 15);
    twincobr_coin_w(0, 9);
    EXPECT_EQ(coin_count[2], 1u);
    twincobr_coin_w(0, 10);
    EXPECT_EQ(coin_count[1], 1u);
    twincobr_coin_w(0, 12);
    EXPECT_TRUE(coin_lockout[0] && coin_lockout[2]);
    twincobr_coin_w(0, 13);
    EXPECT_FALSE(coin_lockout[0] || coin_lockout[2]);
}

TEST_F(LinkTest, InterruptOncePerEnable) {
    EXPECT_EQ(twincobr_interrupt(), 0);
    // 5 arms a single interrupt. The call that returns 4 also disarms it, so the second call gives
    // 0 until 5 is written again.
    twincobr_control_w(0, 5);
    EXPECT_EQ(twincobr_interrupt(), 4);
    EXPECT_EQ(twincobr_interrupt(), 0);
    twincobr_control_w(0, 5);
    // 4 withdraws an interrupt that was armed but not yet taken.
    twincobr_control_w(0, 4);
    EXPECT_EQ(twincobr_interrupt(), 0);
}

TEST_F(LinkTest, ControlValues) {
    // The machine init turns the display off; 12 does nothing then (it would
    // halt the main CPU).
    EXPECT_EQ(twincobr_display_on, 0);
    twincobr_control_w(0, 12);
    twincobr_control_w(0, 15);
    EXPECT_EQ(twincobr_display_on, 1);
    // 7 flips the screen and moves both window offsets with it; 6 brings the X offset back to 55.
    twincobr_control_w(0, 7);
    EXPECT_EQ(twincobr_flip_screen, 1);
    EXPECT_EQ(twincobr_x_offset, 133);
    EXPECT_EQ(twincobr_y_offset, 242);
    twincobr_control_w(0, 6);
    EXPECT_EQ(twincobr_x_offset, 55);
    // The bank values are offsets to add, not bank numbers: background bank 1 starts 0x2000 bytes
    // into its RAM.
    twincobr_control_w(0, 9);
    EXPECT_EQ(twincobr_bg_ram_bank, 0x2000);
    twincobr_control_w(0, 11);
    EXPECT_EQ(twincobr_fg_rom_bank, 0x1000);
    // Wardner: 12 and 13 only set the sprite fix.
    wardner_machine_init();
    twincobr_control_w(0, 13);
    EXPECT_EQ(twincobr_wardner_sprite_fix, 1);
    twincobr_control_w(0, 12);
    EXPECT_EQ(twincobr_wardner_sprite_fix, 0);
}

}  // namespace

#include "drivers/twincobr.h"
#include "support/input_lists.h"

namespace {

TEST(TwincobrInputs, NineListsAreSound) {
    struct Case {
        const char* name;
        const InputPortTemplate* list;
        int ports;
    } cases[] = {
        {"twincobr", input_ports_twincobr, 6}, {"twincobu", input_ports_twincobu, 6},
        {"ktiger", input_ports_ktiger, 6},     {"fshark", input_ports_fshark, 5},
        {"skyshark", input_ports_skyshark, 5}, {"hishouza", input_ports_hishouza, 5},
        {"wardner", input_ports_wardner, 5},   {"pyros", input_ports_pyros, 5},
        {"wardnerj", input_ports_wardnerj, 5},
    };
    for (const Case& c : cases) {
        // An empty string means no problem was found; otherwise the text says what is wrong and
        // the name tells which list it was.
        EXPECT_EQ(vt::input_list_problem(c.list, 2), "") << c.name;
        EXPECT_EQ(vt::input_list_ports(c.list), c.ports) << c.name;
    }
}

}  // namespace

namespace {

// The layers' offset and data ports on buffers of their sizes.
struct VideoPorts : ::testing::Test {
    // The background buffer holds two banks of 0x2000 bytes. The dirty buffer has one byte per
    // cell, so its index is half the cell's byte offset.
    std::vector<uint8_t> tx = std::vector<uint8_t>(0x1000, 0), fg = std::vector<uint8_t>(0x2000, 0),
                         bg = std::vector<uint8_t>(0x4000, 0), dirty = std::vector<uint8_t>(0x4000, 0);
    // No machine init runs here; the offset registers, scrolls and bank start from what the reset
    // leaves.
    void SetUp() override {
        twincobr_reset_persistent_state();
        twincobr_txvideoram = tx.data();
        twincobr_fgvideoram = fg.data();
        twincobr_bgvideoram = bg.data();
        twincobr_bg_dirty = dirty.data();
    }
    void TearDown() override {
        twincobr_txvideoram = twincobr_fgvideoram = twincobr_bgvideoram = twincobr_bg_dirty = nullptr;
        twincobr_reset_persistent_state();
    }
    static uint16_t at(const std::vector<uint8_t>& v, size_t o) {
        uint16_t w;
        std::memcpy(&w, v.data() + o, 2);
        return w;
    }
};

TEST_F(VideoPorts, OffsetsWrapInsideTheirRam) {
    twincobr_text_offset_w(0, 0x0800);  // 2 x 0x800 = 0x1000: byte 0 again
    // The upper half 0xFFFF is ignored and the low word is stored whole.
    twincobr_text_vram_word_w(0, 0xFFFF1234);  // no keep-mask merge
    EXPECT_EQ(at(tx, 0), 0x1234);
    EXPECT_EQ(twincobr_text_vram_word_r(0), 0x1234u);
    EXPECT_EQ(twincobr_text_offset_r(0), 0u);
    // 0x1001 x 2 = 0x2002, which wraps in the 0x2000 bytes of foreground RAM to byte 2.
    twincobr_fg_offset_w(0, 0x1001);
    twincobr_fg_vram_word_w(0, 0x5678);
    EXPECT_EQ(at(fg, 2), 0x5678);
}

TEST_F(VideoPorts, BackgroundBanksShareTheirDirtyFlags) {
    // Cell 0x123 is byte 0x246, and its dirty flag sits at the cell number.
    twincobr_bg_offset_w(0, 0x0123);
    twincobr_bg_vram_word_w(0, 0x1111);
    EXPECT_EQ(at(bg, 0x246), 0x1111);
    EXPECT_EQ(dirty[0x123], 1);
    // Cleared by hand, so that the later check proves the bank 1 write set the flag again.
    dirty[0x123] = 0;
    twincobr_control_w(0, 9);  // bank 1
    // The offset register survives the bank switch: the word goes to 0x2000 + 0x246, while the
    // flag stays at 0x123 without the bank added.
    twincobr_bg_vram_word_w(0, 0x2222);
    EXPECT_EQ(at(bg, 0x2246), 0x2222);
    EXPECT_EQ(dirty[0x123], 1);
    EXPECT_EQ(twincobr_bg_vram_word_r(0), 0x2222u);
}

TEST_F(VideoPorts, WardnerBytePorts) {
    // Each 16-bit register or cell is written as two bytes, low at the even offset and high at the
    // odd one. Cell 0x134 is byte 0x268.
    wardner_txlayer_w(0, 0x34);
    wardner_txlayer_w(1, 0x01);  // offset register 0x134
    wardner_videoram_w(0, 0xCD);
    wardner_videoram_w(1, 0xAB);
    EXPECT_EQ(at(tx, 0x268), 0xABCD);
    EXPECT_EQ(wardner_videoram_r(0), 0xCDu);
    EXPECT_EQ(wardner_videoram_r(1), 0xABu);
    // An offset beyond the layers' data ports reads 0.
    EXPECT_EQ(wardner_videoram_r(6), 0u);
    // Each write replaces one byte and keeps the other: 0xC9 then 0x01 give 0x01C9. Only the high
    // byte of Y is written, so its low byte is still 0 from the reset.
    wardner_bgscroll_w(0, 0xC9);
    wardner_bgscroll_w(1, 0x01);
    wardner_bgscroll_w(3, 0x02);
    EXPECT_EQ(twincobr_bgscrollx, 0x01C9);
    EXPECT_EQ(twincobr_bgscrolly, 0x0200);
}

}  // namespace
