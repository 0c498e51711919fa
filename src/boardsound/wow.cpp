// Speech of Wizard of Wor and Gorf by samples.
//
// The game sends a phoneme by reading port 0x17 with the phoneme byte in B.
// Each phoneme name is appended to the word being built; when the word
// spells a dictionary entry exactly, that entry's sample plays on channel 0
// at 11,025 Hz and the word starts again. "STOP" stops the channel and
// drops the partial word; on Wizard of Wor "PA0" drops it first. A lone "S"
// right after a plural-capable word plays the game's plural sample. The word
// buffer holds at most 255 characters: a phoneme that would overflow it
// empties the partial word first. Entries spelled in lower case or with "*"
// never match; they keep the numbering of the sample list.
#include "boardsound/wow.h"

#include <cstring>

#include "boardsound/speech_phonemes.h"
#include "core/cpuintrf.h"
#include "core/driver.h"
#include "core/errorlog.h"
#include "core/inptport.h"
#include "core/machine.h"
#include "core/samples.h"

// Turns phoneme bytes into recorded words. A read through gorf_speech_r or wow_speech_r takes the
// byte from the CPU and hands it to speech_step, which appends the phoneme's name to
// astrocade_speech_word, looks the result up in that game's spellings and starts the sample of the
// same number. The two port 2 handlers report whether the channel is still busy. The start
// functions load the samples, and both games share the word and plural buffers.
char astrocade_speech_word[256] = {};
char astrocade_plural_word[256] = {};
int32_t astrocade_plural_position = 0;

