// Hidden faults in the window: Tools > Faults behind the file's password
// (set twice the first time, asked each time after), a fault added by a
// click on the drawing, Run > Name the Fault with its report, and print and
// export that show nothing of a fault.

#include <QAction>
#include <QFile>
#include <QInputDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>

#include "app/diagnosis_commands.h"
#include "app/diagnosis_report_dialog.h"
#include "app/document_commands.h"
#include "app/faults_dialog.h"
#include "app/faults_ui.h"
#include "app/run_controls.h"
#include "app/status_text.h"
#include "app/undo_commands.h"
#include "page_checks.h"
#include "print/page_painter.h"
#include "print/parts_list.h"
#include "print/print_commands.h"
#include "print/qt_page_output.h"
#include "shown_window.h"

namespace veltro {
namespace {

// Answers every box that opens while it lives: a password or number from
// the queue (Cancel when it is empty), OK to a message, the list of faults
// read and then `on_list` (Close when unset), the report read and closed.
struct BoxDriver {
    // Taken from the front, one entry for each input box, so the order must be that in which the
    // boxes open. Setting a password uses two entries, a later opening one.
    std::deque<QString> typed;
    // Each opening of the list adds one string to `lists`, its rows joined with '|', so the size
    // of `lists` counts the openings.
    QStringList messages, lists, reports;
    // Good for one opening only; a test that wants it again has to set it again.
    std::function<void(FaultsDialog&)> on_list;
    QTimer timer;

    // A modal box runs an event loop of its own, and the timer keeps firing inside it. That is how
    // a box gets answered while the call that opened it has not returned yet.
    BoxDriver() {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] { answer(); });
        timer.start();
    }
    // Deals with one box per tick, the active modal one. Without a box the pointer is null, every
    // cast gives null and the tick does nothing.
    void answer() {
        QWidget* box = QApplication::activeModalWidget();
        if (auto* input = qobject_cast<QInputDialog*>(box)) {
            if (typed.empty()) return input->reject();
            // Text and number boxes share the queue. A number box also gets the entry converted,
            // so "2.5" becomes 2.5.
            input->setTextValue(typed.front());
            if (input->inputMode() == QInputDialog::DoubleInput)
                input->setDoubleValue(typed.front().toDouble());
            // Removed before the box closes, so that a box opened in consequence finds the next
            // entry and not this one again.
            typed.pop_front();
            input->accept();
        } else if (auto* message = qobject_cast<QMessageBox*>(box)) {
            messages << message->text();
            message->done(QMessageBox::Ok);
        } else if (auto* list = qobject_cast<FaultsDialog*>(box)) {
            QStringList rows;
            for (int i = 0; i < list->list()->count(); ++i)
                rows << list->list()->item(i)->text();
            lists << rows.join(QLatin1Char('|'));
            // Taken out and cleared before the call: the callback may run an event loop in which
            // this function is entered again, or a new callback may be set meanwhile, and clearing
            // afterwards would lose that one. A moved-from std::function need not be empty, hence
            // the explicit nullptr.
            auto then = std::move(on_list);
            on_list = nullptr;
            // The callback has to close the dialog itself. If it leaves it open, the next tick
            // records the rows a second time and, with no callback left, rejects the dialog.
            if (then)
                then(*list);
            else
                list->reject();
        } else if (auto* report = qobject_cast<DiagnosisReportDialog*>(box)) {
            reports << report->text();
            report->accept();
        }
    }
};

// Polls at most 300 times with 10 ms of event handling between, so it gives up after about 3
// seconds. The last call of done() decides, so a condition that comes true during the final wait
// still counts. It is called many times and should only look, not change anything.
bool Wait_For(const std::function<bool()>& done) {
    for (int n = 0; n < 300 && !done(); ++n)
        QTest::qWait(10);
    return done();
}

