// The JSA sound board: the 6502's memory map with four I/O variants, the
// 4 KB bank window at 3000-3FFF, the volume and control registers, and the
// chip records. The command/result link itself is the board support's.
#include "boardsound/atarijsa.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"

namespace {

// Serves the sound CPU's I/O registers for four board variants from one shared state record. Thin
// handlers named in the memory maps pass their variant to io_r or io_w, which decode the register
// and hand control and volume writes to their own functions. Those switch the ROM bank, set chip
// rates and sample bases, and store level percentages that update_volumes scales by the master
// level. atarijsa_init has to come first, since it records the CPU, the ports and the chips
// present, on which the other functions depend.
enum class Variant { Speech, Adpcm, Banked, Dual };

struct JsaState {
    uint8_t cpu = 1;
    uint8_t input_port = 0;
    uint8_t test_port = 0;
    uint16_t test_mask = 0;
    bool has_ym2151 = false, has_pokey = false, has_tms5220 = false, has_oki = false;
    uint8_t speech_latch = 0;
    uint8_t last_control = 0;
    int32_t bank = 0;
    // Bit 18 comes from the control register and bit 19 from the volume register; each writer
    // keeps the other's bit.
    int32_t adpcm_bank_bits = 0;
    int32_t master = 100, speech = 100, pokey = 100, ym2151 = 100, adpcm = 100;
    AtariJsaVolumes applied{-1, -1, -1, -1, -1};
};
JsaState jsa;

// The 4 KB bank at bank source + bank x 0x1000 copied into the window at
// region + 0x3000. A bank past the region copies a page of 0xFF.
void copy_bank(int32_t bank) {
    jsa.bank = bank & 3;
    uint8_t* region = memory_region_base(MEMREGION_CPU1 + jsa.cpu);
    const int32_t size = memory_region_size(MEMREGION_CPU1 + jsa.cpu);
    // The selected bank is recorded even when the region is too small to hold the window and
    // nothing is copied.
    if (!region || size < 0x4000) return;
    const int32_t source = 0x10000 + jsa.bank * 0x1000;
    // Bank 3 starts at 0x13000, so it needs a region of at least 0x14000 bytes.
    if (source + 0x1000 > size) {
        logerror("atarijsa: bank %d lies past the sound CPU's region\n", jsa.bank);
        std::memset(region + 0x3000, 0xFF, 0x1000);
        return;
    }
    std::memcpy(region + 0x3000, region + source, 0x1000);
}

void update_volumes() {
    // Starting from -1 leaves chips the board lacks marked as such. The master level is folded
    // into the others in whole percent: master 50 and YM2151 71 give 35.
    jsa.applied = AtariJsaVolumes{jsa.master, -1, -1, -1, -1};
    if (jsa.has_pokey) atari_set_pokey_volume(jsa.applied.pokey = jsa.master * jsa.pokey / 100);
    if (jsa.has_ym2151) atari_set_ym2151_volume(jsa.applied.ym2151 = jsa.master * jsa.ym2151 / 100);
    if (jsa.has_tms5220) atari_set_tms5220_volume(jsa.applied.tms5220 = jsa.master * jsa.speech / 100);
    if (jsa.has_oki) atari_set_oki6295_volume(jsa.applied.oki6295 = jsa.master * jsa.adpcm / 100);
}

uint32_t status_byte(Variant v) {
    uint32_t result = read_input_port(jsa.input_port) & 0xFF;
    // The test switch is active low: self-test is on when the masked bits read zero, so a mask of
    // 0 reports it permanently. The flags below flip bits of the input port, whose own value
    // therefore sets their idle level.
    const bool self_test = (read_input_port(jsa.test_port) & jsa.test_mask) == 0;
    if (self_test) result ^= (v == Variant::Banked || v == Variant::Dual) ? 0x90 : 0x80;
    if (atari_main_to_sound_ready) result ^= 0x40;
    if (atari_sound_to_main_ready) result ^= 0x20;
    // Without a TMS5220 the ready bit is flipped on every read of the speech variant.
    if (v == Variant::Speech && (!jsa.has_tms5220 || TMS5220_ready_line_r())) result ^= 0x10;
    return result;
}

uint32_t unknown_read(uint32_t reg) {
    logerror("atarijsa: Unknown read at %04X\n", reg);
    return 0xFF;
}

void unknown_write(uint32_t reg, uint32_t data) {
    logerror("atarijsa: Unknown write (%02X) at %04X\n", data & 0xFF, reg);
}

uint32_t io_r(Variant v, uint32_t offset) {
    // The mask keeps address bits 1, 2 and 9, so the registers repeat through the whole window.
    // Bit 0 is dropped here but picks the chip on the dual variant: a write at offset 0x3F9
    // reaches register 0x200, chip 1.
    const uint32_t reg = offset & 0x206;
    switch (reg) {
        case 0x000:
            if (v == Variant::Speech) return unknown_read(reg);
            if (!jsa.has_oki) return v == Variant::Adpcm ? unknown_read(reg) : 0xFF;
            return static_cast<uint32_t>(OKIM6295_status_r(v == Variant::Dual ? static_cast<int32_t>(offset & 1) : 0)) & 0xFF;
        case 0x002: return atari_6502_sound_r(0);
        case 0x004: return status_byte(v);
        case 0x006:
            // Reading this register acknowledges the interrupt just as writing it does, and the
            // value returned carries no information.
            atari_6502_irq_ack_r(0);
            return 0xFF;
        default: return unknown_read(reg);
    }
}

void control_w(Variant v, uint8_t d) {
    if (v == Variant::Speech && jsa.has_tms5220) {
        // The byte latched by register 0x200 goes to the speech chip only as bit 1 rises. The test
        // needs the previous control byte, so last_control must not be updated before it.
        if ((d & 0x02) && !(jsa.last_control & 0x02)) TMS5220_data_byte_w(0, jsa.speech_latch);
        // Bit 3 picks the divisor: 9 gives 795454 Hz, 11 gives 650826 Hz.
        TMS5220_set_clock(7159090 / ((d & 0x08) ? 9 : 11));
    }
    if ((v == Variant::Banked || v == Variant::Dual) && jsa.has_oki) {
        // Control bit 1 moves to bit 18 while bit 19 is kept: writing 0x02 with bit 19 already set
        // gives 0xC0000. On the dual variant this moves the first chip alone.
        jsa.adpcm_bank_bits = (((d >> 1) & 1) << 18) | (jsa.adpcm_bank_bits & 0x80000);
        OKIM6295_set_voice_base(0, -1, jsa.adpcm_bank_bits);
    }
    copy_bank((d >> 6) & 3);
    jsa.last_control = d;
    if (v != Variant::Speech && jsa.has_oki) {
        // Bit 3 set gives 9039 Hz, the rate in the chip records; clear gives 7231 Hz.
        const int32_t rate = 1193181 / ((d & 0x08) ? 132 : 165);
        OKIM6295_set_voice_rate(0, -1, rate);
        if (v == Variant::Dual) OKIM6295_set_voice_rate(1, -1, rate);
    }
}

void volume_w(Variant v, uint8_t d) {
    if (v == Variant::Speech) {
        // Two-bit levels become 0, 33, 66 or 100 percent; the three-bit YM2151 level runs from 0
        // through 14 to 100.
        jsa.speech = ((d >> 6) & 3) * 100 / 3;
        jsa.pokey = ((d >> 4) & 3) * 100 / 3;
        jsa.ym2151 = ((d >> 1) & 7) * 100 / 7;
    } else {
        if ((v == Variant::Banked || v == Variant::Dual) && jsa.has_oki) {
            jsa.adpcm_bank_bits = (((d >> 4) & 1) << 19) | (jsa.adpcm_bank_bits & 0x40000);
            OKIM6295_set_voice_base(0, -1, jsa.adpcm_bank_bits);
            // The second chip takes its whole base from the top two bits, so 0xC0 selects 0xC0000.
            if (v == Variant::Dual) OKIM6295_set_voice_base(1, -1, (d >> 6) << 18);
        }
        jsa.ym2151 = ((d >> 1) & 7) * 100 / 7;
        // Bit 0 is a plain switch between full and half ADPCM level.
        jsa.adpcm = (d & 1) ? 100 : 50;
    }
    update_volumes();
}

void io_w(Variant v, uint32_t offset, uint32_t data) {
    const uint32_t reg = offset & 0x206;
    const uint8_t d = static_cast<uint8_t>(data);
    switch (reg) {
        case 0x000:
            if (v == Variant::Banked || v == Variant::Dual) {
                // 0x7F is 100 percent and 0x40 is 50. The new master has to be applied to the
                // chips at once, as their levels are sent already scaled.
                jsa.master = d * 100 / 127;
                update_volumes();
            } else {
                unknown_write(reg, data);
            }
            break;
        case 0x006: atari_6502_irq_ack_r(0); break;
        case 0x200:
            if (v == Variant::Speech) {
                jsa.speech_latch = d;
            } else if (jsa.has_oki) {
                // When no OKIM6295 is fitted, the write is logged on the plain ADPCM variant and
                // dropped silently on the banked and dual ones.
                OKIM6295_data_w(v == Variant::Dual ? static_cast<int32_t>(offset & 1) : 0, d);
            } else if (v == Variant::Adpcm) {
                unknown_write(reg, data);
            }
            break;
        case 0x202: atari_6502_sound_w(0, d); break;
        case 0x204: control_w(v, d); break;
        case 0x206: volume_w(v, d); break;
        default: unknown_write(reg, data); break;
    }
}

}  // namespace

