// chipwav's cases for the tone and noise chips: POKEY, TIA and Astrocade
// programmed through their registers by a script; the TMS36XX organ chips
// and the SN76477, which a board drives through their tune, note and control
// inputs, through the hooks. Included by chipwav_cases.h.
#pragma once
#include <cstdint>
#include <vector>

#include "soundchips/astrocde.h"
#include "soundchips/pokey.h"
#include "soundchips/sn76477.h"
#include "soundchips/tiasound.h"
#include "soundchips/tms36xx.h"

namespace chipwav {

// ---- Register ports --------------------------------------------------------
// The script's address write (a = 0) picks a register of chip 0, the data
// write (a = 1) stores into it.

inline int32_t tone_register = 0;

inline void pokey_port(int32_t a, int32_t data) {
    if (a == 0) tone_register = data;
    else POKEY_write_register(0, tone_register, data);
}

inline void tia_port(int32_t a, int32_t data) {
    if (a == 0) tone_register = data;
    else TIA_write_register(static_cast<uint16_t>(tone_register), static_cast<uint8_t>(data));
}

inline void astrocade_port(int32_t a, int32_t data) {
    if (a == 0) tone_register = data;
    else astrocade_register_w(0, tone_register, data);
}

// ---- Configurations --------------------------------------------------------

inline POKEYConfig tone_pokey_config{1, 1789790, {100}, {}, {}, {}, {}, {}};
inline TIAConfig tone_tia_config{62800, 100, 0, 62800};
inline TMS36XXConfig tone_phoenix_config{1, {100}, {21}, {372}, {{0.5, 0, 0, 1.05, 0, 0}}, {0.21}};
inline TMS36XXConfig tone_pleiads_config{1, {100}, {15}, {247}, {{0.33, 0.33, 0, 0.33, 0, 0.33}}, {0}};
inline AstrocadeConfig tone_astrocade_config{1, 1789773, {100}};

// The Space Fever board's components.
inline SN76477Config space_fever_config(int32_t level) {
    SN76477Config c{};
    c.num = 1;
    c.level[0] = level;
    c.noise_res[0] = 36e3;
    c.filter_res[0] = 100e3;
    c.filter_cap[0] = 1e-9;
    c.decay_res[0] = 620e3;
    c.attack_decay_cap[0] = 1e-6;
    c.attack_res[0] = 20e3;
    c.amplitude_res[0] = 150e3;
    c.feedback_res[0] = 47e3;
    c.vco_cap[0] = 1e-9;
    c.vco_res[0] = 1.5e6;
    c.slf_res[0] = 1.5e6;
    c.slf_cap[0] = 47e-9;
    c.oneshot_cap[0] = 47e-9;
    c.oneshot_res[0] = 560e3;
    return c;
}

inline SN76477Config tone_space_fever_config = space_fever_config(100);

// ---- Hooks -----------------------------------------------------------------

inline void phoenix_tune3_begin() { TMS36XX_tune_w(0, 3); }

// A chord every half second, up the list an octave above the lowest.
inline void pleiads_chords_frame(int32_t f) {
    if (f % 30 == 0) TMS36XX_octave_note_w(0, 1, (f / 30) % 13);
}

// VCO alone, held at full volume: 426 x 10 steps a second, 2,130 Hz.
inline void space_fever_vco_begin() {
    SN76477_mixer_mode_w(0, 0);
    SN76477_envelope_mode_w(0, 2);
    SN76477_enable_line_w(0, 0);
}

// ---- The cases -------------------------------------------------------------

inline std::vector<Case> tone_cases() {
    std::vector<Case> cases;
    {
        // AUDF1 0x50, AUDC1 0xAF: a pure tone at volume 15 flipping every
        // 2,268 chip clocks, 1,789,790 / 4,536 Hz.
        Script s;
        s.reg(0, 0x00, 0x50);
        s.reg(0, 0x01, 0xAF);
        Case c{"pokey-tone", "POKEY channel 1, AUDF 0x50, pure tone at volume 15: 394.6 Hz",
               {SOUND_POKEY, &tone_pokey_config}, pokey_port, s.w, 1.0};
        c.hz = 1789790.0 / 4536.0;
        cases.push_back(std::move(c));
    }
    {
        // Channel 0: AUDF 15, AUDV 15, AUDC 4 (divide by 2): the output
        // toggles every 16 ticks of the 62,800 Hz clock.
        Script s;
        s.reg(0, 0x17, 15);
        s.reg(0, 0x19, 15);
        s.reg(0, 0x15, 4);
        Case c{"tia-tone", "TIA channel 0, AUDC 4, AUDF 15 at 62,800 Hz: 1,962.5 Hz", {SOUND_TIA, &tone_tia_config},
               tia_port, s.w, 1.0};
        c.hz = 62800.0 / 32.0;
        cases.push_back(std::move(c));
    }
    {
        Case c{"tms36xx-phoenix3", "MM6221AA, Phoenix tune 3", {SOUND_TMS36XX, &tone_phoenix_config}, nullptr, {},
               21.0};
        c.begin = phoenix_tune3_begin;
        cases.push_back(std::move(c));
    }
    {
        Case c{"tms36xx-pleiads", "TMS3615, the chord list an octave up", {SOUND_TMS36XX, &tone_pleiads_config},
               nullptr, {}, 13 * 0.5};
        c.frame = pleiads_chords_frame;
        cases.push_back(std::move(c));
    }
    {
        Case c{"sn76477-vco", "SN76477 with the Space Fever record, VCO at full volume: 2,130 Hz",
               {SOUND_SN76477, &tone_space_fever_config}, nullptr, {}, 1.0};
        c.begin = space_fever_vco_begin;
        c.hz = 2130.0;
        cases.push_back(std::move(c));
    }
    {
        // Master 255 (register 0 at 254), tone 1 (register 1 at 0), volume
        // 15: at 44,100 Hz the half-period is 255 / 40 = 6, each half of the
        // square 7 samples long.
        Script s;
        s.reg(0, 0, 254);
        s.reg(0, 1, 0);
        s.reg(0, 6, 0x0F);
        Case c{"astrocade-tone", "Astrocade master 255, tone 1, volume 15: 3,150 Hz at 44,100 Hz",
               {SOUND_ASTROCADE, &tone_astrocade_config}, astrocade_port, s.w, 1.0};
        c.hz = 44100.0 / 14.0;
        cases.push_back(std::move(c));
    }
    return cases;
}

}  // namespace chipwav
