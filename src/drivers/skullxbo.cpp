// Skull & Crossbones board: a 68000 at 7.16 MHz, the JSA II sound board with
// a YM2151 and an OKIM6295, an EEPROM, a 672 x 240 screen, scanline
// interrupts asked for by bit 15 of alpha column 42.
#include "drivers/skullxbo.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "boardsound/atarijsa.h"
#include "boardvideo/skullxbo.h"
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
#include "core/timer.h"
#include "video/gfxdecode.h"

namespace {

// Wires up the 68000 and sound board, turns three pending-interrupt flags into one 68000 interrupt
// level, and prepares the graphics ROMs. Game init patches the ROM data and sets up the sound
// board; machine start then registers the interrupt callback and a scanline tick. The tick reads
// alpha RAM, which the program writes, and may arm a timer that raises the scanline interrupt.
// Interrupt sources set shared flags, and skullxbo_interrupt_update alone picks the level from
// them, keeping a copy here for skullxbo_irq_level.
int32_t irq_level = 0;

// The order of the tests is the priority: sound at 4, video at 2, scanline at 1. With video and
// scanline both pending the level is 2; once the video flag is clear, the next call gives 1. The
// level is worked out afresh from the flags, so this must run after each change to them.
void skullxbo_interrupt_update(int32_t) {
    int32_t level = 0;
    if (atari_sound_int_state) level = 4;
    else if (atari_video_int_state) level = 2;
    else if (atari_scanline_int_state) level = 1;
    irq_level = level;
    if (level) drive_irq_line(0, level, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
}

// Returns the "none" code because the interrupt is raised through the shared video flag. Returning
// a level here as well would bypass the priority choice in skullxbo_interrupt_update.
int32_t skullxbo_vblank_gen() {
    atari_video_int_gen();
    return interrupt_gen_none();
}

void skullxbo_scanline_int_start(int32_t) { atari_scanline_int_gen(0); }

// Flips two status bits over their idle values in port 1, so it relies on the defaults in the
// input list: 0x40 idles high and 0x10 idles low. With nothing pressed and outside vertical blank
// the port is 0xFFCF; it reads 0xFF8F while a sound command waits, and 0xFFDF during horizontal
// blank.
uint32_t skullxbo_special_input_r(uint32_t) {
    uint32_t v = read_input_port(1) & 0xFFFF;
    if (atari_main_to_sound_ready) v ^= 0x40;
    if (atari_in_hblank()) v ^= 0x10;
    return v;
}

void skullxbo_machine_start() {
    irq_level = 0;
    atari_eeprom_reset();
    atari_interrupt_reset(skullxbo_interrupt_update);
    // The tick treats scanline / 8 as an alpha row, so the step of 8 lines must match the height
    // of an alpha tile.
    atari_scanline_timer_reset(skullxbo_scanline_tick, 8);
    atarijsa_reset();
}

// Palette and playfield RAM are read directly through banks 1 and 2 though their writes go through
// handlers. Banks 3 to 5 serve both directions.
const ReadRange main_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0xFF2000, 0xFF2FFF, MAP_BANK1},
    {0xFF5000, 0xFF5001, atari_sound_r},
    {0xFF5800, 0xFF5801, read_input_port_0_r},
    {0xFF5802, 0xFF5803, skullxbo_special_input_r},
    {0xFF6000, 0xFF6FFF, atari_eeprom_r},
    {0xFF8000, 0xFFBFFF, MAP_BANK2},
    {0xFFC000, 0xFFCFFF, MAP_BANK3},
    {0xFFD000, 0xFFDFFF, MAP_BANK4},
    {0xFFE000, 0xFFFFFF, MAP_BANK5},
    {},
};

