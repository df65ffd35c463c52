#include "seed_runs.h"

#include "fuzz_driver.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace examdeck::fuzz {

namespace {

struct seed_range {
    std::uint64_t first, last;
};

// "A-B", or a single seed "A".
seed_range parse_seeds(const QString& text)
{
    const QStringList parts = text.split(u'-');
    const std::uint64_t first = parts.value(0).toULongLong();
    return {first, parts.size() > 1 ? parts[1].toULongLong() : first};
}

// A setting from the environment (for long soaks), else the command line,
// else the default.
QString setting(const QStringList& args, const char* env, const char* arg, const char* fallback)
{
    if (!qEnvironmentVariableIsEmpty(env))
        return qEnvironmentVariable(env);
    const qsizetype i = args.indexOf(QString::fromLatin1(arg));
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString::fromLatin1(fallback);
}

// The value after a name on the command line, or empty.
QString argument(const QStringList& args, const char* name)
{
    const qsizetype i = args.indexOf(QString::fromLatin1(name));
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

// The actions of a list written one a line; lines that are not an action
// are passed over. starts, when given, gets where in the list the program
// started afresh.
std::vector<action> read_actions(const QString& path, std::vector<std::size_t>* starts = nullptr)
{
    std::vector<action> list;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return list;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QString text = QString::fromUtf8(line);
        action a;
        if (action::parse(text, a))
            list.push_back(a);
        else if (starts && text.startsWith(program_run_mark))
            starts->push_back(list.size());
    }
    return list;
}

// Writes a list one action a line, after the given first lines; false when
// the file could not be written.
bool write_actions(const QString& path, const std::vector<action>& list,
                   const QStringList& first_lines = {})
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (const QString& line : first_lines)
        f.write(line.toUtf8() + '\n');
    for (const action& a : list)
        f.write(a.serialise().toUtf8() + '\n');
    return f.error() == QFileDevice::NoError;
}

