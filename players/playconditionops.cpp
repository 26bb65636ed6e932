// The list, hand and fact operations behind the condition forms.
#include "players/playconditions.h"

#include "platform/textnum.h"
#include "players/cardwords.h"
#include "players/datafilereport.h"

// Tries the entries in list order and binds the first one TakeFromWorkHand accepts, so the order
// of the list is the order of preference. When the list is unknown or no entry can be taken, the
// variable keeps the value it had.
bool PlayConditions::AssignInList(int n, const QString& list) {
    QString& x = c_.PlayCardVars[static_cast<std::size_t>(n)];
    if (!x.isEmpty()) reportDataFileProblem(QStringLiteral("Assigning again to x") + QString::number(n));
    const int l = c_.findList(list);
    if (l < 0) return false;
    for (int e = 1; e < PlayRuleContext::kListEntries; ++e) {
        if (c_.TakeFromWorkHand(c_.listEntry(l, e))) {
            x = c_.listEntry(l, e);
            return true;
        }
    }
    return false;
}

// The list search of AssignInList, run against the unplayed cards through TakeUnplayed. Blank
// entries are passed over, and a variable that already has a value is overwritten without a
// report.
bool PlayConditions::AssignInUnplayed(int n, const QString& list) {
    const int l = c_.findList(list);
    if (l < 0) return false;
    for (int e = 1; e < PlayRuleContext::kListEntries; ++e) {
        const QString& w = c_.listEntry(l, e);
        if (w.isEmpty()) continue;
        if (c_.TakeUnplayed(w)) {
            c_.PlayCardVars[static_cast<std::size_t>(n)] = w;
            return true;
        }
    }
    return false;
}

// The operand is tried as a card word, then as a fact, then as a list, so a fact hides a list of
// the same name. The list branch looks for the first entry held in the hand and does not go
// through TakeFromWorkHand, so it claims nothing.
bool PlayConditions::AssignCardVar(int n, const QString& b) {
    QString& x = c_.PlayCardVars[static_cast<std::size_t>(n)];
    if (PlayRuleContext::isCardWord(b)) {
        x = b;
        return true;
    }
    if (const FactRow* row = c_.facts.lastNamed(b)) {
        x = row->value.toText();
        return true;
    }
    const int l = c_.findList(b);
    if (l < 0) return false;
    for (int e = 1; e < PlayRuleContext::kListEntries; ++e) {
        const QString& w = c_.listEntry(l, e);
        if (!w.isEmpty() && c_.RangInMyHand(CardTextToRang(w))) {
            x = w;
            return true;
        }
    }
    return false;
}

bool PlayConditions::AssignPlayRegister(int n, const QString& b) {
    float& d = c_.PlayRegisters[static_cast<std::size_t>(n)];
    const double v = platform::leadingNumber(b);
    if (v != 0) {
        d = static_cast<float>(v);
        return true;
    }
    if (const FactRow* row = c_.facts.firstNamed(b)) {
        d = static_cast<float>(row->value.toNumber());
        return true;
    }
    return false;
}

// Takes the first entry in list order that passes, not the one nearest in rank. With a = 10,
// higher set and a list A, J of which both are held, the result is A.
bool PlayConditions::assignByRank(int n, const QString& a, const QString& list, bool higher) {
    const int l = c_.findList(list);
    if (l < 0) return false;
    const std::int16_t ra = CardTextToRang(a);
    for (int e = 1; e < PlayRuleContext::kListEntries; ++e) {
        const QString& w = c_.listEntry(l, e);
        if (w.isEmpty()) continue;
        const std::int16_t r = CardTextToRang(w);
        if ((higher ? r > ra : r < ra) && c_.InMyHand(w)) {
            c_.PlayCardVars[static_cast<std::size_t>(n)] = w;
            return true;
        }
    }
    return false;
}

bool PlayConditions::AssignHigherInList(int n, const QString& a, const QString& list) {
    return assignByRank(n, a, list, true);
}

bool PlayConditions::AssignLowerInList(int n, const QString& a, const QString& list) {
    return assignByRank(n, a, list, false);
}

// The operands are widened to double, which is exact for floats and ranks, and an operator not
// listed here makes the test fail.
bool PlayConditions::compare(double a, const QString& op, double b) {
    if (op == QLatin1String("=")) return a == b;
    if (op == QLatin1String("not") || op == QLatin1String("NOT")) return a != b;
    if (op == QLatin1String(">")) return a > b;
    if (op == QLatin1String("<")) return a < b;
    return false;
}

bool PlayConditions::TestNumericFact(const QString& name, const QString& op, const QString& value) const {
    const FactRow* row = c_.facts.lastNamed(name);
    const float f = row ? static_cast<float>(row->value.toNumber()) : 0.0f;
    // Both sides are narrowed to float. A fact that came from a float 4.6 would not equal the
    // double 4.6 read from the rule.
    const float v = static_cast<float>(platform::leadingNumber(value));
    if (op == QLatin1String("NOT")) return false;  // the numeric tests know "not" only
    return compare(f, op, v);
}

// A missing fact compares as the empty text, and an operator other than "=" fails.
bool PlayConditions::TestStringFact(const QString& name, const QString& op, const QString& value) const {
    if (op != QLatin1String("=")) return false;
    const FactRow* row = c_.facts.lastNamed(name);
    return (row ? row->value.toText() : QString()) == value;
}

// Both names are looked up as facts, and a missing one counts as 0, so two missing facts are
// equal.
bool PlayConditions::CompareValues(const QString& a, const QString& op, const QString& b) const {
    const FactRow* ra = c_.facts.lastNamed(a);
    const FactRow* rb = c_.facts.lastNamed(b);
    const float va = ra ? static_cast<float>(ra->value.toNumber()) : 0.0f;
    const float vb = rb ? static_cast<float>(rb->value.toNumber()) : 0.0f;
    if (op == QLatin1String("NOT")) return false;
    return compare(va, op, vb);
}