void atarijsa_init(int32_t cpu, int32_t input_port, int32_t test_port, int32_t test_mask) {
    // Starting from a fresh record clears the chip flags and applied volumes of an earlier game.
    // With no driver set, the chip flags stay false and the code skips those chips.
    jsa = JsaState{};
    jsa.cpu = static_cast<uint8_t>(cpu);
    jsa.input_port = static_cast<uint8_t>(input_port);
    jsa.test_port = static_cast<uint8_t>(test_port);
    jsa.test_mask = static_cast<uint16_t>(test_mask);
    if (Machine->drv) {
        for (const SoundSlot& s : Machine->drv->sound) {
            if (s.sound_type == SOUND_YM2151) jsa.has_ym2151 = true;
            if (s.sound_type == SOUND_POKEY) jsa.has_pokey = true;
            if (s.sound_type == SOUND_TMS5220) jsa.has_tms5220 = true;
            if (s.sound_type == SOUND_OKIM6295) jsa.has_oki = true;
        }
    }
    if (jsa.has_pokey) {
        // The POKEY sits just above the I/O window, at addresses the fixed maps do not list, so
        // its handlers are added only for boards that have one.
        install_new_read_handler(cpu, 0x2C00, 0x2C0F, POKEY_registers_0_r);
        install_new_write_handler(cpu, 0x2C00, 0x2C0F, POKEY_registers_0_w);
    }
    atarijsa_reset();
}

