// Timers and CPU scheduling. Timers come from a fixed pool of 256 entries: a
// singly linked free list and a doubly linked active list sorted by expiry.
// Each CPU has a local time advanced by the cycles it runs; the scheduler
// grants slices up to the first timer and fires the timers that are due once
// every runnable CPU has reached them. All times are relative to a base time
// that moves by whole seconds, so that small periods keep their precision.
#include "core/timer.h"

#include <climits>

#include "core/cpuintrf.h"
#include "core/cpuslice.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/profiler.h"

double cpu_cycles_per_second[8];
double cpu_seconds_per_cycle[8];

namespace {

// The boards' MAX_TIMERS and the machine's own MACHINE_TIMERS in one pool.
constexpr int POOL_TIMERS = MAX_TIMERS + MACHINE_TIMERS;
TimerEntry timer_pool[POOL_TIMERS];
// While an entry is in the active list: 1 a board's, 2 the machine's.
uint8_t timer_in_use[POOL_TIMERS];
int32_t board_timers_in_use = 0;
TimerEntry* timer_head = nullptr;
TimerEntry* timer_free_head = nullptr;

double base_time = 0.0;
double slice_end = 0.0;

TimerEntry* firing_timer = nullptr;
int32_t firing_rearmed = 0;
int32_t firing_released = 0;

int32_t arm_failures = 0;

// Zero-time calls made from a timer's callback that would have fired as the
// very next timer (see timer_call_now): run, in order, as soon as the timer
// that made them is done with, without taking a timer from the pool.
struct NowCall {
    TimerCallback callback;
    int32_t parameter;
};
constexpr int MAX_NOW_CALLS = 8;
NowCall now_calls[MAX_NOW_CALLS];
int32_t now_call_count = 0;

CpuTiming cpu_timing[8];
CpuTiming* active_timing = nullptr;
CpuTiming* pick_cursor = nullptr;
CpuTiming* last_timing = nullptr;
int32_t timing_count = 0;  // CPUs scheduled: last_timing - cpu_timing + 1, or 0
uint32_t trigger_set = 0;  // bit n: CPU n has a trigger (its `trigger` is not 0)
uint32_t suspended_set = 0;  // bit n: CPU n is suspended (its `suspended` is not 0)

void mark(uint32_t& set, int32_t cpu, bool on) {
    if (on)
        set |= 1u << cpu;
    else
        set &= ~(1u << cpu);
}

void set_suspended(CpuTiming& c, int32_t reasons) {
    c.suspended = reasons;
    mark(suspended_set, c.index, reasons != 0);
}

void set_trigger(int32_t cpu, int32_t trigger) {
    cpu_timing[cpu].trigger = trigger;
    mark(trigger_set, cpu, trigger != 0);
}

int32_t slot_clock(int i) { return Machine->drv ? Machine->drv->cpu[i].clock : 0; }

bool valid_timer(TimerEntry* t) {
    if (!t || t < timer_pool || t >= timer_pool + POOL_TIMERS) return false;
    return timer_in_use[t - timer_pool] != 0;
}

double sort_key(const TimerEntry* t) { return t->enabled ? t->expire : TIME_NEVER; }

// The first timer's expiry (TIME_NEVER with none), kept up to date by
// everything that changes the first timer or its expiry, as it is read
// before every slice.
double first_key = TIME_NEVER;

void refresh_first_key() { first_key = timer_head ? sort_key(timer_head) : TIME_NEVER; }

double first_expiry() { return first_key; }

// The relative current time.
double now() {
    if (active_timing) {
        int32_t left = active_timing->lost + *active_timing->icount;
        if (left > 0) return slice_end - left * active_timing->cycles_to_sec;
    }
    return slice_end;
}

void list_remove(TimerEntry* t) {
    if (t->prev)
        t->prev->next = t->next;
    else
        timer_head = t->next;
    if (t->next) t->next->prev = t->prev;
    t->next = t->prev = nullptr;
    refresh_first_key();
}

// Entries of the same expiry (within 1 ns) keep their order of insertion.
void list_insert_sorted(TimerEntry* t) {
    double key = sort_key(t);
    TimerEntry* last = nullptr;
    for (TimerEntry* p = timer_head; p; last = p, p = p->next) {
        if (sort_key(p) - key > 1e-9) {
            t->prev = p->prev;
            t->next = p;
            if (p->prev)
                p->prev->next = t;
            else
                timer_head = t;
            p->prev = t;
            return;
        }
    }
    t->prev = last;
    t->next = nullptr;
    if (last)
        last->next = t;
    else
        timer_head = t;
}

void list_insert(TimerEntry* t) {
    list_insert_sorted(t);
    refresh_first_key();
}

// Whether taking `t` out and sorting it back in would put it where it is:
// nothing before it sorts after it, and the entry after it does.
bool stays_in_place(const TimerEntry* t) {
    const double key = sort_key(t);
    if (t->next && !(sort_key(t->next) - key > 1e-9)) return false;
    for (const TimerEntry* p = timer_head; p != t; p = p->next)
        if (sort_key(p) - key > 1e-9) return false;
    return true;
}

// Takes `n` cycles off the running slice: the clock books them as lost and
// they come off the slice's grant, so that neither the CPU's local time nor
// its cycle total counts cycles that never ran.
void cut_active_slice(CpuTiming* c, int32_t n) {
    c->lost += n;
    cycles_granted -= n;
    if (c->burn)
        c->burn(n);
    else
        *c->icount -= n;
}

// A timer armed to expire before the running slice ends shortens the slice.
void cut_slice(double expire, bool zero_duration) {
    if (!active_timing || !(expire < slice_end)) return;
    CpuTiming* c = active_timing;
    int32_t cycles_left = 0;
    if (!zero_duration) {
        double c2 = (expire - now()) * c->sec_to_cycles;
        cycles_left = (c2 >= static_cast<double>(INT_MAX - 1)) ? INT_MAX - 1 : static_cast<int32_t>(c2);
        cycles_left += 1;
    }
    int32_t excess = *c->icount - cycles_left;
    if (excess >= 1) cut_active_slice(c, excess);
}

// `machine`: one of the machine's own timers, which never wait on the boards'.
TimerEntry* arm(double seconds, double period, int32_t parameter, TimerCallback callback, bool machine = false) {
    TimerEntry* t = timer_free_head;
    if (!t || (!machine && board_timers_in_use >= MAX_TIMERS)) {
        arm_failures++;
        logerror("timer: all %d timers are in use, arm request refused\n", machine ? POOL_TIMERS : MAX_TIMERS);
        return nullptr;
    }
    timer_free_head = t->next;
    timer_in_use[t - timer_pool] = machine ? 2 : 1;
    if (!machine) board_timers_in_use++;
    double n = now();
    t->callback = callback;
    t->parameter = parameter;
    t->enabled = 1;
    t->period = period;
    t->start = n;
    t->expire = n + seconds;
    list_insert(t);
    cut_slice(t->expire, seconds == 0.0);
    return t;
}

// Picks the CPU that runs up to the target time next (in line: it runs
// before every slice).
inline __attribute__((always_inline)) int32_t pick_cpu(int32_t* cpu, int32_t* cycles, double target) {
    if (!last_timing) return 0;
    CpuTiming* c = pick_cursor;
    const int32_t count = timing_count;
    for (int32_t i = 0; i < count; i++) {
        c = (c == last_timing) ? &cpu_timing[0] : c + 1;
        if (c->suspended == 0 && c->time < target) {
            pick_cursor = c;
            double wanted = (target - c->time) * c->sec_to_cycles;
            int32_t n = wanted >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int32_t>(wanted);
            if (n > 0) {
                active_timing = c;
                slice_end = c->time + n * c->cycles_to_sec;
                *cpu = c->index;
                *cycles = n;
                return 1;
            }
            break;
        }
    }
    // Nobody runs before the target: suspended CPUs skip the time.
    for (uint32_t m = suspended_set; m; m &= m - 1) {
        CpuTiming& t = cpu_timing[__builtin_ctz(m)];
        if (!t.nocount) {
            t.time = target;
            t.lost = 0;
        }
    }
    return 0;
}

bool valid_cpu(int32_t cpu) { return static_cast<uint32_t>(cpu) < static_cast<uint32_t>(timing_count); }

}  // namespace

