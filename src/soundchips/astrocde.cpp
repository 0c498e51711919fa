// Astrocade sound generator.
//
// Hardware: a master oscillator (period set by register 0) clocks three tone
// dividers (registers 1-3) whose outputs are square waves with 4-bit
// volumes; a vibrato square (depth and speed, register 4) lowers the master
// value while low; a noise source (register 7) either subtracts masked random
// values from the master or adds its volume to the output. Register 8 is a
// block transfer: the data goes to the register named by the high byte of
// the Z80's BC (the OUT (C) port's upper address lines).
//
// Emulation: per output sample, the half-period of each square is recomputed
// from the master value and the clock divider (clock / output rate) and its
// count stepped; the frame is rendered into a buffer up to the current point
// on each register write and completed at the frame update. The noise comes
// from the core's seeded generator.
//
// Left out: the analogue output stage.
#include "soundchips/astrocde.h"

#include <cstdio>
#include <memory>
#include <new>

#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/mixer.h"
#include "core/random.h"
#include "core/sndintrf.h"

namespace {

struct AstrocadeChip {
    std::unique_ptr<int16_t[]> buffer;
    int32_t position = 0;
    int32_t master = 0;
    int32_t tone[3] = {};
    int32_t vibrato_depth = 0;
    int32_t vibrato_speed = 0;
    int32_t volume[3] = {};
    int32_t noise_to_master = 0;
    int32_t noise_to_output = 0;
    int32_t noise_mask = 0;
    int32_t noise_volume = 0;
    int32_t count[3] = {};
    int32_t vibrato_count = 0;
    int32_t noise_count = 0;
    int32_t half_period[3] = {};
    int32_t vibrato_half = 0;
    int32_t noise_half = 0;
    int32_t state[3] = {1, 1, 1};
    int32_t vibrato_state = 1;
};

const AstrocadeConfig* config = nullptr;
AstrocadeChip chips[MAX_ASTROCADE_CHIPS];
int32_t chip_count = 0;
int32_t buffer_length = 0;
int32_t emulation_rate = 0;
int32_t divider = 1;
int32_t first_channel = -1;
int32_t random_byte = 0;
int32_t random_bit = 0;

void render(AstrocadeChip& c, int32_t end) {
    if (!c.buffer) return;
    if (end > buffer_length) end = buffer_length;
    const int32_t div = divider;
    for (int32_t i = c.position; i < end; i++) {
        if (c.noise_count == 0) random_byte = vorn_rand() & 0xFF;
        c.vibrato_half = (c.vibrato_speed << 15) / div;
        int32_t m;
        if (c.noise_to_master) {
            m = (c.master - (c.noise_mask & random_byte)) & 0xFF;
            c.noise_half = (m << 1) / div;
        } else {
            m = c.vibrato_state == -1 ? (c.master - c.vibrato_depth) & 0xFF : c.master;
        }
        for (int32_t t = 0; t < 3; t++) c.half_period[t] = m * c.tone[t] / div;

        int32_t sum = c.state[0] * c.volume[0] + c.state[1] * c.volume[1] + c.state[2] * c.volume[2];
        if (c.noise_to_output) {
            random_bit = vorn_rand() & 1;
            if (random_bit) sum += c.noise_volume;
        }
        c.buffer[i] = static_cast<int16_t>(sum * 256);

        for (int32_t t = 0; t < 3; t++) {
            if (c.count[t] < c.half_period[t]) {
                c.count[t]++;
            } else {
                c.count[t] = 0;
                c.state[t] = -c.state[t];
            }
        }
        if (c.vibrato_count < c.vibrato_half) {
            c.vibrato_count++;
        } else {
            c.vibrato_count = 0;
            c.vibrato_state = -c.vibrato_state;
        }
        c.noise_count = c.noise_count < c.noise_half ? c.noise_count + 1 : 0;
    }
    if (end > c.position) c.position = end;
}

void store(AstrocadeChip& c, int32_t reg, int32_t data) {
    switch (reg) {
    case 0: c.master = data + 1; break;
    case 1: case 2: case 3: c.tone[reg - 1] = data + 1; break;
    case 4:
        c.vibrato_depth = data & 0x3F;
        c.vibrato_speed = 1 << ((data >> 6) & 3);
        break;
    case 5:
        c.volume[2] = data & 0x0F;
        c.noise_to_master = (data >> 4) & 1;
        c.noise_to_output = (data >> 5) & 1;
        break;
    case 6:
        c.volume[0] = data & 0x0F;
        c.volume[1] = (data >> 4) & 0x0F;
        break;
    case 7:
        c.noise_mask = data;
        c.noise_volume = (data >> 4) & 0x0F;
        break;
    default: break;
    }
}

}  // namespace

