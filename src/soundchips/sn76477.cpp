// SN76477 complex sound generator.
//
// Hardware: an analogue chip. The SLF is a slow RC oscillator; the VCO's
// frequency is set by its RC pair and swept by a control voltage, from the
// SLF's triangle or from pin 16; the noise is a shift register clocked
// internally (or from a pin) behind an RC filter; the mixer selects which of
// these gate the output; the envelope rises and falls through the attack and
// decay resistors, toggled by the VCO, by a one-shot, or set directly.
//
// Emulation: integer counters at the output rate, with frequencies and times
// derived from the components by first-order formulas. The output is a two-
// level signal whose sign follows the gated sources and whose size follows
// the envelope through a volume table. The VCO and one-shot envelopes run on
// core timers.
//
// Left out: the pitch voltage (duty cycle) is stored only; the analogue
// waveform shapes and the filter's frequency response.
#include "soundchips/sn76477.h"

#include <cstdio>
#include <memory>
#include <new>

#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "core/streams.h"
#include "core/timer.h"

namespace {

// The envelope level `vol` stays within these bounds, and it indexes the 32,768 entries of
// `vol_lookup`, so VMAX must remain the table's last index. VMAX is also the number of steps in a
// full sweep, from which the attack and decay rates are worked out.
constexpr int32_t VMIN = 0;
constexpr int32_t VMAX = 32767;

// Indexed by the 3-bit mixer mode, so the order must agree with the `uses_...` tests in
// SN76477_stream_update.
const char* const mixer_mode_names[8] = {"VCO", "SLF", "Noise", "VCO/Noise",
                                         "SLF/Noise", "SLF/VCO/Noise", "SLF/VCO", "Inhibit"};
const char* const envelope_mode_names[4] = {"VCO", "One-Shot", "Mixer only", "VCO with alternating Polarity"};

// An empty slot is a chip that is not running; the pin and component functions then do nothing,
// because chip_of gives them null.
std::unique_ptr<SN76477> chips[MAX_SN76477];

SN76477* chip_of(int32_t chip) { return chip >= 0 && chip < MAX_SN76477 ? chips[chip].get() : nullptr; }

// Clearing the handles keeps a later call from releasing the same timer twice.
void release_timers(SN76477& sn) {
    if (sn.envelope_timer) timer_release(sn.envelope_timer);
    if (sn.oneshot_timer) timer_release(sn.oneshot_timer);
    sn.envelope_timer = nullptr;
    sn.oneshot_timer = nullptr;
}

void oneshot_toggle(int32_t chip) {
    SN76477* sn = chip_of(chip);
    if (!sn) return;
    // The one-shot has fired by now, so its handle is dropped before release_timers could pass it
    // on again.
    sn->oneshot_timer = nullptr;
    SN76477_attack_decay_toggle(chip);
}

void vco_toggle(int32_t chip) { SN76477_attack_decay_toggle(chip); }

void log_mixer(int32_t chip, const SN76477& sn) {
    logerror("SN76477 #%d: MIXER mode %d [%s]\n", chip, sn.mixer, mixer_mode_names[sn.mixer]);
}

void log_envelope(int32_t chip, const SN76477& sn) {
    logerror("SN76477 #%d: ENVELOPE mode %d [%s]\n", chip, sn.envelope, envelope_mode_names[sn.envelope]);
}

void set_mixer(int32_t chip, int32_t mode) {
    SN76477* sn = chip_of(chip);
    if (!sn || mode == sn->mixer) return;
    // Samples up to this moment must be rendered with the old mode, so the stream is caught up
    // before the store. The other setters that affect rendering keep the same order.
    stream_catch_up(sn->channel, 0);
    sn->mixer = mode;
    log_mixer(chip, *sn);
}

// Only the mode number is stored here. Timers and envelope direction are chosen in
// SN76477_enable_line_w, so a new mode is acted on at the next change of the enable line.
void set_envelope(int32_t chip, int32_t mode) {
    SN76477* sn = chip_of(chip);
    if (!sn || mode == sn->envelope) return;
    stream_catch_up(sn->channel, 0);
    sn->envelope = mode;
    log_envelope(chip, *sn);
}

void compute_volume_table(int32_t chip, SN76477& sn) {
    if (sn.amplitude_res > 0) {
        // Equal feedback and amplitude resistors give a gain of 3.4. Entry 16384 then works out
        // near 55,704 and is clipped to 32767; with a level of 50 percent it is stored as 16383.
        const double gain = 3.4 * sn.feedback_res / sn.amplitude_res;
        for (int32_t i = 0; i < 32768; i++) {
            const double v = gain * 32767.0 * i / 32768.0;
            const int32_t clipped = v > 32767.0 ? 32767 : static_cast<int32_t>(v);
            sn.vol_lookup[i] = static_cast<int16_t>(clipped * sn.level / 100);
        }
        const int32_t top = sn.vol_lookup[32767];
        // The clip point is 100 / gain percent of the envelope range, 29% for a gain of 3.4. The
        // inner test avoids a division by zero when the feedback resistor is 0.
        logerror("SN76477 #%d: volume range from -%d to +%d (clip at %d%%)\n", chip, top, top,
                 static_cast<int32_t>(100.0 * 32767.0 / (gain * 32767.0 > 0 ? gain * 32767.0 : 1.0)));
    } else {
        // Without an amplitude resistor the gain would divide by zero, so the table is silent
        // instead.
        for (int16_t& v : sn.vol_lookup) v = 0;
    }
}

// One source step each; returns the source's output.
inline int32_t slf_step(SN76477& sn) {
    // Each sample takes `slf_freq` from a counter that is refilled by `samplerate`, so the output
    // flips `slf_freq` times a second: at 48,000 samples and a value of 10, every 4,800 samples.
    // The remainder is carried over, which keeps the average rate exact.
    sn.slf_count -= sn.slf_freq;
    while (sn.slf_count < 1) {
        sn.slf_count += sn.samplerate;
        sn.slf_out ^= 1;
    }
    return sn.slf_out;
}

inline int32_t vco_step(SN76477& sn) {
    double u;
    if (sn.vco_select) {
        // The level is a falling ramp kept between 1 and `samplerate`, which the next step scales
        // to a control voltage of up to 5 V.
        sn.slf_level -= 2 * sn.slf_freq;
        while (sn.slf_level < 1) sn.slf_level += sn.samplerate;
        u = 5.0 * sn.slf_level / sn.samplerate;
        // The ramp is mirrored while the SLF output is high. This is why slf_step runs before
        // vco_step in the modes that use both.
        if (sn.slf_out) u = 5.0 - u;
    } else {
        u = sn.vco_voltage;
    }
    // The control voltage lowers the rate linearly: 0 V gives ten times `vco_freq`, 2.5 V five
    // times and 5 V stops it. With `vco_freq` 100 and 2.5 V the step is 500 flips a second.
    sn.vco_step = static_cast<int32_t>(sn.vco_freq * 10 * (5.0 - u) / 5.0);
    sn.vco_count -= sn.vco_step;
    // At high rates several flips can fall within one sample; just the final state is returned.
    while (sn.vco_count < 1) {
        sn.vco_count += sn.samplerate;
        sn.vco_out ^= 1;
    }
    return sn.vco_out;
}

inline int32_t noise_step(SN76477& sn) {
    // This rotates the 17-bit register left by 7 and adds a constant, so a register of 0 becomes
    // 0x18000 and then 0x18060. Without a noise resistor the register moves only on the clock pin,
    // in SN76477_noise_clock_line_w.
    if (sn.noise_res > 0) sn.noise_poly = ((sn.noise_poly << 7) + (sn.noise_poly >> 10) + 0x18000) & 0x1FFFF;
    sn.noise_count -= sn.noise_freq;
    if (sn.noise_count <= 0) {
        // The counter restarts in full instead of carrying its remainder, so the output is renewed
        // at most once per sample. At 48,000 samples and a `noise_freq` of 1,000, bit 0 is taken
        // every 48 samples and held in between.
        sn.noise_count = sn.samplerate;
        sn.noise_out = sn.noise_poly & 1;
    }
    return sn.noise_out;
}

inline void envelope_step(SN76477& sn) {
    sn.vol_count -= sn.vol_rate;
    if (sn.vol_count <= 0) {
        // Fast rates need several volume steps in one sample. With `samplerate` 48000, a count of
        // 1000 and a rate of 100000, the count falls to -99000, n is 3, the count returns to 45000
        // and `vol` moves by three steps.
        const int32_t n = -sn.vol_count / sn.samplerate + 1;
        sn.vol_count += n * sn.samplerate;
        sn.vol += sn.vol_step * n;
        // The clamp must follow every move, since the caller uses `vol` directly as a table index.
        if (sn.vol < VMIN) sn.vol = VMIN;
        if (sn.vol > VMAX) sn.vol = VMAX;
    }
}

}  // namespace

