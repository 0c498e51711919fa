// Aztarac end to end on synthetic 68000 and Z80 programs: the vector list
// built from the object arrays (golden point list, an empty list, an array
// without an end), the sound link's status and interrupts, the timed
// interrupt, the NVRAM window and its file across runs, and the entry.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "boardvideo/aztarac.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/romload.h"
#include "drivers/aztarac.h"
#include "support/board_harness.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/temp_root.h"
#include "support/z80_emitter.h"
#include "video/vector.h"

namespace {

using vt::m68k_write_w;

constexpr uint32_t RAM = 0xFFE000, COMMANDS = 0xFF8000, XS = 0xFF9000, YS = 0xFFA000, UBR = 0xFFB000;
constexpr uint32_t NVRAM = 0x022000;

class Aztarac : public ::testing::Test {
protected:
    void SetUp() override { aztarac_reset_state(); }
};

// The game's init points the level-4 autovector at 0xC02, where the scene
// has no routine: the scenes keep level 4 masked and work from their steps.
vt::M68kBoardScene scene() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    s.idle_sr = 0x2400;
    return s;
}

// IRQs counted at 0x8000 (16 bits); with `ack` the handler clears status
// bit 4 (0x9000). In interrupt mode 0 the byte on the bus is run: the
// default 0xFF is RST 38h, 0xD7 is RST 10h, whose IRQs count at 0x8002.
std::vector<uint8_t> z80_program(bool ack) {
    vt::Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x87F0);
    z.im(0);
    z.jp("start");
    for (uint16_t at : {0x10, 0x38}) {
        const uint16_t count = at == 0x38 ? 0x8000 : 0x8002;
        z.org(at);
        z.push_af(), z.push_hl();
        z.ld_hl_mem(count), z.inc_hl(), z.ld_mem_hl(count);
        if (ack) z.ld_mem_a(0x9000);
        z.pop_hl(), z.pop_af();
        z.ei();
        z.reti();
    }
    z.org(0x100);
    z.label("start");
    z.ei();
    z.label("idle");
    z.halt();
    z.jr("idle");
    return z.image();
}

vt::RegionImages images(const vt::M68kBoardScene& s, bool ack = false) {
    const int index = vt::find_game("aztarac");
    vt::RegionImages r = vt::blank_regions(index >= 0 ? game_list[index] : nullptr);
    r[MEMREGION_CPU1] = vt::build_m68k_scene(s, 0xC000);
    std::vector<uint8_t> z = z80_program(ack);
    z.resize(0x10000, 0);
    r[MEMREGION_CPU2] = z;
    return r;
}

std::string point_list_text(int* size = nullptr) {
    int n = 0;
    const VectorPoint* l = vector_current_list(&n);
    if (size) *size = n;
    std::ostringstream out;
    for (int i = 0; l && i < n; i++) out << l[i].x << ' ' << l[i].y << ' ' << l[i].col << ' ' << l[i].intensity << '\n';
    return out.str();
}

struct SceneRun {
    vt::RunResult r;
    std::string points;
    int size = -1;
};
SceneRun run(const vt::M68kBoardScene& s, int frames, bool ack = false, bool sound = true,
             std::function<void()> at_frame_2 = nullptr) {
    SceneRun out;
    vt::RunOptions ro;
    ro.frames = frames;
    ro.sound = sound;
    ro.capture_ranges = {{0, RAM, RAM + 0x1FF}};
    ro.on_frame = [&] {
        out.points = point_list_text(&out.size);
        if (at_frame_2 && current_frame_number() == 2) std::exchange(at_frame_2, nullptr)();
    };
    out.r = vt::run_game("aztarac", images(s, ack), ro);
    return out;
}

// Entry 0 draws point list 4 (a coloured header: words above 255 draw, the
// others move); entry 1 is skipped; entry 2 draws list 8 (no header: each
// word its own colour); entry 3 ends the array.
TEST_F(Aztarac, VectorListFromTheObjectArrays) {
    vt::M68kBoardScene s = scene();
    s.steps = {vt::m68k_block_w(COMMANDS, {4 << 1, 0x2000 | 4 << 1, 8 << 1, 0x4000, 0x8025, 0x0100, 0x0050, 0x0200, 0,
                                           0x4012, 0x7F01}),
               vt::m68k_block_w(XS, {100, 0, 0x3F0, 0, 0, 10, 20, 30, 0, 5, 0x3FF}),
               vt::m68k_block_w(YS, {50, 0, 0x3E0, 0, 2, 5, 10, 15, 1, 5, 0x3FE}),
               m68k_write_w(UBR, 1)};
    SceneRun r = run(s, 3);
    ASSERT_EQ(r.r.result, 0) << r.r.output;
    const std::string path = std::string(VORN_FIXTURE_DIR) + "/aztarac_points.txt";
    std::ifstream kept(path);
    if (!kept) {
        std::ofstream(path) << r.points;
        FAIL() << "golden file " << path << " was missing and has been written";
    }
    std::stringstream want;
    want << kept.rdbuf();
    EXPECT_EQ(r.points, want.str());
    EXPECT_EQ(r.size, 7);  // 1 + 3 points, 1 + 2 points
}

