// Namco System 86: a main and a sub M6809, an HD63701 MCU running the inputs
// and the sound (YM2151, the Namco wavetable in the shared RAM, two PCM
// voices). Game entries, machine descriptions, maps, graphics, ROM lists and
// input ports. Only rthunder comes with a ROM list; the other games are
// listed and refused at start.
#include "drivers/namcos86.h"

#include <cstdio>

#include "boardlogic/namco_mculink.h"
#include "boardlogic/namcos86.h"
#include "boardvideo/namco_layouts.h"
#include "boardvideo/namcos86.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/machine.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "cpu/m6800/m6800.h"
#include "drivers/unknown_roms.h"
#include "soundchips/namco.h"
#include "soundchips/ym2151.h"
#include "video/gfxdecode.h"

namespace {

// Reads at 0x4000-0x43FF and 0x4400-0x5FFF reach memory that other CPUs also use. The program at
// 0x8000-0xFFFF is fixed, and just the 0x2000 bytes at 0x6000 are banked.
const ReadRange main_readmem[] = {
    {0x0000, 0x1FFF, namcos86_videoram1_r},
    {0x2000, 0x3FFF, namcos86_videoram2_r},
    {0x4000, 0x40FF, NAMCOS1_wave_ram_r},
    {0x4100, 0x413F, NAMCOS1_sound_registers_r},
    {0x4140, 0x43FF, MAP_RAM},  // the MCU link is the main CPU's own RAM
    {0x4400, 0x5FFF, namcos86_spriteram_r},
    {0x6000, 0x7FFF, MAP_BANK1},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Rows are matched from the top, so the single registers at 0x6000-0x6800 and 0x8000-0xA000 have
// to stand before the ROM rows that cover the same addresses; moved below them, the writes would
// be lost. Reads at these addresses still return ROM. The rows with pointers hand out the storage
// of the video, sprite and wave RAM, which the other CPUs' handlers and the video code rely on.
// 0x9003 is a bank register between two groups of scroll registers.
const WriteRange main_writemem[] = {
    {0x0000, 0x1FFF, namcos86_videoram1_w, &namcos86_videoram1},
    {0x2000, 0x3FFF, namcos86_videoram2_w, &namcos86_videoram2},
    {0x4000, 0x40FF, NAMCOS1_wave_ram_w, &namco_wave_ram_base},
    {0x4100, 0x413F, NAMCOS1_sound_registers_w, &namco_register_base},
    {0x4140, 0x43FF, MAP_RAM},
    {0x4400, 0x5FFF, namcos86_spriteram_w, &namcos86_spriteram},
    {0x6000, 0x6000, namcos86_voice0_play_w},
    {0x6200, 0x6200, namcos86_voice0_select_w},
    {0x6400, 0x6400, namcos86_voice1_play_w},
    {0x6600, 0x6600, namcos86_voice1_select_w},
    {0x6800, 0x6800, namcos86_rom_bank_w},
    {0x6000, 0x7FFF, MAP_ROM},
    {0x8000, 0x8000, watchdog_kick_w},
    {0x8400, 0x8400, namcos86_cpu0_irq_enable_w},
    {0x8800, 0x8800, namcos86_tilebank0_w},
    {0x8C00, 0x8C00, namcos86_tilebank1_w},
    {0x9000, 0x9002, namcos86_scroll0_w},
    {0x9003, 0x9003, namcos86_cpu0_bank_w},
    {0x9004, 0x9006, namcos86_scroll1_w},
    {0x9400, 0x9402, namcos86_scroll2_w},
    {0x9404, 0x9406, namcos86_scroll3_w},
    {0xA000, 0xA000, namcos86_backcolor_w},
    {0x8000, 0xFFFF, MAP_ROM},
    {},
};

// Sub CPU maps.
#define SUB_READ(name, ram0, ram1, spr0, spr1, ...)                                                    \
    const ReadRange name[] = {{ram0, ram1, MAP_RAM}, {spr0, spr1, namcos86_spriteram_r}, __VA_ARGS__   \
                              {0x8000, 0xFFFF, MAP_ROM}, {}};
// Like SUB_READ, it takes the sub CPU's own RAM, the shared sprite RAM and then the game's extra
// rows. These come before the ROM row so that registers above 0x8000 win over it. Extra rows bring
// their own trailing comma, which is why the calls end in ", )". The sprite handler works on
// offsets, so a window at 0x0400 reaches the same bytes as the main CPU's window at 0x4400.
#define SUB_WRITE(name, ram0, ram1, spr0, spr1, ...)                                                   \
    const WriteRange name[] = {{ram0, ram1, MAP_RAM}, {spr0, spr1, namcos86_spriteram_w}, __VA_ARGS__  \
                               {0x8000, 0xFFFF, MAP_ROM}, {}};

// The games keep the same pieces, 0x400 bytes of RAM followed by 0x1C00 of sprite RAM, at
// different addresses. hopmappy and skykiddx give the sub CPU no view of the video RAM; the other
// four do, and roishtar has its two halves the other way round, video RAM 1 at 0x6000 and 2 at
// 0x4000. rthunder alone has a banked window for the sub CPU, at 0x6000, selected through 0xD803.
// hopmappy has no interrupt enable register on this side.
SUB_READ(hopmappy_sub_read, 0x4000, 0x43FF, 0x4400, 0x5FFF, )
SUB_WRITE(hopmappy_sub_write, 0x4000, 0x43FF, 0x4400, 0x5FFF, {0x9000, 0x9000, watchdog_kick_w}, )
SUB_READ(skykiddx_sub_read, 0x4000, 0x43FF, 0x4400, 0x5FFF, )
SUB_WRITE(skykiddx_sub_write, 0x4000, 0x43FF, 0x4400, 0x5FFF, {0x9000, 0x9000, watchdog_kick_w},
          {0x9400, 0x9400, namcos86_cpu1_irq_enable_w}, )
SUB_READ(roishtar_sub_read, 0x0000, 0x03FF, 0x0400, 0x1FFF, {0x6000, 0x7FFF, namcos86_videoram1_r},
         {0x4000, 0x5FFF, namcos86_videoram2_r}, )
SUB_WRITE(roishtar_sub_write, 0x0000, 0x03FF, 0x0400, 0x1FFF, {0x6000, 0x7FFF, namcos86_videoram1_w},
          {0x4000, 0x5FFF, namcos86_videoram2_w}, {0xA000, 0xA000, watchdog_kick_w},
          {0xB000, 0xB000, namcos86_cpu1_irq_enable_w}, )
SUB_READ(genpeitd_sub_read, 0x4000, 0x43FF, 0x4400, 0x5FFF, {0x0000, 0x1FFF, namcos86_videoram1_r},
         {0x2000, 0x3FFF, namcos86_videoram2_r}, )
SUB_WRITE(genpeitd_sub_write, 0x4000, 0x43FF, 0x4400, 0x5FFF, {0x0000, 0x1FFF, namcos86_videoram1_w},
          {0x2000, 0x3FFF, namcos86_videoram2_w}, {0xB000, 0xB000, watchdog_kick_w},
          {0x8800, 0x8800, namcos86_cpu1_irq_enable_w}, )
SUB_READ(rthunder_sub_read, 0x0000, 0x03FF, 0x0400, 0x1FFF, {0x2000, 0x3FFF, namcos86_videoram1_r},
         {0x4000, 0x5FFF, namcos86_videoram2_r}, {0x6000, 0x7FFF, MAP_BANK2}, )
SUB_WRITE(rthunder_sub_write, 0x0000, 0x03FF, 0x0400, 0x1FFF, {0x2000, 0x3FFF, namcos86_videoram1_w},
          {0x4000, 0x5FFF, namcos86_videoram2_w}, {0x8000, 0x8000, watchdog_kick_w},
          {0x8800, 0x8800, namcos86_cpu1_irq_enable_w}, {0xD803, 0xD803, namcos86_cpu1_bank_w},
          {0x6000, 0x7FFF, MAP_ROM}, )
SUB_READ(wndrmomo_sub_read, 0x2000, 0x23FF, 0x2400, 0x3FFF, {0x4000, 0x5FFF, namcos86_videoram1_r},
         {0x6000, 0x7FFF, namcos86_videoram2_r}, )
SUB_WRITE(wndrmomo_sub_write, 0x2000, 0x23FF, 0x2400, 0x3FFF, {0x4000, 0x5FFF, namcos86_videoram1_w},
          {0x6000, 0x7FFF, namcos86_videoram2_w}, {0xC000, 0xC000, watchdog_kick_w},
          {0xC800, 0xC800, namcos86_cpu1_irq_enable_w}, )

#undef SUB_READ
#undef SUB_WRITE

// MCU maps: I/O base B, the low ROM window and the two no-op write addresses.
#define MCU_MAPS(name, B, rom0, nop0, nop1)                                                            \
    const ReadRange name##_mcu_read[] = {                                                              \
        {0x0000, 0x001F, m6803_on_chip_registers_r},                                                   \
        {0x0080, 0x00FF, MAP_RAM},                                                                     \
        NAMCO_MCU_LINK_READ(NAMCOS1_sound_registers_r, namcos86_shared_ram_r),                         \
        {0x1400, 0x1FFF, MAP_RAM},                                                                     \
        {B, B + 1, YM2151_status_0_r},                                                                 \
        {B + 0x20, B + 0x20, read_input_port_0_r},                                                     \
        {B + 0x21, B + 0x21, read_input_port_1_r},                                                     \
        {B + 0x30, B + 0x30, namcos86_dsw0_r},                                                         \
        {B + 0x31, B + 0x31, namcos86_dsw1_r},                                                         \
        {rom0, rom0 + 0x3FFF, MAP_ROM},                                                                \
        {0x8000, 0xBFFF, MAP_ROM},                                                                     \
        {0xF000, 0xFFFF, MAP_ROM},                                                                     \
        {}};                                                                                           \
    const WriteRange name##_mcu_write[] = {                                                            \
        {0x0000, 0x001F, m6803_on_chip_registers_w},                                                   \
        {0x0080, 0x00FF, MAP_RAM},                                                                     \
        NAMCO_MCU_LINK_WRITE(nullptr, nullptr, namcos86_shared_ram_w),                                 \
        {0x1400, 0x1FFF, MAP_RAM},                                                                     \
        {B, B, YM2151_register_port_0_w},                                                              \
        {B + 1, B + 1, YM2151_data_port_0_w},                                                          \
        {nop0, nop0, MAP_NOP},                                                                         \
        {nop1, nop1, MAP_NOP},                                                                         \
        {rom0, rom0 + 0x3FFF, MAP_ROM},                                                                \
        {0x8000, 0xBFFF, MAP_ROM},                                                                     \
        {0xF000, 0xFFFF, MAP_ROM},                                                                     \
        {}};

