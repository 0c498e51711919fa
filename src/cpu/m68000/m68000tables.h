// Constant tables of the 68000 core: the exception costs by vector, the
// interrupt levels each mask lets through, the SR masks by model, and the
// effective-address times of the timing tables (68000 and 68010; the 020's
// cache case).
#pragma once
#include <array>
#include <cstdint>

namespace m68ktab {

// Cycles of an exception's entry, by vector.
constexpr std::array<uint8_t, 256> make_exception_cycles() {
    std::array<uint8_t, 256> t{};
    for (int v = 0; v < 256; v++) {
        uint8_t c = 4;
        if (v <= 1) c = 40;
        else if (v <= 3) c = 50;
        else if (v == 4) c = 34;
        else if (v == 5) c = 38;
        else if (v == 6) c = 40;
        else if (v <= 9) c = 34;
        else if (v <= 14) c = 4;
        else if (v == 15) c = 44;
        else if (v <= 23) c = 4;
        else if (v <= 31) c = 44;
        else if (v <= 47) c = 34;
        t[v] = c;
    }
    return t;
}
inline constexpr std::array<uint8_t, 256> exception_cycles = make_exception_cycles();

// The 68010's: every frame has one more word (the format and vector offset)
// to write, 4 cycles more than the 68000's (illegal instruction, privilege
// violation, TRAP, trace: 38); an interrupt takes 46 in all, the reset the
// same 40.
constexpr std::array<uint8_t, 256> make_exception_cycles_010() {
    std::array<uint8_t, 256> t = make_exception_cycles();
    for (int v = 2; v < 256; v++) t[v] = uint8_t(t[v] + (v >= 24 && v <= 31 ? 2 : 4));
    return t;
}
inline constexpr std::array<uint8_t, 256> exception_cycles_010 = make_exception_cycles_010();

// The 020's, cache case: illegal instruction, privilege violation, line A,
// line F and TRAP 20 in all, TRAPV and TRAPcc 25, trace 22 (the handlers
// charge none of these but line A and line F, whose 30 the cost table takes
// back); the others as the 68000's.
constexpr std::array<uint8_t, 256> make_exception_cycles_020() {
    std::array<uint8_t, 256> t = make_exception_cycles();
    t[4] = t[8] = t[10] = t[11] = 20;
    t[7] = 25;
    t[9] = 22;
    for (int v = 32; v <= 47; v++) t[v] = 20;
    return t;
}
inline constexpr std::array<uint8_t, 256> exception_cycles_020 = make_exception_cycles_020();

// An interrupt's whole entry, whichever vector the acknowledge gives.
inline constexpr int interrupt_cycles = 44;
inline constexpr int interrupt_cycles_010 = 46;
inline constexpr int interrupt_cycles_020 = 24;

// Bit n set: level n may interrupt at this mask (level 7 always, level 0 never).
inline constexpr uint8_t levels_allowed[8] = {0xFE, 0xFC, 0xF8, 0xF0, 0xE0, 0xC0, 0x80, 0x80};

// The SR bits each model has.
constexpr uint32_t sr_mask_by_model(uint32_t model) {
    return (model == 1 || model == 2) ? 0xA71F : (model == 4 || model == 8) ? 0xF71F : 0;
}

// Addressing modes, as the handlers' template argument: the eight register
// modes, then the five forms of mode 7.
enum Mode : int {
    DN = 0, AN, AI, PI, PD, DI, IX, AW, AL, PCDI, PCIX, IMM, NONE
};

// The mode of an effective-address field (mode bits 5-3, register bits 2-0);
// NONE for the unused forms of mode 7.
constexpr int mode_of(uint32_t ea) {
    uint32_t m = (ea >> 3) & 7, r = ea & 7;
    if (m < 7) return int(m);
    return r <= 4 ? int(AW + r) : NONE;
}

// Effective-address calculation time, byte and word (B/W) or long (L).
inline constexpr int ea_cycles_bw[13] = {0, 0, 4, 4, 6, 8, 10, 8, 12, 8, 10, 4, 0};
inline constexpr int ea_cycles_l[13] = {0, 0, 8, 8, 10, 12, 14, 12, 16, 12, 14, 8, 0};
constexpr int ea_time(int size, int mode) { return size == 4 ? ea_cycles_l[mode] : ea_cycles_bw[mode]; }

// MOVE's destination write time: as the calculation time, but -(An) costs
// no more than (An).
constexpr int move_dest_time(int size, int mode) { return mode == PD ? ea_time(size, AI) : ea_time(size, mode); }

// Control-mode instructions, by mode ((An) to d8(PC,Xn); 0 where invalid).
inline constexpr int jmp_cycles[13] = {0, 0, 8, 0, 0, 10, 14, 10, 12, 10, 14, 0, 0};
inline constexpr int jsr_cycles[13] = {0, 0, 16, 0, 0, 18, 22, 18, 20, 18, 22, 0, 0};
inline constexpr int lea_cycles[13] = {0, 0, 4, 0, 0, 8, 12, 8, 12, 8, 12, 0, 0};
inline constexpr int pea_cycles[13] = {0, 0, 12, 0, 0, 16, 20, 16, 20, 16, 20, 0, 0};

// The 020's cache-case times: fetching an operand by its effective address
// (byte, word or long alike but for an immediate long), calculating an
// address alone, and MOVE's destination write (An as Dn).
inline constexpr int fea_020_bw[13] = {0, 0, 4, 4, 5, 5, 7, 4, 4, 5, 7, 2, 0};
inline constexpr int fea_020_l[13] = {0, 0, 4, 4, 5, 5, 7, 4, 4, 5, 7, 4, 0};
constexpr int fea_020(int size, int mode) { return size == 4 ? fea_020_l[mode] : fea_020_bw[mode]; }
inline constexpr int cea_020[13] = {0, 0, 2, 2, 2, 2, 4, 2, 4, 2, 4, 0, 0};
inline constexpr int move_dest_020[13] = {2, 2, 4, 4, 5, 5, 7, 4, 6, 0, 0, 0, 0};

}  // namespace m68ktab
