#pragma once
// Progress of a long run: on a terminal one line, rewritten in place, with
// the keys done, the time elapsed and an estimate of the time left; when
// the output is not a terminal, a line at every tenth of the work.

#include <chrono>
#include <cstdio>

class Progress {
public:
    Progress(int total, std::FILE* out);
    // Reports done of total (called from one thread, as often as wanted).
    void update(int done);
    // Ends the line on a terminal.
    void finish();

private:
    void print(int done, bool inPlace);

    int total_;
    std::FILE* out_;
    bool terminal_;
    int lastTenth_ = 0;
    int lastDone_ = -1;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Whole seconds as "m:ss" or "h:mm:ss".
void FormatDuration(double seconds, char* buf, std::size_t size);
