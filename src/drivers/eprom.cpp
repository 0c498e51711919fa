// Escape board: two 68000s at 7.16 MHz sharing 64 KB of RAM (bank 1 in both
// maps: one memory) and a synchronisation word, the JSA I sound board with a
// YM2151 and a TMS5220, an EEPROM, two analog sticks through a multiplexed
// converter, 336 x 240.
#include "drivers/eprom.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "boardsound/atarijsa.h"
#include "boardvideo/eprom.h"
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
#include "video/paletteram.h"

namespace {

// Wires two 68000s, a 6502 sound processor and the video code into one machine. The first 68000
// owns the picture memory, palette and EEPROM; the second has a smaller map and works through the
// shared RAM and the synchronisation word. Video and sound events set flags in the shared Atari
// code, and eprom_interrupt_update turns those flags into interrupt lines. eprom_game_init
// prepares the loaded ROMs once, while eprom_machine_start restores the running state on each
// start.
int32_t irq_level = 0;
uint16_t sync_word = 0;
// Counts writes that changed the upper byte of the sync word. eprom_machine_start does not clear
// it, so compare differences and not absolute values.
int32_t sync_holds = 0;
uint32_t adc_select = 0;  // from program start; no reset restores it
uint8_t shared_ram[0x10000];  // bank 1 of both 68000s

// Recomputes the lines from the two flags, so it can be called after any change to either. Video
// alone gives level 4; sound gives 6, and both together still give 6, as 4 | 6 = 6. The second
// 68000 gets the video interrupt only.
void eprom_interrupt_update(int32_t) {
    int32_t level = 0;
    if (atari_video_int_state) level = 4;
    if (atari_sound_int_state) level |= 6;
    irq_level = level;
    if (level) drive_irq_line(0, level, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
    if (atari_video_int_state) drive_irq_line(1, 4, LINE_ASSERT);
    else drive_irq_line(1, 7, LINE_CLEAR);
}

// Returns the result of interrupt_gen_none so that the frame's interrupt comes only through the
// video flag and eprom_interrupt_update, which serves both 68000s. That is why the second one's
// slot has no generator of its own.
int32_t eprom_vblank_gen() {
    atari_video_int_gen();
    return interrupt_gen_none();
}

uint32_t eprom_sync_r(uint32_t) { return sync_word; }

// The ready flags flip bits that rest at 1, so a waiting byte reads as 0, and bit 4 rests at 0 and
// reads as 1. With the port at its defaults, 0xFFEE, the result is 0xFFFE; a waiting sound reply
// makes it 0xFFFA.
uint32_t eprom_status_input_r(uint32_t) {
    uint32_t v = read_input_port(1) & 0xFFFF;
    if (atari_sound_to_main_ready) v ^= 4;
    if (atari_main_to_sound_ready) v ^= 8;
    return v ^ 0x10;
}

// Bank 1 must point at shared_ram before either 68000 touches it, since both maps reach it through
// that bank. The interrupt reset registers eprom_interrupt_update as the callback, and the
// scanline timer is set to 8 lines.
void eprom_machine_start() {
    irq_level = 0;
    sync_word = 0;
    std::memset(shared_ram, 0, sizeof shared_ram);
    set_memory_bank(1, shared_ram);
    atari_eeprom_reset();
    atari_interrupt_reset(eprom_interrupt_update);
    atari_scanline_timer_reset(eprom_scanline_tick, 8);
    atarijsa_reset();
}

// The sync word's address lies inside the shared RAM range, so its entry stands ahead of the wide
// one; keep that order in all four maps. Playfield memory reads through banks, while its writes go
// to handlers.
const ReadRange main_readmem[] = {
    {0x000000, 0x09FFFF, MAP_ROM},
    {0x0E0000, 0x0E0FFF, atari_eeprom_r},
    {0x16CC00, 0x16CC01, eprom_sync_r},
    {0x160000, 0x16FFFF, MAP_BANK1},
    {0x260000, 0x26000F, read_input_port_0_r},
    {0x260010, 0x26001F, eprom_status_input_r},
    {0x260020, 0x26002F, eprom_adc_r},
    {0x260030, 0x260031, atari_sound_r},
    {0x3E0000, 0x3E0FFF, read_palette_ram_word_r},
    {0x3F0000, 0x3F1FFF, MAP_BANK2},
    {0x3F2000, 0x3F3FFF, MAP_BANK3},
    {0x3F4000, 0x3F4FFF, MAP_BANK4},
    {0x3F5000, 0x3F7FFF, MAP_BANK5},
    {0x3F8000, 0x3F9FFF, MAP_BANK6},
    {},
};

// The EEPROM has a separate enable range at 0x1F0000. The palette's 0x1000 bytes make 2048
// two-byte colours, equal to total_colors.
const WriteRange main_writemem[] = {
    {0x000000, 0x09FFFF, MAP_ROM},
    {0x0E0000, 0x0E0FFF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0x16CC00, 0x16CC01, eprom_sync_w},
    {0x160000, 0x16FFFF, MAP_BANK1},
    {0x1F0000, 0x1FFFFF, atari_eeprom_enable_w},
    {0x2E0000, 0x2E0001, watchdog_kick_w},
    {0x360000, 0x360001, atari_video_int_ack_w},
    {0x360010, 0x360011, eprom_cpu1_reset_w},
    {0x360020, 0x360021, atari_sound_reset_w},
    {0x360030, 0x360031, atari_sound_w},
    {0x3E0000, 0x3E0FFF, palette_ram_irgb_word_w, &palette_ram},
    {0x3F0000, 0x3F1FFF, eprom_pf_code_w, &eprom_pf_code_ram},
    {0x3F2000, 0x3F3FFF, MAP_BANK3, &eprom_mo_ram},
    {0x3F4000, 0x3F4FFF, MAP_BANK4, &eprom_alpha_ram},
    {0x3F5000, 0x3F7FFF, MAP_BANK5},
    {0x3F8000, 0x3F9FFF, eprom_pf_color_w, &eprom_pf_color_ram},
    {},
};

// No EEPROM, palette or picture memory appears here, so anything this processor wants shown must
// pass through the shared RAM.
const ReadRange extra_readmem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x16CC00, 0x16CC01, eprom_sync_r},
    {0x160000, 0x16FFFF, MAP_BANK1},
    {0x260000, 0x26000F, read_input_port_0_r},
    {0x260010, 0x26001F, eprom_status_input_r},
    {0x260020, 0x26002F, eprom_adc_r},
    {0x260030, 0x260031, atari_sound_r},
    {},
};

