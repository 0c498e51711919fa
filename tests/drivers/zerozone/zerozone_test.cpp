// Zero Zone end to end on synthetic 68000 and Z80 programs: the tile layer
// drawn where cells change, the inputs (offset 4 reads 0), the sound command
// and the OKIM6295 in the PCM, and the entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardvideo/zerozone.h"
#include "core/romload.h"
#include "drivers/zerozone.h"
#include "support/board_harness.h"
#include "support/golden.h"
#include "support/input_lists.h"
#include "support/m68000_board_scene.h"
#include "support/z80_emitter.h"
#include "video/gfxdecode.h"

namespace {

using vt::m68k_write_w;

// The tests build region images from a 68000 scene and a small Z80 program, run the whole driver
// on them for six frames, then examine memory, pixels and PCM. A scene is a queue of writes and
// reads that images() turns into the 68000's program, so everything must be queued before that
// call. A sound command goes from the 68000 to the Z80's interrupt handler, which stores it and
// starts a phrase. The redraw test samples the counter zerozone_cells_drawn at two frames instead.
constexpr uint32_t RAM = 0x0C0000, VIDEO = 0x09CE00, PALETTE = 0x088000;

std::vector<uint8_t> z80_program() {
    vt::Z80Emitter z(0);
    z.di();
    z.ld_sp_nn(0x87F0);
    z.im(1);
    z.jp("start");
    z.org(0x38);
    z.push_af();
    z.ld_a_mem(0xA000), z.ld_mem_a(0x8000);
    z.ld_a_n(0x81), z.ld_mem_a(0x9800), z.ld_a_n(0x10), z.ld_mem_a(0x9800);  // phrase 1 on voice 0
    z.pop_af();
    // EI takes effect only after the instruction that follows it, so RETI completes before another
    // interrupt can be accepted.
    z.ei();
    z.reti();
    z.org(0x100);
    z.label("start");
    z.ei();
    z.label("idle");
    z.halt();
    z.jr("idle");
    return z.image();
}

vt::RegionImages images(const vt::M68kBoardScene& s) {
    const int index = vt::find_game("zerozone");
    const GameEntry* entry = index >= 0 ? game_list[index] : nullptr;
    vt::RegionImages r = vt::blank_regions(entry);
    r[MEMREGION_CPU1] = vt::build_m68k_scene(s, r[MEMREGION_CPU1].size());
    std::vector<uint8_t> z = z80_program();
    z.resize(0x10000, 0);
    r[MEMREGION_CPU2] = z;
    // The callback ignores the pixel position, so each tile is one solid pen: tile 0 gives pen 0,
    // tile 3 pen 4, tile 7 pen 8.
    if (entry)
        vt::encode_graphics_set(r[MEMREGION_GFX1], entry->drv->gfxdecodeinfo[0],
                                [](int n, int, int) { return uint8_t(n == 0 ? 0 : 1 + n % 15); });
    auto& pcm = r[MEMREGION_SOUND1];
    for (size_t i = 0x400; i < 0x2000; i++) pcm[i] = uint8_t(i * 37 >> 3);
    // Phrase entries are 8 bytes apart, so phrase 1 lies at offset 8; its start 0x000400 and stop
    // 0x001FFF span exactly the bytes filled above.
    const uint8_t phrase[6] = {0x00, 0x04, 0x00, 0x00, 0x1F, 0xFF};
    std::copy(phrase, phrase + 6, pcm.begin() + 8);
    return r;
}

vt::M68kBoardScene scene() {
    vt::M68kBoardScene s;
    s.ram = RAM;
    return s;
}
// BBBBGGGGRRRRxxxx.
void colour(vt::M68kBoardScene& s, int c, int r, int g, int b) {
    // Entry 36 with r = 15, g = 15, b = 0 becomes the word 0x0FF0 at 0x088048.
    s.steps.push_back(m68k_write_w(PALETTE + 2u * uint32_t(c), uint16_t(b << 12 | g << 8 | r << 4)));
}
uint32_t rgb(int r, int g, int b) { return uint32_t(r * 17) << 16 | uint32_t(g * 17) << 8 | uint32_t(b * 17); }

// Cells fill column by column (cell n at column n >> 5, row n & 31).
TEST(Zerozone, TilesInputsAndSound) {
    vt::M68kBoardScene s = scene();
    colour(s, 16 * 2 + 1 + 3 % 15, 15, 15, 0);
    colour(s, 16 * 1 + 1 + 7 % 15, 0, 15, 0);
    s.steps.push_back(vt::m68k_fill_w(VIDEO, 0x1007, 1536));
    // Cell 340 is column 10, row 20, which holds the probe at (84, 164). 0x2003 is tile 3 in
    // colour 2, so pen 4 shows entry 32 + 4 = 36. The write must follow the fill, which covers
    // this cell too.
    s.steps.push_back(m68k_write_w(VIDEO + 2u * (10 * 32 + 20), 0x2003));
    // The command is the high byte: the Z80 is expected to store 0x42.
    s.steps.push_back(m68k_write_w(0x084000, 0x4200));
    s.reads = {0x080004, 0x080000, 0x080002, 0x080008, 0x08000A};
    vt::RunOptions ro;
    ro.frames = 6;
    ro.capture_ranges = {{0, RAM, RAM + 0x3F}};
    ro.png_device_path = "\\zerozone.png";
    vt::RunResult r = vt::run_game("zerozone", images(s), ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 0)), 0);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 1)), 0xFF);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 2)), 0xFFFF);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 3)), 0xFF00);
    EXPECT_EQ(r.word(0, vt::m68k_copy(s, 4)), 0xFF);
    EXPECT_EQ(r.rgb(84, 164), rgb(15, 15, 0));
    EXPECT_EQ(r.rgb(200, 100), rgb(0, 15, 0));
    EXPECT_EQ(r.cpu_mem(1, 0x8000), 0x42);
    EXPECT_GT(vt::rms(vt::ac_part(r.pcm, 0, r.pcm.size() / 3)), 50.0);
    EXPECT_EQ(vt::compare_with_golden(r.png, std::string(VORN_FIXTURE_DIR) + "/zerozone_golden.png"), "");
}

// A cell rewritten with its own word each frame is never redrawn; a new word
// redraws that cell alone.
TEST(Zerozone, OnlyChangedCellsAreDrawn) {
    for (bool change : {false, true}) {
        vt::M68kBoardScene s = scene();
        s.level_steps[1] = {change ? vt::m68k_copy_w(RAM + 2, VIDEO + 40) : m68k_write_w(VIDEO + 40, 0)};
        uint32_t at3 = 0, at5 = 0;
        vt::RunOptions ro;
        ro.frames = 6;
        ro.sound = false;
        ro.on_frame = vt::at_frames({{3, [&] { at3 = zerozone_cells_drawn; }}, {5, [&] { at5 = zerozone_cells_drawn; }}});
        vt::RunResult r = vt::run_game("zerozone", images(s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        // Taking the difference between frames 3 and 5 leaves out the drawing at startup; one
        // changed cell over two frames gives 2.
        EXPECT_EQ(at5 - at3, change ? 2u : 0u) << change;
    }
}

TEST(ZerozoneEntry, InputListAndMissingFile) {
    EXPECT_EQ(vt::input_list_problem(input_ports_zerozone), "");
    EXPECT_EQ(vt::missing_file_problem("zerozone", images(scene()), "zz-6.rom"), "");
}

}  // namespace
