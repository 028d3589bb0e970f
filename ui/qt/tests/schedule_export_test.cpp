// The schedule out of the program: the three items in Memo1's context menu and
// the chart window's, the table on the clipboard, the CSV file through the save
// dialog (and a save that fails), and the printed document, printed to PDF on A4
// and read back with pdftotext.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cerrno>

#include "every_cell_measured.h"
#include "form/schedule_table.h"
#include "qt/printing.h"
#include "qt/schedule_export.h"
#include "qt/schedule_files.h"
#include "schedule_click.h"
#include "window_test_support.h"

using namespace windowtest;

namespace {

// Opens the chart window and sends its view the event a right click would bring. sendEvent returns
// only once the handler has run, so the menu must already be the active popup on the next line. A
// missing menu ends the whole test program through qFatal, since a function that returns a value
// cannot use QVERIFY; callers may therefore use the result without a null check.
QMenu* OpenChartMenu(TForm1& form) {
    form.OpenChart();
    QWidget* view = form.Chart()->View();
    const QPoint at(10, 10);
    // The event carries the same point twice, in the view's coordinates and in the screen's,
    // because a handler may place its menu by either.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
    QApplication::sendEvent(view, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) qFatal("no context menu");
    return menu;
}

// The order matters: tests pick entries by index, 0 for the copy and 1 for the CSV file, while the
// menu test walks through the whole list in both menus.
const QStringList kItems = {QStringLiteral("Kopírovať ako tabuľku"), QStringLiteral("Uložiť ako CSV…"),
                            QStringLiteral("Tlačiť…")};

// While it lives, answers the next save dialog: notes the name it offers, then
// chooses path.
class SaveDialogAnswerer {
public:
    // Triggering the save item does not return until its dialog is closed, so the test cannot
    // answer it in its own next line. The timer does so from inside the event loop that runs
    // meanwhile. The answerer must therefore be constructed before the item is triggered.
    explicit SaveDialogAnswerer(QString path) : path_(std::move(path)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // No modal window, one of another kind or one not yet shown: leave the timer running
            // and look again 5 ms later.
            if (!dialog || !dialog->isVisible()) return;
            // Stopped before accept(), because accepting can lead to another event loop, such as
            // that of an error dialog, in which further ticks would come. One answerer thus
            // answers one dialog.
            timer_.stop();
            // value(0) gives an empty string where nothing is selected, where indexing an empty
            // list would be an error.
            offered = dialog->selectedFiles().value(0);
            dialog->selectFile(path_);
            // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual, so the file dialog's own accept() still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        timer_.start();
    }
    // Stays empty until a dialog has been answered, so a test that checks its ending also fails
    // when no save dialog came up.
    QString offered;

private:
    QString path_;
    // A member, so that it dies with the answerer: its callback holds this and must not run
    // afterwards.
    QTimer timer_;
};

// Runs pdftotext with the options first, then the file, then "-", which sends the text to standard
// output. Pages in plain text output end with a form feed, on which the callers split. A failure
// ends the test program, so an empty result means a PDF without text and not a failed run.
QString PdfText(const QString& pdf, const QStringList& options = {QStringLiteral("-layout")}) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), options + QStringList{pdf, QStringLiteral("-")});
    // waitForFinished is false both on a timeout and when the program could not be started; the
    // exit code is looked at only once the process has finished.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) qFatal("pdftotext failed (poppler-utils)");
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A word of a PDF page and its box, in points from the page's top-left corner.
struct Word {
    QString text;
    QRectF box;
};

// The words of the PDF's pages, page after page (pdftotext -bbox).
QList<QList<Word>> PdfWords(const QString& pdf, QSizeF* pageSize) {
    const QString html = PdfText(pdf, {QStringLiteral("-bbox")});
    QList<QList<Word>> pages;
    static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    // One pattern finds both the words and the starts of pages, so a single pass meets them in
    // document order and each word belongs to the page opened last. For a page start the second
    // alternative matches and the five captures are empty, which is why the loop tests the matched
    // text first.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>|<page "));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            pages.append(QList<Word>());
            continue;
        }
        // back() on an empty list is undefined, so a word ahead of the first page start is passed
        // over.
        if (pages.isEmpty()) continue;
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        pages.back().append({m.captured(5), QRectF(from, to)});
    }
    const QRegularExpressionMatch size = page.match(html);
    // Only the first page's size is read, as the paper is the same throughout. A null pageSize is
    // allowed, and without a match the caller's value stays as it was.
    if (pageSize && size.hasMatch()) *pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    return pages;
}

