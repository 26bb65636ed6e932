/*
 * Enumerates the trump sets as bit masks, asks MakeBidBaseKey for the key of each, and merges sets
 * with the same section and key into one entry with summed weights. The entries are then sorted
 * into a fixed order. An entry's position also serves as the index that seeds its deals, so
 * changing the order changes the generated values.
 */
#include "keyset.h"

#include "players/bidbasekey.h"

#include <QStringList>
#include <algorithm>
#include <bit>
#include <map>
#include <utility>

namespace {

constexpr int kHandSize = 9;
constexpr int kTrumps = 14;
constexpr int kOthers = 52 - kTrumps;

std::uint64_t choose(int n, int k) {
    if (k < 0 || k > n) return 0;
    std::uint64_t r = 1;
    // Multiplying before dividing keeps each step a whole number: choose(5, 2) goes 1 * 4 / 1 = 4,
    // then 4 * 5 / 2 = 10.
    for (int i = 1; i <= k; ++i) r = r * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return r;
}

// Sort position of a section word: count first, then the middle count
// ("<4>" before "<4_2>").
std::pair<int, int> sectionOrder(const QString& section) {
    // Drops the angle brackets, so "<4_2>" gives {4, 2} and "<4>" gives {4, 0}, which sorts first.
    const QString inner = section.mid(1, section.size() - 2);
    const QStringList parts = inner.split(u'_');
    return {parts.value(0).toInt(), parts.size() > 1 ? parts.value(1).toInt() : 0};
}

}  // namespace

std::vector<KeyEntry> AllKeys() {
    std::map<std::pair<QString, QString>, KeyEntry> byKey;
    for (std::uint32_t mask = 0; mask < (1u << kTrumps); ++mask) {
        const int n = std::popcount(mask);
        if (n > kHandSize) continue;
        std::vector<std::int16_t> ranks;
        for (int r = kTrumps; r >= 1; --r)
            if (mask & (1u << (r - 1))) ranks.push_back(static_cast<std::int16_t>(r));
        const BidBaseKey k = MakeBidBaseKey(ranks);
        KeyEntry& e = byKey[{k.section, k.searchKey}];
        e.section = k.section;
        e.key = k.searchKey;
        // The other 9 - n cards come from the 38 non-trumps; nine trumps leave one way, choose(38,
        // 0) = 1.
        const std::uint64_t w = choose(kOthers, kHandSize - n);
        // The loop's mask has rank r at bit r - 1; the shift moves it to bit r, as TrumpHolding
        // expects.
        e.holdings.push_back({static_cast<std::uint16_t>(mask << 1), w});
        e.totalWeight += w;
    }
    std::vector<KeyEntry> keys;
    for (auto& [id, e] : byKey) keys.push_back(std::move(e));
    std::stable_sort(keys.begin(), keys.end(), [](const KeyEntry& a, const KeyEntry& b) {
        const auto sa = sectionOrder(a.section), sb = sectionOrder(b.section);
        if (sa != sb) return sa < sb;
        if (a.totalWeight != b.totalWeight) return a.totalWeight > b.totalWeight;
        return a.key < b.key;
    });
    return keys;
}
