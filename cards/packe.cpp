#include "cards/packe.h"

#include "platform/random.h"
#include "players/dealrules.h"

#include <stdexcept>

namespace {

struct Face {
    const char* typ;
    std::uint8_t rang;
};

// Face index 0..12: A, 2 .. 10, J, Q, K. A five starts as the five of trumps
// (ValjFarg ranks the fives for the trump suit).
constexpr Face kFaces[13] = {
    {"A", 14}, {"2", 1}, {"3", 2}, {"4", 3}, {"5", 5}, {"6", 6}, {"7", 7},
    {"8", 8}, {"9", 9}, {"10", 10}, {"J", 11}, {"Q", 12}, {"K", 13},
};

constexpr std::int32_t kSuitCode[4] = {1, 2, 4, 8};

// Display key by suit: clubs high to low, then spades low to high, hearts
// high to low, diamonds low to high, so the two colours alternate.
std::int16_t sortKey(int suit, int rang) {
    switch (suit) {
    case 0: return static_cast<std::int16_t>(100 + rang);
    case 1: return static_cast<std::int16_t>(30 - rang);
    case 2: return static_cast<std::int16_t>(60 + rang);
    default: return static_cast<std::int16_t>(90 - rang);
    }
}

// The fives carry both suits of their colour and keep their own display keys
// (black fives next to each other between clubs and spades, red ones between
// hearts and diamonds).
struct FiveOverride {
    std::int32_t farg;
    std::int16_t sortering;
};
constexpr FiveOverride kFives[4] = {{9, 95}, {6, 32}, {6, 58}, {9, 92}};  // Nr 16..19

}  // namespace

Packe::Packe() { buildCards(); }

void Packe::buildCards() {
    colPacke.clear();
    colTaken_.clear();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 13; ++j) {
            Kort& k = cards_[static_cast<size_t>(j * 4 + i)];
            k = Kort{};
            k.Nr = static_cast<std::int16_t>(j * 4 + i);
            k.farg = kSuitCode[i];
            k.Typ = QString::fromLatin1(kFaces[j].typ);
            k.Rang = kFaces[j].rang;
            // Points and the surplus order are the deal rules' (a five is
            // worth 5 whichever five it is, and never goes as surplus).
            k.Poang = static_cast<std::uint8_t>(dealrules::CardPoints(k.Rang));
            k.SlangOrder = dealrules::SurplusOrder(k.Rang);
            k.Sortering = sortKey(i, k.Rang);
            if (k.Nr >= 16 && k.Nr <= 19) {
                k.farg = kFives[k.Nr - 16].farg;
                k.Sortering = kFives[k.Nr - 16].sortering;
            }
            colTaken_.add(&k);
        }
    }
}

void Packe::Saka() {
    auto& rnd = platform::Random::instance();
    rnd.seedFromClock();
    bool duplicate = false;
    const int n = colTaken_.count();
    for (int draw = 0; draw < n; ++draw) {
        const int r = rnd.uniformInt(1, colTaken_.count());
        Kort* k = colTaken_.removeAt(r);
        k->Kop = false;
        if (!colPacke.add(k)) duplicate = true;  // stays at its place in the deck
    }
    for (int i = 1; i <= colPacke.count() && i <= kCardCount; ++i)
        packeOrder_[static_cast<size_t>(i)] = colPacke.item(i)->key();
    if (duplicate)
        lastError_ = {kErrCardExistsInDeck, QStringLiteral("Deck"), QStringLiteral("Card exists in Deck")};
}

Kort* Packe::GeKort() {
    if (colPacke.isEmpty()) {
        missing_ = Kort{};
        missing_.Nr = -1;
        return &missing_;
    }
    Kort* k = colPacke.removeAt(1);
    colTaken_.add(k);
    return k;
}

void Packe::TomPacke() {
    const int n = colPacke.count();
    for (int i = 0; i < n; ++i) GeKort();
}

void Packe::TweakPacke(std::int16_t i, const QString& s) {
    if (i < 0 || i > kCardCount) throw std::out_of_range("deck order index out of range");
    packeOrder_[static_cast<size_t>(i)] = s;
}

void Packe::SakaRestore() {
    // Each card moves from outside into the deck as it is found, so a bad
    // entry leaves every record in exactly one place.
    for (int i = 1; i <= kCardCount; ++i) {
        Kort* k = colTaken_.remove(packeOrder_[static_cast<size_t>(i)]);
        colPacke.add(k);
    }
}

Kort* Packe::GeSpeciellKort(QString& strKort, const std::int32_t& cFarg) {
    int wantedRang = 0;
    if (strKort == QLatin1String("V")) {
        strKort = QStringLiteral("5");
        wantedRang = 5;
    } else if (strKort == QLatin1String("v")) {
        strKort = QStringLiteral("5");
        wantedRang = 4;
    }
    const bool five = strKort == QLatin1String("5");
    Kort* found = nullptr;
    for (Kort* k : colTaken_) {
        if (k->Typ != strKort || (k->farg & cFarg) == 0) continue;
        if (five && k->Rang != wantedRang) continue;
        found = k;
    }
    return found;
}

void Packe::ValjFarg(const std::int32_t& farg) {
    auto rank = [&](Kort* k) {
        if (k->Typ == QLatin1String("5")) k->Rang = ((1 << (k->Nr % 4)) == farg) ? 5 : 4;
    };
    for (Kort* k : colPacke) rank(k);
    for (Kort* k : colTaken_) rank(k);
}

void Packe::PutbackLastTakenCard(Kort* c) {
    if (colPacke.isEmpty()) throw std::out_of_range("cannot insert after the last card of an empty deck");
    if (c == nullptr || colPacke.contains(c->key()) || !colTaken_.contains(c->key()))
        throw std::out_of_range("card is not outside the deck");
    colPacke.add(colTaken_.remove(c->key()));
}

const QString& Packe::packeOrder(int i) const {
    if (i < 0 || i > kCardCount) throw std::out_of_range("deck order index out of range");
    return packeOrder_[static_cast<size_t>(i)];
}

Kort* Packe::card(int nr) {
    if (nr < 0 || nr >= kCardCount) throw std::out_of_range("card number out of range");
    return &cards_[static_cast<size_t>(nr)];
}
