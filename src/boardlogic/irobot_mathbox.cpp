// I, Robot math box: microcode decoder and executor.
#include "boardlogic/irobot_mathbox.h"

#include "core/errorlog.h"

std::array<MathboxOp, MATHBOX_OPS> irobot_mathbox_ops{};
uint16_t irobot_mathbox_regs[16] = {};
uint16_t irobot_mathbox_latch = 0;
uint16_t irobot_mathbox_stack[16] = {};

namespace {

constexpr int32_t RAM_AT = 0xC000, ROM_HIGH_AT = 0x4000;

// Both bytes of a word must lie inside the region; otherwise this read gives 0xFFFF, and set_word
// drops its write.
uint16_t word_at(const MathboxMemory& m, int32_t offset) {
    if (!m.region || offset < 0 || offset + 1 >= m.region_size) return 0xFFFF;
    return static_cast<uint16_t>(m.region[offset] | m.region[offset + 1] << 8);
}
void set_word(const MathboxMemory& m, int32_t offset, uint16_t v) {
    if (!m.region || offset < 0 || offset + 1 >= m.region_size) return;
    m.region[offset] = static_cast<uint8_t>(v);
    m.region[offset + 1] = static_cast<uint8_t>(v >> 8);
}
// Direct ops reach RAM whatever the latch holds; other ops do so only when latch bits 13 and 14
// are both clear.
bool to_ram(const MathboxOp& op) { return op.direct_enable || (irobot_mathbox_latch & 0x6000) == 0; }
uint32_t address_of(const MathboxOp& op) { return op.direct | (irobot_mathbox_latch & op.latch_mask); }

}  // namespace

void irobot_mathbox_decode(const uint8_t* region, int32_t size) {
    for (int i = 0; i < MATHBOX_OPS; i++) {
        uint8_t p[13];
        for (int k = 0; k < 13; k++) {
            const int32_t at = RAM_AT + 0x400 * k + i;
            p[k] = region && at < size ? region[at] & 0x0F : 0;
        }
        MathboxOp& op = irobot_mathbox_ops[static_cast<size_t>(i)];
        op.a_reg = p[0];
        op.b_reg = p[1];
        // Bits 0-2 pick the operand source, 3-5 the ALU function, 6-8 the destination, 9 the shift
        // linkage and 10-12 the jump condition.
        op.function = static_cast<uint16_t>(((p[4] >> 3) & 1) | p[3] << 1 | p[2] << 5 | (p[9] & 1) << 9 |
                                            ((p[9] >> 1) & 7) << 10);
        op.next = static_cast<uint16_t>(((p[5] >> 2) & 3) | p[7] << 2 | p[6] << 6);
        const uint8_t raw = static_cast<uint8_t>((p[5] & 3) | p[8] << 2 | (p[12] & 3) << 6);
        const int c = p[4] & 3;
        // Codes 0, 1 and 2 give 3, 4 and 5 cycles; code 3 gives 2.
        op.cycles = static_cast<uint8_t>(c == 3 ? 2 : c + 3);
        op.flags = static_cast<uint8_t>(((p[4] >> 2) & 1) | (p[9] & 1) << 1 | (p[10] & 15) << 2 | (p[11] & 1) << 6 |
                                        ((p[11] >> 3) & 1) << 7);
        op.ram_select = (p[11] >> 1) & 3;
        op.direct_enable = op.ram_select == 0;
        static constexpr uint8_t direct_masks[4] = {0xFF, 0x03, 0x00, 0x00};
        static constexpr uint16_t latch_masks[4] = {0x3000, 0x3FFC, 0x3FFF, 0x3FFF};
        // Select 0 addresses RAM by the op's eight direct bits, select 1 takes the lowest two bits
        // from the op and the rest from the latch, and selects 2 and 3 use the latch alone.
        op.direct = raw & direct_masks[op.ram_select];
        op.latch_mask = latch_masks[op.ram_select];
    }
}

