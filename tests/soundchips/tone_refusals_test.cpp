// Starts that the tone and noise chips refuse: each fails the sound start
// with a line in the error log.
#include <string>
#include <vector>

#include "core/sound/sound_rig.h"
#include "soundchips/astrocde.h"
#include "soundchips/ay8910.h"
#include "soundchips/pokey.h"
#include "soundchips/sn76477.h"
#include "soundchips/tms36xx.h"

namespace {

using ToneRefusals = SoundRig;

// Runs a table of slot set-ups that cannot start, some for a bad chip count or clock and some for
// want of mixer channels. Each pass loads its slots, clears the captured log, and expects a
// nonzero start result together with the case's log text.
TEST_F(ToneRefusals, BadRecordsFailTheStartWithALogLine) {
    static POKEYConfig pokey0{}, pokey5{}, pokey4{};
    pokey0.count = 0, pokey0.clock = 1789790;
    pokey5.count = 5, pokey5.clock = 1789790;
    pokey4.count = 4, pokey4.clock = 1789790;
    static TMS36XXConfig tms5{}, tms2{};
    tms5.num = 5;
    tms2.num = 2;
    // sn0 is left as value-initialised, so its num of 0 is the zero-chip case.
    static SN76477Config sn0{}, sn5{};
    sn5.num = 5;
    static AstrocadeConfig astro3{3, 1789773, {}}, astro_slow{1, 10000, {}};
    // Five AY-8910s take 15 of the 16 mixer channels.
    static AY8910Config ay5{};
    // With 15 channels gone, chip #0 of the next slot takes the sixteenth and chip #1 finds none,
    // which is why the expected lines name #1.
    ay5.count = 5, ay5.clock = 1500000;

    struct Case {
        const char* name;
        std::vector<SoundSlot> slots;
        const char* line;
    };
    const Case cases[] = {
        {"no POKEY", {{SOUND_POKEY, &pokey0}}, "Pokey: 0 chips asked for"},
        {"five POKEYs", {{SOUND_POKEY, &pokey5}}, "Pokey: 5 chips asked for"},
        {"POKEY streams beyond the mixer", {{SOUND_AY8910, &ay5}, {SOUND_POKEY, &pokey4}}, "Pokey #1: cannot open"},
        {"five TMS36XX", {{SOUND_TMS36XX, &tms5}}, "TMS36XX: 5 chips asked for"},
        {"TMS36XX streams beyond the mixer", {{SOUND_AY8910, &ay5}, {SOUND_TMS36XX, &tms2}},
         "TMS3600 #1 stream_init failed"},
        {"no SN76477", {{SOUND_SN76477, &sn0}}, "SN76477: 0 chips asked for"},
        {"five SN76477", {{SOUND_SN76477, &sn5}}, "SN76477: 5 chips asked for"},
        {"three Astrocades", {{SOUND_ASTROCADE, &astro3}}, "Astrocade: 3 chips asked for"},
        {"an Astrocade clock below the rate", {{SOUND_ASTROCADE, &astro_slow}}, "below the emulation rate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both slots are emptied because most cases fill only slot 0; otherwise the five-TMS36XX
        // case would still carry the POKEY record from the case before it in slot 1.
        drv.sound[0] = drv.sound[1] = SoundSlot{};
        for (size_t i = 0; i < c.slots.size(); i++) drv.sound[i] = c.slots[i];
        errorlog_clear_captured();
        EXPECT_NE(sound_system_start(), 0);
        EXPECT_TRUE(logged(c.line));
    }
}

}  // namespace
