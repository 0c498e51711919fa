// Legendary Wings family: handlers, interrupts, ADPCM lists and video.
#include "boardvideo/lwings.h"

#include <cstdlib>
#include <cstring>

#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/host.h"
#include "core/input.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "video/bitmap.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/palette.h"

uint8_t* lwings_bgvideoram = nullptr;
uint8_t* lwings_bgcolorram = nullptr;
int32_t lwings_bgvideoram_size = 0;
uint8_t* lwings_scroll_x = nullptr;
uint8_t* lwings_scroll_y = nullptr;
uint8_t* trojan_scroll_x = nullptr;
uint8_t* trojan_scroll_y = nullptr;
uint8_t* trojan_bg2_scrollx = nullptr;
uint8_t* trojan_bg2_image = nullptr;
uint8_t lwings_bank_value = 0;
uint8_t lwings_counter = 0;
uint8_t avengers_test_sample = 0;
uint8_t avengers_toggle = 0;
int32_t trojan_far_redraws = 0;

namespace {

constexpr int BG_CELLS = 0x400;
constexpr InputCode SAMPLE_TEST_KEY = static_cast<InputCode>(18);

uint8_t* dirty_codes = nullptr;
uint8_t* dirty_attrs = nullptr;
Bitmap* background = nullptr;  // Legendary Wings: 512 x 512; Trojan: the 288 x 288 far background
bool avengers = false;
bool test_key_down = false;
bool vblank_nmi_enabled = false;  // F80E bit 3 since machine start (Legendary Wings, Trojan)
// The far background's offset (F805 x 32) and column (F804 >> 4) of the
// last redraw; 0xFFFF: none yet.
uint32_t far_offset = 0xFFFF;
uint32_t far_column = 0xFFFF;

uint16_t word_at(const uint8_t* p) { return p ? static_cast<uint16_t>(p[0] | p[1] << 8) : 0; }

void mark_set(int set, uint32_t last_pen_transparent) {
    const GraphicsSet* g = Machine->gfx[set];
    if (!g || !colors_in_use) return;
    const int base = Machine->drv->gfxdecodeinfo[set].color_codes_start;
    const int total = Machine->drv->total_colors;
    for (int c = 0; c < g->total_colors; c++)
        for (int p = 0; p < g->color_granularity; p++) {
            const int n = base + c * g->color_granularity + p;
            if (n >= total) continue;
            colors_in_use[n] = COLOR_USE_VISIBLE | COLOR_USE_CACHED;
            if (last_pen_transparent && p == g->color_granularity - 1) colors_in_use[n] |= COLOR_USE_TRANSPARENT;
        }
}

void mark_colours(int sets) {
    palette_reset_used_colors();
    mark_set(0, 1);
    for (int s = 1; s < sets; s++) mark_set(s, 0);
}

void free_all() {
    host_bitmap_free(background);
    background = nullptr;
    std::free(dirty_codes);
    std::free(dirty_attrs);
    dirty_codes = dirty_attrs = nullptr;
}

int32_t start(int width, int height, int sets) {
    if (generic_vh_start() != 0) return 1;
    const size_t n = lwings_bgvideoram_size > 0 ? static_cast<size_t>(lwings_bgvideoram_size) : BG_CELLS;
    dirty_codes = static_cast<uint8_t*>(std::malloc(n));
    dirty_attrs = static_cast<uint8_t*>(std::malloc(n));
    background = host_bitmap_alloc(width, height, Machine->scrbitmap ? Machine->scrbitmap->depth : 8);
    if (!dirty_codes || !dirty_attrs || !background) {
        free_all();
        generic_vh_shutdown();
        return 1;
    }
    std::memset(dirty_codes, 1, n);
    std::memset(dirty_attrs, 1, n);
    mark_colours(sets);
    return 0;
}

void store(uint8_t* ram, uint8_t* dirty, uint32_t offset, uint32_t data) {
    if (!ram || offset >= BG_CELLS || ram[offset] == (data & 0xFF)) return;
    ram[offset] = static_cast<uint8_t>(data);
    if (dirty) dirty[offset] = 1;
}

void draw_characters(Bitmap* bitmap) {
    if (!videoram || !colorram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const GraphicsSet* g = Machine->gfx[0];
    for (int i = videoram_size - 1; i >= 0; i--) {
        const uint8_t b = colorram[i];
        const uint32_t code = videoram[i] + 256u * (b >> 6);
        // A cell of the transparent pen only leaves nothing to draw.
        if (g && g->pen_usage && g->total_elements > 0 &&
            g->pen_usage[code % static_cast<uint32_t>(g->total_elements)] == 1u << 3)
            continue;
        drawgfx(bitmap, g, code, b & 0x0Fu, (b >> 4) & 1, (b >> 5) & 1, 8 * (i % 32), 8 * (i / 32), &visible,
                TRANSPARENCY_ONE_PEN, 3);
    }
}

void play(uint32_t sample) {
    if (Machine->drv->sound[1].sound_type) ADPCM_trigger(0, static_cast<int32_t>(sample));
}

// Far background: 17 x 17 tiles from the ROM map, redrawn only when its
// offset or column changes.
void draw_far_background(Bitmap* bitmap) {
    const uint32_t s = trojan_bg2_scrollx ? *trojan_bg2_scrollx : 0;
    const uint32_t m = trojan_bg2_image ? *trojan_bg2_image : 0;
    const uint8_t* map = memory_region_base(MEMREGION_GFX5);
    const int32_t map_size = memory_region_size(MEMREGION_GFX5);
    if (m * 32 != far_offset || (s >> 4) != far_column) {
        far_offset = m * 32;
        far_column = s >> 4;
        trojan_far_redraws++;
        uint32_t f = far_offset;
        for (int r = 0; r < 17; r++) {
            f &= 0x7FFF;
            for (int k = 0; k < 17; k++) {
                const uint32_t o = (far_column * 2 + 2 * k) & 0x3F;
                // The map is read modulo its 32 KB: f + o + 1 can reach 0x801F.
                const uint8_t code = map && map_size > 0 ? map[(f + o) % static_cast<uint32_t>(map_size)] : 0;
                const uint8_t u = map && map_size > 0 ? map[(f + o + 1) % static_cast<uint32_t>(map_size)] : 0;
                drawgfx(background, Machine->gfx[3], code + 256u * (u >> 7), u & 7u, (u >> 4) & 1, (u >> 5) & 1,
                        16 * k, 16 * r, nullptr, TRANSPARENCY_OPAQUE, 0);
            }
            f += 2048;
        }
    }
    bitmap_blit(bitmap, background, 0, 0, -static_cast<int>(s & 0x0F), 0, &Machine->drv->visible_area,
                TRANSPARENCY_OPAQUE, 0);
}

void trojan_draw_background(Bitmap* bitmap, int pass) {
    if (!lwings_bgvideoram || !lwings_bgcolorram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    const uint32_t sx = word_at(trojan_scroll_x), sy = word_at(trojan_scroll_y);
    uint32_t cb = ((sx / 16) * 32 - 32) & 0xFFFF;
    for (int x0 = 0; x0 < 288; x0 += 16) {
        for (int i = 0; i < 18; i++) {
            const uint32_t index = (cb & 0x3FF) + ((static_cast<uint32_t>(i) + (sy >> 4) - 1) & 0x1F);
            const uint8_t b = lwings_bgcolorram[index];
            const uint32_t mask = (b & 8) ? (pass ? 0xF00Fu : 0x0FF0u) : (pass ? 0xFFFFu : 0x0001u);
            drawgfx(bitmap, Machine->gfx[1], lwings_bgvideoram[index] + 256u * (b >> 5), b & 7u, (b >> 4) & 1, 0,
                    x0 - static_cast<int>(sx & 0x0F) - 16, 16 * i - static_cast<int>(sy & 0x0F) - 16, &visible,
                    TRANSPARENCY_PEN_MASK, mask);
        }
        cb = (cb & 0x3FF) + 32;
    }
}

void trojan_draw_sprites(Bitmap* bitmap) {
    if (!spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int offs = (spriteram_size & ~3) - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        const uint8_t b = s[1];
        const int a = 256 * (b & 1);
        if (s[3] == a || s[2] == 0) continue;
        const uint32_t code = s[0] + 256u * ((b >> 6) & 1) + 512u * ((b >> 5) & 1) + 1024u * (b >> 7);
        const int fx = avengers ? 0 : (b >> 4) & 1;
        const int fy = avengers ? !((b >> 4) & 1) : 1;
        drawgfx(bitmap, Machine->gfx[2], code, (b >> 1) & 7u, fx, fy, s[3] - a, s[2], &visible, TRANSPARENCY_ONE_PEN,
                15);
    }
}

}  // namespace

int32_t lwings_interrupt() { return 0xD7; }  // RST 10h

// The Legendary Wings and Trojan boards also pulse the NMI at vblank while
// bit 3 of F80E is set (clear from machine start); the RST 10h comes every
// frame as before.
int32_t lwings_vblank_interrupt() {
    if (vblank_nmi_enabled) drive_nmi_line(0, LINE_PULSE);
    return lwings_interrupt();
}

void lwings_machine_init() { vblank_nmi_enabled = false; }

int32_t avengers_interrupt() {
    // The sample test: each press of the key steps the sample and plays it
    // once, when the key is released. Nothing waits: the key is looked at
    // again on the next call.
    if (input_code_is_pressed(SAMPLE_TEST_KEY)) {
        test_key_down = true;
    } else if (test_key_down) {
        test_key_down = false;
        avengers_test_sample = static_cast<uint8_t>((avengers_test_sample + 1) & 0x0F);
        play(avengers_test_sample);
    }
    if (!(lwings_bank_value & 0x08)) return interrupt_gen_none();
    avengers_toggle ^= 1;
    return avengers_toggle ? interrupt_gen_irq() : interrupt_gen_nmi();
}

void lwings_bankswitch_w(uint32_t, uint32_t data) {
    lwings_bank_value = static_cast<uint8_t>(data);
    vblank_nmi_enabled = (data & 0x08) != 0;
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int64_t at = 0x10000 + ((data >> 1) & 3) * 0x4000;
    if (rom && at + 0x4000 <= memory_region_size(MEMREGION_CPU1)) set_memory_bank(1, rom + at);
}

uint32_t lwings_counter_r(uint32_t) {
    const uint8_t v = lwings_counter & 0x0F;
    lwings_counter = static_cast<uint8_t>(v + 1);
    return v;
}

void trojan_ignored_w(uint32_t, uint32_t) {}

void trojan_sound_cmd_w(uint32_t, uint32_t data) {
    write_sound_latch1_w(0, data);
    const uint32_t v = data & 0xFF;
    if (v != 0xFF && (v & 0x08)) play(v & 7);
}

namespace {
void copy_list(const ADPCMsample* list, int32_t n, ADPCMsample* samples, int32_t max) {
    for (int32_t i = 0; i < n && i < max; i++) samples[i] = list[i];
    if (n < max) samples[n] = ADPCMsample{0, 0, 0};
}
}  // namespace

void trojan_adpcm_init(const ADPCMConfig*, ADPCMsample* samples, int32_t max) {
    static const ADPCMsample list[] = {{0, 0x00A7, 0x1404}, {1, 0x0AA9, 0x1004}, {2, 0x12AB, 0x0A04},
                                       {3, 0x17AD, 0x1604}, {4, 0x22AF, 0x1604}, {5, 0x2DB1, 0x06B2},
                                       {6, 0x310A, 0x1752}};
    copy_list(list, 7, samples, max);
}

void avengers_adpcm_init(const ADPCMConfig*, ADPCMsample* samples, int32_t max) {
    static const ADPCMsample list[] = {{0, 0x00E2, 0x0604}, {1, 0x03E4, 0x1204}, {2, 0x0CE6, 0x0804},
                                       {3, 0x10E8, 0x1204}, {4, 0x19EA, 0x1804}, {5, 0x25EC, 0x2604},
                                       {6, 0x38EE, 0x0604}, {7, 0x3BF0, 0x0604}, {8, 0x3EF2, 0x1604}};
    copy_list(list, 9, samples, max);
}

void lwings_bgvideoram_w(uint32_t offset, uint32_t data) { store(lwings_bgvideoram, dirty_codes, offset, data); }
void lwings_bgcolorram_w(uint32_t offset, uint32_t data) { store(lwings_bgcolorram, dirty_attrs, offset, data); }

int32_t lwings_video_start() { return start(512, 512, 3); }

int32_t trojan_video_start() {
    avengers = false;
    // A new, blank bitmap: forget the last redraw's position.
    far_offset = far_column = 0xFFFF;
    return start(288, 288, 4);
}

int32_t avengers_video_start() {
    const int32_t r = trojan_video_start();
    avengers = true;
    return r;
}

void lwings_video_stop() {
    free_all();
    generic_vh_shutdown();
}

void trojan_video_stop() { lwings_video_stop(); }

void lwings_draw_screen(Bitmap* bitmap, int32_t) {
    if (!background || !lwings_bgvideoram || !lwings_bgcolorram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    if (palette_apply_changes()) {
        std::memset(dirty_codes, 1, BG_CELLS);
        std::memset(dirty_attrs, 1, BG_CELLS);
    }
    for (int a = BG_CELLS - 1; a >= 0; a--) {
        if (!dirty_codes[a] && !dirty_attrs[a]) continue;
        dirty_codes[a] = dirty_attrs[a] = 0;
        const uint8_t b = lwings_bgcolorram[a];
        drawgfx(background, Machine->gfx[1], lwings_bgvideoram[a] + 256u * (b >> 5), b & 7u, (b >> 3) & 1,
                (b >> 4) & 1, 16 * (a / 32), 16 * (a % 32), nullptr, TRANSPARENCY_OPAQUE, 0);
    }
    int sx = -static_cast<int>(word_at(lwings_scroll_x));
    int sy = -static_cast<int>(word_at(lwings_scroll_y));
    bitmap_blit_scrolled(bitmap, background, 1, &sx, 1, &sy, &visible, TRANSPARENCY_OPAQUE, 0);

    if (spriteram) {
        for (int offs = (spriteram_size & ~3) - 4; offs >= 0; offs -= 4) {
            const uint8_t* s = spriteram + offs;
            const uint8_t b = s[1];
            const int x = s[3] - 256 * (b & 1), y = s[2];
            if (x == 0 || y == 0) continue;
            drawgfx(bitmap, Machine->gfx[2], s[0] + 256u * (b >> 6), (b >> 3) & 7u, (b >> 1) & 1, (b >> 2) & 1, x, y,
                    &visible, TRANSPARENCY_ONE_PEN, 15);
        }
    }
    draw_characters(bitmap);
}

void trojan_draw_screen(Bitmap* bitmap, int32_t) {
    if (!background) return;
    if (palette_apply_changes()) far_offset = far_column = 0xFFFF;
    draw_far_background(bitmap);
    trojan_draw_background(bitmap, 0);
    trojan_draw_sprites(bitmap);
    trojan_draw_background(bitmap, 1);
    draw_characters(bitmap);
}

void lwings_reset_state() {
    lwings_bank_value = 0;
    lwings_counter = 0;
    avengers_test_sample = 0;
    avengers_toggle = 0;
    test_key_down = false;
    vblank_nmi_enabled = false;
    trojan_far_redraws = 0;
    far_offset = far_column = 0xFFFF;
}
