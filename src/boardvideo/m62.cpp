// Irem M62 video.
//
// Every machine keeps its character background in the off-screen bitmap of
// the generic video helpers and redraws a cell only when one of its video
// RAM bytes is marked dirty; flips and bank changes mark the whole map. The
// Battle-Road and Lode Runner draw in two passes: cells whose attribute has
// bit 2 set (the ones in front of the sprites) wait for the second pass, and
// the second copy of the background leaves out the pen of colour 0, so only
// sprites with priority show over the background's non-zero pixels.
#include "boardvideo/m62.h"

#include "core/driver.h"
#include "core/machine.h"
#include "core/romload.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"

// Draws the screens of several games from shared scroll, flip and bank state. A video start sets
// up the off-screen bitmap; each frame, a game's update turns dirty cells into tiles through
// draw_cells and a decoder, copies the bitmap to the screen with that game's scrolling, then adds
// sprites and, in some games, a text layer. The palette functions also locate the sprite height
// table, so until one has run every sprite is a single tile.
uint16_t m62_scroll_x = 0;
uint16_t m62_scroll_y = 0;
// Has to be 0 or 1, because kungfum_cell XORs it with a flip bit: with 2, a set bit would give 3
// and the cell would stay flipped instead of turning back.
uint8_t m62_flip_screen = 0;
uint16_t kidniki_text_vscroll = 0;
uint8_t kidniki_background_bank = 0;
uint8_t spelunkr_palette_bank = 0;
uint8_t ldrun2_bank_control[2] = {0, 0};
uint8_t ldrun2_bankswap = 0;
uint8_t* m62_textram = nullptr;
int32_t m62_textram_size = 0;
const uint8_t* m62_sprite_height_prom = nullptr;

