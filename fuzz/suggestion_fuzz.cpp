// The suggestion file, looked up as the human's suggestion does, for the
// codes the shipped play rules use and a few that no file holds. The text
// shown is "!?!" or one whole line of the file.
#include "fuzz/fuzzenv.h"
#include "fuzz/targets.h"

#include "players/suggestion.h"

#include <QStringList>

namespace fuzz {

void suggestion(const QByteArray& input) {
    const QString path = Env::get().write(QStringLiteral("Suggestion.txt"), input);
    const char* const codes[] = {"", "LEAD_TOP", "LEAD_LOW", "SURE_WIN", "PLAY_LOW", "ONE", "CODE,", "<ENGLISH>"};
    for (const char* code : codes) {
        for (const char* section : {"<INPLAY>", "<INBID>"}) {
            const QString text = GetSuggestionText(path, QLatin1String(section), QLatin1String(code),
                                                   QStringLiteral("<ENGLISH>"), [](const QString&) {});
            require(!text.contains(u'\n') && !text.contains(u'\r'), "a suggestion text is one line");
        }
    }
}

}  // namespace fuzz
