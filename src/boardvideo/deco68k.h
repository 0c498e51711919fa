// Small word-bus helpers shared by the Data East 68000 boards of 1989-1991:
// keep-mask stores into register blocks and into RAMs of host-order 16-bit
// words, bounded word reads, and palette reads that stay inside the
// machine's colours.
#pragma once
#include <cstdint>
#include <cstring>

#include "core/driver.h"
#include "core/machine.h"

// Keep-mask store of a 68000 write (mask in the upper half of data).
inline void deco_keep_store(uint16_t& word, uint32_t data) {
    word = static_cast<uint16_t>((word & (data >> 16)) | (data & 0xFFFF));
}

// The host-order word at an even offset of a RAM (0 past its end).
inline uint16_t deco_ram_word(const uint8_t* ram, int32_t size, uint32_t offset) {
    offset &= ~1u;
    if (!ram || size < 2 || offset > static_cast<uint32_t>(size) - 2) return 0;
    uint16_t w;
    std::memcpy(&w, ram + offset, 2);
    return w;
}

// Keep-mask store into a RAM; false (nothing stored) past its end.
inline bool deco_ram_store(uint8_t* ram, int32_t size, uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!ram || size < 2 || offset > static_cast<uint32_t>(size) - 2) return false;
    uint16_t w;
    std::memcpy(&w, ram + offset, 2);
    deco_keep_store(w, data);
    std::memcpy(ram + offset, &w, 2);
    return true;
}

// A palette RAM word read through a row wider than the machine's colours:
// the words past them read 0.
inline uint32_t deco_palette_word(const uint8_t* ram, uint32_t offset) {
    if (!Machine || !Machine->drv) return 0;
    return deco_ram_word(ram, Machine->drv->total_colors * 2, offset);
}
