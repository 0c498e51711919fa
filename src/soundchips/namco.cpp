// Namco wavetable sound generator.
//
// Hardware: up to eight voices; each steps a 20-bit phase accumulator through
// a waveform of 32 four-bit samples (8 = centre) and scales it by a 4-bit
// volume. The System 1 layout can switch a voice to a 17-bit LFSR noise
// source. All voices are summed into 16-bit mix buffers and mapped to output
// samples through a table built at start, so the render loop is integer-only.
//
// Covered: the five register layouts (Pac-Man nibbles, Mappy, Pole Position,
// System 1 with wave RAM, SNK one-voice), mono and stereo output, the two
// sound-enable handlers. There is one generator per machine and no reset: the
// registers, voices and enable flag keep their values across a machine reset.
#include "soundchips/namco.h"

#include <cstring>
#include <memory>
#include <new>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/streams.h"

uint8_t* namco_register_base = nullptr;
uint8_t* namco_wave_ram_base = nullptr;

namespace {

struct NamcoVoice {
    uint32_t frequency = 0;     // phase increment per sample; 2^20 = one waveform cycle
    int32_t counter = 0;        // phase accumulator, sample index in bits 15-19
    uint32_t volume_left = 0;   // 0-15 (the only volume in mono)
    uint32_t volume_right = 0;  // 0-15
    uint32_t noise_switch = 0;  // 0 waveform, 1 noise
    uint32_t noise_output = 0;  // 0 or 1
    uint32_t noise_seed = 1;    // 17-bit shift register
    uint32_t noise_counter = 0; // 12-bit fraction of noise shift steps
    const uint8_t* waveform = nullptr;
};

struct NamcoState {
    int32_t sound_enable = 0;
    int32_t machine_sample_rate = 0;
    int32_t samples_per_byte = 1;
    int32_t num_voices = 0;
    int32_t stream = -1;
    int32_t sample_rate = 0;
    const uint8_t* waveform_base = nullptr;
    // Bytes of waveform data behind waveform_base when known (a PROM region);
    // a waveform that would reach past it plays waveform 0 instead.
    int64_t waveform_size = 0;
    std::unique_ptr<int16_t[]> mix_table;
    int32_t mix_centre = 0;
    std::unique_ptr<int16_t[]> mix_buffers;  // left (sample_rate entries), then right
};

NamcoVoice voices[NAMCO_MAX_VOICES];
NamcoState chip;

// The SNK boards' frequency divisor: set once at program start, kept across
// games.
int32_t snk_divisor = 255;

// System 1 layout: the noise bit of the last voice, carried to voice 0.
uint32_t s1_noise_carry = 0;

bool started() { return chip.mix_table != nullptr; }

void catch_up() {
    if (started()) stream_catch_up(chip.stream, 0);
}

// Waveform at byte offset `offset` from the waveform base.
const uint8_t* waveform_at(int64_t offset) {
    const int64_t bytes = 32 / chip.samples_per_byte;
    if (chip.waveform_size > 0 && offset + bytes > chip.waveform_size) offset = 0;
    return chip.waveform_base + offset;
}

// Mix table for v voices: 256v entries around a centre of 128v; a sum s maps
// to s x 256 / v, limited to 32767, mirrored for negative sums.
bool build_mix_table(int32_t v) {
    chip.mix_table.reset(new (std::nothrow) int16_t[256 * v]());
    if (!chip.mix_table) return false;
    chip.mix_centre = 128 * v;
    for (int32_t i = 0; i < 128 * v; i++) {
        int32_t value = i * 256 / v;
        if (value > 32767) value = 32767;
        chip.mix_table[chip.mix_centre + i] = static_cast<int16_t>(value);
        chip.mix_table[chip.mix_centre - i] = static_cast<int16_t>(-value);
    }
    return true;
}

// One advance of a voice's noise shift register.
inline void noise_shift(NamcoVoice& v) {
    if (((v.noise_seed + 1) & 2) != 0) v.noise_output ^= 1;
    if (v.noise_seed & 1) v.noise_seed ^= 0x28000;
    v.noise_seed >>= 1;
}

// Noise steps per output sample in 1/4096 units. Only the low byte of the
// frequency counts.
int32_t noise_step(const NamcoVoice& v) {
    const float ratio = static_cast<float>(chip.machine_sample_rate) / static_cast<float>(chip.sample_rate);
    return static_cast<int32_t>(static_cast<float>((v.frequency & 0xFF) * 16) * ratio);
}

// The waveform sample at index 0-31.
inline int32_t wave_sample(const uint8_t* w, uint32_t index) {
    if (chip.samples_per_byte == 1) return w[index] & 0x0F;
    const uint8_t b = w[index >> 1];
    return (index & 1) ? (b & 0x0F) : (b >> 4);
}

// Adds the voice to one (mono) or two (stereo) mix buffers for n samples.
void mix_voice(NamcoVoice& v, int16_t* left, int16_t* right, int32_t n) {
    const int32_t vl = static_cast<int32_t>(v.volume_left);
    const int32_t vr = right ? static_cast<int32_t>(v.volume_right) : 0;
    if (vl == 0 && vr == 0) return;
    if (v.noise_switch) {
        if ((v.frequency & 0xFF) == 0) return;
        const int32_t step = noise_step(v);
        const int32_t hl = (vl >> 1) * 7, hr = (vr >> 1) * 7;
        for (int32_t i = 0; i < n; i++) {
            const int32_t sign = v.noise_output ? 1 : -1;
            left[i] = static_cast<int16_t>(left[i] + sign * hl);
            if (right) right[i] = static_cast<int16_t>(right[i] + sign * hr);
            v.noise_counter += static_cast<uint32_t>(step);
            uint32_t shifts = v.noise_counter >> 12;
            v.noise_counter &= 0xFFF;
            while (shifts--) noise_shift(v);
        }
    } else {
        if (v.frequency == 0) return;
        uint32_t c = static_cast<uint32_t>(v.counter);
        for (int32_t i = 0; i < n; i++) {
            c += v.frequency;
            const int32_t s = wave_sample(v.waveform, (c >> 15) & 31) - 8;
            left[i] = static_cast<int16_t>(left[i] + vl * s);
            if (right) right[i] = static_cast<int16_t>(right[i] + vr * s);
        }
        v.counter = static_cast<int32_t>(c);
    }
}

// Renders length samples into one or two outputs, in pieces no longer than
// the mix buffers.
void render(int16_t* out_left, int16_t* out_right, int32_t length) {
    if (!chip.sound_enable) {
        std::memset(out_left, 0, sizeof(int16_t) * static_cast<size_t>(length));
        if (out_right) std::memset(out_right, 0, sizeof(int16_t) * static_cast<size_t>(length));
        return;
    }
    int16_t* mix_left = chip.mix_buffers.get();
    int16_t* mix_right = out_right ? mix_left + chip.sample_rate : nullptr;
    const int16_t* table = chip.mix_table.get() + chip.mix_centre;
    while (length > 0) {
        const int32_t n = length < chip.sample_rate ? length : chip.sample_rate;
        std::memset(mix_left, 0, sizeof(int16_t) * static_cast<size_t>(n));
        if (mix_right) std::memset(mix_right, 0, sizeof(int16_t) * static_cast<size_t>(n));
        for (int32_t k = 0; k < chip.num_voices; k++) mix_voice(voices[k], mix_left, mix_right, n);
        for (int32_t i = 0; i < n; i++) out_left[i] = table[mix_left[i]];
        if (out_right)
            for (int32_t i = 0; i < n; i++) out_right[i] = table[mix_right[i]];
        out_left += n;
        if (out_right) out_right += n;
        length -= n;
    }
}

// Voices a register layout may recompute: the configured ones, at most the
// layout's own voice count (so the block the layout reads stays in range).
int32_t layout_voices(int32_t layout_max) { return chip.num_voices < layout_max ? chip.num_voices : layout_max; }

}  // namespace

