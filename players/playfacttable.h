#pragma once
// The play fact table: the play facts of one decision stored by name, so the
// rules can look them up, a probability can name one, and the whole picture
// goes to the game log. Rows 0..38 are the built-in facts (BuildPlayFacts);
// the "Set" statements of the rules file fill rows 39..50. A lookup scans
// rows 0..PlayFactCount; the last row of a name counts unless said otherwise.
//
// The two dumps written with each build (the play parameter dump and the
// trump-count dump) are produced here as lines; the engine hands them to
// the game log one line at a time.

#include "players/playfacts.h"
#include "players/playkeywords.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

// A value holding a number or text.
class FactValue {
public:
    enum class Kind { Text, Whole, Real };

    FactValue() = default;
    static FactValue text(const QString& t);
    static FactValue whole(int v);
    static FactValue real(float v);

    Kind kind() const { return kind_; }
    // Whole numbers in decimal, texts as they are, floats in decimal with up
    // to seven significant digits ("." as the decimal point).
    QString toText() const;
    // The number it holds; a text gives its leading number (0 when it does
    // not start with one).
    double toNumber() const;

private:
    Kind kind_ = Kind::Text;
    QString text_;
    double number_ = 0.0;
};

// A float as the fact table and the dumps write it.
QString floatText(float v);

struct FactRow {
    QString name;
    FactValue value;
};

class PlayFactTable {
public:
    static constexpr int kRows = 51;          // rows 0..50
    static constexpr int kLastBuiltIn = 38;   // rows 0..38 built in
    static constexpr int kLastRow = kRows - 1;

    // Empties every row, fills rows 0..38 from the facts (names in the
    // spelling in force) and sets PlayFactCount to 38. cardsLeftInMyHand is
    // the adapter's count of the seat's trumps.
    void BuildPlayFacts(const PlayFacts& facts, const PlayKeywords& kw, std::int16_t cardsLeftInMyHand,
                        const QString& cardHighestMy);

    // A "Set" row after the last one in use; false (nothing stored) when all
    // rows up to 50 are taken.
    bool addRow(const QString& name, const FactValue& value);

    // The last row 0..PlayFactCount named name, or none.
    const FactRow* lastNamed(const QString& name) const;
    // The first such row, or none.
    const FactRow* firstNamed(const QString& name) const;

    const FactRow& row(int i) const { return rows_[static_cast<std::size_t>(i)]; }
    // The last row in use.
    std::int16_t PlayFactCount = kLastBuiltIn;

private:
    void put(int i, const QString& name, const FactValue& value);

    std::array<FactRow, kRows> rows_{};
};

// The play parameter dump: the seat's trumps (face texts in hand order), the
// rows 0..PlayFactCount and the yes/no facts the rules evaluate directly.
QStringList SpelParameterDumpLines(const QStringList& trumpFaces, const PlayFactTable& table,
                                   const PlayFacts& facts);

// The trump-count dump of the deciding seat: its own count, the loose and
// unknown trumps and what each seat is known and expected to hold.
QStringList DynExpDumpLines(const PlayFacts& facts);
