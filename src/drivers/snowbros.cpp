// The Snow Bros board: a 68000 at 8 MHz with a sprite-only display, three
// interrupts a frame, and a Z80 sound CPU at 3.6 MHz with a YM3812; the two
// CPUs talk through sound latch 1 both ways.
#include "drivers/snowbros.h"

#include "boardlogic/snowbros.h"
#include "boardvideo/snowbros.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/ym3812.h"
#include "video/generic.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// These tables describe one board to the emulator core, which routes every CPU access through the
// address ranges here. The write map also names the pointers and sizes that tie palette and sprite
// memory to the video code. The graphics layout, sound settings and CPU maps are gathered into one
// machine record, and the game entries at the end join that record to an input list and a ROM
// list. The four sets share the machine and the inputs and differ in ROM files, parent and title.
const ReadRange readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x100000, 0x103FFF, MAP_BANK1},
    {0x300000, 0x300001, snowbros_68000_sound_r},
    {0x500000, 0x500005, snowbros_input_r},
    {0x600000, 0x6001FF, read_palette_ram_word_r},
    {0x700000, 0x701DFF, snowbros_spriteram_r},
    {},
};
// Range ends are inclusive and an empty entry closes the table. Palette memory is 0x200 bytes, or
// 256 words of one colour each, which has to agree with total_colors. Sprite memory is 0x1E00
// bytes, and its size is given to the shared videoram_size rather than to a sprite variable.
// Writes to the three MAP_NOP ranges are accepted and dropped.
const WriteRange writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x100000, 0x103FFF, MAP_BANK1},
    {0x200000, 0x200001, watchdog_kick_w},
    {0x300000, 0x300001, snowbros_68000_sound_w},
    {0x600000, 0x6001FF, palette_ram_xbgr555_word_w, &palette_ram},
    {0x700000, 0x701DFF, snowbros_spriteram_w, &snowbros_spriteram, &videoram_size},
    {0x800000, 0x800001, MAP_NOP},
    {0x900000, 0x900001, MAP_NOP},
    {0xA00000, 0xA00001, MAP_NOP},
    {},
};

// The 32 KB of ROM matches the 0x8000 bytes loaded for this CPU, and 2 KB of RAM follows directly.
const ReadRange sound_readmem[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x87FF, MAP_RAM}, {}};
const WriteRange sound_writemem[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x87FF, MAP_RAM}, {}};
// Port 0x04 is the latch on input here and on output in the next table, so one port number serves
// commands and replies. Port 0x02 gives the chip's status when read and selects its register when
// written.
const PortReadRange sound_readport[] = {{0x02, 0x02, YM3812_status_0_r}, {0x04, 0x04, read_sound_latch1_r}, {}};
const PortWriteRange sound_writeport[] = {
    {0x02, 0x02, YM3812_address_0_w}, {0x03, 0x03, YM3812_data_0_w}, {0x04, 0x04, write_sound_latch1_w}, {}};

// 16 x 16, four packed bits a pixel, as four 8 x 8 quarters.
constexpr GraphicsLayout make_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 4096;
    l.planes = 4;
    // The four bits of a pixel sit side by side, so the planes are one bit apart and pixels are
    // four bits apart.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // A quarter has 8 rows of 32 bits, 256 bits in all. They are stored top left, top right,
    // bottom left, bottom right, at bits 0, 256, 512 and 768. Pixel x=10, y=9 is at (256 + 8) +
    // (512 + 32) = 808, which is row 1, pixel 2 of the last quarter.
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = 4 * i;
        l.xoffset[i + 8] = 256 + 4 * i;
        l.yoffset[i] = 32 * i;
        l.yoffset[i + 8] = 512 + 32 * i;
    }
    // A tile takes 1024 bits, or 128 bytes, so 4096 tiles fill the 0x80000-byte graphics region
    // exactly. Change the total and the region size together.
    l.charincrement = 1024;
    return l;
}
constexpr GraphicsLayout tilelayout = make_layout();

