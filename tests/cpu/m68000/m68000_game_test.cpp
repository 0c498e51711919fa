// A test-only 68000 machine started like a game on the headless device: its
// program loops through the illegal-instruction exception and takes a
// level-7 interrupt every frame, on the table every word without an
// instruction gets (each word illegal, line A or line F).
#include <gtest/gtest.h>

#include <vector>

#include "core/cpuint.h"
#include "core/driver.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/stub_game.h"
#include "cpu/m68000/m68000.h"
#include "support/board_harness.h"

namespace {

const ReadRange game_reads[] = {{0x000000, 0x00FFFF, MAP_ROM}, {0x010000, 0x01FFFF, MAP_RAM}, {}};
const WriteRange game_writes[] = {{0x010000, 0x01FFFF, MAP_RAM}, {}};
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
    const GameEntry* list[] = {&game, nullptr};
    const GameEntry* const* saved_list = game_list;
    game_list = list;

    vt::RunOptions options;
    options.frames = 60;
    options.capture_memory = false;
    vt::RunResult r = vt::run_game("m68ktest", {{MEMREGION_CPU1, program_image()}}, options);
    game_list = saved_list;

    EXPECT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.frames_run, 60);
    EXPECT_EQ(m68000_state.pc & 0xFFFFFF, 0x400u);  // stopped on the loop
    EXPECT_EQ(m68000_state.pending_level, 0u);      // each frame's level 7 was taken and cleared
    EXPECT_NE(m68000_state.dar[15], 0x20000u);      // and the exceptions' frames were stacked
    if (had_table) std::copy(saved.begin(), saved.end(), m68000_opcode_table);
    else m68000_core_build_table();
}

}  // namespace