const WriteRange extra_writemem[] = {
    {0x000000, 0x07FFFF, MAP_ROM},
    {0x16CC00, 0x16CC01, eprom_sync_w},
    {0x160000, 0x16FFFF, MAP_BANK1},
    {0x360000, 0x360001, atari_video_int_ack_w},
    {0x360010, 0x360011, eprom_cpu1_reset_w},
    {0x360020, 0x360021, atari_sound_reset_w},
    {0x360030, 0x360031, atari_sound_w},
    {},
};

constexpr GraphicsLayout make_tile_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 32768;
    l.planes = 4;
    // Each plane has its own quarter of GFX1. A tile takes 8 bytes a plane, so 32768 tiles fill
    // 0x40000 bytes, and four planes fill the 0x100000 bytes of the region.
    for (uint32_t p = 0; p < 4; p++) l.planeoffset[p] = p * 0x40000 * 8;
    for (uint32_t x = 0; x < 8; x++) l.xoffset[x] = x;
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * 8;
    l.charincrement = 64;
    return l;
}

constexpr GraphicsLayout make_alpha_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 1024;
    l.planes = 2;
    l.planeoffset[0] = 0;
    l.planeoffset[1] = 4;
    // Each byte holds four pixels, one plane in each nibble, so pixels 4 to 7 come from the next
    // byte. At 16 bytes a character, 1024 characters fill the 0x4000 bytes of GFX2.
    for (uint32_t x = 0; x < 4; x++) {
        l.xoffset[x] = x;
        l.xoffset[x + 4] = x + 8;
    }
    for (uint32_t y = 0; y < 8; y++) l.yoffset[y] = y * 16;
    l.charincrement = 128;
    return l;
}

