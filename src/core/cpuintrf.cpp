// The CPU interface: binding the machine's CPUs to the table, switching a CPU
// in and out (with its registers when it shares a core with another CPU), and
// the accessors about the active CPU, a CPU type or any CPU of the machine.
#include "core/cpuintrf.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/cpuexec.h"
#include "core/errorlog.h"
#include "core/fatal.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/timer.h"

// Binds each CPU of the machine to a row of operations and answers questions about it through that
// row. cpu_interface_init has to run once Machine->drv is set: it fills the run records, which the
// active-CPU accessors then reach through active_cpu. The per-type and per-CPU accessors go from a
// type word straight to the table and leave active_cpu alone. The cross-CPU accessors make another
// CPU active for the length of one call, so each switch_to_cpu is paired with a
// switch_back_from_cpu that receives its result.
CpuRunState cpu_run_state[MAX_CPU_RUN];
int32_t cpu_count = 0;
int32_t active_cpu = -1;
// The scheduler takes the cycles it cuts away from a running slice off the
// grant: what remains is what the slice may run.
int32_t cycles_granted = 0;

namespace {

// Debugger window rectangles (x, y, width, height) for an unknown type.
const char default_window_layout[] = {0, 0, 80, 5, 0, 5, 24, 17, 25, 5, 55, 8,
                                      25, 14, 55, 8, 0, 23, 80, 1};

// Rebuilt by each active_cpu_dump_state call, so a pointer returned earlier is good only until the
// next dump.
std::string dump_text;        // the active CPU's state dump
// Kept apart from dump_text so that a later dump of the active CPU leaves the text returned by
// cpu_dump_state alone.
std::string cross_dump_text;  // cpu_dump_state's copy

// Drops the flag bits before indexing. The result is null for a number past the table, so callers
// test it before use.
const CpuCoreOps* row_of_type(uint32_t cpu_type) {
    uint32_t t = cpu_type & ~CPU_FLAGS_MASK;
    if (t >= static_cast<uint32_t>(CPU_TYPE_COUNT)) return nullptr;
    return cpu_type_table[t];
}

// Asks the row with a null context and turns a missing row, operation or answer into an empty
// string, so callers never get null.
const char* describe_type(uint32_t cpu_type, int32_t query) {
    const CpuCoreOps* ops = row_of_type(cpu_type);
    if (!ops || !ops->describe) return "";
    const char* s = ops->describe(nullptr, query);
    return s ? s : "";
}

// The CPU the active-CPU accessors work on: the active one, or CPU 0.
const CpuCoreOps* active_ops() {
    // With no CPU active, -1 would index before the records, so CPU 0 stands in.
    int n = active_cpu < 0 ? 0 : active_cpu;
    const CpuCoreOps* ops = cpu_run_state[n].ops;
    // Until cpu_interface_init has bound the records their ops are null; the dummy row keeps the
    // accessors callable.
    return ops ? ops : &dummy_core_ops;
}

// Unlike the numeric accessors, text queries do not fall back to CPU 0: with no CPU active they
// give an empty string.
const char* active_text(int32_t query) {
    if (active_cpu < 0) return "";
    const char* s = active_ops()->describe(nullptr, query);
    return s ? s : "";
}

bool valid_cpu(int cpu) { return cpu >= 0 && cpu < cpu_count && cpu < MAX_CPU_RUN; }

// The whole type word, flags included; row_of_type strips them. Without a driver it is 0, the
// dummy type.
uint32_t slot_type(int cpu) {
    if (!Machine->drv) return 0;
    return Machine->drv->cpu[cpu].cpu_type;
}

}  // namespace