namespace {

constexpr int32_t SPEECH_CHANNEL = 0;
constexpr int32_t SPEECH_RATE = 11025;

// Spelling i belongs to entry i + 1 of gorf_sample_names, because that list opens with "*gorf":
// AE1EH3ND is spelling 5 and and.wav is entry 6. An entry added or removed here needs the same
// change there and a new count in GORF.
const char* const gorf_spellings[] = {
    "A2AYY1", "A2E1", "UH1GEH1I3N", "AE1EH2M", "AEM", "AE1EH3ND", "UH1NAH2I1YLA2SHUH2N", "AH2NUHTHER",
    "AH1NUHTHVRR", "AH1R", "UHR", "UH1VEH1EH3NNDJER", "BAEEH3D", "BAEEH1D", "BE", "BEH3EH1N", "buht",
    "BUH1DTTEH2NN", "KUHDEH2T", "KAE1NUH1T", "KAE1EH3PTI3N", "KRAH2UH3NI3KUH3O2LZ", "KO1UH3I3E1N", "KO1UH3I3E1NS",
    "KERNAH2L", "KAH1NCHEHSNEHS", "DE1FEH1NDER", "DE1STRO1I1Y", "DE1STRO1I1Y1D", "DU1UM", "DRAW1S", "EHMPAH2I3YR",
    "EHND", "EH1NEH1MY", "EH1SKA1E1P", "FLEHGSHIP", "FOR", "GUH1LAEKTI1K", "DJEH2NERUH3L", "GDTO1O1RRFF",
    "GDTO1RFYA2N", "GDTO1RFE1EH2N", "GDTO1RFYA2NS", "HAH1HAH1HAH1HAH1", "hahaher.wav", "HUHRDER", "HAE1EH3V",
    "HI1TI1NG", "AH1I1Y", "AH1I1Y1", "I1MPAH1SI1BL", "IN*", "INSERT", "I1S", "LI1V", "LAWNG", "MEE1T", "MUU1V",
    "MAH2I1Y", "MAH2I3Y", "NIR", "NEHKST", "NUH3AH2YS", "NO", "NAH1O1U1W", "PA1", "PLA1AYER", "PRE1PAE1ER",
    "PRI1SI3NEH3RS", "PRUH2MOTEH3D", "POO1IUSH", "RO1U1BAH1T", "RO1U1BAH1TS", "RO1U1BAH1UH3TS", "SEK", "SHIP",
    "SHAH1UH3T", "SUHM", "SPA2I3YS", "PA0", "SERVAH2I1Y1VUH3L", "TAK", "THVUH", "THVUH1", "THUH", "TAH1EH3YM", "TU",
    "TIUU1", "UH2NBE1AYTUH3BUH3L", "WORAYY1EH3R", "WORAYY1EH3RS", "WI1L", "Y1I3U1", "YIUU1U1", "YI1U1U1",
    "Y1IUU1U1", "Y1I1U1U1", "YOR", "YU1O1RSEH1LF", "s.wav", "FO1R", "FO2R", "WIL", "GDTO1RVYA2N", "KO1UH3I3AYNN",
    "UH1TAEEH3K", "BAH2I3Y1T", "KAH1NKER", "DYVAH1U1ER", "DUHST", "GAE1LUH1KSY", "GAH1EH3T", "PAH1I1R", "TRAH2I1Y",
    "SU1PRE1N", "AWL", "HA2AYL", "EH1MPAH1I1R",
};

// Paired with wow_sample_names in the same way: FOR is spelling 45, for.wav entry 46. Where a
// spelling occurs twice, as at 75 and 76, the search stops at the first.
const char* const wow_spellings[] = {
    "AH1I3Y1", "UH1GA1EH1N", "AHAH2", "AE1EH3M", "AE1EH3ND", "anew.wav", "AH1NUHTHER", "AE1NY", "anyone.wav",
    "appear.wav", "AH1UH3R", "UHR", "BABYY1S", "BAE1EH3K", "BE1T", "become.wav", "BEHST", "BEH1TER", "BUH3AH2YT",
    "bones.wav", "BRE1YTH", "but.wav", "can.wav", "KAE1EH3NT", "chance.wav", "CHEHST", "KO1O2I3Y1N", "dance.wav",
    "DE1STRO1UH3I3AY", "DE1VEH1LUH3PT", "DIUU", "DONT", "DUUM", "DOO1R", "draw.wav", "DUHNJEH1N", "DUHNJEH1NZ",
    "each.wav", "eaten.wav", "EHSPA0KA2I3Y1P", "EHKPA0SPLOU1D", "fear.wav", "FAH1I3YND", "FAH1I3Y1ND", "FAH1EH3AYR",
    "FOR", "FRUHMM", "garwor.wav", "GEHT", "GEH1T", "GEHEH3T", "GEHTING", "good.wav", "HAH1HAH1HAH1HAH1",
    "HAH1RDER", "hasnt.wav", "have.wav", "HEH1I3VE1WA1I3Y1TS", "HAI1Y1", "HOP", "HUHNGRY", "HUHNGGRY", "HERRY",
    "AH1EH3I3Y", "AH1UH3I3Y", "IF", "I1F", "AH1I3YM", "AH1EH3I3YL", "AH1I3Y1L", "IN1", "INSERT", "invisibl.wav",
    "IT", "lie.wav", "MAE1EH3DJI1KUH1L", "MAE1EH3DJI1KUH1L", "MEE1", "MEE1T", "months.wav", "MAH1EH3I3Y",
    "MAH2AH2EH3I3Y", "MAH1I1Y", "MAH1I3Y1", "MAH1I3Y", "MAH1I3YSEHLF", "near.wav", "NEH1VER", "NAH1UH3U1", "UHV",
    "AWF", "WUHN", "O1NLY", "UHVEHN", "PA1", "PEHTS", "PAH1WERFUH1L", "PAH1P", "radar.wav", "REHDY", "REHST",
    "say.wav", "SAH1I3AYEHNS", "SE1Y", "PA0", "start.wav", "THVAYAY", "THVUH", "THVUH1", "THUH1", "THVEH1N",
    "THVRU", "thurwor.wav", "time.wav", "TU1", "TUU1", "TIUU1", "TREH1ZHERT", "TRAH1EH3I3Y", "VEHEH3RY", "WA2AYYT",
    "WOO1R", "WORYER", "watch.wav", "WE1Y", "WEHLKUHM", "WERR", "WAH1EH3I3L", "WIL", "WITH", "WIZERD", "wont.wav",
    "WO1O2R", "WO1ERLD", "WORLINGS", "WORLUHK", "YI3U", "Y1IUU", "YIUUI", "Y1IUU1U1", "YI3U1", "Y1IUUL", "YIUU1L",
    "Y1IUUD", "YO2O2R",
};

// What differs between the two games, so that speech_step can serve both. The lists have no end
// marker: the counts alone bound the loops and must not exceed the array lengths.
struct SpeechGame {
    bool wow;
    const char* const* spellings;
    int32_t count;
    const char* const* plurals;
    int32_t plural_count;
    int32_t plural_sample;
};

// Words after which a lone S is taken as a plural ending. They are compared only after a
// dictionary match, so an entry takes effect only if the dictionary spells it the same way.
const char* const gorf_plurals[] = {"GDTO1RFYA2N", "RO1U1BAH1T", "KO1UH3I3E1N", "WORAYY1EH3R", "IN"};
const char* const wow_plurals[] = {"GDTO1RFYA2N", "RO1U1BAH1T", "KO1UH3I3E1N"};

const SpeechGame GORF = {false, gorf_spellings, 118, gorf_plurals, 5, 117};
const SpeechGame WOW = {true, wow_spellings, 145, wow_plurals, 3, 144};

// The rate is set after the start so that it applies to the sample just started. All words share
// one channel, so a new word takes it from the one before.
void play(int32_t sample) {
    sample_start(SPEECH_CHANNEL, sample, 0);
    sample_adjust_frequency(SPEECH_CHANNEL, SPEECH_RATE);
}

// Handles one phoneme. The order matters: the stop code, PA0 and the overflow check may each empty
// the word, and they come before the append so that it can tell whether this phoneme begins a new
// word. A word that matches nothing is kept and grows with the next phoneme.
void speech_step(const SpeechGame& game, uint32_t data) {
    const uint32_t n = data & 0x3F;
    const char* name = speech_phoneme_name(n);
    logerror(game.wow ? "Data : %d Speech : %s at intonation %d\n" : "Date : %d Speech : %s at intonation %d\n",
             static_cast<int>(n), name, static_cast<int>((data >> 6) & 3));
    char* word = astrocade_speech_word;
    if (n == 63) {
        sample_stop(SPEECH_CHANNEL);
        if (game.wow || std::strlen(word) > 2) logerror("Clearing sample %s\n", word);
        word[0] = 0;
        return;
    }
    // The phoneme itself is still added below. PA0 is also a spelling of its own in this game, so
    // it then matches at once and plays its sample.
    if (game.wow && std::strcmp(name, "PA0") == 0) word[0] = 0;
    const size_t length = std::strlen(word), add = std::strlen(name);
    // One byte is left for the terminating zero; without this check strcat would write past the
    // buffer. With 254 characters held, a three-letter name would make 257, above 255, so the word
    // is emptied and starts again with this phoneme.
    if (length + add > sizeof astrocade_speech_word - 1) word[0] = 0;
    if (word[0]) {
        std::strcat(word, name);
    } else {
        std::strcpy(word, name);
        // Reached only when this phoneme begins a word. A first phoneme other than S clears the
        // mark, so the S has to be the next one added after the marked word.
        if (astrocade_plural_position) {
            logerror("found a possible plural at %d\n", astrocade_plural_position - 1);
            if (std::strcmp(word, "S") == 0) {
                play(game.plural_sample);
                word[0] = 0;
                astrocade_plural_word[0] = 0;
                return;
            }
            astrocade_plural_position = 0;
        }
    }
    logerror("Total word = %s\n", word);
    // Searched after each added phoneme, so a short spelling wins over a longer one that begins
    // with it: on Gorf RO1U1BAH1T plays as soon as it is complete, and an S that follows starts a
    // new word, which the plural test above catches.
    for (int32_t i = 0; i < game.count; i++) {
        if (std::strcmp(word, game.spellings[i]) != 0) continue;
        bool plural = false;
        for (int32_t p = 0; p < game.plural_count; p++) plural = plural || std::strcmp(word, game.plurals[p]) == 0;
        if (plural) {
            // Stored plus one so that 0 can mean none: spelling 40 is kept as 41. Both word
            // buffers are 256 bytes, so the copy fits.
            astrocade_plural_position = i + 1;
            std::strcpy(astrocade_plural_word, word);
            logerror("Storing sample position %d and copying string %s\n", i, word);
        } else {
            astrocade_plural_position = 0;
        }
        play(i);
        logerror("Playing sample %d", i);
        word[0] = 0;
        return;
    }
}

// The Z80's B register: the upper byte of the port address.
uint32_t port_b() { return (read_active_cpu_register(4) >> 8) & 0xFF; }

// Bits 0-6 come from input port 2; its bit 7 is replaced by the speech state, 1 when the channel
// is idle. An input of 0xFF reads as 0x7F during a word and as 0xFF after it.
uint32_t status_port(uint32_t) {
    return (read_input_port(2) & 0x7F) | (sample_playing(SPEECH_CHANNEL) ? 0 : 0x80);
}

}  // namespace

