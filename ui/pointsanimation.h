#pragma once
// The points animation after a deal. It walks through the deal's tricks on
// the four table areas: for each trick that holds a point card it raises the
// trick's winning card and its point cards and counts both sides' points up
// in a small label ("Vi : De"); then it shows the deal's points, clears the
// table and starts over, until the user goes on. One step per Timer3 tick
// while that timer's Tag is "ANIMATE"; the end-of-deal step starts a run
// (AnimRound 1, AnimState 0, both sums 0) and the click that continues, the
// round-end buttons and the next deal stop it by clearing the Tag.

#include <QString>
#include <array>
#include <cstdint>

class KortHand;
class PlayState;
class QLabel;

// The four table areas (Bord 0..3, by seat) as the animation uses them.
class AnimationTableAreas {
public:
    virtual ~AnimationTableAreas() = default;
    virtual void StickOutAllCardsOfRang(int seat, std::int16_t rank) = 0;
    virtual void SattInKortIHanden(int seat) = 0;
    virtual void refresh(int seat) = 0;
};

// The table areas as hand components.
class KortHandTableAreas : public AnimationTableAreas {
public:
    explicit KortHandTableAreas(const std::array<KortHand*, 4>& bord) : bord_(bord) {}
    void StickOutAllCardsOfRang(int seat, std::int16_t rank) override;
    void SattInKortIHanden(int seat) override;
    void refresh(int seat) override;

private:
    const std::array<KortHand*, 4>& bord_;
};

class ScoreAnimation {
public:
    // AnimState values.
    static constexpr std::int32_t kShowTrick = 0;
    static constexpr std::int32_t kFindNext = 5;
    static constexpr std::int32_t kShowDeal = 6;
    static constexpr std::int32_t kClear = 7;
    // Point cards by trump rank, in the order they are raised: the two, the
    // other five, the five of trumps, the ten, the jack, the ace.
    static constexpr std::array<std::int16_t, 6> kPointRanks{1, 4, 5, 10, 11, 14};

    // The play state, the table areas and LlbAnimate are the table's; they
    // must outlive the animation.
    ScoreAnimation(const PlayState& play, AnimationTableAreas& bord, QLabel& llbAnimate);

    std::int16_t AnimRound = 0;     // trick shown or searched from, 1..6
    std::int32_t AnimState = 0;     // kShowTrick, kFindNext, kShowDeal, kClear
    std::int16_t AnimPointsVi = 0;  // running sums of the tricks shown so far
    std::int16_t AnimPointsDe = 0;

    // A new run from trick 1, sums 0 (what the end-of-deal step sets).
    void start();
    // One step by AnimState. A state outside the four shows the message box
    // "ERROR - in Animation - No status defined" and changes nothing.
    void AnimationStep();
    // Every raised card on the four table areas back in line, then redrawn.
    void ResetTableHighlight();

    static bool isPointRank(std::int16_t rank);
    // "vi : de" as plain decimal text.
    static QString pointsText(std::int16_t vi, std::int16_t de);

private:
    void showTrick();
    void findNextTrick();
    void showDealPoints();
    void clear();
    bool trickHoldsPointCard(int trick) const;
    // First seat whose card in the trick has that rank gets its cards of the
    // rank raised.
    void raiseFirstOfRank(int trick, std::int16_t rank);
    void showCaption(const QString& text);

    const PlayState& play_;
    AnimationTableAreas& bord_;
    QLabel& label_;
};
