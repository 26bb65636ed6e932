#pragma once
// Progress of a long run: one line updated in place on a terminal, else a
// line at every tenth of the work.

#include <QString>
#include <cstdio>

namespace driver {

class Progress {
public:
    Progress(std::FILE* to, int total, QString what);
    // done of total items are finished.
    void update(int done);
    // Ends the updating line on a terminal.
    void finish();

private:
    void print(int done, bool inPlace);

    std::FILE* to_;
    int total_;
    QString what_;
    bool terminal_;
    int shown_ = -1;  // percent (terminal) or tenth (otherwise) last shown
};

}  // namespace driver
