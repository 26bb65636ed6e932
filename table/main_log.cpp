// The table window's log sink and trace list.
#include "table/main.h"

#include <QListWidget>

void Main::LogInit() { logSink_.init(); }

void Main::Log(const QString& text) { logSink_.log(text); }

// The log file is ended here; the next line starts it afresh, so the file
// holds the latest deal whole.
void Main::LogClose() { logSink_.close(); }

// The trace list keeps the latest lines only: a long session must not grow
// without end (it gains a few dozen lines a deal).
void Main::traceAdd(const QString& text) {
    LBTrace->addItem(text);
    while (LBTrace->count() > kTraceLines) delete LBTrace->takeItem(0);
}

// The debug snapshot is saved in main_devtools.cpp.