void cpu_interface_init() {
    for (int i = 0; i < CPU_TYPE_COUNT; i++) {
        const CpuCoreOps* ops = cpu_type_table[i];
        // Slot types index the table directly, so a row in the wrong place would run the wrong
        // core. A null row is reported as ID -1.
        if (!ops || ops->cpu_type != static_cast<uint32_t>(i)) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "CPU #%d [%s] wrong ID %d: check enum CPU_... in src/driver!\n", i,
                          name_of_cpu_type(static_cast<uint32_t>(i)),
                          ops ? static_cast<int>(ops->cpu_type) : -1);
            logerror("%s", text);
            fatal_error(1, text);
            // If fatal_error returns, set-up ends here, before the CPU count or any record is
            // touched.
            return;
        }
    }

    cpu_count = 0;
    if (Machine->drv) {
        // Counting stops at the first slot of type 0, so types 1, 30, 0, 1 give two CPUs. The
        // limit is tested first, which keeps the read within the first MAX_CPU_RUN slots.
        while (cpu_count < MAX_CPU_RUN &&
               (Machine->drv->cpu[cpu_count].cpu_type & ~CPU_FLAGS_MASK) != 0)
            cpu_count++;
    }

    for (int i = 0; i < MAX_CPU_RUN; i++) {
        // Clears totals, timers and the context pointer. save_context becomes 0 too, so switching
        // moves no registers until a context is set.
        cpu_run_state[i] = CpuRunState{};
        const CpuCoreOps* ops = nullptr;
        if (i < cpu_count) ops = row_of_type(slot_type(i) & 0xFF);
        // A row an earlier CPU runs on (or one on the same registers, as
        // the M6809 and HD6309 rows of one copy) passes this one to its next
        // copy of the core, where it has one (registers of its own).
        auto taken = [i](const CpuCoreOps* row) {
            // Looks only at records below i, which are already bound; this is why the records are
            // filled in ascending order.
            for (int j = 0; j < i; j++) {
                const CpuCoreOps* other = cpu_run_state[j].ops;
                // Two rows without a register record both hold null there; the first test keeps
                // them from counting as the same registers.
                if (other == row || (row->registers && other->registers == row->registers)) return true;
            }
            return false;
        };
        while (ops && ops->next_copy && taken(ops)) ops = ops->next_copy;
        // With one extra copy and three CPUs of a type, the first takes the row, the second the
        // copy, and the third also ends on the copy, as the chain stops there. Records past
        // cpu_count get the dummy row, so ops is never null after this loop.
        cpu_run_state[i].ops = ops ? ops : &dummy_core_ops;
    }
    active_cpu = -1;
    cycles_granted = 0;

    timer_system_init();

    refresh_timer = nullptr;
    vblank_timer = nullptr;
    timeslice_timer = nullptr;
}

// Makes the CPU active, then its memory context, then loads its registers if it keeps them in a
// record. The number is not checked here; the accessors below test it with valid_cpu first.
int32_t switch_to_cpu(int32_t cpu) {
    int32_t previous = active_cpu;
    CpuRunState& rs = cpu_run_state[cpu];
    active_cpu = cpu;
    switch_memory_context(cpu);
    if (rs.save_context && rs.context) rs.ops->set_context(rs.context);
    return previous;
}

void switch_back_from_cpu(int32_t cpu, int32_t previous) {
    CpuRunState& rs = cpu_run_state[cpu];
    // Stores the registers back before leaving, otherwise a change such as the one
    // write_cpu_register makes would be lost at the next load.
    if (rs.save_context && rs.context) rs.ops->get_context(rs.context);
    active_cpu = previous;
    // When no CPU was active before, there is nothing to return to and the memory context stays on
    // the CPU just left.
    if (previous != -1) switch_memory_context(previous);
}

// ---------------------------------------------------------------------------
// Active-CPU accessors.

