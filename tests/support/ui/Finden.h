#pragma once

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

namespace brax::test {

// The control of that object name inside `in`; a missing one fails the test.
template <class W>
W* steuerelement(const QObject& in, const char* name)
{
    W* w = in.findChild<W*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

}  // namespace brax::test
