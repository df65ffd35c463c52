// The pictures the windows show are kept in the program as pixels made when
// it is built. They must be exactly what decoding the picture files gives,
// and the start window must show its banner exactly as a label stretching
// the decoded file would.

#include "harness.h"
#include "raw_picture.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>

namespace examdeck::pictures {
extern const forms::raw_picture banner, strip, icon_16, icon_32, icon_48;
} // namespace examdeck::pictures

using namespace examdeck;
using namespace examdeck::testing;

namespace {

QString source_file(const char* path)
{
    return QStringLiteral(EXAMDECK_SOURCE_DIR "/") + QLatin1String(path);
}

// A picture as the program's windows get it: a pixmap of the image.
QImage as_pixmap(const QImage& image)
{
    return QPixmap::fromImage(image).toImage();
}

} // namespace

TEST(pictures, kept_pixels_are_what_the_files_decode_to)
{
    const struct {
        const forms::raw_picture& kept;
        const char* file;
    } table[] = {
        {pictures::banner, "src/resources/banner.jpg"},
        {pictures::strip, "src/resources/strip.png"},
        {pictures::icon_16, "packaging/icons/16x16/org.example.examdeck.png"},
        {pictures::icon_32, "packaging/icons/32x32/org.example.examdeck.png"},
        {pictures::icon_48, "packaging/icons/48x48/org.example.examdeck.png"},
    };
    for (const auto& row : table) {
        QImageReader reader(source_file(row.file));
        const QImage decoded = reader.read();
        ASSERT_FALSE(decoded.isNull()) << row.file << ": " << qPrintable(reader.errorString());
        EXPECT_EQ(as_pixmap(row.kept.image()), as_pixmap(decoded)) << row.file;
    }
}

TEST(pictures, the_start_window_shows_the_banner_file_stretched_to_its_control)
{
    program_run run;
    auto* shown = control<QLabel>(run.the_app().Welcome, QStringLiteral("Image1"));
    ASSERT_NE(shown, nullptr);

    QLabel from_file;
    from_file.setPixmap(QPixmap(source_file("src/resources/banner.jpg")));
    from_file.setScaledContents(true);
    from_file.resize(shown->size());
    // A top-level label is opaque, a control is not: compare the pixels.
    const auto pixels = [](QWidget* label) {
        return label->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    EXPECT_EQ(pixels(shown), pixels(&from_file));
}