// Sixteen colour sets of 16 colours start at entry 0 and use up the 256 entries of
// color_table_len.
const GraphicsDecodeEntry gfxdecodeinfo[] = {{int(MEMREGION_GFX1), 0, &tilelayout, 0, 16}, {}};

// One chip at 3.579545 MHz. Its IRQ callback matters because the Z80's slot below asks for no
// frame interrupts, so the chip's timers set the pace of the sound program.
const YM3812Config ym3812_interface = {1, 3579545, {100}, {snowbros_sound_irq}};

constexpr MachineDescription make_snowbros() {
    MachineDescription m;
    // The handler runs three times a frame, so 180 times a second, about 44,444 CPU cycles apart.
    // The 68000 has no separate port space, hence the two null port tables.
    m.cpu[0] = CpuSlot{CPU_M68000, 8000000, readmem, writemem, nullptr, nullptr, snowbros_interrupt, 3,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3600000, sound_readmem, sound_writemem, sound_readport,
                       sound_writeport, interrupt_gen_none, 0, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = 256;
    m.screen_height = 256;
    // Given as left, right, top, bottom, all inclusive: 256 x 224 pixels are shown, with 16 lines
    // hidden at the top and 16 at the bottom.
    m.visible_area = {0, 255, 16, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 256;
    m.color_table_len = 256;
    // The palette flag is needed because the program rewrites colours through 0x600000 while it
    // runs.
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = generic_vh_start;
    m.vh_stop = generic_vh_shutdown;
    m.vh_update = snowbros_draw_screen;
    m.sound[0] = SoundSlot{SOUND_YM3812, &ym3812_interface};
    return m;
}

}  // namespace

// Defined outside the unnamed namespace so that it has the external linkage the header declares.
MachineDescription machine_snowbros = make_snowbros();

// ---------------------------------------------------------------------------
// Input ports (switches and buttons active low)

using namespace port_templates;

namespace {
constexpr uint32_t P2 = IPF_PLAYER2;
}  // namespace

// The second argument of bit() is the idle level: equal to the mask for a switch that reads 0 when
// pressed. Bit 7 idles at 0 instead, so an untouched player port reads 0x7F. The expansion has no
// trailing comma, so the list supplies it.
#define SNOW_PLAYER(pl)                                                                                       \
    PORT_START, bit(0x01, 0x01, IPT_JOYSTICK_UP | (pl)), bit(0x02, 0x02, IPT_JOYSTICK_DOWN | (pl)),         \
        bit(0x04, 0x04, IPT_JOYSTICK_LEFT | (pl)), bit(0x08, 0x08, IPT_JOYSTICK_RIGHT | (pl)),              \
        bit(0x10, 0x10, IPT_BUTTON1 | (pl)), bit(0x20, 0x20, IPT_BUTTON2 | (pl)),                            \
        bit(0x40, 0x40, IPT_BUTTON3 | (pl)), bit(0x80, 0x00, IPT_UNKNOWN)

// Each PORT_START opens the next port, so the order is part of the interface. A label gives mask
// and default, and the choices after it give values under that mask. The defaults leave both
// switch banks at 0xFF. The coin labels carry two meanings split by the Country bit: Coin A at
// 0x10 is 2C/1C for America and 3C/1C for Europe.
const InputPortTemplate input_ports_snowbros[] = {
    SNOW_PLAYER(0),
    SNOW_PLAYER(P2),
    PORT_START,
    bit(0x01, 0x01, IPT_START1), bit(0x02, 0x02, IPT_START2), bit(0x04, 0x04, IPT_COIN1), bit(0x08, 0x08, IPT_COIN2),
    bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_TILT), bit(0x40, 0x40, IPT_COIN3), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x01, 0x01, "Country (Affects Coinage)"), choice(0x01, "America"), choice(0x00, "Europe"),
    label(0x02, 0x02, "Flip Screen"), choice(0x02, "Off"), choice(0x00, "On"),
    label(0x04, 0x04, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x04, "Off"), choice(0x00, "On"),
    label(0x08, 0x08, "Demo Sounds"), choice(0x00, "Off"), choice(0x08, "On"),
    label(0x30, 0x30, "Coin A America/Europe"), choice(0x10, "2C/1C 3C/1C"), choice(0x30, "1 Coin/1 Credit"),
    choice(0x00, "2C/3C 4C/1C"), choice(0x20, "1C/2C 2C/1C"),
    label(0xC0, 0xC0, "Coin B America/Europe"), choice(0x40, "2C/1C 1C/4C"), choice(0xC0, "1C/1C 1C/2C"),
    choice(0x00, "2C/3C 1C/6C"), choice(0x80, "1C/2C 1C/3C"),
    PORT_START,
    label(0x03, 0x03, "Difficulty"), choice(0x02, "Easy"), choice(0x03, "Normal"), choice(0x01, "Hard"),
    choice(0x00, "Hardest"),
    label(0x0C, 0x0C, "Bonus Life"), choice(0x04, "100k and every 200k "), choice(0x0C, "100k Only"),
    choice(0x08, "200k Only"), choice(0x00, "None"),
    label(0x30, 0x30, "Lives"), choice(0x20, "1"), choice(0x00, "2"), choice(0x30, "3"), choice(0x10, "4"),
    label(0x40, 0x40, "Invulnerability", IPF_CHEAT_ONLY), choice(0x40, "Off"), choice(0x00, "On"),
    label(0x80, 0x80, "Allow Continue"), choice(0x00, "No"), choice(0x80, "Yes"),
    LIST_END,
};

