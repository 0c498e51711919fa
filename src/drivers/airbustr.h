// The Air Buster board's machine, input list and the 16x16 4-bit layout
// (four 8x8 quarters of packed nibbles) other boards reuse.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

struct GraphicsLayout;

extern MachineDescription machine_airbustr;
extern const InputPortTemplate input_ports_airbustr[];
// 16x16, 4 bits a pixel as packed nibbles, 128 bytes an element: quarters
// left-top, right-top, left-bottom, right-bottom.
extern const GraphicsLayout layout_16x16x4_quarters_lr;
