/*
 * Formats each message once, then sends it to the open file, the in-memory list or both.
 */
#include "core/errorlog.h"

#include <cstdarg>
#include <cstdio>

namespace {
FILE* log_file = nullptr;
bool capturing = false;
std::vector<std::string> captured;
}  // namespace

void logerror(const char* format, ...) {
    if (!log_file && !capturing) return;
    // Longer messages are cut to 1023 characters plus the terminating zero.
    char buf[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    if (log_file) {
        std::fputs(buf, log_file);
        std::fflush(log_file);
    }
    if (capturing) captured.emplace_back(buf);
}

void errorlog_open(const char* host_path) {
    // Closing first keeps reopening from leaking the old handle; if fopen fails, file logging
    // stays off.
    if (log_file) {
        std::fclose(log_file);
        log_file = nullptr;
    }
    if (host_path) log_file = std::fopen(host_path, "w");
}

void errorlog_capture(bool on) { capturing = on; }
const std::vector<std::string>& errorlog_captured() { return captured; }
void errorlog_clear_captured() { captured.clear(); }
