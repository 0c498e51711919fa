// The 64-byte EAROM. To read a cell the game writes any value to the latch
// window at the cell's address, a control value with bit 0 set, then reads
// the data register; to write one it writes the value to the latch window and
// a control value with bits 2 and 3 set. Other control bits do nothing.
//
// The device, its latches and its file are shared by every board (one EAROM
// per machine) and kept from one game to the next; the non-volatile RAM load
// sets the contents at every start. The file is exactly 64 bytes; a file of
// another length is ignored (logged) and the EAROM starts cleared, as without
// one, so no bytes of the previous game survive past a short read.
#include "boardlogic/earom.h"

#include <cstring>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/nvram.h"

namespace {

uint8_t earom[EAROM_SIZE] = {};
uint32_t address_latch = 0;
uint32_t data_latch = 0;

}  // namespace

void earom_latch_w(uint32_t offset, uint32_t data) {
    logerror("write earom: %02x:%02x\n", offset, data);
    address_latch = offset & (EAROM_SIZE - 1);
    data_latch = data;
}

void earom_control_w(uint32_t offset, uint32_t data) {
    logerror("earom ctrl: %02x:%02x\n", offset, data);
    if (data & 0x01) data_latch = earom[address_latch];
    if ((data & 0x0C) == 0x0C) {
        earom[address_latch] = static_cast<uint8_t>(data_latch);
        logerror("    written %02x:%02x\n", address_latch, data_latch & 0xFF);
    }
}

uint32_t earom_data_r(uint32_t offset) {
    logerror("read earom: %02x(%02x):%02x\n", address_latch, offset, data_latch);
    return data_latch;
}

void earom_nvram_handler(HostFile* file, int32_t read_or_write) {
    if (read_or_write) {
        if (file) host_file_write(file, earom, EAROM_SIZE);
        return;
    }
    if (nvram_read_exact(file, earom, EAROM_SIZE)) return;
    std::memset(earom, 0, sizeof earom);
}

const uint8_t* earom_contents() { return earom; }

void earom_reset_for_tests() {
    std::memset(earom, 0, sizeof earom);
    address_latch = 0;
    data_latch = 0;
}
