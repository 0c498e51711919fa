/*
 * Defines three two-CPU test machines around the JSA sound board and assembles their ROM images at
 * run time. The 68000 program waits, sends one command, then copies the result word to RAM
 * forever; the 6502 echoes each command from its NMI handler and idles between interrupts. Each
 * image builder starts from blank regions, adds the shared 68000 program, emits its own sound
 * set-up from the label "reset", and leaves the idle loop, handlers and vectors to
 * finish_sound_program. The ADPCM and dual machines are made by altering a copy of the speech
 * machine.
 */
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
#include "atari_sound_program.h"
#include "m6502_emitter.h"
#include "m68000_emitter.h"

namespace vt {

namespace {

// Commands go out at 0xFE0000 and results come back at 0xFE0002. The RAM at 0xFF0000 uses the same
// bank in both maps, so the 68000 reads back what it wrote.
const ReadRange main_read[] = {{0x000000, 0x00FFFF, MAP_ROM},
                               {0xFE0002, 0xFE0003, atari_sound_r},
                               {0xFF0000, 0xFF0FFF, MAP_BANK1},
                               {}};
const WriteRange main_write[] = {{0x000000, 0x00FFFF, MAP_ROM},
                                 {0xFE0000, 0xFE0001, atari_sound_w},
                                 {0xFF0000, 0xFF0FFF, MAP_BANK1},
                                 {}};

void no_lines(int32_t) {}

// Runs at machine start. The 68000 program only polls and uses no interrupts, so the callback
// handed to the interrupt support can do nothing.
void jsa_machine_start() {
    atari_interrupt_reset(no_lines);
    atarijsa_reset();
}
void jsa_game_init() { atarijsa_init(1, 0, 0, 0x80); }

MachineDescription make_machine() {
    MachineDescription m;
    m.cpu[0] = CpuSlot{CPU_M68000, 7159090, main_read, main_write};
    // The 6502's periodic interrupt is given as a handler and a period in nanoseconds; the "irq"
    // routine in finish_sound_program answers it.
    m.cpu[1] = CpuSlot{CPU_M6502 | CPU_AUDIO_FLAG, ATARIJSA_CPU_CLOCK, atarijsa_readmem_speech,
                       atarijsa_writemem_speech, nullptr, nullptr, nullptr, 0, atari_6502_irq_gen,
                       ATARIJSA_IRQ_PERIOD_NS};
    m.frames_per_second = 60.0f;
    m.init_machine = jsa_machine_start;
    m.screen_width = 336;
    m.screen_height = 240;
    m.visible_area = {0, 335, 0, 239};
    m.total_colors = 2;
    // Nothing is drawn: these machines exist for their sound and the CPU link, and the screen
    // fields only give the driver a valid display.
    m.vh_update = [](Bitmap*, int32_t) {};
    m.sound[0] = SoundSlot{SOUND_YM2151, &atarijsa_ym2151_mono};
    m.sound[1] = SoundSlot{SOUND_POKEY, &atarijsa_pokey};
    m.sound[2] = SoundSlot{SOUND_TMS5220, &atarijsa_tms5220};
    return m;
}
MachineDescription machine = make_machine();

MachineDescription make_adpcm_machine() {
    MachineDescription m = make_machine();
    m.cpu[1].read_map = atarijsa_readmem_adpcm;
    m.cpu[1].write_map = atarijsa_writemem_adpcm;
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &atarijsa_okim6295_mono};
    // Empties the TMS5220 slot inherited from make_machine, which this variant's set-up never
    // uses. The YM2151 in slot 0 stays.
    m.sound[2] = SoundSlot{};
    return m;
}
MachineDescription adpcm_machine = make_adpcm_machine();

// Starts from the ADPCM machine, so the empty third sound slot carries over and only the memory
// maps, the OKIM6295 interface and the stereo flag differ.
MachineDescription make_dual_machine() {
    MachineDescription m = make_adpcm_machine();
    m.cpu[1].read_map = atarijsa_readmem_dual_adpcm;
    m.cpu[1].write_map = atarijsa_writemem_dual_adpcm;
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &atarijsa_okim6295_stereo};
    m.sound_attributes = SOUND_STEREO;
    return m;
}
MachineDescription dual_machine = make_dual_machine();

