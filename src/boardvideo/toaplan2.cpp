// The second-generation Toaplan boards' video controllers. The layers are
// tilemaps whose tiles are invalidated only when a written word changes;
// sprites are drawn by priority between the layers, from the second of two
// frame buffers. With two controllers the second is drawn behind the first
// (Dogyuun) or interleaved with it layer by layer (Batsugun).
#include "boardvideo/toaplan2.h"

#include <cstdlib>
#include <cstring>

#include "boardlogic/toaplan2.h"
#include "core/cpuint.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "soundchips/ym3812.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"
#include "video/tilemap.h"

Toaplan2Controller toaplan2_vdp[2];
// One word shared by both controllers: a data write under an unknown select is kept here, and a
// read under such a select returns it.
uint16_t toaplan2_unknown_layer_word = 0;
int32_t toaplan2_start_error = 0;

namespace {

// BG, FG and TOP index the per-layer arrays. SPRITES and UNKNOWN lie outside them and must be
// sorted out before any such access.
constexpr int BG = 0, FG = 1, TOP = 2, SPRITES = 3, UNKNOWN = -1;
const char* const layer_names[] = {"BG", "FG", "TOP"};

// The layer a select word names (the same decoding for selects and data).
int layer_of(uint32_t select) {
    // The top six bits decide. Bit 10 is part of a tile layer's address, so both of its values
    // name the same layer, whereas for sprites it must be 0: 0x1C00 is unknown.
    switch (select & 0xFC00) {
        case 0x0000: case 0x0400: return BG;
        case 0x0800: case 0x0C00: return FG;
        case 0x1000: case 0x1400: return TOP;
        case 0x1800: return SPRITES;
        default: return UNKNOWN;
    }
}

// Graphics sets come in pairs, tiles then sprites: sets 0 and 1 for controller 0, sets 2 and 3 for
// controller 1.
const GraphicsSet* tile_set(int c) { return Machine->gfx[2 * c]; }
const GraphicsSet* sprite_set(int c) { return Machine->gfx[2 * c + 1]; }

// Controller and layer are template arguments because the tilemap core passes a callback nothing
// but column and row.
template <int C, int L>
void get_tile_info(int col, int row) {
    const uint16_t* ram = toaplan2_vdp[C].layer_ram[L];
    // Two words a tile and 32 tiles a row: column 3 of row 1 starts at word 64 + 6 = 70. The first
    // word holds colour and priority, the second the tile code.
    const uint32_t index = uint32_t((row & 31) * 64 + col * 2) & 0x7FF;
    const uint16_t w0 = ram ? ram[index] : 0, w1 = ram ? ram[index + 1] : 0;
    const GraphicsSet* g = tile_set(C);
    if (g) tile_info_set(g, w1, w0 & 0x7F);
    tile_info.flags = 0;
    tile_info.priority = uint8_t((w0 >> 8) & 15);
}
const TileInfoCallback callbacks[2][TOAPLAN2_LAYERS] = {
    {get_tile_info<0, BG>, get_tile_info<0, FG>, get_tile_info<0, TOP>},
    {get_tile_info<1, BG>, get_tile_info<1, FG>, get_tile_info<1, TOP>},
};

// Pointers are cleared as they are freed, so a second call finds nothing to do. Scroll, flip and
// address registers are left as they are.
void controller_free(Toaplan2Controller& v) {
    for (uint16_t*& r : v.layer_ram) {
        std::free(r);
        r = nullptr;
    }
    for (uint16_t** p : {&v.buffer2, &v.buffer1, &v.spriteram}) {
        std::free(*p);
        *p = nullptr;
    }
    // The tilemaps belong to the video core, which frees them.
    for (Tilemap*& t : v.tilemap) t = nullptr;
}

int32_t toaplan2_controller_start(int c) {
    Toaplan2Controller& v = toaplan2_vdp[c];
    v.spriteram = static_cast<uint16_t*>(std::calloc(TOAPLAN2_SPRITE_WORDS, 2));
    v.buffer1 = static_cast<uint16_t*>(std::calloc(TOAPLAN2_SPRITE_WORDS, 2));
    v.buffer2 = static_cast<uint16_t*>(std::calloc(TOAPLAN2_SPRITE_WORDS, 2));
    bool ok = v.spriteram && v.buffer1 && v.buffer2;
    for (int l = TOP; l >= BG; l--) {
        v.layer_ram[l] = static_cast<uint16_t*>(std::calloc(TOAPLAN2_LAYER_WORDS, 2));
        ok = ok && v.layer_ram[l];
    }
    // The callbacks read layer RAM, so all memory is settled before any tilemap is made.
    if (!ok) {
        controller_free(v);
        return 1;
    }
    for (int l = TOP; l >= BG; l--) {
        v.tilemap[l] = tilemap_new(callbacks[c][l], TILEMAP_TRANSPARENT, 16, 16, 32, 32);
        if (!v.tilemap[l]) {
            // The remaining layers are still tried; the failure is reported after the loop, where
            // the memory is released.
            toaplan2_start_error = 1;
            continue;
        }
        v.tilemap[l]->transparent_pen = 0;
        // Scroll and flip registers outlive a game, so a new tilemap has to be given the values
        // already held; otherwise it would stay unscrolled until the next register write.
        tilemap_change_flip(v.tilemap[l], v.flip[l]);
        tilemap_change_scrollx(v.tilemap[l], 0, v.scrollx[l]);
        tilemap_change_scrolly(v.tilemap[l], 0, v.scrolly[l]);
    }
    if (toaplan2_start_error) controller_free(v);
    return toaplan2_start_error;
}

void log_range(const char* verb, int layer, uint32_t value, uint32_t address, int c) {
    // Sprites are handled apart because layer_names has entries for the three tile layers only.
    // The first letter of VERB chooses between "from" and "to".
    if (layer == SPRITES)
        logerror("%s %04x %s out of range Sprite address (%08x)  Video controller %01x  !!!\n", verb, value,
                 verb[0] == 'R' ? "from" : "to", address, c);
    else
        logerror("%s %04x %s out of range %s Layer address (%08x)  Video controller %01x  !!!\n", verb, value,
                 verb[0] == 'R' ? "from" : "to", layer_names[layer], address, c);
}

void toaplan2_layer_select(int c, uint32_t data) {
    Toaplan2Controller& v = toaplan2_vdp[c];
    v.layer_select = uint16_t(data);
    const int layer = layer_of(data);
    if (layer == SPRITES) {
        // The select counts words and the stored address counts bytes, hence the doubling. For a
        // tile layer, select 0x0C05 names FG with word 0x405, stored as 0x80A.
        v.sprite_address = (data & 0x3FF) * 2;
    } else if (layer != UNKNOWN) {
        v.layer_address[layer] = (data & 0x7FF) * 2;
    } else {
        logerror("Hmmm, unknown video controller %01x layer being selected (%08x)\n", c, data);
        // Bits 11-12 alone pick which address goes back to 0. The select itself stays unknown, so
        // data accesses use the spare word until a new select arrives.
        switch (data & 0x1800) {
            case 0x0000: v.layer_address[BG] = 0; break;
            case 0x0800: v.layer_address[FG] = 0; break;
            case 0x1000: v.layer_address[TOP] = 0; break;
            default: v.sprite_address = 0; break;
        }
    }
}

uint32_t toaplan2_data_read(int c) {
    Toaplan2Controller& v = toaplan2_vdp[c];
    const int layer = layer_of(v.layer_select);
    if (layer == UNKNOWN) {
        logerror("Hmmm, reading %04x from unknown video layer (%08x)  Video controller %01x  !!!\n",
                 toaplan2_unknown_layer_word, uint32_t(v.layer_select), c);
        return toaplan2_unknown_layer_word;
    }
    if (layer == SPRITES) {
        // The mask keeps the access inside the 1024 words. The address itself runs on unmasked, so
        // going past the end wraps in memory and is logged.
        const uint16_t w = v.spriteram ? v.spriteram[(v.sprite_address & 0x7FF) / 2] : 0;
        v.sprite_address += 2;
        if (v.sprite_address > 0x800) log_range("Reading", SPRITES, w, v.sprite_address, c);
        return w;
    }
    // A reference, so the advance below is kept for the next access. Each layer has its own
    // address and resumes where it stopped.
    uint32_t& address = v.layer_address[layer];
    const uint16_t w = v.layer_ram[layer] ? v.layer_ram[layer][(address & 0xFFF) / 2] : 0;
    address += 2;
    if (address > 0x1000) log_range("Reading", layer, w, address, c);
    return w;
}

void toaplan2_data_write(int c, uint32_t data) {
    Toaplan2Controller& v = toaplan2_vdp[c];
    const uint16_t w = uint16_t(data);
    const int layer = layer_of(v.layer_select);
    if (layer == UNKNOWN) {
        toaplan2_unknown_layer_word = w;
        logerror("Hmmm, writing %04x to unknown video layer (%08x)  Video controller %01x  \n", data,
                 uint32_t(v.layer_select), c);
        return;
    }
    if (layer == SPRITES) {
        if (v.spriteram) v.spriteram[(v.sprite_address & 0x7FF) / 2] = w;
        v.sprite_address += 2;
        if (v.sprite_address > 0x800) log_range("Writing", SPRITES, data, v.sprite_address, c);
        return;
    }
    uint32_t& address = v.layer_address[layer];
    uint16_t* ram = v.layer_ram[layer];
    const uint32_t index = (address & 0xFFF) / 2;
    // An unchanged word costs no redraw, which matters when a program rewrites a whole layer each
    // frame.
    if (ram && ram[index] != w) {
        ram[index] = w;
        // A tile takes 4 bytes and a row 128, so address 0x8C is column 3 of row 1, the same tile
        // get_tile_info reads from word 70. This has to use the address before it advances.
        if (v.tilemap[layer]) tilemap_invalidate_tile(v.tilemap[layer], int((address >> 2) & 31), int((address >> 7) & 31));
    }
    address += 2;
    if (address > 0x1000) log_range("Writing", layer, data, address, c);
}

void toaplan2_control_select(int c, uint32_t data) {
    toaplan2_vdp[c].control_select = uint16_t(data);
    // Only bits 0-3 and bit 7 are expected. Other selects are logged but still stored, and
    // toaplan2_control_write then reports them as unknown.
    if (data & ~0x8Fu)
        logerror("Hmmm, unknown video control register selected (%08x)  Video controller %01x  \n", data, c);
}

// Folds to nine bits while keeping the sign: 540 becomes 28, while -460 already fits and stays.
int32_t nine_bit(int32_t difference) { return difference < 0 ? (difference | ~0x1FF) : (difference & 0x1FF); }

// The values are stored in the controller first, so a write with no tilemap present is not lost;
// toaplan2_controller_start applies it later. Each axis changes its own flip bit and leaves the
// other.
void set_layer(Toaplan2Controller& v, int layer, bool y, int32_t scroll, bool flipped) {
    const int bit = y ? TILEMAP_FLIPY : TILEMAP_FLIPX;
    v.flip[layer] = flipped ? (v.flip[layer] | bit) : (v.flip[layer] & ~bit);
    if (y) v.scrolly[layer] = scroll;
    else v.scrollx[layer] = scroll;
    if (Tilemap* t = v.tilemap[layer]) {
        tilemap_change_flip(t, v.flip[layer]);
        if (y) tilemap_change_scrolly(t, 0, scroll);
        else tilemap_change_scrollx(t, 0, scroll);
    }
}

void toaplan2_control_write(int c, uint32_t data) {
    Toaplan2Controller& v = toaplan2_vdp[c];
    const int32_t d = int32_t(data & 0xFFFF);
    const uint32_t select = v.control_select;
    // Bit 7 of the select marks the flipped form of a register: 0x00 and 0x80 both set the BG x
    // scroll, each with its own origin, and the choice also sets or clears the flip.
    switch (select) {
        case 0x00: set_layer(v, BG, false, d - 470, false); break;
        case 0x01: set_layer(v, BG, true, d - 495, false); break;
        case 0x02: set_layer(v, FG, false, d - 472, false); break;
        case 0x03: set_layer(v, FG, true, d - 495, false); break;
        case 0x04: set_layer(v, TOP, false, d - 474, false); break;
        case 0x05: set_layer(v, TOP, true, d - 495, false); break;
        // 0x1000 and 0x2000 match the flip bits of a sprite's first word, so toaplan2_draw_sprites
        // can compare the two directly.
        case 0x06: v.sprite_scrollx = nine_bit(d - 460); v.sprite_flags &= ~0x1000u; break;
        case 0x07: v.sprite_scrolly = nine_bit(d - 495); v.sprite_flags &= ~0x2000u; break;
        case 0x0F: case 0x8F: break;
        case 0x80: set_layer(v, BG, false, d - 553, true); break;
        case 0x81: set_layer(v, BG, true, d - 528, true); break;
        case 0x82: set_layer(v, FG, false, d - 551, true); break;
        case 0x83: set_layer(v, FG, true, d - 528, true); break;
        case 0x84: set_layer(v, TOP, false, d - 549, true); break;
        case 0x85: set_layer(v, TOP, true, d - 528, true); break;
        case 0x86: v.sprite_scrollx = nine_bit(d - 379); v.sprite_flags |= 0x1000u; break;
        case 0x87: v.sprite_scrolly = nine_bit(d - 264); v.sprite_flags |= 0x2000u; break;
        default:
            if (select == 0x0E && toaplan2_sub_cpu == 0x5A && d == 3) {
                drive_reset_line(1, LINE_PULSE);
                YM3812_clear_irq_flags();
            }
            logerror("Hmmm, writing %08x to unknown video control register (%08x)  Video controller %01x  !!!\n",
                     data, select, c);
            break;
    }
}

// Besides the colours this notes which priorities have sprites at all. It adds marks and clears
// none, so has_sprites and the used colours must be reset before it.
void toaplan2_mark_sprite_colors(int c) {
    Toaplan2Controller& v = toaplan2_vdp[c];
    const GraphicsSet* g = sprite_set(c);
    if (!v.buffer2 || !g || g->total_elements <= 0) return;
    const uint32_t count = uint32_t(g->total_elements);
    uint32_t masks[64] = {};
    for (uint32_t s = 0; s < 256; s++) {
        const uint16_t* rec = v.buffer2 + 4 * s;
        if (!(rec[0] & 0x8000)) continue;
        v.has_sprites[(rec[0] >> 8) & 15] = true;
        const int width = (rec[2] & 15) + 1, height = (rec[3] & 15) + 1;
        // The 18-bit cell number is reduced by remainder, so the element count need not be a power
        // of two.
        uint32_t cell = (uint32_t(rec[1]) | (uint32_t(rec[0] & 3) << 16)) % count;
        uint32_t& mask = masks[(rec[0] >> 2) & 0x3F];
        for (int n = 0; n < width * height; n++) {
            mask |= g->pen_usage ? g->pen_usage[cell] : 0xFFFFu;
            cell = (cell + 1) % count;
        }
    }
    // Tested after the scan, because has_sprites is needed even without a colour table.
    if (!colors_in_use) return;
    const int total = Machine->drv->total_colors;
    for (int code = 0; code < 64; code++) {
        for (int pen = 0; pen < 16; pen++) {
            const int colour = code * 16 + pen;
            if (colour >= total || !(masks[code] & (1u << pen))) continue;
            // Sprites are drawn with pen 0 transparent, so that pen is passed over except in
            // colour code 0, where it gets a mark of its own.
            if (pen == 0) {
                if (code == 0) colors_in_use[colour] = 7;
            } else {
                colors_in_use[colour] = 3;
            }
        }
    }
}

// Steps 1-3 of an update for the first `controllers` controllers.
void prepare(Bitmap* bitmap, int controllers) {
    for (int c = 0; c < controllers; c++)
        for (bool& f : toaplan2_vdp[c].has_sprites) f = false;
    // The order counts: tiles are fetched before the colour marks are reset, sprites add theirs,
    // and only then is the palette applied. A null tilemap stands for all of them.
    tilemap_fetch_tiles(nullptr);
    palette_reset_used_colors();
    for (int c = 0; c < controllers; c++) toaplan2_mark_sprite_colors(c);
    // Tile pixels already painted hold the old pens once the palette has been remapped, so they
    // are all thrown away before the painting below.
    if (palette_apply_changes()) tilemap_invalidate_all_pixels(nullptr);
    tilemap_paint_tiles(nullptr);
    bitmap_paint_rect(bitmap, transparent_platform_pen, &Machine->drv->visible_area);
}

void copy_layer(Bitmap* bitmap, int c, int layer, int priority) {
    if (Tilemap* t = toaplan2_vdp[c].tilemap[layer]) tilemap_copy_to_bitmap(bitmap, t, priority);
}

// Spares a scan of all 256 sprite records for a priority that none of them uses.
void sprites_of(Bitmap* bitmap, int c, int priority) {
    if (toaplan2_vdp[c].has_sprites[priority]) toaplan2_draw_sprites(bitmap, c, priority);
}

void draw_controller(Bitmap* bitmap, int c) {
    // From the lowest priority up, so higher ones cover lower ones. Within one priority the order
    // is BG, FG, TOP and then sprites.
    for (int p = 0; p < 16; p++) {
        copy_layer(bitmap, c, BG, p);
        copy_layer(bitmap, c, FG, p);
        copy_layer(bitmap, c, TOP, p);
        sprites_of(bitmap, c, p);
    }
}

void end_of_frame(int c) {
    Toaplan2Controller& v = toaplan2_vdp[c];
    if (!v.spriteram || !v.buffer1 || !v.buffer2) return;
    // The older copy must be moved on first; the other way round both buffers would hold the same
    // frame. Sprites are drawn from buffer2, two frame ends after the program wrote them.
    std::memcpy(v.buffer2, v.buffer1, TOAPLAN2_SPRITE_WORDS * 2);
    std::memcpy(v.buffer1, v.spriteram, TOAPLAN2_SPRITE_WORDS * 2);
}

}  // namespace

