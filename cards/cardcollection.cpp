#include "cards/cardcollection.h"

#include <stdexcept>

Kort* CardCollection::item(int pos) const {
    if (pos < 1 || pos > count()) throw std::out_of_range("card position out of range");
    return cards_[static_cast<size_t>(pos - 1)];
}

Kort* CardCollection::item(const QString& key) const {
    const int pos = indexOf(key);
    if (pos == 0) throw std::out_of_range("card key not in collection");
    return cards_[static_cast<size_t>(pos - 1)];
}

int CardCollection::indexOf(const QString& key) const {
    // A card's key is the decimal text of its Nr: the key is read as a
    // number once, and only its own decimal text can name a card.
    bool ok = false;
    const int nr = key.toInt(&ok);
    if (!ok || QString::number(nr) != key) return 0;
    for (size_t i = 0; i < cards_.size(); ++i)
        if (cards_[i]->Nr == nr) return static_cast<int>(i) + 1;
    return 0;
}

bool CardCollection::add(Kort* card) {
    if (contains(card->key())) return false;
    cards_.push_back(card);
    return true;
}

bool CardCollection::insertBefore(Kort* card, int pos) {
    if (contains(card->key())) return false;
    if (pos < 1) pos = 1;
    if (pos > count()) cards_.push_back(card);
    else cards_.insert(cards_.begin() + (pos - 1), card);
    return true;
}

Kort* CardCollection::removeAt(int pos) {
    Kort* c = item(pos);
    cards_.erase(cards_.begin() + (pos - 1));
    return c;
}

Kort* CardCollection::remove(const QString& key) {
    const int pos = indexOf(key);
    if (pos == 0) throw std::out_of_range("card key not in collection");
    return removeAt(pos);
}