void irobot_mathbox_init(const uint8_t* region, int32_t size) {
    for (uint16_t& r : irobot_mathbox_regs) r = 0;
    irobot_mathbox_latch = 0;
    irobot_mathbox_decode(region, size);
}

uint16_t irobot_mathbox_read(const MathboxMemory& m, const MathboxOp& op) {
    if ((op.flags & 0x04) || !(op.flags & 0x80)) return 0;
    const uint32_t a = address_of(op);
    if (to_ram(op)) return word_at(m, RAM_AT + 2 * int32_t(a & 0xFFF));
    // Latch bit 14 picks the high ROM. With only bit 13 set, the mask below strips it: latch
    // 0x2005 under select 2 reads low ROM word 5, byte offset 0x000A.
    if (irobot_mathbox_latch & 0x4000) return word_at(m, ROM_HIGH_AT + 2 * int32_t(a));
    return word_at(m, 2 * int32_t(a & 0x1FFF));
}

void irobot_mathbox_write(const MathboxMemory& m, const MathboxOp& op, uint16_t value) {
    // This comes before the flag 0x04 test, so the polygon buffer is written even when the op's
    // own memory access is off. The index is the raw latch, not the op's address.
    if (op.ram_select == 3 && m.polygon) m.polygon[irobot_mathbox_latch & 0x7FF] = value;
    if (op.flags & 0x04) return;
    if (to_ram(op)) set_word(m, RAM_AT + 2 * int32_t(address_of(op) & 0xFFF), value);
}

