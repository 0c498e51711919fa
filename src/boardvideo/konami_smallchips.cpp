// K053251, K054000 and K051733 (see konami_smallchips.h).
#include "boardvideo/konami_smallchips.h"

#include <cstdint>
#include <cstring>

#include "video/tilemap.h"

namespace {

uint8_t k053251_regs[16];
// These bases are worked out from registers 9 and 10 at write time, so they must change together
// with k053251_regs.
int k053251_bases[5];
uint8_t k054000_regs[32];
uint8_t k051733_regs[32];

int be24(const uint8_t* r, int at) { return r[at] << 16 | r[at + 1] << 8 | r[at + 2]; }
int be16(const uint8_t* r, int at) { return r[at] << 8 | r[at + 1]; }

}  // namespace

void K053251_w(int reg, int data) {
    reg &= 15;
    data &= 0x3F;
    // A repeated value ends here, which spares every tilemap a rebuild when nothing changed.
    if (k053251_regs[reg] == data) return;
    k053251_regs[reg] = static_cast<uint8_t>(data);
    if (reg == 9) {
        // Three 2-bit fields in steps of 32: data 0x39 gives bases 32, 64 and 96 for layers 0, 1
        // and 2.
        for (int i = 0; i < 3; i++) k053251_bases[i] = ((data >> (2 * i)) & 3) * 32;
        tilemap_invalidate_all_tiles(nullptr);
    } else if (reg == 10) {
        // Two 3-bit fields in steps of 16: data 0x2B gives 48 for layer 3 and 80 for layer 4.
        k053251_bases[3] = (data & 7) * 16;
        k053251_bases[4] = ((data >> 3) & 7) * 16;
        tilemap_invalidate_all_tiles(nullptr);
    }
}

int K053251_get_priority(int reg) { return k053251_regs[reg & 15]; }

int K053251_get_palette_index(int layer) { return layer >= 0 && layer < 5 ? k053251_bases[layer] : 0; }

void K054000_w(int offset, int data) { k054000_regs[offset & 31] = static_cast<uint8_t>(data); }

// 1 when the two boxes are apart, 0 when they overlap.
int K054000_r(int offset) {
    if ((offset & 31) != 0x18) return 0;
    const uint8_t* r = k054000_regs;
    const int ax = be24(r, 1) + (r[4] == 0xFF ? 3 : 0);
    const int ay = be24(r, 9) + (r[12] == 0xFF ? 3 : 0);
    const int aw = r[6] + 1, ah = r[7] + 1;
    const int bx = be24(r, 0x15), by = be24(r, 0x11);
    const int bw = r[0x0E] + 1, bh = r[0x0F] + 1;
    // Positions are centres and sizes half-extents. Touching edges still overlap: with ax 100 and
    // both half-widths 8, bx 116 overlaps while bx 117 is apart.
    if (ax + aw < bx - bw || bx + bw < ax - aw) return 1;
    if (ay + ah < by - bh || by + bh < ay - ah) return 1;
    return 0;
}

void K051733_w(int offset, int data) { k051733_regs[offset & 31] = static_cast<uint8_t>(data); }

int K051733_r(int offset) {
    offset &= 31;
    const uint8_t* r = k051733_regs;
    // Offsets 0-1 read the quotient and 2-3 the remainder, high byte first: 1000 / 7 reads 0, 142,
    // 0, 6. A zero divisor reads 0xFF in all four.
    const int op1 = be16(r, 0), op2 = be16(r, 2);
    switch (offset) {
    case 0: return op2 ? (op1 / op2) >> 8 : 0xFF;
    case 1: return op2 ? (op1 / op2) & 0xFF : 0xFF;
    case 2: return op2 ? (op1 % op2) >> 8 : 0xFF;
    case 3: return op2 ? (op1 % op2) & 0xFF : 0xFF;
    case 7: {
        const int radius = be16(r, 6);
        const int x1 = be16(r, 10), y1 = be16(r, 8), x2 = be16(r, 14), y2 = be16(r, 12);
        if (x1 + radius < x2 - radius || x2 + radius < x1 - radius) return 0x80;
        if (y1 + radius < y2 - radius || y2 + radius < y1 - radius) return 0x80;
        return 0;
    }
    default: return r[offset];
    }
}

void konami_smallchips_reset_for_tests() {
    std::memset(k053251_regs, 0, sizeof k053251_regs);
    // The bases have to be cleared too: after the reset a write of 0 matches the stored register
    // and returns before recomputing them.
    std::memset(k053251_bases, 0, sizeof k053251_bases);
    std::memset(k054000_regs, 0, sizeof k054000_regs);
    std::memset(k051733_regs, 0, sizeof k051733_regs);
}
