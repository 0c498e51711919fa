// Interrupt lines, triggers and interrupt generators. Requests from board
// code are deferred through zero-delay timers: the running CPU finishes its
// instruction, and the change is made between slices with the target CPU
// switched in.
#include "core/cpuint.h"

#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/timer.h"

int32_t irq_line_state[8][MAX_IRQ_LINES];
int32_t irq_line_vector[8][MAX_IRQ_LINES];
int32_t interrupt_enable[8];
int32_t interrupt_vector[8];

namespace {

// A line request travels in the timer's one parameter: CPU in bits 0-2,
// line in bits 4-7, state from bit 8 up (signed).
int32_t pack_line(int32_t cpu, int32_t line, int32_t state) {
    return static_cast<int32_t>((static_cast<uint32_t>(state) << 8) |
                                (static_cast<uint32_t>(line & 0xF) << 4) |
                                static_cast<uint32_t>(cpu & 7));
}
int32_t packed_cpu(int32_t p) { return p & 7; }
int32_t packed_line(int32_t p) { return (p >> 4) & 0xF; }
int32_t packed_state(int32_t p) { return p >> 8; }

// An interrupt value travels with the CPU in bits 0-2 and the value above.
constexpr int32_t VALUE_LIMIT = 1 << 28;
int32_t pack_value(int32_t cpu, int32_t value) {
    return static_cast<int32_t>((static_cast<uint32_t>(value) << 3) | static_cast<uint32_t>(cpu & 7));
}
int32_t packed_value(int32_t p) { return p >> 3; }

const CpuCoreOps* ops_of(int32_t cpu) {
    const CpuCoreOps* ops = cpu_run_state[cpu & 7].ops;
    return ops ? ops : &dummy_core_ops;
}

void defer(int32_t param, TimerCallback callback, const char* what) {
    if (!timer_call_now(param, callback))
        logerror("%s: no timer free, request dropped\n", what);
}

int32_t suspend_time_index = 0;
int32_t hold_time_index = 0;

int32_t ack(int32_t cpu, int32_t line) {
    if (line < 0 || line >= MAX_IRQ_LINES) return 0;
    if (irq_line_state[cpu][line] == LINE_HOLD) {
        ops_of(cpu)->set_irq_line(line, LINE_CLEAR);
        irq_line_state[cpu][line] = LINE_CLEAR;
    }
    return irq_line_vector[cpu][line];
}

}  // namespace

int32_t cpu_is_active(int32_t cpu) {
    if (cpu < 0 || cpu > 7) return 0;
    return timer_cpu_is_suspended(cpu, SUSPEND_HALTED | SUSPEND_IN_RESET | SUSPEND_DISABLED) ? 0 : 1;
}

// ---------------------------------------------------------------------------
// Deferred line operations.

void drive_nmi_line(int32_t cpu, int32_t state) {
    if (!cpu_is_active(cpu)) return;
    defer(pack_line(cpu, 0, state), cpu_manualnmicallback, "drive_nmi_line");
}

void drive_irq_line(int32_t cpu, int32_t line, int32_t state) {
    if (!cpu_is_active(cpu)) return;
    if (line < 0 || line >= MAX_IRQ_LINES) {
        logerror("drive_irq_line: cpu #%d has no line %d\n", cpu, line);
        return;
    }
    defer(pack_line(cpu, line, state), cpu_manualirqcallback, "drive_irq_line");
}

void raise_cpu_interrupt(int32_t cpu, int32_t value) {
    if (!cpu_is_active(cpu)) return;
    if (value >= VALUE_LIMIT || value < -VALUE_LIMIT) {
        logerror("raise_cpu_interrupt: value %d out of range\n", value);
        return;
    }
    defer(pack_value(cpu, value), raise_interrupt_timer_callback, "raise_cpu_interrupt");
}

void raise_cpu_internal_interrupt(int32_t cpu, int32_t kind) {
    if (cpu < 0 || cpu > 7) return;
    if (kind >= VALUE_LIMIT || kind < -VALUE_LIMIT) {
        logerror("raise_cpu_internal_interrupt: kind %d out of range\n", kind);
        return;
    }
    defer(pack_value(cpu, kind), internal_interrupt_timer_callback, "raise_cpu_internal_interrupt");
}