void astrocade_register_w(int32_t chip, int32_t reg, int32_t data) {
    if (chip < 0 || chip >= chip_count) return;
    AstrocadeChip& c = chips[chip];
    data &= 0xFF;
    if (reg == 8) {
        // The register number is on the upper address lines: B's low nibble.
        const int32_t target = static_cast<int32_t>((read_active_cpu_register(4) >> 8) & 15) - 1;
        if (target == 8) {
            logerror("Astrocade #%d: block transfer to register 8 ignored\n", chip);
            return;
        }
        if (target < 0 || target > 8) return;
        reg = target;
    }
    if (reg < 0 || reg > 7) return;
    render(c, scale_by_sound_frame_progress(buffer_length));
    store(c, reg, data);
}

void astrocade_port_0_w(uint32_t offset, uint32_t data) {
    astrocade_register_w(0, static_cast<int32_t>(offset), static_cast<int32_t>(data));
}
void astrocade_port_1_w(uint32_t offset, uint32_t data) {
    astrocade_register_w(1, static_cast<int32_t>(offset), static_cast<int32_t>(data));
}

int32_t astrocade_start(const SoundSlot* slot) {
    const AstrocadeConfig* cfg = slot ? static_cast<const AstrocadeConfig*>(slot->sound_interface) : nullptr;
    if (!cfg) {
        logerror("Astrocade: no configuration\n");
        return 1;
    }
    if (cfg->num < 1 || cfg->num > MAX_ASTROCADE_CHIPS) {
        logerror("Astrocade: %d chips asked for, 1 to %d supported\n", cfg->num, MAX_ASTROCADE_CHIPS);
        return 1;
    }
    config = cfg;
    chip_count = 0;
    const int32_t rate = Machine->sample_rate;
    if (rate == 0) return 0;
    const float fps = Machine->drv ? Machine->drv->frames_per_second : 60.0f;
    buffer_length = fps > 0 ? static_cast<int32_t>(static_cast<float>(rate) / fps) : 0;
    emulation_rate = static_cast<int32_t>(static_cast<float>(buffer_length) * fps);
    if (buffer_length <= 0 || emulation_rate <= 0 || cfg->clock < emulation_rate) {
        logerror("Astrocade: clock %d is below the emulation rate %d\n", cfg->clock, emulation_rate);
        return 1;
    }
    divider = cfg->clock / emulation_rate;
    first_channel = mixer_claim_channels(cfg->num, cfg->level);
    if (first_channel < 0) {
        logerror("Astrocade: no mixer channels\n");
        return 1;
    }
    for (int32_t i = 0; i < cfg->num; i++) {
        chips[i] = AstrocadeChip{};
        chips[i].buffer.reset(new (std::nothrow) int16_t[static_cast<size_t>(buffer_length)]());
        if (!chips[i].buffer) {
            logerror("Astrocade: cannot allocate the frame buffers\n");
            astrocade_stop();
            return 1;
        }
        char name[40];
        std::snprintf(name, sizeof name, "%s #%d", sound_slot_name(slot), i);
        mixer_channel_name_set(first_channel + i, name);
    }
    chip_count = cfg->num;
    return 0;
}

void astrocade_stop() {
    for (AstrocadeChip& c : chips) c.buffer.reset();
    chip_count = 0;
}

void astrocade_frame_update() {
    if (Machine->sample_rate == 0) return;
    for (int32_t i = 0; i < chip_count; i++) {
        AstrocadeChip& c = chips[i];
        render(c, buffer_length);
        c.position = 0;
        mixer_channel_feed_16bit(first_channel + i, c.buffer.get(), buffer_length * 2, emulation_rate);
    }
}
