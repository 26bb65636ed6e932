/*
 * Reports progress only when the displayed step changes, so update can be called after every item
 * without flooding the output.
 */
#include "tools/driver/progress.h"

#include <unistd.h>

namespace driver {

Progress::Progress(std::FILE* to, int total, QString what)
    : to_(to), total_(total), what_(std::move(what)), terminal_(isatty(fileno(to)) != 0) {}

void Progress::update(int done) {
    if (total_ <= 0) return;
    // With 37 of 250 done, a terminal is at step 14 (percent) and other output at step 1 (tenth).
    const int step = terminal_ ? done * 100 / total_ : done * 10 / total_;
    if (step == shown_) return;
    shown_ = step;
    print(done, terminal_);
}

void Progress::finish() {
    if (terminal_ && shown_ >= 0) std::fputc('\n', to_);
    std::fflush(to_);
}

void Progress::print(int done, bool inPlace) {
    const QString text = QStringLiteral("%1: %2 of %3 (%4%)").arg(what_).arg(done).arg(total_).arg(done * 100 / total_);
    // The carriage return goes back to the line's start, so the new text overwrites the old.
    std::fputs(inPlace ? "\r" : "", to_);
    std::fputs(text.toLocal8Bit().constData(), to_);
    if (!inPlace) std::fputc('\n', to_);
    std::fflush(to_);
}

}  // namespace driver
