// The seven Konami-CPU entries of this family: every set starts on blank
// ROMs with its files reported as having no known dump, a missing file is
// named, the input lists are sound, and every graphics region the game
// inits join is one the join takes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "boardvideo/konami_romjoin.h"
#include "core/driver.h"
#include "core/romload.h"
#include "drivers/ajax.h"
#include "drivers/aliens.h"
#include "drivers/blockhl.h"
#include "drivers/bottom9.h"
#include "drivers/crimfght.h"
#include "drivers/gbusters.h"
#include "drivers/k88games.h"
#include "drivers/mainevt.h"
#include "drivers/spy.h"
#include "drivers/surpratk.h"
#include "drivers/thunderx.h"
#include "konamicpu_test_util.h"
#include "support/input_lists.h"

namespace {

using namespace vt;

// A file's name as the ROM report pads it.
std::string padded(const std::string& file) { return file + std::string(file.size() < 13 ? 13 - file.size() : 1, ' '); }

// Names must match the driver list. A set added here also changes the region count that the last
// test expects.
const char* const GAMES[] = {"blockhl", "quarth", "aliens", "aliens2", "aliensu", "aliensj", "surpratk",
                            "gbusters", "crazycop", "crimfght", "crimfgt2", "crimfgtj",
                            "scontra", "scontraj", "thunderx", "thnderxj", "spy", "bottom9", "bottom9n",
                            "mainevt", "mainevt2", "ringohja", "devstors", "devstor2", "devstor3", "garuka",
                            "88games", "konami88", "hypsptsp", "ajax", "ajaxj"};

// The images are blank, yet no file may be reported as WRONG: with no known dump there is nothing
// to hold the contents against. A report with WRONG in it would mean that an entry carries a
// checksum after all.
TEST(KonamiCpuEntries, EverySetStartsWithNoGoodDumpKnown) {
    for (const char* game : GAMES) {
        konamicpu_test::reset_chips();
        const int i = find_game(game);
        // This must stop the test before game_list[i] is read, since a name that is not found
        // gives a negative index.
        ASSERT_GE(i, 0) << game;
        RunOptions ro;
        ro.frames = 2;
        RunResult r = run_game(game, blank_regions(game_list[i]), ro);
        EXPECT_EQ(r.result, 0) << game << r.output;
        EXPECT_NE(r.output.find("NO GOOD DUMP KNOWN"), std::string::npos) << game << r.output;
        EXPECT_EQ(r.output.find("WRONG"), std::string::npos) << game << r.output;
    }
}

// With no dump known, a missing file is a warning: the game still starts.
TEST(KonamiCpuEntries, AMissingFileIsNamedWithAWarningAndTheListsAreSound) {
    // Each pair is a set and one file from its own ROM list. The file is left out of the images
    // while the rest stay blank, so the report has to name exactly that one.
    for (const auto& [game, file] : {std::pair{"aliensj", "875k03.g4"}, std::pair{"quarth", "973e03.k4"},
                                    std::pair{"crimfgtj", "821p02.bin"}, std::pair{"crazycop", "878c04.rom"},
                                    std::pair{"thnderxj", "873c05d.e8"},
                                    std::pair{"bottom9n", "891e07b"},
                                    std::pair{"ringohja", "799b06.c22"},
                                    std::pair{"hypsptsp", "861a07.d"},
                                    std::pair{"ajaxj", "770f03.bin"}}) {
        konamicpu_test::reset_chips();
        RunOptions ro;
        ro.frames = 1;
        ro.omit_files = {file};
        RunResult r = run_game(game, blank_regions(game_list[find_game(game)]), ro);
        EXPECT_EQ(r.result, 0) << game << r.output;
        // The name is padded to 13 characters before the message: "875k03.g4" has 9 and gets 4
        // spaces. Searching for name and message together ties the message to this file and not to
        // another one.
        EXPECT_NE(r.output.find(padded(file) + "NOT FOUND (NO GOOD DUMP KNOWN)"), std::string::npos)
            << game << r.output;
        EXPECT_NE(r.output.find("WARNING"), std::string::npos) << game << r.output;
    }
    // The checker returns a description of what it finds wrong, so an empty string means a sound
    // list.
    EXPECT_EQ(input_list_problem(input_ports_blockhl), "");
    EXPECT_EQ(input_list_problem(input_ports_aliens), "");
    EXPECT_EQ(input_list_problem(input_ports_surpratk), "");
    EXPECT_EQ(input_list_problem(input_ports_gbusters), "");
    EXPECT_EQ(input_list_problem(input_ports_crimfght), "");
    EXPECT_EQ(input_list_problem(input_ports_crimfgtj), "");
    EXPECT_EQ(input_list_problem(input_ports_scontra), "");
    EXPECT_EQ(input_list_problem(input_ports_thunderx), "");
    EXPECT_EQ(input_list_problem(input_ports_spy), "");
    EXPECT_EQ(input_list_problem(input_ports_bottom9), "");
    EXPECT_EQ(input_list_problem(input_ports_mainevt), "");
    EXPECT_EQ(input_list_problem(input_ports_ringohja), "");
    EXPECT_EQ(input_list_problem(input_ports_devstors), "");
    EXPECT_EQ(input_list_problem(input_ports_88games), "");
    EXPECT_EQ(input_list_problem(input_ports_ajax), "");
}

// Every graphics region the inits join: its word count is a power of two,
// and one pass puts the first half's words on even places.
TEST(KonamiCpuEntries, EveryJoinedRegionIsOneTheJoinTakes) {
    // Counted so that a filter which matches no region cannot let the test pass without checking
    // anything.
    int checked = 0;
    for (const char* game : GAMES) {
        const GameEntry* g = game_list[find_game(game)];
        // The list ends at an entry with all four fields zero. Testing the name alone would stop
        // too early, because the entries that open a region have no name either.
        for (const RomModule* m = g->rom; m->name || m->offset || m->length || m->crc; m++) {
            const uint32_t code = m->crc & MEMREGION_CODE_MASK;
            // An entry that opens a region has neither name nor length; its offset field holds the
            // region's size in bytes and its crc field the region code, with flags that the mask
            // removes.
            if (m->name || m->length || (code != MEMREGION_GFX1 && code != MEMREGION_GFX2)) continue;
            const uint32_t bytes = m->offset, words = bytes / 2;
            SCOPED_TRACE(std::string(game) + " region " + std::to_string(code));
            // Region 2 is scratch space of the same size as the real region. It is freed at the
            // end of each round so that the next round can create it with another size.
            ASSERT_EQ(memory_region_create(2, static_cast<int32_t>(bytes)), 0);
            uint8_t* b = memory_region_base(2);
            // Each word holds its own index, low byte first, so after the join its value tells
            // where it came from. Only 16 bits fit, and the expected values below are cut to
            // 0xFFFF for the same reason.
            for (uint32_t w = 0; w < words; w++)
                b[2 * w] = static_cast<uint8_t>(w), b[2 * w + 1] = static_cast<uint8_t>(w >> 8);
            ASSERT_TRUE(rom_region_join_2(2));
            // Samples the start, the middle and the end of the first half. Word k must move to
            // word 2k, and word words / 2 + k to the place after it. In a region of 0x10000 bytes
            // there are 0x8000 words, so for k = 1 byte 4 holds word 1 and byte 6 holds word
            // 0x4001.
            for (uint32_t k : {0u, 1u, words / 4, words / 2 - 1}) {
                EXPECT_EQ(b[4 * k] | b[4 * k + 1] << 8, static_cast<int>(k & 0xFFFF));
                EXPECT_EQ(b[4 * k + 2] | b[4 * k + 3] << 8, static_cast<int>((words / 2 + k) & 0xFFFF));
            }
            memory_region_free_all();
            checked++;
        }
    }
    // Comes to two regions for each of the 31 sets in GAMES.
    EXPECT_EQ(checked, 62);
}

}  // namespace
