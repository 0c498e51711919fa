// The M6809 core compiled twice more, each copy in a namespace of its own
// with registers and state of its own: a machine's second and third CPU of
// the core (M6809 or HD6309) run on them, so that switching between up to
// three copies no registers (a fourth shares the third copy's and swaps them
// through its record).
//
// Every header the core includes is included here first, outside the
// namespaces, so that its include guard keeps it there; the core's own
// instructions (m6809ops.h) have no guard and come into each copy.
#include <cstdio>
#include <cstring>

#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/opbase_refresh.h"
#include "cpu/m6809/m6809.h"
#include "cpu/m6809/m6809alu.h"
#include "cpu/m6809/m6809bus.h"
#include "cpu/m6809/m6809tables.h"

#undef M6809_NEXT_COPY
#undef HD6309_NEXT_COPY
#define M6809_NEXT_COPY &m6809_copy3::m6809_core_ops
#define HD6309_NEXT_COPY &m6809_copy3::hd6309_core_ops
namespace m6809_copy2 {
#include "cpu/m6809/m6809.cpp"
}

#undef M6809_NEXT_COPY
#undef HD6309_NEXT_COPY
#define M6809_NEXT_COPY nullptr
#define HD6309_NEXT_COPY nullptr
namespace m6809_copy3 {
#include "cpu/m6809/m6809.cpp"
}
