// A test-only 68000 machine started like a game on the headless device, run
// by the scheduler: a program that loops through the illegal-instruction
// exception and takes a level-7 interrupt every frame, on the table every
// word without an instruction gets (each word illegal, line A or line F);
// an emitter program that leaves a checksum in RAM after a known count of
// cycles; one whose level-1 routine counts the frames' interrupts; and the
// board-scene writer's program.
#include <gtest/gtest.h>

#include <vector>

#include "core/cpuint.h"
#include "core/driver.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/stub_game.h"
#include "cpu/m68000/m68000.h"
#include "core/cpuintrf.h"
#include "support/board_harness.h"
#include "support/m68000_board_scene.h"
#include "support/m68000_emitter.h"

namespace {

// What the program wrote to the "done" word at 0x30000, and when.
int32_t done_cycles = -1;
uint32_t done_value = 0;
void done_w(uint32_t, uint32_t data) {
    if (done_cycles < 0) {
        done_cycles = active_cpu_total_cycles();
        done_value = data & 0xFFFF;
    }
}

const ReadRange game_reads[] = {{0x000000, 0x00FFFF, MAP_ROM}, {0x010000, 0x01FFFF, MAP_RAM}, {}};
const WriteRange game_writes[] = {{0x010000, 0x01FFFF, MAP_RAM}, {0x030000, 0x030001, done_w}, {}};
const RomModule game_roms[] = {
    ROM_REGION(0x20000, MEMREGION_CPU1),
    ROM_LOAD("prog.bin", 0x0000, 0x10000 | LOADFLAG_WORD, 0x12345678),
    ROM_LIST_END(),
};

void game_vh_update(Bitmap*, int32_t) {}

// The program as bytes (big-endian words): SP 0x20000, PC 0x400; vectors 4
// and 31 lead back to 0x400, which holds ILLEGAL.
std::vector<uint8_t> program_image() {
    std::vector<uint8_t> rom(0x20000, 0);
    auto put32 = [&](uint32_t a, uint32_t v) {
        for (int i = 0; i < 4; i++) rom[a + i] = uint8_t(v >> (24 - 8 * i));
    };
    put32(0, 0x20000);
    put32(4, 0x400);
    put32(4 * 4, 0x400);
    put32(31 * 4, 0x400);
    rom[0x400] = 0x4A;
    rom[0x401] = 0xFC;
    return rom;
}

TEST(M68000Game, SixtyFramesOnTheIllegalInstructionTableStopCleanly) {
    // The table as it stands before any instruction is filled in.
    std::vector<M68000Handler> saved;
    bool had_table = m68000_first_reset_done;
    if (had_table) saved.assign(m68000_opcode_table, m68000_opcode_table + 0x10000);
    m68000_core_reset();  // builds the table on the first reset
    for (uint32_t op = 0; op < 0x10000; op++)
        m68000_opcode_table[op] = (op >> 12) == 0xA ? m68000_op_line_a
                                  : (op >> 12) == 0xF ? m68000_op_line_f
                                                      : m68000_op_illegal;

    MachineDescription drv = stub_machine(CPU_M68000, game_reads, game_writes);
    drv.cpu[0].clock = 8000000;
    drv.cpu[0].vblank_interrupt = interrupt_gen_level7;
    drv.cpu[0].vblank_interrupts_per_frame = 1;
    drv.vh_update = game_vh_update;
    GameEntry game = stub_game_entry("m68000_game_test", "m68ktest", "68000 Test", &drv, game_roms);
    StubGameList listed(&game);

    vt::RunOptions options;
    options.frames = 60;
    options.capture_memory = false;
    vt::RunResult r = vt::run_game("m68ktest", {{MEMREGION_CPU1, program_image()}}, options);

    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.frames_run, 60);
    EXPECT_EQ(m68000_state.pc & 0xFFFFFF, 0x400u);  // stopped on the loop
    EXPECT_EQ(m68000_state.pending_level, 0u);      // each frame's level 7 was taken and cleared
    EXPECT_NE(m68000_state.dar[15], 0x20000u);      // and the exceptions' frames were stacked
    if (had_table) std::copy(saved.begin(), saved.end(), m68000_opcode_table);
    else m68000_core_build_table();
}

