// Atari System 1 video.
//
// Covers: the two lookup tables built from the PROMs, decoding one graphics
// set per (bank, depth) pair in use, the playfield with mid-frame scroll and
// lookup-offset changes (through the Atari playfield state list), motion
// objects rebuilt every 8 lines with both priority schemes, hidden objects
// as scanline interrupt timers, the alphanumeric layer and the per-frame
// palette usage. Leaves out: nothing the board is known to do.
#include "boardvideo/atarisy1.h"

#include <cstring>
#include <vector>

#include "boardlogic/atari_support.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/timer.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

namespace {

// Turns playfield, object and text RAM into a frame through two 256-entry tables that supply
// graphics set, colour and upper code bits. Start builds the tables; during the frame the write
// handlers record scroll, lookup and object changes with the line they apply from. The update
// replays those records twice, first to count the pens in use, then to draw playfield, objects and
// text in that order. Playfield cells are cached in a bitmap and redrawn when their dirty byte
// differs from the current lookup offset. Separately, the scanline update keeps the timers that
// raise the scanline interrupt.
constexpr int32_t LINES = 240;
constexpr int32_t WIDTH = 336;

uint16_t pfram[0x1000];
// Eight banks of 256 words. A bank holds four groups of 64 words: word 0, word 1 and word 2 of its
// 64 objects, then their links.
uint16_t moram[0x800];
uint16_t alpharam[0x800];
uint16_t hscroll_word = 0, vscroll_word = 0, bankselect = 0, priority_word = 0;
// Current scroll values, with the playfield lookup offset (0 or 128) in param0. The handlers
// change it and then pass it to the state list with a line number.
AtariPlayfieldState pf_state{};

// One PROM entry in ready-to-draw form. code_high supplies bits 8-11 of the tile code, so 3 with a
// low byte of 0x25 gives tile 0x325.
struct Entry {
    int8_t depth_class = 0;  // depth - 4
    int8_t set = -1;         // graphics-set slot, -1 when the bank has no graphics
    uint8_t colour = 0;
    uint8_t code_high = 0;
};
Entry pf_lookup[256];
Entry mo_lookup[256];
// Slot already decoded for [depth - 4][bank], or -1 while there is none.
int32_t set_for[3][8];
// 6-bit sets: two 32-bit pen-usage words per element (index = slot).
std::vector<uint32_t> pen64[MAX_GFX_ELEMENTS];
// Slots filled by this code, so that cleanup leaves the other sets in Machine->gfx alone.
int32_t decoded_slots[MAX_GFX_ELEMENTS];
int32_t decoded_count = 0;

// At most one pending timer a line. The timer's parameter is the line itself, which helps to tell
// a live entry from a stale pointer.
TimerEntry* line_timers[LINES];
TimerEntry* eoi_timer = nullptr;
bool video_running = false;

// Byte offset of a bank in the graphics region. Entry 0 is a filler, since bank 0 means no
// graphics and is turned away before the lookup.
constexpr uint32_t BANK_OFFSET[8] = {0, 0, 0x30000, 0x60000, 0x90000, 0xC0000, 0xE0000, 0x100000};

// Merges a bus write into a word: the upper half of data masks the old bits to keep. With old
// 0x1234 and data 0xFF000056 the result is 0x1256, a write to the low byte only.
inline uint16_t combine(uint16_t old, uint32_t data) {
    const uint16_t keep = uint16_t(data >> 16);
    return uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
}

double frame_period() {
    const float fps = Machine->drv ? Machine->drv->frames_per_second : 60.0f;
    return 1.0 / double(fps > 0 ? fps : 60.0f);
}

int32_t mo_bank() { return (bankselect >> 3) & 7; }

// Top line of an object from its word 0 (minus 512 when below the screen).
int32_t object_top(uint16_t w0) {
    const int32_t h = w0 & 15;
    // The position counts upwards and the height field is the tile count minus one. Position 100
    // with height field 1 gives 248 - 100 - 8 = 140; position 250 with height 0 wraps to 510 and
    // then becomes -2, partly above the screen.
    int32_t top = (248 - ((w0 >> 5) & 0x1FF) - h * 8) & 0x1FF;
    if (top > 239) top -= 512;
    return top;
}

// The one-shot timer is spent once it fires, so the pointer is cleared before the interrupt is
// acknowledged.
void eoi_callback(int32_t) {
    eoi_timer = nullptr;
    atari_scanline_int_ack_w(0, 0);
}

// The callback is compared first, so an entry that has since been given to another timer is not
// released by mistake.
void release_eoi() {
    if (eoi_timer && eoi_timer->callback == eoi_callback) timer_release(eoi_timer);
    eoi_timer = nullptr;
}

// Re-arms itself one frame ahead, so a timer object interrupts on its line in every frame until
// the scanline update drops it. The interrupt is ended one scanline later; releasing a pending end
// timer first keeps an earlier interrupt from cutting this one short.
void line_timer_callback(int32_t line) {
    line_timers[line] = timer_arm_once(frame_period(), line, line_timer_callback);
    atari_scanline_int_gen(0);
    release_eoi();
    eoi_timer = timer_arm_once(scanline_duration(), 0, eoi_callback);
}

void release_line_timer(int32_t line) {
    TimerEntry*& t = line_timers[line];
    if (t && t->callback == line_timer_callback && t->parameter == line) timer_release(t);
    t = nullptr;
}

}  // namespace

