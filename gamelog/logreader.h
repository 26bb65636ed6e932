#pragma once
// The game log reader: takes back from a game log what a replay and a reload
// need. A replay takes the hands of a logged deal as they stood after buying,
// with its contract, trump, dealer and game totals; a reload takes the deck
// order of a logged deal and its dealer.
//
// Reading never trusts the file. Every tag is matched as a whole line; a seat
// comes only from one of the four seat codes, a card only from one of the 52
// card numbers or from a trump word checked against the trump; a hand block
// holds at most ten lines per seat and kind; over-long lines are cut. A file
// that ends inside a record, or whose records cannot give a sound deal, is
// reported as unusable (the problem and the file named) and nothing of it is
// taken, so the game the user is playing goes on as it was. A file is read
// once from start to end and never waited on.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class QIODevice;
class KortHand;
class Packe;
class PlayState;

namespace gamelog {

// 0..3 for "SYD", "VAST", "NORD", "OST"; -1 for any other text.
int seatOfCode(const QString& code);
// 1, 2, 4, 8 for "KLOVER", "RUTER", "HJARTER", "SPADER"; 0 for any other text.
std::int32_t suitOfWord(const QString& word);
// The leading number of the text rounded to a whole number (halves to even),
// or nothing when that number does not fit in 16 bits.
std::optional<std::int16_t> leadingInt16(const QString& text);

// What a replay takes from a log: the values of the last record of each kind
// and the hand blocks of the last deal in the file.
struct ReplayLog {
    static constexpr int kSeats = 4;
    static constexpr int kLines = 10;  // lines kept per seat and kind
    using SeatLines = std::array<std::array<QString, kLines>, kSeats>;

    QString bidderCode;          // after "<BJUDIT_HOGST>"; empty when none
    std::int16_t bid = 0;        // after "<BUD>"; 0 when none
    QString dealerCode;          // after "<PACKE>"
    QString suitWord;            // after "<FARG>"
    std::optional<std::int16_t> vi;  // after "<VI>"
    std::optional<std::int16_t> de;  // after "<DE>"
    SeatLines beforeBuying{};    // "<..._FORE_KOP>" blocks: trump words per seat
    SeatLines bought{};          // "<..._KOPER>" blocks
    // The seats whose "<..._FORE_KOP>" block the last deal holds.
    std::array<bool, kSeats> beforeLogged{};

    // Non-empty lines of a seat's list.
    int beforeCount(int seat) const;
    int boughtCount(int seat) const;
};

// What a reload takes from a log: the first deck record and the totals
// logged before it, and the dealer of the first "<PACKE>" after it.
struct ReloadLog {
    std::optional<std::int16_t> vi;
    std::optional<std::int16_t> de;
    std::array<QString, 53> order{};  // order[1..52]: card key at deck position i
    QString dealerField;               // the field after "<PACKE>"
};

// A reading: the log, or the problem that makes the file unusable.
template <class T>
struct LogReading {
    std::optional<T> log;
    QString problem;
};

// Reads a whole log from an open device (a file, or a buffer in a test).
LogReading<ReplayLog> readReplayLog(QIODevice& in);
LogReading<ReloadLog> readReloadLog(QIODevice& in);

// The trump a replay plays with: the logged suit, else the one in force.
std::int32_t replayTrump(const ReplayLog& log, std::int32_t currentTrump);
// Checks the hand blocks against the trump suit: every line names a trump
// of that suit ("A", "K", "Q", "J", "10", "9" .. "2", "V", "v"), no card is
// named twice, and the trumps before buying of all four seats are there. The
// empty text when the hands can be built, else the problem.
QString checkReplayHands(const ReplayLog& log, std::int32_t trump);

// Opens and reads the file at path; reports an unusable file in a message
// box naming it and the problem, and then gives nothing. The replay's hands
// are checked against replayTrump(log, currentTrump).
std::optional<ReplayLog> loadReplayLog(const QString& path, std::int32_t currentTrump);
std::optional<ReloadLog> loadReloadLog(const QString& path);
// The message box for an unusable log file.
void reportUnusableLog(const QString& path, const QString& problem);

// ---- applying a reading to the table's components ----

// The replay's hands: ranks the fives for the trump, empties the deck, then
// gives each seat its logged trumps in the order before(0), bought(0),
// before(1), bought(1) ... (appended unsorted, redrawn), and sets aside any
// trump beyond six. The hands must be empty and the log checked with
// checkReplayHands for this trump.
void buildReplayHands(const ReplayLog& log, std::int32_t trump, Packe& deck,
                      const std::array<KortHand*, 4>& hands);
// The trump counts of a replay: per seat CardsBeforeBuying, TrumpsMine and
// TrumpsKnown from its logged blocks; the dealer gets CardsBeforeBuying -1
// and, unless it held more than six, TrumpsKnown 0.
void setReplayTrumpCounts(const ReplayLog& log, std::int32_t dealer, PlayState& ps);
// The reload's deck: every card out, the logged order recorded, the deck
// rebuilt in that order.
void restoreLoggedDeck(const ReloadLog& log, Packe& deck);

}  // namespace gamelog
