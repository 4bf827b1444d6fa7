// SPDX-License-Identifier: MIT
// The picture store: the first pictures decode ahead of the others, which wait to be let go; a
// picture asked for is decoded alone; every stored picture comes out as Qt's reader reads it,
// in the store's one block of memory; an unusable picture is reported by name whoever finds it;
// and threads that the system refuses leave the work to the asking thread.
#include "decodejobs.h"
#include "picturecatalogue.h"
#include "picturedecoder.h"
#include "picturefixtures.h"
#include "picturestore.h"
#include "workerthreads.h"

#include <QMutex>
#include <QResource>
#include <QTest>
#include <atomic>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace brelloq;

namespace {

QByteArray resourceBytes(const PictureRow &row)
{
    const QResource resource(QStringLiteral(":/pictures/") + row.file);
    return QByteArray(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
}

// The built-in pictures, but for one owner whose bytes are cut to their first 20.
PictureStore::ByteSource spoiling(const QString &owner)
{
    return [owner](const PictureRow &row) {
        const QByteArray bytes = resourceBytes(row);
        return row.owner == owner ? bytes.left(20) : bytes;
    };
}

QStringList decodedOwners(const PictureStore &store)
{
    QStringList owners;
    for (const PictureRow &row : PictureCatalogue::builtIn()) {
        if (store.isDecoded(row.owner))
            owners.append(row.owner);
    }
    owners.sort();
    return owners;
}

const QStringList firstOwners{QStringLiteral("Image1(0)"), QStringLiteral("Image2(9)"),
                              QStringLiteral("Icon")};

} // namespace

Q_DECLARE_METATYPE(PictureStore::Decoding)

class PictureStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void everyStoredPictureComesOutAsQtReadsIt()
    {
        const PictureStore store = PictureStore::builtIn();
        qsizetype pixelBytes = 0;
        for (const PictureRow &row : PictureCatalogue::builtIn()) {
            const QImage &picture = store.picture(row.owner);
            const QImage expected = QImage(QStringLiteral(":/pictures/") + row.file,
                                           PictureCatalogue::decoderFormat(row.format));
            QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32),
                     expected.convertToFormat(QImage::Format_ARGB32));
            if (const std::optional<PixelLayout> layout = keptLayout(row)) {
                QCOMPARE(picture.format(), layout->format);
                // Decoded in place: no buffer of its own, no copy.
                QVERIFY2(store.isInArena(row.owner), qPrintable(row.owner));
            }
            pixelBytes += picture.sizeInBytes();
        }
        QCOMPARE(store.pixelBytes(), pixelBytes);
    }

    void theFirstPicturesDecodeAheadOfTheRest_data()
    {
        QTest::addColumn<PictureStore::Decoding>("decoding");
        QTest::newRow("on threads") << PictureStore::Decoding::Parallel;
        QTest::newRow("on the asking thread") << PictureStore::Decoding::OneAfterAnother;
    }
    void theFirstPicturesDecodeAheadOfTheRest()
    {
        QFETCH(PictureStore::Decoding, decoding);
        PictureStore store(PictureCatalogue::builtIn(), resourceBytes, decoding, firstOwners);
        store.waitFor(firstOwners);
        // Threads left to themselves would be through most of the rest by now.
        QTest::qWait(100);
        QCOMPARE(decodedOwners(store), QStringList({"Icon", "Image1(0)", "Image2(9)"}));

        // Asked for, one picture is decoded and no other.
        QCOMPARE(store.picture(QStringLiteral("Image1(40)")).size(), QSize(450, 465));
        QCOMPARE(decodedOwners(store),
                 QStringList({"Icon", "Image1(0)", "Image1(40)", "Image2(9)"}));

        store.decodeRest();
        store.waitForAll();
        QCOMPARE(decodedOwners(store).size(), PictureCatalogue::builtIn().size());
    }

    void anUnusablePictureIsReportedByName_data()
    {
        QTest::addColumn<PictureStore::Decoding>("decoding");
        QTest::newRow("found by a thread") << PictureStore::Decoding::Parallel;
        QTest::newRow("found when asked for") << PictureStore::Decoding::OneAfterAnother;
    }
    void anUnusablePictureIsReportedByName()
    {
        QFETCH(PictureStore::Decoding, decoding);
        const QString spoilt = QStringLiteral("Image1(30)");
        PictureStore store(PictureCatalogue::builtIn(), spoiling(spoilt), decoding, firstOwners);
        QMutex mutex;
        QStringList reported;
        store.setFailureHandler([&](const PictureError &error) {
            QMutexLocker locker(&mutex);
            reported.append(error.message());
        });
        store.waitFor(firstOwners);
        store.decodeRest();

        if (decoding == PictureStore::Decoding::Parallel) {
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    QMutexLocker locker(&mutex);
                    return !reported.isEmpty();
                }(),
                20000);
            QMutexLocker locker(&mutex);
            QCOMPARE(reported.size(), 1);
            QVERIFY2(reported.first().contains(spoilt), qPrintable(reported.first()));
            QVERIFY2(reported.first().contains(QStringLiteral("image1-30.jpg")),
                     qPrintable(reported.first()));
        }
        try {
            store.picture(spoilt);
            QFAIL("an unusable picture was handed out");
        } catch (const PictureError &error) {
            QVERIFY2(error.message().contains(spoilt), qPrintable(error.message()));
        }
        // The asker is told; the handler is only for what the threads find.
        if (decoding == PictureStore::Decoding::OneAfterAnother)
            QVERIFY(reported.isEmpty());
        QVERIFY(!store.isDecoded(spoilt));
    }

    void refusedThreadsAreLeftOut()
    {
#if !defined(Q_OS_LINUX)
        QSKIP("the address-space limit is read from Linux's /proc");
#else
        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_AS, &saved), 0);
        QFile statm(QStringLiteral("/proc/self/statm"));
        QVERIFY(statm.open(QIODevice::ReadOnly));
        const rlim_t mapped = rlim_t(statm.readAll().split(' ').value(0).toLongLong()) *
                              rlim_t(sysconf(_SC_PAGESIZE));
        // Room for the thread objects, none for an 8 MB stack; no stack of that size was used
        // before, so none is waiting in the C library's cache of stacks.
        rlimit tight = saved;
        tight.rlim_cur = mapped + 4 * 1024 * 1024;
        std::atomic<int> ran{0};
        int started = -1;
        QCOMPARE(setrlimit(RLIMIT_AS, &tight), 0);
        {
            WorkerThreads threads(
                3, [&ran] { ++ran; }, 8 * 1024 * 1024);
            started = threads.started();
        }
        QCOMPARE(setrlimit(RLIMIT_AS, &saved), 0);
        QCOMPARE(started, 0);
        QCOMPARE(ran.load(), 0);
