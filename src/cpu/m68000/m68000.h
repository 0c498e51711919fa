// The 68000-family processor model behind rows 32-34 of the CPU-type table
// (68000, 68010, 68020): one static state record (in each copy of the core),
// a fetch-and-dispatch loop over a 65,536-entry handler table indexed by the
// opcode word, exceptions,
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
    uint32_t cacr, caar;     // 020 models: stored only (CACR its E and F bits), no cache is modelled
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
    uint32_t prev_pc;        // register -1: the address of the instruction last run
    // The fetch window the CPU last ran with (m68000.cpp), kept here while
    // another 68000 uses the core; used again only for the read table and the
    // memory-map generation it was found at.
    uint32_t win_lo, win_len, win_map;
    const uint8_t* win_table;
    const uint8_t* win_base;
};

// Register numbers of the rows' get/set register and register texts.
enum : int32_t {
    M68K_PC = 1, M68K_ISP, M68K_USP, M68K_SR, M68K_VBR, M68K_SFC, M68K_DFC,
    M68K_D0, M68K_D7 = M68K_D0 + 7, M68K_A0, M68K_A7 = M68K_A0 + 7
};

#include "cpu/m68000/m68000row.h"
// Shared by every copy of the core.
int32_t m68000_cpu_dasm(char* buffer, uint32_t pc);
int32_t m68010_cpu_dasm(char* buffer, uint32_t pc);
int32_t m68020_cpu_dasm(char* buffer, uint32_t pc);

// The core's two further copies (m68000copies.cpp), each with registers of
// its own: a machine's second and third CPU of the family run on them (the
// row's next copy), so that up to three switch without copying registers.
namespace m68000_copy2 {
extern const CpuCoreOps m68000_core_ops, m68010_core_ops, m68020_core_ops;
}
namespace m68000_copy3 {
extern const CpuCoreOps m68000_core_ops, m68010_core_ops, m68020_core_ops;
}