int active_cpu_num() { return active_cpu < 0 ? 0 : active_cpu; }
// A number outside the machine's range is ignored (it would index past the
// per-CPU records).
void set_active_cpu_num(int n) {
    // Accepts -1 for no active CPU. Only the number changes: neither memory context nor registers
    // are switched.
    if (n >= -1 && n < MAX_CPU_RUN) active_cpu = n;
}
int total_cpu_count() { return cpu_count; }
uint32_t active_cpu_pc() { return active_ops()->get_pc(); }
void set_active_cpu_pc(uint32_t pc) { active_ops()->set_pc(pc); }
uint32_t active_cpu_sp() { return active_ops()->get_sp(); }
void set_active_cpu_sp(uint32_t sp) { active_ops()->set_sp(sp); }
// With 1000 cycles granted and 300 left in the core's counter, 700 have run.
int cycles_run_this_slice() { return cycles_granted - *active_ops()->icount; }
int active_cpu_cycles_left() { return *active_ops()->icount; }

int active_cpu_total_cycles() {
    int n = active_cpu_num();
    // total_cycles is updated only when a slice ends, so the running slice is added here. The sum
    // is unsigned because the total may wrap, and signed overflow is undefined.
    return static_cast<int32_t>(static_cast<uint32_t>(cpu_run_state[n].total_cycles) +
                                static_cast<uint32_t>(cycles_run_this_slice()));
}

uint32_t active_cpu_get_context(void* buffer) { return active_ops()->get_context(buffer); }
void active_cpu_set_context(const void* buffer) { active_ops()->set_context(buffer); }
uint32_t read_active_cpu_register(int32_t n) { return active_ops()->get_reg(n); }
void write_active_cpu_register(int32_t n, uint32_t value) { active_ops()->set_reg(n, value); }
int active_cpu_address_bits() { return active_ops()->address_bits; }

uint32_t active_cpu_address_mask() {
    int bits = active_ops()->address_bits;
    // 16 bits give 0xFFFF. A 32-bit shift of a 32-bit value is undefined, hence the separate case.
    return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
}

int active_cpu_address_shift() { return active_ops()->address_shift; }
int active_cpu_endianness() { return active_ops()->endianness; }
int active_cpu_alignment() { return active_ops()->alignment; }
int active_cpu_max_instruction_bytes() { return active_ops()->max_instruction_bytes; }
const char* active_cpu_name() { return active_text(CORE_TEXT_NAME); }
const char* active_cpu_family() { return active_text(CORE_TEXT_FAMILY); }
const char* active_cpu_version() { return active_text(CORE_TEXT_VERSION); }
const char* active_cpu_source_file() { return active_text(CORE_TEXT_SOURCE); }
const char* active_cpu_credits() { return active_text(CORE_TEXT_CREDITS); }
const char* active_cpu_register_layout() { return active_text(CORE_TEXT_REG_LAYOUT); }
const char* active_cpu_window_layout() { return active_text(CORE_TEXT_WIN_LAYOUT); }
const char* active_cpu_flags_text() { return active_text(CORE_TEXT_FLAGS); }
const char* active_cpu_describe(int32_t query) { return active_text(query); }

int active_cpu_disassemble(char* buffer, uint32_t pc) {
    if (active_cpu < 0) return 0;
    return active_ops()->disassemble(buffer, pc);
}

