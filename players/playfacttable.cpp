/*
 * Copies the play facts of one decision into numbered, named rows and turns them into lines for
 * the game log. BuildPlayFacts asks PlayFacts for each value, stores it as a tagged FactValue and
 * sets PlayFactCount, the shared bound that addRow, both lookups and the parameter dump work by. A
 * build therefore comes before the "Set" rows, and the next build discards them. The dumps also
 * query PlayFacts directly, so their lines agree with the rows as long as the play state has not
 * moved on since the build.
 */
#include "players/playfacttable.h"

#include "platform/textnum.h"

#include <algorithm>

namespace {

using playkw::Kw;

QString trueFalse(std::int16_t v) {
    return PlayState::isTrue(v) ? QStringLiteral("True") : QStringLiteral("False");
}

QString num(int v) { return QString::number(v); }

}  // namespace

// ---- FactValue ----

FactValue FactValue::text(const QString& t) {
    // The number stays at its default 0 here, just as whole and real leave the text empty; kind_
    // decides which of the two members counts.
    FactValue v;
    v.kind_ = Kind::Text;
    v.text_ = t;
    return v;
}

FactValue FactValue::whole(int n) {
    FactValue v;
    v.kind_ = Kind::Whole;
    v.number_ = n;
    return v;
}

FactValue FactValue::real(float f) {
    FactValue v;
    v.kind_ = Kind::Real;
    // Widening a float to double is exact, so toText can narrow it back and print the very value
    // that was stored.
    v.number_ = static_cast<double>(f);
    return v;
}

// Seven digits hide the noise of the widened float: 0.1f is about 0.100000001 as a double and
// still prints as "0.1". The 'g' format also drops trailing zeros, so 2.0f prints as "2".
QString floatText(float v) { return QString::number(static_cast<double>(v), 'g', 7); }

QString FactValue::toText() const {
    switch (kind_) {
        // The cast picks the integer overload. Formatting the double itself would keep six
        // significant digits by default and turn 1234567 into "1.23457e+06".
        case Kind::Whole: return QString::number(static_cast<long long>(number_));
        case Kind::Real: return floatText(static_cast<float>(number_));
        case Kind::Text: break;
    }
    return text_;
}

double FactValue::toNumber() const {
    // Text is parsed at each call rather than when stored, so one row can serve both as a word and
    // as a number: "10" gives 10, while "LEFT" gives 0.
    return kind_ == Kind::Text ? platform::leadingNumber(text_) : number_;
}

// ---- PlayFactTable ----

void PlayFactTable::put(int i, const QString& name, const FactValue& value) {
    // The index is not range checked. Callers keep it within 0..50: the build passes constants up
    // to 38, and addRow tests for room first.
    rows_[static_cast<std::size_t>(i)] = FactRow{name, value};
}