// The four handlers from 0xFF1C00 to 0xFF1DFF appear again 0x200 higher, so a change to one group
// belongs in the other too. Palette and playfield writes need handlers; alpha, motion object and
// work RAM are stored plainly. The pointer given for 0xFFC000 is the one the scanline tick reads.
const WriteRange main_writemem[] = {
    {0x000000, 0x08FFFF, MAP_ROM},
    {0xFF0000, 0xFF07FF, skullxbo_mo_bank_w},
    {0xFF0800, 0xFF0BFF, atari_halt_until_hblank_w},
    {0xFF0C00, 0xFF0FFF, atari_eeprom_enable_w},
    {0xFF1000, 0xFF13FF, atari_video_int_ack_w},
    {0xFF1400, 0xFF17FF, atari_sound_w},
    {0xFF1800, 0xFF1BFF, atari_sound_reset_w},
    {0xFF1C00, 0xFF1C7F, skullxbo_pf_latch_w},
    {0xFF1C80, 0xFF1CFF, skullxbo_xscroll_w},
    {0xFF1D00, 0xFF1D7F, atari_scanline_int_ack_w},
    {0xFF1D80, 0xFF1DFF, watchdog_kick_w},
    {0xFF1E00, 0xFF1E7F, skullxbo_pf_latch_w},
    {0xFF1E80, 0xFF1EFF, skullxbo_xscroll_w},
    {0xFF1F00, 0xFF1F7F, atari_scanline_int_ack_w},
    {0xFF1F80, 0xFF1FFF, watchdog_kick_w},
    {0xFF2000, 0xFF2FFF, atari_rgb666_palette_w, &atari_paletteram},
    {0xFF4000, 0xFF47FF, skullxbo_yscroll_w},
    {0xFF4800, 0xFF4FFF, skullxbo_mo_control_w},
    {0xFF6000, 0xFF6FFF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0xFF8000, 0xFFBFFF, skullxbo_pf_ram_w, &skullxbo_pf_ram},
    {0xFFC000, 0xFFCFFF, MAP_BANK3, &skullxbo_alpha_ram},
    {0xFFD000, 0xFFDFFF, MAP_BANK4, &skullxbo_mo_ram},
    {0xFFE000, 0xFFFFFF, MAP_BANK5},
    {},
};

// Each tile takes 16 bytes per plane, so 20480 tiles need 0x50000 bytes, and five such planes fill
// the 0x190000 region.
constexpr GraphicsLayout make_mo_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 8;
    l.total = 20480;
    l.planes = 5;
    // Byte offsets, listed from the last plane in the region to the first.
    const uint32_t planes[5] = {0x140000, 0xF0000, 0xA0000, 0x50000, 0};
    for (uint32_t p = 0; p < 5; p++) l.planeoffset[p] = planes[p] * 8;
    for (uint32_t x = 0; x < 16; x++) l.xoffset[x] = x;
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * 16;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout make_pf_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 8;
    l.total = 20480;
    l.planes = 4;
    // The four bits of a pixel are neighbours, so each byte holds two pixels.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    constexpr uint32_t H = 0x50000 * 8;
    // A row's 8 stored pixels alternate in pairs between the two halves of the region, upper half
    // first. Screen pixels 0 and 1 use bit H, 2 and 3 use H + 4, 4 and 5 use bit 0, and 8 and 9
    // use H + 8.
    const uint32_t xs[8] = {H, H + 4, 0, 4, H + 8, H + 12, 8, 12};
    for (uint32_t x = 0; x < 16; x++) l.xoffset[x] = xs[x / 2];  // every pixel shown twice
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * 16;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout make_alpha_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 8;
    l.total = 2048;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 1;
    // Two bits per pixel, each pixel doubled: x = 0 and 1 read bit 0, x = 2 and 3 read bit 2, x =
    // 15 reads bit 14.
    for (uint32_t x = 0; x < 16; x++) l.xoffset[x] = (x / 2) * 2;
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * 16;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout mo_layout = make_mo_layout();
constexpr GraphicsLayout pf_layout = make_pf_layout();
constexpr GraphicsLayout alpha_layout = make_alpha_layout();

// The playfield's 16 sets of 16 colours run from 512 to 767, so alpha starts at 768; its 16 sets
// of 4 end at 831.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &mo_layout, 0, 32},
    {int(MEMREGION_GFX2), 0, &pf_layout, 512, 16},
    {int(MEMREGION_GFX3), 0, &alpha_layout, 768, 16},
    {},
};

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 7159090, main_readmem, main_writemem, nullptr, nullptr,
                       skullxbo_vblank_gen, 1, nullptr, 0, nullptr};
    // The sound CPU has no per-frame interrupt; a periodic one comes from atari_6502_irq_gen
    // instead.
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, ATARIJSA_CPU_CLOCK, atarijsa_readmem_adpcm,
                       atarijsa_writemem_adpcm, nullptr, nullptr, nullptr, 0, atari_6502_irq_gen,
                       ATARIJSA_IRQ_PERIOD_NS, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = skullxbo_machine_start;
    // 672 pixels are 42 tiles of 16, columns 0 to 41. Alpha column 42, which holds the interrupt
    // request, is thus the first one off screen.
    m.screen_width = 672;
    m.screen_height = 240;
    m.visible_area = {0, 671, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    // Matches the palette window: 0x1000 bytes hold 2048 words.
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE | VIDEO_WIDE_UI_FONT;
    m.vh_start = skullxbo_video_start;
    m.vh_stop = skullxbo_video_stop;
    m.vh_update = skullxbo_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2151, &atarijsa_ym2151_mono};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &atarijsa_okim6295_mono};
    m.nvram_handler = atari_nvram_handler;
    return m;
}

