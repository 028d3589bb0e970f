/*
 * Dispatches a schedule command to the copy, CSV or print function and shows the reason that a
 * failed save or print hands back. An empty result covers both success and cancelling, so neither
 * opens a message.
 */
#include "qt/schedule_export.h"

#include <QGuiApplication>
#include <QWidget>
#include <string_view>

#include "form/dialogs.h"
#include "form/texts.h"
#include "qt/dialogs.h"
#include "qt/printing.h"
#include "qt/schedule_files.h"
#include "qt/utf8.h"

namespace qtui {
namespace {

// The information message over parent's window: prefix, then the reason.
void Tell(QWidget* parent, std::string_view prefix, const QString& reason) {
    ShowDialog(parent->window(), form::kInformation, QGuiApplication::applicationDisplayName(),
               (FromUtf8(prefix) + reason).toStdString());
}

}  // namespace

// True means that command was recognised, not that it succeeded: a cancelled or failed save
// returns true as well.
bool RunScheduleCommand(QWidget* parent, form::CommandId command, const form::ScheduleRows& rows) {
    switch (command) {
    case form::CommandId::CopyTable: CopyTable(rows); return true;
    case form::CommandId::SaveCsv:
        if (const auto reason = AskAndSaveCsv(parent, rows)) Tell(parent, form::text::kSaveFailed, *reason);
        return true;
    case form::CommandId::Print:
        if (const auto reason = AskAndPrint(parent, rows)) Tell(parent, form::text::kPrintFailed, *reason);
        return true;
    default: return false;
    }
}

}  // namespace qtui
