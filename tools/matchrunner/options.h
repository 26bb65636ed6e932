#pragma once
// Command-line options of the match runner.

#include "tools/pimc/pimcplayer.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace matchrunner {

// Who chooses the cards of a side's seats: the rule files as in the game,
// or the reference player (tools/pimc). Bids always come from the rules.
enum class Player { Rules, Pimc };
QString playerName(Player p);

// Roles of a seat in a deal, for --pimc-roles.
enum PimcRole { kPimcHolder = 1, kPimcPartner = 2, kPimcDefence = 4 };
inline constexpr int kAllPimcRoles = kPimcHolder | kPimcPartner | kPimcDefence;
// The role bit of seat when holder holds the contract.
int pimcRoleOf(std::int32_t seat, std::int32_t holder);
// "holder,partner" and the like; the empty text for all three.
QString pimcRolesText(int roles);

// What one side plays with.
struct SideSetup {
    QString data;                  // the side's data folder; empty: Options::data
    Player player = Player::Rules;
};

struct Options {
    int games = 1;
    std::uint32_t seed = 1;   // game g (0-based) is played with seed + g
    QString logs;             // folder for each deal's game log; empty: none kept
    QString data;             // folder of the data files
    std::array<SideSetup, 2> sides;  // index 0 Vi (seats 0, 2), 1 De (seats 1, 3)
    pimc::Settings pimc;      // the reference player's samples and time cap
    // The roles whose cards the reference player chooses on a pimc side
    // (PimcRole bits); the side's other seats play by the rules.
    int pimcRoles = kAllPimcRoles;
    // The tricks (1 to 6) in which the reference player chooses; in the
    // others its side's seats play by the rules.
    int pimcFirstTrick = 1;
    int pimcLastTrick = 6;
    // Play the games a second time with the same seeds and the two sides'
    // set-ups swapped.
    bool swap = false;
    bool check = true;        // check every deal's log against the rules
    bool keepGoing = false;   // a failed game does not stop the run
    bool verbose = false;     // one line per game
    int maxDeals = 300;       // a game that has not ended by then has failed
    bool help = false;
};

// The usage text.
QString usage();

// Reads the arguments (without the program name) into o; the problem, or
// the empty text when they are sound.
QString parseOptions(const QStringList& args, Options& o);

// The data folder when none is given: "data" beside the binary, else the
// first "data" folder holding the bid rules on the way up from the binary's
// folder (the source tree's data/ for a build folder inside it).
QString defaultDataDir(const QString& binaryDir);

}  // namespace matchrunner
