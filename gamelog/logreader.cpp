#include "gamelog/logreader.h"

#include "cards/korthand.h"
#include "cards/packe.h"
#include "platform/dialogs.h"
#include "platform/regularfile.h"
#include "platform/textnum.h"
#include "players/playstate.h"

#include <QFile>
#include <QIODevice>
#include <QSet>
#include <cmath>
#include <limits>

namespace gamelog {

namespace {

const QString kBidder = QStringLiteral("<BJUDIT_HOGST>");
const QString kBid = QStringLiteral("<BUD>");
const QString kDealer = QStringLiteral("<PACKE>");
const QString kSuit = QStringLiteral("<FARG>");
const QString kVi = QStringLiteral("<VI>");
const QString kDe = QStringLiteral("<DE>");
const QString kDeck = QStringLiteral("<PACKE_KOMPLETT>");
const QString kEnd = QStringLiteral("<END>");

const char* const kBeforeTags[4] = {"<SYD_FORE_KOP>", "<VAST_FORE_KOP>", "<NORD_FORE_KOP>", "<OST_FORE_KOP>"};
const char* const kBoughtTags[4] = {"<SYD_KOPER>", "<VAST_KOPER>", "<NORD_KOPER>", "<OST_KOPER>"};

// A quoted piece of file content in a message: cut short, one line.
QString quoted(const QString& text) {
    constexpr int kMax = 40;
    QString t = text.left(kMax);
    if (text.size() > kMax) t += QStringLiteral("...");
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// Reads a device line by line. A line end is "\n" or "\r\n"; a line longer
// than kMaxLine bytes is cut there and its rest passed over, so no line of
// any file can grow without bound.
class LineReader {
public:
    explicit LineReader(QIODevice& in) : in_(in) {}

    bool atEnd() const { return in_.atEnd(); }
    // The next line; the empty text at the end of the file.
    QString next() {
        ++lineNo_;
        QByteArray line = in_.readLine(kMaxLine + 1);
        if (!line.endsWith('\n')) skipRestOfLine();
        while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
        return QString::fromUtf8(line);
    }
    int lineNo() const { return lineNo_; }

private:
    static constexpr qint64 kMaxLine = 4096;

    void skipRestOfLine() {
        char c = 0;
        while (in_.getChar(&c) && c != '\n') {
        }
    }

    QIODevice& in_;
    int lineNo_ = 0;
};

int tagSeat(const QString& line, const char* const (&tags)[4]) {
    for (int s = 0; s < 4; ++s)
        if (line == QLatin1String(tags[s])) return s;
    return -1;
}

bool isCardKey(const QString& field, int* nr) {
    bool ok = false;
    const int n = field.toInt(&ok);
    // Only the key text itself ("7", never "07" or "+7") names a card.
    if (!ok || n < 0 || n >= Packe::kCardCount || QString::number(n) != field) return false;
    *nr = n;
    return true;
}

// The first comma-separated field of a line, blanks around it dropped.
QString firstField(const QString& line) { return line.section(QLatin1Char(','), 0, 0).trimmed(); }

// The replay's reading of one log.
class ReplayParser {
public:
    explicit ReplayParser(QIODevice& in) : r_(in) {}

    LogReading<ReplayLog> run() {
        while (!r_.atEnd() && problem_.isEmpty()) line(r_.next());
        if (!problem_.isEmpty()) return {std::nullopt, problem_};
        return {log_, QString()};
    }

private:
    void line(QString text) {
        if (text == kBidder) {
            if (value(text)) log_.bidderCode = text;
        } else if (text == kBid) {
            if (value(text)) number(text, kBid, [this](std::int16_t v) { log_.bid = v; });
        } else if (text == kDealer) {
            if (value(text)) log_.dealerCode = text;
        } else if (text == kSuit) {
            if (value(text)) log_.suitWord = text;
        } else if (text == kVi) {
            if (value(text)) number(text, kVi, [this](std::int16_t v) { log_.vi = v; });
        } else if (text == kDe) {
            if (value(text)) number(text, kDe, [this](std::int16_t v) { log_.de = v; });
        } else if (text == kDeck) {
            // A new deal: only the hands of the last deal in the file count.
            log_.beforeBuying = {};
            log_.bought = {};
            log_.beforeLogged = {};
        }
        // Whatever the line was (a value line too) it may open a hand block.
        if (text.endsWith(QLatin1String("_KOP>")))
            block(text, log_.beforeBuying, tagSeat(text, kBeforeTags), &log_.beforeLogged);
        else if (text.endsWith(QLatin1String("OPER>")))
            block(text, log_.bought, tagSeat(text, kBoughtTags), nullptr);
    }

    // Replaces the tag by the line after it; false at the end of the file
    // (the tag then gives nothing).
    bool value(QString& text) {
        if (r_.atEnd()) return false;
        text = r_.next();
        return true;
    }

    template <class Store>
    void number(const QString& text, const QString& tag, Store store) {
        const std::optional<std::int16_t> v = leadingInt16(text);
        if (!v) {
            problem_ = QStringLiteral("the number after %1 on line %2 is out of range: %3")
                           .arg(tag)
                           .arg(r_.lineNo())
                           .arg(quoted(text));
            return;
        }
        store(*v);
    }

    // The lines of a block up to its "<END>"; an unknown tag keeps the seat
    // of the block before it. The seat's list of that kind is filled afresh.
    // A block under its own seat's tag marks that seat in logged.
    void block(const QString& tag, ReplayLog::SeatLines& lists, int seat, std::array<bool, 4>* logged) {
        if (seat >= 0) blockSeat_ = seat;
        auto& list = lists[static_cast<std::size_t>(blockSeat_)];
        list = {};
        std::size_t k = 0;
        while (!r_.atEnd()) {
            const QString text = r_.next();
            if (text == kEnd) {
                if (logged && seat >= 0) (*logged)[static_cast<std::size_t>(seat)] = true;
                return;
            }
            // Lines beyond ten are dropped.
            if (k < list.size()) list[k] = text;
            ++k;
        }
        problem_ = QStringLiteral("the file ends inside the record %1").arg(quoted(tag));
    }

    LineReader r_;
    ReplayLog log_;
    int blockSeat_ = 0;
    QString problem_;
};

LogReading<ReloadLog> reloadProblem(const QString& problem) { return {std::nullopt, problem}; }

// The trump word a card of the trump suit is logged with.
QString trumpWordOf(const Kort& c, std::int32_t trump) {
    if (c.Typ != QLatin1String("5")) return c.Typ;
    return (1 << (c.Nr % 4)) == trump ? QStringLiteral("V") : QStringLiteral("v");
}

}  // namespace

int seatOfCode(const QString& code) {
    static const char* const kCodes[4] = {"SYD", "VAST", "NORD", "OST"};
    for (int s = 0; s < 4; ++s)
        if (code == QLatin1String(kCodes[s])) return s;
    return -1;
}

std::int32_t suitOfWord(const QString& word) {
    if (word == QLatin1String("KLOVER")) return 1;
    if (word == QLatin1String("RUTER")) return 2;
    if (word == QLatin1String("HJARTER")) return 4;
    if (word == QLatin1String("SPADER")) return 8;
    return 0;
}

std::optional<std::int16_t> leadingInt16(const QString& text) {
    const double v = platform::leadingNumber(text);
    if (!std::isfinite(v) || v > 32767.5 || v < -32768.5) return std::nullopt;
    const int n = platform::roundHalfEven(v);
    if (n > std::numeric_limits<std::int16_t>::max() || n < std::numeric_limits<std::int16_t>::min())
        return std::nullopt;
    return static_cast<std::int16_t>(n);
}

int ReplayLog::beforeCount(int seat) const {
    int n = 0;
    for (const QString& l : beforeBuying[static_cast<std::size_t>(seat)]) n += l.isEmpty() ? 0 : 1;
    return n;
}

int ReplayLog::boughtCount(int seat) const {
    int n = 0;
    for (const QString& l : bought[static_cast<std::size_t>(seat)]) n += l.isEmpty() ? 0 : 1;
    return n;
}

LogReading<ReplayLog> readReplayLog(QIODevice& in) { return ReplayParser(in).run(); }

LogReading<ReloadLog> readReloadLog(QIODevice& in) {
    LineReader r(in);
    ReloadLog log;
    // A total: the line after its tag; false when it does not fit 16 bits.
    auto total = [&](std::optional<std::int16_t>& slot) {
        if (r.atEnd()) return true;
        slot = leadingInt16(r.next());
        return slot.has_value();
    };
    bool deckFound = false;
    while (!r.atEnd()) {
        const QString text = r.next();
        if (text == kDeck) {
            deckFound = true;
            break;
        }
        if (text == kVi && !total(log.vi))
            return reloadProblem(QStringLiteral("the number after <VI> on line %1 is out of range").arg(r.lineNo()));
        if (text == kDe && !total(log.de))
            return reloadProblem(QStringLiteral("the number after <DE> on line %1 is out of range").arg(r.lineNo()));
    }
    if (!deckFound) return reloadProblem(QStringLiteral("it holds no deck record (no line <PACKE_KOMPLETT>)"));

    std::array<bool, Packe::kCardCount> seen{};
    for (int i = 1; i <= Packe::kCardCount; ++i) {
        if (r.atEnd())
            return reloadProblem(
                QStringLiteral("the deck record ends after %1 of its 52 cards").arg(i - 1));
        const QString field = firstField(r.next());
        int nr = -1;
        if (!isCardKey(field, &nr))
            return reloadProblem(QStringLiteral("line %1 of the deck record names no card: %2").arg(i).arg(quoted(field)));
        if (seen[static_cast<std::size_t>(nr)])
            return reloadProblem(QStringLiteral("the deck record names card %1 twice").arg(nr));
        seen[static_cast<std::size_t>(nr)] = true;
        log.order[static_cast<std::size_t>(i)] = field;
    }

    while (!r.atEnd()) {
        if (r.next() != kDealer) continue;
        if (r.atEnd()) break;
        log.dealerField = firstField(r.next());
        return {log, QString()};
    }
    return reloadProblem(QStringLiteral("no dealer (<PACKE> and its seat) follows the deck record"));
}

std::int32_t replayTrump(const ReplayLog& log, std::int32_t currentTrump) {
    const std::int32_t logged = suitOfWord(log.suitWord);
    return logged != 0 ? logged : currentTrump;
}

QString checkReplayHands(const ReplayLog& log, std::int32_t trump) {
    if (trump != 1 && trump != 2 && trump != 4 && trump != 8)
        return QStringLiteral("it names no trump suit (no <FARG> record), so its trumps cannot be found");
    // The fourteen trumps of the suit by the word they are logged with.
    Packe names;
    names.ValjFarg(trump);
    QSet<QString> words;
    for (int nr = 0; nr < Packe::kCardCount; ++nr) {
        const Kort& c = *names.card(nr);
        if (c.isTrump(trump)) words.insert(trumpWordOf(c, trump));
    }
    QSet<QString> used;
    for (const ReplayLog::SeatLines* lists : {&log.beforeBuying, &log.bought}) {
        for (const auto& seatLines : *lists) {
            for (const QString& word : seatLines) {
                if (word.isEmpty()) continue;
                if (!words.contains(word)) return QStringLiteral("it names an unknown trump %1").arg(quoted(word));
                if (used.contains(word)) return QStringLiteral("it gives the trump %1 to more than one place").arg(quoted(word));
                used.insert(word);
            }
        }
    }
    for (int s = 0; s < ReplayLog::kSeats; ++s)
        if (!log.beforeLogged[static_cast<std::size_t>(s)])
            return QStringLiteral("it holds no complete record of the trumps before buying (none for seat %1)").arg(s);
    return QString();
}

void reportUnusableLog(const QString& path, const QString& problem) {
    platform::MsgBox(QStringLiteral("The game log ") + path + QStringLiteral(" cannot be used: ") + problem + QLatin1Char('.'),
                     platform::mb::OkOnly | platform::mb::Exclamation);
}

namespace {

// Opens a regular file for reading; the problem when it cannot be opened.
// Only a plain file: a folder, a pipe or a device is never read (a pipe
// would wait for a writer); the check is made on the file opened.
QString openLog(QFile& f, const QString& path) {
    QString error;
    switch (platform::openRegularFile(f, path, nullptr, &error)) {
    case platform::FileStatus::Ok: return QString();
    case platform::FileStatus::Missing: return QStringLiteral("the file does not exist");
    case platform::FileStatus::NotRegular: return QStringLiteral("it is not a file");
    case platform::FileStatus::Unreadable:
    case platform::FileStatus::TooLarge: break;
    }
    return QStringLiteral("it cannot be opened (") + error + QLatin1Char(')');
}

}  // namespace

std::optional<ReplayLog> loadReplayLog(const QString& path, std::int32_t currentTrump) {
    QFile f;
    QString problem = openLog(f, path);
    LogReading<ReplayLog> reading;
    if (problem.isEmpty()) {
        reading = readReplayLog(f);
        problem = reading.problem;
    }
    if (problem.isEmpty()) problem = checkReplayHands(*reading.log, replayTrump(*reading.log, currentTrump));
    if (!problem.isEmpty()) {
        reportUnusableLog(path, problem);
        return std::nullopt;
    }
    return reading.log;
}

std::optional<ReloadLog> loadReloadLog(const QString& path) {
    QFile f;
    QString problem = openLog(f, path);
    LogReading<ReloadLog> reading;
    if (problem.isEmpty()) {
        reading = readReloadLog(f);
        problem = reading.problem;
    }
    if (!problem.isEmpty()) {
        reportUnusableLog(path, problem);
        return std::nullopt;
    }
    return reading.log;
}

void buildReplayHands(const ReplayLog& log, std::int32_t trump, Packe& deck, const std::array<KortHand*, 4>& hands) {
    deck.ValjFarg(trump);
    deck.TomPacke();
    for (std::size_t s = 0; s < hands.size(); ++s) {
        KortHand* hand = hands[s];
        for (std::size_t k = 0; k < static_cast<std::size_t>(ReplayLog::kLines); ++k) {
            for (const ReplayLog::SeatLines* lists : {&log.beforeBuying, &log.bought}) {
                QString word = (*lists)[s][k];
                if (word.isEmpty()) continue;
                Kort* card = deck.GeSpeciellKort(word, trump);
                if (card) hand->AddACardOSort(card, true);
            }
        }
        std::int32_t farg = trump;
        hand->TaBortMeraKortAn6(farg);
    }
}

void setReplayTrumpCounts(const ReplayLog& log, std::int32_t dealer, PlayState& ps) {
    for (int s = 0; s < ReplayLog::kSeats; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const int b = log.beforeCount(s);
        const int p = log.boughtCount(s);
        ps.CardsBeforeBuying[i] = static_cast<std::int16_t>(b);
        ps.TrumpsMine[i] = static_cast<float>(b + p);
        ps.TrumpsKnown[i] = static_cast<float>(b + p > 6 ? b + p : b);
    }
    if (!PlayState::validSeat(dealer)) return;
    const auto d = static_cast<std::size_t>(dealer);
    ps.CardsBeforeBuying[d] = -1;
    if (ps.TrumpsKnown[d] <= 6) ps.TrumpsKnown[d] = 0;
}

void restoreLoggedDeck(const ReloadLog& log, Packe& deck) {
    deck.TomPacke();
    for (int i = 1; i <= Packe::kCardCount; ++i) deck.TweakPacke(static_cast<std::int16_t>(i), log.order[static_cast<std::size_t>(i)]);
    deck.SakaRestore();
}

}  // namespace gamelog
