// Zero Zone: inputs, the sound command and the tile layer.
#include "boardvideo/zerozone.h"

#include <cstring>
#include <new>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/sndintrf.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

uint8_t* zerozone_videoram = nullptr;
int32_t zerozone_videoram_size = 0;
uint32_t zerozone_cells_drawn = 0;

namespace {

constexpr int CELLS = 1536;
// One flag per cell, 1 when that cell must be redrawn. It is null before zerozone_vh_start and
// after zerozone_vh_stop, so its users test it first.
uint8_t* dirty = nullptr;

// Folds a null pointer and a size of zero or less into 0 bytes, so the bounds checks in get_word
// and zerozone_videoram_w also cover missing RAM.
uint32_t video_bytes() {
    return zerozone_videoram && zerozone_videoram_size > 0 ? uint32_t(zerozone_videoram_size) : 0;
}
uint16_t get_word(uint32_t offset) {
    offset &= ~1u;
    if (offset + 2 > video_bytes()) return 0;
    uint16_t w;
    std::memcpy(&w, zerozone_videoram + offset, 2);
    return w;
}
void dirty_all() {
    if (dirty) std::memset(dirty, 1, CELLS);
}

}  // namespace

uint32_t zerozone_input_r(uint32_t offset) {
    switch (offset) {
        case 0x00: return read_input_port(0);
        case 0x02: return (read_input_port(1) & 0xFF) | (read_input_port(2) & 0xFF) << 8;
        case 0x08: return (read_input_port(4) & 0xFF) << 8;
        case 0x0A: return read_input_port(3);
        default:
            logerror("CPU #0 PC %06x: warning - read unmapped memory address %06x\n", active_cpu_pc(),
                     0x080000 + offset);
            return 0;
    }
}

void zerozone_sound_w(uint32_t, uint32_t data) {
    // The command is the high byte of the word. It is latched before the interrupt is raised, so
    // that CPU 1 finds the new value when it responds.
    write_sound_latch1_w(0, (data >> 8) & 0xFF);
    raise_cpu_interrupt(1, 0xFF);
}

uint32_t zerozone_videoram_r(uint32_t offset) { return get_word(offset); }

void zerozone_videoram_w(uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (offset + 2 > video_bytes()) return;
    uint16_t old;
    std::memcpy(&old, zerozone_videoram + offset, 2);
    // The top half of data masks the old bits to keep: old 0x1234 with data 0xFF000056 gives
    // 0x1200 | 0x0056 = 0x1256.
    const uint16_t now = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    if (now == old) return;
    std::memcpy(zerozone_videoram + offset, &now, 2);
    // RAM past cell 1535 is stored but has no flag.
    if (dirty && offset / 2 < CELLS) dirty[offset / 2] = 1;
}

int32_t zerozone_vh_start() {
    dirty = new (std::nothrow) uint8_t[CELLS];
    if (!dirty) return 1;
    dirty_all();
    return 0;
}

void zerozone_vh_stop() {
    delete[] dirty;
    dirty = nullptr;
}

void zerozone_video_update(Bitmap* bitmap, int32_t full_refresh) {
    const GraphicsSet* g = Machine->gfx[0];
    if (!g || g->total_elements <= 0) return;
    const uint32_t total = static_cast<uint32_t>(g->total_elements);
    palette_reset_used_colors();
    if (colors_in_use) {
        uint32_t usage[16] = {};
        for (int n = 0; n < CELLS; n++) {
            const uint16_t w = get_word(2u * n);
            usage[w >> 12] |= g->pen_usage ? g->pen_usage[(w & 0xFFFu) % total] : ~0u;
        }
        for (int k = 0; k < 16; k++) {
            for (int p = 0; p < 16; p++) {
                // A colour code that no cell uses keeps mark 0 for its 16 pens. Pen 0 of a used
                // code is marked whatever the usage bits say.
                uint8_t mark = 0;
                if (usage[k]) mark = p == 0 ? 7 : (usage[k] & (1u << p)) ? COLOR_USE_VISIBLE | COLOR_USE_CACHED : 0;
                colors_in_use[16 * k + p] = mark;
            }
        }
    }
    // Cells keep their pixels in the bitmap between frames, so after a change of pens they must
    // all be drawn again.
    if (palette_apply_changes()) dirty_all();
    if (full_refresh) dirty_all();
    if (!dirty) return;
    for (int n = 0; n < CELLS; n++) {
        if (!dirty[n]) continue;
        dirty[n] = 0;
        zerozone_cells_drawn++;
        const uint16_t w = get_word(2u * n);
        // Cells run down the columns: cell 33 is column 1, row 1, at x 8, y 8.
        drawgfx(bitmap, g, (w & 0xFFFu) % total, w >> 12, 0, 0, 8 * (n >> 5), 8 * (n & 31), nullptr,
                TRANSPARENCY_OPAQUE, 0);
    }
}
