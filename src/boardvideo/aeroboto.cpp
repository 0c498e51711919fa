// Formation Z board: player select and character bank, the protection read
// at 0x3004, and the frame: two row-scrolled layers and the sprites.
#include "boardvideo/aeroboto.h"

#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "video/drawgfx.h"
#include "video/generic.h"

uint8_t* aeroboto_videoram2 = nullptr;
uint8_t* aeroboto_hscroll2 = nullptr;
uint8_t* aeroboto_hscroll = nullptr;

namespace {

uint8_t player = 0, char_bank = 0;
uint32_t count_201 = 0;  // reads of 0x3004 since the program first started

void draw_layer(Bitmap* bitmap, const uint8_t* ram, const uint8_t* scroll, int transparency) {
    if (!ram || !scroll) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int i = 1023; i >= 0; i--) {
        const uint32_t tile = (static_cast<uint32_t>(char_bank) << 8) | ram[i];
        const int x = (i & 31) * 8 - scroll[i >> 5], y = (i >> 5) * 8;
        drawgfx(bitmap, Machine->gfx[0], tile, 0, 0, 0, x, y, &visible, transparency, 0);
        drawgfx(bitmap, Machine->gfx[0], tile, 0, 0, 0, x + 256, y, &visible, transparency, 0);
    }
}

}  // namespace

void aeroboto_3000_w(uint32_t, uint32_t data) {
    player = data & 1;
    char_bank = (data >> 1) & 1;
}

uint32_t aeroboto_in0_r(uint32_t) { return read_input_port(player); }

uint32_t aeroboto_201_r(uint32_t) {
    static constexpr uint8_t values[4] = {0xFF, 0x9F, 0x1B, 0x03};
    logerror("PC %04x: read 3004\n", active_cpu_pc());
    return values[count_201++ & 3];
}

void aeroboto_video_update(Bitmap* bitmap, int32_t) {
    draw_layer(bitmap, videoram, aeroboto_hscroll, TRANSPARENCY_OPAQUE);
    draw_layer(bitmap, aeroboto_videoram2, aeroboto_hscroll2, TRANSPARENCY_ONE_PEN);
    if (!spriteram) return;
    const ClipRect& visible = Machine->drv->visible_area;
    for (int offs = spriteram_size - 4; offs >= 0; offs -= 4) {
        const uint8_t* s = spriteram + offs;
        drawgfx(bitmap, Machine->gfx[2], s[1], s[2] & 15, 0, 0, s[3], 239 - s[0], &visible, TRANSPARENCY_ONE_PEN, 0);
    }
}

void aeroboto_reset_state() {
    player = char_bank = 0;
    count_201 = 0;
}
