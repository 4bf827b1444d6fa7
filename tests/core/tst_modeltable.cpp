// SPDX-License-Identifier: MIT
// The model table's own rules, and its agreement with the stored layout and the pictures.
#include "expectedrules.h"
#include "latin1text.h"
#include "modeltable.h"
#include "picturecatalogue.h"
#include "windowlayout.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace brelloq;

class ModelTableTest : public QObject
{
    Q_OBJECT

private slots:
    // The program's table against the rules written out for the tests.
    void everySlotIsTheWindowsRule()
    {
        for (const SlotRow &row : ModelTable::rows()) {
            const expected::Slot &rule = expected::slot(row.slot);
            const QString where = QStringLiteral("slot %1").arg(row.slot);
            QVERIFY2(toQString(row.motorola.caption) == rule.motorola.caption, qPrintable(where));
            QCOMPARE(row.motorola.pictures.board, rule.motorola.pictures.board);
            QCOMPARE(row.motorola.pictures.phone, rule.motorola.pictures.phone);
            QCOMPARE(row.sagem.has_value(), rule.sagem.has_value());
            if (row.sagem) {
                QVERIFY2(toQString(row.sagem->caption) == rule.sagem->caption, qPrintable(where));
                QCOMPARE(row.sagem->pictures.board, rule.sagem->pictures.board);
                QCOMPARE(row.sagem->pictures.phone, rule.sagem->pictures.phone);
            }
            QCOMPARE(row.variants.has_value(), rule.variants.has_value());
            if (row.variants) {
                QCOMPARE(row.variants->firstBoard, rule.motorola.pictures.board);
                QCOMPARE(row.variants->secondBoard, rule.variants->secondBoard);
                QCOMPARE(row.variants->phone, rule.motorola.pictures.phone);
                QCOMPARE(toQString(row.variants->firstCaption), rule.variants->firstCaption);
                QCOMPARE(toQString(row.variants->secondCaption), rule.variants->secondCaption);
            }
        }
    }

    void slotRowsFollowTheirItemNumbering()
    {
        for (const SlotRow &row : ModelTable::rows()) {
            if (row.slot <= 22) {
                QCOMPARE(row.motorola.pictures.board, row.slot - 1);
                QCOMPARE(row.motorola.pictures.phone, row.slot - 1);
            }
            QCOMPARE(row.sagem.has_value(), row.slot <= 18);
            if (row.sagem) {
                QCOMPARE(row.sagem->pictures.board, row.slot + 34);
                QCOMPARE(row.sagem->pictures.phone, row.slot + 30);
            }
        }
        // Slots 23 to 27 run against the item order; the rules say where each points.
        for (const int slot : {23, 24, 25, 27}) {
            const expected::Pair rule = expected::slot(slot).motorola.pictures;
            QCOMPARE(ModelTable::slot(slot).motorola.pictures.board, rule.board);
            QCOMPARE(ModelTable::slot(slot).motorola.pictures.phone, rule.phone);
        }
    }

    void everyPictureItemIsReachedAndOnlySecondVariantsAreSlotless()
    {
        QList<int> boards;
        QList<int> phones;
        for (const SlotRow &row : ModelTable::rows()) {
            boards << row.motorola.pictures.board;
            phones << row.motorola.pictures.phone;
            if (row.sagem) {
                boards << row.sagem->pictures.board;
                phones << row.sagem->pictures.phone;
            }
        }
        QCOMPARE(QSet<int>(boards.begin(), boards.end()).size(), boards.size()); // each once
        for (const VariantRow &variant : ModelTable::variantsInTestOrder()) {
            QVERIFY(!boards.contains(variant.secondBoard));
            boards << variant.secondBoard;
        }
        std::sort(boards.begin(), boards.end());
        QList<int> allBoards(expected::boardCount);
        std::iota(allBoards.begin(), allBoards.end(), 0);
        QCOMPARE(boards, allBoards);

        // Phone 8 serves V3 and V3r; every other phone item one slot.
        const int sharedPhone = ModelTable::slot(9).motorola.pictures.phone;
        QCOMPARE(phones.count(sharedPhone), 2);
        QCOMPARE(ModelTable::slot(29).motorola.pictures.phone, sharedPhone);
        QCOMPARE(QSet<int>(phones.begin(), phones.end()).size(), expected::phoneCount);
    }

    void variantRowsMatchTheirSlots()
    {
        QList<int> testOrder;
        for (const VariantRow &variant : ModelTable::variantsInTestOrder()) {
            testOrder << variant.slot;
            const SlotRow &row = ModelTable::slot(variant.slot);
            QVERIFY(row.variants);
            QCOMPARE(variant.firstBoard, row.motorola.pictures.board);
            QCOMPARE(variant.phone, row.motorola.pictures.phone);
        }
        QList<int> ruleOrder;
        for (const expected::Variants &variants : expected::variantsInTestOrder())
            ruleOrder << variants.slot;
        QCOMPARE(testOrder, ruleOrder);
        int slotsWithVariants = 0;
        for (const SlotRow &row : ModelTable::rows())
            slotsWithVariants += row.variants.has_value();
        QCOMPARE(slotsWithVariants, int(ruleOrder.size()));
    }

    void captionsAreStoredCaptionsAndUseOnlyTheirCharacters()
    {
        const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9 ,-]{2,28}$"));
        for (const SlotRow &row : ModelTable::rows()) {
            QCOMPARE(toQString(row.motorola.caption),
                     toQString(WindowLayout::control(ControlId::option(row.slot)).caption));
            QVERIFY(allowed.match(toQString(row.motorola.caption)).hasMatch());
            if (row.sagem)
                QVERIFY(allowed.match(toQString(row.sagem->caption)).hasMatch());
        }
        // Two slots name V535 and V620 and still show different boards.
        for (const int slot : {12, 14}) {
            const QString caption = toQString(ModelTable::slot(slot).motorola.caption);
            QVERIFY(caption.contains("V535") && caption.contains("V620"));
        }
        QVERIFY(ModelTable::slot(12).motorola.pictures.board !=
                ModelTable::slot(14).motorola.pictures.board);
    }

    void everyNamedItemHasAStoredPicture()
    {
        const QList<PictureRow> rows = PictureCatalogue::builtIn();
        QSet<QString> owners;
        for (const PictureRow &row : rows)
            owners.insert(row.owner);
        // Every board and phone item, the card, the banner and the icon.
        QCOMPARE(owners.size(), expected::boardCount + expected::phoneCount + 3);
        for (int item = 0; item < expected::boardCount; ++item)
            QVERIFY(owners.contains(PictureCatalogue::ownerName("Image1", item)));
        for (int item = 0; item < expected::phoneCount; ++item)
            QVERIFY(owners.contains(PictureCatalogue::ownerName("Image2", item)));
        QVERIFY(!owners.contains(PictureCatalogue::ownerName("Image1", expected::boardCount)));
    }
};

// Runs with a QCoreApplication, so code called from here must not need a QGuiApplication, as a
// QPixmap would.
QTEST_GUILESS_MAIN(ModelTableTest)
#include "tst_modeltable.moc"