MCU_MAPS(hopmappy, 0x2000, 0x4000, 0x8000, 0x8800)
MCU_MAPS(skykiddx, 0x2000, 0x4000, 0x8000, 0x8800)
MCU_MAPS(roishtar, 0x6000, 0x0000, 0x8000, 0x9800)
MCU_MAPS(genpeitd, 0x2800, 0x4000, 0xA000, 0xA800)
MCU_MAPS(rthunder, 0x2000, 0x4000, 0xB000, 0xB800)
MCU_MAPS(wndrmomo, 0x3800, 0x4000, 0xC000, 0xC800)

#undef MCU_MAPS

const PortReadRange mcu_readport[] = {{M6803_PORT1, M6803_PORT1, read_input_port_4_r}, {}};
// Port 1 works both ways: a read returns input port 4, while a write goes to the coin handler. For
// the read to work, each input list has to keep that port fifth.
const PortWriteRange mcu_writeport[] = {
    {M6803_PORT1, M6803_PORT1, namco_mcu_coin_w}, {M6803_PORT2, M6803_PORT2, namco_mcu_led_w}, {}};

// Graphics: 3-bit tiles with planes at 2/3, 1/3 and 0 of the region; 4-bit
// 16x16 sprites, set 2 + k starting k set sizes into the sprite region.
constexpr uint32_t tile_planes[3] = {gfx_fraction(2, 3), gfx_fraction(1, 3), 0};
// Each plane is a separate third of the region, and a tile takes 8 bytes in each. The fractions
// are resolved against the region size, so the tile count has to fit it: 4096 tiles * 24 bytes =
// 0x18000, the GFX1 size of rthunder, with planes at 0x10000, 0x8000 and 0.
constexpr GraphicsLayout tile_layout(uint32_t total) {
    return namco_layout(8, 8, total, 3, tile_planes, NAMCO_BITS_X8, NAMCO_ROWS8, 64);
}
// Packed pixels, two per byte, so a 16x16 sprite takes 1024 bits or 128 bytes.
constexpr GraphicsLayout sprite_layout(uint32_t total) {
    return namco_layout(16, 16, total, 4, NAMCO_NIBBLE_PLANES, NAMCO_NIBBLE_X16, NAMCO_NIBBLE_Y16, 1024);
}

