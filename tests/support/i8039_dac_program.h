// An I8039 program for the boards whose sound CPU hands a command from a
// latch to a DAC: it optionally writes port 2 (where a board keeps its
// interrupt enable), enables the external interrupt and idles; the
// interrupt routine reads the command (MOVX from the port R0 names, 0) and
// writes it to the DAC on port 1.
#pragma once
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

}  // namespace vt
