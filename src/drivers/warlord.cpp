// Warlords board: a 6502 at 756 kHz, four IRQs a frame, the POKEY whose pot
// inputs read the four paddles, and the video of
// src/boardvideo/warlord.cpp. The cabinet switch (port 0 bit 7) picks the
// cocktail or upright layout.
//
// Characters and objects are 8 x 8 of two planes 0x400 bytes apart, pixels
// stored right to left. No checksums are known; the loader checks names and
// lengths.
#include "drivers/warlord.h"

#include "boardvideo/warlord.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/pokey.h"
#include "video/generic.h"
#include "video/gfxdecode.h"

namespace {

// Warlords is described here by its address maps, graphics layout, sound setup, inputs and ROM
// list, which make_machine and the game entry tie together. The 6502 reads switches directly
// through ports 0 to 3, while the paddles on ports 4 to 7 reach it only through the POKEY
// registers. The handler drives four lamps from 0x1C03-0x1C06, where the offset selects the lamp
// and bit 7 works inverted: 0x80 turns it off and 0x00 turns it on.
void warlord_led_out_w(uint32_t offset, uint32_t data) { host_led_set(int32_t(offset & 3), (data & 0x80) ? 0 : 1); }

// The port numbers do not follow the addresses: 0x0C00 is port 0, while 0x0800 is port 2. The
// block at 0xF800 is needed because the 6502 fetches its reset and interrupt vectors from
// 0xFFFA-0xFFFF.
const ReadRange warlord_readmem[] = {
    {0x0000, 0x07FF, MAP_RAM},
    {0x0800, 0x0800, read_input_port_2_r},
    {0x0801, 0x0801, read_input_port_3_r},
    {0x0C00, 0x0C00, read_input_port_0_r},
    {0x0C01, 0x0C01, read_input_port_1_r},
    {0x1000, 0x100F, POKEY_registers_0_r},
    {0x5000, 0x7FFF, MAP_ROM},
    {0xF800, 0xFFFF, MAP_ROM},
    {},
};

// Video RAM is 0x3C0 bytes, or 32 x 30 cells, which matches the 240 visible lines. The remaining
// 0x40 bytes of that kilobyte hold the sprites. Writes to 0x1800 are accepted and dropped.
const WriteRange warlord_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0400, 0x07BF, generic_videoram_w, &videoram, &videoram_size},
    {0x07C0, 0x07FF, MAP_RAM, &spriteram, &spriteram_size},
    {0x1000, 0x100F, POKEY_registers_0_w},
    {0x1800, 0x1800, MAP_NOP},
    {0x1C00, 0x1C02, coin_meter_w},
    {0x1C03, 0x1C06, warlord_led_out_w},
    {0x4000, 0x4000, watchdog_kick_w},
    {0x5000, 0x7FFF, MAP_ROM},
    {},
};

constexpr GraphicsLayout make_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 64;
    l.planes = 2;
    // Offsets are in bits, so 0x2000 is the 0x400 bytes between the two planes.
    l.planeoffset[0] = 0x2000;
    l.planeoffset[1] = 0;
    // The offsets run backwards, so x = 0 takes bit 7 of the row and x = 7 takes bit 0, which
    // undoes the mirrored storage.
    for (uint32_t x = 0; x < 8; x++) l.xoffset[x] = 7 - x;
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = 8 * y;
    l.charincrement = 64;
    return l;
}
constexpr GraphicsLayout charlayout = make_layout();

// One set of 64 images of 8 bytes fills 0x200 bytes per plane, so the second set starts at 0x200
// and its other plane at 0x600. Eight codes of four colours take 32 table entries, which is why
// the second set begins at 32 and the table has 64.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {MEMREGION_GFX1, 0x000, &charlayout, 0, 8},
    {MEMREGION_GFX1, 0x200, &charlayout, 32, 8},
    {},
};

// The four read handlers belong to the first four pot inputs, so the order of ports 4 to 7 decides
// which paddle the program finds on which pot.
const POKEYConfig pokey_interface = {
    1, 1512000, {100}, {{read_input_port_4_r}, {read_input_port_5_r}, {read_input_port_6_r}, {read_input_port_7_r}},
    {}, {}, {}, {}};