using namespace port_templates;
const InputPortTemplate ports[] = {PORT_START, bit(0x80, 0x80, IPT_SERVICE, "Self Test"), LIST_END};
const RomModule roms[] = {ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("t_jsaspch.81.0", 0, 0x10000, 0),
                          ROM_REGION(0x14000, MEMREGION_CPU1 + 1), ROM_LOAD("t_jsaspch.82.0", 0, 0x14000, 0),
                          ROM_LIST_END()};
const RomModule adpcm_roms[] = {ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("t_jsaadpcm.81.0", 0, 0x10000, 0),
                                ROM_REGION(0x14000, MEMREGION_CPU1 + 1), ROM_LOAD("t_jsaadpcm.82.0", 0, 0x14000, 0),
                                ROM_REGION(0x40000, 0x92), ROM_LOAD("t_jsaadpcm.92.0", 0, 0x40000, 0),
                                ROM_LIST_END()};
const RomModule dual_roms[] = {ROM_REGION(0x10000, MEMREGION_CPU1), ROM_LOAD("t_jsadual.81.0", 0, 0x10000, 0),
                               ROM_REGION(0x14000, MEMREGION_CPU1 + 1), ROM_LOAD("t_jsadual.82.0", 0, 0x14000, 0),
                               ROM_REGION(0x40000, 0x92), ROM_LOAD("t_jsadual.92.0", 0, 0x40000, 0),
                               ROM_LIST_END()};

// The 68000 program: sends the command after the 6502 has left its reset,
// then keeps the result word.
std::vector<uint8_t> main_program() {
    using E = M68kEmitter;
    E e(0);
    // The 68000 takes its first two long words as stack pointer and start address: the stack
    // begins just past the RAM's last byte, 0xFF0FFF, and code starts at 0x400.
    e.long_word(0xFF1000);
    e.long_word(0x400);
    e.org(0x400);
    // Give the 6502 time to leave its reset, then send the command.
    e.move(E::W, E::imm(0x3FFF), E::d(0));
    // dbra runs until the counter passes zero to -1, so 0x3FFF gives 0x4000 (16384) turns.
    e.label("delay");
    e.dbra(0, "delay");
    e.move(E::W, E::imm(JSA_COMMAND), E::absl(0xFE0000));
    e.label("loop");
    e.move(E::W, E::absl(0xFE0002), E::absl(JSA_RESULT_WORD));
    e.bra("loop");
    // Word buses keep host words: a plain load wants each word's bytes swapped.
    std::vector<uint8_t> rom = e.image();
    for (size_t i = 0; i + 1 < rom.size(); i += 2) std::swap(rom[i], rom[i + 1]);
    return rom;
}

// The 6502's interrupt handlers and vectors around a set-up block.
void finish_sound_program(M6502Emitter& s, std::vector<uint8_t>& sound) {
    // Needs an emitter with origin 0x4000 and "reset" already defined, and a sound region reaching
    // 0xFFFF. Interrupts are enabled only here, so the IRQ cannot break into the set-up writes.
    s.cli();
    s.label("idle");
    s.jmp("idle");
    s.label("nmi");  // answer every command with itself
    // sei does not hold off an NMI, so a command may arrive between a set-up lda and its sta;
    // saving A keeps that write intact.
    s.pha();
    s.lda_abs(0x2802);
    s.sta_abs(0x2A02);
    s.pla();
    s.rti();
    s.label("irq");
    s.pha();
    // Only the act of reading matters here: pla overwrites the value at once.
    s.lda_abs(0x2806);
    s.pla();
    s.rti();
    // The offset equals the emitter's origin, so label addresses are also offsets into the region
    // and can go straight into the vectors below.
    std::copy(s.image().begin(), s.image().end(), sound.begin() + 0x4000);
    const uint16_t reset = s.address_of("reset"), nmi = s.address_of("nmi"), irq = s.address_of("irq");
    sound[0xFFFC] = uint8_t(reset), sound[0xFFFD] = uint8_t(reset >> 8);
    sound[0xFFFA] = uint8_t(nmi), sound[0xFFFB] = uint8_t(nmi >> 8);
    sound[0xFFFE] = uint8_t(irq), sound[0xFFFF] = uint8_t(irq >> 8);
}

}  // namespace

