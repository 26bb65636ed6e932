#include "tools/pimc/solver.h"

#include "players/dealrules.h"

#include <algorithm>
#include <bit>

namespace pimc {

namespace {

using dealrules::CardPoints;
using dealrules::IsVi;
using dealrules::TwoPoint;

constexpr int kMaxRank = 14;
constexpr int kInfinity = 100;

// The card's point class for the merging of cards and the keys: the points
// it carries to the trick's winner, and the two's own rule.
constexpr int PointClass(int rank) {
    if (TwoPoint(static_cast<std::int16_t>(rank)) != 0) return 3;
    switch (CardPoints(static_cast<std::int16_t>(rank))) {
    case 0: return 0;
    case 1: return 1;
    default: return 2;
    }
}

constexpr std::array<int, kMaxRank + 1> kClass = [] {
    std::array<int, kMaxRank + 1> a{};
    for (int r = 1; r <= kMaxRank; ++r) a[static_cast<std::size_t>(r)] = PointClass(r);
    return a;
}();

// Set bits of a hand, by table: without a popcount instruction the library
// call would cost more than the search step around it.
constexpr std::array<std::uint8_t, 256> kBits = [] {
    std::array<std::uint8_t, 256> a{};
    for (int i = 0; i < 256; ++i) a[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(i)));
    return a;
}();
int Count(Hand h) { return kBits[h & 0xFFu] + kBits[h >> 8]; }
int Lowest(unsigned h) { return std::countr_zero(h); }

constexpr Hand MaskOf(bool (*pick)(int)) {
    Hand m = 0;
    for (int r = 1; r <= kMaxRank; ++r)
        if (pick(r)) m = static_cast<Hand>(m | Bit(r));
    return m;
}
// Cards worth five, and cards worth one to somebody (the two's point
// included: whoever plays it, its side takes it).
constexpr Hand kFives = MaskOf([](int r) { return CardPoints(static_cast<std::int16_t>(r)) == 5; });
constexpr Hand kOnes = MaskOf([](int r) {
    const auto rank = static_cast<std::int16_t>(r);
    return CardPoints(rank) == 1 || TwoPoint(rank) == 1;
});
static_assert(std::popcount(kFives) * 5 + std::popcount(kOnes) == dealrules::kDealPoints);

int HandPoints(Hand h) { return 5 * Count(static_cast<Hand>(h & kFives)) + Count(static_cast<Hand>(h & kOnes)); }
int TopRank(Hand h) { return std::bit_width(static_cast<unsigned>(h)) - 1; }
Hand AllCards(const std::array<Hand, 4>& h) { return static_cast<Hand>(h[0] | h[1] | h[2] | h[3]); }

// The key of a trick boundary: the outstanding cards from the lowest up,
// each as its owner and point class, behind a leading 1, then the leader.
std::uint64_t BoundaryKey(const std::array<Hand, 4>& h, std::int32_t leader) {
    std::uint64_t key = 1;
    for (unsigned all = AllCards(h); all != 0; all &= all - 1) {
        const int r = Lowest(all);
        const auto owner = static_cast<std::uint64_t>(((h[1] >> r) & 1u) + 2u * ((h[2] >> r) & 1u) + 3u * ((h[3] >> r) & 1u));
        key = (key << 4) | (owner << 2) | static_cast<std::uint64_t>(kClass[static_cast<std::size_t>(r)]);
    }
    return (key << 2) | static_cast<std::uint64_t>(leader);
}

bool AtMostOneEach(const std::array<Hand, 4>& h) {
    return (h[0] & (h[0] - 1)) == 0 && (h[1] & (h[1] - 1)) == 0 && (h[2] & (h[2] - 1)) == 0 && (h[3] & (h[3] - 1)) == 0;
}
// Vi's points of a last trick, every seat with one card or none: the
// highest takes the cards' points, the two's point stays with its side.
int LastTrick(Hand vi, Hand de) {
    const Hand all = static_cast<Hand>(vi | de);
    const Hand two = Bit(dealrules::kTwo);
    const int cards = HandPoints(static_cast<Hand>(all & ~two));
    return ((vi >> TopRank(all)) & 1u ? cards : 0) + ((vi & two) != 0 ? 1 : 0);
}

// The place of rank among the set bits of all (0 = the lowest), and back.
int PlaceOf(Hand all, int rank) { return Count(static_cast<Hand>(all & (Bit(rank) - 1))); }
int RankAt(Hand all, int place) {
    unsigned rest = all;
    for (; place > 0 && rest != 0; --place) rest &= rest - 1;
    return rest == 0 ? -1 : Lowest(rest);
}

// The seat's representative cards: of each run of its cards that follow
// one another among the outstanding cards with one point class, the lowest.
int Representatives(Hand mine, Hand outstanding, std::array<int, 14>& out) {
    int n = 0;
    bool prevMine = false;
    int prevClass = -1;
    for (unsigned o = outstanding; o != 0; o &= o - 1) {
        const int r = Lowest(o);
        const bool isMine = ((mine >> r) & 1u) != 0;
        const int cls = kClass[static_cast<std::size_t>(r)];
        if (isMine && !(prevMine && prevClass == cls)) out[static_cast<std::size_t>(n++)] = r;
        prevMine = isMine;
        prevClass = cls;
    }
    return n;
}

}  // namespace

