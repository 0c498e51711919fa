// Data East 8-bit microcontroller link: see the header.
#include "boardlogic/dec8mcu.h"

#include "core/cpuint.h"
#include "core/inptport.h"

// The command handlers zero this before they look at the command, so one they do not know reads
// back as 0. 0x0655 reads as 0x06 from the high port and 0x55 from the low one.
int32_t dec8_mcu_answer = 0;
int32_t dec8_mcu_command = 0;
int32_t dec8_nmi_enabled = 0;
int32_t dec8_mcu_irq_enabled = 0;

namespace {

constexpr int32_t M6809_IRQ = 1;   // raise_cpu_interrupt value of IRQ line 0
constexpr int32_t M6809_FIRQ = 2;  // and of the FIRQ

// One flag per coin bit: set while the input is high, cleared when a press is taken, so a held
// coin is reported once.
int32_t ghostb_armed[4] = {};
int32_t srdarwin_credits = 0, srdarwin_coin_armed = 0;
int32_t gondo_coin1 = 0, gondo_coin2 = 0, gondo_coin_flag = 0, gondo_coin_armed = 0;
// The answer base holds 0x0400 from a coin press until a command with high byte 2 reports it along
// with the count.
int32_t lastmiss_coins = 0, lastmiss_answer_base = 0, lastmiss_coin_armed = 0;
int32_t shackled_coin_a = 0, shackled_coin_b = 0, shackled_coin_armed = 0;
int32_t csilver_coins = 0, csilver_answer_base = 0, csilver_coin_armed = 0;

// Two decimal digits, one per nibble: 37 gives 0x37. It holds for 0 to 99.
int32_t bcd(int32_t n) { return (n / 10) << 4 | (n % 10); }

// ghostb and srdarwin: the value the write makes, examined before it is stored.
int32_t merged_command(uint32_t offset, uint32_t data) {
    data &= 0xFF;
    // The other byte stays from the previous write, so handlers also see the half-changed command:
    // with 0x00AA held, writing 0x02 here gives 0x02AA, and 0x1A at offset 1 then gives 0x021A.
    if (offset == 0) return (dec8_mcu_command & 0x00FF) | static_cast<int32_t>(data << 8);
    if (offset == 1) return (dec8_mcu_command & 0xFF00) | static_cast<int32_t>(data);
    return dec8_mcu_command;
}

// gondo, lastmiss, shackled, csilver: offset 0 the high byte, 1 the low byte.
void store_command(uint32_t offset, uint32_t data) {
    data &= 0xFF;
    if (offset == 0) dec8_mcu_command = (dec8_mcu_command & 0x00FF) | static_cast<int32_t>(data << 8);
    else if (offset == 1) dec8_mcu_command = (dec8_mcu_command & 0xFF00) | static_cast<int32_t>(data);
}

}  // namespace

// With its armed flag cleared, a coin already held down is not counted until it has been seen up;
// shackled differs, as it arms itself on the next write.
void dec8_mcu_reset_state() {
    dec8_mcu_answer = dec8_mcu_command = dec8_nmi_enabled = dec8_mcu_irq_enabled = 0;
    for (int32_t& a : ghostb_armed) a = 0;
    srdarwin_credits = srdarwin_coin_armed = 0;
    gondo_coin1 = gondo_coin2 = gondo_coin_flag = gondo_coin_armed = 0;
    lastmiss_coins = lastmiss_answer_base = lastmiss_coin_armed = 0;
    shackled_coin_a = shackled_coin_b = shackled_coin_armed = 0;
    csilver_coins = csilver_answer_base = csilver_coin_armed = 0;
}

uint32_t dec8_mcu_high_r(uint32_t) { return dec8_mcu_answer < 0 ? 0xFFu : static_cast<uint32_t>(dec8_mcu_answer >> 8) & 0xFF; }
uint32_t dec8_mcu_low_r(uint32_t) { return static_cast<uint32_t>(dec8_mcu_answer) & 0xFF; }

void srdarwin_mcu_clear_w(uint32_t, uint32_t) { dec8_mcu_answer = 0; }

void ghostb_mcu_w(uint32_t offset, uint32_t data) {
    dec8_mcu_answer = 0;
    const int32_t c = merged_command(offset, data);
    if (c == 0x00AA) dec8_mcu_answer = 0x0655;
    else if (c == 0x021A) dec8_mcu_answer = 0x06E5;
    else if (c == 0x021B) dec8_mcu_answer = 0x06E4;
    dec8_mcu_command = c;
}