void toaplan2_video_reset_persistent_state() {
    // Sets the stored registers alone. Tilemaps pick up the zeroed scroll and flip when
    // toaplan2_controller_start next runs.
    for (Toaplan2Controller& v : toaplan2_vdp) {
        v.layer_select = 0;
        for (uint32_t& a : v.layer_address) a = 0;
        v.sprite_address = 0;
        v.control_select = 0;
        for (int l = 0; l < TOAPLAN2_LAYERS; l++) v.flip[l] = v.scrollx[l] = v.scrolly[l] = 0;
        v.sprite_scrollx = v.sprite_scrolly = 0;
        v.sprite_flags = 0;
    }
    toaplan2_unknown_layer_word = 0;
}

// A failed tilemap would otherwise fail every later start: the error word
// starts again with each video start.
int32_t toaplan2_video_start() {
    toaplan2_start_error = 0;
    return toaplan2_controller_start(0);
}

int32_t toaplan2_video_start_dual() {
    toaplan2_start_error = 0;
    int32_t result = toaplan2_controller_start(0);
    // The second controller is started only after the first succeeded. If it then fails, the first
    // one's memory is still held, so both are freed below.
    if (result == 0) result |= toaplan2_controller_start(1);
    // The core calls no video stop after a failed start.
    if (result) {
        controller_free(toaplan2_vdp[1]);
        controller_free(toaplan2_vdp[0]);
    }
    return result;
}

