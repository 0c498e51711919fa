// The 68000-family core's operations (rows 32-34 of the CPU-type table),
// its state and the processor model's own operations seen from outside. No
// include guard: m68000.h declares them once, and each compiled copy of the
// core (m68000copies.cpp) declares them again inside its own namespace, so
// that every copy calls its own.

extern M68000State m68000_state;
extern int32_t m68000_cycles_left;
extern M68000Handler m68000_opcode_table[0x10000];
extern bool m68000_first_reset_done;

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

extern const CpuCoreOps m68000_core_ops;
extern const CpuCoreOps m68010_core_ops;
extern const CpuCoreOps m68020_core_ops;
