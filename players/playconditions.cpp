/*
 * Evaluates the conditions of a rule while reading them, with the file position, variables and
 * working hand shared through the rule context. EvalPlayConditions advances to each first field
 * and evalField sends it to the card variable, register, claim or fact form. Each form must
 * consume exactly its own operands, because whatever it leaves unread is taken as the next
 * condition. Bindings and claims made before a failing condition are not undone here. Fact tests
 * come from two sources: the named rows of the fact table and direct calls on the play facts.
 */
#include "players/playconditions.h"

#include "platform/random.h"
#include "platform/textnum.h"
#include "players/cardwords.h"
#include "players/datafilereport.h"
#include "players/playengine.h"

#include <functional>

namespace {

using playkw::Kw;

const QString kBang = QStringLiteral("!");

// Must name the same operators as compare. The variable and register forms read a right-hand
// operand for a comparison only when this returns true.
bool isComparison(const QString& op) {
    return op == QLatin1String("=") || op == QLatin1String("not") || op == QLatin1String("NOT") ||
           op == QLatin1String(">") || op == QLatin1String("<");
}

// A rank outside 1..14 becomes the empty text, so stepping past either end leaves a variable
// without a card: the ace is 14, and 14 + 1 gives none.
QString cardWordOfRank(int r) {
    return (r >= 1 && r <= 14) ? RangToCardText(static_cast<std::int16_t>(r)) : QString();
}

// Reports and returns; the caller goes on with the value it had before the step, so the assignment
// still takes place.
void unsupportedOperator(const QString& op) {
    reportDataFileProblem(QStringLiteral("This operator: ") + op + QStringLiteral(" is not supported by :-"));
}

}  // namespace

// Starts by advancing, so the field current on entry is not evaluated. An end word that comes at
// once gives true, since no condition has failed.
bool PlayConditions::EvalPlayConditions(const QString& endWord) {
    bool result = true;
    bool orArmed = false;
    c_.next();
    while (c_.token() != endWord && !c_.atEnd() && result) {
        const QString field = c_.token();
        if (field == QLatin1String("or") || field == QLatin1String("OR")) {
            // Only arms the flag; the next field is the condition it applies to. For a line "or B
            // C", C is skipped when B holds and must hold itself when B fails.
            orArmed = true;
        } else {
            result = evalField(field);
            if (orArmed) {
                // A condition that holds makes the rest of its line not count;
                // one that fails leaves the decision to the conditions after it.
                if (result) c_.file.skipRestOfLine();
                // Both outcomes continue the loop: a success has already dropped the rest of the
                // line, and a failure must not end the evaluation.
                result = true;
                orArmed = false;
            }
        }
        if (!result) return false;
        c_.next();
    }
    return result;
}

// The first letter decides before any name is compared, and case matters: a field starting with a
// small x or d is a variable or register whatever follows. A fact name with such a start would
// therefore never reach factTest.
bool PlayConditions::evalField(const QString& field) {
    if (field.startsWith(u'x')) return cardVarForm(field);
    if (field.startsWith(u'd')) return registerForm(field);
    bool matched = false;
    const bool r = claimOrStatement(field, matched);
    if (matched) return r;
    return factTest(field);
}

// ---- card variables ----

