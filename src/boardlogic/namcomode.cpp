/*
 * Works out what a CPU reads from the mode-driven I/O chips of several Namco boards. Register 8
 * selects the mode, and the reader for the board and chip turns mode and offset into port nibbles,
 * credit digits, fixed values or the byte stored in the register. Reads are not passive: those
 * that report coins and starts also count and spend them, by comparing the ports with the levels
 * kept in NamcoModeState. Some boards keep raw coins and convert them for display, others keep
 * converted credits. namco_mode_board_read is the common entry, which supplies the ports and calls
 * a reader from the chip tables at the end.
 */
#include "boardlogic/namcomode.h"

#include "core/inptport.h"

namespace {

using Regs = NamcoModeRegs;
using Ports = NamcoModePorts;

constexpr uint32_t MODE = 8;
constexpr int32_t MAX_CREDITS = 99;

uint32_t mode_of(const Regs& r) { return r[MODE]; }
uint32_t stored(const Regs& r, uint32_t offset) { return r[offset & 0x0F]; }
uint32_t lo(uint8_t v) { return v & 0x0Fu; }
uint32_t hi(uint8_t v) { return uint32_t(v) >> 4; }
uint32_t bit(uint8_t v, int n) { return (uint32_t(v) >> n) & 1u; }

// Coins per unit (K) and credits per unit (M) of one coinage index.
struct Coinage {
    const int32_t* k;
    const int32_t* m;
};

// ---- The coin-count boards (Super Pac-Man, Mappy family) ------------------

// Credits shown by the digits: the coin count converted by the coinage.
int32_t shown_credits(const NamcoModeState& st, Coinage c, uint32_t i) {
    // Multiplying before dividing keeps part units: with k 2 and m 3, three coins show 9 / 2 = 4,
    // where dividing first would show 3.
    return st.coins * c.m[i] / c.k[i];
}

// Mappy-family coin counting: only coin 1 is counted, on its rising edge.
uint32_t count_coin1(NamcoModeState& st, uint8_t port) {
    uint32_t v = lo(port);
    if ((v & 1) && !(st.prev_coin & 1)) ++st.coins;
    // Saved on every read, so a coin held over many reads counts once; the bit must be read low
    // before the next coin can count. Bits 1-3 are passed back but never counted.
    st.prev_coin = v;
    return v;
}

// Start bits 0 (start 1) and 1 (start 2) of `s`: a start on its edge spends
// k (start 1) or 2k (start 2) from `pool`; one that cannot be paid is cleared
// from the result when `clear_refused`.
uint32_t spend_from(NamcoModeState& st, int32_t& pool, uint32_t s, int32_t k, bool clear_refused) {
    uint32_t out = s;
    for (int n = 0; n < 2; ++n) {
        const uint32_t b = 1u << n;
        // Start 1 is served first and start 2 sees what it left. With k 2 and 5 coins, both
        // pressed at once, start 1 takes 2 and start 2 is refused, since 3 is less than 4.
        const int32_t cost = k * (n + 1);
        // Passes only a start that is set now and was clear in prev_start. A start already paid
        // for is skipped here but stays set in the result while it is held.
        if (!(s & b) || !((s ^ st.prev_start) & b)) continue;
        if (pool < cost) {
            if (clear_refused) out &= ~b;
        } else {
            pool -= cost;
        }
    }
    // This choice decides what a refused start does next. Saved as cleared, it looks like a new
    // press on the next read and is paid as soon as the pool allows; saved as pressed, it must be
    // released and pressed again.
    st.prev_start = clear_refused ? out : s;
    return out;
}

// Mappy-family starts spend coins.
uint32_t spend_starts(NamcoModeState& st, uint32_t s, int32_t k, bool clear_refused) {
    return spend_from(st, st.coins, s, k, clear_refused);
}

// ---- The credit boards (Phozon, Grobda, Gaplus) ---------------------------

// Coin bits 0 (slot 1) and 1 (slot 2) of `w` count on their edges; a slot
// that reaches its coins per unit pays its credits (never above 99).
uint32_t count_credit_coins(NamcoModeState& st, uint32_t w, Coinage c, uint32_t i1, uint32_t i2) {
    const uint32_t idx[2] = {i1, i2};
    for (int slot = 0; slot < 2; ++slot) {
        uint32_t b = 1u << slot;
        // Counts a bit that is set now and was clear at the last read, so a held coin counts once.
        if ((w & b) && ((w ^ st.prev_coin) & b)) {
            if (++st.counter[slot] >= c.k[idx[slot]]) {
                st.credits += c.m[idx[slot]];
                // Subtracting keeps any surplus, which arises when the coinage index changes
                // between coins: a counter at 3 that meets k 1 goes to 4, pays once and keeps 3.
                st.counter[slot] -= c.k[idx[slot]];
            }
        }
    }
    // Clamped after both slots have paid, so credits / 10 and credits % 10 are always single
    // digits. Coins beyond the limit are still used up.
    if (st.credits > MAX_CREDITS) st.credits = MAX_CREDITS;
    st.prev_coin = w;
    return w;
}

// Start 1 spends 1 credit, start 2 spends 2; a start that cannot be paid is
// cleared from the result.
uint32_t spend_credit_starts(NamcoModeState& st, uint32_t s) { return spend_from(st, st.credits, s, 1, true); }

// Mode answers that are a fixed list of values at offsets 0-7 (-1: stored).
uint32_t fixed8(const Regs& r, uint32_t offset, const int32_t (&v)[8]) {
    if (offset < 8 && v[offset] >= 0) return uint32_t(v[offset]);
    return stored(r, offset);
}

// K and M are read in pairs by one index: SP index 6 means 2 coins for 3 credits. No K may be 0,
// since shown_credits divides by it. The eight-entry tables are indexed with three port bits and
// the four-entry ones with two; a wider mask would read past their ends.
constexpr int32_t SP_K[8] = {1, 1, 1, 1, 1, 2, 2, 3};
constexpr int32_t SP_M[8] = {1, 2, 3, 6, 7, 1, 3, 1};
constexpr int32_t MAPPY_K[8] = {1, 1, 1, 1, 2, 2, 3, 3};
constexpr int32_t MAPPY_M[8] = {1, 2, 3, 6, 1, 3, 1, 2};
constexpr int32_t DD2_K[4] = {1, 2, 1, 3};
constexpr int32_t DD2_M[4] = {1, 1, 2, 2};
constexpr int32_t GROBDA_K[8] = {1, 1, 1, 1, 2, 2, 3, 4};
constexpr int32_t GROBDA_M[8] = {3, 4, 2, 1, 1, 3, 1, 1};
constexpr int32_t GAPLUS_K[4] = {1, 1, 2, 3};
constexpr int32_t GAPLUS_M[4] = {1, 2, 1, 1};

constexpr Coinage SP{SP_K, SP_M};
constexpr Coinage MAPPY{MAPPY_K, MAPPY_M};
constexpr Coinage DD2{DD2_K, DD2_M};
constexpr Coinage GROBDA{GROBDA_K, GROBDA_M};
constexpr Coinage GAPLUS{GAPLUS_K, GAPLUS_M};

// Super Pac-Man's coin and start counting, run before every chip-1 read.
void superpac_coin_update(NamcoModeState& st, const Ports& p) {
    // Both slots add to the same coin count, and each has its own held flag so that one long pulse
    // counts once.
    for (int slot = 0; slot < 2; ++slot) {
        if (bit(p[3], slot)) {
            if (!st.coin_held[slot]) ++st.coins;
            st.coin_held[slot] = true;
        } else {
            st.coin_held[slot] = false;
        }
    }
    int32_t k = SP_K[p[1] & 7];
    for (int n = 0; n < 2; ++n) {
        if (bit(p[3], 4 + n)) {
            int32_t cost = k * (n + 1);
            if (!st.start_held[n] && st.coins >= cost) {
                st.coins -= cost;
                // Set only when the start has been paid, so a start held down without enough coins
                // is tried again on each read and is taken once the coins suffice. With k 2, start
                // 1 needs 2 coins and start 2 needs 4.
                st.start_held[n] = true;
            }
        } else {
            st.start_held[n] = false;
        }
    }
}

// Phozon's and Grobda's chip 1 in mode 3 (offsets 0-3).
bool credit_chip_mode3(NamcoModeState& st, const Ports& p, uint32_t offset, Coinage c,
                       uint32_t& out) {
    switch (offset) {
        case 0:
            // Each slot has its own coinage index: p[0] bits 0-2 for slot 1 and bits 5-7 for slot
            // 2, so 0xA6 gives 6 and 5. The coins themselves are p[2] bits 4 and 5.
            out = count_credit_coins(st, (p[2] >> 4) & 3, c, p[0] & 7, (p[0] >> 5) & 7);
            return true;
        case 1: out = spend_credit_starts(st, p[2] & 3); return true;
        // The digits show the credits as the latest reads of offsets 0 and 1 left them; reading a
        // digit counts nothing.
        case 2: out = uint32_t(st.credits / 10); return true;
        case 3: out = uint32_t(st.credits % 10); return true;
        // Offsets from 4 up go back to the caller, because the two boards wire them differently.
        default: return false;
    }
}

}  // namespace

