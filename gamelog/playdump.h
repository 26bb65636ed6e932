#pragma once
// The play parameter dump of the game log: before every play decision (a
// computer seat's card and the human's suggestion alike) the deciding seat's
// trumps, every row of the play fact table and the yes/no facts the rules
// evaluate directly go to the log, one Log call per line. Nothing reads it
// back; the log reader passes over it.
//
// The layout of the lines is the fact table's own (SpelParameterDumpLines);
// this side picks the seat's trumps and hands the lines to the log.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class CardCollection;
class PlayFactTable;
class PlayFacts;
class TableHost;

namespace gamelog {

// The trumps of a hand as the dump lists them: the face text of every card
// whose suit code has a bit in common with the trump, in hand order (a five
// is written "5" here).
QStringList dumpTrumpFaces(const CardCollection& hand, std::int32_t trump);

// Writes the dump of the seat holding hand (none: no trump listed).
void LogSpelParameterDump(const std::function<void(const QString&)>& log, const CardCollection* hand,
                          std::int32_t trump, const PlayFactTable& table, const PlayFacts& facts);

}  // namespace gamelog

// The dump of the seat to move on the table: its hand, the trump gbFarg, the
// fact table just built, through the table's Log.
void LogSpelParameterDump(TableHost& table, const PlayFactTable& facts, const PlayFacts& playFacts);
