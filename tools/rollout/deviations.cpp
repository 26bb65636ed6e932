/*
 * Measures what other card choices would have gained or lost by playing one deal again and again
 * with chosen cards forced. The work goes through play, which hooks a chooser into the engine and
 * returns Vi's score minus De's. A first play records the decisions, and their places in that
 * record are the numbers by which later plays force a card. This holds only because every play
 * starts from the same seed, so the decisions before the forced one repeat. The plays share one
 * engine and studied_, so they must run one after another.
 */
#include "tools/rollout/deviations.h"

#include "players/cardwords.h"
#include "players/dealrules.h"
#include "players/playfacttable.h"
#include "players/playrules.h"
#include "platform/random.h"

namespace rollout {

namespace {

constexpr std::int16_t kOtherFive = 4, kTrumpFive = 5;

// The order of the tests matters: once the holder and its partner are ruled out, only the two
// opponents remain, so the one that is not on the left is 'R'.
char roleOf(std::int32_t seat, std::int32_t holder) {
    if (seat == holder) return 'B';
    if (dealrules::SameSide(seat, holder)) return 'P';
    return PlayState::leftOf(holder) == seat ? 'L' : 'R';
}

// The built-in facts and the yes/no facts as the fact dump shows them
// ("Name , value"), before the file adds its Set rows: what any rule can
// read at the decision.
QStringList factsOf(const PlayRuleContext& c) {
    QStringList out;
    for (const QString& line : SpelParameterDumpLines({}, c.facts, c.playFacts)) {
        const int comma = line.indexOf(QLatin1Char(','));
        // Skips lines without a comma or with nothing before it. A line "Some fact , 3" comes out
        // as "Somefact=3", free of blanks.
        if (comma <= 0) continue;
        QString name = line.left(comma).trimmed();
        name.remove(QLatin1Char(' '));
        out << name + QLatin1Char('=') + line.mid(comma + 1).trimmed().remove(QLatin1Char(' '));
    }
    return out;
}

}  // namespace

DeviationRunner::DeviationRunner(const QString& rulesPath, Opponent opponent, const pimc::Settings& pimc)
    : runner_(rulesPath), opponent_(opponent), pimc_(pimc) {}

std::vector<Decision> DeviationRunner::study(const simdeal::Deal& deal, int side, std::uint32_t seed) {
    std::vector<std::optional<Decision>> rec;
    const int base = play(deal, side, seed, {}, &rec);
    std::vector<Decision> out;
    for (std::size_t k = 0; k < rec.size(); ++k) {
        // An empty entry is a decision that was not studied, and with a single trump there is
        // nothing to compare.
        if (!rec[k] || rec[k]->hand.count() < 2) continue;
        Decision d = *rec[k];
        const int sign = dealrules::IsVi(d.seat) ? 1 : -1;
        d.score = sign * base;
        for (std::int16_t r = 1; r < PlayState::kRanks; ++r) {
            if (!d.hand.test(static_cast<std::size_t>(r)) || r == d.card) continue;
            // Only decision k is forced; everything after it is played out anew. The sign turns
            // the result to the mover's side: for a De seat, base 5 and v 3 give -1 * (3 - 5) = 2,
            // a gain.
            const int v = play(deal, side, seed, {{static_cast<int>(k), r}}, nullptr);
            d.alternatives.push_back({r, sign * (v - base)});
        }
        out.push_back(std::move(d));
    }
    return out;
}

std::vector<int> DeviationRunner::choicesOf(const std::vector<std::optional<Decision>>& rec, std::int32_t seat) {
    std::vector<int> out;
    for (std::size_t k = 0; k < rec.size(); ++k)
        if (rec[k] && rec[k]->seat == seat && rec[k]->hand.count() >= 2) out.push_back(static_cast<int>(k));
    return out;
}

std::vector<PairStudy> DeviationRunner::studyPairs(const simdeal::Deal& deal, int side, std::uint32_t seed, int at) {
    std::vector<std::optional<Decision>> rec;
    const int base = play(deal, side, seed, {}, &rec, false);
    std::vector<PairStudy> out;
    for (std::int32_t seat = 0; seat < PlayState::kSeats; ++seat) {
        const std::vector<int> choices = choicesOf(rec, seat);
        // at counts from 1 and must not be lower, since at - 1 is used as an index. A seat with
        // fewer choices than that is left out of the result.
        if (choices.size() < static_cast<std::size_t>(at)) continue;
        const int k1 = choices[static_cast<std::size_t>(at - 1)];
        PairStudy p{*rec[static_cast<std::size_t>(k1)], {}};
        p.first.score = (dealrules::IsVi(seat) ? 1 : -1) * base;
        for (std::int16_t r = 1; r < PlayState::kRanks; ++r)
            if (p.first.hand.test(static_cast<std::size_t>(r))) p.branches.push_back(branch(deal, side, seed, k1, r, seat, at, base));
        out.push_back(std::move(p));
    }
    return out;
}

// The play with first at decision k1 recorded (the rules' card there too:
// the same play, as the replays are), then the seat's next decision with
// a choice in it replayed with each other trump.
PairBranch DeviationRunner::branch(const simdeal::Deal& deal, int side, std::uint32_t seed, int k1, std::int16_t first,
                                   std::int32_t seat, int at, int base) {
    const int sign = dealrules::IsVi(seat) ? 1 : -1;
    std::vector<std::optional<Decision>> rec;
    const int v = play(deal, side, seed, {{k1, first}}, &rec, false);
    PairBranch b{first, sign * (v - base), std::nullopt};
    const std::vector<int> choices = choicesOf(rec, seat);
    // The forced decision records nothing, so the next of the seat's
    // choices is number at - 1 in this play's list.
    if (choices.size() < static_cast<std::size_t>(at)) return b;
    // With at 2 and the seat's choices at 3, 7 and 11 in the base play, k1 is 7. Once 7 is forced,
    // this play's list may read 3, 10, and index 1 gives k2 = 10.
    const int k2 = choices[static_cast<std::size_t>(at - 1)];
    Decision d = *rec[static_cast<std::size_t>(k2)];
    d.score = sign * v;
    for (std::int16_t r = 1; r < PlayState::kRanks; ++r) {
        if (!d.hand.test(static_cast<std::size_t>(r)) || r == d.card) continue;
        const int w = play(deal, side, seed, {{k1, first}, {k2, r}}, nullptr);
        // Measured against base, not against v, so the figure covers both changed cards. For a Vi
        // seat with base 4, v 6 and w 9, the branch shows 2 and this alternative 5: the second
        // card adds 3.
        d.alternatives.push_back({r, sign * (w - base)});
    }
    b.second = std::move(d);
    return b;
}

int DeviationRunner::score(const simdeal::Deal& deal, int side, std::uint32_t seed, const QString& studied) {
    // Set only for this one play and cleared after it, because play would otherwise use this file
    // in later studies too. An empty path has no effect: the studied side then plays as in any
    // unrecorded play.
    studied_ = studied;
    const int v = play(deal, side, seed, {}, nullptr);
    studied_.clear();
    return side == 0 ? v : -v;
}

int DeviationRunner::play(const simdeal::Deal& deal, int side, std::uint32_t seed, const Forced& forced,
                          std::vector<std::optional<Decision>>* rec, bool advise) {
    seed_ = seed;
    platform::Random random;
    random.seedFixed(seed);
    const platform::Random::ThreadScope scope(random);
    // Made afresh for each play, so that its random draws also restart from the seed and a replay
    // meets the same opponent.
    pimc::PimcPlayer reference(pimc_, seed);
    int counter = 0;
    runner_.engine().CardChooser = [&](const PlayEngine& e, std::int32_t seat) -> std::int16_t {
        // Every call counts, whichever seat it is for. A recording play therefore has to add one
        // entry per call, empty for a forced or unstudied decision, or the places in rec would no
        // longer match these numbers.
        const int index = counter++;
        for (const auto& [k, card] : forced)
            if (k == index) {
                if (rec) rec->emplace_back();
                return card;
            }
        const bool studied = side < 0 || seat % 2 == side;
        if (!studied && opponent_ == Opponent::Pimc) {
            const EngineAdapter& a = e.adapter();
            const std::int16_t c = reference.Choose(a.playState(), e.MyHandRanks(), a.Bid(), a.table().gbBjuditHogst);
            if (rec) rec->emplace_back();
            return c;
        }
        if (studied && !studied_.isEmpty()) return rulesCard(e, studied_);
        // Only the first play records; the replays leave the rules to the
        // engine as the game does.
        if (!rec) return 0;
        QStringList facts;
        const std::int16_t c = rulesCard(e, e.adapter().GetPlayAIFilePath(seat), studied ? &facts : nullptr);
        if (studied) {
            rec->push_back(describe(e, seat, c));
            rec->back()->facts = std::move(facts);
            if (advise) rec->back()->pimcCard = adviceOf(e);
        }
        else rec->emplace_back();
        return c;
    };
    const simdeal::Outcome o = runner_.play(deal);
    // The chooser holds references to locals of this function, so it must not outlive the call.
    runner_.engine().CardChooser = {};
    return o.score.vi - o.score.de;
}

std::int16_t DeviationRunner::adviceOf(const PlayEngine& e) {
    const EngineAdapter& a = e.adapter();
    // A separate player with its own seed: asking for advice draws nothing from the opponent's
    // random stream and leaves the play unchanged.
    pimc::PimcPlayer advisor(pimc_, seed_ ^ 0x9e3779b9u);
    return advisor.Choose(a.playState(), e.MyHandRanks(), a.Bid(), a.table().gbBjuditHogst);
}

// The rules' card, read as the engine reads it, so that the suggestion code
// of the deciding rule is known.
std::int16_t DeviationRunner::rulesCard(const PlayEngine& e, const QString& path, QStringList* facts) const {
    // The chooser receives the engine as const, but PlayRules works on a changeable one. The facts
    // are copied before PlayByRules runs, and when no rule names a card, MyHand[1] is played.
    PlayEngine& engine = const_cast<PlayEngine&>(e);
    EngineAdapter& adapter = engine.adapter();
    PlayRules rules(engine, adapter, {});
    rules.BuildPlayFacts();
    if (facts) *facts = factsOf(rules.context());
    const QString word = rules.PlayByRules(path);
    return word.isEmpty() ? e.MyHand[1] : CardTextToRang(word);
}

Decision DeviationRunner::describe(const PlayEngine& e, std::int32_t seat, std::int16_t card) const {
    const EngineAdapter& a = e.adapter();
    const PlayState& ps = a.playState();
    Decision d;
    d.seat = seat;
    d.role = roleOf(seat, a.table().gbBjuditHogst);
    // Place in the trick, 0 for the leader: seat 1 with leader 3 gives (1 - 3 + 4) % 4 = 2, the
    // third to play.
    d.position = (seat - ps.TrickLeader + PlayState::kSeats) % PlayState::kSeats;
    d.trick = ps.RoundNo;
    d.bid = a.Bid();
    const bool vi = dealrules::IsVi(seat);
    d.takenUs = vi ? ps.PointsTakenVi : ps.PointsTakenDe;
    d.takenThem = vi ? ps.PointsTakenDe : ps.PointsTakenVi;
    d.hand = e.MyHandRanks();
    d.highestOut = ps.HighestUnplayed;
    for (std::size_t k = 0; k < 3; ++k) {
        // The other seats in turn order from this one: for seat 3 they are 0, 1 and 2, so k = 1 is
        // the partner.
        const auto o = static_cast<std::size_t>((seat + static_cast<int>(k) + 1) % PlayState::kSeats);
        d.table[k] = ps.TableCard[o];
        d.others[k] = {ps.CardsBeforeBuying[o], ps.TrumpsPlayedBySeat[o], PlayState::isTrue(ps.SeatFolded[o]),
                       PlayState::isTrue(ps.SeatWithoutZavro[o])};
    }
    // Counts the fives that are neither played nor in this hand, so 0 to 2 of them.
    for (std::int16_t r : {kOtherFive, kTrumpFive})
        if (!PlayState::isTrue(ps.TrumpPlayed[static_cast<std::size_t>(r)]) && !d.hand.test(static_cast<std::size_t>(r)))
            ++d.fivesOut;
    // Belongs to this decision only because rulesCard ran just before on the same engine.
    d.code = e.PlaySuggestText;
    d.card = card;
    return d;
}

}  // namespace rollout
