/*
 * Interprets the bid rules as one forward stream of text fields and produces the verdict for a
 * single decision. The main loop hands each top-level field to statement(), which adds facts or
 * enters a rule; a rule first evaluates its conditions and then tries its actions. All these
 * methods share one reading position, so each branch has to consume exactly the fields of its own
 * form, even when it cannot use them. Facts last for the whole decision, while the registers start
 * again at zero with every rule. When a rule is abandoned part way, the reading is moved on to its
 * END before the next one is tried.
 */
#include "players/bidrules.h"

#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/textnum.h"
#include "players/rulefile.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

const QString kStop = QStringLiteral("STOP");
const QString kExecutes = QStringLiteral("EXECUTES");
const QString kEnd = QStringLiteral("END");

bool isRegisterToken(const QString& t) { return t.startsWith(u'd'); }

bool sameWord(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// A percentage p holds when p >= 100, else when a draw 1..100 is at most p.
bool drawHolds(double percentage) {
    // A percentage of 100 or more uses up no random number. Otherwise 30 holds for the draws
    // 1..30, and 0 never holds because the smallest draw is 1.
    if (percentage >= 100.0) return true;
    const int x = platform::Random::instance().uniformInt(1, 100);
    return !(percentage < x);
}

// One decision: the open file, the facts, the registers and the verdict.
class BidRuleInterpreter {
public:
    // The path and the situation are copied, but the tables are kept by reference and must outlive
    // the interpreter.
    BidRuleInterpreter(const QString& path, const BidSituation& s, const BidTables& t)
        : path_(path), situation_(s), tables_(t) {}

    BidDecision run();

private:
    void statement(const QString& token, bool& decided);
    void rule(bool& decided);
    bool EvalBidConditions(const QString& stopWord);
    bool condition(const QString& token);
    bool registerForm(const QString& regToken);
    QString ExecBidActions();
    bool takeAction(const QString& word);
    void skipOperands(const QString& word);

    // The register a token names by its last character ("d12" is d2);
    // nullopt (after a report) when that is no digit.
    std::optional<int> registerByLastChar(const QString& token);
    // A register's value or a number.
    std::optional<float> operand(const QString& token);
    bool AssignBidRegister(int n, const QString& x);
    std::optional<std::int16_t> levelOperand(const QString& token);
    // A positive leading number (rounded for an action), else the fact of
    // that name.
    double percentage(const QString& token, bool rounded) const;

    void bad(const QString& kind, const QString& problem);
    QString next() { return file_.readField(); }

    QString path_;
    BidSituation situation_;
    const BidTables& tables_;
    RuleFile file_;
    BidFactTable facts_;
    std::array<float, 10> d_{};
    QString BidRuleName;
    BidDecision result_;
    QSet<QString> reported_;
};

BidDecision BidRuleInterpreter::run() {
    facts_.build(situation_);
    result_ = BidDecision{};
    BidRuleName.clear();
    if (!file_.open(path_)) {
        reportUnreadableFile(file_);
        return result_;
    }
    bool decided = false;
    QString token;
    // STOP means nothing to statement(); it ends the loop at the next test of token. A field that
    // starts no statement is dropped alone, and reading goes on with the one after it.
    while (!file_.atEnd() && !decided && token != kStop) {
        token = next();
        statement(token, decided);
    }
    file_.close();
    return result_;
}

void BidRuleInterpreter::statement(const QString& token, bool& decided) {
    if (token == QLatin1String("Version")) {
        next();
    } else if (token == QLatin1String("Set")) {
        const QString name = next();
        const QString value = next();
        // Both fields have been read before the row is added, so a full table loses the fact but
        // not the place in the file.
        if (!facts_.add(name, value))
            bad(QStringLiteral("set"), QStringLiteral("more than %1 Set statements; \"%2\" is not kept")
                                           .arg(BidFactTable::kRows - BidFactTable::kBuiltIn)
                                           .arg(name));
    } else if (sameWord(token, "RULE")) {
        rule(decided);
    }
}

void BidRuleInterpreter::rule(bool& decided) {
    d_.fill(0.0f);
    // Evaluation stops at the first condition that fails, leaving the rest of the rule unread, so
    // the remaining fields must be skipped or they would be taken for top-level statements.
    if (!EvalBidConditions(kExecutes)) {
        file_.SkipToToken(kEnd);
        return;
    }
    result_.mode = ExecBidActions();
    // ExecBidActions starts from "PASS" and returns it also when no action was taken. A rule whose
    // conditions held therefore ends the search here unless its mode is "BID".
    if (result_.mode != QLatin1String("BID")) {
        decided = true;
        return;
    }
    const std::int16_t v = result_.BidValue;
    // With a highest bid of 9, a 9 is refused and a 10 accepted. A 14 is accepted even over
    // another 14, since nothing higher exists.
    if (v >= 6 && v <= 14 && (v > situation_.highestBid || v == 14)) {
        decided = true;
        return;
    }
    // A bid not above the highest (or outside 6..14): this rule is passed over.
    BidRuleName.clear();
    file_.SkipToToken(kEnd);
}

// True only when every condition held and the stop word was reached; a
// condition list cut short by the end of the file does not hold.
bool BidRuleInterpreter::EvalBidConditions(const QString& stopWord) {
    bool result = true;
    QString token = next();
    while (!file_.atEnd() && result && token != stopWord) {
        result = condition(token);
        if (result) token = next();
    }
    return result && token == stopWord && !file_.readPastEnd();
}

bool BidRuleInterpreter::condition(const QString& token) {
    // The test is for a lower-case "d", so "DebugColor" does not match and reaches its own branch
    // below. Any other field starting with "d" is taken as a register.
    if (isRegisterToken(token)) return registerForm(token);
    if (token == QLatin1String("Name")) {
        BidRuleName = QStringLiteral("[") + next() + QStringLiteral("]");
        return true;
    }
    if (token == QLatin1String("Suggest") || token == QLatin1String("DebugColor")) {
        next();
        return true;
    }
    if (token == QLatin1String("Probability")) return drawHolds(percentage(next(), false));
    if (token == QLatin1String("RoleInRound")) {
        bool any = false;
        // The list is read to its "!" even after a match, so that the next condition starts at the
        // right field. The end-of-file test stops the loop when the "!" is absent.
        for (QString v = next(); v != QLatin1String("!") && !file_.readPastEnd(); v = next())
            if (facts_.TestBidFact(QStringLiteral("RoleInRound"), v)) any = true;
        return any;
    }
    // An unknown word counts as a condition that holds, and only the word itself is consumed.
    return true;
}

// The forms that start with a register token. A form whose register token
// does not end in a digit is read whole and passed over.
bool BidRuleInterpreter::registerForm(const QString& regToken) {
    const std::optional<int> n = registerByLastChar(regToken);
    const QString op = next();
    // Writes nothing when the form names no valid register, which lets the branches below read
    // their operands the same way in both cases.
    auto reg = [&](float v) { if (n) d_[static_cast<std::size_t>(*n)] = v; };
    const float dn = n ? d_[static_cast<std::size_t>(*n)] : 0.0f;

    if (op == QLatin1String("=") || op == QLatin1String("not") || op == QLatin1String("NOT") ||
        op == QLatin1String(">") || op == QLatin1String("<")) {
        // The operand is read before the checks so the reading stays in step; an unusable register
        // on either side lets the condition hold. Both sides are floats, so a register set from
        // 0.1 compares equal to the text 0.1.
        const std::optional<float> x = operand(next());
        if (!n || !x) return true;
        if (op == QLatin1String("=")) return dn == *x;
        if (op == QLatin1String(">")) return dn > *x;
        if (op == QLatin1String("<")) return dn < *x;
        return dn != *x;
    }
    if (op == QLatin1String(":=")) {
        const QString x = next();
        if (isRegisterToken(x)) {
            if (const auto i = registerByLastChar(x)) reg(d_[static_cast<std::size_t>(*i)]);
            return true;
        }
        // A leading minus means a negated register, not a negative number: with d3 at 4.5, "d1 :=
        // -3" sets d1 to -4.5.
        if (x.startsWith(u'-')) {
            if (const auto i = registerByLastChar(x)) reg(-d_[static_cast<std::size_t>(*i)]);
            return true;
        }
        return n ? AssignBidRegister(*n, x) : true;
    }
    // Only the last character of x counts, so "d2" and "2" name the same register, while k is
    // always a plain number. With d2 at 4, "d1 :- d2 + 3" sets d1 to 7. An unknown sign shows a
    // message and copies the register unchanged.
    if (op == QLatin1String(":-")) {
        const QString x = next();
        const QString sign = next();
        const float k = static_cast<float>(platform::leadingNumber(next()));
        const std::optional<int> i = registerByLastChar(x);
        if (!i) return true;
        const float base = d_[static_cast<std::size_t>(*i)];
        if (sign == QLatin1String("+")) reg(base + k);
        else if (sign == QLatin1String("-")) reg(base - k);
        else {
            platform::MsgBox(QStringLiteral("This operator: ") + sign + QStringLiteral(" is not supported by :-"),
                             platform::mb::OkOnly);
            reg(base);
        }
        return true;
    }
    if (op == QLatin1String("Random")) {
        // The two bounds are read in separate statements because the order of the reads decides
        // which is which. Bounds 2 and 6 with a draw of 0.25 give 3.
        const double a = platform::leadingNumber(next());
        const double b = platform::leadingNumber(next());
        reg(static_cast<float>(a + platform::Random::instance().rnd() * (b - a)));
        return true;
    }
    if (op == QLatin1String("EABestColor") || op == QLatin1String("PLevel")) {
        std::optional<std::int16_t> level = levelOperand(next());
        if (!level) return true;
        const bool best = op == QLatin1String("EABestColor");
        // Checking the level here leaves the register as it was. The table functions would
        // otherwise return their fallback value, and that would be stored like a real result.
        if (!(best ? EABestColorLevelOk(*level) : PLevelLevelOk(*level))) {
            bad(QStringLiteral("level"), QStringLiteral("the bid level %1 of %2 is outside the bid base tables")
                                             .arg(*level)
                                             .arg(op));
            return true;
        }
        reg(best ? EABestColor(tables_, *level) : PLevel(tables_, *level));
        return true;
    }
    if (op == QLatin1String("EAuHWorstColor")) {
        reg(EAuHWorstColor(tables_, situation_));
        return true;
    }
    return true;
}

bool BidRuleInterpreter::AssignBidRegister(int n, const QString& x) {
    const double v = platform::leadingNumber(x);
    // Zero marks a text that is not a usable number, so "0" is also looked up as a fact name and
    // fails the rule when no such fact exists.
    if (v != 0.0) {
        d_[static_cast<std::size_t>(n)] = static_cast<float>(v);
        return true;
    }
    const QString* fact = facts_.first(x);
    if (!fact) return false;
    d_[static_cast<std::size_t>(n)] = static_cast<float>(platform::leadingNumber(*fact));
    return true;
}

QString BidRuleInterpreter::ExecBidActions() {
    QString mode = QStringLiteral("PASS");
    QString token = next();
    bool taken = false;
    while (!file_.atEnd() && !taken && token != kEnd && token != QLatin1String("IF")) {
        // Every action gets its own draw, so a later percentage applies only to what earlier
        // actions left over: 30 followed by 50 takes the second action in 50 percent of the
        // remaining 70, which is 35 percent overall.
        const bool drawn = drawHolds(percentage(token, true));
        const QString word = next();
        if (!drawn) {
            skipOperands(word);
        } else {
            const QString firedBefore = result_.BidRuleFired;
            result_.BidRuleFired = BidRuleName;
            const BidDecision before = result_;
            taken = takeAction(word);
            if (taken && file_.readPastEnd()) {
                // Operands cut short by the end of the file: nothing is taken.
                result_ = before;
                result_.BidRuleFired = firedBefore;
                taken = false;
            }
            if (taken) mode = result_.mode;
        }
        if (!taken) token = next();
    }
    return mode;
}

// Reads the operands of a taken action and sets the verdict; false when the
// word is no action (or its operand cannot be used).
bool BidRuleInterpreter::takeAction(const QString& word) {
    if (sameWord(word, "EA")) {
        const std::optional<float> x = operand(next());
        if (!x) return false;
        result_.mode = QStringLiteral("EA");
        result_.BidEAValue = *x;
        return true;
    }
    if (sameWord(word, "RANDOM")) {
        const double a = platform::leadingNumber(next());
        const double b = platform::leadingNumber(next());
        result_.mode = QStringLiteral("EA");
        result_.BidEAValue = static_cast<float>(a + platform::Random::instance().rnd() * (b - a));
        return true;
    }
    if (sameWord(word, "BID")) {
        const QString x = next();
        // PASS has to be recognised before operand(), which would treat the word as a number.
        if (sameWord(x, "PASS")) {
            result_.mode = QStringLiteral("PASS");
            result_.BidValue = 0;
            return true;
        }
        const std::optional<float> v = operand(x);
        if (!v) return false;
        // A value outside 6..14 is kept as it is (held to 16 bits) and
        // refused by the caller like a bid that is not above the highest.
        result_.mode = QStringLiteral("BID");
        // Halves go to the even neighbour: 7.5 and 8.5 both become 8.
        result_.BidValue = static_cast<std::int16_t>(std::clamp(platform::roundHalfEven(*v), -32768, 32767));
        return true;
    }
    // No operand of an unknown word is read, so the caller takes the next field as the percentage
    // of a new action.
    return false;
}

// Must consume the same number of fields for each word as takeAction does. A new action needs an
// entry in both, or a failed draw would leave its operands to be read as the next action.
void BidRuleInterpreter::skipOperands(const QString& word) {
    if (sameWord(word, "EA") || sameWord(word, "BID")) {
        next();
    } else if (sameWord(word, "RANDOM")) {
        next();
        next();
    }
}

std::optional<int> BidRuleInterpreter::registerByLastChar(const QString& token) {
    if (!token.isEmpty()) {
        const QChar c = token.back();
        // Limiting the character to 0..9 keeps the result a valid index into the ten registers.
        if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    }
    bad(QStringLiteral("register"), QStringLiteral("\"%1\" names no register (d0 to d9)").arg(token));
    return std::nullopt;
}

std::optional<float> BidRuleInterpreter::operand(const QString& token) {
    if (isRegisterToken(token)) {
        const std::optional<int> i = registerByLastChar(token);
        if (!i) return std::nullopt;
        return d_[static_cast<std::size_t>(*i)];
    }
    // Fact names are not looked up here; a fact has to be assigned to a register before it can be
    // compared or used as a threshold or bid.
    return static_cast<float>(platform::leadingNumber(token));
}

std::optional<std::int16_t> BidRuleInterpreter::levelOperand(const QString& token) {
    int level = 0;
    if (isRegisterToken(token)) {
        const std::optional<int> i = registerByLastChar(token);
        if (!i) return std::nullopt;
        // A register level is rounded down, so 7.9 reads level 7.
        const double v = std::floor(d_[static_cast<std::size_t>(*i)]);
        // A value no level can hold (not finite) is out of every table.
        level = std::isfinite(v) ? static_cast<int>(std::clamp(v, -32768.0, 32767.0)) : 32767;
    } else {
        // The clamp comes before the narrowing to 16 bits, where a value such as 65544 could wrap
        // round to 8 and pass as a valid level.
        level = std::clamp(platform::leadingInt(token), -32768, 32767);
    }
    return static_cast<std::int16_t>(level);
}

double BidRuleInterpreter::percentage(const QString& token, bool rounded) const {
    const double v = platform::leadingNumber(token);
    // The test uses the unrounded value: an action percentage of 0.4 rounds to 0 and never holds,
    // but is not looked up as a fact. A fact found here comes from the last row of that name, so a
    // Set can override it.
    if (!(v > 0.0)) return facts_.GetBidFactInt(token);
    return rounded ? platform::roundHalfEven(v) : v;
}

void BidRuleInterpreter::bad(const QString& kind, const QString& problem) {
    // One message is shown per kind of problem, so a second bad register stays silent while a bad
    // level is still reported.
    if (reported_.contains(kind)) return;
    reported_.insert(kind);
    reportBadContent(path_, problem);
}

}  // namespace

BidDecision BidByRules(const QString& path, const BidSituation& situation, const BidTables& tables) {
    // A new interpreter for each call starts with empty facts, cleared registers and no problems
    // marked as reported.
    BidRuleInterpreter interpreter(path, situation, tables);
    return interpreter.run();
}
