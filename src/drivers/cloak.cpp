// Cloak & Dagger: two 6502s sharing 2 KB of RAM. The main CPU runs the game
// with two POKEYs, two joystick pairs, a character playfield, 64 motion
// objects and 512 bytes of battery RAM; the graphics CPU draws a
// double-buffered bitmap through a self-stepping pixel port.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/cloak.h"

#include "boardlogic/cloak.h"
#include "boardvideo/cloak.h"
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

// Defines a machine whose CPUs meet in one block of RAM at 0x0800-0x0FFF, reached from both sides
// through the same pair of handlers. The other RAM below 0x0800 is private to each CPU, although
// the addresses coincide. make_cloak joins the four maps with the graphics layouts, the POKEY
// setup and the video and battery RAM hooks. Input ports 0 to 2 are read from the main map, ports
// 3 and 4 through the POKEYs, so port order matters to both.
const ReadRange cloak_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x0FFF, cloak_common_ram_r},
    {0x1000, 0x100F, POKEY_registers_0_r},
    {0x1800, 0x180F, POKEY_registers_1_r},
    {0x2000, 0x2000, read_input_port_0_r},
    {0x2200, 0x2200, read_input_port_1_r},
    {0x2400, 0x2400, read_input_port_2_r},
    {0x2800, 0x29FF, MAP_RAM},
    {0x3000, 0x30FF, MAP_RAM},
    {0x3800, 0x3807, MAP_RAM},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// Only this map records the base of the common RAM; the graphics CPU's map uses the same handlers
// without naming it. Reads see 0x3800-0x3807 as plain RAM, but writes there split into coin
// meters, RAM and LEDs.
const WriteRange cloak_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0400, 0x07FF, generic_videoram_w, &videoram, &videoram_size},
    {0x0800, 0x0FFF, cloak_common_ram_w, &cloak_common_ram},
    {0x1000, 0x100F, POKEY_registers_0_w},
    {0x1800, 0x180F, POKEY_registers_1_w},
    {0x2800, 0x29FF, MAP_RAM, &cloak_nvram},
    {0x3000, 0x30FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x3200, 0x327F, cloak_color_register_w},
    {0x3800, 0x3801, coin_meter_w},
    {0x3802, 0x3805, MAP_RAM},
    {0x3806, 0x3807, cloak_led_out_w},
    {0x3A00, 0x3A00, watchdog_kick_w},
    {0x3E00, 0x3E00, MAP_RAM},
    {0x4000, 0xFFFF, MAP_ROM},
    {},
};

// RAM is split around 0x0008-0x000F so that those eight addresses reach the pixel port; the write
// map must keep the same gap.
const ReadRange cloak_graphics_readmem[] = {
    {0x0000, 0x0007, MAP_RAM},
    {0x0008, 0x000F, cloak_pixel_port_r},
    {0x0010, 0x07FF, MAP_RAM},
    {0x0800, 0x0FFF, cloak_common_ram_r},
    {0x2000, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange cloak_graphics_writemem[] = {
    {0x0000, 0x0007, MAP_RAM},
    {0x0008, 0x000F, cloak_pixel_port_w},
    {0x0010, 0x07FF, MAP_RAM},
    {0x0800, 0x0FFF, cloak_common_ram_w},
    {0x1200, 0x1200, cloak_page_control_w},
    {0x2000, 0xFFFF, MAP_ROM},
    {},
};

// Two pixels a byte, the left half of each row in the region's second half.
constexpr GraphicsLayout cloak_layout(int height, uint32_t total) {
    GraphicsLayout l;
    l.width = 8;
    l.height = static_cast<uint16_t>(height);
    l.total = total;
    l.planes = 4;
    for (int i = 0; i < 4; i++) l.planeoffset[i] = static_cast<uint32_t>(i);
    // Pixel pairs alternate between the halves of the region, 32768 bits (0x1000 bytes) apart. In
    // row 0 of element 0, pixels 0-1 come from byte 0x1000, 2-3 from byte 0, 4-5 from 0x1001 and
    // 6-7 from byte 1.
    constexpr uint32_t xs[8] = {32768, 32772, 0, 4, 32776, 32780, 8, 12};
    for (int i = 0; i < 8; i++) l.xoffset[i] = xs[i];
    for (int i = 0; i < height; i++) l.yoffset[i] = 16u * static_cast<uint32_t>(i);
    // Height times total must stay 2048 to fill a half exactly: 256 characters of 16 bytes or 128
    // objects of 32 bytes both make 0x1000.
    l.charincrement = 16u * static_cast<uint32_t>(height);
    return l;
}

constexpr GraphicsLayout cloak_char_layout = cloak_layout(8, 256);
constexpr GraphicsLayout cloak_object_layout = cloak_layout(16, 128);

// Each set has one 16-colour palette: characters use colours 0-15, objects 32-47.
const GraphicsDecodeEntry cloak_gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0, &cloak_char_layout, 0, 1},
    {MEMREGION_GFX2, 0, &cloak_object_layout, 32, 1},
    {},
};

// Chip 0 returns port 3, the start buttons, and chip 1 returns port 4, the switches; neither port
// has an address in cloak_readmem.
const POKEYConfig cloak_pokey_interface = {
    2, 1500000, {50, 50}, {}, {read_input_port_3_r, read_input_port_4_r}, {}, {}, {}};

