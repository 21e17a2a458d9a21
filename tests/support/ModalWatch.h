// Finds the modal windows a test opens and acts on them from inside their event loop.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// Fails the running test when a modal window stays open for two seconds: one the test takes (a ModalWatcher below)
// is handled in milliseconds, so this one was not expected, and waiting on it would hold the test until CTest's
// time limit. The failure names the window and its text; the window is closed so the test can run to its end.
// Every test program that includes this file has one, from the start of its application.
class UnexpectedModalGuard : public QObject {
public:
    static constexpr int kLimitMs = 2000;

    explicit UnexpectedModalGuard(QObject* parent) : QObject(parent)
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != seen_) {
                seen_ = modal;
                since_.start();
                return;
            }
            if (!modal || since_.elapsed() < kLimitMs)
                return;
            QStringList texts{modal->windowTitle()};
            for (const QLabel* label : modal->findChildren<QLabel*>())
                if (label->isVisible() && !label->text().isEmpty())
                    texts << label->text();
            const QByteArray message = "a modal window no test expected: " + texts.join(QStringLiteral(" | ")).toUtf8();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->close();
            seen_ = nullptr;
            QTest::qFail(message.constData(), __FILE__, __LINE__);
        });
        timer_.start(50);
    }

private:
    QTimer timer_;
    QPointer<QWidget> seen_;
    QElapsedTimer since_;
};

inline bool unexpectedModalGuardInstalled = false;
// Made once the application object exists (widgets tests only; the guard needs a QApplication).
static void InstallUnexpectedModalGuard()
{
    if (!unexpectedModalGuardInstalled && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        unexpectedModalGuardInstalled = true;
        new UnexpectedModalGuard(QCoreApplication::instance());
    }
}
Q_COREAPP_STARTUP_FUNCTION(InstallUnexpectedModalGuard)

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
