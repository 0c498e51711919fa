// Twin 16 machines, input ports and game entries (for tests).
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

// Declares without defining them the machines, input lists and game entries of this driver; the
// input arrays have no length here, so an includer cannot take their sizeof.
extern MachineDescription machine_devilw, machine_vulcan, machine_cuebrick, machine_fround;
extern const InputPortTemplate input_ports_devilw[], input_ports_darkadv[], input_ports_vulcan[],
    input_ports_gradius2[], input_ports_cuebrick[], input_ports_fround[], input_ports_miaj[];
extern const GameEntry driver_devilw, driver_majuu, driver_darkadv, driver_vulcan, driver_gradius2, driver_grdius2a,
    driver_grdius2b, driver_cuebrick, driver_fround, driver_hpuncher, driver_miaj;
