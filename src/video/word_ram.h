// Word RAM of the 16-bit boards as their video reads and writes it: host-order
// words reached by byte offset, a word write carrying a keep-mask in its upper
// half (the word buses' write data). Offsets past the block read 0 and drop
// their writes.
#pragma once
#include <cstdint>
#include <cstring>

// The word at a byte offset (bit 0 ignored); 0 past the block or without one.
inline uint16_t word_ram_get(const uint8_t* base, uint32_t size, uint32_t offset) {
    offset &= ~1u;
    if (!base || offset + 2 > size) return 0;
    uint16_t w;
    std::memcpy(&w, base + offset, 2);
    return w;
}

// Word `index` of a block (0 past it).
inline uint16_t word_ram_index(const uint8_t* base, uint32_t size, uint32_t index) {
    return index < size / 2 ? word_ram_get(base, size, 2 * index) : 0;
}

// Keep-mask write of one word: the word written, or -1 past the block.
inline int32_t word_ram_write(uint8_t* base, uint32_t size, uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!base || offset + 2 > size) return -1;
    uint16_t w;
    std::memcpy(&w, base + offset, 2);
    w = static_cast<uint16_t>((w & (data >> 16)) | (data & 0xFFFF));
    std::memcpy(base + offset, &w, 2);
    return w;
}

// Keep-mask write of one word; true when the word changed.
inline bool word_ram_put(uint8_t* base, uint32_t size, uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!base || offset + 2 > size) return false;
    uint16_t old;
    std::memcpy(&old, base + offset, 2);
    const uint16_t now = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    if (now == old) return false;
    std::memcpy(base + offset, &now, 2);
    return true;
}

// Keep-mask write of a word register.
inline void word_keep_mask(uint16_t& reg, uint32_t data) {
    reg = static_cast<uint16_t>((reg & (data >> 16)) | (data & 0xFFFF));
}
