/*
 * Fills the bid tables for one hand by turning each suit's trump ranks into a key and finding that
 * key's record in a text file. GetEAFromBidBase clears the tables and gathers the ranks of the
 * four suits, then a BidBaseLookup loads the file once and lookUpSuit runs per suit: rewind,
 * search, read, trace. Values go straight into the caller's tables as fields are read, so a record
 * that breaks off has to be wiped again.
 */
#include "players/bidbase.h"

#include "cards/packe.h"
#include "players/bidbasefile.h"
#include "players/bidbaseformat.h"
#include "players/bidbasekey.h"
#include "players/datafilereport.h"
#include "players/rulefile.h"
#include "platform/textnum.h"

#include <QStringList>
#include <array>

namespace {

using namespace bidbase;

// Seven significant digits are about what a float carries; more would show the widening to double,
// with 0.1 printed as 0.1000000015.
QString decimalText(float v) { return QString::number(static_cast<double>(v), 'g', 7); }

// A field that does not start with a number is stored as 0 and raises no problem.
float numberOf(const QString& field) { return static_cast<float>(platform::leadingNumber(field)); }

// The next field as text; false (nothing read) when the file has none left.
bool nextField(BidBaseFile& file, QString& field) {
    // Tested before reading, because readField gives an empty field both at the end and for a
    // field that is really empty.
    if (file.atEnd()) return false;
    field = QString::fromUtf8(file.readField());
    return true;
}

// One lookup over the four suits. The file is read from disk once per
// lookup and searched from its start for every suit; a file that cannot be
// read, or holds nothing after its form marker, is reported and no suit is
// looked up. The lookup is one reading: at most one message box, however
// many suits go wrong.
class BidBaseLookup {
public:
    BidBaseLookup(BidTables& tables, const QString& installPath, const QString& fileName, const BidLogFn& log)
        : t_(tables), path_(installPath + fileName), fileName_(fileName), log_(log), reading_(path_, log) {
        loaded_ = file_.load(path_);
        reading_.setStamp(file_.stamp());
        if (!loaded_) {
            reading_.unreadable(unreadableFileText(path_, platform::fileStatusText(file_.status())));
        } else if (holdsOnlyItsMarker()) {
            // Counts as not loaded from here on, so lookUpSuit skips the search and the one
            // problem is not followed by a missing key for each suit.
            loaded_ = false;
            reading_.problem(QStringLiteral("the file holds no bid base records"));
        }
    }

    void lookUpSuit(int s, const std::vector<std::int16_t>& ranks);

private:
    enum class Outcome { Found, Missing, CutShort, NoFile };

    // Also true for a file without any field, since reading at the end leaves the reader there.
    // The position is moved, which does no harm because lookUpSuit rewinds before it searches.
    bool holdsOnlyItsMarker() {
        file_.rewind();
        file_.readField();
        return file_.atEnd();
    }
    Outcome search(int s, const BidBaseKey& key, QStringList& eaTexts, bool& coded);
    bool readRecord(int s, bool coded, QStringList& eaTexts);
    void clearRow(int s);
    void traceLines(int s, const BidBaseKey& key, bool found, bool coded, const QStringList& eaTexts);
    void log(const QString& line) const {
        if (log_) log_(line);
    }

