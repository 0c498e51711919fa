// Toobin' board: a 68010 at 8 MHz, the JSA I sound board (YM2151, POKEY), an
// EEPROM, a programmable scanline interrupt, 512 x 384 turned left.
#include "drivers/toobin.h"

#include "boardlogic/atari_support.h"
#include "boardsound/atarijsa.h"
#include "boardvideo/toobin.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "video/gfxdecode.h"

namespace {

// Describes the Toobin' hardware to the emulator core and holds the little board logic that is not
// shared with other Atari boards. The game entries point at one machine, one input list and a ROM
// list per set; the machine points at the address maps, layouts and callbacks. At run time the
// shared Atari code calls toobin_interrupt_update, which merges the scanline and sound interrupts
// into irq_level and drives the 68010. toobin_game_init sets up the game's support code, while
// toobin_machine_start, the machine's init callback, resets the board state.
int32_t irq_level = 0;

// Works out the level afresh from both state flags and ignores its argument, so it doesn't matter
// which source changed. Scanline alone gives level 1, sound alone 2, and both together 3, a level
// of its own.
void toobin_interrupt_update(int32_t) {
    int32_t level = 0;
    if (atari_scanline_int_state) level |= 1;
    if (atari_sound_int_state) level |= 2;
    irq_level = level;
    if (level) drive_irq_line(0, level, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
}

// Port 1 keeps bits 0x2000 and 0x8000 at 1, so each XOR pulls its bit low while the condition
// holds. Outside vertical blank with service mode off, the port reads 0xBFFF; in horizontal blank
// that becomes 0x3FFF, and with a sound command also waiting, 0x1FFF. Changing those port defaults
// would invert the flags.
uint32_t toobin_special_input_r(uint32_t) {
    uint32_t v = read_input_port(1) & 0xFFFF;
    if (atari_in_hblank()) v ^= 0x8000;
    if (atari_main_to_sound_ready) v ^= 0x2000;
    return v;
}

uint32_t read_zero(uint32_t) { return 0; }

// Clears irq_level so that a restart does not report the last run's level, and hands the shared
// code this board's interrupt and scanline callbacks.
void toobin_machine_start() {
    irq_level = 0;
    atari_eeprom_reset();
    atari_interrupt_reset(toobin_interrupt_update);
    atari_scanline_timer_reset(toobin_scanline_tick, 8);
    atarijsa_reset();
}

// Playfield and palette RAM are read straight from their banks, though writes to them go through
// handlers.
const ReadRange main_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0xC00000, 0xC07FFF, MAP_BANK1},
    {0xC08000, 0xC097FF, MAP_BANK2},
    {0xC09800, 0xC09FFF, MAP_BANK3},
    {0xC10000, 0xC107FF, MAP_BANK8},
    {0xFF6000, 0xFF6001, read_zero},
    {0xFF8800, 0xFF8801, read_input_port_0_r},
    {0xFF9000, 0xFF9001, toobin_special_input_r},
    {0xFF9800, 0xFF9801, atari_sound_r},
    {0xFFA000, 0xFFAFFF, atari_eeprom_r},
    {0xFFC000, 0xFFFFFF, MAP_BANK7},
    {},
};

// The pointers tie each range to the variable through which other code reaches it. Brightness and
// scroll are plain write-only banks, while the interrupt line and sprite link registers have
// handlers because a write there has to act at once.
const WriteRange main_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0xC00000, 0xC07FFF, toobin_pf_ram_w, &toobin_pf_ram},
    {0xC08000, 0xC097FF, MAP_BANK2, &toobin_alpha_ram},
    {0xC09800, 0xC09FFF, MAP_BANK3, &toobin_mo_ram},
    {0xC10000, 0xC107FF, toobin_palette_w, &toobin_palette_ram},
    {0xFF8000, 0xFF8001, watchdog_kick_w},
    {0xFF8100, 0xFF8101, atari_sound_w},
    {0xFF8300, 0xFF8301, MAP_BANK4, &toobin_brightness_ram},
    {0xFF8340, 0xFF8341, toobin_interrupt_scanline_w, &toobin_scanline_ram},
    {0xFF8380, 0xFF8381, toobin_mo_link_w, &toobin_link_ram},
    {0xFF83C0, 0xFF83C1, atari_scanline_int_ack_w},
    {0xFF8400, 0xFF8401, atari_sound_reset_w},
    {0xFF8500, 0xFF8501, atari_eeprom_enable_w},
    {0xFF8600, 0xFF8601, MAP_BANK5, &toobin_xscroll_ram},
    {0xFF8700, 0xFF8701, MAP_BANK6, &toobin_yscroll_ram},
    {0xFFA000, 0xFFAFFF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0xFFC000, 0xFFFFFF, MAP_BANK7},
    {},
};