namespace {

// What a decoder makes of a code and attribute byte. draw_text ignores flipx and uses the screen
// flip, so the text decoders leave it 0.
struct Cell {
    uint32_t code, colour;
    int flipx;
};

// The height table at `offset` into the PROM region when it fits.
void set_height_table(int32_t offset) {
    const uint8_t* prom = memory_region_base(MEMREGION_PROMS);
    const int32_t size = memory_region_size(MEMREGION_PROMS);
    // All 32 bytes must lie inside the region. A null table makes draw_sprite treat each sprite as
    // one tile high.
    m62_sprite_height_prom = prom && offset >= 0 && offset + 32 <= size ? prom + offset : nullptr;
}

// The three weights add up to 255, so the sum fits a byte; 5 gives 33 + 151 = 184.
constexpr uint8_t weight3(uint32_t v) {
    return static_cast<uint8_t>(33 * (v & 1) + 71 * ((v >> 1) & 1) + 151 * ((v >> 2) & 1));
}
// Two bits reach 71 + 151 = 222 at most.
constexpr uint8_t weight2(uint32_t v) { return static_cast<uint8_t>(71 * (v & 1) + 151 * ((v >> 1) & 1)); }

// Redraws the dirty cells of a map of `cols` columns, last to first. Cell n's
// code byte is at `code_at(n)`, its attribute at `attr_at(n)`. In pass 0 the
// cells whose attribute has bit 2 set keep their flags for pass 1; pass -1
// draws every dirty cell.
template <typename Decode>
void draw_cells(int cols, int rows, int cell_w, int cell_h, int x0, int y0, bool split, int pass, Decode decode) {
    if (!videoram || !video_dirty_cells || !video_temp_bitmap) return;
    const int32_t cells = videoram_size / 2;
    const uint32_t half = static_cast<uint32_t>(videoram_size / 2);
    const GraphicsSet* gfx = Machine->gfx[0];
    for (int32_t n = cells - 1; n >= 0; n--) {
        // With split set, the codes fill the first half of video RAM and the attributes the
        // second; otherwise they alternate. In 4096 bytes, cell 100 uses bytes 100 and 2148 when
        // split, or 200 and 201.
        const uint32_t ci = split ? static_cast<uint32_t>(n) : 2u * static_cast<uint32_t>(n);
        const uint32_t ai = split ? static_cast<uint32_t>(n) + half : ci + 1;
        if (!video_dirty_cells[ci] && !video_dirty_cells[ai]) continue;
        const uint8_t attr = videoram[ai];
        // This test has to come before the flags are cleared, or pass 1 would find the cell clean
        // and never draw it.
        if (pass == 0 && (attr & 0x04)) continue;
        video_dirty_cells[ci] = video_dirty_cells[ai] = 0;
        const Cell c = decode(videoram[ci], attr);
        int sx = n % cols, sy = n / cols;
        // Under flip the cell moves to the mirrored place: in a 64 by 32 map, column 0, row 0 goes
        // to column 63, row 31. The tile itself is flipped by drawgfx.
        if (m62_flip_screen) sx = cols - 1 - sx, sy = rows - 1 - sy;
        drawgfx(video_temp_bitmap, gfx, c.code, c.colour, c.flipx, m62_flip_screen, sx * cell_w + x0,
                sy * cell_h + y0, nullptr, TRANSPARENCY_OPAQUE, 0);
    }
}

void draw_map64(int rows, int pass, Cell (*decode)(uint8_t, uint8_t)) {
    draw_cells(64, rows, 8, 8, 0, 0, false, pass, decode);
}

// Attribute 0xA3 adds 512 to the code, sets the flip bit and picks colour 3. The XOR makes a
// flipped cell on a flipped screen come out unflipped.
Cell kungfum_cell(uint8_t code, uint8_t attr) {
    return {code + 256u * (attr >> 6), attr & 0x1Fu, ((attr >> 5) & 1) ^ m62_flip_screen};
}
// The code bits are not adjacent: bit 6 adds 512 and bit 4 adds 256, so attribute 0x52 adds 768
// with colour 2.
Cell battroad_cell(uint8_t code, uint8_t attr) {
    return {code + 512u * ((attr >> 6) & 1) + 256u * ((attr >> 4) & 1), attr & 0x0Fu, m62_flip_screen};
}
Cell ldrun4_cell(uint8_t code, uint8_t attr) {
    return {code + 256u * (attr >> 6) + 1024u * ((attr >> 5) & 1), attr & 0x1Fu, m62_flip_screen};
}
// Three attribute bits and the code byte reach 2047 at most, so the banks of 2048 tiles do not
// overlap.
Cell kidniki_cell(uint8_t code, uint8_t attr) {
    return {2048u * kidniki_background_bank + code + 256u * (attr >> 5), attr & 0x1Fu, m62_flip_screen};
}
// Bit 4 adds 256, bits 6 and 7 add 512 and 1024, and bit 5 adds 2048, giving codes up to 4095. The
// palette bank moves the colour in steps of 16.
Cell spelunkr_cell(uint8_t code, uint8_t attr) {
    return {code + 256u * ((attr >> 4) & 1) + 2048u * ((attr >> 5) & 1) + 512u * (attr >> 6),
            16u * spelunkr_palette_bank + (attr & 0x0Fu), m62_flip_screen};
}
Cell spelunk2_cell(uint8_t code, uint8_t attr) {
    return {code + 256u * (attr >> 4), 16u * spelunkr_palette_bank + (attr & 0x0Fu), m62_flip_screen};
}

const ClipRect& visible() { return Machine->drv->visible_area; }

// The background copied with one horizontal and one vertical scroll value.
void copy_scrolled(Bitmap* bitmap, int x, int y, int transparency) {
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &x, 1, &y, &visible(), transparency, Machine->pens[0]);
}

// One sprite of 8 bytes.
void draw_sprite(Bitmap* bitmap, const uint8_t* s, uint32_t colour, const ClipRect* clip) {
    uint32_t code = s[4] + 256u * (s[5] & 7u);
    // One table entry serves 32 consecutive codes: code 0x123 reads entry 9. The height is looked
    // up before the code's low bits are cleared.
    int h = m62_sprite_height_prom ? m62_sprite_height_prom[(code >> 5) & 0x1F] : 0;
    int ybase = 369 - (256 * (s[3] & 1) + s[2]);
    // From here h is the number of tiles minus one, so table value 2 becomes 3. The code is
    // rounded down to a multiple of 2 or 4, and the base moves up so that the bottom tile stays
    // where a single tile would be.
    if (h == 1) {
        code &= ~1u;
        ybase -= 16;
    } else if (h == 2) {
        code &= ~3u;
        ybase -= 48;
        h = 3;
    }
    int x = 256 * (s[7] & 1) + s[6];
    int flipx = (s[5] >> 6) & 1, flipy = (s[5] >> 7) & 1;
    if (m62_flip_screen) {
        x = 496 - x;
        flipx = !flipx;
        flipy = !flipy;
        // Mirrors the whole column, not just its top: four tiles from 100 have their last at 148,
        // which becomes the first at 242 - 148 = 94.
        ybase = 242 - 16 * h - ybase;
    }
    // Row k takes code + k, or code + h - k under a vertical flip, so the order of the tiles turns
    // over along with their pixels.
    for (int k = h; k >= 0; k--)
        drawgfx(bitmap, Machine->gfx[1], flipy ? code + static_cast<uint32_t>(h - k) : code + static_cast<uint32_t>(k),
                colour, flipx, flipy, x, ybase + 16 * k, clip, TRANSPARENCY_ONE_PEN, 0);
}

