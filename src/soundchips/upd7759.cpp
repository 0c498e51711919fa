// NEC uPD7759 ADPCM speech player.
//
// Hardware: a 4-bit ADPCM decoder with 33 step sizes (6 x (n + 1)^2) whose
// step index and level both leak by an eighth per code. Standard mode reads
// a sample table at the head of the ROM (byte 0 the last sample number, a
// four-byte signature, then one big-endian word per sample: its start / 2);
// a header byte at the sample's start picks 8,000, 6,000 or 5,000 codes per
// second. Slave mode takes bytes from the CPU instead and asks for the next
// one on every second tick of a timer at the chip's rate.
//
// Emulation: the stream runs at the chip's rate (clock / 80); a counter
// spreads each code over rate / frequency output samples. The level carries
// over from one sample to the next; after a sample ends it decays for the
// rest of that update and then holds.
//
// The ROM is outside input: table entries and samples are cut at the end of
// the region, a code past it ends the sample, and a slave-mode window past
// the region is refused.
#include "soundchips/upd7759.h"

#include <cstdio>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/streams.h"
#include "core/timer.h"
#include "soundchips/adpcm.h"

namespace {

constexpr int32_t STEPS = 33;
constexpr int32_t RING = 512;
constexpr int32_t WINDOW = 0x4000;

struct Chip {
    int32_t channel = -1;
    int32_t playing = 0;
    const uint8_t* region = nullptr;  // the sample ROM
    int64_t region_size = 0;
    int64_t base = -1;  // sample or window start in the region; -1 none
    uint32_t mask = 0xFFFFFFFFu;
    int32_t sample = 0;  // standard: next code; slave: the last byte
    int32_t frequency = 0;
    int32_t count = 0;  // standard: last code played; slave: bytes received
    int32_t signal = 0;
    int32_t step = 0;
    int32_t counter = 0;
    int32_t in_code = 0;  // standard: the current code still has outputs to give
    TimerEntry* timer = nullptr;
    int32_t tick = 0;  // slave mode: which of the two timer actions is next
    int16_t data[RING] = {};
    int32_t head = 0, tail = 0, available = 0;
    int32_t latched = 0;  // standard mode: the sample number of the next start
};

Chip chips[MAX_UPD7759];
UPD7759Config config{};
int32_t rate = 0;
int32_t num_chips = 0;  // 0 until a start with sound on
int32_t diff_table[STEPS * 16];

void build_tables() {
    for (int32_t n = 0; n < STEPS; n++) {
        const int32_t step = 6 * (n + 1) * (n + 1);
        for (int32_t v = 0; v < 16; v++) diff_table[n * 16 + v] = adpcm_code_change(step, v);
    }
}

bool chip_ok(int32_t chip) { return num_chips > 0 && chip >= 0 && chip < num_chips; }

// The ROM byte at `at`, or -1 past the region.
int32_t rom_byte(const Chip& c, int64_t at) {
    if (!c.region || at < 0 || at >= c.region_size) return -1;
    return c.region[at];
}

// One code: the step index and then the level leak by an eighth and move.
void decode_code(Chip& c, int32_t v) {
    c.step = c.step - (c.step + 7) / 8 + UPD7759_STEP_ADJUST[v];
    if (c.step < 0) c.step = 0;
    if (c.step > STEPS - 1) c.step = STEPS - 1;
    c.signal = c.signal - (c.signal + 7) / 8 + diff_table[c.step * 16 + v];
    if (c.signal > 32767) c.signal = 32767;
    if (c.signal < -32767) c.signal = -32767;
}

void ring_push(Chip& c) {
    c.head = (c.head + 1) & (RING - 1);
    c.data[c.head] = static_cast<int16_t>(c.signal);
    c.available++;
}

void release_timer(Chip& c) {
    if (c.timer) {
        timer_release(c.timer);
        c.timer = nullptr;
    }
}

void slave_tick(int32_t chip) {
    if (!chip_ok(chip)) return;
    Chip& c = chips[chip];
    // Ticks alternate: ask for the next byte, then decode the low nibble of
    // the byte that came.
    c.tick ^= 1;
    if (c.tick) {
        if (config.drq_callback[chip]) config.drq_callback[chip](chip);
    } else {
        decode_code(c, c.sample & 0x0F);
        ring_push(c);
    }
}

void standard_update(Chip& c, int16_t* buffer, int32_t length) {
    int32_t i = 0;
    if (!c.playing) {
        for (; i < length; i++) buffer[i] = static_cast<int16_t>(c.signal);
        return;
    }
    while (i < length) {
        if (!c.in_code) {
            const int64_t at = c.base + ((static_cast<uint32_t>(c.sample) / 2) & c.mask);
            const int32_t byte = rom_byte(c, at);
            if (byte < 0) {
                // The code lies past the sample ROM: the sample ends here.
                c.playing = 0;
                break;
            }
            decode_code(c, (c.sample & 1) ? (byte & 0x0F) : (byte >> 4));
            c.in_code = 1;
        }
        while (c.counter > 0 && i < length) {
            buffer[i++] = static_cast<int16_t>(c.signal);
            c.counter -= c.frequency;
        }
        // An update that ends within a code's outputs leaves the rest of
        // them to the next update, so short updates keep the sample's rate.
        if (c.counter > 0) break;
        c.in_code = 0;
        c.counter += rate;
        c.sample++;
        if (c.sample > c.count) {
            c.playing = 0;
            break;
        }
    }
    for (; i < length; i++) {
        buffer[i] = static_cast<int16_t>(c.signal);
        c.signal = c.signal - (c.signal + 7) / 8;
    }
}

void standard_start(int32_t chip) {
    Chip& c = chips[chip];
    const int32_t number = c.latched;
    const int32_t last = rom_byte(c, 0);
    if (last < 0 || number < 0 || number > last) return;
    const int32_t hi = rom_byte(c, 5 + 2 * static_cast<int64_t>(number));
    const int32_t lo = rom_byte(c, 6 + 2 * static_cast<int64_t>(number));
    if (hi < 0 || lo < 0) {
        logerror("uPD7759: the table entry of sample %d lies past the sample ROM\n", number);
        return;
    }
    const int64_t start = 2 * static_cast<int64_t>((hi << 8) | lo);
    int64_t end = 0x20000;
    if (number < last) {
        const int32_t nhi = rom_byte(c, 7 + 2 * static_cast<int64_t>(number));
        const int32_t nlo = rom_byte(c, 8 + 2 * static_cast<int64_t>(number));
        end = (nhi < 0 || nlo < 0) ? c.region_size : 2 * static_cast<int64_t>((nhi << 8) | nlo);
    }
    if (end > c.region_size) end = c.region_size;
    const int64_t length = end - start;

    int64_t header_at = start;
    if (rom_byte(c, header_at) == 0) header_at++;
    int32_t header = rom_byte(c, header_at);
    if (header < 0x50 || header > 0x5F) header = rom_byte(c, header_at + 1);
    const int32_t freq = header < 0 ? 5000 : (header & 0x1F) == 0x13 ? 8000 : (header & 0x1F) == 0x19 ? 6000 : 5000;

    stream_catch_up(c.channel, 0);
    c.playing = 1;
    c.frequency = freq;
    c.base = start;
    c.sample = 0;
    c.step = 0;
    c.count = static_cast<int32_t>(2 * length);
    c.counter = rate / 2;
    c.in_code = 0;
    const int32_t d0 = rom_byte(c, start), d1 = rom_byte(c, start + 1), d2 = rom_byte(c, start + 2);
    logerror("play sample %3d, offset $%06x, length %5d, freq = %4d [data $%02x $%02x $%02x]\n", number,
             static_cast<uint32_t>(start), static_cast<int32_t>(length), freq, d0 & 0xFF, d1 & 0xFF, d2 & 0xFF);
}

void slave_start_line(int32_t chip, int32_t data) {
    Chip& c = chips[chip];
    if (!c.playing) {
        release_timer(c);
        stream_catch_up(c.channel, 0);
        c.timer = timer_arm_repeating(1.0 / rate, chip, slave_tick);
        c.signal = c.step = c.count = 0;
        c.tick = 0;
        c.playing = 1;
        c.head = c.tail = c.available = 0;
        return;
    }
    if (c.count >= 6 && c.sample == 0xFF && data == 0) {
        release_timer(c);
        c.playing = 0;
        return;
    }
    c.sample = data & 0xFF;
    c.count++;
    decode_code(c, c.sample >> 4);
    ring_push(c);
}

}  // namespace

