#pragma once
// A paired comparison of two play rules files: every logged deal played
// with the studied side by the one and by the other, the opponent and the
// seeds the same, so that the difference of the two scores comes only from
// the studied side's choices. Far less noisy than two matches, whose deals
// and bids drift apart after the first changed card.

#include <QString>
#include <QStringList>

namespace rollout {

class Comparison {
public:
    // diff: the deal's score for the studied side with the compared file
    // minus with the rules; holding: whether that side held the contract.
    void add(int diff, bool holding);
    QStringList table() const;

private:
    struct Sums {
        long long n = 0, changed = 0, better = 0, worse = 0;
        double sum = 0, squares = 0;
        void add(int diff);
        QString line(const QString& label) const;
    };
    Sums all_, holding_, defending_;
};

}  // namespace rollout