constexpr GraphicsLayout tile_layout = make_tile_layout();
constexpr GraphicsLayout alpha_layout = make_alpha_layout();

// The 64 two-plane sets take colours 0 to 255 and the 32 four-plane sets take 256 to 767, so the
// two do not overlap.
const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &tile_layout, 256, 32},
    {int(MEMREGION_GFX2), 0, &alpha_layout, 0, 64},
    {},
};

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 7159090, main_readmem, main_writemem, nullptr, nullptr,
                       eprom_vblank_gen, 1, nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M68000, 7159090, extra_readmem, extra_writemem, nullptr, nullptr,
                       interrupt_gen_none, 1, nullptr, 0, nullptr};
    // The 6502 has no frame interrupt; its generator runs on a period in nanoseconds instead.
    m.cpu[2] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, ATARIJSA_CPU_CLOCK, atarijsa_readmem_speech,
                       atarijsa_writemem_speech, nullptr, nullptr, nullptr, 0, atari_6502_irq_gen,
                       ATARIJSA_IRQ_PERIOD_NS, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    // Ten slices a frame is coarse for two processors that wait on each other, and eprom_sync_w
    // makes up for it by ending a slice early.
    m.cpu_slices_per_frame = 10;
    m.init_machine = eprom_machine_start;
    m.screen_width = 336;
    m.screen_height = 240;
    m.visible_area = {0, 335, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_MODIFIES_PALETTE;
    m.vh_start = eprom_video_start;
    m.vh_stop = eprom_video_stop;
    m.vh_update = eprom_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2151, &atarijsa_ym2151_mono};
    m.sound[1] = SoundSlot{SOUND_TMS5220, &atarijsa_tms5220};
    m.nvram_handler = atari_nvram_handler;
    return m;
}

using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2, REVERSE = IPF_REVERSE_DIRECTION;

// Reuses the mask and default fields as minimum and maximum, so it must directly follow the analog
// entry it limits. The range 0x10 to 0xF0 leaves 0x70 on either side of the centre, 0x80.
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t step) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

// The order sets the port numbers: eprom_adc_r reads 2 to 5 as player 1 Y and X, then player 2 Y
// and X. Start and button 2 share bit 0x0100 for each player, so either one pulls it low.
const InputPortTemplate input_ports_eprom[] = {
    PORT_START, bit(0x00FF, 0x00FF, IPT_UNUSED), bit(0x0100, 0x0100, IPT_START1),
    bit(0x0100, 0x0100, IPT_BUTTON2), bit(0x0200, 0x0200, IPT_BUTTON1), bit(0x0400, 0x0400, IPT_UNUSED),
    bit(0x0800, 0x0800, IPT_BUTTON3), bit(0xF000, 0xF000, IPT_UNUSED),
    PORT_START, bit(0x0001, 0x0000, IPT_VBLANK), label(0x0002, 0x0002, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2), choice(0x0002, "Off"), choice(0x0000, "On"), bit(0x000C, 0x000C, IPT_UNUSED),
    bit(0x0010, 0x0000, IPT_UNUSED), bit(0x00E0, 0x00E0, IPT_UNUSED), bit(0x0100, 0x0100, IPT_START2),
    bit(0x0100, 0x0100, IPT_BUTTON2 | P2), bit(0x0200, 0x0200, IPT_BUTTON1 | P2), bit(0x0400, 0x0400, IPT_UNUSED),
    bit(0x0800, 0x0800, IPT_BUTTON3 | P2), bit(0xF000, 0xF000, IPT_UNUSED),
    PORT_START, bit(0x00FF, 0x0080, IPT_AD_STICK_Y), analog_range(0x10, 0xF0, 100, 10),
    PORT_START, bit(0x00FF, 0x0080, IPT_AD_STICK_X | REVERSE), analog_range(0x10, 0xF0, 100, 10),
    PORT_START, bit(0x00FF, 0x0080, IPT_AD_STICK_Y | P2), analog_range(0x10, 0xF0, 100, 10),
    PORT_START, bit(0x00FF, 0x0080, IPT_AD_STICK_X | REVERSE | P2), analog_range(0x10, 0xF0, 100, 10),
    PORT_START, bit(0x01, 0x00, IPT_COIN1), bit(0x02, 0x00, IPT_COIN2), bit(0x04, 0x00, IPT_COIN3),
    bit(0x38, 0x00, IPT_UNUSED), bit(0x40, 0x40, IPT_UNUSED), bit(0x80, 0x00, IPT_UNUSED),
    LIST_END};