// Bits 4 and 5 of f give the depth: both set is 6, bit 4 alone is 5, anything else is 4, including
// bit 5 alone.
void atarisy1_decode_prom(uint8_t b, uint8_t f, int32_t* depth, int32_t* bank) {
    *depth = (f & 0x30) == 0x30 ? 6 : (f & 0x10) ? 5 : 4;
    // The select bits are active low and the first clear one wins. For b = 0xDF bit 4 is set and
    // bit 5 is clear, so the bank is 2 whatever f holds. Only when bits 4-7 of b are all set does
    // f decide.
    if (!(b & 0x10)) *bank = 1;
    else if (!(b & 0x20)) *bank = 2;
    else if (!(b & 0x40)) *bank = 3;
    else if (!(b & 0x80)) *bank = 4;
    else if (!(f & 0x40)) *bank = 5;
    else if (f & 0x80) *bank = 0;
    else *bank = (f & 0x08) ? 6 : 7;
}

namespace {

// The set for (bank, depth): decoded on first use into the first free slot.
// Returns the slot, -1 when the bank has no graphics, -2 on failure.
int32_t set_of(int32_t bank, int32_t depth) {
    if (bank <= 0) return -1;
    int32_t& known = set_for[depth - 4][bank];
    if (known != -1) return known;
    const uint8_t* region = memory_region_base(MEMREGION_GFX2);
    const int32_t length = memory_region_size(MEMREGION_GFX2);
    // A bank that starts past the end of the region counts as having no graphics; that is not an
    // error, so the table entry is simply left empty.
    if (!region || BANK_OFFSET[bank] >= uint32_t(length)) return -1;
    int32_t slot = 0;
    while (slot < MAX_GFX_ELEMENTS && Machine->gfx[slot]) slot++;
    if (slot == MAX_GFX_ELEMENTS) {
        logerror("atarisy1: no free graphics-set slot for bank %d at depth %d\n", bank, depth);
        return -2;
    }
    GraphicsLayout layout{};
    layout.width = 8;
    layout.height = 8;
    layout.total = 4096;
    layout.planes = uint16_t(depth);
    // A plane takes 0x40000 bits, which is 4096 tiles of 8 bytes. The planes are listed from the
    // last in memory to the first, so at depth 4 the offsets run 0xC0000, 0x80000, 0x40000, 0.
    for (int32_t k = 0; k < depth; k++) layout.planeoffset[k] = uint32_t(depth - 1 - k) * 0x40000u;
    for (int32_t i = 0; i < 8; i++) {
        layout.xoffset[i] = uint32_t(i);
        layout.yoffset[i] = uint32_t(i * 8);
    }
    layout.charincrement = 64;
    GraphicsSet* set = gfx_set_decode(region + BANK_OFFSET[bank], &layout, uint32_t(length) - BANK_OFFSET[bank]);
    if (!set) return -2;
    // Colours start at entry 256, after the text colours. The count shrinks as depth grows (48,
    // 24, 12), so at any depth the sets span the same 768 entries.
    set->colortable = Machine->remapped_colortable ? Machine->remapped_colortable + 256 : nullptr;
    set->total_colors = 48 >> (depth - 4);
    Machine->gfx[slot] = set;
    decoded_slots[decoded_count++] = slot;
    // A 6-bit tile has 64 pens, too many for one 32-bit usage word, so two are kept here. Pen 40
    // sets bit 8 of the second word.
    if (depth == 6) {
        std::vector<uint32_t>& usage = pen64[slot];
        usage.assign(size_t(set->total_elements) * 2, 0);
        for (int32_t e = 0; e < set->total_elements; e++) {
            const uint8_t* p = set->gfxdata + size_t(e) * size_t(set->char_modulo);
            for (int32_t i = 0; i < 64; i++) usage[size_t(e) * 2 + ((p[i] >> 5) & 1)] |= 1u << (p[i] & 31);
        }
    }
    known = slot;
    return slot;
}

// Used when start fails. It empties the slots again, so a later start can find them free.
void free_decoded() {
    for (int32_t i = 0; i < decoded_count; i++) {
        const int32_t slot = decoded_slots[i];
        gfx_set_free(Machine->gfx[slot]);
        Machine->gfx[slot] = nullptr;
        pen64[slot].clear();
    }
    decoded_count = 0;
}

// The PROM data is four blocks of 256 bytes: playfield bank, object bank, playfield colour, object
// colour. Returns false only when a needed set could not be made.
bool build_lookup(Entry* table, const uint8_t* prom, bool playfield) {
    for (int32_t i = 0; i < 256; i++) {
        const uint8_t b = prom[(playfield ? 0 : 256) + i];
        const uint8_t f = prom[(playfield ? 512 : 768) + i];
        int32_t depth = 4, bank = 0;
        atarisy1_decode_prom(b, f, &depth, &bank);
        const int32_t slot = set_of(bank, depth);
        if (slot == -2) return false;
        Entry e;
        if (slot >= 0) {
            const int32_t d = depth - 4;
            e.depth_class = int8_t(d);
            e.set = int8_t(slot);
            // The colour bits are inverted in the PROM. Bit 4 is forced on for the playfield, so
            // at depth 4 it uses colours 16-31 and objects use 0-7. The shift keeps the same pens
            // at greater depths: playfield colour 31 becomes 15 at depth 5 and 7 at depth 6.
            e.colour = uint8_t(playfield ? (((~f & 15) | 16) >> d) : ((~f & 7) >> d));
            e.code_high = uint8_t(b & 15);
        }
        table[i] = e;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Palette usage.

uint32_t usage_words[32];
uint16_t alpha_usage[8];

// Adds one tile's pens to the usage words. A 4-bit tile fills one word, a 5-bit tile two and a
// 6-bit tile four: 6-bit colour 7 starts at word 28 and reaches word 31, the end of the playfield
// range.
void add_usage(const Entry& e, uint32_t code) {
    if (e.set < 0) return;
    const GraphicsSet* gfx = Machine->gfx[int(e.set)];
    if (!gfx || gfx->total_elements <= 0) return;
    code %= uint32_t(gfx->total_elements);
    if (e.depth_class == 2) {
        const std::vector<uint32_t>& u = pen64[int(e.set)];
        if (u.size() < size_t(code) * 2 + 2) return;
        const uint32_t w = (uint32_t(e.colour) * 4) & 31;
        usage_words[w] |= u[code * 2] & 0xFFFF;
        usage_words[(w + 1) & 31] |= u[code * 2] >> 16;
        usage_words[(w + 2) & 31] |= u[code * 2 + 1] & 0xFFFF;
        usage_words[(w + 3) & 31] |= u[code * 2 + 1] >> 16;
    } else if (gfx->pen_usage) {
        const uint32_t u = gfx->pen_usage[code];
        if (e.depth_class == 1) {
            const uint32_t w = (uint32_t(e.colour) * 2) & 31;
            usage_words[w] |= u & 0xFFFF;
            usage_words[(w + 1) & 31] |= u >> 16;
        } else {
            usage_words[e.colour & 31] |= u & 0xFFFF;
        }
    }
}

void pf_usage(const ClipRect*, const ClipRect* tiles, const AtariPlayfieldState* state, void*) {
    const int32_t cmask = atari_pf_column_mask(), rmask = atari_pf_row_mask();
    for (int32_t row = tiles->min_y;; row = (row + 1) & rmask) {
        // Tile ranges may wrap round the 64 by 64 map, so the loop tests for the last column at
        // its end instead of comparing sizes. With a mask of 63, a range from 60 to 4 visits 60-63
        // and then 0-3.
        for (int32_t col = tiles->min_x;; col = (col + 1) & cmask) {
            const int32_t offs = row * 64 + col;
            const uint16_t data = pfram[offs];
            const Entry& e = pf_lookup[(((data >> 8) & 0x7F) + state->param0) & 0xFF];
            add_usage(e, uint32_t(e.code_high << 8) | (data & 0xFF));
            // The visit flags still describe the previous frame here. A cell that was not shown
            // then had no pens claimed for it, so its cached picture is marked for redrawing.
            if (!atari_pf_visit[offs]) atari_pf_dirty[offs] = 0xFF;
            if (col == ((tiles->max_x - 1) & cmask)) break;
        }
        if (row == ((tiles->max_y - 1) & rmask)) break;
    }
}

void mo_usage(const uint16_t* words, const ClipRect*, void*) {
    const Entry& e = mo_lookup[words[1] >> 8];
    if (e.set < 0 || e.depth_class != 0) return;
    const uint32_t code = uint32_t(e.code_high << 8) | (words[1] & 0xFF);
    const int32_t h = words[0] & 15;
    for (int32_t i = 0; i <= h; i++) add_usage(e, code + uint32_t(i));
}

void update_palette() {
    std::memset(usage_words, 0, sizeof usage_words);
    std::memset(alpha_usage, 0, sizeof alpha_usage);
    palette_reset_used_colors();
    if (!colors_in_use) return;
    // These 16 entries are colour 32 of a 4-bit set, which draw_object uses for priority objects,
    // so they are claimed whether or not such an object is present.
    for (int32_t c = 768; c < 784; c++) colors_in_use[c] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    const ClipRect& visible = Machine->drv->visible_area;
    atari_pf_process(pf_usage, nullptr, &visible);
    // Object usage goes into words 0-15; playfield words are 16-31.
    atari_mo_process(mo_usage, nullptr);
    const GraphicsSet* alpha = Machine->gfx[0];
    for (int32_t row = 0; row < 30 && alpha && alpha->pen_usage; row++)
        for (int32_t col = 0; col < 42; col++) {
            const uint16_t data = alpharam[row * 64 + col];
            alpha_usage[(data >> 10) & 7] |= uint16_t(alpha->pen_usage[(data & 0x3FF) % uint32_t(alpha->total_elements)]);
        }
    for (int32_t i = 16; i < 32; i++)
        for (int32_t j = 0; j < 16; j++)
            if (usage_words[i] & (1u << j)) colors_in_use[256 + 16 * i + j] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    // Object colours are claimed as whole groups of 16 once one pen is used, with pen 0 as the
    // transparent one. The playfield above claims single pens.
    for (int32_t j = 0; j < 16; j++) {
        if (!(usage_words[j] & 0xFFFF)) continue;
        colors_in_use[256 + 16 * j] = COLOR_USE_VISIBLE | COLOR_USE_CACHED | COLOR_USE_TRANSPARENT;
        for (int32_t k = 1; k < 16; k++) colors_in_use[256 + 16 * j + k] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    }
    for (int32_t k = 0; k < 8; k++)
        for (int32_t l = 0; l < 4; l++)
            if (alpha_usage[k] & (1u << l)) colors_in_use[4 * k + l] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
    // Cached tiles were drawn with the old pen assignment, so a palette change invalidates the
    // whole bitmap. 0xFF forces the redraw because it matches neither lookup offset, 0 nor 128.
    if (palette_apply_changes() && atari_pf_dirty) std::memset(atari_pf_dirty, 0xFF, 0x1000);
}

// ---------------------------------------------------------------------------
// Drawing.

void playfield_band(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    Bitmap* frame = static_cast<Bitmap*>(param);
    const int32_t cmask = atari_pf_column_mask(), rmask = atari_pf_row_mask();
    for (int32_t row = tiles->min_y;; row = (row + 1) & rmask) {
        for (int32_t col = tiles->min_x;; col = (col + 1) & cmask) {
            const int32_t offs = row * 64 + col;
            // The dirty byte is the lookup offset the cell was last drawn with, so a cell drawn at
            // 0 is redrawn when it is shown at 128.
            if (atari_pf_dirty[offs] != state->param0) {
                const uint16_t data = pfram[offs];
                const Entry& e = pf_lookup[(((data >> 8) & 0x7F) + state->param0) & 0xFF];
                const GraphicsSet* gfx = Machine->gfx[e.set < 0 ? 0 : int(e.set)];
                if (gfx)
                    drawgfx(atari_pf_bitmap, gfx, uint32_t(e.code_high << 8) | (data & 0xFF), e.colour,
                            data >> 15, 0, col * 8, row * 8, nullptr, TRANSPARENCY_OPAQUE, 0);
                atari_pf_dirty[offs] = uint8_t(state->param0);
            }
            atari_pf_visit[offs] = 1;
            if (col == ((tiles->max_x - 1) & cmask)) break;
        }
        if (row == ((tiles->max_y - 1) & rmask)) break;
    }
    const int x = -state->hscroll, y = -state->vscroll;
    bitmap_blit_scrolled(frame, atari_pf_bitmap, 1, &x, 1, &y, clip, TRANSPARENCY_OPAQUE, 0);
}

struct Overrender {
    Bitmap* target;
    int32_t mode;
    uint32_t mask;  // mode 1: pens skipped
};

// Draws playfield tiles straight onto the target, without the cache. Mode 1 takes only tiles of
// the lowest playfield colour, 16 before the depth shift, and leaves out the masked pens; mode 2
// takes all tiles and leaves out pen 0.
void overrender_band(const ClipRect* clip, const ClipRect* tiles, const AtariPlayfieldState* state, void* param) {
    const Overrender* o = static_cast<const Overrender*>(param);
    const int32_t cmask = atari_pf_column_mask(), rmask = atari_pf_row_mask();
    for (int32_t row = tiles->min_y;; row = (row + 1) & rmask) {
        for (int32_t col = tiles->min_x;; col = (col + 1) & cmask) {
            const uint16_t data = pfram[row * 64 + col];
            const Entry& e = pf_lookup[(((data >> 8) & 0x7F) + state->param0) & 0xFF];
            const GraphicsSet* gfx = Machine->gfx[e.set < 0 ? 0 : int(e.set)];
            if (gfx && (o->mode == 2 || e.colour == (16 >> e.depth_class))) {
                int32_t x = (col * 8 - state->hscroll) & 0x1FF;
                // Positions wrap at 512, and those beyond the right edge become negative: 508
                // turns into -4, so a tile cut by the left edge is still drawn. The lines below
                // work the same way.
                if (x >= WIDTH) x -= 512;
                int32_t y = (row * 8 - state->vscroll) & 0x1FF;
                if (y >= LINES) y -= 512;
                drawgfx(o->target, gfx, uint32_t(e.code_high << 8) | (data & 0xFF), e.colour, data >> 15, 0, x, y,
                        clip, o->mode == 1 ? TRANSPARENCY_PEN_MASK : TRANSPARENCY_ONE_PEN, o->mode == 1 ? o->mask : 0);
            }
            if (col == ((tiles->max_x - 1) & cmask)) break;
        }
        if (row == ((tiles->max_y - 1) & rmask)) break;
    }
}

// Maps all pens to the transparent pen; 64 entries are enough for the deepest, 6-bit sets.
uint16_t transparent_table[64];

void draw_object(const uint16_t* words, const ClipRect* clip, void* param) {
    Bitmap* frame = static_cast<Bitmap*>(param);
    const Entry& e = mo_lookup[words[1] >> 8];
    const int32_t h = words[0] & 15;
    const int32_t top = object_top(words[0]);
    int32_t x = (words[2] >> 5) & 0x1FF;
    if (x >= WIDTH) x -= 512;
    if (x < -7 || x > WIDTH - 1) return;
    if (!(clip->min_x - 8 < x && x <= clip->max_x)) return;
    // The object's box cut down to the current band. The playfield passes below are limited to it,
    // so they touch no pixels beside the object.
    ClipRect rect{x, x + 7, top, top + 8 * h + 7};
    if (rect.min_x < clip->min_x) rect.min_x = clip->min_x;
    if (rect.max_x > clip->max_x) rect.max_x = clip->max_x;
    if (rect.min_y < clip->min_y) rect.min_y = clip->min_y;
    if (rect.max_y > clip->max_y) rect.max_y = clip->max_y;
    const GraphicsSet* gfx = Machine->gfx[e.set < 0 ? 0 : int(e.set)];
    if (!gfx) return;
    const uint32_t code = uint32_t(e.code_high << 8) | (words[1] & 0xFF);
    const int flip = words[0] >> 15;
    const bool priority = (words[2] & 0x8000) != 0;
    // An object is one tile wide, with consecutive codes from top to bottom. Tiles wholly above
    // the band are skipped and the loop ends at the first one below it.
    auto column = [&](Bitmap* target, const GraphicsSet* set, uint32_t colour, int transparency) {
        for (int32_t i = 0; i <= h; i++) {
            const int32_t y = top + 8 * i;
            if (y > clip->max_y) break;
            if (y <= clip->min_y - 8) continue;
            drawgfx(target, set, code + uint32_t(i), colour, flip, 0, x, y, clip, transparency, 0);
        }
    };
    if (rect.min_x > rect.max_x || rect.min_y > rect.max_y) return;
    if (!priority) {
        column(frame, gfx, e.colour, TRANSPARENCY_ONE_PEN);
        const uint32_t primask = priority_word & 0xFF;
        if (primask) {
            // Set bits in the priority word name the pens that cover the object. With 0x06 the
            // inverted mask skips all but pens 1 and 2, so only those are drawn over it; 0 needs
            // no second pass.
            Overrender o{frame, 1, ~primask};
            atari_pf_process(overrender_band, &o, &rect);
        }
        return;
    }
    // A priority object shows the playfield through it: its opaque pixels
    // become the transparent pen on the frame, it is drawn in colour 32 on the
    // overrender bitmap, every playfield tile goes over that, and the result
    // fills the holes.
    GraphicsSet holes = *gfx;
    holes.colortable = transparent_table;
    holes.total_colors = 1;
    column(frame, &holes, 0, TRANSPARENCY_ONE_PEN);
    if (!atari_pf_overrender_bitmap) return;
    column(atari_pf_overrender_bitmap, gfx, 32, TRANSPARENCY_OPAQUE);
    Overrender o{atari_pf_overrender_bitmap, 2, 0};
    atari_pf_process(overrender_band, &o, &rect);
    bitmap_blit(frame, atari_pf_overrender_bitmap, 0, 0, 0, 0, &rect, TRANSPARENCY_THROUGH, transparent_platform_pen);
}

}  // namespace

// ---------------------------------------------------------------------------
// Start, stop, update.

int32_t atarisy1_video_start() {
    video_running = false;
    for (auto& t : line_timers) t = nullptr;
    eoi_timer = nullptr;
    std::memset(pfram, 0, sizeof pfram);
    std::memset(moram, 0, sizeof moram);
    std::memset(alpharam, 0, sizeof alpharam);
    hscroll_word = vscroll_word = bankselect = priority_word = 0;
    pf_state = {};
    for (auto& row : set_for)
        for (int32_t& s : row) s = -1;
    decoded_count = 0;
    const uint8_t* prom = memory_region_base(MEMREGION_PROMS);
    // Four blocks of 256 bytes are read, so anything shorter than 0x400 cannot fill both tables.
    if (!prom || memory_region_size(MEMREGION_PROMS) < 0x400) {
        logerror("atarisy1: the lookup PROMs are missing\n");
        return 1;
    }
    if (!build_lookup(pf_lookup, prom, true) || !build_lookup(mo_lookup, prom, false)) {
        free_decoded();
        return 1;
    }
    static const AtariPlayfieldDesc pf_desc = {8, 8, 64, 64, 0};
    static const AtariMotionObjectDesc mo_desc = {64, 2, 128, 1, 3, 0, 0x3F, 0, 4};
    if (atari_pf_init(&pf_desc) || atari_mo_init(&mo_desc)) {
        atari_pf_free();
        atari_mo_free();
        free_decoded();
        return 1;
    }
    // Set only after everything has succeeded; until then the update draws nothing and no line
    // timers are armed.
    video_running = true;
    return 0;
}

void atarisy1_video_stop() {
    video_running = false;
    atari_pf_free();
    atari_mo_free();
    // The core frees the graphics sets with the others.
    for (int32_t i = 0; i < decoded_count; i++) pen64[decoded_slots[i]].clear();
    decoded_count = 0;
}

// Releases the pending timers so that none from before the reset fires afterwards; the next
// scanline update arms what object RAM still asks for.
void atarisy1_video_reset() {
    for (int32_t line = 0; line < LINES; line++) release_line_timer(line);
    release_eoi();
}

void atarisy1_video_update(Bitmap* bitmap, int32_t) {
    if (!video_running || !atari_pf_dirty || !atari_pf_bitmap) return;
    update_palette();
    // Refilled for each frame after the palette update, since that may have moved the transparent
    // pen.
    for (uint16_t& p : transparent_table) p = transparent_platform_pen;
    // Must follow update_palette, which still reads last frame's flags; playfield_band then sets
    // them for this frame.
    std::memset(atari_pf_visit, 0, 0x1000);
    const ClipRect& visible = Machine->drv->visible_area;
    atari_pf_process(playfield_band, bitmap, &visible);
    atari_mo_process(draw_object, bitmap);
    const GraphicsSet* alpha = Machine->gfx[0];
    for (int32_t row = 0; row < 30 && alpha; row++)
        for (int32_t col = 0; col < 42; col++) {
            const uint16_t data = alpharam[row * 64 + col];
            const bool opaque = (data & 0x2000) != 0;
            // Tile 0 is skipped unless bit 13 asks for an opaque cell. Bits 0-9 are the code and
            // bits 10-12 the colour.
            if (!(data & 0x3FF) && !opaque) continue;
            drawgfx(bitmap, alpha, data & 0x3FF, (data >> 10) & 7, 0, 0, col * 8, row * 8, &visible,
                    opaque ? TRANSPARENCY_OPAQUE : TRANSPARENCY_ONE_PEN, 0);
        }
    atari_update_warnings(bitmap);
}

// ---------------------------------------------------------------------------
// Scanline update and timer objects.

void atarisy1_scanline_update(int32_t line) {
    const int32_t bank = mo_bank();
    const uint16_t* base = moram + bank * 256;
    if (line < LINES)
        atari_mo_update(reinterpret_cast<const uint8_t*>(base), 0, line == 0 ? 0 : line + 1);
    bool marked[LINES] = {};
    bool seen[64] = {};
    // Follows the links from object 0 and stops at the first object met twice, so a loop in the
    // links ends after at most 64 steps.
    for (int32_t link = 0; !seen[link]; link = base[3 * 64 + link] & 0x3F) {
        seen[link] = true;
        // A word 1 of 0xFFFF marks a timer object. Several on the same line share one mark and so
        // one interrupt.
        if (base[64 + link] == 0xFFFF) {
            const int32_t top = object_top(base[link]);
            if (top >= 0 && top < LINES) marked[top] = true;
        }
    }
    if (!video_running) return;
    for (int32_t l = 0; l < LINES; l++) {
        const bool live = line_timers[l] && line_timers[l]->callback == line_timer_callback &&
                          line_timers[l]->parameter == l;
        if (!live) line_timers[l] = nullptr;
        // Only differences are acted on: a line that keeps its timer object keeps its running
        // timer, so repeated calls do not disturb its timing.
        if (marked[l] && !live)
            line_timers[l] = timer_arm_once(time_until_scanline(l), l, line_timer_callback);
        else if (!marked[l] && live)
            release_line_timer(l);
    }
}

// ---------------------------------------------------------------------------
// Handlers.

void atarisy1_hscroll_w(uint32_t, uint32_t data) {
    hscroll_word = combine(hscroll_word, data);
    pf_state.hscroll = hscroll_word & 0x1FF;
    // The line now being drawn keeps its old scroll; the new value applies from the next one.
    atari_pf_update(&pf_state, current_scanline() + 1);
}

void atarisy1_vscroll_w(uint32_t, uint32_t data) {
    const int32_t line = current_scanline() + 1;
    vscroll_word = combine(vscroll_word, data);
    pf_state.vscroll = vscroll_word & 0x1FF;
    if (line < LINES) pf_state.vscroll -= line;
    atari_pf_update(&pf_state, line);
}

void atarisy1_bankselect_w(uint32_t, uint32_t data) {
    const int32_t line = current_scanline();
    const uint16_t old = bankselect;
    bankselect = combine(bankselect, data);
    const uint16_t diff = uint16_t(old ^ bankselect);
    if (diff & 0x80) {
        // Bit 7 is the run bit of CPU 1: clearing it holds the CPU in reset and resets the sound
        // state, setting it lets the CPU go.
        drive_reset_line(1, (bankselect & 0x80) ? LINE_CLEAR : LINE_ASSERT);
        if (!(bankselect & 0x80)) atari_sound_reset();
    }
    // Must come after bankselect is updated, because the object bank is read from its bits 3-5.
    atarisy1_scanline_update(line);
    if (diff & 0x04) {
        // Bit 2 picks the half of the playfield table. Cached cells need no marking here, as their
        // dirty bytes no longer match the new offset.
        pf_state.param0 = (bankselect & 0x04) ? 128 : 0;
        atari_pf_update(&pf_state, current_scanline() + 1);
    }
}

void atarisy1_priority_w(uint32_t, uint32_t data) { priority_word = combine(priority_word, data); }
uint32_t atarisy1_priority_r(uint32_t) { return priority_word; }

void atarisy1_playfieldram_w(uint32_t offset, uint32_t data) {
    const uint32_t i = (offset >> 1) & 0xFFF;
    const uint16_t now = combine(pfram[i], data);
    if (now == pfram[i]) return;
    pfram[i] = now;
    // A changed word must be marked, or the cached picture would stay on screen. The array does
    // not exist before start, and there is nothing cached to mark then.
    if (atari_pf_dirty) atari_pf_dirty[i] = 0xFF;
}
uint32_t atarisy1_playfieldram_r(uint32_t offset) { return pfram[(offset >> 1) & 0xFFF]; }

void atarisy1_moram_w(uint32_t offset, uint32_t data) {
    const uint32_t i = (offset >> 1) & 0x7FF;
    const uint16_t old = moram[i];
    const uint16_t now = combine(old, data);
    if (now != old) moram[i] = now;
    // Byte offset 0x2C6 gives index 355, which is bank 1, word 1, object 35.
    const int32_t bank = int32_t(i >> 8);
    const uint32_t word = (i >> 6) & 3, object = i & 63;
    const uint16_t* base = moram + bank * 256;
    // Moving a timer object, or writing 0xFFFF to word 1, must change the interrupt timers at
    // once, and only in the displayed bank. A word 1 changed away from 0xFFFF is picked up at the
    // next scanline update.
    const bool timer_word0 = word == 0 && base[64 + object] == 0xFFFF;
    const bool timer_word1 = word == 1 && now == 0xFFFF;
    if ((timer_word0 || timer_word1) && bank == mo_bank()) {
        logerror("Caught timer mod!\n");
        atarisy1_scanline_update(current_scanline());
    }
}
uint32_t atarisy1_moram_r(uint32_t offset) { return moram[(offset >> 1) & 0x7FF]; }

void atarisy1_alpharam_w(uint32_t offset, uint32_t data) {
    const uint32_t i = (offset >> 1) & 0x7FF;
    alpharam[i] = combine(alpharam[i], data);
}
uint32_t atarisy1_alpharam_r(uint32_t offset) { return alpharam[(offset >> 1) & 0x7FF]; }

uint32_t atarisy1_int_state_r(uint32_t) { return atari_scanline_int_state ? 0x80 : 0; }

int32_t atarisy1_pf_vscroll() { return pf_state.vscroll; }
int32_t atarisy1_pf_lookup_offset() { return pf_state.param0; }
uint16_t atarisy1_bankselect_word() { return bankselect; }

int32_t atarisy1_line_timer_count() {
    int32_t n = 0;
    // Counts only entries that still hold this line's own timer, the same test the scanline update
    // uses.
    for (int32_t l = 0; l < LINES; l++)
        if (line_timers[l] && line_timers[l]->callback == line_timer_callback && line_timers[l]->parameter == l) n++;
    return n;
}

// Any nonzero which selects the object table. The index wraps at 256, and an entry without
// graphics comes back as depth 4 with set -1.
Atarisy1Lookup atarisy1_lookup(int32_t which, int32_t index) {
    const Entry& e = (which ? mo_lookup : pf_lookup)[index & 0xFF];
    return {e.depth_class + 4, e.set, e.colour, e.code_high};
}
