// The math box. Registers are signed 16-bit; products are 32-bit; every value
// stored in a register keeps its low 16 bits. The registers are shared by the
// boards that carry the box and kept from one game to the next.
#include "boardlogic/mathbox.h"

#include "core/errorlog.h"

namespace {

int16_t reg[16] = {};
// The value the two result ports return. Byte loads update it too, so a result must be read before
// the next load.
int16_t result = 0;

// Keeps the low 16 bits and reads them as signed: 0x8000 becomes -32768.
int16_t s16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(v))); }

void load_low(int n, uint32_t data) {
    reg[n] = s16((reg[n] & 0xFF00) | (data & 0xFF));
    result = reg[n];
}
void load_high(int n, uint32_t data) {
    reg[n] = s16((reg[n] & 0x00FF) | ((data & 0xFF) << 8));
    result = reg[n];
}

// -32768 has no positive counterpart in 16 bits and comes back unchanged.
int16_t abs16(int16_t v) { return s16(v < 0 ? -static_cast<int32_t>(v) : v); }

// Signed division of the 32-bit dividend hi:lo by R7.
void divide(int16_t hi, int16_t lo) {
    reg[14] = s16(reg[7] ^ hi);
    int16_t q;
    if (hi >= 0) {
        reg[13] = hi;
        q = lo;
    } else {
        reg[13] = s16(-static_cast<int32_t>(hi) - 1);
        q = s16(-static_cast<int32_t>(lo) - 1);
        if (q <= -2) reg[13] = s16(reg[13] + 1);
        q = s16(q + 1);
    }
    reg[12] = abs16(reg[7]);
    reg[15] = reg[6];
    do {
        reg[13] = s16(reg[13] - reg[12]);
        // The top bit of q must be saved before the shift drops it; it becomes the remainder's new
        // low bit.
        const int m = (static_cast<uint16_t>(q) >> 15) & 1;
        q = s16(static_cast<uint16_t>(q) << 1);
        if (reg[13] >= 0)
            q = s16(q + 1);
        else
            reg[13] = s16(reg[13] + reg[12]);
        reg[13] = s16((static_cast<uint16_t>(reg[13]) << 1) + m);
        reg[15] = s16(reg[15] - 1);
    } while (reg[15] >= 0);
    result = reg[14] >= 0 ? q : s16(-static_cast<int32_t>(q));
}

// Forms R1 * R4 + R0 * R5 and leaves its high word in R8. The low halves are added as 15-bit
// values, so a carry shows up as the sign bit: 0x4000 + 0x4000 turns R9 negative and R8 gains 1.
void second_rotation() {
    const int32_t p = static_cast<int32_t>(reg[1]) * reg[4];
    reg[9] = s16((p >> 1) & 0x7FFF);
    const int32_t q = static_cast<int32_t>(reg[0]) * reg[5];
    reg[12] = s16((q >> 1) & 0x7FFF);
    reg[8] = s16((p >> 16) + (q >> 16));
    reg[9] = s16(reg[9] + reg[12]);
    if (reg[9] < 0) reg[8] = s16(reg[8] + 1);
    result = reg[8];
    reg[9] = s16(static_cast<uint16_t>(reg[9]) << 1);
    // R15 acts as the mode flag: negative stops at the rotated value, otherwise R3 is added and
    // the sum is divided by R7.
    if (reg[15] < 0) return;
    reg[9] = s16(reg[9] & 0xFF00);
    reg[8] = s16(reg[8] + reg[3]);
    divide(reg[8], reg[9]);
}

// The companion term, R0 * R4 - R1 * R5, goes to R7 with the same carry method. When R15 is not
// negative, R2 is added and the work runs on through second_rotation into the division, which uses
// this R7 as divisor.
void first_rotation() {
    const int32_t p = static_cast<int32_t>(reg[0]) * reg[4];
    reg[14] = s16((p >> 1) & 0x7FFF);
    const int32_t q = -static_cast<int32_t>(reg[1]) * reg[5];
    reg[12] = s16((q >> 1) & 0x7FFF);
    reg[7] = s16((p >> 16) + (q >> 16));
    if (s16(reg[12] + reg[14]) < 0) reg[7] = s16(reg[7] + 1);
    result = reg[7];
    if (reg[15] < 0) return;
    reg[7] = s16(reg[7] + reg[2]);
    second_rotation();
}

