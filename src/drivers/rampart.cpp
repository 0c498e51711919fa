// Rampart board: one 68000, the bitmap and objects of boardvideo/rampart,
// an OKIM6295 and a YM2413 written directly by the 68000, an EEPROM, and
// trackballs (rampart, arcadecr) or joysticks (ramprt2p, rampartj).
//
// Program-ROM window (140000-147FFF): the board's protection reads back the
// 32 KB that the game init copies there from 040000 (Arcade Classics keeps
// what its own program holds); writes are dropped.
#include "drivers/rampart.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "boardvideo/rampart.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2413.h"
#include "soundchips/ym3812.h"
#include "video/gfxdecode.h"

namespace {

constexpr int32_t PROGRAM_SIZE = 0x148000;

bool upper_written(uint32_t data) { return ((data >> 16) & 0xFF00) == 0; }
bool lower_written(uint32_t data) { return ((data >> 16) & 0x00FF) == 0; }

void rampart_update_interrupts(int32_t) {
    if (atari_scanline_int_state) drive_irq_line(0, 4, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
}

void rampart_scanline_update(int32_t scanline) {
    rampart_mo_scanline_update(scanline);
    if ((scanline & 0x3F) == 0) atari_scanline_int_gen(0);
}

uint32_t rampart_oki_r(uint32_t) { return ((OKIM6295_status_0_r(0) & 0xFF) << 8) | 0xFF; }
uint32_t rampart_ym2413_r(uint32_t) { return ((YM2413_status_0_r(0) & 0xFF) << 8) | 0xFF; }

void rampart_oki_w(uint32_t, uint32_t data) {
    if (upper_written(data)) OKIM6295_data_0_w(0, (data >> 8) & 0xFF);
}

void rampart_ym2413_w(uint32_t offset, uint32_t data) {
    if (!upper_written(data)) return;
    if (offset & 2) YM2413_data_0_w(0, (data >> 8) & 0xFF);
    else YM2413_address_0_w(0, (data >> 8) & 0xFF);
}

void rampart_latch_w(uint32_t, uint32_t data) {
    if (upper_written(data) && (data & 0x1000)) logerror("Color bank set to 1!\n");
    if (lower_written(data)) {
        atari_set_ym3812_volume(int32_t((data >> 1) & 7) * 100 / 7);
        atari_set_oki6295_volume((data & 0x20) ? 100 : 0);
    }
}

uint32_t rampart_input_r(uint32_t offset) { return read_input_port(2 + int32_t((offset >> 1) & 7)) & 0xFFFF; }

void rampart_machine_init() {
    atari_eeprom_reset();
    atari_interrupt_reset(rampart_update_interrupts);
    atari_scanline_timer_reset(rampart_scanline_update, 8);
}

const ReadRange main_readmem[] = {
    {0x000000, 0x0FFFFF, MAP_ROM},
    {0x140000, 0x147FFF, atari_rom_window_r},
    {0x200000, 0x21FFFF, MAP_BANK1},
    {0x3C0000, 0x3C07FF, MAP_BANK2},
    {0x3E0000, 0x3EFFFF, MAP_BANK3},
    {0x460000, 0x460001, rampart_oki_r},
    {0x480000, 0x480001, rampart_ym2413_r},
    {0x500000, 0x500FFF, atari_eeprom_r},
    {0x640000, 0x640001, read_input_port_0_r},
    {0x640002, 0x640003, read_input_port_1_r},
    {0x6C0000, 0x6C000B, rampart_input_r},
    {},
};

const WriteRange main_writemem[] = {
    {0x000000, 0x0FFFFF, MAP_ROM},
    {0x140000, 0x147FFF, atari_rom_window_w},
    {0x200000, 0x21FFFF, rampart_bitmap_w, &rampart_bitmap},
    {0x220000, 0x3BFFFF, MAP_NOP},
    {0x3C0000, 0x3C07FF, atari_rgb666_wide_palette_w, &atari_paletteram},
    {0x3C0800, 0x3DFFFF, MAP_NOP},
    {0x3E0000, 0x3EFFFF, MAP_BANK3, &rampart_mo_ram},
    {0x460000, 0x460001, rampart_oki_w},
    {0x480000, 0x480003, rampart_ym2413_w},
    {0x500000, 0x500FFF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0x5A0000, 0x5AFFFF, atari_eeprom_enable_w},
    {0x640000, 0x640001, rampart_latch_w},
    {0x720000, 0x72FFFF, watchdog_kick_w},
    {0x7E0000, 0x7EFFFF, atari_scanline_int_ack_w},
    {},
};

constexpr GraphicsLayout make_tile_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 4096;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t i = 0; i < 8; i++) {
        l.xoffset[i] = i * 4;
        l.yoffset[i] = i * 32;
    }
    l.charincrement = 256;
    return l;
}
constexpr GraphicsLayout tile_layout = make_tile_layout();

