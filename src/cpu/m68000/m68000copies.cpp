// The 68000-family core compiled twice more, each copy in a namespace of its
// own with state, handler table and fetch window of its own: a machine's
// second and third CPU of the family (68000, 68010 or 68020) run on them, so
// that switching between up to three copies no registers (a fourth shares
// the third copy's and swaps them through its record).
//
// Every header the core includes is included here first, outside the
// namespaces, so that its include guard keeps it there; the core's own
// handlers (m68000ops.h) have no guard and come into each copy.
#include <bit>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <utility>

#include "core/memory.h"
#include "core/opbase_refresh.h"
#include "cpu/m68000/m68000.h"
#include "cpu/m68000/m68000tables.h"

#undef M68000_NEXT_COPY
#undef M68010_NEXT_COPY
#undef M68020_NEXT_COPY
#define M68000_NEXT_COPY &m68000_copy3::m68000_core_ops
#define M68010_NEXT_COPY &m68000_copy3::m68010_core_ops
#define M68020_NEXT_COPY &m68000_copy3::m68020_core_ops
namespace m68000_copy2 {
#include "cpu/m68000/m68000.cpp"
}

#undef M68000_NEXT_COPY
#undef M68010_NEXT_COPY
#undef M68020_NEXT_COPY
#define M68000_NEXT_COPY nullptr
#define M68010_NEXT_COPY nullptr
#define M68020_NEXT_COPY nullptr
namespace m68000_copy3 {
#include "cpu/m68000/m68000.cpp"
}
