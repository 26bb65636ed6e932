#pragma once
// The dealt cards and the contract of a logged deal, as the in-memory deal
// runner plays them: the deck order of the log dealt in three rounds of
// three cards from the seat left of the dealer, the last 16 cards left as
// the deck.

#include "tools/driver/dealcheck.h"
#include "tools/simdeal/dealrunner.h"

#include <QString>
#include <variant>

namespace rollout {

// The deal, or why the log gives none.
std::variant<simdeal::Deal, QString> dealFromLog(const driver::DealLog& log);

}  // namespace rollout
