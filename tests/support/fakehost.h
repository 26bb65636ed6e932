#pragma once
// A table window stand-in for tests of the components that report to the
// table: it records every call (continue clicks, runs, log lines, trace
// items, labels, the bid panel and suit buttons) and owns a deck and a game
// state the test can set up. Optional hooks let a test react to a call.

#include "cards/packe.h"
#include "cards/tablehost.h"
#include "cards/tablestate.h"

#include <QRgb>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class FakeTableHost : public TableHost {
public:
    TableState& state() override { return state_; }

    void AdvanceMe() override;
    void Run() override;
    void Log(const QString& text) override;
    void traceAdd(const QString& text) override;
    void clearSuggestion() override;
    void setBidLabel(int seat, const QString& text) override;
    void setSeatLabelColor(int seat, QRgb color) override;
    void LoadBjudform(std::int16_t& suggestion) override;
    void LoadFargForm() override;
    void showChosenSuit(std::int32_t farg) override;
    Packe& deck() override { return deck_; }

    // ---- what the component did ----
    int advanceCount = 0;
    std::vector<std::int32_t> runStatuses;         // myGameStatus at each Run
    QStringList logLines;
    QStringList traceItems;
    int clearSuggestionCount = 0;
    std::map<int, QString> bidLabels;              // latest text per seat
    std::vector<std::pair<int, QString>> bidLabelHistory;
    std::map<int, QRgb> seatLabelColors;           // latest colour per seat
    std::vector<std::int16_t> bjudformSuggestions; // one per LoadBjudform
    int fargFormCount = 0;
    std::vector<std::int32_t> chosenSuits;

    // ---- optional reactions ----
    std::function<void()> onAdvance;
    std::function<void()> onRun;
    std::function<void(std::int16_t&)> onLoadBjudform;
    std::function<void()> onLoadFargForm;

private:
    TableState state_;
    Packe deck_;
};
