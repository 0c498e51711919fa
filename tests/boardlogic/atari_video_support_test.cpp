// The Atari Games board support, video half: the playfield state lists and
// their bands, the motion-object list builder, the video-control block and
// the palette writers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boardlogic/atari_support.h"
#include "core/cpuexec.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"
#include "support/loop_machine.h"
#include "support/m6502_emitter.h"
#include "video/palette.h"

namespace atari_video_support_test {

namespace {

struct Band {
    ClipRect clip, tiles;
    AtariPlayfieldState state;
};
std::vector<Band> bands;
void record_band(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* s, void*) {
    bands.push_back({*clip, *tiles, *s});
}

class AtariVideoSupport : public ::testing::Test {
protected:
    vt::LoopMachine loop{"atarivid"};
    Bitmap* screen = nullptr;
    Bitmap* saved_screen = nullptr;

    void SetUp() override {
        loop.desc.screen_width = 336;
        loop.desc.screen_height = 240;
        loop.desc.visible_area = ClipRect{0, 335, 0, 239};
        screen = host_bitmap_alloc(336, 240, 8);
        saved_screen = Machine->scrbitmap;
        Machine->scrbitmap = screen;
        bands.clear();
        errorlog_capture(true);
        errorlog_clear_captured();
    }
    void TearDown() override {
        atari_pf_free();
        atari_pf2_free();
        atari_mo_free();
        Machine->scrbitmap = saved_screen;
        host_bitmap_free(screen);
        errorlog_capture(false);
    }
    static size_t log_count(const std::string& line) {
        size_t n = 0;
        for (const std::string& l : errorlog_captured()) n += l == line;
        return n;
    }
};

TEST_F(AtariVideoSupport, PlayfieldRecordsStatesByScanlineAndDrawsClippedBands) {
    const AtariPlayfieldDesc desc{8, 8, 42, 30, 0};
    ASSERT_EQ(atari_pf_init(&desc), 0);
    ASSERT_NE(atari_pf_bitmap, nullptr);
    EXPECT_EQ(atari_pf_bitmap->width, 336);
    ASSERT_NE(atari_pf_overrender_bitmap, nullptr);
    EXPECT_EQ(atari_pf_column_mask(), 63) << "42 columns";
    EXPECT_EQ(atari_pf_row_mask(), 31);
    EXPECT_EQ(atari_pf_dirty[42 * 30 - 1], 0xFF);
    EXPECT_EQ(atari_pf_entry_count(0), 1) << "the current state from line 0";

    const AtariPlayfieldState s1{480, 16, 1, 0}, s2{0, 0, 2, 0}, s3{8, 250, 3, 0};
    atari_pf_update(&s1, 0);  // same line as the entry: replaces it
    EXPECT_EQ(atari_pf_entry_count(0), 1);
    atari_pf_update(&s1, 16);  // unchanged: nothing, even on a new line
    EXPECT_EQ(atari_pf_entry_count(0), 1);
    atari_pf_update(&s2, 16);
    atari_pf_update(&s3, 16);  // same line again: replaces s2
    EXPECT_EQ(atari_pf_entry_count(0), 2);

    const ClipRect clip{0, 335, 0, 239};
    atari_pf_process(record_band, nullptr, &clip);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].state, s1);
    EXPECT_EQ(bands[0].clip.min_y, 0);
    EXPECT_EQ(bands[0].clip.max_y, 15);
    // Tiles, ends exclusive and wrapped: columns 60 to (480+335+8)/8 = 102 & 63.
    EXPECT_EQ(bands[0].tiles.min_x, 60);
    EXPECT_EQ(bands[0].tiles.max_x, 38);
    EXPECT_EQ(bands[0].tiles.min_y, 2);
    EXPECT_EQ(bands[0].tiles.max_y, (16 + 15 + 8) >> 3);
    EXPECT_EQ(bands[1].state, s3);
    EXPECT_EQ(bands[1].clip.min_y, 16);
    EXPECT_EQ(bands[1].clip.max_y, 239);
    EXPECT_EQ(bands[1].tiles.min_y, ((250 + 16) >> 3) & 31);

