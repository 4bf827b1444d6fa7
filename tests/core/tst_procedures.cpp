// SPDX-License-Identifier: MIT
// The form runtime layer and the four shared procedures, observed through the recorded
// operation sequence.
#include "expected.h"
#include "procedures.h"
#include "recordingform.h"
#include "runtimeerror.h"

#include <QTest>

using namespace brelloq;

class ProceduresTest : public QObject
{
    Q_OBJECT

private slots:
    void valueReadsMinusOneForSelectedAndZeroOtherwise()
    {
        RecordingForm f;
        QCOMPARE(int(f.form.Option(34).value()), -1);
        QCOMPARE(int(f.form.Option(33).value()), 0);
        f.form.Option(34).setValue(Truth::False);
        QCOMPARE(int(f.form.Option(34).value()), 0);
    }

    void missingItemOrWrongKindFails_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("Image1 has no item 53") << 0;
        QTest::newRow("Image2 has no item 49") << 1;
        QTest::newRow("a command button has no Value") << 2;
    }
    void missingItemOrWrongKindFails()
    {
        QFETCH(int, which);
        RecordingForm f;
        const std::function<void()> calls[] = {
            [&] { f.form.Image1(53); },
            [&] { f.form.Image2(49); },
            [&] {
                f.form.Command(2);
                f.runtime.value(ControlId::command(2));
            },
        };
        QVERIFY_THROWS_EXCEPTION(RuntimeError, calls[which]());
    }

    void resetMakesItsSetsInOrderWhateverWasVisible()
    {
        for (bool alreadyHidden : {false, true}) {
            RecordingForm f;
            if (alreadyHidden)
                HideAllPictures(f.form);
            f.operations.clear();
            const FakeControls before = f.controls;

            HideAllPictures(f.form);

            QCOMPARE(f.texts(), expected::reset());
            QVERIFY(f.controls.visible("Image1(").isEmpty() &&
                    f.controls.visible("Image2(").isEmpty());
            QVERIFY(!f.controls["Command2"].visible && !f.controls["Command3"].visible);
            // Nothing but the pictures and the variant buttons is touched.
            for (const char *name : {"Image3", "Image4", "Option1", "Option34", "Command1"})
                QCOMPARE(f.controls[name], before.all()[name]);
        }
    }

    void firstResetHidesTheStoredView()
    {
        RecordingForm f;
        QCOMPARE(f.controls.visible("Image1("), QStringList{"Image1(0)"});
        QCOMPARE(f.controls.visible("Image2(").size(), 7);
        HideAllPictures(f.form);
        QVERIFY(f.controls.visible("Image1(").isEmpty());
        QVERIFY(f.controls.visible("Image2(").isEmpty());
        QVERIFY(f.controls["Image3"].visible && f.controls["Image4"].visible);
    }

    void showModelOptionsFollowsBothBrandButtons_data()
    {
        QTest::addColumn<bool>("sagem");
        QTest::addColumn<bool>("motorola");
        QTest::addColumn<QStringList>("sets");
        QTest::addColumn<bool>("rightColumnVisible");

        const QStringList sagemBlock =
            expected::slotsVisible(1, 18, true) + expected::slotsVisible(19, 32, false);
        const QStringList motorolaBlock = expected::slotsVisible(1, 32, true);
        QTest::newRow("Sagem only") << true << false << sagemBlock << false;
        QTest::newRow("Motorola only") << false << true << motorolaBlock << true;
        QTest::newRow("both: Sagem block, then Motorola block")
            << true << true << sagemBlock + motorolaBlock << true;
        QTest::newRow("neither") << false << false << QStringList{} << true;
    }
    void showModelOptionsFollowsBothBrandButtons()
    {
        QFETCH(bool, sagem);
        QFETCH(bool, motorola);
        QFETCH(QStringList, sets);
        QFETCH(bool, rightColumnVisible);

        RecordingForm f;
        f.controls["Option33"].selected = sagem;
        f.controls["Option34"].selected = motorola;
        f.controls["Option25"].selected = true;
        for (int slot = 1; slot <= 32; ++slot)
            f.controls[QStringLiteral("Option%1").arg(slot)].visible = slot < 25;

        ShowModelOptions(f.form);

        QStringList reads = f.texts();
        QCOMPARE(reads.takeFirst(), QStringLiteral("Option33.Value?"));
        const int motorolaRead = reads.indexOf("Option34.Value?");
        QCOMPARE(motorolaRead, sagem ? 32 : 0);
        reads.removeAt(motorolaRead);
        QCOMPARE(reads, sets);

        if (sets.isEmpty()) {
            // Nothing set: the slots keep whatever they had.
            QVERIFY(f.controls["Option24"].visible && !f.controls["Option25"].visible);
        } else {
            QVERIFY(f.controls["Option18"].visible);
            QCOMPARE(f.controls["Option19"].visible, rightColumnVisible);
            QCOMPARE(f.controls["Option32"].visible, rightColumnVisible);
        }
        QVERIFY(f.controls["Option25"].selected);
        QVERIFY(f.controls["Command2"].visible); // not a model slot
    }

    void captionProceduresRelabelSlotsOneToEighteen()
    {
        RecordingForm f;
        f.controls.select("Option33");
        f.controls["Option34"].selected = false;
        f.controls.select("Option5");

        ApplySagemCaptions(f.form);
        QCOMPARE(f.texts().mid(34), expected::captions(expected::sagemCaptions));
        QCOMPARE(f.controls["Option5"].caption, QStringLiteral("My C3, C3b"));
        QVERIFY(f.controls["Option5"].selected);
        QCOMPARE(f.controls["Option19"].caption, QStringLiteral("E1000"));
        QVERIFY(!f.controls["Option19"].visible);

        f.operations.clear();
        f.controls["Option34"].selected = true; // both read selected, as on a switch back
        ApplyMotorolaCaptions(f.form);
        QCOMPARE(f.texts().mid(66), expected::captions(expected::motorolaCaptions));
        // Back to the stored captions, character for character.
        QCOMPARE(f.controls, [] {
            FakeControls stored;
            stored.select("Option33");
            stored.select("Option5");
            return stored;
        }());
    }

    void aRefusedOperationStopsTheProcedureThereAndUndoesNothing()
    {
        RecordingForm reference;
        HideAllPictures(reference.form);
        const int count = int(reference.operations.size());

        for (int failAt = 1; failAt <= count; ++failAt) {
            RecordingForm f;
            f.failAt = failAt;
            QVERIFY_THROWS_EXCEPTION(RuntimeError, HideAllPictures(f.form));
            QCOMPARE(int(f.operations.size()), failAt - 1);

            FakeControls replayed;
            for (int n = 0; n < failAt - 1; ++n)
                replayed.apply(reference.operations[std::size_t(n)]);
            QVERIFY2(f.controls == replayed, qPrintable(QString::number(failAt)));
        }
    }

    void aFailedCaptionSetLeavesLaterSlotsAsTheyWere()
    {
        RecordingForm f;
        f.controls["Option33"].selected = true;
        f.controls["Option34"].selected = false;
        f.failAt = 34 + 5; // two reads, 32 visibility sets, then the fifth caption
        QVERIFY_THROWS_EXCEPTION(RuntimeError, ApplySagemCaptions(f.form));
        QCOMPARE(f.controls["Option4"].caption, QStringLiteral("My C3-2, C4-2"));
        QCOMPARE(f.controls["Option5"].caption, QStringLiteral("E398, E1"));
        QCOMPARE(f.controls["Option18"].caption, QStringLiteral("V980"));
    }
};

QTEST_GUILESS_MAIN(ProceduresTest)
#include "tst_procedures.moc"
