#include "williams_machine.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "boardlogic/6821pia.h"
#include "boardsound/williams.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/memory.h"
#include "core/romload.h"
#include "../core/stub_game.h"  // relative: chipwav builds this file without tests/ on its path
#include "m6809_emitter.h"
#include "z80_emitter.h"

namespace vt {

namespace {

// ---- Main board: a Z80 with 2 KB of RAM and the two command registers ----

constexpr uint16_t COMMAND_LOW = 0x9000;   // bits 0-7 of the next command
constexpr uint16_t COMMAND_HIGH = 0x9001;  // bits 8-9; the write sends it

uint32_t command_low = 0;
void command_low_w(uint32_t, uint32_t data) { command_low = data & 0xFF; }
void cvsd_command_w(uint32_t, uint32_t data) { williams_cvsd_board_command_w(0, (data & 3) << 8 | command_low); }
void adpcm_command_w(uint32_t, uint32_t data) { williams_adpcm_board_command_w(0, (data & 3) << 8 | command_low); }
void narc_command_w(uint32_t, uint32_t data) { williams_narc_board_command_w(0, (data & 3) << 8 | command_low); }

const ReadRange main_read[] = {{0x0000, 0x7FFF, MAP_ROM}, {0x8000, 0x87FF, MAP_RAM}, {}};
const WriteRange cvsd_main_write[] = {{0x0000, 0x7FFF, MAP_ROM},
                                      {0x8000, 0x87FF, MAP_RAM},
                                      {COMMAND_LOW, COMMAND_LOW, command_low_w},
                                      {COMMAND_HIGH, COMMAND_HIGH, cvsd_command_w},
                                      {}};
const WriteRange adpcm_main_write[] = {{0x0000, 0x7FFF, MAP_ROM},
                                       {0x8000, 0x87FF, MAP_RAM},
                                       {COMMAND_LOW, COMMAND_LOW, command_low_w},
                                       {COMMAND_HIGH, COMMAND_HIGH, adpcm_command_w},
                                       {}};
const WriteRange narc_main_write[] = {{0x0000, 0x7FFF, MAP_ROM},
                                      {0x8000, 0x87FF, MAP_RAM},
                                      {COMMAND_LOW, COMMAND_LOW, command_low_w},
                                      {COMMAND_HIGH, COMMAND_HIGH, narc_command_w},
                                      {}};

// Sends each command after its frame's vblank interrupt; `high` gives the
// writes of bits 8-9 that follow the low byte.
template <size_t N>
std::vector<uint8_t> main_program(const WilliamsCommand (&commands)[N], std::initializer_list<uint8_t> high) {
    Z80Emitter z(0);
    z.jp("main");
    z.org(0x38);  // the vblank interrupt only wakes the HALTs
    z.ei();
    z.ret();
    z.org(0x40);
    z.label("main");
    z.ld_sp_nn(0x8800);
    z.im(1);
    z.ei();
    int frame = 0;
    for (size_t i = 0; i < N; i++) {
        const std::string wait = "wait" + std::to_string(i);
        z.ld_a_n(static_cast<uint8_t>(commands[i].frame - frame));
        z.label(wait);
        z.halt();
        z.byte(0x3D);  // DEC A
        z.jp_nz(wait);
        frame = commands[i].frame;
        z.ld_a_n(commands[i].command);
        z.ld_mem_a(COMMAND_LOW);
        for (uint8_t h : high) {
            z.ld_a_n(h);
            z.ld_mem_a(COMMAND_HIGH);
        }
    }
    z.label("idle");
    z.halt();
    z.jp("idle");
    return z.image();
}

MachineDescription base_machine(const WriteRange* main_write, const CpuSlot& sound_cpu, const SoundSlot* sound,
                                void (*init)()) {
    MachineDescription d = stub_machine(CPU_Z80, main_read, main_write);
    d.cpu[0].clock = 3000000;
    d.cpu[0].vblank_interrupt = interrupt_gen_irq;
    d.cpu[0].vblank_interrupts_per_frame = 1;
    d.cpu[1] = sound_cpu;
    d.init_machine = init;
    stub_blank_video(d);
    stub_sound_slots(d, sound);
    return d;
}

// ---- CVSD board ----

void cvsd_init() {
    PIA6821_clear_config();
    williams_cvsd_board_setup(1, 0);
    PIA6821_reset_all();
}

const RomModule cvsd_roms[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("main.bin", 0x0000, 0x8000, 0),
    // Three chips of four 32 KB banks from 0x10000; the program is in chip 0.
    ROM_REGION(0x70000, MEMREGION_CPU2), ROM_LOAD("cvsd0.bin", 0x10000, 0x20000, 0),
    ROM_LIST_END(),
};

MachineDescription cvsd_machine = base_machine(cvsd_main_write, williams_cvsd_cpu, williams_cvsd_sound, cvsd_init);
GameEntry cvsd_game =
    stub_game_entry("williams_machine", "wmscvsd", "Williams CVSD Board Test", &cvsd_machine, cvsd_roms);

void ym2151(M6809Emitter& p, uint8_t reg, uint8_t data) {
    p.lda_imm(reg);
    p.sta_ext(0x2000);
    p.lda_imm(data);
    p.sta_ext(0x2001);
}

M6809Emitter cvsd_program(uint16_t origin) {
    M6809Emitter p(origin);
    p.lds_imm(0x0700);  // also lets the NMI in
    p.ldu_imm(0x0100);
    // PIA: port A all outputs, then its data register; CB1 rising edges
    // raise IRQ B (the NMI) and port B reads the data register.
    p.clr_ext(0x4001);
    p.lda_imm(0xFF);
    p.sta_ext(0x4000);
    p.lda_imm(0x04);
    p.sta_ext(0x4001);
    p.lda_imm(0x07);
    p.sta_ext(0x4003);
    // Timer A started with its IRQ enabled.
    ym2151(p, 0x10, static_cast<uint8_t>(CVSD_TIMER_A >> 2));
    ym2151(p, 0x11, static_cast<uint8_t>(CVSD_TIMER_A & 3));
    ym2151(p, 0x14, 0x15);
    p.lda_ext(0x2001);
    p.sta_ext(CVSD_FIRST_STATUS);
    p.lda_imm(0x02);
    p.tfr(M6809Reg::A, M6809Reg::DP);
    // The busy loop over the counter value at 0x0236 (the hotspot pattern).
    p.label("poll");
    p.orcc(0x50);
    p.direct(0x93, 0x36);                                    // SUBD <$36
    p.indexed(0xE3, M6809Indexed::off5(M6809Index::U, 12));  // ADDD 12,U
    p.direct(0x9E, 0x36);                                    // LDX <$36
    p.indexed(0xAF, M6809Indexed::off5(M6809Index::U, 12));  // STX 12,U
    p.andcc(0xAF);
    p.extended(0x10BF, CVSD_Y_COPY);  // STY
    p.lda_ext(0x2001);
    p.sta_ext(CVSD_STATUS);
    p.lda_ext(0x0311);  // a ramp asked for?
    p.beq("poll");
    p.clr_ext(0x0311);
    // The DAC player: address in Y, end, volume, then the start (state 0:
    // chip 0, bank 0).
    p.ldy_imm(CVSD_RAMP);
    p.ldd_imm(CVSD_RAMP_END);
    p.std_ext(0x0234);
    p.lda_imm(CVSD_VOLUME);
    p.sta_ext(0x0231);
    p.clr_ext(CVSD_DAC_STATE);
    p.bra("poll");
    // NMI: the command.
    p.label("nmi");
    p.lda_ext(0x4002);
    p.sta_ext(CVSD_LAST_COMMAND);
    p.immediate8(0x81, CVSD_RAMP_COMMAND);  // CMPA
    p.bne("level");
    p.inc_ext(0x0311);
    p.rti();
    p.label("level");
    p.sta_ext(0x4000);
    p.rti();
    return p;
}

// ---- ADPCM board ----

void adpcm_init() { williams_adpcm_board_setup(1); }

const RomModule adpcm_roms[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("main.bin", 0x0000, 0x8000, 0),
    // Eight 32 KB banks from 0x10000; the fixed ROM is the upper half of bank 7.
    ROM_REGION(0x50000, MEMREGION_CPU2), ROM_LOAD("adpcm.bin", 0x10000, 0x40000, 0),
    ROM_REGION(0xC0000, MEMREGION_SOUND1), ROM_LOAD("oki.bin", 0x00000, 0xC0000, 0),
    ROM_LIST_END(),
};

MachineDescription adpcm_machine =
    base_machine(adpcm_main_write, williams_adpcm_cpu, williams_adpcm_sound, adpcm_init);
GameEntry adpcm_game =
    stub_game_entry("williams_machine", "wmsadpcm", "Williams ADPCM Board Test", &adpcm_machine, adpcm_roms);

M6809Emitter adpcm_program() {
    M6809Emitter p(ADPCM_VECTOR);
    p.lds_imm(0x1F00);
    p.label("idle");
    p.cwai(0xEF);  // IRQ unmasked
    p.bra("idle");
    p.org(0xE000);
    p.lda_ext(0x3000);  // the command; drops the IRQ
    p.sta_ext(0x3400);  // OKI bank
    p.lda_imm(0x81);    // phrase 1 ...
    p.sta_ext(0x2C00);
    p.lda_imm(0x10);    // ... on voice 0 at full volume
    p.sta_ext(0x2C00);
    p.inc_ext(ADPCM_IRQS);
    p.rti();
    return p;
}

// ---- Two-CPU board ----

void narc_init() { williams_narc_board_setup(1); }

const RomModule narc_roms[] = {
    ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("main.bin", 0x0000, 0x8000, 0),
    // Master: four 32 KB banks, the fixed ROM from the upper half of bank 3;
    // slave: eight, the fixed ROM from the upper half of bank 7.
    ROM_REGION(0x30000, MEMREGION_CPU2), ROM_LOAD("master.bin", 0x10000, 0x20000, 0),
    ROM_REGION(0x50000, MEMREGION_CPU3), ROM_LOAD("slave.bin", 0x10000, 0x40000, 0),
    ROM_LIST_END(),
};

MachineDescription narc_machine = [] {
    MachineDescription d = base_machine(narc_main_write, williams_narc_master_cpu, williams_narc_sound, narc_init);
    d.cpu[2] = williams_narc_slave_cpu;
    return d;
}();
GameEntry narc_game =
    stub_game_entry("williams_machine", "wmsnarc", "Williams Two-CPU Board Test", &narc_machine, narc_roms);

// Sleeps with `unmask` cleared in CC; the handler at 0xE000 reads `port`
// and passes the byte on to `out`, then counts itself at 0x0300 or stores
// the byte there.
M6809Emitter narc_program(uint16_t origin, uint8_t unmask, uint16_t port, uint16_t out, bool count) {
    M6809Emitter p(origin);
    p.lds_imm(0x1F00);
    p.label("idle");
    p.cwai(unmask);
    p.bra("idle");
    p.org(0xE000);
    p.lda_ext(port);
    p.sta_ext(out);
    if (count) {
        p.inc_ext(0x0300);
    } else {
        p.sta_ext(0x0300);
    }
    p.rti();
    return p;
}

void put_vector(std::vector<uint8_t>& rom, size_t at, uint16_t v) {
    rom[at] = static_cast<uint8_t>(v >> 8);
    rom[at + 1] = static_cast<uint8_t>(v);
}

// Phrase 1 of a bank: `length` bytes of `data` at bank + 0x400.
void phrase(std::vector<uint8_t>& oki, uint32_t bank, int32_t length, uint8_t data) {
    const uint32_t start = 0x400, stop = start + static_cast<uint32_t>(length) - 1;
    uint8_t* e = &oki[bank + 8];
    e[0] = static_cast<uint8_t>(start >> 16), e[1] = static_cast<uint8_t>(start >> 8), e[2] = static_cast<uint8_t>(start);
    e[3] = static_cast<uint8_t>(stop >> 16), e[4] = static_cast<uint8_t>(stop >> 8), e[5] = static_cast<uint8_t>(stop);
    std::fill_n(oki.begin() + bank + start, length, data);
}

// Places a program for the fixed ROM 0xC000-0xFFFF, copied from `source`.
void put_fixed(std::vector<uint8_t>& region, size_t source, const M6809Emitter& p) {
    const std::vector<uint8_t>& image = p.image();
    std::copy(image.begin(), image.end(), region.begin() + static_cast<long>(source + p.origin() - 0xC000));
}

}  // namespace

const GameEntry* const williams_test_games[] = {&cvsd_game, &adpcm_game, &narc_game, nullptr};

RegionImages williams_cvsd_images(uint16_t vector) {
    RegionImages r = blank_regions(&cvsd_game);
    const std::vector<uint8_t> main = main_program(CVSD_COMMANDS, {0x00, 0x01});  // CB1 low, then high
    std::copy(main.begin(), main.end(), r[MEMREGION_CPU1].begin());
    // Bank 0 of chip 0 holds CPU 0x8000-0xFFFF.
    std::vector<uint8_t>& sound = r[MEMREGION_CPU2];
    const size_t bank0 = 0x10000 - 0x8000;  // region offset of CPU address 0 in that bank
    M6809Emitter p = cvsd_program(vector);
    std::copy(p.image().begin(), p.image().end(), sound.begin() + static_cast<long>(bank0 + vector));
    for (int i = 0; i < CVSD_RAMP_LENGTH * CVSD_RAMPS; i++)
        sound[bank0 + CVSD_RAMP + static_cast<size_t>(i)] = static_cast<uint8_t>((i % CVSD_RAMP_LENGTH) * 4);
    put_vector(sound, bank0 + 0xFFFE, vector);
    put_vector(sound, bank0 + 0xFFFC, p.address_of("nmi"));
    return r;
}

RegionImages williams_adpcm_images() {
    RegionImages r = blank_regions(&adpcm_game);
    const std::vector<uint8_t> main = main_program(ADPCM_COMMANDS, {0x00});  // bit 9 clear: the IRQ
    std::copy(main.begin(), main.end(), r[MEMREGION_CPU1].begin());
    // The fixed ROM 0xC000-0xFFFF is copied from region 0x4C000.
    std::vector<uint8_t>& sound = r[MEMREGION_CPU2];
    const size_t fixed = 0x4C000 - 0xC000;
    put_fixed(sound, 0x4C000, adpcm_program());
    put_vector(sound, fixed + 0xFFFE, ADPCM_VECTOR);
    put_vector(sound, fixed + 0xFFF8, 0xE000);
    std::vector<uint8_t>& oki = r[MEMREGION_SOUND1];
    phrase(oki, 0x40000, ADPCM_LONG, 0x77);
    phrase(oki, 0x80000, ADPCM_LONG, 0xFF);
    phrase(oki, 0x00000, ADPCM_SHORT, 0x77);
    return r;
}

RegionImages williams_narc_images() {
    RegionImages r = blank_regions(&narc_game);
    // Bit 8 set (no NMI), bit 9 clear: the master's IRQ.
    const std::vector<uint8_t> main = main_program(NARC_COMMANDS, {0x01});
    std::copy(main.begin(), main.end(), r[MEMREGION_CPU1].begin());
    std::vector<uint8_t>& master = r[MEMREGION_CPU2];
    put_fixed(master, 0x2C000, narc_program(NARC_VECTOR, 0xEF, 0x3400, 0x2C00, false));
    put_vector(master, 0x2C000 + 0x3FFE, NARC_VECTOR);
    put_vector(master, 0x2C000 + 0x3FF8, 0xE000);  // IRQ
    std::vector<uint8_t>& slave = r[MEMREGION_CPU3];
    put_fixed(slave, 0x4C000, narc_program(0xC000, 0xBF, 0x3400, 0x3000, true));
    put_vector(slave, 0x4C000 + 0x3FFE, 0xC000);
    put_vector(slave, 0x4C000 + 0x3FF6, 0xE000);  // FIRQ
    return r;
}

void williams_accel_bare_state() {
    WilliamsAccelState& s = williams_accel_state();
    s = WilliamsAccelState{};
    s.cpu = -1;
    s.dac_stream = s.cvsd_stream = -1;
    s.timer_base = 64.0 / 3579580.0;
    s.timer_period[0] = s.timer_period[1] = s.timer_period[2] = 1.0;
    s.current_register = 0x13;
    s.active_timer = 2;
    s.adjusted_divisor = 256;
    s.dac_fraction = s.cvsd_fraction = 0x10000;
    s.cvsd.filter = 0.0416;
    s.cvsd.shiftreg = 0xAA;
}

}  // namespace vt
