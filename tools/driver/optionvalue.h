#pragma once
// The values of the command-line tools' options: each reader fills its
// target from the option's text and gives the problem in the words every
// tool prints ("--games wants a whole number above 0, not "x""), or the
// empty text when the value is sound.

#include <QString>
#include <cstdint>

namespace driver {

// A whole number of at least 1.
QString ReadPositive(const QString& option, const QString& text, int& into);
// A whole number of at least 0.
QString ReadWhole(const QString& option, const QString& text, int& into);
// A seed: a whole number from 0 that fits 32 bits.
QString ReadSeed(const QString& option, const QString& text, std::uint32_t& into);

}  // namespace driver
