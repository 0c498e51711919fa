// DAC. Each converter holds its last output; its stream repeats the held
// value, and a write that changes the value first brings the stream up to the
// current emulated time, so the change lands on the right sample.
#include "core/dac.h"

#include <cstdio>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/streams.h"

namespace {

int32_t dac_channel[MAX_DAC];
int32_t dac_output[MAX_DAC];
int32_t unipolar_table[256];
int32_t bipolar_table[256];
int32_t dac_count = 0;

void dac_update(int32_t num, int16_t* buffer, int32_t length) {
    const int16_t out = static_cast<int16_t>(num >= 0 && num < MAX_DAC ? dac_output[num] : 0);
    for (int32_t i = 0; i < length; i++) buffer[i] = out;
}

void dac_set(int32_t num, int32_t out) {
    if (num < 0 || num >= dac_count) return;
    if (out == dac_output[num]) return;
    stream_catch_up(dac_channel[num], 0);
    dac_output[num] = out;
}

}  // namespace

int32_t DAC_sound_start(const SoundSlot* slot) {
    const DACConfig* cfg = slot ? static_cast<const DACConfig*>(slot->sound_interface) : nullptr;
    dac_count = 0;
    for (int32_t i = 0; i < 256; i++) {
        unipolar_table[i] = i * 257 / 2;
        bipolar_table[i] = i * 257 - 32768;
    }
    if (!cfg) return 0;
    if (cfg->num < 0 || cfg->num > MAX_DAC) {
        logerror("DAC: %d converters asked for, at most %d\n", cfg->num, MAX_DAC);
        return 1;
    }
    for (int32_t i = 0; i < cfg->num; i++) {
        char name[40];
        std::snprintf(name, sizeof name, "DAC #%d", i);
        dac_channel[i] = stream_init(name, cfg->level_word[i], Machine->sample_rate, i, dac_update);
        if (dac_channel[i] == -1) return 1;
        dac_output[i] = 0;
        dac_count = i + 1;
    }
    return 0;
}

void DAC_write_8bit_unipolar(int32_t num, int32_t data) { dac_set(num, unipolar_table[data & 0xFF]); }
void dac0_unipolar_w(uint32_t, uint32_t data) { DAC_write_8bit_unipolar(0, static_cast<int32_t>(data & 0xFF)); }
void DAC_write_8bit_bipolar(int32_t num, int32_t data) { dac_set(num, bipolar_table[data & 0xFF]); }
// Values outside 0-65535 keep their low 16 bits.
void DAC_write_16bit_unipolar(int32_t num, int32_t data) { dac_set(num, (data & 0xFFFF) >> 1); }
void DAC_write_16bit_bipolar(int32_t num, int32_t data) { dac_set(num, (data & 0xFFFF) - 32768); }
