// What the player is told about the record file, and the record's place for this program.
#pragma once

#include "records/RecordBook.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace kazura {

class RecordMessages {
    Q_DECLARE_TR_FUNCTIONS(kazura::RecordMessages)

public:
    // runModal: how the window shows a modal window, holding its playback meanwhile.
    RecordMessages(QWidget& window, std::function<int(QDialog&)> runModal);

    // Tells every problem of the book the player has not been told yet, in the window and, on one line, on
    // standard error.
    void ShowProblems(RecordBook& book);
    // Before the program ends with results not saved: offers to try again until a save works or the player
    // chooses to quit without saving.
    void OfferSaveBeforeQuit(RecordBook& book);

    // The message for a problem.
    static QString Text(const RecordProblem& problem);
    // The question before quitting with unsaved results.
    static QString QuitQuestion(const RecordBook& book);

private:
    // Shows `text` to the player; for a question, returns true when he chooses to try saving again.
    bool ShowMessageBox(const QString& text, bool question);

    QWidget& window_;
    std::function<int(QDialog&)> runModal_;
};

} // namespace kazura
