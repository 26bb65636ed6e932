// Every input of every fuzz target's corpus (fuzz/corpus/<target>/: the
// seeds and every input a fuzzing run ever found) replayed through the
// target's body: none may crash, hang or break what the body checks. Under
// the sanitizer build this is the fuzz run's regression test.
#include "fuzz/fuzzenv.h"
#include "fuzz/targets.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(FuzzCorpus, EveryTargetHasSeedsAndEveryInputRunsClean) {
    for (const fuzz::Target& target : fuzz::targets()) {
        SCOPED_TRACE(target.name);
        const QDir corpus(testenv::sourceDir() + QStringLiteral("/fuzz/corpus/") + QLatin1String(target.name));
        const QStringList inputs = corpus.entryList(QDir::Files, QDir::Name);
        EXPECT_FALSE(inputs.isEmpty());
        for (const QString& name : inputs) {
            SCOPED_TRACE(name.toStdString());
            QFile f(corpus.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray input = f.readAll();
            fuzz::Env::get().beginInput();
            target.body(input);
        }
    }
}