// A PDF printer of A4 paper writing to path, as the print dialog sets one up.
void PrintToPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

// A disk that fills up after half the bytes: the rest is not written, errno says why.
qint64 FullDisk(QIODevice& file, const QByteArray& bytes) {
    // Stands in for the writing step of SaveWhole and Print. Of 100000 bytes it writes 50000 and
    // returns that short count, which together with errno is what the caller has to go by.
    const qint64 written = file.write(bytes.left(bytes.size() / 2));
    // Set after the write, since the write itself may change errno.
    errno = ENOSPC;
    return written;
}

// Gives an empty array for a missing file as well as for an empty one, so comparing two reads
// shows that a file kept its content or still has none.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// QtTest runs the private slots in the order they are declared, and a slot with a partner named
// _data once for each of its rows. Tests that write files do so in a QTemporaryDir of their own,
// removed with its content when the test returns, so the listings of that folder see nothing left
// by another test.
class ScheduleExportTest : public QObject {
    Q_OBJECT

private slots:
    void bothMenusOfferTheItemsOnceThereAreRows() {
        auto form = ShownForm();
        // The first round looks at the menus before any calculation, when the items must be there
        // but disabled; the second, after the click, expects them enabled. The value of clicked is
        // thus also the expected state.
        for (bool clicked : {false, true}) {
            if (clicked) Click(*form, "Button1");
            // Both menus are opened before the inner loop begins, the chart's while Memo1's is
            // still up. OpenChartMenu still returns its own, because the active popup is the one
            // opened last.
            for (QMenu* menu : {OpenMemo1Menu(*form), OpenChartMenu(*form)}) {
                for (const QString& item : kItems) {
                    QAction* action = ActionNamed(menu, item);
                    QVERIFY2(action, qPrintable(item));
                    QCOMPARE(action->isEnabled(), clicked);
                }
                menu->close();
            }
        }
    }

