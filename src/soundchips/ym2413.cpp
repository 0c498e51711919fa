// YM2413 (OPLL) rendered on the OPL.
//
// Hardware: nine two-operator channels playing one of fifteen fixed
// instruments or one user instrument, or six channels and five rhythm sounds.
//
// Emulation: the fixed instruments are replaced by a table of OPL operator
// settings (multiplier/flags, KSL/TL, AR/DR, SL/RR, waveform for modulator
// and carrier), written into YM3812 chip 0 whenever a channel selects an
// instrument. User registers 0-7 take effect the next time instrument 0 is
// selected. Volume nibbles and the sustain bit are not translated.
//
// Pitch and key scaling: the chip's F-number is nine bits, f = F x (clock /
// 72) x 2^(block - 19), where the OPL's ten-bit one gives f = F x (clock /
// 72) x 2^(block - 20). The frequency registers are copied bit for bit, so
// the OPL runs at twice the configured clock, which brings every note to the
// chip's pitch (and its envelope and LFO rates with it). The chip's key code
// is the block and F-number bit 8, which is what the OPL forms with its note
// select bit (register 0x08 bit 6) set; it is set once at start, and no
// translated write touches that register.
#include "soundchips/ym2413.h"

#include <climits>
#include <cstring>

#include "core/driver.h"
#include "core/errorlog.h"
#include "soundchips/ym3812.h"

namespace {

constexpr uint8_t instruments[19][12] = {
    {0x21, 0x01, 0x72, 0x04, 0xF1, 0x84, 0x7E, 0x6D, 0x00, 0x00, 0, 0},  // user default
    {0x01, 0x22, 0x23, 0x07, 0xF0, 0xF0, 0x07, 0x18, 0x00, 0x00, 0, 0},
    {0x23, 0x01, 0x68, 0x05, 0xF2, 0x74, 0x6C, 0x89, 0x00, 0x00, 0, 0},
    {0x13, 0x11, 0x25, 0x00, 0xD2, 0xB2, 0xF4, 0xF4, 0x00, 0x00, 0, 0},
    {0x22, 0x21, 0x1B, 0x05, 0xC0, 0xA1, 0x18, 0x08, 0x00, 0x00, 0, 0},
    {0x22, 0x21, 0x2C, 0x03, 0xD2, 0xA1, 0x18, 0x57, 0x00, 0x00, 0, 0},
    {0x01, 0x22, 0xBA, 0x01, 0xF1, 0xF1, 0x1E, 0x04, 0x00, 0x00, 0, 0},
    {0x21, 0x21, 0x28, 0x06, 0xF1, 0xF1, 0x6B, 0x3E, 0x00, 0x00, 0, 0},
    {0x27, 0x21, 0x60, 0x00, 0xF0, 0xF0, 0x0D, 0x0F, 0x00, 0x00, 0, 0},
    {0x20, 0x21, 0x2B, 0x06, 0x85, 0xF1, 0x6D, 0x89, 0x00, 0x00, 0, 0},
    {0x01, 0x21, 0xBF, 0x02, 0x53, 0x62, 0x5F, 0xAE, 0x01, 0x00, 0, 0},
    {0x23, 0x21, 0x70, 0x07, 0xD4, 0xA3, 0x4E, 0x64, 0x01, 0x00, 0, 0},
    {0x2B, 0x21, 0xA4, 0x07, 0xF6, 0x93, 0x5C, 0x4D, 0x00, 0x00, 0, 0},
    {0x21, 0x23, 0xAD, 0x07, 0x77, 0xF1, 0x18, 0x37, 0x00, 0x00, 0, 0},
    {0x21, 0x21, 0x2A, 0x03, 0xF3, 0xE2, 0x29, 0x46, 0x00, 0x00, 0, 0},
    {0x21, 0x23, 0x37, 0x03, 0xF3, 0xE2, 0x29, 0x46, 0x00, 0x00, 0, 0},
    {0x13, 0x11, 0x25, 0x00, 0xD7, 0xB7, 0xF4, 0xF4, 0x00, 0x00, 0, 0},  // rhythm channels 6, 7, 8
    {0x13, 0x11, 0x25, 0x00, 0xD7, 0xB7, 0xF4, 0xF4, 0x00, 0x00, 0, 0},
    {0x13, 0x11, 0x25, 0x00, 0xD7, 0xB7, 0xF4, 0xF4, 0x00, 0x00, 0, 0},
};

constexpr uint8_t modulator_offset[9] = {0x00, 0x01, 0x02, 0x08, 0x09, 0x0A, 0x10, 0x11, 0x12};
constexpr uint8_t carrier_offset[9] = {0x03, 0x04, 0x05, 0x0B, 0x0C, 0x0D, 0x13, 0x14, 0x15};
constexpr uint8_t instrument_register[10] = {0x20, 0x20, 0x40, 0x40, 0x60, 0x60, 0x80, 0x80, 0xE0, 0xE0};

struct YM2413State {
    int32_t rhythm;  // 0 or 0x20
    int32_t latch;
    uint8_t user[12];
};

YM2413State states[2];

// The OPL's configuration: the board's record with the clock doubled, and the
// slot that names it (the YM-2413 row, so the stream keeps its name).
YM3812Config opl_config{};
SoundSlot opl_slot{};

mem_write_handler opl_address_w = YM3812_address_0_w;
mem_write_handler opl_data_w = YM3812_data_0_w;

void opl_w(int32_t reg, int32_t data) {
    opl_address_w(0, static_cast<uint32_t>(reg));
    opl_data_w(0, static_cast<uint32_t>(data));
}

void load_instrument(const YM2413State& st, int32_t n, int32_t channel) {
    const uint8_t* values = n == 0 ? st.user : instruments[n];
    for (int32_t i = 0; i < 10; i++) {
        const int32_t offset = (i & 1) ? carrier_offset[channel] : modulator_offset[channel];
        opl_w(offset + instrument_register[i], values[i]);
    }
}

}  // namespace

