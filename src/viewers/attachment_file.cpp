/*
 * Finds and reads attachment files with POSIX calls, writing one line to standard error for each
 * file that can't be used. Text is taken as strict UTF-8 when it is that, and otherwise byte by
 * byte with a table for 0x80 to 0x9F. Exhibit text gets every line ending turned into CR LF. A
 * picture's description comes from a companion file: strict UTF-8 within description_limit bytes,
 * free of control characters, and folded into one line.
 */
#include "viewers/attachment_file.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace examdeck {

// An empty name fails without a system call; stat follows symbolic links, so a link to an ordinary
// file counts.
bool is_ordinary_file(const QString& name)
{
    if (name.isEmpty())
        return false;
    struct stat info {};
    return ::stat(QFile::encodeName(name).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// Each report is one line: "examdeck: name: reason".
void report_unusable(const QString& name, const QString& reason)
{
    std::fprintf(stderr, "examdeck: %s: %s\n", QFile::encodeName(name).constData(),
                 qPrintable(reason));
}

// An empty name fails silently; any other name that isn't an ordinary file is reported with the
// working directory.
bool find_attachment(const QString& name)
{
    if (is_ordinary_file(name))
        return true;
    if (!name.isEmpty())
        report_unusable(name, QStringLiteral("not found in ") + QDir::currentPath());
    return false;
}

namespace {

// The whole of an ordinary file, at most limit bytes (any size when limit is
// negative), or nothing, with one line on standard error that says why: a
// file that can't be opened or read, that is not an ordinary file or that is
// larger than limit. A file that is not there at all is said only when
// missing_is_told.
std::optional<QByteArray> read_ordinary_file(const QString& name, qsizetype limit,
                                             bool missing_is_told)
{
    if (name.isEmpty())
        return std::nullopt;
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer; fstat then rejects it.
    const int fd =
        ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A missing file or path is told only when asked for; every other open failure is always
        // told.
        if (missing_is_told || (errno != ENOENT && errno != ENOTDIR))
            report_unusable(name, QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
    QString problem;
    QByteArray bytes;
    struct stat info {};
    // fstat checks the file that was actually opened, not whatever the name points to now.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = QStringLiteral("not an ordinary file");
    } else {
        bytes.reserve(static_cast<qsizetype>(info.st_size));
        // A file that grows while it is read is still found too large.
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) {
                bytes.append(buffer, n);
                // Checked after each chunk: with a limit of 4096, a 5000-byte file is refused
                // after its first read.
                if (limit >= 0 && bytes.size() > limit) {
                    problem = QStringLiteral("larger than %1 bytes").arg(limit);
                    break;
                }
            } else if (n == 0) {
                break;
            } else if (errno != EINTR) {
                problem = QString::fromLocal8Bit(std::strerror(errno));
                break;
            }
        }
    }
    ::close(fd);
    if (!problem.isEmpty()) {
        report_unusable(name, problem);
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::optional<QByteArray> read_attachment(const QString& name)
{
    // A limit of -1 reads any size, and a missing attachment is reported.
    return read_ordinary_file(name, -1, true);
}

namespace {

// The printable characters that CP1252 puts at 0x80 to 0x9F; the five
// unassigned bytes keep their C1 code points.
constexpr char16_t cp1252_high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The bytes as UTF-8 (a BOM passed over), or nothing when they are not.
std::optional<QString> strict_utf8(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // The stateless decoder sets hasError for any malformed sequence, so partial decodes are never
    // returned.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

QString decode(QByteArrayView bytes)
{
    if (std::optional<QString> text = strict_utf8(bytes))
        return *std::move(text);
    // The BOM is passed over here too, as the strict decode would have done.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    QString text;
    // One character for each byte: 0x41 gives A and 0xE9 gives U+00E9; only 0x80 to 0x9F go
    // through the table.
    text.resize(bytes.size());
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = QChar(b >= 0x80 && b < 0xA0 ? cp1252_high[b - 0x80] : char16_t(b));
    }
    return text;
}

} // namespace

// CR, LF and CR LF each become one CR LF, and a last unended line gets one: "a\rb\n\nc" gives
// "a\r\nb\r\n\r\nc\r\n". Empty input gives empty text.
QString exhibit_text(const QByteArray& bytes)
{
    const QString text = decode(bytes);
    QString result;
    // Room for the added CRs, estimated at one line per 16 characters.
    result.reserve(text.size() + text.size() / 16 + 2);
    qsizetype start = 0;
    const qsizetype n = text.size();
    auto end_line = [&](qsizetype end) {
        result.append(QStringView(text).sliced(start, end - start));
        result.append(u"\r\n");
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            end_line(i);
            if (i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        } else if (c == u'\n') {
            end_line(i);
            start = i + 1;
        }
    }
    if (start < n)
        end_line(n);
    // Each NUL character becomes U+2400, so no zero character is left in the text.
    result.replace(QChar(0), QChar(0x2400));
    return result;
}

QString description_text(QByteArrayView bytes)
{
    // Too long, not strict UTF-8, or holding any C0 control other than tab, CR and LF, or DEL, or
    // a C1 control: each gives empty text.
    if (bytes.size() > description_limit)
        return {};
    const std::optional<QString> decoded = strict_utf8(bytes);
    if (!decoded)
        return {};
    const QString& text = *decoded;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool line_or_tab = u == u'\t' || u == u'\r' || u == u'\n';
        if ((u < 0x20 && !line_or_tab) || (u >= 0x7F && u < 0xA0))
            return {};
    }
    QStringList lines;
    // Each line's whitespace runs collapse to one space and its ends are trimmed, blank lines drop
    // out, and the rest joins with spaces: "  A  b \r\n\r\nc" gives "A b c".
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const QString tidy = line.simplified();
        if (!tidy.isEmpty())
            lines << tidy;
    }
    return lines.join(u' ');
}

QString picture_description(const QString& picture)
{
    if (picture.isEmpty())
        return {};
    const QString name = picture + QLatin1String(description_suffix);
    // A missing companion file is silent; one that can't be read or is too large is reported by
    // the read.
    const std::optional<QByteArray> bytes = read_ordinary_file(name, description_limit, false);
    if (!bytes)
        return {};
    const QString text = description_text(*bytes);
    // Only a file with visible content that still yields nothing is reported; a blank or all-space
    // file gives empty text silently.
    if (text.isEmpty() && !QByteArrayView(*bytes).trimmed().isEmpty())
        report_unusable(name, QStringLiteral("not plain UTF-8 text"));
    return text;
}

} // namespace examdeck