    void copyPutsTabSeparatedRowsOnTheClipboard() {
        auto form = ShownForm();
        // Two periods keep the table short enough to be written out whole below.
        Edit(*form, "Edit3")->setText(QStringLiteral("2"));
        Click(*form, "Button1");
        // Emptied first, so that text left by an earlier copy cannot make the comparison pass.
        QApplication::clipboard()->clear();
        ActionNamed(OpenMemo1Menu(*form), kItems[0])->trigger();
        // Cells are parted by tabs and lines end in CR LF, the last one too. In each row the first
        // amount is the sum of the other two: 226,80 + 0,46 = 227,26 and 340,20 + 1,38 = 341,58.
        // The totals repeat the amounts of the last period, one to a line.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Obdobie\tNašetrená suma\tVložená suma\tÚroky\r\n"
                                "1\t227,26\t226,80\t0,46\r\n"
                                "2\t341,58\t340,20\t1,38\r\n"
                                "Našetrená suma\t341,58\r\n"
                                "Vložená suma\t340,20\r\n"
                                "Úroky\t1,38\r\n"));
    }

    void saveAsCsvWritesTheChosenFile() {
        auto form = ShownForm();
        Click(*form, "Button1");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("rozpis.csv"));
        SaveDialogAnswerer answerer(path);
        ActionNamed(OpenChartMenu(*form), kItems[1])->trigger();
        // Only the end of the offered path is checked, as the folder depends on the machine. The
        // file is then saved under another name, which shows that the choice made in the dialog is
        // what counts.
        QVERIFY(answerer.offered.endsWith(QStringLiteral("/sporenie.csv")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Compares the file with the CSV text built from the same schedule, byte for byte. The two
        // checks after it compare with fixed text, so a mistake shared by the file and form::Csv
        // would still show.
        QCOMPARE(bytes.toStdString(), form::Csv(form::BuildTable(form->Schedule()), SlovakSettings()));
        // The file begins with the UTF-8 byte order mark EF BB BF. The last hex escape ends only
        // because "O" is not a hex digit; a heading starting with a letter from A to F would need
        // the literal split in two. Fields are parted by semicolons and the amounts stand in
        // quotes.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBFObdobie;Našetrená suma;Vložená suma;Úroky\r\n1;\"227,26\";\"226,80\";\"0,46\"\r\n"));
        QVERIFY(bytes.endsWith("Našetrená suma;\"7828,93\"\r\nVložená suma;\"6917,40\"\r\nÚroky;\"911,53\"\r\n"));
        // The chosen file must be the only one listed, so a helper file used while saving may not
        // remain beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("rozpis.csv")});
    }

    void saveAsImageWritesThePictureAsPng() {
        auto form = ShownForm();
        Click(*form, "Button1");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("graf.png"));
        SaveDialogAnswerer answerer(path);
        ActionNamed(OpenChartMenu(*form), QStringLiteral("Uložiť ako obrázok…"))->trigger();
        QVERIFY(answerer.offered.endsWith(QStringLiteral("/graf-sporenia.png")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The eight bytes every PNG file starts with. The length is given explicitly, so the
        // comparison does not depend on where a C string would end.
        QVERIFY(file.read(8) == QByteArray("\x89PNG\r\n\x1a\n", 8));
        QCOMPARE(QImage(path).size(), form->Chart()->View()->size());
    }

    // The program's own reason for the common causes, whatever the system calls them.
    void aFailedSaveSaysWhyInTheProgramsWords_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("reason");
        // The folder in this name is never created, so the path leads nowhere inside the temporary
        // folder.
        QTest::newRow("missing-folder") << "chýba/sporenie.csv" << false << "Priečinok neexistuje";
        QTest::newRow("read-only-file") << "iba-na-citanie.csv" << false << "Súbor je len na čítanie";
        QTest::newRow("full-disk") << "sporenie.csv" << true << "Na disku nie je dosť miesta";
    }
    void aFailedSaveSaysWhyInTheProgramsWords() {
        QFETCH(QString, file);
        QFETCH(bool, fullDisk);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        // Only the read-only row's name begins this way; its file is created with the content
        // "old" and then loses every write permission.
        if (file.startsWith(QStringLiteral("iba"))) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
            old.close();
            QVERIFY(old.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        const QByteArray before = Read(path);
        // The third argument replaces the writing step; without it SaveWhole writes by itself.
        const auto said = fullDisk ? qtui::SaveWhole(path, QByteArray(100000, 'x'), FullDisk)
                                   : qtui::SaveWhole(path, QByteArray(100000, 'x'));
        QCOMPARE(said, std::optional<QString>(reason));
        // A failed save must leave the old content in place: "old" in the read-only row, nothing
        // in the other two.
        QCOMPARE(Read(path), before);
        // Also no half-written file may stay behind: one file where there was one before,
        // otherwise none.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), before.isEmpty() ? 0 : 1);
        // Another cause: the system's words.
        QVERIFY(qtui::SaveWhole(dir.path(), "x").value_or(QString()).size() > 3);
    }

    // A PDF file is written whole or not at all, and a failure is told with its reason.
    void printingToAPdfFileThatCannotBeWrittenSaysWhy_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing-folder") << "chýba/sporenie.pdf" << false << "Priečinok neexistuje";
        QTest::newRow("full-disk-over-an-old-file") << "sporenie.pdf" << true << "Na disku nie je dosť miesta";
    }
    void printingToAPdfFileThatCannotBeWrittenSaysWhy() {
        QFETCH(QString, file);
        QFETCH(bool, fullDisk);
        QFETCH(QString, reason);
        auto form = ShownForm();
        Click(*form, "Button1");
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        // The full-disk row starts with an existing file, so a failed print is seen to keep the
        // old content and not merely to create nothing.
        if (fullDisk) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("%PDF-1.4 the old file") > 0);
        }
        const QByteArray before = Read(path);
        QPrinter printer(QPrinter::HighResolution);
        PrintToPdf(printer, path);
        // Called directly, without the menu and the print dialog. The result is the reason for the
        // failure, or nullopt when the printing succeeded.
        const auto said = fullDisk ? qtui::Print(printer, form->Schedule(), FullDisk) : qtui::Print(printer, form->Schedule());
        QCOMPARE(said, std::optional<QString>(reason));
        QCOMPARE(Read(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), fullDisk ? 1 : 0);
    }

    // Every text at least 10 mm from the paper's edges, and the cells of a line
    // apart from one another even where the amounts are 36 characters long.
    void printedPagesKeepTheirMarginsAndColumnsApart_data() {
        QTest::addColumn<QString>("deposit");
        QTest::addColumn<QString>("rate");
        QTest::newRow("defaults") << "113,4" << "1";
        QTest::newRow("wide-amounts") << "-1e35" << "-50";
    }
    void printedPagesKeepTheirMarginsAndColumnsApart() {
        QFETCH(QString, deposit);
        QFETCH(QString, rate);
        auto form = ShownForm();
        Edit(*form, "Edit1")->setText(deposit);
        Edit(*form, "Edit2")->setText(rate);
        Click(*form, "Button1");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sporenie.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        PrintToPdf(printer, pdf);
        QCOMPARE(qtui::Print(printer, form->Schedule()), std::nullopt);
        QSizeF paper;
        const QList<QList<Word>> pages = PdfWords(pdf, &paper);
        QVERIFY(!pages.isEmpty());
        // A point is 1/72 inch and an inch 25.4 mm, so 10 mm are 28.35 points, and 27.85 after the
        // allowance.
        const double margin = 10 / 25.4 * 72 - 0.5;  // points, less the text box's rounding
        const QRectF inside(margin, margin, paper.width() - 2 * margin, paper.height() - 2 * margin);
        const form::ScheduleTable table = form::BuildTable(form->Schedule());
        // Counts the amounts recognised, because the overlap check would pass without having
        // compared anything if no word matched the table.
        int amounts = 0;
        for (const QList<Word>& words : pages) {
            for (const Word& word : words) QVERIFY2(inside.contains(word.box), qPrintable(word.text));
            // An amount is one word: never run together with the next cell, never
            // overlapping it.
            for (const Word& word : words) {
                // Looks the word up among the savings and interest columns, indexes 1 and 3. Two
                // cells run together would make a word that equals neither, and so lower the
                // count.
                const bool amount = std::any_of(table.periods.begin(), table.periods.end(), [&](const auto& row) {
                    return QString::fromStdString(row[1]) == word.text || QString::fromStdString(row[3]) == word.text;
                });
                if (!amount) continue;
                ++amounts;
                // Words are told apart by address and not by text, so equal amounts in different
                // cells are still compared. Boxes that merely touch do not count as intersecting.
                for (const Word& other : words)
                    if (&other != &word) QVERIFY2(!other.box.intersects(word.box), qPrintable(word.text + " " + other.text));
            }
        }
        // Each period has two such amounts, so 60 periods need at least 120. It is a lower bound
        // because a total, or a deposit that happens to equal one of them, is counted too.
        QVERIFY(amounts >= 2 * static_cast<int>(table.periods.size()));
    }

    void aFailedSaveSaysWhyAndLeavesNoFile() {
        auto form = ShownForm();
        Click(*form, "Button1");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("chýba/sporenie.csv"));
        // One trigger brings up two dialogs in turn, the save dialog and then the message about
        // the failure. Both answerers must be in place beforehand, or the trigger would wait for
        // an answer that never comes.
        SaveDialogAnswerer answerer(path);
        DialogAnswerer told(Answer::ClickOk);
        ActionNamed(OpenMemo1Menu(*form), kItems[1])->trigger();
        // Checked before front(), which needs a list that is not empty; it also makes sure the
        // failure is told once.
        QCOMPARE(told.Seen().size(), 1);
        const QString text = told.Seen().front().text;
        QCOMPARE(text, QStringLiteral("Súbor sa nepodarilo uložiť: Priečinok neexistuje"));
        QVERIFY(!QFile::exists(path));
        // The failure changed nothing in the main window.
        QCOMPARE(Lines(Memo(*form, "Memo1")).size(), 63);
    }

    void printedPdfShowsLongInputsShortened() {
        // Without this check PdfText would end the whole program through qFatal; here only this
        // test fails, with a hint on what to install.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext is missing: scripts/install-deps.sh test installs poppler-utils");
        auto form = ShownForm();
        // Controls the number reading trims as blanks, and leading zeros: they compute.
        Edit(*form, "Edit1")->setText(QStringLiteral("1") + QString(30000, QChar(1)));
        Edit(*form, "Edit3")->setText(QString(100, QLatin1Char('0')) + QStringLiteral("60"));
        Click(*form, "Button1");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sporenie.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        PrintToPdf(printer, pdf);
        QCOMPARE(qtui::Print(printer, form->Schedule()), std::nullopt);
        // The text up to the first form feed is the first page.
        const QString first = PdfText(pdf).split(QLatin1Char('\f')).front();
        // The period count typed in is 102 characters long, 100 zeros and "60". The title keeps
        // its first 39, all of them zeros, and puts an ellipsis in place of the rest. The deposit
        // shows as a plain 1 because the control characters after it are trimmed.
        const QString title = QStringLiteral("Sporenie: vklad 1 €, 1 % ročne, polrok, ") + QString(39, QLatin1Char('0')) +
                              QStringLiteral("… období");
        QVERIFY2(first.count(title) == 2, qPrintable(first));  // the heading and the chart's title
    }

    // The printed table's columns in the printer's font: the widest cells found
    // from a few measures are those of every cell measured, to the last bit, also
    // where the longest text of a column is not its widest ("Floating point
    // overflow" under the deposits past 10^308).
    void printedColumnsAreAsWideAsEveryCellMeasured_data() {
        QTest::addColumn<QString>("deposit");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("longestNotWidest");
        QTest::newRow("defaults") << "113,4" << "1" << "polrok" << "60" << false;
        QTest::newRow("periods-1000") << "113,4" << "1" << "mesiac" << "1000" << false;
        QTest::newRow("wide-amounts") << "-1e35" << "-50" << "polrok" << "60" << false;
        QTest::newRow("exponent-form") << "1e300" << "1" << "polrok" << "500" << false;
        // The one row where a shorter text must turn out wider than the longest one in its column.
        QTest::newRow("overflow-under-amounts") << "1e307" << "-50" << "rok" << "40" << true;
    }
    void printedColumnsAreAsWideAsEveryCellMeasured() {
        QFETCH(QString, deposit);
        QFETCH(QString, rate);
        QFETCH(QString, period);
        QFETCH(QString, count);
        QFETCH(bool, longestNotWidest);
        const form::ScheduleTable table = form::BuildTable(testing_support::Rows(
            {deposit.toStdString(), rate.toStdString(), period.toStdString(), count.toStdString()}));
        // Makes sure the inputs gave the full number of periods, so that the widths compared below
        // come from the intended table.
        QCOMPARE(table.periods.size(), std::size_t(count.toULong()));
        const form::print::MeasureText measure = qtui::PrintMeasure();
        const auto width = [&](const std::string& text) { return measure(text, form::print::kTableSize, false); };
        // WidestCells is checked against the plain method that measures each cell, with the same
        // measuring function for both.
        QCOMPARE(form::print::WidestCells(table, measure), testing_support::EveryCellMeasured(table, measure));
        // Finds out whether the row really contains the case it is named for: in some column, a
        // text with fewer characters than the longest one but a greater width. Without this the
        // data could change and the hard case go untested unnoticed.
        bool shorterWider = false;
        for (std::size_t i = 0; i < 4; ++i) {
            // Counted after conversion to QString, because in UTF-8 a no-break space takes two
            // bytes and would make a text look longer than it is.
            const auto length = [i](const auto& row) { return QString::fromStdString(row[i]).size(); };
            // Of several equally long texts max_element takes the first. The others are not
            // compared with it, since the test below asks for a strictly shorter one.
            const auto longest = std::max_element(table.periods.begin(), table.periods.end(),
                                                  [&](const auto& a, const auto& b) { return length(a) < length(b); });
            const double longestWidth = width((*longest)[i]);
            shorterWider = shorterWider || std::any_of(table.periods.begin(), table.periods.end(), [&](const auto& row) {
                               return length(row) < length(*longest) && width(row[i]) > longestWidth;
                           });
        }
        QCOMPARE(shorterWider, longestNotWidest);
    }

    // What those widths are reckoned from: in the printer's font, three of the
    // table's characters measure as their two pairs less the one between.
    void printersFontAddsItsWidthsInPairs() {
        // All 17 characters are tried in each of three places, 4913 combinations, so a pair whose
        // kerning breaks the rule cannot slip through.
        const std::string chars[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ",", ".",
                                     "-", "+", "E", " ", "\u00A0"};
        const form::print::MeasureText measure = qtui::PrintMeasure();
        const auto width = [&](const std::string& text) { return measure(text, form::print::kTableSize, false); };
        // For "1,5" the rule reads: width of "1," plus width of ",5" less width of ",", as the
        // comma is counted in both pairs. The comparison is exact, without a tolerance, because
        // the column widths are required to agree exactly as well.
        for (const std::string& a : chars)
            for (const std::string& b : chars)
                for (const std::string& c : chars)
                    QVERIFY2(width(a + b + c) == width(a + b) + width(b + c) - width(b), (a + b + c).c_str());
    }

    void printedPdfHoldsTheInputsAndEveryAmountInOrder_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("pages");
        QTest::newRow("defaults-two-pages") << "60" << 2;
        QTest::newRow("150-periods-four-pages") << "150" << 4;
    }
    void printedPdfHoldsTheInputsAndEveryAmountInOrder() {
        QFETCH(QString, count);
        QFETCH(int, pages);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext is missing: scripts/install-deps.sh test installs poppler-utils");
        auto form = ShownForm();
        Edit(*form, "Edit3")->setText(count);
        Click(*form, "Button1");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sporenie.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        PrintToPdf(printer, pdf);
        QCOMPARE(qtui::Print(printer, form->Schedule()), std::nullopt);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("sporenie.pdf")});

        const QString text = PdfText(pdf);
        // The form feed after the last page would otherwise leave an empty part and make the count
        // one too high.
        const QStringList pageTexts = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        // Must come before the pages are indexed: a failed comparison returns from the test, so
        // the loop never reaches past the list.
        QCOMPARE(pageTexts.size(), pages);
        QVERIFY(pageTexts[0].contains(QStringLiteral("Kalkulačka - sporenie s pravidelným vkladom")));
        QVERIFY(pageTexts[0].contains(QStringLiteral("Sporenie: vklad 113,4 €, 1 % ročne, polrok, ") + count + " období"));
        for (int p = 0; p < pages; ++p) {
            QVERIFY2(pageTexts[p].contains(QStringLiteral("Strana %1 z %2").arg(p + 1).arg(pages)), qPrintable(pageTexts[p]));
            QVERIFY2(pageTexts[p].contains(QRegularExpression(QStringLiteral("Obdobie +Našetrená suma +Vložená suma +Úroky"))),
                     "the header on every page");
        }
        // Every row's four cells on one line, in order, then the totals.
        const form::ScheduleTable table = form::BuildTable(form->Schedule());
        // After the chart (whose period axis is named "obdobie"), the table's first header.
        qsizetype from = text.indexOf(QStringLiteral("Obdobie"), text.indexOf(QStringLiteral("obdobie")));
        QVERIFY(from > 0);
        for (const auto& row : table.periods) {
            // The four values are put in by a single arg() call, so a value is never searched for
            // further place markers. They enter the pattern unescaped, which suits digits and
            // commas; amounts with a plus sign or a point would have to be escaped.
            const QRegularExpression line(QStringLiteral("\\n *%1 +%2 +%3 +%4 *\\n")
                                              .arg(QString::fromStdString(row[0]), QString::fromStdString(row[1]),
                                                   QString::fromStdString(row[2]), QString::fromStdString(row[3])));
            const QRegularExpressionMatch match = line.match(text, from);
            QVERIFY2(match.hasMatch(), qPrintable(QString::fromStdString(row[0])));
            // The match includes the line break at its end, and the next row's pattern needs that
            // same break at its start, so the search resumes one character earlier. Moving only
            // forward is also what proves the order, while page footers and repeated headers may
            // lie between two rows.
            from = match.capturedEnd() - 1;
        }
        // The search goes on from the last period's row, so the totals must follow the table. In
        // print their labels end with a colon.
        for (const auto& [label, amount] : table.totals) {
            const QRegularExpression line(
                QStringLiteral("\\n *%1: +%2 *\\n").arg(QString::fromStdString(label), QString::fromStdString(amount)));
            const QRegularExpressionMatch match = line.match(text, from);
            QVERIFY2(match.hasMatch(), label.c_str());
            from = match.capturedEnd() - 1;
        }
    }
};

// Supplies main() with the application object that the windows need. The class is declared in a
// .cpp file, so its generated code has to be included below it.
QTEST_MAIN(ScheduleExportTest)
#include "schedule_export_test.moc"
