// The CPU run loop and the video frame. run_cpu_loop repeats a reset sequence
// and an inner loop of time slices until the game ends; the frame is made of
// timers armed at every reset: the vblank ticks (interrupts and the screen
// update), the end of vblank (watchdog, frame count), the timeslice timer and
// the timed interrupts of each CPU.
#include "core/cpuexec.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/cpuslice.h"
#include "core/errorlog.h"
#include "core/fatal.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/profiler.h"
#include "core/sndintrf.h"
#include "core/timer.h"

#include "core/hiscore.h"

double refresh_period = 0.0;
double refresh_rate = 0.0;
TimerEntry* refresh_timer = nullptr;
double timeslice_period = 0.0;
TimerEntry* timeslice_timer = nullptr;
double scanline_period = 0.0;
double scanlines_per_second = 0.0;
int32_t vblank_multiplier = 1;
double vblank_period = 0.0;
TimerEntry* vblank_timer = nullptr;
int32_t vblank_countdown = 0;
int32_t in_vblank_flag = 0;
int32_t current_frame = 0;
int32_t watchdog_counter = -1;
int32_t quit_requested = 0;
int32_t reset_requested = 0;

namespace {

// Set once the high scores of the current reset period were saved, so that a
// reset and a quit (or two resets) in one frame save them only once.
bool hiscores_finished = false;
// Set while the CPUs have not yet been reset in this machine: the first reset
// gives every core a clean register set, a core that runs one CPU alone
// (and so keeps its registers in place) included, so that nothing, an
// interrupt input held at the end of the last game say, carries over.
bool contexts_fresh = false;

const MachineDescription& drv() { return *Machine->drv; }

float frames_per_second() { return drv().frames_per_second; }

double elapsed_in_frame() { return refresh_timer ? timer_time_since_start(refresh_timer) : 0.0; }

double active_cycles_per_second() { return cpu_cycles_per_second[active_cpu_num()]; }

void finish_hiscores() {
    if (hiscores_finished) return;
    hiscores_finished = true;
    hs_finish();
}

void free_context_buffers() {
    for (int i = 0; i < MAX_CPU_RUN; i++) {
        delete[] cpu_run_state[i].context;
        cpu_run_state[i].context = nullptr;
    }
}

// Whether two CPUs' rows work on one register record, so that each swaps
// its registers in and out: the same row, or rows of one source file unless
// both name records of their own that differ (copies of one core).
bool shares_registers(const CpuCoreOps* a, const CpuCoreOps* b, const char* a_source, const char* b_source) {
    if (a == b) return true;
    if (a->registers && b->registers) return a->registers == b->registers;
    return std::strcmp(a_source, b_source) == 0;
}

// Gives every CPU its register buffer, swap flag and line states. Returns
// false when a core cannot run (a fatal stop was reported).
bool allocate_contexts() {
    for (int k = 0; k < cpu_count; k++) {
        CpuRunState& rs = cpu_run_state[k];
        uint32_t size = rs.ops->get_context(nullptr);
        char text[96];
        if (size == 0) {
            std::snprintf(text, sizeof text, "CPU #%d claims to need no context buffer!\n", k);
            logerror("%s", text);
            fatal_error(1, text);
            return false;
        }
        rs.context = new (std::nothrow) uint8_t[size]();
        if (!rs.context) {
            std::snprintf(text, sizeof text, "CPU #%d failed to allocate context buffer (%d bytes)!\n",
                          k, static_cast<int>(size));
            logerror("%s", text);
            fatal_error(1, text);
            return false;
        }
        rs.save_context = 0;
        for (int j = 0; j < cpu_count; j++)
            if (j != k && shares_registers(cpu_run_state[j].ops, rs.ops, cpu_source_file(j), cpu_source_file(k)))
                rs.save_context = 1;
        for (int line = 0; line < MAX_IRQ_LINES; line++) {
            irq_line_state[k][line] = LINE_CLEAR;
            irq_line_vector[k][line] = rs.ops->default_vector;
        }
    }
    contexts_fresh = true;
    return true;
}

void reset_sequence() {
    hs_open(Machine->gamedrv && Machine->gamedrv->name ? Machine->gamedrv->name : "");
    hs_mark_memory();
    hiscores_finished = false;

    cpu_timers_init();
    watchdog_counter = -1;
    sound_system_reset();

    for (int i = 0; i < cpu_count; i++) {
        if ((drv().cpu[i].cpu_type & CPU_AUDIO_FLAG) && Machine->sample_rate == 0)
            timer_cpu_suspend_reason(i, 1, SUSPEND_DISABLED);
        else
            timer_cpu_suspend_reason(i, 0, SUSPEND_IN_RESET);
    }

    reset_requested = 0;
    in_vblank_flag = 0;
    logerror("Machine reset\n");

    for (int i = 0; i < 8; i++) {
        interrupt_enable[i] = 1;
        interrupt_vector[i] = 0xFF;
    }

    if (drv().init_machine) drv().init_machine();

    for (int n = 0; n < cpu_count; n++) {
        CpuRunState& rs = cpu_run_state[n];
        switch_memory_context(n);
        if (rs.save_context || contexts_fresh) rs.ops->set_context(rs.context);
        active_cpu = n;
        rs.ops->reset(drv().cpu[n].reset_param);
        rs.ops->set_irq_callback(irq_ack_callback_for(n));
        if (rs.save_context) rs.ops->get_context(rs.context);
        rs.total_cycles = 0;
    }
    contexts_fresh = false;

    vblank_reset();
    current_frame = 0;
    quit_requested = 0;
}

}  // namespace