bool PlayConditions::cardVarForm(const QString& field) {
    const int n = PlayRuleContext::varIndex(field);
    QString& x = c_.PlayCardVars[static_cast<std::size_t>(n)];
    const QString op = c_.next();
    if (op == QLatin1String("in")) return AssignInList(n, c_.next());
    if (isComparison(op)) {
        // The comparison is by rank, not by text, and the right side may be a card word or another
        // variable.
        const QString b = c_.cardOrVar(c_.next());
        return compare(CardTextToRang(x), op, CardTextToRang(b));
    }
    if (op == QLatin1String(":>>") || op == QLatin1String(":<<")) {
        const QString a = c_.cardOrVar(c_.next());
        const QString list = c_.next();
        return assignByRank(n, a, list, op == QLatin1String(":>>"));
    }
    if (op == QLatin1String(":=")) {
        const QString b = c_.next();
        if (b.startsWith(u'x')) {
            // Copying another variable succeeds whatever it holds, an empty text included. The
            // other operands go to AssignCardVar, which can fail.
            x = c_.var(b);
            return true;
        }
        return AssignCardVar(n, b);
    }
    if (op == QLatin1String("<-")) {
        const QString b = c_.next();
        const int r = b.startsWith(u'd') ? PlayRuleContext::wholeNumber16(c_.reg(b))
                                         : PlayRuleContext::wholeNumber16(platform::leadingNumber(b));
        // Succeeds even when the number is no rank; the variable is then empty, and a later
        // condition has to notice it.
        x = cardWordOfRank(r);
        return true;
    }
    if (op == QLatin1String(":-")) {
        // The three operands are read before any work, so an unsupported sign still leaves the
        // reading at the end of the form.
        const QString b = c_.next();
        const QString sign = c_.next();
        const QString k = c_.next();
        // Rank and step are added first; only the sum is rounded to a rank.
        double r = CardTextToRang(c_.var(b));
        const double step = platform::leadingNumber(k);
        if (sign == QLatin1String("+")) r += step;
        else if (sign == QLatin1String("-")) r -= step;
        else unsupportedOperator(sign);
        // With x1 holding 10, "x0 :- x1 + 1" gives rank 10 + 1 = 11 and x0 becomes J.
        x = cardWordOfRank(PlayRuleContext::wholeNumber16(r));
        return true;
    }
    if (c_.isKw(op, Kw::of) || op == QLatin1String("OF")) return ofList(n, false);
    if (c_.isKw(op, Kw::ofunplayed)) return ofList(n, true);
    if (op == QLatin1String("inunplayed")) return AssignInUnplayed(n, c_.next());
    if (op == QLatin1String("or") || op == QLatin1String("OR")) return orList(n);
    return true;  // only the operator is consumed
}

// Binds the first listed card that can be taken, from the unplayed cards or the working hand.
// After a hit the rest up to "!" has to be skipped: a leftover card word would be read as a
// condition and claim that card too. On a miss the "!" has already been read.
bool PlayConditions::ofList(int n, bool unplayed) {
    while (!c_.atEnd()) {
        const QString w = c_.next();
        if (w == kBang) return false;
        if (unplayed ? c_.TakeUnplayed(w) : c_.TakeFromWorkHand(w)) {
            c_.PlayCardVars[static_cast<std::size_t>(n)] = w;
            c_.file.SkipToToken(kBang);
            return true;
        }
    }
    return false;
}

// Tests the variable against the listed words as text, without ranks, and changes neither the
// variable nor the working hand.
bool PlayConditions::orList(int n) {
    const QString& x = c_.PlayCardVars[static_cast<std::size_t>(n)];
    while (!c_.atEnd()) {
        const QString w = c_.next();
        if (w == kBang) return false;
        if (x == w) {
            c_.file.SkipToToken(kBang);
            return true;
        }
    }
    return false;
}

// ---- registers ----

float PlayConditions::registerOrNumber(const QString& field) {
    if (field.startsWith(u'd')) return c_.reg(field);
    return static_cast<float>(platform::leadingNumber(field));
}

bool PlayConditions::registerForm(const QString& field) {
    // A reference into the registers, so the assignments to d below write the register itself.
    float& d = c_.reg(field);
    const int n = PlayRuleContext::varIndex(field);
    const QString op = c_.next();
    if (isComparison(op)) return compare(d, op, registerOrNumber(c_.next()));
    if (op == QLatin1String(":=")) {
        const QString b = c_.next();
        if (b.startsWith(u'd')) {
            d = c_.reg(b);
            return true;
        }
        if (b.startsWith(u'-')) {
            d = -c_.reg(b);
            return true;
        }
        return AssignPlayRegister(n, b);
    }
    if (op == QLatin1String("<-")) {
        const QString b = c_.next();
        // Stores the rank of a card word or variable as a number, the reverse of the "<-" form of
        // the card variables.
        d = CardTextToRang(c_.cardOrVar(b));
        return true;
    }
    if (op == QLatin1String("<..>")) {
        const QString a = c_.next();
        const QString b = c_.next();
        // The count includes both end cards when they are unknown, as CountUnknownBetween walks
        // from one rank to the other inclusive.
        d = c_.playFacts.CountUnknownBetween(c_.var(a), c_.var(b));
        return true;
    }
    if (op == QLatin1String(":-")) {
        const QString b = c_.next();
        const QString sign = c_.next();
        const QString k = c_.next();
        // Works on a copy, so source and target may be the same register: with d1 = 2, "d1 :- d1 +
        // 1" stores 3. Unlike the card form, nothing is rounded, so fractions survive.
        float t = c_.reg(b);
        const float operand = (k.startsWith(u'd') || k.startsWith(u'D'))
                                  ? c_.PlayRegisters[static_cast<std::size_t>(PlayRuleContext::varIndex(k))]
                                  : static_cast<float>(platform::leadingNumber(k));
        if (sign == QLatin1String("+")) t += operand;
        else if (sign == QLatin1String("-")) t -= operand;
        else unsupportedOperator(sign);
        d = t;
        return true;
    }
    return true;  // only the operator is consumed
}