void namco_mode_start(NamcoModeState& st) {
    // The io_on flags survive the reset while coins, credits, counters and held levels go back to
    // their defaults. The Dig Dug II and Druaga readers depend on these flags to answer at all in
    // their modes.
    bool on[2] = {st.io_on[0], st.io_on[1]};
    st = NamcoModeState{};
    st.io_on[0] = on[0];
    st.io_on[1] = on[1];
}

// ---- Super Pac-Man and Pac & Pal -----------------------------------------

uint32_t superpac_io1_r(NamcoModeState& st, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    // Runs whatever the mode and offset, so coins and starts are followed even while the program
    // reads other registers.
    superpac_coin_update(st, p);
    switch (mode_of(r)) {
        case 1:
        case 3:
            switch (offset) {
                case 0: return lo(p[3]);
                case 1: return lo(p[2]);
                case 2: return 0;
                case 3: {
                    uint32_t s = (uint32_t(p[3]) >> 4) & 3;
                    // The two start bits appear twice, in bits 0-1 and again in bits 2-3, merged
                    // with the upper nibble of p[2]: p[3] 0x10 and p[2] 0x20 give 1 | 4 | 2 = 7.
                    return s | (s << 2) | hi(p[2]);
                }
                case 4: case 5: case 6: case 7: return 0x0F;
                default: return stored(r, offset);
            }
        case 4: {
            uint32_t i = p[1] & 7u;
            int32_t n = shown_credits(st, SP, i);
            switch (offset) {
                case 0: return uint32_t(n / 10);
                case 1: return uint32_t(n % 10);
                case 4: return lo(p[2]);
                case 5: return hi(p[2]);
                case 6: case 7: return 0x0F;
                default: return stored(r, offset);
            }
        }
        case 8:
            // Reading any offset in this mode empties the coin count. The update above has already
            // run, so a coin arriving now is lost, and its held flag keeps it from counting later
            // until it is released.
            st.coins = 0;
            return offset >= 9 ? 0 : stored(r, offset);
        default: return stored(r, offset);
    }
}

