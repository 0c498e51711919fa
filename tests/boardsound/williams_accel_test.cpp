// The Williams boards' speed-ups on their own: the modelled YM2151 timers, the
// counter arithmetic, the hotspot search and the two sample players reading a
// ROM image.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boardsound/williams.h"
#include "core/machine.h"
#include "soundchips/hc55516.h"
#include "support/williams_machine.h"

namespace {

class WilliamsAccel : public ::testing::Test {
protected:
    uint8_t ram[0x300] = {};
    std::vector<uint8_t> region;
    WilliamsAccelState& s = williams_accel_state();

    void SetUp() override { vt::williams_accel_bare_state(); }
    void use_region(size_t size) {
        region.assign(size, 0);
        s.region = region.data();
        s.region_size = int32_t(size);
    }
    static void put(uint8_t* p, uint16_t v) {
        p[0] = uint8_t(v >> 8);
        p[1] = uint8_t(v);
    }
    static uint16_t get(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }
};

TEST_F(WilliamsAccel, TimerRegistersSetPeriodsAndActiveTimer) {
    const double base = 64.0 / 3579580.0;
    williams_ym2151_w(0, 0x10);
    williams_ym2151_w(1, 0xFF);
    williams_ym2151_w(0, 0x11);
    williams_ym2151_w(1, 0x03);
    EXPECT_EQ(s.timer_value[0], 1023);
    EXPECT_DOUBLE_EQ(s.timer_period[0], base);
    williams_ym2151_w(0, 0x10);
    williams_ym2151_w(1, 0x00);  // keeps the low two bits
    EXPECT_EQ(s.timer_value[0], 3);
    williams_ym2151_w(0, 0x12);
    williams_ym2151_w(1, 0x00);
    EXPECT_DOUBLE_EQ(s.timer_period[1], 256 * 16 * base);

    williams_ym2151_w(0, 0x14);
    williams_ym2151_w(1, 0x15);
    EXPECT_EQ(s.timer_active[0], 1);
    EXPECT_EQ(s.timer_active[1], 0);
    EXPECT_EQ(s.active_timer, 0);
    williams_ym2151_w(1, 0x0A);  // A off, B on
    EXPECT_EQ(s.active_timer, 1);
    williams_ym2151_w(1, 0x00);
    EXPECT_EQ(s.timer_active[1], 0);
    EXPECT_EQ(s.active_timer, 2);
}

TEST_F(WilliamsAccel, CounterTicksBorrowFromTheValue) {
    struct Case {
        int divisor;
        uint8_t down;
        uint16_t value;
        uint32_t ticks;
        uint8_t down_after;
        uint16_t value_after;
    } cases[] = {
        {4, 1, 0x0010, 6, 3, 0x0012},
        {4, 3, 0x0010, 3, 0, 0x0010},
        {0, 5, 0x0000, 256 * 3 + 2, 3, 0x0003},  // divisor 0 counts as 256
        {1, 0, 0xFFFF, 2, 0, 0x0001},            // the value wraps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks);
        s.counter_down = &ram[0x17];
        s.counter_divisor = &ram[0x16];
        s.counter_value = &ram[0x14];
        williams_counter_divisor_w(0, uint32_t(c.divisor));
        EXPECT_EQ(ram[0x16], c.divisor);
        ram[0x17] = c.down;
        put(&ram[0x14], c.value);
        williams_counter_add_ticks(c.ticks);
        EXPECT_EQ(ram[0x17], c.down_after);
        EXPECT_EQ(get(&ram[0x14]), c.value_after);
    }
}

TEST_F(WilliamsAccel, HotspotSearch) {
    const uint8_t pattern[12] = {0x1A, 0x50, 0x93, 0x77, 0xE3, 0x4C, 0x9E, 0x77, 0xAF, 0x4C, 0x1C, 0xAF};
    struct Case {
        uint32_t at;
        uint8_t second_x;  // the other copy of the free byte
        uint32_t from;
        int found;
    } cases[] = {
        {0x9123, 0x77, 0x8000, 1},
        {0xFFF4, 0x77, 0xC000, 1},  // the last place the whole pattern fits
        {0x9123, 0x78, 0x8000, 0},  // the two free bytes differ
        {0x9123, 0x77, 0x9124, 0},  // before the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        std::vector<uint8_t> mem(0x10000, 0);  // exactly the address space: no read beyond it
        std::copy(pattern, pattern + 12, mem.begin() + c.at);
        mem[c.at + 7] = c.second_x;
        s.hotspot_start = 0x1234;
        EXPECT_EQ(williams_find_hotspot(mem.data(), c.from), c.found);
        EXPECT_EQ(s.hotspot_start, c.found ? c.at : 0x1234u);
    }
}

TEST_F(WilliamsAccel, DacPlayerPlaysRomAtItsStepAndWritesBack) {
    use_region(0x20000);
    for (int i = 0; i < 16; i++) region[0x10000 + i] = uint8_t(i * 4);  // CPU 0x8000 in chip 0, bank 0
    s.kind = WILLIAMS_CVSD;
    s.dac_state = &ram[0x2C];
    s.dac_address = &ram[0x40];
    s.dac_end = &ram[0x34];
    s.dac_volume = &ram[0x31];
    ram[0x2C] = 0x00;
    ram[0x31] = 0x08;  // gain 2
    put(&ram[0x40], 0x8000);
    put(&ram[0x34], 0x8004);
    s.dac_step = 0x8000;  // half a source byte per output sample
    int16_t out[12];
    williams_dac_stream_update(0, out, 12);
    const int16_t want[12] = {0, 0, 8, 8, 16, 16, 24, 24, 0, 0, 0, 0};
    for (int i = 0; i < 12; i++) EXPECT_EQ(out[i], want[i]) << i;
    EXPECT_EQ(ram[0x2C], 0x80);
    EXPECT_EQ(get(&ram[0x40]), 0x8004);
    // Idle: silence, nothing moves.
    williams_dac_stream_update(0, out, 4);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(get(&ram[0x40]), 0x8004);
    // A start whose end is its address finishes at once.
    ram[0x2C] = 0x00;
    out[0] = 123;
    williams_dac_stream_update(0, out, 4);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(ram[0x2C], 0x80);
}

TEST_F(WilliamsAccel, DacStepFollowsTheActiveTimerAndTheOutputRate) {
    use_region(0x20000);
    for (int i = 0; i < 0x100; i++) region[0x10000 + i] = uint8_t(i);  // a ramp at CPU 0x8000
    s.kind = WILLIAMS_CVSD;
    s.dac_state = &ram[0x2C];
    s.dac_address = &ram[0x40];
    s.dac_end = &ram[0x34];
    s.dac_volume = &ram[0x31];
    ram[0x31] = 0x04;  // gain 1
    put(&ram[0x40], 0x8000);
    put(&ram[0x34], 0x8100);
    s.dac_bytes_per_tick = 2;
    williams_ym2151_w(0, 0x10);
    williams_ym2151_w(1, 0xF0);  // timer A value 0x3C0: 64 periods of the base
    williams_ym2151_w(0, 0x14);
    williams_ym2151_w(1, 0x05);
    const int32_t saved_rate = Machine->sample_rate;
    Machine->sample_rate = 44100;
    williams_dac_step_update(0);  // no sound CPU: fast interrupts count as unmasked
    Machine->sample_rate = saved_rate;
    const double bytes_per_second = 2 / (64 * 64 / 3579580.0);
    EXPECT_EQ(s.dac_step, uint32_t(bytes_per_second * 65536 / 44100));
    int16_t out[100];
    williams_dac_stream_update(0, out, 100);
    // Each output sample is the newest ramp byte fetched; the address moved on
    // by the bytes taken.
    const uint32_t taken = get(&ram[0x40]) - 0x8000u;
    EXPECT_EQ(taken, (0x10000u + 99u * s.dac_step) / 0x10000u);
    EXPECT_EQ(out[99], int16_t(taken - 1));
    EXPECT_EQ(out[0], 0);
}

TEST_F(WilliamsAccel, PlayersStopAtTheRegionEnd) {
    use_region(0x1FFF8);  // bank 1 of chip 0 is 8 bytes short
    for (size_t i = 0x1FFF0; i < region.size(); i++) region[i] = 0xFF;
    s.kind = WILLIAMS_CVSD;
    s.dac_state = &ram[0x2C];
    s.dac_address = &ram[0x40];
    s.dac_end = &ram[0x34];
    s.dac_volume = &ram[0x31];
    ram[0x2C] = 0x04;  // bank 1: CPU 0x8000 is region 0x18000
    ram[0x31] = 0x04;
    put(&ram[0x40], 0xFFF0);
    put(&ram[0x34], 0xFFFF);
    s.dac_step = 0x10000;
    int16_t out[80];
    williams_dac_stream_update(0, out, 32);
    EXPECT_EQ(out[7], 0xFF);
    EXPECT_EQ(out[8], 0);
    EXPECT_EQ(get(&ram[0x40]), 0xFFF8);
    EXPECT_EQ(ram[0x2C], 0x84);

    s.cvsd_state = &ram[0x3F];
    s.cvsd_address = &ram[0x41];
    s.cvsd_end = &ram[0x43];
    s.cvsd_bank = &ram[0x2B];
    ram[0x3F] = 0;
    ram[0x2B] = 0x04;
    put(&ram[0x41], 0xFFF0);
    put(&ram[0x43], 0xFFFF);
    s.cvsd_step = 0x10000;
    williams_cvsd_stream_update(0, out, 80);  // 64 bits to play, then the finish
    EXPECT_EQ(ram[0x3F], 0xFF);
    EXPECT_EQ(get(&ram[0x41]), 0xFFF8);
}

TEST_F(WilliamsAccel, CvsdPlayerTakesBitsFromBitZeroUp) {
    use_region(0x20000);
    region[0x10000] = 0x01;
    region[0x10001] = 0xFF;
    s.kind = WILLIAMS_CVSD;
    s.cvsd_state = &ram[0x3F];
    s.cvsd_address = &ram[0x41];
    s.cvsd_end = &ram[0x43];
    s.cvsd_bank = &ram[0x2B];
    ram[0x3F] = 0;
    put(&ram[0x41], 0x8000);
    put(&ram[0x43], 0x8002);
    s.cvsd_step = 0x10000;  // one bit per output sample
    int16_t out[8];
    williams_cvsd_stream_update(0, out, 8);

    CvsdDecoder ref;
    ref.shiftreg = 0xAA;
    ref.filter = 0.0416;
    for (int i = 0; i < 8; i++) EXPECT_EQ(out[i], hc55516_edge_step(ref, i == 0 ? 1 : 0)) << i;
    EXPECT_EQ(ram[0x3F], 0);     // bit position of the last bit taken
    EXPECT_EQ(ram[0x40], 0x01);  // its data byte
    EXPECT_EQ(get(&ram[0x41]), 0x8001);
    // The next call goes on with the second byte, then finishes and resets the decoder.
    int16_t more[10];
    williams_cvsd_stream_update(0, more, 10);
    EXPECT_EQ(more[0], hc55516_edge_step(ref, 1));
    EXPECT_EQ(more[8], 0);
    EXPECT_EQ(ram[0x3F], 0xFF);
    EXPECT_EQ(s.cvsd.integrator, 0.0);
    EXPECT_EQ(s.cvsd.filter, 0.0416);
    EXPECT_EQ(s.cvsd_fraction, 0x10000u);
}

}  // namespace
