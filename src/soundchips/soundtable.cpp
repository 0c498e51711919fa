// The sound-chip table: one row per sound type, indexed by type. Every row
// keeps its type number and display name; a chip's operations are bound here
// when its emulation is in the tree, and a row without them starts, updates
// and stops nothing.
#include "core/dac.h"
#include "core/driver.h"
#include "core/samples.h"
#include "core/sndintrf.h"
#include "soundchips/adpcm.h"
#include "soundchips/astrocde.h"
#include "soundchips/ay8910.h"
#include "soundchips/hc55516.h"
#include "soundchips/k007232.h"
#include "soundchips/k051649.h"
#include "soundchips/msm5205.h"
#include "soundchips/n2a03snd.h"
#include "soundchips/namco.h"
#include "soundchips/pokey.h"
#include "soundchips/sn76477.h"
#include "soundchips/sn76496.h"
#include "soundchips/tiasound.h"
#include "soundchips/tms36xx.h"
#include "soundchips/tms5220.h"
#include "soundchips/upd7759.h"
#include "soundchips/vlm5030.h"
#include "soundchips/ym2151.h"
#include "soundchips/ym2203.h"
#include "soundchips/ym2413.h"
#include "soundchips/ym2608.h"
#include "soundchips/ym2610.h"
#include "soundchips/ym2612.h"
#include "soundchips/ym3812.h"

namespace {

// Chip count and clock: one word of the slot's configuration record. Records
// with a count hold it in their first word and, where they have a clock, the
// clock in the second; the TIA's clock is its fourth word, and the TMS5220,
// VLM5030 and 051649 records start with the clock.
int32_t DAC_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
// Count and clock helpers share one signature, so a pair swapped between the two columns of the
// table would still compile. The word index is all that tells them apart here, and it has to
// follow the field order of the chip's record.
int32_t AY8910_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
// One value is reported per slot, whatever the number of chips in the count word.
int32_t AY8910_chip_clock(const SoundSlot* s) { return sound_config_word(s, 1); }
int32_t YM2203_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
int32_t YM2203_chip_clock(const SoundSlot* s) { return sound_config_word(s, 1); }
// Counts are passed on as the record states them, with no range check here, so a number that the
// chip's start operation turns down is still what this column reports.
int32_t YM2151_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
int32_t YM2151_chip_clock(const SoundSlot* s) { return sound_config_word(s, 1); }
int32_t YM2608_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
int32_t YM2608_chip_clock(const SoundSlot* s) { return sound_config_word(s, 1); }
// Bound in both the YM-2610 and YM-2610B rows, so the records of the two types must both begin
// with the count. Changing the index for one type changes it for the other.
int32_t YM2610_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
// Shared by the same two rows as the count, so both records also need the clock as their second
// word.
int32_t YM2610_chip_clock(const SoundSlot* s) { return sound_config_word(s, 1); }
int32_t YM2612_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
int32_t YM2612_chip_clock(const SoundSlot* s) { return sound_config_word(s, 1); }
int32_t YM2413_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
int32_t YM2413_chip_clock(const SoundSlot* s) { return sound_config_word(s, 1); }
// Also serves the YM-3526 row, which borrows the start and stop operations of this chip as well. A
// record of either type therefore needs the same layout.
int32_t YM3812_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
// For a YM-3526 slot this reads the clock from that slot's own record, since the slot is passed in
// and nothing is kept here.
int32_t YM3812_chip_clock(const SoundSlot* s) { return sound_config_word(s, 1); }
// Has no clock partner. The row holds null in the clock column, so a caller going through that
// column must test the pointer first.
int32_t SN76477_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
// Reads SN76496Config::num. The valid range is 1 to 4, but the check belongs to SN76496_start, not
// to this helper.
int32_t SN76496_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
// SN76496Config is num, clock[4], level[4], so word 1 is clock[0]. With three chips, the clocks of
// the second and third sit in words 2 and 3 and are not reported. A field inserted before the
// clock array would shift this index.
int32_t SN76496_chip_clock(const SoundSlot* s) { return sound_config_word(s, 1); }
int32_t POKEY_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
int32_t POKEY_chip_clock(const SoundSlot* s) { return sound_config_word(s, 1); }
// TIAConfig is clock, level, unused, reported_clock, so index 3 is reported_clock. The generator
// is set up from word 0 instead, which means that editing the reported value alone leaves the
// pitch as it was. There is no count helper because TIA_start takes a single slot.
int32_t TIA_chip_clock(const SoundSlot* s) { return sound_config_word(s, 3); }
// The Nintendo row has a count but a null clock column.
int32_t nintendo_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
int32_t astrocade_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
int32_t astrocade_chip_clock(const SoundSlot* s) { return sound_config_word(s, 1); }
// The clock column is null for this type: the record gives each chip a base frequency, and
// TMS36XX_start works from that.
int32_t TMS36XX_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
// Index 0 is deliberate here. Copying the index 1 of the neighbouring clock helpers would return
// another field of the record. The count column of the row is null.
int32_t TMS5220_chip_clock(const SoundSlot* s) { return sound_config_word(s, 0); }
int32_t VLM5030_chip_clock(const SoundSlot* s) { return sound_config_word(s, 0); }
// The OKI6295 row has its own pair of helpers, so the two record layouts can change independently.
int32_t ADPCM_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
int32_t OKIM6295_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
int32_t OKIM6295_chip_clock(const SoundSlot* s) { return sound_config_word(s, 1); }
int32_t MSM5205_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
int32_t MSM5205_chip_clock(const SoundSlot* s) { return sound_config_word(s, 1); }
// The one clock helper that reads word 1 while its row has a null count column, so the first word
// of this record is not reported by the table.
int32_t upd7759_chip_clock(const SoundSlot* s) { return sound_config_word(s, 1); }
int32_t HC55516_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
int32_t K007232_chip_count(const SoundSlot* s) { return sound_config_word(s, 0); }
// Word 0 is a clock here but a count in the 007232 helper above, so the two are not
// interchangeable although their code is the same.
int32_t K051649_chip_clock(const SoundSlot* s) { return sound_config_word(s, 0); }

}  // namespace