// ---------------------------------------------------------------------------
// ROM lists: files named by region, no known CRC.

namespace {
// The flag is combined with the length argument of a ROM entry. It makes a file fill every second
// byte, so the pair at 0x00000 and 0x00001 interleaves into 0x40000 bytes, with the first file on
// the even addresses, the high half of each 68000 word.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// The argument must be a string literal, since the file names are formed by joining adjacent
// literals. The four graphics files lie end to end, 0x20000 bytes or 1024 tiles apiece.
#define SNOWBROS_ROMS(g)                                                                                      \
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x20000 | ALT, 0),                      \
        ROM_LOAD(g ".81.1", 0x00001, 0x20000 | ALT, 0), ROM_REGION(0x10000, MEMREGION_CPU2),                   \
        ROM_LOAD(g ".82.0", 0x0000, 0x8000, 0), ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE),       \
        ROM_LOAD(g ".89.0", 0x00000, 0x20000, 0), ROM_LOAD(g ".89.1", 0x20000, 0x20000, 0),                    \
        ROM_LOAD(g ".89.2", 0x40000, 0x20000, 0), ROM_LOAD(g ".89.3", 0x60000, 0x20000, 0), ROM_LIST_END()

const RomModule rom_snowbros[] = {SNOWBROS_ROMS("snowbros")};
const RomModule rom_snowbroa[] = {SNOWBROS_ROMS("snowbroa")};
const RomModule rom_snowbrob[] = {SNOWBROS_ROMS("snowbrob")};
const RomModule rom_snowbroj[] = {SNOWBROS_ROMS("snowbroj")};
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

#define VORN_GAME(parent, name, desc)                                                                         \
    extern const GameEntry driver_##name = {"snowbros", parent, #name, desc, "1990", "Toaplan (Romstar license)", \
                                            &machine_snowbros, input_ports_snowbros, nullptr, rom_##name, 0};

// The macro builds driver_ and rom_ names from its second argument, so a matching ROM list must
// exist above. The explicit extern matters, because a const object at namespace scope would
// otherwise be local to this file. This set comes first because the other three take its address
// as their parent.
VORN_GAME(&driver_root, snowbros, "Snow Bros. - Nick & Tom (set 1)")
VORN_GAME(&driver_snowbros, snowbroa, "Snow Bros. - Nick & Tom (set 2)")
VORN_GAME(&driver_snowbros, snowbrob, "Snow Bros. - Nick & Tom (set 3)")
VORN_GAME(&driver_snowbros, snowbroj, "Snow Bros. - Nick & Tom (Japan)")

#undef VORN_GAME