void toaplan2_video_stop() { controller_free(toaplan2_vdp[0]); }

void toaplan2_video_stop_dual() {
    controller_free(toaplan2_vdp[1]);
    controller_free(toaplan2_vdp[0]);
}

void toaplan2_end_of_frame() { end_of_frame(0); }
void toaplan2_end_of_frame_dual() {
    end_of_frame(0);
    end_of_frame(1);
}

void toaplan2_draw_sprites(Bitmap* bitmap, int c, int priority) {
    const Toaplan2Controller& v = toaplan2_vdp[c];
    const GraphicsSet* g = sprite_set(c);
    if (!v.buffer2 || !g) return;
    const ClipRect* visible = &Machine->drv->visible_area;
    for (uint32_t s = 0; s < 256; s++) {
        const uint16_t* rec = v.buffer2 + 4 * s;
        // The same enable bit and priority field as in toaplan2_mark_sprite_colors; the two must
        // agree, or sprites would be skipped or drawn in unmarked colours.
        if (!(rec[0] & 0x8000) || int((rec[0] >> 8) & 15) != priority) continue;
        const bool fx = rec[0] & 0x1000, fy = rec[0] & 0x2000;
        int x = (rec[2] >> 7) - v.sprite_scrollx;
        int y = (rec[3] >> 7) - v.sprite_scrolly;
        // The wrap point depends on the flip: unflipped, x 500 becomes -12, while flipped, x 460
        // becomes 453 and then -59. The wrap makes sprites slide in from the left edge.
        if (fx) {
            x -= 7;
            if (x > 447) x -= 512;
        } else if (x >= 384) {
            x -= 512;
        }
        if (fy) {
            y -= 7;
            if (y > 447) y -= 512;
        } else if (y > 383) {
            y -= 512;
        }
        if (v.sprite_flags) {
            // With the controller flipped, positions are mirrored after the wrap, which was worked
            // out in unflipped coordinates.
            if (v.sprite_flags & 0x1000) x = 320 - x;
            if (v.sprite_flags & 0x2000) y = 240 - y;
        }
        // A flipped sprite on a flipped controller comes out unflipped: the two cancel.
        const int flipx = fx != bool(v.sprite_flags & 0x1000), flipy = fy != bool(v.sprite_flags & 0x2000);
        const int width = (rec[2] & 15) + 1, height = (rec[3] & 15) + 1;
        uint32_t cell = uint32_t(rec[0] & 3) * 0x10000 + rec[1];
        // Cells are numbered along each row in every case; a flip makes the rows run leftwards or
        // the columns upwards from the start point, so the whole sprite is mirrored and not just
        // its cells.
        for (int i = 0; i < height; i++)
            for (int k = 0; k < width; k++)
                drawgfx(bitmap, g, cell++, (rec[0] >> 2) & 0x3F, flipx, flipy, flipx ? x - 8 * k : x + 8 * k,
                        flipy ? y - 8 * i : y + 8 * i, visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

void toaplan2_draw_screen(Bitmap* bitmap, int32_t) {
    prepare(bitmap, 1);
    draw_controller(bitmap, 0);
}

void dogyuun_draw_screen(Bitmap* bitmap, int32_t) {
    prepare(bitmap, 2);
    // Controller 1 goes first with all its priorities, so anything of controller 0 covers it
    // whatever the priorities say.
    draw_controller(bitmap, 1);
    draw_controller(bitmap, 0);
}

void batsugun_draw_screen(Bitmap* bitmap, int32_t) {
    prepare(bitmap, 2);
    // Controller 0 lends its BG to this pass, where it lies over the BG of controller 1 but under
    // that controller's FG, TOP and sprites of the same priority.
    for (int p = 0; p < 16; p++) {
        copy_layer(bitmap, 1, BG, p);
        copy_layer(bitmap, 0, BG, p);
        copy_layer(bitmap, 1, FG, p);
        copy_layer(bitmap, 1, TOP, p);
        sprites_of(bitmap, 1, p);
    }
    // A separate pass, so the FG, TOP and sprites of controller 0 cover everything drawn above,
    // even its higher priorities.
    for (int p = 0; p < 16; p++) {
        copy_layer(bitmap, 0, FG, p);
        copy_layer(bitmap, 0, TOP, p);
        sprites_of(bitmap, 0, p);
    }
}

void toaplan2_0_layer_select_w(uint32_t, uint32_t data) { toaplan2_layer_select(0, data & 0xFFFF); }
void toaplan2_1_layer_select_w(uint32_t, uint32_t data) { toaplan2_layer_select(1, data & 0xFFFF); }
uint32_t toaplan2_0_data_r(uint32_t) { return toaplan2_data_read(0); }
uint32_t toaplan2_1_data_r(uint32_t) { return toaplan2_data_read(1); }
void toaplan2_0_data_w(uint32_t, uint32_t data) { toaplan2_data_write(0, data); }
void toaplan2_1_data_w(uint32_t, uint32_t data) { toaplan2_data_write(1, data); }
void toaplan2_0_control_select_w(uint32_t, uint32_t data) { toaplan2_control_select(0, data & 0xFFFF); }
void toaplan2_1_control_select_w(uint32_t, uint32_t data) { toaplan2_control_select(1, data & 0xFFFF); }
void toaplan2_0_control_w(uint32_t, uint32_t data) { toaplan2_control_write(0, data); }
void toaplan2_1_control_w(uint32_t, uint32_t data) { toaplan2_control_write(1, data); }