// Rows 2 and 7 come from the caller's arguments, the others from f. Names taken through kw follow
// the spelling in force, so with the alternate set row 5 is found as "Bud" and not as "Bid". Names
// given as literals have no keyword and read the same under both sets.
void PlayFactTable::BuildPlayFacts(const PlayFacts& f, const PlayKeywords& kw, std::int16_t cardsLeftInMyHand,
                                   const QString& cardHighestMy) {
    // Rows 0..38 are all written below; only the "Set" rows are emptied.
    std::fill(rows_.begin() + kLastBuiltIn + 1, rows_.end(), FactRow{});
    auto whole = [](int v) { return FactValue::whole(v); };
    auto real = [](float v) { return FactValue::real(v); };
    auto text = [](const QString& v) { return FactValue::text(v); };

    put(0, kw[Kw::Round], whole(f.Round()));
    put(1, kw[Kw::CardsRemaining], whole(f.CardsRemaining()));
    put(2, kw[Kw::CardsLeftInMyHand], whole(cardsLeftInMyHand));
    put(3, kw[Kw::PointsLeft], whole(f.PointsLeftFact()));
    put(4, kw[Kw::PositionInRound], text(f.PositionInRound()));
    put(5, kw[Kw::Bid], whole(f.Bid()));
    put(6, kw[Kw::RoleBid], text(f.RoleBid()));
    put(7, kw[Kw::CardHighestMy], text(cardHighestMy));
    put(8, kw[Kw::CardHighestAbsolute], text(f.CardHighestAbsolute()));
    put(9, kw[Kw::CardHighestRound], text(f.CardHighestRound()));
    put(10, kw[Kw::CardLeft], text(f.CardLeft()));
    put(11, kw[Kw::CardRight], text(f.CardRight()));
    put(12, kw[Kw::CardPartner], text(f.CardPartner()));
    put(13, kw[Kw::CardsInitiallyInMyHand], whole(f.CardsInitiallyInMyHand()));
    put(14, kw[Kw::RoleInRound], text(f.RoleInRound()));
    put(15, QStringLiteral("CardsBeforeBuyingPartner"), whole(f.CardsBeforeBuyingPartner()));
    put(16, QStringLiteral("CardsBeforeBuyingLeft"), whole(f.CardsBeforeBuyingLeft()));
    put(17, QStringLiteral("CardsBeforeBuyingRight"), whole(f.CardsBeforeBuyingRight()));
    put(18, kw[Kw::CardsExpectedPartner], real(f.CardsExpectedPartner()));
    put(19, kw[Kw::CardsExpectedLeft], real(f.CardsExpectedLeft()));
    put(20, kw[Kw::CardsExpectedRight], real(f.CardsExpectedRight()));
    put(21, kw[Kw::CardsExpectedUs], real(f.CardsExpectedUs()));
    put(22, kw[Kw::CardsExpectedThem], real(f.CardsExpectedThem()));
    put(23, kw[Kw::CardsLoose], whole(f.CardsLoose()));
    put(24, QStringLiteral("CardsUnknown"), whole(f.CardsUnknown()));
    put(25, kw[Kw::PreviousCardPartner], text(f.PreviousCardPartner()));
    put(26, kw[Kw::PreviousCardLeft], text(f.PreviousCardLeft()));
    put(27, kw[Kw::PreviousCardRight], text(f.PreviousCardRight()));
    put(28, kw[Kw::PreviousCardMe], text(f.PreviousCardMe()));
    put(29, kw[Kw::PreviousCardHighestRound], text(f.PreviousCardHighestRound()));
    put(30, kw[Kw::PreviousCardHighestAbsolute], text(f.PreviousCardHighestAbsolute()));
    put(31, QStringLiteral("TakeablePoints"), whole(f.TakeablePoints()));
    put(32, kw[Kw::TakeablePointsInRound], whole(f.TakeablePointsInRound()));
    put(33, QStringLiteral("PointsTakenUs"), whole(f.PointsTakenUs()));
    put(34, QStringLiteral("PointsTakenThem"), whole(f.PointsTakenThem()));
    put(35, kw[Kw::CardsExpectedThemMax], real(f.CardsExpectedThemMax()));
    put(36, QStringLiteral("CardsBeforeBuyingThemMax"), whole(f.CardsBeforeBuyingThemMax()));
    put(37, kw[Kw::CardsRemainingOther], whole(f.CardsRemainingOther()));
    put(38, QStringLiteral("PointsToKill"), whole(f.PointsToKill()));
    // Ends the range in use at row 38, so the first addRow after a build lands in row 39.
    PlayFactCount = kLastBuiltIn;
}

bool PlayFactTable::addRow(const QString& name, const FactValue& value) {
    // Rows 39..50 leave room for 12 additions; at PlayFactCount 50 the call changes nothing. A
    // repeated name is not refused: it takes a further row and the earlier one stays.
    if (PlayFactCount >= kLastRow) return false;
    ++PlayFactCount;
    put(PlayFactCount, name, value);
    return true;
}

