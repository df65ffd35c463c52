#pragma once

// What both fuzzers share: their command line (a supervisor that runs each
// seed in a child process of the fuzzer itself, so that a crash or a
// sanitizer's report ends only that run, and the child that runs one seed or
// replays a list), the range of seeds and the settings they take, lists of
// actions read back from a file, and the end of a run told for a report.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

namespace examdeck::fuzz {

struct seed_range {
    std::uint64_t first, last;
};

// "A-B", or a single seed "A".
inline seed_range parse_seeds(const QString& text)
{
    const QStringList parts = text.split(u'-');
    const std::uint64_t first = parts.value(0).toULongLong();
    return {first, parts.size() > 1 ? parts[1].toULongLong() : first};
}

// A setting from the environment (for long soaks), else the command line,
// else the default.
inline QString fuzz_setting(const QStringList& args, const char* env, const char* arg,
                            const char* fallback)
{
    if (!qEnvironmentVariableIsEmpty(env))
        return qEnvironmentVariable(env);
    const qsizetype i = args.indexOf(QString::fromLatin1(arg));
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString::fromLatin1(fallback);
}

struct seed_run {
    bool crashed = false; // ended by a signal
    int exit_code = 0;
    QString output; // what it printed, standard error included
    bool ok() const { return !crashed && exit_code == 0; }
};

// Runs one seed in a child process of this program (its "--seed" mode),
// which writes each action to log before performing it.
inline seed_run run_seed(std::uint64_t seed, long events, const QString& log)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--seed"), QString::number(seed), QStringLiteral("--events"),
             QString::number(events), QStringLiteral("--log"), log});
    p.waitForFinished(-1);
    seed_run run;
    run.crashed = p.exitStatus() == QProcess::CrashExit;
    run.exit_code = p.exitCode();
    run.output = QString::fromLocal8Bit(p.readAll()).trimmed();
    return run;
}

// The value after a name on the command line, or empty.
inline QString argument(const QStringList& args, const char* name)
{
    const qsizetype i = args.indexOf(QString::fromLatin1(name));
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
}

// The actions of a list written one a line; lines that are not an action
// are passed over.
template <typename Action> std::vector<Action> read_actions(const QString& path)
{
    std::vector<Action> list;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return list;
    for (const QByteArray& line : f.readAll().split('\n')) {
        Action a;
        if (Action::parse(QString::fromUtf8(line), a))
            list.push_back(a);
    }
    return list;
}

// The seed and the last of the actions performed, each told by tell, for a
// run that stops answering or fails.
template <typename Action, typename Tell>
std::string last_actions(std::uint64_t seed, const std::vector<Action>& actions, std::size_t last,
                         Tell tell)
{
    QString text =
        QStringLiteral("seed %1, %2 actions; the last ones:").arg(seed).arg(actions.size());
    const std::size_t n = actions.size();
    for (std::size_t i = n > last ? n - last : 0; i < n; ++i)
        text += QStringLiteral("\n  ") + tell(actions[i]);
    return text.toStdString();
}

// A fuzzer's main: on the platform given unless the user chose one, the
// child for one seed ("--seed") or a replay ("--replay"), else the
// supervisor of a range of seeds.
inline int fuzzer_main(int argc, char** argv, const char* platform, int (*child)(int, char**),
                       int (*supervisor)(int, char**))
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", platform);
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--seed" || QByteArray(argv[i]) == "--replay")
            return child(argc, argv);
    return supervisor(argc, argv);
}

} // namespace examdeck::fuzz
