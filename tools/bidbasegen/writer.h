#pragma once
// Writes a bid base file in the plain or the coded form of
// players/bidbaseformat.h: the marker, one quoted comment field, then every
// section word on a line of its own followed by its records, one a line.

#include "dealsim.h"
#include "keyset.h"

#include <QString>
#include <vector>

// A value with two decimals and no trailing zeros ("1.5", "-28", "0").
QString FormatValue(double v);

// keys and stats run in parallel. False (with the reason) when the file
// cannot be written.
bool WriteBidBase(const QString& path, bool coded, const QString& comment, const std::vector<KeyEntry>& keys,
                  const std::vector<KeyStats>& stats, QString& error);

// Makes the folder the files go to (and any folder above it that is
// missing) and checks that a file can be made in it, so a run that takes
// half an hour does not find out at its end that it cannot write. False
// (with the reason) when the folder cannot be made or written.
bool PrepareOutputFolder(const QString& dir, QString& error);
