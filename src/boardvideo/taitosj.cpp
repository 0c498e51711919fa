// Taito SJ video.
//
// Characters and sprites are decoded from character RAM in the screen update,
// only those whose bytes changed; playfield cells showing a character decoded
// again are redrawn with it. Each playfield is kept in a bitmap of its
// own, redrawn cell by cell, and copied with one horizontal and 32 column
// scrolls. Layer order comes from the PROM by the priority byte. The
// collision detector compares sprite pixels with each other and with the
// pixels the drawn playfields put under them (read back through each copy's
// scroll), setting bits in four registers that the CPU clears.
#include "boardvideo/taitosj.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "boardlogic/taitosj.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/paletteram.h"

// Turns RAM writes into flags and does the drawing work once per frame. The write handlers store a
// byte and mark what it touches; taitosj_draw_screen then applies palette changes, decodes flagged
// elements, redraws flagged cells into the playfield bitmaps and lays the layers over the backdrop
// in draw_order. While copying, draw_playfield records its scrolls in views, and the frame also
// fills areas with sprite boxes. The collision passes read both records, so they have to come
// after the layers. RAM changed without going through the handlers would leave old graphics on
// show.
uint8_t* taitosj_characterram = nullptr;
uint8_t* taitosj_videoram2 = nullptr;
uint8_t* taitosj_videoram3 = nullptr;
uint8_t* taitosj_colscrolly = nullptr;
uint8_t* taitosj_scroll = nullptr;
uint8_t* taitosj_video_priority = nullptr;
uint8_t taitosj_videoenable = 0;
uint8_t taitosj_colorbank[2] = {};
int32_t taitosj_decoded_elements = 0;

