// Input-port settings files: the shared "default" file (the user's changes to
// the default key table) and one file per game (its input-port settings, dip
// switches, toggle states, coin meters, ticket count and mixer levels). Both
// are big-endian and start with an 8-byte magic holding the version.
#pragma once
#include <cstdint>

#include "core/inptport.h"

// The default key table as the platform adjusted it, before the defaults
// file and the user changed it; put back after every save.
extern InputTypeDefault input_type_defaults_backup[INPUT_TYPE_DEFAULT_ROWS + 1];

// Tickets dispensed, kept by the ticket dispenser of board code and stored
// in the game's settings file.
extern int32_t dispensed_tickets;

// Loads the defaults file and the game's file; 1 when the game's file could
// be opened (whatever its contents), else 0.
int32_t input_settings_load();
// Saves the defaults file, restores the default table, saves the game's file.
void input_settings_save();

void input_defaults_load();
void input_defaults_save();
