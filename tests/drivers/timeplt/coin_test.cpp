// The coin-counter handlers of the Time Pilot and Loco-Motion boards: which
// counter each address drives.
#include <gtest/gtest.h>

#include "core/romload.h"
#include "drivers/locomotn.h"
#include "drivers/timeplt.h"

namespace {

TEST(KonamiCoinCounters, EachAddressDrivesItsCounter) {
    struct Case {
        void (*handler)(uint32_t, uint32_t);
        uint32_t offset, data;
        int counter;  // -1: none counts
    };
    const Case cases[] = {
        {timeplt_coin_counter_w, 0, 1, 0},    // 0xC30A
        {timeplt_coin_counter_w, 1, 1, 0},    // 0xC30B
        {timeplt_coin_counter_w, 2, 1, 1},    // 0xC30C
        {locomotn_coin_meter1_w, 7, 1, 0},
        {locomotn_coin_meter2_w, 0, 3, 1},
        {locomotn_coin_meter2_w, 0, 2, -1},  // bit 0 only
    };
    for (const Case& c : cases) {
        for (int i = 0; i < COIN_COUNTERS; i++) coin_count[i] = coin_last_value[i] = 0;
        c.handler(c.offset, c.data);
        for (int i = 0; i < COIN_COUNTERS; i++)
            EXPECT_EQ(coin_count[i], i == c.counter ? 1u : 0u) << "offset " << c.offset << " counter " << i;
    }
    EXPECT_EQ(timeplt_6004_r(0), 0x80u);
}

}  // namespace
