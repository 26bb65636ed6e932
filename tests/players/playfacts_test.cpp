// The play facts on small hand-made play states, seen from seat 1 (LEFT is
// seat 2, PARTNER seat 3, RIGHT seat 0), as a table of cases.
#include "players/playfacts.h"

#include "players/playfacttable.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int A = 14, K = 13, Q = 12, J = 11, V = 5, v = 4, Four = 3, Three = 2, Two = 1;
// Seen from seat 1, the seats run on to the left: 2, then the partner 3, then round to 0 on the
// right.
constexpr int kMe = 1, kLeft = 2, kPartner = 3, kRight = 0;

// Starts with me leading the first trick. The helpers write straight into the state and do not
// keep related values in step, so the order of calls matters where two of them set the same value.
struct State {
    State() {
        ps.ResetForPlayStart(kMe);
        ps.CardsBeforeBuying = {3, 3, 3, 3};
    }
    // Replaces the whole hand, filling from slot 1, and sets my trump count to its size. A
    // different TrumpsMine must therefore be set after this call.
    void hold(std::initializer_list<int> ranks) {
        count = 0;
        hand = {};
        for (int r : ranks) hand[static_cast<std::size_t>(++count)] = static_cast<std::int16_t>(r);
        ps.TrumpsMine[kMe] = count;
    }
    // Marks the ranks as gone and nothing more: HighestUnplayed, the trump counts and the trick
    // history stay as they were.
    void played(std::initializer_list<int> ranks) {
        for (int r : ranks) ps.TrumpPlayed[static_cast<std::size_t>(r)] = PlayState::True;
    }
    // A card on the table also counts as played. The trick leader is not changed, so cases that
    // depend on the order set it themselves.
    void table(int seat, int rank) {
        ps.TableCard[static_cast<std::size_t>(seat)] = static_cast<std::int16_t>(rank);
        ps.TrumpPlayed[static_cast<std::size_t>(rank)] = PlayState::True;
    }
    // Every trump accounted for: me holds its hand, the others are known.
    void allAccountedFor(float left, float partner, float right) {
        // The array goes by seat number, hence right, me, left, partner, unlike the parameters. My
        // own count takes the rest of the 14 trumps, so no trump is loose until a case changes a
        // count afterwards.
        ps.TrumpsKnown = {right, 0, left, partner};
        ps.TrumpsMine[kMe] = 14 - left - partner - right;
    }

    PlayState ps;
    HandSlots hand{};
    std::int16_t count = 0;
    std::int16_t bid = 8;
    QString role = QStringLiteral("BIDDER");
};

// The fact function returns text, so one case can compare several facts at once, numbers and
// yes/no answers alike.
struct Case {
    const char* name;
    std::function<void(State&)> setup;
    std::function<QString(const PlayFacts&)> fact;
    QString expected;
};

// Expected values are worked out in double and narrowed here, then written by the same function as
// the facts, so both sides round in the same way.
QString n(double v) { return floatText(static_cast<float>(v)); }
// A value that is neither True nor 0 becomes "bad", which matches no expected text and so fails
// the case.
QString yn(std::int16_t v) { return v == PlayState::True ? QStringLiteral("yes") : v == 0 ? "no" : "bad"; }

void run(const Case& c) {
    SCOPED_TRACE(c.name);
    State s;
    c.setup(s);
    // Built after the setup has run, so the facts see the finished state, with the hand, count,
    // bid and role given apart from the play state.
    const PlayFacts f(s.ps, s.hand, s.count, s.bid, s.role);
    EXPECT_EQ(c.fact(f), c.expected);
}

}  // namespace

