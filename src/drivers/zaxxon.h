// The machines and input lists of the Zaxxon and Congo Bongo families, for
// their game entries and for tests that build entries of their own.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_zaxxon;
extern MachineDescription machine_futspy;
extern MachineDescription machine_razmataz;
extern MachineDescription machine_congo;
extern const GraphicsDecodeEntry zaxxon_gfxdecodeinfo[];
extern const GraphicsDecodeEntry congo_gfxdecodeinfo[];
extern const InputPortTemplate input_ports_zaxxon[];
extern const InputPortTemplate input_ports_futspy[];
extern const InputPortTemplate input_ports_razmataz[];
extern const InputPortTemplate input_ports_congo[];
extern const InputPortTemplate input_ports_tiptop[];
