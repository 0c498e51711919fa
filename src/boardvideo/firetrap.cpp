// Video of the Fire Trap board: see the header. Layer RAM byte n (bit 8
// clear) is a tile code and n + 256 its attribute; bits 9-10 of n pick one
// of four 16 x 16-tile quadrants of the 32 x 32-tile playfield.
#include "boardvideo/firetrap.h"

#include <cstring>
#include <initializer_list>
#include <new>

#include "core/driver.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* firetrap_bg1videoram = nullptr;
uint8_t* firetrap_bg2videoram = nullptr;
// Size in bytes of each layer's RAM. Both dirty arrays are allocated from it, so it must be set
// before firetrap_video_start and not grow afterwards.
int32_t firetrap_bgvideoram_size = 0;
uint8_t* firetrap_fgvideoram = nullptr;
uint8_t* firetrap_fgcolorram = nullptr;
int32_t firetrap_fgvideoram_size = 0;
uint8_t* firetrap_bg1_scrollx = nullptr;
uint8_t* firetrap_bg1_scrolly = nullptr;
uint8_t* firetrap_bg2_scrollx = nullptr;
uint8_t* firetrap_bg2_scrolly = nullptr;

namespace {

int firetrap_flip_screen = 0;
// Per layer byte: redraw. The front layer's flags and bitmap are this
// board's own (index 0), the back layer's index 1.
uint8_t* layer_dirty[2] = {nullptr, nullptr};
Bitmap* layer_bitmap[2] = {nullptr, nullptr};

// Low byte first: 0x34, 0x01 is 308. An unset register pointer counts as scroll 0.
int scroll16(const uint8_t* r) { return r ? r[0] | r[1] << 8 : 0; }

void layer_w(int layer, uint8_t* ram, uint32_t offset, uint32_t data) {
    // The bounds test comes before the read of ram[offset]. The dirty array has the same length,
    // so it covers that index too.
    if (!ram || static_cast<int32_t>(offset) >= firetrap_bgvideoram_size || ram[offset] == (data & 0xFF)) return;
    if (layer_dirty[layer]) layer_dirty[layer][offset] = 1;
    ram[offset] = static_cast<uint8_t>(data);
}

void draw_layer(int layer, const uint8_t* ram, int first_set) {
    for (int n = 0x7FF; n >= 0; n--) {
        if (n & 0x100) continue;
        // A tile is redrawn when its code or its attribute changed, and both flags are cleared
        // together.
        if (!layer_dirty[layer][n] && !layer_dirty[layer][n + 256]) continue;
        layer_dirty[layer][n] = layer_dirty[layer][n + 256] = 0;
        const uint8_t attr = ram[n + 256];
        // Columns run left to right but rows count up from the bottom. For n = 0x6A5 the column is
        // 10 + 16 = 26 and the row 31 - 5 - 16 = 10, so the tile lands at x 416, y 160.
        int column = ((n >> 4) & 15) + 16 * ((n >> 10) & 1);
        int row = 31 - (n & 15) - 16 * ((n >> 9) & 1);
        int flipx = (attr >> 3) & 1, flipy = (attr >> 2) & 1;
        if (firetrap_flip_screen) column = 31 - column, row = 31 - row, flipx = !flipx, flipy = !flipy;
        // Attribute bits 0-1 pick one of four graphics sets from first_set on, bits 4-5 the
        // colour; the code itself is only 8 bits.
        drawgfx(layer_bitmap[layer], Machine->gfx[first_set + (attr & 3)], ram[n], (attr >> 4) & 3u, flipx, flipy,
                16 * column, 16 * row, nullptr, TRANSPARENCY_OPAQUE, 0);
    }
}

void copy_layer(Bitmap* bitmap, int layer, const uint8_t* sx, const uint8_t* sy, int transparency, uint32_t value) {
    int h, v;
    // The 256 offset selects the half of the 512-pixel bitmap seen at scroll 0. Unflipped that is
    // rows 16-31, where tiles with bit 9 clear are drawn. Flipping mirrors the tiles, so the
    // offset moves from the vertical to the horizontal scroll and both signs reverse.
    if (!firetrap_flip_screen)
        h = -scroll16(sx), v = scroll16(sy) + 256;
    else
        h = scroll16(sx) + 256, v = -scroll16(sy);
    bitmap_blit_scrolled(bitmap, layer_bitmap[layer], 1, &h, 1, &v, &Machine->drv->visible_area, transparency, value);
}

}  // namespace