// The tile regions these need are 0x6000, 0xC000 and 0x18000 bytes.
constexpr GraphicsLayout tiles1024 = tile_layout(1024), tiles2048 = tile_layout(2048), tiles4096 = tile_layout(4096);
// Bytes per set: 256 sprites take 0x8000, 512 take 0x10000 and 1024 take 0x20000. These are the
// size arguments that GFX_DECODE has to be given with each.
constexpr GraphicsLayout sprites256 = sprite_layout(256), sprites512 = sprite_layout(512),
                         sprites1024 = sprite_layout(1024);

// Two tile sets and eight sprite sets. `size` has to be the byte size of one set of `spr`, or the
// sets would overlap or skip sprites. Both tile sets share colour entries 0 to 2047, 256 codes of
// 8; the sprite sets share 2048 to 4095, 128 codes of 16.
#define GFX_DECODE(name, t0, t1, spr, size)                                                            \
    const GraphicsDecodeEntry name[] = {                                                               \
        {MEMREGION_GFX1, 0, &t0, 0, 256},        {MEMREGION_GFX2, 0, &t1, 0, 256},                     \
        {MEMREGION_GFX3, 0 * size, &spr, 2048, 128}, {MEMREGION_GFX3, 1 * size, &spr, 2048, 128},      \
        {MEMREGION_GFX3, 2 * size, &spr, 2048, 128}, {MEMREGION_GFX3, 3 * size, &spr, 2048, 128},      \
        {MEMREGION_GFX3, 4 * size, &spr, 2048, 128}, {MEMREGION_GFX3, 5 * size, &spr, 2048, 128},      \
        {MEMREGION_GFX3, 6 * size, &spr, 2048, 128}, {MEMREGION_GFX3, 7 * size, &spr, 2048, 128},      \
        {}};

// The sprite regions come to eight times the last argument, so rthunder has 8 * 0x10000 = 0x80000
// bytes. genpeitd and rthunder have twice as many tiles in the first set as in the second.
GFX_DECODE(hopmappy_gfx, tiles1024, tiles1024, sprites256, 0x8000)
GFX_DECODE(skykiddx_gfx, tiles2048, tiles2048, sprites256, 0x8000)
GFX_DECODE(genpeitd_gfx, tiles4096, tiles2048, sprites1024, 0x20000)
GFX_DECODE(rthunder_gfx, tiles4096, tiles2048, sprites512, 0x10000)
GFX_DECODE(wndrmomo_gfx, tiles2048, tiles2048, sprites512, 0x10000)

#undef GFX_DECODE

// Left stream silent, right stream at 60, both centred.
const YM2151Config ym2151_interface = {1, 3579580, {(60 << 16) | 0}, {nullptr}, {nullptr}};
// Eight voices at volume 50. The waveforms and registers are in the main CPU's RAM from 0x4000,
// whose address the wave and register rows of main_writemem supply.
const NamcoConfig namco_interface = {24000, 8, 50, -1, 0};
// Two channels at volume 40, one for each PCM voice. There is no list of sample files to load.
const SamplesConfig samples_interface = {2, 40, nullptr};
// Just the start hook is filled in; it lets the board code set up its PCM voices when sound
// starts.
const CustomConfig custom_interface = {namcos86_pcm_start, nullptr, nullptr};

