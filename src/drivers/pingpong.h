// The Ping Pong machine and input list, for the game entry of
// src/drivers/pingpong.cpp and for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_pingpong;
extern const InputPortTemplate input_ports_pingpong[];
extern uint8_t* pingpong_int_enable;  // the RAM byte at 0xA000: bit 2 IRQ, bit 3 NMI

int32_t pingpong_frame_interrupt();
