// The CPU-type table and the CPU interface: one row of operations per CPU
// type, the per-CPU run records, context swapping between CPUs that share a
// core, and the accessors board code, sound chips and the UI use to ask about
// the active CPU or any CPU of the machine.
#pragma once
#include <cstdint>

struct StateFile;
struct TimerEntry;

// CPU types (the low byte of a slot's type word): the row of the table.
constexpr uint32_t CPU_DUMMY = 0;
constexpr uint32_t CPU_Z80 = 1;
constexpr uint32_t CPU_8080 = 2;
constexpr uint32_t CPU_8085A = 3;
constexpr uint32_t CPU_M6502 = 4;
constexpr uint32_t CPU_M65C02 = 5;
constexpr uint32_t CPU_M65SC02 = 6;
constexpr uint32_t CPU_M65CE02 = 7;
constexpr uint32_t CPU_M6509 = 8;
constexpr uint32_t CPU_M6510 = 9;
constexpr uint32_t CPU_N2A03 = 10;
constexpr uint32_t CPU_H6280 = 11;
constexpr uint32_t CPU_I86 = 12;
constexpr uint32_t CPU_V20 = 13;
constexpr uint32_t CPU_V30 = 14;
constexpr uint32_t CPU_V33 = 15;
constexpr uint32_t CPU_I8035 = 16;
constexpr uint32_t CPU_I8039 = 17;
constexpr uint32_t CPU_I8048 = 18;
constexpr uint32_t CPU_N7751 = 19;
constexpr uint32_t CPU_M6800 = 20;
constexpr uint32_t CPU_M6801 = 21;
constexpr uint32_t CPU_M6802 = 22;
constexpr uint32_t CPU_M6803 = 23;
constexpr uint32_t CPU_M6808 = 24;
constexpr uint32_t CPU_HD63701 = 25;
constexpr uint32_t CPU_M6805 = 26;
constexpr uint32_t CPU_M68705 = 27;
constexpr uint32_t CPU_HD63705 = 28;
constexpr uint32_t CPU_HD6309 = 29;
constexpr uint32_t CPU_M6809 = 30;
constexpr uint32_t CPU_KONAMI = 31;
constexpr uint32_t CPU_M68000 = 32;
constexpr uint32_t CPU_M68010 = 33;
constexpr uint32_t CPU_M68020 = 34;
constexpr uint32_t CPU_T11 = 35;
constexpr uint32_t CPU_S2650 = 36;
constexpr uint32_t CPU_TMS34010 = 37;
constexpr uint32_t CPU_TMS9900 = 38;
constexpr uint32_t CPU_TMS9980 = 39;
constexpr uint32_t CPU_TMS9995 = 40;
constexpr uint32_t CPU_Z8000 = 41;
constexpr uint32_t CPU_TMS320C10 = 42;
constexpr uint32_t CPU_CCPU = 43;
constexpr uint32_t CPU_PDP1 = 44;
constexpr uint32_t CPU_ADSP2100 = 45;
constexpr int CPU_TYPE_COUNT = 46;

// Describe queries: 1-63 give the text of register n.
constexpr int32_t CORE_TEXT_FLAGS = 64;
constexpr int32_t CORE_TEXT_NAME = 65;
constexpr int32_t CORE_TEXT_FAMILY = 66;
constexpr int32_t CORE_TEXT_VERSION = 67;
constexpr int32_t CORE_TEXT_SOURCE = 68;
constexpr int32_t CORE_TEXT_CREDITS = 69;
constexpr int32_t CORE_TEXT_REG_LAYOUT = 70;
constexpr int32_t CORE_TEXT_WIN_LAYOUT = 71;

// Register number -1: the address of the instruction being executed.
constexpr int32_t REG_PREVIOUSPC = -1;

// The callback a core calls when it takes an IRQ: line in, vector out.
using IrqCallback = int32_t (*)(int32_t line);

