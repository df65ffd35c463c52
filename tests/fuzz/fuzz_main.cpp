// The event-sequence fuzzer.
//
//   event_fuzzer [--seeds A-B] [--events N]
//                                     runs seeds A to B (default 1-10), N random actions each
//                                     (default 5000); EXAMDECK_FUZZ_SEEDS and
//                                     EXAMDECK_FUZZ_EVENTS override both, for long soaks;
//                                     each seed in a child process; a failing seed is shrunk
//                                     to the shortest list of actions that still fails, for
//                                     at most 30 s (--shrink-seconds S), so that a fault is
//                                     told within a minute with the shortest list found
//   event_fuzzer --seed S --events N --log FILE     one seed, in this process
//   event_fuzzer --replay FILE --seed S             replays a list of actions
//
// The program runs in data/, where its diagrams and exhibits are; with
// EXAMDECK_FUZZ_NO_DATA set it runs where there are none.

#include "fuzz_driver.h"
#include "seed_runs.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <optional>

using namespace examdeck::fuzz;

namespace {

void write_actions(const QString& path, const std::vector<action>& list)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const action& a : list)
        f.write(a.serialise().toUtf8() + '\n');
}

int child(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QStringList args = application.arguments();
    auto value = [&](const char* name) { return argument(args, name); };
    const std::uint64_t seed = value("--seed").toULongLong();
    // The program looks its diagrams and exhibits up in its working folder;
    // EXAMDECK_FUZZ_NO_DATA runs it where there are none.
    if (qEnvironmentVariableIsEmpty("EXAMDECK_FUZZ_NO_DATA"))
        QDir::setCurrent(QStringLiteral(EXAMDECK_DATA_DIR));
    else
        QDir::setCurrent(QDir::tempPath());
    outcome result;
    if (!value("--replay").isEmpty()) {
        result = replay(seed, read_actions<action>(value("--replay")));
    } else {
        QFile log(value("--log"));
        if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            return 2;
        result = run_random(seed, value("--events").toLong(),
                            [&log](const action& a) { log.write(a.serialise().toUtf8() + '\n'); });
    }
    if (result.failed) {
        std::printf("FAULT: %s\n", qPrintable(result.violation));
        return 1;
    }
    std::printf(
        "events %ld, program runs %d, quizzes ended %d, answer windows %d, deepest question %d\n",
        result.events, result.runs, result.quizzes_ended, result.answer_windows,
        result.deepest_question);
    return 0;
}


// Runs the child on a list within the time left; true when it fails, empty
// when the time ran out first.
std::optional<bool> fails(const QString& self, std::uint64_t seed, const std::vector<action>& list,
                          const QString& file, const QDeadlineTimer& deadline)
{
    write_actions(file, list);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(self, {"--replay", file, "--seed", QString::number(seed)});
    if (!p.waitForFinished(int(std::max<qint64>(1, deadline.remainingTime())))) {
        p.kill();
        p.waitForFinished(-1);
        return std::nullopt;
    }
    return p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0;
}

// Delta debugging: drop chunks of actions while the run still fails, until
// the deadline; the shortest failing list found by then.
std::vector<action> shrink(const QString& self, std::uint64_t seed, std::vector<action> list,
                           const QString& file, const QDeadlineTimer& deadline, bool& complete)
{
    complete = false;
    std::size_t chunk = list.size() / 2;
    while (chunk >= 1) {
        bool removed = false;
        for (std::size_t start = 0; start < list.size();) {
            std::vector<action> shorter(list.begin(), list.begin() + start);
            shorter.insert(shorter.end(), list.begin() + std::min(list.size(), start + chunk),
                           list.end());
            const std::optional<bool> failed = fails(self, seed, shorter, file, deadline);
            if (!failed)
                return list;
            if (*failed) {
                list = shorter;
                removed = true;
            } else {
                start += chunk;
            }
        }
        if (!removed)
            chunk /= 2;
    }
    complete = true;
    return list;
}

int supervisor(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const QStringList args = application.arguments();
    const seed_range seeds =
        parse_seeds(fuzz_setting(args, "EXAMDECK_FUZZ_SEEDS", "--seeds", "1-10"));
    const long events = fuzz_setting(args, "EXAMDECK_FUZZ_EVENTS", "--events", "5000").toLong();
    const int shrink_seconds =
        fuzz_setting(args, "EXAMDECK_FUZZ_SHRINK_SECONDS", "--shrink-seconds", "30").toInt();
    QTemporaryDir work;
    long total = 0;
    int faults = 0;
    QElapsedTimer clock;
    clock.start();
    std::uint64_t seeds_run = seeds.last - seeds.first + 1;
    for (std::uint64_t seed = seeds.first; seed <= seeds.last; ++seed) {
        const QString log = work.filePath(QStringLiteral("seed-%1.log").arg(seed));
        const seed_run run = run_seed(seed, events, log);
        const QString& output = run.output;
        const bool ok = run.ok();
        const std::vector<action> performed = read_actions<action>(log);
        total += static_cast<long>(performed.size());
        if (ok) {
            std::printf("seed %llu: %s\n", static_cast<unsigned long long>(seed),
                        qPrintable(output.section(u'\n', -1)));
            std::fflush(stdout);
            continue;
        }
        ++faults;
        std::printf("seed %llu FAILED after %zu actions:\n%s\nshrinking for at most %d s...\n",
                    static_cast<unsigned long long>(seed), performed.size(),
                    qPrintable(output.right(3000)), shrink_seconds);
        std::fflush(stdout);
        // Shrinking is bounded in time, so that a fault is told within a
        // minute; the list is as short as it got by then.
        bool complete = false;
        const std::vector<action> shortest =
            shrink(self, seed, performed, work.filePath(QStringLiteral("try.log")),
                   QDeadlineTimer(shrink_seconds * 1000), complete);
        std::printf("%s sequence for seed %llu (%zu actions):\n",
                    complete ? "shortest" : "shortest found in the time (not minimal)",
                    static_cast<unsigned long long>(seed), shortest.size());
        for (const action& a : shortest)
            std::printf("  %s\n", qPrintable(a.serialise()));
        // One fault is enough to fail the run: it is told now, not after
        // the remaining seeds.
        seeds_run = seed - seeds.first + 1;
        break;
    }
    std::printf("%ld events over %llu seeds in %.1f s, %d fault(s)\n", total,
                static_cast<unsigned long long>(seeds_run),
                clock.elapsed() / 1000.0, faults);
    return faults == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    return fuzzer_main(argc, argv, "offscreen", child, supervisor);
}