void cancel_pending_interrupts(int32_t cpu) {
    if (cpu < 0 || cpu > 7) return;
    defer(cpu, cancel_interrupts_timer_callback, "cancel_pending_interrupts");
}

void drive_reset_line(int32_t cpu, int32_t state) {
    if (cpu < 0 || cpu > 7) return;
    defer(pack_line(cpu, 0, state), reset_line_timer_callback, "drive_reset_line");
}

void drive_halt_line(int32_t cpu, int32_t state) {
    if (cpu < 0 || cpu > 7) return;
    defer(pack_line(cpu, 0, state), halt_line_timer_callback, "drive_halt_line");
}

// ---------------------------------------------------------------------------
// Latches and vectors.

void irq_enable_latch_w(uint32_t, uint32_t data) {
    int32_t cpu = active_cpu_num();
    interrupt_enable[cpu] = static_cast<int32_t>(data);
    if (data == 0) cancel_pending_interrupts(cpu);
}

void irq_vector_latch_w(uint32_t, uint32_t data) {
    int32_t cpu = active_cpu_num();
    if (static_cast<int32_t>(data) != interrupt_vector[cpu]) {
        interrupt_vector[cpu] = static_cast<int32_t>(data);
        cancel_pending_interrupts(cpu);
    }
}

void store_irq_line_vector(int32_t cpu, int32_t line, int32_t vector) {
    cpu &= 7;
    line &= 7;
    if (static_cast<uint32_t>(line) < ops_of(cpu)->irq_line_count) irq_line_vector[cpu][line] = vector;
}

void irq_line_vector_cpu0_w(uint32_t offset, uint32_t data) { store_irq_line_vector(0, offset, data); }
void irq_line_vector_cpu1_w(uint32_t offset, uint32_t data) { store_irq_line_vector(1, offset, data); }
void irq_line_vector_cpu2_w(uint32_t offset, uint32_t data) { store_irq_line_vector(2, offset, data); }
void irq_line_vector_cpu3_w(uint32_t offset, uint32_t data) { store_irq_line_vector(3, offset, data); }
void irq_line_vector_cpu4_w(uint32_t offset, uint32_t data) { store_irq_line_vector(4, offset, data); }
void irq_line_vector_cpu5_w(uint32_t offset, uint32_t data) { store_irq_line_vector(5, offset, data); }
void irq_line_vector_cpu6_w(uint32_t offset, uint32_t data) { store_irq_line_vector(6, offset, data); }
void irq_line_vector_cpu7_w(uint32_t offset, uint32_t data) { store_irq_line_vector(7, offset, data); }

// ---------------------------------------------------------------------------
// Interrupt generators: they read the CPU the dispatcher made active.

int32_t interrupt_gen_irq() {
    int32_t cpu = active_cpu_num();
    const CpuCoreOps* ops = ops_of(cpu);
    if (!interrupt_enable[cpu]) return ops->no_int_code;
    return ops->irq_int_code == LATCHED_VECTOR ? interrupt_vector[cpu] : ops->irq_int_code;
}

int32_t interrupt_gen_nmi() {
    int32_t cpu = active_cpu_num();
    const CpuCoreOps* ops = ops_of(cpu);
    return interrupt_enable[cpu] ? ops->nmi_int_code : ops->no_int_code;
}

namespace {
int32_t level(int32_t n) { return interrupt_enable[active_cpu_num()] ? n : 0; }
}  // namespace

int32_t interrupt_gen_level1() { return level(1); }
int32_t interrupt_gen_level2() { return level(2); }
int32_t interrupt_gen_level3() { return level(3); }
int32_t interrupt_gen_level4() { return level(4); }
int32_t interrupt_gen_level5() { return level(5); }
int32_t interrupt_gen_level6() { return level(6); }
int32_t interrupt_gen_level7() { return level(7); }
int32_t interrupt_gen_none() { return ops_of(active_cpu_num())->no_int_code; }