// The header's extern declaration gives this const object external linkage; without it the entry
// would be private to this source file.
const GameEntry t_jsaadpcm = {"atarijsa_scenes", &driver_root, "t_jsaadpcm", "JSA ADPCM test", "2026", "test",
                              &adpcm_machine, ports, jsa_game_init, adpcm_roms, 0};

const GameEntry t_jsadual = {"atarijsa_scenes", &driver_root, "t_jsadual", "JSA dual ADPCM test", "2026", "test",
                             &dual_machine, ports, jsa_game_init, dual_roms, 0};

RegionImages atarijsa_adpcm_images(int chip) {
    // chip must be 0 or 1: it picks the machine here and is added to the OKIM6295 address below.
    RegionImages r = blank_regions(chip ? &t_jsadual : &t_jsaadpcm);
    const std::vector<uint8_t> main = main_program();
    std::copy(main.begin(), main.end(), r[MEMREGION_CPU1].begin());
    // Sample 1: 0x400-0x7FF of loud nibbles.
    std::vector<uint8_t>& samples = r[0x92];
    // A start and an end address, three bytes each, high byte first: 0x000400 and 0x0007FF. Table
    // entries take eight bytes, so sample 1 sits at offset 8.
    const uint8_t entry[] = {0x00, 0x04, 0x00, 0x00, 0x07, 0xFF};
    std::copy(entry, entry + 6, samples.begin() + 8);
    // Bit 3 of an ADPCM nibble is its sign, so 0xF and 0x7 are the largest steps down and up.
    // Swapping them every 8 bytes, or 16 samples, makes a strong wave.
    for (size_t i = 0x400; i < 0x800; i++) samples[i] = (i & 8) ? 0x77 : 0xFF;
    M6502Emitter s(0x4000);
    s.label("reset");
    s.sei();
    s.ldx_imm(0xFF);
    s.txs();
    const uint16_t oki = uint16_t(0x2A00 + chip);
    // Order matters for the last two: 0x81 selects sample 1, then 0x10 starts it on the first
    // voice without attenuation. Chip 1 gets both at 0x2A01.
    const std::pair<uint16_t, uint8_t> writes[] = {{0x2A06, 0x0F}, {0x2A04, 0x08}, {oki, 0x81}, {oki, 0x10}};
    for (auto [address, value] : writes) {
        s.lda_imm(value);
        s.sta_abs(address);
    }
    finish_sound_program(s, r[MEMREGION_CPU1 + 1]);
    return r;
}

const GameEntry t_jsaspch = {"atarijsa_scenes", &driver_root, "t_jsaspch", "JSA speech test", "2026", "test",
                             &machine, ports, jsa_game_init, roms, 0};

RegionImages atarijsa_speech_images(bool ym2151_tone, bool pokey_tone, bool speech) {
    RegionImages r = blank_regions(&t_jsaspch);
    const std::vector<uint8_t> main = main_program();
    std::copy(main.begin(), main.end(), r[MEMREGION_CPU1].begin());

    M6502Emitter s(0x4000);
    s.label("reset");
    s.sei();
    s.ldx_imm(0xFF);
    s.txs();
    s.lda_imm(0xFF);
    s.sta_abs(0x2A06);  // every volume full
    // Each flag appends its own block to the one set-up sequence, so sources can be combined; with
    // none set the 6502 still answers commands.
    if (ym2151_tone) vt::ym2151_tone(s);
    if (pokey_tone) vt::pokey_tone(s);
    if (speech) {
        const uint8_t bytes[] = {0x60, 0xA5, 0x5A, 0xC3, 0x3C, 0x96, 0x69, 0xA5, 0x5A,
                                 0xC3, 0x3C, 0x96, 0x69, 0xA5, 0x5A, 0x33};
        for (uint8_t b : bytes) {
            s.lda_imm(b);
            s.sta_abs(0x2A00);  // the latch
            s.lda_imm(0x00);
            // Clearing bit 1 first gives each byte its own rising edge; left at 0x02 from the byte
            // before, it would not rise again.
            s.sta_abs(0x2A04);
            s.lda_imm(0x02);  // bit 1 rising sends it
            s.sta_abs(0x2A04);
        }
    }
    finish_sound_program(s, r[MEMREGION_CPU1 + 1]);
    return r;
}

}  // namespace vt
