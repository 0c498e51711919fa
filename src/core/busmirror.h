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

// The handlers of a mirror row: offset o of the row answers as primary
// address BASE + (o AND MASK).
template <uint32_t BASE, uint32_t MASK = 0xFFFFFFFF>
uint32_t mirror_word_r_a24be(uint32_t offset) {
    return mirror_read_word_a24be(BASE + (offset & MASK));
}
template <uint32_t BASE, uint32_t MASK = 0xFFFFFFFF>
void mirror_word_w_a24be(uint32_t offset, uint32_t data) {
    mirror_write_word_a24be(BASE + (offset & MASK), data);
}
