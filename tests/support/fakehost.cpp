/*
 * Stands in for the table by noting each call in public counters, lists and maps that a test reads
 * afterwards. Where a call has a hook, the note is made first, so the hook already sees it and may
 * change the state or call back in.
 */
#include "tests/support/fakehost.h"

void FakeTableHost::AdvanceMe() {
    ++advanceCount;
    if (onAdvance) onAdvance();
}

void FakeTableHost::Run() {
    runStatuses.push_back(state_.myGameStatus);
    if (onRun) onRun();
}

void FakeTableHost::Log(const QString& text) { logLines << text; }

void FakeTableHost::traceAdd(const QString& text) { traceItems << text; }

void FakeTableHost::clearSuggestion() { ++clearSuggestionCount; }

void FakeTableHost::setBidLabel(int seat, const QString& text) {
    bidLabels[seat] = text;
    bidLabelHistory.emplace_back(seat, text);
}

void FakeTableHost::setSeatLabelColor(int seat, QRgb color) { seatLabelColors[seat] = color; }

void FakeTableHost::LoadBjudform(std::int16_t& suggestion) {
    // Keeps the value as it came in; the hook gets the caller's own variable and can change it.
    bjudformSuggestions.push_back(suggestion);
    if (onLoadBjudform) onLoadBjudform(suggestion);
}

void FakeTableHost::LoadFargForm() {
    ++fargFormCount;
    if (onLoadFargForm) onLoadFargForm();
}

void FakeTableHost::showChosenSuit(std::int32_t farg) { chosenSuits.push_back(farg); }

void FakeTableHost::PlayNext() {
    ++playNextCount;
    if (onPlayNext) onPlayNext();
}

void FakeTableHost::PlayCardIDX(std::int16_t& rang) {
    playCardIdxRanks.push_back(rang);
    // A rank out of range is recorded but marks nothing; a negative one would turn into a huge
    // index in the cast.
    if (rang >= 0 && rang < PlayState::kRanks) playState_.TrumpPlayed[static_cast<std::size_t>(rang)] = PlayState::True;
}

void FakeTableHost::setSuggestionCaption(const QString& text) { suggestionCaption = text; }

void FakeTableHost::showSuggestion() { ++showSuggestionCount; }

QString FakeTableHost::GetSuggestionText(const QString& file, const QString& section, const QString& code,
                                         const QString& language) {
    // Holds the last lookup only; the answer does not depend on it.
    suggestionLookup = QStringList{file, section, code, language};
    return suggestionAnswer;
}
