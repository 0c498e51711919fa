#include "atarijsa_scenes.h"

#include <algorithm>
#include <utility>

#include "boardlogic/atari_support.h"
#include "boardsound/atarijsa.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/inptport_templates.h"
#include "core/memory.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "m6502_emitter.h"
#include "m68000_emitter.h"

namespace vt {

namespace {

const ReadRange main_read[] = {{0x000000, 0x00FFFF, MAP_ROM},
                               {0xFE0002, 0xFE0003, atari_sound_r},
                               {0xFF0000, 0xFF0FFF, MAP_BANK1},
                               {}};
const WriteRange main_write[] = {{0x000000, 0x00FFFF, MAP_ROM},
                                 {0xFE0000, 0xFE0001, atari_sound_w},
                                 {0xFF0000, 0xFF0FFF, MAP_BANK1},
                                 {}};

void no_lines(int32_t) {}

void jsa_machine_start() {
    atari_interrupt_reset(no_lines);
    atarijsa_reset();
}
void jsa_game_init() { atarijsa_init(1, 0, 0, 0x80); }

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 7159090, main_read, main_write};
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, ATARIJSA_CPU_CLOCK, atarijsa_readmem_speech,
                       atarijsa_writemem_speech, nullptr, nullptr, nullptr, 0, atari_6502_irq_gen,
                       ATARIJSA_IRQ_PERIOD_NS};
    m.frames_per_second = 60.0f;
    m.init_machine = jsa_machine_start;
    m.screen_width = 336;
    m.screen_height = 240;
    m.visible_area = {0, 335, 0, 239};
    m.total_colors = 2;
    m.vh_update = [](Bitmap*, int32_t) {};
    m.sound[0] = SoundSlot{SOUND_YM2151, &atarijsa_ym2151_mono};
    m.sound[1] = SoundSlot{SOUND_POKEY, &atarijsa_pokey};
    m.sound[2] = SoundSlot{SOUND_TMS5220, &atarijsa_tms5220};
    return m;
}
MachineDescription machine = make_machine();

using namespace port_templates;
const InputPortTemplate ports[] = {PORT_START, bit(0x80, 0x80, IPT_SERVICE, "Self Test"), LIST_END};
const RomModule roms[] = {ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("t_jsaspch.81.0", 0, 0x10000, 0),
                          ROM_REGION(0x14000, MEMREGION_CPU1 + 1), ROM_LOAD("t_jsaspch.82.0", 0, 0x14000, 0),
                          ROM_LIST_END()};

}  // namespace

const GameEntry t_jsaspch = {"atarijsa_scenes", &driver_root, "t_jsaspch", "JSA speech test", "2026", "test",
                             &machine, ports, jsa_game_init, roms, 0};

RegionImages atarijsa_speech_images(bool ym2151_tone, bool pokey_tone) {
    RegionImages r = blank_regions(&t_jsaspch);
    using E = M68kEmitter;
    E e(0);
    e.long_word(0xFF1000);
    e.long_word(0x400);
    e.org(0x400);
    // Give the 6502 time to leave its reset, then send the command.
    e.move(E::W, E::imm(0x3FFF), E::d(0));
    e.label("delay");
    e.dbra(0, "delay");
    e.move(E::W, E::imm(JSA_COMMAND), E::absl(0xFE0000));
    e.label("loop");
    e.move(E::W, E::absl(0xFE0002), E::absl(JSA_RESULT_WORD));
    e.bra("loop");
    std::vector<uint8_t>& main = r[MEMREGION_CPU1];
    // Word buses keep host words: a plain load wants each word's bytes swapped.
    std::copy(e.image().begin(), e.image().end(), main.begin());
    for (size_t i = 0; i + 1 < main.size(); i += 2) std::swap(main[i], main[i + 1]);

    M6502Emitter s(0x4000);
    s.label("reset");
    s.sei();
    s.ldx_imm(0xFF);
    s.txs();
    s.lda_imm(0xFF);
    s.sta_abs(0x2A06);  // every volume full
    if (ym2151_tone) {
        // Channel 0, algorithm 7 (every operator heard), both outputs.
        const uint8_t regs[][2] = {{0x20, 0xC7}, {0x28, 0x4A}, {0x60, 0x00}, {0x68, 0x00}, {0x70, 0x00},
                                   {0x78, 0x00}, {0x80, 0x1F}, {0x88, 0x1F}, {0x90, 0x1F}, {0x98, 0x1F},
                                   {0x40, 0x01}, {0x48, 0x01}, {0x50, 0x01}, {0x58, 0x01}, {0xE0, 0x0F},
                                   {0xE8, 0x0F}, {0xF0, 0x0F}, {0xF8, 0x0F}, {0x08, 0x78}};
        for (const auto& reg : regs) {
            s.lda_imm(reg[0]);
            s.sta_abs(0x2000);
            s.lda_imm(reg[1]);
            s.sta_abs(0x2001);
        }
    }
    if (pokey_tone) {
        const uint8_t regs[][2] = {{0x08, 0x00}, {0x0F, 0x03}, {0x00, 0x40}, {0x01, 0xAF}};
        for (const auto& reg : regs) {
            s.lda_imm(reg[1]);
            s.sta_abs(uint16_t(0x2C00 + reg[0]));
        }
    }
    s.cli();
    s.label("idle");
    s.jmp("idle");
    s.label("nmi");  // answer every command with itself
    s.pha();
    s.lda_abs(0x2802);
    s.sta_abs(0x2A02);
    s.pla();
    s.rti();
    s.label("irq");
    s.pha();
    s.lda_abs(0x2806);
    s.pla();
    s.rti();
    std::vector<uint8_t>& sound = r[MEMREGION_CPU1 + 1];
    std::copy(s.image().begin(), s.image().end(), sound.begin() + 0x4000);
    const uint16_t reset = s.address_of("reset"), nmi = s.address_of("nmi"), irq = s.address_of("irq");
    sound[0xFFFC] = uint8_t(reset), sound[0xFFFD] = uint8_t(reset >> 8);
    sound[0xFFFA] = uint8_t(nmi), sound[0xFFFB] = uint8_t(nmi >> 8);
    sound[0xFFFE] = uint8_t(irq), sound[0xFFFF] = uint8_t(irq >> 8);
    return r;
}

}  // namespace vt
