// Start-up: the time from launching the game until its table window has
// painted for the first time, median of several starts, beside the floor:
// launching a bare Qt window that paints once (this program itself, run
// with --bare). Both report their first paint on standard output.
//
//   bench_startup [PATH_TO_velmora] [STARTS]
//
// Runs under the display in DISPLAY; without one it starts Xvfb on a free
// display number for the run (and says so).

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        if (seen_) return;
        seen_ = true;
        QTimer::singleShot(0, [] {
            std::puts("first paint");
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }

private:
    bool seen_ = false;
};

int bare(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow w;
    w.resize(1000, 690);
    w.show();
    return app.exec();
}

// Milliseconds from the launch until the program says it painted; -1 on failure.
double timeStart(const QString& program, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORA_REPORT_FIRST_PAINT"), QStringLiteral("1"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(QFileInfo(program).absolutePath());
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    if (!p.waitForStarted(10000)) return -1;
    while (p.state() != QProcess::NotRunning || p.bytesAvailable() > 0) {
        if (p.canReadLine() || p.waitForReadyRead(10000)) {
            if (p.readLine().startsWith("first paint")) {
                const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
                p.waitForFinished(5000);
                return ms;
            }
        } else {
            break;
        }
    }
    p.kill();
    p.waitForFinished(2000);
    return -1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// Starts Xvfb when there is no display; the process (empty when not needed).
std::unique_ptr<QProcess> ensureDisplay() {
    if (qEnvironmentVariableIsSet("DISPLAY")) return nullptr;
    for (int n = 90; n < 110; ++n) {
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) continue;
        auto x = std::make_unique<QProcess>();
        x->start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"), QStringLiteral("0"),
                                         QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!x->waitForStarted(5000)) return nullptr;
        for (int i = 0; i < 50 && !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)); ++i)
            x->waitForFinished(100);
        qputenv("DISPLAY", QByteArray(":") + QByteArray::number(n));
        std::printf("no DISPLAY: started Xvfb on :%d\n", n);
        return x;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && QByteArray(argv[1]) == "--bare") return bare(argc, argv);
    QCoreApplication app(argc, argv);
    const QString game = argc > 1 ? QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath()
                                  : QCoreApplication::applicationDirPath() + QStringLiteral("/../table/velmora");
    const int starts = argc > 2 ? std::max(1, atoi(argv[2])) : 10;
    std::unique_ptr<QProcess> xvfb = ensureDisplay();
    const QString self = QCoreApplication::applicationFilePath();

    std::vector<double> floor, table;
    (void)timeStart(game, {});  // the first start warms the file cache
    for (int i = 0; i < starts; ++i) {
        floor.push_back(timeStart(self, {QStringLiteral("--bare")}));
        table.push_back(timeStart(game, {}));
    }
    std::printf("start-up bench, %d starts each, game %s\n", starts, qPrintable(QFileInfo(game).absoluteFilePath()));
    std::printf("  floor, a bare window painting once: median %7.1f ms\n", median(floor));
    std::printf("  the game's table, first paint:     median %7.1f ms   (target <= 150 ms)\n", median(table));
    if (xvfb) {
        xvfb->terminate();
        xvfb->waitForFinished(3000);
    }
    return 0;
}
