// SPDX-License-Identifier: MIT
// The click handlers, observed through the recorded operation sequence over fake controls.
#include "clickhandlers.h"
#include "expectedoperations.h"
#include "failurereplay.h"
#include "recordingform.h"
#include "runtimeerror.h"

#include <QTest>
#include <functional>

using namespace brelloq;

namespace {

// Which of the two brand buttons read selected when a handler starts. Both and Neither are
// included because the handlers test the two buttons separately.
enum class Brand
{
    Motorola,
    Sagem,
    Both,
    Neither
};

// Writes both flags directly, so whatever the layout or an earlier step selected is overwritten.
void selectBrand(FakeControls &controls, Brand brand)
{
    controls["Option34"].selected = brand == Brand::Motorola || brand == Brand::Both;
    controls["Option33"].selected = brand == Brand::Sagem || brand == Brand::Both;
}

// The variant buttons' own handlers show the pair again but set no captions, hence a list without
// them.
const QStringList bothVariantButtonsShown{"Command2.Visible = True", "Command3.Visible = True"};

// The variant step of a two-variant slot under Motorola: both buttons shown and captioned.
QStringList variantButtons(int slot)
{
    const expected::Variants &variants = *expected::slot(slot).variants;
    return bothVariantButtonsShown +
           QStringList{QStringLiteral("Command2.Caption = \"%1\"").arg(variants.firstCaption),
                       QStringLiteral("Command3.Caption = \"%1\"").arg(variants.secondCaption)};
}

QStringList showMotorola(int slot)
{
    return expected::show(expected::slot(slot).motorola.pictures);
}

QStringList showSagem(int slot)
{
    return expected::show(expected::slot(slot).sagem->pictures);
}

QStringList showVariant(int slot, bool second)
{
    const expected::Pair first = expected::slot(slot).motorola.pictures;
    return expected::show(second ? expected::slot(slot).variants->secondBoard : first.board,
                          first.phone);
}

// A handler and the state of the controls it is clicked from.
struct HandlerCase
{
    std::function<void(FakeControls &)> prepare;
    std::function<void(Form &)> run;
};

const HandlerCase sagemFromMotorola{[](FakeControls &controls) { controls.select("Option33"); },
                                    Option33_Click};
const HandlerCase motorolaFromSagem{[](FakeControls &controls) {
                                        selectBrand(controls, Brand::Sagem);
                                        controls.select("Option34");
                                    },
                                    Option34_Click};

} // namespace

