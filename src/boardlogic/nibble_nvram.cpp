// The 4-bit non-volatile RAM shared by several Atari boards (see the header).
// The store is kept for the program's lifetime, as the board keeps it.
#include "boardlogic/nibble_nvram.h"

#include <cstring>

#include "core/errorlog.h"
#include "core/host.h"
#include "core/nvram.h"

namespace {

uint8_t store[NIBBLE_NVRAM_BYTES] = {
#define F16 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF
    F16, F16, F16, F16, F16, F16, F16, F16
#undef F16
};

// The store byte of a window offset (modulo the store) and the shift of its
// cell: 0 for offsets 4k and 4k + 1, 4 for 4k + 2 and 4k + 3.
uint32_t index_of(uint32_t offset) { return ((offset >> 2) ^ 3) % NIBBLE_NVRAM_BYTES; }
uint32_t shift_of(uint32_t offset) { return (offset & 3) * 2; }

}  // namespace

uint32_t nibble_nvram_r(uint32_t offset) { return (store[index_of(offset)] >> shift_of(offset)) & 15; }

void nibble_nvram_w(uint32_t offset, uint32_t data) {
    const uint32_t i = index_of(offset), s = shift_of(offset);
    store[i] = static_cast<uint8_t>((store[i] & ~(15u << s)) | ((data & 15u) << s));
}

void nibble_nvram_handler(HostFile* file, int32_t read_or_write) {
    if (read_or_write) {
        if (file) host_file_write(file, store, NIBBLE_NVRAM_BYTES);
        return;
    }
    std::memset(store, 0xFF, sizeof store);
    nvram_read_exact(file, store, NIBBLE_NVRAM_BYTES);
}

const uint8_t* nibble_nvram_store() { return store; }

void nibble_nvram_reset_for_tests() { std::memset(store, 0xFF, sizeof store); }
