// Arcade Classics board (arcadecl, sparkz): one 68000 at 14.3 MHz drawing
// into the bitmap of boardvideo/arcadecl, a scanline interrupt every 64
// lines (the vblank interrupt does not reach the CPU), an OKIM6295 whose
// sample bank and volume the 68000 sets through a latch, and an EEPROM.
// Sparkz has no object graphics.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/arcadecl.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "boardvideo/arcadecl.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "video/gfxdecode.h"

namespace {

// Connects a 68000 to its bitmap, object RAM, palette, EEPROM and sound chip, and lets two games
// share that one machine. At each machine start the init routine resets the shared Atari helpers
// and hands them this board's interrupt and scanline callbacks. Device writes arrive as a 16-bit
// value with a keep-mask in the upper half, and the sound handlers act only if the byte they sit
// on was written. The games differ in input lists, ROM lists and the init routine that prepares
// the graphics region.
int32_t sample_base = 0;  // the chip's banks start at 0 with the machine

void arcadecl_update_interrupts(int32_t) {
    if (atari_scanline_int_state) drive_irq_line(0, 4, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
}

// The Atari helpers are shared support code, so this board has to pass in its own callbacks here.
// The sample base goes back to 0 as well, so that arcadecl_sample_base does not report a bank
// chosen in an earlier run.
void arcadecl_machine_init() {
    sample_base = 0;
    atari_eeprom_reset();
    atari_interrupt_reset(arcadecl_update_interrupts);
    atari_scanline_timer_reset(arcadecl_scanline_update, 8);
}

// The position of a port in the input lists decides its address: ports 0-1 are the panels, 2-3 the
// switches and 4-7 the trackballs. Bitmap and palette are read straight through banks but written
// through handlers, so the banks must point at the same memory those handlers fill.
const ReadRange arcadecl_readmem[] = {
    {0x000000, 0x0FFFFF, MAP_ROM},
    {0x200000, 0x21FFFF, MAP_BANK1},
    {0x3C0000, 0x3C07FF, MAP_BANK2},
    {0x3E0000, 0x3EFFFF, MAP_BANK3},
    {0x640000, 0x640001, read_input_port_0_r},
    {0x640002, 0x640003, read_input_port_1_r},
    {0x640010, 0x640011, read_input_port_2_r},
    {0x640012, 0x640013, read_input_port_3_r},
    {0x640020, 0x640021, read_input_port_4_r},
    {0x640022, 0x640023, read_input_port_5_r},
    {0x640024, 0x640025, read_input_port_6_r},
    {0x640026, 0x640027, read_input_port_7_r},
    {0x641000, 0x641FFF, atari_eeprom_r},
    {0x642000, 0x642001, arcadecl_oki_r},
    {},
};

// Palette memory is 0x800 bytes for 512 colours, four bytes each. Object RAM is a plain bank both
// ways, with arcadecl_mo_ram as the video code's pointer to it. A write anywhere in
// 0x646000-0x646FFF acknowledges the scanline interrupt.
const WriteRange arcadecl_writemem[] = {
    {0x000000, 0x0FFFFF, MAP_ROM},
    {0x200000, 0x21FFFF, arcadecl_bitmap_w, &arcadecl_bitmap},
    {0x3C0000, 0x3C07FF, atari_rgb666_wide_palette_w, &atari_paletteram},
    {0x3E0000, 0x3EFFFF, MAP_BANK3, &arcadecl_mo_ram},
    {0x640040, 0x64004F, arcadecl_latch_w},
    {0x640060, 0x64006F, atari_eeprom_enable_w},
    {0x641000, 0x641FFF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0x642000, 0x642001, arcadecl_oki_w},
    {0x646000, 0x646FFF, atari_scanline_int_ack_w},
    {0x647000, 0x647FFF, watchdog_kick_w},
    {},
};

// Pixels are packed four bits each, eight to a 32-bit row, so x 3, y 2 starts at bit 12 + 64 = 76.
// A tile takes 256 bits, or 32 bytes, and 16384 of them fill the 0x80000-byte region exactly.
constexpr GraphicsLayout make_mo_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 16384;
    l.planes = 4;
    for (uint32_t i = 0; i < 4; i++) l.planeoffset[i] = i;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i * 4;
        l.yoffset[i] = i * 32;
    }
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout mo_layout = make_mo_layout();

// 16 colour codes of 16 pens take table entries 256-511, the upper half of the 512.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &mo_layout, 256, 16},
    {},
};

