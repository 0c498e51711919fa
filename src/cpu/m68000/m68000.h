// The 68000-family processor model behind rows 32-34 of the CPU-type table
// (68000, 68010, 68020): one static state record, a fetch-and-dispatch loop
// over a 65,536-entry handler table indexed by the opcode word, exceptions,
// interrupt levels (autovectored or vectored through the acknowledge
// callback), the user, interrupt and master stacks, contexts, and register and
// flag access for the rows and the instruction handlers.
#pragma once
#include <cstdint>

#include "core/cpuintrf.h"

// An instruction handler: no arguments, works on the live state.
using M68000Handler = void (*)();
// The interrupt acknowledge: level in, vector (or -1 autovector, -2 spurious) out.
using M68000AckCallback = int32_t (*)(int32_t level);
// The spare hook slots the handlers may call.
using M68000Hook = void (*)(int32_t value);

struct M68000State {
    uint32_t model;          // 1 68000, 2 68010, 4 020 with 24-bit addresses, 8 68020
    uint32_t dar[16];        // D0-D7, A0-A7; A7 is the stack pointer of the current mode
    uint32_t prev_pc;        // address of the instruction being executed
    uint32_t pc;             // all 32 bits; only bus addresses are masked
    uint32_t saved_sp[4];    // the stacks not in use: 0 USP, 1 ISP, 3 MSP
    uint32_t vbr;
    uint32_t sfc, dfc;
    uint32_t cacr, caar;     // 020 models: stored only, no cache is modelled
    uint32_t opcode;
    uint32_t flag_t1, flag_t0;
    uint32_t flag_s;         // 0 or 1
    uint32_t flag_m;         // 0 or 2
    uint32_t flag_x, flag_n;
    uint32_t flag_nz;        // Z held inverted: 0 means Z set
    uint32_t flag_v, flag_c;
    uint32_t irq_mask;       // 0-7
    uint32_t pending_level;  // 0-7, 0 none
    uint32_t stop_flag;
    uint32_t halt_flag;
    int32_t irq_cycles;      // cost of exceptions entered, not yet charged
    uint32_t loop_pc;        // 68010: the DBcc running in loop mode (odd: none)
    M68000AckCallback ack_callback;
    M68000Hook hook_2, hook_3, hook_4, hook_5, hook_6;
};

// The copy the context operations exchange.
struct M68000Context {
    uint32_t model;
    uint32_t sr;
    uint32_t pc;
    uint32_t d[8];
    uint32_t a[8];
    uint32_t usp, isp, msp;
    uint32_t vbr, sfc, dfc;
    uint32_t cacr, caar;
    uint32_t stop_flag, halt_flag, pending_level;
    int32_t irq_cycles;
    uint32_t loop_pc;
    M68000AckCallback ack_callback;
    M68000Hook hook_2, hook_3, hook_4, hook_5, hook_6;
    // The fetch window the CPU last ran with (m68000.cpp), kept here while
    // another 68000 uses the core; used again only for the read table and the
    // memory-map generation it was found at.
    uint32_t win_lo, win_len, win_map;
    const uint8_t* win_table;
    const uint8_t* win_base;
};

extern M68000State m68000_state;
extern int32_t m68000_cycles_left;
extern M68000Handler m68000_opcode_table[0x10000];
extern bool m68000_first_reset_done;

// Register numbers of the rows' get/set register and register texts.
enum : int32_t {
    M68K_PC = 1, M68K_ISP, M68K_USP, M68K_SR, M68K_VBR, M68K_SFC, M68K_DFC,
    M68K_D0, M68K_D7 = M68K_D0 + 7, M68K_A0, M68K_A7 = M68K_A0 + 7
};

// The frame.
void m68000_core_reset();
int32_t m68000_core_execute(int32_t budget);
uint32_t m68000_core_get_context(void* context);
void m68000_core_set_context(const void* context);
void m68000_core_raise_level(uint32_t level);
void m68000_core_clear_level();
void m68000_core_set_ack_callback(M68000AckCallback callback);
void m68000_core_set_hook_2(M68000Hook hook);
void m68000_core_set_hook_3(M68000Hook hook);
void m68000_core_set_hook_4(M68000Hook hook);
void m68000_core_set_hook_5(M68000Hook hook);
void m68000_core_set_hook_6(M68000Hook hook);
void m68000_core_set_model(uint32_t model);
void m68000_core_take_exception(uint32_t vector);
void m68000_core_take_trap(uint32_t vector);
void m68000_core_take_interrupt(uint32_t level_bits);
void m68000_core_set_stack_mode(uint32_t s, uint32_t m);
void m68000_core_load_sr(uint32_t value);
void m68000_core_set_sr(uint32_t value);
int m68000_core_opcode_is_valid(uint32_t opcode, uint32_t model);
void m68000_core_build_table();
void m68000_core_halt();

