// The Twin Cobra and Wardner boards run whole: every entry starts from a set
// of scheme-named files, and a synthetic DSP job on Twin Cobra stores a word
// in the 68000's RAM and lets the 68000 go on only after the release.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/driver.h"
#include "support/board_checks.h"
#include "support/board_harness.h"
#include "support/m68000_emitter.h"
#include "support/tms32010_emitter.h"

extern const GameEntry driver_twincobr, driver_twincobu, driver_ktiger, driver_fshark, driver_skyshark,
    driver_hishouza, driver_fsharkbt, driver_wardner, driver_pyros, driver_wardnerj;

namespace {

TEST(TwincobrBoard, EveryEntryStartsFromSchemeNamedSets) {
    EXPECT_EQ(vt::entries_start_problem({&driver_twincobr, &driver_twincobu, &driver_ktiger, &driver_fshark,
                                         &driver_skyshark, &driver_hishouza, &driver_fsharkbt, &driver_wardner,
                                         &driver_pyros, &driver_wardnerj}),
              "");
}

using E = vt::M68kEmitter;
constexpr uint32_t MARKER = 0x030100;

// The 68000 turns the DSP on, waits for the DSP's word at 0x3000A, marks
// that it ran on and turns the DSP off.
std::vector<uint8_t> main_program() {
    E e(0);
    e.long_word(0x034000);
    e.long_word(0x400);
    e.org(0x400);
    e.move(E::W, E::imm(0), E::absl(0x07800A));  // DSP on
    e.label("wait");
    e.cmpi(E::W, 0x1234, E::absl(0x03000A));
    e.bcc(E::NE, "wait");
    e.move(E::W, E::imm(0xBEEF), E::absl(MARKER));
    e.move(E::W, E::imm(1), E::absl(0x07800A));  // DSP off
    e.label("idle");
    e.bra_s("idle");
    std::vector<uint8_t> rom = e.image();
    rom.resize(0x30000, 0);
    return rom;
}

// The DSP's job, taken on its interrupt: 0x1234 to main RAM offset 0x000A,
// then (when `release`) 0 to offset 0, then 0 to port 3; then the BIO line
// tested before and after 0x8000 to port 3.
std::vector<uint8_t> dsp_program(bool release) {
    using namespace vt::c10;
    vt::Tms32010Emitter d(0, 0x10000);
    d.br(B, 4).br(B, 0x10);
    d.w(EINT).label("idle").br(B, "idle");
    d.org(0x10);
    auto out_const = [&](uint16_t table_word, int port) {
        d.k(LACK, table_word).m(TBLR, 0).m(OUT, 0, port);
    };
    out_const(0x40, 0);
    out_const(0x41, 1);
    out_const(0x42, 0);
    d.w(ZAC).m(SACL, 1);
    if (release) d.m(OUT, 1, 1);
    d.m(OUT, 1, 3);
    // BIO is now asserted; 0x8000 to port 3 clears it. Both seen: 0x00B1 to
    // main RAM offset 0x20.
    d.br(BIOZ, "bio_set").br(B, "done");
    d.label("bio_set");
    out_const(0x43, 3);
    d.br(BIOZ, "done");
    out_const(0x44, 0);
    out_const(0x45, 1);
    d.label("done").br(B, "done");
    d.org(0x40);
    d.w(0x6005).w(0x1234).w(0x6000).w(0x8000).w(0x6010).w(0x00B1);
    // The region image as the harness cuts files from it: the file of high
    // bytes, listed at offset 1, is taken from the odd bytes.
    std::vector<uint8_t> image = d.image();
    for (size_t i = 0; i + 1 < image.size(); i += 2) std::swap(image[i], image[i + 1]);
    return image;
}

TEST(TwincobrBoard, DspJobReleasesTheMainCpu) {
    for (bool release : {true, false}) {
        SCOPED_TRACE(release);
        vt::RegionImages regions = vt::blank_regions(&driver_twincobr);
        regions[0x81] = main_program();
        regions[0x83] = dsp_program(release);
        vt::RunOptions ro;
        ro.frames = 3;
        ro.capture_ranges = {{0, 0x030000, 0x0301FF}};
        const vt::RunResult r = vt::run_game("twincobr", regions, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_EQ(r.word(0, 0x03000A), 0x1234);
        EXPECT_EQ(r.word(0, MARKER), release ? 0xBEEF : 0);
        // The halted 68000 leaves the DSP running: BIO set by the port-3
        // write of 0, cleared by 0x8000.
        if (!release) {
            EXPECT_EQ(r.word(0, 0x030020), 0x00B1);
        }
    }
}

// Wardner's bank switch: bank 3 puts ROM offset 0x18000 at 0x8000-0xFFFF,
// bank 0 gives 0x8000 back to the sprite RAM.
TEST(WardnerBoard, BankSwitch) {
    vt::RegionImages regions = vt::blank_regions(&driver_wardner);
    std::vector<uint8_t>& rom = regions[0x81];
    const uint8_t program[] = {
        0xF3, 0x31, 0x00, 0xAF,        // DI; LD SP,0xAF00
        0x3E, 0x01, 0xD3, 0x5A,        // DSP off
        0x3E, 0x77, 0x32, 0x00, 0x80,  // LD A,0x77; LD (0x8000),A: sprite RAM
        0x3E, 0x03, 0xD3, 0x70,        // bank 3
        0x3A, 0x00, 0x80, 0x32, 0x20, 0xAE,  // LD A,(0x8000); LD (0xAE20),A
        0x3A, 0x00, 0xC0, 0x32, 0x22, 0xAE,  // LD A,(0xC000); LD (0xAE22),A
        0xAF, 0xD3, 0x70,              // bank 0
        0x3A, 0x00, 0x80, 0x32, 0x21, 0xAE,  // LD A,(0x8000); LD (0xAE21),A
        0x18, 0xFE,
    };
    std::copy(std::begin(program), std::end(program), rom.begin());
    rom[0x18000] = 0x5A;
    rom[0x1C000] = 0xA5;
    vt::RunOptions ro;
    ro.frames = 2;
    const vt::RunResult r = vt::run_game("wardner", regions, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.cpu_mem(0, 0xAE20), 0x5A);
    EXPECT_EQ(r.cpu_mem(0, 0xAE22), 0xA5);
    EXPECT_EQ(r.cpu_mem(0, 0xAE21), 0x77);
}

}  // namespace
