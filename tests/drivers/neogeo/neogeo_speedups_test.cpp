// The per-game idle-loop speed-ups, one of each kind, on test entries that
// carry a row's short name on nam1975's layout: the 68000 (or the Z80)
// polls the row's address in a loop from the row's PC or from elsewhere,
// counting its passes; a suspended CPU makes one pass a frame.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "boardlogic/neogeo.h"
#include "core/driver.h"
#include "core/romload.h"
#include "core/stub_game.h"
#include "support/board_harness.h"
#include "support/m68000_emitter.h"
#include "support/neogeo_scenes.h"

extern const GameEntry driver_nam1975;

namespace {

namespace ng = vt::neogeo;
using E = vt::M68kEmitter;

constexpr uint32_t RESULT = ng::SCENE_RAM + 0x100, COUNT = ng::SCENE_RAM + 0x102;
constexpr int PASSES = 1000;
// Where the 68000's PC stands while its read of an absolute long operand
// goes out, from the instruction's first word.
constexpr uint32_t READ_PC_OFFSET = 6;

struct Poll {
    const char* game;
    uint32_t address;
    uint32_t pc;       // the PC of the read
    uint16_t preset;   // the word there before the loop
    bool sound = true;
};

struct Outcome {
    uint16_t result, count, word;
};

// The loop at pc - READ_PC_OFFSET: read the word into RESULT, count the
// pass, PASSES times.
Outcome poll_68000(const Poll& p) {
    neogeo_reset_persistent_state();
    GameEntry entry = driver_nam1975;
    entry.name = p.game;
    StubGameList listed{&entry};
    ng::Scene s = ng::scene();
    s.main.steps = {vt::m68k_write_w(p.address & ~1u, p.preset)};
    const uint32_t at = p.pc - READ_PC_OFFSET;
    s.main.setup = [at](E& e) {
        e.move(E::W, E::imm(PASSES - 1), E::d(0));
        e.jsr(E::absl(at));
    };
    s.patch_program = [&](std::vector<uint8_t>& image) {
        E loop(at);
        loop.label("again");
        loop.move(E::W, E::absl(p.address), E::d(1));
        loop.move(E::W, E::d(1), E::absl(RESULT));
        loop.addq(E::W, 1, E::absl(COUNT));
        loop.dbra(0, "again");
        loop.rts();
        const std::vector<uint8_t>& code = loop.image();
        std::memcpy(image.data() + at, code.data(), code.size());
    };
    vt::RunOptions ro;
    ro.frames = 4;
    ro.sound = p.sound;
    ro.capture_memory = false;
    const vt::RunResult r = vt::run_game(p.game, ng::regions(&entry, s), ro);
    EXPECT_EQ(r.result, 0) << r.output;
    return {ng::work_ram_word(RESULT), ng::work_ram_word(COUNT), ng::work_ram_word(p.address & ~1u)};
}

bool suspended(const Outcome& o) { return o.count > 0 && o.count <= 5; }
bool free_running(const Outcome& o) { return o.count == PASSES; }

TEST(NeogeoSpeedups, ConstantAtTheIdlePcOnly) {
    const Outcome idle = poll_68000({"nam1975", 0x1012E0, 0xA1C, 0x1234});
    EXPECT_TRUE(suspended(idle)) << idle.count;
    EXPECT_EQ(idle.result, 0xFFFF);
    const Outcome elsewhere = poll_68000({"nam1975", 0x1012E0, 0xA20, 0x1234});
    EXPECT_TRUE(free_running(elsewhere)) << elsewhere.count;
    EXPECT_EQ(elsewhere.result, 0x1234);
}

TEST(NeogeoSpeedups, Kinds) {
    struct Case {
        Poll poll;
        bool suspends;
        int result;  // -1: the word less the passes (the decrementing rows)
    } cases[] = {
        {{"minasan", 0x1000CA, 0x17766, 5}, true, -1},
        {{"pulstar", 0x101000, 0x2052, 0}, true, 0xFFFF},
        {{"pulstar", 0x101000, 0x2052, 7}, false, 0xFFFF},
        {{"samsho", 0x100A76, 0x3580, 9}, true, 0xFFFF},
        {{"samsho", 0x100A76, 0xF84, 9}, true, 0xFFFF},
        {{"puzzledp", 0x100000, 0x12F2, 9}, true, 1},
        {{"trally", 0x100206, 0x1295C, 9}, true, 8},
        {{"wjammers", 0x10005A, 0x1362E, 0x8123}, true, 0x0123},
        {{"cyberlip", 0x107BB4, 0x2218, 9}, true, 0xF0F},
        {{"spinmast", 0x1000F0, 0xF6, 9}, true, 10},
        // No rows: plain RAM.
        {{"joyjoy", 0x1012E0, 0xA1C, 0x1234}, false, 0x1234},
        {{"sengokh", 0x100088, 0x12F4, 0x1234}, false, 0x1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.poll.game) + " " + std::to_string(c.poll.preset));
        const Outcome o = poll_68000(c.poll);
        EXPECT_EQ(suspended(o), c.suspends) << o.count;
        EXPECT_EQ(free_running(o), !c.suspends) << o.count;
        if (c.result >= 0) {
            EXPECT_EQ(o.result, c.result);
        } else {
            // Each pass stores the decremented word and reads it back (the
            // last read may have been made, the pass not yet counted).
            EXPECT_EQ(o.result, uint16_t(c.poll.preset - o.count));
            EXPECT_TRUE(o.word == o.result || o.word == uint16_t(o.result - 1)) << o.word;
        }
    }
}