// ---------------------------------------------------------------------------
// Time.

double timer_current_time() { return base_time + now(); }
double timer_time_to_expiry(TimerEntry* t) { return t ? t->expire - now() : TIME_NEVER; }
double timer_time_since_start(TimerEntry* t) { return t ? now() - t->start : 0.0; }
double timer_fire_time(TimerEntry* t) { return t ? base_time + t->expire : TIME_NEVER; }
double timer_start_time(TimerEntry* t) { return t ? base_time + t->start : 0.0; }
double timer_base_time() { return base_time; }
double timer_cpu_local_time(int32_t cpu) { return valid_cpu(cpu) ? cpu_timing[cpu].time : 0.0; }

// ---------------------------------------------------------------------------
// Timers.

// A zero-time timer armed from a timer's callback (no CPU running) sorts
// right after that timer when nothing else is due within the same
// nanosecond (entries of one expiry keep their order of insertion), so it
// fires next, once the firing timer is rearmed or released: the call is
// queued and made then, with the same effect and no timer taken. Anything
// armed meanwhile sorts after it either way. Otherwise a timer is armed.
bool timer_call_now(int32_t parameter, TimerCallback callback) {
    const TimerEntry* t = firing_timer;
    if (t && !active_timing && now_call_count < MAX_NOW_CALLS && t == timer_head &&
        !(sort_key(t) - slice_end > 1e-9) && (!t->next || sort_key(t->next) - slice_end > 1e-9)) {
        now_calls[now_call_count++] = NowCall{callback, parameter};
        return true;
    }
    return arm(TIME_NOW, 0.0, parameter, callback) != nullptr;
}

