#pragma once
// The window Form1 of class TForm1 on Qt Widgets: a plain top-level window whose
// 20 controls are built from form::kControls. The handlers run the toolkit-free
// form::FormCreate / Button1Click / Button2Click with the window as their
// form::FormView. Every handler runs through RunHandler, the one place where an
// error leaving a handler is caught and handed to the error dialog, so that no
// exception crosses Qt's event loop.

#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "form/form1_layout.h"
#include "form/tform1.h"

class TForm1 final : public QWidget, public form::FormView {
    Q_OBJECT

public:
    // What the window takes from its surroundings; a test passes its own.
    struct Surroundings {
        std::function<core::FormatSettings()> readFormatSettings;  // read again on a locale change
        std::function<std::string()> executablePath;               // UTF-8; gives the dialogs' caption
    };
    static Surroundings UserSurroundings();

    // formatSettings: as read from the user's locale before the window existed.
    TForm1(core::FormatSettings formatSettings, Surroundings surroundings);

    void FormCreate();
    void Button1Click();
    void Button2Click();

    std::string Text(form::ControlId id) const override;
    void ClearLines(form::ControlId memo) override;
    void AddLine(form::ControlId memo, std::string line) override;
    void SetText(form::ControlId memo, const std::string& text) override;
    void ShowMessage(std::string_view text) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void RunHandler(void (TForm1::*handler)());
    void FlushMemo1Lines() const;
    QString ApplicationTitle() const;
    QWidget* Control(form::ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }

    std::array<QWidget*, form::kControlCount> controls_{};
    core::FormatSettings formatSettings_;
    Surroundings surroundings_;
    // Lines added to Memo1 and not yet shown; they are shown together when the
    // handler ends or a dialog opens, and before Memo1's text is read.
    mutable QStringList pendingMemo1Lines_;
};