int32_t YM2413_start(const SoundSlot* slot) {
    for (YM2413State& st : states) {
        st = YM2413State{};
        std::memcpy(st.user, instruments[0], sizeof st.user);
    }
    const auto* cfg = slot ? static_cast<const YM3812Config*>(slot->sound_interface) : nullptr;
    if (!cfg) return YM3812_start(slot);  // which reports the missing record
    if (cfg->clock <= 0 || cfg->clock > INT32_MAX / 2) {
        logerror("YM-2413: bad clock %d\n", cfg->clock);
        return 1;
    }
    opl_config = *cfg;
    opl_config.clock = cfg->clock * 2;
    opl_slot = SoundSlot{slot->sound_type, &opl_config};
    const int32_t failed = YM3812_start(&opl_slot);
    if (!failed) opl_w(0x08, 0x40);  // note select: key code = block, F-number bit 8
    return failed;
}

void YM2413_stop() {
    for (int32_t r = 0x00; r <= 0xF4; r++) opl_w(r, 0);
    YM3812_stop();
}

void YM2413_address_0_w(uint32_t offset, uint32_t data) {
    if (offset > 1) return;
    states[offset].latch = static_cast<int32_t>(data & 0xFF);
}

void YM2413_data_0_w(uint32_t offset, uint32_t data) {
    if (offset > 1) return;
    YM2413State& st = states[offset];
    const int32_t reg = st.latch;
    const int32_t v = static_cast<int32_t>(data & 0xFF);
    if (reg <= 0x07) {
        st.user[reg] = static_cast<uint8_t>(v);
    } else if (reg == 0x0E) {
        st.rhythm = v & 0x20;
        if (st.rhythm) {
            opl_w(0xB6, 0);
            opl_w(0xB7, 0);
            opl_w(0xB8, 0);
            for (int32_t k = 0; k < 3; k++) load_instrument(st, 16 + k, 6 + k);
        }
        opl_w(0xBD, v & 0x3F);
    } else if (reg >= 0x10 && reg <= 0x18) {
        opl_w(0xA0 + (reg - 0x10), v);
    } else if (reg >= 0x20 && reg <= 0x28) {
        opl_w(0xB0 + (reg - 0x20), (((v >> 1) << 2) & 0x3F) | (v & 1));
    } else if (reg >= 0x30 && reg <= 0x38) {
        const int32_t channel = reg - 0x30;
        if (!st.rhythm || channel < 6) load_instrument(st, v >> 4, channel);
    } else {
        logerror("YM2413: Write to register %02x\n", reg);
    }
}

uint32_t YM2413_status_0_r(uint32_t) { return YM3812_status_0_r(0); }

void YM2413_set_opl_handlers(mem_write_handler address, mem_write_handler data) {
    opl_address_w = address ? address : YM3812_address_0_w;
    opl_data_w = data ? data : YM3812_data_0_w;
}