uint32_t irobot_mathbox_execute(const MathboxMemory& m) {
    uint16_t* r = irobot_mathbox_regs;
    int current = 0;
    // Op 0 has no predecessor, so its own flags stand in; if they hold both end bits, nothing
    // runs. Any later op with both bits set is still completed before the loop ends.
    uint8_t previous = irobot_mathbox_ops[0].flags;
    uint32_t q = 0, y = 0, carry = 0, sign = 0, sp = 0, cycles = 0, steps = 0;
    while ((previous & 0x30) != 0x30) {
        if (steps++ == MATHBOX_STEP_LIMIT) {
            logerror("Mathbox: run stopped after %u steps\n", MATHBOX_STEP_LIMIT);
            break;
        }
        const MathboxOp& op = irobot_mathbox_ops[static_cast<size_t>(current)];
        cycles += op.cycles;
        uint32_t f = op.function;
        // Flag 0x01 of the previous op makes the source depend on Q bit 0, as a multiply step
        // needs: stored source 3 becomes 1 (A and B) when Q is odd and stays 3 (0 and B) when it
        // is even.
        if (!(previous & 0x01) || (q & 1)) f ^= 2;
        else f |= 2;
        // In the same way, stored function 1 becomes 0 (add) if the last result was negative or
        // the previous op had flag 0x40, and otherwise stays 1 (subtract).
        if ((previous & 0x40) || sign) f ^= 8;
        else f |= 8;

        const uint32_t a = r[op.a_reg], b = r[op.b_reg];
        uint32_t rv = 0, sv = 0;
        switch (f & 7) {
            case 0: rv = a, sv = q; break;
            case 1: rv = a, sv = b; break;
            case 2: rv = 0, sv = q; break;
            case 3: rv = 0, sv = b; break;
            case 4: rv = 0, sv = a; break;
            case 5: rv = irobot_mathbox_read(m, op), sv = a; break;
            case 6: rv = irobot_mathbox_read(m, op), sv = q; break;
            default: rv = irobot_mathbox_read(m, op), sv = 0; break;
        }
        const int fn = (f >> 3) & 7;
        uint32_t result = 0, overflow = 0;
        if (fn < 3) {
            uint32_t ci;
            if (op.flags & 0x10) ci = carry;
            else if (op.flags & 0x20) ci = 1;
            else ci = (!(previous & 0x40) && !sign) ? 1 : 0;
            const uint32_t x = fn == 1 ? sv : rv;
            // Subtraction adds the complement: function 1 with sv 5, rv 3 and carry in 1 sums 5 +
            // 0xFFFC + 1 = 0x10002, so the result is 2, and the carry of 1 means no borrow.
            const uint32_t w = fn == 0 ? sv : fn == 1 ? (~rv & 0xFFFF) : (~sv & 0xFFFF);
            const uint32_t sum = x + w + ci;
            carry = (sum >> 16) & 1;
            overflow = (((x & 0x7FFF) + (w & 0x7FFF) + ci) >> 15 & 1) ^ carry;
            result = sum & 0xFFFF;
        } else {
            switch (fn) {
                case 3: result = rv | sv; break;
                case 4: result = rv & sv; break;
                case 5: result = (~rv & sv) & 0xFFFF; break;
                case 6: result = rv ^ sv; break;
                default: result = ~(rv ^ sv) & 0xFFFF; break;
            }
            carry = overflow = 0;
        }
        sign = (result >> 15) & 1;
        y = result;

        const bool link = (f >> 9) & 1;
        const uint32_t flag5 = (op.flags >> 5) & 1;
        uint16_t& breg = r[op.b_reg];
        switch ((f >> 6) & 7) {
            case 0: q = result; break;
            case 1: break;
            // The old A value goes out to memory or the latch while B takes the result. The copy
            // in a was made earlier, so this holds even when both fields name one register.
            case 2: y = a, breg = static_cast<uint16_t>(result); break;
            case 3: breg = static_cast<uint16_t>(result); break;
            case 4:
                if (!link) {
                    breg = static_cast<uint16_t>(result >> 1 | flag5 << 15);
                    q = q >> 1 | flag5 << 15;
                } else {
                    // Sign XOR overflow is the true sign of the sum, so halving stays correct
                    // after a signed overflow; the bit shifted out enters the top of Q.
                    breg = static_cast<uint16_t>(result >> 1 | (sign ^ overflow) << 15);
                    q = q >> 1 | (result & 1) << 15;
                }
                break;
            case 5: breg = static_cast<uint16_t>(result >> 1 | (link ? (sign ^ overflow) : flag5) << 15); break;
            case 6:
                if (!link) {
                    breg = static_cast<uint16_t>(result << 1);
                    // Q takes the inverted sign as its new low bit, which gathers quotient bits
                    // over repeated division steps.
                    q = ((q << 1) & 0xFFFF) | (1 - sign);
                } else {
                    breg = static_cast<uint16_t>((result << 1) | (q >> 15));
                    q = (q << 1) & 0xFFFF;
                }
                break;
            default: breg = static_cast<uint16_t>((result << 1) | (link ? q >> 15 : 0)); break;
        }

        // The conditions below test the result before its shift. Op 1023 runs on into op 0.
        int next = (current + 1) & (MATHBOX_OPS - 1);
        switch ((f >> 10) & 7) {
            case 0: break;
            case 1: if (carry) next = op.next; break;
            case 2: if (result == 0) next = op.next; break;
            case 3: if (!sign) next = op.next; break;
            case 4: if (sign) next = op.next; break;
            case 5: next = op.next; break;
            case 6:
                irobot_mathbox_stack[sp] = static_cast<uint16_t>(current + 1);
                sp = (sp + 1) & 15;
                next = op.next;
                break;
            default:
                sp = (sp - 1) & 15;
                next = irobot_mathbox_stack[sp] & (MATHBOX_OPS - 1);
                break;
        }
        // The write must precede the latch load, since the latch supplies its address.
        if (!(op.flags & 0x80)) irobot_mathbox_write(m, op, static_cast<uint16_t>(y));
        if (!(op.flags & 0x08))
            irobot_mathbox_latch = (op.flags & 0x80) ? irobot_mathbox_read(m, op) : static_cast<uint16_t>(y);
        previous = op.flags;
        current = next & (MATHBOX_OPS - 1);
    }
    logerror("%u instructions for Mathbox \n", cycles);
    return cycles;
}
