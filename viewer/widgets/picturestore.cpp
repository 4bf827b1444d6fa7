// SPDX-License-Identifier: MIT
#include "picturestore.h"

#include "decodejobs.h"
#include "pixelarena.h"
#include "workerthreads.h"

#include <QHash>
#include <QMutex>
#include <QResource>
#include <QThread>
#include <algorithm>
#include <array>
#include <atomic>
#include <numeric>

#if defined(Q_OS_UNIX)
#include <sys/mman.h>
#include <unistd.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace brelloq {

namespace {

// Each picture starts on a cache line of its own.
constexpr qsizetype pictureAlignment = 64;

// A decoder holds about 1.5 MB of working memory while it decodes a progressive board (libjpeg
// keeps every coefficient of the picture), and the start may take no more than 10 MB beyond the
// decoded pixels, of which the window's own controls take more than half. Four decoders at once
// stay within that; more would only finish the background decode a few milliseconds sooner.
constexpr int maxDecoderThreads = 4;

int decoderThreads()
{
    return std::min(QThread::idealThreadCount(), maxDecoderThreads);
}

qsizetype alignedPictureBytes(const PixelLayout &layout)
{
    return (layout.bytes() + pictureAlignment - 1) / pictureAlignment * pictureAlignment;
}

// A built-in picture's bytes are read in place from the program image. Once it is decoded they
// are never read again, so their pages are given back rather than kept resident; being mapped
// from the program file, they would simply be read in again if ever touched.
void releaseResidentPages(const uchar *data, qint64 size)
{
#if defined(Q_OS_UNIX)
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto begin = (quintptr(data) + page - 1) & ~(page - 1);
    const auto end = (quintptr(data) + quintptr(size)) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_DONTNEED);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

DecodedPicture decodeResource(const PictureRow &row, QImage target)
{
    const QResource resource(QStringLiteral(":/pictures/") + row.file);
    if (!resource.isValid())
        return decodePicture(row, {});
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return decodePicture(row, resource.uncompressedData(), std::move(target));
    DecodedPicture decoded =
        decodePicture(row,
                      QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                              qsizetype(resource.size())),
                      std::move(target));
    releaseResidentPages(resource.data(), resource.size());
    return decoded;
}

// The decoders' working memory is freed but kept by the allocator for reuse. Most of it is the
// progressive JPEGs': libjpeg keeps every coefficient of such a picture, 1.3 MB for a board, and
// the next one takes the same again. Once the last of them is decoded nothing of that size is
// allocated again, so it is handed back to the system then, before the other pictures finish
// filling the block, and once more when the last picture is decoded.
void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The largest pictures first, so that no thread is left with a large one at the end while the
// others have nothing to do.
QList<qsizetype> largestFirst(const QList<PictureRow> &rows, QList<qsizetype> jobs)
{
    std::stable_sort(jobs.begin(), jobs.end(), [&rows](qsizetype a, qsizetype b) {
        return qsizetype(rows[a].size.width()) * rows[a].size.height() >
               qsizetype(rows[b].size.width()) * rows[b].size.height();
    });
    return jobs;
}

} // namespace

struct PictureStore::State
{
    State(QList<PictureRow> pictureRows, Source pictureSource, const QStringList &first);
    ~State();

    void run(qsizetype slot);
    void work();
    void report(const PictureError &error);

    const QList<PictureRow> rows;
    const Source source;
    QHash<QString, qsizetype> slotOfOwner;
    // The pictures shown first and the others each have a block of their own: the others' is
    // only taken once they are decoded, after the window and its libraries have had the memory
    // they cannot do without. Running out there ends the program plainly.
    enum Group : quint8
    {
        Leading,
        Rest
    };
    QList<Group> groups;
    QList<qsizetype> offsets; // in the group's block; -1 for a picture laid out by its reader
    std::array<std::unique_ptr<PixelArena>, 2> arenas;
    QList<DecodedPicture> results; // each written before its job is finished
    std::unique_ptr<DecodeJobs> jobs;
    std::atomic<qsizetype> progressiveJpegsLeft{0};

    QMutex failureMutex;
    FailureHandler onFailure;

    std::unique_ptr<WorkerThreads> threads; // last: stopped and joined before the rest goes
};

