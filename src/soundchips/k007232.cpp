// Konami 007232 PCM sample player.
//
// Hardware: two channels, each with a 9-bit frequency code, a 17-bit start
// address, a start strobe (register 5 or 11, written or read) and a loop
// bit; samples are unsigned 7-bit bytes centred on 64, and a byte with bit 7
// set ends the sample (or restarts it when looping). Register 12 goes out to
// the board, which uses it for bank switching or volume.
//
// Emulation: the position advances in 1/4096-byte units; every byte stepped
// over is checked for the end mark. Each channel adds its byte x volume x 2
// to outputs A and B, the sums wrapping in 16 bits as the chip's do. Each
// channel reads from its bank, which the board may place anywhere in its
// memory regions (a board with two sample ROMs gives each channel its own);
// a read past the end of the bank's region gives 0xFF, an end byte. No
// reset: a machine reset leaves the channels playing.
#include "soundchips/k007232.h"

#include <cstdio>
#include <cstring>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/streams.h"

namespace {

struct Chip {
    uint8_t volume[2][2] = {};  // [channel][output]
    uint32_t address[2] = {};   // position from start, 1/4096 byte
    uint32_t start[2] = {};
    uint32_t step[2] = {};
    int32_t play[2] = {};
    int32_t loop[2] = {};
    uint8_t regs[16] = {};
    const uint8_t* bank[2] = {};  // each channel's sample memory: its start
    int64_t bank_size[2] = {};    // and the bytes from there to its region's end
    int32_t channel = -1;
};

Chip chips[MAX_K007232];
K007232Config config{};
int32_t num_chips = 0;
float frequency_table[512];

bool chip_ok(int32_t chip) { return chip >= 0 && chip < num_chips; }

// Byte `at` of a channel's bank; past the end of its region an end mark.
inline uint8_t rom_byte(const Chip& c, int32_t ch, int64_t at) {
    if (!c.bank[ch] || at < 0 || at >= c.bank_size[ch]) return 0xFF;
    return c.bank[ch][at];
}

// The bytes from `p` to the end of the memory region holding it; 0 when no
// region holds it.
int64_t bytes_to_region_end(const uint8_t* p) {
    const uintptr_t a = reinterpret_cast<uintptr_t>(p);
    for (int i = 0; p && i < MAX_MEMORY_REGIONS; i++) {
        const uintptr_t lo = reinterpret_cast<uintptr_t>(Machine->memory_region[i]);
        const int64_t length = Machine->memory_region_length[i];
        if (Machine->memory_region[i] && length > 0 && a >= lo && a - lo < static_cast<uint64_t>(length))
            return length - static_cast<int64_t>(a - lo);
    }
    return 0;
}

void set_step(Chip& c, int32_t ch) {
    const int32_t r = 6 * ch;
    const int32_t code = (c.regs[r + 1] & 1) * 256 + c.regs[r];
    const double rate = static_cast<double>(static_cast<float>(Machine->sample_rate));
    const double step = 7850.0 / rate * static_cast<double>(frequency_table[code]) / 220.0 * 0.895 * 4096.0;
    c.step[ch] = step >= 2147483647.0 ? 0x7FFFFFFFu : static_cast<uint32_t>(static_cast<int32_t>(step));
}

void start_channel(Chip& c, int32_t ch) {
    if (c.start[ch] < 0x20000) {
        c.play[ch] = 1;
        c.address[ch] = 0;
    }
}

}  // namespace

void K007232_stream_update(int32_t chip, int16_t** buffers, int32_t length) {
    if (!chip_ok(chip) || length <= 0) return;
    Chip& c = chips[chip];
    std::memset(buffers[0], 0, sizeof(int16_t) * static_cast<size_t>(length));
    std::memset(buffers[1], 0, sizeof(int16_t) * static_cast<size_t>(length));
    for (int32_t ch = 0; ch < 2; ch++) {
        if (!c.play[ch]) continue;
        const int64_t start = c.start[ch];
        int64_t previous = start + ((c.address[ch] >> 12) & 0xFFFFF);
        const int32_t va = c.volume[ch][0] * 2, vb = c.volume[ch][1] * 2;
        for (int32_t j = 0; j < length; j++) {
            int64_t q = start + ((c.address[ch] >> 12) & 0xFFFFF);
            if (q >= previous) {
                for (int64_t at = previous; at <= q; at++) {
                    if (!(rom_byte(c, ch, at) & 0x80)) continue;
                    if (c.loop[ch]) {
                        c.address[ch] = 0;
                        q = start;
                    } else {
                        c.play[ch] = 0;
                    }
                    break;
                }
            }
            if (!c.play[ch]) break;
            c.address[ch] += c.step[ch];
            const int32_t v = (rom_byte(c, ch, q) & 0x7F) - 64;
            buffers[0][j] = static_cast<int16_t>(buffers[0][j] + v * va);
            buffers[1][j] = static_cast<int16_t>(buffers[1][j] + v * vb);
            previous = q;
        }
    }
}

