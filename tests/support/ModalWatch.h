// Finds the modal windows a test opens and acts on them from inside their event loop.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// Polls for the active modal window and hands it to `act`, which returns false while it has not taken the window
// (not ready yet, or not the kind it wants). Stops after the first window taken unless `every` is set.
class ModalWatcher : public QObject {
public:
    explicit ModalWatcher(std::function<bool(QWidget&)> act, bool every = false, int interval = 5)
        : act_(std::move(act)), every_(every)
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !act_(*modal))
                return;
            ++seen;
            if (!every_)
                timer_.stop();
        });
        timer_.start(interval);
    }
    int seen = 0; // the windows taken so far

private:
    std::function<bool(QWidget&)> act_;
    bool every_;
    QTimer timer_;
};

// Closes each modal dialog as it appears, after letting the test look at it.
class ModalCloser : public ModalWatcher {
public:
    explicit ModalCloser(std::function<void(QDialog&)> look)
        : ModalWatcher(
              [look = std::move(look)](QWidget& modal) {
                  auto* dialog = qobject_cast<QDialog*>(&modal);
                  if (!dialog)
                      return false;
                  look(*dialog);
                  dialog->close();
                  return true;
              },
              true, 2)
    {
    }
};

// Presses Escape on the first visible modal window, and tells which it was.
class ModalEscaper : public ModalWatcher {
public:
    ModalEscaper()
        : ModalWatcher([this](QWidget& modal) {
              if (!modal.isVisible())
                  return false;
              closed = modal.windowTitle();
              QTest::keyClick(modal.focusWidget() ? modal.focusWidget() : &modal, Qt::Key_Escape);
              return true;
          })
    {
    }
    QString closed;
};
