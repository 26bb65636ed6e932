// The table window's log sink and trace list.
#include "table/main.h"

#include <QListWidget>

void Main::LogInit() { logSink_.init(); }

void Main::Log(const QString& text) { logSink_.log(text); }

// The log file is ended here; the next line starts it afresh, so the file
// holds the latest deal whole.
void Main::LogClose() { logSink_.close(); }

void Main::traceAdd(const QString& text) { LBTrace->addItem(text); }

// The debug snapshot is saved in main_devtools.cpp.