// ---------------------------------------------------------------------------
// Callbacks.

namespace {

// The line changes themselves, made on the CPU switched in.
void nmi_line_change(int32_t cpu, const CpuCoreOps* ops, int32_t state) {
    switch (state) {
        case LINE_CLEAR: ops->set_nmi_line(0); break;
        case LINE_ASSERT:
        case LINE_HOLD: ops->set_nmi_line(1); break;
        case LINE_PULSE:
            if (ops->nmi_pulse) {
                ops->nmi_pulse();
                break;
            }
            ops->set_nmi_line(1);
            ops->set_nmi_line(0);
            break;
        default: logerror("cpu_manualnmicallback cpu #%d unknown state %d\n", cpu, state);
    }
}

void irq_line_change(int32_t cpu, const CpuCoreOps* ops, int32_t line, int32_t state) {
    irq_line_state[cpu][line] = state;
    switch (state) {
        case LINE_CLEAR: ops->set_irq_line(line, 0); break;
        case LINE_ASSERT:
        case LINE_HOLD: ops->set_irq_line(line, 1); break;
        case LINE_PULSE:
            ops->set_irq_line(line, 1);
            ops->set_irq_line(line, 0);
            break;
        default:
            logerror("cpu_manualirqcallback cpu #%d, line %d, unknown state %d\n", cpu, line, state);
    }
}

// Whether switching in again the CPU that the caller has just switched in
// (and whose registers nothing has touched since) would change nothing, so
// that a line change can be made in place. So it is for the Z80: loading its
// registers is a copy and the opcode-base check for the loaded PC; with no
// opcode-base hook, and the PC's element found in memory (nothing logged),
// that check comes out the same every time. Other cores take pending
// interrupts as their registers are loaded, and go through the full switch.
bool switch_in_again_is_idle(const CpuCoreOps* ops) {
    return ops->cpu_type == CPU_Z80 && !active_opcode_base_hook && cached_opcode_element <= MAX_BANKS &&
           memory_bank_base[cached_opcode_element];
}

// An NMI pulse to a CPU whose registers are kept in its record, made there
// by the core where it can (see the row's entry): the same memory context,
// trigger and register store as switching the CPU in for the pulse, without
// the loads. False, with nothing done, where the core cannot.
bool nmi_pulse_in_record(int32_t cpu, const CpuCoreOps* ops) {
    CpuRunState& rs = cpu_run_state[cpu];
    // A CPU in the middle of its own slice has its registers loaded, not in
    // its record.
    if (!ops->nmi_pulse_in_record || !rs.save_context || !rs.context || active_cpu == cpu) return false;
    const int32_t previous = active_cpu;
    active_cpu = cpu;
    switch_memory_context(cpu);
    const bool made = ops->nmi_pulse_in_record(rs.context) != 0;
    if (made) timer_signal_trigger(TRIGGER_INT + cpu);
    active_cpu = previous;
    if (previous != -1) switch_memory_context(previous);
    return made;
}

}  // namespace

void cpu_manualnmicallback(int32_t param) {
    int32_t cpu = packed_cpu(param), state = packed_state(param);
    const CpuCoreOps* ops = ops_of(cpu);
    int32_t previous = switch_to_cpu(cpu);
    nmi_line_change(cpu, ops, state);
    switch_back_from_cpu(cpu, previous);
    if (state != LINE_CLEAR) timer_signal_trigger(TRIGGER_INT + cpu);
}

void cpu_manualirqcallback(int32_t param) {
    int32_t cpu = packed_cpu(param), line = packed_line(param), state = packed_state(param);
    if (line >= MAX_IRQ_LINES) return;
    const CpuCoreOps* ops = ops_of(cpu);
    int32_t previous = switch_to_cpu(cpu);
    irq_line_change(cpu, ops, line, state);
    switch_back_from_cpu(cpu, previous);
    if (state != LINE_CLEAR) timer_signal_trigger(TRIGGER_INT + cpu);
}

