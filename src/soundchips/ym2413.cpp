// YM2413 (OPLL) rendered on the OPL.
//
// Hardware: nine two-operator channels playing one of fifteen fixed
// instruments or one user instrument, or six channels and five rhythm sounds.
//
// Emulation: the fixed instruments are replaced by a table of OPL operator
// settings (multiplier/flags, KSL/TL, AR/DR, SL/RR, waveform for modulator
// and carrier), written into YM3812 chip 0 whenever a channel selects an
// instrument; their multipliers are the chip's, so every instrument and drum
// sounds in the chip's octave. In rhythm mode channel 7's first slot is the
// hi-hat and channel 8's the tom, heard directly rather than modulating: the
// drum rows set each of the five drums' levels so that they stand against
// one another as the chip's do, and their rates so that they ring about as
// long as the chip's at every block and die away as soon when a game clears
// a drum's bit. User registers 0-7 take effect the next time instrument 0 is
// selected, each bit where the chip has it: register 3's carrier key-scale
// level, the two half-sine bits (the OPL's waveform 1, waveform select being
// enabled at start) and the modulator's feedback; both key-scale levels in
// the chip's own sense.
// Volume nibbles and the sustain bit are not translated.
//
// Pitch and rates: the OPL runs at the chip's own clock, so decay, release
// and both LFOs run at the chip's rates. The chip's F-number is nine bits,
// f = F x (clock / 72) x 2^(block - 19), where the OPL's ten-bit one gives
// f = F x (clock / 72) x 2^(block - 20): the F-number is written one bit up
// into the OPL's, which gives the chip's pitch, and its bit 8 lands in the
// OPL's bit 9, which is what the OPL's key code takes with note select clear,
// so key scaling follows the chip's key code too. The chip's attack table
// runs each rate at twice the OPL's speed: every translated attack rate
// (1-14) is one step faster.
#include "soundchips/ym2413.h"

#include <climits>
#include <cstring>

#include "core/driver.h"
#include "core/errorlog.h"
#include "soundchips/ym3812.h"

