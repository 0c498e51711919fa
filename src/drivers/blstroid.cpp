// Blasteroids board: a 68000 at 7.16 MHz, the JSA I sound board with its
// YM2151, an EEPROM, two dials, a 640 x 240 screen, scanline interrupts
// asked for by bit 15 of playfield column 40.
#include "drivers/blstroid.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "boardsound/atarijsa.h"
#include "boardvideo/blstroid.h"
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
#include "video/paletteram.h"

namespace {

// Describes one board to the emulator core for two game entries, which share its machine, inputs
// and init and differ in their ROM files. Interrupts meet in one place: the sound, video and
// scanline sources set their own state flags, and blstroid_interrupt_update turns these into a
// single 68000 level kept in irq_level. blstroid_machine_start must run first, since it registers
// that callback and the scanline tick. From then on the tick reads playfield RAM, raises the
// scanline source and arms a timer that withdraws it.
int32_t irq_level = 0;

// The sources are tested from the highest level down, so with sound and video both pending the
// level is 4, and it falls to 2 once only video is left. Changing the test order would let a lower
// level hide a higher one.
void blstroid_interrupt_update(int32_t) {
    int32_t level = 0;
    if (atari_sound_int_state) level = 4;
    else if (atari_video_int_state) level = 2;
    else if (atari_scanline_int_state) level = 1;
    irq_level = level;
    if (level) drive_irq_line(0, level, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
}

// Sets the video interrupt state and returns the core's "no interrupt" value, because the level
// reaches the CPU through blstroid_interrupt_update and not through this return value.
int32_t blstroid_vblank_gen() {
    atari_video_int_gen();
    return interrupt_gen_none();
}

// Timer callback that makes the same call as a program write to 0xFF8200, so the scanline request
// ends even if the game does not acknowledge it.
void blstroid_scanline_int_end(int32_t) { atari_scanline_int_ack_w(0, 0); }

// Flips two live signals into port 2, so their sense depends on the port defaults: bit 0x40 rests
// at 1 and reads 0 while a sound command waits, bit 0x10 rests at 0 and reads 1 in hblank. With
// the defaults 0xFFCF and both signals true the result is 0xFF9F.
uint32_t blstroid_status_input_r(uint32_t) {
    uint32_t v = read_input_port(2) & 0xFFFF;
    if (atari_main_to_sound_ready) v ^= 0x40;
    if (atari_in_hblank()) v ^= 0x10;
    return v;
}

void blstroid_machine_start() {
    irq_level = 0;
    atari_eeprom_reset();
    atari_interrupt_reset(blstroid_interrupt_update);
    // The step of 8 lines matches the tile height, so the tick looks at each playfield row once.
    atari_scanline_timer_reset(blstroid_scanline_tick, 8);
    atarijsa_reset();
}

const ReadRange main_readmem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0xFF9400, 0xFF9401, atari_sound_r},
    {0xFF9800, 0xFF9801, read_input_port_0_r},
    {0xFF9804, 0xFF9805, read_input_port_1_r},
    {0xFF9C00, 0xFF9C01, blstroid_status_input_r},
    {0xFF9C02, 0xFF9C03, read_input_port_3_r},
    {0xFFA000, 0xFFA3FF, read_palette_ram_word_r},
    {0xFFB000, 0xFFB3FF, atari_eeprom_r},
    {0xFFC000, 0xFFCFFF, MAP_BANK1},
    {0xFFD000, 0xFFDFFF, MAP_BANK2},
    {0xFFE000, 0xFFFFFF, MAP_BANK3},
    {},
};

// Playfield writes pass through a handler while reads take the bank directly. The pointers at the
// row ends publish each area's base; the scanline tick reads blstroid_pf_ram this way. An empty
// row ends the table.
const WriteRange main_writemem[] = {
    {0x000000, 0x03FFFF, MAP_ROM},
    {0xFF8000, 0xFF8001, watchdog_kick_w},
    {0xFF8200, 0xFF8201, atari_scanline_int_ack_w},
    {0xFF8400, 0xFF8401, atari_video_int_ack_w},
    {0xFF8600, 0xFF8601, atari_eeprom_enable_w},
    {0xFF8800, 0xFF89FF, blstroid_priority_w},
    {0xFF8A00, 0xFF8A01, atari_sound_w},
    {0xFF8C00, 0xFF8C01, atari_sound_reset_w},
    {0xFF8E00, 0xFF8E01, atari_halt_until_hblank_w},
    {0xFFA000, 0xFFA3FF, palette_ram_xrgb555_word_w, &palette_ram},
    {0xFFB000, 0xFFB3FF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0xFFC000, 0xFFCFFF, blstroid_pf_ram_w, &blstroid_pf_ram},
    {0xFFD000, 0xFFDFFF, MAP_BANK2, &blstroid_mo_ram},
    {0xFFE000, 0xFFFFFF, MAP_BANK3},
    {},
};