// ---- claims and statements ----

bool PlayConditions::claimOrStatement(const QString& field, bool& matched) {
    // Stays true on each path that recognises the field, which lets the caller tell a failed claim
    // from a field that belongs to factTest.
    matched = true;
    // A capital X claims the card the variable already holds, while a small x starts an operation
    // on the variable. The claim fails when the card can't be taken from the working hand.
    if (field.startsWith(u'X')) return c_.TakeFromWorkHand(c_.var(field));
    if (PlayRuleContext::isCardWord(field)) return c_.TakeFromWorkHand(field);
    if (c_.isKw(field, Kw::NOT)) return notInWorkHandList();
    if (field == QLatin1String("Name")) {
        c_.trace() += QStringLiteral("[") + c_.next() + QStringLiteral("]") + QChar(u'\n');
        return true;
    }
    if (field == QLatin1String("Suggest")) {
        c_.suggestText() = c_.next();
        return true;
    }
    if (field == QLatin1String("Track") || field == QLatin1String("TRACK") ||
        field == QLatin1String("DebugColor")) {
        // The operand has no effect on the decision but must be consumed, or it would be evaluated
        // as a condition.
        c_.next();
        return true;
    }
    if (c_.isKw(field, Kw::Probability)) return probability();
    matched = false;
    return true;
}

// An empty list fails, since at least one card must have been checked. When a listed card is
// found, the remainder is still skipped, because a failure after "or" does not stop the reading
// and the leftover words would count as claims.
bool PlayConditions::notInWorkHandList() {
    bool any = false;
    while (!c_.atEnd()) {
        const QString w = c_.next();
        if (w == kBang) break;
        any = true;
        if (!c_.NotInWorkHand(w)) {
            c_.file.SkipToToken(kBang);
            return false;
        }
    }
    return any;
}

// Holds with the given percentage: for 30, the draws 1 to 30 pass and 31 to 100 fail. At 100 or
// more no number is drawn, so such a condition does not advance the random sequence. The text for
// the engine is set before the draw and thus also shows the percentage of a condition that fails.
bool PlayConditions::probability() {
    const QString p = c_.next();
    const double value = platform::leadingNumber(p);
    // A field without a positive leading number is taken as the name of a fact that holds the
    // percentage.
    const double percentage = value > 0 ? value : c_.GetPlayFactInt(p);
    c_.engine.PlayProbabilityText = QString::number(percentage);
    if (percentage >= 100.0) return true;
    const int r = platform::Random::instance().uniformInt(1, 100);
    return !(percentage < r);
}

// ---- fact tests ----

bool PlayConditions::anyListed(const std::function<bool(const QString&)>& test) {
    // readList takes in the whole list before the first test, so an early hit leaves no words
    // behind. After a hit the test is not called again.
    bool found = false;
    for (const QString& w : c_.readList()) {
        if (!found && test(w)) found = true;
    }
    return found;
}

// Reads the expected answer and compares it with the fact. A word that is neither YES nor NO fails
// whichever way the fact stands.
bool PlayConditions::answer(std::int16_t v) {
    const QString a = c_.next();
    if (c_.isKw(a, Kw::YES)) return PlayState::isTrue(v);
    if (c_.isKw(a, Kw::NO)) return !PlayState::isTrue(v);
    return false;
}

