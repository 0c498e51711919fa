// Small word-bus helpers shared by the Data East 68000 boards of 1989-1991:
// keep-mask stores into register blocks and into RAMs of host-order 16-bit
// words, bounded word reads, and palette reads that stay inside the
// machine's colours.
#pragma once
#include <cstdint>
#include <cstring>

#include "core/driver.h"
#include "core/machine.h"
#include "video/word_ram.h"

// Keep-mask store of a 68000 write (mask in the upper half of data).
inline void deco_keep_store(uint16_t& word, uint32_t data) { word_keep_mask(word, data); }

// The host-order word at an even offset of a RAM (0 past its end).
inline uint16_t deco_ram_word(const uint8_t* ram, int32_t size, uint32_t offset) {
    return size < 2 ? 0 : word_ram_get(ram, static_cast<uint32_t>(size), offset);
}

// Keep-mask store into a RAM; false (nothing stored) past its end.
inline bool deco_ram_store(uint8_t* ram, int32_t size, uint32_t offset, uint32_t data) {
    return size >= 2 && word_ram_write(ram, static_cast<uint32_t>(size), offset, data) >= 0;
}

// A palette RAM word read through a row wider than the machine's colours:
// the words past them read 0.
inline uint32_t deco_palette_word(const uint8_t* ram, uint32_t offset) {
    if (!Machine || !Machine->drv) return 0;
    return deco_ram_word(ram, Machine->drv->total_colors * 2, offset);
}