// The first two planes lie 0x40000 bytes into the region and the other two at its start: 16384
// tiles of 16 bytes fill each half. Offsets are in bits, hence the factor of 8.
constexpr GraphicsLayout make_pf_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 16384;
    l.planes = 4;
    l.planeoffset[0] = 0x40000 * 8;
    l.planeoffset[1] = 0x40000 * 8 + 4;
    l.planeoffset[2] = 0;
    l.planeoffset[3] = 4;
    for (uint32_t x = 0; x < 4; x++) {
        // A byte holds four pixels of two planes, one plane in each nibble, so pixels 4 to 7
        // continue in the next byte at bit 8.
        l.xoffset[x] = x;
        l.xoffset[x + 4] = x + 8;
    }
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * 16;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout make_mo_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 16;
    l.total = 16384;
    l.planes = 4;
    l.planeoffset[0] = 0x100000 * 8;
    l.planeoffset[1] = 0x100000 * 8 + 4;
    l.planeoffset[2] = 0;
    l.planeoffset[3] = 4;
    // Every four pixels move on by one byte: x = 5 gives 1 * 8 + 1 = 9. A row is thus 32 bits, the
    // step used for yoffset.
    for (uint32_t x = 0; x < 16; x++) l.xoffset[x] = (x / 4) * 8 + (x & 3);
    for (uint32_t y = 0; y < 16; y++) l.yoffset[y] = y * 32;
    l.charincrement = 512;
    return l;
}

// Two planes only, so both nibbles of a byte belong to the same four pixels. 1024 characters of 16
// bytes fill the 0x4000-byte region.
constexpr GraphicsLayout make_alpha_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    for (uint32_t x = 0; x < 4; x++) {
        l.xoffset[x] = x;
        l.xoffset[x + 4] = x + 8;
    }
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * 16;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout pf_layout = make_pf_layout();
constexpr GraphicsLayout mo_layout = make_mo_layout();
constexpr GraphicsLayout alpha_layout = make_alpha_layout();

// Playfield and motion objects take 16 codes of 16 pens, from 0 and 256. Alpha has 4 pens a code,
// so its 64 codes also span 256 entries, 512 to 767.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &pf_layout, 0, 16},
    {int(MEMREGION_GFX2), 0, &mo_layout, 256, 16},
    {int(MEMREGION_GFX3), 0, &alpha_layout, 512, 64},
    {},
};

MachineDescription make_machine() {
    MachineDescription m;
    // interrupt_gen_none fills the per-frame slot because toobin_interrupt_update drives this
    // CPU's lines.
    m.cpu[0] = CpuSlot{CPU_M68010, 8000000, main_readmem, main_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    // The sound CPU is interrupted by a timer with a period in nanoseconds, independent of the
    // frame rate.
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, ATARIJSA_CPU_CLOCK, atarijsa_readmem_speech,
                       atarijsa_writemem_speech, nullptr, nullptr, nullptr, 0, atari_6502_irq_gen,
                       ATARIJSA_IRQ_PERIOD_NS, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = toobin_machine_start;
    m.screen_width = 512;
    m.screen_height = 384;
    m.visible_area = {0, 511, 0, 383};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = toobin_video_start;
    m.vh_stop = toobin_video_stop;
    m.vh_update = toobin_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &atarijsa_ym2151_stereo};
    m.sound[1] = SoundSlot{SOUND_POKEY, &atarijsa_pokey};
    // Lets the EEPROM contents outlast a session; the main write map supplies their address and
    // size.
    m.nvram_handler = atari_nvram_handler;
    return m;
}

