// SPDX-License-Identifier: MIT
// The click handlers, observed through the recorded operation sequence over fake controls.
#include "clickhandlers.h"
#include "expected.h"
#include "recordingform.h"
#include "runtimeerror.h"

#include <QTest>

using namespace brelloq;

namespace {

enum class Brand
{
    Motorola,
    Sagem,
    Both,
    Neither
};

void selectBrand(FakeControls &controls, Brand brand)
{
    controls["Option34"].selected = brand == Brand::Motorola || brand == Brand::Both;
    controls["Option33"].selected = brand == Brand::Sagem || brand == Brand::Both;
}

QStringList variantButtons(const QString &first, const QString &second)
{
    return {"Command2.Visible = True", "Command3.Visible = True",
            QStringLiteral("Command2.Caption = \"%1\"").arg(first),
            QStringLiteral("Command3.Caption = \"%1\"").arg(second)};
}

const QStringList bothVariantButtonsShown{"Command2.Visible = True", "Command3.Visible = True"};

} // namespace

Q_DECLARE_METATYPE(Brand)

class HandlersTest : public QObject
{
    Q_OBJECT

private slots:
    void modelSlotTestsTheBrandsAndShowsItsRow_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<Brand>("brand");
        QTest::addColumn<QStringList>("afterReset");

