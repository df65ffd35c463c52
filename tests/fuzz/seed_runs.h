#pragma once

// What both fuzzers' supervisors share: the range of seeds and the settings
// they take, and one seed run in a child process of the fuzzer itself, so
// that a crash or a sanitizer's report ends only that run.

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdint>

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

} // namespace examdeck::fuzz