// Builds a header, the registers in the core's layout order, and the instruction at the current
// pc. With no CPU active it describes CPU 0.
const char* active_cpu_dump_state() {
    const CpuCoreOps* ops = active_ops();
    int n = active_cpu_num();
    char line[64];
    std::snprintf(line, sizeof line, "CPU #%d [%s]\n", n, name_of_cpu_type(slot_type(n)));
    dump_text = line;

    const char* layout = ops->describe(nullptr, CORE_TEXT_REG_LAYOUT);
    size_t line_length = 0;
    for (; layout && *layout; layout++) {
        // Each layout byte is a register number, -1 for a new line, or 0 for the end. The cast
        // makes 0xFF read as -1 even where char is unsigned.
        int8_t reg = static_cast<int8_t>(*layout);
        if (reg == -1) {
            dump_text += "\n";
            line_length = 0;
            continue;
        }
        const char* text = ops->describe(nullptr, reg);
        if (!text || !*text) continue;
        size_t len = std::strlen(text);
        // Wraps before column 80, counting the trailing space: at length 72 a 6-character text
        // fits (79), while one of 7 starts a new line.
        if (line_length + len + 1 > 79) {
            dump_text += "\n";
            line_length = 0;
        }
        dump_text += text;
        dump_text += " ";
        line_length += len + 1;
    }

    uint32_t pc = ops->get_pc();
    // One hex digit per four address bits, rounded up: 16 bits give 4 digits, 20 give 5.
    std::snprintf(line, sizeof line, "\n%0*X: ", (ops->address_bits + 3) / 4, pc);
    dump_text += line;
    char disasm[256] = "";
    ops->disassemble(disasm, pc);
    disasm[sizeof disasm - 1] = 0;
    dump_text += disasm;
    dump_text += "\n\n";
    return dump_text.c_str();
}

// ---------------------------------------------------------------------------
// Per-type accessors.

int cpu_type_address_bits(uint32_t t) { auto o = row_of_type(t); return o ? o->address_bits : 0; }

uint32_t cpu_type_address_mask(uint32_t t) {
    auto o = row_of_type(t);
    if (!o) return 0;
    return o->address_bits >= 32 ? 0xFFFFFFFFu : (1u << o->address_bits) - 1;
}

int cpu_type_address_shift(uint32_t t) { auto o = row_of_type(t); return o ? o->address_shift : 0; }
int cpu_type_endianness(uint32_t t) { auto o = row_of_type(t); return o ? o->endianness : 0; }
int cpu_type_alignment(uint32_t t) { auto o = row_of_type(t); return o ? o->alignment : 0; }
int cpu_type_max_instruction_bytes(uint32_t t) {
    auto o = row_of_type(t);
    return o ? o->max_instruction_bytes : 0;
}
const char* name_of_cpu_type(uint32_t t) { return describe_type(t, CORE_TEXT_NAME); }
const char* family_of_cpu_type(uint32_t t) { return describe_type(t, CORE_TEXT_FAMILY); }
const char* version_of_cpu_type(uint32_t t) { return describe_type(t, CORE_TEXT_VERSION); }
const char* source_file_of_cpu_type(uint32_t t) { return describe_type(t, CORE_TEXT_SOURCE); }
const char* credits_of_cpu_type(uint32_t t) { return describe_type(t, CORE_TEXT_CREDITS); }
const char* register_layout_of_cpu_type(uint32_t t) { return describe_type(t, CORE_TEXT_REG_LAYOUT); }

const char* window_layout_of_cpu_type(uint32_t t) {
    // Only an unknown type gets the default rectangles; a known type without a layout text gives
    // an empty string.
    if (!row_of_type(t)) return default_window_layout;
    return describe_type(t, CORE_TEXT_WIN_LAYOUT);
}

// ---------------------------------------------------------------------------
// Per-CPU accessors.

