// Every graphics layout of every game in the program's list, checked on its
// own against the region it decodes (the region's length from the game's ROM
// list): each bit a pixel reads lies inside the region for every element the
// layout declares, no two pixels (or planes of one pixel) of an element read
// the same bit, and the element size keeps the elements apart (no bit is
// read by two elements). The board tests encode their pictures through the
// same tables, so a wrong offset would not show there.
//
// An offset given twice in the same list (a column, row or plane repeated
// whole) is a deliberate copy: doubled pixels, bullets of one bit, planes
// filled in later. Only different offsets that meet on one bit count.
#include <array>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace {

bool is_end(const RomModule* e) { return !e->name && e->offset == 0 && e->length == 0 && e->crc == 0; }
bool is_region(const RomModule* e) { return !e->name && e->length == 0 && !is_end(e); }

// The regions of a game's ROM list in their order: code and length in bytes.
std::vector<std::pair<uint32_t, uint32_t>> region_lengths(const GameEntry* game) {
    std::vector<std::pair<uint32_t, uint32_t>> lengths;
    for (const RomModule* e = game->rom; e && !is_end(e); e++)
        if (is_region(e)) lengths.emplace_back(e->crc & MEMREGION_CODE_MASK, e->offset);
    return lengths;
}

// The length of the region a decode entry names, as the memory system finds
// it: a small number is the index of the region in the list, else its code.
// -1 when there is no such region.
int64_t region_length(const std::vector<std::pair<uint32_t, uint32_t>>& regions, int region) {
    const uint32_t n = static_cast<uint32_t>(region);
    if (n < MAX_MEMORY_REGIONS) return n < regions.size() ? regions[n].second : -1;
    for (const auto& [code, length] : regions)
        if (code == (n & MEMREGION_CODE_MASK)) return length;
    return -1;
}

std::vector<uint64_t> distinct(const uint32_t* offsets, int count) {
    std::set<uint64_t> values(offsets, offsets + count);
    return {values.begin(), values.end()};
}

enum Check { UNUSABLE, OUTSIDE, READ_TWICE, SHARED, CHECKS };

// What is wrong with one decode entry over a region of `length` bytes, by
// check; empty texts where nothing is.
std::array<std::string, CHECKS> layout_problems(const GraphicsDecodeEntry& entry, uint32_t length) {
    std::array<std::string, CHECKS> found;
    const GraphicsLayout& declared = *entry.layout;
    if (declared.width < 1 || declared.width > MAX_GFX_SIZE || declared.height < 1 ||
        declared.height > MAX_GFX_SIZE || declared.planes < 1 || declared.planes > MAX_GFX_PLANES)
        found[UNUSABLE] = "unusable size or plane count";
    else if (declared.charincrement > 0xFFFF)
        found[UNUSABLE] = "element size " + std::to_string(declared.charincrement) + " past 16 bits";
    else if (entry.start < 0 || static_cast<uint32_t>(entry.start) > length)
        found[UNUSABLE] = "start outside the region";
    if (!found[UNUSABLE].empty()) return found;

    GraphicsLayout l = declared;
    gfx_layout_resolve_fractions(&l, length * 8u);
    const uint64_t element_bits = l.charincrement & 0xFFFF;
    if (l.total == 0 || (l.total > 1 && element_bits == 0)) {
        found[UNUSABLE] = l.total == 0 ? "no elements" : "several elements of size 0";
        return found;
    }

    // The bits element 0 reads.
    const std::vector<uint64_t> planes = distinct(l.planeoffset, l.planes);
    const std::vector<uint64_t> xs = distinct(l.xoffset, l.width), ys = distinct(l.yoffset, l.height);
    std::set<uint64_t> read;
    int repeats = 0;
    for (uint64_t plane : planes)
        for (uint64_t y : ys)
            for (uint64_t x : xs)
                if (!read.insert(plane + x + y).second) repeats++;
    if (repeats) found[READ_TWICE] = std::to_string(repeats) + " bits read by two pixels or planes of an element";

    const uint64_t available = (static_cast<uint64_t>(length) - static_cast<uint64_t>(entry.start)) * 8;
    const uint64_t last = static_cast<uint64_t>(l.total - 1) * element_bits + *read.rbegin();
    if (last >= available)
        found[OUTSIDE] = "element " + std::to_string(l.total - 1) + " reads bit " + std::to_string(last) + " of " +
                         std::to_string(available);

    // Element n reads these bits moved by n element sizes: two bits of
    // element 0 a whole number of sizes apart, fewer than the element count,
    // are read by two elements.
    if (l.total > 1) {
        std::map<uint64_t, std::vector<uint64_t>> by_residue;
        for (uint64_t b : read) by_residue[b % element_bits].push_back(b / element_bits);
        int shared = 0;
        for (const auto& [residue, steps] : by_residue)
            for (size_t i = 1; i < steps.size(); i++)
                if (steps[i] - steps[i - 1] < l.total) shared++;
        if (shared)
            found[SHARED] = std::to_string(shared) + " bits also read by another element (elements of " +
                            std::to_string(element_bits) + " bits)";
    }
    return found;
}

std::string joined(const std::array<std::string, CHECKS>& found) {
    std::string all;
    for (const std::string& f : found)
        if (!f.empty()) all += (all.empty() ? "" : "; ") + f;
    return all;
}