// A word of a command line as a shell reads it: as it is when it holds
// nothing the shell treats specially, else in single quotes.
QString shell_word(const QString& word)
{
    static const QString plain = QStringLiteral("_-./+=:,@%");
    bool simple = !word.isEmpty();
    for (QChar c : word)
        simple = simple && ((c.isLetterOrNumber() && c.unicode() < 128) || plain.contains(c));
    if (simple)
        return word;
    QString quoted = word;
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

// A path as the user may type it from the current folder: relative when it
// lies inside that folder, else absolute.
QString typed_path(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QString relative = QDir::current().relativeFilePath(absolute);
    if (relative.startsWith(QLatin1String("../")) || relative == QLatin1String(".."))
        return absolute;
    return relative.contains(u'/') ? relative : QStringLiteral("./") + relative;
}

// The command that replays a kept list as the run that kept it played it:
// on the same lane, with or without the data files, each path made by
// place (relative to the current folder, or absolute).
QString replay_command(const fuzzer_settings& settings, const QString& list, std::uint64_t seed,
                       QString (*place)(const QString&))
{
    QStringList words;
    if (!qEnvironmentVariableIsEmpty("EXAMDECK_FUZZ_NO_DATA"))
        words << QStringLiteral("EXAMDECK_FUZZ_NO_DATA=1");
    if (settings.lane)
        words << shell_word(
            place(QStringLiteral(EXAMDECK_SOURCE_DIR "/") + QLatin1String(settings.lane)));
    words << shell_word(place(QCoreApplication::applicationFilePath()))
          << QStringLiteral("--replay") << shell_word(place(list)) << QStringLiteral("--seed")
          << QString::number(seed);
    return words.join(u' ');
}

QString absolute_path(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// Keeps a list in the build folder's fuzz-failures/ under the given name,
// its first line the command that replays it; the file kept, or empty when
// it could not be written there.
QString keep_list(const fuzzer_settings& settings, const std::vector<action>& list,
                  const QString& name, std::uint64_t seed)
{
    const QDir folder(QStringLiteral(EXAMDECK_FUZZ_FAILURES_DIR));
    if (!folder.mkpath(QStringLiteral(".")))
        return {};
    const QString path = folder.filePath(name);
    const QString command = replay_command(settings, path, seed, absolute_path);
    if (!write_actions(path, list, {QStringLiteral("# replay: ") + command}))
        return {};
    return path;
}

// Where a kept list is and how to replay it, for the report.
QString told(const fuzzer_settings& settings, const QString& kept, std::uint64_t seed)
{
    if (kept.isEmpty())
        return QStringLiteral("it could not be kept in %1").arg(EXAMDECK_FUZZ_FAILURES_DIR);
    return QStringLiteral("kept in %1; replay it with:\n    %2")
        .arg(typed_path(kept), replay_command(settings, kept, seed, typed_path));
}

int child(int argc, char** argv, const fuzzer_settings& settings)
{
    if (settings.needs_display &&
        (qgetenv("QT_QPA_PLATFORM") != "xcb" || qEnvironmentVariableIsEmpty("DISPLAY"))) {
        std::printf("SKIPPED: needs an X server (DISPLAY) and Qt's X11 platform "
                    "(QT_QPA_PLATFORM=xcb)\n");
        return skipped_exit;
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QString why;
    const std::unique_ptr<hands> by = settings.make_hands(why);
    if (!by) {
        std::printf("SKIPPED: %s\n", qPrintable(why));
        return skipped_exit;
    }
    const QStringList args = application.arguments();
    const std::uint64_t seed = argument(args, "--seed").toULongLong();
    // Files named on the command line are found from the folder the fuzzer
    // was started in.
    const QString list = argument(args, "--replay");
    if (!list.isEmpty() && !QFileInfo(list).isReadable()) {
        std::printf("no list of actions to replay in %s\n", qPrintable(list));
        return 2;
    }
    const QString list_path = list.isEmpty() ? list : QFileInfo(list).absoluteFilePath();
    const QString log_path = QFileInfo(argument(args, "--log")).absoluteFilePath();
    // The program looks its diagrams and exhibits up in its working folder.
    QDir::setCurrent(qEnvironmentVariableIsEmpty("EXAMDECK_FUZZ_NO_DATA")
                         ? QStringLiteral(EXAMDECK_DATA_DIR)
                         : QDir::tempPath());
    outcome result;
    if (!list_path.isEmpty()) {
        result = replay(seed, read_actions(list_path), by.get());
    } else {
        QFile log(log_path);
        if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
            return 2;
        result = run_random(
            seed, argument(args, "--events").toLong(),
            [&log](const QString& line) { log.write(line.toUtf8() + '\n'); }, by.get());
    }
    std::fflush(stderr);
    if (result.failed) {
        std::printf("FAULT: %s\n", qPrintable(result.violation));
        return 1;
    }
    std::printf("events %ld in %.1f s (%ld more not taken: gone by their turn), program runs %d, "
                "quizzes ended %d, answer windows %d, deepest question %d\n",
                result.events, result.seconds, result.not_taken, result.runs, result.quizzes_ended,
                result.answer_windows, result.deepest_question);
    return 0;
}

struct seed_run {
    bool crashed = false; // ended by a signal
    int exit_code = 0;
    QString output; // what it printed, standard error included
    bool ok() const { return !crashed && exit_code == 0; }
};

// Runs the child on a seed (or a list), within the time given; nothing when
// the time ran out first.
std::optional<seed_run> run_child(const QStringList& arguments, int ms = -1)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), arguments);
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished(-1);
        return std::nullopt;
    }
    seed_run run;
    run.crashed = p.exitStatus() == QProcess::CrashExit;
    run.exit_code = p.exitCode();
    run.output = QString::fromLocal8Bit(p.readAll()).trimmed();
    return run;
}

// Whether the replay of a list still fails; nothing when the deadline came
// first.
std::optional<bool> still_fails(std::uint64_t seed, const std::vector<action>& list,
                                const QString& file, const QDeadlineTimer& deadline)
{
    write_actions(file, list);
    const std::optional<seed_run> run =
        run_child({"--replay", file, "--seed", QString::number(seed)},
                  int(std::max<qint64>(1, deadline.remainingTime())));
    if (!run)
        return std::nullopt;
    return !run->ok();
}

