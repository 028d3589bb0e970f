#pragma once
// The window Form1 of class TForm1 on Qt Widgets: a plain top-level window whose
// controls are built from form::kControls and whose buttons run the handlers of
// form::kButtonBindings through form::RunHandler. It moves texts between the
// widgets and the handlers and shows the dialogs; it computes nothing itself.

#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "form/commands.h"
#include "form/dialogs.h"
#include "form/runner.h"
#include "qt/chart_window.h"
#include "qt/solver_window.h"

class QMenu;

class TForm1 final : public QWidget, public form::BufferedView {
    Q_OBJECT

public:
    // The user's locale and the running program's file name.
    static form::Surroundings UserSurroundings();

    // formatSettings: as read from the user's locale before the window existed.
    // FormCreate has run when the constructor returns.
    TForm1(core::FormatSettings formatSettings, form::Surroundings surroundings);
    ~TForm1() override;

    // The window "Graf sporenia", opened beside this one from Memo1's context menu
    // or with Ctrl+G in Memo1; null until first opened.
    void OpenChart();
    qtui::ChartWindow* Chart() const { return chart_.get(); }

    // The window "Úloha o sporení", opened beside this one from Memo1's context
    // menu or with Ctrl+U in Memo1, filled from this window's inputs; null until
    // first opened.
    void OpenSolver();
    qtui::SolverWindow* Solver() const { return solver_.get(); }

    // Memo1's context menu: the box's standard items, then this program's own.
    QMenu* CreateMemo1Menu();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::string ControlText(form::ControlId id) const override;
    void WriteMemo(form::ControlId memo, const form::MemoChange& change) const override;
    void ShowInformation(std::string_view text) override;
    void Changed(const form::Changes& changes) override;

private:
    void Run(form::Handler handler);
    void Present(const form::DialogDescription& dialog, std::string_view text);
    QWidget* Control(form::ControlId id) const { return controls_[form::IndexOf(id)]; }

    void ShowMemo1Menu(QPoint position);
    void RunCommand(form::CommandId command);

    // The described place, or as near to it as keeps the whole frame on the
    // screen's work area.
    void KeepOnScreen();

    std::array<QWidget*, form::kControlCount> controls_{};
    std::unique_ptr<qtui::ChartWindow> chart_;
    std::unique_ptr<qtui::SolverWindow> solver_;
    core::FormatSettings formatSettings_;
    form::Surroundings surroundings_;
    bool placedWithFrame_ = false;
};
