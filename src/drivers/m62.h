// The Irem M62 machines and their main-board handlers, for the game entries
// of src/drivers/m62.cpp and for tests.
#pragma once
#include <cstdint>

#include "core/driver.h"
#include "core/inptport.h"

// Declares what the Irem M62 games and the tests need from the driver: ten machine descriptions,
// one input list and the main-board handlers. The handlers share two signatures, so their
// addresses fit into map tables: a write takes an offset and a data value, and a read takes an
// offset and returns the value. The file holds declarations only and keeps no state of its own.
extern MachineDescription machine_kungfum;
extern MachineDescription machine_battroad;
extern MachineDescription machine_ldrun;
extern MachineDescription machine_ldrun2;
extern MachineDescription machine_ldrun3;
extern MachineDescription machine_ldrun4;
extern MachineDescription machine_lotlot;
extern MachineDescription machine_kidniki;
extern MachineDescription machine_spelunkr;
extern MachineDescription machine_spelunk2;
// Declared without a bound, so sizeof cannot give its length here.
extern const InputPortTemplate input_ports_kungfum[];

void m62_flipscreen_w(uint32_t offset, uint32_t data);
void kungfum_scroll_low_w(uint32_t offset, uint32_t data);
void kungfum_scroll_high_w(uint32_t offset, uint32_t data);
void m62_scroll_x_w(uint32_t offset, uint32_t data);
void m62_scroll_y_w(uint32_t offset, uint32_t data);
void battroad_scroll_w(uint32_t offset, uint32_t data);
void ldrun3_vscroll_w(uint32_t offset, uint32_t data);
void ldrun4_hscroll_w(uint32_t offset, uint32_t data);
void kidniki_text_vscroll_w(uint32_t offset, uint32_t data);
void kidniki_background_bank_w(uint32_t offset, uint32_t data);
void spelunkr_palbank_w(uint32_t offset, uint32_t data);
void spelunk2_gfxport_w(uint32_t offset, uint32_t data);
uint32_t ldrun3_c800_r(uint32_t offset);
uint32_t ldrun3_cc00_r(uint32_t offset);
void m62_bankswitch_w(uint32_t offset, uint32_t data);
void ldrun4_bankswitch_w(uint32_t offset, uint32_t data);
void spelunkr_bankswitch_w(uint32_t offset, uint32_t data);
void spelunk2_bankswitch_w(uint32_t offset, uint32_t data);
void ldrun2_bankswitch_w(uint32_t offset, uint32_t data);
// This is the only bank switch declared here with a read handler beside its write handler.
uint32_t ldrun2_bankswitch_r(uint32_t offset);