void firetrap_reset_video_state() { firetrap_flip_screen = 0; }

void firetrap_palette_from_prom(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) {
    // The weights add up to 255, so nibble 15 is full brightness; nibble 5 gives 14 + 67 = 81.
    static constexpr int weight[4] = {14, 31, 67, 143};
    const auto gun = [](int nibble) {
        int v = 0;
        for (int b = 0; b < 4; b++)
            if ((nibble >> b) & 1) v += weight[b];
        return static_cast<uint8_t>(v);
    };
    // The first 256 PROM bytes hold red in the low and green in the high nibble, the next 256 hold
    // blue in the low nibble.
    for (int i = 0; i < 256; i++) {
        palette[3 * i + 0] = gun(color_prom[i] & 15);
        palette[3 * i + 1] = gun(color_prom[i] >> 4);
        palette[3 * i + 2] = gun(color_prom[256 + i] & 15);
    }
    // One entry beyond the PROM colours, so the palette needs room for 257. It is the key colour
    // that firetrap_draw_screen treats as transparent when it copies the front layer.
    palette[3 * 256 + 0] = palette[3 * 256 + 1] = palette[3 * 256 + 2] = 1;
    for (int j = 0; j < 64; j++) {
        colortable[j] = static_cast<uint16_t>(j);
        // Pen 0 of each 16-colour group in this block goes to the key entry: j = 16 gives 256,
        // while j = 17 gives 145.
        colortable[64 + j] = static_cast<uint16_t>(j % 16 == 0 ? 256 : 128 + j);
        colortable[128 + j] = static_cast<uint16_t>(192 + j);
        colortable[192 + j] = static_cast<uint16_t>(64 + j);
    }
}

int32_t firetrap_video_start() {
    const int32_t size = firetrap_bgvideoram_size > 0 ? firetrap_bgvideoram_size : 1;
    bool ok = true;
    for (int l = 0; l < 2; l++) {
        layer_dirty[l] = new (std::nothrow) uint8_t[size];
        layer_bitmap[l] = host_bitmap_alloc(2 * Machine->drv->screen_width, 2 * Machine->drv->screen_height,
                                            Machine->scrbitmap ? Machine->scrbitmap->depth : 8);
        ok = ok && layer_dirty[l] && layer_bitmap[l];
        // All flags start set, so the first draw paints both bitmaps completely.
        if (layer_dirty[l]) std::memset(layer_dirty[l], 1, static_cast<size_t>(size));
    }
    if (!ok) {
        // Undoes a start that got only some of its memory; the stop routine copes with null
        // entries.
        firetrap_video_stop();
        return 1;
    }
    return 0;
}

void firetrap_video_stop() {
    for (int l = 0; l < 2; l++) {
        if (layer_bitmap[l]) host_bitmap_free(layer_bitmap[l]);
        // Cleared pointers make a second stop harmless and let firetrap_draw_screen return early.
        layer_bitmap[l] = nullptr;
        delete[] layer_dirty[l];
        layer_dirty[l] = nullptr;
    }
}

void firetrap_bg1videoram_w(uint32_t offset, uint32_t data) { layer_w(0, firetrap_bg1videoram, offset, data); }
void firetrap_bg2videoram_w(uint32_t offset, uint32_t data) { layer_w(1, firetrap_bg2videoram, offset, data); }

