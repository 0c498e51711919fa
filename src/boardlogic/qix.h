// Qix board logic: the data and video 6809s sharing 1 KB and interrupting
// each other, six PIAs joining them with the inputs and the 6802 sound CPU,
// the sound CPU's hand-shake, the 68705's ports and coin control, Zoo
// Keeper's video-CPU ROM bank and the 1 KB non-volatile RAM.
#pragma once
#include <cstdint>

struct HostFile;

extern uint8_t* qix_sharedram;
extern uint8_t* qix_nvram;
extern int32_t qix_nvram_size;

uint32_t qix_sharedram_r(uint32_t offset);
void qix_sharedram_w(uint32_t offset, uint32_t data);
void qix_video_firq_w(uint32_t offset, uint32_t data);
void qix_data_firq_w(uint32_t offset, uint32_t data);
void qix_pia_0_w(uint32_t offset, uint32_t data);
uint32_t qix_scanline_r(uint32_t offset);
void zookeep_bankswitch_w(uint32_t offset, uint32_t data);
void qix_nvram_io(HostFile* file, int32_t read_or_write);

void qix_machine_init();
void qix_mcu_machine_init();
void zookeep_machine_init();

uint32_t qix_mcu_porta_r(uint32_t offset);
uint32_t qix_mcu_portb_r(uint32_t offset);
uint32_t qix_mcu_portc_r(uint32_t offset);
void qix_mcu_porta_w(uint32_t offset, uint32_t data);
void qix_mcu_portb_w(uint32_t offset, uint32_t data);
void qix_mcu_portc_w(uint32_t offset, uint32_t data);
void qix_mcu_ddra_w(uint32_t offset, uint32_t data);
void qix_mcu_ddrb_w(uint32_t offset, uint32_t data);
void qix_mcu_ddrc_w(uint32_t offset, uint32_t data);

// The MCU latches survive resets; tests start each run from zero.
void qix_reset_mcu_latches();
