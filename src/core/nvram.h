// Non-volatile RAM and EEPROM files: a board's stored image is taken back
// only whole. Every board's nvram handler reads its file through here, so a
// file of another length is never loaded in part or written over unseen.
#pragma once
#include <cstdint>

struct HostFile;

// Reads an image of exactly `size` bytes into `dest`; one byte more is asked
// for, so that a longer file is told apart from a whole one. True when the
// file holds exactly `size` bytes. Otherwise `dest` is left as it was (the
// board then starts from its defaults), a line goes to the error log and the
// file is noted, so that the save at the end keeps the user's file aside as
// "<name>.bad" (or the next free name) and says so. No file (null) gives false without a word.
bool nvram_read_exact(HostFile* file, void* dest, int32_t size);