using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2;

// Inputs idle at 1. The bits sit in the high byte, and a shift of 8 would move them to the low
// byte.
#define SKULLXBO_PLAYER(p, shift)                                                                             \
    bit(0x0100 >> (shift), 0x0100 >> (shift), IPT_BUTTON1 | (p)),                                             \
        bit(0x0200 >> (shift), 0x0200 >> (shift), IPT_BUTTON2 | (p)),                                         \
        bit(0x0C00 >> (shift), 0x0C00 >> (shift), IPT_UNUSED),                                                \
        bit(0x1000 >> (shift), 0x1000 >> (shift), IPT_JOYSTICK_RIGHT | (p)),                                  \
        bit(0x2000 >> (shift), 0x2000 >> (shift), IPT_JOYSTICK_LEFT | (p)),                                   \
        bit(0x4000 >> (shift), 0x4000 >> (shift), IPT_JOYSTICK_DOWN | (p)),                                   \
        bit(0x8000 >> (shift), 0x8000 >> (shift), IPT_JOYSTICK_UP | (p))

// Ports 0 and 1 are the words at 0xFF5800 and 0xFF5802, the second passing through
// skullxbo_special_input_r. In port 1 the defaults of 0x10 and 0x40 must stay as they are,
// although marked unused, because that function flips them. The coins in port 2 idle at 0, unlike
// the controls, and the 68000 map has no read for that port.
const InputPortTemplate input_ports_skullxbo[] = {
    PORT_START, bit(0x00FF, 0x00FF, IPT_UNUSED), SKULLXBO_PLAYER(0, 0),
    PORT_START, bit(0x000F, 0x000F, IPT_UNUSED), bit(0x0010, 0x0000, IPT_UNUSED), bit(0x0020, 0x0000, IPT_VBLANK),
    bit(0x0040, 0x0040, IPT_UNUSED), label(0x0080, 0x0080, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2),
    choice(0x0080, "Off"), choice(0x0000, "On"), SKULLXBO_PLAYER(P2, 0),
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_COIN3),
    bit(0x38, 0x00, IPT_UNUSED), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x00, IPT_UNUSED),
    LIST_END};
#undef SKULLXBO_PLAYER

