// The other Burger Time family machines end to end: lnc's colour latch and
// gated sound NMIs, bnj's scrolled double-width background with character
// priority, cookrace's 8 x 8 background, the cocktail-only flips, zoar's page list in RAM, disco's
// characters decoded from character RAM, decocass's test-only entry, the
// coin interrupts and inputs of every machine, and the input lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardlogic/btime.h"
#include "boardvideo/btime.h"
#include "core/driver.h"
#include "drivers/btime.h"
#include "support/board_harness.h"
#include "support/btime_scenes.h"
#include "support/input_lists.h"
#include "support/probes.h"

namespace family_test {

namespace {

using namespace vt;

struct Xy {
    int x, y;
};
Xy cell(int i) { return {8 * (31 - (i >> 5)), 8 * (i & 31)}; }

// PROM bytes: distinct colours for the first 64 pens.
std::vector<uint8_t> proms() {
    std::vector<uint8_t> p(0x40);
    for (size_t i = 0; i < p.size(); i++) p[i] = uint8_t(0x11 * (i + 1) ^ (i << 5));
    return p;
}

class BtimeFamily : public ::testing::Test {
protected:
    void SetUp() override {
        btime_reset_state();
        btime_reset_board_state();
    }
    RunResult run(const char* name, const BtimeScene& s, int frames, RunOptions ro = {}) {
        ro.frames = frames;
        RunResult r = run_game(name, btime_images(name, game_list[find_game(name)], s), ro);
        EXPECT_EQ(r.result, 0) << name << r.output;
        return r;
    }
};

RunOptions silent() {
    RunOptions ro;
    ro.sound = false;
    return ro;
}

TEST_F(BtimeFamily, EveryMachineTakesItsCoinInterruptAndInputs) {
    struct Case {
        const char* name;
        uint16_t port0;
        bool active_high;
        uint16_t coin_counter;  // BTIME_NMIS or BTIME_IRQS
    };
    for (const Case& c : {Case{"btime", 0x4000, false, BTIME_IRQS}, Case{"btime2", 0x4000, false, BTIME_IRQS},
                          Case{"btimem", 0x4000, false, BTIME_IRQS}, Case{"cookrace", 0xE002, true, BTIME_NMIS},
                          Case{"lnc", 0x9000, false, BTIME_NMIS}, Case{"wtennis", 0x9000, false, BTIME_NMIS},
                          Case{"mmonkey", 0x9000, false, BTIME_NMIS}, Case{"brubber", 0x1002, false, BTIME_NMIS},
                          Case{"bnj", 0x1002, false, BTIME_NMIS}, Case{"caractn", 0x1002, false, BTIME_NMIS},
                          Case{"zoar", 0x9802, false, BTIME_IRQS}, Case{"disco", 0x9200, true, BTIME_IRQS}}) {
        SetUp();
        BtimeScene s;
        s.reads = {c.port0};
        RunOptions ro = silent();
        ro.keys = {{3, VK_COIN1, true}, {5, VK_COIN1, false}, {8, VK_DOWN, true}};
        RunResult r = run(c.name, s, 12, ro);
        EXPECT_EQ(btime_word(r, 0, c.coin_counter), 1) << c.name;
        EXPECT_NEAR(btime_word(r, 0, BTIME_FRAMES), r.frames_run, 2) << c.name;
        // Down is bit 3 of player 1's port.
        EXPECT_EQ(r.cpu_mem(0, BTIME_READS) & 0x08, c.active_high ? 0x08 : 0) << c.name;
        EXPECT_EQ(r.cpu_mem(0, BTIME_READS) & 0x07, c.active_high ? 0 : 0x07) << c.name;
    }
}

TEST_F(BtimeFamily, LncColourLatchAndGatedSoundNmis) {
    // The latch starts at 1 (machine reset); the program sets it to 0 and
    // draws the marker in cell 37. At frame 3 colour RAM says character
    // 0x102 (blank) through 0x7800, which marks nothing; at frame 6 the latch
    // becomes 2 and a video write of the same code brings it into colour RAM
    // (character 0x202, blank).
    BtimeScene s;
    s.proms = proms();
    s.pokes = {{0x8003, 0}, {0x3C00 + 37, 2}, {0x8001, 9}};  // bit 3: sound NMIs; bit 0: no flip upright
    s.late = {{3, 0x7800 + 37, 1}, {6, 0x8003, 2}, {7, 0x3C00 + 37, 2}};
    const Xy k = cell(37);
    for (int frames : {5, 10}) {
        SetUp();
        RunResult r = run("lnc", s, frames);  // the audio CPU runs only with sound on
        const uint32_t want = frames == 5 ? lnc_prom_rgb(s.proms[1]) : lnc_prom_rgb(s.proms[0]);
        expect_probes(r, {{k.x + 1, k.y + 1, want}}, "frames " + std::to_string(frames));
        EXPECT_EQ(r.cpu_mem(0, 0x7800 + 37), frames == 5 ? 1 : 2);
        EXPECT_NEAR(btime_word(r, 1, BTIME_SND_NMIS), 16 * r.frames_run, 16);
    }
    // Without bit 3 the audio CPU gets no NMI.
    s.pokes = {{0x8003, 0}, {0x3C00 + 37, 2}};
    s.late.clear();
    SetUp();  // the enable is kept between games
    RunResult quiet = run("lnc", s, 5);
    EXPECT_EQ(btime_word(quiet, 1, BTIME_SND_NMIS), 0);
}

TEST_F(BtimeFamily, BnjScrolledBackgroundAndCharacterPriority) {
    std::vector<uint8_t> palette(16), bg(0x200, 0), video(0x400, 0);
    for (size_t i = 0; i < palette.size(); i++) palette[i] = uint8_t(0xFF - 0x11 * i);
    bg[0] = 0x10, bg[8] = 0x20;  // tiles 0x21 and 0x22; every other cell tile 0x20
    // The solid sprite at (100, 100); the cell under it at (104, 104) has
    // priority bit 1 (under the sprite), the one at (96, 104) bit 0 (over it).
    video[18 * 32 + 13] = 0x81, video[19 * 32 + 13] = 0x01;
    video[0] = 1, video[32] = 0x31, video[64] = 140, video[96] = 140;
    const auto ram = [&](int pen) { return btime_ram_rgb(palette[size_t(pen)]); };
    const auto tile = [&](int code) { return ram(8 + 1 + code % 7); };
    struct Case {
        uint8_t scroll;
        int code_at_top_right;
    };
    // Scroll 0 puts background cell 0 at the top right; 16 brings cell 8.
    for (const Case c : {Case{0, 0x21}, Case{16, 0x22}}) {
        SetUp();
        BtimeScene s;
        s.blocks = {{0x5C00, palette}, {0x5000, bg}, {0x4000, video}};
        s.pokes = {{0x5800, c.scroll}, {0x5400, 1}, {0x1001, 1}};  // the flip bit, ignored upright
        RunResult r = run("bnj", s, 3, silent());
        const std::string what = "scroll " + std::to_string(c.scroll);
        expect_probes(r, {{244, 10, tile(c.code_at_top_right)}, {60, 60, tile(0x20)}}, what);
        expect_probes(r, {{106, 106, ram(5)}, {101, 106, ram(1)}, {97, 106, ram(1)}}, what + " priority");
    }
    // Background off: the characters come through the temporary bitmap.
    BtimeScene s;
    s.blocks = {{0x5C00, palette}, {0x4000, video}};
    RunResult r = run("bnj", s, 3, silent());
    expect_probes(r, {{60, 60, ram(0)}, {106, 106, ram(5)}}, "background off");
}

TEST_F(BtimeFamily, CookraceEightByEightBackground) {
    BtimeScene s;
    s.proms = proms();
    std::vector<uint8_t> bg(0x400, 0), video(0x400, 0);
    bg[40] = 3, video[37] = 2;
    s.blocks = {{0xD400, bg}, {0xC000, video}};
    s.pokes = {{0xE000, 1}};  // the flip bit, ignored in an upright cabinet
    RunResult r = run("cookrace", s, 3, silent());
    const Xy b = cell(40), k = cell(37), o = cell(300);
    expect_probes(r, {{b.x + 3, b.y + 3, btime_prom_rgb(s.proms[8 + 4])}, {o.x + 3, o.y + 3, btime_prom_rgb(s.proms[9])},
                      {k.x + 1, k.y + 1, btime_prom_rgb(s.proms[1])}},
                  "cookrace");
}

// The machines whose flip bit counts only in a cocktail cabinet: the same
// program with the flip bit set draws cell 37 upright with the default
// cabinet and turned half a turn with the Cabinet switch at "Cocktail".
TEST_F(BtimeFamily, FlipOnlyWithCabinetAtCocktail) {
    struct Case {
        const char* name;
        uint16_t cocktail_bits;  // port 3 bit 0x40 at "Cocktail"
    };
    for (const Case c : {Case{"lnc", 0x40}, Case{"bnj", 0x40}, Case{"cookrace", 0x40}, Case{"disco", 0x00}}) {
        const std::string name = c.name;
        BtimeScene s;
        s.proms = proms();
        if (name == "lnc") s.pokes = {{0x8003, 0}, {0x3C00 + 37, 2}, {0x8001, 9}};
        if (name == "cookrace") s.pokes = {{0xC000 + 37, 2}, {0xE000, 1}};
        if (name == "bnj") {
            std::vector<uint8_t> palette(16);
            for (size_t i = 0; i < palette.size(); i++) palette[i] = uint8_t(0xFF - 0x11 * i);
            s.blocks = {{0x5C00, palette}};
            s.pokes = {{0x4000 + 37, 2}, {0x1001, 1}};
        }
        if (name == "disco") {
            // Character 5: one full top row over a left half column.
            s.char_ram = true;
            std::vector<uint8_t> top(8, 0), left(8, 0xF0);
            top[0] = 0xFF;
            s.blocks = {{0x2000 + 8 * 5, top}, {0x4000 + 8 * 5, left}};
            s.pokes = {{0x8000 + 37, 5}, {0x9C00, 1}};
        }
        RunResult upright = run(c.name, s, 3, silent());
        SetUp();
        RunOptions ro = silent();
        ro.dips = {{3, 0x40, c.cocktail_bits}};
        RunResult cocktail = run(c.name, s, 3, ro);
        SetUp();
        const Xy u = cell(37), f = {8 * (37 >> 5), 8 * (31 - (37 & 31))};
        bool shaped = false;
        int moved = 0;
        for (int dy = 0; dy < 8; dy++)
            for (int dx = 0; dx < 8; dx++) {
                const uint32_t want = upright.rgb(u.x + dx, u.y + dy);
                shaped |= want != upright.rgb(u.x, u.y);
                moved += cocktail.rgb(f.x + 7 - dx, f.y + 7 - dy) == want;
            }
        EXPECT_TRUE(shaped) << name << ": the marker shows no shape upright";
        EXPECT_EQ(moved, 64) << name << ": the cocktail cell is not the upright one turned";
        EXPECT_NE(cocktail.rgb(u.x, u.y), upright.rgb(u.x, u.y)) << name << ": the upright cell still drawn";
    }
}

TEST_F(BtimeFamily, ZoarPageListFromRamAndScrollExtremes) {
    // Page p holds tile p + 1, page 3's tile 0 is tile 40. The page list in
    // RAM is 3, 17 (page 1 once wrapped), 5, 6.
    std::vector<uint8_t> map(0x1000);
    for (size_t i = 0; i < map.size(); i++) map[i] = uint8_t(i / 256 + 1);
    map[3 * 256] = 40;
    const std::vector<uint8_t> p = proms();
    const auto tile = [&](int code) { return btime_prom_rgb(p[size_t(1 + code % 7)]); };
    struct Case {
        uint8_t control, scroll;
        int page;
        int x40;  // where tile 40 starts
    };
    // 1,023 skips the first three pages and shows the first again, one pixel left.
    for (const Case c : {Case{0x04, 0, 3, 240}, Case{0x05, 0, 1, -1}, Case{0x07, 0xFF, 3, 239}}) {
        SetUp();
        BtimeScene s;
        s.proms = p;
        s.tile_map = map;
        s.pokes = {{0x9800, 3}, {0x9801, 17}, {0x9802, 5}, {0x9803, 6}, {0x9804, c.scroll}, {0x9805, c.control}};
        RunResult r = run("zoar", s, 3, silent());
        const std::string what = "control " + std::to_string(c.control);
        expect_probes(r, {{100, 100, tile(c.page + 1)}}, what);
        if (c.x40 > 0) expect_probes(r, {{c.x40, 10, tile(40)}, {c.x40 - 1, 10, tile(c.page + 1)}}, what);
        EXPECT_EQ(r.cpu_mem(0, 0x9801), 17);
        // The game init patches eight bytes of the program with NOPs.
        for (uint16_t a = 0xD50A; a < 0xD512; a++) EXPECT_EQ(r.cpu_mem(0, a), 0xEA);
    }
}

// The bytes of a solid pen-7 character `code` in character RAM at `base`.
void solid_char(BtimeScene& s, uint16_t base, int code) {
    for (uint16_t plane : {0x0000, 0x2000, 0x4000})
        s.blocks.push_back({uint16_t(base + plane + 8 * code), std::vector<uint8_t>(8, 0xFF)});
}

TEST_F(BtimeFamily, DiscoDecodesCharacterRamOnceShown) {
    BtimeScene s;
    s.proms = proms();
    s.char_ram = true;
    solid_char(s, 0x2000, 5);
    solid_char(s, 0x2000, 6);  // not on screen until frame 4
    s.pokes = {{0x8000 + 37, 5}};
    s.late = {{4, 0x8000 + 40, 6}, {5, 0x9C00, 0x04}};  // then colour bank 1
    RunResult early = run("disco", s, 3, silent());
    expect_probes(early, {{cell(37).x + 3, cell(37).y + 3, btime_prom_rgb(s.proms[7])},
                          {cell(40).x + 3, cell(40).y + 3, btime_prom_rgb(s.proms[0])}},
                  "before");
    SetUp();
    RunResult late = run("disco", s, 8, silent());
    expect_probes(late, {{cell(37).x + 3, cell(37).y + 3, btime_prom_rgb(s.proms[15])},
                         {cell(40).x + 3, cell(40).y + 3, btime_prom_rgb(s.proms[15])}},
                  "after");
}

TEST_F(BtimeFamily, DecocassTestEntryDrawsFromCharacterRam) {
    static const std::vector<const GameEntry*> list = program_list_with({&driver_decocass});
    const GameEntry* const* saved = game_list;
    game_list = list.data();
    BtimeScene s;
    s.char_ram = true;
    std::vector<uint8_t> palette(32, 0xFF);
    palette[7] = 0xC7;  // stored inverted: 0x38, green
    s.blocks = {{0xE000, palette}};
    solid_char(s, 0x6000, 5);
    s.pokes = {{0xC000 + 37, 5}};
    s.reads = {0xE500, 0xE501, 0xE502};
    RunResult r = run("decocass", s, 4);
    expect_probes(r, {{cell(37).x + 3, cell(37).y + 3, btime_ram_rgb(0xC7)}, {cell(38).x + 3, cell(38).y + 3, 0}},
                  "decocass");
    // Its main CPU gets one NMI a frame; its audio CPU none.
    EXPECT_NEAR(btime_word(r, 0, BTIME_NMIS), r.frames_run, 1);
    EXPECT_EQ(btime_word(r, 1, BTIME_SND_NMIS), 0);
    // 0xE500-0xE502 read the runtime's generator.
    EXPECT_FALSE(r.cpu_mem(0, BTIME_READS) == r.cpu_mem(0, BTIME_READS + 1) &&
                 r.cpu_mem(0, BTIME_READS + 1) == r.cpu_mem(0, BTIME_READS + 2));
    game_list = saved;
}

TEST(BtimeInputs, ListsAreSound) {
    struct Case {
        const InputPortTemplate* list;
        int ports;
    };
    for (const Case& c : {Case{input_ports_btime, 5}, Case{input_ports_cookrace, 5}, Case{input_ports_lnc, 5},
                          Case{input_ports_wtennis, 5}, Case{input_ports_mmonkey, 5}, Case{input_ports_bnj, 5},
                          Case{input_ports_zoar, 5}, Case{input_ports_disco, 6}, Case{input_ports_decocass, 5}}) {
        EXPECT_EQ(input_list_problem(c.list, 2), "");
        EXPECT_EQ(input_list_ports(c.list), c.ports);
    }
}

}  // namespace

}  // namespace family_test