// Counts no coins or starts, as only chip 1 does that, yet in mode 8 it clears the coin count just
// as chip 1 does.
uint32_t superpac_io2_r(NamcoModeState& st, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    switch (mode_of(r)) {
        case 3:
            switch (offset) {
                case 0: case 1: case 2: case 3: return 0;
                case 4: return lo(p[0]);
                case 5: return hi(p[1]);
                case 6: return lo(p[1]);
                // Bits 6 and 7 of p[3] land in bits 2 and 3: 0x80 reads as 8.
                case 7: return (uint32_t(p[3]) >> 4) & 0x0C;
                default: return stored(r, offset);
            }
        case 8:
            st.coins = 0;
            return offset >= 9 ? 0 : stored(r, offset);
        case 9:
            switch (offset) {
                case 0: return lo(p[1]);
                case 1: return hi(p[1]);
                case 2: case 5: case 7: return 0;
                case 3: return lo(p[0]);
                case 4: return hi(p[0]);
                case 6: return (uint32_t(p[3]) >> 4) & 0x0C;
                default: return stored(r, offset);
            }
        default: return stored(r, offset);
    }
}

// ---- Phozon ------------------------------------------------------------------

uint32_t phozon_io1_r(NamcoModeState& st, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    switch (mode_of(r)) {
        case 3: {
            uint32_t out = 0;
            if (credit_chip_mode3(st, p, offset, SP, out)) return out;
            if (offset == 4) return lo(p[3]);
            if (offset == 5) return p[4] & 3u;
            // Offsets 6 to 15 read 0 here, register 8 included, unlike the other modes, which
            // return the stored byte.
            return 0;
        }
        case 5: return fixed8(r, offset, {0, 2, 3, 4, 5, 6, 0x0C, 0x0A});
        case 1:
            if (offset == 4) return p[2] & 3u;
            if (offset == 5) return lo(p[3]);
            if (offset == 7) return p[4] & 3u;
            return stored(r, offset);
        default: return stored(r, offset);
    }
}