void firetrap_flipscreen_w(uint32_t, uint32_t data) {
    if (static_cast<int>(data & 1) == firetrap_flip_screen) return;
    firetrap_flip_screen = data & 1;
    // Tile positions and flips are drawn into the layer bitmaps, so both have to be rebuilt after
    // a flip change.
    for (uint8_t* d : layer_dirty)
        if (d) std::memset(d, 1, static_cast<size_t>(firetrap_bgvideoram_size));
}

void firetrap_draw_screen(Bitmap* bitmap, int32_t) {
    // draw_layer reads RAM and flags up to index 0x7FF, hence the minimum size.
    if (!layer_bitmap[0] || !layer_bitmap[1] || !firetrap_bg1videoram || !firetrap_bg2videoram || !spriteram ||
        !firetrap_fgvideoram || !firetrap_fgcolorram || firetrap_bgvideoram_size < 0x800)
        return;
    const ClipRect& visible = Machine->drv->visible_area;
    draw_layer(0, firetrap_bg1videoram, 1);
    draw_layer(1, firetrap_bg2videoram, 5);
    // The back layer is copied opaque and fills the screen; the front layer goes over it, leaving
    // out colour 256.
    copy_layer(bitmap, 1, firetrap_bg2_scrollx, firetrap_bg2_scrolly, TRANSPARENCY_OPAQUE, 0);
    copy_layer(bitmap, 0, firetrap_bg1_scrollx, firetrap_bg1_scrolly, TRANSPARENCY_ONE_COLOR, 256);

    for (int32_t offs = 0; offs + 3 < spriteram_size; offs += 4) {
        const uint8_t* s = spriteram + offs;
        const uint8_t attr = s[1];
        // Attribute bits 6-7 become code bits 8-9: attribute 0xC0 with byte 0x12 gives 0x312.
        uint32_t code = ((attr >> 6) << 8) | s[3];
        const uint32_t colour = (((attr >> 3) & 1) << 1) | (attr & 1);
        int flipx = (attr >> 2) & 1, flipy = (attr >> 1) & 1;
        int x = s[2], y = s[0];
        if (firetrap_flip_screen) flipx = !flipx, flipy = !flipy, x = 240 - x, y = 240 - y;
        // Each sprite is drawn twice, 256 pixels apart, so one that leaves the right edge comes
        // back at the left: x = 250 also draws at -6.
        const auto put = [&](uint32_t c, int py) {
            for (int dx : {0, -256})
                drawgfx(bitmap, Machine->gfx[9], c, colour, flipx, flipy, x + dx, py, &visible, TRANSPARENCY_ONE_PEN, 0);
        };
        if (!(attr & 0x10)) {
            put(code, y);
            continue;
        }
        // A double sprite is 32 pixels high, so its mirrored top is 16 higher. With y byte 100 the
        // halves lie at 100 and 116, flipped at 124 and 140.
        if (firetrap_flip_screen) y -= 16;
        code &= ~1u;
        // The even code is the lower half and the odd code the upper; a vertical flip swaps them
        // as well as turning each half over.
        put(flipy ? code | 1 : code, y + 16);
        put(flipy ? code : code | 1, y);
    }

    for (int32_t n = firetrap_fgvideoram_size - 1; n >= 0; n--) {
        // Characters run up each column from the bottom: n = 33 is x 8, y 240. Bit 0 of the colour
        // byte is code bit 8 and its high nibble the colour.
        int x = 8 * (n >> 5), y = 8 * (31 - (n & 31));
        if (firetrap_flip_screen) x = 8 * (31 - (n >> 5)), y = 8 * (n & 31);
        const uint8_t c = firetrap_fgcolorram[n];
        drawgfx(bitmap, Machine->gfx[0], ((c & 1u) << 8) | firetrap_fgvideoram[n], c >> 4u, firetrap_flip_screen,
                firetrap_flip_screen, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}