namespace {

// Carrier multipliers as on the chip: the violin (1) and the electric
// guitar (15) at MUL 1, the synth bass (13) at MUL 0 (a half: an octave below
// the note); the tom (channel 8's first slot) at MUL 5. The rhythm rows:
// bass drum (channel 6, both slots), hi-hat (TL 2) and snare (TL 13), tom
// (TL 0) and top cymbal (TL 9). No drum slot scales its rates with the key:
// the chip's drums hardly lengthen or shorten with the block. Each decays
// at rate 8, the top cymbal at 6 and the bass drum's modulator at 10 (held
// longer, its modulation leaves a near-silent gap at the first zero
// crossing of the block-0 note, which then sounds cut short), and releases
// at 7, the tom and top cymbal at 8, so that a drum whose bit is cleared a
// frame after the strike dies away as the chip's does.
constexpr uint8_t instruments[19][12] = {
    {0x21, 0x01, 0x72, 0x04, 0xF1, 0x84, 0x7E, 0x6D, 0x00, 0x00, 0, 0},  // user default
    {0x01, 0x21, 0x23, 0x07, 0xF0, 0xF0, 0x07, 0x18, 0x00, 0x00, 0, 0},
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
    {0x21, 0x20, 0xAD, 0x07, 0x77, 0xF1, 0x18, 0x37, 0x00, 0x00, 0, 0},
    {0x21, 0x21, 0x2A, 0x03, 0xF3, 0xE2, 0x29, 0x46, 0x00, 0x00, 0, 0},
    {0x21, 0x21, 0x37, 0x03, 0xF3, 0xE2, 0x29, 0x46, 0x00, 0x00, 0, 0},
    {0x03, 0x01, 0x25, 0x00, 0xDA, 0xB8, 0xF7, 0xF7, 0x00, 0x00, 0, 0},  // rhythm channels 6, 7, 8
    {0x03, 0x01, 0x02, 0x0D, 0xD8, 0xB8, 0xF7, 0xF7, 0x00, 0x00, 0, 0},
    {0x05, 0x01, 0x00, 0x09, 0xD8, 0xB6, 0xF8, 0xF8, 0x00, 0x00, 0, 0},
};

constexpr uint8_t modulator_offset[9] = {0x00, 0x01, 0x02, 0x08, 0x09, 0x0A, 0x10, 0x11, 0x12};
constexpr uint8_t carrier_offset[9] = {0x03, 0x04, 0x05, 0x0B, 0x0C, 0x0D, 0x13, 0x14, 0x15};
constexpr uint8_t instrument_register[10] = {0x20, 0x20, 0x40, 0x40, 0x60, 0x60, 0x80, 0x80, 0xE0, 0xE0};

struct YM2413State {
    int32_t rhythm;  // 0 or 0x20
    int32_t latch;
    uint8_t user[12];
    uint8_t fnum_low[9];  // registers 0x10-0x18: F-number bits 0-7
    uint8_t fnum_high[9];  // registers 0x20-0x28: sustain, key, block, F-number bit 8
};

YM2413State states[2];

mem_write_handler opl_address_w = YM3812_address_0_w;
mem_write_handler opl_data_w = YM3812_data_0_w;

void opl_w(int32_t reg, int32_t data) {
    opl_address_w(0, static_cast<uint32_t>(reg));
    opl_data_w(0, static_cast<uint32_t>(data));
}

// Attack rates 1-14 one step faster (rate 0 never attacks; 15 is at once).
uint8_t faster_attack(uint8_t ar_dr) {
    const int32_t ar = ar_dr >> 4;
    return (ar >= 1 && ar <= 14) ? static_cast<uint8_t>(ar_dr + 0x10) : ar_dr;
}

// The chip's key-scale level field (bits 6-7) is 1.5 dB an octave for 1
// and 3 dB for 2, the OPL's the other way round: 1 and 2 exchanged.
uint8_t chip_key_scale_level(uint8_t ksl_tl) {
    return static_cast<uint8_t>((ksl_tl & 0x3F) | ((ksl_tl & 0x40) << 1) | ((ksl_tl & 0x80) >> 1));
}

void load_instrument(const YM2413State& st, int32_t n, int32_t channel) {
    uint8_t values[10];
    std::memcpy(values, n == 0 ? st.user : instruments[n], sizeof values);
    int32_t feedback = 0;
    if (n == 0) {
        // The user registers in the chip's layout: register 3 holds the
        // carrier's key-scale level (bits 6-7), the carrier's and the
        // modulator's half sine (bits 4 and 3) and the modulator's feedback
        // (bits 0-2); the carrier's own level is always full.
        const uint8_t r3 = st.user[3];
        values[2] = chip_key_scale_level(values[2]);
        values[3] = chip_key_scale_level(r3 & 0xC0);
        values[8] = (r3 >> 3) & 1;
        values[9] = (r3 >> 4) & 1;
        feedback = r3 & 7;
    }
    values[4] = faster_attack(values[4]);
    values[5] = faster_attack(values[5]);
    for (int32_t i = 0; i < 10; i++) {
        const int32_t offset = (i & 1) ? carrier_offset[channel] : modulator_offset[channel];
        opl_w(offset + instrument_register[i], values[i]);
    }
    opl_w(0xC0 + channel, feedback << 1);  // FM connection, the modulator's feedback
}

// OPL register 0xB0 of a channel: the nine-bit F-number one bit up (its
// bits 7-8 in the OPL's bits 8-9), the block, and the key bit unless keying
// off; the sustain bit is dropped.
int32_t opl_block_fnum(const YM2413State& st, int32_t channel, bool key) {
    const int32_t high = st.fnum_high[channel];
    return ((st.fnum_low[channel] >> 7) & 1) | ((high & 1) << 1) | (((high >> 1) & 7) << 2) |
           (key ? (high & 0x10) << 1 : 0);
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
    const int32_t failed = YM3812_start(slot);
    if (!failed) opl_w(0x01, 0x20);  // waveform select: the half sine of the user voice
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
            // Channels 6-8 keyed off, keeping the F-numbers and blocks that
            // set the drums' pitches.
            for (int32_t k = 6; k < 9; k++) opl_w(0xB0 + k, opl_block_fnum(st, k, false));
            for (int32_t k = 0; k < 3; k++) load_instrument(st, 16 + k, 6 + k);
        }
        opl_w(0xBD, v & 0x3F);
    } else if (reg >= 0x10 && reg <= 0x18) {
        const int32_t channel = reg - 0x10;
        st.fnum_low[channel] = static_cast<uint8_t>(v);
        opl_w(0xA0 + channel, (v << 1) & 0xFF);
        opl_w(0xB0 + channel, opl_block_fnum(st, channel, true));
    } else if (reg >= 0x20 && reg <= 0x28) {
        const int32_t channel = reg - 0x20;
        st.fnum_high[channel] = static_cast<uint8_t>(v);
        opl_w(0xB0 + channel, opl_block_fnum(st, channel, true));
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