// ROM lists: files named by region, no known CRC.
constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
// The first file fills even addresses and the second odd ones, the high and low bytes of the
// 68000's big-endian words. Two files of 0x10000 cover 0x20000 bytes.
#define E_PAIR(g, r, a, b, at) ROM_LOAD(g r #a, (at), 0x10000 | ALT, 0), ROM_LOAD(g r #b, (at) + 1, 0x10000 | ALT, 0)
#define E_TILE(g, n) ROM_LOAD(g ".89." #n, 0x10000 * (n), 0x10000, 0)
// The second 68000's own files fill just the first 0x20000 bytes of its region; eprom_fix_roms
// supplies the top. The sound file puts its first 0x4000 bytes at 0x10000 and the other 0xC000 at
// 0x4000. The list ends here, so this goes last.
#define E_REST(g)                                                                                             \
    ROM_REGION(0x80000, MEMREGION_CPU2), E_PAIR(g, ".82.", 0, 1, 0x00000), ROM_REGION(0x14000, MEMREGION_CPU3), \
        ROM_LOAD(g ".83.0", 0x10000, 0x4000, 0), ROM_CONTINUE(0x4000, 0xC000),                                 \
        ROM_REGION(0x100000, MEMREGION_GFX1 | MEMREGION_DISPOSE), E_TILE(g, 0), E_TILE(g, 1), E_TILE(g, 2),    \
        E_TILE(g, 3), E_TILE(g, 4), E_TILE(g, 5), E_TILE(g, 6), E_TILE(g, 7), E_TILE(g, 8), E_TILE(g, 9),       \
        E_TILE(g, 10), E_TILE(g, 11), E_TILE(g, 12), E_TILE(g, 13), E_TILE(g, 14), E_TILE(g, 15),              \
        ROM_REGION(0x4000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(g ".8a.0", 0x0000, 0x4000, 0), ROM_LIST_END()

const RomModule rom_eprom[] = {ROM_REGION(0xA0000, MEMREGION_CPU1),
                               E_PAIR("eprom", ".81.", 0, 1, 0x00000),
                               E_PAIR("eprom", ".81.", 2, 3, 0x20000),
                               E_PAIR("eprom", ".81.", 4, 5, 0x40000),
                               E_PAIR("eprom", ".81.", 6, 7, 0x60000),
                               E_REST("eprom")};
// This set has a fifth program pair at 0x80000, which fills the main ROM range up to 0x9FFFF.
const RomModule rom_eprom2[] = {ROM_REGION(0xA0000, MEMREGION_CPU1),
                                E_PAIR("eprom2", ".81.", 0, 1, 0x00000),
                                E_PAIR("eprom2", ".81.", 2, 3, 0x20000),
                                E_PAIR("eprom2", ".81.", 4, 5, 0x40000),
                                E_PAIR("eprom2", ".81.", 6, 7, 0x60000),
                                E_PAIR("eprom2", ".81.", 8, 9, 0x80000),
                                E_REST("eprom2")};
#undef E_REST
#undef E_TILE
#undef E_PAIR

// The tile ROMs are stored complemented; the second 68000 runs the top
// 128 KB of the first one's program as its own.
void eprom_fix_roms() {
    uint8_t* gfx = memory_region_base(MEMREGION_GFX1);
    const int32_t size = memory_region_size(MEMREGION_GFX1);
    // A second pass would undo the first, so this may run just once for each load, and before the
    // tiles are decoded. A missing region skips the loop.
    for (int32_t i = 0; gfx && i < size; i++) gfx[i] = uint8_t(~gfx[i]);
    uint8_t* main_rom = memory_region_base(MEMREGION_CPU1);
    uint8_t* extra_rom = memory_region_base(MEMREGION_CPU2);
    // The copy ends at 0x60000 + 0x20000 = 0x80000, so both regions must reach that size;
    // otherwise nothing is copied.
    if (main_rom && extra_rom && memory_region_size(MEMREGION_CPU1) >= 0x80000 &&
        memory_region_size(MEMREGION_CPU2) >= 0x80000)
        std::memcpy(extra_rom + 0x60000, main_rom + 0x60000, 0x20000);
}

void eprom_game_init() {
    atari_eeprom_default = nullptr;
    atarijsa_init(2, 6, 1, 2);
    atari_6502_speedup_init(2, 0x4158, 0x4170);
    atari_show_sound_warning();
    eprom_fix_roms();
}

}  // namespace