TEST(PlayFacts, TrumpCountsAndExpectations) {
    const Case cases[] = {
        {"CardsLoose rounds after every step",
         [](State& s) {
             s.ps.TrumpsMine[kMe] = 3;
             s.ps.TrumpsKnown = {1.5f, 9, 2, 3};  // me's own known count is not subtracted
         },
         [](const PlayFacts& f) { return n(f.CardsLoose()); }, "5"},  // 11 - 1.5 = 9.5 -> 10, - 2, - 3
        {"CardsUnknown: room below six of the seats not cold",
         [](State& s) {
             s.ps.TrumpsMine[kMe] = 2;
             // Room up to six trumps: 6 on the right, none on the left and 4 for the partner, 10
             // together. The seat with 7 adds 0 and not -1.
             s.ps.TrumpsKnown = {0, 0, 7, 2};
         },
         [](const PlayFacts& f) { return n(f.CardsUnknown()); }, "10"},
        {"a seat known above six: DynExp drops below its count",
         [](State& s) {
             s.ps.TrumpsMine[kMe] = 2;
             // Loose are 14 - 2 - 7 = 5 and the room is 6 + 6 = 12. The left seat's own share is
             // (6 - 7) * 5 / 12, so its expected count falls slightly below the 7 known; the
             // negative share is kept here though it adds nothing to the total room.
             s.ps.TrumpsKnown = {0, 0, 7, 0};
         },
         [](const PlayFacts& f) { return n(f.CardsExpectedLeft()); }, n(7 - 5.0 / 12)},
        {"the loose trumps shared by the room left",
         [](State& s) {
             s.ps.TrumpsMine[kMe] = 4;
             s.ps.TrumpsKnown = {2, 0, 3, 1};  // loose 4, room 4 + 3 + 5 = 12
         },
         [](const PlayFacts& f) {
             // Right comes to 3.33, left to 4 and partner to 2.67. Us adds my own 4 to the
             // partner's share, giving 6.67, and Them is 7.33, so both sides together make 14
             // again. ThemMax is the left seat's 4.
             return n(f.CardsExpectedRight()) + " " + n(f.CardsExpectedLeft()) + " " + n(f.CardsExpectedPartner()) +
                    " " + n(f.CardsExpectedUs()) + " " + n(f.CardsExpectedThem()) + " " + n(f.CardsExpectedThemMax());
         },
         n(2 + 4 * 4.0 / 12) + " " + n(3 + 3 * 4.0 / 12) + " " + n(1 + 5 * 4.0 / 12) + " " + n(4 + 1 + 5 * 4.0 / 12) +
             " " + n(2 + 4 * 4.0 / 12 + 3 + 3 * 4.0 / 12) + " " + n(3 + 3 * 4.0 / 12)},
        {"every other seat cold: nothing divided, expected = known",
         [](State& s) {
             s.allAccountedFor(4, 3, 3);
             // By round 5 four tricks are over, and no other seat has more than four trumps in
             // all, so each of them is cold. The room is then 0, which must not be used as a
             // divisor.
             s.ps.RoundNo = 5;
         },
         [](const PlayFacts& f) {
             return n(f.CardsUnknown()) + " " + n(f.CardsExpectedLeft()) + " " + n(f.CardsExpectedPartner()) + " " +
                    n(f.CardsExpectedRight());
         },
         "0 4 3 3"},
        {"CardsLoose 0: expected = known", [](State& s) { s.allAccountedFor(4, 2, 3); },
         [](const PlayFacts& f) { return n(f.CardsExpectedLeft()) + " " + n(f.CardsExpectedRight()); }, "4 3"},
        {"ThemMax with equal values", [](State& s) { s.allAccountedFor(3, 2, 3); },
         [](const PlayFacts& f) { return n(f.CardsExpectedThemMax()); }, "3"},
        {"ThemExpected: exactly 4.0 is not above", [](State& s) { s.allAccountedFor(4, 2, 4); },
         [](const PlayFacts& f) { return yn(f.NotColdFifthTurnThemExpected()); }, "no"},
        {"ThemExpected: above 4.0 and 5.0",
         [](State& s) {
             s.ps.TrumpsMine[kMe] = 3;
             // The left seat gets 1 + 5 * 6 / 13 = 3.31, so the right seat alone decides both
             // answers: 4.92 is above 4 but not above 5.
             s.ps.TrumpsKnown = {4, 0, 1, 0};  // loose 6, room 2 + 5 + 6 = 13: right 4.92
         },
         [](const PlayFacts& f) {
             return yn(f.NotColdFifthTurnThemExpected()) + " " + yn(f.NotColdSixthTurnThemExpected());
         },
         "yes no"},
        {"before buying: the opponents' counts",
         [](State& s) { s.ps.CardsBeforeBuying = {5, 0, 4, 6}; },
         [](const PlayFacts& f) {
             // Stored by seat, the counts are right 5, left 4 and partner 6. The partner does not
             // count for Them, so the maximum is 5 and the sixth turn answers no despite the
             // partner's 6.
             return n(f.CardsBeforeBuyingLeft()) + " " + n(f.CardsBeforeBuyingPartner()) + " " +
                    n(f.CardsBeforeBuyingRight()) + " " + n(f.CardsBeforeBuyingThemMax()) + " " +
                    yn(f.NotColdFourthTurnThem()) + " " + yn(f.NotColdFifthTurnThem()) + " " +
                    yn(f.NotColdSixthTurnThem());
         },
         "4 6 5 5 yes yes no"},
        {"a dealer not shown (-1) lowers its sum",
         [](State& s) {
             // The -1 enters the sum as a number: with 6 loose trumps it gives 5, enough to
             // endanger the fifth turn but not the sixth. Taken as 0, it would reach 6.
             s.ps.CardsBeforeBuying = {-1, 0, -1, 0};
             s.allAccountedFor(0, 0, 0);
             // Has to follow allAccountedFor, which set this count to 14; lowering it to 8 is what
             // makes 6 trumps loose.
             s.ps.TrumpsMine[kMe] = 8;  // loose 6
         },
         [](const PlayFacts& f) {
             return yn(f.NotColdFourthTurnThem()) + " " + yn(f.NotSafeFifthTurn()) + " " + yn(f.SafeFifthTurn()) +
                    " " + yn(f.NotSafeSixthTurn()) + " " + yn(f.SafeSixthTurn());
         },
         "no yes no no yes"},
        {"EvenDistribution: a cold seat counts with its known trumps",
         [](State& s) {
             s.allAccountedFor(5, 2, 3);
             // Folding does not erase what is known of the seat: its 5 trumps still break the
             // limit of below five that an even distribution needs.
             s.ps.SeatFolded[kLeft] = PlayState::True;
         },
         [](const PlayFacts& f) { return yn(f.EvenDistribution()); }, "no"},
        {"EvenDistribution: all below five", [](State& s) { s.allAccountedFor(4, 4, 3); },
         [](const PlayFacts& f) { return yn(f.EvenDistribution()); }, "yes"},
        {"MaxOf", [](State&) {},
         [](const PlayFacts&) { return n(PlayFacts::MaxOf(3, -1)) + " " + n(PlayFacts::MaxOf(-2, 2)); }, "3 2"},
    };
    for (const Case& c : cases) run(c);
}