void raise_interrupt_timer_callback(int32_t param) {
    dispatch_cpu_interrupt(packed_cpu(param), nullptr, packed_value(param));
}

void internal_interrupt_timer_callback(int32_t param) {
    take_internal_interrupt(packed_cpu(param), packed_value(param));
}

void cancel_interrupts_timer_callback(int32_t param) { clear_all_interrupt_lines(param & 7); }

void dispatch_cpu_interrupt(int32_t cpu, InterruptGeneratorFn generator, int32_t value) {
    if (!cpu_is_active(cpu)) return;
    const CpuCoreOps* ops = ops_of(cpu);
    if (!generator && value == ops->nmi_int_code && nmi_pulse_in_record(cpu, ops)) return;
    int32_t previous = switch_to_cpu(cpu);
    // Without a generator nothing has run since the switch: the line change
    // below may skip its own switch in and out where that changes nothing
    // (the switch back's memory context is kept, its register store is the
    // one made here at the end).
    const bool in_place = !generator && switch_in_again_is_idle(ops);
    if (generator) value = generator();
    // -1000 on a row whose IRQ code it is stands for the CPU's latched
    // vector, whoever raises it: a board's own generator, a sound command.
    if (value == LATCHED_VECTOR && ops->irq_int_code == LATCHED_VECTOR) value = interrupt_vector[cpu];
    // After a line change in place: the memory context and trigger of the
    // switch back the full change would make.
    auto after_in_place = [cpu] {
        switch_memory_context(cpu);
        timer_signal_trigger(TRIGGER_INT + cpu);
    };

    if (value == ops->no_int_code) {
        // nothing to raise
    } else if (value == ops->nmi_int_code) {
        if (in_place) {
            nmi_line_change(cpu, ops, LINE_PULSE);
            after_in_place();
        } else {
            cpu_manualnmicallback(pack_line(cpu, 0, LINE_PULSE));
        }
    } else {
        int32_t line = 0, vector = value;
        switch (ops->cpu_type) {
            case CPU_8085A:
                line = value == 2 ? 1 : value == 4 ? 2 : value == 8 ? 3 : 0;
                break;
            case CPU_H6280: line = value == 2 ? 2 : value == 4 ? 1 : 0; break;
            case CPU_HD6309:
            case CPU_M6809:
            case CPU_KONAMI: line = value == 2 ? 1 : 0; break;
            case CPU_M68000:
            case CPU_M68010:
            case CPU_M68020:
                line = (value >= 1 && value <= 7) ? value : 0;
                vector = -1;
                break;
            case CPU_T11:
            case CPU_ADSP2100: line = (value >= 0 && value <= 3) ? value : 0; break;
            case CPU_TMS34010: line = value == 4 ? 1 : 0; break;
            case CPU_Z8000: line = value == 1024 ? 1 : 0; break;
            case CPU_TMS320C10: line = value == 1 ? 1 : 0; break;
            default: break;
        }
        store_irq_line_vector(cpu, line, vector);
        if (in_place && line < MAX_IRQ_LINES) {
            irq_line_change(cpu, ops, line, LINE_HOLD);
            after_in_place();
        } else {
            cpu_manualirqcallback(pack_line(cpu, line, LINE_HOLD));
        }
    }
    switch_back_from_cpu(cpu, previous);
}

void take_internal_interrupt(int32_t cpu, int32_t kind) {
    cpu &= 7;
    const CpuCoreOps* ops = ops_of(cpu);
    int32_t previous = switch_to_cpu(cpu);
    if (ops->internal_interrupt) ops->internal_interrupt(kind);
    switch_back_from_cpu(cpu, previous);
    timer_signal_trigger(TRIGGER_INT + cpu);
}

void clear_all_interrupt_lines(int32_t cpu) {
    cpu &= 7;
    const CpuCoreOps* ops = ops_of(cpu);
    int32_t previous = switch_to_cpu(cpu);
    ops->set_nmi_line(0);
    for (uint32_t line = 0; line < ops->irq_line_count; line++) ops->set_irq_line(line, 0);
    switch_back_from_cpu(cpu, previous);
}

