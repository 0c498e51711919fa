// The M6809 core's operations (rows 30 and 29 of the CPU-type table) and its
// state seen from outside. No include guard: m6809.h declares them once, and
// each compiled copy of the core (m6809copies.cpp) declares them again inside
// its own namespace, so that every copy calls its own.

// The remaining-cycle counter of the running slice, shared by both rows.
extern int32_t m6809_cycles_left;
// Effective address of the instruction being executed.
extern uint32_t m6809_ea;

// The rows.
extern const CpuCoreOps m6809_core_ops;
extern const CpuCoreOps hd6309_core_ops;

// Operations of row 30 (row 29 uses them too, except info and dasm).
void m6809_cpu_reset(const void* param);
void m6809_cpu_exit();
int32_t m6809_cpu_execute(int32_t cycles);
uint32_t m6809_cpu_get_context(void* buffer);
void m6809_cpu_set_context(const void* buffer);
uint32_t m6809_cpu_get_pc();
void m6809_cpu_set_pc(uint32_t value);
uint32_t m6809_cpu_get_sp();
void m6809_cpu_set_sp(uint32_t value);
uint32_t m6809_cpu_get_reg(int32_t regnum);
void m6809_cpu_set_reg(int32_t regnum, uint32_t value);
void m6809_cpu_set_nmi_line(int32_t state);
void m6809_cpu_set_irq_line(int32_t line, int32_t state);
void m6809_cpu_set_irq_callback(IrqCallback callback);
const char* m6809_cpu_info(const void* context, int32_t query);
const char* hd6309_cpu_info(const void* context, int32_t query);

// Takes an asserted, unmasked FIRQ or IRQ now (FIRQ first); clears a SYNC
// wait when either line is asserted.
void m6809_take_pending_interrupt();
