// The SNK video routines that no listed machine uses, run through test-only
// entries: a halted Z80 whose region holds the scene bytes at the fixed
// addresses the updates read. The first frame's background redraw, the
// sprite transparency phase of layouts B and C, layout C's blank text byte,
// layout D's priority swap and register variant.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boardvideo/snk.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/memory.h"
#include "core/romload.h"
#include "drivers/hal21.h"
#include "support/board_harness.h"
#include "support/hal21_scenes.h"
#include "support/probes.h"
#include "video/gfxdecode.h"

namespace {

using namespace vt;

const ReadRange all_rom_read[] = {{0x0000, 0xFFFF, MAP_ROM}, {}};
const WriteRange all_rom_write[] = {{0x0000, 0xFFFF, MAP_ROM}, {}};

constexpr GraphicsLayout packed(uint32_t size, uint32_t total) {
    GraphicsLayout l;
    l.width = size, l.height = size, l.total = total, l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < size; i++) l.xoffset[i] = 4 * i, l.yoffset[i] = 4 * size * i;
    l.charincrement = 4 * size * size;
    return l;
}

constexpr GraphicsLayout text8 = packed(8, 256), bg8 = packed(8, 1024), bg16 = packed(16, 256),
                         sprite16 = packed(16, 256), sprite32 = packed(32, 64);

const GraphicsDecodeEntry decode_a[] = {{MEMREGION_GFX1, 0, &text8, 0, 64},   {MEMREGION_GFX2, 0, &bg8, 0, 64},
                                        {MEMREGION_GFX3, 0, &sprite16, 0, 64}, {MEMREGION_GFX4, 0, &sprite32, 0, 64},
                                        {}};
const GraphicsDecodeEntry decode_bcd[] = {{MEMREGION_GFX1, 0, &text8, 0, 64},   {MEMREGION_GFX2, 0, &bg16, 0, 64},
                                          {MEMREGION_GFX3, 0, &sprite16, 0, 64}, {MEMREGION_GFX4, 0, &sprite32, 0, 64},
                                          {}};

constexpr MachineDescription machine(const GraphicsDecodeEntry* decode, void (*update)(Bitmap*, int32_t)) {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, all_rom_read, all_rom_write, nullptr, nullptr, interrupt_gen_none, 1,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.screen_width = 288;
    m.screen_height = 224;
    m.visible_area = {0, 287, 8, 223};
    m.gfxdecodeinfo = decode;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.vh_init_palette = snk_palette_init;
    m.vh_start = snk_video_start;
    m.vh_stop = snk_video_stop;
    m.vh_update = update;
    return m;
}

MachineDescription machine_a = machine(decode_a, snk_layout_a_update);
MachineDescription machine_b = machine(decode_bcd, snk_layout_b_update);
MachineDescription machine_c = machine(decode_bcd, snk_layout_c_update);
MachineDescription machine_d = machine(decode_bcd, snk_layout_d_update);