// First the runs of the program before the one that failed are left out
// (each run starts afresh, with the same draws), the latest cut first; then
// delta debugging drops chunks of actions while the replay still fails.
// Until the deadline; the shortest failing list found by then.
std::vector<action> shrink(std::uint64_t seed, std::vector<action> list,
                           const std::vector<std::size_t>& starts, const QString& file,
                           const QDeadlineTimer& deadline, bool& complete)
{
    complete = false;
    for (auto start = starts.rbegin(); start != starts.rend(); ++start) {
        if (*start == 0 || *start >= list.size())
            continue;
        const std::vector<action> rest(list.begin() + std::ptrdiff_t(*start), list.end());
        const std::optional<bool> failed = still_fails(seed, rest, file, deadline);
        if (!failed)
            return list;
        if (*failed) {
            list = rest;
            break;
        }
    }
    std::size_t chunk = list.size() / 2;
    while (chunk >= 1) {
        bool removed = false;
        for (std::size_t start = 0; start < list.size();) {
            std::vector<action> shorter(list.begin(), list.begin() + start);
            shorter.insert(shorter.end(), list.begin() + std::min(list.size(), start + chunk),
                           list.end());
            const std::optional<bool> failed = still_fails(seed, shorter, file, deadline);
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

int supervisor(int argc, char** argv, const fuzzer_settings& settings)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    const seed_range seeds =
        parse_seeds(setting(args, "EXAMDECK_FUZZ_SEEDS", "--seeds", settings.seeds));
    const long events = setting(args, "EXAMDECK_FUZZ_EVENTS", "--events", settings.events).toLong();
    const int shrink_seconds = setting(args, "EXAMDECK_FUZZ_SHRINK_SECONDS", "--shrink-seconds",
                                       QByteArray::number(settings.shrink_seconds).constData())
                                   .toInt();
    QTemporaryDir work;
    long total = 0;
    int faults = 0;
    QElapsedTimer clock;
    clock.start();
    std::uint64_t seeds_run = seeds.last - seeds.first + 1;
    for (std::uint64_t seed = seeds.first; seed <= seeds.last; ++seed) {
        const QString log = work.filePath(QStringLiteral("seed-%1.log").arg(seed));
        const seed_run run = *run_child(
            {"--seed", QString::number(seed), "--events", QString::number(events), "--log", log});
        if (!run.crashed && run.exit_code == skipped_exit) {
            std::printf("%s\n", qPrintable(run.output));
            return skipped_exit;
        }
        std::vector<std::size_t> starts;
        const std::vector<action> performed = read_actions(log, &starts);
        total += static_cast<long>(performed.size());
        if (run.ok()) {
            std::printf("seed %llu: %s\n", static_cast<unsigned long long>(seed),
                        qPrintable(run.output.section(u'\n', -1)));
            std::fflush(stdout);
            continue;
        }
        ++faults;
        // The whole list is kept where it can be replayed from after the
        // run: in the build folder.
        const QString stem =
            QStringLiteral("%1-seed-%2").arg(QLatin1String(settings.name)).arg(seed);
        const QString kept =
            keep_list(settings, performed, stem + QStringLiteral(".actions"), seed);
        std::printf("seed %llu FAILED after %zu actions (%s):\n%s\nall %zu actions %s\n"
                    "shrinking for at most %d s...\n",
                    static_cast<unsigned long long>(seed), performed.size(),
                    run.crashed ? "the program crashed"
                                : qPrintable(QStringLiteral("exit code %1").arg(run.exit_code)),
                    qPrintable(run.output.right(6000)), performed.size(),
                    qPrintable(told(settings, kept, seed)), shrink_seconds);
        std::fflush(stdout);
        // Shrinking is bounded in time, so that a fault is told soon; the
        // list is as short as it got by then.
        bool complete = false;
        const std::vector<action> shortest =
            shrink(seed, performed, starts, work.filePath(QStringLiteral("try.log")),
                   QDeadlineTimer(shrink_seconds * 1000), complete);
        std::printf("%s sequence for seed %llu (%zu actions):\n",
                    complete ? "shortest" : "shortest found in the time (not minimal)",
                    static_cast<unsigned long long>(seed), shortest.size());
        for (const action& a : shortest)
            std::printf("  %s\n", qPrintable(a.serialise()));
        const QString kept_shortest =
            keep_list(settings, shortest, stem + QStringLiteral("-shortest.actions"), seed);
        std::printf("the %zu actions %s\n", shortest.size(),
                    qPrintable(told(settings, kept_shortest, seed)));
        // One fault is enough to fail the run: it is told now, not after
        // the remaining seeds.
        seeds_run = seed - seeds.first + 1;
        break;
    }
    const double seconds = clock.elapsed() / 1000.0;
    std::printf("%ld actions over %llu seeds in %.1f s, %d fault(s)\n", total,
                static_cast<unsigned long long>(seeds_run), seconds, faults);
    return faults == 0 ? 0 : 1;
}

} // namespace

int fuzzer_main(int argc, char** argv, const fuzzer_settings& settings)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", settings.platform);
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--seed" || QByteArray(argv[i]) == "--replay")
            return child(argc, argv, settings);
    return supervisor(argc, argv, settings);
}

} // namespace examdeck::fuzz
