// Off the Wall board: one 68000 at 7.16 MHz, the JSA board with a YM2151
// only, the playfield and objects of boardvideo/offtwall, an EEPROM. Three
// reads that the game's program depends on are answered here: the window's
// rotation is chosen by reading a range of program ROM, the object list is
// filled up when two known instructions read its count, and a status word
// reads bit 8 set for the instructions of one code range.
//
// Design note: the game reads a 32-bit reply through window offsets 0x6000
// and 0x6002 from instructions at 0x37001 and above; how the board derives it
// from the 32-bit value at 3FD210 is not known. The value is returned as
// stored (high word at 0x6000), and both entries carry the not-working flag.
//
// No checksums are known for these files; the loader checks names and lengths.
#include "drivers/offtwall.h"

#include <cstring>

#include "boardlogic/atari_support.h"
#include "boardsound/atarijsa.h"
#include "boardvideo/offtwall.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/m68000/m68000.h"
#include "video/gfxdecode.h"

namespace {

int32_t rom_bank = 0;
uint32_t bankswitch_start = 0;  // the game's bank-select range
uint32_t status_offset = 0;     // the status word within the RAM at 3FD400
uint8_t* work_ram = nullptr;    // 3FD400-3FFFFF
constexpr uint32_t WORK_BASE = 0x3FD400, COUNT_WORD = 0x3FDE42;

uint16_t load(const uint8_t* p, uint32_t at) {
    uint16_t v = 0xFFFF;
    if (p) std::memcpy(&v, p + at, 2);
    return v;
}
void put(uint8_t* p, uint32_t at, uint16_t v) { std::memcpy(p + at, &v, 2); }

uint16_t program_word(uint32_t address) {
    const uint8_t* rom = memory_region_base(MEMREGION_CPU1);
    const int32_t size = memory_region_size(MEMREGION_CPU1);
    if (!rom || int64_t(address) + 2 > size) return 0xFFFF;
    return load(rom, address & ~1u);
}

uint32_t executing_pc() { return m68000_core_get_prev_pc(); }

uint32_t offtwall_bankrom_r(uint32_t offset) {
    const uint32_t pc = executing_pc();
    logerror("%06X: %04X\n", pc, offset);
    if ((offset == 0x6000 || offset == 0x6002) && pc >= 0x37001 && offtwall_mo_ram)
        return load(offtwall_mo_ram, 0x210 + (offset - 0x6000));
    return program_word(0x38000 + ((uint32_t(rom_bank) + offset) & 0x7FFF));
}

uint32_t offtwall_bankswitch_r(uint32_t offset) {
    rom_bank = int32_t((offset / 2) & 3) * 0x2000;
    logerror("Bankswitch index %d -> %04X\n", int((offset / 2) & 3), rom_bank);
    return program_word(bankswitch_start + offset);
}

// The count word's high byte counts 8-byte entries starting 0x200 bytes
// below it; when the two known instructions read it, the list is filled up
// until its heights (bits 4-6 of word 1, plus 1) sum to 39 or more.
uint32_t offtwall_spritecache_count_r(uint32_t) {
    const uint32_t count_at = COUNT_WORD - WORK_BASE, list_at = count_at - 0x200;
    if (!work_ram) return 0xFFFF;
    const uint32_t pc = executing_pc();
    if (pc == 0x99F8 || pc == 0x9992) {
        uint16_t count = load(work_ram, count_at);
        uint32_t n = count >> 8;
        int32_t sum = 0;
        for (uint32_t i = 0; i < n; i++) sum += ((load(work_ram, list_at + 8 * i + 2) >> 4) & 7) + 1;
        while (sum < 39 && n < 255) {
            const uint32_t e = list_at + 8 * n;
            put(work_ram, e, 0xA800);
            put(work_ram, e + 2, 0x7870);
            put(work_ram, e + 4, 0);
            sum += 8;
            n++;
        }
        count = uint16_t((count & 0xFF) | (n << 8));
        put(work_ram, count_at, count);
    }
    return load(work_ram, count_at);
}

uint32_t offtwall_unknown_verify_r(uint32_t) {
    const uint32_t pc = executing_pc();
    uint32_t v = load(work_ram, status_offset);
    if (pc >= 0x5C5E && pc <= 0xC432) v |= 0x100;
    return v;
}

uint32_t offtwall_special_port3_r(uint32_t) {
    uint32_t v = read_input_port(3);
    if (atari_main_to_sound_ready) v ^= 0x20;
    return v;
}

void offtwall_sound_control_w(uint32_t, uint32_t data) {
    logerror("sound control = %04X\n", data & 0xFFFF);
    if (data & 0x00FF0000u) return;  // the low byte was not written
    if (!(data & 0x10)) {
        drive_reset_line(1, LINE_ASSERT);
        atarijsa_reset();
    } else {
        drive_reset_line(1, LINE_CLEAR);
    }
}

void offtwall_update_interrupts(int32_t) {
    int32_t level = 0;
    if (atari_scanline_int_state) level = 4;
    if (atari_sound_int_state) level = 6;
    if (level) drive_irq_line(0, level, LINE_ASSERT);
    else drive_irq_line(0, 7, LINE_CLEAR);
}

void offtwall_machine_init() {
    atari_eeprom_reset();
    atari_video_control_reset();
    atari_interrupt_reset(offtwall_update_interrupts);
    atari_scanline_timer_reset(offtwall_scanline_update, 8);
    atarijsa_reset();
}

const ReadRange main_readmem[] = {
    {0x000000, 0x037FFF, MAP_ROM},
    {0x038000, 0x03FFFF, offtwall_bankrom_r},
    {0x120000, 0x120FFF, atari_eeprom_r},
    {0x260000, 0x260001, read_input_port_0_r},
    {0x260002, 0x260003, read_input_port_1_r},
    {0x260010, 0x260011, offtwall_special_port3_r},
    {0x260012, 0x260013, read_input_port_4_r},
    {0x260020, 0x260021, read_input_port_5_r},
    {0x260022, 0x260023, read_input_port_6_r},
    {0x260024, 0x260025, read_input_port_7_r},
    {0x260030, 0x260031, atari_sound_r},
    {0x3E0000, 0x3E0FFF, MAP_BANK1},
    {0x3EFFC0, 0x3EFFFF, video_control_r},
    {0x3F4000, 0x3F7FFF, MAP_BANK3},
    {0x3F8000, 0x3FCFFF, MAP_BANK4},
    {0x3FD000, 0x3FD3FF, MAP_BANK5},
    {0x3FD400, 0x3FFFFF, MAP_BANK6},
    {},
};

const WriteRange main_writemem[] = {
    {0x000000, 0x037FFF, MAP_ROM},
    {0x038000, 0x03FFFF, MAP_ROM},
    {0x120000, 0x120FFF, atari_eeprom_w, &atari_eeprom, &atari_eeprom_size},
    {0x260040, 0x260041, atari_sound_w},
    {0x260050, 0x260051, offtwall_sound_control_w},
    {0x260060, 0x260061, atari_eeprom_enable_w},
    {0x2A0000, 0x2A0001, watchdog_kick_w},
    {0x3E0000, 0x3E0FFF, atari_rgb666_palette_w, &atari_paletteram},
    {0x3EFFC0, 0x3EFFFF, video_control_w},
    {0x3F4000, 0x3F7FFF, offtwall_pfram_w, &offtwall_pf_ram},
    {0x3F8000, 0x3FCFFF, MAP_BANK4},
    {0x3FD000, 0x3FD3FF, MAP_BANK5, &offtwall_mo_ram},
    {0x3FD400, 0x3FFFFF, MAP_BANK6, &work_ram},
    {},
};

constexpr GraphicsLayout make_tile_layout() {
    GraphicsLayout l;
    l.width = 8;
    l.height = 8;
    l.total = 24576;
    l.planes = 4;
    l.planeoffset[0] = 0x300000;
    l.planeoffset[1] = 0x300004;
    l.planeoffset[2] = 0;
    l.planeoffset[3] = 4;
    for (uint32_t i = 0; i < 4; i++) {
        l.xoffset[i] = i;
        l.xoffset[i + 4] = i + 8;
    }
    for (uint32_t i = 0; i < 8; i++) l.yoffset[i] = i * 16;
    l.charincrement = 128;
    return l;
}
constexpr GraphicsLayout tile_layout = make_tile_layout();

const GraphicsDecodeEntry gfxdecodeinfo[] = {
    {int(MEMREGION_GFX1), 0, &tile_layout, 256, 32},
    {},
};

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 7159090, main_readmem, main_writemem, nullptr, nullptr, interrupt_gen_none, 1,
                       nullptr, 0, nullptr};
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, ATARIJSA_CPU_CLOCK, atarijsa_readmem_banked_adpcm,
                       atarijsa_writemem_banked_adpcm, nullptr, nullptr, nullptr, 0, atari_6502_irq_gen,
                       ATARIJSA_IRQ_PERIOD_NS, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 1;
    m.init_machine = offtwall_machine_init;
    m.screen_width = 336;
    m.screen_height = 240;
    m.visible_area = {0, 335, 0, 239};
    m.gfxdecodeinfo = gfxdecodeinfo;
    m.total_colors = 2048;
    m.color_table_len = 2048;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = offtwall_video_start;
    m.vh_stop = offtwall_video_stop;
    m.vh_update = offtwall_video_update;
    m.sound[0] = SoundSlot{SOUND_YM2151, &atarijsa_ym2151_mono};
    m.nvram_handler = atari_nvram_handler;
    return m;
}

