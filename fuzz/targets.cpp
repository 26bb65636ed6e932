/*
 * Pairs each target's name with its body in one table, built on the first call and shared by later
 * ones.
 */
#include "fuzz/targets.h"

namespace fuzz {

const std::vector<Target>& targets() {
    static const std::vector<Target> all = {
        {"playrules", playRules}, {"bidrules", bidRules}, {"bidbase", bidBase},     {"suggestion", suggestion},
        {"gamelog", gameLog},     {"settings", settings}, {"referral", referral},
    };
    return all;
}

}  // namespace fuzz
