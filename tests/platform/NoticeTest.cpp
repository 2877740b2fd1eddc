#include "platform/display/Notice.h"

#include <gtest/gtest.h>

namespace Tumbo::Platform {

// The desktop's small window shows each line as it is given, so a long notice is broken before it goes there.
TEST(Notice, BreaksAtSpacesIntoLinesOfAtMostTheWidthInCharacters) {
    struct Case {
        std::string text;
        std::size_t width;
        std::string wrapped;
    };
    const Case cases[] = {
        {"", 10, ""},
        {"short", 10, "short"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"exactly ten", 11, "exactly ten"},
        // Characters are counted, not bytes: "på én" is five wide.
        {"på én gang", 5, "på én\ngang"},
        {"a unbreakableword b", 5, "a\nunbreakableword\nb"},
        {"first\nsecond line", 20, "first\nsecond line"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapNoticeText(c.text, c.width), c.wrapped) << c.text;
}

} // namespace Tumbo::Platform
