// Missile Command board: a 6502 at 1 MHz, one POKEY, and a 256 x 231 bitmap
// of 3-bit pixels (src/boardvideo/missile.cpp) living in the same address
// space as RAM, ROM and I/O. One read and one write dispatcher decide by
// address and by the opcode being executed: LDA (zp,X) and STA (zp,X) reach
// single pixels anywhere, other writes below 0x4000 set four pixels at once,
// writes from 0x5000 set pixels over the program ROM.
//
// The input ports of the board's switches (0-2) are not described here: they
// are listed as eight one-bit "Unknown" switches. No checksums are known for
// the ROM files; the loader checks names and lengths.
#include "drivers/missile.h"

#include "boardvideo/missile.h"
#include "core/cpuexec.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/errorlog.h"
#include "core/host.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/pokey.h"
#include "video/palette.h"

namespace {

int32_t input_select = 0;

// The opcode of the instruction being executed.
uint32_t current_opcode() {
    const uint32_t pc = read_active_cpu_register(REG_PREVIOUSPC) & 0xFFFF;
    return cpu_opcode_base ? cpu_opcode_base[pc] : 0;
}

// The program runs from addresses the read dispatcher owns: opcodes and
// operands always come straight from the CPU's memory.
uint32_t missile_opbase(uint32_t pc) {
    uint8_t* memory = memory_region_base(MEMREGION_CPU1);
    if (!memory || memory_region_size(MEMREGION_CPU1) < 0x10000) return pc;
    cpu_opcode_base = cpu_operand_base = memory;
    return OPBASE_HOOK_DONE;
}

void missile_machine_start() {
    input_select = 0;
    set_opcode_base_hook(0, missile_opbase);
}

uint32_t missile_read(uint32_t offset) { return missile_r(0x1900 + offset); }
void missile_write(uint32_t offset, uint32_t data) { missile_w(0x0640 + offset, data); }

const ReadRange missile_readmem[] = {
    {0x0000, 0x18FF, MAP_RAM},
    {0x1900, 0xFFF9, missile_read},
    {0xFFFA, 0xFFFF, MAP_ROM},
    {},
};

const WriteRange missile_writemem[] = {
    {0x0000, 0x03FF, MAP_RAM},
    {0x0400, 0x05FF, missile_3rd_bit_w},
    {0x0600, 0x063F, MAP_RAM},
    {0x0640, 0x4FFF, missile_write},
    {0x5000, 0xFFFF, missile_video_high_w},
    {},
};

const POKEYConfig pokey_interface = {1, 1250000, {100}, {}, {}, {}, {}, {}};

MachineDescription make_missile() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M6502, 1000000, missile_readmem, missile_writemem, nullptr, nullptr, interrupt_gen_irq, 4,
                       nullptr, 0, nullptr};
    m.frames_per_second = 60.0f;
    m.vblank_duration = 2500;
    m.cpu_slices_per_frame = 10;
    m.init_machine = missile_machine_start;
    m.screen_width = 256;
    m.screen_height = 231;
    m.visible_area = {0, 255, 0, 230};
    m.total_colors = 8;
    m.video_attributes = VIDEO_DIRTY_LINES | VIDEO_MODIFIES_PALETTE;
    m.vh_start = missile_video_start;
    m.vh_stop = missile_video_stop;
    m.vh_update = missile_video_update;
    m.sound[0] = SoundSlot{SOUND_POKEY, &pokey_interface};
    return m;
}

#define MISSILE_ROMS(name)                                                                              \
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD(name ".81.0", 0x5000, 0x2800, 0),                     \
        ROM_LOAD(name ".81.1", 0x7800, 0x0800, 0), ROM_RELOAD(0xF800, 0x0800), ROM_LIST_END()
const RomModule rom_missile[] = {MISSILE_ROMS("missile")};
const RomModule rom_missile2[] = {MISSILE_ROMS("missile2")};
const RomModule rom_suprmatk[] = {MISSILE_ROMS("suprmatk")};
#undef MISSILE_ROMS

using namespace port_templates;

constexpr InputPortTemplate trackball(uint32_t sensitivity, uint32_t step) {
    return {0, 0, IPT_KEYS_FOLLOW | ipf_sensitivity(sensitivity) | ipf_key_step(step), nullptr};
}

#define UNKNOWN_BIT(m) label(m, 0x00, "Unknown"), choice(0x00, "Off"), choice(m, "On")
#define UNKNOWN_PORT                                                                                    \
    PORT_START, UNKNOWN_BIT(0x01), UNKNOWN_BIT(0x02), UNKNOWN_BIT(0x04), UNKNOWN_BIT(0x08), UNKNOWN_BIT(0x10), \
        UNKNOWN_BIT(0x20), UNKNOWN_BIT(0x40), UNKNOWN_BIT(0x80)

}  // namespace