const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &tile_layout, 256, 16},
    {},
};

const OKIM6295Config okim6295_interface = {1, {7231}, {int32_t(MEMREGION_SOUND1)}, {100}};
const YM3812Config ym2413_interface = {1, 3579545, {75}, {nullptr}};

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 7159090, main_readmem, main_writemem, nullptr, nullptr,
                       atari_video_int_gen, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = rampart_machine_init;
    m.screen_width = 344;
    m.screen_height = 240;
    m.visible_area = {4, 339, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 512;
    m.color_table_len = 512;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = rampart_video_start;
    m.vh_stop = rampart_video_stop;
    m.vh_update = rampart_video_update;
    m.sound[0] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    m.sound[1] = SoundSlot{SOUND_YM2413, &ym2413_interface};
    m.nvram_handler = atari_nvram_handler;
    return m;
}

using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2, P3 = IPF_PLAYER3, REVERSE = IPF_REVERSE_DIRECTION;

constexpr InputPortTemplate analog(uint32_t sensitivity, uint32_t speed) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

#define RAMPART_PORT0(players)                                                                                \
    PORT_START, bit(0x0001, 0x0001, IPT_UNUSED), bit(0x0002, 0x0002, IPT_BUTTON2 | P3),                        \
        label(0x0004, (players), "Number of Players"), choice(0x0004, "3-player Version"),                    \
        choice(0x0000, "2-player Version"), bit(0x00F8, 0x00F8, IPT_UNUSED), bit(0x0100, 0x0100, IPT_BUTTON1 | P2), \
        bit(0x0200, 0x0200, IPT_BUTTON2 | P2), bit(0x0400, 0x0400, IPT_BUTTON1 | P3), bit(0x0800, 0x0000, IPT_VBLANK), \
        bit(0xF000, 0xF000, IPT_UNUSED)
#define RAMPART_PORT1                                                                                         \
    PORT_START, bit(0x0001, 0x0001, IPT_SERVICE), bit(0x0002, 0x0002, IPT_COIN2), bit(0x0004, 0x0004, IPT_COIN1), \
        bit(0x00F8, 0x00F8, IPT_UNUSED), bit(0x0100, 0x0100, IPT_BUTTON1), bit(0x0200, 0x0200, IPT_BUTTON2),        \
        bit(0x0400, 0x0400, IPT_UNUSED), label(0x0800, 0x0800, "Service Mode", IPF_TOGGLE_ON_PRESS),             \
        keys(KEYCODE_F2), choice(0x0800, "Off"), choice(0x0000, "On"), bit(0xF000, 0xF000, IPT_UNUSED)
#define RAMPART_BALL(player)                                                                                  \
    PORT_START, bit(0x00FF, 0x0000, IPT_TRACKBALL_Y | REVERSE | (player)), analog(100, 30),                    \
        bit(0xFF00, 0xFF00, IPT_UNUSED), PORT_START, bit(0x00FF, 0x0000, IPT_TRACKBALL_X | REVERSE | (player)),  \
        analog(100, 30), bit(0xFF00, 0xFF00, IPT_UNUSED)
#define RAMPART_STICK(player, shift)                                                                          \
    bit(0x1 << (shift), 0x1 << (shift), IPT_JOYSTICK_LEFT | (player)),                                        \
        bit(0x2 << (shift), 0x2 << (shift), IPT_JOYSTICK_RIGHT | (player)),                                   \
        bit(0x4 << (shift), 0x4 << (shift), IPT_JOYSTICK_UP | (player)),                                      \
        bit(0x8 << (shift), 0x8 << (shift), IPT_JOYSTICK_DOWN | (player))
#define RAMPART_UNUSED_PORT PORT_START, bit(0xFFFF, 0xFFFF, IPT_UNUSED)

const InputPortTemplate input_ports_rampart[] = {
    RAMPART_PORT0(0x0004), RAMPART_PORT1, RAMPART_BALL(P2), RAMPART_BALL(0), RAMPART_BALL(P3), LIST_END};

const InputPortTemplate input_ports_ramprt2p[] = {
    RAMPART_PORT0(0x0000), RAMPART_PORT1,
    PORT_START, RAMPART_STICK(P2, 0), RAMPART_STICK(0, 4), RAMPART_STICK(P3, 8), bit(0xF000, 0x0000, IPT_UNUSED),
    RAMPART_UNUSED_PORT, RAMPART_UNUSED_PORT, RAMPART_UNUSED_PORT, RAMPART_UNUSED_PORT, RAMPART_UNUSED_PORT,
    LIST_END};