void NAMCO_render_mono(int32_t, int16_t* buffer, int32_t length) {
    if (started() && length > 0) render(buffer, nullptr, length);
}

void NAMCO_render_stereo(int32_t, int16_t** buffers, int32_t length) {
    if (started() && length > 0) render(buffers[0], buffers[1], length);
}

int32_t NAMCO_start(const SoundSlot* slot) {
    const NamcoConfig* cfg = slot ? static_cast<const NamcoConfig*>(slot->sound_interface) : nullptr;
    if (!cfg) {
        logerror("Namco sound: no configuration\n");
        return 1;
    }
    if (cfg->voices < 1 || cfg->voices > NAMCO_MAX_VOICES) {
        logerror("Namco sound: %d voices asked for, at most %d supported\n", cfg->voices, NAMCO_MAX_VOICES);
        return 1;
    }
    if (cfg->sample_rate <= 0) {
        logerror("Namco sound: bad sample rate %d\n", cfg->sample_rate);
        return 1;
    }

    chip.sample_rate = cfg->sample_rate;
    chip.machine_sample_rate = Machine->sample_rate;

    if (cfg->stereo) {
        const char* names[2] = {"NAMCO sound left", "NAMCO sound right"};
        const int32_t levels[2] = {(cfg->level & 0xFF) | 0x100, (cfg->level & 0xFF) | 0x200};
        chip.stream = stream_init_multichannel(2, names, levels, cfg->sample_rate, 0, NAMCO_render_stereo);
    } else {
        chip.stream = stream_init("NAMCO sound", cfg->level, cfg->sample_rate, 0, NAMCO_render_mono);
    }
    if (chip.stream < 0) return 1;

    chip.mix_buffers.reset(new (std::nothrow) int16_t[2 * static_cast<size_t>(cfg->sample_rate)]());
    if (!chip.mix_buffers) return 1;
    if (!build_mix_table(cfg->voices)) {
        chip.mix_buffers.reset();
        return 1;
    }

    if (cfg->region == -1) {
        chip.waveform_base = namco_wave_ram_base;
        chip.waveform_size = 0;
        chip.samples_per_byte = 2;
    } else {
        chip.waveform_base = memory_region_base(static_cast<uint32_t>(cfg->region));
        chip.waveform_size = memory_region_size(static_cast<uint32_t>(cfg->region));
        chip.samples_per_byte = 1;
    }
    if (!chip.waveform_base) {
        logerror("Namco sound: no waveform data\n");
        NAMCO_stop();
        return 1;
    }

    chip.num_voices = cfg->voices;
    chip.sound_enable = 1;
    for (int32_t k = 0; k < chip.num_voices; k++) {
        NamcoVoice& v = voices[k];
        v.frequency = 0;
        v.counter = 0;
        v.volume_left = v.volume_right = 0;
        v.noise_switch = v.noise_output = v.noise_counter = 0;
        v.noise_seed = 1;
        v.waveform = chip.waveform_base;
    }
    return 0;
}