// A slice of a core without a slice entry of its own, step by step; or a
// slice the core runs whole, with the profiler running: the CPU's section
// marked around it (its registers counted in it with the slice).
__attribute__((noinline)) int32_t cpu_slice_unusual(CpuRunState& rs, int32_t cpu, int32_t cycles) {
    const CpuCoreOps* ops = rs.ops;
    if (ops->run_slice) {
        profiler_section_mark_fast(PROFILER_CPU1 + cpu);
        const int32_t ran = ops->run_slice(rs.save_context ? rs.context : nullptr, cycles);
        profiler_section_mark_fast(PROFILER_END);
        return ran;
    }
    if (rs.save_context) ops->set_context(rs.context);
    ops->set_opcode_base(ops->get_pc());

    profiler_section_mark_fast(PROFILER_CPU1 + cpu);
    int32_t ran = ops->execute(cycles);
    profiler_section_mark_fast(PROFILER_END);

    if (rs.save_context) ops->get_context(rs.context);
    return ran;
}

void run_cpu_loop() {
    if (!allocate_contexts()) {
        free_context_buffers();
        return;
    }

    for (;;) {
        reset_sequence();

        while (!reset_requested) {
            timer_run_cpus(reset_requested, quit_requested);

            if (quit_requested) {
                finish_hiscores();
                for (int i = 0; i < cpu_count; i++) cpu_run_state[i].ops->exit();
                free_context_buffers();
                cpu_count = 0;
                return;
            }
        }
    }
}

int32_t cpu_run_slice(int32_t cpu, int32_t cycles) { return cpu_slice(cpu, cycles); }

void request_machine_reset() {
    finish_hiscores();
    reset_requested = 1;
}

void watchdog_kick_w(uint32_t, uint32_t) {
    if (Machine->drv) watchdog_counter = static_cast<int32_t>(frames_per_second());
}

uint32_t watchdog_kick_r(uint32_t) {
    watchdog_kick_w(0, 0);
    return 0;
}

// ---------------------------------------------------------------------------
// Frame timing.

double timed_interrupt_period(int32_t rate) {
    if (rate <= 0) return 0.0;
    if (rate > 49999) return rate * 1e-9;
    return 1.0 / rate;
}

