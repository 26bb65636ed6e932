#pragma once
// Checks the game log of a deal against the rules of the game. The deal is
// worked out afresh from its records alone: the deck record gives the cards
// each seat was dealt (three packets of three, starting left of the dealer)
// and the order of buying; the highest bid and trump records give the
// contract; then every card played ("<SEAT> plays: <card>") is checked to
// be a trump the seat held and still had, every seat holding a trump is
// checked to play in each trick in turn from the trick's leader, the tricks
// are scored and the points of the deal must come to 14.
//
// What the log does not say outright (the points of each side, the score
// after the contract check) is computed here, so a game of several deals can
// be checked from deal to deal: the totals logged at the start of a deal
// must be the totals of the deal before plus its scores, and start again at
// 0 after a won game.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Main;

namespace driver {

// One deal as its log tells it, and what is wrong with it.
struct DealLog {
    // ---- from the records ----
    std::optional<int> totalVi;        // "<VI>": Vi's game total before the deal
    std::optional<int> totalDe;        // "<DE>"
    std::vector<int> deck;             // card numbers of the deck record, top first
    int bidder = -1;                   // "<BJUDIT_HOGST>"
    int bid = 0;                       // "<BUD>"
    int dealer = -1;                   // "<PACKE>"
    std::int32_t trump = 0;            // "<FARG>": suit code, 0 when missing
    // Bid of each seat from its bid trace ("Budet: ...", for the human
    // seat "HUMAN Bids: ..."); -1 when the seat has no bid trace.
    std::array<int, 4> bids{-1, -1, -1, -1};
    // Bid traces per seat: the "BidMode - ..." and "Rule: ..." lines.
    std::array<QStringList, 4> bidModes;
    std::array<QStringList, 4> bidRules;
    // Each seat's bid summary "Budet: n med EA: x" (for the human seat its
    // suggestion); the last one when a seat wrote several. ea is empty when
    // its text is no number.
    struct BidSummary {
        int bid = 0;
        std::optional<double> ea;
    };
    std::array<std::optional<BidSummary>, 4> bidSummaries;
    // The bid a dealer had found before it cut it down to one above the
    // highest ("Jag ar sist och reviderar mitt ursprungliga bud: n").
    std::array<std::optional<int>, 4> revisedFrom;
    // Each seat's bid base values per suit index (clubs, diamonds, hearts,
    // spades) from its "<SUIT> EA" trace lines, as logged: ten values for
    // the bids 5..14 from a plain bid base, nine for 6..14 from a coded one,
    // none when the pattern was missing; empty optional: no such line.
    std::array<std::array<std::optional<std::vector<double>>, 4>, 4> eaRows;
    // The bid base value of a seat for a suit code (1, 2, 4, 8) at a bid
    // (6..14) from eaRows: a missing pattern counts as the floor every
    // lookup starts from. Empty when the log does not tell it.
    std::optional<double> tableEA(int seat, std::int32_t suit, int bid) const;
    std::array<QStringList, 4> beforeBuying;               // "<..._FORE_KOP>"
    std::array<std::optional<QStringList>, 4> bought;      // "<..._KOPER>"
    std::array<QStringList, 4> played;                     // card words, in order
    std::vector<std::vector<int>> trickSeats;              // seats of each trick, in play order

    // ---- worked out ----
    int pointsVi = 0;  // points taken in play
    int pointsDe = 0;
    int scoreVi = 0;   // after the contract check
    int scoreDe = 0;
    std::vector<int> trickWinners;

    QStringList problems;
    bool ok() const { return problems.isEmpty(); }
    // The problems as one text, one per line.
    QString report() const { return problems.join(QLatin1Char('\n')); }
};

// Reads and checks the log lines of one deal (the game log as it stands
// when the deal has been scored).
DealLog checkDeal(const QStringList& lines);

// What the table says about the deal just scored, against the log: the
// contract, the trump, the sides' points after the contract check, the
// game totals, and each seat's cards played by trick (CardHistory).
QStringList compareWithTable(const DealLog& deal, const Main& table);

// The deals of a game in order.
class GameCheck {
public:
    static constexpr int kGameLimit = 61;

    // Checks one deal and its totals against the deal before; the deal's
    // problems are kept in its DealLog, those between deals in problems().
    const DealLog& addDeal(const QStringList& lines);
    const std::vector<DealLog>& deals() const { return deals_; }
    // Problems of every deal and between deals, each prefixed by its deal.
    QStringList problems() const;

    // The totals after the last deal.
    int totalVi() const { return vi_; }
    int totalDe() const { return de_; }
    // 0 while the game goes on; 1 when Vi won with the last deal, 2 De.
    int winner() const { return winner_; }

private:
    std::vector<DealLog> deals_;
    QStringList between_;
    int vi_ = 0;
    int de_ = 0;
    int winner_ = 0;
};

}  // namespace driver
