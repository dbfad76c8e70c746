#pragma once

#include "DialogParts.h"
#include "Results.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>

class QLabel;

class QPushButton;

namespace mrkuz::ui {

// "Wyniki" (in the Gra menu): for each time limit played, the best time left
// with its date, how many games were won, ended by the bomb, late and left
// unfinished, and the last wins; the table of the time limit played now
// first. "Wyczyść wyniki" asks, and once the player agrees, asks for the
// results to be cleared (clearConfirmed()); OK or Escape closes it.
class TResultsDialog : public TFixedDialog {
    Q_OBJECT

public:
    explicit TResultsDialog(QWidget* parent = nullptr);

    // The results to show, `current` the key of the table played now.
    void showResults(const Results& results, const QString& current);

    // The whole dialog as a screen reader reads it: each caption with its value.
    QString readOut() const override;

    QPushButton* clearButton() const { return clear_; }
    QPushButton* okButton() const { return ok_; }
    // The question before the results are cleared, while it is asked.
    QMessageBox* confirmation() const { return asking_; }

signals:
    void clearConfirmed();

protected:
    void showTexts() override;

private:
    void askToClear();
    QString tableTitle(const QString& key) const;
    QList<std::pair<QString, QString>> rowsOf(const ResultsTable& table) const;

    Results results_;
    QString current_;
    QList<QWidget*> shown_;
    QPushButton* clear_;
    QPushButton* ok_;
    QPointer<QMessageBox> asking_;
};

} // namespace mrkuz::ui
