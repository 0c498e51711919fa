/*
 * Draws a 40 x 25 character screen, redrawing only the cells marked dirty. Writes combine the data
 * byte with the current tile bank into a 16-bit word per cell, and the update turns marked words
 * into 8x8 tiles and clears the marks. A bank change therefore affects later writes only. The cell
 * arrays exist between mole_vh_start and mole_vh_stop; outside that, writes and updates do
 * nothing.
 */
#include "boardvideo/mole.h"

#include <cstdlib>
#include <cstring>

#include "core/driver.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/palette.h"

MoleState mole;

namespace {

constexpr int CELLS = 40 * 25;
uint16_t* tiles = nullptr;
uint8_t* dirty = nullptr;

}  // namespace

void mole_reset_for_test() { mole = MoleState{}; }

void mole_videoram_w(uint32_t offset, uint32_t data) {
    if (!tiles || !dirty) return;
    if (offset < CELLS) {
        // The stored word holds the bank bits too: with a bank set, the same
        // byte again still counts as a change.
        if (tiles[offset] != data) {
            dirty[offset] = 1;
            tiles[offset] = static_cast<uint16_t>((data & 0xFF) | (mole.tile_bank << 8));
        }
    } else if (offset == 0x3FF) {
        // Offset 0x3FF clears the whole screen, whatever the data.
        std::memset(dirty, 1, CELLS);
        std::memset(tiles, 0, CELLS * sizeof(uint16_t));
    }
}

void mole_tilebank_w(uint32_t, uint32_t data) { mole.tile_bank = static_cast<uint8_t>(data); }

void mole_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    for (int i = 0; i < 8; i++) {
        // Bit 0 is red, bit 2 green and bit 1 blue, so colour 6 is cyan.
        palette[3 * i + 0] = (i & 1) ? 255 : 0;
        palette[3 * i + 1] = (i & 4) ? 255 : 0;
        palette[3 * i + 2] = (i & 2) ? 255 : 0;
        colortable[i] = static_cast<uint16_t>(i);
    }
}

int32_t mole_vh_start() {
    tiles = static_cast<uint16_t*>(std::calloc(CELLS, sizeof(uint16_t)));
    dirty = static_cast<uint8_t*>(std::malloc(CELLS));
    if (!tiles || !dirty) {
        mole_vh_stop();
        return 1;
    }
    std::memset(dirty, 1, CELLS);
    return 0;
}

void mole_vh_stop() {
    std::free(tiles), tiles = nullptr;
    std::free(dirty), dirty = nullptr;
}

void mole_video_update(Bitmap* bitmap, int32_t full_refresh) {
    if (!tiles || !dirty) return;
    // palette_apply_changes comes first so that a full refresh cannot skip it.
    if (palette_apply_changes() || full_refresh) std::memset(dirty, 1, CELLS);
    const GraphicsSet* sets[2] = {Machine->gfx[0], Machine->gfx[1]};
    if (!sets[0] || !sets[1]) return;
    for (int i = 0; i < CELLS; i++) {
        if (!dirty[i]) continue;
        dirty[i] = 0;
        const uint16_t w = tiles[i];
        // Bit 9 picks the graphics set and the low nine bits the tile: byte 0x12 in bank 3 is tile
        // 0x112 of set 1.
        drawgfx(bitmap, sets[(w >> 9) & 1], w & 0x1FF, 0, 0, 0, (i % 40) * 8, (i / 40) * 8, nullptr,
                TRANSPARENCY_OPAQUE, 0);
        mole.cells_drawn++;
    }
}