// popbounc's second row exists only with sound off: at PC 0x6B10 the word
// at 0x104FBC reads 0, without suspending.
TEST(NeogeoSpeedups, SoundOffRow) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        const Outcome o = poll_68000({"popbounc", 0x104FBC, 0x6B10, 0x5555, sound});
        EXPECT_TRUE(free_running(o)) << o.count;
        EXPECT_EQ(o.result, sound ? 0x5555 : 0);
    }
    const Outcome main_row = poll_68000({"popbounc", 0x101008, 0x1196, 3});
    EXPECT_TRUE(suspended(main_row)) << main_row.count;
    EXPECT_EQ(main_row.result, 0xFFFF);
}

// puzzledp's Z80 row: LD A,(0xFEB1) from PC 0x137 suspends the Z80 until
// its next interrupt (none comes here), so its loop never counts a pass.
TEST(NeogeoSpeedups, SoundCpuRow) {
    for (const char* game : {"puzzledp", "joyjoy"}) {
        SCOPED_TRACE(game);
        neogeo_reset_persistent_state();
        GameEntry entry = driver_nam1975;
        entry.name = game;
        StubGameList listed{&entry};
        ng::Scene s = ng::scene();
        constexpr uint16_t LOOP = 0x137 - 3, Z80_COUNT = 0xF810;
        s.sound.jump_to = LOOP;
        s.sound.patch = [](std::vector<uint8_t>& z80) {
            const uint8_t code[] = {
                0x3A, 0xB1, 0xFE,        // LD A,(0xFEB1)
                0x2A, 0x10, 0xF8,        // LD HL,(count)
                0x23,                    // INC HL
                0x22, 0x10, 0xF8,        // LD (count),HL
                0xC3, 0x34, 0x01,        // JP LOOP
            };
            std::memcpy(z80.data() + LOOP, code, sizeof code);
        };
        vt::RunOptions ro;
        ro.frames = 3;
        ro.capture_memory = false;
        const vt::RunResult r = vt::run_game(game, ng::regions(&entry, s), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        const int count = ng::z80_ram_byte(Z80_COUNT) | ng::z80_ram_byte(Z80_COUNT + 1) << 8;
        if (std::string(game) == "puzzledp")
            EXPECT_EQ(count, 0);
        else
            EXPECT_GT(count, 1000);
    }
}

// gururin's and fatfury3's program patches.
TEST(NeogeoSpeedups, ProgramPatches) {
    struct Case {
        const char* game;
        std::vector<std::pair<uint32_t, uint16_t>> words;
    } cases[] = {
        {"gururin", {{0x1328, 0x4E71}, {0x132A, 0x4E71}, {0x132C, 0x4E71}, {0x132E, 0x4E71}}},
        {"fatfury3", {{0, 0x0010}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        neogeo_reset_persistent_state();
        GameEntry entry = driver_nam1975;
        entry.name = c.game;
        StubGameList listed{&entry};
        std::vector<uint16_t> seen;
        vt::RunOptions ro;
        ro.frames = 2;
        ro.sound = false;
        ro.capture_memory = false;
        ro.on_frame = vt::at_frames({{1, [&] {
            for (const auto& [at, w] : c.words) {
                uint16_t v;
                std::memcpy(&v, memory_region_base(MEMREGION_CPU1) + at, 2);
                seen.push_back(v);
            }
        }}});
        const vt::RunResult r = vt::run_game(c.game, ng::regions(&entry, ng::scene()), ro);
        ASSERT_EQ(r.result, 0) << r.output;
        ASSERT_EQ(seen.size(), c.words.size());
        for (size_t i = 0; i < seen.size(); i++) EXPECT_EQ(seen[i], c.words[i].second) << i;
    }
}

}  // namespace