    // A band outside the clip is not processed; the one inside is cut.
    bands.clear();
    const ClipRect lower{0, 335, 20, 100};
    atari_pf_process(record_band, nullptr, &lower);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].clip.min_y, 20);
    EXPECT_EQ(bands[0].clip.max_y, 100);

    // A new frame keeps only the current state.
    atari_pf_reset();
    EXPECT_EQ(atari_pf_entry_count(0), 1);
    bands.clear();
    atari_pf_process(record_band, nullptr, &clip);
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0].state, s3);
}

TEST_F(AtariVideoSupport, PlayfieldListFullReplacesTheLastEntryWithOneLogLine) {
    const AtariPlayfieldDesc desc{8, 8, 4, 2, 0};  // room for 16 states
    ASSERT_EQ(atari_pf2_init(&desc), 0);
    for (int y = 1; y < 40; y++) {
        const AtariPlayfieldState s{y, 0, 0, 0};
        atari_pf2_update(&s, y);
    }
    EXPECT_EQ(atari_pf_entry_count(1), 16);
    const ClipRect clip{0, 335, 0, 239};
    atari_pf2_process(record_band, nullptr, &clip);
    ASSERT_EQ(bands.size(), 16u);
    EXPECT_EQ(bands.back().state.hscroll, 39) << "the newest state is kept";
    size_t full = 0;
    for (const std::string& l : errorlog_captured()) full += l.find("playfield state list full") != std::string::npos;
    EXPECT_EQ(full, 1u);
}

// Motion objects: four words each (y or 0xFFFF to hide, code, x, link).
struct Object {
    uint16_t words[4];
};
std::vector<std::pair<std::vector<uint16_t>, ClipRect>> drawn;
void record_object(const uint16_t* words, const ClipRect* clip, void*) {
    drawn.push_back({std::vector<uint16_t>(words, words + 4), *clip});
}

class AtariMotionObjects : public AtariVideoSupport {
protected:
    Object ram[8]{};
    AtariMotionObjectDesc desc{8, 8, 2, 0, 3, 0, 7, 0, 0};
    void SetUp() override {
        AtariVideoSupport::SetUp();
        drawn.clear();
        for (int i = 0; i < 8; i++) ram[i] = Object{{uint16_t(10 * i), uint16_t(i), uint16_t(100 + i), 0}};
        // 0 -> 2 -> 5 -> 0 (a loop), with 2 hidden.
        ram[0].words[3] = 2;
        ram[2].words[3] = 5;
        ram[2].words[0] = 0xFFFF;
        ram[5].words[3] = 0;
    }
    const uint8_t* base() const { return reinterpret_cast<const uint8_t*>(ram); }
};

TEST_F(AtariMotionObjects, ChainsSkipHiddenObjectsStopAtLoopsAndKeepBandsUntilTheListChanges) {
    ASSERT_EQ(atari_mo_init(&desc), 0);
    atari_mo_update(base(), 0, 0);
    EXPECT_EQ(atari_mo_list_words(), 10) << "objects 0 and 5; 2 is hidden but its link is followed";
    atari_mo_update(base(), 0, 64);
    EXPECT_EQ(atari_mo_list_words(), 10) << "an identical set starts no band";
    ram[5].words[0] = 0xFFFF;  // a shorter set, equal as far as it goes
    atari_mo_update(base(), 0, 72);
    EXPECT_EQ(atari_mo_list_words(), 10) << "kept: the removed object goes on drawing";
    ram[5].words[0] = 50;
    ram[5].words[2] = 200;
    atari_mo_update(base(), 0, 96);
    EXPECT_EQ(atari_mo_list_words(), 20);
    ram[5].words[2] = 201;
    atari_mo_update(base(), 0, 96);  // same line: replaces that set
    EXPECT_EQ(atari_mo_list_words(), 20);

    atari_mo_process(record_object, nullptr);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].first[1], 0);
    EXPECT_EQ(drawn[1].first[1], 5);
    EXPECT_EQ(drawn[0].second.min_y, 0);
    EXPECT_EQ(drawn[0].second.max_y, 96) << "the first band ends on the next band's first line";
    EXPECT_EQ(drawn[0].second.max_x, 335);
    EXPECT_EQ(drawn[3].first[2], 201);
    EXPECT_EQ(drawn[3].second.min_y, 96);
    EXPECT_EQ(drawn[3].second.max_y, 239);
}

