/*
 * Decodes thumbnails on a thread pool for the entries a paint of the grid asks for, and hands each
 * result back to the user-interface thread. Want queues an entry that is not cached, failed or
 * already requested, then starts workers; EndFrame drops queued entries that the last paint did
 * not want. Each worker takes entries under the mutex, decodes against a shared snapshot of the
 * pictures, and posts the result to Deliver. SetPictures raises a generation counter, so results
 * decoded from older pictures are ignored when they arrive.
 */
#include "gui/ThumbnailLoader.h"

#include <QLocale>
#include <QMetaObject>
#include <algorithm>

#include "gui/Twips.h"

namespace yfe::gui {

namespace {

// Fits a decoded picture into the thumbnail square: smooth when it shrinks, pixel by pixel when
// a small texture grows.
QImage Fit(const Picture& picture) {
  // Wraps picture.argb without copying, 4 bytes per pixel per row; the wrapper only lives until
  // scaled() has made its own image.
  QImage wrapped(reinterpret_cast<const uchar*>(picture.argb.data()), picture.width, picture.height,
                 picture.width * 4, QImage::Format_ARGB32);
  // A 200×100 texture fits as 96×48, and a 32×16 one also becomes 96×48, which grows it.
  QSize fitted = QSize(picture.width, picture.height).scaled(ThumbnailLoader::kSide, ThumbnailLoader::kSide,
                                                               Qt::KeepAspectRatio);
  // Comparing widths is enough because the aspect ratio is kept, so both sides grow or shrink
  // together.
  bool grows = fitted.width() > picture.width;
  QImage scaled = wrapped.scaled(fitted, Qt::IgnoreAspectRatio, grows ? Qt::FastTransformation : Qt::SmoothTransformation);
  return scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

ThumbnailLoader::ThumbnailLoader(QObject* parent, qint64 budgetBytes) : QObject(parent), budget_(budgetBytes) {
  // The cache counts cost in KiB, so a 32 MiB budget gives 32768 units; the floor of 1 keeps a
  // budget under 1024 bytes from becoming a zero-cost cache.
  cache_.setMaxCost(static_cast<qsizetype>(std::max<qint64>(1, budgetBytes / 1024)));
  pool_.setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
}

ThumbnailLoader::~ThumbnailLoader() {
  {
    // Emptying the queue first makes running workers return after their current decode, and
    // waitForDone holds the destructor until they have.
    std::lock_guard lock(mutex_);
    queue_.clear();
  }
  pool_.waitForDone();
}

void ThumbnailLoader::SetPictures(std::shared_ptr<const TexturePictures> pictures) {
  {
    std::lock_guard lock(mutex_);
    // Entries, pictures and generation change together under the lock, so a worker never pairs an
    // old entry with the new pictures without the generation showing it.
    queue_.clear();
    pictures_ = std::move(pictures);
    ++generation_;
  }
  // These are touched only on the user-interface thread, so they are cleared outside the lock.
  cache_.clear();
  info_.clear();
  failed_.clear();
  requested_.clear();
  decodes_ = 0;
}

// The image belongs to the cache, and a later insert in Deliver may evict it, so use the pointer
// at once.
const QImage* ThumbnailLoader::Image(int entry) { return cache_.object(entry); }

void ThumbnailLoader::Want(int entry) {
  // Recorded before the early return so that an entry already queued survives EndFrame; a failed
  // entry is not retried until SetPictures.
  frame_.insert(entry);
  if (failed_.contains(entry) || requested_.contains(entry) || cache_.contains(entry)) return;
  requested_.insert(entry);
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(entry);
  }
  StartWorkers();
}

void ThumbnailLoader::EndFrame() {
  std::lock_guard lock(mutex_);
  // Dropping the entry from requested_ as well lets a later Want queue it again.
  auto unwanted = [this](int entry) {
    if (frame_.contains(entry)) return false;
    requested_.remove(entry);
    return true;
  };
  queue_.erase(std::remove_if(queue_.begin(), queue_.end(), unwanted), queue_.end());
}

void ThumbnailLoader::StartWorkers() {
  std::lock_guard lock(mutex_);
  // With 8 threads and 3 queued entries, 3 workers start; each loops until the queue is empty, so
  // later Wants can rely on the workers already running.
  while (running_ < pool_.maxThreadCount() && running_ < static_cast<int>(queue_.size())) {
    ++running_;
    pool_.start([this] { Work(); });
  }
}

void ThumbnailLoader::Work() {
  for (;;) {
    int entry;
    quint64 generation;
    std::shared_ptr<const TexturePictures> pictures;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty() || !pictures_) {
        --running_;
        return;
      }
      entry = queue_.front();
      queue_.pop_front();
      generation = generation_;
      // The shared_ptr copy keeps these pictures alive through the decode even if SetPictures
      // replaces them meanwhile.
      pictures = pictures_;
    }
    ++decodes_;
    Result result = Decode(entry, generation, *pictures);
    // A queued call runs Deliver on the thread this object lives in, where the cache and sets are
    // used.
    QMetaObject::invokeMethod(this, [this, result = std::move(result)]() mutable { Deliver(std::move(result)); },
                              Qt::QueuedConnection);
  }
}

ThumbnailLoader::Result ThumbnailLoader::Decode(int entry, quint64 generation, const TexturePictures& pictures) const {
  Picture picture;
  Outcome decoded = pictures.Thumbnail(static_cast<std::size_t>(entry), kSide, picture);
  if (!decoded) return {entry, generation, {}, Q(decoded.reason()), true};
  // The full texture's size, not the thumbnail's: "256 × 128".
  QString size = QStringLiteral("%1 × %2").arg(picture.fullWidth).arg(picture.fullHeight);
  return {entry, generation, Fit(picture), size, false};
}

void ThumbnailLoader::Deliver(Result result) {
  {
    std::lock_guard lock(mutex_);
    if (result.generation != generation_) return;
  }
  requested_.remove(result.entry);
  info_.insert(result.entry, result.info);
  if (result.failed) {
    failed_.insert(result.entry);
  } else {
    // Cost is rounded up to whole KiB: 96×96×4 = 36864 bytes gives 37, so 32768 units hold about
    // 885 such thumbnails.
    auto cost = static_cast<qsizetype>(result.image.sizeInBytes() / 1024 + 1);
    cache_.insert(result.entry, new QImage(std::move(result.image)), cost);
  }
  // Called for failures too, so the grid can show the reason in place of a thumbnail.
  if (onReady) onReady(result.entry);
}

}  // namespace yfe::gui