uint32_t phozon_io2_r(NamcoModeState&, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    switch (mode_of(r)) {
        case 8:
            if (offset == 0) return 1;
            if (offset == 1) return 0x0C;
            return stored(r, offset);
        case 9:
            switch (offset) {
                // The program expects the port bits in another order, so this mode gathers them
                // one by one. Here p[0] bits 3, 0 and 2 go to bits 0, 2 and 3: p[0] 0x05 reads as
                // 0x0C.
                case 0: return bit(p[0], 3) | bit(p[0], 0) << 2 | bit(p[0], 2) << 3;
                // From p[0] bit 4, p[1] bits 6-7 and p[0] bit 1, in that order from bit 0 up.
                case 1: return bit(p[0], 4) | (p[1] & 0xC0u) >> 5 | bit(p[0], 1) << 3;
                case 2: return (p[1] & 7u) << 1;
                case 4: return 0;
                // Bit 3 of p[1] keeps its place and bit 7 of p[2] moves down to bit 2.
                case 6: return (p[1] & 8u) | (p[2] & 0x80u) >> 5;
                default: return stored(r, offset);
            }
        default: return stored(r, offset);
    }
}

// ---- Mappy, Dig Dug II, Motos, Tower of Druaga ------------------------------

namespace {
// The -1 makes offset 0 return the stored byte in this mode.
constexpr int32_t MAPPY_MODE5[8] = {-1, 8, 4, 6, 14, 13, 9, 13};

// Offsets 2-7 shared by the Mappy-family chip 1 readers.
uint32_t mappy_family_io1(const NamcoModeState& st, const Regs& r, uint32_t offset, Coinage c,
                          uint32_t i, uint8_t pa, uint8_t pb) {
    // The callers take offsets 0 and 1 first, since those change the state. The digits therefore
    // show the coins that earlier reads of those offsets left.
    int32_t n = shown_credits(st, c, i);
    switch (offset) {
        case 2: return uint32_t(n / 10);
        case 3: return uint32_t(n % 10);
        case 4: return lo(pa);
        case 5: return hi(pa);
        case 6: return lo(pb);
        case 7: return hi(pb);
        default: return stored(r, offset);
    }
}
}  // namespace