PictureStore::State::State(QList<PictureRow> pictureRows, Source pictureSource,
                           const QStringList &first)
    : rows(std::move(pictureRows)), source(std::move(pictureSource)), groups(rows.size()),
      offsets(rows.size(), -1), results(rows.size())
{
    std::array<qsizetype, 2> arenaBytes{0, 0};
    QList<qsizetype> leading;
    QList<qsizetype> rest;
    for (qsizetype n = 0; n < rows.size(); ++n) {
        if (slotOfOwner.contains(rows[n].owner))
            throw PictureError(
                QStringLiteral("The picture index names %1 twice.").arg(rows[n].owner));
        slotOfOwner.insert(rows[n].owner, n);
        groups[n] = first.contains(rows[n].owner) ? Leading : Rest;
        (groups[n] == Leading ? leading : rest).append(n);
        if (const std::optional<PixelLayout> layout = keptLayout(rows[n])) {
            qsizetype &bytes = arenaBytes[groups[n]];
            offsets[n] = bytes;
            bytes += alignedPictureBytes(*layout);
        }
    }
    for (const Group group : {Leading, Rest})
        arenas[group] = std::make_unique<PixelArena>(arenaBytes[group]);
    // Without the memory for what it shows first the window cannot open: say so at once.
    if (arenaBytes[Leading] > 0 && !arenas[Leading]->at(0))
        throw PictureError(arenas[Leading]->error());

    progressiveJpegsLeft = std::count_if(rows.begin(), rows.end(), [](const PictureRow &row) {
        return row.format == PictureFormat::JpegProgressive;
    });
    QList<qsizetype> order = largestFirst(rows, leading);
    order.append(largestFirst(rows, rest));
    jobs = std::make_unique<DecodeJobs>(std::move(order), leading.size(), returnFreedMemory);
}

PictureStore::State::~State()
{
    jobs->stop();
    threads.reset();
}

void PictureStore::State::run(qsizetype slot)
{
    const PictureRow &row = rows[slot];
    QImage target;
    if (const std::optional<PixelLayout> layout = keptLayout(row)) {
        PixelArena &arena = *arenas[groups[slot]];
        uchar *pixels = arena.at(offsets[slot]);
        if (!pixels) {
            results[slot] = {{}, arena.error()};
            return;
        }
        target = QImage(pixels, row.size.width(), row.size.height(), layout->bytesPerLine,
                        layout->format);
    }
    try {
        results[slot] = source(row, std::move(target));
    } catch (const std::bad_alloc &) {
        results[slot] = {
            {},
            QStringLiteral("There is not enough memory to decode the picture %1.").arg(row.owner)};
    }
    if (row.format == PictureFormat::JpegProgressive && --progressiveJpegsLeft == 0)
        returnFreedMemory();
}

void PictureStore::State::report(const PictureError &error)
{
    QMutexLocker locker(&failureMutex);
    if (onFailure)
        onFailure(error);
}

void PictureStore::State::work()
{
    bool yielding = false;
    while (const std::optional<qsizetype> slot = jobs->take()) {
        // The pictures not shown yet are wanted only when a click shows one, and a click that
        // finds its picture still waiting decodes it itself: until then they take a processor
        // only when nothing else wants it, neither the window and the X server nor another
        // program.
        if (groups[*slot] == Rest && !yielding) {
            QThread::currentThread()->setPriority(QThread::IdlePriority);
            yielding = true;
        }
        run(*slot);
        // Read before finishing: once it is finished, an asker may be handed the result.
        const QString error = results[*slot].error;
        jobs->finish(*slot);
        if (!error.isEmpty())
            report(PictureError(error));
    }
}

PictureStore::PictureStore(QList<PictureRow> rows, Source source, Decoding decoding,
                           const QStringList &first)
    : m_state(std::make_unique<State>(std::move(rows), std::move(source), first))
{
    if (decoding == Decoding::Parallel) {
        State *state = m_state.get();
        m_state->threads =
            std::make_unique<WorkerThreads>(decoderThreads(), [state] { state->work(); });
    }
}

PictureStore::PictureStore(QList<PictureRow> rows, const ByteSource &bytesOf, Decoding decoding,
                           const QStringList &first)
    : PictureStore(
          std::move(rows),
          [bytesOf](const PictureRow &row, QImage target) {
              return decodePicture(row, bytesOf(row), std::move(target));
          },
          decoding, first)
{}

PictureStore PictureStore::startBuiltIn(QList<PictureRow> rows, Decoding decoding,
                                        const QStringList &first)
{
    return PictureStore(std::move(rows), Source(decodeResource), decoding, first);
}

