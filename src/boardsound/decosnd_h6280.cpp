// The Data East HuC6280 sound board: maps and chip records.
#include "boardsound/decosnd.h"
#include "core/cpuintrf.h"
#include "core/memory.h"
#include "core/mixer.h"
#include "core/romload.h"
#include "core/sndintrf.h"
#include "cpu/h6280/h6280.h"
#include "soundchips/adpcm.h"
#include "soundchips/ym2151.h"
#include "soundchips/ym2203.h"

// Describes the HuC6280 sound board as constants: the CPU maps route accesses to the chips, and
// the board records bind those maps and the chip records to clocks. Both boards share the maps,
// the levels and the OKIM6295 record and differ only in clock values. The YM2151 record names
// deco_ym2151_irq, which carries the chip's interrupt back to CPU 1.
const ReadRange deco_h6280_sound_readmem[] = {
    {0x000000, 0x00FFFF, MAP_ROM},
    {0x100000, 0x100001, YM2203_status_0_r},
    {0x110000, 0x110001, YM2151_status_0_r},
    {0x120000, 0x120001, OKIM6295_status_0_r},
    {0x130000, 0x130001, OKIM6295_status_1_r},
    {0x140000, 0x140001, read_sound_latch1_r},
    {0x1F0000, 0x1F1FFF, MAP_BANK8},
    {},
};

// The latch at 0x140000 appears only in the read map, as the sound CPU just consumes commands.
const WriteRange deco_h6280_sound_writemem[] = {
    {0x000000, 0x00FFFF, MAP_ROM},
    {0x100000, 0x100001, deco_ym2203_w},
    {0x110000, 0x110001, deco_ym2151_w},
    {0x120000, 0x120001, OKIM6295_data_0_w},
    {0x130000, 0x130001, OKIM6295_data_1_w},
    {0x1F0000, 0x1F1FFF, MAP_BANK8},
    {0x1FEC00, 0x1FEC01, h6280_timer_control_w},
    {0x1FF402, 0x1FF403, h6280_irq_control_w},
    {},
};

namespace {

// Each 16-bit half holds a level in its low byte and a pan code above it, left in the lower half
// and right in the upper. The level must stay below 256 or it would run into the pan bits.
constexpr int32_t stereo_levels(int32_t level) {
    return (level | MIXER_PAN_LEFT << 8) | (level | MIXER_PAN_RIGHT << 8) << 16;
}

constexpr YM2203Config h6280_ym2203(int32_t clock) {
    return YM2203Config{{1, clock, {(40 << 16) | 40}, {}, {}, {}, {}}, {nullptr}};
}
constexpr YM2151Config h6280_ym2151(int32_t clock) {
    return YM2151Config{1, clock, {stereo_levels(45)}, {deco_ym2151_irq}, {nullptr}};
}
// The second chip runs at twice the first one's rate, from its own ROM region and at half the
// level.
constexpr OKIM6295Config h6280_oki{
    2, {7757, 15514}, {static_cast<int32_t>(MEMREGION_SOUND1), static_cast<int32_t>(MEMREGION_SOUND2)}, {50, 25}};

constexpr YM2203Config ym2203_common = h6280_ym2203(4027500);
constexpr YM2151Config ym2151_common = h6280_ym2151(3580000);
constexpr YM2203Config ym2203_madmotor = h6280_ym2203(3578333);
constexpr YM2151Config ym2151_madmotor = h6280_ym2151(3578333);

constexpr CpuSlot h6280_cpu(int32_t clock) {
    return CpuSlot{CPU_H6280 | CPU_AUDIO_FLAG, clock, deco_h6280_sound_readmem, deco_h6280_sound_writemem,
                   nullptr, nullptr, nullptr, 0, nullptr, 0, nullptr};
}

}  // namespace

const DecoSoundBoard deco_h6280_board{
    h6280_cpu(4027500),
    {{SOUND_YM2203, &ym2203_common}, {SOUND_YM2151, &ym2151_common}, {SOUND_OKIM6295, &h6280_oki}}};
const DecoSoundBoard deco_h6280_board_madmotor{
    h6280_cpu(4026500),
    {{SOUND_YM2203, &ym2203_madmotor}, {SOUND_YM2151, &ym2151_madmotor}, {SOUND_OKIM6295, &h6280_oki}}};
