// The display-list idle handler's sorting pass on a scratch RAM of its own:
// swaps and cycle charges, equal keys, empty and looping lists.
#include <gtest/gtest.h>

#include <vector>

#include "boardlogic/wms.h"
#include "cpu/tms34010/tms34010.h"

namespace {

// Smash T.V.'s keys: k1 s16 at +20, k2 s32 at +16.
constexpr WmsListKeys KEYS = {20, 2, 16, 4};
constexpr uint32_t HEAD = 8;

struct Scratch {
    std::vector<uint8_t> ram = std::vector<uint8_t>(0x20000, 0);
    Scratch() {
        wms_scratch_ram = ram.data();
        wms_scratch_size = int32_t(ram.size());
    }
    ~Scratch() {
        wms_scratch_ram = nullptr;
        wms_scratch_size = 0;
    }
    void put32(uint32_t at, uint32_t v) {
        for (int i = 0; i < 4; i++) ram[at + uint32_t(i)] = uint8_t(v >> (8 * i));
    }
    uint32_t get32(uint32_t at) const {
        return uint32_t(ram[at] | ram[at + 1] << 8 | ram[at + 2] << 16 | ram[at + 3] << 24);
    }
    static uint32_t link(uint32_t at) { return (0x200000 + at) << 3; }
    // Nodes at 0x100, 0x200, ... in the given order with keys (k1, k2).
    void list(const std::vector<std::pair<int16_t, int32_t>>& keys) {
        uint32_t prev = HEAD;
        for (size_t i = 0; i < keys.size(); i++) {
            const uint32_t at = 0x100 * uint32_t(i + 1);
            put32(prev, link(at));
            ram[at + 20] = uint8_t(keys[i].first), ram[at + 21] = uint8_t(keys[i].first >> 8);
            put32(at + 16, uint32_t(keys[i].second));
            prev = at;
        }
        put32(prev, 0);
    }
    std::vector<int> k1_order() const {
        std::vector<int> out;
        for (uint32_t l = get32(HEAD); l && out.size() < 16; l = get32(((l >> 3) & 0x1FFFFF))) {
            const uint32_t at = (l >> 3) & 0x1FFFFF;
            out.push_back(int16_t(ram[at + 20] | ram[at + 21] << 8));
        }
        return out;
    }
};

TEST(WmsIdleSort, OnePassSwapsAndCharges) {
    struct Case {
        std::vector<std::pair<int16_t, int32_t>> keys;
        std::vector<int> after;
        int32_t charged;
    };
    const Case cases[] = {
        {{{5, 0}, {3, 0}, {7, 0}}, {3, 5, 7}, 10 + 17 + 10},
        {{{5, 9}, {5, 2}}, {5, 5}, 10 + 17},   // equal k1, smaller k2: swapped
        {{{5, 2}, {5, 2}}, {5, 5}, 10 + 13},   // equal keys: kept
        {{}, {}, 0},
    };
    for (const Case& c : cases) {
        Scratch s;
        s.list(c.keys);
        tms34010_icount = 1000;
        EXPECT_TRUE(wms_sort_pass(HEAD, KEYS, true));
        EXPECT_EQ(s.k1_order(), c.after);
        EXPECT_EQ(1000 - tms34010_icount, c.charged);
    }
    Scratch s;
    s.list({{5, 9}, {5, 2}});
    wms_sort_pass(HEAD, KEYS, false);
    EXPECT_EQ(s.get32(HEAD), Scratch::link(0x200));  // the node with k2 = 2 comes first
}

TEST(WmsIdleSort, LoopingListAndStrayLinksEnd) {
    Scratch s;
    s.list({{1, 0}, {2, 0}});
    s.put32(0x200, Scratch::link(0x100));  // the last node points back to the first
    tms34010_icount = 1 << 30;
    EXPECT_TRUE(wms_sort_pass(HEAD, KEYS, false));
    Scratch t;
    t.list({{1, 0}});
    t.put32(0x100, (0x200000 + 0x1FFFF0) << 3);  // a node whose fields leave scratch RAM
    tms34010_icount = 100;
    EXPECT_TRUE(wms_sort_pass(HEAD, KEYS, true));
    EXPECT_EQ(100 - tms34010_icount, 10);
}

TEST(WmsIdleSort, StopsWhenTheCyclesRunOut) {
    Scratch s;
    s.list({{1, 0}, {2, 0}, {3, 0}});
    tms34010_icount = 15;
    EXPECT_FALSE(wms_sort_pass(HEAD, KEYS, true));
    EXPECT_EQ(tms34010_icount, -5);
}

}  // namespace
