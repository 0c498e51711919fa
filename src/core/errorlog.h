// The error log: diagnostics of the core, CPU cores, chips and boards, as
// formatted lines. Written only while a log file is open (the program never
// opens one); tests can capture the lines to check that a fault was reported.
#pragma once
#include <string>
#include <vector>

void logerror(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Opens (or with null, closes) a log file on the host file system.
void errorlog_open(const char* host_path);
// Capture mode for tests: every line is also kept in memory.
void errorlog_capture(bool on);
const std::vector<std::string>& errorlog_captured();
void errorlog_clear_captured();
