// The Capcom Baseball board: a Z80 at 6 MHz with a 16 KB ROM bank and an IRQ
// once a frame, an OKIM6295, a YM2413 and a serial EEPROM; a RAM window over
// the background, palette and text RAMs. The game entry, machine, maps,
// graphics layouts, ROM list and input ports. No file names or checksums are
// known: the files follow the <game>.<region>.<n> scheme and are checked by
// length.
#include "drivers/cbasebal.h"

#include "boardvideo/cbasebal.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2413.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// One Z80 drives everything through a memory map and an I/O port map, and the machine description
// joins those maps to the graphics, sound and video hooks. Port 0x00 goes to the bank switch
// handler, while reads and writes at 0xC000 to 0xCFFF pass through handlers because different RAMs
// share that window. Graphics go from the ROM regions through the two layouts into three decoded
// sets, each with its own range of the 1024 colours. The game entry at the end binds the machine,
// inputs and ROM list.
const ReadRange readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0xBFFF, MAP_BANK1},
    {0xC000, 0xCFFF, cbasebal_bankedram_r},
    {0xE000, 0xFFFF, MAP_RAM},
    {},
};
// The RAM above 0xE000 is split here, though not in the read map, so that the last 0x200 bytes can
// be published as spriteram with their size.
const WriteRange writemem[] = {
    {0x0000, 0xBFFF, MAP_ROM},
    {0xC000, 0xCFFF, cbasebal_bankedram_w, &palette_ram},
    {0xE000, 0xFDFF, MAP_RAM},
    {0xFE00, 0xFFFF, MAP_RAM, &spriteram, &spriteram_size},
    {},
};
// Input ports 0 and 1 are read directly, but the third one has no direct handler in this table;
// port 0x12 goes to the EEPROM read handler.
const PortReadRange readport[] = {
    {0x10, 0x10, read_input_port_0_r},
    {0x11, 0x11, read_input_port_1_r},
    {0x12, 0x12, cbasebal_eeprom_r},
    {},
};
// The EEPROM is driven serially, with select, clock and data each on a port of its own. Each
// scroll register takes two ports, told apart by offset 0 or 1.
const PortWriteRange writeport[] = {
    {0x00, 0x00, cbasebal_bankswitch_w},
    {0x01, 0x01, cbasebal_eeprom_cs_w},
    {0x02, 0x02, cbasebal_eeprom_clock_w},
    {0x03, 0x03, cbasebal_eeprom_data_w},
    {0x05, 0x05, OKIM6295_data_0_w},
    {0x06, 0x06, YM2413_address_0_w},
    {0x07, 0x07, YM2413_data_0_w},
    {0x08, 0x09, cbasebal_scrollx_w},
    {0x0A, 0x0B, cbasebal_scrolly_w},
    {0x13, 0x13, cbasebal_gfxctrl_w},
    {0x14, 0x14, cbasebal_coinctrl_w},
    {},
};

// A row is 16 bits holding two plane nibbles per byte. The x table takes the second byte first and
// runs backwards: pixel 0 is at bit 11, pixel 3 at bit 8, pixel 4 at bit 3 and pixel 7 at bit 0.
// At 128 bits each, 4096 characters fill the 0x10000-byte region exactly.
constexpr GraphicsLayout make_text() {
    GraphicsLayout l;
    l.width = l.height = 8;
    l.total = 4096;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    const uint32_t x[] = {11, 10, 9, 8, 3, 2, 1, 0};
    for (uint32_t i = 0; i < 8; i++) l.xoffset[i] = x[i], l.yoffset[i] = 16 * i;
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout make_tiles() {
    GraphicsLayout l;
    l.width = l.height = 16;
    l.total = 4096;
    l.planes = 4;
    // 0x200000 bits is 0x40000 bytes, the middle of the 0x80000-byte region, so two planes come
    // from each half.
    const uint32_t p[] = {0x200004, 0x200000, 4, 0};
    for (int i = 0; i < 4; i++) l.planeoffset[i] = p[i];
    // Each group of four pixels skips the other plane's nibble, and the right half starts 256 bits
    // on. Pixel 5 is at 0 + 8 + 1 = 9 and pixel 13 at 256 + 8 + 1 = 265.
    for (uint32_t i = 0; i < 16; i++) l.xoffset[i] = (i / 8) * 256 + ((i / 4) % 2) * 8 + i % 4, l.yoffset[i] = 16 * i;
    l.charincrement = 512;
    return l;
}
constexpr GraphicsLayout textlayout = make_text();
constexpr GraphicsLayout tilelayout = make_tiles();

// The last two numbers are the first colour and the count of palettes. Text uses 8 palettes of 4
// colours, 256 to 287; the second set uses 16 of 16, 768 to 1023, which reaches the end of the
// palette; the third uses 8 of 16, 512 to 639.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {static_cast<int>(MEMREGION_GFX1), 0, &textlayout, 256, 8},
    {static_cast<int>(MEMREGION_GFX2), 0, &tilelayout, 768, 16},
    {static_cast<int>(MEMREGION_GFX3), 0, &tilelayout, 512, 8},
    {},
};

