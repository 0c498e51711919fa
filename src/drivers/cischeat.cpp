// Cisco Heat and F1 Grand Prix Star: four 68000s (the main CPU with the
// video, two road CPUs each filling one road RAM and sharing a RAM with the
// main CPU, and a sound CPU with a YM2151 and two banked OKIM6295s), the
// Mega System 1 tile layers, two road layers and zoomed sprites. Game
// entries, machines, maps, graphics layouts, ROM lists and input ports.
#include "drivers/cischeat.h"

#include "boardlogic/cischeat.h"
#include "boardlogic/megasys1.h"
#include "boardvideo/cischeat.h"
#include "boardvideo/megasys1.h"
#include "core/cpuintrf.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2151.h"
#include "video/gfxdecode.h"
#include "video/paletteram.h"

namespace {

// Gives addresses that the road CPUs write to a handler, so the writes are accepted without
// effect.
void nop_w(uint32_t, uint32_t) {}

// ---------------------------------------------------------------------------
// Main CPU

#define MAIN_MAP(g)                                                                                           \
    const ReadRange g##_readmem[] = {                                                                         \
        {0x000000, 0x07FFFF, MAP_ROM},                                                                        \
        {0x080000, 0x087FFF, g##_vregs_r},                                                                    \
        {0x088000, 0x088FFF, MAP_BANK2},                                                                      \
        {0x090000, 0x097FFF, cischeat_shared_ram_1_r},                                                        \
        {0x098000, 0x09FFFF, cischeat_shared_ram_2_r},                                                        \
        {0x0A0000, 0x0A7FFF, megasys1_tile_ram_0_r},                                                          \
        {0x0A8000, 0x0AFFFF, megasys1_tile_ram_1_r},                                                          \
        {0x0B0000, 0x0B7FFF, megasys1_tile_ram_2_r},                                                          \
        {0x0B8000, 0x0BFFFF, g##_palette_r},                                                                  \
        {0x0F0000, 0x0FFFFF, MAP_BANK1},                                                                      \
        {0x100000, 0x17FFFF, cischeat_rom_r},                                                                 \
        {},                                                                                                   \
    };                                                                                                        \
    const WriteRange g##_writemem[] = {                                                                       \
        {0x000000, 0x07FFFF, MAP_ROM},                                                                        \
        {0x080000, 0x087FFF, g##_vregs_w, &megasys1_vreg_ram, &megasys1_vreg_ram_size},                       \
        {0x088000, 0x088FFF, MAP_BANK2},                                                                      \
        {0x090000, 0x097FFF, cischeat_shared_ram_1_w, &cischeat_shared_ram_1, &cischeat_shared_ram_1_size},   \
        {0x098000, 0x09FFFF, cischeat_shared_ram_2_w, &cischeat_shared_ram_2, &cischeat_shared_ram_2_size},   \
        {0x0A0000, 0x0A7FFF, megasys1_tile_ram_0_w, &megasys1_tile_ram[0], &megasys1_tile_ram_size[0]},       \
        {0x0A8000, 0x0AFFFF, megasys1_tile_ram_1_w, &megasys1_tile_ram[1], &megasys1_tile_ram_size[1]},       \
        {0x0B0000, 0x0B7FFF, megasys1_tile_ram_2_w, &megasys1_tile_ram[2], &megasys1_tile_ram_size[2]},       \
        {0x0B8000, 0x0BFFFF, g##_palette_w, &palette_ram},                                                    \
        {0x0F0000, 0x0FFFFF, MAP_BANK1, &megasys1_work_ram, &megasys1_work_ram_size},                         \
        {0x100000, 0x17FFFF, MAP_ROM},                                                                        \
        {},                                                                                                   \
    };

// The name is pasted into the video register and palette handlers, so both games have the same
// addresses but their own routines there. The rows with pointers set the shared RAM, tile RAM,
// palette and work RAM; the road CPUs reach the shared RAM through the handlers alone. A bank must
// have the same number in both maps, or the CPU would not read back what it wrote.
MAIN_MAP(cischeat)
MAIN_MAP(f1gpstar)
#undef MAIN_MAP

// ---------------------------------------------------------------------------
// Road CPUs: CPU 1 (road 0, shared RAM 2, banks 3 and 4), CPU 2 (road 1,
// shared RAM 1, banks 5 and 6).

#define CISCHEAT_ROAD_MAP(n, shared, ram_bank, road_bank, road)                                              \
    const ReadRange cischeat_road##n##_readmem[] = {                                                          \
        {0x000000, 0x03FFFF, MAP_ROM},                                                                        \
        {0x040000, 0x047FFF, cischeat_shared_ram_##shared##_r},                                               \
        {0x080000, 0x0807FF, road_bank},                                                                      \
        {0x0C0000, 0x0C3FFF, ram_bank},                                                                       \
        {0x200000, 0x23FFFF, cischeat_road_rom_##n##_r},                                                      \
        {},                                                                                                   \
    };                                                                                                        \
    const WriteRange cischeat_road##n##_writemem[] = {                                                        \
        {0x000000, 0x03FFFF, MAP_ROM},                                                                        \
        {0x040000, 0x047FFF, cischeat_shared_ram_##shared##_w},                                               \
        {0x080000, 0x0807FF, road_bank, &cischeat_road_ram[road], &cischeat_road_ram_size[road]},             \
        {0x0C0000, 0x0C3FFF, ram_bank},                                                                       \
        {0x100000, 0x100001, nop_w},                                                                          \
        {0x200000, 0x23FFFF, MAP_ROM},                                                                        \
        {},                                                                                                   \
    };
CISCHEAT_ROAD_MAP(0, 2, MAP_BANK3, MAP_BANK4, 0)
CISCHEAT_ROAD_MAP(1, 1, MAP_BANK5, MAP_BANK6, 1)
#undef CISCHEAT_ROAD_MAP

const ReadRange f1gpstar_road0_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x080000, 0x0807FF, cischeat_shared_ram_2_r},
    {0x100000, 0x1007FF, MAP_BANK4},
    {0x180000, 0x183FFF, MAP_BANK3},
    {},
};
// Road 0 keeps banks 3 and 4 and shared RAM 2, but at other addresses than in Cisco Heat. This
// CPU's window on the shared RAM is 0x800 bytes, while the main CPU sees 0x8000, so data meant for
// it must lie in the first 0x800. There is no second ROM window at 0x200000.
const WriteRange f1gpstar_road0_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x080000, 0x0807FF, cischeat_shared_ram_2_w},
    {0x100000, 0x1007FF, MAP_BANK4, &cischeat_road_ram[0], &cischeat_road_ram_size[0]},
    {0x180000, 0x183FFF, MAP_BANK3},
    {},
};
// The twin of the road 0 map, with shared RAM 1 and banks 5 and 6. Road and shared RAM numbers run
// crosswise, so take care when copying rows between the two.
const ReadRange f1gpstar_road1_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x080000, 0x0807FF, cischeat_shared_ram_1_r},
    {0x100000, 0x1007FF, MAP_BANK6},
    {0x180000, 0x183FFF, MAP_BANK5},
    {},
};
// The road RAM row also sets the pointer and size for road 1. The ignored write at 0x200000 is in
// this CPU's map and not in that of road 0.
const WriteRange f1gpstar_road1_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x080000, 0x0807FF, cischeat_shared_ram_1_w},
    {0x100000, 0x1007FF, MAP_BANK6, &cischeat_road_ram[1], &cischeat_road_ram_size[1]},
    {0x180000, 0x183FFF, MAP_BANK5},
    {0x200000, 0x200001, nop_w},
    {},
};

