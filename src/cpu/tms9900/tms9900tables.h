// Cycle counts of the TMS9900 family, as data: one column for the TMS9900
// (which the TMS9980A shares, its bus cycles coming on top) and one for the
// TMS9995 (external wait states on top).
#pragma once
#include <array>
#include <cstdint>

namespace tms99 {

enum Build : int { B9900 = 0, B9980 = 1, B9995 = 2 };

enum Cyc : int {
    CY_TWO,         // SZC, S, C, A, SOC and byte forms
    CY_MOV,         // MOV, MOVB
    CY_COC,         // COC, CZC, XOR
    CY_MPY,
    CY_DIV,
    CY_DIV_V,       // DIV that overflows
    CY_XOP,
    CY_JUMP_TAKEN,
    CY_JUMP_NOT,
    CY_CRU_BIT,     // SBO, SBZ, TB
    CY_SHIFT,       // base of the shifts (plus per bit)
    CY_SHIFT_R0,    // base when the count comes from R0
    CY_SHIFT_BIT,   // per bit shifted
    CY_BLWP,
    CY_B,
    CY_X,
    CY_SINGLE,      // CLR, INV, INC, INCT, DEC, DECT, SETO
    CY_SWPB,
    CY_NEG,
    CY_BL,
    CY_ABS,
    CY_ABS_NEG,
    CY_LI,
    CY_IMM,         // AI, ANDI, ORI, CI
    CY_STWP,        // STWP, STST
    CY_LWPI,
    CY_LIMI,
    CY_EXT,         // IDLE, RSET, CKON, CKOF, LREX
    CY_RTWP,
    CY_ILLEGAL,
    CY_LDCR,        // base (plus per bit)
    CY_LDCR_BIT,
    CY_INT,         // taking an interrupt or LOAD
    CY_RESET,
    CY_IDLE_STEP,
    CY_COUNT
};

// Operand-address cycles: *Rn, symbolic, indexed, *Rn+ word, *Rn+ byte.
enum AddrCyc : int { AC_IND, AC_SYM, AC_IDX, AC_INC_W, AC_INC_B, AC_COUNT };

constexpr std::array<std::array<int32_t, CY_COUNT>, 2> cycle_table = {{
    // TMS9900 and TMS9980A
    {14, 14, 14, 52, 92, 16, 36, 10, 8, 12, 12, 20, 2, 26, 8, 4, 10, 10, 12, 12, 12, 14, 12, 14, 8, 10, 16, 12,
     14, 6, 20, 2, 22, 26, 2},
    // TMS9995
    {16, 12, 16, 92, 112, 24, 60, 12, 12, 32, 20, 28, 4, 44, 12, 8, 12, 52, 12, 20, 12, 12, 12, 16, 12, 16, 20, 28,
     24, 0, 9, 5, 56, 56, 8},
}};

constexpr std::array<std::array<int32_t, AC_COUNT>, 2> address_cycles = {{
    {4, 8, 8, 8, 6},
    {4, 4, 12, 12, 12},
}};

// STCR on the TMS9900: 42 (1-7 bits), 44 (8), 58 (9-15), 60 (16).
constexpr int32_t stcr_cycles_9900(int32_t count) {
    return count < 8 ? 42 : count == 8 ? 44 : count < 16 ? 58 : 60;
}
// STCR on the TMS9995: 19 + 4c up to 8 bits, 27 + 4c above.
constexpr int32_t stcr_cycles_9995(int32_t count) { return (count <= 8 ? 19 : 27) + 4 * count; }

// The column of a build.
constexpr int column(int build) { return build == B9995 ? 1 : 0; }

}  // namespace tms99
