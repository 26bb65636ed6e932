#pragma once
// A table window stand-in for tests of the components that report to the
// table: it records every call (continue clicks, runs, log lines, trace
// items, labels, the bid panel and suit buttons) and owns a deck and a game
// state the test can set up. Optional hooks let a test react to a call.

#include "cards/packe.h"
#include "cards/tablehost.h"
#include "cards/tablestate.h"
#include "platform/vbtimer.h"
#include "players/engineadapter.h"
#include "players/playengine.h"
#include "players/playstate.h"

#include <QRgb>
#include <QString>
#include <QStringList>
#include <array>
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
    KortHand* hand(int seat) override { return seat >= 0 && seat < 4 ? hands[static_cast<size_t>(seat)] : nullptr; }

    // The seat hands a test has set up (not owned).
    std::array<KortHand*, 4> hands{};

    // ---- trick play ----
    // A real play state, engine adapter (over the hands a test gives it with
    // engineAdapter().setHand) and play engine, and a Timer1 for its Tag.
    PlayState& playStateRef() override { return playState_; }
    EngineAdapter& engineAdapter() override { return adapter_; }
    PlayEngine& playEngine() override { return engine_; }
    platform::VbTimer& timer1() override { return timer1_; }
    void PlayNext() override;
    void PlayCardIDX(std::int16_t& rang) override;  // marks TrumpPlayed as the table does
    void setSuggestionCaption(const QString& text) override;
    void showSuggestion() override;
    QString GetSuggestionText(const QString& file, const QString& section, const QString& code,
                              const QString& language) override;

    // ---- surplus trumps ----
    // The killed pile a test has set up (not owned), and the hand names
    // noteSurplusTrumps was called with, in order.
    KortHand* killed = nullptr;
    KortHand* killedPile() override { return killed; }
    void noteSurplusTrumps(const QString& handName) override { surplusHands << handName; }
    QStringList surplusHands;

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
    int playNextCount = 0;
    std::vector<std::int16_t> playCardIdxRanks;    // one per PlayCardIDX
    QString suggestionCaption;                     // latest caption set
    int showSuggestionCount = 0;
    QStringList suggestionLookup;                  // file, section, code, language of the last lookup
    QString suggestionAnswer = QStringLiteral("!?!");  // what GetSuggestionText returns

    // ---- optional reactions ----
    std::function<void()> onAdvance;
    std::function<void()> onRun;
    std::function<void(std::int16_t&)> onLoadBjudform;
    std::function<void()> onLoadFargForm;
    std::function<void()> onPlayNext;

private:
    TableState state_;
    Packe deck_;
    PlayState playState_;
    EngineAdapter adapter_{playState_, state_};
    PlayEngine engine_{adapter_};
    platform::VbTimer timer1_{QStringLiteral("Timer1")};
};