// Ports 0-2: the board's switches; port 3 unused; ports 4-7: the trackballs'
// horizontal and vertical 4-bit counts, player 1 then player 2.
const InputPortTemplate input_ports_missile[] = {
    UNKNOWN_PORT,
    UNKNOWN_PORT,
    UNKNOWN_PORT,
    PORT_START, bit(0xFF, 0x00, IPT_UNUSED),
    PORT_START, bit(0x0F, 0x00, IPT_TRACKBALL_X), trackball(20, 10),
    PORT_START, bit(0x0F, 0x00, IPT_TRACKBALL_Y), trackball(20, 10),
    PORT_START, bit(0x0F, 0x00, IPT_TRACKBALL_X | IPF_PLAYER2), trackball(20, 10),
    PORT_START, bit(0x0F, 0x00, IPT_TRACKBALL_Y | IPF_PLAYER2), trackball(20, 10),
    LIST_END,
};
#undef UNKNOWN_PORT
#undef UNKNOWN_BIT

MachineDescription machine_missile = make_missile();

uint32_t missile_inputs_r(uint32_t) {
    if (!input_select) return read_input_port(0) & 0xFF;
    if (missile_flipscreen)
        return ((read_input_port(7) << 4) & 0xF0) | (read_input_port(6) & 0x0F);
    return ((read_input_port(5) << 4) & 0xF0) | (read_input_port(4) & 0x0F);
}

uint32_t missile_r(uint32_t address) {
    address &= 0xFFFF;
    if (current_opcode() == 0xA1) return missile_video_r(address);
    if (address >= 0x5000) {
        const uint8_t* memory = memory_region_base(MEMREGION_CPU1);
        return memory && memory_region_size(MEMREGION_CPU1) > int32_t(address) ? memory[address] : 0xFF;
    }
    if (address >= 0x4000 && address <= 0x400F) return POKEY_registers_0_r(address & 0x0F);
    if (address == 0x4800) return missile_inputs_r(0);
    if (address == 0x4900) return read_input_port(1) & 0xFF;
    if (address == 0x4A00) return read_input_port(2) & 0xFF;
    logerror("possible unmapped read, offset: %04x\n", unsigned(address));
    return 0;
}

void missile_w(uint32_t address, uint32_t data) {
    address &= 0xFFFF;
    data &= 0xFF;
    if (current_opcode() == 0x81) {
        missile_video_w(address, data);
    } else if (address < 0x4000) {
        missile_video_4_w(address, data);
    } else if (address == 0x4C00) {
        watchdog_kick_w(0, data);
    } else if (address == 0x4800) {
        const int32_t flip = (data & 0x40) ? 0 : 1;
        if (flip != missile_flipscreen) missile_redraw_request();
        missile_flipscreen = flip;
        coin_meter_w(0, (data >> 5) & 1);
        coin_meter_w(1, (data >> 4) & 1);
        coin_meter_w(2, (data >> 3) & 1);
        host_led_set(0, int32_t((~data >> 1) & 1));
        host_led_set(1, int32_t((~data >> 2) & 1));
        input_select = int32_t(data & 1);
    } else if (address == 0x4D00) {
    } else if (address >= 0x4000 && address <= 0x400F) {
        POKEY_registers_0_w(address & 0x0F, data);
    } else if (address >= 0x4B00 && address <= 0x4B07) {
        palette_change_color(int(address - 0x4B00), (data & 8) ? 0 : 255, (data & 4) ? 0 : 255, (data & 2) ? 0 : 255);
    } else {
        logerror("possible unmapped write, offset: %04x, data: %02x\n", unsigned(address), unsigned(data));
    }
}

extern const GameEntry driver_missile = {"missile", &driver_root, "missile", "Missile Command (set 1)", "1980",
                                         "Atari", &machine_missile, input_ports_missile, nullptr, rom_missile, 0};
extern const GameEntry driver_missile2 = {"missile", &driver_missile, "missile2", "Missile Command (set 2)", "1980",
                                          "Atari", &machine_missile, input_ports_missile, nullptr, rom_missile2, 0};
extern const GameEntry driver_suprmatk = {"missile", &driver_missile, "suprmatk", "Super Missile Attack", "1981",
                                          "Atari + Gencomp", &machine_missile, input_ports_missile, nullptr,
                                          rom_suprmatk, 0};