#undef RAMPART_PORT0
#undef RAMPART_PORT1
#undef RAMPART_BALL
#undef RAMPART_STICK
#undef RAMPART_UNUSED_PORT

// ROM lists: files named by region, no known CRC.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
#define RAMPART_PROGRAM(game)                                                                                 \
    ROM_REGION(PROGRAM_SIZE, MEMREGION_CPU1), ROM_LOAD(game ".81.0", 0x00000, 0x80000 | ALT, 0),              \
        ROM_LOAD(game ".81.1", 0x00001, 0x80000 | ALT, 0)
#define RAMPART_GRAPHICS(game, gfx, sound)                                                                    \
    ROM_REGION(gfx, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(game ".89.0", 0x00000, gfx, 0),               \
        ROM_REGION(sound, MEMREGION_SOUND1), ROM_LOAD(game ".92.0", 0x00000, sound, 0)

const RomModule rom_rampart[] = {
    RAMPART_PROGRAM("rampart"),
    ROM_LOAD("rampart.81.2", 0x00000, 0x10000 | ALT, 0), ROM_LOAD("rampart.81.3", 0x00001, 0x10000 | ALT, 0),
    RAMPART_GRAPHICS("rampart", 0x20000, 0x40000), ROM_LIST_END()};

const RomModule rom_ramprt2p[] = {
    RAMPART_PROGRAM("ramprt2p"),
    ROM_LOAD("ramprt2p.81.2", 0x00000, 0x20000 | ALT, 0), ROM_LOAD("ramprt2p.81.3", 0x00001, 0x20000 | ALT, 0),
    RAMPART_GRAPHICS("ramprt2p", 0x20000, 0x40000), ROM_LIST_END()};

const RomModule rom_rampartj[] = {
    ROM_REGION(PROGRAM_SIZE, MEMREGION_CPU1),
    ROM_LOAD("rampartj.81.0", 0x00000, 0x20000 | ALT, 0), ROM_LOAD("rampartj.81.1", 0x00001, 0x20000 | ALT, 0),
    ROM_LOAD("rampartj.81.2", 0x40000, 0x20000 | ALT, 0), ROM_LOAD("rampartj.81.3", 0x40001, 0x20000 | ALT, 0),
    ROM_LOAD("rampartj.81.4", 0x80000, 0x20000 | ALT, 0), ROM_LOAD("rampartj.81.5", 0x80001, 0x20000 | ALT, 0),
    ROM_LOAD("rampartj.81.6", 0xC0000, 0x20000 | ALT, 0), ROM_LOAD("rampartj.81.7", 0xC0001, 0x20000 | ALT, 0),
    RAMPART_GRAPHICS("rampartj", 0x20000, 0x40000), ROM_LIST_END()};

const RomModule rom_arcadecr[] = {
    RAMPART_PROGRAM("arcadecr"), RAMPART_GRAPHICS("arcadecr", 0x80000, 0x80000), ROM_LIST_END()};

#undef RAMPART_PROGRAM
#undef RAMPART_GRAPHICS

// The factory EEPROM image: 16-bit cells, runs of (count << 8 | value).
const uint16_t default_eeprom[] = {
    0x0001,
    0x01FF, 0x0E00, 0x01FF, 0x0E00, 0x01FF, 0x0150, 0x0101, 0x0100, 0x0151, 0x0300, 0x0151, 0x0400, 0x0150, 0x0101,
    0x01FB, 0x021E, 0x0104, 0x011A, 0x0200, 0x011A, 0x0700, 0x01FF, 0x0E00, 0x01FF, 0x0E00, 0x01FF, 0x0150, 0x0101,
    0x0100, 0x0151, 0x0300, 0x0151, 0x0400, 0x0150, 0x0101, 0x01FB, 0x021E, 0x0104, 0x011A, 0x0200, 0x011A, 0x0700,
    0x01AD, 0x0150, 0x0129, 0x0187, 0x01CD, 0x0113, 0x0100, 0x0172, 0x0179, 0x0140, 0x0186, 0x0113, 0x0100, 0x01E5,
    0x0149, 0x01F8, 0x012A, 0x019F, 0x0185, 0x01E7, 0x0113, 0x0100, 0x01C3, 0x01B5, 0x0115, 0x0184, 0x0113, 0x0100,
    0x0179, 0x014E, 0x01B7, 0x012F, 0x016D, 0x01B7, 0x01D5, 0x010B, 0x0100, 0x0163, 0x0242, 0x01B6, 0x010B, 0x0100,
    0x01B9, 0x0104, 0x01B7, 0x01F0, 0x01DD, 0x01B5, 0x0119, 0x010B, 0x0100, 0x01C2, 0x012D, 0x0142, 0x01B4, 0x010B,
    0x0100, 0x01C5, 0x0115, 0x01BB, 0x016F, 0x01A2, 0x01CF, 0x01D3, 0x0107, 0x0100, 0x0192, 0x01CD, 0x0142, 0x01CE,
    0x0107, 0x0100, 0x0170, 0x0136, 0x01B1, 0x0140, 0x017B, 0x01CD, 0x01FB, 0x0107, 0x0100, 0x0144, 0x013B, 0x0148,
    0x01CC, 0x0107, 0x0100, 0x0181, 0x0139,
    0x01FF, 0x0E00, 0x01FF, 0x0E00, 0x01FF, 0x0E00, 0x01FF, 0x0E00, 0x01FF, 0x0E00, 0x01FF, 0x0E00, 0x01FF, 0x0E00,
    0x01FF, 0x0E00, 0x01FF, 0x0E00, 0x01FF, 0x0E00, 0x01FF, 0x0E00, 0x01FF, 0x0E00, 0x01FF, 0x0E00, 0x01FF, 0x0E00,
    0x0000};

void complement_graphics() {
    uint8_t* gfx = memory_region_base(MEMREGION_GFX1);
    const int32_t size = memory_region_size(MEMREGION_GFX1);
    for (int32_t i = 0; gfx && i < size; i++) gfx[i] = uint8_t(~gfx[i]);
}

void rampart_init() {
    atari_eeprom_default = default_eeprom;
    uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    if (rom && memory_region_size(MEMREGION_CPU1) >= PROGRAM_SIZE) std::memcpy(rom + 0x140000, rom + 0x40000, 0x8000);
    atari_rom_window_init(0x140000, 1, 0x8000);
    complement_graphics();
}

void arcadecr_init() {
    atari_eeprom_default = nullptr;
    arcadecr_patch_program(memory_region_base(MEMREGION_CPU1), memory_region_size(MEMREGION_CPU1));
    atari_rom_window_init(0x140000, 1, 0x8000);
    complement_graphics();
}

struct Patch {
    int32_t words;
    uint16_t found[4];
    uint16_t becomes[4];
};
const Patch arcadecr_patches[] = {
    {3, {0x33C0, 0x0064, 0x7000}, {0x33C0, 0x0072, 0x0000}},
    {4, {0x33FC, 0x0000, 0x0064, 0x6000}, {0x33FC, 0x0000, 0x007E, 0x0000}},
    {3, {0x33C0, 0x0064, 0x6000}, {0x33C0, 0x007E, 0x0000}},
    {3, {0x2D7C, 0x0064, 0x2000}, {0x2D7C, 0x0046, 0x0000}},
    {4, {0x0839, 0x0007, 0x0064, 0x0011}, {0x0839, 0x0003, 0x0064, 0x0000}},
    {4, {0x0839, 0x0006, 0x0064, 0x0011}, {0x0839, 0x0000, 0x0064, 0x0003}},
};

}  // namespace

