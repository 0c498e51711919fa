// Interrupt lines, triggers and interrupt generators. Board code, sound chips
// and the frame timing make CPUs take interrupts only through these; changes
// asked for while a CPU executes are deferred through zero-delay timers and
// take effect between slices.
#pragma once
#include <cstdint>

// Line states.
constexpr int32_t LINE_CLEAR = 0;
constexpr int32_t LINE_ASSERT = 1;
constexpr int32_t LINE_HOLD = 2;
constexpr int32_t LINE_PULSE = 3;

constexpr int MAX_IRQ_LINES = 8;

// The IRQ code of the rows (Z80, I86, V20, V30, V33) whose IRQ takes the
// CPU's latched vector, `interrupt_vector`: raised as a value, it becomes
// that vector.
constexpr int32_t LATCHED_VECTOR = -1000;

// Triggers used by the core.
constexpr int32_t TRIGGER_TIMESLICE = -1000;
constexpr int32_t TRIGGER_INT = -2000;          // + CPU number
constexpr int32_t TRIGGER_YIELDTIME = -3000;    // + k, timed holds
constexpr int32_t TRIGGER_SUSPENDTIME = -4000;  // + k, timed suspensions

using InterruptGeneratorFn = int32_t (*)();

extern int32_t irq_line_state[8][MAX_IRQ_LINES];
extern int32_t irq_line_vector[8][MAX_IRQ_LINES];
extern int32_t interrupt_enable[8];
extern int32_t interrupt_vector[8];

// Deferred line operations.
void drive_nmi_line(int32_t cpu, int32_t state);
void drive_irq_line(int32_t cpu, int32_t line, int32_t state);
void raise_cpu_interrupt(int32_t cpu, int32_t value);
void raise_cpu_internal_interrupt(int32_t cpu, int32_t kind);
void cancel_pending_interrupts(int32_t cpu);
void drive_reset_line(int32_t cpu, int32_t state);
void drive_halt_line(int32_t cpu, int32_t state);

int32_t cpu_is_active(int32_t cpu);

// Latches and vectors.
void irq_enable_latch_w(uint32_t offset, uint32_t data);
void irq_vector_latch_w(uint32_t offset, uint32_t data);
void store_irq_line_vector(int32_t cpu, int32_t line, int32_t vector);
void irq_line_vector_cpu0_w(uint32_t offset, uint32_t data);
void irq_line_vector_cpu1_w(uint32_t offset, uint32_t data);
void irq_line_vector_cpu2_w(uint32_t offset, uint32_t data);
void irq_line_vector_cpu3_w(uint32_t offset, uint32_t data);
void irq_line_vector_cpu4_w(uint32_t offset, uint32_t data);
void irq_line_vector_cpu5_w(uint32_t offset, uint32_t data);
void irq_line_vector_cpu6_w(uint32_t offset, uint32_t data);
void irq_line_vector_cpu7_w(uint32_t offset, uint32_t data);

// Interrupt generators.
int32_t interrupt_gen_irq();
int32_t interrupt_gen_nmi();
int32_t interrupt_gen_level1();
int32_t interrupt_gen_level2();
int32_t interrupt_gen_level3();
int32_t interrupt_gen_level4();
int32_t interrupt_gen_level5();
int32_t interrupt_gen_level6();
int32_t interrupt_gen_level7();
int32_t interrupt_gen_none();

// Raise what a generator returns (or the value when there is no generator).
void dispatch_cpu_interrupt(int32_t cpu, InterruptGeneratorFn generator, int32_t value);

// Timer callbacks (also called directly by the dispatcher).
void cpu_manualnmicallback(int32_t param);
void cpu_manualirqcallback(int32_t param);
void raise_interrupt_timer_callback(int32_t param);
void internal_interrupt_timer_callback(int32_t param);
void cancel_interrupts_timer_callback(int32_t param);
void reset_line_timer_callback(int32_t param);
void halt_line_timer_callback(int32_t param);

void take_internal_interrupt(int32_t cpu, int32_t kind);
void clear_all_interrupt_lines(int32_t cpu);
void reset_cpu_now(int32_t cpu);

// Acknowledge callbacks given to the cores of CPUs 0-3.
int32_t irq_ack_callback_cpu0(int32_t line);
int32_t irq_ack_callback_cpu1(int32_t line);
int32_t irq_ack_callback_cpu2(int32_t line);
int32_t irq_ack_callback_cpu3(int32_t line);
// The acknowledge callback of a CPU number, null for CPUs 4-7.
int32_t (*irq_ack_callback_for(int32_t cpu))(int32_t line);

// Waiting.
void suspend_active_cpu_until(int32_t trigger);
void suspend_active_cpu_until_interrupt();
void suspend_active_cpu_for_timeslice();
void suspend_active_cpu_for_time(double seconds);
void hold_active_cpu_until(int32_t trigger);
void hold_active_cpu_until_interrupt();
void hold_active_cpu_for_timeslice();
void hold_active_cpu_for_time(double seconds);
void schedule_trigger(double seconds, int32_t trigger);
void fire_trigger_callback(int32_t trigger);