    BidTables& t_;
    QString path_;
    QString fileName_;
    // A reference to the caller's callback, which must outlive this object.
    const BidLogFn& log_;
    // Constructed from path_, so it must stay declared after it: members are initialised in
    // declaration order.
    DataFileReading reading_;
    BidBaseFile file_;
    bool loaded_ = false;
};

void BidBaseLookup::lookUpSuit(int s, const std::vector<std::int16_t>& ranks) {
    const BidBaseKey key = MakeBidBaseKey(ranks);
    QStringList eaTexts;
    bool coded = false;
    Outcome outcome = Outcome::NoFile;
    if (loaded_) {
        // Needed for every suit: search() takes the first field it reads as the form marker, and
        // the section wanted may lie before the one found last.
        file_.rewind();
        outcome = search(s, key, eaTexts, coded);
    }
    if (outcome == Outcome::CutShort) {
        // readRecord stores values as it goes. A record that ends 12 fields after its key has
        // already left ten EA values and one P(x) value, and the row must not keep such a part.
        clearRow(s);
        eaTexts.clear();
        reportBadContent(path_, QStringLiteral("the record ") + (coded ? EncodeBidBaseKey(key.searchKey) : key.searchKey) +
                                    QStringLiteral(" of the section ") + key.section +
                                    QStringLiteral(" is cut short by the end of the file"));
    }
    // Runs for every outcome, so a suit without a record still gets its three lines, with the
    // values left empty.
    traceLines(s, key, outcome == Outcome::Found, coded, eaTexts);
}

BidBaseLookup::Outcome BidBaseLookup::search(int s, const BidBaseKey& key, QStringList& eaTexts, bool& coded) {
    // The match is exact: a plain marker in other case makes the file count as coded, and its keys
    // are then searched in encoded form.
    coded = file_.readField() != QByteArrayView(kPlainMarker);
    QString searched = key.searchKey;
    if (coded) {
        searched = EncodeBidBaseKey(key.searchKey);
        log(QStringLiteral("Krypted Bjud-ai-fil! \t") + searched + QStringLiteral("==> ") + key.searchKey);
    }
    // The result can be ignored. If the section is absent the reader stands at the end, findField
    // finds nothing there and the suit ends as Missing.
    file_.skipToToken(key.section.toUtf8());
    const QByteArray wanted = searched.toUtf8();
    const bool found = file_.findField(wanted);
    if (found) return readRecord(s, coded, eaTexts) ? Outcome::Found : Outcome::CutShort;

    reading_.problem(QStringLiteral("Please check log - Didn't find key: ") + searched + QStringLiteral(" in the file: ") +
                     fileName_ + QStringLiteral("\nRollto: ") + key.section);
    return Outcome::Missing;
}

// Expects the reader just behind the key and takes the 25 remaining fields in file order. False
// means the file ended first, with the fields read so far already stored.
bool BidBaseLookup::readRecord(int s, bool coded, QStringList& eaTexts) {
    auto& ea = t_.EATable[static_cast<std::size_t>(s)];
    auto& p = t_.PTable[static_cast<std::size_t>(s)];
    auto& eauh = t_.EAuHTable[static_cast<std::size_t>(s)];
    QString field;
    for (int i = 0; i < kEaFields; ++i) {
        if (!nextField(file_, field)) return false;
        eaTexts << field;
        // In a coded file field 0 goes to level 3 and field 1 to level 7; in a plain one the index
        // is the level. eaTexts keeps file order in both cases.
        const int level = coded ? kCodedEaLevels[static_cast<std::size_t>(i)] : i;
        ea[static_cast<std::size_t>(level)] = numberOf(field);
    }
    // Read just to step over it; without this the P(x) values would be taken one field too early.
    if (!nextField(file_, field)) return false;  // not used
    for (int i = 0; i < kPFields; ++i) {
        if (!nextField(file_, field)) return false;
        p[static_cast<std::size_t>(kPLevels[static_cast<std::size_t>(i)])] = numberOf(field);
    }
    if (!nextField(file_, field)) return false;  // not used
    for (int i = 0; i < kEaUhFields; ++i) {
        if (!nextField(file_, field)) return false;
        eauh[static_cast<std::size_t>(i)] = numberOf(field);
    }
    return true;
}

void BidBaseLookup::clearRow(int s) {
    t_.EATable[static_cast<std::size_t>(s)].fill(kEaFloor);
    t_.PTable[static_cast<std::size_t>(s)].fill(0.0f);
    t_.EAuHTable[static_cast<std::size_t>(s)].fill(0.0f);
}

void BidBaseLookup::traceLines(int s, const BidBaseKey& key, bool found, bool coded, const QStringList& eaTexts) {
    const QString head = QLatin1String(kSuitWords[static_cast<std::size_t>(s)]);
    const QString keyPart = u'\t' + key.fullKey + u'\t';
    QString ea, p, eauh;
    if (found) {
        const auto row = static_cast<std::size_t>(s);
        // Coded values are printed from the table to bring them into level order, without level 0.
        // A plain record prints its field texts as written, level 0 included, so it shows ten
        // values instead of nine.
        if (coded) {
            for (std::size_t level = 1; level <= 9; ++level) ea += decimalText(t_.EATable[row][level]) + u' ';
        } else {
            for (const QString& text : eaTexts) ea += text + u' ';
        }
        for (std::size_t level = 1; level <= 9; ++level) p += decimalText(t_.PTable[row][level]) + u' ';
        for (std::size_t pos = 0; pos < 4; ++pos) eauh += decimalText(t_.EAuHTable[row][pos]) + u' ';
    }
    log(head + QStringLiteral(" EA   ") + keyPart + ea);
    log(head + QStringLiteral(" P(x) ") + keyPart + p);
    log(head + QStringLiteral(" EaUH ") + keyPart + eauh);
}

}  // namespace

void GetEAFromBidBase(BidTables& tables, std::int32_t /*seat*/, const std::vector<Kort*>& hand,
                      const QString& installPath, const QString& fileName, const RankFivesFn& rankFives,
                      const BidLogFn& log) {
    // Clean tables for every lookup: nothing of an earlier seat survives.
    for (auto& row : tables.EATable) row.fill(kEaFloor);
    for (auto& row : tables.PTable) row.fill(0.0f);
    for (auto& row : tables.EAuHTable) row.fill(0.0f);

    std::array<std::vector<std::int16_t>, 4> trumps;
    for (int s = 0; s < 4; ++s) {
        // Suit index 0..3 becomes 1, 2, 4 or 8 and is tested as a bit, so a card whose farg is 5
        // would join the lists of suits 0 and 2.
        const std::int32_t code = 1 << s;
        // Must come before Rang is read, since it changes the rank of the fives. The next suit
        // changes them again, which is why the ranks are copied now and not looked up later.
        if (rankFives) rankFives(code);
        for (const Kort* card : hand)
            if (card && (card->farg & code) != 0) trumps[static_cast<std::size_t>(s)].push_back(card->Rang);
    }

    BidBaseLookup lookup(tables, installPath, fileName, log);
    for (int s = 0; s < 4; ++s) lookup.lookUpSuit(s, trumps[static_cast<std::size_t>(s)]);
}

void GetEAFromBidBase(BidTables& tables, std::int32_t seat, const CardCollection& hand, const QString& installPath,
                      const QString& fileName, Packe& deck, const BidLogFn& log) {
    // Capturing deck by reference is enough, as the callback is used only during this call.
    GetEAFromBidBase(tables, seat, hand.cards(), installPath, fileName,
                     [&deck](std::int32_t code) { deck.ValjFarg(code); }, log);
}
