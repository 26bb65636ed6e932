// The program: the table window, started in the folder that holds the game's
// data files. The build puts them next to the program, so the program makes
// its own folder the working folder before the table looks for them.
#include "table/main.h"
#include "ui/tablefonts.h"

#include <QApplication>
#include <QDir>

void velmoraInitAssets();

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velmoraInitAssets();
    // Labels sized for Arial cut their texts in a wider face: say so once.
    TableFonts::warnOnceOnStandardError();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    Main table;
    table.show();
    return app.exec();
}
