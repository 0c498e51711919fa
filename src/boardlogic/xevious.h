// Board logic of the Xevious board: shared RAM, interrupt enables, the custom
// I/O chip (three coin slots with programmable coinage, 8-way controls,
// explosion samples), the terrain-map reader and the bit-order conversion of
// the bootleg's ROMs. The dip-switch reader and the sub-CPU reset are
// namcoio's.
#pragma once
#include <cstdint>

#include "boardlogic/namcoio.h"

extern uint8_t* xevious_sharedram;
extern NamcoIoChip xevious_chip;
extern int32_t xevious_chip_mode;  // 0 credit mode, 1 switch mode
extern int32_t xevious_credits;
extern NamcoCoinSlot xevious_coin_slot[3];
extern uint8_t xevious_cpu0_irq_enabled, xevious_cpu1_irq_enabled, xevious_cpu2_nmi_enabled;
extern uint8_t xevious_map_latch[2];

uint32_t xevious_shared_ram_r(uint32_t offset);
void xevious_shared_ram_w(uint32_t offset, uint32_t data);
void xevious_cpu0_irq_enable_w(uint32_t offset, uint32_t data);
void xevious_cpu1_irq_enable_w(uint32_t offset, uint32_t data);
void xevious_cpu2_nmi_enable_w(uint32_t offset, uint32_t data);
int32_t xevious_cpu0_interrupt();
int32_t xevious_cpu1_interrupt();
int32_t xevious_cpu2_interrupt();

uint32_t xevious_io_command_r(uint32_t offset);
void xevious_io_command_w(uint32_t offset, uint32_t data);
uint32_t xevious_io_data_r(uint32_t offset);
void xevious_io_data_w(uint32_t offset, uint32_t data);

void xevious_map_latch_w(uint32_t offset, uint32_t data);
uint32_t xevious_map_r(uint32_t offset);
// The map reader on three given map ROMs (map 1: 0x1000, map 2: 0x2000,
// map 3: 0x1000 bytes).
uint32_t xevious_map_read(const uint8_t* map1, const uint8_t* map2, const uint8_t* map3, uint8_t l0, uint8_t l1,
                          uint32_t offset);

void xevios_init();
void xevious_machine_start();
void xevious_reset_kept_state();