TimerEntry* timer_arm_once(double seconds, int32_t parameter, TimerCallback callback) {
    return arm(seconds, 0.0, parameter, callback);
}

TimerEntry* timer_arm_repeating(double period, int32_t parameter, TimerCallback callback) {
    return arm(period, period, parameter, callback);
}

TimerEntry* machine_timer_arm_once(double seconds, int32_t parameter, TimerCallback callback) {
    return arm(seconds, 0.0, parameter, callback, true);
}

TimerEntry* machine_timer_arm_repeating(double period, int32_t parameter, TimerCallback callback) {
    return arm(period, period, parameter, callback, true);
}

void timer_rearm(TimerEntry* t, double seconds) {
    if (!valid_timer(t)) return;
    double n = now();
    t->start = n;
    t->expire = n + seconds;
    list_remove(t);
    list_insert(t);
    cut_slice(t->expire, seconds == 0.0);
    if (t == firing_timer) firing_rearmed = 1;
}

int32_t timer_enable(TimerEntry* t, int32_t enabled) {
    if (!valid_timer(t)) return 0;
    int32_t previous = t->enabled;
    t->enabled = enabled;
    list_remove(t);
    list_insert(t);
    return previous;
}

// Releasing an entry that is not armed (twice, say) does nothing, so an entry
// is never in both lists or twice in the free list. Releasing the timer whose
// callback is running is remembered: the scheduler then leaves it alone.
void timer_release(TimerEntry* t) {
    if (!valid_timer(t)) return;
    list_remove(t);
    if (timer_in_use[t - timer_pool] == 1) board_timers_in_use--;
    timer_in_use[t - timer_pool] = 0;
    t->next = timer_free_head;
    timer_free_head = t;
    if (t == firing_timer) firing_released = 1;
}

int32_t timer_arm_failures() { return arm_failures; }

// ---------------------------------------------------------------------------
// CPU scheduling.

void timer_system_init() {
    slice_end = 0.0;
    base_time = 0.0;
    firing_timer = nullptr;
    firing_rearmed = 0;
    firing_released = 0;
    arm_failures = 0;
    now_call_count = 0;

    board_timers_in_use = 0;
    for (int i = 0; i < POOL_TIMERS; i++) {
        timer_pool[i] = TimerEntry{};
        timer_pool[i].next = (i + 1 < POOL_TIMERS) ? &timer_pool[i + 1] : nullptr;
        timer_in_use[i] = 0;
    }
    timer_free_head = &timer_pool[0];
    timer_head = nullptr;
    first_key = TIME_NEVER;

    for (int i = 0; i < 8; i++) {
        cpu_timing[i] = CpuTiming{};
        cpu_cycles_per_second[i] = 0.0;
        cpu_seconds_per_cycle[i] = 0.0;
    }
    active_timing = nullptr;
    trigger_set = 0;
    suspended_set = 0;
    int32_t n = cpu_count < 0 ? 0 : (cpu_count > 8 ? 8 : cpu_count);
    last_timing = n > 0 ? &cpu_timing[n - 1] : nullptr;
    timing_count = n;
    pick_cursor = last_timing;

    for (int i = 0; i < n; i++) {
        CpuTiming& c = cpu_timing[i];
        const CpuCoreOps* ops = cpu_run_state[i].ops ? cpu_run_state[i].ops : &dummy_core_ops;
        c.icount = ops->icount;
        c.burn = ops->burn;
        c.index = i;
        set_suspended(c, SUSPEND_IN_RESET);
        c.overclock = ops->clock_scale;
        int32_t clock = slot_clock(i);
        c.sec_to_cycles = c.overclock * clock;
        c.cycles_to_sec = 1.0 / c.sec_to_cycles;
        cpu_cycles_per_second[i] = c.sec_to_cycles;
        cpu_seconds_per_cycle[i] = c.cycles_to_sec;
    }
}

