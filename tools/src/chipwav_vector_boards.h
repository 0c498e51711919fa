// chipwav's cases for the discrete sounds of the Asteroids, Asteroids Deluxe,
// Lunar Lander, Battle Zone and Red Baron boards, driven through their
// latches. Included by chipwav_cases.h.
#pragma once
#include <cstdint>
#include <vector>

#include "boardsound/asteroid.h"
#include "boardsound/bzone.h"
#include "boardsound/llander.h"
#include "boardsound/redbaron.h"

namespace chipwav {

// Address 0 picks the latch: 0 explosion, 1 thump, 2-7 the Asteroids sound
// latches 0-5, 8 the Asteroids Deluxe thrust, 9 the Lunar Lander register,
// 10 the Battle Zone latch, 11 the Red Baron latch.
inline int32_t discrete_latch = 0;

inline void discrete_port(int32_t a, int32_t data) {
    if (a == 0) {
        discrete_latch = data;
        return;
    }
    const uint32_t d = static_cast<uint32_t>(data);
    switch (discrete_latch) {
        case 0: asteroid_explosion_w(0, d); break;
        case 1: asteroid_thump_w(0, d); break;
        case 8: astdelux_thrust_w(0, d); break;
        case 9: llander_sound_w(0, d); break;
        case 10: bzone_sound_w(0, d); break;
        case 11: redbaron_sound_w(0, d); break;
        default: asteroid_sound_latch_w(static_cast<uint32_t>(discrete_latch - 2), d); break;
    }
}

inline void discrete_begin() {
    asteroid_sound_reset_for_tests();
    llander_sound_reset_for_tests();
    bzone_sound_reset_for_tests();
    redbaron_sound_reset_for_tests();
}

inline std::vector<Case> vector_board_cases() {
    std::vector<Case> cases;
    {
        // Thump latch 0x10: the output toggles 111 times a second.
        Script s;
        s.reg(0, 1, 0x10);
        Case c{"asteroid-thump", "Asteroids thump, latch 0x10: toggles 111 times a second (55.5 Hz)",
               {SOUND_CUSTOM, &asteroid_custom_interface}, discrete_port, s.w, 1.0};
        c.begin = discrete_begin;
        c.hz = 111.0 / 2.0;
        cases.push_back(std::move(c));
    }
    {
        // Explosion at full volume with the slowest noise clock, then silent
        // volume bits for the second half.
        Script s;
        s.reg(0, 0, 0xBC);
        s.reg(0.5, 0, 0x80);
        Case c{"asteroid-explosion", "Asteroids explosion at volume 15 for 0.5 s, then volume 0",
               {SOUND_CUSTOM, &asteroid_custom_interface}, discrete_port, s.w, 1.0};
        c.begin = discrete_begin;
        cases.push_back(std::move(c));
    }
    {
        Script s;
        s.reg(0, 8, 0x00);  // thrust on (the latch is inverted)
        Case c{"astdelux-thrust", "Asteroids Deluxe thrust noise", {SOUND_CUSTOM, &astdelux_custom_interface},
               discrete_port, s.w, 1.0};
        c.begin = discrete_begin;
        cases.push_back(std::move(c));
    }
    {
        Script s;
        s.reg(0, 9, 0x10);
        Case c{"llander-tone3k", "Lunar Lander 3 kHz tone", {SOUND_CUSTOM, &llander_custom_interface}, discrete_port,
               s.w, 1.0};
        c.begin = discrete_begin;
        c.hz = 3000.0;
        cases.push_back(std::move(c));
    }
    {
        // Engine on at the fast speed, the output enabled.
        Script s;
        s.reg(0, 10, 0xB0);
        Case c{"bzone-engine", "Battle Zone engine, fast", {SOUND_CUSTOM, &bzone_custom_interface}, discrete_port, s.w,
               1.0};
        c.begin = discrete_begin;
        cases.push_back(std::move(c));
    }
    {
        // Squeal alone: the wave rises from about 284 Hz to 454 Hz over a
        // second, then holds.
        Script s;
        s.reg(0, 11, 0x02);
        Case c{"redbaron-squeal", "Red Baron squeal, rising for a second", {SOUND_CUSTOM, &redbaron_custom_interface},
               discrete_port, s.w, 1.5};
        c.begin = discrete_begin;
        cases.push_back(std::move(c));
    }
    return cases;
}

}  // namespace chipwav
