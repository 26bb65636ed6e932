/*
 * Estimates the time left by scaling the time spent so far to the keys still open. update() drops
 * a repeated count, then either rewrites the terminal line or waits for a new tenth; finish() ends
 * that line once the run is over.
 */
#include "progress.h"

#include <unistd.h>

void FormatDuration(double seconds, char* buf, std::size_t size) {
    const long s = seconds < 0 ? 0 : static_cast<long>(seconds + 0.5);
    if (s >= 3600) std::snprintf(buf, size, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    else std::snprintf(buf, size, "%ld:%02ld", s / 60, s % 60);
}

Progress::Progress(int total, std::FILE* out) : total_(total), out_(out), terminal_(isatty(fileno(out)) != 0) {}

void Progress::update(int done) {
    if (done == lastDone_) return;
    lastDone_ = done;
    if (terminal_) {
        print(done, true);
        return;
    }
    // With 50 keys, 4 done gives tenth 0 and prints nothing, 5 gives 1 and prints.
    const int tenth = total_ > 0 ? done * 10 / total_ : 10;
    if (tenth <= lastTenth_) return;
    lastTenth_ = tenth;
    print(done, false);
}

void Progress::finish() {
    if (terminal_ && lastDone_ >= 0) std::fputc('\n', out_);
    std::fflush(out_);
}

void Progress::print(int done, bool inPlace) {
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    char spent[32], left[32];
    FormatDuration(elapsed, spent, sizeof spent);
    // 10 of 40 keys in 60 s leave 60 * 30 / 10 = 180 s, shown as 3:00.
    if (done > 0) FormatDuration(elapsed * (total_ - done) / done, left, sizeof left);
    else std::snprintf(left, sizeof left, "?");
    // The blanks at the end cover what a longer line left behind.
    std::fprintf(out_, "%sbidbasegen: keys %d of %d, %s elapsed, about %s left%s", inPlace ? "\r" : "", done, total_,
                 spent, left, inPlace ? "   " : "\n");
    std::fflush(out_);
}
