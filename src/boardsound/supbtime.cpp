// The Super Burger Time and Tumble Pop sound board.
#include "boardsound/supbtime.h"

#include "boardsound/decosnd.h"
#include "core/cpuint.h"
#include "core/cpuintrf.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/h6280/h6280.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2151.h"

// Describes the sound hardware as address maps and chip settings, and installs them into a machine
// description. The sound CPU fetches commands from the latch and drives both chips through these
// maps. The full installer fills CPU slot 1 and two sound slots, while the bootleg installer
// changes only sound slot 0. An empty entry ends each map.
const ReadRange supbtime_sound_readmem[] = {
    {0x000000, 0x00FFFF, MAP_ROM},
    {0x100000, 0x100001, MAP_NOP},
    {0x110000, 0x110001, YM2151_status_0_r},
    {0x120000, 0x120001, OKIM6295_status_0_r},
    {0x130000, 0x130001, MAP_NOP},
    {0x140000, 0x140001, read_sound_latch1_r},
    {0x1F0000, 0x1F1FFF, MAP_BANK8},
    {},
};

const WriteRange supbtime_sound_writemem[] = {
    {0x000000, 0x00FFFF, MAP_ROM},
    {0x100000, 0x100001, MAP_NOP},
    {0x110000, 0x110001, deco_ym2151_w},
    {0x120000, 0x120001, OKIM6295_data_0_w},
    {0x130000, 0x130001, MAP_NOP},
    {0x1F0000, 0x1F1FFF, MAP_BANK8},
    {0x1FEC00, 0x1FEC01, h6280_timer_control_w},
    {0x1FF402, 0x1FF403, h6280_irq_control_w},
    {},
};

namespace {

// Packs two outputs into one value: the low 16 bits are the left one, the high 16 the right. In
// each half the level is the low byte and the pan sits above it, so a level must fit in 8 bits.
constexpr int32_t stereo_levels(int32_t level) {
    return (level | MIXER_PAN_LEFT << 8) | (level | MIXER_PAN_RIGHT << 8) << 16;
}

constexpr YM2151Config ym2151_config{1, 3580000, {stereo_levels(45)}, {deco_ym2151_irq}, {nullptr}};
constexpr OKIM6295Config oki_config{1, {7757}, {static_cast<int32_t>(MEMREGION_SOUND1)}, {50}};
constexpr OKIM6295Config bootleg_oki_config{1, {7757}, {static_cast<int32_t>(MEMREGION_SOUND1)}, {70}};

}  // namespace

void supbtime_install_sound_board(MachineDescription& m) {
    m.cpu[1] = CpuSlot{CPU_H6280 | CPU_AUDIO_FLAG, 4027500, supbtime_sound_readmem, supbtime_sound_writemem,
                       nullptr, nullptr, interrupt_gen_none, 1, nullptr, 0, nullptr};
    // The slots keep pointers to the settings, which therefore have static storage.
    m.sound[0] = SoundSlot{SOUND_YM2151, &ym2151_config};
    m.sound[1] = SoundSlot{SOUND_OKIM6295, &oki_config};
    m.sound_attributes = SOUND_STEREO;
}

void tumblepb_install_sound(MachineDescription& m) { m.sound[0] = SoundSlot{SOUND_OKIM6295, &bootleg_oki_config}; }
