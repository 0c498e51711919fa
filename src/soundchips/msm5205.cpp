// OKI MSM5205 ADPCM decoder.
//
// Hardware: a 12-bit ADPCM decoder whose sample clock is the input clock
// divided by 96, 48 or 64, or the VCLK pin in slave mode; the board latches
// a 4-bit (or 3-bit) code before each clock. A reset input holds the output
// at 0 and the step index at its start.
//
// Emulation: master-mode chips run a repeating core timer per chip; each
// clock calls the board's callback, decodes the latched code with the OKI
// difference table and, when the level changes, brings the stream up to the
// clock's time first, so every level holds from its clock to the next change.
// The stream outputs the level x 16.
#include "soundchips/msm5205.h"

#include <cstdio>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/streams.h"
#include "core/timer.h"
#include "soundchips/adpcm.h"

namespace {

struct Chip {
    int32_t channel = -1;
    TimerEntry* timer = nullptr;
    int32_t data = 0;
    int32_t vclk = 0;
    int32_t reset = 0;
    int32_t prescaler = 0;  // 96, 48, 64, or 0 in slave mode
    int32_t bitwidth = 0;
    int32_t signal = 0;
    int32_t step = 0;
};

Chip chips[MAX_MSM5205];
MSM5205Config config{};
int32_t num_chips = 0;
int32_t diff_table[OKI_ADPCM_STEPS * 16];

constexpr int32_t PRESCALERS[4] = {96, 48, 64, 0};

bool chip_ok(int32_t chip, const char* op) {
    if (chip >= 0 && chip < num_chips) return true;
    logerror("error: %s() called with chip = %d, but only %d chips allocated\n", op, chip, num_chips);
    return false;
}

void timer_tick(int32_t chip) { MSM5205_clock(chip); }

}  // namespace

void MSM5205_clock(int32_t chip) {
    if (chip < 0 || chip >= num_chips) return;
    if (config.vclk_callback[chip]) config.vclk_callback[chip](chip);
    Chip& c = chips[chip];
    int32_t signal = 0;
    if (c.reset) {
        c.step = 0;
    } else {
        signal = c.signal;
        oki_adpcm_decode(diff_table, c.data & 15, signal, c.step);
    }
    if (signal != c.signal) {
        stream_catch_up(c.channel, 0);
        c.signal = signal;
    }
}

void MSM5205_stream_update(int32_t chip, int16_t* buffer, int32_t length) {
    if (chip < 0 || chip >= MAX_MSM5205) return;
    const int16_t value = static_cast<int16_t>(chips[chip].signal * 16);
    for (int32_t i = 0; i < length; i++) buffer[i] = value;
}

int32_t MSM5205_start(const SoundSlot* slot) {
    const MSM5205Config* cfg = slot ? static_cast<const MSM5205Config*>(slot->sound_interface) : nullptr;
    if (!cfg) {
        logerror("MSM5205: no configuration\n");
        return 1;
    }
    if (cfg->num < 1 || cfg->num > MAX_MSM5205) {
        logerror("MSM5205: %d chips asked for, 1 to %d supported\n", cfg->num, MAX_MSM5205);
        return 1;
    }
    config = *cfg;
    num_chips = 0;
    oki_adpcm_build_table(diff_table);
    for (Chip& c : chips) c = Chip{};
    for (int32_t i = 0; i < cfg->num; i++) {
        char name[40];
        std::snprintf(name, sizeof name, "MSM5205 #%d", i);
        chips[i].channel = stream_init(name, cfg->level[i], Machine->sample_rate, i, MSM5205_stream_update);
        if (chips[i].channel < 0) {
            logerror("MSM5205: the stream of chip %d cannot be opened\n", i);
            return 1;
        }
    }
    num_chips = cfg->num;
    MSM5205_reset_all_chips();
    return 0;
}

void MSM5205_reset_all_chips() {
    if (Machine->sample_rate == 0) return;
    for (int32_t i = 0; i < num_chips; i++) {
        Chip& c = chips[i];
        c.data = c.vclk = c.reset = c.signal = c.step = 0;
        MSM5205_set_prescaler(i, config.select[i] & 3);
        c.bitwidth = (config.select[i] & 4) ? 4 : 3;
    }
}

void MSM5205_set_prescaler(int32_t chip, int32_t select) {
    if (!chip_ok(chip, "MSM5205_set_prescaler")) return;
    Chip& c = chips[chip];
    const int32_t prescaler = PRESCALERS[select & 3];
    if (prescaler == c.prescaler) return;
    c.prescaler = prescaler;
    if (c.timer) {
        timer_release(c.timer);
        c.timer = nullptr;
    }
    if (prescaler == 0) return;
    const int32_t rate = config.clock / prescaler;
    if (rate <= 0) {
        logerror("MSM5205: clock %d gives chip %d no sample clock\n", config.clock, chip);
        return;
    }
    c.timer = timer_arm_repeating(1.0 / rate, chip, timer_tick);
}

void MSM5205_playmode_w(int32_t chip, int32_t select) {
    if (!chip_ok(chip, "MSM5205_playmode_w")) return;
    stream_catch_up(chips[chip].channel, 0);
    MSM5205_set_prescaler(chip, select & 3);
}

void MSM5205_bitwidth_w(int32_t chip, int32_t flag) {
    if (!chip_ok(chip, "MSM5205_bitwidth_w")) return;
    const int32_t width = flag ? 4 : 3;
    if (width == chips[chip].bitwidth) return;
    stream_catch_up(chips[chip].channel, 0);
    chips[chip].bitwidth = width;
}

void MSM5205_data_nibble_w(int32_t chip, int32_t data) {
    if (!chip_ok(chip, "MSM5205_data_w")) return;
    Chip& c = chips[chip];
    c.data = c.bitwidth == 4 ? (data & 0x0F) : ((data & 7) << 1);
}

void MSM5205_reset_w(int32_t chip, int32_t level) {
    if (!chip_ok(chip, "MSM5205_reset_w")) return;
    chips[chip].reset = level;
}

void MSM5205_vclk_w(int32_t chip, int32_t level) {
    if (!chip_ok(chip, "MSM5205_vclk_w")) return;
    Chip& c = chips[chip];
    if (c.prescaler != 0) {
        logerror("error: MSM5205_vclk_w() called with chip = %d, but VCLK selected master mode\n", chip);
        return;
    }
    if (level == c.vclk) return;
    c.vclk = level;
    if (level == 0) MSM5205_clock(chip);
}
