// Phoneme names of the speech chip, by phoneme code.
#include "boardsound/speech_phonemes.h"

const std::array<const char*, 64> speech_phoneme_names = {
    "EH3", "EH2", "EH1", "PA0", "DT",  "A1",  "A2",  "ZH",   // 0x00
    "AH2", "I3",  "I2",  "I1",  "M",   "N",   "B",   "V",    // 0x08
    "CH",  "SH",  "Z",   "AW1", "NG",  "AH1", "OO1", "OO",   // 0x10
    "L",   "K",   "J",   "H",   "G",   "F",   "D",   "S",    // 0x18
    "A",   "AY",  "Y1",  "UH3", "AH",  "P",   "O",   "I",    // 0x20
    "U",   "Y",   "T",   "R",   "E",   "W",   "AE",  "AE1",  // 0x28
    "AW2", "UH2", "UH1", "UH",  "O2",  "O1",  "IU",  "U1",   // 0x30
    "THV", "TH",  "ER",  "EH",  "E1",  "AW",  "PA1", "STOP", // 0x38
};
