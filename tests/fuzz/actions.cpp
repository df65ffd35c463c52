/*
 * Turns each fuzzer action into one line of space-separated fields and back. serialise picks the
 * fields by kind and passes names through quoted(), which leaves a plain word as it is and quotes
 * anything else; parse splits the line with split_line, which undoes that quoting, finds the kind
 * by its place in kind_names, takes off a trailing "+Nms" as the gap and then checks the fields
 * that kind needs. Keys travel as Qt portable names through key_name and key_of.
 */
#include "actions.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <algorithm>
#include <iterator>

namespace examdeck::fuzz {

namespace {

// serialise indexes this by the enum value and parse turns a position back into a kind, so the
// order has to stay that of action::kind.
const char* kind_names[] = {"click", "click_text", "type", "key",     "close",   "resize",
                            "keys",  "press",      "move", "release", "restore", "pause"};

bool needs_escape(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0) || u == 0xa0 || u == 0x2028 ||
           u == 0x2029 || u == 0xfeff;
}

// The characters written as a backslash and a letter.
struct escape {
    char16_t character;
    char16_t letter;
};
// Looked up before needs_escape in quoted(), so newline, CR and tab get their letter forms;
// split_line reads the same table the other way.
constexpr escape escapes[] = {
    {u'\\', u'\\'}, {u'"', u'"'}, {u'\n', u'n'}, {u'\r', u'r'}, {u'\t', u't'}};

// A field as it is written on a line: as it is when it is a plain word,
// otherwise in double quotes with \\, \", \n, \r, \t and \u{hex} escapes.
QString quoted(const QString& text, bool always = false)
{
    // An empty text is never plain: unquoted it would be no field at all after splitting, so it is
    // written as "". always forces quotes.
    bool plain = !always && !text.isEmpty();
    for (QChar c : text)
        plain = plain && c != u' ' && c != u'"' && c != u'\\' && !needs_escape(c);
    if (plain)
        return text;
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        const auto* e = std::find_if(std::begin(escapes), std::end(escapes),
                                     [c](const escape& x) { return x.character == c; });
        if (e != std::end(escapes))
            out += QStringLiteral("\\") + QChar(e->letter);
        else if (needs_escape(c))
            out += QStringLiteral("\\u{%1}").arg(int(c.unicode()), 0, 16);
        else
            out += c;
    }
    return out + u'"';
}

// Splits a line into its fields, undoing quoted(); false when it is not
// well formed.
bool split_line(const QString& line, QStringList& fields)
{
    fields.clear();
    qsizetype i = 0;
    const qsizetype n = line.size();
    // Runs of spaces separate fields, so two spaces count as one and leading or trailing spaces
    // give no empty field.
    while (i < n) {
        if (line[i] == u' ') {
            ++i;
            continue;
        }
        QString field;
        // An unquoted field runs to the next space and keeps any quote inside it. A closing quote
        // followed directly by other characters starts a new field, so "ab"cd gives ab and cd.
        if (line[i] != u'"') {
            while (i < n && line[i] != u' ')
                field += line[i++];
            fields << field;
            continue;
        }
        ++i;
        bool closed = false;
        while (i < n && !closed) {
            const QChar c = line[i++];
            if (c == u'"') {
                closed = true;
            } else if (c != u'\\') {
                field += c;
            } else if (i < n) {
                const QChar e = line[i++];
                const auto* known = std::find_if(std::begin(escapes), std::end(escapes),
                                                 [e](const escape& x) { return x.letter == e; });
                if (known != std::end(escapes))
                    field += QChar(known->character);
                else if (e == u'u' && i < n && line[i] == u'{') {
                    const qsizetype end = line.indexOf(u'}', i);
                    bool ok = false;
                    const uint code = end < 0 ? 0 : line.mid(i + 1, end - i - 1).toUInt(&ok, 16);
                    if (!ok || code > 0xffff)
                        return false;
                    field += QChar(char16_t(code));
                    i = end + 1;
                } else {
                    return false;
                }
            }
        }
        if (!closed)
            return false;
        fields << field;
    }
    return true;
}

QString ms(int n)
{
    return QStringLiteral("%1ms").arg(n);
}

// "12ms" gives 12; "ms" and "-3ms" fail. out is written even on failure.
bool read_ms(const QString& field, int& out)
{
    if (!field.endsWith(QLatin1String("ms")))
        return false;
    bool ok = false;
    out = field.chopped(2).toInt(&ok);
    return ok && out >= 0;
}

// Exactly two numbers, as in "0.40,0.02"; value() gives an empty string for a missing part, so
// "0.4" fails rather than reading past the list. out is left alone on failure.
bool read_point(const QString& field, std::optional<QPointF>& out)
{
    const QStringList at = field.split(u',');
    bool x_ok = false, y_ok = false;
    const double x = at.value(0).toDouble(&x_ok);
    const double y = at.value(1).toDouble(&y_ok);
    if (at.size() != 2 || !x_ok || !y_ok)
        return false;
    out = QPointF(x, y);
    return true;
}

// Two decimals: (0.4, 0.5) is written 0.40,0.50, so a point read back has no finer position than
// that.
QString point(const QPointF& p)
{
    return QStringLiteral("%1,%2").arg(p.x(), 0, 'f', 2).arg(p.y(), 0, 'f', 2);
}

} // namespace

