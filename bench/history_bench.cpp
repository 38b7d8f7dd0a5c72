// The calculator window with a long history, driven offscreen as the user would: Enter (an
// evaluation, two new lines, the scroll and the save of the history file), the Up and Down
// buttons, scrolling and a keystroke in the find field; the find filter alone; and the history
// file's save alone, with and without the flush to disk.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "bench/long_history.h"
#include "session/calculator_session.h"
#include "session/history_filter.h"
#include "session/history_model.h"
#include "settings/history_files.h"
#include "settings/history_record.h"
#include "tests/support/named_child.h"
#include "ui/main/main_window.h"

namespace numora {
namespace {

constexpr size_t kLongHistory = 100000;

// The files live in the working directory's file system, where a flush to disk costs what it
// costs on the user's disk (a temporary folder may be kept in memory).
class Folder {
public:
    Folder() : dir_(QDir::current().filePath(QStringLiteral("history_bench-XXXXXX"))) {}

    std::string Path(const char* name) const {
        return QDir(dir_.path()).filePath(QLatin1String(name)).toStdString();
    }
    DataFiles Files() const {
        return {Path("numora.ini"), Path("numora.dat"), Path("history.txt")};
    }
    void WriteHistory(size_t lines) const {
        SaveHistoryFile(Path("numora.dat"), LongHistory(lines), 14);
    }

private:
    QTemporaryDir dir_;
};

void ShowAndPaint(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fputs("history_bench: the window was never shown\n", stderr);
        std::exit(1);
    }
    QCoreApplication::processEvents();
}

// A session loaded with its files and the window over it, shown: the calculator's start.
struct Calculator {
    explicit Calculator(const DataFiles& files) : session(files), window(session) {
        session.Load();
        ShowAndPaint(window);
    }

    CalculatorSession session;
    CalculatorWindow window;
};

// A shown window on a history of the given length, as the calculator starts.
class Window {
public:
    explicit Window(size_t lines) {
        folder_.WriteHistory(lines);
        calculator_ = std::make_unique<Calculator>(folder_.Files());
    }

    void Click(const char* button) const {
        NamedChild<QToolButton>(calculator_->window, button).click();
        QCoreApplication::processEvents();  // the repaint
    }
    QLineEdit& CommandLine() const {
        return NamedChild<QLineEdit>(calculator_->window, "commandLine");
    }
    QListView& History() const { return NamedChild<QListView>(calculator_->window, "history"); }

private:
    Folder folder_;
    std::unique_ptr<Calculator> calculator_;
};

void HistoryLength(benchmark::State& state, const Window& window) {
    state.counters["lines"] = static_cast<double>(window.History().model()->rowCount());
}

void BM_Enter(benchmark::State& state) {
    Window window(static_cast<size_t>(state.range(0)));
    window.CommandLine().setText(QStringLiteral("2sin(30)+1"));
    for (auto _ : state) {
        // The text stays selected after a success, so each Enter evaluates it again.
        QTest::keyClick(&window.CommandLine(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    HistoryLength(state, window);
}
BENCHMARK(BM_Enter)->Arg(0)->Arg(kLongHistory)->Unit(benchmark::kMillisecond);

// One step through the history with the Up or the Down button, and the repaint.
void BM_Button(benchmark::State& state, const char* button) {
    Window window(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
        window.Click(button);
    HistoryLength(state, window);
}
BENCHMARK_CAPTURE(BM_Button, up, "previousLineButton")
    ->Arg(kLongHistory)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Button, down, "nextLineButton")
    ->Arg(kLongHistory)
    ->Unit(benchmark::kMicrosecond);

// A page at a time from the end of the history to its start, then a jump back to the end.
void BM_ScrollPage(benchmark::State& state) {
    Window window(static_cast<size_t>(state.range(0)));
    QScrollBar* bar = window.History().verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() == bar->minimum() ? bar->maximum()
                                                     : bar->value() - bar->pageStep());
        QCoreApplication::processEvents();
    }
    HistoryLength(state, window);
}
BENCHMARK(BM_ScrollPage)->Arg(kLongHistory)->Unit(benchmark::kMicrosecond);

// A keystroke in the find field over 100,000 lines: the filter, the count and the repaint. Each
// iteration types the next character of a search or, at its end, takes the search back to one.
void BM_FindKeystroke(benchmark::State& state) {
    Window window(static_cast<size_t>(state.range(0)));
    QTest::keyClick(&window.CommandLine(), Qt::Key_F, Qt::ControlModifier);
    auto& field = NamedChild<QLineEdit>(*window.History().window(), "findField");
    const QString search = QStringLiteral("1234*3");
    for (auto _ : state) {
        field.setText(field.text().size() < search.size() ? search.left(field.text().size() + 1)
                                                          : search.left(1));
        QCoreApplication::processEvents();
    }
    HistoryLength(state, window);
}
BENCHMARK(BM_FindKeystroke)->Arg(kLongHistory)->Unit(benchmark::kMillisecond);

// The filter alone, without the window: the same keystrokes over the history model.
void BM_FilterKeystroke(benchmark::State& state) {
    HistoryModel history;
    history.SetLines(LongHistory(static_cast<size_t>(state.range(0))));
    HistoryFilter filter(history);
    const QString search = QStringLiteral("1234*3");
    qsizetype typed = 0;
    for (auto _ : state) {
        typed = typed < search.size() ? typed + 1 : 1;
        filter.SetSearchText(search.left(typed));
        benchmark::DoNotOptimize(filter.PairCount());
    }
}
BENCHMARK(BM_FilterKeystroke)->Arg(kLongHistory)->Unit(benchmark::kMillisecond);

// The window's creation and first paint, the history file read included.
void BM_OpenWindow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Folder folder;
        folder.WriteHistory(static_cast<size_t>(state.range(0)));
        state.ResumeTiming();
        auto calculator = std::make_unique<Calculator>(folder.Files());
        state.PauseTiming();
        calculator.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWindow)->Arg(0)->Arg(kLongHistory)->Unit(benchmark::kMillisecond);

// The history file's save as the window does it: encoded, written, flushed to disk, renamed.
void BM_SaveHistoryFile(benchmark::State& state) {
    const Folder folder;
    const HistoryLines lines = LongHistory(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
        SaveHistoryFile(folder.Path("numora.dat"), lines, 14);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(EncodeHistoryRecord(lines, 14).size()));
}
BENCHMARK(BM_SaveHistoryFile)->Arg(kLongHistory)->Unit(benchmark::kMillisecond);

// The same without the flush to disk, for comparison: what the flush costs is the difference.
void BM_SaveHistoryFileWithoutFlush(benchmark::State& state) {
    const Folder folder;
    const HistoryLines lines = LongHistory(static_cast<size_t>(state.range(0)));
    const std::string path = folder.Path("numora.dat");
    const std::string temporary = path + ".tmp";
    for (auto _ : state) {
        const std::string record = EncodeHistoryRecord(lines, 14);
        std::ofstream(temporary, std::ios::binary)
            .write(record.data(), static_cast<std::streamsize>(record.size()));
        std::rename(temporary.c_str(), path.c_str());
    }
}
BENCHMARK(BM_SaveHistoryFileWithoutFlush)->Arg(kLongHistory)->Unit(benchmark::kMillisecond);

void BM_EncodeHistoryRecord(benchmark::State& state) {
    const HistoryLines lines = LongHistory(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeHistoryRecord(lines, 14));
}
BENCHMARK(BM_EncodeHistoryRecord)->Arg(kLongHistory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace numora

int main(int argc, char** argv) {
    // The window is driven offscreen, without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
