#pragma once
// The conditions of a play rule: read field by field from the open rules
// file up to an end word ("EXECUTES" for a rule, "THEN" for a branch) and
// evaluated as they are read. Besides testing facts they bind the card
// variables x0..x9 and the registers d0..d9, claim cards of the rule's working
// hand (so two variables never take the same card) and carry the rule's name,
// suggestion code and probability.
//
// Forms (by their first field; a field that matches none is passed over):
//   xN op ...      card variable: in L | = b | not b | > b | < b | :>> a L |
//                  :<< a L | := b | <- b | :- xM +/- k | of c.. ! |
//                  ofunplayed c.. ! | inunplayed L | or w.. !
//   dN op ...      register: = b | not b | > b | < b | := b | <- b |
//                  <..> xA xB | :- dM +/- k
//   XN, card word  claim the card from the working hand
//   NOT c.. !      none of the cards is in the working hand
//   Name n, Suggest s, Track n, DebugColor c, Probability p
//   PositionInRound / RoleBid / RoleInRound w.. !, Cold / NotCold dir.. !,
//   EqualInRank xA xB YES|NO, WithoutZavro dir YES|NO, <yes/no fact> YES|NO,
//   CompareValues a op b, <numeric fact> op value
//   or / OR        the next condition, when it holds, makes the rest of its
//                  line not count; when it fails the conditions after it decide

#include "players/playrulecontext.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class PlayConditions {
public:
    explicit PlayConditions(PlayRuleContext& ctx) : c_(ctx) {}

    // True when every condition up to the end word (or the end of the file)
    // held; PlayToken then holds the end word. Stops reading at the first
    // condition that fails.
    bool EvalPlayConditions(const QString& endWord);

    // ---- the list, hand and fact operations ----
    bool AssignInList(int n, const QString& list);
    bool AssignInUnplayed(int n, const QString& list);
    bool AssignCardVar(int n, const QString& b);
    bool AssignPlayRegister(int n, const QString& b);
    bool AssignHigherInList(int n, const QString& a, const QString& list);
    bool AssignLowerInList(int n, const QString& a, const QString& list);
    bool TestNumericFact(const QString& name, const QString& op, const QString& value) const;
    bool TestStringFact(const QString& name, const QString& op, const QString& value) const;
    bool CompareValues(const QString& a, const QString& op, const QString& b) const;

private:
    bool evalField(const QString& field);
    bool cardVarForm(const QString& field);
    bool registerForm(const QString& field);
    bool claimOrStatement(const QString& field, bool& matched);
    bool factTest(const QString& field);
    bool probability();
    bool notInWorkHandList();
    bool ofList(int n, bool unplayed);
    bool orList(int n);
    bool anyListed(const std::function<bool(const QString&)>& test);
    bool answer(std::int16_t v);
    std::optional<std::int16_t> yesNoFact(const QString& field) const;
    bool isNumericFact(const QString& field) const;
    bool assignByRank(int n, const QString& a, const QString& list, bool higher);
    float registerOrNumber(const QString& field);
    static bool compare(double a, const QString& op, double b);

    PlayRuleContext& c_;
};
