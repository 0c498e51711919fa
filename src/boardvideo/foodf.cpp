// Food Fight video (see the header).
#include "boardvideo/foodf.h"

#include <cstdlib>
#include <cstring>

#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/palette.h"

uint8_t* foodf_playfield = nullptr;
int32_t foodf_playfield_size = 0;
uint8_t* foodf_mo_ram = nullptr;
int32_t foodf_mo_ram_size = 0;
uint8_t* foodf_palette_ram = nullptr;

namespace {

uint8_t* dirty = nullptr;  // one flag per playfield word
int32_t dirty_count = 0;
Bitmap* temp = nullptr;

// Copying the two bytes with memcpy works at any alignment and keeps the word in host order. The
// caller makes sure that both bytes lie inside the RAM.
uint16_t load(const uint8_t* ram, uint32_t at) {
    uint16_t v = 0;
    std::memcpy(&v, ram + at, 2);
    return v;
}

// new = (old AND keep) OR the low half's other bits.
uint16_t merge(uint16_t old, uint32_t data) {
    // The high half of data is a mask of the bits to keep. Old 0xABCD with data 0xFF000012 becomes
    // 0xAB12; a mask of 0 replaces the whole word.
    const uint16_t keep = uint16_t(data >> 16);
    return uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
}

// Can be called in any state, since the pointers are cleared: it serves stop, a failed start and
// the beginning of a new start.
void release() {
    if (temp) host_bitmap_free(temp);
    temp = nullptr;
    std::free(dirty);
    dirty = nullptr;
    dirty_count = 0;
}

}  // namespace

uint32_t foodf_playfield_r(uint32_t offset) {
    // The sum is made in 64 bits because an offset near the 32-bit limit would wrap and pass the
    // test.
    if (!foodf_playfield || int64_t(offset) + 2 > foodf_playfield_size) return 0;
    return load(foodf_playfield, offset & ~1u);
}

void foodf_playfield_w(uint32_t offset, uint32_t data) {
    if (!foodf_playfield || int64_t(offset) + 2 > foodf_playfield_size) return;
    const uint32_t at = offset & ~1u;
    const uint16_t old = load(foodf_playfield, at);
    const uint16_t now = merge(old, data);
    if (now == old) return;
    std::memcpy(foodf_playfield + at, &now, 2);
    // One flag covers a whole word, so a write to either byte redraws the same tile.
    if (dirty && int32_t(at / 2) < dirty_count) dirty[at / 2] = 1;
}

void foodf_palette_w(uint32_t offset, uint32_t data) {
    if (!foodf_palette_ram || offset >= 0x200) return;
    const uint32_t at = offset & ~1u;
    const uint16_t v = merge(load(foodf_palette_ram, at), data);
    std::memcpy(foodf_palette_ram + at, &v, 2);
    auto b = [v](int n) { return (v >> n) & 1; };
    // The three weights add up to 255. Blue has only the two larger ones and stops at 222, so
    // 0x00FF gives 255, 255, 222.
    const int r = b(0) * 0x21 + b(1) * 0x47 + b(2) * 0x97;
    const int g = b(3) * 0x21 + b(4) * 0x47 + b(5) * 0x97;
    const int bl = b(6) * 0x47 + b(7) * 0x97;
    palette_change_color(int(at / 2), uint8_t(r), uint8_t(g), uint8_t(bl));
}

void foodf_palette_setup(uint8_t* palette, uint16_t* colortable, const uint8_t*) {
    // Start colours from the low three bits of the index, until foodf_palette_w replaces them:
    // entry 5 is red plus blue.
    for (int i = 0; i < 256; i++) {
        *palette++ = (i & 1) ? 255 : 0;
        *palette++ = (i & 2) ? 255 : 0;
        *palette++ = (i & 4) ? 255 : 0;
    }
    for (uint16_t i = 0; i < 256; i++) colortable[i] = i;
}

int32_t foodf_video_start() {
    release();
    dirty_count = foodf_playfield_size / 2;
    // Asks for at least one byte, because malloc(0) may return null and would look like a failure.
    dirty = static_cast<uint8_t*>(std::malloc(size_t(dirty_count > 0 ? dirty_count : 1)));
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    temp = host_bitmap_alloc(256, 256, depth);
    if (!dirty || !temp) {
        release();
        return 1;
    }
    std::memset(dirty, 1, size_t(dirty_count));
    return 0;
}

void foodf_video_stop() { release(); }

int foodf_playfield_dirty(int n) { return dirty && n >= 0 && n < dirty_count ? dirty[n] : -1; }

void foodf_video_update(Bitmap* bitmap, int32_t) {
    if (!dirty || !temp || !foodf_playfield || !Machine->gfx[0] || !Machine->gfx[1]) return;
    // The kept bitmap holds colours already looked up, so a palette change redraws every tile.
    if (palette_apply_changes()) std::memset(dirty, 1, size_t(dirty_count));
    // Stored column by column, the columns shifted by one.
    for (int32_t p = dirty_count - 1; p >= 0; p--) {
        if (!dirty[p]) continue;
        dirty[p] = 0;
        const uint16_t w = load(foodf_playfield, uint32_t(p) * 2);
        // Bit 15 of the word becomes code bit 8: 0x8512 is tile 0x112 in colour 5.
        const uint32_t code = (w & 0xFFu) | ((w >> 7) & 0x100u);
        // Words 0-31 fill column 1 from top to bottom, and the last 32 wrap round to column 0.
        drawgfx(temp, Machine->gfx[0], code, (w >> 8) & 0x3Fu, 0, 0, (((p >> 5) + 1) & 31) * 8, (p & 31) * 8,
                nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    const ClipRect& visible = Machine->drv->visible_area;
    bitmap_blit(bitmap, temp, 0, 0, 0, 0, &visible, TRANSPARENCY_OPAQUE, 0);
    if (!foodf_mo_ram) return;
    for (int32_t at = 0; at + 4 <= foodf_mo_ram_size; at += 4) {
        const uint16_t w1 = load(foodf_mo_ram, uint32_t(at)), w2 = load(foodf_mo_ram, uint32_t(at) + 2);
        // The y byte counts upwards from 239 and wraps within a byte: 0x1020 gives x 16, y 207.
        const int x = (w2 >> 8) & 0xFF, y = (239 - w2) & 0xFF;
        const int flipx = (w1 >> 15) & 1, flipy = (w1 >> 14) & 1;
        const uint32_t code = w1 & 0xFFu, colour = (w1 >> 8) & 0x1Fu;
        drawgfx(bitmap, Machine->gfx[1], code, colour, flipx, flipy, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
        // The second copy brings an object that crosses the right edge back in at the left: x =
        // 250 also draws at -6.
        drawgfx(bitmap, Machine->gfx[1], code, colour, flipx, flipy, x - 256, y, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