const SN76477* SN76477_state(int32_t chip) { return chip_of(chip); }

void SN76477_stream_update(int32_t chip, int16_t* buffer, int32_t length) {
    SN76477* psn = chip_of(chip);
    if (!psn) return;
    SN76477& sn = *psn;
    // While inhibited, the oscillator, noise and envelope counters stand still and resume from the
    // same place afterwards.
    if (sn.enable || sn.mixer == 7) {
        for (int32_t i = 0; i < length; i++) buffer[i] = 0;
        return;
    }
    const int32_t mode = sn.mixer;
    const bool uses_slf = mode == 1 || mode == 4 || mode == 5 || mode == 6;
    const bool uses_vco = mode == 0 || mode == 3 || mode == 5 || mode == 6;
    const bool uses_noise = mode >= 2 && mode <= 5;
    for (int32_t i = 0; i < length; i++) {
        // The selected sources are ANDed. Each one is stepped even when the gate is already 0, so
        // its phase keeps advancing; sources outside the mode are not stepped.
        int32_t gate = 1;
        if (uses_slf) gate &= slf_step(sn);
        if (uses_vco) gate &= vco_step(sn);
        if (uses_noise) gate &= noise_step(sn);
        envelope_step(sn);
        const int16_t v = sn.vol_lookup[sn.vol];
        // A closed gate gives the negative level, not silence; silence comes from a table value of
        // 0. Table values up to 32767 can be negated within 16 bits.
        buffer[i] = gate ? v : static_cast<int16_t>(-v);
    }
}