using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2;

// Port 0 is active low, and the coin port is mostly active high. Start and throw share one bit for
// each player (0x0100 and 0x0200), so either input pulls it low. The joystick types only give each
// paddle stroke a distinct input; the labels tell which stroke it is.
const InputPortTemplate input_ports_toobin[] = {
    PORT_START,
    bit(0x0001, 0x0001, IPT_JOYSTICK_DOWN | P2, "P2 R Paddle Forward"), keys(InputCode(0x0B), InputCode(0x8002)),
    bit(0x0002, 0x0002, IPT_JOYSTICK_LEFT | P2, "P2 L Paddle Forward"), keys(InputCode(0x09), InputCode(0x8002)),
    bit(0x0004, 0x0004, IPT_JOYSTICK_UP | P2, "P2 L Paddle Backward"), keys(InputCode(0x14), InputCode(0x8002)),
    bit(0x0008, 0x0008, IPT_JOYSTICK_RIGHT | P2, "P2 R Paddle Backward"), keys(InputCode(0x0E), InputCode(0x8002)),
    bit(0x0010, 0x0010, IPT_JOYSTICK_DOWN, "P1 R Paddle Forward"), keys(InputCode(0x03), InputCode(0x8002)),
    bit(0x0020, 0x0020, IPT_JOYSTICK_LEFT, "P1 L Paddle Forward"), keys(InputCode(0x00), InputCode(0x8002)),
    bit(0x0040, 0x0040, IPT_JOYSTICK_UP, "P1 L Paddle Backward"), keys(InputCode(0x10), InputCode(0x8002)),
    bit(0x0080, 0x0080, IPT_JOYSTICK_RIGHT, "P1 R Paddle Backward"), keys(InputCode(0x04), InputCode(0x8002)),
    bit(0x0100, 0x0100, IPT_START1), bit(0x0100, 0x0100, IPT_BUTTON1, "P1 Throw"),
    keys(InputCode(0x5F), InputCode(0x8002)),
    bit(0x0200, 0x0200, IPT_START2), bit(0x0200, 0x0200, IPT_BUTTON1 | P2, "P2 Throw"),
    keys(InputCode(0x60), InputCode(0x8002)),
    bit(0xFC00, 0xFC00, IPT_UNUSED),
    PORT_START, bit(0x0FFF, 0x0FFF, IPT_UNUSED), label(0x1000, 0x1000, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2), choice(0x1000, "Off"), choice(0x0000, "On"), bit(0x2000, 0x2000, IPT_UNUSED),
    bit(0x4000, 0x0000, IPT_VBLANK), bit(0x8000, 0x8000, IPT_UNUSED),
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_COIN3),
    bit(0x38, 0x00, IPT_UNUSED), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x00, IPT_UNUSED),
    LIST_END};

// ROM lists: files named by region, no known CRC.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;

// Interleaves two 64K files, a on even and b on odd addresses, to fill 0x20000 bytes. The set name
// g must be a string literal, since it is joined to the rest of the file name at compile time.
#define T_PAIR(g, a, b, at) ROM_LOAD(g ".81." #a, (at), 0x10000 | ALT, 0), ROM_LOAD(g ".81." #b, (at) + 1, 0x10000 | ALT, 0)
#define T_MO128(g, n, at) ROM_LOAD(g ".8a." #n, (at), 0x20000, 0)
// Loads a 64K file and repeats it 0x40000 higher.
#define T_MO64(g, n, at) ROM_LOAD(g ".8a." #n, (at), 0x10000, 0), ROM_RELOAD((at) + 0x40000, 0x10000)
// Fills 0x80000 bytes without a gap: a at 0x00000, b at 0x20000, d at 0x30000, c at 0x40000, then
// the repeats of b at 0x60000 and d at 0x70000. Note that d goes below c.
#define T_MO_PLANE(g, a, b, c, d, at)                                                                         \
    T_MO128(g, a, at), T_MO64(g, b, (at) + 0x20000), T_MO128(g, c, (at) + 0x40000), T_MO64(g, d, (at) + 0x30000)
