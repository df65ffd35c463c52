#pragma once

// A table of texts and what a rule says of each, checked row by row.

#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>

namespace examdeck::testing {

struct text_case {
    const char16_t* text;
    bool expected;
};

template <typename Rule>
void expect_verdicts(const Rule& rule, std::initializer_list<text_case> rows)
{
    for (const text_case& r : rows) {
        const QString text = QString::fromUtf16(r.text);
        EXPECT_EQ(rule(text), r.expected) << text.toStdString();
    }
}

} // namespace examdeck::testing
