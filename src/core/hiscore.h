// High-score saving: the RAM ranges that hold a game's score table, taken
// from the high-score description, are written back from the game's
// high-score file once the game has set up its own table, and saved when the
// run ends or the machine is reset.
#pragma once
#include <cstddef>
#include <cstdint>

// Where the description lives on the device.
constexpr const char* HISCORE_DESCRIPTION_PATH = "\\Program Files\\VornCE\\hiscore.dat";

struct HighScoreRange {
    int32_t cpu;
    uint32_t address;
    uint32_t length;
    int32_t first_value;  // the first byte once the game's table is set up
    int32_t last_value;   // the last byte likewise
};

void hs_open(const char* game);
// Builds the game's range list from description text (hs_open's parser).
void hs_read_description(const char* game, const char* text, size_t length);
void hs_mark_memory();
void hs_check_frame();
void hs_load();
void hs_save();
void hs_finish();

// The current range list (for the on-screen menus and tests).
int32_t hs_range_count();
const HighScoreRange* hs_range(int32_t index);