void cpu_timers_init() {
    const MachineDescription& d = drv();
    float fps = d.frames_per_second;

    timer_release(timeslice_timer);
    timer_release(refresh_timer);
    timer_release(vblank_timer);

    int32_t slices = d.cpu_slices_per_frame > 0 ? d.cpu_slices_per_frame : 1;
    timeslice_period = 1.0 / static_cast<double>(fps * static_cast<float>(slices));
    timeslice_timer = machine_timer_arm_repeating(timeslice_period, 0, timeslice_callback);

    refresh_period = 1.0 / static_cast<double>(fps);
    refresh_rate = 1.0 / refresh_period;
    refresh_timer = machine_timer_arm_once(TIME_NEVER, 0, nullptr);

    if (d.vblank_duration != 0)
        scanline_period = (refresh_period - d.vblank_duration * 1e-6) /
                          (d.visible_area.max_y - d.visible_area.min_y + 1);
    else
        scanline_period = refresh_period / d.screen_height;
    scanlines_per_second = 1.0 / scanline_period;

    int32_t largest = 1;
    for (int i = 0; i < cpu_count; i++)
        if (d.cpu[i].vblank_interrupts_per_frame > largest) largest = d.cpu[i].vblank_interrupts_per_frame;
    vblank_multiplier = largest;
    for (;;) {
        bool all_divide = true;
        for (int i = 0; i < cpu_count; i++) {
            int32_t n = d.cpu[i].vblank_interrupts_per_frame;
            if (n >= 1 && vblank_multiplier % n != 0) all_divide = false;
        }
        if (all_divide) break;
        vblank_multiplier += largest;
    }
    for (int i = 0; i < cpu_count; i++) {
        int32_t n = d.cpu[i].vblank_interrupts_per_frame;
        int32_t m = n > 0 ? vblank_multiplier / n : -1;
        cpu_run_state[i].vblank_multiplier = m;
        cpu_run_state[i].vblank_countdown = m;
    }

    vblank_period = 1.0 / static_cast<double>(fps * static_cast<float>(vblank_multiplier));
    vblank_timer = machine_timer_arm_repeating(vblank_period, 0, vblank_callback);
    vblank_countdown = vblank_multiplier;

    for (int i = 0; i < cpu_count; i++) {
        CpuRunState& rs = cpu_run_state[i];
        const CpuSlot& slot = d.cpu[i];
        timer_release(rs.vblank_int_timer);
        timer_release(rs.timed_int_timer);
        rs.vblank_int_timer = nullptr;
        rs.timed_int_timer = nullptr;
        int32_t per_frame = slot.vblank_interrupts_per_frame > 1 ? slot.vblank_interrupts_per_frame : 1;
        rs.vblank_int_period = 1.0 / static_cast<double>(fps * static_cast<float>(per_frame));
        rs.vblank_int_timer = machine_timer_arm_once(TIME_NEVER, 0, nullptr);
        rs.timed_int_period = 0.0;
        if (slot.timed_interrupts_per_second != 0) {
            rs.timed_int_period = timed_interrupt_period(slot.timed_interrupts_per_second);
            // A period of 0 (a negative rate) would fire without end.
            if (rs.timed_int_period > 0.0)
                rs.timed_int_timer = machine_timer_arm_repeating(rs.timed_int_period, i, timed_interrupt_callback);
        }
    }

    timer_release(vblank_timer);
    vblank_timer = nullptr;
    double first = vblank_period - d.vblank_duration * 1e-6;
    while (first < 0) {
        vblank_callback(-1);
        first += vblank_period;
    }
    vblank_timer = machine_timer_arm_once(first, 0, first_vblank_callback);
}

void timeslice_callback(int32_t) { timer_signal_trigger(TRIGGER_TIMESLICE); }

void first_vblank_callback(int32_t param) {
    vblank_timer = machine_timer_arm_repeating(vblank_period, param, vblank_callback);
    vblank_callback(param);
}

void vblank_callback(int32_t param) {
    for (int i = 0; i < cpu_count; i++) {
        CpuRunState& rs = cpu_run_state[i];
        if (rs.vblank_multiplier != -1) {
            if (--rs.vblank_countdown == 0) {
                if (param != -1) vblank_interrupt_for_cpu(i);
                rs.vblank_countdown = rs.vblank_multiplier;
                timer_rearm(rs.vblank_int_timer, TIME_NEVER);
            }
        } else if (vblank_countdown == 1) {
            timer_rearm(rs.vblank_int_timer, TIME_NEVER);
        }
    }

    if (--vblank_countdown == 0) {
        if (!(drv().video_attributes & VIDEO_DRAW_AT_VBLANK_END)) quit_requested = screen_update();
        // A quit at the start of the blank ends the run there: its end, which
        // would complete one frame more, is not armed. (The run loop stops
        // before a later end fires; an end due at once, with a vblank
        // duration of 0, would fire in this same scheduler call.)
        if (!quit_requested && !machine_timer_arm_once(drv().vblank_duration * 1e-6, 0, end_of_vblank_callback))
            logerror("vblank_callback: no timer free for the end of vblank\n");
        in_vblank_flag = 1;
        vblank_reset();
        vblank_countdown = vblank_multiplier;
    }
}

