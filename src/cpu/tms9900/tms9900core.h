// The state, memory access, status helpers and CRU of one build of the
// TMS9900-family core. Everything is a static member of Core<B>, so each
// build (TMS9900, TMS9980A, TMS9995) has its own record and counters.
#pragma once
#include <bit>
#include <cstdint>
#include <type_traits>

#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/memory.h"
#include "core/timer.h"
#include "cpu/tms9900/tms9900.h"
#include "cpu/tms9900/tms9900tables.h"

namespace tms99 {

using Handler = void (*)(uint16_t opcode);

template <int B>
struct Core {
    using Ctx = std::conditional_t<B == B9995, Tms9995Context, Tms9900Context>;

    static constexpr Ctx blank() {
        Ctx c{};
        c.pending_level = 16;
        return c;
    }

    static inline Ctx c = blank();
    static inline uint8_t parity_byte = 0;
    static inline int32_t inhibit_interrupt = 0;
    static constexpr int32_t* icount = B == B9900 ? &tms9900_icount : B == B9980 ? &tms9980a_icount : &tms9995_icount;

    static constexpr int col = column(B);
    static constexpr int32_t cyc(Cyc k) { return cycle_table[col][k]; }
    static constexpr int32_t acyc(AddrCyc k) { return address_cycles[col][k]; }
    static inline void charge(int32_t n) { *icount -= n; }

    // CRU geometry.
    static constexpr uint32_t cru_mask = B == B9900 ? 0x0FFF : B == B9980 ? 0x07FF : 0x7FFF;
    static constexpr uint32_t port_mask = B == B9900 ? 0x1FF : B == B9980 ? 0xFF : 0xFFF;

    // ------------------------------------------------------------------
    // TMS9995 on-chip decode.

    // Index into the on-chip RAM, or -1 when the address is not in it.
    static inline int onchip_index(uint32_t a) {
        if (a >= 0xF000 && a <= 0xF0FB) return int(a - 0xF000);
        if (a >= 0xFFFC) return int(a - 0xFF00);
        return -1;
    }

    static uint16_t dec_value();
    static void dec_write(uint16_t value);

    // ------------------------------------------------------------------
    // Memory. Word accesses ignore address bit 0.

    // The 16-byte block holding an even address (and the byte after it) is
    // RAM or ROM of the CPU's region: reached without the bus routines, which
    // would do nothing else for it. (Byte order: the TMS9900's region holds
    // host words, the 8-bit buses' regions bytes in order.)
    static inline bool ram_read(uint32_t a) { return active_read_table[a >> 4] == ELEMENT_RAM; }
    static inline bool ram_write(uint32_t a) { return active_write_table[a >> 4] == ELEMENT_RAM; }
    static inline uint16_t ram_word(uint32_t a) {
        const uint8_t* p = memory_bank_base[0] + a;
        return uint16_t((p[0] << 8) | p[1]);
    }
    static inline void set_ram_word(uint32_t a, uint32_t v) {
        uint8_t* p = memory_bank_base[0] + a;
        p[0] = uint8_t(v >> 8), p[1] = uint8_t(v);
    }

    // ------------------------------------------------------------------
    // TMS9995 workspace: while a slice runs, ws_ptr points at the 32 bytes
    // of the current workspace when they are all RAM of the CPU's region
    // (charged the external word wait) or all on-chip RAM (no wait), so the
    // registers are read and written without the address decode. Found again
    // whenever WP changes, at the start of each slice and after every call
    // that may have changed the memory map (the map generation moved);
    // otherwise null and the registers go the ordinary way.

    static inline uint8_t* ws_ptr = nullptr;
    static inline int32_t ws_wait = 0;
    static inline uint32_t ws_gen = 0;
    static inline bool ws_live = false;

