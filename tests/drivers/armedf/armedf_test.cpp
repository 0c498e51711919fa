// Armed Formation board family on synthetic 68000 programs: Terra Force end
// to end (text pages over columns 0-37, the offset-8 toggle, palette RAM,
// the control bits, sprite priorities, the sound command), and the test
// entries of Kodure (text clear, scroll words), Armed Formation (its text
// layout) and Crazy Climber 2 (sprite priorities 2, 1, 0 and level 2).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "boardvideo/armedf.h"
#include "core/driver.h"
#include "core/romload.h"
#include "core/stub_game.h"
#include "drivers/armedf.h"
#include "support/board_harness.h"
#include "support/m68000_emitter.h"
#include "support/z80_emitter.h"

namespace armedf_test {

namespace {

using E = vt::M68kEmitter;
using Writes = std::vector<std::pair<uint32_t, uint16_t>>;

constexpr uint32_t COUNTER = 0x062000;  // frames counted by the interrupt routine
constexpr uint32_t WRONG_LEVEL = 0x062002;

// xxxxRRRRGGGGBBBB, each gun times 17.
uint32_t xrgb(uint16_t w) { return uint32_t((w >> 8) & 15) * 17 << 16 | uint32_t((w >> 4) & 15) * 17 << 8 | (w & 15) * 17; }

// Writes the words, lowers the mask, and after `delay_frames` interrupts
// writes the later words. The interrupt routine of `level` counts frames;
// the other level's routine marks WRONG_LEVEL.
std::vector<uint8_t> main_program(const Writes& writes, const Writes& later, int delay_frames, int level,
                                  uint32_t size) {
    E e(0);
    e.long_word(0x063000);
    e.long_word(0x400);
    e.org(25 * 4);
    e.long_word(level == 1 ? 0x600 : 0x680);
    e.long_word(level == 2 ? 0x600 : 0x680);
    e.org(0x400);
    for (const auto& [a, v] : writes) e.move(E::W, E::imm(v), E::absl(a));
    e.move_to_sr(0x2000);
    e.label("wait");
    e.cmpi(E::W, uint32_t(delay_frames), E::absl(COUNTER));
    e.bcc(E::CS, "wait");
    for (const auto& [a, v] : later) e.move(E::W, E::imm(v), E::absl(a));
    e.label("idle");
    e.bra_s("idle");
    e.org(0x600);
    e.addq(E::W, 1, E::absl(COUNTER));
    e.rte();
    e.org(0x680);
    e.move(E::W, E::imm(0xDEAD), E::absl(WRONG_LEVEL));
    e.rte();
    std::vector<uint8_t> rom = e.image();
    rom.resize(size, 0);
    return rom;
}

std::vector<uint8_t> sound_program() {
    vt::Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0xFFF0);
    z.label("wait");
    z.byte(0xDB), z.byte(0x06), z.byte(0xB7);  // IN A,(6); OR A
    z.byte(0xCA), z.word(z.address_of("wait"));
    z.ld_mem_a(0xF800);
    z.byte(0xDB), z.byte(0x04);
    z.byte(0xDB), z.byte(0x06), z.ld_mem_a(0xF801);
    z.label("idle");
    z.jr("idle");
    std::vector<uint8_t> rom = z.image();
    rom.resize(0x10000, 0);
    return rom;
}

void fill(std::vector<uint8_t>& v, size_t at, size_t n, int pen) {
    for (size_t i = 0; i < n && at + i < v.size(); i++) v[at + i] = uint8_t(pen * 0x11);
}

// Element 0 of the text, foreground and sprite sets transparent (pen 15);
// element 1 solid: text pen 1, foreground pen 4, background pen 3, sprites pen 2.
vt::RegionImages regions(std::vector<uint8_t> cpu1) {
    vt::RegionImages r;
    r[MEMREGION_CPU1] = std::move(cpu1);
    r[MEMREGION_CPU2] = sound_program();
    std::vector<uint8_t> text(0x8000, 0);
    fill(text, 0, 32, 15), fill(text, 32, 32, 1);
    r[MEMREGION_GFX1] = text;
    std::vector<uint8_t> fg(0x40000, 0);
    fill(fg, 0, 128, 15), fill(fg, 128, 128, 4);
    r[MEMREGION_GFX2] = fg;
    std::vector<uint8_t> bg(0x20000, 0);
    fill(bg, 128, 128, 3);
    r[MEMREGION_GFX3] = bg;
    std::vector<uint8_t> sp(0x40000, 0);
    fill(sp, 0, 64, 15), fill(sp, 0x20000, 64, 15);
    fill(sp, 64, 64, 2), fill(sp, 0x20000 + 64, 64, 2);
    r[MEMREGION_GFX4] = sp;
    return r;
}

// The palette words the probes use.
constexpr uint16_t C0 = 0x0100, BG = 0x000F, FG = 0x00F0, TEXT = 0x0FF0, SPR1 = 0x0F0F, SPR2 = 0x0FFF,
                   SPR3 = 0x0F80;
Writes palette_writes() {
    return {{0x064000, C0},
            {0x064000 + 2 * (1536 + 16 + 3), BG},
            {0x064000 + 2 * (1024 + 16 + 4), FG},
            {0x064000 + 2 * (16 + 1), TEXT},
            {0x064000 + 2 * (512 + 16 + 2), SPR1},
            {0x064000 + 2 * (512 + 32 + 2), SPR2},
            {0x064000 + 2 * (512 + 48 + 2), SPR3}};
}

// A text cell of the Terra Force layout at screen column c, row r.
void terraf_text(Writes& w, int c, int r, uint16_t code, uint16_t attr) {
    int n;
    if (c >= 3 && c <= 34) n = 0x3E0 + (c - 3) - 32 * r;
    else if (c >= 35) n = 0xBE0 + (c - 35) - 32 * r;
    else n = 0xBE0 + 29 + c - 32 * r;
    w.push_back({0x068000 + 2 * uint32_t(n), code});
    w.push_back({0x068000 + 2 * uint32_t(n + 0x400), attr});
}

// Terra Force's scene: the background marker at (32, 32), the foreground
// marker at (32, 64) once the offset-8 writes land in 8a then 8b, text in
// both pages, a priority-1 sprite over the foreground at (32, 72) and a
// priority-0 one under it at (32, 56).
Writes terraf_scene(uint16_t control) {
    Writes w = palette_writes();
    w.push_back({0x074000 + 2 * (32 * 8 + 2), 0x0801});   // background tile 1, colour 1
    w.push_back({0x070000 + 2 * (32 * 10 + 4), 0x0801});  // foreground tile 1, colour 1
    w.push_back({0x07C008, 0x0000});                       // register 8a
    w.push_back({0x07C008, 0x2000});                       // register 8b
    terraf_text(w, 5, 12, 1, 0x10);
    terraf_text(w, 1, 12, 1, 0x10);
    terraf_text(w, 36, 12, 1, 0x10);
    w.push_back({0x060000, 368 - 72}), w.push_back({0x060002, 1}), w.push_back({0x060004, 0x0100});
    w.push_back({0x060006, 128});
    w.push_back({0x060008, uint16_t(0x2000 | (368 - 56))}), w.push_back({0x06000A, 1});
    w.push_back({0x06000C, 0x0200}), w.push_back({0x06000E, 128});
    w.push_back({0x07C000, control});
    w.push_back({0x07C00A, 0x00A1});  // sound command
    return w;
}

class ArmedF : public ::testing::Test {
protected:
    void SetUp() override { armedf_reset_state(); }
    void TearDown() override { game_list = program_game_list; }
};

TEST_F(ArmedF, TerraForceDrawsItsLayersAndSendsTheCommand) {
    vt::RunOptions ro;
    ro.frames = 10;
    vt::RunResult r = vt::run_game("terraf", regions(main_program(terraf_scene(0x0F00), {}, 0, 1, 0x80000)), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(armedf_fg_reg8a, 0x0000);
    EXPECT_EQ(armedf_fg_reg8b, 0x2000);

    EXPECT_EQ(r.rgb(36, 40), xrgb(BG));
    EXPECT_EQ(r.rgb(36, 66), xrgb(FG));     // priority-0 sprite under the foreground
    EXPECT_EQ(r.rgb(36, 60), xrgb(SPR2));   // the same sprite where no foreground is
    EXPECT_EQ(r.rgb(36, 76), xrgb(SPR1));   // priority-1 sprite over the foreground
    EXPECT_EQ(r.rgb(42, 98), xrgb(TEXT));   // page 0, column 5
    EXPECT_EQ(r.rgb(10, 98), xrgb(TEXT));   // page 1, column 1
    EXPECT_EQ(r.rgb(290, 98), xrgb(TEXT));  // page 1, column 36
    EXPECT_EQ(r.rgb(20, 98), xrgb(0));      // column 2 untouched: background tile 0
    EXPECT_EQ(r.cpu_mem(1, 0xF800), 0x43);
    EXPECT_EQ(r.cpu_mem(1, 0xF801), 0x00);
}

// Control bits 8-11: text, sprites, foreground, background.
TEST_F(ArmedF, ControlBitsShowAndHideLayersAndSprites) {
    struct Case {
        uint16_t control;
        uint32_t at_36_60, at_36_66, at_42_98, at_36_40;
    };
    const Case cases[] = {
        {0x0500, xrgb(C0), xrgb(FG), xrgb(TEXT), xrgb(C0)},      // no background, no sprites
        {0x0A00, xrgb(SPR2), xrgb(SPR2), xrgb(0), xrgb(BG)},     // no foreground, no text
    };
    for (const Case& c : cases) {
        armedf_reset_state();
        vt::RunOptions ro;
        ro.frames = 4;
        ro.sound = false;
        vt::RunResult r =
            vt::run_game("terraf", regions(main_program(terraf_scene(c.control), {}, 0, 1, 0x80000)), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.rgb(36, 60), c.at_36_60) << std::hex << c.control;
        EXPECT_EQ(r.rgb(36, 66), c.at_36_66) << std::hex << c.control;
        EXPECT_EQ(r.rgb(42, 98), c.at_42_98) << std::hex << c.control;
        EXPECT_EQ(r.rgb(36, 40), c.at_36_40) << std::hex << c.control;
    }
}

TEST_F(ArmedF, OffsetEightAlternatesStartingWithEightA) {
    armedf_io_w(8, 0x1111);
    armedf_io_w(8, 0x2222);
    armedf_io_w(9, 0xFF000033);  // keep-mask write: the toggle now picks 8a again
    EXPECT_EQ(armedf_fg_reg8a, 0x1133);
    EXPECT_EQ(armedf_fg_reg8b, 0x2222);
}

// The test entries share one ROM list.
const RomModule test_roms[] = {
    ROM_REGION(0x60000, MEMREGION_CPU1),
    ROM_LOAD("t.even", 0x00000, 0x30000 | LOADFLAG_ALTERNATE, 0),
    ROM_LOAD("t.odd", 0x00001, 0x30000 | LOADFLAG_ALTERNATE, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("t.snd", 0x00000, 0x10000, 0),
    ROM_REGION(0x08000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("t.gfx1", 0x00000, 0x08000, 0),
    ROM_REGION(0x40000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("t.gfx2", 0x00000, 0x40000, 0),
    ROM_REGION(0x20000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("t.gfx3", 0x00000, 0x20000, 0),
    ROM_REGION(0x40000, MEMREGION_GFX4 | MEMREGION_DISPOSE),
    ROM_LOAD("t.gfx4", 0x00000, 0x40000, 0),
    ROM_LIST_END(),
};

vt::RunResult run_entry(MachineDescription& drv, const InputPortTemplate* ports, std::vector<uint8_t> cpu1,
                        vt::RunOptions ro) {
    static GameEntry game;
    game = stub_game_entry("armedf", "armtest", "Armed Formation Test", &drv, test_roms);
    game.input_ports = ports;
    static const GameEntry* list[2];
    list[0] = &game;
    list[1] = nullptr;
    game_list = list;
    return vt::run_game("armtest", regions(std::move(cpu1)), ro);
}

// Kodure: the scroll words in front of the text RAM, and the text clear
// every time video control is written with bit 7 clear.
TEST_F(ArmedF, KodureScrollWordsAndTextClear) {
    Writes first = palette_writes();
    first.push_back({0x068100, 0x1234});
    first.push_back({0x068016, 0x0034}), first.push_back({0x068018, 0x0012});  // register 8b
    first.push_back({0x06801A, 0x0078}), first.push_back({0x06801C, 0x0056});  // register 6
    first.push_back({0x07C000, 0x0F80});
    const Writes later = {{0x068100, 0x5555}, {0x07C000, 0x0F00}};
    int before_clear[2] = {-1, -1};
    vt::RunOptions ro;
    ro.frames = 12;
    ro.sound = false;
    ro.on_frame = [&] {
        if ((armedf_vreg & 0x80) && armedf_text_ram) before_clear[0] = armedf_text_ram[0x100] | armedf_text_ram[0x101] << 8,
                                                     before_clear[1] = armedf_text_ram[0x16] | armedf_text_ram[0x17] << 8;
    };
    ro.capture_ranges = {{0, 0x068000, 0x069FFF}};
    vt::RunResult r = run_entry(machine_kodure, input_ports_kodure, main_program(first, later, 4, 1, 0x60000), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(armedf_fg_reg8b, 0x1234);
    EXPECT_EQ(armedf_fg_reg6, 0x5678);
    EXPECT_EQ(before_clear[0], 0x1234);
    EXPECT_EQ(before_clear[1], 0x0000);  // the scroll words never reach the text RAM
    for (uint32_t a : {0x068000u, 0x068100u, 0x068FFEu, 0x069FFEu}) EXPECT_EQ(r.word(0, a), 0x0020u) << std::hex << a;
}

// Armed Formation: text from 0x068300, column-major from word 64; the words
// below 64 are kept but show nowhere.
TEST_F(ArmedF, ArmedFormationTextLayout) {
    Writes w = palette_writes();
    // Armed Formation's palette is at 0x06A000.
    for (auto& [a, v] : w) a = a - 0x064000 + 0x06A000;
    const uint32_t n = 64 + 32 * 5 + 12;  // column 5, row 12
    w.push_back({0x068300 + 2 * n, 1}), w.push_back({0x068300 + 2 * (n + 2048), 0x10});
    w.push_back({0x068300 + 2 * 10, 1}), w.push_back({0x068300 + 2 * (10 + 2048), 0x10});
    w.push_back({0x06D000, 0x0F00});
    vt::RunOptions ro;
    ro.frames = 4;
    ro.sound = false;
    ro.capture_ranges = {{0, 0x068300, 0x06837F}};
    vt::RunResult r = run_entry(machine_armedf, input_ports_armedf, main_program(w, {}, 0, 1, 0x60000), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    // The armedf game flags do not rotate the test entry's picture.
    EXPECT_EQ(r.rgb(42, 98), xrgb(TEXT));
    EXPECT_EQ(r.rgb(2, 10), xrgb(0));
    EXPECT_EQ(r.word(0, 0x068300 + 2 * 10), 1u);
}

// Crazy Climber 2: level 2 every frame; sprites of priority 2 under the
// foreground, 1 between it and the text, 0 over the text.
TEST_F(ArmedF, CrazyClimber2PrioritiesAndLevelTwo) {
    Writes w = palette_writes();
    w.push_back({0x06123C, 920}), w.push_back({0x06123E, 1});  // foreground scroll 0, 0
    w.push_back({0x070000 + 2 * (32 * 4 + 4), 0x0801});        // foreground marker at (64, 64)
    terraf_text(w, 9, 9, 1, 0x10);                               // text at (72, 72)
    auto sprite = [&](int i, int x, int y, int pri, int colour) {
        const uint32_t a = 0x060000 + 8 * uint32_t(i);
        w.push_back({a, uint16_t(pri << 12 | (240 - y))}), w.push_back({a + 2, 1});
        w.push_back({a + 4, uint16_t(colour << 8)}), w.push_back({a + 6, uint16_t(x + 104)});
    };
    sprite(0, 56, 64, 2, 3);
    sprite(1, 64, 72, 1, 2);
    sprite(2, 76, 76, 0, 1);
    w.push_back({0x07C000, 0x0F00});
    vt::RunOptions ro;
    ro.frames = 10;
    ro.sound = false;
    ro.capture_ranges = {{0, COUNTER, COUNTER + 3}};
    vt::RunResult r = run_entry(machine_cclimbr2, input_ports_cclimbr2, main_program(w, {}, 0, 2, 0x60000), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR(r.word(0, COUNTER), r.frames_run, 1);
    EXPECT_EQ(r.word(0, WRONG_LEVEL), 0u);
    EXPECT_EQ(r.rgb(58, 66), xrgb(SPR3));  // priority 2 alone
    EXPECT_EQ(r.rgb(66, 66), xrgb(FG));    // priority 2 under the foreground
    EXPECT_EQ(r.rgb(66, 74), xrgb(SPR2));  // priority 1 over the foreground
    EXPECT_EQ(r.rgb(74, 74), xrgb(TEXT));  // the text over priority 1
    EXPECT_EQ(r.rgb(77, 77), xrgb(SPR1));  // priority 0 over the text
}

TEST(ArmedFEntries, EntriesWithoutRomListRefuseToStart) {
    for (const char* name : {"terrafu", "kodure", "armedf", "cclimbr2"})
        EXPECT_EQ(vt::refusal_problem(name), "") << name;
}

}  // namespace

}  // namespace armedf_test
