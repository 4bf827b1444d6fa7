// SPDX-License-Identifier: MIT
// The real window on real widgets (offscreen): its layout, its option groups, and roads of
// clicks delivered through the window, so that each lands where a user's would.
#include "latin1text.h"
#include "mainwindow.h"
#include "modeltable.h"
#include "picturebox.h"
#include "picturestore.h"
#include "runtimeerror.h"
#include "startup.h"
#include "windowlayout.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace brelloq;

namespace {

struct Expected
{
    QList<int> boards;
    QList<int> phones;
    bool variantButtons;
    QStringList selected;
    int visibleSlots = 32;
    QStringList captions; // Option1, Command2, Command3
};

} // namespace

Q_DECLARE_METATYPE(Expected)

class WindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    QStringList m_errors;
    int m_endRequests = 0;

    // Found by the stored name, which every widget carries as its object name.
    template<typename Widget = QWidget> Widget *control(const QString &name) const
    {
        return m_window->findChild<Widget *>(name);
    }

    void click(const QString &name)
    {
        QWidget *target = control(name);
        QVERIFY2(target && target->isVisibleTo(m_window.get()), qPrintable(name));
        const QPoint centre = target->mapTo(m_window.get(), target->rect().center());
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, centre);
    }

    QList<int> visibleItems(ControlFamily array, int count) const
    {
        QList<int> items;
        for (int item = 0; item < count; ++item) {
            if (m_window->widgets().picture({array, item})->isVisibleTo(m_window.get()))
                items << item;
        }
        return items;
    }

    QStringList selectedOptions() const
    {
        QStringList names;
        for (int n = 1; n <= 34; ++n) {
            const QString name = QStringLiteral("Option%1").arg(n);
            if (control<QRadioButton>(name)->isChecked())
                names << name;
        }
        return names;
    }