void NAMCO_stop() {
    chip.mix_table.reset();
    chip.mix_buffers.reset();
    chip.num_voices = 0;
    chip.stream = -1;
}

void NAMCO_enable_by_data_w(uint32_t, uint32_t data) { chip.sound_enable = static_cast<int32_t>(data); }

void NAMCO_enable_by_address_w(uint32_t offset, uint32_t) { chip.sound_enable = static_cast<int32_t>(offset); }

void NAMCO_pacman_registers_w(uint32_t offset, uint32_t data) {
    if (!namco_register_base) return;
    catch_up();
    namco_register_base[offset] = static_cast<uint8_t>(data & 0x0F);
    const uint8_t* r = namco_register_base;
    const int32_t n = layout_voices(3);
    for (int32_t k = 0; k < n; k++) {
        NamcoVoice& v = voices[k];
        const int32_t base = 5 * k;
        uint32_t f = k == 0 ? (r[0x10] & 0x0Fu) : 0u;
        f += static_cast<uint32_t>(r[0x11 + base] & 0x0F) << 4;
        f += static_cast<uint32_t>(r[0x12 + base] & 0x0F) << 8;
        f += static_cast<uint32_t>(r[0x13 + base] & 0x0F) << 12;
        f += static_cast<uint32_t>(r[0x14 + base] & 0x0F) << 16;
        v.frequency = f;
        v.volume_left = r[0x15 + base] & 0x0F;
        v.waveform = waveform_at(32 * (r[0x05 + base] & 7));
    }
}

