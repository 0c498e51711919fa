// Serial EEPROM.
//
// Covers the serial protocol (read, write, erase, lock, unlock commands as
// configured bit strings), the shift-out of a read cell, and the memory image.
// Leaves out write timing: a write or erase takes effect at once.
#include "boardlogic/eeprom.h"

#include <cstring>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/nvram.h"

namespace {

// With 8 address and 16 data bits, a write command has 5 of these 29 characters left for its own
// string; a longer one could never match.
constexpr int SERIAL_BUFFER_LENGTH = 29;

// The state of the one chip. The three lines keep their last driven level here, because the clock
// handler needs the previous level to find an edge and the reset level to decide whether the edge
// counts.
struct EepromState {
    const EepromInterface* intf = nullptr;
    uint8_t memory[EEPROM_MEMORY_SIZE] = {};
    // The extra character holds the terminating zero, so the buffer can be logged as a string at
    // any fill.
    char serial_buffer[SERIAL_BUFFER_LENGTH + 1] = {};
    int32_t serial_count = 0;
    int32_t latch = 0;
    int32_t reset_line = 1;
    int32_t clock_line = 1;
    int32_t sending = 0;
    uint32_t data_out = 0;
    int32_t locked = 0;
};

EepromState chip;

// Bytes in the image, or -1 for widths the chip cannot have. 6 address bits with 16 data bits give
// 64 * 16 / 8 = 128; 8 with 16 give 512, which passes here and is refused by EEPROM_setup.
int32_t image_size(const EepromInterface* intf) {
    if (!intf || intf->address_bits < 0 || intf->address_bits > 8) return -1;
    if (intf->data_bits != 8 && intf->data_bits != 16) return -1;
    return (1 << intf->address_bits) * intf->data_bits / 8;
}

// The `count` bit characters at `first` as a number, first one highest.
uint32_t bits_value(int first, int count) {
    uint32_t v = 0;
    for (int i = 0; i < count; i++) v = (v << 1) | (chip.serial_buffer[first + i] == '1' ? 1u : 0u);
    return v;
}

// A command matches when the count is its length plus `operand_bits` and the
// buffer starts with it.
bool matches(const char* cmd, int operand_bits, int* length) {
    if (!cmd) return false;
    int n = static_cast<int>(std::strlen(cmd));
    // The exact count keeps a command from firing before its last operand bit has arrived.
    if (chip.serial_count != n + operand_bits) return false;
    if (std::strncmp(chip.serial_buffer, cmd, static_cast<size_t>(n)) != 0) return false;
    *length = n;
    return true;
}

uint32_t read_cell(uint32_t address) {
    // 16-bit cells lie high byte first in the image, whatever the host's byte order; write_cell
    // must keep the same order or saved files would read back swapped.
    if (chip.intf->data_bits == 16) return chip.memory[2 * address] * 256u + chip.memory[2 * address + 1];
    return chip.memory[address];
}

void write_cell(uint32_t address, uint32_t value) {
    if (chip.intf->data_bits == 16) {
        chip.memory[2 * address] = static_cast<uint8_t>(value >> 8);
        chip.memory[2 * address + 1] = static_cast<uint8_t>(value);
    } else {
        chip.memory[address] = static_cast<uint8_t>(value);
    }
}

// Drops a half-received command and ends a read. The cells and the lock state survive.
void EEPROM_reset_serial() {
    if (chip.serial_count) logerror("EEPROM reset, buffer = %s\n", chip.serial_buffer);
    chip.serial_count = 0;
    chip.serial_buffer[0] = 0;
    chip.sending = 0;
}

// Appends one bit, then tests the whole buffer against each command. A match carries the command
// out and empties the buffer; otherwise the bits wait for more. Once 29 bits have gathered without
// a match, further ones are dropped until the reset line is asserted.
void EEPROM_shift_in_bit(int32_t bit) {
    if (chip.serial_count >= SERIAL_BUFFER_LENGTH) {
        logerror("error: EEPROM serial buffer overflow\n");
        return;
    }
    chip.serial_buffer[chip.serial_count++] = bit ? '1' : '0';
    chip.serial_buffer[chip.serial_count] = 0;
    if (!chip.intf) return;

    const EepromInterface& in = *chip.intf;
    const int ab = in.address_bits;
    int n = 0;
    // With a read command "0110" and 6 address bits, this matches at the tenth bit: n is 4 and the
    // address is characters 4 to 9.
    if (matches(in.cmd_read, ab, &n)) {
        uint32_t address = bits_value(n, ab);
        chip.data_out = read_cell(address);
        // From here clock edges shift data out instead of in, until the reset line is asserted; a
        // new command cannot start before that.
        chip.sending = 1;
        chip.serial_count = 0;
        logerror("EEPROM read %04x from address %02x\n", chip.data_out, address);
    } else if (matches(in.cmd_erase, ab, &n)) {
        uint32_t address = bits_value(n, ab);
        logerror("EEPROM erase address %02x\n", address);
        // A locked chip still consumes the command; only the cell is left alone.
        if (!chip.locked)
            write_cell(address, 0);
        else
            logerror("Error: EEPROM is locked\n");
        chip.serial_count = 0;
    } else if (matches(in.cmd_write, ab + in.data_bits, &n)) {
        uint32_t address = bits_value(n, ab);
        uint32_t value = bits_value(n + ab, in.data_bits);
        logerror("EEPROM write %04x to address %02x\n", value, address);
        if (!chip.locked)
            write_cell(address, value);
        else
            logerror("Error: EEPROM is locked\n");
        chip.serial_count = 0;
    } else if (matches(in.cmd_lock, 0, &n)) {
        logerror("EEPROM lock\n");
        chip.locked = 1;
        chip.serial_count = 0;
    } else if (matches(in.cmd_unlock, 0, &n)) {
        logerror("EEPROM unlock\n");
        chip.locked = 0;
        chip.serial_count = 0;
    }
    if (chip.serial_count == 0) chip.serial_buffer[0] = 0;
}

}  // namespace

