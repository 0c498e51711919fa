// Return of the Jedi board logic: the banked program ROM, the analog stick
// through its axis multiplexer, the one-byte latches and flags between the
// main and sound CPUs, the sound CPU's reset line, the speech chip's latch
// and strobe, and the 256 bytes of battery RAM.
#pragma once
#include <cstdint>

struct HostFile;

constexpr int JEDI_NV_SIZE = 256;
extern uint8_t* jedi_nvram;  // 0x0800-0x08FF
extern uint8_t jedi_link_flags;

uint32_t jedi_stick_r(uint32_t offset);
void jedi_stick_select_w(uint32_t offset, uint32_t data);
uint32_t jedi_main_status_r(uint32_t offset);
void jedi_to_audio_w(uint32_t offset, uint32_t data);
uint32_t jedi_from_main_r(uint32_t offset);
void jedi_to_main_w(uint32_t offset, uint32_t data);
uint32_t jedi_from_audio_r(uint32_t offset);
uint32_t jedi_link_flags_r(uint32_t offset);
void jedi_audio_reset_w(uint32_t offset, uint32_t data);
void jedi_speech_port_w(uint32_t offset, uint32_t data);
uint32_t jedi_speech_busy_r(uint32_t offset);
void jedi_rom_page_w(uint32_t offset, uint32_t data);
void jedi_nvram_handler(HostFile* file, int32_t read_or_write);

// Tests: the link, stick axis and speech latch back to zero.
void jedi_board_reset_for_tests();