// Bisects the segment between (R4, R5) and (R7, R8), R6 + 1 times. A midpoint whose first value
// exceeds R11 and whose second lies from minus the first up to just below it replaces the R7/R8
// end; any other replaces the R4/R5 end.
void window_search() {
    do {
        reg[14] = s16((static_cast<int32_t>(reg[4]) + reg[7]) >> 1);
        reg[15] = s16((static_cast<int32_t>(reg[5]) + reg[8]) >> 1);
        if (reg[11] < reg[14] && reg[15] < reg[14] && static_cast<int32_t>(reg[14]) + reg[15] >= 0) {
            reg[7] = reg[14];
            reg[8] = reg[15];
        } else {
            reg[4] = reg[14];
            reg[5] = reg[15];
        }
        reg[6] = s16(reg[6] - 1);
    } while (reg[6] >= 0);
    result = reg[8];
}

// Estimates a vector's length without a square root: the larger value plus a quarter and an eighth
// of the smaller. For 40 and 30 this is 40 + 7 + 3 = 50. The inputs should be non-negative, which
// command 0x1D ensures by taking magnitudes first.
void distance() {
    if (reg[2] <= reg[3]) {
        reg[12] = reg[2];
        reg[13] = reg[3];
    } else {
        reg[12] = reg[3];
        reg[13] = reg[2];
    }
    reg[12] = s16(reg[12] >> 2);
    reg[13] = s16(reg[13] + reg[12]);
    reg[12] = s16(reg[12] >> 1);
    reg[13] = s16(reg[13] + reg[12]);
    result = reg[13];
}

}  // namespace

// A command runs to completion inside the write. Several high-byte loads also start a calculation,
// so the other operands must be written before them.
void mathbox_command_w(uint32_t offset, uint32_t data) {
    switch (offset & 0x1F) {
        case 0x00: load_low(0, data); break;
        case 0x01: load_high(0, data); break;
        case 0x02: load_low(1, data); break;
        case 0x03: load_high(1, data); break;
        case 0x04: load_low(2, data); break;
        case 0x05: load_high(2, data); break;
        case 0x06: load_low(3, data); break;
        case 0x07: load_high(3, data); break;
        case 0x08: load_low(4, data); break;
        case 0x09: load_high(4, data); break;
        case 0x0A: load_low(5, data); break;
        case 0x0B:
            load_high(5, data);
            // Rotation only: R4 and R5 are first made relative to R2 and R3, and the negative R15
            // stops after R7. Command 0x12 then gives the second term.
            reg[15] = -1;
            reg[4] = s16(reg[4] - reg[2]);
            reg[5] = s16(reg[5] - reg[3]);
            first_rotation();
            break;
        case 0x0C:
            // R6 is loaded whole with its high byte cleared, giving step counts from 0 to 255.
            reg[6] = s16(data & 0xFF);
            result = reg[6];
            break;
        case 0x0D: load_low(10, data); break;
        case 0x0E: load_high(10, data); break;
        case 0x0F: load_low(11, data); break;
        case 0x10: load_high(11, data); break;
        case 0x11:
            load_high(5, data);
            // Zero selects the full chain: both rotations, the offsets and the division.
            reg[15] = 0;
            first_rotation();
            break;
        case 0x12: second_rotation(); break;
        case 0x13: divide(reg[8], reg[9]); break;
        case 0x14: divide(reg[11], reg[10]); break;
        case 0x15: load_low(7, data); break;
        case 0x16: load_high(7, data); break;
        case 0x17: result = reg[7]; break;
        case 0x18: result = reg[9]; break;
        case 0x19: result = reg[8]; break;
        case 0x1A: load_low(8, data); break;
        case 0x1B: load_high(8, data); break;
        case 0x1C:
            load_high(5, data);
            window_search();
            break;
        case 0x1D:
            load_high(3, data);
            reg[2] = abs16(s16(reg[2] - reg[0]));
            reg[3] = abs16(s16(reg[3] - reg[1]));
            distance();
            break;
        case 0x1E: distance(); break;
        case 0x1F: logerror("math box function 0x1f\n"); break;
        default: break;
    }
}

// Results are ready as soon as the command write returns, so the box never reports busy.
uint32_t mathbox_status_r(uint32_t) { return 0; }
uint32_t mathbox_result_lo_r(uint32_t) { return static_cast<uint16_t>(result) & 0xFF; }
uint32_t mathbox_result_hi_r(uint32_t) { return (static_cast<uint16_t>(result) >> 8) & 0xFF; }

int16_t mathbox_register(int n) { return reg[n & 15]; }

void mathbox_reset_for_tests() {
    for (int16_t& r : reg) r = 0;
    result = 0;
}