namespace {

// A timer that has fired: rearmed by its period or released (unless its
// callback did either itself).
void finish_fired(TimerEntry* t) {
    if (firing_released || firing_rearmed) return;
    if (t->period > 0.0) {
        t->start = t->expire;
        t->expire += t->period;
        if (stays_in_place(t)) {
            refresh_first_key();
            return;
        }
        list_remove(t);
        list_insert(t);
    } else {
        timer_release(t);
    }
}

// The zero-time calls the last callback made, as the timers they stand for
// would have fired: next, in order, each with the flags of a firing timer
// cleared (a call has no timer of its own to rearm or release).
void run_now_calls() {
    for (int32_t i = 0; i < now_call_count; i++) {
        firing_rearmed = 0;
        firing_released = 0;
        profiler_section_mark_fast(PROFILER_TIMER_CALLBACK);
        now_calls[i].callback(now_calls[i].parameter);
        profiler_section_mark_fast(PROFILER_END);
    }
    now_call_count = 0;
}

// Every runnable CPU has reached the first timer: the timers due fire, and
// the pick starts again from the first CPU. Out of line, so that a pick that
// finds a CPU at once saves no registers for it.
__attribute__((noinline)) int32_t fire_timers_and_pick(int32_t* cpu, int32_t* cycles) {
    // Timers at TIME_NEVER (and disabled ones, sorted there) never fire.
    double target = first_expiry();
    while (target < TIME_NEVER && timer_head && sort_key(timer_head) <= target) {
        TimerEntry* t = timer_head;
        slice_end = t->expire;
        firing_rearmed = 0;
        firing_released = 0;
        if (t->callback) {
            firing_timer = t;
            profiler_section_mark_fast(PROFILER_TIMER_CALLBACK);
            t->callback(t->parameter);
            profiler_section_mark_fast(PROFILER_END);
            firing_timer = nullptr;
        }
        finish_fired(t);
        if (now_call_count) run_now_calls();
    }

    pick_cursor = last_timing;
    return pick_cpu(cpu, cycles, first_expiry());
}

// The CPU that runs next and its cycles, firing the timers that are due
// first when every CPU has reached them.
inline __attribute__((always_inline)) int32_t schedule(int32_t* cpu, int32_t* cycles) {
    return pick_cpu(cpu, cycles, first_expiry()) || fire_timers_and_pick(cpu, cycles);
}

// The CPU that ran a slice: its time moves on by the cycles it ran (less
// those cut away); once past a whole second, every time moves back by one.
inline __attribute__((always_inline)) void update_cpu(int32_t cpu, int32_t ran) {
    if (!valid_cpu(cpu)) return;
    CpuTiming* c = &cpu_timing[cpu];
    if (c->suspended == 0) {
        c->time += (ran - c->lost) * c->cycles_to_sec;
        c->lost = 0;
    }
    if (__builtin_expect(c->time >= 1.0, 0)) {
        for (CpuTiming* p = cpu_timing; p <= last_timing; p++) p->time -= 1.0;
        for (TimerEntry* t = timer_head; t; t = t->next) {
            t->start -= 1.0;
            t->expire -= 1.0;
        }
        refresh_first_key();
        base_time += 1.0;
    }
    slice_end = c->time;
    active_timing = nullptr;
}

}  // namespace

int32_t timer_schedule_cpu(int32_t* cpu, int32_t* cycles) { return schedule(cpu, cycles); }

void timer_update_cpu(int32_t cpu, int32_t ran) { update_cpu(cpu, ran); }

namespace {

// One step of the run loop: the next CPU picked (firing the timers that are
// due first when every CPU has reached them), its slice run and its time
// moved on. `profiled`: with the profiler's sections marked.
template <bool profiled>
inline __attribute__((always_inline)) void run_step() {
    if (profiled) profiler_section_mark(PROFILER_EXTRA);
    int32_t cpu, cycles;
    if (schedule(&cpu, &cycles))
        update_cpu(cpu, cpu_slice<profiled ? SliceProfiling::marked : SliceProfiling::unmarked>(cpu, cycles));
    if (profiled) profiler_section_mark_fast(PROFILER_END);
}

}  // namespace

