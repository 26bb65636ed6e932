/*
 * Holds the two spellings of each rule keyword and selects the set a PlayKeywords object uses. A
 * Kw value is the index into one constant table, from which the spelling functions make single
 * texts. InitPlayKeywords builds both complete sets on its first call and points words_ at one of
 * them according to PlayAltKeywords, so the flag has to be set before that call.
 */
#include "players/playkeywords.h"

#include "players/fixedtexts.h"

namespace playkw {

namespace {

// Rows are found by position alone, so a keyword added to Kw needs its row at the same place, or
// the later keywords take their neighbour's words. A row too few still compiles and leaves null
// pointers at the end. Keep the words plain ASCII: they are read as Latin-1, which would split a
// UTF-8 letter into two characters.
struct Spelling {
    const char* normal;
    const char* alternate;
};

// One row per keyword, in the order of Kw.
constexpr std::array<Spelling, kCount> kSpellings = {{
    {"Interpretation", "Tolkning"},
    {"Set", "Satt"},
    {"Probability", "Sannolikhet"},
    {"RULE", "REGEL"},
    {"EXECUTES", "UTFOR"},
    {"END", "SLUT"},
    {"ZavroOut", "FemUte"},
    {"UnplayedZavro", "FemOspelad"},
    {"YES", "JA"},
    {"NO", "NEJ"},
    {"Version", "Utgava"},
    {"of", "av"},
    {"Play", "Spela"},
    {"SortByOrder", "SorteraEfterOrdning"},
    {"SortZavroLast", "SorteraFemSist"},
    {"SortSpecificOrder", "SorteraSarskild"},
    {"Sort", "Sortera"},
    {"Default", "Forst"},
    {"Random", "Slump"},
    {"TenJOut", "TioKnektUte"},
    {"UnplayedTenJ", "TioKnektOspelad"},
    {"TenOut", "TioUte"},
    {"JOut", "KnektUte"},
    {"EqualInRank", "LikaIRang"},
    {"PositionInRound", "PlatsIStick"},
    {"Bid", "Bud"},
    {"RoleInRound", "RollIStick"},
    {"RoleBid", "RollBud"},
    {"Last", "Sist"},
    {"UnplayedLow", "LagOspelad"},
    {"NotCold", "InteKall"},
    {"Cold", "Kall"},
    {"CompareValues", "JamforVarden"},
    {"PreviousCardHighestRound", "ForraHogstIStick"},
    {"PreviousCardHighestAbsolute", "ForraHogstUte"},
    {"PreviousCardPartner", "ForraKortPartner"},
    {"PreviousCardRight", "ForraKortHoger"},
    {"PreviousCardLeft", "ForraKortVanster"},
    {"PreviousCardMe", "ForraKortJag"},
    {"WithoutZavro", "UtanFem"},
    {"CardsExpectedPartner", "VantadePartner"},
    {"CardsExpectedLeft", "VantadeVanster"},
    {"CardsExpectedRight", "VantadeHoger"},
    {"CardsExpectedUs", "VantadeVi"},
    {"CardsExpectedThemMax", "VantadeDeMax"},
    {"CardsExpectedThem", "VantadeDe"},
    {"Round", "Stick"},
    {"CardsRemainingOther", "KvarHosAndra"},
    {"CardsRemaining", "KvarTotalt"},
    {"CardsLeftInMyHand", "KvarIMinHand"},
    {"CardsInitiallyInMyHand", "FranStartIMinHand"},
    {"PointsLeft", "PoangKvar"},
    {"CardHighestMy", "HogstMitt"},
    {"CardHighestRound", "HogstIStick"},
    {"CardHighestAbsolute", "HogstUte"},
    {"CardPartner", "KortPartner"},
    {"CardRight", "KortHoger"},
    {"CardLeft", "KortVanster"},
    {"CardsLoose", "LosaKort"},
    {"NotColdFourthTurnThem", "DeInteKallaFjarde"},
    {"NotColdFifthTurnThem", "DeInteKallaFemte"},
    {"NotColdSixthTurnThem", "DeInteKallaSjatte"},
    {"NotColdFifthTurnThemExpected", "DeInteKallaFemteVantat"},
    {"NotColdSixthTurnThemExpected", "DeInteKallaSjatteVantat"},
    {"NOT", "INTE"},
    {"TakeablePointsInRound", "TagbaraPoangIStick"},
    {"ofunplayed", "avospelade"},
}};

}  // namespace

// Stands outside Kw and the table, so it reads the same whichever set is in force.
QString markerWord() { return QStringLiteral("SVENSKA"); }

// Makes a new text at each call and does not check k, which must be below kCount. Index 0 gives
// "Interpretation" here and "Tolkning" from alternateSpelling.
QString normalSpelling(Kw k) { return QLatin1String(kSpellings[static_cast<std::size_t>(k)].normal); }

QString alternateSpelling(Kw k) { return QLatin1String(kSpellings[static_cast<std::size_t>(k)].alternate); }

}  // namespace playkw

namespace {

// Both spellings as texts, made once: a decision only points at one of them.
using KeywordTexts = FixedTexts<playkw::kCount>;

// Picks one column of the table. The returned pointers refer to string literals, so they remain
// valid after the array itself is gone.
std::array<const char*, playkw::kCount> spellingTable(bool alternate) {
    std::array<const char*, playkw::kCount> words{};
    for (std::size_t i = 0; i < words.size(); ++i) words[i] = alternate ? playkw::kSpellings[i].alternate : playkw::kSpellings[i].normal;
    return words;
}

}  // namespace

void PlayKeywords::InitPlayKeywords() {
    // Being static, both sets are built once and last until the program ends, so objects can share
    // them and words_ does not dangle.
    static const KeywordTexts normal(spellingTable(false));
    static const KeywordTexts alternate(spellingTable(true));
    // Both operands are const objects of one type, so the conditional yields the chosen set
    // itself, not a temporary copy whose address would soon be invalid.
    words_ = &(PlayAltKeywords ? alternate : normal).all();
}