        const QString motorola = "Option34.Value?";
        const QString sagem = "Option33.Value?";
        QTest::newRow("A630 under Motorola")
            << 1 << Brand::Motorola
            << QStringList{motorola} + expected::show(0, 0) + QStringList{sagem};
        QTest::newRow("My C1 under Sagem")
            << 1 << Brand::Sagem << QStringList{motorola, sagem} + expected::show(35, 31);
        QTest::newRow("both brands read selected: both pairs, Motorola first")
            << 18 << Brand::Both
            << QStringList{motorola} + expected::show(17, 17) + QStringList{sagem} +
                   expected::show(52, 48);
        QTest::newRow("neither brand") << 3 << Brand::Neither << QStringList{motorola, sagem};
        QTest::newRow("L7 runs the variant step before the Sagem test")
            << 7 << Brand::Motorola
            << QStringList{motorola} + expected::show(6, 6) + variantButtons("L7 - 1", "L7 - 2") +
                   QStringList{sagem};
        QTest::newRow("V3i under Sagem shows no variant buttons")
            << 10 << Brand::Sagem << QStringList{motorola, sagem} + expected::show(44, 40);
        QTest::newRow("E1070 is Motorola-only and has no Sagem test")
            << 26 << Brand::Motorola
            << QStringList{motorola} + expected::show(28, 26) +
                   variantButtons("E1070-1", "E1070-2");
        QTest::newRow("a Motorola-only slot under Sagem shows nothing")
            << 26 << Brand::Sagem << QStringList{motorola};
        QTest::newRow("V3r shares the V3 phone photo")
            << 29 << Brand::Motorola << QStringList{motorola} + expected::show(31, 8);
        QTest::newRow("V3x shows board 24")
            << 23 << Brand::Motorola << QStringList{motorola} + expected::show(24, 22);
        QTest::newRow("E770 shows board 23")
            << 24 << Brand::Motorola << QStringList{motorola} + expected::show(23, 23);
        QTest::newRow("V22x shows board 27 and phone 25")
            << 25 << Brand::Motorola << QStringList{motorola} + expected::show(27, 25);
        QTest::newRow("A1000 shows board 26 and phone 24")
            << 27 << Brand::Motorola << QStringList{motorola} + expected::show(26, 24);
    }
    void modelSlotTestsTheBrandsAndShowsItsRow()
    {
        QFETCH(int, slot);
        QFETCH(Brand, brand);
        QFETCH(QStringList, afterReset);

        RecordingForm f;
        selectBrand(f.controls, brand);
        Option_Click(f.form, slot);

        QCOMPARE(f.texts(), expected::reset() + afterReset);
    }

    void everyModelSlotShowsExactlyItsOwnPair()
    {
        // Boards and phones of slots 1 to 32 under Motorola, and of 1 to 18 under Sagem.
        const int motorola[32][2] = {
            {0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},
            {8, 8},   {9, 9},   {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}, {15, 15},
            {16, 16}, {17, 17}, {18, 18}, {19, 19}, {20, 20}, {21, 21}, {24, 22}, {23, 23},
            {27, 25}, {28, 26}, {26, 24}, {30, 27}, {31, 8},  {32, 28}, {33, 29}, {34, 30}};
        for (int slot = 1; slot <= 32; ++slot) {
            for (Brand brand : {Brand::Motorola, Brand::Sagem}) {
                RecordingForm f;
                selectBrand(f.controls, brand);
                // Whatever an earlier handler showed is gone afterwards.
                f.controls["Image1(22)"].visible = true;
                Option_Click(f.form, slot);

                QStringList boards;
                QStringList phones;
                if (brand == Brand::Motorola) {
                    boards << QStringLiteral("Image1(%1)").arg(motorola[slot - 1][0]);
                    phones << QStringLiteral("Image2(%1)").arg(motorola[slot - 1][1]);
                } else if (slot <= 18) {
                    boards << QStringLiteral("Image1(%1)").arg(slot + 34);
                    phones << QStringLiteral("Image2(%1)").arg(slot + 30);
                }
                QCOMPARE(f.controls.visible("Image1("), boards);
                QCOMPARE(f.controls.visible("Image2("), phones);
                const bool variants =
                    brand == Brand::Motorola && (slot == 7 || slot == 10 || slot == 26);
                QCOMPARE(f.controls["Command2"].visible, variants);
                QCOMPARE(f.controls["Command3"].visible, variants);
            }
        }
    }

    void sagemButtonClearsMotorolaBeforeItsCaptions()
    {
        RecordingForm f;
        f.controls.select("Option33");
        Option33_Click(f.form);

        const QStringList sequence =
            expected::reset() + expected::show(35, 31) +
            QStringList{"Option34.Value = False", "Option33.Value?"} +
            expected::slotsVisible(1, 18, true) + expected::slotsVisible(19, 32, false) +
            QStringList{"Option34.Value?"} + expected::captions(expected::sagemCaptions);
        QCOMPARE(f.texts(), sequence);
        QVERIFY(!f.controls["Option34"].selected);
    }

    void motorolaButtonRunsItsCaptionsWhileSagemStillReadsSelected()
    {
        RecordingForm f;
        selectBrand(f.controls, Brand::Sagem);
        f.controls.select("Option34"); // the runtime selects the clicked button first
        Option34_Click(f.form);

        const QStringList sequence =
            expected::reset() + QStringList{"Option33.Value?"} +
            expected::slotsVisible(1, 18, true) + expected::slotsVisible(19, 32, false) +
            QStringList{"Option34.Value?"} + expected::slotsVisible(1, 32, true) +
            expected::captions(expected::motorolaCaptions) + expected::show(1, 1) +
            QStringList{"Option33.Value = False"};
        QCOMPARE(f.texts(), sequence);
        QVERIFY(!f.controls["Option33"].selected);
        QCOMPARE(f.controls.visible("Option").size(), 34);
    }

    void variantButtonsTestV3iThenL7ThenE1070_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("afterReset");

        const QString v3i = "Option10.Value?";
        const QString l7 = "Option7.Value?";
        const QString e1070 = "Option26.Value?";
        QTest::newRow("first variant of V3i")
            << 2 << QStringList{"Option10"}
            << QStringList{v3i} + expected::show(9, 9) + bothVariantButtonsShown +
                   QStringList{l7, e1070};
        QTest::newRow("second variant of V3i")
            << 3 << QStringList{"Option10"}
            << QStringList{v3i} + expected::show(22, 9) + bothVariantButtonsShown +
                   QStringList{l7, e1070};
        QTest::newRow("second variant of L7") << 3 << QStringList{"Option7"}
                                              << QStringList{v3i, l7} + expected::show(25, 6) +
                                                     bothVariantButtonsShown + QStringList{e1070};
        QTest::newRow("second variant of E1070")
            << 3 << QStringList{"Option26"}
            << QStringList{v3i, l7, e1070} + expected::show(29, 26) + bothVariantButtonsShown;
        QTest::newRow("no two-variant slot selected: the view stays empty")
            << 2 << QStringList{"Option5"} << QStringList{v3i, l7, e1070};
        QTest::newRow("two selected at once: each passing test shows its pair")
            << 2 << QStringList{"Option10", "Option26"}
            << QStringList{v3i} + expected::show(9, 9) + bothVariantButtonsShown +
                   QStringList{l7, e1070} + expected::show(28, 26) + bothVariantButtonsShown;
    }
    void variantButtonsTestV3iThenL7ThenE1070()
    {
        QFETCH(int, command);
        QFETCH(QStringList, selected);
        QFETCH(QStringList, afterReset);

        RecordingForm f;
        for (const QString &option : selected)
            f.controls[option].selected = true;
        f.controls["Command2"].caption = "V3i - 1";
        (command == 2 ? Command2_Click : Command3_Click)(f.form);

        QCOMPARE(f.texts(), expected::reset() + afterReset);
        QCOMPARE(f.controls["Command2"].caption, QStringLiteral("V3i - 1"));
    }

    void exitEndsTheProgramAndTouchesNothing()
    {
        RecordingForm f;
        int endRoutineRuns = 0;
        f.runtime.setEndRoutine([&endRoutineRuns] { ++endRoutineRuns; });
        const FakeControls before = f.controls;
        QVERIFY(!f.runtime.hasEnded());
        Command1_Click(f.form);
        QVERIFY(f.operations.empty());
        QVERIFY(f.runtime.hasEnded());
        QCOMPARE(endRoutineRuns, 1);
        QCOMPARE(f.controls.all(), before.all());
    }

    // A failure at any step of a handler leaves exactly the steps before it done.
    void aFailureStopsTheHandlerAtThatStep_data()
    {
        QTest::addColumn<int>("handler");
        QTest::newRow("Sagem from Motorola") << 33;
        QTest::newRow("Motorola from Sagem") << 34;
        QTest::newRow("V3i under Motorola") << 10;
        QTest::newRow("second variant of L7") << 3;
    }
    void aFailureStopsTheHandlerAtThatStep()
    {
        QFETCH(int, handler);
        const auto prepare = [handler](FakeControls &controls) {
            switch (handler) {
            case 33:
                controls.select("Option33");
                break;
            case 34:
                selectBrand(controls, Brand::Sagem);
                controls.select("Option34");
                break;
            case 3:
                controls.select("Option7");
                break;
            }
        };
        const auto run = [handler](Form &form) {
            switch (handler) {
            case 33:
                return Option33_Click(form);
            case 34:
                return Option34_Click(form);
            case 3:
                return Command3_Click(form);
            default:
                return Option_Click(form, handler);
            }
        };

        RecordingForm reference;
        prepare(reference.controls);
        run(reference.form);
        const int count = int(reference.operations.size());

        for (int failAt = 1; failAt <= count; ++failAt) {
            RecordingForm f;
            prepare(f.controls);
            f.failAt = failAt;
            QVERIFY_THROWS_EXCEPTION(RuntimeError, run(f.form));

            FakeControls replayed;
            prepare(replayed);
            for (int n = 0; n < failAt - 1; ++n)
                replayed.apply(reference.operations[std::size_t(n)]);
            QVERIFY2(f.controls == replayed,
                     qPrintable(QStringLiteral("failing operation %1: %2")
                                    .arg(failAt)
                                    .arg(reference.operations[std::size_t(failAt - 1)].text())));
        }
        // A brand handler stopped before its clearing step leaves both brand buttons selected.
        if (handler == 34) {
            RecordingForm f;
            prepare(f.controls);
            f.failAt = count;
            QVERIFY_THROWS_EXCEPTION(RuntimeError, run(f.form));
            QVERIFY(f.controls["Option33"].selected && f.controls["Option34"].selected);
        }
    }
};

QTEST_GUILESS_MAIN(HandlersTest)
#include "tst_handlers.moc"