void upd7759_stream_update(int32_t chip, int16_t* buffer, int32_t length) {
    if (!chip_ok(chip) || length <= 0) return;
    Chip& c = chips[chip];
    if (config.mode == UPD7759_STANDARD_MODE) {
        standard_update(c, buffer, length);
        return;
    }
    if (!c.playing) {
        for (int32_t i = 0; i < length; i++) buffer[i] = static_cast<int16_t>(c.signal);
        return;
    }
    for (int32_t i = 0; i < length; i++) {
        buffer[i] = c.data[c.tail];
        c.tail = (c.tail + 1) & (RING - 1);
    }
}

int32_t upd7759_start(const SoundSlot* slot) {
    const UPD7759Config* cfg = slot ? static_cast<const UPD7759Config*>(slot->sound_interface) : nullptr;
    num_chips = 0;
    if (!cfg) {
        logerror("uPD7759: no configuration\n");
        return 1;
    }
    if (cfg->num < 1 || cfg->num > MAX_UPD7759) {
        logerror("uPD7759: %d chips asked for, 1 to %d supported\n", cfg->num, MAX_UPD7759);
        return 1;
    }
    if (Machine->sample_rate == 0) return 0;
    if (cfg->clock / 80 <= 0) {
        logerror("uPD7759: clock %d is too slow\n", cfg->clock);
        return 1;
    }
    build_tables();
    config = *cfg;
    rate = cfg->clock / 80;
    for (Chip& c : chips) c = Chip{};
    for (int32_t i = 0; i < cfg->num; i++) {
        Chip& c = chips[i];
        c.region = memory_region_base(static_cast<uint32_t>(cfg->region[i]));
        c.region_size = c.region ? memory_region_size(static_cast<uint32_t>(cfg->region[i])) : 0;
        c.counter = rate / 2;
        char name[40];
        std::snprintf(name, sizeof name, "uPD7759 #%d", i);
        c.channel = stream_init(name, cfg->level[i], rate, i, upd7759_stream_update);
        if (c.channel < 0) {
            logerror("uPD7759: the stream of chip %d cannot be opened\n", i);
            return 1;
        }
    }
    num_chips = cfg->num;
    return 0;
}