    [[gnu::noinline]] static void ws_refresh() {
        if constexpr (B == B9995) {
            ws_ptr = nullptr;
            ws_gen = memory_map_generation;
            if (!ws_live) return;
            const uint32_t lo = c.WP & 0xFFFE;
            if (lo + 32 <= 0xF000) {
                if (!active_read_table || !active_write_table || !memory_bank_base[0]) return;
                for (uint32_t blk = lo >> 4; blk <= (lo + 31) >> 4; blk++)
                    if (active_read_table[blk] != ELEMENT_RAM || active_write_table[blk] != ELEMENT_RAM) return;
                ws_ptr = memory_bank_base[0] + lo;
                ws_wait = c.word_wait;
            } else if (lo >= 0xF000 && lo + 32 <= 0xF0FC) {
                ws_ptr = c.onchip_ram + (lo - 0xF000);
                ws_wait = 0;
            }
        }
    }
    static inline void ws_open() {
        ws_live = true;
        ws_refresh();
    }
    static inline void ws_close() {
        ws_live = false;
        ws_ptr = nullptr;
    }
    // After WP or the wait states changed.
    static inline void ws_follow() {
        if constexpr (B == B9995) {
            if (ws_live) ws_refresh();
        }
    }
    // After a call that may have changed the memory map.
    static inline void ws_recheck() {
        if constexpr (B == B9995) {
            if (ws_gen != memory_map_generation) ws_refresh();
        }
    }

    // Register n (0-15) of the current workspace.
    static inline uint16_t RR(uint32_t n) {
        if constexpr (B == B9995) {
            if (ws_ptr) {
                charge(ws_wait);
                const uint8_t* p = ws_ptr + 2 * n;
                return uint16_t((p[0] << 8) | p[1]);
            }
        }
        return RW(reg(n));
    }
    static inline void WR(uint32_t n, uint32_t v) {
        if constexpr (B == B9995) {
            if (ws_ptr) {
                charge(ws_wait);
                uint8_t* p = ws_ptr + 2 * n;
                p[0] = uint8_t(v >> 8), p[1] = uint8_t(v);
                return;
            }
        }
        WW(reg(n), v);
    }

    // A word operand at address a that is register n when `is_reg` (the
    // TMS9995 takes those through the workspace pointer).
    static inline uint16_t RO(bool is_reg, uint32_t n, uint32_t a) {
        if constexpr (B == B9995) {
            if (is_reg) return RR(n);
        }
        return RW(a);
    }
    static inline void WO(bool is_reg, uint32_t n, uint32_t a, uint32_t v) {
        if constexpr (B == B9995) {
            if (is_reg) return WR(n, v);
        }
        WW(a, v);
    }

    static inline uint16_t RW(uint32_t a) {
        if constexpr (B == B9900) {
            a &= 0xFFFE;
            if (ram_read(a)) {
                const uint8_t* p = memory_bank_base[0] + a;
                return uint16_t(p[0] | (p[1] << 8));
            }
            return uint16_t(mem_read_word_a16be(a));
        } else if constexpr (B == B9980) {
            charge(2);
            a &= 0x3FFE;
            if (ram_read(a)) return ram_word(a);
            return read_word_bus(a);
        } else {
            a &= 0xFFFE;
            if (a < 0xF000 && ram_read(a)) {
                charge(c.word_wait);
                return ram_word(a);
            }
            return read_word_9995(a);
        }
    }

    static inline void WW(uint32_t a, uint32_t v) {
        v &= 0xFFFF;
        if constexpr (B == B9900) {
            a &= 0xFFFE;
            if (ram_write(a)) {
                uint8_t* p = memory_bank_base[0] + a;
                p[0] = uint8_t(v), p[1] = uint8_t(v >> 8);
                return;
            }
            mem_write_word_a16be(a, v);
        } else if constexpr (B == B9980) {
            charge(2);
            a &= 0x3FFE;
            if (ram_write(a)) {
                set_ram_word(a, v);
                return;
            }
            write_word_bus(a, v);
        } else {
            a &= 0xFFFE;
            if (a < 0xF000 && ram_write(a)) {
                charge(c.word_wait);
                set_ram_word(a, v);
                return;
            }
            write_word_9995(a, v);
        }
    }