void ghostb_coin_check() {
    const uint32_t coins = read_input_port(4);
    static constexpr int32_t answers[4] = {0x1001, 0x2001, 0x4001, 0x8001};  // bits 0-3
    // Runs from bit 3 down, so when several coins go low in the same frame each raises the IRQ but
    // the lowest bit's answer is the one left to read.
    for (int bit = 3; bit >= 0; bit--) {
        if (coins >> bit & 1) {
            ghostb_armed[bit] = 1;
        } else if (ghostb_armed[bit]) {
            ghostb_armed[bit] = 0;
            raise_cpu_interrupt(0, M6809_IRQ);
            dec8_mcu_answer = answers[bit];
        }
    }
}

// The coin check runs even while the NMI is disabled, so coins do not depend on the enable.
int32_t ghostb_interrupt() {
    ghostb_coin_check();
    return dec8_nmi_enabled ? interrupt_gen_nmi() : interrupt_gen_none();
}

void srdarwin_mcu_w(uint32_t offset, uint32_t data) {
    dec8_mcu_answer = 0;
    int32_t c = merged_command(offset, data);
    if (c == 0) srdarwin_credits = 0;
    if (c == 0x3063) dec8_mcu_answer = 0x009C;
    if ((c >> 8) == 0x40) dec8_mcu_answer = c;
    if (c == 0x5000) dec8_mcu_answer = bcd(srdarwin_credits);
    if (c == 0x6000) {
        // Storing 0xFFFF in place of 0x6000 makes one command take one credit. If the high byte
        // 0x60 completed it, the low byte 0x00 that follows merges to 0xFF00 and does not match
        // again.
        c = 0xFFFF;
        if (srdarwin_credits > 0) srdarwin_credits--;
    }
    // Coins are sampled on command writes only, and after the credit report above, so a new coin
    // shows up in the next 0x5000 answer.
    if (read_input_port(4) & 1) {
        srdarwin_coin_armed = 1;
    } else if (srdarwin_coin_armed) {
        srdarwin_coin_armed = 0;
        srdarwin_credits++;
    }
    static constexpr int32_t table[10] = {0xF580, 0xF59E, 0xF59A, 0xF586, 0xF58C,
                                          0xF594, 0xF59C, 0xF5A0, 0xF5A6, 0xF5A8};
    // Commands 0x8000 to 0x8009 index the table directly: 0x8003 answers 0xF586. The 0xFFFF set
    // above falls outside the range.
    if (c >= 0x8000 && c <= 0x8009) dec8_mcu_answer = table[c - 0x8000];
    dec8_mcu_command = c;
}

void gondo_mcu_w(uint32_t offset, uint32_t data) {
    dec8_mcu_answer = 0;
    store_command(offset, data);
    if (offset == 0 && dec8_mcu_irq_enabled) raise_cpu_interrupt(0, M6809_IRQ);
    const uint32_t coins = read_input_port(4);
    // Both coins must be up to arm. A press then counts every coin that is low at that write, and
    // a second coin pressed while the first is held is not counted.
    if ((coins & 3) == 3) {
        gondo_coin_armed = 1;
    } else if (gondo_coin_armed) {
        if (!(coins & 1)) gondo_coin1++;
        if (!(coins & 2)) gondo_coin2++;
        gondo_coin_flag = 1;
        gondo_coin_armed = 0;
    }
    const int32_t c = dec8_mcu_command;
    // Command 0 drops the counts and the flag, including a coin counted just above, but leaves the
    // armed state alone.
    if (c == 0) {
        gondo_coin_flag = gondo_coin1 = gondo_coin2 = 0;
        return;
    }
    if (c == 0x038A) dec8_mcu_answer = 0x0375;
    if (c == 0x038B) dec8_mcu_answer = 0x0374;
    switch (c >> 8) {
        case 4: dec8_mcu_answer = 0x040F; break;
        case 5: dec8_mcu_answer = 0x0500 | bcd(gondo_coin1); break;
        case 6:
            // Only the high-byte write takes a credit; the low-byte write after it keeps the same
            // high byte but must not take a second one.
            if (offset == 0 && gondo_coin1) dec8_mcu_answer = 0x0600, gondo_coin1--;
            break;
        case 7: dec8_mcu_answer = 0x0700 | bcd(gondo_coin2); break;
        case 8:
            if (offset == 0 && gondo_coin2) dec8_mcu_answer = 0x0800, gondo_coin2--;
            break;
        case 10:
            // The flag is reported once: 0x0A01 after a coin, then 0x0A00 until another coin
            // arrives.
            dec8_mcu_answer = 0x0A00 | gondo_coin_flag;
            gondo_coin_flag = 0;
            break;
        default: break;
    }
}