MachineDescription make_machine() {
    MachineDescription m;
    // Four interrupts in each of 60 frames make 240 a second, one per 3,150 cycles of the 756 kHz
    // clock.
    m.cpu[0] = CpuSlot{CPU_M6502, 756000, warlord_readmem, warlord_writemem, nullptr, nullptr, interrupt_gen_irq, 4,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 128;
    m.color_table_len = 64;
    m.vh_init_palette = warlord_build_palette;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = warlord_video_refresh;
    m.sound[0] = SoundSlot{SOUND_POKEY, &pokey_interface};
    return m;
}

// ROM_RELOAD repeats the file loaded just before it, so it must stay directly after the one at
// 0x7800. The byte at 0x7FFC then also appears at 0xFFFC, where the 6502 looks for its reset
// address.
const RomModule rom_warlord[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1),
    ROM_LOAD("warlord.81.0", 0x5000, 0x0800, 0),
    ROM_LOAD("warlord.81.1", 0x5800, 0x0800, 0),
    ROM_LOAD("warlord.81.2", 0x6000, 0x0800, 0),
    ROM_LOAD("warlord.81.3", 0x6800, 0x0800, 0),
    ROM_LOAD("warlord.81.4", 0x7000, 0x0800, 0),
    ROM_LOAD("warlord.81.5", 0x7800, 0x0800, 0),
    ROM_RELOAD(0xF800, 0x0800),
    ROM_REGION(0x0800, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("warlord.89.0", 0x0000, 0x0800, 0),
    ROM_REGION(0x0100, MEMREGION_PROMS),
    ROM_LOAD("warlord.91.0", 0x0000, 0x0100, 0),
    ROM_LIST_END(),
};

using namespace port_templates;

// This entry adds sensitivity and key step to the paddle entry before it and describes no bits of
// its own, so its mask and default are 0.
constexpr InputPortTemplate paddle(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

// The shift must be the position of the lowest bit in the mask: PAIR(0x0C, 2) offers 0x00, 0x04,
// 0x08 and 0x0C.
#define PAIR(mask, shift)                                                                                      \
    label(mask, 0x00, "Unknown"), choice(0x00, "0"), choice(1 << shift, "1"), choice(2 << shift, "2"),         \
        choice(3 << shift, "3")
#define OPTIONS PORT_START, PAIR(0x03, 0), PAIR(0x0C, 2), PAIR(0x30, 4), PAIR(0xC0, 6)
#define PADDLE(player) PORT_START, bit(0xFF, 0x80, IPT_PADDLE | player), paddle(50, 10)

}  // namespace

// Port 0: diagnostic step (bit 4), service mode, vblank (bit 6), the cabinet
// switch (bit 7); port 1: the four fire buttons, tilt, three coins; ports 2
// and 3: option pairs with no names; ports 4-7: the paddles (centre 0x80).
// Active high.
const InputPortTemplate input_ports_warlord[] = {
    PORT_START, bit(0x0F, 0x00, IPT_UNUSED), bit(0x10, 0x00, IPT_BUTTON2, "Diagnostic Step"),
    bit(0x20, 0x00, IPT_SERVICE, "Service Mode"), bit(0x40, 0x00, IPT_VBLANK), label(0x80, 0x00, "Cabinet"),
    choice(0x00, "Cocktail"), choice(0x80, "Upright"),
    PORT_START, bit(0x01, 0x00, IPT_BUTTON1 | IPF_PLAYER1), bit(0x02, 0x00, IPT_BUTTON1 | IPF_PLAYER2),
    bit(0x04, 0x00, IPT_BUTTON1 | IPF_PLAYER3), bit(0x08, 0x00, IPT_BUTTON1 | IPF_PLAYER4), bit(0x10, 0x00, IPT_TILT),
    bit(0x20, 0x00, IPT_COIN1), bit(0x40, 0x00, IPT_COIN2), bit(0x80, 0x00, IPT_COIN3),
    OPTIONS, OPTIONS,
    PADDLE(IPF_PLAYER1), PADDLE(IPF_PLAYER2), PADDLE(IPF_PLAYER3), PADDLE(IPF_PLAYER4),
    LIST_END,
};
#undef PAIR
#undef OPTIONS
#undef PADDLE

// make_machine is not constexpr, so this object may be filled in at program start. The entry below
// is unaffected, as it stores only the address.
MachineDescription machine_warlord = make_machine();

extern const GameEntry driver_warlord = {"warlord", &driver_root, "warlord", "Warlords", "1980", "Atari",
                                         &machine_warlord, input_ports_warlord, nullptr, rom_warlord, 0};
