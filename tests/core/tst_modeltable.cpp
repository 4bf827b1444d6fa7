// SPDX-License-Identifier: MIT
// The model table's own rules, and its agreement with the stored layout and the pictures.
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
        // Slots 23 to 27 run against the item order.
        QCOMPARE(ModelTable::slot(23).motorola.pictures.board, 24);
        QCOMPARE(ModelTable::slot(24).motorola.pictures.board, 23);
        QCOMPARE(ModelTable::slot(25).motorola.pictures.board, 27);
        QCOMPARE(ModelTable::slot(27).motorola.pictures.board, 26);
        QCOMPARE(ModelTable::slot(25).motorola.pictures.phone, 25);
        QCOMPARE(ModelTable::slot(27).motorola.pictures.phone, 24);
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
        QList<int> allBoards(53);
        std::iota(allBoards.begin(), allBoards.end(), 0);
        QCOMPARE(boards, allBoards);

        // Phone 8 serves V3 and V3r; every other phone item one slot.
        QCOMPARE(phones.count(8), 2);
        QCOMPARE(ModelTable::slot(29).motorola.pictures.phone, 8);
        QCOMPARE(QSet<int>(phones.begin(), phones.end()).size(), 49);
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
        QCOMPARE(testOrder, (QList<int>{10, 7, 26}));
        int slotsWithVariants = 0;
        for (const SlotRow &row : ModelTable::rows())
            slotsWithVariants += row.variants.has_value();
        QCOMPARE(slotsWithVariants, 3);

        QCOMPARE(toQString(ModelTable::slot(10).variants->secondCaption),
                 QStringLiteral("V3i - 2"));
        QCOMPARE(toQString(ModelTable::slot(7).variants->firstCaption), QStringLiteral("L7 - 1"));
        QCOMPARE(toQString(ModelTable::slot(26).variants->firstCaption), QStringLiteral("E1070-1"));
        QCOMPARE(toQString(ModelTable::slot(26).variants->secondCaption),
                 QStringLiteral("E1070-2"));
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
        QCOMPARE(ModelTable::slot(12).motorola.pictures.board, 11);
        QCOMPARE(ModelTable::slot(14).motorola.pictures.board, 13);
    }

    void everyNamedItemHasAStoredPicture()
    {
        const QList<PictureRow> rows = PictureCatalogue::builtIn();
        QSet<QString> owners;
        for (const PictureRow &row : rows)
            owners.insert(row.owner);
        QCOMPARE(owners.size(), 105);
        for (int item = 0; item <= 52; ++item)
            QVERIFY(owners.contains(PictureCatalogue::ownerName("Image1", item)));
        for (int item = 0; item <= 48; ++item)
            QVERIFY(owners.contains(PictureCatalogue::ownerName("Image2", item)));
        QVERIFY(!owners.contains(QStringLiteral("Image1(53)")));
    }
};

QTEST_GUILESS_MAIN(ModelTableTest)
#include "tst_modeltable.moc"
