// The program: the table window, started in the folder that holds the game's
// data files. The build puts them next to the program, so the program makes
// its own folder the working folder before the table looks for them.
//
// With VELMORA_REPORT_FIRST_PAINT set in the environment the program prints
// "first paint" on standard output once the table window has painted for
// the first time and quits: the start-up benchmark times that.
#include "table/main.h"
#include "ui/tablefonts.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTimer>
#include <cstdio>

void velmoraInitAssets();

namespace {

class FirstPaintReport : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // After the paint has reached the screen.
            QTimer::singleShot(0, [] {
                std::puts("first paint");
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velmoraInitAssets();
    // Labels sized for Arial cut their texts in a wider face: say so once.
    TableFonts::warnOnceOnStandardError();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    Main table;
    FirstPaintReport report;
    if (qEnvironmentVariableIsSet("VELMORA_REPORT_FIRST_PAINT")) table.installEventFilter(&report);
    table.show();
    return app.exec();
}
