// Whole-machine speed of the K007121 and K007342 boards (Contra, Combat
// School, Rock 'n Rage): the main CPU fills its layers and sprite lists,
// the sound CPU keys a tone after a command; run headless through the
// launcher with frame skipping and throttling off and sound on, reported
// as emulated frames per second.
#include <benchmark/benchmark.h>

#include "bench_frames.h"

#include "../tests/support/board_harness.cpp"
#include "../tests/support/combatsc_scenes.cpp"
#include "../tests/support/contra_scenes.cpp"
#include "../tests/support/m6809_board_scene.cpp"
#include "../tests/support/m6809_emitter.cpp"
#include "../tests/support/rockrage_scenes.cpp"
#include "../tests/support/startup_keys.cpp"
#include "../tests/support/z80_emitter.cpp"

namespace {

using vt::M6809Step;
using vt::step_write;

// A braced list passed as s lives in a temporary vector, which is fine because the steps are
// copied before the call returns.
void add(std::vector<M6809Step>& to, const std::vector<M6809Step>& s) { to.insert(to.end(), s.begin(), s.end()); }

void BM_ContraFrames(benchmark::State& state) {
    vt::ContraScene s;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col += 2) {
            add(s.main_steps, vt::contra_cell(0x4000, col, row, static_cast<uint8_t>(1 + (row + col) % 9),
                                              static_cast<uint8_t>(row % 8)));
            // The second area is filled at odd columns on every third row, 11 rows of 16 cells, so
            // its 176 cells fall between the even columns of the first.
            if (row % 3 == 0) add(s.main_steps, vt::contra_cell(0x2000, col + 1, row, 0x05, 0x01));
        }
    for (int i = 0; i < 40; i++)
        add(s.main_steps, vt::contra_bytes(static_cast<uint16_t>(0x3000 + 5 * i),
                                           {static_cast<uint8_t>(i), static_cast<uint8_t>(i << 4),
                                            static_cast<uint8_t>(20 + 5 * i), static_cast<uint8_t>(10 + 5 * i), 0}));
    add(s.main_steps, {step_write(0x0003, 0x08), step_write(0x0063, 0x08), step_write(0x0060, 3)});
    // The late list repeats the 0x0003 write with the same value, but changes 0x0060 from 3 to 7,
    // which adds bit 2.
    s.main_late = {step_write(0x0003, 0x08), step_write(0x0060, 7)};
    // Queues the register number at 0x2000 and then its data at 0x2001, in the sound interrupt
    // list. The two must stay together, since the data goes to the register named just before it.
    auto ym = [&s](uint8_t reg, uint8_t data) {
        s.sound_irq_steps.push_back(step_write(0x2000, reg));
        s.sound_irq_steps.push_back(step_write(0x2001, data));
    };
    ym(0x20, 0xC7);
    ym(0x28, 0x4A);
    for (uint8_t op : {0, 8, 16, 24}) {
        ym(static_cast<uint8_t>(0x40 + op), 1);
        ym(static_cast<uint8_t>(0x60 + op), op == 24 ? 0 : 0x7F);
        ym(static_cast<uint8_t>(0x80 + op), 0x1F);
    }
    ym(0x08, 0x78);
    add(s.main_steps, {step_write(0x001C, 1), step_write(0x001A, 0)});
    benchframes::run_frames(state, "contra", vt::contra_images(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_ContraFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CombascFrames(benchmark::State& state) {
    vt::CombatscScene s;
    add(s.main_steps, {step_write(0x040C, 0x21), step_write(0x0001, 0x08)});
    // Both passes write the same address ranges, so the page must be chosen through 0x0410 first:
    // 0x00, then 0x40. Starting col at page puts page 0 on even columns and page 1 on odd ones.
    for (int page = 0; page < 2; page++) {
        s.main_steps.push_back(step_write(0x0410, static_cast<uint8_t>(page << 6)));
        for (int row = 0; row < 32; row++)
            for (int col = page; col < 32; col += 2) {
                // i addresses the cell's attribute, and its code lies 0x400 higher. Row 5, column
                // 3 gives 0x20A3: code 1 + 8 % 9 = 9 goes to 0x24A3 and attribute 0x10 to 0x20A3,
                // without 0x40 because 3 divides the column.
                const uint16_t i = static_cast<uint16_t>(0x2000 + row * 32 + col);
                add(s.main_steps, {step_write(static_cast<uint16_t>(i + 0x400), static_cast<uint8_t>(1 + (row + col) % 9)),
                                   step_write(i, static_cast<uint8_t>((row % 4) << 4 | (col % 3 ? 0x40 : 0)))});
            }
        for (int k = 0; k < 30; k++)
            add(s.main_steps, {step_write(static_cast<uint16_t>(0x3000 + 5 * k), static_cast<uint8_t>(k)),
                               step_write(static_cast<uint16_t>(0x3002 + 5 * k), static_cast<uint8_t>(30 + 6 * k)),
                               step_write(static_cast<uint16_t>(0x3003 + 5 * k), static_cast<uint8_t>(7 * k))});
        s.main_steps.push_back(step_write(0x0003, 0x08));
    }
    // The loop ends with page 1 chosen, so 0x0410 is set back to 0 before the writes that follow.
    s.main_steps.push_back(step_write(0x0410, 0x00));
    for (int row = 2; row < 30; row += 2) s.main_steps.push_back(step_write(static_cast<uint16_t>(0x0040 + row), 1));
    for (uint8_t reg : {0x00, 0x01, 0x07, 0x08}) {
        s.sound_on_1.push_back(step_write(0xE000, reg));
        // The nested choice pairs each register with its value: 0 gets 0, 1 gets 1, 7 gets 0x3E
        // and 8 gets 0x0F. A register added to the list would get 0 unless it is given a case
        // here.
        s.sound_on_1.push_back(step_write(0xE001, reg == 0x01 ? 1 : reg == 0x07 ? 0x3E : reg == 0x08 ? 0x0F : 0));
    }
    add(s.sound_on_1, {step_write(0xC000, 1), step_write(0xA000, 0), step_write(0x9000, 2)});
    add(s.main_steps, {step_write(0x0414, 1), step_write(0x0418, 0)});
    // The set name is combasc, while the scene helpers are spelled combatsc.
    benchframes::run_frames(state, "combasc", vt::combatsc_images(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CombascFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RockrageFrames(benchmark::State& state) {
    vt::RockrageScene s;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 64; col += 2) {
            add(s.main_steps, vt::rockrage_cell(0, col, row, static_cast<uint8_t>(1 + (row + col) % 9),
                                                static_cast<uint8_t>((row % 4) | (col % 5 == 0 ? 0x80 : 0))));
            if (row % 3 == 0) add(s.main_steps, vt::rockrage_cell(1, col + 1, row, 0x05, 0x02));
        }
    for (int i = 0; i < 40; i++)
        add(s.main_steps, vt::rockrage_sprite(i, static_cast<uint8_t>(256 - 30 - 5 * i), static_cast<uint8_t>(i),
                                              0, static_cast<uint8_t>(10 + 5 * i), static_cast<uint8_t>((i % 3) << 4),
                                              i % 4 ? 0x80 : 0x60));
    add(s.main_steps, {step_write(0x2600 + 2, 0x14), step_write(0x2600 + 0, 0x02)});
    // Sixty-four writes land eight bytes apart, from 0x2200 to 0x23F8, with values 0 to 63: n = 12
    // stores 3 at 0x2218.
    for (int n = 0; n < 256; n += 4) s.main_steps.push_back(step_write(static_cast<uint16_t>(0x2200 + 2 * n), static_cast<uint8_t>(n / 4)));
    auto ym = [&s](uint8_t reg, uint8_t data) {
        s.sound_irq_steps.push_back(step_write(0x6000, reg));
        s.sound_irq_steps.push_back(step_write(0x6001, data));
    };
    ym(0x20, 0xC7);
    ym(0x28, 0x4A);
    for (uint8_t op : {0, 8, 16, 24}) {
        ym(static_cast<uint8_t>(0x40 + op), 1);
        ym(static_cast<uint8_t>(0x60 + op), op == 24 ? 0 : 0x7F);
        ym(static_cast<uint8_t>(0x80 + op), 0x1F);
    }
    ym(0x08, 0x78);
    // The 2 is written to 0x2000 before 0x4000 goes to 1 and back to 0, so it is in place for the
    // whole pulse.
    add(s.sound_irq_steps, {step_write(0x2000, 2), step_write(0x4000, 1), step_write(0x4000, 0)});
    s.main_steps.push_back(step_write(0x2E80, 1));
    benchframes::run_frames(state, "rockrage", vt::rockrage_images(s), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_RockrageFrames)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
