#pragma once

// The files that questions name: looked up by their names as stored,
// relative to the working directory.

#include <QByteArray>
#include <QString>
#include <optional>

namespace examdeck {

// True when the name leads (through links, if any) to an existing ordinary
// file: a missing name, a directory, a FIFO or a device is not found.
bool is_ordinary_file(const QString& name);

// One line on standard error about an attachment that can't be shown.
void report_unusable(const QString& name, const QString& reason);

// is_ordinary_file for a name that a question gives. When nothing is found
// under a name that isn't empty, one line on standard error names the file
// and the working folder where it was looked for, so that a user who
// started the program elsewhere learns why the button does nothing.
bool find_attachment(const QString& name);

// Reads a whole ordinary file. Nothing when it is not an ordinary file or
// can't be read (the reason goes to standard error). Opening never blocks,
// even if the name has turned into a FIFO since it was looked up.
std::optional<QByteArray> read_attachment(const QString& name);

// The text an exhibit box receives: the file's lines in order, each
// followed by CR LF, the last one too. A line ends at CR LF, a lone CR or a
// lone LF. UTF-8 (a BOM skipped), or CP1252 when the bytes are not valid
// UTF-8. A NUL byte shows as a visible symbol instead of ending the text.
QString exhibit_text(const QByteArray& bytes);

// A picture can have a description for those who can't see it: a plain
// UTF-8 text in the file named as the picture followed by this suffix
// ("isdn-bri.gif.description.txt"), one short sentence a line.
inline constexpr char description_suffix[] = ".description.txt";

// The largest description file that is read; a larger one is not used.
inline constexpr qsizetype description_limit = 16 * 1024;

// The text a screen reader is given for a description file's bytes: its
// lines with their spaces tidied, joined by single spaces, blank lines left
// out. Empty, so that nothing is said, when the bytes are more than
// description_limit, not valid UTF-8 (a BOM is skipped) or hold control
// characters other than tab, CR and LF, as a binary file does.
QString description_text(QByteArrayView bytes);

// The description of the picture in the named file, or empty when it has
// none that can be used. Nothing is said when there is no description file;
// one line on standard error names a description file that is there but
// can't be used.
QString picture_description(const QString& picture);

} // namespace examdeck
