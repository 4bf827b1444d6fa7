// SPDX-License-Identifier: MIT
// The window opens on the pictures of its first view; a click that shows a picture not yet
// decoded waits for that one alone and shows what a window with every picture decoded shows; a
// picture that turns out unusable once the window is up ends the program with the start-failure
// message and status 1, and is never shown. The others are decoded once the first frame is drawn.
#include "mainwindow.h"
#include "picturebox.h"
#include "picturestore.h"
#include "startup.h"
#include "windowlayout.h"

#include <QResource>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace brelloq;

namespace {

QByteArray resourceBytes(const PictureRow &row)
{
    const QResource resource(QStringLiteral(":/pictures/") + row.file);
    return QByteArray(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
}

// A window whose first view is decoded and whose other pictures wait: with no decoding threads
// nothing decodes a picture but a need for it.
std::unique_ptr<MainWindow> windowWithFirstViewOnly(const PictureStore::ByteSource &bytesOf)
{
    auto window = std::make_unique<MainWindow>();
    const QStringList firstView = picturesShownAtStart();
    PictureStore pictures(PictureCatalogue::builtIn(), bytesOf,
                          PictureStore::Decoding::OneAfterAnother, firstView);
    pictures.waitFor(firstView);
    window->setPictures(std::move(pictures));
    return window;
}

// The built-in pictures, but for one owner whose bytes are cut to their first 20.
PictureStore::ByteSource spoiling(const QString &owner)
{
    return [owner](const PictureRow &row) {
        const QByteArray bytes = resourceBytes(row);
        return row.owner == owner ? bytes.left(20) : bytes;
    };
}

void showAndSettle(QWidget &window)
{
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
}

void click(MainWindow &window, const QString &name)
{
    QWidget *target = window.findChild<QWidget *>(name);
    QVERIFY2(target && target->isVisibleTo(&window), qPrintable(name));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      target->mapTo(&window, target->rect().center()));
}

QStringList visiblePictures(MainWindow &window)
{
    QStringList owners;
    for (const PictureArrayLayout &array : WindowLayout::pictureArrays()) {
        for (int item = 0; item < array.itemCount; ++item) {
            const ControlId id{array.family, item};
            if (window.widgets().picture(id)->isVisibleTo(&window))
                owners.append(id.text());
        }
    }
    return owners;
}

QString fileOf(const QString &owner)
{
    for (const PictureRow &row : PictureCatalogue::builtIn()) {
        if (row.owner == owner)
            return row.file;
    }
    return {};
}

QStringList decodedPictures(MainWindow &window)
{
    QStringList owners;
    for (const PictureRow &row : PictureCatalogue::builtIn()) {
        if (window.pictures().isDecoded(row.owner))
            owners.append(row.owner);
    }
    return owners;
}

} // namespace

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    void aClickWaitsForThePicturesItShowsAlone_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::newRow("a Motorola model") << QStringList{"Option12"};
        QTest::newRow("the switch to Sagem") << QStringList{"Option33"};
        QTest::newRow("a Sagem model") << QStringList{"Option33", "Option5"};
        QTest::newRow("a second variant") << QStringList{"Option10", "Command3"};
    }
    void aClickWaitsForThePicturesItShowsAlone()
    {
        QFETCH(QStringList, clicks);
        const std::unique_ptr<MainWindow> lazy = windowWithFirstViewOnly(resourceBytes);
        const std::unique_ptr<MainWindow> decoded = createMainWindow();
        decoded->pictures().waitForAll();
        // Decoded in the end: the first view, and of the rest only what the clicks showed.
        QStringList expected = picturesShownAtStart();
        for (MainWindow *window : {lazy.get(), decoded.get()}) {
            window->setEndRoutine([] {});
            showAndSettle(*window);
            for (const QString &name : clicks) {
                click(*window, name);
                if (window == lazy.get())
                    expected += visiblePictures(*window);
            }
            QCoreApplication::processEvents();
        }

        const QImage shot = lazy->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shot, decoded->grab().toImage().convertToFormat(QImage::Format_RGB32));
        // And each picture on top shows its file as Qt's own reader decodes it.
        for (const QString &owner : visiblePictures(*lazy)) {
            QWidget *box = lazy->findChild<QWidget *>(owner);
            if (lazy->childAt(box->geometry().center()) != box)
                continue;
            const QImage reference = QImage(QStringLiteral(":/pictures/") + fileOf(owner))
                                         .convertToFormat(QImage::Format_RGB32);
            QVERIFY2(shot.copy(box->geometry()) == reference, qPrintable(owner));
        }
        expected.removeDuplicates();
        QStringList decodedNow = decodedPictures(*lazy);
        expected.sort();
        decodedNow.sort();
        QCOMPARE(decodedNow, expected);
        QVERIFY(decodedNow.size() < PictureCatalogue::builtIn().size() / 2);
    }

    // The pictures not shown at first would compete with the first frame for the processors.
    void theOtherPicturesWaitForTheFirstFrame()
    {
        const std::unique_ptr<MainWindow> window = createMainWindow();
        window->setEndRoutine([] {});
        QStringList firstView = picturesShownAtStart();
        firstView.sort();
        QTest::qWait(200); // the event loop runs, but the window is not shown
        QStringList decoded = decodedPictures(*window);
        decoded.sort();
        QCOMPARE(decoded, firstView);

        showAndSettle(*window);
        QTRY_COMPARE_WITH_TIMEOUT(decodedPictures(*window).size(),
                                  PictureCatalogue::builtIn().size(), 20000);
    }

    void aPictureFoundUnusableLaterEndsTheProgram_data()
    {
        QTest::addColumn<bool>("decodedInTheBackground");
        QTest::newRow("found by the decoding threads") << true;
        QTest::newRow("found by the click that shows it") << false;
    }
    void aPictureFoundUnusableLaterEndsTheProgram()
    {
        QFETCH(bool, decodedInTheBackground);
        // Model 2's board, which the window does not show at first.
        const QString spoilt = QStringLiteral("Image1(1)");
        std::unique_ptr<MainWindow> window;
        if (decodedInTheBackground) {
            window = std::make_unique<MainWindow>();
            const QStringList firstView = picturesShownAtStart();
            PictureStore pictures(PictureCatalogue::builtIn(), spoiling(spoilt),
                                  PictureStore::Decoding::Parallel, firstView);
            pictures.waitFor(firstView);
            window->setPictures(std::move(pictures));
        } else {
            window = windowWithFirstViewOnly(spoiling(spoilt));
        }
        window->setEndRoutine([] {});
        showAndSettle(*window);
        QWidget *board = window->findChild<QWidget *>(spoilt);

        // The window's own ending: it goes, and the program's event loop returns 1.
        QTimer::singleShot(0, window.get(), [&] {
            if (!decodedInTheBackground)
                click(*window, QStringLiteral("Option2"));
        });
        QTimer bound;
        bound.setSingleShot(true);
        connect(&bound, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        bound.start(20000);
        QCOMPARE(QCoreApplication::exec(), 1);
        QVERIFY(!window->isVisible());
        QVERIFY(!board->isVisibleTo(window.get())); // never shown without its picture
    }

    void theFailureIsReportedOnceWithThePicturesName()
    {
        const QString spoilt = QStringLiteral("Image1(1)");
        const std::unique_ptr<MainWindow> window = windowWithFirstViewOnly(spoiling(spoilt));
        QStringList failures;
        window->setPictureFailure([&failures](const QString &message) { failures << message; });
        window->setEndRoutine([] {});
        showAndSettle(*window);
        click(*window, QStringLiteral("Option2"));
        click(*window, QStringLiteral("Option2"));
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().contains(spoilt), qPrintable(failures.first()));
        QVERIFY2(failures.first().contains(QStringLiteral("image1-01.jpg")),
                 qPrintable(failures.first()));
        QVERIFY(!window->findChild<QWidget *>(spoilt)->isVisibleTo(window.get()));
    }

    void withoutDecodingThreadsEveryPictureIsDecodedFirst()
    {
        const std::unique_ptr<MainWindow> window =
            createMainWindow(PictureStore::Decoding::OneAfterAnother);
        QCOMPARE(decodedPictures(*window).size(), PictureCatalogue::builtIn().size());
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