// The arguments are all that differs between the games: the sub CPU and MCU maps and the graphics.
// The main CPU map, clocks, screen, colours and sound are common, so a change here reaches all six
// machines.
MachineDescription make_machine(const ReadRange* sub_read, const WriteRange* sub_write, const ReadRange* mcu_read,
                                 const WriteRange* mcu_write, const GraphicsDecodeEntry* gfx) {
    MachineDescription m;
    // Slot 0 is the main CPU and has a slightly lower clock than the other two: 1500000 / 60 gives
    // 25000 cycles per frame, against 25600 at 1536000.
    m.cpu[0] = CpuSlot{CPU_M6809, 1500000, main_readmem, main_writemem, nullptr, nullptr,
                       namcos86_cpu0_interrupt, 1, nullptr, 0, nullptr};
    // The main and sub CPUs have interrupt routines of their own from the board code, which also
    // supplies the interrupt enable registers in their maps.
    m.cpu[1] = CpuSlot{CPU_M6809, 1536000, sub_read, sub_write, nullptr, nullptr, namcos86_cpu1_interrupt, 1,
                       nullptr, 0, nullptr};
    // The MCU gets a plain interrupt each frame and is the one CPU here with port maps. Its memory
    // map places the inputs relative to an I/O base: ports 0 and 1 at base + 0x20 and + 0x21, the
    // DIP switches at + 0x30 and + 0x31. With rthunder's base of 0x2000, port 1 is read at 0x2021.
    m.cpu[2] = CpuSlot{CPU_HD63701, 1536000, mcu_read, mcu_write, mcu_readport, mcu_writeport, interrupt_gen_irq,
                       1, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 0;
    // The CPUs take turns 100 times per frame, about 250 cycles each for the main CPU, so that a
    // value one of them leaves in shared RAM is soon seen by the others. With far fewer turns, a
    // CPU waiting for an answer could lose much of the frame.
    m.cpu_slices_per_frame = 100;
    m.init_machine = namcos86_machine_init;
    m.screen_width = 288;
    m.screen_height = 224;
    // Inclusive bounds that show the full bitmap.
    m.visible_area = {0, 287, 0, 223};
    m.gfxdecodeinfo = gfx;
    m.total_colors = 512;
    // 256 tile codes of 8 entries plus 128 sprite codes of 16, 2048 + 2048. The entries choose
    // among the 512 colours above, so this length has to follow the colour counts in GFX_DECODE.
    m.color_table_len = 4096;
    m.vh_init_palette = namcos86_palette_setup;
    m.vh_start = namcos86_video_start;
    m.vh_update = namcos86_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_NAMCO, &namco_interface};
    m.sound[2] = SoundSlot{SOUND_SAMPLES, &samples_interface};
    m.sound[3] = SoundSlot{SOUND_CUSTOM, &custom_interface};
    return m;
}

// Takes the place of the real machine in the entries that have no ROM list, with the same screen
// size.
MachineDescription machine_namcos86_unknown_roms = make_unknown_roms_machine(288, 224, {0, 287, 0, 223});

}  // namespace

// The smallest graphics set: 1024 tiles in each tile region and 256 sprites in each sprite set.
MachineDescription machine_namcos86_hopmappy =
    make_machine(hopmappy_sub_read, hopmappy_sub_write, hopmappy_mcu_read, hopmappy_mcu_write, hopmappy_gfx);
// Has the same MCU addresses as hopmappy but twice the tiles, and its sub CPU has an interrupt
// enable register at 0x9400.
MachineDescription machine_namcos86_skykiddx =
    make_machine(skykiddx_sub_read, skykiddx_sub_write, skykiddx_mcu_read, skykiddx_mcu_write, skykiddx_gfx);
// Shares hopmappy's graphics table. The MCU's low ROM window starts at 0x0000 here and so overlaps
// its on-chip registers and RAM; those rows come earlier in the map and win, leaving the ROM
// visible between them. The I/O base is 0x6000, so input port 0 is read at 0x6020.
MachineDescription machine_namcos86_roishtar =
    make_machine(roishtar_sub_read, roishtar_sub_write, roishtar_mcu_read, roishtar_mcu_write, hopmappy_gfx);
// The largest sprite sets, 1024 sprites or 0x20000 bytes each. The MCU's I/O base is 0x2800, which
// puts the YM2151 at 0x2800-0x2801 and the first DIP switches at 0x2830.
MachineDescription machine_namcos86_genpeitd =
    make_machine(genpeitd_sub_read, genpeitd_sub_write, genpeitd_mcu_read, genpeitd_mcu_write, genpeitd_gfx);
// The machine behind the one entry with a ROM list. Its region sizes match rthunder_gfx: 0x18000
// and 0xC000 bytes of tiles and 0x80000 of sprites.
MachineDescription machine_namcos86_rthunder =
    make_machine(rthunder_sub_read, rthunder_sub_write, rthunder_mcu_read, rthunder_mcu_write, rthunder_gfx);
// I/O base 0x3800, so input port 0 is at 0x3820. The ignored writes at 0xC000 and 0xC800 lie above
// the MCU's ROM window, where the other games have them inside it.
MachineDescription machine_namcos86_wndrmomo =
    make_machine(wndrmomo_sub_read, wndrmomo_sub_write, wndrmomo_mcu_read, wndrmomo_mcu_write, wndrmomo_gfx);

// ---------------------------------------------------------------------------
// Input ports

using namespace port_templates;

// The four values go from the dearest price to the cheapest, not in numeric order, and the caller
// supplies them already shifted to the switch position.
#define COINS(mask, a, b, c, d)                                                                        \
    choice(a, "3 Coins/1 Credit"), choice(b, "2 Coins/1 Credit"), choice(c, "1 Coin/1 Credit"),         \
        choice(d, "1 Coin/2 Credits")