void reset_cpu_now(int32_t cpu) {
    cpu &= 7;
    const CpuCoreOps* ops = ops_of(cpu);
    int32_t previous = switch_to_cpu(cpu);
    ops->reset(Machine->drv ? Machine->drv->cpu[cpu].reset_param : nullptr);
    ops->set_irq_callback(irq_ack_callback_for(cpu));
    switch_back_from_cpu(cpu, previous);
}

void reset_line_timer_callback(int32_t param) {
    int32_t cpu = packed_cpu(param), state = packed_state(param);
    switch (state) {
        case LINE_PULSE: reset_cpu_now(cpu); break;
        case LINE_ASSERT: timer_cpu_suspend_reason(cpu, 1, SUSPEND_IN_RESET); break;
        case LINE_CLEAR:
            if (timer_cpu_is_suspended(cpu, SUSPEND_IN_RESET)) {
                reset_cpu_now(cpu);
                timer_cpu_suspend_reason(cpu, 0, SUSPEND_IN_RESET);
            }
            break;
        default: break;
    }
}

void halt_line_timer_callback(int32_t param) {
    int32_t cpu = packed_cpu(param), state = packed_state(param);
    if (state == LINE_ASSERT) timer_cpu_suspend_reason(cpu, 1, SUSPEND_HALTED);
    else if (state == LINE_CLEAR) timer_cpu_suspend_reason(cpu, 0, SUSPEND_HALTED);
}

// ---------------------------------------------------------------------------
// Acknowledge callbacks.

int32_t irq_ack_callback_cpu0(int32_t line) { return ack(0, line); }
int32_t irq_ack_callback_cpu1(int32_t line) { return ack(1, line); }
int32_t irq_ack_callback_cpu2(int32_t line) { return ack(2, line); }
int32_t irq_ack_callback_cpu3(int32_t line) { return ack(3, line); }

int32_t (*irq_ack_callback_for(int32_t cpu))(int32_t line) {
    switch (cpu) {
        case 0: return irq_ack_callback_cpu0;
        case 1: return irq_ack_callback_cpu1;
        case 2: return irq_ack_callback_cpu2;
        case 3: return irq_ack_callback_cpu3;
        default: return nullptr;
    }
}

// ---------------------------------------------------------------------------
// Waiting.

void suspend_active_cpu_until(int32_t trigger) { timer_suspend_cpu_until_trigger(active_cpu_num(), trigger); }
void suspend_active_cpu_until_interrupt() { suspend_active_cpu_until(TRIGGER_INT + active_cpu_num()); }
void suspend_active_cpu_for_timeslice() { suspend_active_cpu_until(TRIGGER_TIMESLICE); }

void suspend_active_cpu_for_time(double seconds) {
    int32_t trigger = TRIGGER_SUSPENDTIME + suspend_time_index;
    suspend_time_index = (suspend_time_index + 1) % 256;
    suspend_active_cpu_until(trigger);
    schedule_trigger(seconds, trigger);
}

void hold_active_cpu_until(int32_t trigger) { timer_hold_cpu_until_trigger(active_cpu_num(), trigger); }
void hold_active_cpu_until_interrupt() { hold_active_cpu_until(TRIGGER_INT + active_cpu_num()); }
void hold_active_cpu_for_timeslice() { hold_active_cpu_until(TRIGGER_TIMESLICE); }

void hold_active_cpu_for_time(double seconds) {
    int32_t trigger = TRIGGER_YIELDTIME + hold_time_index;
    hold_time_index = (hold_time_index + 1) % 256;
    hold_active_cpu_until(trigger);
    schedule_trigger(seconds, trigger);
}

void schedule_trigger(double seconds, int32_t trigger) {
    if (!timer_arm_once(seconds, trigger, fire_trigger_callback))
        logerror("schedule_trigger: no timer free, trigger %d dropped\n", trigger);
}

void fire_trigger_callback(int32_t trigger) { timer_signal_trigger(trigger); }
