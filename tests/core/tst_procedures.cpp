// SPDX-License-Identifier: MIT
// The form runtime layer and the four shared procedures, observed through the recorded
// operation sequence.
#include "expectedoperations.h"
#include "failurereplay.h"
#include "procedures.h"
#include "recordingform.h"
#include "runtimeerror.h"

#include <QTest>
#include <functional>

using namespace brelloq;

using Call = std::function<void(RecordingForm &)>;
// Qt Test keeps data columns as QVariant, so addColumn and QFETCH below need std::function
// registered as a metatype.
Q_DECLARE_METATYPE(Call)

class ProceduresTest : public QObject
{
    Q_OBJECT

private slots:
    // Starts from the stored selection, Option34 selected and Option33 not. The casts to int pin
    // the number itself: a selected button reads -1, not 1, and a value set through the form is
    // the one read back.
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
        QTest::addColumn<Call>("call");
        // Items are numbered from 0, so the count doubles as the first index past the end: with 53
        // boards the last one is Image1(52).
        QTest::newRow("Image1 has no item 53")
            << Call([](RecordingForm &f) { f.form.Image1(expected::boardCount); });
        QTest::newRow("Image2 has no item 49")
            << Call([](RecordingForm &f) { f.form.Image2(expected::phoneCount); });
        QTest::newRow("a command button has no Value") << Call([](RecordingForm &f) {
            f.form.Command(2);
            f.runtime.value(ControlId::command(2));
        });
    }
    void missingItemOrWrongKindFails()
    {
        QFETCH(Call, call);
        RecordingForm f;
        QVERIFY_THROWS_EXCEPTION(RuntimeError, call(f));
    }

    void resetMakesItsSetsInOrderWhateverWasVisible()
    {
        // The second pass resets a form that is already hidden. The same list of operations is
        // expected both times, so HideAllPictures must set every picture again and not skip those
        // that are hidden.
        for (bool alreadyHidden : {false, true}) {
            RecordingForm f;
            if (alreadyHidden)
                HideAllPictures(f.form);
            // Drops what the preparing reset recorded, so that texts() holds the measured call
            // alone. The copy of the controls must be taken after that reset and before the next
            // one, as it is the baseline for the controls that should not change.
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
        // The stored view is checked first: without visible pictures at the start, the empty lists
        // after the reset would prove nothing.
        RecordingForm f;
        QCOMPARE(f.controls.visible("Image1("), QStringList{"Image1(0)"});
        QCOMPARE(f.controls.visible("Image2(").size(), expected::openingPhones().size());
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

        const QStringList sagemBlock = expected::sagemSlotBlock();
        const QStringList motorolaBlock = expected::motorolaSlotBlock();
        QTest::newRow("Sagem only") << true << false << sagemBlock << false;
        QTest::newRow("Motorola only") << false << true << motorolaBlock << true;
        // The blocks run one after the other and the later one wins: the Sagem block hides the
        // right column, then the Motorola block shows it again.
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
        // Written straight into the fake controls, not through the form: nothing is recorded, and
        // both brand buttons can be selected at once.
        f.controls["Option33"].selected = sagem;
        f.controls["Option34"].selected = motorola;
        f.controls["Option25"].selected = true;
        // Slots 1 to 24 start visible and the rest hidden. Neither block ends that way (Sagem
        // hides 19, Motorola shows 32), so finding the edge still between 24 and 25 shows that no
        // slot was set.
        for (int slot = 1; slot <= expected::slotCount; ++slot)
            f.controls[QStringLiteral("Option%1").arg(slot)].visible = slot < 25;

        ShowModelOptions(f.form);

        QStringList reads = f.texts();
        QCOMPARE(reads.takeFirst(), QStringLiteral("Option33.Value?"));
        // With the first read taken off, the second stands at 0 if Sagem is not selected,
        // otherwise right behind the whole Sagem block. Option34 is thus read only after the Sagem
        // sets are done.
        const int motorolaRead = reads.indexOf("Option34.Value?");
        QCOMPARE(motorolaRead, sagem ? expected::sagemSlotBlock().size() : 0);
        reads.removeAt(motorolaRead);
        // Both reads are gone from the list by now, so any further read would show up here as a
        // difference.
        QCOMPARE(reads, sets);

        if (sets.isEmpty()) {
            // Nothing set: the slots keep whatever they had.
            QVERIFY(f.controls["Option24"].visible && !f.controls["Option25"].visible);
        } else {
            // Slots 18 and 19 lie on either side of the edge between the columns; 32 is the last
            // slot.
            QVERIFY(f.controls["Option18"].visible);
            QCOMPARE(f.controls["Option19"].visible, rightColumnVisible);
            QCOMPARE(f.controls["Option32"].visible, rightColumnVisible);
        }
        // Hiding a slot must not clear its selection: the Sagem block hides Option25, which stays
        // selected.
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
        // Each caption procedure first goes through the slot list, which depends on the two brand
        // buttons. Skipping as many operations as that list has leaves the caption sets alone.
        const qsizetype sagemSlotList = expected::slotList(true, false).size();
        QCOMPARE(f.texts().mid(sagemSlotList), expected::captions(expected::sagemCaptions()));
        QCOMPARE(f.controls["Option5"].caption, expected::slot(5).sagem->caption);
        QVERIFY(f.controls["Option5"].selected);
        // Slot 19 is outside the relabelled range: it keeps its Motorola caption and is merely
        // hidden.
        QCOMPARE(f.controls["Option19"].caption, expected::slot(19).motorola.caption);
        QVERIFY(!f.controls["Option19"].visible);

        f.operations.clear();
        f.controls["Option34"].selected = true; // both read selected, as on a switch back
        ApplyMotorolaCaptions(f.form);
        const qsizetype bothSlotLists = expected::slotList(true, true).size();
        QCOMPARE(f.texts().mid(bothSlotLists), expected::captions(expected::motorolaCaptions()));
        // Back to the stored captions, character for character.
        QCOMPARE(f.controls, [] {
            // Untouched controls with the same two selections as above. Comparing whole states
            // also catches a stray change outside the captions, such as a slot left hidden.
            FakeControls stored;
            stored.select("Option33");
            stored.select("Option5");
            return stored;
        }());
    }

    void aRefusedOperationStopsTheProcedureThereAndUndoesNothing()
    {
        // The empty function changes nothing in the controls, so the reset starts from the stored
        // view.
        checkEveryFailurePoint([](FakeControls &) {}, HideAllPictures);
    }

    void aFailedCaptionSetLeavesLaterSlotsAsTheyWere()
    {
        RecordingForm f;
        f.controls["Option33"].selected = true;
        f.controls["Option34"].selected = false;
        // failAt counts operations from 1, so the length of the slot list plus 5 is the fifth
        // caption set. Slot 4 then has its new caption, while slots 5 to 18 keep the old ones.
        const int fifthCaption = int(expected::slotList(true, false).size()) + 5;
        f.failAt = fifthCaption;
        QVERIFY_THROWS_EXCEPTION(RuntimeError, ApplySagemCaptions(f.form));
        QCOMPARE(f.controls["Option4"].caption, expected::slot(4).sagem->caption);
        QCOMPARE(f.controls["Option5"].caption, expected::slot(5).motorola.caption);
        QCOMPARE(f.controls["Option18"].caption, expected::slot(18).motorola.caption);
    }
};

QTEST_GUILESS_MAIN(ProceduresTest)
#include "tst_procedures.moc"