uint32_t mappy_io1_r(NamcoModeState& st, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    switch (mode_of(r)) {
        case 1:
        case 3: {
            uint32_t i = p[1] & 7u;
            if (offset == 0) return count_coin1(st, p[4]);
            // A start that cannot be paid is hidden from the program, which sees the bit only once
            // the coins are there. The starts are bits 4 and 5 of p[4].
            if (offset == 1) return spend_starts(st, hi(p[4]), MAPPY_K[i], true);
            return mappy_family_io1(st, r, offset, MAPPY, i, p[3], p[5]);
        }
        case 5: return fixed8(r, offset, MAPPY_MODE5);
        default: return stored(r, offset);
    }
}

uint32_t mappy_io2_r(NamcoModeState&, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    switch (mode_of(r)) {
        case 4:
            switch (offset) {
                case 0: return lo(p[1]);
                case 1: return hi(p[1]);
                case 2: return lo(p[0]);
                case 4: return hi(p[0]);
                case 6: return lo(p[2]);
                case 3: case 5: case 7: return 0;
                default: return stored(r, offset);
            }
        case 5: return fixed8(r, offset, MAPPY_MODE5);
        default: return stored(r, offset);
    }
}

uint32_t digdug2_io1_r(NamcoModeState& st, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    uint32_t mode = mode_of(r);
    // With its io_on flag clear the chip behaves as plain storage: every offset returns its stored
    // byte and no coin is counted.
    if (!st.io_on[0] || (mode != 1 && mode != 3)) return stored(r, offset);
    uint32_t i = (uint32_t(p[0]) >> 6) & 3;
    if (offset == 0) return count_coin1(st, p[4]);
    // Here a refused start still shows in the result and is not tried again until it is released,
    // unlike on Mappy.
    if (offset == 1) return spend_starts(st, hi(p[4]), DD2_K[i], false);
    return mappy_family_io1(st, r, offset, DD2, i, p[3], p[5]);
}

uint32_t digdug2_io2_r(NamcoModeState& st, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    if (!st.io_on[1] || mode_of(r) != 4) return stored(r, offset);
    switch (offset) {
        case 0: case 1: case 3: return 0;
        case 2: return lo(p[0]);
        case 4: return hi(p[0]);
        case 5: return hi(p[1]);
        case 6: return lo(p[1]);
        case 7: return lo(p[2]);
        default: return stored(r, offset);
    }
}

uint32_t todruaga_io1_r(NamcoModeState& st, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    uint32_t mode = mode_of(r);
    if (!st.io_on[0] || (mode != 1 && mode != 3)) return stored(r, offset);
    uint32_t i = (uint32_t(p[0]) >> 6) & 3;
    if (offset == 0) return count_coin1(st, p[5]);
    // Bit 7 of p[3] is merged into the start 1 bit. The two share one edge, so pressing either
    // while the other is held spends nothing more.
    if (offset == 1) return spend_starts(st, hi(p[5]) | bit(p[3], 7), DD2_K[i], false);
    return mappy_family_io1(st, r, offset, DD2, i, p[3], p[6]);
}

uint32_t todruaga_io2_r(NamcoModeState& st, const Regs& r, const Ports& p, uint32_t offset) {
    return digdug2_io2_r(st, r, p, offset);
}

uint32_t motos_io1_r(NamcoModeState& st, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    switch (mode_of(r)) {
        case 1:
            switch (offset) {
                case 0: return count_coin1(st, p[3]);
                case 1: return lo(p[2]);
                case 3: return hi(p[3]);
                // Five offsets mirror the same nibble.
                case 2: case 4: case 5: case 6: case 7: return lo(p[4]);
                case 9: return 0;
                default: return stored(r, offset);
            }
        case 8:
            if (offset == 0) return 6;
            if (offset == 1) return 9;
            return stored(r, offset);
        default: return stored(r, offset);
    }
}

