// The Caveman Ninja and Stoneage sound boards.
#include "boardsound/cninja.h"

#include "boardsound/decosnd.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2151.h"
#include "soundchips/ym2203.h"

// Sets up CPU slot 1 and the sound slots for two machines, and holds the callbacks their YM2151s
// use. Here bit 0 of the data moves all four voices of the second OKIM6295 together to sample base
// 0 or 0x40000. The Caveman Ninja installer adapts a shared Data East board, while the Stoneage
// one supplies a whole Z80 slot with the memory maps below.
void cninja_oki_bank_w(uint32_t, uint32_t data) {
    for (int voice = 0; voice < 4; voice++) OKIM6295_set_voice_base(1, voice, static_cast<int32_t>((data & 1) * 0x40000));
}

void stoneage_ym2151_irq(int32_t state) { drive_irq_line(1, 0, state); }

// The empty entry ends the table, so new ranges must go before it.
const ReadRange stoneage_sound_readmem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x8801, 0x8801, YM2151_status_0_r},
    {0x9800, 0x9800, OKIM6295_status_0_r},
    {0xA000, 0xA000, read_sound_latch1_r},
    {},
};
const WriteRange stoneage_sound_writemem[] = {
    {0x0000, 0x7FFF, MAP_ROM},
    {0x8000, 0x87FF, MAP_RAM},
    {0x8800, 0x8800, YM2151_register_port_0_w},
    {0x8801, 0x8801, YM2151_data_port_0_w},
    {0x9800, 0x9800, OKIM6295_data_0_w},
    {},
};

namespace {

// Packs two outputs into one word, 16 bits each: the level in the low byte and the pan in the byte
// above. Level 45 therefore appears in bits 0-7 and again in bits 16-23.
constexpr int32_t levels(int32_t level, int32_t left, int32_t right) {
    return (level | left << 8) | (level | right << 8) << 16;
}

constexpr YM2203Config cninja_ym2203{{1, 4027500, {(40 << 16) | 40}, {}, {}, {}, {}}, {nullptr}};
constexpr YM2151Config cninja_ym2151{1, 3580000, {levels(45, MIXER_PAN_LEFT, MIXER_PAN_RIGHT)}, {deco_ym2151_irq},
                                     {cninja_oki_bank_w}};
constexpr YM2151Config stoneage_ym2151{1, 3579545, {levels(50, MIXER_PAN_CENTER, MIXER_PAN_CENTER)},
                                       {stoneage_ym2151_irq}, {nullptr}};
constexpr OKIM6295Config cninja_oki{
    2, {7757, 15514}, {static_cast<int32_t>(MEMREGION_SOUND1), static_cast<int32_t>(MEMREGION_SOUND2)}, {50, 25}};

}  // namespace

void cninja_install_sound_board(MachineDescription& m) {
    // The shared installer must run first, because the lines below overwrite parts of what it sets
    // up.
    deco_install_sound_board(m, deco_h6280_board);
    m.cpu[1].vblank_interrupt = interrupt_gen_none;
    m.cpu[1].vblank_interrupts_per_frame = 1;
    m.sound[0] = SoundSlot{SOUND_YM2203, &cninja_ym2203};
    m.sound[1] = SoundSlot{SOUND_YM2151, &cninja_ym2151};
    m.sound[2] = SoundSlot{SOUND_OKIM6295, &cninja_oki};
}

void stoneage_install_sound_board(MachineDescription& m) {
    // There is no per-frame interrupt, as the generator is the empty one; the music chip's IRQ
    // callback provides the timing.
    m.cpu[1] = CpuSlot{CPU_Z80 | CPU_AUDIO_FLAG, 3579545, stoneage_sound_readmem, stoneage_sound_writemem, nullptr,
                       nullptr, interrupt_gen_none, 1, nullptr, 0, nullptr};
    m.sound[0] = SoundSlot{SOUND_YM2151, &stoneage_ym2151};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &cninja_oki};
}
