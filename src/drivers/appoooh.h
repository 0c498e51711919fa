// The Appoooh, Bank Panic and Dottori Kun machines and input lists, for the
// game entries of src/drivers/appoooh.cpp, bankp.cpp and dotrikun.cpp and
// for tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_appoooh;
extern MachineDescription machine_bankp;
extern MachineDescription machine_dotrikun;
extern const InputPortTemplate input_ports_appoooh[];
extern const InputPortTemplate input_ports_bankp[];
extern const InputPortTemplate input_ports_dotrikun[];

void appoooh_adpcm_w(uint32_t offset, uint32_t data);
void appoooh_adpcm_vclk(int32_t chip);
// The ADPCM reader: the next byte's offset in the sample ROM (-1 when
// idle), the byte whose low nibble is still to go (-1 when none) and the
// last nibble given to the chip.
struct AppooohAdpcm {
    int32_t position, pending, last_nibble;
};
AppooohAdpcm appoooh_adpcm_state();

void dotrikun_color_w(uint32_t offset, uint32_t data);
void dotrikun_videoram_w(uint32_t offset, uint32_t data);
void dotrikun_draw_screen(Bitmap* bitmap, int32_t full_refresh);
