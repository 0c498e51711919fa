// Operand steps and instruction handlers of the T-11 core, included by
// t11.cpp only. Handlers are specialised per addressing mode by template
// argument, so none decodes a mode at run time.
#pragma once
#include <cstdint>

#include "core/memory.h"
#include "cpu/t11/t11.h"

#if defined(__OPTIMIZE__) && !defined(VORN_SANITIZE)
#define T11_INLINE inline __attribute__((always_inline))
#else
#define T11_INLINE inline
#endif

namespace t11op {

extern T11State T11;

#define rPC T11.reg[7]
#define rSP T11.reg[6]
#define rPSW T11.psw

// Memory: word accesses ignore bit 0 of the address.
T11_INLINE uint32_t RW(uint32_t a) { return mem_read_word_a16le(a & 0xFFFE); }
T11_INLINE void WW(uint32_t a, uint32_t v) { mem_write_word_a16le(a & 0xFFFE, v & 0xFFFF); }
T11_INLINE uint32_t RB(uint32_t a) { return mem_read_byte_a16le(a & 0xFFFF); }
T11_INLINE void WB(uint32_t a, uint32_t v) { mem_write_byte_a16le(a & 0xFFFF, v & 0xFF); }

// The word at PC through the fetch banks (bit 0 ignored), then PC += 2.
T11_INLINE uint32_t fetch_word() {
    uint32_t pc = rPC & 0xFFFE;
    rPC = (rPC + 2) & 0xFFFF;
    const uint8_t* b = T11.bank[pc >> 13];
    if (b == nullptr) return RW(pc);
    b += pc & 0x1FFF;
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8);
}

T11_INLINE void push(uint32_t v) {
    rSP = (rSP - 2) & 0xFFFF;
    WW(rSP, v);
}
T11_INLINE uint32_t pop() {
    uint32_t v = RW(rSP);
    rSP = (rSP + 2) & 0xFFFF;
    return v;
}

void check_irqs();
void trap(uint32_t vector);

// Operand address, modes 1-7 (Byte: 1-byte steps except on SP and PC).
template <int M, bool Byte>
T11_INLINE uint32_t ea(int r) {
    constexpr uint32_t w = 2;
    const uint32_t step = Byte ? (r >= 6 ? 2u : 1u) : 2u;
    if constexpr (M == 1) return T11.reg[r];
    if constexpr (M == 2) {
        uint32_t a = T11.reg[r];
        T11.reg[r] = (a + step) & 0xFFFF;
        return a;
    }
    if constexpr (M == 3) {
        if (r == 7) return fetch_word();
        uint32_t a = T11.reg[r];
        T11.reg[r] = (a + w) & 0xFFFF;
        return RW(a);
    }
    if constexpr (M == 4) {
        T11.reg[r] = (T11.reg[r] - step) & 0xFFFF;
        return T11.reg[r];
    }
    if constexpr (M == 5) {
        T11.reg[r] = (T11.reg[r] - w) & 0xFFFF;
        return RW(T11.reg[r]);
    }
    if constexpr (M == 6) {
        uint32_t x = fetch_word();
        return (x + T11.reg[r]) & 0xFFFF;
    }
    if constexpr (M == 7) {
        uint32_t x = fetch_word();
        return RW((x + T11.reg[r]) & 0xFFFF);
    }
    return 0;
}

// A memory source value (modes 1-7); mode 2 on PC is an immediate.
template <int M, bool Byte>
T11_INLINE uint32_t src_value(int r) {
    if constexpr (M == 2) {
        if (r == 7) {
            uint32_t v = fetch_word();
            return Byte ? (v & 0xFF) : v;
        }
    }
    uint32_t a = ea<M, Byte>(r);
    return Byte ? RB(a) : RW(a);
}

