// Shuuz board: one 68000, the playfield and objects of boardvideo/shuuz
// with the video-control block, an OKIM6295 on the 68000's bus, an EEPROM
// and a trackball read as the sum and the difference of its axes.
#include "drivers/shuuz.h"

#include "boardlogic/atari_support.h"
#include "boardvideo/shuuz.h"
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

// Wires up a one-CPU 68000 board and the glue its bus needs. shuuz_machine_init resets the shared
// Atari helpers and gives them this board's interrupt and scanline callbacks. A read of the first
// trackball word samples ports 2 and 3 and stores the sum and difference in these two variables,
// and the second word returns the stored difference, so the program has to read them in that
// order. shuuz_init inverts the graphics data before it can be decoded. Both sets share the
// machine and the maps and differ in input ports and ROM files.
int32_t track_sum = 0, track_diff = 0;

// Called back by the shared Atari interrupt code after shuuz_machine_init registers it. The
// scanline interrupt is the one source looked at, and it raises level 4.
void shuuz_update_interrupts(int32_t) {
    if (atari_scanline_int_state) drive_irq_line(0, 4, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
}

// The chip drives the low byte of the 16-bit bus, and the high byte reads as ones: status 0x05
// gives 0xFF05.
uint32_t shuuz_oki_r(uint32_t) { return (OKIM6295_status_0_r(0) & 0xFF) | 0xFF00; }

// The upper 16 bits of data mark the bits that were not written. A word write or a low byte write
// leaves bits 16 to 23 clear and reaches the chip; a write to the high byte alone is dropped.
void shuuz_oki_w(uint32_t, uint32_t data) {
    if (((data >> 16) & 0x00FF) == 0) OKIM6295_data_0_w(0, data & 0xFF);
}

uint32_t read_zero(uint32_t) { return 0; }

void shuuz_machine_init() {
    atari_eeprom_reset();
    atari_video_control_reset();
    atari_interrupt_reset(shuuz_update_interrupts);
    atari_scanline_timer_reset(shuuz_scanline_update, 8);
}

// Palette and playfield are read straight from banks 1 and 2, although their writes go through
// handlers. Those handlers must store the data, or the program could not read it back.
const ReadRange main_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x100000, 0x100FFF, atari_eeprom_r},
    {0x103000, 0x103003, shuuz_trackball_r},
    {0x105000, 0x105001, shuuz_port0_r},
    {0x105002, 0x105003, read_input_port_1_r},
    {0x106000, 0x106001, shuuz_oki_r},
    {0x107000, 0x107007, read_zero},
    {0x3E0000, 0x3E087F, MAP_BANK1},
    {0x3EFFC0, 0x3EFFFF, video_control_r},
    {0x3F4000, 0x3F7FFF, MAP_BANK2},
    {0x3F8000, 0x3FCFFF, MAP_BANK3},
    {0x3FD000, 0x3FD3FF, MAP_BANK4},
    {0x3FD400, 0x3FFFFF, MAP_BANK5},
    {},
};

// Object RAM has its own entry inside the RAM from 0x3F8000 to 0x3FFFFF so that shuuz_mo_ram can
// point at its start. The read map is split at the same addresses and the two must stay in step.
const WriteRange main_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x100000, 0x100FFF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0x101000, 0x101FFF, atari_eeprom_enable_w},
    {0x102000, 0x102001, watchdog_kick_w},
    {0x105000, 0x105001, MAP_NOP},
    {0x106000, 0x106001, shuuz_oki_w},
    {0x107000, 0x107007, MAP_NOP},
    {0x3E0000, 0x3E087F, atari_rgb666_palette_w, &atari_paletteram},
    {0x3EFFC0, 0x3EFFFF, video_control_w},
    {0x3F4000, 0x3F7FFF, shuuz_pfram_w, &shuuz_pf_ram, &shuuz_pf_ram_size},
    {0x3F8000, 0x3FCFFF, MAP_BANK3},
    {0x3FD000, 0x3FD3FF, MAP_BANK4, &shuuz_mo_ram},
    {0x3FD400, 0x3FFFFF, MAP_BANK5},
    {},
};