// Columns: type, name, count, clock, start, stop, update, reset.
const SoundChipOps sound_chip_table[SOUND_COUNT] = {
    {SOUND_DUMMY, "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {SOUND_CUSTOM, "Custom", nullptr, nullptr, custom_sound_start, custom_sound_stop, custom_sound_update, nullptr},
    {SOUND_SAMPLES, "Samples", nullptr, nullptr, samples_sound_start, nullptr, nullptr, nullptr},
    {SOUND_DAC, "DAC", DAC_chip_count, nullptr, DAC_sound_start, nullptr, nullptr, nullptr},
    {SOUND_AY8910, "AY-8910", AY8910_chip_count, AY8910_chip_clock, AY8910_start, nullptr, nullptr, nullptr},
    {SOUND_YM2203, "YM-2203", YM2203_chip_count, YM2203_chip_clock, YM2203_start, YM2203_stop, nullptr, YM2203_reset},
    {SOUND_YM2151, "YM-2151", YM2151_chip_count, YM2151_chip_clock, YM2151_start, YM2151_stop, nullptr, nullptr},
    {SOUND_YM2608, "YM-2608", YM2608_chip_count, YM2608_chip_clock, YM2608_start, YM2608_stop, nullptr, YM2608_reset},
    {SOUND_YM2610, "YM-2610", YM2610_chip_count, YM2610_chip_clock, YM2610_start, YM2610_stop, nullptr, YM2610_reset},
    {SOUND_YM2610B, "YM-2610B", YM2610_chip_count, YM2610_chip_clock, YM2610B_start, YM2610_stop, nullptr, YM2610_reset},
    {SOUND_YM2612, "YM-2612", YM2612_chip_count, YM2612_chip_clock, YM2612_start, YM2612_stop, nullptr, YM2612_reset},
    {SOUND_YM2413, "YM-2413", YM2413_chip_count, YM2413_chip_clock, YM2413_start, YM2413_stop, nullptr, nullptr},
    {SOUND_YM3812, "YM-3812", YM3812_chip_count, YM3812_chip_clock, YM3812_start, YM3812_stop, nullptr, nullptr},
    {SOUND_YM3526, "YM-3526", YM3812_chip_count, YM3812_chip_clock, YM3812_start, YM3812_stop, nullptr, nullptr},
    {SOUND_SN76477, "SN76477", SN76477_chip_count, nullptr, SN76477_start, SN76477_stop, nullptr, nullptr},
    {SOUND_SN76496, "SN76496", SN76496_chip_count, SN76496_chip_clock, SN76496_start, nullptr, nullptr, nullptr},
    {SOUND_POKEY, "Pokey", POKEY_chip_count, POKEY_chip_clock, POKEY_start, POKEY_stop, nullptr, nullptr},
    {SOUND_TIA, "TIA", nullptr, TIA_chip_clock, TIA_start, TIA_stop, TIA_update, nullptr},
    {SOUND_NES, "Nintendo", nintendo_chip_count, nullptr, N2A03_sound_start, N2A03_sound_stop, N2A03_sound_update, nullptr},
    {SOUND_ASTROCADE, "Astrocade", astrocade_chip_count, astrocade_chip_clock, astrocade_start, astrocade_stop, astrocade_frame_update, nullptr},
    {SOUND_NAMCO, "Namco", nullptr, nullptr, NAMCO_start, NAMCO_stop, nullptr, nullptr},
    {SOUND_TMS36XX, "TMS36XX", TMS36XX_chip_count, nullptr, TMS36XX_start, TMS36XX_stop, TMS36XX_update, nullptr},
    {SOUND_TMS5220, "TMS5520", nullptr, TMS5220_chip_clock, TMS5220_start, TMS5220_stop, TMS5220_update, nullptr},
    {SOUND_VLM5030, "VLM5030", nullptr, VLM5030_chip_clock, VLM5030_start, VLM5030_stop, VLM5030_update, nullptr},
    {SOUND_ADPCM, "ADPCM", ADPCM_chip_count, nullptr, ADPCM_start, ADPCM_shutdown, ADPCM_update, nullptr},
    {SOUND_OKIM6295, "OKI6295", OKIM6295_chip_count, OKIM6295_chip_clock, OKIM6295_start, OKIM6295_stop, OKIM6295_update, nullptr},
    {SOUND_MSM5205, "MSM5205", MSM5205_chip_count, MSM5205_chip_clock, MSM5205_start, nullptr, nullptr, MSM5205_reset_all_chips},
    {SOUND_UPD7759, "uPD7759", nullptr, upd7759_chip_clock, upd7759_start, upd7759_stop, nullptr, nullptr},
    {SOUND_HC55516, "HC55516", HC55516_chip_count, nullptr, HC55516_start, nullptr, nullptr, nullptr},
    {SOUND_K007232, "007232", K007232_chip_count, nullptr, K007232_start, nullptr, nullptr, nullptr},
    {SOUND_K051649, "051649", nullptr, K051649_chip_clock, K051649_start, K051649_stop, nullptr, nullptr},
};
