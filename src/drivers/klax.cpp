// Klax board: a 68000 at 7.16 MHz, one OKIM6295 written by the 68000, an
// EEPROM, a fixed playfield and linked motion objects, 336 x 240.
#include "drivers/klax.h"

#include "boardlogic/atari_support.h"
#include "boardvideo/klax.h"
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
#include "soundchips/adpcm.h"
#include "video/gfxdecode.h"

namespace {

// Holds the current interrupt level, 4 or 0. klax_interrupt_update recomputes it from the two
// pending flags, klax_machine_start clears it, and klax_irq_level lets other code read it.
int32_t irq_level = 0;

// The vblank and scanline interrupts share level 4. The level falls to 0 only when neither is
// pending, so clearing one leaves it at 4 while the other still waits.
void klax_interrupt_update(int32_t) {
    irq_level = (atari_video_int_state || atari_scanline_int_state) ? 4 : 0;
    if (irq_level) drive_irq_line(0, 4, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
}

// The CPU line is driven by klax_interrupt_update, so the generator returns the "none" value and
// the core does not raise an interrupt of its own as well.
int32_t klax_vblank_gen() {
    atari_video_int_gen();
    return interrupt_gen_none();
}

// The chip's status is one byte on a 16-bit bus; the upper byte reads as ones, so a status of 0x0F
// becomes 0xFF0F.
uint32_t klax_oki_status_r(uint32_t offset) { return OKIM6295_status_0_r(offset) | 0xFF00; }

void klax_latch_w(uint32_t, uint32_t) {}

// Registers the two callbacks the board relies on: klax_interrupt_update for changes of interrupt
// state and klax_scanline_tick for the scanline timer. The step of 8 divides 64, so ticks can land
// on the lines that klax_scanline_tick tests for.
void klax_machine_start() {
    irq_level = 0;
    atari_eeprom_reset();
    atari_interrupt_reset(klax_interrupt_update);
    atari_scanline_timer_reset(klax_scanline_tick, 8);
}

const ReadRange main_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x0E0000, 0x0E0FFF, atari_eeprom_r},
    {0x260000, 0x260001, read_input_port_0_r},
    {0x260002, 0x260003, read_input_port_1_r},
    {0x270000, 0x270001, klax_oki_status_r},
    {0x3E0000, 0x3E07FF, MAP_BANK1},
    {0x3F0000, 0x3F1FFF, MAP_BANK2},
    {0x3F2000, 0x3F27FF, MAP_BANK3},
    {0x3F2800, 0x3F3FFF, MAP_BANK4},
    {},
};

// The palette's 0x800 bytes give each of the 512 colours 4 bytes, or two words. Playfield writes
// go through klax_pf_ram_w while reads use the bank directly, so a handler sees every playfield
// write from the CPU.
const WriteRange main_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x0E0000, 0x0E0FFF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0x1F0000, 0x1FFFFF, atari_eeprom_enable_w},
    {0x260000, 0x260001, klax_latch_w},
    {0x270000, 0x270001, klax_oki_data_w},
    {0x2E0000, 0x2E0001, watchdog_kick_w},
    {0x360000, 0x360001, klax_interrupt_ack_w},
    {0x3E0000, 0x3E07FF, atari_rgb666_wide_palette_w, &atari_paletteram},
    {0x3F0000, 0x3F1FFF, klax_pf_ram_w, &klax_pf_ram},
    {0x3F2000, 0x3F27FF, MAP_BANK3, &klax_mo_ram},
    {0x3F2800, 0x3F3FFF, MAP_BANK4},
    {},
};

// 4 planes packed in nibbles; each row's pixels alternate between the two
// halves of the region (h bits apart).
constexpr GraphicsLayout make_layout(uint32_t total, uint32_t h) {
    // h must equal total * 128, the bits in one half of the region: 8192 * 128 = 0x100000 and 4096
    // * 128 = 0x80000. A row takes 16 bits in each half, so pixel 3 of row 1 in tile 2 starts at
    // bit 2 * 128 + 16 + h + 4 = h + 276.
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    const uint32_t xs[8] = {0, 4, h, h + 4, 8, 12, h + 8, h + 12};
    for (uint32_t x = 0; x < 8; x++) l.xoffset[x] = xs[x];
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * 16;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout pf_layout = make_layout(8192, 0x100000);
constexpr GraphicsLayout mo_layout = make_layout(4096, 0x80000);

// Both sets use 16 codes of 16 colours: motion objects take entries 0 to 255 and the playfield 256
// to 511, which together make the 512 of total_colors.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &pf_layout, 256, 16},
    {int(MEMREGION_GFX2), 0, &mo_layout, 0, 16},
    {},
};

const OKIM6295Config klax_okim6295 = {1, {6779}, {int32_t(MEMREGION_SOUND1)}, {100}};

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 7159090, main_readmem, main_writemem, nullptr, nullptr,
                       klax_vblank_gen, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // With a single CPU there is nothing to interleave; timing within the frame comes from the
    // scanline timer.
    m.cpu_slices_per_frame = 1;
    m.init_machine = klax_machine_start;
    m.screen_width = 336;
    m.screen_height = 240;
    m.visible_area = {0, 335, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 512;
    m.color_table_len = 512;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = klax_video_start;
    m.vh_stop = klax_video_stop;
    m.vh_update = klax_video_update;
    m.sound[0] = SoundSlot{SOUND_OKIM6295, &klax_okim6295};
    m.nvram_handler = atari_nvram_handler;
    return m;
}

using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2;