void SN76477_attack_decay_toggle(int32_t chip) {
    SN76477* sn = chip_of(chip);
    if (!sn) return;
    // The VCO and one-shot timers flip the envelope between frame ends: the
    // samples up to now keep the envelope they had.
    stream_catch_up(sn->channel, 0);
    sn->state ^= 1;
    if (sn->state) {
        // `vol_rate` is in volume steps per second, so an attack time of 0.5 s gives 65534. A time
        // of 0 falls back to VMAX, a sweep of one second. The rate is read from the time only
        // here, so a changed resistor or capacitor is heard from the next toggle.
        sn->vol_rate = sn->attack_time > 0 ? static_cast<int32_t>(VMAX / sn->attack_time) : VMAX;
        sn->vol_step = +1;
        logerror("SN76477 #%d: ATTACK rate %d/%d = %d/sec\n", chip, sn->vol_rate, sn->samplerate,
                 sn->vol_rate / sn->samplerate);
    } else {
        // Decay starts from full volume even if the attack was cut short, whereas an attack
        // continues from the current level.
        sn->vol = VMAX;
        sn->vol_rate = sn->decay_time > 0 ? static_cast<int32_t>(VMAX / sn->decay_time) : VMAX;
        sn->vol_step = -1;
        logerror("SN76477 #%d: DECAY rate %d/%d = %d/sec\n", chip, sn->vol_rate, sn->samplerate,
                 sn->vol_rate / sn->samplerate);
    }
}