// Keeps the CPU, ports, chip flags and applied volumes. The percentages return to 100 here, but
// update_volumes sends nothing until the next master or volume write.
void atarijsa_reset() {
    atari_sound_io_reset(jsa.cpu);
    jsa.speech_latch = 0;
    jsa.last_control = 0;
    jsa.adpcm_bank_bits = 0;
    jsa.master = jsa.pokey = jsa.ym2151 = jsa.speech = jsa.adpcm = 100;
    copy_bank(0);
}

// The map entries take plain functions with no room for a variant argument, hence one pair of
// wrappers per variant.
uint32_t atarijsa_speech_io_r(uint32_t offset) { return io_r(Variant::Speech, offset); }
void atarijsa_speech_io_w(uint32_t offset, uint32_t data) { io_w(Variant::Speech, offset, data); }
uint32_t atarijsa_adpcm_io_r(uint32_t offset) { return io_r(Variant::Adpcm, offset); }
void atarijsa_adpcm_io_w(uint32_t offset, uint32_t data) { io_w(Variant::Adpcm, offset, data); }
uint32_t atarijsa_banked_adpcm_io_r(uint32_t offset) { return io_r(Variant::Banked, offset); }
void atarijsa_banked_adpcm_io_w(uint32_t offset, uint32_t data) { io_w(Variant::Banked, offset, data); }
uint32_t atarijsa_dual_adpcm_io_r(uint32_t offset) { return io_r(Variant::Dual, offset); }
void atarijsa_dual_adpcm_io_w(uint32_t offset, uint32_t data) { io_w(Variant::Dual, offset, data); }