namespace {

// Character RAM is two halves of this size. Within a half the bytes of one character recur every
// 0x800 bytes, three times in all, which is why the write handler masks the element number instead
// of dividing the whole offset.
constexpr int HALF_BYTES = 0x1800;

// Set by taitosj_characterram_w and cleared by decode_dirty, as [half][character].
uint8_t char_dirty[2][256];
// Characters decoded again in this frame: the cells showing them are
// redrawn too.
uint8_t char_redecoded[2][256];
// The same bytes also read as 64 larger elements of 32 bytes per 0x800 block, so one write flags a
// character here and a sprite there.
uint8_t sprite_dirty[2][64];
std::vector<uint8_t> dirty2, dirty3;
int flipx = 0, flipy = 0;
uint8_t draw_order[32][4];
Bitmap* playfield[3] = {};

// How each playfield was copied to the screen this frame.
struct PlayfieldView {
    // Cleared for all three playfields before the layers are drawn; scrollx and cols mean
    // something for this frame only when it is set.
    bool drawn;
    int scrollx;
    // Vertical shift per eight-pixel band, indexed by the band's place in the playfield bitmap,
    // not by its place on the screen.
    int cols[32];
};
PlayfieldView views[3];

// Screen box of a sprite with inclusive bounds, in the unflipped coordinates of sprite RAM. The
// bounds hold values for this frame only while on is set.
struct SpriteArea {
    bool on;
    int min_x, max_x, min_y, max_y;
};
SpriteArea areas[32];

// Entries 16 to 23 are neither drawn nor given an area, so they cannot collide either.
bool sprite_excluded(int k) { return k >= 16 && k < 24; }

// Needed whenever something baked into the playfield bitmaps changes for all cells at once: the
// pens, the colour bank with its character half, or the flips.
void mark_playfields() {
    if (video_dirty_cells && videoram_size > 0) std::memset(video_dirty_cells, 1, static_cast<size_t>(videoram_size));
    std::fill(dirty2.begin(), dirty2.end(), 1);
    std::fill(dirty3.begin(), dirty3.end(), 1);
}

// The opaque pixels of a sprite element as the game sees it, with flips: bit
// x of rows[y] is set where pixel (x, y) is not pen 0.
using SpriteRows = uint16_t[16];
// Reads the decoded element, so decode_dirty must have run first. The code is taken modulo the
// element count, and a missing or empty set gives blank rows, which can hit nothing.
void sprite_rows(const GraphicsSet* gfx, uint32_t code, int fx, int fy, SpriteRows& rows) {
    std::fill(rows, rows + 16, uint16_t{0});
    if (!gfx || gfx->total_elements <= 0) return;
    const uint8_t* d = gfx->gfxdata + static_cast<size_t>(code % static_cast<uint32_t>(gfx->total_elements)) * gfx->char_modulo;
    const bool swap = (Machine->orientation & ORIENTATION_SWAP_XY) != 0;
    // Element pixel (a, b) is stored at a * step_a + b * step_b.
    const int step_x = swap ? gfx->line_modulo : 1, step_y = swap ? 1 : gfx->line_modulo;
    for (int y = 0; y < 16; y++) {
        // A flip reads the source backwards and keeps the bit order: with fx set, bit 0 comes from
        // element pixel 15.
        const uint8_t* line = d + (fy ? 15 - y : y) * step_y;
        unsigned bits = 0;
        for (int x = 0; x < 16; x++)
            if (line[(fx ? 15 - x : x) * step_x] != 0) bits |= 1u << x;
        rows[y] = static_cast<uint16_t>(bits);
    }
}

struct SpriteLook {
    const GraphicsSet* gfx;
    uint32_t code;
    int fx, fy;
};

// Returns the flips as sprite RAM holds them, without the screen flip; a caller working in flipped
// coordinates has to add it. For example, a code byte of 0x45 gives set 3, element 5.
SpriteLook sprite_look(int k) {
    const uint8_t* s = spriteram + 4 * k;
    return {Machine->gfx[(s[3] & 0x40) ? 3 : 1], s[3] & 0x3Fu, s[2] & 1, (s[2] >> 1) & 1};
}

// Must run before redraw_cells, which draws from the decoded sets and reads char_redecoded. Sets 0
// and 1 are the characters and sprites of the first half, sets 2 and 3 those of the second.
void decode_dirty() {
    if (!taitosj_characterram) return;
    const GraphicsDecodeEntry* info = Machine->drv->gfxdecodeinfo;
    // These flags last one frame; left standing, they would have the cells of those characters
    // redrawn in each later frame.
    std::memset(char_redecoded, 0, sizeof char_redecoded);
    for (int half = 0; half < 2; half++) {
        const uint8_t* base = taitosj_characterram + half * HALF_BYTES;
        for (int n = 0; n < 256; n++) {
            if (!char_dirty[half][n]) continue;
            char_dirty[half][n] = 0;
            char_redecoded[half][n] = 1;
            gfx_set_decode_element(Machine->gfx[2 * half], n, base, info[2 * half].layout, HALF_BYTES);
            taitosj_decoded_elements++;
        }
        for (int n = 0; n < 64; n++) {
            if (!sprite_dirty[half][n]) continue;
            sprite_dirty[half][n] = 0;
            gfx_set_decode_element(Machine->gfx[2 * half + 1], n, base, info[2 * half + 1].layout, HALF_BYTES);
            taitosj_decoded_elements++;
        }
    }
}

void redraw_cells(int pf, const uint8_t* ram, uint8_t* dirty) {
    if (!ram || !dirty || !playfield[pf]) return;
    // Each playfield has four bank bits: three for the colour and bit 3 for the character half.
    // With colorbank[0] = 0xA3, playfield 0 gets 3, so half 0 and colour 11; playfield 1 gets 0xA,
    // so half 1 and colour 10.
    const uint8_t bank = pf == 2 ? taitosj_colorbank[1] : static_cast<uint8_t>(taitosj_colorbank[0] >> (pf == 1 ? 4 : 0));
    const int half = (bank & 0x08) ? 1 : 0;
    const GraphicsSet* gfx = Machine->gfx[2 * half];
    // Adding 8 picks the second half of the colour table, where pen 0 of every colour leads to
    // palette colour 0. That is what lets the copy leave those pixels out.
    const uint32_t colour = (bank & 7u) | 8u;
    for (int offs = 0; offs < 0x400; offs++) {
        // A cell is stale if its own code changed or if the character it shows was decoded again.
        // The half matters: the same code in the other half is a different character.
        if (!dirty[offs] && !char_redecoded[half][ram[offs]]) continue;
        dirty[offs] = 0;
        const int col = offs & 31, row = offs >> 5;
        // A flip moves the cell as well as mirroring its character: column 1 goes to x = 240
        // instead of 8. The bitmap thus holds the flipped picture.
        const int sx = 8 * (flipx ? 31 - col : col), sy = 8 * (flipy ? 31 - row : row);
        drawgfx(playfield[pf], gfx, ram[offs], colour, flipx, flipy, sx, sy, nullptr, TRANSPARENCY_OPAQUE, 0);
    }
}

// The scrolled copy of a 256 x 256 playfield onto a 256-wide screen in the
// game's own orientation: source column band b lands at x + scroll x (mod
// 256), each band shifted down by its column scroll; pixels of colour 0 are
// left out.
// Eight pixels from in to out but those equal to `empty`, as one vector.
template <typename Pixel>
inline void copy_band(Pixel* out, const Pixel* in, Pixel empty) {
    // Uses the compiler's vector extension; memcpy does the loads and the store because the pixels
    // need not be aligned for a vector.
    typedef Pixel Band __attribute__((vector_size(8 * sizeof(Pixel))));
    Band s, d;
    std::memcpy(&s, in, sizeof s);
    std::memcpy(&d, out, sizeof d);
    // The comparison yields all ones in lanes equal to empty and zeros elsewhere, so it serves
    // directly as the mask that keeps the destination pixel.
    const Band keep = reinterpret_cast<Band>(s == empty);
    d = (d & keep) | (s & ~keep);
    std::memcpy(out, &d, sizeof d);
}

// Each source column band (each from its own scrolled row) goes to its
// place in the row, rotated by the horizontal scroll; bands cut by the clip
// or by the wrap go pixel by pixel.
template <typename Pixel>
void copy_columns(Bitmap* dest, const Bitmap* src, int scrollx, const int* cols, const ClipRect& clip, Pixel empty) {
    const int first = std::max(clip.min_x, 0), last = std::min(clip.max_x, 0xFF);
    for (int y = clip.min_y; y <= clip.max_y; y++) {
        Pixel* out = reinterpret_cast<Pixel*>(dest->line[y]);
        for (int b = 0; b < 32; b++) {
            // The mask wraps the row in both directions: with cols[b] = -7, screen row 0 shows
            // source row 7 and row 250 shows source row 1.
            const Pixel* in = reinterpret_cast<const Pixel*>(src->line[(y - cols[b]) & 0xFF]) + 8 * b;
            // With scrollx = -3, band 0 starts at 253 and would end at 260. It fails the test
            // below and takes the pixel loop, which puts its last five pixels at x = 0 to 4.
            const int x0 = (8 * b + scrollx) & 0xFF;
            if (x0 >= first && x0 + 7 <= last) {
                copy_band(out + x0, in, empty);
                continue;
            }
            for (int i = 0; i < 8; i++) {
                const int x = (x0 + i) & 0xFF;
                if (in[i] != empty && x >= first && x <= last) out[x] = in[i];
            }
        }
    }
}

// The fast copy applies where the bitmaps are stored as the game sees them.
bool plain_layout(const Bitmap* dest, const Bitmap* src) {
    // copy_columns wraps with 0xFF and indexes the rows directly, so the playfield must be exactly
    // 256 by 256 and both bitmaps must have the same pixel size.
    return Machine->orientation == 0 && dest->width == 256 && src->width == 256 && src->height == 256 &&
           dest->depth == src->depth && dest->height >= 256;
}

void draw_playfield(Bitmap* bitmap, int n) {
    // Enable bits 4, 5 and 6 belong to playfields 0, 1 and 2. Returning here leaves the view
    // marked as not drawn, which also takes the playfield out of the collision test.
    if (!(taitosj_videoenable & (0x10 << n)) || !taitosj_scroll || !taitosj_colscrolly) return;
    static const int d_of[3] = {3, 1, -1}, o_of[3] = {8, 10, 12};
    const int s = taitosj_scroll[2 * n], sy = taitosj_scroll[2 * n + 1];
    const int d = d_of[n], o = o_of[n];
    // The low three bits of the register move opposite to the upper five and wrap among themselves
    // without a carry. For playfield 0 with s = 0x13 and no flip, the fine part is (0x13 + 3) & 7
    // = 6, the coarse part 16, and the result 6 - 16 + 8 = -2.
    int scrollx = flipx ? (s & 0xF8) + ((s + d) & 7) + o : ((s + d) & 7) - (s & 0xF8) + o;
    int cols[32];
    for (int i = 0; i < 32; i++) {
        const int v = taitosj_colscrolly[32 * n + i];
        if (flipy)
            cols[31 - i] = v + sy;
        else
            cols[i] = -v - sy;
    }
    const ClipRect& visible = Machine->drv->visible_area;
    if (plain_layout(bitmap, playfield[n])) {
        // The bitmaps hold pens, not palette indexes, so colour 0 has to be translated to its
        // current pen before pixels can be compared with it.
        const uint32_t empty = transparent_color_pen(0);
        if (bitmap->depth == 16)
            copy_columns<uint16_t>(bitmap, playfield[n], scrollx, cols, visible, static_cast<uint16_t>(empty));
        else
            copy_columns<uint8_t>(bitmap, playfield[n], scrollx, cols, visible, static_cast<uint8_t>(empty));
    } else {
        bitmap_blit_scrolled(bitmap, playfield[n], 1, &scrollx, 32, cols, &visible, TRANSPARENCY_ONE_COLOR, 0);
    }
    // playfield_pixel must undo exactly the shifts used for this copy, so these values are saved
    // as they were passed to it.
    PlayfieldView& view = views[n];
    view.drawn = true;
    view.scrollx = scrollx;
    std::copy(cols, cols + 32, view.cols);
}

// The pixel a drawn playfield puts at (x, y) of the screen, before
// transparency: the copy's mapping read backwards.
uint32_t playfield_pixel(int n, int x, int y) {
    const PlayfieldView& v = views[n];
    // The column has to be undone first, because the source band decides which vertical shift
    // applies. With scrollx = -2, screen x = 10 is source column 12, which lies in band 1.
    const int px = (x - v.scrollx) & 0xFF;
    const int py = (y - v.cols[px >> 3]) & 0xFF;
    if (Machine->orientation == 0) {
        const Bitmap* b = playfield[n];
        return b->depth == 16 ? reinterpret_cast<const uint16_t*>(b->line[py])[px] : b->line[py][px];
    }
    return pixel_read_current(playfield[n], px, py);
}

void draw_sprites(Bitmap* bitmap) {
    if (!(taitosj_videoenable & 0x80) || !spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    // Runs from the last entry to the first, so where sprites overlap the lower entry ends up on
    // top.
    for (int offs = spriteram_size - 4; offs >= 0; offs -= 4) {
        const int k = offs / 4;
        if (sprite_excluded(k)) continue;
        const int sx = spriteram[offs], sy = spriteram[offs + 1];
        // Leaves y between 0 and 239 in the unflipped case. taitosj_draw_screen rejects the same
        // entries when it builds the areas, and the two tests should stay in step.
        if (sy == 0 || sy > 240) continue;
        const uint8_t attr = spriteram[offs + 2], code = spriteram[offs + 3];
        const GraphicsSet* gfx = Machine->gfx[(code & 0x40) ? 3 : 1];
        // Bits 4 and 5 of the bank become colour bits 1 and 2, and attribute bit 2 becomes bit 0:
        // bank 0x30 with attribute 4 gives colour 7. The result stays below 8, in the first half
        // of the colour table.
        const uint32_t colour = ((taitosj_colorbank[1] >> 3) & 6u) | ((attr >> 2) & 1u);
        const int fx = (attr & 1) ^ flipx;
        const int fy = ((attr >> 1) & 1) ^ flipy;
        const int x = (flipx ? 239 - sx : sx - 1) & 0xFF;
        const int y = (flipy ? sy + 2 : 240 - sy) & 0xFF;
        drawgfx(bitmap, gfx, code & 0x3Fu, colour, fx, fy, x, y, &visible, TRANSPARENCY_ONE_PEN, 0);
        // Draws the part that wraps round the right edge: a sprite at x = 250 is drawn again at
        // -6, which fills columns 0 to 9.
        drawgfx(bitmap, gfx, code & 0x3Fu, colour, fx, fy, x - 256, y, &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

void set_collision(int k) {
    // Sprites 24 to 31 share register 2, since 16 to 23 never have an area: sprite 26 sets bit 2
    // there. Bits are ORed in, so hits add up over frames until something clears them.
    const int reg = k < 8 ? 0 : k < 16 ? 1 : 2;
    taitosj_collision_reg[reg] |= static_cast<uint8_t>(1 << (k & 7));
}

// Works entirely in unflipped coordinates, with positions and flips straight from sprite RAM;
// flipping the whole screen does not change which sprites overlap. Rows are filled only for
// sprites with an area, and the loops below skip the rest.
void sprite_sprite_collisions() {
    SpriteRows rows[32];
    for (int i = 0; i < 32; i++)
        if (areas[i].on) {
            const SpriteLook l = sprite_look(i);
            sprite_rows(l.gfx, l.code, l.fx, l.fy, rows[i]);
        }
    for (int i = 0; i < 32; i++) {
        if (!areas[i].on) continue;
        const int xi = (spriteram[4 * i] - 1) & 0xFF, yi = (240 - spriteram[4 * i + 1]) & 0xFF;
        for (int j = 0; j < i; j++) {
            if (!areas[j].on) continue;
            const int xj = (spriteram[4 * j] - 1) & 0xFF, yj = (240 - spriteram[4 * j + 1]) & 0xFF;
            // The signed byte gives the short way round the 256-pixel circle: x positions 2 and
            // 250 differ by -248, which becomes 8, so sprites meeting across the screen edge are
            // still compared.
            const int dx = static_cast<int8_t>(xi - xj), dy = static_cast<int8_t>(yi - yj);
            if (dx <= -16 || dx >= 16 || dy <= -16 || dy >= 16) continue;
            bool hit = false;
            // Pixel (u, v) of sprite i lies on pixel (u + dx, v + dy) of sprite j.
            for (int v = std::max(0, -dy); v < std::min(16, 16 - dy) && !hit; v++) {
                const unsigned under = rows[j][v + dy];
                // Shifting brings sprite j's row into sprite i's columns, so one AND tests a whole
                // row. With dx = 3, bit 3 of j's row lands on bit 0 of i's.
                hit = (rows[i][v] & (dx >= 0 ? under >> dx : under << -dx)) != 0;
            }
            if (hit) set_collision(i), set_collision(j);
        }
    }
}

void sprite_playfield_collisions() {
    const uint32_t empty = transparent_color_pen(0);
    // Bit n stands for playfield n. A sprite's scan stops as soon as result equals this mask, as
    // no further pixel could add anything.
    uint8_t drawn = 0;
    for (int n = 0; n < 3; n++)
        if (views[n].drawn) drawn |= static_cast<uint8_t>(1 << n);
    if (!drawn) return;
    for (int k = 0; k < 32; k++) {
        if (!areas[k].on) continue;
        const SpriteArea& a = areas[k];
        const SpriteLook l = sprite_look(k);
        SpriteRows rows;
        sprite_rows(l.gfx, l.code, l.fx ^ flipx, l.fy ^ flipy, rows);
        const int x0 = std::min(a.min_x + (flipx ? 2 : 0), 255), x1 = std::min(a.max_x + (flipx ? 2 : 0), 255);
        const int y0 = std::min(a.min_y + (flipy ? 2 : 0), 255), y1 = std::min(a.max_y + (flipy ? 2 : 0), 255);
        uint8_t result = 0;
        for (int y = y0; y <= y1 && result != drawn; y++)
            for (int x = x0; x <= x1 && result != drawn; x++) {
                if (!(rows[y - y0] & (1u << (x - x0)))) continue;
                for (int n = 0; n < 3; n++) {
                    if (!(drawn & (1 << n)) || (result & (1 << n))) continue;
                    // Reads the playfield's own bitmap and not the screen, so a playfield hidden
                    // under another layer counts as well.
                    if (playfield_pixel(n, x, y) != empty) result |= static_cast<uint8_t>(1 << n);
                }
            }
        // One bit per playfield, shared by all sprites: the register tells which playfield was
        // hit, not by which sprite.
        taitosj_collision_reg[3] |= result;
    }
}

}  // namespace

void taitosj_video_reset_for_test() {
    taitosj_videoenable = 0;
    taitosj_colorbank[0] = taitosj_colorbank[1] = 0;
    taitosj_decoded_elements = 0;
}

// The palette argument is unused, since the colours come from palette RAM. The PROM, when given,
// must hold 256 bytes: 16 groups of 16.
void taitosj_palette_from_prom(uint8_t*, uint16_t* colortable, const uint8_t* color_prom) {
    for (int i = 0; i < 64; i++) {
        colortable[i] = static_cast<uint16_t>(i);
        // Pen 0 of each of the upper eight colours becomes palette colour 0, the one the playfield
        // copy treats as see-through; the lower eight colours keep their own pen 0.
        colortable[64 + i] = static_cast<uint16_t>((i & 7) ? i : 0);
    }
    for (int r = 0; r < 32; r++) {
        int mask = 0;
        // Fills the order from the front, slot 3, to the back. Each lookup is addressed by the set
        // of layers already placed: if entry 0 gives layer 2, the mask becomes 4 and the next
        // layer is read from entry 4 of the group. Bit 4 of the priority picks the upper two bits
        // of each value.
        for (int n = 3; n >= 0; n--) {
            const int v = color_prom ? color_prom[(r & 15) * 16 + mask] : 0;
            const int layer = ((r & 0x10) ? v >> 2 : v) & 3;
            draw_order[r][n] = static_cast<uint8_t>(layer);
            mask |= 1 << layer;
        }
    }
}

int32_t taitosj_video_start() {
    if (generic_vh_start() != 0) return 1;
    const int w = Machine->drv->screen_width, h = Machine->drv->screen_height;
    // Taking the screen's own depth lets draw_playfield use the fast copy, which needs equal
    // depths.
    const int depth = Machine->scrbitmap ? Machine->scrbitmap->depth : Machine->color_depth;
    bool ok = true;
    dirty2.assign(static_cast<size_t>(videoram_size > 0 ? videoram_size : 0x400), 1);
    dirty3.assign(dirty2.size(), 1);
    for (int n = 0; n < 3; n++) {
        playfield[n] = host_bitmap_alloc(w, h, depth);
        ok = ok && playfield[n];
    }
    // The stop function undoes a partial start, including the generic buffers, so a failure leaves
    // nothing allocated.
    if (!ok) {
        taitosj_video_stop();
        return 1;
    }
    // With every element flagged, the first frame decodes all of character RAM, whatever was put
    // there before the start.
    std::memset(char_dirty, 1, sizeof char_dirty);
    std::memset(sprite_dirty, 1, sizeof sprite_dirty);
    std::memset(areas, 0, sizeof areas);
    flipx = flipy = 0;
    return 0;
}

void taitosj_video_stop() {
    for (int n = 0; n < 3; n++) {
        host_bitmap_free(playfield[n]);
        playfield[n] = nullptr;
    }
    // Empty vectors make taitosj_draw_screen pass null flags, and redraw_cells then returns at
    // once.
    dirty2.clear();
    dirty3.clear();
    generic_vh_shutdown();
}

void taitosj_characterram_w(uint32_t offset, uint32_t data) {
    // A write of the value already there is dropped, which saves decoding the element and
    // redrawing its cells.
    if (!taitosj_characterram || offset >= 0x3000 || taitosj_characterram[offset] == (data & 0xFF)) return;
    taitosj_characterram[offset] = static_cast<uint8_t>(data);
    // Offset 0x1A47 lies in half 1 and flags character 0x48 and sprite 0x12.
    const int half = offset > 6143 ? 1 : 0;
    char_dirty[half][(offset >> 3) & 0xFF] = 1;
    sprite_dirty[half][(offset >> 5) & 0x3F] = 1;
}

void taitosj_videoram2_w(uint32_t offset, uint32_t data) {
    if (!taitosj_videoram2 || offset >= 0x400 || taitosj_videoram2[offset] == (data & 0xFF)) return;
    taitosj_videoram2[offset] = static_cast<uint8_t>(data);
    if (offset < dirty2.size()) dirty2[offset] = 1;
}

void taitosj_videoram3_w(uint32_t offset, uint32_t data) {
    if (!taitosj_videoram3 || offset >= 0x400 || taitosj_videoram3[offset] == (data & 0xFF)) return;
    taitosj_videoram3[offset] = static_cast<uint8_t>(data);
    if (offset < dirty3.size()) dirty3[offset] = 1;
}

void taitosj_colorbank_w(uint32_t offset, uint32_t data) {
    if (offset > 1 || taitosj_colorbank[offset] == (data & 0xFF)) return;
    logerror("colorbank %d = %02x\n", static_cast<int>(offset), data & 0xFF);
    mark_playfields();
    taitosj_colorbank[offset] = static_cast<uint8_t>(data);
}

void taitosj_videoenable_w(uint32_t, uint32_t data) {
    if (taitosj_videoenable == (data & 0xFF)) return;
    logerror("videoenable = %02x\n", data & 0xFF);
    // Only the two flip bits are baked into the playfield bitmaps. The layer enable bits take
    // effect when the layers are copied, so changing them needs no redraw.
    if ((taitosj_videoenable ^ data) & 3) {
        flipx = data & 1;
        flipy = (data >> 1) & 1;
        mark_playfields();
    }
    taitosj_videoenable = static_cast<uint8_t>(data);
}

void taitosj_palette_ram_w(uint32_t offset, uint32_t data) {
    if (!palette_ram || offset > 0x7F) return;
    palette_ram[offset] = static_cast<uint8_t>(data);
    const int n = static_cast<int>(offset >> 1);
    // Each colour takes two bytes with inverted bits, and a write to either one rebuilds the whole
    // colour from both. Zero in both gives 33 + 71 + 151 = 255 in each channel, which is white.
    // Red is split: its strongest bit is bit 0 of the even byte.
    const int v = ~palette_ram[2 * n + 1] & 0xFF, w = ~palette_ram[2 * n] & 0xFF;
    const auto bit = [](int value, int b) { return (value >> b) & 1; };
    const int r = 33 * bit(v, 6) + 71 * bit(v, 7) + 151 * bit(w, 0);
    const int g = 33 * bit(v, 3) + 71 * bit(v, 4) + 151 * bit(v, 5);
    const int b = 33 * bit(v, 0) + 71 * bit(v, 1) + 151 * bit(v, 2);
    palette_change_color(n, static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

void taitosj_draw_screen(Bitmap* bitmap, int32_t) {
    // Has to come first: if pens moved, the cells in the playfield bitmaps hold old pens and must
    // be redrawn below in this same frame.
    if (palette_apply_changes()) mark_playfields();
    decode_dirty();
    redraw_cells(0, videoram, video_dirty_cells);
    redraw_cells(1, taitosj_videoram2, dirty2.empty() ? nullptr : dirty2.data());
    redraw_cells(2, taitosj_videoram3, dirty3.empty() ? nullptr : dirty3.data());

    const int W = Machine->drv->screen_width, H = Machine->drv->screen_height;
    for (int k = 0; k < 32; k++) {
        SpriteArea& a = areas[k];
        a.on = false;
        if (sprite_excluded(k) || !spriteram || 4 * k + 3 >= spriteram_size) continue;
        const int y = (240 - spriteram[4 * k + 1]) & 0xFF;
        // Catches Y bytes of 0, which give 240, and those above 240, which wrap to 241 or more.
        if (y > 239) continue;
        a.on = true;
        a.min_x = (spriteram[4 * k] - 1) & 0xFF;
        // The box is cut at the screen edge, so the playfield test does not follow a sprite round
        // to the other side.
        a.max_x = std::min(a.min_x + 15, W - 1);
        a.min_y = y;
        a.max_y = std::min(y + 15, H - 1);
    }

    for (PlayfieldView& v : views) v.drawn = false;
    const ClipRect& visible = Machine->drv->visible_area;
    const GraphicsSet* chars = Machine->gfx[0];
    // The backdrop is pen 0 of one of the lower eight colours and shows wherever no layer has an
    // opaque pixel.
    if (chars && chars->colortable) bitmap_paint_rect(bitmap, chars->colortable[(taitosj_colorbank[1] & 7) * 8], &visible);

    const uint8_t* order = draw_order[taitosj_video_priority ? *taitosj_video_priority & 0x1F : 0];
    for (int i = 0; i < 4; i++) {
        // Layer 0 is the sprites and layers 1 to 3 are playfields 0 to 2. Slot 0 is drawn first
        // and so lies at the back.
        if (order[i] == 0)
            draw_sprites(bitmap);
        else
            draw_playfield(bitmap, order[i] - 1);
    }
    if (!spriteram) return;
    sprite_sprite_collisions();
    sprite_playfield_collisions();
}