void m62_draw_sprites(Bitmap* bitmap, int pass) {
    if (!spriteram) return;
    for (int32_t offs = 0; offs + 8 <= spriteram_size; offs += 8) {
        const uint8_t* s = spriteram + offs;
        // Pass 0 draws every sprite; pass 1 draws those with bit 4 set again, over the front
        // background cells.
        if (pass == 1 && !(s[0] & 0x10)) continue;
        draw_sprite(bitmap, s, s[0] & 0x0Fu, &visible());
    }
}

// Takes five colour bits where m62_draw_sprites takes four, and does not look at bit 4 as a
// priority.
void m62_draw_sprites_clipped(Bitmap* bitmap, const ClipRect& clip, const ClipRect& flipped_clip) {
    if (!spriteram) return;
    const ClipRect* c = m62_flip_screen ? &flipped_clip : &clip;
    for (int32_t offs = 0; offs + 8 <= spriteram_size; offs += 8)
        draw_sprite(bitmap, spriteram + offs, spriteram[offs] & 0x1Fu, c);
}

// A text layer of 2-byte cells in 32 columns, straight onto the screen.
void draw_text(Bitmap* bitmap, int cell_w, int cell_h, int x0, int y0, Cell (*decode)(uint8_t, uint8_t)) {
    if (!m62_textram) return;
    const GraphicsSet* gfx = Machine->gfx[2];
    // The bound stops before an incomplete cell when the size is odd.
    for (int32_t n = 0; 2 * n + 1 < m62_textram_size; n++) {
        const Cell c = decode(m62_textram[2 * n], m62_textram[2 * n + 1]);
        int sx = n & 31, sy = n >> 5;
        if (m62_flip_screen) sx = 31 - sx, sy = 31 - sy;
        drawgfx(bitmap, gfx, c.code, c.colour, m62_flip_screen, m62_flip_screen, sx * cell_w + x0, sy * cell_h + y0,
                &visible(), TRANSPARENCY_ONE_PEN, 0);
    }
}

Cell text_by_6(uint8_t code, uint8_t attr) { return {code + 256u * (attr >> 6), attr & 0x1Fu, 0}; }
Cell spelunkr_text(uint8_t code, uint8_t attr) {
    return {code + 256u * ((attr >> 4) & 1), 16u * spelunkr_palette_bank + (attr & 0x0Fu), 0};
}

// Both passes draw into the same off-screen bitmap, so the second copy holds the whole background.
// Leaving out pen 0 there keeps the sprites of pass 0 visible in its gaps.
void battroad_draw_background(Bitmap* bitmap, int pass) {
    draw_map64(32, pass, battroad_cell);
    const int s = m62_flip_screen ? 1 : -1;
    copy_scrolled(bitmap, s * m62_scroll_x, s * m62_scroll_y, pass == 0 ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_PEN);
}

// Scrolls vertically only; the horizontal scroll value is not used.
void ldrun_draw_background(Bitmap* bitmap, int pass) {
    draw_map64(32, pass, kungfum_cell);
    const int y = m62_flip_screen ? m62_scroll_y : -m62_scroll_y;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 1, &y, &visible(),
                         pass == 0 ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_PEN, Machine->pens[0]);
}

// ldrun4 and kidniki: one horizontal scroll, two pixels to the right.
void copy_x_plus_2(Bitmap* bitmap) {
    // The scroll changes sign under flip but the 2 pixels do not: a scroll of 10 gives -8 normally
    // and 12 when flipped.
    const int x = m62_flip_screen ? m62_scroll_x + 2 : 2 - m62_scroll_x;
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 1, &x, 0, nullptr, &visible(), TRANSPARENCY_OPAQUE, 0);
}