using namespace port_templates;
constexpr uint32_t P2 = IPF_PLAYER2, P3 = IPF_PLAYER3;

constexpr InputPortTemplate lo(uint16_t mask, uint32_t type, const char* name = IP_NAME_DEFAULT) {
    return bit(mask, mask, type, name);
}
constexpr InputPortTemplate analog_range(uint16_t min, uint16_t max, uint32_t sensitivity, uint32_t speed) {
    return {min, max, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(speed), nullptr};
}

// One player's byte (shifted by `s`): button 4, the start and button 1 on
// one bit, buttons 2-3, then right, left, down, up.
#define PLAYER(s, start, player)                                                                              \
    lo(0x01 << (s), IPT_BUTTON4 | (player)), lo(0x02 << (s), (start)),                                        \
        lo(0x02 << (s), IPT_BUTTON1 | (player)),                                                              \
        lo(0x04 << (s), IPT_BUTTON2 | (player)), lo(0x08 << (s), IPT_BUTTON3 | (player)),                     \
        lo(0x10 << (s), IPT_JOYSTICK_RIGHT | (player)), lo(0x20 << (s), IPT_JOYSTICK_LEFT | (player)),        \
        lo(0x40 << (s), IPT_JOYSTICK_DOWN | (player)), lo(0x80 << (s), IPT_JOYSTICK_UP | (player))
