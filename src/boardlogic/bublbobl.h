// Board logic of the Bubble Bobble and Tokio boards: the RAM shared by the
// main and sub CPUs, the ROM banks, the sound CPU's NMI gate, and the
// 68705's link to the main CPU (it reads the inputs for it, fills a shared
// page and raises its interrupt).
#pragma once
#include <cstdint>

extern uint8_t* bublbobl_sharedram;     // 6 KB, main and sub CPU
extern uint8_t* bublbobl_mcu_sharedram;  // 256 bytes, main CPU and 68705
extern int32_t bublbobl_sound_nmi_enable;
extern int32_t bublbobl_sound_nmi_pending;

uint32_t bublbobl_sharedram_r(uint32_t offset);
void bublbobl_sharedram_w(uint32_t offset, uint32_t data);
uint32_t bublbobl_mcu_sharedram_r(uint32_t offset);
void bublbobl_mcu_sharedram_w(uint32_t offset, uint32_t data);
void bublbobl_bankswitch_w(uint32_t offset, uint32_t data);
void tokio_bankswitch_w(uint32_t offset, uint32_t data);
void tokio_nmitrigger_w(uint32_t offset, uint32_t data);
uint32_t tokio_fake_r(uint32_t offset);

void bublbobl_sound_command_w(uint32_t offset, uint32_t data);
void bublbobl_sh_nmi_enable_w(uint32_t offset, uint32_t data);
void bublbobl_sh_nmi_disable_w(uint32_t offset, uint32_t data);
void bublbobl_sound_irq(int32_t state);

int32_t bublbobl_mcu_interrupt();
uint32_t bublbobl_68705_portA_r(uint32_t offset);
void bublbobl_68705_portA_w(uint32_t offset, uint32_t data);
uint32_t bublbobl_68705_portB_r(uint32_t offset);
void bublbobl_68705_portB_w(uint32_t offset, uint32_t data);
void bublbobl_68705_ddrA_w(uint32_t offset, uint32_t data);
void bublbobl_68705_ddrB_w(uint32_t offset, uint32_t data);

void boblbobl_game_init();
// Clears the sound NMI flags and the 68705 latches, which a machine reset
// keeps (for tests).
void bublbobl_reset_state();