constexpr GraphicsLayout make_layout(uint32_t total, uint32_t half_bits) {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = total;
    l.planes = 4;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    // Planes 2 and 3 lie in the second half of the region, so half_bits is half the region size in
    // bits.
    l.planeoffset[2] = half_bits;
    l.planeoffset[3] = half_bits + 4;
    // Bits 4 to 7 belong to the neighbouring plane, so pixel 4 continues at bit 8.
    const uint32_t xs[8] = {0, 1, 2, 3, 8, 9, 10, 11};
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = xs[i];
        l.yoffset[i] = i * 16;
    }
    // A tile takes 16 bytes in each half: 16384 * 16 = 0x40000 bytes = 0x200000 bits for the
    // playfield, and twice that for the 32768 objects.
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout pf_layout = make_layout(16384, 0x200000);
constexpr GraphicsLayout mo_layout = make_layout(32768, 0x400000);

// Playfield colours are 256 to 511 and object colours 0 to 255, 16 sets of 16 for each.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &pf_layout, 256, 16},
    {int(MEMREGION_GFX2), 0, &mo_layout, 0, 16},
    {},
};

const OKIM6295Config okim6295_interface = {1, {6779}, {int32_t(MEMREGION_SOUND1)}, {100}};

MachineDescription make_machine() {
    MachineDescription m;
    // No interrupt comes from the frame timing; shuuz_update_interrupts drives the CPU's lines.
    m.cpu[0] = CpuSlot{CPU_M68000, 7159090, main_readmem, main_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = shuuz_machine_init;
    m.screen_width = 336;
    m.screen_height = 240;
    m.visible_area = {0, 335, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 1024;
    m.color_table_len = 1024;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = shuuz_video_start;
    m.vh_stop = shuuz_video_stop;
    m.vh_update = shuuz_video_update;
    m.sound[0] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    m.nvram_handler = atari_nvram_handler;
    return m;
}

using namespace port_templates;
constexpr uint32_t REVERSE = IPF_REVERSE_DIRECTION;

// Holds no bits of its own. It gives the sensitivity and key step of the analog entry just before
// it, so it has to follow that entry directly.
constexpr InputPortTemplate analog(uint32_t sensitivity, uint32_t speed) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

#define SHUUZ_SERVICE                                                                                         \
    label(0x0800, 0x0800, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x0800, "Off"),      \
        choice(0x0000, "On")
// Makes two ports with the axis in the low byte. The high byte reads as ones, which is why
// shuuz_trackball_r masks it off.
#define SHUUZ_BALL                                                                                            \
    PORT_START, bit(0x00FF, 0x0000, IPT_TRACKBALL_X), analog(50, 30), bit(0xFF00, 0xFF00, IPT_UNUSED),        \
        PORT_START, bit(0x00FF, 0x0000, IPT_TRACKBALL_Y | REVERSE), analog(50, 30), bit(0xFF00, 0xFF00, IPT_UNUSED)

// Switches read 0 when active. SHUUZ_BALL must come third, because shuuz_trackball_r reads ports 2
// and 3 by number.
const InputPortTemplate input_ports_shuuz[] = {
    PORT_START, bit(0x0001, 0x0001, IPT_COIN1), bit(0x0002, 0x0002, IPT_COIN2), bit(0x07FC, 0x07FC, IPT_UNUSED),
    bit(0x0800, 0x0800, IPT_VBLANK), bit(0xF000, 0xF000, IPT_UNUSED),
    PORT_START, bit(0x0001, 0x0001, IPT_BUTTON1), bit(0x0002, 0x0002, IPT_BUTTON2), bit(0x07FC, 0x07FC, IPT_UNUSED),
    SHUUZ_SERVICE, bit(0xF000, 0xF000, IPT_UNUSED),
    SHUUZ_BALL,
    LIST_END};

// Adds debug switches and a joystick on bits that are unused in the other list, and keeps the
// trackball at ports 2 and 3.
const InputPortTemplate input_ports_shuuz2[] = {
    PORT_START, bit(0x0001, 0x0001, IPT_COIN1), bit(0x0002, 0x0002, IPT_COIN2), bit(0x00FC, 0x00FC, IPT_UNUSED),
    bit(0x0100, 0x0100, IPT_SERVICE, "Step Debug SW"), keys(KEYCODE_S), bit(0x0600, 0x0600, IPT_UNUSED),
    bit(0x0800, 0x0800, IPT_VBLANK),
    bit(0x1000, 0x1000, IPT_SERVICE, "Playfield Debug SW"), keys(KEYCODE_Y),
    bit(0x2000, 0x2000, IPT_SERVICE, "Reset Debug SW"), keys(KEYCODE_E),
    bit(0x4000, 0x4000, IPT_SERVICE, "Crosshair Debug SW"), keys(KEYCODE_C),
    bit(0x8000, 0x8000, IPT_SERVICE, "Freeze Debug SW"), keys(KEYCODE_F),
    PORT_START, bit(0x0001, 0x0001, IPT_BUTTON1), bit(0x0002, 0x0002, IPT_BUTTON2), bit(0x00FC, 0x00FC, IPT_UNUSED),
    bit(0x0100, 0x0100, IPT_SERVICE, "Replay Debug SW"), keys(KEYCODE_R), bit(0x0600, 0x0600, IPT_UNUSED),
    SHUUZ_SERVICE, bit(0x1000, 0x1000, IPT_JOYSTICK_RIGHT), bit(0x2000, 0x2000, IPT_JOYSTICK_LEFT),
    bit(0x4000, 0x4000, IPT_JOYSTICK_DOWN), bit(0x8000, 0x8000, IPT_JOYSTICK_UP),
    SHUUZ_BALL,
    LIST_END};

#undef SHUUZ_SERVICE
#undef SHUUZ_BALL

// ROM lists: files named by region, no known CRC.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// The two program files are interleaved: the first fills the even addresses and the second the odd
// ones, 0x40000 bytes together, which matches the ROM range of the map.
#define SHUUZ_ROMS(game)                                                                                      \
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD(game ".81.0", 0x00000, 0x20000 | ALT, 0),                   \
        ROM_LOAD(game ".81.1", 0x00001, 0x20000 | ALT, 0),                                                    \
        ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(game ".89.0", 0x00000, 0x80000, 0),   \
        ROM_REGION(0x100000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(game ".8a.0", 0x00000, 0x100000, 0), \
        ROM_REGION(0x40000, MEMREGION_SOUND1), ROM_LOAD(game ".92.0", 0x00000, 0x40000, 0), ROM_LIST_END()
const RomModule rom_shuuz[] = {SHUUZ_ROMS("shuuz")};
const RomModule rom_shuuz2[] = {SHUUZ_ROMS("shuuz2")};
#undef SHUUZ_ROMS

void shuuz_init() {
    // This pointer is global to the Atari helpers and could still hold another game's value.
    atari_eeprom_default = nullptr;
    const uint32_t regions[2] = {MEMREGION_GFX1, MEMREGION_GFX2};
    for (uint32_t region : regions) {
        uint8_t* gfx = memory_region_base(region);
        const int32_t size = memory_region_size(region);
        // A region that is absent gives a null pointer and is skipped. Inverting twice restores
        // the data, so this must run once per load.
        for (int32_t i = 0; gfx && i < size; i++) gfx[i] = uint8_t(~gfx[i]);
    }
}

}  // namespace

uint32_t shuuz_trackball_r(uint32_t offset) {
    if (offset & 2) return uint32_t(track_diff) & 0xFFFF;
    // The count is a signed byte: 0xFE is -2. With x = 5 and y = -3 the sum is 2 and the
    // difference 8; a negative sum such as -7 is returned as 0xFFF9.
    const int32_t x = int8_t(read_input_port(2) & 0xFF);
    const int32_t y = int8_t(read_input_port(3) & 0xFF);
    track_sum = x + y;
    track_diff = x - y;
    return uint32_t(track_sum) & 0xFFFF;
}

uint32_t shuuz_port0_r(uint32_t) {
    uint32_t v = read_input_port(0) & 0xFFFF;
    // The bit is already 0 in vertical blanking. Clearing it in horizontal blanking as well gives
    // the program one signal for both.
    if ((v & 0x0800) && atari_in_hblank()) v &= ~0x0800u;
    return v;
}

void shuuz_trackball_reset_for_test() { track_sum = track_diff = 0; }

MachineDescription machine_shuuz = make_machine();
// The port lists are private to this source file, so these pointers are the way for other code to
// reach them.
const InputPortTemplate* const shuuz_input_list = input_ports_shuuz;
const InputPortTemplate* const shuuz2_input_list = input_ports_shuuz2;

extern const GameEntry driver_shuuz = {"shuuz", &driver_root, "shuuz", "Shuuz (version 8.0)", "1990", "Atari Games",
                                       &machine_shuuz, input_ports_shuuz, shuuz_init, rom_shuuz, 0};
extern const GameEntry driver_shuuz2 = {"shuuz", &driver_shuuz, "shuuz2", "Shuuz (version 7.1)", "1990",
                                        "Atari Games", &machine_shuuz, input_ports_shuuz2, shuuz_init, rom_shuuz2, 0};
