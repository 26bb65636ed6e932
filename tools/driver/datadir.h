#pragma once
// Where a command-line tool finds the game's data files when it is not
// told: "data" beside the binary, else the first "data" folder holding the
// given file on the way up from the binary's folder (the source tree's
// data/ for a build folder inside it).

#include <QString>

namespace driver {

// The absolute path of that folder, or the empty text when there is none.
QString findDataDir(const QString& binaryDir, const QString& fileItHolds);

}  // namespace driver
