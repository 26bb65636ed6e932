#pragma once
// The game state the table window owns and the components read: the public
// fields of the table. The table window inherits it, so the fields are the
// table's own; the hand components reach them through TableHost.

#include <QString>
#include <cstdint>

// The step Run performs next.
enum GameStatus : std::int32_t {
    StatusSetup = 0,
    StatusNewDeal = 1,
    StatusBidding = 2,
    StatusHighestBid = 3,
    StatusTrumpChoice = 4,
    StatusDiscard = 5,
    StatusBuying = 6,
    StatusPlayStart = 7,
};

struct TableState {
    std::int32_t myGameStatus = StatusSetup;
    bool GamePlaying = false;
    std::int16_t gbHogstaBudet = 0;   // highest bid; 5 tells the dealer nobody has bid
    std::int32_t gbBjuditHogst = 0;   // seat of the highest bidder
    std::int32_t gbFarg = 0;          // trump suit code
    std::int32_t attSaka = 0;         // dealer (of the next deal once trick play starts)
    std::int32_t harPacko = 0;        // dealer of the current deal
    std::int32_t attBjuda = 0;        // seat to bid
    std::int32_t gbVi = 0;            // game totals
    std::int32_t gbDe = 0;
    std::int32_t gbTmpRang = 0;       // the card just played
    std::int32_t gbTmpPoang = 0;
    QString gbTmpTyp;
    bool bReplay = false;
    bool bSuggest = false;
    bool bLogging = false;
    bool gbDEBUGCapture = false;
    QString gbInstallPath;            // working folder with a trailing separator
};
