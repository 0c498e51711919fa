// Harris HC55516 CVSD speech decoder.
//
// Hardware: continuously-variable-slope delta modulation. Each rising clock
// edge shifts in the data bit; the integrator moves by the current step in
// the bit's direction and leaks; three equal bits in a row charge the step
// toward its maximum, otherwise it decays toward its minimum.
//
// Emulation: each edge computes a new target (the integrator scaled by 10000
// and softly compressed into 16 bits); the stream ramps linearly from the
// previous target to it over the samples of each update. When no edge has
// come for 1/32 s the target returns to 0. No reset: a machine reset keeps
// the decoder state.
#include "soundchips/hc55516.h"

#include <cmath>
#include <cstdio>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/streams.h"

namespace {

const double CHARGE = std::pow(std::exp(-1.0), 1.0 / 64.0);
const double DECAY = CHARGE;
const double LEAK = std::pow(std::exp(-1.0), 1.0 / 16.0);
constexpr double FILTER_MIN = 0.0416;
constexpr double FILTER_MAX = 1.0954;
constexpr double SAMPLE_GAIN = 10000.0;

struct Chip {
    int32_t channel = -1;
    uint8_t last_clock = 0;
    uint8_t databit = 0;
    int16_t current = 0;
    int16_t next = 0;
    uint32_t update_count = 0;
    CvsdDecoder decoder;
};

Chip chips[MAX_HC55516];
int32_t num_chips = 0;

bool chip_ok(uint32_t chip) { return chip < static_cast<uint32_t>(num_chips); }

}  // namespace

int16_t hc55516_edge_step(CvsdDecoder& d, int32_t bit) {
    d.shiftreg = static_cast<uint8_t>(((d.shiftreg << 1) | (bit & 1)) & 7);
    d.integrator = ((bit & 1) ? d.integrator + d.filter : d.integrator - d.filter) * LEAK;
    if (d.shiftreg == 0 || d.shiftreg == 7) {
        d.filter = FILTER_MAX - (FILTER_MAX - d.filter) * CHARGE;
        if (d.filter > FILTER_MAX) d.filter = FILTER_MAX;
    } else {
        d.filter *= DECAY;
        if (d.filter < FILTER_MIN) d.filter = FILTER_MIN;
    }
    const double t = d.integrator * SAMPLE_GAIN;
    return static_cast<int16_t>(static_cast<int32_t>(t / (std::fabs(t) / 32768.0 + 1.0)));
}

void HC55516_stream_update(int32_t chip, int16_t* buffer, int32_t length) {
    if (chip < 0 || !chip_ok(static_cast<uint32_t>(chip)) || length <= 0) return;
    Chip& c = chips[chip];
    const uint32_t rate = static_cast<uint32_t>(Machine->sample_rate);
    c.update_count += static_cast<uint32_t>(length);
    if (c.update_count > rate / 32) {
        c.update_count = rate;
        c.next = 0;
    }
    const int32_t a = c.current, b = c.next;
    c.current = c.next;
    const int32_t s = (b - a) / length;
    int32_t value = a;
    for (int32_t i = 0; i < length; i++, value += s) buffer[i] = static_cast<int16_t>(value);
}

int32_t HC55516_start(const SoundSlot* slot) {
    const HC55516Config* cfg = slot ? static_cast<const HC55516Config*>(slot->sound_interface) : nullptr;
    num_chips = 0;
    if (!cfg) {
        logerror("HC55516: no configuration\n");
        return 1;
    }
    if (cfg->num < 1 || cfg->num > MAX_HC55516) {
        logerror("HC55516: %d chips asked for, 1 to %d supported\n", cfg->num, MAX_HC55516);
        return 1;
    }
    for (int32_t i = 0; i < cfg->num; i++) {
        Chip& c = chips[i];
        c = Chip{};
        char name[40];
        std::snprintf(name, sizeof name, "HC55516 #%d", i);
        c.channel = stream_init(name, cfg->level[i] & 0xFF, Machine->sample_rate, i, HC55516_stream_update);
        if (c.channel < 0) {
            logerror("HC55516: the stream of chip %d cannot be opened\n", i);
            return 1;
        }
    }
    num_chips = cfg->num;
    return 0;
}

void HC55516_digit_w(uint32_t chip, uint32_t data) {
    if (chip_ok(chip)) chips[chip].databit = static_cast<uint8_t>(data & 1);
}

void HC55516_clock_w(uint32_t chip, uint32_t state) {
    if (!chip_ok(chip)) return;
    Chip& c = chips[chip];
    const uint8_t clock = static_cast<uint8_t>(state & 1);
    const bool rising = c.last_clock == 0 && clock == 1;
    c.last_clock = clock;
    if (!rising) return;
    c.update_count = 0;
    c.next = hc55516_edge_step(c.decoder, c.databit);
    stream_catch_up(c.channel, 0);
}

void HC55516_clock_clear_w(uint32_t chip, uint32_t) { HC55516_clock_w(chip, 0); }
void HC55516_clock_set_w(uint32_t chip, uint32_t) { HC55516_clock_w(chip, 1); }

void HC55516_digit_clock_clear_w(uint32_t chip, uint32_t data) {
    if (!chip_ok(chip)) return;
    chips[chip].databit = static_cast<uint8_t>(data & 1);
    HC55516_clock_w(chip, 0);
}