// ---------------------------------------------------------------------------
// Sound CPU (CPU 3)

const ReadRange cischeat_sound_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x060004, 0x060005, read_sound_latch1_r},
    {0x080002, 0x080003, YM2151_status_0_r},
    {0x0A0000, 0x0A0001, OKIM6295_status_0_r},
    {0x0C0000, 0x0C0001, OKIM6295_status_1_r},
    {0x0F0000, 0x0FFFFF, MAP_BANK7},
    {},
};
// The YM2151 is written in two steps, the register number at 0x080000 and then its value at
// 0x080002; a read of 0x080002 gives the status instead. Replies to the main CPU leave at
// 0x060002, while commands arrive at 0x060004.
const WriteRange cischeat_sound_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040002, 0x040003, cischeat_oki_0_bank_w},
    {0x040004, 0x040005, cischeat_oki_1_bank_w},
    {0x060002, 0x060003, megasys1_sound_reply_w},
    {0x080000, 0x080001, megasys1_ym2151_register_w},
    {0x080002, 0x080003, megasys1_ym2151_data_w},
    {0x0A0000, 0x0A0003, megasys1_oki_0_w},
    {0x0C0000, 0x0C0003, megasys1_oki_1_w},
    {0x0F0000, 0x0FFFFF, MAP_BANK7},
    {},
};
// The command is read at 0x060000, the same address that takes the reply on a write. Bank 7 is
// twice as long as in Cisco Heat, 0x20000 bytes from 0x0E0000, so the memory behind it must be
// that large.
const ReadRange f1gpstar_sound_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x060000, 0x060001, read_sound_latch1_r},
    {0x080002, 0x080003, YM2151_status_0_r},
    {0x0A0000, 0x0A0001, OKIM6295_status_0_r},
    {0x0C0000, 0x0C0001, OKIM6295_status_1_r},
    {0x0E0000, 0x0FFFFF, MAP_BANK7},
    {},
};
// The sample bank latches sit at 0x040004 and 0x040008, where Cisco Heat has them at 0x040002 and
// 0x040004. Address 0x040004 thus serves chip 0 here and chip 1 there.
const WriteRange f1gpstar_sound_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0x040004, 0x040005, cischeat_oki_0_bank_w},
    {0x040008, 0x040009, cischeat_oki_1_bank_w},
    {0x060000, 0x060001, megasys1_sound_reply_w},
    {0x080000, 0x080001, megasys1_ym2151_register_w},
    {0x080002, 0x080003, megasys1_ym2151_data_w},
    {0x0A0000, 0x0A0003, megasys1_oki_0_w},
    {0x0C0000, 0x0C0003, megasys1_oki_1_w},
    {0x0E0000, 0x0FFFFF, MAP_BANK7},
    {},
};