T11_INLINE void set_nz_word(uint32_t v) {
    rPSW = (rPSW & ~(T11_N | T11_Z)) | ((v & 0x8000) ? T11_N : 0) | ((v & 0xFFFF) ? 0 : T11_Z);
}
T11_INLINE void set_nz_byte(uint32_t v) {
    rPSW = (rPSW & ~(T11_N | T11_Z)) | ((v & 0x80) ? T11_N : 0) | ((v & 0xFF) ? 0 : T11_Z);
}

// ---------------------------------------------------------------------------
// Arithmetic of the one- and two-operand instructions. Each computes on
// values masked to the width and sets the condition codes.

template <bool Byte>
struct W {
    static constexpr uint32_t mask = Byte ? 0xFFu : 0xFFFFu;
    static constexpr uint32_t sign = Byte ? 0x80u : 0x8000u;
    static T11_INLINE void nzvc(uint32_t r, bool v, bool c) {
        rPSW = (rPSW & ~0x0Fu) | ((r & sign) ? T11_N : 0) | ((r & mask) ? 0 : T11_Z) | (v ? T11_V : 0) |
               (c ? T11_C : 0);
    }
    static T11_INLINE void nzv_keep_c(uint32_t r, bool v) {
        rPSW = (rPSW & ~0x0Eu) | ((r & sign) ? T11_N : 0) | ((r & mask) ? 0 : T11_Z) | (v ? T11_V : 0);
    }
};

// One-operand kinds. `reads`/`writes` tell the handler which accesses to make.
enum class One { CLR, COM, INC, DEC, NEG, ADC, SBC, TST, ROR, ROL, ASR, ASL, SXT, SWAB };

template <One K, bool Byte>
T11_INLINE uint32_t one_compute(uint32_t d) {
    using X = W<Byte>;
    const uint32_t m = X::mask, s = X::sign;
    const uint32_t c = rPSW & T11_C;
    uint32_t r = 0;
    switch (K) {
        case One::CLR: r = 0; X::nzvc(r, false, false); break;
        case One::COM: r = ~d & m; X::nzvc(r, false, true); break;
        case One::INC: r = (d + 1) & m; X::nzv_keep_c(r, d == s - 1); break;
        case One::DEC: r = (d - 1) & m; X::nzv_keep_c(r, d == s); break;
        case One::NEG: r = (0 - d) & m; X::nzvc(r, r == s, r != 0); break;
        case One::ADC: r = (d + c) & m; X::nzvc(r, c && d == s - 1, c && d == m); break;
        case One::SBC: r = (d - c) & m; X::nzvc(r, c && d == s, c && d == 0); break;
        case One::TST: r = d; X::nzvc(r, false, false); break;
        case One::ROR: {
            r = (d >> 1) | (c ? s : 0);
            bool nc = d & 1;
            X::nzvc(r, bool(r & s) != nc, nc);
            break;
        }
        case One::ROL: {
            r = ((d << 1) | c) & m;
            bool nc = d & s;
            X::nzvc(r, bool(r & s) != nc, nc);
            break;
        }
        case One::ASR: {
            r = (d >> 1) | (d & s);
            bool nc = d & 1;
            X::nzvc(r, bool(r & s) != nc, nc);
            break;
        }
        case One::ASL: {
            r = (d << 1) & m;
            bool nc = d & s;
            X::nzvc(r, bool(r & s) != nc, nc);
            break;
        }
        case One::SXT:
            r = (rPSW & T11_N) ? 0xFFFF : 0;
            rPSW = (rPSW & ~(T11_Z | T11_V)) | (r ? 0 : T11_Z);
            break;
        case One::SWAB:
            r = ((d >> 8) | (d << 8)) & 0xFFFF;
            rPSW = (rPSW & ~0x0Fu) | ((r & 0x80) ? T11_N : 0) | ((r & 0xFF) ? 0 : T11_Z);
            break;
    }
    return r;
}

template <One K>
constexpr bool one_reads = !(K == One::CLR || K == One::SXT);
template <One K>
constexpr bool one_writes = K != One::TST;

