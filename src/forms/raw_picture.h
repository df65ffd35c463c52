#pragma once

// A picture kept in the program as its decoded pixels, so that showing it
// needs neither an image plugin nor a decoder. The pixels are made from the
// picture file when the program is built (see picture_pixels).

#include <QImage>

#include <cstdint>

namespace examdeck::forms {

struct raw_picture {
    int width;
    int height;
    QImage::Format format; // a format of 32 bits a pixel
    const std::uint32_t* pixels;

    QSize size() const { return {width, height}; }

    // The picture, reading the stored pixels where they are.
    QImage image() const
    {
        return QImage(reinterpret_cast<const uchar*>(pixels), width, height, width * 4, format);
    }
};

} // namespace examdeck::forms
