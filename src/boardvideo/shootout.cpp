// Shoot Out board: see the header.
#include "boardvideo/shootout.h"

#include "boardlogic/capbank.h"
#include "core/cpuint.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/copyscroll.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/prom_colours.h"
#include "video/sprite.h"

uint8_t* shootout_textram = nullptr;
int32_t shootout_coin_latch = 0;

namespace {

SpriteList* sprite_list = nullptr;
constexpr int SPRITES = 128;

// Fills the list from the 4-byte records; `code_shift` puts the high code
// bits at attribute bits 5-7 (5) or 6-7 (6).
void update_sprites(int code_shift) {
    if (!sprite_list || !spriteram) return;
    const GraphicsSet* gfx = Machine->gfx[1];
    for (int n = 0; n < SPRITES; n++) {
        SpriteEntry& e = sprite_list->sprite[n];
        if (4 * n + 3 >= spriteram_size) {
            e.flags = 0;
            continue;
        }
        const uint8_t* s = spriteram + 4 * n;
        const uint8_t a = s[1];
        if (!(a & 1)) {
            e.flags = 0;
            continue;
        }
        e.priority = (a >> 3) & 1;
        e.x = (240 - s[2]) & 0xFF;
        e.y = (240 - s[0]) & 0xFF;
        uint32_t code = s[3] + 256u * (a >> code_shift);
        e.flags = SPRITE_VISIBLE | ((a & 4) ? SPRITE_FLIPX : 0) | ((a & 2) ? SPRITE_FLICKER : 0);
        if (a & 0x10) {
            e.total_height = 32;
            e.y -= 16;
            code &= ~1u;
        } else {
            e.total_height = 16;
        }
        // A tall pair whose odd half lies past the set is not drawn.
        const uint32_t elements = e.total_height == 32 ? code + 2 : code + 1;
        if (elements > static_cast<uint32_t>(gfx->total_elements)) {
            e.flags = 0;
            continue;
        }
        e.pen_data = gfx->gfxdata + code * static_cast<uint32_t>(gfx->char_modulo);
        e.pen_usage = gfx->pen_usage ? gfx->pen_usage[code] : 0xFFFFFFFFu;
    }
}

void draw_background(Bitmap* bitmap) {
    const ClipRect& visible = Machine->drv->visible_area;
    for (int32_t i = 0; i < videoram_size; i++) {
        if (!video_dirty_cells[i]) continue;
        video_dirty_cells[i] = 0;
        const uint8_t c = colorram[i];
        drawgfx(video_temp_bitmap, Machine->gfx[2], ((c & 7u) << 8) | videoram[i], c >> 4, 0, 0, 8 * (i & 31),
                8 * (i >> 5), &visible, TRANSPARENCY_OPAQUE, 0);
    }
    bitmap_blit_scrolled(bitmap, video_temp_bitmap, 0, nullptr, 0, nullptr, &visible, TRANSPARENCY_OPAQUE, 0);
}

void draw_text(Bitmap* bitmap) {
    const ClipRect& visible = Machine->drv->visible_area;
    for (int row = 0; row < 32; row++)
        for (int col = 0; col < 32; col++) {
            const int i = 32 * row + col;
            const uint8_t a = shootout_textram[i + videoram_size];
            drawgfx(bitmap, Machine->gfx[0], ((a & 3u) << 8) | shootout_textram[i], a >> 4, 0, 0, 8 * col, 8 * row,
                    &visible, TRANSPARENCY_ONE_PEN, 0);
        }
}

void draw_screen(Bitmap* bitmap, int code_shift) {
    if (!video_temp_bitmap || !video_dirty_cells || !videoram || !colorram || !shootout_textram ||
        videoram_size != 0x400)
        return;
    update_sprites(code_shift);
    sprite_lists_prepare();
    draw_background(bitmap);
    sprite_list_render(sprite_list, 1);
    draw_text(bitmap);
    sprite_list_render(sprite_list, 0);
}

}  // namespace

void shootout_reset_state() { shootout_coin_latch = 0; }

uint32_t shootout_input_r(uint32_t offset) { return ~read_input_port(static_cast<int32_t>(offset & 3)) & 0xFF; }

void shootout_bankswitch_w(uint32_t, uint32_t data) {
    capcom_rom_bank(1, MEMREGION_CPU1, 0x10000 + 0x4000 * static_cast<int64_t>(data & 0x0F), 0x4000);
}

// Bank 1 starts where a write of bank 0 puts it.
void shootout_init_machine() { shootout_bankswitch_w(0, 0); }

void shootout_sound_command_w(uint32_t offset, uint32_t data) {
    write_sound_latch1_w(offset, data);
    raise_cpu_interrupt(1, 2);  // the 6502's NMI
}

void shootout_sound_irq(int32_t state) { drive_irq_line(1, 0, state); }
void shootouj_irq(int32_t state) { drive_irq_line(0, 0, state); }

// One NMI per coin: the latch is set by the first frame with a coin and
// cleared by the first without.
int32_t shootout_interrupt() {
    if ((read_input_port(2) & 0xC0) == 0) {
        shootout_coin_latch = 0;
        return interrupt_gen_none();
    }
    if (shootout_coin_latch) return interrupt_gen_none();
    shootout_coin_latch = 1;
    return interrupt_gen_nmi();
}

void shootout_palette_from_prom(uint8_t* palette, uint16_t*, const uint8_t* color_prom) {
    if (!color_prom) return;
    prom_colours_332(palette, color_prom, Machine->drv->total_colors);
}

int32_t shootout_video_start() {
    if (generic_vh_start() != 0) return 1;
    sprite_list = sprite_list_new(SPRITES, 0);
    if (!sprite_list) {
        generic_vh_shutdown();
        return 1;
    }
    sprite_list->sprite_type = SPRITE_TYPE_STACK;
    sprite_list->max_priority = 1;
    const GraphicsSet* gfx = Machine->gfx[1];
    for (int n = 0; n < SPRITES; n++) {
        SpriteEntry& e = sprite_list->sprite[n];
        e.tile_width = 16;
        e.tile_height = 16;
        e.total_width = 16;
        e.total_height = 16;
        e.line_offset = 16;
        e.pal_data = gfx ? gfx->colortable : nullptr;
        e.flags = 0;
    }
    return 0;
}

void shootout_draw_screen(Bitmap* bitmap, int32_t) { draw_screen(bitmap, 5); }
void shootouj_draw_screen(Bitmap* bitmap, int32_t) { draw_screen(bitmap, 6); }
