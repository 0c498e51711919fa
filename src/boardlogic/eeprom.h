// Serial EEPROM: a small settings memory driven through three lines (reset,
// clock, data in) and read through one (data out). Commands arrive as bit
// strings; the board's EepromInterface gives their spelling and the widths of
// address and data. One chip per machine; its memory image is kept in the
// game's non-volatile RAM file by the board's nvram routine.
#pragma once
#include <cstdint>

struct HostFile;

struct EepromInterface {
    int32_t address_bits;    // address bits after a read, write or erase command
    int32_t data_bits;       // 8 or 16
    const char* cmd_read;    // "0"/"1" per bit, first bit first; null: never matched
    const char* cmd_write;
    const char* cmd_erase;
    const char* cmd_lock;
    const char* cmd_unlock;  // when present the chip starts locked
};

constexpr int EEPROM_MEMORY_SIZE = 256;

// Stores the interface and starts the chip: reset and clock lines asserted,
// the used part of the memory filled with 0xFF. An interface whose image
// would not fit the cell array (or has an unusable width) is refused: false,
// logged, and the chip is left without an interface (it then reads 1s and
// takes no commands).
bool EEPROM_setup(const EepromInterface* intf);
void EEPROM_latch_data_bit(int32_t level);
void EEPROM_drive_reset_line(int32_t level);   // 0 clear, non-zero asserted
void EEPROM_drive_clock_line(int32_t level);   // 0 clear, 1 asserted, 3 pulse
int32_t EEPROM_output_bit();
// The memory image: 2^address_bits x data_bits / 8 bytes, no header. Return
// the byte counts read or written. A file is taken only whole: one of another
// length leaves the cells as they are and is kept as "<name>.bad" at the save.
int32_t EEPROM_fill_from_file(HostFile* file);
int32_t EEPROM_store_to_file(HostFile* file);

// Size of the memory image of the current interface (0 without one).
int32_t EEPROM_image_size();
// The cell array, for board code and tests.
uint8_t* EEPROM_memory();
