#include "atarisy2_scenes.h"

#include <algorithm>
#include <iterator>

#include "core/driver.h"
#include "core/inptport_templates.h"
#include "core/romload.h"
#include "drivers/atarisy2.h"
#include "m6502_emitter.h"
#include "t11_emitter.h"

namespace vt {
namespace {

using namespace port_templates;
const InputPortTemplate sy2_ports[] = {
    PORT_START, bit(0xFF, 0x00, IPT_UNUSED),                         // 6502 switches
    PORT_START, bit(0xFF, 0xFF, IPT_UNUSED),                         // T-11 switches, low
    PORT_START, bit(0x7F, 0x7F, IPT_UNUSED), bit(0x80, 0x80, IPT_SERVICE, "Service Mode"),
    PORT_START, bit(0xFF, 0x11, IPT_UNUSED),  // ADC channels 0-3
    PORT_START, bit(0xFF, 0x22, IPT_UNUSED),
    PORT_START, bit(0xFF, 0x5A, IPT_UNUSED),
    PORT_START, bit(0xFF, 0x44, IPT_UNUSED),
    PORT_START, bit(0xFFFF, 0x1234, IPT_UNUSED),  // 6502 inputs (the spinner's 16 bits on description 2)
    PORT_START, bit(0xFF, 0x56, IPT_UNUSED),
    PORT_START, bit(0xFF, 0x78, IPT_UNUSED),
    PORT_START, bit(0xFF, 0x9A, IPT_UNUSED),
    LIST_END};

// Default image of the non-volatile RAM: three bytes 0x12, then two 0x34.
const uint16_t default_eeprom[] = {0, 0x0312, 0x0234, 0};

#define SY2_ROMS(name)                                                                                      \
    ROM_REGION(0x90000, MEMREGION_CPU1), ROM_LOAD(name ".81.0", 0, 0x90000, 0),                               \
        ROM_REGION(0x10000, MEMREGION_CPU1 + 1), ROM_LOAD(name ".82.0", 0, 0x10000, 0),                       \
        ROM_REGION(0x80000, MEMREGION_GFX1 | MEMREGION_DISPOSE), ROM_LOAD(name ".89.0", 0, 0x80000, 0),        \
        ROM_REGION(0x100000, MEMREGION_GFX2 | MEMREGION_DISPOSE), ROM_LOAD(name ".8a.0", 0, 0x100000, 0),      \
        ROM_REGION(0x4000, MEMREGION_GFX3 | MEMREGION_DISPOSE), ROM_LOAD(name ".8b.0", 0, 0x4000, 0), ROM_LIST_END()
const RomModule sy2_roms[] = {SY2_ROMS("t_atarisy2")};
const RomModule pedal_roms[] = {SY2_ROMS("t_atarisy2p")};
const RomModule spinner_roms[] = {SY2_ROMS("t_atarisy2s")};
#undef SY2_ROMS

void init() { atarisy2_board_init(default_eeprom, 0x7FF, 0, true, 0x410F, 0x4127); }
void spinner_init() { atarisy2_board_init(default_eeprom, 0x1FFF, -1, true, 0x410F, 0x4127); }
void pedal_init() { atarisy2_board_init(default_eeprom, 0x7FF, 3, false, 0x8107, 0x811F); }

// Instruction words in the octal layout.
constexpr uint16_t XOR = 0074000;
constexpr uint16_t MOV = 0010000, JMP = 0000100, BR_SELF = 0000777, MTPS = 0106400, INC = 0005200, RTI = 0000002;
constexpr uint16_t IMM = opd(2, PC), ABS = opd(3, PC);

void mov_imm_abs(T11Emitter& e, uint16_t value, uint16_t address) { e.two(MOV, IMM, ABS).w(value).w(address); }
void read_abs(T11Emitter& e, uint16_t address) { e.two(MOV, ABS, opd(0, 0)).w(address); }

}  // namespace

const GameEntry t_atarisy2 = {"atarisy2_scenes", &driver_root, "t_atarisy2", "System 2 test", "2026", "test",
                              &machine_atarisy2_1, sy2_ports, init, sy2_roms, 0};

const GameEntry t_atarisy2p = {"atarisy2_scenes", &driver_root, "t_atarisy2p", "System 2 pedal test", "2026", "test",
                               &machine_atarisy2_3, sy2_ports, pedal_init, pedal_roms, 0};

const GameEntry t_atarisy2s = {"atarisy2_scenes", &driver_root, "t_atarisy2s", "System 2 spinner test", "2026",
                               "test", &machine_atarisy2_2, sy2_ports, spinner_init, spinner_roms, 0};

const InputPortTemplate* const atarisy2_test_ports = sy2_ports;

RegionImages atarisy2_images(uint16_t enable, uint16_t yscroll) {
    Sy2Scene scene;
    scene.enable = enable;
    scene.yscroll = yscroll;
    return atarisy2_images(scene);
}

RegionImages atarisy2_images(const Sy2Scene& scene) {
    const uint16_t enable = scene.enable, yscroll = scene.yscroll;
    RegionImages r = blank_regions(&t_atarisy2);
    // Fixed ROM: map region 0x20000 at 0x4000 (bank word index 1) and jump there.
    T11Emitter fixed(0x8000);
    mov_imm_abs(fixed, 0x0400, 0x1400);
    fixed.one(JMP, ABS).w(0x4000);
    std::copy(fixed.bytes().begin(), fixed.bytes().end(), r[MEMREGION_CPU1].begin() + 0x8000);
    // The 64-line interrupt handler: count, acknowledge, return.
    T11Emitter handler(0x8200);
    handler.one(INC, ABS).w(SY2_LINE_COUNT_WORD);
    mov_imm_abs(handler, 0, 0x15C0);
    if (scene.restart) {
        // Bank 0, move object 0 between x 200 and 136, rewrite its link word.
        read_abs(handler, 0x8000);
        handler.two(MOV, IMM, opd(0, 1)).w(0x1000);
        handler.rd(XOR, 1, ABS).w(0x3804);
        mov_imm_abs(handler, 0x1000 | (1 << 3), 0x3806);
    }
    handler.w(RTI);
    if (handler.bytes().size() > 0x20) return {};
    std::copy(handler.bytes().begin(), handler.bytes().end(), r[MEMREGION_CPU1].begin() + 0x8200);
    // The result interrupt (line 1): read the result, count.
    T11Emitter result(0x8220);
    result.two(MOV, ABS, opd(0, 0)).w(0x1C00);
    result.one(INC, ABS).w(SY2_RESULT_COUNT_WORD);
    result.w(RTI);
    std::copy(result.bytes().begin(), result.bytes().end(), r[MEMREGION_CPU1].begin() + 0x8220);
    // The command-read interrupt (line 0): acknowledge, count.
    T11Emitter command(0x8240);
    mov_imm_abs(command, 0, 0x1580);
    command.one(INC, ABS).w(SY2_COMMAND_COUNT_WORD);
    command.w(RTI);
    std::copy(command.bytes().begin(), command.bytes().end(), r[MEMREGION_CPU1].begin() + 0x8240);
    // Banked code.
    T11Emitter banked(0x4000);
    mov_imm_abs(banked, SY2_MARKER, SY2_MARKER_WORD);
    if (yscroll) mov_imm_abs(banked, yscroll, 0x1780);
    mov_imm_abs(banked, 0xFFFF, 0x1000 + 2 * 65);   // alpha colour 0, pen 1: white
    mov_imm_abs(banked, 0x00FF, 0x1000 + 2 * 128);  // playfield colour 0, pen 0: blue
    read_abs(banked, 0x8000);                       // video RAM bank 0
    mov_imm_abs(banked, 0x0001, 0x2000 + 2 * (64 + 1));
    mov_imm_abs(banked, 0x0F0F, 0x1000 + 2 * 130);  // playfield colour 0, pen 2: green
    mov_imm_abs(banked, 0xF00F, 0x1000 + 2 * 17);   // object colour 1, pen 1: red
    // Objects: code 1, one tile high, top 100, colour 1. The chain runs
    // 0 (x 200) -> 1 (hidden, would be at x 300) -> 255 (hold x) -> 2 (hold x) -> 0.
    const uint16_t v = uint16_t((512 - SY2_OBJECT_Y - 16) << 6);
    const auto object = [&](uint16_t at, uint16_t w1, uint16_t x, uint16_t w3) {
        mov_imm_abs(banked, v, at);
        mov_imm_abs(banked, w1, uint16_t(at + 2));
        mov_imm_abs(banked, uint16_t(x << 6), uint16_t(at + 4));
        mov_imm_abs(banked, w3, uint16_t(at + 6));
    };
    if (scene.restart) {
        // Eight tiles high, from line 40 down to 167.
        const uint16_t tall = uint16_t(((512 - SY2_TALL_TOP - 128) & 0x1FF) << 6);
        mov_imm_abs(banked, tall, 0x3800);
        mov_imm_abs(banked, 0x3801, 0x3802);
        mov_imm_abs(banked, uint16_t(SY2_OBJECT_X << 6), 0x3804);
        mov_imm_abs(banked, 0x1000 | (1 << 3), 0x3806);
    } else {
        object(0x3800, 0x0001, SY2_OBJECT_X, 0x1000 | (1 << 3));
    }
    object(0x3808, 0x0001, SY2_HIDDEN_X, 0xFFFF);
    object(0x3FF8, 0x8001, 0, 0x1000 | (2 << 3));
    object(0x3810, 0x8001, 0, 0x1000);
    read_abs(banked, 0x8004);  // bank 2: the playfield
    mov_imm_abs(banked, 0x0001, 0x2000 + 2 * (2 * 128 + 2));  // tile 1 at row 2, column 2
    // Tile 2 (pen 9) at row 12: column 25 with priority 0 covers the first
    // object's left half; column 27 with priority 3 stays under the next object.
    mov_imm_abs(banked, 0x0002, 0x2000 + 2 * (12 * 128 + 25));
    mov_imm_abs(banked, 0xC002, 0x2000 + 2 * (12 * 128 + 27));
    mov_imm_abs(banked, 0xFF0F, 0x1000 + 2 * 137);  // playfield colour 0, pen 9: yellow
    mov_imm_abs(banked, 0, 0x15A0);  // pulse the sound CPU's reset
    mov_imm_abs(banked, 0, 0x1484);  // ADC channel 2
    banked.two(MOV, ABS, ABS).w(0x1400).w(SY2_ADC_WORD);
    if (enable) {
        for (uint16_t line = 0; line < 3; line++) {  // vectors of lines 0-2
            mov_imm_abs(banked, uint16_t(0x8200 + 0x20 * (2 - line)), uint16_t(0x0038 + 16 * line));
            mov_imm_abs(banked, 0x00E0, uint16_t(0x003A + 16 * line));
        }
        mov_imm_abs(banked, enable, 0x1600);
        banked.one(MTPS, IMM).w(0x0000);
    }
    banked.w(BR_SELF);
    std::copy(banked.bytes().begin(), banked.bytes().end(), r[MEMREGION_CPU1].begin() + 0x20000);
    auto& sound = r[MEMREGION_CPU1 + 1];
    // 6502: count the resets, keep what 0x1810-0x1813 read, send one result,
    // read the command, then set up the sound asked for and wait.
    M6502Emitter s(0x4000);
    s.inc_abs(SY2_SOUND_RESETS);
    for (uint16_t k = 0; k < 4; k++) {
        s.lda_abs(uint16_t(0x1810 + k));
        s.sta_abs(uint16_t(SY2_SOUND_INPUTS + k));
    }
    s.lda_imm(0x5A);
    s.sta_abs(0x1874);  // a result
    s.lda_abs(0x1860);  // read the command
    if (scene.mixer >= 0) {
        s.lda_imm(uint8_t(scene.mixer));
        s.sta_abs(0x187A);
    }
    if (scene.speech_clock >= 0) {
        s.lda_imm(uint8_t(scene.speech_clock));
        s.sta_abs(0x187C);
    }
    if (scene.pokey) {
        // POKEY 0 out of its reset, channel 1 a pure tone at full volume.
        const uint8_t regs[][2] = {{0x0F, 0x03}, {0x00, 0x40}, {0x01, 0xAF}};
        for (const auto& reg : regs) {
            s.lda_imm(reg[1]);
            s.sta_abs(uint16_t(0x1800 + reg[0]));
        }
    }
    if (scene.ym2151) {
        // Channel 0, algorithm 7 (every operator heard), both outputs.
        const uint8_t regs[][2] = {{0x20, 0xC7}, {0x28, 0x4A}, {0x60, 0x00}, {0x68, 0x00}, {0x70, 0x00},
                                   {0x78, 0x00}, {0x80, 0x1F}, {0x88, 0x1F}, {0x90, 0x1F}, {0x98, 0x1F},
                                   {0x40, 0x01}, {0x48, 0x01}, {0x50, 0x01}, {0x58, 0x01}, {0xE0, 0x0F},
                                   {0xE8, 0x0F}, {0xF0, 0x0F}, {0xF8, 0x0F}, {0x08, 0x78}};
        for (const auto& reg : regs) {
            s.lda_imm(reg[0]);
            s.sta_abs(0x1850);
            s.lda_imm(reg[1]);
            s.sta_abs(0x1851);
        }
    }
    if (scene.speech) {
        // Speak External, then frames of bytes: each goes through the latch
        // and the strobe's falling edge at 0x1872.
        const uint8_t bytes[] = {0x60, 0xA5, 0x5A, 0xC3, 0x3C, 0x96, 0x69, 0xA5,
                                 0x5A, 0xC3, 0x3C, 0x96, 0x69, 0xA5, 0x5A, 0x33};
        for (uint8_t b : bytes) {
            s.lda_imm(b);
            s.sta_abs(0x1870);
            s.sta_abs(0x1872);
            s.sta_abs(0x1873);
        }
    }
    s.jmp_self();
    std::copy(s.image().begin(), s.image().end(), sound.begin() + 0x4000);
    for (uint32_t v = 0xFFFA; v < 0x10000; v += 2) {
        sound[v] = 0x00;
        sound[v + 1] = 0x40;
    }
    // Playfield tile 1: every pixel pen 2 (the third plane, in the upper half).
    std::fill(r[MEMREGION_GFX1].begin() + 0x40000 + 16, r[MEMREGION_GFX1].begin() + 0x40000 + 32, uint8_t(0xF0));
    // Playfield tile 2: every pixel pen 9 (the first and fourth planes).
    std::fill(r[MEMREGION_GFX1].begin() + 32, r[MEMREGION_GFX1].begin() + 48, uint8_t(0xF0));
    std::fill(r[MEMREGION_GFX1].begin() + 0x40000 + 32, r[MEMREGION_GFX1].begin() + 0x40000 + 48, uint8_t(0x0F));
    // Object 1: every pixel pen 1 (the fourth plane), stored complemented.
    std::fill(r[MEMREGION_GFX2].begin(), r[MEMREGION_GFX2].end(), uint8_t(0xFF));
    std::fill(r[MEMREGION_GFX2].begin() + 0x80000 + 64, r[MEMREGION_GFX2].begin() + 0x80000 + 128, uint8_t(0xF0));
    // Objects 2-8 too, for the tall object.
    if (scene.restart)
        std::fill(r[MEMREGION_GFX2].begin() + 0x80000 + 128, r[MEMREGION_GFX2].begin() + 0x80000 + 576, uint8_t(0xF0));
    // Alphanumeric character 1: every pixel pen 1.
    std::fill(r[MEMREGION_GFX3].begin() + 16, r[MEMREGION_GFX3].begin() + 32, uint8_t(0x0F));
    return r;
}

}  // namespace vt