void NAMCO_mappy_registers_w(uint32_t offset, uint32_t data) {
    if (!namco_register_base) return;
    catch_up();
    namco_register_base[offset] = static_cast<uint8_t>(data);
    const uint8_t* r = namco_register_base;
    const int32_t n = layout_voices(8);
    for (int32_t k = 0; k < n; k++) {
        NamcoVoice& v = voices[k];
        const int32_t base = 8 * k;
        v.volume_left = r[base + 3] & 0x0F;
        v.frequency = r[base + 4] + (static_cast<uint32_t>(r[base + 5]) << 8) +
                      (static_cast<uint32_t>(r[base + 6] & 0x0F) << 16);
        v.waveform = waveform_at(32 * ((r[base + 6] >> 4) & 7));
    }
}

void NAMCO_polepos_registers_w(uint32_t offset, uint32_t data) {
    if (!namco_register_base) return;
    catch_up();
    namco_register_base[offset] = static_cast<uint8_t>(data);
    const uint8_t* r = namco_register_base;
    const int32_t n = layout_voices(6);
    for (int32_t k = 0; k < n; k++) {
        NamcoVoice& v = voices[k];
        const int32_t base = 8 + 4 * k;
        v.frequency = r[base] + (static_cast<uint32_t>(r[base + 1]) << 8);
        v.volume_left = static_cast<uint32_t>((r[base + 2] >> 4) | (r[base + 3] >> 4));
        v.volume_right = static_cast<uint32_t>((r[base + 2] & 0x0F) | (r[base + 3] & 0x0F) | (r[base + 0x23] >> 4));
        v.waveform = waveform_at(32 * (r[base + 0x23] & 7));
    }
}

void NAMCOS1_sound_registers_w(uint32_t offset, uint32_t data) {
    if (offset > 63) {
        logerror("NAMCOS1 sound: Attempting to write past the 64 registers segment\n");
        return;
    }
    if (!namco_register_base) return;
    catch_up();
    namco_register_base[offset] = static_cast<uint8_t>(data);
    const uint8_t* r = namco_register_base;
    const int32_t n = layout_voices(8);
    const int32_t bytes_per_wave = 32 / chip.samples_per_byte;
    for (int32_t k = 0; k < n; k++) {
        NamcoVoice& v = voices[k];
        const int32_t base = 8 * k;
        v.volume_left = r[base] & 0x0F;
        v.waveform = waveform_at(static_cast<int64_t>(bytes_per_wave) * (r[base + 1] >> 4));
        v.frequency = (static_cast<uint32_t>(r[base + 1] & 0x0F) << 16) + (static_cast<uint32_t>(r[base + 2]) << 8) +
                      r[base + 3];
        v.volume_right = r[base + 4] & 0x0F;
        // The noise bit of a voice's registers switches the next voice.
        v.noise_switch = s1_noise_carry;
        s1_noise_carry = static_cast<uint32_t>(r[base + 4] >> 7);
    }
    if (n > 0) voices[0].noise_switch = s1_noise_carry;
}

uint32_t NAMCOS1_sound_registers_r(uint32_t offset) {
    return namco_register_base ? namco_register_base[offset] : 0;
}

void NAMCOS1_wave_ram_w(uint32_t offset, uint32_t data) {
    if (!namco_wave_ram_base) return;
    catch_up();
    namco_wave_ram_base[offset] = static_cast<uint8_t>(data);
}

uint32_t NAMCOS1_wave_ram_r(uint32_t offset) { return namco_wave_ram_base ? namco_wave_ram_base[offset] : 0; }

void NAMCO_snk_divisor_reset() { snk_divisor = 255; }

void NAMCO_snk_wave_w(uint32_t offset, uint32_t data) {
    if (offset == 0) {
        snk_divisor = static_cast<int32_t>(data);
    } else if (offset == 1) {
        catch_up();
        if (chip.num_voices < 1) return;
        NamcoVoice& v = voices[0];
        if (data == 0xFF || snk_divisor == 0) {
            v.volume_left = 0;
        } else {
            v.volume_left = 8;
            v.frequency = static_cast<uint32_t>(static_cast<int64_t>(static_cast<int32_t>(data)) * 65536 / snk_divisor);
        }
    }
}