// ROM lists: files named by region, no known CRC.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// The number serves twice, as the file name's suffix and as the 64K slot where the file loads, so
// it must be a plain literal.
#define S_MO(g, n) ROM_LOAD(g ".89." #n, 0x10000 * (n), 0x10000, 0)
#define S_PF(g, n) ROM_LOAD(g ".8a." #n, 0x10000 * (n), 0x10000, 0)
// Program files load in pairs into even and odd bytes, so two 0x10000 files fill 0x20000. The
// last, smaller pair goes at 0x70000. The sound file is split: its first 0x4000 bytes go to
// 0x10000, beyond the 6502's 64K space, and the remaining 0xC000 to 0x4000 through 0xFFFF.
#define SKULLXBO_ROMS(g)                                                                                      \
    ROM_REGION(0x80000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x10000 | ALT, 0),                      \
        ROM_LOAD(g ".81.1", 0x00001, 0x10000 | ALT, 0), ROM_LOAD(g ".81.2", 0x20000, 0x10000 | ALT, 0),         \
        ROM_LOAD(g ".81.3", 0x20001, 0x10000 | ALT, 0), ROM_LOAD(g ".81.4", 0x40000, 0x10000 | ALT, 0),         \
        ROM_LOAD(g ".81.5", 0x40001, 0x10000 | ALT, 0), ROM_LOAD(g ".81.6", 0x70000, 0x8000 | ALT, 0),          \
        ROM_LOAD(g ".81.7", 0x70001, 0x8000 | ALT, 0), ROM_REGION(0x14000, MEMREGION_CPU2),                     \
        ROM_LOAD(g ".82.0", 0x10000, 0x4000, 0), ROM_CONTINUE(0x4000, 0xC000),                                  \
        ROM_REGION(0x190000, MEMREGION_GFX1 | MEMREGION_DISPOSE), S_MO(g, 0), S_MO(g, 1), S_MO(g, 2),          \
        S_MO(g, 3), S_MO(g, 4), S_MO(g, 5), S_MO(g, 6), S_MO(g, 7), S_MO(g, 8), S_MO(g, 9), S_MO(g, 10),        \
        S_MO(g, 11), S_MO(g, 12), S_MO(g, 13), S_MO(g, 14), S_MO(g, 15), S_MO(g, 16), S_MO(g, 17), S_MO(g, 18), \
        S_MO(g, 19), S_MO(g, 20), S_MO(g, 21), S_MO(g, 22),                                                     \
        ROM_REGION(0xA0000, MEMREGION_GFX2 | MEMREGION_DISPOSE), S_PF(g, 0), S_PF(g, 1), S_PF(g, 2),           \
        S_PF(g, 3), S_PF(g, 4), S_PF(g, 5), S_PF(g, 6), S_PF(g, 7), S_PF(g, 8), S_PF(g, 9),                    \
        ROM_REGION(0x8000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(g ".8b.0", 0x0000, 0x8000, 0),        \
        ROM_REGION(0x40000, MEMREGION_SOUND1), ROM_LOAD(g ".92.0", 0x00000, 0x10000, 0),                        \
        ROM_LOAD(g ".92.1", 0x10000, 0x10000, 0), ROM_LOAD(g ".92.2", 0x20000, 0x10000, 0),                      \
        ROM_LOAD(g ".92.3", 0x30000, 0x10000, 0), ROM_LIST_END()

// S_MO and S_PF are expanded here, not where SKULLXBO_ROMS is defined, so they must stay defined
// up to these lists.
const RomModule rom_skullxbo[] = {SKULLXBO_ROMS("skullxbo")};
const RomModule rom_skullxb2[] = {SKULLXBO_ROMS("skullxb2")};
#undef SKULLXBO_ROMS
#undef S_PF
#undef S_MO

// Must run before the graphics are decoded, and once per load: inverting the playfield a second
// time would undo the first.
void skullxbo_fix_roms() {
    uint8_t* mo = memory_region_base(MEMREGION_GFX1);
    // The 23 motion object files end at 0x170000, so the rest of the region is zeroed. That range
    // lies in the plane starting at 0x140000, so tiles from 0x30000 / 16 = 12288 up get 0 for that
    // bit.
    if (mo && memory_region_size(MEMREGION_GFX1) >= 0x190000) std::memset(mo + 0x170000, 0, 0x20000);
    uint8_t* pf = memory_region_base(MEMREGION_GFX2);
    const int32_t size = memory_region_size(MEMREGION_GFX2);
    for (int32_t i = 0; pf && i < size; i++) pf[i] = uint8_t(~pf[i]);
}

void skullxbo_game_init() {
    atari_eeprom_default = nullptr;
    // The numbers agree with this file's set-up: sound CPU 1, coins in port 2, and the service
    // switch at bit 0x80 of port 1.
    atarijsa_init(1, 2, 1, 0x80);
    atari_6502_speedup_init(1, 0x4159, 0x4171);
    atari_show_sound_warning();
    skullxbo_fix_roms();
}

}  // namespace

// Bit 15 of alpha column 42 asks for an interrupt 6.9 lines into the band.
void skullxbo_scanline_tick(int32_t scanline) {
    // The limit of 32 rows keeps the read inside alpha RAM: 32 rows of 64 words are 0x1000 bytes,
    // the size of its window.
    if (skullxbo_alpha_ram && scanline >= 0 && scanline / 8 < 32) {
        uint16_t word = 0;
        // At scanline 16 the row is 2, so the offset is (2 * 64 + 42) * 2 = 340, address 0xFFC154.
        std::memcpy(&word, skullxbo_alpha_ram + (uint32_t(scanline / 8) * 64 + 42) * 2, 2);
        if (word & 0x8000) timer_arm_once(6.9 * scanline_duration(), 0, skullxbo_scanline_int_start);
    }
    // Outside the test on purpose of order: it runs on each tick, whether or not an interrupt was
    // requested.
    skullxbo_alpha_commands(scanline);
}

int32_t skullxbo_irq_level() { return irq_level; }

MachineDescription machine_skullxbo = make_machine();
// The list has internal linkage, so this pointer gives it a name that other files can use.
const InputPortTemplate* const skullxbo_input_list = input_ports_skullxbo;

extern const GameEntry driver_skullxbo = {"skullxbo", &driver_root, "skullxbo", "Skull & Crossbones (set 1)", "1989",
                                          "Atari Games", &machine_skullxbo, input_ports_skullxbo,
                                          skullxbo_game_init, rom_skullxbo, 0};
// Both sets share the machine and game init, so a change to the ROM patching or sound set-up
// affects both.
extern const GameEntry driver_skullxb2 = {"skullxbo", &driver_skullxbo, "skullxb2", "Skull & Crossbones (set 2)",
                                          "1989", "Atari Games", &machine_skullxbo, input_ports_skullxbo,
                                          skullxbo_game_init, rom_skullxb2, 0};
