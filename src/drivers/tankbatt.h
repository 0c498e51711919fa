// The Tank Battalion board: machine, input list and handlers, for
// src/drivers/tankbatt.cpp and tests.
#pragma once
#include "core/driver.h"
#include "core/inptport.h"

extern MachineDescription machine_tankbatt;
extern const InputPortTemplate input_ports_tankbatt[];

// Set together by a write to 0x0C0A; the NMI enable also by 0x0C0F. They
// carry over between games.
extern int32_t tankbatt_sound_enable, tankbatt_nmi_enable;
void tankbatt_reset_for_test();

int32_t tankbatt_interrupt();
uint32_t tankbatt_in0_r(uint32_t offset);
uint32_t tankbatt_in1_r(uint32_t offset);
uint32_t tankbatt_dsw_r(uint32_t offset);
void tankbatt_nmi_disable_w(uint32_t offset, uint32_t data);
void tankbatt_nmi_enable_w(uint32_t offset, uint32_t data);
void tankbatt_engine_w(uint32_t offset, uint32_t data);
void tankbatt_fire_w(uint32_t offset, uint32_t data);
void tankbatt_explosion_w(uint32_t offset, uint32_t data);
