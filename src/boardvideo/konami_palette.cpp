// Konami colour-PROM palette. Each gun sums its bits weighted 33, 71 and 151
// (blue has only the upper two), so a PROM byte of 0xFF is (255, 255, 222).
// The lookups follow the colours in the PROM: first the sprite set's entries,
// then the character set's, each a low nibble (the characters' plus an
// offset, 0x10 on most boards). Reads past the PROM region
// read 0xFF, as an unprogrammed PROM does, and are never taken from beyond
// it.
#include "boardvideo/konami_palette.h"

#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/gfxdecode.h"

namespace {

uint8_t gun(int b0, int b1, int b2) { return static_cast<uint8_t>(33 * b0 + 71 * b1 + 151 * b2); }

}  // namespace

void konami_prom_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    konami_prom_palette_setup(palette, colortable, color_prom, 0x10);
}

void konami_prom_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom,
                               uint16_t char_offset) {
    if (!color_prom || !Machine || !Machine->drv) return;
    const MachineDescription* drv = Machine->drv;
    const int32_t length = memory_region_size(MEMREGION_PROMS);
    auto prom = [&](int32_t i) -> uint8_t { return i >= 0 && i < length ? color_prom[i] : 0xFF; };
    const int32_t total = drv->total_colors;
    for (int32_t i = 0; i < total; i++) {
        const uint8_t b = prom(i);
        auto bit = [b](int n) { return (b >> n) & 1; };
        *palette++ = gun(bit(0), bit(1), bit(2));
        *palette++ = gun(bit(3), bit(4), bit(5));
        *palette++ = gun(0, bit(6), bit(7));
    }
    const GraphicsDecodeEntry* list = drv->gfxdecodeinfo;
    if (!list || !list[0].layout || !list[1].layout) return;
    auto entries = [](const GraphicsDecodeEntry& e) { return e.total_color_codes * (1 << e.layout->planes); };
    int32_t at = total;
    const int32_t table = drv->color_table_len;
    auto store = [&](int32_t entry, uint16_t value) {
        if (entry >= 0 && entry < table) colortable[entry] = value;
    };
    for (int32_t j = 0; j < entries(list[1]); j++) store(list[1].color_codes_start + j, prom(at++) & 0x0F);
    for (int32_t k = 0; k < entries(list[0]); k++)
        store(list[0].color_codes_start + k, static_cast<uint16_t>((prom(at++) & 0x0F) + char_offset));
}