TEST(PlayFacts, TricksTableAndCards) {
    // In round 3 the previous trick is stored at index 2: the history goes by round number, so
    // index 0 belongs to no trick.
    auto secondTrickLate = [](State& s) {
        s.ps.RoundNo = 3;
        s.ps.CardHistory[kLeft][2] = K;
        s.ps.CardHistory[kPartner][2] = V;
        s.ps.CardHistory[kRight][2] = A;
        s.ps.CardHistory[kMe][2] = Two;
        s.ps.RoundHighestCard[2] = QStringLiteral("A");
        s.ps.RoundHighestOut[2] = QStringLiteral("A");
    };
    const Case cases[] = {
        {"Round, CardsRemaining, CardsRemainingOther",
         [](State& s) {
             // Three of 14 trumps are played, which leaves 11, and 9 of them are outside my hand
             // of two.
             s.ps.RoundNo = 2;
             s.played({A, Two, V});
             s.hold({K, Q});
         },
         [](const PlayFacts& f) {
             return n(f.Round()) + " " + n(f.CardsRemaining()) + " " + n(f.CardsRemainingOther());
         },
         "2 11 9"},
        {"CardsInitiallyInMyHand rounds halves to even", [](State& s) { s.ps.TrumpsMine[kMe] = 2.5f; },
         [](const PlayFacts& f) { return n(f.CardsInitiallyInMyHand()); }, "2"},
        {"TakeablePoints never counts the ace", [](State& s) { s.hold({10, V, v, A}); },
         [](const PlayFacts& f) { return n(f.TakeablePoints()) + " " + n(f.PointsLeftFact()); }, "1 12"},
        {"the previous trick's cards", secondTrickLate,
         [](const PlayFacts& f) { return f.PreviousCardLeft() + f.PreviousCardHighestRound(); }, "KA"},
        {"the previous-card facts are empty in the first trick",
         [](State& s) { s.ps.CardHistory[kLeft][0] = K; },
         [](const PlayFacts& f) {
             // Index 0 of the left seat's history holds a K on purpose. Reading round 1 - 1
             // without a special case for the first trick would bring it up.
             return f.PreviousCardLeft() + f.PreviousCardPartner() + f.PreviousCardRight() + f.PreviousCardMe() +
                    f.PreviousCardHighestRound() + f.PreviousCardHighestAbsolute();
         },
         ""},
        {"the previous trick of every seat", secondTrickLate,
         [](const PlayFacts& f) {
             return f.PreviousCardLeft() + " " + f.PreviousCardPartner() + " " + f.PreviousCardRight() + " " +
                    f.PreviousCardMe() + " " + f.PreviousCardHighestAbsolute();
         },
         "K V A 2 A"},
        {"PositionInRound counts a folded leader, RoleInRound skips it",
         [](State& s) {
             s.ps.TrickLeader = kRight;
             s.ps.SeatFolded[kRight] = PlayState::True;
         },
         [](const PlayFacts& f) { return f.PositionInRound() + " " + f.RoleInRound(); }, "SECOND LEAD"},
        {"positions and roles",
         [](State& s) { s.ps.TrickLeader = kPartner; },
         [](const PlayFacts& f) { return f.PositionInRound() + " " + f.RoleInRound(); }, "THIRD RESPONSE"},
        {"fourth", [](State& s) { s.ps.TrickLeader = kLeft; },
         [](const PlayFacts& f) { return f.PositionInRound() + " " + f.RoleInRound() + " " + yn(f.Last()); },
         "FOURTH B_BLOCK yes"},
        {"a seat whose trumps are all accounted for is cold",
         [](State& s) {
             s.allAccountedFor(1, 4, 3);
             // The left seat's single trump must have gone in the first trick, so in round 2 it is
             // cold. The partner, with 4 known, can still hold some.
             s.ps.RoundNo = 2;
         },
         [](const PlayFacts& f) {
             return yn(f.Cold(QStringLiteral("LEFT"))) + " " + yn(f.NotCold(QStringLiteral("LEFT"))) + " " +
                    yn(f.Cold(QStringLiteral("PARTNER")));
         },
         "yes no no"},
        {"... but not once it has a card on the table",
         [](State& s) {
             s.allAccountedFor(1, 4, 3);
             s.ps.RoundNo = 2;
             // The same counts as in the case before, but a card in the current trick shows that
             // the seat was still in play.
             s.table(kLeft, 9);
         },
         [](const PlayFacts& f) { return yn(f.Cold(QStringLiteral("LEFT"))); }, "no"},
        {"Cold with another text names me",
         [](State& s) { s.ps.SeatFolded[kMe] = PlayState::True; },
         [](const PlayFacts& f) {
             // Directions are matched by their exact capital spelling. The empty text and "left"
             // both fall through to my own seat, which is folded here, while LEFT asks about seat
             // 2, which is not.
             return yn(f.Cold(QString())) + " " + yn(f.Cold(QStringLiteral("left"))) + " " +
                    yn(f.Cold(QStringLiteral("LEFT")));
         },
         "yes yes no"},
        {"Last: third with LEFT cold; second with PARTNER and LEFT cold",
         [](State& s) {
             s.ps.TrickLeader = kRight;
             s.ps.SeatFolded[kLeft] = PlayState::True;
         },
         [](const PlayFacts& f) { return yn(f.Last()); }, "no"},
        {"Last: second with both cold",
         [](State& s) {
             // The same lead as before, but now nobody after me is left in play, so the second
             // position is also the last.
             s.ps.TrickLeader = kRight;
             s.ps.SeatFolded[kLeft] = PlayState::True;
             s.ps.SeatFolded[kPartner] = PlayState::True;
         },
         [](const PlayFacts& f) { return yn(f.Last()); }, "yes"},
        {"table facts",
         [](State& s) {
             s.ps.TrickLeader = kLeft;
             s.table(kLeft, J);
             s.table(kPartner, V);
             s.table(kRight, Three);
         },
         [](const PlayFacts& f) {
             // J counts 1 point, V 5 and the 3 nothing, 6 in all. ZavroOut answers to the V, and
             // TenJOut needs just one of ten and jack, here the J.
             return f.CardLeft() + f.CardPartner() + f.CardRight() + " " + f.CardHighestRound() + " " +
                    n(f.TakeablePointsInRound()) + " " + yn(f.ZavroOut()) + yn(f.TenOut()) + yn(f.JOut()) +
                    yn(f.TenJOut());
         },
         "JV3 J 6 yesnoyesyes"},
        {"CardHighestRound before anyone played", [](State&) {},
         [](const PlayFacts& f) { return f.CardHighestRound() + "|" + f.CardHighestAbsolute(); }, "|A"},
        {"UnplayedZavro / TenJ: played or in my own hand is not out",
         [](State& s) {
             s.played({V, 10});
             // Of each pair one card is played and the other is mine, so nobody else can hold
             // either and both answers are no.
             s.hold({v, J});
         },
         [](const PlayFacts& f) { return yn(f.UnplayedZavro()) + " " + yn(f.UnplayedTenJ()); }, "no no"},
        {"UnplayedLow: the 2 played, the 3 held, the 4 out",
         [](State& s) {
             s.played({Two});
             // One low card that is neither played nor held is enough for yes, here the 4. In the
             // next case it is played as well, which turns the answer to no.
             s.hold({Three});
         },
         [](const PlayFacts& f) { return yn(f.UnplayedLow()); }, "yes"},
        {"UnplayedLow: all three played or held",
         [](State& s) {
             s.played({Two, Four});
             s.hold({Three});
         },
         [](const PlayFacts& f) { return yn(f.UnplayedLow()); }, "no"},
        {"points taken by side (seat 1 is De)",
         [](State& s) {
             // Seats 1 and 3 are the side De, so from my seat Us reads De and Them reads Vi.
             s.ps.PointsTakenVi = 3;
             s.ps.PointsTakenDe = 7;
         },
         [](const PlayFacts& f) { return n(f.PointsTakenUs()) + " " + n(f.PointsTakenThem()); }, "7 3"},
        {"WithoutZavro by direction",
         [](State& s) { s.ps.SeatWithoutZavro[kPartner] = PlayState::True; },
         [](const PlayFacts& f) {
             return yn(f.WithoutZavro(QStringLiteral("PARTNER"))) + " " + yn(f.WithoutZavro(QStringLiteral("RIGHT")));
         },
         "yes no"},
        {"EqualInRank and CountUnknownBetween",
         [](State& s) {
             s.hold({A, Q});
             s.played({J});
         },
         [](const PlayFacts& f) {
             // From 9 to A both ends are looked at: 9, 10 and K are unseen, J is played, and Q and
             // A are mine, which makes 3. A card compared with itself gives 0 although K itself is
             // unseen. The unseen K is also what keeps A and Q apart.
             return yn(f.EqualInRank("A", "Q")) + " " + yn(f.EqualInRank("Q", "Q")) + " " +
                    n(f.CountUnknownBetween("9", "A")) + " " + n(f.CountUnknownBetween("K", "K"));
         },
         "no yes 3 0"},
        {"PointsToKill, bidding side: the opponents' top ace on the table",
         [](State& s) {
             // Starting from 14 - 8, their 2 points taken, 1 for the ace that wins the trick and 6
             // for the 10 and V lying under it are subtracted. The result is -3: it is not held at
             // 0.
             s.ps.PointsTakenVi = 2;  // them, seen from seat 1
             s.table(kLeft, A);
             s.table(kRight, 10);
             s.table(kPartner, V);
         },
         [](const PlayFacts& f) { return n(f.PointsToKill()); }, n(14 - 8 - 2 - 1 - 6)},
        {"PointsToKill, defender with the two and the top jack",
         [](State& s) {
             s.role = QStringLiteral("A_DEFENCE");
             s.bid = 7;
             s.ps.PointsTakenDe = 1;
             s.played({A, K, Q});
             // Set by hand, because played() does not lower it; with A, K and Q gone my jack is
             // the top trump. Then 14 - 7, less 1 taken, 1 for the two and 1 for the jack, leaves
             // 4.
             s.ps.HighestUnplayed = J;
             s.hold({Two, J});
         },
         [](const PlayFacts& f) { return n(f.PointsToKill()); }, n(14 - 7 - 1 - 1 - 1)},
        {"PointsToKill, defender with the ace and the two",
         [](State& s) {
             s.role = QStringLiteral("B_DEFENCE");
             // The ace and the two are certain for my side at one point each, so 14 - 8 - 2 leaves
             // 4.
             s.hold({A, Two});
         },
         [](const PlayFacts& f) { return n(f.PointsToKill()); }, n(14 - 8 - 2)},
        {"PointsToKill, defender: the partner's card is sure with me holding the top",
         [](State& s) {
             s.role = QStringLiteral("B_DEFENCE");
             s.hold({A});
             s.ps.TrickLeader = kPartner;
             s.table(kPartner, K);
             s.table(kRight, v);
         },
         [](const PlayFacts& f) { return n(f.PointsToKill()); }, n(14 - 8 - 5 - 1)},
    };
    for (const Case& c : cases) run(c);
}
