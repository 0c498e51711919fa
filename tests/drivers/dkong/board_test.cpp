// The Donkey Kong boards as machines: the frame interrupt under its enable,
// scripted inputs reaching RAM, the entries with their ROM lists and input
// lists, and the two 2650 conversions' maps, mirrors, sound link, interrupt
// and SENSE line under their own CPU.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardsound/dkong.h"
#include "boardvideo/dkong.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "cpu/s2650/s2650.h"
#include "core/driver.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "drivers/dkong.h"
#include "support/board_harness.h"
#include "support/dkong_scenes.h"
#include "support/input_lists.h"
#include "support/mcs48_emitter.h"
#include "support/s2650_emitter.h"
#include "support/z80_board_scene.h"

namespace {

using namespace vt;

// The video, sound and board modules keep state that outlives a run, as dkong_video_state() and
// dkong_last_dac_value() show when they are read afterwards. Tests that start a machine or call a
// handler therefore call this first, or a value left by one game would carry over into the next.
void fresh() {
    dkong_video_reset_for_test();
    dkong_sound_reset_for_test();
    dkong_board_reset_for_test();
}

TEST(DkongBoard, OneFrameInterruptPerFrameOnlyUnderItsEnable) {
    struct Row {
        const char* game;
        bool enable;
    } rows[] = {{"dkong", true}, {"dkong", false}, {"radarscp", true}, {"dkongjr", true}, {"dkong3", true},
                {"dkong3", false}};
    for (const Row& row : rows) {
        fresh();
        const GameEntry* g = game_list[find_game(row.game)];
        DkongScene sc;
        sc.enable_nmi = row.enable;
        // The enable starts set; the game writes 0 to it.
        if (!row.enable) sc.pokes = {{static_cast<uint16_t>(std::string(row.game) == "dkong3" ? 0x7E84 : 0x7D84), 0}};
        RunOptions ro;
        ro.frames = 20;
        RunResult r = run_game(row.game, dkong_images(g, sc), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        // The counter's address depends on the scene's layout, so it is worked out from the same
        // entry and scene that built the ROM images. With the enable set, one interrupt more or
        // less than the frame count is accepted; with it cleared the count must be exactly 0, so
        // the poke has to take effect before the first interrupt.
        const uint16_t nmis = cpu_word(r, 0, scene_nmi_count(dkong_board_scene(g, sc)));
        if (row.enable)
            EXPECT_NEAR(nmis, r.frames_run, 1) << row.game;
        else
            EXPECT_EQ(nmis, 0) << row.game;
    }
}

TEST(DkongBoard, ScriptedInputsReachRam) {
    fresh();
    const GameEntry* g = game_list[find_game("dkong")];
    DkongScene sc;
    // The scene program copies each of these addresses to RAM; board_scene_copy(s, n) gives the
    // place of the nth one, in this order.
    sc.reads = {0x7C00, 0x7D00, 0x7D80};
    RunOptions ro;
    ro.frames = 10;
    // Both keys go down at frame 3 and no release is scripted, so they are still held when RAM is
    // examined after the run.
    ro.keys = {{3, VK_RIGHT, true}, {3, VK_COIN1, true}};
    RunResult r = run_game("dkong", dkong_images(g, sc), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    const Z80BoardScene s = dkong_board_scene(g, sc);
    // The whole byte is compared here, so no other bit of the port may be set; the coin check
    // below masks bit 7 alone.
    EXPECT_EQ(r.mem(board_scene_copy(s, 0)), 0x01) << "P1 right";
    EXPECT_EQ(r.mem(board_scene_copy(s, 1)) & 0x80, 0x80) << "coin 1";
    EXPECT_EQ(r.mem(board_scene_copy(s, 2)), 0x80) << "dip switches at their defaults (upright)";
}

const char* const listed[] = {"radarscp", "dkong",  "dkongjp", "dkongjpo", "dkongjr",  "dkngjrjp",
                              "dkjrjp",   "dkjrbl", "dkong3",  "dkong3j",  "hunchbkd", "herbiedk"};

TEST(DkongEntries, ParentsFlagsAndInputLists) {
    struct Row {
        const char* name;
        const char* parent;
        uint32_t flags;
        int ports;
    } rows[] = {
        {"radarscp", "", 5 | GAME_SOUND_INEXACT, 4},
        {"dkong", "", 5, 4},
        {"dkongjp", "dkong", 5, 4},
        {"dkongjpo", "dkong", 5, 4},
        {"dkongjr", "", 5, 4},
        {"dkngjrjp", "dkongjr", 5, 4},
        {"dkjrjp", "dkongjr", 5, 4},
        {"dkjrbl", "dkongjr", 5, 4},
        {"dkong3", "", 5, 4},
        {"dkong3j", "dkong3", 5, 4},
        {"hunchbkd", "", 5 | GAME_COLOURS_WRONG, 4},
        {"herbiedk", "", 5 | GAME_COLOURS_WRONG, 4},
    };
    for (const Row& row : rows) {
        const int i = find_game(row.name);
        // find_game gives -1 for an unknown name, and indexing game_list with that would read
        // before the array, so the test has to stop here.
        ASSERT_GE(i, 0) << row.name;
        const GameEntry* g = game_list[i];
        // clone_of is dereferenced even for a game without a parent: such an entry points at an
        // entry whose name is null, which is turned into an empty string for the comparison.
        EXPECT_STREQ(g->clone_of->name ? g->clone_of->name : "", row.parent) << row.name;
        EXPECT_EQ(g->flags, row.flags) << row.name;
        EXPECT_EQ(input_list_problem(g->input_ports, 2), "") << row.name;
        EXPECT_EQ(input_list_ports(g->input_ports), row.ports) << row.name;
    }
    EXPECT_EQ(find_game("herocast"), -1) << "defined, not listed";
    EXPECT_STREQ(driver_herocast.name, "herocast");
    EXPECT_EQ(driver_herocast.flags, 5u | GAME_BROKEN);
}

// Every listed entry starts from a set of files under its ROM list's names, the two 2650 conversions included.
TEST(DkongEntries, EveryListedEntryStartsFromItsSet) {
    for (const char* name : listed) {
        fresh();
        const GameEntry* g = game_list[find_game(name)];
        RunOptions ro;
        ro.frames = 3;
        RunResult r = run_game(name, dkong_images(g, DkongScene{}), ro);
        EXPECT_EQ(r.result, 0) << name << ": " << r.output;
        EXPECT_GE(r.frames_run, 3) << name;
    }
}

// herocast is defined but not listed: a test list reaches it, and it runs
// the dkong machine from its own files.
TEST(DkongEntries, HerocastRunsFromATestList) {
    fresh();
    const std::vector<const GameEntry*> list = program_list_with({&driver_herocast});
    // game_list now points into the local vector, which must stay alive and unchanged until the
    // pointer is put back.
    game_list = list.data();
    DkongScene sc;
    RunOptions ro;
    ro.frames = 6;
    RunResult r = run_game("herocast", dkong_images(&driver_herocast, sc), ro);
    // Restored before the first ASSERT, because a failing ASSERT leaves the test at once and
    // game_list would go on pointing at a destroyed vector.
    game_list = program_game_list;
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR(cpu_word(r, 0, scene_nmi_count(dkong_board_scene(&driver_herocast, sc))), r.frames_run, 1);
    EXPECT_EQ(driver_herocast.drv, &machine_dkong);
}

// The junior's program files are spread over the 24 KB in continuations.
TEST(DkongEntries, JuniorProgramContinuationsLandWhereTheListSays) {
    const RomModule* rom = game_list[find_game("dkongjr")]->rom;
    std::vector<std::pair<uint32_t, uint32_t>> spans;  // (offset, length) of dkj.5c's pieces
    bool in = false;
    // The list ends at a row whose name, offset and length are all zero; a null name alone does
    // not end it.
    for (const RomModule* m = rom; m->name || m->offset || m->length; m++) {
        // Only a row with a real name changes the current file. A row with a null name or
        // ROM_RELOAD_NAME continues the file before it, so the flag keeps its value.
        if (m->name && m->name != ROM_RELOAD_NAME) in = std::string(m->name) == "dkj.5c";
        // Rows of length 0 load nothing and are skipped; the mask strips the flag bits that share
        // the length field.
        if (in && m->length) spans.push_back({m->offset, m->length & ROM_LENGTH_MASK});
    }
    // The order is that of the list, not of the addresses: the file's first 2 KB go to 0x2000, the
    // next to 0x4800, and so on, 8 KB in all.
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {0x2000, 0x800}, {0x4800, 0x800}, {0x1000, 0x800}, {0x5800, 0x800}};
    EXPECT_EQ(spans, want);
}

// ---------------------------------------------------------------------------
// The conversions on their 2650.

// The I8035 program of the conversions: the BUS port's latch to the DAC.
std::vector<uint8_t> bus_to_dac() {
    Mcs48Emitter e;
    e.mov_a(0x80);
    e.outl_p2();  // no decay
    e.label("loop");
    e.op(mcs48::INS_A_BUS);
    e.outl_p1();
    e.jmp("loop");
    return e.program();
}

// Copies the video RAM image (ROM 0x0800) and the sprite RAM image (ROM
// 0x0C00), writes through the mirrors (pointers at 0x0100), reads 0x7C20,
// 0x3580 and 0x1507 into RAM 0x1C30-0x1C32, and loops with interrupts off.
TEST(DkongConversions, MapsMirrorsAndTheSoundLink) {
    using namespace s26;
    for (const char* game : {"hunchbkd", "herbiedk"}) {
        SCOPED_TRACE(game);
        fresh();
        S2650Emitter e(0);
        // Sets the interrupt inhibit bit, since this program puts no routine at the interrupt
        // vector.
        e.imm(PPSU, 0x20);
        e.i(LOD, 1, 0);
        const uint16_t copy = e.here();
        for (uint16_t k = 0; k < 4; k++) {
            // With indexing, the register named in the instruction is the index and the data
            // passes through R0, so R1 = k copies byte k of each page. An 8-bit index reaches 256
            // bytes, hence four pages for the video RAM and two for the sprite RAM.
            e.a(LOD, 1, uint16_t(0x0800 + 0x100 * k), INDEX).a(STR, 1, uint16_t(0x1800 + 0x100 * k), INDEX);
            if (k < 2) e.a(LOD, 1, uint16_t(0x0C00 + 0x100 * k), INDEX).a(STR, 1, uint16_t(0x1600 + 0x100 * k), INDEX);
        }
        // R1 is incremented and the branch taken while it is not 0, so starting from 0 the loop
        // runs 256 times and ends when R1 wraps.
        e.rel_to(BIR, 1, copy);
        // An absolute operand of a 2650 load or store holds only 13 address bits, so addresses
        // above 0x1FFF are reached indirectly through these two-byte pointers, at +0, +2, +4 and
        // +6.
        const uint16_t pointers = 0x0100;  // 0x3400, 0x5C20, 0x7C20, 0x3580
        e.i(LOD, 0, 0x35).a(STR, 0, pointers, NO_INDEX, true);  // the mirror of 0x1400: the tune latch
        e.i(LOD, 0, 0x77).a(STR, 0, pointers + 2, NO_INDEX, true);  // the mirror of RAM 0x1C20
        e.i(LOD, 0, 0x00).a(STR, 0, 0x1582);                        // flip
        e.i(LOD, 0, 0x01).a(STR, 0, 0x1586).a(STR, 0, 0x1480);      // palette bank bit 0, character bank
        e.a(LOD, 0, pointers + 4, NO_INDEX, true).a(STR, 0, 0x1C30);
        e.a(LOD, 0, pointers + 6, NO_INDEX, true).a(STR, 0, 0x1C31);
        e.a(LOD, 0, 0x1507).a(STR, 0, 0x1C32);
        const uint16_t loop = e.here();
        e.rel_to(BCT, UN, loop);
        e.org(pointers);
        for (uint16_t p : {0x3400, 0x5C20, 0x7C20, 0x3580}) e.word(p);
        for (int i = 0; i < 0x400; i++) e.image()[0x0800 + i] = static_cast<uint8_t>(dkong_fill_code(i & 31, i >> 5));
        e.image()[0x0C00] = 100, e.image()[0x0C01] = 5, e.image()[0x0C02] = 1, e.image()[0x0C03] = 60;
        RegionImages im = blank_regions(game_list[find_game(game)]);
        // The first 4 KB take in the code, the pointers and both RAM images, which end below
        // 0x1000.
        std::copy(e.image().begin(), e.image().begin() + 0x1000, im[MEMREGION_CPU1].begin());
        const std::vector<uint8_t> snd = bus_to_dac();
        std::copy(snd.begin(), snd.end(), im[MEMREGION_CPU2].begin());
        RunOptions ro;
        ro.frames = 8;
        RunResult r = run_game(game, im, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        // Dropping address bits 13 and 14 gives the base address: 0x5C20 and 0x7C20 both become
        // 0x1C20, and 0x3400 becomes 0x1400.
        EXPECT_EQ(r.mem(0x1C20), 0x77);
        EXPECT_EQ(r.mem(0x1C30), 0x77) << "0x7C20 reads RAM 0x1C20";
        EXPECT_EQ(r.mem(0x1C31), 0x80) << "0x3580 reads input port 3 (upright)";
        EXPECT_EQ(r.mem(0x1C32), 0x00) << "the SENSE read returns 0";
        // Cell 40 is 1 x 32 + 8, so column 8 of row 1.
        EXPECT_EQ(r.mem(0x1800 + 40), dkong_fill_code(8, 1));
        EXPECT_EQ(r.mem(0x1600), 100);
        // The tune 0x35 arrives with its low four bits inverted: 0x35 XOR 0x0F = 0x3A.
        EXPECT_EQ(dkong_last_dac_value(), 0x3A) << "the latch through the I8035's BUS port";
        const DkongVideoState v = dkong_video_state();
        EXPECT_EQ(v.flip_screen, 1);
        EXPECT_EQ(v.palette_bank, 1);
        EXPECT_EQ(v.char_bank, 1);
    }
}

TEST(DkongConversions, InterruptAndPortHandlers) {
    fresh();
    EXPECT_EQ(hunchbkd_vblank_irq(), 3);
    // SENSE is first driven low so that the rise seen below can only come from the read handler,
    // which returns 0 and raises the line as a side effect.
    s2650_drive_sense_line(0);
    EXPECT_EQ(dkong_sense_level(), 0);
    EXPECT_EQ(dkong_sense_set_r(0), 0u);
    EXPECT_EQ(dkong_sense_level(), 1);
    // The vblank handler lowers SENSE and returns the CPU's code for no interrupt, so this board
    // signals its vblank by the line alone.
    EXPECT_EQ(herbiedk_vblank_sense(), cpu_type_table[CPU_S2650]->no_int_code);
    EXPECT_EQ(dkong_sense_level(), 0);
    hunchbkd_data_port_w(0, 0x5A);
    EXPECT_EQ(hunchbkd_loopback_r(0), 0x5Au);
    // The 2650's machines keep their own CPU, its vblank generators and ports.
    EXPECT_EQ(machine_hunchbkd.cpu[0].cpu_type, CPU_S2650);
    EXPECT_EQ(machine_hunchbkd.cpu[0].vblank_interrupt, hunchbkd_vblank_irq);
    EXPECT_EQ(machine_herbiedk.cpu[0].vblank_interrupt, herbiedk_vblank_sense);
    EXPECT_EQ(machine_hunchbkd.vblank_duration, 2500);
}

// ---------------------------------------------------------------------------
// The conversions on their own 2650.

RegionImages conversion_program(const char* game, const S2650Emitter& e) {
    RegionImages im = blank_regions(game_list[find_game(game)]);
    std::copy(e.image().begin(), e.image().begin() + 0x1000, im[MEMREGION_CPU1].begin());
    return im;
}

TEST(DkongConversions, HunchbkdTakesItsVector3InterruptEachFrame) {
    fresh();
    using namespace s26;
    S2650Emitter e(0);
    // The displacement counts from the next instruction: 2 + 0x0E = 0x10, which jumps over the
    // vector at 0x0003.
    e.rel(BCT, UN, 0x0E);  // to 0x0010
    e.org(0x0003);         // vector 3
    e.babs(BCT, UN, 0x0200);
    e.org(0x0010);
    // Clears the lower status byte, with-carry mode included, so that the ADD in the routine adds
    // exactly 1.
    e.imm(CPSL, 0xFF);
    const uint16_t loop = e.here();
    e.rel_to(BCT, UN, loop);
    e.org(0x0200);
    e.a(LOD, 0, 0x1C00).i(ADD, 0, 1).a(STR, 0, 0x1C00);
    e.byte(SPSU).a(STR, 0, 0x1C01);
    // RETE also clears the interrupt inhibit that was set on entry; without that, only the first
    // frame's interrupt would be taken.
    e.byte(RETE | UN);
    RunOptions ro;
    ro.frames = 12;
    RunResult r = run_game("hunchbkd", conversion_program("hunchbkd", e), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR(r.mem(0x1C00), r.frames_run, 1);
    EXPECT_GT(r.mem(0x1C00), 5);
    // Mask 0x27 keeps the inhibit bit (0x20) and the three stack pointer bits (0x07).
    EXPECT_EQ(r.mem(0x1C01) & 0x27, 0x21) << "II set and one return address stacked in the routine";
}

TEST(DkongConversions, HerbiedkSeesSenseHighAfterReading0x1507AndLowAfterItsVblank) {
    fresh();
    using namespace s26;
    S2650Emitter e(0);
    e.imm(CPSL, 0xFF).imm(PPSU, 0x20);
    const uint16_t loop = e.here();
    // This read raises SENSE, which then stays high until the vblank handler lowers it.
    e.a(LOD, 0, 0x1507);
    e.byte(SPSU).i(AND, 0, 0x80).a(IOR, 0, 0x1C01).a(STR, 0, 0x1C01);  // every value seen after the read
    const uint16_t wait = e.here();
    e.byte(SPSU).i(AND, 0, 0x80);
    // The AND leaves 0x80 or 0, and the branch is taken while the result is not zero. If the
    // vblank did not lower SENSE the program would stay here and the count at 0x1C00 would stop.
    e.rel_to(BCF, 0, wait);  // while high
    e.a(LOD, 0, 0x1C00).i(ADD, 0, 1).a(STR, 0, 0x1C00);
    // The OR keeps a high reading from any pass, so a final 0x00 means SENSE was low here every
    // time.
    e.byte(SPSU).i(AND, 0, 0x80).a(IOR, 0, 0x1C02).a(STR, 0, 0x1C02);  // every value seen after the vblank
    e.babs(BCT, UN, loop);
    RunOptions ro;
    ro.frames = 12;
    RunResult r = run_game("herbiedk", conversion_program("herbiedk", e), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.mem(0x1C01), 0x80);
    EXPECT_EQ(r.mem(0x1C02), 0x00);
    EXPECT_NEAR(r.mem(0x1C00), r.frames_run, 1) << "one low SENSE a vblank";
}

}  // namespace