const FactRow* PlayFactTable::lastNamed(const QString& name) const {
    // Scanning downwards lets a later row hide an earlier one of the same name. If row 39 is also
    // named "Bid", this returns row 39, while firstNamed still returns the built-in row 5. Names
    // must match exactly, including case.
    for (int i = PlayFactCount; i >= 0; --i) {
        if (rows_[static_cast<std::size_t>(i)].name == name) return &rows_[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

const FactRow* PlayFactTable::firstNamed(const QString& name) const {
    for (int i = 0; i <= PlayFactCount; ++i) {
        // The pointer leads into the table's own array, so it stays usable while the table lives,
        // but the next build overwrites the row behind it.
        if (rows_[static_cast<std::size_t>(i)].name == name) return &rows_[static_cast<std::size_t>(i)];
    }
    return nullptr;
}

// ---- dumps ----

QStringList SpelParameterDumpLines(const QStringList& trumpFaces, const PlayFactTable& table,
                                   const PlayFacts& f) {
    const QString bar = QStringLiteral("===================================");
    QStringList out{bar, QStringLiteral("======= SPEL PARAMETER DUMP ======="), bar,
                    QStringLiteral("============= Calculated before play"), QStringLiteral("==== Kort i handen")};
    out << trumpFaces;
    out << QStringLiteral("====");
    // The bound is inclusive, because PlayFactCount is the index of the last row and not a number
    // of rows. "Set" rows are printed after the built-in ones.
    for (int i = 0; i <= table.PlayFactCount; ++i)
        out << table.row(i).name + QStringLiteral(" , ") + table.row(i).value.toText();
    out << QStringLiteral("============= Functions - calculated on the fly");
    const QString left = QStringLiteral("LEFT");
    const QString partner = QStringLiteral("PARTNER");
    const QString right = QStringLiteral("RIGHT");
    // These values are computed while the array is being filled, not read from the table. The
    // labels carry their own separators with uneven spacing, and they stay in the normal spelling
    // even when the row names above use the alternate one.
    const std::pair<const char*, std::int16_t> flags[] = {
        {"ZavroOut , ", f.ZavroOut()},
        {"TenOut , ", f.TenOut()},
        {"JOut , ", f.JOut()},
        {"TenJOut , ", f.TenJOut()},
        {"UnplayedTenJ , ", f.UnplayedTenJ()},
        {"UnplayedZavro , ", f.UnplayedZavro()},
        {"UnplayedLow , ", f.UnplayedLow()},
        {"Last , ", f.Last()},
        {"NotSafeFifthTurn , ", f.NotSafeFifthTurn()},
        {"SafeFifthTurn, ", f.SafeFifthTurn()},
        {"NotSafeSixthTurn , ", f.NotSafeSixthTurn()},
        {"SafeSixthTurn , ", f.SafeSixthTurn()},
        {"NotColdFourthTurnThem  , ", f.NotColdFourthTurnThem()},
        {"NotColdFifthTurnThem   , ", f.NotColdFifthTurnThem()},
        {"NotColdSixthTurnThem  , ", f.NotColdSixthTurnThem()},
        {"NotColdFifthTurnThemExpected  , ", f.NotColdFifthTurnThemExpected()},
        {"NotColdSixthTurnThemExpected  , ", f.NotColdSixthTurnThemExpected()},
        {"Cold(LEFT) , ", f.Cold(left)},
        {"Cold(PARTNER) , ", f.Cold(partner)},
        {"Cold(RIGHT) , ", f.Cold(right)},
        {"NotCold(LEFT) , ", f.NotCold(left)},
        {"NotCold(PARTNER) , ", f.NotCold(partner)},
        {"NotCold(RIGHT) , ", f.NotCold(right)},
    };
    for (const auto& [label, value] : flags) out << QLatin1String(label) + trueFalse(value);
    out << bar << bar;
    return out;
}

QStringList DynExpDumpLines(const PlayFacts& f) {
    const PlayState& ps = f.state();
    const std::int32_t me = ps.SeatToMove;
    const std::int16_t loose = f.CardsLoose();
    const std::int16_t unknown = f.CardsUnknown();
    QStringList out{QString(), QStringLiteral(" %%%%%%%%%%% Special DynExp DUMP %%%%%%%"),
                    QStringLiteral("Detta ar av spelare: ") + num(me) + QStringLiteral(" 's synvinkel")};
    // The seat is tested before it is used as an index; with no valid seat to move the dump shows
    // 0 for the own hand instead of reading outside the array.
    const float mine = PlayState::validSeat(me) ? ps.TrumpsMine[static_cast<std::size_t>(me)] : 0.0f;
    out << QStringLiteral("JagSer: ") + floatText(mine) + QStringLiteral(" i min egen hand");
    out << QStringLiteral("Driftklover: ") + num(loose);
    out << QStringLiteral("Obekanta: ") + num(unknown);
    // The ratio line is left out when there is no unknown room, which avoids a division by zero.
    // Both counts are cast because integer division would lose the fraction: 5 loose over 8
    // unknown gives 0.625, not 0.
    if (unknown != 0)
        out << QStringLiteral("Exp ratio/kort: ") +
                   floatText(static_cast<float>(loose) / static_cast<float>(unknown));
    for (std::int32_t k = 0; k < PlayState::kSeats; ++k) {
        QString line = num(k) + QStringLiteral(":  AndraSer   ") +
                       floatText(ps.TrumpsKnown[static_cast<std::size_t>(k)]);
        // The deciding seat gets no expectation, since its own count is already printed above. Its
        // known count is still listed, so the two can be compared.
        if (k != me) line += QStringLiteral("    DynExp   ") + floatText(f.DynExp(k));
        out << line;
    }
    out << QStringLiteral(" ") + QString(39, QChar(u'%'));
    out << QString();
    return out;
}