// The starred head shifts the rest by one against the spellings. Files repeat where several
// spellings share a recording, so that each spelling keeps its own number. The null ends the list.
const char* gorf_sample_names[] = {
    "*gorf", "a.wav", "a.wav", "again.wav", "am.wav", "am.wav", "and.wav", "anhilatn.wav", "another.wav",
    "another.wav", "are.wav", "are.wav", "avenger.wav", "bad.wav", "bad.wav", "be.wav", "been.wav", "but.wav",
    "button.wav", "cadet.wav", "cannot.wav", "captain.wav", "chronicl.wav", "coin.wav", "coins.wav", "colonel.wav",
    "consciou.wav", "defender.wav", "destroy.wav", "destroyd.wav", "doom.wav", "draws.wav", "empire.wav", "end.wav",
    "enemy.wav", "escape.wav", "flagship.wav", "for.wav", "galactic.wav", "general.wav", "gorf.wav", "gorphian.wav",
    "gorphian.wav", "gorphins.wav", "hahahahu.wav", "hahaher.wav", "harder.wav", "have.wav", "hitting.wav", "i.wav",
    "i.wav", "impossib.wav", "in.wav", "insert.wav", "is.wav", "live.wav", "long.wav", "meet.wav", "move.wav",
    "my.wav", "my.wav", "near.wav", "next.wav", "nice.wav", "no.wav", "now.wav", "pause.wav", "player.wav",
    "prepare.wav", "prisonrs.wav", "promoted.wav", "push.wav", "robot.wav", "robots.wav", "robots.wav", "seek.wav",
    "ship.wav", "shot.wav", "some.wav", "space.wav", "spause.wav", "survival.wav", "take.wav", "the.wav", "the.wav",
    "the.wav", "time.wav", "to.wav", "to.wav", "unbeatab.wav", "warrior.wav", "warriors.wav", "will.wav", "you.wav",
    "you.wav", "you.wav", "you.wav", "your.wav", "your.wav", "yourself.wav", "s.wav", "for.wav", "for.wav",
    "will.wav", "Gorph.wav", "coin.wav", "attack.wav", "bite.wav", "conquer.wav", "devour.wav", "dust.wav",
    "galaxy.wav", "got.wav", "power.wav", "try.wav", "supreme.wav", "all.wav", "hail.wav", "emperor.wav", nullptr,
};

