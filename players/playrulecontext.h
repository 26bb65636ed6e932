#pragma once
// The working state of one reading of the play rules: the open rules file,
// the keywords in force, the fact table, the interpretation lists, the card
// variables x0..x9, the registers d0..d9 and the rule's working copies of the
// hand (WorkHand) and of the played trumps (WorkPlayed). The rule reader,
// the conditions and the actions share it; it lives for one decision, so
// nothing of a rules file is kept between decisions.
//
// Indexes taken from the file never leave their tables: a variable or
// register is named by the value of the field's last character (0 when that
// is no digit), so it is always 0..9. An interpretation list beyond the 31st
// and a "Set" beyond row 50 are reported once per decision as bad content
// (naming the file) and dropped; a card word beyond the 15th of a list and a
// SortSpecificOrder entry beyond the sixth get the format's own message
// ("Problem reading Interpretation", "ERROR: SortSpecificOrder - too many
// cards before ,!,"), also once per decision, and are dropped.

#include "players/engineadapter.h"
#include "players/playfacts.h"
#include "players/playfacttable.h"
#include "players/playkeywords.h"
#include "players/rulefile.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

class PlayEngine;

class PlayRuleContext {
public:
    static constexpr int kLists = 31;
    static constexpr int kListEntries = 16;   // entry 0 the name, 1..15 card words
    static constexpr int kVars = 10;

    PlayRuleContext(PlayEngine& engine, EngineAdapter& adapter);

    PlayEngine& engine;
    EngineAdapter& adapter;
    PlayState& ps;

    // ---- the decision's variables ----
    RuleFile file;                 // its PlayToken is the field read last
    PlayKeywords kw;
    PlayFactTable facts;
    PlayFacts playFacts;           // the facts, evaluated on demand
    HandSlots WorkHand{};
    std::array<std::int16_t, PlayState::kRanks> WorkPlayed{};
    std::array<QString, kVars> PlayCardVars{};
    std::array<float, kVars> PlayRegisters{};
    // The lists defined so far (at most kLists), entry 0 the name.
    std::vector<std::array<QString, kListEntries>> InterpretationLists;
    std::int16_t InterpretationCount = 0;
    QString PlaySavedTrace;

    // ---- reading ----
    // Reads the next field into PlayToken and returns it.
    const QString& next();
    const QString& token() const { return file.PlayToken(); }
    bool atEnd() const { return file.atEnd(); }
    bool isKw(const QString& field, playkw::Kw k) const { return kw.is(field, k); }
    // Reads fields up to and including "!" (or to the end of the file) and
    // returns those before the "!".
    QStringList readList();

    // ---- names in conditions ----
    // Variable or register number a field names: the value of its last
    // character, 0 when that is no digit (so "x3", "x13" and "x" name 3, 3, 0).
    static int varIndex(const QString& field);
    static bool isCardWord(const QString& field);
    // The value of xN when the field names a variable ("x..."), else the field.
    QString cardOrVar(const QString& field) const;
    QString& var(const QString& field) { return PlayCardVars[static_cast<std::size_t>(varIndex(field))]; }
    float& reg(const QString& field) { return PlayRegisters[static_cast<std::size_t>(varIndex(field))]; }

    // ---- the hand and the played cards ----
    bool TakeFromWorkHand(const QString& word);
    bool NotInWorkHand(const QString& word) const;
    bool InMyHand(const QString& word) const;
    bool RangInMyHand(std::int16_t rank) const;
    bool TakeUnplayed(const QString& word);

    // ---- lists and facts ----
    // The lowest-numbered list whose entry 0 is the name; -1 when none.
    int findList(const QString& name) const;
    const QString& listEntry(int list, int entry) const {
        return InterpretationLists[static_cast<std::size_t>(list)][static_cast<std::size_t>(entry)];
    }
    // The whole-number value of the last fact row of that name (0 when none
    // or no number); an outside host's value of 0 or more takes its place.
    std::int16_t GetPlayFactInt(const QString& name) const;
    // Nearest whole number, halves to even, held to the 16-bit range.
    static std::int16_t wholeNumber16(double v);

    // ---- the rule's trace ----
    QString& trace();
    QString& suggestText();

    // The message box for bad content in the rules file, once per decision
    // and kind of problem.
    void reportOnce(const QString& kind, const QString& problem);
    // A message box with a fixed text of the format, once per decision.
    void messageOnce(const QString& text);

    // Per-rule reset: trace and suggestion code emptied, x0..x9 empty,
    // d0..d9 0, WorkHand := MyHand, WorkPlayed := TrumpPlayed.
    void resetForRule();

private:
    QSet<QString> reported_;
};
