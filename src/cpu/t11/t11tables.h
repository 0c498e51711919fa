// The T-11 dispatch table: 8,192 handlers indexed by opcode >> 3, built at
// compile time from the per-mode handler templates of t11ops.h.
#pragma once
#include <array>
#include <cstdint>
#include <utility>

#include "cpu/t11/t11ops.h"

namespace t11op {

using Handler = void (*)();
using Table = std::array<Handler, 8192>;

template <One K, bool Byte, size_t... I>
constexpr void fill_one(Table& t, uint32_t op, std::index_sequence<I...>) {
    ((t[(op >> 3) + I] = &one_op<K, Byte, int(I)>), ...);
}
template <One K, bool Byte>
constexpr void one(Table& t, uint32_t op) { fill_one<K, Byte>(t, op, std::make_index_sequence<8>{}); }

// A two-operand group: 512 entries, source mode in bits 8-6 of the index,
// filled 64 entries (one source mode) at a time.
template <Two K, bool Byte, int SM, size_t... I>
constexpr void fill_two_source(Table& t, uint32_t op, std::index_sequence<I...>) {
    ((t[(op >> 3) + SM * 64 + I] = &two_op<K, Byte, SM, int(I & 7)>), ...);
}
template <Two K, bool Byte, size_t... SM>
constexpr void fill_two(Table& t, uint32_t op, std::index_sequence<SM...>) {
    (fill_two_source<K, Byte, int(SM)>(t, op, std::make_index_sequence<64>{}), ...);
}
template <Two K, bool Byte>
constexpr void two(Table& t, uint32_t op) { fill_two<K, Byte>(t, op, std::make_index_sequence<8>{}); }

// A register-and-destination group (JSR, XOR): 64 entries, mode in bits 2-0.
template <template <int> class H, size_t... I>
constexpr void fill_rd(Table& t, uint32_t op, std::index_sequence<I...>) {
    ((t[(op >> 3) + I] = H<int(I & 7)>::f), ...);
}
// A function template cannot be passed where fill_rd expects a class template, so these structs
// wrap the handler templates.
template <int M> struct JmpH { static constexpr Handler f = &t11_jmp<M>; };
template <int M> struct JsrH { static constexpr Handler f = &t11_jsr<M>; };
template <int M> struct XorH { static constexpr Handler f = &t11_xor<M>; };
template <int M> struct MtpsH { static constexpr Handler f = &t11_mtps<M>; };
template <int M> struct MfpsH { static constexpr Handler f = &t11_mfps<M>; };

// Both ends are inclusive, and h gets whole groups of eight opcodes: 0240 to 0277 writes entries
// 024 to 027.
constexpr void range(Table& t, uint32_t lo, uint32_t hi, Handler h) {
    for (uint32_t op = lo; op <= hi; op += 8) t[op >> 3] = h;
}

template <Br K>
constexpr void branch(Table& t, uint32_t op) { range(t, op, op + 0377, &t11_branch<K>); }

constexpr Table build_table() {
    Table t{};
    // Has to come first: the later lines overwrite it, and the gaps they leave, such as 0170000 to
    // 0177777, stay illegal instead of null.
    for (auto& h : t) h = &t11_op_illegal;
    // Opcodes 0 to 7 share this entry, so the handler has to tell them apart by the low three
    // bits.
    t[0] = &t11_system;
    fill_rd<JmpH>(t, 0000100, std::make_index_sequence<8>{});
    t[0000200 >> 3] = &t11_rts;
    range(t, 0000240, 0000277, &t11_ccop);
    one<One::SWAB, false>(t, 0000300);
    branch<Br::BR>(t, 0000400);
    branch<Br::BNE>(t, 0001000);
    branch<Br::BEQ>(t, 0001400);
    branch<Br::BGE>(t, 0002000);
    branch<Br::BLT>(t, 0002400);
    branch<Br::BGT>(t, 0003000);
    branch<Br::BLE>(t, 0003400);
    fill_rd<JsrH>(t, 0004000, std::make_index_sequence<64>{});
    one<One::CLR, false>(t, 0005000);
    one<One::COM, false>(t, 0005100);
    one<One::INC, false>(t, 0005200);
    one<One::DEC, false>(t, 0005300);
    one<One::NEG, false>(t, 0005400);
    one<One::ADC, false>(t, 0005500);
    one<One::SBC, false>(t, 0005600);
    one<One::TST, false>(t, 0005700);
    one<One::ROR, false>(t, 0006000);
    one<One::ROL, false>(t, 0006100);
    one<One::ASR, false>(t, 0006200);
    one<One::ASL, false>(t, 0006300);
    one<One::SXT, false>(t, 0006700);
    two<Two::MOV, false>(t, 0010000);
    two<Two::CMP, false>(t, 0020000);
    two<Two::BIT, false>(t, 0030000);
    two<Two::BIC, false>(t, 0040000);
    two<Two::BIS, false>(t, 0050000);
    two<Two::ADD, false>(t, 0060000);
    fill_rd<XorH>(t, 0074000, std::make_index_sequence<64>{});
    range(t, 0077000, 0077777, &t11_sob);
    branch<Br::BPL>(t, 0100000);
    branch<Br::BMI>(t, 0100400);
    branch<Br::BHI>(t, 0101000);
    branch<Br::BLOS>(t, 0101400);
    branch<Br::BVC>(t, 0102000);
    branch<Br::BVS>(t, 0102400);
    branch<Br::BCC>(t, 0103000);
    branch<Br::BCS>(t, 0103400);
    range(t, 0104000, 0104377, &t11_emt);
    range(t, 0104400, 0104777, &t11_trap);
    // Byte forms sit at the word opcode plus 0100000. SXT has none, and the place it would take,
    // 0106700, belongs to MFPS.
    one<One::CLR, true>(t, 0105000);
    one<One::COM, true>(t, 0105100);
    one<One::INC, true>(t, 0105200);
    one<One::DEC, true>(t, 0105300);
    one<One::NEG, true>(t, 0105400);
    one<One::ADC, true>(t, 0105500);
    one<One::SBC, true>(t, 0105600);
    one<One::TST, true>(t, 0105700);
    one<One::ROR, true>(t, 0106000);
    one<One::ROL, true>(t, 0106100);
    one<One::ASR, true>(t, 0106200);
    one<One::ASL, true>(t, 0106300);
    fill_rd<MtpsH>(t, 0106400, std::make_index_sequence<8>{});
    fill_rd<MfpsH>(t, 0106700, std::make_index_sequence<8>{});
    two<Two::MOV, true>(t, 0110000);
    two<Two::CMP, true>(t, 0120000);
    two<Two::BIT, true>(t, 0130000);
    two<Two::BIC, true>(t, 0140000);
    two<Two::BIS, true>(t, 0150000);
    // A word operation although bit 15 is set, so Byte stays false.
    two<Two::SUB, false>(t, 0160000);
    return t;
}

inline constexpr Table t11_opcode_table = build_table();

}  // namespace t11op