// A set bit means On, the opposite of the active-low switches in the button ports. `def` has to be
// 0 or the mask itself, or it would match neither choice.
#define OFF_ON(mask, def, name) label(mask, def, name), choice(0, "Off"), choice(mask, "On")
// A switch whose effect is not known; it stays visible in the menu and rests at 0.
#define UNKNOWN(mask) label(mask, 0, "Unknown"), choice(0, "Off"), choice(mask, "On")
// Bit 7 of the first DIP port, active high, so it rests at 0.
#define SERVICE_MODE label(0x80, 0x00, "Service Mode"), keys(KEYCODE_F2), choice(0, "Off"), choice(0x80, "On")

// Ports 0, 1 and 4; `button2` and `service` as the game has them.
#define PORT0(button2, service)                                                                        \
    PORT_START, bit(0x01, 0x01, IPT_UNKNOWN), button2, bit(0x04, 0x04, IPT_JOYSTICK_DOWN | WAY4),       \
        bit(0x08, 0x08, IPT_JOYSTICK_DOWN | WAY4 | IPF_PLAYER2),                                       \
        bit(0x10, 0x10, IPT_JOYSTICK_RIGHT | WAY4 | IPF_PLAYER2), bit(0x20, 0x20, IPT_COIN1),           \
        bit(0x40, 0x40, IPT_START1), service
// Ports are not divided by player. Each stick is spread out: down is in port 0, up is here, and
// left is in port 4. Player 1's right is in port 4 too, but player 2's right is in port 0. Moving
// a bit in one macro can thus break a direction of either player.
#define PORT1(button2)                                                                                 \
    PORT_START, bit(0x01, 0x01, IPT_UNKNOWN), button2, bit(0x04, 0x04, IPT_JOYSTICK_UP | WAY4),         \
        bit(0x08, 0x08, IPT_JOYSTICK_UP | WAY4 | IPF_PLAYER2), bit(0x10, 0x10, IPT_COIN3),              \
        bit(0x20, 0x20, IPT_COIN2), bit(0x40, 0x40, IPT_START2), bit(0x80, 0x80, IPT_UNUSED)
// Holds button 1 of both players as well, bits 3 and 6. It has to be the fifth port, since the MCU
// reads it by number through its own port 1.
#define PORT4                                                                                          \
    PORT_START, bit(0x07, 0x07, IPT_UNKNOWN), bit(0x08, 0x08, IPT_BUTTON1),                             \
        bit(0x10, 0x10, IPT_JOYSTICK_LEFT | WAY4), bit(0x20, 0x20, IPT_JOYSTICK_RIGHT | WAY4),          \
        bit(0x40, 0x40, IPT_BUTTON1 | IPF_PLAYER2), bit(0x80, 0x80, IPT_JOYSTICK_LEFT | WAY4 | IPF_PLAYER2)
// Fits the open bit 1 of PORT0; the player 2 form below goes in the same bit of PORT1.
#define B2 bit(0x02, 0x02, IPT_BUTTON2)
#define B2P2 bit(0x02, 0x02, IPT_BUTTON2 | IPF_PLAYER2)
// Active low on bit 7 of port 0, with F1 as its key. It is a separate input from the Service Mode
// switch in the DIP ports.
#define SERVICE_SWITCH bit(0x80, 0x80, IPT_SERVICE, "Service Switch"), keys(KEYCODE_F1)
// Keeps bit 1 defined and at 1 for a game with a single button, so the port's idle value does not
// change.
#define NO_BUTTON2 bit(0x02, 0x02, IPT_UNKNOWN)
// Uses bits 0 and 1. The default 0x00 is one coin for one credit.
#define COIN_B label(0x03, 0x00, "Coin B"), COINS(0x03, 0x03, 0x02, 0x00, 0x01)
// The same four values as COIN_B shifted left by five: 0x03 becomes 0x60, 0x02 becomes 0x40 and
// 0x01 becomes 0x20.
#define COIN_A label(0x60, 0x00, "Coin A"), COINS(0x60, 0x60, 0x40, 0x00, 0x20)
// Inverted against OFF_ON: a clear bit turns the sounds on. It is tied to bit 4, so lists with the
// switch elsewhere write it out themselves.
#define DEMO_SOUNDS label(0x10, 0x00, "Demo Sounds"), choice(0x10, "Off"), choice(0x00, "On")
// Rests at Off. The mask is a parameter because the games have this switch on different bits.
#define FLIP_SCREEN(mask) label(mask, 0, "Flip Screen"), choice(0, "Off"), choice(mask, "On")
// The value for three lives doubles as the default. The others are parameters because the order
// differs: one life is the upper bit of the pair in hopmappy, 0x10 of 0x18, but the lower one in
// skykiddx, 0x40 of 0xC0.
#define LIVES_1235(mask, one, two, three, five)                                                        \
    label(mask, three, "Lives"), choice(one, "1"), choice(two, "2"), choice(three, "3"), choice(five, "5")
// A two-bit setting with names for three of its four values; 0x04 has none.
#define CABINET_3(mask)                                                                                \
    label(0x06, 0, "Cabinet"), choice(0x00, "Upright 1 Player"), choice(0x02, "Upright 2 Players"),    \
        choice(0x06, "Cocktail")