// Each read returns the channel the previous read selected.
uint32_t eprom_adc_r(uint32_t offset) {
    // Offsets 0, 2, 4 and 6 select ports 2, 3, 4 and 5, and offset 8 wraps to port 2. After a read
    // at offset 2, a read at offset 4 returns port 3. The value is fetched before the selection
    // changes. Both 68000s share the one selection.
    const uint32_t v = read_input_port(int32_t(2 + ((adc_select / 2) & 3)));
    adc_select = offset;
    return v;
}

// The selection outlives a machine start, so a test would otherwise begin with the channel left by
// an earlier one.
void eprom_reset_adc_for_tests() { adc_select = 0; }

// A write that keeps the low byte (a high-byte write) is ignored.
void eprom_cpu1_reset_w(uint32_t, uint32_t data) {
    // The upper 16 bits of data mark the bits a write leaves alone. Past this test, bit 0 set lets
    // the second 68000 run and bit 0 clear holds it in reset.
    if (data & 0x00FF0000) return;
    drive_reset_line(1, (data & 1) ? LINE_CLEAR : LINE_ASSERT);
}

// A change of the upper byte ends the writer's slice so that the other
// 68000 sees it at once.
void eprom_sync_w(uint32_t, uint32_t data) {
    const uint16_t old = sync_word;
    const uint16_t keep = uint16_t(data >> 16);
    // Merges the written bits with the kept ones: old 0x1234 and data 0x00FF5600 give 0x0034 |
    // 0x5600 = 0x5634. The upper byte went from 0x12 to 0x56, so the slice ends.
    sync_word = uint16_t((old & keep) | (data & ~keep & 0xFFFFu));
    if ((old ^ sync_word) & 0xFF00) {
        sync_holds++;
        // A negative active_cpu means there is no running slice to end; the change is still stored
        // and counted.
        if (active_cpu >= 0) hold_active_cpu_for_timeslice();
    }
}

int32_t eprom_sync_holds() { return sync_holds; }
// Reports the first 68000's level only: 0, 4 or 6.
int32_t eprom_irq_level() { return irq_level; }

MachineDescription machine_eprom = make_machine();
const InputPortTemplate* const eprom_input_list = input_ports_eprom;

extern const GameEntry driver_eprom = {"eprom", &driver_root, "eprom",
                                       "Escape from the Planet of the Robot Monsters (set 1)", "1989", "Atari Games",
                                       &machine_eprom, input_ports_eprom, eprom_game_init, rom_eprom, 0};
// Shares machine, inputs and setup with set 1, so a change to any of them affects both sets.
extern const GameEntry driver_eprom2 = {"eprom", &driver_eprom, "eprom2",
                                        "Escape from the Planet of the Robot Monsters (set 2)", "1989", "Atari Games",
                                        &machine_eprom, input_ports_eprom, eprom_game_init, rom_eprom2, 0};
