#include "players/playstate.h"

#include "players/trickfacts.h"

namespace {

constexpr std::int16_t kTopRank = 14;
constexpr std::int16_t kAllPointsOfDeal = 14;
constexpr std::int16_t kTakeablePointsOfDeal = 12;  // both fives, the ten, the jack
constexpr std::int16_t kOtherFive = 4;
constexpr std::int16_t kTrumpFive = 5;

template <typename T, std::size_t N>
void fill(std::array<T, N>& a, const T& v) {
    a.fill(v);
}

}  // namespace

void PlayState::PlayFactsInit() {
    for (int t = 0; t < kTricks; ++t) {
        RoundHighestCard[static_cast<std::size_t>(t)].clear();
        RoundHighestOut[static_cast<std::size_t>(t)].clear();
    }
    fill(RoundPointsVi, std::int16_t{0});
    fill(RoundPointsDe, std::int16_t{0});
    for (auto& seatHistory : CardHistory) seatHistory.fill(0);
}

void PlayState::SaveRoundHighest() {
    // Trick 7 is the empty trick after the sixth; it has no slot.
    if (RoundNo >= kTricks || RoundNo < 0) return;
    const auto t = static_cast<std::size_t>(RoundNo);
    RoundHighestCard[t] = trickfacts::CardHighestRound(*this);
    RoundHighestOut[t] = trickfacts::CardHighestAbsolute(*this);
}

void PlayState::NoteWithoutZavro(const std::int16_t& rank, const RankSet& ownTrumps) {
    if (!validSeat(SeatToMove)) return;
    // Every five played or in the seat's own hand: nothing to conclude.
    if (!isTrue(trickfacts::UnplayedZavro(*this, ownTrumps))) return;
    if (rank == kTrumpFive || rank == kOtherFive) return;

    const auto me = static_cast<std::size_t>(SeatToMove);
    const std::int16_t partner = TableCard[static_cast<std::size_t>(partnerOf(SeatToMove))];
    const std::int16_t left = TableCard[static_cast<std::size_t>(leftOf(SeatToMove))];
    const std::int16_t right = TableCard[static_cast<std::size_t>(rightOf(SeatToMove))];

    // The partner's card is sure to win: a seat with a five would give it.
    if (partner == HighestUnplayed) SeatWithoutZavro[me] = True;
    if (!isTrue(trickfacts::Last(*this))) return;
    // Playing last behind the partner's winning card.
    if (partner > left && partner > right) SeatWithoutZavro[me] = True;
    if (right >= kOtherFive || left >= kOtherFive) return;
    // Playing last with only low cards of the others on the table.
    SeatWithoutZavro[me] = True;
}

void PlayState::ResetForNewDeal() {
    fill(TrumpsMine, 0.0f);
    fill(TrumpsKnown, 0.0f);
    ResetTrumpPlayed();
}

void PlayState::ResetForPlayStart(std::int32_t leader) {
    HighestUnplayed = kTopRank;
    SeatToMove = leader;
    TrickLeader = leader;
    PointsTakenVi = 0;
    PointsTakenDe = 0;
    RoundNo = 1;
    PointsLeftAll = kAllPointsOfDeal;
    PointsLeft = kTakeablePointsOfDeal;
    PlayFactsInit();
    fill(SeatFolded, False);
    fill(TableCard, std::int16_t{0});
    fill(TablePoints, std::int16_t{0});
    fill(TrumpsPlayedBySeat, std::int16_t{0});
    fill(SeatWithoutZavro, False);
}

void PlayState::ResetTrumpPlayed() { fill(TrumpPlayed, False); }

void PlayState::RecordCardPlayed(std::int16_t rank) {
    if (rank >= 0 && rank < kRanks) TrumpPlayed[static_cast<std::size_t>(rank)] = True;
    if (!validSeat(SeatToMove)) return;
    const auto me = static_cast<std::size_t>(SeatToMove);
    ++TrumpsPlayedBySeat[me];
    if (RoundNo >= 0 && RoundNo < kTricks) CardHistory[me][static_cast<std::size_t>(RoundNo)] = rank;
}

void PlayState::ClearTable() {
    fill(TableCard, std::int16_t{0});
    fill(TablePoints, std::int16_t{0});
}

void PlayState::RecomputeHighestUnplayed() {
    for (std::int16_t r = kTopRank; r >= 0; --r) {
        if (!isTrue(TrumpPlayed[static_cast<std::size_t>(r)])) {
            HighestUnplayed = r;
            return;
        }
    }
    HighestUnplayed = 0;
}