// ---------------------------------------------------------------------------
// Graphics: 4 planes, one pixel per nibble.

constexpr GraphicsLayout make_layout(uint16_t width, uint16_t height, uint32_t total, uint32_t row_bits) {
    // Works in bits. The caller passes row_bits, the distance from one row to the next; for the
    // layouts below it is 4 x width, so rows follow each other without gaps.
    GraphicsLayout l;
    l.width = width;
    l.height = height;
    l.total = total;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // A road line is 64 pixels wide, so this runs to xoffset[63] = 252, the last nibble of its 256
    // bits.
    for (uint32_t i = 0; i < width; i++) l.xoffset[i] = 4 * i;
    for (uint32_t i = 0; i < height; i++) l.yoffset[i] = row_bits * i;
    // A 16 x 16 sprite with 64-bit rows takes 1,024 bits, or 128 bytes; an 8 x 8 tile takes 32
    // bytes.
    l.charincrement = row_bits * height;
    return l;
}

// The totals have to agree with the ROM regions: 2,048 tiles x 32 bytes = 0x10000, the size of
// Cisco Heat's GFX3.
constexpr GraphicsLayout tiles_2k = make_layout(8, 8, 2048, 32);
// 4,096 x 32 bytes = 0x20000, the GFX3 region of F1 Grand Prix Star.
constexpr GraphicsLayout tiles_4k = make_layout(8, 8, 4096, 32);
// 8,192 x 32 bytes = 0x40000, for GFX1 and GFX2 of Cisco Heat.
constexpr GraphicsLayout tiles_8k = make_layout(8, 8, 8192, 32);
// 16,384 x 32 bytes = 0x80000, for GFX1 and GFX2 of F1 Grand Prix Star.
constexpr GraphicsLayout tiles_16k = make_layout(8, 8, 16384, 32);
// Road graphics are decoded as single lines, 64 pixels by 1, so that any screen line can take its
// own piece of road. At 32 bytes a line, 32,768 of them are 0x100000 bytes.
constexpr GraphicsLayout road_32k = make_layout(64, 1, 32768, 256);
// Twice as many lines, 0x200000 bytes, for the larger road region of F1 Grand Prix Star.
constexpr GraphicsLayout road_64k = make_layout(64, 1, 65536, 256);
// 32,768 sprites x 128 bytes = 0x400000, the whole of Cisco Heat's GFX5.
constexpr GraphicsLayout sprites_32k = make_layout(16, 16, 32768, 64);
// 40,960 x 128 bytes = 0x500000, the five file pairs of F1 Grand Prix Star's GFX6.
constexpr GraphicsLayout sprites_40k = make_layout(16, 16, 40960, 64);

// Each colour base is the one before plus groups x 16: 0, 512, 1024, 1536, 2560, 3584, and 3584 +
// 128 x 16 = 5632 is the total in make_machine. GFX4 is listed twice on purpose: both roads use
// the same line graphics but have separate colours.
const GraphicsDecodeEntry cischeat_gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &tiles_8k, 0, 32},       {int(MEMREGION_GFX2), 0, &tiles_8k, 512, 32},
    {int(MEMREGION_GFX3), 0, &tiles_2k, 1024, 32},    {int(MEMREGION_GFX4), 0, &road_32k, 1536, 64},
    {int(MEMREGION_GFX4), 0, &road_32k, 2560, 64},    {int(MEMREGION_GFX5), 0, &sprites_32k, 3584, 128},
    {},
};
// The tile layers have 16 colour groups here instead of 32, so the later bases move down: 768 for
// the first road, 1792 for the second, 2816 for the sprites, ending at 4864. The two roads have
// regions of their own, and the set numbers still run tiles 0-2, roads 3-4, sprites 5.
const GraphicsDecodeEntry f1gpstar_gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &tiles_16k, 0, 16},     {int(MEMREGION_GFX2), 0, &tiles_16k, 256, 16},
    {int(MEMREGION_GFX3), 0, &tiles_4k, 512, 16},    {int(MEMREGION_GFX4), 0, &road_64k, 768, 64},
    {int(MEMREGION_GFX5), 0, &road_32k, 1792, 64},   {int(MEMREGION_GFX6), 0, &sprites_40k, 2816, 128},
    {},
};