void lastmiss_mcu_w(uint32_t offset, uint32_t data) {
    dec8_mcu_answer = 0;
    store_command(offset, data);
    if (offset == 0) raise_cpu_interrupt(0, M6809_FIRQ);
    const bool idle = (read_input_port(2) & 3) == 3;
    if (idle && !lastmiss_coin_armed) lastmiss_coin_armed = 1;
    // A new press takes over the answer: the command is already stored, but the return keeps it
    // from being interpreted on this write.
    if (!idle && lastmiss_coin_armed) {
        lastmiss_coin_armed = 0;
        lastmiss_answer_base = dec8_mcu_answer = 0x0400;
        lastmiss_coins++;
        return;
    }
    const int32_t c = dec8_mcu_command;
    if (c == 0x007B || c == 0x0401) dec8_mcu_answer = 0x0184;
    if (c == 0) {
        dec8_mcu_answer = 0x0184;
        lastmiss_answer_base = lastmiss_coins = 0;
    }
    switch (c >> 8) {
        case 1: dec8_mcu_answer = 0x0184; break;
        case 2:
            // With one coin, the first report after the press is 0x0401 and later ones are 0x0001,
            // because the base is cleared here.
            dec8_mcu_answer = lastmiss_answer_base | bcd(lastmiss_coins);
            lastmiss_answer_base = 0;
            break;
        case 3:
            dec8_mcu_answer = 0;
            if (lastmiss_coins > 0) lastmiss_coins--;
            break;
        default: break;
    }
}

// Unlike the other handlers, this one interrupts CPU 1. Arming clears both coin flags, so they
// describe the inputs at the current write and do not accumulate into a count.
void shackled_mcu_w(uint32_t offset, uint32_t data) {
    dec8_mcu_answer = 0;
    store_command(offset, data);
    if (offset == 0) raise_cpu_interrupt(1, M6809_FIRQ);
    if (!shackled_coin_armed) {
        shackled_coin_armed = 1;
        shackled_coin_a = shackled_coin_b = 0;
    }
    const uint32_t coins = read_input_port(2);
    // Taking bit 0 disarms, so with both coins low only this one is recorded. Command 0x8101 then
    // answers 0x0100; bit 1 alone gives 0x0001.
    if (!(coins & 1) && shackled_coin_armed) shackled_coin_armed = 0, shackled_coin_b = 1;
    if (!(coins & 2) && shackled_coin_armed) shackled_coin_a = 1, shackled_coin_armed = 0;
    if (dec8_mcu_command == 0x8101) dec8_mcu_answer = bcd(shackled_coin_a) | bcd(shackled_coin_b) << 8;
}

void csilver_mcu_w(uint32_t offset, uint32_t data) {
    dec8_mcu_answer = 0;
    store_command(offset, data);
    if (offset == 0) raise_cpu_interrupt(0, M6809_FIRQ);
    const bool idle = (read_input_port(2) & 3) == 3;
    if (idle && !csilver_coin_armed) csilver_coin_armed = 1;
    // As in lastmiss, a press answers at once and skips the command. The base 0x1200 stays for the
    // next count report.
    if (!idle && csilver_coin_armed) {
        csilver_coins++;
        csilver_coin_armed = 0;
        csilver_answer_base = dec8_mcu_answer = 0x1200;
        return;
    }
    const int32_t c = dec8_mcu_command;
    if (c == 0x054A) {
        dec8_mcu_answer = 0xFFB5;
        csilver_coins = csilver_answer_base = 0;
    }
    if ((c >> 8) == 1) dec8_mcu_answer = 0;
    if ((c >> 8) == 2) {
        // The count goes in as plain binary, without bcd: three coins give 0x1203 on the first
        // report after a press and 0x0003 afterwards.
        dec8_mcu_answer = csilver_answer_base | csilver_coins;
        csilver_answer_base = 0;
    }
    if (c == 0x0003 && csilver_coins) {
        dec8_mcu_answer = 0;
        csilver_coins--;
    }
}