// Keeps the pointer, not a copy, so the interface must outlive its use by the chip. On refusal
// size becomes 0 and the cells are not filled.
bool EEPROM_setup(const EepromInterface* intf) {
    int32_t size = image_size(intf);
    if (size < 0 || size > EEPROM_MEMORY_SIZE) {
        logerror("EEPROM interface refused: its image does not fit %d bytes\n", EEPROM_MEMORY_SIZE);
        chip.intf = nullptr;
        size = 0;
    } else {
        chip.intf = intf;
    }
    std::memset(chip.memory, 0xFF, static_cast<size_t>(size));
    chip.serial_count = 0;
    chip.serial_buffer[0] = 0;
    chip.latch = 0;
    chip.reset_line = 1;
    chip.clock_line = 1;
    chip.sending = 0;
    // A chip without an unlock command starts open, since nothing could ever unlock it.
    chip.locked = (chip.intf && chip.intf->cmd_unlock) ? 1 : 0;
    return chip.intf != nullptr;
}

void EEPROM_latch_data_bit(int32_t level) { chip.latch = level; }

// Acts on the level, not on an edge: each call with a non-zero level clears the serial state
// again, and 0 merely lets clock edges through.
void EEPROM_drive_reset_line(int32_t level) {
    chip.reset_line = level;
    if (level) EEPROM_reset_serial();
}

void EEPROM_drive_clock_line(int32_t level) {
    // A pulse (3) counts as an edge whatever came before. Level 1 counts only after a 0, so
    // repeating 1, or sending 1 after a pulse, does nothing.
    bool edge = level == 3 || (level != 0 && chip.clock_line == 0);
    if (edge && chip.reset_line == 0) {
        // Doubling moves the next lower bit into the place EEPROM_output_bit reads, and the 1s
        // added below make the output stay at 1 once the cell is used up.
        if (chip.sending)
            chip.data_out = chip.data_out * 2 + 1;
        else
            EEPROM_shift_in_bit(chip.latch);
    }
    chip.clock_line = level;
}

int32_t EEPROM_output_bit() {
    if (!chip.sending || !chip.intf) return 1;
    // Reads the bit just above the cell's width, so a 0 comes before the first clock. An 8-bit
    // cell of 0xA5 gives 0, then after each clock 1, 0, 1, 0, 0, 1, 0, 1, and 1s from then on.
    return static_cast<int32_t>((chip.data_out >> chip.intf->data_bits) & 1);
}

int32_t EEPROM_image_size() { return chip.intf ? image_size(chip.intf) : 0; }

uint8_t* EEPROM_memory() { return chip.memory; }

int32_t EEPROM_fill_from_file(HostFile* file) {
    const int32_t size = EEPROM_image_size();
    return size > 0 && nvram_read_exact(file, chip.memory, size) ? size : 0;
}

int32_t EEPROM_store_to_file(HostFile* file) {
    int32_t size = EEPROM_image_size();
    if (!file || size <= 0) return 0;
    return host_file_write(file, chip.memory, size);
}
