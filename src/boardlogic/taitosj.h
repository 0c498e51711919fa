// Board logic of the Taito SJ system: the program bank, the sound command
// with its maskable NMI, the graphics-ROM reader, the collision registers and
// the latch through which the 68705 talks to the main Z80 and reaches its
// memory.
#pragma once
#include <cstdint>

// The graphics-ROM pointer (two bytes of main RAM, low byte first), the
// collision registers and the sound NMI mask.
extern uint8_t* taitosj_gfxpointer;
extern uint8_t taitosj_collision_reg[4];
extern int32_t taitosj_sndnmi_disable;

void taitosj_bankswitch_w(uint32_t offset, uint32_t data);
void taitosj_machine_init();
void taitosj_soundcommand_w(uint32_t offset, uint32_t data);
void taitosj_sndnmi_msk_w(uint32_t offset, uint32_t data);
uint32_t taitosj_gfxrom_r(uint32_t offset);
uint32_t taitosj_collision_reg_r(uint32_t offset);
void taitosj_collision_reset_w(uint32_t offset, uint32_t data);

// The 68705 link.
struct TaitosjMcuLink {
    uint8_t to_z80 = 0, from_z80 = 0;
    uint8_t port_a_in = 0, port_a_out = 0;
    uint16_t address = 0;
    int32_t zready = 0, zaccept = 0;
};
extern TaitosjMcuLink taitosj_mcu;

uint32_t taitosj_mcu_data_r(uint32_t offset);
void taitosj_mcu_data_w(uint32_t offset, uint32_t data);
uint32_t taitosj_mcu_status_r(uint32_t offset);
uint32_t taitosj_68705_portA_r(uint32_t offset);
void taitosj_68705_portA_w(uint32_t offset, uint32_t data);
uint32_t taitosj_68705_portB_r(uint32_t offset);
void taitosj_68705_portB_w(uint32_t offset, uint32_t data);
uint32_t taitosj_68705_portC_r(uint32_t offset);

// Test hook: the sound NMI mask, collision registers and link back to their
// program-start values.
void taitosj_reset_for_test();