uint32_t motos_io2_r(NamcoModeState&, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    switch (mode_of(r)) {
        case 9:
            // Tested first, so the final 0 covers just the unlisted offsets below 8 and register 8
            // and up stay readable.
            if (offset >= 8) return stored(r, offset);
            if (offset == 2) return lo(p[0]);
            if (offset == 4) return hi(p[0]);
            // The upper nibbles of three ports are merged, so a bit reads set when it is set in
            // any of them.
            if (offset == 6) return hi(p[1]) | hi(p[2]) | hi(p[4]);
            return 0;
        case 8:
            if (offset == 0) return 6;
            if (offset == 1) return 9;
            return stored(r, offset);
        default: return stored(r, offset);
    }
}

// ---- Grobda -------------------------------------------------------------------

uint32_t grobda_io1_r(NamcoModeState& st, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    switch (mode_of(r)) {
        case 3: {
            uint32_t out = 0;
            if (credit_chip_mode3(st, p, offset, GROBDA, out)) return out;
            if (offset == 4) return lo(p[3]);
            if (offset == 5) return p[4] & 3u;
            // The unlisted offsets read 0x0F, where Phozon's chip gives 0.
            return 0x0F;
        }
        case 5:
            if (offset == 2) return 0x0F;
            if (offset == 6) return 0x0C;
            return stored(r, offset);
        case 1:
            if (offset == 4) return p[2] & 3u;
            if (offset == 5) return lo(p[3]);
            if (offset == 7) return p[4] & 3u;
            return stored(r, offset);
        default: return stored(r, offset);
    }
}

uint32_t grobda_io2_r(NamcoModeState&, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    switch (mode_of(r)) {
        case 8:
            if (offset == 0) return 6;
            if (offset == 1) return 9;
            return stored(r, offset);
        case 9:
            switch (offset) {
                // Bits 0-1 of p[1] stay in place and bits 3-4 of p[0] move to bits 2-3.
                case 0: return (p[1] & 3u) | (p[0] & 0x18u) >> 1;
                // Built from p[2] bit 6, p[1] bit 2 and p[1] bits 6-7, from bit 0 up: p[2] 0x40
                // and p[1] 0x84 give 1 | 2 | 8 = 0x0B.
                case 1: return bit(p[2], 6) | ((uint32_t(p[1]) >> 1) & 2) | (p[1] & 0xC0u) >> 4;
                case 2: return (p[0] & 7u) << 1;
                case 4: return (uint32_t(p[0]) >> 5) & 7;
                case 6: return (p[1] & 8u) | bit(p[4], 5);
                default: return 0x0F;
            }
        default: return stored(r, offset);
    }
}

// ---- Gaplus --------------------------------------------------------------------

namespace {
uint32_t gaplus_coins(NamcoModeState& st, const Ports& p) {
    // The whole upper nibble goes back to the program, but only its two low bits count as coins.
    // The coinage indexes are p[0] bits 0-1 for slot 1 and bits 6-7 for slot 2.
    uint32_t w = hi(p[2]);
    count_credit_coins(st, w, GAPLUS, p[0] & 3u, (uint32_t(p[0]) >> 6) & 3);
    return w;
}

uint32_t six_nine(const Regs& r, uint32_t offset) {
    if (offset == 0) return 6;
    if (offset == 1) return 9;
    return stored(r, offset);
}

uint32_t two_f(const Regs& r, uint32_t offset) { return offset < 2 ? 0x0F : stored(r, offset); }
}  // namespace

uint32_t gaplus_io1_r(NamcoModeState& st, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    switch (mode_of(r)) {
        case 3:
            switch (offset) {
                case 0: return gaplus_coins(st, p);
                case 1: return spend_credit_starts(st, p[2] & 3u);
                case 2: return uint32_t(st.credits / 10);
                case 3: return uint32_t(st.credits % 10);
                case 4: return lo(p[3]);
                case 5: return p[4] & 3u;
                case 6: return hi(p[3]);
                case 7: return (uint32_t(p[4]) >> 2) & 3;
                default: return stored(r, offset);
            }
        case 5: return two_f(r, offset);
        case 1:
            switch (offset) {
                case 4: return p[2] & 3u;
                case 5: return lo(p[3]);
                case 6: return hi(p[3]);
                case 7: return lo(p[4]);
                default: return stored(r, offset);
            }
        default: return stored(r, offset);
    }
}