TEST_F(AtariMotionObjects, ReverseOrderNoLinkWordAndTheListsEnd) {
    desc.reverse = 1;
    desc.link_word = -1;  // each object links to the next
    desc.hide_word = 1;   // hide by the code word; none is 0xFFFF
    ASSERT_EQ(atari_mo_init(&desc), 0);
    atari_mo_update(base(), 6, 0);  // 6, 7, 0, 1, ... 5: all eight
    atari_mo_process(record_object, nullptr);
    ASSERT_EQ(drawn.size(), 8u);
    EXPECT_EQ(drawn.front().first[1], 5) << "reverse list order";
    EXPECT_EQ(drawn.back().first[1], 6);

    // The list holds 8 objects x 30 bands; more sets stop at its end.
    for (int y = 1; y < 60; y++) {
        ram[0].words[2] = uint16_t(y);
        atari_mo_update(base(), 0, y);
    }
    EXPECT_LE(atari_mo_list_words(), 8 * 5 * 30);
    EXPECT_GE(log_count("Motion object list exceeded maximum\n"), 1u);
    atari_mo_reset();
    EXPECT_EQ(atari_mo_list_words(), 0);
}

TEST_F(AtariMotionObjects, BandLinksPickEachBandsFirstObject) {
    ASSERT_EQ(atari_mo_init(&desc), 0);
    uint16_t links[64] = {};
    links[0] = 7;
    links[1] = 5;  // the band of lines 8-15 starts at object 5
    // Scroll 4 at line 0: band 0's list from line 0, then band 1's from
    // screen line 8 - 4.
    atari_mo_update_by_band(base(), 4, 0, links);
    atari_mo_process(record_object, nullptr);
    // 7 -> 0 -> (2 hidden) -> 5, then 5 -> 0.
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[0].first[1], 7);
    EXPECT_EQ(drawn[0].second.min_y, 0);
    EXPECT_EQ(drawn[0].second.max_y, 4);
    EXPECT_EQ(drawn[3].first[1], 5);
    EXPECT_EQ(drawn[3].second.min_y, 4);
}

// --- video control ---------------------------------------------------------

TEST_F(AtariVideoSupport, VideoControlLatchesScrollsAndBanks) {
    atari_video_control_reset();
    AtariVideoControlState& s = atari_video_control_state;
    EXPECT_EQ(s.latch1, -1);
    video_control_w(56, 0x0123);  // word 28 with word 10 bit 7 clear
    EXPECT_EQ(s.latch1, -1) << "only pending";
    video_control_w(20, 0x0080);  // bit 7: latch the pending values; bit 10 clear
    EXPECT_EQ(s.latch1, 0x0123);
    EXPECT_EQ(s.latch2, -1);
    EXPECT_EQ(s.tile_bank, 1);
    video_control_w(58, 0x0456);  // word 29 while bit 7 is set: at once
    EXPECT_EQ(s.latch2, 0x0456);
    video_control_w(20, 0x2400);
    EXPECT_EQ(s.latch1, -1);
    EXPECT_EQ(s.rowscroll_enable, 1);
    EXPECT_EQ(s.tile_bank, 0);
    const struct {
        uint32_t offset;
        uint16_t code;
        int32_t AtariVideoControlState::*field;
    } scrolls[] = {
        {32, 9, &AtariVideoControlState::mo_xscroll},  {34, 10, &AtariVideoControlState::pf2_xscroll},
        {36, 11, &AtariVideoControlState::pf_xscroll}, {52, 13, &AtariVideoControlState::mo_yscroll},
        {54, 14, &AtariVideoControlState::pf2_yscroll}, {40, 15, &AtariVideoControlState::pf_yscroll},
    };
    for (const auto& c : scrolls) {
        video_control_w(c.offset, uint32_t((300 << 7) | c.code));
        EXPECT_EQ(s.*c.field, 300) << "code " << c.code;
    }
    video_control_w(32, (77 << 7) | 12);  // an unused code
    EXPECT_EQ(s.pf_xscroll, 300);
    // The keep-mask: a byte write keeps the other byte.
    video_control_w(2, 0x1234);
    video_control_w(2, 0xFF000056);
    EXPECT_EQ(video_control_r(2), 0x1256u);
    EXPECT_EQ(log_count("video_control_r(02)\n"), 1u);
    // The block update writes each non-zero word in full.
    uint16_t block[28] = {};
    block[15] = 0x1111;
    atari_video_control_update(block);
    EXPECT_EQ(atari_video_control_data[15], 0x1111);
}

