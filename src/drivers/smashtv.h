// The Midway TMS34010 boards' machine descriptions and input lists, for the
// tests and the benchmark.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_wms_smashtv;
extern MachineDescription machine_wms_mkla;
// Machines whose games refuse for want of their files; run by test-only entries.
extern MachineDescription machine_wms_trog;
extern MachineDescription machine_wms_term2;
extern MachineDescription machine_wms_narc;
extern const InputPortTemplate input_ports_narc[];
extern MachineDescription machine_wms_mk;
extern MachineDescription machine_wms_mk2;
extern const InputPortTemplate input_ports_mk[];
extern const InputPortTemplate input_ports_mk2[];
extern const InputPortTemplate input_ports_trog[];
extern const InputPortTemplate input_ports_strkforc[];
extern const InputPortTemplate input_ports_mkla[];
extern const InputPortTemplate input_ports_term2[];
extern const InputPortTemplate input_ports_nbajam[];
extern const InputPortTemplate input_ports_smashtv[];