// 16 x 8 tiles of 4 planes packed in nibbles, 32 bits a row.
constexpr GraphicsLayout make_pf_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 8;
    l.total = 8192;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    for (uint32_t x = 0; x < 16; x++) l.xoffset[x] = (x / 2) * 4;  // each pixel shown twice
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * 32;
    // A tile is 8 rows of 32 bits, 32 bytes in all, so 8192 tiles take exactly the 0x40000 bytes
    // of the GFX1 region.
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout make_mo_layout() {
    GraphicsLayout l;
    l.width = 16;
    l.height = 8;
    l.total = 16384;
    l.planes = 4;
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p;
    // A 16-pixel row needs 64 bits, 32 from each half of the region. The half starts at byte
    // 0x80000, which is also 16384 objects of 32 bytes.
    constexpr uint32_t H = 0x400000;  // bits: the second half of the region
    // Each step takes two pixels from the upper half, then two from the lower. For g = 1, pixels 4
    // to 7 come from bits H + 8, H + 12, 8 and 12.
    for (uint32_t g = 0; g < 4; g++) {
        l.xoffset[4 * g + 0] = H + 8 * g;
        l.xoffset[4 * g + 1] = H + 8 * g + 4;
        l.xoffset[4 * g + 2] = 8 * g;
        l.xoffset[4 * g + 3] = 8 * g + 4;
    }
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * 32;
    l.charincrement = 256;
    return l;
}

constexpr GraphicsLayout pf_layout = make_pf_layout();
constexpr GraphicsLayout mo_layout = make_mo_layout();

// Sixteen colour codes of 16 pens each: objects use entries 0 to 255 and the playfield 256 to 511,
// together the 512 colours of the machine.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &pf_layout, 256, 16},
    {int(MEMREGION_GFX2), 0, &mo_layout, 0, 16},
    {},
};

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 7159090, main_readmem, main_writemem, nullptr, nullptr,
                       blstroid_vblank_gen, 1, nullptr, 0, nullptr};
    // The sound CPU has no vblank interrupt; its interrupt comes from the timed generator, every
    // ATARIJSA_IRQ_PERIOD_NS.
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, ATARIJSA_CPU_CLOCK, atarijsa_readmem_speech,
                       atarijsa_writemem_speech, nullptr, nullptr, nullptr, 0, atari_6502_irq_gen,
                       ATARIJSA_IRQ_PERIOD_NS, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = blstroid_machine_start;
    m.screen_width = 640;
    m.screen_height = 240;
    m.visible_area = {0, 639, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 512;
    m.color_table_len = 512;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE | VIDEO_WIDE_UI_FONT;
    m.vh_start = blstroid_video_start;
    m.vh_stop = blstroid_video_stop;
    m.vh_update = blstroid_video_update;
    m.sound_attributes = SOUND_STEREO;
    m.sound[0] = SoundSlot{SOUND_YM2151, &atarijsa_ym2151_stereo};
    m.nvram_handler = atari_nvram_handler;
    return m;
}

using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2;

// Has no mask of its own: it adds sensitivity and key step to the dial entry before it, so it must
// directly follow that entry.
constexpr InputPortTemplate analog(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

// The order fixes the port numbers used elsewhere: 0 and 1 are the dials, 2 the status word, 3 the
// second player's buttons, 4 the coins.
const InputPortTemplate input_ports_blstroid[] = {
    PORT_START, bit(0x00FF, 0x0000, IPT_DIAL), analog(60, 10), bit(0xFF00, 0xFF00, IPT_UNUSED),
    PORT_START, bit(0x00FF, 0x0000, IPT_DIAL | P2), analog(60, 10), bit(0xFF00, 0xFF00, IPT_UNUSED),
    PORT_START, bit(0x0001, 0x0001, IPT_BUTTON1), bit(0x0002, 0x0002, IPT_BUTTON2),
    bit(0x0004, 0x0004, IPT_BUTTON3), bit(0x0008, 0x0008, IPT_BUTTON4), bit(0x0010, 0x0000, IPT_UNUSED),
    bit(0x0020, 0x0000, IPT_VBLANK), bit(0x0040, 0x0040, IPT_UNUSED),
    label(0x0080, 0x0080, "Service Mode", IPF_TOGGLE_ON_PRESS), keys(KEYCODE_F2), choice(0x0080, "Off"),
    choice(0x0000, "On"), bit(0xFF00, 0xFF00, IPT_UNUSED),
    PORT_START, bit(0x0001, 0x0001, IPT_BUTTON1 | P2), bit(0x0002, 0x0002, IPT_BUTTON2 | P2),
    bit(0x0004, 0x0004, IPT_BUTTON3 | P2), bit(0x0008, 0x0008, IPT_BUTTON4 | P2), bit(0xFFF0, 0xFFF0, IPT_UNUSED),
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_COIN3),
    bit(0x38, 0x00, IPT_UNUSED), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x00, IPT_UNUSED),
    LIST_END};

