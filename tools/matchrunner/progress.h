#pragma once
// Progress of a long run: on a terminal one line rewritten in place after
// every step, otherwise a line each time another tenth of the steps is done.

#include <QString>
#include <cstdio>

namespace matchrunner {

class Progress {
public:
    // to a terminal or not, as the stream is; total steps of the run.
    Progress(std::FILE* to, int total);

    // done steps so far; text says where the run stands.
    void update(int done, const QString& text);
    // Before another line is printed: takes the rewritten line away.
    void interrupt();
    // Ends the rewritten line (the run is over).
    void finish();

private:
    std::FILE* to_;
    int total_;
    bool terminal_;
    int tenthsShown_ = 0;
    int shownWidth_ = 0;  // of the rewritten line now on the terminal
};

}  // namespace matchrunner
