// The sound framework: start, update, reset and stop of the sound slots
// through the sound-chip table, the frame timing behind
// scale_by_sound_frame_progress, the "Custom" sound type and the sound latches.
#include "core/sndintrf.h"

#include <cstring>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/mixer.h"
#include "core/profiler.h"
#include "core/samples.h"
#include "core/streams.h"
#include "core/timer.h"

namespace {

double frame_period = 0.0;
double frame_rate = 0.0;
// Never expires; re-armed at every sound update so that its elapsed time is
// the time since the last update.
TimerEntry* sound_update_timer = nullptr;

const CustomConfig* custom_config = nullptr;

struct SoundLatch {
    int32_t value;
    int32_t read;
};
SoundLatch latches[4] = {};
int32_t latch_clear_value = 0;

const SoundChipOps* row_of(const SoundSlot& slot) {
    if (slot.sound_type < 0 || slot.sound_type >= SOUND_COUNT) return nullptr;
    return &sound_chip_table[slot.sound_type];
}

// Calls f(slot, row) for the description's slots up to the first of type 0.
template <typename F>
void for_each_slot(F f) {
    const MachineDescription* drv = Machine->drv;
    if (!drv) return;
    for (int i = 0; i < MAX_SOUND; i++) {
        const SoundSlot& slot = drv->sound[i];
        if (slot.sound_type == SOUND_DUMMY) break;
        const SoundChipOps* row = row_of(slot);
        if (!row) continue;
        if (!f(slot, *row)) break;
    }
}

void store_latch(int n, int32_t data) {
    SoundLatch& l = latches[n];
    if (!l.read && l.value != data) {
        if (n == 0) {
            logerror("Warning: sound latch written before being read. Previous: %02x, new: %02x\n", l.value, data);
        } else {
            logerror("Warning: sound latch %d written before being read. Previous: %02x, new: %02x\n", n + 1,
                     l.value, data);
        }
    }
    l.read = 0;
    l.value = data;
}

template <int N>
void store_sound_latch(int32_t data) {
    store_latch(N, data);
}

template <int N>
void write_latch(int32_t data) {
    // The value reaches the latch at the next point between CPU time slices.
    // Should the timer pool be exhausted, the command is stored at once rather
    // than lost.
    if (!timer_arm_once(0.0, data, store_sound_latch<N>)) store_latch(N, data);
}

int32_t read_latch(int n) {
    latches[n].read = 1;
    return latches[n].value;
}

}  // namespace

int32_t sound_config_word(const SoundSlot* slot, int32_t k) {
    if (!slot || !slot->sound_interface || k < 0) return 0;
    int32_t word;
    std::memcpy(&word, static_cast<const uint8_t*>(slot->sound_interface) + 4 * k, sizeof word);
    return word;
}

namespace {

// Stops the first `started` slots, the streams and the mixer, and releases the
// timing timer and the sample set.
void stop_started(int started) {
    int i = 0;
    for_each_slot([&](const SoundSlot&, const SoundChipOps& row) {
        if (i++ >= started) return false;
        if (row.stop) row.stop();
        return true;
    });
    streams_stop();
    mixer_stop();
    if (sound_update_timer) {
        timer_release(sound_update_timer);
        sound_update_timer = nullptr;
    }
    sample_set_free(Machine->samples);
    Machine->samples = nullptr;
}

}  // namespace

int32_t sound_system_start() {
    for (int32_t i = 0; i < SOUND_COUNT; i++) {
        if (sound_chip_table[i].sound_type != i) {
            logerror("Sound #%d wrong ID %d: check enum SOUND_... in src/sndintrf!\n", i,
                     sound_chip_table[i].sound_type);
            return 1;
        }
    }
    // Every machine starts with clear latches: a command the last game left
    // must not reach the next one's sound CPU.
    for (SoundLatch& l : latches) l = {};
    latch_clear_value = 0;
    Machine->samples = nullptr;
    const float fps = Machine->drv ? Machine->drv->frames_per_second : 60.0f;
    frame_period = 1.0 / static_cast<double>(fps);
    frame_rate = 1.0 / frame_period;
    sound_update_timer = machine_timer_arm_once(TIME_NEVER, 0, nullptr);
    if (mixer_start() != 0) {
        stop_started(0);
        return 1;
    }
    if (streams_start() != 0) {
        stop_started(0);
        return 1;
    }
    int started = 0;
    bool failed = false;
    for_each_slot([&](const SoundSlot& slot, const SoundChipOps& row) {
        if (row.start && row.start(&slot) != 0) {
            failed = true;
            return false;
        }
        started++;
        return true;
    });
    // A chip or board that ignored a refused channel claim cannot play either.
    if (failed || mixer_claim_failed()) {
        // The game's start unwinds without a sound stop: stop here what was
        // started, so no audio stream, buffer or sample set is left behind.
        stop_started(started);
        return 1;
    }
    return 0;
}