// The volume word packs two channels: right in the upper 16 bits and left in the lower, each with
// its pan in the high byte and its level, 33, in the low byte. Both handler slots are null, so the
// chip calls nothing in the driver.
const YM2151Config ym2151_interface = {
    1, 3000000, {(MIXER_PAN_RIGHT << 8 | 33) << 16 | (MIXER_PAN_LEFT << 8 | 33)}, {nullptr}, {nullptr}};
// Each chip has its own sample region of 0x80000 bytes. An OKIM6295 can address 0x40000 at a time,
// which is why the sound maps have a bank latch for each chip.
const OKIM6295Config okim6295_interface = {
    2, {12000, 12000}, {int32_t(MEMREGION_SOUND1), int32_t(MEMREGION_SOUND2)}, {33, 33}};

// One builder for both games: f1 picks the clock, maps, decode list, colours, height and video
// routines, and the rest is common. A change to an unconditional line affects both machines.
constexpr MachineDescription make_machine(bool f1) {
    MachineDescription m;
    // Used for the main CPU and both road CPUs; the sound CPU has a fixed 7 MHz in either game.
    const int32_t clock = f1 ? 12000000 : 10000000;
    // The interrupt routine is called three times a frame, so it must work out for itself which
    // call it is on if they are to differ. At 10 MHz the calls are about 55,556 cycles apart, at
    // 12 MHz about 66,667.
    m.cpu[0] = CpuSlot{CPU_M68000, clock, f1 ? f1gpstar_readmem : cischeat_readmem,
                       f1 ? f1gpstar_writemem : cischeat_writemem, nullptr, nullptr, cischeat_interrupt, 3, nullptr, 0,
                       nullptr};
    // CPU 1 fills road 0 and CPU 2 road 1, so the map names count one lower than the CPU slots.
    // Both take the same interrupt routine, once a frame.
    m.cpu[1] = CpuSlot{CPU_M68000, clock, f1 ? f1gpstar_road0_readmem : cischeat_road0_readmem,
                       f1 ? f1gpstar_road0_writemem : cischeat_road0_writemem, nullptr, nullptr,
                       cischeat_road_cpu_interrupt, 1, nullptr, 0, nullptr};
    m.cpu[2] = CpuSlot{CPU_M68000, clock, f1 ? f1gpstar_road1_readmem : cischeat_road1_readmem,
                       f1 ? f1gpstar_road1_writemem : cischeat_road1_writemem, nullptr, nullptr,
                       cischeat_road_cpu_interrupt, 1, nullptr, 0, nullptr};
    // Sixteen interrupts a frame are 960 a second, about 7,292 cycles apart; they are a steady
    // time base for the sound program, as the YM2151 has no handler to call.
    m.cpu[3] = CpuSlot{CPU_M68000 | CPU_AUDIO_FLAG, 7000000, f1 ? f1gpstar_sound_readmem : cischeat_sound_readmem,
                       f1 ? f1gpstar_sound_writemem : cischeat_sound_writemem, nullptr, nullptr,
                       cischeat_sound_interrupt, 16, nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // The CPUs hand data to each other through shared RAM, so they are switched often: 6,000
    // slices a second, about 1,667 cycles each at 10 MHz. With far fewer, one CPU could run on for
    // a long time against values the other has yet to update.
    m.cpu_slices_per_frame = 100;
    m.screen_width = 256;
    m.screen_height = 256;
    m.visible_area = {0, 255, 16, f1 ? 239 : 231};
    m.gfxdecodeinfo = f1 ? f1gpstar_gfxdecodeinfo : cischeat_gfxdecodeinfo;
    // These are the ends of the last colour ranges in the two decode lists, sprites included: 2816
    // + 2048 = 4864 and 3584 + 2048 = 5632. Change them together with the lists.
    m.total_colors = f1 ? 4864 : 5632;
    // One table entry for each colour, as there is no colour PROM to look up; the colours come
    // from palette RAM as the game writes it.
    m.color_table_len = m.total_colors;
    // Drawing at the end of the blank lets the picture include what the program writes during it.
    // The palette flag is needed because the colours change while the game runs.
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_DRAW_AT_VBLANK_END;
    m.vh_start = f1 ? f1gpstar_video_start : cischeat_video_start;
    m.vh_update = f1 ? f1gpstar_video_update : cischeat_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_interface};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &okim6295_interface};
    return m;
}

}  // namespace

// The argument is the whole difference between the two machines: false selects the Cisco Heat side
// of each choice.
MachineDescription machine_cischeat = make_machine(false);
MachineDescription machine_f1gpstar = make_machine(true);

// ---------------------------------------------------------------------------
// Input ports

using namespace port_templates;

namespace {
// Extends the analog bit() row directly before it. The limits take the places of mask and default,
// and the null name goes with a row that has no label of its own.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}
}  // namespace

// Buttons 1-4 on bits 0-3 and button 5 on bit 0 too, active high.
#define SHIFT_PORT                                                                                            \
    PORT_START, bit(0x01, 0x00, IPT_BUTTON1), bit(0x02, 0x00, IPT_BUTTON2), bit(0x04, 0x00, IPT_BUTTON3),     \
        bit(0x08, 0x00, IPT_BUTTON4), bit(0x01, 0x00, IPT_BUTTON5)