// A shown window with the seal-in example in it. A test calls open() first; until then there is no
// drawing to click on and `seal` is 0.
class FaultsWindow : public test::ShownWindow {
  protected:
    // Refers into the window of the base class, which is built before this member and outlives it.
    Workbench& w = win.bench();
    FaultsUi* ui() { return win.faultsUi(); }
    // Looks through the components from 1 to k_top, passing over slots not in use. The caption
    // alone does not decide: the type must match too, so asking for "K1" as kOpenSwitch gives the
    // contact and no other part called K1. Returns 0 when nothing matches.
    int named(const std::string& name, int type) {
        for (int i = 1; i <= w.c.k_top(); ++i)
            if (w.c.k_in_use(i) && w.c.Label1[i].Caption == name &&
                w.c.k_info[static_cast<std::size_t>(i)].k_type == type)
                return i;
        return 0;
    }
    // Loads into the core directly, so the history has to be reset and the window synced by hand.
    // A failed ASSERT leaves only this function, not the test that called it; the test would then
    // go on with `seal` at 0.
    void open() {
        ASSERT_FALSE(Load_Circuit_File(w, std::string(VELTRO_EXAMPLES) + "/seal-in.trv"));
        Reset_History(w);
        win.syncFromCore();
        seal = named("K1", kOpenSwitch);
    }
    // Left and Top are drawing coordinates, which px turns into a position in the view. One unit
    // is added each way so that the click lands inside the part and not on its corner.
    void clickPart(int k) {
        const ImageCtl& img = w.c.k[k];
        QTest::mouseClick(win.view(), Qt::LeftButton, Qt::NoModifier,
                          px(img.Left + 1, img.Top + 1));
    }
    int seal = 0;
};

TEST_F(FaultsWindow, ThePasswordIsSetTwiceThenAskedAndAWrongOneOpensNothing) {
    open();
    QStringList menus;
    for (QAction* a : win.menuBar()->actions())
        menus << a->text();
    EXPECT_TRUE(menus.contains(QStringLiteral("&Tools"))) << menus.join(' ').toStdString();
    EXPECT_EQ(ui()->faultsAction()->text(), QStringLiteral("&Faults..."));

    BoxDriver boxes;
    // The two entries differ on purpose: without a lock in the circuit the password is asked
    // twice, and a mismatch must leave both the lock and the changed mark as they were.
    boxes.typed = {QStringLiteral("one"), QStringLiteral("two")};
    ui()->faultsAction()->trigger();
    ASSERT_TRUE(Wait_For([&] { return !boxes.messages.empty(); }));
    EXPECT_EQ(boxes.messages.back(),
              QStringLiteral("The two passwords differ. Nothing was changed."));
    EXPECT_TRUE(w.c.fault_lock.empty());
    EXPECT_EQ(w.doc.changed, 0);

    boxes.typed = {QStringLiteral("Sır-123"), QStringLiteral("Sır-123")};
    ui()->faultsAction()->trigger();
    ASSERT_TRUE(Wait_For([&] { return !boxes.lists.empty(); }));
    EXPECT_EQ(boxes.lists.back(), QStringLiteral("No faults are hidden in this circuit."));
    EXPECT_FALSE(w.c.fault_lock.empty());
    // The lock must not carry the password readably; the search is for its first three letters as
    // UTF-8.
    EXPECT_EQ(w.c.fault_lock.find("Sır"), std::string::npos);
    // Setting a password is by itself a change to the document, even with no fault added: the mark
    // goes from 0 to -1.
    EXPECT_EQ(w.doc.changed, -1);

    // Differs from the password only in the case of its first letter, so this also checks that
    // case counts.
    boxes.typed = {QStringLiteral("sır-123")};
    ui()->faultsAction()->trigger();
    ASSERT_TRUE(Wait_For([&] { return boxes.messages.size() == 2; }));
    EXPECT_EQ(boxes.messages.back(), QStringLiteral("Wrong password. The faults stay hidden."));
    // A list opened by mistake would come after the message. 50 ms is about five ticks of the
    // driver's timer, enough for it to be recorded before the count is checked.
    QTest::qWait(50);
    EXPECT_EQ(boxes.lists.size(), 1) << "the list stayed shut";

    // In Turkish, once the password is right, the list opens.
    w.cur_lang = 1;
    // The language was set in the core only; the captions of the actions change with this sync.
    win.syncFromCore();
    EXPECT_EQ(ui()->faultsAction()->text(), QStringLiteral("&Arızalar..."));
    boxes.typed = {QStringLiteral("Sır-123")};
    ui()->faultsAction()->trigger();
    ASSERT_TRUE(Wait_For([&] { return boxes.lists.size() == 2; }));
    EXPECT_EQ(boxes.lists.back(), QStringLiteral("Bu devrede gizli arıza yok."));
}