Q_DECLARE_METATYPE(Brand)
Q_DECLARE_METATYPE(HandlerCase)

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
            << 1 << Brand::Motorola << QStringList{motorola} + showMotorola(1) + QStringList{sagem};
        QTest::newRow("My C1 under Sagem")
            << 1 << Brand::Sagem << QStringList{motorola, sagem} + showSagem(1);
        QTest::newRow("both brands read selected: both pairs, Motorola first")
            << 18 << Brand::Both
            << QStringList{motorola} + showMotorola(18) + QStringList{sagem} + showSagem(18);
        QTest::newRow("neither brand") << 3 << Brand::Neither << QStringList{motorola, sagem};
        QTest::newRow("L7 runs the variant step before the Sagem test")
            << 7 << Brand::Motorola
            << QStringList{motorola} + showMotorola(7) + variantButtons(7) + QStringList{sagem};
        QTest::newRow("V3i under Sagem shows no variant buttons")
            << 10 << Brand::Sagem << QStringList{motorola, sagem} + showSagem(10);
        QTest::newRow("E1070 is Motorola-only and has no Sagem test")
            << 26 << Brand::Motorola
            << QStringList{motorola} + showMotorola(26) + variantButtons(26);
        QTest::newRow("a Motorola-only slot under Sagem shows nothing")
            << 26 << Brand::Sagem << QStringList{motorola};
        for (const auto &[name, slot] : {std::pair{"V3r shares the V3 phone photo", 29},
                                         {"V3x shows board 24", 23},
                                         {"E770 shows board 23", 24},
                                         {"V22x shows board 27 and phone 25", 25},
                                         {"A1000 shows board 26 and phone 24", 27}})
            QTest::newRow(name) << slot << Brand::Motorola
                                << QStringList{motorola} + showMotorola(slot);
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
        for (int slot = 1; slot <= expected::slotCount; ++slot) {
            for (Brand brand : {Brand::Motorola, Brand::Sagem}) {
                RecordingForm f;
                selectBrand(f.controls, brand);
                // Whatever an earlier handler showed is gone afterwards.
                f.controls["Image1(22)"].visible = true;
                Option_Click(f.form, slot);

                const expected::Slot &row = expected::slot(slot);
                QStringList boards;
                QStringList phones;
                const std::optional<expected::BrandModel> shown =
                    brand == Brand::Motorola ? row.motorola : row.sagem;
                if (shown) {
                    boards << QStringLiteral("Image1(%1)").arg(shown->pictures.board);
                    phones << QStringLiteral("Image2(%1)").arg(shown->pictures.phone);
                }
                QCOMPARE(f.controls.visible("Image1("), boards);
                QCOMPARE(f.controls.visible("Image2("), phones);
                const bool variants = brand == Brand::Motorola && row.variants;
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

        const QStringList sequence = expected::reset() + expected::show(expected::sagemBrandPair) +
                                     QStringList{"Option34.Value = False"} +
                                     expected::slotList(true, false) +
                                     expected::captions(expected::sagemCaptions());
        QCOMPARE(f.texts(), sequence);
        QVERIFY(!f.controls["Option34"].selected);
    }

    void motorolaButtonRunsItsCaptionsWhileSagemStillReadsSelected()
    {
        RecordingForm f;
        selectBrand(f.controls, Brand::Sagem);
        f.controls.select("Option34"); // the runtime selects the clicked button first
        Option34_Click(f.form);

        const QStringList sequence = expected::reset() + expected::slotList(true, true) +
                                     expected::captions(expected::motorolaCaptions()) +
                                     expected::show(expected::motorolaBrandPair) +
                                     QStringList{"Option33.Value = False"};
        QCOMPARE(f.texts(), sequence);
        QVERIFY(!f.controls["Option33"].selected);
        QCOMPARE(f.controls.visible("Option").size(), expected::slotCount + 2); // and both brands
    }

    void variantButtonsTestV3iThenL7ThenE1070_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("afterReset");

        // The slots in the order the variant buttons test them.
        const QList<expected::Variants> &order = expected::variantsInTestOrder();
        const QString v3i = QStringLiteral("Option%1.Value?").arg(order[0].slot);
        const QString l7 = QStringLiteral("Option%1.Value?").arg(order[1].slot);
        const QString e1070 = QStringLiteral("Option%1.Value?").arg(order[2].slot);
        QTest::newRow("first variant of V3i")
            << 2 << QStringList{"Option10"}
            << QStringList{v3i} + showVariant(10, false) + bothVariantButtonsShown +
                   QStringList{l7, e1070};
        QTest::newRow("second variant of V3i")
            << 3 << QStringList{"Option10"}
            << QStringList{v3i} + showVariant(10, true) + bothVariantButtonsShown +
                   QStringList{l7, e1070};
        QTest::newRow("second variant of L7") << 3 << QStringList{"Option7"}
                                              << QStringList{v3i, l7} + showVariant(7, true) +
                                                     bothVariantButtonsShown + QStringList{e1070};
        QTest::newRow("second variant of E1070")
            << 3 << QStringList{"Option26"}
            << QStringList{v3i, l7, e1070} + showVariant(26, true) + bothVariantButtonsShown;
        QTest::newRow("no two-variant slot selected: the view stays empty")
            << 2 << QStringList{"Option5"} << QStringList{v3i, l7, e1070};
        QTest::newRow("two selected at once: each passing test shows its pair")
            << 2 << QStringList{"Option10", "Option26"}
            << QStringList{v3i} + showVariant(10, false) + bothVariantButtonsShown +
                   QStringList{l7, e1070} + showVariant(26, false) + bothVariantButtonsShown;
    }
    void variantButtonsTestV3iThenL7ThenE1070()
    {
        QFETCH(int, command);
        QFETCH(QStringList, selected);
        QFETCH(QStringList, afterReset);

        RecordingForm f;
        for (const QString &option : selected)
            f.controls[option].selected = true;
        const QString shownCaption = expected::slot(10).variants->firstCaption;
        f.controls["Command2"].caption = shownCaption;
        (command == 2 ? Command2_Click : Command3_Click)(f.form);

        QCOMPARE(f.texts(), expected::reset() + afterReset);
        QCOMPARE(f.controls["Command2"].caption, shownCaption);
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
        QTest::addColumn<HandlerCase>("handler");
        QTest::newRow("Sagem from Motorola") << sagemFromMotorola;
        QTest::newRow("Motorola from Sagem") << motorolaFromSagem;
        QTest::newRow("V3i under Motorola")
            << HandlerCase{[](FakeControls &) {}, [](Form &form) { Option_Click(form, 10); }};
        QTest::newRow("second variant of L7") << HandlerCase{
            [](FakeControls &controls) { controls.select("Option7"); }, Command3_Click};
    }
    void aFailureStopsTheHandlerAtThatStep()
    {
        QFETCH(HandlerCase, handler);
        checkEveryFailurePoint(handler.prepare, handler.run);
    }

    void aBrandSwitchStoppedBeforeItsClearingStepLeavesBothBrandsSelected()
    {
        RecordingForm reference;
        motorolaFromSagem.prepare(reference.controls);
        motorolaFromSagem.run(reference.form);
        const int clearing = int(reference.texts().indexOf("Option33.Value = False"));
        QVERIFY(clearing >= 0);

        RecordingForm f;
        motorolaFromSagem.prepare(f.controls);
        f.failAt = clearing + 1;
        QVERIFY_THROWS_EXCEPTION(RuntimeError, motorolaFromSagem.run(f.form));
        QVERIFY(f.controls["Option33"].selected && f.controls["Option34"].selected);
    }
};

// The handlers work on fake controls, so the test needs no GUI application and no display.
QTEST_GUILESS_MAIN(HandlersTest)
#include "tst_handlers.moc"
