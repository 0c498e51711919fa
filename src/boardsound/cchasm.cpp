// Cosmic Chasm sound: see the header.
#include "boardsound/cchasm.h"

#include "boardlogic/z80fmly.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "cpu/z80/z80.h"
#include "soundchips/ay8910.h"

// Serves the sound Z80's I/O window at 0x6000, which reaches two AY-3-8910s, the CTC and the
// latches shared with the main CPU, and turns two CTC outputs into sound. The CTC's zero-count
// callbacks flip a level in the shared state, and the stream callback fills its buffer from that
// level. Start resets that state, opens both streams and then hands the callbacks to the CTC.
CchasmSound cchasm_sound{{}, {}, 0, 0, {}, {}, {-1, -1}};

const CustomConfig cchasm_custom_interface = {cchasm_sound_start, nullptr, cchasm_sound_update};

const Z80DaisyChainEntry cchasm_daisy_chain[] = {
    {CTC_reset_chip, CTC_daisy_interrupt_entry, CTC_daisy_reti, 0},
    {nullptr, nullptr, nullptr, -1},
};

namespace {

CtcConfig ctc_config;

// Flips the output between 0 and 127, since XOR with 0x7F swaps the two. A zero from the CTC is
// ignored, so only a nonzero write makes an edge. The stream is caught up after the flip, so what
// it renders carries the new level.
void toggle(int n, uint32_t data) {
    if (!data) return;
    cchasm_sound.level[n] = static_cast<int8_t>(cchasm_sound.level[n] ^ 0x7F);
    cchasm_sound.changed[n] = 1;
    if (cchasm_sound.channel[n] >= 0) stream_catch_up(cchasm_sound.channel[n], 0);
}

}  // namespace

// The mask keeps bits 0, 5 and 6 only, so offsets that differ in other bits are mirrors: 0x1E
// reads the same as 0x00.
uint32_t cchasm_sound_io_r(uint32_t offset) {
    switch (offset & 0x61) {
        case 0x00: {
            const uint32_t c = (read_input_port(3) >> 4) & 7;
            // Bit 3 is set while any of the three inputs is low. With port bits 4-6 at 110, c is 6
            // and the result is 0x0E plus the status bits.
            return c | (c != 7 ? 8 : 0) | cchasm_sound.status;
        }
        case 0x01: return AY8910_data_0_r(0);
        case 0x21: return AY8910_data_1_r(0);
        case 0x40: return cchasm_sound.to_sound[0];
        case 0x41:
            // Reading latch 2 has side effects: it clears its pending bit and drops CTC trigger 2.
            cchasm_sound.status &= ~0x80;
            CTC_chip0_trigger2_w(0, 0);
            return cchasm_sound.to_sound[1];
        default: logerror("Read from unmapped internal IO device at 0x%x\n", 0x6000 + offset); return 0;
    }
}

void cchasm_sound_io_w(uint32_t offset, uint32_t data) {
    switch (offset & 0x61) {
        case 0x00: AY8910_address_0_w(0, data); break;
        case 0x01: AY8910_data_0_w(0, data); break;
        case 0x20: AY8910_address_1_w(0, data); break;
        case 0x21: AY8910_data_1_w(0, data); break;
        case 0x40: cchasm_sound.to_main[0] = static_cast<uint8_t>(data); break;
        case 0x41:
            cchasm_sound.status |= 0x40;
            cchasm_sound.to_main[1] = static_cast<uint8_t>(data);
            raise_cpu_interrupt(0, 1);
            break;
        // Drops the trigger that cchasm_sound_update raises, so that the next raise is an edge
        // again.
        case 0x61: CTC_chip0_trigger0_w(0, 0); break;
        default: logerror("Write %x to unmapped internal IO device at 0x%x\n", data, 0x6000 + offset); break;
    }
}

void cchasm_ctc_interrupt(int32_t state) { raise_cpu_interrupt(1, state); }
void cchasm_ctc_timer1_w(uint32_t, uint32_t data) { toggle(0, data); }
void cchasm_ctc_timer2_w(uint32_t, uint32_t data) { toggle(1, data); }

void cchasm_stream_update(int32_t param, int16_t* buffer, int32_t length) {
    const int n = param & 1;
    // Level 127 becomes 32512. With no toggle since the last call the buffer is silent, so an idle
    // output does not hold a constant level.
    const int16_t value = cchasm_sound.changed[n] ? static_cast<int16_t>(cchasm_sound.level[n] * 256) : 0;
    for (int32_t i = 0; i < length; i++) buffer[i] = value;
    cchasm_sound.changed[n] = 0;
}

int32_t cchasm_sound_start(const SoundSlot*) {
    cchasm_sound_reset_state();
    cchasm_sound.channel[0] = stream_init("CTC sound 1", 50, Machine->sample_rate, 0, cchasm_stream_update);
    cchasm_sound.channel[1] = stream_init("CTC sound 2", 50, Machine->sample_rate, 1, cchasm_stream_update);
    ctc_config = CtcConfig{};
    ctc_config.count = 1;
    ctc_config.clock[0] = Machine->drv ? Machine->drv->cpu[1].clock : 0;
    ctc_config.interrupt_callback[0] = cchasm_ctc_interrupt;
    ctc_config.zero_count1[0] = cchasm_ctc_timer1_w;
    ctc_config.zero_count2[0] = cchasm_ctc_timer2_w;
    CTC_configure(&ctc_config);
    return 0;
}

void cchasm_sound_update() {
    if ((read_input_port(3) & 0x70) != 0x70) CTC_chip0_trigger0_w(0, 1);
}

void cchasm_sound_reset_state() { cchasm_sound = CchasmSound{{}, {}, 0, 0, {}, {}, {-1, -1}}; }
