// Board logic of the Major Havoc board: the alpha processor's paged RAM and
// program ROM, the one-byte links between the alpha and gamma processors
// with their four handshake flags, the gamma's 1.6 ms interrupt timer and
// its mirrored RAM, and the gamma's non-volatile RAM.
#pragma once
#include <cstdint>

struct HostFile;

void mhavoc_ram_bank_w(uint32_t offset, uint32_t data);
void mhavoc_rom_bank_w(uint32_t offset, uint32_t data);
void mhavoc_alpha_write_w(uint32_t offset, uint32_t data);
uint32_t mhavoc_alpha_read_r(uint32_t offset);
uint32_t mhavoc_alpha_in0_r(uint32_t offset);
void mhavoc_alpha_out_w(uint32_t offset, uint32_t data);
void mhavoc_gamma_write_w(uint32_t offset, uint32_t data);
uint32_t mhavoc_gamma_read_r(uint32_t offset);
uint32_t mhavoc_gamma_in1_r(uint32_t offset);
void mhavoc_gamma_led_w(uint32_t offset, uint32_t data);
void mhavoc_gamma_irq_ack_w(uint32_t offset, uint32_t data);
void mhavoc_machine_init();

// The gamma's 2 KB at 0x0800, mirrored up to 0x1FFF (the base output of its
// write-map row).
extern uint8_t* mhavoc_gamma_ram;
uint32_t mhavoc_gamma_ram_r(uint32_t offset);
void mhavoc_gamma_ram_w(uint32_t offset, uint32_t data);

// The gamma's non-volatile RAM (the base and size outputs of its row).
extern uint8_t* mhavoc_nvram;
extern int32_t mhavoc_nvram_size;
void mhavoc_nvram_handler(HostFile* file, int32_t read_or_write);

// Tests: the link state, and its reset.
struct MhavocLink {
    uint8_t command, reply;
    int32_t alpha_data, gamma_read, gamma_data, alpha_read, player2;
};
MhavocLink mhavoc_link();
void mhavoc_board_reset_for_tests();