// Pick, slice and update in one loop, so that a slice costs no calls but the
// memory switch and the core's. The profiler is looked at once a step: one
// that starts in the middle of a step counts from the next.
void timer_run_cpus(const int32_t& stop, const int32_t& stop_too) {
    do {
        if (__builtin_expect(profiler_running, 0))
            run_step<true>();
        else
            run_step<false>();
    } while (!stop && !stop_too);
}

void timer_cpu_suspend_reason(int32_t cpu, int32_t suspend, int32_t reasons) {
    if (!valid_cpu(cpu)) return;
    CpuTiming* c = &cpu_timing[cpu];
    int32_t old = c->suspended;
    int32_t old_nocount = c->nocount;
    set_suspended(*c, suspend ? (old | reasons) : (old & ~reasons));
    c->nocount = 0;

    if (c == active_timing && old == 0 && c->suspended != 0) {
        // Stop the running CPU after its current instruction.
        int32_t left = c->lost + *c->icount;
        if (left > 0) slice_end -= left * c->cycles_to_sec;
        c->lost = 0;
        c->time = slice_end;
        // The rest of the grant is not run (the lost part already came off).
        if (*c->icount > 0) cycles_granted -= *c->icount;
        if (c->burn)
            c->burn(*c->icount);
        else
            *c->icount = 0;
    } else if (old != 0 && c->suspended == 0 && !old_nocount) {
        // A resumed CPU skips the time it missed.
        double n = now();
        if (n > c->time) c->time = n;
        c->lost = 0;
    }
}

void timer_hold_cpu(int32_t cpu, int32_t hold, int32_t reasons) {
    if (!valid_cpu(cpu)) return;
    timer_cpu_suspend_reason(cpu, hold, reasons);
    if (hold) cpu_timing[cpu].nocount = 1;
}

void timer_suspend_cpu_until_trigger(int32_t cpu, int32_t trigger) {
    if (!valid_cpu(cpu)) return;
    timer_cpu_suspend_reason(cpu, 1, SUSPEND_WAITING);
    set_trigger(cpu, trigger);
}

void timer_hold_cpu_until_trigger(int32_t cpu, int32_t trigger) {
    if (!valid_cpu(cpu)) return;
    timer_hold_cpu(cpu, 1, SUSPEND_WAITING);
    set_trigger(cpu, trigger);
}

namespace {

// The CPUs waiting for `trigger` run again. Out of line, so that a trigger
// nobody waits for costs next to nothing.
__attribute__((noinline)) void release_waiting(int32_t trigger) {
    for (CpuTiming* c = cpu_timing; c <= last_timing; c++) {
        if (c->suspended && c->trigger == trigger) {
            timer_cpu_suspend_reason(c->index, 0, SUSPEND_WAITING);
            set_trigger(c->index, 0);
        }
    }
}

}  // namespace

void timer_signal_trigger(int32_t trigger) {
    if (active_timing && *active_timing->icount > 0) cut_active_slice(active_timing, *active_timing->icount);
    if (last_timing && trigger_set) release_waiting(trigger);
}

int32_t timer_cpu_is_suspended(int32_t cpu, int32_t reasons) {
    if (!valid_cpu(cpu)) return 0;
    return (cpu_timing[cpu].suspended & reasons) && !cpu_timing[cpu].nocount ? 1 : 0;
}

int32_t timer_cpu_is_held(int32_t cpu, int32_t reasons) {
    if (!valid_cpu(cpu)) return 0;
    return (cpu_timing[cpu].suspended & reasons) && cpu_timing[cpu].nocount ? 1 : 0;
}

void timer_set_clock_scale(int32_t cpu, double scale) {
    if (!valid_cpu(cpu)) return;
    CpuTiming& c = cpu_timing[cpu];
    c.overclock = scale;
    c.sec_to_cycles = scale * slot_clock(cpu);
    c.cycles_to_sec = 1.0 / c.sec_to_cycles;
    cpu_cycles_per_second[cpu] = c.sec_to_cycles;
    cpu_seconds_per_cycle[cpu] = c.cycles_to_sec;
}

double timer_clock_scale(int32_t cpu) { return valid_cpu(cpu) ? cpu_timing[cpu].overclock : 0.0; }