PictureStore PictureStore::decode(QList<PictureRow> rows, const ByteSource &bytesOf,
                                  Decoding decoding)
{
    PictureStore store(std::move(rows), bytesOf, decoding);
    store.waitForAll();
    return store;
}

PictureStore PictureStore::builtIn(Decoding decoding)
{
    PictureStore store = startBuiltIn(PictureCatalogue::builtIn(), decoding, {});
    store.waitForAll();
    return store;
}

QImage PictureStore::decodeOne(const PictureRow &row, const QByteArray &bytes)
{
    DecodedPicture decoded = decodePicture(row, bytes);
    if (!decoded.error.isEmpty())
        throw PictureError(decoded.error);
    return decoded.image;
}

qsizetype PictureStore::memoryNeeded(const QList<PictureRow> &rows)
{
    qsizetype bytes = 0;
    for (const PictureRow &row : rows) {
        if (const std::optional<PixelLayout> layout = keptLayout(row))
            bytes += alignedPictureBytes(*layout);
    }
    return bytes +
           decoderThreads() * (qsizetype(WorkerThreads::defaultStackBytes) + decoderWorkingBytes);
}

PictureStore::PictureStore(PictureStore &&) noexcept = default;
PictureStore &PictureStore::operator=(PictureStore &&) noexcept = default;

PictureStore::~PictureStore() = default;

bool PictureStore::hasWorkers() const
{
    return m_state->threads && m_state->threads->started() > 0;
}

void PictureStore::decodeRest()
{
    m_state->jobs->release();
}

void PictureStore::waitFor(const QStringList &owners)
{
    QList<qsizetype> wanted;
    for (const QString &owner : owners)
        wanted.append(slotOf(owner));
    State *state = m_state.get();
    state->jobs->complete(wanted, [state](qsizetype slot) { state->run(slot); });
    for (const qsizetype slot : wanted) {
        if (!state->results[slot].error.isEmpty())
            throw PictureError(state->results[slot].error);
    }
}

void PictureStore::waitForAll()
{
    QList<qsizetype> wanted(m_state->rows.size());
    std::iota(wanted.begin(), wanted.end(), 0);
    State *state = m_state.get();
    state->jobs->release();
    state->jobs->complete(wanted, [state](qsizetype slot) { state->run(slot); });
    for (const DecodedPicture &result : state->results) {
        if (!result.error.isEmpty())
            throw PictureError(result.error);
    }
}

void PictureStore::setFailureHandler(FailureHandler handler)
{
    QMutexLocker locker(&m_state->failureMutex);
    m_state->onFailure = std::move(handler);
}

qsizetype PictureStore::slotOf(const QString &owner) const
{
    const auto found = m_state->slotOfOwner.constFind(owner);
    if (found == m_state->slotOfOwner.constEnd())
        throw PictureError(QStringLiteral("No picture is stored for %1.").arg(owner));
    return *found;
}

const DecodedPicture &PictureStore::decoded(qsizetype slot) const
{
    State *state = m_state.get();
    state->jobs->complete({slot}, [state](qsizetype job) { state->run(job); });
    return state->results[slot];
}

const QImage &PictureStore::picture(const QString &owner) const
{
    const DecodedPicture &result = decoded(slotOf(owner));
    if (!result.error.isEmpty())
        throw PictureError(result.error);
    return result.image;
}

const QString &PictureStore::shows(const QString &owner) const
{
    return m_state->rows[slotOf(owner)].shows;
}

bool PictureStore::isDecoded(const QString &owner) const
{
    const qsizetype slot = slotOf(owner);
    return m_state->jobs->isDone(slot) && m_state->results[slot].error.isEmpty();
}

bool PictureStore::isInArena(const QString &owner) const
{
    const uchar *pixels = picture(owner).constBits();
    return std::any_of(
        m_state->arenas.begin(), m_state->arenas.end(),
        [pixels](const std::unique_ptr<PixelArena> &arena) { return arena->holds(pixels); });
}

qsizetype PictureStore::pixelBytes() const
{
    qsizetype total = 0;
    for (qsizetype slot = 0; slot < m_state->rows.size(); ++slot) {
        if (m_state->jobs->isDone(slot))
            total += m_state->results[slot].image.sizeInBytes();
    }
    return total;
}

} // namespace brelloq
