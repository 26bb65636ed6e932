/*
 * Gives the rule reader, the conditions and the actions one place to read fields, resolve card
 * words, use up cards and look up facts. Fields arrive through next(), and the last one stays
 * readable as token(). resetForRule has to run before a rule's conditions, because the Take
 * methods consume the working copies it refills.
 */
#include "players/playrulecontext.h"

#include "players/cardwords.h"
#include "players/datafilereport.h"
#include "players/playengine.h"
#include "platform/textnum.h"

#include <algorithm>

namespace {

constexpr int kSlots = 6;
const QString kBang = QStringLiteral("!");

}  // namespace

PlayRuleContext::PlayRuleContext(PlayEngine& e, EngineAdapter& a)
    : engine(e),
      adapter(a),
      ps(a.playState()),
      playFacts(a.playState(), e.MyHand, e.MyHandCount, a.Bid(), a.RoleBid()) {}

const QString& PlayRuleContext::next() {
    return file.readToken();
}

QStringList PlayRuleContext::readList() {
    QStringList items;
    while (!atEnd()) {
        if (next() == kBang) break;
        items << token();
    }
    return items;
}

int PlayRuleContext::varIndex(const QString& field) {
    if (field.isEmpty()) return 0;
    const QChar last = field.back();
    // Only ASCII digits count; a digit of another script, which QChar::isDigit would accept, would
    // give an index outside the ten entries.
    return (last >= u'0' && last <= u'9') ? last.unicode() - u'0' : 0;
}

bool PlayRuleContext::isCardWord(const QString& field) {
    static const QStringList words = {QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("Q"),
                                      QStringLiteral("J"), QStringLiteral("10"), QStringLiteral("9"),
                                      QStringLiteral("8"), QStringLiteral("7"), QStringLiteral("6"),
                                      QStringLiteral("V"), QStringLiteral("v"), QStringLiteral("4"),
                                      QStringLiteral("3"), QStringLiteral("2")};
    return words.contains(field);
}

QString PlayRuleContext::cardOrVar(const QString& field) const {
    // A variable not assigned since resetForRule gives the empty text.
    if (field.startsWith(u'x')) return PlayCardVars[static_cast<std::size_t>(varIndex(field))];
    return field;
}

bool PlayRuleContext::TakeFromWorkHand(const QString& word) {
    const std::int16_t r = CardTextToRang(word);
    // Emptied slots hold 0, so a word of rank 0 would otherwise match one and count as taken.
    if (r == 0) return false;
    for (int i = 1; i <= kSlots; ++i) {
        if (WorkHand[static_cast<std::size_t>(i)] == r) {
            // Uses the card up: asking for the same word again fails unless another slot has that
            // rank.
            WorkHand[static_cast<std::size_t>(i)] = 0;
            return true;
        }
    }
    return false;
}

bool PlayRuleContext::NotInWorkHand(const QString& word) const {
    const std::int16_t r = CardTextToRang(word);
    if (r == 0) return true;
    // A card used up by TakeFromWorkHand counts as absent here, while InMyHand still finds it.
    return std::find(WorkHand.begin() + 1, WorkHand.end(), r) == WorkHand.end();
}

bool PlayRuleContext::InMyHand(const QString& word) const {
    const std::int16_t r = CardTextToRang(word);
    if (r == 0) return false;
    return std::find(engine.MyHand.begin() + 1, engine.MyHand.end(), r) != engine.MyHand.end();
}

bool PlayRuleContext::RangInMyHand(std::int16_t rank) const { return playFacts.RangInMyHand(rank); }

bool PlayRuleContext::TakeUnplayed(const QString& word) {
    const std::int16_t r = CardTextToRang(word);
    if (r == 0) return false;
    auto& played = WorkPlayed[static_cast<std::size_t>(r)];
    if (PlayState::isTrue(played) || RangInMyHand(r)) return false;
    // Marks only the rule's copy, so a second call for this rank fails while ps.TrumpPlayed is
    // untouched.
    played = PlayState::True;
    return true;
}

int PlayRuleContext::findList(const QString& name) const {
    // Only lists the file has defined: an unused list's empty name matches
    // nothing.
    const int defined = std::min<int>(InterpretationCount, kLists);
    for (int i = 0; i < defined; ++i) {
        if (InterpretationLists[static_cast<std::size_t>(i)][0] == name) return i;
    }
    return -1;
}

std::int16_t PlayRuleContext::GetPlayFactInt(const QString& name) const {
    const std::int16_t host = adapter.GetHostValue(name);
    // With a row value of 3, a host value of 0 gives 0 and a host value of -1 gives 3.
    if (host >= 0) return host;
    const FactRow* row = facts.lastNamed(name);
    if (row == nullptr) return 0;
    return wholeNumber16(row->value.toNumber());
}

std::int16_t PlayRuleContext::wholeNumber16(double v) {
    const int n = platform::roundHalfEven(v);
    // Clamped before narrowing, so 40000 becomes 32767 instead of wrapping negative; 2.5 gives 2
    // and 3.5 gives 4.
    return static_cast<std::int16_t>(std::clamp(n, -32768, 32767));
}

QString& PlayRuleContext::trace() { return engine.PlayTrace; }
QString& PlayRuleContext::suggestText() { return engine.PlaySuggestText; }

void PlayRuleContext::reportOnce(const QString& kind, const QString& problem) {
    if (reported_.contains(kind)) return;
    reported_.insert(kind);
    reportBadContent(file.path(), problem);
}

void PlayRuleContext::messageOnce(const QString& text) {
    // The prefix keeps these keys apart from the kinds reportOnce stores in the same set.
    const QString kind = QStringLiteral("message:") + text;
    if (reported_.contains(kind)) return;
    reported_.insert(kind);
    reportDataFileProblem(text);
}

// PlaySavedTrace is left alone, since it has to survive into a later rule.
void PlayRuleContext::resetForRule() {
    trace().clear();
    suggestText().clear();
    for (QString& x : PlayCardVars) x.clear();
    PlayRegisters.fill(0.0f);
    WorkHand = engine.MyHand;
    WorkHand[0] = 0;
    WorkPlayed = ps.TrumpPlayed;
}
