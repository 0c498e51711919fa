// The Z80 core's operations (row 1 of the CPU-type table) and its state
// seen from outside. No include guard: z80.h declares them once, and each
// compiled copy of the core (z80copies.cpp) declares them again inside its
// own namespace, so that every copy calls its own.

// 1 only while EI runs the instruction after it with an interrupt pending.
extern int32_t z80_in_ei_delay;

// Operations of row 1.
void z80_cpu_reset(const void* param);
void z80_cpu_exit();
int32_t z80_cpu_execute(int32_t cycles);
void z80_cpu_burn(int32_t cycles);
uint32_t z80_cpu_get_context(void* buffer);
void z80_cpu_set_context(const void* buffer);
int32_t z80_cpu_run_slice(void* context, int32_t cycles);
int32_t z80_cpu_nmi_pulse_in_record(void* buffer);
uint32_t z80_cpu_get_pc();
void z80_cpu_set_pc(uint32_t value);
uint32_t z80_cpu_get_sp();
void z80_cpu_set_sp(uint32_t value);
uint32_t z80_cpu_get_reg(int32_t regnum);
void z80_cpu_set_reg(int32_t regnum, uint32_t value);
void z80_cpu_set_nmi_line(int32_t state);
void z80_cpu_nmi_pulse();
void z80_cpu_set_irq_line(int32_t line, int32_t state);
void z80_cpu_set_irq_callback(IrqCallback callback);
void z80_cpu_state_save(StateFile* file);
void z80_cpu_state_load(StateFile* file);
const char* z80_cpu_info(const void* context, int32_t query);

// Takes a maskable interrupt now if IFF1 allows it.
void z80_take_interrupt();

// The opcode byte at an address of the active CPU's memory (0xFF outside
// memory), for the disassembler.
uint8_t z80_opcode_byte_at(uint32_t pc);

extern const CpuCoreOps z80_core_ops;