// The toggle flag makes one press of F2 flip the switch and leave it there, instead of holding it
// just while the key is down. Like the other switches it reads 0 when on.
#define SERVICE(m)                                                                                            \
    label(m, m, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(m, "Off"), choice(0x00, "On")
#define OFF_ON(m, name) label(m, m, name), choice(m, "Off"), choice(0x00, "On")
// Takes a port of its own. The wheel rests in the middle of the byte, at 0x80, and can reach both
// ends.
#define WHEEL PORT_START, bit(0xFF, 0x80, IPT_AD_STICK_X), analog_range(0x00, 0xFF, 30, 30)
// Coinage in bits 0-2. The values are not in the order of the prices: 7 is one coin for one
// credit, counting down from there gives more credits, and 3 to 1 ask for more coins.
#define COIN_C11                                                                                              \
    choice(0x01, "4 Coins/1 Credit"), choice(0x02, "3 Coins/1 Credit"), choice(0x03, "2 Coins/1 Credit"),     \
        choice(0x07, "1 Coin/1 Credit"), choice(0x06, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"),   \
        choice(0x04, "1 Coin/4 Credits"), choice(0x00, "Free Play")
// The same table moved up to bits 3-5, each value times 8: 0x07 becomes 0x38 and 0x03 becomes
// 0x18. A change to one table usually belongs in the other.
#define COIN_C12                                                                                              \
    choice(0x08, "4 Coins/1 Credit"), choice(0x10, "3 Coins/1 Credit"), choice(0x18, "2 Coins/1 Credit"),     \
        choice(0x38, "1 Coin/1 Credit"), choice(0x30, "1 Coin/2 Credits"), choice(0x28, "1 Coin/3 Credits"),   \
        choice(0x20, "1 Coin/4 Credits"), choice(0x00, "Free Play")

// Handlers pick ports by their place here, so a new PORT_START in the middle would renumber those
// after it: 0 shift, 1 coins, 2 pedals and buttons, 3 limit switches, 4 the 16-bit switch word, 5
// the second unit number, 6 the wheel. Buttons 1, 2 and 5 appear in both port 0, active high, and
// port 2, active low, so one press shows in both. "Use other" in port 5 leaves the choice to Unit
// ID in port 4.
const InputPortTemplate input_ports_cischeat[] = {
    SHIFT_PORT,
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3), SERVICE(0x08),
    bit(0x10, 0x10, IPT_START1), bit(0x20, 0x20, IPT_START2), bit(0x40, 0x40, IPT_UNKNOWN),
    bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    bit(0x01, 0x01, IPT_BUTTON2), bit(0x02, 0x02, IPT_UNKNOWN), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_BUTTON1), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_BUTTON5),
    PORT_START,
    OFF_ON(0x01, "Up Limit SW"), OFF_ON(0x02, "Down Limit SW"), bit(0x04, 0x04, IPT_UNKNOWN),
    bit(0x08, 0x08, IPT_UNKNOWN), OFF_ON(0x10, "Right Limit SW"), OFF_ON(0x20, "Left Limit SW"),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    PORT_START,
    label(0x07, 0x07, "Coin A"), COIN_C11,
    label(0x38, 0x38, "Coin B"), COIN_C12,
    OFF_ON(0x40, "Unknown"), OFF_ON(0x80, "Unknown"),
    label(0x300, 0x300, "Unit ID"), choice(0x300, "0 (Red Car)"), choice(0x200, "1 (Blue Car)"),
    choice(0x100, "2 (Yellow Car)"), choice(0x000, "3 (Green Car)"),
    label(0xC00, 0xC00, "Difficulty"), choice(0x000, "Easy"), choice(0xC00, "Normal"), choice(0x800, "Hard"),
    choice(0x400, "Hardest"),
    label(0x1000, 0x1000, "Infinite Time", IPF_CHEAT_ONLY), choice(0x1000, "Off"), choice(0x0000, "On"),
    label(0x2000, 0x2000, "Demo Sounds"), choice(0x0000, "Off"), choice(0x2000, "On"),
    label(0x4000, 0x4000, "Country"), choice(0x4000, "Japan"), choice(0x0000, "USA"),
    label(0x8000, 0x8000, "Allow Continue"), choice(0x8000, "Off"), choice(0x0000, "On"),
    PORT_START,
    bit(0x01, 0x01, IPT_UNKNOWN),
    label(0x06, 0x06, "Unit ID (2)"), choice(0x06, "Use other"), choice(0x00, "0 (Red Car)"),
    choice(0x02, "1 (Blue Car)"), choice(0x04, "2 (Yellow Car)"),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    WHEEL,
    LIST_END,
};

