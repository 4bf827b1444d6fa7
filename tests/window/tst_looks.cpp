// SPDX-License-Identifier: MIT
// Frames, option buttons and command buttons paint from cached pictures of their looks. Whatever
// the cache holds, they must come out exactly as the style draws a plain group box, radio button
// and push button.
#include "commandbuttonwidget.h"
#include "displayscaling.h"
#include "framewidget.h"
#include "imagecompare.h"
#include "optionbuttonwidget.h"
#include "startup.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace brelloq;

namespace {

// A frame holding one option button, on a window of its own, built from either kind of widget.
template<typename Frame, typename Option>
std::unique_ptr<QWidget> framedOption(const QString &title, const QString &caption, bool checked)
{
    auto window = std::make_unique<QWidget>();
    window->resize(250, 110);
    auto *frame = new Frame(title, window.get());
    frame->setGeometry(8, 8, 225, 90);
    auto *option = new Option(caption, frame);
    option->setGeometry(16, 32, 105, 17);
    option->setChecked(checked);
    return window;
}

// A command button standing over a frame's inside, as the variant buttons do.
template<typename Frame, typename Command>
std::unique_ptr<QWidget> framedCommand(const QString &caption, bool down)
{
    auto window = std::make_unique<QWidget>();
    window->resize(250, 110);
    auto *frame = new Frame(QString(), window.get());
    frame->setGeometry(8, 8, 225, 90);
    auto *command = new Command(caption, window.get());
    command->setGeometry(64, 40, 49, 25);
    command->setDown(down);
    return window;
}

QImage picture(QWidget &window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A cached look with transparency is blended in one step rather than drawn in place, which may
// round antialiased edges one level differently; anything more is a wrong look.
constexpr int roundingLevels = 1;

} // namespace

class LooksTest : public QObject
{
    Q_OBJECT

public:
    // Scaled as the program is, on a desktop at more than 100 %.
    static void initMain() { chooseDisplayScaling(); }

private slots:
    void initTestCase() { prepareApplication(); }

    void looksMatchTheStyle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("checked");
        QTest::newRow("model frame, unselected") << QString() << "A630" << false;
        QTest::newRow("model frame, selected") << QString() << "C975, C980" << true;
        QTest::newRow("brand frame") << "Brand"
                                     << "Sagem" << true;
        QTest::newRow("caption reaching the box's edge")
            << QString() << "V30x, V40x, V50x" << false;
    }

    void looksMatchTheStyle()
    {
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(bool, checked);
        const auto cached = framedOption<FrameWidget, OptionButtonWidget>(title, caption, checked);
        const auto plain = framedOption<QGroupBox, QRadioButton>(title, caption, checked);
        QCOMPARE_LE(ImageCompare::largestChannelDifference(picture(*cached), picture(*plain)),
                    roundingLevels);
    }

    void commandLooksMatchTheStyle_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("down");
        QTest::newRow("variant button") << "V3i - 1" << false;
        QTest::newRow("pressed") << "V3i - 2" << true;
        QTest::newRow("exit") << "Exit" << false;
    }

    void commandLooksMatchTheStyle()
    {
        QFETCH(QString, caption);
        QFETCH(bool, down);
        const auto cached = framedCommand<FrameWidget, CommandButtonWidget>(caption, down);
        const auto plain = framedCommand<QGroupBox, QPushButton>(caption, down);
        QCOMPARE_LE(ImageCompare::largestChannelDifference(picture(*cached), picture(*plain)),
                    roundingLevels);
    }

    // A look drawn ahead for a caption the button is about to take is the look the style draws
    // once the button has it.
    void looksDrawnAheadMatchTheStyle_data()
    {
        QTest::addColumn<bool>("command");
        QTest::addColumn<bool>("checked");
        QTest::newRow("option button") << false << false;
        QTest::newRow("selected option button") << false << true;
        QTest::newRow("variant button") << true << false;
    }

    void looksDrawnAheadMatchTheStyle()
    {
        QFETCH(bool, command);
        QFETCH(bool, checked);
        const QString before = QStringLiteral("A630");
        const QString after = QStringLiteral("C65x - 2");
        std::unique_ptr<QWidget> cached;
        std::unique_ptr<QWidget> plain;
        if (command) {
            cached = framedCommand<FrameWidget, CommandButtonWidget>(before, false);
            plain = framedCommand<QGroupBox, QPushButton>(after, false);
            picture(*cached);
            auto *button = cached->findChild<CommandButtonWidget *>();
            button->prepareLook(after);
            button->setText(after);
        } else {
            cached = framedOption<FrameWidget, OptionButtonWidget>({}, before, checked);
            plain = framedOption<QGroupBox, QRadioButton>({}, after, checked);
            picture(*cached);
            auto *button = cached->findChild<OptionButtonWidget *>();
            button->prepareLook(after);
            button->setText(after);
        }
        QCOMPARE_LE(ImageCompare::largestChannelDifference(picture(*cached), picture(*plain)),
                    roundingLevels);
    }

    void aChangedButtonIsNotDrawnFromItsOldLook()
    {
        const auto cached = framedOption<FrameWidget, OptionButtonWidget>({}, "A630", false);
        picture(*cached);
        auto *option = cached->findChild<QRadioButton *>();
        option->setText(QStringLiteral("My C1"));
        option->setChecked(true);
        const auto plain = framedOption<QGroupBox, QRadioButton>({}, "My C1", true);
        QCOMPARE_LE(ImageCompare::largestChannelDifference(picture(*cached), picture(*plain)),
                    roundingLevels);
    }
};

QTEST_MAIN(LooksTest)
#include "tst_looks.moc"