TEST_F(FaultsWindow, AFaultIsAddedByClickingThePartAndUndoneInOneStep) {
    open();
    BoxDriver boxes;
    // Chooses by caption, so the test does not depend on the order of the offers. A caption that
    // is not offered gives -1.
    ui()->setChooser([](const QStringList& captions) {
        return static_cast<int>(captions.indexOf(QStringLiteral("K1: Contact welded shut")));
    });
    boxes.typed = {QStringLiteral("pw"), QStringLiteral("pw")};
    // Answers the first list with Add instead of Close, which leads to the pick mode awaited
    // below.
    boxes.on_list = [](FaultsDialog& list) { list.addButton()->click(); };
    ui()->faultsAction()->trigger();
    ASSERT_TRUE(Wait_For([&] { return w.fault_pick.mode == PickFor::Teacher; }));
    EXPECT_EQ(
        win.statusLine()->text().toStdString(),
        "Click the part that is to be faulty (an empty place for a lost phase); Esc cancels.");
    std::vector<int> outlined;
    // The outline has to be copied while the list is open, because closing the list clears it.
    boxes.on_list = [&](FaultsDialog& list) {
        outlined = w.c.outline.components;
        list.reject();
    };
    // The password queue is empty by now and a password box would be cancelled, so the second list
    // can appear only if no password is asked again after the pick.
    clickPart(seal);
    ASSERT_TRUE(Wait_For([&] { return boxes.lists.size() == 2; }));
    EXPECT_EQ(boxes.lists.back(), QStringLiteral("K1: Contact welded shut"));
    EXPECT_EQ(outlined, std::vector<int>{seal}) << "the chosen fault's part is outlined";
    EXPECT_TRUE(w.c.outline.empty()) << "until the list closes";
    ASSERT_EQ(w.c.hidden_faults, (HiddenFaults{{FaultKind::Welded, seal, 0}}));
    EXPECT_EQ(w.ed.placing_k, 0) << "the click moved nothing";
    Edit_Undo(w);
    EXPECT_TRUE(w.c.hidden_faults.empty());
    EXPECT_FALSE(w.c.fault_lock.empty()) << "the password was a step of its own";
}