template <One K, bool Byte, int M>
void one_op() {
    const int r = T11.op & 7;
    if constexpr (M == 0) {
        uint32_t d = Byte ? (T11.reg[r] & 0xFF) : T11.reg[r];
        uint32_t v = one_compute<K, Byte>(d);
        if constexpr (one_writes<K>) T11.reg[r] = Byte ? ((T11.reg[r] & 0xFF00) | v) : v;
    } else {
        uint32_t a = ea<M, Byte>(r);
        uint32_t d = 0;
        if constexpr (one_reads<K>) d = Byte ? RB(a) : RW(a);
        uint32_t v = one_compute<K, Byte>(d);
        if constexpr (one_writes<K>) {
            if (Byte) WB(a, v);
            else WW(a, v);
        }
    }
}

enum class Two { MOV, CMP, BIT, BIC, BIS, ADD, SUB };

template <Two K, bool Byte>
T11_INLINE uint32_t two_compute(uint32_t s, uint32_t d) {
    using X = W<Byte>;
    const uint32_t m = X::mask, sg = X::sign;
    uint32_t r = 0;
    switch (K) {
        case Two::MOV: r = s; X::nzv_keep_c(r, false); break;
        case Two::CMP:
            r = (s - d) & m;
            X::nzvc(r, ((s ^ d) & (s ^ r) & sg) != 0, s < d);
            break;
        case Two::BIT: r = s & d; X::nzv_keep_c(r, false); break;
        case Two::BIC: r = d & ~s & m; X::nzv_keep_c(r, false); break;
        case Two::BIS: r = (d | s) & m; X::nzv_keep_c(r, false); break;
        case Two::ADD:
            r = (s + d) & m;
            X::nzvc(r, (~(s ^ d) & (s ^ r) & sg) != 0, s + d > m);
            break;
        case Two::SUB:
            r = (d - s) & m;
            X::nzvc(r, ((s ^ d) & (d ^ r) & sg) != 0, d < s);
            break;
    }
    return r;
}

template <Two K>
constexpr bool two_reads = K != Two::MOV;
template <Two K>
constexpr bool two_writes = !(K == Two::CMP || K == Two::BIT);

// A register source (mode 0) is read after the destination address is
// formed, as the chip does; a memory source completes first.
template <Two K, bool Byte, int SM, int DM>
void two_op() {
    const int sr = (T11.op >> 6) & 7, dr = T11.op & 7;
    uint32_t s = 0;
    if constexpr (SM != 0) s = src_value<SM, Byte>(sr);
    if constexpr (DM == 0) {
        if constexpr (SM == 0) s = Byte ? (T11.reg[sr] & 0xFF) : T11.reg[sr];
        uint32_t d = Byte ? (T11.reg[dr] & 0xFF) : T11.reg[dr];
        uint32_t v = two_compute<K, Byte>(s, d);
        if constexpr (two_writes<K>) {
            if (K == Two::MOV && Byte) T11.reg[dr] = (v & 0x80) ? (v | 0xFF00) : v;
            else T11.reg[dr] = Byte ? ((T11.reg[dr] & 0xFF00) | v) : v;
        }
    } else {
        uint32_t a = ea<DM, Byte>(dr);
        if constexpr (SM == 0) s = Byte ? (T11.reg[sr] & 0xFF) : T11.reg[sr];
        uint32_t d = 0;
        if constexpr (two_reads<K>) d = Byte ? RB(a) : RW(a);
        uint32_t v = two_compute<K, Byte>(s, d);
        if constexpr (two_writes<K>) {
            if (Byte) WB(a, v);
            else WW(a, v);
        }
    }
}