void spelunkr_copy(Bitmap* bitmap) {
    const int x = m62_flip_screen ? m62_scroll_x : -m62_scroll_x;
    // The 128 is subtracted in both orientations, after the sign of the scroll is chosen.
    const int y = (m62_flip_screen ? m62_scroll_y : -m62_scroll_y) - 128;
    copy_scrolled(bitmap, x, y, TRANSPARENCY_OPAQUE);
}

}  // namespace

// Looks at the low four bits only, so callers can pass a whole PROM byte. 15 gives 255 and 5 gives
// 14 + 67 = 81.
uint8_t m62_weight4(uint32_t v) {
    return static_cast<uint8_t>(14 * (v & 1) + 31 * ((v >> 1) & 1) + 67 * ((v >> 2) & 1) + 143 * ((v >> 3) & 1));
}

void m62_palette_from_proms(uint8_t* palette, uint16_t*, const uint8_t* prom) {
    const int n = Machine->drv->total_colors;
    // The PROMs hold n bytes each of red, green and blue, with the height table right after them.
    // It is set before the early return, so a short region clears the pointer instead of leaving
    // an earlier one.
    set_height_table(3 * n);
    if (!prom || memory_region_size(MEMREGION_PROMS) < 3 * n) return;
    for (int i = 0; i < n; i++) {
        palette[3 * i + 0] = m62_weight4(prom[i]);
        palette[3 * i + 1] = m62_weight4(prom[n + i]);
        palette[3 * i + 2] = m62_weight4(prom[2 * n + i]);
    }
}

void battroad_palette_from_proms(uint8_t* palette, uint16_t*, const uint8_t* prom) {
    set_height_table(1568);
    if (!prom || memory_region_size(MEMREGION_PROMS) < 1568) return;
    for (int i = 0; i < 512; i++) {
        palette[3 * i + 0] = m62_weight4(prom[i]);
        palette[3 * i + 1] = m62_weight4(prom[512 + i]);
        palette[3 * i + 2] = m62_weight4(prom[1024 + i]);
    }
    // The 32 colours after the first 512 pack three bits of red, three of green and two of blue
    // into one byte: 0xC7 gives 255, 0 and 222.
    for (int j = 0; j < 32; j++) {
        const uint8_t b = prom[1536 + j];
        uint8_t* c = palette + 3 * (512 + j);
        c[0] = weight3(b), c[1] = weight3(b >> 3), c[2] = weight2(b >> 6);
    }
}

void spelunk2_palette_from_proms(uint8_t* palette, uint16_t*, const uint8_t* prom) {
    set_height_table(1792);
    if (!prom || memory_region_size(MEMREGION_PROMS) < 1792) return;
    for (int i = 0; i < 512; i++) {
        palette[3 * i + 0] = m62_weight4(prom[i]);
        // Red and green share a byte, red in the low four bits and green in the high four; blue
        // has its own 512 bytes. The 256 colours that follow use a separate run of bytes for each
        // component.
        palette[3 * i + 1] = m62_weight4(prom[i] >> 4);
        palette[3 * i + 2] = m62_weight4(prom[512 + i]);
    }
    for (int j = 0; j < 256; j++) {
        uint8_t* c = palette + 3 * (512 + j);
        c[0] = m62_weight4(prom[1024 + j]), c[1] = m62_weight4(prom[1280 + j]), c[2] = m62_weight4(prom[1536 + j]);
    }
}

// Clears the scroll but leaves flip and banks as they are. Returns 0 on success and 1 on failure.
int32_t m62_video_start_bitmap(int width, int height) {
    m62_scroll_x = m62_scroll_y = 0;
    return generic_vh_start_sized(width, height) != 0 ? 1 : 0;
}

int32_t kungfum_video_start() { return m62_video_start_bitmap(512, 256); }
int32_t spelunkr_video_start() { return m62_video_start_bitmap(512, 512); }
int32_t ldrun_video_start() {
    m62_scroll_x = m62_scroll_y = 0;
    return generic_vh_start();
}