// The sound ROM is split: its first 0x4000 bytes go to 0x10000, beyond the 6502's 64K space, where
// only banking can reach them, and the other 0xC000 fill 0x4000 to 0xFFFF.
#define TOOBIN_ROMS(g)                                                                                        \
    ROM_REGION(0x80000, MEMREGION_CPU1), T_PAIR(g, 0, 1, 0x00000), T_PAIR(g, 2, 3, 0x20000),                    \
        T_PAIR(g, 4, 5, 0x40000), T_PAIR(g, 6, 7, 0x60000), ROM_REGION(0x14000, MEMREGION_CPU2),               \
        ROM_LOAD(g ".82.0", 0x10000, 0x4000, 0), ROM_CONTINUE(0x4000, 0xC000),                                  \
        ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x00000, 0x10000, 0),     \
        ROM_LOAD(g ".89.1", 0x10000, 0x10000, 0), ROM_LOAD(g ".89.2", 0x20000, 0x10000, 0),                     \
        ROM_LOAD(g ".89.3", 0x30000, 0x10000, 0), ROM_LOAD(g ".89.4", 0x40000, 0x10000, 0),                     \
        ROM_LOAD(g ".89.5", 0x50000, 0x10000, 0), ROM_LOAD(g ".89.6", 0x60000, 0x10000, 0),                     \
        ROM_LOAD(g ".89.7", 0x70000, 0x10000, 0), ROM_REGION(0x200000, MEMREGION_GFX2 | MEMREGION_DISPOSE),    \
        T_MO_PLANE(g, 0, 1, 2, 3, 0x000000), T_MO_PLANE(g, 4, 5, 6, 7, 0x080000),                              \
        T_MO_PLANE(g, 8, 9, 10, 11, 0x100000), T_MO_PLANE(g, 12, 13, 14, 15, 0x180000), ROM_REGION(0x4000, MEMREGION_GFX3 | MEMREGION_DISPOSE),                 \
        ROM_LOAD(g ".8b.0", 0x0000, 0x4000, 0), ROM_LIST_END()

// The three sets share one layout and differ only in the prefix of their file names.
const RomModule rom_toobin[] = {TOOBIN_ROMS("toobin")};
const RomModule rom_toobin2[] = {TOOBIN_ROMS("toobin2")};
const RomModule rom_toobinp[] = {TOOBIN_ROMS("toobinp")};

#undef TOOBIN_ROMS
#undef T_MO_PLANE
#undef T_MO64
#undef T_MO128
#undef T_PAIR

// Named in all three game entries, so its values apply to every set alike. The 1 in both sound
// calls is the 6502's CPU slot. In atarijsa_init, the 2, 1 and 0x1000 match the coin port, the
// service switch's port and that switch's mask in the input list, so keep them in step.
void toobin_game_init() {
    atari_eeprom_default = nullptr;
    atarijsa_init(1, 2, 1, 0x1000);
    atari_6502_speedup_init(1, 0x414E, 0x4166);
    atari_show_sound_warning();
}

}  // namespace

MachineDescription machine_toobin = make_machine();
// The input list itself is private to the unnamed namespace, so this pointer is the way to it from
// other files.
const InputPortTemplate* const toobin_input_list = input_ports_toobin;
// Gives other files a read-only view of the last level that toobin_interrupt_update computed, 0 to
// 3.
int32_t toobin_irq_level() { return irq_level; }

// The parent set; the other two entries name it as their parent and reuse its machine, inputs and
// init function.
extern const GameEntry driver_toobin = {"toobin", &driver_root, "toobin", "Toobin' (version 3)", "1988",
                                        "Atari Games", &machine_toobin, input_ports_toobin, toobin_game_init,
                                        rom_toobin, 6};
extern const GameEntry driver_toobin2 = {"toobin", &driver_toobin, "toobin2", "Toobin' (version 2)", "1988",
                                         "Atari Games", &machine_toobin, input_ports_toobin, toobin_game_init,
                                         rom_toobin2, 6};
extern const GameEntry driver_toobinp = {"toobin", &driver_toobin, "toobinp", "Toobin' (Prototype)", "1988",
                                         "Atari Games", &machine_toobin, input_ports_toobin, toobin_game_init,
                                         rom_toobinp, 6};