QString key_name(int key)
{
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

// Only a single key combination that key_name writes back exactly as given counts; a sequence of
// several keys, an unknown name, or a spelling Qt writes differently gives 0, which parse treats
// as failure.
int key_of(const QString& name)
{
    const QKeySequence key = QKeySequence::fromString(name, QKeySequence::PortableText);
    if (key.count() != 1 || key_name(key[0].toCombined()) != name)
        return 0;
    return key[0].toCombined();
}

// A typed text over 40 characters keeps its first 40 plus "...", so the line may not parse back to
// the same action.
QString action::describe() const
{
    if (what == kind::type && text.size() > 40) {
        action shorter = *this;
        shorter.text = text.left(40) + QStringLiteral("...");
        return shorter.serialise();
    }
    return serialise();
}

QString action::serialise() const
{
    QStringList f{QString::fromLatin1(kind_names[static_cast<int>(what)])};
    switch (what) {
    case kind::click:
    case kind::click_text:
        f << quoted(window) << quoted(control);
        // A click without a point writes none, and parse then leaves at empty, meaning the middle.
        if (at)
            f << point(*at);
        break;
    case kind::press:
    case kind::move:
        // Press and move always carry a point, the middle when none is set, since parse requires
        // four fields for them.
        f << quoted(window) << quoted(control) << point(at.value_or(QPointF(0.5, 0.5)));
        break;
    case kind::type:
        f << quoted(window) << quoted(control) << quoted(text, true);
        break;
    case kind::key:
        // With no window, the line is only the kind and the key name, the two-field form parse
        // accepts.
        if (!window.isEmpty())
            f << quoted(window) << quoted(control);
        f << key_name(number);
        break;
    case kind::keys:
        f << ms(number);
        for (int k : keys)
            f << key_name(k);
        break;
    case kind::close:
    case kind::restore:
        f << quoted(window);
        break;
    case kind::resize:
        f << quoted(window) << QStringLiteral("%1x%2").arg(number).arg(number2);
        break;
    case kind::release:
        break;
    case kind::pause:
        // A pause returns before the gap, so its line is always the kind and a time; parse reads
        // pause before looking for a gap.
        return f.join(u' ') + u' ' + ms(number);
    }
    if (gap >= 0)
        f << u'+' + ms(gap);
    return f.join(u' ');
}

bool action::parse(const QString& line, action& out)
{
    QStringList f;
    if (!split_line(line, f) || f.isEmpty())
        return false;
    const auto* k = std::find(std::begin(kind_names), std::end(kind_names), f[0].toStdString());
    if (k == std::end(kind_names))
        return false;
    action a;
    a.what = static_cast<kind>(k - std::begin(kind_names));
    if (a.what == kind::pause)
        return f.size() == 2 && read_ms(f[1], a.number) && (out = a, true);
    // A last field beginning with + must be a gap; one that isn't "+Nms" fails the whole line. n
    // below counts the kind's own field.
    if (f.size() > 1 && f.last().startsWith(u'+')) {
        if (!read_ms(f.last().mid(1), a.gap))
            return false;
        f.removeLast();
    }
    const qsizetype n = f.size();
    switch (a.what) {
    case kind::click:
    case kind::click_text:
    case kind::press:
    case kind::move: {
        const bool placed = a.what == kind::press || a.what == kind::move;
        // click and click_text take three or four fields; press and move need exactly four.
        if (n != 4 && (placed || n != 3))
            return false;
        a.window = f[1];
        a.control = f[2];
        if (n == 4 && !read_point(f[3], a.at))
            return false;
        break;
    }
    case kind::type:
        if (n != 4)
            return false;
        a.window = f[1];
        a.control = f[2];
        a.text = f[3];
        break;
    case kind::key:
        if (n != 4 && n != 2)
            return false;
        if (n == 4) {
            a.window = f[1];
            a.control = f[2];
        }
        a.number = key_of(f.last());
        if (!a.number)
            return false;
        break;
    case kind::keys:
        if (n < 3 || !read_ms(f[1], a.number))
            return false;
        for (qsizetype i = 2; i < n; ++i) {
            const int key = key_of(f[i]);
            if (!key)
                return false;
            a.keys << key;
        }
        break;
    case kind::close:
    case kind::restore:
        if (n != 2)
            return false;
        a.window = f[1];
        break;
    case kind::resize: {
        if (n != 3)
            return false;
        a.window = f[1];
        const QStringList size = f[2].split(u'x');
        bool w_ok = false, h_ok = false;
        a.number = size.value(0).toInt(&w_ok);
        a.number2 = size.value(1).toInt(&h_ok);
        if (size.size() != 2 || !w_ok || !h_ok)
            return false;
        break;
    }
    case kind::release:
        if (n != 1)
            return false;
        break;
    case kind::pause:
        break;
    }
    out = a;
    return true;
}

QString control_name(const QWidget* c)
{
    if (!c->objectName().isEmpty())
        return c->objectName();
    if (auto* b = qobject_cast<const QAbstractButton*>(c))
        return b->text();
    return {};
}

} // namespace examdeck::fuzz