// A first word with bit 14 gives an empty list; an array without an end
// stops after entry 2,047; an even data word leaves the list alone.
TEST_F(Aztarac, EmptyListUnendedArrayAndIgnoredTrigger) {
    struct Case {
        std::vector<vt::M68kStep> steps;
        int size;
    };
    std::vector<Case> cases;
    cases.push_back({{m68k_write_w(COMMANDS, 0x4000), m68k_write_w(UBR, 1)}, 0});
    cases.push_back({{vt::m68k_fill_w(COMMANDS, 0x2000, 2047), m68k_write_w(COMMANDS + 2 * 2047, 0),
                      m68k_write_w(UBR, 1)},
                     2});
    cases.push_back({{m68k_write_w(COMMANDS, 0x4000), m68k_write_w(UBR, 2)}, -1});
    for (const Case& c : cases) {
        vt::M68kBoardScene s = scene();
        s.steps = c.steps;
        SceneRun r = run(s, 3, false, false);
        ASSERT_EQ(r.r.result, 0) << r.r.output;
        if (c.size >= 0) {
            EXPECT_EQ(r.size, c.size);
        }
    }
}

// Two commands without a read clear status bits 0 and 5 again and add one
// interrupt to the timed ones; the timed interrupt comes every other tick
// unless the handler clears bit 4.
TEST_F(Aztarac, SoundLinkAndTimedInterrupt) {
    auto irqs = [](const SceneRun& r) { return r.r.cpu_mem(1, 0x8000) | r.r.cpu_mem(1, 0x8001) << 8; };
    vt::M68kBoardScene quiet = scene();
    vt::M68kBoardScene two = scene();
    two.steps = {m68k_write_w(0x027008, 0x12), m68k_write_w(0x027008, 0x34)};
    SceneRun a = run(quiet, 20);
    SceneRun b = run(two, 20);
    ASSERT_EQ(a.r.result, 0) << a.r.output;
    ASSERT_EQ(b.r.result, 0) << b.r.output;
    EXPECT_EQ(aztarac_sound_status & 0x21, 0);
    EXPECT_EQ(aztarac_sound_latch, 0x34);
    EXPECT_EQ(irqs(b), irqs(a) + 1);
    SceneRun acked = run(quiet, 20, true);
    ASSERT_EQ(acked.r.result, 0) << acked.r.output;
    // 100 ticks a second at 40 frames a second: 2.5 ticks a frame.
    EXPECT_NEAR(irqs(a), 20 * 2.5 / 2, 3);
    EXPECT_NEAR(irqs(acked), 20 * 2.5, 3);
}

// A command interrupts the sound CPU with the vector latched for it, as the
// timed interrupt does: with 0xD7 latched both go to RST 10h.
TEST_F(Aztarac, CommandInterruptTakesTheLatchedVector) {
    auto count = [](const SceneRun& r, uint32_t at) { return r.r.cpu_mem(1, at) | r.r.cpu_mem(1, at + 1) << 8; };
    auto latch_d7 = [] { interrupt_vector[1] = 0xD7; };
    SceneRun quiet = run(scene(), 8, false, true, latch_d7);
    SceneRun command = run(scene(), 8, false, true, [] {
        interrupt_vector[1] = 0xD7;
        aztarac_sound_w(0, 0x12);
    });
    ASSERT_EQ(quiet.r.result, 0) << quiet.r.output;
    ASSERT_EQ(command.r.result, 0) << command.r.output;
    EXPECT_GT(count(quiet, 0x8002), 0);
    EXPECT_EQ(count(command, 0x8002), count(quiet, 0x8002) + 1);
    EXPECT_EQ(count(command, 0x8000), count(quiet, 0x8000));
}

// The 4 KB window repeats the 512 bytes of cells of the shared 4-bit store;
// reads give the cell alone, and the store survives a run.
TEST_F(Aztarac, NvramWindowAndFile) {
    const vt::TempRoot root;
    vt::RunOptions o;
    o.root = root.string();
    o.frames = 3;
    o.sound = false;
    o.capture_ranges = {{0, RAM, RAM + 0x1FF}};
    vt::M68kBoardScene writer = scene();
    writer.steps = {m68k_write_w(NVRAM + 0x10, 0x0009), m68k_write_w(NVRAM, 0x0005),
                    vt::m68k_copy_w(NVRAM + 0x200, RAM + 0x100)};
    vt::RunResult first = vt::run_game("aztarac", images(writer), o);
    ASSERT_EQ(first.result, 0) << first.output;
    EXPECT_EQ(first.word(0, RAM + 0x100), 0x0005);
    o.settings_saved = true;
    vt::M68kBoardScene reader = scene();
    reader.steps = {vt::m68k_copy_w(NVRAM + 0x10, RAM + 0x100)};
    vt::RunResult second = vt::run_game("aztarac", images(reader), o);
    ASSERT_EQ(second.result, 0) << second.output;
    EXPECT_EQ(second.word(0, RAM + 0x100), 0x0009);
}

TEST(AztaracEntry, InputListAndMissingFile) {
    EXPECT_EQ(vt::input_list_problem(input_ports_aztarac), "");
    EXPECT_EQ(vt::missing_file_problem("aztarac", images(scene()), "j3_d.bin"), "");
}

}  // namespace