uint32_t gaplus_io2_r(NamcoModeState&, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    switch (mode_of(r)) {
        case 8: return six_nine(r, offset);
        case 1:
            switch (offset) {
                case 0: return lo(p[0]);
                // The top three bits of p[1], as 0-7; offset 3 gives the top two of p[0], as 0-3.
                case 1: return uint32_t(p[1]) >> 5;
                case 2: return lo(p[1]);
                case 3: return uint32_t(p[0]) >> 6;
                default: return stored(r, offset);
            }
        default: return stored(r, offset);
    }
}

namespace {
uint32_t io3_common(const Regs& r, uint32_t offset, uint32_t first) {
    // Mode 2 is the exception; the fixed answers below hold for all other modes.
    if (mode_of(r) == 2) return offset == 2 ? 0x0F : stored(r, offset);
    switch (offset) {
        case 0: return first;
        case 1: return 0x0F;
        case 2: return 0x0E;
        case 3: return 1;
        default: return stored(r, offset);
    }
}
}  // namespace

uint32_t gaplus_io3_r(NamcoModeState&, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    // Bit 5 of p[0] shows as bit 2, so offset 0 reads 4 or 0.
    return io3_common(r, offset, (p[0] & 0x20u) >> 3);
}

uint32_t gaplusa_io1_r(NamcoModeState& st, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    switch (mode_of(r)) {
        case 4:
            switch (offset) {
                // The same answers as mode 3 of gaplus_io1_r, but with the digits ahead of the
                // coins and starts. A program reading upward from offset 0 thus sees a new coin in
                // the digits only on its next pass.
                case 0: return uint32_t(st.credits / 10);
                case 1: return uint32_t(st.credits % 10);
                case 2: return gaplus_coins(st, p);
                case 3: return spend_credit_starts(st, p[2] & 3u);
                case 4: return lo(p[3]);
                case 5: return p[4] & 3u;
                case 6: return hi(p[3]);
                case 7: return (uint32_t(p[4]) >> 2) & 3;
                default: return stored(r, offset);
            }
        case 8: return six_nine(r, offset);
        case 1:
            switch (offset) {
                case 0: return p[2] & 3u;
                case 1: return lo(p[3]);
                case 2: return hi(p[3]);
                case 3: return lo(p[4]);
                default: return stored(r, offset);
            }
        default: return stored(r, offset);
    }
}

namespace {
uint32_t gaplusa_galaga3_io2(const Regs& r, const Ports& p, uint32_t offset, uint32_t mask4) {
    switch (mode_of(r)) {
        case 5: return two_f(r, offset);
        case 4:
            switch (offset) {
                case 1: return lo(p[0]);
                case 2: return uint32_t(p[1]) >> 5;
                // The boards differ in this mask alone: Gaplus's alternate set sees four bits of
                // p[1], while Galaga 3 sees three and gets bit 3 through its third chip instead.
                case 4: return p[1] & mask4;
                case 7: return uint32_t(p[0]) >> 6;
                default: return stored(r, offset);
            }
        default: return stored(r, offset);
    }
}
}  // namespace

uint32_t gaplusa_io2_r(NamcoModeState&, const Regs& r, const Ports& p, uint32_t offset) {
    return gaplusa_galaga3_io2(r, p, offset & 0x0F, 0x0F);
}

uint32_t galaga3_io1_r(NamcoModeState&, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    switch (mode_of(r)) {
        case 1:
            switch (offset) {
                case 0: return hi(p[2]);
                case 1: return lo(p[3]);
                case 2: return hi(p[3]);
                case 3: return lo(p[2]);
                default: return stored(r, offset);
            }
        case 8: return six_nine(r, offset);
        default: return stored(r, offset);
    }
}

