// SPDX-License-Identifier: MIT
// The committed pictures must be what the drawing tool makes from the index today: a change to
// the tool or the index that is not followed by a redraw shows up here.

#include "files.h"
#include "picturecatalogue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {} // namespace

// Runs the drawing tool once on the committed index, then compares each file it drew with the
// committed one, byte for byte. initTestCase must come first because it fills the drawn folder
// that the comparisons read. The index is read again to get one test case per row, named after its
// owner.
class PicturesReproducibleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawnFileEqualsCommittedFile_data();
    void drawnFileEqualsCommittedFile();

private:
    const QDir m_committed{QStringLiteral(PICTURES_DIR)};
    const QDir m_drawn{QStringLiteral(DRAWN_DIR)};
};

void PicturesReproducibleTest::initTestCase()
{
    // Clears the output of an earlier run; otherwise a picture the tool no longer draws could
    // still pass.
    QDir(m_drawn).removeRecursively();
    QProcess tool;
    tool.start(QStringLiteral(PICTUREDRAW),
               {m_committed.filePath(QStringLiteral("index.tsv")), m_drawn.path()});
    // Waits up to five minutes; the result is also false if the tool could not be started.
    QVERIFY2(tool.waitForFinished(300000), "picturedraw did not finish");
    // The exit code means something only after a normal exit, so a crash is tested for first.
    QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0,
             tool.readAllStandardError().constData());
}

void PicturesReproducibleTest::drawnFileEqualsCommittedFile_data()
{
    using namespace brelloq;
    QTest::addColumn<QString>("file");
    QList<PictureRow> rows;
    try {
        rows = PictureCatalogue::read(m_committed.filePath(QStringLiteral("index.tsv")));
    } catch (const PictureError &error) {
        QFAIL(qPrintable(error.message()));
    }
    // An index without rows must fail here, or nothing would be compared.
    QVERIFY(!rows.isEmpty());
    for (const PictureRow &row : rows)
        QTest::newRow(qPrintable(row.owner)) << row.file;
}

void PicturesReproducibleTest::drawnFileEqualsCommittedFile()
{
    QFETCH(QString, file);
    const QByteArray drawn = readFile(m_drawn.filePath(file));
    const QByteArray stored = readFile(m_committed.filePath(file));
    // Two empty results would be equal, so both sides are checked before the comparison.
    QVERIFY2(!drawn.isEmpty(), "not drawn");
    QVERIFY2(!stored.isEmpty(), "not committed");
    if (drawn != stored) {
        int at = 0;
        // Stops at the first difference or at the end of the shorter file: 100 drawn bytes that
        // match the start of 120 committed ones give 100, counted from 0.
        while (at < drawn.size() && at < stored.size() && drawn[at] == stored[at])
            ++at;
        QFAIL(
            qPrintable(QStringLiteral("%1 differs from byte %2 on (drawn %3 bytes, committed %4); "
                                      "redraw with picturedraw")
                           .arg(file)
                           .arg(at)
                           .arg(drawn.size())
                           .arg(stored.size())));
    }
}

QTEST_GUILESS_MAIN(PicturesReproducibleTest)
#include "tst_picturesreproducible.moc"
