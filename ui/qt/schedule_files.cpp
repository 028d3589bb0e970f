#include "qt/schedule_files.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <cerrno>

#include "form/schedule_table.h"
#include "form/texts.h"
#include "form/write_fault.h"
#include "qt/utf8.h"

namespace qtui {
namespace {

// The reason of a failure whose system error was error (errno) and text systemText.
QString Reason(int error, const QString& systemText) {
    return FromUtf8(form::WriteFailureReason(form::FaultOfErrno(error), systemText.toStdString()));
}

// Where a file cannot be made because its folder is missing, the system's error
// may say so in other words, or an earlier look-up's error may have stayed behind.
QString OpenReason(const QString& path, int error, const QString& systemText) {
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return FromUtf8(form::WriteFailureReason(form::WriteFault::MissingFolder, {}));
    const form::WriteFault fault = form::FaultOfErrno(error);
    return FromUtf8(form::WriteFailureReason(fault == form::WriteFault::MissingFolder ? form::WriteFault::Other : fault,
                                             systemText.toStdString()));
}

}  // namespace

void CopyTable(const form::ScheduleRows& rows) {
    QGuiApplication::clipboard()->setText(FromUtf8(form::TabSeparated(form::BuildTable(rows))));
}

qint64 WriteAll(QIODevice& file, const QByteArray& bytes) { return file.write(bytes); }

std::optional<QString> SaveWhole(const QString& path, const QByteArray& bytes, const WriteBytes& write) {
    // The administrator could replace it, but it is read-only to them too.
    const QFileInfo existing(path);
    constexpr QFile::Permissions kWritable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if (existing.isFile() && (existing.permissions() & kWritable) == 0)
        return FromUtf8(form::WriteFailureReason(form::WriteFault::ReadOnlyFile, {}));
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) return OpenReason(path, errno, file.errorString());
    // A short write sets no error of the file's (its text is "Unknown error"):
    // errno tells why, a full disk as a rule.
    errno = 0;
    if (write(file, bytes) != bytes.size()) {
        const QString reason = Reason(errno != 0 ? errno : ENOSPC, file.errorString());
        file.cancelWriting();
        return reason;
    }
    errno = 0;
    if (!file.commit()) return Reason(errno, file.errorString());
    return std::nullopt;
}

QString AskSavePath(QWidget* parent, const QString& title, const QString& name, const QString& filter) {
    QFileDialog dialog(parent, title, name, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setLabelText(QFileDialog::Accept, FromUtf8(form::text::kSaveButton));
    dialog.setLabelText(QFileDialog::Reject, FromUtf8(form::text::kCancelButton));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> AskAndSaveCsv(QWidget* parent, const form::ScheduleRows& rows) {
    const QString path = AskSavePath(parent, FromUtf8(form::text::kSaveCsvTitle), FromUtf8(form::text::kCsvFileName),
                                     FromUtf8(form::text::kCsvFileType));
    if (path.isEmpty()) return std::nullopt;
    const std::string csv = form::Csv(form::BuildTable(rows), rows.settings);
    return SaveWhole(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

}  // namespace qtui
