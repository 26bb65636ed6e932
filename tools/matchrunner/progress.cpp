/*
 * Writes progress lines to a stream, with shownWidth_ recording what must be wiped on a terminal
 * before the next line and tenthsShown_ holding back repeats elsewhere.
 */
#include "tools/matchrunner/progress.h"

#include <unistd.h>

namespace matchrunner {

Progress::Progress(std::FILE* to, int total) : to_(to), total_(total), terminal_(isatty(fileno(to)) != 0) {}

void Progress::update(int done, const QString& text) {
    const QString line = QStringLiteral("%1 of %2 games (%3 %): %4")
                             .arg(done)
                             .arg(total_)
                             .arg(total_ > 0 ? 100 * done / total_ : 100)
                             .arg(text);
    if (terminal_) {
        interrupt();
        std::fputs(line.toLocal8Bit().constData(), to_);
        shownWidth_ = static_cast<int>(line.size());
    } else {
        // Rounded down to whole tenths: of 30 games, 2 done gives 0 and prints nothing, 3 gives 1
        // and prints.
        const int tenths = total_ > 0 ? 10 * done / total_ : 10;
        if (tenths <= tenthsShown_) return;
        tenthsShown_ = tenths;
        std::fputs(line.toLocal8Bit().constData(), to_);
        std::fputc('\n', to_);
    }
    // The terminal line has no newline, so buffering could hold it back.
    std::fflush(to_);
}

void Progress::interrupt() {
    if (!terminal_ || shownWidth_ == 0) return;
    std::fprintf(to_, "\r%*s\r", shownWidth_, "");
    shownWidth_ = 0;
}

void Progress::finish() { interrupt(); }

}  // namespace matchrunner
