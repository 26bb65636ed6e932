#pragma once
// The play rules reader: one reading of the seat's play rules file for one
// decision. It builds the play fact table (and writes its two dumps to the
// log), then reads the file from its first field, rule after rule, until a
// rule names a trump the seat holds.
//
// Top-level statements (every other field is passed over):
//   Version, v                      PlayRulesVersion := v
//   Set, name, value                a fact row (rows 39..50)
//   Interpretation, name, c1.., !   a named card list (31 lists, 15 cards)
//   RULE, conditions.., EXECUTES, actions.., END
//   RULE_CONDITIONAL, common conditions.., EXECUTES,
//       IF, conditions.., THEN, actions.., (IF ... THEN ...)..  END
//   STOP                            reading ends
//   SVENSKA                         the alternate keyword spelling from here on
// "Version", "Set", "Interpretation", "RULE", "EXECUTES" and "END" follow the
// spelling in force; the other words are fixed.
//
// A plain rule whose action is "Play", "Nothing" fires nothing and makes the
// reader pass over the rule after it; the next rule that names a card puts
// the first line of the trace saved by "Nothing" in front of its own trace.
// In a branch of a RULE_CONDITIONAL, "Play", "Nothing" ends that branch's
// actions and the reading goes on at the next branch (the fields left in
// the branch are passed over, never read as the next branch's conditions);
// the trace it saved is left for the plain rules after it.
//
// A missing or unreadable rules file: one message box naming the file, and
// the reading is that of an empty file (no rule decides). A file that ends
// inside a statement ends the reading there; nothing waits for a field that
// never comes.

#include "players/playactions.h"
#include "players/playconditions.h"
#include "players/playrulecontext.h"

#include <QString>
#include <QStringList>
#include <functional>

class PlayRules {
public:
    using LogFn = std::function<void(const QString&)>;

    // log receives the dump lines one at a time; an empty function drops them.
    PlayRules(PlayEngine& engine, EngineAdapter& adapter, LogFn log);

    // Fills the fact table from the play facts as they stand and writes the
    // play parameter dump and the trump-count dump to the log.
    void BuildPlayFacts();

    // Reads the rules file; the deciding card word, or the empty text when no
    // rule decided (then the suggestion code is emptied too, so no code of a
    // rule that did not decide is shown with the default card).
    QString PlayByRules(const QString& path);

    PlayRuleContext& context() { return ctx_; }

private:
    bool statement(const QString& field, QString& result);
    void setStatement();
    void interpretation();
    bool conditionsHold();
    bool plainRule(QString& result);
    bool conditionalRule(QString& result);
    bool fires(const QString& card) const;
    void skipToBranchEnd();
    QStringList trumpFaces() const;
    void log(const QStringList& lines) const;

    PlayRuleContext ctx_;
    PlayConditions conditions_;
    PlayActions actions_;
    LogFn log_;
};