#define DIAL(type) PORT_START, bit(0x00FF, 0x0000, type), analog_range(0x00, 0x00, 50, 10)

const InputPortTemplate input_ports_offtwall[] = {
    PORT_START, PLAYER(0, IPT_START2, P2), PLAYER(8, IPT_START1, 0),
    PORT_START, lo(0x00FF, IPT_UNUSED), PLAYER(8, IPT_START3, P3),
    PORT_START, lo(0x0001, IPT_COIN2), lo(0x0002, IPT_COIN1), lo(0x0004, IPT_TILT), lo(0x0008, IPT_SERVICE),
    bit(0x00F0, 0x0000, IPT_UNUSED), lo(0xFF00, IPT_UNUSED),
    PORT_START, lo(0x0001, IPT_UNUSED), label(0x0002, 0x0000, "Controls"), choice(0x0000, "Whirly-gigs"),
    choice(0x0002, "Joysticks"), lo(0x003C, IPT_UNUSED), label(0x0040, 0x0040, "Service Mode", IPF_TOGGLE_ON_PRESS),
    keys(KEYCODE_F2), choice(0x0040, "Off"), choice(0x0000, "On"), bit(0x0080, 0x0080, IPT_VBLANK),
    lo(0xFF00, IPT_UNUSED),
    PORT_START, lo(0xFFFF, IPT_UNUSED),
    DIAL(IPT_DIAL_V),
    DIAL(IPT_DIAL | P2),
    DIAL(IPT_DIAL_V | P3 | IPF_REVERSE_DIRECTION),
    LIST_END};

#undef PLAYER
#undef DIAL