void vblank_interrupt_for_cpu(int32_t cpu) {
    const CpuSlot& slot = drv().cpu[cpu];
    if (slot.vblank_interrupt) dispatch_cpu_interrupt(cpu, slot.vblank_interrupt, 0);
    cpu_run_state[cpu].interrupt_loop_index--;
}

void timed_interrupt_callback(int32_t cpu) {
    const CpuSlot& slot = drv().cpu[cpu & 7];
    if (slot.timed_interrupt) dispatch_cpu_interrupt(cpu & 7, slot.timed_interrupt, 0);
}

void vblank_reset() {
    profiler_section_mark(PROFILER_HISCORE);
    hs_check_frame();
    profiler_section_mark(PROFILER_END);
    input_ports_update();
    for (int i = 0; i < cpu_count; i++) {
        if (timer_cpu_is_suspended(i, SUSPEND_ANY))
            cpu_run_state[i].interrupt_loop_index = -1;
        else
            cpu_run_state[i].interrupt_loop_index = drv().cpu[i].vblank_interrupts_per_frame - 1;
    }
}

void end_of_vblank_callback(int32_t) {
    if (drv().video_attributes & VIDEO_DRAW_AT_VBLANK_END) quit_requested = screen_update();
    in_vblank_flag = 0;
    input_ports_vblank_end();
    if (watchdog_counter > 0) {
        if (--watchdog_counter == 0) {
            logerror("reset caused by the watchdog\n");
            request_machine_reset();
        }
    }
    current_frame++;
    timer_rearm(refresh_timer, TIME_NEVER);
}

// ---------------------------------------------------------------------------
// Frame-timing queries.

int cycles_until_cpu_interrupt() {
    const CpuRunState& rs = cpu_run_state[active_cpu_num()];
    double cycles = (rs.vblank_int_period - timer_time_since_start(rs.vblank_int_timer)) *
                    active_cycles_per_second();
    return cycles < 0 ? 0 : static_cast<int>(cycles);
}

int cycles_until_frame_end() {
    double cycles = (refresh_period - elapsed_in_frame()) * active_cycles_per_second();
    return cycles < 0 ? 0 : static_cast<int>(cycles);
}

int cycles_per_frame() { return static_cast<int>(refresh_period * active_cycles_per_second()); }
int cycles_per_scanline() { return static_cast<int>(scanline_period * active_cycles_per_second()); }
int cycles_since_frame_start() { return static_cast<int>(elapsed_in_frame() * active_cycles_per_second()); }

int scale_by_frame_progress(int value) {
    int result = static_cast<int>(value * elapsed_in_frame() * refresh_rate);
    if (value >= 0) return result < value ? result : value;
    return result > value ? result : value;
}

int current_scanline() { return static_cast<int>(elapsed_in_frame() * scanlines_per_second); }

double time_until_scanline(int line) {
    if (!Machine->drv) return 0.0;
    double frame = 1.0 / static_cast<double>(frames_per_second());
    double scantime = timer_start_time(refresh_timer) + line * scanline_period;
    double abstime = timer_current_time();
    if (abstime >= scantime) scantime += frame;
    double result = scantime - abstime;
    if (result < 1e-9) result = frame;
    return result;
}

double scanline_duration() { return scanline_period; }

int beam_x_position() {
    if (!Machine->drv) return 0;
    double e = elapsed_in_frame();
    int l = static_cast<int>(e * scanlines_per_second);
    return static_cast<int>((e - l * scanline_period) * scanlines_per_second * drv().screen_width);
}

int interrupt_loop_index() { return cpu_run_state[active_cpu_num()].interrupt_loop_index; }
int in_vblank() { return in_vblank_flag; }
int current_frame_number() { return current_frame; }
