// An I8039 program for the boards whose sound CPU hands a command from a
// latch to a DAC: it optionally writes port 2 (where a board keeps its
// interrupt enable), enables the external interrupt and idles; the
// interrupt routine reads the command (MOVX from the port R0 names, 0) and
// writes it to the DAC on port 1.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "mcs48_emitter.h"

namespace vt {

// port2 < 0: port 2 is left alone.
inline std::vector<uint8_t> i8039_command_to_dac_program(int port2 = -1) {
    Mcs48Emitter e;
    e.jmp("main");
    e.org(0x03);
    e.at(mcs48::MOVX_A_AT, 0);
    e.outl_p1();
    e.op(mcs48::RETR);
    e.org(0x10);
    e.label("main");
    if (port2 >= 0) {
        e.mov_a(static_cast<uint8_t>(port2));
        e.outl_p2();
    }
    e.mov_r(0, 0x00);
    e.op(mcs48::EN_I);
    e.label("idle");
    e.jmp("idle");
    return e.image();
}

// The DAC's output of a run (11,025 Hz, 184 samples a frame) whose board got
// command 0x40 at frame 3 and 0xC0 at frame 8 through the program above:
// silent at first, then a steady level for each command, the second three
// times the first (the DAC gives value x 257 / 2). With the interrupt's gate
// shut (`delivered` false) nothing sounds.
inline void expect_commands_on_dac(const std::vector<int16_t>& pcm, int32_t rate, bool delivered = true) {
    ASSERT_EQ(rate, 11025);
    ASSERT_GT(pcm.size(), 184u * 13);
    auto level = [&](size_t from_frame, size_t to_frame) {
        const int16_t v = pcm[184 * from_frame];
        for (size_t i = 184 * from_frame; i < 184 * to_frame; i++) EXPECT_EQ(pcm[i], v) << i;
        return v;
    };
    EXPECT_EQ(level(0, 2), 0);
    const int first = level(5, 7), second = level(10, 13);
    if (!delivered) {
        EXPECT_EQ(first, 0);
        EXPECT_EQ(second, 0);
        return;
    }
    EXPECT_GT(first, 100);
    EXPECT_NEAR(second, 3.0 * first, 3);
}

}  // namespace vt