// The two DIP ports each cover all eight bits. Most switches rest at 0, but Level Select and the
// 150 second timer start set, so the second DIP port is 0x08 + 0x20 = 0x28 by default, while the
// first is 0x00.
const InputPortTemplate input_ports_rthunder[] = {
    PORT0(B2, SERVICE_SWITCH),
    PORT1(B2P2),
    PORT_START,
    COIN_B,
    OFF_ON(0x04, 0, "Freeze"),
    label(0x08, 0, "Invulnerability", IPF_CHEAT_ONLY), choice(0, "Off"), choice(0x08, "On"),
    DEMO_SOUNDS,
    COIN_A,
    SERVICE_MODE,
    PORT_START,
    label(0x01, 0, "Continues"), choice(0x01, "3"), choice(0x00, "6"),
    CABINET_3(0x06),
    label(0x08, 0x08, "Level Select"), choice(0, "Off"), choice(0x08, "On"),
    label(0x10, 0, "Difficulty"), choice(0, "Normal"), choice(0x10, "Easy"),
    label(0x20, 0x20, "Timer value"), choice(0, "120 secs"), choice(0x20, "150 secs"),
    label(0x40, 0, "Bonus Life"), choice(0, "70k, 200k"), choice(0x40, "100k, 300k"),
    label(0x80, 0, "Lives"), choice(0, "3"), choice(0x80, "5"),
    PORT4,
    LIST_END,
};

// The first DIP port is the same as in input_ports_rthunder. In the second, bit 0 flips the screen
// instead of setting the continues, and just the cabinet and lives switches keep their meaning.
const InputPortTemplate input_ports_rthundro[] = {
    PORT0(B2, SERVICE_SWITCH),
    PORT1(B2P2),
    PORT_START,
    COIN_B,
    OFF_ON(0x04, 0, "Freeze"),
    label(0x08, 0, "Invulnerability", IPF_CHEAT_ONLY), choice(0, "Off"), choice(0x08, "On"),
    DEMO_SOUNDS,
    COIN_A,
    SERVICE_MODE,
    PORT_START,
    FLIP_SCREEN(0x01),
    CABINET_3(0x06),
    UNKNOWN(0x08), UNKNOWN(0x10), UNKNOWN(0x20), UNKNOWN(0x40),
    label(0x80, 0, "Lives"), choice(0, "3"), choice(0x80, "5"),
    PORT4,
    LIST_END,
};

// Neither player has a second button. Lives take bits 3 and 4 of the first DIP port, where
// DEMO_SOUNDS would sit, so the sound switch is written out on bit 6 of the second port.
const InputPortTemplate input_ports_hopmappy[] = {
    PORT0(NO_BUTTON2, SERVICE_SWITCH),
    PORT1(bit(0x02, 0x02, IPT_UNKNOWN)),
    PORT_START,
    COIN_B,
    OFF_ON(0x04, 0, "Allow Continue"),
    LIVES_1235(0x18, 0x10, 0x08, 0x00, 0x18),
    COIN_A,
    SERVICE_MODE,
    PORT_START,
    label(0x01, 0, "Cabinet"), choice(0, "Upright"), choice(0x01, "Cocktail"),
    UNKNOWN(0x02), UNKNOWN(0x04), UNKNOWN(0x08),
    OFF_ON(0x10, 0, "Level Select"),
    FLIP_SCREEN(0x20),
    label(0x40, 0, "Demo Sounds"), choice(0x40, "Off"), choice(0, "On"),
    label(0x80, 0, "Difficulty"), choice(0, "Easy"), choice(0x80, "Hard"),
    PORT4,
    LIST_END,
};

// Lives are in the top two bits of the second DIP port here, which leaves room for Level Select
// and Demo Sounds in the first.
const InputPortTemplate input_ports_skykiddx[] = {
    PORT0(B2, SERVICE_SWITCH),
    PORT1(B2P2),
    PORT_START,
    COIN_B,
    OFF_ON(0x04, 0, "Freeze"),
    OFF_ON(0x08, 0, "Level Select"),
    DEMO_SOUNDS,
    COIN_A,
    SERVICE_MODE,
    PORT_START,
    FLIP_SCREEN(0x01),
    UNKNOWN(0x02), UNKNOWN(0x04), UNKNOWN(0x08), UNKNOWN(0x10),
    label(0x20, 0, "Bonus Life"), choice(0, "20000 80000"), choice(0x20, "30000 90000"),
    LIVES_1235(0xC0, 0x40, 0x80, 0x00, 0xC0),
    PORT4,
    LIST_END,
};

// A three-bit coin setting where 0 to 5 give one to six credits for a coin, and 6 and 7 ask two
// and three coins for one credit. mask3 has to equal 0x7 << shift: a shift of 3 would need 0x38,
// and three coins would then also be 0x38.
#define COIN_8(name, mask3, shift)                                                                     \
    label(mask3, 0, name), choice(0x7 << shift, "3 Coins/1 Credit"), choice(0x6 << shift, "2 Coins/1 Credit"), \
        choice(0x0 << shift, "1 Coin/1 Credit"), choice(0x1 << shift, "1 Coin/2 Credits"),             \
        choice(0x2 << shift, "1 Coin/3 Credits"), choice(0x3 << shift, "1 Coin/4 Credits"),            \
        choice(0x4 << shift, "1 Coin/5 Credits"), choice(0x5 << shift, "1 Coin/6 Credits")