// Repeated names must stay: get.wav stands here three times, for GEHT, GEH1T and GEHEH3T.
const char* wow_sample_names[] = {
    "*wow", "a.wav", "again.wav", "ahh.wav", "am.wav", "and.wav", "anew.wav", "another.wav", "any.wav",
    "anyone.wav", "appear.wav", "are.wav", "are.wav", "babies.wav", "back.wav", "beat.wav", "become.wav",
    "best.wav", "better.wav", "bite.wav", "bones.wav", "breath.wav", "but.wav", "can.wav", "cant.wav", "chance.wav",
    "chest.wav", "coin.wav", "dance.wav", "destroy.wav", "develop.wav", "do.wav", "dont.wav", "doom.wav",
    "door.wav", "draw.wav", "dungeon.wav", "dungeons.wav", "each.wav", "eaten.wav", "escape.wav", "explode.wav",
    "fear.wav", "find.wav", "find.wav", "fire.wav", "for.wav", "from.wav", "garwor.wav", "get.wav", "get.wav",
    "get.wav", "getting.wav", "good.wav", "hahahaha.wav", "harder.wav", "hasnt.wav", "have.wav", "heavyw.wav",
    "hey.wav", "hope.wav", "hungry.wav", "hungry.wav", "hurry.wav", "i.wav", "i.wav", "if.wav", "if.wav", "im.wav",
    "i1.wav", "ill.wav", "in.wav", "insert.wav", "invisibl.wav", "it.wav", "lie.wav", "magic.wav", "magical.wav",
    "me.wav", "meet.wav", "months.wav", "my.wav", "my.wav", "my.wav", "my.wav", "my.wav", "myself.wav", "near.wav",
    "never.wav", "now.wav", "of.wav", "off.wav", "one.wav", "only.wav", "oven.wav", "pause.wav", "pets.wav",
    "powerful.wav", "pop.wav", "radar.wav", "ready.wav", "rest.wav", "say.wav", "science.wav", "see.wav",
    "spause.wav", "start.wav", "the.wav", "the.wav", "the.wav", "the.wav", "then.wav", "through.wav", "thurwor.wav",
    "time.wav", "to.wav", "to.wav", "to.wav", "treasure.wav", "try.wav", "very.wav", "wait.wav", "war.wav",
    "warrior.wav", "watch.wav", "we.wav", "welcome.wav", "were.wav", "while.wav", "will.wav", "with.wav",
    "wizard.wav", "wont.wav", "wor.wav", "world.wav", "worlings.wav", "worlock.wav", "you.wav", "you.wav",
    "you.wav", "you.wav", "you.wav", "youl.wav", "youl.wav", "youd.wav", "your.wav", nullptr,
};

