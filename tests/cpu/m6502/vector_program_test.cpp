// The stack and vector program (vector_program.h) on the rows of the shared
// 6502 core: nested calls, BRK, IRQ and NMI through their vectors and back.
#include <gtest/gtest.h>

#include "m6502_machine.h"
#include "vector_program.h"

namespace {

TEST(M6502VectorProgram, CallsBrkAndInterruptsOnEveryRow) {
    struct Row {
        uint32_t type;
        bool clears_d;
    };
    const Row rows[] = {{CPU_M6502, false}, {CPU_M65C02, true}, {CPU_M65SC02, true}, {CPU_M6510, false},
                        {CPU_N2A03, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        m6502test::M6502Machine m(r.type);
        m6502test::expect_vector_program(m, 0, r.clears_d);
    }
}

}  // namespace