// video_control_r(0) on a line past the visible area, read by a running frame.
uint32_t control_read = 0;
void read_control(int32_t) {
    control_read = video_control_r(0);
    quit_requested = 1;
}
const ReadRange ram_read[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};
const WriteRange ram_write[] = {{0x0000, 0xFFFF, MAP_RAM}, {}};

TEST_F(AtariVideoSupport, VideoControlReadOfLine300FlagsVblank) {
    loop.desc.screen_height = 320;
    loop.desc.cpu[0] = CpuSlot{CPU_M6502, 1000000, ram_read, ram_write};
    ASSERT_EQ(memory_region_create(0, 0x10000), 0);
    Machine->memory_region_type[0] = MEMREGION_CPU1;
    uint8_t* ram = memory_region_base(0);
    std::memset(ram, 0, 0x10000);
    ram[0x1000] = 0x4C, ram[0x1001] = 0x00, ram[0x1002] = 0x10;  // JMP self
    ram[0xFFFC] = 0x00, ram[0xFFFD] = 0x10;
    cpu_interface_init();
    ASSERT_TRUE(memory_system_init());
    timer_arm_once((300.5) / 60 / 320, 0, read_control);
    quit_requested = 0;
    run_cpu_loop();
    EXPECT_EQ(control_read, 255u | 0x4000u);
}

// --- palettes --------------------------------------------------------------

TEST(AtariPalette, Rgb666DecodesIntensityIntoEveryGun) {
    const struct {
        uint16_t word;
        uint8_t r, g, b;
    } cases[] = {
        {0x0000, 0, 0, 0},
        {0x8000, 4, 4, 4},         // intensity alone: 6-bit 1 of each gun
        {0xFFFF, 255, 255, 255},
        {0x7C00, 0xFB, 0, 0},      // red 0x3E -> 0xF8 | 0x03
        {0x03E0, 0, 0xFB, 0},
        {0x001F, 0, 0, 0xFB},
    };
    for (const auto& c : cases) {
        uint8_t r, g, b;
        atari_rgb666_decode(c.word, &r, &g, &b);
        EXPECT_EQ(r, c.r) << std::hex << c.word;
        EXPECT_EQ(g, c.g) << std::hex << c.word;
        EXPECT_EQ(b, c.b) << std::hex << c.word;
    }
}

TEST_F(AtariVideoSupport, WidePaletteActsOnlyOnUpperByteWrites) {
    uint8_t pal[16] = {};
    atari_paletteram = pal;
    // No dynamic palette here: palette_change_color logs each call, which counts them.
    const std::string refused = "Error: palette_change_color() called, but VIDEO_MODIFIES_PALETTE not set.\n";
    atari_rgb666_wide_palette_w(6, 0xFF000012);  // the low byte alone
    EXPECT_EQ(log_count(refused), 0u) << "a low-byte write changes no colour";
    EXPECT_EQ(pal[6], 0x12) << "but is stored";
    atari_rgb666_wide_palette_w(6, 0x00FF3400);
    EXPECT_EQ(log_count(refused), 1u);
    atari_rgb666_palette_w(2, 0x00001234);
    EXPECT_EQ(log_count(refused), 2u);
    atari_paletteram = nullptr;
}

}  // namespace

}  // namespace atari_video_support_test
