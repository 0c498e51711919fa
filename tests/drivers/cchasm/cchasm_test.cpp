// Cosmic Chasm end to end on synthetic 68000 and Z80 programs: the refresh
// processor's list (golden point list), its control word, its end on a halt,
// a stray jump or an endless loop, and its done interrupt; the MC6840's
// timer 2; the latches and status between the CPUs; the CTC's and the AY's
// sound in the PCM; the entries.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "boardsound/cchasm.h"
#include "boardvideo/cchasm.h"
#include "core/errorlog.h"
#include "core/romload.h"
#include "drivers/cchasm.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/z80_emitter.h"
#include "video/vector.h"

namespace {

using vt::m68k_write_w;

constexpr uint32_t LIST = 0xFFB000, RAM = 0xFFF800, REFRESH = 0x050000, MC6840 = 0x040000, IO = 0xF80000;

class Cchasm : public ::testing::Test {
protected:
    void SetUp() override {
        cchasm_video_reset_state();
        cchasm_sound_reset_state();
        errorlog_clear_captured();
        errorlog_capture(true);
    }
    void TearDown() override { errorlog_capture(false); }
};

vt::M68kBoardScene scene() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    s.level_steps[2] = {m68k_write_w(REFRESH, 0xF7FF)};  // acknowledge the refresh
    return s;
}

// A Z80 program: `body` after the start, then a halt loop; NMI returns.
std::vector<uint8_t> z80_program(const std::function<void(vt::Z80Emitter&)>& body) {
    vt::Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x4400);
    z.jp("start");
    z.org(0x66);
    z.retn();
    z.org(0x100);
    z.label("start");
    if (body) body(z);
    z.label("idle");
    z.halt();
    z.jr("idle");
    return z.image();
}

vt::RegionImages images(const vt::M68kBoardScene& s, const std::vector<uint8_t>& z80 = z80_program({})) {
    const int index = vt::find_game("cchasm");
    vt::RegionImages r = vt::blank_regions(index >= 0 ? game_list[index] : nullptr);
    r[MEMREGION_CPU1] = vt::build_m68k_scene(s, 0x10000);
    std::vector<uint8_t> z = z80;
    z.resize(0x10000, 0);
    r[MEMREGION_CPU2] = z;
    return r;
}

std::string point_list_text() {
    int n = 0;
    const VectorPoint* l = vector_current_list(&n);
    std::ostringstream out;
    for (int i = 0; l && i < n; i++) out << l[i].x << ' ' << l[i].y << ' ' << l[i].col << ' ' << l[i].intensity << '\n';
    return out.str();
}

