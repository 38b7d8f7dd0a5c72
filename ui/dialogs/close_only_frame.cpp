#include "ui/dialogs/close_only_frame.h"

#include <QDialog>
#include <QEvent>

namespace numora {
namespace {

class Unminimizer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowStateChange) {
            return false;
        }
        // The filter also sees the events of a dialog being destroyed, which is no QDialog by then.
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog != nullptr && dialog->isMinimized()) {
            // Once the window manager has finished minimising it.
            QMetaObject::invokeMethod(
                dialog,
                [dialog] { dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized); },
                Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void UseCloseOnlyFrame(QDialog& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);
    dialog.installEventFilter(new Unminimizer(&dialog));
}

}  // namespace numora