// The mask keeps the mode within the eight names and the range the renderer tests.
void SN76477_mixer_mode_w(int32_t chip, int32_t data) { set_mixer(chip, data & 7); }

void SN76477_mixer_a_line_w(int32_t chip, int32_t data) {
    // One bit of the mode is replaced and the rest kept: with mode 7, a low A line gives mode 6,
    // SLF/VCO.
    if (SN76477* sn = chip_of(chip)) set_mixer(chip, (sn->mixer & ~1) | (data & 1));
}
void SN76477_mixer_b_line_w(int32_t chip, int32_t data) {
    if (SN76477* sn = chip_of(chip)) set_mixer(chip, (sn->mixer & ~2) | ((data & 1) << 1));
}
void SN76477_mixer_c_line_w(int32_t chip, int32_t data) {
    if (SN76477* sn = chip_of(chip)) set_mixer(chip, (sn->mixer & ~4) | ((data & 1) << 2));
}

void SN76477_envelope_mode_w(int32_t chip, int32_t data) { set_envelope(chip, data & 3); }
void SN76477_envelope_1_line_w(int32_t chip, int32_t data) {
    // As with the mixer lines, a single bit changes and set_envelope ignores a write that leaves
    // the mode as it was.
    if (SN76477* sn = chip_of(chip)) set_envelope(chip, (sn->envelope & ~1) | (data & 1));
}
void SN76477_envelope_2_line_w(int32_t chip, int32_t data) {
    if (SN76477* sn = chip_of(chip)) set_envelope(chip, (sn->envelope & ~2) | ((data & 1) << 1));
}

void SN76477_vco_select_line_w(int32_t chip, int32_t data) {
    SN76477* sn = chip_of(chip);
    if (!sn || (data & 1) == sn->vco_select) return;
    stream_catch_up(sn->channel, 0);
    sn->vco_select = data & 1;
    logerror("SN76477 #%d: VCO select %d [%s]\n", chip, sn->vco_select,
             sn->vco_select ? "Internal (SLF)" : "External (Pin 16)");
}

void SN76477_enable_line_w(int32_t chip, int32_t data) {
    SN76477* sn = chip_of(chip);
    if (!sn || (data & 1) == sn->enable) return;
    stream_catch_up(sn->channel, 0);
    // `state` is preset so that the next toggle goes the right way: enabling sets 0, which toggles
    // to attack, and inhibiting sets 1, which toggles to decay.
    sn->enable = sn->state = data & 1;
    // Timers of the previous enable period go first, otherwise an old one would keep flipping the
    // envelope beside the new one.
    release_timers(*sn);
    // This is the inverse of the base VCO frequency, without the control voltage: 100 kilohms and
    // 0.1 microfarads give 0.015625, or 64 toggles a second.
    const double vco_period = sn->vco_res * sn->vco_cap / 0.64;
    const bool vco_timer = sn->vco_res > 0 && sn->vco_cap > 0;
    switch (sn->envelope) {
    case 0:
        // Without both VCO components there is no period to arm, so the envelope is toggled once
        // and runs to its end.
        if (vco_timer)
            sn->envelope_timer = timer_arm_repeating(vco_period, chip, vco_toggle);
        else
            SN76477_attack_decay_toggle(chip);
        break;
    case 1:
        // The first toggle starts the attack, and the timer later calls the same function to start
        // the decay. The timer must be armed after this call, which clears `oneshot_timer` and
        // would lose the handle. When inhibiting, only the decay toggle happens.
        oneshot_toggle(chip);
        if (!sn->enable && sn->oneshot_time > 0)
            sn->oneshot_timer = timer_arm_once(sn->oneshot_time, chip, oneshot_toggle);
        break;
    case 2:
        // No timer is used in this mode; the level is put directly at one end of its range.
        sn->vol = sn->enable ? VMIN : VMAX;
        break;
    default:
        // Twice the period of mode 0, so the envelope changes direction half as often.
        if (vco_timer)
            sn->envelope_timer = timer_arm_repeating(2 * vco_period, chip, vco_toggle);
        else
            SN76477_attack_decay_toggle(chip);
        break;
    }
    logerror("SN76477 #%d: ENABLE line %d [%s]\n", chip, sn->enable, sn->enable ? "Inhibited" : "Enabled");
}

