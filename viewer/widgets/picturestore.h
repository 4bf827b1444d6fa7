// SPDX-License-Identifier: MIT
#pragma once

#include "picturecatalogue.h"
#include "picturedecoder.h"

#include <QImage>
#include <QStringList>
#include <functional>
#include <memory>

namespace brelloq {

// The decoded pictures of the window, keyed by owner, with the words of each index row that say
// what the picture shows. Decoding starts when the store is made,
// on one thread a core: the pictures named first ahead of the others, which wait until
// decodeRest() so that they do not compete with the window's first frame. A picture asked for
// before a thread has reached it is decoded on the asking thread, and only that one; a picture
// that a thread is decoding is waited for.
class PictureStore
{
public:
    enum class Decoding
    {
        Parallel,
        OneAfterAnother // on the asking thread alone
    };
    using ByteSource = std::function<QByteArray(const PictureRow &)>;

    // Rounded up from the largest decoder's working memory measured, a progressive board.
    static constexpr qsizetype decoderWorkingBytes = 2 * 1024 * 1024;
    using FailureHandler = std::function<void(const PictureError &)>;

    // Throws PictureError when an owner is named twice or the pixel memory cannot be had.
    PictureStore(QList<PictureRow> rows, const ByteSource &bytesOf, Decoding decoding,
                 const QStringList &first = {});
    // The pictures compiled into the program, as `rows` of the built-in index list them.
    static PictureStore startBuiltIn(QList<PictureRow> rows, Decoding decoding,
                                     const QStringList &first);

    // Every picture decoded; throws PictureError naming the first picture, in index order, that
    // cannot be used.
    static PictureStore decode(QList<PictureRow> rows, const ByteSource &bytesOf,
                               Decoding decoding = Decoding::Parallel);
    static PictureStore builtIn(Decoding decoding = Decoding::Parallel);

    // Decodes one stored picture and checks it against its row.
    static QImage decodeOne(const PictureRow &row, const QByteArray &bytes);

    // The memory that decoding `rows` in parallel takes at most: the pixels as they are kept,
    // and the decoding threads' stacks and working memory.
    static qsizetype memoryNeeded(const QList<PictureRow> &rows);

    PictureStore(PictureStore &&) noexcept;
    PictureStore &operator=(PictureStore &&) noexcept;
    ~PictureStore(); // stops the decoding and waits for the pictures being decoded

    // False when no decoding thread could be started (or none was asked for): the asking thread
    // then decodes every picture itself.
    bool hasWorkers() const;

    void decodeRest();
    // Throws PictureError for the first of `owners`, in their order, that cannot be used.
    void waitFor(const QStringList &owners);
    // Lets every thread decode and waits for all; throws PictureError for the first picture, in
    // index order, that cannot be used.
    void waitForAll();

    // Called on a decoding thread for each picture that it found unusable; a picture that the
    // asking thread decodes itself is reported to the asker alone, by PictureError.
    void setFailureHandler(FailureHandler handler);

    // Waits for the picture as the class comment says. Throws PictureError if it cannot be used.
    const QImage &picture(const QString &owner) const;
    // From the index, without decoding.
    const QString &shows(const QString &owner) const;
    bool isDecoded(const QString &owner) const;
    // Whether the picture's pixels lie in the store's one block rather than a buffer of their own.
    bool isInArena(const QString &owner) const;
    // Of the pictures decoded so far.
    qsizetype pixelBytes() const;

private:
    // Decodes a row's picture into the target it is given.
    using Source = std::function<DecodedPicture(const PictureRow &, QImage target)>;
    struct State;

    PictureStore(QList<PictureRow> rows, Source source, Decoding decoding,
                 const QStringList &first);
    qsizetype slotOf(const QString &owner) const;
    const DecodedPicture &decoded(qsizetype slot) const;

    std::unique_ptr<State> m_state;
};

} // namespace brelloq