// Eight ports in another order than Cisco Heat's: 0 shift, 1 switches, 2 coins and starts, 3
// unused bits, 4 unit, 5 wheel, 6 and 7 coinage. Port 1 defines nothing for bits 0-5; ports 6 and
// 7 define exactly those bits, once for Japan and the USA and once for the UK and France. Coin B
// of port 6 is spelled out instead of using COIN_C12, because it has no free play choice.
const InputPortTemplate input_ports_f1gpstar[] = {
    SHIFT_PORT,
    PORT_START,
    OFF_ON(0x40, "Free Play (UK FR)"), OFF_ON(0x80, "Unknown"),
    label(0x300, 0x300, "Country"), choice(0x300, "Japan"), choice(0x200, "USA"), choice(0x100, "UK"),
    choice(0x000, "France"),
    label(0xC00, 0xC00, "Difficulty"), choice(0x000, "Easy"), choice(0xC00, "Normal"), choice(0x800, "Hard"),
    choice(0x400, "Very Hard"),
    label(0x1000, 0x1000, "Infinite Time", IPF_CHEAT_ONLY), choice(0x1000, "Off"), choice(0x0000, "On"),
    label(0x2000, 0x2000, "Unknown"), choice(0x0000, "Off"), choice(0x2000, "On"),
    label(0x4000, 0x4000, "Choose Race (US UK FR)"), choice(0x0000, "Off"), choice(0x4000, "On"),
    label(0x8000, 0x8000, "Vibrations"), choice(0x8000, "High?"), choice(0x0000, "Low?"),
    PORT_START,
    bit(0x01, 0x01, IPT_COIN1), bit(0x02, 0x02, IPT_COIN2), bit(0x04, 0x04, IPT_COIN3), SERVICE(0x08),
    bit(0x10, 0x10, IPT_START1), bit(0x40, 0x40, IPT_BUTTON2), bit(0x80, 0x80, IPT_START2),
    PORT_START,
    bit(0x0001, 0x0001, IPT_UNKNOWN), bit(0x0002, 0x0002, IPT_UNKNOWN), bit(0x0004, 0x0004, IPT_UNKNOWN),
    bit(0x0008, 0x0008, IPT_UNKNOWN), bit(0x0010, 0x0010, IPT_UNKNOWN), bit(0x0020, 0x0020, IPT_UNKNOWN),
    bit(0x0040, 0x0040, IPT_UNKNOWN), bit(0x0080, 0x0080, IPT_UNKNOWN), bit(0x0100, 0x0100, IPT_UNKNOWN),
    bit(0x0200, 0x0200, IPT_UNKNOWN), bit(0x0400, 0x0400, IPT_UNKNOWN), bit(0x0800, 0x0800, IPT_UNKNOWN),
    bit(0x1000, 0x1000, IPT_UNKNOWN), bit(0x2000, 0x2000, IPT_UNKNOWN), bit(0x4000, 0x4000, IPT_UNKNOWN),
    bit(0x8000, 0x8000, IPT_UNKNOWN),
    PORT_START,
    label(0x01, 0x01, "This Unit Is"), choice(0x01, "Slave"), choice(0x00, "Master"),
    label(0x06, 0x06, "Unit ID"), choice(0x06, "0 (Red-White Car)"), choice(0x04, "1 (Red Car)"),
    choice(0x02, "2 (Blue-White Car)"), choice(0x00, "3 (Blue Car)"),
    bit(0x08, 0x08, IPT_UNKNOWN), bit(0x10, 0x10, IPT_UNKNOWN), bit(0x20, 0x20, IPT_UNKNOWN),
    bit(0x40, 0x40, IPT_UNKNOWN), bit(0x80, 0x80, IPT_UNKNOWN),
    WHEEL,
    PORT_START,
    label(0x07, 0x07, "Coin A (JP US)"), COIN_C11,
    label(0x38, 0x38, "Coin B (JP US)"), choice(0x08, "4 Coins/1 Credit"), choice(0x10, "3 Coins/1 Credit"),
    choice(0x18, "2 Coins/1 Credit"), choice(0x38, "1 Coin/1 Credit"), choice(0x30, "1 Coin/2 Credits"),
    choice(0x28, "1 Coin/3 Credits"), choice(0x20, "1 Coin/4 Credits"),
    PORT_START,
    label(0x07, 0x07, "Coin A (UK FR)"), choice(0x07, "1 Coin/1 Credit"), choice(0x00, "2 Coins/3 Credits"),
    choice(0x06, "1 Coin/2 Credits"), choice(0x05, "1 Coin/3 Credits"), choice(0x04, "1 Coin/4 Credits"),
    choice(0x03, "1 Coin/5 Credits"), choice(0x02, "1 Coin/6 Credits"), choice(0x01, "1 Coin/7 Credits"),
    label(0x38, 0x38, "Coin B (UK FR)"), choice(0x00, "5 Coins/1 Credit"), choice(0x08, "4 Coins/1 Credit"),
    choice(0x10, "3 Coins/1 Credit"), choice(0x18, "2 Coins/1 Credit"), choice(0x38, "1 Coin/1 Credit"),
    choice(0x30, "1 Coin/2 Credits"), choice(0x28, "1 Coin/3 Credits"), choice(0x20, "1 Coin/4 Credits"),
    LIST_END,
};