// Layouts the boards' own descriptions give this way, with what they do.
struct Documented {
    const char* game;  // the game or its parent
    int set;
    Check check;
};
constexpr Documented documented[] = {
    // The water: 32 rows of 32 bits, each element one row further on, so
    // that stepping the code scrolls the water.
    {"nomnlnd", 3, SHARED},
    // Text planes 0x1000 bytes apart under 1,024 characters of 8 bytes: the
    // upper 512 characters read the next plane's lower ones.
    {"oscar", 0, SHARED},
    // Sprite planes a byte apart in a pair with rows a byte apart.
    {"battlane", 0, READ_TWICE},
};

bool is_documented(const GameEntry* game, int set, Check check) {
    for (const Documented& d : documented) {
        const bool named = std::strcmp(game->name, d.game) == 0 ||
                           (game->clone_of && game->clone_of->name && std::strcmp(game->clone_of->name, d.game) == 0);
        if (named && d.set == set && d.check == check) return true;
    }
    return false;
}

TEST(GraphicsLayoutList, EveryLayoutStaysInsideItsRegionAndItsElement) {
    std::vector<std::string> problems;
    std::set<std::string> seen;  // one report per layout, start and region length
    int checked = 0;
    for (int i = 0; program_game_list[i]; i++) {
        const GameEntry* game = program_game_list[i];
        const MachineDescription* drv = game->drv;
        if (!drv || !drv->gfxdecodeinfo) continue;
        const auto lengths = region_lengths(game);
        for (int n = 0; n < MAX_GFX_ELEMENTS && drv->gfxdecodeinfo[n].region != -1; n++) {
            const GraphicsDecodeEntry& e = drv->gfxdecodeinfo[n];
            ASSERT_NE(e.layout, nullptr) << game->name << " set " << n;
            checked++;
            const int64_t length = region_length(lengths, e.region);
            std::array<std::string, CHECKS> found;
            if (length < 0)
                found[UNUSABLE] = "region not in the ROM list";
            else
                found = layout_problems(e, static_cast<uint32_t>(length));
            for (int c = 0; c < CHECKS; c++)
                if (is_documented(game, n, static_cast<Check>(c))) found[c].clear();
            const std::string problem = joined(found);
            if (problem.empty()) continue;
            std::ostringstream where, key;
            where << game->name << " set " << n << " (region 0x" << std::hex << e.region << ", start 0x" << e.start
                  << std::dec << ", " << e.layout->width << "x" << e.layout->height << "): " << problem;
            key << static_cast<const void*>(e.layout) << '/' << e.start << '/' << length << '/' << problem;
            if (seen.insert(key.str()).second) problems.push_back(where.str());
        }
    }
    EXPECT_GT(checked, 3000);
    std::ostringstream all;
    for (const std::string& p : problems) all << p << '\n';
    EXPECT_TRUE(problems.empty()) << problems.size() << " layouts:\n" << all.str();
}

// The checks themselves, on small layouts over a 64-byte region: 8 x 8,
// one byte a row, two planes in the two halves, 32 elements.
TEST(GraphicsLayoutList, ChecksFindOffsetsOutsideRepeatedAndShared) {
    GraphicsLayout good;
    good.width = good.height = 8;
    good.total = gfx_fraction(1, 2);
    good.planes = 2;
    good.planeoffset[0] = 0;
    good.planeoffset[1] = gfx_fraction(1, 2);
    for (uint32_t i = 0; i < 8; i++) good.xoffset[i] = i, good.yoffset[i] = 8 * i;
    good.charincrement = 64;
    auto problems = [](const GraphicsLayout& l, int start = 0) {
        const GraphicsDecodeEntry e{static_cast<int>(MEMREGION_GFX1), start, &l, 0, 1};
        return layout_problems(e, 64);
    };
    EXPECT_EQ(joined(problems(good)), "");

    GraphicsLayout doubled = good;  // each column twice: 16 wide
    doubled.width = 16;
    for (uint32_t i = 0; i < 16; i++) doubled.xoffset[i] = i / 2;
    EXPECT_EQ(joined(problems(doubled)), "");

    struct Case {
        const char* what;
        GraphicsLayout layout;
        int start;
        Check check;
    };
    std::vector<Case> cases;
    cases.push_back({"x offset one byte on", good, 0, OUTSIDE});
    cases.back().layout.xoffset[7] = 15;
    cases.push_back({"rows 7 bits apart", good, 0, READ_TWICE});
    for (uint32_t i = 0; i < 8; i++) cases.back().layout.yoffset[i] = 7 * i;
    cases.push_back({"second plane inside the first", good, 0, READ_TWICE});
    cases.back().layout.planeoffset[1] = 4;
    cases.push_back({"elements of 32 bits", good, 0, SHARED});
    cases.back().layout.charincrement = 32;
    cases.back().layout.total = 16;
    cases.push_back({"start past the first element", good, 8, OUTSIDE});
    cases.push_back({"element size past 16 bits", good, 0, UNUSABLE});
    cases.back().layout.charincrement = 0x10040;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto found = problems(c.layout, c.start);
        EXPECT_FALSE(found[c.check].empty()) << joined(found);
    }
}

}  // namespace