int32_t K007232_start(const SoundSlot* slot) {
    const K007232Config* cfg = slot ? static_cast<const K007232Config*>(slot->sound_interface) : nullptr;
    num_chips = 0;
    if (!cfg) {
        logerror("007232: no configuration\n");
        return 1;
    }
    if (cfg->num < 1 || cfg->num > MAX_K007232) {
        logerror("007232: %d chips asked for, 1 to %d supported\n", cfg->num, MAX_K007232);
        return 1;
    }
    config = *cfg;
    for (int32_t i = 0; i < cfg->num; i++) {
        Chip& c = chips[i];
        c = Chip{};
        const uint8_t* region = memory_region_base(static_cast<uint32_t>(cfg->region[i]));
        const int64_t region_size = region ? memory_region_size(static_cast<uint32_t>(cfg->region[i])) : 0;
        for (int32_t k = 0; k < 2; k++) {
            c.bank[k] = region_size > 0 ? region : nullptr;
            c.bank_size[k] = region_size > 0 ? region_size : 0;
        }
        c.volume[0][0] = 255;
        c.volume[1][1] = 255;
        char names[2][40];
        const char* name_ptrs[2] = {names[0], names[1]};
        for (int32_t k = 0; k < 2; k++) std::snprintf(names[k], sizeof names[k], "007232 #%d Ch %c", i, 'A' + k);
        const int32_t levels[2] = {cfg->level_pair[i] & 0xFFFF, (cfg->level_pair[i] >> 16) & 0xFFFF};
        c.channel = stream_init_multichannel(2, name_ptrs, levels, Machine->sample_rate, i, K007232_stream_update);
        if (c.channel < 0) {
            logerror("007232: the stream of chip %d cannot be opened\n", i);
            return 1;
        }
    }
    for (int32_t n = 0; n < 512; n++) frequency_table[n] = static_cast<float>(28160 / (512 - n));
    num_chips = cfg->num;
    return 0;
}

void K007232_register_w(int32_t reg, int32_t data, int32_t chip) {
    if (Machine->sample_rate == 0 || !chip_ok(chip) || reg < 0 || reg > 15) return;
    Chip& c = chips[chip];
    stream_catch_up(c.channel, 0);
    c.regs[reg] = static_cast<uint8_t>(data);
    switch (reg) {
    case 0: case 1: case 6: case 7:
        set_step(c, reg / 6);
        break;
    case 2: case 3: case 4: case 8: case 9: case 10: {
        const int32_t ch = reg / 6, r = 6 * ch;
        c.start[ch] = (static_cast<uint32_t>(c.regs[r + 4] & 1) << 16) | (static_cast<uint32_t>(c.regs[r + 3]) << 8) |
                      c.regs[r + 2];
        break;
    }
    case 5: case 11:
        start_channel(c, reg / 6);
        break;
    case 12:
        if (config.port_write[chip]) config.port_write[chip](data);
        break;
    case 13:
        c.loop[0] = data & 1;
        c.loop[1] = data & 2;
        break;
    default:
        break;
    }
}

int32_t K007232_register_r(int32_t reg, int32_t chip) {
    if (!chip_ok(chip)) return 0;
    if (reg == 5 || reg == 11) start_channel(chips[chip], reg / 6);
    return 0;
}

void K007232_set_sample_banks(int32_t chip, const uint8_t* pointer_a, const uint8_t* pointer_b) {
    if (!chip_ok(chip)) return;
    Chip& c = chips[chip];
    const int64_t size_a = bytes_to_region_end(pointer_a), size_b = bytes_to_region_end(pointer_b);
    if (size_a <= 0 || size_b <= 0) {
        logerror("007232: sample banks of chip %d lie outside its sample ROM\n", chip);
        return;
    }
    stream_catch_up(c.channel, 0);
    c.bank[0] = pointer_a;
    c.bank[1] = pointer_b;
    c.bank_size[0] = size_a;
    c.bank_size[1] = size_b;
}

void K007232_set_channel_levels(int32_t chip, int32_t channel, int32_t volume_a, int32_t volume_b) {
    if (!chip_ok(chip) || channel < 0 || channel > 1) return;
    chips[chip].volume[channel][0] = static_cast<uint8_t>(volume_a);
    chips[chip].volume[channel][1] = static_cast<uint8_t>(volume_b);
}

int32_t K007232_channel_level(int32_t chip, int32_t channel, int32_t output) {
    if (!chip_ok(chip)) return 0;
    return chips[chip].volume[channel & 1][output & 1];
}

void K007232_registers_0_w(uint32_t offset, uint32_t data) { K007232_register_w(static_cast<int32_t>(offset & 0xFFFF), static_cast<int32_t>(data & 0xFF), 0); }
void K007232_registers_1_w(uint32_t offset, uint32_t data) { K007232_register_w(static_cast<int32_t>(offset & 0xFFFF), static_cast<int32_t>(data & 0xFF), 1); }
void K007232_registers_2_w(uint32_t offset, uint32_t data) { K007232_register_w(static_cast<int32_t>(offset & 0xFFFF), static_cast<int32_t>(data & 0xFF), 2); }
uint32_t K007232_registers_0_r(uint32_t offset) { return static_cast<uint32_t>(K007232_register_r(static_cast<int32_t>(offset & 0xFFFF), 0)); }
uint32_t K007232_registers_1_r(uint32_t offset) { return static_cast<uint32_t>(K007232_register_r(static_cast<int32_t>(offset & 0xFFFF), 1)); }
uint32_t K007232_registers_2_r(uint32_t offset) { return static_cast<uint32_t>(K007232_register_r(static_cast<int32_t>(offset & 0xFFFF), 2)); }
