// The Neo-Geo board run whole on synthetic sets: program and Z80 banking,
// the I/O registers, the sound link and the YM2610, the raster interrupt's
// registers, the line counter and the calendar as the 68000 reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "boardlogic/neogeo.h"
#include "boardlogic/pd4990a.h"
#include "core/driver.h"
#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/memory.h"
#include "core/neogeo_services.h"
#include "core/romload.h"
#include "support/board_harness.h"
#include "support/m68000_emitter.h"
#include "support/neogeo_scenes.h"

extern const GameEntry driver_nam1975, driver_ridhero, driver_kof98;

namespace {

using vt::m68k_write_w;
namespace ng = vt::neogeo;
using E = vt::M68kEmitter;

class NeogeoBoard : public ::testing::Test {
protected:
    void SetUp() override {
        neogeo_reset_persistent_state();
        errorlog_clear_captured();
        errorlog_capture(true);
    }
    void TearDown() override { errorlog_capture(false); }

    static bool logged(const std::string& text) {
        const auto& lines = errorlog_captured();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
};

vt::RunResult run(const GameEntry* game, const ng::Scene& s, int frames, vt::RunOptions ro = {}) {
    ro.frames = frames;
    ro.capture_memory = false;
    return vt::run_game(game->name, ng::regions(game, s), ro);
}

// A 2 MB program on nam1975's layout.
const RomModule rom_ng2mb[] = {
    ROM_REGION(0x200000, MEMREGION_CPU1),
    ROM_LOAD("ng2mb_p1.rom", 0x000000, 0x200000 | LOADFLAG_WORD | LOADFLAG_NO_SWAP, 0),
    ROM_REGION(0x40000, MEMREGION_GFX1),
    ROM_LOAD("ng-sfix.rom", 0x20000, 0x20000, 0),
    ROM_REGION(0x20000, MEMREGION_USER1),
    ROM_LOAD("neo-geo.rom", 0x00000, 0x20000 | LOADFLAG_WORD | LOADFLAG_NO_SWAP, 0),
    ROM_REGION(0x40000, MEMREGION_CPU2),
    ROM_LOAD("ng-sm1.rom", 0x00000, 0x20000, 0),
    ROM_REGION(0x100000, MEMREGION_GFX2),
    ROM_LOAD("ng2mb_c1.rom", 0x000001, 0x80000 | LOADFLAG_ALTERNATE, 0),
    ROM_LOAD("ng2mb_c2.rom", 0x000000, 0x80000 | LOADFLAG_ALTERNATE, 0),
    ROM_LIST_END(),
};

GameEntry two_mb_entry() {
    GameEntry e = driver_nam1975;
    e.name = "ng2mb";
    e.rom = rom_ng2mb;
    return e;
}

void put_cpu_word(std::vector<uint8_t>& image, uint32_t at, uint16_t w) {
    image[at] = uint8_t(w >> 8);
    image[at + 1] = uint8_t(w);
}

// The 68000 selects a program bank, then every interrupt copies the word at
// 0x200000.
TEST_F(NeogeoBoard, ProgramBankWindow) {
    static const GameEntry two_mb = two_mb_entry();
    const std::vector<const GameEntry*> list = vt::program_list_with({&two_mb});
    const GameEntry* const* saved = game_list;
    game_list = list.data();
    struct Case {
        const GameEntry* game;
        uint16_t bank;
        const char* log;
        uint32_t shown;  // region offset seen at 0x200000
    } cases[] = {
        {&driver_nam1975, 1, "warning: bankswitch to 01 but no banks available", 0},
        {&two_mb, 1, "warning: bankswitch to empty bank 01", 0x100000},
        {&driver_kof98, 3, nullptr, 0x400000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game->name);
        errorlog_clear_captured();
        ng::Scene s = ng::scene();
        s.main.steps = {m68k_write_w(0x2FFFF0, c.bank)};
        s.main.reads = {0x200000};
        vt::RunOptions ro;
        ro.sound = false;
        s.patch_program = [](std::vector<uint8_t>& p) {
            for (uint32_t at = 0x100000; at + 2 <= p.size(); at += 0x100000)
                put_cpu_word(p, at, uint16_t(0xB000 + (at >> 20)));
        };
        const vt::RunResult r = run(c.game, s, 2, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        const uint16_t expected =
            c.shown == 0 ? uint16_t((ng::SCENE_RAM + 0x400) >> 16) : uint16_t(0xB000 + (c.shown >> 20));
        EXPECT_EQ(ng::work_ram_word(vt::m68k_copy(s.main, 0)), expected);
        if (c.log) {
            EXPECT_TRUE(logged(c.log));
        }
    }
    game_list = saved;
}

// Handlers probed inside a running nam1975.
TEST_F(NeogeoBoard, PortsAndSelectsProbedInARunningGame) {
    bool probed = false;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{2, [&] {
        probed = true;
        // Z80 port 0x2A0A: bank 6 at region offset 0x14000.
        EXPECT_EQ(neogeo_z80_port_r(0x2A0A), 0u);
        EXPECT_EQ(memory_bank_base[6], memory_region_base(MEMREGION_CPU2) + 0x14000);
        // Button 8 (a cheat input) presses all four buttons.
        EXPECT_EQ(neogeo_controller1_r(0) & 0xF000, 0xF000u);
        input_port_set_value(7, 0x08);
        EXPECT_EQ(neogeo_controller1_r(0) & 0xF000, 0u);
        input_port_set_value(7, 0x00);
        // An inserted card clears bits 12-14 of the start and select port.
        EXPECT_EQ(neogeo_start_select_r(0) & 0x7000, 0x7000u);
        neogeo_memory_card_inserted = 1;
        EXPECT_EQ(neogeo_start_select_r(0) & 0xF000, 0x8000u);
        neogeo_memory_card_inserted = 0;
    }}});
    const vt::RunResult r = run(&driver_nam1975, ng::scene(), 3, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_TRUE(probed);
    EXPECT_EQ(neogeo_board_view().alternate_bios, 0);
}

uint16_t bios_word(uint32_t at) {
    uint16_t w;
    std::memcpy(&w, memory_region_base(MEMREGION_USER1) + at, 2);
    return w;
}

// A ROM list that names the alternate system ROM.
const RomModule rom_ngalt[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("ngalt_p1.rom", 0x000000, 0x080000 | LOADFLAG_WORD | LOADFLAG_NO_SWAP, 0),
    ROM_REGION(0x40000, MEMREGION_GFX1),
    ROM_LOAD("ng-sfix.rom", 0x20000, 0x20000, 0),
    ROM_REGION(0x20000, MEMREGION_USER1),
    ROM_LOAD("im_bios.rom", 0x00000, 0x20000 | LOADFLAG_WORD | LOADFLAG_NO_SWAP, NEOGEO_ALTERNATE_SYSTEM_ROM_CRC),
    ROM_REGION(0x40000, MEMREGION_CPU2),
    ROM_LOAD("ng-sm1.rom", 0x00000, 0x20000, 0),
    ROM_REGION(0x100000, MEMREGION_GFX2),
    ROM_LOAD("ngalt_c1.rom", 0x000001, 0x80000 | LOADFLAG_ALTERNATE, 0),
    ROM_LOAD("ngalt_c2.rom", 0x000000, 0x80000 | LOADFLAG_ALTERNATE, 0),
    ROM_LIST_END(),
};

// The system ROM the ROM list names gets its patches (its CRC tells which)
// and the machine init's territory and mode; the alternate one reads the
// first controller port without the combinations, and the port the
// controller select picks. Any other system ROM, whatever its word at
// 0x11B00 (the diagnostic one's is not the standard one's), reads the
// standard joystick whatever the select holds, and is left byte for byte as
// it was loaded, through a reset that asks for the card manager.
TEST_F(NeogeoBoard, SystemRomKinds) {
    static const GameEntry alternate_entry = [] {
        GameEntry e = driver_nam1975;
        e.name = "ngalt";
        e.rom = rom_ngalt;
        return e;
    }();
    const std::vector<const GameEntry*> list = vt::program_list_with({&alternate_entry});
    const GameEntry* const* saved = game_list;
    game_list = list.data();
    enum Kind { STANDARD, ALTERNATE, OTHER };
    struct Case {
        Kind kind;
        bool standard_word;
    } cases[] = {{STANDARD, true}, {ALTERNATE, false}, {OTHER, true}, {OTHER, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.standard_word);
        neogeo_reset_persistent_state();
        const GameEntry* game = c.kind == ALTERNATE ? &alternate_entry : &driver_nam1975;
        ng::Scene s = ng::scene();
        s.standard_bios = c.standard_word;
        s.listed_bios = c.kind != OTHER;
        const std::vector<uint8_t> loaded = ng::regions(game, s).at(MEMREGION_USER1);
        std::vector<uint16_t> words;
        std::vector<uint8_t> after_reset;
        uint32_t select0 = 0, select1 = 0;
        vt::RunOptions ro;
        ro.sound = false;
        ro.dips = {{5, 0x03, 0x01}};  // USA
        int phase = 0;  // 1 once the reset is asked for, 2 once the ROM is taken after it
        ro.on_frame = [&] {
            const int frame = current_frame_number();
            if (phase == 0 && frame == 2) {
                phase = 1;
                words = {bios_word(0x400),   bios_word(0x11B00), bios_word(0x11B16), bios_word(0x11B18),
                         bios_word(0x11B1A), bios_word(0x10C40), bios_word(0x10C44)};
                input_port_set_value(0, 0x5A);
                input_port_set_value(7, 0x08);
                neogeo_controller_select_w(0, 0);
                select0 = neogeo_controller1_r(0);
                neogeo_controller_select_w(0, 1);
                select1 = neogeo_controller1_r(0);
                neogeo_controller_select_w(0, 0);
                neogeo_memory_card_manager = 1;
                request_machine_reset();
            } else if (phase == 1 && frame == 2) {
                phase = 2;
                const uint8_t* b = memory_region_base(MEMREGION_USER1);
                after_reset.assign(b, b + memory_region_size(MEMREGION_USER1));
            }
        };
        const vt::RunResult r = run(game, s, 8, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        ASSERT_EQ(words.size(), 7u);
        EXPECT_EQ(neogeo_board_view().alternate_bios, c.kind == ALTERNATE ? 1 : 0);
        if (c.kind == ALTERNATE) {
            EXPECT_EQ(words[0], 0x8001);
            EXPECT_EQ(words[5], 0x4EF9);
            EXPECT_EQ(words[6], 0x0C94);
            EXPECT_EQ(select0 >> 8, 0x5Au);  // no combinations
            EXPECT_EQ(select1 >> 8, 0x08u);  // port 7 when selected
        } else {
            EXPECT_EQ(select0 >> 8, 0x0Au);  // Button 8 presses all four buttons
            EXPECT_EQ(select1 >> 8, 0x0Au);
        }
        if (c.kind == STANDARD) {
            EXPECT_EQ(words[0], 0x8001);  // arcade mode, USA
            EXPECT_EQ(words[1], 0x4E71);
            EXPECT_EQ(words[2], 0x4EF9);
            EXPECT_EQ(words[3], 0x00C1);
            EXPECT_EQ(words[4], 0x1B6A);
        } else if (c.kind == OTHER) {
            ASSERT_EQ(after_reset.size(), loaded.size());
            const auto diff = std::mismatch(after_reset.begin(), after_reset.end(), loaded.begin());
            EXPECT_TRUE(diff.first == after_reset.end()) << std::hex << (diff.first - after_reset.begin());
            EXPECT_EQ(neogeo_memory_card_manager, 0);  // the request is taken all the same
        }
    }
    game_list = saved;
}

// Fix tile 0x41 in pen 7 on the system fix ROM, in pen 3 on the game's; the
// map puts it at column 3, row 5 in palette 2 (pen 7 white, pen 3 blue).
void fix_tiles(ng::Scene& s) {
    s.board_fix = [](int tile, int, int) { return uint8_t(tile == 0x41 ? 7 : 0); };
    s.fix = [](int tile, int, int) { return uint8_t(tile == 0x41 ? 3 : 0); };
}
constexpr uint32_t FIX_MAP_WORD = 0x7000 + 5 + 32 * 3, FIX_PALETTE = 0x400000 + 2 * 32;
constexpr uint16_t WHITE = 0x7FFF, BLUE = 0x000F;
constexpr int FIX_X = 24, FIX_Y = 40;

// A system ROM that boots from its own vectors with every cartridge file
// zeroed: it reads the vector table's PC before and after selecting the
// cartridge's table and after selecting its own again, leaves the
// cartridge's selected and puts a fix tile on the screen without selecting
// a fix ROM. The reset at frame 2 shows its own table again: the work RAM it
// clears is written anew.
TEST_F(NeogeoBoard, SystemRomBootsFromItsOwnVectors) {
    constexpr uint32_t MARK = 0x10F000, OWN = 0x10F002, CART = 0x10F006, OWN_AGAIN = 0x10F00A;
    ng::Scene s = ng::scene();
    s.patch_program = [](std::vector<uint8_t>& p) { std::fill(p.begin(), p.end(), 0); };
    s.bios_program = [](std::vector<uint8_t>& bios) {
        bios = ng::bios_program(bios.size(), [](E& e) {
            e.move(E::W, E::imm(0x1234), E::absl(MARK));
            e.move(E::L, E::absl(4), E::absl(OWN));
            e.move(E::B, E::imm(0), E::absl(0x3A0013));
            e.move(E::L, E::absl(4), E::absl(CART));
            e.move(E::B, E::imm(0), E::absl(0x3A0003));
            e.move(E::L, E::absl(4), E::absl(OWN_AGAIN));
            e.move(E::B, E::imm(0), E::absl(0x3A0013));
            e.move(E::W, E::imm(WHITE), E::absl(FIX_PALETTE + 2 * 7));
            e.move(E::W, E::imm(BLUE), E::absl(FIX_PALETTE + 2 * 3));
            e.move(E::W, E::imm(FIX_MAP_WORD), E::absl(0x3C0000));
            e.move(E::W, E::imm(0x2041), E::absl(0x3C0002));
            e.label("idle");
            e.stop(0x2700);
            e.bra("idle");
        });
    };
    fix_tiles(s);
    vt::RunOptions ro;
    ro.sound = false;
    ro.on_frame = vt::at_frames({{2, [] { request_machine_reset(); }}});
    const vt::RunResult r = run(&driver_nam1975, s, 4, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    auto long_at = [](uint32_t a) { return uint32_t(ng::work_ram_word(a)) << 16 | ng::work_ram_word(a + 2); };
    EXPECT_EQ(ng::work_ram_word(MARK), 0x1234);
    EXPECT_EQ(long_at(OWN), ng::BIOS_ENTRY);
    EXPECT_EQ(long_at(CART), 0u);
    EXPECT_EQ(long_at(OWN_AGAIN), ng::BIOS_ENTRY);
    EXPECT_EQ(r.rgb(FIX_X, FIX_Y), ng::palette_rgb(WHITE));  // the system fix ROM's tile
}

// A game boots as before: its cartridge's reset vector enters the system
// ROM (as every cartridge's does), whose code selects the cartridge's
// vectors and fix ROM and jumps to the game; the game's interrupts then come
// through the cartridge's table, never the system ROM's, and its fix tiles
// from its own fix ROM.
TEST_F(NeogeoBoard, GamesBootThroughTheSystemRomAsBefore) {
    constexpr uint32_t MARK = 0x10FF00, WRONG = 0x10FF02;
    ng::Scene s = ng::scene();
    fix_tiles(s);
    s.main.steps = {m68k_write_w(FIX_PALETTE + 2 * 7, WHITE), m68k_write_w(FIX_PALETTE + 2 * 3, BLUE),
                    m68k_write_w(0x600000 + 2 * FIX_MAP_WORD, 0x2041)};
    s.patch_program = [](std::vector<uint8_t>& p) {
        put_cpu_word(p, 4, uint16_t(ng::BIOS_ENTRY >> 16));
        put_cpu_word(p, 6, uint16_t(ng::BIOS_ENTRY));
    };
    s.bios_program = [&](std::vector<uint8_t>& bios) {
        bios = ng::bios_program(
            bios.size(),
            [&](E& e) {
                e.move(E::W, E::imm(0x1234), E::absl(MARK));
                e.move(E::B, E::imm(0), E::absl(0x3A0013));
                e.move(E::B, E::imm(0), E::absl(0x3A001B));
                e.movea(E::L, E::absw(0), 7);
                e.jmp(E::absl(s.main.origin));
                e.org(0x800);
                e.move(E::W, E::imm(0xDEAD), E::absl(WRONG));
                e.rte();
            },
            0xC00800);
    };
    vt::RunOptions ro;
    ro.sound = false;
    const vt::RunResult r = run(&driver_nam1975, s, 4, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(ng::work_ram_word(MARK), 0x1234);
    EXPECT_EQ(ng::work_ram_word(WRONG), 0);
    EXPECT_GE(ng::work_ram_word(vt::m68k_level_count(s.main, 1)), 3);
    EXPECT_EQ(ng::work_ram_word(vt::m68k_exception_count(s.main)), 0);
    EXPECT_EQ(r.rgb(FIX_X, FIX_Y), ng::palette_rgb(BLUE));  // the game's fix tile
}

// ssideki3 takes the IRQ2 position from the write of its high half, one
// line further on.
TEST_F(NeogeoBoard, HighWordIrq2Position) {
    GameEntry entry = driver_nam1975;
    entry.name = "ssideki3";
    const GameEntry* list[] = {&entry, nullptr};
    const GameEntry* const* saved = game_list;
    game_list = list;
    NeogeoBoardView v{};
    vt::RunOptions ro;
    ro.sound = false;
    ro.on_frame = vt::at_frames({{2, [&] {
        neogeo_video_control_w(0, 0x0410);
        neogeo_irq2_position_w(2, 0x2E80);  // the low half only stores
        const int32_t before = neogeo_board_view().irq2_line;
        neogeo_irq2_position_w(0, 0x0000);
        v = neogeo_board_view();
        EXPECT_EQ(before, 0);
    }}});
    const vt::RunResult r = vt::run_game("ssideki3", ng::regions(&entry, ng::scene()), [&] {
        ro.frames = 3;
        ro.capture_memory = false;
        return ro;
    }());
    game_list = saved;
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(v.irq2_high_word, 1);
    EXPECT_EQ(v.irq2_line, 33);
}

TEST_F(NeogeoBoard, VideoControlAndIrq2Position) {
    neogeo_video_control_w(0, 0x0400);
    NeogeoBoardView v = neogeo_board_view();
    EXPECT_EQ(v.animation_speed, 4u);
    EXPECT_EQ(v.irq2_enable, 0);
    neogeo_video_control_w(0, 0x0810);  // bits 0-7 set: the speed stays
    v = neogeo_board_view();
    EXPECT_EQ(v.animation_speed, 4u);
    EXPECT_EQ(v.irq2_enable, 1);
    EXPECT_EQ(v.irq2_threshold, 29);
    neogeo_video_control_w(0, 0x0050);
    EXPECT_EQ(neogeo_board_view().irq2_threshold, 16);

    neogeo_video_control_w(0, 0x0410);
    neogeo_irq2_position_w(0, 0x0000);      // the high half only stores
    neogeo_irq2_position_w(2, 0x2E80);
    EXPECT_EQ(neogeo_board_view().irq2_line, 32);
    neogeo_irq2_position_w(2, 0x0600);
    v = neogeo_board_view();
    EXPECT_EQ(v.irq2_offset, 5);
    EXPECT_EQ(v.irq2_line, 32);
}

TEST_F(NeogeoBoard, InterleaveHalves) {
    struct Case {
        std::vector<uint8_t> in, out;
    } cases[] = {
        {{0, 1, 2, 3, 4, 5}, {0, 3, 1, 4, 2, 5}},
        {{0, 1, 2, 3}, {0, 2, 1, 3}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 6, 1, 7, 2, 8, 3, 9, 4, 10, 5, 11}},
        {{0, 1, 2, 3, 4, 5, 6, 7}, {0, 4, 1, 5, 2, 6, 3, 7}},
    };
    for (Case c : cases) {
        neogeo_interleave_halves(c.in.data(), uint32_t(c.in.size()));
        EXPECT_EQ(c.in, c.out);
    }
    // 20 bytes: halves of 10 cannot be split; nothing moves.
    std::vector<uint8_t> twenty(20);
    for (int i = 0; i < 20; i++) twenty[i] = uint8_t(i);
    const std::vector<uint8_t> before = twenty;
    neogeo_interleave_halves(twenty.data(), 20);
    EXPECT_EQ(twenty, before);
    EXPECT_EQ(errorlog_captured().size(), 1u);
}

// ridhero's raster machine: IRQ2 first at line 32, then every 5 lines
// (32, 37, ..., 257: 46 a frame), besides the vblank interrupt.
TEST_F(NeogeoBoard, RasterIrq2EveryFiveLines) {
    ng::Scene s = ng::scene();
    s.main.steps = {m68k_write_w(0x3C0006, 0x0010), m68k_write_w(0x3C0008, 0), m68k_write_w(0x3C000A, 0x2E80),
                    m68k_write_w(0x3C000A, 0x0600)};
    const vt::RunResult r = run(&driver_ridhero, s, 3);
    ASSERT_EQ(r.result, 0) << r.output;
    const uint16_t vblanks = ng::work_ram_word(vt::m68k_level_count(s.main, 1));
    const uint16_t raster = ng::work_ram_word(vt::m68k_level_count(s.main, 2));
    ASSERT_GE(vblanks, 2);
    EXPECT_EQ(raster, 46 * vblanks) << vblanks;
}

// A program polls the line counter (bits 15-7 of 0x3C0006) as a frame wait
// does: on both machines it runs through 0x0F8-0x1FF a line at a time,
// reaches 0x1F0 (the bottom border) once a frame, and the vblank interrupt
// finds it there; bits 0-2 keep the auto-animation counter.
TEST_F(NeogeoBoard, LineCounterRunsThroughTheFrame) {
    constexpr uint32_t ENTRIES = ng::SCENE_RAM + 0x200, LOWEST = ENTRIES + 2, HIGHEST = ENTRIES + 4,
                       JUMPS = ENTRIES + 6;
    for (const GameEntry* game : {&driver_nam1975, &driver_ridhero}) {
        SCOPED_TRACE(game->name);
        ng::Scene s = ng::scene();
        s.main.reads = {0x3C0006};
        s.main.setup = [](E& e) {
            e.move_to_sr(0x2000);
            e.move(E::W, E::absl(0x3C0006), E::d(2));
            e.lsr(E::W, 7, 2);
            e.move(E::W, E::d(2), E::absl(LOWEST));
            e.move(E::W, E::d(2), E::absl(HIGHEST));
            e.label("poll");
            e.move(E::W, E::absl(0x3C0006), E::d(0));
            e.lsr(E::W, 7, 0);
            e.cmp(E::W, E::d(2), 0);
            e.bcc(E::EQ, "poll");
            // The next line, or 0x1FF to 0x0F8.
            e.move(E::W, E::d(2), E::d(1));
            e.addq(E::W, 1, E::d(1));
            e.cmp(E::W, E::d(1), 0);
            e.bcc(E::EQ, "step");
            e.cmpi(E::W, 0x1FF, E::d(2));
            e.bcc(E::NE, "jump");
            e.cmpi(E::W, 0x0F8, E::d(0));
            e.bcc(E::EQ, "step");
            e.label("jump");
            e.addq(E::W, 1, E::absl(JUMPS));
            e.label("step");
            e.move(E::W, E::d(0), E::d(2));
            e.cmp(E::W, E::absl(LOWEST), 0);
            e.bcc(E::CC, "not_lowest");
            e.move(E::W, E::d(0), E::absl(LOWEST));
            e.label("not_lowest");
            e.cmp(E::W, E::absl(HIGHEST), 0);
            e.bcc(E::LS, "not_highest");
            e.move(E::W, E::d(0), E::absl(HIGHEST));
            e.label("not_highest");
            e.cmpi(E::W, 0x1F0, E::d(0));
            e.bcc(E::NE, "poll");
            e.addq(E::W, 1, E::absl(ENTRIES));
            e.bra("poll");
        };
        vt::RunOptions ro;
        ro.sound = false;
        int entries = 0, vblanks = 0;
        ro.on_frame = vt::at_frames({{6, [&] {
            entries = ng::work_ram_word(ENTRIES);
            vblanks = ng::work_ram_word(vt::m68k_level_count(s.main, 1));
        }}});
        const vt::RunResult r = run(game, s, 7, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_GE(vblanks, 5);
        EXPECT_NEAR(entries, vblanks, 1);
        EXPECT_EQ(ng::work_ram_word(LOWEST), 0x0F8);
        EXPECT_EQ(ng::work_ram_word(HIGHEST), 0x1FF);
        EXPECT_EQ(ng::work_ram_word(JUMPS), 0);
        const uint16_t at_vblank = ng::work_ram_word(vt::m68k_copy(s.main, 0));
        EXPECT_EQ(at_vblank >> 7, 0x1F0);
        EXPECT_EQ(at_vblank & 0x7F, neogeo_auto_animation_counter & 7);
    }
}

// The sound link: the command reaches the Z80 by NMI, its reply comes back
// in 0x320000; the YM2610's timer interrupts reach the Z80.
TEST_F(NeogeoBoard, SoundCommandAndReply) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        errorlog_clear_captured();
        ng::Scene s = ng::scene();
        s.sound.timer_irq = true;
        // The 68000 reads the reply straight after the command: the 50 us it
        // waits are enough for the Z80's answer.
        s.main.steps = {m68k_write_w(0x320000, 0x3700), vt::m68k_copy_w(0x320000, ng::SCENE_RAM + 0x180)};
        s.main.reads = {0x320000};
        vt::RunOptions ro;
        ro.sound = sound;
        ro.capture_memory = false;
        uint32_t pending_status = 0;
        ro.on_frame = vt::at_frames({{2, [&] {
            neogeo_sound_command_w(0, 0x3700);
            pending_status = neogeo_status_r(0);
        }}});
        ro.frames = 4;
        const vt::RunResult r = vt::run_game("nam1975", ng::regions(&driver_nam1975, s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        const uint16_t status = ng::work_ram_word(vt::m68k_copy(s.main, 0));
        EXPECT_EQ(ng::work_ram_word(ng::SCENE_RAM + 0x180) >> 8, sound ? ng::Z80_REPLY : 0x01);
        if (sound) {
            EXPECT_EQ(ng::z80_ram_byte(ng::Z80_COMMAND), 0x37);
            EXPECT_EQ(status >> 8, ng::Z80_REPLY);
            EXPECT_EQ(pending_status >> 8, ng::Z80_REPLY & 0x7Fu);
            EXPECT_GT(ng::z80_ram_byte(ng::Z80_IRQS), 0);
            EXPECT_TRUE(logged("using memory region 147 for Delta T samples"));
        } else {
            EXPECT_EQ(status >> 8, 0x01);
            EXPECT_EQ(pending_status >> 8, 0x01u);
            EXPECT_EQ(ng::z80_ram_byte(ng::Z80_COMMAND), 0);
        }
    }
}

// The Z80's RAM lies apart from its ROM: after a write to 0xF800, each of
// the four bank windows pointed at the ROM's bytes at 0xF800 shows ROM.
TEST_F(NeogeoBoard, BankWindowsOverTheRamShowRom) {
    constexpr uint16_t CODE = 0x1000, SEEN = 0xF810;
    constexpr uint8_t ROM_BYTE = 0xC7, RAM_BYTE = 0x55;
    struct Window {
        uint8_t port, number;
        uint16_t cpu_address;  // where the window shows region offset 0xF800
    } windows[] = {{0x0B, 0x03, 0xB800}, {0x0A, 0x07, 0xD800}, {0x09, 0x0F, 0xE800}, {0x08, 0x1F, 0xF000}};
    ng::Scene s = ng::scene();
    s.sound.jump_to = CODE;
    s.sound.patch = [&](std::vector<uint8_t>& z80) {
        z80[0xF800] = ROM_BYTE;
        std::vector<uint8_t> code = {0x3E, RAM_BYTE, 0x32, 0x00, 0xF8};  // LD A,n; LD (0xF800),A
        for (size_t i = 0; i < std::size(windows); i++) {
            const Window& w = windows[i];
            const uint16_t seen = uint16_t(SEEN + i);
            for (uint8_t b : {uint8_t(0x3E), w.number, uint8_t(0xDB), w.port,  // LD A,n; IN A,(port)
                              uint8_t(0x3A), uint8_t(w.cpu_address), uint8_t(w.cpu_address >> 8),  // LD A,(nn)
                              uint8_t(0x32), uint8_t(seen), uint8_t(seen >> 8)})                      // LD (nn),A
                code.push_back(b);
        }
        code.push_back(0x18), code.push_back(0xFE);  // JR $
        std::copy(code.begin(), code.end(), z80.begin() + CODE);
    };
    const vt::RunResult r = run(&driver_nam1975, s, 2);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(ng::z80_ram_byte(0xF800), RAM_BYTE);
    for (size_t i = 0; i < std::size(windows); i++)
        EXPECT_EQ(ng::z80_ram_byte(uint16_t(SEEN + i)), ROM_BYTE) << "port " << int(windows[i].port);
}

// The Z80's side of the link: with its NMI disabled (port 0x18) a command
// waits in the latch and interrupts the Z80 once the NMI is enabled again
// (port 0x08); a write to port 0x00 clears the latch; every reset enables the
// NMI.
TEST_F(NeogeoBoard, SoundNmiEnableAndLatchClear) {
    int nmis_disabled = -1, nmis_enabled = -1;
    uint32_t latch = 0, cleared = 0xFF;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{2, [] {
                                      neogeo_z80_port_w(0x18, 0);
                                      neogeo_sound_command_w(0, 0x3700);
                                  }},
                                 {3, [&] {
                                      nmis_disabled = ng::z80_ram_byte(ng::Z80_NMIS);
                                      neogeo_z80_port_w(0x08, 0);
                                  }},
                                 {4, [&] {
                                      nmis_enabled = ng::z80_ram_byte(ng::Z80_NMIS);
                                      latch = neogeo_z80_port_r(0x00);
                                      neogeo_z80_port_w(0x00, 0);
                                      cleared = neogeo_z80_port_r(0x00);
                                      neogeo_z80_port_w(0x18, 0);
                                      request_machine_reset();
                                  }}});
    const vt::RunResult r = run(&driver_nam1975, ng::scene(), 6, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_EQ(nmis_disabled, 0);
    EXPECT_EQ(nmis_enabled, 1);
    EXPECT_EQ(ng::z80_ram_byte(ng::Z80_COMMAND), 0x37);
    EXPECT_EQ(latch, 0x37u);
    EXPECT_EQ(cleared, 0u);
    EXPECT_FALSE(logged("unmapped port"));
    EXPECT_EQ(neogeo_board_view().sound_nmi_enable, 1);
}

// The Z80 runs at 4 MHz: a loop of 48 cycles makes 4,000,000 / 60 / 48
// passes a frame.
TEST_F(NeogeoBoard, SoundCpuClock) {
    constexpr uint16_t LOOP = 0x1000, COUNT = 0xF810;
    ng::Scene s = ng::scene();
    s.sound.jump_to = LOOP;
    s.sound.patch = [](std::vector<uint8_t>& z80) {
        const uint8_t code[] = {
            0x2A, 0x10, 0xF8,  // LD HL,(COUNT)   16
            0x23,              // INC HL           6
            0x22, 0x10, 0xF8,  // LD (COUNT),HL   16
            0xC3, 0x00, 0x10,  // JP LOOP         10
        };
        std::copy(std::begin(code), std::end(code), z80.begin() + LOOP);
    };
    auto count = [] { return ng::z80_ram_byte(COUNT) | ng::z80_ram_byte(COUNT + 1) << 8; };
    int at3 = 0, at5 = 0;
    vt::RunOptions ro;
    ro.on_frame = vt::at_frames({{3, [&] { at3 = count(); }}, {5, [&] { at5 = count(); }}});
    const vt::RunResult r = run(&driver_nam1975, s, 6, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    EXPECT_NEAR((at5 - at3) / 2.0, 4000000.0 / 60 / 48, 2.0);
}

TEST_F(NeogeoBoard, FmToneAndAdpcmAInThePcm) {
    ng::Scene s = ng::scene();
    s.sound.fm_tone = true;
    vt::RunResult tone = run(&driver_nam1975, s, 20);
    ASSERT_EQ(tone.result, 0) << tone.output;
    ASSERT_GT(tone.pcm_rate, 0);
    const size_t n = tone.pcm.size();
    ASSERT_GT(n, 2000u);
    const double period = vt::mean_period(vt::ac_part(tone.pcm, n / 2, n), 0, n / 2);
    EXPECT_NEAR(period, tone.pcm_rate / 440.0, tone.pcm_rate / 440.0 * 0.03);

    ng::Scene a = ng::scene();
    a.sound.adpcm_a = true;
    vt::RunResult sample = run(&driver_nam1975, a, 6);
    vt::RunResult quiet = run(&driver_nam1975, ng::scene(), 6);
    ASSERT_EQ(sample.result, 0) << sample.output;
    EXPECT_GT(vt::rms(vt::ac_part(sample.pcm, 0, sample.pcm.size())),
              10 * (1 + vt::rms(vt::ac_part(quiet.pcm, 0, quiet.pcm.size()))));
}

// The 68000 shifts the 48 calendar bits out as the system ROM does and keeps
// bit 7 of 0x320000 for each.
TEST_F(NeogeoBoard, CalendarReadThroughTheBoard) {
    ng::Scene s = ng::scene();
    constexpr uint32_t BITS = ng::SCENE_RAM + 0x200;
    s.main.setup = [](vt::M68kEmitter& e) {
        using E = vt::M68kEmitter;
        e.move(E::W, E::imm(4), E::absl(0x380050));
        e.lea(E::absl(BITS), 0);
        e.moveq(47, 0);
        e.label("bit");
        e.move(E::W, E::imm(0), E::absl(0x380050));
        e.move(E::W, E::absl(0x320000), E::postinc(0));
        e.move(E::W, E::imm(2), E::absl(0x380050));
        e.dbra(0, "bit");
    };
    vt::RunOptions ro;
    ro.sound = false;
    const vt::RunResult r = run(&driver_nam1975, s, 2, ro);
    ASSERT_EQ(r.result, 0) << r.output;
    uint64_t bits = 0;
    for (int i = 0; i < 48; i++) bits |= uint64_t((ng::work_ram_word(BITS + 2 * i) >> 7) & 1) << i;
    // Seconds, minutes, hours, day 0x01; weekday 1, month 1; year 0x00.
    EXPECT_EQ(bits, 0x01ull | 0x01ull << 8 | 0x01ull << 16 | 0x01ull << 24 | 1ull << 32 | 1ull << 36);
}

// The calendar's TP output as the 68000 reads it (bit 6 of 0x320000), its
// changes counted over two seconds: a game that sends no TP command sees it
// toggle every frame as before; after the 1 s interval command it pulses
// once a second of emulated time.
TEST_F(NeogeoBoard, CalendarTpThroughTheBoard) {
    constexpr uint32_t CHANGES = ng::SCENE_RAM + 0x200;
    for (bool command : {false, true}) {
        SCOPED_TRACE(command);
        ng::Scene s = ng::scene();
        s.main.setup = [command](E& e) {
            if (command) {
                for (uint16_t bit : {0, 0, 0, 1}) {  // 0x8, low bit first, each clocked in
                    e.move(E::W, E::imm(bit), E::absl(0x380050));
                    e.move(E::W, E::imm(bit | 2u), E::absl(0x380050));
                }
                e.move(E::W, E::imm(0), E::absl(0x380050));
                e.move(E::W, E::imm(4), E::absl(0x380050));  // strobe
                e.move(E::W, E::imm(0), E::absl(0x380050));
            }
            e.move_to_sr(0x2000);
            e.move(E::W, E::absl(0x320000), E::d(2));
            e.andi(E::W, 0x40, E::d(2));
            e.label("poll");
            e.move(E::W, E::absl(0x320000), E::d(0));
            e.andi(E::W, 0x40, E::d(0));
            e.cmp(E::W, E::d(2), 0);
            e.bcc(E::EQ, "poll");
            e.move(E::W, E::d(0), E::d(2));
            e.addq(E::W, 1, E::absl(CHANGES));
            e.bra("poll");
        };
        vt::RunOptions ro;
        ro.sound = false;
        int first = 0, last = 0;
        ro.on_frame = vt::at_frames({{10, [&] { first = ng::work_ram_word(CHANGES); }},
                                     {130, [&] { last = ng::work_ram_word(CHANGES); }}});
        const vt::RunResult r = run(&driver_nam1975, s, 131, ro);
        ASSERT_EQ(r.result, 0) << r.output;
        EXPECT_NEAR(last - first, command ? 4 : 120, 1);
    }
}

}  // namespace