// A checksum over 16 words: ADD and EOR in a DBRA loop, then a subroutine
// with a compare and a branch not taken. The cycles up to the write of the
// result to the "done" word follow the manual's tables:
//   the reset 40; LEA d16(PC) 8, MOVEQ 4 + 4; 15 passes of ADD.W (A0)+,D0 8 + EOR.W 4 +
//   DBRA taken 10, the last with DBRA expired 14 (356); JSR abs.L 20;
//   CMP.W #,D0 8, BCS.W not taken 12, NOT.W D0 4, RTS 16; MOVE.W D0,abs.L 16.
TEST(M68000Game, EmitterProgramLeavesItsChecksumAfterAKnownCycleCount) {
    using E = vt::M68kEmitter;
    E e(0);
    e.long_word(0x20000);
    e.long_word(0x400);
    e.org(0x400);
    e.lea(E::pcrel("table"), 0);
    e.moveq(15, 1);
    e.moveq(0, 0);
    e.label("loop");
    e.add(E::W, E::postinc(0), 0);
    e.eor(E::W, 1, E::d(0));
    e.dbra(1, "loop");
    e.jsr(E::absl("fold"));
    e.move(E::W, E::d(0), E::absl(0x10000));
    e.move(E::W, E::d(0), E::absl(0x30000));
    e.label("hang");
    e.bra_s("hang");
    e.label("fold");
    e.cmp(E::W, E::imm(0x0800), 0);
    e.bcc(E::CS, "low");
    e.not_(E::W, E::d(0));
    e.label("low");
    e.rts();
    e.label("table");
    for (uint32_t i = 0; i < 16; i++) e.word(uint16_t((i + 1) * 0x9E37));
    ASSERT_TRUE(e.unresolved().empty());
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x20000, 0);

    MachineDescription drv = stub_machine(CPU_M68000, game_reads, game_writes);
    drv.cpu[0].clock = 8000000;
    drv.vh_update = game_vh_update;
    GameEntry game = stub_game_entry("m68000_game_test", "m68ksum", "68000 Checksum", &drv, game_roms);
    StubGameList listed(&game);
    done_cycles = -1;
    vt::RunOptions options;
    options.frames = 2;
    vt::RunResult r = vt::run_game("m68ksum", {{MEMREGION_CPU1, rom}}, options);

    ASSERT_EQ(r.result, 0) << r.output;
    // The words sum to 0x0D00 with the counts folded in; not below 0x0800,
    // so the subroutine inverts it.
    EXPECT_EQ(done_value, 0xF2FFu);
    EXPECT_EQ(done_cycles, 40 + 448);
    EXPECT_EQ(uint32_t(r.mem(0x10000 ^ 1)) << 8 | r.mem(0x10001 ^ 1), 0xF2FFu);  // RAM holds host words
}

// Lowers the mask, then waits in a loop; the level-1 routine (autovector
// 25) counts into RAM and returns with RTE. The words it pushes and pops
// show the stack balanced after every interrupt.
TEST(M68000Game, LevelOneRoutineCountsOneInterruptPerFrame) {
    using E = vt::M68kEmitter;
    E e(0);
    e.long_word(0x20000);
    e.long_word(0x400);
    e.org(25 * 4);
    e.long_word(0x500);
    e.org(0x400);
    e.move_to_sr(0x2000);
    e.label("wait");
    e.addq(E::L, 1, E::d(0));
    e.bra_s("wait");
    e.org(0x500);
    e.movem_store(E::L, 0x0303, E::predec(7));  // D0, D1, A0, A1
    e.lea(E::absl(0x10000), 0);
    e.addq(E::W, 1, E::ind(0));
    e.move(E::L, E::a(7), E::absl(0x10004));
    e.movem_load(E::L, 0x0303, E::postinc(7));
    e.rte();
    ASSERT_TRUE(e.unresolved().empty());
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x20000, 0);

    MachineDescription drv = stub_machine(CPU_M68000, game_reads, game_writes);
    drv.cpu[0].clock = 8000000;
    drv.cpu[0].vblank_interrupt = interrupt_gen_level1;
    drv.cpu[0].vblank_interrupts_per_frame = 1;
    drv.vh_update = game_vh_update;
    GameEntry game = stub_game_entry("m68000_game_test", "m68kirq1", "68000 Level 1", &drv, game_roms);
    StubGameList listed(&game);
    vt::RunOptions options;
    options.frames = 30;
    vt::RunResult r = vt::run_game("m68kirq1", {{MEMREGION_CPU1, rom}}, options);

    ASSERT_EQ(r.result, 0) << r.output;
    ASSERT_EQ(r.frames_run, 30);
    auto word = [&](uint32_t a) { return uint32_t(r.mem(a ^ 1)) << 8 | r.mem((a + 1) ^ 1); };
    EXPECT_EQ(word(0x10000), 30u);
    // SSP inside the routine: the 6-byte frame and the 16 bytes of MOVEM.
    EXPECT_EQ(word(0x10004) << 16 | word(0x10006), 0x20000u - 6 - 16);
    EXPECT_EQ(m68000_state.dar[15], 0x20000u);  // back in the loop with the stack balanced
    EXPECT_EQ(m68000_state.irq_mask, 0u);
}