// XOR R,dst: the register is read after the destination address is formed.
template <int M>
void t11_xor() {
    const int sr = (T11.op >> 6) & 7, dr = T11.op & 7;
    if constexpr (M == 0) {
        uint32_t v = T11.reg[dr] ^ T11.reg[sr];
        W<false>::nzv_keep_c(v, false);
        T11.reg[dr] = v;
    } else {
        uint32_t a = ea<M, false>(dr);
        uint32_t v = RW(a) ^ T11.reg[sr];
        W<false>::nzv_keep_c(v, false);
        WW(a, v);
    }
}

// MTPS src: a byte source (DEC documents its address as a byte address, so
// (Rn)+ and -(Rn) step R0-R5 by 1 and an odd address reads the odd byte);
// T cannot be set this way.
template <int M>
void t11_mtps() {
    const int r = T11.op & 7;
    uint32_t v;
    if constexpr (M == 0) v = T11.reg[r];
    else v = src_value<M, true>(r);
    rPSW = (rPSW & T11_T) | (v & 0xEF);
    check_irqs();
}

// MFPS dst: a byte; a register destination is sign-extended.
template <int M>
void t11_mfps() {
    const int r = T11.op & 7;
    uint32_t v = rPSW & 0xFF;
    W<true>::nzv_keep_c(v, false);
    if constexpr (M == 0) T11.reg[r] = (v & 0x80) ? (v | 0xFF00) : v;
    else WB(ea<M, true>(r), v);
}

// A jump target: as an operand address, except that mode 3 on PC reads the
// address word through the memory functions rather than the fetch banks.
template <int M>
T11_INLINE uint32_t jump_target(int r) {
    if constexpr (M == 3) {
        if (r == 7) {
            uint32_t a = rPC;
            rPC = (rPC + 2) & 0xFFFF;
            return RW(a);
        }
    }
    return ea<M, false>(r);
}

// JMP / JSR: register mode takes the illegal-instruction trap.
template <int M>
void t11_jmp() {
    if constexpr (M == 0) trap(0x0004);
    else rPC = jump_target<M>(T11.op & 7) & 0xFFFF;
}
template <int M>
void t11_jsr() {
    if constexpr (M == 0) {
        trap(0x0004);
    } else {
        const int r = (T11.op >> 6) & 7;
        uint32_t a = jump_target<M>(T11.op & 7);
        push(T11.reg[r]);
        T11.reg[r] = rPC;
        rPC = a & 0xFFFF;
    }
}

// Branches: Cond selects the test.
enum class Br { BR, BNE, BEQ, BGE, BLT, BGT, BLE, BPL, BMI, BHI, BLOS, BVC, BVS, BCC, BCS };
template <Br K>
void t11_branch() {
    const uint32_t p = rPSW;
    const bool n = p & T11_N, z = p & T11_Z, v = p & T11_V, c = p & T11_C;
    bool take = false;
    switch (K) {
        case Br::BR: take = true; break;
        case Br::BNE: take = !z; break;
        case Br::BEQ: take = z; break;
        case Br::BGE: take = n == v; break;
        case Br::BLT: take = n != v; break;
        case Br::BGT: take = !z && n == v; break;
        case Br::BLE: take = z || n != v; break;
        case Br::BPL: take = !n; break;
        case Br::BMI: take = n; break;
        case Br::BHI: take = !c && !z; break;
        case Br::BLOS: take = c || z; break;
        case Br::BVC: take = !v; break;
        case Br::BVS: take = v; break;
        case Br::BCC: take = !c; break;
        case Br::BCS: take = c; break;
    }
    if (take) rPC = (rPC + 2 * uint32_t(int32_t(int8_t(T11.op & 0xFF)))) & 0xFFFF;
}

}  // namespace t11op

namespace t11op {
// Single handlers (t11.cpp).
void t11_system();    // 000000-000007
void t11_rts();       // 00020R
void t11_ccop();      // 000240-000277
void t11_sob();       // 077RNN
void t11_emt();       // 104000-104377
void t11_trap();      // 104400-104777
void t11_op_illegal();
}  // namespace t11op