Solver::Solver(int ttBits)
    : table_(std::size_t{1} << ttBits), shift_(64 - ttBits) {}

int PointsOutstanding(const Position& pos) {
    int points = HandPoints(AllCards(pos.hands));
    for (std::int16_t c : pos.table) points += CardPoints(c) + TwoPoint(c);
    return points;
}

Solver::Trick Solver::rootTrick(const Position& pos, int& viOnTable) const {
    Trick t{pos.toMove, 4, 0, -1, 0};
    if (pos.toMove != pos.leader) t.left = (pos.leader - pos.toMove + 4) % 4;
    viOnTable = 0;
    for (std::int32_t s = 0; s < 4; ++s) {
        const int c = pos.table[static_cast<std::size_t>(s)];
        if (c > t.best) {
            t.best = c;
            t.bestSeat = s;
        }
        t.pending += CardPoints(static_cast<std::int16_t>(c));
        if (IsVi(s)) viOnTable += TwoPoint(static_cast<std::int16_t>(c));
    }
    return t;
}

int Solver::moves(const std::array<Hand, 4>& h, const Trick& t, int hint, std::array<int, 14>& out) const {
    const Hand mine = h[static_cast<std::size_t>(t.seat)];
    const Hand outstanding = static_cast<Hand>(AllCards(h) | (t.best > 0 ? Bit(t.best) : 0));
    const int n = Representatives(mine, outstanding, out);
    // The highest card of an opponent still to act in this trick.
    int oppTop = 0;
    for (int k = 1; k < t.left; ++k) {
        const std::int32_t s = (t.seat + k) & 3;
        if (IsVi(s) != IsVi(t.seat)) oppTop = std::max(oppTop, TopRank(h[static_cast<std::size_t>(s)]));
    }
    const bool partnerHolds = t.best > 0 && IsVi(t.bestSeat) == IsVi(t.seat) && t.best > oppTop;
    // Likely best first: the remembered card; a sure winner, lowest, with
    // points; points onto a partner's sure trick; else the cheapest card.
    std::array<int, 14> score{};
    for (int i = 0; i < n; ++i) {
        const int m = out[static_cast<std::size_t>(i)];
        const int pts = CardPoints(static_cast<std::int16_t>(m));
        int s;
        if (m == hint) s = 100000;
        else if (partnerHolds) s = 64 * pts - m;
        else if (m > t.best && m > oppTop) s = 2000 + 64 * pts - m;
        else s = -64 * pts - m;
        score[static_cast<std::size_t>(i)] = s;
    }
    for (int i = 1; i < n; ++i) {
        for (int j = i; j > 0 && score[static_cast<std::size_t>(j)] > score[static_cast<std::size_t>(j - 1)]; --j) {
            std::swap(score[static_cast<std::size_t>(j)], score[static_cast<std::size_t>(j - 1)]);
            std::swap(out[static_cast<std::size_t>(j)], out[static_cast<std::size_t>(j - 1)]);
        }
    }
    return n;
}

int Solver::afterCard(const std::array<Hand, 4>& h, const Trick& t, int card, int alpha, int beta) {
    std::array<Hand, 4> next = h;
    next[static_cast<std::size_t>(t.seat)] = static_cast<Hand>(next[static_cast<std::size_t>(t.seat)] & ~Bit(card));
    Trick n = t;
    n.seat = (t.seat + 1) & 3;
    --n.left;
    if (card > t.best) {
        n.best = card;
        n.bestSeat = t.seat;
    }
    n.pending += CardPoints(static_cast<std::int16_t>(card));
    const int own = IsVi(t.seat) ? TwoPoint(static_cast<std::int16_t>(card)) : 0;
    return own + trick(next, n, alpha - own, beta - own);
}

void Solver::skipFolds(const std::array<Hand, 4>& h, Trick& t) {
    while (t.left > 0 && h[static_cast<std::size_t>(t.seat)] == 0) {
        t.seat = (t.seat + 1) & 3;
        --t.left;
    }
}

int Solver::bestOf(const std::array<Hand, 4>& h, const Trick& t, int alpha, int beta, int hint, int& bestCard) {
    std::array<int, 14> cards{};
    const int n = moves(h, t, hint, cards);
    const bool maximise = IsVi(t.seat);
    int best = maximise ? -kInfinity : kInfinity;
    for (int i = 0; i < n; ++i) {
        const int card = cards[static_cast<std::size_t>(i)];
        const int v = afterCard(h, t, card, alpha, beta);
        if (maximise ? v > best : v < best) {
            best = v;
            bestCard = card;
        }
        if (maximise) alpha = std::max(alpha, v);
        else beta = std::min(beta, v);
        if (alpha >= beta) break;
    }
    return best;
}