void SN76477_noise_clock_line_w(int32_t chip, int32_t data) {
    SN76477* sn = chip_of(chip);
    if (!sn || (data & 1) == sn->noise_clock) return;
    stream_catch_up(sn->channel, 0);
    sn->noise_clock = data & 1;
    // Only a rising edge advances the register, by the same formula as noise_step; a falling edge
    // is merely remembered.
    if (sn->noise_clock) sn->noise_poly = ((sn->noise_poly << 7) + (sn->noise_poly >> 10) + 0x18000) & 0x1FFFF;
}

void SN76477_set_noise_resistor(int32_t chip, double res) {
    SN76477* sn = chip_of(chip);
    if (!sn) return;
    stream_catch_up(sn->channel, 0);
    // Rendering tests this value only for being above 0, so its size does not alter the noise
    // rate.
    sn->noise_res = res;
}

namespace {

void noise_filter_changed(int32_t chip, SN76477& sn) {
    // 47 kilohms and 0.01 microfarads give 2723 updates a second. If either part is absent the
    // rate equals `samplerate`, which renews the noise on each sample.
    sn.noise_freq = sn.filter_res > 0 && sn.filter_cap > 0 ? static_cast<int32_t>(1.28 / (sn.filter_res * sn.filter_cap))
                                                           : sn.samplerate;
    logerror("SN76477 #%d: NOISE FILTER freqency %d\n", chip, sn.noise_freq);
}

void vco_changed(int32_t chip, SN76477& sn) {
    // A missing component gives 0, which makes the VCO step 0 and holds its output.
    sn.vco_freq = sn.vco_res > 0 && sn.vco_cap > 0 ? static_cast<int32_t>(0.64 / (sn.vco_res * sn.vco_cap)) : 0;
    logerror("SN76477 #%d: VCO freqency %d\n", chip, sn.vco_freq);
}

void slf_changed(int32_t chip, SN76477& sn) {
    // The result is cut to a whole number, so an RC product above 0.64 s gives 0 and the SLF stops
    // flipping.
    sn.slf_freq = sn.slf_res > 0 && sn.slf_cap > 0 ? static_cast<int32_t>(0.64 / (sn.slf_res * sn.slf_cap)) : 0;
    logerror("SN76477 #%d: SLF freqency %d\n", chip, sn.slf_freq);
}

void oneshot_changed(int32_t chip, SN76477& sn) {
    // A zero component makes the time 0, and SN76477_enable_line_w then arms no one-shot timer.
    sn.oneshot_time = 0.8 * sn.oneshot_res * sn.oneshot_cap;
    logerror("SN76477 #%d: ONE-SHOT time %fs\n", chip, sn.oneshot_time);
}

// Stores a component when it changes, after the stream is brought up to date.
SN76477* change(int32_t chip, double SN76477::*field, double value) {
    SN76477* sn = chip_of(chip);
    // Null stands for both an absent chip and an unchanged value; either way the caller skips
    // recomputing what depends on the component.
    if (!sn || sn->*field == value) return nullptr;
    stream_catch_up(sn->channel, 0);
    sn->*field = value;
    return sn;
}

}  // namespace

