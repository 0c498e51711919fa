// The CPU run loop: resets, time slices, and the video frame made of timers
// (vblank, end of vblank, timeslice and timed interrupts), the watchdog, the
// reset request and the beam-position queries boards use.
#pragma once
#include <cstdint>

struct TimerEntry;

void run_cpu_loop();
// One time slice of CPU `cpu` (a CPU of the running machine whose context
// buffer exists), as the run loop gives it: the CPU made active, its memory
// tables current and its registers loaded when it shares its core, the
// opcode base set for its PC, `cycles` executed and booked in its total, its
// registers stored back, and no CPU active afterwards. Returns the cycles run.
int32_t cpu_run_slice(int32_t cpu, int32_t cycles);
void request_machine_reset();
void watchdog_kick_w(uint32_t offset, uint32_t data);
uint32_t watchdog_kick_r(uint32_t offset);

// Frame-timing queries (about the active CPU).
int cycles_until_cpu_interrupt();
int cycles_until_frame_end();
int cycles_per_frame();
int cycles_per_scanline();
int cycles_since_frame_start();
int scale_by_frame_progress(int value);
int current_scanline();
double time_until_scanline(int line);
double scanline_duration();
int beam_x_position();
int interrupt_loop_index();
int in_vblank();
int current_frame_number();

// Frame-timing set-up and its timer callbacks.
void cpu_timers_init();
void timeslice_callback(int32_t param);
void first_vblank_callback(int32_t param);
void vblank_callback(int32_t param);
void end_of_vblank_callback(int32_t param);
void timed_interrupt_callback(int32_t cpu);
void vblank_interrupt_for_cpu(int32_t cpu);
void vblank_reset();
double timed_interrupt_period(int32_t rate);

// Frame-timing state.
extern double refresh_period;
extern double refresh_rate;
extern TimerEntry* refresh_timer;
extern double timeslice_period;
extern TimerEntry* timeslice_timer;
extern double scanline_period;
extern double scanlines_per_second;
extern int32_t vblank_multiplier;
extern double vblank_period;
extern TimerEntry* vblank_timer;
extern int32_t vblank_countdown;
extern int32_t in_vblank_flag;
extern int32_t current_frame;
extern int32_t watchdog_counter;
extern int32_t quit_requested;
extern int32_t reset_requested;