TEST_F(FaultsWindow, TheStudentNamesTheFaultAndGetsAPrintableReport) {
    open();
    // Put into the core directly, without a password, so the test starts on the student's side.
    w.c.hidden_faults = {{FaultKind::StuckOpen, seal, 0}};
    win.syncFromCore();
    EXPECT_FALSE(ui()->nameAction()->isEnabled()) << "only in a run";
    win.runControls()->startAction()->trigger();
    ASSERT_EQ(w.running, -1);
    win.syncFromCore();
    ASSERT_TRUE(ui()->nameAction()->isEnabled());
    EXPECT_FALSE(ui()->faultsAction()->isEnabled()) << "teacher mode waits for Stop";

    BoxDriver boxes;
    QStringList offered;
    int answer = 0; // first a wrong kind, then the right one
    // Holds `answer` and `offered` by reference: the test changes the answer between two guesses
    // and afterwards reads which captions were offered.
    ui()->setChooser([&](const QStringList& captions) {
        offered = captions;
        return answer;
    });
    // This is a position in the offered captions: 0 is "Contact never closes", 1 is "Contact
    // welded shut".
    answer = static_cast<int>(1); // Welded
    ui()->nameAction()->trigger();
    clickPart(seal);
    ASSERT_TRUE(Wait_For([&] { return boxes.messages.size() == 1; }));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("K1: Contact never closes"),
                                    QStringLiteral("K1: Contact welded shut")}));
    EXPECT_EQ(boxes.messages.back(),
              QStringLiteral("Wrong: K1: Contact welded shut is not a fault of this circuit."));
    EXPECT_EQ(w.sim.session.live, true) << "the run goes on";

    // Position 0 names the StuckOpen fault hidden at the start. A guess ends with its click, so
    // the action is triggered afresh for this one.
    answer = 0;
    ui()->nameAction()->trigger();
    clickPart(seal);
    ASSERT_TRUE(Wait_For([&] { return !boxes.reports.empty(); }));
    // The verdict box comes before the report. Once a report has been recorded, the last message
    // is therefore the verdict on the second guess.
    EXPECT_EQ(boxes.messages.back(), QStringLiteral("Right: K1: Contact never closes."));
    const QString report = boxes.reports.back();
    EXPECT_TRUE(report.startsWith(QStringLiteral("Fault-Finding Report\n")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Wrong guesses: 1")));
    EXPECT_TRUE(report.contains(QStringLiteral("Score: 75 of 100 points")));
    EXPECT_FALSE(ui()->nameAction()->isEnabled()) << "the search is over";

    // The report prints as it reads.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("report.pdf")));
    // The report was recorded as one string, while the dialog takes a list of lines, so it is
    // split at the line breaks again. The 0 asks for English.
    DiagnosisReportDialog(report.split(QLatin1Char('\n')), 0, nullptr).printOn(printer);
    QFile pdf(dir.filePath(QStringLiteral("report.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Shows only that a PDF was written; the text on the page is read back in the next test.
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

// Given up, the report shows and prints every fault, found or not.
TEST_F(FaultsWindow, TheGiveUpReportShowsAndPrintsTheFaultsNotFound) {
    open();
    const int h1 = named("H1", kLamp);
    // Three faults, so that after one right guess two are left and the search can still be given
    // up.
    w.c.hidden_faults = {{FaultKind::StuckOpen, seal, 0},
                         {FaultKind::LampBurnt, h1, 0},
                         {FaultKind::WireBroken, 7, 0}};
    win.runControls()->startAction()->trigger();
    ASSERT_EQ(w.running, -1);
    win.syncFromCore();
    BoxDriver boxes;
    // The first offer for the contact is "Contact never closes", which is the fault hidden in it,
    // so this guess is right.
    ui()->setChooser([](const QStringList&) { return 0; });
    ui()->nameAction()->trigger();
    clickPart(seal);
    ASSERT_TRUE(Wait_For([&] { return boxes.messages.size() == 1; }));
    // Brings the actions up to date after the guess; giving up must still be possible because two
    // faults remain.
    win.syncFromCore();
    ASSERT_TRUE(ui()->giveUpAction()->isEnabled());
    ui()->giveUpAction()->trigger();
    ASSERT_TRUE(Wait_For([&] { return !boxes.reports.empty(); }));
    const QString report = boxes.reports.back();
    const QString found = QStringLiteral("Found: K1: Contact never closes");
    const QString missed = QStringLiteral("Not found: H1: Lamp burnt out");
    const QString wire =
        QStringLiteral("Not found: wire between the left rail and K1, rung 3: Wire broken");
    EXPECT_TRUE(report.contains(QStringLiteral("The search was given up.")));
    EXPECT_TRUE(report.contains(found)) << report.toStdString();
    EXPECT_TRUE(report.contains(missed)) << report.toStdString();
    EXPECT_TRUE(report.contains(wire)) << report.toStdString();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    DiagnosisReportDialog(report.split(QLatin1Char('\n')), 0, nullptr).printOn(printer);
    // The text is taken out of the PDF by a separate program, so the checks see what is on the
    // paper and not the lines the dialog was given. Without the program the test fails, it is not
    // skipped.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(tool.isEmpty()) << "scripts/setup.sh installs poppler-utils";
    QProcess read;
    // The "-" sends the text to standard output instead of a file.
    read.start(tool, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(read.waitForFinished());
    const QString printed = QString::fromUtf8(read.readAllStandardOutput());
    // Each of these is looked for as one unbroken line, so a line that wrapped on the page would
    // fail too.
    EXPECT_TRUE(printed.contains(found)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(missed)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(wire)) << printed.toStdString();
}

// A wire's name is long, in Turkish longer still: the list and the report
// open wide enough that no line is cut off or wraps.
TEST_F(FaultsWindow, TheListAndTheReportOpenWideEnoughForTheirLongestLine) {
    open();
    w.cur_lang = 1;
    w.c.hidden_faults = {{FaultKind::WireBroken, 5, 0},
                         {FaultKind::WireBroken, 6, 0},
                         {FaultKind::WireBroken, 7, 0}};
    FaultsDialog list(w, {}, &win);
    list.show();
    // The layout is finished while events are handled; before that the range of the scroll bar is
    // not reliable.
    QApplication::processEvents();
    // A maximum of 0 means there is nothing to scroll to sideways, so the longest row fits.
    EXPECT_EQ(list.list()->horizontalScrollBar()->maximum(), 0);

    QStringList lines;
    for (const std::string& line : Diagnosis_Report(w))
        lines << QString::fromStdString(line);
    DiagnosisReportDialog report(lines, 1, &win);
    report.show();
    QApplication::processEvents();
    const auto* view = report.findChild<QPlainTextEdit*>();
    ASSERT_NE(view, nullptr);
    int shown = 0;
    // Each line of the report is one text block, and lineCount() tells how many lines it takes on
    // the screen. The sum equals the number of report lines only if none wraps: ten lines with one
    // wrapped would give 11.
    for (QTextBlock b = view->document()->begin(); b.isValid(); b = b.next())
        shown += b.layout()->lineCount();
    EXPECT_EQ(shown, lines.size());
}

// The same circuit printed, exported and listed with and without hidden
// faults: not a byte differs.
TEST(HiddenFaultsOnPaper, PrintExportAndPartsListShowNothingOfAFault) {
    // Builds the fixture afresh on each call, so the two runs differ in nothing but the faults and
    // the lock.
    auto outputs = [](bool faulty) {
        test::PrintFixture f;
        if (faulty) {
            f.w.c.hidden_faults = {{FaultKind::Welded, f.seal, 0},
                                   {FaultKind::LampBurnt, f.lamp, 0},
                                   {FaultKind::WireBroken, f.red_segment, 0},
                                   {FaultKind::RelayTime, f.relay, 1},
                                   {FaultKind::PhaseLost, 2, 0}};
            f.w.c.fault_lock = "v1$10$00$00";
        }
        // Set in both runs, so it cannot be the cause of a difference.
        f.w.motor.motor_type = 3;
        PrintState& d = f.w.print;
        Button_Print(d, PrintSource{f.w.c, f.w.motor, f.w.texts()});
        std::vector<QByteArray> out;
        QImage page(588, 812, QImage::Format_RGB32);
        // A new QImage has undefined pixels; without the fill, places that are not painted could
        // differ between the runs.
        page.fill(Qt::white);
        {
            // The braces end the painter before the pixels are read.
            QPainter p(&page);
            paintPage(p, d, 1.0 / 15);
        }
        // Copies the pixels, since the image is gone when the function returns. At 4 bytes a pixel
        // that is 588 * 812 * 4 = 1,909,824 bytes, well within an int.
        out.emplace_back(reinterpret_cast<const char*>(page.constBits()),
                         static_cast<int>(page.sizeInBytes()));
        QTemporaryDir dir;
        QtPageOutput save(f.w.texts(), nullptr);
        for (PageFormat format : {PageFormat::Bmp, PageFormat::Png, PageFormat::Svg}) {
            // The name has no extension, so the format comes from the argument alone.
            const std::string path =
                dir.filePath(QStringLiteral("page%1").arg(static_cast<int>(format))).toStdString();
            const OutputResult r = save.save(d, format, 72, path);
            EXPECT_EQ(r.status, OutputResult::Done) << r.reason;
            QFile file(QString::fromStdString(path));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            // Read here because the temporary folder is removed with its files on return.
            out.push_back(file.readAll());
        }
        out.push_back(
            QByteArray::fromStdString(Parts_List_Csv(Parts_List(f.w.c, f.w.motor, f.w.texts()))));
        return out;
    };
    const auto plain = outputs(false), faulty = outputs(true);
    ASSERT_EQ(plain.size(), faulty.size());
    // In the order in which the function above adds its outputs: the page, the three formats, the
    // parts list. The two have to be changed together.
    const char* what[] = {"the printed page", "BMP", "PNG", "SVG", "parts list"};
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // Two empty outputs would be equal, so without this check an output that failed in both
        // runs would pass.
        EXPECT_FALSE(plain[i].isEmpty()) << what[i];
        EXPECT_TRUE(plain[i] == faulty[i]) << what[i] << " differs";
    }
}

} // namespace
} // namespace veltro
