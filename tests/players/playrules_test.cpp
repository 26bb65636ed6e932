// The play rules reader: top-level statements, plain and branch rules, the
// alternate keyword spelling, and files that are missing, bad or cut short.
#include "players/playkeywords.h"

#include "tests/players/playtestbed.h"

#include <QDir>
#include <gtest/gtest.h>

using playtest::Testbed;

namespace {

// Hands are given as these numbers, while rule texts and the returned decision use card words: 13
// in the hand is K in a rule.
constexpr int A = 14, K = 13, Q = 12, J = 11;

int countOf(const QStringList& lines, const QString& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace

TEST(PlayRules, AnEmptyFileOrALeadingStopDecidesNothing) {
    // The rule after STOP could play the K that is held, so an empty answer shows that reading
    // ended at STOP.
    for (const QByteArray& text : {QByteArray(""), QByteArray("STOP\nRULE,EXECUTES,100,Play,K,END\n"),
                                  QByteArray("\n\n  \n")}) {
        Testbed t;
        t.give(1, {K});
        EXPECT_EQ(t.decide(1, text), "");
        EXPECT_TRUE(t.boxes().empty());
    }
}

TEST(PlayRules, TheFirstRuleThatFiresEndsTheReading) {
    Testbed t;
    t.give(1, {K, Q});
    // The second rule would report its unknown card word if it were read.
    EXPECT_EQ(t.decide(1, "RULE,Name,One,EXECUTES,100,Play,K,END\n"
                          "RULE,x1,=,Zz,EXECUTES,100,Play,Q,END\n"),
              "K");
    // The trace puts the names of the rules that fired in brackets on its first line and the play
    // on the line after it.
    EXPECT_EQ(t.engine.PlayTrace, "[One]\n*Play K");
    EXPECT_TRUE(t.boxes().empty());
}

// Rule One has no conditions, so it fails only at its action, on the A that is not in the hand.
// Neither its name nor its suggestion S1 may remain in the results.
TEST(PlayRules, ARuleNamingACardNotHeldDoesNotFireAndReadingGoesOn) {
    Testbed t;
    t.give(1, {K});
    EXPECT_EQ(t.decide(1, "RULE,Name,One,Suggest,S1,EXECUTES,100,Play,A,END\n"
                          "RULE,Name,Two,Suggest,S2,EXECUTES,100,Play,K,END\n"),
              "K");
    EXPECT_EQ(t.engine.PlayTrace, "[Two]\n*Play K");
    EXPECT_EQ(t.engine.PlaySuggestText, "S2");
}

// The two rules fail at different points after their Suggest was read: the first on its condition
// A, the second on playing A. The suggestion must be gone in both cases.
TEST(PlayRules, NoDecidingRuleLeavesNoSuggestionCode) {
    Testbed t;
    t.give(1, {K});
    EXPECT_EQ(t.decide(1, "RULE,Suggest,S1,A,EXECUTES,100,Play,K,END\n"
                          "RULE,Suggest,S2,EXECUTES,100,Play,A,END\n"),
              "");
    EXPECT_TRUE(t.engine.PlaySuggestText.isEmpty());
}

TEST(PlayRules, LowerCaseRuleIsNoKeyword) {
    Testbed t;
    t.give(1, {K});
    EXPECT_EQ(t.decide(1, "rule,EXECUTES,100,Play,K,END\n"), "");
}

TEST(PlayRules, VersionIsKeptUntilTheNextReadingThatHasOne) {
    Testbed t;
    t.give(1, {K});
    // The quotes keep the comma inside the field; unquoted, the version would end after the 7.
    t.decide(1, "Version,\"Rules 7, beta\"\n");
    EXPECT_EQ(t.ps.PlayRulesVersion, "Rules 7, beta");
    t.decide(1, "RULE,EXECUTES,100,Play,K,END\n");
    EXPECT_EQ(t.ps.PlayRulesVersion, "Rules 7, beta");
}

TEST(PlayRules, SetAddsRowsAfterTheBuiltInOnes) {
    Testbed t;
    t.give(1, {K});
    t.decide(1, "Set,Alpha,3\nSet,Beta,x\nSTOP\n");
    EXPECT_EQ(t.ctx().facts.PlayFactCount, 40);
    EXPECT_EQ(t.ctx().facts.row(39).name, "Alpha");
    EXPECT_EQ(t.ctx().facts.row(39).value.toText(), "3");
    EXPECT_EQ(t.ctx().facts.row(40).value.toText(), "x");
}

TEST(PlayRules, MoreThanTwelveSetsAreReportedOnceAndDropped) {
    Testbed t;
    t.give(1, {K});
    QByteArray text;
    // Rows 39 to 50 leave room for twelve facts, so S0 to S11 are kept and S12 to S14 are dropped.
    // Three drops still give a single message.
    for (int i = 0; i < 15; ++i) text += "Set,S" + QByteArray::number(i) + "," + QByteArray::number(i) + "\n";
    // The first rule asks for the dropped S14 and must not fire. The second reads S11, the last
    // fact that fitted, and leaves 11 in d1.
    text += "RULE,d1,:=,S14,EXECUTES,100,Play,K,END\nRULE,Name,Kept,d1,:=,S11,EXECUTES,100,Play,K,END\n";
    EXPECT_EQ(t.decide(1, text), "K");
    EXPECT_EQ(t.ctx().facts.PlayFactCount, 50);
    EXPECT_EQ(t.engine.PlayTrace, "[Kept]\n*Play K");
    EXPECT_EQ(t.reg(1), 11.0f);
    ASSERT_EQ(t.boxes().size(), 1u);
    EXPECT_TRUE(t.boxes()[0].contains(QStringLiteral("rules.txt")));
    EXPECT_TRUE(t.boxes()[0].contains(QStringLiteral("Set")));
}

TEST(PlayRules, InterpretationListsHoldFifteenCardWords) {
    Testbed t;
    t.give(1, {K});
    // Entry 0 of a list is its name and entries 1 to 15 are its card words. This list has exactly
    // fifteen, so nothing is reported.
    t.decide(1, "Interpretation,Full,A,K,Q,J,10,9,8,7,6,V,v,4,3,2,A,!\nSTOP\n");
    EXPECT_TRUE(t.boxes().empty());
    EXPECT_EQ(t.ctx().InterpretationCount, 1);
    EXPECT_EQ(t.ctx().listEntry(0, 0), "Full");
    EXPECT_EQ(t.ctx().listEntry(0, 15), "A");

    testenv::dialogs().clear();
    // Two words too many, K and Q, give one message and are read away up to the closing mark, so
    // the following list is still understood. It gets index 1 because lists start afresh with each
    // reading.
    t.decide(1, "Interpretation,Long,A,K,Q,J,10,9,8,7,6,V,v,4,3,2,A,K,Q,!\n"
                "Interpretation,Next,Q,!\nSTOP\n");
    EXPECT_EQ(t.boxes(), std::vector<QString>{"Problem reading Interpretation"});
    EXPECT_EQ(t.ctx().listEntry(0, 15), "A");
    EXPECT_EQ(t.ctx().findList(QStringLiteral("Next")), 1);
}

TEST(PlayRules, ListsBeyondTheThirtyFirstAreReportedOnceAndDropped) {
    Testbed t;
    t.give(1, {K});
    QByteArray text;
    for (int i = 0; i < 34; ++i) text += "Interpretation,L" + QByteArray::number(i) + ",K,!\n";
    // L0 to L30 are the 31 lists kept. Looking up the dropped L33 makes its rule fail without a
    // second message, while L30 still binds x1 to the K.
    text += "RULE,x1,in,L33,EXECUTES,100,Play,K,END\nRULE,x1,in,L30,EXECUTES,100,Play,x1,END\n";
    EXPECT_EQ(t.decide(1, text), "K");
    EXPECT_EQ(t.ctx().InterpretationCount, 31);
    EXPECT_EQ(t.engine.PlayTrace, "*Play x1 K");
    EXPECT_EQ(t.boxes().size(), 1u);
}

// The rule fires only if all its conditions hold, so the 10 proves the whole chain: x1 becomes 7
// and equals both 7.0 and +7, the 7 is in the hand, d1 takes 4 from the fact, and x2 finds the 10
// in the list.
TEST(PlayRules, ANumberFieldMeetsWordsAsItsDecimalText) {
    Testbed t;
    t.give(1, {10, 7});
    // "07" is the card word 7 for an assignment, a comparison, an "or" list
    // and a claim; "010" is the list entry 10; "00" names the fact "0".
    EXPECT_EQ(t.decide(1, "Interpretation,L,010,!\n"
                          "Set,00,4\n"
                          "RULE,x1,:=,07,x1,=,7.0,x1,or,8,+7,!,07,d1,:=,0,d1,=,4,x2,in,L,"
                          "EXECUTES,100,Play,x2,END\n"),
              "10");
    EXPECT_EQ(t.var(1), "7");
    EXPECT_EQ(t.engine.PlayTrace, "*Play x2 10");
    EXPECT_TRUE(t.boxes().empty());
}

// A plain rule that plays Nothing counts as fired and appears in the trace, but reading goes on
// and the rule right after it is skipped, even though its K could be played.
TEST(PlayRules, PlayNothingPassesOverTheNextRule) {
    Testbed t;
    t.give(1, {K, Q});
    EXPECT_EQ(t.decide(1, "RULE,Name,First,EXECUTES,100,Play,Nothing,END\n"
                          "RULE,Name,Skipped,EXECUTES,100,Play,K,END\n"
                          "RULE,Name,Third,EXECUTES,100,Play,Q,END\n"),
              "Q");
    EXPECT_EQ(t.engine.PlayTrace, "[First][Third]\n*Play Q");
}

// The common part claims the K, which is why NOT,K holds in the second branch. The first branch
// claims Q and then A before failing on J. Q can be claimed again afterwards, but the A stays
// taken, so x2 has to fall through to J.
TEST(PlayRules, BranchRuleSeesCommonClaimsAndClaimedUnplayedCards) {
    Testbed t;
    t.give(1, {K, Q});
    EXPECT_EQ(t.decide(1, "RULE_CONDITIONAL,Name,B,K,EXECUTES\n"
                          "IF,Q,x1,ofunplayed,A,!,J,THEN,100,Play,Q\n"
                          "IF,Q,NOT,K,!,x2,ofunplayed,A,J,!,THEN,100,Play,Q\n"
                          "END\n"),
              "Q");
    EXPECT_EQ(t.var(2), "J");  // the A was claimed by the failed first branch
    EXPECT_TRUE(t.boxes().empty());
}

// A card not held abandons the whole branch, including the K action after it. The suggestion
// Second shows that the next branch made the play.
TEST(PlayRules, BranchRuleTriesTheNextBranchAfterACardNotHeld) {
    Testbed t;
    t.give(1, {K});
    EXPECT_EQ(t.decide(1, "RULE_CONDITIONAL,EXECUTES\n"
                          "IF,THEN,100,Play,A,100,Play,K\n"
                          "IF,Suggest,Second,THEN,100,Play,K\n"
                          "END\nRULE,EXECUTES,100,Play,Q,END\n"),
              "K");
    EXPECT_EQ(t.engine.PlaySuggestText, "Second");
    EXPECT_TRUE(t.boxes().empty());
}

// The first rule fails because neither A nor J is held. The second fails on its common condition
// A, so its branch without conditions is not tried either.
TEST(PlayRules, BranchRuleWhoseBranchesAllFailLetsTheNextRuleDecide) {
    Testbed t;
    t.give(1, {K, Q});
    EXPECT_EQ(t.decide(1, "RULE_CONDITIONAL,EXECUTES,IF,A,THEN,100,Play,K,IF,J,THEN,100,Play,K,END\n"
                          "RULE_CONDITIONAL,A,EXECUTES,IF,THEN,100,Play,K,END\n"
                          "RULE,EXECUTES,100,Play,Q,END\n"),
              "Q");
}

TEST(PlayRules, BranchRuleWithoutIfIsReportedAndReadOn) {
    Testbed t;
    t.give(1, {K});
    // The misspelt Iff brings up the message, but the reader carries on, and the action after THEN
    // still plays the K.
    EXPECT_EQ(t.decide(1, "RULE_CONDITIONAL,Name,NoIf,EXECUTES,Iff,THEN,100,Play,K,END\n"), "K");
    EXPECT_EQ(t.boxes(), std::vector<QString>{"ERROR - expected IF in rule [NoIf]\n"});
}

// Unlike in a plain rule, Nothing in a branch does not cost the following rule its turn: reading
// moves to the next branch or, after the last one, to the next rule. The name C stands in the
// trace once, even when a second branch of the same rule decides.
TEST(PlayRules, BranchPlayingNothingGoesOnAtTheNextBranch) {
    struct Case {
        const char* name;
        const char* text;
        const char* card;
        const char* trace;
    };
    const Case cases[] = {
        {"next branch decides",
         "RULE_CONDITIONAL,Name,C,EXECUTES,IF,THEN,100,Play,Nothing,IF,THEN,100,Play,K,END\n"
         "RULE,Name,P,EXECUTES,100,Play,Q,END\n",
         "K", "[C]\n*Play K"},
        // The actions left after "Nothing" are passed over with the branch.
        {"rest of the branch passed over",
         "RULE_CONDITIONAL,Name,C,EXECUTES,IF,THEN,100,Play,Nothing,100,Play,x1,IF,THEN,100,Play,K,END\n"
         "RULE,Name,P,EXECUTES,100,Play,Q,END\n",
         "K", "[C]\n*Play K"},
        // In the last branch the rule ends at its own end word; the next
        // rule decides and takes the first line of the saved trace.
        {"last branch",
         "RULE_CONDITIONAL,Name,C,EXECUTES,IF,A,THEN,100,Play,A,IF,THEN,100,Play,Nothing,END\n"
         "RULE,Name,P,EXECUTES,100,Play,Q,END\n",
         "Q", "[C][P]\n*Play Q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Testbed t;
        t.give(1, {K, Q});
        EXPECT_EQ(t.decide(1, c.text), c.card);
        EXPECT_EQ(t.engine.PlayTrace, c.trace);
        EXPECT_TRUE(t.boxes().empty());
    }
}

TEST(PlayRules, AMissingOrUnreadableFileIsReportedOnceAndActsAsEmpty) {
    // The second path is a directory: it exists but cannot be opened as a file, which covers the
    // unreadable case.
    for (const QString& path : {testenv::tempDir() + QStringLiteral("/nowhere.TXT"), testenv::tempDir()}) {
        // The dialog record outlives a single Testbed, so it is cleared for the count of one to
        // hold for each path.
        testenv::dialogs().clear();
        Testbed t;
        t.give(1, {K});
        EXPECT_EQ(t.decideFile(1, path), "");
        ASSERT_EQ(t.boxes().size(), 1u);
        EXPECT_TRUE(t.boxes()[0].contains(path));
        EXPECT_FALSE(t.logLines.isEmpty());  // the dumps were still written
    }
}

// Finishing at all is part of the check, since a reader that waits for a closing word past the end
// of the text would hang here. Messages are not checked, because a cut may well cause one.
TEST(PlayRules, EveryCutOfAFileEndsTheReadingAndNeverPlaysACardNotHeld) {
    QFile shipped(testenv::dataDir() + QStringLiteral("/ZavroPlayRulesAI.TXT"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray texts[] = {
        shipped.readAll(),
        "Interpretation,L,A,K,!\nRULE_CONDITIONAL,Name,N,x1,in,L,EXECUTES,IF,Q,THEN,100,Play,Q,"
        "IF,x2,of,K,Q,!,THEN,100,Sort,L,100,SortSpecificOrder,K,!,L,100,Play,x1,END\n"
        "RULE,or,Q,J\nEXECUTES,50,Play,Nothing,100,Play,Default,END\n",
    };
    for (const QByteArray& text : texts) {
        for (qsizetype cut = 0; cut <= text.size(); ++cut) {
            // Cuts at and around every field boundary, and inside fields now and then.
            const char before = cut > 0 ? text[cut - 1] : ',';
            // Beyond either end of the text the neighbour counts as a comma, so the empty text and
            // the uncut one are both tried.
            const char at = cut < text.size() ? text[cut] : ',';
            const bool boundary = QByteArray(",\n\"!").contains(before) || QByteArray(",\n\"").contains(at);
            if (!boundary && cut % 11 != 0) continue;
            Testbed t;
            // The 3 is the card word 4, which is why 4 is among the accepted answers below.
            t.give(1, {K, Q, 3});
            t.onTable(2, 9);
            const QString card = t.decide(1, text.left(cut));
            if (!card.isEmpty()) {
                EXPECT_TRUE(card == "K" || card == "Q" || card == "4") << cut;
            }
        }
    }
}

TEST(PlayRules, TheMarkerWordSwitchesToTheAlternateSpelling) {
    Testbed t;
    t.give(1, {K, Q});
    const QString marker = playkw::markerWord();
    // At the marker word the table is built again: Gone, set before it, disappears, Kept takes row
    // 39, and both dumps are written a second time. Row 0 is now called Stick, so rules in this
    // spelling must use that name.
    EXPECT_EQ(t.decide(1, "Set,Gone,1\n" + marker.toLatin1() +
                              "\nSatt,Kept,2\n"
                              "RULE,EXECUTES,100,Play,K,END\n"  // normal spelling: passed over
                              "REGEL,Name,Alt,Stick,=,1,KvarIMinHand,=,2,UTFOR,100,Spela,Forst,SLUT\n"),
              "K");
    EXPECT_EQ(t.engine.PlayTrace, "[Alt]\n*PlayDefault");
    const PlayFactTable& facts = t.ctx().facts;
    EXPECT_EQ(facts.PlayFactCount, 39);
    EXPECT_EQ(facts.row(39).name, "Kept");
    EXPECT_EQ(facts.row(0).name, "Stick");
    EXPECT_EQ(facts.row(15).name, "CardsBeforeBuyingPartner");  // fixed names stay
    EXPECT_EQ(countOf(t.logLines, QStringLiteral("======= SPEL PARAMETER DUMP =======")), 2);
    EXPECT_EQ(countOf(t.logLines, QStringLiteral(" %%%%%%%%%%% Special DynExp DUMP %%%%%%%")), 2);
}

// The skip has to stop at the alternate end word. If it looked for END, it would run over the last
// rule too and the Q would not be played.
TEST(PlayRules, PlayNothingInTheAlternateSpellingPassesOverTheNextRuleOnly) {
    Testbed t;
    t.give(1, {K, Q});
    EXPECT_EQ(t.decide(1, playkw::markerWord().toLatin1() +
                              "\nREGEL,Name,N1,UTFOR,100,Spela,Nothing,SLUT\n"
                              "REGEL,UTFOR,100,Spela,K,SLUT\n"
                              "REGEL,UTFOR,100,Spela,Q,SLUT\n"),
              "Q");
}

TEST(PlayKeywords, AlternateSpellingsAreDistinctFromEveryNormalWord) {
    QStringList normal, alternate;
    // The casts rely on the keyword values running from 0 to kCount - 1 without gaps.
    for (int i = 0; i < playkw::kCount; ++i) {
        normal << playkw::normalSpelling(static_cast<playkw::Kw>(i));
        alternate << playkw::alternateSpelling(static_cast<playkw::Kw>(i));
    }
    // These words keep one spelling in both modes, so an alternate word equal to one of them would
    // be ambiguous.
    const QStringList fixed = {"STOP", "RULE_CONDITIONAL", "IF", "THEN", "!", "Name", "Suggest", "Track", "TRACK",
                               "DebugColor", "Nothing", "OF", "OR", "or", "inunplayed", "EvenDistribution",
                               "CardsUnknown", "CardsBeforeBuyingPartner", "CardsBeforeBuyingLeft",
                               "CardsBeforeBuyingRight", "CardsBeforeBuyingThemMax", "TakeablePoints",
                               "PointsTakenUs", "PointsTakenThem", "PointsToKill", "NotSafeFifthTurn",
                               "SafeFifthTurn", "NotSafeSixthTurn", "SafeSixthTurn", "in", "not"};
    // removeDuplicates returns how many entries it removed, so 0 means that all were distinct.
    EXPECT_EQ(alternate.removeDuplicates(), 0);
    EXPECT_EQ(normal.removeDuplicates(), 0);
    alternate << playkw::markerWord();
    for (const QString& a : alternate) {
        SCOPED_TRACE(a.toStdString());
        EXPECT_FALSE(normal.contains(a));
        EXPECT_FALSE(fixed.contains(a));
        // Fields such as x1 and d1 are variables, and card words name cards; a keyword that looked
        // like either could be misread inside a rule.
        EXPECT_FALSE(a.startsWith(u'x') || a.startsWith(u'd') || a.startsWith(u'X'));
        EXPECT_FALSE(PlayRuleContext::isCardWord(a));
    }
}