// ROM lists: files named by region, no known CRC.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// n becomes both text and number, so it must be a plain literal: B_MO(g, 10) loads the file ending
// in ".8a.10" at 0xA0000.
#define B_MO(g, n) ROM_LOAD(g ".8a." #n, 0x10000 * (n), 0x10000, 0)
// g must be a string literal, as it is joined to the suffixes. Program ROMs load in pairs on even
// and odd bytes, each pair filling 0x20000. The sound ROM is split: its first 0x4000 bytes go to
// 0x10000, the other 0xC000 to 0x4000 and up.
#define BLSTROID_ROMS(g)                                                                                      \
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x10000 | ALT, 0),                      \
        ROM_LOAD(g ".81.1", 0x00001, 0x10000 | ALT, 0), ROM_LOAD(g ".81.2", 0x20000, 0x10000 | ALT, 0),         \
        ROM_LOAD(g ".81.3", 0x20001, 0x10000 | ALT, 0), ROM_REGION(0x14000, MEMREGION_CPU2),                    \
        ROM_LOAD(g ".82.0", 0x10000, 0x4000, 0), ROM_CONTINUE(0x4000, 0xC000),                                  \
        ROM_REGION(0x40000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x00000, 0x10000, 0),     \
        ROM_LOAD(g ".89.1", 0x10000, 0x10000, 0), ROM_LOAD(g ".89.2", 0x20000, 0x10000, 0),                      \
        ROM_LOAD(g ".89.3", 0x30000, 0x10000, 0), ROM_REGION(0x100000, MEMREGION_GFX2 | MEMREGION_DISPOSE),    \
        B_MO(g, 0), B_MO(g, 1), B_MO(g, 2), B_MO(g, 3), B_MO(g, 4), B_MO(g, 5), B_MO(g, 6), B_MO(g, 7),        \
        B_MO(g, 8), B_MO(g, 9), B_MO(g, 10), B_MO(g, 11), B_MO(g, 12), B_MO(g, 13), B_MO(g, 14), B_MO(g, 15),  \
        ROM_LIST_END()

const RomModule rom_blstroid[] = {BLSTROID_ROMS("blstroid")};
const RomModule rom_blstroi2[] = {BLSTROID_ROMS("blstroi2")};
#undef BLSTROID_ROMS
#undef B_MO

void blstroid_game_init() {
    atari_eeprom_default = nullptr;
    // The arguments match this file's tables: CPU slot 1, coin port 4, and port 2 with mask 0x80
    // for Service Mode. Move one of those and this call must follow.
    atarijsa_init(1, 4, 2, 0x80);
    atari_6502_speedup_init(1, 0x4157, 0x416F);
    atari_show_sound_warning();
}

}  // namespace

// Bit 15 of the word in column 40 of the band's playfield row asks for an
// interrupt one line long.
void blstroid_scanline_tick(int32_t scanline) {
    // Comes before the early returns, so objects are captured on every tick, whether or not an
    // interrupt is asked for.
    blstroid_mo_capture(scanline);
    const uint32_t offset = uint32_t(scanline / 8) * 128 + 80;
    // Rows 0 to 31 fit in the 0x1000 bytes; row 32 would give 4176 and is refused. The sign test
    // is needed too, since lines -1 to -7 divide to row 0 and would pass the offset test.
    if (!blstroid_pf_ram || scanline < 0 || offset >= 0x1000) return;
    uint16_t word = 0;
    std::memcpy(&word, blstroid_pf_ram + offset, 2);
    if (!(word & 0x8000)) return;
    atari_scanline_int_gen(0);
    atari_update_interrupts(0);
    // One line later the request is withdrawn, well before the next tick 8 lines on.
    timer_arm_once(scanline_duration(), 0, blstroid_scanline_int_end);
}

int32_t blstroid_irq_level() { return irq_level; }

MachineDescription machine_blstroid = make_machine();
// The list itself is local to this file; this pointer gives other files access to it.
const InputPortTemplate* const blstroid_input_list = input_ports_blstroid;

// A const object at namespace scope is local to its file by default, so extern is needed for other
// files to link to this entry.
extern const GameEntry driver_blstroid = {"blstroid", &driver_root, "blstroid", "Blasteroids (version 4)", "1987",
                                          "Atari Games", &machine_blstroid, input_ports_blstroid,
                                          blstroid_game_init, rom_blstroid, 0};
extern const GameEntry driver_blstroi2 = {"blstroid", &driver_blstroid, "blstroi2", "Blasteroids (version 2)",
                                          "1987", "Atari Games", &machine_blstroid, input_ports_blstroid,
                                          blstroid_game_init, rom_blstroi2, 0};