void kungfum_video_update(Bitmap* bitmap, int32_t) {
    draw_cells(64, 32, 8, 8, 0, 0, true, -1, kungfum_cell);
    // The six status rows never scroll.
    int rows[32];
    // Each entry scrolls one 8-pixel row. Under flip the status rows are at the bottom, so rows 26
    // to 31 stay at 0 instead of 0 to 5.
    for (int r = 0; r < 32; r++) {
        if (m62_flip_screen) rows[r] = r < 26 ? m62_scroll_x : 0;
        else rows[r] = r < 6 ? 0 : -m62_scroll_x;
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 32, rows, 0, nullptr, &visible(), TRANSPARENCY_OPAQUE, 0);
    // The second clip is the first mirrored in 256 lines: 80 to 255 becomes 0 to 175. The columns
    // 128 to 383 mirror onto themselves in a width of 512.
    m62_draw_sprites_clipped(bitmap, ClipRect{128, 383, 80, 255}, ClipRect{128, 383, 0, 175});
}

void battroad_video_update(Bitmap* bitmap, int32_t) {
    battroad_draw_background(bitmap, 0);
    m62_draw_sprites(bitmap, 0);
    battroad_draw_background(bitmap, 1);
    m62_draw_sprites(bitmap, 1);
    // Same code and colour bits as battroad_cell. The text comes last and covers both sprite
    // passes.
    draw_text(bitmap, 8, 8, 128, 0, [](uint8_t code, uint8_t attr) {
        return Cell{code + 512u * ((attr >> 6) & 1) + 256u * ((attr >> 4) & 1), attr & 0x0Fu, 0};
    });
}

void ldrun_video_update(Bitmap* bitmap, int32_t) {
    ldrun_draw_background(bitmap, 0);
    m62_draw_sprites(bitmap, 0);
    ldrun_draw_background(bitmap, 1);
    m62_draw_sprites(bitmap, 1);
}

void ldrun4_video_update(Bitmap* bitmap, int32_t) {
    draw_map64(32, -1, ldrun4_cell);
    copy_x_plus_2(bitmap);
    m62_draw_sprites_clipped(bitmap, visible(), visible());
}

void lotlot_video_update(Bitmap* bitmap, int32_t) {
    // The map is 32 cells of 12 by 10 pixels each way, covering x 64 to 447 and y -32 to 287, so
    // its outer rows fall partly outside the bitmap. draw_text uses the same origin, which keeps
    // both layers aligned.
    draw_cells(32, 32, 12, 10, 64, -32, false, -1, kungfum_cell);
    bitmap_blit(bitmap, video_temp_bitmap, 0, 0, 0, 0, &visible(), TRANSPARENCY_OPAQUE, 0);
    draw_text(bitmap, 12, 10, 64, -32, text_by_6);
    m62_draw_sprites_clipped(bitmap, visible(), visible());
}

void kidniki_video_update(Bitmap* bitmap, int32_t) {
    draw_map64(32, -1, kidniki_cell);
    copy_x_plus_2(bitmap);
    m62_draw_sprites(bitmap, 0);
    // The text layer scrolls by moving its origin: a value of 384 puts it at 0, and under flip the
    // offset changes sign.
    const int v = m62_flip_screen ? kidniki_text_vscroll - 384 : 384 - kidniki_text_vscroll;
    draw_text(bitmap, 12, 8, 64, v, text_by_6);
}

void spelunkr_video_update(Bitmap* bitmap, int32_t) {
    draw_map64(64, -1, spelunkr_cell);
    spelunkr_copy(bitmap);
    m62_draw_sprites(bitmap, 0);
    draw_text(bitmap, 12, 8, 64, 0, spelunkr_text);
}

// Differs from spelunkr_video_update only in the background decoder; scrolling, sprites and text
// are shared.
void spelunk2_video_update(Bitmap* bitmap, int32_t) {
    draw_map64(64, -1, spelunk2_cell);
    spelunkr_copy(bitmap);
    m62_draw_sprites(bitmap, 0);
    draw_text(bitmap, 12, 8, 64, 0, spelunkr_text);
}

// The text RAM and height table pointers keep their values.
void m62_reset_state() {
    m62_scroll_x = m62_scroll_y = 0;
    m62_flip_screen = 0;
    kidniki_text_vscroll = 0;
    kidniki_background_bank = 0;
    spelunkr_palette_bank = 0;
    ldrun2_bank_control[0] = ldrun2_bank_control[1] = 0;
    ldrun2_bankswap = 0;
}
