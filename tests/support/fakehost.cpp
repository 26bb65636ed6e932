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
    bjudformSuggestions.push_back(suggestion);
    if (onLoadBjudform) onLoadBjudform(suggestion);
}

void FakeTableHost::LoadFargForm() {
    ++fargFormCount;
    if (onLoadFargForm) onLoadFargForm();
}

void FakeTableHost::showChosenSuit(std::int32_t farg) { chosenSuits.push_back(farg); }
