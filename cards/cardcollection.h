#pragma once
// A keyed ordered collection of card records, as the deck and every hand
// keep their cards: positions are 1-based, the key is the decimal text of
// the card's Nr and occurs at most once. The collection never owns a card.

#include "cards/kort.h"

#include <QString>
#include <vector>

class CardCollection {
public:
    int count() const { return static_cast<int>(cards_.size()); }
    bool isEmpty() const { return cards_.empty(); }

    // Card at a 1-based position; throws std::out_of_range outside 1..count.
    Kort* item(int pos) const;
    // Card with the key; throws std::out_of_range when absent.
    Kort* item(const QString& key) const;
    // 1-based position of the key, 0 when absent.
    int indexOf(const QString& key) const;
    bool contains(const QString& key) const { return indexOf(key) != 0; }

    // Appends; returns false (and changes nothing) when the key is present.
    bool add(Kort* card);
    // Inserts in front of the 1-based position (append when pos > count);
    // returns false when the key is present.
    bool insertBefore(Kort* card, int pos);
    // The position a hand inserts a card at to keep its display order
    // (descending Sortering): in front of the first card that sorts lower,
    // after every card when none does.
    int displayPosition(const Kort& card) const;
    // Removes the card at a position / with a key and returns it; throws
    // std::out_of_range when there is none.
    Kort* removeAt(int pos);
    Kort* remove(const QString& key);
    void clear() { cards_.clear(); }

    auto begin() const { return cards_.begin(); }
    auto end() const { return cards_.end(); }
    const std::vector<Kort*>& cards() const { return cards_; }

private:
    // The key is the decimal text of Nr, so equal keys are equal numbers.
    bool holds(const Kort& card) const;

    std::vector<Kort*> cards_;
};