// Finds the method for a yes/no name and calls just that one, so the other facts cost nothing. The
// first table is matched through the keyword lookup, the second by exact text. No value means the
// field is no yes/no fact; nothing has been read from the file in either case.
std::optional<std::int16_t> PlayConditions::yesNoFact(const QString& field) const {
    const PlayFacts& f = c_.playFacts;
    const std::pair<Kw, std::int16_t (PlayFacts::*)() const> keyed[] = {
        {Kw::Last, &PlayFacts::Last},
        {Kw::ZavroOut, &PlayFacts::ZavroOut},
        {Kw::TenOut, &PlayFacts::TenOut},
        {Kw::JOut, &PlayFacts::JOut},
        {Kw::UnplayedZavro, &PlayFacts::UnplayedZavro},
        {Kw::TenJOut, &PlayFacts::TenJOut},
        {Kw::UnplayedTenJ, &PlayFacts::UnplayedTenJ},
        {Kw::UnplayedLow, &PlayFacts::UnplayedLow},
        {Kw::NotColdFourthTurnThem, &PlayFacts::NotColdFourthTurnThem},
        {Kw::NotColdFifthTurnThem, &PlayFacts::NotColdFifthTurnThem},
        {Kw::NotColdSixthTurnThem, &PlayFacts::NotColdSixthTurnThem},
        {Kw::NotColdFifthTurnThemExpected, &PlayFacts::NotColdFifthTurnThemExpected},
        {Kw::NotColdSixthTurnThemExpected, &PlayFacts::NotColdSixthTurnThemExpected},
    };
    for (const auto& [k, fn] : keyed) {
        if (c_.isKw(field, k)) return (f.*fn)();
    }
    const std::pair<const char*, std::int16_t (PlayFacts::*)() const> fixed[] = {
        {"EvenDistribution", &PlayFacts::EvenDistribution},
        {"NotSafeFifthTurn", &PlayFacts::NotSafeFifthTurn},
        {"SafeFifthTurn", &PlayFacts::SafeFifthTurn},
        {"NotSafeSixthTurn", &PlayFacts::NotSafeSixthTurn},
        {"SafeSixthTurn", &PlayFacts::SafeSixthTurn},
    };
    for (const auto& [name, fn] : fixed) {
        if (field == QLatin1String(name)) return (f.*fn)();
    }
    return std::nullopt;
}

// Decides only whether an operator and a value follow the name. The number itself comes from the
// fact table in TestNumericFact, so a name added here also needs a row there, or it compares as 0.
bool PlayConditions::isNumericFact(const QString& field) const {
    static constexpr Kw keyed[] = {Kw::Round,
                                   Kw::CardsRemaining,
                                   Kw::CardsRemainingOther,
                                   Kw::CardsLeftInMyHand,
                                   Kw::PointsLeft,
                                   Kw::Bid,
                                   Kw::CardsInitiallyInMyHand,
                                   Kw::CardsLoose,
                                   Kw::TakeablePointsInRound,
                                   Kw::CardsExpectedPartner,
                                   Kw::CardsExpectedLeft,
                                   Kw::CardsExpectedRight,
                                   Kw::CardsExpectedThemMax,
                                   Kw::CardsExpectedUs,
                                   Kw::CardsExpectedThem};
    for (Kw k : keyed) {
        if (c_.isKw(field, k)) return true;
    }
    static const char* const fixed[] = {"CardsUnknown",   "CardsBeforeBuyingPartner", "CardsBeforeBuyingLeft",
                                        "CardsBeforeBuyingRight", "CardsBeforeBuyingThemMax", "TakeablePoints",
                                        "PointsTakenUs",  "PointsTakenThem",          "PointsToKill"};
    for (const char* name : fixed) {
        if (field == QLatin1String(name)) return true;
    }
    return false;
}

bool PlayConditions::factTest(const QString& field) {
    const PlayFacts& f = c_.playFacts;
    // These compare the text stored in the fact table, whereas the Cold tests below ask the play
    // state for each listed direction.
    if (c_.isKw(field, Kw::PositionInRound) || c_.isKw(field, Kw::RoleBid) || c_.isKw(field, Kw::RoleInRound))
        return anyListed([&](const QString& w) { return TestStringFact(field, QStringLiteral("="), w); });
    if (c_.isKw(field, Kw::Cold))
        return anyListed([&](const QString& w) { return PlayState::isTrue(f.Cold(w)); });
    if (c_.isKw(field, Kw::NotCold))
        return anyListed([&](const QString& w) { return PlayState::isTrue(f.NotCold(w)); });
    if (c_.isKw(field, Kw::EqualInRank)) {
        // The operands are read in separate statements because C++ does not fix the order in which
        // function arguments are evaluated.
        const QString a = c_.var(c_.next());
        const QString b = c_.var(c_.next());
        return answer(f.EqualInRank(a, b));
    }
    if (c_.isKw(field, Kw::WithoutZavro)) {
        const QString w = c_.next();
        return answer(f.WithoutZavro(w));
    }
    // Reached before the operand is read: the fact is worked out first, then answer consumes YES
    // or NO.
    if (const auto v = yesNoFact(field)) return answer(*v);
    if (c_.isKw(field, Kw::CompareValues)) {
        const QString a = c_.next();
        const QString op = c_.next();
        const QString b = c_.next();
        return CompareValues(a, op, b);
    }
    if (isNumericFact(field)) {
        const QString op = c_.next();
        const QString value = c_.next();
        return TestNumericFact(field, op, value);
    }
    return true;  // a word that is no condition is passed over
}
