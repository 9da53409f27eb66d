// Thumbnails of the texture browser: decoded off the user-interface thread, only for entries
// that a paint of the grid asks for, and kept in a cache of fixed size in bytes. A request that
// has scrolled out of sight before a worker reached it is dropped.
#pragma once
#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "data/TexturePictures.h"

namespace yfe::gui {

class ThumbnailLoader : public QObject {
 public:
  // The side of the square a thumbnail fits in, in device-independent pixels.
  static constexpr int kSide = 96;
  static constexpr qint64 kDefaultBudget = 32 * 1024 * 1024;

  explicit ThumbnailLoader(QObject* parent = nullptr, qint64 budgetBytes = kDefaultBudget);
  ~ThumbnailLoader() override;

  // Starts over with other pictures: everything cached or asked for so far is dropped.
  void SetPictures(std::shared_ptr<const TexturePictures> pictures);

  // The thumbnail of an entry, or null while it is not decoded (or evicted, or failed).
  const QImage* Image(int entry);
  // The texture's size ("64 × 64") once known, or why it cannot be shown.
  QString Info(int entry) const { return info_.value(entry); }
  bool Failed(int entry) const { return failed_.contains(entry); }

  // A paint of the grid: between BeginFrame and EndFrame each painted entry is Wanted; a
  // wanted entry without a thumbnail is queued, and queued entries that no paint wanted are
  // dropped at EndFrame.
  void BeginFrame() { frame_.clear(); }
  void Want(int entry);
  void EndFrame();

  // Told on the user-interface thread when an entry's thumbnail or failure is ready.
  std::function<void(int entry)> onReady;

  // How many decodes the workers have run since the last SetPictures.
  int decodes() const { return decodes_.load(); }
  qint64 budget() const { return budget_; }
  qint64 cachedBytes() const { return qint64(cache_.totalCost()) * 1024; }
  // Blocks until the workers are idle (tests and benchmarks).
  void WaitForIdle() { pool_.waitForDone(); }

 private:
  struct Result {
    int entry;
    quint64 generation;
    QImage image;
    QString info;
    bool failed;
  };
  void StartWorkers();
  void Work();
  Result Decode(int entry, quint64 generation, const TexturePictures& pictures) const;
  void Deliver(Result result);

  const qint64 budget_;
  QCache<int, QImage> cache_;  // the user-interface thread only
  QHash<int, QString> info_;
  QSet<int> failed_, requested_, frame_;

  std::mutex mutex_;  // guards the members below
  std::deque<int> queue_;
  std::shared_ptr<const TexturePictures> pictures_;
  quint64 generation_ = 0;
  int running_ = 0;

  std::atomic<int> decodes_{0};
  QThreadPool pool_;  // last: destroyed first, after its workers end
};

}  // namespace yfe::gui