#endif
    }

    void heldJobsWaitForTheirRelease()
    {
        // Jobs 2 and 0 lead; 1 and 3 are held.
        DecodeJobs jobs({2, 0, 1, 3}, 2);
        QCOMPARE(jobs.take(), std::optional<DecodeJobs::Job>(2));
        QCOMPARE(jobs.take(), std::optional<DecodeJobs::Job>(0));

        std::optional<DecodeJobs::Job> taken;
        std::atomic<bool> returned{false};
        std::unique_ptr<QThread> worker(QThread::create([&] {
            taken = jobs.take();
            returned = true;
        }));
        worker->start();
        QTest::qWait(100);
        QVERIFY(!returned); // nothing to take until the release

        // A held job that is asked for runs on the asking thread; one taken elsewhere is waited
        // for until it is finished.
        QList<DecodeJobs::Job> ranHere;
        std::unique_ptr<QThread> finisher(QThread::create([&jobs] {
            QThread::msleep(50);
            jobs.finish(2);
        }));
        finisher->start();
        jobs.complete({3, 2}, [&ranHere](DecodeJobs::Job job) { ranHere.append(job); });
        QCOMPARE(ranHere, QList<DecodeJobs::Job>{3});
        QVERIFY(jobs.isDone(2));
        QVERIFY(jobs.isDone(3));
        finisher->wait();

        jobs.release();
        QVERIFY(worker->wait(5000));
        QCOMPARE(taken, std::optional<DecodeJobs::Job>(1));
        QVERIFY(!jobs.take()); // every job is taken or done
    }

    void stoppingWakesAWaitingThread()
    {
        DecodeJobs jobs({0, 1}, 0);
        std::optional<DecodeJobs::Job> taken = 0;
        std::unique_ptr<QThread> worker(QThread::create([&] { taken = jobs.take(); }));
        worker->start();
        QTest::qWait(50);
        jobs.stop();
        QVERIFY(worker->wait(5000));
        QVERIFY(!taken);
    }
};

QTEST_GUILESS_MAIN(PictureStoreTest)
#include "tst_picturestore.moc"
