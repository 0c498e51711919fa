// The TMS9900-family disassemblers of the CPU-type table: they name the
// instruction word. Reading it has no side effects: no cycles are charged
// and the TMS9995's decrementer is only looked at.
#include <cstdio>

#include "cpu/tms9900/tms9900.h"

namespace {
int32_t dasm(int build, char* buffer, uint32_t pc) {
    if (buffer) std::snprintf(buffer, 8, "$%04X", unsigned(tms9900_peek_word(build, pc)));
    return 2;
}
}  // namespace

int32_t tms9900_cpu_dasm(char* buffer, uint32_t pc) { return dasm(0, buffer, pc); }
int32_t tms9980a_cpu_dasm(char* buffer, uint32_t pc) { return dasm(1, buffer, pc); }
int32_t tms9995_cpu_dasm(char* buffer, uint32_t pc) { return dasm(2, buffer, pc); }