int Solver::trick(const std::array<Hand, 4>& h, Trick t, int alpha, int beta) {
    ++nodes_;
    skipFolds(h, t);
    if (t.left == 0) {
        if (t.best == 0) return 0;  // nobody could play: the deal is over
        const int vi = IsVi(t.bestSeat) ? t.pending : 0;
        return vi + boundary(h, t.bestSeat, alpha - vi, beta - vi);
    }
    int card = -1;
    return bestOf(h, t, alpha, beta, -1, card);
}

int Solver::boundary(const std::array<Hand, 4>& h, std::int32_t leader, int alpha, int beta) {
    const Hand vi = static_cast<Hand>(h[0] | h[2]);
    const Hand de = static_cast<Hand>(h[1] | h[3]);
    if (de == 0) return HandPoints(vi);  // one side left: it takes the rest
    if (vi == 0) return 0;
    const int rest = HandPoints(static_cast<Hand>(vi | de));
    if (rest == 0 || rest <= alpha) return rest;
    if (beta <= 0) return 0;
    if (AtMostOneEach(h)) return LastTrick(vi, de);

    ++nodes_;
    const std::uint64_t key = BoundaryKey(h, leader);
    const Hand all = static_cast<Hand>(vi | de);
    Entry& e = slot(key);
    int lower = 0, upper = rest, hint = -1;
    if (e.key == key) {
        lower = e.lower;
        upper = e.upper;
        if (lower >= beta) return lower;
        if (upper <= alpha || lower == upper) return upper;
        if (e.bestIndex >= 0) hint = RankAt(all, e.bestIndex);
    }
    const int a = std::max(alpha, lower);
    const int b = std::min(beta, upper);
    // The trick's first card is searched here so that the best one is
    // remembered; a leader with no trump left folds at once.
    Trick t{leader, 4, 0, -1, 0};
    skipFolds(h, t);
    int bestCard = -1;
    const int best = bestOf(h, t, a, b, hint, bestCard);

    // The slot may hold a deeper position by now: always replace.
    if (e.key != key) {
        e.key = key;
        e.lower = 0;
        e.upper = static_cast<std::int8_t>(rest);
    }
    if (best <= a) e.upper = static_cast<std::int8_t>(std::min<int>(e.upper, best));
    else if (best >= b) e.lower = static_cast<std::int8_t>(std::max<int>(e.lower, best));
    else e.lower = e.upper = static_cast<std::int8_t>(best);
    e.bestIndex = static_cast<std::int8_t>(PlaceOf(all, bestCard));
    return best;
}

std::vector<CardValue> Solver::ValueMoves(const Position& pos) {
    int viOnTable = 0;
    const Trick t = rootTrick(pos, viOnTable);
    const int total = PointsOutstanding(pos);
    const bool moverVi = IsVi(pos.toMove);
    const auto forMover = [&](int viValue) { return moverVi ? viValue : total - viValue; };
    const Hand mine = pos.hands[static_cast<std::size_t>(pos.toMove)];
    std::vector<CardValue> values;
    if (mine == 0) {
        values.push_back({0, forMover(viOnTable + trick(pos.hands, t, -kInfinity, kInfinity))});
        return values;
    }
    std::array<int, 14> reps{};
    const int n = moves(pos.hands, t, -1, reps);
    std::array<int, kMaxRank + 1> repValue{};
    for (int i = 0; i < n; ++i) {
        const int card = reps[static_cast<std::size_t>(i)];
        repValue[static_cast<std::size_t>(card)] =
            forMover(viOnTable + afterCard(pos.hands, t, card, -kInfinity, kInfinity));
    }
    // Every card of the hand takes the value of its run's representative.
    const Hand outstanding = static_cast<Hand>(AllCards(pos.hands) | (t.best > 0 ? Bit(t.best) : 0));
    int rep = 0;
    bool prevMine = false;
    int prevClass = -1;
    for (int r = 1; r <= kMaxRank; ++r) {
        if ((outstanding & Bit(r)) == 0) continue;
        const bool isMine = (mine & Bit(r)) != 0;
        const int cls = PointClass(r);
        if (isMine) {
            if (!(prevMine && prevClass == cls)) rep = r;
            values.push_back({static_cast<std::int16_t>(r), repValue[static_cast<std::size_t>(rep)]});
        }
        prevMine = isMine;
        prevClass = cls;
    }
    return values;
}

CardValue Solver::SolveBest(const Position& pos) {
    const std::vector<CardValue> values = ValueMoves(pos);
    CardValue best = values.front();
    for (const CardValue& v : values)
        if (v.value > best.value) best = v;  // strictly better: the lowest of the best stays
    return best;
}

}  // namespace pimc