// Coin bits and the vblank bit rest at 0, the joystick and button bits at 1. klax_scanline_tick
// tests bit 0x0800 of the first port for vblank, so that bit cannot move on its own; in the second
// port the same bit is the service switch.
const InputPortTemplate input_ports_klax[] = {
    PORT_START, bit(0x0001, 0x0000, IPT_COIN1), bit(0x0002, 0x0000, IPT_COIN2), bit(0x00FC, 0x00FC, IPT_UNUSED),
    bit(0x0100, 0x0100, IPT_BUTTON1), bit(0x0600, 0x0600, IPT_UNUSED), bit(0x0800, 0x0000, IPT_VBLANK),
    bit(0x1000, 0x1000, IPT_JOYSTICK_RIGHT), bit(0x2000, 0x2000, IPT_JOYSTICK_LEFT),
    bit(0x4000, 0x4000, IPT_JOYSTICK_DOWN), bit(0x8000, 0x8000, IPT_JOYSTICK_UP),
    PORT_START, bit(0x00FF, 0x00FF, IPT_UNUSED), bit(0x0100, 0x0100, IPT_BUTTON1 | P2),
    bit(0x0600, 0x0600, IPT_UNUSED), label(0x0800, 0x0800, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2),
    choice(0x0800, "Off"), choice(0x0000, "On"), bit(0x1000, 0x1000, IPT_JOYSTICK_RIGHT | P2),
    bit(0x2000, 0x2000, IPT_JOYSTICK_LEFT | P2), bit(0x4000, 0x4000, IPT_JOYSTICK_DOWN | P2),
    bit(0x8000, 0x8000, IPT_JOYSTICK_UP | P2),
    LIST_END};

// ROM lists: files named by region, no known CRC.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// Program files load in pairs to even and odd addresses, because the 68000 fetches 16-bit words:
// ".81.0" supplies the even, high bytes and ".81.1" the odd, low ones. Graphics files load
// straight, and the second half of each region starts where h points.
#define KLAX_ROMS(g)                                                                                          \
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x10000 | ALT, 0),                      \
        ROM_LOAD(g ".81.1", 0x00001, 0x10000 | ALT, 0), ROM_LOAD(g ".81.2", 0x20000, 0x10000 | ALT, 0),         \
        ROM_LOAD(g ".81.3", 0x20001, 0x10000 | ALT, 0), ROM_REGION(0x40000, MEMREGION_GFX1 | MEMREGION_DISPOSE), \
        ROM_LOAD(g ".89.0", 0x00000, 0x10000, 0), ROM_LOAD(g ".89.1", 0x10000, 0x10000, 0),                      \
        ROM_LOAD(g ".89.2", 0x20000, 0x10000, 0), ROM_LOAD(g ".89.3", 0x30000, 0x10000, 0),                      \
        ROM_REGION(0x20000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(g ".8a.0", 0x00000, 0x10000, 0),     \
        ROM_LOAD(g ".8a.1", 0x10000, 0x10000, 0), ROM_REGION(0x20000, MEMREGION_SOUND1),                         \
        ROM_LOAD(g ".92.0", 0x00000, 0x10000, 0), ROM_LOAD(g ".92.1", 0x10000, 0x10000, 0), ROM_LIST_END()

const RomModule rom_klax[] = {KLAX_ROMS("klax")};
const RomModule rom_klax2[] = {KLAX_ROMS("klax2")};
const RomModule rom_klax3[] = {KLAX_ROMS("klax3")};
const RomModule rom_klaxj[] = {KLAX_ROMS("klaxj")};
#undef KLAX_ROMS

// The pointer lives outside this file, so it is set to null explicitly rather than left at
// whatever value it had.
void klax_game_init() { atari_eeprom_default = nullptr; }

}  // namespace

void klax_scanline_tick(int32_t scanline) {
    klax_mo_capture(scanline);
    if (!(scanline & 0x3F) && !(read_input_port(0) & 0x800)) atari_scanline_int_gen(0);
}

// Only the low byte reaches the chip; a write that keeps it (bits 16-23
// of the data set: a high-byte write) is ignored.
void klax_oki_data_w(uint32_t offset, uint32_t data) {
    // For example, 0xFF000056 sends 0x56 to the chip, while 0x00FF1200 sends nothing.
    if (!(data & 0x00FF0000)) OKIM6295_data_0_w(offset, data & 0xFF);
}

// The board has one acknowledge address for both sources, so a single write clears the scanline
// and the vblank interrupt together.
void klax_interrupt_ack_w(uint32_t offset, uint32_t data) {
    atari_scanline_int_ack_w(offset, data);
    atari_video_int_ack_w(offset, data);
}

int32_t klax_irq_level() { return irq_level; }

MachineDescription machine_klax = make_machine();
const InputPortTemplate* const klax_input_list = input_ports_klax;

// The four sets share one machine, input list and init function and differ only in their ROM
// lists; the later three name driver_klax as their parent.
extern const GameEntry driver_klax = {"klax", &driver_root, "klax", "Klax (set 1)", "1989", "Atari Games",
                                      &machine_klax, input_ports_klax, klax_game_init, rom_klax, 0};
extern const GameEntry driver_klax2 = {"klax", &driver_klax, "klax2", "Klax (set 2)", "1989", "Atari Games",
                                       &machine_klax, input_ports_klax, klax_game_init, rom_klax2, 0};
extern const GameEntry driver_klax3 = {"klax", &driver_klax, "klax3", "Klax (set 3)", "1989", "Atari Games",
                                       &machine_klax, input_ports_klax, klax_game_init, rom_klax3, 0};
extern const GameEntry driver_klaxj = {"klax", &driver_klax, "klaxj", "Klax (Japan)", "1989", "Atari Games",
                                       &machine_klax, input_ports_klax, klax_game_init, rom_klaxj, 0};
