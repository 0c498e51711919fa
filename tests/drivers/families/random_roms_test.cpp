// Every board family on ROMs of seeded random bytes: the first entry of each
// source file in the game list (the first one with a ROM list) runs 300
// frames and ends, whatever its CPUs make of the bytes. The sanitizer build
// checks every memory access on the way. Families are read from the game
// list, so a board family added later is run without a change here.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/driver.h"
#include "support/board_harness.h"

namespace {

using namespace vt;

// The first entry with a ROM list of every source file, in list order.
std::vector<const GameEntry*> first_entry_of_each_family() {
    std::vector<const GameEntry*> out;
    std::vector<std::string> seen;
    for (const GameEntry* const* g = program_game_list; *g; ++g) {
        const GameEntry* e = *g;
        if (!e->rom || !e->source_file || !e->name) continue;
        const std::string source = e->source_file;
        bool known = false;
        for (const std::string& s : seen) known = known || s == source;
        if (known) continue;
        seen.push_back(source);
        out.push_back(e);
    }
    return out;
}

class RandomRoms : public ::testing::TestWithParam<const GameEntry*> {};

TEST_P(RandomRoms, ThreeHundredFramesRunAndEnd) {
    const GameEntry* game = GetParam();
    RegionImages images = blank_regions(game);
    // Seeded bytes, eight at a time (a 64-bit mixing generator): the ROMs
    // of the big boards run to megabytes.
    uint64_t state = 1;
    for (auto& [region, bytes] : images) {
        uint8_t* p = bytes.data();
        for (size_t left = bytes.size(); left > 0;) {
            state += 0x9E3779B97F4A7C15ull;
            uint64_t z = state;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            z ^= z >> 31;
            const size_t n = left < 8 ? left : 8;
            std::memcpy(p, &z, n);
            p += n;
            left -= n;
        }
    }
    RunOptions o;
    o.frames = 300;
    o.capture_memory = false;
    // Frames are counted as shown after the start-up screens: the core's own
    // counter starts again when a watchdog resets the machine, as random code
    // can make it do.
    int shown = 0;
    o.on_frame = [&] { shown++; };
    const RunResult r = run_game(game->name, images, o);
    EXPECT_EQ(r.result, 0) << r.output;
    // A game whose ROM report warns (no good dump known) takes one start-up
    // frame more than the key script counts, so its run ends a frame early.
    EXPECT_GE(shown - r.start_frame, o.frames - 1) << r.output;
}

std::string family_name(const ::testing::TestParamInfo<const GameEntry*>& info) {
    std::string name = info.param->source_file;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Families, RandomRoms, ::testing::ValuesIn(first_entry_of_each_family()), family_name);

}  // namespace