bool logged(const std::string& text) {
    for (const std::string& line : errorlog_captured())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

struct SceneRun {
    vt::RunResult r;
    std::string points;
    int list_size = -1;
};

SceneRun run(const vt::M68kBoardScene& s, int frames = 4, const std::vector<uint8_t>& z80 = z80_program({})) {
    SceneRun out;
    vt::RunOptions ro;
    ro.frames = frames;
    ro.capture_ranges = {{0, RAM, RAM + 0x3F}};
    ro.on_frame = [&] {
        out.points = point_list_text();
        vector_current_list(&out.list_size);
    };
    out.r = vt::run_game("cchasm", images(s, z80), ro);
    return out;
}

// Colour, scales, a move, a draw, a dark draw, a draw that starts with a move,
// a halt: the points against the golden list, the done interrupt after the
// drawn length x 0.166 us.
TEST_F(Cchasm, RefreshProcessorListAndDoneInterrupt) {
    vt::M68kBoardScene s = scene();
    s.steps = {vt::m68k_block_w(LIST, {0x2000, 0x3100, 0x5100, 0x4010, 0x6010, 0x7100, 0x2FFF, 0x7100, 0x2000, 0x7FF0,
                                       0x0000}),
               m68k_write_w(REFRESH, 0x37FF)};
    SceneRun run1 = run(s);
    ASSERT_EQ(run1.r.result, 0) << run1.r.output;
    EXPECT_EQ(run1.r.word(0, vt::m68k_level_count(s, 2)), 1);
    EXPECT_NEAR(cchasm_last_refresh_seconds, (1 + 256 + 256 + 16) * 0.166e-6, 1e-12);
    // The second draw after the dark one starts with a move point.
    ASSERT_EQ(run1.list_size, 4) << run1.points;
    std::istringstream in(run1.points);
    std::vector<std::vector<int>> p(4, std::vector<int>(4));
    for (auto& row : p)
        for (int& v : row) in >> v;
    EXPECT_EQ(p[0][2], 0);
    EXPECT_EQ(p[1][2], 0xFF);
    EXPECT_EQ(p[2][2], 0);
    EXPECT_EQ(p[3][2], 0xFF);
    const std::string path = std::string(VORN_FIXTURE_DIR) + "/cchasm_points.txt";
    std::ifstream kept(path);
    if (!kept) {
        std::ofstream(path) << run1.points;
        FAIL() << "golden file " << path << " was missing and has been written";
    }
    std::stringstream want;
    want << kept.rdbuf();
    EXPECT_EQ(run1.points, want.str());
}

// Only the full word 0x37FF starts a list; a list starting with a halt is
// empty and interrupts after 0.166 us.
TEST_F(Cchasm, RefreshControlWord) {
    struct Case {
        vt::M68kStep write;
        int interrupts;
    };
    const Case cases[] = {{m68k_write_w(REFRESH, 0x37F7), 0},
                          {vt::m68k_write_b(REFRESH + 1, 0xFF), 0},
                          {m68k_write_w(REFRESH, 0x37FF), 1}};
    for (const Case& c : cases) {
        cchasm_video_reset_state();
        vt::M68kBoardScene s = scene();
        s.steps = {m68k_write_w(LIST, 0x0000), c.write};
        SceneRun r = run(s, 3);
        ASSERT_EQ(r.r.result, 0) << r.r.output;
        EXPECT_EQ(r.r.word(0, vt::m68k_level_count(s, 2)), c.interrupts) << c.write.value;
        if (c.interrupts) {
            EXPECT_EQ(r.list_size, 0);
            EXPECT_NEAR(cchasm_last_refresh_seconds, 0.166e-6, 1e-12);
        }
    }
}

// A jump below the list's start and a jump to itself both end the list with
// a log line, the done interrupt still coming.
TEST_F(Cchasm, StrayJumpAndEndlessLoopEndTheList) {
    struct Case {
        uint16_t word;
        const char* line;
    };
    for (const Case& c : {Case{0x1100, "below the display list"}, Case{0x1B00, "list ended after 65536"}}) {
        errorlog_clear_captured();
        vt::M68kBoardScene s = scene();
        s.steps = {m68k_write_w(LIST, c.word), m68k_write_w(REFRESH, 0x37FF)};
        SceneRun r = run(s, 3);
        ASSERT_EQ(r.r.result, 0) << r.r.output;
        EXPECT_TRUE(logged(c.line)) << c.line;
        EXPECT_EQ(r.r.word(0, vt::m68k_level_count(s, 2)), 1);
    }
}

// Timer 2 counts LSB | MSB << 8 ticks of 1.25 us from the MSB write; with
// CR2 bit 3 set the write only clears the interrupt. Two MSB writes in a
// row give one expiry.
TEST_F(Cchasm, Mc6840TimerTwo) {
    struct Case {
        uint8_t cr2;
        int msb_writes;
        int interrupts;
    };
    const Case cases[] = {{0x41, 1, 1}, {0x49, 1, 0}, {0x41, 2, 1}, {0x01, 1, 0}};
    for (const Case& c : cases) {
        cchasm_video_reset_state();
        vt::M68kBoardScene s = scene();
        s.steps = {m68k_write_w(MC6840 + 2, c.cr2), m68k_write_w(MC6840 + 10, 0x40)};
        for (int i = 0; i < c.msb_writes; i++) s.steps.push_back(m68k_write_w(MC6840 + 8, 0x00));
        s.level_steps[4] = {m68k_write_w(MC6840 + 10, 0x40)};  // clears the interrupt
        SceneRun r = run(s, 3);
        ASSERT_EQ(r.r.result, 0) << r.r.output;
        EXPECT_EQ(r.r.word(0, vt::m68k_level_count(s, 4)), c.interrupts) << int(c.cr2) << " " << c.msb_writes;
        // The expiry set bits 1 and 7; the acknowledging LSB write clears
        // bit 1, and with no flag left the composite bit 7 goes too.
        EXPECT_EQ(cchasm_6840.status & 0x82, 0x00);
    }
}

// The Z80's write to 0x6041 sets status bit 6 and interrupts the 68000 at
// level 1; reading register 1 clears the bit. The 68000's register-1 write
// reaches the Z80 with status bit 7 and an NMI.
TEST_F(Cchasm, LatchesAndStatusBetweenTheCpus) {
    vt::M68kBoardScene s = scene();
    s.steps = {m68k_write_w(IO + 2, 0xA500)};
    s.reads = {IO + 4, IO + 2, IO + 4};
    auto z80 = z80_program([](vt::Z80Emitter& z) {
        z.ld_a_mem(0x6000), z.ld_mem_a(0x4000);  // status with bit 7 (and the coins)
        z.ld_a_mem(0x6041), z.ld_mem_a(0x4001);  // latch 2, clears bit 7
        z.ld_a_mem(0x6000), z.ld_mem_a(0x4002);
        z.ld_a_n(0x5A), z.ld_mem_a(0x6041);
    });
    SceneRun r = run(s, 4, z80);
    ASSERT_EQ(r.r.result, 0) << r.r.output;
    EXPECT_GE(r.r.word(0, vt::m68k_level_count(s, 1)), 1);
    EXPECT_EQ(r.r.word(0, vt::m68k_copy(s, 0)), 0x4F00);
    EXPECT_EQ(r.r.word(0, vt::m68k_copy(s, 1)), 0x5A00);
    EXPECT_EQ(r.r.word(0, vt::m68k_copy(s, 2)), 0x0F00);
    EXPECT_EQ(r.r.cpu_mem(1, 0x4000) & 0x80, 0x80);
    EXPECT_EQ(r.r.cpu_mem(1, 0x4001), 0xA5);
    EXPECT_EQ(r.r.cpu_mem(1, 0x4002) & 0x80, 0);
}

// CTC channel 1 as a timer toggles the first stream at each zero count; an
// AY tone plays on its own.
TEST_F(Cchasm, CtcAndAySoundReachThePcm) {
    const std::function<void(vt::Z80Emitter&)> bodies[] = {
        [](vt::Z80Emitter& z) { z.ld_a_n(0x07), z.out_n_a(1), z.ld_a_n(0x40), z.out_n_a(1); },
        [](vt::Z80Emitter& z) {
            auto ay = [&](uint8_t reg, uint8_t v) { z.ld_a_n(reg), z.ld_mem_a(0x6000), z.ld_a_n(v), z.ld_mem_a(0x6001); };
            ay(7, 0x3E), ay(8, 15), ay(0, 0x80), ay(1, 0);
        },
    };
    for (const auto& body : bodies) {
        cchasm_sound_reset_state();
        SceneRun r = run(scene(), 6, z80_program(body));
        ASSERT_EQ(r.r.result, 0) << r.r.output;
        EXPECT_GT(vt::rms(vt::ac_part(r.r.pcm, r.r.pcm.size() / 3)), 50.0);
    }
}

TEST(CchasmEntries, InputListAndMissingFiles) {
    EXPECT_EQ(vt::input_list_problem(input_ports_cchasm), "");
    EXPECT_EQ(vt::missing_file_problem("cchasm", images(scene()), "2732.bin"), "");
    vt::RunOptions ro;
    ro.frames = 2;
    ro.omit_files = {"cchasm1.81.3"};
    const int index = vt::find_game("cchasm1");
    vt::RegionImages im = vt::blank_regions(index >= 0 ? game_list[index] : nullptr);
    vt::RunResult r = vt::run_game("cchasm1", im, ro);
    EXPECT_EQ(vt::undumped_file_problem(r, "cchasm1.81.3"), "");
}

}  // namespace