void upd7759_stop() {
    for (int32_t i = 0; i < num_chips; i++) release_timer(chips[i]);
    num_chips = 0;
}

void upd7759_message_w(int32_t chip, int32_t data) {
    if (!chip_ok(chip)) return;
    Chip& c = chips[chip];
    if (config.mode == UPD7759_STANDARD_MODE) {
        c.latched = data;
        return;
    }
    logerror("upd7759_message_w $%2x\n", data);
    int32_t k = -1;
    if (data >= 0 && data <= 15) k = data;
    else if (data == 56 || data == 57) k = data - 56;
    else if (data == 52 || data == 53) k = data - 50;
    else if (data == 44 || data == 45) k = data - 40;
    else if (data == 28 || data == 29) k = data - 22;
    if (k < 0) {
        logerror("upd7759_message_w unhandled $%02x\n", data);
        if ((data & 0xC0) == 0xC0) {
            release_timer(c);
            c.playing = 0;
        }
        return;
    }
    const int64_t window = 0x10000 + static_cast<int64_t>(WINDOW) * k;
    if (!c.region || window + WINDOW > c.region_size) {
        logerror("upd7759_message_w window $%05x lies past the sample ROM\n", static_cast<uint32_t>(window));
        c.base = -1;
        return;
    }
    c.base = window;
    logerror("upd7759_message_w set base $%08x\n", static_cast<uint32_t>(window));
}

void upd7759_start_line_w(int32_t chip, int32_t data) {
    if (!chip_ok(chip)) return;
    if (config.mode == UPD7759_STANDARD_MODE) {
        if (data <= 0 && !chips[chip].playing) standard_start(chip);
        return;
    }
    slave_start_line(chip, data);
}

int32_t upd7759_busy_line_r(int32_t chip) {
    if (!chip_ok(chip)) return 1;
    stream_catch_up(chips[chip].channel, 0);
    return chips[chip].playing ? 0 : 1;
}

void upd7759_reset_line_w(int32_t chip, int32_t level) {
    if (!chip_ok(chip)) return;
    if (level <= 0) chips[chip].playing = 0;
}

int32_t upd7759_data_r(int32_t chip, int32_t offset) {
    if (!chip_ok(chip)) return 0;
    const Chip& c = chips[chip];
    if (c.base < 0 || offset < 0 || offset >= WINDOW) return 0;
    const int32_t byte = rom_byte(c, c.base + offset);
    return byte < 0 ? 0 : byte;
}

uint32_t upd7759_0_data_r(uint32_t offset) {
    return static_cast<uint32_t>(upd7759_data_r(0, offset > 0x7FFFFFFFu ? -1 : static_cast<int32_t>(offset)));
}
uint32_t upd7759_1_data_r(uint32_t offset) {
    return static_cast<uint32_t>(upd7759_data_r(1, offset > 0x7FFFFFFFu ? -1 : static_cast<int32_t>(offset)));
}
void upd7759_0_message_w(uint32_t, uint32_t data) { upd7759_message_w(0, static_cast<int32_t>(data)); }
uint32_t upd7759_0_busy_r(uint32_t) { return static_cast<uint32_t>(upd7759_busy_line_r(0)); }
