/*
 * Walks the rules file field by field and hands each top-level word to statement(), which runs the
 * matching reader. Conditions and actions read on in the same file through the shared context, so
 * the reader's position and last token are what pass from one step to the next, and a rule that
 * does not fire must be skipped to its end word. PlayByRules fills the fact table only when it
 * meets the marker word, so BuildPlayFacts has to be called before it.
 */
#include "players/playrules.h"

#include "platform/dialogs.h"
#include "players/cardwords.h"
#include "players/playengine.h"

#include <utility>

namespace {

using playkw::Kw;

const QString kStop = QStringLiteral("STOP");
const QString kRuleConditional = QStringLiteral("RULE_CONDITIONAL");
const QString kIf = QStringLiteral("IF");
const QString kThen = QStringLiteral("THEN");
const QString kBang = QStringLiteral("!");

// The line feed is dropped too: "a", line feed, "b" gives "a".
QString firstLine(const QString& text) {
    const qsizetype lf = text.indexOf(QChar(u'\n'));
    return lf < 0 ? text : text.left(lf);
}

}  // namespace

// ctx_ is declared ahead of conditions_ and actions_ in the class because both are constructed
// from it.
PlayRules::PlayRules(PlayEngine& engine, EngineAdapter& adapter, LogFn log)
    : ctx_(engine, adapter), conditions_(ctx_), actions_(ctx_), log_(std::move(log)) {}

void PlayRules::log(const QStringList& lines) const {
    if (!log_) return;
    for (const QString& line : lines) log_(line);
}

QStringList PlayRules::trumpFaces() const {
    QStringList faces;
    const SeatHand* hand = ctx_.adapter.hand(ctx_.ps.SeatToMove);
    if (hand == nullptr) return faces;
    const std::int32_t trump = ctx_.adapter.table().gbFarg;
    for (const Kort* card : hand->cards()) {
        if (card->isTrump(trump)) faces << card->Typ;
    }
    return faces;
}

void PlayRules::BuildPlayFacts() {
    ctx_.facts.BuildPlayFacts(ctx_.playFacts, ctx_.kw, ctx_.adapter.CardsLeftInMyHand(),
                              PlayActions::CardHighestMy(ctx_.engine.MyHand));
    // Without a log the dump lines are not even built; the fact table is filled either way.
    if (!log_) return;
    log(SpelParameterDumpLines(trumpFaces(), ctx_.facts, ctx_.playFacts));
    log(DynExpDumpLines(ctx_.playFacts));
}

QString PlayRules::PlayByRules(const QString& path) {
    QString result;
    bool fired = false;
    ctx_.PlaySavedTrace.clear();
    if (!ctx_.file.open(path)) {
        reportUnreadableFile(ctx_.file);
    } else {
        while (ctx_.token() != kStop && !ctx_.atEnd() && !fired) fired = statement(ctx_.next(), result);
        ctx_.file.close();
    }
    // A rule that failed to decide may have left its suggestion code behind.
    if (!fired) ctx_.suggestText().clear();
    return result;
}

// One top-level field; true when a rule fired.
bool PlayRules::statement(const QString& field, QString& result) {
    if (field == playkw::markerWord()) {
        // The flag has to be set before InitPlayKeywords, which picks the table by it. The facts
        // are then rebuilt because rows named by keywords still carry the normal spelling.
        ctx_.kw.PlayAltKeywords = true;
        ctx_.kw.InitPlayKeywords();
        BuildPlayFacts();
    } else if (ctx_.isKw(field, Kw::Version)) {
        ctx_.ps.PlayRulesVersion = ctx_.next();
    } else if (ctx_.isKw(field, Kw::Set)) {
        setStatement();
    } else if (ctx_.isKw(field, Kw::Interpretation)) {
        interpretation();
    } else if (ctx_.isKw(field, Kw::RULE)) {
        return plainRule(result);
    } else if (field == kRuleConditional) {
        return conditionalRule(result);
    }
    return false;
}

void PlayRules::setStatement() {
    // Copied, because the next read overwrites the token that next() refers to.
    const QString name = ctx_.next();
    const QString value = ctx_.next();
    if (!ctx_.facts.addRow(name, FactValue::text(value)))
        ctx_.reportOnce(QStringLiteral("set"),
                        QStringLiteral("more than 12 \"Set\" statements, the ones after the 12th are dropped"));
}