const OKIM6295Config okim6295_interface = {1, {7231}, {int32_t(MEMREGION_SOUND1)}, {100}};

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 14318180, arcadecl_readmem, arcadecl_writemem, nullptr, nullptr,
                       atari_video_int_gen, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = arcadecl_machine_init;
    m.screen_width = 344;
    m.screen_height = 240;
    // Shows 336 of the 344 columns, leaving out four at each side.
    m.visible_area = {4, 339, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 512;
    m.color_table_len = 512;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = arcadecl_video_start;
    m.vh_stop = arcadecl_video_stop;
    m.vh_update = arcadecl_video_update;
    m.sound[0] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    m.nvram_handler = atari_nvram_handler;
    return m;
}

using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2;

// The default equals the mask, so an untouched input reads 1 and a pressed one 0.
constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}
// Makes no input of its own: it is a second list entry that carries settings for the analog entry
// just before it, so the two must stay together.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

// Covers bits 0-11 of the word only. Each use must be followed by STICK or by an unused entry of
// 0xF000 to complete it.
#define PANEL(start, player)                                                                                  \
    PORT_START, lo(0x00FF, IPT_UNUSED), lo(0x0100, start), lo(0x0200, IPT_BUTTON3 | (player)),                \
        lo(0x0400, IPT_BUTTON2 | (player)), lo(0x0800, IPT_BUTTON1 | (player))
#define STICK(player)                                                                                         \
    lo(0x1000, IPT_JOYSTICK_RIGHT | (player)), lo(0x2000, IPT_JOYSTICK_LEFT | (player)),                      \
        lo(0x4000, IPT_JOYSTICK_DOWN | (player)), lo(0x8000, IPT_JOYSTICK_UP | (player))
// Holds two ports, not one, so the trackballs that follow become ports 4-7. The vblank bit rests
// at 0, unlike the others.
#define SWITCHES                                                                                               \
    PORT_START, lo(0x003F, IPT_UNUSED), label(0x0040, 0x0040, "Service Mode", IPF_TOGGLE_ON_PRESS),           \
        keys(KEYCODE_F2), choice(0x0040, "Off"), choice(0x0000, "On"), bit(0x0080, 0x0000, IPT_VBLANK),        \
        lo(0xFF00, IPT_UNUSED), PORT_START, lo(0x0001, IPT_COIN1), lo(0x0002, IPT_COIN2), lo(0x000C, IPT_UNUSED), \
        lo(0x0010, IPT_SERVICE1), lo(0x0020, IPT_SERVICE2), lo(0xFFC0, IPT_UNUSED)
#define BALL(type) PORT_START, bit(0x00FF, 0x0000, type), analog_range(0x00, 0x00, 50, 10)

const InputPortTemplate input_ports_arcadecl[] = {
    PANEL(IPT_START1, 0), lo(0xF000, IPT_UNUSED),
    PANEL(IPT_START2, P2), lo(0xF000, IPT_UNUSED),
    SWITCHES,
    BALL(IPT_TRACKBALL_X | P2 | IPF_REVERSE_DIRECTION),
    BALL(IPT_TRACKBALL_Y | P2),
    BALL(IPT_TRACKBALL_X | IPF_REVERSE_DIRECTION),
    BALL(IPT_TRACKBALL_Y),
    LIST_END};

// The four unused ports at the end keep the numbering of the other list, because both games read
// through the same memory map; they read 0xFFFF.
const InputPortTemplate input_ports_sparkz[] = {
    PANEL(IPT_START1, 0), STICK(0),
    PANEL(IPT_START2, P2), STICK(P2),
    SWITCHES,
    PORT_START, lo(0xFFFF, IPT_UNUSED),
    PORT_START, lo(0xFFFF, IPT_UNUSED),
    PORT_START, lo(0xFFFF, IPT_UNUSED),
    PORT_START, lo(0xFFFF, IPT_UNUSED),
    LIST_END};

#undef PANEL
#undef STICK
#undef SWITCHES
#undef BALL

// ORed into a file's length, it loads every other byte: the first program file fills the even
// addresses and the second the odd ones, 0x100000 bytes together.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
const RomModule rom_arcadecl[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1), ROM_LOAD("arcadecl.81.0", 0x00000, 0x80000 | ALT, 0),
    ROM_LOAD("arcadecl.81.1", 0x00001, 0x80000 | ALT, 0), ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("arcadecl.89.0", 0x00000, 0x80000, 0), ROM_REGION(0x80000, MEMREGION_SOUND1),
    ROM_LOAD("arcadecl.92.0", 0x00000, 0x80000, 0), ROM_LIST_END()};