const OKIM6295Config okim6295_interface = {1, {8000}, {static_cast<int32_t>(MEMREGION_SOUND1)}, {50}};
// The YM2413 borrows the YM3812 settings type; the null entry leaves its callback unset.
const YM3812Config ym2413_interface = {1, 4000000, {50}, {nullptr}};

constexpr MachineDescription make_cbasebal() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_Z80, 6000000, readmem, writemem, readport, writeport, interrupt_gen_irq, 1, nullptr, 0,
                       nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 512;
    m.screen_height = 256;
    // Inclusive bounds give a picture of 384 by 224 pixels, cut from the middle of the 512 by 256
    // bitmap.
    m.visible_area = {64, 447, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = cbasebal_video_start;
    m.vh_stop = cbasebal_video_stop;
    m.vh_update = cbasebal_draw_screen;
    m.sound[0] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    m.sound[1] = SoundSlot{SOUND_YM2413, &ym2413_interface};
    m.nvram_handler = cbasebal_nvram_handler;
    return m;
}

}  // namespace

MachineDescription machine_cbasebal = make_cbasebal();

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// The argument is ORed into each control's type, so 0 leaves player 1's controls unmarked and
// IPF_PLAYER2 marks the second set.
#define CBASEBAL_PLAYER(f)                                                                                     \
    PORT_START, bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_BUTTON3 | (f)), bit(0x04, 0x04, IPT_BUTTON2 | (f)), \
        bit(0x08, 0x08, IPT_BUTTON1 | (f)), bit(0x10, 0x10, IPT_JOYSTICK_RIGHT | (f)),                           \
        bit(0x20, 0x20, IPT_JOYSTICK_LEFT | (f)), bit(0x40, 0x40, IPT_JOYSTICK_DOWN | (f)),                      \
        bit(0x80, 0x80, IPT_JOYSTICK_UP | (f))

// Everything rests at 1 except bit 0x80 of the third port, which rests at 0. The service switch is
// therefore on when its bit is clear.
const InputPortTemplate input_ports_cbasebal[] = {
    CBASEBAL_PLAYER(0),
    CBASEBAL_PLAYER(P2),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3),
    label(0x08, 0x08, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x08, "Off"), choice(0x00, "On"),
    bit(0x10, 0x10, IPT_START2), bit(0x20, 0x20, IPT_START1), bit(0x40, 0x40, IPT_VBLANK), bit(0x80, 0x00, IPT_UNKNOWN),
    LIST_END,
};

#undef CBASEBAL_PLAYER

namespace {
// The first 32 KB is the fixed program. The three 128 KB files run from 0x10000 to 0x6FFFF, giving
// 24 pages of 16 KB for the bank window. Graphics regions carry the dispose flag as they are
// needed only until decoded; the sound region does not, because the OKIM6295 plays samples from it
// while the game runs.
const RomModule rom_cbasebal[] = {
    ROM_REGION(0x120000, MEMREGION_CPU1),
    ROM_LOAD("cbasebal.81.0", 0x00000, 0x8000, 0),
    ROM_LOAD("cbasebal.81.1", 0x10000, 0x20000, 0),
    ROM_LOAD("cbasebal.81.2", 0x30000, 0x20000, 0),
    ROM_LOAD("cbasebal.81.3", 0x50000, 0x20000, 0),
    ROM_REGION(0x10000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("cbasebal.89.0", 0x00000, 0x10000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("cbasebal.8a.0", 0x00000, 0x20000, 0),
    ROM_LOAD("cbasebal.8a.1", 0x20000, 0x20000, 0),
    ROM_LOAD("cbasebal.8a.2", 0x40000, 0x20000, 0),
    ROM_LOAD("cbasebal.8a.3", 0x60000, 0x20000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("cbasebal.8b.0", 0x00000, 0x20000, 0),
    ROM_LOAD("cbasebal.8b.1", 0x20000, 0x20000, 0),
    ROM_LOAD("cbasebal.8b.2", 0x40000, 0x20000, 0),
    ROM_LOAD("cbasebal.8b.3", 0x60000, 0x20000, 0),
    ROM_REGION(0x80000, MEMREGION_SOUND1),
    ROM_LOAD("cbasebal.92.0", 0x00000, 0x20000, 0),
    ROM_LIST_END(),
};
}  // namespace

extern const GameEntry driver_cbasebal = {"cbasebal", &driver_root, "cbasebal", "Capcom Baseball (Japan)", "1989",
                                          "Capcom", &machine_cbasebal, input_ports_cbasebal, nullptr, rom_cbasebal, 0};
