/*
 * Turns the statistics of the keys into the comma-separated text of a bid base. WriteBidBase walks
 * keys and stats by the same index, starts a section when the section word changes and has
 * recordLine build the fields, whose numbers pass through FormatValue. PrepareOutputFolder stands
 * apart: it belongs before the long computation, not after it.
 */
#include "writer.h"

#include "players/bidbaseformat.h"
#include "players/bidbasekey.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryFile>
#include <QTextStream>
#include <cmath>
#include <cstdio>

using namespace bidbase;

QString FormatValue(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    QString s = QString::fromLatin1(buf);
    // Zeros are cut back to the point, so 10.00 ends as 10 and keeps its own zero.
    if (s.contains(u'.')) {
        while (s.endsWith(u'0')) s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    // -0.001 prints as -0.00, which the trimming leaves as -0.
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

namespace {

QString recordLine(const KeyEntry& key, const KeyStats& st, bool coded) {
    QStringList f;
    f << (coded ? EncodeBidBaseKey(key.key) : key.key);
    for (int i = 0; i < kEaFields; ++i) {
        // The coded form takes its EA levels from a table of its own; the plain form uses the
        // field index as the level.
        const int level = coded ? kCodedEaLevels[static_cast<std::size_t>(i)] : i;
        f << FormatValue(std::max(st.ea[static_cast<std::size_t>(level)], static_cast<double>(kEaFloor)));
    }
    f << QLatin1String(kUnusedField);
    for (int level : kPLevels) f << FormatValue(st.p[static_cast<std::size_t>(level)]);
    f << QLatin1String(kUnusedField);
    for (double v : st.eauh) f << FormatValue(std::max(v, static_cast<double>(kEaFloor)));
    return f.join(u',');
}

}  // namespace

// Keys of one section must stand together, or its word is written again. An existing file is
// emptied on opening, so a later failure leaves it incomplete.
bool WriteBidBase(const QString& path, bool coded, const QString& comment, const std::vector<KeyEntry>& keys,
                  const std::vector<KeyStats>& stats, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = file.errorString();
        return false;
    }
    QTextStream out(&file);
    out << (coded ? kCodedMarker : kPlainMarker) << '\n';
    out << '"' << comment << '"' << '\n';
    QString section;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].section != section) {
            section = keys[i].section;
            out << section << '\n';
        }
        out << recordLine(keys[i], stats[i], coded) << '\n';
    }
    // The stream buffers its text, so a full disk may show in file.error() only after this flush.
    out.flush();
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool PrepareOutputFolder(const QString& dir, QString& error) {
    if (!QDir().mkpath(dir)) {
        error = QStringLiteral("cannot make the folder %1").arg(dir);
        return false;
    }
    // The probe file is removed again when it goes out of scope.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral("bidbasegen-XXXXXX")));
    if (!probe.open()) {
        error = QStringLiteral("cannot write in the folder %1: %2").arg(dir, probe.errorString());
        return false;
    }
    return true;
}
