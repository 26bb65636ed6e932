// The bid base lookup for three hands (one holding eight hearts, so its
// surplus trumps are dropped), on the file as given and on the same file in
// the other form: a plain file read as coded, any other read as plain. The
// tables keep their shape: level 10 of every EA row stays at the floor.
#include "fuzz/fuzzenv.h"
#include "fuzz/targets.h"

#include "cards/packe.h"
#include "players/bidbase.h"
#include "players/bidbaseformat.h"

#include <initializer_list>

namespace fuzz {

namespace {

void lookUp(const QByteArray& file) {
    Env& env = Env::get();
    env.write(QStringLiteral("Base.txt"), file);
    Packe deck;
    const std::initializer_list<std::initializer_list<int>> hands = {
        {0, 40, 36, 17, 18, 4, 9, 50, 23},    // mixed
        {2, 6, 10, 14, 18, 22, 26, 30, 17},   // eight hearts and the five of diamonds
        {51, 47, 43, 1, 5, 12, 28, 33, 38}};  // thin
    for (const auto& cards : hands) {
        CardCollection hand;
        for (int nr : cards) hand.add(deck.card(nr));
        BidTables tables;
        GetEAFromBidBase(tables, 1, hand, env.dir(), QStringLiteral("Base.txt"), deck, [](const QString&) {});
        for (const auto& row : tables.EATable) require(row[10] == bidbase::kEaFloor, "EA level 10 stays at the floor");
    }
}

}  // namespace

void bidBase(const QByteArray& input) {
    lookUp(input);
    const QByteArray plain(bidbase::kPlainMarker);
    if (input.startsWith(plain + '\n') || input.startsWith(plain + ',') || input.startsWith(plain + "\r\n"))
        lookUp(QByteArray(bidbase::kCodedMarker) + input.mid(plain.size()));
    else
        lookUp(plain + '\n' + input);
}

}  // namespace fuzz
