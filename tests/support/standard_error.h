#pragma once

// What the program writes to standard error, kept by the test that provokes
// it: while a standard_error_kept lives, the process's standard error goes to
// a file of its own, and the test reads the lines it expects from there (the
// program's one-line report of each attachment it cannot use, say) instead
// of leaving them in the run's output. Qt's notes about its offscreen
// platform (no window manager to raise a window for) are left out.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace examdeck::testing {

class standard_error_kept {
  public:
    standard_error_kept()
    {
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = ::dup(2);
        if (file_ && saved_ >= 0)
            ::dup2(::fileno(file_), 2);
    }
    ~standard_error_kept()
    {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, 2);
            ::close(saved_);
        }
        if (file_)
            std::fclose(file_);
    }
    standard_error_kept(const standard_error_kept&) = delete;
    standard_error_kept& operator=(const standard_error_kept&) = delete;

    // The lines written so far, each without its line end.
    QStringList lines() const
    {
        QStringList said;
        if (!file_)
            return {QStringLiteral("(no file for standard error)")};
        std::fflush(stderr);
        QByteArray all;
        char buffer[4096];
        for (off_t at = 0;;) {
            const ssize_t n = ::pread(::fileno(file_), buffer, sizeof buffer, at);
            if (n <= 0)
                break;
            all.append(buffer, n);
            at += n;
        }
        for (const QByteArray& line : all.split('\n'))
            if (!line.isEmpty() && !line.startsWith("This plugin does not support"))
                said += QString::fromLocal8Bit(line);
        return said;
    }
    // The same as one text, each line ended.
    QString text() const
    {
        QString all;
        for (const QString& line : lines())
            all += line + u'\n';
        return all;
    }

  private:
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};

// The lines that the program writes to standard error while f runs.
template <typename F> QString standard_error_of(F f)
{
    const standard_error_kept kept;
    f();
    return kept.text();
}

} // namespace examdeck::testing