// Peek and poke.
uint32_t m68000_core_get_pc();
void m68000_core_set_pc(uint32_t value);
uint32_t m68000_core_get_prev_pc();
uint32_t m68000_core_get_isp();
void m68000_core_set_isp(uint32_t value);
uint32_t m68000_core_get_usp();
void m68000_core_set_usp(uint32_t value);
uint32_t m68000_core_get_msp();
void m68000_core_set_msp(uint32_t value);
uint32_t m68000_core_get_sr();
void m68000_core_set_sr_word(uint32_t value);
uint32_t m68000_core_get_d(uint32_t index);
void m68000_core_set_d(uint32_t index, uint32_t value);
uint32_t m68000_core_get_a(uint32_t index);
void m68000_core_set_a(uint32_t index, uint32_t value);
uint32_t m68000_core_get_flag_c();
uint32_t m68000_core_get_flag_v();
uint32_t m68000_core_get_flag_z();
uint32_t m68000_core_get_flag_n();
uint32_t m68000_core_get_flag_x();
uint32_t m68000_core_get_flag_t1();
uint32_t m68000_core_get_flag_t0();
uint32_t m68000_core_get_flag_s();
uint32_t m68000_core_get_flag_m();
void m68000_core_set_flag_c(uint32_t value);
void m68000_core_set_flag_v(uint32_t value);
void m68000_core_set_flag_z(uint32_t value);
void m68000_core_set_flag_n(uint32_t value);
void m68000_core_set_flag_x(uint32_t value);
void m68000_core_set_flag_t1(uint32_t value);
void m68000_core_set_flag_t0(uint32_t value);
void m68000_core_set_flag_s(uint32_t value);
void m68000_core_set_flag_m(uint32_t value);
void m68000_core_switch_master(uint32_t value);
uint32_t m68000_core_get_irq_mask();
void m68000_core_set_irq_mask(uint32_t value);
uint32_t m68000_core_get_opcode();
void m68000_core_set_opcode(uint32_t value);

// The handler every word without an instruction gets (vector 4), and the
// line-A and line-F handlers (vectors 10 and 11).
void m68000_op_illegal();
void m68000_op_line_a();
void m68000_op_line_f();

// The opcode word at an address, read from the active CPU's memory without
// side effects (0xFFFF outside memory); for the disassemblers.
uint32_t m68000_opcode_word_at(uint32_t address);

// Operations of rows 32-34.
void m68000_cpu_reset(const void* param);
void m68010_cpu_reset(const void* param);
void m68020_cpu_reset(const void* param);
void m68000_cpu_exit();
int32_t m68000_cpu_execute(int32_t budget);
uint32_t m68000_cpu_get_context(void* buffer);
void m68000_cpu_set_context(const void* buffer);
uint32_t m68000_cpu_get_pc();
void m68000_cpu_set_pc(uint32_t value);
uint32_t m68000_cpu_get_sp();
void m68000_cpu_set_sp(uint32_t value);
uint32_t m68000_cpu_get_reg(int32_t regnum);
void m68000_cpu_set_reg(int32_t regnum, uint32_t value);
void m68000_cpu_set_nmi_line(int32_t state);
void m68000_cpu_set_irq_line(int32_t line, int32_t state);
void m68000_cpu_set_irq_callback(IrqCallback callback);
const char* m68000_cpu_info(const void* context, int32_t query);
const char* m68010_cpu_info(const void* context, int32_t query);
const char* m68020_cpu_info(const void* context, int32_t query);
int32_t m68000_cpu_dasm(char* buffer, uint32_t pc);
int32_t m68010_cpu_dasm(char* buffer, uint32_t pc);
int32_t m68020_cpu_dasm(char* buffer, uint32_t pc);

extern const CpuCoreOps m68000_core_ops;
extern const CpuCoreOps m68010_core_ops;
extern const CpuCoreOps m68020_core_ops;