void PlayRules::interpretation() {
    const int n = ctx_.InterpretationCount;
    const bool room = n < PlayRuleContext::kLists;
    if (!room)
        ctx_.reportOnce(QStringLiteral("lists"),
                        QStringLiteral("more than 31 \"Interpretation\" lists; the lists after the 31st are "
                                       "dropped"));
    // Counts the fields: 0 is the name, 1 to 15 are card words, and a 16th card word arrives with
    // j at 16 and is dropped. Reading goes on to the "!" even when there is no room, so that the
    // leftover words are not taken for top-level statements.
    int j = 0;
    while (!ctx_.atEnd()) {
        const QString& field = ctx_.next();
        if (field == kBang) break;
        if (j < PlayRuleContext::kListEntries) {
            if (room) ctx_.InterpretationLists[static_cast<std::size_t>(n)][static_cast<std::size_t>(j)] = field;
        } else {
            ctx_.messageOnce(QStringLiteral("Problem reading Interpretation"));
        }
        ++j;
    }
    if (room) ++ctx_.InterpretationCount;
}

// Asks for the seat's real hand, not WorkHand, from which the conditions may already have taken
// this very card.
bool PlayRules::fires(const QString& card) const { return ctx_.RangInMyHand(CardTextToRang(card)); }

// Starts a rule: true when its conditions hold; otherwise the rest of the
// rule is passed over and its trace dropped.
bool PlayRules::conditionsHold() {
    ctx_.resetForRule();
    if (conditions_.EvalPlayConditions(ctx_.kw[Kw::EXECUTES])) return true;
    // Without this skip the remaining conditions and actions would be read as top-level fields.
    ctx_.file.SkipToToken(ctx_.kw[Kw::END]);
    ctx_.trace().clear();
    return false;
}

bool PlayRules::plainRule(QString& result) {
    if (!conditionsHold()) return false;
    const QString end = ctx_.kw[Kw::END];
    const ActionResult res = actions_.ExecPlayActions();
    // The actions may already have read the end word; skipping then would run on to the end of the
    // following rule.
    if (ctx_.token() != end) ctx_.file.SkipToToken(end);
    bool fired = false;
    if (!res.card.isEmpty()) {
        if (fires(res.card)) {
            result = res.card;
            fired = true;
        }
        // The saved line is used up by the first plain rule that names a card, even a card the
        // seat does not hold.
        if (!ctx_.PlaySavedTrace.isEmpty()) {
            ctx_.trace() = firstLine(ctx_.PlaySavedTrace) + ctx_.trace();
            ctx_.PlaySavedTrace.clear();
        }
    } else {
        ctx_.trace().clear();
        // "Nothing" passes over the rule that follows, up to its end word in
        // the spelling in force.
        if (!ctx_.PlaySavedTrace.isEmpty()) ctx_.file.SkipToToken(end);
    }
    return fired;
}

// Passes over the rest of a branch up to the next "IF" or the rule's end.
void PlayRules::skipToBranchEnd() {
    // The last token is tested before another is read, so a reader already standing on "IF" or the
    // end word stays there.
    const QString end = ctx_.kw[Kw::END];
    while (!ctx_.atEnd() && ctx_.token() != kIf && ctx_.token() != end) ctx_.next();
}

bool PlayRules::conditionalRule(QString& result) {
    if (!conditionsHold()) return false;
    const QString end = ctx_.kw[Kw::END];
    // Another word here is reported, but reading goes on as if it had been "IF"; if it is the end
    // word, the loop below does not run.
    if (ctx_.next() != kIf)
        platform::MsgBox(QStringLiteral("ERROR - expected IF in rule ") + ctx_.trace(), platform::mb::OkOnly);

    // Saved after the common conditions, so a branch keeps what those bound but not what an
    // earlier branch changed. If they set x1 and the first branch takes a card and changes d2, the
    // second starts with x1 set, the card back and d2 as before.
    const HandSlots savedHand = ctx_.WorkHand;
    const auto savedVars = ctx_.PlayCardVars;
    const auto savedRegs = ctx_.PlayRegisters;
    while (ctx_.token() != end && !ctx_.atEnd()) {
        ctx_.WorkHand = savedHand;
        ctx_.PlayCardVars = savedVars;
        ctx_.PlayRegisters = savedRegs;
        if (!conditions_.EvalPlayConditions(kThen)) {
            ctx_.next();
            skipToBranchEnd();
            continue;
        }
        const ActionResult res = actions_.ExecPlayActions();
        if (!res.card.isEmpty() && fires(res.card)) {
            // The reader can stay in the middle of the rule, since PlayByRules stops reading once
            // a rule has fired.
            result = res.card;
            return true;
        }
        // A card the seat does not hold, or "Play", "Nothing", leaves the
        // reader inside the branch: the rest of it is passed over and the
        // next branch is tried.
        skipToBranchEnd();
    }
    return false;
}