int32_t arcadecr_patch_program(uint8_t* program, int32_t size) {
    if (!program) return 0;
    int32_t changed = 0;
    for (int32_t at = 0; at <= 0xFFFF6; at += 2) {
        for (const Patch& p : arcadecr_patches) {
            if (at + 2 * p.words > size) continue;
            uint16_t w[4];
            std::memcpy(w, program + at, size_t(2 * p.words));
            if (std::memcmp(w, p.found, size_t(2 * p.words)) != 0) continue;
            std::memcpy(program + at, p.becomes, size_t(2 * p.words));
            changed++;
            break;
        }
    }
    return changed;
}

MachineDescription machine_rampart = make_machine();
const InputPortTemplate* const rampart_trackball_input_list = input_ports_rampart;
const InputPortTemplate* const rampart_joystick_input_list = input_ports_ramprt2p;

extern const GameEntry driver_rampart = {"rampart", &driver_root, "rampart", "Rampart (3-player Trackball)", "1990",
                                         "Atari Games", &machine_rampart, input_ports_rampart, rampart_init,
                                         rom_rampart, 0};
extern const GameEntry driver_ramprt2p = {"rampart", &driver_rampart, "ramprt2p", "Rampart (2-player Joystick)",
                                          "1990", "Atari Games", &machine_rampart, input_ports_ramprt2p,
                                          rampart_init, rom_ramprt2p, 0};
extern const GameEntry driver_rampartj = {"rampart", &driver_rampart, "rampartj",
                                          "Rampart (Japan, 2-player Joystick)", "1990", "Atari Games",
                                          &machine_rampart, input_ports_ramprt2p, rampart_init, rom_rampartj, 0};
extern const GameEntry driver_arcadecr = {"rampart", &driver_rampart, "arcadecr", "Arcade Classics (Rampart PCB)",
                                          "1990", "Atari Games", &machine_rampart, input_ports_rampart,
                                          arcadecr_init, rom_arcadecr, 0};
