// Every board family on ROMs of seeded random bytes: the first entry of each
// source file in the game list (the first one with a ROM list) runs 300
// frames and ends, whatever its CPUs make of the bytes. The sanitizer build
// checks every memory access on the way. Families are read from the game
// list, so a board family added later is run without a change here.
#include <gtest/gtest.h>

#include <cctype>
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
    // Seeded bytes (filled by the support library, optimised in every
    // build: the ROMs of the big boards run to megabytes).
    fill_seeded_random(images, 1);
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