void SN76477_set_noise_filter_resistor(int32_t chip, double res) {
    if (SN76477* sn = change(chip, &SN76477::filter_res, res)) noise_filter_changed(chip, *sn);
}
void SN76477_set_noise_filter_capacitor(int32_t chip, double cap) {
    if (SN76477* sn = change(chip, &SN76477::filter_cap, cap)) noise_filter_changed(chip, *sn);
}
void SN76477_set_decay_resistor(int32_t chip, double res) {
    if (SN76477* sn = change(chip, &SN76477::decay_res, res)) {
        sn->decay_time = sn->decay_res * sn->attack_decay_cap;
        logerror("SN76477 #%d: DECAY time is %fs\n", chip, sn->decay_time);
    }
}
void SN76477_set_attack_decay_capacitor(int32_t chip, double cap) {
    if (SN76477* sn = change(chip, &SN76477::attack_decay_cap, cap)) {
        // Both times share this capacitor, so both are renewed: 100 kilohms with 10 microfarads is
        // 1 s.
        sn->attack_time = sn->attack_res * sn->attack_decay_cap;
        sn->decay_time = sn->decay_res * sn->attack_decay_cap;
        logerror("SN76477 #%d: ATTACK time is %fs\n", chip, sn->attack_time);
        logerror("SN76477 #%d: DECAY time is %fs\n", chip, sn->decay_time);
    }
}
void SN76477_set_attack_resistor(int32_t chip, double res) {
    if (SN76477* sn = change(chip, &SN76477::attack_res, res)) {
        sn->attack_time = sn->attack_res * sn->attack_decay_cap;
        logerror("SN76477 #%d: ATTACK time is %fs\n", chip, sn->attack_time);
    }
}
void SN76477_set_amplitude_resistor(int32_t chip, double res) {
    // This refills all 32,768 entries, so a change of this resistor costs far more than one of the
    // timing components.
    if (SN76477* sn = change(chip, &SN76477::amplitude_res, res)) compute_volume_table(chip, *sn);
}
void SN76477_set_feedback_resistor(int32_t chip, double res) {
    if (SN76477* sn = change(chip, &SN76477::feedback_res, res)) compute_volume_table(chip, *sn);
}
void SN76477_set_pitch_voltage(int32_t chip, double voltage) {
    if (change(chip, &SN76477::pitch_voltage, voltage)) {
        // The duty figure goes only to the log: 20% per volt, so 2.5 V is 50%, limited to 0 and
        // 100%.
        const double duty = voltage > 5.0 ? 100.0 : voltage < 0.0 ? 0.0 : 50.0 * voltage / 2.5;
        logerror("SN76477 #%d: VCO pitch voltage %f (%d%% duty cycle)\n", chip, voltage, static_cast<int32_t>(duty));
    }
}
void SN76477_set_vco_resistor(int32_t chip, double res) {
    if (SN76477* sn = change(chip, &SN76477::vco_res, res)) vco_changed(chip, *sn);
}
void SN76477_set_vco_capacitor(int32_t chip, double cap) {
    if (SN76477* sn = change(chip, &SN76477::vco_cap, cap)) vco_changed(chip, *sn);
}
void SN76477_set_vco_ext_voltage(int32_t chip, double voltage) {
    if (SN76477* sn = change(chip, &SN76477::vco_voltage, voltage)) {
        // This value is for the log alone; vco_step reads the stored voltage for each sample while
        // the external input is selected.
        const double f = sn->vco_freq * 10 * (5.0 - voltage) / 5.0;
        logerror("SN76477 #%d: VCO ext. voltage %f (%d * %f = %d Hz)\n", chip, voltage, sn->vco_freq,
                 10 * (5.0 - voltage) / 5.0, static_cast<int32_t>(f));
    }
}
void SN76477_set_slf_resistor(int32_t chip, double res) {
    if (SN76477* sn = change(chip, &SN76477::slf_res, res)) slf_changed(chip, *sn);
}
void SN76477_set_slf_capacitor(int32_t chip, double cap) {
    if (SN76477* sn = change(chip, &SN76477::slf_cap, cap)) slf_changed(chip, *sn);
}
void SN76477_set_oneshot_resistor(int32_t chip, double res) {
    SN76477* sn = chip_of(chip);
    if (!sn) return;
    // Rendering never reads the one-shot parts, so no catch-up is needed. The new time counts from
    // the next enable.
    sn->oneshot_res = res;
    oneshot_changed(chip, *sn);
}
void SN76477_set_oneshot_capacitor(int32_t chip, double cap) {
    SN76477* sn = chip_of(chip);
    if (!sn) return;
    sn->oneshot_cap = cap;
    oneshot_changed(chip, *sn);
}