#undef SHIFT_PORT
#undef SERVICE
#undef OFF_ON
#undef WHEEL
#undef COIN_C11
#undef COIN_C12

// ---------------------------------------------------------------------------
// ROM lists

namespace {
// Merged into a file's length to load it into every second byte. A 0x40000-byte file at offset 0
// fills the even addresses up to 0x7FFFE and its partner at offset 1 the odd ones. The 68000 is
// big-endian, so the even file holds the high byte of each word.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// For regions that are needed just until the graphics are decoded. The CPU, user and sample
// regions go without it because they are read while the game runs.
constexpr uint32_t DISPOSE = MEMREGION_DISPOSE;

// The two road CPU regions are 0x80000 bytes, twice the program range at address 0; the road maps
// have a second window of 0x40000 at 0x200000. In the sprite region the first file of a pair goes
// to the odd addresses, the reverse of the program files, so offsets must be checked one by one
// when a file is changed.
const RomModule rom_cischeat[] = {
    ROM_REGION(0x80000, MEMREGION_CPU1),
    ROM_LOAD("ch9071v2.03", 0x00000, 0x40000 | ALT, 0xdd1bb26f),
    ROM_LOAD("ch9071v2.01", 0x00001, 0x40000 | ALT, 0x7b65276a),
    ROM_REGION(0x80000, MEMREGION_CPU2),
    ROM_LOAD("ch9073.01", 0x00000, 0x40000 | ALT, 0xba331526),
    ROM_LOAD("ch9073.02", 0x00001, 0x40000 | ALT, 0xb45ff10f),
    ROM_REGION(0x80000, MEMREGION_CPU3),
    ROM_LOAD("ch9073v1.03", 0x00000, 0x40000 | ALT, 0xbf1d1cbf),
    ROM_LOAD("ch9073v1.04", 0x00001, 0x40000 | ALT, 0x1ec8a597),
    ROM_REGION(0x40000, MEMREGION_CPU4),
    ROM_LOAD("ch9071.11", 0x00000, 0x20000 | ALT, 0xbc137bea),
    ROM_LOAD("ch9071.10", 0x00001, 0x20000 | ALT, 0xbf7b634d),
    ROM_REGION(0x100000, MEMREGION_USER1),
    ROM_LOAD("ch9071.04", 0x00000, 0x40000 | ALT, 0x7fb48cbc),
    ROM_LOAD("ch9071.02", 0x00001, 0x40000 | ALT, 0xa5d0f4dc),
    ROM_REGION(0x40000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("ch9071.a14", 0x00000, 0x40000, 0x7a6d147f),
    ROM_REGION(0x40000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("ch9071.t74", 0x00000, 0x40000, 0x735a2e25),
    ROM_REGION(0x10000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("ch9071.07", 0x00000, 0x10000, 0x3724ccc3),
    ROM_REGION(0x100000, MEMREGION_GFX4 | DISPOSE),
    ROM_LOAD("ch9073.r21", 0x00000, 0x80000, 0x2943d2f6),
    ROM_LOAD("ch9073.r22", 0x80000, 0x80000, 0x2dd44f85),
    ROM_REGION(0x400000, MEMREGION_GFX5 | DISPOSE),
    ROM_LOAD("ch9072.r15", 0x000001, 0x80000 | ALT, 0x38af4aea),
    ROM_LOAD("ch9072.r16", 0x000000, 0x80000 | ALT, 0x71388dad),
    ROM_LOAD("ch9072.r17", 0x100001, 0x80000 | ALT, 0x9d052cf3),
    ROM_LOAD("ch9072.r18", 0x100000, 0x80000 | ALT, 0xfe402a56),
    ROM_LOAD("ch9072.r25", 0x200001, 0x80000 | ALT, 0xbe8cca47),
    ROM_LOAD("ch9072.r26", 0x200000, 0x80000 | ALT, 0x2f96f47b),
    ROM_LOAD("ch9072.r19", 0x300001, 0x80000 | ALT, 0x4e996fa8),
    ROM_LOAD("ch9072.r20", 0x300000, 0x80000 | ALT, 0xfa70b92d),
    ROM_REGION(0x80000, MEMREGION_SOUND1),
    ROM_LOAD("ch9071.r23", 0x00000, 0x80000, 0xc7dbb992),
    ROM_REGION(0x80000, MEMREGION_SOUND2),
    ROM_LOAD("ch9071.r24", 0x00000, 0x80000, 0x17835b28),
    ROM_LIST_END(),
};

// Joins string literals into a file name, such as "f1gpstar.8e.2", and puts the first file on the
// odd addresses and the second on the even ones. With at = 0x100000 and len = 0x80000 the pair
// fills 0x100000-0x1FFFFF, so successive pairs are 2 x len apart.
#define PAIR(g, r, n0, n1, at, len)                                                                           \
    ROM_LOAD(g "." r "." n0, at + 1, len | ALT, 0), ROM_LOAD(g "." r "." n1, at, len | ALT, 0)
// The checksum fields are 0 here, unlike the Cisco Heat list with its real values. The five sprite
// pairs of 0x100000 bytes add up to the 0x500000 of GFX6, and the four files of GFX4 and two of
// GFX5 give each road its own line graphics.
const RomModule rom_f1gpstar[] = {
    ROM_REGION(0x100000, MEMREGION_CPU1),
    ROM_LOAD("f1gpstar.81.0", 0x00000, 0x40000 | ALT, 0),
    ROM_LOAD("f1gpstar.81.1", 0x00001, 0x40000 | ALT, 0),
    ROM_REGION(0x80000, MEMREGION_CPU2),
    ROM_LOAD("f1gpstar.82.0", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("f1gpstar.82.1", 0x00001, 0x20000 | ALT, 0),
    ROM_REGION(0x80000, MEMREGION_CPU3),
    ROM_LOAD("f1gpstar.83.0", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("f1gpstar.83.1", 0x00001, 0x20000 | ALT, 0),
    ROM_REGION(0x40000, MEMREGION_CPU4),
    ROM_LOAD("f1gpstar.84.0", 0x00000, 0x20000 | ALT, 0),
    ROM_LOAD("f1gpstar.84.1", 0x00001, 0x20000 | ALT, 0),
    ROM_REGION(0x80000, MEMREGION_USER1),
    ROM_LOAD("f1gpstar.9a.0", 0x00000, 0x40000 | ALT, 0),
    ROM_LOAD("f1gpstar.9a.1", 0x00001, 0x40000 | ALT, 0),
    ROM_REGION(0x80000, MEMREGION_GFX1 | DISPOSE),
    ROM_LOAD("f1gpstar.89.0", 0x00000, 0x80000, 0),
    ROM_REGION(0x80000, MEMREGION_GFX2 | DISPOSE),
    ROM_LOAD("f1gpstar.8a.0", 0x00000, 0x80000, 0),
    ROM_REGION(0x20000, MEMREGION_GFX3 | DISPOSE),
    ROM_LOAD("f1gpstar.8b.0", 0x00000, 0x20000, 0),
    ROM_REGION(0x200000, MEMREGION_GFX4 | DISPOSE),
    ROM_LOAD("f1gpstar.8c.0", 0x000000, 0x80000, 0),
    ROM_LOAD("f1gpstar.8c.1", 0x080000, 0x80000, 0),
    ROM_LOAD("f1gpstar.8c.2", 0x100000, 0x80000, 0),
    ROM_LOAD("f1gpstar.8c.3", 0x180000, 0x80000, 0),
    ROM_REGION(0x100000, MEMREGION_GFX5 | DISPOSE),
    ROM_LOAD("f1gpstar.8d.0", 0x00000, 0x80000, 0),
    ROM_LOAD("f1gpstar.8d.1", 0x80000, 0x80000, 0),
    ROM_REGION(0x500000, MEMREGION_GFX6 | DISPOSE),
    PAIR("f1gpstar", "8e", "0", "1", 0x000000, 0x80000),
    PAIR("f1gpstar", "8e", "2", "3", 0x100000, 0x80000),
    PAIR("f1gpstar", "8e", "4", "5", 0x200000, 0x80000),
    PAIR("f1gpstar", "8e", "6", "7", 0x300000, 0x80000),
    PAIR("f1gpstar", "8e", "8", "9", 0x400000, 0x80000),
    ROM_REGION(0x80000, MEMREGION_SOUND1),
    ROM_LOAD("f1gpstar.92.0", 0x00000, 0x80000, 0),
    ROM_REGION(0x80000, MEMREGION_SOUND2),
    ROM_LOAD("f1gpstar.93.0", 0x00000, 0x80000, 0),
    ROM_LIST_END(),
};
#undef PAIR
}  // namespace

// ---------------------------------------------------------------------------
// Game entries

extern const GameEntry driver_cischeat = {"cischeat", &driver_root, "cischeat", "Cisco Heat", "1990", "Jaleco",
                                          &machine_cischeat, input_ports_cischeat, game_init_cischeat,
                                          rom_cischeat, GAME_PREFERS_16BIT};
// Has driver_root as its parent, so it is a game in its own right and not a clone of Cisco Heat,
// even though both share the source name "cischeat". Its init routine has to match its maps and
// regions, so the two entries must not swap them.
extern const GameEntry driver_f1gpstar = {"cischeat", &driver_root, "f1gpstar", "F1 Grand Prix Star", "1991",
                                          "Jaleco", &machine_f1gpstar, input_ports_f1gpstar, game_init_f1gpstar,
                                          rom_f1gpstar, GAME_PREFERS_16BIT};