// The graphics region is reserved without a file for it, and sparkz_init gives it its contents.
const RomModule rom_sparkz[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1), ROM_LOAD("sparkz.81.0", 0x00000, 0x80000 | ALT, 0),
    ROM_LOAD("sparkz.81.1", 0x00001, 0x80000 | ALT, 0), ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_REGION(0x80000, MEMREGION_SOUND1), ROM_LOAD("sparkz.92.0", 0x00000, 0x80000, 0), ROM_LIST_END()};

// Inverts the graphics in place, 0x0F becoming 0xF0, so it must run once, before the tiles are
// decoded; a second run would undo the first. With no region the loop does not start.
void arcadecl_init() {
    atari_eeprom_default = nullptr;
    uint8_t* gfx = memory_region_base(MEMREGION_GFX1);
    const int32_t size = memory_region_size(MEMREGION_GFX1);
    for (int32_t i = 0; gfx && i < size; i++) gfx[i] = uint8_t(~gfx[i]);
}

// With every byte zero, all object tiles decode to pen 0 instead of whatever the region held.
void sparkz_init() {
    atari_eeprom_default = nullptr;
    uint8_t* gfx = memory_region_base(MEMREGION_GFX1);
    const int32_t size = memory_region_size(MEMREGION_GFX1);
    if (gfx && size > 0) std::memset(gfx, 0, size_t(size));
}

// Only writes that reach the byte the device sits on count: the keep-mask
// in the upper half is 0 over the bytes written.
bool upper_byte_written(uint32_t data) { return !(data & 0xFF000000u); }
// A write to the low byte alone carries 0xFF00 in the upper half, as in 0xFF000090, and passes
// here but fails the test above.
bool lower_byte_written(uint32_t data) { return !(data & 0x00FF0000u); }

}  // namespace

// The chip sits on the upper byte, so a status of 0x0F reads as 0x0FFF, with the lower byte all
// ones.
uint32_t arcadecl_oki_r(uint32_t) { return (uint32_t(OKIM6295_status_r(0)) & 0xFF) << 8 | 0xFF; }

void arcadecl_oki_w(uint32_t, uint32_t data) {
    if (upper_byte_written(data)) OKIM6295_data_w(0, int32_t((data >> 8) & 0xFF));
}

// Bit 7 picks the sample bank and bits 0-4 the volume. A value of 0x90 selects base 0x40000 and
// volume 16 * 100 / 31 = 51; 0x1F gives the full 100.
void arcadecl_latch_w(uint32_t, uint32_t data) {
    if (!lower_byte_written(data)) return;
    sample_base = (data & 0x80) ? 0x40000 : 0;
    // The chip can address only 0x40000 bytes of samples itself, so the base is added outside it.
    // Every voice gets the same one, or samples would come from different halves of the ROM.
    for (int32_t v = 0; v < MAX_OKIM6295_VOICES; v++) OKIM6295_set_voice_base(0, v, sample_base);
    atari_set_oki6295_volume(int32_t((data & 0x1F) * 100 / 31));
}

int32_t arcadecl_sample_base() { return sample_base; }

// make_machine is not constexpr, so this may be filled in at run time during start-up. The game
// entries only store its address, which is valid whatever the order.
MachineDescription machine_arcadecl = make_machine();
// The lists have internal linkage, being in an unnamed namespace; these pointers are how other
// files reach them.
const InputPortTemplate* const arcadecl_input_list = input_ports_arcadecl;
const InputPortTemplate* const sparkz_input_list = input_ports_sparkz;

extern const GameEntry driver_arcadecl = {"arcadecl", &driver_root, "arcadecl", "Arcade Classics (prototype)",
                                          "1992", "Atari Games", &machine_arcadecl, input_ports_arcadecl,
                                          arcadecl_init, rom_arcadecl, GAME_PREFERS_16BIT};
extern const GameEntry driver_sparkz = {"arcadecl", &driver_root, "sparkz", "Sparkz (prototype)", "1992",
                                        "Atari Games", &machine_arcadecl, input_ports_sparkz, sparkz_init,
                                        rom_sparkz, 0};
