// The Scramble sound board through the whole machine: the timer the audio
// program reads (table steps 512 cycles apart, the same value 5,120 apart,
// also after a reset), the interrupt triggers, the sound latch, the AY-3-8910
// tone and the RC filters.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "boardsound/scramble.h"
#include "core/cpuexec.h"
#include "core/driver.h"
#include "core/romload.h"
#include "core/streams.h"
#include "support/board_harness.h"
#include "support/galaxian_scenes.h"
#include "support/rc_filter_checks.h"
#include "support/scramble_scenes.h"

namespace {

using namespace vt;

struct SoundBoard {
    const char* name;
    const GalaxianMap* map;
    const ScrambleSoundMap* sound;
    uint16_t latch, trigger;  // game CPU addresses
    uint8_t trigger_bit;
};
const SoundBoard sound_boards[] = {
    {"scramble", &scramble_map, &scramble_sound_map, 0x8200, 0x8201, 8},
    {"scobra", &scobra_map, &scramble_sound_map, 0xA000, 0xA001, 8},
    {"frogger", &frogger_map, &frogger_sound_map, 0xD000, 0xD002, 8},
    {"amidar", &amidar_map, &scramble_sound_map, 0xB800, 0xB810, 8},
};

RunResult run_sound(const SoundBoard& b, GalaxianScene s, const ScrambleSound& snd, int frames,
                    std::function<void(int64_t)> at_game_frame = {}, bool resets = false) {
    s.map = b.map;
    RunOptions ro;
    ro.frames = frames;
    const GameEntry* g = game_list[find_game(b.name)];
    const int64_t start = start_frames_for(g);
    int64_t frame = 0;
    if (at_game_frame) ro.on_frame = [&] {
        if (++frame > start) at_game_frame(frame - start);
    };
    RunResult r = run_game(b.name, galaxian_images(g, s, build_scramble_sound_program(snd)), ro);
    EXPECT_EQ(r.result, 0) << b.name << ": " << r.output;
    if (!resets) {
        EXPECT_EQ(r.frames_run, frames) << b.name;
    }
    return r;
}

// The reads step through the table: some rotation of it matches them all.
bool follows_table(const uint8_t* reads, const uint8_t* table) {
    for (int k = 0; k < 10; k++) {
        bool all = true;
        for (int i = 0; i < 11; i++) all = all && reads[i] == table[(k + i) % 10];
        if (all) return true;
    }
    return false;
}

TEST(ScrambleSound, TimerReads512CyclesApartStepThroughTheTableAlsoAfterAReset) {
    for (const SoundBoard* b : {&sound_boards[0], &sound_boards[2]}) {
        const uint8_t* table = b == &sound_boards[2] ? frogger_timer_table : scramble_timer_table;
        const ScrambleSoundRam ram = scramble_sound_ram(*b->sound);
        ScrambleSound snd;
        snd.map = b->sound;
        uint8_t first[11] = {};
        RunResult r = run_sound(*b, {}, snd, 20, [&](int64_t f) {
            if (f != 5) return;
            uint8_t* audio = memory_region_base(MEMREGION_CPU2);
            std::memcpy(first, audio + ram.timer, 11);
            std::memset(audio + ram.timer, 0xEE, 11);
            request_machine_reset();
        }, true);
        uint8_t second[11];
        for (int i = 0; i < 11; i++) second[i] = r.cpu_mem(1, static_cast<uint32_t>(ram.timer + i));
        EXPECT_TRUE(follows_table(first, table)) << b->name;
        EXPECT_TRUE(follows_table(second, table)) << b->name << " after the reset";
        EXPECT_EQ(first[10], first[0]) << b->name;
        EXPECT_EQ(second[10], second[0]) << b->name;
    }
}

// Triggers written between frames: each rising edge (or, for hotshock, each
// write) is one audio interrupt.
TEST(ScrambleSound, TriggerHandlersRaiseOneInterruptPerEdge) {
    struct Case {
        void (*handler)(uint32_t, uint32_t);
        std::vector<uint8_t> writes;
        int interrupts;
    };
    const Case cases[] = {
        {scramble_sound_irq_w, {0, 8, 8}, 1},   {scramble_sound_irq_w, {0, 8, 0, 8}, 2},
        {scramble_sound_irq_w, {0, 7, 0xF7}, 0}, {hotshock_sound_irq_w, {8, 8}, 2},
        {hotshock_sound_irq_w, {0, 0, 0}, 3},   {frogger_sound_irq_w, {0, 8, 8, 0, 8}, 2},
        {amidar_sound_irq_w, {0, 1, 1}, 1},     {amidar_sound_irq_w, {0, 1, 0, 1, 8}, 2},
    };
    for (const Case& c : cases) {
        const SoundBoard& b = sound_boards[0];
        RunResult r = run_sound(b, {}, {}, 20, [&](int64_t f) {
            const size_t k = static_cast<size_t>(f - 5);
            if (f >= 5 && k < c.writes.size()) c.handler(0, c.writes[k]);
        });
        const ScrambleSoundRam ram = scramble_sound_ram(*b.sound);
        EXPECT_EQ(r.cpu_mem(1, ram.irq_count), c.interrupts) << c.writes.size() << " writes";
    }
}

// The game program writes the latch, then 0 and the trigger bit: the audio
// program takes one interrupt and reads the latch through the AY-3-8910.
TEST(ScrambleSound, GameCpuCommandReachesTheAudioProgram) {
    for (const SoundBoard& b : sound_boards) {
        GalaxianScene s;
        s.pokes = {{b.latch, 0x5A}, {b.trigger, 0}, {b.trigger, b.trigger_bit}};
        ScrambleSound snd;
        snd.map = b.sound;
        RunResult r = run_sound(b, s, snd, 10);
        const ScrambleSoundRam ram = scramble_sound_ram(*b.sound);
        EXPECT_EQ(r.cpu_mem(1, ram.irq_count), 1) << b.name;
        EXPECT_EQ(r.cpu_mem(1, ram.latch), 0x5A) << b.name;
    }
}

TEST(ScrambleSound, ToneHasThePeriodItsRegistersAskFor) {
    for (const SoundBoard& b : sound_boards)
        for (uint16_t period : {100, 250}) {
            ScrambleSound snd;
            snd.map = b.sound;
            snd.period = period;
            RunResult r = run_sound(b, {}, snd, 30);
            ASSERT_GT(r.pcm_rate, 0);
            const double want = r.pcm_rate * 16.0 * period / 1789750.0;  // samples per cycle
            const std::vector<int16_t> ac = ac_part(r.pcm, r.pcm.size() / 2);
            EXPECT_NEAR(mean_period(ac, 0, ac.size()), want, want * 0.02) << b.name;
        }
}

// 0x9000 switches all six filters off, 0x9FFF all on with both capacitors: a
// high tone comes out weaker.
TEST(ScrambleSound, FiltersWeakenAHighTone) {
    for (const SoundBoard* b : {&sound_boards[0], &sound_boards[1], &sound_boards[3]}) {
        double level[2];
        for (int on = 0; on < 2; on++) {
            ScrambleSound snd;
            snd.map = b->sound;
            snd.period = 40;
            snd.filter_offset = on ? 0xFFF : 0;
            RunResult r = run_sound(*b, {}, snd, 20);
            level[on] = rms(ac_part(r.pcm, r.pcm.size() / 2));
        }
        EXPECT_GT(level[0], 100) << b->name;
        // Amidar's board has no filter latch: both the same.
        if (b == &sound_boards[3]) {
            EXPECT_NEAR(level[1], level[0], level[0] * 0.01);
        } else {
            EXPECT_LT(level[1], level[0] * 0.7) << b->name;
        }
    }
}

// The filter latch's address bits switch capacitors onto the AY channels'
// RC filters (1 k || 5.1 k), two bits a channel: the first 220 nF, the second
// 47 nF; chip 0's channel A has offset bits 6-7, chip 1's bits 0-1. The tone
// plays on channel A of the chip at ports 0x40/0x80 (chip 0 on Scramble,
// chip 1 on Super Cobra); a 1.5 kHz tone keeps the filter's gain of its level.
TEST(ScrambleSound, EachFilterBitSwitchesItsCapacitor) {
    struct Board {
        const SoundBoard* board;
        int shift;  // of the tone channel's two bits
    };
    struct Case {
        int32_t bits;  // at the shift; -1: every other channel's bits
        double farads;
    };
    const Case cases[] = {{0, 0}, {1, 220e-9}, {2, 47e-9}, {3, 267e-9}, {-1, 0}};
    const uint16_t period = 75;
    const double hz = 1789750.0 / (16 * period);
    for (const Board& b : {Board{&sound_boards[0], 6}, Board{&sound_boards[1], 0}}) {
        FilterShares shares(hz, 1000, 5100, 0);
        for (const Case& c : cases) {
            stream_rc_filters_reset();
            ScrambleSound snd;
            snd.map = b.board->sound;
            snd.period = period;
            snd.filter_offset = c.bits < 0 ? 0xFFF & ~(3 << b.shift) : c.bits << b.shift;
            RunResult r = run_sound(*b.board, {}, snd, 24);
            ASSERT_GT(r.pcm_rate, 0);
            EXPECT_TRUE(shares(r.pcm, r.pcm_rate, c.farads, c.bits == 0))
                << b.board->name << " offset " << std::hex << snd.filter_offset;
        }
    }
}

}  // namespace