int cpu_address_bits(int cpu) { return valid_cpu(cpu) ? cpu_type_address_bits(slot_type(cpu)) : 0; }
// These accessors read the table row of the slot's type, so they need no switch; a number outside
// the machine gives 0 or an empty text.
uint32_t cpu_address_mask(int cpu) { return valid_cpu(cpu) ? cpu_type_address_mask(slot_type(cpu)) : 0; }
int cpu_endianness(int cpu) { return valid_cpu(cpu) ? cpu_type_endianness(slot_type(cpu)) : 0; }
int cpu_alignment(int cpu) { return valid_cpu(cpu) ? cpu_type_alignment(slot_type(cpu)) : 0; }
int cpu_max_instruction_bytes(int cpu) {
    return valid_cpu(cpu) ? cpu_type_max_instruction_bytes(slot_type(cpu)) : 0;
}
const char* cpu_name(int cpu) { return valid_cpu(cpu) ? name_of_cpu_type(slot_type(cpu)) : ""; }
const char* cpu_family(int cpu) { return valid_cpu(cpu) ? family_of_cpu_type(slot_type(cpu)) : ""; }
const char* cpu_version(int cpu) { return valid_cpu(cpu) ? version_of_cpu_type(slot_type(cpu)) : ""; }
const char* cpu_source_file(int cpu) {
    return valid_cpu(cpu) ? source_file_of_cpu_type(slot_type(cpu)) : "";
}
const char* cpu_credits(int cpu) { return valid_cpu(cpu) ? credits_of_cpu_type(slot_type(cpu)) : ""; }
const char* cpu_register_layout(int cpu) {
    return valid_cpu(cpu) ? register_layout_of_cpu_type(slot_type(cpu)) : "";
}
const char* cpu_window_layout(int cpu) {
    return valid_cpu(cpu) ? window_layout_of_cpu_type(slot_type(cpu)) : default_window_layout;
}

// ---------------------------------------------------------------------------
// Cross-CPU accessors: switch to the CPU unless it is the active one.

uint32_t read_cpu_register(int cpu, int32_t n) {
    if (!valid_cpu(cpu)) return 0;
    // The active CPU's current registers are in the core, so it is read directly; a switch would
    // load its record over them.
    if (cpu == active_cpu) return read_active_cpu_register(n);
    int32_t previous = switch_to_cpu(cpu);
    // Read before switching back, while the accessor still refers to this CPU.
    uint32_t value = read_active_cpu_register(n);
    switch_back_from_cpu(cpu, previous);
    return value;
}

void write_cpu_register(int cpu, int32_t n, uint32_t value) {
    if (!valid_cpu(cpu)) return;
    if (cpu == active_cpu) {
        write_active_cpu_register(n, value);
        return;
    }
    int32_t previous = switch_to_cpu(cpu);
    write_active_cpu_register(n, value);
    switch_back_from_cpu(cpu, previous);
}

int cpu_disassemble(int cpu, char* buffer, uint32_t pc) {
    if (!valid_cpu(cpu)) return 0;
    if (cpu == active_cpu) return active_cpu_disassemble(buffer, pc);
    int32_t previous = switch_to_cpu(cpu);
    int length = active_cpu_disassemble(buffer, pc);
    switch_back_from_cpu(cpu, previous);
    return length;
}

const char* cpu_describe(int cpu, int32_t query) {
    if (!valid_cpu(cpu)) return "";
    if (cpu == active_cpu) return active_cpu_describe(query);
    // The switch also makes active_cpu non-negative, without which the text query would return an
    // empty string.
    int32_t previous = switch_to_cpu(cpu);
    const char* text = active_cpu_describe(query);
    switch_back_from_cpu(cpu, previous);
    return text;
}

const char* cpu_flags_text(int cpu) { return cpu_describe(cpu, CORE_TEXT_FLAGS); }

const char* cpu_dump_state(int cpu) {
    if (!valid_cpu(cpu)) return "";
    if (cpu == active_cpu) {
        cross_dump_text = active_cpu_dump_state();
    } else {
        int32_t previous = switch_to_cpu(cpu);
        cross_dump_text = active_cpu_dump_state();
        switch_back_from_cpu(cpu, previous);
    }
    return cross_dump_text.c_str();
}

void dump_all_cpu_states() {
    // Each text is printed before the next call overwrites the shared buffer.
    for (int i = 0; i < cpu_count; i++) std::fputs(cpu_dump_state(i), stdout);
    std::fflush(stdout);
}

int32_t cpu_needs_context_swap(int cpu) {
    return valid_cpu(cpu) ? cpu_run_state[cpu].save_context : 0;
}

uint8_t* cpu_context_buffer(int cpu) { return valid_cpu(cpu) ? cpu_run_state[cpu].context : nullptr; }