const RomModule rom_stub[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("prog", 0x0000, 0x10000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD("text", 0x0000, 0x2000, 0),
    ROM_REGION(0x8000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD("bg", 0x0000, 0x8000, 0),
    ROM_REGION(0x8000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD("spr16", 0x0000, 0x8000, 0),
    ROM_REGION(0x8000, MEMREGION_GFX4 | MEMREGION_DISPOSE), ROM_LOAD("spr32", 0x0000, 0x8000, 0),
    ROM_REGION(0xC00, MEMREGION_PROMS), ROM_LOAD("proms", 0x0000, 0xC00, 0),
    ROM_LIST_END(),
};

#define STUB(n, m)                                                                                              \
    const GameEntry stub_##n = {"snk", &driver_root, "stub_" #n, "stub_" #n, "2026", "test", &m,               \
                                input_ports_hal21, nullptr, rom_stub, 0};
STUB(a, machine_a)
STUB(b, machine_b)
STUB(c, machine_c)
STUB(d, machine_d)
#undef STUB

// Colour i of the PROMs: red i & 15, green (i >> 4) & 15, blue (i >> 8) & 3.
uint32_t colour(int i) {
    auto gun = [](int v) { return 0x0E * (v & 1) + 0x1F * (v >> 1 & 1) + 0x43 * (v >> 2 & 1) + 0x8F * (v >> 3 & 1); };
    return uint32_t(gun(i & 15) << 16 | gun((i >> 4) & 15) << 8 | gun((i >> 8) & 3));
}

class SnkRoutines : public ::testing::Test {
protected:
    void SetUp() override {
        list_ = program_list_with({&stub_a, &stub_b, &stub_c, &stub_d});
        game_list = list_.data();
        snk_set_register_set(0);
        snk_set_bg_offset(0);
    }
    void TearDown() override {
        game_list = program_game_list;
        snk_set_register_set(0);
    }
    // The scene's bytes over a halted program (DI, HALT at 0). Text element 0
    // is transparent, others pen 5; background element 0 pen 1, others pen
    // 2; sprite element 0 transparent (pen `clear`), 3 all pen 6, 4 all pen
    // 14, others pen 9.
    RunResult run(const char* name, const std::vector<std::pair<uint16_t, uint8_t>>& bytes, int frames, int clear,
                  std::function<void()> on_frame = {}) {
        const GameEntry* game = game_list[find_game(name)];
        RegionImages images = blank_regions(game);
        std::vector<uint8_t>& cpu = images[MEMREGION_CPU1];
        cpu.assign(0x10000, 0);
        cpu[0] = 0xF3, cpu[1] = 0x76;
        for (const auto& [address, value] : bytes) cpu[address] = value;
        encode_graphics_set(images[MEMREGION_GFX1], game->drv->gfxdecodeinfo[0],
                            [](int c, int, int) { return uint8_t(c == 0 ? 15 : 5); });
        encode_graphics_set(images[MEMREGION_GFX2], game->drv->gfxdecodeinfo[1],
                            [](int c, int, int) { return uint8_t(c == 0 ? 1 : 2); });
        for (int set : {2, 3})
            encode_graphics_set(images[uint32_t(game->drv->gfxdecodeinfo[set].region)], game->drv->gfxdecodeinfo[set],
                                [clear](int c, int, int) { return uint8_t(c == 0 ? clear : c == 3 ? 6 : c == 4 ? 14 : 9); });
        std::vector<uint8_t>& proms = images[MEMREGION_PROMS];
        for (int e = 0; e < 0x400; e++)
            proms[size_t(e)] = uint8_t(e & 15), proms[size_t(0x400 + e)] = uint8_t((e >> 4) & 15),
                       proms[size_t(0x800 + e)] = uint8_t((e >> 8) & 3);
        RunOptions ro;
        ro.frames = frames;
        ro.sound = false;
        ro.on_frame = std::move(on_frame);
        RunResult r = run_game(name, images, ro);
        EXPECT_EQ(r.result, 0) << r.output;
        return r;
    }
    std::vector<const GameEntry*> list_;
};

// The copy starts as 0xFF bytes: the first frame redraws every cell whose
// two bytes are not both 0xFF, later frames only changed cells.
TEST_F(SnkRoutines, FirstFrameRedrawsEveryCellNotHoldingFF) {
    struct Case {
        const char* game;
        uint16_t ram;
        int cells;
    };
    for (const Case& c : {Case{"stub_a", 0xD800, 4096}, Case{"stub_c", 0xD000, 1024}}) {
        std::vector<std::pair<uint16_t, uint8_t>> bytes;
        for (int p = 0; p < 10; p++)
            bytes.push_back({uint16_t(c.ram + 2 * 37 * p), 0xFF}), bytes.push_back({uint16_t(c.ram + 2 * 37 * p + 1), 0xFF});
        bytes.push_back({uint16_t(c.ram + 2 * 500), 0xFF});  // one byte of a pair alone
        std::vector<int> counts;
        run(c.game, bytes, 4, 15, [&] { counts.push_back(snk_cells_redrawn()); });
        std::vector<int> nonzero;
        for (int n : counts)
            if (n) nonzero.push_back(n);
        EXPECT_EQ(nonzero, std::vector<int>{c.cells - 10}) << c.game;
    }
}

// Layout B's 16x16 sprite 0 at (140, 100) and layout C's at the same place,
// drawn in their shadow pen (6 on B, 14 on C): shown while the phase is 1,
// the background instead while it is 0; the phase flips every frame.
TEST_F(SnkRoutines, LayoutsBAndCAlternateOneAndTwoTransparentPens) {
    struct Case {
        const char* game;
        std::vector<std::pair<uint16_t, uint8_t>> sprite;
        int clear, shadow;
    };
    const Case cases[] = {
        {"stub_b", {{0xE800, 109}, {0xE801, 3}, {0xE802, 144}, {0xE803, 1}}, 7, 16 + 6},
        {"stub_c", {{0xE000, 165}, {0xE001, 4}, {0xE002, 237}, {0xE003, 1}}, 15, 16 + 14},
    };
    for (const Case& c : cases)
        for (int frames : {3, 4}) {
            std::vector<int> phases;
            RunResult r = run(c.game, c.sprite, frames, c.clear, [&] { phases.push_back(snk_shadow_phase); });
            ASSERT_GE(phases.size(), 2u);
            EXPECT_NE(phases[phases.size() - 1], phases[phases.size() - 2]) << c.game;
            const uint32_t want = phases.back() ? colour(c.shadow) : colour(1);
            expect_probes(r, {{144, 104, want}}, std::string(c.game) + " phase " + std::to_string(phases.back()));
        }
}

// Text byte 0x20 is a blank: the background shows through; 0x21 is drawn
// in the colour byte's low nibble (2) from bank 0.
TEST_F(SnkRoutines, LayoutCTextBlankLeavesLayersBelowVisible) {
    RunResult r = run("stub_c", {{0xF800 + 5 * 32 + 5, 0x20}, {0xF800 + 6 * 32 + 5, 0x21}, {0xC8C0, 0x02}}, 3, 15);
    expect_probes(r, {{44, 44, colour(1)}, {52, 44, colour(2 * 16 + 5)}}, "layout C text");
}

// Layout D: priority bit 5 puts the 32x32 sprites over the 16x16 ones; the
// register variant 2 reads its text from 0xC800 and colour byte 0xF8C0.
TEST_F(SnkRoutines, LayoutDPriorityAndRegisterVariant) {
    const std::vector<std::pair<uint16_t, uint8_t>> sprites = {
        {0xE800, 115}, {0xE801, 3}, {0xE802, 148}, {0xE803, 1},  // 16x16, pen 6, colour 1
        {0xE000, 131}, {0xE001, 1}, {0xE002, 148}, {0xE003, 2},  // 32x32, pen 9, colour 2
    };
    for (uint8_t priority : {uint8_t(0x20), uint8_t(0x00)}) {
        auto bytes = sprites;
        bytes.push_back({0xCAC0, priority});
        RunResult r = run("stub_d", bytes, 3, 15);
        expect_probes(r, {{144, 104, priority ? colour(2 * 16 + 9) : colour(16 + 6)}}, "priority");
    }
    for (int variant : {0, 2}) {
        snk_set_register_set(variant);
        RunResult r = run("stub_d", {{0xF800 + 6 * 32 + 5, 0x21}, {0xC8C0, 0x02}, {0xC800 + 6 * 32 + 5, 0x21},
                                     {0xF8C0, 0x03}},
                          3, 15);
        expect_probes(r, {{52, 44, colour((variant ? 3 : 2) * 16 + 5)}}, "variant " + std::to_string(variant));
    }
}

// Layout B's background RAM sits at the set offset of the CPU region (0:
// the program's own bytes); an offset whose 2 KB would pass the region is
// refused and the old one kept.
TEST_F(SnkRoutines, LayoutBBackgroundFollowsItsOffset) {
    struct Case {
        uint32_t offset;
        int entry;  // colour at tile 0, drawn at (13, 8)
    };
    for (const Case& c : {Case{0, 7 * 16 + 2}, Case{0x4000, 3 * 16 + 2}, Case{0xF900, 7 * 16 + 2}}) {
        snk_set_bg_offset(0);
        snk_set_bg_offset(c.offset);
        RunResult r = run("stub_b", {{0x4000, 0x01}, {0x4001, 0x30}}, 3, 7);
        expect_probes(r, {{20, 12, colour(c.entry)}}, "offset " + std::to_string(c.offset));
    }
}

}  // namespace