const uint16_t default_eeprom[] = {
    0x0001,
    0x011A, 0x012A, 0x0146, 0x0100, 0x0168, 0x0300, 0x011E, 0x0700, 0x0122, 0x0600, 0x0120, 0x0400,
    0x0102, 0x0300, 0x017E, 0x0200, 0x0128, 0x0104, 0x0100, 0x014E, 0x0100, 0x013E, 0x0122,
    0x011A, 0x012A, 0x0146, 0x0100, 0x0168, 0x0300, 0x011E, 0x0700, 0x0122, 0x0600, 0x0120, 0x0400,
    0x0102, 0x0300, 0x017E, 0x0200, 0x0128, 0x0104, 0x0100, 0x014E, 0x0100, 0x013E, 0x0122,
    0x1A00, 0x0154, 0x0125, 0x01DC, 0x0100, 0x0192, 0x0105, 0x01DC, 0x0181, 0x012E, 0x0106, 0x0100,
    0x0105, 0x0179, 0x0132, 0x0101, 0x0100, 0x01D3, 0x0105, 0x0116, 0x0127, 0x0134, 0x0100, 0x0104,
    0x01B0, 0x0165, 0x0102, 0x1600,
    0x0000};

constexpr uint32_t ALT = LOADFLAG_ALTERNATE;
#define OFFTWALL_ROMS(g)                                                                                      \
    ROM_REGION(0x40000, MEMREGION_CPU1), ROM_LOAD(g ".81.0", 0x00000, 0x20000 | ALT, 0),                      \
        ROM_LOAD(g ".81.1", 0x00001, 0x20000 | ALT, 0), ROM_REGION(0x14000, MEMREGION_CPU2),                  \
        ROM_LOAD(g ".82.0", 0x10000, 0x4000, 0), ROM_CONTINUE(0x4000, 0xC000),                                \
        ROM_REGION(0xC0000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(g ".89.0", 0x00000, 0x20000, 0),    \
        ROM_LOAD(g ".89.1", 0x20000, 0x20000, 0), ROM_LOAD(g ".89.2", 0x40000, 0x20000, 0),                   \
        ROM_LOAD(g ".89.3", 0x60000, 0x20000, 0), ROM_LOAD(g ".89.4", 0x80000, 0x20000, 0),                   \
        ROM_LOAD(g ".89.5", 0xA0000, 0x20000, 0), ROM_LIST_END()

const RomModule rom_offtwall[] = {OFFTWALL_ROMS("offtwall")};
const RomModule rom_offtwalc[] = {OFFTWALL_ROMS("offtwalc")};
#undef OFFTWALL_ROMS

void game_init(uint32_t bank_first, uint32_t bank_last, uint32_t status) {
    atari_eeprom_default = default_eeprom;
    atarijsa_init(1, 2, 3, 0x0040);
    atari_6502_speedup_init(1, 0x41DD, 0x41F5);
    bankswitch_start = bank_first;
    status_offset = status - WORK_BASE;
    install_new_read_handler(0, bank_first, bank_last, offtwall_bankswitch_r);
    install_new_read_handler(0, COUNT_WORD, COUNT_WORD + 1, offtwall_spritecache_count_r);
    install_new_read_handler(0, status, status + 1, offtwall_unknown_verify_r);
    atari_show_sound_warning();
    uint8_t* gfx = memory_region_base(MEMREGION_GFX1);
    const int32_t size = memory_region_size(MEMREGION_GFX1);
    for (int32_t i = 0; gfx && i < size; i++) gfx[i] = uint8_t(~gfx[i]);
}

void offtwall_init() { game_init(0x037EC2, 0x037F39, 0x3FDF1E); }
void offtwalc_init() { game_init(0x037ECA, 0x037F43, 0x3FDF24); }

}  // namespace

int32_t offtwall_rom_bank() { return rom_bank; }
void offtwall_board_reset_for_tests() { rom_bank = 0; }

MachineDescription machine_offtwall = make_machine();
const InputPortTemplate* const offtwall_input_list = input_ports_offtwall;

extern const GameEntry driver_offtwall = {"offtwall", &driver_root, "offtwall", "Off the Wall (2/3-player upright)",
                                          "1991", "Atari Games", &machine_offtwall, input_ports_offtwall,
                                          offtwall_init, rom_offtwall, GAME_BROKEN};
extern const GameEntry driver_offtwalc = {"offtwall", &driver_offtwall, "offtwalc", "Off the Wall (2-player cocktail)",
                                          "1991", "Atari Games", &machine_offtwall, input_ports_offtwall,
                                          offtwalc_init, rom_offtwalc, GAME_BROKEN};
