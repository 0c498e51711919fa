// Every sample-player chip refuses its start, with a log line, when the
// mixer has no channel left for its stream.
#include <string>

#include "core/dac.h"
#include "core/romload.h"
#include "core/sound/sound_rig.h"
#include "soundchips/adpcm.h"
#include "soundchips/ay8910.h"
#include "soundchips/hc55516.h"
#include "soundchips/k007232.h"
#include "soundchips/k051649.h"
#include "soundchips/msm5205.h"
#include "soundchips/upd7759.h"

namespace {

using StreamRefusal = SoundRig;

// Fills the mixer from two slots, then starts the sound system once for each chip in a third slot
// and expects a return of 1 plus that chip's own log line. A second pass starts every chip alone
// and expects 0, which shows that the earlier refusals came from the full mixer and not from a bad
// record.
TEST_F(StreamRefusal, NoChannelLeftFailsTheStart) {
    // Four of the records name this region as their sample source, so it has to exist before the
    // first start.
    ASSERT_EQ(memory_region_create(MEMREGION_SOUND1, 0x100), 0);
    // Fifteen AY-8910 channels and a DAC: all sixteen mixer channels.
    static AY8910Config ay{5, 1500000, {25, 25, 25, 25, 25}, {}, {}, {}, {}};
    static DACConfig dac{1, {50}};
    static ADPCMConfig adpcm{1, 8000, static_cast<int32_t>(MEMREGION_SOUND1), nullptr, {50}};
    static OKIM6295Config oki{1, {8000}, {static_cast<int32_t>(MEMREGION_SOUND1)}, {50}};
    static MSM5205Config msm{1, 384000, {}, {MSM5205_S96_4B}, {50}};
    static UPD7759Config upd{1, 640000, {50}, {static_cast<int32_t>(MEMREGION_SOUND1)}, UPD7759_STANDARD_MODE, {}};
    // Packs 50 into both the low and the high 16 bits of one value: 50 + 50 * 65536 = 3276850.
    static K007232Config k7232{1, {static_cast<int32_t>(MEMREGION_SOUND1)}, {50 | (50 << 16)}, {}};
    static HC55516Config cvsd{1, {50}};
    static K051649Config scc{1789772, 50};
    const struct {
        SoundSlot slot;
        const char* line;
    } cases[] = {
        {{SOUND_ADPCM, &adpcm}, "ADPCM #0: the stream cannot be opened"},
        {{SOUND_OKIM6295, &oki}, "OKI6295 #0 (voice 0): the stream cannot be opened"},
        {{SOUND_MSM5205, &msm}, "MSM5205: the stream of chip 0 cannot be opened"},
        {{SOUND_UPD7759, &upd}, "uPD7759: the stream of chip 0 cannot be opened"},
        {{SOUND_K007232, &k7232}, "007232: the stream of chip 0 cannot be opened"},
        {{SOUND_HC55516, &cvsd}, "HC55516: the stream of chip 0 cannot be opened"},
        {{SOUND_K051649, &scc}, "K051649: the stream cannot be opened"},
    };
    drv.sound[0] = {SOUND_AY8910, &ay};
    drv.sound[1] = {SOUND_DAC, &dac};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Without this, a line captured in an earlier pass could satisfy the check below.
        errorlog_clear_captured();
        drv.sound[2] = c.slot;
        EXPECT_EQ(sound_system_start(), 1);
        EXPECT_TRUE(logged(c.line));
    }
    // The refused starts left nothing claimed: with room, each starts.
    drv.sound[1] = drv.sound[2] = SoundSlot{};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Replaces the AY-8910 on the first pass; slots 1 and 2 are already empty, so the chip has
        // the mixer to itself.
        drv.sound[0] = c.slot;
        EXPECT_EQ(sound_system_start(), 0);
        sound_system_stop();
    }
    memory_region_free_all();
}

}  // namespace