// One row of the CPU-type table.
struct CpuCoreOps {
    uint32_t cpu_type;                                    // 1: equals the row index
    void (*reset)(const void* param);                     // 2
    void (*exit)();                                       // 3
    int32_t (*execute)(int32_t cycles);                   // 4: cycles actually run
    void (*burn)(int32_t cycles);                         // 5: or null
    uint32_t (*get_context)(void* buffer);                // 6: size; null buffer gives only the size
    void (*set_context)(const void* buffer);              // 7
    uint32_t (*get_pc)();                                 // 8
    void (*set_pc)(uint32_t pc);                          // 9
    uint32_t (*get_sp)();                                 // 10
    void (*set_sp)(uint32_t sp);                          // 11
    uint32_t (*get_reg)(int32_t regnum);                  // 12
    void (*set_reg)(int32_t regnum, uint32_t value);      // 13
    void (*set_nmi_line)(int32_t state);                  // 14
    void (*set_irq_line)(int32_t line, int32_t state);    // 15
    void (*set_irq_callback)(IrqCallback callback);       // 16
    void (*internal_interrupt)(int32_t kind);             // 17: or null
    void (*save_state)(StateFile* file);                  // 18: or null
    void (*load_state)(StateFile* file);                  // 19: or null
    const char* (*describe)(const void* context, int32_t query);  // 20
    int32_t (*disassemble)(char* buffer, uint32_t pc);    // 21: instruction length
    uint32_t irq_line_count;                              // 22: 0 to 8
    int32_t default_vector;                               // 23
    int32_t* icount;                                      // 24: remaining-cycle count
    double clock_scale;                                   // 25
    int32_t no_int_code;                                  // 26
    int32_t irq_int_code;                                 // 27: -1000 = latched vector
    int32_t nmi_int_code;                                 // 28
    uint32_t (*memory_read)(uint32_t address);            // 29
    void (*memory_write)(uint32_t address, uint32_t data);  // 30
    void (*set_opcode_base)(uint32_t pc);                 // 31
    int32_t address_shift;                                // 32
    int32_t address_bits;                                 // 33
    int32_t endianness;                                   // 34: 1 big-endian
    int32_t alignment;                                    // 35
    int32_t max_instruction_bytes;                        // 36
    int32_t abits1;                                       // 37: first-level table bits
    int32_t abits2;                                       // 38: second-level table bits
    int32_t abits_min;                                    // 39: minimum address shift
    // A whole slice in one call (or null): registers loaded from the record
    // given (none: the core's own), opcode base, execute, registers stored.
    int32_t (*run_slice)(void* context, int32_t cycles) = nullptr;
    // An NMI pulse made on a CPU's record while the core holds another
    // CPU's registers (or null): 1 when made, with the same result as
    // loading the record, pulsing the line and storing it; 0 when the core
    // cannot tell that it would be the same (the caller then loads it). The
    // CPU's memory context is the active one.
    int32_t (*nmi_pulse_in_record)(void* context) = nullptr;
    // The same core compiled again with registers of its own (or null): a
    // machine's next CPU of this type takes it instead of this row, so that
    // the two never swap registers through one record.
    const CpuCoreOps* next_copy = nullptr;
    // The register record this row's operations work on (or null: the rows
    // of one source file share one record).
    const void* registers = nullptr;
    // An NMI pulse (the line asserted, then cleared) on the CPU whose
    // registers the core holds, in one call (or null: the line is set
    // twice).
    void (*nmi_pulse)() = nullptr;
};

// The table: one row pointer per CPU type. The array itself is writable so
// that a test can put a stub core into a row (and put the row back).
extern const CpuCoreOps* cpu_type_table[CPU_TYPE_COUNT];

// The rows that live beside their cores.
extern const CpuCoreOps dummy_core_ops;
extern const CpuCoreOps z80_core_ops;
extern const CpuCoreOps m6502_core_ops, m65c02_core_ops, m65sc02_core_ops, m6510_core_ops, n2a03_core_ops;
extern const CpuCoreOps h6280_core_ops;
extern const CpuCoreOps z8000_core_ops;
extern const CpuCoreOps tms32010_core_ops;
extern const CpuCoreOps s2650_core_ops;
extern const CpuCoreOps ccpu_core_ops;
extern const CpuCoreOps pdp1_core_ops;
extern const CpuCoreOps adsp2100_core_ops;
extern const CpuCoreOps m6809_core_ops, hd6309_core_ops;
extern const CpuCoreOps m6805_core_ops, m68705_core_ops, hd63705_core_ops;
extern const CpuCoreOps konami_core_ops;
extern const CpuCoreOps m68000_core_ops, m68010_core_ops, m68020_core_ops;
extern const CpuCoreOps m6800_core_ops, m6801_core_ops, m6802_core_ops, m6803_core_ops, m6808_core_ops, hd63701_core_ops;
extern const CpuCoreOps i8080_core_ops, i8085a_core_ops;
extern const CpuCoreOps tms9900_core_ops, tms9980a_core_ops, tms9995_core_ops;
extern const CpuCoreOps i86_core_ops;
extern const CpuCoreOps v20_core_ops, v30_core_ops, v33_core_ops;
extern const CpuCoreOps t11_core_ops;
extern const CpuCoreOps tms34010_core_ops;
extern const CpuCoreOps m6509_core_ops;
extern const CpuCoreOps m65ce02_core_ops;
extern const CpuCoreOps i8035_core_ops, i8039_core_ops, i8048_core_ops, n7751_core_ops;

