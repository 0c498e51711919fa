// uPD4990A calendar clock, counted in frames. The time fields are BCD except
// the month (1-12) and the weekday (0-6); the serial order puts out seconds,
// minutes, hours and day (8 bits each), then the weekday and the month (4
// bits each) and the year (8 bits), each field low bit first.
//
// The TP output: the chip's serial commands set it to a square wave of 64,
// 256, 2,048 or 4,096 Hz, or to the interval timer's square wave of 1, 10,
// 30 or 60 seconds, which the interval commands reset, start and stop. Each
// wave starts low when its command comes and rises half a period later; its
// level is worked out from the emulated time when the 68000 reads it. Until
// the first such command the output toggles every frame. The register,
// time-set, time-read and test-mode commands are left out: the time moves
// through the control bytes below, as before.
#include "boardlogic/pd4990a.h"

#include <cmath>

#include "core/timer.h"

namespace {

Pd4990aTime clock_time{0, 0, 0, 1, 1, 0, 0};
int32_t frame_count = 0;
int32_t test_bit = 0;
int32_t data_bit = 0;
int32_t shift_position = 0;

// The chip's command lines (bits 0-2 of the control byte) and the command
// shifted in on CLK.
constexpr uint32_t DATA_IN = 1, CLK = 2, STB = 4;
uint32_t command_lines = 0;
uint32_t command_register = 0;

enum class TpSource : uint8_t { Frames, Square, Interval };
struct TpOutput {
    TpSource source = TpSource::Frames;
    double edges_per_second = 0.0;  // two a period
    double origin = 0.0;            // emulated time the count runs from, while it runs
    double counted = 0.0;           // time counted before the interval timer stopped
    bool running = true;
};
TpOutput tp;

void set_tp(TpSource source, double period) {
    tp.source = source;
    tp.edges_per_second = 2.0 / period;
    tp.origin = timer_current_time();
    tp.counted = 0.0;
    tp.running = true;
}

void run_command(uint32_t command) {
    static constexpr double square_hz[4] = {64.0, 256.0, 2048.0, 4096.0};
    static constexpr double interval_seconds[4] = {1.0, 10.0, 30.0, 60.0};
    switch (command) {
        case 0x4: case 0x5: case 0x6: case 0x7: set_tp(TpSource::Square, 1.0 / square_hz[command - 0x4]); break;
        case 0x8: case 0x9: case 0xA: case 0xB: set_tp(TpSource::Interval, interval_seconds[command - 0x8]); break;
        case 0xC:  // interval reset: the count starts again, the output low
            if (tp.source != TpSource::Interval) break;
            tp.counted = 0.0;
            tp.origin = timer_current_time();
            break;
        case 0xD:  // interval start
            if (tp.source != TpSource::Interval || tp.running) break;
            tp.origin = timer_current_time();
            tp.running = true;
            break;
        case 0xE:  // interval stop: the output keeps its level
            if (tp.source != TpSource::Interval || !tp.running) break;
            tp.counted += timer_current_time() - tp.origin;
            tp.running = false;
            break;
        default: break;
    }
}

int32_t tp_level() {
    double elapsed = tp.counted + (tp.running ? timer_current_time() - tp.origin : 0.0);
    if (elapsed < 0.0) elapsed = 0.0;
    return int32_t(int64_t(std::floor(elapsed * tp.edges_per_second)) & 1);
}

int32_t bcd_increment(int32_t v) {
    v++;
    if ((v & 0x0F) == 0x0A) v = (v & 0xF0) + 0x10;
    return v;
}

void next_day() {
    Pd4990aTime& t = clock_time;
    t.day = bcd_increment(t.day);
    t.weekday++;
    if (t.weekday == 7) t.weekday = 0;
    bool roll = false;
    switch (t.month) {
        case 1: case 3: case 5: case 7: case 8: case 10: case 12: roll = t.day == 0x32; break;
        case 4: case 6: case 9: case 11: roll = t.day == 0x31; break;
        case 2: {
            const int32_t year = (t.year >> 4) * 10 + (t.year & 0xF);
            roll = t.day == (year % 4 == 0 ? 0x30 : 0x29);
            break;
        }
        default: break;
    }
    if (!roll) return;
    t.day = 1;
    t.month++;
    if (t.month == 13) {
        t.month = 1;
        t.year = bcd_increment(t.year);
        if (t.year == 0xA0) t.year = 0;
    }
}

int32_t bit_at(int32_t position) {
    const Pd4990aTime& t = clock_time;
    if (position < 8) return (t.seconds >> position) & 1;
    if (position < 16) return (t.minutes >> (position - 8)) & 1;
    if (position < 24) return (t.hours >> (position - 16)) & 1;
    if (position < 32) return (t.day >> (position - 24)) & 1;
    if (position < 36) return (t.weekday >> (position - 32)) & 1;
    if (position < 40) return (t.month >> (position - 36)) & 1;
    return (t.year >> (position - 40)) & 1;
}

}  // namespace

void pd4990a_frame_tick() {
    Pd4990aTime& t = clock_time;
    test_bit ^= 1;
    if (++frame_count < 60) return;
    frame_count = 0;
    t.seconds = bcd_increment(t.seconds);
    if (t.seconds < 0x60) return;
    t.seconds = 0;
    t.minutes = bcd_increment(t.minutes);
    if (t.minutes < 0x60) return;
    t.minutes = 0;
    t.hours = bcd_increment(t.hours);
    if (t.hours < 0x24) return;
    t.hours = 0;
    next_day();
}

int32_t pd4990a_test_bit_r() { return tp.source == TpSource::Frames ? test_bit : tp_level(); }
int32_t pd4990a_data_bit_r() { return data_bit; }

void pd4990a_control_w(uint32_t, uint32_t data) {
    switch (data & 0xFF) {
        case 0:
            if (shift_position < 48) data_bit = bit_at(shift_position);
            break;
        case 2:
            if (shift_position < 48) shift_position++;  // past the last bit it stays put
            break;
        case 4: shift_position = 0; break;
        default: break;
    }
    const uint32_t lines = data & (DATA_IN | CLK | STB);
    const uint32_t rising = lines & ~command_lines;
    command_lines = lines;
    if (rising & CLK) command_register = (command_register >> 1) | ((lines & DATA_IN) << 3);
    if (rising & STB) run_command(command_register);
}

void pd4990a_start() {
    tp = TpOutput{};
    command_lines = command_register = 0;
}

void pd4990a_set_time(const Pd4990aTime& t) { clock_time = t; }
Pd4990aTime pd4990a_time() { return clock_time; }

void pd4990a_reset_persistent_state() {
    clock_time = {0, 0, 0, 1, 1, 0, 0};
    frame_count = test_bit = data_bit = shift_position = 0;
    pd4990a_start();
}
