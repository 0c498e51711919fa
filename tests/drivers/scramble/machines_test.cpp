// Every machine of the three driver files that has no entry of its own with a
// ROM list, booted through a test entry (the machine, its input list and init,
// a ROM list of its regions) and probed for what sets it apart: the frame
// interrupt, a sound command reaching its audio program, and the board
// handlers (ckongs' input shuffles, moonwar2's dial, hotshock's flips, Amidar's
// coin meters, the hunchbks mirrors under its S2650).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "boardvideo/galaxian.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/romload.h"
#include "drivers/scramble.h"
#include "support/board_harness.h"
#include "support/galaxian_scenes.h"
#include "support/scramble_scenes.h"
#include "support/s2650_emitter.h"

namespace machines_test {

namespace {

using namespace vt;

#define TEST_ROMS(name, gfx_size)                                                                    \
    const RomModule name[] = {                                                                       \
        ROM_REGION(0x10000, MEMREGION_CPU1),                                                         \
        ROM_LOAD("prog", 0x0000, 0x8000, 0),                                                         \
        ROM_REGION(0x10000, MEMREGION_CPU2),                                                         \
        ROM_LOAD("snd", 0x0000, 0x2000, 0),                                                          \
        ROM_REGION(gfx_size, MEMREGION_GFX1 | MEMREGION_DISPOSE),                                    \
        ROM_LOAD("gfx", 0x0000, gfx_size, 0),                                                        \
        ROM_REGION(0x20, MEMREGION_PROMS),                                                           \
        ROM_LOAD("prom", 0x0000, 0x20, 0),                                                           \
        ROM_LIST_END(),                                                                              \
    };
TEST_ROMS(roms_1000, 0x1000)
TEST_ROMS(roms_2000, 0x2000)
TEST_ROMS(roms_3000, 0x3000)
TEST_ROMS(roms_4000, 0x4000)
#undef TEST_ROMS

// moonwar2's ports with the dial replaced by a switch the test can set.
using namespace port_templates;
const InputPortTemplate moonwar2_test_ports[] = {
    PORT_START, label(0xFF, 0xFF, "In 0"), choice(0xFF, "FF"),
    PORT_START, label(0xFF, 0xFF, "In 1"), choice(0xFF, "FF"),
    PORT_START, label(0xFF, 0xFF, "In 2"), choice(0xFF, "FF"),
    PORT_START, label(0xFF, 0x00, "Dial"), choice(0x00, "0"),
    LIST_END,
};

#define TEST_ENTRY(name, machine, ports, init, rom) \
    const GameEntry name = {"scramble", &driver_root, #name, #name, "2026", "test", &machine, ports, init, rom, 0};
TEST_ENTRY(t_te, machine_theend, input_ports_theend, nullptr, roms_1000)
TEST_ENTRY(t_fg, machine_froggers, input_ports_froggers, nullptr, roms_1000)
TEST_ENTRY(t_tp, machine_triplep, input_ports_triplep, nullptr, roms_1000)
TEST_ENTRY(t_mr, machine_mariner, input_ports_scramble, nullptr, roms_2000)
TEST_ENTRY(t_ck, machine_ckongs, input_ports_ckongs, nullptr, roms_2000)
TEST_ENTRY(t_ma, machine_mars, input_ports_mars, nullptr, roms_1000)
TEST_ENTRY(t_df, machine_devilfsh, input_ports_devilfsh, nullptr, roms_2000)
TEST_ENTRY(t_ns, machine_newsin7, input_ports_newsin7, nullptr, roms_3000)
TEST_ENTRY(t_hs, machine_hotshock, input_ports_hotshock, nullptr, roms_2000)
TEST_ENTRY(t_sx, machine_stratgyx, input_ports_stratgyx, nullptr, roms_1000)
TEST_ENTRY(t_ar, machine_armorcar, input_ports_armorcar, nullptr, roms_1000)
TEST_ENTRY(t_dp, machine_darkplnt, input_ports_darkplnt, nullptr, roms_1000)
TEST_ENTRY(t_ca, machine_calipso, input_ports_calipso, nullptr, roms_4000)
TEST_ENTRY(t_rs, machine_rescue, input_ports_rescue, nullptr, roms_1000)
TEST_ENTRY(t_mf, machine_minefld, input_ports_minefld, nullptr, roms_1000)
TEST_ENTRY(t_hu, machine_hustler, input_ports_hustler, nullptr, roms_1000)
TEST_ENTRY(t_hv, machine_hustlerb, input_ports_hustler, nullptr, roms_1000)
TEST_ENTRY(t_m, machine_froggrmc, input_ports_froggrmc, nullptr, roms_1000)
TEST_ENTRY(t_mw, machine_scobra, moonwar2_test_ports, moonwar2_init, roms_1000)
TEST_ENTRY(t_hb, machine_hunchbks, input_ports_hunchbks, nullptr, roms_1000)
#undef TEST_ENTRY

const GameEntry* const test_list[] = {&t_te, &t_fg, &t_tp, &t_mr, &t_ck, &t_ma, &t_df, &t_ns, &t_hs, &t_sx, &t_ar,
                                      &t_dp, &t_ca, &t_rs, &t_mf, &t_hu, &t_hv, &t_m,  &t_mw, &t_hb, nullptr};

uint16_t word(const RunResult& r, uint16_t a) { return static_cast<uint16_t>(r.mem(a) | r.mem(a + 1) << 8); }

// Sets a dip switch of the running game (port counted from 0).
void set_dip(int port, uint16_t mask, uint16_t value) {
    int p = -1;
    for (InputPortEntry* e = Machine->input_ports; e && e->type != IPT_LIST_END; e++) {
        const uint32_t type = e->type & IPT_TYPE_MASK;
        if (type == IPT_NEW_PORT) p++;
        if (p == port && type == IPT_DIP_LABEL && e->mask == mask) e->default_value = value;
    }
}

class ScrambleMachines : public ::testing::Test {
protected:
    void SetUp() override { game_list = test_list; }
    void TearDown() override { game_list = program_game_list; }

    // on_frame gets the game frame (1 = the first emulated frame).
    RunResult run(const GameEntry& g, GalaxianScene s, const ScrambleSound& snd, int frames = 10,
                  std::function<void(int64_t)> at_frame = {}) {
        RunOptions ro;
        ro.frames = frames;
        const int64_t start = start_frames_for(&g);
        int64_t frame = 0;
        if (at_frame) ro.on_frame = [&] {
            if (++frame > start) at_frame(frame - start);
        };
        RunResult r = run_game(g.name, galaxian_images(&g, s, build_scramble_sound_program(snd)), ro);
        EXPECT_EQ(r.result, 0) << g.name << ": " << r.output;
        EXPECT_EQ(r.frames_run, frames) << g.name;
        return r;
    }
};

// Each machine takes its frame interrupt, and where it has an audio CPU the
// game's sound command (latch, then a trigger edge) reaches the audio program.
TEST_F(ScrambleMachines, FrameInterruptAndSoundCommand) {
    struct Row {
        const GameEntry* g;
        const GalaxianMap* map;
        const ScrambleSoundMap* sound;  // nullptr: no audio CPU
        uint16_t latch, trigger;
        uint8_t bit;
    };
    const Row rows[] = {
        {&t_te, &scramble_map, &scramble_sound_map, 0x8200, 0x8201, 8},
        {&t_fg, &scramble_map, &frogger_sound_map, 0x8200, 0x8201, 8},
        {&t_tp, &scramble_map, nullptr, 0, 0, 0},
        {&t_mr, &scramble_map, nullptr, 0, 0, 0},
        {&t_ck, &ckongs_map, &scramble_sound_map, 0x7800, 0x7801, 8},
        {&t_ma, &mars_map, &scramble_sound_map, 0x8200, 0x8202, 8},
        {&t_df, &mars_map, &scramble_sound_map, 0x8200, 0x8202, 8},
        {&t_ns, &mars_map, &scramble_sound_map, 0x8200, 0x8202, 8},
        {&t_hs, &hotshock_map, &hotshock_sound_map, 0x8000, 0x9000, 0},
        {&t_sx, &stratgyx_map, &scramble_sound_map, 0xA800, 0xA804, 8},
        {&t_ar, &scobra_map, &scramble_sound_map, 0xA000, 0xA001, 8},
        {&t_dp, &stratgyx_map, &scramble_sound_map, 0xA800, 0xA804, 8},
        {&t_ca, &scobra_map, &scramble_sound_map, 0xA000, 0xA001, 8},
        {&t_rs, &scobra_map, &scramble_sound_map, 0xA000, 0xA001, 8},
        {&t_mf, &scobra_map, &scramble_sound_map, 0xA000, 0xA001, 8},
        {&t_hu, &hustler_map, &hustler_sound_map, 0xE000, 0xE008, 8},
        {&t_hv, &hustlerb_map, &scramble_sound_map, 0xC200, 0xC201, 8},
        {&t_m, &froggrmc_map, &frogger_sound_map, 0xA800, 0xB001, 1},
    };
    for (const Row& row : rows) {
        GalaxianScene s;
        s.map = row.map;
        ScrambleSound snd;
        if (row.sound) {
            snd.map = row.sound;
            // hotshock's trigger fires on every write: one write.
            if (row.g == &t_hs)
                s.pokes = {{row.latch, 0x5A}, {row.trigger, 0}};
            else
                s.pokes = {{row.latch, 0x5A}, {row.trigger, 0}, {row.trigger, row.bit}};
        }
        RunResult r = run(*row.g, s, snd, 10);
        const GalaxianRam ram = galaxian_ram(s);
        EXPECT_EQ(word(r, ram.nmi_count), 10) << row.g->name;
        EXPECT_EQ(word(r, ram.irq_count), 0) << row.g->name;
        if (row.sound) {
            const ScrambleSoundRam sram = scramble_sound_ram(*row.sound);
            EXPECT_EQ(r.cpu_mem(1, sram.irq_count), 1) << row.g->name;
            EXPECT_EQ(r.cpu_mem(1, sram.latch), 0x5A) << row.g->name;
        }
    }
}

// Port 1 keeps its top six bits and takes port 2's bits 1-2; port 2 keeps
// bits 0 and 3-7 and takes port 1's bits 0-1 in bits 1-2.
TEST_F(ScrambleMachines, CkongsShufflesItsInputBits) {
    struct Case {
        bool set;
        uint8_t in1, in2;
    };
    for (const Case& c : {Case{false, 0xFF, 0xFD}, Case{true, 0xFE, 0xF3}}) {
        GalaxianScene s;
        s.map = &ckongs_map;
        RunResult r = run(t_ck, s, {}, 10, [&](int64_t f) {
            if (f != 2 || !c.set) return;
            set_dip(1, 0x01, 0x01);  // cocktail
            set_dip(1, 0x02, 0x00);  // 4 lives
            set_dip(2, 0x0E, 0x04);  // 1 coin / 4 credits
        });
        const GalaxianRam ram = galaxian_ram(s);
        EXPECT_EQ(r.mem(ram.copy(1)), c.in1) << c.set;
        EXPECT_EQ(r.mem(ram.copy(2)), c.in2) << c.set;
    }
}

TEST_F(ScrambleMachines, Moonwar2ReadsTheDialsLowBitsAndItsSign) {
    struct Case {
        uint8_t port0, dial, want;
    };
    for (const Case& c : {Case{0x3F, 0x9A, 0x3A}, Case{0xC0, 0x65, 0xC5}, Case{0xFF, 0x7F, 0xEF}}) {
        GalaxianScene s;
        s.map = &scobra_map;
        RunResult r = run(t_mw, s, {}, 8, [&](int64_t f) {
            if (f != 2) return;
            set_dip(0, 0xFF, c.port0);
            set_dip(3, 0xFF, c.dial);
        });
        EXPECT_EQ(r.mem(galaxian_ram(s).copy(0)), c.want) << std::hex << int(c.dial);
    }
}

// One write to 0x6004 flips both axes.
TEST_F(ScrambleMachines, HotshockFlipsBothAxesWithOneWrite) {
    GalaxianScene s;
    s.map = &hotshock_map;
    s.flip_x = true;
    int fx = -1, fy = -1;
    RunResult r = run(t_hs, s, {}, 6, [&](int64_t) {
        fx = galaxian_flip_x;
        fy = galaxian_flip_y;
    });
    EXPECT_EQ(fx, 1);
    EXPECT_EQ(fy, 1);
    // Column 0's colour shows at the right edge, its rows upside down.
    const int sc = galaxian_scene_scroll(0);
    const int ty = (100 - sc) & 255;
    EXPECT_EQ(r.rgb(252, 100), galaxian_code_rgb(galaxian_scene_colour(0), galaxian_scene_tile(0, 31 - ty / 8) - 0x40));
}

// hunchbks' three mirrors read and write what 0x1000 + offset holds (RAM and
// ports alike), through the board's map, from an S2650 program reaching the
// upper pages through pointers.
TEST_F(ScrambleMachines, HunchbksMirrorsShowTheBlockAt1000) {
    using namespace s26;
    S2650Emitter e(0);
    constexpr uint16_t P5C10 = 0x0100, P7C11 = 0x0102, P3500 = 0x0104, P3C12 = 0x0106, P5C12 = 0x0108;
    e.imm(PPSU, 0x20);  // no interrupts
    e.i(LOD, 0, 0x5A).a(STR, 0, P5C10, NO_INDEX, true);  // mirror write -> 0x1C10
    e.a(LOD, 0, 0x1C10).a(STR, 0, 0x1C20);
    e.i(LOD, 0, 0xA5).a(STR, 0, 0x1C11);
    e.a(LOD, 0, P7C11, NO_INDEX, true).a(STR, 0, 0x1C21);  // mirror read of RAM
    e.a(LOD, 0, P3500, NO_INDEX, true).a(STR, 0, 0x1C22);  // port 0 through the mirror
    e.a(LOD, 0, 0x1500).a(STR, 0, 0x1C23);
    e.i(LOD, 0, 0x33).a(STR, 0, P3C12, NO_INDEX, true);
    e.a(LOD, 0, P5C12, NO_INDEX, true).a(STR, 0, 0x1C24);
    const uint16_t loop = e.here();
    e.rel_to(BCT, UN, loop);
    e.org(0x0100);
    for (uint16_t p : {0x5C10, 0x7C11, 0x3500, 0x3C12, 0x5C12}) e.word(p);
    RegionImages images = blank_regions(&t_hb);
    std::copy(e.image().begin(), e.image().begin() + 0x1000, images[MEMREGION_CPU1].begin());
    RunOptions ro;
    ro.frames = 4;
    RunResult r = run_game("t_hb", images, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.mem(0x1C20), 0x5A);
    EXPECT_EQ(r.mem(0x1C21), 0xA5);
    EXPECT_EQ(r.mem(0x1C22), r.mem(0x1C23));
    EXPECT_EQ(r.mem(0x1C22), 0xFF);  // active-low inputs, nothing pressed
    EXPECT_EQ(r.mem(0x1C24), 0x33);
}

}  // namespace

// Amidar's coin meters count every write, the same value twice included
// (the real entry: its machine has a ROM list).
TEST(AmidarCoinMeters, EveryWriteCounts) {
    GalaxianScene s;
    s.map = &amidar_map;
    s.pokes = {{0xA030, 1}, {0xA030, 1}, {0xA030, 1}, {0xA038, 1}, {0xA038, 0x80}};
    uint32_t counts[2] = {};
    RunOptions ro;
    ro.frames = 6;
    ro.on_frame = [&] {
        counts[0] = coin_count[0];
        counts[1] = coin_count[1];
    };
    const GameEntry* g = game_list[find_game("amidar")];
    RunResult r = run_game("amidar", galaxian_images(g, s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(counts[0], 3u);
    EXPECT_EQ(counts[1], 2u);
}

}  // namespace machines_test
