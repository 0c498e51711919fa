// The Gee Bee board family (Gee Bee, Navalone, Kaitei Takara Sagashi, SOS):
// machines, input lists and handlers, for src/drivers/geebee.cpp and tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_geebee, machine_navalone, machine_kaitei, machine_sos;
extern const InputPortTemplate input_ports_geebee[], input_ports_navalone[], input_ports_kaitei[],
    input_ports_kaitein[], input_ports_sos[];

int32_t geebee_interrupt();
int32_t kaitei_interrupt();
uint32_t in_r(uint32_t offset);
uint32_t navalone_in_r(uint32_t offset);
void out6_w(uint32_t offset, uint32_t data);
void out7_w(uint32_t offset, uint32_t data);
// Lamps 1-3, counter and lockout latches.
extern int32_t geebee_lamps[3], geebee_counter, geebee_lockout;