// The board-scene writer's program on the level-1 machine: its steps, the
// interrupt routine's copies, own steps and late steps, and the stop an
// unexpected exception makes.
vt::RunResult run_scene(const vt::M68kBoardScene& scene, int frames) {
    MachineDescription drv = stub_machine(CPU_M68000, game_reads, game_writes);
    drv.cpu[0].clock = 8000000;
    drv.cpu[0].vblank_interrupt = interrupt_gen_level1;
    drv.cpu[0].vblank_interrupts_per_frame = 1;
    drv.vh_update = game_vh_update;
    GameEntry game = stub_game_entry("m68000_game_test", "m68kscn", "68000 Scene", &drv, game_roms);
    StubGameList listed(&game);
    vt::RunOptions options;
    options.frames = frames;
    return vt::run_game("m68kscn", {{MEMREGION_CPU1, vt::build_m68k_scene(scene, 0x20000)}}, options);
}

TEST(M68000Game, BoardSceneRunsItsStepsAndCountsItsInterrupts) {
    vt::M68kBoardScene s;
    s.ram = 0x1F000;
    s.steps = {vt::m68k_write_w(0x10000, 0x1234), vt::m68k_write_b(0x10003, 0x56), vt::m68k_write_l(0x10004, 0x89ABCDEF),
               vt::m68k_fill_w(0x10100, 0xA5A5, 0x80), vt::m68k_block_w(0x10200, {1, 2, 3, 0xFFFF}),
               vt::m68k_copy_w(0x10000, 0x10010)};
    s.reads = {0x10300};
    s.level_steps[1] = {vt::m68k_copy_w(0x10302, 0x10300), vt::m68k_copy_w(0x1F002, 0x10302)};
    s.late_steps = {vt::m68k_write_w(0x10400, 0xBEEF), vt::m68k_copy_w(vt::m68k_level_count(s, 1), 0x10402)};
    s.late_count = 4;
    vt::RunResult r = run_scene(s, 6);
    ASSERT_EQ(r.result, 0) << r.output;
    auto word = [&](uint32_t a) { return uint32_t(r.mem(a ^ 1)) << 8 | r.mem((a + 1) ^ 1); };
    EXPECT_EQ(word(0x10000), 0x1234u);
    EXPECT_EQ(word(0x10002), 0x0056u);
    EXPECT_EQ(word(0x10004) << 16 | word(0x10006), 0x89ABCDEFu);
    EXPECT_EQ(word(0x10100), 0xA5A5u);
    EXPECT_EQ(word(0x101FE), 0xA5A5u);
    EXPECT_EQ(word(0x10100 + 0x100), 1u);  // the fill stops before the block
    EXPECT_EQ(word(0x10206), 0xFFFFu);
    EXPECT_EQ(word(0x10010), 0x1234u);
    EXPECT_EQ(word(vt::m68k_level_count(s, 1)), 6u);
    EXPECT_EQ(word(vt::m68k_exception_count(s)), 0u);
    // Each routine copies 0x10300 first, then moves 0x10302 into it and its
    // count into 0x10302: the copy lags the count by two.
    EXPECT_EQ(word(vt::m68k_copy(s, 0)), 4u);
    EXPECT_EQ(word(0x10400), 0xBEEFu);
    EXPECT_EQ(word(0x10402), 4u);  // once, at the fourth interrupt
    EXPECT_EQ(word(0x1F3F0), 6u);  // the late count, above the stack, counts them all
}

TEST(M68000Game, BoardSceneStopsOnAnUnexpectedException) {
    vt::M68kBoardScene s;
    s.ram = 0x1F000;
    s.setup = [](vt::M68kEmitter& e) { e.illegal(); };
    vt::RunResult r = run_scene(s, 2);
    ASSERT_EQ(r.result, 0) << r.output;
    auto word = [&](uint32_t a) { return uint32_t(r.mem(a ^ 1)) << 8 | r.mem((a + 1) ^ 1); };
    EXPECT_EQ(word(vt::m68k_exception_count(s)), 1u);
    EXPECT_EQ(word(vt::m68k_exception_vector(s)), 4u);
    EXPECT_EQ(word(vt::m68k_level_count(s, 1)), 0u);  // stopped with the mask at 7
}

}  // namespace