    // The 8-bit buses' word access through the bus routines: high byte first.
    [[gnu::noinline]] static uint16_t read_word_bus(uint32_t a) {
        uint32_t hi = mem_read_byte_a16(a);
        return uint16_t((hi << 8) | (mem_read_byte_a16(a + 1) & 0xFF));
    }
    [[gnu::noinline]] static void write_word_bus(uint32_t a, uint32_t v) {
        mem_write_byte_a16(a, v >> 8);
        mem_write_byte_a16(a + 1, v & 0xFF);
    }
    // TMS9995: on-chip RAM and decrementer, else external with its wait.
    [[gnu::noinline]] static uint16_t read_word_9995(uint32_t a) {
        int i = onchip_index(a);
        if (i >= 0) return uint16_t((c.onchip_ram[i] << 8) | c.onchip_ram[i + 1]);
        if (a == 0xFFFA) return dec_value();
        charge(c.word_wait);
        const uint16_t v = read_word_bus(a);
        ws_recheck();
        return v;
    }
    [[gnu::noinline]] static void write_word_9995(uint32_t a, uint32_t v) {
        int i = onchip_index(a);
        if (i >= 0) {
            c.onchip_ram[i] = uint8_t(v >> 8);
            c.onchip_ram[i + 1] = uint8_t(v);
            return;
        }
        if (a == 0xFFFA) {
            dec_write(uint16_t(v));
            return;
        }
        charge(c.word_wait);
        write_word_bus(a, v);
        ws_recheck();
    }

    static inline uint8_t RB(uint32_t a) {
        a &= 0xFFFF;
        if constexpr (B == B9900) {
            return uint8_t(mem_read_byte_a16be(a));
        } else if constexpr (B == B9980) {
            // The whole word crosses the bus; the other byte is read too.
            charge(2);
            a &= 0x3FFF;
            if (ram_read(a)) return memory_bank_base[0][a];
            if (a & 1) {
                mem_read_byte_a16(a - 1);
                return uint8_t(mem_read_byte_a16(a));
            }
            uint8_t v = uint8_t(mem_read_byte_a16(a));
            mem_read_byte_a16(a + 1);
            return v;
        } else {
            int i = onchip_index(a);
            if (i >= 0) return c.onchip_ram[i];
            if (a == 0xFFFA || a == 0xFFFB) {
                uint16_t d = dec_value();
                return uint8_t(a == 0xFFFA ? d >> 8 : d);
            }
            charge(c.byte_wait);
            const uint8_t v = uint8_t(mem_read_byte_a16(a));
            ws_recheck();
            return v;
        }
    }

    static inline void WB(uint32_t a, uint32_t v) {
        a &= 0xFFFF;
        v &= 0xFF;
        if constexpr (B == B9900) {
            mem_write_byte_a16be(a, v);
        } else if constexpr (B == B9980) {
            // The other byte of the word is read and written back unchanged.
            charge(2);
            a &= 0x3FFF;
            if (ram_write(a) && ram_read(a)) {
                memory_bank_base[0][a] = uint8_t(v);
                return;
            }
            if (a & 1) {
                uint32_t other = mem_read_byte_a16(a - 1) & 0xFF;
                mem_write_byte_a16(a - 1, other);
                mem_write_byte_a16(a, v);
            } else {
                uint32_t other = mem_read_byte_a16(a + 1) & 0xFF;
                mem_write_byte_a16(a, v);
                mem_write_byte_a16(a + 1, other);
            }
        } else {
            int i = onchip_index(a);
            if (i >= 0) {
                c.onchip_ram[i] = uint8_t(v);
                return;
            }
            if (a == 0xFFFA || a == 0xFFFB) {
                dec_write(uint16_t(v * 257));
                return;
            }
            charge(c.byte_wait);
            mem_write_byte_a16(a, v);
            ws_recheck();
        }
    }

    // A read whose value is not used (the TMS9900's read before write, the
    // operand of B, BL, CLR, SETO and XOP): RAM of the TMS9900's region is
    // not touched, since reading it changes nothing.
    static inline void dummy_read(uint32_t a) {
        if constexpr (B == B9900) {
            a &= 0xFFFE;
            if (active_read_table[a >> 4] != ELEMENT_RAM) mem_read_word_a16be(a);
        } else {
            RW(a);
        }
    }
    static inline void dummy_read_byte(uint32_t a) {
        if constexpr (B == B9900) {
            a &= 0xFFFF;
            if (active_read_table[a >> 4] != ELEMENT_RAM) mem_read_byte_a16be(a);
        } else {
            RB(a);
        }
    }

    static inline uint16_t fetch() {
        uint16_t w = RW(c.PC);
        c.PC = uint16_t(c.PC + 2);
        return w;
    }
    // Address of workspace register n.
    static inline uint32_t reg(uint32_t n) { return (c.WP + 2 * n) & 0xFFFF; }

    // ------------------------------------------------------------------
    // Status.

