// ADPCM-A and delta-T sample units of the YM2608 and YM2610/B.
//
// Hardware: the ADPCM-A channels decode 4-bit codes from a sample ROM at
// clock / 144 / 3 codes a second, each with an individual level and pan
// under a total level; the delta-T unit decodes 4-bit codes at a 16-bit
// programmable rate with an adaptive step, repeat, level and pan.
//
// Emulation: the codes due at each output sample are decoded at once (16.16
// stepping); the delta-T output moves linearly between the midpoints of its
// last decoded values. Sample addresses come from the chip's registers and are
// checked against the ROM: a code that would lie past the ROM ends the sample
// as its end address does.
//
// Left out: the delta-T unit's memory writes, reads and external RAM modes
// (registers 0x06-0x08 and 0x0C-0x0F are stored only).
#include "soundchips/ymadpcm.h"

#include "core/errorlog.h"
#include "soundchips/adpcm.h"

namespace {

// Register writes set up the sample units, and the step functions, called once per output sample,
// decode the codes that have come due and add the result to the accumulator chosen by the pan
// bits. Each unit keeps a 16.16 position whose whole part says how many codes to decode. ADPCM-A
// looks its changes up in this table, which ADPCMA_build_step_table must fill before ADPCMA_step
// runs; the delta-T unit computes its own. Memory, rate and output pointers are set from outside.
// A sample that runs out stops its unit and sets the bits of its end mask.
int32_t difference[ADPCMA_STEPS * 16];
bool difference_built = false;

// Change per code in eighths of the step size, with bit 3 as the sign. From step size 127, code 7
// moves the decoder by 15 x 127 / 8 = 238.
constexpr int32_t DELTAT_DIFF[16] = {1, 3, 5, 7, 9, 11, 13, 15, -1, -3, -5, -7, -9, -11, -13, -15};
// Step size factors in 64ths: 57 shrinks it and 77 or more enlarges it. Code 7 takes 127 to 127 x
// 153 / 64 = 303.
constexpr int32_t DELTAT_SCALE[16] = {57, 57, 57, 57, 77, 102, 128, 153, 57, 57, 57, 57, 77, 102, 128, 153};

int32_t limit(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

// A volume from the attenuation table, truncated toward zero.
int32_t adpcma_volume(const OpnAdpcmChip& chip, const AdpcmAChannel& ch) {
    const int32_t* att = OPN_attenuation_table();
    if (!att) return 0;
    // Both levels are attenuations in units of 32 table entries, so adding the indices combines
    // them. Total level 48 gives (63 - 48) x 32 = 480, channel level 27 gives (31 - 27) x 32 =
    // 128, and entry 608 is read.
    return att[chip.tl_position + ch.individual_level * 32] / 2048;
}

// Rewinds the channel to its start address and a fresh decoder. Start and end must have been
// written before; the position is taken from them here, so a later start write does not move a
// playing sample.
void adpcma_key_on(OpnAdpcmChip& chip, AdpcmAChannel& ch) {
    const float codes = static_cast<float>(65536.0 * chip.opn.st.freq_base);
    ch.step = static_cast<uint32_t>(codes / 3.0);
    ch.nibble_address = ch.start * 2;
    // One step short of a whole code, so the first ADPCMA_step reaches 0x10000 exactly and decodes
    // the first code without delay.
    ch.sub_step = 0x10000 - ch.step;
    ch.decoder = 0;
    ch.step_index = 0;
    ch.output_level = 0;
    ch.playing = 1;
    if (!chip.adpcma_rom) {
        logerror("YM2610: Attempting to play regular adpcm but no rom is mapped\n");
        ch.playing = 0;
        return;
    }
    const uint32_t size = chip.adpcma_rom_size;
    // The clipped end stays in the channel until the end registers are written again. An empty ROM
    // makes size - 1 wrap around, but the start check that follows then stops the channel.
    if (ch.end >= size) ch.end = size - 1;
    if (ch.start >= size) {
        ch.playing = 0;
        return;
    }
    const uint8_t* rom = chip.adpcma_rom;
    auto byte = [&](uint32_t a) { return a < size ? rom[a] : 0; };
    logerror("YM2610: Start %06X : %02X %02X %02X\n", ch.start, byte(ch.start), byte(ch.start + 1),
             byte(ch.start + 2));
}

}  // namespace

// In units of 16 because the step index is already the offset of a table row: -16 goes one row
// down, 144 goes nine rows up.
const int32_t ADPCMA_index_adjust[16] = {-16, -16, -16, -16, 32, 80, 112, 144,
                                         -16, -16, -16, -16, 32, 80, 112, 144};

// The ADPCM-A decoder is the OKI one (steps 16, 17, 19 ... 1552, a change of
// (2 x (code AND 7) + 1) x step / 8) on a range three times as wide.
void ADPCMA_build_step_table() {
    if (difference_built) return;
    for (int32_t s = 0; s < ADPCMA_STEPS; s++) {
        const int32_t step = oki_adpcm_step(s);
        for (int32_t k = 0; k < 16; k++) {
            // The division truncates before the tripling, and that order matters: step 19 with
            // code 0 gives 19 / 8 = 2 and then 6, where 57 / 8 would give 7. Step 16 with code 7
            // gives 90, and code 15 gives -90.
            const int32_t d = 3 * ((((k & 7) * 2 + 1) * step) / 8);
            difference[s * 16 + k] = (k & 8) ? -d : d;
        }
    }
    difference_built = true;
}

int32_t ADPCMA_difference(int32_t index) {
    return index >= 0 && index < ADPCMA_STEPS * 16 ? difference[index] : 0;
}

void ADPCMA_write(OpnAdpcmChip& chip, int32_t r, int32_t v) {
    if (r < 0 || r >= 0x30) return;
    v &= 0xFF;
    // Stored before it is used, because the address cases join the low and high bytes from this
    // array.
    chip.adpcma_reg[r] = static_cast<uint32_t>(v);
    if (r == 0x00) {
        for (int32_t c = 0; c < 6; c++) {
            if (!(v & (1 << c))) continue;
            // Bit 7 chooses between stop and start for the channels named in bits 0-5: 0x05 starts
            // channels 0 and 2, 0x85 stops them. Stopping this way sets no end flag.
            if (v & 0x80)
                chip.adpcma[c].playing = 0;
            else
                adpcma_key_on(chip, chip.adpcma[c]);
        }
        return;
    }
    if (r == 0x01) {
        chip.tl_position = (63 - (v & 0x3F)) * 32;
        for (AdpcmAChannel& ch : chip.adpcma) {
            ch.volume = adpcma_volume(chip, ch);
            // Recomputed from the held decoder value, so a level change is heard at once and not
            // only at the next code.
            ch.output_level = ch.decoder * ch.volume;
        }
        return;
    }
    const int32_t c = r & 7;
    // Each register group has eight places for six channels; the last two are stored but drive
    // nothing.
    if (c > 5) return;
    AdpcmAChannel& ch = chip.adpcma[c];
    const uint32_t* reg = chip.adpcma_reg;
    switch (r & 0x38) {
    case 0x08:
        ch.individual_level = 31 - (v & 0x1F);
        ch.volume = adpcma_volume(chip, ch);
        ch.target = &opn_out[(v >> 6) & 3];
        ch.output_level = ch.decoder * ch.volume;
        break;
    case 0x10:
    case 0x18:
        // Addresses count in 256-byte blocks: high byte 0x01 and low byte 0x20 give 0x12000. The
        // same bytes as an end address give 0x120FF, the last byte that plays.
        ch.start = ((reg[0x18 + c] * 256) | reg[0x10 + c]) << 8;
        break;
    case 0x20:
    case 0x28:
        ch.end = (((reg[0x28 + c] * 256) | reg[0x20 + c]) << 8) + 0xFF;
        break;
    default:
        break;
    }
}

void ADPCMA_step(OpnAdpcmChip& chip) {
    const uint8_t* rom = chip.adpcma_rom;
    const uint32_t size = chip.adpcma_rom_size;
    for (AdpcmAChannel& ch : chip.adpcma) {
        if (!ch.playing) continue;
        const uint32_t sum = ch.sub_step + ch.step;
        if (sum >= 0x10000) {
            ch.sub_step = sum & 0xFFFF;
            const uint32_t n = sum >> 16;
            bool ended = false;
            for (uint32_t k = 0; k < n; k++) {
                // Both codes of the end address's byte play; the next one ends
                // the sample.
                if (ch.nibble_address >> 1 > ch.end) {
                    ended = true;
                    break;
                }
                int32_t code;
                if (ch.nibble_address & 1) {
                    code = ch.current_byte & 0x0F;
                } else {
                    const uint32_t a = ch.nibble_address >> 1;
                    // Still needed after the clipping at key-on, since the end registers can be
                    // written while the sample plays.
                    if (!rom || a >= size) {
                        ended = true;
                        break;
                    }
                    ch.current_byte = rom[a];
                    code = ch.current_byte >> 4;
                }
                ch.nibble_address++;
                // The change is looked up with the old step index, which is adjusted only
                // afterwards. After key-on, code 7 brings the decoder to 90 and the index to 144.
                ch.decoder = limit(ch.decoder + difference[ch.step_index + code], -6144, 6143);
                ch.step_index = limit(ch.step_index + ADPCMA_index_adjust[code], 0, 768);
                ch.output_level = ch.decoder * ch.volume;
            }
            if (ended) {
                ch.playing = 0;
                chip.adpcma_end_flags |= ch.end_mask;
                // An ended channel adds nothing to this output sample, even if some codes were
                // decoded in it.
                continue;
            }
        } else {
            ch.sub_step = sum;
        }
        // Between codes the last level is repeated. The unsigned addition lets negative levels
        // wrap correctly in the accumulator.
        if (ch.target) *ch.target += static_cast<uint32_t>(ch.output_level);
    }
}

void ADPCMA_reset(OpnAdpcmChip& chip, bool end_masks) {
    for (int32_t c = 0; c < 6; c++) {
        AdpcmAChannel& ch = chip.adpcma[c];
        ch.nibble_address = ch.sub_step = ch.step = 0;
        ch.start = ch.end = 0;
        ch.volume = 0;
        ch.decoder = 0;
        ch.output_level = 0;
        ch.step_index = 127;
        ch.target = &opn_out[3];
        ch.playing = 0;
        ch.end_mask = end_masks ? static_cast<uint8_t>(1 << c) : 0;
    }
    chip.tl_position = 63 * 32;
    chip.adpcma_end_flags = 0;
}

void DELTAT_write(DeltaTUnit& u, int32_t r, int32_t v) {
    if (r < 0 || r >= 16) return;
    v &= 0xFF;
    u.reg[r] = static_cast<uint8_t>(v);
    auto volume_step = [&u] {
        // Computed in floating point because volume x step can exceed 32 bits. It must be
        // refreshed whenever either factor changes.
        u.volume_step = static_cast<int32_t>(static_cast<double>(u.volume) * u.step / 65536.0);
    };
    switch (r) {
    case 0x00:
        if (v & 0x80) {
            u.port_state = static_cast<uint8_t>(v & 0x90);
            volume_step();
            u.nibble_address = u.start * 2;
            u.sub_step = 0x10000 - u.step;
            u.decoder = 0;
            u.output_level = 0;
            u.step_size = 127;
            u.next_leveling = 0;
            u.playing = 1;
            // A start is refused without a rate, without memory or with a start address past it.
            // The rate therefore has to be written before the start bit, also after a reset, which
            // sets the step to 0.
            if (u.step == 0 || !u.memory || u.memory_size <= 0 ||
                u.start >= static_cast<uint32_t>(u.memory_size)) {
                u.playing = 0;
                u.port_state = 0;
            } else if (u.end >= static_cast<uint32_t>(u.memory_size)) {
                u.end = static_cast<uint32_t>(u.memory_size) - 1;
            }
        } else if (v & 0x01) {
            u.playing = 0;
            u.port_state = 0;
        }
        break;
    case 0x01:
        u.port_control = static_cast<uint8_t>(v);
        if (u.output_base) u.target = u.output_base + ((v >> 6) & 3);
        break;
    case 0x02:
    case 0x03:
        u.start = ((static_cast<uint32_t>(u.reg[3]) << 8) | u.reg[2]) << u.address_shift;
        break;
    case 0x04:
    case 0x05:
        u.end = (((static_cast<uint32_t>(u.reg[5]) << 8) | u.reg[4]) << u.address_shift) +
                (1u << u.address_shift) - 1;
        break;
    case 0x09:
    case 0x0A: {
        u.delta = (static_cast<uint32_t>(u.reg[10]) << 8) | u.reg[9];
        const double step = u.delta * u.freq_base;
        // Clamped before the conversion, as a double outside the range of the integer type has no
        // defined result.
        u.step = step > 0.0 ? (step >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(step)) : 0;
        volume_step();
        break;
    }
    case 0x0B: {
        const int32_t old_volume = u.volume;
        // With the default range, 0x80 gives 0x100000 x 128 / 32768 = 4096.
        u.volume = ((u.output_range / 256) * v) / 32768;
        // A ramp in progress is scaled to the new volume so that it continues without a jump; a
        // change from 4096 to 2048 halves both values. The test avoids dividing by zero.
        if (old_volume != 0) {
            u.output_level = static_cast<int32_t>(static_cast<double>(u.output_level) / old_volume * u.volume);
            u.sample_step = static_cast<int32_t>(static_cast<double>(u.sample_step) / old_volume * u.volume);
        }
        volume_step();
        break;
    }
    default:
        break;
    }
}

void DELTAT_reset(DeltaTUnit& u, int32_t pan) {
    u.nibble_address = u.sub_step = u.step = 0;
    u.start = u.end = 0;
    u.volume = 0;
    u.end_flag = 0;
    u.decoder = 0;
    u.output_level = 0;
    u.volume_step = 0;
    u.next_leveling = 0;
    u.port_state = 0;
    u.playing = 0;
    u.step_size = 127;
    u.target = u.output_base ? u.output_base + (pan & 3) : nullptr;
}

void DELTAT_decode(DeltaTUnit& u) {
    if (!u.playing) return;
    const uint32_t sum = u.sub_step + u.step;
    if (sum > 0xFFFF) {
        u.sub_step = sum & 0xFFFF;
        const uint32_t n = sum >> 16;
        int32_t previous = u.next_leveling;
        for (uint32_t k = 0; k < n; k++) {
            // Both codes of the end address's byte play, on every pass.
            if (u.nibble_address >> 1 > u.end) {
                // Repeat rewinds the address and decoder and goes straight on to decode the first
                // code in the same pass. No end flag is set for a repeated sample.
                if (u.port_state & 0x10) {
                    u.nibble_address = u.start * 2;
                    u.decoder = 0;
                    u.step_size = 127;
                    u.next_leveling = 0;
                    u.playing = 1;
                } else {
                    u.end_flag |= u.end_mask;
                    u.playing = 0;
                    u.output_level = 0;
                    return;
                }
            }
            int32_t code;
            if (u.nibble_address & 1) {
                code = u.current_byte & 0x0F;
            } else {
                const uint32_t a = u.nibble_address >> 1;
                if (!u.memory || a >= static_cast<uint32_t>(u.memory_size)) {
                    // Past the memory: the sample ends here.
                    u.end_flag |= u.end_mask;
                    u.playing = 0;
                    u.output_level = 0;
                    return;
                }
                u.current_byte = u.memory[a];
                code = u.current_byte >> 4;
            }
            u.nibble_address++;
            const int32_t old = u.decoder;
            u.decoder = limit(old + (DELTAT_DIFF[code] * u.step_size) / 8, -32768, 32767);
            u.step_size = limit((u.step_size * DELTAT_SCALE[code]) / 64, 127, 0x6000);
            previous = u.next_leveling;
            // Midpoint between the old and new decoder values; the output ramps from the previous
            // midpoint to this one.
            u.next_leveling = old + (u.decoder - old) / 2;
        }
        // Spreads the ramp over the samples until the next code. With volume 4096, step 0x8000 and
        // a first code of 7, the midpoint goes from 0 to 119 and the increment is 2048 x 119 =
        // 243712; two samples reach 487424, which is 119 x 4096.
        u.sample_step = static_cast<int32_t>(static_cast<int64_t>(u.volume_step) * (u.next_leveling - previous));
        // Starts from the previous midpoint and adds the part of the ramp that has already passed,
        // sub_step / step being the fraction of an output sample since the code fell due.
        u.output_level = static_cast<int32_t>(static_cast<int64_t>(previous) * u.volume +
                                              static_cast<int64_t>(static_cast<double>(u.sample_step) *
                                                                   u.sub_step / u.step));
    } else {
        u.sub_step = sum;
    }
    u.output_level = static_cast<int32_t>(static_cast<uint32_t>(u.output_level) + static_cast<uint32_t>(u.sample_step));
    if (u.target) *u.target += static_cast<uint32_t>(u.output_level);
}
