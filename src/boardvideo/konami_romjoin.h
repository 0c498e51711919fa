// Interleaving of graphics regions loaded from two or four 16-bit ROMs side
// by side: the region is rearranged in place so that its 16-bit words come
// from each ROM in turn, as the Konami video chips fetch them.
#pragma once
#include <cstdint>

// One perfect shuffle of n 16-bit words (n a power of two, at least 2): the
// first half's words land on even places, the second half's on odd ones.
// Other counts are left untouched and give false.
bool rom_shuffle_halves(uint16_t* words, uint32_t n);

// One pass (join_2) or two passes (join_4) over a whole region. False, with
// one log line and the region untouched, when the region is missing or its
// word count is not a power of two of at least 2.
bool rom_region_join_2(int region);
bool rom_region_join_4(int region);
