#pragma once
// What every fuzz target runs under, in the fuzzer and in the regression
// test alike: Qt offscreen (a QApplication when there is none), virtual
// time, message boxes answered OK by scripted dialogs, a fixed random seed,
// the settings files and every file a target writes in one temporary
// folder, and no data file reported yet. beginInput() sets this up afresh
// for every input, so an input behaves the same run alone or in a series.

#include "platform/dialogs.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace fuzz {

class Env {
public:
    static Env& get();

    // The temporary folder, with a trailing separator.
    QString dir() const { return dir_; }
    // The shipped data files (data/ of the source tree, or VELMORA_DATA_DIR).
    QString dataDir() const { return dataDir_; }

    void beginInput();
    // Writes the bytes to dir()/name and returns the path.
    QString write(const QString& name, const QByteArray& bytes) const;
    // The shipped data file of that name, read once.
    QByteArray shipped(const QString& name) const;

    platform::ScriptedDialogs dialogs;

private:
    Env();
    QString dir_;
    QString dataDir_;
};

// The input as bytes (not copied).
QByteArray bytesOf(const std::uint8_t* data, std::size_t size);

// A property of the game that must hold for every input: otherwise the
// input is a finding, and the target stops with the reason.
void require(bool holds, const char* what);

}  // namespace fuzz
