// Crystal Castles: a 6502 at 1.5 MHz with two POKEYs, a trackball, 256 bytes
// of battery RAM, a scrolling 256 x 232 bitmap drawn through a self-stepping
// pixel port and 64 motion objects that can hide behind its foreground.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/ccastles.h"

#include "boardlogic/ccastles.h"
#include "boardvideo/ccastles.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/pokey.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// The one-byte entry for the pixel port at 0x0002 stands ahead of the RAM range that also covers
// it; keep that order, or the address would act as plain RAM. The bank window 0xA000-0xDFFF is
// 0x4000 bytes, the size of the two files loaded from 0x10000. Input port 1 has no address here
// because it is read through the second POKEY.
const ReadRange ccastles_readmem[] = {
    {0x0002, 0x0002, ccastles_pixel_port_r},
    {0x0000, 0x8FFF, MAP_RAM},
    {0x9000, 0x90FF, MAP_RAM},
    {0x9400, 0x9400, read_input_port_2_r},
    {0x9401, 0x9401, read_input_port_3_r},
    {0x9402, 0x9402, read_input_port_2_r},
    {0x9403, 0x9403, read_input_port_3_r},
    {0x9500, 0x9500, read_input_port_2_r},
    {0x9501, 0x9501, read_input_port_3_r},
    {0x9600, 0x9600, read_input_port_0_r},
    {0x9800, 0x980F, POKEY_registers_0_r},
    {0x9A00, 0x9A0F, POKEY_registers_1_r},
    {0xA000, 0xDFFF, MAP_BANK1},
    {0xE000, 0xFFFF, MAP_ROM},
    {},
};

// The third column publishes the address of a RAM range to the board and video code, so moving a
// range also moves what that code sees. The bitmap takes 0x7400 bytes, which is 232 rows of 128
// bytes, or two pixels a byte for a width of 256.
const WriteRange ccastles_writemem[] = {
    {0x0000, 0x0001, MAP_RAM, &ccastles_pixel_xy},
    {0x0002, 0x0002, ccastles_pixel_port_w},
    {0x0003, 0x0BFF, MAP_RAM},
    {0x0C00, 0x7FFF, MAP_RAM, &ccastles_bitmap_ram},
    {0x8000, 0x8DFF, MAP_RAM},
    {0x8E00, 0x8FFF, MAP_RAM, &spriteram},
    {0x9000, 0x90FF, MAP_RAM, &ccastles_nv_ram},
    {0x9800, 0x980F, POKEY_registers_0_w},
    {0x9A00, 0x9A0F, POKEY_registers_1_w},
    {0x9C80, 0x9C80, MAP_RAM, &ccastles_scroll_h},
    {0x9D00, 0x9D00, MAP_RAM, &ccastles_scroll_v},
    {0x9D80, 0x9D80, MAP_NOP},
    {0x9E00, 0x9E00, watchdog_kick_w},
    {0x9E80, 0x9E81, ccastles_led_out_w},
    {0x9E85, 0x9E86, ccastles_coin_meter_out_w},
    {0x9E87, 0x9E87, ccastles_rom_page_w},
    {0x9F00, 0x9F01, MAP_RAM, &ccastles_step_hold},
    {0x9F02, 0x9F03, MAP_RAM, &ccastles_step_reverse},
    {0x9F04, 0x9F04, ccastles_flip_w},
    {0x9F05, 0x9F06, MAP_RAM},
    {0x9F07, 0x9F07, MAP_RAM, &ccastles_object_page},
    {0x9F80, 0x9FBF, ccastles_color_register_w},
    {0xA000, 0xFFFF, MAP_ROM},
    {},
};

// Offsets are in bits. Each byte carries four pixels of two planes, one plane in each nibble, and
// the other two planes sit 65536 bits (0x2000 bytes, one file) further on. Object 3, row 2, pixel
// 5 is at 3 * 256 + 2 * 16 + 9 = 809 for plane 2, which is in byte 101 of the first file.
constexpr GraphicsLayout object_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 16;
    l.total = 256;
    l.planes = 4;
    l.planeoffset[0] = 65536;
    l.planeoffset[1] = 65540;
    l.planeoffset[2] = 0;
    l.planeoffset[3] = 4;
    constexpr uint32_t xs[8] = {0, 1, 2, 3, 8, 9, 10, 11};
    for (int i = 0; i < 8; i++) l.xoffset[i] = xs[i];
    for (int i = 0; i < 16; i++) l.yoffset[i] = 16u * static_cast<uint32_t>(i);
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout ccastles_object_layout = object_layout();

// Four planes make 16 pens, so the single colour group at 0 covers entries 0-15 of the 32 in the
// colour table.
const GraphicsDecodeEntry ccastles_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &ccastles_object_layout, 0, 1},
    {},
};