constexpr MachineDescription make_cloak() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 1000000, cloak_readmem, cloak_writemem, nullptr, nullptr, interrupt_gen_irq, 4,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6502, 1250000, cloak_graphics_readmem, cloak_graphics_writemem, nullptr, nullptr,
                       interrupt_gen_irq, 2, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // Slicing the frame lets each CPU see the other's writes to common RAM sooner; at 60 frames a
    // second, a slice is about 3333 main CPU cycles.
    m.cpu_slices_per_frame = 5;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 24, 255};
    m.gfxdecodeinfo = cloak_gfxdecodeinfo;
    m.total_colors = 64;
    m.color_table_len = 64;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = cloak_video_open;
    m.vh_stop = cloak_video_close;
    m.vh_update = cloak_video_refresh;
    m.sound[0] = SoundSlot{SOUND_POKEY, &cloak_pokey_interface};
    m.nvram_handler = cloak_nvram_handler;
    return m;
}

using namespace port_templates;

// Active low: the bit idles at 1 and drops to 0 when pressed.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}

// Opposite sense to lo: Off is 0 and On sets the bit.
#define SWITCH(m, name) label(m, 0x00, name), choice(0x00, "Off"), choice(m, "On")
// Opens its own port, unlike SWITCH. The right stick fills the low four bits and the left stick
// the high four, so left stick up alone reads 0xEF.
#define STICKS(p)                                                                                                 \
    PORT_START, lo(0x01, IPT_JOYSTICKRIGHT_UP | (p)), lo(0x02, IPT_JOYSTICKRIGHT_DOWN | (p)),                      \
        lo(0x04, IPT_JOYSTICKRIGHT_LEFT | (p)), lo(0x08, IPT_JOYSTICKRIGHT_RIGHT | (p)),                           \
        lo(0x10, IPT_JOYSTICKLEFT_UP | (p)), lo(0x20, IPT_JOYSTICKLEFT_DOWN | (p)),                                \
        lo(0x40, IPT_JOYSTICKLEFT_LEFT | (p)), lo(0x80, IPT_JOYSTICKLEFT_RIGHT | (p))

}  // namespace

// Adding a port before the last one would renumber those after it and break the handlers that read
// them. The vertical blank bit is active high, unlike its neighbours, so port 2 idles at 0xFE
// outside blanking.
const InputPortTemplate input_ports_cloak[] = {
    STICKS(IPF_PLAYER1),
    STICKS(IPF_PLAYER2),
    PORT_START, bit(0x01, 0x00, IPT_VBLANK),
    label(0x02, 0x02, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x02, "Off"), choice(0x00, "On"),
    lo(0x04, IPT_COIN1), lo(0x08, IPT_COIN2),
    label(0x10, 0x10, "Cabinet"), choice(0x10, "Upright"), choice(0x00, "Cocktail"),
    lo(0x20, IPT_SERVICE), lo(0x40, IPT_BUTTON1), lo(0x80, IPT_BUTTON2),
    PORT_START, lo(0x01, IPT_START1), lo(0x02, IPT_START2), bit(0xFC, 0xFC, IPT_UNUSED),
    PORT_START, SWITCH(0x01, "Switch 1"), SWITCH(0x02, "Switch 2"), SWITCH(0x04, "Switch 3"), SWITCH(0x08, "Switch 4"),
    SWITCH(0x10, "Switch 5"), SWITCH(0x20, "Switch 6"), SWITCH(0x40, "Switch 7"), SWITCH(0x80, "Switch 8"),
    LIST_END};

#undef SWITCH
#undef STICKS

MachineDescription machine_cloak = make_cloak();

namespace {

// Program files run without gaps to 0xFFFF, because a 6502 fetches its vectors from 0xFFFA-0xFFFF;
// the last file of each CPU supplies them. Each graphics file fills both halves that cloak_layout
// reads.
const RomModule rom_cloak[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("cloak.81.0", 0x4000, 0x4000, 0),
    ROM_LOAD("cloak.81.1", 0x8000, 0x4000, 0),
    ROM_LOAD("cloak.81.2", 0xC000, 0x4000, 0),
    ROM_REGION(0x10000, MEMREGION_CPU2),
    ROM_LOAD("cloak.82.0", 0x2000, 0x2000, 0),
    ROM_LOAD("cloak.82.1", 0x4000, 0x4000, 0),
    ROM_LOAD("cloak.82.2", 0x8000, 0x4000, 0),
    ROM_LOAD("cloak.82.3", 0xC000, 0x4000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("cloak.89.0", 0x0000, 0x2000, 0),
    ROM_REGION(0x2000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("cloak.8a.0", 0x0000, 0x2000, 0),
    ROM_LIST_END(),
};

}  // namespace

// The Cabinet setting offers Cocktail, but the flag declares that the screen flip for it is not
// supported.
extern const GameEntry driver_cloak = {"cloak", &driver_root, "cloak", "Cloak & Dagger", "1983", "Atari",
                                       &machine_cloak, input_ports_cloak, nullptr, rom_cloak, GAME_NO_COCKTAIL_FLIP};
