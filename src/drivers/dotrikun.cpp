// Dottori Kun board: a Z80 and a one-bit 256 x 192 picture drawn as 2 x 2
// dots in two colours set through an output port, each video RAM byte
// plotted on the screen as it is written. No sound. No checksums are known
// for these files; the loader checks their names and lengths.
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "drivers/appoooh.h"
#include "video/bitmap.h"
#include "video/palette.h"

namespace {

// Each byte written to video RAM passes through dotrikun_videoram_w, which stores it and plots it
// at once, so the screen follows the program without a redraw every frame. dotrikun_color_w
// changes the two palette entries; the next dotrikun_draw_screen picks that up and replays the
// whole RAM through the same write handler. The pointer and size below are filled in from the
// write map; while they are null and zero the handler returns early and the redraw loop runs no
// times.
uint8_t* dotrikun_videoram = nullptr;
int32_t dotrikun_videoram_size = 0;

}  // namespace

void dotrikun_color_w(uint32_t, uint32_t data) {
    // Each bit gives full or zero intensity, so 0x39 (bits 5, 4, 3 and 0 set) makes colour 0 (255,
    // 255, 255) and colour 1 (255, 0, 0).
    auto level = [data](int b) { return static_cast<uint8_t>((data >> b) & 1 ? 255 : 0); };
    palette_change_color(0, level(3), level(4), level(5));
    palette_change_color(1, level(0), level(1), level(2));
}

void dotrikun_videoram_w(uint32_t offset, uint32_t data) {
    if (!dotrikun_videoram || static_cast<int32_t>(offset) >= dotrikun_videoram_size) return;
    // Stored before the tests below: bytes from offset 0x600 up fall beneath row 191 and are not
    // drawn, yet the program must still read them back.
    dotrikun_videoram[offset] = static_cast<uint8_t>(data);
    Bitmap* bitmap = Machine->scrbitmap;
    const ClipRect& v = Machine->drv->visible_area;
    // Sixteen bytes make one row of dots. Offset 0x25 gives x = 5 * 16 = 80 and y = 2 * 2 = 4;
    // data 0x80 then puts pen 1 at pixels 80 and 81 on rows 4 and 5, since bit 7 is the leftmost
    // dot.
    const int x = static_cast<int>(offset % 16) * 16, y = static_cast<int>(offset / 16) * 2;
    if (!bitmap || !Machine->pens || x < v.min_x || x > v.max_x || y < v.min_y || y > v.max_y) return;
    for (int k = 0; k < 8; k++) {
        const uint16_t pen = Machine->pens[(data >> k) & 1];
        for (int dy = 0; dy < 2; dy++)
            for (int dx = 14; dx < 16; dx++) pixel_plot_current(bitmap, x + dx - 2 * k, y + dy, pen);
    }
}

void dotrikun_draw_screen(Bitmap*, int32_t full_refresh) {
    // The palette call stands first so that it also runs on a full refresh.
    if (palette_apply_changes() || full_refresh)
        for (int32_t i = 0; i < dotrikun_videoram_size; i++) dotrikun_videoram_w(static_cast<uint32_t>(i), dotrikun_videoram[i]);
}

namespace {

const ReadRange dotrikun_readmem[] = {{0x0000, 0x3FFF, MAP_ROM}, {0x8000, 0x87FF, MAP_RAM}, {}};
const WriteRange dotrikun_writemem[] = {
    {0x0000, 0x3FFF, MAP_ROM},
    {0x8000, 0x87FF, dotrikun_videoram_w, &dotrikun_videoram, &dotrikun_videoram_size},
    {},
};
const PortReadRange dotrikun_readport[] = {{0x00, 0x00, read_input_port_0_r}, {}};
const PortWriteRange dotrikun_writeport[] = {{0x00, 0x00, dotrikun_color_w}, {}};

constexpr MachineDescription make_dotrikun() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 4000000, dotrikun_readmem, dotrikun_writemem, dotrikun_readport, dotrikun_writeport,
                       interrupt_gen_irq, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 0, 191};
    m.total_colors = 2;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_update = dotrikun_draw_screen;
    return m;
}

using namespace port_templates;

constexpr InputPortTemplate lo(uint16_t mask, uint32_t type) { return bit(mask, mask, type); }

}  // namespace

const InputPortTemplate input_ports_dotrikun[] = {
    PORT_START,
    lo(0x01, IPT_JOYSTICK_UP),
    lo(0x02, IPT_JOYSTICK_DOWN),
    lo(0x04, IPT_JOYSTICK_LEFT),
    lo(0x08, IPT_JOYSTICK_RIGHT),
    lo(0x10, IPT_BUTTON1),
    lo(0x20, IPT_BUTTON2),
    lo(0x40, IPT_START1),
    lo(0x80, IPT_COIN1),
    LIST_END,
};

MachineDescription machine_dotrikun = make_dotrikun();

namespace {

const RomModule rom_dotrikun[] = {ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("dotrikun.81.0", 0x0000, 0x4000, 0),
                                  ROM_LIST_END()};
const RomModule rom_dotriku2[] = {ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("dotriku2.81.0", 0x0000, 0x4000, 0),
                                  ROM_LIST_END()};

}  // namespace

extern const GameEntry driver_dotrikun = {"dotrikun", &driver_root, "dotrikun", "Dottori Kun (new version)", "1990",
                                          "Sega", &machine_dotrikun, input_ports_dotrikun, nullptr, rom_dotrikun, 0x0};
// Apart from its names, the clone differs from its parent in the ROM list alone.
extern const GameEntry driver_dotriku2 = {"dotrikun", &driver_dotrikun, "dotriku2", "Dottori Kun (old version)", "1990",
                                          "Sega", &machine_dotrikun, input_ports_dotrikun, nullptr, rom_dotriku2, 0x0};