// The dual sticks: the left stick on the joystick bits, the right one on
// the second player's.
const InputPortTemplate input_ports_roishtar[] = {
    PORT_START, bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_UNKNOWN),
    bit(0x04, 0x04, IPT_JOYSTICKLEFT_DOWN | WAY4), bit(0x08, 0x08, IPT_JOYSTICKRIGHT_DOWN | WAY4),
    bit(0x10, 0x10, IPT_JOYSTICKRIGHT_RIGHT | WAY4), bit(0x20, 0x20, IPT_COIN1), bit(0x40, 0x40, IPT_START1),
    bit(0x80, 0x80, IPT_UNUSED),
    PORT_START, bit(0x01, 0x01, IPT_UNKNOWN), bit(0x02, 0x02, IPT_UNKNOWN),
    bit(0x04, 0x04, IPT_JOYSTICKLEFT_UP | WAY4), bit(0x08, 0x08, IPT_JOYSTICKRIGHT_UP | WAY4),
    bit(0x10, 0x10, IPT_COIN3), bit(0x20, 0x20, IPT_COIN2), bit(0x40, 0x40, IPT_START2), bit(0x80, 0x80, IPT_UNUSED),
    PORT_START,
    COIN_8("Coin A", 0x07, 0),
    UNKNOWN(0x08), UNKNOWN(0x10), UNKNOWN(0x20),
    label(0x40, 0, "Demo Sounds"), choice(0x40, "Off"), choice(0, "On"),
    SERVICE_MODE,
    PORT_START,
    COIN_8("Coin B", 0x07, 0),
    UNKNOWN(0x08), UNKNOWN(0x10), UNKNOWN(0x20),
    FLIP_SCREEN(0x40),
    OFF_ON(0x80, 0, "Freeze"),
    PORT_START, bit(0x07, 0x07, IPT_UNKNOWN), bit(0x08, 0x08, IPT_UNKNOWN),
    bit(0x10, 0x10, IPT_JOYSTICKLEFT_LEFT | WAY4), bit(0x20, 0x20, IPT_JOYSTICKLEFT_RIGHT | WAY4),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_JOYSTICKRIGHT_LEFT | WAY4),
    LIST_END,
};

// The Difficulty and Candle pairs are not in numeric order: the default 0x00 is the second step of
// each, Normal and 50, with the lowest step on 0x10 and 0x40.
const InputPortTemplate input_ports_genpeitd[] = {
    PORT0(B2, SERVICE_SWITCH),
    PORT1(B2P2),
    PORT_START,
    COIN_B,
    OFF_ON(0x04, 0, "Freeze"),
    OFF_ON(0x08, 0, "Allow Continue"),
    DEMO_SOUNDS,
    COIN_A,
    SERVICE_MODE,
    PORT_START,
    FLIP_SCREEN(0x01),
    label(0x02, 0, "Cabinet"), choice(0, "Upright"), choice(0x02, "Cocktail"),
    UNKNOWN(0x04), UNKNOWN(0x08),
    label(0x30, 0, "Difficulty"), choice(0x10, "Easy"), choice(0x00, "Normal"), choice(0x20, "Hard"),
    choice(0x30, "Hardest"),
    label(0xC0, 0, "Candle"), choice(0x40, "40"), choice(0x00, "50"), choice(0x80, "60"), choice(0xC0, "70"),
    PORT4,
    LIST_END,
};

// The cabinet switch uses the same two bits as CABINET_3 but names 0x00, 0x02 and 0x04, leaving
// 0x06 without a name, so it cannot share that macro.
const InputPortTemplate input_ports_wndrmomo[] = {
    PORT0(B2, SERVICE_SWITCH),
    PORT1(B2P2),
    PORT_START,
    COIN_B,
    OFF_ON(0x04, 0, "Freeze"),
    OFF_ON(0x08, 0, "Level Select"),
    DEMO_SOUNDS,
    COIN_A,
    SERVICE_MODE,
    PORT_START,
    FLIP_SCREEN(0x01),
    label(0x06, 0, "Cabinet"), choice(0x00, "Type A"), choice(0x02, "Type B"), choice(0x04, "Type C"),
    UNKNOWN(0x08), UNKNOWN(0x10), UNKNOWN(0x20), UNKNOWN(0x40), UNKNOWN(0x80),
    PORT4,
    LIST_END,
};

#undef COINS
#undef COIN_8
#undef OFF_ON
#undef UNKNOWN
#undef SERVICE_MODE
#undef PORT0
#undef PORT1
#undef PORT4
#undef B2
#undef B2P2
#undef SERVICE_SWITCH
#undef NO_BUTTON2
#undef COIN_B
#undef COIN_A
#undef DEMO_SOUNDS
#undef FLIP_SCREEN
#undef LIVES_1235
#undef CABINET_3

// ---------------------------------------------------------------------------
// ROM list

