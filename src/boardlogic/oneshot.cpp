// Retriggerable one-shot.
//
// A unit keeps its pulse's timer so that a retrigger can re-arm it. The
// units outlive machine resets and games, while the timers they hold may
// not: a configuration releases the timer a unit still holds (a reset keeps
// the board's timers armed, and that pulse must not end the new one), but
// only when the pool entry still is that unit's pulse; after a new game has
// rebuilt the timer pool the entry may belong to someone else, and is only
// forgotten.
#include "boardlogic/oneshot.h"

#include "core/timer.h"

OneShotUnit oneshot_units[ONESHOT_UNITS] = {};

namespace {

inline bool configured(int32_t unit) {
    return unit >= 0 && unit < ONESHOT_UNITS && oneshot_units[unit].config != nullptr;
}

void start_pulse(int32_t unit) {
    OneShotUnit& u = oneshot_units[unit];
    const double duration = 0.68 * u.config->resistance * u.config->capacitance;
    if (u.timer) {
        timer_rearm(u.timer, duration);
        return;
    }
    oneshot_set_output(unit, 1);
    u.timer = timer_arm_once(duration, unit, oneshot_timer_done);
}

}  // namespace

void oneshot_config(int32_t unit, const OneShotConfig* config) {
    if (unit < 0 || unit >= ONESHOT_UNITS || !config) return;
    OneShotUnit& u = oneshot_units[unit];
    if (u.timer && u.timer->callback == oneshot_timer_done && u.timer->parameter == unit) timer_release(u.timer);
    u.timer = nullptr;
    u.config = config;
    u.input_b = u.input_a = u.clear = 1;
    oneshot_set_output(unit, 1);
}

void oneshot_b_w(int32_t unit, int32_t level) {
    if (!configured(unit)) return;
    OneShotUnit& u = oneshot_units[unit];
    if (!u.input_b && level && !u.input_a && u.clear) start_pulse(unit);
    u.input_b = level;
}

void oneshot_a_w(int32_t unit, int32_t level) {
    if (!configured(unit)) return;
    OneShotUnit& u = oneshot_units[unit];
    if (u.input_a && !level && u.input_b && u.clear) start_pulse(unit);
    u.input_a = level;
}

void oneshot_clear_w(int32_t unit, int32_t level) {
    if (!configured(unit)) return;
    OneShotUnit& u = oneshot_units[unit];
    if (!u.clear && level && u.input_b && !u.input_a) start_pulse(unit);
    if (!level && u.timer) timer_rearm(u.timer, 0.0);
    u.clear = level;
}

int32_t oneshot_output_r(int32_t unit) { return configured(unit) ? oneshot_units[unit].output : 0; }

int32_t oneshot_output_inverted_r(int32_t unit) { return oneshot_output_r(unit) ? 0 : 1; }

void oneshot_set_output(int32_t unit, int32_t level) {
    if (!configured(unit)) return;
    OneShotUnit& u = oneshot_units[unit];
    u.output = level;
    if (u.config->output_changed) u.config->output_changed(unit, level);
}

void oneshot_timer_done(int32_t unit) {
    if (!configured(unit)) return;
    oneshot_units[unit].timer = nullptr;
    oneshot_set_output(unit, 0);
}