uint32_t galaga3_io2_r(NamcoModeState&, const Regs& r, const Ports& p, uint32_t offset) {
    return gaplusa_galaga3_io2(r, p, offset & 0x0F, 7);
}

uint32_t galaga3_io3_r(NamcoModeState&, const Regs& r, const Ports& p, uint32_t offset) {
    offset &= 0x0F;
    // Starts from 0xFF; bit 5 of p[0] clears bit 2 and bit 3 of p[1] clears bit 3. Neither set
    // reads 0xFF, the first alone 0xFB, the second alone 0xF7, both 0xF3.
    uint32_t first = (((p[0] & 0x20u) >> 3) ^ ~uint32_t(p[1] & 8u)) & 0xFF;
    // io3_common would return the stored byte at offset 0 in mode 2, so this case is answered
    // before the call.
    if (mode_of(r) == 2 && offset == 0) return first;
    return io3_common(r, offset, first);
}

bool gaplus_io3_store(NamcoModeRegs& regs, uint32_t offset, uint32_t data) {
    offset &= 0x0F;
    data &= 0xFF;
    regs[offset] = static_cast<uint8_t>(data);
    // The byte is stored in every case; the result only tells the caller that register 9 received
    // 0x0F or more. Data was cut to a byte first, so 0x100 counts as 0.
    return offset == 9 && data >= 0x0F;
}

// One reader per chip, in chip order. A nullptr marks a chip the board lacks, and
// namco_mode_board_read answers 0 for it.
const NamcoModeChips NAMCO_MODE_SUPERPAC = {{superpac_io1_r, superpac_io2_r, nullptr}};
const NamcoModeChips NAMCO_MODE_PHOZON = {{phozon_io1_r, phozon_io2_r, nullptr}};
const NamcoModeChips NAMCO_MODE_MAPPY = {{mappy_io1_r, mappy_io2_r, nullptr}};
const NamcoModeChips NAMCO_MODE_DIGDUG2 = {{digdug2_io1_r, digdug2_io2_r, nullptr}};
const NamcoModeChips NAMCO_MODE_MOTOS = {{motos_io1_r, motos_io2_r, nullptr}};
const NamcoModeChips NAMCO_MODE_TODRUAGA = {{todruaga_io1_r, todruaga_io2_r, nullptr}};
const NamcoModeChips NAMCO_MODE_GROBDA = {{grobda_io1_r, grobda_io2_r, nullptr}};
const NamcoModeChips NAMCO_MODE_GAPLUS = {{gaplus_io1_r, gaplus_io2_r, gaplus_io3_r}};
const NamcoModeChips NAMCO_MODE_GAPLUSA = {{gaplusa_io1_r, gaplusa_io2_r, gaplus_io3_r}};
const NamcoModeChips NAMCO_MODE_GALAGA3 = {{galaga3_io1_r, galaga3_io2_r, galaga3_io3_r}};

uint32_t namco_mode_board_read(NamcoModeReader reader, NamcoModeState& st, const uint8_t* regs,
                               uint32_t offset) {
    if (!reader || !regs) return 0;
    // Programs poll the chips in tight loops: the ports are read again only
    // when they may have changed (always, while one of them is analog).
    static NamcoModePorts p{};
    // One copy of the ports serves all chips, and kept stays false until a first full read has
    // filled it.
    static uint32_t seen = 0;
    static bool kept = false;
    const uint32_t now = input_ports_generation();
    if (!kept || seen != now) {
        // Set before the loop so that a single analog port can clear it again, which forces a
        // fresh read of every port on the next call.
        kept = true;
        for (int n = 0; n < NAMCO_MODE_PORTS; ++n) {
            p[n] = static_cast<uint8_t>(read_input_port(n));
            if (input_port_is_analog(n)) kept = false;
        }
        seen = now;
    }
    // The readers index registers 0 to 15, so regs must point at sixteen bytes.
    return reader(st, *reinterpret_cast<const NamcoModeRegs*>(regs), p, offset & 0x0F) & 0xFF;
}