namespace {

// The offsets follow the maps. Program files at 0x8000 land in the fixed windows of the main and
// sub CPUs. The sub CPU's second file lies at 0x10000, beyond its 64K, and so needs a bank to be
// seen. The MCU's first file fills 0x4000-0xBFFF, both ROM windows at once. In the tile regions,
// the files at 0x10000 and 0x8000 hold the plane at two thirds. PROM sizes match the colour
// set-up: 0x200 entries twice for 512 colours, and 0x800 twice for the 4096 table entries.
const RomModule rom_rthunder[] = {
    ROM_REGION(0x18000, MEMREGION_CPU1),
    ROM_LOAD("rt3-1b.9c", 0x8000, 0x8000, 0x7D252A1B),
    ROM_REGION(0x40000, MEMREGION_USER1),
    ROM_LOAD("rt1-17.f1", 0x00000, 0x10000, 0x766AF455),
    ROM_LOAD("rt1-18.h1", 0x10000, 0x10000, 0x3F9F2F5D),
    ROM_LOAD("rt1-19.k1", 0x20000, 0x10000, 0xC16675E9),
    ROM_LOAD("rt1-20.m1", 0x30000, 0x10000, 0xC470681B),
    ROM_REGION(0x18000, MEMREGION_CPU2),
    ROM_LOAD("rt3-2b.12c", 0x08000, 0x8000, 0xA7EA46EE),
    ROM_LOAD("rt3-3.12d", 0x10000, 0x8000, 0xA13F601C),
    ROM_REGION(0x18000, MEMREGION_GFX1 | MEMREGION_DISPOSE),
    ROM_LOAD("rt1-7.7r", 0x00000, 0x10000, 0xA85EFA39),
    ROM_LOAD("rt1-8.7s", 0x10000, 0x08000, 0xF7A95820),
    ROM_REGION(0x0C000, MEMREGION_GFX2 | MEMREGION_DISPOSE),
    ROM_LOAD("rt1-5.4r", 0x00000, 0x8000, 0xD0FC470B),
    ROM_LOAD("rt1-6.4s", 0x08000, 0x4000, 0x6B57EDB2),
    ROM_REGION(0x80000, MEMREGION_GFX3 | MEMREGION_DISPOSE),
    ROM_LOAD("rt1-9.12h", 0x00000, 0x10000, 0x8E070561),
    ROM_LOAD("rt1-10.12k", 0x10000, 0x10000, 0xCB8FB607),
    ROM_LOAD("rt1-11.12l", 0x20000, 0x10000, 0x2BDF5ED9),
    ROM_LOAD("rt1-12.12m", 0x30000, 0x10000, 0xE6C6C7DC),
    ROM_LOAD("rt1-13.12p", 0x40000, 0x10000, 0x489686D7),
    ROM_LOAD("rt1-14.12r", 0x50000, 0x10000, 0x689E56A8),
    ROM_LOAD("rt1-15.12t", 0x60000, 0x10000, 0x1D8BF2CA),
    ROM_LOAD("rt1-16.12u", 0x70000, 0x10000, 0x1BBCF37B),
    ROM_REGION(0x1420, MEMREGION_PROMS),
    ROM_LOAD("mb7124e.3r", 0x0000, 0x0200, 0x8EF3BB9D),
    ROM_LOAD("mb7116e.3s", 0x0200, 0x0200, 0x6510A8F2),
    ROM_LOAD("mb7138h.4v", 0x0400, 0x0800, 0x95C7D944),
    ROM_LOAD("mb7138h.6v", 0x0C00, 0x0800, 0x1391FEC9),
    ROM_LOAD("mb7112e.6u", 0x1400, 0x0020, 0xE4130804),
    ROM_REGION(0x10000, MEMREGION_CPU3),
    ROM_LOAD("rt1-4.6b", 0x4000, 0x8000, 0x00CF293F),
    ROM_LOAD("rt1-mcu.bin", 0xF000, 0x1000, 0x6EF08FB3),
    ROM_REGION(0x40000, MEMREGION_SOUND1),
    ROM_LOAD("rt1-21.f3", 0x00000, 0x10000, 0x454968F3),
    ROM_LOAD("rt1-22.h3", 0x10000, 0x10000, 0xFE963E72),
    ROM_LIST_END(),
};

}  // namespace

// The name is used twice, as the text of the entry and as the suffix of its symbol, so the two
// cannot drift apart. The extern is needed because a const at namespace scope would otherwise be
// local to its source file.
#define VORN_GAME(parent, name, desc, year, machine, ports, init, rom, flags)                          \
    extern const GameEntry driver_##name = {"namcos86", parent, #name, desc, year, "Namco", &machine, ports, \
                                            init, rom, flags};
#define VORN_GAME_NO_ROMS(parent, name, desc, year, ports, init, flags)                                \
    VORN_GAME(parent, name, desc, year, machine_namcos86_unknown_roms, ports, init, nullptr, flags)

// Clones name their parent's entry by address, so the parent has to come first: skykiddx before
// skykiddo, rthunder before rthundro. roishtar is the one game with its own init function.
VORN_GAME_NO_ROMS(&driver_root, hopmappy, "Hopping Mappy", "1986", input_ports_hopmappy, namcos86_init, 0)
VORN_GAME_NO_ROMS(&driver_root, skykiddx, "Sky Kid Deluxe (set 1)", "1986", input_ports_skykiddx, namcos86_init, 3)
VORN_GAME_NO_ROMS(&driver_skykiddx, skykiddo, "Sky Kid Deluxe (set 2)", "1986", input_ports_skykiddx,
                  namcos86_init, 3)
VORN_GAME_NO_ROMS(&driver_root, roishtar, "The Return of Ishtar", "1986", input_ports_roishtar, roishtar_init, 0)
VORN_GAME_NO_ROMS(&driver_root, genpeitd, "Genpei ToumaDen", "1986", input_ports_genpeitd, namcos86_init, 0)
VORN_GAME(&driver_root, rthunder, "Rolling Thunder (new version)", "1986", machine_namcos86_rthunder,
          input_ports_rthunder, namcos86_init, rom_rthunder, 0)
VORN_GAME_NO_ROMS(&driver_rthunder, rthundro, "Rolling Thunder (old version)", "1986", input_ports_rthundro,
                  namcos86_init, 0)
VORN_GAME_NO_ROMS(&driver_root, wndrmomo, "Wonder Momo", "1987", input_ports_wndrmomo, namcos86_init, 0)

#undef VORN_GAME_NO_ROMS
#undef VORN_GAME