AtariJsaVolumes atarijsa_applied_volumes() { return jsa.applied; }
int32_t atarijsa_bank() { return jsa.bank; }
int32_t atarijsa_adpcm_bank_bits() { return jsa.adpcm_bank_bits; }

// ---------------------------------------------------------------------------
// Memory maps.

#define ATARIJSA_MAPS(variant, read_io, write_io)                                         \
    const ReadRange atarijsa_readmem_##variant[] = {                                      \
        {0x0000, 0x1FFF, MAP_RAM},  {0x2000, 0x2001, YM2151_status_0_r},                  \
        {0x2800, 0x2BFF, read_io},  {0x3000, 0xFFFF, MAP_ROM},                            \
        {},                                                                               \
    };                                                                                    \
    const WriteRange atarijsa_writemem_##variant[] = {                                    \
        {0x0000, 0x1FFF, MAP_RAM},  {0x2000, 0x2000, YM2151_register_port_0_w},           \
        {0x2001, 0x2001, YM2151_data_port_0_w}, {0x2800, 0x2BFF, write_io},               \
        {0x3000, 0xFFFF, MAP_ROM},  {},                                                   \
    };

// The ROM range from 0x3000 up includes the bank window, so the CPU reads whatever copy_bank last
// placed there.
ATARIJSA_MAPS(speech, atarijsa_speech_io_r, atarijsa_speech_io_w)
ATARIJSA_MAPS(adpcm, atarijsa_adpcm_io_r, atarijsa_adpcm_io_w)
ATARIJSA_MAPS(banked_adpcm, atarijsa_banked_adpcm_io_r, atarijsa_banked_adpcm_io_w)
ATARIJSA_MAPS(dual_adpcm, atarijsa_dual_adpcm_io_r, atarijsa_dual_adpcm_io_w)

#undef ATARIJSA_MAPS

// ---------------------------------------------------------------------------
// Chip records.

namespace {
// The percentage fills the low byte and the pan starts at bit 8.
constexpr int32_t level(int32_t percent, int32_t pan) { return percent | (pan << 8); }
// Packs two outputs in one word, the first in the low 16 bits and the second in the high 16.
constexpr int32_t pair(int32_t first, int32_t second) { return first | (second << 16); }
}  // namespace

const YM2151Config atarijsa_ym2151_mono = {
    1, 3579545, {pair(level(30, MIXER_PAN_CENTER), level(30, MIXER_PAN_CENTER))}, {atari_ym2151_irq_gen}, {}};
const YM2151Config atarijsa_ym2151_stereo = {
    1, 3579545, {pair(level(60, MIXER_PAN_LEFT), level(60, MIXER_PAN_RIGHT))}, {atari_ym2151_irq_gen}, {}};
const YM2151Config atarijsa_ym2151_stereo_reversed = {
    1, 3579545, {pair(level(60, MIXER_PAN_RIGHT), level(60, MIXER_PAN_LEFT))}, {atari_ym2151_irq_gen}, {}};
const POKEYConfig atarijsa_pokey = {1, 1789772, {40}, {}, {}, {}, {}, {}};
const TMS5220Config atarijsa_tms5220 = {650826, 100, nullptr};
const OKIM6295Config atarijsa_okim6295_mono = {1, {9039}, {0x92}, {75}};
const OKIM6295Config atarijsa_okim6295_stereo = {
    2, {9039, 9039}, {0x92, 0x92}, {level(75, MIXER_PAN_LEFT), level(75, MIXER_PAN_RIGHT)}};
