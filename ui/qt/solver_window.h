#pragma once
// The window "Úloha o sporení": form::solver's fields laid out in a grid, in a
// resizable window of its own beside the main one, not modal. It moves texts
// between the widgets and form::solver::Compute and does nothing else. Enter in
// any field presses "Vypočítaj"; Escape closes the window.

#include <QWidget>
#include <array>
#include <functional>

#include "core/number_text.h"
#include "form/solver_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace qtui {

class SolverWindow final : public QWidget {
    Q_OBJECT

public:
    // settings: the main window's number formatting settings at the moment of each solve.
    explicit SolverWindow(std::function<core::FormatSettings()> settings);

    // Shows the window beside main, filled from inputs, or raises it as the
    // user left it if it is shown already; gives it the focus.
    void ShowBeside(const QWidget& main, const form::solver::Inputs& inputs);

    // "Vypočítaj".
    void Solve();

    QWidget* Field(form::solver::FieldId id) const { return fields_[static_cast<std::size_t>(id)]; }

signals:
    // The answer or the working changed and the answer's field announced it to
    // screen readers (as its accessible value; Qt passes that on only while a
    // screen reader listens).
    void answerAnnounced(const QString& answer);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fill(const form::solver::Inputs& inputs);
    form::solver::Inputs Read() const;
    void SoughtChanged();
    QLineEdit* Edit(form::solver::FieldId id) const;
    QComboBox* List(form::solver::FieldId id) const;

    std::function<core::FormatSettings()> settings_;
    std::array<QWidget*, form::solver::kSolverFields.size()> fields_{};
    QLabel* message_ = nullptr;
    QPlainTextEdit* working_ = nullptr;
};

}  // namespace qtui