    static inline void get_status() {
        c.ST = uint16_t((c.ST & ~TMS99_ST_P) | ((std::popcount(unsigned(parity_byte)) & 1) ? TMS99_ST_P : 0));
    }
    static inline void set_status() {
        if constexpr (B != B9995) c.ST &= 0xFE0F;
        parity_byte = (c.ST & TMS99_ST_P) ? 1 : 0;
    }

    static constexpr uint16_t LAE = TMS99_ST_L | TMS99_ST_A | TMS99_ST_E;

    static inline void lae(uint16_t v) {
        uint16_t st = c.ST & ~LAE;
        if (v == 0) st |= TMS99_ST_E;
        else if (v & 0x8000) st |= TMS99_ST_L;
        else st |= TMS99_ST_L | TMS99_ST_A;
        c.ST = st;
    }
    static inline void lae8(uint8_t v) {
        uint16_t st = c.ST & ~LAE;
        if (v == 0) st |= TMS99_ST_E;
        else if (v & 0x80) st |= TMS99_ST_L;
        else st |= TMS99_ST_L | TMS99_ST_A;
        c.ST = st;
        parity_byte = v;
    }
    static inline uint16_t add_word(uint32_t d, uint32_t s) {
        uint32_t r = d + s;
        c.ST &= ~(TMS99_ST_C | TMS99_ST_V);
        if (r & 0x10000) c.ST |= TMS99_ST_C;
        if ((d ^ r) & (s ^ r) & 0x8000) c.ST |= TMS99_ST_V;
        lae(uint16_t(r));
        return uint16_t(r);
    }
    static inline uint16_t sub_word(uint32_t d, uint32_t s) {
        uint32_t r = (d - s) & 0xFFFF;
        c.ST &= ~(TMS99_ST_C | TMS99_ST_V);
        if (d >= s) c.ST |= TMS99_ST_C;
        if ((d ^ s) & (d ^ r) & 0x8000) c.ST |= TMS99_ST_V;
        lae(uint16_t(r));
        return uint16_t(r);
    }
    static inline uint8_t add_byte(uint32_t d, uint32_t s) {
        uint32_t r = d + s;
        c.ST &= ~(TMS99_ST_C | TMS99_ST_V | TMS99_ST_P);
        if (r & 0x100) c.ST |= TMS99_ST_C;
        if ((d ^ r) & (s ^ r) & 0x80) c.ST |= TMS99_ST_V;
        lae8(uint8_t(r));
        return uint8_t(r);
    }
    static inline uint8_t sub_byte(uint32_t d, uint32_t s) {
        uint32_t r = (d - s) & 0xFF;
        c.ST &= ~(TMS99_ST_C | TMS99_ST_V | TMS99_ST_P);
        if (d >= s) c.ST |= TMS99_ST_C;
        if ((d ^ s) & (d ^ r) & 0x80) c.ST |= TMS99_ST_V;
        lae8(uint8_t(r));
        return uint8_t(r);
    }
    // Compares a first operand with a second (signed in A, unsigned in L).
    static inline void compare(uint16_t a, uint16_t b) {
        uint16_t st = c.ST & ~LAE;
        if (a == b) st |= TMS99_ST_E;
        else {
            if (int16_t(a) > int16_t(b)) st |= TMS99_ST_A;
            if (a > b) st |= TMS99_ST_L;
        }
        c.ST = st;
    }
    static inline void compare8(uint8_t a, uint8_t b) {
        uint16_t st = c.ST & ~LAE;
        if (a == b) st |= TMS99_ST_E;
        else {
            if (int8_t(a) > int8_t(b)) st |= TMS99_ST_A;
            if (a > b) st |= TMS99_ST_L;
        }
        c.ST = st;
    }

    // ------------------------------------------------------------------
    // Frame (defined in tms9900.cpp).

    static void context_switch(uint32_t vector);
    static void eval_interrupt();
    static void cru_write(uint32_t address, int32_t count, uint32_t value);
    static uint32_t cru_read(uint32_t address, int32_t count);
    static void external_instruction(uint32_t code);
    static void trap();
    static void decrementer_reload();
    static void decrementer_expired();
    static void decrementer_fire(int32_t cpu);
    static void decrementer_clock();
    static void dispatch(uint16_t opcode);
};

}  // namespace tms99
