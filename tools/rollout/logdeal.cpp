/*
 * Checks a logged deal, giving the first problem found as text, and otherwise deals its deck in
 * logged order into hands and stock.
 */
#include "tools/rollout/logdeal.h"

#include "cards/packe.h"

namespace rollout {

std::variant<simdeal::Deal, QString> dealFromLog(const driver::DealLog& log) {
    // Must come before the dealing below, which steps through the deck by top without a bounds
    // check.
    if (log.deck.size() != static_cast<std::size_t>(Packe::kCardCount)) return QStringLiteral("no whole deck record");
    if (!PlayState::validSeat(log.dealer) || !PlayState::validSeat(log.bidder))
        return QStringLiteral("no dealer or no contract holder");
    if (log.trump == 0) return QStringLiteral("no trump");
    if (log.bid < 6 || log.bid > 14) return QStringLiteral("no contract of 6 to 14");
    simdeal::Deal deal;
    std::size_t top = 0;
    std::array<std::size_t, 4> held{};
    for (int round = 0; round < 3; ++round)
        for (int k = 1; k <= PlayState::kSeats; ++k) {
            // With four seats and dealer 2 the cards go to seats 3, 0, 1, 2 in each round: the
            // dealer comes last.
            const auto s = static_cast<std::size_t>((log.dealer + k) % PlayState::kSeats);
            for (int c = 0; c < 3; ++c) deal.hands[s][held[s]++] = static_cast<std::int16_t>(log.deck[top++]);
        }
    for (std::int16_t& nr : deal.stock) nr = static_cast<std::int16_t>(log.deck[top++]);
    deal.dealer = log.dealer;
    deal.trump = log.trump;
    deal.bid = static_cast<std::int16_t>(log.bid);
    deal.holder = log.bidder;
    return deal;
}

}  // namespace rollout
