#pragma once
// The fuzz targets: one per reader of outside input. Each takes one input as
// the bytes of the file its reader reads, writes it into the temporary
// folder and drives the game through that reader as the game would, then
// checks what must hold whatever the file held (fuzz::require). The same
// bodies serve the libFuzzer programs (fuzz/main.cpp) and the regression
// test that replays every corpus file (tests/fuzz).

#include <QByteArray>
#include <vector>

namespace fuzz {

// The play rules, through full play decisions of computer seats and the
// human's suggestion.
void playRules(const QByteArray& input);
// The bid rules, through bid decisions of the seats (bid base lookup, rules,
// bid by EA).
void bidRules(const QByteArray& input);
// The bid base, in the form its first field gives and in the other form.
void bidBase(const QByteArray& input);
// The suggestion file, for the codes and sections the game looks up.
void suggestion(const QByteArray& input);
// A game log: the reader, then the replay and the reload on a table.
void gameLog(const QByteArray& input);
// The settings files: a won game and the snapshot counter; every line of the
// file kept.
void settings(const QByteArray& input);
// "Referal.txt": the web link's query.
void referral(const QByteArray& input);

struct Target {
    const char* name;  // also the corpus folder fuzz/corpus/<name>
    void (*body)(const QByteArray& input);
};
const std::vector<Target>& targets();

}  // namespace fuzz