int32_t SN76477_start(const SoundSlot* slot) {
    const SN76477Config* cfg = slot ? static_cast<const SN76477Config*>(slot->sound_interface) : nullptr;
    if (!cfg) {
        logerror("SN76477: no configuration\n");
        return 1;
    }
    if (cfg->num < 1 || cfg->num > MAX_SN76477) {
        logerror("SN76477: %d chips asked for, 1 to %d supported\n", cfg->num, MAX_SN76477);
        return 1;
    }
    const int32_t rate = Machine->sample_rate;
    const int32_t num = cfg->num;
    for (int32_t i = 0; i < num && i < MAX_SN76477; i++) {
        char name[32];
        std::snprintf(name, sizeof name, "SN76477 #%d", i);
        // The braces zero every field, so the first non-zero setting counts as a change in the
        // setters below. A failed allocation yields null instead of an exception.
        chips[i].reset(new (std::nothrow) SN76477{});
        SN76477* sn = chips[i].get();
        if (!sn) {
            logerror("%s failed to malloc struct SN76477\n", name);
            SN76477_stop();
            return 1;
        }
        // The channel has to exist before the setters run, as they bring this stream up to date.
        sn->channel = stream_init(name, cfg->level[i], rate, i, SN76477_stream_update);
        if (sn->channel == -1) {
            logerror("%s stream_init failed\n", name);
            SN76477_stop();
            return 1;
        }
        // A rate of 0 becomes 1 because the counters divide by it and refill with it; at 0 their
        // loops would not end.
        sn->samplerate = rate ? rate : 1;
        // The level must be set before the amplitude and feedback resistors, which build the
        // volume table from it.
        sn->level = cfg->level[i] & 0xFF;
        SN76477_set_noise_resistor(i, cfg->noise_res[i]);
        SN76477_set_noise_filter_resistor(i, cfg->filter_res[i]);
        SN76477_set_noise_filter_capacitor(i, cfg->filter_cap[i]);
        SN76477_set_decay_resistor(i, cfg->decay_res[i]);
        SN76477_set_attack_decay_capacitor(i, cfg->attack_decay_cap[i]);
        SN76477_set_attack_resistor(i, cfg->attack_res[i]);
        SN76477_set_amplitude_resistor(i, cfg->amplitude_res[i]);
        SN76477_set_feedback_resistor(i, cfg->feedback_res[i]);
        SN76477_set_oneshot_resistor(i, cfg->oneshot_res[i]);
        SN76477_set_oneshot_capacitor(i, cfg->oneshot_cap[i]);
        SN76477_set_pitch_voltage(i, cfg->pitch_voltage[i]);
        SN76477_set_slf_resistor(i, cfg->slf_res[i]);
        SN76477_set_slf_capacitor(i, cfg->slf_cap[i]);
        SN76477_set_vco_resistor(i, cfg->vco_res[i]);
        SN76477_set_vco_capacitor(i, cfg->vco_cap[i]);
        SN76477_set_vco_ext_voltage(i, cfg->vco_voltage[i]);
        // The chip starts silent. The envelope mode and VCO components must be in place before the
        // enable write, which picks and arms the timer from them.
        SN76477_mixer_mode_w(i, 7);
        SN76477_envelope_mode_w(i, 3);
        SN76477_enable_line_w(i, 1);
    }
    return 0;
}

void SN76477_stop() {
    for (auto& c : chips) {
        // The timer handles live in the chip, so they are released before it is freed. Empty slots
        // are skipped, which lets SN76477_start call this after a partial start.
        if (c) release_timers(*c);
        c.reset();
    }
}
