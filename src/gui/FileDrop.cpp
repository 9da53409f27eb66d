/*
 * An event filter lets a list view or another widget take drops of URLs. Drag enter, move and drop
 * are accepted only while the list has an onFilesDropped reaction and the data holds URLs;
 * otherwise the event goes on untouched. A drop turns its URLs into strings and queues the list's
 * DropFiles call, so it runs after the drop's handling has returned.
 */
#include "gui/FileDrop.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

namespace yfe::gui {

namespace {

class FileDropFilter : public QObject {
 public:
  // The filter is the view's child and is deleted with it.
  FileDropFilter(QWidget* view, ListBox& list) : QObject(view), view_(view), list_(list) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        // Returning false lets the widget handle a drag that is not taken here.
        if (!Takes(drag->mimeData())) return false;
        drag->acceptProposedAction();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!Takes(drop->mimeData())) return false;
        drop->acceptProposedAction();
        Deliver(Paths(drop->mimeData()));
        return true;
      }
      default: return QObject::eventFilter(watched, event);
    }
  }

 private:
  bool Takes(const QMimeData* mime) const { return list_.onFilesDropped && mime && mime->hasUrls(); }

  // Host paths of local files; any other address as it stands, for the message that refuses it.
  static std::vector<std::string> Paths(const QMimeData* mime) {
    std::vector<std::string> paths;
    for (const QUrl& url : mime->urls())
      paths.push_back(url.isLocalFile() ? QFile::encodeName(url.toLocalFile()).toStdString()
                                        : url.toString().toStdString());
    return paths;
  }

  void Deliver(std::vector<std::string> paths) {
    ListBox* list = &list_;
    // The queued call checks this pointer first, so no paths are delivered once the view is gone.
    QPointer<QWidget> alive(view_);
    QMetaObject::invokeMethod(
        view_, [alive, list, paths = std::move(paths)] { if (alive) list->DropFiles(paths); }, Qt::QueuedConnection);
  }

  QWidget* view_;
  ListBox& list_;
};

}  // namespace

void AcceptFileDrops(QAbstractItemView* view, ListBox& list) {
  view->setAcceptDrops(true);
  // An item view receives drops on its viewport, so both accept drops and the filter watches the
  // viewport.
  view->viewport()->setAcceptDrops(true);
  view->viewport()->installEventFilter(new FileDropFilter(view, list));
}

void AcceptFileDropsOn(QWidget* widget, ListBox& list) {
  widget->setAcceptDrops(true);
  widget->installEventFilter(new FileDropFilter(widget, list));
}

}  // namespace yfe::gui