// The start functions leave these buffers alone, so a word begun earlier would otherwise run into
// the next test.
void astrocade_speech_reset_for_test() {
    astrocade_speech_word[0] = 0;
    astrocade_plural_word[0] = 0;
    astrocade_plural_position = 0;
}

void gorf_speech_step(uint32_t data) { speech_step(GORF, data); }
void wow_speech_step(uint32_t data) { speech_step(WOW, data); }

namespace {

// The old set is freed before its pointer is overwritten, or it would be lost. The result is 0
// whatever the loader returns, so a failed load does not count as a failed start.
int32_t install_speech(const char** names) {
    sample_set_free(Machine->samples);
    Machine->samples = load_game_samples(names, Machine->gamedrv ? Machine->gamedrv->name : nullptr);
    return 0;
}

}  // namespace

int32_t gorf_sh_start(const SoundSlot*) { return install_speech(gorf_sample_names); }
int32_t wow_sh_start(const SoundSlot*) { return install_speech(wow_sample_names); }
// Speech advances only on port reads, so there is nothing to do here.
void gorf_sh_update() {}
void wow_sh_update() {}

uint32_t gorf_port_2_r(uint32_t offset) { return status_port(offset); }

uint32_t wow_port_2_r(uint32_t offset) {
    logerror("asked for samples status %d\n", SPEECH_CHANNEL);
    return status_port(offset);
}

// The read itself sends the phoneme: the byte travels in the upper half of BC, and BC = 0x8517
// sends 0x85, phoneme 5 at intonation 2. The same byte is returned as the value read.
uint32_t gorf_speech_r(uint32_t) {
    const uint32_t b = port_b();
    gorf_speech_step(b);
    return b;
}

uint32_t wow_speech_r(uint32_t) {
    const uint32_t b = port_b();
    wow_speech_step(b);
    return b;
}
