// Address mirrors made by handlers: a handler row standing for a range that
// answers again elsewhere makes its access again at the primary address,
// through the active CPU's map, so RAM, banks and handlers there all answer
// as they do at home.
#pragma once
#include <cstdint>

// The 24-bit big-endian bus. The read returns the word at `address` (even).
// The write takes a word handler's data: the value with its keep-mask in the
// upper half (a whole word, one byte, or the kept bits merged).
uint32_t mirror_read_word_a24be(uint32_t address);
void mirror_write_word_a24be(uint32_t address, uint32_t data);
