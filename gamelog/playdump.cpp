/*
 * Writes the facts behind a play decision to the log. The table version finds the seat to move and
 * its cards, then passes them with a logging callback to the namespace version, which formats and
 * sends the lines.
 */
#include "gamelog/playdump.h"

#include "cards/cardcollection.h"
#include "cards/korthand.h"
#include "cards/tablehost.h"
#include "players/playfacttable.h"
#include "players/playstate.h"

namespace gamelog {

QStringList dumpTrumpFaces(const CardCollection& hand, std::int32_t trump) {
    QStringList faces;
    for (const Kort* card : hand)
        if (card->isTrump(trump)) faces << card->Typ;
    return faces;
}

void LogSpelParameterDump(const std::function<void(const QString&)>& log, const CardCollection* hand,
                          std::int32_t trump, const PlayFactTable& table, const PlayFacts& facts) {
    // An empty std::function throws when called, so nothing is formatted or sent without a log.
    if (!log) return;
    const QStringList faces = hand ? dumpTrumpFaces(*hand, trump) : QStringList();
    for (const QString& line : SpelParameterDumpLines(faces, table, facts)) log(line);
}

}  // namespace gamelog

void LogSpelParameterDump(TableHost& table, const PlayFactTable& facts, const PlayFacts& playFacts) {
    const std::int32_t me = table.playStateRef().SeatToMove;
    // The seat is checked before the hand is looked up; a seat that fails leaves hand null and the
    // dump lists no trumps.
    const KortHand* hand = PlayState::validSeat(me) ? table.hand(me) : nullptr;
    gamelog::LogSpelParameterDump([&table](const QString& line) { table.Log(line); }, hand ? &hand->colHand : nullptr,
                                  table.state().gbFarg, facts, playFacts);
}