private slots:
    void initTestCase() { prepareApplication(); }

    void init()
    {
        m_window = createMainWindow();
        m_errors.clear();
        m_endRequests = 0;
        m_window->setErrorReporter(
            [this](const RuntimeError &error) { m_errors << error.message(); });
        m_window->setEndRoutine([this] { ++m_endRequests; });
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() { m_window.reset(); }

    void windowIsFixedWithoutMinimiseOrMaximise()
    {
        QCOMPARE(m_window->size(), QSize(707, 482));
        QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
        const Qt::WindowFlags flags = m_window->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(m_window->windowTitle().startsWith("Brelloq database v.1.0.0.12 "));
        QVERIFY(!m_window->windowIcon().isNull());
    }

    void controlsStandWhereTheLayoutPutsThem()
    {
        const QList<std::pair<QString, QRect>> places = {
            {"Command1", {584, 8, 113, 17}},  {"Frame2", {584, 64, 113, 57}},
            {"Option33", {24, 16, 73, 17}},   {"Option34", {608, 96, 65, 17}},
            {"Frame1", {472, 120, 225, 305}}, {"Command2", {64, 112, 49, 25}},
            {"Option27", {120, 112, 81, 13}}, {"Option29", {120, 208, 81, 13}},
            {"Option14", {16, 224, 169, 17}}, {"Image3", {472, 8, 100, 109}},
            {"Image4", {472, 432, 227, 42}},  {"Label2", {584, 48, 113, 17}},
        };
        for (const auto &[name, rect] : places)
            QCOMPARE(control(name)->geometry(), rect);
        QCOMPARE(control("Option33")->parentWidget(), control("Frame2"));
        QCOMPARE(control("Option34")->parentWidget(), m_window.get());

        // Every picture box is exactly its picture's size, and holds that picture.
        for (const PictureRow &row : PictureCatalogue::builtIn()) {
            if (row.owner == QLatin1String("Icon"))
                continue;
            const PictureBox *box = control<PictureBox>(row.owner);
            QVERIFY2(box, qPrintable(row.owner));
            QCOMPARE(box->size(), row.size);
            QCOMPARE(box->picture().size(), row.size);
        }
        QCOMPARE(control("Image2(29)")->pos(), QPoint(496, 16));
        QCOMPARE(control("Image2(41)")->pos(), QPoint(488, 16));
    }

    void overlappingControlsTakeClicksByStackingOrder_data()
    {
        QTest::addColumn<QPoint>("windowPoint");
        QTest::addColumn<QString>("topmost");
        QTest::newRow("Motorola over the Brand frame") << QPoint(640, 104) << "Option34";
        QTest::newRow("first variant over L7") << QPoint(472 + 90, 120 + 118) << "Command2";
        QTest::newRow("first variant over U6's box") << QPoint(472 + 90, 120 + 130) << "Command2";
        QTest::newRow("second variant over V3i") << QPoint(472 + 90, 120 + 166) << "Command3";
        QTest::newRow("left of the variant button, L7 itself")
            << QPoint(472 + 40, 120 + 118) << "Option7";
        QTest::newRow("photo 9 above the card") << QPoint(520, 60) << "Image2(9)";
        QTest::newRow("the card around the photo") << QPoint(476, 12) << "Image3";
        QTest::newRow("shared row of two slots: the lower one is on top")
            << QPoint(472 + 30, 120 + 32) << "Option2";
    }
    void overlappingControlsTakeClicksByStackingOrder()
    {
        QFETCH(QPoint, windowPoint);
        QFETCH(QString, topmost);
        QWidget *hit = m_window->childAt(windowPoint);
        QVERIFY(hit);
        QCOMPARE(hit->objectName(), topmost);
    }

    void tabWalksTheTabIndexOrderFromOption1()
    {
        QApplication::setActiveWindow(m_window.get());
        QCOMPARE(QApplication::focusWidget(), control("Option1"));
        QStringList walked;
        QWidget *focus = control("Option1");
        for (int n = 0; n < 37; ++n) {
            walked << focus->objectName();
            focus = focus->nextInFocusChain();
            while (focus->focusPolicy() == Qt::NoFocus || !focus->isVisibleTo(m_window.get()))
                focus = focus->nextInFocusChain();
        }
        QStringList order;
        for (int n = 1; n <= 18; ++n)
            order << QStringLiteral("Option%1").arg(n);
        order << "Command1"
              << "Option19"
              << "Option20"
              << "Option21"
              << "Option22"
              << "Command2"
              << "Command3"
              << "Option23"
              << "Option24"
              << "Option27"
              << "Option25"
              << "Option26";
        for (int n = 28; n <= 34; ++n)
            order << QStringLiteral("Option%1").arg(n);
        QCOMPARE(walked, order);
        QCOMPARE(focus, control("Option1")); // and round again
    }

    // Key presses through the window, as the keyboard sends them. A road's steps are clicks on
    // a control or "press KEY"; then each press of `key` must move the focus as listed.
    void tabReachesTheModelsWhenTheirStopIsHidden_data()
    {
        QTest::addColumn<QStringList>("road");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("focusAfterEachKey");
        const QStringList v22xThenSagem{"Option25", "Option33"};
        QTest::newRow("V22x, then Sagem: Tab enters at My C1")
            << v22xThenSagem << "Tab"
            << QStringList{"Option34", "Option1", "Command1", "Option33", "Option34", "Option1"};
        QTest::newRow("V22x, then Sagem: Shift+Tab enters at My C1")
            << v22xThenSagem << "Shift+Tab"
            << QStringList{"Command1", "Option1", "Option34", "Option33"};
        QTest::newRow("an arrow onto E1000, then Sagem")
            << QStringList{"press Right", "Option33"} << "Tab"
            << QStringList{"Option34", "Option1", "Command1"};
        // Passed by under Sagem, the group is entered at V22x again once it shows.
        QTest::newRow("V22x, Sagem, Shift+Tab past the models, then Motorola")
            << QStringList{"Option25", "Option33", "press Shift+Tab", "Option34"} << "Tab"
            << QStringList{"Command1", "Option25", "Option33"};
        // Once entered, the model that took the focus is the group's stop, as Qt has it.
        QTest::newRow("V22x, Sagem, into My C2-2, then Motorola")
            << QStringList{"Option25",  "Option33",   "press Tab",
                           "press Tab", "press Down", "Option34"}
            << "Tab" << QStringList{"Option2", "Command1", "Option33"};
    }
    void tabReachesTheModelsWhenTheirStopIsHidden()
    {
        QFETCH(QStringList, road);
        QFETCH(QString, key);
        QFETCH(QStringList, focusAfterEachKey);
        const auto press = [this](const QString &name) {
            const QKeySequence sequence(name);
            const QKeyCombination combination = sequence[0];
            QTest::keyClick(m_window->windowHandle(), combination.key(),
                            combination.keyboardModifiers());
        };
        QApplication::setActiveWindow(m_window.get());
        for (const QString &step : road) {
            if (step.startsWith(QLatin1String("press ")))
                press(step.mid(6));
            else
                click(step);
        }
        QStringList walked;
        for (qsizetype n = 0; n < focusAfterEachKey.size(); ++n) {
            press(key);
            const QWidget *focus = QApplication::focusWidget();
            walked << (focus ? focus->objectName() : QStringLiteral("(none)"));
        }
        QCOMPARE(walked, focusAfterEachKey);
    }

    void everyCaptionIsDrawnWholeInItsBox()
    {
        QStringList captions;
        for (const SlotRow &row : ModelTable::rows()) {
            const QString slot = QStringLiteral("Option%1").arg(row.slot);
            captions << slot + '=' + toQString(row.motorola.caption);
            if (row.sagem)
                captions << slot + '=' + toQString(row.sagem->caption);
            if (row.variants) {
                captions << "Command2=" + toQString(row.variants->firstCaption)
                         << "Command3=" + toQString(row.variants->secondCaption);
            }
        }
        captions << "Option33=Sagem"
                 << "Option34=Motorola"
                 << "Command1=Exit"
                 << "Command2=Option 1"
                 << "Command3=Option 2";

        for (const QString &entry : captions) {
            const QString name = entry.section('=', 0, 0);
            auto *button = control<QAbstractButton>(name);
            button->setText(entry.section('=', 1));
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const bool radio = qobject_cast<QRadioButton *>(button);
            const QRect contents = button->style()->subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option,
                button);
            const QFontMetrics metrics = button->fontMetrics();
            const int needed = metrics.horizontalAdvance(button->text());
            QVERIFY2(needed <= contents.intersected(button->rect()).width(),
                     qPrintable(QStringLiteral("%1 needs %2 pixels, has %3")
                                    .arg(entry)
                                    .arg(needed)
                                    .arg(contents.width())));
            QVERIFY2(metrics.height() <= button->height(), qPrintable(entry));
        }
        for (const char *name : {"Label1", "Label2"}) {
            QWidget *label = control(name);
            QVERIFY(label->sizeHint().width() <= label->width());
        }
    }

    // Assistive tools learn a button's kind from its accessible role: the 34 option buttons
    // must read as radio buttons, with their captions and selection.
    void optionButtonsAreRadioButtonsToAssistiveTools()
    {
        click("Option10");
        for (int n = 1; n <= 34; ++n) {
            auto *button = control<QRadioButton>(QStringLiteral("Option%1").arg(n));
            const QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
            QVERIFY(face);
            const QString name = button->objectName();
            QVERIFY2(face->role() == QAccessible::RadioButton, qPrintable(name));
            QCOMPARE(face->text(QAccessible::Name), button->text());
            QVERIFY2(face->state().checkable, qPrintable(name));
            QCOMPARE(bool(face->state().checked), n == 10 || n == 34);
        }
    }

    // Seen through the window's accessible children, as a tool walks them: each picture box is
    // an image named by its index row, and exactly the visible ones are not invisible.
    void pictureBoxesAreImagesNamedByWhatTheyShow_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("shown");
        const QStringList always{"Image3", "Image4"};
        QTest::newRow("as opened")
            << QStringList{}
            << QStringList{"Image1(0)", "Image2(0)", "Image2(4)", "Image2(5)",
                           "Image2(6)", "Image2(7)", "Image2(8)", "Image2(9)"} +
                   always;
        QTest::newRow("V3i - 2") << QStringList{"Option10", "Command3"}
                                 << QStringList{"Image1(22)", "Image2(9)"} + always;
        QTest::newRow("Sagem") << QStringList{"Option33"}
                               << QStringList{"Image1(35)", "Image2(31)"} + always;
    }
    void pictureBoxesAreImagesNamedByWhatTheyShow()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, shown);
        for (const QString &name : clicks)
            click(name);

        QHash<QString, QString> showsOf;
        for (const PictureRow &row : PictureCatalogue::builtIn())
            showsOf.insert(row.owner, row.shows);
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window.get());
        QVERIFY(window);
        QStringList images;
        QStringList showing;
        for (int n = 0; n < window->childCount(); ++n) {
            QAccessibleInterface *child = window->child(n);
            if (child->role() != QAccessible::Graphic)
                continue;
            const QString owner = child->object()->objectName();
            images << owner;
            QCOMPARE(child->text(QAccessible::Name), showsOf.value(owner));
            QVERIFY2(!child->text(QAccessible::Name).isEmpty(), qPrintable(owner));
            if (!child->state().invisible)
                showing << owner;
        }
        QCOMPARE(images.size(), 53 + 49 + 2);
        images.sort();
        QCOMPARE(images.removeDuplicates(), 0);
        showing.sort();
        shown.sort();
        QCOMPARE(showing, shown);
    }

    void brandButtonsAreGroupsOfOne()
    {
        // A click on the selected brand keeps it selected, and selecting one brand never
        // clears the other: the handlers do that themselves.
        click("Option34");
        QCOMPARE(selectedOptions(), QStringList{"Option34"});
        m_window->runtime().setGate(
            [](const Operation &operation) { return operation.kind != Operation::Kind::SetValue; });
        click("Option33");
        QCOMPARE(selectedOptions(), (QStringList{"Option33", "Option34"}));
        QCOMPARE(m_errors.size(), 1);
        QVERIFY(m_errors.first().contains("Option34.Value = False"));
    }

    void clearingAValueRaisesNoClick()
    {
        click("Option5");
        int clicks = 0;
        m_window->runtime().setGate([&clicks](const Operation &operation) {
            clicks += operation.kind == Operation::Kind::ItemLookup;
            return true;
        });
        m_window->runtime().setValue(ControlId::option(5), Truth::False);
        m_window->runtime().setValue(ControlId::option(34), Truth::False);
        QCoreApplication::processEvents();
        QCOMPARE(clicks, 0);
        QCOMPARE(selectedOptions(), QStringList{});
    }

    void roadsOfClicks_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<Expected>("expected");

        const QStringList none;
        const QStringList stored{"A630", "Option 1", "Option 2"};
        const QStringList v3i{"A630", "V3i - 1", "V3i - 2"};
        QTest::newRow("start") << none
                               << Expected{{0},   {0, 4, 5, 6, 7, 8, 9}, true, {"Option34"}, 32,
                                           stored};
        QTest::newRow("V3i") << QStringList{"Option10"}
                             << Expected{{9}, {9}, true, {"Option10", "Option34"}, 32, v3i};
        QTest::newRow("V3i, then V3i - 2")
            << QStringList{"Option10", "Command3"}
            << Expected{{22}, {9}, true, {"Option10", "Option34"}, 32, v3i};
        QTest::newRow("V3i - 2, then V3i - 1 again")
            << QStringList{"Option10", "Command3", "Command2"}
            << Expected{{9}, {9}, true, {"Option10", "Option34"}, 32, v3i};
        QTest::newRow("E1070, second variant")
            << QStringList{"Option26", "Command3"}
            << Expected{
                   {29}, {26}, true, {"Option26", "Option34"}, 32, {"A630", "E1070-1", "E1070-2"}};
        QTest::newRow("Sagem") << QStringList{"Option33"}
                               << Expected{{35},         {31}, false,
                                           {"Option33"}, 18,   {"My C1", "Option 1", "Option 2"}};
        QTest::newRow("Sagem, then Motorola")
            << QStringList{"Option33", "Option34"}
            << Expected{{1}, {1}, false, {"Option34"}, 32, stored};
        QTest::newRow("Sagem, then My C5-2 in the L7 slot")
            << QStringList{"Option33", "Option7"}
            << Expected{{41},  {37},
                        false, {"Option7", "Option33"},
                        18,    {"My C1", "Option 1", "Option 2"}};
        QTest::newRow("V22x hidden under Sagem stays selected")
            << QStringList{"Option25", "Option33"}
            << Expected{{35},  {31},
                        false, {"Option25", "Option33"},
                        18,    {"My C1", "Option 1", "Option 2"}};
        QTest::newRow("V22x comes back under Motorola, still selected")
            << QStringList{"Option25", "Option33", "Option34"}
            << Expected{{1}, {1}, false, {"Option25", "Option34"}, 32, stored};
        QTest::newRow("V3r shares the V3 photo")
            << QStringList{"Option29"}
            << Expected{{31}, {8}, false, {"Option29", "Option34"}, 32, stored};
        QTest::newRow("V3x and E770 cross their boards")
            << QStringList{"Option24", "Option23"}
            << Expected{{24}, {22}, false, {"Option23", "Option34"}, 32, stored};
        QTest::newRow("A1000") << QStringList{"Option27"}
                               << Expected{{26}, {24}, false, {"Option27", "Option34"}, 32, stored};
        QTest::newRow("a variant button with no two-variant model selected")
            << QStringList{"Command2"} << Expected{{}, {}, false, {"Option34"}, 32, stored};
        QTest::newRow("hidden variant buttons keep the last model's captions")
            << QStringList{"Option7", "Option10", "Option8"}
            << Expected{{7}, {7}, false, {"Option8", "Option34"}, 32, v3i};
        QTest::newRow("a brand switch hides the variant buttons for good")
            << QStringList{"Option10", "Option33", "Option34"}
            << Expected{{1}, {1}, false, {"Option10", "Option34"}, 32, v3i};
        QTest::newRow("the selected brand clicked again shows its pair")
            << QStringList{"Option33", "Option33"}
            << Expected{{35}, {31}, false, {"Option33"}, 18, {"My C1", "Option 1", "Option 2"}};
        QTest::newRow("the selected slot clicked again after a switch shows its pictures")
            << QStringList{"Option10", "Option33", "Option34", "Option10"}
            << Expected{{9}, {9}, true, {"Option10", "Option34"}, 32, v3i};
    }
    void roadsOfClicks()
    {
        QFETCH(QStringList, clicks);
        QFETCH(Expected, expected);

        for (const QString &name : clicks)
            click(name);

        QCOMPARE(visibleItems(ControlFamily::Image1, 53), expected.boards);
        QCOMPARE(visibleItems(ControlFamily::Image2, 49), expected.phones);
        QCOMPARE(control("Command2")->isVisibleTo(m_window.get()), expected.variantButtons);
        QCOMPARE(control("Command3")->isVisibleTo(m_window.get()), expected.variantButtons);
        QCOMPARE(selectedOptions(), expected.selected);
        int visibleSlots = 0;
        for (int slot = 1; slot <= 32; ++slot)
            visibleSlots +=
                control(QStringLiteral("Option%1").arg(slot))->isVisibleTo(m_window.get());
        QCOMPARE(visibleSlots, expected.visibleSlots);
        QCOMPARE((QStringList{control<QAbstractButton>("Option1")->text(),
                              control<QAbstractButton>("Command2")->text(),
                              control<QAbstractButton>("Command3")->text()}),
                 expected.captions);
        QVERIFY(control("Image3")->isVisibleTo(m_window.get()));
        QVERIFY(control("Image4")->isVisibleTo(m_window.get()));
        QVERIFY(m_errors.isEmpty());
    }

    void exitAsksTheRuntimeToEnd()
    {
        click("Option10");
        click("Command1");
        QCOMPARE(m_endRequests, 1);
        QCOMPARE(visibleItems(ControlFamily::Image1, 53), QList<int>{9}); // nothing reset
    }

    // An Exit click and a model click that arrive together, as they do while a handler runs:
    // the event loop delivers both in one pass before it returns, but the model's handler must
    // not run.
    void noHandlerRunsAfterExit()
    {
        QStringList operations;
        m_window->runtime().setGate([&operations](const Operation &operation) {
            operations << operation.text();
            return true;
        });
        m_window->setEndRoutine([this] {
            ++m_endRequests;
            QCoreApplication::exit(0);
        });
        for (const QString &name : {QStringLiteral("Command1"), QStringLiteral("Option10")})
            QMetaObject::invokeMethod(
                this, [this, name] { click(name); }, Qt::QueuedConnection);
        QEventLoop loop;
        QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
        QCOMPARE(loop.exec(), 0);
        // Whatever is still queued reaches no handler either.
        QCoreApplication::processEvents();

        QCOMPARE(m_endRequests, 1);
        QCOMPARE(operations, QStringList{});
        QCOMPARE(visibleItems(ControlFamily::Image1, 53), QList<int>{0});
        QVERIFY(control("Command2")->isVisibleTo(m_window.get()));
    }

    void aFailingOperationIsReportedAndTheWindowGoesOn()
    {
        int operations = 0;
        // The reset's 118th operation hides phone photo 5.
        m_window->runtime().setGate(
            [&operations](const Operation &) { return ++operations != 118; });
        click("Option10");
        QCOMPARE(m_errors.size(), 1);
        QVERIFY2(m_errors.first().contains("Image2(5).Visible = False"),
                 qPrintable(m_errors.first()));
        // What came before the failure is done, what comes after it is not.
        QCOMPARE(visibleItems(ControlFamily::Image1, 53), QList<int>{});
        QCOMPARE(visibleItems(ControlFamily::Image2, 49), (QList<int>{5, 6, 7, 8, 9}));
        QVERIFY(control("Command2")->isVisibleTo(m_window.get()));
        m_window->runtime().setGate({});
        click("Option9");
        QCOMPARE(visibleItems(ControlFamily::Image1, 53), QList<int>{8});
        QCOMPARE(m_errors.size(), 1);
    }
};

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
