// The 4-bit non-volatile RAM of Quantum, Food Fight and Aztarac: 256 cells
// of four bits, two cells to a byte of a 128-byte store. The board reaches
// it on the low nibble of every word; the word at byte offset 4k keeps its
// cell in the low half of store byte k XOR 3, the word at 4k + 2 in the
// high half, so each group of four file bytes is in reverse order of the
// cells' addresses. A larger window repeats the 128 bytes.
#pragma once
#include <cstdint>

struct HostFile;

constexpr int32_t NIBBLE_NVRAM_BYTES = 128;

uint32_t nibble_nvram_r(uint32_t offset);
void nibble_nvram_w(uint32_t offset, uint32_t data);
// Write: the 128 bytes to the file. Read: 128 bytes from a file of exactly
// that size (another size is ignored with a log line); otherwise every byte
// 0xFF.
void nibble_nvram_handler(HostFile* file, int32_t read_or_write);

// The store, for tests, and a test-only return to the fresh state (0xFF).
const uint8_t* nibble_nvram_store();
void nibble_nvram_reset_for_tests();
