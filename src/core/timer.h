// Timers and CPU scheduling. Emulated time is the time the CPUs have run:
// each CPU keeps a local time advanced by the cycles its core executes, and
// timers are points on the same time line. The scheduler grants slices so that
// no CPU runs past the first timer, then fires the timers that are due.
// Times are seconds kept relative to a base that moves by whole seconds.
#pragma once
#include <cstdint>

constexpr double TIME_NEVER = 1.0e30;

// Convenient conversions of durations to seconds.
constexpr double TIME_IN_HZ(double hz) { return 1.0 / hz; }
constexpr double TIME_IN_SEC(double s) { return s; }
constexpr double TIME_IN_MSEC(double ms) { return ms * (1.0 / 1000.0); }
constexpr double TIME_IN_USEC(double us) { return us * (1.0 / 1000000.0); }
constexpr double TIME_IN_NSEC(double ns) { return ns * (1.0 / 1000000000.0); }
constexpr double TIME_NOW = 0.0;

using TimerCallback = void (*)(int32_t parameter);

struct TimerEntry {
    TimerEntry* next;
    TimerEntry* prev;
    TimerCallback callback;
    int32_t parameter;
    int32_t enabled;
    double period;   // 0 for a one-shot timer
    double start;    // relative to the base time
    double expire;   // relative to the base time
};

// Timers the boards may hold at once; the machine's own (the frame, the time
// slices, each CPU's interrupts, the sound update) come from entries of
// their own, so no number of a board's pending timers can take them away.
constexpr int MAX_TIMERS = 256;
constexpr int MACHINE_TIMERS = 24;

// Suspension reasons.
constexpr int32_t SUSPEND_HALTED = 1;
constexpr int32_t SUSPEND_IN_RESET = 2;
constexpr int32_t SUSPEND_WAITING = 8;
constexpr int32_t SUSPEND_DISABLED = 16;
constexpr int32_t SUSPEND_ANY = -1;

struct CpuTiming {
    int32_t* icount;
    void (*burn)(int32_t cycles);
    int32_t index;
    int32_t suspended;        // reason bits; 0 = runnable
    int32_t trigger;          // what ends SUSPEND_WAITING
    int32_t nocount;          // 1 while held
    int32_t lost;             // cycles cut away from the current slice
    double time;              // local time, relative to the base time
    double sec_to_cycles;
    double cycles_to_sec;
    double overclock;         // clock scale
};

extern double cpu_cycles_per_second[8];
extern double cpu_seconds_per_cycle[8];

// Time.
double timer_current_time();
double timer_time_to_expiry(TimerEntry* timer);
double timer_time_since_start(TimerEntry* timer);
double timer_fire_time(TimerEntry* timer);
double timer_start_time(TimerEntry* timer);

// Timers. The arm operations return null when every timer of the pool is in
// use (the refusal is logged and counted, see timer_arm_failures).
TimerEntry* timer_arm_once(double seconds, int32_t parameter, TimerCallback callback);
// Calls `callback(parameter)` at the present time, after what runs now, as a
// timer armed for TIME_NOW would (from a CPU slice: once the slice ends).
// False when that needed a timer and none was free.
bool timer_call_now(int32_t parameter, TimerCallback callback);
TimerEntry* timer_arm_repeating(double period, int32_t parameter, TimerCallback callback);
// The same for the machine's own timers (at most MACHINE_TIMERS at once).
TimerEntry* machine_timer_arm_once(double seconds, int32_t parameter, TimerCallback callback);
TimerEntry* machine_timer_arm_repeating(double period, int32_t parameter, TimerCallback callback);
void timer_rearm(TimerEntry* timer, double seconds);
int32_t timer_enable(TimerEntry* timer, int32_t enabled);
void timer_release(TimerEntry* timer);

// Arm requests refused because the pool was exhausted, since the last
// timer_system_init.
int32_t timer_arm_failures();

// CPU scheduling.
void timer_system_init();
int32_t timer_schedule_cpu(int32_t* cpu, int32_t* cycles);
void timer_update_cpu(int32_t cpu, int32_t ran);
// Runs the CPUs slice by slice as timer_schedule_cpu, a slice and
// timer_update_cpu would, until `stop` or `stop_too` is set (checked after
// every pick).
void timer_run_cpus(const int32_t& stop, const int32_t& stop_too);
void timer_cpu_suspend_reason(int32_t cpu, int32_t suspend, int32_t reasons);
void timer_hold_cpu(int32_t cpu, int32_t hold, int32_t reasons);
void timer_suspend_cpu_until_trigger(int32_t cpu, int32_t trigger);
void timer_hold_cpu_until_trigger(int32_t cpu, int32_t trigger);
void timer_signal_trigger(int32_t trigger);
int32_t timer_cpu_is_suspended(int32_t cpu, int32_t reasons);
int32_t timer_cpu_is_held(int32_t cpu, int32_t reasons);
void timer_set_clock_scale(int32_t cpu, double scale);
double timer_clock_scale(int32_t cpu);

// Read-only views for the frame timing and tests.
double timer_base_time();
double timer_cpu_local_time(int32_t cpu);
