// The real-desktop fuzzer: the program driven by a user's hands through the
// X server and the window manager (tests/lanes/with_desktop.sh runs it on
// Xvfb with openbox).
//
//   desktop_fuzzer [--seeds A-B] [--events N]
//                          seeds A to B (default 1-2), N actions each (default 1500);
//                          EXAMDECK_FUZZ_SEEDS and EXAMDECK_FUZZ_EVENTS override both;
//                          each seed runs in a child process, so that a crash is told
//                          with its seed and last actions; the first fault ends the run
//   desktop_fuzzer --seed S --events N --log FILE     one seed, in this process
//   desktop_fuzzer --replay FILE --seed S             replays a list of actions
//
// The choice of actions follows the seed, but their timing is real: a replay
// acts with the recorded gaps, and the program may still take another course.
// Failing lists are not shrunk (a replay may not fail again); the whole list
// is kept in a file and its end printed. Exits with 77 (skipped) where there
// is no X server with a window manager.

#include "desktop_driver.h"
#include "seed_runs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace examdeck::fuzz;

namespace {

constexpr int skipped_exit = 77;

int child(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM") != "xcb" || qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("SKIPPED: needs an X server (DISPLAY) and Qt's X11 platform "
                    "(QT_QPA_PLATFORM=xcb)\n");
        return skipped_exit;
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (const QString why = desktop_unavailable(); !why.isEmpty()) {
        std::printf("SKIPPED: %s\n", qPrintable(why));
        return skipped_exit;
    }
    const QStringList args = application.arguments();
    auto value = [&](const char* name) { return argument(args, name); };
    const std::uint64_t seed = value("--seed").toULongLong();
    QDir::setCurrent(QStringLiteral(EXAMDECK_DATA_DIR));
    desktop_outcome result;
    if (!value("--replay").isEmpty()) {
        result = desktop_replay(seed, read_actions<desktop_action>(value("--replay")));
    } else {
        QFile log(value("--log"));
        if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            return 2;
        result = desktop_run(seed, value("--events").toLong(), [&log](const desktop_action& a) {
            log.write(a.serialise().toUtf8() + '\n');
        });
    }
    std::fflush(stderr);
    if (result.failed) {
        std::printf("FAULT: %s\n", qPrintable(result.violation));
        return 1;
    }
    std::printf("events %ld in %.1f s (%.0f a second), skipped %ld, program runs %d, result boxes "
                "%d, answer windows %d, deepest question %d\n",
                result.events, result.seconds, result.events / std::max(result.seconds, 0.001),
                result.skipped, result.runs, result.result_boxes, result.answer_windows,
                result.deepest_question);
    return 0;
}

int supervisor(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    const seed_range seeds =
        parse_seeds(fuzz_setting(args, "EXAMDECK_FUZZ_SEEDS", "--seeds", "1-2"));
    const long events = fuzz_setting(args, "EXAMDECK_FUZZ_EVENTS", "--events", "1500").toLong();
    QTemporaryDir work;
    long total = 0;
    int faults = 0;
    QElapsedTimer clock;
    clock.start();
    for (std::uint64_t seed = seeds.first; seed <= seeds.last; ++seed) {
        const QString log = work.filePath(QStringLiteral("seed-%1.log").arg(seed));
        const seed_run run = run_seed(seed, events, log);
        const QString& output = run.output;
        if (!run.crashed && run.exit_code == skipped_exit) {
            std::printf("%s\n", qPrintable(output));
            return skipped_exit;
        }
        const bool ok = run.ok();
        const std::vector<desktop_action> performed = read_actions<desktop_action>(log);
        total += static_cast<long>(performed.size());
        if (ok) {
            std::printf("seed %llu: %s\n", static_cast<unsigned long long>(seed),
                        qPrintable(output.section(u'\n', -1)));
            std::fflush(stdout);
            continue;
        }
        ++faults;
        // The whole list is kept where it can be replayed from.
        const QString kept = QDir::temp().filePath(
            QStringLiteral("examdeck-desktop-fuzz-seed-%1.actions").arg(seed));
        QFile::remove(kept);
        QFile::copy(log, kept);
        std::printf("seed %llu FAILED after %zu actions (%s):\n%s\n",
                    static_cast<unsigned long long>(seed), performed.size(),
                    run.crashed ? "the program crashed"
                                : qPrintable(QStringLiteral("exit code %1").arg(run.exit_code)),
                    qPrintable(output.right(6000)));
        const std::size_t from = performed.size() > 40 ? performed.size() - 40 : 0;
        std::printf("the last %zu actions (all of them in %s; replay with --replay that file "
                    "--seed %llu):\n",
                    performed.size() - from, qPrintable(kept),
                    static_cast<unsigned long long>(seed));
        for (std::size_t i = from; i < performed.size(); ++i)
            std::printf("  %s\n", qPrintable(performed[i].serialise()));
        break;
    }
    const double seconds = clock.elapsed() / 1000.0;
    std::printf("%ld actions in %.1f s (%.0f a second), %d fault(s)\n", total, seconds,
                total / std::max(seconds, 0.001), faults);
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    return fuzzer_main(argc, argv, "xcb", child, supervisor);
}