// Two chips at 1.25 MHz. The handler in the second chip's place is how the game reads the start
// buttons and the cabinet switch.
const POKEYConfig ccastles_pokey_interface = {2, 1250000, {50, 50}, {}, {nullptr, read_input_port_1_r}, {}, {}, {}};

constexpr MachineDescription make_ccastles() {
    MachineDescription m;
    // Four IRQs a frame at 60 frames make 240 a second, or one about every 6250 CPU cycles. The
    // port maps stay null because a 6502 has no separate I/O space.
    m.cpu[0] = CpuSlot{CPU_M6502, 1500000, ccastles_readmem, ccastles_writemem, nullptr, nullptr, interrupt_gen_irq, 4,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    // The game can poll the blanking through bit 0x20 of input port 0, so it needs a length here.
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 232;
    m.visible_area = {0, 255, 0, 231};
    m.gfxdecodeinfo = ccastles_gfxdecodeinfo;
    m.total_colors = 32;
    m.color_table_len = 32;
    // Colours arrive through the registers at 0x9F80-0x9FBF while the game runs, so no palette
    // init is set.
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = ccastles_video_open;
    m.vh_stop = ccastles_video_close;
    m.vh_update = ccastles_video_refresh;
    m.sound[0] = SoundSlot{SOUND_POKEY, &ccastles_pokey_interface};
    m.nvram_handler = ccastles_nvram_handler;
    return m;
}

using namespace port_templates;

// Makes an active-low input: the mask is also the resting value, so lo(0x04, IPT_COIN3) reads 0x04
// until the coin arrives. The blanking bit rests at 0 and therefore uses bit() directly.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}
// Extra settings for the control entry just before it; it must follow that entry directly.
constexpr InputPortTemplate analog(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t step) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

}  // namespace

// The order of the PORT_START groups sets the port numbers used by the maps: 2 is the vertical
// trackball axis and 3 the horizontal one.
const InputPortTemplate input_ports_ccastles[] = {
    PORT_START, lo(0x01, IPT_COIN1), lo(0x02, IPT_COIN2), lo(0x04, IPT_COIN3), lo(0x08, IPT_TILT),
    label(0x10, 0x10, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x10, "Off"), choice(0x00, "On"),
    bit(0x20, 0x00, IPT_VBLANK), lo(0x40, IPT_BUTTON1), lo(0x80, IPT_BUTTON1 | IPF_PLAYER2),
    PORT_START, lo(0x01, IPT_START1), lo(0x02, IPT_START2),
    label(0x04, 0x00, "Cabinet"), choice(0x00, "Upright"), choice(0x04, "Cocktail"), bit(0xF8, 0xF8, IPT_UNUSED),
    PORT_START, bit(0xFF, 0x7F, IPT_TRACKBALL_Y), analog(0, 0, 10, 30),
    PORT_START, bit(0xFF, 0x7F, IPT_TRACKBALL_X), analog(0, 0, 10, 30),
    LIST_END};

MachineDescription machine_ccastles = make_ccastles();

namespace {

// Program files of 8 KB at 0xA000-0xFFFF and two banked ones from 0x10000.
#define CCASTLES_ROMS(n)                                                                                       \
    ROM_REGION(0x14000, MEMREGION_CPU1), ROM_LOAD(n ".81.0", 0xA000, 0x2000, 0),                               \
        ROM_LOAD(n ".81.1", 0xC000, 0x2000, 0), ROM_LOAD(n ".81.2", 0xE000, 0x2000, 0),                        \
        ROM_LOAD(n ".81.3", 0x10000, 0x2000, 0), ROM_LOAD(n ".81.4", 0x12000, 0x2000, 0),                      \
        ROM_REGION(0x4000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(n ".89.0", 0x0000, 0x2000, 0),        \
        ROM_LOAD(n ".89.1", 0x2000, 0x2000, 0), ROM_LIST_END()

// The macro joins the set name to each suffix, giving "ccastles.81.0" and so on.
const RomModule rom_ccastles[] = {CCASTLES_ROMS("ccastles")};
const RomModule rom_ccastle2[] = {CCASTLES_ROMS("ccastle2")};

#undef CCASTLES_ROMS

}  // namespace

extern const GameEntry driver_ccastles = {"ccastles", &driver_root, "ccastles", "Crystal Castles (set 1)", "1983",
                                          "Atari", &machine_ccastles, input_ports_ccastles, nullptr, rom_ccastles, 0};
// Differs from its parent only in the ROM list; a change to the machine or inputs affects both
// sets.
extern const GameEntry driver_ccastle2 = {"ccastles", &driver_ccastles, "ccastle2", "Crystal Castles (set 2)", "1983",
                                          "Atari", &machine_ccastles, input_ports_ccastles, nullptr, rom_ccastle2, 0};
