// The Z80 core compiled twice more, each copy in a namespace of its own with
// registers and state of its own: a machine's second and third Z80 run on
// them, so that switching between up to three Z80s copies no registers (a
// fourth shares the third copy's and swaps them through its record).
//
// Every header the core includes is included here first, outside the
// namespaces, so that its include guard keeps it there; the core's own
// cases (z80ops.h) have no guard and come into each copy.
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/fatal.h"
#include "core/memory.h"
#include "core/state.h"
#include "cpu/z80/z80.h"
#include "cpu/z80/z80tables.h"

#undef Z80_NEXT_COPY
#define Z80_NEXT_COPY &z80_copy3::z80_core_ops
namespace z80_copy2 {
#include "cpu/z80/z80.cpp"
}

#undef Z80_NEXT_COPY
#define Z80_NEXT_COPY nullptr
namespace z80_copy3 {
#include "cpu/z80/z80.cpp"
}