void sound_system_stop() { stop_started(MAX_SOUND); }

void sound_system_update() {
    profiler_section_mark(PROFILER_SOUND);
    for_each_slot([](const SoundSlot&, const SoundChipOps& row) {
        if (row.update) row.update();
        return true;
    });
    streams_update();
    mixer_update();
    if (sound_update_timer) timer_rearm(sound_update_timer, TIME_NEVER);
    profiler_section_mark(PROFILER_END);
}

void sound_system_reset() {
    for_each_slot([](const SoundSlot&, const SoundChipOps& row) {
        if (row.reset) row.reset();
        return true;
    });
}

const char* sound_slot_name(const SoundSlot* slot) {
    if (!slot) return "";
    const SoundChipOps* row = row_of(*slot);
    return row && row->name ? row->name : "";
}

int32_t sound_slot_chip_count(const SoundSlot* slot) {
    if (!slot) return 0;
    const SoundChipOps* row = row_of(*slot);
    return row && row->chip_count ? row->chip_count(slot) : 0;
}

int32_t sound_slot_clock(const SoundSlot* slot) {
    if (!slot) return 0;
    const SoundChipOps* row = row_of(*slot);
    return row && row->chip_clock ? row->chip_clock(slot) : 0;
}

int32_t scale_by_sound_frame_progress(int32_t n) {
    if (!sound_update_timer) return 0;
    double r = static_cast<double>(n) * timer_time_since_start(sound_update_timer) * frame_rate;
    // Never past n (nor before 0), and clamped before the conversion.
    if (n >= 0) {
        if (r > n) r = n;
        if (r < 0) r = 0;
    } else {
        if (r < n) r = n;
        if (r > 0) r = 0;
    }
    return static_cast<int32_t>(r);
}

int32_t custom_sound_start(const SoundSlot* slot) {
    custom_config = slot ? static_cast<const CustomConfig*>(slot->sound_interface) : nullptr;
    if (custom_config && custom_config->start) return custom_config->start(slot);
    return 0;
}

void custom_sound_stop() {
    if (custom_config && custom_config->stop) custom_config->stop();
}

void custom_sound_update() {
    if (custom_config && custom_config->update) custom_config->update();
}

void write_sound_latch1_w(uint32_t, uint32_t data) { write_latch<0>(data); }
void write_sound_latch2_w(uint32_t, uint32_t data) { write_latch<1>(data); }
void write_sound_latch3_w(uint32_t, uint32_t data) { write_latch<2>(data); }
void write_sound_latch4_w(uint32_t, uint32_t data) { write_latch<3>(data); }
uint32_t read_sound_latch1_r(uint32_t) { return read_latch(0); }
uint32_t read_sound_latch2_r(uint32_t) { return read_latch(1); }
uint32_t read_sound_latch3_r(uint32_t) { return read_latch(2); }
uint32_t read_sound_latch4_r(uint32_t) { return read_latch(3); }
void clear_sound_latch1_w(uint32_t, uint32_t) { latches[0].value = latch_clear_value; }
void clear_sound_latch2_w(uint32_t, uint32_t) { latches[1].value = latch_clear_value; }
void clear_sound_latch3_w(uint32_t, uint32_t) { latches[2].value = latch_clear_value; }
void clear_sound_latch4_w(uint32_t, uint32_t) { latches[3].value = latch_clear_value; }
void set_sound_latch_clear_value(int32_t value) { latch_clear_value = value; }