// The operations of the dummy CPU (row 0); rows whose core is elsewhere may
// bind to them as well.
void dummy_reset(const void* param);
void dummy_exit();
int32_t dummy_execute(int32_t cycles);
uint32_t dummy_get_context(void* buffer);
void dummy_set_context(const void* buffer);
uint32_t dummy_get_pc();
void dummy_set_pc(uint32_t pc);
uint32_t dummy_get_sp();
void dummy_set_sp(uint32_t sp);
uint32_t dummy_get_reg(int32_t regnum);
void dummy_set_reg(int32_t regnum, uint32_t value);
void dummy_set_nmi_line(int32_t state);
void dummy_set_irq_line(int32_t line, int32_t state);
void dummy_set_irq_callback(IrqCallback callback);
const char* dummy_describe(const void* context, int32_t query);
int32_t dummy_disassemble(char* buffer, uint32_t pc);

// The run record of one CPU.
struct CpuRunState {
    const CpuCoreOps* ops;
    int32_t interrupt_loop_index;
    int32_t total_cycles;            // wraps
    int32_t vblank_countdown;
    int32_t vblank_multiplier;       // -1: no vblank interrupts
    TimerEntry* vblank_int_timer;
    double vblank_int_period;
    TimerEntry* timed_int_timer;
    double timed_int_period;
    uint8_t* context;
    int32_t save_context;            // 1 when the CPU shares its core
};

constexpr int MAX_CPU_RUN = 8;
extern CpuRunState cpu_run_state[MAX_CPU_RUN];
extern int32_t cpu_count;               // CPUs of the running machine
extern int32_t active_cpu;              // -1 when no CPU is executing
extern int32_t cycles_granted;          // cycles granted to the current slice

// Set-up for a machine (Machine->drv): identity check, CPU count, run
// records, timers.
void cpu_interface_init();

// Switching to a CPU and back (registers moved in and out of shared cores).
// The value returned by switch_to_cpu is handed to switch_back_from_cpu.
int32_t switch_to_cpu(int32_t cpu);
void switch_back_from_cpu(int32_t cpu, int32_t previous);

// Active-CPU accessors.
int active_cpu_num();
void set_active_cpu_num(int n);
int total_cpu_count();
uint32_t active_cpu_pc();
void set_active_cpu_pc(uint32_t pc);
uint32_t active_cpu_sp();
void set_active_cpu_sp(uint32_t sp);
int cycles_run_this_slice();
int active_cpu_cycles_left();
int active_cpu_total_cycles();
uint32_t active_cpu_get_context(void* buffer);
void active_cpu_set_context(const void* buffer);
uint32_t read_active_cpu_register(int32_t n);
void write_active_cpu_register(int32_t n, uint32_t value);
int active_cpu_address_bits();
uint32_t active_cpu_address_mask();
int active_cpu_address_shift();
int active_cpu_endianness();
int active_cpu_alignment();
int active_cpu_max_instruction_bytes();
const char* active_cpu_name();
const char* active_cpu_family();
const char* active_cpu_version();
const char* active_cpu_source_file();
const char* active_cpu_credits();
const char* active_cpu_register_layout();
const char* active_cpu_window_layout();
const char* active_cpu_flags_text();
const char* active_cpu_describe(int32_t query);
int active_cpu_disassemble(char* buffer, uint32_t pc);
const char* active_cpu_dump_state();

// Per-type accessors (argument a slot's type word; flags are ignored).
int cpu_type_address_bits(uint32_t cpu_type);
uint32_t cpu_type_address_mask(uint32_t cpu_type);
int cpu_type_address_shift(uint32_t cpu_type);
int cpu_type_endianness(uint32_t cpu_type);
int cpu_type_alignment(uint32_t cpu_type);
int cpu_type_max_instruction_bytes(uint32_t cpu_type);
const char* name_of_cpu_type(uint32_t cpu_type);
const char* family_of_cpu_type(uint32_t cpu_type);
const char* version_of_cpu_type(uint32_t cpu_type);
const char* source_file_of_cpu_type(uint32_t cpu_type);
const char* credits_of_cpu_type(uint32_t cpu_type);
const char* register_layout_of_cpu_type(uint32_t cpu_type);
const char* window_layout_of_cpu_type(uint32_t cpu_type);

// Per-CPU accessors (argument a CPU number).
int cpu_address_bits(int cpu);
uint32_t cpu_address_mask(int cpu);
int cpu_endianness(int cpu);
int cpu_alignment(int cpu);
int cpu_max_instruction_bytes(int cpu);
const char* cpu_name(int cpu);
const char* cpu_family(int cpu);
const char* cpu_version(int cpu);
const char* cpu_source_file(int cpu);
const char* cpu_credits(int cpu);
const char* cpu_register_layout(int cpu);
const char* cpu_window_layout(int cpu);

// Cross-CPU accessors.
uint32_t read_cpu_register(int cpu, int32_t n);
void write_cpu_register(int cpu, int32_t n, uint32_t value);
int cpu_disassemble(int cpu, char* buffer, uint32_t pc);
const char* cpu_flags_text(int cpu);
const char* cpu_describe(int cpu, int32_t query);
const char* cpu_dump_state(int cpu);
void dump_all_cpu_states();
int32_t cpu_needs_context_swap(int cpu);
uint8_t* cpu_context_buffer(int cpu);
