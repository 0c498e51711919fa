// Demon's World's signal processor: the 68000 starts it and halts; the DSP
// writes words into the 68000's RAM through its window and wakes the 68000
// with a 0 to port 3 once its last window write put a 0 in the first word.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/driver.h"
#include "support/board_harness.h"
#include "support/m68000_emitter.h"
#include "support/tms32010_emitter.h"

extern const GameEntry driver_demonwld;

namespace {

using E = vt::M68kEmitter;
constexpr uint32_t MARK_RAN = 0xC02000, MARK_WOKEN = 0xC02002;

// The 68000 writes 2 to the control (nothing happens), marks that it ran on,
// turns the DSP on, and, once woken, marks that and turns the DSP off.
std::vector<uint8_t> main_program() {
    E e(0);
    e.long_word(0xC04000);
    e.long_word(0x400);
    e.org(0x400);
    e.move(E::W, E::imm(2), E::absl(0xE0000A));
    e.move(E::W, E::imm(0x2222), E::absl(MARK_RAN));
    e.move(E::W, E::imm(0), E::absl(0xE0000A));
    e.move(E::W, E::imm(0xBEEF), E::absl(MARK_WOKEN));
    e.move(E::W, E::imm(1), E::absl(0xE0000A));
    e.label("idle");
    e.bra_s("idle");
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x40000, 0);
    return rom;
}

// The DSP's job, on its interrupt: 0x1234 to window word 5 (0xC0000A), 0 to
// word 0; with `elsewhere` then a word to another segment; then 0 to port 3.
// With BIO seen asserted, and cleared after 0x8000 to port 3, it writes
// 0x00B1 at 0xC00020.
std::vector<uint8_t> dsp_program(bool elsewhere) {
    using namespace vt::c10;
    vt::Tms32010Emitter d(0, 0x10000);
    d.br(B, 4).br(B, 0x10);
    d.w(EINT).label("idle").br(B, "idle");
    d.org(0x10);
    auto out_const = [&](uint16_t table_word, int port) { d.k(LACK, table_word).m(TBLR, 0).m(OUT, 0, port); };
    out_const(0x40, 0);
    out_const(0x41, 1);
    out_const(0x42, 0);
    d.w(ZAC).m(SACL, 1);
    d.m(OUT, 1, 1);
    if (elsewhere) {
        out_const(0x46, 0);
        out_const(0x47, 1);
    }
    d.m(OUT, 1, 3);
    d.br(BIOZ, "bio_set").br(B, "done");
    d.label("bio_set");
    out_const(0x43, 3);
    d.br(BIOZ, "done");
    out_const(0x44, 0);
    out_const(0x45, 1);
    d.label("done").br(B, "done");
    d.org(0x40);
    d.w(0x6005).w(0x1234).w(0x6000).w(0x8000).w(0x6010).w(0x00B1).w(0x2005).w(0x5555);
    // The harness cuts the file of high bytes, listed at offset 1, from the
    // odd bytes of the region image.
    std::vector<uint8_t> image = d.image();
    for (size_t i = 0; i + 1 < image.size(); i += 2) std::swap(image[i], image[i + 1]);
    return image;
}

TEST(DemonwldDsp, HandShake) {
    for (bool elsewhere : {false, true}) {
        SCOPED_TRACE(elsewhere);
        vt::RegionImages regions = vt::blank_regions(&driver_demonwld);
        regions[0x81] = main_program();
        regions[0x83] = dsp_program(elsewhere);
        vt::RunOptions ro;
        ro.frames = 3;
        ro.capture_ranges = {{0, 0xC00000, 0xC0003F}, {0, MARK_RAN, MARK_WOKEN + 1}};
        const vt::RunResult r = vt::run_game("demonwld", regions, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.word(0, MARK_RAN), 0x2222);
        EXPECT_EQ(r.word(0, 0xC0000A), 0x1234);
        EXPECT_EQ(r.word(0, 0xC00000), 0);
        // A write to another segment clears the execute flag: the 0 to port 3
        // only asserts BIO and the 68000 stays halted.
        EXPECT_EQ(r.word(0, MARK_WOKEN), elsewhere ? 0 : 0xBEEF);
        if (elsewhere) {
            EXPECT_EQ(r.word(0, 0xC00020), 0x00B1);
        }
    }
}

}  // namespace
