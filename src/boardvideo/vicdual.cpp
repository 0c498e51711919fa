// VIC Dual video and RAM handlers.
#include "boardvideo/vicdual.h"

#include <cstring>

#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/generic.h"

// Redraws only those screen cells whose content, character shape or palette bank has changed,
// straight into the frame bitmap. Writes to character RAM mark the character, not the cells that
// show it; vicdual_draw_screen finds those cells, decodes the character once and draws it wherever
// it appears. A new palette bank or a full refresh flags every cell instead. The generic video RAM
// and its dirty buffer are shared with code that flags changed cells.
uint8_t* vicdual_ram = nullptr;
uint8_t* vicdual_characterram = nullptr;
uint8_t vicdual_palette_bank = 0;

namespace {
// CHANGED means the RAM bytes are newer than the decoded character. DECODED means it was decoded
// during the current draw and its remaining cells still need drawing.
constexpr uint8_t CLEAN = 0, CHANGED = 1, DECODED = 2;
uint8_t char_state[256];

void mark_all_cells() {
    if (video_dirty_cells && videoram_size > 0) std::memset(video_dirty_cells, 1, static_cast<size_t>(videoram_size));
}
}  // namespace

uint32_t vicdual_ram_r(uint32_t offset) { return vicdual_ram && offset < 0x400 ? vicdual_ram[offset] : 0xFF; }
void vicdual_ram_w(uint32_t offset, uint32_t data) {
    if (vicdual_ram && offset < 0x400) vicdual_ram[offset] = static_cast<uint8_t>(data);
}

uint32_t vicdual_characterram_r(uint32_t offset) {
    return vicdual_characterram && offset < 0x800 ? vicdual_characterram[offset] : 0xFF;
}
void vicdual_characterram_w(uint32_t offset, uint32_t data) {
    if (!vicdual_characterram || offset >= 0x800 || vicdual_characterram[offset] == (data & 0xFF)) return;
    // Eight bytes make one character, so offset 0x123 (291) belongs to character 36, and the limit
    // of 0x800 keeps the index within 255.
    char_state[offset / 8] = CHANGED;
    vicdual_characterram[offset] = static_cast<uint8_t>(data);
}

void vicdual_palette_bank_w(uint32_t, uint32_t data) {
    if (vicdual_palette_bank == (data & 3)) return;
    vicdual_palette_bank = static_cast<uint8_t>(data & 3);
    // The bank is part of every cell's colour number, so no cell may keep its old picture.
    mark_all_cells();
}

void vicdual_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    const bool prom = color_prom && memory_region_size(MEMREGION_PROMS) >= 32;
    for (int k = 0; k < 32; k++) {
        const uint8_t b = prom ? color_prom[k] : 0xE1;
        uint8_t* c = palette + 6 * k;
        c[0] = (b & 0x08) ? 255 : 0, c[1] = (b & 0x02) ? 255 : 0, c[2] = (b & 0x04) ? 255 : 0;
        c[3] = (b & 0x80) ? 255 : 0, c[4] = (b & 0x20) ? 255 : 0, c[5] = (b & 0x40) ? 255 : 0;
    }
    if (colortable)
        for (int i = 0; i < 64; i++) colortable[i] = static_cast<uint16_t>(i);
    // The starting bank depends on the game's short name; games not listed start in bank 0.
    const char* name = Machine->gamedrv ? Machine->gamedrv->name : "";
    if (!std::strcmp(name, "heiankyo"))
        vicdual_palette_bank = 3;
    else if (!std::strcmp(name, "invinco") || !std::strcmp(name, "digger") || !std::strcmp(name, "tranqgun"))
        vicdual_palette_bank = 1;
    else
        vicdual_palette_bank = 0;
}

void vicdual_draw_screen(Bitmap* bitmap, int32_t full_refresh) {
    if (!videoram || !video_dirty_cells || !Machine->gfx[0]) return;
    if (full_refresh) mark_all_cells();
    const GraphicsLayout* layout = Machine->drv->gfxdecodeinfo[0].layout;
    for (int i = videoram_size - 1; i >= 0; i--) {
        const uint8_t code = videoram[i];
        // A cell is also redrawn when its own code stayed the same but the character behind it
        // changed.
        if (!video_dirty_cells[i] && char_state[code] == CLEAN) continue;
        // Only the first cell found with a changed character decodes it. A character that no cell
        // shows stays CHANGED until one does.
        if (char_state[code] == CHANGED && vicdual_characterram) {
            gfx_set_decode_element(Machine->gfx[0], code, vicdual_characterram, layout, 0x800);
            char_state[code] = DECODED;
        }
        video_dirty_cells[i] = 0;
        // The top three bits of the code choose the colour within the bank: bank 3 with code 0x45
        // gives 24 + 2 = 26.
        drawgfx(bitmap, Machine->gfx[0], code, static_cast<uint32_t>(vicdual_palette_bank << 3 | code >> 5), 0, 0,
                (i % 32) * 8, (i / 32) * 8, &Machine->drv->visible_area, TRANSPARENCY_OPAQUE, 0);
    }
    // The marks are cleared only after the loop; clearing them at the first cell would leave the
    // other cells with the old shape.
    for (uint8_t& s : char_state)
        if (s == DECODED) s = CLEAN;
}

void vicdual_video_reset_state() {
    vicdual_palette_bank = 0;
    std::memset(char_state, 0, sizeof char_state);
}
