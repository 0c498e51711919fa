// Superman video: sprite RAM words, colour marking and the frame.
#include "boardvideo/superman.h"

#include <cstring>

#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

// Draws the whole picture afresh each frame from two word RAMs, one mainly of positions and one of
// tile codes and attributes. The handlers read and write those RAMs through bounds-checked
// helpers. The draw function first marks the colours the tables use, then clears the bitmap, draws
// 16 movable columns of tiles and puts 512 single sprites over them. The pen masks gathered on the
// way stay available until the next frame.
uint8_t* superman_spritey_ram = nullptr;
int32_t superman_spritey_size = 0;
uint8_t* superman_spritecode_ram = nullptr;
int32_t superman_spritecode_size = 0;

namespace {

constexpr uint8_t USED = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
constexpr uint8_t USED_TRANSPARENT = USED | COLOR_USE_TRANSPARENT;

// One mask per colour code, bit p standing for pen p; rebuilt by mark_colors and read by
// superman_colour_mask.
uint32_t masks[32];

uint16_t load(const uint8_t* base, int32_t size, uint32_t offset) {
    offset &= ~1u;
    // An unset RAM reads as 0, and since code 0 is skipped when drawing, nothing appears.
    if (!base || offset + 2 > static_cast<uint32_t>(size)) return 0;
    uint16_t w;
    std::memcpy(&w, base + offset, 2);
    return w;
}

void keep_mask_store(uint8_t* base, int32_t size, uint32_t offset, uint32_t data) {
    offset &= ~1u;
    if (!base || offset + 2 > static_cast<uint32_t>(size)) return;
    const uint16_t old = load(base, size, offset);
    // The upper half of data says which old bits to keep. Old 0x1234 with data 0xFF000056 keeps
    // 0x1200 and becomes 0x1256.
    const uint16_t now = static_cast<uint16_t>((old & (data >> 16)) | (data & 0xFFFF));
    if (now != old) std::memcpy(base + offset, &now, 2);
}

uint16_t y_word(uint32_t offset) { return load(superman_spritey_ram, superman_spritey_size, offset); }
uint16_t code_word(uint32_t offset) { return load(superman_spritecode_ram, superman_spritecode_size, offset); }

uint32_t pen_usage(uint32_t code) {
    const GraphicsSet* set = Machine->gfx[0];
    if (!set || !set->pen_usage || set->total_elements <= 0) return 0;
    // Codes beyond the set wrap round, so the table is not read past its end.
    return set->pen_usage[code % static_cast<uint32_t>(set->total_elements)];
}

void mark_colors() {
    std::memset(masks, 0, sizeof masks);
    for (uint32_t k = 0; k < 512; k++) {
        const uint32_t bg_code = code_word(0x800 + 2 * k) & 0x3FFF;
        // The colour is the top 5 bits of the attribute, 0 to 31, so it fits masks. Code 0 is
        // counted under colour 0 whatever its attribute says.
        masks[bg_code ? code_word(0xC00 + 2 * k) >> 11 : 0] |= pen_usage(bg_code);
        const uint32_t code = code_word(2 * k) & 0x3FFF;
        masks[code ? code_word(0x400 + 2 * k) >> 11 : 0] |= pen_usage(code);
    }
    if (colors_in_use) {
        for (int c = 0; c < 32; c++) {
            uint8_t* pens = colors_in_use + 16 * c;
            if (!masks[c]) {
                // Entries are assigned rather than ORed, so colours left over from the last frame
                // are dropped without a separate reset.
                std::memset(pens, 0, 16);
                continue;
            }
            pens[0] = USED_TRANSPARENT;
            for (int p = 1; p < 16; p++) pens[p] = (masks[c] & (1u << p)) ? USED : 0;
        }
    }
    // The result can be ignored because no drawn tiles are kept between frames.
    palette_apply_changes();
}

}  // namespace

uint32_t superman_spritey_r(uint32_t offset) { return y_word(offset); }
void superman_spritey_w(uint32_t offset, uint32_t data) {
    keep_mask_store(superman_spritey_ram, superman_spritey_size, offset, data);
}
uint32_t superman_spritecode_r(uint32_t offset) { return code_word(offset); }
void superman_spritecode_w(uint32_t offset, uint32_t data) {
    keep_mask_store(superman_spritecode_ram, superman_spritecode_size, offset, data);
}

int32_t superman_video_start() { return 0; }
void superman_video_stop() {}

void superman_draw_screen(Bitmap* bitmap, int32_t) {
    mark_colors();
    host_bitmap_clear(bitmap);
    const GraphicsSet* set = Machine->gfx[0];
    const ClipRect& clip = Machine->drv->visible_area;
    for (uint32_t n = 0; n < 16; n++) {
        // Each column has a 32-byte slot from 0x400 on, with y at its start and x 8 bytes in;
        // column 1 uses 0x420 and 0x428.
        const int sx = y_word(0x408 + 32 * n), sy = y_word(0x400 + 32 * n);
        for (uint32_t k = 0; k < 32; k++) {
            const uint32_t entry = 32 * n + k;
            const uint16_t code = code_word(0x800 + 2 * entry);
            if (!(code & 0x3FFF)) continue;
            // A column is 2 tiles wide and 16 high, wrapping at 512 across and 256 down. With sx =
            // 504 and sy = 9, tile k = 5 goes to x = 520 & 0x1FF = 8 and y = 288 & 0xFF = 32.
            const int x = (sx + 16 * static_cast<int>(k & 1)) & 0x1FF;
            const int y = (265 - sy + 16 * static_cast<int>(k >> 1)) & 0xFF;
            drawgfx(bitmap, set, code & 0x3FFF, code_word(0xC00 + 2 * entry) >> 11, (code >> 14) & 1, (code >> 15) & 1,
                    x, y, &clip, TRANSPARENCY_ONE_PEN, 0);
        }
    }
    // Running backwards draws entry 0 last, so lower entries cover higher ones.
    for (int k = 511; k >= 0; k--) {
        const uint16_t code = code_word(2 * uint32_t(k));
        if (!(code & 0x3FFF)) continue;
        const uint16_t attr = code_word(0x400 + 2 * uint32_t(k));
        drawgfx(bitmap, set, code & 0x3FFF, attr >> 11, (code >> 15) & 1, (code >> 14) & 1, attr & 0x1FF,
                (250 - y_word(2 * uint32_t(k))) & 0xFF, &clip, TRANSPARENCY_ONE_PEN, 0);
    }
}

// Gives the mask from the latest frame drawn, or 0 for a code outside 0 to 31.
uint32_t superman_colour_mask(int code) { return code >= 0 && code < 32 ? masks[code] : 0; }
