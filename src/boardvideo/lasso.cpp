// The Lasso board: see the header.
#include "boardvideo/lasso.h"

#include "core/cpuint.h"
#include "core/machine.h"
#include "video/bitmap.h"
#include "video/drawgfx.h"
#include "video/generic.h"
#include "video/palette.h"

// Repaints the whole screen on every update, from back to front, so there is no dirty state to
// maintain. Characters, bitmap and sprites are each skipped while their RAM pointer is null. The
// shared RAM handlers answer 0xFF and drop writes when the RAM is absent or the offset lies past
// its 2 KB.
uint8_t* lasso_shared_ram = nullptr;
uint8_t* lasso_bitmap_ram = nullptr;
int lasso_irq_phase = 0;

namespace {
constexpr uint32_t SHARED_BYTES = 0x800;
constexpr int BACKDROP = 64;
}  // namespace

// The phase flips on each call, so from phase 0 the calls give NMI, IRQ, NMI and so on.
int32_t lasso_vblank_interrupt() {
    const int was = lasso_irq_phase;
    lasso_irq_phase ^= 1;
    return was ? interrupt_gen_irq() : interrupt_gen_nmi();
}

uint32_t lasso_shared_ram_r(uint32_t offset) {
    return lasso_shared_ram && offset < SHARED_BYTES ? lasso_shared_ram[offset] : 0xFF;
}
void lasso_shared_ram_w(uint32_t offset, uint32_t data) {
    if (lasso_shared_ram && offset < SHARED_BYTES) lasso_shared_ram[offset] = uint8_t(data);
}

void lasso_palette_init(uint8_t* palette, uint16_t* colortable, const uint8_t* prom) {
    for (int i = 0; i < 64; i++) {
        const uint8_t b = prom[i];
        // Bits 0-1 are red, 2-4 green and 5-7 blue: 0xFF gives 255, 252, 252.
        palette[3 * i] = uint8_t((b & 3) * 85);
        palette[3 * i + 1] = uint8_t(((b >> 2) & 7) * 36);
        palette[3 * i + 2] = uint8_t((b >> 5) * 36);
    }
    palette[3 * BACKDROP] = 0x60, palette[3 * BACKDROP + 1] = 0xEF, palette[3 * BACKDROP + 2] = 0x60;
    for (int i = 0; i <= BACKDROP; i++) colortable[i] = uint16_t(i);
}

void lasso_video_update(Bitmap* bitmap, int32_t) {
    palette_apply_changes();
    if (!Machine->pens) return;
    bitmap_paint_rect(bitmap, Machine->pens[BACKDROP], nullptr);
    // Pen 0 is not drawn, so the backdrop shows through the characters.
    if (videoram)
        for (int i = 0; i < 0x400; i++)
            drawgfx(bitmap, Machine->gfx[0], videoram[i], videoram[0x400 + i], 0, 0, 8 * (i % 32), 8 * (i / 32),
                    nullptr, TRANSPARENCY_ONE_PEN, 0);
    if (lasso_bitmap_ram && pixel_plot_current) {
        const uint32_t pen = Machine->pens[0];
        for (int y = 0; y < 256; y++)
            for (int b = 0; b < 32; b++) {
                const uint8_t v = lasso_bitmap_ram[32 * y + b];
                if (!v) continue;
                for (int bit = 0; bit < 8; bit++)
                    if (v & (0x80 >> bit)) pixel_plot_current(bitmap, 8 * b + bit, y, pen);
            }
    }
    // Runs from the last record to the first, so record 0 ends up on top; a larger s[0] places the
    // sprite higher.
    if (spriteram)
        for (int offs = 0x7C; offs >= 0; offs -= 4) {
            const uint8_t* s = spriteram + offs;
            drawgfx(bitmap, Machine->gfx[1], s[1] & 0x3Fu, s[2], (s[1] >> 6) & 1, (s[1] >> 7) & 1, s[3], 240 - s[0],
                    &Machine->drv->visible_area, TRANSPARENCY_ONE_PEN, 0);
        }
}

void lasso_reset_state() { lasso_irq_phase = 0; }
